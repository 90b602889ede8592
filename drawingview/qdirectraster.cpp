/*
 * Copies opaque 32-bit tiles with memcpy into the image behind a raster painter. begin() tests the
 * painter's state, works out the clip in device pixels and keeps pointers into the image;
 * copyOpaque() relies on that snapshot and does not look at the painter again. A change of
 * transform, clip, opacity or paint device therefore needs a new begin(). Where either method
 * answers false, the caller has to paint through QPainter itself.
 */
#include "qdirectraster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <atomic>
#include <cmath>
#include <cstring>

namespace {

std::atomic<bool> &directRasterOn()
{
    static std::atomic<bool> on(true);
    return on;
}

} // namespace

void QDirectRaster::setEnabled(bool on)
{
    directRasterOn() = on;
}

bool QDirectRaster::isEnabled()
{
    return directRasterOn();
}

bool QDirectRaster::begin(QPainter *painter)
{
    // Cleared first, so that each refusal below leaves copyOpaque() answering false instead of
    // writing into the image of an earlier call.
    m_image = nullptr;
    if (!isEnabled() || !painter || !painter->isActive())
        return false;
    QPaintEngine *engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    // The device the engine paints on: for a widget, its backing store.
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    QImage *image = static_cast<QImage *>(device);
    // bits() on a shared image makes a deep copy, and the pointer kept below might then not be the
    // buffer the engine paints on.
    if (image->isNull() || !image->isDetached() || image->devicePixelRatio() != 1.0
        || (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32))
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter->deviceTransform();
    // Identity and plain translations pass. An offset such as 10.5 is refused, since tiles are
    // copied pixel for pixel and never resampled.
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    m_offset = QPoint(int(t.dx()), int(t.dy()));
    m_clip = QRegion(image->rect());
    const QRegion system = engine->systemClip();
    // An empty system clip is taken as no restriction, not as nothing to paint.
    if (!system.isEmpty())
        m_clip &= system;
    if (painter->hasClipping()) {
        // Rectangles only: a clip path is left to the engine's own rules.
        const QRegion own = painter->clipRegion();
        const QRectF bounds = painter->clipBoundingRect();
        // clipBoundingRect() keeps fractions, so a clip edge at 10.5 differs from the region's
        // whole-pixel bounds and is refused.
        if (own.rectCount() > 1 || bounds != QRectF(own.boundingRect()))
            return false;
        // The painter's clip is in logical coordinates; m_clip is in device pixels.
        m_clip &= own.translated(m_offset);
    }
    m_image = image;
    m_bits = image->bits();
    m_stride = image->bytesPerLine();
    m_oneClip = m_clip.rectCount() == 1;
    m_clipRect = m_clip.boundingRect();
    return true;
}

template <typename Row>
void QDirectRaster::eachRow(const QRect &target, Row row) const
{
    const qsizetype stride = m_image->bytesPerLine();
    uchar *bits = m_image->bits();
    for (const QRect &c : m_clip) {
        const QRect r = target & c;
        for (int y = r.top(); y <= r.bottom(); ++y)
            row(reinterpret_cast<QRgb *>(bits + y * stride) + r.left(), r, y);
    }
}

bool QDirectRaster::copyOpaque(const QPoint &logical, const QImage &tile)
{
    if (!m_image || tile.format() != QImage::Format_RGB32)
        return false;
    // An opaque pixel is the same word in both formats the picture may have.
    const QRect target(logical + m_offset, tile.size());
    if (m_oneClip) {
        // The common case (one clip rectangle, small tiles by the hundred):
        // rows copied without a look at the region or the tile per row.
        const QRect r = target & m_clipRect;
        // A tile wholly outside the clip counts as painted, so the caller does not draw it again.
        if (r.isEmpty())
            return true;
        const qsizetype from = tile.bytesPerLine();
        // Skips what the clip cuts off: with the target's left at 10 and the clip's at 14, each
        // row starts 4 pixels, or 16 bytes, into the tile.
        const uchar *source = tile.constBits() + (r.top() - target.top()) * from
                              + qsizetype(r.left() - target.left()) * qsizetype(sizeof(QRgb));
        uchar *line = m_bits + r.top() * m_stride + qsizetype(r.left()) * qsizetype(sizeof(QRgb));
        const size_t bytes = size_t(r.width()) * sizeof(QRgb);
        for (int y = r.top(); y <= r.bottom(); ++y, source += from, line += m_stride)
            std::memcpy(line, source, bytes);
        return true;
    }
    eachRow(target, [&](QRgb *pixels, const QRect &r, int y) {
        std::memcpy(pixels, reinterpret_cast<const QRgb *>(tile.constScanLine(y - target.top())) + r.left() - target.left(),
                    size_t(r.width()) * sizeof(QRgb));
    });
    return true;
}
