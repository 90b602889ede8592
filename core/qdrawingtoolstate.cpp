#include "qdrawingtoolstate.h"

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
    {16, ToolsId_SwitchColor},      {17, ToolsId_FillUserPattern},   {18, ToolsId_Text},
    {19, ToolsId_ModifyRanks},      {20, ToolsId_ModifyDocSize},     {21, ToolsId_ProfileAll},
    {22, ToolsId_ProfileTop},       {23, ToolsId_ProfileBottom},     {24, ToolsId_ProfileLeft},
    {25, ToolsId_ProfileRight},     {26, ToolsId_PickColor},
};

struct SelectionTool
{
    int engineTool;
    int select;
};

const SelectionTool kSelectionTools[] = {
    {ToolsId_SelectRect, TOOLS_AREA_RECT},         {ToolsId_SelectFree, TOOLS_AREA_FREE},
    {ToolsId_SelectEllipse, TOOLS_AREA_ELLIPSE},   {ToolsId_SelectCircle, TOOLS_AREA_CIRCLE},
    {ToolsId_SelectAreaColor, TOOLS_AREA_COLOR},   {ToolsId_SelectAreasColor, TOOLS_AREA_COLORS},
};

} // namespace

int QDrawingToolState::selectValueOf(int engineTool)
{
    for (const SelectionTool &t : kSelectionTools)
        if (t.engineTool == engineTool)
            return t.select;
    return TOOLS_AREA_NONE;
}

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
    if (plane >= 0 && plane <= 3 && index >= 0 && index <= 255 && (button == 1 || button == 2))
        emit colourPicked(plane, button, index);
    setCurrentTool(m_nToolBeforePickColor);
}

void QDrawingToolState::setAreaOperationActions(const QList<QActionGroup *> &exclusiveGroups,
                                                QActionGroup *transformGroup, QAction *protectArea,
                                                QAction *invertSelection, QAction *sameSize)
{
    m_exclusiveGroups.clear();
    for (QActionGroup *group : exclusiveGroups)
        m_exclusiveGroups << group;
    m_pTransformGroup = transformGroup;
    m_pProtectArea = protectArea;
    m_pInvertSelection = invertSelection;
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
    return m_pProtectArea && m_pProtectArea->isEnabled()
           && ((m_pInvertSelection && m_pInvertSelection->isChecked()) || m_pProtectArea->isChecked());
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
        if (dib)
            return ToolsWORKINGAREA_HasBeenMoved(id) ? 5 : 2;
        return ToolsWORKINGAREA_GetAreaMode(id) != 0 ? 6 : 2;
    }
    if (ToolsGetControlPointsCount(id, 0) <= 0)
        return 0;
    return dib ? 5 : 7;
}
