// What is enabled, checked and shown follows the active project: every run
// of updateMenus recomputes all of it from the project's state.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"

#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdlgtoolswitchcolor.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qiconlabel.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

void enable(QAction *action, bool on)
{
    if (action)
        action->setEnabled(on);
}

void enable(QWidget *widget, bool on)
{
    if (widget)
        widget->setEnabled(on);
}

} // namespace

QOrvandoMainWindow::MenuState QOrvandoMainWindow::menuState() const
{
    MenuState s;
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    if (!child)
        return s;
    s.project = true;
    QProjectImage *image = child->projectImage();
    const int doc = image ? image->toolsDoc() : -1;
    // The colour switch holds the drawing as a selection does.
    s.idle = controlPointsState() == 0 && !(m_pDlgToolSwitchColor && m_pDlgToolSwitchColor->isVisible());
    s.shift = image ? image->sfasaAmount() : 0;
    s.unshifted = s.shift == 0;
    s.plane = child->currentPlane();
    s.modified = child->isModified();
    s.commandMode = child->isCommandMode();
    s.articleBuild = child->isBuildArtOpen();
    if (project) {
        s.free = project->isFreeCmdMode();
        s.protectedMode = project->isProtectedMode();
        s.scsControl = project->scsIsModeControl();
        s.confirmed = project->hasProjectCommandConfirmed() && !project->hasProjectScsModified();
        s.accConfirmed = project->hasProjectAssociaAccConfirmed();
        s.elaDev = project->hasProjectDataElaDev();
        s.attention = project->freeCmdAttention;
        s.loaded = project->loaded;
        s.freeScsControl = project->refFreeMode()->scsIsModeControl();
        if (s.free)
            if (QProjectDoc *work = child->workProjectDoc())
                s.workScsSize = work->scsIsModeControl();
    }
    s.readOnly = child->isSharedReadOnly();
    if (QProjectFreeModeManager *manager = child->freeModeManager())
        s.locked = manager->m_bLock;
    s.reportShown = child->isFreeCmdReportVisible();
    s.importUndoable = child->canUndoFreeCmdImport();
    if (QDockCommand *dock = child->dockCommand()) {
        s.dockShown = dock->isVisible();
        s.dockApply = dock->isApplyEnabled();
        s.dockOk = dock->isOkEnabled();
    }
    if (QDockWidget *buildArt = child->dockBuildArt())
        s.buildArtHidden = buildArt->isHidden();
    if (doc >= 0) {
        for (int p = 0; p <= 3 && !s.canUndoAny; ++p)
            s.canUndoAny = ToolsDrawCanUndo(doc, p) != 0;
        if (s.drawPlane() && !s.articleBuild) {
            s.canUndo = ToolsDrawCanUndo(doc, s.plane) != 0;
            s.canRedo = ToolsDrawCanRedo(doc, s.plane) != 0;
        }
    }
    return s;
}

void QOrvandoMainWindow::updateMenus(bool refresh)
{
    Q_UNUSED(refresh)
    if (!m_pFileMenu)
        return; // before the frame exists
    const MenuState s = menuState();
    const bool A = s.project;
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;

    // 1. Undo history gone on every plane: the plane edits no longer count.
    if (child && !s.canUndoAny)
        child->clearModifiedPlaneFlag();

    // 2. Title-strip plane buttons.
    if (child) {
        if (s.idle) {
            child->setCylButtonEnabled(true);
            child->setStitchPlaneButtonsEnabled(
                (project && project->hasProjectCommandConfirmed() && child->isModifiedOnlyMinor() && s.buildArtHidden
                 && s.unshifted)
                || s.commandMode);
            QProjectSetup *setup = project ? project->refProjectSetup() : nullptr;
            child->setVellPlaneButtonsEnabled(s.buildArtHidden, s.buildArtHidden && setup && setup->hasAlimSetup(5),
                                              s.buildArtHidden && setup && setup->hasAlimSetup(8));
        } else {
            child->setCylButtonEnabled(false);
            child->setStitchPlaneButtonsEnabled(false);
        }
        child->setVellSimButtonEnabled(s.vellPlane() && s.unshifted);
    }

    // 3. Menus.
    for (QMenu *menu : {m_pFileMenu, m_pEditMenu, m_pViewMenu, m_pToolsMenu, m_pOperationsMenu, m_pWindowMenu})
        if (menu)
            menu->setEnabled(A);

    // 4. File, edit and view actions.
    const bool saveable = (A && !(s.idle && s.commandMode)) || s.free;
    enable(m_pNewAct, A && s.idle && s.unshifted);
    enable(m_pOpenAct, A && s.idle && s.unshifted);
    enable(m_pSaveAct, A && (s.modified || s.canUndoAny));
    for (QAction *a : {m_pSaveAsAct, m_pExportImageAct, m_pPrintPreviewAct})
        enable(a, saveable);
    enable(m_pImportImageAct, saveable && s.plane == 0 && !s.articleBuild && !s.scsOrProtected());
    enable(m_pPrintAct, A && s.idle && s.unshifted);
    enable(m_pNewSizeAct, A && !s.attention && !s.modified && s.confirmed && s.plane == 0 && s.unshifted && s.idle
                              && !s.articleBuild && !s.commandMode);
    for (QAction *a : {m_pConcatenaAct, m_pConnectMacAct, m_pCloseProjectAct, m_pHelpProjectAct, m_pHelpProjectLavAct,
                       m_pPropertyAct, m_pMemoAct})
        enable(a, A && s.unshifted);
    enable(m_pReportAct, A && s.accConfirmed && s.unshifted);
    enable(m_pGrhToolsHelpAct, A);
    enable(m_pUndoAct, A && s.canUndo);
    enable(m_pUndoToolButton, A && s.canUndo);
    enable(m_pRedoAct, A && s.canRedo);
    enable(m_pRedoToolButton, A && s.canRedo);
    enable(m_pOverviewAct, A);
    const bool shiftable = A && s.drawPlane() && !s.articleBuild && !s.commandMode && !s.modified;
    enable(m_pView4Act, shiftable && (s.shift == 0 || s.shift == 4));
    enable(m_pView8Act, shiftable && (s.shift == 0 || s.shift == 8));
    enable(m_pCoordinateAct, A && s.idle);
    enable(m_pBlinkAct, A && s.idle);
    for (QAction *a : {m_pGridAct, m_pZoomPAct, m_pZoomMAct})
        enable(a, A);
    enable(m_pZoomPButton, A);
    enable(m_pZoomMButton, A);
    enable(m_pZoomCombo.data(), A);
    enable(m_pGridColorButton, A);
    enable(m_pStripTextColorButton, A && s.dockShown);

    // 5, 6. Edit and area-operation actions; the tool palette.
    updateEditActions(m_pDockGrhTools ? m_pDockGrhTools->m_nToolId : 0);
    // Ranks and drawing size stay free unless a restricted project is
    // modified or its commands are not confirmed.
    updateColourBarsState(A, !s.scsOrProtected() || (!s.modified && s.confirmed), s.scsOrProtected(), s.plane);

    // 7. Codification, environment actions, colour bars, article build and
    // free commands.
    const bool normal = !s.free && A && !s.modified && s.confirmed && !s.articleBuild && s.elaDev && !s.readOnly && s.idle;
    const bool freeCoded = s.free && A && !s.modified && s.dockShown && !s.dockApply && !s.dockOk;
    for (QAction *a : {m_pCodifyHddAct, m_pCodifyUsbAct, m_pCodifyMacAct})
        enable(a, s.unshifted && (normal || freeCoded));
    if (QOrvandoRegistry::environmentEnblZelvor())
        enable(m_pZelvorAct, A);
    if (QOrvandoRegistry::environmentEnblBrimelDbgDev())
        enable(m_pBrimelAct, A);
    if (QOrvandoRegistry::environmentEnblDebugInfo())
        enable(m_pDebugInfoAct, A);
    for (QAction *a : {m_pCloseAct, m_pCloseAllAct, m_pTileAct, m_pCascadeAct, m_pNextAct, m_pPreviousAct})
        enable(a, A);

    enable(m_pBuildArtToolBar, s.unshifted);
    enable(m_pBuildArtAct, A && s.idle && s.loaded && s.plane == 0 && !s.free && s.unshifted);
    enable(m_pManagePatCAct, A && s.idle && !s.articleBuild);
    if (s.attention) {
        enable(m_pProtectedModeAct, false);
    } else {
        setActionIcon(m_pProtectedModeAct, s.protectedMode ? QStringLiteral("lockClosed.png") : QStringLiteral("lockOpen.png"));
        enable(m_pProtectedModeAct, A && s.idle && !s.scsControl && !s.freeScsControl && !s.articleBuild
                                        && (s.protectedMode
                                            || (s.confirmed && (!s.modified || (child && child->isMemoOnlyModified())))));
    }

    enable(m_pFreeCmdToolBar, s.unshifted);
    const bool lockEnabled = A && !s.articleBuild && !s.readOnly && s.idle && !s.modified && s.confirmed;
    enable(m_pFreeLockAct, lockEnabled);
    setActionIcon(m_pFreeLockAct, s.locked ? QStringLiteral("lockClosed.png") : QStringLiteral("lockOpen.png"));
    enable(m_pFreeManuAct, !s.free && lockEnabled && !s.locked);
    setActionIcon(m_pFreeManuAct, s.free ? QStringLiteral("FreeCmdModeManuOff.png") : QStringLiteral("FreeCmdModeManuOn.png"));
    const bool autoOn = s.free && !s.reportShown;
    enable(m_pFreeAutoAct, autoOn);
    setActionIcon(m_pFreeAutoAct, autoOn ? QStringLiteral("FreeCmdModeAutoOn.png") : QStringLiteral("FreeCmdModeAutoOff.png"));
    enable(m_pManagePatMAct, s.free && !s.reportShown);
    enable(m_pFreeMemoAct, s.free && !s.reportShown);
    const bool dockIdle = s.free && s.dockShown && !s.dockApply && !s.reportShown;
    enable(m_pAssociaPatMAct, dockIdle && !s.workScsSize && !s.protectedMode);
    const bool reportOn = dockIdle;
    if (m_pFreeReportAct) {
        const bool wasChecked = m_pFreeReportAct->isChecked();
        m_pFreeReportAct->setEnabled(reportOn);
        m_pFreeReportAct->setChecked(reportOn && wasChecked);
    }
    const bool exportOn = dockIdle && !s.dockOk;
    enable(m_pFreeExportAct, exportOn);
    enable(m_pFreeImportAct, exportOn && !s.workScsSize && !s.protectedMode);
    enable(m_pFreeUndoImportAct, exportOn && s.importUndoable);
    enable(m_pVellImportPlaneAct, s.vellPlane() && !s.scsOrProtected() && s.unshifted);
    enable(m_pVellAssignColorsAct, s.vellPlane() && !s.scsOrProtected() && s.unshifted);
    enable(m_pHelpVellAct, s.vellPlane());
    if (m_pVellToolBar)
        m_pVellToolBar->setVisible(s.vellPlane() && !s.articleBuild);

    // 8. "Dimensioni relative" back to zero.
    const QString zero = tr("  X:%1  Y:%2  ").arg(0).arg(0);
    m_strStatusTexts[5] = zero;
    if (m_pStatusFields[5])
        m_pStatusFields[5]->setText(zero);
}

void QOrvandoMainWindow::updateEditActions(int toolId)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || !m_pDockGrhTools || m_pDockGrhTools->isHidden()) {
        setAreaOperationActions(child);
        setActionIcon(m_pProteggiColoriAct, QStringLiteral("ColoriP.png"));
        setActionIcon(m_pTrasparenzaAct, QStringLiteral("ColoriT.png"));
        return;
    }
    const int plane = child->currentPlane();
    const quint32 mask = QDockGrhTools::toolActionMask(toolId, plane);
    // The colour actions show whether the plane's bar has protected or
    // transparent colours.
    if (QDockColor *bar = plane >= 0 && plane <= 3 ? dockColor(plane) : nullptr) {
        setActionIcon(m_pProteggiColoriAct, bar->hasButtonWithFlags(QDockColorButton::eProtected)
                                                ? QStringLiteral("ColoriPExist.png") : QStringLiteral("ColoriP.png"));
        setActionIcon(m_pTrasparenzaAct, bar->hasButtonWithFlags(QDockColorButton::eTransparent)
                                             ? QStringLiteral("ColoriTExist.png") : QStringLiteral("ColoriT.png"));
    }
    const int s = controlPointsState();
    const bool protectArea = isProtectAreaActive();
    const bool selected = s != 0 && !protectArea;
    const bool rect = s == 1 && !protectArea;
    const bool held = s == 5 || s == 6 || isRotationDialogVisible() || m_pTranslateGroup->checkedAction() || m_pFlipGroup->checkedAction()
                      || m_pTransformGroup->checkedAction();
    if (held) {
        setAreaOperationActions(child);
    } else {
        QProjectImage *image = child->projectImage();
        const int doc = image ? image->toolsDoc() : -1;
        QProjectDoc *project = child->projectDoc();
        const bool protectedMode = project && project->isProtectedMode();
        enable(m_pSpostaAct, (mask & 0x100000) && selected);
        enable(m_pCutAct, (mask & 0x100000) && selected);
        enable(m_pCopyAct, (mask & 0x200000) && selected);
        enable(m_pPasteAct, (mask & 0x400000) && doc >= 0 && ToolsEnablePasteArea(doc, plane) != 0);
        enable(m_pRemoveAct, (mask & 0x800000) && selected);
        enable(m_pEsc1Act, selected);
        enable(m_pEsc2Act, false);
        enable(m_pAllRanksAct, (mask & 0x1) && selected);
        enable(m_pAllNeedlesAct, (mask & 0x2) && selected);
        if (plane >= 0 && plane <= 3) {
            enable(m_pFillNoAct, mask & 0x10000);
            enable(m_pFillFgAct, mask & 0x20000);
            enable(m_pFillBgAct, mask & 0x40000);
            if (!m_pFillGroup->checkedAction()) {
                m_grhToolsAppSettings.setTP_fillMode(0);
                m_pFillNoAct->setChecked(true);
            }
        }
        ToolsInitParameters(m_grhToolsAppSettings.toolParam(), 0, 0, 0);
        enable(m_pSameSizeAct, (mask & 0x80000) && selected);
        enable(m_pRotateAct, (mask & 0x4) && rect);
        const bool notCut = m_grhToolsAppSettings.TP_areaOperation() != 13;
        enable(m_pFlipVAct, (mask & 0x10) && selected && notCut);
        enable(m_pFlipHAct, (mask & 0x8) && selected && notCut);
        enable(m_pTraslaVOAct, (mask & 0xe0) && rect);
        enable(m_pTraslaVAct, (mask & 0x80) && rect);
        enable(m_pTraslaOAct, (mask & 0x40) && rect);
        for (QAction *a : {m_pScaleAct, m_pDragTraceAct, m_pDragFillAct})
            enable(a, (mask & 0x100) && rect);
        const bool modules = (mask & 0x800) && !protectedMode;
        enable(m_pModulesAct, modules);
        enable(m_pSavePatternAct, modules && (mask & 0x100) && rect);
        enable(m_pTrasparenzaAct, mask & 0x800);
        enable(m_pProteggiColoriAct, mask & 0x1000);
        enable(m_pProteggiAreaAct, (mask & 0x2000) && s != 0);
        enable(m_pInvertiSelAct, (mask & 0x4000) && s != 0);
        enable(m_pTogliSelAct, (mask & 0x8000) && s != 0);
    }
    // 7. The text options serve the text tool only.
    for (QWidget *w : m_listTextOptionWidgets)
        enable(w, toolId == 18);
    enable(m_pGrhToolsHelpAct, true);
    // 8. The article build drops any pending area copy.
    if (child->isBuildArtOpen())
        for (QMdiSubWindow *sub : m_pMdiArea->subWindowList())
            if (auto *other = qobject_cast<QProjectChildWindow *>(sub))
                if (QProjectImage *image = other->projectImage(); image && image->toolsDoc() >= 0)
                    ToolsEscapeCopyArea(image->toolsDoc(), m_grhToolsAppSettings.toolParam());
}

void QOrvandoMainWindow::setAreaOperationActions(QChildWindow *window)
{
    auto *child = qobject_cast<QProjectChildWindow *>(window);
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    const bool protectedMode = !project || project->isProtectedMode();
    const int s = controlPointsState();
    enable(m_pSpostaAct, s == 5);
    for (QAction *a : {m_pCutAct, m_pCopyAct, m_pPasteAct, m_pRemoveAct})
        enable(a, false);
    enable(m_pEsc1Act, s != 0);
    enable(m_pEsc2Act, s == 5 || m_pTransformGroup->checkedAction());
    for (QAction *a : {m_pAllRanksAct, m_pAllNeedlesAct, m_pFillNoAct, m_pFillFgAct, m_pFillBgAct, m_pSameSizeAct})
        enable(a, false);
    enable(m_pRotateAct, isRotationDialogVisible());
    const bool flip = m_pFlipGroup->checkedAction();
    enable(m_pFlipVAct, flip);
    enable(m_pFlipHAct, flip);
    const bool translate = m_pTranslateGroup->checkedAction();
    for (QAction *a : {m_pTraslaVOAct, m_pTraslaVAct, m_pTraslaOAct})
        enable(a, translate);
    QAction *transform = m_pTransformGroup->checkedAction();
    for (QAction *a : {m_pScaleAct, m_pDragTraceAct, m_pDragFillAct})
        enable(a, transform == a);
    const bool planeOk = child && child->currentPlane() != 5 && child->currentPlane() != 6 && !child->isBuildArtOpen();
    const bool modules = planeOk && !protectedMode;
    enable(m_pModulesAct, modules);
    enable(m_pSavePatternAct, modules && transform == m_pSavePatternAct);
    enable(m_pTrasparenzaAct, planeOk);
    enable(m_pProteggiColoriAct, planeOk);
    for (QAction *a : {m_pProteggiAreaAct, m_pInvertiSelAct, m_pTogliSelAct})
        enable(a, false);
}

int QOrvandoMainWindow::controlPointsState() const
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectImage *image = child && child->projectDoc() ? child->projectImage() : nullptr;
    const int id = image ? image->toolsDoc() : -1;
    if (id < 0)
        return 0;
    const bool dib = ToolsWORKINGAREA_GetPlaneDibSize(id) != 0;
    if (ToolsGetControlPointsCount(id, 1) > 0)
        return dib ? 5 : 1;
    if (ToolsGetControlPointsCount(id, 3) > 0)
        return dib ? 5 : 3;
    if (ToolsGetControlPointsCount(id, 4) > 0)
        return dib ? 5 : 4;
    if (ToolsGetControlPointsCount(id, 2) > 0) {
        if (dib)
            return ToolsWORKINGAREA_HasBeenMoved(id) ? 5 : 2;
        return ToolsWORKINGAREA_GetAreaMode(id) != 0 ? 6 : 2;
    }
    if (ToolsGetControlPointsCount(id, 0) <= 0)
        return 0;
    return dib ? 5 : 7;
}

bool QOrvandoMainWindow::isProtectAreaActive() const
{
    return m_pProteggiAreaAct && m_pProteggiAreaAct->isEnabled()
           && (m_pInvertiSelAct->isChecked() || m_pProteggiAreaAct->isChecked());
}

bool QOrvandoMainWindow::isTransformActive() const
{
    return m_pTransformGroup && m_pTransformGroup->checkedAction();
}

bool QOrvandoMainWindow::isSameSizeChecked() const
{
    return m_pSameSizeAct && m_pSameSizeAct->isChecked();
}

bool QOrvandoMainWindow::isActiveDocProtected() const
{
    QProjectDoc *project = activeProjectDoc();
    return project && project->isProtectedMode();
}

void QOrvandoMainWindow::uncheckAreaOperations()
{
    for (QActionGroup *group : {m_pTranslateGroup, m_pFlipGroup, m_pTransformGroup})
        if (group)
            if (QAction *checked = group->checkedAction())
                checked->setChecked(false);
}
