#pragma once
// Small helpers shared by the image file library tests: drawing test planes
// and building TPX bytes by hand.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace LumbraTest {

// A drawing with runs of several lengths, different in every plane: short
// runs, and every fifth row runs of up to 290 bytes.
inline uchar pixel(int plane, int x, int y)
{
    if (y % 5 == 2)
        return uchar((x / 290 + y + plane) % 7);
    return uchar((x / 3 + y * 2 + plane * 5) % 11 + (x > 250 ? 100 : 0));
}

inline void draw(uchar *bits, int width, int height, int stride, int plane)
{
    // Bits are bottom row first: memory row r is image row height - 1 - r.
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x)
            bits[r * stride + x] = pixel(plane, x, height - 1 - r);
}

inline void put16(QByteArray &b, int pos, quint16 v)
{
    qToLittleEndian<quint16>(v, reinterpret_cast<uchar *>(b.data()) + pos);
}

inline void put32(QByteArray &b, int pos, quint32 v)
{
    qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(b.data()) + pos);
}

inline quint16 get16(const QByteArray &b, int pos)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + pos);
}

inline quint32 get32(const QByteArray &b, int pos)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + pos);
}

// A 1312-byte header: type word, compression, size (u32 in a wide list),
// palette entry i = (i, 255 - i, i / 2).
inline QByteArray header(int typeWord, int compression, quint32 width, quint32 height)
{
    QByteArray h(1312, '\0');
    put16(h, 0, quint16(typeWord));
    put16(h, 4, quint16(compression));
    put16(h, 6, 1);
    put16(h, 8, 1);
    if (typeWord == 4) {
        put32(h, 10, width);
        put32(h, 14, height);
    } else {
        put16(h, 10, quint16(width));
        put16(h, 12, quint16(height));
        h[17] = 1;
    }
    for (int i = 0; i < 256; ++i) {
        h[20 + 3 * i] = char(i);
        h[21 + 3 * i] = char(255 - i);
        h[22 + 3 * i] = char(i / 2);
    }
    return h;
}

// A per-line block from rows of (count, value) pairs, top row first.
inline QByteArray lineRle(const QList<QByteArray> &rows)
{
    QByteArray table(4 * (rows.size() + 1), '\0');
    QByteArray data;
    for (int k = 0; k < rows.size(); ++k) {
        put32(table, 4 * k, quint32(data.size()));
        data += rows.at(k);
    }
    put32(table, 4 * int(rows.size()), quint32(data.size()));
    return table + data;
}

inline QByteArray pairs(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace LumbraTest
