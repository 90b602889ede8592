// The main window's codification and machine commands, and its link to the
// shell program.

#include "qorvandomainwindow.h"

#include "projectwindow/qprojectchildwindow.h"
#include "qimuvoshell.h"
#include "qorvandocom.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"

#include <QStatusBar>

namespace {
constexpr int kNoteMs = 2000;
}

void QOrvandoMainWindow::createShellLink()
{
    // Owned by the main window and destroyed with it; a shell program that
    // still runs is not stopped.
    m_pMuvoShell = new QIMuvoShell(this);
    m_pMuvoShell->init();
    m_pMuvoShell->setShellFolder(m_pRegistry->getMachinePath() + QOrvandoCom::appExeFolder()
                                 + QOrvandoCom::appExeMshellFolder());
}

bool QOrvandoMainWindow::isShellWorkPending() const
{
    if (m_pMuvoShell && m_pMuvoShell->isBusy())
        return true;
    if (!m_pMdiArea)
        return false;
    for (QProjectHost *window : m_pMdiArea->projectWindows())
        if (auto *child = qobject_cast<QProjectChildWindow *>(window); child && child->isCodifying())
            return true;
    return false;
}

void QOrvandoMainWindow::codifyToTarget(int target)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child)
        return;
    const bool ok = child->isFreeModeActive() ? child->codifyFreeMode(target) : child->codify(target);
    // "programma codificato" is shown by the project window once the coded
    // program has really reached its target; a failure is said at once.
    if (!ok)
        statusBar()->showMessage(tr("Codifica non riuscita"), kNoteMs);
}

void QOrvandoMainWindow::slotCodifyHdd()
{
    codifyToTarget(0);
}

void QOrvandoMainWindow::slotCodifyMac()
{
    codifyToTarget(1);
}

void QOrvandoMainWindow::slotCodifyUsb()
{
    codifyToTarget(2);
}

void QOrvandoMainWindow::slotSendingMac()
{
    if (!activeChild())
        return;
    if (!m_pMuvoShell || !m_pMuvoShell->isReady()) {
        statusBar()->showMessage(tr("Impossibile attivare il processo server"), kNoteMs);
        return;
    }
    if (m_pMuvoShell->isBusy()) {
        QOrvandoMessageBox::ShowInfoMessage(QIMuvoShell::busyText(), this);
        return;
    }
    if (!m_pMuvoShell->requestSendToMachine(QString(), QString(), 1)) {
        statusBar()->showMessage(tr("Impossibile attivare il processo server"), kNoteMs);
        return;
    }
    statusBar()->showMessage(tr("SendCo Attiva"), kNoteMs);
}

void QOrvandoMainWindow::slotZelvor()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (child && child->codifyCommon())
        statusBar()->showMessage(QStringLiteral("Zelvor called"), kNoteMs);
}

void QOrvandoMainWindow::slotBrimelDbgDev()
{
    if (auto *child = qobject_cast<QProjectChildWindow *>(activeChild()))
        child->exportDisDevices();
}

void QOrvandoMainWindow::slotDebugInfo()
{
    if (QChildWindow *child = activeChild())
        child->showDebugInfo();
}
