// Area operations of the edit commands on a small fixture drawn on the
// cylinder plane of a demo project: each operation changes the cells it
// should, one undo brings back the plane as it was and one redo the result;
// undo and redo across a plane switch; only the active window's view acts.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qprojectview.h"

#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include "qorvandomdiarea.h"
#include "projectwindow/qprojectchildwindow.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QApplication>

namespace {
// Pixels per cell: send() turns cells into viewport positions with it, and the paste test turns
// cells into scroll positions, so 10 cells are 40 pixels.
constexpr int kZoom = 4;
// The fixture: colour 5 in cells (2..4, 2..3), colour 3 in cell (2, 2).
// (Colour 1 of the demo machine's cylinder is transparent: no area
// operation carries it.)
const QRect kBlock(2, 2, 3, 2);
} // namespace

// Each test works on the plane that init() has just drawn, with an empty undo history. The usual
// order is selectRect(), trigger() for a menu command, then land(); the test then compares
// whole-plane images or single cells.
class TstAreaOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and around each row of a data
    // table, so the rows do not see one another's edits.
    void init();
    void cleanup();

    void operationWithUndoAndRedo_data();
    void operationWithUndoAndRedo();
    void copyAndPasteAtTheTopLeftCellShown();
    void failedCutLeavesTheArea();
    void undoAndRedoAcrossAPlaneSwitch();
    void undoWithNothingToUndoShowsNoError();
    void inactiveWindowDoesNotUndo();

private:
    // Looked up through m_pWindow on each call, so it is valid only between init() and cleanup().
    QProjectView *view() const { return m_pWindow->projectView(); }
    int doc() const { return m_pWindow->projectImage()->toolsDoc(); }
    QImage plane(int p = 0) const;
    uchar cell(QPoint c, int p = 0) const;
    void send(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons);
    void selectRect(QPoint from, QPoint to);
    void drawFixture();
    void trigger(const char *text);
    void land();

    testsupport::MainWindowFixture m_fixture;
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
    // Messages caught by the hook set in init(); a test that expects no message box checks that
    // this list is empty.
    QStringList m_advisors;
};

void TstAreaOperations::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstAreaOperations::init()
{
    m_advisors.clear();
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_advisors << r.message;
        return int(QMessageBox::Ok);
    });
    QString error;
    QVERIFY2(m_fixture.start(400, QSize(1000, 800), true, &error), qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
    m_pWindow->setZoomLevel(kZoom);
    // send() does not scroll, so the block has to be in sight: unscrolled, cell (4, 3) is hit at
    // pixel (19, 15).
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    drawFixture();
}

void TstAreaOperations::cleanup()
{
    // The window stops while the hook is still set, so a message raised during the shutdown is
    // still caught.
    m_fixture.stop();
    m_pMain = nullptr;
    m_pWindow = nullptr;
    QOrvandoMessageBox::setTestHook({});
}

QImage TstAreaOperations::plane(int p) const
{
    HBITMAP bmp = m_pWindow->projectImage()->hBitmapPlane(p);
    // The sync comes before the read, so the image reflects the tools document and not an earlier
    // state of the bitmap.
    ToolsSyncPlaneDIB(doc(), p, bmp);
    return OrvDibToImage(bmp);
}

uchar TstAreaOperations::cell(QPoint c, int p) const
{
    HBITMAP bmp = m_pWindow->projectImage()->hBitmapPlane(p);
    ToolsSyncPlaneDIB(doc(), p, bmp);
    // A cell is one byte holding its palette index, so the row is indexed directly by column. The
    // cell is not range-checked and must lie on the plane.
    return OrvDibConstScanLine(bmp, c.y())[c.x()];
}

void TstAreaOperations::send(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *vp = view()->viewport();
    // Unscrolled, cell 2 gives 2 * 4 + 2 + 1 = 11. The scroll values are subtracted because the
    // event carries viewport coordinates.
    const QPointF local(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                        c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // Delivery is synchronous: the view has handled the event when this returns, so callers can
    // check the result at once.
    QApplication::sendEvent(vp, &event);
}

void TstAreaOperations::selectRect(QPoint from, QPoint to)
{
    m_pMain->slot_grhToolClicked(1);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint(); // a painted frame lets the move through
    // Qt reports a move with no causing button but with the held ones, and a release with its
    // button already gone from the held ones; the three events follow that.
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(ToolsGetControlPointsCount(doc(), 1) > 0);
}

void TstAreaOperations::drawFixture()
{
    QProjectImage *image = m_pWindow->projectImage();
    HBITMAP old = image->hBitmapPlane(0);
    // Same size and colour table as the plane it replaces, so palette indexes keep their meaning.
    HBITMAP fixture = OrvCreateDib(old->width, old->height, old->colors);
    for (int y = kBlock.top(); y <= kBlock.bottom(); ++y)
        for (int x = kBlock.left(); x <= kBlock.right(); ++x)
            OrvDibScanLine(fixture, y)[x] = 5;
    // The odd corner makes the block asymmetric: its rows read 3 5 5 and 5 5 5. Without it a flip
    // would change nothing.
    OrvDibScanLine(fixture, 2)[2] = 3;
    QVERIFY(image->setHBitmapPlane(0, fixture));
    // The bitmap is asked for again, so the sync uses whichever handle the image now holds.
    ToolsSyncPlaneDIB(doc(), 0, image->hBitmapPlane(0));
    image->updateMatrixPixel(0);
    // Must follow the drawing: the fixture itself can then not be undone, and isModified() reports
    // only what the test does.
    ToolsResetUndo(doc());
    m_pWindow->setModified(false, 0);
}

void TstAreaOperations::trigger(const char *text)
{
    QAction *action = m_pMain->actionByText(QString::fromUtf8(text));
    QVERIFY2(action, text);
    // trigger() does nothing on a disabled QAction, so the action is enabled first, whatever state
    // the menu is in.
    action->setEnabled(true);
    action->trigger();
}

void TstAreaOperations::land()
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view(), &event);
}

// ---------------------------------------------------------------- the table

void TstAreaOperations::operationWithUndoAndRedo_data()
{
    QTest::addColumn<QByteArray>("action");
    // Cells and the index each must hold after the operation has landed.
    QTest::addColumn<QVector<QPoint>>("cells");
    // Runs parallel to "cells": entry i is the index expected in cell i, so both lists need the
    // same length.
    QTest::addColumn<QVector<int>>("indexes");

    QTest::newRow("delete") << QByteArray("Cancella") << QVector<QPoint>{{2, 2}, {4, 3}} << QVector<int>{0, 0};
    QTest::newRow("cut") << QByteArray("Taglia") << QVector<QPoint>{{2, 2}, {3, 3}} << QVector<int>{0, 0};
    // The top row 3 5 5 becomes 5 5 3, so colour 3 moves from (2, 2) to (4, 2).
    QTest::newRow("flip horizontally")
        << QByteArray("Capovolgi Orizzontale") << QVector<QPoint>{{2, 2}, {4, 2}} << QVector<int>{5, 3};
    QTest::newRow("flip vertically")
        << QByteArray("Capovolgi Verticale") << QVector<QPoint>{{2, 2}, {2, 3}} << QVector<int>{5, 3};
}

void TstAreaOperations::operationWithUndoAndRedo()
{
    QFETCH(QByteArray, action);
    QFETCH(QVector<QPoint>, cells);
    QFETCH(QVector<int>, indexes);

    const QImage before = plane();
    selectRect(kBlock.topLeft(), kBlock.bottomRight());
    trigger(action.constData());
    // A floating area left by the operation lands with Return.
    land();
    for (int i = 0; i < cells.size(); ++i)
        QCOMPARE(int(cell(cells[i])), indexes[i]);
    QVERIFY(m_pWindow->isModified());
    const QImage after = plane();
    // Without a real change, the undo and redo comparisons below would pass trivially.
    QVERIFY(after != before);

    QVERIFY(ToolsDrawCanUndo(doc(), 0));
    trigger("Annulla");
    QCOMPARE(plane(), before);
    trigger("Ripristina");
    QCOMPARE(plane(), after);
    QVERIFY(m_advisors.isEmpty());
}

void TstAreaOperations::copyAndPasteAtTheTopLeftCellShown()
{
    selectRect(kBlock.topLeft(), kBlock.bottomRight());
    trigger("Copia");
    land();
    // Taken after the copy has landed, so the undo below is measured against the paste alone.
    const QImage before = plane();
    // Scroll so that cell (10, 20) is the top-left one shown.
    view()->horizontalScrollBar()->setValue(10 * kZoom);
    view()->verticalScrollBar()->setValue(20 * kZoom);
    // A scroll bar clamps its value to its range; this proves that the drawing is large enough to
    // reach 40 and 80.
    QCOMPARE(view()->horizontalScrollBar()->value(), 10 * kZoom);
    QCOMPARE(view()->verticalScrollBar()->value(), 20 * kZoom);
    trigger("Incolla");
    land();
    // The paste shifts the block by (8, 18): (2, 2) lands on (10, 20) and (4, 3) on (12, 21). Cell
    // (13, 21) lies just right of it and stays 0.
    QCOMPARE(int(cell({10, 20})), 3);
    QCOMPARE(int(cell({12, 21})), 5);
    QCOMPARE(int(cell({13, 21})), 0);
    // The source stays.
    QCOMPARE(int(cell({2, 2})), 3);
    const QImage after = plane();
    trigger("Annulla");
    QCOMPARE(plane(), before);
    trigger("Ripristina");
    QCOMPARE(plane(), after);
}

void TstAreaOperations::failedCutLeavesTheArea()
{
    // No selection: the copy fails, so nothing is removed.
    const QImage before = plane();
    // Called on the window directly, without the menu action, so the cut runs with nothing
    // selected.
    m_pWindow->doAreaOperation(QChildWindow::eAreaCut, false);
    QCOMPARE(plane(), before);
    QVERIFY(!m_pWindow->isModified());
}

void TstAreaOperations::undoAndRedoAcrossAPlaneSwitch()
{
    const QImage before = plane();
    selectRect(kBlock.topLeft(), kBlock.bottomRight());
    trigger("Cancella");
    land();
    const QImage after = plane();
    QVERIFY(after != before);

    m_pWindow->setViewPlane(1, false);
    QCOMPARE(view()->plane(), 1);
    const QImage other = plane(1);
    // Undo on plane 1 does not reach the edit of plane 0.
    m_pMain->undo();
    // Both planes are compared, so an undo that reached the wrong plane would show on either one.
    QCOMPARE(plane(0), after);
    QCOMPARE(plane(1), other);

    m_pWindow->setViewPlane(0, false);
    QCOMPARE(view()->plane(), 0);
    // The edit must still be in plane 0's history after the switch there and back.
    m_pMain->undo();
    QCOMPARE(plane(), before);
    m_pMain->redo();
    QCOMPARE(plane(), after);
}

void TstAreaOperations::undoWithNothingToUndoShowsNoError()
{
    const QImage before = plane();
    m_pMain->undo();
    m_pMain->redo();
    QCOMPARE(plane(), before);
    QVERIFY2(m_advisors.isEmpty(), qPrintable(m_advisors.join(QLatin1Char('|'))));
    QVERIFY(!m_pWindow->isModified());
}

void TstAreaOperations::inactiveWindowDoesNotUndo()
{
    selectRect(kBlock.topLeft(), kBlock.bottomRight());
    trigger("Cancella");
    land();
    const QImage after = plane();
    // A second project window becomes the active one.
    QString error;
    QProjectChildWindow *second = m_fixture.addProjectWindow(32, true, &error);
    QVERIFY2(second, qPrintable(error));
    // The undo goes through the main window to its active child, so the test means something only
    // if the second window really is active.
    QCOMPARE(m_pMain->activeChild(), second);
    m_pMain->undo();
    // m_pWindow still points to the first window, so this reads the plane that must keep its edit.
    QCOMPARE(plane(), after);
}

QTEST_MAIN(TstAreaOperations)
#include "tst_areaoperations.moc"
