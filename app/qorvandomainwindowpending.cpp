// Slots of commands that other parts of the main window build.
//
// Every action is connected from the start; until its command arrives the
// slot does nothing visible and claims nothing. Whoever builds a command
// moves its slot out of this file into their own and deletes it here.

#include "qorvandomainwindow.h"

#include <QAction>
#include <QActionGroup>

namespace {
// A checkable action stays unchecked while its command is not there: it
// ran no dialog and holds no mode.
void uncheckSender(QObject *sender)
{
    if (auto *action = qobject_cast<QAction *>(sender))
        action->setChecked(false);
}
} // namespace

// ---- Drawing size and new size

void QOrvandoMainWindow::saveOnNewSize()
{
}

// ---- Edit and graphic-tool commands

void QOrvandoMainWindow::undo()
{
}

void QOrvandoMainWindow::redo()
{
}

void QOrvandoMainWindow::sposta()
{
}

void QOrvandoMainWindow::cut()
{
}

void QOrvandoMainWindow::copy()
{
}

void QOrvandoMainWindow::paste()
{
}

void QOrvandoMainWindow::remove()
{
}

void QOrvandoMainWindow::esc1()
{
}

void QOrvandoMainWindow::esc2()
{
}

void QOrvandoMainWindow::slot_toolButtGridColorClicked()
{
}

void QOrvandoMainWindow::slot_changeGridColor(QAction *)
{
}

void QOrvandoMainWindow::zoomP()
{
}

void QOrvandoMainWindow::zoomM()
{
}

void QOrvandoMainWindow::zoomL(int)
{
}

void QOrvandoMainWindow::changeStripTextColor()
{
}

void QOrvandoMainWindow::allRanks()
{
}

void QOrvandoMainWindow::allNeedles()
{
}

void QOrvandoMainWindow::slot_areaOperationTriggered(QAction *action)
{
    // No operation holds the area yet: drop the check again, so that the
    // enabling rules do not see an operation in progress.
    if (action && action->actionGroup() != m_pFillGroup && action->actionGroup() != m_pProtectionGroup)
        action->setChecked(false);
}

void QOrvandoMainWindow::slot_areaOperationAction(qint32, bool)
{
}

void QOrvandoMainWindow::trasparenza()
{
}

void QOrvandoMainWindow::proteggiColori()
{
}

void QOrvandoMainWindow::slot_toggleView_4cad()
{
}

void QOrvandoMainWindow::slot_toggleView_8cad()
{
}

// ---- Machine and free-command commands

void QOrvandoMainWindow::slotOpenBuildArt()
{
}

void QOrvandoMainWindow::slotProtectedMode()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotFreeCmdModeLockUnlock()
{
}

void QOrvandoMainWindow::slotFreeCmdModeExi()
{
}

void QOrvandoMainWindow::slotFreeCmdModeEnt()
{
}

void QOrvandoMainWindow::slotAssociaPatM()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotFreeCmdReport()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotFreeCmdMemo()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotFreeCmdImport()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotFreeCmdExport()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotFreeCmdUndoImport()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotVellPlaneImportPlane()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotVellPlaneAssignColors()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotUpdateVellSim()
{
}

// ---- Pattern and module commands

void QOrvandoMainWindow::slotManagePatC()
{
    uncheckSender(sender());
}

void QOrvandoMainWindow::slotManagePatM()
{
    uncheckSender(sender());
}
