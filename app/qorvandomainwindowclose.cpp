// Closing the main window: the questions about the active project, the
// refusals while work is pending, the project windows closed in order, then
// the placement saved, the code folders emptied and the calling program
// started again.

#include "qorvandomainwindow.h"

#include "projectwindow/qprojectchildwindow.h"
#include "qimuvoshell.h"
#include "qorvandocom.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

void QOrvandoMainWindow::closeEvent(QCloseEvent *event)
{
    auto refuse = [event]() { event->ignore(); };
    auto *active = qobject_cast<QProjectChildWindow *>(activeChild());

    // A project in free-command mode asks its close questions once, the
    // command dock's among them: the one in front here, before the work
    // still running is looked at; every other one at its own close below.
    // Asking for the one in front only lost the edits a project behind
    // held in its dock, with no word about them.
    const bool freeMode = active && active->projectDoc() && active->projectDoc()->isFreeCmdMode();
    bool drop = false;
    if (freeMode) {
        if (!active->askFreeModeClose(&drop))
            return refuse();
    } else if (active && !active->canClose()) {
        return refuse();
    }
    // Work that runs on (a codification waiting for the shell program, a
    // document's background job) would be cut off: say so, and stay.
    if (isShellWorkPending() || (m_pMdiArea && m_pMdiArea->anyPendingBackgroundJob())) {
        QOrvandoMessageBox::ShowInfoMessage(
            tr("Un'elaborazione è ancora in corso: attendere che finisca prima di chiudere il programma."), this);
        return refuse();
    }
    if (m_pMdiArea) {
        // Answered above: the window does not ask again, and the changes
        // go only now that nothing refuses the close any more.
        if (freeMode)
            active->confirmFreeModeClose(drop);
        m_pMdiArea->closeAllSubWindows();
        if (activeChild() || !m_pMdiArea->subWindowList().isEmpty())
            return refuse();
    }

    // The placement and the grid colour, the normal geometry of a
    // maximised window.
    if (m_pRegistry)
        savePlacement();
    emptyCodeFoldersAtClose();
    event->accept();
    relaunchCallingProgram();
}

void QOrvandoMainWindow::emptyCodeFoldersAtClose()
{
    const QString machine = QOrvandoRegistry::machinePath();
    if (machine.isEmpty())
        return;
    // emptyFolder deletes only files directly inside a folder of the machine.
    emptyFolder(machine + QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineCodeDisFolderSl());
    emptyFolder(machine + QOrvandoCom::machineCodeFolderSl() + QOrvandoCom::machineCodeCodFolderSl());
}

bool QOrvandoMainWindow::relaunchCallingProgram()
{
    const int at = m_listArgs.indexOf(QStringLiteral("-a"));
    if (at < 0 || at + 1 >= m_listArgs.size())
        return false;
    const QFileInfo program(m_listArgs.at(at + 1));
    if (!program.isFile())
        return false;
    if (!m_pRelaunchProcess)
        m_pRelaunchProcess = new QProcess();
    // The program and its one argument as a list: a path with blanks or
    // shell characters stays one path. Detached: it outlives this program,
    // with no pipe to a process that is about to end.
    m_pRelaunchProcess->setProgram(program.absoluteFilePath());
    m_pRelaunchProcess->setArguments({QStringLiteral("NOINTRO")});
    m_pRelaunchProcess->setWorkingDirectory(program.absolutePath());
    return m_pRelaunchProcess->startDetached();
}
