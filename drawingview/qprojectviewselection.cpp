// What the drawing view shows of the current selection: its outline, the
// markers of its control points (the one being dragged in cyan), the
// rotation handle while the rotation dialog is open, the dither over the side
// a protected or inverted selection keeps from the tools, and the text caret.

#include "qoverlaypainter.h"
#include "qprojectview.h"

#include "core/qprojecthost.h"

#include "core/qdrawingtoolstate.h"
#include "graphictools/qgraphictoolsshell.h"

#include "tools.h"

#include <QPainter>
#include <QScrollBar>

namespace {

// The two range tests rely on the order of the ToolsId_ constants, so a tool inserted inside a
// range becomes an area tool here as well. The free-hand selection is not named: callers that want
// it test ToolsId_SelectFree themselves.
bool isAreaOperationTool(int tool)
{
    return tool == ToolsId_SelectRect || tool == ToolsId_FillSelectedArea || tool == ToolsId_FillColor
           || (tool >= ToolsId_SwitchColor && tool <= ToolsId_ProfileRight)
           || (tool >= ToolsId_SelectEllipse && tool <= ToolsId_FillUserPattern);
}

// Area operations whose selection limits the tools: shown by a dither.
bool isShadedAreaOperation(int op)
{
    switch (op) {
    case 2: case 3: case 5: case 6: case 8: case 9: case 11: case 12: case 14: case 15: case 17: case 18:
        return true;
    default:
        return false;
    }
}

} // namespace

// The engine answers in view positions, so the scroll bar values are added to get the scene
// position the painter needs, the reverse of a mouse position being turned into a cell.
QPoint QProjectView::sceneOfDocPoint(QPoint cell) const
{
    int x = 0, y = 0;
    ToolsDocToView(engineDocument(), cell.x(), cell.y(), &x, &y);
    return QPoint(x + horizontalScrollBar()->value(), y + verticalScrollBar()->value());
}

void QProjectView::drawControlPointBox(QPainter *painter, const QColor &a, const QColor &b, QPoint cell,
                                       const QRect &box)
{
    QOverlayPainter::drawControlPointBox(painter, a, b, sceneOfDocPoint(cell), box);
}

// Both engine queries answer 0 on success, and a failure of either means there is no handle to
// draw. The handle sits at the middle of the area being modified plus its shift: edges 10 and 20
// with dx 5 give a centre column of 20.
void QProjectView::drawRotationHandle(QPainter *painter)
{
    const int doc = engineDocument();
    int top = 0, left = 0, bottom = 0, right = 0;
    int l = 0, t = 0, r = 0, btm = 0, dx = 0, dy = 0;
    if (ToolsGetCtrlPointBaseRect(doc, &top, &left, &bottom, &right) != 0
        || ToolsGetStartModifyArea(doc, &l, &t, &r, &btm) != 0)
        return;
    ToolsGetSizeTraslate(doc, &dx, &dy);
    const QPoint centre((l + r) / 2 + dx, (t + btm) / 2 + dy);
    if (centre.x() > drawingWidth() || centre.y() > rows())
        return;
    QOverlayPainter::drawRotationHandle(painter, sceneOfDocPoint(centre),
                                        QRect(QPoint(left, top), QPoint(right, bottom)));
}

// Picks the engine's set of control points for the markers. Sets 1 to 4 belong to the area shapes,
// and 0 holds the points of the other tools, such as the rectangle or the circle. Only operations
// 1, 4, 7 and 10 give a shape set; the shaded ones, such as 5, fall back to 0.
int QProjectView::controlPointSetOf(int tool, int areaOperation)
{
    if (!isAreaOperationTool(tool) && tool != ToolsId_SelectFree)
        return 0;
    switch (areaOperation) {
    case 1: return 1;
    case 4: return 2;
    case 7: return 3;
    case 10: return 4;
    default: return 0;
    }
}

void QProjectView::drawSelectionOutline(QPainter *painter)
{
    const int doc = engineDocument();
    _TOOL_PARAMETERS *params = toolParameters();
    if (!params)
        return;
    // The selection of every shape, whatever its area operation says.
    int set = 0;
    switch (params->idTool) {
    case ToolsId_SelectRect: case ToolsId_SelectAreaColor: case ToolsId_SelectAreasColor:
    case ToolsId_FillSelectedArea: case ToolsId_FillColor: case ToolsId_FillUserPattern:
    case ToolsId_SwitchColor: case ToolsId_ProfileAll: case ToolsId_ProfileTop: case ToolsId_ProfileBottom:
    case ToolsId_ProfileLeft: case ToolsId_ProfileRight:
        set = 1;
        break;
    case ToolsId_SelectFree: set = 2; break;
    case ToolsId_SelectEllipse: set = 3; break;
    case ToolsId_SelectCircle: set = 4; break;
    default: return;
    }
    // A rectangle's points stand for any shape the area operation gives it.
    const int op = params->areaOperation;
    // The area operation overrides the set only for tools that start from set 1: the rectangle
    // tool with operation 8 draws set 3, an ellipse, while operations 1 to 3 keep the rectangle.
    if (set == 1 && (op >= 4 && op <= 6))
        set = 2;
    else if (set == 1 && (op >= 7 && op <= 9))
        set = 3;
    else if (set == 1 && (op >= 10 && op <= 12))
        set = 4;
    const int n = ToolsGetControlPointsCount(doc, set);
    if (n <= 0)
        return;
    const int z = qMax(1, m_nZoom);
    // Marching ants: the dashes move at every tick of the blink timer.
    QPen pen(Qt::black, 0, Qt::CustomDashLine);
    // Dash and gap are both 4 long, so an offset of 4 swaps them between the two blink phases.
    pen.setDashPattern({4, 4});
    pen.setDashOffset(ToolsGetBlinkFlag(doc) ? 4 : 0);
    painter->setBrush(Qt::NoBrush);
    // Draws the shape twice, solid white first and the black dashes over it, so the outline stays
    // visible on light and dark colours alike. The order matters: white last would cover the
    // dashes.
    auto stroke = [&](const std::function<void()> &draw) {
        painter->setPen(QPen(Qt::white, 0));
        draw();
        painter->setPen(pen);
        draw();
    };
    if (set == 1 || set == 2) {
        QPolygon outline;
        outline.reserve(n);
        for (int i = 0; i < n; ++i) {
            int x = 0, y = 0;
            // A point the engine cannot give is skipped, so the outline may hold fewer than n
            // points; the corner test below therefore checks its own size before it reads index 4.
            if (ToolsGetControlPointsAt(doc, set, i, &x, &y) == 0)
                outline << QPoint(x, y);
        }
        // Points 0 and 4 are opposite corners, and both corner cells belong to the selection.
        // Columns 2 to 5 at zoom 10 give left 20 and width 39; the pen adds one pixel, so the line
        // ends on pixel 59, the last of cell 5.
        if (set == 1 && outline.size() >= 8) {
            const QRect box = QRect(outline[0], outline[4]).normalized();
            const QRect r(box.left() * z, box.top() * z, box.width() * z - 1, box.height() * z - 1);
            stroke([&] { painter->drawRect(r); });
        } else {
            // Other outlines run through the cell centres: column 3 at zoom 8 lands on 28.
            QPolygon scaled;
            scaled.reserve(outline.size());
            for (const QPoint &p : outline)
                scaled << QPoint(p.x() * z + z / 2, p.y() * z + z / 2);
            stroke([&] { painter->drawPolygon(scaled); });
        }
        return;
    }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (set == 3) {
        if (n < 4)
            return;
        ToolsGetControlPointsAt(doc, 3, 0, &x1, &y1);
        ToolsGetControlPointsAt(doc, 3, 3, &x2, &y2);
    } else if (ToolsGetCircleBounds(doc, 4, &x1, &y1, &x2, &y2) != 0) {
        return;
    }
    // Unlike the rectangle, the far bound is not part of the ellipse: bounds 2 and 5 at zoom 10
    // span pixels 20 to 49, which is cells 2 to 4. selectionSize counts the same way. The engine's
    // two points may come in either order, hence the minimum and maximum.
    const QRect r(QPoint(qMin(x1, x2) * z, qMin(y1, y2) * z), QPoint(qMax(x1, x2) * z - 1, qMax(y1, y2) * z - 1));
    stroke([&] { painter->drawEllipse(r); });
}

void QProjectView::drawControlPoints(QPainter *painter)
{
    // Cleared before any return, because drawToolFeedback reads it afterwards to decide about the
    // blink timer.
    m_nControlPointSet = 0;
    const int doc = engineDocument();
    _TOOL_PARAMETERS *params = toolParameters();
    if (doc < 0 || !params)
        return;
    const int tool = params->idTool;
    const int set = controlPointSetOf(tool, params->areaOperation);
    m_nControlPointSet = set;
    const int n = ToolsGetControlPointsCount(doc, set);
    // While an area floats, its plane bitmap has a size and no markers are drawn.
    if (n <= 0 || ToolsWORKINGAREA_GetPlaneDibSize(doc) != 0)
        return;
    if ((isAreaOperationTool(tool) || tool == ToolsId_SelectFree) && !params->showControlPoints)
        return;
    if (m_pTools && m_pTools->isRotationDialogVisible()) {
        drawRotationHandle(painter);
        return;
    }
    const bool transform = m_pTools && m_pTools->isTransformActive();
    const QColor a = transform ? Qt::red : Qt::black;
    const QColor b = Qt::white;
    const bool freeHand = tool == ToolsId_SelectFree && !transform;
    const QRect box = QOverlayPainter::markerBox(qMax(1, m_nZoom), m_bGridShown);
    const int current = ToolsGetCurrentControlPoint(doc, set);
    auto mark = [&](int i, const QColor &inner) {
        int x = 0, y = 0;
        if (ToolsGetControlPointsAt(doc, set, i, &x, &y) == 0)
            drawControlPointBox(painter, a, inner, QPoint(x, y), box);
    };
    // A free-hand outline can have a great many points, so only its start and the current point
    // are marked. During a transform every point gets its box through the code below.
    if (freeHand) {
        mark(0, b);
        if (current >= 0)
            mark(current, Qt::cyan);
        return;
    }
    QVector<QPoint> centres;
    QVector<QColor> inner;
    centres.reserve(n);
    inner.reserve(n);
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        // Skipping before both appends keeps centres and inner in step; the current point is
        // matched by the engine's index, not by its place in the list.
        if (ToolsGetControlPointsAt(doc, set, i, &x, &y) != 0)
            continue;
        centres << sceneOfDocPoint(QPoint(x, y));
        inner << (i == current ? QColor(Qt::cyan) : b);
    }
    QOverlayPainter::drawControlPointBoxes(painter, a, centres, inner, box);
}

// Describes the area to shade in cells, without zoom, so the result can be compared with the
// cached one. The early returns leave the kind at its default, and callers test for None before
// they shade.
QOverlayPainter::AreaShape QProjectView::areaShapeOf(int kind) const
{
    QOverlayPainter::AreaShape shape;
    int set = 0;
    switch (kind) {
    case 2: case 3: set = 1; break;
    case 5: case 6: set = 2; break;
    case 8: case 9: set = 3; break;
    case 11: case 12: set = 4; break;
    default: return shape;
    }
    // Even kinds keep the inside free (invert): the outside is shaded.
    shape.shadeOutside = kind == 2 || kind == 5 || kind == 8 || kind == 11;
    const int doc = engineDocument();
    const int n = ToolsGetControlPointsCount(doc, set);
    if (n <= 0)
        return shape;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (set == 1 || set == 2) {
        shape.kind = QOverlayPainter::AreaShape::Polygon;
        shape.points.reserve(n);
        for (int i = 0; i < n; ++i) {
            int x = 0, y = 0;
            if (ToolsGetControlPointsAt(doc, set, i, &x, &y) == 0)
                shape.points << QPoint(x, y);
        }
        return shape;
    }
    if (set == 3) {
        if (n < 4)
            return shape;
        ToolsGetControlPointsAt(doc, 3, 0, &x1, &y1);
        ToolsGetControlPointsAt(doc, 3, 3, &x2, &y2);
    } else if (ToolsGetCircleBounds(doc, 4, &x1, &y1, &x2, &y2) != 0) {
        return shape;
    }
    shape.kind = QOverlayPainter::AreaShape::Ellipse;
    shape.points << QPoint(qMin(x1, x2), qMin(y1, y2)) << QPoint(qMax(x1, x2) - 2, qMax(y1, y2) - 2);
    return shape;
}

// Brings the cached region up to date and paints it. A null painter only refreshes the cache,
// which is how areaOperationShade uses it.
void QProjectView::drawAreaOperation(QPainter *painter, const QRect &cells, int kind)
{
    const QOverlayPainter::AreaShape shape = areaShapeOf(kind);
    if (shape.kind == QOverlayPainter::AreaShape::None)
        return;
    const int z = qMax(1, m_nZoom);
    // Repaints of the same selection (the blink ticks) reuse the region.
    if (!(shape == m_areaShade.shape) || cells != m_areaShade.cells || z != m_areaShade.zoom) {
        // Shape, cells and zoom are the cache's key and must be stored together with the region;
        // the serial rises only when the region is rebuilt.
        m_areaShade.shape = shape;
        m_areaShade.cells = cells;
        m_areaShade.zoom = z;
        m_areaShade.region = QOverlayPainter::shadedRegion(shape, cells, z);
        ++m_areaShade.serial;
    }
    if (painter)
        QOverlayPainter::shadeRegion(painter, m_areaShade.region);
}

// Returns null when there is nothing to shade. Otherwise the pointer leads into the view's own
// cache, and its contents change with the next rebuild, so callers must not keep or delete it.
const QRegion *QProjectView::areaOperationShade(const QRect &cells)
{
    _TOOL_PARAMETERS *params = toolParameters();
    if (!params || !isDrawingPlane(m_nPlane) || engineDocument() < 0)
        return nullptr;
    const int tool = params->idTool;
    const bool shadingTool = tool == ToolsId_SelectRect || tool == ToolsId_SelectFree || tool == ToolsId_PickColor
                             || tool == ToolsId_FillSelectedArea || tool == ToolsId_FillColor
                             || (tool >= ToolsId_SwitchColor && tool <= ToolsId_ProfileRight)
                             || (tool >= ToolsId_SelectEllipse && tool <= ToolsId_FillUserPattern);
    if (!shadingTool || !isShadedAreaOperation(params->areaOperation))
        return nullptr;
    const int kind = ToolsFeedbackKind(params);
    // Checked here because drawAreaOperation returns early without a shape and leaves the cache
    // alone; the region of an earlier selection would then be handed out.
    if (areaShapeOf(kind).kind == QOverlayPainter::AreaShape::None)
        return nullptr;
    drawAreaOperation(nullptr, cells, kind);
    return m_areaShade.region.isEmpty() ? nullptr : &m_areaShade.region;
}

// Each successful call flips the phase, so the caret blinks with the repaints that the timer
// causes. The angle is stored in the hidden phase too, for reportCursor to read.
void QProjectView::drawCaret(QPainter *painter)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, angle = 0;
    if (ToolsGetCaret(engineDocument(), &x1, &y1, &x2, &y2, &angle) != 0)
        return;
    m_nTextAngle = angle;
    if (!m_bCaretPhase) {
        const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        painter->setPen(QPen(Qt::red, 2));
        painter->drawLine(QPoint(x1, y1) + scroll, QPoint(x2, y2) + scroll);
    }
    m_bCaretPhase = !m_bCaretPhase;
}

void QProjectView::drawToolFeedback(QPainter *painter)
{
    const int doc = engineDocument();
    _TOOL_PARAMETERS *params = toolParameters();
    if (doc < 0 || !params)
        return;
    drawSelectionOutline(painter);
    // Must come before the switch, whose default branch depends on the control point set stored
    // here.
    drawControlPoints(painter);
    const int tool = params->idTool;
    switch (tool) {
    case ToolsId_SelectRect: case ToolsId_SelectFree: case ToolsId_Reserved21: case ToolsId_SelectEllipse:
    case ToolsId_SelectCircle: case ToolsId_SelectAreaColor: case ToolsId_SelectAreasColor:
        // The outline blinks while nothing floats; a floating area stands still.
        if (m_pChildWindow) {
            if (ToolsWORKINGAREA_GetPlaneDibSize(doc) != 0)
                m_pChildWindow->stopBlinkTimer();
            else
                m_pChildWindow->startBlinkTimer();
        }
        break;
    case ToolsId_Text:
        drawCaret(painter);
        if (m_pChildWindow)
            m_pChildWindow->startBlinkTimer();
        break;
    default:
        // Another tool may still work on a selection: the colour fill with area operation 4 has
        // set 2, and the timer is left as it is. Only with set 0 is it stopped.
        if (m_pChildWindow && m_nControlPointSet == 0)
            m_pChildWindow->stopBlinkTimer();
        break;
    }
}
