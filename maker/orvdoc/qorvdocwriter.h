#pragma once
// Little-endian record writer for the document files (.orv, .ofm, .ocn).
// Every length-carrying value is written as a 32-bit count first; blocks are
// length-prefixed so a reader can check each record consumes exactly its bytes.

#include "orvdocglobal.h"
#include "qorvdocblock.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

class ORVDOC_EXPORT QOrvDocWriter
{
public:
    QOrvDocWriter() = default;

    void u8(quint8 v);
    void boolean(bool v) { u8(v ? 1 : 0); }
    void u16(quint16 v);
    void u32(quint32 v);
    void i32(qint32 v) { u32(quint32(v)); }
    void i64(qint64 v);
    void f64(double v);
    void string(const QString &s);              // u32 byte count + UTF-8
    void bytes(const QByteArray &b);            // u32 byte count + bytes
    void raw(const QByteArray &b) { m_data.append(b); }
    void intVector(const QVector<int> &v);      // u32 count + i32 each
    void uintVector(const QVector<uint> &v);    // u32 count + u32 each
    void byteVector(const QVector<uchar> &v);   // u32 count + bytes
    void u16Vector(const QVector<ushort> &v);   // u32 count + u16 each
    void stringList(const QStringList &l);      // u32 count + strings
    // u32 count + (i32 key, 32-bit value) pairs, keys ascending.
    template <typename V>
    void intMap(const QMap<int, V> &m)
    {
        u32(quint32(m.size()));
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            i32(it.key());
            u32(quint32(it.value()));
        }
    }
    // u32 width, u32 height (0 x 0 = no image), then width*height ARGB32 words.
    void image(const QImage &img);

    // A block: u32 tag, u32 byte length, payload. Blocks nest.
    void beginBlock(quint32 tag);
    void endBlock();
    // A block whose payload fn(*this) writes.
    template <typename Fn>
    void writeBlock(quint32 tag, Fn fn)
    {
        beginBlock(tag);
        fn(*this);
        endBlock();
    }

    // Blocks kept from a newer version, written back as they were read.
    void blocks(const QOrvDocBlockList &list)
    {
        for (const QOrvDocBlock &b : list) {
            u32(b.tag);
            bytes(b.payload);
        }
    }

    const QByteArray &data() const { return m_data; }
    qsizetype size() const { return m_data.size(); }

private:
    QByteArray m_data;
    QVector<qsizetype> m_open;
};
