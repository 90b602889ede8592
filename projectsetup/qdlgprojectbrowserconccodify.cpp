// Codification of the concatenation shown (QOrvandoCod::CodeCn) and the
// export of its code to a hard-disk folder, a USB drive or the machine.
// Nothing is exported after a codification that failed; the send to the
// machine is followed until the shell program ends, and a failure is told.

#include "qdlgprojectbrowserconc.h"

#include "core/qimuvoshell.h"
#include "core/qapplicationshell.h"
#include "core/qcodedexport.h"
#include "qorvandocod.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectlinkdoc.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Polls without a final answer that are tolerated: at one per 1000 ms, 720 of them return quietly
// and the 721st, about 12 minutes after the start, gives up.
constexpr int kSendTicks = 720;

} // namespace

QString QDlgProjectBrowserConc::codeFileName() const
{
    return QOrvandoCod::codeCnFileName(*m_pLinkDoc);
}

void QDlgProjectBrowserConc::onClickedCodifyHdd()
{
    if (onCodifyHdd())
        CodifyToHdd();
}

void QDlgProjectBrowserConc::onClickedCodifyMac()
{
    if (onCodifyHdd())
        CodifyToMac();
}

void QDlgProjectBrowserConc::onClickedCodifyUsb()
{
    if (onCodifyHdd())
        CodifyToUsb();
}

// Common gate of the three codify buttons: the export step runs only on true. A false return has
// already shown its message, so callers add none.
bool QDlgProjectBrowserConc::onCodifyHdd()
{
    // The panel must be written into m_pLinkDoc first: the file name, the codification and the
    // export that follows all read that document.
    fillLinkDoc();
    if (codeFileName().isEmpty()) {
        showError(tr("Il nome del concatenato \"%1\" non può essere il nome di un file.").arg(m_pLinkDoc->fileName()));
        return false;
    }
    QString why;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool coded = QOrvandoCod::CodeCn(*m_pLinkDoc, m_strProjRoot, &why);
    QApplication::restoreOverrideCursor();
    if (!coded)
        showError(tr("Codifica del concatenato non riuscita:\n%1").arg(why));
    return coded;
}

void QDlgProjectBrowserConc::CodifyToHdd()
{
    QOrvandoRegistry settings;
    QCodedExport::toHardDisk(this, codeFileName(), &settings);
}

void QDlgProjectBrowserConc::CodifyToUsb()
{
    QOrvandoRegistry settings;
    QCodedExport::toUsb(this, codeFileName(), &settings);
}

void QDlgProjectBrowserConc::CodifyToMac()
{
    QIMuvoShell *link = m_pMainWindow ? m_pMainWindow->muvoShell() : nullptr;
    const QString name = codeFileName();
    if (!link || !link->isReady()) {
        showError(tr("Collegamento con la macchina non disponibile."));
        return;
    }
    if (link->isBusy()) {
        showError(QIMuvoShell::busyText());
        return;
    }
    if (!link->requestSendToMachine(QCodedExport::machineFolder(), QCodedExport::machineFile(name), 1)) {
        showError(tr("Impossibile trasmettere il concatenato alla macchina:\nil programma di trasmissione non si avvia."));
        return;
    }
    // Followed until the shell program ends, as the project's own send is.
    m_strSendLine.clear();
    m_nSendCountdown = kSendTicks;
    // The timer is created and connected once, then reused: a second connection would poll twice
    // per tick and halve the waiting time.
    if (!m_pSendTimer) {
        m_pSendTimer = new QTimer(this);
        connect(m_pSendTimer, &QTimer::timeout, this, &QDlgProjectBrowserConc::pollSend);
    }
    m_pSendTimer->start(1000);
}

void QDlgProjectBrowserConc::pollSend()
{
    QIMuvoShell *link = m_pMainWindow ? m_pMainWindow->muvoShell() : nullptr;
    if (!link) {
        m_pSendTimer->stop();
        return;
    }
    QString line;
    int status = 0;
    // Status 2 means a line was read and more may follow, so one tick drains them all. Only the
    // last line is kept, for the failure message.
    while ((status = link->readAnswer(line)) == 2)
        m_strSendLine = line;
    // Status 0 means not finished yet. Lines received do not refill the countdown, so it limits
    // the whole send, not the silence between two lines.
    if (status == 0 && --m_nSendCountdown >= 0)
        return;
    // Stopped before any message is shown, so that a message box running its own event loop cannot
    // let another tick in.
    m_pSendTimer->stop();
    if (status == 1)
        QOrvandoMessageBox::ShowInfoMessage(
            tr("Il concatenato %1 è stato trasmesso alla macchina.").arg(codeFileName()), this);
    else if (status == 0)
        showError(tr("La macchina non ha risposto: trasmissione del concatenato non confermata."));
    else
        showError(tr("Trasmissione del concatenato alla macchina non riuscita:\n%1").arg(m_strSendLine));
}

bool QDlgProjectBrowserConc::isSending() const
{
    // The timer does not exist until the first send, hence the null test.
    return m_pSendTimer && m_pSendTimer->isActive();
}
