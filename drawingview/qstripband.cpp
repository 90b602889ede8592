#include "qstripband.h"

#include <QPainter>
#include <QRegion>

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

void QStripBand::paint(QPainter *painter, const QRect &band, const QColor &fill, const QPen &outline)
{
    const int x = band.left(), y = band.top(), w = band.width(), h = band.height();
    // The rectangles below are the pixels of the aliased stroke of a
    // 3-pixel square-capped pen along the band's edges (bevelled corners).
    const bool plain = isPlain(painter, outline) && w >= 3 && h >= 3;
    if (!plain) {
        painter->save();
        painter->setPen(outline);
        painter->setBrush(fill);
        painter->drawRect(band);
        painter->restore();
        return;
    }
    painter->fillRect(band, fill);
    QRegion stroke(x - 1, y - 1, w + 2, 1);
    stroke += QRect(x - 1, y, w + 3, 2);
    stroke += QRect(x - 1, y + 2, 3, h - 3);
    stroke += QRect(x + w - 1, y + 2, 3, h - 3);
    stroke += QRect(x - 1, y + h - 1, w + 3, 1);
    stroke += QRect(x - 1, y + h, w + 2, 1);
    stroke += QRect(x, y + h + 1, w, 1);
    const QColor colour = outline.color();
    for (const QRect &r : stroke)
        painter->fillRect(r, colour);
}
