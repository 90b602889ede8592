/*
 * Collects the cells a tool wants to draw in two byte arrays, one marking the set cells and one
 * holding their new index. Writers clip to the plane, call ensure() to allocate on first use and
 * then touch() to widen the row extents and the bounds. clear() relies on those extents to reset
 * just the used part, so every write must be followed by touch().
 */
#include "overlay.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

void Overlay::setSize(int width, int height)
{
    // An unchanged size returns early and keeps the pending cells; a new size discards them and
    // frees the memory.
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_x1 = m_y1 = 0;
    m_x2 = m_y2 = -1;
    m_set.reset();
    m_value.reset();
    m_cells = 0;
    m_rowMin.clear();
    m_rowMax.clear();
    m_rowMin.shrink_to_fit();
    m_rowMax.shrink_to_fit();
}

void Overlay::ensure()
{
    const size_t n = size_t(m_width) * size_t(m_height);
    if (m_cells != n) {
        m_set.reset(static_cast<uint8_t *>(std::calloc(n, 1)));
        m_value.reset(static_cast<uint8_t *>(std::calloc(n, 1)));
        // If either allocation fails both are released, so m_cells at 0 truthfully means that
        // nothing is allocated.
        if (!m_set || !m_value) {
            m_set.reset();
            m_value.reset();
            m_cells = 0;
            throw std::bad_alloc();
        }
        m_cells = n;
        // The extents start inverted, so the first touch() sets both ends.
        m_rowMin.assign(size_t(m_height), INT_MAX);
        m_rowMax.assign(size_t(m_height), -1);
        m_x1 = m_y1 = INT_MAX;
        m_x2 = m_y2 = -1;
    }
}

void Overlay::clear()
{
    if (isEmpty()) {
        if (!m_rowMin.empty()) {
            m_x1 = m_y1 = INT_MAX;
            m_x2 = m_y2 = -1;
        }
        return;
    }
    for (int y = m_y1; y <= m_y2; ++y) {
        // A row between two used ones may be untouched; its b of -1 is below a and nothing is
        // erased. m_value keeps its old bytes, so value() means something just where isSet()
        // holds.
        const int a = m_rowMin[size_t(y)], b = m_rowMax[size_t(y)];
        if (b >= a)
            std::memset(m_set.get() + size_t(y) * size_t(m_width) + size_t(a), 0, size_t(b - a + 1));
        m_rowMin[size_t(y)] = INT_MAX;
        m_rowMax[size_t(y)] = -1;
    }
    m_x1 = m_y1 = INT_MAX;
    m_x2 = m_y2 = -1;
}

void Overlay::span(int y, int x1, int x2)
{
    if (y < 0 || y >= m_height)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_width - 1);
    if (x1 > x2)
        return;
    ensure();
    const size_t o = size_t(y) * size_t(m_width) + size_t(x1);
    const size_t n = size_t(x2 - x1 + 1);
    if (n <= 8) {
        for (size_t i = 0; i < n; ++i) {
            m_set[o + i] = 1;
            m_value[o + i] = m_colour;
        }
    } else {
        std::memset(m_set.get() + o, 1, n);
        std::memset(m_value.get() + o, m_colour, n);
    }
    touch(y, x1, x2);
}

void Overlay::set(int x, int y, uint8_t value)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    ensure();
    const size_t o = size_t(y) * size_t(m_width) + size_t(x);
    m_set[o] = 1;
    m_value[o] = value;
    touch(y, x, x);
}

void Overlay::setRow(int y, int x, const uint8_t *values, const uint8_t *mask, int n)
{
    if (y < 0 || y >= m_height || n <= 0)
        return;
    // With x = -3, n = 10 and a width of 5, i runs from 3 to 7 and hits columns 0 to 4.
    int from = std::max(0, -x), to = std::min(n, m_width - x);
    // Masked-off ends are trimmed to keep the extents tight, and an entirely empty mask returns
    // before anything is allocated.
    while (from < to && !mask[from])
        ++from;
    while (to > from && !mask[to - 1])
        --to;
    if (from >= to)
        return;
    ensure();
    // x may lie left of the plane: index from the row start.
    uint8_t *set = m_set.get() + size_t(y) * size_t(m_width);
    uint8_t *val = m_value.get() + size_t(y) * size_t(m_width);
    // Gaps inside the mask keep what was set there earlier.
    for (int i = from; i < to; ++i)
        if (mask[i]) {
            set[x + i] = 1;
            val[x + i] = values[i];
        }
    touch(y, x + from, x + to - 1);
}
