/*
 * Holds the history of one plane as two lists of steps, each starting with the step furthest from
 * the present. Undoing applies the newest step to the plane and moves it to the redo list, and
 * redoing moves it back; most parts swap their bytes with the plane, so a step holds whichever
 * state the plane does not. Recording a new step empties the redo list and trims the oldest steps.
 * Group ids of discarded steps collect until takeDropped() hands them out, and dropThrough() then
 * cuts a history back past given groups.
 */
#include "undostack.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr size_t kMaxSteps = 500;
// Only the undo list is measured against these limits, in trim().
constexpr size_t kMaxBytes = size_t(192) << 20;  // per plane

// A row to write (a plane that shares its pixels takes its own first).
uint8_t *rowOf(HBITMAP p, int y)
{
    // Rows are stored bottom up: in a plane 10 high, row 0 starts 9 strides in.
    return OrvDibBits(p) + size_t(p->height - 1 - y) * size_t(p->stride);
}

// Notes the groups of the first `to` steps and erases them.
void dropSteps(std::vector<UndoStep> &steps, size_t to, std::vector<int> &groups)
{
    // Group 0 means ungrouped and is not noted.
    for (size_t i = 0; i < to; ++i)
        if (steps[i].group)
            groups.push_back(steps[i].group);
    steps.erase(steps.begin(), steps.begin() + ptrdiff_t(to));
}
} // namespace

UndoStep::Part::Part(Part &&o) noexcept
    : kind(o.kind), rect(o.rect), data(std::move(o.data)), spans(std::move(o.spans)), wordsPerRow(o.wordsPerRow), bits(std::move(o.bits)),
      before(o.before), after(o.after), plane(o.plane)
{
    // The bitmap must have one owner, or both destructors would delete it.
    o.plane = nullptr;
}

UndoStep::Part &UndoStep::Part::operator=(Part &&o) noexcept
{
    if (this != &o) {
        // The bitmap held so far is released before its handle is overwritten.
        if (plane)
            DeleteObject(plane);
        kind = o.kind;
        rect = o.rect;
        data = std::move(o.data);
        spans = std::move(o.spans);
        wordsPerRow = o.wordsPerRow;
        bits = std::move(o.bits);
        before = o.before;
        after = o.after;
        plane = o.plane;
        o.plane = nullptr;
    }
    return *this;
}

UndoStep::Part::~Part()
{
    if (plane)
        DeleteObject(plane);
}

size_t UndoStep::Part::bytes() const
{
    size_t n = data.size() + bits.size() * sizeof(uint64_t) + spans.size() * sizeof(Span);
    if (plane)
        n += size_t(plane->stride) * size_t(plane->height);
    return n;
}

UndoStep::Part UndoStep::pixels(HBITMAP plane, const QRect &r)
{
    Part p;
    p.kind = Part::Pixels;
    // Clipping keeps the copy inside the plane; a rectangle wholly outside gives an empty part,
    // which later does nothing.
    p.rect = r.intersected(QRect(0, 0, plane->width, plane->height));
    p.data.resize(size_t(p.rect.width()) * size_t(std::max(0, p.rect.height())));
    for (int y = p.rect.top(); y <= p.rect.bottom(); ++y)
        std::memcpy(p.data.data() + size_t(y - p.rect.top()) * size_t(p.rect.width()),
                    OrvDibConstScanLine(plane, y) + p.rect.left(), size_t(p.rect.width()));
    return p;
}

UndoStep::Part UndoStep::wholePlane(HBITMAP previous)
{
    Part p;
    p.kind = Part::Plane;
    p.plane = previous;
    return p;
}

namespace {
void swapPixels(UndoStep::Part &p, HBITMAP plane)
{
    // A part that no longer fits the plane is skipped whole, not clipped, because its bytes are
    // laid out for the full rectangle.
    if (p.rect.isEmpty() || p.rect.right() >= plane->width || p.rect.bottom() >= plane->height)
        return;
    const size_t w = size_t(p.rect.width());
    for (int y = p.rect.top(); y <= p.rect.bottom(); ++y)
        std::swap_ranges(rowOf(plane, y) + p.rect.left(), rowOf(plane, y) + p.rect.left() + w,
                         p.data.begin() + ptrdiff_t(size_t(y - p.rect.top()) * w));
}

void swapSpans(UndoStep::Part &p, HBITMAP plane)
{
    size_t o = 0;
    for (const UndoStep::Part::Span &s : p.spans) {
        const size_t n = size_t(s.x2 - s.x1 + 1);
        if (s.y < plane->height && s.x2 < plane->width)
            std::swap_ranges(rowOf(plane, s.y) + s.x1, rowOf(plane, s.y) + s.x1 + n, p.data.begin() + ptrdiff_t(o));
        // The offset advances past a skipped span too, so the later spans still find their own
        // bytes.
        o += n;
    }
}

// The bits say only which cells changed, so one stored value per direction is enough and nothing
// is swapped.
void writeBits(UndoStep::Part &p, HBITMAP plane, uint8_t value)
{
    if (p.rect.isEmpty() || p.rect.right() >= plane->width || p.rect.bottom() >= plane->height)
        return;
    for (int y = p.rect.top(); y <= p.rect.bottom(); ++y) {
        const uint64_t *words = p.bits.data() + size_t(y - p.rect.top()) * size_t(p.wordsPerRow);
        uint8_t *row = rowOf(plane, y);
        // Words count from column 0, not from the rectangle's left edge: columns 70 to 130 use
        // words 1 and 2. Bits set outside the rectangle in those words would be written too.
        for (int w = p.rect.left() >> 6; w <= (p.rect.right() >> 6); ++w) {
            uint64_t m = words[w];
            while (m) {
#if defined(__GNUC__) || defined(__clang__)
                const int b = __builtin_ctzll(m);
#else
                int b = 0;
                while (!((m >> b) & 1u))
                    ++b;
#endif
                row[(w << 6) + b] = value;
                // Clears the lowest set bit, so the loop runs once per marked cell; word 1, bit 6
                // is column 70.
                m &= m - 1;
            }
        }
    }
}

void apply(UndoStep::Part &p, HBITMAP &plane, bool undo)
{
    switch (p.kind) {
    case UndoStep::Part::Pixels:
        swapPixels(p, plane);
        break;
    case UndoStep::Part::Spans:
        swapSpans(p, plane);
        break;
    case UndoStep::Part::Bits:
        writeBits(p, plane, undo ? p.before : p.after);
        break;
    case UndoStep::Part::Plane:
        // Exchanges handles, so the caller's plane variable changes and the part now owns the
        // bitmap that was shown.
        std::swap(plane, p.plane);
        break;
    }
}
} // namespace

void UndoStep::undo(HBITMAP &plane)
{
    // Parts may overlap, so they are taken back last first. If a cell went 1, 2, 3 in two parts,
    // the second restores 2 and then the first restores 1.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        apply(*it, plane, true);
}

void UndoStep::redo(HBITMAP &plane)
{
    for (Part &p : parts)
        apply(p, plane, false);
}

size_t UndoStep::bytes() const
{
    size_t n = 0;
    for (const Part &p : parts)
        n += p.bytes();
    return n;
}

void UndoStack::push(UndoStep step)
{
    clearRedo();
    m_undo.push_back(std::move(step));
    trim();
}

// Only the parts move over: the last step keeps its own tag and group. With no step to add to, the
// new one is pushed with its own.
void UndoStack::appendToLast(UndoStep step)
{
    if (m_undo.empty()) {
        push(std::move(step));
        return;
    }
    clearRedo();
    for (UndoStep::Part &p : step.parts)
        m_undo.back().parts.push_back(std::move(p));
    trim();
}

bool UndoStack::containsGroup(int group) const
{
    return std::any_of(m_undo.begin(), m_undo.end(), [group](const UndoStep &s) { return s.group == group; });
}

bool UndoStack::redoContainsGroup(int group) const
{
    return std::any_of(m_redo.begin(), m_redo.end(), [group](const UndoStep &s) { return s.group == group; });
}

bool UndoStack::undo(HBITMAP &plane)
{
    if (m_undo.empty())
        return false;
    m_undo.back().undo(plane);
    // The step goes over after it has been applied, so it already holds what redo needs.
    m_redo.push_back(std::move(m_undo.back()));
    m_undo.pop_back();
    return true;
}

bool UndoStack::redo(HBITMAP &plane)
{
    if (m_redo.empty())
        return false;
    m_redo.back().redo(plane);
    // Goes straight into the list, since push() would throw away the remaining redo steps.
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    return true;
}

void UndoStack::clear()
{
    dropSteps(m_undo, m_undo.size(), m_droppedUndo);
    clearRedo();
}

void UndoStack::clearRedo()
{
    dropSteps(m_redo, m_redo.size(), m_droppedRedo);
}

void UndoStack::takeDropped(std::vector<int> *undoSide, std::vector<int> *redoSide)
{
    // Appends to the caller's lists, so the groups of several stacks can be gathered; both
    // pointers must be valid.
    undoSide->insert(undoSide->end(), m_droppedUndo.begin(), m_droppedUndo.end());
    redoSide->insert(redoSide->end(), m_droppedRedo.begin(), m_droppedRedo.end());
    m_droppedUndo.clear();
    m_droppedRedo.clear();
}

void UndoStack::dropThrough(const std::vector<int> &undoSide, const std::vector<int> &redoSide)
{
    // Both lists start with the step furthest from the present.
    auto through = [](std::vector<UndoStep> &steps, const std::vector<int> &groups, std::vector<int> &dropped) {
        // Searches from the newest step, so the match nearest the present decides. With groups 0,
        // 5, 0, 7 and 5 asked for, the first two steps go. Their groups are noted as dropped
        // again.
        for (size_t i = steps.size(); i-- > 0;)
            if (std::find(groups.begin(), groups.end(), steps[i].group) != groups.end()) {
                dropSteps(steps, i + 1, dropped);
                return;
            }
    };
    if (!undoSide.empty())
        through(m_undo, undoSide, m_droppedUndo);
    if (!redoSide.empty())
        through(m_redo, redoSide, m_droppedRedo);
}

void UndoStack::trim()
{
    size_t total = 0;
    for (const UndoStep &s : m_undo)
        total += s.bytes();
    size_t drop = 0;
    // The newest step stays however large it is. With 501 small steps, one is dropped.
    while (drop + 1 < m_undo.size() && (m_undo.size() - drop > kMaxSteps || total > kMaxBytes)) {
        total -= m_undo[drop].bytes();
        ++drop;
    }
    dropSteps(m_undo, drop, m_droppedUndo);
}
