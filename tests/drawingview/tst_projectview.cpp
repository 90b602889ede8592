// The drawing view core: zoom steps and their limits, the cell that stays
// in place, the wheel, scrolling driven by the command views, plane
// switching and buffers, crosses and the status texts it sends.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "commands/qcommandview.h"
#include "drawingview/qprojectview.h"

#include "qcommand.h"
#include "qorvandomainwindow.h"
#include "qprojectscheme.h"
#include "tools.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

// Qt Test runs the private slots in order: initTestCase once, then init and cleanup around each
// test function and each of its data rows, so no zoom, scroll or plane setting carries over. The
// tests drive the view through its public calls, real wheel events or the command view's scroll
// bar, then read back its state and the signals caught by spies. A function ending in _data fills
// the table that the test of the same name fetches. The last test also starts a main window of its
// own through a fixture.
class TstProjectView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyView();
    void zoomSteps_data();
    void zoomSteps();
    void zoomKeepsCellUnderPoint_data();
    void zoomKeepsCellUnderPoint();
    void zoomOutsideDrawingAnchorsFirstCell();
    void synchronizedZoomStaysInRange_data();
    void synchronizedZoomStaysInRange();
    void wheel_data();
    void wheel();
    void commandViewDrivesScroll();
    void planesAndRows();
    void resizeDocument();
    void crossesAndStatus();
    void busyLinesOnlyForRankTool();
    void busyLinesShadeTheRefusedZone();
    void resetUndoBalancesCursor();
    void paintsThePlane();
    void fillWithPatternWithTheMainWindow();

private:
    // Shared by the windows of all tests. As a member it outlives them, since cleanup deletes each
    // window first.
    QGraphicsScene m_scene;
    QMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
    // Valid only between init and cleanup, as the window pointer is used without a null check.
    QProjectView *view() const { return m_pWindow->projectView(); }
};

void TstProjectView::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so they can count on the demo machine
    // being set up.
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

// The drawing is opened 400 rows high, the number the expected scene sizes, crosses and status
// texts are built on. Waiting for exposure matters because scroll ranges and viewport centres
// depend on a window that has been laid out.
void TstProjectView::init()
{
    m_pMain = new QMainWindow;
    m_pWindow = new QProjectChildWindow(&m_scene, nullptr, m_pMain);
    m_pWindow->connectMainWindow(m_pMain);
    m_pWindow->connectViews(m_pMain);
    QString error;
    QVERIFY2(testsupport::openDemoProject(m_pWindow, 400, &error), qPrintable(error));
    m_pWindow->resize(640, 480);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
}

// Also runs after a failed test. The window goes before the main window it was constructed with
// and connected to, and the null pointers make a later delete harmless if init stops early.
void TstProjectView::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
    delete m_pMain;
    m_pMain = nullptr;
}

// With a null project the view must still answer its getters with defaults, and zooming or
// resizing must leave it unchanged: zoom 1, no signal, no buffer.
void TstProjectView::emptyView()
{
    QProjectView empty(&m_scene, nullptr);
    QCOMPARE(empty.zoom(), 1);
    QCOMPARE(empty.plane(), 0);
    QCOMPARE(empty.rowsSelected(), qMakePair(-1, -1));
    QVERIFY(empty.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(empty.testAttribute(Qt::WA_InputMethodEnabled));
    QSignalSpy spy(&empty, &QProjectView::signal_changedZoom);
    empty.zoomAt(0, false, false, QPoint());
    QCOMPARE(empty.zoom(), 1); // no project: nothing happens
    QCOMPARE(spy.count(), 0);
    empty.resizeDocument(10, 10, 0x2);
    QVERIFY(!empty.planeBuffer());
}

// Direction 1 zooms out and any other value zooms in, so 7 takes 5 to 6. The level moves by one
// and stops at 1 and 32.
void TstProjectView::zoomSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expected");
    QTest::newRow("in from 1") << 1 << 0 << 2;
    QTest::newRow("in from 31") << 31 << 0 << 32;
    QTest::newRow("in at 32 keeps 32") << 32 << 0 << 32;
    QTest::newRow("out from 2") << 2 << 1 << 1;
    QTest::newRow("out at 1 keeps 1") << 1 << 1 << 1;
    QTest::newRow("out from 32") << 32 << 1 << 31;
    QTest::newRow("any other direction zooms in") << 5 << 7 << 6;
}

void TstProjectView::zoomSteps()
{
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(int, expected);
    m_pWindow->setZoomLevel(start);
    QCOMPARE(view()->zoom(), start);
    // The spies are created after setZoomLevel, so they count only the step under test. A step
    // stopped at a limit still has to signal once: from 32 inward the signal carries 32 again.
    QSignalSpy zoom(view(), &QProjectView::signal_changedZoom);
    QSignalSpy status(view(), &QProjectView::updateStatusBarValue);
    QSignalSpy frame(view(), &QProjectView::signal_scrollBarVertFrameView);
    view()->zoomAt(direction, false, false, QPoint(-1, -1));
    QCOMPARE(view()->zoom(), expected);
    QCOMPARE(zoom.count(), 1);
    QCOMPARE(zoom.at(0).at(0).toInt(), expected);
    QCOMPARE(frame.count(), 1);
    // One zoom step may send several status messages, told apart by their first argument. Only
    // those with 0 are looked at here, and the last of them decides, for example " 2 " after
    // zooming in from 1.
    bool zoomText = false;
    for (const QList<QVariant> &args : status)
        if (args.at(0).toUInt() == 0)
            zoomText = args.at(1).toString() == QStringLiteral(" %1 ").arg(expected);
    QVERIFY(zoomText);
    // The scene is measured in zoomed pixels: at level 32 the 400 rows make a height of 12800.
    QCOMPARE(view()->sceneRect(),
             QRectF(0, 0, m_pWindow->projectDoc()->getWidth() * expected, 400.0 * expected));
}

// Both offsets stay below the starting zoom, so the point remains in the chosen cell. At 31 the
// offset 30 is the cell's last pixel.
void TstProjectView::zoomKeepsCellUnderPoint_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("offset"); // inside the cell, from its corner
    QTest::newRow("in at 4") << 4 << 0 << QPoint(1, 3);
    QTest::newRow("in at 10") << 10 << 0 << QPoint(9, 0);
    QTest::newRow("out at 12") << 12 << 1 << QPoint(5, 11);
    QTest::newRow("in at 31") << 31 << 0 << QPoint(30, 30);
}

void TstProjectView::zoomKeepsCellUnderPoint()
{
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(QPoint, offset);
    m_pWindow->setZoomLevel(start);
    // A cell in the middle of the drawing leaves room to scroll on all sides. The added pixel
    // makes up for the one taken off: at zoom 10 with offset 0, row 200 gives 2001, less one is
    // 2000, and 2000 / 10 is 200. Without it 1999 / 10 would give row 199.
    const QPoint cell(m_pWindow->projectDoc()->getWidth() / 2, 200);
    // The point is taken less one pixel on each axis.
    const QPoint point = cell * start + offset + QPoint(1, 1);
    QSignalSpy status(view(), &QProjectView::updateStatusBarValue);
    view()->zoomAt(direction, false, true, point);
    const int z = view()->zoom();
    // The cell's centre stands in the middle of the viewport.
    const QPoint centre(view()->horizontalScrollBar()->value() + view()->viewport()->width() / 2,
                        view()->verticalScrollBar()->value() + view()->viewport()->height() / 2);
    // Integer division accepts any pixel of the cell as the centre, which absorbs the rounding
    // from halving the viewport size.
    QCOMPARE(QPoint(centre.x() / z, centre.y() / z), cell);
    QVERIFY(status.count() >= 3);
    // The first message counts the cell from the top left starting at 1, the second from the right
    // and bottom edges. Row 200 is therefore reported as Y:201 and then as Y:200, from 400 - 200.
    QCOMPARE(status.at(0).at(0).toUInt(), 3u);
    QCOMPARE(status.at(0).at(1).toString(), QStringLiteral("  X:%1  Y:%2  ").arg(cell.x() + 1).arg(cell.y() + 1));
    QCOMPARE(status.at(1).at(1).toString(), QStringLiteral("  X:%1  Y:%2  ")
                                               .arg(m_pWindow->projectDoc()->getWidth() - cell.x())
                                               .arg(400 - cell.y()));
}

void TstProjectView::zoomOutsideDrawingAnchorsFirstCell()
{
    m_pWindow->setZoomLevel(3);
    QSignalSpy status(view(), &QProjectView::updateStatusBarValue);
    // One coordinate outside is enough to drop both. Y 7 at zoom 3 would be row 3 on its own, from
    // (7 - 1) / 3 + 1, yet the status must say Y:1.
    view()->zoomAt(0, true, true, QPoint(-50, 7));
    QCOMPARE(status.at(0).at(1).toString(), QStringLiteral("  X:1  Y:1  "));
    QCOMPARE(view()->horizontalScrollBar()->value(), 0);
    QCOMPARE(view()->verticalScrollBar()->value(), 0);
}

void TstProjectView::synchronizedZoomStaysInRange_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("inside") << 7 << 7;
    QTest::newRow("beyond 32") << 40 << 32;
}

void TstProjectView::synchronizedZoomStaysInRange()
{
    QFETCH(int, given);
    QFETCH(int, expected);
    // This slot takes a level, not a direction, so the limits of 1 and 32 have to be applied to
    // the value itself.
    view()->slot_synchronizesZoom(QPoint(0, 0), given);
    QCOMPARE(view()->zoom(), expected);
    QCOMPARE(view()->sceneRect(),
             QRectF(0, 0, m_pWindow->projectDoc()->getWidth() * expected, 400.0 * expected));
    // Painting and the next step work at the level taken.
    QVERIFY(!view()->viewport()->grab().isNull());
    // Shows that the limited level was stored. After 40 the view stands at 32 and steps to 31,
    // where a stored 40 would give 39. At 1 it stays at 1, hence the qMax.
    view()->zoomAt(1, false, true, QPoint(1, 1));
    QCOMPARE(view()->zoom(), qMax(1, expected - 1));
}

// A plain notch scrolls by one step, Ctrl turns it into a zoom step even with Shift held, and
// Shift alone is ignored. In command mode the view neither scrolls nor zooms but emits one signal.
void TstProjectView::wheel_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("commandMode");
    QTest::addColumn<int>("zoomAfter");
    QTest::addColumn<int>("scrollMove");   // in steps of feeds x zoom
    QTest::addColumn<int>("commandWheels");
    QTest::newRow("down a step") << -120 << int(Qt::NoModifier) << false << 4 << 1 << 0;
    QTest::newRow("up a step") << 120 << int(Qt::NoModifier) << false << 4 << -1 << 0;
    QTest::newRow("ctrl away zooms in") << 120 << int(Qt::ControlModifier) << false << 5 << 0 << 0;
    QTest::newRow("ctrl toward zooms out") << -120 << int(Qt::ControlModifier) << false << 3 << 0 << 0;
    QTest::newRow("ctrl shift zooms") << 120 << int(Qt::ControlModifier | Qt::ShiftModifier) << false << 5 << 0 << 0;
    QTest::newRow("shift does nothing") << -120 << int(Qt::ShiftModifier) << false << 4 << 0 << 0;
    QTest::newRow("command mode hands it on") << -120 << int(Qt::NoModifier) << true << 4 << 0 << 1;
}

void TstProjectView::wheel()
{
    QFETCH(int, delta);
    QFETCH(int, modifiers);
    QFETCH(bool, commandMode);
    QFETCH(int, zoomAfter);
    QFETCH(int, scrollMove);
    QFETCH(int, commandWheels);
    m_pWindow->setZoomLevel(4);
    view()->m_bCommandMode = commandMode;
    QScrollBar *bar = view()->verticalScrollBar();
    // Starting away from 0 keeps the upward step from being cut off at the top.
    bar->setValue(200);
    QSignalSpy wheels(view(), &QProjectView::signal_wheelVertScrollCommandView);
    const QPointF pos(20, 20);
    QWheelEvent event(pos, view()->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    // The event goes to the viewport because a scroll area receives its wheel events through that
    // widget.
    QApplication::sendEvent(view()->viewport(), &event);
    QCOMPARE(view()->zoom(), zoomAfter);
    // Zooming moves the scroll bar too, so the position is compared only in the rows that stay at
    // level 4. With 8 feeds, one step down would be 200 + 8 * 4 = 232.
    if (zoomAfter == 4)
        QCOMPARE(bar->value(), 200 + scrollMove * view()->countCadLav() * 4);
    QCOMPARE(wheels.count(), commandWheels);
}

void TstProjectView::commandViewDrivesScroll()
{
    m_pWindow->setZoomLevel(2);
    // The command grid counts steps: step n puts the drawing at n x feeds x zoom.
    m_pWindow->commandView()->verticalScrollBar()->setRange(0, 100);
    // The range set just before keeps 3 from being clamped. With 8 feeds at zoom 2 the drawing
    // would land at 3 * 8 * 2 = 48, and the left ruler must report the same offset.
    m_pWindow->commandView()->verticalScrollBar()->setValue(3);
    QCOMPARE(view()->verticalScrollBar()->value(), 3 * view()->countCadLav() * 2);
    QCOMPARE(m_pWindow->ruler(QProjectChildWindow::eRulerLeft)->vScroll(), view()->verticalScrollBar()->value());

    // At the end of the drawing the wheel stops.
    QScrollBar *bar = view()->verticalScrollBar();
    bar->setValue(bar->maximum());
    const QPointF pos(20, 20);
    QWheelEvent event(pos, view()->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view()->viewport(), &event);
    QCOMPARE(bar->value(), bar->maximum());
}

void TstProjectView::planesAndRows()
{
    QProjectDoc *p = m_pWindow->projectDoc();
    const int width = p->getWidth();
    view()->setPlane(5);
    QCOMPARE(view()->plane(), 5);
    QCOMPARE(view()->rows(), p->heightPlane(5));
    // No zoom factor appears because the new window is still at level 1.
    QCOMPARE(view()->sceneRect(), QRectF(0, 0, width, p->heightPlane(5)));
    // A grid of n cells has n + 1 lines, so both directions together need width + height + 2. A
    // plane of 10 by 20 would need 11 + 21 = 32.
    QCOMPARE(view()->gridLineCapacity(), width + p->heightPlane(5) + 2);
    // Command mode overrides the plane's own height in rows(), so the flag is cleared again before
    // the 400 rows of plane 0 are checked.
    view()->m_bCommandMode = true;
    QCOMPARE(view()->rows(), p->heightShowPlane());
    view()->m_bCommandMode = false;
    view()->setPlane(0);
    QCOMPARE(view()->rows(), 400);
    // Cells count from 0: the last valid one is (width - 1, 399), while x equal to the width or a
    // negative y is outside.
    QVERIFY(view()->isCellInPlane(QPoint(width - 1, 399)));
    QVERIFY(!view()->isCellInPlane(QPoint(width, 0)));
    QVERIFY(!view()->isCellInPlane(QPoint(0, -1)));
    QVERIFY(QProjectView::isDrawingPlane(3) && !QProjectView::isDrawingPlane(4));
}

void TstProjectView::resizeDocument()
{
    QVERIFY(view()->planeBuffer());
    uchar *before = view()->planeBuffer();
    QSignalSpy menus(view(), &QProjectView::signal_updateMenu);
    // A zero width is refused as a whole: the buffer keeps its address and no menu update is sent.
    view()->resizeDocument(0, 50, 0x40);
    QCOMPARE(view()->planeBuffer(), before);
    QCOMPARE(menus.count(), 0);
    view()->resizeDocument(m_pWindow->projectDoc()->getWidth(), 400, 0x40);
    // Only the presence of a buffer is checked, since a new allocation may or may not reuse the
    // old address.
    QVERIFY(view()->planeBuffer());
    QCOMPARE(menus.count(), 1);
}

void TstProjectView::crossesAndStatus()
{
    const int width = m_pWindow->projectDoc()->getWidth();
    QSignalSpy red(view(), &QProjectView::signal_updateRedCross);
    QSignalSpy blue(view(), &QProjectView::signal_updateBlueCross);
    // The red cross starts on the last cell, counted from 0. Resetting it must emit its signal
    // even though the position does not change.
    QCOMPARE(view()->redCross(), QPoint(width - 1, 399));
    QCOMPARE(red.count(), 0);
    view()->resetRedCross();
    view()->resetBlueCross();
    QCOMPARE(red.count(), 1);
    QCOMPARE(red.at(0).at(0).toPoint(), QPoint(width - 1, 399));
    QCOMPARE(blue.count(), 1);

    QSignalSpy status(view(), &QProjectView::updateStatusBarValue);
    m_pWindow->resize(700, 500);
    // The resize may be delivered later by the window system, so the test keeps processing events
    // until a status message arrives. Row 399 is shown as Y:400, counted from 1.
    QTRY_VERIFY(!status.isEmpty());
    QCOMPARE(status.last().at(0).toUInt(), 9u);
    QCOMPARE(status.last().at(1).toString(), QStringLiteral("  X:%1  Y:400  ").arg(width));

    view()->setRowsSelected(3, 8);
    QCOMPARE(view()->rowsSelected(), qMakePair(3, 8));
    QVERIFY(view()->setBlinkState(true, false));
}

void TstProjectView::busyLinesOnlyForRankTool()
{
    QProjectDoc *p = m_pWindow->projectDoc();
    // Called for its effect on busyLines(), not for its result. The list is filled only when the
    // rank tool is given and the project is protected, so the test adds one condition at a time.
    view()->isLineBusy(ToolsId_ModifyRanks); // neither protected nor SCS control
    QVERIFY(view()->busyLines().isEmpty());
    p->setProtectedMode(true);
    view()->isLineBusy(ToolsId_Pen);
    QVERIFY(view()->busyLines().isEmpty());
    view()->isLineBusy(ToolsId_ModifyRanks);
    QCOMPARE(view()->busyLines(), m_pWindow->orvandoDoc()->listLineRangesCommandBusy());
}

// The shading of the ranks that carry commands is the zone the rank tool
// refuses, row for row.
void TstProjectView::busyLinesShadeTheRefusedZone()
{
    QProjectDoc *p = m_pWindow->projectDoc();
    const int feeds = p->projectFeeds();
    QVERIFY(p->refScheme()->listSteps(1).size() > 8);
    const int first = p->projectElaLineIniDis();
    // Commands on the drawing's steps 0 (the first cluster), 3 and 6 to 7.
    for (int line : {1, 3 * feeds, 6 * feeds, 7 * feeds + 1})
        p->refCommands()->addCommandPoint(4, 10, first + line);
    p->setProtectedMode(true);
    m_pWindow->resize(900, 900);
    m_pWindow->setZoomLevel(1);
    view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->maximum());
    // Pending resize and scroll events are handled before the first grab. A shift between the two
    // pictures would make unshaded rows differ as well.
    QCoreApplication::processEvents();
    const QImage plain = view()->viewport()->grab().toImage();
    // The only change between the two grabs, so any differing pixel belongs to the shading.
    view()->isLineBusy(ToolsId_ModifyRanks);
    QVERIFY(!view()->busyLines().isEmpty());
    const QImage shaded = view()->viewport()->grab().toImage();
    QCOMPARE(shaded.size(), plain.size());

    const int height = p->getHeight();
    int compared = 0;
    for (int t = 0; t < height; ++t) {
        // Zoom 1: a row is a pixel; its top edge (a point half-way down a
        // row rounds to the next pixel).
        const int y = view()->mapFromScene(QPointF(0, t)).y();
        if (y < 0 || y >= shaded.height())
            continue;
        // One differing pixel marks the row as shaded. It must then be outside the rank tool's
        // free zone, and an unchanged row must be inside it.
        bool differs = false;
        for (int x = 0; x < shaded.width() && !differs; ++x)
            differs = shaded.pixel(x, y) != plain.pixel(x, y);
        int lo = 0, hi = 0;
        QVERIFY2(differs == !view()->rankFreeZone(t, &lo, &hi), qPrintable(QStringLiteral("row %1").arg(t)));
        ++compared;
    }
    // Rows outside the viewport are skipped, so this lower bound keeps the test from passing with
    // few or no rows compared.
    QVERIFY(compared >= 10 * feeds);
}

void TstProjectView::resetUndoBalancesCursor()
{
    view()->resetUndo();
    // overrideCursor() returns null only when each cursor set has been restored, so a wait cursor
    // left behind would show up here.
    QVERIFY(!QApplication::overrideCursor());
}

void TstProjectView::paintsThePlane()
{
    m_pWindow->setZoomLevel(4);
    const QImage shot = view()->viewport()->grab().toImage();
    QVERIFY(!shot.isNull());
    const QImage plane = OrvDibToImage(m_pWindow->projectImage()->hBitmapPlane(0));
    // At zoom 4 cell 1 covers pixels 4 to 7, so pixel 6 lies inside it and off its edges, and 6 /
    // 4 gives plane pixel (1, 1).
    QCOMPARE(shot.pixelColor(6, 6).rgb(), plane.pixelColor(1, 1).rgb());
}

void TstProjectView::fillWithPatternWithTheMainWindow()
{
    // The view works with the main window's shared tool parameters.
    testsupport::MainWindowFixture fixture;
    QString error;
    QVERIFY2(fixture.start(64, QSize(1000, 800), true, &error), qPrintable(error));
    QOrvandoMainWindow &mw = *fixture.main();
    QProjectChildWindow *w = fixture.window();
    QProjectView *v = w->projectView();
    QProjectImage *image = w->projectImage();
    const QImage before = OrvDibToImage(image->hBitmapPlane(0));

    const quint32 colours[256] = {0xff000000, 0xffffffff};
    // Each row holds two pixel bytes and two of padding: 1, 0 and then 0, 1. With index 0 black
    // and index 1 white this makes a diagonal.
    const uchar pixels[8] = {1, 0, 0, 0, 0, 1, 0, 0}; // 2 x 2, rows padded to 4 bytes
    HBITMAP pattern = ToolsCreateDib256(2, 2, colours, pixels, false);
    ToolsId_PixmapToClipboard(pattern, image->toolsDoc());
    // The handle is released before the fill, which therefore has to work from what the clipboard
    // call stored.
    DeleteObject(pattern);

    QSignalSpy entered(v, &QProjectView::signalEnterGraphicTool);
    QSignalSpy modified(v, &QProjectView::signalDocModified);
    v->fillWithPattern(QPoint(10, 10), true);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(modified.count(), 1);
    QVERIFY(w->isModified());
    QVERIFY(OrvDibToImage(image->hBitmapPlane(0)) != before);
    // The click's column turns up in the main window's parameters, which shows that the view
    // writes to the shared set.
    QCOMPARE(mw.grhToolsAppSettings()->toolParam()->mouseX, 10);

    // Switching planes with the pen current confirms the pending strokes.
    QVERIFY(mw.setCurrentTool(ToolsId_Pen));
    // An unknown tool number is refused and must leave the pen current.
    QVERIFY(!mw.setCurrentTool(99));
    QCOMPARE(mw.currentTool(), int(ToolsId_Pen));
    // Window and view each report a current plane, and the switch has to reach both.
    w->setViewPlane(1, false);
    QCOMPARE(w->currentPlane(), 1);
    QCOMPARE(v->plane(), 1);
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TstProjectView)
#include "tst_projectview.moc"
