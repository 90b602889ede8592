// The SCS manager's import of a machine acquisition into the project's zones.

#include "qprojectscsmanager.h"

#include "core/qimuvoshell.h"
#include "core/qorvandoprompt.h"
#include "core/qprojecthost.h"

#include "qdlgprogressbarinfo.h"
#include "qdlgscsimport.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandofilewriter.h"
#include "core/qapplicationshell.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int kCountdown = 360;
// A transfer log holds one status byte and a line of reason.
constexpr qint64 kMaxLogBytes = 64 * 1024;

QString replaceExt(QString name, const QString &from, const QString &to)
{
    if (name.endsWith(from))
        name.chop(from.size());
    return name + to;
}

} // namespace

bool QProjectScsManager::isAcquiring() const
{
    return m_bAcquiring;
}

bool QProjectScsManager::inFreeCmdMode() const
{
    const QProjectDoc *project = m_pWindow ? m_pWindow->projectDoc() : nullptr;
    return (project && project->isFreeCmdMode()) || (m_pProjectDoc && m_pProjectDoc->isFreeCmdMode());
}

quint32 QProjectScsManager::projectVersion() const
{
    QProjectDoc *project = m_pWindow && m_pWindow->projectDoc() ? m_pWindow->projectDoc() : m_pProjectDoc;
    if (inFreeCmdMode())
        return quint32(project->refFreeMode()->saveCounter);
    return project->projectRevision();
}

QString QProjectScsManager::acquisitionName(const QString &ext) const
{
    // Only the file name: the name becomes a path in the chosen folders.
    QString name = QFileInfo(m_pProjectDoc->refDocInfo()->getName()).fileName();
    if (inFreeCmdMode())
        name.prepend(QOrvandoCom::freeModeCodePrefix());
    return replaceExt(name, QOrvandoCom::projectFilesExt(), ext);
}

QString QProjectScsManager::makeOutputPath() const
{
    const QString name = QFileInfo(m_pProjectDoc->refDocInfo()->getName()).fileName();
    return QOrvandoRegistry::machinePath() + QOrvandoCom::projectArchFolder() + QLatin1Char('/')
           + replaceExt(name, QOrvandoCom::projectFilesExt(), QStringLiteral(".dat"));
}

bool QProjectScsManager::importAcquisition()
{
    if (!m_pProjectDoc)
        return false;
    if (m_bAcquiring) {
        QOrvandoMessageBox box(tr("Un'acquisizione SCS è già in corso.\nAttendere che sia conclusa prima di importarne un'altra."));
        box.execWarningOk();
        return false;
    }
    const bool simulate = QOrvandoRegistry::environmentSimulScsAcquire();
    QDlgScsImport dialog(m_pWindow);
    const int answer = dialog.exec();
    m_inputPath.clear();
    m_sourcePath.clear();

    if (answer == QDlgScsImport::eUsb) {
        const QString name = acquisitionName(QOrvandoCom::scsFilesExt());
        QOrvandoRegistry registry;
        const QString usb = registry.usbPath();
        QString source;
        // QDir joins a drive root ("E:/") without a second separator.
        if (!usb.isEmpty() && QFileInfo(QDir(usb).filePath(name)).isFile())
            source = QDir(usb).filePath(name);
        if (source.isEmpty()) {
            const QString folder = QOrvandoPrompt::getExistingDirectory(m_pWindow, tr("Seleziona Archivio Usb"), usb);
            if (folder.isEmpty())
                return false;
            source = QDir(folder).filePath(name);
            registry.updateUsbPath(folder);
        }
        m_sourcePath = source;
        m_bAcquiring = true;
        if (simulate) {
            // Nothing is read from the drive: the acquisition is made up.
            writeSimulatedAcquisition();
            m_bConverting = true;
            slotFinishedProcessScsImport(0, QProcess::NormalExit);
            return true;
        }
        // The converter consumes a copy; the user's file stays on the drive.
        // file-act: a private temporary folder of our own for the converter's copy (mode 0700)
        m_pWorkDir.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/OrvandoScs-XXXXXX")));
        m_inputPath = m_pWorkDir->filePath(name);
        if (QFileInfo(source).isFile()) {
            QFile in(source);
            QString error;
            if (!in.open(QIODevice::ReadOnly))
                error = in.errorString();
            else
                error = QOrvandoFileWriter::copy(in, m_inputPath, QOrvandoFileWriter::WorkingCopy);
            if (!error.isEmpty())
                m_sourceError = error;
        }
        runImportProcess();
        return true;
    }

    if (answer == QDlgScsImport::eMachine) {
        const QString name = acquisitionName(QOrvandoCom::codeFilesExt());
        // A folder of its own in the temporary folder: the temporary folder
        // is shared by every program of every user, and another editor
        // fetching the same project's acquisition would otherwise take (and
        // delete) this one's file and log, or this one theirs.
        // file-act: a private temporary folder of our own for the file fetched (mode 0700)
        m_pWorkDir.reset(new QTemporaryDir(QDir::tempPath() + QStringLiteral("/OrvandoScs-XXXXXX")));
        const QString temp = m_pWorkDir->path();
        m_inputPath = temp + QLatin1Char('/') + name;
        m_sourcePath = m_inputPath;
        // file-act: a file of that private folder
        QFile::remove(m_inputPath + QStringLiteral(".log"));
        QIMuvoShell *shell = m_pMainWindow ? m_pMainWindow->muvoShell() : nullptr;
        QString reason;
        if (!m_pWorkDir->isValid())
            reason = m_pWorkDir->errorString();
        else if (!shell)
            reason = tr("Nessun collegamento con il processo server.");
        else if (shell->isBusy())
            reason = QIMuvoShell::busyText();
        else if (!shell->requestReceiveFromMachine(temp, name, 2))
            reason = tr("Programma %1 non trovato.").arg(QDir::toNativeSeparators(shell->programPath()));
        if (!reason.isEmpty()) {
            m_pWorkDir.reset();
            warnReceive(tr("Errore ricezione dati acquisizione dalla macchina.\nImpossibile eseguire l'importazione !"), reason);
            return false;
        }
        m_bAcquiring = true;
        delete m_pTimer;
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &QProjectScsManager::slotSendOrvandoTimer);
        m_pTimer->start(m_nPollMsecs);
        m_nCountdown = kCountdown;
        return true;
    }
    return false;
}

void QProjectScsManager::slotSendOrvandoTimer()
{
    if (!m_pTimer || !m_bAcquiring)
        return;
    const QString receiveFailed = tr("Errore ricezione dati acquisizione dalla macchina.\nImpossibile eseguire l'importazione !");
    const QString log = m_inputPath + QStringLiteral(".log");
    if (QFileInfo(log).isFile()) {
        m_pTimer->stop();
        QByteArray bytes;
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.read(kMaxLogBytes);
        f.close();
        // file-act: the shell program's log, in our private temporary folder
        QFile::remove(log);
        if (bytes.isEmpty() || bytes.at(0) != 0) {
            warnReceive(receiveFailed, QString::fromUtf8(bytes.mid(1)).trimmed());
            endImport(false);
            return;
        }
        runImportProcess();
        return;
    }
    // The shell program has ended (or never started) without a log: it
    // failed, and waiting on would only delay saying so.
    QIMuvoShell *shell = m_pMainWindow ? m_pMainWindow->muvoShell() : nullptr;
    if (shell && !shell->isBusy() && shell->finishStatus() != 0) {
        m_pTimer->stop();
        QStringList lines;
        QString line;
        while (shell->readAnswer(line) == QIMuvoShell::kAnswerLine)
            lines << line;
        warnReceive(receiveFailed, lines.join(QLatin1Char('\n')));
        endImport(false);
        return;
    }
    if (--m_nCountdown < 0) {
        m_pTimer->stop();
        warnReceive(tr("Time Out ricezione dati acquisizione dalla macchina.\nImpossibile eseguire l'importazione !"),
                    QString());
        endImport(false);
    }
}

void QProjectScsManager::showProgress()
{
    m_pProgress->resetAll();
    m_pProgress->setWindowTitle(tr("SCS Importa Acquisizione"));
    const QString name = QFileInfo(m_pProjectDoc->refDocInfo()->getName()).fileName();
    m_pProgress->setTitleLabel(replaceExt(name, QOrvandoCom::projectFilesExt(), QString()).toUpper());
    if (!m_pProgress->isVisible()) {
        m_pProgress->centerWindow();
        m_pProgress->show();
        m_pProgress->setRange(0, 100);
    }
}

bool QProjectScsManager::runImportProcess()
{
    const QString converter = QOrvandoRegistry::machinePath() + QOrvandoCom::appExeFolder()
                              + QOrvandoCom::appExeMshellFolder() + QLatin1Char('/') + QOrvandoCom::scsImportProcess();
    m_outputPath = makeOutputPath();
    showProgress();
    if (QFileInfo(m_inputPath).isFile()) {
        m_bConverting = true;
        m_process.start(converter, {m_inputPath, m_outputPath, QStringLiteral("1")}, QIODevice::ReadWrite);
        m_pProgress->setStep(10);
        return true;
    }
    m_pProgress->addError(m_sourceError.isEmpty()
                              ? tr("File %1 non trovato").arg(QDir::toNativeSeparators(m_sourcePath))
                              : m_sourceError);
    m_sourceError.clear();
    m_pProgress->addError(30);
    m_pProgress->addError(32);
    m_pProgress->addError(33);
    m_pProgress->enableClose(true);
    endImport(false);
    return false;
}

void QProjectScsManager::slotFinishedProcessScsImport(int exitCode, QProcess::ExitStatus exitStatus)
{
    // A crash reports an error first; it has been answered then.
    if (!m_bConverting)
        return;
    m_bConverting = false;
    m_pProgress->setStep(100);
    if (exitCode != 0 || exitStatus != QProcess::NormalExit) {
        // Both files stay for a look at what went wrong.
        failConversion(QString::fromUtf8(m_process.readAllStandardError()).trimmed());
        return;
    }
    bool imported = false;
    QProjectScs *scs = m_pProjectDoc->refScs();
    if (scs->import(m_outputPath, int(projectVersion()))) {
        m_pProgress->addDescription(30, false);
        m_pProgress->addDescription(tr("Acquisizione importata: le zone SCS sono in controllo taglia"), true);
        m_pProgress->enableClose(true);
        scs->setModeControl(true);
        m_pProjectDoc->setProtectedMode(false);
        // Marked once the zones hold the acquisition, not when it was asked for.
        if (m_pWindow)
            m_pWindow->setModified(true, QProjectHost::eModScsAcquire);
        imported = true;
    } else {
        m_pProgress->addError(31);
        m_pProgress->addError(32);
        m_pProgress->addError(33);
        m_pProgress->enableClose(true);
    }
    removeWorkFiles();
    endImport(imported);
}

void QProjectScsManager::slotErrorProcessScsImport(QProcess::ProcessError error)
{
    Q_UNUSED(error);
    if (!m_bConverting)
        return;
    m_bConverting = false;
    failConversion(m_process.errorString());
}

void QProjectScsManager::failConversion(const QString &reason)
{
    if (!reason.isEmpty())
        m_pProgress->addError(reason);
    m_pProgress->addError(32);
    m_pProgress->addError(33);
    m_pProgress->enableClose(true);
    endImport(false);
}

void QProjectScsManager::warnReceive(const QString &text, const QString &reason)
{
    QOrvandoMessageBox box(reason.isEmpty() ? text : text + QStringLiteral("\n\n") + reason);
    box.execWarningOk();
}

void QProjectScsManager::removeWorkFiles()
{
    // The input is a working copy (or the file fetched from the machine into
    // the import's own temporary folder); the user's own file is never among
    // them.
    if (!m_inputPath.isEmpty())
        // file-act: the working copy, in our private temporary folder
        QFile::remove(m_inputPath);
    if (!m_outputPath.isEmpty())
        // file-act: the converter's output, by the name it was told to write
        QFile::remove(m_outputPath);
}

void QProjectScsManager::endImport(bool imported)
{
    m_bAcquiring = false;
    m_pWorkDir.reset();
    emit acquisitionEnded(imported);
}

void QProjectScsManager::writeSimulatedAcquisition()
{
    m_outputPath = makeOutputPath();
    const QProjectDoc *project = m_pProjectDoc;
    QProjectScs *scs = m_pProjectDoc->refScs();
    const int width = project->getWidth();
    const int feeds = project->projectFeeds();
    QByteArray text = "VERSIONE_SCS " + QByteArray::number(projectVersion()) + "\r\n";
    for (int key : scs->listZone(QProjectScs::ScsEla)) {
        const QProjectScsZone *zone = scs->refZone(QProjectScs::ScsEla, key);
        if (!zone)
            continue;
        for (int k = 0; k < zone->countZoneMgl(); ++k) {
            const QProjectScsZoneMgl *range = zone->refZoneMgl(k);
            QByteArray line = "ZONA_SCS " + range->getName().toLatin1() + ' ' + QByteArray::number(range->value1) + ' '
                              + QByteArray::number(range->value2) + ' ';
            const qint64 value = qint64(width) * (qint64(range->lastStep) - range->firstStep + 1);
            for (int f = 0; f < 16; ++f)
                line += QByteArray::number(f < feeds ? value : 0) + ' ';
            line += QByteArray::number(range->valueEnd) + ' ';
            text += line + "\r\n";
        }
    }
    const QString error = QOrvandoFileWriter::write(m_outputPath, text, QOrvandoFileWriter::WorkingCopy);
    showProgress();
    if (!error.isEmpty())
        m_pProgress->addError(error);
}
