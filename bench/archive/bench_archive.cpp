// The archive browser of the concatenation dialog, each figure against a
// reference measured in the same run:
// - the thumbnails of a folder of 100 projects of 1152 x 8000 (their
//   headers as the program saves them, preview and thumbnail), filled by a
//   click on the folder:
//   the ones in view at once, and all of them (the rest read while idle),
//   against reading all the header bytes raw (QFile, open and two reads per
//   file, as the header reader does); then where the time of all goes;
// - opening the dialog on an archive of 1,000 folders with the whole tree
//   expanded, against walking the same tree with QDirIterator.
// Ours and the reference run in turns (15 runs, 25 for the archive); every
// figure is the median of the runs, the best, the worst and the median
// processor time beside it. The ratio is of the medians.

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
#include <QTreeView>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Width = 1152;
constexpr int Height = 8000;
constexpr int Projects = 100;

struct Timing
{
    double best = 1e300;
    double median = 0;
    double worst = 0;
    double cpu = 0; // median processor time of the process, all its threads
};

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

Timing summary(const std::vector<double> &ms, const std::vector<double> &cpu)
{
    if (ms.empty())
        return Timing{-1, -1, -1, -1};
    Timing t;
    t.best = *std::min_element(ms.begin(), ms.end());
    t.worst = *std::max_element(ms.begin(), ms.end());
    t.median = median(ms);
    t.cpu = median(cpu);
    return t;
}

double processorMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Wall and processor time of one run; wall < 0 when the run failed.
std::pair<double, double> timed(const std::function<bool()> &fn)
{
    const double cpu = processorMs();
    QElapsedTimer timer;
    timer.start();
    if (!fn())
        return {-1, -1};
    return {timer.nsecsElapsed() / 1e6, processorMs() - cpu};
}

Timing bestOf(int runs, const std::function<bool()> &fn)
{
    std::vector<double> ms, cpu;
    for (int i = 0; i < runs; ++i) {
        const auto [wall, proc] = timed(fn);
        if (wall < 0) {
            std::printf("a run failed\n");
            return Timing{-1, -1, -1, -1};
        }
        ms.push_back(wall);
        cpu.push_back(proc);
    }
    return summary(ms, cpu);
}

// Ours and the reference in turns, so that both meet the same load and the
// same warm caches. The median of the runs is the figure: on a loaded
// machine the best of a few runs of either side is mostly luck. Processor
// time (of every thread of the process) is given beside the wall time: it
// leaves out the time spent waiting for a processor.
// `after`, when given, runs untimed after each of our runs.
std::pair<Timing, Timing> inTurns(int runs, const std::function<bool()> &ours, const std::function<bool()> &reference,
                                  const std::function<void()> &after = {})
{
    std::vector<double> a, b, ac, bc;
    for (int i = 0; i < runs; ++i) {
        const auto [tb, cb] = timed(reference);
        const auto [ta, ca] = timed(ours);
        if (after)
            after();
        if (ta < 0 || tb < 0) {
            std::printf("a run failed\n");
            return {Timing{-1, -1, -1, -1}, Timing{-1, -1, -1, -1}};
        }
        a.push_back(ta);
        b.push_back(tb);
        ac.push_back(ca);
        bc.push_back(cb);
    }
    return {summary(a, ac), summary(b, bc)};
}

void report(const char *what, Timing ours, const char *reference, Timing theirs)
{
    std::printf("%-34s %7.2f ms (best %6.2f, worst %7.2f, cpu %7.2f)   %-24s %7.2f ms (best %6.2f, worst %7.2f, "
                "cpu %7.2f)   ratio %.2f (best %.2f, cpu %.2f)\n",
                what, ours.median, ours.best, ours.worst, ours.cpu, reference, theirs.median, theirs.best,
                theirs.worst, theirs.cpu, ours.median / theirs.median, ours.best / theirs.best, ours.cpu / theirs.cpu);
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
    // A home of its own: the settings the runs write never touch the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char *v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(v, QDir(home.path()).filePath(QString::fromLatin1(v)).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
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
    // A second argument sets the runs (many, so a profile sees mostly them).
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const int expandRuns = 25;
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
    std::printf("%d projects of %d x %d, preview %d x %d, thumbnail %d x %d, %lld bytes each\n", Projects, Width,
                Height, header.refPreview().width(), header.refPreview().height(), header.thumbnail().width(),
                header.thumbnail().height(), QFileInfo(first).size());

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
    rawHeaders(); // both sides start on files in the page cache
    // The folder clicked: its thumbnails in view are drawn from their
    // headers at once, the others while the dialog is idle.
    const auto [fill, refFill] = inTurns(runs, [&] {
        thumbs.pressProjectItem(folder);
        return thumbs.thumbnailFiles().size() == Projects && thumbs.form().tbwBrowsePrev->columnCount() == Projects / 4;
    }, rawHeaders);
    const auto [fillAll, refHeaders] = inTurns(runs, [&] {
        thumbs.pressProjectItem(folder);
        while (thumbs.isFillingThumbnails())
            QCoreApplication::processEvents();
        return thumbs.thumbnailFiles().size() == Projects;
    }, rawHeaders);
    report("thumbnails of 100 projects, in view", fill, "their header bytes, raw", refFill);
    report("thumbnails of 100 projects, all", fillAll, "their header bytes, raw", refHeaders);
    // Where the time goes: the headers read as the dialog reads them (the
    // names and the stored thumbnail, checked), and, for files older than
    // the stored thumbnail, the scaling their previews need instead.
    QDocHeader h;
    const Timing readOnly = bestOf(runs, [&] {
        for (const QString &f : files)
            if (!QOrvDocFile::loadProjectThumbnail(folder + QLatin1Char('/') + f, h) || h.thumbnail().isNull())
                return false;
        return true;
    });
    report("  of which the headers read", readOnly, "their header bytes, raw", refHeaders);
    QDocHeader whole;
    QOrvDocFile::loadProjectHeader(first, whole);
    const Timing scaleOnly = bestOf(runs, [&] {
        for (int i = 0; i < Projects; ++i)
            if (QDocHeader::thumbnailOf(whole.refPreview()).isNull())
                return false;
        return true;
    });
    report("  (older files: previews scaled)", scaleOnly, "their header bytes, raw", refHeaders);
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
    int expanded = 0;
    // Opening is timed up to the whole tree expanded; closing the dialog again
    // (when its trees were Qt's file-system models, the stop of their listing
    // threads and file watchers, a wait in the system that grows with the
    // machine's load) and showing it are timed apart and given beside it.
    std::unique_ptr<QDlgProjectBrowserConc> opened;
    std::vector<double> closeMs;
    const auto [openAll, refWalk] = inTurns(expandRuns, [&] {
        opened = std::make_unique<QDlgProjectBrowserConc>();
        opened->initDialog();
        expanded = opened->expandedFolderCount();
        return expanded == folders;
    }, walk, [&] {
        QElapsedTimer t;
        t.start();
        opened.reset();
        closeMs.push_back(t.nsecsElapsed() / 1e6);
    });
    // Showing the dialog opened, up to its expanded tree painted once, apart.
    std::vector<double> showMs;
    for (int i = 0; i < expandRuns; ++i) {
        QDlgProjectBrowserConc shown;
        shown.initDialog();
        QElapsedTimer t;
        t.start();
        shown.show();
        QCoreApplication::processEvents();
        shown.form().trwBrowseProj->viewport()->repaint();
        showMs.push_back(t.nsecsElapsed() / 1e6);
    }
    const Timing build = bestOf(expandRuns, [&] {
        QDlgProjectBrowserConc dlg;
        return true;
    });
    report("open, whole archive expanded", openAll, "QDirIterator walk", refWalk);
    std::printf("(showing it, up to the expanded tree painted, not in the figure: median %.2f ms)\n", median(showMs));
    std::printf("(closing it again, not in the figure: median %.2f ms, opening and closing together about ratio %.2f)\n",
                median(closeMs), (openAll.median + median(closeMs)) / refWalk.median);
    std::printf("(of which building the dialog's widgets: %.2f ms; the opening without them, ratio %.2f)\n",
                build.median, (openAll.median - build.median) / refWalk.median);
    return 0;
}
