// The concatenation file reader on arbitrary bytes (see OrvDocFuzz::roundTrip);
// the document read is written back through saveLink.

#include "orvdocfuzz.h"
#include "qorvdocfile.h"
#include "qprojectlinkdoc.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OrvDocFuzz::roundTrip<QProjectLinkDoc>(
        data, size, [](const QByteArray &f, QProjectLinkDoc &d) { return QOrvDocFile::parseLink(f, d); },
        [](const QProjectLinkDoc &d) {
            static QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("again.ocn"));
            OrvDocFuzz::check(QOrvDocFile::saveLink(path, d));
            QFile f(path);
            OrvDocFuzz::check(f.open(QIODevice::ReadOnly));
            return f.readAll();
        });
    return 0;
}
