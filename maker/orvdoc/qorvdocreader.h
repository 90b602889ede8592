#pragma once
// Defensive little-endian record reader, the counterpart of QOrvDocWriter.
//
// Nothing read from a file is trusted: every read checks the bytes left, every
// count is checked against the bytes its elements need before anything is
// allocated, and the first failure latches: later reads return zero values and
// ok() stays false, so a caller can read a whole record and test once.

#include "orvdocglobal.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

class ORVDOC_EXPORT QOrvDocReader
{
public:
    QOrvDocReader() = default;
    QOrvDocReader(const char *data, qsizetype size) : m_data(data), m_size(size < 0 ? 0 : size) {}
    explicit QOrvDocReader(const QByteArray &bytes);

    bool ok() const { return m_ok; }
    void fail() { m_ok = false; m_pos = m_size; }
    qsizetype left() const { return m_ok ? m_size - m_pos : 0; }
    bool atEnd() const { return left() == 0; }
    qsizetype pos() const { return m_pos; }

    quint8 u8();
    bool boolean();                    // only 0 and 1 are valid
    quint16 u16();
    quint32 u32();
    qint32 i32() { return qint32(u32()); }
    qint64 i64();
    double f64();
    // An int that must lie in [lo, hi]; anything else fails the reader.
    int intIn(int lo, int hi);
    QString string(quint32 maxBytes = 1u << 20);
    QByteArray bytes(quint32 maxBytes);
    QByteArray raw(qsizetype n);
    // A u32 element count whose elements need at least minElemBytes each and
    // that is at most maxCount.
    quint32 count(quint32 minElemBytes, quint32 maxCount = 0x7fffffff);
    QVector<int> intVector(quint32 maxCount = 0x7fffffff);
    QVector<uint> uintVector(quint32 maxCount = 0x7fffffff);
    QVector<uchar> byteVector(quint32 maxCount = 0x7fffffff);
    QVector<ushort> u16Vector(quint32 maxCount = 0x7fffffff);
    QStringList stringList(quint32 maxCount = 0x7fffffff);
    // The counterpart of QOrvDocWriter::intMap (V int or uint).
    template <typename V>
    QMap<int, V> intMap(quint32 maxCount)
    {
        QMap<int, V> m;
        const quint32 n = count(8, maxCount);
        for (quint32 i = 0; i < n && m_ok; ++i) {
            const int key = i32();
            m.insert(key, V(u32()));
        }
        return m_ok ? m : QMap<int, V>();
    }
    QImage image(int maxSide = 8192);

    // The payload of the next block, which must carry this tag. The block's
    // bytes are skipped here whatever happens in the sub-reader; the caller
    // checks the sub-reader is ok() and atEnd() (see finish()).
    QOrvDocReader block(quint32 tag);
    // True when this reader is ok and consumed exactly; fails it otherwise.
    bool finish();
    // The next block, which must carry this tag, read by fn(blockReader) to
    // its last byte; anything else fails this reader.
    template <typename Fn>
    bool readBlock(quint32 tag, Fn fn)
    {
        QOrvDocReader b = block(tag);
        fn(b);
        if (!b.finish())
            fail();
        return ok();
    }

private:
    const uchar *take(qsizetype n);

    QByteArray m_keep;
    const char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    bool m_ok = true;
};
