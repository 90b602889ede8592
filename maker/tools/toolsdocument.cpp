/*
 * Holds the pixel planes of one document and applies finished overlays, region fills, resizes and
 * incoming bitmaps to them, keeping what undo needs. Each drawing plane is paired with the bitmap
 * handle the caller has for it, and sync uses that handle and an owed flag to decide whose pixels
 * win. Unfinished work stays out of the planes in an area overlay and a tool overlay, which
 * display lays over a copy. Changes end in recordChange, after the new pixels are in place. A
 * resize gives its steps in all planes one group number, by which the undo code brings the planes
 * back to a common size.
 */
#include "toolsdocument.h"

#include <utility>

#include "orvblocks.h"
#include "rowstretch.h"
#include "toolcontroller.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
// Used for a plane that comes without a bitmap; palette index i shows as grey level i, from 0
// black to 255 white.
HBITMAP greyPlane(int width, int height)
{
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    return OrvCreateDib(width, height, table);
}

// A null on either side counts as different, so a missing plane needs no check by the caller.
bool sameSize(HBITMAP a, HBITMAP b)
{
    return a && b && a->width == b->width && a->height == b->height;
}

// Compares pixels and palette. Bitmaps that share one pixel block skip the byte comparison;
// otherwise whole strides are compared, so the padding after each row counts too.
bool samePicture(HBITMAP a, HBITMAP b)
{
    return sameSize(a, b)
           && (a->bits == b->bits || std::memcmp(a->bits, b->bits, size_t(a->stride) * size_t(a->height)) == 0)
           && std::memcmp(a->colors, b->colors, sizeof a->colors) == 0;
}

// `to` (of the same size) shows what `from` shows.
void copyPixels(HBITMAP to, HBITMAP from)
{
    std::memcpy(OrvDibBits(to), from->bits, size_t(from->stride) * size_t(from->height));
    std::memcpy(to->colors, from->colors, sizeof to->colors);
}

// Rounds down also below zero, for b > 0. Plain division would give -1 / 16 = 0 and put a point
// left of the plane into column 0; here it is -((1 + 15) / 16) = -1.
int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
} // namespace

ToolsDocument::ToolsDocument(int id)
    : m_id(id)
{
    for (auto &p : switchTo)
        p.fill(-1);
    // The controller works on this document by reference, so it is made in the body, once the
    // other members exist.
    m_tools = std::make_unique<ToolController>(*this);
}

ToolsDocument::~ToolsDocument()
{
    // The controller goes first, while the planes and overlays it refers to are still there.
    m_tools.reset();
    // Only the engine's own bitmaps are deleted; the handles in m_callerHandle belong to the
    // caller.
    for (HBITMAP &p : planes)
        if (p)
            DeleteObject(p);
    if (m_display)
        DeleteObject(m_display);
}

// Clones the bitmaps it is given, so the caller keeps its own. After a false return the planes
// made so far stay in place for the destructor.
bool ToolsDocument::init(int needles, int ranks, int planeCount, HBITMAP *bitmaps, const QString &docName,
                         const quint32 *hist, quint32 mHash, quint32 cHash)
{
    if (planeCount < 1 || planeCount > kMaxPlanes)
        return false;
    m_planeCount = planeCount;
    for (int i = 0; i < planeCount; ++i) {
        HBITMAP given = bitmaps ? bitmaps[i] : nullptr;
        planes[i] = given ? OrvCloneDib(given) : (needles > 0 && ranks > 0 ? greyPlane(needles, ranks) : nullptr);
        // A failed clone is an error for any plane, but a plane from kDrawPlanes on may stay null
        // when no bitmap was given for it.
        if (!planes[i] && (given || i < kDrawPlanes))
            return false;
        // Null for a plane made here, so the first bitmap that reaches sync is judged by its
        // picture and not by its handle.
        if (i < kDrawPlanes)
            m_callerHandle[i] = given;
    }
    name = docName;
    machineHash = mHash;
    configHash = cHash;
    // The histograms lie one after the other, 256 values per plane: plane 2 starts at value 512.
    if (hist)
        for (int i = 0; i < planeCount; ++i)
            std::copy_n(hist + size_t(i) * 256, 256, histograms[i].begin());
    return true;
}

// A value out of range leaves the former one in force, field by field. -1 is in range and is taken
// over as "none".
void ToolsDocument::takeParameters(const _TOOL_PARAMETERS *p)
{
    if (!p)
        return;
    auto valid = [](int v) { return v >= -1 && v <= 255; };
    for (int i = 0; i < kDrawPlanes; ++i) {
        if (valid(p->frgndColorIndex[i]))
            m_fg[i] = p->frgndColorIndex[i];
        if (valid(p->bkgndColorIndex[i]))
            m_bg[i] = p->bkgndColorIndex[i];
        if (valid(p->bkgndDefaultColorIndex[i]))
            m_bgDefault[i] = p->bkgndDefaultColorIndex[i];
        if (valid(p->floodColorIndex[i]))
            m_flood[i] = p->floodColorIndex[i];
    }
    if (p->areaOperation >= 0 && p->areaOperation <= 18)
        m_areaOperation = p->areaOperation;
}

// Turns view pixels into a cell, which may lie outside the plane. With a scroll of 13 and cells of
// 16, x = 35 gives 48 / 16 = column 3.
QPoint ToolsDocument::cellAt(int x, int y) const
{
    const int c = std::max(1, m_cellSize);
    // Far outside the plane nothing differs; keep the geometry small.
    constexpr int kFar = 4096;
    // The sum is made in 64 bits and cut to half the int range, which leaves floorDiv room to
    // negate and add without overflow.
    const int cx = floorDiv(int(std::clamp<qint64>(qint64(x) + m_hScroll, INT_MIN / 2, INT_MAX / 2)), c);
    const int cy = floorDiv(int(std::clamp<qint64>(qint64(y) + m_vScroll, INT_MIN / 2, INT_MAX / 2)), c);
    // When the viewed plane is not a drawing plane, plane 0 supplies the size.
    const int p = isDrawPlane(m_viewPlane) ? m_viewPlane : 0;
    return QPoint(std::clamp(cx, -kFar, width(p) + kFar), std::clamp(cy, -kFar, height(p) + kFar));
}

// Colour for removed or blank cells: the default colour first, then the current background colour,
// then index 0, so the result always fits a pixel.
int ToolsDocument::background(int p) const
{
    if (p < 0 || p >= kDrawPlanes)
        return 0;
    if (m_bgDefault[p] >= 0 && m_bgDefault[p] <= 255)
        return m_bgDefault[p];
    if (m_bg[p] >= 0 && m_bg[p] <= 255)
        return m_bg[p];
    return 0;
}

// Answers 0 for no limit, 1 for changes only inside the selection, 2 for only outside. The
// operations come in threes, so the shape drops out: ellipse invert, 8, gives 7 % 3 = 1 and
// ellipse protect, 9, gives 8 % 3 = 2.
int ToolsDocument::areaLimit() const
{
    if (!m_area.hasSelection() || m_areaOperation < 1 || m_areaOperation > 18)
        return 0;
    return (m_areaOperation - 1) % 3;
}

bool ToolsDocument::areaAllows(int x, int y) const
{
    switch (areaLimit()) {
    case 1:
        return m_area.sel.region.contains(x, y);
    case 2:
        return !m_area.sel.region.contains(x, y);
    default:
        return true;
    }
}

// Writes an overlay into the plane as one undo step and returns true only if a pixel changed. The
// overlay is empty afterwards in every case, also when it is refused for a size other than the
// plane's.
bool ToolsDocument::commit(Overlay &ov, int p, int tag, bool merge, bool limitedByArea)
{
    if (!isDrawPlane(p) || ov.isEmpty() || ov.width() != width(p) || ov.height() != height(p)) {
        ov.clear();
        return false;
    }
    const QRect b = ov.bounds();
    UndoStep::Part part;
    part.kind = UndoStep::Part::Spans;
    bool changed = false;
    const bool limited = limitedByArea && areaLimit() != 0;
    for (int y = b.top(); y <= b.bottom(); ++y) {
        int x1, x2;
        if (!ov.rowExtent(y, &x1, &x2))
            continue;
        const uint8_t *set = ov.setRow(y);
        const uint8_t *val = ov.valueRow(y);
        uint8_t *dst = row(p, y);
        // Only the part of the row that really changes is kept.
        int first = -1, last = -1;
        for (int x = x1; x <= x2; ++x) {
            if (!set[x] || dst[x] == val[x] || !mayOverwrite(p, dst[x], x, y, limited))
                continue;
            // One span per row runs from the first to the last changing cell. If columns 3, 4 and
            // 9 are set and 4 already has its colour, the span is 3 to 9 and keeps seven old
            // bytes.
            if (first < 0)
                first = x;
            last = x;
        }
        if (first < 0)
            continue;
        part.spans.push_back({y, first, last});
        // The old bytes must be saved before the loop below overwrites them.
        part.data.insert(part.data.end(), dst + first, dst + last + 1);
        // The span can hold cells that are not set or are protected, so each cell is tested again
        // before it is written.
        for (int x = first; x <= last; ++x)
            if (set[x] && mayOverwrite(p, dst[x], x, y, limited))
                dst[x] = val[x];
        changed = true;
    }
    ov.clear();
    if (!changed)
        return false;
    UndoStep step;
    step.tag = tag;
    step.parts.push_back(std::move(part));
    recordChange(p, std::move(step), merge);
    return true;
}

// Fills the region within the plane, subject to the area limit. The old pixels of the whole
// bounding box are saved before the first write, and that step is thrown away if nothing changes.
bool ToolsDocument::fillRegion(int p, const Region &region, uint8_t value, int tag, bool merge)
{
    if (!isDrawPlane(p))
        return false;
    const Region r = region.clipped(width(p), height(p));
    if (r.isEmpty())
        return false;
    const QRect b = r.bounds();
    UndoStep step;
    step.tag = tag;
    step.parts.push_back(UndoStep::pixels(planes[p], b));
    bool changed = false;
    for (int y = b.top(); y <= b.bottom(); ++y) {
        const uint8_t *m = r.row(y);
        uint8_t *dst = row(p, y);
        for (int x = b.left(); x <= b.right(); ++x) {
            // The mask row begins at the left edge of the bounds: with left = 8, column 10 is
            // m[2].
            if (!m[x - b.left()] || dst[x] == value || !mayOverwrite(p, dst[x], x, y, true))
                continue;
            dst[x] = value;
            changed = true;
        }
    }
    if (!changed)
        return false;
    recordChange(p, std::move(step), merge);
    return true;
}

// Takes over the bitmap next. The old one passes into the undo step when the change is recorded
// and is deleted otherwise, so callers must not use it afterwards.
void ToolsDocument::replacePlane(int p, HBITMAP next, int group, bool record, bool merge)
{
    if (!next || p < 0 || p >= m_planeCount)
        return;
    HBITMAP old = planes[p];
    planes[p] = next;
    if (p < kDrawPlanes && record && old) {
        UndoStep step;
        step.group = group;
        step.parts.push_back(UndoStep::wholePlane(old));
        // Merging needs a last step of the same group; without that check a resize could be joined
        // to an unrelated change.
        recordChange(p, std::move(step), merge && undo[p].top() && undo[p].top()->group == group);
    } else if (old) {
        DeleteObject(old);
    }
    markChanged(p);
}

// Common end of a recorded change, called when the plane already holds its new pixels. The area
// overlay is rendered from the plane, so it has to be built anew.
void ToolsDocument::recordChange(int p, UndoStep step, bool merge)
{
    if (merge)
        undo[p].appendToLast(std::move(step));
    else
        undo[p].push(std::move(step));
    settleGroups();
    markChanged(p);
    m_areaOverlayValid = false;
}

// A resize is one step of every plane: once one plane can no longer undo or
// redo it, no plane may, or the planes would part in size.
void ToolsDocument::settleGroups()
{
    // Dropping a group from one stack can take further groups with it, so this repeats until no
    // stack reports a loss.
    for (;;) {
        std::vector<int> older, later;
        for (UndoStack &s : undo)
            s.takeDropped(&older, &later);
        if (older.empty() && later.empty())
            return;
        for (UndoStack &s : undo)
            s.dropThrough(older, later);
    }
}

// Gives the caller a fresh copy and remembers its handle as the plane's partner. If cloning fails
// the owed flag stays, so the change is still delivered later.
HBITMAP ToolsDocument::handOver(int p)
{
    if (!hasPlane(p))
        return nullptr;
    HBITMAP copy = OrvCloneDib(planes[p]);
    if (copy && p < kDrawPlanes) {
        m_callerHandle[p] = copy;
        m_owed[p] = false;
    }
    return copy;
}

// Returns 0 when both sides agree, 1 when the caller's bitmap has the wrong size to receive the
// engine's pixels, and -1 when the bitmap cannot be used or copied.
int ToolsDocument::sync(int p, HBITMAP bmp, bool verify)
{
    if (!isDrawPlane(p) || !bmp || bmp->width <= 0 || bmp->height <= 0 || !bmp->bits)
        return -1;
    // With verify, a known handle whose picture differs is treated like a new bitmap. This applies
    // only while nothing is owed, since an owed change makes a difference expected.
    if (bmp == m_callerHandle[p] && !(verify && !m_owed[p] && !samePicture(bmp, planes[p]))) {
        if (!m_owed[p])
            return 0;
        if (!sameSize(bmp, planes[p]))
            return 1;
        copyPixels(bmp, planes[p]);
        m_owed[p] = false;
        return 0;
    }
    // A bitmap the engine has not handed out: the caller's plane wins.
    if (samePicture(bmp, planes[p])) {
        // The same picture under a new handle: only the handle is noted, and the undo history
        // survives.
        m_callerHandle[p] = bmp;
        m_owed[p] = false;
        return 0;
    }
    HBITMAP copy = OrvCloneDib(bmp);
    if (!copy)
        return -1;
    // Must be found out before the old plane is deleted and replaced.
    const bool resized = !sameSize(bmp, planes[p]);
    DeleteObject(planes[p]);
    planes[p] = copy;
    planeWritten();
    // The stored steps describe the former picture. Groups lost here are then removed from the
    // other planes as well.
    undo[p].clear();
    settleGroups();
    m_callerHandle[p] = bmp;
    m_owed[p] = false;
    // Selection, floating area and tool state hold cell positions of the old size.
    if (resized) {
        m_tools->reset();
        editArea().clearFloating();
        editArea().endModify();
        editArea().clearSelection();
    }
    m_areaOverlayValid = false;
    return 0;
}

bool ToolsDocument::bringInStep(int p, HBITMAP bmp)
{
    return sync(p, bmp) == 0;
}

void ToolsDocument::refreshAreaOverlay()
{
    // A floating area stays on its own plane, even while another plane is viewed.
    const int p = m_area.fl.active ? m_area.fl.plane : m_viewPlane;
    if (m_areaOverlayValid && m_areaOverlayPlane == p)
        return;
    m_areaOverlay.clear();
    m_areaOverlayPlane = p;
    // Set before the early return, so an empty result is remembered too.
    m_areaOverlayValid = true;
    if (!isDrawPlane(p))
        return;
    m_areaOverlay.setSize(width(p), height(p));
    if (m_area.fl.active || m_area.mod.mode != ModifyNone)
        m_area.render(m_areaOverlay, planes[p], background(p));
}

// Needs m_display to exist in the size of plane p, which display sees to before the call.
void ToolsDocument::compose(int p)
{
    HBITMAP target = m_display;
    // A full copy is made when the display shows another plane or was just created, which sets
    // m_displayPlane to -1.
    if (m_displayPlane != p) {
        copyPixels(target, planes[p]);
        m_displayPlane = p;
    } else {
        // The plane is unchanged since: only the cells written over it go back.
        std::memcpy(target->colors, planes[p]->colors, sizeof target->colors);
        const QRect r = m_displayDirty.intersected(QRect(0, 0, width(p), height(p)));
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(OrvDibScanLine(target, y) + r.left(), std::as_const(*this).row(p, y) + r.left(),
                        size_t(r.width()));
    }
    // Starts empty and collects the bounds of the overlays drawn below; the next call restores
    // just that rectangle.
    m_displayDirty = QRect();
    auto apply = [&](const Overlay &ov, bool limited) {
        if (ov.isEmpty() || ov.width() != width(p) || ov.height() != height(p))
            return;
        const QRect b = ov.bounds();
        for (int y = b.top(); y <= b.bottom(); ++y) {
            int x1, x2;
            if (!ov.rowExtent(y, &x1, &x2))
                continue;
            const uint8_t *set = ov.setRow(y);
            const uint8_t *val = ov.valueRow(y);
            const uint8_t *src = std::as_const(*this).row(p, y);
            uint8_t *dst = OrvDibScanLine(target, y);
            // Protection is judged by the plane's pixel and not by the target's, which may already
            // show a colour of the area overlay.
            for (int x = x1; x <= x2; ++x)
                if (set[x] && mayOverwrite(p, src[x], x, y, limited))
                    dst[x] = val[x];
        }
        m_displayDirty |= b;
    };
    // The area goes first, so the tool's preview lies on top of it.
    if (m_areaOverlayPlane == p)
        apply(m_areaOverlay, false);
    if (m_toolPlane == p)
        apply(m_toolOverlay, areaLimit() != 0);
}

// Returns the caller's bitmap when it is in step and nothing is pending, otherwise the composed
// copy or the plane itself. The last two still belong to the document and must not be deleted by
// the caller.
HBITMAP ToolsDocument::display(int p, HBITMAP callerBitmap)
{
    if (!isDrawPlane(p))
        return callerBitmap;
    const bool inStep = callerBitmap && sync(p, callerBitmap) == 0;
    refreshAreaOverlay();
    const bool pending = (m_toolPlane == p && !m_toolOverlay.isEmpty()) || (m_areaOverlayPlane == p && !m_areaOverlay.isEmpty());
    if (!pending && inStep)
        return callerBitmap;
    if (!pending && !callerBitmap)
        return planes[p];
    if (!m_display || !sameSize(m_display, planes[p])) {
        if (m_display)
            DeleteObject(m_display);
        m_displayPlane = -1;
        m_display = OrvCreateDib(width(p), height(p), planes[p]->colors);
        if (!m_display)
            return planes[p];
    }
    compose(p);
    return m_display;
}

// Undoes or redoes on one plane and returns a new copy for the caller, or null when there is no
// step. After a resize is reversed on one plane, its group stays pending so that calls for the
// other planes catch up.
HBITMAP ToolsDocument::undoStep(int p, bool redo)
{
    if (!isDrawPlane(p))
        return nullptr;
    UndoStack &s = undo[p];
    editArea().clearFloating();
    editArea().endModify();
    m_tools->dropShapeAndText();
    int &pending = redo ? pendingRedoGroup : pendingUndoGroup;
    const int sizeW = width(p), sizeH = height(p);
    // Catching up runs through all steps down to the pending group. If plane 0 undid a resize and
    // plane 1 has two strokes above its part of it, the call for plane 1 takes back three steps.
    if (pending && (redo ? s.redoContainsGroup(pending) : s.containsGroup(pending))) {
        for (;;) {
            const UndoStep *t = redo ? s.redoTop() : s.top();
            if (!t)
                break;
            const int g = t->group;
            if (redo)
                s.redo(planes[p]);
            else
                s.undo(planes[p]);
            if (g == pending)
                break;
        }
    } else {
        const UndoStep *t = redo ? s.redoTop() : s.top();
        if (!t)
            return nullptr;
        // Read before the call, which takes the step off this stack.
        const int g = t->group;
        if (redo)
            s.redo(planes[p]);
        else
            s.undo(planes[p]);
        // Group 0 marks an ordinary step, which concerns this plane alone.
        if (g)
            pending = g;
    }
    planeWritten();
    bool allSame = true;
    for (int q = 0; q < kDrawPlanes; ++q)
        if (hasPlane(q) && (width(q) != width(p) || height(q) != height(p)))
            allSame = false;
    if (allSame)
        pendingUndoGroup = pendingRedoGroup = 0;
    if (sizeW != width(p) || sizeH != height(p)) {
        m_tools->reset();
        editArea().clearFloating();
        editArea().endModify();
        editArea().clearSelection();
        // An overlay of size 0 matches no plane, so it is neither shown nor committed until it is
        // sized again.
        m_toolOverlay.setSize(0, 0);
    }
    m_areaOverlayValid = false;
    return handOver(p);
}

// Pen strokes not yet confirmed are outside the stack but count as something to undo.
bool ToolsDocument::canUndo(int p) const
{
    if (p < 0 || p >= kDrawPlanes)
        return false;
    return undo[p].canUndo() || m_tools->pendingStrokes(p) > 0;
}

bool ToolsDocument::canRedo(int p) const
{
    if (p < 0 || p >= kDrawPlanes)
        return false;
    return undo[p].canRedo() || m_tools->redoStrokes(p) > 0;
}

// The open resize group and pattern merge are closed too, as the steps they would be merged into
// are gone.
void ToolsDocument::resetUndo()
{
    for (UndoStack &s : undo)
        s.clear();
    settleGroups();
    pendingUndoGroup = pendingRedoGroup = 0;
    openResizeGroup = 0;
    patternMergeOpen = false;
    m_tools->dropPenRedo();
}

// Leaves the undo side alone, except for groups that settleGroups must now remove.
void ToolsDocument::denyRedo()
{
    for (UndoStack &s : undo)
        s.clearRedo();
    settleGroups();
    pendingRedoGroup = 0;
    m_tools->dropPenRedo();
}

namespace {
// Row sources of a resize: >= 0 a source row, -1 a blank row, -2 a copy of the clicked rank.
std::vector<int> rowPlan(int srcH, int height, int row, int count, int operation)
{
    std::vector<int> plan;
    plan.reserve(size_t(std::max(srcH, height)));
    switch (operation) {
    case TOOLS_RESIZE_INSERT_BLANK:
    case TOOLS_RESIZE_INSERT_COPY: {
        // A row at or past the end appends. For 10 source rows, row 3 and count 2 the plan is 0 to
        // 2, two new rows, then 3 to 9.
        const int at = std::clamp(row, 0, srcH);
        for (int y = 0; y < at; ++y)
            plan.push_back(y);
        for (int k = 0; k < count; ++k)
            plan.push_back(operation == TOOLS_RESIZE_INSERT_COPY ? -2 : -1);
        for (int y = at; y < srcH; ++y)
            plan.push_back(y);
        break;
    }
    case TOOLS_RESIZE_DELETE: {
        const int from = std::clamp(row, 0, srcH);
        // Added in 64 bits, so a large count cannot overflow. Row 3 and count 2 remove rows 3 and
        // 4.
        const int to = int(std::clamp<int64_t>(int64_t(row) + count, 0, srcH));
        for (int y = 0; y < srcH; ++y)
            if (y < from || y >= to)
                plan.push_back(y);
        break;
    }
    default:
        // Keep the bottom rows (the first ranks knitted).
        for (int y = 0; y < height; ++y) {
            // From 10 rows to 12, s = y - 2: rows 0 and 1 are blank and row 2 takes source row 0.
            // From 10 to 8, s = y + 2 and the top two rows are lost.
            const int s = y - (height - srcH);
            plan.push_back(s >= 0 && s < srcH ? s : -1);
        }
        return plan;
    }
    // The requested height has the last word: the plan is cut or filled with blank rows at the
    // bottom, so it has one entry for each new row.
    while (int(plan.size()) > height)
        plan.pop_back();
    while (int(plan.size()) < height)
        plan.push_back(-1);
    return plan;
}
} // namespace

// Rebuilds every drawing plane in the new size under one group. Calls with endOfStep false leave
// the group open, and the next call merges into the same undo step. Sizes above 2^30 cells are
// refused.
bool ToolsDocument::resize(int w, int h, int rowAt, int count, int operation, bool stretch, bool record,
                           bool endOfStep)
{
    if (w <= 0 || h <= 0 || int64_t(w) * h > (int64_t(1) << 30))
        return false;
    // More rows than either size are never inserted or deleted.
    count = std::clamp(count, 0, std::max(h, height(0)));
    const bool merge = openResizeGroup != 0;
    const int group = merge ? openResizeGroup : nextGroup++;
    int copyRow = m_tools->clickedRank();
    // The old planes are only read: read through the const rows, which never
    // take a plane out of the block it shares with the caller's bitmap (a
    // whole copy of each plane only to be read and thrown away).
    const ToolsDocument &old = *this;
    for (int p = 0; p < kDrawPlanes; ++p) {
        if (!hasPlane(p))
            continue;
        HBITMAP src = planes[p];
        // Every byte of every row is written below, padding included.
        HBITMAP dst = OrvCreateDibUnfilled(w, h, src->colors);
        if (!dst)
            return false;
        const int sw = src->width, sh = src->height;
        const uint8_t fill = uint8_t(background(p));
        uint8_t *dstBits = OrvDibBits(dst);
        // Row 0 is the top row but lies last in memory: with h = 10 it starts nine strides in.
        auto dstRow = [&](int y) { return dstBits + size_t(h - 1 - y) * size_t(dst->stride); };
        const size_t padding = size_t(dst->stride - w);
        if (operation == TOOLS_RESIZE_PLAIN && stretch) {
            const RowStretch across(sw, w);
            // A drawing stretched to a new size is millions of cells: rows
            // in blocks over the thread pool; a row of the same source row
            // as the one before is a copy of it.
            auto sourceRow = [&](int y) { return int(int64_t(y) * sh / h); };
            OrvForBlocks(0, h, OrvRowsPerBlock(w, qsizetype(1) << 20), [&](qsizetype first, qsizetype last) {
                for (int y = int(first); y < last; ++y) {
                    uint8_t *d = dstRow(y);
                    // Stretching 3 rows to 6 takes source rows 0, 0, 1, 1, 2, 2. The test is
                    // against first and not 0, because the row before a block belongs to another
                    // block and may not be written yet.
                    if (y > first && sourceRow(y) == sourceRow(y - 1)) {
                        std::memcpy(d, dstRow(y - 1), size_t(dst->stride));
                        continue;
                    }
                    across.apply(old.row(p, sourceRow(y)), d);
                    std::memset(d + w, 0, padding);
                }
            });
        } else {
            const std::vector<int> plan = rowPlan(sh, h, rowAt, count, operation);
            // Without a clicked rank, the row at the insertion point is copied, or the last row
            // when inserting at the end.
            const int clicked = std::clamp(copyRow >= 0 ? copyRow : std::min(rowAt, sh - 1), 0, sh - 1);
            // From 10 columns to 12, dx = 2 and source column 0 lands in column 2. From 10 to 8,
            // dx = -2 and copying starts at source column 2.
            const int dx = w - sw;  // keep the right edge (needle 1)
            // Destination columns [from, to) hold source columns from - dx on;
            // the rest is the background.
            const int from = std::clamp(dx, 0, w);
            const int to = std::clamp(sw + dx, from, w);
            auto rows = [&](qsizetype first, qsizetype last) {
                for (int y = int(first); y < last; ++y) {
                    uint8_t *d = dstRow(y);
                    const int sy = plan[size_t(y)] == -2 ? clicked : plan[size_t(y)];
                    std::memset(d + w, 0, padding);
                    if (sy < 0) {
                        std::memset(d, fill, size_t(w));
                        continue;
                    }
                    const uint8_t *s = old.row(p, sy);
                    std::memset(d, fill, size_t(from));
                    std::memcpy(d + from, s + (from - dx), size_t(to - from));
                    std::memset(d + to, fill, size_t(w - to));
                }
            };
            // Each row is made from the old plane alone: a large plane is
            // written in blocks of rows over the thread pool (most of the
            // work is the system giving the fresh pages, which threads share).
            OrvForBlocks(0, h, OrvRowsPerBlock(dst->stride, qsizetype(256) * 1024), rows, 4);
        }
        // Comes after all rows are written, since they are read from the plane that is given up
        // here.
        replacePlane(p, dst, group, record, merge);
    }
    // The remembered rank moves along with its row: with rank 5, inserting 2 rows at row 3 makes
    // it 7.
    if ((operation == TOOLS_RESIZE_INSERT_BLANK || operation == TOOLS_RESIZE_INSERT_COPY) && copyRow >= 0
        && rowAt <= copyRow)
        m_tools->setClickedRank(copyRow + count);
    openResizeGroup = record && !endOfStep ? group : 0;
    m_tools->reset();
    editArea().clearFloating();
    editArea().endModify();
    editArea().clearSelection();
    m_toolOverlay.setSize(w, h);
    m_areaOverlayValid = false;
    return true;
}

// The area overlay is kept in cells, so scrolling and zooming leave it valid and only a change of
// plane does not. The cell size is held at 1 or more because cellAt divides by it.
void ToolsDocument::setView(int plane, int cell, int h, int v, bool grid)
{
    if (plane != m_viewPlane)
        m_areaOverlayValid = false;
    m_viewPlane = plane;
    m_cellSize = std::max(1, cell);
    m_hScroll = h;
    m_vScroll = v;
    m_gridShown = grid;
}

void ToolsDocument::setTextVertical(bool on)
{
    m_textVertical = on;
    m_tools->refreshOverlay();
}

// Binds the tool overlay to plane p and fits it to that plane, as commit and compose ignore an
// overlay of another size.
Overlay &ToolsDocument::startToolOverlay(int p)
{
    m_toolPlane = p;
    if (hasPlane(p))
        m_toolOverlay.setSize(width(p), height(p));
    return m_toolOverlay;
}

void ToolsDocument::renderToolOverlay()
{
    m_tools->refreshOverlay();
}

bool ToolsDocument::commitPending(int p)
{
    return m_tools->commitPending(p);
}
