#include "toolcontroller.h"
#include "cellbox.h"

#include "areaoperations.h"
#include "textrenderer.h"
#include "toolsdocument.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

void mark(quint32 *res, quint32 bits)
{
    if (res)
        *res |= bits;
}

bool isSelectionTool(int t)
{
    return t == ToolsId_SelectRect || t == ToolsId_SelectFree || t == ToolsId_SelectEllipse
           || t == ToolsId_SelectCircle || t == ToolsId_SelectAreaColor || t == ToolsId_SelectAreasColor;
}

int normAngle(int a)
{
    a %= 36000;
    return a < 0 ? a + 36000 : a;
}

QString faceName(const _TOOL_PARAMETERS *p)
{
    int n = 0;
    while (n < 64 && p->textFaceName[n])
        ++n;
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(p->textFaceName), n);
}
} // namespace

ToolController::ToolController(ToolsDocument &doc)
    : d(doc)
{
}

bool ToolController::colourFor(bool right, int plane, uint8_t *out) const
{
    const int v = right ? d.bg[plane] : d.fg[plane];
    if (v < 0 || v > 255)
        return false;
    *out = uint8_t(v);
    return true;
}

QRect ToolController::dragBox(QPoint a, QPoint b, bool square) const
{
    if (square) {
        const int side = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        b = QPoint(a.x() + (b.x() < a.x() ? -side : side), a.y() + (b.y() < a.y() ? -side : side));
    }
    return cellBox(a, b);
}

int ToolController::angleAt(QPoint c) const
{
    const QRect s = d.area.mod.src;
    const double cx = (s.left() + s.right()) / 2.0, cy = (s.top() + s.bottom()) / 2.0;
    if (c.x() == cx && c.y() == cy)
        return 0;
    return int(std::lround(std::atan2(-(c.y() - cy), c.x() - cx) * 18000.0 / kPi));
}

int ToolController::hitControlPoint(QPoint c) const
{
    const int set = d.area.sel.shape == SelectionShape::Rect      ? 1
                    : d.area.sel.shape == SelectionShape::Ellipse ? 3
                    : d.area.sel.shape == SelectionShape::Circle  ? 4
                                                                  : 0;
    if (!set)
        return -1;
    const int cell = std::max(1, d.cellSize);
    const int tol = std::max(0, (4 + cell - 1) / cell - 1);
    const QRect b = d.area.sel.box;
    if (b.width() <= 2 * tol + 2 || b.height() <= 2 * tol + 2)
        return -1;
    const QVector<QPoint> pts = d.area.controlPoints(set);
    for (int i = 0; i < pts.size(); ++i)
        if (std::abs(pts[i].x() - c.x()) <= tol && std::abs(pts[i].y() - c.y()) <= tol)
            return i;
    return -1;
}

void ToolController::applyGrab(QPoint c, bool square)
{
    const int w = d.width(d.viewPlane), h = d.height(d.viewPlane);
    QRect b = m_grabBox;
    switch (m_grabSet) {
    case 1:
        switch (m_grab) {
        case 0: b.setTopLeft(c); break;
        case 1: b.setTop(c.y()); break;
        case 2: b.setTopRight(c); break;
        case 3: b.setRight(c.x()); break;
        case 4: b.setBottomRight(c); break;
        case 5: b.setBottom(c.y()); break;
        case 6: b.setBottomLeft(c); break;
        default: b.setLeft(c.x()); break;
        }
        d.area.setRect(cellBox(b), w, h);
        break;
    case 3:
        switch (m_grab) {
        case 0: b.setTopLeft(c); break;
        case 1: b.setTop(c.y()); b.setRight(c.x() - 1); break;
        case 2: b.setLeft(c.x()); b.setBottom(c.y() - 1); break;
        default: b.setBottomRight(c - QPoint(1, 1)); break;
        }
        if (square)
            b.setHeight(b.width());
        d.area.setEllipse(cellBox(b), w, h);
        break;
    case 4:
        if (m_grab == 0)
            d.area.setCircle(c, m_grabBox.width() / 2, w, h);
        else
            d.area.setCircle(m_grabCentre,
                             std::max(std::abs(c.x() - m_grabCentre.x()), std::abs(c.y() - m_grabCentre.y())), w, h);
        break;
    default:
        break;
    }
    d.areaOverlayValid = false;
}

void ToolController::drawStroke(const Stroke &s, int from)
{
    Overlay &ov = d.toolOverlay;
    ov.setColour(s.colour);
    const Rasteriser::Brush brush = Rasteriser::brush(s.thickness, s.square);
    if (s.points.size() == 1) {
        Rasteriser::stamp(brush, s.points[0], ov);
        return;
    }
    for (int i = std::max(0, from); i + 1 < s.points.size(); ++i)
        Rasteriser::thickLine(s.points[i], s.points[i + 1], brush, ov);
}

void ToolController::renderShape()
{
    Overlay &ov = d.toolOverlay;
    const Rasteriser::Brush brush = Rasteriser::brush(m_thickness, m_square);
    const int t = std::max(1, m_thickness);
    auto fillFirst = [&](auto fillFn) {
        if (m_fillColour >= 0) {
            ov.setColour(uint8_t(m_fillColour));
            fillFn();
        }
        ov.setColour(m_colour);
    };
    const QRect box = dragBox(m_a, m_b, m_shapeSquare);
    switch (m_shapeTool) {
    case ToolsId_Line:
        ov.setColour(m_colour);
        Rasteriser::thickLine(m_a, m_b, brush, ov);
        break;
    case ToolsId_Rectangle:
        fillFirst([&] { Rasteriser::fillRect(box, ov); });
        Rasteriser::rectOutline(box, t, ov);
        break;
    case ToolsId_Ellipse:
        fillFirst([&] { Rasteriser::fillEllipse(box, ov); });
        Rasteriser::ellipseOutline(box, t, ov);
        break;
    case ToolsId_Circle: {
        QRect c;
        shapeCircle(&c);
        const QRect inclusive(c.topLeft(), c.size());
        fillFirst([&] { Rasteriser::fillEllipse(inclusive, ov); });
        Rasteriser::ellipseOutline(inclusive, t, ov);
        break;
    }
    case ToolsId_Rhombus: {
        const QVector<QPoint> pts = Rasteriser::rhombus(box);
        fillFirst([&] { Rasteriser::fillPolygon(pts, ov); });
        Rasteriser::polygonOutline(pts, brush, true, ov);
        break;
    }
    case ToolsId_Curve:
        ov.setColour(m_colour);
        Rasteriser::polygonOutline(Rasteriser::cubic(m_c[0], m_c[1], m_c[2], m_c[3]), brush, false, ov);
        break;
    default:
        break;
    }
}

TextStyle ToolController::textStyle() const
{
    TextStyle style;
    style.family = m_textFamily;
    style.size = m_textSize;
    style.bold = m_textBold;
    style.italic = m_textItalic;
    style.underline = m_textUnderline;
    style.vertical = d.textVertical;
    style.angle = m_textAngle;
    return style;
}

void ToolController::renderText()
{
    if (!m_textActive)
        return;
    Overlay &ov = d.toolOverlay;
    for (const QPoint &c : TextRenderer::cells(m_text, textStyle()))
        ov.set(m_textOrigin.x() + c.x(), m_textOrigin.y() + c.y(), m_colour);
}

void ToolController::renderOverlay()
{
    Overlay &ov = d.toolOverlay;
    ov.clear();
    const int p = d.toolPlane;
    if (!d.isDrawPlane(p))
        return;
    ov.setSize(d.width(p), d.height(p));
    for (const Stroke &s : m_strokes)
        if (s.plane == p)
            drawStroke(s, 0);
    if ((m_gesture == Shape || m_curveStage > 0 || m_gesture == CurveChord || m_gesture == CurveHandle)
        && m_shapePlane == p)
        renderShape();
    if (m_textActive && m_textPlane == p)
        renderText();
}

bool ToolController::commitStrokes(int p)
{
    Overlay &ov = d.toolOverlay;
    ov.setSize(d.width(p), d.height(p));
    ov.clear();
    // One undo step per stroke, in the order they were drawn.
    bool changed = false;
    std::vector<Stroke> keep;
    for (const Stroke &s : m_strokes) {
        if (s.plane != p) {
            keep.push_back(s);
            continue;
        }
        drawStroke(s, 0);
        changed |= d.commitOverlay(ov, p);
    }
    m_strokes = std::move(keep);
    m_polylineOpen = false;
    return changed;
}

bool ToolController::commitTool(int p)
{
    if (!d.isDrawPlane(p))
        return false;
    bool changed = commitStrokes(p);
    Overlay &ov = d.toolOverlay;
    if (m_curveStage > 0 && m_shapePlane == p) {
        renderShape();
        changed |= d.commitOverlay(ov, p);
        m_curveStage = 0;
    }
    if (m_textActive && m_textPlane == p) {
        renderText();
        changed |= d.commitOverlay(ov, p);
        m_textActive = false;
        m_text.clear();
    }
    renderOverlay();
    return changed;
}

bool ToolController::finishPending(int p, quint32 *res)
{
    const bool changed = commitTool(p);
    if (changed)
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    return changed;
}

bool ToolController::confirmPen(int p)
{
    if (!d.isDrawPlane(p) || pendingStrokes(p) == 0)
        return false;
    const bool changed = commitStrokes(p);
    m_redoStrokes.clear();
    renderOverlay();
    return changed;
}

void ToolController::reset()
{
    m_gesture = None;
    m_strokes.clear();
    m_redoStrokes.clear();
    m_polylineOpen = false;
    m_curveStage = 0;
    m_textActive = false;
    m_text.clear();
    d.toolOverlay.clear();
}

void ToolController::dropShapeAndText()
{
    m_curveStage = 0;
    m_textActive = false;
    m_text.clear();
    if (m_gesture == Shape || m_gesture == CurveChord || m_gesture == CurveHandle || m_gesture == TextAngle)
        m_gesture = None;
    renderOverlay();
}

void ToolController::endGesture()
{
    if (m_gesture == SelFree)
        d.area.setFree(m_free, d.width(d.viewPlane), d.height(d.viewPlane));
    if (m_gesture == Shape) {
        d.toolOverlay.clear();
        renderOverlay();
    }
    m_gesture = None;
}

int ToolController::pendingStrokes(int p) const
{
    return int(std::count_if(m_strokes.begin(), m_strokes.end(), [p](const Stroke &s) { return s.plane == p; }));
}

int ToolController::redoStrokes(int p) const
{
    return int(std::count_if(m_redoStrokes.begin(), m_redoStrokes.end(), [p](const Stroke &s) { return s.plane == p; }));
}

int ToolController::penUndo(int p)
{
    for (int i = int(m_strokes.size()) - 1; i >= 0; --i)
        if (m_strokes[size_t(i)].plane == p) {
            m_redoStrokes.push_back(m_strokes[size_t(i)]);
            m_strokes.erase(m_strokes.begin() + i);
            m_polylineOpen = false;
            renderOverlay();
            return 1;
        }
    return 0;
}

int ToolController::penRedo(int p)
{
    if (m_redoStrokes.empty() || m_redoStrokes.back().plane != p)
        return 0;
    m_strokes.push_back(m_redoStrokes.back());
    m_redoStrokes.pop_back();
    d.toolPlane = p;
    renderOverlay();
    return 1;
}

HBITMAP ToolController::press(_TOOL_PARAMETERS *p, bool right, quint32 *res, int *dropActions, int *copyFlag,
                              int *dragFlag)
{
    d.takeParameters(p);
    const int pl = d.viewPlane;
    if (!d.isDrawPlane(pl))
        return nullptr;
    const QPoint c = d.cellAt(p);
    const int tool = p->idTool;
    const int w = d.width(pl), h = d.height(pl);
    m_right = right;
    m_press = m_last = c;
    m_gesture = None;
    bool changed = false;

    if (tool == ToolsId_SelectionBitmap)
        return AreaOperations::selectionBitmap(d, pl);

    // A transform in progress takes the mouse.
    if (d.area.mod.mode != ModifyNone) {
        ModifyArea &m = d.area.mod;
        m.dragging = true;
        m.press = c;
        m.pressAngle = angleAt(c);
        m.baseAngle = m.angle;
        if (m.mode == ModifyRotate && m.mouseRotate)
            p->rotationState = 1;
        m_gesture = Modify;
        mark(res, TOOLS_RES_REPAINT);
        return nullptr;
    }

    // Another tool finishes what the previous one left pending.
    if (tool != ToolsId_Pen && !m_strokes.empty())
        changed |= commitTool(m_strokes.front().plane);
    if (tool != ToolsId_Curve && m_curveStage > 0)
        changed |= commitTool(m_shapePlane);
    if (tool != ToolsId_Text && m_textActive)
        changed |= commitTool(m_textPlane);

    const bool selecting = isSelectionTool(tool);
    if (d.area.fl.active) {
        if (selecting && !right && d.area.fl.plane == pl && d.area.inFloating(c)) {
            d.area.fl.grab = c - d.area.fl.rect.topLeft();
            m_gesture = MoveFloating;
            if (dropActions)
                *dropActions = TOOLS_DROP_COPY | TOOLS_DROP_MOVE;
            if (dragFlag)
                *dragFlag = 1;
            if (copyFlag)
                *copyFlag = 0;
            mark(res, TOOLS_RES_REPAINT);
            if (changed) {
                mark(res, TOOLS_RES_PLANE | TOOLS_RES_MENUS);
                return d.handOver(pl);
            }
            return nullptr;
        }
        changed |= AreaOperations::putDown(d);
        mark(res, TOOLS_RES_MENUS);
    }

    d.toolPlane = pl;
    d.toolOverlay.setSize(w, h);
    uint8_t colour = 0;
    switch (tool) {
    case ToolsId_SelectRect:
    case ToolsId_SelectEllipse:
    case ToolsId_SelectCircle:
    case ToolsId_SelectFree:
    case ToolsId_SelectAreaColor:
    case ToolsId_SelectAreasColor: {
        if (!right) {
            const int cp = hitControlPoint(c);
            if (cp >= 0) {
                m_gesture = GrabPoint;
                m_grab = cp;
                m_grabSet = d.area.sel.shape == SelectionShape::Rect ? 1 : d.area.sel.shape == SelectionShape::Ellipse ? 3 : 4;
                m_grabBox = d.area.sel.box;
                m_grabCentre = d.area.sel.centre;
                mark(res, TOOLS_RES_REPAINT);
                break;
            }
            if (d.area.hasSelection() && d.area.sel.region.contains(c.x(), c.y())) {
                const bool copyOnly = p->flags & TOOLS_MK_CONTROL;
                if (AreaOperations::lift(d, pl, !copyOnly)) {
                    d.area.fl.grab = c - d.area.fl.rect.topLeft();
                    m_gesture = MoveFloating;
                    if (dropActions)
                        *dropActions = TOOLS_DROP_COPY | TOOLS_DROP_MOVE;
                    if (dragFlag)
                        *dragFlag = 1;
                    if (copyFlag)
                        *copyFlag = 1;
                    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
                }
                break;
            }
        }
        d.area.clearSelection();
        d.areaOverlayValid = false;
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        if (tool == ToolsId_SelectRect) {
            d.area.setRect(QRect(c, c), w, h);
            m_gesture = SelRect;
        } else if (tool == ToolsId_SelectEllipse) {
            m_gesture = SelEllipse;
        } else if (tool == ToolsId_SelectCircle) {
            m_gesture = SelCircle;
        } else if (tool == ToolsId_SelectFree) {
            m_free = {c};
            d.area.sel.shape = SelectionShape::Free;
            d.area.sel.outline = m_free;
            m_gesture = SelFree;
        } else if (tool == ToolsId_SelectAreaColor) {
            d.area.setColorArea(AreaOperations::colourArea(d, pl, c), TOOLS_AREA_COLOR);
        } else {
            d.area.setColorArea(AreaOperations::colourEverywhere(d, pl, c), TOOLS_AREA_COLORS);
        }
        break;
    }
    case ToolsId_Pen: {
        if (!colourFor(right, pl, &colour))
            break;
        if (!m_strokes.empty() && m_strokes.front().plane != pl)
            changed |= commitTool(m_strokes.front().plane);
        d.toolPlane = pl;
        d.toolOverlay.setSize(w, h);
        const bool poly = p->enableDrawPolyLine != 0;
        if (poly && m_polylineOpen && !m_strokes.empty() && m_strokes.back().colour == colour) {
            m_strokes.back().points.append(c);
            drawStroke(m_strokes.back(), m_strokes.back().points.size() - 2);
        } else {
            Stroke s;
            s.plane = pl;
            s.colour = colour;
            s.thickness = std::clamp(p->thickness, 1, 99);
            s.square = p->penEnd == 1;
            s.points = {c};
            m_strokes.push_back(s);
            m_redoStrokes.clear();
            drawStroke(m_strokes.back(), 0);
            m_polylineOpen = poly;
        }
        m_gesture = poly ? None : Pen;
        mark(res, TOOLS_RES_REPAINT);
        break;
    }
    case ToolsId_Line:
    case ToolsId_Rectangle:
    case ToolsId_Ellipse:
    case ToolsId_Circle:
    case ToolsId_Rhombus:
        if (!colourFor(right, pl, &colour))
            break;
        m_shapeTool = tool;
        m_a = m_b = c;
        m_colour = colour;
        m_fillColour = -1;
        if (tool != ToolsId_Line && (p->fillMode == 1 || p->fillMode == 2)) {
            const int f = p->fillMode == 1 ? d.fg[pl] : d.bg[pl];
            m_fillColour = f >= 0 && f <= 255 ? f : -1;
        }
        m_thickness = std::clamp(p->thickness, 1, 99);
        m_square = p->penEnd == 1;
        m_shapeSquare = p->flags & TOOLS_MK_SHIFT;
        m_shapePlane = pl;
        m_gesture = Shape;
        renderOverlay();
        mark(res, TOOLS_RES_REPAINT);
        break;
    case ToolsId_Curve:
        if (m_curveStage > 0 && m_shapePlane == pl) {
            m_gesture = CurveHandle;
            m_c[m_curveStage == 1 ? 1 : 2] = c;
        } else {
            if (!colourFor(right, pl, &colour))
                break;
            m_shapeTool = ToolsId_Curve;
            m_colour = colour;
            m_thickness = std::clamp(p->thickness, 1, 99);
            m_square = p->penEnd == 1;
            m_shapePlane = pl;
            for (QPoint &q : m_c)
                q = c;
            m_gesture = CurveChord;
        }
        renderOverlay();
        mark(res, TOOLS_RES_REPAINT);
        break;
    case ToolsId_FillSelectedArea:
        if (colourFor(right, pl, &colour))
            changed |= AreaOperations::fillSelection(d, pl, colour);
        break;
    case ToolsId_FillColor:
        if (colourFor(right, pl, &colour))
            changed |= AreaOperations::floodFill(d, pl, c, colour);
        break;
    case ToolsId_Text:
        if (m_textActive)
            changed |= commitTool(m_textPlane);
        if (!colourFor(right, pl, &colour))
            break;
        m_textActive = true;
        m_textPlane = pl;
        m_textOrigin = c;
        m_text.clear();
        m_textAngle = 0;
        m_colour = colour;
        m_textFamily = faceName(p);
        m_textSize = std::clamp(p->textFontSize, 1, 1000);
        m_textBold = p->textBold;
        m_textItalic = p->textItalic;
        m_textUnderline = p->textUnderline;
        m_gesture = TextAngle;
        renderOverlay();
        mark(res, TOOLS_RES_REPAINT);
        break;
    case ToolsId_ProfileAll:
    case ToolsId_ProfileTop:
    case ToolsId_ProfileBottom:
    case ToolsId_ProfileLeft:
    case ToolsId_ProfileRight:
        if (colourFor(right, pl, &colour))
            changed |= AreaOperations::profile(d, pl, c, tool, colour);
        break;
    case ToolsId_ModifyRanks:
        clickedRank = c.y();
        break;
    case ToolsId_FillLine:
        if (colourFor(right, pl, &colour))
            changed |= AreaOperations::fillLine(d, pl, c, colour);
        break;
    case ToolsId_FillUserPattern:
        changed |= AreaOperations::patternFill(d, pl, c, d.userPattern, false);
        break;
    default:
        break;
    }
    if (!changed)
        return nullptr;
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    return d.handOver(pl);
}

void ToolController::move(_TOOL_PARAMETERS *p, quint32 *res)
{
    if (m_gesture == None)
        return;
    d.takeParameters(p);
    const int pl = d.viewPlane;
    if (!d.isDrawPlane(pl))
        return;
    const int w = d.width(pl), h = d.height(pl);
    const QPoint c = d.cellAt(p);
    const bool shift = p->flags & TOOLS_MK_SHIFT;
    if (c == m_last && m_gesture != Shape)
        return;
    switch (m_gesture) {
    case SelRect: {
        const bool fw = d.area.sel.fullWidth, fh = d.area.sel.fullHeight;
        QRect b = dragBox(m_press, c, shift);
        if (fw) {
            b.setLeft(0);
            b.setRight(w - 1);
        }
        if (fh) {
            b.setTop(0);
            b.setBottom(h - 1);
        }
        d.area.setRect(b, w, h);
        d.area.sel.fullWidth = fw;
        d.area.sel.fullHeight = fh;
        break;
    }
    case SelEllipse:
        d.area.setEllipse(dragBox(m_press, c, shift), w, h);
        break;
    case SelCircle:
        d.area.setCircle(m_press, int(std::lround(std::hypot(c.x() - m_press.x(), c.y() - m_press.y()))), w, h);
        break;
    case SelFree:
        if (m_free.isEmpty() || m_free.last() != c)
            m_free.append(c);
        d.area.sel.shape = SelectionShape::Free;
        d.area.sel.outline = m_free;
        break;
    case GrabPoint:
        applyGrab(c, shift);
        break;
    case MoveFloating: {
        FloatingArea &fl = d.area.fl;
        if (!fl.active)
            break;
        const QPoint tl = c - fl.grab;
        const QPoint delta = tl - fl.rect.topLeft();
        if (!delta.isNull()) {
            fl.rect.moveTopLeft(tl);
            fl.moved = true;
            d.area.translateSelection(delta.x(), delta.y());
        }
        break;
    }
    case Modify: {
        ModifyArea &m = d.area.mod;
        switch (m.mode) {
        case ModifyHorzRoll: m.dx = c.x() - m.press.x(); break;
        case ModifyVertRoll: m.dy = c.y() - m.press.y(); break;
        case ModifyFullRoll:
            m.dx = c.x() - m.press.x();
            m.dy = c.y() - m.press.y();
            break;
        case ModifyRotate:
            if (m.mouseRotate) {
                m.angle = normAngle(m.baseAngle + angleAt(c) - m.pressAngle);
                p->rotationAngle = m.angle;
                p->rotationState = 1;
            }
            break;
        default:
            m.cursor = c;
            m.haveCursor = true;
            break;
        }
        break;
    }
    case Pen:
        if (!m_strokes.empty()) {
            m_strokes.back().points.append(c);
            drawStroke(m_strokes.back(), m_strokes.back().points.size() - 2);
        }
        break;
    case Shape:
        if (c == m_b && shift == m_shapeSquare)
            return;
        m_b = c;
        m_shapeSquare = shift;
        renderOverlay();
        break;
    case CurveChord:
        m_c[3] = c;
        m_c[1] = m_c[0];
        m_c[2] = m_c[3];
        renderOverlay();
        break;
    case CurveHandle:
        m_c[m_curveStage == 1 ? 1 : 2] = c;
        renderOverlay();
        break;
    case TextAngle:
        if (c != m_textOrigin) {
            const double a = std::atan2(-(c.y() - m_textOrigin.y()), c.x() - m_textOrigin.x()) * 180.0 / kPi;
            m_textAngle = (int(std::lround(a)) % 360 + 360) % 360;
            renderOverlay();
        }
        break;
    default:
        break;
    }
    m_last = c;
    d.areaOverlayValid = false;
    mark(res, TOOLS_RES_REPAINT);
}

void ToolController::release(_TOOL_PARAMETERS *p, bool right, quint32 *res)
{
    d.takeParameters(p);
    const int pl = d.viewPlane;
    if (!d.isDrawPlane(pl)) {
        m_gesture = None;
        return;
    }
    const QPoint c = d.cellAt(p);
    switch (m_gesture) {
    case SelRect: {
        const Selection &s = d.area.sel;
        if (c == m_press && s.box.width() == 1 && s.box.height() == 1 && !s.fullWidth && !s.fullHeight)
            d.area.clearSelection();
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    }
    case SelEllipse:
    case SelCircle:
        if (c == m_press)
            d.area.clearSelection();
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case SelFree:
        if (m_free.isEmpty() || m_free.last() != c)
            m_free.append(c);
        d.area.setFree(m_free, d.width(pl), d.height(pl));
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case GrabPoint:
    case MoveFloating:
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case Modify:
        d.area.mod.dragging = false;
        p->rotationState = 0;
        mark(res, TOOLS_RES_REPAINT);
        break;
    case Pen:
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case Shape: {
        m_b = c;
        m_shapeSquare = p->flags & TOOLS_MK_SHIFT;
        Overlay &ov = d.toolOverlay;
        ov.clear();
        renderShape();
        if (d.commitOverlay(ov, pl))
            mark(res, TOOLS_RES_PLANE | TOOLS_RES_MENUS);
        m_gesture = None;
        renderOverlay();
        mark(res, TOOLS_RES_REPAINT);
        break;
    }
    case CurveChord:
        if (m_c[0] == m_c[3]) {
            m_curveStage = 0;
            m_gesture = None;
            renderOverlay();
        } else {
            m_curveStage = 1;
        }
        mark(res, TOOLS_RES_REPAINT);
        break;
    case CurveHandle:
        if (m_curveStage == 1) {
            m_curveStage = 2;
        } else {
            m_gesture = None;
            if (commitTool(m_shapePlane))
                mark(res, TOOLS_RES_PLANE | TOOLS_RES_MENUS);
        }
        mark(res, TOOLS_RES_REPAINT);
        break;
    default:
        break;
    }
    if (p->idTool == ToolsId_PickColor && d.inside(pl, c)) {
        const int idx = d.pixel(pl, c.x(), c.y());
        if (right) {
            p->bkgndColorIndex[pl] = idx;
            d.bg[pl] = idx;
        } else {
            p->frgndColorIndex[pl] = idx;
            d.fg[pl] = idx;
        }
        mark(res, TOOLS_RES_REPAINT);
    }
    m_gesture = None;
    d.areaOverlayValid = false;
}

HBITMAP ToolController::doubleClick(_TOOL_PARAMETERS *p, bool right, quint32 *res)
{
    Q_UNUSED(right);
    d.takeParameters(p);
    const int pl = d.viewPlane;
    if (!d.isDrawPlane(pl))
        return nullptr;
    bool changed = false;
    if (d.area.fl.active)
        changed |= AreaOperations::putDown(d);
    changed |= AreaOperations::applyModify(d);
    changed |= commitTool(pl);
    m_gesture = None;
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    if (!changed)
        return nullptr;
    mark(res, TOOLS_RES_PLANE);
    return d.handOver(pl);
}

HBITMAP ToolController::key(_TOOL_PARAMETERS *p, HBITMAP *planes, quint32 *res)
{
    d.takeParameters(p);
    const int pl = d.viewPlane;
    if (!d.isDrawPlane(pl))
        return nullptr;
    if (planes && planes[pl])
        d.sync(pl, planes[pl]);
    const int key = p->keyPressed & ~TOOLS_KEY_REPEAT;
    if (m_textActive && m_textPlane == pl) {
        if (key == TOOLS_KEY_RETURN) {
            m_text += QLatin1Char('\n');
        } else if (key == TOOLS_KEY_BACKSPACE) {
            if (!m_text.isEmpty()) {
                m_text.chop(m_text.size() >= 2 && m_text.at(m_text.size() - 1).isLowSurrogate() ? 2 : 1);
            }
        } else if (key >= 0x20 && key < 0x110000 && key != 0x7f && QChar::isPrint(char32_t(key))) {
            m_text += QString::fromUcs4(reinterpret_cast<const char32_t *>(&key), 1);
        } else {
            return nullptr;
        }
        m_textFamily = faceName(p);
        m_textSize = std::clamp(p->textFontSize, 1, 1000);
        renderOverlay();
        mark(res, TOOLS_RES_REPAINT);
        return nullptr;
    }
    bool changed = false;
    const int w = d.width(pl), h = d.height(pl);
    switch (key) {
    case TOOLS_KEY_RETURN:
        if (d.area.fl.active)
            changed |= AreaOperations::putDown(d);
        changed |= AreaOperations::applyModify(d);
        changed |= commitTool(pl);
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case TOOLS_KEY_LEFT:
    case TOOLS_KEY_RIGHT:
    case TOOLS_KEY_UP:
    case TOOLS_KEY_DOWN: {
        const int dx = key == TOOLS_KEY_LEFT ? -1 : key == TOOLS_KEY_RIGHT ? 1 : 0;
        const int dy = key == TOOLS_KEY_UP ? -1 : key == TOOLS_KEY_DOWN ? 1 : 0;
        if (d.area.fl.active) {
            d.area.fl.rect.translate(dx, dy);
            d.area.fl.moved = true;
            d.area.translateSelection(dx, dy);
            d.areaOverlayValid = false;
            mark(res, TOOLS_RES_REPAINT);
        } else if (p->idTool == ToolsId_ModifyDocSize) {
            p->resizeRequest = 1;
            p->resizeWidth = std::max(1, w + dx);
            p->resizeHeight = std::max(1, h - dy);
            p->resizeRow = 0;
            p->resizeCount = 0;
            if (p->resizeOperation <= 0)
                p->resizeOperation = TOOLS_RESIZE_PLAIN;
            p->resizeRequestStretch = p->resizeDocStretch;
        }
        break;
    }
    default:
        break;
    }
    if (!changed)
        return nullptr;
    mark(res, TOOLS_RES_PLANE);
    return d.handOver(pl);
}

int ToolController::rotate(_TOOL_PARAMETERS *p, quint32 *res)
{
    d.takeParameters(p);
    if (d.area.mod.mode != ModifyRotate && !AreaOperations::startModify(d, ModifyRotate))
        return -1;
    d.area.mod.angle = normAngle(p->rotationAngle);
    d.areaOverlayValid = false;
    mark(res, TOOLS_RES_REPAINT);
    return 0;
}

bool ToolController::caret(QPointF *top, QPointF *bottom, int *angle) const
{
    if (!m_textActive)
        return false;
    QPointF a, b;
    TextRenderer::cells(m_text, textStyle(), &a, &b);
    *top = QPointF(m_textOrigin) + a;
    *bottom = QPointF(m_textOrigin) + b;
    *angle = m_textAngle;
    return true;
}

bool ToolController::shapeCircle(QRect *box) const
{
    if (m_gesture != Shape || m_shapeTool != ToolsId_Circle)
        return false;
    const int r = int(std::lround(std::hypot(m_b.x() - m_a.x(), m_b.y() - m_a.y())));
    *box = QRect(m_a.x() - r, m_a.y() - r, 2 * r + 1, 2 * r + 1);
    return true;
}

QVector<QPoint> ToolController::shapePoints() const
{
    if (m_curveStage > 0 || m_gesture == CurveChord || m_gesture == CurveHandle)
        return {m_c[0], m_c[1], m_c[2], m_c[3]};
    if (m_gesture != Shape)
        return {};
    const QRect b = dragBox(m_a, m_b, m_shapeSquare);
    switch (m_shapeTool) {
    case ToolsId_Line:
        return {m_a, m_b};
    case ToolsId_Rectangle:
    case ToolsId_Ellipse:
        return {b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()};
    case ToolsId_Rhombus:
        return Rasteriser::rhombus(b);
    case ToolsId_Circle: {
        QRect c;
        shapeCircle(&c);
        return {m_a, c.topLeft(), QPoint(c.right() + 1, c.bottom() + 1)};
    }
    default:
        return {};
    }
}

int ToolController::currentControlPoint(int set) const
{
    if (m_gesture == GrabPoint && m_grabSet == set)
        return m_grab;
    if (set == 0 && m_gesture == CurveHandle)
        return m_curveStage == 1 ? 1 : 2;
    return -1;
}
