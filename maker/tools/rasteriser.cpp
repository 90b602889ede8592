/*
 * Turns shapes into horizontal runs of cells and hands them to a SpanSink, which does its own
 * clipping and storing. Coordinates are whole cells with both ends included. Thick lines and
 * polygon outlines sweep a Brush, a list of rows relative to the pointer cell, along the points
 * from linePoints. Ellipses are computed row by row in ellipseSpan, which filling and outlining
 * share so that their edges agree.
 */
#include "rasteriser.h"
#include "cellbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

Rasteriser::Brush Rasteriser::brush(int thickness, bool square)
{
    Brush b;
    const int t = std::clamp(thickness, 1, 99);
    // An even thickness has its extra cell to the right and below: 4 gives off 1 and covers -1 to
    // 2.
    const int off = (t - 1) / 2;
    if (square || t <= 2) {
        for (int j = 0; j < t; ++j)
            b.rows.push_back({j - off, -off, t - 1 - off});
        return b;
    }
    // The disc is centred among the t cell positions, at 2 for t = 5 and at 1.5 for t = 4. For t =
    // 5 row 0 has dy -2, rest 2.25 and half 1.5, so it covers columns 1 to 3, stored as -1 to 1.
    const double c = (t - 1) / 2.0;
    const double r2 = (t / 2.0) * (t / 2.0);
    for (int j = 0; j < t; ++j) {
        const double dy = j - c;
        const double rest = r2 - dy * dy;
        if (rest < 0)
            continue;
        const double half = std::sqrt(rest);
        // The small tolerance keeps a cell lying exactly on the rim from being lost to rounding;
        // the clamps below keep it from adding one outside.
        int x1 = int(std::ceil(c - half - 1e-9));
        int x2 = int(std::floor(c + half + 1e-9));
        x1 = std::max(x1, 0);
        x2 = std::min(x2, t - 1);
        if (x1 > x2)
            x1 = x2 = int(c);
        b.rows.push_back({j - off, x1 - off, x2 - off});
    }
    return b;
}

void Rasteriser::stamp(const Brush &brush, QPoint at, SpanSink &sink)
{
    for (const Brush::Row &r : brush.rows)
        sink.span(at.y() + r.dy, at.x() + r.x1, at.x() + r.x2);
}

QVector<QPoint> Rasteriser::linePoints(QPoint a, QPoint b)
{
    QVector<QPoint> pts;
    int x0 = a.x(), y0 = a.y();
    const int x1 = b.x(), y1 = b.y();
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's error term for all directions, with dy kept negative. From (0, 0) to (3, 1) it
    // starts at 2 and yields (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    pts.reserve(std::max(dx, -dy) + 1);
    for (;;) {
        pts.append(QPoint(x0, y0));
        // Tested after the append, so both ends are included and equal ends give one point.
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use this one value, so a single pass can step in x and y together, which
        // makes the diagonal steps.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return pts;
}

void Rasteriser::line(QPoint a, QPoint b, SpanSink &sink)
{
    // A horizontal line is one run, so the sink is called once instead of once per cell.
    if (a.y() == b.y()) {
        sink.span(a.y(), std::min(a.x(), b.x()), std::max(a.x(), b.x()));
        return;
    }
    for (const QPoint &p : linePoints(a, b))
        sink.span(p.y(), p.x(), p.x());
}

void Rasteriser::thickLine(QPoint a, QPoint b, const Brush &brush, SpanSink &sink)
{
    if (brush.rows.size() == 1 && brush.rows[0].x1 == 0 && brush.rows[0].x2 == 0) {
        line(a, b, sink);
        return;
    }
    // A convex brush swept along a segment covers one run of cells per row:
    // gather each row's extent and write it once.
    int dyMin = 0, dyMax = 0;
    for (const Brush::Row &r : brush.rows) {
        dyMin = std::min(dyMin, r.dy);
        dyMax = std::max(dyMax, r.dy);
    }
    // The rows reach beyond the segment by the brush: y from 10 to 14 with dy -1 to 1 gives top 9
    // and 7 rows, 9 to 15.
    const int top = std::min(a.y(), b.y()) + dyMin;
    const int rows = std::abs(a.y() - b.y()) + dyMax - dyMin + 1;
    // Each row starts inverted, so a row no brush row reached is recognised below and skipped.
    std::vector<int> lo(size_t(rows), std::numeric_limits<int>::max()), hi(size_t(rows), std::numeric_limits<int>::min());
    for (const QPoint &p : linePoints(a, b))
        for (const Brush::Row &r : brush.rows) {
            const size_t i = size_t(p.y() + r.dy - top);
            lo[i] = std::min(lo[i], p.x() + r.x1);
            hi[i] = std::max(hi[i], p.x() + r.x2);
        }
    for (int i = 0; i < rows; ++i)
        if (lo[size_t(i)] <= hi[size_t(i)])
            sink.span(top + i, lo[size_t(i)], hi[size_t(i)]);
}

void Rasteriser::fillRect(const QRect &box, SpanSink &sink)
{
    const QRect b = cellBox(box);
    for (int y = b.top(); y <= b.bottom(); ++y)
        sink.span(y, b.left(), b.right());
}

void Rasteriser::rectOutline(const QRect &box, int thickness, SpanSink &sink)
{
    const QRect b = cellBox(box);
    const int t = std::max(1, thickness);
    // The two sides would meet and leave no interior: at thickness 2 this applies up to a width or
    // height of 4.
    if (b.width() <= 2 * t || b.height() <= 2 * t) {
        fillRect(b, sink);
        return;
    }
    for (int y = b.top(); y <= b.bottom(); ++y) {
        if (y < b.top() + t || y > b.bottom() - t) {
            sink.span(y, b.left(), b.right());
        } else {
            sink.span(y, b.left(), b.left() + t - 1);
            sink.span(y, b.right() - t + 1, b.right());
        }
    }
}

bool Rasteriser::ellipseSpan(const QRect &box, int y, int *x1, int *x2)
{
    const QRect b = cellBox(box);
    if (b.isEmpty() || y < b.top() || y > b.bottom())
        return false;
    // Cells count as unit squares with their centres at +0.5. In a 5 x 5 box at 0, row 0 has dy
    // -0.8, rest 0.36 and half 1.5, so columns 1 to 3 are covered.
    const double cx = (b.left() + b.right() + 1) / 2.0;
    const double cy = (b.top() + b.bottom() + 1) / 2.0;
    const double rx = b.width() / 2.0;
    const double ry = b.height() / 2.0;
    const double dy = (y + 0.5 - cy) / ry;
    const double rest = 1.0 - dy * dy;
    const double half = rest > 0 ? rx * std::sqrt(rest) : 0.0;
    int a = int(std::ceil(cx - half - 0.5 - 1e-9));
    int c = int(std::floor(cx + half - 0.5 + 1e-9));
    a = std::max(a, b.left());
    c = std::min(c, b.right());
    // Near the tip of a narrow ellipse the chord can fall between two cell centres. The row still
    // gets its middle, so the shape has no missing rows: one cell for an odd width, columns 1 and
    // 2 for a width of 4.
    if (a > c) {
        a = c = std::clamp(int(std::floor(cx)), b.left(), b.right());
        if (b.width() % 2 == 0) {
            // Even width: the two middle cells.
            a = std::max(b.left(), int(cx) - 1);
            c = std::min(b.right(), int(cx));
        }
    }
    *x1 = a;
    *x2 = c;
    return true;
}

void Rasteriser::fillEllipse(const QRect &box, SpanSink &sink)
{
    const QRect b = cellBox(box);
    for (int y = b.top(); y <= b.bottom(); ++y) {
        int x1, x2;
        if (ellipseSpan(b, y, &x1, &x2))
            sink.span(y, x1, x2);
    }
}

void Rasteriser::ellipseOutline(const QRect &box, int thickness, SpanSink &sink)
{
    const QRect b = cellBox(box);
    const int t = std::max(1, thickness);
    // The hole is a second ellipse, smaller by t on each side; with no room for it the outline is
    // a filled ellipse.
    const QRect inner = b.adjusted(t, t, -t, -t);
    if (inner.width() <= 0 || inner.height() <= 0) {
        fillEllipse(b, sink);
        return;
    }
    for (int y = b.top(); y <= b.bottom(); ++y) {
        int o1, o2;
        if (!ellipseSpan(b, y, &o1, &o2))
            continue;
        int i1, i2;
        // Rows above and below the hole belong wholly to the ring.
        if (!ellipseSpan(inner, y, &i1, &i2)) {
            sink.span(y, o1, o2);
            continue;
        }
        // The max and min keep at least one cell on each side even where the hole reaches as far
        // as the outer edge, so the outline stays closed.
        sink.span(y, o1, std::max(o1, i1 - 1));
        sink.span(y, std::min(o2, i2 + 1), o2);
    }
}

void Rasteriser::fillPolygon(const QVector<QPoint> &points, SpanSink &sink)
{
    const int n = points.size();
    if (n < 3)
        return;
    int minY = points[0].y(), maxY = points[0].y();
    for (const QPoint &p : points) {
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    std::vector<double> xs;
    for (int y = minY; y <= maxY; ++y) {
        xs.clear();
        for (int i = 0; i < n; ++i) {
            const QPoint a = points[i];
            const QPoint b = points[(i + 1) % n];
            // Horizontal edges have no single crossing and would divide by zero below.
            if (a.y() == b.y())
                continue;
            const int lo = std::min(a.y(), b.y()), hi = std::max(a.y(), b.y());
            // Each edge owns its upper end but not its lower one, so a corner where two edges
            // continue downwards counts once and the crossings of a row come in pairs. The row
            // maxY therefore gets no span here.
            if (y < lo || y >= hi)
                continue;
            // The edge from (0, 0) to (4, 8) crosses row 2 at 0 + 2 * 4 / 8 = 1.
            xs.push_back(a.x() + double(y - a.y()) * (b.x() - a.x()) / double(b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings alternately enter and leave the polygon, so parts enclosed twice by a
        // self-crossing outline stay empty.
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Rounded inwards to whole cells: crossings at 1.5 and 4.2 give 2 to 4.
            const int x1 = int(std::ceil(xs[k] - 1e-9));
            const int x2 = int(std::floor(xs[k + 1] + 1e-9));
            if (x1 <= x2)
                sink.span(y, x1, x2);
        }
    }
}

void Rasteriser::polygonOutline(const QVector<QPoint> &points, const Brush &brush, bool closed, SpanSink &sink)
{
    const int n = points.size();
    if (n == 0)
        return;
    if (n == 1) {
        stamp(brush, points[0], sink);
        return;
    }
    for (int i = 0; i + 1 < n; ++i)
        thickLine(points[i], points[i + 1], brush, sink);
    // With two points the closing side would just draw the same segment again.
    if (closed && n > 2)
        thickLine(points[n - 1], points[0], brush, sink);
}

QVector<QPoint> Rasteriser::rhombus(const QRect &box)
{
    const QRect b = cellBox(box);
    // An even width has no middle cell, and the division picks the left one: columns 0 to 5 give
    // 2.
    const int cx = (b.left() + b.right()) / 2;
    const int cy = (b.top() + b.bottom()) / 2;
    return {QPoint(cx, b.top()), QPoint(b.right(), cy), QPoint(cx, b.bottom()), QPoint(b.left(), cy)};
}

QVector<QPoint> Rasteriser::cubic(QPoint p0, QPoint p1, QPoint p2, QPoint p3)
{
    auto dist = [](QPoint a, QPoint b) { return std::hypot(double(a.x() - b.x()), double(a.y() - b.y())); };
    // The path over the control points is never shorter than the curve, so its length gives
    // roughly a step per cell or finer. Beyond 4000 the points may lie further apart and need
    // joining by lines.
    const double len = dist(p0, p1) + dist(p1, p2) + dist(p2, p3);
    const int steps = std::clamp(int(len), 2, 4000);
    QVector<QPoint> pts;
    pts.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        const double x = u * u * u * p0.x() + 3 * u * u * t * p1.x() + 3 * u * t * t * p2.x() + t * t * t * p3.x();
        const double y = u * u * u * p0.y() + 3 * u * u * t * p1.y() + 3 * u * t * t * p2.y() + t * t * t * p3.y();
        const QPoint p(int(std::lround(x)), int(std::lround(y)));
        // Steps that round to the same cell are merged, so four equal control points give one
        // point.
        if (pts.isEmpty() || pts.last() != p)
            pts.append(p);
    }
    return pts;
}
