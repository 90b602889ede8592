/*
 * Carries out the set-up steps of a project window on the machine, document and image that the
 * derived window supplies through virtual getters. A failed machine or plane load stops the set-up
 * by returning false, while an archive failure is reported and remembered so that later commands
 * can explain it. The archive lock belongs to the window, which gives it up before taking another
 * and on destruction.
 */
#include "qprojecthost.h"

#include "qapplicationshell.h"
#include "qorvandoprompt.h"

#include "qmachineinfo.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwaitcursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

QProjectHost::QProjectHost(QWidget *parent, Qt::WindowFlags flags)
    : QChildWindow(parent, flags)
{
}

QProjectHost::~QProjectHost()
{
    // The derived window is already destroyed here, so only this class's own members may be used;
    // a call to projectDoc() would reach a pure virtual.
    releaseArchiveLock();
}

void QProjectHost::warnArchiveFolder(QWidget *parent, const QString &why)
{
    QOrvandoPrompt::message(parent, QMessageBox::Warning,
                            QCoreApplication::translate("QProjectChildWindow", "Attenzione"),
                            QCoreApplication::translate("QProjectChildWindow",
                                                        "La cartella archivio del progetto non è stata preparata.\n%1\n"
                                                        "I file dell'archivio restano nel progetto.")
                                .arg(why));
}

bool QProjectHost::loadMachine(QWaitCursor &wait)
{
    QOrvandoMachine *machine = orvandoMachine();
    // A window without a machine fails the same way, with an empty reason in the advisor.
    if (machine && machine->loadMachine())
        return true;
    wait.release();
    QOrvandoMessageBox::execMachineFilesAdvisor(QOrvandoMessageBox::eMachineNotLoaded,
                                                machine ? machine->lastError() : QString());
    return false;
}

bool QProjectHost::loadPlanes(QWidget *parent, QWaitCursor &wait)
{
    // The image is used unchecked, so it must exist before this step. Only the bitmaps decide the
    // result.
    QProjectImage *image = projectImage();
    image->loadMacColor();
    if (image->loadHBitmapPlanes())
        return true;
    wait.release();
    QOrvandoPrompt::message(parent, QMessageBox::Critical, QCoreApplication::translate("QProjectChildWindow", "Errore"),
                            QCoreApplication::translate("QProjectChildWindow", "Impossibile caricare le bitmap !!"));
    return false;
}

void QProjectHost::prepareArchive(const QString &path, QWidget *parent, QWaitCursor &wait)
{
    // The lock of an earlier folder goes first, because createProjArch() is handed the same member
    // for the new one.
    releaseArchiveLock();
    QString why;
    // Cleared up front, so a success leaves no old reason for archiveFolderUnavailable() to
    // append.
    m_strArchiveFolderError.clear();
    if (projectDoc()->createProjArch(path, QString(), &why, &m_pArchiveLock))
        return;
    m_strArchiveFolderError = why;
    wait.release();
    warnArchiveFolder(parent, why);
    wait.hold();
}

QString QProjectHost::archiveFolderUnavailable() const
{
    // Without a document the result is empty too, the same as for a usable folder, so callers
    // check for the document themselves.
    const QProjectDoc *doc = projectDoc();
    if (!doc)
        return QString();
    const QString folder = doc->getProjArchDir();
    // No folder name means it was never prepared. This is tested before the disk, since an empty
    // path is no directory either and would get the "non esiste più" text with a blank name.
    if (folder.isEmpty()) {
        QString text = QCoreApplication::translate(
            "QProjectChildWindow", "La cartella archivio del progetto non è stata preparata all'apertura: i moduli e "
                                   "i pattern del progetto restano nel file, ma non si possono gestire.");
        if (!m_strArchiveFolderError.isEmpty())
            text += QLatin1Char('\n') + m_strArchiveFolderError;
        return text;
    }
    // Made again here, an empty folder would replace the archive's files
    // at the next save; the save offers to unpack them from the file.
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("QProjectChildWindow",
                                           "La cartella archivio del progetto\n%1\nnon esiste più: i moduli e i "
                                           "pattern del progetto non si possono gestire. Al salvataggio si può "
                                           "ripristinarla dal file del progetto.")
            .arg(QDir::toNativeSeparators(folder));
    return QString();
}

void QProjectHost::releaseArchiveLock()
{
    // Ownership passes to the call. It is also reached with no lock held, as when a new window
    // prepares its first archive.
    QProjectDoc::releaseArchLock(std::move(m_pArchiveLock));
}

bool QProjectHost::holdArchiveLock()
{
    releaseArchiveLock();
    const QProjectDoc *doc = projectDoc();
    // A project without a folder ends up with no lock, and the result is false.
    if (doc && !doc->getProjArchDir().isEmpty())
        m_pArchiveLock = QProjectDoc::lockArchFolder(doc->getProjArchDir());
    return bool(m_pArchiveLock);
}

void QProjectHost::holdColourButtons()
{
    // Null when the main window is no QApplicationShell; the buttons are then left as they are.
    auto *shell = dynamic_cast<QApplicationShell *>(mainWindowWidget());
    QProjectDoc *doc = projectDoc();
    QOrvandoMachine *machine = orvandoMachine();
    if (shell && doc && machine) {
        const QMachineInfo *info = doc->refMachineInfo();
        shell->loadDockColors(info->getMachineName(), info->nameCfgNoDescription(), machine->refMacSetting());
    }
    // Taken even when the buttons could not be filled.
    setChildMode(true);
}
