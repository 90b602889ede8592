#include "qorvdocwriter.h"

#include <QStringList>
#include <QtEndian>
#include <cstring>

void QOrvDocWriter::u8(quint8 v)
{
    m_data.append(char(v));
}

void QOrvDocWriter::u16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    m_data.append(b, 2);
}

void QOrvDocWriter::u32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    m_data.append(b, 4);
}

void QOrvDocWriter::i64(qint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    m_data.append(b, 8);
}

void QOrvDocWriter::f64(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    i64(qint64(bits));
}

void QOrvDocWriter::string(const QString &s)
{
    bytes(s.toUtf8());
}

void QOrvDocWriter::bytes(const QByteArray &b)
{
    u32(quint32(b.size()));
    m_data.append(b);
}

void QOrvDocWriter::intVector(const QVector<int> &v)
{
    u32(quint32(v.size()));
    for (int x : v)
        i32(x);
}

void QOrvDocWriter::uintVector(const QVector<uint> &v)
{
    u32(quint32(v.size()));
    for (uint x : v)
        u32(x);
}

void QOrvDocWriter::byteVector(const QVector<uchar> &v)
{
    u32(quint32(v.size()));
    m_data.append(reinterpret_cast<const char *>(v.constData()), v.size());
}

void QOrvDocWriter::u16Vector(const QVector<ushort> &v)
{
    u32(quint32(v.size()));
    for (ushort x : v)
        u16(x);
}

void QOrvDocWriter::stringList(const QStringList &l)
{
    u32(quint32(l.size()));
    for (const QString &s : l)
        string(s);
}

void QOrvDocWriter::image(const QImage &img)
{
    if (img.isNull()) {
        u32(0);
        u32(0);
        return;
    }
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    u32(quint32(argb.width()));
    u32(quint32(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            u32(line[x]);
    }
}

void QOrvDocWriter::beginBlock(quint32 tag)
{
    u32(tag);
    m_open.append(m_data.size());
    u32(0);
}

void QOrvDocWriter::endBlock()
{
    Q_ASSERT(!m_open.isEmpty());
    const qsizetype at = m_open.takeLast();
    const quint32 len = quint32(m_data.size() - at - 4);
    qToLittleEndian(len, m_data.data() + at);
}
