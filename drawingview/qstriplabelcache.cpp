#include "qstriplabelcache.h"

#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include <cmath>

size_t qHash(const QStripLabelCache::Key &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.font, key.colour, key.flags, key.box.width(), key.box.height(), key.dpiX,
                      key.dpiY, key.ratio);
}

QStripLabelCache::QStripLabelCache(int maxBytes)
    : m_cache(qMax(1, maxBytes))
{
}

namespace {

// A translation by whole pixels: the picture then lands on the same pixels
// as the glyphs drawn directly would.
bool copiesPixelForPixel(const QTransform &t)
{
    if (t.type() > QTransform::TxTranslate)
        return false;
    return std::floor(t.dx()) == t.dx() && std::floor(t.dy()) == t.dy();
}

} // namespace

void QStripLabelCache::drawText(QPainter *painter, const QRect &box, int flags, const QString &text)
{
    QPaintDevice *device = painter->device();
    if (!device || box.isEmpty() || !copiesPixelForPixel(painter->deviceTransform())) {
        painter->drawText(box, flags, text);
        return;
    }
    Key key;
    key.text = text;
    key.font = painter->font().key();
    key.colour = painter->pen().color().rgba();
    key.flags = flags;
    key.box = box.size();
    key.dpiX = device->logicalDpiX();
    key.dpiY = device->logicalDpiY();
    key.ratio = device->devicePixelRatioF();
    Picture *picture = m_cache.object(key);
    if (!picture) {
        picture = new Picture;
        // drawText clips to the box only when the text does not fit in it;
        // the margin keeps the glyphs that stand out of their advances.
        const QRect local(QPoint(0, 0), box.size());
        const QRectF bounds = painter->boundingRect(QRectF(local), flags, text);
        const int margin = painter->fontMetrics().height() / 4 + 2;
        QRect shown = bounds.toAlignedRect().adjusted(-margin, -margin, margin, margin);
        if (!QRectF(local).contains(bounds))
            shown &= local;
        if (!shown.isEmpty()) {
            const qreal ratio = key.ratio;
            QImage image(QSize(qCeil(shown.width() * ratio), qCeil(shown.height() * ratio)),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            // Fonts are sized for the target's resolution.
            image.setDotsPerMeterX(qRound(key.dpiX / 0.0254));
            image.setDotsPerMeterY(qRound(key.dpiY / 0.0254));
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setFont(painter->font());
            p.setPen(painter->pen());
            p.setRenderHints(painter->renderHints());
            p.translate(-shown.topLeft());
            p.drawText(local, flags, text);
            p.end();
            picture->image = image;
            picture->offset = shown.topLeft();
        }
        const qsizetype bytes = picture->image.sizeInBytes();
        if (!m_cache.insert(key, picture, int(qMax<qsizetype>(1, bytes)))) {
            // Larger than the whole cache: draw it directly.
            painter->drawText(box, flags, text);
            return;
        }
        picture = m_cache.object(key);
        if (!picture)
            return;
    }
    if (!picture->image.isNull())
        painter->drawImage(box.topLeft() + picture->offset, picture->image);
}
