// Codification of the project and sending of the coded program: the
// elaboration and codification inside the program (OrvAut, OrvCod), the
// request to the shell program and the poll of its answers, then the coded
// program moved to a hard-disk or USB folder or sent to the machine.

#include "qprojectchildwindow.h"

#include "qcodedexport.h"

#include "core/qimuvoshell.h"
#include "core/qorvandoprompt.h"
#include "graphictools/qgraphictoolsshell.h"
#include "auxplanes/qprojectscsmanager.h"
#include "commands/qprojectfreemodemanager.h"
#include "muvorashellblock.h"
#include "qdlgfreecmdverify.h"
#include "qdlgprogressbarinfo.h"
#include "qorvandoaut.h"
#include "qorvandocod.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdataela.h"
#include "qprojectdoc.h"
#include "qprojectelaboratevellali.h"
#include "qprojectelaboratevellknit.h"
#include "qprojectfreemode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

// ---------------------------------------------------------------- state

void QProjectChildWindow::setFolderChooser(std::function<QString(const QString &)> chooser)
{
    QCodedExport::setFolderChooser(std::move(chooser));
}

// The volume list goes to QCodedExport itself and not to this window, so it is shared by the
// exports of other project windows too.
void QProjectChildWindow::setUsbVolumes(const QList<OrvMountInfo> &mounts, const QString &sysBlockDir)
{
    QCodedExport::setUsbVolumes(mounts, sysBlockDir);
}

void QProjectChildWindow::clearUsbVolumes()
{
    QCodedExport::clearUsbVolumes();
}

// The poll timer is the sign of work in progress. It also runs during the transmission to the
// machine, which restarts the same timer. A codification of kind eCodifyCommon starts no timer and
// does not show here.
bool QProjectChildWindow::isCodifying() const
{
    return m_pProcessingTimer && m_pProcessingTimer->isActive();
}

// Null without a main window, so callers test the pointer before using it.
QIMuvoShell *QProjectChildWindow::shellLink() const
{
    return m_pMainWindow ? m_pMainWindow->muvoShell() : nullptr;
}

// Empty when there is no project. The name is worked out again at each call, so the copy and the
// send take it from the project as it stands when the shell program has finished.
QString QProjectChildWindow::codedFileName() const
{
    const QProjectDoc *project = projectDoc();
    return project ? QOrvandoCod::codedFileName(project) : QString();
}

// ---------------------------------------------------------------- codification

// The VellKnit and then the VellAli commands of the document; false stops
// the codification (the builds report themselves).
static bool buildVellCommands(QOrvandoDoc *doc)
{
    QProjectElaborateVellKnit knit(doc, 2, nullptr);
    if (!knit.buildCommandsVellKnit())
        return false;
    QProjectElaborateVellAli ali(doc, 2, nullptr);
    return ali.buildCommandsVellAli();
}

// The free-mode data take the Vell commands just built on the work copy.
static void copyVellCommandsToFreeMode(QProjectDoc *project, QOrvandoDoc *work)
{
    QCommand &free = project->refFreeMode()->freeCommands;
    free.copyCommandVellKnit(work->refProjectDoc()->refCommands());
    free.copyCommandVellAli(work->refProjectDoc()->refCommands());
}

// Each ".orv" in the name is removed, not just a final one: "calza.orv" gives "Codifica Progetto :
// calza" in the title bar and "CALZA" as the label. A progress window already on screen stays
// where the user put it, because centring happens when it is hidden.
void QProjectChildWindow::openCodifyProgress(const QString &projectName)
{
    QString title = projectName;
    title.remove(QStringLiteral(".orv"));
    m_pProgress->resetAll();
    m_pProgress->setWindowTitle(tr("Codifica Progetto : %1").arg(title));
    m_pProgress->setTitleLabel(title.toUpper());
    if (!m_pProgress->isVisible()) {
        m_pProgress->centerWindow();
        m_pProgress->show();
    }
}

// Prepares the document, elaborates it, codes it and then asks the shell program for the coded
// file. True means that the request was started, not that the program is ready: the outcome
// arrives later through pollCodeServer.
bool QProjectChildWindow::codify(int target)
{
    QProjectDoc *project = projectDoc();
    if (!project)
        return false;
    // Both values outlive this call. The kind selects the branch in runCodify and the request
    // header; the target is read by pollCodeServer when the shell program reports that it is done.
    m_nCodifyKind = eCodifyNormal;
    m_nCodifyTarget = target;

    m_pFreeCmdVerify->setCommandsInfo(m_pDoc);
    if (!m_pFreeCmdVerify->verify()) {
        m_pFreeCmdVerify->showMsg();
        return false;
    }
    if (m_pFreeCmdVerify->isVisible())
        m_pFreeCmdVerify->hide();
    // The zone-feed check only informs; it does not stop the codification.
    if (project->scsIsEnabled() && m_pScsManager)
        m_pScsManager->checkZonesFeeders();

    project->refDataEla()->storeDisDev();
    m_pDoc->buildMatrixDisMgl();
    if (!buildVellCommands(m_pDoc))
        return false;

    // Opened after the checks and the command builds, so a refusal up there does not bring up the
    // window. It has to come before the elaboration, whose messages are written into it.
    openCodifyProgress(project->refDocInfo()->getName());

    {
        // An elaboration that fails leaves data the program must not be
        // coded from: stop here, its message is in the progress window.
        QOrvandoAut aut(m_pDoc, nullptr);
        // Connected before the call because the messages arrive while projectCodify runs. The
        // object lives in this block alone, so it and its connection are gone before runCodify
        // creates the coder.
        connect(&aut, &QOrvandoAut::signalCodifyMsg, this, &QProjectChildWindow::slotCodifyMsg);
        if (!aut.projectCodify(0))
            return false;
    }
    if (!runCodify())
        return false;
    // No request made (no shell program, or one at work): the codification
    // ends false here, before the mark of the last codification changes and
    // is saved: nothing was coded.
    if (!requestCodeServer())
        return false;
    // The project is saved just when the mark really changes: one whose last codification was
    // already a normal one is left untouched on disk.
    if (project->isFreeCmdCoded()) {
        project->setFreeCmdCoded(false);
        saveCodifiedMark();
    }
    return true;
}

// Counterpart of codify for the free commands. Checks and command builds work on the work copy,
// while elaboration and coding run on m_pDoc and its free-mode data; copyVellCommandsToFreeMode is
// the bridge between the two.
bool QProjectChildWindow::codifyFreeMode(int target)
{
    QProjectDoc *project = projectDoc();
    // Without a work copy the main document takes its place, and the steps below run unchanged on
    // it.
    QOrvandoDoc *work = m_pWorkDoc ? m_pWorkDoc : m_pDoc;
    if (!project || !work || !work->refProjectDoc())
        return false;
    m_pFreeCmdVerify->setCommandsInfo(work);
    if (!m_pFreeCmdVerify->verify()) {
        m_pFreeCmdVerify->showMsg();
        return false;
    }
    if (m_pFreeCmdVerify->isVisible())
        m_pFreeCmdVerify->hide();
    m_nCodifyKind = eCodifyFreeMode;
    m_nCodifyTarget = target;

    work->buildMatrixDisMgl();
    if (!buildVellCommands(work))
        return false;
    // The elaborator and the coder below receive m_pDoc, not the work copy. Without this step the
    // Vell commands just built would stay in the work copy, and the free-mode data would keep
    // those of an earlier build.
    copyVellCommandsToFreeMode(project, work);

    openCodifyProgress(work->refProjectDoc()->refDocInfo()->getName());

    {
        QOrvandoAut aut(m_pDoc, nullptr);
        connect(&aut, &QOrvandoAut::signalCodifyFreeMsg, this, &QProjectChildWindow::slotCodifyFreeMsg);
        if (!aut.projectCodifyFree(0))
            return false;
    }
    if (!runCodifyFree())
        return false;
    // As in codify: no request made, no mark changed or saved.
    if (!requestCodeServer())
        return false;
    if (!project->isFreeCmdCoded()) {
        project->setFreeCmdCoded(true);
        saveCodifiedMark();
    }
    return true;
}

// Called once the request is already running, so a save that fails does not undo the codification:
// codify and codifyFreeMode still return true. The project is then marked as modified, so that the
// changed mark is not lost unnoticed.
void QProjectChildWindow::saveCodifiedMark()
{
    // The save's result is read: refused or cancelled, it left the mark
    // changed in the project and the window unmarked, so the close asked
    // nothing and the file kept the other mark.
    if (save())
        return;
    setModified(true, eModMemo);
    QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Warning, tr("Attenzione"),
                            tr("Il progetto '%1' non è stato salvato dopo la codifica: la modalità della sua "
                               "ultima codifica (Comandi Liberi o normale) è cambiata e resta da salvare.")
                                .arg(userFriendlyCurrentFile()));
}

// Codes in whichever mode is active, free or normal, and makes a request of its own kind. Unlike
// codify and codifyFreeMode it does not verify the free commands, open the progress window, set a
// target or touch the mark of the last codification.
bool QProjectChildWindow::codifyCommon()
{
    QProjectDoc *project = projectDoc();
    if (!project)
        return false;
    m_nCodifyKind = eCodifyCommon;
    const bool freeMode = isFreeModeActive();
    QOrvandoDoc *elaboration = freeMode && m_pWorkDoc ? m_pWorkDoc : m_pDoc;
    if (!freeMode)
        project->refDataEla()->storeDisDev();
    // In command mode the matrix is left as it is and the Vell commands are built on the existing
    // one.
    if (!isCommandMode())
        elaboration->buildMatrixDisMgl();
    if (!buildVellCommands(elaboration))
        return false;
    if (freeMode && elaboration != m_pDoc)
        copyVellCommandsToFreeMode(project, elaboration);
    QOrvandoAut aut(m_pDoc, nullptr);
    if (freeMode) {
        connect(&aut, &QOrvandoAut::signalCodifyFreeMsg, this, &QProjectChildWindow::slotCodifyFreeMsg);
        // The order inside the condition matters: the elaboration runs first, and if it fails the
        // coder is not started on its data.
        if (!aut.projectCodifyFree(0) || !runCodifyFree())
            return false;
    } else {
        connect(&aut, &QOrvandoAut::signalCodifyMsg, this, &QProjectChildWindow::slotCodifyMsg);
        if (!aut.projectCodify(0) || !runCodify())
            return false;
    }
    // The request's own result: "Call Zelvor" says "Zelvor called" only when
    // the shell program was asked.
    return requestCodeServer();
}

// Relies on m_nCodifyKind being set by the caller. The free-mode kind is refused here with false,
// just as runCodifyFree refuses the normal one; the common kind is accepted by both and passes
// true to the coder.
bool QProjectChildWindow::runCodify()
{
    QOrvandoCod cod(m_pDoc);
    connect(&cod, &QOrvandoCod::signalCodifyMsg, this, &QProjectChildWindow::slotCodifyMsg);
    switch (m_nCodifyKind) {
    case eCodifyNormal: return cod.projectCodify(false);
    case eCodifyCommon: return cod.projectCodify(true);
    default: return false;
    }
}

bool QProjectChildWindow::runCodifyFree()
{
    QOrvandoCod cod(m_pDoc);
    connect(&cod, &QOrvandoCod::signalCodifyFreeMsg, this, &QProjectChildWindow::slotCodifyFreeMsg);
    switch (m_nCodifyKind) {
    case eCodifyFreeMode: return cod.projectCodifyFree(false);
    case eCodifyCommon: return cod.projectCodifyFree(true);
    default: return false;
    }
}

// An error line carries the reason the library gave, under the message.
static void showCodifyMsg(QDlgProgressBarInfo *dlg, int kind, int max, int step, int code, const QString &reason)
{
    // Kinds 0 and 1 open a phase with a new range, 1 starting from step 0; 2 and 3 advance it,
    // differing in the flag given to the description; 4 is an error. Type 5 with max 200 and step
    // 10 becomes kind 0: range 0 to 200, bar at 10. An unknown kind writes nothing but lets the
    // user close the window.
    switch (kind) {
    case 0: dlg->addDescription(code, false); dlg->setRange(0, max); dlg->setStep(step); break;
    case 1: dlg->addDescription(code, false); dlg->setRange(0, max); dlg->setStep(0); break;
    case 2: dlg->addDescription(code, false); dlg->setStep(step); break;
    case 3: dlg->addDescription(code, true); dlg->setStep(step); break;
    case 4:
        if (reason.isEmpty())
            dlg->addError(code);
        else
            dlg->addError(QDlgProgressBarInfo::messageText(code) + QLatin1Char('\n') + reason);
        dlg->enableClose(true);
        break;
    default: dlg->enableClose(true); break;
    }
}

// Receives the messages of both the elaborator and the coder. Two number series, 5 to 8 and 101 to
// 104, fall onto the same kinds, so 6 and 102 both become kind 2. They differ at the start of a
// phase: 5 keeps the step it was given, 101 begins at 0.
void QProjectChildWindow::slotCodifyMsg(int type, int max, int step, int idxDesc, QString desc)
{
    int kind = -1;
    switch (type) {
    case 5: kind = 0; break;
    case 101: kind = 1; break;
    case 6: case 102: kind = 2; break;
    case 7: case 103: kind = 3; break;
    case 8: case 104: kind = 4; break;
    default: break;
    }
    showCodifyMsg(m_pProgress, kind, max, step, idxDesc, desc);
}

// Free mode has its own series, 11 to 14 and 111 to 114. A number of the normal series, such as 5,
// matches nothing here and ends as kind -1.
void QProjectChildWindow::slotCodifyFreeMsg(int type, int max, int step, int idxDesc, QString desc)
{
    int kind = -1;
    switch (type) {
    case 11: kind = 0; break;
    case 111: kind = 1; break;
    case 12: case 112: kind = 2; break;
    case 13: case 113: kind = 3; break;
    case 14: case 114: kind = 4; break;
    default: break;
    }
    showCodifyMsg(m_pProgress, kind, max, step, idxDesc, desc);
}

// ---------------------------------------------------------------- the shell program

bool QProjectChildWindow::requestCodeServer()
{
    QProjectDoc *project = projectDoc();
    QIMuvoShell *link = shellLink();
    if (!project)
        return false;
    // The reason is written in the progress window and its close is enabled, since no poll will
    // start that could do it later.
    if (!link || !link->isReady()) {
        m_pProgress->addDescription(tr("Impossibile attivare il processo server"), true);
        m_pProgress->enableClose(true);
        return false;
    }
    // One request at a time: a running one keeps its block.
    if (link->isBusy() || isCodifying() || (m_pMainWindow && m_pMainWindow->isShellWorkPending())) {
        m_pProgress->addDescription(QIMuvoShell::busyText(), true);
        m_pProgress->enableClose(true);
        QOrvandoMessageBox::ShowInfoMessage(QIMuvoShell::busyText(), this);
        return false;
    }
    const bool freeMode = project->isFreeCmdMode();
    QOrvandoRegistry settings;
    const QString title = QOrvandoCod::stagingName(project);
    // The block is cleared before the texts and the header are written, and both are in place
    // before startShell. Keep this order: the shell program is started on what has been filled in
    // here.
    link->clearMemory();
    link->setRequestTexts(settings.getMachinePath() + QOrvandoCom::machineCodeFolderSlSr(), QString(),
                          QOrvandoCom::machineCodeCodFolderSr(), QOrvandoCom::machineCodeDisFolderSr(), QString(),
                          QOrvandoCom::machineD3pDirSr(), QOrvandoCom::machineD3pChainDirSr(),
                          QOrvandoCom::machineD3pDisDirSr());
    link->setRequestTexts2(title, QOrvandoCom::sockFilesExt(), QOrvandoCom::pskFilesExt(),
                           QOrvandoCom::scoFilesExt(), QOrvandoCom::codeFilesExt(), QOrvandoCom::corrFilesExt());
    // Free mode counts its own saves, so its counter is sent in place of the project revision. The
    // choice follows the mode of the project, not m_nCodifyKind, because the common kind serves
    // both modes.
    const int revision = freeMode ? project->refFreeMode()->saveCounter : int(project->projectRevision());
    const int opParam = m_pDoc->refMachine() ? m_pDoc->refMachine()->codifyOpParam() : 0;
    link->setRequestHeader(m_nCodifyKind == eCodifyCommon ? 2 : 1, opParam, QOrvandoCom::m_nMachineCodeEnvIdent,
                           revision);
    if (!link->startShell()) {
        m_pProgress->addDescription(tr("Impossibile attivare il processo server"), true);
        m_pProgress->enableClose(true);
        return false;
    }
    // A common request is not followed by this window: no timer is started, no coded file is
    // moved, and the progress window can be closed at once.
    if (m_nCodifyKind == eCodifyCommon) {
        m_pProgress->enableClose(true);
        return true;
    }
    // Deleting the old timer also drops its connections, so the slot is called once per tick. The
    // countdown may be set after start, because the timer can fire only when control is back in
    // the event loop.
    delete m_pProcessingTimer;
    m_pProcessingTimer = new QTimer(this);
    connect(m_pProcessingTimer, &QTimer::timeout, this, &QProjectChildWindow::slotProcessingTimer);
    m_pProcessingTimer->start(1000);
    m_nCountdown = kProcessingTicks;
    return true;
}

void QProjectChildWindow::slotProcessingTimer()
{
    pollCodeServer();
}

// Stops the poll but keeps the timer object, which sendCodedToMachine starts again. A description
// of 0 adds no line and is for callers that write their own closing message.
void QProjectChildWindow::endPoll(int description)
{
    if (m_pProcessingTimer) {
        m_pProcessingTimer->stop();
        disconnect(m_pProcessingTimer, &QTimer::timeout, this, &QProjectChildWindow::slotProcessingTimer);
    }
    if (description > 0)
        m_pProgress->addDescription(description, true);
    m_pProgress->enableClose(true);
}

// Turns known lines of the shell program into translated text. The words searched for are that
// program's own output and must not be translated. The first match wins, and a line that matches
// nothing is returned unchanged.
QString QProjectChildWindow::answerLineText(const QString &line)
{
    if (line.contains(QLatin1String("Hard Disk")))
        return tr("Generazione codificato terminata");
    if (line.contains(QLatin1String("Elaborazione")))
        return tr("Generazione codificato in corso");
    if (line.contains(QLatin1String("Inizio Codifica")))
        return tr("Inizio codifica macchina");
    if (line.contains(QLatin1String("Tempo"))) {
        const int open = line.indexOf(QLatin1Char('('));
        const int close = line.indexOf(QLatin1Char(')'));
        if (open >= 0 && close >= 0) {
            // Keeps what lies between the first ")" and the next "(". From "Tempo (a) 12 min (b)"
            // the rest is " 12 min (b)", and the part before its bracket, " 12 min ", follows
            // "Tempo Articolo ". Without a second "(" the whole line is shown as it came.
            const QString after = line.mid(close + 1);
            const int next = after.indexOf(QLatin1Char('('));
            if (next >= 0)
                return tr("Tempo Articolo ") + after.left(next);
        }
    }
    return line;
}

// Reads one answer per tick. m_bSendingToMachine tells which job the answer belongs to: the
// transmission is handled in the first part, the codification in the switch and the lines after
// it.
void QProjectChildWindow::pollCodeServer()
{
    QIMuvoShell *link = shellLink();
    if (!link) {
        endPoll(21);
        return;
    }
    QString line;
    const int r = link->readAnswer(line);
    if (m_bSendingToMachine) {
        // The send reports like the codification: a failure is shown as one.
        if (r == QIMuvoShell::kAnswerLine) {
            // A line received during the transmission leaves before the countdown is touched, so
            // just the ticks without a line use up the waiting time. In the codification below,
            // lines count as well.
            if (!line.isEmpty())
                m_pProgress->addDescription(QStringLiteral("CodeOrvando : ") + line, false);
            return;
        }
        // The countdown drops only if the status is not a final one. When it runs out, r is not
        // StatusDone, so a timeout is reported as a failed transmission.
        if (MuvoraBlock::isFinalStatus(r) || --m_nCountdown < 0) {
            m_bSendingToMachine = false;
            endPoll(0);
            if (r == MuvoraBlock::StatusDone) {
                m_pProgress->addDescription(tr("Programma trasmesso alla macchina"), true);
                noteCodified();
            } else {
                m_pProgress->addError(tr("Trasmissione del programma alla macchina non riuscita"));
            }
        }
        return;
    }
    switch (r) {
    case MuvoraBlock::StatusDone: {
        // The poll is stopped before the copy, because a folder chooser keeps the event loop
        // running and a tick arriving meanwhile would enter this method again.
        endPoll(0);
        // The program is said to be coded only when it is where the user
        // asked for it (or left in the machine folder on purpose).
        const QPointer<QProjectChildWindow> alive(this);
        // Starts as true, since the targets that copy nothing cannot fail here. A cancelled
        // chooser also returns true from noteExported: the program is coded and stays in the
        // machine folder.
        bool copied = true;
        switch (m_nCodifyTarget) {
        case eTargetHdd: copied = copyCodedToHdd(); break;
        case eTargetUsb: copied = copyCodedToUsb(); break;
        case eTargetMachine:
            m_pProgress->addDescription(20, true);
            sendCodedToMachine();
            break;
        default: m_pProgress->addDescription(20, true); break;
        }
        // Closed while its folder chooser was open: the coded file stays in
        // the machine folder, and nothing of this window is left to tell.
        if (!alive)
            return;
        // The other targets already added this line inside the switch; the two copies get it here,
        // after their result is known.
        if (copied && (m_nCodifyTarget == eTargetHdd || m_nCodifyTarget == eTargetUsb))
            m_pProgress->addDescription(20, true);
        m_pProgress->enableClose(true);
        return;
    }
    case MuvoraBlock::StatusFailed: endPoll(21); return;
    case MuvoraBlock::StatusBadProject: endPoll(23); return;
    case MuvoraBlock::StatusBadEnvironment: endPoll(24); return;
    default: break;
    }
    // Tested after the final statuses, so an answer arriving on the last tick still counts. The
    // limit is passed below zero: starting from 3, three polls may go by without a final answer
    // and the fourth ends the wait.
    if (--m_nCountdown < 0) {
        endPoll(22);
        return;
    }
    if (r != QIMuvoShell::kAnswerLine || line.isEmpty())
        return;
    const QString prefix = QStringLiteral("CodeOrvando : ");
    // An error can arrive as plain text without a failure status, so these words end the poll too.
    // This test comes before answerLineText, which would pass such a line on as ordinary progress.
    if (line.contains(QLatin1String("Errore")) || line.contains(QLatin1String("Impossibile"))) {
        // The line is cut down to the fixed phrase so that it can be translated; whatever followed
        // it, such as a file name, is dropped.
        if (line.contains(QLatin1String("Impossibile trovare il file")))
            line = tr("Impossibile trovare il file");
        endPoll(0);
        m_pProgress->addDescription(prefix + line, true);
        m_pProgress->addDescription(25, true);
        m_pProgress->enableClose(true);
        return;
    }
    m_pProgress->addDescription(prefix + answerLineText(line), true);
}

void QProjectChildWindow::noteCodified()
{
    if (m_pMainWidget && m_pMainWidget->statusBar())
        m_pMainWidget->statusBar()->showMessage(tr("programma codificato"), 2000);
}

// ---------------------------------------------------------------- targets

void QProjectChildWindow::sendCodedToMachine()
{
    // The name comes from the project and becomes part of a path, so it must pass as a single safe
    // name before the request is made. An empty or missing link stops here too.
    QIMuvoShell *link = shellLink();
    const QString name = codedFileName();
    if (!link || !QOrvandoCom::isSafePathName(name))
        return;
    if (link->requestSendToMachine(QCodedExport::machineFolder(), QCodedExport::machineFile(name), 1)) {
        m_strCodedDestination = QStringLiteral("M/c");
        m_pProgress->addDescription(tr("Trasmissione del programma alla macchina avviata"), false);
        // The same poll follows the send until the shell program ends.
        m_bSendingToMachine = true;
        // The transmission gets a full waiting time of its own, whatever the codification had used
        // up.
        m_nCountdown = kProcessingTicks;
        if (m_pProcessingTimer) {
            // endPoll disconnected the slot when the codification finished, so restarting the
            // timer alone would poll nothing. The unique connection keeps a tick from polling
            // twice if the link is still there.
            connect(m_pProcessingTimer, &QTimer::timeout, this, &QProjectChildWindow::slotProcessingTimer,
                    Qt::UniqueConnection);
            m_pProcessingTimer->start(1000);
        }
    } else {
        m_pProgress->addError(tr("Impossibile trasmettere il programma alla macchina"));
    }
}

bool QProjectChildWindow::copyCodedToHdd()
{
    // The export may open a chooser, and this window can be destroyed while it is open. The
    // pointer is tested before noteExported, which uses members; the false returned then is not
    // taken as a failure, because pollCodeServer checks its own pointer first.
    const QPointer<QProjectChildWindow> alive(this);
    const QCodedExport::Result result = QCodedExport::toHardDisk(this, codedFileName(), m_pSettings);
    return alive && noteExported(result);
}

bool QProjectChildWindow::copyCodedToUsb()
{
    const QPointer<QProjectChildWindow> alive(this);
    const QCodedExport::Result result = QCodedExport::toUsb(this, codedFileName(), m_pSettings);
    return alive && noteExported(result);
}

// False means a failed export and nothing else. Cancelling returns true but leaves the recorded
// destination and the status bar alone; a file moved and a file already in place are both recorded
// as coded there.
bool QProjectChildWindow::noteExported(const QCodedExport::Result &result)
{
    switch (result.outcome) {
    case QCodedExport::eCancelled: return true;
    case QCodedExport::eFailed:
        // The export showed its error box; the progress window ends on it too.
        m_pProgress->addError(QCodedExport::tr("Errore scrittura file") + QLatin1Char('\n')
                              + (result.why.isEmpty() ? QDir::toNativeSeparators(result.destination) : result.why));
        return false;
    case QCodedExport::eMoved:
    case QCodedExport::eAlreadyThere: break;
    }
    m_strCodedDestination = result.destination;
    noteCodified();
    return true;
}

// Copies the project's file from the machine code folder to the D3P one, then asks the shell
// program to handle that copy. The request comes last because it names the copied file, which must
// already be complete.
void QProjectChildWindow::exportDisDevices()
{
    QProjectDoc *project = projectDoc();
    QIMuvoShell *link = shellLink();
    if (!project || !link)
        return;
    // The title comes from the project: it must stay one file name.
    const QString fileName = project->projectTitle() + QOrvandoCom::devDisFilesExt();
    if (!QOrvandoCom::isSafePathName(fileName) || QOrvandoCom::machineD3pDisegniDevDir().isEmpty())
        return;
    const QString source = QOrvandoRegistry::machinePath() + QOrvandoCom::machineCodeFolderSl()
                           + QOrvandoCom::machineCodeDisFolderSlSr() + fileName;
    const QString copy = QOrvandoCom::machineD3pDir() + QOrvandoCom::machineD3pDisegniDevDir() + QLatin1Char('/')
                         + fileName;
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // A copy that failed is not sent: the machine would take an older one.
    QString why;
    if (!QCodedExport::copyReplacing(source, copy, &why)) {
        QCodedExport::showWriteError(this, why.isEmpty() ? QDir::toNativeSeparators(copy) : why);
        return;
    }
    // Checked after the copy, so a busy shell program holds back just the request: the file is
    // already in its new folder, and calling again replaces it and repeats the request.
    if (link->isBusy()) {
        QOrvandoMessageBox::ShowInfoMessage(QIMuvoShell::busyText(), this);
        return;
    }
    link->requestDevDisFile(copy, QOrvandoCom::machineD3pDir() + QOrvandoCom::machineD3pCarcolDevDis());
}
