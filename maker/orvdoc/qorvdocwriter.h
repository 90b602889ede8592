#pragma once
// Little-endian record writer for the document files (.orv, .ofm, .ocn).
// Every length-carrying value is written as a 32-bit count first; blocks are
// length-prefixed so a reader can check each record consumes exactly its bytes.
//
// Three ways to run: into memory (data()); measuring only (the byte count and
// every block's length, nothing kept); streaming, which hands the bytes to a
// sink in chunks, taking each block's length from a measuring run of the same
// record. A large project is saved by measuring, then streaming straight into
// the file: its planes go from the document to the file without a copy.

#include "orvdocglobal.h"
#include "qorvdocblock.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

#include <cstring>

#include <functional>
#include <memory>

class ORVDOC_EXPORT QOrvDocWriter
{
public:
    QOrvDocWriter() = default;
    // The bytes go nowhere; size() and the block lengths are counted.
    struct Measure
    {
    };
    explicit QOrvDocWriter(Measure);
    // Gets the bytes in order, in chunks; returns false to stop the writer.
    using Sink = std::function<bool(const char *data, qsizetype size)>;
    // Large buffers of the document's own (shared arrays: planes) in one
    // piece, with a share of the array that keeps it alive and unchanged
    // for as long as the share is held: a sink may hold on to the bytes
    // instead of copying them.
    using HeldSink = std::function<bool(const char *data, qsizetype size, const std::shared_ptr<const void> &keep)>;
    // The same record as the measuring run `measured` wrote, streamed to
    // sink (and large shared arrays to held, when given). finish() flushes
    // and tells whether every byte got there and the record matched the
    // measured one.
    QOrvDocWriter(const QOrvDocWriter &measured, Sink sink, HeldSink held = {});
    QOrvDocWriter(const QOrvDocWriter &) = delete;
    QOrvDocWriter &operator=(const QOrvDocWriter &) = delete;
    ~QOrvDocWriter();
    bool finish();

    void u8(quint8 v);
    void boolean(bool v) { u8(v ? 1 : 0); }
    void u16(quint16 v);
    void u32(quint32 v);
    void i32(qint32 v) { u32(quint32(v)); }
    void i64(qint64 v);
    void f64(double v);
    void string(const QString &s);              // u32 byte count + UTF-8
    void bytes(const QByteArray &b);            // u32 byte count + bytes
    void raw(const QByteArray &b);
    void raw(const char *data, qsizetype size) { put(data, size); }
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

    // The bytes written; empty unless the writer keeps them in memory.
    const QByteArray &data() const { return m_data; }
    qsizetype size() const { return m_mode == Memory ? m_data.size() : m_count; }

private:
    enum Mode { Memory, Measuring, Streaming };
    static constexpr qsizetype ChunkSize = 64 * 1024;

    void put(const char *p, qsizetype n)
    {
        if (n <= 0) // an empty field may come with no buffer at all
            return;
        if (m_mode == Memory)
            m_data.append(p, n);
        else if (m_mode == Measuring)
            m_count += n;
        else if (n <= ChunkSize - m_fill) {
            std::memcpy(m_chunk.get() + m_fill, p, size_t(n));
            m_fill += n;
            m_count += n;
        } else {
            putLarge(p, n);
        }
    }
    void putLarge(const char *p, qsizetype n);
    void putHeld(const char *p, qsizetype n, const std::shared_ptr<const void> &keep);
    bool flush();
    template <typename T>
    void putArray(const T *values, qsizetype n);

    Mode m_mode = Memory;
    QByteArray m_data;
    // Memory: where the open blocks' lengths go; else their indexes in m_lengths.
    QVector<qsizetype> m_open;
    // Measuring and streaming: bytes so far and every block's length, in
    // the order the blocks begin.
    qsizetype m_count = 0;
    QVector<quint32> m_lengths;
    qsizetype m_nextBlock = 0;
    QVector<qsizetype> m_starts;
    Sink m_sink;
    HeldSink m_held;
    std::unique_ptr<char[]> m_chunk;
    qsizetype m_fill = 0;
    bool m_ok = true;
};
