// The life of a project file in its window: loading the project and its
// machine, the modified state and its kinds, the file name and lock,
// saving, saving under a new name in the archive's folders, writing, the
// question before closing, the memo and report, and the plane image export.

#include "qprojectchildwindow.h"

#include "projectfilerules.h"
#include "qdockbuildart.h"

#include "auxplanes/qprojectcreatesize.h"
#include "auxplanes/qprojectscsmanager.h"
#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"

#include "graphictools/qgraphictoolsshell.h"
#include "graphictools/qmapdockcolors.h"
#include "qorvandomdiarea.h"
#include "qorvandoprompt.h"

#include "qdlgprojectmemo.h"
#include "qdlgreport.h"
#include "qfilesharing.h"
#include "qfolderhandle.h"
#include "qmachineinfo.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandofilewriter.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"
#include "qunheldlock.h"
#include "qwaitcursor.h"
#include "tools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QStatusBar>

#include <cerrno>

namespace {

const int kMinorKinds = 0x3f00;

// Why a project file cannot be read, in the user's words.
// Why a project could not be opened: the reader's own reason (the block,
// the byte and the cause of a damaged file; the other machine; the newer
// format), in the program's language.
QString loadFailureText(const QString &path, const QString &reason)
{
    if (!reason.isEmpty())
        return reason;
    const QFileInfo fi(path);
    if (!fi.exists())
        return QCoreApplication::translate("QProjectChildWindow", "Il file non esiste più.");
    return QCoreApplication::translate("QProjectChildWindow",
                                       "Il file è danneggiato o non è un progetto di questo programma.");
}

} // namespace

// ---------------------------------------------------------------- file name

QString QProjectChildWindow::currentFile() const
{
    return m_strCurrentFile;
}

QString QProjectChildWindow::strippedName(const QString &fullFileName)
{
    return QFileInfo(fullFileName).fileName();
}

QString QProjectChildWindow::userFriendlyCurrentFile() const
{
    return strippedName(m_strCurrentFile);
}

void QProjectChildWindow::setCurrentFile(const QString &name, bool underProjectsPath)
{
    const QString path =
        underProjectsPath ? QStringLiteral("%1/%2").arg(QOrvandoRegistry().getProjectsPath(), name) : name;
    m_strCurrentFile = path;
    m_bUntitled = false;
    setModified(false, 0);
    setWindowModified(false);
    // The drawing as it is now is the saved one: an undo back to here marks
    // it saved again (once the history holds nothing older).
    if (m_pProjectView)
        m_pProjectView->markUndoBase();
    const QString title = path + QStringLiteral("[*]");
    if (m_pMainWidget)
        m_pMainWidget->setWindowTitle(title);
    setWindowTitle(title);
    // Only a file that is on disk belongs in the recent list: a new
    // project's proposed name is not one until it is written.
    if (m_pMainWindow && QFileInfo(path).isFile())
        m_pMainWindow->updateRecentFileList(path);
}

void QProjectChildWindow::markModified()
{
    m_bUntitled = true;
    setWindowTitle(m_strCurrentFile + QStringLiteral("[*]"));
    setWindowModified(true);
}

QString QProjectChildWindow::uniqueProjectName(QString &name, int &counter)
{
    const QString projects = QOrvandoRegistry().getProjectsPath();
    QOrvandoMdiArea *area = m_pMdiArea ? m_pMdiArea : (m_pMainWindow ? m_pMainWindow->mdiArea() : nullptr);
    name = ProjectFileRules::uniqueProjectName(name, counter, [&](const QString &candidate) {
        const QString path = QStringLiteral("%1/%2").arg(projects, candidate);
        return QFileInfo::exists(path) || (area && area->findChildWindow(path));
    });
    return name;
}

// ---------------------------------------------------------------- modified state

bool QProjectChildWindow::isModified() const
{
    return m_bModified;
}

void QProjectChildWindow::setModifiedFlag(bool modified)
{
    m_bModified = modified;
}

bool QProjectChildWindow::isModifiedOnlyMinor() const
{
    return !m_bModified || (m_nModificationKinds & ~quint32(kMinorKinds)) == 0;
}

bool QProjectChildWindow::isModifiedMemoOnly() const
{
    return m_nModificationKinds == quint32(eModMemo);
}

bool QProjectChildWindow::isMemoOnlyModified() const
{
    return isModifiedMemoOnly();
}

bool QProjectChildWindow::isModifiedForCommandPlane() const
{
    return m_bModified && (m_nModificationKinds & ~quint32(eModMemo)) == quint32(eModScsZone);
}

bool QProjectChildWindow::isPlaneModified() const
{
    return m_nModificationKinds & eModPlane;
}

void QProjectChildWindow::clearModifiedPlaneFlag()
{
    m_nModificationKinds &= ~quint32(eModPlane);
    if (m_nModificationKinds == 0)
        m_bModified = false;
    assertModifiedState();
}

bool QProjectChildWindow::hasUnsavedDrawing() const
{
    // Free mode records every change as its own kind: the drawing's edits
    // cannot be told from the others there.
    if (isFreeModeActive())
        return m_bModified;
    return isPlaneModified();
}

void QProjectChildWindow::assertModifiedState() const
{
    // No kind of change is left recorded while the window says saved.
    Q_ASSERT(m_bModified || m_nModificationKinds == 0);
}

// ---------------------------------------------------------------- loading

bool QProjectChildWindow::loadFile(const QString &fileName)
{
    QWaitCursor wait;
    if (!m_pDoc->loadProject(fileName)) {
        // The document is left as it was; the user learns why.
        wait.release();
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Critical, tr("Errore"),
                                tr("Impossibile aprire il progetto\n%1\n%2")
                                    .arg(QDir::toNativeSeparators(fileName),
                                         loadFailureText(fileName, m_pDoc->lastError())));
        return false;
    }
    // The advisors say which machine file failed and why, as a new project does.
    if (!m_pMachine->verifyMachineFiles()) {
        wait.release();
        QOrvandoMessageBox::execMachineFilesAdvisor(QOrvandoMessageBox::eMachineFilesNotVerified,
                                                    m_pMachine->lastError());
        return false;
    }
    if (!loadMachine(wait) || !loadPlanes(QApplication::activeWindow(), wait))
        return false;
    holdColourButtons();
    prepareArchive(fileName, QApplication::activeWindow(), wait);
    m_pDoc->initAliSetupDefValues();
    setCurrentFile(fileName, false);
    m_strReadFrom = fileName;
    if (m_pScsManager)
        m_pScsManager->setDoc(m_pDoc);
    snapshotSavedDoc();
    return true;
}

bool QProjectChildWindow::openSharedFile(const QString &fileName)
{
    return m_pFileLock && m_pFileLock->open(fileName);
}

bool QProjectChildWindow::isSharedReadOnly() const
{
    return m_pFileLock && m_pFileLock->m_bReadOnly;
}

bool QProjectChildWindow::isSharedFolderRefused() const
{
    return m_pFileLock && m_pFileLock->isFolderRefused();
}

// ---------------------------------------------------------------- saving

bool QProjectChildWindow::save()
{
    // A project that was never written or opened (a new one) has no lock
    // yet: it gets its name and folder through Save As.
    const bool noFile = m_bUntitled || (m_pFileLock && m_pFileLock->path().isEmpty());
    bool untitled = noFile;
    const bool wasReadOnly = m_pFileLock && m_pFileLock->isReadOnly();
    if (!m_pFileLock || !m_pFileLock->save(untitled))
        return false;
    // A project the lock keeps read-only is saved under a new name, as one
    // without a file is, but keeps its file: taken for one without a file
    // for good, its archive folder gone, it was offered only to be saved
    // without its modules and patterns, though its file holds them.
    m_bUntitled = noFile;
    if (!wasReadOnly && m_pFileLock->isReadOnly() && m_pFileLock->lockFault()) {
        // Its lock became something that is no lock file while it was open:
        // the Save As that follows needs its reason.
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Warning, tr("Attenzione"),
                                tr("Il progetto '%1' non può essere salvato con il suo nome:\n%2.\n"
                                   "Salvarlo con un nuovo nome.")
                                    .arg(QDir::toNativeSeparators(m_strCurrentFile), m_pFileLock->lockFaultText()));
    }

    bool result = false;
    if (untitled) {
        result = saveAs();
    } else if (ProjectFileRules::isProtectedPath(m_strCurrentFile)) {
        // Never written under its own name (Save As refuses that name too):
        // the changes go into a copy.
        QApplication::restoreOverrideCursor();
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Warning, tr("Attenzione"),
                                tr("Il progetto %1 è protetto: per modificarlo salvarne una copia con un altro nome.")
                                    .arg(QDir::toNativeSeparators(m_strCurrentFile)));
        result = saveAs();
    } else {
        result = writeProject(m_strCurrentFile);
        // The drawing's undo history goes with a successful write only.
        if (result && m_pProjectView)
            m_pProjectView->resetUndo();
    }
    if (m_pProjectView)
        emit m_pProjectView->signal_updateMenu();
    if (result) {
        if (m_pSchemeView)
            m_pSchemeView->clearUndo(true);
        if (m_pSkelView)
            m_pSkelView->clearUndo(true);
        if (m_pScsView)
            m_pScsView->clearUndo(true);
    }
    if (m_pDockBuildArt && m_pDockBuildArt->isVisible()) {
        if (QProjectDoc *copy = m_pDockBuildArt->projectDoc())
            *copy = *projectDoc();
        m_pDockBuildArt->refresh();
    }
    // Only a save that wrote the import ends its undo: after a cancelled or
    // failed one (a refused close), or one made before the import's OK,
    // nothing of it is on disk yet.
    if (result && projectDoc()->isFreeCmdMode() && m_pFreeModeManager)
        m_pFreeModeManager->projectWritten();
    return result;
}

bool QProjectChildWindow::saveAs()
{
    const QMachineInfo *info = projectDoc()->refMachineInfo();
    const QString cfg = ProjectFileRules::configPart(info->getNameCfg());
    const QString gauge = ProjectFileRules::gaugePart(info->getGauge());
    const QString diam = m_bUntitled ? ProjectFileRules::diameterPart(info->getDiameter()) : QString();
    const QString lockedBefore = m_pFileLock ? m_pFileLock->path() : QString();

    QString name;
    if (!askSaveFileName(tr("Salva con nome"), cfg, gauge, diam, name, true))
        return false;

    QProjectDoc *project = projectDoc();
    // The SCS data the answer switches: the project's and its free-mode
    // data's; the work copy follows the choice, and in free mode the backup
    // a No at leaving gives back: the next OK copied the work copy's size
    // control back into the project's free-mode data (and made the project
    // protected), and the No the backup's, so the next save wrote size
    // control again.
    auto scsData = [this, project]() {
        QList<QProjectScs *> zones{project->refScs(), &project->refFreeMode()->scs};
        if (QProjectDoc *work = workProjectDoc())
            zones << work->refScs() << &work->refFreeMode()->scs;
        if (isFreeModeActive())
            if (QProjectFreeMode *backup = m_pFreeModeManager->backupData())
                zones << &backup->scs;
        return zones;
    };
    QList<quint32> flagsBefore;
    if (project->scsIsModeControl() || project->refFreeMode()->scsIsModeControl()) {
        if (QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsKeepControl, QString()) == QMessageBox::No) {
            for (QProjectScs *scs : scsData()) {
                flagsBefore << scs->flags;
                scs->flags &= ~quint32(QProjectScs::ScsControl);
                scs->flags |= QProjectScs::ScsAcquisition;
            }
            if (m_pMainWindow)
                m_pMainWindow->updateMenus(true);
        }
    }

    const bool result = writeProject(name);
    if (result) {
        if (m_pProjectView)
            m_pProjectView->resetUndo();
        renameProjectArchive();
    } else {
        // The answer was for the copy, which was not written: the open
        // project stays under size control, as its file is. Left switched,
        // it changed without a word, and the next "Salva" wrote the switch
        // into the file the project came from.
        if (!flagsBefore.isEmpty()) {
            const QList<QProjectScs *> zones = scsData();
            for (int i = 0; i < zones.size() && i < flagsBefore.size(); ++i)
                zones.at(i)->flags = flagsBefore.at(i);
            if (m_pMainWindow)
                m_pMainWindow->updateMenus(true);
        }
        if (m_pFileLock) {
            // The new name was not written: the lock goes back to the file
            // the window still stands for, read-only again when another
            // program holds it, so a later Save cannot write over that
            // program's file.
            if (!lockedBefore.isEmpty())
                m_pFileLock->open(lockedBefore);
            else
                m_pFileLock->close();
        }
    }
    if (m_pProjectView)
        emit m_pProjectView->signal_updateMenu();
    return result;
}

bool QProjectChildWindow::askSaveFileName(const QString &caption, const QString &cfgPart, const QString &gaugePart,
                                          const QString &diamPart, QString &name, bool allowSameName)
{
    QString start;
    if (diamPart.isEmpty()) {
        start = m_strCurrentFile;
    } else {
        QString projects = QOrvandoRegistry().getProjectsPath();
        projects.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString folder = ProjectFileRules::saveFolder(projects, cfgPart, gaugePart, diamPart);
        // The parts come from the project file: each must be one plain folder
        // name, so the folder stays in the projects tree (beside the projects
        // folder when that is another configuration's or gauge's folder).
        bool plain = true;
        for (const QString &part : {cfgPart, gaugePart, diamPart})
            plain = plain && part.startsWith(QLatin1Char('/')) && QOrvandoCom::isSafePathName(part.mid(1));
        if (plain && (QFileInfo(folder).isDir() || QDir().mkpath(folder)))
            start = folder + QLatin1Char('/') + userFriendlyCurrentFile();
        else
            start = projects + QLatin1Char('/') + userFriendlyCurrentFile();
    }

    for (;;) {
        const QString chosen =
            QOrvandoPrompt::getSaveFileName(this, caption, start, tr("Orvando Progetti (*.orv)"));
        if (chosen.isEmpty())
            return false;
        const QString n = QDir::fromNativeSeparators(chosen);
        const ProjectFileRules::NameCheck check =
            ProjectFileRules::checkSaveName(n, allowSameName, projectDoc()->getPathFileName(), m_pDoc->openedLink());
        if (check.result != ProjectFileRules::eNameOk) {
            ProjectFileRules::showNameCheck(check);
            continue;
        }
        if (!m_pFileLock || !m_pFileLock->saveAs(n)) {
            reportLockRefused(n);
            return false;
        }
        const QString old = projectDoc()->getProjPath();
        if (!old.isEmpty() && old != n && m_pFileLock->TstFileLocked(old) == QFileSharing::eLockOrphan)
            QFileSharing::removeStaleLock(old);
        name = n;
        return true;
    }
}

void QProjectChildWindow::reportLockRefused(const QString &path)
{
    // Something that is no lock file lies at its lock: that is the reason.
    if (m_pFileLock && m_pFileLock->lockFault()) {
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Critical, tr("Errore"),
                                tr("Impossibile salvare il progetto\n%1\n%2")
                                    .arg(QDir::toNativeSeparators(path), m_pFileLock->lockFaultText()));
        return;
    }
    const int state = m_pFileLock ? m_pFileLock->TstFileLocked(path) : QFileSharing::eLockFree;
    if (state == QFileSharing::eLockForeign || state == QFileSharing::eLockHeldHere) {
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Warning, tr("Attenzione"),
                                tr("Il progetto '%1' è aperto in un'altra finestra o da un altro programma:\n"
                                   "non può essere sovrascritto.")
                                    .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Nobody holds it: the folder refused the lock file. Its reason is the
    // one the user needs (a folder that cannot be written, a full disk).
    QString reason;
    QFile probe(QFileSharing::lockFilePath(path));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        reason = probe.errorString();
    else
        probe.remove();
    if (reason.isEmpty())
        reason = tr("il file di blocco non può essere creato nella cartella");
    QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Critical, tr("Errore"),
                            tr("Impossibile salvare il progetto\n%1\n%2")
                                .arg(QDir::toNativeSeparators(path), reason));
}

void QProjectChildWindow::renameProjectArchive()
{
    QProjectDoc *project = projectDoc();
    const QString old = project->getProjArchDir();
    if (old.isEmpty())
        return;
    const QString root = m_pMainWindow ? m_pMainWindow->projectArchPath() : QProjectDoc::defaultArchRoot();
    // Only a folder the open made: an entry of the archive root.
    if (QFolderHandle::relativeBeneath(root, old) != QFileInfo(old).fileName())
        return;
    // Unlike renaming the folder by its path and unpacking into the new
    // name, the rename and the unpacking go through the archive root's
    // descriptor and the folder's own: the folder is opened as an entry of
    // the root without following a link, renamed there without replacing
    // anything, and what lands at the new name must be that folder. A
    // folder gone or swapped for a link keeps its name (the save says so).
    const QFolderHandle rootFolder = QFolderHandle::open(root, true);
    const QString oldName = QFileInfo(old).fileName();
    const QFolderHandle folder = rootFolder.openSub(oldName);
    if (!folder.isOpen())
        return;
    int number = ProjectFileRules::archiveNumber(old);
    if (number < 0)
        number = 1;
    const QString docName = project->refDocInfo()->getName();
    const QString same = root + QLatin1Char('/') + docName + QStringLiteral("_arch") + QString::number(number);
    if (QDir::cleanPath(same) == QDir::cleanPath(old))
        return;
    // Another open project may already use that number, or hold its lock
    // (its folder gone): take the next free one.
    const QString target = ProjectFileRules::archiveFolderFor(root, docName, number, [&rootFolder](const QString &f) {
        bool taken = false;
        rootFolder.kindOf(QFileInfo(f).fileName(), &taken);
        return taken || QUnheldLock::kindOf(QProjectDoc::archLockPath(f)) != QUnheldLock::eKindMissing;
    });
    if (target.isEmpty())
        return; // the project keeps its folder
    // The lock goes with the folder: the new one is held before the folder
    // moves, the old one let go after.
    const QString newName = QFileInfo(target).fileName();
    std::unique_ptr<QLockHandle> lock = QProjectDoc::lockArchFolder(target);
    if (!lock || rootFolder.renameEntry(oldName, newName) != 0) {
        QProjectDoc::releaseArchLock(std::move(lock));
        return; // the project keeps its folder, and its lock
    }
    // Something put at the old name after it was opened moved instead of
    // the folder: it goes back, and the project keeps its folder.
    const QFolderHandle moved = rootFolder.openSub(newName);
    if (!moved.isSameFolder(folder)) {
        rootFolder.renameEntry(newName, oldName);
        QProjectDoc::releaseArchLock(std::move(lock));
        return;
    }
    std::swap(lock, m_pArchiveLock);
    QProjectDoc::releaseArchLock(std::move(lock));
    project->setProjArchDir(target);
    // The folder came along whole; a file that cannot be refreshed keeps
    // its earlier copy there.
    QString why;
    if (!project->refProjectArchive()->extractFiles(moved, QFolderHandle::eWriteReplace, &why))
        warnArchiveFolder(m_pMainWidget, why);
    if (m_pSavedDoc)
        m_pSavedDoc->refProjectDoc()->setProjArchDir(target);
    if (m_bBuildArtOpen && m_pDockBuildArt && m_pDockBuildArt->projectDoc())
        m_pDockBuildArt->projectDoc()->setProjArchDir(target);
}

bool QProjectChildWindow::keepArchiveFolder()
{
    const QString folder = projectDoc()->getProjArchDir();
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return true;
    // The open left the archive's files in the folder alone: packed as it
    // is now, the write would carry none of them, and the file on disk
    // would lose what it still holds. Nothing is written unless the user
    // has the folder unpacked again from that file; the save then goes on.
    const QString source = QFileInfo(m_strReadFrom).isFile() ? m_strReadFrom : QString();
    const QString native = QDir::toNativeSeparators(folder);
    const QString text =
        source.isEmpty()
            ? tr("La cartella archivio del progetto\n%1\nnon esiste più: il progetto non è stato salvato.\n"
                 "Il progetto non ha ancora un file da cui ripristinarla: i file che conteneva sono persi.\n"
                 "Ricreare la cartella vuota e salvare il progetto senza quei file?")
                  .arg(native)
            : tr("La cartella archivio del progetto\n%1\nnon esiste più: il progetto non è stato salvato, perché "
                 "sarebbe stato scritto senza i file dell'archivio (moduli, pattern).\n"
                 "Ripristinare la cartella dal file del progetto\n%2\ne salvare?")
                  .arg(native, QDir::toNativeSeparators(source));
    // The question is asked without the wait cursor, which comes back when
    // the save goes on.
    const bool waiting = QApplication::overrideCursor();
    if (waiting)
        QApplication::restoreOverrideCursor();
    const int answer = QOrvandoPrompt::question(
        m_pMainWidget, QMessageBox::Warning, tr("Attenzione"), text,
        {{source.isEmpty() ? tr("Ricrea e salva") : tr("Ripristina e salva"), QMessageBox::AcceptRole},
         {tr("Annulla"), QMessageBox::RejectRole}},
        1);
    if (answer != 0)
        return false;
    QString why;
    if (restoreArchiveFolder(source, &why)) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return true;
    }
    QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Critical, tr("Errore"),
                            tr("La cartella archivio del progetto\n%1\nnon può essere ripristinata: %2\n"
                               "Il progetto non è stato salvato.")
                                .arg(native, why));
    return false;
}

bool QProjectChildWindow::restoreArchiveFolder(const QString &source, QString *why)
{
    const QString folder = projectDoc()->getProjArchDir();
    const QString root = m_pMainWindow ? m_pMainWindow->projectArchPath() : QProjectDoc::defaultArchRoot();
    // Only where the open made it: a folder of the archive root.
    if (!QOrvandoCom::isPathInside(root, folder)) {
        *why = tr("la cartella non è nella cartella degli archivi %1").arg(QDir::toNativeSeparators(root));
        return false;
    }
    QProjectDoc disk;
    if (!source.isEmpty() && !QOrvandoDoc::loadProjectFile(source, disk, why))
        return false;
    // The archive root is where the walk starts, named by the machine
    // folder's settings: links on its own path are the user's.
    // file-act: the archive root itself, the start of every walk below it
    if (!QDir().mkpath(root)) {
        *why = tr("impossibile creare la cartella");
        return false;
    }
    // Unlike making the folder by its path and unpacking into that path,
    // it is made and opened at once from the archive root's descriptor
    // (no link followed below the root), and every file is made inside it
    // through the folder's own, exclusively: a folder swapped for a link
    // to a user's folder as it was made received the project's files, and
    // the user's files of the same names were replaced.
    const QFileInfo info(folder);
    const QFolderHandle above = QFolderHandle::openBeneath(root, info.absolutePath());
    const QFolderHandle made = above.makeSub(info.fileName());
    if (!made.isOpen()) {
        const QString at = QDir::toNativeSeparators(made.path());
        if (made.error() == ELOOP)
            *why = tr("%1 è un collegamento, che non viene seguito").arg(at);
        else if (made.error() == EEXIST)
            *why = tr("al suo posto è comparso nel frattempo qualcos'altro, che resta com'è");
        else
            *why = tr("impossibile creare la cartella: %1").arg(qt_error_string(made.error()));
        return false;
    }
    // Its lock may have gone with it.
    if (!m_pArchiveLock || !m_pArchiveLock->isStillAt())
        holdArchiveLock();
    QStringList written;
    if (disk.refProjectArchive()->extractFiles(made, QFolderHandle::eWriteNew, why, &written))
        return true;
    // Short of a file, the folder would be packed as the whole archive:
    // what was made here goes, through the folder's own descriptor.
    for (const QString &file : std::as_const(written))
        made.removeFile(file);
    above.removeEmptySub(info.fileName(), made);
    return false;
}

bool QProjectChildWindow::writeProject(const QString &fileName)
{
    // A folder gone since the open is not packed as it is found (empty):
    // the user is asked first, and nothing is written without it.
    if (!keepArchiveFolder())
        return false;
    QStatusBar *status = m_pMainWidget ? m_pMainWidget->statusBar() : nullptr;
    if (status)
        status->showMessage(tr("Scrittura progetto"));

    // A polyline still open is drawing the user sees: it goes into the plane
    // before the file is written, not after (the save would then leave it
    // out while the window counted it as saved).
    if (m_pProjectView)
        m_pProjectView->confirmPen(m_pProjectView->plane());

    QProjectDoc *project = projectDoc();
    // What the preparation changes in the project comes back when the file
    // cannot be written: the project stays as it was, and modified. Only
    // the trimming below changes the commands and the free-mode data, the
    // parts of a large project that copy deep (one object per command): the
    // copy leaves them out otherwise, and they stay where they are.
    const bool trimCommands = project->hasProjectCommandConfirmed() && !(m_nModificationKinds & eModPlane)
                              && ProjectFileRules::hasCommandsBeyondElaboratedSize(*project);
    QCommand heldCommands;
    QProjectFreeMode heldFreeMode;
    auto swapHeld = [&]() {
        if (trimCommands)
            return;
        std::swap(heldCommands, *project->refCommands());
        std::swap(heldFreeMode, *project->refFreeMode());
    };
    swapHeld();
    const QProjectDoc before(*project);
    swapHeld();

    const QString name = strippedName(fileName);
    project->refDocInfo()->setName(name);
    project->setPathFileName(fileName);
    project->refDataEla()->replaceDisDevName(name);
    if (!project->isFreeCmdMode())
        m_pImage->importImagePlane();
    else
        keepFreeModeVellPlanes(false);
    project->compileHeader();
    m_pImage->createPreview();
    // A folder that cannot be packed whole (a file unreadable, more than a
    // file may carry) would be written short of its files, and the project
    // holds no other copy of them: the write is not made and says why.
    QString archiveError;
    const bool packed = project->importProjArch(&archiveError);
    if (trimCommands)
        ProjectFileRules::trimCommandsToElaboratedSize(*project);
    if (isModified()) {
        if (!project->isFreeCmdMode() && !project->scsIsModeControl())
            project->incProjectRevision();
        if (m_nModificationKinds & (eModPlane | eModNewProject | eModSkel))
            project->resetProjectStatus();
    }
    const bool doNotAskScs = m_bDoNotAskScs;
    m_bDoNotAskScs = false;
    project->updateMapPatCol(m_pImage->getHistogram(0));
    project->discardScsZone();

    const bool written = packed && m_pDoc->saveProject(fileName);
    if (status)
        status->clearMessage();
    if (!written) {
        const QString reason = packed ? m_pDoc->lastError() : archiveError;
        swapHeld();
        *project = before;
        swapHeld();
        m_bDoNotAskScs = doNotAskScs;
        QApplication::restoreOverrideCursor();
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Critical, tr("Errore"),
                                tr("Impossibile scrivere il progetto\n%1\n%2\n"
                                   "Il file precedente non è stato modificato.")
                                    .arg(QDir::toNativeSeparators(fileName), reason));
        return false;
    }

    setCurrentFile(fileName, false);
    m_strReadFrom = fileName;
    project->setProjPath(fileName);
    project->setPathFileName(fileName);
    // The folder keeps the archive's files; the project need not.
    project->releasePackedArchive();

    // The copies the window works on carry the new name too: the free-mode
    // work copy names the codification, the article build's copy its files.
    QList<QProjectDoc *> copies;
    if (m_pWorkDoc && m_pWorkDoc->refProjectDoc() != project)
        copies << m_pWorkDoc->refProjectDoc();
    if (m_bBuildArtOpen && m_pDockBuildArt && m_pDockBuildArt->projectDoc()
        && !copies.contains(m_pDockBuildArt->projectDoc()) && m_pDockBuildArt->projectDoc() != project)
        copies << m_pDockBuildArt->projectDoc();
    for (QProjectDoc *copy : std::as_const(copies)) {
        if (!copy)
            continue;
        copy->refDocInfo()->setName(name);
        copy->setPathFileName(fileName);
        copy->setProjPath(fileName);
        copy->refDataEla()->replaceDisDevName(name);
    }
    snapshotSavedDoc();
    return true;
}

bool QProjectChildWindow::finishCreateSize(bool ok, bool *restored)
{
    if (restored)
        *restored = false;
    if (ok && !m_strDerivedFileName.isEmpty() && writeProject(m_strDerivedFileName)) {
        renameProjectArchive();
        const int kind = (m_pCreateSize && m_pCreateSize->m_nMode != 0) ? QOrvandoMessageBox::eCreateDimensionsDone
                                                                         : QOrvandoMessageBox::eCreateSizeDone;
        // What the derivation could not link again is said with its end.
        QOrvandoMessageBox::execCreateSizeAdvisor(
            kind, m_pCreateSize ? m_pCreateSize->clearedNames().join(QLatin1Char('\n')) : QString(), 0);
        return true;
    }
    if (QOrvandoRegistry::environmentEnblResizeShowErr()) {
        // The switch leaves the derived state on screen for inspection. It
        // stood there under the source's name, and the next "Salva" wrote
        // it over the source file: it is shown without a file of its own
        // instead (under the derived name when one was chosen), so that any
        // save asks for a name, and the source's lock is let go.
        m_bUntitled = true;
        if (!m_strDerivedFileName.isEmpty())
            m_strCurrentFile = m_strDerivedFileName;
        const QString title = m_strCurrentFile + QStringLiteral("[*]");
        if (m_pMainWidget)
            m_pMainWidget->setWindowTitle(title);
        setWindowTitle(title);
        setWindowModified(true);
        if (m_pFileLock)
            m_pFileLock->close();
        return false;
    }
    if (!m_pSourceDoc)
        return false;
    // Reloading the planes replaces the engine document (the old one is
    // released there, once).
    *m_pDoc = *m_pSourceDoc;
    QProjectDoc *project = projectDoc();
    // The machine goes back to the layout the project was made for.
    if (m_pMachine) {
        m_pMachine->applyMachineInfo(*project->refMachineInfo());
        m_pMachine->loadMachineLayout();
    }
    if (!m_pImage->loadHBitmapPlanes())
        return false;
    if (m_pProjectView)
        m_pProjectView->resetSceneRect();
    setRulersRange(project->getWidth(), project->getHeight(), 0);
    if (m_pSchemeView)
        m_pSchemeView->alignClusters(project->getHeight());
    if (m_pSkelView)
        m_pSkelView->alignClusters(project->getHeight());
    if (m_pScsView)
        m_pScsView->alignClusters(project->getHeight());
    // The modified state stays: the snapshot may hold edits not yet saved.
    // The planes' engine document is new: its undo history starts here.
    if (m_pProjectView)
        m_pProjectView->markUndoBase();
    if (restored)
        *restored = true;
    return false;
}

// ---------------------------------------------------------------- closing

bool QProjectChildWindow::maybeSave()
{
    if (!isModified())
        return true;
    const int answer = QOrvandoPrompt::question(
        m_pMainWidget, QMessageBox::Warning, tr("Attenzione"),
        tr("Il progetto '%1' è stato modificato!.\nVuoi salvare le modifiche fatte ?").arg(userFriendlyCurrentFile()),
        {{tr("Salva"), QMessageBox::AcceptRole},
         {tr("Esci"), QMessageBox::DestructiveRole},
         {tr("Annulla"), QMessageBox::RejectRole}},
        0, QStringLiteral(":/Orvando/Resources/Orvando.PNG"));
    if (answer == 0)
        return saveAtClose();
    if (answer == 2)
        return false;
    return true;
}

bool QProjectChildWindow::saveAtClose()
{
    // The shifted view is the screen's only: the file never holds it. The
    // main window's Save takes it off around the write; a close that saves
    // must do the same.
    const int shift = m_pMainWindow ? m_pMainWindow->takeOffShiftedView(this) : 0;
    if (shift < 0 || (!m_pMainWindow && m_pImage && m_pImage->sfasaAmount() != 0)) {
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Critical, tr("Errore"),
                                tr("Il progetto '%1' mostra la vista sfasata e non può essere salvato così:\n"
                                   "togliere la vista sfasata e salvare.")
                                    .arg(userFriendlyCurrentFile()));
        return false;
    }
    if (save())
        return true;
    if (m_pMainWindow)
        m_pMainWindow->putBackShiftedView(shift);
    return false;
}

bool QProjectChildWindow::canClose()
{
    if (isCommandMode() && m_pDockCommand && !m_pDockCommand->canClose())
        return false;
    return closeBuildArtIfOpen();
}

bool QProjectChildWindow::askFreeModeClose(bool *drop)
{
    *drop = false;
    if (isFreeCmdReportOpen()) {
        QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdReportOpen, QString(), QString());
        return false;
    }
    if (isModified()) {
        const int answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdModified,
                                                                      QString(), QString());
        if (answer == QMessageBox::Ignore)
            return false;
        // Dropped only once the dock agreed too: its No keeps the window
        // modified, as it was.
        *drop = answer == QMessageBox::No;
    }
    return canClose();
}

void QProjectChildWindow::confirmFreeModeClose(bool drop)
{
    if (drop)
        setModified(false, 0);
    m_bFreeModeCloseConfirmed = true;
}

bool QProjectChildWindow::closeBuildArtIfOpen()
{
    if (m_pDockBuildArt && m_pDockBuildArt->isVisible()) {
        if (!m_pDockBuildArt->confirmDiscard())
            return false;
        slotCloseBuildArt(false);
    }
    return true;
}

bool QProjectChildWindow::closeChild()
{
    // The file lock is released by the close itself, once the user agreed:
    // a project kept open stays locked.
    return close();
}

void QProjectChildWindow::closeEvent(QCloseEvent *event)
{
    QProjectDoc *project = projectDoc();
    if (project && project->isFreeCmdMode()) {
        // The close button, "Chiudi", "Chiudi tutto" and the exit with
        // another window in front ask what "Chiudi progetto" asks, where a
        // silent save lost the edits the dock held not applied or not
        // confirmed (the free-mode data take the work copy's commands only
        // at OK), and saved or dropped the changes unasked. Asked once: by
        // the main window when it asked already, else here.
        const bool asked = m_bFreeModeCloseConfirmed;
        m_bFreeModeCloseConfirmed = false;
        if (!asked) {
            bool drop = false;
            if (!askFreeModeClose(&drop)) {
                event->ignore();
                return;
            }
            if (drop)
                setModified(false, 0);
        }
        if (isModified() && !saveAtClose()) {
            event->ignore();
            return;
        }
    } else {
        if (!canClose() || !maybeSave()) {
            event->ignore();
            return;
        }
    }
    if (childMode()) {
        // The reference taken as the project opened goes back; the last one
        // of a configuration clears its buttons from the colour bars.
        if (m_pMainWindow && project) {
            const QMachineInfo *info = project->refMachineInfo();
            m_pMainWindow->mapDockColorsProject()->release(info->getMachineName(), info->nameCfgNoDescription());
        }
        storeChildMode(false);
    }
    event->accept();
    QMdiSubWindow::closeEvent(event);
    if (project)
        project->deleteProjArch(m_pMainWindow ? m_pMainWindow->projectArchPath() : QString());
    releaseArchiveLock();
    if (m_pProjectView)
        m_pProjectView->m_bCommandMode = false;
    if (m_pDockCommand) {
        m_pDockCommand->hideDock();
        m_pDockCommand->setVisible(false);
    }
    if (m_pFileLock)
        m_pFileLock->close();
    if (m_pMainWindow) {
        // The window goes away: the main window must not keep it as the
        // last active one.
        m_pMainWindow->forgetLastActiveChild(this);
        // Not only the close-project command ends the measuring.
        m_pMainWindow->endCoordinatesOf(this);
        m_pMainWindow->checkNoChildLeft();
    }
}

// ---------------------------------------------------------------- new projects

void QProjectChildWindow::scsFeedsCheck(const QVector<int> &before)
{
    const int feeds = m_pMachine && m_pMachine->refMacParameter() ? m_pMachine->refMacParameter()->countCadLav() : 0;
    const QVector<int> states = ProjectFileRules::scsFeedStates(before, m_pDoc->scsFeedsAvailable(), feeds);
    if (!states.isEmpty() && m_pScsManager)
        m_pScsManager->updateZonesFeeds(states);
}

void QProjectChildWindow::connectDockBuildArt()
{
    if (!m_pDockBuildArt)
        return;
    connect(m_pDockBuildArt, &QDockBuildArt::signalViewCommand, this, &QProjectChildWindow::slotViewCommand,
            Qt::UniqueConnection);
    connect(m_pDockBuildArt, &QDockBuildArt::signalRefreshCommand, this, &QProjectChildWindow::slotRefreshCommand,
            Qt::UniqueConnection);
}

// ---------------------------------------------------------------- memo, report, image

bool QProjectChildWindow::editMemo()
{
    const QString kept = projectDoc()->refDocInfo()->getMemo();
    QDlgProjectMemo dialog(m_pDoc, this, m_bBuildArtOpen);
    if (dialog.exec() == QDialog::Accepted && projectDoc()->refDocInfo()->getMemo() != kept)
        setModified(true, eModMemo);
    return true;
}

bool QProjectChildWindow::showReport()
{
    QDlgReport dialog(m_pDoc, m_bBuildArtOpen, nullptr);
    if (dialog.exec() != 0)
        setModified(true, eModMemo);
    return true;
}

bool QProjectChildWindow::exportPlaneImage(const QString &folder, const QString &format, QString *error)
{
    const QString base = QFileInfo(projectDoc()->getPathFileName()).completeBaseName();
    if (base.isEmpty() || folder.isEmpty() || !m_pImage)
        return false;
    int size = 0;
    uchar *buffer = ToolsAllocHBitmapBuffer(m_pImage->toolsDoc(), m_pImage->arPlane[0], &size);
    if (!buffer)
        return false;
    const QImage image = QImage::fromData(buffer, size, "BMP");
    const QString path = QStringLiteral("%1/%2.%3").arg(folder, base, format);
    const QByteArray imageFormat = format.toLatin1();
    const QString failed = image.isNull() ? tr("l'immagine del piano non può essere creata")
                                          : QOrvandoFileWriter::write(path, [&](QIODevice &device) {
                                                return image.save(&device, imageFormat.constData());
                                            });
    ToolsDeallocHBitmapBuffer(buffer);
    if (error)
        *error = failed;
    return failed.isEmpty();
}
