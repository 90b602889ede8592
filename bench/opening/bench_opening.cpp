// Opening the large project of bench/orvdoc (six planes of 1152 x 8000: the
// four drawing planes, the stitch plane and its drawing colours, 20,000
// commands) the way the program does: the program itself is started with
// "-p <project>" (its own start-up, main window, project window, drawing
// view) until the drawing has been painted once. The same program started
// without a project gives the start-up alone; the difference is the
// opening. Reference: reading the project file (QFile::readAll into a fresh
// buffer) in the same run.
//
// Memory: the program's peak resident memory (VmHWM) with the project,
// less its peak without one, set against the bytes of the six planes; the
// goal is at most twice the planes plus the view's picture of the shown
// plane (one RGB pixel per cell).
//
// Each program run is a process of its own, so its peak is its own; the
// runs use a home of their own (settings, machine), never the user's. Every
// figure is the best of the runs, its worst beside it. Beside the time on
// the clock each run gives the processor time it used (user and system): on
// a machine busy with other work the clock also counts the waits for a
// processor. ORVANDO_BENCH_HOME names a folder to keep the home in (to run
// the program on the project under a profiler); by default it is removed.

#include "orvandomain.h"
#include "qorvandomainwindow.h"

#include "drawingview/qprojectview.h"
#include "qchildwindow.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qorvdocfile.h"
#include "qprojectdoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include <sys/resource.h>

namespace {

constexpr int Width = 1152;
constexpr int Height = 8000;
constexpr int Runs = 3;

// Processor time used by this process so far, in milliseconds.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Peak and present resident memory of this process, in KiB.
void memoryNow(long *peak, long *resident)
{
    *peak = *resident = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            *peak = line.mid(6).trimmed().split(' ').value(0).toLong();
        else if (line.startsWith("VmRSS:"))
            *resident = line.mid(6).trimmed().split(' ').value(0).toLong();
    }
}

// ---- the program, in a process of its own

// Reports once the watched widget has painted (and the events that paint
// queued are through): milliseconds since main() began and the memory.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(std::chrono::steady_clock::time_point start) : m_start(start) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this]() {
                const double ms
                    = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
                long peak = 0, resident = 0;
                memoryNow(&peak, &resident);
                std::printf("SHOWN %.1f %ld %ld %.1f\n", ms, peak, resident, processorMs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    std::chrono::steady_clock::time_point m_start;
    bool m_seen = false;
};

int runProgram(int argc, char **argv)
{
    const auto start = std::chrono::steady_clock::now();
    // The program sees the arguments after "--program".
    QVector<char *> args{argv[0]};
    for (int i = 2; i < argc; ++i)
        args.append(argv[i]);
    int count = int(args.size());
    args.append(nullptr);
    PaintWatch *watch = nullptr;
    return orvandoMain(count, args.data(), [&](QOrvandoMainWindow &window) {
        // A project named with -p is open by now; its drawing paints with
        // the events to come. Without one, the main window's first paint.
        watch = new PaintWatch(start);
        watch->setParent(&window);
        QWidget *watched = &window;
        if (QChildWindow *child = window.activeChild())
            if (QProjectView *view = child->projectView())
                watched = view->viewport();
        watched->installEventFilter(watch);
        watched->update();
    });
}

// ---- the project

// Short colour runs on a background, as bench/orvdoc draws them.
void fillPlane(QMatrixPixel &m, int plane, std::mt19937 &random)
{
    for (int y = 0; y < Height; ++y) {
        int x = 0;
        while (x < Width) {
            const int n = std::min(1 + int(random() % 40), Width - x);
            const uchar c = uchar(random() % 6);
            for (int k = 0; k < n; ++k)
                m.setPixelPaletteIndex(y, x + k, c, plane);
            x += n;
        }
    }
}

bool makeProject(const QMachineInfo &machine, const QString &path, bool compressed, QString *error)
{
    QMachineInfo info = machine;
    info.m_nNeedles = Width;
    QProjectDoc doc;
    if (!doc.initProject(info, Height, QFileInfo(path).fileName())) {
        *error = QStringLiteral("the project could not be made");
        return false;
    }
    std::mt19937 random(42);
    QMatrixPixel *m = doc.refMatrixPixel();
    for (int p = 0; p < QMatrixPixel::PlaneCount; ++p)
        fillPlane(*m, p, random);
    QVector<uchar> stitches(qsizetype(Width) * Height);
    for (uchar &c : stitches)
        c = uchar(random() % 3);
    doc.setMglPlane(stitches, 1);
    doc.setPlaneDisMgl(stitches);
    for (int i = 0; i < 20000; ++i) {
        auto *d = new QCommandDevice;
        d->cmdKind = QCommandDevice::KindPoint;
        d->type = i % 4;
        d->line = int(random() % Height);
        d->needle = int(random() % Width);
        d->value = i;
        doc.refCommands()->insertCommandPoint(d->type, d->needle, d->line, d);
    }
    doc.compileHeader();
    return QOrvDocFile::saveProject(path, doc, compressed, error);
}

// ---- the runs

struct Run
{
    bool ok = false;
    double ms = 0, cpu = 0;
    long peak = 0; // KiB
};

Run startProgram(const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--program")} + arguments);
    Run run;
    // An advisor that waits for an answer would wait for ever: a run that
    // does not end in time failed.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith("SHOWN ")) {
            const QList<QByteArray> f = line.split(' ');
            run.ok = f.size() >= 5 && process.exitCode() == 0;
            run.ms = f.value(1).toDouble();
            run.peak = f.value(2).toLong();
            run.cpu = f.value(4).toDouble();
        }
    return run;
}

struct Figures
{
    bool ok = true;
    double best = 1e300, worst = 0;
    double cpu = 1e300; // the least of the runs
    long peak = 0;      // the largest of the runs
};

Figures runs(const QStringList &arguments)
{
    Figures f;
    for (int i = 0; i < Runs; ++i) {
        const Run r = startProgram(arguments);
        f.ok = f.ok && r.ok;
        f.best = std::min(f.best, r.ms);
        f.worst = std::max(f.worst, r.ms);
        f.cpu = std::min(f.cpu, r.cpu);
        f.peak = std::max(f.peak, r.peak);
    }
    return f;
}

Figures readFile(const QString &path)
{
    Figures f;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = processorMs();
        QFile file(path);
        f.ok = f.ok && file.open(QIODevice::ReadOnly) && file.readAll().size() == file.size();
        const double ms = timer.nsecsElapsed() / 1e6;
        f.best = std::min(f.best, ms);
        f.worst = std::max(f.worst, ms);
        f.cpu = std::min(f.cpu, processorMs() - cpu);
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);

    // A home of the runs' own: settings, machine and lock stay in it, and
    // the program runs headless.
    QTemporaryDir temporary;
    const QString kept = qEnvironmentVariable("ORVANDO_BENCH_HOME");
    if (!kept.isEmpty() && !QDir().mkpath(kept)) {
        std::printf("cannot make %s\n", qPrintable(kept));
        return 1;
    }
    const QDir home(kept.isEmpty() ? temporary.path() : QFileInfo(kept).absoluteFilePath());
    if (kept.isEmpty() && !temporary.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const QByteArray root = home.absolutePath().toLocal8Bit();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("XDG_RUNTIME_DIR", root + "/run");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(home.filePath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavesi S.p.A."));
    QCoreApplication::setApplicationName(QStringLiteral("Orvando"));

    const QString machinePath = home.filePath(QStringLiteral("machine"));
    QString error;
    if (!QOrvandoMachine::installDemoMachine(machinePath, &error)) {
        std::printf("demo machine: %s\n", qPrintable(error));
        return 1;
    }
    QOrvandoMachine machine;
    {
        QOrvandoRegistry registry;
        registry.setMachinePath(machinePath);
        registry.setLanguage(QOrvandoRegistry::eLangEnglish);
    }
    if (!machine.loadMachine()) {
        std::printf("machine: %s\n", qPrintable(machine.lastError()));
        return 1;
    }
    QOrvandoRegistry().setMachineName(machine.getName());

    const QString plain = home.filePath(QStringLiteral("grande.orv"));
    const QString packed = home.filePath(QStringLiteral("grande-compresso.orv"));
    if (!makeProject(machine.machineInfo(), plain, false, &error)
        || !makeProject(machine.machineInfo(), packed, true, &error)) {
        std::printf("project: %s\n", qPrintable(error));
        return 1;
    }
    const double planes = 6.0 * Width * Height / (1024.0 * 1024.0);
    const double picture = 4.0 * Width * Height / (1024.0 * 1024.0);
    std::printf("Project %d x %d, six planes (%.1f MiB) and 20000 commands: %lld bytes plain, %lld compressed\n",
                Width, Height, planes, QFileInfo(plain).size(), QFileInfo(packed).size());

    const Figures start = runs({});
    if (!start.ok) {
        std::printf("the program did not start\n");
        return 1;
    }
    std::printf("%-36s %8.1f ms (worst %7.1f, processor %7.1f)   peak %7.1f MiB\n", "start-up to the main window",
                start.best, start.worst, start.cpu, start.peak / 1024.0);
    const double goal = 2 * planes + picture;
    for (const bool compressed : {false, true}) {
        const QString path = compressed ? packed : plain;
        const Figures open = runs({QStringLiteral("-p"), path});
        const Figures read = readFile(path);
        if (!open.ok || !read.ok) {
            std::printf("the project did not open\n");
            return 1;
        }
        const double ms = open.best - start.best;
        const double cpu = open.cpu - start.cpu;
        const double grown = (open.peak - start.peak) / 1024.0;
        std::printf("%-36s %8.1f ms beyond start-up (worst %7.1f, processor %7.1f)   %-14s %6.1f ms (processor "
                    "%6.1f)   ratio %.1f (processor %.1f)\n",
                    compressed ? "open project, compressed" : "open project, plain", ms, open.worst - start.best, cpu,
                    "read the file", read.best, read.cpu, ms / read.best, cpu / qMax(0.1, read.cpu));
        std::printf("%-36s %8.1f MiB more than start-up (peak %.1f MiB)   goal %.1f MiB (2 x planes + picture)\n",
                    "  peak memory", grown, open.peak / 1024.0, goal);
    }
    return 0;
}
