#include "qdirectraster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

// The blend of a see-through fill is one plain loop over a row's bytes,
// which the compiler vectorises. GCC builds it once per instruction set and
// the loader picks the widest the processor has (target_clones): 512 bits
// with AVX-512, 256 with AVX2, 128 on any x86-64. Elsewhere it is built
// once, for the target the build is for.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__gnu_linux__)
#define ORV_BLEND_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define ORV_BLEND_CLONES
#endif

namespace {

std::atomic<bool> &directRasterOn()
{
    static std::atomic<bool> on(true);
    return on;
}

// Each byte: colour + byte * inverse / 255, rounded to nearest:
// (v * a + 128) * 257 >> 16 is v * a / 255 rounded for every v * a up to
// 255 * 255, and stays in 16 bits until the last step, so the compiler
// works on as many bytes at once as the vector holds. The engine's own
// blend takes five steps and rounds a few halves down. `rows` rows of
// `count` bytes, `stride` apart: a rectangle is one call.
ORV_BLEND_CLONES void translucentBytes(uchar *bytes, qsizetype count, qsizetype stride, int rows, const uchar *colour,
                                       quint16 inverse)
{
    // The colour's four bytes repeated over a block the width of the
    // widest vector, set as words: a loop over its bytes costs more than
    // blending a narrow piece, and a strip has hundreds of them.
    alignas(64) uchar pattern[64];
    quint32 word;
    std::memcpy(&word, colour, sizeof word);
    for (int k = 0; k < 16; ++k)
        std::memcpy(pattern + 4 * k, &word, sizeof word);
    for (int row = 0; row < rows; ++row, bytes += stride) {
        qsizetype i = 0;
        for (; i + 64 <= count; i += 64)
            for (int k = 0; k < 64; ++k) {
                const quint16 t = quint16(bytes[i + k] * inverse + 128);
                bytes[i + k] = uchar(pattern[k] + ((quint32(t) * 257) >> 16));
            }
        if (i == count)
            continue;
        // What is left of a row (a row of the viewport seldom ends on 64):
        // the last 64 bytes of the row once more, keeping those already
        // blended; the compiler leaves a shorter loop scalar, a byte at a
        // time. Rows are whole pixels, so the colour's bytes stay in step.
        if (count >= 64) {
            uchar *last = bytes + count - 64;
            const qsizetype done = i - (count - 64);
            for (int k = 0; k < 64; ++k) {
                const quint16 t = quint16(last[k] * inverse + 128);
                const uchar blended = uchar(pattern[k] + ((quint32(t) * 257) >> 16));
                last[k] = k < done ? last[k] : blended;
            }
            continue;
        }
        // A narrow piece (a band's side): a few pixels.
        for (; i < count; ++i) {
            const quint16 t = quint16(bytes[i] * inverse + 128);
            bytes[i] = uchar(pattern[i & 3] + ((quint32(t) * 257) >> 16));
        }
    }
}

// The blend of a rectangle: see translucentBytes; opaque and clear
// colours need none.
void blendRows(uchar *first, qsizetype stride, int width, int rows, QRgb colour)
{
    const uint a = qAlpha(colour);
    if (a == 0 || width <= 0 || rows <= 0)
        return;
    if (a == 255) {
        for (int row = 0; row < rows; ++row, first += stride) {
            QRgb *pixels = reinterpret_cast<QRgb *>(first);
            std::fill(pixels, pixels + width, colour);
        }
        return;
    }
    uchar bytes[4];
    std::memcpy(bytes, &colour, sizeof bytes);
    translucentBytes(first, qsizetype(width) * qsizetype(sizeof(QRgb)), stride, rows, bytes, quint16(255 - a));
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

void QDirectRaster::blendRow(QRgb *pixels, int count, QRgb colour)
{
    blendRows(reinterpret_cast<uchar *>(pixels), 0, count, 1, colour);
}

bool QDirectRaster::begin(QPainter *painter)
{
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
    if (image->isNull() || !image->isDetached() || image->devicePixelRatio() != 1.0
        || (image->format() != QImage::Format_ARGB32_Premultiplied && image->format() != QImage::Format_RGB32))
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    m_offset = QPoint(int(t.dx()), int(t.dy()));
    m_clip = QRegion(image->rect());
    const QRegion system = engine->systemClip();
    if (!system.isEmpty())
        m_clip &= system;
    if (painter->hasClipping()) {
        // Rectangles only: a clip path is left to the engine's own rules.
        const QRegion own = painter->clipRegion();
        const QRectF bounds = painter->clipBoundingRect();
        if (own.rectCount() > 1 || bounds != QRectF(own.boundingRect()))
            return false;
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

void QDirectRaster::fill(const QRect &logical, QRgb colour)
{
    if (!m_image || qAlpha(colour) == 0)
        return;
    const QRect target = logical.translated(m_offset);
    if (m_oneClip) {
        // The common case: one clip rectangle, pieces by the hundred.
        const QRect r = target & m_clipRect;
        if (!r.isEmpty())
            blendRows(m_bits + r.top() * m_stride + qsizetype(r.left()) * qsizetype(sizeof(QRgb)), m_stride,
                      r.width(), r.height(), colour);
        return;
    }
    const qsizetype stride = m_image->bytesPerLine();
    uchar *bits = m_image->bits();
    for (const QRect &c : m_clip) {
        const QRect r = target & c;
        if (!r.isEmpty())
            blendRows(bits + r.top() * stride + qsizetype(r.left()) * qsizetype(sizeof(QRgb)), stride, r.width(),
                      r.height(), colour);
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
        if (r.isEmpty())
            return true;
        const qsizetype from = tile.bytesPerLine();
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
