// The drawing tools, driven by press, move and release, compared with the
// cells expected; each edit undone and redone.
#include "toolstestutil.h"

#include <QRandomGenerator>
#include <deque>

namespace {
// Reference 4-connected fill, cell by cell.
QStringList referenceFill(QStringList rows, QPoint at, QChar with)
{
    const QChar old = rows[at.y()][at.x()];
    // Without this return a filled cell would still match old, and the queue would never run
    // empty.
    if (old == with)
        return rows;
    std::deque<QPoint> todo{at};
    while (!todo.empty()) {
        const QPoint c = todo.front();
        todo.pop_front();
        // The bounds are tested before the cell is read. A cell queued by several neighbours is
        // filled on the first visit and skipped on later ones, as it no longer holds old.
        if (c.y() < 0 || c.y() >= rows.size() || c.x() < 0 || c.x() >= rows[c.y()].size() || rows[c.y()][c.x()] != old)
            continue;
        rows[c.y()][c.x()] = with;
        todo.push_back(c + QPoint(1, 0));
        todo.push_back(c + QPoint(-1, 0));
        todo.push_back(c + QPoint(0, 1));
        todo.push_back(c + QPoint(0, -1));
    }
    return rows;
}

// Takes exactly one step back and one forward, which also proves that the edit was recorded as a
// single step: had it taken two, one undo would not reach before.
void checkUndoRedo(Engine &e, const QStringList &before, const QStringList &after)
{
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), before);
    QVERIFY(e.redo());
    QCOMPARE(e.rows(), after);
}
} // namespace

class TstToolsDrawing : public QObject
{
    Q_OBJECT
private slots:
    void shapes_data();
    void shapes();
    void shapeWithRightButtonUsesBackground();
    void penStrokeIsPendingUntilConfirmed();
    void penUndoRedoOfPendingStrokes();
    void shownPlaneFollowsEveryFrame();
    void shownPlaneFollowsChangesUnderAStroke_data();
    void shownPlaneFollowsChangesUnderAStroke();
    void penThickness_data();
    void penThickness();
    void penPolyline();
    void endingThePenWritesIntoTheCallersPlane();
    void floodFill_data();
    void floodFill();
    void floodFillMatchesReferenceOnRandomPlanes();
    void floodFillWithBorderIndex();
    void fillLine();
    void fillSelectedArea_data();
    void fillSelectedArea();
    void pickColour();
    void pointToolDrawsNothing();
    void profiles_data();
    void profiles();
    void curve();
    void text();
    void textDirection_data();
    void textDirection();
    void userPattern();
    void clipboardPatternFillsAreOneStep();
    void protectedColourNeverOverwritten_data();
    void protectedColourNeverOverwritten();
};

void TstToolsDrawing::shapes_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("fillMode");
    QTest::addColumn<QStringList>("expected");
    // The cells follow from rounding 4x / 6: columns 1 and 2 give 0.67 and 1.33, both row 1, and
    // columns 4 and 5 give 2.67 and 3.33, both row 3.
    QTest::newRow("line") << int(ToolsId_Line) << QPoint(0, 0) << QPoint(6, 4) << 0
                          << QStringList{"#......", ".##....", "...#...", "....##.", "......#"};
    QTest::newRow("rectangle") << int(ToolsId_Rectangle) << QPoint(1, 1) << QPoint(5, 3) << 0
                               << QStringList{".......", ".#####.", ".#...#.", ".#####.", "......."};
    // Dragged from bottom right to top left, so the corners arrive in reverse order and must give
    // the same rectangle. Fill mode 2 fills the inside with the background colour, which happens
    // to be 2 as well.
    QTest::newRow("rectangle filled") << int(ToolsId_Rectangle) << QPoint(5, 3) << QPoint(1, 1) << 2
                                      << QStringList{".......", ".#####.", ".#222#.", ".#####.", "......."};
    QTest::newRow("ellipse") << int(ToolsId_Ellipse) << QPoint(0, 0) << QPoint(6, 4) << 0
                             << QStringList{".#####.", "##...##", "#.....#", "##...##", ".#####."};
    QTest::newRow("ellipse filled") << int(ToolsId_Ellipse) << QPoint(0, 0) << QPoint(6, 4) << 2
                                    << QStringList{".#####.", "##222##", "#22222#", "##222##", ".#####."};
    // The press is the centre and the release sets the radius: from (3, 2) to (5, 2) is 2, so the
    // circle spans columns 1 to 5 and rows 0 to 4.
    QTest::newRow("circle") << int(ToolsId_Circle) << QPoint(3, 2) << QPoint(5, 2) << 0
                            << QStringList{"..###..", ".#...#.", ".#...#.", ".#...#.", "..###.."};
    QTest::newRow("rhombus") << int(ToolsId_Rhombus) << QPoint(0, 0) << QPoint(6, 4) << 0
                             << QStringList{"...#...", ".##.##.", "#.....#", ".##.##.", "...#..."};
}

void TstToolsDrawing::shapes()
{
    QFETCH(int, tool);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, fillMode);
    QFETCH(QStringList, expected);
    Engine e(7, 5);
    e.colours(1, 2);
    e.P.fillMode = fillMode;
    e.tool(tool);
    e.press(from);
    e.move(to);
    // While dragging the shape is shown but not yet in the plane.
    QCOMPARE(e.shown(), expected);
    QCOMPARE(e.engineRows(), blank(7, 5));
    e.release(to);
    QVERIFY(e.res & TOOLS_RES_PLANE);
    QCOMPARE(e.rows(), expected);
    checkUndoRedo(e, blank(7, 5), expected);
}

void TstToolsDrawing::shapeWithRightButtonUsesBackground()
{
    Engine e(5, 3);
    e.colours(1, 3);
    e.tool(ToolsId_Line);
    // The last argument makes it a right-button drag, so the line takes background colour 3 and
    // not foreground colour 1.
    e.drag(QPoint(0, 1), QPoint(4, 1), true);
    QCOMPARE(e.rows(), (QStringList{".....", "33333", "....."}));
}

void TstToolsDrawing::penStrokeIsPendingUntilConfirmed()
{
    Engine e(7, 5);
    e.tool(ToolsId_Pen);
    e.press(QPoint(1, 1));
    e.move(QPoint(5, 1));
    e.move(QPoint(5, 3));
    e.release(QPoint(5, 3));
    const QStringList stroke{".......", ".#####.", ".....#.", ".....#.", "......."};
    QCOMPARE(e.shown(), stroke);
    QCOMPARE(e.engineRows(), blank(7, 5));
    QVERIFY(ToolsDrawCanUndo(e.doc, 0));
    QVERIFY(e.confirmPen());
    QVERIFY(e.res & TOOLS_RES_PLANE);
    QCOMPARE(e.rows(), stroke);
    QVERIFY(!e.confirmPen());  // nothing pending any more
    checkUndoRedo(e, blank(7, 5), stroke);
}

void TstToolsDrawing::penUndoRedoOfPendingStrokes()
{
    Engine e(5, 3);
    e.tool(ToolsId_Pen);
    e.drag(QPoint(0, 0), QPoint(4, 0));
    e.drag(QPoint(0, 2), QPoint(4, 2));
    // ToolsPenUndo and ToolsPenRedo work on strokes still pending, the last one first. They return
    // 1 when they took a step and 0 when none was left.
    QCOMPARE(ToolsPenUndo(e.doc, 0, &e.res), 1);
    QCOMPARE(e.shown(), (QStringList{"#####", ".....", "....."}));
    QCOMPARE(ToolsPenRedo(e.doc, 0, &e.res), 1);
    QCOMPARE(ToolsPenRedo(e.doc, 0, &e.res), 0);
    QCOMPARE(e.shown(), (QStringList{"#####", ".....", "#####"}));
    // Each stroke is one step once confirmed.
    e.confirmPen();
    // Confirming leaves nothing pending, so the pen's own undo returns 0 and the engine's undo
    // goes back over the two strokes one by one.
    QCOMPARE(ToolsPenUndo(e.doc, 0, &e.res), 0);
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), (QStringList{"#####", ".....", "....."}));
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), blank(5, 3));
    QVERIFY(!e.undo());
}

// The view asks for the shown plane at every frame of a stroke: what a
// frame showed and the next no longer has must go, and a plane changed in
// between must show through.
void TstToolsDrawing::shownPlaneFollowsEveryFrame()
{
    Engine e(6, 4);
    e.tool(ToolsId_Pen);
    e.press(QPoint(0, 0));
    e.move(QPoint(5, 0));
    QCOMPARE(e.shown(), (QStringList{"######", "......", "......", "......"}));
    e.move(QPoint(5, 3));
    QCOMPARE(e.shown(), (QStringList{"######", ".....#", ".....#", ".....#"}));
    e.release(QPoint(5, 3));
    QCOMPARE(ToolsPenUndo(e.doc, 0, &e.res), 1);
    QCOMPARE(e.shown(), blank(6, 4));
    // A shorter stroke elsewhere: nothing of the undone one is left.
    e.press(QPoint(0, 2));
    e.move(QPoint(3, 2));
    QCOMPARE(e.shown(), (QStringList{"......", "......", "####..", "......"}));
    e.release(QPoint(3, 2));
    QVERIFY(e.confirmPen());
    // The plane changed under the shown picture; the next stroke lies over it.
    e.press(QPoint(2, 0));
    e.move(QPoint(2, 3));
    QCOMPARE(e.shown(), (QStringList{"..#...", "..#...", "####..", "..#..."}));
    e.release(QPoint(2, 3));
    QVERIFY(e.confirmPen());
    QCOMPARE(e.rows(), (QStringList{"..#...", "..#...", "####..", "..#..."}));
}

namespace {
enum class PlaneChange { Undo, SavedRows, SavedPlane, SavedPlaneAlone, OwnBitmap };
}

void TstToolsDrawing::shownPlaneFollowsChangesUnderAStroke_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QStringList>("plane"); // after the change
    QTest::newRow("undo of the last line") << int(PlaneChange::Undo) << QStringList{"#####", ".....", "....."};
    QTest::newRow("rows saved through the window's bitmap")
        << int(PlaneChange::SavedRows) << QStringList{"66666", ".....", "55555"};
    QTest::newRow("plane saved with the window's bitmap")
        << int(PlaneChange::SavedPlane) << QStringList{"7####", ".....", "####7"};
    QTest::newRow("plane saved alone") << int(PlaneChange::SavedPlaneAlone) << QStringList{"7####", ".....", "####7"};
    QTest::newRow("a bitmap of the window's own")
        << int(PlaneChange::OwnBitmap) << QStringList{"2....", ".....", "....2"};
}

// A pen stroke stays pending while the plane under it changes: the next
// frame shows the changed plane everywhere, the stroke over it.
void TstToolsDrawing::shownPlaneFollowsChangesUnderAStroke()
{
    QFETCH(int, change);
    QFETCH(QStringList, plane);
    Engine e(5, 3);
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(4, 0));
    e.drag(QPoint(0, 2), QPoint(4, 2));
    e.colours(3, 0);
    e.tool(ToolsId_Pen);
    // The stroke takes only row 1, while the changes below alter row 0, row 2 or both. A frame
    // that refreshed just the stroke's own cells would therefore fail.
    e.drag(QPoint(0, 1), QPoint(4, 1));
    QCOMPARE(e.shown(), (QStringList{"#####", "33333", "#####"}));
    switch (PlaneChange(change)) {
    case PlaneChange::Undo:
        QVERIFY(e.undo());
        break;
    case PlaneChange::SavedRows: {
        // The cells follow the order of this list, not of the plane: the first 8 bytes go to row 2
        // as 5s, the next 8 to row 0 as 6s. The stride of 8 is 5 cells padded to a multiple of 4,
        // and the three padding bytes never reach the plane.
        const int rows[] = {2, 0};
        const uchar cells[] = {5, 5, 5, 5, 5, 0, 0, 0, 6, 6, 6, 6, 6, 0, 0, 0};
        QCOMPARE(ToolsSaveHBitmapRows(e.doc, 0, e.planes[0], rows, 2, cells, 8), 0);
        break;
    }
    case PlaneChange::SavedPlane:
    case PlaneChange::SavedPlaneAlone: {
        int stride = 0;
        uchar *bits = ToolsGetDIBitsPointer(e.doc, e.planes[0], &stride);
        QVERIFY(bits);
        // Offset 0 is row 0, column 0, and 2 * stride + 4 is row 2, column 4. The stride must come
        // from the call above, because rows can be padded beyond their 5 cells.
        bits[0] = 7;
        bits[2 * stride + 4] = 7;
        const bool alone = PlaneChange(change) == PlaneChange::SavedPlaneAlone;
        QCOMPARE(ToolsSaveHBitmapPlane(e.doc, 0, alone ? nullptr : e.planes[0], bits), 0);
        ToolsDeallocHBitmapBuffer(bits);
        break;
    }
    case PlaneChange::OwnBitmap: {
        // Made while the old one lives: another address, as the window's
        // next bitmap has.
        HBITMAP own = OrvCreateDib(5, 3, e.planes[0]->colors);
        OrvDibScanLine(own, 0)[0] = 2;
        OrvDibScanLine(own, 2)[4] = 2;
        e.store(own);
        break;
    }
    }
    QStringList expected = plane;
    // Row 1 of the changed plane is blank in each data row. The pending stroke covers it with
    // colour 3, first in the picture only and after confirmPen in the plane too.
    expected[1] = QStringLiteral("33333");
    QCOMPARE(e.shown(), expected);
    QVERIFY(e.confirmPen());
    QCOMPARE(e.rows(), expected);
}

void TstToolsDrawing::penThickness_data()
{
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("end");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("1") << 1 << 0 << QStringList{".......", ".......", "...#...", ".......", "......."};
    QTest::newRow("3 square") << 3 << 1 << QStringList{".......", "..###..", "..###..", "..###..", "......."};
    // Thickness 5 reaches 5 / 2 = 2 cells each way from (3, 2): columns 1 to 5, rows 0 to 4. The
    // round end leaves out the four corners, the square end keeps them.
    QTest::newRow("5 round") << 5 << 0 << QStringList{"..###..", ".#####.", ".#####.", ".#####.", "..###.."};
    QTest::newRow("5 square") << 5 << 1 << QStringList{".#####.", ".#####.", ".#####.", ".#####.", ".#####."};
}

void TstToolsDrawing::penThickness()
{
    QFETCH(int, thickness);
    QFETCH(int, end);
    QFETCH(QStringList, expected);
    Engine e(7, 5);
    e.P.thickness = thickness;
    e.P.penEnd = end;
    e.tool(ToolsId_Pen);
    e.click(QPoint(3, 2));
    e.confirmPen();
    QCOMPARE(e.rows(), expected);
}

void TstToolsDrawing::penPolyline()
{
    Engine e(5, 5);
    e.P.enableDrawPolyLine = 1;
    e.tool(ToolsId_Pen);
    e.click(QPoint(0, 0));
    e.click(QPoint(4, 0));
    e.click(QPoint(4, 4));
    // Each click joined its point to the one before, and the double click on the last point ends
    // the line. No confirmPen is needed before the plane is compared.
    e.doubleClick(QPoint(4, 4));
    QCOMPARE(e.rows(), (QStringList{"#####", "....#", "....#", "....#", "....#"}));
}

void TstToolsDrawing::endingThePenWritesIntoTheCallersPlane()
{
    Engine e(4, 2);
    // The handle is kept to show that ending the tool writes the pending stroke into the bitmap
    // the caller already holds and does not hand back another one.
    HBITMAP mine = e.planes[0];
    e.tool(ToolsId_Pen);
    e.drag(QPoint(0, 1), QPoint(3, 1));
    e.endTool();
    QVERIFY(e.res & TOOLS_RES_PLANE);
    QCOMPARE(e.planes[0], mine);
    QCOMPARE(dibRows(mine), (QStringList{"....", "####"}));
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), blank(4, 2));
}

void TstToolsDrawing::floodFill_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QPoint>("at");
    // The fill starts in the passage at (1, 1). The cell at (3, 3) has walls on all four sides and
    // must stay blank.
    QTest::newRow("enclosed area") << QStringList{"#######", "#.....#", "#.###.#", "#.#.#.#", "#######"} << QPoint(1, 1);
    QTest::newRow("whole plane from a corner") << blank(7, 5) << QPoint(6, 4);
    QTest::newRow("first cell") << blank(7, 5) << QPoint(0, 0);
    QTest::newRow("one-cell corridors") << QStringList{"..#....", "#.#.##.", "#...#..", "####.##", "......."} << QPoint(0, 0);
    // The clicked cell has walls on its four sides and open cells only at its corners, so exactly
    // one cell changes.
    QTest::newRow("diagonal gap does not leak") << QStringList{".#...", "#.#..", ".#..."} << QPoint(1, 1);
    QTest::newRow("serpentine") << QStringList{".......", "######.", ".......", ".######", "......."} << QPoint(0, 0);
    QTest::newRow("single column") << QStringList{".", ".", "#", "."} << QPoint(0, 0);
    QTest::newRow("walls on the edges") << QStringList{"#.#", "...", "#.#"} << QPoint(1, 0);
}

void TstToolsDrawing::floodFill()
{
    QFETCH(QStringList, start);
    QFETCH(QPoint, at);
    Engine e(start[0].size(), start.size());
    e.setRows(start);
    e.colours(2, 0);
    e.tool(ToolsId_FillColor);
    QVERIFY(e.press(at));
    e.release(at);
    const QStringList expected = referenceFill(start, at, QLatin1Char('2'));
    QCOMPARE(e.rows(), expected);
    checkUndoRedo(e, start, expected);
}

void TstToolsDrawing::floodFillMatchesReferenceOnRandomPlanes()
{
    // The fixed seed gives the same 40 planes on every run, so a failure can be repeated. Sizes
    // start at 1, which allows planes of a single row or column.
    QRandomGenerator rng(20240501);
    for (int round = 0; round < 40; ++round) {
        const int w = 1 + int(rng.bounded(40)), h = 1 + int(rng.bounded(30));
        QStringList start;
        for (int y = 0; y < h; ++y) {
            QString r;
            for (int x = 0; x < w; ++x)
                r += rng.bounded(100) < 35 ? QLatin1Char('#') : QLatin1Char('.');
            start << r;
        }
        // The start can fall on a wall cell; then the connected walls are filled, in the reference
        // as in the engine. Colour 3 does not occur in the planes, so the click changes at least
        // one cell and there is a step to undo.
        const QPoint at(int(rng.bounded(w)), int(rng.bounded(h)));
        Engine e(w, h);
        e.setRows(start);
        e.colours(3, 0);
        e.tool(ToolsId_FillColor);
        e.click(at);
        QCOMPARE(e.rows(), referenceFill(start, at, QLatin1Char('3')));
        QVERIFY(e.undo());
        QCOMPARE(e.rows(), start);
    }
}

void TstToolsDrawing::floodFillWithBorderIndex()
{
    // With a flood index the fill spreads over every colour up to the border.
    Engine e(7, 5);
    const QStringList start{"3333333", "3..2..3", "3.242.3", "3333333", "......."};
    e.setRows(start);
    // Makes colour 3 the border for plane 0. The 2s and the 4 inside it are covered like the blank
    // cells, whereas a fill bound to the clicked colour would leave them.
    e.P.floodColorIndex[0] = 3;
    e.colours(5, 0);
    e.tool(ToolsId_FillColor);
    e.click(QPoint(1, 1));
    const QStringList filled{"3333333", "3555553", "3555553", "3333333", "......."};
    QCOMPARE(e.rows(), filled);
    uchar floods[4];
    QCOMPARE(ToolsGetFlooIndexPlanes(e.doc, floods), 0);
    QCOMPARE(int(floods[0]), 3);
    // Clicking the border itself changes nothing.
    e.click(QPoint(0, 0));
    QCOMPARE(e.rows(), filled);
    // A single undo leads back to start, so the click on the border has added no step of its own.
    checkUndoRedo(e, start, filled);
}

void TstToolsDrawing::fillLine()
{
    Engine e(9, 2);
    const QStringList start{"..2...2..", "........."};
    e.setRows(start);
    e.colours(4, 0);
    e.tool(ToolsId_FillLine);
    // The fill runs both ways along row 0 from column 4 and stops at the 2s in columns 2 and 6.
    // Row 1 has the same blank colour directly below and stays as it is, which ToolsId_FillColor
    // would not allow for.
    e.click(QPoint(4, 0));
    const QStringList filled{"..24442..", "........."};
    QCOMPARE(e.rows(), filled);
    QCOMPARE(ToolsFillLineUndo(e.doc, 0, &e.res), 1);
    QVERIFY(e.res & TOOLS_RES_PLANE);
    QCOMPARE(e.rows(), start);
    QCOMPARE(ToolsFillLineRedo(e.doc, 0, &e.res), 1);
    QCOMPARE(e.rows(), filled);
    QCOMPARE(ToolsFillLineRedo(e.doc, 0, &e.res), 0);
}

void TstToolsDrawing::fillSelectedArea_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("select") << int(TOOLS_AREA_RECT) << QStringList{".....", ".222.", ".222.", "....."};
    QTest::newRow("invert: only inside") << int(TOOLS_AREA_RECT_INVERT) << QStringList{".....", ".222.", ".222.", "....."};
    QTest::newRow("protect: only outside") << int(TOOLS_AREA_RECT_PROTECT) << QStringList{"22222", "2...2", "2...2", "22222"};
}

void TstToolsDrawing::fillSelectedArea()
{
    QFETCH(int, area);
    QFETCH(QStringList, expected);
    Engine e(5, 4);
    e.selectRect(QPoint(1, 1), QPoint(3, 2));
    e.P.areaOperation = area;
    e.colours(2, 0);
    e.tool(ToolsId_FillSelectedArea);
    // The click lies outside the selected cells (1, 1) to (3, 2), yet what is filled depends on
    // the mode: the first two fill the 6 cells inside, protect fills the 14 others.
    e.click(QPoint(0, 0));
    QCOMPARE(e.rows(), expected);
    checkUndoRedo(e, blank(5, 4), expected);
}

void TstToolsDrawing::pickColour()
{
    Engine e(3, 1);
    e.setRows({".27"});
    e.tool(ToolsId_PickColor);
    e.click(QPoint(1, 0));
    // The picked index goes into the parameters and not into the plane: the left button sets the
    // foreground entry of plane 0, the right button its background entry.
    QCOMPARE(e.P.frgndColorIndex[0], 2);
    e.click(QPoint(2, 0), true);
    QCOMPARE(e.P.bkgndColorIndex[0], 7);
    QCOMPARE(e.rows(), (QStringList{".27"}));
}

void TstToolsDrawing::pointToolDrawsNothing()
{
    Engine e(3, 3);
    e.tool(ToolsId_Point);
    // press returns false when the tool does not act on it, and the move and release that follow
    // must not leave an undo step either.
    QVERIFY(!e.press(QPoint(1, 1)));
    e.move(QPoint(2, 2));
    e.release(QPoint(2, 2));
    QCOMPARE(e.rows(), blank(3, 3));
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
}

void TstToolsDrawing::profiles_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QStringList>("expected");
    // The outline is drawn in the edge cells of the clicked 3 x 3 block and not around it, so this
    // row keeps only the centre, and each single side below recolours three cells.
    QTest::newRow("all") << int(ToolsId_ProfileAll) << QStringList{".....", ".###.", ".#2#.", ".###.", "....."};
    QTest::newRow("top") << int(ToolsId_ProfileTop) << QStringList{".....", ".###.", ".222.", ".222.", "....."};
    QTest::newRow("bottom") << int(ToolsId_ProfileBottom) << QStringList{".....", ".222.", ".222.", ".###.", "....."};
    QTest::newRow("left") << int(ToolsId_ProfileLeft) << QStringList{".....", ".#22.", ".#22.", ".#22.", "....."};
    QTest::newRow("right") << int(ToolsId_ProfileRight) << QStringList{".....", ".22#.", ".22#.", ".22#.", "....."};
}

void TstToolsDrawing::profiles()
{
    QFETCH(int, tool);
    QFETCH(QStringList, expected);
    Engine e(5, 5);
    const QStringList start{".....", ".222.", ".222.", ".222.", "....."};
    e.setRows(start);
    e.tool(tool);
    e.click(QPoint(2, 2));
    QCOMPARE(e.rows(), expected);
    checkUndoRedo(e, start, expected);
}

void TstToolsDrawing::curve()
{
    Engine e(9, 6);
    e.tool(ToolsId_Curve);
    e.drag(QPoint(0, 5), QPoint(8, 5));     // the chord
    // The chord alone already gives four control points: its two ends and the two handles that the
    // next drags pull.
    QCOMPARE(ToolsGetControlPointsCount(e.doc, 0), 4);
    e.drag(QPoint(0, 5), QPoint(0, 0));     // first handle
    QCOMPARE(e.engineRows(), blank(9, 6));  // still being shaped
    e.drag(QPoint(8, 5), QPoint(8, 0));     // second handle: done
    const QStringList r = e.rows();
    QCOMPARE(r[5][0], QLatin1Char('#'));
    QCOMPARE(r[5][8], QLatin1Char('#'));
    QCOMPARE(r[5][4], QLatin1Char('.'));    // bent away from the chord
    // With the points (0, 5), (0, 0), (8, 0) and (8, 5) a cubic Bezier curve has its middle at y =
    // (5 + 3 * 0 + 3 * 0 + 5) / 8 = 1.25, which agrees with looking for the bend in rows 1 and 2.
    QVERIFY(r[1].contains(QLatin1Char('#')) || r[2].contains(QLatin1Char('#')));
    checkUndoRedo(e, blank(9, 6), r);
}

void TstToolsDrawing::text()
{
    Engine e(40, 20);
    e.P.textFontSize = 12;
    e.tool(ToolsId_Text);
    e.click(QPoint(2, 2));
    int x1, y1, x2, y2, angle;
    QCOMPARE(ToolsGetCaret(e.doc, &x1, &y1, &x2, &y2, &angle), 0);
    QCOMPARE(QPoint(x1, y1), QPoint(2, 2));
    for (QChar c : QStringLiteral("HX"))
        e.key(c.unicode());
    e.key(TOOLS_KEY_BACKSPACE);  // "H" left
    QCOMPARE(ToolsGetCaret(e.doc, &x1, &y1, &x2, &y2, &angle), 0);
    QVERIFY(x1 > 2);
    QVERIFY(y2 > y1);
    const QStringList shown = e.shown();
    QCOMPARE(e.engineRows(), blank(40, 20));
    // Return (Shift+Return would stop here) then the view ends the tool.
    e.key(TOOLS_KEY_RETURN);
    e.endTool();
    QVERIFY(e.res & TOOLS_RES_PLANE);
    // The plane must equal the picture taken before Return, so neither Return nor the end of the
    // tool may add or move a cell.
    const QStringList r = e.rows();
    QCOMPARE(r, shown);
    // Which cells a letter covers depends on the font, so they are only bounded: none left of or
    // above the click, none from column 20 on, and at least 10 in all, so that an empty result
    // cannot pass.
    int cells = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (r[y][x] == QLatin1Char('#')) {
                ++cells;
                QVERIFY(x >= 2 && y >= 2 && x < 20);
            }
    QVERIFY(cells >= 10);
    QCOMPARE(ToolsGetCaret(e.doc, &x1, &y1, &x2, &y2, &angle), -1);
    checkUndoRedo(e, blank(40, 20), r);
}

void TstToolsDrawing::textDirection_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QPoint>("dragTo");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("tall");
    QTest::newRow("horizontal") << false << QPoint(20, 20) << 0 << false;
    QTest::newRow("vertical") << true << QPoint(20, 20) << 0 << true;
    // The drag sets the direction of the text: from (20, 20) straight up to (20, 0) is 90 degrees.
    // The other rows release where they pressed and stay at 0, as vertical text is a separate
    // setting that does not change the angle.
    QTest::newRow("turned upwards") << false << QPoint(20, 0) << 90 << true;
}

void TstToolsDrawing::textDirection()
{
    QFETCH(bool, vertical);
    QFETCH(QPoint, dragTo);
    QFETCH(int, angle);
    QFETCH(bool, tall);
    Engine e(60, 60);
    ToolsSetTextVertically(e.doc, vertical);
    e.P.textFontSize = 10;
    e.tool(ToolsId_Text);
    e.press(QPoint(20, 20));
    e.move(dragTo);
    e.release(dragTo);
    for (QChar c : QStringLiteral("HHHH"))
        e.key(c.unicode());
    int x1, y1, x2, y2, a;
    QCOMPARE(ToolsGetCaret(e.doc, &x1, &y1, &x2, &y2, &a), 0);
    QCOMPARE(a, angle);
    e.endTool();
    const QStringList r = e.rows();
    // Grows into the bounding box of the drawn cells. A null QRect united with a cell gives that
    // cell, so the first one found starts the box. Four letters make the text longer than it is
    // high, and the longer side of the box then tells its direction.
    QRect box;
    for (int y = 0; y < r.size(); ++y)
        for (int x = 0; x < r[y].size(); ++x)
            if (r[y][x] == QLatin1Char('#'))
                box = box.united(QRect(x, y, 1, 1));
    QVERIFY(!box.isEmpty());
    QCOMPARE(box.height() > box.width(), tall);
    if (angle == 90)
        QVERIFY(box.bottom() <= 21);  // turned up from the origin
}

void TstToolsDrawing::userPattern()
{
    Engine e(6, 3);
    e.setRows({"2#....", "......", "......"});
    QVERIFY(!ToolsWORKINGAREA_HasSavedUserPattern(e.doc));
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    QCOMPARE(ToolsWORKINGAREA_OnSavePattern(e.doc, true, &e.res), 0);
    QVERIFY(ToolsWORKINGAREA_HasSavedUserPattern(e.doc));
    ToolsEscapeCopyArea(e.doc, &e.P);
    e.tool(ToolsId_FillUserPattern);
    e.click(QPoint(3, 2));
    // The area of the clicked colour, tiled from its top-left cell.
    QCOMPARE(e.rows(), (QStringList{"2#2#2#", "2#2#2#", "2#2#2#"}));
}

void TstToolsDrawing::clipboardPatternFillsAreOneStep()
{
    Engine e(6, 3);
    const QStringList start{"...##.", "...##.", "77...."};
    e.setRows(start);
    // One column and two rows, 5 above 6. Each fill starts the pattern at the top of its own area,
    // so the 1s in rows 0 and 1 become 5 and 6, while the 7s in row 2 become 5.
    HBITMAP pattern = OrvCreateDib(1, 2, e.planes[0]->colors);
    OrvDibScanLine(pattern, 0)[0] = 5;
    OrvDibScanLine(pattern, 1)[0] = 6;
    ToolsId_PixmapToClipboard(pattern, e.doc);
    DeleteObject(pattern);
    e.at(QPoint(3, 0));
    e.P.areaOperation = 0;
    e.store(ToolDrawOnFillWithPattern(e.doc, &e.P, &e.res, false));
    e.at(QPoint(0, 2));
    // The last argument joins this fill to the step before it, so one undo takes back both and a
    // second one finds nothing.
    e.store(ToolDrawOnFillWithPattern(e.doc, &e.P, &e.res, true));
    const QStringList filled{"...55.", "...66.", "55...."};
    QCOMPARE(e.rows(), filled);
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), start);
    QVERIFY(!e.undo());
}

void TstToolsDrawing::protectedColourNeverOverwritten_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("pen") << int(ToolsId_Pen);
    QTest::newRow("line") << int(ToolsId_Line);
    QTest::newRow("rectangle") << int(ToolsId_Rectangle);
    QTest::newRow("fill") << int(ToolsId_FillColor);
    QTest::newRow("fill line") << int(ToolsId_FillLine);
}

void TstToolsDrawing::protectedColourNeverOverwritten()
{
    QFETCH(int, tool);
    Engine e(5, 1);
    e.setRows({"..9.."});
    e.protect(9);
    e.tool(tool);
    // One drag serves all the tools: pen, line and the one-row rectangle pass over the 9 in column
    // 2, while the two fills spread from (0, 0) and stop there. Cells beyond column 2 can
    // therefore differ by tool and are not compared.
    e.drag(QPoint(0, 0), QPoint(4, 0));
    e.confirmPen();
    const QStringList r = e.rows();
    QCOMPARE(r[0][2], QLatin1Char('9'));
    // Shows that the tool did draw; otherwise a plane left untouched would pass as well.
    QCOMPARE(r[0][0], QLatin1Char('#'));
    // Filling the protected colour itself does nothing.
    if (tool == ToolsId_FillColor) {
        e.click(QPoint(2, 0));
        QCOMPARE(e.rows(), r);
    }
}

// Supplies main and runs the private slots in their declared order. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstToolsDrawing)
#include "tst_toolsdrawing.moc"
