// The in-memory model of the image file library: bitmaps, palettes, plane
// sets and the QLumbra object's creation and copies.

#include "QDib.h"
#include "QDibMulPal.h"
#include "QLumbra.h"
#include "QLumbraPalette.h"
#include "QPlane.h"

#include <QtEndian>
#include <QtTest>

#include <climits>
#include <memory>

using Lumbra::PaletteEntry;

// Exercises bitmaps, palettes and plane sets in memory, from a single QDib up to whole QLumbra
// objects. Images are created from nothing, from another image, from a list of palettes or from
// colours, and then read back through lockPlane() and getPalette(). The recurring rule is
// ownership: an image holds its own copies, so changing or freeing a source leaves it as it was.
// The tests touch the disk merely to show that saving can empty an object and that copies write
// the same bytes as their original. No state is shared between the test functions.
class TstLumbraPlanes : public QObject
{
    Q_OBJECT

private slots:
    void stride_data();
    void stride();
    void dibHeaderAndRows();
    void dibRejectsBadSizes_data();
    void dibRejectsBadSizes();
    void emptyObject();
    void createTypes_data();
    void createTypes();
    void createFromSourcePalettes();
    void createFromPaletteList();
    void createFromColors();
    void createFromItself();
    void paletteCountFollowsEntries();
    void copiesAreIndependent();
    void copySavesLikeTheOriginal();
    void createPlanesFailsOnABadSize();
};

void TstLumbraPlanes::stride_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("stride");
    // Rows take one byte per pixel, rounded up to a multiple of four: 5 becomes 8, while 8 and 300
    // stay as they are.
    QTest::newRow("1") << 1 << 4;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("5") << 5 << 8;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("300") << 300 << 300;
    QTest::newRow("301") << 301 << 304;
}

void TstLumbraPlanes::stride()
{
    QFETCH(int, width);
    QFETCH(int, stride);
    QCOMPARE(Lumbra::QDib::strideFor(width), stride);
    QLumbra image;
    // The cast picks the overload that takes a source image; a bare nullptr would fit the palette
    // list and colour overloads as well.
    QVERIFY(image.create(width, 3, static_cast<QLumbra *>(nullptr), 1, 1));
    QCOMPARE(image.getSizeLine(), stride);
    QCOMPARE(image.getDimX(), width);
    QCOMPARE(image.getDimY(), 3);
}

void TstLumbraPlanes::dibHeaderAndRows()
{
    Lumbra::QDib dib;
    QVERIFY(dib.create(5, 3));
    // 1068 bytes come before the pixels: a 40-byte header, 256 two-byte indexes up to 552, and 516
    // bytes that stay zero. Three rows of 8 follow.
    QCOMPARE(dib.size(), 1068 + 8 * 3);
    QCOMPARE(dib.bits(), reinterpret_cast<uchar *>(dib.buffer() + 1068));
    dib.initHeader();
    const uchar *h = reinterpret_cast<const uchar *>(dib.header());
    QCOMPARE(qFromLittleEndian<quint32>(h), 40u);
    QCOMPARE(qFromLittleEndian<qint32>(h + 4), 5);
    QCOMPARE(qFromLittleEndian<qint32>(h + 8), 3);
    QCOMPARE(qFromLittleEndian<quint16>(h + 12), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(h + 14), quint16(8));
    for (int i = 16; i < 40; ++i)
        QCOMPARE(int(h[i]), 0);
    // The colour table holds 16-bit palette indexes, entry i being i, not colours.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(qFromLittleEndian<quint16>(h + 40 + 2 * i), quint16(i));
    for (int i = 552; i < 1068; ++i)
        QCOMPARE(int(h[i]), 0);

    // fill covers the padding; setRow only the width.
    dib.fill(7);
    for (int i = 0; i < 8 * 3; ++i)
        QCOMPARE(int(dib.bits()[i]), 7);
    // Row 1 starts at byte 8. The source has eight letters for a width of 5, so copying a whole
    // stride would put "fgh" over the padding that fill() set to 7.
    dib.setRow(1, "abcdefgh");
    QCOMPARE(QByteArray(reinterpret_cast<char *>(dib.bits()) + 8, 8), QByteArray("abcde\7\7\7"));
}

void TstLumbraPlanes::dibRejectsBadSizes_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("zero width") << 0 << 5;
    QTest::newRow("zero height") << 5 << 0;
    QTest::newRow("negative") << -4 << 5;
    // Width and height each fit an int, but 65536 * 65535 bytes do not.
    QTest::newRow("past an int") << 65535 << 65535;
    // Rounding INT_MAX up to a multiple of four overflows an int, even with a single row.
    QTest::newRow("stride overflow") << INT_MAX << 1;
}

void TstLumbraPlanes::dibRejectsBadSizes()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Lumbra::QDib dib;
    // After a refused size there must be no pixel memory to reach, neither in the bitmap nor
    // through the image.
    QVERIFY(!dib.create(width, height));
    QVERIFY(!dib.bits());
    QLumbra image;
    QVERIFY(!image.create(width, height, static_cast<QLumbra *>(nullptr), 1, 1));
    QVERIFY(!image.lockPlane(0));
}

void TstLumbraPlanes::emptyObject()
{
    QLumbra image;
    QCOMPARE(image.getDimX(), 0);
    QCOMPARE(image.getDimY(), 0);
    QCOMPARE(image.getSizeLine(), 0);
    QCOMPARE(image.getNumPlanes(), 0);
    QVERIFY(!image.lockPlane(0));
    QVERIFY(!image.getPalette(0));
    // An index below zero gives null, just as one past the last plane does.
    QVERIFY(!image.lockPlane(-1));
}

void TstLumbraPlanes::createTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("planes");
    QTest::addColumn<int>("expectedPlanes");
    QTest::addColumn<int>("expectedType");
    // Type 0 turns into type 2 with two planes, whatever count is passed.
    QTest::newRow("type 0 ignores the plane count") << 0 << 5 << 2 << 2;
    QTest::newRow("single") << 1 << 1 << 1 << 1;
    QTest::newRow("list") << 3 << 4 << 4 << 3;
    QTest::newRow("wide list") << 4 << 3 << 3 << 4;
}

void TstLumbraPlanes::createTypes()
{
    QFETCH(int, type);
    QFETCH(int, planes);
    QFETCH(int, expectedPlanes);
    QFETCH(int, expectedType);
    QLumbra image;
    QVERIFY(image.create(7, 4, static_cast<QLumbra *>(nullptr), type, planes));
    QCOMPARE(image.getNumPlanes(), expectedPlanes);
    QCOMPARE(image.getTypeDis(), expectedType);
    for (int i = 0; i < expectedPlanes; ++i) {
        const uchar *bits = image.lockPlane(i);
        QVERIFY(bits);
        // Width 7 has a stride of 8, so this covers the padding byte of the four rows too: new
        // planes are zero throughout.
        for (int k = 0; k < 8 * 4; ++k)
            QCOMPARE(int(bits[k]), 0);
        QVERIFY(image.getPalette(i));
        image.unLockPlane(i);
    }
    QVERIFY(!image.lockPlane(expectedPlanes));

    // type -1 takes the source's count and type.
    QLumbra copy;
    // The plane count 99 is ignored here, since -1 takes both count and type from the source. The
    // size still comes from the arguments.
    QVERIFY(copy.create(3, 3, &image, -1, 99));
    QCOMPARE(copy.getNumPlanes(), expectedPlanes);
    QCOMPARE(copy.getTypeDis(), expectedType);
    QCOMPARE(copy.getDimX(), 3);
}

void TstLumbraPlanes::createFromSourcePalettes()
{
    QLumbra source;
    QVERIFY(source.create(4, 4, static_cast<QLumbra *>(nullptr), 3, 2));
    const PaletteEntry red{200, 10, 20, 0};
    const PaletteEntry blue{1, 2, 250, 0};
    // The two palettes get different entries, so that a mix-up of planes would show. Setting entry
    // 9 brings the count to 10.
    source.getPalette(0)->setEntries(5, 1, &red);
    source.getPalette(1)->setEntries(9, 1, &blue);

    QLumbra image;
    QVERIFY(image.create(6, 2, &source, 3, 3));
    QCOMPARE(image.getPalette(0)->entry(5).red, quint8(200));
    QCOMPARE(image.getPalette(1)->entry(9).blue, quint8(250));
    QCOMPARE(image.getPalette(1)->entryCount(), 10);
    // Plane 2 has no source palette: a fresh one.
    QCOMPARE(image.getPalette(2)->entryCount(), 1);
    QCOMPARE(image.getPalette(2)->entry(5).red, quint8(0));
    // The planes hold copies: the source may change or go.
    const PaletteEntry green{0, 255, 0, 0};
    // Changing the source afterwards shows that the image does not share its palette.
    source.getPalette(0)->setEntries(5, 1, &green);
    QCOMPARE(image.getPalette(0)->entry(5).red, quint8(200));
}

void TstLumbraPlanes::createFromPaletteList()
{
    Lumbra::QPalette a;
    const PaletteEntry e{11, 22, 33, 0};
    a.setEntries(3, 1, &e);
    // Two items for three planes: plane 1 meets a null and plane 2 lies past the end of the list.
    // Both must still get a palette of their own.
    QVector<Lumbra::QPalette *> list{&a, nullptr};
    QLumbra image;
    QVERIFY(image.create(4, 4, &list, 3, 3));
    QCOMPARE(image.getNumPlanes(), 3);
    QCOMPARE(image.getTypeDis(), 3);
    QCOMPARE(image.getPalette(0)->entry(3).green, quint8(22));
    // The list points to a palette on the stack, which the image must not keep or free.
    QVERIFY(image.getPalette(0) != &a);
    QCOMPARE(image.getPalette(1)->entry(3).green, quint8(0));
    QVERIFY(image.getPalette(2));
}

void TstLumbraPlanes::createFromColors()
{
    QVector<QColor> first{QColor(1, 2, 3), QColor(10, 20, 30, 128)};
    QVector<QColor> second(300, QColor(7, 8, 9));
    // A bare array carries no length, so the plane count given to create() has to match its two
    // pointers.
    QVector<QColor> *colors[] = {&first, &second};
    QLumbra image;
    QVERIFY(image.create(3, 3, colors, 3, 2));
    const Lumbra::QPalette *p0 = image.getPalette(0);
    QCOMPARE(p0->entryCount(), 2);
    QCOMPARE(p0->entry(1).red, quint8(10));
    // The alpha of a colour ends up in the entry's flags: 128 here, and 255 for the first colour,
    // as QColor is opaque by default.
    QCOMPARE(p0->entry(1).flags, quint8(128));
    QCOMPARE(p0->entry(0).flags, quint8(255));
    // At most 256 colours are taken.
    QCOMPARE(image.getPalette(1)->entryCount(), 256);
    QCOMPARE(image.getPalette(1)->entry(255).blue, quint8(9));
}

void TstLumbraPlanes::createFromItself()
{
    QLumbra image;
    QVERIFY(image.create(4, 4, static_cast<QLumbra *>(nullptr), 3, 2));
    const PaletteEntry e{9, 9, 9, 0};
    image.getPalette(1)->setEntries(4, 1, &e);
    // The new planes replace the ones whose palettes they copy.
    QVERIFY(image.create(8, 2, &image, -1, 0));
    // With -1 the count comes from the image itself, so it has to be read, and the palettes
    // copied, before the old planes go.
    QCOMPARE(image.getNumPlanes(), 2);
    QCOMPARE(image.getDimX(), 8);
    QCOMPARE(image.getPalette(1)->entry(4).red, quint8(9));

    // The list points into the image that is being rebuilt. Freeing the old planes first would
    // leave create() copying from a deleted palette. Plane 1's palette becomes that of the single
    // new plane 0.
    QVector<Lumbra::QPalette *> own{image.getPalette(1)};
    QVERIFY(image.create(5, 5, &own, 1, 1));
    QCOMPARE(image.getPalette(0)->entry(4).red, quint8(9));
}

void TstLumbraPlanes::paletteCountFollowsEntries()
{
    Lumbra::QPalette p;
    QCOMPARE(p.version(), 0x300);
    // A new palette counts one entry, and the count then follows the highest entry written.
    QCOMPARE(p.entryCount(), 1);
    PaletteEntry e[3];
    // Entries 10 to 12 are written, which makes 13. Writing entry 2 afterwards must not bring the
    // count down again.
    QCOMPARE(p.setEntries(10, 3, e), 3);
    QCOMPARE(p.entryCount(), 13);
    QCOMPARE(p.setEntries(2, 1, e), 1);
    QCOMPARE(p.entryCount(), 13);
    // Clipped at 256 entries.
    QCOMPARE(p.setEntries(255, 3, e), 1);
    QCOMPARE(p.entryCount(), 256);
    // Starting past the last entry writes nothing and returns 0.
    QCOMPARE(p.setEntries(256, 1, e), 0);

    Lumbra::QPalette q;
    q.setColors(40, {QColor(Qt::red)});
    QCOMPARE(q.entryCount(), 41);
    Lumbra::QPalette r;
    // The count is copied along with the entries.
    r.copyEntries(q);
    QCOMPARE(r.entryCount(), 41);
    QCOMPARE(r.entry(40).red, quint8(255));
    PaletteEntry out[2];
    QCOMPARE(r.getEntries(39, 2, out), 2);
    QCOMPARE(out[1].red, quint8(255));
}

void TstLumbraPlanes::copiesAreIndependent()
{
    auto original = std::make_unique<QLumbra>();
    QVERIFY(original->create(5, 3, static_cast<QLumbra *>(nullptr), 3, 2));
    original->lockPlane(1)[2] = 42;
    const PaletteEntry e{1, 2, 3, 0};
    original->getPalette(0)->setEntries(7, 1, &e);

    QLumbra copy(*original);
    QLumbra assigned;
    // The target already has planes of another size and type, so the assignment must replace them,
    // not just fill an empty object.
    QVERIFY(assigned.create(2, 2, static_cast<QLumbra *>(nullptr), 1, 1));
    assigned = *original;
    const QLumbra &alias = assigned;
    // Assigning an object to itself must keep its contents; freeing the old planes before copying
    // would lose them. The loop below checks the result.
    assigned = alias;

    for (QLumbra *c : {&copy, &assigned}) {
        QCOMPARE(c->getNumPlanes(), 2);
        QCOMPARE(c->getTypeDis(), 3);
        QCOMPARE(c->getDimX(), 5);
        // Equal contents at different addresses: the planes are real copies, not shared memory.
        QVERIFY(c->lockPlane(1) != original->lockPlane(1));
        QCOMPARE(int(c->lockPlane(1)[2]), 42);
        QCOMPARE(c->getPalette(0)->entry(7).blue, quint8(3));
        QCOMPARE(c->getPalette(0)->entryCount(), 8);
    }
    // Writing to one copy must show neither in the original nor in the other copy.
    copy.lockPlane(1)[2] = 5;
    QCOMPARE(int(original->lockPlane(1)[2]), 42);
    QCOMPARE(int(assigned.lockPlane(1)[2]), 42);

    // Freeing the original leaves the copies whole, and each frees its own.
    original.reset();
    QCOMPARE(int(assigned.lockPlane(1)[2]), 42);
    QTemporaryDir dir;
    // With true, saving also empties the object, so lockPlane() returns null afterwards.
    QVERIFY(assigned.save(dir.filePath(QStringLiteral("copy.tpx")), true));
    QVERIFY(!assigned.lockPlane(0));
}

void TstLumbraPlanes::copySavesLikeTheOriginal()
{
    // Planes 0 and 1 write their own palettes; plane 2 has none from the
    // source and writes plane 0's.
    QLumbra source;
    QVERIFY(source.create(4, 4, static_cast<QLumbra *>(nullptr), 3, 2));
    const PaletteEntry red{200, 0, 0, 0};
    const PaletteEntry blue{0, 0, 200, 0};
    source.getPalette(0)->setEntries(3, 1, &red);
    source.getPalette(1)->setEntries(3, 1, &blue);
    QLumbra original;
    QVERIFY(original.create(4, 4, &source, 3, 3));
    // In memory plane 2 has a palette like the others, yet the file gets plane 0's. A copy must
    // carry over that it had none from the source, or its plane 2 would be saved differently.
    QLumbra copy(original);
    QLumbra assigned;
    assigned = original;

    QTemporaryDir dir;
    // Both files have the same name in different folders, so the name cannot make their bytes
    // differ.
    const QString a = dir.filePath(QStringLiteral("a/SAME.tpx"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a"))));
    QVERIFY(original.save(a, false));
    QFile file(a);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expected = file.readAll();
    // 1340 bytes a plane: the header, a table of 4 + 1 offsets, and one pair for each of the four
    // single-colour rows.
    const int planeBytes = 1312 + 4 * 5 + 4 * 2;
    // Palettes start at byte 20 with three bytes an entry, so entry 3 is 9 bytes in. Octal \310 is
    // 200: blue for plane 1, red for plane 2. The length 3 is given because the zeros would
    // otherwise end the string.
    QCOMPARE(expected.mid(planeBytes + 20 + 9, 3), QByteArray("\0\0\310", 3));
    QCOMPARE(expected.mid(2 * planeBytes + 20 + 9, 3), QByteArray("\310\0\0", 3));

    for (QLumbra *c : {&copy, &assigned}) {
        const QString b = dir.filePath(QStringLiteral("b/SAME.tpx"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("b"))));
        QVERIFY(c->save(b, false));
        QFile other(b);
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), expected);
    }
}

void TstLumbraPlanes::createPlanesFailsOnABadSize()
{
    Lumbra::QDibMulPal set;
    // The list {1, 2} gives the fill value of each plane, so plane 1 starts with 2.
    QVERIFY(set.createPlanes(3, 3, {1, 2}, {}, nullptr, 2));
    QCOMPARE(int(set.bits(1)[0]), 2);
    QVERIFY(!set.createPlanes(0, 3, {}, {}, nullptr, 2));
    // A failed call also drops the planes made before it, so the set never reports a size or count
    // that belongs to older contents.
    QCOMPARE(set.planeCount(), 0);
    QCOMPARE(set.width(), 0);
}

QTEST_GUILESS_MAIN(TstLumbraPlanes)
#include "tst_lumbraplanes.moc"
