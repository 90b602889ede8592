// Conversion of a TPX file's first plane into an 8-bit BMP, checked by
// loading the BMP with the toolkit's reader.

#include "QDibMulPal.h"
#include "QLumbra.h"
#include "QLumbraPalette.h"
#include "lumbratesttools.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QtTest>

using namespace LumbraTest;

class TestLumbraBmp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void converts_data();
    void converts();
    void shortRowKeepsTheRowBefore();
    void wideListSizes();
    void brokenSources_data();
    void brokenSources();
    void replacesLongerBmp();
    void notARegularFile_data();
    void notARegularFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLumbraBmp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestLumbraBmp::converts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int c = 0; c <= 2; ++c) {
        QTest::addRow("coding %d width 5", c) << 1 << c << 5 << 2;
        QTest::addRow("coding %d width 8", c) << 1 << c << 8 << 3;
        QTest::addRow("coding %d width 301", c) << 1 << c << 301 << 9;
        QTest::addRow("coding %d width 1150", c) << 1 << c << 1150 << 23;
        QTest::addRow("coding %d two planes", c) << 2 << c << 7 << 4;
        QTest::addRow("coding %d plane list", c) << 3 << c << 6 << 5;
        QTest::addRow("coding %d wide plane list", c) << 4 << c << 6 << 5;
    }
}

void TestLumbraBmp::converts()
{
    QFETCH(int, type);
    QFETCH(int, compression);
    QFETCH(int, width);
    QFETCH(int, height);
    const int planes = type == 1 ? 1 : 2;
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(width, height, {}, {}, nullptr, planes));
    for (int i = 0; i < planes; ++i)
        draw(set.bits(i), width, height, set.stride(), i);
    QVector<QColor> colors;
    for (int i = 0; i < 120; ++i)
        colors.append(QColor(i * 2, 255 - i, (i * 53) % 256));
    set.palette(0)->setColors(0, colors);
    const QString tpx = path(QStringLiteral("in.tpx"));
    const QString bmp = path(QStringLiteral("out.bmp"));
    QVERIFY(set.saveFile(tpx, {}, planes, type, compression));

    QLumbra converter;
    QVERIFY(converter.saveTpxBmp(tpx, bmp));
    QCOMPARE(converter.getNumPlanes(), 0);

    const int rowLength = (width + 3) & ~3;
    const QByteArray bytes = readFile(bmp);
    QCOMPARE(bytes.size(), rowLength * height + 1078);
    QCOMPARE(get32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(get32(bytes, 10), quint32(1078));
    // Bytes past the width are "0".
    for (int r = 0; r < height; ++r)
        QCOMPARE(bytes.mid(1078 + r * rowLength + width, rowLength - width), QByteArray(rowLength - width, '0'));

    QImage image(bmp);
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.colorCount(), 256);
    for (int i = 0; i < 120; ++i)
        QCOMPARE(image.color(i), colors.at(i).rgb());
    QCOMPARE(image.color(150), qRgb(0, 0, 0));
    QCOMPARE(image.color(243), qRgb(0xDB, 0x79, 0xD3));
    QCOMPARE(image.color(255), qRgb(0xFF, 0xFF, 0xFF));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(int(image.pixelIndex(x, y)), int(pixel(0, x, y)));
}

void TestLumbraBmp::shortRowKeepsTheRowBefore()
{
    // Top row short of the width, bottom row whole: the bottom row is written
    // first, and the top row keeps its tail.
    const QByteArray tpx = header(0, 1, 5, 2) + lineRle({pairs({2, 7}), pairs({5, 3})});
    QVERIFY(writeFile(path(QStringLiteral("short.tpx")), tpx));
    QVERIFY(QLumbra().saveTpxBmp(path(QStringLiteral("short.tpx")), path(QStringLiteral("short.bmp"))));
    QCOMPARE(readFile(path(QStringLiteral("short.bmp"))).mid(1078), QByteArray("\3\3\3\3\3" "000" "\7\7\3\3\3" "000"));

    // The first row written that stops short is padded with "0".
    const QByteArray first = header(0, 1, 5, 1) + lineRle({pairs({2, 7})});
    QVERIFY(writeFile(path(QStringLiteral("short.tpx")), first));
    QVERIFY(QLumbra().saveTpxBmp(path(QStringLiteral("short.tpx")), path(QStringLiteral("short.bmp"))));
    QCOMPARE(readFile(path(QStringLiteral("short.bmp"))).mid(1078), QByteArray("\7\7" "000000"));
}

void TestLumbraBmp::wideListSizes()
{
    QLumbra image;
    QVERIFY(image.create(70, 3, static_cast<QLumbra *>(nullptr), 4, 1));
    std::memset(image.lockPlane(0), 4, size_t(image.getSizeLine()) * 3);
    QVERIFY(image.save(path(QStringLiteral("wide.tpx")), false));
    QVERIFY(image.saveTpxBmp(path(QStringLiteral("wide.tpx")), path(QStringLiteral("wide.bmp"))));
    const QImage bmp(path(QStringLiteral("wide.bmp")));
    QCOMPARE(bmp.size(), QSize(70, 3));
    QCOMPARE(bmp.pixelIndex(69, 2), 4);
}

void TestLumbraBmp::brokenSources_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header cut short") << header(0, 0, 4, 2).left(1000);
    QTest::newRow("raw rows missing") << header(0, 0, 4, 3) + QByteArray(8, 1);
    QTest::newRow("per-line row that does not decode") << header(0, 1, 4, 2) + lineRle({pairs({4, 1}), pairs({5, 1})});
    QTest::newRow("per-line table cut short") << header(0, 1, 4, 2) + QByteArray(6, 0);
    QTest::newRow("whole-buffer pairs end early") << header(0, 2, 4, 2) + QByteArray("\10\0\0\0\2\0\0\0\4\1", 10);
    QTest::newRow("unknown coding") << header(0, 5, 4, 2) + QByteArray(8, 1);
    QTest::newRow("height 0") << header(0, 0, 4, 0) + QByteArray(8, 1);
    QTest::newRow("width past the BMP row length") << header(4, 0, 65533, 1) + QByteArray(65533, 1);
    QTest::newRow("65535 x 65535 claimed") << header(0, 0, 65532, 65535) + QByteArray(100, 1);
}

void TestLumbraBmp::brokenSources()
{
    QFETCH(QByteArray, bytes);
    const QString tpx = path(QStringLiteral("bad.tpx"));
    const QString bmp = path(QStringLiteral("bad.bmp"));
    QVERIFY(writeFile(tpx, bytes));
    QVERIFY(!QLumbra().saveTpxBmp(tpx, bmp));
    QVERIFY(!QFile::exists(bmp));
    // An existing BMP stays as it was.
    QVERIFY(writeFile(bmp, "old"));
    QVERIFY(!QLumbra().saveTpxBmp(tpx, bmp));
    QCOMPARE(readFile(bmp), QByteArray("old"));
    QVERIFY(!QLumbra().saveTpxBmp(path(QStringLiteral("missing.tpx")), bmp));
}

void TestLumbraBmp::replacesLongerBmp()
{
    const QString tpx = path(QStringLiteral("small.tpx"));
    const QString bmp = path(QStringLiteral("small.bmp"));
    QVERIFY(writeFile(tpx, header(0, 0, 5, 2) + QByteArray("abcdefghij")));
    QVERIFY(writeFile(bmp, QByteArray(5000, 'x')));
    QVERIFY(QLumbra().saveTpxBmp(tpx, bmp));
    const QByteArray bytes = readFile(bmp);
    QCOMPARE(bytes.size(), 1094);
    QCOMPARE(bytes.mid(1078), QByteArray("fghij000abcde000"));
}

QTEST_GUILESS_MAIN(TestLumbraBmp)
// A pipe or a folder picked in place of a drawing must fail at once, not
// block the program waiting for bytes that never come.
void TestLumbraBmp::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
#ifdef Q_OS_UNIX
    QTest::newRow("pipe") << QStringLiteral("pipe");
#endif
}

void TestLumbraBmp::notARegularFile()
{
    QFETCH(QString, kind);
    const QString source = path(QStringLiteral("drawing.tpx"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(source));
    } else {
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

#include "tst_lumbrabmp.moc"
