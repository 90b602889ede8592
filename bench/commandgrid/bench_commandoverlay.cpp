// Paints the drawing view's command overlay (the command points of every
// cell and the band of the chosen command strip) over a full viewport of a
// 1152 x 8000 project with commands on every line, at zoom 1 and 8, against
// QPainter::drawImage of a cached picture of the same viewport. Prints each
// time and the ratio (ours / reference). "scrolled" paints right after the
// view moved to another place; "repaint" paints the same place again.
// Zoom 2 shows the strip only, on more bands. For comparison, after a
// scroll: "a cached band picture" draws a picture of everything the overlay
// paints there, made beforehand (not timed), with one drawImage: the least
// any way of painting the overlay from kept pictures can cost.
// Each paint of ours is followed by one of the reference, and each figure
// is the median of its runs: a machine busy with other work slows both
// alike.

#include "drawingview/qprojectview.h"

#include "qcommand.h"
#include "qmaccommand.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Processor time of this thread, in ms: on a machine busy with other work
// it leaves out the waits for a processor that the wall clock counts.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Wall and processor time of one call.
std::pair<double, double> timeOnce(const std::function<void()> &f)
{
    const double cpu = threadMs();
    QElapsedTimer timer;
    timer.start();
    f();
    return {timer.nsecsElapsed() / 1e6, threadMs() - cpu};
}

// Runs `prepare` (not timed), then times `ours` and right after it
// `reference`, `runs` times.
struct Timing
{
    double ours = 0, reference = 0;
    double oursCpu = 0, referenceCpu = 0;
};
Timing timePaired(int runs, const std::function<void()> &prepare, const std::function<void()> &ours,
                  const std::function<void()> &reference)
{
    std::vector<double> a, b, ac, bc;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const auto [wa, ca] = timeOnce(ours);
        const auto [wb, cb] = timeOnce(reference);
        a.push_back(wa);
        b.push_back(wb);
        ac.push_back(ca);
        bc.push_back(cb);
    }
    return {median(a), median(b), median(ac), median(bc)};
}

void report(const char *what, const Timing &t)
{
    std::printf("%-52s ours %8.3f ms  reference %8.3f ms  ratio %.2f   processor ratio %.2f\n", what, t.ours,
                t.reference, t.ours / t.reference, t.oursCpu / t.referenceCpu);
}

// A point of every point type on every line, two of them sharing a cell
// every eighth line, and a speed command on every step.
void fillCommands(QCommand *set, int lines, int feeds, int width)
{
    for (int line = 0; line < lines; ++line) {
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 16, 17, 18, 19}) {
            QCommandDevice *c = set->addCommandPoint(type, (line * 7 + type * 3) % width, line);
            c->userFlag = line % 3;
        }
        if (line % 8 == 0)
            set->addCommandPoint(5, (line * 7 + 1 * 3) % width, line)->userFlag = 1;
    }
    for (int step = 0; step < lines / feeds; ++step)
        set->addCommandStep(0, step)->value3 = 100 + step % 50;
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
    fillCommands(project->refCommands(), project->heightShowPlane(), feeds, project->getWidth());
    project->currentCommandDevice = machine.refMacCommand()->indexOfDeviceInfo(3, 0);
    std::printf("project %d x %d, %d lines shown, %d feeds per step\n", project->getWidth(), project->getHeight(),
                project->heightShowPlane(), feeds);

    QGraphicsScene scene;
    QProjectView view(&scene, nullptr);
    view.initView(&doc, nullptr);
    view.m_bCommandMode = true;
    view.resetSceneRect();
    view.collectCommandLists();
    view.resize(1500, 900);
    view.show();
    QApplication::processEvents();
    for (int zoom : {1, 2, 8}) {
        while (view.zoom() < zoom)
            view.zoomAt(0, false, true, QPoint(0, 0));
        QApplication::processEvents();
        const QSize size = view.viewport()->size();
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        QScrollBar *h = view.horizontalScrollBar(), *v = view.verticalScrollBar();
        auto overlay = [&](QPainter &p) {
            const int z = view.zoom();
            p.translate(-h->value(), -v->value());
            view.drawCommandOverlays(&p, QRect(h->value() / z, v->value() / z, size.width() / z + 1,
                                               size.height() / z + 1));
        };
        auto paint = [&]() {
            QPainter p(&target);
            overlay(p);
        };
        int place = v->maximum() / 3;
        h->setValue(h->maximum() / 2);
        // Moves between two places a third and a half down.
        auto scroll = [&]() {
            place = place == v->maximum() / 3 ? v->maximum() / 2 : v->maximum() / 3;
            v->setValue(place);
        };
        auto scrolledPaint = [&]() {
            scroll();
            paint();
        };
        QImage cached(size, QImage::Format_ARGB32_Premultiplied);
        cached.fill(Qt::white);
        {
            QPainter p(&cached);
            overlay(p);
        }
        auto reference = [&]() {
            QPainter p(&target);
            p.drawImage(0, 0, cached);
        };
        const Timing scrolled = timePaired(41, [] {}, scrolledPaint, reference);
        const Timing warm = timePaired(41, [] {}, paint, reference);
        // The overlay of the place scrolled to, as a picture made beforehand.
        QImage bands(size, QImage::Format_ARGB32_Premultiplied);
        const Timing bandPicture = timePaired(
            21,
            [&]() {
                scroll();
                bands.fill(Qt::transparent);
                QPainter p(&bands);
                overlay(p);
            },
            [&]() {
                QPainter p(&target);
                p.drawImage(0, 0, bands);
            },
            reference);
        const QByteArray name = QByteArray("drawing command overlay, zoom ") + QByteArray::number(zoom);
        report((name + ", scrolled").constData(), scrolled);
        report((name + ", repaint").constData(), warm);
        report((name + ", scrolled, a cached band picture").constData(), bandPicture);
    }
    return 0;
}
