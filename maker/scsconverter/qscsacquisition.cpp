#include "qscsacquisition.h"

#include "orvbytereader.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <isa-l/crc.h>

#include <charconv>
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

// The samples' own check of format 2 (see the header): A the sum of the
// samples, B the sum of each times its place in the block (1 for the
// first), both modulo 2^32.
struct SampleCheck
{
    quint32 a = 0;
    quint32 b = 0;
};

// Sums of rows of samples, each (step, feed) row over its needles, and the
// sample check carried over them (rows from firstRow of the block). 65535 x
// 65536 needles still fits 32 bits unsigned. The samples lie at any
// alignment: loaded through memcpy, which the compiler turns into unaligned
// vector loads. One call for many rows: a call per row of 200 needles cost
// more than its sum (the benchmark's sums took twice the time row by row).
// Compiled for AVX2 beside the baseline: bench/scsconverter's budget (the
// conversion at most twice the read of its file) holds with AVX2 and not
// without (three times). GCC only: the clang trees (sanitizers) run the
// baseline loop on every machine, so the tests run both.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void sumRows(const uchar *raw, qsizetype rows, int needles, qint64 *out, qsizetype firstRow, SampleCheck *check)
{
    for (qsizetype r = 0; r < rows; ++r) {
        const uchar *p = raw + 2 * r * needles;
        quint32 s = 0;
        quint32 t = 0;
        for (int n = 0; n < needles; ++n) {
            quint16 v;
            if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
                std::memcpy(&v, p + 2 * n, 2);
            else
                v = qFromLittleEndian<quint16>(p + 2 * n);
            s += v;
            t += quint32(n) * v;
        }
        out[r] = s;
        // Sample i = row x needles + n weighs i + 1.
        check->a += s;
        check->b += (quint32(quint64(firstRow + r) * quint64(needles)) + 1u) * s + t;
    }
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

// What a read found: the header, the ranges and where the samples lie.
struct Parsed
{
    quint32 projectVersion = 0;
    int needles = 0;
    int steps = 0;
    int feeds = 0;
    QVector<QScsAcquisition::Range> ranges;
    // The samples in the bytes, and their row sums.
    const char *samples = nullptr;
    RowSums sums;
};

bool failWith(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// The header after magic and versions (offset 8): project version, needles,
// steps, feeds.
bool readHeaderFields(OrvByteReader &head, Parsed *p, QString *error)
{
    quint32 needles = 0;
    quint32 steps = 0;
    quint32 feeds = 0;
    // The caller has the whole header: these cannot run short.
    head.u32(&p->projectVersion);
    head.u32(&needles);
    head.u32(&steps);
    head.u32(&feeds);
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
bool readRanges(OrvByteReader &b, int steps, QVector<QScsAcquisition::Range> *ranges, QString *error)
{
    quint32 count = 0;
    if (!b.u32(&count))
        return failWith(error, QStringLiteral("Elenco delle zone troncato") + at(b.pos()));
    if (count > quint32(QScsAcquisition::kMaxRanges) || b.left() < qint64(count) * (kRangeFixedBytes + 1))
        return failWith(error, QStringLiteral("Numero di zone non valido: %1").arg(count) + at(b.pos() - 4));
    for (quint32 i = 0; i < count; ++i) {
        const qint64 rangeAt = b.pos();
        quint8 n = 0;
        if (!b.u8(&n))
            return failWith(error, QStringLiteral("Zona %1 troncata").arg(i + 1) + at(rangeAt));
        if (n < 1 || n > QScsAcquisition::kMaxNameBytes || b.left() < n + kRangeFixedBytes - 1)
            return failWith(error, QStringLiteral("Nome della zona %1 non valido").arg(i + 1) + at(rangeAt));
        const char *name = b.take(n);
        if (!validName(name, n))
            return failWith(error, QStringLiteral("Nome della zona %1 non valido").arg(i + 1) + at(rangeAt));
        QScsAcquisition::Range r;
        r.name = QByteArray(name, n);
        // Checked above: the five values are there.
        b.i32(&r.firstStep);
        b.i32(&r.lastStep);
        b.i32(&r.value1);
        b.i32(&r.value2);
        b.i32(&r.valueEnd);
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
        return failWith(error, QStringLiteral("Elenco delle zone con byte in più") + at(b.pos()));
    return true;
}

// The major version a reader knows, or false with the reason.
bool knownMajor(quint32 versions, QString *error)
{
    const quint16 major = quint16(versions & 0xffff);
    if (major >= QScsAcquisition::kOldestMajor && major <= QScsAcquisition::kMajor)
        return true;
    return failWith(error, QStringLiteral("Versione %1.%2 del file di acquisizione non supportata (questo convertitore legge "
                                          "dalla %3.0 alla %4.%5)")
                               .arg(major)
                               .arg(versions >> 16)
                               .arg(QScsAcquisition::kOldestMajor)
                               .arg(QScsAcquisition::kMajor)
                               .arg(QScsAcquisition::kMinor));
}

constexpr char kDamaged[] = "File di acquisizione danneggiato: somma di controllo errata";
constexpr char kSamplesDamaged[] = "File di acquisizione danneggiato: somma di controllo dei campioni errata";

// Where the samples that the CRC-32 leaves to their own check lie in a file
// of format 2: the first "SMPL" block of 8 bytes or more, after its check,
// found by the blocks' tags and lengths alone (what a streaming reader can
// know before it judges anything). Empty (at 0) when there is none.
struct Hole
{
    qint64 at = 0;
    qint64 size = 0;
};

Hole samplesHole(const char *data, qint64 end)
{
    qint64 pos = kHeaderBytes;
    while (end - pos >= kBlockHeadBytes) {
        const quint32 length = qFromLittleEndian<quint32>(data + pos + 4);
        if (qint64(length) > end - pos - kBlockHeadBytes)
            break;
        if (std::memcmp(data + pos, "SMPL", 4) == 0 && length >= 8)
            return {pos + kBlockHeadBytes + 8, qint64(length) - 8};
        pos += kBlockHeadBytes + length;
    }
    return {};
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
    OrvByteReader head(bytes.constData() + 4, kHeaderBytes - 4, 4);
    quint32 versions = 0;
    head.u32(&versions);
    if (!knownMajor(versions, error))
        return false;
    const bool checkedSamples = (versions & 0xffff) >= 2;
    const quint32 stored = qFromLittleEndian<quint32>(bytes.constData() + size - 4);
    const Hole hole = checkedSamples ? samplesHole(bytes.constData(), size - 4) : Hole();
    quint32 crc = crcOf(bytes.constData(), hole.size ? hole.at : size - 4);
    if (hole.size)
        crc = crc32_gzip_refl(crc, reinterpret_cast<const unsigned char *>(bytes.constData()) + hole.at + hole.size,
                              quint64(size - 4 - hole.at - hole.size));
    if (crc != stored)
        return fail(QString::fromUtf8(kDamaged));

    Parsed p;
    if (!readHeaderFields(head, &p, error))
        return false;

    bool haveRanges = false;
    OrvByteReader c(bytes.constData() + kHeaderBytes, size - kHeaderBytes - 4, kHeaderBytes);
    while (c.left() > 0) {
        const qint64 blockAt = c.pos();
        const char *tagAt = c.take(4);
        quint32 length = 0;
        if (!tagAt || !c.u32(&length))
            return fail(QStringLiteral("Blocco troncato") + at(blockAt));
        const QByteArray tag(tagAt, 4);
        if (c.left() < length)
            return fail(QStringLiteral("Blocco %1 più lungo del file").arg(QString::fromLatin1(tag.toHex())) + at(blockAt));
        OrvByteReader b(c.take(length), length, blockAt + kBlockHeadBytes);
        if (tag == "RNGS") {
            if (haveRanges)
                return fail(QStringLiteral("Elenco delle zone ripetuto") + at(blockAt));
            haveRanges = true;
            if (!readRanges(b, p.steps, &p.ranges, error))
                return false;
        } else if (tag == "SMPL") {
            if (p.samples)
                return fail(QStringLiteral("Campioni ripetuti") + at(blockAt));
            const qsizetype rows = qsizetype(p.steps) * p.feeds;
            const qint64 expected = qint64(rows) * p.needles * 2 + (checkedSamples ? 8 : 0);
            if (qint64(length) != expected)
                return fail(QStringLiteral("Campioni di %1 byte invece di %2").arg(length).arg(expected) + at(blockAt));
            SampleCheck want;
            if (checkedSamples) {
                b.u32(&want.a);
                b.u32(&want.b);
            }
            p.samples = b.take(b.left());
            p.sums = RowSums(rows);
            SampleCheck got;
            sumRows(reinterpret_cast<const uchar *>(p.samples), rows, p.needles, p.sums.data.get(), 0, &got);
            if (checkedSamples && (got.a != want.a || got.b != want.b))
                return fail(QString::fromUtf8(kSamplesDamaged));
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
    // The sample check as the format defines it, sample by sample (the
    // reader's goes row by row).
    SampleCheck check;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        check.a += samples.at(i);
        check.b += quint32(i + 1) * samples.at(i);
    }
    out.append("SMPL", 4);
    u32(quint32(8 + samples.size() * 2));
    u32(check.a);
    u32(check.b);
    const qsizetype samplesAt = out.size();
    out.resize(samplesAt + samples.size() * 2);
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples.at(i), out.data() + samplesAt + 2 * i);
    // Every byte but the samples.
    quint32 crc = crcOf(out.constData(), samplesAt);
    u32(crc);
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

    // The next n bytes of the body (n <= capacity()), checksummed unless
    // they are samples with a check of their own; null when they cannot be
    // read.
    const char *take(qint64 n, bool crc = true)
    {
        if (n > m_left || !fill(n)) {
            m_failed = true;
            return nullptr;
        }
        const char *p = m_buffer.constData() + m_pos;
        if (crc)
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
    bool skip(qint64 n, bool crc = true)
    {
        while (n > 0) {
            const qint64 k = qMin(n, m_capacity);
            if (!take(k, crc))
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
// taken from the samples as they pass. After the first fault (or with
// failed already set) only the blocks' tags and lengths are followed, to
// the end, so the CRC-32 leaves out the samples samplesHole() would; the
// first fault's reason is kept. False when anything was refused.
bool walk(Stream &s, bool checkedSamples, Parsed *p, RowSums *sums, QString *error, bool failed)
{
    // Rows are read and summed (and checked) in pieces that stay in the
    // first-level cache between the two.
    constexpr qint64 kPiece = qint64(1) << 15;
    bool haveRanges = false;
    bool haveSamples = false;
    bool holeTaken = false;
    auto fault = [&](const QString &why) {
        if (!failed && error)
            *error = why;
        failed = true;
    };
    while (s.left() > 0 && !s.failed()) {
        const qint64 blockAt = s.offset();
        const char *head = s.left() >= kBlockHeadBytes ? s.take(kBlockHeadBytes) : nullptr;
        if (!head) {
            fault(QStringLiteral("Blocco troncato") + at(blockAt));
            s.skip(s.left());
            break;
        }
        const QByteArray tag(head, 4);
        const quint32 length = qFromLittleEndian<quint32>(head + 4);
        if (qint64(length) > s.left()) {
            fault(QStringLiteral("Blocco %1 più lungo del file").arg(QString::fromLatin1(tag.toHex())) + at(blockAt));
            s.skip(s.left());
            break;
        }
        const bool hole = checkedSamples && !holeTaken && tag == "SMPL" && length >= 8;
        holeTaken = holeTaken || hole;
        // Past a fault, or a block it cannot read: the bytes, as they count.
        auto pass = [&]() {
            if (hole) {
                if (s.skip(8))
                    s.skip(length - 8, false);
            } else {
                s.skip(length);
            }
        };
        if (failed) {
            pass();
        } else if (tag == "RNGS") {
            if (haveRanges) {
                fault(QStringLiteral("Elenco delle zone ripetuto") + at(blockAt));
                pass();
                continue;
            }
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
            OrvByteReader b(in, length, blockAt + kBlockHeadBytes);
            QString why;
            if (!readRanges(b, p->steps, &p->ranges, &why))
                fault(why);
        } else if (tag == "SMPL") {
            const qint64 rowBytes = qint64(p->needles) * 2;
            const qsizetype rows = qsizetype(p->steps) * p->feeds;
            const qint64 expected = rows * rowBytes + (checkedSamples ? 8 : 0);
            if (haveSamples) {
                fault(QStringLiteral("Campioni ripetuti") + at(blockAt));
                pass();
                continue;
            }
            haveSamples = true;
            if (qint64(length) != expected) {
                fault(QStringLiteral("Campioni di %1 byte invece di %2").arg(length).arg(expected) + at(blockAt));
                pass();
                continue;
            }
            SampleCheck want;
            if (checkedSamples) {
                const char *c = s.take(8);
                if (!c)
                    return false;
                want.a = qFromLittleEndian<quint32>(c);
                want.b = qFromLittleEndian<quint32>(c + 4);
            }
            const qsizetype pieceRows = qMax<qint64>(1, kPiece / rowBytes);
            *sums = RowSums(rows);
            qint64 *out = sums->data.get();
            SampleCheck got;
            for (qsizetype r = 0; r < rows;) {
                // What the buffer holds, else a piece (the buffer refills whole).
                const qsizetype inBuffer = s.buffered() / rowBytes;
                const qsizetype k = qMin(rows - r, inBuffer > 0 ? qMin(inBuffer, pieceRows) : pieceRows);
                const uchar *raw = reinterpret_cast<const uchar *>(s.take(k * rowBytes, !checkedSamples));
                if (!raw)
                    return false;
                sumRows(raw, k, p->needles, out + r, r, &got);
                r += k;
            }
            if (checkedSamples && (got.a != want.a || got.b != want.b))
                fault(QString::fromUtf8(kSamplesDamaged));
        } else {
            // Another tag: a block of a later version, skipped whole.
            s.skip(length);
        }
    }
    if (!haveRanges)
        fault(QStringLiteral("Elenco delle zone mancante"));
    else if (!haveSamples)
        fault(QStringLiteral("Campioni mancanti"));
    return !failed;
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
    // magic and the major version say first, then the checksums (a damaged
    // file is called damaged, whatever else it shows), then the rest.
    Stream s(f, size);
    const char *head = size >= kHeaderBytes + 4 ? s.take(kHeaderBytes) : nullptr;
    if (!head || std::memcmp(head, kMagic, 4) != 0)
        return s.failed() && size >= kHeaderBytes + 4 ? readFailed()
                                                      : failWith(error, QStringLiteral("Non è un file di acquisizione SCS"));
    OrvByteReader cursor(head + 4, kHeaderBytes - 4, 4);
    quint32 versions = 0;
    cursor.u32(&versions);
    if (!knownMajor(versions, error))
        return false;
    Parsed p;
    RowSums sums;
    QString why;
    const bool headerOk = readHeaderFields(cursor, &p, &why);
    const bool ok = walk(s, (versions & 0xffff) >= 2, &p, &sums, &why, !headerOk) && headerOk;
    if (s.failed())
        return readFailed();
    char trailer[4];
    if (!s.trailer(trailer))
        return readFailed();
    if (qFromLittleEndian<quint32>(trailer) != s.crc())
        return failWith(error, QString::fromUtf8(kDamaged));
    if (!ok)
        return failWith(error, why);
    return datOf(p.projectVersion, p.feeds, p.ranges, std::move(sums), dat, error);
}

bool QScsAcquisition::convert(const QByteArray &bytes, QByteArray *dat, QString *error)
{
    Parsed p;
    if (!parse(bytes, &p, error))
        return false;
    return datOf(p.projectVersion, p.feeds, p.ranges, std::move(p.sums), dat, error);
}
