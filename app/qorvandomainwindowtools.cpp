// Main-window side of the drawing tools: what the tool state asks of the
// main window after a dock choice, the selection presets, and the fill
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
    m_toolState.chooseDockTool(paletteId);
}

void QOrvandoMainWindow::finishDockTool(int dockId)
{
    // The active drawing view prepares the tool (the modify-ranks tool reads
    // the ranks that carry commands).
    if (QProjectView *view = activeChild() ? activeChild()->projectView() : nullptr)
        view->isLineBusy(currentTool());
    // The views refresh the colour-switch dialog as they hear of the new
    // tool; the whole drawing, which they do not hear of, leaves that tool.
    if (dockId == QDrawingToolState::kDockWholeDrawing)
        refreshToolSwitchColor(false);
    updateMenus(true);
    if (dockId == QDrawingToolState::kDockDrawingSize)
        slot_triggeredChangeDocSize();
}

bool QOrvandoMainWindow::isToolAllowed(int toolId)
{
    return m_toolState.isToolAllowed(toolId);
}

void QOrvandoMainWindow::validateCurrentTool()
{
    m_toolState.validateCurrentTool();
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
