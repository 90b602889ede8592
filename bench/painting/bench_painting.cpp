// A full repaint of a 1400 x 900 viewport of a 1152 x 8000 plane at zoom 1, 8
// and 32, as the drawing view paints it (engine picture with the pending
// drawing, kept picture brought in step where shown, one drawImage), and one
// pen stroke of 200 points (engine move plus repaint per point). The
// reference is QPainter::drawImage of an RGB picture of the viewport held in
// memory. "before" is the old painting: the whole plane turned into a new
// image on every paint; "whole viewport" the pen's repaint of every shown
// cell at each point, before it repainted only the cells the move changed. The "overlays" rows add what the view paints over the
// plane: every highlight band, the grid, and a rectangular selection with its
// eight control-point markers, its outline and the dither of a protected
// area. Prints each time and the ratio (ours / reference).
#include "qoverlaypainter.h"
#include "qplanepicture.h"
#include "tools.h"
#include "winbitmap.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int kPlaneW = 1152, kPlaneH = 8000, kViewW = 1400, kViewH = 900;

double timeIt(int runs, const std::function<void()> &f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void report(const char *what, double ours, double reference)
{
    std::printf("%-44s ours %8.3f ms  reference %8.3f ms  ratio %.2f\n", what, ours, reference, ours / reference);
}

HBITMAP makePlane()
{
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb((i * 37) & 255, (i * 91) & 255, (i * 53) & 255);
    HBITMAP bmp = OrvCreateDib(kPlaneW, kPlaneH, table);
    for (int y = 0; y < kPlaneH; ++y) {
        uint8_t *row = OrvDibScanLine(bmp, y);
        for (int x = 0; x < kPlaneW; ++x)
            row[x] = uint8_t(((x / 16) + (y / 16)) % 7);
    }
    return bmp;
}

QRect shownCells(int zoom, QPoint scroll)
{
    const int c0 = scroll.x() / zoom, r0 = scroll.y() / zoom;
    const int c1 = std::min(kPlaneW, (scroll.x() + kViewW - 1) / zoom + 1);
    const int r1 = std::min(kPlaneH, (scroll.y() + kViewH - 1) / zoom + 1);
    return QRect(c0, r0, c1 - c0, r1 - r0);
}

// What the view's paint does for the shown cells.
void paintOurs(QPainter &p, QPlanePicture &picture, int doc, _TOOL_PARAMETERS *params, HBITMAP plane, int zoom,
               QPoint scroll)
{
    ToolsInitViewVariables(doc, 0, zoom, scroll.x(), scroll.y(), 0);
    HBITMAP shown = ToolDrawOnDrawTool(doc, params, plane);
    const QRect cells = shownCells(zoom, scroll);
    picture.update(shown ? shown : plane, cells);
    p.save();
    p.translate(-scroll);
    if (zoom == 1)
        p.drawImage(cells.topLeft(), picture.image(), cells);
    else
        p.drawImage(QPoint(cells.left() * zoom, cells.top() * zoom), picture.scaled(cells, zoom));
    p.restore();
}

// The view's paint of a drawing plane with its overlays: the kept picture
// with the shading of a protected selection, the grid and the six highlight
// bands composed once, then the selection's outline and its markers.
struct Overlays
{
    QComposedPlane composed;
    QOverlayPainter::AreaShape shape;
    QRect shadeCells;
    int shadeZoom = 0;
    QRegion shade;
    quint64 shadeSerial = 0;
};

void paintWithOverlays(QPainter &p, QPlanePicture &picture, Overlays &o, int doc, _TOOL_PARAMETERS *params,
                       HBITMAP plane, int zoom, QPoint scroll)
{
    ToolsInitViewVariables(doc, 0, zoom, scroll.x(), scroll.y(), zoom >= 3);
    HBITMAP shown = ToolDrawOnDrawTool(doc, params, plane);
    const QRect cells = shownCells(zoom, scroll);
    picture.update(shown ? shown : plane, cells);
    // The protected rectangle's inside is dithered.
    const int n = ToolsGetControlPointsCount(doc, 1);
    QOverlayPainter::AreaShape shape;
    shape.kind = QOverlayPainter::AreaShape::Polygon;
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        ToolsGetControlPointsAt(doc, 1, i, &x, &y);
        shape.points << QPoint(x, y);
    }
    if (!(shape == o.shape) || cells != o.shadeCells || zoom != o.shadeZoom) {
        o.shape = shape;
        o.shadeCells = cells;
        o.shadeZoom = zoom;
        o.shade = QOverlayPainter::shadedRegion(shape, cells, zoom);
        ++o.shadeSerial;
    }
    QComposedPlane::Layers layers;
    layers.cells = cells;
    layers.zoom = zoom;
    layers.shade = &o.shade;
    layers.shadeSerial = o.shadeSerial;
    layers.grid = zoom >= 3;
    layers.gridColour = qRgb(128, 128, 128);
    const int r = cells.top() + cells.height() / 2;
    auto band = [&](int first, int last, QRgb colour, Qt::BrushStyle style) {
        layers.fills.append({QRect(0, first * zoom, kPlaneW * zoom, (last - first + 1) * zoom), colour, style});
    };
    band(r - 8, r - 1, qRgb(0, 170, 255), Qt::Dense2Pattern);
    layers.fills.append({QRect((cells.left() + 5) * zoom, 0, zoom, kPlaneH * zoom), qRgb(255, 80, 80),
                         Qt::Dense2Pattern});
    band(r + 2, r + 2, qRgb(255, 80, 80), Qt::Dense2Pattern);
    band(r + 4, r + 20, qRgb(120, 200, 120), Qt::Dense2Pattern);
    band(r + 22, r + 30, qRgb(200, 120, 200), Qt::Dense2Pattern);
    band(r - 20, r - 12, qRgb(255, 200, 0), Qt::Dense4Pattern);
    const QImage &base = zoom == 1 ? picture.image() : picture.scaled(cells, zoom);
    layers.version = picture.version();
    p.save();
    p.translate(-scroll);
    p.drawImage(QPoint(cells.left() * zoom, cells.top() * zoom), o.composed.picture(base, layers));
    if (layers.grid) {
        p.setPen(QPen(QColor(128, 128, 128), 0));
        const int right = (cells.right() + 1) * zoom, bottom = (cells.bottom() + 1) * zoom;
        p.drawLine(right, cells.top() * zoom, right, bottom);
        p.drawLine(cells.left() * zoom, bottom, right, bottom);
    }
    // Outline and markers.
    QPen pen(Qt::black, 0, Qt::CustomDashLine);
    pen.setDashPattern({4, 4});
    const QRect box = QRect(shape.points[0], shape.points[4]).normalized();
    const QRect outline(box.left() * zoom, box.top() * zoom, box.width() * zoom - 1, box.height() * zoom - 1);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 0));
    p.drawRect(outline);
    p.setPen(pen);
    p.drawRect(outline);
    const QRect marker = QOverlayPainter::markerBox(zoom, zoom >= 3);
    QVector<QPoint> centres;
    QVector<QColor> inner;
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        ToolsDocToView(doc, shape.points[i].x(), shape.points[i].y(), &x, &y);
        centres << QPoint(x, y) + scroll;
        inner << (i == 2 ? QColor(Qt::cyan) : QColor(Qt::white));
    }
    QOverlayPainter::drawControlPointBoxes(&p, Qt::black, centres, inner, marker);
    p.restore();
}

void paintBefore(QPainter &p, HBITMAP plane, int zoom, QPoint scroll)
{
    const QImage image = OrvDibToImage(plane);
    const QRect cells = shownCells(zoom, scroll);
    p.save();
    p.translate(-scroll);
    p.drawImage(QRect(cells.left() * zoom, cells.top() * zoom, cells.width() * zoom, cells.height() * zoom), image,
                cells);
    p.restore();
}

// The view's paint of the drawing plane with its grid for the cells `cells`
// (the repaint of what a pen move changed, or the whole viewport), the
// painter clipped to them as a partial repaint's is.
void paintComposed(QPainter &p, QPlanePicture &picture, QComposedPlane &composed, HBITMAP shown, const QRect &cells,
                   int zoom, QPoint scroll)
{
    picture.update(shown, cells);
    QComposedPlane::Layers layers;
    layers.cells = cells;
    layers.zoom = zoom;
    layers.grid = zoom >= 3;
    layers.gridColour = qRgb(128, 128, 128);
    const QImage &base = zoom == 1 ? picture.image() : picture.scaled(cells, zoom);
    layers.version = picture.version();
    const QRect pixels(cells.left() * zoom, cells.top() * zoom, cells.width() * zoom, cells.height() * zoom);
    p.save();
    p.translate(-scroll);
    p.setClipRect(pixels.adjusted(0, 0, 1, 1));
    p.drawImage(pixels.topLeft(), composed.picture(base, layers));
    if (layers.grid) {
        p.setPen(QPen(QColor(128, 128, 128), 0));
        const int right = (cells.right() + 1) * zoom, bottom = (cells.bottom() + 1) * zoom;
        p.drawLine(right, cells.top() * zoom, right, bottom);
        p.drawLine(cells.left() * zoom, bottom, right, bottom);
    }
    p.restore();
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    HBITMAP plane = makePlane();
    const int doc = ToolsAllocNewDocument(kPlaneW, kPlaneH, 1, &plane, nullptr, 0, nullptr, 0, 0);
    _TOOL_PARAMETERS params;
    ToolsDefaultParameters(&params);
    QImage screen(kViewW, kViewH, QImage::Format_RGB32);
    QPainter painter(&screen);
    // The cached viewport with real pixels: memory never written would be
    // read from the system's one zero page, which no painted picture is.
    QImage reference(kViewW, kViewH, QImage::Format_RGB32);
    for (int y = 0; y < kViewH; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(reference.scanLine(y));
        for (int x = 0; x < kViewW; ++x)
            line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    const QPoint scroll(0, 3000);

    for (int zoom : {1, 8, 32}) {
        QPlanePicture picture;
        paintOurs(painter, picture, doc, &params, plane, zoom, scroll); // the picture is made once
        const double ref = timeIt(31, [&] { painter.drawImage(0, 0, reference); });
        const double ours = timeIt(31, [&] { paintOurs(painter, picture, doc, &params, plane, zoom, scroll); });
        const double before = timeIt(11, [&] { paintBefore(painter, plane, zoom, scroll); });
        char name[64];
        std::snprintf(name, sizeof name, "repaint zoom %2d", zoom);
        report(name, ours, ref);
        std::snprintf(name, sizeof name, "repaint zoom %2d (before)", zoom);
        report(name, before, ref);
    }

    // The same repaints with every overlay on: a rectangular selection over
    // the middle of the shown cells, protected.
    for (int zoom : {1, 8, 32}) {
        const QRect cells = shownCells(zoom, scroll);
        params.idTool = ToolsId_SelectRect;
        params.areaOperation = TOOLS_AREA_RECT;
        ToolsInitParameters(&params, 0, 0, 0);
        ToolsInitViewVariables(doc, 0, zoom, scroll.x(), scroll.y(), 1);
        const QPoint from((cells.width() / 4) * zoom, (cells.height() / 4) * zoom);
        const QPoint to((cells.width() * 3 / 4) * zoom, (cells.height() * 3 / 4) * zoom);
        params.mouseX = from.x();
        params.mouseY = from.y();
        params.flags = TOOLS_MK_LBUTTON;
        if (HBITMAP b = ToolDrawOnLButtonDown(doc, &params))
            DeleteObject(b);
        params.mouseX = to.x();
        params.mouseY = to.y();
        ToolDrawOnMouseMove(doc, &params);
        ToolDrawOnLButtonUp(doc, &params);
        params.areaOperation = TOOLS_AREA_RECT_PROTECT;
        ToolsInitParameters(&params, 0, 0, 0);
        QPlanePicture picture;
        Overlays overlays;
        auto paint = [&] { paintWithOverlays(painter, picture, overlays, doc, &params, plane, zoom, scroll); };
        paint();
        const double ref = timeIt(31, [&] { painter.drawImage(0, 0, reference); });
        const double ours = timeIt(31, paint);
        char name[64];
        std::snprintf(name, sizeof name, "repaint zoom %2d, overlays", zoom);
        report(name, ours, ref);
        ToolsEscapeCopyArea(doc, &params);
        params.areaOperation = TOOLS_AREA_NONE;
    }

    // One pen stroke across the shown part of the plane at zoom 8, with the
    // grid: the engine's move, the picture brought in step with the shown
    // cells and a repaint of the cells that changed, as the view does. Also
    // the full repaint per point the view did before, and the old painting.
    {
        const int zoom = 8;
        const QRect shownRect = shownCells(zoom, QPoint(0, 0));
        QPlanePicture picture;
        QComposedPlane composed;
        paintComposed(painter, picture, composed, plane, shownRect, zoom, QPoint(0, 0));
        params.idTool = ToolsId_Pen;
        const double ref = timeIt(31, [&] { painter.drawImage(0, 0, reference); });
        enum Way { ChangedCells, WholeViewport, Before, WarmUp };
        // One stroke the way `way` repaints, in its own colour so that each
        // stroke changes the cells; answers the time per point.
        auto stroke = [&](int way) {
            params.frgndColorIndex[0] = 5 + way;
            ToolsInitParameters(&params, 0, 0, 0);
            QElapsedTimer timer;
            timer.start();
            ToolsInitViewVariables(doc, 0, zoom, 0, 0, 1);
            params.mouseX = 10;
            params.mouseY = 10;
            params.flags = TOOLS_MK_LBUTTON;
            if (HBITMAP b = ToolDrawOnLButtonDown(doc, &params))
                DeleteObject(b);
            for (int i = 0; i < 200; ++i) {
                params.mouseX = 10 + i * 6;
                params.mouseY = 10 + (i * 4) % 800;
                ToolDrawOnMouseMove(doc, &params);
                HBITMAP shown = ToolDrawOnDrawTool(doc, &params, plane);
                if (!shown)
                    shown = plane;
                if (way == ChangedCells || way == WarmUp) {
                    QRect changed;
                    picture.update(shown, shownRect, &changed);
                    if (!changed.isEmpty())
                        paintComposed(painter, picture, composed, shown, changed, zoom, QPoint(0, 0));
                } else if (way == WholeViewport) {
                    paintComposed(painter, picture, composed, shown, shownRect, zoom, QPoint(0, 0));
                } else {
                    paintBefore(painter, shown, zoom, QPoint(0, 0));
                }
            }
            ToolDrawOnLButtonUp(doc, &params);
            const double perPoint = timer.nsecsElapsed() / 1e6 / 200.0;
            quint32 result = 0;
            ToolsEndTool(doc, plane, 0, &result);
            paintComposed(painter, picture, composed, plane, shownRect, zoom, QPoint(0, 0));
            return perPoint;
        };
        // Not timed: the engine makes its picture of the plane with a
        // pending stroke once (a plane's worth of memory taken from the
        // system), as the view's picture is made once above; the first way
        // would pay for it alone.
        stroke(WarmUp);
        double perPoint[3] = {};
        for (int way : {ChangedCells, WholeViewport, Before})
            perPoint[way] = stroke(way);
        report("pen stroke, per point (engine + repaint)", perPoint[ChangedCells], ref);
        report("pen stroke, per point (whole viewport)", perPoint[WholeViewport], ref);
        report("pen stroke, per point (before)", perPoint[Before], ref);
    }
    painter.end();
    ToolsDeallocDocument(doc);
    DeleteObject(plane);
    return 0;
}
