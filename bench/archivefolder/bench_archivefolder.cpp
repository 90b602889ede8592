// Opening a project whose archive holds 65,536 one-byte files, as a hostile
// sender could make one (a file of about 480 kB): the project read and its
// archive folder made and filled (QOrvDocFile::loadProject, then
// QProjectDoc::createProjArch, the two steps of opening that touch the
// archive), against writing the same files plainly into a fresh folder
// (QFile, open, write, close) in the same run. Budget: ratio 2. The folders
// are removed between runs, outside the timing. Ours and the reference run
// in turns; every figure is the median of the runs, the best and the worst
// beside it.

#include "qorvdocfile.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Files = 65536;
constexpr int Runs = 5;

struct Timing
{
    double median = 0;
    double best = 0;
    double worst = 0;
};

Timing summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return Timing{ms[ms.size() / 2], ms.front(), ms.back()};
}

double timed(const std::function<bool()> &fn)
{
    QElapsedTimer t;
    t.start();
    return fn() ? t.nsecsElapsed() / 1e6 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QMachineInfo info;
    info.setMachineName(QStringLiteral("RX4-LIN7"));
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nGauge = 28;
    info.m_nDiameter = 13;
    info.m_nNeedles = 96;
    info.m_nFeeds = 8;
    QProjectDoc doc;
    if (!doc.initProject(info, 64, QStringLiteral("archivio.orv")))
        return 1;
    for (int i = 0; i < Files; ++i)
        doc.refProjectArchive()->addFile(QStringLiteral("f%1.pat").arg(i, 5, 10, QLatin1Char('0')),
                                         QByteArray(1, char('a' + i % 26)));
    doc.compileHeader();
    const QString path = dir.filePath(QStringLiteral("archivio.orv"));
    QString error;
    if (!QOrvDocFile::saveProject(path, doc, true, &error)) {
        std::printf("the project could not be saved: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("a project whose archive holds %d one-byte files: %lld bytes\n", Files, QFileInfo(path).size());

    const QString root = dir.filePath(QStringLiteral("arch"));
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QProjectArchive *archive = doc.refProjectArchive();
    const QStringList names = archive->listFiles();
    // An argument sets the runs.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : Runs;
    std::vector<double> ours, reference;
    for (int run = 0; run < runs; ++run) {
        const double ref = timed([&] {
            if (!QDir().mkpath(plain))
                return false;
            for (const QString &name : names) {
                QFile f(plain + QLatin1Char('/') + name);
                const QByteArray bytes = archive->file(name);
                if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                    return false;
            }
            return true;
        });
        QDir(plain).removeRecursively();
        QString folder;
        const double opened = timed([&] {
            QProjectDoc p;
            if (!QOrvDocFile::loadProject(path, p, QString(), &error) || !p.createProjArch(path, root, &error))
                return false;
            folder = p.getProjArchDir();
            return true;
        });
        if (opened < 0 || ref < 0) {
            std::printf("a run failed: %s\n", qPrintable(error));
            return 1;
        }
        const qsizetype made = QDir(folder).entryList(QDir::Files).size();
        QDir(root).removeRecursively();
        if (made != Files) {
            std::printf("%lld files made, not %d\n", qint64(made), Files);
            return 1;
        }
        ours.push_back(opened);
        reference.push_back(ref);
    }
    const Timing o = summary(ours);
    const Timing r = summary(reference);
    std::printf("%-40s %9.1f ms (best %9.1f, worst %9.1f)   %-28s %9.1f ms (best %9.1f, worst %9.1f)   ratio %.2f "
                "(budget 2)\n",
                "open, archive of 65,536 files", o.median, o.best, o.worst, "the files written plainly", r.median,
                r.best, r.worst, o.median / r.median);
    return 0;
}
