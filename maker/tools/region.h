#pragma once
// A set of cells of a plane: a bounding box and one byte per cell of it.

#include <QPoint>
#include <QRect>
#include <QVector>
#include <cstdint>
#include <vector>

class Region
{
public:
    Region() = default;
    // Shapes; boxes are inclusive cell rectangles; only the cells inside
    // `clip` are kept (the shapes may be far larger than the plane).
    static Region fromRect(const QRect &box);
    static Region fromEllipse(const QRect &box, const QRect &clip);
    // Cells whose centre lies inside the polygon (odd-even), plus its outline.
    static Region fromPolygon(const QVector<QPoint> &points, const QRect &clip);
    static Region fromMask(const QRect &bounds, std::vector<uint8_t> bits);

    bool isEmpty() const { return m_bounds.isEmpty(); }
    QRect bounds() const { return m_bounds; }
    bool contains(int x, int y) const
    {
        if (!m_bounds.contains(x, y))
            return false;
        return m_full
               || m_bits[size_t(y - m_bounds.top()) * size_t(m_bounds.width()) + size_t(x - m_bounds.left())] != 0;
    }
    // Row y of the mask (y inside the bounds), one byte per column of the bounds.
    const uint8_t *row(int y) const
    {
        return m_full ? m_bits.data() : m_bits.data() + size_t(y - m_bounds.top()) * size_t(m_bounds.width());
    }
    void translate(int dx, int dy) { m_bounds.translate(dx, dy); }
    // The part inside (0, 0, width, height), bounds shrunk to the cells set.
    Region clipped(int width, int height) const;
    long long count() const;

private:
    void shrinkToContent();
    QRect m_bounds;
    std::vector<uint8_t> m_bits;
    // A whole rectangle keeps one row of ones for all its rows: selecting a
    // large picture then costs neither an allocation nor a fill of its size.
    bool m_full = false;
};
