#include "qdirectraster.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

// The wide blends: GCC and Clang on x86, chosen at run time. Elsewhere, and
// on a processor without them, the engine fills (its own 128-bit blend is
// as fast as one of ours would be).
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define ORV_FILL_WIDE 1
#include <immintrin.h>
#endif

namespace {

std::atomic<bool> &directRasterOn()
{
    static std::atomic<bool> on(true);
    return on;
}

// x * a / 255 per byte, rounded to nearest, as the wide blends compute it.
inline uint translucentByteMul(uint x, uint a)
{
    uint out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint t = ((x >> shift) & 0xff) * a + 128;
        out |= ((t * 257) >> 16) << shift;
    }
    return out;
}

// In 16-bit lanes, (v * a + 128) * 257 >> 16 is v * a / 255 rounded to
// nearest for every v * a up to 255 * 255, in three steps (the engine's own
// sum takes five and rounds a few halves down).
#if ORV_FILL_WIDE
__attribute__((target("avx2"))) int translucentRowAvx2(QRgb *p, int n, QRgb c)
{
    const __m256i colour = _mm256_set1_epi32(int(c));
    const __m256i low = _mm256_set1_epi16(0x00ff);
    const __m256i alpha = _mm256_set1_epi16(short(255 - qAlpha(c)));
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i k = _mm256_set1_epi16(short(257));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + i));
        __m256i even = _mm256_and_si256(d, low);
        __m256i odd = _mm256_srli_epi16(d, 8);
        even = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(even, alpha), half), k);
        odd = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(odd, alpha), half), k);
        d = _mm256_or_si256(even, _mm256_slli_epi16(odd, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(p + i), _mm256_add_epi8(d, colour));
    }
    return i;
}

struct Blend512
{
    __m512i colour, low, alpha, half, k;
};

__attribute__((target("avx512bw"))) inline __m512i translucentBlend512(const Blend512 &b, __m512i d)
{
    __m512i even = _mm512_and_si512(d, b.low);
    __m512i odd = _mm512_srli_epi16(d, 8);
    even = _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(even, b.alpha), b.half), b.k);
    odd = _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(odd, b.alpha), b.half), b.k);
    return _mm512_add_epi8(_mm512_or_si512(even, _mm512_slli_epi16(odd, 8)), b.colour);
}

__attribute__((target("avx512bw"))) int translucentRowAvx512(QRgb *p, int n, QRgb c)
{
    const Blend512 b{_mm512_set1_epi32(int(c)), _mm512_set1_epi16(0x00ff), _mm512_set1_epi16(short(255 - qAlpha(c))),
                     _mm512_set1_epi16(0x80), _mm512_set1_epi16(short(257))};
    int i = 0;
    for (; i + 16 <= n; i += 16)
        _mm512_storeu_si512(p + i, translucentBlend512(b, _mm512_loadu_si512(p + i)));
    // The last pixels (and narrow pieces, like a band's edges) in one go,
    // masked: nothing past the row is read or written.
    if (i < n) {
        const __mmask16 m = __mmask16((1u << (n - i)) - 1);
        _mm512_mask_storeu_epi32(p + i, m, translucentBlend512(b, _mm512_maskz_loadu_epi32(m, p + i)));
        i = n;
    }
    return i;
}

#endif

// The widest blend this processor has, in bits; 0: none.
int processorBlendBits()
{
#if ORV_FILL_WIDE
    static const int bits = __builtin_cpu_supports("avx512bw") ? 512 : __builtin_cpu_supports("avx2") ? 256 : 0;
    return bits;
#else
    return 0;
#endif
}

// The blend in use: the processor's widest, or narrower for tests.
std::atomic<int> &blendBits()
{
    static std::atomic<int> bits(processorBlendBits());
    return bits;
}

} // namespace

int QDirectRaster::setWidestBlend(int bits)
{
    const int available = processorBlendBits();
    blendBits() = bits >= 512 && available >= 512 ? 512 : bits >= 256 && available >= 256 ? 256 : 0;
    return qMax(128, blendBits().load());
}

bool QDirectRaster::blendsWide()
{
    return blendBits() > 0;
}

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
    const uint a = qAlpha(colour);
    if (a == 0)
        return;
    if (a == 255) {
        std::fill(pixels, pixels + count, colour);
        return;
    }
    int i = 0;
#if ORV_FILL_WIDE
    const int bits = blendBits();
    if (bits == 512)
        i = translucentRowAvx512(pixels, count, colour);
    else if (bits == 256)
        i = translucentRowAvx2(pixels, count, colour);
#endif
    const uint ia = 255 - a;
    for (; i < count; ++i)
        pixels[i] = colour + translucentByteMul(pixels[i], ia);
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
    eachRow(logical.translated(m_offset),
            [colour](QRgb *pixels, const QRect &r, int) { blendRow(pixels, r.width(), colour); });
}

bool QDirectRaster::copyOpaque(const QPoint &logical, const QImage &tile)
{
    if (!m_image || tile.format() != QImage::Format_RGB32)
        return false;
    // An opaque pixel is the same word in both formats the picture may have.
    const QRect target(logical + m_offset, tile.size());
    eachRow(target, [&](QRgb *pixels, const QRect &r, int y) {
        std::memcpy(pixels, reinterpret_cast<const QRgb *>(tile.constScanLine(y - target.top())) + r.left() - target.left(),
                    size_t(r.width()) * sizeof(QRgb));
    });
    return true;
}
