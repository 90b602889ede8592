// The archive browser of the concatenation dialog, each figure against a
// reference measured in the same run:
// - the thumbnails of a folder of 100 projects of 1152 x 8000 (their
//   previews as the program stores them), filled by a click on the folder:
//   the ones in view at once, and all of them (the rest read while idle),
//   against reading all the header bytes raw (QFile, open and two reads per
//   file, as the header reader does); then where the time of all goes;
// - opening the dialog on an archive of 1,000 folders with the whole tree
//   expanded, against walking the same tree with QDirIterator.
// Every figure is the best of the runs, its worst beside it.

#include "projectsetup/qdlgprojectbrowserconc.h"
#include "qorvandoregistry.h"
#include "qorvdocfile.h"
#include "qprojectdoc.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

constexpr int Width = 1152;
constexpr int Height = 8000;
constexpr int Projects = 100;

struct Timing
{
    double best = 1e300;
    double worst = 0;
};

Timing bestOf(int runs, const std::function<bool()> &fn)
{
    Timing t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!fn()) {
            std::printf("a run failed\n");
            return Timing{-1, -1};
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        t.best = std::min(t.best, ms);
        t.worst = std::max(t.worst, ms);
    }
    return t;
}

void report(const char *what, Timing ours, const char *reference, Timing theirs)
{
    std::printf("%-34s %8.2f ms (worst %7.2f)   %-30s %8.2f ms (worst %7.2f)   ratio %.2f\n", what, ours.best,
                ours.worst, reference, theirs.best, theirs.worst, ours.best / theirs.best);
}

// A project of 1152 x 8000 whose preview is made as the program makes it:
// the cylinder plane as a picture, stored scaled down in the header.
bool writeProject(const QString &path)
{
    QMachineInfo info;
    info.setMachineName(QStringLiteral("RX4-LIN7"));
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nGauge = 28;
    info.m_nDiameter = 13;
    info.m_nNeedles = Width;
    info.m_nFeeds = 8;
    QProjectDoc doc;
    if (!doc.initProject(info, Height, QStringLiteral("grande.orv")))
        return false;
    std::mt19937 random(7);
    QImage plane(Width, Height, QImage::Format_Indexed8);
    QVector<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours << qRgb((i * 53) & 255, (i * 97) & 255, (i * 31) & 255);
    plane.setColorTable(colours);
    QMatrixPixel *m = doc.refMatrixPixel();
    for (int y = 0; y < Height; ++y) {
        uchar *row = plane.scanLine(y);
        int x = 0;
        while (x < Width) {
            const int n = std::min(1 + int(random() % 40), Width - x);
            const uchar c = uchar(random() % 6);
            for (int k = 0; k < n; ++k) {
                row[x + k] = c;
                m->setPixelPaletteIndex(y, x + k, c, 0);
            }
            x += n;
        }
    }
    doc.setPreview(plane.convertToFormat(QImage::Format_RGB32));
    doc.compileHeader();
    return QOrvDocFile::saveProject(path, doc, true);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // "thumbnails" or "expand" runs that part alone (for a profiler).
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QOrvandoRegistry settings;
    const QString links = dir.filePath(QStringLiteral("concatenati"));
    QDir().mkpath(links);
    settings.setProjectLinkPathList({links});
    settings.setProjectLinkPath(links);
    const int runs = 7;
    if (only != QLatin1String("expand")) {
    const QString folder = dir.filePath(QStringLiteral("progetti/cartella"));
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/P000.orv");
    if (!writeProject(first)) {
        std::printf("the project could not be made\n");
        return 1;
    }
    for (int i = 1; i < Projects; ++i)
        QFile::copy(first, folder + QStringLiteral("/P%1.orv").arg(i, 3, 10, QLatin1Char('0')));
    QDocHeader header;
    QOrvDocFile::loadProjectHeader(first, header);
    std::printf("%d projects of %d x %d, preview %d x %d, %lld bytes each\n", Projects, Width, Height,
                header.refPreview().width(), header.refPreview().height(), QFileInfo(first).size());

    const QStringList files = QDir(folder).entryList({QStringLiteral("*.orv")}, QDir::Files, QDir::Name);
    auto rawHeaders = [&] {
        qint64 total = 0;
        for (const QString &f : files) {
            QFile file(folder + QLatin1Char('/') + f);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray head = file.read(16);
            const quint32 length = qFromLittleEndian<quint32>(head.constData() + 12);
            total += head.size() + file.read(qint64(length) + 4).size();
        }
        return total > 0;
    };

    settings.setProjectsPathList({dir.filePath(QStringLiteral("progetti"))});
    settings.setProjectsPath(dir.filePath(QStringLiteral("progetti")));
    settings.setLastBrowserMode(1);
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, false);

    QDlgProjectBrowserConc thumbs;
    thumbs.initDialog();
    thumbs.show();
    const Timing refHeaders = bestOf(runs, rawHeaders);
    // The folder clicked: its thumbnails in view are drawn from their
    // headers at once, the others while the dialog is idle.
    const Timing fill = bestOf(runs, [&] {
        thumbs.pressProjectItem(folder);
        return thumbs.thumbnailFiles().size() == Projects && thumbs.form().tbwBrowsePrev->columnCount() == Projects / 4;
    });
    const Timing fillAll = bestOf(runs, [&] {
        thumbs.pressProjectItem(folder);
        while (thumbs.isFillingThumbnails())
            QCoreApplication::processEvents();
        return thumbs.thumbnailFiles().size() == Projects;
    });
    report("thumbnails of 100 projects, in view", fill, "their header bytes, raw", refHeaders);
    report("thumbnails of 100 projects, all", fillAll, "their header bytes, raw", refHeaders);
    // Where the time goes: the headers read (checked and decoded), and their
    // previews scaled into the cells.
    QDocHeader h;
    const Timing readOnly = bestOf(runs, [&] {
        for (const QString &f : files)
            if (!QOrvDocFile::loadProjectHeader(folder + QLatin1Char('/') + f, h))
                return false;
        return true;
    });
    report("  of which the headers read", readOnly, "their header bytes, raw", refHeaders);
    const Timing scaleOnly = bestOf(runs, [&] {
        for (int i = 0; i < Projects; ++i)
            if (h.refPreview().scaled(112, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation).isNull())
                return false;
        return true;
    });
    report("  of which the previews scaled", scaleOnly, "their header bytes, raw", refHeaders);
    }
    if (only == QLatin1String("thumbnails"))
        return 0;

    // ---- an archive of 1,000 folders: 10 + 10 x 9 + 10 x 9 x 10
    const QString archive = dir.filePath(QStringLiteral("archivio"));
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 9; ++b)
            for (int c = 0; c < 10; ++c)
                QDir().mkpath(archive + QStringLiteral("/A%1/B%2/C%3").arg(a).arg(b).arg(c));
    int folders = 0;
    auto walk = [&] {
        folders = 0;
        QDirIterator it(archive, QDir::AllDirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++folders;
        }
        return folders > 0;
    };
    walk();
    settings.setProjectsPathList({archive});
    settings.setProjectsPath(archive);
    settings.setLastBrowserMode(0);
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, true);
    std::printf("archive of %d folders\n", folders);
    const Timing refWalk = bestOf(runs, walk);
    int expanded = 0;
    const Timing openAll = bestOf(runs, [&] {
        QDlgProjectBrowserConc dlg;
        dlg.initDialog();
        expanded = dlg.expandedFolderCount();
        return expanded == folders;
    });
    const Timing build = bestOf(runs, [&] {
        QDlgProjectBrowserConc dlg;
        return true;
    });
    report("open, whole archive expanded", openAll, "QDirIterator walk", refWalk);
    std::printf("(of which building the dialog's widgets: %.2f ms; the opening without them, ratio %.2f)\n",
                build.best, (openAll.best - build.best) / refWalk.best);
    return 0;
}
