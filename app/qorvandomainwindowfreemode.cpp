// The main window's commands of free-command mode and of the machine side of
// the active project: entering, leaving and restarting free-command mode,
// its lock, report, memo, import, export and undo of an import, the
// protected mode, the colour data of a Vell plane and the command dock.

#include "qorvandomainwindow.h"

#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgvellalimdata.h"
#include "qdlgvellknitdata.h"
#include "qorvandodoc.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "tools.h"

#include <QAction>
#include <QDir>

namespace {

QProjectChildWindow *activeProject(const QOrvandoMainWindow *window)
{
    return qobject_cast<QProjectChildWindow *>(window->activeChild());
}

// The action that ran a forwarded operation stays checked while it runs,
// and is unchecked afterwards, also when there is nothing to run it on.
template <typename Operation>
void runChecked(QObject *sender, Operation operation)
{
    auto *action = qobject_cast<QAction *>(sender);
    if (action)
        action->setChecked(true);
    operation();
    if (action)
        action->setChecked(false);
}

} // namespace

void QOrvandoMainWindow::setFreeModePanels(bool on)
{
    QProjectChildWindow *child = activeProject(this);
    if (!child)
        return;
    if (!child->isMaximized())
        child->showMaximized();
    if (on) {
        emit signal_toolReset(true);
        if (child->currentPlane() == eProjViewPlaneStitch || child->currentPlane() == eProjViewPlaneFinger)
            child->setViewPlane(eProjViewPlaneCyl, false);
        if (QDockBuildArt *dock = child->dockBuildArt())
            dock->setProject(child->workDoc(), child->projectImage(), child->orvandoMachine());
        child->setBuildArtOpen(true);
        showPanelsForView(child->currentPlane(), false);
    } else {
        if (QDockBuildArt *dock = child->dockBuildArt())
            dock->hide();
        child->setBuildArtOpen(false);
        child->setBuildArtModified(false);
        if (QDockCommand *dock = child->dockCommand())
            dock->hideDock();
        if (m_pMdiArea)
            m_pMdiArea->setActiveSubWindow(child);
        showPanelsForView(child->currentPlane(), true);
    }
    updateMenus(true);
}

void QOrvandoMainWindow::commandsApplied()
{
    if (QDockCommand *dock = activeDockCommand())
        dock->setOkPending();
    updateMenus(true);
}

void QOrvandoMainWindow::slotFreeCmdModeEnt()
{
    QProjectChildWindow *child = activeProject(this);
    if (!child || !child->projectDoc())
        return;
    QProjectDoc *project = child->projectDoc();
    QProjectFreeMode *free = project->refFreeMode();
    bool realign = false;
    if (free->elaStamp != 0) {
        if (free->flags & QProjectFreeMode::FlagReinit) {
            if (free->scsIsModeControl()
                && QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdRealignScsSize,
                                                              QString(), QString()) == QMessageBox::No)
                return;
            if (QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdRealign,
                                                           QString(), QString()) == QMessageBox::No)
                return;
            free->flags &= ~quint32(QProjectFreeMode::FlagReinit);
            realign = true;
        } else if (project->commandSetStamp() != free->elaStamp) {
            if (QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdStampsDiffer,
                                                           QString(), QString()) == QMessageBox::Ignore)
                return;
            realign = true;
        }
    }
    child->snapshotFreeModeDoc();
    setFreeModePanels(true);
    child->enterFreeMode(realign, false);
    updateMenus(true);
}

void QOrvandoMainWindow::slotFreeCmdModeExi()
{
    QProjectChildWindow *child = activeProject(this);
    if (!child)
        return;
    if (QDockCommand *dock = child->dockCommand()) {
        int question = -1;
        if (dock->isApplyEnabled())
            question = QOrvandoMessageBox::eFreeCmdApplyEnabled;
        else if (dock->isOkPending())
            question = QOrvandoMessageBox::eFreeCmdOkPending;
        else if (dock->isOkEnabled())
            question = QOrvandoMessageBox::eFreeCmdOkEnabled;
        if (question >= 0
            && QOrvandoMessageBox::execFreeCmdModeAdvisor(question, QString(), QString()) == QMessageBox::No)
            return;
    }
    if (child->isModified()) {
        const int answer = QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdModified,
                                                                      QString(), QString());
        if (answer == QMessageBox::Ignore)
            return;
        if (answer == QMessageBox::No && !child->restoreFreeModeBackup() && child->freeModeManager()) {
            // The rest is given back; the save that follows packs the
            // archive folder as it stands, so the user is told.
            const QString why = child->freeModeManager()->lastRestoreError();
            if (!why.isEmpty())
                QOrvandoMessageBox(tr("I file della cartella d'archivio %1 non sono tornati come erano "
                                      "prima della Modalità Comandi Liberi:\n%2\nIl progetto sarà salvato "
                                      "con i file come sono ora.")
                                       .arg(QDir::toNativeSeparators(child->projectDoc()->getProjArchDir()), why),
                                   this)
                    .execWarningOk();
        }
    }
    child->exitFreeMode();
    setFreeModePanels(false);
    updateMenus(true);
    // The file must not reopen in free-command mode.
    child->save();
}

void QOrvandoMainWindow::slotFreeCmdModeRes()
{
    QProjectChildWindow *child = activeProject(this);
    if (!child)
        return;
    // The views show the work copy that the new snapshot replaces: they are
    // taken off it first (and the project's own picture given back), or
    // they read a freed document and the next leave restores the work
    // copy's picture as the project's.
    if (child->isFreeModeActive())
        child->exitFreeMode();
    child->snapshotFreeModeDoc();
    setFreeModePanels(true);
    child->enterFreeMode(true, false);
}

void QOrvandoMainWindow::slotFreeCmdModeLockUnlock()
{
    QProjectChildWindow *child = activeProject(this);
    if (!child)
        return;
    if (child->isFreeModeLocked()) {
        if (QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdLocked,
                                                       QString(), QString()) != QMessageBox::Ignore)
            child->setFreeModeLocked(false);
    } else {
        child->setFreeModeLocked(true);
    }
    updateMenus(true);
}

void QOrvandoMainWindow::slotFreeCmdReport()
{
    if (QProjectChildWindow *child = activeProject(this))
        child->showFreeCmdReport();
    updateMenus(true);
}

void QOrvandoMainWindow::slotFreeCmdMemo()
{
    runChecked(sender(), [this]() {
        if (QProjectChildWindow *child = activeProject(this))
            child->editFreeModeMemo();
    });
}

void QOrvandoMainWindow::slotFreeCmdImport()
{
    runChecked(sender(), [this]() {
        if (QProjectChildWindow *child = activeProject(this))
            child->importFreeCommands();
    });
    updateMenus(true);
}

void QOrvandoMainWindow::slotFreeCmdExport()
{
    runChecked(sender(), [this]() {
        if (QProjectChildWindow *child = activeProject(this))
            child->exportFreeCommands();
    });
}

void QOrvandoMainWindow::slotFreeCmdUndoImport()
{
    runChecked(sender(), [this]() {
        if (QProjectChildWindow *child = activeProject(this))
            child->undoFreeCmdImport();
    });
    updateMenus(true);
}

void QOrvandoMainWindow::slotAssociaPatM()
{
    runChecked(sender(), [this]() {
        if (QProjectChildWindow *child = activeProject(this))
            child->execAssociaMglFreeMode();
    });
}

void QOrvandoMainWindow::slotProtectedMode()
{
    QProjectChildWindow *child = activeProject(this);
    if (!child || !child->projectDoc())
        return;
    QProjectDoc *project = child->projectDoc();
    if (project->isProtectedMode()) {
        project->setProtectedMode(false);
    } else {
        project->setProtectedMode(true);
        afterProtectionOn(child);
    }
    child->setModified(true, QProjectChildWindow::eModMemo);
    updateMenus(true);
}

void QOrvandoMainWindow::afterProtectionOn(QProjectChildWindow *child)
{
    m_toolState.setCurrentTool(ToolsId_None);
    // The colours chosen before may be ones the drawing does not use, which
    // a protected project cannot draw with: the bar shows the used ones
    // first, then picks among them.
    child->m_ucColorLeft[0] = 0;
    child->m_ucColorRight[0] = 0;
    if (m_pDockColorCylinder) {
        m_pDockColorCylinder->setProtectedMode(true);
        m_pDockColorCylinder->syncWithActiveChild();
    }
}

void QOrvandoMainWindow::slotVellPlaneAssignColors()
{
    QProjectChildWindow *child = activeProject(this);
    if (!child)
        return;
    const int plane = child->currentPlane();
    int result = 0;
    if (plane == eProjViewPlaneVellKnit) {
        QDlgVellKnitData dialog(child->orvandoDoc(), child->projectImage(), plane, nullptr);
        result = dialog.exec();
    } else {
        QDlgVellAlimData dialog(child->orvandoDoc(), child->projectImage(), plane, nullptr);
        result = dialog.exec();
    }
    if (result == QDialog::Accepted)
        child->setModified(true, QProjectChildWindow::eModVellColors);
    // A command, not a mode: its button does not stay pressed.
    if (m_pVellAssignColorsAct)
        m_pVellAssignColorsAct->setChecked(false);
    updateMenus(true);
}
