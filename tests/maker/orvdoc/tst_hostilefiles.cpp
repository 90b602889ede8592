// Document files a hostile sender could mail: a small file that unpacks to
// a lot (zeros, large blocks of a "newer version", a drawing larger than its
// header declares), an archive of a great many modules each with many blocks
// of a newer version, or an archive and newer blocks that each keep to their
// own bound but not together. Each file is opened in a child process (this
// program run again with "--open"), whose peak memory is its own: the file
// is refused, and the peak stays under a bound. Projects of a real size, and
// one whose archive is at the most a file may carry, still open.
#include <QtTest>

#include "orvdoctestdata.h"
#include "orvdoclimits.h"
#include "orvdoctags.h"
#include "qdocinfo.h"
#include "qfreemodedoc.h"
#include "qmoduledocm.h"
#include "qorvdocbudget.h"
#include "qorvdocfile.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qcommand.h"
#include "qcommanddevice.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

#include <QProcess>
#include <QtEndian>

#include <cstdio>
#include <map>
#include <random>

#include <sys/resource.h>
#include <zlib.h>

namespace {

constexpr qint64 MiB = qint64(1) << 20;
// What a refused file may cost the program at its peak, all in.
constexpr qint64 PeakBound = 600 * MiB;
// What it may cost when it is refused at its first blocks: the program and
// the few blocks read before the one out of bounds.
constexpr qint64 SmallPeak = 64 * MiB;
// What a project whose archive is at the most a file may carry may cost
// at its peak: its unpacked content once and the program.
constexpr qint64 ArchivePeak = 700 * MiB;

// A body of bytes and runs of zeros, never whole in memory: stored as a
// zlib stream (with the 4-byte size before it, as a body stores it) built
// piece by piece, each piece ending on a byte boundary: the bytes as
// deflate's stored blocks, the zeros deflated on their own and ended by a
// full flush, so a piece of a mebibyte of zeros (or of any smaller count)
// is made once and repeated (a stream of a gigabyte of zeros is then about
// a megabyte, made at once); or written plain into a sparse file whose
// runs of zeros are holes.
class ZeroStream
{
public:
    void bytes(const QByteArray &b)
    {
        m_plain.append(Run{b, 0});
        for (qsizetype at = 0; at < b.size(); at += 65535) {
            const quint16 n = quint16(qMin<qsizetype>(65535, b.size() - at));
            const quint16 complement = quint16(~n);
            const char head[5] = {0, char(n & 0xff), char(n >> 8), char(complement & 0xff), char(complement >> 8)};
            m_pieces += QByteArray(head, 5) + b.mid(at, n);
        }
        m_adler = adler32_combine(m_adler, adler32(1, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size())),
                                  z_off_t(b.size()));
        m_size += b.size();
    }
    void zeros(qint64 n)
    {
        static const QByteArray oneMiB = piece(QByteArray(MiB, '\0'));
        static std::map<qint64, QByteArray> fewer; // pieces of fewer zeros, by their count
        const auto zerosAdler = [](qint64 count) { return uLong(1) | uLong((count % 65521) << 16); };
        if (n > 0)
            m_plain.append(Run{QByteArray(), n});
        for (; n >= MiB; n -= MiB) {
            m_pieces += oneMiB;
            m_adler = adler32_combine(m_adler, zerosAdler(MiB), z_off_t(MiB));
            m_size += MiB;
        }
        if (n > 0) {
            QByteArray &p = fewer[n];
            if (p.isEmpty())
                p = piece(QByteArray(n, '\0'));
            m_pieces += p;
            m_adler = adler32_combine(m_adler, zerosAdler(n), z_off_t(n));
            m_size += n;
        }
    }
    qint64 size() const { return m_size; }
    QByteArray stored() const
    {
        QByteArray out(4, '\0');
        qToBigEndian(quint32(m_size), out.data());
        out += QByteArray("\x78\x01", 2) + m_pieces + QByteArray("\x03\x00", 2); // then an empty last block
        char be[4];
        qToBigEndian(quint32(m_adler), be);
        return out + QByteArray(be, 4);
    }
    // The whole file of this body stored plain: its runs of zeros are
    // skipped, holes that take no disk, the checksum computed over them.
    bool writePlain(const QString &path, QOrvDocFile::Kind kind, const QDocHeader &header) const
    {
        QByteArray head = QOrvDocFile::encode(kind, header, QByteArray(), false);
        head.chop(4); // the checksum of the file with an empty body
        qToLittleEndian(quint32(m_size), head.data() + head.size() - 8);
        qToLittleEndian(quint32(m_size), head.data() + head.size() - 4);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(head) != head.size())
            return false;
        static const QByteArray zeroMiB(MiB, '\0');
        static const uLong zeroMiBCrc = crc32(0, reinterpret_cast<const Bytef *>(zeroMiB.constData()), uInt(MiB));
        uLong crc = crc32(0, reinterpret_cast<const Bytef *>(head.constData()), uInt(head.size()));
        for (const Run &run : m_plain) {
            if (run.zeros == 0) {
                if (f.write(run.bytes) != run.bytes.size())
                    return false;
                crc = crc32(crc, reinterpret_cast<const Bytef *>(run.bytes.constData()), uInt(run.bytes.size()));
                continue;
            }
            if (!f.seek(f.pos() + run.zeros))
                return false;
            qint64 n = run.zeros;
            for (; n >= MiB; n -= MiB)
                crc = crc32_combine(crc, zeroMiBCrc, z_off_t(MiB));
            crc = crc32(crc, reinterpret_cast<const Bytef *>(zeroMiB.constData()), uInt(n));
        }
        char tail[4];
        qToLittleEndian(quint32(crc), tail);
        return f.write(tail, 4) == 4;
    }

private:
    // Bytes, or (bytes empty) that many zeros.
    struct Run
    {
        QByteArray bytes;
        qint64 zeros = 0;
    };
    static QByteArray piece(const QByteArray &b)
    {
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        QByteArray out(int(deflateBound(&z, uLong(b.size())) + 64), Qt::Uninitialized);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(b.constData()));
        z.avail_in = uInt(b.size());
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FULL_FLUSH);
        out.resize(out.size() - qsizetype(z.avail_out));
        deflateEnd(&z);
        return out;
    }
    QList<Run> m_plain;
    QByteArray m_pieces;
    uLong m_adler = 1;
    qint64 m_size = 0;
};

const char *extensionOf(QOrvDocFile::Kind kind)
{
    return kind == QOrvDocFile::KindProject ? "orv" : kind == QOrvDocFile::KindFreeMode ? "ofm" : "ocn";
}

QMachineInfo demoSizedMachine(int needles)
{
    QMachineInfo info;
    info.setMachineName(QStringLiteral("RX4-LIN7"));
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nGauge = 28;
    info.m_nDiameter = 13;
    info.m_nNeedles = needles;
    info.m_nFeeds = 8;
    return info;
}

// A small document of each kind as the program makes it: its header and
// its body's blocks.
void smallDocument(QOrvDocFile::Kind kind, QDocHeader &header, QByteArray &body)
{
    QOrvDocWriter w;
    const QMachineInfo info = demoSizedMachine(96);
    if (kind == QOrvDocFile::KindProject) {
        QProjectDoc doc;
        doc.initProject(info, 64, QStringLiteral("piccolo.orv"));
        doc.compileHeader();
        header = *doc.refDocHeader();
        doc.write(w);
    } else if (kind == QOrvDocFile::KindFreeMode) {
        QFreeModeDoc doc;
        *doc.refMachineInfo() = info;
        doc.setHeight(16);
        doc.stitchCells = QVector<uchar>(96 * 16, 1);
        doc.stitchInfo = QVector<unsigned int>(96 * 16, 7);
        doc.compileHeader();
        header = *doc.refDocHeader();
        doc.write(w);
    } else {
        QProjectLinkDoc doc;
        *doc.refMachineInfo() = info;
        doc.name = QStringLiteral("catena");
        doc.addProject(QStringLiteral("art1"), 1, 10, false, false);
        header.machineName = info.m_strMachineName;
        header.nameCfg = info.m_strNameCfg;
        doc.write(w);
    }
    header.machineName = info.m_strMachineName;
    body = w.data();
}

QByteArray blockHeader(quint32 tag, qint64 length)
{
    QByteArray b(8, '\0');
    qToLittleEndian<quint32>(tag, b.data());
    qToLittleEndian<quint32>(quint32(length), b.data() + 4);
    return b;
}

// A stitch module as the program writes it, with `newer` empty blocks of a
// newer version after its own.
QByteArray moduleWithNewerBlocks(int newer)
{
    QByteArray bytes = QModuleDocM(1, 1).data();
    for (int i = 0; i < newer; ++i)
        bytes += blockHeader(orvDocTag("NEWB"), 0);
    return bytes;
}

// The body with its archive block in place of the one it had: `modules`
// modules named m00000.mgl on, each of the bytes given.
QByteArray withModules(const QByteArray &body, int modules, const QByteArray &module)
{
    QOrvDocWriter w;
    QOrvDocReader r(body);
    while (r.ok() && !r.atEnd()) {
        const quint32 tag = r.u32();
        const QByteArray payload = r.bytes(0x7fffffff);
        if (tag != TagArchive)
            w.writeBlock(tag, [&payload](QOrvDocWriter &b) { b.raw(payload.constData(), payload.size()); });
    }
    w.writeBlock(TagArchive, [&](QOrvDocWriter &b) {
        b.u32(0); // no files
        b.u32(quint32(modules));
        for (int i = 0; i < modules; ++i) {
            b.string(QStringLiteral("m%1.mgl").arg(i, 5, 10, QLatin1Char('0')));
            QDocInfo().write(b);
            b.bytes(module);
        }
    });
    return w.data();
}

// The blocks of a body, in their order.
QList<QPair<quint32, QByteArray>> blocksOf(const QByteArray &body)
{
    QList<QPair<quint32, QByteArray>> blocks;
    QOrvDocReader r(body);
    while (r.ok() && !r.atEnd()) {
        const quint32 tag = r.u32();
        const QByteArray payload = r.bytes(0x7fffffff);
        blocks.append({tag, payload});
    }
    return blocks;
}

QByteArray wholeBlock(quint32 tag, const QByteArray &payload)
{
    return blockHeader(tag, payload.size()) + payload;
}

// What a drawing block starts with: its rows and columns.
QByteArray drawingSizes(qint32 rows, qint32 columns)
{
    QByteArray sizes(8, '\0');
    qToLittleEndian<qint32>(rows, sizes.data());
    qToLittleEndian<qint32>(columns, sizes.data() + 4);
    return sizes;
}

// A block `tag` of `bytes` zero bytes.
void zeroBlock(ZeroStream &out, quint32 tag, qint64 bytes)
{
    out.bytes(blockHeader(tag, bytes));
    out.zeros(bytes);
}

// A drawing block of rows x columns cells of four planes, all zeros.
void zeroDrawing(ZeroStream &out, int rows, int columns)
{
    const qint64 planes = qint64(4) * rows * columns;
    out.bytes(blockHeader(orvDocTag("MTRX"), 8 + planes) + drawingSizes(rows, columns));
    out.zeros(planes);
}

// The body of a project with its drawing block in place of the one it
// had: rows x columns cells of four planes, all zeros.
ZeroStream withDrawing(const QByteArray &body, int rows, int columns)
{
    ZeroStream out;
    for (const auto &block : blocksOf(body)) {
        if (block.first == orvDocTag("MTRX"))
            zeroDrawing(out, rows, columns);
        else
            out.bytes(wholeBlock(block.first, block.second));
    }
    return out;
}

// The body with an archive of one file of `archive` zero bytes in place of
// the one it had, then a block of a newer version of `newer` zero bytes
// (before the archive when newerFirst); with a drawing of rows x columns
// zero cells in place of the one it had, when rows is not 0.
ZeroStream withArchive(const QByteArray &body, qint64 archive, qint64 newer, bool newerFirst = false, int rows = 0,
                       int columns = 0)
{
    ZeroStream out;
    for (const auto &block : blocksOf(body)) {
        if (block.first == TagArchive)
            continue;
        if (block.first == orvDocTag("MTRX") && rows != 0)
            zeroDrawing(out, rows, columns);
        else
            out.bytes(wholeBlock(block.first, block.second));
    }
    const auto newerBlock = [&]() {
        if (newer > 0)
            zeroBlock(out, orvDocTag("NEW1"), newer);
    };
    if (newerFirst)
        newerBlock();
    QOrvDocWriter files;
    files.u32(1);
    files.string(QStringLiteral("campione.pat"));
    files.u32(quint32(archive));
    out.bytes(blockHeader(TagArchive, files.size() + archive + 4) + files.data());
    out.zeros(archive);
    out.bytes(QByteArray(4, '\0')); // no modules
    if (!newerFirst)
        newerBlock();
    return out;
}

// The body with its block `tag` made of `bytes` zero bytes, in its place
// or, when `before` is given, just before that block.
ZeroStream withZeroBlock(const QByteArray &body, quint32 tag, qint64 bytes, quint32 before = 0)
{
    ZeroStream out;
    for (const auto &block : blocksOf(body)) {
        if (block.first == before)
            zeroBlock(out, tag, bytes);
        if (block.first != tag)
            out.bytes(wholeBlock(block.first, block.second));
        else if (before == 0)
            zeroBlock(out, tag, bytes);
    }
    return out;
}

// The body with a drawing of rows x columns zero cells in place of the one
// it had, and its block `tag` made of `bytes` zero bytes.
ZeroStream withDrawingAndZeroBlock(const QByteArray &body, int rows, int columns, quint32 tag, qint64 bytes)
{
    ZeroStream out;
    for (const auto &block : blocksOf(body)) {
        if (block.first == orvDocTag("MTRX"))
            zeroDrawing(out, rows, columns);
        else if (block.first == tag)
            zeroBlock(out, tag, bytes);
        else
            out.bytes(wholeBlock(block.first, block.second));
    }
    return out;
}

// The body with an archive of `count` files and `count` modules of `size`
// zero bytes each in place of the one it had.
ZeroStream withSmallEntries(const QByteArray &body, int count, qint64 size)
{
    ZeroStream out;
    for (const auto &block : blocksOf(body))
        if (block.first != TagArchive)
            out.bytes(wholeBlock(block.first, block.second));
    const auto fileName = [](int i) { return QStringLiteral("f%1.pat").arg(i, 5, 10, QLatin1Char('0')); };
    const auto moduleName = [](int i) { return QStringLiteral("m%1.mgl").arg(i, 5, 10, QLatin1Char('0')); };
    // Each entry's name and length, then its bytes.
    const auto fileHead = [&](int i) {
        QOrvDocWriter w;
        w.string(fileName(i));
        w.u32(quint32(size));
        return w.data();
    };
    const auto moduleHead = [&](int i) {
        QOrvDocWriter w;
        w.string(moduleName(i));
        QDocInfo().write(w);
        w.u32(quint32(size));
        return w.data();
    };
    const qint64 length = 8 + qint64(count) * (fileHead(0).size() + moduleHead(0).size() + 2 * size);
    QByteArray counted(4, '\0');
    qToLittleEndian<quint32>(quint32(count), counted.data());
    out.bytes(blockHeader(TagArchive, length) + counted);
    for (int i = 0; i < count; ++i) {
        out.bytes(fileHead(i));
        out.zeros(size);
    }
    out.bytes(counted);
    for (int i = 0; i < count; ++i) {
        out.bytes(moduleHead(i));
        out.zeros(size);
    }
    return out;
}

// A file as a test writes it: its bytes, or a body written plain around
// its runs of zeros (a file of hundreds of megabytes that takes no memory
// to make and no disk to keep).
struct HostileFile
{
    QByteArray bytes;
    bool plain = false;
    QDocHeader header;
    ZeroStream body;

    static HostileFile of(const QByteArray &bytes)
    {
        HostileFile f;
        f.bytes = bytes;
        return f;
    }
    static HostileFile of(QOrvDocFile::Kind kind, const QDocHeader &header, const ZeroStream &body, bool compressed)
    {
        if (compressed)
            return of(OrvDocTest::compressedFile(kind, header, body.stored(), body.size()));
        HostileFile f;
        f.plain = true;
        f.header = header;
        f.body = body;
        return f;
    }
    bool write(const QString &path, QOrvDocFile::Kind kind) const
    {
        if (plain)
            return body.writePlain(path, kind, header);
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
};

// Six planes of 1152 x 8000 as drawn (short runs of a few colours) and
// 20,000 commands: a project of the demo machine's largest size. Or blank,
// of another size.
QProjectDoc demoSizedProject(bool drawn, int width = 1152, int height = 8000)
{
    QProjectDoc doc;
    doc.initProject(demoSizedMachine(width), height, QStringLiteral("grande.orv"));
    if (drawn) {
        std::mt19937 random(42);
        QMatrixPixel *m = doc.refMatrixPixel();
        for (int p = 0; p < QMatrixPixel::PlaneCount; ++p) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width;) {
                    const int n = std::min(1 + int(random() % 40), width - x);
                    const uchar c = uchar(random() % 6);
                    for (int k = 0; k < n; ++k)
                        m->setPixelPaletteIndex(y, x + k, c, p);
                    x += n;
                }
            }
        }
        QVector<uchar> stitches(qsizetype(width) * height);
        for (uchar &c : stitches)
            c = uchar(random() % 3);
        doc.setMglPlane(stitches, 1);
        doc.setPlaneDisMgl(stitches);
        for (int i = 0; i < 20000; ++i) {
            auto *d = new QCommandDevice;
            d->cmdKind = QCommandDevice::KindPoint;
            d->type = i % 4;
            d->line = int(random() % height);
            d->needle = int(random() % width);
            d->value = i;
            doc.refCommands()->insertCommandPoint(d->type, d->needle, d->line, d);
        }
    }
    doc.compileHeader();
    return doc;
}

// The memory of this program in KiB: the peak since it started and what
// it holds now. The system's status of the process counts this program
// alone (getrusage's peak also counts what its parent held when it was
// started: the memory a started process is copied from); getrusage's peak
// where the system gives no status.
void memoryKiB(long *peak, long *held)
{
    *peak = *held = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &l : status.readAll().split('\n')) {
            if (l.startsWith("VmHWM:"))
                *peak = l.mid(6).trimmed().split(' ').value(0).toLong();
            else if (l.startsWith("VmRSS:"))
                *held = l.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    if (*peak < 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        *peak = usage.ru_maxrss;
    }
}

// The child: opens the file as the program does (a project's archive
// folder made in archiveRoot, when given) and prints whether it opened,
// its peak memory and what it holds then in KiB, and the error.
int openMain(const QString &kind, const QString &path, const QString &archiveRoot)
{
    QString error;
    bool opened = false;
    // The document stays open while its memory is measured.
    QProjectDoc project;
    QFreeModeDoc freeMode;
    QProjectLinkDoc link;
    if (kind == QLatin1String("orv")) {
        opened = QOrvDocFile::loadProject(path, project, QString(), &error);
        if (opened && !archiveRoot.isEmpty())
            opened = project.createProjArch(path, archiveRoot, &error);
    } else if (kind == QLatin1String("ofm")) {
        opened = QOrvDocFile::loadFreeMode(path, freeMode, QString(), &error);
    } else {
        opened = QOrvDocFile::loadLink(path, link, &error);
    }
    long peakKiB = -1, heldKiB = -1;
    memoryKiB(&peakKiB, &heldKiB);
    std::printf("%d %ld %ld %s\n", opened ? 1 : 0, peakKiB, heldKiB, error.toUtf8().constData());
    return 0;
}

struct Opened
{
    bool ran = false;
    bool opened = false;
    qint64 peak = 0; // bytes
    qint64 held = 0; // bytes, once opened
    QString error;
};

Opened openInChild(QOrvDocFile::Kind kind, const QString &path, const QString &archiveRoot = QString())
{
    QProcess child;
    QStringList arguments{QStringLiteral("--open"), QLatin1String(extensionOf(kind)), path};
    if (!archiveRoot.isEmpty())
        arguments << archiveRoot;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    Opened out;
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return out;
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.size() < 3)
        return out;
    out.ran = true;
    out.opened = fields[0] == QLatin1String("1");
    out.peak = fields[1].toLongLong() * 1024;
    out.held = fields[2].toLongLong() * 1024;
    out.error = line.section(QLatin1Char(' '), 3);
    return out;
}

} // namespace

// A known block as a budget meets it: its tag, its length and the first
// bytes of its payload (what a check reads).
struct BudgetBlock
{
    BudgetBlock() = default;
    BudgetBlock(quint32 t, qint64 n, const QByteArray &first = QByteArray()) : tag(t), length(n), payload(first) {}
    quint32 tag = 0;
    qint64 length = 0;
    QByteArray payload;
};
using BudgetBlocks = QList<BudgetBlock>;

Q_DECLARE_METATYPE(QOrvDocFile::Kind)
Q_DECLARE_METATYPE(HostileFile)
Q_DECLARE_METATYPE(BudgetBlocks)
Q_DECLARE_METATYPE(QOrvDocReader::Cause)

class TstHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedWithinTheirBound_data();
    void refusedWithinTheirBound();
    void projectsOfARealSizeOpen_data();
    void projectsOfARealSizeOpen();
    void archiveAtTheMostAFileCarriesOpens_data();
    void archiveAtTheMostAFileCarriesOpens();
    void documentAllowance_data();
    void documentAllowance();
    void readsBackWhatItWrites_data();
    void readsBackWhatItWrites();

private:
    QTemporaryDir m_dir;
};

void TstHostileFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TstHostileFiles::refusedWithinTheirBound_data()
{
    QTest::addColumn<QOrvDocFile::Kind>("kind");
    QTest::addColumn<HostileFile>("file");
    QTest::addColumn<qint64>("bound"); // the peak, in bytes
    QTest::addColumn<QString>("why");  // what the error says, when it matters
    for (QOrvDocFile::Kind kind : {QOrvDocFile::KindProject, QOrvDocFile::KindFreeMode, QOrvDocFile::KindLink}) {
        QDocHeader header;
        QByteArray body;
        smallDocument(kind, header, body);
        const char *ext = extensionOf(kind);
        // The body a zero bomb unpacks to: zeros, the stated size of them.
        for (const qint64 mib : {256, 1024}) {
            ZeroStream zeros;
            zeros.zeros(mib * MiB);
            QTest::addRow("%s, zeros to %lld MiB", ext, mib)
                << kind << HostileFile::of(kind, header, zeros, true) << PeakBound << QString();
        }
        // A sound document, then two blocks of a newer version of 200 MiB
        // each, whose bytes together pass what a file may keep.
        ZeroStream newer;
        newer.bytes(body);
        for (const quint32 tag : {orvDocTag("NEW1"), orvDocTag("NEW2")})
            zeroBlock(newer, tag, 200 * MiB);
        QTest::addRow("%s, two blocks of a newer version of 200 MiB", ext)
            << kind << HostileFile::of(kind, header, newer, true) << PeakBound << QString();
        // An archive of 65,536 modules, each with 256 blocks of a newer
        // version: each module alone within the limit of a file.
        if (kind != QOrvDocFile::KindLink) {
            const QByteArray many = withModules(body, 65536, moduleWithNewerBlocks(256));
            QTest::addRow("%s, 65,536 modules of 256 newer blocks each", ext)
                << kind << HostileFile::of(QOrvDocFile::encode(kind, header, many, true)) << PeakBound << QString();
        }
        if (kind == QOrvDocFile::KindLink)
            continue;
        // An archive at the most a file may carry and a block of a newer
        // version, each within its own bound: together they pass the
        // allowance they share, and the body states more than the header's
        // document may hold. Refused before anything is unpacked.
        const ZeroStream archiveAndNewer = withArchive(body, QProjectArchive::maxTotalBytes(), 256 * MiB);
        for (const bool compressed : {true, false})
            QTest::addRow("%s, %s, an archive of 512 MiB and a newer block of 256 MiB", ext,
                          compressed ? "compressed" : "plain")
                << kind << HostileFile::of(kind, header, archiveAndNewer, compressed) << SmallPeak
                << QStringLiteral("più di quanti ne possa contenere");
        // The same sharing where the body's length alone does not tell:
        // refused once the archive's entries are counted.
        if (kind == QOrvDocFile::KindProject)
            QTest::addRow("%s, an archive of 512 MiB and a newer block of 16 MiB", ext)
                << kind << HostileFile::of(kind, header, withArchive(body, QProjectArchive::maxTotalBytes(), 16 * MiB), true)
                << PeakBound << QStringLiteral("blocchi di una versione più recente superano");
    }
    // The same, the newer block first, in a project whose drawing makes
    // room for the whole body: the newer block draws on the allowance it
    // shares with the archive, and the archive is refused before it is
    // unpacked (the peak holds the newer block and the drawing).
    {
        QDocHeader header;
        QByteArray body;
        smallDocument(QOrvDocFile::KindProject, header, body);
        header.needles = 1152;
        header.ranks = 4000;
        QTest::newRow("orv, a drawing of 1152 x 4000, a newer block of 256 MiB, then an archive of 512 MiB")
            << QOrvDocFile::KindProject
            << HostileFile::of(QOrvDocFile::KindProject, header,
                               withArchive(body, QProjectArchive::maxTotalBytes(), 256 * MiB, true, 4000, 1152), true)
            << PeakBound << QStringLiteral("blocco ARCH");
    }
    // The largest drawing a header may declare (of a project, the most
    // cells a drawing may hold): no drawing block of that size comes, so
    // the blocks draw on the document's fixed room alone, and a drawing
    // block of another size is damaged. A free-command file is judged by
    // its first block's needles and lines.
    for (const QOrvDocFile::Kind kind : {QOrvDocFile::KindProject, QOrvDocFile::KindFreeMode}) {
        QDocHeader header;
        QByteArray body;
        smallDocument(kind, header, body);
        header.needles = 1152;
        header.ranks = kind == QOrvDocFile::KindProject ? uint(QMatrixPixel::maxCells() / 1152) : OrvDocLimits::maxLines - 1;
        if (kind == QOrvDocFile::KindProject) {
            QTest::newRow("orv, header of 1152 x 58,254, a drawing of 96 x 64, then an elaboration block of 900 MiB")
                << kind << HostileFile::of(kind, header, withZeroBlock(body, orvDocTag("ELAB"), 900 * MiB), true)
                << SmallPeak << QStringLiteral("blocco MTRX");
            QTest::newRow("orv, header of 1152 x 58,254, an elaboration block of 900 MiB before the drawing")
                << kind
                << HostileFile::of(kind, header,
                                   withZeroBlock(body, orvDocTag("ELAB"), 900 * MiB, orvDocTag("MTRX")), true)
                << SmallPeak << QStringLiteral("blocco ELAB");
        } else {
            QTest::newRow("ofm, header of 1152 x 16,777,215, a first block of 96 x 16, a cells block of 900 MiB")
                << kind << HostileFile::of(kind, header, withZeroBlock(body, orvDocTag("CELL"), 900 * MiB), true)
                << SmallPeak << QStringLiteral("blocco MINF");
        }
    }
    // A header of 1152 x 20,000 that the document shows it has (a drawing
    // of that size, a free-command file's first block stating it), so that
    // its blocks may hold up to the whole body; then a block of 900 MiB of
    // zeros, whose record ends within its first bytes. Refused where the
    // record ends, before the rest is unpacked: the peak holds the drawing
    // and the program. A free-command file's cells block is judged at its
    // length against the header's cells, before a byte of it comes.
    {
        constexpr int needles = 1152;
        constexpr int ranks = 20000;
        const qint64 drawingPeak = 4 * qint64(needles) * ranks + SmallPeak;
        QDocHeader header;
        QByteArray body;
        smallDocument(QOrvDocFile::KindProject, header, body);
        header.needles = needles;
        header.ranks = ranks;
        for (const quint32 tag : {orvDocTag("ELAB"), orvDocTag("CMDS"), orvDocTag("PLNS"), orvDocTag("FREE"),
                                  orvDocTag("SCSZ")})
            QTest::addRow("orv, the header's drawing of 1152 x 20,000, then a block %s of 900 MiB",
                          qPrintable(QOrvDocReader::tagName(tag)))
                << QOrvDocFile::KindProject
                << HostileFile::of(QOrvDocFile::KindProject, header,
                                   withDrawingAndZeroBlock(body, ranks, needles, tag, 900 * MiB), true)
                << drawingPeak << QStringLiteral("blocco %1").arg(QOrvDocReader::tagName(tag));
        // An archive block of zeros within the archive's own allowance.
        QTest::newRow("orv, an archive block of 500 MiB")
            << QOrvDocFile::KindProject
            << HostileFile::of(QOrvDocFile::KindProject, header,
                               withDrawingAndZeroBlock(body, ranks, needles, TagArchive, 500 * MiB), true)
            << drawingPeak << QStringLiteral("blocco ARCH");
        QFreeModeDoc stated;
        *stated.refMachineInfo() = demoSizedMachine(needles);
        stated.setHeight(ranks);
        stated.compileHeader();
        QOrvDocWriter w;
        stated.write(w);
        for (const quint32 tag : {orvDocTag("CELL"), orvDocTag("DINF"), orvDocTag("CMDS")})
            QTest::addRow("ofm, a first block of the header's 1152 x 20,000, then a block %s of 900 MiB",
                          qPrintable(QOrvDocReader::tagName(tag)))
                << QOrvDocFile::KindFreeMode
                << HostileFile::of(QOrvDocFile::KindFreeMode, *stated.refDocHeader(),
                                   withZeroBlock(w.data(), tag, 900 * MiB), true)
                << SmallPeak
                << (tag == orvDocTag("CELL")
                        ? QStringLiteral("dimensione del documento diversa")
                        : QStringLiteral("blocco %1").arg(QOrvDocReader::tagName(tag)));
    }
    // A header stating more cells than a drawing may hold, and a drawing
    // block that holds them: refused at its first block (or, where the body
    // states more than the header's document may then hold, before it),
    // not once the drawing was unpacked whole (some 900 MiB for 1152 x
    // 200,000). The largest drawing opens (projectsOfARealSizeOpen).
    for (const auto &size : {std::pair<int, int>{1152, 200000}, std::pair<int, int>{1024, 65537}}) {
        QDocHeader header;
        QByteArray body;
        smallDocument(QOrvDocFile::KindProject, header, body);
        header.needles = uint(size.first);
        header.ranks = uint(size.second);
        QTest::addRow("orv, a drawing of %d x %d, more cells than a drawing may hold, its header's too",
                      size.first, size.second)
            << QOrvDocFile::KindProject
            << HostileFile::of(QOrvDocFile::KindProject, header, withDrawing(body, size.second, size.first), true)
            << SmallPeak
            << (size.second == 200000 ? QStringLiteral("più di quanti ne possa contenere")
                                      : QStringLiteral("blocco MINF"));
    }
    // A drawing block far larger than the drawing the header declares:
    // refused at the block's length, before its planes are unpacked.
    QDocHeader header;
    QByteArray body;
    smallDocument(QOrvDocFile::KindProject, header, body);
    header.needles = 1152;
    header.ranks = 200;
    QTest::newRow("orv, a drawing of 12,800 x 16,384 for a header of 1152 x 200")
        << QOrvDocFile::KindProject
        << HostileFile::of(QOrvDocFile::KindProject, header, withDrawing(body, 12800, 16384), true) << SmallPeak
        << QString();
    // Within what the body may state for that header: the block's own bound.
    QTest::newRow("orv, a drawing of 8,192 x 16,384 for a header of 1152 x 200")
        << QOrvDocFile::KindProject
        << HostileFile::of(QOrvDocFile::KindProject, header, withDrawing(body, 8192, 16384), true) << SmallPeak
        << QStringLiteral("blocco MTRX");
}

void TstHostileFiles::refusedWithinTheirBound()
{
    QFETCH(QOrvDocFile::Kind, kind);
    QFETCH(HostileFile, file);
    QFETCH(qint64, bound);
    QFETCH(QString, why);
    const QString path = m_dir.filePath(QStringLiteral("ostile.") + QLatin1String(extensionOf(kind)));
    QVERIFY(file.write(path, kind));
    qInfo("file of %lld bytes", QFileInfo(path).size());
    const Opened child = openInChild(kind, path);
    QFile::remove(path);
    QVERIFY2(child.ran, "the child did not report");
    qInfo("peak %lld MiB: %s", child.peak / MiB, qPrintable(child.error));
    QVERIFY2(!child.opened, "the file opened");
    QVERIFY(!child.error.isEmpty());
    QVERIFY2(child.error.contains(why), qPrintable(child.error));
    QVERIFY2(child.peak < bound, qPrintable(QStringLiteral("peak %1 MiB").arg(child.peak / MiB)));
}

void TstHostileFiles::projectsOfARealSizeOpen_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("demo size, drawn, 20,000 commands") << true << 1152 << 8000;
    QTest::newRow("blank, 1152 x 8000") << false << 1152 << 8000;
    // Exactly the most cells a drawing may hold; one rank more is refused
    // at its first block (refusedWithinTheirBound).
    QTest::newRow("blank, 1024 x 65,536, the most cells a drawing may hold") << false << 1024 << 65536;
}

void TstHostileFiles::projectsOfARealSizeOpen()
{
    QFETCH(bool, drawn);
    QFETCH(int, width);
    QFETCH(int, height);
    const QString path = m_dir.filePath(QStringLiteral("grande.orv"));
    QString error;
    {
        const QProjectDoc doc = demoSizedProject(drawn, width, height);
        QCOMPARE(doc.getWidth(), width);
        QCOMPARE(doc.getHeight(), height);
        QVERIFY2(QOrvDocFile::saveProject(path, doc, true, &error), qPrintable(error));
        QOrvDocWriter measure{QOrvDocWriter::Measure{}};
        doc.write(measure);
        qInfo("%lld bytes unpacked, %lld in the file", qint64(measure.size()), QFileInfo(path).size());
    }
    const Opened child = openInChild(QOrvDocFile::KindProject, path);
    QVERIFY2(child.ran, "the child did not report");
    qInfo("peak %lld MiB", child.peak / MiB);
    QVERIFY2(child.opened, qPrintable(child.error));
}

void TstHostileFiles::archiveAtTheMostAFileCarriesOpens_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<int>("smallEntries"); // files and as many modules of 4,000 bytes; 0: one file
    QTest::newRow("one file, compressed") << true << 0;
    QTest::newRow("one file, plain") << false << 0;
    // Entries smaller than a page, names and lengths between them: 500 MiB.
    QTest::newRow("65,536 files and 65,536 modules of 4,000 bytes, compressed") << true << 65536;
}

// A project whose archive is at the most a file may carry opens at its
// unpacked content once and the program; once its archive folder is
// written, the project no longer holds the archive's files.
void TstHostileFiles::archiveAtTheMostAFileCarriesOpens()
{
    QFETCH(bool, compressed);
    QFETCH(int, smallEntries);
    QDocHeader header;
    QByteArray body;
    smallDocument(QOrvDocFile::KindProject, header, body);
    const ZeroStream archived = smallEntries ? withSmallEntries(body, smallEntries, 4000)
                                             : withArchive(body, QProjectArchive::maxTotalBytes(), 0);
    const HostileFile file = HostileFile::of(QOrvDocFile::KindProject, header, archived, compressed);
    const QString path = m_dir.filePath(QStringLiteral("archivio.orv"));
    QVERIFY(file.write(path, QOrvDocFile::KindProject));
    // Many small files take the disk a while to write: their folder is
    // left out, the opening alone measured.
    const QString root = smallEntries ? QString() : m_dir.filePath(QStringLiteral("archivi"));
    QVERIFY(root.isEmpty() || QDir().mkpath(root));
    const Opened child = openInChild(QOrvDocFile::KindProject, path, root);
    QFile::remove(path);
    const qint64 extracted =
        root.isEmpty() ? -1 : QFileInfo(root + QStringLiteral("/archivio.orv_arch1/campione.pat")).size();
    QVERIFY(root.isEmpty() || QDir(root).removeRecursively());
    QVERIFY2(child.ran, "the child did not report");
    qInfo("peak %lld MiB, %lld MiB held then", child.peak / MiB, child.held / MiB);
    QVERIFY2(child.opened, qPrintable(child.error));
    QVERIFY2(child.peak < ArchivePeak, qPrintable(QStringLiteral("peak %1 MiB").arg(child.peak / MiB)));
    if (root.isEmpty())
        return;
    QCOMPARE(extracted, QProjectArchive::maxTotalBytes());
    QVERIFY2(child.held < QProjectArchive::maxTotalBytes() / 4,
             qPrintable(QStringLiteral("%1 MiB held with the folder written").arg(child.held / MiB)));
}

void TstHostileFiles::documentAllowance_data()
{
    QTest::addColumn<QOrvDocFile::Kind>("kind");
    QTest::addColumn<int>("needles");
    QTest::addColumn<int>("ranks");
    QTest::addColumn<BudgetBlocks>("blocks");
    QTest::addColumn<QOrvDocReader::Cause>("last"); // what the last block meets; those before pass
    // No content, only the blocks' lengths: what a header of 1152 x 20,000
    // lets a body hold, beyond what a file may state in all. Every known
    // block's default (what the writer writes for it when it did not come)
    // is set aside from the start, and a block draws what it passes its
    // own default by.
    constexpr int needles = 1152;
    constexpr int ranks = 20000;
    constexpr qint64 cells = qint64(needles) * ranks;
    constexpr qint64 room = 96 * MiB;
    const auto defaults = [](QOrvDocFile::Kind kind) {
        qint64 all = 0;
        for (const auto &block : QOrvDocBudget::defaultBlocks(kind))
            if (block.first != TagArchive)
                all += block.second;
        return all;
    };
    const auto defaultOf = [](QOrvDocFile::Kind kind, quint32 tag) {
        for (const auto &block : QOrvDocBudget::defaultBlocks(kind))
            if (block.first == tag)
                return block.second;
        return qint64(-1);
    };
    const qint64 fixedRoom = room - defaults(QOrvDocFile::KindProject);
    const qint64 allowance = fixedRoom + 48 * cells;
    const BudgetBlock drawing{orvDocTag("MTRX"), 8 + 4 * cells, drawingSizes(ranks, needles)};
    const qint64 drawingDraws = drawing.length - defaultOf(QOrvDocFile::KindProject, drawing.tag);
    const auto within = [](qint64 more) { return more ? QOrvDocReader::CauseDocumentBound : QOrvDocReader::CauseNone; };
    const quint32 commands = orvDocTag("CMDS");
    for (const qint64 more : {0, 1})
        QTest::addRow("orv, the header's drawing, then commands to 96 MiB + 48 bytes a cell%s", more ? " and 1 byte" : "")
            << QOrvDocFile::KindProject << needles << ranks
            << BudgetBlocks{drawing, {commands, allowance - drawingDraws + defaultOf(QOrvDocFile::KindProject, commands)
                                                    + more}}
            << within(more);
    // Before the drawing shows the header's size, the fixed room alone.
    const quint32 elaboration = orvDocTag("ELAB");
    for (const qint64 more : {0, 1})
        QTest::addRow("orv, no drawing yet, an elaboration block of 96 MiB%s", more ? " and 1 byte" : "")
            << QOrvDocFile::KindProject << needles << ranks
            << BudgetBlocks{{elaboration, fixedRoom + defaultOf(QOrvDocFile::KindProject, elaboration) + more}}
            << within(more);
    // The blocks the writer puts before the drawing never draw on its
    // cells, wherever they come: after the drawing too, the fixed room.
    const quint32 words = orvDocTag("WRDS");
    for (const qint64 more : {0, 1})
        QTest::addRow("orv, the header's drawing, then a selections block of 96 MiB%s", more ? " and 1 byte" : "")
            << QOrvDocFile::KindProject << needles << ranks
            << BudgetBlocks{drawing, {words, fixedRoom + defaultOf(QOrvDocFile::KindProject, words) + more}}
            << within(more);
    QTest::newRow("orv, the header's cells, its rows and columns swapped")
        << QOrvDocFile::KindProject << needles << ranks
        << BudgetBlocks{{orvDocTag("MTRX"), drawing.length, drawingSizes(needles, ranks)}}
        << QOrvDocReader::CauseHeaderSize;
    QTest::newRow("orv, a drawing one rank short of the header's")
        << QOrvDocFile::KindProject << needles << ranks
        << BudgetBlocks{{orvDocTag("MTRX"), drawing.length - 4 * needles, drawingSizes(ranks - 1, needles)}}
        << QOrvDocReader::CauseHeaderSize;
    // A header of the most cells a drawing may hold is granted them with
    // its drawing; one rank more, and its first block is refused.
    for (const int more : {0, 1}) {
        const int largest = int(QMatrixPixel::maxCells() / 1024) + more;
        const BudgetBlock words{orvDocTag("WRDS"), defaultOf(QOrvDocFile::KindProject, orvDocTag("WRDS"))};
        const BudgetBlock largestDrawing{orvDocTag("MTRX"), 8 + 4 * qint64(1024) * largest,
                                         drawingSizes(largest, 1024)};
        QTest::addRow("orv, a header of 1024 x %d, %s", largest,
                      more ? "more cells than a drawing may hold" : "the most cells a drawing may hold, its drawing")
            << QOrvDocFile::KindProject << 1024 << largest
            << (more ? BudgetBlocks{words} : BudgetBlocks{words, largestDrawing})
            << (more ? QOrvDocReader::CauseDrawingCells : QOrvDocReader::CauseNone);
    }
    // A free-command file's first block states its needles and lines.
    const auto firstBlock = [](int lines) {
        QFreeModeDoc doc;
        *doc.refMachineInfo() = demoSizedMachine(needles);
        doc.setHeight(lines);
        QOrvDocWriter w;
        doc.write(w);
        const QByteArray payload = blocksOf(w.data()).value(0).second;
        return BudgetBlock{TagMachine, payload.size(), payload};
    };
    const BudgetBlock machine = firstBlock(ranks);
    const qint64 freeAllowance = room - defaults(QOrvDocFile::KindFreeMode) + 48 * cells;
    const qint64 machineDraws = machine.length - defaultOf(QOrvDocFile::KindFreeMode, TagMachine);
    for (const qint64 more : {0, 1})
        QTest::addRow("ofm, the header's needles and lines, then commands to 96 MiB + 48 bytes a cell%s",
                      more ? " and 1 byte" : "")
            << QOrvDocFile::KindFreeMode << needles << ranks
            << BudgetBlocks{machine, {commands, freeAllowance - machineDraws
                                                    + defaultOf(QOrvDocFile::KindFreeMode, commands) + more}}
            << within(more);
    // Its cells block holds the header's cells, a byte each, and an
    // information word each or none: judged by its length.
    const quint32 cellsTag = orvDocTag("CELL");
    QTest::newRow("ofm, the header's cells and their words")
        << QOrvDocFile::KindFreeMode << needles << ranks << BudgetBlocks{machine, {cellsTag, 8 + 5 * cells}}
        << QOrvDocReader::CauseNone;
    QTest::newRow("ofm, the header's cells without words")
        << QOrvDocFile::KindFreeMode << needles << ranks << BudgetBlocks{machine, {cellsTag, 8 + cells}}
        << QOrvDocReader::CauseNone;
    for (const qint64 off : {-1, 1})
        QTest::addRow("ofm, the header's cells and words and %s byte", off < 0 ? "one less" : "one more")
            << QOrvDocFile::KindFreeMode << needles << ranks << BudgetBlocks{machine, {cellsTag, 8 + 5 * cells + off}}
            << QOrvDocReader::CauseHeaderSize;
    QTest::newRow("ofm, a first block of one line more than the header's")
        << QOrvDocFile::KindFreeMode << needles << ranks << BudgetBlocks{firstBlock(ranks + 1)}
        << QOrvDocReader::CauseHeaderSize;
}

// The document's allowance as a reader meets it: each block judged by its
// length, then checked once its payload came.
void TstHostileFiles::documentAllowance()
{
    QFETCH(QOrvDocFile::Kind, kind);
    QFETCH(int, needles);
    QFETCH(int, ranks);
    QFETCH(BudgetBlocks, blocks);
    QFETCH(QOrvDocReader::Cause, last);
    QDocHeader header;
    header.needles = uint(needles);
    header.ranks = uint(ranks);
    QOrvDocBudget budget(kind, header);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const BudgetBlock &b = blocks[i];
        QOrvDocReader::Cause cause = budget.judge(b.tag, qsizetype(b.length), true);
        if (cause == QOrvDocReader::CauseNone) {
            QOrvDocReader payload(b.payload);
            cause = budget.check(b.tag, payload);
        }
        const QOrvDocReader::Cause expected = i + 1 < blocks.size() ? QOrvDocReader::CauseNone : last;
        QVERIFY2(cause == expected, qPrintable(QStringLiteral("block %1 (%2): cause %3, expected %4")
                                                   .arg(i)
                                                   .arg(QOrvDocReader::tagName(b.tag))
                                                   .arg(int(cause))
                                                   .arg(int(expected))));
    }
}

namespace {

// A selections block (WRDS) of `selections` points at (0, 0), nothing else
// in it: its fields, the count, then the points as zeros.
void zeroSelections(ZeroStream &out, qint64 selections)
{
    QOrvDocWriter fields;
    fields.u32(0); // mode word
    fields.u32(0); // article-build status
    fields.u32(0); // revision
    fields.string(QString());
    fields.intVector({});
    fields.u32(quint32(selections));
    out.bytes(blockHeader(orvDocTag("WRDS"), fields.size() + 8 * selections) + fields.data());
    out.zeros(8 * selections);
}

// The default payload length of a known block.
qint64 defaultOf(QOrvDocFile::Kind kind, quint32 tag)
{
    for (const auto &block : QOrvDocBudget::defaultBlocks(kind))
        if (block.first == tag)
            return block.second;
    return -1;
}

// What every known block's default takes of the document's allowance.
qint64 documentDefaults(QOrvDocFile::Kind kind)
{
    qint64 all = 0;
    for (const auto &block : QOrvDocBudget::defaultBlocks(kind))
        if (block.first != TagArchive)
            all += block.second;
    return all;
}

} // namespace

void TstHostileFiles::readsBackWhatItWrites_data()
{
    QTest::addColumn<QOrvDocFile::Kind>("kind");
    QTest::addColumn<HostileFile>("file");
    QTest::addColumn<bool>("reads");
    constexpr qint64 room = 96 * MiB;
    for (const QOrvDocFile::Kind kind : {QOrvDocFile::KindProject, QOrvDocFile::KindFreeMode, QOrvDocFile::KindLink}) {
        QDocHeader header;
        QByteArray body;
        smallDocument(kind, header, body);
        QTest::addRow("%s, as the program writes it", extensionOf(kind))
            << kind << HostileFile::of(QOrvDocFile::encode(kind, header, body, true)) << true;
    }
    // A header that states a size and a body without the block that
    // states it: the document takes its default size, 0 x 0, which the
    // writer writes under the header's size.
    {
        QDocHeader header;
        header.needles = 4;
        header.ranks = 256;
        const QByteArray file = QOrvDocFile::encode(QOrvDocFile::KindFreeMode, header, QByteArray(), false);
        QTest::addRow("ofm, a header of 4 x 256 and an empty body (%lld bytes)", qint64(file.size()))
            << QOrvDocFile::KindFreeMode << HostileFile::of(file) << false;
    }
    QDocHeader header;
    QByteArray body;
    smallDocument(QOrvDocFile::KindProject, header, body);
    QByteArray withoutDrawing;
    QByteArray machine;
    for (const auto &block : blocksOf(body)) {
        if (block.first != orvDocTag("MTRX"))
            withoutDrawing += wholeBlock(block.first, block.second);
        if (block.first == TagMachine)
            machine = wholeBlock(block.first, block.second);
    }
    QTest::newRow("orv, a header of 96 x 64 and no drawing block")
        << QOrvDocFile::KindProject
        << HostileFile::of(QOrvDocFile::encode(QOrvDocFile::KindProject, header, withoutDrawing, true)) << false;
    {
        QFreeModeDoc stated;
        *stated.refMachineInfo() = demoSizedMachine(96);
        stated.setHeight(16);
        stated.compileHeader();
        QOrvDocWriter w;
        stated.write(w);
        QByteArray withoutCells;
        for (const auto &block : blocksOf(w.data()))
            if (block.first != orvDocTag("CELL"))
                withoutCells += wholeBlock(block.first, block.second);
        QTest::newRow("ofm, a first block of 96 x 16 and no cells block")
            << QOrvDocFile::KindFreeMode
            << HostileFile::of(QOrvDocFile::encode(QOrvDocFile::KindFreeMode, *stated.refDocHeader(), withoutCells, true))
            << false;
    }
    // Blocks that fill the document's fixed room while the others are
    // missing: written back, the others come at their default size. Just
    // within, counting them, the file reads and reads back.
    QDocHeader empty = header;
    empty.needles = 0;
    empty.ranks = 0;
    const qint64 machineDraws = machine.size() - 8 - defaultOf(QOrvDocFile::KindProject, TagMachine);
    const qint64 selectionsRoom = room - documentDefaults(QOrvDocFile::KindProject)
                                  + defaultOf(QOrvDocFile::KindProject, orvDocTag("WRDS")) - machineDraws;
    const qint64 selectionFields = 4 * 6;
    const auto fillingSelections = [&](qint64 bytes) {
        ZeroStream out;
        out.bytes(machine);
        zeroSelections(out, (bytes - selectionFields) / 8);
        return out;
    };
    QTest::newRow("orv, the machine block and selections that fill the fixed room, the rest missing")
        << QOrvDocFile::KindProject
        << HostileFile::of(QOrvDocFile::KindProject, empty, fillingSelections(room - machine.size()), true) << false;
    QTest::newRow("orv, the machine block and selections just within the fixed room less the defaults")
        << QOrvDocFile::KindProject
        << HostileFile::of(QOrvDocFile::KindProject, empty, fillingSelections(selectionsRoom), true) << true;
    // The drawing placed before the selections block: the writer writes
    // the selections first, before the drawing shows the header's cells.
    {
        QDocHeader drawn = header;
        drawn.needles = 256;
        drawn.ranks = 1024;
        ZeroStream out;
        out.bytes(machine);
        zeroDrawing(out, 1024, 256);
        zeroSelections(out, (room + MiB) / 8);
        QTest::newRow("orv, a drawing of 256 x 1024, then selections past the fixed room")
            << QOrvDocFile::KindProject << HostileFile::of(QOrvDocFile::KindProject, drawn, out, true) << false;
    }
}

// A file that reads is written as the program writes it and read back
// equal; any other is refused.
void TstHostileFiles::readsBackWhatItWrites()
{
    QFETCH(QOrvDocFile::Kind, kind);
    QFETCH(HostileFile, file);
    QFETCH(bool, reads);
    const QString path = m_dir.filePath(QStringLiteral("letto.") + QLatin1String(extensionOf(kind)));
    const QString again = m_dir.filePath(QStringLiteral("riscritto.") + QLatin1String(extensionOf(kind)));
    QVERIFY(file.write(path, kind));
    const auto roundTrip = [&](auto &doc, auto &back, auto load, auto save) {
        QString error;
        const bool read = load(path, doc, &error);
        QFile::remove(path);
        qInfo("%s", read ? "read" : qPrintable(error));
        QCOMPARE(read, reads);
        if (!read) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(save(again, doc, &error), qPrintable(error));
        QVERIFY2(load(again, back, &error), qPrintable(error));
        QFile::remove(again);
        QVERIFY(back == doc);
    };
    if (kind == QOrvDocFile::KindProject) {
        QProjectDoc doc, back;
        roundTrip(
            doc, back,
            [](const QString &p, QProjectDoc &d, QString *e) { return QOrvDocFile::loadProject(p, d, QString(), e); },
            [](const QString &p, const QProjectDoc &d, QString *e) { return QOrvDocFile::saveProject(p, d, true, e); });
    } else if (kind == QOrvDocFile::KindFreeMode) {
        QFreeModeDoc doc, back;
        roundTrip(
            doc, back,
            [](const QString &p, QFreeModeDoc &d, QString *e) { return QOrvDocFile::loadFreeMode(p, d, QString(), e); },
            [](const QString &p, const QFreeModeDoc &d, QString *e) { return QOrvDocFile::saveFreeMode(p, d, true, e); });
    } else {
        QProjectLinkDoc doc, back;
        roundTrip(
            doc, back, [](const QString &p, QProjectLinkDoc &d, QString *e) { return QOrvDocFile::loadLink(p, d, e); },
            [](const QString &p, const QProjectLinkDoc &d, QString *e) { return QOrvDocFile::saveLink(p, d, e); });
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if ((argc == 4 || argc == 5) && qstrcmp(argv[1], "--open") == 0)
        return openMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString());
    TstHostileFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hostilefiles.moc"
