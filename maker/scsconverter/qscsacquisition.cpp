#include "qscsacquisition.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <isa-l/crc.h>

#include <charconv>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr char kMagic[4] = {'O', 'S', 'A', 'Q'};
constexpr int kHeaderBytes = 24;
constexpr int kBlockHeadBytes = 8;
constexpr int kRangeFixedBytes = 1 + 5 * 4;

// zlib's CRC-32, computed by ISA-L (the same value): zlib's own took most of
// a conversion's time in the benchmark (0.7 ms of 1.8 for 3.2 MB; ISA-L 0.1).
quint32 crcOf(const char *data, qint64 size)
{
    quint32 crc = 0;
    while (size > 0) {
        const quint64 n = quint64(qMin<qint64>(size, qint64(1) << 30));
        crc = crc32_gzip_refl(crc, reinterpret_cast<const unsigned char *>(data), n);
        data += n;
        size -= qint64(n);
    }
    return crc;
}

// A bounded little-endian cursor over the bytes.
class Cursor
{
public:
    Cursor(const char *data, qint64 size, qint64 base)
        : m_p(reinterpret_cast<const uchar *>(data))
        , m_size(size)
        , m_base(base)
    {
    }
    qint64 left() const { return m_size - m_at; }
    qint64 offset() const { return m_base + m_at; }
    bool has(qint64 n) const { return n >= 0 && left() >= n; }
    quint32 u32()
    {
        const quint32 v = qFromLittleEndian<quint32>(m_p + m_at);
        m_at += 4;
        return v;
    }
    qint32 i32() { return qint32(u32()); }
    quint8 u8() { return m_p[m_at++]; }
    const char *take(qint64 n)
    {
        const char *p = reinterpret_cast<const char *>(m_p + m_at);
        m_at += n;
        return p;
    }

private:
    const uchar *m_p;
    qint64 m_size;
    qint64 m_at = 0;
    qint64 m_base;
};

QString at(qint64 offset)
{
    return QStringLiteral(" (byte %1)").arg(offset);
}

bool validName(const char *p, int n)
{
    for (int i = 0; i < n; ++i)
        if (uchar(p[i]) <= 0x20 || uchar(p[i]) >= 0x7f)
            return false;
    return true;
}

// What a read found: the header, the ranges and where the samples lie.
struct Parsed
{
    quint32 projectVersion = 0;
    int needles = 0;
    int steps = 0;
    int feeds = 0;
    QVector<QScsAcquisition::Range> ranges;
    const char *samples = nullptr;
};

bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// The header after magic and versions (offset 8): project version, needles,
// steps, feeds.
bool readHeaderFields(Cursor &head, Parsed *p, QString *error)
{
    p->projectVersion = head.u32();
    const quint32 needles = head.u32();
    const quint32 steps = head.u32();
    const quint32 feeds = head.u32();
    if (needles < 1 || needles > quint32(QScsAcquisition::kMaxNeedles))
        return failWith(error, QStringLiteral("Numero di aghi non valido: %1").arg(needles) + at(12));
    if (steps < 1 || steps > quint32(QScsAcquisition::kMaxSteps))
        return failWith(error, QStringLiteral("Numero di passi non valido: %1").arg(steps) + at(16));
    if (feeds < 1 || feeds > quint32(QScsAcquisition::kMaxFeeds))
        return failWith(error, QStringLiteral("Numero di cadute non valido: %1").arg(feeds) + at(20));
    p->needles = int(needles);
    p->steps = int(steps);
    p->feeds = int(feeds);
    return true;
}

// The payload of a "RNGS" block, whole.
bool readRanges(Cursor &b, int steps, QVector<QScsAcquisition::Range> *ranges, QString *error)
{
    if (!b.has(4))
        return failWith(error, QStringLiteral("Elenco delle zone troncato") + at(b.offset()));
    const quint32 count = b.u32();
    if (count > quint32(QScsAcquisition::kMaxRanges) || !b.has(qint64(count) * (kRangeFixedBytes + 1)))
        return failWith(error, QStringLiteral("Numero di zone non valido: %1").arg(count) + at(b.offset() - 4));
    for (quint32 i = 0; i < count; ++i) {
        const qint64 rangeAt = b.offset();
        if (!b.has(1))
            return failWith(error, QStringLiteral("Zona %1 troncata").arg(i + 1) + at(rangeAt));
        const int n = b.u8();
        if (n < 1 || n > QScsAcquisition::kMaxNameBytes || !b.has(n + kRangeFixedBytes - 1))
            return failWith(error, QStringLiteral("Nome della zona %1 non valido").arg(i + 1) + at(rangeAt));
        const char *name = b.take(n);
        if (!validName(name, n))
            return failWith(error, QStringLiteral("Nome della zona %1 non valido").arg(i + 1) + at(rangeAt));
        QScsAcquisition::Range r;
        r.name = QByteArray(name, n);
        r.firstStep = b.i32();
        r.lastStep = b.i32();
        r.value1 = b.i32();
        r.value2 = b.i32();
        r.valueEnd = b.i32();
        if (r.firstStep < 1 || r.firstStep > r.lastStep || r.lastStep > steps)
            return failWith(error, QStringLiteral("Passi %1-%2 della zona %3 fuori dal programma di %4 passi")
                                       .arg(r.firstStep)
                                       .arg(r.lastStep)
                                       .arg(i + 1)
                                       .arg(steps)
                                       + at(rangeAt));
        ranges->append(r);
    }
    if (b.left() != 0)
        return failWith(error, QStringLiteral("Elenco delle zone con byte in più") + at(b.offset()));
    return true;
}

bool parse(const QByteArray &bytes, Parsed *out, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const qint64 size = bytes.size();
    if (size > QScsAcquisition::kMaxBytes)
        return fail(QStringLiteral("File di acquisizione troppo grande: %1 byte").arg(size));
    if (size < kHeaderBytes + 4 || std::memcmp(bytes.constData(), kMagic, 4) != 0)
        return fail(QStringLiteral("Non è un file di acquisizione SCS"));
    Cursor head(bytes.constData() + 4, kHeaderBytes - 4, 4);
    const quint32 versions = head.u32();
    const quint16 major = quint16(versions & 0xffff);
    if (major != QScsAcquisition::kMajor)
        return fail(QStringLiteral("Versione %1.%2 del file di acquisizione non supportata (questo convertitore legge la %3.%4)")
                        .arg(major)
                        .arg(versions >> 16)
                        .arg(QScsAcquisition::kMajor)
                        .arg(QScsAcquisition::kMinor));
    const quint32 stored = qFromLittleEndian<quint32>(bytes.constData() + size - 4);
    if (crcOf(bytes.constData(), size - 4) != stored)
        return fail(QStringLiteral("File di acquisizione danneggiato: somma di controllo errata"));

    Parsed p;
    if (!readHeaderFields(head, &p, error))
        return false;

    bool haveRanges = false;
    Cursor c(bytes.constData() + kHeaderBytes, size - kHeaderBytes - 4, kHeaderBytes);
    while (c.left() > 0) {
        const qint64 blockAt = c.offset();
        if (!c.has(kBlockHeadBytes))
            return fail(QStringLiteral("Blocco troncato") + at(blockAt));
        const QByteArray tag(c.take(4), 4);
        const quint32 length = c.u32();
        if (!c.has(length))
            return fail(QStringLiteral("Blocco %1 più lungo del file").arg(QString::fromLatin1(tag.toHex())) + at(blockAt));
        Cursor b(c.take(length), length, blockAt + kBlockHeadBytes);
        if (tag == "RNGS") {
            if (haveRanges)
                return fail(QStringLiteral("Elenco delle zone ripetuto") + at(blockAt));
            haveRanges = true;
            if (!readRanges(b, p.steps, &p.ranges, error))
                return false;
        } else if (tag == "SMPL") {
            if (p.samples)
                return fail(QStringLiteral("Campioni ripetuti") + at(blockAt));
            const qint64 expected = qint64(p.steps) * p.feeds * p.needles * 2;
            if (qint64(length) != expected)
                return fail(QStringLiteral("Campioni di %1 byte invece di %2").arg(length).arg(expected) + at(blockAt));
            p.samples = b.take(length);
        }
        // Another tag: a block of a later version, skipped whole.
    }
    if (!haveRanges)
        return fail(QStringLiteral("Elenco delle zone mancante"));
    if (!p.samples)
        return fail(QStringLiteral("Campioni mancanti"));
    *out = std::move(p);
    return true;
}

// Sums of rows of samples, each (step, feed) row over its needles. 65535 x
// 65536 needles still fits 32 bits unsigned. The samples lie at any
// alignment: loaded through memcpy, which the compiler turns into unaligned
// vector loads. One call for many rows: a call per row of 200 needles cost
// more than its sum (the benchmark's sums took twice the time row by row).
// The portable form; the processor's own below where it has them.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void sumRowsPortable(const uchar *raw, qsizetype rows, int needles, qint64 *out)
{
    for (qsizetype r = 0; r < rows; ++r) {
        const uchar *p = raw + 2 * r * needles;
        quint32 s = 0;
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            for (int n = 0; n < needles; ++n) {
                quint16 v;
                std::memcpy(&v, p + 2 * n, 2);
                s += v;
            }
        } else {
            for (int n = 0; n < needles; ++n)
                s += qFromLittleEndian<quint16>(p + 2 * n);
        }
        out[r] = s;
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
#define SCS_HAVE_AVX512_SUMS 1
#if !defined(__clang__)
// GCC 12's AVX-512 intrinsics start their results from an undefined vector
// and warn about it where they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Written by hand: what the compiler makes of the loop above widens every
// sample to 32 bits and ends each row of 200 needles in a scalar tail; it
// cost about 0.6 of the file's read in the benchmark, this a fifth of that.
// Each sample biased by -32768 becomes a signed 16-bit value that vpmaddwd
// adds in pairs into 32-bit lanes; the bias is given back at the end. All
// in 32 bits modulo 2^32, which is exact as the true sum fits 32 bits. The
// last part of a row is a masked load, which never touches the bytes past
// the mask (a row may end where the buffer ends).
__attribute__((target("avx512f,avx512bw"))) void sumRowsAvx512(const uchar *raw, qsizetype rows, int needles,
                                                                 qint64 *out)
{
    const __m512i bias = _mm512_set1_epi16(qint16(-32768));
    const __m512i ones = _mm512_set1_epi16(1);
    const int whole = needles / 32;
    const int tail = needles % 32;
    const __mmask32 tailMask = __mmask32((quint64(1) << tail) - 1);
    // Masked-off lanes load as 0 and count -32768 as the others do.
    const quint32 given = quint32(whole + (tail ? 1 : 0)) * 32u * 32768u;
    for (qsizetype r = 0; r < rows; ++r) {
        const uchar *p = raw + 2 * r * needles;
        __m512i acc = _mm512_setzero_si512();
        for (int i = 0; i < whole; ++i) {
            const __m512i v = _mm512_loadu_si512(p + 64 * i);
            acc = _mm512_add_epi32(acc, _mm512_madd_epi16(_mm512_xor_si512(v, bias), ones));
        }
        if (tail) {
            const __m512i v = _mm512_maskz_loadu_epi16(tailMask, p + 64 * whole);
            acc = _mm512_add_epi32(acc, _mm512_madd_epi16(_mm512_xor_si512(v, bias), ones));
        }
        out[r] = quint32(_mm512_reduce_add_epi32(acc)) + given;
    }
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

void sumRows(const uchar *raw, qsizetype rows, int needles, qint64 *out)
{
#ifdef SCS_HAVE_AVX512_SUMS
    static const bool avx512 = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512f");
    if (avx512) {
        sumRowsAvx512(raw, rows, needles, out);
        return;
    }
#endif
    sumRowsPortable(raw, rows, needles, out);
}

// Row sums in a buffer of their own, not zero-filled first: every row is
// written (a 64 KiB fill was a percent of the benchmark's conversion).
struct RowSums
{
    explicit RowSums(qsizetype rows = 0)
        : data(rows > 0 ? new qint64[size_t(rows)] : nullptr)
        , size(qMax<qsizetype>(0, rows))
    {
    }
    std::unique_ptr<qint64[]> data;
    qsizetype size;
};

RowSums rowSums(const uchar *raw, qsizetype rows, int needles)
{
    RowSums sums(rows);
    sumRows(raw, rows, needles, sums.data.get());
    return sums;
}

RowSums rowSums(const quint16 *samples, qsizetype rows, int needles)
{
    RowSums sums(rows);
    qint64 *out = sums.data.get();
    for (qsizetype r = 0; r < rows; ++r) {
        const quint16 *p = samples + r * needles;
        quint32 s = 0;
        for (int n = 0; n < needles; ++n)
            s += p[n];
        out[r] = s;
    }
    return sums;
}

// The ".dat" text, written straight into one buffer (no number or line of
// its own allocation). The row sums become running totals per feed, in
// place, so a long range costs what a short one does.
bool datOf(quint32 version, int feeds, const QVector<QScsAcquisition::Range> &ranges, RowSums sums, QByteArray *dat,
           QString *error)
{
    const qsizetype steps = feeds > 0 ? sums.size / feeds : 0;
    qint64 *totals = sums.data.get();
    for (qsizetype i = feeds; i < steps * feeds; ++i)
        totals[i] += totals[i - feeds];

    // "ZONA_SCS " name, two values, 16 absorptions, the closing value, each
    // number at most 20 characters and a blank, then CR LF.
    constexpr qsizetype kNumber = 21;
    constexpr qsizetype kLine = 9 + 1 + (2 + QScsAcquisition::kDatFeeds + 1) * kNumber + 2;
    qsizetype size = 13 + kNumber + 2;
    for (const QScsAcquisition::Range &range : ranges)
        size += kLine + range.name.size();
    QByteArray out(size, Qt::Uninitialized);
    char *w = out.data();
    char *const limit = out.data() + out.size();
    auto text = [&w](const char *s, size_t n) {
        std::memcpy(w, s, n);
        w += n;
    };
    auto number = [&w, limit](qint64 v) { w = std::to_chars(w, limit, v).ptr; };
    text("VERSIONE_SCS ", 13);
    number(version);
    text("\r\n", 2);
    for (int r = 0; r < ranges.size(); ++r) {
        const QScsAcquisition::Range &range = ranges.at(r);
        // The reader has checked them; an acquisition built in memory may not be.
        if (range.firstStep < 1 || range.firstStep > range.lastStep || range.lastStep > steps)
            return failWith(error, QStringLiteral("Passi %1-%2 della zona %3 fuori dal programma di %4 passi")
                                       .arg(range.firstStep)
                                       .arg(range.lastStep)
                                       .arg(r + 1)
                                       .arg(steps));
        text("ZONA_SCS ", 9);
        text(range.name.constData(), size_t(range.name.size()));
        *w++ = ' ';
        number(range.value1);
        *w++ = ' ';
        number(range.value2);
        *w++ = ' ';
        const qint64 *before = range.firstStep > 1 ? totals + qsizetype(range.firstStep - 2) * feeds : nullptr;
        const qint64 *last = totals + qsizetype(range.lastStep - 1) * feeds;
        for (int f = 0; f < QScsAcquisition::kDatFeeds; ++f) {
            const qint64 v = f < feeds ? last[f] - (before ? before[f] : 0) : 0;
            if (v > std::numeric_limits<qint32>::max()) {
                if (error)
                    *error = QStringLiteral("Assorbimento della zona %1 (%2), caduta %3 fuori scala: %4")
                                 .arg(r + 1)
                                 .arg(QString::fromLatin1(range.name))
                                 .arg(f + 1)
                                 .arg(v);
                return false;
            }
            number(v);
            *w++ = ' ';
        }
        number(range.valueEnd);
        text(" \r\n", 3);
    }
    out.truncate(w - out.data());
    *dat = std::move(out);
    return true;
}

} // namespace

bool QScsAcquisition::fromBytes(const QByteArray &bytes, QString *error)
{
    Parsed p;
    if (!parse(bytes, &p, error))
        return false;
    const qsizetype count = qsizetype(p.steps) * p.feeds * p.needles;
    QVector<quint16> s(count);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(s.data(), p.samples, size_t(count) * 2);
    } else {
        for (qsizetype i = 0; i < count; ++i)
            s[i] = qFromLittleEndian<quint16>(p.samples + 2 * i);
    }
    projectVersion = p.projectVersion;
    needles = p.needles;
    steps = p.steps;
    feeds = p.feeds;
    ranges = p.ranges;
    samples = std::move(s);
    return true;
}

QByteArray QScsAcquisition::toBytes() const
{
    QByteArray out;
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    out.append(kMagic, 4);
    u32(quint32(kMajor) | (quint32(kMinor) << 16));
    u32(projectVersion);
    u32(quint32(needles));
    u32(quint32(steps));
    u32(quint32(feeds));

    QByteArray r;
    {
        QByteArray keep;
        keep.swap(out);
        u32(quint32(ranges.size()));
        for (const Range &range : ranges) {
            out.append(char(range.name.size()));
            out.append(range.name);
            u32(quint32(range.firstStep));
            u32(quint32(range.lastStep));
            u32(quint32(range.value1));
            u32(quint32(range.value2));
            u32(quint32(range.valueEnd));
        }
        r.swap(out);
        out.swap(keep);
    }
    out.append("RNGS", 4);
    u32(quint32(r.size()));
    out.append(r);
    out.append("SMPL", 4);
    u32(quint32(samples.size() * 2));
    const qsizetype at = out.size();
    out.resize(at + samples.size() * 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples.at(i), out.data() + at + 2 * i);
    u32(crcOf(out.constData(), out.size()));
    return out;
}

bool QScsAcquisition::toDat(QByteArray *dat, QString *error) const
{
    const qsizetype rows = qsizetype(steps) * feeds;
    if (needles < 1 || rows < 1 || samples.size() != rows * needles) {
        if (error)
            *error = QStringLiteral("Acquisizione incompleta");
        return false;
    }
    return datOf(projectVersion, feeds, ranges, rowSums(samples.constData(), rows, needles), dat, error);
}

namespace {

// The file read once, front to back, through one buffer: a handful of large
// reads (a read costs microseconds), every field taken in place, the
// checksum taken on the bytes as they are handed out, so the samples are
// summed where the checksum has just left them in the cache and never held
// whole.
class Stream
{
public:
    // Holds a row of the most needles (128 KiB), so a row is always taken
    // whole. Larger costs more than it saves in the program: every page of a
    // fresh buffer is a fault (about 55 us each on the build machine; 1 MiB
    // cost the program 14 ms), every read about 2 us.
    static constexpr qint64 kCapacity = qint64(1) << 18;

    Stream(QFile &file, qint64 size)
        : m_file(file)
        , m_unread(size)
        , m_left(size - 4)
        , m_capacity(qBound<qint64>(4, size, kCapacity))
        , m_buffer(m_capacity, Qt::Uninitialized)
    {
    }
    // Bytes of the body (all before the checksum) not yet taken.
    qint64 left() const { return m_left; }
    qint64 offset() const { return m_offset; }
    // Body bytes already in the buffer.
    qint64 buffered() const { return qMin(m_end - m_pos, m_left); }
    // The most taken at once: kCapacity, or the whole of a smaller file.
    qint64 capacity() const { return m_capacity; }
    quint32 crc() const { return m_crc; }
    bool failed() const { return m_failed; }

    // The next n bytes of the body (n <= capacity()), checksummed; null when
    // they cannot be read.
    const char *take(qint64 n)
    {
        if (n > m_left || !fill(n)) {
            m_failed = true;
            return nullptr;
        }
        const char *p = m_buffer.constData() + m_pos;
        m_crc = crc32_gzip_refl(m_crc, reinterpret_cast<const unsigned char *>(p), quint64(n));
        m_pos += n;
        m_left -= n;
        m_offset += n;
        return p;
    }
    bool read(char *dst, qint64 n)
    {
        while (n > 0) {
            const qint64 k = qMin(n, m_capacity);
            const char *p = take(k);
            if (!p)
                return false;
            std::memcpy(dst, p, size_t(k));
            dst += k;
            n -= k;
        }
        return true;
    }
    bool skip(qint64 n)
    {
        while (n > 0) {
            const qint64 k = qMin(n, m_capacity);
            if (!take(k))
                return false;
            n -= k;
        }
        return true;
    }
    // The four bytes after the body.
    bool trailer(char out[4])
    {
        if (m_left != 0 || !fill(4)) {
            m_failed = true;
            return false;
        }
        std::memcpy(out, m_buffer.constData() + m_pos, 4);
        m_pos += 4;
        return true;
    }

private:
    // At least n bytes in the buffer from m_pos, reading as much as fits.
    bool fill(qint64 n)
    {
        if (m_end - m_pos >= n)
            return true;
        char *b = m_buffer.data();
        std::memmove(b, b + m_pos, size_t(m_end - m_pos));
        m_end -= m_pos;
        m_pos = 0;
        while (m_end < n) {
            const qint64 want = qMin(m_capacity - m_end, m_unread);
            const qint64 got = want > 0 ? m_file.read(b + m_end, want) : 0;
            if (got <= 0)
                return false;
            m_end += got;
            m_unread -= got;
        }
        return true;
    }

    QFile &m_file;
    qint64 m_unread;
    qint64 m_left;
    qint64 m_capacity;
    qint64 m_offset = 0;
    qint64 m_pos = 0;
    qint64 m_end = 0;
    quint32 m_crc = 0;
    bool m_failed = false;
    QByteArray m_buffer;
};

// The blocks after the header, as parse() reads them, with the row sums
// taken from the samples as they pass.
bool walk(Stream &s, Parsed *p, RowSums *sums, QString *error)
{
    // Rows are checksummed and summed in pieces that stay in the first-level
    // cache between the two.
    constexpr qint64 kPiece = qint64(1) << 15;
    bool haveRanges = false;
    bool haveSamples = false;
    while (s.left() > 0) {
        const qint64 blockAt = s.offset();
        const char *head = s.left() >= kBlockHeadBytes ? s.take(kBlockHeadBytes) : nullptr;
        if (!head)
            return failWith(error, QStringLiteral("Blocco troncato") + at(blockAt));
        const QByteArray tag(head, 4);
        const quint32 length = qFromLittleEndian<quint32>(head + 4);
        if (qint64(length) > s.left())
            return failWith(error, QStringLiteral("Blocco %1 più lungo del file").arg(QString::fromLatin1(tag.toHex()))
                                       + at(blockAt));
        if (tag == "RNGS") {
            if (haveRanges)
                return failWith(error, QStringLiteral("Elenco delle zone ripetuto") + at(blockAt));
            haveRanges = true;
            // Longer than the buffer (a list of thousands of zones): read
            // through a copy.
            QByteArray payload;
            const char *in = nullptr;
            if (qint64(length) <= s.capacity()) {
                in = s.take(length);
            } else {
                payload.resize(length);
                in = s.read(payload.data(), length) ? payload.constData() : nullptr;
            }
            if (!in)
                return false;
            Cursor b(in, length, blockAt + kBlockHeadBytes);
            if (!readRanges(b, p->steps, &p->ranges, error))
                return false;
        } else if (tag == "SMPL") {
            if (haveSamples)
                return failWith(error, QStringLiteral("Campioni ripetuti") + at(blockAt));
            haveSamples = true;
            const qint64 expected = qint64(p->steps) * p->feeds * p->needles * 2;
            if (qint64(length) != expected)
                return failWith(error, QStringLiteral("Campioni di %1 byte invece di %2").arg(length).arg(expected)
                                           + at(blockAt));
            const qint64 rowBytes = qint64(p->needles) * 2;
            const qsizetype rows = qsizetype(p->steps) * p->feeds;
            const qsizetype pieceRows = qMax<qint64>(1, kPiece / rowBytes);
            *sums = RowSums(rows);
            qint64 *out = sums->data.get();
            for (qsizetype r = 0; r < rows;) {
                // What the buffer holds, else a piece (the buffer refills whole).
                const qsizetype inBuffer = s.buffered() / rowBytes;
                const qsizetype k = qMin(rows - r, inBuffer > 0 ? qMin(inBuffer, pieceRows) : pieceRows);
                const uchar *raw = reinterpret_cast<const uchar *>(s.take(k * rowBytes));
                if (!raw)
                    return false;
                sumRows(raw, k, p->needles, out + r);
                r += k;
            }
        } else if (!s.skip(length)) {
            // Another tag: a block of a later version, skipped whole.
            return false;
        }
    }
    if (!haveRanges)
        return failWith(error, QStringLiteral("Elenco delle zone mancante"));
    if (!haveSamples)
        return failWith(error, QStringLiteral("Campioni mancanti"));
    return true;
}

} // namespace

bool QScsAcquisition::convertFile(const QString &inputPath, QByteArray *dat, QString *error)
{
    const QFileInfo info(inputPath);
    if (!info.isFile())
        return failWith(error, QStringLiteral("File di acquisizione %1 non trovato").arg(inputPath));
    const qint64 size = info.size();
    if (size > kMaxBytes)
        return failWith(error, QStringLiteral("File di acquisizione troppo grande: %1 byte").arg(size));
    QFile f(inputPath);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return failWith(error, QStringLiteral("Impossibile leggere %1 (%2)").arg(inputPath, f.errorString()));
    auto readFailed = [&]() {
        return failWith(error, QStringLiteral("Impossibile leggere %1 (%2)")
                                   .arg(inputPath, f.errorString().isEmpty() ? QStringLiteral("file accorciato") : f.errorString()));
    };
    // The same checks in the same order as on bytes in memory: what the
    // magic and the major version say first, then the checksum (a damaged
    // file is called damaged, whatever else it shows), then the rest.
    Stream s(f, size);
    const char *head = size >= kHeaderBytes + 4 ? s.take(kHeaderBytes) : nullptr;
    if (!head || std::memcmp(head, kMagic, 4) != 0)
        return s.failed() && size >= kHeaderBytes + 4 ? readFailed()
                                                      : failWith(error, QStringLiteral("Non è un file di acquisizione SCS"));
    Cursor cursor(head + 4, kHeaderBytes - 4, 4);
    const quint32 versions = cursor.u32();
    const quint16 major = quint16(versions & 0xffff);
    if (major != kMajor)
        return failWith(error, QStringLiteral("Versione %1.%2 del file di acquisizione non supportata (questo convertitore legge la %3.%4)")
                                   .arg(major)
                                   .arg(versions >> 16)
                                   .arg(kMajor)
                                   .arg(kMinor));
    Parsed p;
    RowSums sums;
    QString why;
    bool ok = readHeaderFields(cursor, &p, &why) && walk(s, &p, &sums, &why);
    if (!ok && !s.failed())
        s.skip(s.left());
    if (s.failed())
        return readFailed();
    char trailer[4];
    if (!s.trailer(trailer))
        return readFailed();
    if (qFromLittleEndian<quint32>(trailer) != s.crc())
        return failWith(error, QStringLiteral("File di acquisizione danneggiato: somma di controllo errata"));
    if (!ok)
        return failWith(error, why);
    return datOf(p.projectVersion, p.feeds, p.ranges, std::move(sums), dat, error);
}

bool QScsAcquisition::convert(const QByteArray &bytes, QByteArray *dat, QString *error)
{
    Parsed p;
    if (!parse(bytes, &p, error))
        return false;
    return datOf(p.projectVersion, p.feeds, p.ranges,
                 rowSums(reinterpret_cast<const uchar *>(p.samples), qsizetype(p.steps) * p.feeds, p.needles), dat, error);
}
