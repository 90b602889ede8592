// The main window's side of the machine-commands dock.

#include "qorvandomainwindow.h"

#include "commands/qdockcommand.h"


void QOrvandoMainWindow::refreshDockCommand(QOrvandoDoc *doc, bool refresh)
{
    QDockCommand *dock = activeDockCommand();
    if (!dock)
        return;
    dock->setupDock(doc, QDockCommand::applyPendingFor(doc));
    if (refresh)
        dock->updateButtons();
}
