// What is enabled, checked and shown follows the active project: every run
// of updateMenus recomputes all of it from the project's state. The rules
// are tables, one row per action or widget: a new action is one row.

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

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// The three overloads all accept null, because some actions and widgets are made only in certain
// environments. Code with a typed pointer picks its overload at compile time.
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

// Used by the rule tables, which hold their targets as plain QObject pointers. The real type is
// found at run time, and an object that is neither an action nor a widget is left alone.
void enable(QObject *object, bool on)
{
    if (auto *action = qobject_cast<QAction *>(object))
        action->setEnabled(on);
    else if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setEnabled(on);
}

} // namespace

// One rule: the action or widget it sets, and when it is enabled. The
// target is a member of the window (an action, a button, the zoom combo, a
// toolbar); a member still null (an environment action not made) is skipped.
// An environment action is set only while its flag is true, as where it is
// made (onlyIf).
template <class State>
struct QOrvandoMainWindow::Rule {
    // Hides the member's own pointer type, so rows for actions, buttons, combos and toolbars fit
    // in one vector. It reads the member when the rule is applied, not when the table is built, so
    // a static table follows members that are set later.
    std::function<QObject *(const QOrvandoMainWindow *)> target;
    // A plain function pointer takes only lambdas without captures, so a condition can depend on
    // nothing but the state it is given.
    bool (*when)(const State &);
    // Null means the rule is unconditional. The function is asked at every apply, not once when
    // the table is built.
    bool (*onlyIf)() = nullptr;

    // Serves members that are raw pointers. T is deduced from the row, and its conversion to
    // QObject * needs the full class, so the header of a target's type must be included here.
    template <class T>
    Rule(T *QOrvandoMainWindow::*member, bool (*w)(const State &), bool (*flag)() = nullptr)
        : target([member](const QOrvandoMainWindow *m) -> QObject * { return m->*member; }), when(w), onlyIf(flag)
    {
    }
    // Serves QPointer members. data() gives null once the object has been destroyed, and apply
    // then skips the row.
    template <class T>
    Rule(QPointer<T> QOrvandoMainWindow::*member, bool (*w)(const State &), bool (*flag)() = nullptr)
        : target([member](const QOrvandoMainWindow *m) -> QObject * { return (m->*member).data(); }), when(w),
          onlyIf(flag)
    {
    }
    // A false flag leaves the target's enabled state as it was, whereas a false condition disables
    // it.
    void apply(const QOrvandoMainWindow *window, const State &state) const
    {
        if (onlyIf && !onlyIf())
            return;
        if (QObject *object = target(window))
            enable(object, when(state));
    }
};

// The rules of the menu refresh, in the order of the tables they come
// from: file, edit and view actions, then codification, environment,
// window, article build, free commands and Vell planes.
const QVector<QOrvandoMainWindow::Rule<QOrvandoMainWindow::MenuState>> &QOrvandoMainWindow::menuRules()
{
    using M = QOrvandoMainWindow;
    using S = MenuState;
    // clang-format off
    static const QVector<Rule<MenuState>> rules = {
        {&M::m_pNewAct,              [](const S &s) { return s.project && s.idle && s.unshifted; }},
        {&M::m_pOpenAct,             [](const S &s) { return s.project && s.idle && s.unshifted; }},
        {&M::m_pSaveAct,             [](const S &s) { return s.project && (s.modified || s.canUndoAny); }},
        {&M::m_pSaveAsAct,           [](const S &s) { return s.saveable(); }},
        {&M::m_pExportImageAct,      [](const S &s) { return s.saveable(); }},
        {&M::m_pPrintPreviewAct,     [](const S &s) { return s.saveable(); }},
        {&M::m_pImportImageAct,      [](const S &s) { return s.saveable() && s.plane == eProjViewPlaneCyl && !s.articleBuild && !s.scsOrProtected(); }},
        {&M::m_pPrintAct,            [](const S &s) { return s.project && s.idle && s.unshifted; }},
        {&M::m_pNewSizeAct,          [](const S &s) { return s.project && !s.attention && !s.modified && s.confirmed && s.plane == eProjViewPlaneCyl && s.unshifted && s.idle && !s.articleBuild && !s.commandMode; }},
        {&M::m_pConcatenaAct,        [](const S &s) { return s.project && s.unshifted; }},
        {&M::m_pConnectMacAct,       [](const S &s) { return s.project && s.unshifted; }},
        {&M::m_pCloseProjectAct,     [](const S &s) { return s.project && s.unshifted; }},
        {&M::m_pHelpProjectAct,      [](const S &s) { return s.project && s.unshifted; }},
        {&M::m_pHelpProjectLavAct,   [](const S &s) { return s.project && s.unshifted; }},
        {&M::m_pPropertyAct,         [](const S &s) { return s.project && s.unshifted; }},
        {&M::m_pMemoAct,             [](const S &s) { return s.project && s.unshifted; }},
        {&M::m_pReportAct,           [](const S &s) { return s.project && s.accConfirmed && s.unshifted; }},
        {&M::m_pGrhToolsHelpAct,     [](const S &s) { return s.project; }},
        {&M::m_pUndoAct,             [](const S &s) { return s.project && s.canUndo; }},
        {&M::m_pUndoToolButton,      [](const S &s) { return s.project && s.canUndo; }},
        {&M::m_pRedoAct,             [](const S &s) { return s.project && s.canRedo; }},
        {&M::m_pRedoToolButton,      [](const S &s) { return s.project && s.canRedo; }},
        {&M::m_pOverviewAct,         [](const S &s) { return s.project; }},
        {&M::m_pView4Act,            [](const S &s) { return s.shiftable() && (s.shift == 0 || s.shift == 4); }},
        {&M::m_pView8Act,            [](const S &s) { return s.shiftable() && (s.shift == 0 || s.shift == 8); }},
        {&M::m_pCoordinateAct,       [](const S &s) { return s.project && s.idle; }},
        {&M::m_pBlinkAct,            [](const S &s) { return s.project && s.idle; }},
        {&M::m_pGridAct,             [](const S &s) { return s.project; }},
        {&M::m_pZoomPAct,            [](const S &s) { return s.project; }},
        {&M::m_pZoomMAct,            [](const S &s) { return s.project; }},
        {&M::m_pZoomPButton,         [](const S &s) { return s.project; }},
        {&M::m_pZoomMButton,         [](const S &s) { return s.project; }},
        {&M::m_pZoomCombo,           [](const S &s) { return s.project; }},
        {&M::m_pGridColorButton,     [](const S &s) { return s.project; }},
        {&M::m_pStripTextColorButton,[](const S &s) { return s.project && s.dockShown; }},

        {&M::m_pCodifyHddAct,        [](const S &s) { return s.codifiable(); }},
        {&M::m_pCodifyUsbAct,        [](const S &s) { return s.codifiable(); }},
        {&M::m_pCodifyMacAct,        [](const S &s) { return s.codifiable(); }},
        {&M::m_pZelvorAct,           [](const S &s) { return s.project; }, &QOrvandoRegistry::environmentEnblZelvor},
        {&M::m_pBrimelAct,           [](const S &s) { return s.project; }, &QOrvandoRegistry::environmentEnblBrimelDbgDev},
        {&M::m_pDebugInfoAct,        [](const S &s) { return s.project; }, &QOrvandoRegistry::environmentEnblDebugInfo},
        {&M::m_pCloseAct,            [](const S &s) { return s.project; }},
        {&M::m_pCloseAllAct,         [](const S &s) { return s.project; }},
        {&M::m_pTileAct,             [](const S &s) { return s.project; }},
        {&M::m_pCascadeAct,          [](const S &s) { return s.project; }},
        {&M::m_pNextAct,             [](const S &s) { return s.project; }},
        {&M::m_pPreviousAct,         [](const S &s) { return s.project; }},
        {&M::m_pBuildArtToolBar,     [](const S &s) { return s.unshifted; }},
        {&M::m_pBuildArtAct,         [](const S &s) { return s.project && s.idle && s.loaded && s.plane == eProjViewPlaneCyl && !s.free && s.unshifted; }},
        {&M::m_pManagePatCAct,       [](const S &s) { return s.project && s.idle && !s.articleBuild; }},
        {&M::m_pProtectedModeAct,    [](const S &s) { return !s.attention && s.project && s.idle && !s.scsControl && !s.freeScsControl && !s.articleBuild && (s.protectedMode || (s.confirmed && (!s.modified || s.memoOnlyModified))); }},
        {&M::m_pFreeCmdToolBar,      [](const S &s) { return s.unshifted; }},
        {&M::m_pFreeLockAct,         [](const S &s) { return s.freeLockEnabled(); }},
        {&M::m_pFreeManuAct,         [](const S &s) { return !s.free && s.freeLockEnabled() && !s.locked; }},
        {&M::m_pFreeAutoAct,         [](const S &s) { return s.freeAutoEnabled(); }},
        {&M::m_pManagePatMAct,       [](const S &s) { return s.free && !s.reportShown; }},
        {&M::m_pFreeMemoAct,         [](const S &s) { return s.free && !s.reportShown; }},
        {&M::m_pAssociaPatMAct,      [](const S &s) { return s.freeDockIdle() && !s.workScsSize && !s.protectedMode; }},
        {&M::m_pFreeReportAct,       [](const S &s) { return s.freeDockIdle(); }},
        {&M::m_pFreeExportAct,       [](const S &s) { return s.freeDockIdle() && !s.dockOk; }},
        {&M::m_pFreeImportAct,       [](const S &s) { return s.freeDockIdle() && !s.dockOk && !s.workScsSize && !s.protectedMode; }},
        {&M::m_pFreeUndoImportAct,   [](const S &s) { return s.freeDockIdle() && !s.dockOk && s.importUndoable; }},
        {&M::m_pVellImportPlaneAct,  [](const S &s) { return s.vellPlane() && !s.scsOrProtected() && s.unshifted; }},
        {&M::m_pVellAssignColorsAct, [](const S &s) { return s.vellPlane() && !s.scsOrProtected() && s.unshifted; }},
        {&M::m_pHelpVellAct,         [](const S &s) { return s.vellPlane(); }},
    };
    // clang-format on
    return rules;
}

// Icons that show a state; a row whose `applies` is false leaves the icon.
struct QOrvandoMainWindow::IconRule {
    QAction *QOrvandoMainWindow::*action;
    // Decides whether the row touches the icon at all, which is not the same as choosing a neutral
    // one.
    bool (*applies)(const MenuState &);
    // Must return text that outlives the call, such as the string literals used below;
    // applyMenuRules converts it from Latin-1.
    const char *(*icon)(const MenuState &);
};

// The protected-mode row does not apply while attention is set, so its icon stays as last drawn.
// The other three rows choose an icon on every refresh.
const QVector<QOrvandoMainWindow::IconRule> &QOrvandoMainWindow::iconRules()
{
    using M = QOrvandoMainWindow;
    using S = MenuState;
    // clang-format off
    static const QVector<IconRule> rules = {
        {&M::m_pProtectedModeAct, [](const S &s) { return !s.attention; },
                                  [](const S &s) { return s.protectedMode ? "lockClosed.png" : "lockOpen.png"; }},
        {&M::m_pFreeLockAct,      [](const S &) { return true; },
                                  [](const S &s) { return s.locked ? "lockClosed.png" : "lockOpen.png"; }},
        {&M::m_pFreeManuAct,      [](const S &) { return true; },
                                  [](const S &s) { return s.free ? "FreeCmdModeManuOff.png" : "FreeCmdModeManuOn.png"; }},
        {&M::m_pFreeAutoAct,      [](const S &) { return true; },
                                  [](const S &s) { return s.freeAutoEnabled() ? "FreeCmdModeAutoOn.png" : "FreeCmdModeAutoOff.png"; }},
    };
    // clang-format on
    return rules;
}

// Collects in one pass what the menu and icon rules need, so that all rows judge the same moment.
// It changes nothing in the project, and a rule that needs a new fact gets a field filled in here.
QOrvandoMainWindow::MenuState QOrvandoMainWindow::menuState() const
{
    MenuState s;
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    // Without a project window the state goes back with its initial values, and the project flag
    // is never raised.
    if (!child)
        return s;
    // Means that a project window is in front, not that it has a document: the document's own
    // fields are filled only further down, when there is one.
    s.project = true;
    QProjectImage *image = child->projectImage();
    // -1 stands for no image and keeps the drawing library from being asked about undo below.
    const int doc = image ? image->toolsDoc() : -1;
    // The colour switch holds the drawing as a selection does.
    s.idle = controlPointsState() == 0 && !(m_pDlgToolSwitchColor && m_pDlgToolSwitchColor->isVisible());
    // A window without an image counts as unshifted.
    s.shift = image ? image->sfasaAmount() : 0;
    s.unshifted = s.shift == 0;
    s.plane = child->currentPlane();
    s.modified = child->isModified();
    s.memoOnlyModified = child->isMemoOnlyModified();
    s.commandMode = child->isCommandMode();
    s.articleBuild = child->isBuildArtOpen();
    if (project) {
        s.free = project->isFreeCmdMode();
        s.protectedMode = project->isProtectedMode();
        s.scsControl = project->scsIsModeControl();
        // Both parts are needed: confirmed commands with a pending SCS change do not count as
        // confirmed.
        s.confirmed = project->hasProjectCommandConfirmed() && !project->hasProjectScsModified();
        s.accConfirmed = project->hasProjectAssociaAccConfirmed();
        s.elaDev = project->hasProjectDataElaDev();
        s.attention = project->freeCmdAttention;
        s.loaded = project->loaded;
        s.freeScsControl = project->refFreeMode()->scsIsModeControl();
        // The work project matters only in free command mode; otherwise workScsSize keeps its
        // initial value.
        if (s.free)
            if (QProjectDoc *work = child->workProjectDoc())
                s.workScsSize = work->scsIsModeControl();
    }
    s.readOnly = child->isSharedReadOnly();
    if (QProjectFreeModeManager *manager = child->freeModeManager())
        s.locked = manager->m_bLock;
    s.reportShown = child->isFreeCmdReportVisible();
    s.importUndoable = child->canUndoFreeCmdImport();
    // Without a command dock these three fields keep their initial values, so a rule cannot tell a
    // missing dock from one in that state.
    if (QDockCommand *dock = child->dockCommand()) {
        s.dockShown = dock->isVisible();
        s.dockApply = dock->isApplyEnabled();
        s.dockOk = dock->isOkEnabled();
    }
    if (QDockWidget *buildArt = child->dockBuildArt())
        s.buildArtHidden = buildArt->isHidden();
    if (doc >= 0) {
        // Looks through planes 0 to 3 and stops at the first with something to undo. The result
        // feeds the save rule, which therefore allows a save even when the window is not marked
        // modified.
        for (int p = 0; p <= 3 && !s.canUndoAny; ++p)
            s.canUndoAny = ToolsDrawCanUndo(doc, p) != 0;
        // Undo and redo look only at the plane on show. After an edit on plane 0 alone, viewing
        // plane 2 leaves canUndoAny true but canUndo false: save is offered, undo is not. An open
        // article build turns both off.
        if (s.drawPlane() && !s.articleBuild) {
            s.canUndo = ToolsDrawCanUndo(doc, s.plane) != 0;
            s.canRedo = ToolsDrawCanRedo(doc, s.plane) != 0;
        }
    }
    return s;
}

// The order counts: the report's check is decided from its enabled state, which the rules must
// have set first.
void QOrvandoMainWindow::applyMenuRules(const MenuState &s)
{
    for (const Rule<MenuState> &rule : menuRules())
        rule.apply(this, s);
    for (const IconRule &rule : iconRules())
        if (rule.applies(s))
            setActionIcon(this->*rule.action, QString::fromLatin1(rule.icon(s)));
    // The report stays checked only while it can be used.
    if (m_pFreeReportAct && !m_pFreeReportAct->isEnabled())
        m_pFreeReportAct->setChecked(false);
    // A toolbar row in the table could only enable or disable; showing and hiding needs this
    // separate step.
    if (m_pVellToolBar)
        m_pVellToolBar->setVisible(s.vellPlane() && !s.articleBuild);
}

// Recomputes the whole interface from one snapshot of the active project: plane buttons, menus,
// rule tables, edit actions, colour bars and the relative-size field. The argument is ignored, so
// true and false do the same work. Nothing is carried over from earlier calls, so a command that
// changes project state can simply call it afterwards.
void QOrvandoMainWindow::updateMenus(bool refresh)
{
    Q_UNUSED(refresh)
    if (!m_pFileMenu)
        return; // before the frame exists
    // Taken once for this run. updateEditActions does not receive it and asks the tool state and
    // the project again for itself.
    const MenuState s = menuState();
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;

    // 1. An undo history gone is no save: the drawing's edits keep their
    // mark. Dropped here, an edit was taken for saved after every path that
    // empties the history without writing: the shifted view taken off for a
    // "Salva" (which then failed, or wrote no new revision), a "Salva nuove
    // dimensioni" that was not written. The mark goes with a write that
    // succeeded, or with an undo back to the saved drawing, which the
    // drawing view reports.

    // 2. Title-strip plane buttons.
    if (child) {
        // While a tool or the colour switch holds the drawing, the cylinder and stitch buttons are
        // locked, so the plane cannot change through them under an unfinished operation.
        if (s.idle) {
            child->setCylButtonEnabled(true);
            // Command mode alone is enough. Otherwise all four must hold: commands confirmed, at
            // most minor changes, article build hidden and no shifted view. A shift of 4 therefore
            // locks these buttons outside command mode.
            child->setStitchPlaneButtonsEnabled(
                (project && project->hasProjectCommandConfirmed() && child->isModifiedOnlyMinor() && s.buildArtHidden
                 && s.unshifted)
                || s.commandMode);
            QProjectSetup *setup = project ? project->refProjectSetup() : nullptr;
            // The second and third flags also need a setup that answers for 5 and for 8. A missing
            // project gives a null setup and so turns both off, while the first flag depends on
            // the article build alone.
            child->setVellPlaneButtonsEnabled(s.buildArtHidden, s.buildArtHidden && setup && setup->hasAlimSetup(5),
                                              s.buildArtHidden && setup && setup->hasAlimSetup(8));
        } else {
            child->setCylButtonEnabled(false);
            child->setStitchPlaneButtonsEnabled(false);
        }
        // Offered with a tool held too: the simulation ends the tool as it
        // is shown, and the source plane's button brings it back.
        child->setVellSimButtonEnabled(s.vellPlane() && s.unshifted);
    }

    // 3. Menus.
    for (QMenu *menu : {m_pFileMenu, m_pEditMenu, m_pViewMenu, m_pToolsMenu, m_pOperationsMenu, m_pWindowMenu})
        if (menu)
            menu->setEnabled(s.project);

    // 4. The actions by their rules; then 5, 6 the edit and area-operation
    // actions and the tool palette; 7 the rest of the rules.
    applyMenuRules(s);
    // Must follow the rules above, since it sets the help action again. Without a palette the tool
    // id is 0, but updateEditActions leaves by its early exit before using it.
    updateEditActions(m_pDockGrhTools ? m_pDockGrhTools->m_nToolId : 0);
    // Ranks and drawing size stay free unless a restricted project is
    // modified or its commands are not confirmed.
    updateColourBarsState(s.project, !s.scsOrProtected() || (!s.modified && s.confirmed), s.scsOrProtected(), s.plane);

    // 8. "Dimensioni relative" back to zero.
    const QString zero = tr("  X:%1  Y:%2  ").arg(0).arg(0);
    // Stored as well as shown, because the field widget may not exist; the reset happens at every
    // refresh.
    m_strStatusTexts[5] = zero;
    if (m_pStatusFields[5])
        m_pStatusFields[5]->setText(zero);
}

// ---- edit and area-operation actions

// The edit actions by the chosen tool's mask, when no area operation holds
// the area.
const QVector<QOrvandoMainWindow::Rule<QOrvandoMainWindow::EditState>> &QOrvandoMainWindow::editRules()
{
    using M = QOrvandoMainWindow;
    using E = EditState;
    // clang-format off
    static const QVector<Rule<EditState>> rules = {
        {&M::m_pSpostaAct,         [](const E &e) { return e.has(0x100000) && e.selected; }},
        {&M::m_pCutAct,            [](const E &e) { return e.has(0x100000) && e.selected; }},
        {&M::m_pCopyAct,           [](const E &e) { return e.has(0x200000) && e.selected; }},
        {&M::m_pPasteAct,          [](const E &e) { return e.has(0x400000) && e.pasteReady; }},
        {&M::m_pRemoveAct,         [](const E &e) { return e.has(0x800000) && e.selected; }},
        {&M::m_pEsc1Act,           [](const E &e) { return e.selected; }},
        {&M::m_pEsc2Act,           [](const E &) { return false; }},
        {&M::m_pAllRanksAct,       [](const E &e) { return e.has(0x1) && e.selected; }},
        {&M::m_pAllNeedlesAct,     [](const E &e) { return e.has(0x2) && e.selected; }},
        {&M::m_pSameSizeAct,       [](const E &e) { return e.has(0x80000) && e.selected; }},
        {&M::m_pRotateAct,         [](const E &e) { return e.has(0x4) && e.rect; }},
        {&M::m_pFlipVAct,          [](const E &e) { return e.has(0x10) && e.selected && !e.colourArea; }},
        {&M::m_pFlipHAct,          [](const E &e) { return e.has(0x8) && e.selected && !e.colourArea; }},
        {&M::m_pTraslaVOAct,       [](const E &e) { return e.has(0xe0) && e.rect; }},
        {&M::m_pTraslaVAct,        [](const E &e) { return e.has(0x80) && e.rect; }},
        {&M::m_pTraslaOAct,        [](const E &e) { return e.has(0x40) && e.rect; }},
        {&M::m_pScaleAct,          [](const E &e) { return e.has(0x100) && e.rect; }},
        {&M::m_pDragTraceAct,      [](const E &e) { return e.has(0x100) && e.rect; }},
        {&M::m_pDragFillAct,       [](const E &e) { return e.has(0x100) && e.rect; }},
        {&M::m_pModulesAct,        [](const E &e) { return e.modules(); }},
        {&M::m_pSavePatternAct,    [](const E &e) { return e.modules() && e.has(0x100) && e.rect; }},
        {&M::m_pTrasparenzaAct,    [](const E &e) { return e.has(0x800); }},
        {&M::m_pProteggiColoriAct, [](const E &e) { return e.has(0x1000); }},
        {&M::m_pProteggiAreaAct,   [](const E &e) { return e.has(0x2000) && e.state != 0; }},
        {&M::m_pInvertiSelAct,     [](const E &e) { return e.has(0x4000) && e.state != 0; }},
        {&M::m_pTogliSelAct,       [](const E &e) { return e.has(0x8000) && e.state != 0; }},
    };
    // clang-format on
    return rules;
}

// The edit actions while an area operation holds the area, or when no
// window can take edits.
const QVector<QOrvandoMainWindow::Rule<QOrvandoMainWindow::HeldState>> &QOrvandoMainWindow::heldRules()
{
    using M = QOrvandoMainWindow;
    using H = HeldState;
    // clang-format off
    static const QVector<Rule<HeldState>> rules = {
        {&M::m_pSpostaAct,         [](const H &h) { return h.state == 5; }},
        {&M::m_pCutAct,            [](const H &) { return false; }},
        {&M::m_pCopyAct,           [](const H &) { return false; }},
        {&M::m_pPasteAct,          [](const H &) { return false; }},
        {&M::m_pRemoveAct,         [](const H &) { return false; }},
        {&M::m_pEsc1Act,           [](const H &h) { return h.state != 0; }},
        {&M::m_pEsc2Act,           [](const H &h) { return h.state == 5 || h.transform != H::None; }},
        {&M::m_pAllRanksAct,       [](const H &) { return false; }},
        {&M::m_pAllNeedlesAct,     [](const H &) { return false; }},
        {&M::m_pFillNoAct,         [](const H &) { return false; }},
        {&M::m_pFillFgAct,         [](const H &) { return false; }},
        {&M::m_pFillBgAct,         [](const H &) { return false; }},
        {&M::m_pSameSizeAct,       [](const H &) { return false; }},
        {&M::m_pRotateAct,         [](const H &h) { return h.rotating; }},
        {&M::m_pFlipVAct,          [](const H &h) { return h.flipping; }},
        {&M::m_pFlipHAct,          [](const H &h) { return h.flipping; }},
        {&M::m_pTraslaVOAct,       [](const H &h) { return h.translating; }},
        {&M::m_pTraslaVAct,        [](const H &h) { return h.translating; }},
        {&M::m_pTraslaOAct,        [](const H &h) { return h.translating; }},
        {&M::m_pScaleAct,          [](const H &h) { return h.transform == H::Scale; }},
        {&M::m_pDragTraceAct,      [](const H &h) { return h.transform == H::DragTrace; }},
        {&M::m_pDragFillAct,       [](const H &h) { return h.transform == H::DragFill; }},
        {&M::m_pModulesAct,        [](const H &h) { return h.modules(); }},
        {&M::m_pSavePatternAct,    [](const H &h) { return h.modules() && h.transform == H::SavePattern; }},
        {&M::m_pTrasparenzaAct,    [](const H &h) { return h.planeOk; }},
        {&M::m_pProteggiColoriAct, [](const H &h) { return h.planeOk; }},
        {&M::m_pProteggiAreaAct,   [](const H &) { return false; }},
        {&M::m_pInvertiSelAct,     [](const H &) { return false; }},
        {&M::m_pTogliSelAct,       [](const H &) { return false; }},
    };
    // clang-format on
    return rules;
}

// Chooses between two tables for the same actions. With no project window or a hidden palette, or
// while an operation holds the area, heldRules decides; otherwise editRules does, using the tool's
// mask. Every action in editRules also has a row in heldRules, so a change of table leaves none
// with a stale state.
void QOrvandoMainWindow::updateEditActions(int toolId)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || !m_pDockGrhTools || m_pDockGrhTools->isHidden()) {
        // child may be null here; setAreaOperationActions copes with that and treats the missing
        // project as protected.
        setAreaOperationActions(child);
        // Both colour icons go back to their plain form, as no colour bar is consulted on this
        // path.
        setActionIcon(m_pProteggiColoriAct, QStringLiteral("ColoriP.png"));
        setActionIcon(m_pTrasparenzaAct, QStringLiteral("ColoriT.png"));
        return;
    }
    const int plane = child->currentPlane();
    EditState e;
    // The mask depends on the plane as well as the tool, so the same tool can offer different
    // actions after a change of plane.
    e.mask = QDockGrhTools::toolActionMask(toolId, plane);
    // The colour actions show whether the plane's bar has protected or
    // transparent colours.
    if (QDockColor *bar = isDrawingPlane(plane) ? dockColor(plane) : nullptr) {
        // A plane without a colour bar leaves both icons as they were.
        setActionIcon(m_pProteggiColoriAct, bar->hasButtonWithFlags(QDockColorButton::eProtected)
                                                ? QStringLiteral("ColoriPExist.png") : QStringLiteral("ColoriP.png"));
        setActionIcon(m_pTrasparenzaAct, bar->hasButtonWithFlags(QDockColorButton::eTransparent)
                                             ? QStringLiteral("ColoriTExist.png") : QStringLiteral("ColoriT.png"));
    }
    // Zero means that no area is active; the tests below tell the other states apart by number.
    e.state = controlPointsState();
    const bool protectArea = isProtectAreaActive();
    // Any active area counts as selected, but only state 1 counts as rect. In state 2 a tool whose
    // mask allows it can cut but not rotate. With area protection active both are false, and the
    // protect, invert and clear rules still work because they test the state itself.
    e.selected = e.state != 0 && !protectArea;
    e.rect = e.state == 1 && !protectArea;
    // One sign is enough: state 5 or 6, an open rotation dialog, or a checked action in the
    // translate, flip or transform group. This is why an action left checked keeps the ordinary
    // edits disabled.
    const bool held = e.state == 5 || e.state == 6 || isRotationDialogVisible() || m_pTranslateGroup->checkedAction()
                      || m_pFlipGroup->checkedAction() || m_pTransformGroup->checkedAction();
    if (held) {
        setAreaOperationActions(child);
    } else {
        QProjectImage *image = child->projectImage();
        const int doc = image ? image->toolsDoc() : -1;
        QProjectDoc *project = child->projectDoc();
        e.protectedMode = project && project->isProtectedMode();
        // Asked for the plane on show, so a copied area can be ready for paste on one plane and
        // not on another. Without an image it is false.
        e.pasteReady = doc >= 0 && ToolsEnablePasteArea(doc, plane) != 0;
        e.colourArea = grhToolsAppSettings()->TP_areaOperation() == TOOLS_AREA_COLOR;
        applyEditRules(e);
        // The fill modes serve the drawing planes; one of them is always chosen.
        if (isDrawingPlane(plane)) {
            // The fill actions have no row in editRules, while heldRules disables them. This is
            // where they come back after an operation ends, and only on a drawing plane; elsewhere
            // they keep their last state.
            enable(m_pFillNoAct, e.has(0x10000));
            enable(m_pFillFgAct, e.has(0x20000));
            enable(m_pFillBgAct, e.has(0x40000));
            if (!m_pFillGroup->checkedAction()) {
                // setChecked does not emit triggered, so slot_areaOperationTriggered will not run
                // for this choice. The stored fill and flood modes are therefore reset here by
                // hand.
                grhToolsAppSettings()->setTP_fillMode(0);
                grhToolsAppSettings()->setTP_floodMode(0);
                m_pFillNoAct->setChecked(true);
            }
        }
        // Comes after the fill defaults have been settled and is skipped while an operation holds
        // the area, so a refresh in the middle of a transform does not restart the tool
        // parameters.
        ToolsInitParameters(grhToolsAppSettings()->toolParam(), 0, 0, 0);
    }
    // 7. The text options serve the text tool only.
    for (QWidget *w : m_listTextOptionWidgets)
        enable(w, toolId == 18);
    enable(m_pGrhToolsHelpAct, true);
    // 8. The article build drops any pending area copy.
    if (child->isBuildArtOpen())
        escapeCopyAreaAllChildren();
}

// Describes the operation in progress and lets heldRules keep its own action enabled while the
// competing ones are locked. It also serves as the fallback without a usable window, so window may
// be null.
void QOrvandoMainWindow::setAreaOperationActions(QChildWindow *window)
{
    auto *child = qobject_cast<QProjectChildWindow *>(window);
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    HeldState h;
    // A missing project counts as protected, so rules that look at this flag lean towards the
    // restricted side.
    h.protectedMode = !project || project->isProtectedMode();
    h.state = controlPointsState();
    h.rotating = isRotationDialogVisible();
    // checkedAction() returns a pointer; the flag only records whether there is one, not which
    // flip or translation it is.
    h.flipping = m_pFlipGroup->checkedAction();
    h.translating = m_pTranslateGroup->checkedAction();
    const QAction *transform = m_pTransformGroup->checkedAction();
    // Unlike flips and translations, transforms are told apart, so only the running one stays
    // enabled. During a scale, the scale action and the second escape are on, drag trace and drag
    // fill off. Another checked action of the group becomes Other: it enables none of the four,
    // yet still differs from None and so keeps the second escape on.
    h.transform = !transform                         ? HeldState::None
                  : transform == m_pScaleAct         ? HeldState::Scale
                  : transform == m_pDragTraceAct     ? HeldState::DragTrace
                  : transform == m_pDragFillAct      ? HeldState::DragFill
                  : transform == m_pSavePatternAct   ? HeldState::SavePattern
                                                     : HeldState::Other;
    // Transparency and colour protection stay usable during an operation, except on the stitch and
    // finger planes or with the article build open. Without a window this is false.
    h.planeOk = child && child->currentPlane() != eProjViewPlaneStitch && child->currentPlane() != eProjViewPlaneFinger
              && !child->isBuildArtOpen();
    applyHeldRules(h);
}

// Rows do not depend on one another: each reads only the state passed in, so their order does not
// change the result.
void QOrvandoMainWindow::applyEditRules(const EditState &state)
{
    for (const Rule<EditState> &rule : editRules())
        rule.apply(this, state);
}

// The state is worked out in full by setAreaOperationActions first; the rows read it and never
// query the window again.
void QOrvandoMainWindow::applyHeldRules(const HeldState &state)
{
    for (const Rule<HeldState> &rule : heldRules())
        rule.apply(this, state);
}

// The one source of the area state for the menu, edit and held states. Keeping them on the same
// call stops the idle test and the edit actions from disagreeing about an active area.
int QOrvandoMainWindow::controlPointsState() const
{
    return m_toolState.activeControlPointsState();
}

// No active project gives false here, the opposite of the default in setAreaOperationActions, so
// the two cannot replace each other.
bool QOrvandoMainWindow::isActiveDocProtected() const
{
    QProjectDoc *project = activeProjectDoc();
    return project && project->isProtectedMode();
}

