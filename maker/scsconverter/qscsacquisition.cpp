#include "qscsacquisition.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <isa-l/crc.h>

#include <cstring>
#include <limits>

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

// Sum of one (step, feed) row of samples. 65535 x 65536 needles still fits
// 32 bits unsigned. The samples lie at any alignment: loaded through memcpy,
// which the compiler turns into unaligned vector loads; AVX2 where the
// processor has it (the benchmark's sums take a third of the time they take
// with SSE2 alone).
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
quint32 rowSum(const uchar *p, int needles)
{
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
    return s;
}

QVector<qint64> rowSums(const uchar *raw, qsizetype rows, int needles)
{
    QVector<qint64> sums(rows);
    for (qsizetype r = 0; r < rows; ++r)
        sums[r] = rowSum(raw + 2 * r * needles, needles);
    return sums;
}

QVector<qint64> rowSums(const quint16 *samples, qsizetype rows, int needles)
{
    QVector<qint64> sums(rows);
    qint64 *out = sums.data();
    for (qsizetype r = 0; r < rows; ++r) {
        const quint16 *p = samples + r * needles;
        quint32 s = 0;
        for (int n = 0; n < needles; ++n)
            s += p[n];
        out[r] = s;
    }
    return sums;
}

bool datOf(quint32 version, int feeds, const QVector<QScsAcquisition::Range> &ranges, const QVector<qint64> &sums,
           QByteArray *dat, QString *error)
{
    QByteArray out;
    out.reserve(32 + ranges.size() * 160);
    out += "VERSIONE_SCS " + QByteArray::number(version) + "\r\n";
    for (int r = 0; r < ranges.size(); ++r) {
        const QScsAcquisition::Range &range = ranges.at(r);
        out += "ZONA_SCS " + range.name + ' ' + QByteArray::number(range.value1) + ' '
               + QByteArray::number(range.value2) + ' ';
        for (int f = 0; f < QScsAcquisition::kDatFeeds; ++f) {
            qint64 v = 0;
            if (f < feeds)
                for (int s = range.firstStep - 1; s < range.lastStep; ++s)
                    v += sums.at(qsizetype(s) * feeds + f);
            if (v > std::numeric_limits<qint32>::max()) {
                if (error)
                    *error = QStringLiteral("Assorbimento della zona %1 (%2), caduta %3 fuori scala: %4")
                                 .arg(r + 1)
                                 .arg(QString::fromLatin1(range.name))
                                 .arg(f + 1)
                                 .arg(v);
                return false;
            }
            out += QByteArray::number(v) + ' ';
        }
        out += QByteArray::number(range.valueEnd) + " \r\n";
    }
    *dat = out;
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

// The file read once, front to back, through a buffer that stays in the
// cache: the checksum and the sums are taken on the way, so the samples are
// never held whole (the benchmark: 0.4 ms against 0.5 ms reading it all first).
class Stream
{
public:
    Stream(QFile &file, qint64 body)
        : m_file(file)
        , m_left(body)
    {
    }
    qint64 left() const { return m_left; }
    qint64 offset() const { return m_offset; }
    quint32 crc() const { return m_crc; }
    bool failed() const { return m_failed; }
    bool read(char *dst, qint64 n)
    {
        if (n > m_left || m_file.read(dst, n) != n) {
            m_failed = true;
            return false;
        }
        m_crc = crc32_gzip_refl(m_crc, reinterpret_cast<const unsigned char *>(dst), quint64(n));
        m_left -= n;
        m_offset += n;
        return true;
    }
    bool skip(qint64 n)
    {
        char buffer[1 << 15];
        while (n > 0) {
            const qint64 k = qMin<qint64>(n, sizeof buffer);
            if (!read(buffer, k))
                return false;
            n -= k;
        }
        return true;
    }

private:
    QFile &m_file;
    qint64 m_left;
    qint64 m_offset = 0;
    quint32 m_crc = 0;
    bool m_failed = false;
};

// The blocks after the header, as parse() reads them, with the row sums
// taken from the samples as they pass.
bool walk(Stream &s, Parsed *p, QVector<qint64> *sums, QString *error)
{
    constexpr qint64 kChunk = 1 << 18;
    bool haveRanges = false;
    bool haveSamples = false;
    while (s.left() > 0) {
        const qint64 blockAt = s.offset();
        char head[kBlockHeadBytes];
        if (s.left() < kBlockHeadBytes || !s.read(head, kBlockHeadBytes))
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
            QByteArray payload(length, Qt::Uninitialized);
            if (!s.read(payload.data(), length))
                return false;
            Cursor b(payload.constData(), length, blockAt + kBlockHeadBytes);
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
            const qsizetype chunkRows = qMin(rows, qsizetype(qMax<qint64>(1, kChunk / rowBytes)));
            QByteArray buffer(chunkRows * rowBytes, Qt::Uninitialized);
            sums->resize(rows);
            for (qsizetype r = 0; r < rows; r += chunkRows) {
                const qsizetype k = qMin(chunkRows, rows - r);
                if (!s.read(buffer.data(), k * rowBytes))
                    return false;
                const uchar *raw = reinterpret_cast<const uchar *>(buffer.constData());
                for (qsizetype j = 0; j < k; ++j)
                    (*sums)[r + j] = rowSum(raw + j * rowBytes, p->needles);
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
    char head[kHeaderBytes];
    Stream s(f, size - 4);
    if (size < kHeaderBytes + 4 || !s.read(head, kHeaderBytes) || std::memcmp(head, kMagic, 4) != 0)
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
    QVector<qint64> sums;
    QString why;
    bool ok = readHeaderFields(cursor, &p, &why) && walk(s, &p, &sums, &why);
    if (!ok && !s.failed())
        s.skip(s.left());
    if (s.failed())
        return readFailed();
    char trailer[4];
    if (f.read(trailer, 4) != 4)
        return readFailed();
    if (qFromLittleEndian<quint32>(trailer) != s.crc())
        return failWith(error, QStringLiteral("File di acquisizione danneggiato: somma di controllo errata"));
    if (!ok)
        return failWith(error, why);
    return datOf(p.projectVersion, p.feeds, p.ranges, sums, dat, error);
}

bool QScsAcquisition::convert(const QByteArray &bytes, QByteArray *dat, QString *error)
{
    Parsed p;
    if (!parse(bytes, &p, error))
        return false;
    const QVector<qint64> sums = rowSums(reinterpret_cast<const uchar *>(p.samples), qsizetype(p.steps) * p.feeds, p.needles);
    return datOf(p.projectVersion, p.feeds, p.ranges, sums, dat, error);
}
