// Paints a full viewport of the command grid of a 1152 x 8000 project with
// commands on every line, at zoom 1 and 8, against QPainter::drawImage of a
// cached picture of the same viewport. Prints each time and the ratio (ours
// / reference). "cold" paints right after the grid scrolled to the place;
// "repaint" paints the same place again.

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
#include <cstdio>
#include <functional>
#include <vector>

namespace {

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

void report(const char *what, double ours, double reference)
{
    std::printf("%-40s ours %8.3f ms  reference %8.3f ms  ratio %.2f\n", what, ours, reference, ours / reference);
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

    QCommandView grid;
    if (!grid.init(&doc, nullptr, 33)) {
        std::fprintf(stderr, "grid not built\n");
        return 1;
    }
    grid.resize(1500, 900);
    grid.show();
    for (int zoom : {1, 8}) {
        grid.slot_changedZoom(zoom);
        grid.setFixedHeight(900);
        QApplication::processEvents();
        QWidget *viewport = grid.viewport();
        QImage target(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        QScrollBar *bar = grid.verticalScrollBar();
        int place = bar->maximum() / 3;
        const double cold = timeIt(21, [&]() {
            place = place == bar->maximum() / 3 ? bar->maximum() / 2 : bar->maximum() / 3;
            bar->setValue(place);
            QPainter p(&target);
            viewport->render(&p);
        });
        const double warm = timeIt(21, [&]() {
            QPainter p(&target);
            viewport->render(&p);
        });
        QImage cached(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&cached);
            viewport->render(&p);
        }
        const double reference = timeIt(21, [&]() {
            QPainter p(&target);
            p.drawImage(0, 0, cached);
        });
        const QByteArray name = QByteArray("command grid, zoom ") + QByteArray::number(zoom);
        report((name + ", cold").constData(), cold, reference);
        report((name + ", repaint").constData(), warm, reference);
    }
    return 0;
}
