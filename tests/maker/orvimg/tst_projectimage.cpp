// The project image keeps its plane bitmaps, the engine document and the
// project's pixel matrix in step.
#include <QtTest>

#include "qgrhtoolsappsettings.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qmatrixpixel.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <memory>

// Checks that three copies of a drawing agree: the image's plane bitmaps, the engine document's
// planes and the pixel matrix in the project document. Tests change one copy, run the step that
// carries the change over (a rebuild from the matrix, or importImagePlane from the bitmaps), then
// compare cells, sizes or colour counts. The machine is loaded once and shared, while document and
// image are made anew for each test at 24 x 16. Tests needing another size create the matrix again
// and must reload the bitmaps before using them.
class TstProjectImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void planesFollowTheDocument();
    void setPlaneTakesOwnershipAndDropsDerivedPlanes();
    void editsReachTheMatrix();
    void derivedPlanesAndSimulation();
    void bitmapStoreRoundTrip();
    void staggeredViewMovesBack();
    void previewAndHistogram();
    void histogramCountsEveryCell_data();
    void histogramCountsEveryCell();
    void resizedPlanesReachTheMatrixAtOnce_data();
    void resizedPlanesReachTheMatrixAtOnce();
    void importedPlanesReachTheMatrix_data();
    void importedPlanesReachTheMatrix();
    void laterChangesReachMatrixAndCounts_data();
    void laterChangesReachMatrixAndCounts();
    void previewOfLargePlane_data();
    void previewOfLargePlane();
    void toolSettings();

private:
    QTemporaryDir m_dir;
    // Members are destroyed in reverse order, so image, document and machine go in turn, each
    // before the one it was given a pointer to.
    std::unique_ptr<QOrvandoMachine> m_machine;
    std::unique_ptr<QOrvandoDoc> m_doc;
    std::unique_ptr<QProjectImage> m_image;
};

// Sets up the one machine that the tests share. The demo machine has to be installed before its
// folder is set and loaded, and a failure in any of these steps stops the whole run, as no
// document can be made without a machine.
void TstProjectImage::initTestCase()
{
    // Keeps QStandardPaths away from the user's real settings and data folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    const QString folder = m_dir.filePath(QStringLiteral("machine"));
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(folder, &error), qPrintable(error));
    m_machine = std::make_unique<QOrvandoMachine>();
    m_machine->setMachinePath(folder);
    QVERIFY2(m_machine->loadMachine(), qPrintable(m_machine->lastError()));
    // Set after loading, so that values read from the machine's files cannot replace these.
    m_machine->m_nGauge = 28;
    m_machine->m_nDiameter = 13;
    m_machine->m_nNeedles = 24;
}

// Runs before each test function and again before each data row, so a row never sees the planes of
// the one before. The order matters: the image needs its document before the matrix is created
// through it, and the bitmaps are built last, from that matrix.
void TstProjectImage::init()
{
    m_doc = std::make_unique<QOrvandoDoc>(m_machine.get());
    QVERIFY(m_doc->createProjectDoc(m_dir.filePath(QStringLiteral("img.orv")), 16));
    m_image = std::make_unique<QProjectImage>();
    m_image->setOrvandoRef(m_doc.get());
    m_image->loadMacColor();
    m_image->createMatrixPixelColorDef(24, 16);
    QVERIFY(m_image->loadHBitmapPlanes());
}

void TstProjectImage::cleanup()
{
    // The image goes first because it still holds a plain pointer to the document.
    m_image.reset();
    m_doc.reset();
}

void TstProjectImage::planesFollowTheDocument()
{
    QProjectDoc *p = m_doc->refProjectDoc();
    QVERIFY(m_image->toolsDoc() > 0);
    for (int plane = 0; plane < 4; ++plane) {
        HBITMAP b = m_image->hBitmapPlane(plane);
        QVERIFY(b);
        QCOMPARE(b->width, 24);
        QCOMPARE(b->height, 16);
        // The | 0u changes no bits; it gives QCOMPARE an unsigned int, since both of its sides
        // must have one type.
        QCOMPARE(b->colors[3], m_image->palettePlane(plane).at(3) | 0u);
    }
    // Nothing derived yet.
    QVERIFY(!m_image->hBitmapPlane(5));
    // Planes 5 and 6 get a bitmap from updateShowHBitmapPlane, plane 4 from the simulation; until
    // then asking for them gives null.
    QVERIFY(!m_image->hBitmapPlane(6));
    QVERIFY(!m_image->hBitmapPlane(4));
    int w = 0, h = 0;
    // The engine's calls return 0 on success; the size comes back through the pointers.
    QCOMPARE(ToolsGetDocSize(m_image->toolsDoc(), 0, &w, &h), 0);
    QCOMPARE(QSize(w, h), p->getSize());
    // A matrix change shows after a rebuild of the plane.
    p->refMatrixPixel()->setPixelPaletteIndex(2, 5, 7, 1);
    // The matrix call takes row, column, index and plane, so row 2, column 5 of plane 1 must now
    // hold 7, both in the image's bitmap and in the engine's plane.
    QVERIFY(m_image->updateDrawHBitmapPlane(1));
    QCOMPARE(int(OrvDibConstScanLine(m_image->hBitmapPlane(1), 2)[5]), 7);
    QCOMPARE(int(OrvDibConstScanLine(ToolsGetPlaneDIB(m_image->toolsDoc(), 1), 2)[5]), 7);
}

void TstProjectImage::setPlaneTakesOwnershipAndDropsDerivedPlanes()
{
    // Plane 5 is derived from this data, which has one byte for each of the 24 * 16 cells.
    m_doc->refProjectDoc()->setMglPlane(QVector<uchar>(24 * 16, 1), 1);
    QVERIFY(m_image->updateShowHBitmapPlane(5));
    QVERIFY(m_image->hBitmapPlane(5));
    // There are two overloads, plane first or bitmap first. A null bitmap for a derived plane
    // drops it.
    QVERIFY(m_image->setHBitmapPlane(5, nullptr));
    QVERIFY(!m_image->hBitmapPlane(5));
    // Plane numbers end at 6, so 7 is refused.
    QVERIFY(!m_image->setHBitmapPlane(7, nullptr));
    // A clone is handed over because the image takes ownership of what it is given. The test must
    // not free it afterwards, and the pointer comparison below shows that the image keeps this
    // very bitmap and not a copy.
    HBITMAP mine = OrvCloneDib(m_image->hBitmapPlane(0));
    OrvDibScanLine(mine, 0)[0] = 9;
    QVERIFY(m_image->setHBitmapPlane(mine, 0));
    QCOMPARE(m_image->hBitmapPlane(0), mine);
    // The engine adopted it.
    QCOMPARE(int(OrvDibConstScanLine(ToolsGetPlaneDIB(m_image->toolsDoc(), 0), 0)[0]), 9);
}

void TstProjectImage::editsReachTheMatrix()
{
    HBITMAP b = m_image->hBitmapPlane(2);
    // The last cell and the first one are changed, so a row or column lost at either end, or rows
    // taken upside down, would show.
    OrvDibScanLine(b, 15)[23] = 4;
    OrvDibScanLine(b, 0)[0] = 6;
    m_image->importImagePlane();
    const QMatrixPixel *m = m_doc->refProjectDoc()->refMatrixPixel();
    QCOMPARE(int(m->pixelPaletteIndex(15, 23, 2)), 4);
    QCOMPARE(int(m->pixelPaletteIndex(0, 0, 2)), 6);

    // A resize through the engine replaces the bitmaps and the matrix follows.
    quint32 result = 0;
    const int fg[4] = {0, 0, 0, 0};
    // The engine is given the image's own plane array and puts the resized bitmaps in it, so
    // bitmaps fetched before this call must not be used after it. The matrix knows nothing of the
    // new size yet.
    QCOMPARE(ToolsResizeDocument(m_image->toolsDoc(), 24, 20, 0, 0, TOOLS_RESIZE_PLAIN, false, m_image->arPlane, fg,
                                 false, true, false, &result),
             0);
    QVERIFY(m_doc->refProjectDoc()->resizeMatrixPixel(24, 20));
    m_image->importImagePlane();
    QCOMPARE(m_doc->refProjectDoc()->getHeight(), 20);
    QCOMPARE(m_image->hBitmapPlane(0)->height, 20);
}

void TstProjectImage::derivedPlanesAndSimulation()
{
    QProjectDoc *p = m_doc->refProjectDoc();
    // Without guide data there is nothing to derive plane 6 from, and the call says so.
    QVERIFY(!m_image->updateShowHBitmapPlane(6));
    QVector<ushort> gui(24 * 16, 0);
    // Row 3, column 2. The guides are bits counted from 1, so 0x4, the third bit, reads back as 3.
    gui[24 * 3 + 2] = 0x4;  // guide 3
    p->setGuiMovPlane(gui);
    QVERIFY(m_image->updateShowHBitmapPlane(6));
    QCOMPARE(m_image->getPlaneFingerColorId(3, 2), 3);
    // Row 99 lies outside the 16 rows and gives -1 instead of a colour.
    QCOMPARE(m_image->getPlaneFingerColorId(99, 2), -1);

    QVector<int> sim(24 * 16, 25);
    sim[5] = 100;
    // The values must cover the plane: 3 of them for 384 cells are refused.
    QVERIFY(!m_image->updateShowHBitmapPlaneVSim(QVector<int>(3, 0), 4, 2));
    QVERIFY(m_image->updateShowHBitmapPlaneVSim(sim, 4, 2));
    QCOMPARE(m_image->vellSimSourcePlane(), 2);
    // Value 5 of the list is row 0, column 5; row 1, column 0 is value 24, which kept the 25.
    QCOMPARE(m_image->getVellSimColorValue(0, 5), 100);
    QCOMPARE(m_image->getVellSimColorValue(1, 0), 25);
    // The mask leaves out the alpha byte, so only the colour itself has to be black.
    QCOMPARE(m_image->hBitmapPlane(4)->colors[100] & 0xffffff, 0u);
}

void TstProjectImage::bitmapStoreRoundTrip()
{
    OrvDibScanLine(m_image->hBitmapPlane(0), 1)[1] = 5;
    // Puts the bitmaps in the document's store, where they stay until restoreHBitmap takes them
    // back.
    QVERIFY(m_image->saveHBitmap());
    QVERIFY(m_doc->hasBitmapStore());

    // The views work on a copy meanwhile.
    QOrvandoDoc work(*m_doc);
    // The copy may come with or without a store; if it has one, it holds seven entries, one for
    // each plane number from 0 to 6.
    QVERIFY(!work.hasBitmapStore() || work.refBitmapStore()->size() == 7);
    work.clearBitmapStore();
    // From here on the image works for the copy, so the 8 written next must not reach what the
    // first document has stored.
    m_image->setOrvandoRef(&work);
    OrvDibScanLine(m_image->hBitmapPlane(0), 1)[1] = 8;

    m_image->setOrvandoRef(m_doc.get());
    // Restoring brings back the 5 in the bitmap and in the engine's plane, and uses up the store:
    // a second restore has nothing to take and fails.
    QVERIFY(m_image->restoreHBitmap());
    QVERIFY(!m_doc->hasBitmapStore());
    QCOMPARE(int(OrvDibConstScanLine(m_image->hBitmapPlane(0), 1)[1]), 5);
    QCOMPARE(int(OrvDibConstScanLine(ToolsGetPlaneDIB(m_image->toolsDoc(), 0), 1)[1]), 5);
    QVERIFY(!m_image->restoreHBitmap());
}

void TstProjectImage::staggeredViewMovesBack()
{
    // As the main window does it: the drawing has grown by 8 blank rows on top.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            OrvDibScanLine(m_image->hBitmapPlane(0), y)[x] = uchar(y < 8 ? 0 : y);
    // Kept to compare with at the end, since going back to no stagger must give the same bytes.
    const QByteArray before = OrvDibTopDownBits(m_image->hBitmapPlane(0));
    // Columns from 12 on move up by 4 rows: row 4 now shows old row 8 there, while column 11 stays
    // as it was. Row 15 would need old row 19, which does not exist, so it is blank.
    m_image->sfasaVista(12, 4);
    QCOMPARE(m_image->sfasaAmount(), 4);
    QCOMPARE(int(OrvDibConstScanLine(m_image->hBitmapPlane(0), 4)[12]), 8);
    QCOMPARE(int(OrvDibConstScanLine(m_image->hBitmapPlane(0), 4)[11]), 0);
    QCOMPARE(int(OrvDibConstScanLine(m_image->hBitmapPlane(0), 15)[12]), 0);
    QCOMPARE(int(OrvDibConstScanLine(ToolsGetPlaneDIB(m_image->toolsDoc(), 0), 4)[12]), 8);
    // The amount counts from the unmoved drawing, not from the last call. With 8, row 0 shows old
    // row 8; adding to the 4 would have brought up row 12.
    m_image->sfasaVista(12, 8);
    QCOMPARE(int(OrvDibConstScanLine(m_image->hBitmapPlane(0), 0)[12]), 8);
    m_image->sfasaVista(0, 0);
    QCOMPARE(m_image->sfasaAmount(), 0);
    QCOMPARE(OrvDibTopDownBits(m_image->hBitmapPlane(0)), before);
}

void TstProjectImage::previewAndHistogram()
{
    QProjectDoc *p = m_doc->refProjectDoc();
    OrvDibScanLine(m_image->hBitmapPlane(0), 0)[0] = 3;
    m_image->createPreview();
    QCOMPARE(p->refPreview().size(), QSize(24, 16));
    const quint32 *h = m_image->getHistogram(0);
    QVERIFY(h);
    // One cell was set to 3 and the new plane has no other, so the count is exactly 1; the counts
    // together must make up all the cells.
    QCOMPARE(h[3], 1u);
    quint32 total = 0;
    for (int i = 0; i < 256; ++i)
        total += h[i];
    QCOMPARE(total, 24u * 16u);
    QVERIFY(m_image->scanHBitmapPlaneColors(0).contains(3));
    p->updateMapPatCol(h);
    QVERIFY(p->mapPatCol().contains(3));
    // A plane number out of range gives null, not empty counts.
    QVERIFY(!m_image->getHistogram(9));
    const QImage stitch = m_image->createPlaneStitchPreview(QVector<uchar>(24 * 2, 1), 24, 2);
    QCOMPARE(stitch.size(), QSize(24, 2));
    // 3 cells cannot fill 24 x 2, so the result is a null image.
    QVERIFY(m_image->createPlaneStitchPreview(QVector<uchar>(3, 1), 24, 2).isNull());
    QVERIFY(m_image->hashCodeMachine() != 0);
    QVERIFY(m_image->hashCodeMachineConfig() != m_image->hashCodeMachine());
}

// Runs of one index are counted whole, large planes in row blocks: a run
// that breaks anywhere in a run, at its first or last cell or just after, a
// row shorter than a run, runs across rows or the last rows of a plane are
// counted cell by cell all the same.
void TstProjectImage::histogramCountsEveryCell_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("pattern");
    // The tallest planes are counted in blocks of rows over the thread pool.
    for (int width : {24, 31, 32, 33, 64, 95, 1152})
        for (int rows : {12, 2000}) {
            // Only widths 33 and 1152 are also run with 2000 rows, which makes nine sizes with six
            // patterns each and keeps the run short.
            if (rows > 12 && width != 1152 && width != 33)
                continue;
            const QByteArray w = QByteArray::number(width) + " x " + QByteArray::number(rows);
            QTest::newRow("one index, " + w) << width << rows << QStringLiteral("one");
            QTest::newRow("a break at every block's edge, " + w) << width << rows << QStringLiteral("edges");
            QTest::newRow("a last cell alone, " + w) << width << rows << QStringLiteral("last");
            QTest::newRow("alternating, " + w) << width << rows << QStringLiteral("alternate");
            QTest::newRow("0 and 255 in runs, " + w) << width << rows << QStringLiteral("extremes");
            QTest::newRow("runs across rows, " + w) << width << rows << QStringLiteral("across");
        }
    QTest::newRow("one index everywhere") << 1344 << 40 << "uniform";
    QTest::newRow("narrower than a block") << 31 << 9 << "uniform";
    QTest::newRow("one cell wide") << 1 << 7 << "random";
    QTest::newRow("odd cell at a block's first cell") << 96 << 5 << "odd0";
    QTest::newRow("odd cell at a block's last cell") << 96 << 5 << "odd31";
    QTest::newRow("odd cell in a block's middle") << 100 << 5 << "odd17";
    // The shift by 5 moves the breaks to columns 27, 59, 91 and so on, so no run lines up with a
    // block of 32.
    QTest::newRow("runs of 32 off the blocks") << 1000 << 12 << "runs32+5";
    QTest::newRow("runs of 7") << 517 << 11 << "runs7";
    // 255 is the largest count one byte can hold and 256 the first it cannot.
    QTest::newRow("runs of 255 and 256") << 1344 << 3 << "runs256";
    QTest::newRow("every cell its own") << 333 << 13 << "random";
    QTest::newRow("index 255 and 0 alternating blocks") << 1024 << 4 << "blocks";
    // Large planes are counted in row blocks on several threads.
    QTest::newRow("large, every cell its own") << 1344 << 2000 << "random";
    // 1601 is prime, so the rows cannot be split evenly into blocks and a remainder has to be
    // counted too.
    QTest::newRow("large, odd cells") << 1344 << 1601 << "odd31";
}

// The pattern goes into the matrix and from there into the bitmap. The expected counts are then
// taken cell by cell from the bitmap itself, so a mistake in loading would not be blamed on the
// counting.
void TstProjectImage::histogramCountsEveryCell()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, pattern);
    m_image->createMatrixPixelColorDef(width, height);
    QProjectDoc *p = m_doc->refProjectDoc();
    QMatrixPixel *m = p->refMatrixPixel();
    QByteArray cells(qsizetype(width) * height, Qt::Uninitialized);
    // A fixed seed makes the cells the same in each run. The sum wraps at 32 bits, and the top
    // byte is used because the low bits of such a generator repeat after a few steps.
    quint32 seed = 12345;
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u; };
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            // The pattern "one" has no branch below and keeps this 5, as would a name that is not
            // listed.
            uchar v = 5;
            // The blocks are 32 cells wide. For "odd17" the number after "odd" is the cell within
            // a block, in every second block only: at width 100, row 0 has its 200s in columns 17
            // and 81. For "across" a run of 50 ignores row ends, so at width 24 it covers two rows
            // and two cells more.
            if (pattern == QLatin1String("edges"))
                v = (c % 32 == 0 || c % 32 == 31) ? uchar(9 + r % 3) : uchar(5);
            else if (pattern == QLatin1String("last"))
                v = c == width - 1 ? uchar(200) : uchar(5);
            else if (pattern == QLatin1String("alternate"))
                v = uchar((c + r) % 2 ? 3 : 4);
            else if (pattern == QLatin1String("extremes"))
                v = (c / 40) % 2 ? uchar(255) : uchar(0);
            else if (pattern == QLatin1String("across"))
                v = uchar((r * width + c) / 50 % 7);
            else if (pattern == QLatin1String("uniform"))
                v = 9;
            else if (pattern == QLatin1String("random"))
                v = uchar(next() >> 24);
            else if (pattern.startsWith(QLatin1String("odd")))
                v = c % 32 == pattern.mid(3).toInt() && (c / 32 + r) % 2 == 0 ? 200 : 9;
            else if (pattern == QLatin1String("runs32+5"))
                v = uchar(((c + 5) / 32 + r) % 3);
            else if (pattern == QLatin1String("runs7"))
                v = uchar((c / 7) * 31 + r);
            else if (pattern == QLatin1String("runs256"))
                v = uchar(c < 255 ? 1 : c < 511 ? 2 : 3 + r);
            else if (pattern == QLatin1String("blocks"))
                v = (c / 32) % 2 ? 255 : 0;
            cells[qsizetype(r) * width + c] = char(v);
        }
    QVERIFY(m->setPlaneData(0, cells));
    QVERIFY(m_image->loadHBitmapPlanes());
    const HBITMAP plane = m_image->hBitmapPlane(0);
    QVERIFY(plane);
    QCOMPARE(plane->width, width);
    quint32 want[256] = {};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++want[OrvDibConstScanLine(plane, y)[x]];
    const quint32 *got = m_image->getHistogram(0);
    QVERIFY(got);
    // Compared one by one so that a failure names the index and both counts.
    for (int i = 0; i < 256; ++i)
        QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("index %1: %2, not %3").arg(i).arg(got[i]).arg(want[i])));
    // The scan must list just the indices that occur, in rising order.
    QList<int> colours;
    for (int i = 0; i < 256; ++i)
        if (want[i])
            colours << i;
    QCOMPARE(m_image->scanHBitmapPlaneColors(0), colours);
}

// The engine's resize, then the planes into the matrix: taken at once at the
// new size, one at a time into a matrix resized first, or into one cleared
// at the new size, the same cells.
void TstProjectImage::resizedPlanesReachTheMatrixAtOnce_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("row"); // counted from the top
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("operation");
    // The column is declared as int and a row has to supply that very type, hence the int
    // constants and casts.
    const int blank = TOOLS_RESIZE_INSERT_BLANK;
    const int del = TOOLS_RESIZE_DELETE;
    QTest::newRow("insert at the first rank") << 24 << 16 << 24 << 0 << 8 << blank;
    // Row 16 is one past the last old row, so the blank rows are appended.
    QTest::newRow("insert at the last rank") << 24 << 16 << 24 << 16 << 8 << blank;
    QTest::newRow("insert copies in the middle") << 24 << 16 << 20 << 7 << 4 << int(TOOLS_RESIZE_INSERT_COPY);
    QTest::newRow("delete at the first rank") << 24 << 16 << 12 << 0 << 4 << del;
    // Takes away rows 12 to 15, so nothing below has to move up.
    QTest::newRow("delete at the last rank") << 24 << 16 << 12 << 12 << 4 << del;
    QTest::newRow("plain, taller") << 24 << 16 << 30 << 0 << 0 << int(TOOLS_RESIZE_PLAIN);
    QTest::newRow("plain, lower") << 24 << 16 << 10 << 0 << 0 << int(TOOLS_RESIZE_PLAIN);
    // Planes large enough to be made and taken in blocks over the thread pool.
    // Planes large enough to be made, compared and taken in blocks over the
    // thread pool; the rows a resize moves start in the first, a middle or
    // the last block.
    QTest::newRow("large, insert in the middle") << 1152 << 2400 << 2408 << 1200 << 8 << blank;
    QTest::newRow("large, insert at the first rank") << 1152 << 2400 << 2408 << 0 << 8 << blank;
    QTest::newRow("large, insert at the last rank") << 1152 << 2400 << 2408 << 2400 << 8 << blank;
    QTest::newRow("large, delete in the middle") << 1152 << 2400 << 2392 << 1197 << 8 << del;
    QTest::newRow("large, delete at the last rank") << 1152 << 2400 << 2392 << 2392 << 8 << del;
    // Row 2398 goes and one single row, old 2399, moves up into its place.
    QTest::newRow("large, delete near the end") << 1152 << 2400 << 2399 << 2398 << 1 << del;
    QTest::newRow("large, odd width") << 1001 << 2400 << 2403 << 700 << 3 << blank;
}

// The engine's resize, then the planes into the matrix: taken at once at the
// new size, or one at a time into a matrix resized first, the same cells;
// each row the old row the resize says, inserted rows all alike.
void TstProjectImage::resizedPlanesReachTheMatrixAtOnce()
{
    QFETCH(int, width);
    QFETCH(int, rows);
    QFETCH(int, height);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(int, operation);
    m_image->createMatrixPixelColorDef(width, rows);
    QProjectDoc *p = m_doc->refProjectDoc();
    QMatrixPixel *m = p->refMatrixPixel();
    // Values run from 1 to 9. From one row to the next they shift by 5 modulo 9, so rows displaced
    // by 1, 3, 4 or 8, as the resizes here would do, cannot pass for the right ones. The planes
    // are offset too, so that a mix-up between them shows.
    for (int plane = 0; plane < 4; ++plane)
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < width; ++c)
                m->setPixelPaletteIndex(r, c, uchar((r * 5 + c + plane * 3) % 9 + 1), plane);
    QVERIFY(m_image->loadHBitmapPlanes());
    // A full copy, used below to put the matrix back to its old size and cells before each other
    // way in.
    const QMatrixPixel old = *m;
    quint32 result = 0;
    const int fg[4] = {2, 2, 2, 2};
    QCOMPARE(ToolsResizeDocument(m_image->toolsDoc(), width, height, row, count, operation, false, m_image->arPlane,
                                 fg, false, true, false, &result),
             0);
    // The matrix still has the old size here; the import has to take on the new size together with
    // the cells.
    m_image->importImagePlane();
    const QMatrixPixel atOnce = *m;
    *m = old;
    // The second way: resize the matrix first, then import into the size that already fits.
    QVERIFY(m->resizeMatrixPixel(width, height));
    m_image->importImagePlane();
    QCOMPARE(atOnce.rows(), height);
    QCOMPARE(atOnce.columns(), width);
    QVERIFY(atOnce == *m);
    // Into a matrix cleared at the new size, as a new size leaves it.
    *m = old;
    QVERIFY(m->resetMatrixPixel(width, height));
    m_image->importImagePlane();
    // The reset marks the planes as cleared, and the import must lift that mark, or the cells just
    // taken could pass for blank.
    QVERIFY(!m->planesCleared());
    QVERIFY(atOnce == *m);
    for (int plane = 0; plane < 4; ++plane) {
        const HBITMAP b = m_image->hBitmapPlane(plane);
        // The first blank row met in this plane; the later ones are compared with it.
        QByteArray inserted;
        for (int r = 0; r < height; ++r) {
            const QByteArray got = atOnce.planeData(plane).mid(qsizetype(r) * width, width);
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(OrvDibConstScanLine(b, r)), width), got);
            if (operation == TOOLS_RESIZE_PLAIN)
                continue;
            // The old row the resize keeps there.
            int source = r;
            // For a new row r this finds the old one. Deleting 4 rows at 0, new row 0 is old row
            // 4. Inserting 4 at row 7, rows 0 to 6 stay, 7 to 10 are new and get -1, and new row
            // 11 is old row 7.
            if (operation == TOOLS_RESIZE_DELETE)
                source = r < row ? r : r + count;
            else if (r >= row + count)
                source = r - count;
            else if (r >= row)
                source = -1;
            if (source < 0) {
                // Only blank rows are checked further: one value across the row, the same in each.
                // Which value is left open, and inserted copies are only compared with the bitmap
                // above.
                if (operation == TOOLS_RESIZE_INSERT_BLANK) {
                    if (inserted.isEmpty())
                        inserted = got;
                    QCOMPARE(got, inserted);
                    QCOMPARE(got, QByteArray(width, got.at(0)));
                }
                continue;
            }
            QCOMPARE(got, old.planeData(plane).mid(qsizetype(source) * width, width));
        }
    }
}

// The matrix takes every cell of the planes' bitmaps, a large plane in row
// blocks on several threads, a plane changed from some row on from there.
void TstProjectImage::importedPlanesReachTheMatrix_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("changedRow"); // the first row changed before the second import
    QTest::newRow("small") << QSize(24, 16) << 5;
    QTest::newRow("large, changed from the first row") << QSize(1344, 2000) << 0;
    QTest::newRow("large, changed in the middle") << QSize(1344, 2000) << 777;
    QTest::newRow("large, only the last row changed") << QSize(1344, 2000) << 1999;
}

void TstProjectImage::importedPlanesReachTheMatrix()
{
    QFETCH(QSize, size);
    QFETCH(int, changedRow);
    m_image->createMatrixPixelColorDef(size.width(), size.height());
    QVERIFY(m_image->loadHBitmapPlanes());
    quint32 seed = 5;
    // The seed lives outside and runs on from call to call, so a second fill of the same rows
    // writes other values than the first.
    auto fill = [&](int plane, int fromRow) {
        HBITMAP b = m_image->hBitmapPlane(plane);
        for (int y = fromRow; y < size.height(); ++y) {
            uint8_t *row = OrvDibScanLine(b, y);
            for (int x = 0; x < size.width(); ++x)
                row[x] = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
        }
    };
    // Joins the rows without any padding the bitmap may have between them, which is how the matrix
    // lays out its cells.
    auto bitmapBytes = [&](int plane) {
        QByteArray out;
        HBITMAP b = m_image->hBitmapPlane(plane);
        for (int y = 0; y < size.height(); ++y)
            out.append(reinterpret_cast<const char *>(OrvDibConstScanLine(b, y)), size.width());
        return out;
    };
    const QMatrixPixel *matrix = m_doc->refProjectDoc()->refMatrixPixel();
    for (int plane = 0; plane < 4; ++plane)
        fill(plane, 0);
    m_image->importImagePlane();
    for (int plane = 0; plane < 4; ++plane)
        QVERIFY(matrix->planeData(plane) == bitmapBytes(plane));
    // Only plane 1 changes, from changedRow down. The second import has to bring in those rows and
    // leave the rows above and the other three planes as they were.
    fill(1, changedRow);
    m_image->importImagePlane();
    for (int plane = 0; plane < 4; ++plane)
        QVERIFY(matrix->planeData(plane) == bitmapBytes(plane));
}

void TstProjectImage::laterChangesReachMatrixAndCounts_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << QString();
    QTest::newRow("the window's bitmap written") << QStringLiteral("bitmap");
    QTest::newRow("rows written through the engine") << QStringLiteral("engine");
    QTest::newRow("the matrix plane replaced") << QStringLiteral("matrix");
    QTest::newRow("another bitmap set") << QStringLiteral("set");
    QTest::newRow("counts changed by hand") << QStringLiteral("counts");
}

// Planes imported and counted once: whatever changes one side after that
// still reaches the matrix and the counts.
void TstProjectImage::laterChangesReachMatrixAndCounts()
{
    QFETCH(QString, change);
    const QSize size(1344, 2000);
    m_image->createMatrixPixelColorDef(size.width(), size.height());
    QVERIFY(m_image->loadHBitmapPlanes());
    quint32 seed = 11;
    // Shifting by 27 leaves five bits, so the cells hold 0 to 31.
    auto next = [&]() { return uint8_t((seed = seed * 1103515245u + 12345u) >> 27); };
    for (int plane = 0; plane < 4; ++plane) {
        HBITMAP b = m_image->hBitmapPlane(plane);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                OrvDibScanLine(b, y)[x] = next();
    }
    auto bitmapBytes = [&]() {
        QByteArray out;
        HBITMAP b = m_image->hBitmapPlane(0);
        for (int y = 0; y < size.height(); ++y)
            out.append(reinterpret_cast<const char *>(OrvDibConstScanLine(b, y)), size.width());
        return out;
    };
    auto counted = [](const QByteArray &cells) {
        QVector<quint32> out(256, 0);
        for (char c : cells)
            ++out[uchar(c)];
        return out;
    };
    const QMatrixPixel *matrix = m_doc->refProjectDoc()->refMatrixPixel();
    // Import, count and import again bring all sides into step. From here on an import or a count
    // could be skipped as already done, so each change below has to be noticed.
    m_image->importImagePlane();
    QVERIFY(m_image->getHistogram(0));
    m_image->importImagePlane();
    QVERIFY(matrix->planeData(0) == bitmapBytes());

    // A row full of 31, a value the random cells also use.
    QByteArray row(size.width(), '\x1f');
    if (change == QLatin1String("bitmap")) {
        // Written straight into the bitmap's memory: no call tells the image that anything has
        // changed.
        OrvDibScanLine(m_image->hBitmapPlane(0), 1234)[77] = 31;
    } else if (change == QLatin1String("engine")) {
        const int rows[] = {0, 1999};
        const QByteArray two = row + row;
        // The two rows lie one after the other in the data, width bytes apart, and go to the first
        // and the last row of the plane.
        QCOMPARE(ToolsSaveHBitmapRows(m_image->toolsDoc(), 0, m_image->hBitmapPlane(0), rows, 2,
                                      reinterpret_cast<const uchar *>(two.constData()), size.width()),
                 0);
    } else if (change == QLatin1String("matrix")) {
        QByteArray other = matrix->planeData(0);
        // Flipping the lowest bit makes sure the cell differs from before. The import then has to
        // overwrite it, since the bitmap is what counts.
        other[5] = char(uchar(other[5]) ^ 1);
        QVERIFY(m_doc->refProjectDoc()->refMatrixPixel()->setPlaneData(0, other));
    } else if (change == QLatin1String("set")) {
        HBITMAP b = OrvCloneDib(m_image->hBitmapPlane(0));
        std::memcpy(OrvDibScanLine(b, 600), row.constData(), size_t(size.width()));
        QVERIFY(m_image->setHBitmapPlane(0, b));
    } else if (change == QLatin1String("counts")) {
        // Shifts the counts without touching a cell, so the later histogram must come from the
        // cells again.
        m_image->updateHistogramValue(0, 200);
    }
    m_image->importImagePlane();
    const QByteArray cells = bitmapBytes();
    QVERIFY(matrix->planeData(0) == cells);
    auto cell = [&](int r, int c) { return int(uchar(cells.at(qsizetype(r) * size.width() + c))); };
    if (change == QLatin1String("bitmap"))
        QCOMPARE(cell(1234, 77), 31);
    // Checks both rows in one comparison: no cell is above 31, so only 31 and 31 add up to 3131.
    if (change == QLatin1String("engine"))
        QCOMPARE(cell(0, 5) * 100 + cell(1999, 1343), 31 * 100 + 31);
    if (change == QLatin1String("set"))
        QCOMPARE(cell(600, 3), 31);
    const quint32 *h = m_image->getHistogram(0);
    QVERIFY(h);
    QCOMPARE(QVector<quint32>(h, h + 256), counted(cells));
    // The engine's own plane has to agree as well; row 600 is the one the replaced bitmap changed.
    QCOMPARE(int(OrvDibConstScanLine(ToolsGetPlaneDIB(m_image->toolsDoc(), 0), 600)[3]),
             int(uchar(cells.at(qsizetype(600) * size.width() + 3))));
}

void TstProjectImage::previewOfLargePlane_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("tall, 1152 x 8000") << QSize(1152, 8000);
    QTest::newRow("wide, 5000 x 300") << QSize(5000, 300);
    QTest::newRow("just over, 700 x 513") << QSize(700, 513);
    QTest::newRow("a line high when shrunk") << QSize(20000, 37);
    QTest::newRow("small, kept") << QSize(300, 200);
}

// The preview a save stores is the whole cylinder plane in RGB, shrunk by
// the header: the same pixels whatever way they are made.
void TstProjectImage::previewOfLargePlane()
{
    QFETCH(QSize, size);
    // Makes the project anew in the same document object, so the image's pointer to it stays
    // valid.
    QVERIFY(m_doc->createProjectDoc(m_dir.filePath(QStringLiteral("large.orv")), size.height()));
    m_image->createMatrixPixelColorDef(size.width(), size.height());
    QVERIFY(m_image->loadHBitmapPlanes());
    HBITMAP plane = m_image->hBitmapPlane(0);
    QCOMPARE(QSize(plane->width, plane->height), size);
    quint32 seed = 7;
    for (int y = 0; y < size.height(); ++y) {
        uchar *row = OrvDibScanLine(plane, y);
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top three bits give 0 to 7.
            row[x] = uchar(seed >> 29); // the first eight colours
        }
    }
    m_image->createPreview();
    // A separate project document is given the whole picture at full size and shrinks it itself,
    // which gives the pixels to expect.
    QProjectDoc expected;
    expected.setPreview(OrvDibToImage(plane).convertToFormat(QImage::Format_RGB32));
    // Two null images would compare equal, so the preview must be there first.
    QVERIFY(!m_doc->refProjectDoc()->refPreview().isNull());
    QCOMPARE(m_doc->refProjectDoc()->refPreview(), expected.refPreview());
}

void TstProjectImage::toolSettings()
{
    QGrhToolsAppSettings s;
    s.setTP_idTool(ToolsId_Pen);
    QCOMPARE(s.idTool(), ToolsId_Pen);
    s.setTP_frgndColorIndex(7, 2);
    // Colour first, then the slot: writing to slot 6 must leave the 7 in slot 2 alone, whichever
    // of the two readers is used.
    s.setTP_frgndColorIndex(9, 6);
    QCOMPARE(s.frgndColorIndex(2), 7);
    QCOMPARE(s.frgndColorIndex()[2], 7);
    s.setTP_thickness(500);
    // Too large a thickness is cut to 99, not refused.
    QCOMPARE(s.TP_thickness(), 99);
    s.setTP_textFaceName(QStringLiteral("DejaVu Sans"));
    QCOMPARE(s.textFaceName(), QStringLiteral("DejaVu Sans"));
    s.setTP_textFaceName(QString(100, QLatin1Char('x')));
    // A name of 100 characters is cut to its first 63.
    QCOMPARE(s.textFaceName().size(), 63);
    s.setTP_resizeDocStretch(true);
    QVERIFY(s.resizeDocStretch());
    // Last, the engine is given the settings as they now stand, cut name and all.
    ToolsInitParameters(s.toolParam(), 0, 0, 0);
}

QTEST_MAIN(TstProjectImage)
#include "tst_projectimage.moc"
