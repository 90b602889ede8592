#pragma once
// Little-endian record writer for the document files (.orv, .ofm, .ocn).
// Every length-carrying value is written as a 32-bit count first; blocks are
// length-prefixed so a reader can check each record consumes exactly its bytes.
//
// Three ways to run: into memory (data()); measuring only (the byte count and
// every block's length; only the parts written once are kept, see once());
// streaming, which hands the bytes to a sink in chunks, taking each block's
// length from a measuring run of the same record. A large project is saved by
// measuring, then streaming straight into the file: its planes go from the
// document to the file without a copy of the whole record, its command sets
// as measured.

#include "orvdocglobal.h"
#include "qorvdocblock.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>
#include <QtEndian>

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
    // The same record as the measuring run `measured` wrote, streamed to
    // sink. finish() flushes and tells whether every byte got there and the
    // record matched the measured one.
    QOrvDocWriter(const QOrvDocWriter &measured, Sink sink);
    QOrvDocWriter(const QOrvDocWriter &) = delete;
    QOrvDocWriter &operator=(const QOrvDocWriter &) = delete;
    ~QOrvDocWriter();
    bool finish();

    void u8(quint8 v)
    {
        const char c = char(v);
        putSmall<1>(&c);
    }
    void boolean(bool v) { u8(v ? 1 : 0); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        putSmall<2>(b);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        putSmall<4>(b);
    }
    void i32(qint32 v) { u32(quint32(v)); }
    void i64(qint64 v)
    {
        char b[8];
        qToLittleEndian(v, b);
        putSmall<8>(b);
    }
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

    // A record that costs much to write (a command set: an entry per
    // command) written once per save: the measuring run has it written into
    // memory on the thread pool, the several of a document side by side
    // (fn must only read what it writes, and what it reads must stay
    // unchanged until the measuring writer's size() or its streaming run);
    // the streaming run hands those very bytes on instead of writing it
    // again. Blocks inside it stay inside its bytes. In memory, as any
    // record.
    // sizeHint: the bytes it takes at the least, if known (its room is then
    // made at once).
    template <typename Fn>
    void once(Fn fn, qsizetype sizeHint = 0)
    {
        if (m_mode == Memory || m_mode == Recording)
            fn(*this);
        else if (m_mode == Measuring)
            onceLater([fn](QOrvDocWriter &w) { fn(w); }, sizeHint);
        else
            putOnce();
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
    qsizetype size() const
    {
        if (m_mode == Memory)
            return m_data.size();
        if (m_mode == Measuring) {
            settle();
            return m_count + m_onceBytes;
        }
        return m_count;
    }

private:
    // Recording: into memory about as fast as streaming, for once().
    enum Mode { Memory, Measuring, Streaming, Recording };
    static constexpr qsizetype ChunkSize = 64 * 1024;
    struct Record
    {
    };
    explicit QOrvDocWriter(Record) : m_mode(Recording) {}

    void put(const char *p, qsizetype n)
    {
        if (n <= 0) // an empty field may come with no buffer at all
            return;
        if (m_mode == Recording) {
            if (n > m_data.size() - m_count)
                growRecord(n);
            std::memcpy(m_record + m_count, p, size_t(n));
            m_count += n;
        } else if (m_mode == Memory)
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
    // A value of a few bytes: copied at a size known here (a large command
    // set writes millions of them).
    template <qsizetype N>
    void putSmall(const char *p)
    {
        if (m_mode == Recording && N <= m_data.size() - m_count) {
            std::memcpy(m_record + m_count, p, size_t(N));
            m_count += N;
        } else if (m_mode == Streaming && N <= ChunkSize - m_fill) {
            std::memcpy(m_chunk.get() + m_fill, p, size_t(N));
            m_fill += N;
            m_count += N;
        } else {
            put(p, N);
        }
    }
    void putLarge(const char *p, qsizetype n);
    void growRecord(qsizetype n);
    QByteArray takeRecord();
    void onceLater(std::function<void(QOrvDocWriter &)> fn, qsizetype sizeHint);
    void settle() const;
    void putOnce();
    bool flush();
    template <typename T>
    void putArray(const T *values, qsizetype n);

    Mode m_mode = Memory;
    // Recording: m_data is the room, m_count bytes of it written, from m_record on.
    QByteArray m_data;
    char *m_record = nullptr;
    // Memory and recording: where the open blocks' lengths go; else their
    // indexes in m_lengths.
    QVector<qsizetype> m_open;
    // Measuring and streaming: bytes so far and every block's length, in
    // the order the blocks begin.
    qsizetype m_count = 0;
    QVector<quint32> m_lengths;
    qsizetype m_nextBlock = 0;
    QVector<qsizetype> m_starts;
    // Measuring and streaming: the records written once, in order, and the
    // next one to stream. While measuring they are written on other threads
    // (m_pending, until settle()); m_count and the block lengths leave them
    // out, and each block knows the records it holds by their indexes,
    // [m_blockOnce[2i], m_blockOnce[2i + 1]).
    struct Pending;
    mutable QVector<QByteArray> m_once;
    mutable std::shared_ptr<Pending> m_pending;
    mutable qsizetype m_onceBytes = 0;
    QVector<qsizetype> m_openOnce;
    QVector<qsizetype> m_blockOnce;
    qsizetype m_nextOnce = 0;
    Sink m_sink;
    std::unique_ptr<char[]> m_chunk;
    qsizetype m_fill = 0;
    bool m_ok = true;
};
