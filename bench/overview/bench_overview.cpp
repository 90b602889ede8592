// The drawing view's paint with the navigator ("Vista globale") shown,
// against the same paint with it hidden: the main window with a project of
// 1152 x 8000 cells, its drawing view about 1400 x 900 pixels, at zoom 1, 8
// and 32. Rows:
//  - "repaint": the view painted again where it is (median of 31);
//  - "scroll": a scroll of 8 pixels, the view's paint and the event loop
//    after it, so the navigator's own repaint and its picture refresh (at
//    most every 40 ms) are counted where they fall (mean of 300 frames);
//  - "picture refresh": one new picture of the plane for the navigator,
//    against one repaint with the navigator hidden.
// Prints each time and the ratio (shown / hidden); the goal is 1.2 at most.

#include "drawingview/qprojectview.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qoverview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int kRows = 8000;

double median(int runs, const std::function<void()> &f)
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

double mean(int runs, const std::function<void(int)> &f)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        f(i);
    return timer.nsecsElapsed() / 1e6 / runs;
}

void report(const char *what, double shown, double hidden)
{
    std::printf("%-40s shown %8.3f ms  hidden %8.3f ms  ratio %.2f\n", what, shown, hidden, shown / hidden);
}

bool writeProject(QGraphicsScene *scene, QOrvandoMainWindow *window, const QString &path)
{
    std::unique_ptr<QProjectChildWindow> maker(new QProjectChildWindow(scene, nullptr, window));
    QOrvandoMachine *machine = maker->orvandoMachine();
    if (!machine->loadMachine() || !maker->orvandoDoc()->createProjectDoc(path, kRows, machine))
        return false;
    maker->projectImage()->loadMacColor();
    if (!maker->projectImage()->loadHBitmapPlanes())
        return false;
    maker->setCurrentFile(path, false);
    maker->setModified(true, QProjectChildWindow::eModNewProject);
    const bool written = maker->writeProject(path);
    maker->projectDoc()->deleteProjArch();
    return written;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QOrvandoRegistry().setMachinePath(QString());
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    QGraphicsScene scene;
    QOrvandoMainWindow window(&scene);
    if (!window.init(QStringList()))
        return 1;
    window.postInit();
    window.resize(1750, 1200);
    window.show();
    const QString path = dir.filePath(QStringLiteral("Bench.orv"));
    if (!writeProject(&scene, &window, path))
        return 1;
    window.loadProject(QOrvandoCom::projectFilesExt(), path);
    auto *child = qobject_cast<QProjectChildWindow *>(window.activeChild());
    if (!child)
        return 1;
    child->showMaximized();
    QProjectView *view = child->projectView();
    QDockOverView *dock = window.dockOverView();
    // The navigator at the dock's design size wherever the screen is small
    // (offscreen): floating beside the window.
    dock->setFloating(true);
    dock->resize(333, 476);
    QApplication::processEvents();
    std::printf("plane %d x %d, view %d x %d, navigator %d x %d\n", view->drawingWidth(), view->rows(),
                view->viewport()->width(), view->viewport()->height(), dock->overView()->width(),
                dock->overView()->height());

    for (int zoom : {1, 8, 32}) {
        child->setZoomLevel(zoom);
        const int middle = view->verticalScrollBar()->maximum() / 2;
        view->verticalScrollBar()->setValue(middle);
        auto repaint = [&] { view->viewport()->repaint(); };
        auto scroll = [&](int i) {
            view->verticalScrollBar()->setValue(middle + 8 * (i % 200));
            view->viewport()->repaint();
            QApplication::processEvents();
        };
        double hidden[2], shown[2];
        for (bool visible : {false, true}) {
            dock->setVisible(visible);
            QApplication::processEvents();
            repaint();
            if (visible)
                dock->refreshPicture();
            double *into = visible ? shown : hidden;
            into[0] = median(31, repaint);
            into[1] = mean(300, scroll);
        }
        char name[64];
        std::snprintf(name, sizeof name, "repaint, zoom %d", zoom);
        report(name, shown[0], hidden[0]);
        std::snprintf(name, sizeof name, "scroll, zoom %d", zoom);
        report(name, shown[1], hidden[1]);
        const double refresh = median(31, [&] { dock->refreshPicture(); });
        std::snprintf(name, sizeof name, "picture refresh, zoom %d", zoom);
        report(name, refresh, hidden[0]);
    }
    window.close();
    return 0;
}
