#pragma once
// The painting primitives of the drawing view's overlays, free of the view:
// highlight bands, the grid, the control-point markers, the rotation handle
// and the dither that shows which side of a selection an area operation
// protects. Everything is in scene pixels at `zoom` pixels per cell. The
// view paints with these; the painting benchmark measures the same code.

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QVector>

class QBrush;
class QPainter;

class QOverlayPainter
{
public:
    // Rows first..last (either order) across `width` cells, cut to `shown`.
    static void fillRows(QPainter *painter, int first, int last, int width, int zoom, const QBrush &brush,
                         const QRect &shown);
    // Column `column` over `rows` rows, cut to `shown`.
    static void fillColumn(QPainter *painter, int column, int rows, int zoom, const QBrush &brush,
                           const QRect &shown);
    // The grid lines of `cells` (each cell's edges) in one call; `lines` is
    // the caller's vector, kept between paints so that it is not reallocated.
    static void drawGrid(QPainter *painter, QVector<QLine> &lines, const QRect &cells, int zoom,
                         const QColor &colour);

    // The marker box around (0, 0) for cells of `cellSize` pixels; `trimmed`
    // brings its right and bottom edges in by one pixel.
    static QRect markerBox(int cellSize, bool trimmed);
    // A three-line frame of `box` moved to `centre`: A outside and inside, B
    // between.
    static void drawControlPointBox(QPainter *painter, const QColor &a, const QColor &b, QPoint centre,
                                    const QRect &box);
    // The same frame for every centre, B of each from `inner`; as many
    // frames drawn one after another would paint, with two pen changes for
    // all of them when no two frames meet (each one's own order otherwise).
    static void drawControlPointBoxes(QPainter *painter, const QColor &a, const QVector<QPoint> &centres,
                                      const QVector<QColor> &inner, const QRect &box);
    // Three circles in `base` moved to `centre`: black, white, black with a
    // half-transparent white fill.
    static void drawRotationHandle(QPainter *painter, QPoint centre, const QRect &base);

    // The shape of a pending area operation and which side of it is shaded.
    struct AreaShape
    {
        enum Kind { None, Polygon, Ellipse };
        Kind kind = None;
        QPolygon points;   // polygon: its cells; ellipse: the box's corners (2 points)
        bool shadeOutside = false;
        bool operator==(const AreaShape &o) const
        {
            return kind == o.kind && points == o.points && shadeOutside == o.shadeOutside;
        }
    };
    // The cells of `cells` on the shaded side of `shape`, as a region in
    // scene pixels.
    static QRegion shadedRegion(const AreaShape &shape, const QRect &cells, int zoom);
    // Covers `region` with a dither of black dots (the plane stays visible
    // between them).
    static void shadeRegion(QPainter *painter, const QRegion &region);

    // ---- the same into a picture of the shown cells
    // A painter's pattern fills, brushes and lines cost far more than a
    // picture drawn once: the view keeps the plane with its pattern layers
    // in one picture while neither changes. These write what the painter
    // would paint, pixel for pixel: patterns anchored at scene (0, 0), as a
    // painter's pattern brush is. `origin`: the scene pixel of the image's
    // top-left corner.
    static void fillPattern(QImage &image, QPoint origin, const QRect &rect, QRgb colour, Qt::BrushStyle style);
    static void shadeRegionInto(QImage &image, QPoint origin, const QRegion &region);
    // The grid lines of `cells` that fall inside the image.
    static void drawGridInto(QImage &image, QPoint origin, const QRect &cells, int zoom, QRgb colour);
};

// The shown cells of a drawing plane with its pattern layers (the shading of
// an area operation, the grid, the highlight bands) as one picture, remade
// only when the plane picture or a layer changed: a repaint that changes
// nothing is one drawImage.
class QComposedPlane
{
public:
    struct Fill
    {
        QRect rect;  // scene pixels
        QRgb colour;
        Qt::BrushStyle style;
        bool operator==(const Fill &o) const { return rect == o.rect && colour == o.colour && style == o.style; }
    };
    struct Layers
    {
        quint64 version = 0;      // of the plane picture
        QRect cells;
        int zoom = 1;
        const QRegion *shade = nullptr;
        quint64 shadeSerial = 0;  // changes with the shaded region
        bool grid = false;
        QRgb gridColour = 0;
        QVector<Fill> fills;      // in painting order
    };
    // base: the picture of the cells at zoom, or (zoom 1) the whole plane
    // picture, whose pixel (x, y) is cell (x, y).
    const QImage &picture(const QImage &base, const Layers &layers);
    // Whether the last call made the picture anew.
    bool remade() const { return m_bRemade; }
    void clear() { m_image = QImage(); }

private:
    struct Key
    {
        quint64 version = ~quint64(0);
        QRect cells;
        int zoom = 0;
        quint64 shadeSerial = 0;
        bool grid = false;
        QRgb gridColour = 0;
        QVector<Fill> fills;
        bool operator==(const Key &o) const
        {
            return version == o.version && cells == o.cells && zoom == o.zoom && shadeSerial == o.shadeSerial
                   && grid == o.grid && gridColour == o.gridColour && fills == o.fills;
        }
    };
    Key m_key;
    QImage m_image;
    bool m_bRemade = false;
};
