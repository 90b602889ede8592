// The navigator dock ("Vista globale"): its arithmetic as tables (the fit
// of the plane in the widget, the view's rectangle on it, how far a drag
// scrolls, the pointed cell), and the navigator in the main window with a
// project open as a user meets it: the picture of the plane veiled outside
// the clear rectangle, the rectangle following the view, a drag that
// scrolls the view, Ctrl with the wheel zooming at the pointed cell, the
// cursor it sets and takes back, an edit reaching the picture, and nothing
// shown without a project.

#include "projectfilefixture.h"

#include "drawingview/qprojectview.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qoverview.h"
#include "projectwindow/qoverviewgeometry.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

Q_DECLARE_METATYPE(QOverViewGeometry::View)

namespace {
constexpr int kCols = 1152, kRows = 2000;
constexpr int kNavW = 300, kNavH = 400;
// 1152 x 2000 cells in 300 x 400 pixels: 230 x 400, 35 pixels from the left.
const QRect kFit(0, 0, 230, 400);
const QPoint kOffset(35, 0);

QOverViewGeometry::View view(QSize visible, int cell, int h, int v, int cols, int rows)
{
    QOverViewGeometry::View g;
    g.visible = QRect(QPoint(0, 0), visible);
    g.cell = cell;
    g.hScroll = h;
    g.vScroll = v;
    g.cols = cols;
    g.rows = rows;
    return g;
}

bool darkened(QRgb seen, QRgb plane)
{
    // Black of alpha 120 over the plane: 135/255 of each channel.
    auto ch = [](int c) { return c * 135 / 255; };
    return qAbs(qRed(seen) - ch(qRed(plane))) <= 2 && qAbs(qGreen(seen) - ch(qGreen(plane))) <= 2
           && qAbs(qBlue(seen) - ch(qBlue(plane))) <= 2;
}
} // namespace

class TstOverView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // ---- arithmetic
    void fitRect_data();
    void fitRect();
    void viewportRect_data();
    void viewportRect();
    void dragScroll_data();
    void dragScroll();
    void pointedCell_data();
    void pointedCell();

    // ---- the navigator in the main window
    void showsThePlaneVeiledOutsideTheView();
    void rectangleFollowsTheView_data();
    void rectangleFollowsTheView();
    void dragScrollsTheView_data();
    void dragScrollsTheView();
    void pressOutsideTheRectangle();
    void ctrlWheelZoomsAtThePointedCell_data();
    void ctrlWheelZoomsAtThePointedCell();
    void wheelWithoutCtrlOrOutside();
    void editReachesThePicture();
    void closedByItsButtonStaysClosed();
    void nothingWithoutAProject();

private:
    QDockOverView *dock() const { return m_fixture.window->dockOverView(); }
    QOverView *nav() const { return dock()->overView(); }
    QProjectView *drawing() const { return m_fixture.active()->projectView(); }
    // The project of kCols x kRows open and active, at zoom 4, scrolled to the top left.
    bool openProject();
    // One paint of the drawing view and the navigator's picture after it.
    bool paintAndRefresh();
    QImage navigatorPixels() const;
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);
    // The widget position of a point of the fit rectangle (the navigator
    // works on the position less one pixel).
    QPoint widgetPoint(QPoint fitPoint) const { return fitPoint + nav()->offset() + QPoint(1, 1); }
    void scrollTo(int h, int v);

    mwtest::ProjectFileFixture m_fixture;
    QTemporaryDir m_dir;
    QString m_project;
    int m_vivid = 0;
    QRgb m_background = 0;
};

void TstOverView::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(m_fixture.start(&error), qPrintable(error));
    m_fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.window.data()));
    QApplication::setActiveWindow(m_fixture.window.data());
    m_project = m_dir.filePath(QStringLiteral("Overview.orv"));
    QVERIFY(m_fixture.writeProject(m_project, kRows, [this](HBITMAP plane) {
        m_vivid = mwtest::vividEntry(plane);
        m_background = plane->colors[OrvDibConstScanLine(plane, 0)[0]];
    }));
    nav()->setFixedSize(kNavW, kNavH);
}

void TstOverView::cleanupTestCase()
{
    m_fixture.closeAll();
    m_fixture.stop();
}

void TstOverView::init()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool TstOverView::openProject()
{
    if (!m_fixture.active()) {
        if (!m_fixture.open(m_project))
            return false;
        // Shown with the project: the setting says so.
        if (!dock()->isVisible() || nav()->size() != QSize(kNavW, kNavH))
            return false;
    }
    m_fixture.active()->setZoomLevel(4);
    scrollTo(0, 0);
    return true;
}

// ---------------------------------------------------------------- arithmetic

void TstOverView::fitRect_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QRect>("fit");
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("wide plane, tall widget") << QSize(600, 400) << QSize(300, 400) << QRect(0, 0, 300, 200)
                                             << QPoint(0, 100);
    QTest::newRow("one column") << QSize(1, 1000) << QSize(300, 300) << QRect(0, 0, 1, 300) << QPoint(150, 0);
    QTest::newRow("same proportions") << QSize(200, 100) << QSize(400, 200) << QRect(0, 0, 400, 200) << QPoint(0, 0);
    QTest::newRow("1152 x 8000 in the dock") << QSize(1152, 8000) << QSize(317, 460) << QRect(0, 0, 66, 460)
                                             << QPoint(126, 0);
    QTest::newRow("1152 x 2000") << QSize(kCols, kRows) << QSize(kNavW, kNavH) << kFit << kOffset;
    QTest::newRow("no columns") << QSize(0, 100) << QSize(300, 400) << QRect() << QPoint(150, 200);
    QTest::newRow("no rows") << QSize(1152, 0) << QSize(300, 400) << QRect() << QPoint(150, 200);
    QTest::newRow("no widget") << QSize(1152, 100) << QSize(0, 0) << QRect(0, 0, 0, 1) << QPoint(0, 0);
}

void TstOverView::fitRect()
{
    QFETCH(QSize, source);
    QFETCH(QSize, widget);
    QFETCH(QRect, fit);
    QFETCH(QPoint, offset);
    const QRect r = QOverViewGeometry::fitRect(source, widget);
    QCOMPARE(r, fit);
    QCOMPARE(QOverViewGeometry::offset(r, widget), offset);
}

void TstOverView::viewportRect_data()
{
    QTest::addColumn<QRect>("fit");
    QTest::addColumn<QOverViewGeometry::View>("geometry");
    QTest::addColumn<QRect>("expected");

    // The scene fits the view: the rectangle spans the plane from (1, 1).
    QTest::newRow("scene fits") << QRect(0, 0, 300, 150) << view({1000, 800}, 4, 0, 0, 100, 50)
                                << QRect(QPoint(1, 1), QPoint(299, 149));
    // 800 x 600 pixels at 4 show 200 x 150 cells, from cell (576, 1000).
    QTest::newRow("middle of the plane") << kFit << view({800, 600}, 4, 2304, 4000, kCols, kRows)
                                         << QRect(QPoint(116, 201), QPoint(154, 229));
    QTest::newRow("top left at 1") << kFit << view({800, 600}, 1, 0, 0, kCols, kRows)
                                   << QRect(QPoint(1, 1), QPoint(159, 119));
    QTest::newRow("no rows") << kFit << view({800, 600}, 4, 0, 0, kCols, 0) << QRect();
    QTest::newRow("no columns") << kFit << view({800, 600}, 4, 0, 0, 0, kRows) << QRect();
    QTest::newRow("no cell size") << kFit << view({800, 600}, 0, 0, 0, kCols, kRows) << QRect();
    QTest::newRow("no fit") << QRect() << view({800, 600}, 4, 0, 0, kCols, kRows) << QRect();
}

void TstOverView::viewportRect()
{
    QFETCH(QRect, fit);
    QFETCH(QOverViewGeometry::View, geometry);
    QFETCH(QRect, expected);
    QCOMPARE(QOverViewGeometry::viewportRect(fit, geometry), expected);
}

void TstOverView::dragScroll_data()
{
    QTest::addColumn<QRect>("fit");
    QTest::addColumn<QOverViewGeometry::View>("geometry");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPoint>("scrollAtPress");
    QTest::addColumn<QPoint>("expected");

    const QOverViewGeometry::View big = view({800, 600}, 4, 0, 0, kCols, kRows);
    // 30 pixels of 400 over 2000 rows of 4 pixels: 600 pixels.
    QTest::newRow("30 down") << kFit << big << QPoint(0, 30) << QPoint(0, 1000) << QPoint(0, 1600);
    // 30 pixels of 230 over 1152 columns of 4 pixels: 601.04.
    QTest::newRow("30 right") << kFit << big << QPoint(30, 0) << QPoint(1000, 0) << QPoint(1601, 0);
    // The rounding adds a half and cuts toward zero: -601.04 is -600, -600 is -599.
    QTest::newRow("30 up and left") << kFit << big << QPoint(-30, -30) << QPoint(1000, 1000) << QPoint(400, 401);
    QTest::newRow("past the top") << kFit << big << QPoint(0, -30) << QPoint(0, 300) << QPoint(0, 0);
    QTest::newRow("scene fits the view") << QRect(0, 0, 300, 150) << view({1000, 800}, 4, 0, 0, 100, 50)
                                         << QPoint(30, 30) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("no rows") << kFit << view({800, 600}, 4, 0, 0, kCols, 0) << QPoint(30, 30) << QPoint(8, 9)
                             << QPoint(8, 9);
}

void TstOverView::dragScroll()
{
    QFETCH(QRect, fit);
    QFETCH(QOverViewGeometry::View, geometry);
    QFETCH(QPoint, move);
    QFETCH(QPoint, scrollAtPress);
    QFETCH(QPoint, expected);
    const QPoint press(100, 100);
    QCOMPARE(QOverViewGeometry::dragScroll(fit, geometry, press, press + move, scrollAtPress), expected);
}

void TstOverView::pointedCell_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("cell");

    QTest::newRow("middle") << QPoint(115, 200) << QPoint(576, 1000);
    QTest::newRow("first cell") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("last pixel") << QPoint(229, 399) << QPoint(1147, 1995);
    QTest::newRow("past the last pixel") << QPoint(230, 400) << QPoint(kCols - 1, kRows - 1);
}

void TstOverView::pointedCell()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, cell);
    QCOMPARE(QOverViewGeometry::pointedCell(kFit, view({800, 600}, 4, 0, 0, kCols, kRows), point), cell);
}

// ---------------------------------------------------------------- in the main window

bool TstOverView::paintAndRefresh()
{
    drawing()->viewport()->repaint();
    dock()->refreshPicture();
    return !nav()->sourcePicture().isNull();
}

QImage TstOverView::navigatorPixels() const
{
    return nav()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TstOverView::mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), nav()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(nav(), &event);
}

void TstOverView::scrollTo(int h, int v)
{
    drawing()->horizontalScrollBar()->setValue(h);
    drawing()->verticalScrollBar()->setValue(v);
}

void TstOverView::showsThePlaneVeiledOutsideTheView()
{
    QVERIFY(openProject());
    QVERIFY(paintAndRefresh());
    QCOMPARE(nav()->sourceCells(), QSize(kCols, kRows));
    QCOMPARE(nav()->fitRect(), kFit);
    QCOMPARE(nav()->offset(), kOffset);
    const QRect r = nav()->viewRect();
    QCOMPARE(r.topLeft(), QPoint(1, 1));
    const QImage seen = navigatorPixels();
    const QPoint o = nav()->offset();
    // Inside the clear window: the plane as it is.
    QCOMPARE(seen.pixel(o + r.center()), m_background | 0xff000000u);
    // Far from it: veiled.
    QVERIFY(darkened(seen.pixel(o + QPoint(200, 380)), m_background));
    // The outline, round the window.
    const QRgb outline = qRgb(254, 254, 254);
    QVERIFY(seen.pixel(o + QPoint(r.center().x(), r.bottom() - 1)) == outline
            || seen.pixel(o + QPoint(r.center().x(), r.bottom())) == outline);
    QVERIFY(seen.pixel(o + QPoint(r.right() - 1, r.center().y())) == outline
            || seen.pixel(o + QPoint(r.right(), r.center().y())) == outline);
    // Beside the shrunk plane: nothing painted.
    QCOMPARE(seen.pixel(5, 200), nav()->palette().color(nav()->backgroundRole()).rgb());
}

void TstOverView::rectangleFollowsTheView_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("topLeft");

    QTest::newRow("top left") << 4 << QPoint(0, 0) << QPoint(1, 1);
    // Cell (576, 1000): 115 of 230 and 200 of 400, plus one.
    QTest::newRow("middle at 4") << 4 << QPoint(2304, 4000) << QPoint(116, 201);
    QTest::newRow("middle at 8") << 8 << QPoint(4608, 8000) << QPoint(116, 201);
    // Cell (100, 1500): 19.97 and 300.
    QTest::newRow("lower left at 2") << 2 << QPoint(200, 3000) << QPoint(21, 301);
}

void TstOverView::rectangleFollowsTheView()
{
    QVERIFY(openProject());
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, topLeft);
    m_fixture.active()->setZoomLevel(zoom);
    scrollTo(scroll.x(), scroll.y());
    QCOMPARE(drawing()->horizontalScrollBar()->value(), scroll.x());
    QCOMPARE(drawing()->verticalScrollBar()->value(), scroll.y());
    drawing()->viewport()->repaint(); // the paint alone moves the rectangle
    const QRect r = nav()->viewRect();
    QCOMPARE(r.topLeft(), topLeft);
    // As large as what the view shows, shrunk like the plane.
    QRect visible;
    int cell = 0, h = 0, v = 0;
    m_fixture.active()->viewGeometry(visible, cell, h, v);
    const double across = visible.width() / double(zoom) * kFit.width() / kCols;
    const double down = visible.height() / double(zoom) * kFit.height() / kRows;
    QVERIFY2(qAbs(r.width() + 1 - across) <= 1.5, qPrintable(QString::number(across)));
    QVERIFY2(qAbs(r.height() + 1 - down) <= 1.5, qPrintable(QString::number(down)));
}

void TstOverView::dragScrollsTheView_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("30 down") << QPoint(0, 1000) << QPoint(0, 30) << QPoint(0, 1600);
    QTest::newRow("30 right") << QPoint(1000, 0) << QPoint(30, 0) << QPoint(1601, 0);
    QTest::newRow("30 up and left") << QPoint(1000, 1000) << QPoint(-30, -30) << QPoint(400, 401);
    QTest::newRow("past the top") << QPoint(0, 300) << QPoint(0, -30) << QPoint(0, 0);
}

void TstOverView::dragScrollsTheView()
{
    QVERIFY(openProject());
    QFETCH(QPoint, start);
    QFETCH(QPoint, move);
    QFETCH(QPoint, expected);
    scrollTo(start.x(), start.y());
    QVERIFY(paintAndRefresh());
    const QPoint press = widgetPoint(nav()->viewRect().center());
    mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    mouse(QEvent::MouseMove, press + move, Qt::NoButton, Qt::LeftButton);
    // The view scrolled at once; its next paint shows it.
    QCOMPARE(QPoint(drawing()->horizontalScrollBar()->value(), drawing()->verticalScrollBar()->value()), expected);
    mouse(QEvent::MouseButtonRelease, press + move, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!QApplication::overrideCursor());
    drawing()->viewport()->repaint();
    // The rectangle went with the pointer (to the plane's edge at most).
    const QPoint moved = nav()->viewRect().center() - (press - nav()->offset() - QPoint(1, 1));
    QVERIFY2(qAbs(moved.x() - move.x()) <= 1 || expected.x() == 0, qPrintable(QString::number(moved.x())));
    QVERIFY2(qAbs(moved.y() - move.y()) <= 1 || expected.y() == 0, qPrintable(QString::number(moved.y())));
}

void TstOverView::pressOutsideTheRectangle()
{
    QVERIFY(openProject());
    scrollTo(0, 0);
    QVERIFY(paintAndRefresh());
    // A cursor someone else set stays: the navigator takes back only its own.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QPoint outside = widgetPoint(QPoint(200, 380));
    QVERIFY(!nav()->viewRect().contains(outside - nav()->offset() - QPoint(1, 1)));
    mouse(QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    mouse(QEvent::MouseMove, outside - QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    // No drag: the press did not start one.
    QCOMPARE(drawing()->horizontalScrollBar()->value(), 0);
    QCOMPARE(drawing()->verticalScrollBar()->value(), 0);
    mouse(QEvent::MouseButtonRelease, outside - QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());

    // A drag from inside after one from outside starts from its own press.
    scrollTo(0, 1000);
    QVERIFY(paintAndRefresh());
    mouse(QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
    const QPoint press = widgetPoint(nav()->viewRect().center());
    mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, press + QPoint(0, 30), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, press + QPoint(0, 30), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(drawing()->verticalScrollBar()->value(), 1600);
}

void TstOverView::ctrlWheelZoomsAtThePointedCell_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("fitPoint");
    QTest::addColumn<QPoint>("cell");

    QTest::newRow("in") << 120 << 5 << QPoint(115, 200) << QPoint(576, 1000);
    QTest::newRow("out") << -120 << 3 << QPoint(115, 200) << QPoint(576, 1000);
    // Near the left edge: the view stays at the left, the row pointed at
    // comes to the middle.
    QTest::newRow("in near the left edge") << 120 << 5 << QPoint(1, 300) << QPoint(5, 1500);
}

void TstOverView::ctrlWheelZoomsAtThePointedCell()
{
    QVERIFY(openProject());
    QFETCH(int, delta);
    QFETCH(int, zoom);
    QFETCH(QPoint, fitPoint);
    QFETCH(QPoint, cell);
    // The view shows the whole plane shrunk: the rectangle covers the point.
    m_fixture.active()->setZoomLevel(1);
    m_fixture.active()->setZoomLevel(4);
    const int visibleRows = drawing()->viewport()->height() / 4;
    scrollTo(qMax(0, (cell.x() - 50) * 4), qMax(0, (cell.y() - visibleRows / 2) * 4));
    QVERIFY(paintAndRefresh());
    QVERIFY2(nav()->viewRect().contains(fitPoint), "the point is not in the rectangle");
    const QPoint at = widgetPoint(fitPoint);
    QWheelEvent wheel(QPointF(at), nav()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(nav(), &wheel);
    QVERIFY(wheel.isAccepted());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(drawing()->zoom(), zoom);
    // The pointed cell is in the middle of the view (or as near as the
    // plane's edge lets it be).
    const QSize vp = drawing()->viewport()->size();
    const int h = drawing()->horizontalScrollBar()->value(), v = drawing()->verticalScrollBar()->value();
    const QPoint middle((h + vp.width() / 2) / zoom, (v + vp.height() / 2) / zoom);
    if (h > 0)
        QCOMPARE(middle.x(), cell.x());
    else
        QVERIFY(cell.x() * zoom < vp.width() / 2 + zoom);
    QCOMPARE(middle.y(), cell.y());
}

void TstOverView::wheelWithoutCtrlOrOutside()
{
    QVERIFY(openProject());
    scrollTo(0, 0);
    QVERIFY(paintAndRefresh());
    const QPoint outside = widgetPoint(QPoint(200, 380));
    QWheelEvent ctrlOutside(QPointF(outside), nav()->mapToGlobal(QPointF(outside)), QPoint(), QPoint(0, 120),
                            Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(nav(), &ctrlOutside);
    QCOMPARE(drawing()->zoom(), 4);
    QVERIFY(!QApplication::overrideCursor());

    const QPoint inside = widgetPoint(nav()->viewRect().center());
    QWheelEvent plain(QPointF(inside), nav()->mapToGlobal(QPointF(inside)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    plain.setAccepted(true);
    QApplication::sendEvent(nav(), &plain);
    QVERIFY(!plain.isAccepted()); // left to the widgets around it
    QCOMPARE(drawing()->zoom(), 4);
}

void TstOverView::editReachesThePicture()
{
    QVERIFY(openProject());
    scrollTo(0, 0);
    QVERIFY(paintAndRefresh());
    const QImage before = navigatorPixels();
    // A block of cells in the lower half, far from what the view shows,
    // placed in the plane as an imported drawing is.
    QProjectImage *image = m_fixture.active()->projectImage();
    HBITMAP plane = OrvCloneDib(image->hBitmapPlane(0));
    mwtest::fillCells(plane, QRect(0, 1000, 576, 500), m_vivid);
    const QRgb vivid = plane->colors[m_vivid] | 0xff000000u;
    image->setHBitmapPlane(0, plane);
    ToolsSyncPlaneDIB(image->toolsDoc(), 0, plane);
    m_fixture.active()->restoreScroll(-1);
    // The view's next paint brings a new picture, a moment later.
    QTRY_VERIFY(darkened(navigatorPixels().pixel(nav()->offset() + QPoint(50, 250)), vivid));
    const QImage after = navigatorPixels();
    QVERIFY(darkened(after.pixel(nav()->offset() + QPoint(50, 350)), m_background));
    QVERIFY(darkened(before.pixel(nav()->offset() + QPoint(50, 250)), m_background));
}

void TstOverView::closedByItsButtonStaysClosed()
{
    QVERIFY(openProject());
    QVERIFY(dock()->isVisible());
    dock()->close();
    QVERIFY(!dock()->isVisible());
    QVERIFY(!QOrvandoRegistry().getShowOverview());
    // Switching windows or planes does not bring it back.
    m_fixture.window->showPanelsForView(0, true);
    QVERIFY(!dock()->isVisible());
    // "Vista Globale" does.
    m_fixture.window->actionByText(QStringLiteral("Vista Globale"))->trigger();
    QVERIFY(dock()->isVisible());
    QVERIFY(QOrvandoRegistry().getShowOverview());
}

void TstOverView::nothingWithoutAProject()
{
    QVERIFY(openProject());
    QVERIFY(paintAndRefresh());
    m_fixture.closeAll();
    QVERIFY(!m_fixture.active());
    QVERIFY(nav()->sourcePicture().isNull());
    dock()->show();
    nav()->repaint();
    const QImage seen = navigatorPixels();
    const QRgb background = nav()->palette().color(nav()->backgroundRole()).rgb();
    for (const QPoint p : {QPoint(150, 200), QPoint(40, 10), QPoint(260, 390)})
        QCOMPARE(seen.pixel(p), background);
    const QPoint middle(150, 200);
    mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, middle + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, middle + QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!QApplication::overrideCursor());
    QWheelEvent wheel(QPointF(middle), nav()->mapToGlobal(QPointF(middle)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(nav(), &wheel);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TstOverView)
#include "tst_overview.moc"
