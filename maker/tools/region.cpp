/*
 * Builds sets of cells from boxes, ellipses, polygons and ready-made masks, and cuts them to a
 * plane. The ellipse, polygon and mask builders end in shrinkToContent, so their bounds fit the
 * set cells tightly and a shape with no cells left has empty bounds. Rectangles take another path:
 * they store a single row of ones with m_full set, and clipped and count test that flag before
 * they touch the bits.
 */
#include "region.h"
#include "cellbox.h"

#include "rasteriser.h"

#include <algorithm>
#include <cmath>

Region Region::fromRect(const QRect &box)
{
    Region r;
    const QRect b = cellBox(box);
    if (b.isEmpty())
        return r;
    r.m_bounds = b;
    r.m_bits.assign(size_t(b.width()), 1);
    r.m_full = true;
    return r;
}

Region Region::fromEllipse(const QRect &box, const QRect &clip)
{
    Region r;
    const QRect full = cellBox(box);
    const QRect b = full.intersected(clip);
    if (b.isEmpty())
        return r;
    r.m_bounds = b;
    r.m_bits.assign(size_t(b.width()) * size_t(b.height()), 0);
    for (int y = b.top(); y <= b.bottom(); ++y) {
        int x1, x2;
        // The span comes from the unclipped box, so a clipped ellipse keeps its true curve; only
        // the span is cut to the bounds afterwards.
        if (!Rasteriser::ellipseSpan(full, y, &x1, &x2))
            continue;
        x1 = std::max(x1, b.left());
        x2 = std::min(x2, b.right());
        if (x1 > x2)
            continue;
        uint8_t *row = r.m_bits.data() + size_t(y - b.top()) * size_t(b.width());
        std::fill(row + (x1 - b.left()), row + (x2 - b.left()) + 1, uint8_t(1));
    }
    r.shrinkToContent();
    return r;
}

Region Region::fromPolygon(const QVector<QPoint> &points, const QRect &clip)
{
    Region r;
    if (points.isEmpty())
        return r;
    QRect b(points.first(), QSize(1, 1));
    for (const QPoint &p : points)
        b = b.united(QRect(p, QSize(1, 1)));
    b = b.intersected(clip);
    if (b.isEmpty())
        return r;
    r.m_bounds = b;
    r.m_bits.assign(size_t(b.width()) * size_t(b.height()), 0);
    // Spans may reach past the clipped bounds, so each one is cut to them before it is written
    // into the mask.
    struct Sink : Rasteriser::SpanSink {
        Region *r;
        void span(int y, int x1, int x2) override
        {
            const QRect &b = r->m_bounds;
            if (y < b.top() || y > b.bottom())
                return;
            x1 = std::max(x1, b.left());
            x2 = std::min(x2, b.right());
            if (x1 > x2)
                return;
            uint8_t *row = r->m_bits.data() + size_t(y - b.top()) * size_t(b.width());
            // x2 is inclusive, hence the + 1: with bounds starting at 10, a span 12..14 sets
            // offsets 2, 3 and 4.
            std::fill(row + (x1 - b.left()), row + (x2 - b.left()) + 1, uint8_t(1));
        }
    } sink;
    sink.r = &r;
    Rasteriser::fillPolygon(points, sink);
    // The modulo closes the outline from the last point back to the first; a single point becomes
    // a line onto itself.
    for (int i = 0; i < points.size(); ++i)
        Rasteriser::line(points[i], points[(i + 1) % points.size()], sink);
    r.shrinkToContent();
    return r;
}

Region Region::fromMask(const QRect &bounds, std::vector<uint8_t> bits)
{
    Region r;
    // A mask whose size doesn't match its bounds is refused as an empty region, since row offsets
    // are computed from the width.
    if (bounds.isEmpty() || bits.size() != size_t(bounds.width()) * size_t(bounds.height()))
        return r;
    r.m_bounds = bounds;
    r.m_bits = std::move(bits);
    r.shrinkToContent();
    return r;
}

Region Region::clipped(int width, int height) const
{
    const QRect c = m_bounds.intersected(QRect(0, 0, width, height));
    if (c.isEmpty())
        return {};
    if (c == m_bounds)
        return *this;
    // Must come before the copy: a full region holds one row only, and fromRect keeps it in that
    // form.
    if (m_full)
        return fromRect(c);
    std::vector<uint8_t> bits(size_t(c.width()) * size_t(c.height()));
    for (int y = c.top(); y <= c.bottom(); ++y)
        std::copy_n(row(y) + (c.left() - m_bounds.left()), c.width(),
                    bits.data() + size_t(y - c.top()) * size_t(c.width()));
    // The cut can leave blank rows or columns at the edges, which fromMask trims.
    return fromMask(c, std::move(bits));
}

long long Region::count() const
{
    if (m_full)
        return (long long)m_bounds.width() * m_bounds.height();
    return std::count_if(m_bits.begin(), m_bits.end(), [](uint8_t v) { return v != 0; });
}

void Region::shrinkToContent()
{
    if (m_bounds.isEmpty())
        return;
    const int w = m_bounds.width();
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < m_bounds.height(); ++y) {
        const uint8_t *row = m_bits.data() + size_t(y) * size_t(w);
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x)
            if (row[x]) {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first < 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) {
        m_bounds = QRect();
        m_bits.clear();
        return;
    }
    if (top == 0 && left == 0 && bottom == m_bounds.height() - 1 && right == w - 1)
        return;
    // The extents are offsets into the old bounds: bounds at (10, 20) with left 3, right 5 and top
    // 2 become a box at (13, 22), 3 cells wide.
    const QRect nb(m_bounds.left() + left, m_bounds.top() + top, right - left + 1, bottom - top + 1);
    std::vector<uint8_t> bits(size_t(nb.width()) * size_t(nb.height()));
    for (int y = 0; y < nb.height(); ++y)
        std::copy_n(m_bits.data() + size_t(y + top) * size_t(w) + size_t(left), nb.width(),
                    bits.data() + size_t(y) * size_t(nb.width()));
    m_bounds = nb;
    m_bits = std::move(bits);
}
