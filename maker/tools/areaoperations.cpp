/*
 * Edits the indexed-colour planes of a document by area: fills, outlines, patterns, floating
 * pictures, stretching and rotating, mirroring, imports and colour switches. An area comes from
 * the colour around a point, from the selection or from a bitmap. The result goes to the plane as
 * a filled region or through the document's scratch overlay, which is shared, so each use sizes
 * and clears it before drawing and then commits it. A picture that floats lives apart from the
 * plane until putDown commits it, and operations that float a new one put the old one down first.
 * Pictures carry their own palette, and mapPalette translates their indices to the plane's.
 */
#include "areaoperations.h"
#include "toolsutil.h"
#include "cellbox.h"

#include "toolcontroller.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

using ToolsUtil::floorMod;
using ToolsUtil::mark;

namespace {
const uint8_t *topRow(const ToolsDocument &d, int p)
{
    return d.row(p, 0);
}

// Rows are stored bottom up, so the row below on screen lies one stride earlier in memory.
// FloodFill gets the address of row 0 with this negative step and can then count rows downwards.
ptrdiff_t rowStep(const ToolsDocument &d, int p)
{
    return -ptrdiff_t(d.planes[p]->stride);
}
} // namespace

// Fills map so that index i of `from` becomes an index of `to`. The same index wins if its colour
// agrees, then the first index with exactly that colour, then the nearest colour. The top byte of
// each colour is masked off and plays no part.
void AreaOperations::mapPalette(const QRgb *from, const QRgb *to, uint8_t map[256])
{
    // The first index of each colour of `to`, found by hashing: a picture's
    // colours are mostly the plane's own, and a search of all 256 for each
    // of 256 cost more than floating a whole picture.
    constexpr int kSlots = 1024;
    int slotIndex[kSlots];
    QRgb slotColour[kSlots];
    std::fill(std::begin(slotIndex), std::end(slotIndex), -1);
    // Open addressing with linear probing: the result is the slot that holds c, or the free slot
    // where c belongs. The shift by 22 leaves 10 bits, 0 to 1023. The loop ends because at most
    // 256 colours of each palette are entered, so at least half of the slots stay free.
    auto slotOf = [&](QRgb c) {
        int s = int((c * 2654435761u) >> 22) & (kSlots - 1);
        while (slotIndex[s] >= 0 && slotColour[s] != c)
            s = (s + 1) & (kSlots - 1);
        return s;
    };
    for (int j = 0; j < 256; ++j) {
        const QRgb t = to[j] & 0xffffff;
        const int s = slotOf(t);
        // A colour that occurs twice in `to` keeps its lowest index.
        if (slotIndex[s] < 0) {
            slotIndex[s] = j;
            slotColour[s] = t;
        }
    }
    for (int i = 0; i < 256; ++i) {
        const QRgb c = from[i] & 0xffffff;
        // Tested before the table so that duplicates do not move: if entries 3 and 7 of `to` are
        // the same red and from[7] is that red, 7 stays 7, where the table would give 3.
        if ((to[i] & 0xffffff) == c) {
            map[i] = uint8_t(i);
            continue;
        }
        const int s = slotOf(c);
        if (slotIndex[s] >= 0) {
            map[i] = uint8_t(slotIndex[s]);
            continue;
        }
        int best = i;
        long long bestDist = std::numeric_limits<long long>::max();
        for (int j = 0; j < 256; ++j) {
            const QRgb t = to[j] & 0xffffff;
            const long long dr = qRed(t) - qRed(c), dg = qGreen(t) - qGreen(c), db = qBlue(t) - qBlue(c);
            const long long dist = dr * dr + dg * dg + db * db;
            // Squared distance in RGB. The strict comparison gives a tie to the lower index: for
            // red 10, entries of red 0 and red 20 are both at 100, and the first one stays.
            if (dist < bestDist) {
                bestDist = dist;
                best = j;
            }
        }
        map[i] = uint8_t(best);
        // A colour given again (a short table is padded with black) is not
        // searched again.
        slotIndex[s] = best;
        slotColour[s] = c;
    }
}

// Fills from `at` and returns whether the plane changed. Without a border colour the fill spreads
// over the colour under the point; with one it spreads over all colours up to the border.
// Protected colours stop it in both cases.
bool AreaOperations::floodFill(ToolsDocument &d, int p, QPoint at, uint8_t value)
{
    if (!d.inside(p, at))
        return false;
    const uint8_t old = d.pixel(p, at.x(), at.y());
    const int border = d.floodIndex(p);
    // The short way, for a plain same-colour fill with no area limit. fillSame writes into the
    // plane itself and reports the changed cells, so the undo step is built here instead of in
    // fillRegion.
    if (border < 0 && d.areaLimit() == 0) {
        if (old == value || d.isProtected(p, old))
            return false;
        FloodFill::Changed changed;
        if (!FloodFill::fillSame(d.row(p, 0), rowStep(d, p), d.width(p), d.height(p), at.x(), at.y(), value,
                                 &changed))
            return false;
        UndoStep step;
        UndoStep::Part part;
        part.kind = UndoStep::Part::Bits;
        part.rect = changed.bounds;
        part.wordsPerRow = changed.wordsPerRow;
        part.bits = std::move(changed.bits);
        // Every filled cell had the start colour, so one old value and one new value are enough
        // for undo, together with the bits that say which cells changed. A border fill can cover
        // several colours and cannot use this form.
        part.before = old;
        part.after = value;
        step.parts.push_back(std::move(part));
        d.recordChange(p, std::move(step), false);
        return true;
    }
    // A start on the border colour itself has nothing to enclose.
    if (border >= 0 && old == border)
        return false;
    const Region r = FloodFill::area(topRow(d, p), rowStep(d, p), d.width(p), d.height(p), at.x(), at.y(),
                                     [&](int x, int y, uint8_t idx) {
                                         // The test decides whether the fill may enter a cell, so
                                         // a protected or disallowed cell also blocks the way to
                                         // what lies behind it.
                                         return (border >= 0 ? idx != border : idx == old) && !d.isProtected(p, idx)
                                                && d.areaAllows(x, y);
                                     });
    return d.fillRegion(p, r, value);
}

// Fills the horizontal run of one colour through `at`. In a row 3 3 5 5 5 3 with the point at
// column 3, l ends at 2 and r at 4, and the region is 3 cells wide and 1 high.
bool AreaOperations::fillLine(ToolsDocument &d, int p, QPoint at, uint8_t value)
{
    if (!d.inside(p, at))
        return false;
    const uint8_t *row = d.row(p, at.y());
    const uint8_t old = row[at.x()];
    // The start cell must be checked here, as the loops below test only its neighbours.
    if (old == value || d.isProtected(p, old) || !d.areaAllows(at.x(), at.y()))
        return false;
    int l = at.x(), r = at.x();
    while (l > 0 && row[l - 1] == old && d.areaAllows(l - 1, at.y()))
        --l;
    while (r + 1 < d.width(p) && row[r + 1] == old && d.areaAllows(r + 1, at.y()))
        ++r;
    return d.fillRegion(p, Region::fromRect(QRect(l, at.y(), r - l + 1, 1)), value, UndoStep::FillLine);
}

bool AreaOperations::fillSelection(ToolsDocument &d, int p, uint8_t value)
{
    if (!d.area().hasSelection() || !d.isDrawPlane(p))
        return false;
    // With limit 2 the whole plane is passed to fillRegion, not the selection's cells.
    if (d.areaLimit() == 2)
        return d.fillRegion(p, Region::fromRect(QRect(0, 0, d.width(p), d.height(p))), value);
    return d.fillRegion(p, d.area().sel.region, value);
}

// The cells reached from `at` through its own colour, within the area limit. Protected colours are
// not tested here, unlike in floodFill. The region is empty when the point is outside the plane,
// which profile and patternFill take as nothing to do.
Region AreaOperations::colourArea(const ToolsDocument &d, int p, QPoint at)
{
    if (!d.inside(p, at))
        return {};
    const uint8_t old = d.pixel(p, at.x(), at.y());
    return FloodFill::area(topRow(d, p), rowStep(d, p), d.width(p), d.height(p), at.x(), at.y(),
                           [&](int x, int y, uint8_t idx) { return idx == old && d.areaAllows(x, y); });
}

// Every cell of the plane with the colour under `at`, connected or not. The area limit is not
// applied. The mask has one byte per cell, row by row from the top.
Region AreaOperations::colourEverywhere(const ToolsDocument &d, int p, QPoint at)
{
    if (!d.inside(p, at))
        return {};
    const uint8_t old = d.pixel(p, at.x(), at.y());
    const int w = d.width(p), h = d.height(p);
    std::vector<uint8_t> bits(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uint8_t *row = d.row(p, y);
        uint8_t *m = bits.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            m[x] = row[x] == old;
    }
    return Region::fromMask(QRect(0, 0, w, h), std::move(bits));
}

// Draws the edge of the colour area in `value`. The cells set belong to the area itself, not to
// its surroundings. For a 3 x 3 square the top tool sets 3 cells, and the default, all sides, sets
// 8.
bool AreaOperations::profile(ToolsDocument &d, int p, QPoint at, int tool, uint8_t value)
{
    const Region r = colourArea(d, p, at);
    if (r.isEmpty())
        return false;
    Overlay &ov = d.scratchOverlay();
    ov.setSize(d.width(p), d.height(p));
    ov.clear();
    const QRect b = r.bounds();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            if (!r.contains(x, y))
                continue;
            // A cell is on an edge when its neighbour on that side is not in the region. At the
            // bounds this asks about cells outside them, so the plane's border counts as an edge
            // too.
            const bool up = !r.contains(x, y - 1), down = !r.contains(x, y + 1);
            const bool left = !r.contains(x - 1, y), right = !r.contains(x + 1, y);
            bool on = false;
            switch (tool) {
            case ToolsId_ProfileTop: on = up; break;
            case ToolsId_ProfileBottom: on = down; break;
            case ToolsId_ProfileLeft: on = left; break;
            case ToolsId_ProfileRight: on = right; break;
            default: on = up || down || left || right; break;
            }
            if (on)
                ov.set(x, y, value);
        }
    const bool changed = d.commitOverlay(ov, p);
    d.invalidateAreaOverlay();
    return changed;
}

// Tiles the pattern over the colour area around `at`. Cells where the pattern's mask is 0 keep the
// plane's colour.
bool AreaOperations::patternFill(ToolsDocument &d, int p, QPoint at, const StoredPicture &pattern, bool merge)
{
    if (!pattern.valid || pattern.width <= 0 || pattern.height <= 0)
        return false;
    const Region r = colourArea(d, p, at);
    if (r.isEmpty())
        return false;
    uint8_t map[256];
    mapPalette(pattern.palette, d.planes[p]->colors, map);
    Overlay &ov = d.scratchOverlay();
    ov.setSize(d.width(p), d.height(p));
    ov.clear();
    const QRect b = r.bounds();
    for (int y = b.top(); y <= b.bottom(); ++y) {
        // The tiles start at the top left of the area's bounds, not of the plane. With the area's
        // left at 10 and a pattern 4 wide, column 15 takes pattern column 1.
        const int py = floorMod(y - b.top(), pattern.height);
        for (int x = b.left(); x <= b.right(); ++x) {
            if (!r.contains(x, y))
                continue;
            const size_t o = size_t(py) * size_t(pattern.width) + size_t(floorMod(x - b.left(), pattern.width));
            if (pattern.mask[o])
                ov.set(x, y, map[pattern.px[o]]);
        }
    }
    // Merging is asked for only when the plane has an undo step to merge with.
    const bool changed = d.commitOverlay(ov, p, UndoStep::Normal, merge && d.undo[p].canUndo());
    d.invalidateAreaOverlay();
    return changed;
}

// Copies the selection into a floating area and leaves the plane's pixels as they are, even for a
// cut. A cut only records the hole, which remove fills later if the floating area is deleted.
bool AreaOperations::lift(ToolsDocument &d, int p, bool cut)
{
    if (!d.area().hasSelection() || !d.isDrawPlane(p))
        return false;
    const Region r = d.area().sel.region.clipped(d.width(p), d.height(p));
    if (r.isEmpty())
        return false;
    const QRect b = r.bounds();
    FloatingArea fl;
    fl.active = true;
    fl.plane = p;
    fl.rect = b;
    fl.cut = cut;
    const size_t n = size_t(b.width()) * size_t(b.height());
    fl.px.resize(n);
    fl.mask.resize(n);
    for (int y = b.top(); y <= b.bottom(); ++y) {
        const uint8_t *row = d.row(p, y);
        const uint8_t *m = r.row(y);
        for (int x = b.left(); x <= b.right(); ++x) {
            const size_t o = size_t(y - b.top()) * size_t(b.width()) + size_t(x - b.left());
            fl.px[o] = row[x];
            // px receives the whole bounding rectangle, and the mask alone says which cells float:
            // those selected and not transparent. The region's row starts at its bounds, hence the
            // offset.
            fl.mask[o] = m[x - b.left()] && !d.isTransparent(p, row[x]);
        }
    }
    // Built from the mask, not from the selection, so transparent cells that were not taken are
    // not part of the hole.
    if (cut)
        fl.hole = Region::fromMask(b, fl.mask);
    d.editArea().fl = std::move(fl);
    d.invalidateAreaOverlay();
    return true;
}

// Commits the floating area to its own plane, which need not be the one in view, and then drops
// it. The result says whether the plane changed, not whether something was floating.
bool AreaOperations::putDown(ToolsDocument &d)
{
    FloatingArea &fl = d.editArea().fl;
    if (!fl.active)
        return false;
    const int p = fl.plane;
    bool changed = false;
    if (d.isDrawPlane(p)) {
        Overlay &ov = d.scratchOverlay();
        ov.setSize(d.width(p), d.height(p));
        ov.clear();
        // A pending modification would be rendered along with the floating area, so it is set
        // aside for the rendering and restored before the commit.
        const ModifyArea keep = d.area().mod;
        d.editArea().mod = ModifyArea();
        d.area().render(ov, d.planes[p], d.background(p));
        d.editArea().mod = keep;
        changed = d.commitAreaOverlay(ov, p);
    }
    d.editArea().clearFloating();
    d.invalidateAreaOverlay();
    return changed;
}

// Floats a stored picture at topLeft in the colours of plane p and selects its rectangle. It
// replaces what is floating, so a caller that wants to keep that must put it down first, as paste
// does. The picture's mask must be as long as its pixels.
void AreaOperations::floatPicture(ToolsDocument &d, int p, const StoredPicture &pic, QPoint topLeft)
{
    uint8_t map[256];
    mapPalette(pic.palette, d.planes[p]->colors, map);
    FloatingArea fl;
    fl.active = true;
    fl.plane = p;
    fl.rect = QRect(topLeft, QSize(pic.width, pic.height));
    fl.px.resize(pic.px.size());
    fl.mask.resize(pic.px.size());
    for (size_t i = 0; i < pic.px.size(); ++i) {
        fl.px[i] = map[pic.px[i]];
        // Transparency is judged on the translated index, since it is a property of the plane, not
        // of the picture's palette.
        fl.mask[i] = pic.mask[i] && !d.isTransparent(p, fl.px[i]);
    }
    d.editArea().fl = std::move(fl);
    // fl has been moved from by now, so the rectangle is read back from the document.
    d.editArea().setRect(d.area().fl.rect, d.width(p), d.height(p));
    d.invalidateAreaOverlay();
}

// Starts a modification from a snapshot of the selection's box, cut to the plane. A floating area
// is put down first, so that its pixels are in the snapshot.
bool AreaOperations::startModify(ToolsDocument &d, int mode)
{
    const int p = d.viewPlane();
    if (!d.isDrawPlane(p))
        return false;
    if (d.area().fl.active)
        putDown(d);
    if (!d.area().hasSelection())
        return false;
    const QRect s = d.area().sel.box.intersected(QRect(0, 0, d.width(p), d.height(p)));
    if (s.isEmpty())
        return false;
    ModifyArea m;
    m.mode = mode;
    m.src = s;
    m.srcPx.resize(size_t(s.width()) * size_t(s.height()));
    for (int y = s.top(); y <= s.bottom(); ++y)
        std::memcpy(m.srcPx.data() + size_t(y - s.top()) * size_t(s.width()), d.row(p, y) + s.left(),
                    size_t(s.width()));
    // Starting the same mode again keeps the mouse rotation setting; another mode begins with it
    // off.
    m.mouseRotate = d.area().mod.mode == mode ? d.area().mod.mouseRotate : false;
    d.editArea().mod = std::move(m);
    d.invalidateAreaOverlay();
    return true;
}

// Commits the pending modification and starts the same mode again on the result, so a further
// change builds on the new pixels and not on the old snapshot.
bool AreaOperations::applyModify(ToolsDocument &d)
{
    if (d.area().mod.mode == ModifyNone || !d.area().modifyPending())
        return false;
    const int p = d.viewPlane();
    if (!d.isDrawPlane(p))
        return false;
    Overlay &ov = d.scratchOverlay();
    ov.setSize(d.width(p), d.height(p));
    ov.clear();
    const FloatingArea keep = d.area().fl;
    // The counterpart of putDown: here the floating area is left out of the rendering, and
    // afterwards it is put back.
    d.editArea().fl.active = false;
    d.area().render(ov, d.planes[p], d.background(p));
    d.editArea().fl = keep;
    // Target, mode and mouse rotation are read before the commit, because the selection and the
    // modification are replaced below.
    const QRect target = d.area().modifyTarget();
    const int mode = d.area().mod.mode;
    const bool mouseRotate = d.area().mod.mouseRotate;
    const bool changed = d.commitAreaOverlay(ov, p);
    if (mode == ModifyStretch || mode == ModifyRotate)
        d.editArea().setRect(target, d.width(p), d.height(p));
    startModify(d, mode);
    d.editArea().mod.mouseRotate = mouseRotate;
    d.invalidateAreaOverlay();
    return changed;
}

// The floating area as a picture with its plane's palette, or one that is not valid when nothing
// floats.
StoredPicture AreaOperations::floatingPicture(const ToolsDocument &d)
{
    StoredPicture pic;
    const FloatingArea &fl = d.area().fl;
    if (!fl.active || !d.hasPlane(fl.plane))
        return pic;
    pic.valid = true;
    pic.plane = fl.plane;
    pic.width = fl.rect.width();
    pic.height = fl.rect.height();
    pic.px = fl.px;
    pic.mask = fl.mask;
    std::memcpy(pic.palette, d.planes[fl.plane]->colors, sizeof pic.palette);
    return pic;
}

// Copies the floating area, or lifts the selection first, which then stays floating with its hole
// recorded. A repaint is asked for only in that second case. Returns -1 when there is nothing to
// copy.
int AreaOperations::copy(ToolsDocument &d, quint32 *res)
{
    const bool lifting = !d.area().fl.active;
    if (lifting && (!d.area().hasSelection() || !lift(d, d.viewPlane(), true)))
        return -1;
    d.copyArea = floatingPicture(d);
    mark(res, lifting ? TOOLS_RES_REPAINT | TOOLS_RES_MENUS : TOOLS_RES_MENUS);
    return 0;
}

// Floats the copied picture at the given column and row. A picture can be pasted only on the plane
// it was copied from; otherwise the result is -1.
int AreaOperations::paste(ToolsDocument &d, int column, int row, quint32 *res)
{
    const int p = d.viewPlane();
    if (!d.copyArea.valid || !d.isDrawPlane(p) || d.copyArea.plane != p)
        return -1;
    // The old floating area must reach the plane before floatPicture replaces it, or its pixels
    // would be lost.
    if (d.area().fl.active && putDown(d))
        mark(res, TOOLS_RES_PLANE);
    d.tools().finishPending(p, res);
    d.editArea().endModify();
    floatPicture(d, p, d.copyArea, QPoint(column, row));
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return 0;
}

// Deletes the floating area or, if there is none, the selected pixels. A null result means that
// the plane's pixels did not change; a floating area may still have been dropped, which res
// reports as a repaint.
HBITMAP AreaOperations::remove(ToolsDocument &d, int p, quint32 *res)
{
    if (!d.isDrawPlane(p))
        return nullptr;
    bool changed = false;
    FloatingArea &fl = d.editArea().fl;
    if (fl.active) {
        // Only a cut leaves background where it came from. The hole must be used before
        // clearFloating drops it.
        if (fl.cut && fl.plane == p && !fl.hole.isEmpty())
            changed = d.fillRegion(p, fl.hole, uint8_t(d.background(p)));
        d.editArea().clearFloating();
    } else if (d.area().hasSelection()) {
        const Region r = d.area().sel.region;
        changed = d.fillRegion(p, r, uint8_t(d.background(p)));
    } else {
        return nullptr;
    }
    d.invalidateAreaOverlay();
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    if (!changed)
        return nullptr;
    mark(res, TOOLS_RES_PLANE);
    return d.handOver(p);
}

// Direction 0 swaps left and right, any other value top and bottom. A floating area is turned in
// place, pixels and mask alike; its hole stays, as it marks where the cells came from. Otherwise
// the selected pixels are mirrored on the plane.
int AreaOperations::mirror(ToolsDocument &d, int direction, quint32 *res)
{
    FloatingArea &fl = d.editArea().fl;
    if (fl.active) {
        const int w = fl.rect.width(), h = fl.rect.height();
        for (int y = 0; y < h; ++y) {
            if (direction == 0) {
                std::reverse(fl.px.begin() + ptrdiff_t(y) * w, fl.px.begin() + ptrdiff_t(y + 1) * w);
                std::reverse(fl.mask.begin() + ptrdiff_t(y) * w, fl.mask.begin() + ptrdiff_t(y + 1) * w);
            } else if (y < h / 2) {
                // Only the upper half of the rows is visited, so each pair is swapped once. With 5
                // rows, 0 goes with 4 and 1 with 3, and row 2 stays.
                std::swap_ranges(fl.px.begin() + ptrdiff_t(y) * w, fl.px.begin() + ptrdiff_t(y + 1) * w,
                                 fl.px.begin() + ptrdiff_t(h - 1 - y) * w);
                std::swap_ranges(fl.mask.begin() + ptrdiff_t(y) * w, fl.mask.begin() + ptrdiff_t(y + 1) * w,
                                 fl.mask.begin() + ptrdiff_t(h - 1 - y) * w);
            }
        }
        d.invalidateAreaOverlay();
        mark(res, TOOLS_RES_REPAINT);
        return 0;
    }
    const int p = d.viewPlane();
    if (!d.area().hasSelection() || !d.isDrawPlane(p))
        return -1;
    const Region r = d.area().sel.region.clipped(d.width(p), d.height(p));
    if (r.isEmpty())
        return -1;
    const QRect b = r.bounds();
    // QRect's right and bottom are inclusive, so the sum of both edges maps the bounds onto
    // themselves: from 4 to 8, column 4 becomes 8 and 6 stays 6.
    auto mirrored = [&](int x, int y) {
        return direction == 0 ? QPoint(b.left() + b.right() - x, y) : QPoint(x, b.top() + b.bottom() - y);
    };
    Overlay &ov = d.scratchOverlay();
    ov.setSize(d.width(p), d.height(p));
    ov.clear();
    const uint8_t back = uint8_t(d.background(p));
    // First every visible selected cell is set to background, then the mirrored cells are drawn
    // over that. The other order would wipe them out. Both passes read the plane, which does not
    // change until the commit.
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (r.contains(x, y) && !d.isTransparent(p, d.pixel(p, x, y)))
                ov.set(x, y, back);
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            if (!r.contains(x, y))
                continue;
            const uint8_t v = d.pixel(p, x, y);
            if (d.isTransparent(p, v))
                continue;
            const QPoint m = mirrored(x, y);
            ov.set(m.x(), m.y(), v);
        }
    // The selection follows its picture.
    Selection &sel = d.editArea().sel;
    // These shapes need not be symmetric, so both their outline and their mask are mirrored.
    if (sel.shape == SelectionShape::Free || sel.shape == SelectionShape::Color || sel.shape == SelectionShape::Colors) {
        for (QPoint &pt : sel.outline)
            pt = mirrored(pt.x(), pt.y());
        std::vector<uint8_t> bits(size_t(b.width()) * size_t(b.height()), 0);
        for (int y = b.top(); y <= b.bottom(); ++y)
            for (int x = b.left(); x <= b.right(); ++x)
                if (r.contains(x, y)) {
                    const QPoint m = mirrored(x, y);
                    bits[size_t(m.y() - b.top()) * size_t(b.width()) + size_t(m.x() - b.left())] = 1;
                }
        sel.region = Region::fromMask(b, std::move(bits));
    }
    const bool changed = d.commitAreaOverlay(ov, p);
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS | (changed ? TOOLS_RES_PLANE : 0u));
    return 0;
}

int AreaOperations::selectFull(ToolsDocument &d, bool width, quint32 *res)
{
    const int p = d.viewPlane();
    if (!d.area().hasSelection() || !d.isDrawPlane(p))
        return -1;
    QRect b = d.area().sel.region.bounds();
    // Full width and full height add up: after a call for the width, a call for the height selects
    // the whole plane. The old flags are read before setRect and the new ones written after it.
    const bool fw = d.area().sel.fullWidth || width;
    const bool fh = d.area().sel.fullHeight || !width;
    if (fw) {
        b.setLeft(0);
        b.setRight(d.width(p) - 1);
    }
    if (fh) {
        b.setTop(0);
        b.setBottom(d.height(p) - 1);
    }
    d.editArea().setRect(b, d.width(p), d.height(p));
    d.editArea().sel.fullWidth = fw;
    d.editArea().sel.fullHeight = fh;
    d.invalidateAreaOverlay();
    mark(res, TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
    return 0;
}

// Stores the floating area, or else the selection, as the user's pattern. Without the flag nothing
// happens and the result is 0.
int AreaOperations::savePattern(ToolsDocument &d, bool flag, quint32 *res)
{
    if (!flag)
        return 0;
    const int p = d.area().fl.active ? d.area().fl.plane : d.viewPlane();
    if (!d.isDrawPlane(p))
        return -1;
    StoredPicture pic;
    if (d.area().fl.active) {
        pic = floatingPicture(d);
    } else if (d.area().hasSelection()) {
        const Region r = d.area().sel.region.clipped(d.width(p), d.height(p));
        if (r.isEmpty())
            return -1;
        const QRect b = r.bounds();
        pic.width = b.width();
        pic.height = b.height();
        for (int y = b.top(); y <= b.bottom(); ++y)
            for (int x = b.left(); x <= b.right(); ++x) {
                pic.px.push_back(d.pixel(p, x, y));
                // Transparent colours stay in the pattern here, while lift leaves them out. The
                // cells are added row by row, the order in which patternFill reads them.
                pic.mask.push_back(r.contains(x, y) ? 1 : 0);
            }
    } else {
        return -1;
    }
    pic.valid = true;
    pic.plane = p;
    std::memcpy(pic.palette, d.planes[p]->colors, sizeof pic.palette);
    d.userPattern = std::move(pic);
    mark(res, TOOLS_RES_MENUS);
    return 0;
}

// A bitmap as a picture with every cell in its mask, or one that is not valid for a null or empty
// bitmap. It is copied line by line because a bitmap's lines may be padded.
StoredPicture AreaOperations::pictureOf(HBITMAP bmp)
{
    StoredPicture pic;
    if (!bmp || bmp->width <= 0 || bmp->height <= 0)
        return pic;
    pic.valid = true;
    pic.width = bmp->width;
    pic.height = bmp->height;
    pic.px.resize(size_t(pic.width) * size_t(pic.height));
    pic.mask.assign(pic.px.size(), 1);
    for (int y = 0; y < pic.height; ++y)
        std::memcpy(pic.px.data() + size_t(y) * size_t(pic.width), OrvDibConstScanLine(bmp, y), size_t(pic.width));
    std::memcpy(pic.palette, bmp->colors, sizeof pic.palette);
    return pic;
}

// Floats a bitmap, or a part of it, on the plane in view. The points are in bitmap coordinates:
// type 1 is the rectangle around them, 2 a polygon, 3 an ellipse from the first and last point, 4
// a circle from the second and third. Another type, or too few points, takes the whole bitmap.
int AreaOperations::importArea(ToolsDocument &d, HBITMAP bmp, int count, int type, const int *xy)
{
    const int p = d.viewPlane();
    if (!bmp || !d.isDrawPlane(p) || bmp->width <= 0 || bmp->height <= 0 || !bmp->bits)
        return -1;
    const QRect whole(0, 0, bmp->width, bmp->height);
    QVector<QPoint> pts;
    // xy holds count pairs of x and y. A negative count gives no points, and at most 1048576 are
    // read.
    if (xy)
        for (int i = 0; i < std::clamp(count, 0, 1 << 20); ++i)
            pts.append(QPoint(xy[2 * i], xy[2 * i + 1]));
    Region shape;
    QRect box;
    switch (type) {
    case 1:
    case 2:
        if (pts.size() >= (type == 1 ? 1 : 3)) {
            // Each point counts as a cell of 1 x 1, so both ends are included: (2, 3) and (5, 3)
            // give a rectangle 4 wide and 1 high.
            QRect b(pts.first(), QSize(1, 1));
            for (const QPoint &q : pts)
                b = b.united(QRect(q, QSize(1, 1)));
            shape = type == 1 ? Region::fromRect(b.intersected(whole)) : Region::fromPolygon(pts, whole);
        }
        break;
    case 3:
        if (pts.size() >= 2) {
            box = cellBox(pts.first(), pts.last() - QPoint(1, 1));
            shape = Region::fromEllipse(box, whole);
        }
        break;
    case 4:
        if (pts.size() >= 3) {
            box = cellBox(pts[1], pts[2] - QPoint(1, 1));
            shape = Region::fromEllipse(box, whole);
        }
        break;
    default:
        break;
    }
    QRect crop = whole;
    if (!shape.isEmpty()) {
        shape = shape.clipped(bmp->width, bmp->height);
        if (shape.isEmpty())
            return -1;
        crop = shape.bounds();
        // A rectangle that covers its crop needs no shape of its own.
        if (type == 1)
            shape = Region();
    }
    if (d.area().fl.active)
        putDown(d);
    d.tools().finishPending(p, nullptr);
    d.editArea().endModify();
    floatBitmap(d, p, bmp, crop, shape);
    // The selection takes the shape that was cut.
    const int w = d.width(p), h = d.height(p);
    // The crop floats at the plane's origin, so the outline moves by the crop's corner: with the
    // crop at (30, 40), point (35, 42) becomes (5, 2). This comes after floatBitmap, which selects
    // the plain rectangle.
    if (type == 2 && pts.size() >= 3) {
        QVector<QPoint> moved;
        for (const QPoint &q : pts)
            moved.append(q - crop.topLeft());
        d.editArea().setFree(moved, w, h);
    } else if (type == 3 && !box.isEmpty()) {
        // The uncropped box is used, so an ellipse that reached over the bitmap's edge keeps its
        // curve and may start at a negative coordinate.
        d.editArea().setEllipse(box.translated(-crop.topLeft()), w, h);
    } else if (type == 4 && !box.isEmpty()) {
        const QRect b = box.translated(-crop.topLeft());
        d.editArea().setCircle(b.center(), b.width() / 2, w, h);
    }
    return 0;
}

void AreaOperations::floatBitmap(ToolsDocument &d, int p, HBITMAP bmp, const QRect &crop, const Region &shape)
{
    uint8_t map[256];
    mapPalette(bmp->colors, d.planes[p]->colors, map);
    // Transparent colours of the plane never float.
    uint8_t keep[256];
    // Indexed by the bitmap's own colour, but judged on the plane's colour it turns into, so the
    // loop below needs one lookup per cell.
    for (int i = 0; i < 256; ++i)
        keep[i] = d.isTransparent(p, map[i]) ? 0 : 1;
    FloatingArea fl;
    fl.active = true;
    fl.plane = p;
    fl.rect = QRect(QPoint(0, 0), crop.size());
    const size_t w = size_t(crop.width());
    const size_t n = w * size_t(crop.height());
    // Every cell is written below: the buffers may come with old contents.
    fl.px = d.editArea().takeSpare(false, n);
    fl.mask = d.editArea().takeSpare(true, n);
    for (int y = 0; y < crop.height(); ++y) {
        const uint8_t *src = OrvDibConstScanLine(bmp, crop.top() + y) + crop.left();
        uint8_t *px = fl.px.data() + size_t(y) * w;
        uint8_t *m = fl.mask.data() + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            px[x] = map[src[x]];
            m[x] = keep[src[x]];
        }
        if (!shape.isEmpty()) {
            // The shape's row begins at the left of its bounds. The offset brings it to the crop's
            // first column and is 0 when the crop is those bounds.
            const uint8_t *inside = shape.row(crop.top() + y) + (crop.left() - shape.bounds().left());
            for (size_t x = 0; x < w; ++x)
                m[x] = m[x] && inside[x];
        }
    }
    d.editArea().fl = std::move(fl);
    d.editArea().setRect(d.area().fl.rect, d.width(p), d.height(p));
    d.invalidateAreaOverlay();
}

// A new bitmap of the floating area, whatever p is, or of the selection's bounding rectangle on
// plane p. The latter includes cells of the rectangle outside a free shape. Null when there is
// nothing to give.
HBITMAP AreaOperations::selectionBitmap(ToolsDocument &d, int p)
{
    if (d.area().fl.active)
        return OrvCloneDib(d.editArea().floatingDib(d.planes[d.area().fl.plane]->colors));
    if (!d.isDrawPlane(p) || !d.area().hasSelection())
        return nullptr;
    const QRect b = d.area().sel.region.clipped(d.width(p), d.height(p)).bounds();
    if (b.isEmpty())
        return nullptr;
    HBITMAP out = OrvCreateDib(b.width(), b.height(), d.planes[p]->colors);
    if (!out)
        return nullptr;
    for (int y = 0; y < b.height(); ++y)
        std::memcpy(OrvDibScanLine(out, y), d.row(p, b.top() + y) + b.left(), size_t(b.width()));
    return out;
}

// Applies the colour switches set for plane p in one pass. Each pixel goes through the map once,
// so switching 1 to 2 and 2 to 1 exchanges the two colours.
HBITMAP AreaOperations::switchApply(ToolsDocument &d, int p, quint32 *res)
{
    if (!d.isDrawPlane(p))
        return nullptr;
    uint8_t map[256];
    bool any = false;
    for (int i = 0; i < 256; ++i) {
        const int to = d.switchTo[p][i];
        map[i] = uint8_t(i);
        // A negative target means no switch. Protected colours keep their own index.
        if (to >= 0 && to != i && !d.isProtected(p, uint8_t(i))) {
            map[i] = uint8_t(to);
            any = true;
        }
    }
    if (!any)
        return nullptr;
    const int w = d.width(p), h = d.height(p);
    QRect b(0, 0, w, h);
    // Under limit 1 the undo copy and the loop need only the selection's bounds; areaAllows still
    // decides cell by cell.
    if (d.areaLimit() == 1)
        b = d.area().sel.region.clipped(w, h).bounds();
    UndoStep step;
    // The pixels must be saved before the loop writes over them.
    step.parts.push_back(UndoStep::pixels(d.planes[p], b));
    bool changed = false;
    for (int y = b.top(); y <= b.bottom(); ++y) {
        uint8_t *row = d.row(p, y);
        for (int x = b.left(); x <= b.right(); ++x) {
            const uint8_t v = map[row[x]];
            if (v != row[x] && d.areaAllows(x, y)) {
                row[x] = v;
                changed = true;
            }
        }
    }
    // The switches are used up even when no pixel had any of the colours, so the next call does
    // not apply them again.
    for (auto &t : d.switchTo[p])
        t = -1;
    if (changed) {
        d.recordChange(p, std::move(step), false);
        mark(res, TOOLS_RES_REPAINT | TOOLS_RES_PLANE | TOOLS_RES_MENUS);
    }
    // The plane is handed over also when nothing changed; res is what tells the difference.
    return d.handOver(p);
}
