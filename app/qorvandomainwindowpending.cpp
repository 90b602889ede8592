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

// ---- Machine and free-command commands

void QOrvandoMainWindow::slotOpenBuildArt()
{
}

void QOrvandoMainWindow::slotVellPlaneImportPlane()
{
    uncheckSender(sender());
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
