/*
 * Keeps the drawing tool, its area operation and the engine's parameter block in step with the
 * dock, the menu actions and the active project window. A choice in the dock enters at
 * chooseDockTool, which maps the dock id to an engine tool, writes the parameters and signals the
 * change; setCurrentTool takes an engine tool directly and has the dock show it. Two tables tie
 * dock ids, engine tools and selection shapes together. The active window comes from the MDI area
 * given to setMdiArea; without one, the steps that need a window do nothing.
 */
#include "qdrawingtoolstate.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"
#include "qprojecthost.h"

#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>

namespace {

struct DockTool
{
    int dockId;
    int engineTool;
};

// Dock ids 1 to 26 and the engine tool each chooses and is shown by.
const DockTool kDockTools[] = {
    {1, ToolsId_SelectRect},        {2, ToolsId_SelectEllipse},      {3, ToolsId_SelectCircle},
    {4, ToolsId_SelectFree},        {5, ToolsId_SelectAreaColor},    {6, ToolsId_SelectAreasColor},
    {7, ToolsId_Pen},               {8, ToolsId_Line},               {9, ToolsId_Curve},
    {10, ToolsId_Rectangle},        {11, ToolsId_Ellipse},           {12, ToolsId_Circle},
    {13, ToolsId_Rhombus},          {14, ToolsId_FillColor},         {15, ToolsId_FillSelectedArea},
    {16, ToolsId_SwitchColor},      {17, ToolsId_FillUserPattern},
    {QDrawingToolState::kDockText, ToolsId_Text},
    {QDrawingToolState::kDockModifyRanks, ToolsId_ModifyRanks},
    {QDrawingToolState::kDockDrawingSize, ToolsId_ModifyDocSize},
    {21, ToolsId_ProfileAll},       {22, ToolsId_ProfileTop},        {23, ToolsId_ProfileBottom},
    {24, ToolsId_ProfileLeft},      {25, ToolsId_ProfileRight},
    {QDrawingToolState::kDockPickColor, ToolsId_PickColor},
};

// The selection tools: the dock's selection sub-tool that chooses each,
// the area operation it selects with, and the engine's control-point set of
// its shape with that shape's invert and protect values. The selections
// from a colour have the free-hand shape.
struct SelectionTool
{
    int engineTool;
    int subTool;
    int select;
    int controlPointSet;
    int invert;
    int protect;
};

// Row order matters. The rectangle comes first because selectionOfSubTool falls back to row 0, and
// the free-hand row stands before the two colour rows because selectionOfProtected takes the first
// match and the three share the same invert and protect values.
const SelectionTool kSelectionTools[] = {
    {ToolsId_SelectRect, 1, TOOLS_AREA_RECT, 1, TOOLS_AREA_RECT_INVERT, TOOLS_AREA_RECT_PROTECT},
    {ToolsId_SelectFree, 4, TOOLS_AREA_FREE, 2, TOOLS_AREA_FREE_INVERT, TOOLS_AREA_FREE_PROTECT},
    {ToolsId_SelectEllipse, 2, TOOLS_AREA_ELLIPSE, 3, TOOLS_AREA_ELLIPSE_INVERT, TOOLS_AREA_ELLIPSE_PROTECT},
    {ToolsId_SelectCircle, 3, TOOLS_AREA_CIRCLE, 4, TOOLS_AREA_CIRCLE_INVERT, TOOLS_AREA_CIRCLE_PROTECT},
    {ToolsId_SelectAreaColor, 5, TOOLS_AREA_COLOR, 2, TOOLS_AREA_FREE_INVERT, TOOLS_AREA_FREE_PROTECT},
    {ToolsId_SelectAreasColor, 6, TOOLS_AREA_COLORS, 2, TOOLS_AREA_FREE_INVERT, TOOLS_AREA_FREE_PROTECT},
};

// The selection tool of a dock sub-tool; the rectangle for the whole
// drawing (0) and while none was chosen.
const SelectionTool &selectionOfSubTool(int subTool)
{
    for (const SelectionTool &t : kSelectionTools)
        if (t.subTool == subTool)
            return t;
    return kSelectionTools[0];
}

// The selection a protected or inverted area goes back to: the area of a
// colour when the dock holds it, otherwise the first of that shape (the
// free-hand one for the free-hand shape).
const SelectionTool *selectionOfProtected(int areaOperation, int subTool)
{
    const SelectionTool &held = selectionOfSubTool(subTool);
    // With sub-tool 5 held, TOOLS_AREA_FREE_PROTECT leads back to the area of a colour; with
    // sub-tool 6 held, the same value falls to the search below and gives the free-hand selection.
    if (held.engineTool == ToolsId_SelectAreaColor && (held.invert == areaOperation || held.protect == areaOperation))
        return &held;
    for (const SelectionTool &t : kSelectionTools)
        if (t.invert == areaOperation || t.protect == areaOperation)
            return &t;
    return nullptr;
}

} // namespace

int QDrawingToolState::selectValueOf(int engineTool)
{
    for (const SelectionTool &t : kSelectionTools)
        if (t.engineTool == engineTool)
            return t.select;
    return TOOLS_AREA_NONE;
}

// Plain means no area operation or one of the select values in the table. Invert and protect
// values are not plain, which is how chooseDockTool keeps a protection alive across a tool change.
bool QDrawingToolState::isPlainAreaOperation(int areaOperation)
{
    if (areaOperation == TOOLS_AREA_NONE)
        return true;
    for (const SelectionTool &t : kSelectionTools)
        if (t.select == areaOperation)
            return true;
    return false;
}

int QDrawingToolState::toolOfDockId(int dockId)
{
    // The whole-drawing id has no row in the table and shares the rectangle tool, so dockIdOfTool
    // answers 1 for that tool, not the whole-drawing id.
    if (dockId == kDockWholeDrawing)
        return ToolsId_SelectRect;
    for (const DockTool &t : kDockTools)
        if (t.dockId == dockId)
            return t.engineTool;
    return -1;
}

int QDrawingToolState::dockIdOfTool(int engineTool)
{
    for (const DockTool &t : kDockTools)
        if (t.engineTool == engineTool)
            return t.dockId;
    return -1;
}

QDrawingToolState::QDrawingToolState(QObject *parent)
    : QObject(parent)
{
}

QDrawingToolState::~QDrawingToolState() = default;

bool QDrawingToolState::setCurrentTool(int toolId)
{
    // Refused before anything changes, so an unknown id leaves the tool as it was.
    if (toolId < ToolsId_None || toolId > ToolsId_SelectionBitmap)
        return false;
    m_settings.setTP_idTool(toolId);
    ToolsInitParameters(m_settings.toolParam(), 0, 0, 0);
    m_nCurrentTool = toolId;
    // The dock shows the tool really in use; its echo of the palette id comes
    // back to the main window and tells the drawing views.
    return showTool(toolId);
}

bool QDrawingToolState::showTool(int engineTool)
{
    return m_display ? m_display(engineTool) : true;
}

void QDrawingToolState::setCurrentColor(int plane, int button, int index)
{
    // Only a drawing plane has a colour bar and only 256 indexes; the tool
    // used before the pick comes back whatever was picked.
    if (isDrawingPlane(plane) && index >= 0 && index <= 255 && (button == 1 || button == 2))
        emit colourPicked(plane, button, index);
    setCurrentTool(m_nToolBeforePickColor);
}

void QDrawingToolState::chooseDockTool(int dockId)
{
    _TOOL_PARAMETERS *params = m_settings.toolParam();
    // Read before the branches below overwrite the tool and the area operation; old goes out with
    // toolChanging, and plain decides whether the area operation may change.
    const int old = params->idTool;
    const bool plain = isPlainAreaOperation(params->areaOperation);
    if (dockId == kDockNoChange)
        return;
    const int tool = toolOfDockId(dockId);
    if (dockId == kDockWholeDrawing) {
        m_nCurrentTool = ToolsId_SelectRect;
        m_settings.setTP_areaOperation(TOOLS_AREA_RECT);
        m_settings.setTP_idTool(ToolsId_SelectRect);
        selectWholeDrawing();
    } else if (tool >= 0) {
        m_nCurrentTool = tool;
        // Only a plain operation gives way to that of the new selection. From TOOLS_AREA_RECT,
        // dock id 3 sets TOOLS_AREA_CIRCLE; from TOOLS_AREA_RECT_PROTECT the tool becomes the
        // circle but the rectangle stays protected.
        if (const int select = selectValueOf(tool); select && plain)
            m_settings.setTP_areaOperation(select);
        m_settings.setTP_idTool(tool);
        // A curve is drawn through its own points: the switch that squares
        // the shapes goes off with it, and stays off for the next shape.
        if (tool == ToolsId_Curve && m_pSameSize)
            m_pSameSize->setChecked(false);
    } else {
        // An id without a tool: the engine keeps its tool.
        m_nCurrentTool = ToolsId_None;
    }
    ToolsInitParameters(params, 0, 0, 0);
    if (dockId != kDockWholeDrawing)
        emit toolChanging(params->idTool, old);
    // The parameters are already changed here, so a choice made with no window open still holds;
    // only the remembered tool and dockToolChosen need a window.
    QChildWindow *child = activeWindow();
    if (!child)
        return;
    // validateCurrentTool falls back on this tool; a dock choice made on another plane does not
    // replace it.
    if (child->projectView() && child->viewPlane() == eProjViewPlaneCyl)
        m_nRememberedTool = m_nCurrentTool;
    emit dockToolChosen(dockId);
}

void QDrawingToolState::selectWholeDrawing()
{
    auto *project = qobject_cast<QProjectHost *>(activeWindow());
    QProjectDoc *doc = project ? project->projectDoc() : nullptr;
    QProjectImage *image = project && project->projectView() ? project->projectImage() : nullptr;
    if (!doc || !image)
        return;
    // Plays a mouse drag on the engine: a press at the centre, the selection stretched to full
    // width and then full height, and a release. A 200 by 100 drawing is pressed at (100, 50). The
    // rectangle tool and operation must already be in the parameters, as chooseDockTool sets them
    // before the call.
    _TOOL_PARAMETERS *params = m_settings.toolParam();
    m_settings.setTP_mousePos(doc->getWidth() / 2, doc->getHeight() / 2);
    const int engineDoc = image->toolsDoc();
    quint32 result = 0;
    // The bitmap handed back is not needed here, so it is deleted at once to keep its handle from
    // leaking.
    if (HBITMAP unused = ToolDrawOnLButtonDown(engineDoc, params, &result))
        DeleteObject(unused);
    project->doAreaOperation(QChildWindow::eAreaAllNeedles, false);
    project->doAreaOperation(QChildWindow::eAreaAllRanks, false);
    ToolDrawOnLButtonUp(engineDoc, params, &result);
}

namespace {

// Tools that draw on planes 0 to 3 of a project that is neither protected
// nor under SCS control; the selections among them start from a reset area.
bool isFreeDrawingTool(int tool, bool *selection)
{
    switch (tool) {
    // The rectangle is a selection tool as well but sits in this group, so isToolAllowed does not
    // reset the selected area for it.
    case ToolsId_SelectRect: case ToolsId_Pen: case ToolsId_Rectangle: case ToolsId_PickColor:
    case ToolsId_FillColor: case ToolsId_SwitchColor: case ToolsId_ModifyRanks: case ToolsId_ModifyDocSize:
        *selection = false;
        return true;
    case ToolsId_SelectFree: case ToolsId_SelectEllipse: case ToolsId_SelectCircle:
    case ToolsId_SelectAreaColor: case ToolsId_SelectAreasColor:
        *selection = true;
        return true;
    default:
        return false;
    }
}

// Tools of the cylinder plane of a protected project or one under SCS
// control; filling and switching colours need a protected area.
bool isRestrictedDrawingTool(int tool, bool protectArea)
{
    // The range tests depend on the numeric order of the ToolsId values: an id added between two
    // ends would be allowed here without being named.
    if ((tool >= ToolsId_SelectRect && tool <= ToolsId_PickColor) || tool == ToolsId_Text
        || (tool >= ToolsId_ProfileAll && tool <= ToolsId_ProfileRight) || tool == ToolsId_ModifyRanks
        || tool == ToolsId_ModifyDocSize || tool == ToolsId_SelectEllipse || tool == ToolsId_SelectCircle
        || tool == ToolsId_SelectAreaColor)
        return true;
    if (tool == ToolsId_FillColor || tool == ToolsId_SwitchColor)
        return protectArea;
    return false;
}

} // namespace

bool QDrawingToolState::isToolAllowed(int toolId)
{
    QChildWindow *child = activeWindow();
    auto *project = qobject_cast<QProjectHost *>(child);
    QProjectDoc *doc = project ? project->projectDoc() : nullptr;
    if (!doc)
        return false;
    // Free-command mode comes before the plane and protection rules below; an id other than
    // ToolsId_None passes on whatever plane is shown.
    if (doc->isFreeCmdMode())
        return toolId != ToolsId_None;
    const int plane = child->currentPlane();
    if (doc->modeScsCtrlOrProtected())
        return plane == eProjViewPlaneCyl && isRestrictedDrawingTool(toolId, isProtectAreaActive());
    bool selection = false;
    if (!isDrawingPlane(plane) || !isFreeDrawingTool(toolId, &selection))
        return false;
    // This makes the method more than a query: a yes for a free-hand, ellipse, circle or colour
    // selection also resets the current area, repaints the views and gives them the focus, even
    // when the caller ignores the answer.
    if (selection)
        resetSelectedArea();
    return true;
}

void QDrawingToolState::validateCurrentTool()
{
    // The current tool is tried first, then the remembered one, then ToolsId_None, and the one
    // that passes becomes the remembered tool. A pen refused on the new plane, for example, gives
    // way to a remembered rectangle if that is allowed.
    if (isToolAllowed(m_nCurrentTool))
        m_nRememberedTool = m_nCurrentTool;
    else if (!isToolAllowed(m_nRememberedTool))
        m_nRememberedTool = ToolsId_None;
    setCurrentTool(m_nRememberedTool);
}

void QDrawingToolState::resetSelectedArea()
{
    auto *project = qobject_cast<QProjectHost *>(activeWindow());
    if (!project || !project->projectDoc())
        return;
    project->doAreaOperation(QChildWindow::eAreaEscape2, false);
    updateToolOption();
}

void QDrawingToolState::setMdiArea(QOrvandoMdiArea *area)
{
    m_pMdiArea = area;
}

QChildWindow *QDrawingToolState::activeWindow() const
{
    return m_pMdiArea ? m_pMdiArea->activeChild() : nullptr;
}

QProjectImage *QDrawingToolState::activeImage() const
{
    auto *project = qobject_cast<QProjectHost *>(activeWindow());
    QProjectImage *image = project && project->projectDoc() ? project->projectImage() : nullptr;
    return image && image->toolsDoc() >= 0 ? image : nullptr;
}

void QDrawingToolState::updateToolOption()
{
    ToolsInitParameters(m_settings.toolParam(), 0, 0, 0);
    if (QChildWindow *child = activeWindow()) {
        // In a 64-bit -1 both 32-bit halves are -1, so no scroll value is set and the views are
        // only repainted.
        child->restoreScroll(-1);
        child->focusView();
    }
}

void QDrawingToolState::protectOrInvert(bool protect)
{
    // The selection table covers sub-tools 1 to 6; above that there is no shape to protect or
    // invert, so the action is switched off again.
    if (m_nSelectionSubTool > 6) {
        if (QAction *action = protect ? m_pProtectArea : m_pInvertSelection)
            action->setChecked(false);
    } else if (QProjectImage *image = activeImage()) {
        const SelectionTool &shape = selectionOfSubTool(m_nSelectionSubTool);
        if (ToolsGetControlPointsCount(image->toolsDoc(), shape.controlPointSet) > 0)
            m_settings.setTP_areaOperation(protect ? shape.protect : shape.invert);
    }
    updateToolOption();
}

void QDrawingToolState::protectArea()
{
    protectOrInvert(true);
}

void QDrawingToolState::invertSelection()
{
    protectOrInvert(false);
}

void QDrawingToolState::clearProtection()
{
    // The operation and the sub-tool together find the plain selection. For an operation that is
    // neither a protection nor an inversion the result is null and the tool is kept.
    if (const SelectionTool *plain = selectionOfProtected(m_settings.toolParam()->areaOperation, m_nSelectionSubTool)) {
        m_settings.setTP_areaOperation(plain->select);
        setCurrentTool(plain->engineTool);
    }
    updateToolOption();
}

void QDrawingToolState::escapeCopyAreaAllChildren()
{
    // "Proteggi Area" and "Inverti Selezione" go; the group shows the plain
    // selection again, as at the start (one of its actions is always checked).
    if (m_pClearSelection)
        m_pClearSelection->setChecked(true);
    _TOOL_PARAMETERS *params = m_settings.toolParam();
    // The rectangle tool stands in the block only while the engine drops the copy area of each
    // project window; the tool in use is saved first and put back below.
    const int tool = params->idTool;
    m_settings.setTP_idTool(ToolsId_SelectRect);
    if (m_pMdiArea)
        for (QProjectHost *child : m_pMdiArea->projectWindows())
            if (QProjectImage *image = child->projectImage(); image && image->toolsDoc() >= 0)
                ToolsEscapeCopyArea(image->toolsDoc(), params);
    // Derived from the tool rather than saved, so no protection survives: the ellipse selection
    // gives TOOLS_AREA_ELLIPSE, the pen TOOLS_AREA_NONE.
    m_settings.setTP_areaOperation(selectValueOf(tool));
    m_settings.setTP_idTool(tool);
    ToolsInitParameters(params, 0, 0, 0);
}

void QDrawingToolState::setAreaOperationActions(const QList<QActionGroup *> &exclusiveGroups,
                                                QActionGroup *transformGroup, QAction *protectArea,
                                                QAction *invertSelection, QAction *clearSelection,
                                                QAction *sameSize)
{
    m_exclusiveGroups.clear();
    for (QActionGroup *group : exclusiveGroups)
        m_exclusiveGroups << group;
    m_pTransformGroup = transformGroup;
    m_pProtectArea = protectArea;
    m_pInvertSelection = invertSelection;
    m_pClearSelection = clearSelection;
    m_pSameSize = sameSize;
}

void QDrawingToolState::uncheckAreaOperations()
{
    for (const QPointer<QActionGroup> &group : std::as_const(m_exclusiveGroups))
        if (group)
            if (QAction *checked = group->checkedAction())
                checked->setChecked(false);
}

bool QDrawingToolState::isProtectAreaActive() const
{
    // An inverted selection counts as protected too, yet both depend on the protect action being
    // enabled; isProtectionChecked ignores the enabled state.
    return m_pProtectArea && m_pProtectArea->isEnabled()
           && ((m_pInvertSelection && m_pInvertSelection->isChecked()) || m_pProtectArea->isChecked());
}

bool QDrawingToolState::isProtectionChecked() const
{
    return (m_pProtectArea && m_pProtectArea->isChecked()) || (m_pInvertSelection && m_pInvertSelection->isChecked());
}

void QDrawingToolState::dropProtection()
{
    // Unlike escapeCopyAreaAllChildren, this makes no engine call on the windows' copy areas; it
    // only derives the plain operation from the current tool.
    if (m_pClearSelection)
        m_pClearSelection->setChecked(true);
    _TOOL_PARAMETERS *params = m_settings.toolParam();
    m_settings.setTP_areaOperation(selectValueOf(params->idTool));
    ToolsInitParameters(params, 0, 0, 0);
}

bool QDrawingToolState::isTransformActive() const
{
    return m_pTransformGroup && m_pTransformGroup->checkedAction();
}

bool QDrawingToolState::isSameSizeChecked() const
{
    return m_pSameSize && m_pSameSize->isChecked();
}

void QDrawingToolState::setRotationDialog(QDialog *dialog)
{
    m_pRotationDialog = dialog;
}

QDialog *QDrawingToolState::rotationDialog() const
{
    return m_pRotationDialog;
}

bool QDrawingToolState::isRotationDialogVisible() const
{
    return m_pRotationDialog && m_pRotationDialog->isVisible();
}

// Sums up the engine's selection as one number: 0 for none, the set number 1 to 4 for a shape, 5
// when a plane bitmap goes with it, 6 for a free-hand shape with a non-zero area mode, 7 when only
// set 0 reports points. The sets are tried in the order 1, 3, 4, 2, 0 and the first with points
// decides: set 3 gives 3 without a bitmap and 5 with one.
int QDrawingToolState::controlPointsState(const QProjectImage *image)
{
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
        // A free-hand shape with a bitmap counts as 5 only once its area has been moved; until
        // then it stays 2.
        if (dib)
            return ToolsWORKINGAREA_HasBeenMoved(id) ? 5 : 2;
        return ToolsWORKINGAREA_GetAreaMode(id) != 0 ? 6 : 2;
    }
    if (ToolsGetControlPointsCount(id, 0) <= 0)
        return 0;
    return dib ? 5 : 7;
}
