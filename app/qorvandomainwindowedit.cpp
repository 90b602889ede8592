// Main-window edit commands: cut, copy, paste, delete, move and the two
// escapes, the area operations on the selection, undo and redo, zoom, the
// grid and strip-text colours. Each acts on the active project window.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"

#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qgrhtoolsappsettings.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

// Carries out the window's edit commands by passing operation codes to the child window that is
// active when the command runs. Cut, copy, paste, delete and move share one gate that may consult
// askScsAdvisor first; escapes, flips and transforms skip it, and the protection commands are left
// to m_toolState. slot_areaOperationTriggered maps a triggered action to these same methods and
// then refreshes the menus. A shifted view changes the drawing's height and its shift together, in
// an order that depends on the direction; takeOffShiftedView and putBackShiftedView let a caller
// drop the view and restore it.
bool QOrvandoMainWindow::editOnActive(int code, bool askAlways)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *doc = child ? child->projectDoc() : nullptr;
    if (!doc)
        return false;
    // askScsAdvisor stands last in the condition, so it runs only for a document in SCS mode and
    // only when askAlways is set or the window has no do-not-ask mark. A false answer ends the
    // command before the drawing is touched.
    if (doc->scsIsModeControl() && (askAlways || !child->isDoNotAskScs()) && !child->askScsAdvisor())
        return false;
    child->doAreaOperation(code, false);
    updateToolOption();
    return true;
}

void QOrvandoMainWindow::updateToolOption()
{
    m_toolState.updateToolOption();
}

// Cut, copy, paste and delete pass askAlways as true, so the window's do-not-ask mark does not
// count for them. The result is dropped: a refused command simply does nothing.
void QOrvandoMainWindow::cut() { editOnActive(QChildWindow::eAreaCut, true); }
void QOrvandoMainWindow::copy() { editOnActive(QChildWindow::eAreaCopy, true); }
void QOrvandoMainWindow::paste() { editOnActive(QChildWindow::eAreaPaste, true); }
void QOrvandoMainWindow::remove() { editOnActive(QChildWindow::eAreaDelete, true); }
// Move passes false, so a window with isDoNotAskScs() set goes straight to the operation.
void QOrvandoMainWindow::sposta() { editOnActive(QChildWindow::eAreaMove, false); }

// Needs a project document like the edit commands, but never consults the advisor.
void QOrvandoMainWindow::esc1()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || !child->projectDoc())
        return;
    child->doAreaOperation(QChildWindow::eAreaEscape1, false);
    updateToolOption();
}

// Goes through the shared tool state instead of sending a code to the active child.
void QOrvandoMainWindow::esc2()
{
    m_toolState.resetSelectedArea();
}

// Takes activeChild() without a cast to a project window, so another kind of child window receives
// the code too.
void QOrvandoMainWindow::allRanks()
{
    if (QChildWindow *child = activeChild())
        child->doAreaOperation(QChildWindow::eAreaAllRanks, false);
}

void QOrvandoMainWindow::allNeedles()
{
    if (QChildWindow *child = activeChild())
        child->doAreaOperation(QChildWindow::eAreaAllNeedles, false);
}

// The window only emits the signal; the undo is done by what is connected to it. Directly
// connected slots have finished when emit returns, so updateMenus then reads the new undo state.
void QOrvandoMainWindow::undo()
{
    if (!activeChild())
        return;
    emit signal_actionUndo();
    updateMenus(true);
}

void QOrvandoMainWindow::redo()
{
    if (!activeChild())
        return;
    emit signal_actionRedo();
    updateMenus(true);
}

// ---------------------------------------------------------------- area operations

void QOrvandoMainWindow::capovolgiV()
{
    if (QChildWindow *child = activeChild())
        child->doAreaOperation(QChildWindow::eAreaFlipVertical, false);
    updateMenus(true);
}

void QOrvandoMainWindow::capovolgiO()
{
    if (QChildWindow *child = activeChild())
        child->doAreaOperation(QChildWindow::eAreaFlipHorizontal, false);
    updateMenus(true);
}

namespace {
// Starts an operation with the flag true and leaves its action checked. The check matters later:
// updateEditActions reads the groups' checkedAction() to learn that an operation holds the area.
// setChecked emits toggled but not triggered, so it cannot start the operation a second time.
void transformOn(QChildWindow *child, int code, QAction *action)
{
    if (child)
        child->doAreaOperation(code, true);
    if (action)
        action->setChecked(true);
}
} // namespace

void QOrvandoMainWindow::traslaVO() { transformOn(activeChild(), QChildWindow::eAreaTranslateBoth, m_pTraslaVOAct); }
void QOrvandoMainWindow::traslaV() { transformOn(activeChild(), QChildWindow::eAreaTranslateVertical, m_pTraslaVAct); }
void QOrvandoMainWindow::traslaO() { transformOn(activeChild(), QChildWindow::eAreaTranslateHorizontal, m_pTraslaOAct); }
void QOrvandoMainWindow::scala() { transformOn(activeChild(), QChildWindow::eAreaScale, m_pScaleAct); }
void QOrvandoMainWindow::dragTrace() { transformOn(activeChild(), QChildWindow::eAreaDragTrace, m_pDragTraceAct); }
void QOrvandoMainWindow::dragFill() { transformOn(activeChild(), QChildWindow::eAreaDragFill, m_pDragFillAct); }

// Two operations run in one call: the save itself with flag true, then, with a project document,
// Escape2 and a refresh of the tool options. The action is checked last, after the escape has run.
void QOrvandoMainWindow::savePattern()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (child) {
        child->doAreaOperation(QChildWindow::eAreaSavePattern, true);
        if (child->projectDoc()) {
            child->doAreaOperation(QChildWindow::eAreaEscape2, false);
            updateToolOption();
        }
    }
    if (m_pSavePatternAct)
        m_pSavePatternAct->setChecked(true);
}

// Called with true to start the mouse rotation and false to end it. If the cast gives null, the
// rotation call is skipped and only the menus are refreshed.
void QOrvandoMainWindow::slot_enableMouseRotate(bool on)
{
    // The window "Ruota" was given for: as the dialog ends, another window
    // may already be in front.
    if (auto *child = qobject_cast<QProjectChildWindow *>(m_pRotatedChild.data()))
        child->doAreaOperation(QChildWindow::eAreaRotate, on);
    updateMenus(true);
}

// The three protection commands do not refresh the menus themselves; slot_areaOperationTriggered
// does that after calling them.
void QOrvandoMainWindow::proteggiArea()
{
    m_toolState.protectArea();
}

void QOrvandoMainWindow::invertiSelezione()
{
    m_toolState.invertSelection();
}

void QOrvandoMainWindow::togliSelezione()
{
    m_toolState.clearProtection();
}

// Finds the command by comparing pointers, so a new area action needs its own branch here. A null
// action, or one that matches no branch, still refreshes the menus.
void QOrvandoMainWindow::slot_areaOperationTriggered(QAction *action)
{
    if (!action) {
        updateMenus(true);
        return;
    }
    if (action == m_pRotateAct) {
        ruota();
    } else if (action == m_pFlipVAct) {
        capovolgiV();
        // A checked flip action counts as an operation still holding the area. capovolgiV has
        // already run updateMenus with the check on, so the run at the end of this slot is the one
        // that sees it gone.
        action->setChecked(false);
    } else if (action == m_pFlipHAct) {
        capovolgiO();
        action->setChecked(false);
    } else if (action == m_pTraslaVOAct) {
        traslaVO();
    } else if (action == m_pTraslaVAct) {
        traslaV();
    } else if (action == m_pTraslaOAct) {
        traslaO();
    } else if (action == m_pScaleAct) {
        scala();
    } else if (action == m_pDragTraceAct) {
        dragTrace();
    } else if (action == m_pDragFillAct) {
        dragFill();
    } else if (action == m_pSavePatternAct) {
        savePattern();
    } else if (action == m_pModulesAct) {
        moduliPattern();
    } else if (action == m_pProteggiAreaAct) {
        proteggiArea();
    } else if (action == m_pInvertiSelAct) {
        invertiSelezione();
    } else if (action == m_pTogliSelAct) {
        togliSelezione();
    } else if (action == m_pFillNoAct || action == m_pFillFgAct || action == m_pFillBgAct) {
        if (action == m_pFillNoAct)
            noFill();
        else if (action == m_pFillFgAct)
            fillForeground();
        else
            fillBackground();
        // Sets all three checks outright, so exactly the triggered mode ends up checked whatever
        // the click itself toggled. updateEditActions falls back to no fill when it finds none
        // checked.
        for (QAction *a : {m_pFillNoAct, m_pFillFgAct, m_pFillBgAct})
            a->setChecked(a == action);
        updateToolOption();
    }
    updateMenus(true);
}

// Passes a raw operation code through unchanged and, unlike the named commands, refreshes neither
// tool options nor menus.
void QOrvandoMainWindow::slot_areaOperationAction(qint32 operation, bool flag)
{
    if (QChildWindow *child = activeChild())
        child->doAreaOperation(operation, flag);
}

void QOrvandoMainWindow::escapeCopyAreaAllChildren()
{
    m_toolState.escapeCopyAreaAllChildren();
}

// Returns false and leaves the menu as it was when none of the five edits is enabled. Otherwise
// all five go in, the disabled ones greyed: with only paste ready, the menu shows paste live and
// four grey entries, then the escape, which does not count towards the test.
bool QOrvandoMainWindow::fillEditContextMenu(QMenu *menu)
{
    if (!menu)
        return false;
    const QList<QAction *> edits{m_pSpostaAct, m_pCutAct, m_pCopyAct, m_pPasteAct, m_pRemoveAct};
    bool any = false;
    for (QAction *a : edits)
        any = any || (a && a->isEnabled());
    if (!any)
        return false;
    // QMenu::clear deletes only actions that the menu itself owns, and addAction(QAction *) takes
    // no ownership, so the window's shared actions can be added again each time.
    menu->clear();
    for (QAction *a : edits)
        menu->addAction(a);
    menu->addAction(m_pEsc1Act);
    return true;
}

// ---------------------------------------------------------------- zoom and view options

void QOrvandoMainWindow::zoomP()
{
    if (QChildWindow *child = activeChild())
        child->zoomIn();
}

void QOrvandoMainWindow::zoomM()
{
    if (QChildWindow *child = activeChild())
        child->zoomOut();
}

// List positions start at 0 and zoom levels at 1, so index 0 sets level 1. QComboBox reports -1
// when it has no current item, hence the early return.
void QOrvandoMainWindow::zoomL(int index)
{
    if (index < 0)
        return;
    if (QChildWindow *child = activeChild())
        child->setZoomLevel(index + 1);
}

// A colour other than white turns white, so the first call always ends on black or white.
void QOrvandoMainWindow::changeStripTextColor()
{
    m_colorStripText = m_colorStripText == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

void QOrvandoMainWindow::slot_changeGridColor(QAction *action)
{
    if (!action)
        return;
    // currentGridColor takes no index as an argument, so the new one has to be stored before the
    // call. Action data that is no number becomes 0 through toInt.
    m_nGridColorIndex = action->data().toInt();
    QColor colour;
    QString name;
    currentGridColor(colour, name);
    if (m_pGridColorButton)
        m_pGridColorButton->setIcon(gridColorIcon(colour));
    if (QChildWindow *child = activeChild())
        child->restoreScroll(-1);
}

// Switches between index 16 and the colour used before it. With index 3, the first click remembers
// 3 and sets 16; the next one brings 3 back.
void QOrvandoMainWindow::slot_toolButtGridColorClicked()
{
    constexpr int kNone = 16;
    if (m_nGridColorIndex == kNone) {
        m_nGridColorIndex = m_nGridColorBeforeNone;
    } else {
        m_nGridColorBeforeNone = m_nGridColorIndex;
        m_nGridColorIndex = kNone;
    }
    QColor colour;
    QString name;
    currentGridColor(colour, name);
    if (m_pGridColorButton)
        m_pGridColorButton->setIcon(gridColorIcon(colour));
    // The index changed without a choice from the group, so the checks are set by hand to match
    // it.
    if (m_pGridColorGroup) {
        for (QAction *a : m_pGridColorGroup->actions())
            a->setChecked(a->data().toInt() == m_nGridColorIndex);
    }
    if (QChildWindow *child = activeChild())
        child->restoreScroll(-1);
}

// ---------------------------------------------------------------- shifted views

void QOrvandoMainWindow::slot_toggleView_4cad() { toggleShiftedView(4); }
void QOrvandoMainWindow::slot_toggleView_8cad() { toggleShiftedView(8); }

// Turns the n-row shift on, or off when it is already on. Callers here pass 4 or 8. The added rows
// are part of the document's height: 100 rows become 104 with n = 4, and turning it off gives 104
// - 4 = 100.
void QOrvandoMainWindow::toggleShiftedView(int n)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *doc = child ? child->projectDoc() : nullptr;
    QProjectImage *image = child ? child->projectImage() : nullptr;
    if (!doc || !image)
        return;
    QAction *action = n == 8 ? m_pView8Act : m_pView4Act;
    const QString icons = QStringLiteral(":/Orvando/Resources/");
    // Read before the size changes, so that setViewPlane can return to the same plane afterwards.
    const int plane = child->currentPlane();
    const int w = doc->getWidth();
    const int h = doc->getHeight();
    const int s = image->sfasaAmount();
    int height = 0;
    // The size changes once, on the side where the rows exist: the
    // shift goes off before its rows are dropped and on after they came.
    if (s == n) {
        // iconRules has no row for the two shift actions, so the toggle sets their icon itself.
        if (action)
            action->setIcon(QIcon(icons + QStringLiteral("NoVistaSfasata%1.png").arg(n)));
        height = h - n;
        image->sfasaVista(0, 0);
        slot_changeDocSize(w, height, 0, 0, 1, false, false, true, true);
        child->setViewPlane(plane, true);
        child->showScsIfEnabled();
        if (QWidget *skel = child->skelView())
            skel->show();
    } else {
        if (action)
            action->setIcon(QIcon(icons + QStringLiteral("VistaSfasata%1.png").arg(n)));
        // Takes off the old shift and adds the new one in a single size change: from a 4-row shift
        // at 104 rows to 8 gives 104 - 4 + 8 = 108.
        height = h - s + n;
        if (s != 0)
            image->sfasaVista(0, 0);
        slot_changeDocSize(w, height, 0, 0, 1, false, false, true, true);
        // The shift starts at half the width, rounded down: 201 columns give 100.
        image->sfasaVista(w / 2, n);
        child->setViewPlane(plane, true);
        if (QWidget *scs = child->scsView())
            scs->hide();
        if (QWidget *skel = child->skelView())
            skel->hide();
    }
    // The history goes, not the drawing's mark: an unsaved edit stays
    // marked until a write takes it (a save takes the view off first).
    if (QProjectView *view = child->projectView())
        view->resetUndoHistory();
    else
        ToolsResetUndo(image->toolsDoc());
    // Must come last: the refresh reads the new shift and the emptied undo history.
    updateMenus(true);
}

// Returns the shift it removed, 4 or 8, for a later putBackShiftedView, or 0 if there was none.
int QOrvandoMainWindow::takeOffShiftedView()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectImage *image = child ? child->projectImage() : nullptr;
    // Kept before the toggle, since sfasaAmount() no longer holds the old shift afterwards.
    const int n = image ? image->sfasaAmount() : 0;
    if (n == 4 || n == 8)
        toggleShiftedView(n);
    return n == 4 || n == 8 ? n : 0;
}

// Works on a given window, which it brings to the front and leaves there. Returns 4 or 8 for a
// shift taken off, 0 when there was none, and -1 when the window could not be made active and its
// shift is still on.
int QOrvandoMainWindow::takeOffShiftedView(QProjectHost *window)
{
    QProjectImage *image = window ? window->projectImage() : nullptr;
    const int n = image ? image->sfasaAmount() : 0;
    if (n != 4 && n != 8)
        return 0;
    // The toggle works on the active project.
    if (activeChild() != window && m_pMdiArea)
        m_pMdiArea->setActiveSubWindow(window);
    // Activation may not have taken effect, or there may be no MDI area, so the active child is
    // checked again before a toggle that would otherwise hit another project.
    if (activeChild() != window)
        return -1;
    return takeOffShiftedView();
}

// Ignores 0 and -1, so a result of takeOffShiftedView can be passed in unchecked. It toggles, so
// the same window must be active with its shift still off.
void QOrvandoMainWindow::putBackShiftedView(int n)
{
    if (n == 4 || n == 8)
        toggleShiftedView(n);
}
