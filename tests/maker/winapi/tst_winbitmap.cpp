/*
 * Checks 8-bit bitmaps held behind HBITMAP handles: their layout in memory, the trip from a QImage
 * and back, and the independence of clones. Rows are stored bottom-up and padded to 4 bytes, while
 * the scan line calls count from the top, and the tests compare both views of the same cells.
 * Clones share pixels until one is written, so the last test writes through each route to the
 * pixels and then reads both handles. Each handle is deleted on its own, whatever it shares.
 */
#include <QtTest>

#include "winbitmap.h"

class TstWinBitmap : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsPixelsAndColours_data();
    void roundTripKeepsPixelsAndColours();
    void rowsAreStoredBottomUp();
    void getObjectReportsLayout();
    void refusesBadSizes();
    void writingOneCopyLeavesTheOther_data();
    void writingOneCopyLeavesTheOther();
};

void TstWinBitmap::roundTripKeepsPixelsAndColours_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1x1") << 1 << 1;
    // 5 cells take a stride of 8, leaving 3 padding bytes that must not leak into the image.
    QTest::newRow("width 5 needs padding") << 5 << 3;
    QTest::newRow("width 8 no padding") << 8 << 2;
    QTest::newRow("tall") << 3 << 257;
}

void TstWinBitmap::roundTripKeepsPixelsAndColours()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QImage image(width, height, QImage::Format_Indexed8);
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, 255 - i, (i * 7) & 0xff);
    image.setColorTable(table);
    // Neighbouring cells differ by 31 and neighbouring rows by 17, modulo 256, so shifted or
    // flipped rows would show.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x * 31 + y * 17) & 0xff));

    HBITMAP bmp = OrvDibFromImage(image);
    QVERIFY(bmp);
    QCOMPARE(bmp->stride % 4, 0);
    HBITMAP copy = OrvCloneDib(bmp);
    // The source goes before the clone is read, so the clone has to keep pixels and colour table
    // alive by itself.
    DeleteObject(bmp);
    const QImage back = OrvDibToImage(copy);
    DeleteObject(copy);
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.colorTable(), table);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(back.pixelIndex(x, y), image.pixelIndex(x, y));
}

void TstWinBitmap::rowsAreStoredBottomUp()
{
    HBITMAP bmp = OrvCreateDib(5, 3);
    OrvDibScanLine(bmp, 0)[0] = 7; // top row
    // With 3 rows and a stride of 8, the top row starts at byte 16.
    QCOMPARE(bmp->bits[2 * bmp->stride], uint8_t(7));
    const QByteArray topDown = OrvDibTopDownBits(bmp);
    // The top-down copy turns the rows round but keeps their padding: 3 rows of 8 bytes, not of 5.
    QCOMPARE(topDown.size(), 8 * 3);
    QCOMPARE(uint8_t(topDown[0]), uint8_t(7));
    // Rows run from 0 to 2; one past either end gives null.
    QVERIFY(!OrvDibScanLine(bmp, 3));
    QVERIFY(!OrvDibScanLine(bmp, -1));
    DeleteObject(bmp);
}

void TstWinBitmap::getObjectReportsLayout()
{
    HBITMAP bmp = OrvCreateDib(6, 4);
    BITMAP info;
    QCOMPARE(GetObjectW(bmp, sizeof info, &info), int(sizeof info));
    QCOMPARE(info.bmWidth, 6);
    QCOMPARE(info.bmHeight, 4);
    QCOMPARE(info.bmWidthBytes, 8);
    QCOMPARE(int(info.bmBitsPixel), 8);
    QCOMPARE(info.bmBits, static_cast<const void *>(bmp->bits));
    // A buffer of 4 bytes is too small for a BITMAP, so nothing is reported and the result is 0.
    QCOMPARE(GetObjectW(bmp, 4, &info), 0);
    QCOMPARE(GetObjectW(nullptr, sizeof info, &info), 0);
    QVERIFY(DeleteObject(bmp));
    QVERIFY(!DeleteObject(nullptr));
}

void TstWinBitmap::refusesBadSizes()
{
    QVERIFY(!OrvCreateDib(0, 5));
    QVERIFY(!OrvCreateDib(5, -1));
    // 2^20 by 2^20 cells make 2^40 bytes, past the range of a 32-bit int, so the size has to be
    // refused rather than wrapped to a small one.
    QVERIFY(!OrvCreateDib(1 << 20, 1 << 20));
    QVERIFY(!OrvDibFromImage(QImage()));
}

// Copies share their pixels until one is written: every way of getting
// pixels to write must first part the writer from the others, whichever of
// the two is written and whoever still holds the pixels after.
enum class Writer { ScanLine, Bits, GetObject };

// The writer travels as an int and is cast back in the test. The loops give six rows, three routes
// by two handles, and two more cover a sole owner.
void TstWinBitmap::writingOneCopyLeavesTheOther_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("writeOriginal");
    QTest::addColumn<bool>("deleteOtherFirst");
    const struct { const char *name; Writer writer; } writers[]
        = {{"scan line", Writer::ScanLine}, {"bits", Writer::Bits}, {"GetObjectW", Writer::GetObject}};
    for (const auto &w : writers)
        for (const bool original : {false, true})
            QTest::addRow("clone, %s writes the %s", w.name, original ? "original" : "copy")
                << int(w.writer) << original << false;
    // The survivor holds the pixels alone: writing must not copy or lose them.
    QTest::newRow("clone, other deleted, scan line") << int(Writer::ScanLine) << false << true;
    QTest::newRow("clone, other deleted, bits, original") << int(Writer::Bits) << true << true;
}

void TstWinBitmap::writingOneCopyLeavesTheOther()
{
    QFETCH(int, writer);
    QFETCH(bool, writeOriginal);
    QFETCH(bool, deleteOtherFirst);
    HBITMAP original = OrvCreateDib(6, 4);
    // Cell x of row y holds 10 * y + x, so a value names its place: row 1, cell 2 is 12 and row 3,
    // cell 5 is 35.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            OrvDibScanLine(original, y)[x] = uint8_t(10 * y + x);
    HBITMAP copy = OrvCloneDib(original);
    QVERIFY(copy);
    QCOMPARE(OrvDibConstScanLine(copy, 3)[5], uint8_t(35));

    HBITMAP written = writeOriginal ? original : copy;
    HBITMAP other = writeOriginal ? copy : original;
    if (deleteOtherFirst) {
        DeleteObject(other);
        other = nullptr;
    }
    // Row 1 (from the top), cell 2.
    switch (Writer(writer)) {
    case Writer::ScanLine:
        OrvDibScanLine(written, 1)[2] = 99;
        break;
    case Writer::Bits:
        // Raw bits start at the bottom row, so row 1 of 4 is stored row 2: 2 * 8 + 2 = byte 18.
        OrvDibBits(written)[size_t(4 - 1 - 1) * size_t(written->stride) + 2] = 99;
        break;
    case Writer::GetObject: {
        BITMAP info{};
        QCOMPARE(GetObjectW(written, sizeof info, &info), int(sizeof info));
        static_cast<uint8_t *>(info.bmBits)[size_t(4 - 1 - 1) * size_t(info.bmWidthBytes) + 2] = 99;
        break;
    }
    }
    QCOMPARE(OrvDibConstScanLine(written, 1)[2], uint8_t(99));
    // The neighbour must still be 13: parting from the other handle has to bring the old pixels
    // along.
    QCOMPARE(OrvDibConstScanLine(written, 1)[3], uint8_t(13));
    // Null when the other handle was deleted above, which also keeps it from being deleted twice.
    if (other) {
        QCOMPARE(OrvDibConstScanLine(other, 1)[2], uint8_t(12));
        // Written again, the other stays as it was (the writer owns its pixels now).
        OrvDibScanLine(written, 0)[0] = 77;
        QCOMPARE(OrvDibConstScanLine(other, 0)[0], uint8_t(0));
        QVERIFY(DeleteObject(other));
    }
    QVERIFY(DeleteObject(written));
}

// QImage needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TstWinBitmap)
#include "tst_winbitmap.moc"
