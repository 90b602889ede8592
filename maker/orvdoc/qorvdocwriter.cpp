/*
 * Sends typed values through put() or putSmall() to a destination picked by m_mode: a growing
 * array, a bare byte count, a chunk buffer emptied into a sink, or the memory of one record. A
 * measuring run leaves block lengths in m_lengths and shared records in m_once, and the streaming
 * constructor takes both over. The caller must then repeat the same calls in the same order, since
 * blocks and records are matched by position. A mismatch or a sink refusal clears m_ok for good,
 * and finish() reports it.
 */
#include "qorvdocwriter.h"

#include "orvtask.h"

#include <QStringList>
#include <algorithm>
#include <QtEndian>
#include <cstring>

QOrvDocWriter::QOrvDocWriter(Measure) : m_mode(Measuring)
{
}

// records[i] fills m_once[first + i]; until settle() that slot holds an empty array.
struct QOrvDocWriter::Pending
{
    // m_once from `first` on, in order. A task reads the document: none
    // outlives the writer (an OrvTask waits for its work when it goes).
    qsizetype first = 0;
    std::vector<OrvTask<QByteArray>> records;
};

QOrvDocWriter::QOrvDocWriter(const QOrvDocWriter &measured, Sink sink)
    : m_mode(Streaming), m_sink(std::move(sink)), m_chunk(new char[ChunkSize])
{
    Q_ASSERT(measured.m_mode == Measuring);
    // Must come before the copy of m_once: unsettled slots are empty, and the records' bytes would
    // be missing from both the stream and the block lengths.
    measured.settle();
    m_once = measured.m_once;
    m_lengths = measured.m_lengths;
    if (!m_once.isEmpty()) {
        // before[i] is the total size of the records ahead of record i. Records of 10, 20 and 30
        // bytes give 0, 10, 30, 60, so a block holding records 1 and 2 grows by 60 - 10 = 50.
        QVector<qsizetype> before(m_once.size() + 1, 0);
        for (qsizetype i = 0; i < m_once.size(); ++i)
            before[i + 1] = before[i] + m_once.at(i).size();
        for (qsizetype b = 0; b < m_lengths.size(); ++b)
            m_lengths[b] += quint32(before[measured.m_blockOnce[2 * b + 1]] - before[measured.m_blockOnce[2 * b]]);
    }
}

QOrvDocWriter::~QOrvDocWriter() = default;

bool QOrvDocWriter::flush()
{
    // Once m_ok is false the sink is not called again; buffered bytes are dropped.
    if (m_fill > 0 && m_ok && !m_sink(m_chunk.get(), m_fill))
        m_ok = false;
    m_fill = 0;
    return m_ok;
}

// Larger than the room left: what is buffered goes first, then a large
// piece straight from the caller's memory.
void QOrvDocWriter::putLarge(const char *p, qsizetype n)
{
    m_count += n;
    if (!flush())
        return;
    // With 60000 bytes buffered, a piece of 10000 exceeds the 5536 left: the 60000 go out and the
    // piece starts the emptied buffer. From 65536 bytes on, the piece skips the buffer.
    if (n >= ChunkSize) {
        if (!m_sink(p, n))
            m_ok = false;
        return;
    }
    std::memcpy(m_chunk.get(), p, size_t(n));
    m_fill = n;
}

void QOrvDocWriter::raw(const QByteArray &b)
{
    put(b.constData(), b.size());
}

void QOrvDocWriter::growRecord(qsizetype n)
{
    // m_data.size() is the room, not the bytes written. Doubling keeps the total copying in
    // proportion to the record's size.
    const qsizetype room = std::max(std::max<qsizetype>(m_data.size() * 2, ChunkSize), m_count + n);
    QByteArray grown(room, Qt::Uninitialized);
    if (m_count > 0)
        std::memcpy(grown.data(), m_record, size_t(m_count));
    m_data = std::move(grown);
    m_record = m_data.data();
}

QByteArray QOrvDocWriter::takeRecord()
{
    m_data.resize(m_count);
    // The record is held until it is streamed, so slack above an eighth is given back. The
    // sixteenth added to an accurate large hint stays below that and costs no second copy.
    if (m_data.capacity() - m_count > m_count / 8)
        m_data.squeeze();
    m_record = nullptr;
    m_count = 0;
    return std::move(m_data);
}

void QOrvDocWriter::onceLater(std::function<void(QOrvDocWriter &)> fn, qsizetype sizeHint)
{
    if (!m_pending) {
        m_pending = std::make_shared<Pending>();
        m_pending->first = m_once.size();
    }
    // No task waits for another: a task of the pool waiting for one queued
    // behind it, every thread taken by such waits, would wait for ever.
    m_pending->records.emplace_back(QThreadPool::globalInstance(), [fn = std::move(fn), sizeHint] {
        // In Recording mode a once() inside fn runs directly, so a task queues no further tasks.
        QOrvDocWriter record{Record{}};
        // A little more than the least: a few options fit without growing.
        if (sizeHint > 0)
            record.growRecord(sizeHint + sizeHint / 16);
        fn(record);
        return record.takeRecord();
    });
    // The slot is taken at once because beginBlock() and endBlock() use m_once.size() as a record
    // index before the bytes exist.
    m_once.append(QByteArray());
}

void QOrvDocWriter::settle() const
{
    if (!m_pending)
        return;
    const std::shared_ptr<Pending> pending = std::move(m_pending);
    m_pending.reset();
    for (qsizetype i = pending->first; i < m_once.size(); ++i) {
        m_once[i] = std::move(pending->records[size_t(i - pending->first)].result());
        m_onceBytes += m_once.at(i).size();
    }
}

void QOrvDocWriter::putOnce()
{
    // More records than were measured fail here; fewer are caught in finish().
    if (m_nextOnce >= m_once.size()) {
        m_ok = false;
        return;
    }
    raw(m_once.at(m_nextOnce++));
}

bool QOrvDocWriter::finish()
{
    if (m_mode != Streaming)
        return true;
    // A record that streamed other bytes than it measured would leave wrong
    // block lengths in the file.
    if (!m_open.isEmpty() || m_nextBlock != m_lengths.size() || m_nextOnce != m_once.size())
        m_ok = false;
    return flush();
}

// Elements already in file order on a little-endian host go as one piece.
template <typename T>
void QOrvDocWriter::putArray(const T *values, qsizetype n)
{
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    put(reinterpret_cast<const char *>(values), n * qsizetype(sizeof(T)));
#else
    for (qsizetype i = 0; i < n; ++i) {
        char b[sizeof(T)];
        qToLittleEndian(values[i], b);
        put(b, sizeof(T));
    }
#endif
}

void QOrvDocWriter::f64(double v)
{
    // The bit pattern is kept exactly: 1.0 is 0x3FF0000000000000 and goes out as six zero bytes,
    // then F0, 3F.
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
    put(b.constData(), b.size());
}

void QOrvDocWriter::intVector(const QVector<int> &v)
{
    u32(quint32(v.size()));
    putArray(reinterpret_cast<const qint32 *>(v.constData()), v.size());
}

void QOrvDocWriter::uintVector(const QVector<uint> &v)
{
    u32(quint32(v.size()));
    putArray(reinterpret_cast<const quint32 *>(v.constData()), v.size());
}

void QOrvDocWriter::byteVector(const QVector<uchar> &v)
{
    u32(quint32(v.size()));
    put(reinterpret_cast<const char *>(v.constData()), v.size());
}

void QOrvDocWriter::u16Vector(const QVector<ushort> &v)
{
    u32(quint32(v.size()));
    putArray(reinterpret_cast<const quint16 *>(v.constData()), v.size());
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
    for (int y = 0; y < argb.height(); ++y)
        putArray(reinterpret_cast<const quint32 *>(argb.constScanLine(y)), argb.width());
}

void QOrvDocWriter::beginBlock(quint32 tag)
{
    u32(tag);
    switch (m_mode) {
    case Memory:
        m_open.append(m_data.size());
        u32(0);
        break;
    case Recording:
        m_open.append(m_count);
        u32(0);
        break;
    case Measuring:
        m_open.append(m_lengths.size());
        // m_count already includes the tag; the 4 skips the length field written below, so this is
        // where the payload starts.
        m_starts.append(m_count + 4);
        m_lengths.append(0);
        m_openOnce.append(m_once.size());
        m_blockOnce.append(0);
        m_blockOnce.append(0);
        u32(0);
        break;
    case Streaming:
        if (m_nextBlock >= m_lengths.size()) {
            m_ok = false;
            u32(0);
        } else {
            u32(m_lengths[m_nextBlock]);
        }
        // Pushed even past the measured blocks, so that endBlock() stays paired; its range check
        // then keeps it from reading m_lengths there.
        m_open.append(m_nextBlock++);
        m_starts.append(m_count);
        break;
    }
}

void QOrvDocWriter::endBlock()
{
    Q_ASSERT(!m_open.isEmpty());
    const qsizetype at = m_open.takeLast();
    switch (m_mode) {
    case Memory:
        // For a first block with 10 payload bytes, at is 4 (after the tag) and the size is 18, so
        // the length is 18 - 4 - 4 = 10.
        qToLittleEndian(quint32(m_data.size() - at - 4), m_data.data() + at);
        break;
    case Recording:
        qToLittleEndian(quint32(m_count - at - 4), m_record + at);
        break;
    case Measuring:
        // Leaves out the shared records' bytes, whose sizes may not be known yet; the streaming
        // constructor adds them from the index range stored below.
        m_lengths[at] = quint32(m_count - m_starts.takeLast());
        m_blockOnce[2 * at] = m_openOnce.takeLast();
        m_blockOnce[2 * at + 1] = m_once.size();
        break;
    case Streaming: {
        const qsizetype start = m_starts.takeLast();
        if (at >= m_lengths.size() || m_count - start != qsizetype(m_lengths[at]))
            m_ok = false;
        break;
    }
    }
}
