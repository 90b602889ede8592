// Pictures and drawings read for the import: which files are which, the
// colours each kind keeps, the fixed colour table against the toolkit's own
// conversion, the engine document made of a source, and damaged files.

#include "importtestsupport.h"
#include "support/fifowriter.h"

#include "import/qimportpalette.h"
#include "import/qimportsource.h"

#include "qorvandocom.h"
#include "qorvandoregistry.h"
#include "tools.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// Stays a valid colour for the indexes 0 to 3 used here: index 1 gives (70, 160, 30) and index 3
// gives (190, 80, 90). Red would pass 255 from index 5 on.
QRgb rleColour(int i)
{
    return qRgb(10 + 60 * i, 200 - 40 * i, 30 * i);
}

// Encodes in memory, so the data functions can cut the bytes short before any file exists.
QByteArray bytesOf(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// An 8-bit run-length BMP as paint programs write it: `rows` rows of
// `width` cells, the row stored y-th (bottom up) of colour y % 4.
QByteArray rleBmp(int width, int rows)
{
    // For 300 x 6 each row takes 6 bytes, two runs and the end mark, so the body is 6 * 6 + 2 = 38
    // bytes.
    QByteArray body;
    for (int y = 0; y < rows; ++y) {
        // A run's length is one byte, so a wide row is split: 300 cells become a run of 255 and a
        // run of 45, both of the same colour.
        for (int x = 0; x < width; x += 255) {
            body.append(char(qMin(255, width - x)));
            body.append(char(y % 4));
        }
        body.append(2, '\0'); // end of row
    }
    body.append('\0');
    body.append('\1'); // end of picture
    // File header, information header and four palette entries of four bytes: 70 bytes. Starting
    // from zeros leaves the fields not set below at 0.
    QByteArray file(14 + 40 + 4 * 4, '\0');
    uchar *h = reinterpret_cast<uchar *>(file.data());
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(quint32(file.size() + body.size()), h + 2);
    // Offset of the cell data, equal to the header size because the body follows directly. It must
    // change with the palette's size.
    qToLittleEndian<quint32>(quint32(file.size()), h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(width, h + 18);
    // A positive height means the rows are stored bottom up, so the last row written is the top of
    // the picture.
    qToLittleEndian<qint32>(rows, h + 22);
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(8, h + 28);
    qToLittleEndian<quint32>(1, h + 30); // run-length, 8 bits
    qToLittleEndian<quint32>(quint32(body.size()), h + 34);
    // The number of palette entries. It must agree with the four written below, or a reader would
    // take cell data for colours or the reverse.
    qToLittleEndian<quint32>(4, h + 46);
    // The mask clears the alpha byte, which is reserved in a BMP palette. Little-endian order then
    // gives blue, green, red, 0: colour 1 is stored as 1e a0 46 00.
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(rleColour(i) & 0xffffffu, h + 54 + 4 * i);
    return file + body;
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase first, and calls each _data
// slot to fill the rows of the test with the same name. The tests share one temporary folder, and
// files stay in it between rows unless a test removes them. A name used twice, such as rle.bmp, is
// simply written over, since opening for writing truncates it.
class TstImportSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedTable();
    void fixedTableAsTheToolkit();
    void fixedTableOfAnIndexedPicture();
    void fewColoursKeptExactly_data();
    void fewColoursKeptExactly();
    void fileKinds_data();
    void fileKinds();
    void indexedPictureKeepsItsColours_data();
    void indexedPictureKeepsItsColours();
    void trueColourGoesOntoTheFixedTable_data();
    void trueColourGoesOntoTheFixedTable();
    void drawingsConvertedInAPrivateFolder_data();
    void drawingsConvertedInAPrivateFolder();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void nonRegularFilesAreRefused_data();
    void nonRegularFilesAreRefused();
    void wholePicturesLoad_data();
    void wholePicturesLoad();
    void engineDocumentHoldsTheSource();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Deletes the folder and what is left in it when the test object goes.
    QTemporaryDir m_dir;
};

void TstImportSource::initTestCase()
{
    // Sends the standard locations to test folders, so the run does not touch the user's own
    // settings and data. It has to come before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TstImportSource::fixedTable()
{
    // Checks both ends of the table and the neighbours 9/10 and 245/246, so a block of entries
    // shifted by one place shows up. The colours must be opaque because they are compared with
    // qRgb() values, whose alpha is 255.
    const QVector<QRgb> &t = QImportPalette::colorTable();
    QCOMPARE(int(t.size()), 256);
    QCOMPARE(t[0], qRgb(0, 0, 0));
    QCOMPARE(t[10], qRgb(64, 32, 0));
    QCOMPARE(t[245], qRgb(160, 192, 192));
    QCOMPARE(t[9], qRgb(166, 202, 240));
    QCOMPARE(t[246], qRgb(255, 251, 240));
    QCOMPARE(t[255], qRgb(255, 255, 255));
    for (QRgb c : t)
        QCOMPARE(qAlpha(c), 255);
}

// Every colour of a cube sampled every 4 steps (ties between two entries
// included: 16 lies halfway between 0 and 32), and the top of each channel.
void TstImportSource::fixedTableAsTheToolkit()
{
    // 64 multiples of 4 from 0 to 252 plus six extra levels make 70, so the picture holds 70 * 70
    // * 70 = 343000 colours.
    QVector<int> levels;
    for (int v = 0; v < 256; v += 4)
        levels << v;
    levels << 255 << 17 << 95 << 161 << 203 << 241;
    const int n = int(levels.size());
    QImage cube(n * n, n, QImage::Format_RGB32);
    // Red picks the row, and green and blue share the column. With n = 70, green level 2 and blue
    // level 5 land at x = 145.
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b)
                cube.setPixel(g * n + b, r, qRgb(levels[r], levels[g], levels[b]));
    const QImage ours = QImportPalette::toFixedTable(cube);
    const QImage qt = QImportPalette::toFixedTableByToolkit(cube);
    QCOMPARE(ours.format(), QImage::Format_Indexed8);
    // The tables must match before the indexes are compared, otherwise equal indexes could mean
    // different colours.
    QCOMPARE(ours.colorTable(), qt.colorTable());
    // Compared cell by cell rather than as whole images, so a failure names the colour and both
    // indexes. QFAIL leaves the test at the first difference.
    for (int y = 0; y < cube.height(); ++y)
        for (int x = 0; x < cube.width(); ++x)
            if (ours.pixelIndex(x, y) != qt.pixelIndex(x, y))
                QFAIL(qPrintable(QStringLiteral("colour %1: ours %2, the toolkit's %3")
                                     .arg(cube.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                                     .arg(ours.pixelIndex(x, y))
                                     .arg(qt.pixelIndex(x, y))));
    // A photograph's colours, alpha and all.
    const QImage picture = importtest::photo(97, 61).convertToFormat(QImage::Format_ARGB32);
    // 97 is not a multiple of four, so each 8-bit row ends in three padding bytes. Code that took
    // the width for the row length would go wrong from the second row.
    QCOMPARE(QImportPalette::toFixedTable(picture), QImportPalette::toFixedTableByToolkit(picture));
}

// A picture that already has a table must be matched by colour. Its own indexes mean nothing in
// the fixed table and must not be carried over.
void TstImportSource::fixedTableOfAnIndexedPicture()
{
    const QImage indexed = importtest::bands(8, 2, {qRgb(250, 10, 10), qRgb(15, 17, 240), qRgb(128, 129, 127)});
    const QImage fixed = QImportPalette::toFixedTable(indexed);
    for (int x = 0; x < 8; ++x)
        QCOMPARE(fixed.pixelIndex(x, 1), QImportPalette::nearest(indexed.pixel(x, 1)));
    QCOMPARE(fixed.pixelIndex(0, 0), 249); // pure red of the system colours
}

void TstImportSource::fewColoursKeptExactly_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<bool>("exact");
    QTest::newRow("two colours") << 2 << true;
    QTest::newRow("exactly 256 colours") << 256 << true;
    QTest::newRow("257 colours: none (no table of 256 keeps them)") << 257 << false;
}

// Checks the limit from both sides: up to 256 colours every cell keeps its exact colour, and one
// more gives a null image rather than an approximation.
void TstImportSource::fewColoursKeptExactly()
{
    QFETCH(int, colours);
    QFETCH(bool, exact);
    // Each colour once, the last one again at the end of the last row.
    QImage rgb(16, colours / 16 + 1, QImage::Format_RGB32);
    for (int i = 0; i < rgb.width() * rgb.height(); ++i) {
        // Past the last colour the index stays put, which fills the final row: 256 colours on 16 x
        // 17 cells leave 16 repeats.
        const int c = qMin(i, colours - 1);
        // Red alone tells colours 0 to 255 apart. Colour 256 wraps to red 0 and blue 0 like colour
        // 0, and only its green differs, 155 against 255, so it really is a 257th colour.
        rgb.setPixel(i % 16, i / 16, qRgb(c & 0xff, 255 - (c >> 8) * 100, (c * 7) & 0xff));
    }
    const QImage out = QImportPalette::toIndexed(rgb);
    if (!exact) {
        QVERIFY(out.isNull());
        return;
    }
    QCOMPARE(out.format(), QImage::Format_Indexed8);
    // The table has 256 entries even when the picture uses two.
    QCOMPARE(out.colorCount(), 256);
    // Compares colours, not indexes, as the order in which the table is filled is left open.
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            QCOMPARE(out.pixel(x, y), rgb.pixel(x, y));
}

// The rows fix the rules: letter case is ignored, only the last extension of the file name counts,
// dots in folder names do not, and a bare name equal to an extension is not one.
void TstImportSource::fileKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("bmp") << "a.bmp" << int(QImportSource::ePicture);
    QTest::newRow("upper-case BMP") << "A.BMP" << int(QImportSource::ePicture);
    QTest::newRow("jpg") << "b.Jpg" << int(QImportSource::ePicture);
    QTest::newRow("jpeg") << "b.jpeg" << int(QImportSource::ePicture);
    QTest::newRow("tpx") << "c.TPX" << int(QImportSource::eDrawing);
    QTest::newRow("dis") << "d.dis" << int(QImportSource::eDrawing);
    QTest::newRow("pat") << "e.Pat" << int(QImportSource::eDrawing);
    QTest::newRow("picture in a folder named like a drawing") << "old.dis/f.bmp" << int(QImportSource::ePicture);
    QTest::newRow("drawing name before the extension") << "g.tpx.jpg" << int(QImportSource::ePicture);
    QTest::newRow("two dots") << "a.b.tpx" << int(QImportSource::eDrawing);
    QTest::newRow("png") << "h.png" << int(QImportSource::eNotSupported);
    QTest::newRow("no extension") << "tpx" << int(QImportSource::eNotSupported);
}

void TstImportSource::fileKinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    // No file is created at this path: the kind has to come from the name alone.
    QCOMPARE(int(QImportSource::fileKind(QStringLiteral("/some/where/") + name)), kind);
}

void TstImportSource::indexedPictureKeepsItsColours_data()
{
    QTest::addColumn<QVector<QRgb>>("colours");
    QTest::addColumn<int>("format");
    // Colours the fixed table does not hold.
    QTest::newRow("8-bit BMP") << QVector<QRgb>{qRgb(12, 34, 56), qRgb(200, 10, 10), qRgb(9, 250, 9),
                                                qRgb(77, 77, 200)}
                               << int(QImage::Format_Indexed8);
    // The toolkit reads a 1-bit file's two entries the other way round: the
    // colours stay, not their indexes.
    QTest::newRow("two-colour BMP") << QVector<QRgb>{qRgb(12, 34, 56), qRgb(200, 100, 7)} << int(QImage::Format_Mono);
}

void TstImportSource::indexedPictureKeepsItsColours()
{
    QFETCH(QVector<QRgb>, colours);
    QFETCH(int, format);
    // The folder carries a drawing's extension, so the load also shows that the path's folders do
    // not decide how the file is read.
    QDir().mkpath(path(QStringLiteral("old.dis")));
    const QString file = path(QStringLiteral("old.dis/bands.bmp"));
    const int n = int(colours.size());
    QImage picture(20, 6, QImage::Format(format));
    picture.setColorTable(colours);
    // Draws vertical bands of equal width. Four colours give bands of 5 cells (x = 7 gives 28 / 20
    // = 1), two colours give bands of 10.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, uint(x * n / 20));
    QVERIFY(picture.save(file, "BMP"));
    // Makes sure the file reads back with the intended depth. Otherwise the row would pass without
    // testing the case it is named for.
    QCOMPARE(QImage(file).format(), QImage::Format(format));
    QImportSource source;
    QVERIFY2(source.load(file), qPrintable(source.errorString()));
    const QImage image = source.image();
    // A 1-bit picture is widened too, so users of the source meet a single format.
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.size(), QSize(20, 6));
    // Pictures are read directly, so there is no converted file to name.
    QCOMPARE(source.convertedPath(), QString());
    for (int x = 0; x < 20; ++x) {
        if (format == QImage::Format_Indexed8)
            QCOMPARE(image.pixelIndex(x, 3), x * n / 20);
        QCOMPARE(image.pixel(x, 3), colours[x * n / 20]);
    }
}

void TstImportSource::trueColourGoesOntoTheFixedTable_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG photograph") << QByteArray("JPG");
    QTest::newRow("24-bit BMP") << QByteArray("BMP");
}

// JPEG changes the colours when saving, so the expected image is made from the file read back and
// not from the photograph in memory.
void TstImportSource::trueColourGoesOntoTheFixedTable()
{
    QFETCH(QByteArray, format);
    const QString file = path(QStringLiteral("photo.") + QString::fromLatin1(format).toLower());
    QVERIFY(importtest::photo(64, 48).save(file, format.constData()));
    QImportSource source;
    QVERIFY2(source.load(file), qPrintable(source.errorString()));
    // What the toolkit reads, on the table the toolkit's way.
    const QImage expected = QImportPalette::toFixedTableByToolkit(QImage(file));
    QCOMPARE(source.image(), expected);
    // Image equality goes by the colours the cells show, so the table and the order of its entries
    // are checked separately.
    QCOMPARE(source.image().colorTable(), QImportPalette::colorTable());
}

void TstImportSource::drawingsConvertedInAPrivateFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("TPX") << "drawing.tpx";
    QTest::newRow("DIS") << "drawing.DIS";
    QTest::newRow("PAT") << "a.b.pat";
}

void TstImportSource::drawingsConvertedInAPrivateFolder()
{
    QFETCH(QString, name);
    // A machine whose project archive already holds files of the names a
    // conversion into it would take.
    const QString machine = path(QStringLiteral("machine"));
    const QString archive = machine + QOrvandoCom::projectArchFolder();
    QVERIFY(QDir().mkpath(archive));
    // Points the program at this machine folder, so a conversion that used the project archive
    // would meet the files planted below.
    QOrvandoRegistry().setMachinePath(machine);
    // drawing.bmp matches the first two rows, and a.bmp is what a.b.pat becomes when its name is
    // cut at the first dot.
    for (const QString &n : {QStringLiteral("drawing.bmp"), QStringLiteral("a.bmp")}) {
        QFile f(archive + QLatin1Char('/') + n);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
    }
    const QVector<QColor> colours{Qt::black, QColor(230, 20, 20), QColor(20, 200, 30), QColor(30, 30, 220)};
    const QString file = path(name);
    // The same TPX content is written under all three extensions. Cells use indexes 1 to 3 and
    // leave 0 unused: x = 4, y = 1 gives 1 + 5 % 3 = 3.
    QVERIFY(importtest::writeTpx(file, 30, 7, colours, [](int x, int y) { return 1 + (x + y) % 3; }));

    // Declared outside the block because the path is needed after the source is gone.
    QString converted;
    {
        // The converted file lives as long as the source: it must exist inside this block and be
        // gone after it.
        QImportSource source;
        QVERIFY2(source.load(file), qPrintable(source.errorString()));
        converted = source.convertedPath();
        QVERIFY(!converted.isEmpty());
        QVERIFY(QFile::exists(converted));
        QVERIFY(!converted.startsWith(machine));
        const QImage image = source.image();
        QCOMPARE(image.size(), QSize(30, 7));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        // The pattern changes along both axes, so a mirrored or upside-down conversion would not
        // match.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 30; ++x)
                QCOMPARE(image.pixelIndex(x, y), 1 + (x + y) % 3);
        // The drawing's own colours.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(QColor(image.color(i)), colours[i]);
    }
    // Destroying the source has to remove the file it had converted.
    QVERIFY(!QFile::exists(converted));
    // The archive is as it was.
    QStringList names = QDir(archive).entryList(QDir::Files);
    names.sort();
    // The exact list catches an extra file left behind as well as a missing one. The loop below
    // catches one overwritten in place.
    QCOMPARE(names, QStringList({QStringLiteral("a.bmp"), QStringLiteral("drawing.bmp")}));
    for (const QString &n : names) {
        QFile f(archive + QLatin1Char('/') + n);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the user's own file"));
    }
}

void TstImportSource::damagedFilesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // A piece of the Italian message expected. It ties each row to its reason for refusal, so
    // rewording a message in the import means changing it here too.
    QTest::addColumn<QString>("why");
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        importtest::photo(32, 32).save(&buffer, "JPG");
    }
    QByteArray huge;
    {
        // A BMP header that claims 100000 x 100000 pixels.
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        importtest::bands(4, 4, {qRgb(1, 1, 1)}).save(&buffer, "BMP");
        // Only width and height are changed, at the same offsets that rleBmp fills, and the cells
        // remain those of a 4 x 4 picture. The row expects the size message and not the one for
        // missing data, so the size has to be judged first. The product, 10000000000, does not fit
        // in 32 bits.
        qToLittleEndian<qint32>(100000, reinterpret_cast<uchar *>(huge.data()) + 18);
        qToLittleEndian<qint32>(100000, reinterpret_cast<uchar *>(huge.data()) + 22);
    }
    QTest::newRow("JPEG cut after its header") << "cut.jpg" << jpeg.left(200) << "leggere";
    QTest::newRow("BMP of noise") << "noise.bmp" << QByteArray(300, '\x5a') << "leggere";
    QTest::newRow("empty TPX") << "empty.tpx" << QByteArray() << "convertire";
    QTest::newRow("DIS of noise") << "noise.dis" << QByteArray(2000, '\x11') << "convertire";
    QTest::newRow("BMP claiming 100000 x 100000") << "huge.bmp" << huge << "troppo grande";
    const QByteArray eight = bytesOf(importtest::bands(40, 30, {qRgb(1, 1, 1), qRgb(2, 2, 2)}), "BMP");
    QTest::newRow("8-bit BMP cut in half") << "half.bmp" << eight.left(eight.size() / 2) << "incompleto";
    const QByteArray full = bytesOf(importtest::photo(20, 10), "BMP");
    // 20 cells of 3 bytes make a row of exactly 60 bytes with no padding. Rows are stored bottom
    // up, so cutting 60 bytes removes the top row and nothing else.
    QTest::newRow("24-bit BMP without its top row") << "top.bmp" << full.left(full.size() - 60) << "incompleto";
    const QByteArray mono = bytesOf(importtest::bands(64, 8, {qRgb(1, 1, 1), qRgb(250, 250, 250)})
                                        .convertToFormat(QImage::Format_Mono),
                                    "BMP");
    // 64 cells at one bit are 8 bytes a row, so 9 bytes take the top row and the last byte of the
    // row below it.
    QTest::newRow("two-colour BMP cut short") << "mono.bmp" << mono.left(mono.size() - 9) << "incompleto";
    const QByteArray rle = rleBmp(300, 6);
    // The 12 bytes are the end-of-picture mark, the whole sixth row and the last 4 bytes of the
    // fifth, which keeps only its first run of 255 cells.
    QTest::newRow("run-length BMP cut short") << "rle.bmp" << rle.left(rle.size() - 12) << "incompleto";
    QByteArray wide;
    {
        // A whole picture, wider than a drawing may be.
        QBuffer buffer(&wide);
        buffer.open(QIODevice::WriteOnly);
        importtest::bands(70000, 1, {qRgb(1, 1, 1), qRgb(2, 2, 2)}).save(&buffer, "BMP");
    }
    QTest::newRow("BMP of 70000 needles") << "wide.bmp" << wide << "grande";
    QTest::newRow("PNG") << "picture.png" << QByteArray("\x89PNG") << "Bmp/Jpg";
}

// A refused file must leave no partial image, and the message must give both the reason and the
// file in the platform's own path style.
void TstImportSource::damagedFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString file = path(name);
    {
        // The block closes the file, so its bytes are on disk before the source reads it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QImportSource source;
    QVERIFY(!source.load(file));
    QVERIFY(source.image().isNull());
    QVERIFY2(source.errorString().contains(why), qPrintable(source.errorString()));
    QVERIFY(source.errorString().contains(QDir::toNativeSeparators(file)));
}

void TstImportSource::nonRegularFilesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO named like a BMP") << "pipe.bmp" << "fifo";
    QTest::newRow("FIFO named like a JPEG") << "pipe.JPG" << "fifo";
    QTest::newRow("FIFO named like a TPX drawing") << "pipe.tpx" << "fifo";
    QTest::newRow("link to a FIFO") << "link.jpeg" << "link";
    QTest::newRow("folder named like a BMP") << "folder.bmp" << "folder";
}

// Opening a FIFO to read blocks until a writer appears, so an import that opened first and checked
// later could hang. The refusal has to come before any open, also through a link.
void TstImportSource::nonRegularFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    // A folder for each row, declared before the watcher so that it is removed after the watcher
    // has finished.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    const QString file = dir.filePath(name);
    // A reader blocked opening the FIFO is let go and found out.
    std::unique_ptr<testsupport::FifoWriter> watch;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else {
        // For a link the watcher sits on the target, because that is the pipe a reader following
        // the link would open.
        watch = std::make_unique<testsupport::FifoWriter>(kind == QLatin1String("link") ? fifo : file);
        QVERIFY2(watch->ok(), qPrintable(watch->why()));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(fifo, file));
    }
    QImportSource source;
    QVERIFY(!source.load(file));
    // The folder row has no watcher, so the pointer is tested first.
    QVERIFY2(!watch || !watch->hadTo(), "the import opened the FIFO to read");
    QVERIFY(source.image().isNull());
    QVERIFY2(source.errorString().contains(QStringLiteral("non è un file ordinario")),
             qPrintable(source.errorString()));
    QVERIFY(source.errorString().contains(QDir::toNativeSeparators(file)));
}

void TstImportSource::wholePicturesLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour"); // the picture's colour there: the file read whole and upright
    {
        // As large as the import takes: above the toolkit's own allocation limit.
        QImage picture(8192, 8192, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(0, 0, 0), qRgb(200, 10, 10)});
        picture.fill(0);
        // Only the bottom row gets index 1. An upside-down result would show black at the cell
        // checked. 8192 is a multiple of four, so the row has no padding.
        memset(picture.scanLine(8191), 1, 8192);
        QTest::newRow("8-bit BMP of 8192 x 8192") << "largest.bmp" << bytesOf(picture, "BMP") << QSize(8192, 8192)
                                                  << QPoint(8191, 8191) << qRgb(200, 10, 10);
    }
    {
        QImage photo(8000, 8000, QImage::Format_RGB32);
        photo.fill(qRgb(250, 0, 0));
        // The colour expected is not the one painted: a JPEG goes onto the fixed table, where
        // (250, 0, 0) becomes pure red.
        QTest::newRow("JPEG of 8000 x 8000") << "large.jpg" << bytesOf(photo, "JPG") << QSize(8000, 8000)
                                             << QPoint(7999, 7999) << qRgb(255, 0, 0);
    }
    // The cell at the top right belongs to the last row stored, y = 5, and to its second run, so
    // it is right only if all the runs were read and the rows turned upright.
    QTest::newRow("whole run-length BMP") << "rle.bmp" << rleBmp(300, 6) << QSize(300, 6) << QPoint(299, 0)
                                          << rleColour(5 % 4);
}

void TstImportSource::wholePicturesLoad()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    const QString file = path(name);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Checks the full count, since a disk too small for these files would otherwise look like
        // a fault of the import.
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QImportSource source;
    QVERIFY2(source.load(file), qPrintable(source.errorString()));
    QCOMPARE(source.image().size(), size);
    QCOMPARE(source.image().pixel(at), colour);
    // Removed at once and not left to the shared folder: the largest BMP alone takes over 64 MB.
    QFile::remove(file);
}

void TstImportSource::engineDocumentHoldsTheSource()
{
    const QVector<QRgb> colours{qRgb(12, 34, 56), qRgb(200, 10, 10), qRgb(9, 250, 9)};
    // A width of 9 is not a multiple of four, so the comparison below also covers the padding of
    // the rows.
    const QImage picture = importtest::bands(9, 4, colours);
    quint32 histogram[256] = {};
    const int doc = QImportSource::makeEngineDocument(picture, histogram, 1, 2);
    QVERIFY(doc > 0);
    int w = 0, h = 0;
    QCOMPARE(ToolsGetDocSize(doc, 0, &w, &h), 0);
    QCOMPARE(QSize(w, h), QSize(9, 4));
    HBITMAP plane = ToolsGetPlaneDIB(doc, 0);
    QVERIFY(plane);
    QCOMPARE(OrvDibToImage(plane), picture);
    // The document belongs to the caller. It is released only after its plane has been compared,
    // since the plane is read from it.
    ToolsDeallocDocument(doc);
    // A null picture yields -1 and no document, so there is nothing to release here.
    QCOMPARE(QImportSource::makeEngineDocument(QImage(), histogram, 1, 2), -1);
}

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(TstImportSource)
#include "tst_importsource.moc"
