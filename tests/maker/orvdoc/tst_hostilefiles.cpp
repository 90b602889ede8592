// Document files a hostile sender could mail: a small file that unpacks to
// a lot (zeros, large blocks of a "newer version"), or an archive of a great
// many modules each with many blocks of a newer version. Each file is opened
// in a child process (this program run again with "--open"), whose peak
// memory is its own: the file is refused, and the peak stays under a bound.
// Projects of a real size still open.
#include <QtTest>

#include "orvdoctestdata.h"
#include "orvdoctags.h"
#include "qdocinfo.h"
#include "qfreemodedoc.h"
#include "qmoduledocm.h"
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
#include <random>

#include <sys/resource.h>
#include <zlib.h>

namespace {

constexpr qint64 MiB = qint64(1) << 20;
// What a refused file may cost the program at its peak, all in.
constexpr qint64 PeakBound = 600 * MiB;

// A zlib stream (with the 4-byte size before it, as a body stores it) built
// piece by piece: each piece deflated on its own and ended by a full flush,
// so a piece of a mebibyte of zeros is made once and repeated. A stream of
// a gigabyte of zeros is then about a megabyte, made at once.
class ZeroStream
{
public:
    void bytes(const QByteArray &b)
    {
        m_pieces += piece(b);
        m_adler = adler32_combine(m_adler, adler32(1, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size())),
                                  z_off_t(b.size()));
        m_size += b.size();
    }
    void zeros(qint64 n)
    {
        static const QByteArray oneMiB = piece(QByteArray(MiB, '\0'));
        const uLong mibAdler = adler32(1, nullptr, 0) | uLong((MiB % 65521) << 16);
        for (; n >= MiB; n -= MiB) {
            m_pieces += oneMiB;
            m_adler = adler32_combine(m_adler, mibAdler, z_off_t(MiB));
            m_size += MiB;
        }
        if (n > 0)
            bytes(QByteArray(n, '\0'));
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

private:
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

// Six planes of 1152 x 8000 as drawn (short runs of a few colours) and
// 20,000 commands: a project of the demo machine's largest size.
QProjectDoc demoSizedProject(bool drawn)
{
    constexpr int width = 1152;
    constexpr int height = 8000;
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

// The child: opens the file as the program does and prints whether it
// opened, its peak memory in KiB, and the error.
int openMain(const QString &kind, const QString &path)
{
    QString error;
    bool opened = false;
    if (kind == QLatin1String("orv")) {
        QProjectDoc d;
        opened = QOrvDocFile::loadProject(path, d, QString(), &error);
    } else if (kind == QLatin1String("ofm")) {
        QFreeModeDoc d;
        opened = QOrvDocFile::loadFreeMode(path, d, QString(), &error);
    } else {
        QProjectLinkDoc d;
        opened = QOrvDocFile::loadLink(path, d, &error);
    }
    // The peak of this program's own memory since it started: getrusage's
    // also counts what its parent held when it was started (the memory a
    // started process is copied from), the system's status of the process
    // counts this program alone. getrusage where the system gives no status.
    long peakKiB = -1;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &l : status.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                peakKiB = l.mid(6).trimmed().split(' ').value(0).toLong();
    }
    if (peakKiB < 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peakKiB = usage.ru_maxrss;
    }
    std::printf("%d %ld %s\n", opened ? 1 : 0, peakKiB, error.toUtf8().constData());
    return 0;
}

struct Opened
{
    bool ran = false;
    bool opened = false;
    qint64 peak = 0; // bytes
    QString error;
};

Opened openInChild(QOrvDocFile::Kind kind, const QString &path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--open"), QLatin1String(extensionOf(kind)), path});
    Opened out;
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return out;
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.size() < 2)
        return out;
    out.ran = true;
    out.opened = fields[0] == QLatin1String("1");
    out.peak = fields[1].toLongLong() * 1024;
    out.error = line.section(QLatin1Char(' '), 2);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QOrvDocFile::Kind)

class TstHostileFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedWithinTheirBound_data();
    void refusedWithinTheirBound();
    void projectsOfARealSizeOpen_data();
    void projectsOfARealSizeOpen();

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
    QTest::addColumn<QByteArray>("file");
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
                << kind << OrvDocTest::compressedFile(kind, header, zeros.stored(), zeros.size());
        }
        // A sound document, then two blocks of a newer version of 200 MiB
        // each, whose bytes together pass what a file may keep.
        ZeroStream newer;
        newer.bytes(body);
        for (const quint32 tag : {orvDocTag("NEW1"), orvDocTag("NEW2")}) {
            newer.bytes(blockHeader(tag, 200 * MiB));
            newer.zeros(200 * MiB);
        }
        QTest::addRow("%s, two blocks of a newer version of 200 MiB", ext)
            << kind << OrvDocTest::compressedFile(kind, header, newer.stored(), newer.size());
        // An archive of 65,536 modules, each with 256 blocks of a newer
        // version: each module alone within the limit of a file.
        if (kind != QOrvDocFile::KindLink) {
            const QByteArray many = withModules(body, 65536, moduleWithNewerBlocks(256));
            QTest::addRow("%s, 65,536 modules of 256 newer blocks each", ext)
                << kind << QOrvDocFile::encode(kind, header, many, true);
        }
    }
}

void TstHostileFiles::refusedWithinTheirBound()
{
    QFETCH(QOrvDocFile::Kind, kind);
    QFETCH(QByteArray, file);
    const QString path = m_dir.filePath(QStringLiteral("ostile.") + QLatin1String(extensionOf(kind)));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(file), file.size());
    }
    qInfo("file of %lld bytes", qint64(file.size()));
    const Opened child = openInChild(kind, path);
    QVERIFY2(child.ran, "the child did not report");
    qInfo("peak %lld MiB: %s", child.peak / MiB, qPrintable(child.error));
    QVERIFY2(!child.opened, "the file opened");
    QVERIFY(!child.error.isEmpty());
    QVERIFY2(child.peak < PeakBound, qPrintable(QStringLiteral("peak %1 MiB").arg(child.peak / MiB)));
}

void TstHostileFiles::projectsOfARealSizeOpen_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::newRow("demo size, drawn, 20,000 commands") << true;
    QTest::newRow("blank, 1152 x 8000") << false;
}

void TstHostileFiles::projectsOfARealSizeOpen()
{
    QFETCH(bool, drawn);
    const QString path = m_dir.filePath(QStringLiteral("grande.orv"));
    QString error;
    {
        const QProjectDoc doc = demoSizedProject(drawn);
        QCOMPARE(doc.getWidth(), 1152);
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--open") == 0)
        return openMain(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TstHostileFiles t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_hostilefiles.moc"
