// Main-window side of the drawing tools: the palette id sent by the
// graphic-tools dock turned into the engine's tool, and the fill and text
// options of the shared tool parameters.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

void QOrvandoMainWindow::slot_grhToolClicked(qint32 paletteId)
{
    QGrhToolsAppSettings &settings = *grhToolsAppSettings();
    _TOOL_PARAMETERS *params = settings.toolParam();
    const int old = params->idTool;
    const bool plain = QDrawingToolState::isPlainAreaOperation(params->areaOperation);
    if (paletteId == 27)
        return;
    QChildWindow *child = activeChild();
    int engineTool = 0;
    if (paletteId == 0) {
        // The whole drawing: a rectangular selection of every needle and rank.
        m_toolState.setCurrentToolId(ToolsId_SelectRect);
        settings.setTP_areaOperation(TOOLS_AREA_RECT);
        settings.setTP_idTool(ToolsId_SelectRect);
        QProjectDoc *doc = activeProjectDoc();
        QProjectView *view = child ? child->projectView() : nullptr;
        if (doc && view && view->projectImage()) {
            settings.setTP_mousePos(doc->getWidth() / 2, doc->getHeight() / 2);
            const int engineDoc = view->projectImage()->toolsDoc();
            quint32 result = 0;
            if (HBITMAP unused = ToolDrawOnLButtonDown(engineDoc, params, &result))
                DeleteObject(unused);
            child->doAreaOperation(11, false);
            child->doAreaOperation(12, false);
            ToolDrawOnLButtonUp(engineDoc, params, &result);
        }
    } else if ((engineTool = QDrawingToolState::toolOfDockId(paletteId)) >= 0) {
        m_toolState.setCurrentToolId(engineTool);
        if (const int select = QDrawingToolState::selectValueOf(engineTool); select && plain)
            settings.setTP_areaOperation(select);
        settings.setTP_idTool(engineTool);
    } else {
        // An id outside the table: the engine keeps its tool.
        m_toolState.setCurrentToolId(0);
    }
    ToolsInitParameters(params, 0, 0, 0);
    if (paletteId != 0)
        emit signal_grhToolChanging(ToolsId(params->idTool), ToolsId(old));
    if (!child)
        return;
    if (QProjectView *view = child->projectView()) {
        view->isLineBusy(currentTool());
        if (view->plane() == 0)
            m_nRememberedTool = currentTool();
    }
    refreshToolSwitchColor(currentTool() == ToolsId_SwitchColor);
    updateMenus(true);
    if (paletteId == 20)
        slot_triggeredChangeDocSize();
}

namespace {

// Tools that draw on planes 0 to 3 of a project that is neither protected
// nor under SCS control; the selections among them start from a reset area.
bool isFreeDrawingTool(int tool, bool *selection)
{
    switch (tool) {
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

bool QOrvandoMainWindow::isToolAllowed(int toolId)
{
    QChildWindow *child = activeChild();
    QProjectDoc *doc = activeProjectDoc();
    if (!child || !doc)
        return false;
    if (doc->isFreeCmdMode())
        return toolId != ToolsId_None;
    const int plane = child->currentPlane();
    if (doc->modeScsCtrlOrProtected())
        return plane == 0 && isRestrictedDrawingTool(toolId, isProtectAreaActive());
    bool selection = false;
    if (plane < 0 || plane > 3 || !isFreeDrawingTool(toolId, &selection))
        return false;
    if (selection)
        esc2();
    return true;
}

void QOrvandoMainWindow::validateCurrentTool()
{
    if (isToolAllowed(currentTool()))
        m_nRememberedTool = currentTool();
    else if (!isToolAllowed(m_nRememberedTool))
        m_nRememberedTool = ToolsId_None;
    setCurrentTool(m_nRememberedTool);
}

void QOrvandoMainWindow::selectAreaPreset(int engineTool)
{
    grhToolsAppSettings()->setTP_areaOperation(QDrawingToolState::selectValueOf(engineTool));
    // ToolsImportArea floats the picture without making it the copy area: a
    // paste would put the import down and float an older copy instead.
    QChildWindow *child = activeChild();
    QProjectView *view = child ? child->projectView() : nullptr;
    const int doc = view && view->projectImage() ? view->projectImage()->toolsDoc() : -1;
    if (doc > 0 && ToolsWORKINGAREA_GetPlaneDibSize(doc) > 0)
        updateToolOption();
    else
        paste();
    // The engine's tool first: the dock's echo then changes nothing, and the
    // views keep the floating area.
    // setCurrentTool shows the tool in the dock too.
    setCurrentTool(engineTool);
}

void QOrvandoMainWindow::selectAreaRectTool()
{
    selectAreaPreset(ToolsId_SelectRect);
}

void QOrvandoMainWindow::selectAreaEllipseTool()
{
    selectAreaPreset(ToolsId_SelectEllipse);
}

void QOrvandoMainWindow::selectAreaCircleTool()
{
    selectAreaPreset(ToolsId_SelectCircle);
}

void QOrvandoMainWindow::selectAreaFreeTool()
{
    selectAreaPreset(ToolsId_SelectFree);
}

void QOrvandoMainWindow::selectAreaTool(int controlPointSet)
{
    switch (controlPointSet) {
    case 2: selectAreaFreeTool(); break;
    case 3: selectAreaEllipseTool(); break;
    case 4: selectAreaCircleTool(); break;
    default: selectAreaRectTool(); break;
    }
}

void QOrvandoMainWindow::noFill()
{
    grhToolsAppSettings()->setTP_fillMode(0);
    grhToolsAppSettings()->setTP_floodMode(0);
    ToolsInitParameters(grhToolsAppSettings()->toolParam(), 0, 0, 0);
    slot_showFloodColor();
}

void QOrvandoMainWindow::fillForeground()
{
    grhToolsAppSettings()->setTP_fillMode(1);
    // The colour bars show the fill colours a right click picks while
    // filling with the foreground colour.
    grhToolsAppSettings()->setTP_floodMode(1);
    ToolsInitParameters(grhToolsAppSettings()->toolParam(), 0, 0, 0);
    slot_showFloodColor();
}

void QOrvandoMainWindow::fillBackground()
{
    grhToolsAppSettings()->setTP_fillMode(2);
    grhToolsAppSettings()->setTP_floodMode(0);
    ToolsInitParameters(grhToolsAppSettings()->toolParam(), 0, 0, 0);
    slot_showFloodColor();
}
