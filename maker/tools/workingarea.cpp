/*
 * Keeps the selection, the floating cells and a pending transform of the working area, and draws
 * the last two into an overlay without writing to the plane. Each selection setter starts from an
 * empty selection and leaves it empty when no cell remains. For a transform, modifyTarget() works
 * out the cells covered from the source rectangle and the cursor or angle; modifyPending(),
 * modifyDstBytes() and the drawing rely on it. render() draws the hole, then the floating cells,
 * then the transform, and this order matters where they overlap.
 */
#include "workingarea.h"
#include "cellbox.h"
#include "toolsutil.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

using ToolsUtil::floorMod;
using ToolsUtil::kPi;

WorkingArea::~WorkingArea()
{
    if (m_dib)
        DeleteObject(m_dib);
}

void WorkingArea::clearSelection()
{
    sel = Selection();
}

void WorkingArea::setRect(const QRect &box, int width, int height)
{
    sel = Selection();
    // The box itself is clipped here, so a rectangle partly outside the plane shrinks to its
    // visible part.
    const QRect b = cellBox(box).intersected(QRect(0, 0, width, height));
    if (b.isEmpty())
        return;
    sel.shape = SelectionShape::Rect;
    sel.box = b;
    sel.region = Region::fromRect(b);
}

void WorkingArea::setEllipse(const QRect &box, int width, int height)
{
    sel = Selection();
    const QRect b = cellBox(box);
    if (b.isEmpty())
        return;
    sel.shape = SelectionShape::Ellipse;
    sel.box = b;
    // Only the region is clipped; the box keeps its full size so that the curve does not change
    // shape at the plane's edge.
    sel.region = Region::fromEllipse(b, QRect(0, 0, width, height));
    if (sel.region.isEmpty())
        sel = Selection();
}

void WorkingArea::setCircle(QPoint centre, int radius, int width, int height)
{
    sel = Selection();
    const int r = std::max(0, radius);
    // The centre cell counts once, so radius 3 around column 10 covers columns 7 to 13; a negative
    // radius is taken as 0.
    const QRect b(centre.x() - r, centre.y() - r, 2 * r + 1, 2 * r + 1);
    sel.shape = SelectionShape::Circle;
    sel.box = b;
    sel.centre = centre;
    sel.region = Region::fromEllipse(b, QRect(0, 0, width, height));
    if (sel.region.isEmpty())
        sel = Selection();
}

void WorkingArea::setFree(const QVector<QPoint> &outline, int width, int height)
{
    sel = Selection();
    if (outline.size() < 3)
        return;
    sel.shape = SelectionShape::Free;
    sel.outline = outline;
    sel.region = Region::fromPolygon(outline, QRect(0, 0, width, height));
    // The box comes from the clipped region, while the outline keeps the points as given.
    sel.box = sel.region.bounds();
    if (sel.region.isEmpty())
        sel = Selection();
}

void WorkingArea::setColorArea(const Region &region, int mode)
{
    sel = Selection();
    if (region.isEmpty())
        return;
    sel.shape = mode == 16 ? SelectionShape::Colors : SelectionShape::Color;
    sel.areaMode = mode;
    sel.region = region;
    sel.box = region.bounds();
    const QRect b = sel.box;
    if (mode == 16) {
        // Mode 16 is not traced: the corners of the bounding box serve as its outline.
        sel.outline = {b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()};
        return;
    }
    // Outline of the area: the boundary traced clockwise from its first cell.
    const QPoint start = [&] {
        // The leftmost cell of the top row has no area cell above it or directly to its left,
        // which makes it a sure boundary cell to start from.
        for (int x = b.left(); x <= b.right(); ++x)
            if (region.contains(x, b.top()))
                return QPoint(x, b.top());
        return b.topLeft();
    }();
    static const QPoint dirs[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    QVector<QPoint> pts{start};
    QPoint cur = start;
    int dir = 7;
    // Bounds the walk should it not come back to its start: an area of 10 cells gets at most 48
    // steps.
    const int limit = int(std::min<long long>(region.count() * 4 + 8, 2000000));
    for (int steps = 0; steps < limit; ++steps) {
        int found = -1;
        for (int k = 0; k < 8; ++k) {
            // Directions run clockwise from right, and the search begins two before the last move.
            // After a move right (0) it tries up (6), then up-right (7), then right, which keeps
            // the walk on the outer edge.
            const int d = (dir + 6 + k) % 8;  // start looking back to the left
            const QPoint n = cur + dirs[d];
            if (region.contains(n.x(), n.y())) {
                found = d;
                break;
            }
        }
        // A single cell has no neighbour, so its outline is that one point.
        if (found < 0)
            break;
        cur += dirs[found];
        dir = found;
        // The start is not added twice; the outline is closed implicitly.
        if (cur == start)
            break;
        pts.append(cur);
    }
    // Keep the corners only.
    QVector<QPoint> corners;
    for (int i = 0; i < pts.size(); ++i) {
        const QPoint prev = pts[(i + pts.size() - 1) % pts.size()];
        const QPoint next = pts[(i + 1) % pts.size()];
        // A point is dropped when the step into it equals the step out of it: of (0,0), (1,0),
        // (2,0) the middle one goes. Below three points there is nothing to compare, so all stay.
        if (pts.size() < 3 || (pts[i] - prev) != (next - pts[i]))
            corners.append(pts[i]);
    }
    sel.outline = corners.isEmpty() ? pts : corners;
}

void WorkingArea::translateSelection(int dx, int dy)
{
    if (sel.shape == SelectionShape::None)
        return;
    // The plane's size is not known here, so the box, centre and outline may end up outside it.
    sel.box.translate(dx, dy);
    sel.centre += QPoint(dx, dy);
    for (QPoint &p : sel.outline)
        p += QPoint(dx, dy);
    sel.region.translate(dx, dy);
}

// The set number asks for the points of one kind of shape and gives an empty list when the
// selection is of another kind.
QVector<QPoint> WorkingArea::controlPoints(int set) const
{
    const QRect b = sel.box;
    switch (set) {
    case 1:
        if (sel.shape != SelectionShape::Rect)
            return {};
        // Clockwise from the top left, corners alternating with edge middles, all on cells inside
        // the box.
        return {b.topLeft(), QPoint((b.left() + b.right()) / 2, b.top()), b.topRight(),
                QPoint(b.right(), (b.top() + b.bottom()) / 2), b.bottomRight(),
                QPoint((b.left() + b.right()) / 2, b.bottom()), b.bottomLeft(),
                QPoint(b.left(), (b.top() + b.bottom()) / 2)};
    case 2:
        if (sel.shape != SelectionShape::Free && sel.shape != SelectionShape::Color
            && sel.shape != SelectionShape::Colors)
            return {};
        return sel.outline;
    case 3:
        if (sel.shape != SelectionShape::Ellipse)
            return {};
        // QRect's right() and bottom() name the last cell, so the added 1 puts these points just
        // past the box. The order is row by row, unlike the clockwise order of set 1.
        return {b.topLeft(), QPoint(b.right() + 1, b.top()), QPoint(b.left(), b.bottom() + 1),
                QPoint(b.right() + 1, b.bottom() + 1)};
    case 4:
        if (sel.shape != SelectionShape::Circle)
            return {};
        return {sel.centre, b.topLeft(), QPoint(b.right() + 1, b.bottom() + 1)};
    default:
        return {};
    }
}

bool WorkingArea::circleBounds(QRect *box) const
{
    if (sel.shape != SelectionShape::Circle)
        return false;
    *box = sel.box;
    return true;
}

void WorkingArea::clearFloating()
{
    // The buffers are set aside before the reset, which would free them, so that takeSpare() can
    // reuse their memory.
    m_sparePx.swap(fl.px);
    m_spareMask.swap(fl.mask);
    fl = FloatingArea();
}

// The buffer may still hold old cells, so the caller has to write all n of them. The spare is
// empty afterwards until clearFloating() fills it again.
std::vector<uint8_t> WorkingArea::takeSpare(bool mask, size_t n)
{
    std::vector<uint8_t> out;
    out.swap(mask ? m_spareMask : m_sparePx);
    // Shrinking writes nothing; only cells beyond the old size are cleared.
    out.resize(n);
    return out;
}

bool WorkingArea::inFloating(QPoint c) const
{
    if (!fl.active || !fl.rect.contains(c))
        return false;
    // The mask is packed at the rectangle's width: with its corner at (5, 2) and width 4, cell (7,
    // 3) is entry 6.
    return fl.mask[size_t(c.y() - fl.rect.top()) * size_t(fl.rect.width()) + size_t(c.x() - fl.rect.left())] != 0;
}

// The bitmap stays owned by the working area and is valid only until the next call or destruction.
// The mask is not applied, so cells outside it are copied too.
HBITMAP WorkingArea::floatingDib(const QRgb *palette)
{
    if (m_dib) {
        DeleteObject(m_dib);
        m_dib = nullptr;
    }
    if (!fl.active)
        return nullptr;
    m_dib = OrvCreateDib(fl.rect.width(), fl.rect.height(), palette);
    if (!m_dib)
        return nullptr;
    // Copied row by row because the cells are packed while a bitmap row may be padded to its
    // stride.
    for (int y = 0; y < fl.rect.height(); ++y)
        std::memcpy(OrvDibScanLine(m_dib, y), fl.px.data() + size_t(y) * size_t(fl.rect.width()),
                    size_t(fl.rect.width()));
    return m_dib;
}

bool WorkingArea::modifyPending() const
{
    switch (mod.mode) {
    case ModifyRotate:
        // Whole turns count as no change.
        return mod.angle % 36000 != 0;
    case ModifyHorzRoll:
    case ModifyVertRoll:
    case ModifyFullRoll:
        return mod.dx != 0 || mod.dy != 0;
    case ModifyTrace:
    case ModifyFill:
    case ModifyStretch:
        // Without a cursor, or with one that leaves the target equal to the source, there is
        // nothing to draw.
        return mod.haveCursor && modifyTarget() != mod.src;
    default:
        return false;
    }
}

int WorkingArea::modifyDstBytes() const
{
    if (!modifyPending())
        return 0;
    const QRect t = modifyTarget();
    // One byte per cell; at least 1, so that 0 can only mean that nothing is pending.
    return std::max(1, t.width() * t.height());
}

QRect WorkingArea::modifyTarget() const
{
    const QRect s = mod.src;
    switch (mod.mode) {
    case ModifyTrace: {
        if (!mod.haveCursor)
            return s;
        const QPoint c = mod.cursor;
        // Distance of the cursor beyond the source on each axis, 0 while within it.
        const int ddx = c.x() < s.left() ? c.x() - s.left() : (c.x() > s.right() ? c.x() - s.right() : 0);
        const int ddy = c.y() < s.top() ? c.y() - s.top() : (c.y() > s.bottom() ? c.y() - s.bottom() : 0);
        // The trace grows along one axis only, the one with the larger distance, and sideways on a
        // tie. With a source of 10 to 19 both ways and the cursor at (25, 22), the distances are 6
        // and 3, so columns 10 to 25 are covered and the rows stay.
        if (std::abs(ddx) >= std::abs(ddy))
            return s.united(QRect(QPoint(c.x(), s.top()), QSize(1, 1)));
        return s.united(QRect(QPoint(s.left(), c.y()), QSize(1, 1)));
    }
    case ModifyFill:
        return mod.haveCursor ? s.united(QRect(mod.cursor, QSize(1, 1))) : s;
    case ModifyStretch:
        // The source's top left is the anchor and the cursor the other corner, so unlike trace and
        // fill the target may be smaller than the source.
        return mod.haveCursor ? cellBox(s.topLeft(), mod.cursor) : s;
    case ModifyRotate: {
        // Angles count counter-clockwise on screen, while a positive Qt rotation turns clockwise
        // with y pointing down, hence the minus sign.
        const QTransform t = QTransform().rotate(-mod.angle / 100.0);
        // The added 1 gives the middle of the cells' area, not of their indexes: cells 10 to 13
        // span 10 to 14, with the middle at 12.
        const QPointF c((s.left() + s.right() + 1) / 2.0, (s.top() + s.bottom() + 1) / 2.0);
        const QRectF local(s.left() - c.x(), s.top() - c.y(), s.width(), s.height());
        const QRectF r = t.mapRect(local).translated(c);
        // The small tolerance keeps rounding noise from adding a row or column. A 4 by 2 source at
        // (0, 0) turned a quarter gives columns 1 to 2 and rows -1 to 2.
        return QRect(QPoint(int(std::floor(r.left() + 1e-6)), int(std::floor(r.top() + 1e-6))),
                     QPoint(int(std::ceil(r.right() - 1e-6)) - 1, int(std::ceil(r.bottom() - 1e-6)) - 1));
    }
    default:
        return s;
    }
}

void WorkingArea::render(Overlay &ov, HBITMAP plane, int background) const
{
    if (fl.active) {
        // The hole is painted only for cut cells and a known background; otherwise the plane shows
        // through there.
        if (fl.cut && background >= 0 && !fl.hole.isEmpty()) {
            const QRect hb = fl.hole.bounds();
            const std::vector<uint8_t> fill(size_t(hb.width()), uint8_t(background));
            // One row of background serves every line, with the hole's own row as its mask.
            for (int y = hb.top(); y <= hb.bottom(); ++y)
                ov.setRow(y, hb.left(), fill.data(), fl.hole.row(y), hb.width());
        }
        const int w = fl.rect.width();
        for (int y = 0; y < fl.rect.height(); ++y)
            ov.setRow(fl.rect.top() + y, fl.rect.left(), fl.px.data() + size_t(y) * size_t(w),
                      fl.mask.data() + size_t(y) * size_t(w), w);
    }
    if (mod.mode != ModifyNone && modifyPending())
        renderModify(ov, plane, background);
}

void WorkingArea::renderModify(Overlay &ov, HBITMAP plane, int background) const
{
    const QRect s = mod.src;
    const int w = s.width(), h = s.height();
    // The stored cells must match the rectangle exactly, since the lookup below does no range
    // check.
    if (w <= 0 || h <= 0 || mod.srcPx.size() != size_t(w) * size_t(h))
        return;
    auto src = [&](int x, int y) { return mod.srcPx[size_t(y) * size_t(w) + size_t(x)]; };
    const QRect t = modifyTarget();
    switch (mod.mode) {
    case ModifyHorzRoll:
    case ModifyVertRoll:
    case ModifyFullRoll:
        // Each cell fetches the one that rolls onto it: with width 10 and dx 3, column 0 takes
        // column 7. All three modes apply both offsets, so a one-way roll needs the other offset
        // to be 0.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ov.set(s.left() + x, s.top() + y, src(floorMod(x - mod.dx, w), floorMod(y - mod.dy, h)));
        break;
    case ModifyTrace:
    case ModifyFill:
        // Repeats the source as tiles in step with its original place; one column left of a source
        // 10 wide takes its column 9.
        for (int y = t.top(); y <= t.bottom(); ++y)
            for (int x = t.left(); x <= t.right(); ++x)
                ov.set(x, y, src(floorMod(x - s.left(), w), floorMod(y - s.top(), h)));
        break;
    case ModifyStretch:
        // Clears the source cells that the stretched picture no longer covers.
        if (background >= 0)
            for (int y = s.top(); y <= s.bottom(); ++y)
                for (int x = s.left(); x <= s.right(); ++x)
                    if (!t.contains(x, y))
                        ov.set(x, y, uint8_t(background));
        // Picks source cells by integer scaling, without blending: from width 4 to 8 the columns
        // are 0, 0, 1, 1, 2, 2, 3, 3. The result stays below the source size.
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                ov.set(t.left() + x, t.top() + y, src(x * w / t.width(), y * h / t.height()));
        break;
    case ModifyRotate: {
        // The whole source is cleared first, and the turned cells are then written over it.
        if (background >= 0)
            for (int y = s.top(); y <= s.bottom(); ++y)
                for (int x = s.left(); x <= s.right(); ++x)
                    ov.set(x, y, uint8_t(background));
        // Brings negative angles into range: -9000 becomes 27000, three quarter turns.
        const int a = ((mod.angle % 36000) + 36000) % 36000;
        // Centre doubled, so that half cells stay exact for quarter turns.
        const int cx2 = s.left() + s.right(), cy2 = s.top() + s.bottom();
        // Quarter turns move every source cell exactly, with no trigonometry. In a row of three
        // cells from (0, 0), the right end has doubled offset (2, 0), which turns to (0, -2) and
        // lands on (1, -1), above the middle.
        if (a % 9000 == 0) {
            const int q = a / 9000;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Offsets from the centre, doubled.
                    const int ox = 2 * (s.left() + x) - cx2, oy = 2 * (s.top() + y) - cy2;
                    int rx = ox, ry = oy;
                    for (int k = 0; k < q; ++k) {  // counter-clockwise on screen: (x, y) -> (y, -x)
                        const int nx = ry, ny = -rx;
                        rx = nx;
                        ry = ny;
                    }
                    const int tx2 = cx2 + rx, ty2 = cy2 + ry;
                    // Odd sums fall between cells when width and height differ in parity.
                    ov.set(int(std::floor(tx2 / 2.0)), int(std::floor(ty2 / 2.0)), src(x, y));
                }
        } else {
            const double rad = a / 100.0 * kPi / 180.0;
            const double cs = std::cos(rad), sn = std::sin(rad);
            // This centre is in cell indexes, half a cell less than the one in modifyTarget(),
            // because whole cells are mapped here and not their edges.
            const double cx = cx2 / 2.0, cy = cy2 / 2.0;
            // Works from target to source, so no gaps appear between turned cells, as they could
            // if source cells were sent forward.
            for (int y = t.top(); y <= t.bottom(); ++y)
                for (int x = t.left(); x <= t.right(); ++x) {
                    // Inverse of the turn: back into the source.
                    const double ox = x - cx, oy = y - cy;
                    const double sx = ox * cs - oy * sn + cx;
                    const double sy = ox * sn + oy * cs + cy;
                    const int ix = int(std::lround(sx)), iy = int(std::lround(sy));
                    // Target cells that fall outside the source are corners of the bounding box
                    // and are left unwritten.
                    if (ix >= s.left() && ix <= s.right() && iy >= s.top() && iy <= s.bottom())
                        ov.set(x, y, src(ix - s.left(), iy - s.top()));
                }
        }
        break;
    }
    default:
        break;
    }
    (void)plane;
}
