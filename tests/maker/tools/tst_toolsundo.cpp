// Undo and redo: every edit restored exactly, several steps, planes apart,
// size changes and rank inserts and deletes, and the history's resets.
#include "toolstestutil.h"

#include <climits>

namespace {
// Starts from 0 x 0, so a call that fills in nothing gives an empty size, which matches none of
// the sizes the tests expect.
QSize docSize(int doc, int plane)
{
    int w = 0, h = 0;
    ToolsGetDocSize(doc, plane, &w, &h);
    return QSize(w, h);
}

// Whether the bytes that pad each row of b to 4 are 0: a resized plane is
// written whole, padding included (the bytes are never cleared first).
bool paddingClear(HBITMAP b)
{
    // At width 3 and stride 4 only byte 3 of each row is read; at width 4 there is no padding and
    // the inner loop never runs.
    for (int y = 0; y < b->height; ++y)
        for (int x = b->width; x < b->stride; ++x)
            if (OrvDibConstScanLine(b, y)[x] != 0)
                return false;
    return true;
}

// The view's undo: the shown plane, then the others when the size changed.
void viewUndo(Engine &e, bool redo)
{
    // The size is read before the step, because only a change of size tells that the other three
    // planes have to follow. A step that merely edits cells leaves them alone. The loop counts to
    // 4, so it suits engines built with all four planes.
    const QSize before = docSize(e.doc, e.current);
    QVERIFY(redo ? e.redo() : e.undo());
    if (docSize(e.doc, e.current) != before)
        for (int p = 0; p < 4; ++p)
            if (p != e.current)
                QVERIFY(redo ? e.redo(p) : e.undo(p));
}
} // namespace

// Each test builds its own Engine, so no document or history passes from one test to the next and
// they can run singly or in any order.
class TstToolsUndo : public QObject
{
    Q_OBJECT
private slots:
    void everyEditRestoredExactly();
    void planesKeepTheirOwnHistory();
    void resize_data();
    void resize();
    void stretchOfLargePlanes_data();
    void stretchOfLargePlanes();
    void rankInsertAboveAndBelowIsOneStep();
    void rankDelete();
    void editAfterResizeOnAnotherPlane();
    void editAfterUndoneResizeDropsItsRedoOnEveryPlane();
    void cappedHistoryKeepsThePlanesOneSize();
    void resizeAfterUndoRedoOnlyBringsArrayInStep();
    void temporaryResizeNotRecorded();
    void resetAndDenial();
    void keyRaisesResizeRequest();
};

void TstToolsUndo::everyEditRestoredExactly()
{
    Engine e(12, 8);
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
    // The first state is the blank plane; each snap() adds the rows as they stand after one more
    // edit, so state i is what i edits give.
    QList<QStringList> states{e.rows()};
    auto snap = [&] { states << e.rows(); };

    e.colours(2, 3);
    e.tool(ToolsId_Pen);
    e.drag(QPoint(0, 0), QPoint(11, 7));
    e.confirmPen();
    snap();
    e.tool(ToolsId_Rectangle);
    e.drag(QPoint(2, 1), QPoint(9, 6));
    snap();
    e.tool(ToolsId_FillColor);
    e.click(QPoint(5, 4));
    snap();
    e.click(QPoint(5, 4), true);
    snap();
    e.selectRect(QPoint(1, 1), QPoint(4, 3));
    QCOMPARE(ToolsWORKINGAREA_OnMirrorPath(e.doc, e.P.areaOperation, 0, &e.res), 0);
    snap();
    // The drag moves the selection by (5, 3), taking its corner from (1, 1) to (6, 4). The press
    // at (11, 0) then falls outside it, and the state is taken only after that press, so the whole
    // move has to count as one step.
    e.press(QPoint(2, 2));
    e.move(QPoint(7, 5));
    e.release(QPoint(7, 5));
    e.press(QPoint(11, 0));
    snap();
    e.tool(ToolsId_FillLine);
    e.click(QPoint(0, 7));
    snap();
    ToolsSwitchColor(e.doc, 0, 2, 4, 0);
    ToolsEscapeCopyArea(e.doc, &e.P);
    e.store(ToolsSwitchColorApply(e.doc, 0, 0));
    snap();

    // Neighbouring states must differ, otherwise an undo or redo that did nothing could pass the
    // comparisons below.
    for (int i = 1; i < states.size(); ++i)
        QVERIFY2(states[i] != states[i - 1], qPrintable(QString::number(i)));
    // Eight edits give nine states, so i runs from 7 down to 0. The ninth undo has to fail, which
    // shows that no edit left more than one step.
    for (int i = states.size() - 2; i >= 0; --i) {
        QVERIFY(e.undo());
        QCOMPARE(e.rows(), states[i]);
    }
    QVERIFY(!e.undo());
    QVERIFY(ToolsDrawCanRedo(e.doc, 0));
    // Goes forward again from state 1, as the plane now stands at state 0. Eight redos reach the
    // last state and a ninth must fail.
    for (int i = 1; i < states.size(); ++i) {
        QVERIFY(e.redo());
        QCOMPARE(e.rows(), states[i]);
    }
    QVERIFY(!e.redo());
    // A new edit drops what could be redone.
    e.undo();
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(0, 7));
    QVERIFY(!ToolsDrawCanRedo(e.doc, 0));
}

// Plane 0 gets a line in its top row and plane 1 one in its bottom row, in another colour, so a
// step taken on the wrong plane shows in the rows.
void TstToolsUndo::planesKeepTheirOwnHistory()
{
    Engine e(4, 2);
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(3, 0));
    e.view(1);
    e.colours(5, 0);
    e.drag(QPoint(0, 1), QPoint(3, 1));
    QCOMPARE(e.rows(1), (QStringList{"....", "5555"}));
    // Undoes plane 0 by its number while plane 1 is the one in view; plane 1 must keep both its
    // line and its undo step.
    QVERIFY(e.undo(0));
    QCOMPARE(e.rows(0), blank(4, 2));
    QCOMPARE(e.rows(1), (QStringList{"....", "5555"}));
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
    QVERIFY(ToolsDrawCanUndo(e.doc, 1));
    QVERIFY(e.undo(1));
    QCOMPARE(e.rows(1), blank(4, 2));
    // Plane 0 can still be redone although plane 1 was undone in between, and that redo must not
    // bring back plane 1's line.
    QVERIFY(e.redo(0));
    QCOMPARE(e.rows(0), (QStringList{"####", "...."}));
    QCOMPARE(e.rows(1), blank(4, 2));
}

// In these rows operation 5 puts count blank rows in before row, operation 7 takes count rows out
// from row on, and operation 1 is given 0 for both. The height in size is always the final one, so
// it has to agree with the rows put in or taken out.
void TstToolsUndo::resize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QStringList>("expected");
    const QStringList start{"23", "45"};
    // Each cell comes from its place scaled down: columns 0 to 3 read source columns 0, 0, 1, 1,
    // and rows do the same.
    QTest::newRow("stretched") << QSize(4, 4) << 0 << 0 << 1 << true << QStringList{"2233", "2233", "4455", "4455"};
    // Without stretch the old cells stay at the bottom right: source cell (0, 0) lands on (1, 1),
    // and the new top row and left column take the background 9.
    QTest::newRow("grown, bottom-right kept") << QSize(3, 3) << 0 << 0 << 1 << false << QStringList{"999", "923", "945"};
    QTest::newRow("shrunk") << QSize(1, 1) << 0 << 0 << 1 << false << QStringList{"5"};
    QTest::newRow("blank rows inserted") << QSize(2, 4) << 1 << 2 << 5 << false << QStringList{"23", "99", "99", "45"};
    // Row 2 equals the old height, so the blank row comes after the last one.
    QTest::newRow("rows inserted at the end") << QSize(2, 3) << 2 << 1 << 5 << false << QStringList{"23", "45", "99"};
    QTest::newRow("rows deleted") << QSize(2, 1) << 0 << 1 << 7 << false << QStringList{"45"};
    // Row 1 plus INT_MAX is beyond the range of int, so the count has to be limited to the height.
    // Rows 1 and 2 turn blank and the old row 1 finds no room.
    QTest::newRow("more rows inserted than fit") << QSize(2, 3) << 1 << INT_MAX << 5 << false
                                                << QStringList{"23", "99", "99"};
    QTest::newRow("more rows deleted than there are") << QSize(2, 1) << 1 << INT_MAX << 7 << false << QStringList{"23"};
}

void TstToolsUndo::resize()
{
    QFETCH(QSize, size);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(int, operation);
    QFETCH(bool, stretch);
    QFETCH(QStringList, expected);
    Engine e(2, 2);
    const QStringList start{"23", "45"};
    // Only planes 0 and 1 get background 9 and starting rows, so the expected cells are compared
    // on these two; the other planes are checked by size.
    e.P.bkgndDefaultColorIndex[0] = 9;
    e.P.bkgndDefaultColorIndex[1] = 9;
    e.setRows(start);
    e.setRows(start, 1);
    e.tool(ToolsId_SelectRect);  // hands the background over
    e.press(QPoint(0, 0));
    e.release(QPoint(0, 0));
    // Kept for its address alone. After the resize it must not be read.
    HBITMAP old0 = e.planes[0];
    quint32 res = 0;
    QCOMPARE(ToolsResizeDocument(e.doc, size.width(), size.height(), row, count, operation, stretch, e.planes,
                                 e.P.frgndColorIndex, false, true, false, &res),
             0);
    QVERIFY(res & TOOLS_RES_PLANE);
    QVERIFY(e.planes[0] != old0);  // the array holds the new planes (the old ones freed)
    QCOMPARE(docSize(e.doc, 0), size);
    QCOMPARE(e.rows(0), expected);
    QCOMPARE(e.rows(1), expected);
    QCOMPARE(dibRows(e.planes[2]).size(), size.height());
    for (int p = 0; p < 4; ++p)
        QVERIFY(paddingClear(ToolsGetPlaneDIB(e.doc, p)));
    viewUndo(e, false);
    // Planes 1 to 3 come back only through the loop in viewUndo, so checking all four shows that
    // each recorded the resize in its own history.
    for (int p = 0; p < 4; ++p)
        QCOMPARE(docSize(e.doc, p), QSize(2, 2));
    QCOMPARE(e.rows(0), start);
    QCOMPARE(e.rows(1), start);
    viewUndo(e, true);
    QCOMPARE(docSize(e.doc, 3), size);
    QCOMPARE(e.rows(0), expected);
    QCOMPARE(e.rows(1), expected);
}

// A stretched plane takes each cell from the source cell its place scales
// to, large planes in row blocks on several threads and repeated rows as
// copies: every cell is the one a plain loop takes.
void TstToolsUndo::stretchOfLargePlanes_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("grown as a new size") << QSize(1152, 2000) << QSize(1344, 2334);
    QTest::newRow("shrunk") << QSize(1344, 2334) << QSize(1152, 2000);
    QTest::newRow("taller only") << QSize(777, 1500) << QSize(777, 4001);
    // Every target row scales to source row 0, so all 1700 rows are repeats of one.
    QTest::newRow("one row to many") << QSize(3000, 1) << QSize(2000, 1700);
    QTest::newRow("small, on this thread") << QSize(7, 5) << QSize(11, 13);
    // Pieces of 16 cells whose sources lie too far apart for one window.
    QTest::newRow("much narrower") << QSize(3001, 40) << QSize(997, 90);
    // Pieces of 16 cells whose first and last sources lie 32 cells apart:
    // 33 cells, one more than a window holds.
    QTest::newRow("shrunk to 540 needles") << QSize(1152, 40) << QSize(540, 40);
    // Windows held back from the end of a source row barely wide enough.
    QTest::newRow("much wider") << QSize(33, 10) << QSize(1001, 23);
    // 31 cells are one fewer than a window holds, so no window fits in a source row at all.
    QTest::newRow("narrower than a window") << QSize(31, 9) << QSize(50, 9);
}

void TstToolsUndo::stretchOfLargePlanes()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    Engine e(from.width(), from.height(), 2);
    // The fixed seed gives the same cells on every run. The product wraps in 32 bits and the top
    // byte is taken, so cells range over 0 to 255.
    quint32 seed = 7;
    for (int p = 0; p < 2; ++p) {
        HBITMAP b = OrvCloneDib(e.planes[p]);
        for (int y = 0; y < from.height(); ++y) {
            uint8_t *row = OrvDibScanLine(b, y);
            for (int x = 0; x < from.width(); ++x)
                row[x] = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
        }
        e.store(b, p);
        // The new bitmap is in the array first and is then handed to the document, so both know
        // the same plane before the resize.
        QCOMPARE(ToolsSyncPlaneDIB(e.doc, p, e.planes[p]), 0);
    }
    // Cells as bytes: every index, not only those the text of rows shows.
    auto bytesOf = [](HBITMAP b) {
        QByteArray out;
        // Takes width bytes of each row, leaving the padding out, so row y starts at y * width in
        // the result.
        for (int y = 0; y < b->height; ++y)
            out.append(reinterpret_cast<const char *>(OrvDibConstScanLine(b, y)), b->width);
        return out;
    };
    // These are copies of the cells, needed because the resize replaces the planes they were read
    // from.
    const QByteArray before[2] = {bytesOf(e.planes[0]), bytesOf(e.planes[1])};
    QCOMPARE(ToolsResizeDocument(e.doc, to.width(), to.height(), 0, 0, TOOLS_RESIZE_PLAIN, true, e.planes, nullptr,
                                 false, true, false, &e.res),
             0);
    for (int p = 0; p < 2; ++p) {
        QCOMPARE(docSize(e.doc, p), to);
        QByteArray plain;
        for (int y = 0; y < to.height(); ++y) {
            // Rounds down, so the source stays inside the plane: growing 2000 rows to 2334, the
            // last row reads 2333 * 2000 / 2334 = 1999. The columns follow the same rule.
            const qsizetype sy = qint64(y) * from.height() / to.height();
            for (int x = 0; x < to.width(); ++x)
                plain.append(before[p][sy * from.width() + qint64(x) * from.width() / to.width()]);
        }
        QVERIFY(bytesOf(e.planes[p]) == plain);
        QVERIFY(paddingClear(e.planes[p]));
    }
}

void TstToolsUndo::rankInsertAboveAndBelowIsOneStep()
{
    Engine e(2, 3);
    const QStringList start{"22", "33", "44"};
    e.setRows(start);
    // The clicked rank is remembered by the rank tool.
    e.tool(ToolsId_ModifyRanks);
    e.press(QPoint(0, 1));
    e.release(QPoint(0, 1));
    // Two above the clicked rank, then one below it.
    QCOMPARE(ToolsResizeDocument(e.doc, 2, 5, 1, 2, TOOLS_RESIZE_INSERT_COPY, false, e.planes, nullptr, false,
                                 false, false, &e.res),
             0);
    // After the first call the rows are 22, 33, 33, 33, 44, so row 2 lies among the 33s and a
    // fourth is added. The first call passes false where this one passes true, and only this one
    // completes the undo step.
    QCOMPARE(ToolsResizeDocument(e.doc, 2, 6, 2, 1, TOOLS_RESIZE_INSERT_COPY, false, e.planes, nullptr, false,
                                 true, false, &e.res),
             0);
    QCOMPARE(e.rows(), (QStringList{"22", "33", "33", "33", "33", "44"}));
    viewUndo(e, false);
    QCOMPARE(e.rows(), start);
    // Nothing is left to undo, so the first of the two calls made no step of its own.
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
    viewUndo(e, true);
    QCOMPARE(e.rows(), (QStringList{"22", "33", "33", "33", "33", "44"}));
}

void TstToolsUndo::rankDelete()
{
    Engine e(1, 5);
    e.setRows({"2", "3", "4", "5", "6"});
    // Row 2 clicked: one above and one below deleted.
    ToolsResizeDocument(e.doc, 1, 4, 1, 1, TOOLS_RESIZE_DELETE, false, e.planes, nullptr, false, false, false, &e.res);
    // Rows are counted as the first call left them: 2, 4, 5, 6. Row 2 is therefore the 5, and 2,
    // 4, 6 remain.
    ToolsResizeDocument(e.doc, 1, 3, 2, 1, TOOLS_RESIZE_DELETE, false, e.planes, nullptr, false, true, false, &e.res);
    QCOMPARE(e.rows(), (QStringList{"2", "4", "6"}));
    viewUndo(e, false);
    QCOMPARE(e.rows(), (QStringList{"2", "3", "4", "5", "6"}));
}

void TstToolsUndo::editAfterResizeOnAnotherPlane()
{
    Engine e(2, 2);
    // All planes grow to 3 x 3, then only plane 1 is edited, so its history is one step longer
    // than that of plane 0, from which the undo starts.
    ToolsResizeDocument(e.doc, 3, 3, 0, 0, 1, false, e.planes, nullptr, false, true, false, &e.res);
    e.view(1);
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(2, 0));
    e.view(0);
    viewUndo(e, false);
    // Plane 1 went back past its own edit to the size before.
    for (int p = 0; p < 4; ++p)
        QCOMPARE(docSize(e.doc, p), QSize(2, 2));
    QCOMPARE(e.rows(1), blank(2, 2));
    // The redo stops at the resize on every plane. Plane 1's line stays a step of its own, which
    // the redo by number then brings back.
    viewUndo(e, true);
    QCOMPARE(docSize(e.doc, 1), QSize(3, 3));
    QCOMPARE(e.rows(1), blank(3, 3));
    QVERIFY(e.redo(1));
    QCOMPARE(e.rows(1), (QStringList{"###", "...", "..."}));
}

void TstToolsUndo::editAfterUndoneResizeDropsItsRedoOnEveryPlane()
{
    Engine e(2, 2);
    ToolsResizeDocument(e.doc, 3, 3, 0, 0, 1, false, e.planes, nullptr, false, true, false, &e.res);
    viewUndo(e, false);
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(1, 0));
    // The resize can no longer be redone on plane 0, so on no plane.
    e.view(1);
    QVERIFY(!ToolsDrawCanRedo(e.doc, 1));
    // Asks plane 1, now in view and never edited itself; had it kept its redo, it would grow to 3
    // x 3 while plane 0 stayed 2 x 2.
    QVERIFY(!e.redo());
    for (int p = 0; p < 4; ++p)
        QCOMPARE(docSize(e.doc, p), QSize(2, 2));
    QCOMPARE(e.rows(0), (QStringList{"##", ".."}));
}

void TstToolsUndo::cappedHistoryKeepsThePlanesOneSize()
{
    Engine e(2, 2);
    ToolsResizeDocument(e.doc, 3, 2, 0, 0, 1, false, e.planes, nullptr, false, true, false, &e.res);
    e.view(1);
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(2, 0));
    // Plane 0 runs past the cap of its history and forgets the resize.
    e.view(0);
    // Each click changes its cell: a column comes round every 3 clicks and the colour alternates
    // every click, so column 0 gets 2 at i = 0, 3 at i = 3 and 2 at i = 6. None of the 600 is an
    // edit without effect.
    for (int i = 0; i < 600; ++i) {
        e.colours(2 + i % 2, 0);
        e.click(QPoint(i % 3, 1));
    }
    e.view(1);
    // Takes back plane 1's line only. The resize below it must be gone here too, since plane 0 can
    // no longer go back to 2 x 2.
    QVERIFY(e.undo());
    QCOMPARE(e.rows(1), blank(3, 2));
    QVERIFY(!ToolsDrawCanUndo(e.doc, 1));
    QVERIFY(!e.undo());
    for (int p = 0; p < 4; ++p)
        QCOMPARE(docSize(e.doc, p), QSize(3, 2));
}

void TstToolsUndo::resizeAfterUndoRedoOnlyBringsArrayInStep()
{
    Engine e(2, 2);
    e.setRows({"23", "45"});
    ToolsResizeDocument(e.doc, 4, 4, 0, 0, 1, true, e.planes, nullptr, false, true, false, &e.res);
    viewUndo(e, false);
    HBITMAP kept = e.planes[0];
    // The undo has already brought the document to 2 x 2, and the first true after nullptr marks
    // the call as following an undo or redo. The bitmap must stay the same one and the redo must
    // survive, where an ordinary new step would drop it.
    QCOMPARE(ToolsResizeDocument(e.doc, 2, 2, 0, 0, 1, true, e.planes, nullptr, true, true, false, &e.res), 0);
    QCOMPARE(e.planes[0], kept);
    QVERIFY(ToolsDrawCanRedo(e.doc, 0));
    QCOMPARE(e.rows(), (QStringList{"23", "45"}));
}

void TstToolsUndo::temporaryResizeNotRecorded()
{
    Engine e(2, 2);
    // The last true makes the resize temporary: the size changes but the history gets no step.
    QCOMPARE(ToolsResizeDocument(e.doc, 2, 6, 0, 0, 1, false, e.planes, nullptr, false, true, true, &e.res), 0);
    QCOMPARE(docSize(e.doc, 0), QSize(2, 6));
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
    // A width of 0 is refused with -1.
    QCOMPARE(ToolsResizeDocument(e.doc, 0, 6, 0, 0, 1, false, e.planes, nullptr, false, true, true, &e.res), -1);
}

void TstToolsUndo::resetAndDenial()
{
    Engine e(3, 1);
    e.tool(ToolsId_Line);
    e.drag(QPoint(0, 0), QPoint(2, 0));
    // A second edit, so that after one undo there is a step in both directions and the two calls
    // below can be told apart.
    e.drag(QPoint(1, 0), QPoint(1, 0), true);
    QVERIFY(e.undo());
    QVERIFY(ToolsDrawCanRedo(e.doc, 0));
    ToolsDenialRedo(e.doc);
    QVERIFY(!ToolsDrawCanRedo(e.doc, 0));
    QVERIFY(ToolsDrawCanUndo(e.doc, 0));
    // Unlike ToolsDenialRedo, this empties the undo side as well. The cells stay as drawn: the
    // first line is still there at the end.
    ToolsResetUndo(e.doc);
    QVERIFY(!ToolsDrawCanUndo(e.doc, 0));
    QVERIFY(!e.undo());
    QCOMPARE(e.rows(), (QStringList{"###"}));
}

void TstToolsUndo::keyRaisesResizeRequest()
{
    Engine e(4, 3);
    e.tool(ToolsId_ModifyDocSize);
    e.P.resizeOperation = 1;
    e.P.resizeDocStretch = 1;
    // The key only files a request in the block; the document is not resized here.
    QVERIFY(!e.key(TOOLS_KEY_UP));
    QCOMPARE(int(e.P.resizeRequest), 1);
    QCOMPARE(QSize(e.P.resizeWidth, e.P.resizeHeight), QSize(4, 4));
    QCOMPARE(e.P.resizeOperation, 1);
    QCOMPARE(int(e.P.resizeRequestStretch), 1);
    e.P.resizeRequest = 0;
    e.key(TOOLS_KEY_LEFT);
    // Height is 3 again, not 4: the request is worked out from the document's own 4 x 3, not from
    // the earlier request, which was never carried out.
    QCOMPARE(QSize(e.P.resizeWidth, e.P.resizeHeight), QSize(3, 3));
    // Another tool clears a request left in the block.
    e.tool(ToolsId_Pen);
    QCOMPARE(int(e.P.resizeRequest), 0);
}

QTEST_MAIN(TstToolsUndo)
#include "tst_toolsundo.moc"
