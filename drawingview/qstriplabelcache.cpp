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

size_t qHash(const QStripLabelCache::SourceKey &key, size_t seed) noexcept
{
    return qHashMulti(seed, qHashRange(key.source.cbegin(), key.source.cend()), key.box.width(), key.box.height());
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

// The smallest rectangle of the picture's pixels that are not transparent.
QRect inkOf(const QImage &image)
{
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                top = qMin(top, y);
                bottom = y;
                left = qMin(left, x);
                right = qMax(right, x);
            }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool ratio1(const QImage &image)
{
    return image.devicePixelRatio() == 1;
}

} // namespace

bool QStripLabelCache::picture(QPainter *painter, const QRect &box, int flags, const QString &text, Placed *placed)
{
    QPaintDevice *device = painter->device();
    if (!device || box.isEmpty() || !copiesPixelForPixel(painter->deviceTransform()))
        return false;
    Key key;
    key.text = text;
    // The key of a font is a long string built anew at every call.
    if (m_keyedFont != painter->font() || m_fontKey.isEmpty()) {
        m_keyedFont = painter->font();
        m_fontKey = m_keyedFont.key();
    }
    key.font = m_fontKey;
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
            picture->ink = inkOf(image);
        }
        const qsizetype bytes = picture->image.sizeInBytes();
        // Larger than the whole cache: drawn directly.
        if (!m_cache.insert(key, picture, int(qMax<qsizetype>(1, bytes))))
            return false;
        picture = m_cache.object(key);
        if (!picture)
            return false;
    }
    placed->image = picture->image;
    placed->at = box.topLeft() + picture->offset;
    placed->ink = picture->ink.isEmpty() || ratio1(picture->image)
                      ? picture->ink.translated(placed->at)
                      : QRect(placed->at, picture->image.deviceIndependentSize().toSize() + QSize(1, 1));
    return true;
}

void QStripLabelCache::drawText(QPainter *painter, const QRect &box, int flags, const QString &text)
{
    Placed placed;
    if (!picture(painter, box, flags, text, &placed)) {
        painter->drawText(box, flags, text);
        return;
    }
    if (!placed.image.isNull())
        painter->drawImage(placed.at, placed.image);
}

void QStripLabelCache::setSourceContext(QPainter *painter, const QStringList &context)
{
    const QPaintDevice *device = painter->device();
    m_bySourceUsable = device && copiesPixelForPixel(painter->deviceTransform());
    if (!device)
        return;
    const QRgb colour = painter->pen().color().rgba();
    const int dpiX = device->logicalDpiX(), dpiY = device->logicalDpiY();
    const qreal ratio = device->devicePixelRatioF();
    if (colour == m_sourceColour && dpiX == m_sourceDpiX && dpiY == m_sourceDpiY && ratio == m_sourceRatio
        && context == m_sourceContext && painter->font() == m_sourceFont)
        return;
    m_bySource.clear();
    m_bySourceBytes = 0;
    m_sourceColour = colour;
    m_sourceDpiX = dpiX;
    m_sourceDpiY = dpiY;
    m_sourceRatio = ratio;
    m_sourceContext = context;
    m_sourceFont = painter->font();
}

bool QStripLabelCache::pictureBySource(const Source &source, const QRect &box, Placed *placed, int *flags) const
{
    if (!m_bySourceUsable)
        return false;
    auto it = m_bySource.constFind(SourceKey{source, box.size()});
    if (it == m_bySource.constEnd())
        return false;
    placed->image = it->image;
    placed->at = box.topLeft() + it->offset;
    placed->ink = it->ink.translated(box.topLeft());
    *flags = it->flags;
    return true;
}

void QStripLabelCache::keepBySource(const Source &source, const QRect &box, int flags, const Placed &placed)
{
    if (!m_bySourceUsable)
        return;
    // Kept pictures outlive the cache's: a bound of their own.
    const qsizetype bytes = placed.image.sizeInBytes() + 64;
    if (m_bySourceBytes + bytes > m_cache.maxCost() / 2) {
        m_bySource.clear();
        m_bySourceBytes = 0;
    }
    m_bySource.insert(SourceKey{source, box.size()},
                      Sourced{placed.image, placed.at - box.topLeft(), placed.ink.translated(-box.topLeft()), flags});
    m_bySourceBytes += bytes;
}
