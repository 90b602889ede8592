// TPX files: every file type with every coding written and read back, the
// header fields as written, and broken files that must fail cleanly.

#include "QDibMulPal.h"
#include "QLumbra.h"
#include "QLumbraPalette.h"
#include "QPlane.h"
#include "TpxFormat.h"
#include "lumbratesttools.h"

#include <QtTest>

using namespace LumbraTest;
using Lumbra::PaletteEntry;

namespace {

// Expected colours of palette entries 243 to 255, looked up as fixedRgb[e - 243]. roundTrip()
// finds them in the palettes read back, and headerFields() finds them in the header bytes even
// though its set was given no colours.
const quint8 fixedRgb[13][3] = {
    {0xDB, 0x79, 0xD3}, {0xFF, 0xFF, 0x00}, {0x00, 0x00, 0x9D}, {0x00, 0xFF, 0xFF}, {0xFF, 0x00, 0xFF},
    {0x5A, 0x5A, 0x5A}, {0x00, 0x00, 0x00}, {0xC8, 0xC8, 0xC8}, {0x91, 0x91, 0x91}, {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0xFF},
};

// Types 3 and 4 both get three planes, so a list here has a middle plane between the first and the
// last, which are the ones makeSet() gives values.
int planesOf(int type)
{
    return type == 1 ? 1 : type == 2 ? 2 : 3;
}

// A plane set with a drawing in every plane, 100 colours in plane 0's
// palette and, for lists, value lists on the first and the last plane.
void makeSet(Lumbra::QDibMulPal &set, int type, int width, int height)
{
    const int n = planesOf(type);
    QVector<QVector<int>> values(n);
    // The middle plane keeps an empty list, so the round trip covers planes with and without
    // values. The negative numbers and 100000 show that values survive as signed numbers wider
    // than 16 bits.
    if (type >= 3) {
        values[0] = {1, -2, 3};
        values[n - 1] = {-7, 100000};
    }
    QVERIFY(set.createPlanes(width, height, {}, {}, &values, n));
    // The plane index is handed to draw() along with the plane's own stride, as rows are padded: a
    // width of 5 has a stride of 8.
    for (int i = 0; i < n; ++i)
        draw(set.bits(i), width, height, set.plane(i)->stride(), i);
    // Element i becomes palette entry i + 1, because the entries are set from index 1 on. Entry 1
    // is (1, 0, 255) and entry 99, from i = 98, is (99, 196, 157). Entry 0 is left as
    // createPlanes() made it.
    PaletteEntry entries[99];
    for (int i = 0; i < 99; ++i)
        entries[i] = PaletteEntry{quint8(i + 1), quint8(2 * i), quint8(255 - i), 0};
    set.palette(0)->setEntries(1, 99, entries);
}

// A plane list of 4 x 2 raw planes, plane i all index i + 1.
QByteArray planeList(int count, const QVector<int> &firstValues, const QVector<int> &lastValues)
{
    // With no value lists each plane takes 1312 header bytes and 8 pixel bytes, so the second
    // header starts at 1320 and the third at 2640. The offsets expected in brokenFiles_data() rest
    // on this layout.
    QByteArray f;
    for (int i = 0; i < count; ++i) {
        // The start of this header is kept because its links are filled in later, once the size of
        // what follows it is known.
        const int at = int(f.size());
        QByteArray h = header(3, 0, 4, 2);
        put16(h, 1000, quint16(count));
        f += h;
        f += QByteArray(8, char(i + 1));
        const QVector<int> none;
        const QVector<int> &v = i == 0 ? firstValues : i == count - 1 ? lastValues : none;
        if (!v.isEmpty()) {
            // Byte 1006 marks that a value list exists and 1007 holds its file position as 32
            // bits. No count is written, so the length can only follow from where the list ends:
            // at the next header or at the end of the file.
            f[at + 1006] = 1;
            put32(f, at + 1007, quint32(f.size()));
            for (int x : v) {
                QByteArray b(4, '\0');
                put32(b, 0, quint32(x));
                f += b;
            }
        }
        // The link to the next header is set after the values are appended, so that it points past
        // them. The last plane gets no link.
        if (i != count - 1)
            put32(f, at + 1002, quint32(f.size()));
    }
    return f;
}

// Gives n numbers rising by 3 from -50: -50, -47, -44 and so on. The tests use it for lists of 512
// and 513 values, on either side of the longest list allowed.
QVector<int> numbers(int n)
{
    QVector<int> v(n);
    for (int i = 0; i < n; ++i)
        v[i] = i * 3 - 50;
    return v;
}

} // namespace

// QTest runs the private slots as tests, and a slot whose name ends in _data supplies the rows for
// the test of the same name. The tests share no state but m_dir, which init() renews.
class TstLumbraTpx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void readThenSaveGivesTheSameFile_data();
    void readThenSaveGivesTheSameFile();
    void headerFields();
    void nameField_data();
    void nameField();
    void longRunIsSplit();
    void widthFiveCodings();
    void twoPlaneFileEndingAfterPlaneZero();
    void typeWordTwoWithoutTwoBlocksIsSinglePlane();
    void planeListCount();
    void widePlaneListKeepsEachPlaneSize();
    void brokenFiles_data();
    void brokenFiles();
    void failureSaysWhere();
    void saveFailures();
    void saveReplacesLongerFile();

private:
    // Valid only after init() has made the folder. The name may hold a subfolder, but that folder
    // must be created first, as readThenSaveGivesTheSameFile() does.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Owns the temporary folder; replacing or destroying the object deletes the folder with its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// QTest calls this before each test function and again before each data row, so a row can't see a
// file left by the one before, though rows reuse names such as round.tpx.
void TstLumbraTpx::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Gives 4 types x 3 codings x 4 sizes = 48 rows. Width 5 needs padding, since its stride is 8.
// Widths 301 and 1152 are longer than the 255 pixels one run can hold.
void TstLumbraTpx::roundTrip_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int type = 1; type <= 4; ++type) {
        for (int c = 0; c <= 2; ++c) {
            QTest::addRow("type %d coding %d width 5", type, c) << type << c << 5 << 7;
            QTest::addRow("type %d coding %d width 301", type, c) << type << c << 301 << 4;
            QTest::addRow("type %d coding %d width 1152", type, c) << type << c << 1152 << 23;
            // A tall plane, over a megabyte.
            QTest::addRow("type %d coding %d width 1152 x 1000", type, c) << type << c << 1152 << 1000;
        }
    }
}

// Writes a set, reads it back with QDibMulPal and compares pixels, values and palettes, then reads
// the same file through QLumbra to check that both classes agree.
void TstLumbraTpx::roundTrip()
{
    QFETCH(int, type);
    QFETCH(int, compression);
    QFETCH(int, width);
    QFETCH(int, height);
    Lumbra::QDibMulPal set;
    makeSet(set, type, width, height);
    const QString file = path(QStringLiteral("round.tpx"));
    QVERIFY(set.saveFile(file, {}, set.planeCount(), type, compression));

    Lumbra::QDibMulPal back;
    QVERIFY(back.readFile(file));
    QCOMPARE(back.type(), type);
    QCOMPARE(back.planeCount(), set.planeCount());
    for (int i = 0; i < set.planeCount(); ++i) {
        const Lumbra::QPlane *a = set.plane(i);
        const Lumbra::QPlane *b = back.plane(i);
        QCOMPARE(b->width(), width);
        QCOMPARE(b->height(), height);
        // Whole strides are compared, so the padding bytes at the row ends must match too, even
        // for codings that don't store them.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b->bits()), b->stride() * height),
                 QByteArray(reinterpret_cast<const char *>(a->bits()), a->stride() * height));
        QCOMPARE(b->values(), a->values());
        // Every plane gets the file's (first) palette: entry 0 black, the
        // colours given, black up to 242, then the fixed colours.
        const Lumbra::QPalette *p = b->palette();
        QCOMPARE(p->entryCount(), 256);
        for (int e = 0; e < 243; ++e) {
            // The comparison is with plane 0's palette whatever plane i is, since the file's first
            // palette is the one each plane receives.
            const PaletteEntry want = e < 100 ? set.palette(0)->entry(e) : PaletteEntry();
            QCOMPARE(p->entry(e).red, want.red);
            QCOMPARE(p->entry(e).green, want.green);
            QCOMPARE(p->entry(e).blue, want.blue);
        }
        for (int e = 243; e < 256; ++e) {
            QCOMPARE(p->entry(e).red, fixedRgb[e - 243][0]);
            QCOMPARE(p->entry(e).green, fixedRgb[e - 243][1]);
            QCOMPARE(p->entry(e).blue, fixedRgb[e - 243][2]);
        }
    }

    QLumbra image;
    QVERIFY(image.read(file));
    QCOMPARE(image.getNumPlanes(), set.planeCount());
    QCOMPARE(image.getTypeDis(), type);
    QCOMPARE(image.getDimX(), width);
    QCOMPARE(image.getSizeLine(), set.stride());
    QCOMPARE(int(image.lockPlane(0)[0]), int(set.bits(0)[0]));
}

// One row for each file type, with the plane count stated because type 4 is tried here with two
// planes rather than the three of planesOf().
void TstLumbraTpx::readThenSaveGivesTheSameFile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("planes");
    QTest::newRow("single") << 1 << 1;
    QTest::newRow("two planes") << 2 << 2;
    QTest::newRow("plane list") << 3 << 3;
    QTest::newRow("wide plane list") << 4 << 2;
}

// Saves an image, reads it, saves it again and compares the two files byte by byte, so a header
// field lost or changed by reading shows up.
void TstLumbraTpx::readThenSaveGivesTheSameFile()
{
    QFETCH(int, type);
    QFETCH(int, planes);
    QVector<QColor> colors;
    // Black goes in first so that colour i lands on entry i, and entry 0 is black, as it is in
    // palettes read back from a file.
    colors.append(QColor(0, 0, 0));
    for (int i = 1; i < 60; ++i)
        colors.append(QColor(i * 4, 255 - i, (i * 37) % 256));
    // All elements point to the same colour list, so the planes share one palette. The list must
    // stay alive until create() has returned.
    QVector<QVector<QColor> *> list(planes, &colors);
    QLumbra image;
    QVERIFY(image.create(37, 11, list.data(), type, planes));
    for (int i = 0; i < planes; ++i)
        draw(image.lockPlane(i), 37, 11, image.getSizeLine(), i);
    // The two files need the same base name in different folders: the name is written into the
    // header, so two different names would make the files differ.
    QVERIFY(QDir().mkpath(path(QStringLiteral("a"))) && QDir().mkpath(path(QStringLiteral("b"))));
    const QString first = path(QStringLiteral("a/DRAWING.tpx"));
    const QString second = path(QStringLiteral("b/DRAWING.tpx"));
    // The second argument false keeps the image's planes after saving; saveFailures() shows that
    // true drops them.
    QVERIFY(image.save(first, false));

    QLumbra again;
    QVERIFY(again.read(first));
    // Entry 59 is the last colour given: 59 * 4 = 236, which still fits a byte.
    QCOMPARE(again.getPalette(0)->entry(59).red, quint8(59 * 4));
    QVERIFY(again.save(second, false));
    QCOMPARE(readFile(second), readFile(first));
}

// Checks the written bytes directly rather than through the reader, so a mistake shared by writer
// and reader can't cancel out. The last three arguments of writeData() are plane count, type and
// coding.
void TstLumbraTpx::headerFields()
{
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(6, 3, {}, {}, nullptr, 2));
    QByteArray single;
    QVERIFY(set.writeData(single, QStringLiteral("X.tpx"), {}, 1, 1, 0));
    // Raw rows are stored without padding: 6 x 3 = 18 bytes, although the stride in memory is 8.
    QCOMPARE(single.size(), 1312 + 18);
    QCOMPARE(get16(single, 0), quint16(0));
    QCOMPARE(get16(single, 2), quint16(0));
    QCOMPARE(get16(single, 4), quint16(0));
    QCOMPARE(get16(single, 6), quint16(1));
    QCOMPARE(get16(single, 8), quint16(1));
    QCOMPARE(get16(single, 10), quint16(6));
    QCOMPARE(get16(single, 12), quint16(3));
    QCOMPARE(single.mid(14, 6), QByteArray("\0\0\0\1\0\0", 6));
    // The palette starts at byte 20 with 3 bytes an entry, so entry 243 is at 20 + 729 = 749 and
    // the palette ends at 788.
    for (int e = 243; e < 256; ++e)
        QCOMPARE(single.mid(20 + 3 * e, 3), QByteArray(reinterpret_cast<const char *>(fixedRgb[e - 243]), 3));
    // The stretch from 798 to the header's end at 1312 covers the plane count and link fields used
    // by types 2 to 4; a single plane leaves them zero.
    QCOMPARE(single.mid(798, 514), QByteArray(514, '\0'));

    QByteArray two;
    QVERIFY(set.writeData(two, QStringLiteral("X.tpx"), {}, 2, 2, 1));
    QCOMPARE(get16(two, 0), quint16(2));
    QCOMPARE(get16(two, 1000), quint16(2));
    const quint32 second = get32(two, 1006);
    // Plane 0 is coded per line: a table of 3 + 1 offsets of 4 bytes, then one 2-byte pair for
    // each blank row. That makes 1312 + 16 + 6 = 1334.
    QCOMPARE(second, quint32(1312 + 4 * 4 + 3 * 2));
    // The second block has no type word in front: width, height and coding fill its first 6 bytes,
    // and the other 1306 stay zero, which makes 1312 again.
    QCOMPARE(get16(two, int(second)), quint16(6));
    QCOMPARE(get16(two, int(second) + 2), quint16(3));
    QCOMPARE(get16(two, int(second) + 4), quint16(1));
    QCOMPARE(two.mid(int(second) + 6, 1306), QByteArray(1306, '\0'));

    QByteArray wide;
    QVERIFY(set.writeData(wide, QStringLiteral("X.tpx"), {}, 2, 4, 0));
    QCOMPARE(get16(wide, 0), quint16(4));
    // Type 4 stores width and height as 32 bits at 10 and 14, where the other types have 16 bits
    // at 10 and 12. A reader must know the type before it takes the size.
    QCOMPARE(get32(wide, 10), quint32(6));
    QCOMPARE(get32(wide, 14), quint32(3));
    QCOMPARE(get16(wide, 1000), quint16(2));
    QCOMPARE(get32(wide, 1002), quint32(1312 + 18));
    QCOMPARE(int(wide[1006]), 0);
    QCOMPARE(get32(wide, 1007), quint32(0));
    // The second header starts at 1330, and its link is 0 because no plane follows.
    QCOMPARE(get32(wide, 1312 + 18 + 1002), quint32(0));
}

// The field holds the base name without its extension, cut to 9 characters and filled with zeros,
// so there is a zero at the end even for PATTERN123. Both kinds of slash end a folder name. The
// length 10 is passed because the literals contain zero bytes.
void TstLumbraTpx::nameField_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("ten characters") << "PATTERN123.tpx" << QByteArray("PATTERN12\0", 10);
    QTest::newRow("one character") << "B.tpx" << QByteArray("B\0\0\0\0\0\0\0\0\0", 10);
    QTest::newRow("slashes") << "/home/user/MOTIF.tpx" << QByteArray("MOTIF\0\0\0\0\0", 10);
    QTest::newRow("backslashes") << "C:\\dir\\MOTIF.tpx" << QByteArray("MOTIF\0\0\0\0\0", 10);
    QTest::newRow("mixed") << "dir\\sub/MOTIF.TPX" << QByteArray("MOTIF\0\0\0\0\0", 10);
    QTest::newRow("shorter than an extension") << "ab" << QByteArray(10, '\0');
}

void TstLumbraTpx::nameField()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, field);
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(2, 2, {}, {}, nullptr, 1));
    QByteArray out;
    QVERIFY(set.writeData(out, file, {}, 1, 1, 1));
    // The field follows the palette directly: 20 + 3 * 256 = 788.
    QCOMPARE(out.mid(788, 10), field);
}

// A run length is one byte, so 300 equal pixels need two pairs: 255 and 45.
void TstLumbraTpx::longRunIsSplit()
{
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(300, 1, {9}, {}, nullptr, 1));
    QByteArray out;
    QVERIFY(set.writeData(out, QStringLiteral("R.tpx"), {}, 1, 1, 1));
    // The table comes first, with offsets 0 and 4 for the single row, then the pairs (255, 9) and
    // (45, 9), written in octal as 377 11 and 55 11.
    QCOMPARE(out.mid(1312), QByteArray("\0\0\0\0\4\0\0\0\377\11\55\11", 12));
}

// Shows with a padded width which codings store the padding: raw leaves it out, whole-buffer packs
// it along with the pixels.
void TstLumbraTpx::widthFiveCodings()
{
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(5, 3, {}, {}, nullptr, 1));
    draw(set.bits(0), 5, 3, 8, 0);
    QByteArray raw;
    QVERIFY(set.writeData(raw, QStringLiteral("W.tpx"), {}, 1, 1, 0));
    QCOMPARE(raw.size(), 1312 + 5 * 3);
    // The first row in the file is the top row: memory row 2.
    QCOMPARE(raw.mid(1312, 5), QByteArray(reinterpret_cast<const char *>(set.bits(0)) + 16, 5));
    QByteArray whole;
    QVERIFY(set.writeData(whole, QStringLiteral("W.tpx"), {}, 1, 1, 2));
    // The first word is the unpacked size with padding, 8 x 3 = 24 rather than 15. The second is
    // the number of packed bytes that follow the two words.
    QCOMPARE(get32(whole, 1312), quint32(8 * 3));
    QCOMPARE(qint64(get32(whole, 1316)), whole.size() - 1312 - 8);
}

// A type 2 file may stop right after plane 0, and plane 1 then reads as blank. Once any part of
// the second block is present, it must be complete.
void TstLumbraTpx::twoPlaneFileEndingAfterPlaneZero()
{
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(9, 4, {3, 5}, {}, nullptr, 2));
    QByteArray bytes;
    QVERIFY(set.writeData(bytes, QStringLiteral("T.tpx"), {}, 2, 2, 1));
    // The word at 1006 gives the start of the second block, so cutting there leaves plane 0 whole
    // and removes all of plane 1.
    bytes.truncate(get32(bytes, 1006));
    QVERIFY(writeFile(path(QStringLiteral("cut.tpx")), bytes));
    QLumbra image;
    QVERIFY(image.read(path(QStringLiteral("cut.tpx"))));
    QCOMPARE(image.getNumPlanes(), 2);
    QCOMPARE(image.getTypeDis(), 2);
    QCOMPARE(int(image.lockPlane(0)[0]), 3);
    // Plane 1 was filled with 5 before the cut, so the zeros show a blank plane. Width 9 has a
    // stride of 12, and the padding is checked too.
    for (int i = 0; i < 12 * 4; ++i)
        QCOMPARE(int(image.lockPlane(1)[i]), 0);
    // A second header that is there but cut short is an error.
    bytes += QByteArray(100, '\0');
    QVERIFY(writeFile(path(QStringLiteral("cut.tpx")), bytes));
    QVERIFY(!image.read(path(QStringLiteral("cut.tpx"))));
}

// For a type 2 file the count at 1000 decides: with 1 there, only plane 0 is read and the image
// reports type 1, though the type word still says 2.
void TstLumbraTpx::typeWordTwoWithoutTwoBlocksIsSinglePlane()
{
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(4, 4, {1, 2}, {}, nullptr, 2));
    QByteArray bytes;
    QVERIFY(set.writeData(bytes, QStringLiteral("T.tpx"), {}, 2, 2, 0));
    put16(bytes, 1000, 1);
    QVERIFY(writeFile(path(QStringLiteral("one.tpx")), bytes));
    QLumbra image;
    QVERIFY(image.read(path(QStringLiteral("one.tpx"))));
    QCOMPARE(image.getNumPlanes(), 1);
    QCOMPARE(image.getTypeDis(), 1);
}

// The plane count given to saveFile() decides how many planes are written, not the number in the
// set: a larger one adds blank planes, a smaller one leaves out the last.
void TstLumbraTpx::planeListCount()
{
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(4, 2, {1, 2, 3}, {}, nullptr, 3));
    Lumbra::QPalette zeros;
    const PaletteEntry e{50, 60, 70, 0};
    zeros.setEntries(4, 1, &e);
    // Four planes from three: the fourth is blank with the palette given.
    QVERIFY(set.saveFile(path(QStringLiteral("more.tpx")), {nullptr, nullptr, nullptr, &zeros}, 4, 3, 1));
    Lumbra::QDibMulPal back;
    QVERIFY(back.readFile(path(QStringLiteral("more.tpx"))));
    QCOMPARE(back.planeCount(), 4);
    QCOMPARE(int(back.bits(2)[0]), 3);
    QCOMPARE(int(back.bits(3)[0]), 0);
    const QByteArray bytes = readFile(path(QStringLiteral("more.tpx")));
    // Follows the links from header to header, three steps from the first to the fourth.
    qint64 at = 0;
    for (int i = 0; i < 3; ++i)
        at = get32(bytes, int(at) + 1002);
    // Entry 4 is at 20 + 3 * 4 = 32 in that header and holds 50, 60, 70, which is 32 3c 46 in hex.
    QCOMPARE(bytes.mid(int(at) + 20 + 12, 3), QByteArray("\x32\x3c\x46"));
    QCOMPARE(get32(bytes, int(at) + 1002), quint32(0));

    QVERIFY(set.saveFile(path(QStringLiteral("fewer.tpx")), {}, 2, 3, 1));
    // The object still holds the four planes read before, so this also shows that a read replaces
    // them.
    QVERIFY(back.readFile(path(QStringLiteral("fewer.tpx"))));
    QCOMPARE(back.planeCount(), 2);
    QCOMPARE(int(back.bits(1)[0]), 2);
}

// In a type 4 list each plane has its own size and coding: here 3 x 2 raw, then 5 x 1 coded per
// line. The image reports the width of plane 0, but saving must keep the size of each plane.
void TstLumbraTpx::widePlaneListKeepsEachPlaneSize()
{
    QByteArray f = header(4, 0, 3, 2);
    put16(f, 1000, 2);
    f += QByteArray(6, 'a');
    put32(f, 1002, quint32(f.size()));
    QByteArray h = header(4, 1, 5, 1);
    put16(h, 1000, 2);
    f += h + lineRle({pairs({5, 7})});
    QVERIFY(writeFile(path(QStringLiteral("wide.tpx")), f));
    QLumbra image;
    QVERIFY(image.read(path(QStringLiteral("wide.tpx"))));
    QCOMPARE(image.getNumPlanes(), 2);
    QCOMPARE(image.getDimX(), 3);
    QVERIFY(image.save(path(QStringLiteral("again.tpx")), false));
    Lumbra::QDibMulPal back;
    QVERIFY(back.readFile(path(QStringLiteral("again.tpx"))));
    QCOMPARE(back.plane(1)->width(), 5);
    QCOMPARE(back.plane(1)->height(), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(back.bits(1)), 5), QByteArray(5, 7));
    // A plain list cannot hold planes of two sizes.
    QVector<Lumbra::QPalette *> none;
    QVERIFY(!back.saveFile(path(QStringLiteral("plain.tpx")), none, 2, 3, 1));
}

// Each row is a small file built in memory with the result expected from reading it. Single
// headers end at 1312. For 4 x 2 pixels coded per line, the table of three offsets takes 1312 to
// 1323 and the pairs start at 1324.
void TstLumbraTpx::brokenFiles_data()
{
    using E = Lumbra::TpxError;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    // Why it fails and where: the plane and the row (counted from 0, the
    // top row first) and the byte position in the file; -1 where none
    // applies.
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("offset");

    const QByteArray raw = header(0, 0, 4, 2);
    QTest::newRow("empty file") << QByteArray() << false << int(E::HeaderCutShort) << -1 << -1 << qint64(0);
    QTest::newRow("header cut short") << raw.left(1311) << false << int(E::HeaderCutShort) << -1 << -1 << qint64(1311);
    QTest::newRow("raw whole") << raw + QByteArray(8, 1) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    // Row 0 takes bytes 1312 to 1315 and row 1 has 3 of its 4 bytes, so the data end at 1319 in
    // row 1.
    QTest::newRow("raw data cut short") << raw + QByteArray(7, 1) << false << int(E::DataCutShort) << 0 << 1 << qint64(1319);
    QTest::newRow("unknown coding") << header(0, 7, 4, 2) + QByteArray(8, 1) << false << int(E::UnknownCoding) << 0 << -1 << qint64(4);
    QTest::newRow("height 0") << header(0, 0, 4, 0) + QByteArray(8, 1) << false << int(E::BadSize) << 0 << -1 << qint64(10);
    QTest::newRow("width 0") << header(0, 0, 0, 2) + QByteArray(8, 1) << false << int(E::BadSize) << 0 << -1 << qint64(10);
    QTest::newRow("65535 x 65535 with 16 bytes") << header(0, 0, 65535, 65535) + QByteArray(16, 1) << false << int(E::SizeBeyondData) << 0 << -1 << qint64(10);
    // The offset table alone would need 65536 x 4 = 262144 bytes, against the 64 there are.
    QTest::newRow("65535 x 65535 per-line") << header(0, 1, 65535, 65535) + QByteArray(64, 0) << false << int(E::SizeBeyondData) << 0 << -1 << qint64(10);

    const QByteArray line = header(0, 1, 4, 2);
    QTest::newRow("per-line whole") << line + lineRle({pairs({4, 1}), pairs({2, 3, 2, 4})}) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    // A run of length 0 is allowed and adds no pixel.
    QTest::newRow("per-line with empty runs") << line + lineRle({pairs({0, 9, 4, 1}), pairs({4, 4})}) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    QTest::newRow("per-line table cut short") << line + QByteArray(8, 0) << false << int(E::DataCutShort) << 0 << -1 << qint64(1320);
    // The last table entry says the rows end at 6, but 5 bytes are left. The fault is reported at
    // that entry, 1312 + 8 = 1320, not where the data stop.
    QTest::newRow("per-line rows cut short") << line + lineRle({pairs({4, 1}), pairs({2, 3, 2, 4})}).chopped(1) << false << int(E::TableBad) << 0 << 1 << qint64(1320);
    // Row 0 has 10 bytes, over the limit of 2 x 4 = 8, and is refused although its runs add up to
    // exactly 4 pixels.
    QTest::newRow("per-line row over twice the width")
        << line + lineRle({pairs({0, 0, 0, 0, 0, 0, 0, 0, 4, 1}), pairs({4, 4})}) << false << int(E::TableBad) << 0 << 0 << qint64(1316);
    QTest::newRow("per-line run past the width") << line + lineRle({pairs({5, 1}), pairs({4, 4})}) << false << int(E::RunPastWidth) << 0 << 0 << qint64(1324);
    // The position is that of the pair that crosses the width, here the second one at 1326; the
    // first gives 3 pixels and still fits.
    QTest::newRow("per-line runs add past the width") << line + lineRle({pairs({3, 1, 3, 2}), pairs({4, 4})}) << false << int(E::RunPastWidth) << 0 << 0 << qint64(1326);
    // The offset is the end of the row, where the missing pixels should have come.
    QTest::newRow("per-line row short of the width") << line + lineRle({pairs({3, 1}), pairs({4, 4})}) << false << int(E::RowShortOfWidth) << 0 << 0 << qint64(1326);
    QTest::newRow("per-line pair cut in two") << line + lineRle({pairs({4, 1, 7}), pairs({4, 4})}) << false << int(E::PairCut) << 0 << 0 << qint64(1326);
    // The runs reach the width before the odd byte: the row is still cut,
    // and the last row of the file is not read past its end.
    QTest::newRow("per-line pair cut in two after the width") << line + lineRle({pairs({4, 4}), pairs({4, 1, 0})}) << false << int(E::PairCut) << 0 << 1 << qint64(1328);
    QByteArray block = lineRle({pairs({4, 1}), pairs({4, 4})});
    put32(block, 0, 2);
    QTest::newRow("per-line table not starting at 0") << line + block << false << int(E::TableBad) << 0 << 0 << qint64(1312);
    block = lineRle({pairs({4, 1}), pairs({4, 4})});
    put32(block, 8, 100000);
    QTest::newRow("per-line table entry past the file") << line + block << false << int(E::TableBad) << 0 << 1 << qint64(1320);
    // The table now reads 0, 6, 4. The fault goes to row 0, whose end at 6 is already past the 4
    // bytes of pairs, and not to row 1, where the step back is.
    put32(block, 4, 6);
    put32(block, 8, 4);
    QTest::newRow("per-line table going back") << line + block << false << int(E::TableBad) << 0 << 0 << qint64(1316);

    // A tall plane with faults in two rows far apart: the one reported is
    // the lowest row, as the decoder goes from the bottom.
    QList<QByteArray> large;
    // Each row has five pairs, 10 bytes: 4 x 255 + 132 = 1152, or one pixel too many with 133. The
    // table takes 1001 x 4 = 4004 bytes, row 900 starts 9000 bytes after it, and its fifth pair is
    // 8 bytes further on.
    for (int k = 0; k < 1000; ++k)
        large.append(pairs({255, 1, 255, 1, 255, 1, 255, 1, k == 3 || k == 900 ? 133 : 132, 1}));
    QTest::newRow("per-line faults in a large plane")
        << header(0, 1, 1152, 1000) + lineRle(large) << false << int(E::RunPastWidth) << 0 << 900
        << qint64(1312 + 4004 + 9000 + 8);

    const QByteArray whole = header(0, 2, 4, 2);
    // Builds whole-buffer data: unpacked size, packed size, then the pairs. Leaving out packedSize
    // states the true size; giving one makes the header claim something else.
    auto buffer = [](quint32 rawSize, const QByteArray &packed, qint64 packedSize = -1) {
        QByteArray b(8, '\0');
        put32(b, 0, rawSize);
        put32(b, 4, quint32(packedSize < 0 ? packed.size() : packedSize));
        return b + packed;
    };
    // The first run of 5 goes past the 4-pixel row into the next, which this coding allows, as it
    // packs the plane as one stretch.
    QTest::newRow("whole-buffer whole") << whole + buffer(8, pairs({5, 1, 3, 2})) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    QTest::newRow("whole-buffer raw size past the plane") << whole + buffer(9, pairs({9, 1})) << false << int(E::RawSizePastPlane) << 0 << -1 << qint64(1312);
    QTest::newRow("whole-buffer run past the raw size") << whole + buffer(8, pairs({9, 1})) << false << int(E::RunPastRawSize) << 0 << -1 << qint64(1320);
    QTest::newRow("whole-buffer pairs end early") << whole + buffer(8, pairs({4, 1})) << false << int(E::DataCutShort) << 0 << -1 << qint64(1322);
    QTest::newRow("whole-buffer packed size past the file") << whole + buffer(8, pairs({8, 1}), 100) << false << int(E::PackedSizePastData) << 0 << -1 << qint64(1316);
    // The pairs stated must end inside the file even where fewer give the
    // plane: a size only a few bytes past the data is still past it.
    for (int past : {1, 2, 8}) {
        QTest::addRow("whole-buffer packed size %d past the file", past)
            << whole + buffer(8, pairs({8, 1}), 2 + past) << false << int(E::PackedSizePastData) << 0 << -1
            << qint64(1316);
    }
    // The size states 4 bytes and 4 are there, though the first pair already fills the plane.
    // Packed bytes left over are accepted.
    QTest::newRow("whole-buffer packed size with bytes to spare")
        << whole + buffer(8, pairs({8, 1}), 4) + QByteArray(2, 0) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    QTest::newRow("whole-buffer sizes cut short") << whole + QByteArray(6, 0) << false << int(E::DataCutShort) << 0 << -1 << qint64(1318);

    // 65536 x 65536 is 2 to the 32nd, which would wrap to 0 in 32-bit arithmetic and look like an
    // empty plane.
    QByteArray wide = header(4, 1, 65536, 65536);
    put16(wide, 1000, 1);
    QTest::newRow("wide list claiming 4 GiB") << wide + QByteArray(64, 0) << false << int(E::SizeBeyondData) << 0 << -1 << qint64(10);
    // 0x80000000 is one more than the largest 32-bit int, so the size must be checked before it is
    // stored as one.
    wide = header(4, 0, 0x80000000u, 1);
    put16(wide, 1000, 1);
    QTest::newRow("wide list width past an int") << wide + QByteArray(64, 0) << false << int(E::BadSize) << 0 << -1 << qint64(10);
    wide = header(4, 0, 1, 0xFFFFFFFFu);
    put16(wide, 1000, 1);
    QTest::newRow("wide list height past an int") << wide + QByteArray(64, 0) << false << int(E::BadSize) << 0 << -1 << qint64(10);

    QTest::newRow("list with value lists") << planeList(2, {1, 2, 3}, {4, 5}) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    QTest::newRow("list of one plane with values") << planeList(1, {}, {6}) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    QTest::newRow("list with 512 values") << planeList(2, {}, numbers(512)) << true << int(E::NoError) << -1 << -1 << qint64(-1);
    // Plane 1 has its header at 1320 and its pixels at 2632, so its value list starts at 2640. On
    // plane 0 the list starts at 1320.
    QTest::newRow("list with 513 values") << planeList(2, {}, numbers(513)) << false << int(E::ValueListTooLong) << 1 << -1 << qint64(2640);
    QTest::newRow("list with 513 values on plane 0") << planeList(2, numbers(513), {}) << false << int(E::ValueListTooLong) << 0 << -1 << qint64(1320);
    QByteArray list = planeList(2, {}, {});
    put16(list, 1000, 0);
    QTest::newRow("list of no plane") << list << false << int(E::NoPlanes) << -1 << -1 << qint64(1000);
    list = planeList(2, {}, {});
    put32(list, 1002, 0);
    QTest::newRow("list header pointing back") << list << false << int(E::HeaderOutOfOrder) << 0 << -1 << qint64(1002);
    list = planeList(3, {}, {});
    // The link of plane 1 is at 1320 + 1002 = 2322. Links must move forward, or a reader could go
    // round in a circle.
    put32(list, 1320 + 1002, 0);
    QTest::newRow("list header pointing to the first") << list << false << int(E::HeaderOutOfOrder) << 1 << -1 << qint64(2322);
    list = planeList(2, {}, {});
    put32(list, 1002, 100000);
    QTest::newRow("list header past the end") << list << false << int(E::HeaderCutShort) << 1 << -1 << qint64(100000);
    list = planeList(2, {1}, {});
    put32(list, 1007, 1312);
    QTest::newRow("list values inside the plane data") << list << false << int(E::ValueListBad) << 0 << -1 << qint64(1007);
    list = planeList(2, {}, {});
    // The count promises a third plane, but the second header's link is still 0, so this fails
    // like a link pointing back.
    put16(list, 1000, 3);
    QTest::newRow("list with a plane missing") << list << false << int(E::HeaderOutOfOrder) << 1 << -1 << qint64(2322);
    // The offset is where the incomplete header starts, while for the first header of a file it is
    // where the bytes run out, as in the 1311 row.
    QTest::newRow("list last header cut short") << planeList(2, {}, {}).left(1320 + 1000) << false << int(E::HeaderCutShort) << 1 << -1 << qint64(1320);

    // Planes of 1000 x 1000 whose whole-buffer data give no byte (all 0):
    // each fits the bytes left, but together they claim far more than the
    // file could code, so the reader must not allocate them.
    QByteArray claims;
    // Each plane takes 1320 bytes, so the file has 60 x 1320 + 100000 = 179200. As pairs these
    // could give at most 89600 x 255 = 22848000 pixels. Planes 0 to 21 claim 22 million, and plane
    // 22 goes past the limit; its size field is at 22 x 1320 + 10 = 29050. Changing the filler
    // moves the plane reported.
    const int claimCount = 60;
    for (int i = 0; i < claimCount; ++i) {
        const int at = int(claims.size());
        QByteArray h = header(3, 2, 1000, 1000);
        put16(h, 1000, quint16(claimCount));
        claims += h + QByteArray(8, '\0');
        if (i != claimCount - 1)
            put32(claims, at + 1002, quint32(claims.size()));
    }
    QTest::newRow("list claiming more than the file holds") << claims + QByteArray(100000, '\0') << false << int(E::SizeBeyondData) << 22 << -1 << qint64(29050);
}

// Reads each file into an image that already holds planes, so the result can't depend on starting
// empty.
void TstLumbraTpx::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(int, cause);
    QFETCH(int, plane);
    QFETCH(int, row);
    QFETCH(qint64, offset);
    const QString file = path(QStringLiteral("broken.tpx"));
    QVERIFY(writeFile(file, bytes));
    QLumbra image;
    // Two planes are made first so that the checks after a failed read show that the old contents
    // are gone. The cast chooses between overloads of create(), as a bare nullptr would fit more
    // than one.
    QVERIFY(image.create(3, 3, static_cast<QLumbra *>(nullptr), 3, 2));
    QCOMPARE(image.read(file), readable);
    const Lumbra::TpxError failure = image.lastFailure();
    QCOMPARE(int(failure.cause()), cause);
    QCOMPARE(failure.plane(), plane);
    QCOMPARE(failure.row(), row);
    QCOMPARE(failure.offset(), offset);
    // The message must be empty exactly when the read succeeds.
    QCOMPARE(image.lastError().isEmpty(), readable);
    if (!readable) {
        QCOMPARE(image.getNumPlanes(), 0);
        QCOMPARE(image.getDimX(), 0);
        QVERIFY(!image.lockPlane(0));
        QVERIFY(!image.getPalette(0));
    } else {
        QVERIFY(image.getNumPlanes() > 0);
        QVERIFY(image.lockPlane(image.getNumPlanes() - 1));
    }
}

// Checks the message made for the user. It counts planes and rows from 1, while plane() and row()
// count from 0; byte positions start at 0 in both.
void TstLumbraTpx::failureSaysWhere()
{
    // Plane 2 of a list, its second row running past the width.
    QByteArray f = header(3, 0, 4, 2);
    put16(f, 1000, 2);
    f += QByteArray(8, 1);
    put32(f, 1002, quint32(f.size()));
    QByteArray h = header(3, 1, 4, 2);
    put16(h, 1000, 2);
    f += h + lineRle({pairs({4, 1}), pairs({5, 2})});
    QVERIFY(writeFile(path(QStringLiteral("list.tpx")), f));
    QLumbra image;
    QVERIFY(!image.read(path(QStringLiteral("list.tpx"))));
    // The second header is at 1320, its table at 2632 and its pairs at 2644. Row 1 starts 2 bytes
    // later, at 2646, with a run of 5 in a width of 4. The text is compared in full, so a change
    // of wording must be made here too.
    QCOMPARE(image.lastError(), QStringLiteral("piano 2, riga 2 dall'alto, byte 2646: una sequenza supera la larghezza"));

    // A file that is not there is named, with the system's reason.
    const QString missing = path(QStringLiteral("missing.tpx"));
    QVERIFY(!image.read(missing));
    QCOMPARE(image.lastFailure().cause(), Lumbra::TpxError::CannotOpen);
    QCOMPARE(image.lastFailure().file(), missing);
    QVERIFY(image.lastError().startsWith(QDir::toNativeSeparators(missing) + QStringLiteral(": ")));

    // Success clears the reason.
    QVERIFY(writeFile(path(QStringLiteral("good.tpx")), header(0, 0, 4, 2) + QByteArray(8, 1)));
    QVERIFY(image.read(path(QStringLiteral("good.tpx"))));
    QVERIFY(!image.lastFailure().isError());
    QVERIFY(image.lastError().isEmpty());
}

// Each refused save aims at a file that already has contents, or at a folder that doesn't exist.
// The contents are compared once, after the last failure, so the successful save to the same file
// has to stay below that check.
void TstLumbraTpx::saveFailures()
{
    using E = Lumbra::TpxError;
    const QString file = path(QStringLiteral("kept.tpx"));
    QVERIFY(writeFile(file, "old"));

    QLumbra empty;
    QVERIFY(!empty.save(file, false));
    QCOMPARE(empty.lastFailure().cause(), E::NothingToWrite);

    QLumbra two;
    // create() accepts these combinations, and the limits of the file type are checked when
    // saving: two planes don't fit type 1, type 9 is unknown, and 70000 doesn't fit the 16-bit
    // width of type 3.
    QVERIFY(two.create(4, 4, static_cast<QLumbra *>(nullptr), 1, 2));
    QVERIFY(!two.save(file, false));
    QCOMPARE(two.lastFailure().cause(), E::BadPlaneCount);
    QVERIFY(two.create(4, 4, static_cast<QLumbra *>(nullptr), 9, 1));
    QVERIFY(!two.save(file, false));
    QCOMPARE(two.lastFailure().cause(), E::BadFileType);
    QVERIFY(two.create(70000, 1, static_cast<QLumbra *>(nullptr), 3, 1));
    QVERIFY(!two.save(file, false));
    QCOMPARE(two.lastFailure().cause(), E::SizeTooLargeForType);
    QVERIFY(!two.create(0, 4, static_cast<QLumbra *>(nullptr), 1, 1));
    QCOMPARE(two.lastFailure().cause(), E::BadSize);

    QVERIFY(two.create(4, 4, static_cast<QLumbra *>(nullptr), 0, 0));
    // Saving with true drops the planes but leaves the count at 2, so the count alone doesn't tell
    // whether there is anything to save.
    QVERIFY(two.save(path(QStringLiteral("cleared.tpx")), true));
    QCOMPARE(two.getNumPlanes(), 2);
    QVERIFY(!two.lastFailure().isError());
    QVERIFY(!two.save(file, false));
    QCOMPARE(two.lastFailure().cause(), E::NothingToWrite);

    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(4, 4, {}, {}, nullptr, 1));
    // Coding 3 is outside the range 0 to 2, and the next call asks for a file of no planes.
    QVERIFY(!set.saveFile(file, {}, 1, 1, 3));
    QVERIFY(!set.saveFile(file, {}, 0, 3, 1));
    // One value over the limit of 512. The writer refuses the list just as the reader does, so it
    // can't produce a file that wouldn't read back.
    set.plane(0)->setValues(numbers(513));
    QVERIFY(!set.saveFile(file, {}, 1, 3, 1));
    QCOMPARE(set.lastError().cause(), E::ValueListTooLong);
    QCOMPARE(set.lastError().plane(), 0);
    QVERIFY(!set.saveFile(QStringLiteral("/nonexistent-folder/x.tpx"), {}, 1, 1, 1));
    QCOMPARE(set.lastError().cause(), E::CannotOpen);
    QCOMPARE(set.lastError().file(), QStringLiteral("/nonexistent-folder/x.tpx"));
    QVERIFY(!set.lastError().detail().isEmpty());

    QCOMPARE(readFile(file), QByteArray("old"));

    // The wide list holds sizes past 16 bits.
    QVERIFY(two.create(70000, 1, static_cast<QLumbra *>(nullptr), 4, 1));
    QVERIFY(two.save(file, false));
    QLumbra back;
    QVERIFY(back.read(file));
    QCOMPARE(back.getDimX(), 70000);
}

// A shorter file saved over a longer one must leave none of the old bytes at its end.
void TstLumbraTpx::saveReplacesLongerFile()
{
    const QString file = path(QStringLiteral("long.tpx"));
    QVERIFY(writeFile(file, QByteArray(100000, 'x')));
    Lumbra::QDibMulPal set;
    QVERIFY(set.createPlanes(4, 4, {}, {}, nullptr, 1));
    QByteArray expected;
    // The same path goes to writeData() and saveFile() because the name field comes from it; with
    // another name the bytes would differ.
    QVERIFY(set.writeData(expected, file, {}, 1, 1, 1));
    QVERIFY(set.saveFile(file, {}, 1, 1, 1));
    QCOMPARE(readFile(file), expected);
    QVERIFY(!QLumbra().read(path(QStringLiteral("missing.tpx"))));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstLumbraTpx)
#include "tst_lumbratpx.moc"
