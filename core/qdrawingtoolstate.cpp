#include "qdrawingtoolstate.h"

#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QActionGroup>
#include <QDialog>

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
