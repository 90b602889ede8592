// Documents, BMP buffers, bitmap helpers, keeping the caller's planes in step
// and the parameter block.
#include "toolstestutil.h"

#include <QHash>
#include <QImage>
#include <QtEndian>
#include <cstring>

// Checks the tool functions directly, mostly by building a tiny picture, making one call and
// comparing indexes, sizes or return codes with values worked out by hand. A slot with a _data
// twin runs once per row of that table, and QFETCH picks up the row's columns by name. Tests on
// bare bitmaps release them with DeleteObject. Those that need a document go through Engine, where
// rows() reads the caller's bitmap and engineRows() the engine's own plane, so that comparing both
// shows whether they are in step.
class TstToolsDocument : public QObject
{
    Q_OBJECT
private slots:
    void allocation();
    void bmpBuffer_data();
    void bmpBuffer();
    void refreshRefusesWhatDoesNotFit();
    void createDib256_data();
    void createDib256();
    void histogramAndColourTable();
    void colourReduction_data();
    void colourReduction();
    void trueColourReduction_data();
    void trueColourReduction();
    void trueColourAgreesWithEightBits_data();
    void trueColourAgreesWithEightBits();
    void fillWhite();
    void dibitsRoundTrip();
    void savedRowsReachBothSides_data();
    void savedRowsReachBothSides();
    void callerBitmapBroughtInStep();
    void foreignBitmapAdopted();
    void changedHandOutAdopted();
    void feedbackKind_data();
    void feedbackKind();
    void docToView();
};

// Creates two documents side by side, so that freeing the first can be shown to leave the second
// usable. A freed id answers -1 for its size and null for its plane.
void TstToolsDocument::allocation()
{
    // Seven null handles are enough for the largest count accepted; the documents are made without
    // any bitmap from the caller.
    HBITMAP none[7] = {};
    const int id = ToolsAllocNewDocument(5, 3, 4, none, QStringLiteral("Prova").utf16(), 5, nullptr, 1, 2);
    QVERIFY(id > 0);
    int w = 0, h = 0;
    // With four planes the valid indexes are 0 to 3, so 3 answers and 4 is refused.
    QCOMPARE(ToolsGetDocSize(id, 3, &w, &h), 0);
    QCOMPARE(QPoint(w, h), QPoint(5, 3));
    QCOMPARE(ToolsGetDocSize(id, 4, &w, &h), -1);
    const int other = ToolsAllocNewDocument(2, 2, 1, none, nullptr, 0, nullptr, 0, 0);
    QVERIFY(other > 0 && other != id);
    ToolsDeallocDocument(id);
    QCOMPARE(ToolsGetDocSize(id, 0, &w, &h), -1);
    QVERIFY(!ToolsGetPlaneDIB(id, 0));
    QCOMPARE(ToolsGetDocSize(other, 0, &w, &h), 0);
    ToolsDeallocDocument(other);
    // Bad counts and sizes are refused.
    QCOMPARE(ToolsAllocNewDocument(5, 3, 0, none, nullptr, 0, nullptr, 0, 0), -1);
    // The plane count must lie between 1 and 7: 0 fails just above, and 8 is one too many.
    QCOMPARE(ToolsAllocNewDocument(5, 3, 8, none, nullptr, 0, nullptr, 0, 0), -1);
    QCOMPARE(ToolsAllocNewDocument(0, 3, 1, none, nullptr, 0, nullptr, 0, 0), -1);
}

// Widths on both sides of a multiple of four: 3 and 5 need padding bytes at the end of a row, 4
// needs none.
void TstToolsDocument::bmpBuffer_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1x1") << 1 << 1;
    QTest::newRow("3x2 padded") << 3 << 2;
    QTest::newRow("4x3 exact") << 4 << 3;
    QTest::newRow("5x4 padded") << 5 << 4;
}

// Reads the buffer field by field as a BMP file, then lets Qt decode the same bytes as an
// independent check.
void TstToolsDocument::bmpBuffer()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, (i * 3) & 255, 255 - i);
    // Red, green and blue run differently along the table, so swapped channels would show: entry
    // 77 is red 77, green 231, blue 178.
    HBITMAP bmp = OrvCreateDib(width, height, table);
    // 10 * y + x gives each pixel its own index while the width stays at 10 or less, so a swapped
    // row or column cannot go unnoticed.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            OrvDibScanLine(bmp, y)[x] = uint8_t(10 * y + x);
    int size = 0;
    uchar *buf = ToolsAllocHBitmapBuffer(0, bmp, &size);
    QVERIFY(buf);
    // Rows are rounded up to a multiple of four bytes: width 5 gives (5 + 3) & ~3 = 8, width 4
    // stays 4.
    const int stride = (width + 3) & ~3;
    // The pixels start after a 14-byte file header, a 40-byte info header and 256 table entries of
    // 4 bytes: 14 + 40 + 1024 = 1078. For 5x4 the whole buffer is 1078 + 8 * 4 = 1110 bytes.
    QCOMPARE(size, 1078 + stride * height);
    QCOMPARE(buf[0], uchar('B'));
    QCOMPARE(buf[1], uchar('M'));
    QCOMPARE(qFromLittleEndian<quint32>(buf + 2), quint32(size));
    QCOMPARE(qFromLittleEndian<quint32>(buf + 10), 1078u);
    QCOMPARE(qFromLittleEndian<quint32>(buf + 14), 40u);
    QCOMPARE(qFromLittleEndian<qint32>(buf + 18), width);
    // A positive height means that the rows are stored bottom up, which the pixel loop below
    // relies on.
    QCOMPARE(qFromLittleEndian<qint32>(buf + 22), height);
    QCOMPARE(qFromLittleEndian<quint16>(buf + 28), quint16(8));
    // Table entries are stored blue, green, red, the reverse of the order in which qRgb takes
    // them.
    for (int i : {0, 1, 77, 255}) {
        QCOMPARE(buf[54 + 4 * i], uchar(qBlue(table[i])));
        QCOMPARE(buf[54 + 4 * i + 1], uchar(qGreen(table[i])));
        QCOMPARE(buf[54 + 4 * i + 2], uchar(qRed(table[i])));
    }
    // Bottom row first.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(int(buf[1078 + (height - 1 - y) * stride + x]), 10 * y + x);
    const QImage img = QImage::fromData(buf, size, "BMP");
    QCOMPARE(img.size(), QSize(width, height));
    QCOMPARE(img.pixel(width - 1, height - 1), table[10 * (height - 1) + width - 1] | 0xff000000u);
    // The view edits the buffer in place; a refresh writes everything again.
    std::memset(buf + 54, 0xff, 1024);
    // Changes the source too, so the refresh has to bring over a new pixel as well as restore the
    // overwritten table.
    OrvDibScanLine(bmp, 0)[0] = 200;
    QCOMPARE(ToolsRefreshHBitmap(0, bmp, buf, &size), 0);
    // Entry 0 has red 0, so a byte still at 0xff would mean that the table was not rewritten.
    QCOMPARE(buf[54 + 2], uchar(qRed(table[0])));
    // Row 0 of the bitmap is the last row in the buffer, hence the offset (height - 1) * stride.
    QCOMPARE(int(buf[1078 + (height - 1) * stride]), 200);
    ToolsDeallocHBitmapBuffer(buf);
    DeleteObject(bmp);
}

// A refresh succeeds only for a buffer that came from ToolsAllocHBitmapBuffer and a bitmap that
// fits it. Here the buffer is made for 4x4, 1078 + 16 = 1094 bytes, while 8x8 would need 1142.
void TstToolsDocument::refreshRefusesWhatDoesNotFit()
{
    HBITMAP small = OrvCreateDib(4, 4);
    HBITMAP big = OrvCreateDib(8, 8);
    int size = 0;
    uchar *buf = ToolsAllocHBitmapBuffer(0, small, &size);
    QCOMPARE(ToolsRefreshHBitmap(0, big, buf, &size), -1);
    QCOMPARE(ToolsRefreshHBitmap(0, small, buf, &size), 0);
    // Large enough for the small bitmap, so the refusal is due to where the memory comes from and
    // not to its size.
    uchar foreign[4096];
    QCOMPARE(ToolsRefreshHBitmap(0, small, foreign, &size), -1);
    QVERIFY(!ToolsAllocHBitmapBuffer(0, nullptr, &size));
    ToolsDeallocHBitmapBuffer(buf);
    ToolsDeallocHBitmapBuffer(foreign);  // not ours: ignored
    DeleteObject(small);
    DeleteObject(big);
}

void TstToolsDocument::createDib256_data()
{
    QTest::addColumn<bool>("bottomUp");
    QTest::newRow("top row first") << false;
    QTest::newRow("bottom row first") << true;
}

void TstToolsDocument::createDib256()
{
    QFETCH(bool, bottomUp);
    // The low byte of each colour equals its index, so entry 7 can be checked against 7 further
    // down.
    quint32 colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0xff000000u | quint32(i);
    // 3 x 2 pixels, rows padded to 4 bytes.
    const uchar pixels[8] = {1, 2, 3, 0, 4, 5, 6, 0};
    HBITMAP b = ToolsCreateDib256(3, 2, colours, pixels, bottomUp);
    QVERIFY(b);
    QCOMPARE(int(OrvDibScanLine(b, 0)[0]), bottomUp ? 4 : 1);
    QCOMPARE(int(OrvDibScanLine(b, 1)[2]), bottomUp ? 3 : 6);
    QCOMPARE(b->colors[7] & 0xffu, 7u);
    int rows = 0, used = 0, stride = 0;
    uchar *first = ToolsGetObject(b, &rows, &used, &stride);
    QCOMPARE(first, b->bits);
    QCOMPARE(rows, 2);
    // The bytes used per row and the stride differ: three pixels are stored in four bytes.
    QCOMPARE(used, 3);
    QCOMPARE(stride, 4);
    // The clone is a handle of its own with equal rows, so both have to be deleted.
    HBITMAP c = ToolsCloneDib(b);
    QVERIFY(c && c != b);
    QCOMPARE(dibRows(c), dibRows(b));
    DeleteObject(b);
    DeleteObject(c);
}

void TstToolsDocument::histogramAndColourTable()
{
    HBITMAP b = OrvCreateDib(4, 2);
    b->colors[3] = qRgb(1, 2, 3);
    OrvDibScanLine(b, 0)[0] = 3;
    OrvDibScanLine(b, 1)[3] = 3;
    quint32 rgb[256], counts[256];
    // The result is the number of indexes in use, not of pixels. Of the 8 pixels two have index 3
    // and the other six keep index 0.
    QCOMPARE(ToolGetHBmpHistogram(b, rgb, counts, 256), 2);
    QCOMPARE(counts[0], 6u);
    QCOMPARE(counts[3], 2u);
    // The colour comes back without its alpha byte: qRgb(1, 2, 3) is 0xff010203 and the histogram
    // gives 0x010203.
    QCOMPARE(rgb[3], 0x010203u);
    quint32 table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = 0x00112233;
    // The table is changed in place and the same handle returned, so one DeleteObject is enough.
    QCOMPARE(ToolChangeColorTable(b, table), b);
    QCOMPARE(b->colors[3] & 0xffffffu, 0x112233u);
    DeleteObject(b);
}

void TstToolsDocument::colourReduction_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("to 1") << 1;
    QTest::newRow("to 2") << 2;
    QTest::newRow("to 3 (all fit)") << 3;
}

// Three colours weighted 2, 1 and 3 pixels, two of them close reds. The number of colours left
// must equal the target exactly, and the source stays the caller's to delete.
void TstToolsDocument::colourReduction()
{
    QFETCH(int, target);
    HBITMAP b = OrvCreateDib(6, 1);
    b->colors[10] = qRgb(250, 0, 0);
    b->colors[11] = qRgb(240, 10, 0);
    b->colors[12] = qRgb(0, 0, 250);
    const uint8_t px[6] = {10, 10, 11, 12, 12, 12};
    std::memcpy(OrvDibScanLine(b, 0), px, 6);
    HBITMAP r = ToolColorReduction(b, target);
    QVERIFY(r);
    quint32 counts[256];
    QCOMPARE(ToolGetHBmpHistogram(r, nullptr, counts, 256), target);
    const uint8_t *row = OrvDibConstScanLine(r, 0);
    // The two reds end together before the blue joins them.
    if (target == 2) {
        QCOMPARE(row[0], row[2]);
        QVERIFY(row[0] != row[3]);
        QVERIFY(qRed(r->colors[row[0]]) > 200);
        QVERIFY(qBlue(r->colors[row[3]]) > 200);
    }
    // The colours left are numbered from 0 without gaps, although the source used indexes 10 to
    // 12.
    for (int x = 0; x < 6; ++x)
        QVERIFY(row[x] < target);
    QVERIFY(!ToolColorReduction(b, 0));
    DeleteObject(r);
    DeleteObject(b);
}

namespace {
// Two grey halves, 100 and 110, over a strip of 400 other colours: more
// colours than an 8-bit table holds.
QImage greysOverAStrip()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Counts the strip's pixels from 0 at row 30. It is negative above that row, where the
            // colour does not use it. Pixel 123 becomes qRgb(200 + 23, 2 * 30, 255 - 23) = (223,
            // 60, 232).
            const int i = (y - 30) * 40 + x;
            picture.setPixel(x, y, y < 15 ? qRgb(100, 100, 100)
                                   : y < 30 ? qRgb(110, 110, 110)
                                            : qRgb(200 + i % 50, (i / 50) * 30, 255 - i % 50));
        }
    return picture;
}
} // namespace

void TstToolsDocument::trueColourReduction_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("to 2") << 2;
    QTest::newRow("to 8") << 8;
    QTest::newRow("to 256") << 256;
}

// Rebuilds the grouping from the result and the original picture, then works out the mean of each
// group itself. The reduction may use fewer colours than the target, but not more.
void TstToolsDocument::trueColourReduction()
{
    QFETCH(int, target);
    const QImage picture = greysOverAStrip();
    HBITMAP r = ToolColorReduction(picture, target);
    QVERIFY(r);
    QCOMPARE(QSize(r->width, r->height), picture.size());
    const int used = ToolGetHBmpHistogram(r, nullptr, nullptr, 256);
    QVERIFY(used >= 2 && used <= target);
    // One index per colour, and each index's colour the mean of its pixels.
    QHash<QRgb, int> indexOf;
    quint64 sum[256][3] = {};
    quint64 count[256] = {};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int index = OrvDibConstScanLine(r, y)[x];
            const QRgb c = picture.pixel(x, y);
            QVERIFY(index < used);
            // For a colour not met before, value() falls back to index and the check passes; from
            // then on the same colour must give the same index.
            QCOMPARE(indexOf.value(c, index), index);
            indexOf.insert(c, index);
            sum[index][0] += qRed(c);
            sum[index][1] += qGreen(c);
            sum[index][2] += qBlue(c);
            ++count[index];
        }
    // Each index below used has at least one pixel, because used counts occupied indexes and no
    // pixel lies beyond them, so n is not zero. Adding n / 2 rounds to the nearest: a sum of 21
    // over 2 pixels gives 22 / 2 = 11.
    for (int i = 0; i < used; ++i) {
        const quint64 n = count[i];
        QCOMPARE(r->colors[i] & 0xffffffu, qRgb(int((sum[i][0] + n / 2) / n), int((sum[i][1] + n / 2) / n),
                                                  int((sum[i][2] + n / 2) / n)) & 0xffffffu);
    }
    // The close greys are not merged.
    QVERIFY(indexOf.value(qRgb(100, 100, 100)) != indexOf.value(qRgb(110, 110, 110)));
    DeleteObject(r);

    // A null image and targets outside 1 to 256 give no bitmap.
    QVERIFY(!ToolColorReduction(QImage(), target));
    QVERIFY(!ToolColorReduction(picture, 0));
    QVERIFY(!ToolColorReduction(picture, 257));
}

void TstToolsDocument::trueColourAgreesWithEightBits_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("to 1") << 1;
    QTest::newRow("to 7") << 7;
    QTest::newRow("to as many as it has") << 60;
}

// Sends the same picture through the 8-bit and the true-colour reduction and expects the same
// image from both.
void TstToolsDocument::trueColourAgreesWithEightBits()
{
    QFETCH(int, target);
    // 60 colours at random places, two indexes of the same colour among them.
    QVector<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < 60; ++i)
        table[i] = qRgb((i * 37) & 255, (i * 91) & 255, (i * 13) & 255);
    // Leaves 59 distinct colours in 60 entries. The conversion to RGB32 makes the two equal
    // entries one colour, while the 8-bit route still sees two indexes.
    table[59] = table[3];
    QImage indexed(33, 17, QImage::Format_Indexed8);
    indexed.setColorTable(table);
    quint32 seed = 7;
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            // A fixed seed and wrapping unsigned arithmetic give the same picture in each run. The
            // upper bits are used because the low bits of such a generator repeat after a short
            // cycle.
            seed = seed * 1103515245u + 12345u;
            indexed.setPixel(x, y, (seed >> 16) % 60);
        }
    HBITMAP eight = OrvDibFromImage(indexed);
    HBITMAP fromEight = ToolColorReduction(eight, target);
    HBITMAP fromTrue = ToolColorReduction(indexed.convertToFormat(QImage::Format_RGB32), target);
    QVERIFY(fromEight && fromTrue);
    QCOMPARE(OrvDibToImage(fromTrue), OrvDibToImage(fromEight));
    DeleteObject(fromTrue);
    DeleteObject(fromEight);
    DeleteObject(eight);
}

// The fill starts at the top left and stops at the line of 2s. The right-hand column has the same
// index as the filled area but is cut off by that line, so it stays as it was.
void TstToolsDocument::fillWhite()
{
    HBITMAP b = OrvCreateDib(4, 3);
    // The filled cells take index 9 because its table entry holds white; the fill is not given an
    // index to use.
    b->colors[9] = qRgb(255, 255, 255);
    b->colors[2] = qRgb(10, 10, 10);
    const QStringList start{"..2.", "..2.", "222."};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            OrvDibScanLine(b, y)[x] = uint8_t(charIndex(start[y][x]));
    QCOMPARE(ToolDrawFillWhiteHBITMAP(b, 0, 0, 0), b);
    QCOMPARE(dibRows(b), (QStringList{"992.", "992.", "222."}));
    DeleteObject(b);
}

void TstToolsDocument::dibitsRoundTrip()
{
    Engine e(5, 3);
    e.setRows({"#....", ".2...", "..3.."});
    int stride = 0;
    uchar *bits = ToolsGetDIBitsPointer(e.doc, e.planes[0], &stride);
    QVERIFY(bits);
    // Five pixels are padded to 8 bytes, so pixel (4, 2) lies at 2 * 8 + 4 = 20.
    QCOMPARE(stride, 8);
    QCOMPARE(int(bits[0]), 1);          // top row first
    QCOMPARE(int(bits[2 * stride + 2]), 3);
    bits[2 * stride + 4] = 5;
    QCOMPARE(ToolsSaveHBitmapPlane(e.doc, 0, e.planes[0], bits), 0);
    // Freed before the comparison, so the rows read next no longer depend on this buffer.
    ToolsDeallocHBitmapBuffer(bits);
    QCOMPARE(e.rows(), (QStringList{"#....", ".2...", "..3.5"}));
    QCOMPARE(e.engineRows(), e.rows());
}

void TstToolsDocument::savedRowsReachBothSides_data()
{
    QTest::addColumn<QString>("holder");
    // The window's bitmap and the engine's plane share their pixels.
    QTest::newRow("shared with the engine") << QString();
    // The same picture in pixels of its own: the engine takes them up.
    QTest::newRow("pixels of its own") << QStringLiteral("own");
    // A third holder (as an undo step or a snapshot) keeps what it held.
    QTest::newRow("also held elsewhere") << QStringLiteral("kept");
}

// Some rows written through the window's bitmap reach the engine's plane;
// the other rows and any other holder of the old pixels stay as they were.
void TstToolsDocument::savedRowsReachBothSides()
{
    QFETCH(QString, holder);
    Engine e(5, 4);
    const QStringList start{"#....", ".2...", "..3..", "...4."};
    e.setRows(start);
    if (holder == QLatin1String("own")) {
        HBITMAP own = OrvCreateDib(5, 4, e.planes[0]->colors);
        for (int y = 0; y < 4; ++y)
            std::memcpy(OrvDibScanLine(own, y), OrvDibConstScanLine(e.planes[0], y), 5);
        e.store(own, 0);
        QCOMPARE(ToolsSyncPlaneDIB(e.doc, 0, e.planes[0]), 0);
        // Makes sure that this case really starts from two separate sets of pixels; otherwise it
        // would only repeat the shared one.
        QVERIFY(e.planes[0]->bits != ToolsGetPlaneDIB(e.doc, 0)->bits);
    }
    HBITMAP kept = holder == QLatin1String("kept") ? OrvCloneDib(e.planes[0]) : nullptr;
    // Cells follow the order of this list, not that of the picture: the first 8 bytes go to row 2
    // and the next 8 to row 0. The last three bytes of each group are padding.
    const int rows[] = {2, 0};
    const uchar cells[] = {5, 5, 5, 5, 5, 0, 0, 0, 6, 6, 6, 6, 6, 0, 0, 0};
    QCOMPARE(ToolsSaveHBitmapRows(e.doc, 0, e.planes[0], rows, 2, cells, 8), 0);
    const QStringList written{"66666", ".2...", "55555", "...4."};
    QCOMPARE(dibRows(e.planes[0]), written);
    QCOMPARE(e.engineRows(), written);
    QCOMPARE(e.rows(), written);
    if (kept) {
        QCOMPARE(dibRows(kept), start);
        DeleteObject(kept);
    }
    // A row outside the plane: refused, nothing written.
    const int outside[] = {1, 4};
    QCOMPARE(ToolsSaveHBitmapRows(e.doc, 0, e.planes[0], outside, 2, cells, 8), -1);
    QCOMPARE(e.engineRows(), written);
    QCOMPARE(dibRows(e.planes[0]), written);
}

void TstToolsDocument::callerBitmapBroughtInStep()
{
    // A rectangle is written on release; no bitmap comes back, the caller's
    // bitmap is brought in step by the next paint (or a sync).
    Engine e(5, 4);
    HBITMAP mine = e.planes[0];
    e.tool(ToolsId_Rectangle);
    e.press(QPoint(0, 0));
    e.move(QPoint(4, 3));
    e.release(QPoint(4, 3));
    QVERIFY(e.res & TOOLS_RES_PLANE);
    // The release reports a changed plane through its flag, but the caller's pixels are still
    // blank at this point.
    QCOMPARE(dibRows(mine), blank(5, 4));
    // The paint updates the bitmap it is given and returns the same handle, so the caller has
    // nothing to replace.
    HBITMAP shown = ToolDrawOnDrawTool(e.doc, &e.P, mine);
    QCOMPARE(shown, mine);
    QCOMPARE(dibRows(mine), (QStringList{"#####", "#...#", "#...#", "#####"}));
}

void TstToolsDocument::foreignBitmapAdopted()
{
    Engine e(3, 2);
    e.setRows({"#2#", "..."});
    QCOMPARE(e.engineRows(), (QStringList{"#2#", "..."}));
    // A plane of another size taken over by the caller.
    HBITMAP bigger = OrvCreateDib(4, 4, e.planes[0]->colors);
    e.store(bigger);
    // Taking over the 4x4 bitmap also changes the size of the document, which was 3x2.
    QCOMPARE(ToolsSyncPlaneDIB(e.doc, 0, bigger), 0);
    int w = 0, h = 0;
    ToolsGetDocSize(e.doc, 0, &w, &h);
    QCOMPARE(QPoint(w, h), QPoint(4, 4));
    QCOMPARE(ToolsSyncPlaneDIB(e.doc, 0, nullptr), -1);
}

// A bitmap with the handle the engine last handed out is not taken on trust:
// once the caller frees it, a new bitmap of its own may get the same address.
void TstToolsDocument::changedHandOutAdopted()
{
    Engine e(3, 1);
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(1, 0));
    QCOMPARE(e.rows(), (QStringList{"##."}));
    // Writes a pixel directly, without a tool, so the engine can only learn of it by comparing
    // contents in the sync.
    OrvDibScanLine(e.planes[0], 0)[2] = 5;
    QCOMPARE(ToolsSyncPlaneDIB(e.doc, 0, e.planes[0]), 0);
    QCOMPARE(e.engineRows(), (QStringList{"##5"}));
    // Adopting changed pixels drops the earlier undo step for the line.
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
    e.drag(QPoint(2, 0), QPoint(2, 0));
    QCOMPARE(e.rows(), (QStringList{"###"}));
    // The undo goes back to the adopted picture with its 5, not to the \"##.\" the engine drew
    // first.
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), (QStringList{"##5"}));
}

// Many area values are their own kind, but 1 becomes 0, and the colour operations share kinds with
// others: 14 gives 5, just as area 5 does.
void TstToolsDocument::feedbackKind_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("kind");
    QTest::newRow("rect") << 1 << 0;
    QTest::newRow("rect invert") << 2 << 2;
    QTest::newRow("rect protect") << 3 << 3;
    QTest::newRow("free invert") << 5 << 5;
    QTest::newRow("ellipse protect") << 9 << 9;
    QTest::newRow("circle invert") << 11 << 11;
    QTest::newRow("colour invert") << 14 << 5;
    QTest::newRow("colours protect") << 18 << 6;
    QTest::newRow("none") << 0 << 0;
}

void TstToolsDocument::feedbackKind()
{
    QFETCH(int, area);
    QFETCH(int, kind);
    _TOOL_PARAMETERS p;
    ToolsDefaultParameters(&p);
    p.areaOperation = area;
    ToolsInitParameters(&p, 0, 0, 0);
    qint32 raw = 0;
    // Reads the stored kind at its fixed byte offset, which pins the layout of the block as well
    // as the value. 194 is not a multiple of four, so the bytes are copied instead of read through
    // an integer pointer.
    std::memcpy(&raw, reinterpret_cast<const char *>(&p) + 194, 4);
    QCOMPARE(raw, kind);
    QCOMPARE(ToolsFeedbackKind(&p), kind);
}

void TstToolsDocument::docToView()
{
    Engine e(10, 10);
    ToolsInitViewVariables(e.doc, 0, 8, 16, 24, 1);
    int x = 0, y = 0;
    QCOMPARE(ToolsDocToView(e.doc, 3, 5, &x, &y), 0);
    // A cell is 8 view pixels wide and maps to its centre, hence the + 4, less the scroll offsets
    // 16 and 24. Cell (3, 5) gives 24 + 4 - 16 = 12 and 40 + 4 - 24 = 20.
    QCOMPARE(QPoint(x, y), QPoint(3 * 8 + 4 - 16, 5 * 8 + 4 - 24));
    // And the mouse position of that point is the same cell again.
    e.tool(ToolsId_PickColor);
    // Puts index 2 at column 3 of row 5, the cell just converted. Going back, (12 + 16) / 8 = 3
    // and (20 + 24) / 8 = 5 in whole numbers.
    e.setRows({"", "", "", "", "", "...2"});
    e.at(QPoint(x, y));
    int index = -1;
    QCOMPARE(ToolsGetPixelColor(e.doc, 0, &e.P, &index), 0);
    QCOMPARE(index, 2);
}

// Supplies main() and runs the private slots. The moc output is included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstToolsDocument)
#include "tst_toolsdocument.moc"
