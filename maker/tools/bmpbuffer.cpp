/*
 * Lays an 8-bit bitmap out as a complete BMP file in memory. The caller gets the byte count from
 * sizeFor, provides the buffer, then lets write fill it.
 */
#include "bmpbuffer.h"

#include <QtEndian>
#include <cstring>

size_t BmpBuffer::sizeFor(HBITMAP bmp)
{
    if (!bmp || bmp->width <= 0 || bmp->height <= 0)
        return 0;
    // The stride includes row padding: a 5 x 3 bitmap with stride 8 needs 1078 + 24 = 1102 bytes.
    return kPixelOffset + size_t(bmp->stride) * size_t(bmp->height);
}

void BmpBuffer::write(HBITMAP bmp, unsigned char *b)
{
    // Needs a bitmap for which sizeFor is not 0; bmp is read next without a test.
    const size_t total = sizeFor(bmp);
    const quint32 imageSize = quint32(size_t(bmp->stride) * size_t(bmp->height));
    // Also zeroes the reserved bytes 6 to 9, which no line below writes.
    std::memset(b, 0, kPixelOffset);
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(total), b + 2);
    qToLittleEndian<quint32>(quint32(kPixelOffset), b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(bmp->width, b + 18);
    // A positive height declares bottom-up rows, matching the copy at the end.
    qToLittleEndian<qint32>(bmp->height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    qToLittleEndian<quint32>(0, b + 30);
    qToLittleEndian<quint32>(imageSize, b + 34);
    qToLittleEndian<qint32>(2835, b + 38);
    qToLittleEndian<qint32>(2835, b + 42);
    qToLittleEndian<quint32>(256, b + 46);
    qToLittleEndian<quint32>(0, b + 50);
    unsigned char *table = b + 54;
    for (int i = 0; i < 256; ++i) {
        const QRgb c = bmp->colors[i];
        table[4 * i] = uchar(qBlue(c));
        table[4 * i + 1] = uchar(qGreen(c));
        table[4 * i + 2] = uchar(qRed(c));
        table[4 * i + 3] = 0;
    }
    // Our bitmap rows are already stored bottom-up with the BMP padding.
    std::memcpy(b + kPixelOffset, bmp->bits, imageSize);
}
