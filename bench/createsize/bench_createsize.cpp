// The size derivation of a large project in the program's own project
// window: a 1152 x 8000 project with 20,000 point commands as bench/orvdoc
// sizes it, made from the demo project (its machine, scheme, modules and
// colours, which a derivation needs) with the points the user's own so that
// the derivation carries them,
//  - derived to 1344 needles with its ranks adapted, through the project
//    window's createNewSize called directly (the set-up dialog hides
//    "Adatta i ranghi"), the derived project written under its new name;
//  - 8 ranks inserted on it as a protected project, as the rank tool does
//    it (the drawing view's resize, then changeDimensions writing the
//    project under its new name).
//  - the write both end with, alone: the window writing the large project
//    under a new name, against the same bytes through the same durable
//    writer, and against the read.
// Reference: reading the project's file in the same run (QOrvandoDoc::
// loadProjectFile, what opening it reads: the window saves compressed, so
// the raw bytes are few and say nothing), before and after the derivations,
// the better of the two. Every figure is the best of the
// runs, its worst beside it, and the least processor time of the runs.
// The window is opened afresh before each run, outside the timing.
// "--profile new|insert" runs only that derivation, for a profiler;
// "--drawn" derives the project drawn but never elaborated instead.

#include "support/demowindow.h"

#include "core/qorvandoprompt.h"
#include "auxplanes/qprojectcreatesize.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qorvandocom.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvdocfile.h"
#include "qorvandofilewriter.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qmatrixpixel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

#include <sys/resource.h>

namespace {

constexpr int Width = 1152;
constexpr int Height = 8000;
constexpr int NewNeedles = 1344;
constexpr int NewDiameter = 15;
constexpr int Inserted = 8;

struct Timing
{
    double best = 1e300;
    double worst = 0;
    double cpu = 1e300; // the least processor time of the runs (all threads)
};

// Processor time used by this process so far, in milliseconds.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// `prepare` runs before each timed call, outside the timing.
Timing bestOf(int runs, const std::function<bool()> &prepare, const std::function<bool()> &fn)
{
    Timing t;
    for (int i = 0; i < runs; ++i) {
        if (prepare && !prepare())
            return Timing{-1, -1, -1};
        QElapsedTimer timer;
        const double cpu0 = processorMs();
        timer.start();
        if (!fn())
            return Timing{-1, -1, -1};
        const double ms = timer.nsecsElapsed() / 1e6;
        t.cpu = std::min(t.cpu, processorMs() - cpu0);
        t.best = std::min(t.best, ms);
        t.worst = std::max(t.worst, ms);
    }
    return t;
}

// On a busy machine the clock also counts the waits for a processor: the
// processor times and their ratio are printed beside.
void report(const char *what, Timing ours, const char *reference, Timing theirs)
{
    std::printf("%-30s %7.1f ms (worst %7.1f)  %-18s %6.1f ms (worst %6.1f)  ratio %.2f   processor %7.1f / %6.1f ms"
                "  ratio %.2f\n",
                what, ours.best, ours.worst, reference, theirs.best, theirs.worst, ours.best / theirs.best, ours.cpu,
                theirs.cpu, ours.cpu / theirs.cpu);
}

// The demo project grown to 1152 x 8000 the way a user grows it (the
// drawing-size change of the main window, side columns following), its four
// drawing planes filled with its own rows over the whole height (colours
// the machine knows modules for: a derivation checks them), 20,000 user
// points spread as bench/orvdoc spreads its commands, then elaborated as the
// article build's "Elabora" does (a finished project: its file holds the
// stitch plane and its drawing colours, as the project of bench/orvdoc
// does), saved by the window. `elaborate` false leaves it drawn only.
bool makeProject(testsupport::DemoWindow &demo, const QString &path, bool elaborate, QString *error)
{
    QProjectChildWindow *c = demo.active();
    QProjectDoc *doc = c->projectDoc();
    const int h0 = doc->getHeight();
    if (doc->getWidth() != Width) {
        *error = QStringLiteral("the demo project is not %1 needles wide").arg(Width);
        return false;
    }
    demo.window()->slot_changeDocSize(Width, Height, 0, 0, 1, false, false, true, false);
    if (doc->getHeight() != Height) {
        *error = QStringLiteral("the drawing could not be grown");
        return false;
    }
    // The demo's rows are now the bottom h0 rows: repeated upwards.
    QMatrixPixel *m = doc->refMatrixPixel();
    for (int p = 0; p < 4; ++p) {
        QByteArray plane = m->planeData(p);
        const qsizetype first = qsizetype(Height - h0) * Width;
        for (int y = 0; y < Height - h0; ++y)
            std::memcpy(plane.data() + qsizetype(y) * Width,
                        plane.constData() + first + qsizetype(y % h0) * Width, Width);
        m->setPlaneData(p, plane);
        if (!c->projectImage()->updateDrawHBitmapPlane(p)) {
            *error = QStringLiteral("plane %1 could not be drawn").arg(p);
            return false;
        }
    }
    std::mt19937 random(42);
    QCommand *commands = doc->refCommands();
    for (int i = 0; i < 20000; ++i) {
        auto *d = new QCommandDevice;
        d->cmdKind = QCommandDevice::KindPoint;
        d->type = i % 4;
        d->line = doc->getCaricoLines() + int(random() % Height);
        d->needle = int(random() % Width);
        d->value = i;
        d->userFlag = 1;
        commands->insertCommandPoint(d->type, d->needle, d->line, d);
    }
    if (elaborate) {
        QOrvandoAut aut(c->orvandoDoc());
        if (!aut.buildMglPlane(true) || !aut.projectElaborate(doc->isProjectFirstElabora())) {
            *error = QStringLiteral("the project could not be elaborated: %1").arg(aut.lastError());
            return false;
        }
    }
    c->setModified(true, 0x1);
    QOrvandoPrompt::setTestHook([path](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(path) : QVariant();
    });
    if (!c->saveAs()) {
        *error = QStringLiteral("the project could not be saved");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // A home of its own: settings and the demo machine never touch the
    // user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char *v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(v, QDir(home.path()).filePath(QString::fromLatin1(v)).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString profile;
    const QStringList args = app.arguments();
    if (const int at = int(args.indexOf(QStringLiteral("--profile"))); at >= 0)
        profile = args.value(at + 1);

    testsupport::DemoWindow demo;
    if (!demo.start() || !demo.open()) {
        std::fprintf(stderr, "the demo project could not be opened\n");
        return 1;
    }
    // The large project beside the demo project, in the folder of its size.
    const QString demoFile = demo.active()->projectDoc()->getPathFileName();
    const QString source = QFileInfo(demoFile).dir().filePath(QStringLiteral("grande.orv"));
    QString error;
    const bool elaborated = !args.contains(QStringLiteral("--drawn"));
    if (!makeProject(demo, source, elaborated, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 bytes = QFileInfo(source).size();
    QTemporaryDir out;
    QString target;
    QOrvandoPrompt::setTestHook([&target](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(target) : QVariant();
    });
    QOrvandoMainWindow *main = demo.window();
    int serial = 0;
    auto openSource = [&]() {
        if (QProjectChildWindow *c = demo.active()) {
            c->setModified(false, 0);
            main->closeProject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        main->loadProject(QOrvandoCom::projectFilesExt(), source);
        QProjectChildWindow *c = demo.active();
        if (!c || c->projectDoc()->getWidth() != Width || c->projectDoc()->getHeight() != Height)
            return false;
        target = out.filePath(QStringLiteral("derived-%1.orv").arg(++serial));
        return true;
    };
    // The protected project the ranks go into: the large one, marked
    // protected and saved as the user makes one.
    const QString protectedFile = QFileInfo(source).dir().filePath(QStringLiteral("grande-protetto.orv"));
    {
        if (!openSource())
            return 1;
        demo.active()->projectDoc()->setProtectedMode(true);
        demo.active()->setModified(true, 0x1);
        target = protectedFile;
        if (!demo.active()->saveAs()) {
            std::fprintf(stderr, "the protected copy could not be saved\n");
            return 1;
        }
    }
    auto openProtected = [&]() {
        if (QProjectChildWindow *c = demo.active()) {
            c->setModified(false, 0);
            main->closeProject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        main->loadProject(QOrvandoCom::projectFilesExt(), protectedFile);
        QProjectChildWindow *c = demo.active();
        if (!c || !c->projectDoc()->isProtectedMode())
            return false;
        target = out.filePath(QStringLiteral("ranks-%1.orv").arg(++serial));
        return true;
    };

    auto newSize = [&]() {
        QProjectChildWindow *c = demo.active();
        c->snapshotSourceDoc();
        const bool ok = c->createNewSize(QStringLiteral("grande-15"), NewDiameter, NewNeedles, true);
        return ok && c->projectDoc()->getWidth() == NewNeedles;
    };
    // As the rank tool does it: 8 ranks above rank 4000, the drawing view's
    // resize and then the recorded change.
    const int row = Height / 2;
    auto insertRanks = [&]() {
        QProjectChildWindow *c = demo.active();
        c->snapshotSourceDoc();
        main->slot_changeDocSize(Width, Height + Inserted, row, Inserted, 5, false, false, true, false);
        const bool ok = c->changeDimensions(Height, 2, Height - row, Inserted, 0);
        return ok && c->projectDoc()->getHeight() == Height + Inserted;
    };
    auto read = [&]() {
        QProjectDoc back;
        return QOrvandoDoc::loadProjectFile(source, back, nullptr);
    };

    if (profile == QLatin1String("new") || profile == QLatin1String("insert")) {
        const bool isNew = profile == QLatin1String("new");
        const Timing t = bestOf(3, isNew ? std::function<bool()>(openSource) : std::function<bool()>(openProtected),
                                isNew ? std::function<bool()>(newSize) : std::function<bool()>(insertRanks));
        std::printf("%s: %.1f ms\n", qPrintable(profile), t.best);
        demo.stop();
        return t.best < 0 ? 1 : 0;
    }

    const int runs = 5;
    // The read is timed before the derivations and after them: what they
    // leave behind in the process (its heap, the memory it holds) moves the
    // read's time by a tenth or more, either way. The better of the two is
    // the reference.
    const Timing readBefore = bestOf(runs, nullptr, read);
    const Timing derived = bestOf(runs, openSource, newSize);
    if (derived.best < 0)
        std::fprintf(stderr, "new size failed: %s\n", qPrintable(demo.advisors.join(QLatin1Char('|'))));
    demo.advisors.clear();
    const int adapted = demo.active() ? demo.active()->projectDoc()->getHeight() : 0;
    const Timing inserted = bestOf(runs, openProtected, insertRanks);
    if (inserted.best < 0)
        std::fprintf(stderr, "insertion failed: %s\n", qPrintable(demo.advisors.join(QLatin1Char('|'))));
    const Timing readAfter = bestOf(runs, nullptr, read);
    const Timing reference{std::min(readBefore.best, readAfter.best), std::max(readBefore.worst, readAfter.worst),
                           std::min(readBefore.cpu, readAfter.cpu)};
    std::printf("read the project before the derivations %.1f ms, after them %.1f ms\n", readBefore.best,
                readAfter.best);
    std::printf("Project %d x %d, 20000 user points, %s, saved by the window: %lld bytes; new size %d needles, "
                "%d ranks\n",
                Width, Height, elaborated ? "elaborated" : "drawn only (--drawn)", bytes, NewNeedles, adapted);
    report("new size, ranks adapted", derived, "read the project", reference);
    report("8 ranks inserted, protected", inserted, "read the project", reference);

    // The write both derivations end with, alone: the window writing the
    // large project under a new name (preview, planes into the document,
    // packing, checksums, the synced replace), against the same bytes
    // written by the same durable writer.
    const Timing written = bestOf(runs, openSource, [&]() {
        QProjectChildWindow *c = demo.active();
        c->setModified(true, 0x1);
        return c->writeProject(target);
    });
    QByteArray bytesWritten;
    {
        QFile f(target);
        if (f.open(QIODevice::ReadOnly))
            bytesWritten = f.readAll();
    }
    const QString rawTarget = out.filePath(QStringLiteral("raw.orv"));
    const Timing rawWrite = bestOf(runs, nullptr, [&]() {
        return !bytesWritten.isEmpty() && QOrvandoFileWriter::write(rawTarget, bytesWritten).isEmpty();
    });
    report("write the project (window)", written, "durable raw write", rawWrite);
    report("write the project (window)", written, "read the project", reference);
    demo.stop();
    return derived.best < 0 || inserted.best < 0 || reference.best < 0 || written.best < 0 || rawWrite.best < 0 ? 1
                                                                                                               : 0;
}
