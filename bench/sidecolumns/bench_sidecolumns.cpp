// The scheme, skeleton and SCS columns of a 1152 x 8000 project, in a shown
// project window, repainted as a scroll or a scene update repaints them
// (QWidget::repaint of each column's viewport), at zoom 1 and 8, unmoved
// and after each step of a scroll through the drawing. The reference paints
// three widgets of the columns' sizes with QPainter::drawImage of an RGB
// picture held in memory, through the same repaint. Prints each time (median
// of the runs, the three columns together) and the ratio (ours / reference).
// "first paint" is a paint with nothing kept (after a zoom change), timed
// once with the whole window's paint and once for the columns alone.
// "after a scroll, interleaved" times the reference's paint right after each
// of our scroll steps (both after the idle time between two steps, both
// under the same load of the machine) and prints processor time as well.
#include "support/demomachine.h"

#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {
constexpr int kRows = 8000;

double timeIt(int runs, const std::function<void()> &f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Processor time of this thread, in ms.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char *what, double ours, double reference)
{
    std::printf("%-40s ours %8.3f ms  reference %8.3f ms  ratio %.2f\n", what, ours, reference, ours / reference);
}

// A widget that paints a picture of its own size kept in memory.
class Reference : public QWidget
{
public:
    explicit Reference(QWidget *parent, QSize size)
        : QWidget(parent)
        , m_picture(size, QImage::Format_RGB32)
    {
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_picture.fill(qRgb(200, 120, 60));
        QPainter p(&m_picture);
        for (int y = 0; y < size.height(); y += 16)
            p.drawLine(0, y, size.width(), y);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_picture);
    }

private:
    QImage m_picture;
};
// The least a column can do as a graphics view on the shared scene: one
// drawImage of a kept picture in its foreground.
class FloorView : public QGraphicsView
{
public:
    FloorView(QGraphicsScene *scene, QWidget *parent, QSize size)
        : QGraphicsView(scene, parent)
        , m_picture(size, QImage::Format_RGB32)
    {
        setFixedSize(size);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setSceneRect(0, 0, 1, 1);
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
        m_picture.fill(qRgb(60, 120, 200));
    }

protected:
    void drawForeground(QPainter *p, const QRectF &) override { p->drawImage(0, 0, m_picture); }

private:
    QImage m_picture;
};
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString error;
    if (!testsupport::setUpDemoMachine(&error)) {
        std::fprintf(stderr, "no demo machine: %s\n", qPrintable(error));
        return 1;
    }
    QGraphicsScene scene;
    QOrvandoMainWindow main(&scene);
    main.postInit();
    QProjectChildWindow *window = main.createMdiChild(&scene);
    if (!testsupport::openDemoProject(window, kRows, &error)) {
        std::fprintf(stderr, "no project: %s\n", qPrintable(error));
        return 1;
    }
    QProjectDoc *project = window->projectDoc();
    // A scheme, a skeleton and zones spread over the drawing.
    const int clusters = project->refScheme()->clusters(1);
    for (int c = 20; c + 12 < clusters; c += 60)
        project->refScheme()->addItem(c, c + 10, 2 + (c / 60) % 6, false);
    project->refSkel()->addItem(1, 3, 3);
    for (int c = 10; c + 8 < clusters; c += 40)
        project->refSkel()->addItem(c, c + 5, 1 + (c / 40) % 8);
    for (int c = 5; c + 2 < clusters; c += 25) {
        auto *zone = new QProjectScsZone;
        zone->setFeedsEnabled({1, 3});
        project->refScs()->insertZone(c, zone);
    }
    project->refScs()->flags = QProjectScs::ScsEnabled | QProjectScs::ScsAcquisition;
    window->refreshViews();
    window->updateSideViews();
    window->showScsIfEnabled();
    main.resize(1600, 1000);
    main.show();
    window->showMaximized();
    main.mdiArea()->setActiveSubWindow(window);
    window->setViewPlane(0, false);
    app.processEvents();

    QList<QGraphicsView *> columns = {window->schemeView(), window->skelView(), window->scsView()};
    QWidget host;
    QList<Reference *> references;
    int x = 0;
    for (QGraphicsView *c : columns) {
        auto *r = new Reference(&host, c->viewport()->size());
        r->move(x, 0);
        x += r->width();
        references << r;
    }
    host.resize(x, columns.first()->viewport()->height());
    host.show();
    QWidget floorHost;
    QList<FloorView *> floors;
    x = 0;
    for (QGraphicsView *c : columns) {
        auto *f = new FloorView(&scene, &floorHost, c->viewport()->size());
        f->move(x, 0);
        x += f->width();
        floors << f;
    }
    floorHost.resize(x, columns.first()->viewport()->height());
    floorHost.show();
    app.processEvents();
    std::printf("columns %d + %d + %d x %d pixels\n", columns[0]->viewport()->width(),
                columns[1]->viewport()->width(), columns[2]->viewport()->width(), columns[0]->viewport()->height());

    auto paintOurs = [&]() {
        for (QGraphicsView *c : columns)
            c->viewport()->repaint();
    };
    auto paintReference = [&]() {
        for (Reference *r : references)
            r->repaint();
    };
    QScrollBar *bar = window->projectView()->verticalScrollBar();
    // "--profile": only the columns' repaint at zoom 8, for a profiler.
    if (app.arguments().contains(QStringLiteral("--profile"))) {
        window->setZoomLevel(8);
        bar->setValue(bar->maximum() / 2);
        app.processEvents();
        for (int i = 0; i < 50000; ++i)
            paintOurs();
        return 0;
    }
    // "--profile-scroll": only the columns' scroll steps at zoom 8 (each
    // followed by the idle time of the event loop), for a profiler.
    if (app.arguments().contains(QStringLiteral("--profile-scroll"))) {
        window->setZoomLevel(8);
        app.processEvents();
        int at = 0;
        for (int i = 0; i < 60000; ++i) {
            at = at + 3 * 8 * 8 > bar->maximum() ? 0 : at + 3 * 8 * 8;
            window->schemeView()->slotDrawViewVScrollValueChanged(at);
            window->skelView()->slotDrawViewVScrollValueChanged(at);
            window->scsView()->slotDrawViewVScrollValueChanged(at);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            app.processEvents();
        }
        return 0;
    }
    // "--profile-zoom": only first paints after a zoom change, for a
    // profiler.
    if (app.arguments().contains(QStringLiteral("--profile-zoom"))) {
        bar->setValue(bar->maximum() / 2);
        for (int i = 0; i < 2000; ++i) {
            window->setZoomLevel(i % 2 ? 8 : 7);
            paintOurs();
        }
        return 0;
    }
    const double reference = timeIt(200, paintReference);
    const double floor = timeIt(200, [&]() {
        for (FloorView *f : floors)
            f->viewport()->repaint();
    });
    report("floor: a graphics view, one drawImage", floor, reference);
    {
        // The same floor views in the window, each over a column (its
        // sibling, same place and size): what the window's widget machinery
        // adds to an update of a column-sized graphics view, against the
        // reference's update, interleaved. Then taken away again.
        QList<FloorView *> inWindow;
        for (QGraphicsView *c : columns) {
            auto *f = new FloorView(&scene, c->parentWidget(), c->viewport()->size());
            f->move(c->pos());
            f->show();
            f->raise();
            inWindow << f;
        }
        app.processEvents();
        std::vector<double> floorWall, refWall;
        for (int i = 0; i < 300; ++i) {
            QElapsedTimer timer;
            timer.start();
            for (FloorView *f : inWindow)
                f->viewport()->update();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            floorWall.push_back(timer.nsecsElapsed() / 1e6);
            app.processEvents();
            timer.restart();
            for (Reference *r : references)
                r->update();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            refWall.push_back(timer.nsecsElapsed() / 1e6);
            app.processEvents();
        }
        report("floor in the window, update, interleaved", median(floorWall), median(refWall));
        qDeleteAll(inWindow);
        app.processEvents();
    }

    for (int zoom : {1, 8}) {
        window->setZoomLevel(zoom);
        app.processEvents();
        bar->setValue(bar->maximum() / 2);
        app.processEvents();
        char what[64];
        // Nothing kept yet at this zoom and place.
        window->setZoomLevel(zoom == 1 ? 2 : 1);
        window->setZoomLevel(zoom);
        bar->setValue(bar->maximum() / 2);
        // The window's paint after the zoom change: the drawing view, its
        // rulers and scroll bars repaint in the same pass as the columns.
        const double first = timeIt(1, paintOurs);
        std::snprintf(what, sizeof what, "zoom %d, first paint, whole window", zoom);
        report(what, first, reference);
        // The columns' own part: the rest of the window painted, only the
        // columns' zoom changed and back, so that they keep nothing for
        // this zoom (median of several).
        app.processEvents();
        auto columnsZoom = [&](int z) {
            window->schemeView()->slotDrawViewChangedZoom(z);
            window->skelView()->slotDrawViewChangedZoom(z);
            window->scsView()->slotDrawViewChangedZoom(z);
        };
        std::vector<double> firsts;
        for (int i = 0; i < 9; ++i) {
            columnsZoom(zoom == 1 ? 2 : 1);
            paintOurs();
            columnsZoom(zoom);
            firsts.push_back(timeIt(1, paintOurs));
        }
        std::sort(firsts.begin(), firsts.end());
        std::snprintf(what, sizeof what, "zoom %d, first paint, columns", zoom);
        report(what, firsts[firsts.size() / 2], reference);
        std::snprintf(what, sizeof what, "zoom %d, repaint", zoom);
        report(what, timeIt(200, paintOurs), reference);
        // The same paint asked for as a scroll asks (an update, painted
        // with the window's other pending updates), without the scroll:
        // what the widget machinery of the window adds.
        const double updateReference = timeIt(200, [&]() {
            for (Reference *r : references)
                r->update();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        });
        std::snprintf(what, sizeof what, "zoom %d, update, unmoved", zoom);
        report(what, timeIt(200, [&]() {
                   for (QGraphicsView *c : columns)
                       c->viewport()->update();
                   QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
               }),
               updateReference);
        // Scrolling down through the drawing a wheel step at a time: each
        // step one paint of each column.
        const int step = 3 * 8 * zoom;
        int at = bar->value();
        // The columns' part of a scroll: the drawing view's scroll value to
        // each column, then the paint.
        // A scroll as the program makes it: the drawing view's scroll value
        // to each column, then the repaint that asked for (timed); then the
        // program is idle until the next step, as between two wheel events
        // (the rest of the event loop timed apart). The reference widgets are
        // repainted whole from their pictures.
        std::vector<double> paints;
        double ahead = 0;
        for (int i = 0; i < 300; ++i) {
            at = at + step > bar->maximum() ? 0 : at + step;
            QElapsedTimer timer;
            timer.start();
            window->schemeView()->slotDrawViewVScrollValueChanged(at);
            window->skelView()->slotDrawViewVScrollValueChanged(at);
            window->scsView()->slotDrawViewVScrollValueChanged(at);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            paints.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            app.processEvents();
            ahead += timer.nsecsElapsed() / 1e6;
        }
        std::sort(paints.begin(), paints.end());
        const double scrolled = paints[paints.size() / 2];
        const double scrolledReference = timeIt(300, [&]() {
            for (Reference *r : references)
                r->update();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        });
        std::snprintf(what, sizeof what, "zoom %d, after a scroll", zoom);
        report(what, scrolled, scrolledReference);
        std::printf("%-40s then idle, the rest of the event loop: mean %.3f ms a step\n", "",
                    ahead / 300);
        // The same scroll steps with the reference's paint right after each
        // of ours, so that both see the same load of the machine; wall and
        // processor time.
        std::vector<double> oursWall, oursCpu, refWall, refCpu;
        for (int i = 0; i < 300; ++i) {
            at = at + step > bar->maximum() ? 0 : at + step;
            QElapsedTimer timer;
            double cpu = threadMs();
            timer.start();
            window->schemeView()->slotDrawViewVScrollValueChanged(at);
            window->skelView()->slotDrawViewVScrollValueChanged(at);
            window->scsView()->slotDrawViewVScrollValueChanged(at);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            oursWall.push_back(timer.nsecsElapsed() / 1e6);
            oursCpu.push_back(threadMs() - cpu);
            app.processEvents();
            cpu = threadMs();
            timer.restart();
            for (Reference *r : references)
                r->update();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            refWall.push_back(timer.nsecsElapsed() / 1e6);
            refCpu.push_back(threadMs() - cpu);
        }
        std::snprintf(what, sizeof what, "zoom %d, after a scroll, interleaved", zoom);
        report(what, median(oursWall), median(refWall));
        std::printf("%-40s processor time: ours %8.3f ms  reference %8.3f ms  ratio %.2f\n", "", median(oursCpu),
                    median(refCpu), median(oursCpu) / median(refCpu));
    }
    return 0;
}
