// Conversion of a TPX file's first plane into an 8-bit BMP, checked by
// loading the BMP with the toolkit's reader.

#include "QDibMulPal.h"
#include "QLumbra.h"
#include "QLumbraPalette.h"
#include "TpxBmp.h"
#include "lumbratesttools.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include <functional>

#include "../maker/orvcom/fulldisk.h"

using namespace LumbraTest;

// Turns TPX bytes into BMP files and compares the result with bytes and pixels worked out
// beforehand. The good cases either draw a known pattern and save it through the library, or build
// the bytes with header() and lineRle() so that the expected BMP can be derived by hand. The
// failure cases check the reported cause and that a BMP already on disk is left alone. The test
// functions share the folder in m_dir, which init() replaces before a function or data row runs,
// so files of one case do not reach the next.
class TstLumbraBmp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void converts_data();
    void converts();
    void shortRowKeepsTheRowBefore();
    void shortRowAfterABatch();
    void tallConversionInBoundedMemory();
    void wideListSizes();
    void brokenSources_data();
    void brokenSources();
    void replacesLongerBmp();
    void replacesALinkAndKeepsAFilesMode();
    void notARegularFile_data();
    void notARegularFile();
    void unwritableBmpSaysWhy_data();
    void unwritableBmpSaysWhy();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstLumbraBmp::init()
{
    // Assigning the new folder destroys the former QTemporaryDir, which deletes its files with it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstLumbraBmp::converts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The codings 0 to 2 run over the same sizes: width 8 needs no padding, 5 and 301 need three
    // bytes and 1150 needs two. Types 2 to 4 hold two planes, so that taking the wrong plane can
    // be noticed.
    for (int c = 0; c <= 2; ++c) {
        QTest::addRow("coding %d width 5", c) << 1 << c << 5 << 2;
        QTest::addRow("coding %d width 8", c) << 1 << c << 8 << 3;
        QTest::addRow("coding %d width 301", c) << 1 << c << 301 << 9;
        QTest::addRow("coding %d width 1150", c) << 1 << c << 1150 << 23;
        // Rows go in batches: these take several.
        QTest::addRow("coding %d width 1150 x 700", c) << 1 << c << 1150 << 700;
        QTest::addRow("coding %d width 9001 x 97", c) << 1 << c << 9001 << 97;
        QTest::addRow("coding %d two planes", c) << 2 << c << 7 << 4;
        QTest::addRow("coding %d plane list", c) << 3 << c << 6 << 5;
        QTest::addRow("coding %d wide plane list", c) << 4 << c << 6 << 5;
    }
}

void TstLumbraBmp::converts()
{
    QFETCH(int, type);
    QFETCH(int, compression);
    QFETCH(int, width);
    QFETCH(int, height);
    // Type 1 holds a single plane; the other types here get a second one with a different pattern.
    // pixel() gives different values for planes 0 and 1 at the same place, so the comparison at
    // the end fails if plane 1 is converted.
    const int planes = type == 1 ? 1 : 2;
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(width, height, {}, {}, nullptr, planes));
    for (int i = 0; i < planes; ++i)
        draw(set.bits(i), width, height, set.stride(), i);
    // 120 colours keep i * 2 within a byte (at most 238). The channels follow different formulas,
    // so swapped channels show up: entry 1 is (2, 254, 53).
    QVector<QColor> colors;
    for (int i = 0; i < 120; ++i)
        colors.append(QColor(i * 2, 255 - i, (i * 53) % 256));
    set.palette(0)->setColors(0, colors);
    const QString tpx = path(QStringLiteral("in.tpx"));
    const QString bmp = path(QStringLiteral("out.bmp"));
    QVERIFY(set.saveFile(tpx, {}, planes, type, compression));

    QLumbra converter;
    QVERIFY(converter.saveTpxBmp(tpx, bmp));
    // The conversion goes from file to file and leaves the converter object itself without planes.
    QCOMPARE(converter.getNumPlanes(), 0);

    // BMP rows are padded to a multiple of four: width 5 gives 8, width 301 gives 304.
    const int rowLength = (width + 3) & ~3;
    const QByteArray bytes = readFile(bmp);
    // 1078 is the 14-byte file header, the 40-byte info header and 256 palette entries of 4 bytes.
    // The file repeats its total size at byte 2 and the start of the pixels at byte 10.
    QCOMPARE(bytes.size(), rowLength * height + 1078);
    QCOMPARE(get32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(get32(bytes, 10), quint32(1078));
    // Bytes past the width are "0".
    for (int r = 0; r < height; ++r)
        QCOMPARE(bytes.mid(1078 + r * rowLength + width, rowLength - width), QByteArray(rowLength - width, '0'));

    // Reading with QImage checks the file independently of the library's own code, including the
    // row order: QImage counts rows from the top, while the file holds the bottom row first.
    QImage image(bmp);
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.colorCount(), 256);
    for (int i = 0; i < 120; ++i)
        QCOMPARE(image.color(i), colors.at(i).rgb());
    // The drawing set entries 0 to 119 only, so these three come from the library's palette and
    // not from the test's colours.
    QCOMPARE(image.color(150), qRgb(0, 0, 0));
    QCOMPARE(image.color(243), qRgb(0xDB, 0x79, 0xD3));
    QCOMPARE(image.color(255), qRgb(0xFF, 0xFF, 0xFF));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(int(image.pixelIndex(x, y)), int(pixel(0, x, y)));
}

void TstLumbraBmp::shortRowKeepsTheRowBefore()
{
    // Top row short of the width, bottom row whole: the bottom row is written
    // first, and the top row keeps its tail.
    const QByteArray tpx = header(0, 1, 5, 2) + lineRle({pairs({2, 7}), pairs({5, 3})});
    QVERIFY(writeFile(path(QStringLiteral("short.tpx")), tpx));
    QVERIFY(QLumbra().saveTpxBmp(path(QStringLiteral("short.tpx")), path(QStringLiteral("short.bmp"))));
    // Bottom row: five 3s and three padding bytes. Top row: two 7s, then the 3s left from the row
    // before. The literal is split because "\3" directly followed by "000" would be read as the
    // single octal escape \300 and a "0".
    QCOMPARE(readFile(path(QStringLiteral("short.bmp"))).mid(1078), QByteArray("\3\3\3\3\3" "000" "\7\7\3\3\3" "000"));

    // The first row written that stops short is padded with "0".
    const QByteArray first = header(0, 1, 5, 1) + lineRle({pairs({2, 7})});
    QVERIFY(writeFile(path(QStringLiteral("short.tpx")), first));
    QVERIFY(QLumbra().saveTpxBmp(path(QStringLiteral("short.tpx")), path(QStringLiteral("short.bmp"))));
    // With no row before it, the row has its two 7s, then three "0" up to the width and three more
    // as padding, six in total.
    QCOMPARE(readFile(path(QStringLiteral("short.bmp"))).mid(1078), QByteArray("\7\7" "000000"));
}

void TstLumbraBmp::shortRowAfterABatch()
{
    // Rows of 65532 bytes go four to a batch: BMP row 4 (the file's row 1)
    // starts a batch and stops short, so it keeps the rest of BMP row 3,
    // which lies in the batch before; the file's row 0 is coded the same.
    // (Long runs, so that the file holds enough bytes for its size.)
    const int width = 65532;
    // 65532 is 256 runs of 255 and one of 252. full holds them all; part leaves out the last run,
    // so it stops at 65280 and lacks 252 pixels.
    QByteArray full;
    QByteArray part;
    for (int left = width; left > 0; left -= 255) {
        full += pairs({qMin(left, 255), 5});
        if (left >= 255)
            part += pairs({255, 9});
    }
    const QByteArray tpx = header(0, 1, width, 6) + lineRle({part, part, full, full, full, full});
    QVERIFY(writeFile(path(QStringLiteral("batch.tpx")), tpx));
    QLumbra converter;
    QVERIFY(converter.saveTpxBmp(path(QStringLiteral("batch.tpx")), path(QStringLiteral("batch.bmp"))));
    const QByteArray bmp = readFile(path(QStringLiteral("batch.bmp")));
    // 65532 is a multiple of four, so the rows have no padding and the row length equals the
    // width.
    QCOMPARE(bmp.size(), 1078 + width * 6);
    const QByteArray whole(width, 5);
    const QByteArray shortRow = QByteArray(65280, 9) + QByteArray(width - 65280, 5);
    // The file lists its rows from the top, so its last four, the full ones, become BMP rows 0 to
    // 3. Rows 4 and 5 are 65280 nines followed by 252 fives; row 5 takes its fives from row 4,
    // which had them from row 3.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(bmp.mid(1078 + i * width, width), i < 4 ? whole : shortRow);
    // Converting in memory must give the same bytes as converting through files, also across the
    // batch border.
    QByteArray inMemory;
    QVERIFY(Lumbra::tpxToBmp(tpx, inMemory));
    QCOMPARE(inMemory, bmp);
}

namespace {

// Takes a BMP of rows that are all index 7 with "0" past the width and
// checks it as it comes, keeping nothing.
class CheckingSink : public QIODevice
{
public:
    CheckingSink(int width, qint64 rowLength) : m_width(width), m_rowLength(rowLength) {}
    qint64 written = 0;
    bool allGood = true;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 count) override
    {
        // written runs on from one call to the next, so the position in the row stays right
        // however the converter cuts its output into pieces. The first 1078 bytes, headers and
        // palette, are skipped.
        for (qint64 i = 0; i < count; ++i, ++written) {
            if (written < 1078)
                continue;
            const qint64 x = (written - 1078) % m_rowLength;
            // Once false, allGood stays false. With width 4094 and row length 4096, positions 4094
            // and 4095 must be "0" and the ones before them 7.
            allGood = allGood && data[i] == (x < m_width ? 7 : '0');
        }
        // The whole count is reported as taken even after a mismatch, so the conversion runs to
        // its end and the test can tell a wrong byte from a failed write.
        return count;
    }

private:
    const int m_width;
    const qint64 m_rowLength;
};

// How far the peak resident memory grows while work runs; -1 where the
// system does not tell.
qint64 peakGrowth(const std::function<void()> &work)
{
#ifdef Q_OS_LINUX
    auto status = [](const QByteArray &key) -> qint64 {
        QFile f(QStringLiteral("/proc/self/status"));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        // A line looks like "VmRSS:   1234 kB": the key is cut off, the first word is the number,
        // and the factor 1024 turns it into bytes.
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return -1;
    };
    // Writing 5 to clear_refs sets the peak (VmHWM) back to the present resident size. Without it,
    // a higher peak from earlier tests would hide or distort the growth measured here.
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly) && reset.write("5") == 1) {
        // QFile buffers the write, so the file has to be closed for the reset to reach the kernel
        // before the first reading.
        reset.close();
        const qint64 before = status("VmRSS:");
        work();
        const qint64 peak = status("VmHWM:");
        return before < 0 || peak < 0 ? -1 : peak - before;
    }
#endif
    // Reached when the peak could not be reset or the system is not Linux. The work still runs,
    // once, so the caller can check its result.
    work();
    return -1;
}

} // namespace

void TstLumbraBmp::tallConversionInBoundedMemory()
{
    // A single-colour drawing of 4094 x 65535: 2.5 MB of TPX, 256 MB of BMP.
    const int width = 4094;
    const int height = 65535;
    // 4094 is 16 runs of 255 and one of 14: 17 pairs, 34 bytes a row.
    QByteArray row;
    for (int left = width; left > 0; left -= 255)
        row += pairs({qMin(left, 255), 7});
    QByteArray tpx = header(0, 1, width, height);
    QByteArray table(4 * (height + 1), '\0');
    // The table has height + 1 entries: row k starts at k * 34, and the last entry marks the end
    // of the last row.
    for (int k = 0; k <= height; ++k)
        put32(table, 4 * k, quint32(k * row.size()));
    tpx += table + row.repeated(height);
    QVERIFY(writeFile(path(QStringLiteral("tall.tpx")), tpx));
    tpx.clear();
    table.clear();

    QFile source(path(QStringLiteral("tall.tpx")));
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    CheckingSink sink(width, 4096);
    // QIODevice refuses writes on a device that is not open, so the sink needs this even though it
    // has no file behind it.
    QVERIFY(sink.open(QIODevice::WriteOnly));
    bool ok = false;
    Lumbra::TpxError failure;
    const qint64 growth = peakGrowth([&] { ok = Lumbra::tpxToBmp(source, sink, &failure); });
    QVERIFY2(ok, qPrintable(failure.text()));
    // The output is checked before the skip below, so systems that cannot measure memory still
    // test the conversion.
    QCOMPARE(sink.written, 1078 + qint64(4096) * height);
    QVERIFY(sink.allGood);
    if (growth < 0)
        QSKIP("the system does not tell the peak memory");
    // A whole BMP in memory would take 256 MB.
    QVERIFY2(growth < 32 * 1024 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 bytes").arg(growth)));
}

void TstLumbraBmp::wideListSizes()
{
    QLumbra image;
    // Type 4 stores width and height as 32-bit numbers at 10 and 14. Read as the 16-bit pair of
    // the other types, at 10 and 12, this header would give 70 x 0.
    QVERIFY(image.create(70, 3, static_cast<QLumbra *>(nullptr), 4, 1));
    std::memset(image.lockPlane(0), 4, size_t(image.getSizeLine()) * 3);
    QVERIFY(image.save(path(QStringLiteral("wide.tpx")), false));
    QVERIFY(image.saveTpxBmp(path(QStringLiteral("wide.tpx")), path(QStringLiteral("wide.bmp"))));
    const QImage bmp(path(QStringLiteral("wide.bmp")));
    QCOMPARE(bmp.size(), QSize(70, 3));
    QCOMPARE(bmp.pixelIndex(69, 2), 4);
}

void TstLumbraBmp::brokenSources_data()
{
    using E = Lumbra::TpxError;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("cause");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("empty") << QByteArray() << int(E::HeaderCutShort) << qint64(0);
    QTest::newRow("header cut short") << header(0, 0, 4, 2).left(1000) << int(E::HeaderCutShort) << qint64(1000);
    // 4 x 3 needs 12 bytes and 8 are there; the offset is the end of the data, 1312 + 8.
    QTest::newRow("raw rows missing") << header(0, 0, 4, 3) + QByteArray(8, 1) << int(E::DataCutShort) << qint64(1320);
    // Three table entries take 12 bytes, so the rows start at 1324. Row 0 is one pair; the offset
    // 1326 is the pair of row 1 that asks for 5 pixels in a width of 4.
    QTest::newRow("per-line row that does not decode")
        << header(0, 1, 4, 2) + lineRle({pairs({4, 1}), pairs({5, 1})}) << int(E::RunPastWidth) << qint64(1326);
    // Row 1 starts at 1326 with a whole pair; the lone count byte after it, at 1328, has no value.
    QTest::newRow("per-line pair cut in two")
        << header(0, 1, 4, 2) + lineRle({pairs({4, 1}), pairs({4, 1, 7})}) << int(E::PairCut) << qint64(1328);
    QTest::newRow("per-line table cut short") << header(0, 1, 4, 2) + QByteArray(6, 0) << int(E::DataCutShort)
                                              << qint64(1318);
    QByteArray table = header(0, 1, 4, 2) + lineRle({pairs({4, 1}), pairs({4, 1})});
    // The last table entry, the end of the rows, says 5 where 4 bytes follow. The offset 1320 is
    // that entry, not the data.
    put32(table, 1312 + 8, 5);
    QTest::newRow("per-line table past the rows") << table << int(E::TableBad) << qint64(1320);
    // Two 32-bit sizes, raw 8 and packed 2, come before the pairs. The one pair yields 4 of the 8
    // bytes, and the data ends at 1312 + 8 + 2.
    QTest::newRow("whole-buffer pairs end early") << header(0, 2, 4, 2) + QByteArray("\10\0\0\0\2\0\0\0\4\1", 10)
                                                  << int(E::DataCutShort) << qint64(1322);
    QTest::newRow("whole-buffer packed size 1 past the file")
        << header(0, 2, 4, 2) + QByteArray("\10\0\0\0\3\0\0\0\10\1", 10) << int(E::PackedSizePastData)
        << qint64(1316);
    // Octal \11 is a run of 9 where the raw size is 8. The offset is the pair at 1320, right after
    // the two sizes.
    QTest::newRow("whole-buffer run past the raw size")
        << header(0, 2, 4, 2) + QByteArray("\10\0\0\0\2\0\0\0\11\1", 10) << int(E::RunPastRawSize)
        << qint64(1320);
    QTest::newRow("unknown coding") << header(0, 5, 4, 2) + QByteArray(8, 1) << int(E::UnknownCoding) << qint64(4);
    QTest::newRow("height 0") << header(0, 0, 4, 0) + QByteArray(8, 1) << int(E::BadSize) << qint64(10);
    // 65533 rounds up to a row of 65536 bytes; 65532, the next smaller multiple of four, is
    // converted in shortRowAfterABatch().
    QTest::newRow("width past the BMP row length")
        << header(4, 0, 65533, 1) + QByteArray(65533, 1) << int(E::WidthTooLargeForBmp) << qint64(10);
    // The width is 65532 so that it passes the row length limit and the claimed size, over 4 GB
    // against 100 bytes, is what gets refused.
    QTest::newRow("65535 x 65535 claimed") << header(0, 0, 65532, 65535) + QByteArray(100, 1)
                                           << int(E::SizeBeyondData) << qint64(10);
}

void TstLumbraBmp::brokenSources()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, cause);
    QFETCH(qint64, offset);
    const QString tpx = path(QStringLiteral("bad.tpx"));
    const QString bmp = path(QStringLiteral("bad.bmp"));
    QVERIFY(writeFile(tpx, bytes));
    QLumbra converter;
    QVERIFY(!converter.saveTpxBmp(tpx, bmp));
    QCOMPARE(int(converter.lastFailure().cause()), cause);
    QCOMPARE(converter.lastFailure().offset(), offset);
    QVERIFY(!converter.lastError().isEmpty());
    // A failed conversion must not leave a partial BMP behind.
    QVERIFY(!QFile::exists(bmp));
    // The same reason from bytes in memory.
    QByteArray out;
    Lumbra::TpxError failure;
    QVERIFY(!Lumbra::tpxToBmp(bytes, out, &failure));
    QCOMPARE(int(failure.cause()), cause);
    QVERIFY(out.isEmpty());
    // An existing BMP stays as it was.
    QVERIFY(writeFile(bmp, "old"));
    QVERIFY(!QLumbra().saveTpxBmp(tpx, bmp));
    QCOMPARE(readFile(bmp), QByteArray("old"));
    QVERIFY(!QLumbra().saveTpxBmp(path(QStringLiteral("missing.tpx")), bmp));
}

void TstLumbraBmp::replacesLongerBmp()
{
    const QString tpx = path(QStringLiteral("small.tpx"));
    const QString bmp = path(QStringLiteral("small.bmp"));
    QVERIFY(writeFile(tpx, header(0, 0, 5, 2) + QByteArray("abcdefghij")));
    QVERIFY(writeFile(bmp, QByteArray(5000, 'x')));
    QVERIFY(QLumbra().saveTpxBmp(tpx, bmp));
    const QByteArray bytes = readFile(bmp);
    // 1078 plus two rows of 8. If the old file were overwritten in place without being shortened,
    // 5000 bytes would remain.
    QCOMPARE(bytes.size(), 1094);
    QCOMPARE(bytes.mid(1078), QByteArray("fghij000abcde000"));
}

// A BMP name that is a link: the link is replaced by the BMP, the file it
// pointed to keeps its bytes; a replaced file keeps its permissions.
void TstLumbraBmp::replacesALinkAndKeepsAFilesMode()
{
#ifdef Q_OS_UNIX
    const QString tpx = path(QStringLiteral("linked.tpx"));
    QVERIFY(writeFile(tpx, header(0, 0, 5, 2) + QByteArray("abcdefghij")));
    const QString real = path(QStringLiteral("real.bmp"));
    const QString link = path(QStringLiteral("link.bmp"));
    QVERIFY(writeFile(real, "old"));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(real, mode));
    QVERIFY(QFile::link(real, link));
    QVERIFY(QLumbra().saveTpxBmp(tpx, link));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(readFile(link).size(), 1094);
    QCOMPARE(readFile(real), QByteArray("old"));
    QVERIFY(QLumbra().saveTpxBmp(tpx, real));
    QCOMPARE(readFile(real).size(), 1094);
    // Owner, group and others (the "user" bits depend on who runs the test).
    QCOMPARE(int(QFile::permissions(real) & 0x7077), int(mode));
    // The pattern has a star after .bmp too, so a temporary file named after the target would
    // appear in the list.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.bmp*")}, QDir::Files | QDir::System),
             QStringList({QStringLiteral("link.bmp"), QStringLiteral("real.bmp")}));
#else
    QSKIP("links are a Unix matter here");
#endif
}

// QImage reads a BMP without a window system, so a core application is enough.
QTEST_GUILESS_MAIN(TstLumbraBmp)
// A pipe or a folder picked in place of a drawing must fail at once, not
// block the program waiting for bytes that never come.
void TstLumbraBmp::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << QStringLiteral("pipe");
#endif
}

void TstLumbraBmp::notARegularFile()
{
    QFETCH(QString, kind);
    const QString source = path(QStringLiteral("drawing.tpx"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(source));
    } else {
        // Opening a pipe for reading normally blocks until a writer appears, and nothing here
        // opens the other end.
        QProcess mkfifo;
        mkfifo.start(QStringLiteral("mkfifo"), {source});
        if (!mkfifo.waitForFinished() || mkfifo.exitCode() != 0)
            QSKIP("mkfifo is not available");
    }
    QLumbra image;
    QVERIFY(!image.read(source));
    QVERIFY(!image.saveTpxBmp(source, path(QStringLiteral("drawing.bmp"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("drawing.bmp"))));
}

// The BMP cannot be written: the reason names it, with the system's cause,
// and an older BMP stays as it was.
void TstLumbraBmp::unwritableBmpSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("name taken by a folder") << "folder";
    QTest::newRow("disk full") << "full";
}

void TstLumbraBmp::unwritableBmpSaysWhy()
{
    QFETCH(QString, fault);
    const QString tpx = path(QStringLiteral("drawing.tpx"));
    QVERIFY(writeFile(tpx, header(0, 0, 300, 40) + QByteArray(300 * 40, 'a')));
    QString bmp = path(QStringLiteral("drawing.bmp"));
    QLumbra converter;
    bool converted = false;
    if (fault == QLatin1String("folder")) {
        bmp = path(QStringLiteral("folder.bmp"));
        // The inner folder makes the target a folder with contents, which cannot be removed as an
        // empty one could.
        QVERIFY(QDir().mkpath(bmp + QStringLiteral("/inside")));
        converted = converter.saveTpxBmp(tpx, bmp);
        QVERIFY(QFileInfo(bmp).isDir());
    } else {
#ifdef Q_OS_UNIX
        QVERIFY(writeFile(bmp, "old"));
        // The BMP needs 1078 + 300 * 40 = 13078 bytes, well past the limit of 4096, so writing
        // fails partway. Both input files are written before the limit applies.
        QVERIFY(fulldisk::withFileSizeLimit(4096, [&] { converted = converter.saveTpxBmp(tpx, bmp); }));
        QCOMPARE(readFile(bmp), QByteArray("old"));
#else
        QSKIP("no file size limit to stand for a full disk");
#endif
    }
    QVERIFY(!converted);
    QCOMPARE(converter.lastFailure().file(), bmp);
    QVERIFY(!converter.lastFailure().detail().isEmpty());
    QVERIFY2(converter.lastError().startsWith(QDir::toNativeSeparators(bmp)), qPrintable(converter.lastError()));
    // QDir::Files leaves out the folder, so that case expects an empty list; in the other case the
    // old BMP is the sole match and no partly written file remains.
    QCOMPARE(QDir(m_dir->path()).entryList({QFileInfo(bmp).fileName() + QLatin1Char('*')}, QDir::Files),
             fault == QLatin1String("full") ? QStringList{QFileInfo(bmp).fileName()} : QStringList());
}

#include "tst_lumbrabmp.moc"
