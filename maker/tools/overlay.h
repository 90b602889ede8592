#pragma once
// Pending drawing of a tool over a plane: for every cell whether it is set
// and its new index. Allocated on first use, cleared only where it was used.

#include "rasteriser.h"

#include <QRect>
#include <cstdint>
#include <vector>

class Overlay : public Rasteriser::SpanSink
{
public:
    void setSize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    void clear();
    bool isEmpty() const { return m_bounds.isEmpty(); }
    QRect bounds() const { return m_bounds; }

    // The colour written by span(); cells outside the plane are dropped.
    void setColour(uint8_t value) { m_colour = value; }
    void span(int y, int x1, int x2) override;
    void set(int x, int y, uint8_t value);
    bool isSet(int x, int y) const { return m_set[size_t(y) * size_t(m_width) + size_t(x)] != 0; }
    uint8_t value(int x, int y) const { return m_value[size_t(y) * size_t(m_width) + size_t(x)]; }
    const uint8_t *setRow(int y) const { return m_set.data() + size_t(y) * size_t(m_width); }
    const uint8_t *valueRow(int y) const { return m_value.data() + size_t(y) * size_t(m_width); }

private:
    void ensure();
    int m_width = 0, m_height = 0;
    uint8_t m_colour = 0;
    QRect m_bounds;
    std::vector<uint8_t> m_set, m_value;
};
