// Compressed bodies: deflated in pieces on several threads, they are still
// one zlib stream that the reader (and any inflate) reads back whole, and a
// body deflated in one go, or by the coder of older builds, still opens.
#include <QtTest>

#include "orvdoctestdata.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvdocdeflater.h"
#include "qorvdocfile.h"
#include "qorvdocreader.h"
#include "orvdoctags.h"
#include "qorvdocwriter.h"
#include "qmoduledocm.h"
#include "qprojectdoc.h"

#include <QtEndian>
#include <memory>

namespace {
constexpr qsizetype Piece = QOrvDocDeflater::DefaultPiece;

// Runs of a few values, as planes hold, broken now and then by noise, so
// the stream has both matches and literals.
QByteArray bodyOf(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 seed = 2024;
    qsizetype i = 0;
    while (i < size) {
        seed = seed * 1103515245u + 12345u;
        const qsizetype n = std::min<qsizetype>(1 + (seed >> 20) % 60, size - i);
        const bool noise = (seed >> 8) % 5 == 0;
        for (qsizetype k = 0; k < n; ++k) {
            if (noise)
                seed = seed * 1103515245u + 12345u;
            b[i + k] = char(noise ? seed >> 24 : (seed >> 12) % 6);
        }
        i += n;
    }
    return b;
}

QByteArray deflated(const QByteArray &body, qsizetype pieceSize, int threads,
                   QOrvDocDeflater::Coder coder = QOrvDocDeflater::Isal)
{
    QByteArray packed;
    QOrvDocDeflater d(quint32(body.size()), [&packed](const char *data, qsizetype n) {
        packed.append(data, n);
        return true;
    }, pieceSize, threads, coder);
    // Fed in odd slices, as the record writer hands them on.
    for (qsizetype at = 0; at < body.size();) {
        const qsizetype n = std::min<qsizetype>(body.size() - at, 70001);
        if (!d.feed(body.constData() + at, n))
            return {};
        at += n;
    }
    return d.finish() ? packed : QByteArray();
}

// Runs of every length from 1 to `longest`, values changing from run to run.
QByteArray runsUpTo(int longest)
{
    QByteArray b;
    for (int n = 1; n <= longest; ++n)
        b += QByteArray(n, char(n % 5));
    return b;
}

// Bytes of a fixed sequence (a linear congruential one), `values` values.
QByteArray randomBytes(qsizetype size, int values)
{
    QByteArray b(size, Qt::Uninitialized);
    quint32 seed = 99;
    for (qsizetype i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        b[i] = char((seed >> 16) % quint32(values));
    }
    return b;
}

// Eighteen values counted as the Fibonacci numbers from 1, 2 on, no value
// twice in a row (so all are literals): beside the block's end, the rarest
// would get codes of 18 bits, past deflate's 15.
QByteArray skewedCounts()
{
    QVector<int> left;
    int a = 1;
    int c = 2;
    for (int v = 0; v < 18; ++v) {
        left.append(a);
        const int next = a + c;
        a = c;
        c = next;
    }
    QByteArray b;
    int previous = -1;
    for (;;) {
        int pick = -1;
        for (int v = 0; v < left.size(); ++v) {
            if (v != previous && left[v] > 0 && (pick < 0 || left[v] > left[pick]))
                pick = v;
        }
        if (pick < 0)
            break;
        b += char(pick * 7);
        --left[pick];
        previous = pick;
    }
    return b;
}

// A project file whose compressed body is `stored` (size prefix included).
QByteArray withStoredBody(const QByteArray &file, const QByteArray &stored)
{
    const qsizetype storedLengthAt = 20 + qsizetype(qFromLittleEndian<quint32>(file.constData() + 12));
    QByteArray out = file.left(storedLengthAt);
    char word[4];
    qToLittleEndian(quint32(stored.size()), word);
    out.append(word, 4);
    out.append(file.mid(storedLengthAt + 4, 4));
    out += stored;
    qToLittleEndian(QOrvDocFile::crc32(out.constData(), out.size()), word);
    out.append(word, 4);
    return out;
}
// A project of the demo machine with every part filled, in a folder of its
// own; the members go in reverse order, the document before its machine.
struct FilledProject
{
    QTemporaryDir dir;
    std::unique_ptr<QOrvandoMachine> machine;
    std::unique_ptr<QOrvandoDoc> doc;
    QString error;

    bool make(const QString &name, int rows)
    {
        if (!dir.isValid())
            return false;
        machine.reset(OrvDocTest::demoMachine(dir, &error));
        if (!machine)
            return false;
        doc = std::make_unique<QOrvandoDoc>(machine.get());
        if (!doc->createProjectDoc(dir.filePath(name), rows))
            return false;
        OrvDocTest::fillProject(*doc->refProjectDoc());
        return true;
    }
};
} // namespace

class TstCompressedBody : public QObject
{
    Q_OBJECT

private slots:
    void piecesReadBackAsOneStream_data();
    void piecesReadBackAsOneStream();
    void failuresStopTheStream_data();
    void failuresStopTheStream();
    void projectOpensWhicheverWayItWasDeflated_data();
    void projectOpensWhicheverWayItWasDeflated();
    void shapesReadBack_data();
    void shapesReadBack();
    void damagedStreamsAreRefused_data();
    void damagedStreamsAreRefused();
    void valuesPutAsideReadAsTheBodyHolds_data();
    void valuesPutAsideReadAsTheBodyHolds();
    void planesUnpackedApartOpenAsPlainOnes_data();
    void planesUnpackedApartOpenAsPlainOnes();
    void archiveAndNewerBlocksUnpackedApartOpenAsTheyWere_data();
    void archiveAndNewerBlocksUnpackedApartOpenAsTheyWere();
};

void TstCompressedBody::piecesReadBackAsOneStream_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("pieceSize");
    QTest::newRow("empty") << qsizetype(0) << Piece;
    QTest::newRow("one byte") << qsizetype(1) << Piece;
    QTest::newRow("a piece less one") << Piece - 1 << Piece;
    QTest::newRow("a piece") << Piece << Piece;
    QTest::newRow("a piece and one") << Piece + 1 << Piece;
    QTest::newRow("several pieces") << 3 * Piece + 17 << Piece;
    // Many pieces in flight at once, more than the threads that deflate them.
    QTest::newRow("many small pieces") << qsizetype(300000) << qsizetype(4096);
    QTest::newRow("pieces of one byte") << qsizetype(300) << qsizetype(1);
}

void TstCompressedBody::piecesReadBackAsOneStream()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, pieceSize);
    const QByteArray body = bodyOf(size);
    const QByteArray packed = deflated(body, pieceSize, 4);
    QVERIFY(packed.size() >= 4);
    QCOMPARE(qFromBigEndian<quint32>(packed.constData()), quint32(size));

    QByteArray back;
    QVERIFY(QOrvDocDeflater::inflate(packed.constData(), packed.size(), quint32(size), back));
    QVERIFY(back == body);
    // Another inflate, checking the whole stream and its Adler-32.
    QVERIFY(qUncompress(packed) == body);
    QVERIFY(qUncompress(deflated(body, pieceSize, 1)) == body);
    // zlib, the other library the deflater can use, makes a stream as good,
    // and the threads change nothing in its bytes.
    const QByteArray zlibPacked = deflated(body, pieceSize, 4, QOrvDocDeflater::Zlib);
    QVERIFY(qUncompress(zlibPacked) == body);
    QVERIFY(deflated(body, pieceSize, 1, QOrvDocDeflater::Zlib) == zlibPacked);
    QVERIFY(QOrvDocDeflater::compress(body, pieceSize, QOrvDocDeflater::Zlib) == zlibPacked);
}

void TstCompressedBody::failuresStopTheStream_data()
{
    QTest::addColumn<qsizetype>("announced");
    QTest::addColumn<qsizetype>("fed");
    QTest::addColumn<qsizetype>("sinkTakes");
    const qsizetype all = 40 * 4096;
    QTest::newRow("fewer bytes than announced") << all << all - 1 << qsizetype(-1);
    QTest::newRow("more bytes than announced") << all << all + 1 << qsizetype(-1);
    QTest::newRow("sink full at the start") << all << all << qsizetype(0);
    QTest::newRow("sink full midway") << all << all << qsizetype(20000);
}

void TstCompressedBody::failuresStopTheStream()
{
    QFETCH(qsizetype, announced);
    QFETCH(qsizetype, fed);
    QFETCH(qsizetype, sinkTakes);
    const QByteArray body = bodyOf(fed);
    qsizetype taken = 0;
    QOrvDocDeflater d(quint32(announced), [&](const char *, qsizetype n) {
        if (sinkTakes >= 0 && taken + n > sinkTakes)
            return false;
        taken += n;
        return true;
    }, 4096, 4);
    bool ok = true;
    for (qsizetype at = 0; at < body.size() && ok; at += 1000)
        ok = d.feed(body.constData() + at, std::min<qsizetype>(1000, body.size() - at));
    QVERIFY(!(ok && d.finish()));
    // Nothing more goes out once the stream has failed.
    QVERIFY(!d.feed(body.constData(), 1));
    QVERIFY(!d.finish());
}

void TstCompressedBody::projectOpensWhicheverWayItWasDeflated_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("noise"); // every plane noise: megabytes stored, read a piece at a time
    QTest::newRow("in pieces, as this build saves") << 0 << false;
    QTest::newRow("in one go, fastest level") << 1 << false;
    QTest::newRow("in one go, default level") << 6 << false;
    QTest::newRow("in pieces, megabytes stored") << 0 << true;
}

// A project large enough that its body spans several pieces.
void TstCompressedBody::projectOpensWhicheverWayItWasDeflated()
{
    QFETCH(int, way);
    QFETCH(bool, noise);
    FilledProject project;
    QVERIFY2(project.make(QStringLiteral("grande.orv"), 10000), qPrintable(project.error));
    QProjectDoc *p = project.doc->refProjectDoc();
    QString error;
    quint32 seed = 7;
    for (int plane = noise ? 0 : 2; plane < (noise ? 4 : 3); ++plane)
        for (int r = 0; r < p->getHeight(); ++r)
            for (int c = 0; c < p->getWidth(); ++c) {
                seed = seed * 1103515245u + 12345u;
                p->refMatrixPixel()->setPixelPaletteIndex(r, c, uchar((seed >> 24) % (noise ? 256 : 7)), plane);
            }
    p->compileHeader();
    QOrvDocWriter body;
    p->write(body);
    QVERIFY(body.size() > 3 * Piece);
    QDocHeader header = *p->refDocHeader();
    header.machineName = p->refMachineInfo()->getMachineName();

    QByteArray file = QOrvDocFile::encode(QOrvDocFile::KindProject, header, body.data(), true);
    if (way != 0)
        file = withStoredBody(file, qCompress(body.data(), way));
    if (noise)
        QVERIFY(file.size() > 3 * (1 << 20));
    QProjectDoc back;
    QVERIFY2(QOrvDocFile::parseProject(file, back, QString(), &error), qPrintable(error));
    QVERIFY(back == *p);
    // And from its file, read a piece at a time.
    const QString path = project.dir.filePath(QStringLiteral("letto.orv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    f.close();
    QProjectDoc fromFile;
    QVERIFY2(QOrvDocFile::loadProject(path, fromFile, QString(), &error), qPrintable(error));
    QVERIFY(fromFile == *p);
}

// Data of every shape the coder meets reads back through any inflate, and
// is never much larger than the bytes stored as they are.
void TstCompressedBody::shapesReadBack_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<qsizetype>("pieceSize");
    QTest::addColumn<qsizetype>("packedAtMost");
    const auto plain = [](const QByteArray &b) { return b.size() + b.size() / 1000 + 64; };
    const QByteArray oneValue(3 * Piece + 5, 'A');
    // Runs of 258 at most: two to three bytes each.
    QTest::newRow("one value over several pieces") << oneValue << Piece << oneValue.size() / 80;
    const QByteArray runs = runsUpTo(600);
    QTest::newRow("runs of every length") << runs << Piece << runs.size() / 20;
    QTest::newRow("runs of every length, small pieces") << runs << qsizetype(4096) << runs.size() / 10;
    const QByteArray noise = randomBytes(300000, 256);
    QTest::newRow("random bytes, stored") << noise << Piece << plain(noise);
    // Mostly literals, several blocks in a piece.
    const QByteArray threeValues = randomBytes(400000, 3);
    QTest::newRow("three values at random") << threeValues << Piece << threeValues.size() / 3;
    QByteArray alternating(70000, 'a');
    for (qsizetype i = 1; i < alternating.size(); i += 2)
        alternating[i] = 'b';
    // Two values and the block's end: one or two bits a byte.
    QTest::newRow("no run at all") << alternating << Piece << alternating.size() / 5;
    const QByteArray skewed = skewedCounts();
    QTest::newRow("counts past the longest code") << skewed << Piece << plain(skewed);
    // A run broken by the piece boundary, and one of two bytes.
    QTest::newRow("run across pieces") << QByteArray(10000, 'x') + noise.left(5000) << qsizetype(4096)
                                       << qsizetype(6000);
    QTest::newRow("two bytes") << QByteArray("zz") << Piece << qsizetype(64);
    // Runs of zeros (a plane never drawn) over and off the pieces' places:
    // whole pieces, a piece cut short, the last piece.
    const qsizetype small = 32 * 1024;
    const QByteArray zeros = QByteArray(3 * small, '\0') + bodyOf(small / 3) + QByteArray(2 * small + 700, '\0')
                             + randomBytes(small, 3) + QByteArray(small, '\0');
    QTest::newRow("zeros over and off the pieces") << zeros << small << zeros.size() / 4;
}

void TstCompressedBody::shapesReadBack()
{
    QFETCH(QByteArray, body);
    QFETCH(qsizetype, pieceSize);
    QFETCH(qsizetype, packedAtMost);
    const QByteArray packed = deflated(body, pieceSize, 4);
    QVERIFY(!packed.isEmpty());
    QByteArray back;
    QVERIFY(QOrvDocDeflater::inflate(packed.constData(), packed.size(), quint32(body.size()), back));
    QVERIFY(back == body);
    QVERIFY(qUncompress(packed) == body);
    QVERIFY2(packed.size() - 10 <= packedAtMost, qPrintable(QString::number(packed.size())));
    // zlib makes one stream of the same bytes, in any number of threads.
    QVERIFY(QOrvDocDeflater::compress(body, pieceSize, QOrvDocDeflater::Zlib)
            == QOrvDocDeflater::compress(body, pieceSize, QOrvDocDeflater::Zlib));
}

// The inflate of a body checks the stream to its end: its length against
// the size stated, and its Adler-32.
void TstCompressedBody::damagedStreamsAreRefused_data()
{
    QTest::addColumn<QByteArray>("packed");
    QTest::addColumn<qint64>("stated");
    const QByteArray body = bodyOf(200000);
    const QByteArray packed = deflated(body, 4096, 4);
    QTest::newRow("sound") << packed << qint64(body.size());
    QByteArray sum = packed;
    sum[sum.size() - 1] = char(sum[sum.size() - 1] ^ 0x10);
    QTest::newRow("checksum wrong") << sum << qint64(-1);
    QTest::newRow("checksum missing") << packed.left(packed.size() - 4) << qint64(-1);
    QTest::newRow("stream cut short") << packed.left(packed.size() / 2) << qint64(-1);
    const auto stating = [&packed](quint32 size) {
        QByteArray b = packed;
        qToBigEndian(size, b.data());
        return b;
    };
    QTest::newRow("stream longer than stated") << stating(quint32(body.size() - 1)) << qint64(-1);
    QTest::newRow("stream shorter than stated") << stating(quint32(body.size() + 1)) << qint64(-1);
    QByteArray header = packed;
    header[4] = char(0x79); // the header's check bits no longer add up
    QTest::newRow("header not zlib's") << header << qint64(-1);
    QTest::newRow("empty body, no stream") << stating(0).left(4) << qint64(0);
    QTest::newRow("empty body stated, a stream given") << stating(0) << qint64(-1);
}

void TstCompressedBody::damagedStreamsAreRefused()
{
    QFETCH(QByteArray, packed);
    QFETCH(qint64, stated);
    const quint32 size = qFromBigEndian<quint32>(packed.constData());
    QByteArray back("left over");
    const bool ok = QOrvDocDeflater::inflate(packed.constData(), packed.size(), size, back);
    QCOMPARE(ok, stated >= 0);
    if (ok)
        QVERIFY(back == bodyOf(stated));
    else
        QVERIFY(back.isEmpty());
}

// A value its inflater put aside reads as the body's own bytes would,
// whichever way the reader comes to those bytes: whole at its place (the
// buffer handed over), or any other way (copied back first).
void TstCompressedBody::valuesPutAsideReadAsTheBodyHolds_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("whole, as a plane is read") << QStringLiteral("whole");
    QTest::newRow("a byte at a time") << QStringLiteral("bytes");
    QTest::newRow("from within it") << QStringLiteral("within");
    QTest::newRow("as words") << QStringLiteral("words");
    QTest::newRow("as a block not known") << QStringLiteral("unknown");
}

void TstCompressedBody::valuesPutAsideReadAsTheBodyHolds()
{
    QFETCH(QString, way);
    constexpr quint32 tag = orvDocTag("TEST");
    QVector<uchar> cells(5000);
    for (int i = 0; i < cells.size(); ++i)
        cells[i] = uchar(i * 7 + i / 13);
    QOrvDocWriter w;
    w.writeBlock(tag, [&cells](QOrvDocWriter &b) {
        b.u32(99);
        b.byteVector(cells);
        b.u32(77);
    });
    const QByteArray body = w.data();
    // The cells lie after the block's tag and length, the u32 and the count.
    const qsizetype cellsAt = 16;

    // What each way reads from the body as it is.
    const auto readOut = [&way, &cells](QOrvDocReader &r) {
        QByteArray seen;
        if (way == QLatin1String("unknown")) {
            QOrvDocBlockList unknown;
            if (r.readBlocks({}, &unknown) && unknown.size() == 1)
                seen = unknown.first().payload;
            return seen;
        }
        QOrvDocReader b = r.block(tag);
        seen += QByteArray::number(b.u32()) + ':';
        if (way == QLatin1String("whole")) {
            const QVector<uchar> v = b.byteVector();
            seen += QByteArray(reinterpret_cast<const char *>(v.constData()), v.size());
        } else if (way == QLatin1String("bytes")) {
            const quint32 n = b.u32();
            for (quint32 i = 0; i < n; ++i)
                seen += char(b.u8());
        } else if (way == QLatin1String("within")) {
            b.u32();
            b.u8();
            seen += b.raw(cells.size() - 1);
        } else {
            b.u32();
            for (int i = 0; i < cells.size() / 4; ++i)
                seen += QByteArray::number(b.u32()) + ',';
        }
        seen += ':' + QByteArray::number(b.u32());
        b.finish();
        return seen;
    };
    QOrvDocReader plain(body);
    const QByteArray expected = readOut(plain);
    QVERIFY(plain.ok());
    QVERIFY(expected.size() > cells.size());

    // The body an inflater leaves: the cells never written there.
    QByteArray holed = body;
    std::memset(holed.data() + cellsAt, 0x5a, size_t(cells.size()));
    auto aside = std::make_shared<QOrvDocAside>();
    std::memcpy(aside->add<QVector<uchar>>(holed.data() + cellsAt, cells.size()), cells.constData(),
                size_t(cells.size()));
    QOrvDocReader r(holed.constData(), holed.size());
    r.setAside(aside);
    QCOMPARE(readOut(r), expected);
    QVERIFY(r.ok());
}

// Planes unpacked straight into their own buffers: a project opens as the
// same document whether its file is compressed or not, with and without
// each plane.
void TstCompressedBody::planesUnpackedApartOpenAsPlainOnes_data()
{
    QTest::addColumn<bool>("stitches");
    QTest::addColumn<bool>("guides");
    QTest::addColumn<bool>("colours");
    QTest::newRow("every plane") << true << true << true;
    QTest::newRow("no stitch plane") << false << true << true;
    QTest::newRow("no yarn-guide plane") << true << false << true;
    QTest::newRow("drawing planes only") << false << false << false;
}

void TstCompressedBody::planesUnpackedApartOpenAsPlainOnes()
{
    QFETCH(bool, stitches);
    QFETCH(bool, guides);
    QFETCH(bool, colours);
    FilledProject project;
    QVERIFY2(project.make(QStringLiteral("piani.orv"), 300), qPrintable(project.error));
    QProjectDoc *p = project.doc->refProjectDoc();
    QString error;
    const qsizetype cells = qsizetype(p->getWidth()) * p->getHeight();
    quint32 seed = 11;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return seed >> 20;
    };
    for (int plane = 0; plane < 4; ++plane)
        for (int r = 0; r < p->getHeight(); ++r)
            for (int c = 0; c < p->getWidth(); ++c)
                p->refMatrixPixel()->setPixelPaletteIndex(r, c, uchar(next() % 9), plane);
    QVector<uchar> mgl(stitches ? cells : 0), dis(colours ? cells : 0);
    QVector<ushort> gui(guides ? cells : 0);
    for (uchar &v : mgl)
        v = uchar(next());
    for (uchar &v : dis)
        v = uchar(next());
    for (ushort &v : gui)
        v = ushort(next());
    p->setMglPlane(mgl, 5);
    p->setGuiMovPlane(gui);
    p->setPlaneDisMgl(dis);
    p->compileHeader();

    const QString packedPath = project.dir.filePath(QStringLiteral("compresso.orv"));
    const QString plainPath = project.dir.filePath(QStringLiteral("piano.orv"));
    QVERIFY2(QOrvDocFile::saveProject(packedPath, *p, true, &error), qPrintable(error));
    QVERIFY2(QOrvDocFile::saveProject(plainPath, *p, false, &error), qPrintable(error));
    QProjectDoc fromPacked, fromPlain;
    QVERIFY2(QOrvDocFile::loadProject(packedPath, fromPacked, QString(), &error), qPrintable(error));
    QVERIFY2(QOrvDocFile::loadProject(plainPath, fromPlain, QString(), &error), qPrintable(error));
    QVERIFY(fromPacked == *p);
    QVERIFY(fromPlain == *p);
    // The planes themselves, not only what the comparison looks at.
    QCOMPARE(fromPacked.refMglPlane() ? *fromPacked.refMglPlane() : QVector<uchar>(), mgl);
    QCOMPARE(fromPacked.refGuiMovPlane() ? *fromPacked.refGuiMovPlane() : QVector<ushort>(), gui);
    QCOMPARE(fromPacked.getPlaneDisMgl(), dis);
    for (int plane = 0; plane < 4; ++plane)
        QCOMPARE(fromPacked.refMatrixPixel()->planeData(plane), p->refMatrixPixel()->planeData(plane));
}

void TstCompressedBody::archiveAndNewerBlocksUnpackedApartOpenAsTheyWere_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("compressed") << true;
    QTest::newRow("plain") << false;
}

// An archive's entries of a page and more, and the blocks of a newer
// version, are unpacked into buffers of their own; the smaller entries and
// everything around them in place. Either way the project opens with every
// entry and block as it was written.
void TstCompressedBody::archiveAndNewerBlocksUnpackedApartOpenAsTheyWere()
{
    QFETCH(bool, compressed);
    FilledProject project;
    QVERIFY2(project.make(QStringLiteral("archivio.orv"), 40), qPrintable(project.error));
    QProjectDoc *p = project.doc->refProjectDoc();
    QProjectArchive *archive = p->refProjectArchive();
    archive->clear();
    // Sizes about a page, and one entry of no bytes.
    for (const qsizetype size : {qsizetype(0), qsizetype(7), qsizetype(4095), qsizetype(4096), qsizetype(100000)})
        QVERIFY(archive->addFile(QStringLiteral("f%1.pat").arg(size), randomBytes(size, 256)));
    QModuleDocM small(4, 4), large(80, 80);
    large.setCell(3, 5, 7);
    QVERIFY(large.data().size() >= 4096);
    QVERIFY(archive->addModule(QStringLiteral("piccolo.mgl"), small));
    QVERIFY(archive->addModule(QStringLiteral("grande.mgl"), large));
    p->compileHeader();
    QOrvDocWriter w;
    p->write(w);
    QByteArray body = w.data();
    QOrvDocBlockList newer;
    for (const qsizetype size : {qsizetype(0), qsizetype(3), qsizetype(9000)})
        newer.append(QOrvDocBlock{orvDocTag("NEWB"), randomBytes(size, 256)});
    for (const QOrvDocBlock &b : std::as_const(newer)) {
        char head[8];
        qToLittleEndian(b.tag, head);
        qToLittleEndian(quint32(b.payload.size()), head + 4);
        body += QByteArray(head, 8) + b.payload;
    }
    QDocHeader header = *p->refDocHeader();
    header.machineName = p->refMachineInfo()->getMachineName();
    const QByteArray file = QOrvDocFile::encode(QOrvDocFile::KindProject, header, body, compressed);
    const QString path = project.dir.filePath(QStringLiteral("letto.orv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
    f.close();
    QProjectDoc back;
    QString error;
    QVERIFY2(QOrvDocFile::loadProject(path, back, QString(), &error), qPrintable(error));
    QCOMPARE(back.unknownBlocks(), newer);
    QProjectArchive *read = back.refProjectArchive();
    QCOMPARE(read->listFiles(), archive->listFiles());
    for (const QString &name : archive->listFiles())
        QCOMPARE(read->file(name), archive->file(name));
    QCOMPARE(read->listModuleM(), archive->listModuleM());
    QCOMPARE(read->refModuleM(QStringLiteral("grande.mgl"))->data(), large.data());
    QCOMPARE(read->refModuleM(QStringLiteral("grande.mgl"))->cell(3, 5), quint8(7));
    QCOMPARE(read->refModuleM(QStringLiteral("piccolo.mgl"))->data(), small.data());
    QVERIFY(*read == *archive);
}

QTEST_MAIN(TstCompressedBody)
#include "tst_compressedbody.moc"
