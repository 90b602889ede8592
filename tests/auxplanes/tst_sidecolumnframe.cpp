// The frame the scheme, skeleton and SCS columns share: which drawing line
// and cluster lie under a pixel row at a given zoom and scroll, where a
// range of clusters or lines is painted, where the cluster lines fall and
// which number each carries, the cluster-range selection, the undo history
// of model copies and the resampling of a stretch.

#include "auxplanes/qclusterselection.h"
#include "auxplanes/qsidecolumnframe.h"
#include "auxplanes/qsidecolumnhistory.h"
#include "auxplanes/qsidecolumnpicture.h"
#include "auxplanes/qskelview.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

// Qt Test runs the private slots as tests, apart from initTestCase and the slots ending in _data.
// The class holds no fields and the tests build their own objects, so a test can be run alone or
// moved without upsetting another.
class TstSideColumnFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. Test mode is process-wide and points the
    // writable standard paths at test directories, so it has to be on before a test creates
    // something that might read or save settings.
    void initTestCase();

    void rowToLineAndCluster_data();
    void rowToLineAndCluster();
    void bandsCoverTheirClusters_data();
    void bandsCoverTheirClusters();
    void clusterLines_data();
    void clusterLines();
    void clusterCountAndLinesPerCluster();
    void selectionPresses_data();
    void selectionPresses();
    void selectionToDrawingLines();
    void historyUndoRedo();
    void historyIsBounded();
    void pictureKeepsTiles();
    void stretchResamplesNearestLine();
    void viewFollowsScrollAndZoom();
};

void TstSideColumnFrame::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Supplies the rows for rowToLineAndCluster, which Qt Test runs once per row. The expected line is
// (y + scroll) / zoom cut to a whole number, and the expected cluster is count - line / lpc in
// whole numbers, so clusters count down from the top.
void TstSideColumnFrame::rowToLineAndCluster_data()
{
    // The type given here must match what the rows stream in: y is a qreal, so the rows write 0.0
    // and not 0, which Qt Test would reject as an int.
    QTest::addColumn<qreal>("y");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lpc");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("cluster");

    // 12 clusters of 8 lines: line 0 is in the top cluster (12), line 95 in cluster 1.
    QTest::newRow("top, zoom 1") << 0.0 << 0 << 1 << 12 << 8 << 0 << 12;
    QTest::newRow("last line of the top cluster") << 7.0 << 0 << 1 << 12 << 8 << 7 << 12;
    QTest::newRow("first line of the next") << 8.0 << 0 << 1 << 12 << 8 << 8 << 11;
    QTest::newRow("bottom line is cluster 1") << 95.0 << 0 << 1 << 12 << 8 << 95 << 1;
    // One line past the end gives cluster 0: 96 / 8 = 12 and 12 - 12 = 0. Real clusters start at
    // 1, so 0 can stand for no cluster.
    QTest::newRow("below the drawing") << 96.0 << 0 << 1 << 12 << 8 << 96 << 0;
    QTest::newRow("zoom 4 truncates") << 7.0 << 0 << 4 << 12 << 8 << 1 << 12;
    QTest::newRow("zoom 4, scroll adds before dividing") << 5.0 << 10 << 4 << 12 << 8 << 3 << 12;
    QTest::newRow("zoom 3, scrolled") << 0.0 << 100 << 3 << 12 << 8 << 33 << 8;
    QTest::newRow("zoom 16, last pixel of line 0") << 15.0 << 0 << 16 << 12 << 8 << 0 << 12;
    QTest::newRow("zoom 16, first pixel of line 1") << 16.0 << 0 << 16 << 12 << 8 << 1 << 12;
    // The scroll is in screen pixels, not drawing lines: (0.5 + 1520) / 16 cuts to 95, the last
    // line of the drawing.
    QTest::newRow("zoom 16, scrolled to cluster 1") << 0.5 << 1520 << 16 << 12 << 8 << 95 << 1;
    QTest::newRow("fractional y") << 7.9 << 0 << 2 << 12 << 8 << 3 << 12;
    QTest::newRow("part cluster at the top") << 0.0 << 0 << 1 << 12 << 5 << 0 << 12;
    // With 0 lines per cluster the line is still worked out, but the cluster must come back as 0
    // instead of dividing by zero.
    QTest::newRow("no lines per cluster") << 10.0 << 0 << 1 << 12 << 0 << 10 << 0;
}

void TstSideColumnFrame::rowToLineAndCluster()
{
    QFETCH(qreal, y);
    QFETCH(int, scroll);
    QFETCH(int, zoom);
    QFETCH(int, count);
    QFETCH(int, lpc);
    QFETCH(int, line);
    QFETCH(int, cluster);

    QSideColumnFrame frame;
    // Zoom and scroll are state kept in the frame, so both are set before a row is asked about;
    // lineAt and clusterAt take neither as an argument.
    frame.followZoom(zoom);
    frame.setVScroll(scroll);
    QCOMPARE(frame.lineAt(y), line);
    QCOMPARE(frame.clusterAt(y, count, lpc), cluster);
}

// The band's top is (12 - last) * 8 * zoom - scroll and its height is (last - first + 1) * 8 *
// zoom. The higher cluster number lies nearer the top, so last decides the top edge.
void TstSideColumnFrame::bandsCoverTheirClusters_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QRect>("band");

    // 12 clusters of 8 lines, column 32 pixels wide.
    QTest::newRow("top cluster, zoom 1") << 1 << 0 << 12 << 12 << QRect(0, 0, 32, 8);
    QTest::newRow("cluster 1, zoom 1") << 1 << 0 << 1 << 1 << QRect(0, 88, 32, 8);
    // A band scrolled partly out of view keeps its negative top and full height; it is not clipped
    // to the column.
    QTest::newRow("top cluster, zoom 2, scrolled") << 2 << 10 << 12 << 12 << QRect(0, -10, 32, 16);
    // Cluster 5 starts at line (12 - 5) * 8 = 56, so the top is 56 * 2 - 10 = 102; three clusters
    // of 16 pixels make the height 48.
    QTest::newRow("range 3..5, zoom 2, scrolled") << 2 << 10 << 3 << 5 << QRect(0, 102, 32, 48);
    QTest::newRow("whole drawing, zoom 5") << 5 << 0 << 1 << 12 << QRect(0, 0, 32, 480);
}

void TstSideColumnFrame::bandsCoverTheirClusters()
{
    QFETCH(int, zoom);
    QFETCH(int, scroll);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QRect, band);

    QSideColumnFrame frame;
    frame.followZoom(zoom);
    frame.setVScroll(scroll);
    const QRect got = frame.clusterBand(first, last, 12, 8, 0, 32);
    QCOMPARE(got, band);
    // Painting and pressing agree: the band's first and last rows lie in
    // the range's top and bottom clusters.
    QCOMPARE(frame.clusterAt(got.top(), 12, 8), last);
    QCOMPARE(frame.clusterAt(got.bottom(), 12, 8), first);
    // The same range as drawing lines from the top gives the same band.
    const int topLine = (12 - last) * 8;
    const int bottomLine = (12 - first + 1) * 8 - 1;
    QCOMPARE(frame.lineBand(topLine, bottomLine, 0, 32), band);
}

// Here total is a height in zoomed pixels, and the lines are lpc * zoom pixels apart. They are
// counted up from the bottom edge, which carries number 1, so a height of 48 at 16 pixels per
// cluster gives four lines for three clusters.
void TstSideColumnFrame::clusterLines_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("lpc");
    QTest::addColumn<QVector<int>>("ys");
    QTest::addColumn<QVector<int>>("numbers");

    QTest::newRow("whole clusters") << 2 << 0 << 48 << 8 << QVector<int>{0, 16, 32, 48} << QVector<int>{4, 3, 2, 1};
    // The remainder goes to the top: 20 - 2 * 8 = 4, so the first line falls at 4 and the 4 pixels
    // above it are the part cluster.
    QTest::newRow("part cluster at the top") << 1 << 0 << 20 << 8 << QVector<int>{4, 12, 20} << QVector<int>{3, 2, 1};
    // Scrolling shifts the positions by -20 and leaves the numbers alone. Lines above the view, at
    // -20 and -4, are still returned.
    QTest::newRow("scrolled") << 2 << 20 << 48 << 8 << QVector<int>{-20, -4, 12, 28} << QVector<int>{4, 3, 2, 1};
    // At zoom 0 the spacing is 0 pixels, and stepping by it would never reach the end, so an empty
    // list is expected.
    QTest::newRow("under a pixel per cluster") << 0 << 0 << 48 << 8 << QVector<int>{} << QVector<int>{};
    QTest::newRow("no lines per cluster") << 2 << 0 << 48 << 0 << QVector<int>{} << QVector<int>{};
}

void TstSideColumnFrame::clusterLines()
{
    QFETCH(int, zoom);
    QFETCH(int, scroll);
    QFETCH(int, total);
    QFETCH(int, lpc);
    QFETCH(QVector<int>, ys);
    QFETCH(QVector<int>, numbers);

    QSideColumnFrame frame;
    frame.followZoom(zoom);
    frame.setVScroll(scroll);
    QVector<int> gotYs;
    QVector<int> gotNumbers;
    for (const QSideColumnFrame::ClusterLine &line : frame.clusterLines(total, lpc)) {
        gotYs.append(line.y);
        gotNumbers.append(line.number);
    }
    QCOMPARE(gotYs, ys);
    QCOMPARE(gotNumbers, numbers);
}

void TstSideColumnFrame::clusterCountAndLinesPerCluster()
{
    QSideColumnFrame frame;
    QCOMPARE(frame.linesPerCluster(), 8);
    QCOMPARE(frame.zoom(), 1.0f);
    QVERIFY(!frame.numbersShown());
    frame.setDrawingSize(QSize(200, 100));
    // A part cluster is not counted: 100 / 8 leaves 4 lines over and gives 12.
    QCOMPARE(frame.countClusters(8), 12);
    QCOMPARE(frame.clusterCount(), 12);
    QCOMPARE(frame.countClusters(0), 0);
    // Zero is raised to 1 when it is stored, so linesPerCluster() stays fit to divide by, whereas
    // countClusters takes its argument as given and answers 0 for 0.
    frame.takeLinesPerCluster(0);
    QCOMPARE(frame.linesPerCluster(), 1);
    frame.takeLinesPerCluster(6);
    QCOMPARE(frame.linesPerCluster(), 6);
    // setLines changes the height and keeps the width of 200; the 30 lines then make 30 / 6 = 5
    // clusters.
    frame.setLines(30);
    QCOMPARE(frame.drawingSize(), QSize(200, 30));
    QCOMPARE(frame.countClusters(frame.linesPerCluster()), 5);

    // Numbers and icons appear from different zooms: numbers are off at 1 and on at 2, icons are
    // still off at 2 and on at 5.
    frame.followZoom(2);
    QVERIFY(frame.numbersShown());
    QVERIFY(!frame.iconsShown());
    frame.followZoom(5);
    QVERIFY(frame.iconsShown());
}

// The rows give a range, one press and the result. State 1 means a range is held; state 0 goes
// with both bounds at -1.
void TstSideColumnFrame::selectionPresses_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("cluster");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("newLow");
    QTest::addColumn<int>("newHigh");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("ctrl next above high") << 3 << 5 << 6 << ctrl << 1 << 3 << 6;
    QTest::newRow("ctrl next below low") << 3 << 5 << 2 << ctrl << 1 << 2 << 5;
    QTest::newRow("ctrl on high itself") << 3 << 5 << 5 << ctrl << 1 << 3 << 5;
    // With low and high both 5, cluster 4 adjoins both ends and high is the one that moves. The
    // range is then reversed, 5..4, until settle puts it in order.
    QTest::newRow("ctrl below a single cluster moves high") << 5 << 5 << 4 << ctrl << 1 << 5 << 4;
    QTest::newRow("ctrl far away starts anew") << 3 << 5 << 9 << ctrl << 1 << 9 << 9;
    // A Ctrl press strictly between the bounds clears the range, while one on the high bound, as
    // in the 3..5 row above, keeps it.
    QTest::newRow("ctrl inside drops the range") << 3 << 7 << 5 << ctrl << 0 << -1 << -1;
    QTest::newRow("ctrl wins over shift") << 3 << 7 << 5 << (ctrl | shift) << 0 << -1 << -1;
    QTest::newRow("shift below") << 3 << 5 << 1 << shift << 1 << 1 << 5;
    QTest::newRow("shift above") << 3 << 5 << 10 << shift << 1 << 3 << 10;
    QTest::newRow("shift inside keeps") << 3 << 7 << 5 << shift << 1 << 3 << 7;
    QTest::newRow("plain press drops") << 3 << 5 << 4 << 0 << 0 << -1 << -1;
}

void TstSideColumnFrame::selectionPresses()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, cluster);
    QFETCH(int, modifiers);
    QFETCH(int, state);
    QFETCH(int, newLow);
    QFETCH(int, newHigh);

    QClusterSelection selection;
    // start(low) gives a range of one cluster, and a Shift press above it raises high. This builds
    // the row's range through the public calls before the press under test.
    selection.start(low);
    if (high != low) {
        selection.press(high, Qt::ShiftModifier);
        QCOMPARE(selection.high(), high);
    }
    selection.press(cluster, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(selection.state(), state);
    QCOMPARE(selection.low(), newLow);
    QCOMPARE(selection.high(), newHigh);
}

void TstSideColumnFrame::selectionToDrawingLines()
{
    QClusterSelection selection;
    // Before start the pair (-1, -1) means there are no lines to work on; callers must check for
    // it before using the values as line numbers.
    QCOMPARE(selection.settle(12, 8), qMakePair(-1, -1));
    QVERIFY(!selection.isSelecting());

    // Grown downwards with Ctrl past a single cluster: the bounds come out
    // reversed and are put in order.
    selection.start(5);
    selection.press(4, Qt::ControlModifier);
    selection.press(3, Qt::ControlModifier);
    // Clusters 3..5 of 12 run from line (12 - 5) * 8 = 56 to line (12 - 3 + 1) * 8 - 1 = 79, both
    // inclusive.
    QCOMPARE(selection.settle(12, 8), qMakePair(56, 79));
    QCOMPARE(selection.low(), 3);
    QCOMPARE(selection.high(), 5);
    QVERIFY(selection.isSelecting());

    // The lines given lie exactly in the selected clusters.
    QCOMPARE(QSideColumnFrame::clusterOfLine(56, 12, 8), 5);
    QCOMPARE(QSideColumnFrame::clusterOfLine(55, 12, 8), 6);
    QCOMPARE(QSideColumnFrame::clusterOfLine(79, 12, 8), 3);
    QCOMPARE(QSideColumnFrame::clusterOfLine(80, 12, 8), 2);
    // Settling a second time gives the same lines, so the swap of reversed bounds does not flip an
    // ordered range back.
    QCOMPARE(selection.settle(12, 8), qMakePair(56, 79));

    selection.clear();
    QCOMPARE(selection.settle(12, 8), qMakePair(-1, -1));
}

namespace {
// The history is a template over the model type; a single int is enough to tell which copy came
// back.
struct Model
{
    int value = 0;
};
} // namespace

void TstSideColumnFrame::historyUndoRedo()
{
    QSideColumnHistory<Model> history;
    Model model;
    QVERIFY(!history.undo(&model));
    QVERIFY(!history.redo(&model));

    model.value = 1;
    // keep is called before the change, so it stores the state to return to. After the two calls 1
    // and 2 are stored, and 3 is held by the model alone.
    history.keep(model);
    model.value = 2;
    history.keep(model);
    model.value = 3;
    QCOMPARE(history.undoCount(), 2);

    // A null target is refused before a step is taken off, so the count stays at 2 and no copy is
    // lost.
    QVERIFY(!history.undo(nullptr));
    QCOMPARE(history.undoCount(), 2);

    // Undo hands back the last copy and puts the model's present value on the redo side, which is
    // how 3 and then 2 become available to redo.
    QVERIFY(history.undo(&model));
    QCOMPARE(model.value, 2);
    QVERIFY(history.undo(&model));
    QCOMPARE(model.value, 1);
    // With nothing left to undo the call returns false and leaves the model as it was.
    QVERIFY(!history.undo(&model));
    QCOMPARE(model.value, 1);
    QCOMPARE(history.redoCount(), 2);

    QVERIFY(history.redo(&model));
    QCOMPARE(model.value, 2);
    QCOMPARE(history.undoCount(), 1);

    // A new resize forgets what was undone.
    history.keep(model);
    QCOMPARE(history.redoCount(), 0);
    QCOMPARE(history.undoCount(), 2);

    history.clear();
    QCOMPARE(history.undoCount(), 0);
    QVERIFY(!history.undo(&model));
    QCOMPARE(model.value, 2);
}

void TstSideColumnFrame::historyIsBounded()
{
    QSideColumnHistory<Model> history;
    Model model;
    const int kept = QSideColumnHistory<Model>::kMaxSteps;
    for (int i = 0; i < kept + 10; ++i) {
        model.value = i;
        history.keep(model);
    }
    // Values 0 to kept + 9 were stored, ten more than fit. Dropping 0 to 9 leaves 10 as the
    // oldest, which the last undo below returns.
    QCOMPARE(history.undoCount(), kept);
    int undone = 0;
    while (history.undo(&model))
        ++undone;
    QCOMPARE(undone, kept);
    // The oldest copies went first.
    QCOMPARE(model.value, 10);
}

void TstSideColumnFrame::pictureKeepsTiles()
{
    // Content row r painted in grey level r % 256, the tile's own painter.
    QSideColumnPicture picture;
    int renders = 0;
    // The painter's origin is the tile's own top, so rows are drawn from 0 while top + y gives the
    // content row. The red channel thus shows which content row landed on a pixel, and renders
    // counts the tiles painted.
    const auto render = [&](QPainter &p, int top, int height) {
        ++renders;
        for (int y = 0; y < height; ++y)
            p.fillRect(0, y, 20, 1, QColor((top + y) % 256, 0, 0));
    };
    QImage target(20, 300, QImage::Format_RGB32);
    auto paint = [&](int scroll, const QVector<qint64> &key) {
        // The painter lives inside the lambda so that it has ended before the test reads pixels
        // from target.
        QPainter p(&target);
        picture.paint(&p, QRect(0, 0, 20, 300), scroll, 20, key, render);
    };
    const int tile = QSideColumnPicture::kTileHeight;
    paint(0, {1});
    QCOMPARE(renders, 1); // rows 0..299: the first tile
    QCOMPARE(target.pixelColor(0, 10).red(), 10);
    // The same again, and a scroll within the tile kept: nothing rendered.
    paint(0, {1});
    // The view now needs rows 100 to 399, still inside the first tile, so the count stays at 1 and
    // pixel row 10 shows content row 110.
    paint(100, {1});
    QCOMPARE(renders, 1);
    QCOMPARE(target.pixelColor(0, 10).red(), 110);
    // Across the tiles' border one more tile, drawn in its place.
    paint(tile - 100, {1});
    QCOMPARE(renders, 2);
    // With the scroll at tile - 100, pixel row 99 is the first tile's last row and row 100 starts
    // the second. Row 103 shows content row tile + 3, and its expected 3 relies on kTileHeight
    // being a multiple of 256.
    QCOMPARE(target.pixelColor(0, 99).red(), (tile - 1) % 256);
    QCOMPARE(target.pixelColor(0, 103).red(), 3);
    QCOMPARE(picture.keptTiles(), 2);
    // Another key (the model or the zoom changed): painted anew.
    paint(0, {2});
    QCOMPARE(renders, 3);
    // The tiles made under the old key are dropped, not kept beside the new one, so one tile
    // remains.
    QCOMPARE(picture.keptTiles(), 1);
}

void TstSideColumnFrame::stretchResamplesNearestLine()
{
    QSideColumnFrame frame;
    frame.oldLineBytes() = {0, 7, 200, 255};
    frame.stretchLineBytes(8);
    // The extra parentheses keep the commas in the braces from being read as further arguments of
    // the QCOMPARE macro.
    QCOMPARE(frame.newLineBytes(), (QVector<uchar>{0, 0, 7, 7, 200, 200, 255, 255}));
    QCOMPARE(frame.remapBytes(), frame.newLineBytes());

    frame.stretchLineBytes(4);
    QCOMPARE(frame.newLineBytes(), (QVector<uchar>{0, 7, 200, 255}));

    // When shrinking, the values must be picked from the old bytes and not blended; an average of
    // 0 and 7, for instance, would fail the check below.
    frame.stretchLineBytes(2);
    QCOMPARE(frame.newLineBytes().size(), 2);
    for (uchar b : frame.newLineBytes())
        QVERIFY(frame.oldLineBytes().contains(b));

    frame.stretchLineBytes(0);
    QVERIFY(frame.newLineBytes().isEmpty());
    QVERIFY(frame.remapBytes().isEmpty());

    frame.oldLineBytes().clear();
    // With no old bytes there is no nearest line to copy, yet the result still has the length
    // asked for, filled with zeros.
    frame.stretchLineBytes(3);
    QCOMPARE(frame.newLineBytes(), (QVector<uchar>{0, 0, 0}));
}

void TstSideColumnFrame::viewFollowsScrollAndZoom()
{
    // A column set up by its frame, outside any project window.
    QGraphicsScene scene;
    // The view is declared after the scene, so it is destroyed first and does not outlive the
    // scene it shows.
    QSkelView view(&scene, nullptr);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(view.hasMouseTracking());
    QVERIFY(view.frame().toolTip()->isHidden());
    QCOMPARE(view.skelMode(), 1);

    view.slotDrawViewChangedZoom(4);
    view.slotDrawViewVScrollValueChanged(40);
    QCOMPARE(view.zoom(), 4.0f);
    QCOMPARE(view.vScroll(), 40);
    // The two slots feed the same frame that lineAt reads: (0 + 40) / 4 = 10.
    QCOMPARE(view.frame().lineAt(0), 10);
}

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TstSideColumnFrame)
#include "tst_sidecolumnframe.moc"
