// Shows the command plane of a project as a user sees it: starts the
// program as usual (the options are the program's, e.g. -p project.orv),
// then switches the active project window to free-command mode through its
// viewCommandFreeMode, with a few commands entered through the grid and its
// dialogs, the speed column highlighted and moved one place to the right.
// Not a test: a way to look at the plane until the menus lead there.

#include "orvandomain.h"

#include "commands/qcommandpanel.h"
#include "commands/qcommandview.h"
#include "projectwindow/qmovecolumns.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomainwindow.h"

#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdmotmgl.h"
#include "qmaccommand.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QPushButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    return orvandoMain(argc, argv, [](QOrvandoMainWindow &mw) {
        QTimer::singleShot(2500, &mw, [&mw]() {
            auto *w = qobject_cast<QProjectChildWindow *>(mw.activeChild());
            if (!w)
                return;
            mw.showMaximized();
            w->showMaximized();
            w->snapshotFreeModeDoc();
            w->enterFreeMode(false, true);
            // Edits in the maker's dialogs, as the grid makes them outside
            // free mode (free mode's own editor is not there yet).
            QCommandView *grid = w->commandView();
            QMacCommand *catalogue = w->orvandoDoc()->refMachine()->refMacCommand();
            QDlgCmdDeviceVel::setTestHook([](QDlgCmdDeviceVel &d) {
                d.setField(QStringLiteral("spnValue"), 150 + 10 * d.step());
                return 1;
            });
            QDlgCmdDeviceStep::setTestHook([](QDlgCmdDeviceStep &d) {
                d.setField(QStringLiteral("spnValue"), 1);
                return 1;
            });
            QDlgCmdMotMgl::setTestHook([](QDlgCmdMotMgl &d) {
                d.setQuota(0, 12, 18);
                return 1;
            });
            const int rows = grid->rowCount();
            for (int step = 1; step < rows; step += 3)
                grid->editStepCommand(0, rows - 1 - step, 2);
            for (int step = 2; step < rows; step += 5)
                grid->editStripCommand(0, rows - 1 - step, 2);
            for (int step = 4; step < rows; step += 7)
                grid->editStepCommand(3, rows - 1 - step, 2);
            QDlgCmdDeviceVel::setTestHook({});
            QDlgCmdDeviceStep::setTestHook({});
            QDlgCmdMotMgl::setTestHook({});
            const int speed = catalogue->indexOfDeviceInfo(3, 0);
            emit w->commandPanel(0)->signalHighlightColumn(true, speed + 1);
            w->moveColumns()->moveRightButton()->click();
            grid->updateViewport();
        });
    });
}
