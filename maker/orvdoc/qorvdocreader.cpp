/*
 * Decodes a document body of little-endian values and tagged blocks (a u32 tag, a u32 length, then
 * the payload), from memory or from a source that unpacks it as reading goes on. Reads go through
 * take(), which checks the range, brings in missing bytes and asks the aside store where they now
 * lie. That store holds values unpacked into buffers of their own, keyed by the address they would
 * have in the body, so a matching read takes the buffer without a copy. The first failure is kept
 * and moves the position to the end. Readers made for a block share the source, the aside store
 * and the tally of unknown blocks with their parent.
 */
#include "qorvdocreader.h"

#include "qmatrixpixel.h"
#include "qprojectarchive.h"

#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
// A buffer of n elements (a byte array's contents not yet set).
template <typename C>
C freshBuffer(qsizetype n)
{
    return C(n);
}

// QByteArray(n) would not give n bytes of storage to fill, and zeroing megabytes about to be
// overwritten is wasted work. Whoever asks for the buffer must write every byte of it.
template <>
QByteArray freshBuffer<QByteArray>(qsizetype n)
{
    return QByteArray(n, Qt::Uninitialized);
}
} // namespace

// ---- values put aside

template <typename C>
char *QOrvDocAside::add(char *at, qsizetype n)
{
    // n counts elements, while Value::bytes counts bytes: 100 elements of ushort are stored as 200
    // bytes. The caller fills the buffer through the returned pointer.
    C buffer = freshBuffer<C>(n);
    char *bytes = reinterpret_cast<char *>(buffer.data());
    // The pointer was taken before the move and still holds after it, since moving a Qt container
    // hands over its heap block rather than copying it.
    m_values[at] = Value{at, n * qsizetype(sizeof(typename C::value_type)), std::move(buffer)};
    bounds();
    return bytes;
}

// Gives a value up only when start address, element type and byte count all match; otherwise it
// stays where it is, and the caller reads the bytes through locate().
template <typename C>
bool QOrvDocAside::take(const char *at, qsizetype bytes, C &out)
{
    const auto v = m_values.find(at);
    if (v == m_values.end())
        return false;
    C *buffer = std::get_if<C>(&v->second.buffer);
    if (!buffer || v->second.bytes != bytes)
        return false;
    out = std::move(*buffer);
    m_values.erase(v);
    // Needed after the erase: m_last may point at the entry just removed.
    bounds();
    return true;
}

// The template bodies are in this file only, so the buffer types other files may use are
// instantiated here. A new type needs its lines here and a place in the Value variant.
template char *QOrvDocAside::add<QByteArray>(char *, qsizetype);
template char *QOrvDocAside::add<QVector<uchar>>(char *, qsizetype);
template char *QOrvDocAside::add<QVector<ushort>>(char *, qsizetype);
template bool QOrvDocAside::take<QByteArray>(const char *, qsizetype, QByteArray &);
template bool QOrvDocAside::take<QVector<uchar>>(const char *, qsizetype, QVector<uchar> &);
template bool QOrvDocAside::take<QVector<ushort>>(const char *, qsizetype, QVector<ushort> &);

// Copies the values that touch [at, at + bytes) back to their own addresses and drops them, so
// that the range can be read there in one piece.
void QOrvDocAside::restoreOverlapping(const char *at, qsizetype bytes)
{
    // The values lie apart, in order: the first that may overlap is the
    // last one starting at or before `at`.
    auto v = m_values.upper_bound(at);
    // With values at 100 and 200 and `at` 120, upper_bound gives the one at 200; the step back
    // gives the one at 100, which may reach past 120.
    if (v != m_values.begin())
        --v;
    while (v != m_values.end() && v->first < at + bytes) {
        Value &value = v->second;
        // Ranges are half open: a value that ends exactly at `at` does not overlap and keeps its
        // buffer.
        if (at < value.at + value.bytes) {
            std::visit([&value](const auto &buffer) { std::memcpy(value.at, buffer.constData(), size_t(value.bytes)); },
                       value.buffer);
            v = m_values.erase(v);
        } else {
            ++v;
        }
    }
    bounds();
}

// Tells where the bytes of a range can be read in one piece: inside a put-aside buffer when one
// value holds them whole, otherwise at their own address, after writing back what the range only
// partly covers.
const char *QOrvDocAside::locate(const char *at, qsizetype bytes)
{
    // The quick ways out, for the many small reads of a record: before or after all values, or
    // inside the gap the last search found.
    if (bytes <= 0 || at >= m_high || at + bytes <= m_low || (at >= m_freeLow && at + bytes <= m_freeHigh))
        return at;
    // Successive reads tend to fall in the same value; this spares them the map search.
    if (m_last && at >= m_last->at && at + bytes <= m_last->at + m_last->bytes)
        return std::visit([](const auto &b) { return reinterpret_cast<const char *>(b.constData()); }, m_last->buffer)
               + (at - m_last->at);
    // The value starting after `at`, and the one before it.
    const auto next = m_values.upper_bound(at);
    const char *freeLow = nullptr;
    if (next != m_values.begin()) {
        const Value &value = std::prev(next)->second;
        if (at + bytes <= value.at + value.bytes) {
            m_last = &value;
            return std::visit([](const auto &b) { return reinterpret_cast<const char *>(b.constData()); },
                              value.buffer)
                   + (at - value.at);
        }
        // The range starts in this value and runs past its end, so neither the buffer nor the body
        // holds it whole. The write-back erases the value, so `value` must not be used afterwards.
        if (at < value.at + value.bytes) {
            restoreOverlapping(at, bytes);
            return at;
        }
        freeLow = value.at + value.bytes;
    }
    // The range starts in a gap but reaches into the next value: the same remedy.
    if (next != m_values.end() && next->first < at + bytes) {
        restoreOverlapping(at, bytes);
        return at;
    }
    // With values at [100, 150) and [200, 250), a read of 4 bytes at 160 remembers [150, 200), and
    // the read at 164 is answered by the first test.
    m_freeLow = freeLow;
    m_freeHigh = next == m_values.end() ? m_high : next->first;
    return at;
}

// Must follow every change to m_values, since the remembered gap and m_last describe the map as it
// was.
void QOrvDocAside::bounds()
{
    // What the look-ups found may have changed.
    m_freeLow = m_freeHigh = nullptr;
    m_last = nullptr;
    m_low = m_high = nullptr;
    if (m_values.empty())
        return;
    m_low = m_values.begin()->first;
    const Value &last = m_values.rbegin()->second;
    // The values lie apart and in order, so the last one to start is also the last to end.
    m_high = last.at + last.bytes;
}

// ---- the reader

QOrvDocReader::QOrvDocReader(const QByteArray &bytes)
    : m_keep(bytes), m_data(m_keep.constData()), m_size(m_keep.size()), m_filled(m_size)
{
}

// For a document carried inside this one: it counts its unknown blocks in the same tally, but as
// carried, so they stay out of the outer file's own counts.
QOrvDocReader QOrvDocReader::nested(const QByteArray &bytes)
{
    QOrvDocReader r(bytes);
    r.m_tally = tally();
    r.m_carried = true;
    return r;
}

// Raises the number of unknown blocks allowed, once per call; the limit on their bytes stays the
// same.
void QOrvDocReader::allowDocument()
{
    tally()->allowed += maxUnknownBlocksPerDocument;
}

// Counts the file's own unknown blocks only, not those of the documents it carries.
qsizetype QOrvDocReader::unknownBytes()
{
    return tally()->outer;
}

// readBlocks() subtracts this from what the file's own unknown blocks may still take, so it bears
// only on blocks met after the call.
void QOrvDocReader::setArchiveBytes(qint64 bytes)
{
    tally()->archive = bytes;
}

// Makes the bytes up to end, counted from this reader's start, present in memory. m_origin turns
// that into the source's own offset: origin 1000 and end 24 ask it to fill up to 1024.
bool QOrvDocReader::bringIn(qsizetype end)
{
    if (end <= m_filled)
        return true;
    if (!m_source || !m_source->fill(m_origin + end)) {
        fail(CauseSource);
        return false;
    }
    m_filled = end;
    return true;
}

// As bringIn(), for a whole payload: a failure is named after the block, and a payload that will
// be kept may be unpacked straight into its own buffer.
bool QOrvDocReader::bringInBlock(quint32 tag, qsizetype at, qsizetype len, bool kept)
{
    if (at + len <= m_filled)
        return true;
    // The stream runs in order: a block reached from its start may be
    // unpacked the source's own way, anything else comes as bytes.
    const bool fromStart = at == m_filled;
    const auto bring = [&]() {
        if (!fromStart || !kept)
            return m_source->fill(m_origin + at + len);
        return m_source->fillKept(m_origin + at, len);
    };
    if (!m_source || !bring()) {
        failInBlock(CauseSource, tag);
        return false;
    }
    m_filled = at + len;
    return true;
}

void QOrvDocReader::fail(Cause cause)
{
    fail(cause, QString());
}

// Only the first failure is recorded; later ones follow from it. Callers move m_pos back to the
// start of the bad value beforehand, so that the offset points at it.
void QOrvDocReader::fail(Cause cause, const QString &detail)
{
    if (m_ok) {
        m_failure.cause = cause;
        m_failure.block = m_tag;
        // m_base makes the offset count from the start of the outermost reader, not of this block.
        m_failure.offset = m_base + m_pos;
        m_failure.detail = detail;
    }
    m_ok = false;
    // At the end nothing is left to read, so loops that run while m_pos < m_size stop too.
    m_pos = m_size;
}

// A failure of the block header at the current position, named after it.
void QOrvDocReader::failInBlock(Cause cause, quint32 tag)
{
    // fail() records m_tag as the block, so the tag is swapped in for the call and put back.
    const quint32 outer = m_tag;
    m_tag = tag;
    fail(cause);
    m_tag = outer;
}

// Copies the inner failure as it is, since its block and offset are already the right ones; fail()
// would record this reader's own. If this reader failed earlier, that failure stands.
void QOrvDocReader::adoptFailure(const QOrvDocReader &inner)
{
    if (m_ok && !inner.m_ok) {
        m_failure = inner.m_failure;
        m_ok = false;
        m_pos = m_size;
    } else {
        fail();
    }
}

// The tag was read little-endian, so its low byte is the first in the file: 0x44434241 gives
// "ABCD". Unprintable bytes show as '?'.
QString QOrvDocReader::tagName(quint32 tag)
{
    QString s;
    for (int i = 0; i < 4; ++i) {
        const char c = char((tag >> (8 * i)) & 0xff);
        s += (c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QChar(u'?');
    }
    return s;
}

QString QOrvDocReader::failureText() const
{
    if (m_ok)
        return QString();
    QString cause;
    switch (m_failure.cause) {
    case CauseTruncated:
        cause = tr("il dato prosegue oltre la fine del blocco");
        break;
    case CauseCount:
        cause = tr("un conteggio supera i byte disponibili o il suo limite");
        break;
    case CauseValue:
    case CauseNone:
        cause = tr("un valore è fuori dall'intervallo ammesso");
        break;
    case CauseBlockTag:
        cause = tr("blocco diverso da quello atteso");
        break;
    case CauseBlockLength:
        cause = tr("la lunghezza del blocco supera i byte rimasti");
        break;
    case CauseLeftOver:
        cause = tr("byte in eccesso alla fine del blocco");
        break;
    case CauseDuplicate:
        cause = tr("blocco ripetuto");
        break;
    case CauseName:
        cause = tr("nome di file non ammesso o ripetuto");
        break;
    case CauseNoTag:
        cause = tr("blocco con etichetta 0, che nessuna versione del programma scrive");
        break;
    case CauseUnknownLimit:
        cause = tr("più blocchi sconosciuti di quanti un file ne possa avere (al massimo %1 blocchi, %2 in più per "
                   "ogni modulo che porta, e %3 byte)")
                    .arg(maxUnknownBlocks)
                    .arg(maxUnknownBlocksPerDocument)
                    .arg(maxUnknownBytes);
        break;
    case CauseSource:
        cause = tr("i dati compressi sono danneggiati");
        break;
    case CauseDocumentBound:
        cause = tr("il blocco è più grande di quanto possa contenere il documento dichiarato nell'intestazione");
        break;
    case CauseHeaderSize:
        cause = tr("il blocco dichiara una dimensione del documento diversa da quella dell'intestazione");
        break;
    case CauseDrawingCells:
        cause = tr("l'intestazione dichiara un disegno di più celle (aghi x ranghi) di quante un disegno ne possa "
                   "avere (al massimo %1)")
                    .arg(QMatrixPixel::maxCells());
        break;
    case CauseArchiveBound:
        cause = tr("l'archivio e i blocchi di una versione più recente superano insieme i %1 byte che un file può "
                   "portare")
                    .arg(QProjectArchive::maxTotalBytes());
        break;
    }
    if (!m_failure.detail.isEmpty())
        cause = tr("%1 (%2)").arg(cause, m_failure.detail);
    // Tag 0 names no block, so only the byte is given.
    if (m_failure.block == 0)
        return tr("byte %1: %2").arg(m_failure.offset).arg(cause);
    return tr("blocco %1, byte %2: %3").arg(tagName(m_failure.block)).arg(m_failure.offset).arg(cause);
}

// The one way to the bytes for the value readers: gives the next n in one piece and moves past
// them, or fails and gives null. The pointer may lie in a put-aside buffer that a later read
// drops, so copy from it at once.
const uchar *QOrvDocReader::take(qsizetype n)
{
    // Compared with what is left rather than as m_pos + n, which a huge n could overflow.
    if (!m_ok || n < 0 || n > m_size - m_pos) {
        fail(CauseTruncated);
        return nullptr;
    }
    if (m_pos + n > m_filled && !bringIn(m_pos + n))
        return nullptr;
    const char *at = m_data + m_pos;
    const uchar *p = reinterpret_cast<const uchar *>(m_aside ? m_aside->locate(at, n) : at);
    m_pos += n;
    return p;
}

// Brings in up to n bytes without moving the position, cut to the end of this reader: 100 asked
// with 30 left brings 30. A source failure fails the reader here.
void QOrvDocReader::ahead(qsizetype n)
{
    if (!m_ok || n <= 0)
        return;
    const qsizetype end = m_pos + qMin(n, m_size - m_pos);
    if (end > m_filled)
        bringIn(end);
}

// Tries to hand over a put-aside value without a copy. False is not a failure: nothing has moved,
// and the caller goes on with take().
template <typename C>
bool QOrvDocReader::takeAside(qsizetype n, C &out)
{
    if (!m_aside || !m_ok || n <= 0 || n > m_size - m_pos || m_pos + n > m_filled
        || !m_aside->take(m_data + m_pos, n, out))
        return false;
    m_pos += n;
    return true;
}

quint8 QOrvDocReader::u8()
{
    const uchar *p = take(1);
    return p ? *p : 0;
}

bool QOrvDocReader::boolean()
{
    const quint8 v = u8();
    // Only 0 and 1 are accepted. The step back makes the failure point at the byte itself.
    if (v > 1) {
        m_pos -= 1;
        fail(CauseValue);
    }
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
    // Goes through the integer so that the byte order is handled once. Any bit pattern passes, NaN
    // and infinities included.
    const quint64 bits = quint64(i64());
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

int QOrvDocReader::intIn(int lo, int hi)
{
    const qint32 v = i32();
    if (m_ok && (v < lo || v > hi)) {
        m_pos -= 4;
        fail(CauseValue);
        // A value out of range gives lo, so the caller still holds one within its limits.
        return lo;
    }
    return v;
}

QByteArray QOrvDocReader::bytes(quint32 maxBytes)
{
    const quint32 n = count(1, maxBytes);
    return raw(qsizetype(n));
}

// The result owns its bytes: either the put-aside buffer itself or a copy.
QByteArray QOrvDocReader::raw(qsizetype n)
{
    QByteArray out;
    if (takeAside(n, out))
        return out;
    const uchar *p = take(n);
    if (!p)
        return QByteArray();
    out = freshBuffer<QByteArray>(n);
    std::memcpy(out.data(), p, size_t(n));
    return out;
}

// maxBytes limits the UTF-8 bytes, not the characters.
QString QOrvDocReader::string(quint32 maxBytes)
{
    return QString::fromUtf8(bytes(maxBytes));
}

// Reads a count and refuses it before anything is allocated for it: 1000 elements of at least 4
// bytes need 4000 bytes, so with 3000 left the count fails. Gives 0 on failure.
quint32 QOrvDocReader::count(quint32 minElemBytes, quint32 maxCount)
{
    const quint32 n = u32();
    if (!m_ok)
        return 0;
    if (n > maxCount || qsizetype(n) * qsizetype(qMax<quint32>(minElemBytes, 0)) > left()) {
        m_pos -= 4;
        fail(CauseCount);
        return 0;
    }
    return n;
}

// n elements of T in file order, taken in one piece; on a little-endian
// host they are already in memory order.
template <typename T, typename V>
QVector<V> QOrvDocReader::takeArray(quint32 n)
{
    static_assert(sizeof(T) == sizeof(V), "file and memory elements differ in size");
    QVector<V> v;
    // After a failed count n is 0, but take() still gives null on a failed reader, so the result
    // is empty.
    const uchar *p = take(qsizetype(n) * qsizetype(sizeof(T)));
    if (!p)
        return {};
    v = freshBuffer<QVector<V>>(qsizetype(n));
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (n)
        std::memcpy(v.data(), p, size_t(n) * sizeof(T));
#else
    for (quint32 i = 0; i < n; ++i)
        v[qsizetype(i)] = V(qFromLittleEndian<T>(p + size_t(i) * sizeof(T)));
#endif
    return v;
}

QVector<int> QOrvDocReader::intVector(quint32 maxCount)
{
    return takeArray<qint32, int>(count(4, maxCount));
}

QVector<uint> QOrvDocReader::uintVector(quint32 maxCount)
{
    return takeArray<quint32, uint>(count(4, maxCount));
}

QVector<uchar> QOrvDocReader::byteVector(quint32 maxCount)
{
    const quint32 n = count(1, maxCount);
    QVector<uchar> v;
    if (takeAside(qsizetype(n), v))
        return v;
    const uchar *p = take(qsizetype(n));
    if (!p)
        return QVector<uchar>();
    // One copy of the block (planes run to megabytes), not a cell at a time.
    v = freshBuffer<QVector<uchar>>(qsizetype(n));
    if (n)
        std::memcpy(v.data(), p, size_t(n));
    return v;
}

QVector<ushort> QOrvDocReader::u16Vector(quint32 maxCount)
{
    const quint32 n = count(2, maxCount);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // A put-aside buffer holds the bytes in file order, which are ushort values only on a
    // little-endian host; elsewhere takeArray() converts them. The store compares bytes, hence n *
    // 2.
    QVector<ushort> v;
    if (takeAside(qsizetype(n) * 2, v))
        return v;
#endif
    return takeArray<quint16, ushort>(n);
}

QStringList QOrvDocReader::stringList(quint32 maxCount)
{
    // Even an empty string takes the 4 bytes of its length, which bounds the count.
    const quint32 n = count(4, maxCount);
    QStringList l;
    for (quint32 i = 0; i < n && m_ok; ++i)
        l.append(string());
    // Never a partial list: a failure at any string gives an empty one.
    return m_ok ? l : QStringList();
}

QImage QOrvDocReader::image(int maxSide)
{
    const quint32 w = u32();
    const quint32 h = u32();
    // 0 x 0 stands for no picture and is not a failure; a single zero side is refused below.
    if (!m_ok || (w == 0 && h == 0))
        return {};
    // The pixels must fit in what is left before the image is allocated: 100 x 50 needs 20000
    // bytes. The product is taken in 64 bits, as two u32 sides could overflow 32.
    if (w == 0 || h == 0 || w > quint32(maxSide) || h > quint32(maxSide)
        || qint64(w) * qint64(h) * 4 > left()) {
        m_pos -= 8;
        fail(CauseCount);
        return {};
    }
    QImage img(int(w), int(h), QImage::Format_ARGB32);
    if (img.isNull()) {
        fail();
        return {};
    }
    // Taken a row at a time, so a source unpacks no further than the row being read.
    for (int y = 0; y < int(h); ++y) {
        const uchar *p = take(qsizetype(w) * 4);
        if (!p)
            return {};
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        // The stored words are the picture's own pixels.
        std::memcpy(line, p, size_t(w) * 4);
#else
        for (quint32 x = 0; x < w; ++x)
            line[x] = qFromLittleEndian<quint32>(p + 4 * x);
#endif
    }
    return m_ok ? img : QImage();
}

// Gives a reader for the next block, which must carry this tag, and moves past the whole block at
// once. What the record then does wrong shows only in the returned reader, so the caller must
// check that one.
QOrvDocReader QOrvDocReader::block(quint32 tag)
{
    const qsizetype at = m_pos;
    const quint32 t = u32();
    const quint32 len = u32();
    if (m_ok && (t != tag || qsizetype(len) > left())) {
        m_pos = at;
        fail(t != tag ? CauseBlockTag : CauseBlockLength);
    }
    if (!m_ok) {
        // A failed reader that carries the cause, so that a caller who looks only at the block
        // still sees it.
        QOrvDocReader bad;
        bad.m_failure = m_failure;
        bad.m_ok = false;
        return bad;
    }
    // Its bytes come as its record reads them.
    QOrvDocReader b = sub(m_pos, qsizetype(len), tag);
    m_pos += len;
    return b;
}

// Made on first use and then shared with block and nested readers, so that the limits hold for
// them together and not for each apart.
const std::shared_ptr<QOrvDocReader::UnknownTally> &QOrvDocReader::tally()
{
    if (!m_tally)
        m_tally = std::make_shared<UnknownTally>();
    return m_tally;
}

// m_judge and m_check are not handed on: they apply to the blocks of the reader they were set on.
QOrvDocReader QOrvDocReader::sub(qsizetype at, qsizetype len, quint32 tag)
{
    QOrvDocReader b(m_data + at, len);
    b.m_base = m_base + at;
    b.m_tag = tag;
    b.m_aside = m_aside;
    b.m_tally = tally();
    b.m_carried = m_carried;
    if (m_source) {
        b.m_source = m_source;
        b.m_origin = m_origin + at;
        // What is already filled, seen from the block's start: with 500 filled and a block of 50,
        // a start at 400 gives 50, at 480 gives 20, at 600 gives 0.
        b.m_filled = qBound<qsizetype>(0, m_filled - at, len);
    }
    return b;
}

// A record must use its block to the last byte; what is left over is a failure.
bool QOrvDocReader::finish()
{
    if (m_ok && m_pos != m_size)
        fail(CauseLeftOver);
    return m_ok;
}

// Hands known blocks to their functions in file order and keeps the others as bytes. A known block
// may come once, while unknown ones may repeat. A function reports trouble through the reader it
// is given.
bool QOrvDocReader::readBlocks(const QList<QPair<quint32, BlockFn>> &known, QOrvDocBlockList *unknown)
{
    // Each block is read as it comes, so that a record that ends before its
    // block stops the reading there: the rest of the block is never
    // brought in. (Read after an index of every block, a block of 900 MiB
    // of zeros whose record ends at its first bytes was unpacked whole
    // before it was refused.) Each block's header is judged before its
    // payload is read or brought in: a damaged file stops there.
    QList<bool> seen(known.size(), false);
    QOrvDocBlockList kept;
    while (m_ok && m_pos < m_size) {
        const qsizetype at = m_pos;
        const quint32 t = u32();
        const quint32 len = u32();
        if (!m_ok)
            break;
        // m_pos goes back to the header before each of these refusals, so that the failure points
        // at the block's start.
        if (qsizetype(len) > left()) {
            m_pos = at;
            failInBlock(CauseBlockLength, t);
            break;
        }
        if (t == 0) {
            m_pos = at;
            failInBlock(CauseNoTag, t);
            break;
        }
        qsizetype k = 0;
        while (k < known.size() && known[k].first != t)
            ++k;
        const bool isKnown = k < known.size();
        if (isKnown && seen[k]) {
            m_pos = at;
            failInBlock(CauseDuplicate, t);
            break;
        }
        if (!isKnown) {
            const UnknownTally &tallied = *tally();
            // The file's own blocks never use what the documents it carries
            // add, whichever comes first: only the documents' own blocks do.
            if (tallied.blocks >= tallied.allowed || (!m_carried && tallied.outerBlocks >= maxUnknownBlocks)
                || qsizetype(len) > maxUnknownBytes - tallied.bytes) {
                m_pos = at;
                failInBlock(CauseUnknownLimit, t);
                break;
            }
            // The file's own blocks of a newer version share their bytes
            // with its archive, whichever of them comes first.
            if (!m_carried && qint64(len) > QProjectArchive::maxTotalBytes() - tallied.archive - tallied.outer) {
                m_pos = at;
                failInBlock(CauseArchiveBound, t);
                break;
            }
        }
        // The caller's own say on tag and length, asked before any of the payload is unpacked.
        if (m_judge) {
            const Cause judged = m_judge(t, qsizetype(len), isKnown);
            if (judged != CauseNone) {
                m_pos = at;
                failInBlock(judged, t);
                break;
            }
        }
        if (!isKnown) {
            // Counted once the header has passed every test, and before the payload is brought in.
            UnknownTally &tallied = *tally();
            ++tallied.blocks;
            tallied.bytes += qsizetype(len);
            if (!m_carried) {
                ++tallied.outerBlocks;
                tallied.outer += qsizetype(len);
            }
            if (!bringInBlock(t, m_pos, qsizetype(len), true))
                break;
        }
        // The source unpacks what it knows of a known block's record its
        // own way, as far as the record goes.
        qsizetype prepared = -1;
        // Only when the payload starts exactly where the unpacked bytes end, as the source's
        // stream runs in order.
        if (isKnown && m_source && m_pos == m_filled) {
            prepared = m_source->prepareBlock(t, m_origin + m_pos, qsizetype(len));
            if (prepared < 0) {
                failInBlock(CauseSource, t);
                break;
            }
            // prepareBlock() answers in the source's offsets: with an origin of 1000, an answer of
            // 1600 means 600 bytes are filled here.
            m_filled = prepared - m_origin;
        }
        if (m_check) {
            // The check reads through a reader of its own, so m_pos stays at the payload for the
            // block's function.
            QOrvDocReader payload = sub(m_pos, qsizetype(len), t);
            const Cause checked = m_check(t, payload);
            if (checked != CauseNone) {
                m_pos = at;
                failInBlock(checked, t);
                break;
            }
        }
        if (!isKnown) {
            // A block its source unpacked into a buffer of its own is that
            // buffer.
            QByteArray payload;
            if (!m_aside || !m_aside->take(m_data + m_pos, qsizetype(len), payload)) {
                // The payload was not taken whole, so values put aside from it go back to the body
                // first; the copy below reads the body directly and would miss them.
                if (m_aside)
                    m_aside->restore(m_data + m_pos, qsizetype(len));
                payload = QByteArray(m_data + m_pos, qsizetype(len));
            }
            kept.append(QOrvDocBlock{t, payload});
        } else {
            seen[k] = true;
            QOrvDocReader b = sub(m_pos, qsizetype(len), t);
            known[k].second(b);
            // finish() also refuses a record that stopped short of its block's end.
            if (!b.finish()) {
                adoptFailure(b);
                break;
            }
            // What the record read is there now, whatever the source did.
            if (m_source)
                m_filled = qMax(m_filled, m_pos + qsizetype(len));
        }
        // Moves by the stated length; the block's own reader never moved this one.
        m_pos += len;
    }
    // Kept only when the whole body holds: a refused file keeps nothing.
    if (m_ok && unknown)
        *unknown = kept;
    return m_ok;
}
