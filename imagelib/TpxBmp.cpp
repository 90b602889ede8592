#include "TpxBmp.h"

#include "TpxFormat.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace Lumbra {

using namespace Tpx;

namespace {

constexpr int BmpHeaderSize = 14 + 40 + 1024;
constexpr uchar Padding = 0x30;

void putBmpHeader(uchar *b, int width, int height, qint64 fileSize, const uchar *palette768)
{
    std::memset(b, 0, BmpHeaderSize);
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(fileSize), b + 2);
    qToLittleEndian<quint32>(BmpHeaderSize, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    uchar *table = b + 54;
    for (int i = 0; i < 256; ++i) {
        table[4 * i] = palette768[3 * i + 2];
        table[4 * i + 1] = palette768[3 * i + 1];
        table[4 * i + 2] = palette768[3 * i];
    }
}

} // namespace

bool tpxToBmp(const QByteArray &tpx, QByteArray &bmp)
{
    bmp.clear();
    const uchar *data = reinterpret_cast<const uchar *>(tpx.constData());
    const qint64 size = tpx.size();
    if (size < HeaderSize)
        return false;
    const int compression = qFromLittleEndian<quint16>(data + OffCompression);
    qint64 w = qFromLittleEndian<quint16>(data + OffWidth);
    qint64 h = qFromLittleEndian<quint16>(data + OffHeight);
    if (qFromLittleEndian<quint16>(data + OffTypeWord) == 4) {
        w = qFromLittleEndian<quint32>(data + OffWidth);
        h = qFromLittleEndian<quint32>(data + OffHeight32);
    }
    // The row length of the BMP is a 16-bit value.
    if (w <= 0 || h <= 0 || w > 65532 || compression < Raw || compression > BufferRle)
        return false;
    const qint64 rowLength = (w + 3) & ~qint64(3);
    const qint64 fileSize = BmpHeaderSize + rowLength * h;
    const uchar *pixels = data + HeaderSize;
    const qint64 left = size - HeaderSize;
    const qint64 stride = ((w * 8 + 31) / 32) * 4;
    if (fileSize > qint64(0xFFFFFFFFu) || !planeFitsData(stride * h, left))
        return false;

    bmp.resize(fileSize);
    uchar *out = reinterpret_cast<uchar *>(bmp.data());
    putBmpHeader(out, int(w), int(h), fileSize, data + OffPalette);
    uchar *rows = out + BmpHeaderSize;
    const int width = int(w);
    const int height = int(h);
    const size_t tail = size_t(rowLength - w);

    bool ok = true;
    switch (compression) {
    case Raw:
        if (left < w * h) {
            ok = false;
            break;
        }
        for (int i = 0; i < height; ++i) {
            uchar *row = rows + i * rowLength;
            std::memcpy(row, pixels + qint64(height - 1 - i) * w, size_t(w));
            std::memset(row + w, Padding, tail);
        }
        break;
    case LineRle: {
        if (lineRleExtent(pixels, left, width, height) < 0) {
            ok = false;
            break;
        }
        const uchar *coded = pixels + 4 * (h + 1);
        for (int i = 0; i < height && ok; ++i) {
            const int n = height - 1 - i;
            const quint32 from = qFromLittleEndian<quint32>(pixels + 4 * qint64(n));
            const quint32 to = qFromLittleEndian<quint32>(pixels + 4 * (qint64(n) + 1));
            uchar *row = rows + i * rowLength;
            // Rows are written bottom first: a run may spill into the row above.
            const int done = expandRow(coded + from, int(to - from), row, width, out + fileSize - row);
            if (done < 0) {
                ok = false;
                break;
            }
            // A row that stops short keeps the rest of the row before it.
            if (done < width) {
                if (i == 0)
                    std::memset(row + done, Padding, size_t(width - done));
                else
                    std::memcpy(row + done, row - rowLength + done, size_t(width - done));
            }
            std::memset(row + w, Padding, tail);
        }
        break;
    }
    case BufferRle: {
        QByteArray plane(qsizetype(stride * h), '\0');
        uchar *bits = reinterpret_cast<uchar *>(plane.data());
        if (decodePlane(pixels, left, width, height, int(stride), BufferRle, bits) < 0) {
            ok = false;
            break;
        }
        // The plane is held bottom row first, as the BMP wants it.
        for (int i = 0; i < height; ++i) {
            uchar *row = rows + i * rowLength;
            std::memcpy(row, bits + i * stride, size_t(w));
            std::memset(row + w, Padding, tail);
        }
        break;
    }
    }
    if (!ok)
        bmp.clear();
    return ok;
}

bool convertTpxToBmp(const QString &tpxPath, const QString &bmpPath)
{
    QByteArray tpx, bmp;
    if (!Tpx::readFile(tpxPath, &tpx) || !tpxToBmp(tpx, bmp))
        return false;
    return replaceFile(bmpPath, bmp);
}

} // namespace Lumbra
