// The main window's file side: the one project loader, the recent files,
// saving, closing, importing a project from another folder, the image
// export, the new-project command and its helpers around the set-up dialog.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandoprompt.h"

#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdlggrhoptcoordinate.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockgrhtools.h"
#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockinfomgl.h"
#include "graphictools/qdockinfosim.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectsetup/qdlgprojectbrowserconc.h"
#include "projectwindow/projectfilerules.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgexport.h"
#include "qdlgopzionifile.h"
#include "qdlgprojectbrowser.h"
#include "qdlgsaveas.h"
#include "qdlgsetupacc.h"
#include "qfilesharing.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwaitcursor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>

namespace {

QProjectChildWindow *activeProjectChildOf(const QOrvandoMainWindow *mainWindow)
{
    return qobject_cast<QProjectChildWindow *>(mainWindow->activeChild());
}

const int kStatusNoteMs = 2000;
const int kSizeField = 9;

QString sizeFieldText(int width, int height)
{
    return QCoreApplication::translate("QOrvandoMainWindow", "  X:%1  Y:%2  ").arg(width).arg(height);
}

// The manual command plane was built on older automatic commands.
bool freeModeStampsDiffer(QProjectDoc *doc)
{
    const int stamp = doc->refFreeMode()->elaStamp;
    return stamp != 0 && stamp != doc->commandSetStamp();
}

} // namespace

// ---- the project loader

void QOrvandoMainWindow::loadProject(const QString &ext, const QString &fileName)
{
    if (!m_pMdiArea)
        return;
    if (QChildWindow *open = m_pMdiArea->findChildWindow(fileName)) {
        // Already open: its window comes to the front and is activated as
        // any window is. Only announcing it would lay its panels and menus
        // over the window left in front (which lost its command dock and
        // article build, and its free mode could no longer be left).
        if (m_pMdiArea->activeChild() != open)
            m_pMdiArea->setActiveSubWindow(open);
        else
            m_pMdiArea->notifySubWindowActivated(open);
        return;
    }
    if (ext != QOrvandoCom::projectFilesExt())
        return;

    QWaitCursor wait;
    QProjectChildWindow *child = createMdiChild(m_pScene);
    if (!child)
        return;
    auto drop = [this, child]() {
        m_pMdiArea->removeSubWindow(child);
        child->closeChild();
    };

    child->connectDockBuildArt();

    // The window's loader shows a wait cursor of its own, and its messages
    // without one.
    wait.release();
    const bool loaded = child->loadFile(fileName);
    wait.hold();
    if (!loaded) {
        drop();
        return;
    }

    QProjectDoc *doc = child->projectDoc();
    doc->setPathFileName(fileName);
    doc->setProjPath(fileName);
    doc->loaded = true;
    const QMachineInfo *info = doc->refMachineInfo();
    m_pRegistry->setLastCfg(info->getNameCfg());
    m_pRegistry->setLastDiametro(QString::number(info->getDiameter()));
    m_pRegistry->setLastGauge(QStringLiteral("%1").arg(info->getGauge()));
    m_pRegistry->setLastNeedles(QString::number(info->getNeedles()));

    if (!child->openSharedFile(fileName)) {
        drop();
        return;
    }
    if (child->isSharedReadOnly()) {
        // Another running program holds the file, its folder takes no lock
        // file, or something that is no lock file lies at its lock (told by
        // name, not as a program that has it open): it is shown, but saving
        // it under its name goes through Save As.
        wait.release();
        const QFileSharing *lock = child->fileLock();
        const QString fault = lock ? lock->lockFaultText() : QString();
        const QString text =
            !fault.isEmpty()
                ? tr("Il progetto '%1' viene aperto in sola lettura:\n%2.\n"
                     "Per salvarlo occorre un nuovo nome, oppure togliere quel file e aprire di nuovo il progetto.")
                      .arg(QDir::toNativeSeparators(fileName), fault)
            : QFileSharing().TstFileLocked(fileName) == QFileSharing::eLockHeldHere
                ? tr("Il progetto '%1' è già aperto in un'altra finestra di Orvando, con un altro nome.\n"
                     "Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.")
                      .arg(QDir::toNativeSeparators(fileName))
            : child->isSharedFolderRefused()
                ? tr("Il progetto '%1' è in una cartella che non può essere scritta:\n%2\n"
                     "Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.")
                      .arg(QDir::toNativeSeparators(fileName),
                           QDir::toNativeSeparators(QFileInfo(fileName).absolutePath()))
                : tr("Il progetto '%1' è aperto da un altro programma.\n"
                     "Viene aperto in sola lettura: per salvarlo occorre un nuovo nome.")
                      .arg(QDir::toNativeSeparators(fileName));
        QOrvandoPrompt::message(this, QMessageBox::Warning, tr("Attenzione"), text);
    }

    child->refreshViews();
    showNewChild(child);
    m_pMdiArea->setActiveSubWindow(child);

    setPanelsAllowed(true);
    showPanelsForView(0, true);
    child->showScsIfEnabled();
    child->updateSideViews();

    if (doc->isFreeCmdMode()) {
        // Saved in free-command mode: it opens in it, on a fresh work copy.
        child->snapshotFreeModeDoc();
        setFreeModePanels(true);
        child->enterFreeMode(false, true);
        QProjectDoc *work = child->workProjectDoc();
        if (work && work->refFreeMode()->scs.isModeControl()) {
            wait.release();
            QOrvandoMessageBox box(tr("Attenzione :\nSCS è in Controllo Taglia !!!\n"
                                      "Alcune modifiche al progetto non sono possibili !\n"
                                      "Per sbloccarle è necessario selezionare:\n\"Abilita Acquisizione\"\n"
                                      "ed eliminare l'Acquisizione SCS\nIl Controllo Taglia verrà perso !"),
                                   this);
            box.execWarningClose();
        }
    } else {
        if (doc->isFreeCmdCoded()) {
            wait.release();
            QOrvandoMessageBox box(tr("Attenzione :\nIl progetto è stato ultimamente codificato in\n"
                                      "modalità Piano Comandi Libero !!!"),
                                   this);
            box.execWarningClose();
        }
        if (doc->scsIsModeControl() || doc->refFreeMode()->scs.isModeControl()) {
            wait.release();
            QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsControlOnLoad, QString());
        }
        // While a step of the article build is due, the automatic commands
        // are not final: the realignment waits for them.
        doc->freeCmdAttention = freeModeStampsDiffer(doc) && !isArticleBuildPending();
    }
    updateMenus(true);
}

void QOrvandoMainWindow::showNewChild(QProjectChildWindow *child)
{
    if (!child)
        return;
    child->show();
    child->setViewPlane(0, true);
    if (m_pDockOverView) {
        m_pDockOverView->m_bShowDock = m_pRegistry->getShowOverview();
        m_pDockOverView->setVisible(m_pDockOverView->m_bShowDock);
    }
    child->showScsIfEnabled();
}

// ---- open

void QOrvandoMainWindow::open()
{
    QString folder = m_pRegistry->getProjectsPath();
    if (QProjectDoc *doc = activeProjectDoc()) {
        // The active project's folder.
        if (!doc->getPathFileName().isEmpty())
            folder = QFileInfo(doc->getPathFileName()).absolutePath();
    }
    QDlgProjectBrowser browser(QDlgProjectBrowser::eModeOpen, this);
    browser.browse(folder);
    QApplication::restoreOverrideCursor();
    if (browser.exec() != QDialog::Accepted)
        return;
    const QString path = browser.selectedProj();
    if (path.isEmpty())
        return;
    loadProject(QOrvandoCom::projectFilesExt(), path);
    if (m_pDlgOpzioniFile)
        m_pDlgOpzioniFile->hide();
}

void QOrvandoMainWindow::openRecentFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    if (!path.endsWith(QOrvandoCom::projectFilesExt())) {
        statusBar()->showMessage(tr("Apertura file fallita !!"), kStatusNoteMs);
        return;
    }
    loadProject(QOrvandoCom::projectFilesExt(), path);
}

void QOrvandoMainWindow::openLast()
{
    QStringList recent;
    m_pRegistry->loadRecentFileList(recent);
    if (recent.isEmpty())
        return;
    loadProject(QOrvandoCom::projectFilesExt(), recent.first());
    if (m_pDlgOpzioniFile)
        m_pDlgOpzioniFile->hide();
}

// ---- recent files

void QOrvandoMainWindow::updateRecentFileList(const QString &fileName)
{
    QStringList recent;
    m_pRegistry->loadRecentFileList(recent);
    recent.removeAll(fileName);
    recent.prepend(fileName);
    while (recent.size() > QOrvandoRegistry::maxRecentFiles)
        recent.removeLast();
    m_pRegistry->saveRecentFileList(recent);
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *mainWindow = qobject_cast<QOrvandoMainWindow *>(widget))
            mainWindow->updateRecentFileActions();
}

QAction *QOrvandoMainWindow::recentFileAction(int index) const
{
    return (index >= 0 && index < 10) ? m_pRecentFileActs[index] : nullptr;
}

void QOrvandoMainWindow::updateRecentFileActions()
{
    for (int i = 0; i < 10; ++i) {
        if (m_pRecentFileActs[i])
            continue;
        m_pRecentFileActs[i] = new QAction(this);
        m_pRecentFileActs[i]->setVisible(false);
        connect(m_pRecentFileActs[i], &QAction::triggered, this, &QOrvandoMainWindow::openRecentFile);
    }
    QStringList recent;
    m_pRegistry->loadRecentFileList(recent);
    const int n = qMin(int(recent.size()), 10);
    for (int i = 0; i < n; ++i) {
        m_pRecentFileActs[i]->setText(tr("&%1 %2").arg(i + 1).arg(strippedName(recent.at(i))));
        m_pRecentFileActs[i]->setData(recent.at(i));
        m_pRecentFileActs[i]->setVisible(true);
        m_pRecentFileActs[i]->setEnabled(true);
    }
    for (int i = n; i < 10; ++i)
        m_pRecentFileActs[i]->setVisible(false);
}

bool QOrvandoMainWindow::showRecentFilesPopup()
{
    QStringList recent;
    m_pRegistry->loadRecentFileList(recent);
    if (m_pDlgOpzioniFile)
        showStartDialog();
    QMenu menu(this);
    const int n = qMin(int(recent.size()), 10);
    for (int i = 0; i < n; ++i) {
        const QString text = tr("&%1 %2").arg(i + 1).arg(strippedName(recent.at(i)));
        if (!text.endsWith(QOrvandoCom::projectFilesExt()))
            continue;
        QAction *action = menu.addAction(text);
        action->setData(i);
    }
    if (menu.actions().isEmpty())
        return false;
    QPoint at;
    if (m_pDlgOpzioniFile) {
        const QRect g = m_pDlgOpzioniFile->geometry();
        at = QPoint(g.left() + g.width(), g.top() + g.height() / 2);
    }
    const int chosen = QOrvandoPrompt::popupMenu(&menu, at);
    if (chosen < 0)
        return false;
    const int position = menu.actions().at(chosen)->data().toInt();
    if (m_pDlgOpzioniFile)
        m_pDlgOpzioniFile->hide();
    loadProject(QOrvandoCom::projectFilesExt(), recent.at(position));
    return true;
}

// ---- save

void QOrvandoMainWindow::save()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (!child || !child->projectDoc())
        return;
    QProjectDoc *doc = child->projectDoc();

    // The shifted view never reaches the file: it is taken off around the write.
    QProjectImage *image = child->projectImage();
    if (image && image->sfasaAmount() != 0 && child->isPlaneModified())
        doc->resetProjectStatus();

    doc->freeCmdAttention = false;
    const bool stampsDiffer = freeModeStampsDiffer(doc);

    // Saved compressed also while Undo is on: our compressed save is the
    // faster one, and a sixteenth of the size.
    const int shift = takeOffShiftedView();
    if (child->save())
        noteSaved();
    putBackShiftedView(shift);

    if (stampsDiffer && !isArticleBuildPending())
        doc->freeCmdAttention = true;
    if (doc->freeCmdAttention) {
        QOrvandoPrompt::message(
            child, QMessageBox::Warning, tr("Attenzione"),
            tr("Nel Report del Piano Manuale sono presenti comandi utente.\n"
               "E' necessario accedere al Piano Manuale per allinearlo al Piano Automatico:\n"
               "1-Seleziona i comandi presenti nel Report che vuoi recuperare\n"
               "2-Seleziona \"Ok\" della finestra Report\n"
               "3-Seleziona \"Applica\" poi \"Ok\" ed infine \"Salva\""));
        if (QProjectFreeModeManager *manager = child->freeModeManager())
            manager->m_bLock = false;
    }
    updateMenus(true);
}

void QOrvandoMainWindow::saveAs()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (!child)
        return;
    const int shift = takeOffShiftedView();
    if (child->saveAs())
        noteSaved();
    putBackShiftedView(shift);
}

void QOrvandoMainWindow::noteSaved()
{
    // The undo history went with the write.
    statusBar()->showMessage(tr("File salvato"), kStatusNoteMs);
    if (m_pUndoToolButton)
        m_pUndoToolButton->setEnabled(false);
    if (m_pRedoToolButton)
        m_pRedoToolButton->setEnabled(false);
}

// ---- close

void QOrvandoMainWindow::closeProject()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (!child)
        return;
    if (child->projectDoc() && child->projectDoc()->isFreeCmdMode()) {
        closeFreeModeProject();
        return;
    }
    if (!child->canClose())
        return;
    finishCloseProject(child);
}

void QOrvandoMainWindow::closeFreeModeProject()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (!child)
        return;
    bool drop = false;
    if (!child->askFreeModeClose(&drop))
        return;
    // The questions were answered here: the window's own close does not ask
    // them again, and another answer there cannot undo these.
    child->confirmFreeModeClose(drop);
    finishCloseProject(child);
}

void QOrvandoMainWindow::finishCloseProject(QProjectChildWindow *child)
{
    if (isRedCrossShown() || isBlueCrossShown())
        endMeasuring(child);
    // The last project going: no protected or inverted area outlives it.
    if (m_pMdiArea && m_pMdiArea->subWindowList().size() == 1)
        escapeCopyAreaAllChildren();
    QPointer<QProjectChildWindow> guard(child);
    if (!child->closeChild() && guard) {
        // The user kept the project: nothing of its state changes.
        return;
    }
    if (m_pMdiArea && m_pMdiArea->subWindowList().isEmpty())
        updateWindowTitle();
    updateStatusBar(kSizeField, sizeFieldText(0, 0));
}

// ---- import of a project from another folder

void QOrvandoMainWindow::importProject()
{
    const QString ext = QOrvandoCom::projectFilesExt();
    QString source;
    for (;;) {
        source = QOrvandoPrompt::getOpenFileName(this, tr("Seleziona Progetto Sorgente"), QDir::homePath(),
                                                 tr("Progetti (*.orv)"));
        if (source.isEmpty())
            return;
        if (source.endsWith(ext))
            break;
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameNoExtension, QString(), 0);
    }

    const QString failed = tr("Importazione progetto fallita.\n");
    QProjectDoc doc;
    QString reason;
    if (!QOrvandoDoc::loadProjectFile(source, doc, &reason)) {
        QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Orvando"),
                                failed + QDir::toNativeSeparators(source) + QLatin1Char('\n') + reason);
        return;
    }
    if (doc.refMachineInfo()->getMachineName() != m_pRegistry->getLastMachine()) {
        QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Orvando"),
                                tr("Importazione progetto fallita.\nLa macchina del progetto sorgente differisce "
                                   "da quella selezionata nel Orvando"));
        return;
    }

    // The proposed folder follows the archive's layout; a configuration
    // name from the file that is no plain folder name stays out of it.
    const QString projects = m_pRegistry->getProjectsPath();
    const QString cfg = doc.refMachineInfo()->getNameCfg();
    QString proposed = projects;
    if (QOrvandoCom::isSafePathName(cfg)) {
        proposed = QStringLiteral("%1/%2/%3").arg(projects, cfg, doc.makeGaugeDiamSubDir());
        // file-act: empty folders proposed in the user's projects folder; nothing is replaced or removed
        QDir().mkpath(proposed);
    }
    QString folder = QOrvandoPrompt::getExistingDirectory(this, tr("Selezionare la cartella destinazione"), proposed);
    if (folder.isEmpty())
        return;
    folder = QDir::cleanPath(QDir::fromNativeSeparators(folder));

    // A name for the copy in that folder; false when the user gives up.
    auto askName = [&](QString *name) {
        for (;;) {
            QDlgSaveAs dialog(folder, QString());
            if (dialog.exec() != QDialog::Accepted)
                return false;
            QString typed = dialog.newName();
            if (!typed.endsWith(ext))
                typed += ext;
            const ProjectFileRules::NameCheck check = ProjectFileRules::checkPlainProjectName(typed);
            if (check.result == ProjectFileRules::eNameOk) {
                *name = typed;
                return true;
            }
            ProjectFileRules::showNameCheck(check);
        }
    };

    QString name = QFileInfo(source).fileName();
    const ProjectFileRules::NameCheck sourceCheck = ProjectFileRules::checkPlainProjectName(name);
    if (sourceCheck.result != ProjectFileRules::eNameOk) {
        ProjectFileRules::showNameCheck(sourceCheck);
        if (!askName(&name))
            return;
    }
    QString target = folder + QLatin1Char('/') + name;

    for (;;) {
        // A target that is a link is refused, as Save As refuses one: the
        // user takes it for the file it points to, which the copy would not
        // reach (the writer replaces the link, also one made after this look).
        if (QFileInfo(target).isSymLink()) {
            QOrvandoPrompt::message(this, QMessageBox::Warning, tr("Orvando"), ProjectFileRules::linkTargetText(target));
            if (!askName(&name))
                return;
            target = folder + QLatin1Char('/') + name;
            continue;
        }
        const int lock = QFileSharing().TstFileLocked(target);
        if (lock == QFileSharing::eLockUnusable) {
            // Something that is no lock file lies at its lock: the target is
            // not written, and the reason names that file.
            QOrvandoPrompt::message(this, QMessageBox::Warning, tr("Orvando"),
                                    tr("Il progetto '%1' non può essere sovrascritto:\n%2.\nScegliere un altro nome.")
                                        .arg(QDir::toNativeSeparators(target), QFileSharing::lockFaultTextOf(target)));
            if (!askName(&name))
                return;
            target = folder + QLatin1Char('/') + name;
            continue;
        }
        if (lock == QFileSharing::eLockForeign || lock == QFileSharing::eLockHeldHere
            || (m_pMdiArea && m_pMdiArea->findChildWindow(target))) {
            // Overwriting a project that is open would lose what is done there.
            QOrvandoPrompt::message(this, QMessageBox::Warning, tr("Orvando"),
                                    tr("Il progetto '%1' è aperto e non può essere sovrascritto.\n"
                                       "Scegliere un altro nome.")
                                        .arg(QDir::toNativeSeparators(target)));
            if (!askName(&name))
                return;
            target = folder + QLatin1Char('/') + name;
            continue;
        }
        if (!QFileInfo::exists(target))
            break;
        const int answer = QOrvandoPrompt::question(
            nullptr, QMessageBox::Question, tr("Orvando"),
            tr("Attenzione:\nEsiste già un Progetto con lo stesso nome. Si vuole sovrascriverlo ?\n"
               "Si=Sovrascrivi  No=Annulla l'operazione di salvataggio"),
            {{tr("Si"), QMessageBox::YesRole}, {tr("No"), QMessageBox::NoRole},
             {tr("Salva con nome"), QMessageBox::ActionRole}},
            1);
        if (answer == 0)
            break;
        if (answer != 2)
            return;
        if (!askName(&name))
            return;
        target = folder + QLatin1Char('/') + name;
    }

    // The target's lock is held while it is written, so that no other
    // program opens it meanwhile; one taken since the question refuses it.
    QFileSharing targetLock;
    if (!targetLock.saveAs(target)) {
        const QString fault = targetLock.lockFaultText();
        const int held = QFileSharing().TstFileLocked(target);
        if (!fault.isEmpty() || held == QFileSharing::eLockForeign || held == QFileSharing::eLockHeldHere) {
            QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Orvando"),
                                    failed + (!fault.isEmpty() ? fault
                                                               : tr("Il progetto '%1' è aperto e non può essere "
                                                                    "sovrascritto.\nScegliere un altro nome.")
                                                                     .arg(QDir::toNativeSeparators(target))));
            return;
        }
        // Otherwise the folder takes no lock file: the write tells why.
    }
    if (QOrvandoDoc::saveProjectFile(target, doc, &reason))
        QOrvandoPrompt::message(this, QMessageBox::Information, tr("Orvando"),
                                tr("Importazione progetto terminata con successo.\n"));
    else
        QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Orvando"), failed + reason);
}

// ---- thin forwarders

void QOrvandoMainWindow::Concatena()
{
    QDlgProjectBrowserConc dialog(this);
    dialog.initDialog();
    QOrvExtModal::run(&dialog, QStringLiteral("QDlgProjectBrowserConc"), nullptr);
}

void QOrvandoMainWindow::importImage()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (child && child->importDrawing())
        statusBar()->showMessage(tr("Disegno importato"), kStatusNoteMs);
}

void QOrvandoMainWindow::printPreview()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (child && child->printPreview())
        statusBar()->showMessage(tr("File stampato"), kStatusNoteMs);
}

void QOrvandoMainWindow::print()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (child && child->print())
        statusBar()->showMessage(tr("File stampato"), kStatusNoteMs);
}

void QOrvandoMainWindow::exportImage()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (!child)
        return;
    int type = QDlgExport::eTypeBmp;
    QDlgExport dialog(type, m_pRegistry->getExportBmpPath(), nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.getPathDst();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool exported = false;
    QString why;
    if (type == QDlgExport::eTypeBmp)
        exported = child->exportPlaneImage(path, QStringLiteral("BMP"), &why);
    else if (type == QDlgExport::eTypeJpg)
        exported = child->exportPlaneImage(path, QStringLiteral("JPG"), &why);
    m_pRegistry->setExportBmpPath(path);
    QApplication::restoreOverrideCursor();
    if (exported)
        QOrvandoPrompt::message(this, QMessageBox::Information, tr("Informazione"), tr("Esportazione completata !"));
    else
        QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Errore"),
                                tr("Esportazione fallita !\nImpossibile scrivere l'immagine nella cartella\n%1")
                                        .arg(QDir::toNativeSeparators(path))
                                    + (why.isEmpty() ? QString() : QLatin1Char('\n') + why));
}

void QOrvandoMainWindow::exitW()
{
    if (QProjectChildWindow *child = activeProjectChildOf(this))
        if (!child->closeBuildArtIfOpen())
            return;
    // The main window first: its close asks the projects' questions while
    // a free-command report is still open and refuses then. Left to
    // closeAllWindows, whose order is the set of windows', the report was
    // at times closed before and the refusal skipped.
    if (!close())
        return;
    QApplication::closeAllWindows();
}

void QOrvandoMainWindow::propertyProj()
{
    QProjectChildWindow *child = activeProjectChildOf(this);
    if (!child)
        return;
    QDlgNewProject dialog(QDlgNewProject::eModeProperties, child, this);
    dialog.centreOnParent();
    dialog.exec();
}

void QOrvandoMainWindow::memo()
{
    if (QProjectChildWindow *child = activeProjectChildOf(this))
        child->editMemo();
}

void QOrvandoMainWindow::report()
{
    if (QProjectChildWindow *child = activeProjectChildOf(this))
        child->showReport();
}

void QOrvandoMainWindow::esci()
{
}

// ---- a new project

QString QOrvandoMainWindow::projectArchPath() const
{
    return m_pRegistry->getMachinePath() + QOrvandoCom::projectArchFolder();
}

int QOrvandoMainWindow::hideAllChildren(const QList<QMdiSubWindow *> &children)
{
    const int index = m_pMdiArea ? int(children.indexOf(m_pMdiArea->activeSubWindow())) : -1;
    for (QMdiSubWindow *window : children)
        if (window)
            window->hide();
    return index;
}

void QOrvandoMainWindow::showAllChildren(const QList<QMdiSubWindow *> &children, int index)
{
    for (QMdiSubWindow *window : children)
        if (window)
            window->show();
    if (index != -1 && index < children.size() && m_pMdiArea && children.at(index))
        m_pMdiArea->setActiveSubWindow(children.at(index));
}

void QOrvandoMainWindow::hideVisibleDocks(QVector<QWidget *> &docks)
{
    QWidget *const candidates[] = {m_pDockColorCylinder, m_pDockColorVellKnit, m_pDockColorVellMap,
                                   m_pDockColorVellShape, m_pDockGrhTools,     m_pDockInfoGui,
                                   m_pDockInfoMgl,        m_pDockInfoSim,      m_pDockOverView,
                                   activeDockBuildArt()};
    for (QWidget *dock : candidates) {
        if (dock && dock->isVisible()) {
            docks.append(dock);
            dock->hide();
        }
    }
    if (QDockCommand *command = activeDockCommand()) {
        if (command->isVisible()) {
            docks.append(command);
            command->hideDock();
        }
    }
}

void QOrvandoMainWindow::newProjectFile()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QVector<QWidget *> docks;
    hideVisibleDocks(docks);
    const QList<QMdiSubWindow *> children = m_pMdiArea ? m_pMdiArea->subWindowList() : QList<QMdiSubWindow *>();
    const int active = hideAllChildren(children);
    QProjectChildWindow *child = createMdiChild(m_pScene);
    if (child)
        child->hide(); // shown once the set-up is confirmed
    QApplication::restoreOverrideCursor();

    auto showAgain = [&]() {
        showAllChildren(children, active);
        for (QWidget *dock : docks)
            if (dock)
                dock->show();
    };
    // The refreshes while the set-up was open saw the docks hidden (in
    // free-command mode the command dock, which "Associazione PAT maglia",
    // the report, the export and the import follow): given up, the set-up
    // leaves every action as it found it.
    auto giveUp = [&]() {
        showAgain();
        updateMenus(true);
    };
    if (!child) {
        giveUp();
        return;
    }

    QPointer<QProjectChildWindow> guard(child);
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, child, this);
    dialog.centreOnParent();
    const int result = dialog.exec();

    if (result == QDialog::Accepted && guard) {
        showAgain();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        child->connectDockBuildArt();
        child->refreshViews();
        child->show();
        m_pMdiArea->setActiveSubWindow(child);
        child->setViewPlane(0, true);
        setPanelsAllowed(true);
        showPanelsForView(0, true);
        child->setModified(true, QProjectChildWindow::eModNewProject);
        updateMenus(true);
        QApplication::restoreOverrideCursor();
        save();
        return;
    }

    if (guard) {
        // The set-up was given up: the new project goes without a question.
        child->setModified(false, 0);
        m_pMdiArea->removeSubWindow(child);
        child->closeChild();
    }
    giveUp();
}
