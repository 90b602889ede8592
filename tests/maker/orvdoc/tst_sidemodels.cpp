// Scheme, skeleton and SCS models, step associations and the pixel matrix.
#include <QtTest>

#include "qmatrixpixel.h"
#include "qprojectscheme.h"
#include "qprojectscs.h"
#include "qprojectskel.h"
#include "qstepassociations.h"

// Both ends are inclusive, so R(0, 7) covers eight lines. The base depends on what is counted:
// lines start at 0 and clusters at 1, so check the call before reusing a pair.
typedef QPair<int, int> R;

// Checks the models beside the stitch drawing: items on clusters, SCS zones, modules tied to
// steps, and the planes of palette indexes. The slots share no members; each builds its own model,
// changes it and compares what the model then reports, so they can run alone or in any order. A
// slot with a twin named _data runs once per row of that twin and fetches the columns by name. In
// scheme, skeleton and SCS calls the first argument is often a mode: 1 addresses the project as
// drawn, 3 the elaborated form with the loading clusters added.
class TstSideModels : public QObject
{
    Q_OBJECT

private slots:
    void schemeStepsFollowTheItems();
    void schemeItemsNeverOverlap();
    void clusterInsertAndRemove_data();
    void clusterInsertAndRemove();
    void stretchRemapKeepsItems();
    void elaboratedModeShiftsByTheLoading();
    void scsZonesAndStitchRanges();
    void scsImport_data();
    void scsImport();
    void stepAssociations();
    void matrixResizeKeepsTheSharedCells();
    void matrixResizeMatchesCellByCell_data();
    void matrixResizeMatchesCellByCell();
    void matrixResetClearsEveryPlane();
};

// An item changes the feeds per step of its clusters, and the step list has to follow. With 32
// lines in clusters of 8 there are 4 steps; 4 feeds on clusters 2 and 3 split their 16 lines into
// 4 steps, so the total becomes 6.
void TstSideModels::schemeStepsFollowTheItems()
{
    QProjectScheme s;
    s.initScheme(32, 8);
    QCOMPARE(s.clusters(1), 4);
    QCOMPARE(s.steps(1), 4);
    QVERIFY(!s.useVariableFeeds());
    QVERIFY(s.addItem(2, 3, 4, true));
    QVERIFY(s.useVariableFeeds());
    // Clusters 2 and 3 knit 4 feeds per step: 1 + 4 + 1 steps.
    QCOMPARE(s.steps(1), 6);
    // The vector is indexed from 0 and holds line ranges: 0-7, then four steps of 4 lines over
    // 8-23, then 24-31.
    const QVector<R> steps = s.listSteps(1);
    QCOMPARE(steps.first(), R(0, 7));
    QCOMPARE(steps[1], R(8, 11));
    QCOMPARE(steps.last(), R(24, 31));
    QCOMPARE(s.clusterFeeds(1, 1), 8);
    QCOMPARE(s.clusterFeeds(1, 3), 4);
    QCOMPARE(s.clusterItem(1, 3), R(2, 3));
    QCOMPARE(s.itemLines(R(2, 3)), R(8, 23));
    // Item steps count from 1: step 1 is cluster 1, so the item takes steps 2 to 5. Mode 2 of
    // listItems below gives the same range in steps instead of clusters.
    QCOMPARE(s.itemSteps(1, R(2, 3)), R(2, 5));
    QCOMPARE(s.itemFeedsOrg(1, R(2, 3)), 4);
    QCOMPARE(s.listItems(2), QList<R>{R(2, 5)});
    QCOMPARE(s.lineFeeds(1, 9), 4);
    QCOMPARE(s.lineStep(1, 9), 1);
    // The id of a scheme item is its number of feeds, and refItem gives access to the stored item,
    // so the write shows in the next query.
    s.refItem(1, R(2, 3))->id = 6;
    QCOMPARE(s.itemFeedsOrg(1, R(2, 3)), 6);
}

// A cluster belongs to at most one item, and addItem refuses a clash instead of trimming or
// replacing the item already there.
void TstSideModels::schemeItemsNeverOverlap()
{
    QProjectScheme s;
    s.initScheme(80, 8);
    QVERIFY(s.addItem(3, 5, 4, false));
    // Against the item on 3-5 these share its last cluster, share its first, and enclose it whole.
    // The range 0-1 touches no item, but clusters start at 1.
    QVERIFY(!s.addItem(5, 6, 4, false));
    QVERIFY(!s.addItem(1, 3, 4, false));
    QVERIFY(!s.addItem(2, 8, 4, false));
    QVERIFY(!s.addItem(0, 1, 4, false));
    // Items may touch: 6 follows directly on 5.
    QVERIFY(s.addItem(6, 7, 4, false));
    s.removeItem(R(3, 5));
    QCOMPARE(s.listItems(1), QList<R>{R(6, 7)});
}

// Inserting puts the new clusters above cluster "at", so an item that ends at "at" stays put and
// one that continues past it grows. Removing counts downwards from "at" and includes it: 3 with
// count 2 takes clusters 3 and 2, which deletes the first item and moves (6,7) to (4,5). The line
// total changes by 4 for each cluster.
void TstSideModels::clusterInsertAndRemove_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<R>>("items");
    QTest::addColumn<int>("lines");
    // Items start as (2,3) and (6,7) on 10 clusters of 4 lines.
    QTest::newRow("insert below both") << true << 1 << 2 << QList<R>{R(4, 5), R(8, 9)} << 48;
    QTest::newRow("insert inside the first") << true << 2 << 1 << QList<R>{R(2, 4), R(7, 8)} << 44;
    QTest::newRow("insert above all") << true << 9 << 3 << QList<R>{R(2, 3), R(6, 7)} << 52;
    QTest::newRow("remove below") << false << 1 << 1 << QList<R>{R(1, 2), R(5, 6)} << 36;
    QTest::newRow("remove a whole item") << false << 3 << 2 << QList<R>{R(4, 5)} << 32;
    QTest::newRow("remove part of an item") << false << 7 << 1 << QList<R>{R(2, 3), R(6, 6)} << 36;
    QTest::newRow("remove nothing") << false << 4 << 0 << QList<R>{R(2, 3), R(6, 7)} << 40;
}

void TstSideModels::clusterInsertAndRemove()
{
    QFETCH(bool, insert);
    QFETCH(int, at);
    QFETCH(int, count);
    QProjectSkel k;
    k.initSkel(40, 4);
    QVERIFY(k.addItem(2, 3, QProjectSkel::SkelHook));
    QVERIFY(k.addItem(6, 7, QProjectSkel::SkelSecond));
    if (insert)
        k.insertClustersUp(at, count);
    else
        k.removeClustersDn(at, count);
    // QTEST compares with the column of that name in the current row, so these columns need no
    // QFETCH.
    QTEST(k.listItems(1), "items");
    QTEST(k.lines(1), "lines");
}

// Items survive a change of height by way of an image with one byte per line: the items are
// painted into it, the caller scales it, and remapItems reads the new ranges back. Properties that
// the image does not hold, such as the hook number, must be carried over from the old items.
void TstSideModels::stretchRemapKeepsItems()
{
    QProjectSkel k;
    k.initSkel(16, 4);
    QProjectSkelItem *hook = k.addItem(2, 2, QProjectSkel::SkelHook);
    hook->hook = 7;
    QVector<uchar> image;
    k.buildPlaneImage(image, 16, 4);
    QCOMPARE(image.size(), 16);
    QCOMPARE(image[4], uchar(1));
    QCOMPARE(image[3], uchar(0));
    // Doubled by nearest neighbour, as the view scales it.
    QVector<uchar> doubled;
    for (uchar b : image)
        doubled << b << b;
    k.remapItems(doubled, 4);
    k.setSize(32, 4);
    QCOMPARE(k.listItems(1), QList<R>{R(3, 4)});
    QCOMPARE(k.refItem(1, R(3, 4))->hook, 7);
    // The start welt hook is a hook on cluster 1; here that cluster is empty.
    QVERIFY(!k.isStartWeltHook(1));
}

// The elaborated form puts loading clusters round the drawing, here 2 in front and 1 behind, and
// every item moves up by those in front.
void TstSideModels::elaboratedModeShiftsByTheLoading()
{
    QProjectScheme s;
    s.initScheme(32, 8);
    s.addItem(2, 2, 4, false);
    s.buildSchemeEla(2, 1);
    // Two clusters of 8 lines, the 32 drawn lines, and one cluster more: 56 lines. The item on
    // cluster 2 lands on 4.
    QCOMPARE(s.lines(3), 16 + 32 + 8);
    QCOMPARE(s.listItems(3), QList<R>{R(4, 4)});
    QCOMPARE(s.lineMglFromDis(0), R(16, 16));
    QProjectSkel k;
    k.initSkel(32, 8);
    k.addItem(1, 1, QProjectSkel::SkelHook);
    QVERIFY(k.isStartWeltHook(1));
    // The skeleton is given the same loading as the scheme, so cluster 1 becomes 3 and both models
    // stay aligned.
    k.buildSkelEla(&s, 2, 1);
    QCOMPARE(k.listItems(3), QList<R>{R(3, 3)});
    QCOMPARE(k.clusterItemId(3, 3), int(QProjectSkel::SkelHook));
}

// Follows zones from the drawn clusters to the elaborated ones, where the stitch ranges with their
// acquired values hang. It then checks that rebuilding, copying and discarding treat those values
// correctly.
void TstSideModels::scsZonesAndStitchRanges()
{
    QProjectScs scs;
    scs.initScs(40, 8);
    auto *z = new QProjectScsZone;
    z->feedsEnabled = {1, 2};
    z->name = QStringLiteral("Z");
    QVERIFY(scs.insertZone(1, z));
    // One zone per cluster: a second zone on cluster 1 is refused.
    QVERIFY(!scs.insertZone(1, new QProjectScsZone));
    QVERIFY(scs.insertZone(3, new QProjectScsZone));
    QVERIFY(scs.hasZone(1, 3));
    QVERIFY(!scs.hasZone(1, 2));
    int first = 0, index = 0;
    // The search reports through its last two arguments: the cluster where the zone starts, and
    // its place in the zone list counted from 0. A miss returns null and sets the index to -1.
    QCOMPARE(scs.findZone(1, 3, first, index)->hasFeedsEnabled(), false);
    QCOMPARE(first, 3);
    QCOMPARE(index, 1);
    QVERIFY(!scs.findZone(1, 2, first, index));
    QCOMPARE(index, -1);

    // One loading cluster in front shifts the zones from 1 and 3 to 2 and 4. A null scheme is
    // accepted here.
    scs.buildScsEla(nullptr, 1, 0);
    QCOMPARE(scs.listZone(3), (QList<int>{2, 4}));
    QProjectScsZoneMgl *m = scs.refZone(3, 2)->addZoneMgl();
    m->name = QStringLiteral("A");
    m->setAssorbimento(3, 42);
    // A feed without an acquired value reads -1, which keeps it apart from a real 0.
    QCOMPARE(m->getAssorbimento(2), -1);
    // A rebuild keeps the acquired ranges of zones that stayed.
    scs.buildScsEla(nullptr, 1, 0);
    QCOMPARE(scs.refZone(3, 2)->refZoneMgl(0)->getAssorbimento(3), 42);
    // Copies are deep: clearing the ranges in the copy must leave those of the original.
    QProjectScs copy = scs;
    copy.refZone(3, 2)->clearZoneMgl();
    QCOMPARE(scs.refZone(3, 2)->countZoneMgl(), 1);

    // Control and acquisition exclude each other; switching one off switches the other on.
    scs.setModeControl(true);
    QVERIFY(scs.isModeControl() && !scs.isModeAcquisition());
    scs.setModeControl(false);
    QVERIFY(!scs.isModeControl() && scs.isModeAcquisition());
    // Acquired data are dropped only while SCS is off.
    scs.flags |= QProjectScs::ScsEnabled;
    scs.discardZoneData();
    QCOMPARE(scs.refZone(3, 2)->countZoneMgl(), 1);
    scs.flags &= ~quint32(QProjectScs::ScsEnabled);
    scs.discardZoneData();
    QCOMPARE(scs.refZone(3, 2)->countZoneMgl(), 0);
}

// Only the first row is well formed for the range "A" and version 5 that scsImport sets up; each
// other row spoils one thing. The "not a number" row fails after valid numbers on the same line,
// so it also shows that values read before the error are not kept.
void TstSideModels::scsImport_data()
{
    QTest::addColumn<QByteArray>("dat");
    QTest::addColumn<bool>("ok");
    const QByteArray line = "ZONA_SCS A 3 4 1000 1000 0 0 0 0 0 0 0 0 0 0 0 0 0 0 9 \r\n";
    QTest::newRow("good") << QByteArray("VERSIONE_SCS 5\r\n" + line) << true;
    QTest::newRow("other version") << QByteArray("VERSIONE_SCS 6\r\n" + line) << false;
    QTest::newRow("other range name") << QByteArray("VERSIONE_SCS 5\r\n" + QByteArray(line).replace(" A ", " B ")) << false;
    QTest::newRow("missing line") << QByteArray("VERSIONE_SCS 5\r\n") << false;
    QTest::newRow("short line") << QByteArray("VERSIONE_SCS 5\r\nZONA_SCS A 3 4 1000\r\n") << false;
    QTest::newRow("not a number") << QByteArray("VERSIONE_SCS 5\r\n" + QByteArray(line).replace("1000 1000", "1000 mille")) << false;
    // The length is given because the data starts with a zero byte, which would otherwise end the
    // string at once.
    QTest::newRow("binary") << QByteArray("\0\1\2\3", 4) << false;
}

// An import is all or nothing: a good file fills the range of the same name, a bad one leaves the
// whole model equal to the copy taken before.
void TstSideModels::scsImport()
{
    QFETCH(QByteArray, dat);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dat);
    // Closing flushes the buffered bytes, so the import that opens the path itself sees the whole
    // file.
    f.close();
    QProjectScs scs;
    scs.initScs(24, 8);
    scs.insertZone(1, new QProjectScsZone);
    scs.buildScsEla(nullptr, 0, 0);
    // The import fills ranges that exist already and matches them by name, so "A" has to be there
    // first.
    scs.refZone(3, 1)->addZoneMgl()->name = QStringLiteral("A");
    const QProjectScs before = scs;
    QCOMPARE(scs.import(path, 5), ok);
    if (!ok) {
        QVERIFY(scs == before);
        return;
    }
    const QProjectScsZoneMgl *m = scs.refZone(3, 1)->refZoneMgl(0);
    QCOMPARE(m->value1, 3);
    QCOMPARE(m->value2, 4);
    QCOMPARE(m->getAssorbimento(1), 1000);
    QCOMPARE(m->valueEnd, 9);
}

// Steps count from 0 here. Equal neighbours are reported as one range, and a change of module
// starts a new one.
void TstSideModels::stepAssociations()
{
    QStepAssociations a;
    a.initStepsAssociation(8);
    a.setStepRangeAssociation(1, 2, 3, 0x111111);
    a.setStepRangeAssociation(3, 3, 4, 0x222222);
    a.setStepRangeAssociation(6, 9, 3, 0x111111);
    // Setting a range past the end extends the list: 8 steps grow to 10 to hold step 9.
    QCOMPARE(a.listStepsAssociation().size(), 10);
    QList<int> modules;
    QList<QRgb> colours;
    QCOMPARE(a.listStepsAssociationRanges(modules, colours), (QList<R>{R(1, 2), R(3, 3), R(6, 9)}));
    QCOMPARE(modules, (QList<int>{3, 4, 3}));
    QCOMPARE(colours.at(1), QRgb(0x222222));
    // A step without a module is listed as 0, so the result has one entry for each step asked for.
    QCOMPARE(a.listStepsAssociationInRange(2, 4), (QList<int>{3, 4, 0}));
    // The arguments are the position and a count: steps 1 and 2 go and the rest close up, so 3
    // becomes 1 and 6-9 become 4-7.
    a.removeStepAssociation(1, 2);
    QCOMPARE(a.listStepsAssociationRanges(), (QList<R>{R(1, 1), R(4, 7)}));
    a.insertStepAssociation(0, 2, 5, 0x333333);
    QCOMPARE(a.listStepsAssociationRanges().first(), R(0, 1));
    // The range may reach beyond the last step.
    a.clearStepRangeAssociation(0, 100);
    QVERIFY(a.listStepsAssociationRanges().isEmpty());
    auto *assoc = new QModuleMglAssociation;
    assoc->addModuleAssoc(1, 10, QStringLiteral("a.mgl"));
    assoc->addModuleAssoc(11, 20, QStringLiteral("a.mgl"));
    a.inserModuleMglAssociation(2, assoc);
    // Two module ranges use the same file, which is listed once.
    QCOMPARE(a.refModuleMglAssociation(2)->listModulesAssociated(), QStringList{QStringLiteral("a.mgl")});
    QVERIFY(a.hasModuleMglAssociation(2));
}

// Sizes are given as columns then rows, but cells as row then column. Cells keep their row and
// column across a resize, although their offset in the plane changes with the width.
void TstSideModels::matrixResizeKeepsTheSharedCells()
{
    QMatrixPixel m;
    QVERIFY(!m.resizeMatrixPixel(0, 5));
    QVERIFY(!m.resizeMatrixPixel(-1, 5));
    // Ten thousand million cells per plane are over the limit, so the call fails like the zero and
    // negative sizes.
    QVERIFY(!m.resizeMatrixPixel(100000, 100000));
    QVERIFY(m.resizeMatrixPixel(4, 3));
    m.setPixelPaletteIndex(2, 3, 9, 0);
    m.setPixelPaletteIndex(0, 0, 7, 3);
    m.setPixelPaletteIndex(9, 9, 7, 0);   // outside: ignored
    QVERIFY(m.resizeMatrixPixel(6, 5));
    QCOMPARE(m.pixelPaletteIndex(2, 3, 0), uchar(9));
    QCOMPARE(m.pixelPaletteIndex(0, 0, 3), uchar(7));
    QCOMPARE(m.pixelPaletteIndex(4, 5, 0), uchar(0));
    // Shrinking to 2 by 2 drops cell 2,3 and keeps 0,0, in the other planes as well as in plane 0.
    QVERIFY(m.resizeMatrixPixel(2, 2));
    QCOMPARE(m.planeData(0).size(), 4);
    QCOMPARE(m.pixelPaletteIndex(0, 0, 3), uchar(7));
    QCOMPARE(m.pixelPaletteIndex(0, 0, 7), uchar(0));
}

// The sizes cover both directions, changed and unchanged widths, and planes small and large. With
// an unchanged width the old rows stay contiguous; with a new one each row moves to another
// offset.
void TstSideModels::matrixResizeMatchesCellByCell_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Large planes are written in pieces over the thread pool.
    QTest::newRow("rows added, small") << 7 << 5 << 7 << 9;
    QTest::newRow("rows taken, small") << 7 << 9 << 7 << 4;
    QTest::newRow("columns added") << 5 << 6 << 9 << 6;
    QTest::newRow("columns taken, rows added") << 9 << 6 << 4 << 8;
    QTest::newRow("rows added, large") << 1152 << 200 << 1152 << 8008;
    QTest::newRow("rows taken, large") << 1152 << 8008 << 1152 << 8000;
    QTest::newRow("rows added, large, odd width") << 1153 << 1001 << 1153 << 1999;
    QTest::newRow("columns added, large") << 1000 << 1200 << 1152 << 1200;
    QTest::newRow("same size, large") << 1152 << 1000 << 1152 << 1000;
}

// A resize against the cells it must give, each read on its own: the old
// cell where both sizes have it, else 0; every plane, and a new size given
// with its planes at once.
void TstSideModels::matrixResizeMatchesCellByCell()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, width);
    QFETCH(int, height);
    QMatrixPixel m;
    QVERIFY(m.resizeMatrixPixel(cols, rows));
    QByteArray old[QMatrixPixel::PlaneCount];
    for (int p = 0; p < QMatrixPixel::PlaneCount; ++p) {
        old[p] = QByteArray(qsizetype(cols) * rows, Qt::Uninitialized);
        // The values run from 1 to 251 and are never 0, so a kept cell cannot pass for a cleared
        // one. They also depend on plane and row: with 7 columns, cell 8 of plane 1 gives 56 + 13
        // + 1 = 70, stored as 71.
        for (qsizetype i = 0; i < old[p].size(); ++i)
            old[p][i] = char((i * 7 + p * 13 + i / cols) % 251 + 1);
        QVERIFY(m.setPlaneData(p, old[p]));
    }
    // Work on a copy, since m with its old size is the starting point of the later checks too.
    QMatrixPixel resized = m;
    QVERIFY(resized.resizeMatrixPixel(width, height));
    QCOMPARE(resized.columns(), width);
    QCOMPARE(resized.rows(), height);
    for (int p = 0; p < QMatrixPixel::PlaneCount; ++p) {
        const QByteArray got = resized.planeData(p);
        QCOMPARE(got.size(), qsizetype(width) * height);
        QCOMPARE(QMatrixPixel::resizedPlane(old[p], cols, rows, width, height), got);
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                // The old plane is indexed with the old width and the new one with the new width;
                // mixing them up would skew every row after the first.
                const char want = r < rows && c < cols ? old[p].at(qsizetype(r) * cols + c) : char(0);
                if (got.at(qsizetype(r) * width + c) != want)
                    QFAIL(qPrintable(QStringLiteral("plane %1 cell %2,%3").arg(p).arg(r).arg(c)));
            }
    }
    // An empty plane comes out as zeros.
    const QByteArray zeros = QMatrixPixel::resizedPlane(QByteArray(), cols, rows, width, height);
    QCOMPARE(zeros, QByteArray(qsizetype(width) * height, 0));

    // All planes at once: the matrix a resize and a plane set each leave.
    QByteArray planes[QMatrixPixel::PlaneCount];
    // Each plane gets the contents of the next one, so a plane that setPlanes left as it was or
    // put in the wrong place would show up in the comparison.
    for (int p = 0; p < QMatrixPixel::PlaneCount; ++p)
        planes[p] = resized.planeData((p + 1) % QMatrixPixel::PlaneCount);
    QMatrixPixel given = m;
    QVERIFY(given.setPlanes(width, height, planes));
    QMatrixPixel stepwise = m;
    QVERIFY(stepwise.resizeMatrixPixel(width, height));
    for (int p = 0; p < QMatrixPixel::PlaneCount; ++p)
        QVERIFY(stepwise.setPlaneData(p, planes[p]));
    QVERIFY(given == stepwise);
    // A plane of another size, or a size a resize refuses: nothing changes.
    QMatrixPixel refused = m;
    // One byte short in a single plane is enough to refuse the set, and the planes of correct size
    // must not be taken over either.
    planes[2].chop(1);
    QVERIFY(!refused.setPlanes(width, height, planes));
    QVERIFY(refused == m);
    QVERIFY(!refused.setPlanes(0, height, planes));
    QVERIFY(refused == m);
}

// The planes of a reset matrix share one cleared array: a cell written in
// one plane shows in no other.
void TstSideModels::matrixResetClearsEveryPlane()
{
    QMatrixPixel m;
    QVERIFY(m.resizeMatrixPixel(4, 3));
    // Plane p is filled with 5 + p, so after the refused resets plane 2 must still read 7.
    for (int plane = 0; plane < QMatrixPixel::PlaneCount; ++plane)
        m.fillPlane(plane, uchar(5 + plane));
    QVERIFY(!m.resetMatrixPixel(0, 5));
    QVERIFY(!m.resetMatrixPixel(100000, 100000));
    QCOMPARE(m.columns(), 4);
    QCOMPARE(m.pixelPaletteIndex(1, 1, 2), uchar(7));
    QVERIFY(m.resetMatrixPixel(6, 5));
    QCOMPARE(m.columns(), 6);
    QCOMPARE(m.rows(), 5);
    for (int plane = 0; plane < QMatrixPixel::PlaneCount; ++plane)
        QCOMPARE(m.planeData(plane), QByteArray(30, '\0'));
    // Stays true only until a cell is written; the write below must end it.
    QVERIFY(m.planesCleared());
    m.setPixelPaletteIndex(4, 5, 9, 1);
    QVERIFY(!m.planesCleared());
    m.fillPlane(3, 2);
    // Filling plane 3 must detach that plane alone: the cell in plane 1 keeps its 9 and the planes
    // on either side stay as they were.
    QCOMPARE(m.pixelPaletteIndex(4, 5, 1), uchar(9));
    QCOMPARE(m.planeData(0), QByteArray(30, '\0'));
    QCOMPARE(m.planeData(2), QByteArray(30, '\0'));
    QCOMPARE(m.planeData(3), QByteArray(30, '\2'));
    QCOMPARE(m.pixelPaletteIndex(4, 5, 0), uchar(0));
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it, or its meta object is missing at link time.
QTEST_MAIN(TstSideModels)
#include "tst_sidemodels.moc"
