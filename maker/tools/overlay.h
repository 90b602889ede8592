#pragma once
// Pending drawing of a tool over a plane: for every cell whether it is set
// and its new index. Allocated on first use, cleared only where it was used.
// The cells come zeroed from the system (calloc) and take memory only where
// a stroke touches them: the first press on a large plane writes no
// megabytes of zeros.

#include "rasteriser.h"

#include <QRect>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

class Overlay : public Rasteriser::SpanSink
{
public:
    void setSize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    void clear();
    bool isEmpty() const { return m_y2 < m_y1; }
    QRect bounds() const { return isEmpty() ? QRect() : QRect(QPoint(m_x1, m_y1), QPoint(m_x2, m_y2)); }
    // Columns touched in row y; false when none.
    bool rowExtent(int y, int *x1, int *x2) const
    {
        if (isEmpty() || y < m_y1 || y > m_y2 || m_rowMax[size_t(y)] < 0)
            return false;
        *x1 = m_rowMin[size_t(y)];
        *x2 = m_rowMax[size_t(y)];
        return true;
    }

    // The colour written by span(); cells outside the plane are dropped.
    void setColour(uint8_t value) { m_colour = value; }
    void span(int y, int x1, int x2) override;
    void set(int x, int y, uint8_t value);
    // Cells x..x+n-1 of row y take values[i] where mask[i] is not 0.
    void setRow(int y, int x, const uint8_t *values, const uint8_t *mask, int n);
    bool isSet(int x, int y) const { return m_set[size_t(y) * size_t(m_width) + size_t(x)] != 0; }
    uint8_t value(int x, int y) const { return m_value[size_t(y) * size_t(m_width) + size_t(x)]; }
    const uint8_t *setRow(int y) const { return m_set.get() + size_t(y) * size_t(m_width); }
    const uint8_t *valueRow(int y) const { return m_value.get() + size_t(y) * size_t(m_width); }

private:
    void ensure();
    void touch(int y, int x1, int x2)
    {
        if (x1 < m_rowMin[size_t(y)])
            m_rowMin[size_t(y)] = x1;
        if (x2 > m_rowMax[size_t(y)])
            m_rowMax[size_t(y)] = x2;
        if (x1 < m_x1) m_x1 = x1;
        if (x2 > m_x2) m_x2 = x2;
        if (y < m_y1) m_y1 = y;
        if (y > m_y2) m_y2 = y;
    }
    int m_width = 0, m_height = 0;
    uint8_t m_colour = 0;
    int m_x1 = 0, m_y1 = 0, m_x2 = -1, m_y2 = -1;
    struct FreeBytes
    {
        void operator()(uint8_t *p) const { std::free(p); }
    };
    std::unique_ptr<uint8_t[], FreeBytes> m_set, m_value;
    size_t m_cells = 0; // allocated in m_set and m_value
    std::vector<int> m_rowMin, m_rowMax;
};
