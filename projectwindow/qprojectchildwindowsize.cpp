// Size derivation from the project window: a new size ("Salva nuova
// taglia") and new dimensions ("Salva nuove dimensioni"). The caller takes
// the size-source snapshot first; a derivation that fails anywhere puts the
// document, the machine layout and the planes back from it and writes
// nothing, so the source file is never touched.
#include "qprojectchildwindow.h"

#include "auxplanes/qprojectcreatesize.h"
#include "drawingview/qprojectview.h"
#include "projectfilerules.h"

#include "qfilesharing.h"
#include "qmacparameter.h"
#include "qmachineinfo.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoprompt.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// The file lock goes back to the file the window stands for when the derived
// name was not written.
void releaseDerivedName(QFileSharing *lock, const QString &lockedBefore)
{
    if (!lock)
        return;
    if (!lockedBefore.isEmpty())
        lock->open(lockedBefore);
    else
        lock->close();
}

} // namespace

bool QProjectChildWindow::createNewSize(const QString &name, int newDiameter, int newNeedles, bool adaptRanks)
{
    QProjectDoc *project = projectDoc();
    if (!project || !m_pMachine || newDiameter <= 0 || newNeedles <= 0)
        return false;
    QMachineInfo *info = project->refMachineInfo();
    const int oldDiameter = info->getDiameter();
    const int oldNeedles = info->getNeedles() > 0 ? info->getNeedles() : project->getWidth();
    const int oldRanks = project->getHeight();
    const int feeds = m_pMachine->refMacParameter() ? m_pMachine->refMacParameter()->countCadLav() : 1;
    m_strDerivedFileName.clear();
    const int newRanks = adaptRanks ? QProjectCreateSize::adaptedRanks(oldRanks, oldNeedles, newNeedles, feeds)
                                    : oldRanks;

    const QString lockedBefore = m_pFileLock ? m_pFileLock->path() : QString();
    QString target;
    if (!askSaveFileName(tr("Salva nuova taglia"), ProjectFileRules::configPart(info->getNameCfg()),
                         ProjectFileRules::gaugePart(info->getGauge()), ProjectFileRules::diameterPart(newDiameter),
                         target, false))
        return false;

    if (project->scsIsModeControl() || project->refFreeMode()->scsIsModeControl())
        QOrvandoMessageBox::execCreateSizeAdvisor(QOrvandoMessageBox::eCreateSizeScsControl, QString(), 0);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    info->setDiameter(newDiameter);
    info->setNeedles(newNeedles);
    project->refCaricoDoc()->machineInfo = *info;
    project->refScaricoDoc()->machineInfo = *info;
    m_pMachine->applyMachineInfo(*info);
    if (!m_pMachine->loadMachineLayout()) {
        QApplication::restoreOverrideCursor();
        QOrvandoPrompt::message(m_pMainWidget, QMessageBox::Critical, tr("Errore"),
                                tr("Impossibile caricare i parametri macchina !!"));
        bool restored = false;
        finishCreateSize(false, &restored);
        restoreModifiedState(restored);
        releaseDerivedName(m_pFileLock, m_bUntitled ? QString() : lockedBefore);
        return false;
    }

    delete m_pCreateSize;
    m_pCreateSize = new QProjectCreateSize;
    m_pCreateSize->setup(this, m_pSkelView);
    m_pCreateSize->setSizeParams(name, oldDiameter, oldNeedles, oldRanks, newDiameter, newRanks);
    m_pCreateSize->setResizeParams(QProjectCreateSize::eNewSize, 0, 0, 0);
    // The resize's result is used: planes built on a drawing that was not
    // resized made a project of the old size under the new one's name.
    bool ok = m_pCreateSize->resizeImage();
    if (ok) {
        project->refFreeMode()->clearFreeMode();
        ok = m_pCreateSize->buildPlanes();
        if (!ok)
            QOrvandoMessageBox::execCreateSizeAdvisor(QOrvandoMessageBox::eCreateSizeBuildFailed, QString(), 0);
    }
    if (ok) {
        project->newSizeMovXcgSele(oldNeedles, newNeedles);
        m_strDerivedFileName = target;
        ok = m_pCreateSize->run();
    }
    QApplication::restoreOverrideCursor();
    if (ok && !project->scsIsModeControl())
        project->setProtectedMode(true);
    // The derivation's own changes of the drawing are no edit of the user's:
    // the derived project is written as the source was, clean (the command
    // is offered only so), its status and revision kept, as new dimensions
    // are written.
    if (ok) {
        m_bModified = false;
        m_nModificationKinds = 0;
    }
    // A half-derived project is never left open under the source's name:
    // Save would write it over the source.
    bool restored = false;
    const bool written = finishCreateSize(ok, &restored);
    if (!written) {
        restoreModifiedState(restored);
        releaseDerivedName(m_pFileLock, m_bUntitled ? QString() : lockedBefore);
    }
    if (m_pProjectView)
        emit m_pProjectView->signal_updateMenu();
    return written;
}

bool QProjectChildWindow::changeDimensions(int ranks, int mode, int position, int count1, int count2)
{
    QProjectDoc *project = projectDoc();
    if (!project || mode < QProjectCreateSize::eResize || mode > QProjectCreateSize::eDeleteRanks)
        return false;
    const QMachineInfo *info = project->refMachineInfo();
    const int diameter = info->getDiameter();
    const int needles = info->getNeedles() > 0 ? info->getNeedles() : project->getWidth();
    int newRanks = ranks + count1;
    if (mode == QProjectCreateSize::eInsertRanks)
        newRanks = ranks + count1 + count2;
    else if (mode == QProjectCreateSize::eDeleteRanks)
        newRanks = ranks - count1 - count2;
    m_strDerivedFileName.clear();

    const QString lockedBefore = m_pFileLock ? m_pFileLock->path() : QString();
    QString target;
    if (newRanks <= 0
        || !askSaveFileName(tr("Salva nuove dimensioni"), ProjectFileRules::configPart(info->getNameCfg()),
                            ProjectFileRules::gaugePart(info->getGauge()), QString(), target, true)) {
        // Ranks the drawing view already inserted or deleted go back.
        if (mode != QProjectCreateSize::eResize) {
            bool restored = false;
            finishCreateSize(false, &restored);
            restoreModifiedState(restored);
        }
        return false;
    }
    project->refDocInfo()->setName(QFileInfo(target).fileName());
    project->setPathFileName(target);

    delete m_pCreateSize;
    m_pCreateSize = new QProjectCreateSize;
    m_pCreateSize->setup(this, m_pSkelView);
    m_pCreateSize->setSizeParams(target, diameter, needles, ranks, diameter, newRanks);
    m_pCreateSize->setResizeParams(mode, position, count1, count2);
    bool ok = mode != QProjectCreateSize::eResize || m_pCreateSize->resizeImage();
    if (ok) {
        if (m_pProjectView)
            m_pProjectView->resetSceneRect();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ok = m_pCreateSize->buildPlanes();
        if (ok) {
            const int sign = mode == QProjectCreateSize::eDeleteRanks ? -1 : 1;
            // The ranks above the clicked one move by both counts, the
            // clicked rank by the count below: two blocks, the upper first.
            const int above = project->getCaricoLines() + position;
            project->remapMovXcgSele(above, sign * count1, 0);
            project->remapMovXcgSele(sign > 0 ? above - 1 : above - 1 - count2, 0, sign * count2);
            m_strDerivedFileName = target;
            ok = m_pCreateSize->run();
        } else {
            QOrvandoMessageBox::execCreateSizeAdvisor(QOrvandoMessageBox::eCreateDimensionsBuildFailed, QString(),
                                                      0);
        }
        QApplication::restoreOverrideCursor();
    }
    // The derived project is written as a clean one (the source's unsaved
    // edits add no revision step and reset no status in it), but the
    // window's modified state changes only with a write that succeeded:
    // cleared before the write, a write that failed showed the source again
    // with its unsaved edits unmarked, and its close asked nothing.
    if (ok) {
        m_bModified = false;
        m_nModificationKinds = 0;
    }
    bool restored = false;
    const bool written = finishCreateSize(ok, &restored);
    if (!written) {
        restoreModifiedState(restored);
        releaseDerivedName(m_pFileLock, m_bUntitled ? QString() : lockedBefore);
        return false;
    }
    if (m_pProjectView) {
        m_pProjectView->resetUndo();
        emit m_pProjectView->signal_updateMenu();
    }
    return true;
}

void QProjectChildWindow::restoreModifiedState(bool restored)
{
    if (restored) {
        // The document came back from the size-source copy: so does the
        // state of its changes, exactly. The derivation's own drawing
        // changes (the rank tool's too) went with the derived document; an
        // unsaved drawing edit of the source keeps its mark, though the
        // reload emptied the undo history (taken for a save, the edit was
        // lost at the close).
        m_bModified = m_bSourceModified;
        m_nModificationKinds = m_nSourceKinds;
    } else {
        // A derived state stays on screen: nothing of it is saved.
        m_bModified = true;
        m_nModificationKinds |= isFreeModeActive() ? eModFreeMode : eModPlane;
    }
    assertModifiedState();
    if (!isFreeModeActive())
        setWindowModified(m_bModified);
    if (m_pProjectView)
        m_pProjectView->markUndoBase();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
}
