/*
 * Fills a band and lays its 3-pixel outline over it as seven plain rectangles when the pen, the
 * painter and the band's size allow it, and otherwise leaves both to drawRect.
 */
#include "qstripband.h"

#include <QPainter>

#include <cmath>

namespace {

bool wholePixels(const QTransform &t)
{
    return t.type() <= QTransform::TxTranslate && std::floor(t.dx()) == t.dx() && std::floor(t.dy()) == t.dy();
}

} // namespace

bool QStripBand::isPlain(const QPainter *painter, const QPen &outline)
{
    return outline.width() == 3 && outline.style() == Qt::SolidLine && outline.brush().style() == Qt::SolidPattern
           && outline.joinStyle() == Qt::BevelJoin && !painter->testRenderHint(QPainter::Antialiasing)
           && wholePixels(painter->deviceTransform());
}

std::array<QRect, 7> QStripBand::outlineRects(const QRect &band)
{
    // Listed from top to bottom: a 10 x 10 band at (0, 0) gets row -1, rows 0 to 1, the two sides
    // on rows 2 to 8, then rows 9, 10 and 11. At height 3 the sides are empty, and below 3 their
    // height would turn negative.
    const int x = band.left(), y = band.top(), w = band.width(), h = band.height();
    return {QRect(x - 1, y - 1, w + 2, 1),     QRect(x - 1, y, w + 3, 2),     QRect(x - 1, y + 2, 3, h - 3),
            QRect(x + w - 1, y + 2, 3, h - 3), QRect(x - 1, y + h - 1, w + 3, 1), QRect(x - 1, y + h, w + 2, 1),
            QRect(x, y + h + 1, w, 1)};
}

void QStripBand::paint(QPainter *painter, const QRect &band, const QColor &fill, const QPen &outline)
{
    const bool plain = isPlain(painter, outline) && band.width() >= 3 && band.height() >= 3;
    if (!plain) {
        painter->save();
        painter->setPen(outline);
        painter->setBrush(fill);
        painter->drawRect(band);
        painter->restore();
        return;
    }
    painter->fillRect(band, fill);
    const QColor colour = outline.color();
    for (const QRect &r : outlineRects(band))
        painter->fillRect(r, colour);
}
