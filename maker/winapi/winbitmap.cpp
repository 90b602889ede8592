#include "winbitmap.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
// Anything larger is not a drawing but a broken size: 1 GiB of pixels.
constexpr int64_t kMaxDibBytes = int64_t(1) << 30;
}

int OrvDibStride(int width)
{
    return (width + 3) & ~3;
}

HBITMAP OrvCreateDib(int width, int height, const QRgb *colors)
{
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() - 3)
        return nullptr;
    const int stride = OrvDibStride(width);
    const int64_t bytes = int64_t(stride) * height;
    if (bytes > kMaxDibBytes)
        return nullptr;
    auto *dib = new OrvDib;
    dib->width = width;
    dib->height = height;
    dib->stride = stride;
    dib->bits = static_cast<uint8_t *>(std::calloc(size_t(bytes), 1));
    if (!dib->bits) {
        delete dib;
        return nullptr;
    }
    if (colors)
        std::memcpy(dib->colors, colors, sizeof dib->colors);
    else
        for (QRgb &c : dib->colors)
            c = qRgb(0, 0, 0);
    return dib;
}

HBITMAP OrvCloneDib(HBITMAP bmp)
{
    if (!bmp)
        return nullptr;
    HBITMAP copy = OrvCreateDib(bmp->width, bmp->height, bmp->colors);
    if (copy)
        std::memcpy(copy->bits, bmp->bits, size_t(bmp->stride) * bmp->height);
    return copy;
}

uint8_t *OrvDibScanLine(HBITMAP bmp, int y)
{
    if (!bmp || y < 0 || y >= bmp->height)
        return nullptr;
    return bmp->bits + size_t(bmp->height - 1 - y) * bmp->stride;
}

const uint8_t *OrvDibConstScanLine(HBITMAP bmp, int y)
{
    return OrvDibScanLine(bmp, y);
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
    for (int i = 0; i < 256; ++i)
        table[i] = bmp->colors[i] | 0xff000000u;
    image.setColorTable(table);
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
    info.bmBits = bmp->bits;
    std::memcpy(out, &info, sizeof info);
    return int(sizeof(BITMAP));
}

BOOL DeleteObject(HBITMAP bmp)
{
    if (!bmp)
        return 0;
    std::free(bmp->bits);
    delete bmp;
    return 1;
}
