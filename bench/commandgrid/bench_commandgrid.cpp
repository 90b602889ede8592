// Paints a full viewport of the command grid of a 1152 x 8000 project with
// commands on every line, at zoom 1 and 8, against QPainter::drawImage of a
// cached picture of the same viewport. Prints each time and the ratio (ours
// / reference):
//   after scroll  the first paint after the grid scrolled to a place it did
//                 not show just before (the scroll itself included);
//   after zoom    the first paint after the zoom changed (the new layout is
//                 made before the clock starts, its painting is timed);
//   repaint       the same place painted again.
// A second project gives every step of a run of 512 other commands, so no
// two rows of a viewport show the same: the worst case of the first paint.
// Each paint of ours is followed by one of the reference, and each figure is
// the median of its runs: a machine busy with other work slows both alike.

#include "commands/qcommandview.h"

#include "qcommand.h"
#include "qmacparameter.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

double timeOnce(const std::function<void()> &f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

// Runs `prepare` (not timed), then times `ours` and right after it
// `reference`, `runs` times.
struct Timing
{
    double ours = 0, reference = 0;
};
Timing timePaired(int runs, const std::function<void()> &prepare, const std::function<void()> &ours,
                  const std::function<void()> &reference)
{
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        prepare();
        a.push_back(timeOnce(ours));
        b.push_back(timeOnce(reference));
    }
    return {median(a), median(b)};
}

void report(const char *what, const Timing &t)
{
    std::printf("%-42s ours %8.3f ms  reference %8.3f ms  ratio %.2f\n", what, t.ours, t.reference,
                t.ours / t.reference);
}

// Commands on every line: a point of every point type, a stitch-motor and a
// feeder strip and step commands on every step.
void fillCommands(QCommand *set, int lines, int feeds)
{
    for (int line = 0; line < lines; ++line)
        for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 16, 17, 18, 19})
            set->addCommandPoint(type, (line * 7 + type) % 1152, line);
    for (int step = 0; step < lines / feeds; ++step) {
        set->addCommandStrip(step)->setQuota(0, 1, 2);
        for (int feeder : {1, 5, 6, 8, 9})
            set->addCommandStrip(feeder, step)->addAlim(0, 1, 1, 2, 0);
        for (int type = 0; type <= 8; ++type)
            set->addCommandStep(type, step)->value = 1;
    }
}

// The same, with the step commands of a step picked by the bits of its
// number: rows repeat only every 512 steps.
void fillVariedCommands(QCommand *set, int lines, int feeds)
{
    fillCommands(set, lines, feeds);
    for (int step = 0; step < lines / feeds; ++step)
        for (int type = 0; type <= 8; ++type)
            if ((step >> type) & 1)
                set->clearCommandStep(type, step);
}

bool measure(QOrvandoDoc *doc, const char *what)
{
    QCommandView grid;
    if (!grid.init(doc, nullptr, 33)) {
        std::fprintf(stderr, "grid not built\n");
        return false;
    }
    grid.resize(1500, 900);
    grid.show();
    for (int zoom : {1, 8}) {
        const int otherZoom = zoom + 1;
        grid.slot_changedZoom(zoom);
        grid.setFixedHeight(900);
        QApplication::processEvents();
        QWidget *viewport = grid.viewport();
        QImage target(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        QScrollBar *bar = grid.verticalScrollBar();
        auto paint = [&]() {
            QPainter p(&target);
            viewport->render(&p);
        };
        QImage cached(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&cached);
            viewport->render(&p);
        }
        auto reference = [&]() {
            QPainter p(&target);
            p.drawImage(0, 0, cached);
        };
        // Places spread over the whole project, each away from the last: a
        // step of the golden ratio of the range lands at least a third of
        // the project from the place before, so nothing shown before is
        // shown again (the scroll moves no pixels).
        double phase = 0;
        auto nextPlace = [&]() {
            phase = std::fmod(phase + 0.6180339887498949, 1.0);
            return int(phase * (bar->maximum() + 1));
        };
        const Timing afterScroll = timePaired(
            21, [] {},
            [&]() {
                bar->setValue(nextPlace());
                paint();
            },
            reference);
        const Timing afterZoom = timePaired(
            21,
            [&]() {
                grid.slot_changedZoom(otherZoom);
                paint();
                grid.slot_changedZoom(zoom);
                bar->setValue(nextPlace());
            },
            paint, reference);
        const Timing repaint = timePaired(21, [] {}, paint, reference);
        const QByteArray name = QByteArray(what) + ", zoom " + QByteArray::number(zoom);
        report((name + ", after scroll").constData(), afterScroll);
        report((name + ", after zoom").constData(), afterZoom);
        report((name + ", repaint").constData(), repaint);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QString error;
    if (!QOrvandoMachine::installDemoMachine(dir.path(), &error)) {
        std::fprintf(stderr, "demo machine: %s\n", qPrintable(error));
        return 1;
    }
    QOrvandoRegistry().setMachinePath(dir.path());
    QOrvandoMachine machine;
    if (!machine.loadMachine()) {
        std::fprintf(stderr, "machine: %s\n", qPrintable(machine.lastError()));
        return 1;
    }
    QOrvandoDoc doc(&machine);
    if (!doc.createProjectDoc(dir.filePath(QStringLiteral("bench.orv")), 8000, &machine)) {
        std::fprintf(stderr, "project not created\n");
        return 1;
    }
    QProjectDoc *project = doc.refProjectDoc();
    const int feeds = machine.refMacParameter()->countCadLav();
    fillCommands(project->refCommands(), project->heightShowPlane(), feeds);
    std::printf("project %d x %d, %d lines shown, %d feeds per step\n", project->getWidth(), project->getHeight(),
                project->heightShowPlane(), feeds);

    if (!measure(&doc, "command grid"))
        return 1;

    QOrvandoDoc varied(&machine);
    if (!varied.createProjectDoc(dir.filePath(QStringLiteral("varied.orv")), 8000, &machine)) {
        std::fprintf(stderr, "project not created\n");
        return 1;
    }
    fillVariedCommands(varied.refProjectDoc()->refCommands(), varied.refProjectDoc()->heightShowPlane(), feeds);
    if (!measure(&varied, "varied rows"))
        return 1;
    return 0;
}
