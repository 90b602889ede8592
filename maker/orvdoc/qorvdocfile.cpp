// Document files: project ".orv", free-command ".ofm", concatenation ".ocn".
//
// All numbers little-endian. Types: u8, u16, u32, i32 (two's complement),
// bool = u8 0 or 1, str = u32 byte count + UTF-8 bytes, bytes = u32 count +
// bytes, vec<T> = u32 count + count elements, img = u32 width, u32 height
// (0 x 0 = none), then width*height ARGB32 words row by row from the top.
// block = u32 tag (four letters, e.g. "CMDS"), u32 length, payload.
//
// Versions and blocks. A body is a sequence of blocks in any order. Between
// blocks the reader is tolerant: a block of a tag it does not know is
// skipped (its length checked against the bytes left) and kept, and saving
// writes it back unchanged after the known ones, so a round trip through an
// older build loses nothing a newer one wrote (up to the blocks and bytes
// per file QOrvDocReader states; a block of tag 0, which no writer makes, is
// refused); a known block that is missing leaves its part at its default
// (which the writer then writes: QOrvDocBudget counts it from the start, so
// that what reads is written back into a file that reads); a known block
// given twice is refused.
// Inside a block the reader is strict: the record must be valid and consume
// the payload exactly. Adding a block, or a field that is a block of its own,
// raises the minor version: older builds of the same major version still
// open the file. Changing a known block's record raises the major version;
// a file of a newer major version is refused with a message naming both
// versions. Format 1 (major 1) had the same project and free-command blocks
// in a fixed order and read the same; its concatenation body was one record
// (the fields of MINF, CNTR and LIST one after the other, no blocks).
// Formats 1 and 2 had no thumbnail in the header record (fields, then the
// preview); a browser scales their preview instead.
// Committed fixtures of every version (tests/maker/orvdoc/fixtures/formats)
// are opened by the tests and never regenerated.
//
// File frame (all three kinds)
//   0        u32   machine tag: FNV-1a 32 of the UTF-8 machine name
//   4        4     magic "ORVP" project, "ORVF" free-command, "ORVC" concatenation
//   8        u8    format major version, 3
//   9        u8    format minor version, 0 (format 1 wrote u16 1 here: 1.0)
//   10       u16   flags: 0x1 body compressed; other bits must be 0
//   12       u32   H, header length
//   16       H     header record
//   16+H     u32   CRC-32 of bytes 0 .. 16+H-1 (so a header alone can be checked)
//   20+H     u32   B, stored body length
//   24+H     u32   U, body length unpacked (U == B when not compressed)
//   28+H     B     body: the record of the kind; when compressed, a zlib stream
//                  preceded by U as a big-endian u32 (qCompress layout). The
//                  writer deflates the body in 1 MB pieces on several threads,
//                  each piece ended on a byte boundary by a full flush (the
//                  last by the final block), behind one zlib header and one
//                  Adler-32 of the whole body: a single zlib stream all the
//                  same, read by any inflate, as a stream deflated in one go is.
//   28+H+B   u32   CRC-32 of bytes 0 .. 28+H+B-1
//   The file ends there. The tag must equal the tag of the header's machine
//   name; a file opened for a machine must carry that machine's name.
//   U is at most what the header's document can hold (QOrvDocBudget: its
//   needles x ranks cells, and an archive that shares its allowance with
//   the blocks of a newer version the file may keep), judged before the
//   file is read whole; each block is judged the same way against its own
//   allowance before its payload is unpacked, the header's cells counted
//   only once the document showed it has them (a project's drawing block
//   holds exactly the header's needles x ranks cells, a free-command
//   file's MINF states its needles and lines and its CELL block holds
//   exactly those cells: any of them stating another size is damaged). A
//   body, compressed or not, is unpacked as it is read, and each block's
//   record as its bytes come, so a damaged block stops it there and a
//   block longer than its record stops it where the record ends; the file
//   is read a piece at a time, never held whole. A document read is of the
//   size its header declares, whether or not the block that states it
//   came: the writer writes that size.
//
// Header record: str document name, str machine name, str configuration
//   name, u32 gauge, u32 diameter, u32 needles, u32 ranks, u32 feeds, img
//   thumbnail (the preview scaled smoothly, on premultiplied pixels, to fit
//   112 x 120 with its proportions kept; 0 x 0 without a preview), u32
//   CRC-32 of the record's bytes from its start to the thumbnail's end (the
//   archive browser reads and checks only this far), img preview (at most
//   512 x 512).
//
// Machine values (MINF): str machine, str configuration, i32 gauge, i32
//   diameter, i32 needles, i32 feeds, bool variable feeds, u32 n, n x (i32
//   feed count, vec<i32> labels).
//
// Project body: blocks (written in this order)
//   MINF machine values
//   DINF str name, str memo, i32 recorded height
//   WRDS u32 mode word, u32 article-build status, u32 revision, str title,
//        vec<i32> pattern colours, u32 n, n x (i32 needle, i32 line) selections
//   MTRX i32 rows, i32 columns, 4 planes x rows*columns palette indexes
//   CMDS command set (below)
//   SCHM i32 lines per cluster, i32 default item, i32 feeds without item,
//        i32 feeds in item, i32 lines, i32 loading steps, i32 take-down steps,
//        items, elaborated items; items = u32 n, n x (i32 first cluster,
//        i32 last cluster, item fields); scheme item = i32 id, bool option
//   SKEL i32 lines per cluster, i32 lines, i32 elaborated lines, items,
//        elaborated items; skeleton item = i32 id, flags, hook, hook place, delay
//   SCSZ u32 flags, i32 lines per cluster, i32 lines, i32 elaborated lines,
//        i32 loading clusters, zones, elaborated zones (as items), vec<str>
//        reference values; zone = vec<i32> feeds, str name, i32 second value,
//        i32 reference, u32 n, n x stitch range (i32 first step, last step,
//        value 1, value 2, closing value, str name, vec<i32> absorptions)
//   FREE free-mode record (below)
//   ELAB i32 elaborated lines, first drawing line, first take-down line,
//        vec<u32> plane information, i32 stamp, u32 recover flags,
//        vec<i32> lost commands, vec<u8> stitch data, vec<str> device
//        drawings, i32 stored count
//   SETP u32 n, n x (i32 feeder kind, i32 feed, u32 mask); u32 n, n x
//        (i32 kind, i32 feeder, 3 x i32 defaults)
//   GSET u32 n, n x (i32 feed, i32 guide, i32 clamp, i32 feeder type, i32 feeder)
//   GMAP loading then take-down: u32 n, n x (i32 feed, i32 panel 1, i32 panel 2)
//   CARI MINF fields, i32 loading steps, i32 loading feed
//   SCAR MINF fields, i32 take-down steps, i32 take-down feed
//   STEP u32 n, n x (i32 step, u32 attributes); the same for options
//   MODA u32 n, n x (i32 palette index, str module)
//   VKNT u32 n, n x (i32 id, u32 flags, i32 start, i32 end)
//   VALI the same for VellMap, then for VellShape
//   PLNS vec<u8> stitch plane, i32 its stamp, vec<u16> yarn-guide plane,
//        vec<u8> drawing colours of the stitch plane
//   ARCH u32 n, n x (str file name, bytes content); u32 n, n x (str module
//        name, DINF fields, bytes module file)
//
// Command set: points, feeders: u32 types, per type i32 type, u32 n, n x
//   (i32 line, i32 needle, command); steps: u32 kinds, per kind i32 kind,
//   u32 n, n x (i32 step, command); stitch-motor strips: u32 n, n x (i32
//   step, strip); feeder strips: u32 ids, per id i32 id (not 0), u32 n, n x
//   (i32 step, feeder strip); socks: u32 n, n x (i32 id, command); VellKnit,
//   VellAli: as points. Command = 56 x i32 (cmdKind, type, userFlag, change,
//   pointKind, deviceType, deviceNumber, kind, mode, variant, feed, number,
//   value, value0..3, valueSelector, secondValue, side, guideKind, quotaKind,
//   line, needle, originLine/Needle, refLine/Needle, refLine2/Needle2,
//   numberCopy, valueCopy, linkLine/Needle, linkedGuide, linkA, linkB,
//   nextLine/Needle, formerLine/Needle, masterNumber/Line/Needle,
//   slaveMasterLine/Needle, guide, guideFeed, clampSpare, guideSpare,
//   line2, needle2, line3, needle3, slaveLine2, slaveNeedle2), 3 x bool
//   (hasPos2, hasPos3, hasSlavePos2), 8 x (i32 needle, i32 line) sub-points
//   (clamp open, clamp close, feeder exit, motor entry, motor exit,
//   manual-slave clamp open, close, feeder exit), u32 n, n x (i32 option,
//   i32 value). Stitch-motor strip = i32 userFlag, i32 change, u32 flags,
//   u32 n, n x (i32 feed, i32 initial, i32 final), then offsets and options
//   as u32 n, n x (i32, i32). Feeder strip = i32 userFlag, i32 change, u32
//   flags, u32 feeds, per feed i32 feed, u32 n, n x (i32 feeder, bool at
//   work, 3 x i32 values), then options.
//
// Free-mode record: bool present, MTRX fields, six command sets each in a
//   "FDMC" block (free, automatic, start, moved, deleted, modified),
//   vec<u8> stitch cells, vec<u8> start cells, vec<u32> plane information,
//   free plane information, saved plane information, saved free plane
//   information, "FSCS" block with SCSZ fields, i32 build stamp, i32
//   elaboration stamp, u32 flags, CARI fields, SCAR fields, GSET fields,
//   i32 save counter, str memo, associations.
// Associations: u32 n, n x (i32 index, u32 rgb) per step; u32 n, n x (i32
//   index, i32 mode, u32 m, m x (i32 first needle, i32 last needle, str
//   modules)).
//
// Free-command body: blocks MINF (machine values, i32 lines), DINF, CMDS,
//   CELL (vec<u8> stitch cells, vec<u32> information words), ASSO
//   (associations), GSET, ARCH.
//
// Concatenation body: blocks MINF (machine values), CNTR (str name, bool
//   unnamed, bool lock, bool general uses machine, i32 general programmed,
//   str general operation, bool bag uses machine, i32 bag programmed, str
//   bag operation, bool article change, i32 bag number), LIST (u32 n, n x
//   (str project, i32 kind, i32 target, bool mgl, bool ali)). Every row is
//   read; a document keeps the first QProjectLinkDoc::maxProjects().

#include "qorvdocfile.h"

#include "orvfnv.h"
#include "qfreemodedoc.h"
#include "orvdoctags.h"
#include "qorvdocbudget.h"
#include "qorvdocdeflater.h"
#include "qorvdocinflater.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"
#include "qprojectarchive.h"
#include "qprojectlinkdoc.h"

#include "qorvandofilewriter.h"
#include "qorvandoregularfile.h"

#include <utility>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QtEndian>

#include <isa-l/crc.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {
constexpr quint16 kFlagCompressed = 0x1;
constexpr qsizetype kFrameBeforeHeader = 16;
// zlib cannot inflate beyond about 1032 bytes per stored byte.
constexpr qint64 kMaxInflateRatio = 1032;
// Most bytes a header record may take (preview 512 x 512 ARGB and names).
constexpr quint32 kMaxHeaderBytes = 512 * 512 * 4 + 64 * 1024;

const char *magicOf(QOrvDocFile::Kind kind)
{
    switch (kind) {
    case QOrvDocFile::KindProject:
        return "ORVP";
    case QOrvDocFile::KindFreeMode:
        return "ORVF";
    case QOrvDocFile::KindLink:
        return "ORVC";
    }
    return "????";
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

class BodyUnpacker;

struct Frame
{
    quint32 tag = 0;
    int major = 0;
    int minor = 0;
    bool compressed = false;
    QDocHeader header;
    // The body, unpacked into it as its reader reads it; its memory taken
    // as the stated size, untouched: its pages cost only as they are filled.
    QByteArray body;
    // The values of `body` unpacked into buffers of their own.
    std::shared_ptr<QOrvDocAside> aside;
    // What unpacks the body as it is read.
    std::shared_ptr<BodyUnpacker> unpacker;
    // What its blocks may hold, judged as they come.
    std::shared_ptr<QOrvDocBudget> budget;
};

// CRC-32 continued from a running value (start with 0). ISA-L's folding
// CRC gives zlib's values (the same polynomial, reflected, chained the same
// way) about fifteen times as fast: every open checks the whole file and
// the archive browser checks a header per thumbnail.
quint32 crcUpdate(quint32 crc, const char *data, qsizetype size)
{
    while (size > 0) {
        const quint64 n = quint64(qMin<qsizetype>(size, qsizetype(1) << 30));
        crc = crc32_gzip_refl(crc, reinterpret_cast<const unsigned char *>(data), n);
        data += n;
        size -= qsizetype(n);
    }
    return crc;
}

// The frame before the body: machine tag, magic, version, flags, header and
// its CRC, the stored and unpacked lengths.
QByteArray frameHead(QOrvDocFile::Kind kind, const QDocHeader &header, bool compress, quint32 stored, quint32 size)
{
    QOrvDocWriter h;
    header.write(h);
    QOrvDocWriter w;
    w.u32(QOrvDocFile::machineTag(header.machineName));
    w.raw(QByteArray(magicOf(kind), 4));
    w.u8(QOrvDocFile::FormatMajor);
    w.u8(QOrvDocFile::FormatMinor);
    w.u16(compress ? kFlagCompressed : 0);
    w.u32(quint32(h.size()));
    w.raw(h.data());
    w.u32(QOrvDocFile::crc32(w.data().constData(), w.size()));
    w.u32(stored);
    w.u32(size);
    return w.data();
}

// Streams the body that writeBody(writer) writes straight into the file,
// the checksum running along: a large project is never copied into a whole
// file in memory. The body is written twice, first only measured (its
// length and its blocks' lengths go before it).
bool writeFrame(const QString &path, QOrvDocFile::Kind kind, const QDocHeader &header,
                const std::function<void(QOrvDocWriter &)> &writeBody, bool compress, QString *error,
                const QOrvandoFileWriter::OpenedLink &opened = QOrvandoFileWriter::OpenedLink(),
                const QOrvandoFileWriter::Folder &in = QOrvandoFileWriter::Folder())
{
    QOrvDocWriter measured{QOrvDocWriter::Measure{}};
    writeBody(measured);
    if (qint64(measured.size()) > QOrvDocFile::maxFileBytes()) {
        setError(error, QOrvandoFileWriter::tr("Impossibile scrivere il file %1: %2")
                            .arg(QDir::toNativeSeparators(path),
                                 QOrvDocFile::tr("il contenuto supera la dimensione massima di un file")));
        return false;
    }
    const quint32 size = quint32(measured.size());
    // Compressed, the stored length is known only at the end: it is written
    // then, in its place, and the checksum of the part before the body is
    // joined to the body's.
    QByteArray head = frameHead(kind, header, compress, size, size);
    const qsizetype storedAt = head.size() - 8;
    // Atomic and synced; the writer has the disk start on the file while the
    // body streams.
    const QString failed = QOrvandoFileWriter::write(path, [&](QIODevice &device) {
        if (device.write(head) != head.size())
            return false;
        quint32 bodyCrc = 0;
        qint64 stored = 0;
        auto toFile = [&](const char *data, qsizetype n) {
            bodyCrc = crcUpdate(bodyCrc, data, n);
            stored += n;
            return device.write(data, n) == n;
        };
        std::unique_ptr<QOrvDocDeflater> deflater;
        QOrvDocWriter::Sink sink = toFile;
        if (compress) {
            deflater.reset(new QOrvDocDeflater(size, toFile));
            sink = [&deflater](const char *data, qsizetype n) { return deflater->feed(data, n); };
        }
        QOrvDocWriter body(measured, sink);
        writeBody(body);
        if (!body.finish() || body.size() != measured.size() || (deflater && !deflater->finish()))
            return false;
        if (compress) {
            if (stored > 0xffffffffLL)
                return false;
            qToLittleEndian(quint32(stored), head.data() + storedAt);
            if (!device.seek(storedAt) || device.write(head.constData() + storedAt, 4) != 4
                || !device.seek(head.size() + stored))
                return false;
        }
        char tail[4];
        const quint32 headCrc = crcUpdate(0, head.constData(), head.size());
        qToLittleEndian(quint32(crc32_combine(headCrc, bodyCrc, z_off_t(stored))), tail);
        return device.write(tail, 4) == 4;
    }, {}, QOrvandoFileWriter::Durable, nullptr, opened, in);
    setError(error, failed);
    return failed.isEmpty();
}

// The frame's opening (tag, magic, version, flags): its checks.
bool checkOpening(const QByteArray &file, QOrvDocFile::Kind kind, Frame &out, QString *error)
{
    QOrvDocReader r(file.constData(), file.size());
    out.tag = r.u32();
    const QByteArray magic = r.raw(4);
    out.major = r.u8();
    out.minor = r.u8();
    const quint16 flags = r.u16();
    if (!r.ok()) {
        setError(error, QOrvDocFile::tr("il file è troppo corto"));
        return false;
    }
    if (magic != QByteArray(magicOf(kind), 4)) {
        setError(error, QOrvDocFile::tr("non è un file di questo tipo"));
        return false;
    }
    if (out.major > QOrvDocFile::FormatMajor) {
        setError(error, QOrvDocFile::tr("il file ha la versione di formato %1.%2, più recente di quella che questo "
                                        "programma legge (%3.%4): aggiornare il programma")
                            .arg(out.major)
                            .arg(out.minor)
                            .arg(int(QOrvDocFile::FormatMajor))
                            .arg(int(QOrvDocFile::FormatMinor)));
        return false;
    }
    if (out.major < 1) {
        setError(error, QOrvDocFile::tr("versione di formato %1.%2 non valida").arg(out.major).arg(out.minor));
        return false;
    }
    if (flags & ~kFlagCompressed) {
        setError(error, QOrvDocFile::tr("opzioni di formato sconosciute (%1)").arg(flags, 4, 16, QLatin1Char('0')));
        return false;
    }
    return true;
}

// Checks the frame up to and with the header; on success `at` is the offset
// just after the header CRC.
bool parseHead(const QByteArray &file, QOrvDocFile::Kind kind, Frame &out, qsizetype &at, QString *error)
{
    if (!checkOpening(file, kind, out, error))
        return false;
    QOrvDocReader r(file.constData() + 12, file.size() - 12);
    const quint32 hlen = r.u32();
    if (!r.ok() || hlen > kMaxHeaderBytes || qsizetype(hlen) + 4 > r.left()) {
        setError(error, QOrvDocFile::tr("lunghezza dell'intestazione non valida"));
        return false;
    }
    QOrvDocReader hr(file.constData() + kFrameBeforeHeader, qsizetype(hlen));
    // The header and its CRC lie within the file (checked above): read in
    // place, not copied out.
    const qsizetype crcAt = kFrameBeforeHeader + qsizetype(hlen);
    const quint32 hcrc = qFromLittleEndian<quint32>(file.constData() + crcAt);
    if (hcrc != QOrvDocFile::crc32(file.constData(), crcAt)) {
        setError(error, QOrvDocFile::tr("la somma di controllo dell'intestazione non corrisponde"));
        return false;
    }
    if (!out.header.read(hr, out.major) || !hr.finish()) {
        setError(error, QOrvDocFile::tr("intestazione danneggiata: %1").arg(hr.failureText()));
        return false;
    }
    if (out.tag != QOrvDocFile::machineTag(out.header.machineName)) {
        setError(error, QOrvDocFile::tr("il codice della macchina non corrisponde all'intestazione"));
        return false;
    }
    at = crcAt + 4;
    return true;
}

// The bytes of a document file: in memory, or read from the open file a
// piece at a time as they are wanted, so that a file is never held whole
// (a body stored plain is read straight into where its values go).
class FileBytes
{
public:
    virtual ~FileBytes() = default;
    virtual qint64 size() const = 0;
    // The n bytes from `at` into to; false when they cannot be read.
    virtual bool read(qint64 at, char *to, qint64 n) = 0;
    // The CRC-32 of the first n bytes; false when they cannot be read.
    virtual bool crc(qint64 n, quint32 &out) = 0;
};

class MemoryBytes : public FileBytes
{
public:
    explicit MemoryBytes(const QByteArray &data) : m_data(data) {}
    qint64 size() const override { return m_data.size(); }
    bool read(qint64 at, char *to, qint64 n) override
    {
        if (at < 0 || n < 0 || n > m_data.size() - at)
            return false;
        if (n > 0)
            std::memcpy(to, m_data.constData() + at, size_t(n));
        return true;
    }
    bool crc(qint64 n, quint32 &out) override
    {
        if (n < 0 || n > m_data.size())
            return false;
        out = crcUpdate(0, m_data.constData(), qsizetype(n));
        return true;
    }

private:
    const QByteArray &m_data;
};

class OpenFileBytes : public FileBytes
{
public:
    explicit OpenFileBytes(QFile &file) : m_file(file), m_size(file.size()) {}
    qint64 size() const override { return m_size; }
    bool read(qint64 at, char *to, qint64 n) override
    {
        if (at < 0 || n < 0 || n > m_size - at || (m_file.pos() != at && !m_file.seek(at)))
            return false;
        while (n > 0) {
            const qint64 got = m_file.read(to, n);
            if (got <= 0)
                return false;
            to += got;
            n -= got;
        }
        return true;
    }
    bool crc(qint64 n, quint32 &out) override
    {
        // A piece at a time through one buffer: checking a large file costs
        // no memory.
        constexpr qint64 kPiece = qint64(1) << 20;
        QByteArray piece(qsizetype(qMin(n, kPiece)), Qt::Uninitialized);
        quint32 crc = 0;
        for (qint64 at = 0; at < n;) {
            const qint64 k = qMin(n - at, kPiece);
            if (!read(at, piece.data(), k))
                return false;
            crc = crcUpdate(crc, piece.constData(), qsizetype(k));
            at += k;
        }
        out = crc;
        return true;
    }

private:
    QFile &m_file;
    qint64 m_size = 0;
};

// The body's bytes in order, from where it is stored in the file: as they
// lie, or inflated.
class BodyStream
{
public:
    BodyStream(FileBytes &file, qint64 storedAt, qint64 stored, bool compressed, quint32 size)
        : m_file(file), m_at(storedAt), m_left(size)
    {
        if (!compressed) {
            m_ok = stored == qint64(size);
            return;
        }
        m_inflater = std::make_unique<QOrvDocInflater>(
            [this](char *to, qint64 n) {
                const bool read = m_file.read(m_at, to, n);
                m_at += n;
                return read;
            },
            stored, size);
        m_ok = m_inflater->ok();
    }

    bool ok() const { return m_ok; }
    // The next n bytes of the body into to.
    bool next(char *to, qint64 n)
    {
        if (!m_ok || n < 0 || n > m_left)
            return m_ok = false;
        m_ok = m_inflater ? m_inflater->next(to, n) : m_file.read(m_at, to, n);
        if (!m_inflater)
            m_at += n;
        m_left -= n;
        return m_ok;
    }
    // The whole body came, and (compressed) the stream ends there, its
    // checksum right.
    bool finish() { return m_ok && m_left == 0 && (!m_inflater || m_inflater->finish()); }

private:
    FileBytes &m_file;
    qint64 m_at = 0;
    qint64 m_left = 0;
    std::unique_ptr<QOrvDocInflater> m_inflater;
    bool m_ok = false;
};

// Unpacks a body into its buffer as its reader reads it (a QOrvDocReader
// source), so a damaged block stops the unpacking at its header, and a
// block longer than its record where the record ends: a small file that
// unpacks to a body of zeros costs the first bytes of the first block it
// may hold, not the body.
// The large values go straight into buffers of their own, put aside for
// the reader, so the body never holds them: no second copy of them, and the
// body's pages there are never touched. They are a project's planes (the
// drawing planes of MTRX, the stitch, yarn-guide and colour planes of
// PLNS), the files and modules of an archive (ARCH) and the blocks of a
// newer version kept whole. Only where the block's own lengths say so;
// anything else is unpacked in place and the reader judges it as ever.
class BodyUnpacker : public QOrvDocReader::Source
{
public:
    BodyUnpacker(FileBytes &file, qint64 storedAt, qint64 stored, bool compressed, quint32 size,
                 QOrvDocFile::Kind kind, QByteArray &body, QOrvDocAside &aside)
        : m_in(file, storedAt, stored, compressed, size), m_kind(kind), m_aside(aside)
    {
        if (!m_in.ok())
            return;
        body = QByteArray(qsizetype(size), Qt::Uninitialized);
        m_data = body.data();
        m_size = body.size();
        m_ready = true;
    }

    bool ok() const { return m_ready && m_in.ok(); }

    bool fill(qsizetype end) override
    {
        return m_ready && end <= m_size && (end <= m_at || inPlace(end - m_at));
    }

    // The values it knows of a block's record, as far as the record goes:
    // the rest of the block (bytes the record does not read) comes, if at
    // all, as the reader asks for it.
    qsizetype prepareBlock(quint32 tag, qsizetype at, qsizetype len) override
    {
        if (!m_ready || len > m_size - at)
            return -1;
        if (at != m_at)
            return qBound(at, m_at, at + len);
        const qsizetype end = at + len;
        constexpr quint32 matrixTag = orvDocTag("MTRX");
        constexpr quint32 planesTag = orvDocTag("PLNS");
        constexpr int matrixPlanes = 4;
        if (m_kind == QOrvDocFile::KindProject && tag == matrixTag) {
            quint32 rows = 0, columns = 0;
            if (word(end, rows) && word(end, columns) && rows <= (1u << 24) && columns <= (1u << 24)
                && qint64(rows) * columns * matrixPlanes == end - m_at)
                for (int p = 0; p < matrixPlanes && m_in.ok(); ++p)
                    putAside(QByteArray(), qsizetype(rows) * columns, end);
        } else if (m_kind == QOrvDocFile::KindProject && tag == planesTag) {
            quint32 stamp = 0;
            if (vectorAside(QVector<uchar>(), end) && word(end, stamp)) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                if (vectorAside(QVector<ushort>(), end))
                    vectorAside(QVector<uchar>(), end);
#endif
            }
        } else if (m_kind != QOrvDocFile::KindLink && tag == TagArchive) {
            archiveAside(end);
        }
        return m_in.ok() ? m_at : -1;
    }

    bool fillKept(qsizetype at, qsizetype len) override
    {
        if (!m_ready || at != m_at || len > m_size - at)
            return false;
        return putAside(QByteArray(), len, at + len) && m_in.ok();
    }

    // The whole body came out and the stream ends there.
    bool finish() { return fill(m_size) && m_in.finish(); }

private:
    bool inPlace(qsizetype n)
    {
        if (n > 0 && !m_in.next(m_data + m_at, n))
            return false;
        m_at += n;
        return true;
    }
    // A u32 unpacked in place, when end leaves room for it.
    bool word(qsizetype end, quint32 &v)
    {
        if (end - m_at < 4 || !inPlace(4))
            return false;
        v = qFromLittleEndian<quint32>(m_data + m_at - 4);
        return true;
    }
    // n elements of C's kind put aside, when they end by end.
    template <typename C>
    bool putAside(const C &, qsizetype n, qsizetype end)
    {
        const qsizetype bytes = n * qsizetype(sizeof(typename C::value_type));
        if (n < 0 || bytes > end - m_at)
            return false;
        if (n == 0)
            return true;
        if (!m_in.next(m_aside.add<C>(m_data + m_at, n), bytes))
            return false;
        m_at += bytes;
        return true;
    }
    // A vec<T>: its count in place, its elements aside.
    template <typename C>
    bool vectorAside(const C &kindOf, qsizetype end)
    {
        quint32 n = 0;
        return word(end, n) && putAside(kindOf, qsizetype(n), end);
    }
    // The bytes between an archive's entries (counts, names, lengths,
    // document fields) are gathered apart as they come, and put aside as
    // one value when an entry follows: the body's pages there are never
    // touched either, whatever the entries' sizes (an archive of small
    // entries otherwise costs its bytes twice).
    bool gapBytes(qsizetype end, qint64 n)
    {
        if (n < 0 || n > end - m_at)
            return false;
        if (m_gap.isEmpty())
            m_gapAt = m_at;
        const qsizetype had = m_gap.size();
        m_gap.resize(had + qsizetype(n));
        if (n > 0 && !m_in.next(m_gap.data() + had, n)) {
            m_gap.resize(had);
            return false;
        }
        m_at += qsizetype(n);
        return true;
    }
    bool gapWord(qsizetype end, quint32 &v)
    {
        if (!gapBytes(end, 4))
            return false;
        v = qFromLittleEndian<quint32>(m_gap.constData() + m_gap.size() - 4);
        return true;
    }
    // A str value.
    bool gapString(qsizetype end)
    {
        quint32 n = 0;
        return gapWord(end, n) && gapBytes(end, n);
    }
    void putGapAside()
    {
        if (m_gap.isEmpty())
            return;
        std::memcpy(m_aside.add<QByteArray>(m_data + m_gapAt, m_gap.size()), m_gap.constData(), size_t(m_gap.size()));
        m_gap.resize(0);
    }
    // An entry's bytes, after their length: a value of their own.
    bool entryAside(qsizetype end)
    {
        quint32 n = 0;
        if (!gapWord(end, n) || qint64(n) > end - m_at)
            return false;
        putGapAside();
        return putAside(QByteArray(), qsizetype(n), end);
    }
    // An archive's files and modules, and what lies between them.
    void archiveAside(qsizetype end)
    {
        quint32 files = 0, modules = 0, height = 0;
        bool read = gapWord(end, files);
        for (quint32 i = 0; read && i < files; ++i)
            read = gapString(end) && entryAside(end);
        read = read && gapWord(end, modules);
        // Its name, the name and memo of its document, its height.
        for (quint32 i = 0; read && i < modules; ++i)
            read = gapString(end) && gapString(end) && gapString(end) && gapWord(end, height) && entryAside(end);
        putGapAside();
    }

    BodyStream m_in;
    QOrvDocFile::Kind m_kind;
    QOrvDocAside &m_aside;
    QByteArray m_gap;
    qsizetype m_gapAt = 0;
    char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_at = 0;
    bool m_ready = false;
};

// Checks the frame of the file and readies its body to be read: the header
// and the lengths first, and the body's stated size against the header's
// budget, before the file is read whole (to check its checksum) or a byte
// of the body is unpacked.
bool parseFrame(FileBytes &file, QOrvDocFile::Kind kind, Frame &out, QString *error)
{
    // The frame's opening, its header and lengths: what the file holds of
    // them, the checks below saying what is missing.
    const qint64 size = file.size();
    QByteArray head(qsizetype(qMin<qint64>(size, kFrameBeforeHeader)), Qt::Uninitialized);
    if (!file.read(0, head.data(), head.size())) {
        setError(error, QOrvDocFile::tr("lettura incompleta del file"));
        return false;
    }
    if (head.size() == kFrameBeforeHeader) {
        const quint32 hlen = qFromLittleEndian<quint32>(head.constData() + 12);
        if (hlen <= kMaxHeaderBytes) {
            const qsizetype had = head.size();
            head.resize(qsizetype(qMin<qint64>(size, kFrameBeforeHeader + qint64(hlen) + 12)));
            if (!file.read(had, head.data() + had, head.size() - had)) {
                setError(error, QOrvDocFile::tr("lettura incompleta del file"));
                return false;
            }
        }
    }
    qsizetype at = 0;
    if (!parseHead(head, kind, out, at, error))
        return false;
    out.compressed = qFromLittleEndian<quint16>(head.constData() + 10) & kFlagCompressed;
    QOrvDocReader r(head.constData() + at, head.size() - at);
    const quint32 stored = r.u32();
    const quint32 unpacked = r.u32();
    const qint64 storedAt = qint64(at) + 8;
    if (!r.ok() || qint64(stored) + 4 != size - storedAt) {
        setError(error, QOrvDocFile::tr("la lunghezza del contenuto non corrisponde alla lunghezza del file"));
        return false;
    }
    if (!out.compressed && unpacked != stored) {
        setError(error, QOrvDocFile::tr("la lunghezza del contenuto non corrisponde alla lunghezza del file"));
        return false;
    }
    if (out.compressed) {
        // The stated size bounds what is allocated and inflated.
        char prefix[4];
        if (stored < 4 || !file.read(storedAt, prefix, 4) || qFromBigEndian<quint32>(prefix) != unpacked
            || qint64(unpacked) > kMaxInflateRatio * qint64(stored) + 64) {
            setError(error, QOrvDocFile::tr("la lunghezza del contenuto compresso non è valida"));
            return false;
        }
    }
    out.budget = std::make_shared<QOrvDocBudget>(kind, out.header);
    if (qint64(unpacked) > out.budget->total()) {
        setError(error, QOrvDocFile::tr("il contenuto dichiara %1 byte, più di quanti ne possa contenere il "
                                        "documento dell'intestazione (al massimo %2)")
                            .arg(unpacked)
                            .arg(out.budget->total()));
        return false;
    }
    quint32 crc = 0;
    char tail[4];
    if (!file.crc(size - 4, crc) || !file.read(size - 4, tail, 4)) {
        setError(error, QOrvDocFile::tr("lettura incompleta del file"));
        return false;
    }
    if (qFromLittleEndian<quint32>(tail) != crc) {
        setError(error, QOrvDocFile::tr("la somma di controllo del file non corrisponde"));
        return false;
    }
    out.body.clear();
    out.aside = std::make_shared<QOrvDocAside>();
    out.unpacker = std::make_shared<BodyUnpacker>(file, storedAt, stored, out.compressed, unpacked, kind, out.body,
                                                  *out.aside);
    if (!out.unpacker->ok()) {
        setError(error, out.compressed ? QOrvDocFile::tr("il contenuto compresso è danneggiato")
                                       : QOrvDocFile::tr("lettura incompleta del file"));
        out.body.clear();
        out.unpacker.reset();
        out.aside.reset();
        return false;
    }
    return true;
}

// The file opened to be read a piece at a time: an ordinary file of at
// most QOrvDocFile::maxFileBytes().
bool openDocumentFile(QFile &f, QString *error)
{
    if (!QFileInfo::exists(f.fileName())) {
        setError(error, QOrvDocFile::tr("il file non esiste"));
        return false;
    }
    if (!QOrvDocFile::openRegular(f)) {
        setError(error, QOrvDocFile::tr("non è un file che si possa leggere"));
        return false;
    }
    if (f.size() > QOrvDocFile::maxFileBytes()) {
        setError(error, QOrvDocFile::tr("il file è troppo grande"));
        return false;
    }
    return true;
}

bool checkMachine(const Frame &frame, const QString &expectMachine, QString *error)
{
    if (!expectMachine.isEmpty() && frame.header.machineName != expectMachine) {
        setError(error, QOrvDocFile::tr("il file è stato creato per un'altra macchina (%1)")
                            .arg(frame.header.machineName));
        return false;
    }
    return true;
}

// The body's record; a concatenation of format 1 is one record, no blocks.
template <typename Doc>
bool readRecord(QOrvDocReader &r, Doc &doc, int)
{
    return doc.read(r);
}

bool readRecord(QOrvDocReader &r, QProjectLinkDoc &doc, int major)
{
    return major == 1 ? doc.readVersion1(r) : doc.read(r);
}

template <typename Doc>
bool readBody(const Frame &frame, Doc &doc, QString *error)
{
    // The body comes in as it is read, each block judged before it comes.
    QOrvDocReader r(frame.body.constData(), frame.body.size(), frame.unpacker.get());
    r.setAside(frame.aside);
    QOrvDocBudget *budget = frame.budget.get();
    r.setBlockJudge([budget](quint32 tag, qsizetype len, bool known) { return budget->judge(tag, len, known); });
    r.setBlockCheck([budget](quint32 tag, QOrvDocReader &payload) { return budget->check(tag, payload); });
    const int major = frame.major;
    const bool read = readRecord(r, doc, major) && r.finish();
    if (r.failure().cause == QOrvDocReader::CauseSource || (read && !frame.unpacker->finish())) {
        setError(error, frame.compressed ? QOrvDocFile::tr("il contenuto compresso è danneggiato")
                                         : QOrvDocFile::tr("lettura incompleta del file"));
        return false;
    }
    if (!read) {
        setError(error, QOrvDocFile::tr("contenuto danneggiato: %1").arg(r.failureText()));
        return false;
    }
    return true;
}

// The header a file carries stays with the document that keeps one.
void keepHeader(QProjectDoc &doc, const QDocHeader &header)
{
    *doc.refDocHeader() = header;
}

void keepHeader(QFreeModeDoc &doc, const QDocHeader &header)
{
    *doc.refDocHeader() = header;
}

void keepHeader(QProjectLinkDoc &, const QDocHeader &)
{
}

// Why the document read is not of the size its header declares (empty when
// it is): the writer writes the header's size, so such a document would be
// written into a file that does not open, whether or not the block that
// states its size was there.
QString sizeMismatch(const QProjectDoc &doc, const QDocHeader &header)
{
    if (quint32(doc.getWidth()) == header.needles && quint32(doc.getHeight()) == header.ranks)
        return QString();
    return QOrvDocFile::tr("il disegno è di %1 aghi x %2 ranghi, l'intestazione ne dichiara %3 x %4")
        .arg(doc.getWidth())
        .arg(doc.getHeight())
        .arg(header.needles)
        .arg(header.ranks);
}

QString sizeMismatch(const QFreeModeDoc &doc, const QDocHeader &header)
{
    const int needles = doc.refMachineInfo()->m_nNeedles;
    if (quint32(qMax(0, needles)) != header.needles || quint32(doc.getHeight()) != header.ranks)
        return QOrvDocFile::tr("il file è di %1 aghi x %2 righe, l'intestazione ne dichiara %3 x %4")
            .arg(needles)
            .arg(doc.getHeight())
            .arg(header.needles)
            .arg(header.ranks);
    const qint64 cells = qint64(header.needles) * qint64(header.ranks);
    if (doc.stitchCells.size() != cells || (!doc.stitchInfo.isEmpty() && doc.stitchInfo.size() != cells))
        return QOrvDocFile::tr("il file porta %1 celle, l'intestazione ne dichiara %2 aghi x %3 righe")
            .arg(doc.stitchCells.size())
            .arg(header.needles)
            .arg(header.ranks);
    return QString();
}

QString sizeMismatch(const QProjectLinkDoc &, const QDocHeader &)
{
    return QString();
}

// The whole file checked and read into a fresh document, which replaces doc
// only on success.
template <typename Doc>
bool parseDocument(FileBytes &file, QOrvDocFile::Kind kind, Doc &doc, const QString &expectMachine, QString *error)
{
    Frame frame;
    if (!parseFrame(file, kind, frame, error) || !checkMachine(frame, expectMachine, error))
        return false;
    Doc fresh;
    if (!readBody(frame, fresh, error))
        return false;
    // Checked on what was read, not on a block: a document whose blocks
    // are missing is of its defaults' size, and the writer writes them.
    const QString mismatch = sizeMismatch(fresh, frame.header);
    if (!mismatch.isEmpty()) {
        setError(error, QOrvDocFile::tr("contenuto danneggiato: %1").arg(mismatch));
        return false;
    }
    // Written back with the blocks it lacked, it must still be a file.
    if (qint64(frame.body.size()) + frame.budget->missingBytes() > QOrvDocFile::maxFileBytes()) {
        setError(error, QOrvDocFile::tr("il contenuto supera la dimensione massima di un file"));
        return false;
    }
    if (fresh.refMachineInfo()->getMachineName() != frame.header.machineName) {
        setError(error, QOrvDocFile::tr("la macchina dell'intestazione e quella del contenuto differiscono"));
        return false;
    }
    keepHeader(fresh, frame.header);
    // Moved, not copied: a project's commands are one object each.
    doc = std::move(fresh);
    return true;
}

// A document that keeps its header; the machine named in the frame is
// always the document's.
template <typename Doc>
bool saveDocument(const QString &path, QOrvDocFile::Kind kind, const Doc &doc, bool compress, QString *error,
                  const QOrvandoFileWriter::OpenedLink &opened = QOrvandoFileWriter::OpenedLink(),
                  const QOrvandoFileWriter::Folder &in = QOrvandoFileWriter::Folder())
{
    QDocHeader header = *doc.refDocHeader();
    header.machineName = doc.refMachineInfo()->getMachineName();
    return writeFrame(
        path, kind, header, [&doc](QOrvDocWriter &w) { doc.write(w); }, compress, error, opened, in);
}
} // namespace

QByteArray QOrvDocFile::encode(Kind kind, const QDocHeader &header, const QByteArray &body, bool compress)
{
    const QByteArray stored = compress ? QOrvDocDeflater::compress(body) : body;
    QByteArray file = frameHead(kind, header, compress, quint32(stored.size()), quint32(body.size()));
    file += stored;
    char tail[4];
    qToLittleEndian(crc32(file.constData(), file.size()), tail);
    file.append(tail, 4);
    return file;
}

quint32 QOrvDocFile::crc32(const char *data, qsizetype size)
{
    return crcUpdate(0, data, size);
}

bool QOrvDocFile::openRegular(QFile &file)
{
    return QOrvandoRegularFile::open(file);
}

quint32 QOrvDocFile::machineTag(const QString &machineName)
{
    return orvFnv1a32(machineName.toUtf8());
}

bool QOrvDocFile::readMachineTag(const QString &path, quint32 &tag)
{
    QFile f(path);
    if (!openRegular(f))
        return false;
    const QByteArray b = f.read(4);
    if (b.size() != 4)
        return false;
    tag = qFromLittleEndian<quint32>(b.constData());
    return true;
}

// ---- project

bool QOrvDocFile::saveProject(const QString &path, const QProjectDoc &doc, bool compress, QString *error,
                              const QOrvandoFileWriter::OpenedLink &opened, const QOrvandoFileWriter::Folder &in)
{
    return saveDocument(path, KindProject, doc, compress, error, opened, in);
}

bool QOrvDocFile::parseProject(const QByteArray &file, QProjectDoc &doc, const QString &expectMachine, QString *error)
{
    MemoryBytes bytes(file);
    return parseDocument(bytes, KindProject, doc, expectMachine, error);
}

bool QOrvDocFile::loadProject(const QString &path, QProjectDoc &doc, const QString &expectMachine, QString *error)
{
    QFile file(path);
    if (!openDocumentFile(file, error))
        return false;
    OpenFileBytes bytes(file);
    return parseDocument(bytes, KindProject, doc, expectMachine, error);
}

bool QOrvDocFile::loadProjectHeader(const QString &path, QDocHeader &header, QString *error)
{
    QFile f(path);
    if (!openRegular(f)) {
        setError(error, tr("non è un file che si possa leggere"));
        return false;
    }
    QByteArray head(kFrameBeforeHeader, Qt::Uninitialized);
    if (f.read(head.data(), kFrameBeforeHeader) != kFrameBeforeHeader) {
        setError(error, tr("il file è troppo corto"));
        return false;
    }
    const quint32 hlen = qFromLittleEndian<quint32>(head.constData() + 12);
    if (hlen > kMaxHeaderBytes) {
        setError(error, tr("lunghezza dell'intestazione non valida"));
        return false;
    }
    // The archive browser reads a header for every thumbnail, so each byte
    // is read once into its place: first the names and numbers (a few
    // hundred bytes), then the preview's pixels straight into the picture,
    // then the CRC. Anything unusual is left to the general check below.
    const qsizetype total = kFrameBeforeHeader + qsizetype(hlen) + 4;
    const qsizetype probe = qMin<qsizetype>(total, kFrameBeforeHeader + 4096);
    head.resize(probe);
    const qint64 got = f.read(head.data() + kFrameBeforeHeader, probe - kFrameBeforeHeader);
    head.resize(kFrameBeforeHeader + qsizetype(qMax<qint64>(0, got)));
    Frame frame;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // The preview last in the record: formats before the thumbnail.
    if (head.size() == probe && checkOpening(head, KindProject, frame, nullptr) && frame.major < 3) {
        QOrvDocReader fields(head.constData() + kFrameBeforeHeader,
                             qMin<qsizetype>(qsizetype(hlen), probe - kFrameBeforeHeader));
        // The header record's fields before its picture, as QDocHeader::read
        // reads them.
        QDocHeader h;
        h.docName = fields.string(4096);
        h.machineName = fields.string(4096);
        h.nameCfg = fields.string(4096);
        h.gauge = fields.u32();
        h.diameter = fields.u32();
        h.needles = fields.u32();
        h.ranks = fields.u32();
        h.feeds = fields.u32();
        const quint32 w = fields.u32();
        const quint32 ht = fields.u32();
        const qsizetype pixelsAt = kFrameBeforeHeader + fields.pos();
        const qsizetype pixelBytes = qsizetype(w) * qsizetype(ht) * 4;
        const int side = QDocHeader::previewMaxSide();
        if (fields.ok() && w > 0 && ht > 0 && w <= quint32(side) && ht <= quint32(side)
            && pixelsAt + pixelBytes + 4 == total) {
            QImage picture(int(w), int(ht), QImage::Format_ARGB32);
            uchar *bits = picture.isNull() || picture.bytesPerLine() != qsizetype(w) * 4 ? nullptr : picture.bits();
            if (bits) {
                // The stored words are the picture's own pixels.
                const qsizetype have = qMin(head.size() - pixelsAt, pixelBytes);
                std::memcpy(bits, head.constData() + pixelsAt, size_t(have));
                char tail[4];
                const qsizetype tailHave = head.size() - pixelsAt - have;
                std::memcpy(tail, head.constData() + pixelsAt + have, size_t(tailHave));
                if (f.read(reinterpret_cast<char *>(bits) + have, pixelBytes - have) == pixelBytes - have
                    && f.read(tail + tailHave, 4 - tailHave) == 4 - tailHave) {
                    const quint32 crc = crcUpdate(crcUpdate(0, head.constData(), pixelsAt),
                                                  reinterpret_cast<const char *>(bits), pixelBytes);
                    if (crc == qFromLittleEndian<quint32>(tail) && frame.tag == machineTag(h.machineName)) {
                        h.setPreview(picture);
                        header = std::move(h);
                        return true;
                    }
                }
            }
        }
    }
#endif
    // The whole header in one buffer, checked in place.
    if (!f.seek(head.size())) {
        setError(error, tr("il file è troppo corto"));
        return false;
    }
    const qsizetype had = head.size();
    head.resize(total);
    const qint64 more = f.read(head.data() + had, total - had);
    head.resize(had + qsizetype(qMax<qint64>(0, more)));
    qsizetype at = 0;
    if (!parseHead(head, KindProject, frame, at, error))
        return false;
    header = std::move(frame.header);
    return true;
}

bool QOrvDocFile::parseProjectThumbnail(const QByteArray &head, QDocHeader &header, qsizetype *need)
{
    *need = 0;
    Frame frame;
    if (head.size() < kFrameBeforeHeader || !checkOpening(head, KindProject, frame, nullptr) || frame.major < 3)
        return false;
    const quint32 hlen = qFromLittleEndian<quint32>(head.constData() + 12);
    if (hlen > kMaxHeaderBytes)
        return false;
    const qsizetype have = qMin<qsizetype>(head.size() - kFrameBeforeHeader, qsizetype(hlen));
    QOrvDocReader r(head.constData() + kFrameBeforeHeader, have);
    QDocHeader h;
    if (h.readToThumbnail(r) && frame.tag == machineTag(h.machineName)) {
        header = std::move(h);
        return true;
    }
    // Cut short by the bytes given, not by the record: ask for the rest of
    // the thumbnail, whose size is known once the fields are read (or for
    // the whole record when not even they are here).
    const qsizetype record = kFrameBeforeHeader + qsizetype(hlen);
    if (!r.ok() && have < qsizetype(hlen)) {
        QOrvDocReader sizes(head.constData() + kFrameBeforeHeader, have);
        for (int i = 0; i < 3; ++i)
            sizes.string(4096);
        for (int i = 0; i < 5; ++i)
            sizes.u32();
        const quint32 w = sizes.u32();
        const quint32 ht = sizes.u32();
        const QSize box = QDocHeader::thumbnailBox();
        if (!sizes.ok())
            *need = record;
        else if (w <= quint32(box.width()) && ht <= quint32(box.height()))
            *need = qMin(record, kFrameBeforeHeader + sizes.pos() + qsizetype(w) * qsizetype(ht) * 4 + 4);
        if (*need <= head.size())
            *need = 0; // all it wanted is here, and it failed
    }
    return false;
}

bool QOrvDocFile::loadProjectThumbnail(const QString &path, QDocHeader &header, QString *error)
{
    {
        QFile f(path);
        if (openRegular(f)) {
            // The fields and a thumbnail of up to about 17 x 120 in one read.
            constexpr qsizetype kProbe = 12 * 1024;
            QByteArray head(kProbe, Qt::Uninitialized);
            head.resize(qsizetype(qMax<qint64>(0, f.read(head.data(), kProbe))));
            qsizetype need = 0;
            for (int round = 0; round < 3; ++round) {
                if (parseProjectThumbnail(head, header, &need))
                    return true;
                if (need <= head.size())
                    break;
                const qsizetype had = head.size();
                head.resize(need);
                head.resize(had + qsizetype(qMax<qint64>(0, f.read(head.data() + had, need - had))));
                if (head.size() < need)
                    break;
            }
        }
    }
    // An older format, or anything unusual: the whole header, whose reader
    // says what is wrong; the thumbnail then comes from the preview.
    return loadProjectHeader(path, header, error);
}

// ---- free-command file

bool QOrvDocFile::saveFreeMode(const QString &path, const QFreeModeDoc &doc, bool compress, QString *error)
{
    return saveDocument(path, KindFreeMode, doc, compress, error);
}

bool QOrvDocFile::parseFreeMode(const QByteArray &file, QFreeModeDoc &doc, const QString &expectMachine,
                                QString *error)
{
    MemoryBytes bytes(file);
    return parseDocument(bytes, KindFreeMode, doc, expectMachine, error);
}

bool QOrvDocFile::loadFreeMode(const QString &path, QFreeModeDoc &doc, const QString &expectMachine, QString *error)
{
    QFile file(path);
    if (!openDocumentFile(file, error))
        return false;
    OpenFileBytes bytes(file);
    return parseDocument(bytes, KindFreeMode, doc, expectMachine, error);
}

// ---- concatenation

bool QOrvDocFile::saveLink(const QString &path, const QProjectLinkDoc &doc, QString *error)
{
    // Written, it would hold only the rows kept.
    if (doc.projectsInFile() > doc.countProjects()) {
        setError(error, QOrvandoFileWriter::tr("Impossibile scrivere il file %1: %2")
                            .arg(QDir::toNativeSeparators(path),
                                 tr("il concatenato nomina %1 progetti, più dei %2 che se ne possono salvare")
                                     .arg(doc.projectsInFile())
                                     .arg(QProjectLinkDoc::maxProjects())));
        return false;
    }
    QDocHeader header;
    header.docName = doc.name;
    header.machineName = doc.getMachineName();
    header.nameCfg = doc.getNameCfg();
    header.gauge = uint(qMax(0, doc.refMachineInfo()->m_nGauge));
    header.diameter = uint(qMax(0, doc.refMachineInfo()->m_nDiameter));
    return writeFrame(
        path, KindLink, header, [&doc](QOrvDocWriter &w) { doc.write(w); }, false, error);
}

bool QOrvDocFile::parseLink(const QByteArray &file, QProjectLinkDoc &doc, QString *error)
{
    MemoryBytes bytes(file);
    return parseDocument(bytes, KindLink, doc, QString(), error);
}

bool QOrvDocFile::loadLink(const QString &path, QProjectLinkDoc &doc, QString *error)
{
    QFile file(path);
    if (!openDocumentFile(file, error))
        return false;
    OpenFileBytes bytes(file);
    return parseDocument(bytes, KindLink, doc, QString(), error);
}
