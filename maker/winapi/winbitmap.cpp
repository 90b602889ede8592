/*
 * Keeps 8-bit bitmaps whose pixel blocks are counted and shared. Cloning adds a holder, asking for
 * writable pixels first splits a shared block off, and deleting drops a holder, the last one
 * freeing the block. Rows lie bottom-up in memory; the scan-line functions turn a top-down row
 * number into an address, and the image conversions build on them.
 */
#include "winbitmap.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

// The pixels of one or more bitmaps: a count of the bitmaps that hold them,
// then the bytes.
struct OrvDibPixels
{
    std::atomic<int> holders;
    size_t size;
    // Marks where the bytes begin; newPixels allocates the block longer than the struct so that
    // they run on past this one element.
    alignas(16) uint8_t data[1];
};

namespace {
// Anything larger is not a drawing but a broken size: 1 GiB of pixels.
constexpr int64_t kMaxDibBytes = int64_t(1) << 30;

// A block of `size` bytes held once; zeroed when asked (else its bytes are
// written next).
OrvDibPixels *newPixels(size_t size, bool zeroed)
{
    // Counted from the offset of data, not from sizeof, which would include the placeholder
    // element and the struct's tail padding.
    const size_t bytes = offsetof(OrvDibPixels, data) + size;
    void *memory = zeroed ? std::calloc(bytes, 1) : std::malloc(bytes);
    if (!memory)
        return nullptr;
    auto *block = new (memory) OrvDibPixels;
    block->holders.store(1, std::memory_order_relaxed);
    block->size = size;
    return block;
}

void releasePixels(OrvDibPixels *block)
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last holder. The
    // acquire-release order makes the other holders' accesses finish before the block is freed.
    if (block && block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~OrvDibPixels();
        std::free(block);
    }
}
} // namespace

int OrvDibStride(int width)
{
    // Rounds up to a multiple of 4: width 5 gives (5 + 3) & ~3 = 8, and width 8 stays 8.
    return (width + 3) & ~3;
}

namespace {
HBITMAP newDib(int width, int height, const QRgb *colors, bool zeroed)
{
    // The upper limit on width keeps the + 3 in OrvDibStride from overflowing.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() - 3)
        return nullptr;
    const int stride = OrvDibStride(width);
    // Multiplied in 64 bits, since stride times height can pass the range of int before the size
    // check sees it.
    const int64_t bytes = int64_t(stride) * height;
    if (bytes > kMaxDibBytes)
        return nullptr;
    OrvDibPixels *pixels = newPixels(size_t(bytes), zeroed);
    if (!pixels)
        return nullptr;
    auto *dib = new OrvDib;
    dib->width = width;
    dib->height = height;
    dib->stride = stride;
    dib->pixels = pixels;
    dib->bits = pixels->data;
    if (colors)
        std::memcpy(dib->colors, colors, sizeof dib->colors);
    else
        for (QRgb &c : dib->colors)
            c = qRgb(0, 0, 0);
    return dib;
}
} // namespace

HBITMAP OrvCreateDib(int width, int height, const QRgb *colors)
{
    return newDib(width, height, colors, true);
}

HBITMAP OrvCreateDibUnfilled(int width, int height, const QRgb *colors)
{
    return newDib(width, height, colors, false);
}

HBITMAP OrvCloneDib(HBITMAP bmp)
{
    if (!bmp)
        return nullptr;
    // The member-wise copy takes the size, the colour table and both pixel pointers; only the
    // pixels are shared, so the colours of the two can differ at once.
    auto *copy = new OrvDib(*bmp);
    // Relaxed order is enough: bmp itself holds the block, so the count cannot reach zero here.
    if (copy->pixels)
        copy->pixels->holders.fetch_add(1, std::memory_order_relaxed);
    return copy;
}

uint8_t *OrvDibBits(HBITMAP bmp)
{
    if (!bmp || !bmp->pixels)
        return nullptr;
    OrvDibPixels *held = bmp->pixels;
    // Acquire pairs with the release in releasePixels: when the count reads 1, former holders have
    // finished with the pixels and writing in place is sound.
    if (held->holders.load(std::memory_order_acquire) > 1) {
        OrvDibPixels *own = newPixels(held->size, false);
        if (!own)
            qFatal("OrvDibBits: out of memory for %zu bytes", held->size);
        std::memcpy(own->data, held->data, held->size);
        // pixels and bits must change together, and before the old block is let go, or readers
        // through bits would follow a pointer to freed memory.
        bmp->pixels = own;
        bmp->bits = own->data;
        releasePixels(held);
    }
    // Written only while this bitmap alone holds them: a copy shared again
    // meanwhile (another thread cloning this bitmap) would see the writes.
    Q_ASSERT(bmp->pixels->holders.load(std::memory_order_acquire) == 1);
    return bmp->pixels->data;
}

uint8_t *OrvDibScanLine(HBITMAP bmp, int y)
{
    if (!bmp || y < 0 || y >= bmp->height)
        return nullptr;
    // May move the bitmap to a block of its own, so a pointer taken earlier from
    // OrvDibConstScanLine can go stale. With height 10, row 0 lies at 9 * stride.
    return OrvDibBits(bmp) + size_t(bmp->height - 1 - y) * bmp->stride;
}

const uint8_t *OrvDibConstScanLine(HBITMAP bmp, int y)
{
    if (!bmp || y < 0 || y >= bmp->height)
        return nullptr;
    return bmp->bits + size_t(bmp->height - 1 - y) * bmp->stride;
}

QByteArray OrvDibTopDownBits(HBITMAP bmp)
{
    if (!bmp)
        return {};
    QByteArray out(qsizetype(bmp->stride) * bmp->height, '\0');
    for (int y = 0; y < bmp->height; ++y)
        std::memcpy(out.data() + qsizetype(y) * bmp->stride, OrvDibConstScanLine(bmp, y), size_t(bmp->stride));
    return out;
}

QImage OrvDibToImage(HBITMAP bmp)
{
    if (!bmp)
        return {};
    QImage image(bmp->width, bmp->height, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    QVector<QRgb> table(256);
    // Alpha is forced to opaque, whatever the bitmap's table holds there.
    for (int i = 0; i < 256; ++i)
        table[i] = bmp->colors[i] | 0xff000000u;
    image.setColorTable(table);
    // Copies width bytes, not stride: the padding is no part of the picture.
    for (int y = 0; y < bmp->height; ++y)
        std::memcpy(image.scanLine(y), OrvDibConstScanLine(bmp, y), size_t(bmp->width));
    return image;
}

HBITMAP OrvDibFromImage(const QImage &source)
{
    if (source.isNull())
        return nullptr;
    QImage image = source.format() == QImage::Format_Indexed8
                       ? source
                       : source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QRgb table[256];
    const QVector<QRgb> ct = image.colorTable();
    // An image's table may have fewer than 256 entries; the rest become black.
    for (int i = 0; i < 256; ++i)
        table[i] = i < ct.size() ? ct[i] : qRgb(0, 0, 0);
    HBITMAP bmp = OrvCreateDib(image.width(), image.height(), table);
    if (!bmp)
        return nullptr;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(OrvDibScanLine(bmp, y), image.constScanLine(y), size_t(image.width()));
    return bmp;
}

QPixmap OrvPixmapFromHBITMAP(HBITMAP bmp)
{
    return QPixmap::fromImage(OrvDibToImage(bmp));
}

HBITMAP OrvHBITMAPFromPixmap(const QPixmap &pixmap)
{
    return OrvDibFromImage(pixmap.toImage());
}

int GetObjectW(HBITMAP bmp, int size, void *out)
{
    if (!bmp)
        return 0;
    // As on Windows, a null out asks for the size of the record.
    if (!out)
        return int(sizeof(BITMAP));
    if (size < int(sizeof(BITMAP)))
        return 0;
    BITMAP info;
    info.bmType = 0;
    info.bmWidth = bmp->width;
    info.bmHeight = bmp->height;
    info.bmWidthBytes = bmp->stride;
    info.bmPlanes = 1;
    info.bmBitsPixel = 8;
    // Windows' record hands out pixels to write.
    info.bmBits = OrvDibBits(bmp);
    std::memcpy(out, &info, sizeof info);
    return int(sizeof(BITMAP));
}

BOOL DeleteObject(HBITMAP bmp)
{
    if (!bmp)
        return 0;
    // Gives up only this bitmap's hold; clones that share the block keep their pixels.
    releasePixels(bmp->pixels);
    delete bmp;
    return 1;
}
