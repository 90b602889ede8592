// Pictures and drawings read for the import: which files are which, the
// colours each kind keeps, the fixed colour table against the toolkit's own
// conversion, the engine document made of a source, and damaged files.

#include "importtestsupport.h"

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

class TstImportSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedTable();
    void fixedTableAsTheToolkit();
    void fixedTableOfAnIndexedPicture();
    void fewColoursKeptExactly();
    void fileKinds_data();
    void fileKinds();
    void indexedPictureKeepsItsColours();
    void trueColourGoesOntoTheFixedTable_data();
    void trueColourGoesOntoTheFixedTable();
    void drawingsConvertedInAPrivateFolder_data();
    void drawingsConvertedInAPrivateFolder();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void engineDocumentHoldsTheSource();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TstImportSource::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TstImportSource::fixedTable()
{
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
    QVector<int> levels;
    for (int v = 0; v < 256; v += 4)
        levels << v;
    levels << 255 << 17 << 95 << 161 << 203 << 241;
    const int n = int(levels.size());
    QImage cube(n * n, n, QImage::Format_RGB32);
    for (int r = 0; r < n; ++r)
        for (int g = 0; g < n; ++g)
            for (int b = 0; b < n; ++b)
                cube.setPixel(g * n + b, r, qRgb(levels[r], levels[g], levels[b]));
    const QImage ours = QImportPalette::toFixedTable(cube);
    const QImage qt = QImportPalette::toFixedTableByToolkit(cube);
    QCOMPARE(ours.format(), QImage::Format_Indexed8);
    QCOMPARE(ours.colorTable(), qt.colorTable());
    for (int y = 0; y < cube.height(); ++y)
        for (int x = 0; x < cube.width(); ++x)
            if (ours.pixelIndex(x, y) != qt.pixelIndex(x, y))
                QFAIL(qPrintable(QStringLiteral("colour %1: ours %2, the toolkit's %3")
                                     .arg(cube.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                                     .arg(ours.pixelIndex(x, y))
                                     .arg(qt.pixelIndex(x, y))));
    // A photograph's colours, alpha and all.
    const QImage picture = importtest::photo(97, 61).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(QImportPalette::toFixedTable(picture), QImportPalette::toFixedTableByToolkit(picture));
}

void TstImportSource::fixedTableOfAnIndexedPicture()
{
    const QImage indexed = importtest::bands(8, 2, {qRgb(250, 10, 10), qRgb(15, 17, 240), qRgb(128, 129, 127)});
    const QImage fixed = QImportPalette::toFixedTable(indexed);
    for (int x = 0; x < 8; ++x)
        QCOMPARE(fixed.pixelIndex(x, 1), QImportPalette::nearest(indexed.pixel(x, 1)));
    QCOMPARE(fixed.pixelIndex(0, 0), 249); // pure red of the system colours
}

void TstImportSource::fewColoursKeptExactly()
{
    QImage rgb(6, 3, QImage::Format_RGB32);
    rgb.fill(qRgb(1, 2, 3));
    rgb.setPixel(5, 2, qRgb(200, 100, 7));
    const QImage exact = QImportPalette::toIndexed(rgb);
    QCOMPARE(exact.format(), QImage::Format_Indexed8);
    QCOMPARE(exact.colorCount(), 256);
    QCOMPARE(exact.pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(exact.pixel(5, 2), qRgb(200, 100, 7));
    // Beyond 256 colours the fixed table.
    const QImage many = importtest::photo(40, 30);
    QCOMPARE(QImportPalette::toIndexed(many), QImportPalette::toFixedTable(many));
}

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
    QCOMPARE(int(QImportSource::fileKind(QStringLiteral("/some/where/") + name)), kind);
}

void TstImportSource::indexedPictureKeepsItsColours()
{
    const QVector<QRgb> colours{qRgb(12, 34, 56), qRgb(200, 10, 10), qRgb(9, 250, 9), qRgb(77, 77, 200)};
    QDir().mkpath(path(QStringLiteral("old.dis")));
    const QString file = path(QStringLiteral("old.dis/bands.bmp"));
    QVERIFY(importtest::bands(20, 6, colours).save(file, "BMP"));
    QImportSource source;
    QVERIFY2(source.load(file), qPrintable(source.errorString()));
    const QImage image = source.image();
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.size(), QSize(20, 6));
    QCOMPARE(source.convertedPath(), QString());
    for (int x = 0; x < 20; ++x) {
        QCOMPARE(image.pixelIndex(x, 3), x * 4 / 20);
        QCOMPARE(image.pixel(x, 3), colours[x * 4 / 20]);
    }
}

void TstImportSource::trueColourGoesOntoTheFixedTable_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("JPEG photograph") << QByteArray("JPG");
    QTest::newRow("24-bit BMP") << QByteArray("BMP");
}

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
    QOrvandoRegistry().setMachinePath(machine);
    for (const QString &n : {QStringLiteral("drawing.bmp"), QStringLiteral("a.bmp")}) {
        QFile f(archive + QLatin1Char('/') + n);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
    }
    const QVector<QColor> colours{Qt::black, QColor(230, 20, 20), QColor(20, 200, 30), QColor(30, 30, 220)};
    const QString file = path(name);
    QVERIFY(importtest::writeTpx(file, 30, 7, colours, [](int x, int y) { return 1 + (x + y) % 3; }));

    QString converted;
    {
        QImportSource source;
        QVERIFY2(source.load(file), qPrintable(source.errorString()));
        converted = source.convertedPath();
        QVERIFY(!converted.isEmpty());
        QVERIFY(QFile::exists(converted));
        QVERIFY(!converted.startsWith(machine));
        const QImage image = source.image();
        QCOMPARE(image.size(), QSize(30, 7));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 30; ++x)
                QCOMPARE(image.pixelIndex(x, y), 1 + (x + y) % 3);
        // The drawing's own colours.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(QColor(image.color(i)), colours[i]);
    }
    QVERIFY(!QFile::exists(converted));
    // The archive is as it was.
    QStringList names = QDir(archive).entryList(QDir::Files);
    names.sort();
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
        qToLittleEndian<qint32>(100000, reinterpret_cast<uchar *>(huge.data()) + 18);
        qToLittleEndian<qint32>(100000, reinterpret_cast<uchar *>(huge.data()) + 22);
    }
    QTest::newRow("JPEG cut after its header") << "cut.jpg" << jpeg.left(200) << "leggere";
    QTest::newRow("BMP of noise") << "noise.bmp" << QByteArray(300, '\x5a') << "leggere";
    QTest::newRow("empty TPX") << "empty.tpx" << QByteArray() << "convertire";
    QTest::newRow("DIS of noise") << "noise.dis" << QByteArray(2000, '\x11') << "convertire";
    QTest::newRow("BMP claiming 100000 x 100000") << "huge.bmp" << huge << "leggere";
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

void TstImportSource::damagedFilesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    const QString file = path(name);
    {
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

void TstImportSource::engineDocumentHoldsTheSource()
{
    const QVector<QRgb> colours{qRgb(12, 34, 56), qRgb(200, 10, 10), qRgb(9, 250, 9)};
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
    ToolsDeallocDocument(doc);
    QCOMPARE(QImportSource::makeEngineDocument(QImage(), histogram, 1, 2), -1);
}

QTEST_MAIN(TstImportSource)
#include "tst_importsource.moc"
