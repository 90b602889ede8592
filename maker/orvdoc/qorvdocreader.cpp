#include "qorvdocreader.h"

#include <QStringList>
#include <QtEndian>
#include <cstring>

QOrvDocReader::QOrvDocReader(const QByteArray &bytes)
    : m_keep(bytes), m_data(m_keep.constData()), m_size(m_keep.size())
{
}

const uchar *QOrvDocReader::take(qsizetype n)
{
    if (!m_ok || n < 0 || n > m_size - m_pos) {
        fail();
        return nullptr;
    }
    const uchar *p = reinterpret_cast<const uchar *>(m_data) + m_pos;
    m_pos += n;
    return p;
}

quint8 QOrvDocReader::u8()
{
    const uchar *p = take(1);
    return p ? *p : 0;
}

bool QOrvDocReader::boolean()
{
    const quint8 v = u8();
    if (v > 1)
        fail();
    return v == 1;
}

quint16 QOrvDocReader::u16()
{
    const uchar *p = take(2);
    return p ? qFromLittleEndian<quint16>(p) : 0;
}

quint32 QOrvDocReader::u32()
{
    const uchar *p = take(4);
    return p ? qFromLittleEndian<quint32>(p) : 0;
}

qint64 QOrvDocReader::i64()
{
    const uchar *p = take(8);
    return p ? qFromLittleEndian<qint64>(p) : 0;
}

double QOrvDocReader::f64()
{
    const quint64 bits = quint64(i64());
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

int QOrvDocReader::intIn(int lo, int hi)
{
    const qint32 v = i32();
    if (v < lo || v > hi) {
        fail();
        return lo;
    }
    return v;
}

QByteArray QOrvDocReader::bytes(quint32 maxBytes)
{
    const quint32 n = count(1, maxBytes);
    return raw(qsizetype(n));
}

QByteArray QOrvDocReader::raw(qsizetype n)
{
    const uchar *p = take(n);
    return p ? QByteArray(reinterpret_cast<const char *>(p), n) : QByteArray();
}

QString QOrvDocReader::string(quint32 maxBytes)
{
    return QString::fromUtf8(bytes(maxBytes));
}

quint32 QOrvDocReader::count(quint32 minElemBytes, quint32 maxCount)
{
    const quint32 n = u32();
    if (!m_ok)
        return 0;
    if (n > maxCount || qsizetype(n) * qsizetype(qMax<quint32>(minElemBytes, 0)) > left()) {
        fail();
        return 0;
    }
    return n;
}

QVector<int> QOrvDocReader::intVector(quint32 maxCount)
{
    const quint32 n = count(4, maxCount);
    QVector<int> v(qsizetype(n), 0);
    for (quint32 i = 0; i < n; ++i)
        v[qsizetype(i)] = i32();
    return m_ok ? v : QVector<int>();
}

QVector<uint> QOrvDocReader::uintVector(quint32 maxCount)
{
    const quint32 n = count(4, maxCount);
    QVector<uint> v(qsizetype(n), 0u);
    for (quint32 i = 0; i < n; ++i)
        v[qsizetype(i)] = u32();
    return m_ok ? v : QVector<uint>();
}

QVector<uchar> QOrvDocReader::byteVector(quint32 maxCount)
{
    const quint32 n = count(1, maxCount);
    const uchar *p = take(qsizetype(n));
    if (!p)
        return {};
    QVector<uchar> v(static_cast<qsizetype>(n), uchar(0));
    if (n)
        std::memcpy(v.data(), p, n);
    return v;
}

QVector<ushort> QOrvDocReader::u16Vector(quint32 maxCount)
{
    const quint32 n = count(2, maxCount);
    QVector<ushort> v(qsizetype(n), 0);
    for (quint32 i = 0; i < n; ++i)
        v[qsizetype(i)] = u16();
    return m_ok ? v : QVector<ushort>();
}

QStringList QOrvDocReader::stringList(quint32 maxCount)
{
    const quint32 n = count(4, maxCount);
    QStringList l;
    for (quint32 i = 0; i < n && m_ok; ++i)
        l.append(string());
    return m_ok ? l : QStringList();
}

QImage QOrvDocReader::image(int maxSide)
{
    const quint32 w = u32();
    const quint32 h = u32();
    if (!m_ok || (w == 0 && h == 0))
        return {};
    if (w == 0 || h == 0 || w > quint32(maxSide) || h > quint32(maxSide)
        || qint64(w) * qint64(h) * 4 > left()) {
        fail();
        return {};
    }
    QImage img(int(w), int(h), QImage::Format_ARGB32);
    if (img.isNull()) {
        fail();
        return {};
    }
    for (int y = 0; y < int(h); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < int(w); ++x)
            line[x] = u32();
    }
    return m_ok ? img : QImage();
}

QOrvDocReader QOrvDocReader::block(quint32 tag)
{
    const quint32 t = u32();
    const quint32 len = u32();
    if (!m_ok || t != tag || qsizetype(len) > left()) {
        fail();
        QOrvDocReader bad;
        bad.fail();
        return bad;
    }
    QOrvDocReader sub(m_data + m_pos, qsizetype(len));
    m_pos += len;
    return sub;
}

bool QOrvDocReader::finish()
{
    if (m_ok && m_pos != m_size)
        fail();
    return m_ok;
}
