/*
 * Turns mouse and key events into selections, drawings and fills on a plane of the document d. A
 * press records the start state and may ask for capture, moves update it, and release or a later
 * commit finishes it. Shapes, curves, text and pen strokes are held as geometry and redrawn into
 * the shared tool overlay, which commitOverlay then writes to the plane; fills change the plane on
 * the press itself. Selection work goes to the document's working area instead. The bool from
 * press() tells whether pixels changed, while repaint and menu needs are marked in e.res.
 */
#include "toolfamilies.h"
#include "toolsutil.h"

#include "areaoperations.h"
#include "cellbox.h"
#include "toolsdocument.h"

#include <algorithm>
#include <cmath>

using ToolsUtil::kPi;
using ToolsUtil::normAngle;

namespace {

// Reads at most 64 UTF-16 units and stops at the first zero, so a name that fills all 64 without a
// terminator is still taken whole.
QString faceName(const _TOOL_PARAMETERS *p)
{
    int n = 0;
    while (n < 64 && p->textFaceName[n])
        ++n;
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(p->textFaceName), n);
}
} // namespace

// ---------------------------------------------------------------- base

bool ToolFamily::colourFor(bool right, int plane, uint8_t *out) const
{
    // A palette index must fit one byte; any other value means there is no colour to draw with.
    // Then *out stays untouched and the callers drop the press.
    const int v = right ? d.backgroundIndex(plane) : d.foreground(plane);
    if (v < 0 || v > 255)
        return false;
    *out = uint8_t(v);
    return true;
}

QRect ToolFamily::dragBox(QPoint a, QPoint b, bool square) const
{
    // The longer side wins and each axis keeps its own direction. From (5,5) to (8,3) the side is
    // 3, so b becomes (8,2). An axis with no movement grows to the right or down: (5,5) to (5,1)
    // gives (9,1).
    if (square) {
        const int side = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
        b = QPoint(a.x() + (b.x() < a.x() ? -side : side), a.y() + (b.y() < a.y() ? -side : side));
    }
    return cellBox(a, b);
}

// ---------------------------------------------------------------- selection

bool SelectionTool::handles(int t) const
{
    return t == ToolsId_SelectRect || t == ToolsId_SelectFree || t == ToolsId_SelectEllipse
           || t == ToolsId_SelectCircle || t == ToolsId_SelectAreaColor || t == ToolsId_SelectAreasColor;
}

// Direction from the middle of the transform's source box to c, in hundredths of a degree. Y is
// negated because rows grow downwards, so a cell straight above the middle gives 9000. The middle
// may fall between cells: columns 0 to 3 give 1.5. The middle itself has no direction and yields
// 0.
int SelectionTool::angleAt(QPoint c) const
{
    const QRect s = d.area().mod.src;
    const double cx = (s.left() + s.right()) / 2.0, cy = (s.top() + s.bottom()) / 2.0;
    if (c.x() == cx && c.y() == cy)
        return 0;
    return int(std::lround(std::atan2(-(c.y() - cy), c.x() - cx) * 18000.0 / kPi));
}

int SelectionTool::hitControlPoint(QPoint c) const
{
    const Selection &sel = d.area().sel;
    // The number picks the control point layout and is the same one applyGrab() switches on. Free
    // and colour selections have no points to grab.
    const int set = sel.shape == SelectionShape::Rect      ? 1
                    : sel.shape == SelectionShape::Ellipse ? 3
                    : sel.shape == SelectionShape::Circle  ? 4
                                                           : 0;
    if (!set)
        return -1;
    const int cell = std::max(1, d.cellSize());
    // The reach in cells is 4 divided by the cell size, rounded up, less one: size 1 gives 3, size
    // 2 gives 1, size 4 or more gives 0, an exact hit.
    const int tol = std::max(0, (4 + cell - 1) / cell - 1);
    const QRect b = sel.box;
    // On a small box the reach of the points would cover most of it and leave no room to press
    // inside and move it. At cell size 1 a box up to 8 cells wide or high offers no points.
    if (b.width() <= 2 * tol + 2 || b.height() <= 2 * tol + 2)
        return -1;
    const QVector<QPoint> pts = d.area().controlPoints(set);
    for (int i = 0; i < pts.size(); ++i)
        if (std::abs(pts[i].x() - c.x()) <= tol && std::abs(pts[i].y() - c.y()) <= tol)
            return i;
    return -1;
}

// Reshapes the selection for the point held. It starts from the box saved at the press, not from
// the current one, so m_grab keeps meaning the same corner or edge even after the mouse has
// crossed the opposite side.
void SelectionTool::applyGrab(QPoint c, bool square)
{
    const int w = d.width(d.viewPlane()), h = d.height(d.viewPlane());
    WorkingArea &area = d.editArea();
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
        area.setRect(cellBox(b), w, h);
        break;
    case 3:
        switch (m_grab) {
        case 0: b.setTopLeft(c); break;
        // On the right and bottom sides an ellipse's points count as one cell past the box, hence
        // the minus one: dragging to column 20 makes 19 the last column.
        case 1: b.setTop(c.y()); b.setRight(c.x() - 1); break;
        case 2: b.setLeft(c.x()); b.setBottom(c.y() - 1); break;
        default: b.setBottomRight(c - QPoint(1, 1)); break;
        }
        // setHeight keeps the top edge, so with Shift the bottom edge follows the width whichever
        // point is held.
        if (square)
            b.setHeight(b.width());
        area.setEllipse(cellBox(b), w, h);
        break;
    case 4:
        // Point 0 carries the whole circle along with its radius; an odd box width of 11 gives 5.
        // The other points keep the centre and take the larger of the two distances: 4 right and 4
        // down gives radius 4, where the straight-line distance would round to 6.
        if (m_grab == 0)
            area.setCircle(c, m_grabBox.width() / 2, w, h);
        else
            area.setCircle(m_grabCentre,
                           std::max(std::abs(c.x() - m_grabCentre.x()), std::abs(c.y() - m_grabCentre.y())), w, h);
        break;
    default:
        break;
    }
}

// Returns false when no transform mode is set, so the caller can treat the press as an ordinary
// one. The press cell and both angles are stored here because move() works out rolls and rotation
// relative to them.
bool SelectionTool::pressTransform(ToolEvent &e)
{
    if (d.area().mod.mode == ModifyNone)
        return false;
    ModifyArea &m = d.editArea().mod;
    m.dragging = true;
    m.press = e.cell;
    m.pressAngle = angleAt(e.cell);
    m.baseAngle = m.angle;
    if (m.mode == ModifyRotate && m.mouseRotate)
        e.p->rotationState = 1;
    m_gesture = Modify;
    e.capture = true;
    mark(e.res, TOOLS_RES_REPAINT);
    return true;
}

// Common start for dragging a floating area. The drop and drag outputs are optional pointers.
// copyFlag is 0 for an area that was already floating and 1 for one just lifted from the plane.
void SelectionTool::startMove(ToolEvent &e, int copyFlag)
{
    m_gesture = MoveFloating;
    e.capture = true;
    if (e.dropActions)
        *e.dropActions = TOOLS_DROP_COPY | TOOLS_DROP_MOVE;
    if (e.dragFlag)
        *e.dragFlag = 1;
    if (e.copyFlag)
        *e.copyFlag = copyFlag;
}

bool SelectionTool::pressFloating(ToolEvent &e)
{
    const FloatingArea &fl = d.area().fl;
    if (!handles(e.tool) || e.right || fl.plane != e.plane || !d.area().inFloating(e.cell))
        return false;
    // The offset of the press inside the area; move() subtracts it, so the area stays under the
    // mouse instead of jumping its corner there.
    d.editArea().fl.grab = e.cell - fl.rect.topLeft();
    startMove(e, 0);
    mark(e.res, TOOLS_RES_REPAINT);
    return true;
}

// Tries in order: a control point, then lifting the selection under the mouse, then a new
// selection. The right button skips the first two. It returns false throughout; the changes are
// reported through e.res.
bool SelectionTool::press(ToolEvent &e)
{
    const QPoint c = e.cell;
    const int pl = e.plane;
    const int w = d.width(pl), h = d.height(pl);
    m_press = c;
    m_gesture = None;
    if (!e.right) {
        const int cp = hitControlPoint(c);
        if (cp >= 0) {
            const Selection &sel = d.area().sel;
            m_gesture = GrabPoint;
            m_grab = cp;
            // Same numbering as in hitControlPoint(), which returns a hit for these three shapes
            // only, so the last case is the circle.
            m_grabSet = sel.shape == SelectionShape::Rect ? 1 : sel.shape == SelectionShape::Ellipse ? 3 : 4;
            m_grabBox = sel.box;
            m_grabCentre = sel.centre;
            e.capture = true;
            mark(e.res, TOOLS_RES_REPAINT);
            return false;
        }
        if (d.area().hasSelection() && d.area().sel.region.contains(c.x(), c.y())) {
            const bool copyOnly = e.p->flags & TOOLS_MK_CONTROL;
            // Control at the press turns the last argument off. If the lift fails, the gesture
            // stays None, and the press still ends here without starting a new selection.
            if (AreaOperations::lift(d, pl, !copyOnly)) {
                d.editArea().fl.grab = c - d.area().fl.rect.topLeft();
                startMove(e, 1);
                mark(e.res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
            }
            return false;
        }
    }
    WorkingArea &area = d.editArea();
    area.clearSelection();
    mark(e.res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    e.capture = true;
    switch (e.tool) {
    case ToolsId_SelectRect:
        area.setRect(QRect(c, c), w, h);
        m_gesture = SelRect;
        break;
    case ToolsId_SelectEllipse:
        // Ellipse and circle get no shape until the first move, while a rectangle starts at once
        // as one cell.
        m_gesture = SelEllipse;
        break;
    case ToolsId_SelectCircle:
        m_gesture = SelCircle;
        break;
    case ToolsId_SelectFree:
        m_free = {c};
        area.sel.shape = SelectionShape::Free;
        area.sel.outline = m_free;
        m_gesture = SelFree;
        break;
    case ToolsId_SelectAreaColor:
        area.setColorArea(AreaOperations::colourArea(d, pl, c), TOOLS_AREA_COLOR);
        // Colour selections are complete with the click, so there is no capture and the gesture
        // stays None, which makes release() do nothing.
        e.capture = false;
        break;
    default:
        area.setColorArea(AreaOperations::colourEverywhere(d, pl, c), TOOLS_AREA_COLORS);
        e.capture = false;
        break;
    }
    return false;
}

bool SelectionTool::move(ToolEvent &e)
{
    const int pl = e.plane;
    const int w = d.width(pl), h = d.height(pl);
    const QPoint c = e.cell;
    switch (m_gesture) {
    case SelRect: {
        WorkingArea &area = d.editArea();
        // The full-width and full-height flags are read before setRect and put back after it, so
        // they last through the whole drag. While one is set, the mouse has no say over that axis.
        const bool fw = area.sel.fullWidth, fh = area.sel.fullHeight;
        QRect b = dragBox(m_press, c, e.shift);
        if (fw) {
            b.setLeft(0);
            b.setRight(w - 1);
        }
        if (fh) {
            b.setTop(0);
            b.setBottom(h - 1);
        }
        area.setRect(b, w, h);
        area.sel.fullWidth = fw;
        area.sel.fullHeight = fh;
        break;
    }
    case SelEllipse:
        d.editArea().setEllipse(dragBox(m_press, c, e.shift), w, h);
        break;
    case SelCircle:
        // The press cell is the centre and the radius is the rounded straight-line distance: 3
        // across and 4 down gives 5.
        d.editArea().setCircle(m_press, int(std::lround(std::hypot(c.x() - m_press.x(), c.y() - m_press.y()))), w,
                               h);
        break;
    case SelFree: {
        // Repeated events on the same cell add no point. Only the outline is kept up to date here;
        // setFree() runs once, when the drag ends.
        if (m_free.isEmpty() || m_free.last() != c)
            m_free.append(c);
        WorkingArea &area = d.editArea();
        area.sel.shape = SelectionShape::Free;
        area.sel.outline = m_free;
        break;
    }
    case GrabPoint:
        applyGrab(c, e.shift);
        break;
    case MoveFloating: {
        // The area may have stopped floating during the drag; then there is nothing left to move.
        if (!d.area().fl.active)
            break;
        WorkingArea &area = d.editArea();
        // With a grab offset of (2,3), the mouse at (12,13) puts the corner at (10,10). The
        // selection is shifted by the same delta so that it stays on the area, and a zero delta
        // leaves the moved flag alone.
        const QPoint tl = c - area.fl.grab;
        const QPoint delta = tl - area.fl.rect.topLeft();
        if (!delta.isNull()) {
            area.fl.rect.moveTopLeft(tl);
            area.fl.moved = true;
            area.translateSelection(delta.x(), delta.y());
        }
        break;
    }
    case Modify: {
        ModifyArea &m = d.editArea().mod;
        switch (m.mode) {
        case ModifyHorzRoll: m.dx = c.x() - m.press.x(); break;
        case ModifyVertRoll: m.dy = c.y() - m.press.y(); break;
        case ModifyFullRoll:
            m.dx = c.x() - m.press.x();
            m.dy = c.y() - m.press.y();
            break;
        case ModifyRotate:
            if (m.mouseRotate) {
                // The turn since the press is added to the angle held at the press, so nothing
                // jumps when the drag begins. Base 1000, pressed at 9000 and now at 10000 gives
                // 2000, that is 20 degrees. The result is also passed back through the caller's
                // parameters.
                m.angle = normAngle(m.baseAngle + angleAt(c) - m.pressAngle);
                e.p->rotationAngle = m.angle;
                e.p->rotationState = 1;
            }
            break;
        default:
            // Modes other than rolls and rotation just get the latest cell.
            m.cursor = c;
            m.haveCursor = true;
            break;
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void SelectionTool::release(ToolEvent &e)
{
    const QPoint c = e.cell;
    switch (m_gesture) {
    case SelRect: {
        const Selection &s = d.area().sel;
        // A click that leaves one cell means deselect, and so does a drag that returns to the
        // press cell. With full width or height set, a click does select a row or column, so the
        // selection stays.
        if (c == m_press && s.box.width() == 1 && s.box.height() == 1 && !s.fullWidth && !s.fullHeight)
            d.editArea().clearSelection();
        mark(e.res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    }
    case SelEllipse:
    case SelCircle:
        if (c == m_press)
            d.editArea().clearSelection();
        mark(e.res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case SelFree:
        if (m_free.isEmpty() || m_free.last() != c)
            m_free.append(c);
        // Hands the collected outline over as the finished selection; until now only its shape and
        // outline had been set.
        d.editArea().setFree(m_free, d.width(e.plane), d.height(e.plane));
        mark(e.res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case GrabPoint:
    case MoveFloating:
        mark(e.res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        break;
    case Modify:
        d.editArea().mod.dragging = false;
        e.p->rotationState = 0;
        mark(e.res, TOOLS_RES_REPAINT);
        break;
    default:
        break;
    }
    m_gesture = None;
}

// Ends a drag that gets no release. A free selection still has to be built from its outline; the
// other selection shapes were already set by move().
void SelectionTool::endGesture()
{
    if (m_gesture == SelFree)
        d.editArea().setFree(m_free, d.width(d.viewPlane()), d.height(d.viewPlane()));
    m_gesture = None;
}

// ---------------------------------------------------------------- pen

void PenTool::draw(const Stroke &s, int from, Overlay &ov)
{
    // Draws the segments from point index from onwards, so a growing stroke adds just its newest
    // piece: with five points, from = 3 draws the last segment. A single point has no segment and
    // is stamped, which lets a plain click leave a dot.
    ov.setColour(s.colour);
    const Rasteriser::Brush brush = Rasteriser::brush(s.thickness, s.square);
    if (s.points.size() == 1) {
        Rasteriser::stamp(brush, s.points[0], ov);
        return;
    }
    for (int i = std::max(0, from); i + 1 < s.points.size(); ++i)
        Rasteriser::thickLine(s.points[i], s.points[i + 1], brush, ov);
}

bool PenTool::press(ToolEvent &e)
{
    uint8_t colour = 0;
    if (!colourFor(e.right, e.plane, &colour))
        return false;
    bool changed = false;
    // Strokes waiting on another plane are written before the overlay is started for this one.
    // That write is what the return value reports; the new stroke itself is still pending.
    if (!m_strokes.empty() && m_strokes.front().plane != e.plane)
        changed = d.commitPending(m_strokes.front().plane);
    Overlay &ov = d.startToolOverlay(e.plane);
    const bool poly = e.p->enableDrawPolyLine != 0;
    // In poly-line mode a click extends the open line, which keeps the thickness and pen end of
    // its first click. Another colour starts a new stroke.
    if (poly && m_polylineOpen && !m_strokes.empty() && m_strokes.back().colour == colour) {
        m_strokes.back().points.append(e.cell);
        draw(m_strokes.back(), m_strokes.back().points.size() - 2, ov);
    } else {
        Stroke s;
        s.plane = e.plane;
        s.colour = colour;
        s.thickness = std::clamp(e.p->thickness, 1, 99);
        s.square = e.p->penEnd == 1;
        s.points = {e.cell};
        m_strokes.push_back(s);
        // A new stroke makes the undone ones obsolete. Extending a poly-line needs no such step,
        // since undo() closes the line and the next press must come through here.
        m_redo.clear();
        draw(m_strokes.back(), 0, ov);
        m_polylineOpen = poly;
    }
    // Poly-line points come from separate clicks, so the mouse is not captured between them.
    e.capture = !poly;
    mark(e.res, TOOLS_RES_REPAINT);
    return changed;
}

bool PenTool::move(ToolEvent &e)
{
    if (!m_strokes.empty()) {
        m_strokes.back().points.append(e.cell);
        draw(m_strokes.back(), m_strokes.back().points.size() - 2, d.toolOverlay());
    }
    return true;
}

// Rebuilds the strokes of one plane from their points, oldest first, so later ones lie on top.
void PenTool::render(Overlay &ov, int plane) const
{
    for (const Stroke &s : m_strokes)
        if (s.plane == plane)
            draw(s, 0, ov);
}

// Writes the strokes of this plane and keeps those of other planes. The redo list is left alone
// here; confirm() and reset() empty it.
bool PenTool::commit(int plane)
{
    Overlay &ov = d.toolOverlay();
    ov.setSize(d.width(plane), d.height(plane));
    ov.clear();
    // One undo step per stroke, in the order they were drawn.
    bool changed = false;
    std::vector<Stroke> keep;
    for (const Stroke &s : m_strokes) {
        if (s.plane != plane) {
            keep.push_back(s);
            continue;
        }
        draw(s, 0, ov);
        // With |= the call is made for every stroke; a short-circuiting || would skip the rest
        // after the first change.
        changed |= d.commitOverlay(ov, plane);
    }
    m_strokes = std::move(keep);
    m_polylineOpen = false;
    return changed;
}

void PenTool::reset()
{
    m_strokes.clear();
    m_redo.clear();
    m_polylineOpen = false;
}

int PenTool::pendingStrokes(int plane) const
{
    return int(std::count_if(m_strokes.begin(), m_strokes.end(), [plane](const Stroke &s) { return s.plane == plane; }));
}

int PenTool::redoStrokes(int plane) const
{
    return int(std::count_if(m_redo.begin(), m_redo.end(), [plane](const Stroke &s) { return s.plane == plane; }));
}

bool PenTool::confirm(int plane)
{
    if (!d.isDrawPlane(plane) || pendingStrokes(plane) == 0)
        return false;
    const bool changed = commit(plane);
    m_redo.clear();
    return changed;
}

// Takes back the newest pending stroke of this plane, even if strokes of another plane lie after
// it. Returns how many were taken back, 1 or 0. Just the lists change, so the overlay has to be
// rendered again to show it.
int PenTool::undo(int plane)
{
    for (int i = int(m_strokes.size()) - 1; i >= 0; --i)
        if (m_strokes[size_t(i)].plane == plane) {
            m_redo.push_back(m_strokes[size_t(i)]);
            m_strokes.erase(m_strokes.begin() + i);
            // Otherwise the next poly-line click would add its point to whatever stroke is now
            // last.
            m_polylineOpen = false;
            return 1;
        }
    return 0;
}

// Looks at the last undone stroke only, and does nothing if that belongs to another plane.
int PenTool::redo(int plane)
{
    if (m_redo.empty() || m_redo.back().plane != plane)
        return 0;
    m_strokes.push_back(m_redo.back());
    m_redo.pop_back();
    return 1;
}

// ---------------------------------------------------------------- shapes

bool ShapeTool::handles(int t) const
{
    return t == ToolsId_Line || t == ToolsId_Rectangle || t == ToolsId_Ellipse || t == ToolsId_Circle
           || t == ToolsId_Rhombus;
}

bool ShapeTool::press(ToolEvent &e)
{
    uint8_t colour = 0;
    if (!colourFor(e.right, e.plane, &colour))
        return false;
    m_tool = e.tool;
    m_a = m_b = e.cell;
    m_colour = colour;
    m_fillColour = -1;
    // Mode 1 fills with the foreground, mode 2 with the background. A line has no inside, and an
    // index outside 0 to 255 leaves -1, which draw() takes as no fill.
    if (e.tool != ToolsId_Line && (e.p->fillMode == 1 || e.p->fillMode == 2)) {
        const int f = e.p->fillMode == 1 ? d.foreground(e.plane) : d.backgroundIndex(e.plane);
        m_fillColour = f >= 0 && f <= 255 ? f : -1;
    }
    m_thickness = std::clamp(e.p->thickness, 1, 99);
    m_roundSquare = e.p->penEnd == 1;
    m_squareShape = e.p->flags & TOOLS_MK_SHIFT;
    m_plane = e.plane;
    // render() draws only while this is set, so it comes before the overlay is rendered.
    m_dragging = true;
    e.capture = true;
    d.renderToolOverlay();
    mark(e.res, TOOLS_RES_REPAINT);
    return false;
}

bool ShapeTool::move(ToolEvent &e)
{
    // Pressing or letting go of Shift changes the shape without any mouse movement, so both are
    // compared.
    if (e.cell == m_b && e.shift == m_squareShape)
        return false;
    m_b = e.cell;
    m_squareShape = e.shift;
    d.renderToolOverlay();
    return true;
}

void ShapeTool::release(ToolEvent &e)
{
    m_b = e.cell;
    m_squareShape = e.p->flags & TOOLS_MK_SHIFT;
    Overlay &ov = d.toolOverlay();
    // Drops the preview so that only the final shape is written.
    ov.clear();
    draw(ov);
    if (d.commitOverlay(ov, e.plane))
        mark(e.res, TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    // Cleared after draw(), because circle() refuses to give a box once the drag is over. The
    // render that follows then leaves the shape out of the overlay.
    m_dragging = false;
    d.renderToolOverlay();
    mark(e.res, TOOLS_RES_REPAINT);
}

// Gives up a drag that gets no release: the preview goes and nothing is written to the plane.
void ShapeTool::endGesture()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    d.renderToolOverlay();
}

void ShapeTool::render(Overlay &ov, int plane) const
{
    if (m_dragging && m_plane == plane)
        draw(ov);
}

void ShapeTool::draw(Overlay &ov) const
{
    const Rasteriser::Brush brush = Rasteriser::brush(m_thickness, m_roundSquare);
    const int t = std::max(1, m_thickness);
    // Puts the fill down before the outline so that the outline covers its edge, and leaves the
    // overlay set to the outline colour in either case.
    auto fillFirst = [&](auto fillFn) {
        if (m_fillColour >= 0) {
            ov.setColour(uint8_t(m_fillColour));
            fillFn();
        }
        ov.setColour(m_colour);
    };
    const QRect box = dragBox(m_a, m_b, m_squareShape);
    switch (m_tool) {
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
        circle(&c);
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
    default:
        break;
    }
}

// Box of the circle being dragged, with m_a as centre. From (10,10) to (13,14) the radius is 5 and
// the box starts at (5,5), 11 cells each way; the extra cell is the centre. Without a circle drag
// it returns false and leaves *box as it was.
bool ShapeTool::circle(QRect *box) const
{
    if (!m_dragging || m_tool != ToolsId_Circle)
        return false;
    const int r = int(std::lround(std::hypot(m_b.x() - m_a.x(), m_b.y() - m_a.y())));
    *box = QRect(m_a.x() - r, m_a.y() - r, 2 * r + 1, 2 * r + 1);
    return true;
}

QVector<QPoint> ShapeTool::points() const
{
    if (!m_dragging)
        return {};
    const QRect b = dragBox(m_a, m_b, m_squareShape);
    switch (m_tool) {
    case ToolsId_Line:
        return {m_a, m_b};
    case ToolsId_Rectangle:
    case ToolsId_Ellipse:
        return {b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()};
    case ToolsId_Rhombus:
        return Rasteriser::rhombus(b);
    case ToolsId_Circle: {
        QRect c;
        circle(&c);
        // Centre, first corner and the corner one past the last cell: for a box covering 5 to 15
        // that is (16,16).
        return {m_a, c.topLeft(), QPoint(c.right() + 1, c.bottom() + 1)};
    }
    default:
        return {};
    }
}

// ---------------------------------------------------------------- curve

bool CurveTool::press(ToolEvent &e)
{
    // Once the chord exists, a press on its plane places a handle straight away: the first at
    // stage 1, the second at stage 2. The colour and pen of the first press stay in force.
    if (m_stage > 0 && m_plane == e.plane) {
        m_gesture = Handle;
        m_c[m_stage == 1 ? 1 : 2] = e.cell;
    } else {
        uint8_t colour = 0;
        if (!colourFor(e.right, e.plane, &colour))
            return false;
        m_colour = colour;
        m_thickness = std::clamp(e.p->thickness, 1, 99);
        m_square = e.p->penEnd == 1;
        m_plane = e.plane;
        for (QPoint &q : m_c)
            q = e.cell;
        m_gesture = Chord;
    }
    e.capture = true;
    d.renderToolOverlay();
    mark(e.res, TOOLS_RES_REPAINT);
    return false;
}

bool CurveTool::move(ToolEvent &e)
{
    if (m_gesture == Chord) {
        m_c[3] = e.cell;
        // With each handle on its own end point the cubic is a straight line, so the chord shows
        // as one.
        m_c[1] = m_c[0];
        m_c[2] = m_c[3];
        d.renderToolOverlay();
    } else if (m_gesture == Handle) {
        m_c[m_stage == 1 ? 1 : 2] = e.cell;
        d.renderToolOverlay();
    }
    return true;
}

void CurveTool::release(ToolEvent &e)
{
    if (m_gesture == Chord) {
        m_gesture = None;
        // A chord without length is dropped, so a plain click leaves no curve pending.
        if (m_c[0] == m_c[3]) {
            m_stage = 0;
            d.renderToolOverlay();
        } else {
            m_stage = 1;
        }
    } else if (m_gesture == Handle) {
        m_gesture = None;
        if (m_stage == 1) {
            m_stage = 2;
        } else if (d.commitPending(m_plane)) {
            mark(e.res, TOOLS_RES_PLANE | TOOLS_RES_MENUS);
        }
    } else {
        return;
    }
    mark(e.res, TOOLS_RES_REPAINT);
}

void CurveTool::draw(Overlay &ov) const
{
    ov.setColour(m_colour);
    Rasteriser::polygonOutline(Rasteriser::cubic(m_c[0], m_c[1], m_c[2], m_c[3]),
                               Rasteriser::brush(m_thickness, m_square), false, ov);
}

void CurveTool::render(Overlay &ov, int plane) const
{
    // active() also covers the first chord drag, when the stage is still 0 and hasPending() says
    // no.
    if (active() && m_plane == plane)
        draw(ov);
}

bool CurveTool::commit(int plane)
{
    // A chord still in its first drag has stage 0 and is not written.
    if (m_stage == 0 || m_plane != plane)
        return false;
    Overlay &ov = d.toolOverlay();
    draw(ov);
    m_stage = 0;
    return d.commitOverlay(ov, plane);
}

void CurveTool::reset()
{
    m_stage = 0;
    m_gesture = None;
}


// ---------------------------------------------------------------- text

TextStyle TextTool::style() const
{
    TextStyle s;
    s.family = m_family;
    s.size = m_size;
    s.bold = m_bold;
    s.italic = m_italic;
    s.underline = m_underline;
    s.vertical = d.textVertical();
    s.angle = m_angle;
    return s;
}

bool TextTool::press(ToolEvent &e)
{
    bool changed = false;
    // Earlier text is written to its own plane first. This happens even if the new press then
    // fails for lack of a colour, which is why that path returns changed and not false.
    if (m_active)
        changed = d.commitPending(m_plane);
    uint8_t colour = 0;
    if (!colourFor(e.right, e.plane, &colour))
        return changed;
    m_active = true;
    m_plane = e.plane;
    m_origin = e.cell;
    m_text.clear();
    m_angle = 0;
    m_colour = colour;
    m_family = faceName(e.p);
    m_size = std::clamp(e.p->textFontSize, 1, 1000);
    m_bold = e.p->textBold;
    m_italic = e.p->textItalic;
    m_underline = e.p->textUnderline;
    m_dragging = true;
    e.capture = true;
    d.renderToolOverlay();
    mark(e.res, TOOLS_RES_REPAINT);
    return changed;
}

bool TextTool::move(ToolEvent &e)
{
    // On the origin cell there is no direction, so the last angle is kept.
    if (m_dragging && e.cell != m_origin) {
        const double a = std::atan2(-(e.cell.y() - m_origin.y()), e.cell.x() - m_origin.x()) * 180.0 / kPi;
        // Whole degrees from 0 to 359, counted anticlockwise from the right. Dragging straight
        // down gives -90, which becomes 270.
        m_angle = (int(std::lround(a)) % 360 + 360) % 360;
        d.renderToolOverlay();
    }
    return true;
}

// The cells are laid out relative to the clicked origin, with the same style caret() uses, so the
// caret matches the drawn text.
void TextTool::render(Overlay &ov, int plane) const
{
    if (!m_active || m_plane != plane)
        return;
    for (const QPoint &c : TextRenderer::cells(m_text, style()))
        ov.set(m_origin.x() + c.x(), m_origin.y() + c.y(), m_colour);
}

bool TextTool::commit(int plane)
{
    if (!m_active || m_plane != plane)
        return false;
    Overlay &ov = d.toolOverlay();
    render(ov, plane);
    // Cleared after render(), which draws nothing once the text is inactive.
    m_active = false;
    m_text.clear();
    return d.commitOverlay(ov, plane);
}

void TextTool::reset()
{
    m_active = false;
    m_dragging = false;
    m_text.clear();
}

bool TextTool::key(int key, const _TOOL_PARAMETERS *p)
{
    if (key == TOOLS_KEY_RETURN) {
        m_text += QLatin1Char('\n');
    } else if (key == TOOLS_KEY_BACKSPACE) {
        // A character beyond U+FFFF takes two QChars and must go as a pair, or half of it would
        // stay behind. On empty text the key still counts as taken.
        if (!m_text.isEmpty())
            m_text.chop(m_text.size() >= 2 && m_text.at(m_text.size() - 1).isLowSurrogate() ? 2 : 1);
    } else if (key >= 0x20 && key < 0x110000 && key != 0x7f && QChar::isPrint(char32_t(key))) {
        // The checks above keep key within the Unicode range, so its int value reads the same as a
        // char32_t. A code point such as 0x1F600 is stored as two QChars.
        m_text += QString::fromUcs4(reinterpret_cast<const char32_t *>(&key), 1);
    } else {
        return false;
    }
    // Font and size follow the current parameters with each key taken, for the whole text; bold,
    // italic and underline stay as they were at the press.
    m_family = faceName(p);
    m_size = std::clamp(p->textFontSize, 1, 1000);
    d.renderToolOverlay();
    return true;
}

// Gives both caret ends in plane coordinates and the angle in degrees. Without active text the
// outputs are not written.
bool TextTool::caret(QPointF *top, QPointF *bottom, int *angle) const
{
    if (!m_active)
        return false;
    QPointF a, b;
    TextRenderer::cells(m_text, style(), &a, &b);
    *top = QPointF(m_origin) + a;
    *bottom = QPointF(m_origin) + b;
    *angle = m_angle;
    return true;
}

// ---------------------------------------------------------------- fills

bool FillTool::handles(int t) const
{
    // The range test relies on the profile ids lying next to each other, from ProfileAll to
    // ProfileRight.
    return t == ToolsId_FillSelectedArea || t == ToolsId_FillColor || t == ToolsId_FillLine
           || t == ToolsId_FillUserPattern || (t >= ToolsId_ProfileAll && t <= ToolsId_ProfileRight);
}

bool FillTool::press(ToolEvent &e)
{
    const int pl = e.plane;
    // Comes before the colour lookup because the pattern needs no drawing colour and must work
    // without one.
    if (e.tool == ToolsId_FillUserPattern)
        return AreaOperations::patternFill(d, pl, e.cell, d.userPattern, false);
    uint8_t colour = 0;
    if (!colourFor(e.right, pl, &colour))
        return false;
    switch (e.tool) {
    case ToolsId_FillSelectedArea:
        return AreaOperations::fillSelection(d, pl, colour);
    case ToolsId_FillColor:
        return AreaOperations::floodFill(d, pl, e.cell, colour);
    case ToolsId_FillLine:
        return AreaOperations::fillLine(d, pl, e.cell, colour);
    default:
        return AreaOperations::profile(d, pl, e.cell, e.tool, colour);
    }
}

// ---------------------------------------------------------------- point tools

bool PointTool::press(ToolEvent &e)
{
    // A rank is the row of the clicked cell; the press changes no pixels.
    if (e.tool == ToolsId_ModifyRanks)
        clickedRank = e.cell.y();
    return false;
}

// The index goes both into the caller's parameters and into the document, so the two agree on the
// colour. The right button sets the background, and a cell outside the plane is ignored.
void PointTool::pick(ToolEvent &e)
{
    if (e.tool != ToolsId_PickColor || !d.inside(e.plane, e.cell))
        return;
    const int idx = d.pixel(e.plane, e.cell.x(), e.cell.y());
    if (e.right) {
        e.p->bkgndColorIndex[e.plane] = idx;
        d.setBackgroundIndex(e.plane, idx);
    } else {
        e.p->frgndColorIndex[e.plane] = idx;
        d.setForeground(e.plane, idx);
    }
    mark(e.res, TOOLS_RES_REPAINT);
}
