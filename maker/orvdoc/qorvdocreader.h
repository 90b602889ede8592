#pragma once
// Defensive little-endian record reader, the counterpart of QOrvDocWriter.
//
// Nothing read from a file is trusted: every read checks the bytes left, every
// count is checked against the bytes its elements need before anything is
// allocated, and the first failure latches: later reads return zero values and
// ok() stays false, so a caller can read a whole record and test once. The
// first failure is kept (cause, block, offset in the body) so the message a
// user sees can say why.

#include "orvdocglobal.h"
#include "qorvdocblock.h"

#include <QCoreApplication>
#include <QList>
#include <functional>
#include <map>
#include <memory>
#include <variant>

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QVector>

// Values of a body that its source unpacked straight into buffers of their
// own (a document's planes, an archive's entries and the bytes between
// them, the blocks of a newer version kept whole), each known by where it
// lies in the body; the body's bytes there were never written, so its
// pages there cost nothing. A reader hands such a buffer over when the
// value is read whole at its place, reads bytes within one value where the
// value holds them, and copies the values back into the body first when
// bytes across them are read, so what a reader gives never depends on it.
class ORVDOC_EXPORT QOrvDocAside
{
public:
    using Buffer = std::variant<QByteArray, QVector<uchar>, QVector<ushort>>;
    // A fresh buffer of n elements, not yet filled, for the value at `at`
    // (n elements of the buffer's kind there); its bytes to fill.
    template <typename C>
    char *add(char *at, qsizetype n);
    // The value of this kind that lies exactly at [at, at + bytes), moved
    // into out; false when none does.
    template <typename C>
    bool take(const char *at, qsizetype bytes, C &out);
    // Copies back every value that [at, at + bytes) overlaps.
    void restore(const char *at, qsizetype bytes)
    {
        if (at < m_high && at + bytes > m_low)
            restoreOverlapping(at, bytes);
    }
    // Where the bytes [at, at + bytes) of the body are to be read: within
    // the one value that holds them all (which stays aside), else at `at`,
    // every value they overlap copied back first.
    const char *locate(const char *at, qsizetype bytes);

private:
    struct Value
    {
        char *at = nullptr;
        qsizetype bytes = 0;
        Buffer buffer;
    };
    using Values = std::map<const char *, Value>;
    void restoreOverlapping(const char *at, qsizetype bytes);
    void bounds();
    // By where they lie, which never overlaps: an archive puts aside two
    // values per entry, tens of thousands, each found without a search.
    Values m_values;
    const char *m_low = nullptr;
    const char *m_high = nullptr;
    // What the last look-up found, for reads that follow on: a span of the
    // body between two values, and the value last read within.
    const char *m_freeLow = nullptr;
    const char *m_freeHigh = nullptr;
    const Value *m_last = nullptr;
};

class ORVDOC_EXPORT QOrvDocReader
{
    Q_DECLARE_TR_FUNCTIONS(QOrvDocReader)
public:
    enum Cause {
        CauseNone,
        CauseTruncated,     // a value runs past the end of its block
        CauseCount,         // a count larger than its bytes or its bound
        CauseValue,         // a value outside what it may hold
        CauseBlockTag,      // a block other than the one expected
        CauseBlockLength,   // a block longer than the bytes left
        CauseLeftOver,      // bytes left over at the end of a record
        CauseDuplicate,     // a block given twice
        CauseName,          // a stored file name that is no plain name
        CauseNoTag,         // a block of tag 0, which no writer makes
        CauseUnknownLimit,  // more unknown blocks, or bytes in them, than a file may keep
        CauseSource,        // the bytes could not be brought in (see Source)
        CauseDocumentBound, // a block larger than the document its file declares may hold
        CauseArchiveBound,  // the archive and the blocks of a newer version together past their allowance
        CauseHeaderSize,    // a block stating another size of the document than its header
        CauseDrawingCells,  // a header stating more cells than a drawing may hold
    };
    struct Failure
    {
        Cause cause = CauseNone;
        quint32 block = 0;  // tag of the innermost block, 0 outside any
        qint64 offset = -1; // from the start of the record read
        QString detail;     // what the cause concerns (an entry's name), when told
    };

    // Where the bytes of a reader come from when they are not all there at
    // once (a compressed body, unpacked as it is read): the reader asks for
    // them, in order, just before it reads them, so a damaged record stops
    // the unpacking where it is found, also within a block: a block's
    // record is read as its bytes come, and a record that ends before its
    // block does stops there, the rest never unpacked. The bytes must land
    // where the reader's buffer holds them.
    class Source
    {
    public:
        virtual ~Source() = default;
        // Makes the bytes up to `end` of the buffer readable (those already
        // there stay); false when they cannot come (the source then says
        // why on its own).
        virtual bool fill(qsizetype end) = 0;
        // The payload of known block `tag` at [at, at + len), whose first
        // byte is the next to come: a source may unpack the values it knows
        // of the block's record somewhere of its own, as far as that record
        // goes and no further. Returns where the bytes it brought in end
        // (`at` when none), -1 when they could not come; the rest comes
        // through fill as the record is read.
        virtual qsizetype prepareBlock(quint32 tag, qsizetype at, qsizetype len)
        {
            Q_UNUSED(tag);
            Q_UNUSED(len);
            return at;
        }
        // The payload at [at, at + len) of a block kept whole as it is (one
        // of a newer version), the next bytes to come: a source may unpack
        // it into a buffer of its own, put aside (QOrvDocAside), so that
        // the block is held once.
        virtual bool fillKept(qsizetype at, qsizetype len) { return fill(at + len); }
    };

    QOrvDocReader() = default;
    QOrvDocReader(const char *data, qsizetype size) : m_data(data), m_size(size < 0 ? 0 : size), m_filled(m_size) {}
    explicit QOrvDocReader(const QByteArray &bytes);
    // A reader of size bytes at data, none of them there yet: each comes
    // from source when it is first read. The source outlives the reader.
    QOrvDocReader(const char *data, qsizetype size, Source *source)
        : m_data(data), m_size(size < 0 ? 0 : size), m_source(source)
    {
    }
    // A reader of other bytes that belong to the file this one reads (a
    // document carried inside it): their unknown blocks count with this
    // file's, so carrying documents within documents never resets them.
    QOrvDocReader nested(const QByteArray &bytes);

    bool ok() const { return m_ok; }
    // Fails the reader at the current position; the first failure is kept.
    void fail(Cause cause = CauseValue);
    // The same, saying what the cause concerns (an entry's name, shown as
    // QProjectArchive::shownName shows it).
    void fail(Cause cause, const QString &detail);
    const Failure &failure() const { return m_failure; }
    // "block CMDS, byte 120: ..." in the program's language; empty when ok.
    QString failureText() const;
    static QString tagName(quint32 tag);
    qsizetype left() const { return m_ok ? m_size - m_pos : 0; }
    bool atEnd() const { return left() == 0; }
    qsizetype pos() const { return m_pos; }
    // The bytes read from position `from` to the current one (to check a
    // stored checksum against); not a copy.
    QByteArrayView readSince(qsizetype from) const
    {
        return from >= 0 && from <= m_pos ? QByteArrayView(m_data + from, m_pos - from) : QByteArrayView();
    }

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
    // Brings the next n bytes in from the source at once (those this reader
    // holds, when fewer), for a record of many small fields: each read
    // otherwise asks the source for its own few bytes, and a command's
    // fields asked for one by one were most of the time a project file's
    // reading took under the sanitizers. The reads
    // fail where they would have; only a source that cannot bring the bytes
    // fails the reader here (CauseSource), a few fields early.
    void ahead(qsizetype n);
    // The next n bytes at once, for a run of fixed-size fields the caller
    // decodes itself (little-endian, as QOrvDocWriter::raw wrote them): one
    // look-up for the run instead of one a field. Null when they cannot be
    // read, the reader failed as a read of n bytes fails; a caller that
    // must fail where a field would use it only when left() holds them.
    const uchar *run(qsizetype n) { return take(n); }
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
            adoptFailure(b);
        return ok();
    }

    // Most blocks of unknown tags, and most bytes in them, that one file may
    // carry: each is kept to be written back, so a file of a few bytes that
    // unpacks to many tiny blocks would otherwise take gigabytes. A newer
    // version adds a few blocks, never this many. Each document carried in
    // the file (a module of its archive) adds maxUnknownBlocksPerDocument
    // blocks to the count, as a newer version adds a few blocks to each;
    // the bytes stay those of the one file.
    static constexpr int maxUnknownBlocks = 256;
    static constexpr int maxUnknownBlocksPerDocument = 8;
    static constexpr qsizetype maxUnknownBytes = qsizetype(256) << 20;
    // One more document carried in this file (see above).
    void allowDocument();
    // The bytes of the unknown blocks of the file itself (not of the
    // documents it carries) kept so far by the readers of this file.
    qsizetype unknownBytes();
    // The bytes of the archive the file carries, once read: they share
    // QProjectArchive::maxTotalBytes() with the file's own unknown blocks,
    // whichever comes first (see readBlocks).
    void setArchiveBytes(qint64 bytes);

    // Judges each block that readBlocks meets at this reader's own level
    // (not those within its blocks) by its tag, its length and whether it
    // is known, before its payload is read or brought in: CauseNone lets
    // it come, any other cause fails the reader at the block's start.
    using BlockJudge = std::function<Cause(quint32 tag, qsizetype len, bool known)>;
    void setBlockJudge(BlockJudge judge) { m_judge = std::move(judge); }
    // Checks each such block from a reader of its own (which brings in
    // only what it reads), before its record is read: CauseNone lets the
    // reading go on, any other cause fails this reader at the block's
    // start.
    using BlockCheck = std::function<Cause(quint32 tag, QOrvDocReader &payload)>;
    void setBlockCheck(BlockCheck check) { m_check = std::move(check); }

    // The rest of this reader as a sequence of blocks in any order. Each
    // known block is read by its tag's function as it comes, to its last
    // byte (each function reads a part of its own: the order of the blocks
    // changes nothing read); a known block that is missing is not read (the
    // record keeps its default); a known block given twice fails. Blocks of
    // unknown tags are skipped, their length checked, and appended to
    // *unknown; a block of tag 0 fails, and so do unknown blocks past the
    // limits above, counted over this reader, every reader of its blocks
    // and every nested() one (one file), and the file's own unknown blocks
    // past what the archive leaves them (setArchiveBytes). Each block's
    // header is judged before its payload is read or brought in from the
    // source, and checked before its record is read; a record is read as
    // its bytes come, so a block longer than its record fails where the
    // record ends, before the rest of it is brought in.
    using BlockFn = std::function<void(QOrvDocReader &)>;
    bool readBlocks(const QList<QPair<quint32, BlockFn>> &known, QOrvDocBlockList *unknown);

    // The values of this reader's bytes its inflater put aside (see
    // QOrvDocAside); blocks read from it share them.
    void setAside(std::shared_ptr<QOrvDocAside> aside) { m_aside = std::move(aside); }

private:
    // The unknown blocks kept so far by the readers of one file.
    struct UnknownTally
    {
        qint64 blocks = 0;
        qint64 allowed = maxUnknownBlocks;
        qsizetype bytes = 0;
        qint64 outerBlocks = 0; // those of the file itself, not of a document it carries
        qsizetype outer = 0;    // and their bytes
        qint64 archive = 0;     // the bytes of the file's archive, once read
    };
    // This reader's tally, made when first wanted; its block readers share it.
    const std::shared_ptr<UnknownTally> &tally();
    // A reader of len bytes at `at` of this one, which is block `tag`; with
    // a source, its bytes come as it reads them.
    QOrvDocReader sub(qsizetype at, qsizetype len, quint32 tag);
    const uchar *take(qsizetype n);
    // Brings the bytes up to end in from the source; fails the reader when
    // they cannot come.
    bool bringIn(qsizetype end);
    // kept: a block kept whole as it is (see Source::fillKept).
    bool bringInBlock(quint32 tag, qsizetype at, qsizetype len, bool kept = false);
    // The value put aside at the current position, n bytes long, into out.
    template <typename C>
    bool takeAside(qsizetype n, C &out);
    template <typename T, typename V>
    QVector<V> takeArray(quint32 n);
    void adoptFailure(const QOrvDocReader &inner);
    void failInBlock(Cause cause, quint32 tag);

    QByteArray m_keep;
    const char *m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_pos = 0;
    // The bytes [0, m_filled) are there; the rest come from m_source, at
    // m_origin + their position in its buffer.
    qsizetype m_filled = 0;
    Source *m_source = nullptr;
    qsizetype m_origin = 0;
    // The bytes of a document carried in the file (nested()).
    bool m_carried = false;
    bool m_ok = true;
    // Where this reader's bytes start in the record, and the block they are.
    qint64 m_base = 0;
    quint32 m_tag = 0;
    Failure m_failure;
    std::shared_ptr<QOrvDocAside> m_aside;
    std::shared_ptr<UnknownTally> m_tally;
    BlockJudge m_judge;
    BlockCheck m_check;
};
