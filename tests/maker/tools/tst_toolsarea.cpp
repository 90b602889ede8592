// Selections and the operations on them: copy, paste, cut, remove, move,
// flips, rotations, rolls, stretch, propagations, full width and height,
// imports, the colour switch, protected and transparent colours.
#include "toolstestutil.h"

#include "region.h"

#include <QRandomGenerator>

namespace {
// Reads one set of control points as cells. The tests find a rectangle in set 1, a free-hand or
// colour outline in set 2, an ellipse in set 3 and a circle in set 4.
QVector<QPoint> points(int doc, int set)
{
    QVector<QPoint> out;
    for (int i = 0; i < ToolsGetControlPointsCount(doc, set); ++i) {
        int x = 0, y = 0;
        ToolsGetControlPointsAt(doc, set, i, &x, &y);
        out.append(QPoint(x, y));
    }
    return out;
}

// Return applies what is pending, then the view ends the tool.
void pressReturn(Engine &e)
{
    // The key comes first because key() stores the plane it gets back, and endTool() then hands
    // the engine that stored plane.
    e.key(TOOLS_KEY_RETURN);
    e.endTool();
}
} // namespace

// Apart from rectRegionAsMask, which needs only Region, each test builds its own Engine, so no
// selection, copy or undo step passes from one to the next. The usual course is to set the rows,
// select, run one operation, and compare. Where an area floats, shown() must already give the
// result while engineRows() still gives the start; a press outside the area or Return then writes
// it to the plane.
class TstToolsArea : public QObject
{
    Q_OBJECT
private slots:
    void controlPoints_data();
    void controlPoints();
    void selectionsFromColour();
    void freeHandSelection();
    void copyThenPaste();
    void cutThenPaste();
    void removeUsesBackgroundDefault();
    void moveWithTheMouse();
    void moveCommandThenReturn();
    void moveOverTheEdge_data();
    void moveOverTheEdge();
    void selectionLimitDoesNotApplyToItsOwnMove_data();
    void selectionLimitDoesNotApplyToItsOwnMove();
    void mirror_data();
    void mirror();
    void mirrorFloatingArea();
    void rotateQuarterTurns_data();
    void rotateQuarterTurns();
    void rotateByAngle();
    void rotateWithTheMouse();
    void rolls_data();
    void rolls();
    void stretch();
    void propagations_data();
    void propagations();
    void wholeDrawingSelection();
    void transparentNotCarried();
    void protectedNotOverwrittenByPaste();
    void escapes();
    void importArea();
    void importEllipse();
    void importKeepsTransparentColoursOut();
    void moduleFarLargerThanItsDrawing();
    void selectionToOrigin_data();
    void selectionToOrigin();
    void rectRegionAsMask_data();
    void rectRegionAsMask();
    void colourSwitch_data();
    void colourSwitch();
    void colourSwitchRefusals();
    void selectionAsBitmap();
    void grabControlPoint();
};

void TstToolsArea::controlPoints_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("set");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QVector<QPoint>>("expected");
    // Eight points run clockwise from the top-left: corners at the even positions, edge middles at
    // the odd ones, so 4 is the bottom-right. Middles round down: (1 + 4) / 2 = 2 and (1 + 3) / 2
    // = 2.
    QTest::newRow("rectangle") << int(ToolsId_SelectRect) << 1 << QPoint(1, 1) << QPoint(4, 3)
                               << QVector<QPoint>{{1, 1}, {2, 1}, {4, 1}, {4, 2}, {4, 3}, {2, 3}, {1, 3}, {1, 2}};
    // The same list as above: the corners are sorted, so point 0 is the top-left whichever way the
    // mouse went.
    QTest::newRow("rectangle dragged backwards") << int(ToolsId_SelectRect) << 1 << QPoint(4, 3) << QPoint(1, 1)
                               << QVector<QPoint>{{1, 1}, {2, 1}, {4, 1}, {4, 2}, {4, 3}, {2, 3}, {1, 3}, {1, 2}};
    // Corners of the box in the order top-left, top-right, bottom-left, bottom-right. Right and
    // bottom are exclusive, so a drag to (4, 3) gives 5 and 4.
    QTest::newRow("ellipse") << int(ToolsId_SelectEllipse) << 3 << QPoint(1, 1) << QPoint(4, 3)
                             << QVector<QPoint>{{1, 1}, {5, 1}, {1, 4}, {5, 4}};
    // The press sets the centre and the drag the radius: 2 cells from (3, 3) give the box from 3 -
    // 2 = 1 to 3 + 2 + 1 = 6, with the far side exclusive.
    QTest::newRow("circle") << int(ToolsId_SelectCircle) << 4 << QPoint(3, 3) << QPoint(5, 3)
                            << QVector<QPoint>{{3, 3}, {1, 1}, {6, 6}};
}

void TstToolsArea::controlPoints()
{
    QFETCH(int, tool);
    QFETCH(int, set);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QVector<QPoint>, expected);
    Engine e(8, 8);
    e.tool(tool);
    e.drag(from, to);
    // release() clears res beforehand, so this flag was raised by the end of the drag and not by
    // the press.
    QVERIFY(e.res & TOOLS_RES_MENUS);
    QCOMPARE(points(e.doc, set), expected);
    // A selection fills one set only; points left in another would describe a second shape at the
    // same time.
    for (int other = 1; other <= 4; ++other)
        if (other != set)
            QCOMPARE(ToolsGetControlPointsCount(e.doc, other), 0);
    if (set == 4) {
        // The bounds must agree with points 1 and 2 of the circle's set, the two corners of its
        // box.
        int x1, y1, x2, y2;
        QCOMPARE(ToolsGetCircleBounds(e.doc, 4, &x1, &y1, &x2, &y2), 0);
        QCOMPARE(QRect(QPoint(x1, y1), QPoint(x2, y2)), QRect(QPoint(1, 1), QPoint(6, 6)));
    }
    // A click without a drag drops the selection.
    e.click(QPoint(7, 7));
    // The count falls back to 0 for the shape's own set; the other sets were empty already.
    QCOMPARE(ToolsGetControlPointsCount(e.doc, set), 0);
}

void TstToolsArea::selectionsFromColour()
{
    Engine e(6, 2);
    const QStringList start{"22..22", "22..#."};
    e.setRows(start);
    e.tool(ToolsId_SelectAreaColor, TOOLS_AREA_COLOR);
    // Takes only the cells joined to the clicked one: the left block of four, not the two cells of
    // index 2 at the right.
    e.click(QPoint(0, 0));
    QCOMPARE(ToolsWORKINGAREA_GetAreaMode(e.doc), int(TOOLS_AREA_COLOR));
    // Only a lower bound is checked, since an outline needs at least three points and their exact
    // number is not the subject here.
    QVERIFY(ToolsGetControlPointsCount(e.doc, 2) >= 3);
    e.colours(7, 0);
    e.tool(ToolsId_FillSelectedArea, TOOLS_AREA_COLOR);
    // The click lies outside the selection on purpose: the fill goes by the selected cells and not
    // by the cell under the mouse.
    e.click(QPoint(5, 1));
    QCOMPARE(e.rows(), (QStringList{"77..22", "77..#."}));

    // Cells and selection are both reset, so the second half does not build on the first one's
    // result.
    e.setRows(start);
    ToolsEscapeCopyArea(e.doc, &e.P);
    // This tool takes the colour wherever it occurs, so the separate pair at the top right turns
    // to 7 as well.
    e.tool(ToolsId_SelectAreasColor, TOOLS_AREA_COLORS);
    e.click(QPoint(0, 0));
    QCOMPARE(ToolsWORKINGAREA_GetAreaMode(e.doc), int(TOOLS_AREA_COLORS));
    e.tool(ToolsId_FillSelectedArea, TOOLS_AREA_COLORS);
    e.click(QPoint(2, 0));
    QCOMPARE(e.rows(), (QStringList{"77..77", "77..#."}));
}

void TstToolsArea::freeHandSelection()
{
    Engine e(7, 5);
    e.tool(ToolsId_SelectFree, TOOLS_AREA_FREE);
    e.press(QPoint(0, 0));
    e.move(QPoint(6, 0));
    e.move(QPoint(0, 4));
    e.release(QPoint(0, 4));
    // The release repeats the last position and adds no fourth point. The outline closes by itself
    // from (0, 4) back to (0, 0).
    QCOMPARE(points(e.doc, 2), (QVector<QPoint>{{0, 0}, {6, 0}, {0, 4}}));
    e.colours(3, 0);
    e.tool(ToolsId_FillSelectedArea, TOOLS_AREA_FREE);
    e.click(QPoint(6, 4));
    const QStringList r = e.rows();
    // The slanted side runs from (6, 0) to (0, 4), so it crosses row 2 at column 3 and row 3 at
    // column 1.5. Column 1 of row 2 is therefore inside and column 5 of row 3 outside, while rows
    // 0 and 4 show that cells on the outline count as selected.
    QCOMPARE(r[0], QStringLiteral("3333333"));
    QCOMPARE(r[4], QStringLiteral("3......"));
    QCOMPARE(r[2][1], QLatin1Char('3'));
    QCOMPARE(r[3][5], QLatin1Char('.'));
}

void TstToolsArea::copyThenPaste()
{
    Engine e(6, 3);
    const QStringList start{"23....", "45....", "......"};
    e.setRows(start);
    e.selectRect(QPoint(0, 0), QPoint(1, 1));
    // Copy (code 0): the copy area, then the floating area dropped.
    QCOMPARE(ToolsCopyArea(e.P.areaOperation, e.doc, &e.res), 0);
    // Drops the floating area but not the copy, which the paste below still uses.
    ToolsWORKINGAREA_Clear(e.doc);
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(e.doc), 0);
    QCOMPARE(e.rows(), start);
    int src = -1;
    // The copy remembers the plane it came from: pasting is enabled on plane 0 and not on plane 1.
    QCOMPARE(ToolsGetCopyAreaSrcPlane(e.doc, &src), 0);
    QCOMPARE(src, 0);
    QCOMPARE(ToolsEnablePasteArea(e.doc, 0), 1);
    QCOMPARE(ToolsEnablePasteArea(e.doc, 1), 0);
    // Paste at the top-left cell shown: a floating area, the plane untouched.
    QCOMPARE(ToolsPasteArea(e.P.areaOperation, e.doc, 3, 1, &e.res), 0);
    QVERIFY(ToolsWORKINGAREA_GetPlaneDibSize(e.doc) > 0);
    const QStringList pasted{"23....", "45.23.", "...45."};
    // The picture appears with its top-left cell at (3, 1), while the engine's plane still equals
    // the start. Both checks are needed, as either alone would also hold if the paste wrote at
    // once or did nothing.
    QCOMPARE(e.shown(), pasted);
    QCOMPARE(e.engineRows(), start);
    // The selection goes with the pasted picture, so its first point is the paste position.
    QCOMPARE(points(e.doc, 1).first(), QPoint(3, 1));
    // A click outside puts it down.
    QVERIFY(e.press(QPoint(0, 2)));
    QCOMPARE(e.rows(), pasted);
    // Putting the area down is one undo step, so a single undo brings back all four cells.
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), start);
}

void TstToolsArea::cutThenPaste()
{
    Engine e(5, 2);
    // Index 9 differs from the empty cells around it, so the result shows that removed cells get
    // this default and are not just cleared to 0.
    e.P.bkgndDefaultColorIndex[0] = 9;
    e.setRows({"23...", "....."});
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    // Cut (code 13): copy, then remove.
    QCOMPARE(ToolsCopyArea(e.P.areaOperation, e.doc, &e.res), 0);
    // Cleared so that the plane flag checked below can only come from the removal.
    e.res = 0;
    HBITMAP b = ToolsRemoveArea(e.P.areaOperation, e.doc, 0, &e.res);
    QVERIFY(b);
    QVERIFY(e.res & TOOLS_RES_PLANE);
    e.store(b);
    e.endTool();
    QCOMPARE(e.rows(), (QStringList{"99...", "....."}));
    // Removing the area has not touched the copy: the picture still holds 2 and 3, not the 9s now
    // lying in its old place.
    QCOMPARE(ToolsPasteArea(e.P.areaOperation, e.doc, 3, 1, &e.res), 0);
    pressReturn(e);
    QCOMPARE(e.rows(), (QStringList{"99...", "...23"}));
}

void TstToolsArea::removeUsesBackgroundDefault()
{
    Engine e(4, 2);
    e.P.bkgndDefaultColorIndex[0] = 5;
    e.setRows({"####", "####"});
    e.selectRect(QPoint(1, 0), QPoint(2, 1));
    e.res = 0;
    // The removal writes to the plane at once, with nothing floating, so rows() shows it without
    // Return and one undo takes it back.
    e.store(ToolsRemoveArea(e.P.areaOperation, e.doc, 0, &e.res));
    QCOMPARE(e.rows(), (QStringList{"#55#", "#55#"}));
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), (QStringList{"####", "####"}));
}

void TstToolsArea::moveWithTheMouse()
{
    Engine e(6, 3);
    e.P.bkgndDefaultColorIndex[0] = 0;
    const QStringList start{"23....", "45....", "......"};
    e.setRows(start);
    e.selectRect(QPoint(0, 0), QPoint(1, 1));
    // Press inside the selection: the drag of the area may start.
    QVERIFY(!e.press(QPoint(0, 0)));
    QCOMPARE(e.dragFlag, 1);
    QCOMPARE(e.copyFlag, 1);
    QCOMPARE(e.dropActions, int(TOOLS_DROP_COPY | TOOLS_DROP_MOVE));
    QVERIFY(ToolsWORKINGAREA_PtInArea(e.doc, &e.P));
    // The area moves by the distance of the mouse: pressed at (0, 0) and released at (3, 1), each
    // cell goes 3 right and 1 down.
    e.move(QPoint(3, 1));
    e.release(QPoint(3, 1));
    QCOMPARE(ToolsWORKINGAREA_HasBeenMoved(e.doc), 1);
    const QStringList moved{"......", "...23.", "...45."};
    QCOMPARE(e.shown(), moved);
    QCOMPARE(e.engineRows(), start);
    // The area now covers columns 3 and 4 of rows 1 and 2, so (0, 2) is outside and the press puts
    // it down.
    QVERIFY(e.press(QPoint(0, 2)));
    QCOMPARE(e.rows(), moved);
    // Emptying the old place and writing the new one form a single step, for undo as well as for
    // redo.
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), start);
    QVERIFY(e.redo());
    QCOMPARE(e.rows(), moved);
}

void TstToolsArea::moveCommandThenReturn()
{
    Engine e(5, 1);
    e.setRows({"23..."});
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    // Lifts the picture before the mouse touches it. Unlike in copyThenPaste the floating area is
    // not cleared, so dragging it is a move and the old place ends up empty.
    QCOMPARE(ToolsCopyArea(e.P.areaOperation, e.doc, &e.res), 0);  // code 15
    e.press(QPoint(0, 0));
    e.move(QPoint(3, 0));
    e.release(QPoint(3, 0));
    pressReturn(e);
    QCOMPARE(e.rows(), (QStringList{"...23"}));
    // Once Return has written the area nothing floats any more; a remainder would be put down
    // again by a later press.
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(e.doc), 0);
}

void TstToolsArea::moveOverTheEdge_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    // The area holds 2 and 3 and is held by its left cell. Going to (-1, 1) puts the 2 at column
    // -1, where it is lost, and the 3 at column 0.
    QTest::newRow("left") << QPoint(-1, 1) << QStringList{"....", "3..."};
    // Here the 2 lands on the last column, 3, and the 3 falls off at column 4.
    QTest::newRow("right") << QPoint(3, 1) << QStringList{"....", "...2"};
    // Both cells land in row -1, so nothing is written, yet the old place is still emptied.
    QTest::newRow("above") << QPoint(1, -1) << QStringList{"....", "...."};
}

// Only the cells that land on the plane are shown and written.
void TstToolsArea::moveOverTheEdge()
{
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    Engine e(4, 2);
    e.P.bkgndDefaultColorIndex[0] = 0;
    e.setRows({"..23", "...."});
    e.selectRect(QPoint(2, 0), QPoint(3, 0));
    e.press(QPoint(2, 0));
    e.move(to);
    e.release(to);
    QCOMPARE(e.shown(), expected);
    // In each of the three cases (0, 0) lies outside the moved area, so this press puts it down
    // and does not lift it again.
    e.press(QPoint(0, 0));
    QCOMPARE(e.rows(), expected);
}

void TstToolsArea::selectionLimitDoesNotApplyToItsOwnMove_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("select") << int(TOOLS_AREA_RECT);
    QTest::newRow("invert: only inside") << int(TOOLS_AREA_RECT_INVERT);
    QTest::newRow("protect: only outside") << int(TOOLS_AREA_RECT_PROTECT);
}

// Inside/outside limits are for the tools drawing on the plane; the selected
// picture moved with the mouse lands where it is dropped and leaves its
// place, whatever the area operation.
void TstToolsArea::selectionLimitDoesNotApplyToItsOwnMove()
{
    QFETCH(int, operation);
    Engine e(6, 1);
    e.P.bkgndDefaultColorIndex[0] = 0;
    e.setRows({"23...."});
    // selectRect() is not used because it would set the area operation to TOOLS_AREA_RECT and undo
    // the choice of the data row.
    e.tool(ToolsId_SelectRect, operation);
    e.drag(QPoint(0, 0), QPoint(1, 0));
    e.press(QPoint(0, 0));
    e.move(QPoint(3, 0));
    e.release(QPoint(3, 0));
    // The target, columns 3 and 4, is outside the selected cells and the emptied place is inside
    // them. Applying the invert limit would lose the first and applying the protect limit would
    // keep the second from being emptied.
    QCOMPARE(e.shown(), (QStringList{"...23."}));
    e.press(QPoint(5, 0));
    QCOMPARE(e.rows(), (QStringList{"...23."}));
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), (QStringList{"23...."}));
}

void TstToolsArea::mirror_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("expected");
    // Cells swap within the selected box only, so the empty columns 0 and 4 and the last row stay
    // as they are.
    QTest::newRow("left-right") << 0 << QStringList{".432.", ".765.", "....."};
    QTest::newRow("top-bottom") << 1 << QStringList{".567.", ".234.", "....."};
}

void TstToolsArea::mirror()
{
    QFETCH(int, direction);
    QFETCH(QStringList, expected);
    Engine e(5, 3);
    const QStringList start{".234.", ".567.", "....."};
    e.setRows(start);
    e.selectRect(QPoint(1, 0), QPoint(3, 1));
    // With nothing floating the flip is written straight to the plane, so rows() and undo work
    // without a Return.
    QCOMPARE(ToolsWORKINGAREA_OnMirrorPath(e.doc, e.P.areaOperation, direction, &e.res), 0);
    QVERIFY(e.res & TOOLS_RES_PLANE);
    QCOMPARE(e.rows(), expected);
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), start);
}

void TstToolsArea::mirrorFloatingArea()
{
    Engine e(5, 1);
    e.setRows({"23..."});
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    ToolsCopyArea(e.P.areaOperation, e.doc, &e.res);
    ToolsWORKINGAREA_Clear(e.doc);
    ToolsPasteArea(e.P.areaOperation, e.doc, 3, 0, &e.res);
    // Now an area floats at column 3, so the flip turns that picture alone: the plane keeps its 23
    // and gets 32 when Return puts the area down.
    QCOMPARE(ToolsWORKINGAREA_OnMirrorPath(e.doc, e.P.areaOperation, 0, &e.res), 0);
    pressReturn(e);
    QCOMPARE(e.rows(), (QStringList{"23.32"}));
}

void TstToolsArea::rotateQuarterTurns_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QStringList>("expected");
    // Angles are in hundredths of a degree and turn counter-clockwise: the right column 4, 7
    // becomes the top row. The box of 3 by 2 becomes 2 by 3, whose centre cannot stay on the same
    // half cell, so it settles half a cell up and to the left.
    QTest::newRow("90") << 9000 << QStringList{"......", "......", "..47..", "..36..", "..25..", "......"};
    QTest::newRow("180") << 18000 << QStringList{"......", "......", "......", "..765.", "..432.", "......"};
    QTest::newRow("270") << 27000 << QStringList{"......", "......", "..52..", "..63..", "..74..", "......"};
    // A full turn gives the start again; the test treats it apart below because nothing changes.
    QTest::newRow("360") << 36000 << QStringList{"......", "......", "......", "..234.", "..567.", "......"};
}

void TstToolsArea::rotateQuarterTurns()
{
    QFETCH(int, angle);
    QFETCH(QStringList, expected);
    Engine e(6, 6);
    const QStringList start{"......", "......", "......", "..234.", "..567.", "......"};
    e.setRows(start);
    e.selectRect(QPoint(2, 3), QPoint(4, 4));
    // ToolDrawOnRotate takes the angle from the parameter block, so it has to be set before the
    // call.
    e.P.rotationAngle = angle;
    QCOMPARE(ToolDrawOnRotate(e.doc, &e.P, &e.res), 0);
    QCOMPARE(e.shown(), expected);
    QCOMPARE(e.engineRows(), start);
    // angle % 36000 is 0 for the full turn, which skips the checks for a turned picture and for an
    // undo step.
    if (angle % 36000)
        QVERIFY(ToolsGetModifyAreaDstPlaneDibSize(e.doc) > 0);
    pressReturn(e);
    QCOMPARE(e.rows(), expected);
    QCOMPARE(ToolsWORKINGAREA_OnAreaRotate(e.doc, false, &e.res), 0);
    if (angle % 36000) {
        QVERIFY(e.undo());
        QCOMPARE(e.rows(), start);
    }
}

void TstToolsArea::rotateByAngle()
{
    Engine e(9, 9);
    e.setRows({".........", ".........", ".........", "...222...", "...222...", "...222...", ".........",
               ".........", "........."});
    e.selectRect(QPoint(3, 3), QPoint(5, 5));
    e.P.rotationAngle = 4500;
    QCOMPARE(ToolDrawOnRotate(e.doc, &e.P, &e.res), 0);
    pressReturn(e);
    int twos = 0;
    const QStringList r = e.rows();
    for (const QString &row : r)
        twos += row.count(QLatin1Char('2'));
    // Slanted edges are rounded to whole cells, so the block of 9 may come out somewhat larger;
    // the exact count is left open.
    QVERIFY(twos >= 9 && twos <= 16);
    QCOMPARE(r[4][4], QLatin1Char('2'));    // the centre stays
    // Half the diagonal of a block of 3 is about 2.1 cells. From the centre (4, 4) the corner
    // therefore reaches row 2 but not row 1.
    QCOMPARE(r[1][4], QLatin1Char('.'));
    QVERIFY(r[2][4] == QLatin1Char('2'));   // the corner turned up
}

void TstToolsArea::rotateWithTheMouse()
{
    Engine e(7, 7);
    e.setRows({".......", ".......", ".......", ".2222..", ".......", ".......", "......."});
    e.selectRect(QPoint(1, 3), QPoint(4, 3));
    // Switches the turning mode on first; without it the press and move below would not be taken
    // as a turn.
    QCOMPARE(ToolsWORKINGAREA_OnAreaRotate(e.doc, true, &e.res), 0);
    // Centre (2.5, 3): from the right of it to straight above is a quarter turn.
    e.press(QPoint(6, 3));
    e.move(QPoint(3, 0));
    QCOMPARE(e.P.rotationState, 1);
    // From the centre, (3, 0) lies 0.5 to the right and 3 up, an angle of about 80.5 degrees or
    // 8050 in the unit of rotationAngle. The range leaves room for rounding.
    QVERIFY(e.P.rotationAngle > 7000 && e.P.rotationAngle < 11000);
    e.release(QPoint(3, 0));
    QCOMPARE(e.P.rotationState, 0);
}

void TstToolsArea::rolls_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    // Cells pushed out on one side come in on the other: one step to the right makes 423 of 234.
    // The drag starts at (2, 1), so the target gives the distance.
    QTest::newRow("horizontal") << 0 << QPoint(3, 1) << QStringList{".....", ".423.", ".756.", "....."};
    QTest::newRow("vertical") << 1 << QPoint(2, 2) << QStringList{".....", ".567.", ".234.", "....."};
    // One right and one down: each row rolls to 423 and 756, then the two rows change places.
    QTest::newRow("both") << 2 << QPoint(3, 2) << QStringList{".....", ".756.", ".423.", "....."};
    QTest::newRow("back to start") << 2 << QPoint(2, 1) << QStringList{".....", ".234.", ".567.", "....."};
}

void TstToolsArea::rolls()
{
    QFETCH(int, mode);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    Engine e(5, 4);
    const QStringList start{".....", ".234.", ".567.", "....."};
    e.setRows(start);
    e.selectRect(QPoint(1, 1), QPoint(3, 2));
    // The mode must be on before the drag, or the drag would move the selected area.
    const int ok = mode == 0   ? ToolsWORKINGAREA_OnHorzRoll(e.doc, true, &e.res)
                   : mode == 1 ? ToolsWORKINGAREA_OnVertRoll(e.doc, true, &e.res)
                               : ToolsWORKINGAREA_OnFullRoll(e.doc, true, &e.res);
    QCOMPARE(ok, 0);
    // The unrolled source exists as long as the roll is pending, and its size is back at 0 once
    // Return has applied it.
    QVERIFY(ToolsWORKINGAREA_GetModifyAreaSrcPlaneDibSize(e.doc) > 0);
    e.drag(QPoint(2, 1), to);
    QCOMPARE(e.shown(), expected);
    pressReturn(e);
    QCOMPARE(e.rows(), expected);
    QCOMPARE(ToolsWORKINGAREA_GetModifyAreaSrcPlaneDibSize(e.doc), 0);
}

void TstToolsArea::stretch()
{
    Engine e(6, 3);
    e.setRows({"......", ".23...", "......"});
    e.selectRect(QPoint(1, 1), QPoint(2, 1));
    QCOMPARE(ToolsWORKINGAREA_OnAreaStretch(e.doc, true, &e.res), 0);
    // Starts on the bottom-right cell and pulls it to (4, 2), with the top-left fixed. The box
    // grows from 2 by 1 to 4 by 2, so each cell is doubled both ways.
    e.drag(QPoint(2, 1), QPoint(4, 2));
    pressReturn(e);
    QCOMPARE(e.rows(), (QStringList{"......", ".2233.", ".2233."}));
    // The selection takes the new size too: point 0 is still the top-left, and point 4 is the new
    // bottom-right.
    QCOMPARE(points(e.doc, 1).first(), QPoint(1, 1));
    QCOMPARE(points(e.doc, 1)[4], QPoint(4, 2));
}

void TstToolsArea::propagations_data()
{
    QTest::addColumn<bool>("allDirections");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QStringList>("expected");
    // Starting from (1, 0), the drag goes 5 across and 2 down, so only the longer direction
    // counts. The last repeat is cut at the edge: seven columns hold three and a half pairs.
    QTest::newRow("in a direction") << false << QPoint(6, 2) << QStringList{"2323232", ".......", "......."};
    QTest::newRow("in all directions") << true << QPoint(6, 2) << QStringList{"2323232", "2323232", "2323232"};
    // One to the left but two down, so the pair repeats downwards and the columns beside it stay
    // empty.
    QTest::newRow("downwards") << false << QPoint(0, 2) << QStringList{"23.....", "23.....", "23....."};
}

void TstToolsArea::propagations()
{
    QFETCH(bool, allDirections);
    QFETCH(QPoint, to);
    QFETCH(QStringList, expected);
    Engine e(7, 3);
    e.setRows({"23.....", ".......", "......."});
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    QCOMPARE(allDirections ? ToolsWORKINGAREA_OnDragFill(e.doc, true, &e.res)
                           : ToolsWORKINGAREA_OnDragTrace(e.doc, true, &e.res),
             0);
    e.drag(QPoint(1, 0), to);
    pressReturn(e);
    QCOMPARE(e.rows(), expected);
}

void TstToolsArea::wholeDrawingSelection()
{
    // The main window's "whole drawing": a press at the centre, all needles,
    // all ranks, then the release.
    Engine e(9, 6);
    e.tool(ToolsId_SelectRect, TOOLS_AREA_RECT);
    e.at(QPoint(4, 3));
    e.P.flags = TOOLS_MK_LBUTTON;
    // The button stays down while width and height are widened, which is why press() and release()
    // are not paired here. The selection still being drawn is what both calls act on.
    e.store(ToolDrawOnLButtonDown(e.doc, &e.P));
    QCOMPARE(ToolsWORKINGAREA_OnSelectFullWidth(e.doc, &e.P, &e.res), 0);
    // Only the width has grown so far: the selection is row 3 from column 0.
    QCOMPARE(points(e.doc, 1).first(), QPoint(0, 3));
    QCOMPARE(ToolsWORKINGAREA_OnSelectFullHeight(e.doc, &e.P, &e.res), 0);
    ToolDrawOnLButtonUp(e.doc, &e.P);
    const QVector<QPoint> pts = points(e.doc, 1);
    QCOMPARE(pts.size(), 8);
    QCOMPARE(pts[0], QPoint(0, 0));
    QCOMPARE(pts[4], QPoint(8, 5));
    // With a selection present the call succeeds even without a parameter block; after the escape
    // there is nothing to widen and it answers -1.
    QCOMPARE(ToolsWORKINGAREA_OnSelectFullWidth(e.doc, nullptr, &e.res), 0);
    ToolsEscapeCopyArea(e.doc, &e.P);
    QCOMPARE(ToolsWORKINGAREA_OnSelectFullWidth(e.doc, &e.P, &e.res), -1);
}

void TstToolsArea::transparentNotCarried()
{
    Engine e(6, 2);
    e.transparent(2);
    e.setRows({"32....", "......"});
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    ToolsCopyArea(e.P.areaOperation, e.doc, &e.res);
    ToolsWORKINGAREA_Clear(e.doc);
    ToolsPasteArea(e.P.areaOperation, e.doc, 3, 0, &e.res);
    // Changes the plane under the floating area. Column 4 then shows the # below, because the
    // copied cell there is the transparent 2, while column 3 shows the carried 3.
    e.setRows({"32..#4", "......"});
    QCOMPARE(e.shown(), (QStringList{"32.3#4", "......"}));
    // Gets rid of the floating paste, or the next press would put it down.
    ToolsEscapeCopyArea(e.doc, &e.P);
    // Moved: the transparent cell stays where it was and is not carried.
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    e.press(QPoint(0, 0));
    e.move(QPoint(0, 1));
    e.release(QPoint(0, 1));
    e.press(QPoint(5, 1));
    // The 3 went down one row and left an empty cell; the 2 is still at (1, 0).
    QCOMPARE(e.rows(), (QStringList{".2..#4", "3....."}));
}

void TstToolsArea::protectedNotOverwrittenByPaste()
{
    Engine e(4, 1);
    e.protect(9);
    e.setRows({"23.9"});
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    ToolsCopyArea(e.P.areaOperation, e.doc, &e.res);
    ToolsWORKINGAREA_Clear(e.doc);
    ToolsPasteArea(e.P.areaOperation, e.doc, 2, 0, &e.res);
    pressReturn(e);
    // The pasted pair covers columns 2 and 3. The 2 lands on the empty cell, but the 9 in column 3
    // is protected and the 3 is dropped.
    QCOMPARE(e.rows(), (QStringList{"2329"}));
}

void TstToolsArea::escapes()
{
    Engine e(5, 2);
    e.setRows({"23...", "....."});
    e.selectRect(QPoint(0, 0), QPoint(1, 0));
    ToolsCopyArea(e.P.areaOperation, e.doc, &e.res);
    QVERIFY(ToolsWORKINGAREA_GetPlaneDibSize(e.doc) > 0);
    // Escape works in two stages: the first drops the floating picture and keeps the selection
    // with its 8 points, the second drops the selection.
    e.escape();
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(e.doc), 0);
    QCOMPARE(ToolsGetControlPointsCount(e.doc, 1), 8);
    e.escape();
    QCOMPARE(ToolsGetControlPointsCount(e.doc, 1), 0);
    QCOMPARE(e.rows(), (QStringList{"23...", "....."}));
    // Nothing was written on the way, so no undo step may exist, not even from setRows.
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
}

void TstToolsArea::importArea()
{
    Engine e(5, 2);
    // A picture with its own colour table: index 40 has the colour of plane
    // index 3, index 41 the colour of index 7.
    HBITMAP pic = OrvCreateDib(2, 1);
    pic->colors[40] = e.planes[0]->colors[3];
    pic->colors[41] = e.planes[0]->colors[7];
    OrvDibScanLine(pic, 0)[0] = 40;
    OrvDibScanLine(pic, 0)[1] = 41;
    // A count of 0 with no points takes the whole picture as a rectangle, placed at the origin.
    QCOMPARE(ToolsImportArea(pic, e.doc, 0, 0, nullptr), 0);
    // The picture still belongs to the caller and can go right after the import, before the area
    // is moved or put down.
    DeleteObject(pic);
    QCOMPARE(points(e.doc, 1).first(), QPoint(0, 0));
    e.tool(ToolsId_SelectRect, TOOLS_AREA_RECT);
    // The imported area moves like a selection: 3 right and 1 down takes its two cells to columns
    // 3 and 4 of row 1.
    e.press(QPoint(0, 0));
    e.move(QPoint(3, 1));
    e.release(QPoint(3, 1));
    e.press(QPoint(0, 0));
    QCOMPARE(e.rows(), (QStringList{".....", "...37"}));
    QCOMPARE(ToolsImportArea(nullptr, e.doc, 0, 0, nullptr), -1);

    // Colours the plane lacks take its nearest, however often the picture's
    // table repeats them: 42 and 43 are next to index 5, 44 next to index 9.
    e.setRows(blank(5, 2));
    pic = OrvCreateDib(5, 1);
    pic->colors[40] = e.planes[0]->colors[3];
    // Index 5 is (5, 250, 35), one step of red away. Index 6, (6, 249, 42), is 7 off in blue and
    // must lose.
    pic->colors[42] = pic->colors[43] = qRgb(6, 250, 35);
    pic->colors[44] = qRgb(10, 245, 63);
    // Gives the cells 40, 42, 42, 43, 44, so one index comes twice and two indexes share a colour;
    // the expected row is 3, 5, 5, 5, 9.
    for (int x = 0; x < 5; ++x)
        OrvDibScanLine(pic, 0)[x] = uint8_t(40 + (x == 1 ? 2 : x));
    QCOMPARE(ToolsImportArea(pic, e.doc, 0, 0, nullptr), 0);
    DeleteObject(pic);
    pressReturn(e);
    QCOMPARE(e.rows(), (QStringList{"35559", "....."}));
}

// A module picture far larger than the drawing, handed over as the module
// commands hand one: as a zone's fill pattern, and as the floating area of a
// paste put down. Each time its top-left part lands and the drawing keeps its
// size. (The module picture fuzzer hands the engine small pictures only.)
void TstToolsArea::moduleFarLargerThanItsDrawing()
{
    constexpr int needles = 16, ranks = 12;
    Engine e(needles, ranks);
    constexpr int width = 4096, height = 1024;
    // Shares the plane's colour table, so the indexes can be compared without any colour matching.
    HBITMAP module = OrvCreateDib(width, height, e.planes[0]->colors);
    QVERIFY(module);
    // Values run from 2 to 8. Neighbours differ by 3 across and 5 down, modulo 7, so a picture
    // placed one cell off is noticed.
    const auto cell = [](int x, int y) { return 2 + (x * 3 + y * 5) % 7; };
    for (int y = 0; y < height; ++y) {
        uint8_t *row = OrvDibScanLine(module, y);
        for (int x = 0; x < width; ++x)
            row[x] = uint8_t(cell(x, y));
    }
    QStringList topLeft;
    for (int y = 0; y < ranks; ++y) {
        QString row;
        for (int x = 0; x < needles; ++x)
            row += QLatin1Char(cellChar(cell(x, y)));
        topLeft << row;
    }
    // Asks the engine for the size of plane 0, since a plane that had grown would show the same
    // top-left cells.
    const auto sizeKept = [&e] {
        int w = 0, h = 0;
        return ToolsGetDocSize(e.doc, 0, &w, &h) == 0 && w == needles && h == ranks;
    };

    ToolsId_PixmapToClipboard(module, e.doc);
    e.at(QPoint(needles / 2, ranks / 2));
    e.P.areaOperation = 0;
    e.P.flags = TOOLS_MK_LBUTTON;
    // The click is in the middle, (8, 6), but the pattern counts from the drawing's top-left cell,
    // so the result must equal topLeft.
    e.store(ToolDrawOnFillWithPattern(e.doc, &e.P, &e.res, true));
    QCOMPARE(e.rows(), topLeft);
    QVERIFY(sizeKept());

    // Emptied so that the second comparison cannot pass on cells left by the fill.
    e.setRows(blank(needles, ranks));
    QCOMPARE(ToolsImportArea(module, e.doc, 0, 0, nullptr), 0);
    // Deleted only here because both the pattern and the import read it.
    DeleteObject(module);
    pressReturn(e);
    QCOMPARE(e.rows(), topLeft);
    QVERIFY(sizeKept());
}

void TstToolsArea::importEllipse()
{
    Engine e(8, 8);
    HBITMAP pic = OrvCreateDib(6, 6, e.planes[0]->colors);
    for (int y = 0; y < 6; ++y)
        std::memset(OrvDibScanLine(pic, y), 2, 6);
    // Control points of an ellipse from (1, 1) to (4, 4), bottom-right exclusive.
    const int xy[8] = {1, 1, 5, 1, 1, 5, 5, 5};
    QCOMPARE(ToolsImportArea(pic, e.doc, 4, 3, xy), 0);
    DeleteObject(pic);
    // The shape moved by (-1, -1) to the origin and kept its size, so it now covers columns and
    // rows 0 to 3.
    QCOMPARE(points(e.doc, 3), (QVector<QPoint>{{0, 0}, {4, 0}, {0, 4}, {4, 4}}));
    pressReturn(e);
    const QStringList r = e.rows();
    // Of the 4 by 4 box the corner cell is left out, but its neighbour in row 0 is in, and row 5
    // lies below the shape.
    QCOMPARE(r[0][0], QLatin1Char('.'));   // corners of the box are not in the ellipse
    QCOMPARE(r[1][1], QLatin1Char('2'));
    QCOMPARE(r[0][1], QLatin1Char('2'));
    QCOMPARE(r[5], QStringLiteral("........"));
}

void TstToolsArea::importKeepsTransparentColoursOut()
{
    Engine e(6, 2);
    e.setRows({"555555", "555555"});
    ToolsUpdateColorStyle(e.doc, 0, 3, 0, TOOLS_STYLE_TRANSPARENT);
    // A rectangle cut out of a picture of indexes 2 and 3 (3 transparent on the plane).
    HBITMAP pic = OrvCreateDib(5, 2, e.planes[0]->colors);
    for (int x = 0; x < 5; ++x) {
        OrvDibScanLine(pic, 0)[x] = uint8_t(2 + x % 2);
        OrvDibScanLine(pic, 1)[x] = 2;
    }
    // A rectangle's eight points over columns 1 to 3 and rows 0 to 1, with the edge middles
    // rounded down.
    const int xy[16] = {1, 0, 2, 0, 3, 0, 3, 1, 3, 1, 2, 1, 1, 1, 1, 0};
    QCOMPARE(ToolsImportArea(pic, e.doc, 8, 1, xy), 0);
    DeleteObject(pic);
    // One byte for each cell of the 3 by 2 cut, including the transparent ones.
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(e.doc), 6);
    pressReturn(e);
    // The cut holds 3, 2, 3 above 2, 2, 2. The 3s are transparent, so the 5s below them stay.
    QCOMPARE(e.rows(), (QStringList{"525555", "222555"}));
}

void TstToolsArea::selectionToOrigin_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("set");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("rectangle") << int(ToolsId_SelectRect) << int(TOOLS_AREA_RECT) << 1 << QPoint(3, 2) << QPoint(7, 5);
    QTest::newRow("ellipse") << int(ToolsId_SelectEllipse) << int(TOOLS_AREA_ELLIPSE) << 3 << QPoint(2, 1)
                             << QPoint(9, 6);
    // The drawing is 12 by 8, so this box reaches over the right and bottom edges, and the cut
    // must still fit the points.
    QTest::newRow("ellipse past the edge") << int(ToolsId_SelectEllipse) << int(TOOLS_AREA_ELLIPSE) << 3
                                           << QPoint(6, 3) << QPoint(14, 9);
}

void TstToolsArea::selectionToOrigin()
{
    QFETCH(int, tool);
    QFETCH(int, area);
    QFETCH(int, set);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Engine e(12, 8);
    QStringList rows;
    for (int y = 0; y < 8; ++y) {
        QString r;
        for (int x = 0; x < 12; ++x)
            r += QLatin1Char(char('2' + (x + y) % 7));
        rows << r;
    }
    e.setRows(rows);
    e.tool(ToolsId(tool), area);
    e.press(from);
    e.move(to);
    e.release(to);
    // What tool 33 hands out, and the shape's points over it.
    e.P.idTool = ToolsId_SelectionBitmap;
    // Called directly, as press() would store the cut piece as the plane. The test owns it and
    // deletes it further down.
    HBITMAP cut = ToolDrawOnLButtonDown(e.doc, &e.P);
    e.P.idTool = tool;
    QVERIFY(cut);
    const QVector<QPoint> before = points(e.doc, set);
    int dx = 0, dy = 0;
    QCOMPARE(ToolsSelectionToOrigin(e.doc, &dx, &dy), 0);
    const QVector<QPoint> after = points(e.doc, set);
    QCOMPARE(after.size(), before.size());
    // All points move by the same offset, so the shape itself does not change.
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(after[i], before[i] + QPoint(dx, dy));
    // The points now cut the same cells out of that bitmap, placed at 0, 0.
    QVector<int> xy;
    for (const QPoint &q : after)
        xy << q.x() << q.y();
    // A second document with an empty plane, so a cell that is not '.' must come from the import;
    // the source pattern uses only '2' to '8'.
    Engine target(12, 8);
    QCOMPARE(ToolsImportArea(cut, target.doc, int(after.size()), set, xy.constData()), 0);
    pressReturn(target);
    const QStringList placed = target.rows();
    int same = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            if (placed[y][x] != QLatin1Char('.')) {
                // Goes back from the placed cell to its source: with an offset of (-3, -2) the
                // cell (0, 0) is compared with column 3, row 2.
                QCOMPARE(placed[y][x], rows[y - dy][x - dx]);
                ++same;
            }
    // Guards against passing with nothing placed, when the comparison above would never run.
    QVERIFY(same > 4);
    DeleteObject(cut);
    // Two escapes are needed to be sure that the selection is gone as well; then there is nothing
    // to shift and the call answers -1.
    e.escape();
    e.escape();
    QCOMPARE(ToolsSelectionToOrigin(e.doc, &dx, &dy), -1);
}

// A rectangle keeps a single row for all its rows: it must answer as the
// same rectangle built cell by cell does.
void TstToolsArea::rectRegionAsMask_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QSize>("clip");
    QTest::newRow("inside") << QRect(2, 3, 5, 4) << QSize(20, 20);
    // Clipping leaves columns 15 to 19 and rows 16 to 19, 20 of the 90 cells.
    QTest::newRow("over the right and bottom") << QRect(15, 16, 10, 9) << QSize(20, 20);
    // Clipping takes away the negative part and leaves columns and rows 0 to 2, 9 cells.
    QTest::newRow("over the left and top") << QRect(-3, -2, 6, 5) << QSize(20, 20);
    QTest::newRow("one cell") << QRect(4, 4, 1, 1) << QSize(20, 20);
    QTest::newRow("outside") << QRect(30, 30, 4, 4) << QSize(20, 20);
}

void TstToolsArea::rectRegionAsMask()
{
    QFETCH(QRect, box);
    QFETCH(QSize, clip);
    const Region rect = Region::fromRect(box);
    const Region mask =
        Region::fromMask(box, std::vector<uint8_t>(size_t(box.width()) * size_t(box.height()), 1));
    QCOMPARE(rect.bounds(), mask.bounds());
    QCOMPARE(rect.count(), mask.count());
    // Looks one cell past the box on each side, so that answers outside the region are compared
    // too.
    for (int y = box.top() - 1; y <= box.bottom() + 1; ++y)
        for (int x = box.left() - 1; x <= box.right() + 1; ++x)
            QCOMPARE(rect.contains(x, y), mask.contains(x, y));
    const Region a = rect.clipped(clip.width(), clip.height()), b = mask.clipped(clip.width(), clip.height());
    QCOMPARE(a.bounds(), b.bounds());
    QCOMPARE(a.count(), b.count());
    // Reads each row through its pointer, where a rectangle sharing one row could go wrong. For an
    // empty rectangle bottom() is less than top(), so the loop does not run.
    for (int y = a.bounds().top(); y <= a.bounds().bottom(); ++y)
        QVERIFY(std::equal(a.row(y), a.row(y) + a.bounds().width(), b.row(y)));
}

void TstToolsArea::colourSwitch_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no selection limit") << int(TOOLS_AREA_RECT) << QStringList{"5555", "5555"};
    // Only the selected cells, columns 1 and 2 of the top row, are switched; the protect case
    // below switches all the others.
    QTest::newRow("inside (invert)") << int(TOOLS_AREA_RECT_INVERT) << QStringList{"2552", "2222"};
    QTest::newRow("outside (protect)") << int(TOOLS_AREA_RECT_PROTECT) << QStringList{"5225", "5555"};
}

void TstToolsArea::colourSwitch()
{
    QFETCH(int, area);
    QFETCH(QStringList, expected);
    Engine e(4, 2);
    const QStringList start{"2222", "2222"};
    e.setRows(start);
    e.selectRect(QPoint(1, 0), QPoint(2, 0));
    e.tool(ToolsId_SwitchColor, area);
    e.click(QPoint(3, 1));  // the tool itself draws nothing
    // An index with no switch pending maps to itself.
    QCOMPARE(ToolsSwitchColorFind(e.doc, 0, 2), 2);
    // This only records the switch from 2 to 5; the plane changes when it is applied.
    QCOMPARE(ToolsSwitchColor(e.doc, 0, 2, 5, 0), 0);
    QCOMPARE(ToolsSwitchColorFind(e.doc, 0, 2), 5);
    HBITMAP b = ToolsSwitchColorApply(e.doc, 0, 0);
    QVERIFY(b);
    e.store(b);
    QCOMPARE(e.rows(), expected);
    QCOMPARE(ToolsSwitchColorFind(e.doc, 0, 2), 2);  // applied, forgotten
    // With the switch used up there is nothing to apply, so no bitmap comes back.
    QVERIFY(!ToolsSwitchColorApply(e.doc, 0, 0));
    QVERIFY(e.undo());
    QCOMPARE(e.rows(), start);
}

void TstToolsArea::colourSwitchRefusals()
{
    Engine e(2, 1);
    e.protect(4);
    // Refused in turn: a protected colour, index 255 as the target, and plane 5 in a document with
    // four planes.
    QCOMPARE(ToolsSwitchColor(e.doc, 0, 4, 5, 0), -1);
    QCOMPARE(ToolsSwitchColor(e.doc, 0, 2, 255, 0), -1);
    QCOMPARE(ToolsSwitchColor(e.doc, 5, 2, 3, 0), -1);
    QCOMPARE(ToolsSwitchColor(e.doc, 0, 2, 3, 0), 0);
    // Switching a colour to itself is accepted and cancels the switch to 3 recorded just before.
    QCOMPARE(ToolsSwitchColor(e.doc, 0, 2, 2, 0), 0);  // back to itself
    QCOMPARE(ToolsSwitchColorFind(e.doc, 0, 2), 2);
}

void TstToolsArea::selectionAsBitmap()
{
    Engine e(5, 2);
    e.setRows({".23..", ".45.."});
    e.selectRect(QPoint(1, 0), QPoint(2, 1));
    e.tool(ToolsId_SelectionBitmap);
    e.at(QPoint(0, 0));
    // Called directly because press() would put this 2 by 2 piece into planes[] in place of the 5
    // by 2 plane.
    HBITMAP b = ToolDrawOnLButtonDown(e.doc, &e.P);
    QVERIFY(b);
    QCOMPARE(dibRows(b), (QStringList{"23", "45"}));
    DeleteObject(b);
    QCOMPARE(e.rows(), (QStringList{".23..", ".45.."}));
}

void TstToolsArea::grabControlPoint()
{
    Engine e(10, 10);
    e.selectRect(QPoint(1, 1), QPoint(4, 3));
    // At 8 pixels per cell a control point is grabbed on its own cell.
    ToolsInitViewVariables(e.doc, 0, 8, 0, 0, 0);
    // Middle of a cell in pixels: (4, 3) gives (36, 28). Mouse positions are in pixels from here
    // on, while control points stay in cells.
    auto pixel = [](QPoint c) { return c * 8 + QPoint(4, 4); };
    e.press(pixel(QPoint(4, 3)));
    // Point 4 is the bottom-right corner. No area may float after the press, as that would mean
    // the picture was lifted and not the point grabbed.
    QCOMPARE(ToolsGetCurrentControlPoint(e.doc, 1), 4);
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(e.doc), 0);
    e.move(pixel(QPoint(6, 5)));
    e.release(pixel(QPoint(6, 5)));
    QCOMPARE(ToolsGetCurrentControlPoint(e.doc, 1), -1);
    QCOMPARE(points(e.doc, 1)[4], QPoint(6, 5));
    QCOMPARE(points(e.doc, 1)[0], QPoint(1, 1));
    // The top edge's middle point moves only that edge.
    e.press(pixel(points(e.doc, 1)[1]));
    e.move(pixel(QPoint(2, 0)));
    e.release(pixel(QPoint(2, 0)));
    // The mouse also went one column to the left, but only the top changes, from 1 to 0; the left
    // side stays at 1.
    QCOMPARE(points(e.doc, 1)[0], QPoint(1, 0));
    QCOMPARE(points(e.doc, 1)[4], QPoint(6, 5));
}

QTEST_MAIN(TstToolsArea)
#include "tst_toolsarea.moc"
