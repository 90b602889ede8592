// Shows free-command mode as a user sees it after a few edits: starts the
// program as usual (e.g. -p project.orv), enters free-command mode on the
// active project window, inserts step, strip and point commands through the
// free-mode edits (the dialogs answered here), moves a clamp point and
// commits. Not a test: a way to look at the mode until its toolbar leads
// there.

#include "support/demomachine.h"

#include "orvandomain.h"

#include "commands/qcommandview.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomainwindow.h"

#include "qdlgcmddevice.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgcmdmotmglfree.h"
#include "qprojectdoc.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QGraphicsScene>

// "--make file.orv": writes a new project on the demo machine and ends.
static int makeProject(int argc, char *argv[], const QString &path)
{
    QApplication app(argc, argv);
    QGraphicsScene scene;
    QMainWindow host;
    auto *w = new QProjectChildWindow(&scene, nullptr, &host);
    host.setCentralWidget(w);
    w->connectMainWindow(&host);
    w->connectViews(&host);
    QString error;
    if (!testsupport::openDemoProject(w, 192, &error) || !w->writeProject(path)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--make")
        return makeProject(argc, argv, QString::fromLocal8Bit(argv[2]));
    return orvandoMain(argc, argv, [](QOrvandoMainWindow &mw) {
        QTimer::singleShot(2500, &mw, [&mw]() {
            auto *w = qobject_cast<QProjectChildWindow *>(mw.activeChild());
            if (!w)
                return;
            mw.showMaximized();
            w->showMaximized();
            w->snapshotFreeModeDoc();
            w->enterFreeMode(false, true);
            QDlgCmdDeviceVel::setTestHook([](QDlgCmdDeviceVel &d) {
                d.setField(QStringLiteral("spnValue"), 150 + 10 * d.step());
                return 1;
            });
            QDlgCmdDeviceStep::setTestHook([](QDlgCmdDeviceStep &d) {
                d.setField(QStringLiteral("spnValue"), 1);
                return 1;
            });
            QDlgCmdMotMglFree::setTestHook([](QDlgCmdMotMglFree &) { return 1; });
            QDlgCmdDevice::setTestHook([](QDlgCmdDevice &d) {
                if (d.isMoveMode())
                    d.setOffset(6);
                return 1;
            });
            QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
                d.setCmdInfo(2, 1, 0, 1, 0, 0);
                return 1;
            });
            QCommandView *grid = w->commandView();
            const int rows = grid->rowCount();
            const int free = 0x1000;
            for (int step = 1; step < rows; step += 3)
                grid->editStepCommand(0, rows - 1 - step, free | 0x2);
            for (int step = 2; step < rows; step += 5)
                grid->editStripCommand(0, rows - 1 - step, free | 0x2);
            for (int step = 4; step < rows; step += 7)
                grid->editStepCommand(3, rows - 1 - step, free | 0x2);
            const int width = w->workProjectDoc()->getWidth();
            for (int line = 2; line < 40; line += 9) {
                w->insertCommandPointFreeMode(3, QPoint(width / 2 + line, line));
                QCmdChangePointList removed;
                w->insertGuiFreeFreeMode(2, QPoint(width / 3 + line, line + 1), removed);
            }
            QCmdChangePointList removed;
            w->moveCommandPointFreeMode(3, QPoint(width / 2 + 2, 2), removed);
            w->commitFreeMode();
            QDlgCmdDeviceVel::setTestHook({});
            QDlgCmdDeviceStep::setTestHook({});
            QDlgCmdMotMglFree::setTestHook({});
            QDlgCmdDevice::setTestHook({});
            QDlgCmdFreeGuiInsert::setTestHook({});
            w->showCommandPanels();
            grid->updateViewport();
            w->projectView()->collectCommandLists();
            w->projectView()->viewport()->update();
        });
    });
}
