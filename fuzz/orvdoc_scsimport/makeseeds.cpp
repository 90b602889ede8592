// Writes the seed corpus of orvdoc_scsimport_fuzzer into the folder given:
// the demo project's zones as an acquisition fills them.

#include "scsimportfuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: scsimport_makeseeds <corpus folder>\n");
        return 2;
    }
    QProjectScs scs;
    int version = 0;
    if (!ScsImportFuzz::demoZones(&scs, &version))
        return 1;
    // Values of an acquisition: each range's feeds with absorptions.
    int n = 0;
    for (int key : scs.listZone(QProjectScs::ScsEla)) {
        QProjectScsZone *zone = scs.refZone(QProjectScs::ScsEla, key);
        for (int k = 0; zone && k < zone->countZoneMgl(); ++k, ++n) {
            QProjectScsZoneMgl *range = zone->refZoneMgl(k);
            range->value1 = 10 + n;
            range->value2 = 20 + n;
            QVector<int> abs(16, 0);
            for (int f = 0; f < 4; ++f)
                abs[f] = 400 + 80 * f + n;
            range->setAssorbimenti(abs);
            range->valueEnd = 30 + n;
        }
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QFile f(out.filePath(QStringLiteral("demo.dat")));
    const QByteArray bytes = ScsImportFuzz::datOf(scs, version);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? 0 : 1;
}
