/*
 * Paints the overlays of a plane of cells in two ways: through a QPainter, or by writing pixels
 * into an image. Cell coordinates times zoom give scene pixels; the image writers also take the
 * scene pixel of the image's corner as origin. QComposedPlane::picture() uses the image writers to
 * lay shading, grid and fills over a copy of the plane, and keeps the result until its key
 * changes. They treat scan lines as QRgb and so need a 32-bit image. Pattern fills share a static
 * cache without a lock, so they must not run on two threads at once.
 */
#include "qoverlaypainter.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <vector>

void QOverlayPainter::fillRows(QPainter *painter, int first, int last, int width, int zoom, const QBrush &brush,
                               const QRect &shown)
{
    const int lo = qMin(first, last), hi = qMax(first, last);
    // Rows 5 to 3 at zoom 4 give lo 3 and hi 5: a band from y 12, 12 pixels high.
    const QRect band(0, lo * zoom, width * zoom, (hi - lo + 1) * zoom);
    const QRect r = band.intersected(shown);
    if (!r.isEmpty())
        painter->fillRect(r, brush);
}

void QOverlayPainter::fillColumn(QPainter *painter, int column, int rows, int zoom, const QBrush &brush,
                                 const QRect &shown)
{
    const QRect r = QRect(column * zoom, 0, zoom, rows * zoom).intersected(shown);
    if (!r.isEmpty())
        painter->fillRect(r, brush);
}

void QOverlayPainter::drawGrid(QPainter *painter, QVector<QLine> &lines, const QRect &cells, int zoom,
                               const QColor &colour)
{
    lines.resize(0);
    // One more line than cells in each direction, hence the 2.
    lines.reserve(cells.width() + cells.height() + 2);
    const int top = cells.top() * zoom, bottom = (cells.bottom() + 1) * zoom;
    const int left = cells.left() * zoom, right = (cells.right() + 1) * zoom;
    // Runs one past the last cell to close its far edge: cells 0..2 at zoom 10 give lines at 0,
    // 10, 20 and 30.
    for (int i = cells.left(); i <= cells.right() + 1; ++i)
        lines.append(QLine(i * zoom, top, i * zoom, bottom));
    for (int j = cells.top(); j <= cells.bottom() + 1; ++j)
        lines.append(QLine(left, j * zoom, right, j * zoom));
    // A pen of width 0 is cosmetic: it draws one pixel wide whatever the painter's scale.
    painter->setPen(QPen(colour, 0));
    painter->drawLines(lines);
}

QRect QOverlayPainter::markerBox(int cellSize, bool trimmed)
{
    QRect box(0, 0, cellSize, cellSize);
    // Small cells get a box that can still be seen and grabbed.
    if (cellSize < 5) {
        // For cellSize 1 this is 2: the box grows to 5 pixels, then to 9 with the margin below,
        // and spans -4..4. For cellSize 8 nothing is added here, and the margin gives 12 pixels,
        // -6..5.
        const int grow = (6 - cellSize) / 2;
        box.adjust(-grow, -grow, grow, grow);
    }
    box.adjust(-2, -2, 2, 2);
    if (trimmed)
        box.adjust(0, 0, -1, -1);
    box.translate(-cellSize / 2, -cellSize / 2);
    return box;
}

void QOverlayPainter::drawControlPointBox(QPainter *painter, const QColor &a, const QColor &b, QPoint centre,
                                          const QRect &box)
{
    // The three outlines are each one pixel wide and step inwards by one pixel, so they touch
    // without a gap.
    const QRect r = box.translated(centre);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(a, 0));
    painter->drawRect(r);
    painter->setPen(QPen(b, 0));
    painter->drawRect(r.adjusted(1, 1, -1, -1));
    painter->setPen(QPen(a, 0));
    painter->drawRect(r.adjusted(2, 2, -2, -2));
}

void QOverlayPainter::drawControlPointBoxes(QPainter *painter, const QColor &a, const QVector<QPoint> &centres,
                                            const QVector<QColor> &inner, const QRect &box)
{
    // Entries without a partner in the other vector are not drawn.
    const int n = int(qMin(centres.size(), inner.size()));
    // A frame's outline covers one pixel more than its rectangle.
    const QRect cover = box.adjusted(0, 0, 1, 1);
    bool apart = true;
    for (int i = 0; i < n && apart; ++i)
        for (int j = i + 1; j < n && apart; ++j)
            apart = !cover.translated(centres[i]).intersects(cover.translated(centres[j]));
    // Where frames meet, a later one has to cover the earlier one with all three of its lines.
    // Drawing by colour would mix them, so each frame is finished before the next.
    if (!apart) {
        for (int i = 0; i < n; ++i)
            drawControlPointBox(painter, a, inner[i], centres[i], box);
        return;
    }
    // Frames that do not meet: the order between them changes no pixel.
    QVector<QRect> rects;
    // Two rectangles per centre, the outer and the inner line, both in colour A.
    rects.reserve(2 * n);
    for (int i = 0; i < n; ++i) {
        const QRect r = box.translated(centres[i]);
        rects << r << r.adjusted(2, 2, -2, -2);
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(a, 0));
    painter->drawRects(rects);
    for (int i = 0; i < n; ++i) {
        // One call per colour of B.
        bool first = true;
        // A colour is drawn at its first occurrence, for all centres that share it. With red,
        // green, red, pass 0 draws frames 0 and 2, pass 1 draws frame 1, and pass 2 is skipped.
        for (int k = 0; k < i; ++k)
            first = first && inner[k] != inner[i];
        if (!first)
            continue;
        rects.resize(0);
        for (int k = i; k < n; ++k)
            if (inner[k] == inner[i])
                rects << box.translated(centres[k]).adjusted(1, 1, -1, -1);
        painter->setPen(QPen(inner[i], 0));
        painter->drawRects(rects);
    }
}

void QOverlayPainter::drawRotationHandle(QPainter *painter, QPoint centre, const QRect &base)
{
    const QRect r = base.translated(centre);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::black, 0));
    painter->drawEllipse(r);
    painter->setPen(QPen(Qt::white, 0));
    painter->drawEllipse(r.adjusted(1, 1, -1, -1));
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(QColor(255, 255, 255, 128));
    painter->drawEllipse(r.adjusted(2, 2, -2, -2));
    // Put back so that shapes the caller draws next are not filled by accident; the pen stays
    // black.
    painter->setBrush(Qt::NoBrush);
}

QRegion QOverlayPainter::shadedRegion(const AreaShape &shape, const QRect &cells, int zoom)
{
    if (shape.kind == AreaShape::None || cells.isEmpty() || zoom < 1)
        return QRegion();
    // The shape at one pixel per cell: a cell is shaded whole or not at all.
    QImage mask(cells.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        // The painter lives in its own block so that it has finished before the mask's rows are
        // read.
        QPainter p(&mask);
        // Puts the first cell of `cells` on mask pixel (0, 0).
        p.translate(-cells.topLeft());
        // The outline is drawn in the same white as the inside, so cells on the shape's edge count
        // as part of it.
        p.setPen(QPen(QColor(255, 255, 255), 0));
        p.setBrush(QColor(255, 255, 255));
        // An ellipse without exactly two points draws nothing. The mask then stays 0, which shades
        // every cell with shadeOutside and none without it.
        if (shape.kind == AreaShape::Polygon)
            p.drawPolygon(shape.points, Qt::OddEvenFill);
        else if (shape.points.size() == 2)
            p.drawEllipse(QRect(shape.points[0], shape.points[1]));
    }
    // Without antialiasing the mask holds only 0 and 255, so comparing for equality is enough.
    const uchar shaded = shape.shadeOutside ? 0 : 255;
    // Runs of shaded cells per row; equal rows one after another become one
    // taller rectangle. The order is the one QRegion::setRects asks for.
    std::vector<QRect> rects;
    std::vector<QPair<int, int>> runs, previous;
    size_t previousStart = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        runs.clear();
        for (int x = 0; x < mask.width();) {
            if (row[x] != shaded) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && row[x] == shaded)
                ++x;
            // The end is exclusive: shaded cells 3, 4 and 5 give (3, 6), a rectangle 3 * zoom
            // wide.
            runs.emplace_back(start, x);
        }
        // A row without runs leaves `previous` empty, so equal rows on both sides of a gap start
        // new rectangles instead of being joined across it.
        if (!runs.empty() && runs == previous) {
            for (size_t i = previousStart; i < rects.size(); ++i)
                rects[i].setBottom(rects[i].bottom() + zoom);
            continue;
        }
        // The rectangles from here to the end belong to the latest distinct row; these are the
        // ones an equal row below makes taller.
        previousStart = rects.size();
        const int top = (cells.top() + y) * zoom;
        for (const auto &run : runs)
            rects.emplace_back((cells.left() + run.first) * zoom, top, (run.second - run.first) * zoom, zoom);
        previous.swap(runs);
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

void QOverlayPainter::shadeRegion(QPainter *painter, const QRegion &region)
{
    if (region.isEmpty())
        return;
    painter->save();
    // Intersecting keeps the clip the painter already has, and restore() brings it back
    // afterwards.
    painter->setClipRegion(region, Qt::IntersectClip);
    // One fill over the bounds, cut by the clip, keeps the dither in step across all parts of the
    // region.
    painter->fillRect(region.boundingRect(), QBrush(Qt::black, Qt::Dense3Pattern));
    painter->restore();
}

namespace {
// The 8 x 8 cells a pattern style sets, read from what Qt paints.
const std::array<uint8_t, 64> &patternBits(Qt::BrushStyle style)
{
    // Each style is painted once and then looked up. The map's nodes do not move, so references
    // handed out stay valid when other styles are added.
    static std::map<int, std::array<uint8_t, 64>> known;
    auto it = known.find(int(style));
    if (it != known.end())
        return it->second;
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.fill(Qt::white);
    {
        QPainter p(&probe);
        p.fillRect(probe.rect(), QBrush(Qt::black, style));
    }
    std::array<uint8_t, 64> bits{};
    // The probe starts at (0, 0), so bit (x, y) belongs to the scene pixels whose coordinates are
    // x and y modulo 8.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            bits[size_t(y * 8 + x)] = probe.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    return known.emplace(int(style), bits).first->second;
}
} // namespace

void QOverlayPainter::fillPattern(QImage &image, QPoint origin, const QRect &rect, QRgb colour, Qt::BrushStyle style)
{
    // Cutting to the image's area in scene pixels keeps every write below inside the buffer.
    const QRect r = rect.intersected(QRect(origin, image.size()));
    if (r.isEmpty())
        return;
    const std::array<uint8_t, 64> &bits = patternBits(style);
    // Alpha is forced to opaque, whatever the caller's colour carries.
    const QRgb c = 0xff000000u | colour;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // Shifted back by the origin, so that the line can be indexed with scene x.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y - origin.y())) - origin.x();
        // Scene row 19 takes pattern row 3. The mask also works for negative coordinates, -1
        // giving 7, where % would give -1.
        const uint8_t *row = bits.data() + (y & 7) * 8;
        for (int x = r.left(); x <= r.right(); ++x)
            if (row[x & 7])
                line[x] = c;
    }
}

void QOverlayPainter::shadeRegionInto(QImage &image, QPoint origin, const QRegion &region)
{
    // Colour and style have to stay the same as in shadeRegion(), or the picture and the painter's
    // version would differ.
    for (const QRect &r : region)
        fillPattern(image, origin, r, qRgb(0, 0, 0), Qt::Dense3Pattern);
}

void QOverlayPainter::drawGridInto(QImage &image, QPoint origin, const QRect &cells, int zoom, QRgb colour)
{
    const QRect area(origin, image.size());
    const QRgb c = 0xff000000u | colour;
    // Vertical lines run over the cells' rows, horizontal ones over their
    // columns, both to the far edge inclusive, as the painter's lines do.
    const int top = qMax(area.top(), cells.top() * zoom);
    const int bottom = qMin(area.bottom(), (cells.bottom() + 1) * zoom);
    const int left = qMax(area.left(), cells.left() * zoom);
    const int right = qMin(area.right(), (cells.right() + 1) * zoom);
    for (int i = cells.left(); i <= cells.right() + 1; ++i) {
        const int x = i * zoom;
        // The closing line often lies just outside: 3 cells at zoom 10 in a picture 30 pixels wide
        // have columns 0..29, so the line at 30 is skipped.
        if (x < area.left() || x > area.right())
            continue;
        for (int y = top; y <= bottom; ++y)
            reinterpret_cast<QRgb *>(image.scanLine(y - origin.y()))[x - origin.x()] = c;
    }
    for (int j = cells.top(); j <= cells.bottom() + 1; ++j) {
        const int y = j * zoom;
        // With left beyond right, std::fill would get a reversed range and run out of the row. The
        // vertical loop above needs no such test, as it simply does not run.
        if (y < area.top() || y > area.bottom() || left > right)
            continue;
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y - origin.y())) - origin.x();
        std::fill(line + left, line + right + 1, c);
    }
}

// The reference is to the member image, so a later call or clear() changes what it shows.
const QImage &QComposedPlane::picture(const QImage &base, const Layers &layers)
{
    Key key;
    key.version = layers.version;
    key.cells = layers.cells;
    key.zoom = layers.zoom;
    // The serial stands for the region, which is not compared itself: whoever changes the region
    // must change the serial. 0 is the key for no shading, so a shaded region needs another value.
    key.shadeSerial = layers.shade ? layers.shadeSerial : 0;
    key.grid = layers.grid;
    key.gridColour = layers.gridColour;
    key.fills = layers.fills;
    // clear() drops the image but keeps the key, hence the test for a null image.
    m_bRemade = !(key == m_key) || m_image.isNull();
    if (!m_bRemade)
        return m_image;
    m_key = key;
    const int z = layers.zoom;
    const QRect &cells = layers.cells;
    const QSize size(cells.width() * z, cells.height() * z);
    // An image of the right size is reused; the row copy below overwrites all its old pixels.
    if (m_image.size() != size)
        m_image = QImage(size, QImage::Format_RGB32);
    // At zoom 1 the base is the whole plane, so copying starts at the first shown cell. At other
    // zooms the base already begins there.
    const QPoint from = z == 1 ? cells.topLeft() : QPoint(0, 0);
    const size_t bytes = size_t(size.width()) * sizeof(QRgb);
    // The raw copy needs a base with 32-bit pixels that covers the whole size from `from` on.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(m_image.scanLine(y), base.constScanLine(from.y() + y) + size_t(from.x()) * sizeof(QRgb), bytes);
    const QPoint origin(cells.left() * z, cells.top() * z);
    if (layers.shade)
        QOverlayPainter::shadeRegionInto(m_image, origin, *layers.shade);
    if (layers.grid)
        QOverlayPainter::drawGridInto(m_image, origin, cells, z, layers.gridColour);
    // The fills come last and in order, so they cover the grid, and a later one covers an earlier
    // one where their pattern pixels meet.
    for (const Fill &fill : layers.fills)
        QOverlayPainter::fillPattern(m_image, origin, fill.rect, fill.colour, fill.style);
    return m_image;
}
