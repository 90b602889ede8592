#pragma once
// Cell geometry of the drawing tools, produced as horizontal spans of cells.

#include <QPoint>
#include <QRect>
#include <QVector>
#include <vector>

class Rasteriser
{
public:
    class SpanSink
    {
    public:
        virtual ~SpanSink() = default;
        // Cells x1..x2 of row y (inclusive, x1 <= x2; may lie outside the plane).
        virtual void span(int y, int x1, int x2) = 0;
    };

    // A square or round brush of `thickness` cells, as spans relative to the
    // cell it is centred on.
    struct Brush
    {
        struct Row { int dy, x1, x2; };
        std::vector<Row> rows;
    };
    static Brush brush(int thickness, bool square);
    static void stamp(const Brush &brush, QPoint at, SpanSink &sink);

    // One-cell line (Bresenham), both ends included.
    static void line(QPoint a, QPoint b, SpanSink &sink);
    static QVector<QPoint> linePoints(QPoint a, QPoint b);
    // Line drawn with a brush at every cell of it.
    static void thickLine(QPoint a, QPoint b, const Brush &brush, SpanSink &sink);

    // Filled shapes and outlines `thickness` cells wide, inside the box.
    static void fillRect(const QRect &box, SpanSink &sink);
    static void rectOutline(const QRect &box, int thickness, SpanSink &sink);
    static bool ellipseSpan(const QRect &box, int y, int *x1, int *x2);
    static void fillEllipse(const QRect &box, SpanSink &sink);
    static void ellipseOutline(const QRect &box, int thickness, SpanSink &sink);
    // Odd-even interior of a polygon through cell centres.
    static void fillPolygon(const QVector<QPoint> &points, SpanSink &sink);
    static void polygonOutline(const QVector<QPoint> &points, const Brush &brush, bool closed, SpanSink &sink);
    static QVector<QPoint> rhombus(const QRect &box);
    static QVector<QPoint> cubic(QPoint p0, QPoint p1, QPoint p2, QPoint p3);
};
