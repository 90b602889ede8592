// The cell views of the derived planes on a small fixture: the stitch plane
// switches from its plane picture to the machine's stitch pictures at the
// stitch-view zoom, the yarn-guide plane to its movement lines at zoom 8
// (guide 1 at the bottom of a cell, guide 8 at the top, eight background
// shades repeating every eight rows), on the drawing and on the command
// plane alike; the Blend colours follow a changed
// stitch plane; the stitches selected in the stitch legend blink.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockinfomgl.h"
#include "projviewplane.h"

#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"

#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmacsetting.h"
#include "qmatrixpixel.h"
#include "qorvandocom.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qorvandomachine.h"

#include <QGraphicsScene>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

class TstCellViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stitchCellsFromTheStitchViewZoom_data();
    void stitchCellsFromTheStitchViewZoom();
    void guideLinesFromZoomEight_data();
    void guideLinesFromZoomEight();
    void blendColoursFollowTheStitchPlane();
    void selectedStitchBlinks();

private:
    QProjectView *view() const { return m_pWindow->projectView(); }
    QProjectDoc *project() const { return m_pWindow->projectDoc(); }
    const QMacSetting *setting() const { return m_pWindow->orvandoMachine()->refMacSetting(); }
    void showPlane(int plane)
    {
        QVERIFY(QMetaObject::invokeMethod(m_pWindow, "slotActionDrawView",
                                          Q_ARG(enProjViewPlane, enProjViewPlane(plane))));
        QCOMPARE(view()->plane(), plane);
    }
    void setZoom(int z)
    {
        m_pWindow->setZoomLevel(z);
        QCOMPARE(view()->zoom(), z);
        view()->horizontalScrollBar()->setValue(0);
        view()->verticalScrollBar()->setValue(0);
    }
    // The painted pixels of cell (column, row).
    QImage cellShot(int column, int row) const;
    // The drawing view on the command plane, as free-command mode shows it.
    void enterCommandMode()
    {
        // As the main window enters it: the work copy, the free-mode panels, the mode.
        m_pWindow->snapshotFreeModeDoc();
        m_pMain->setFreeModePanels(true);
        QVERIFY(m_pWindow->enterFreeMode(false, true));
        QVERIFY(view()->m_bCommandMode);
    }

    testsupport::MainWindowFixture m_fixture;
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
};

void TstCellViews::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    // The movement lines are an environment choice, read as a view is made.
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblPlaneGuiShowMov, true);
}

void TstCellViews::init()
{
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &) { return int(QMessageBox::Ok); });
    QString error;
    QVERIFY2(m_fixture.start(16, QSize(1200, 900), true, &error), qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
    // Stitch plane: code 1 everywhere, codes 2 and 3 in the first cells of
    // the top row. Yarn guides: guide 1 and guide 8 in cell (0, 0), none
    // elsewhere.
    const int cells = project()->getWidth() * project()->heightShowPlane();
    QVector<uchar> mgl(cells, 1);
    mgl[0] = 2;
    mgl[1] = 3;
    project()->setMglPlane(mgl, 1);
    // And, as the elaboration leaves it beside the stitch plane, the
    // drawing's own stitch codes (its cylinder plane), which the Blend
    // colours are made of.
    QVector<uchar> drawing;
    const QMatrixPixel *pixels = project()->refMatrixPixel();
    for (int r = 0; r < project()->getHeight(); ++r)
        for (int c = 0; c < project()->getWidth(); ++c)
            drawing << pixels->pixelPaletteIndex(r, c, 0);
    project()->setPlaneDisMgl(drawing);
    QVector<ushort> gui(cells, 0);
    gui[0] = 0x81;
    project()->setGuiMovPlane(gui);
    m_pWindow->setStitchPlaneButtonsEnabled(true);
}

void TstCellViews::cleanup()
{
    m_fixture.stop();
    m_pMain = nullptr;
    QOrvandoMessageBox::setTestHook({});
}

QImage TstCellViews::cellShot(int column, int row) const
{
    const int z = view()->zoom();
    const QImage shot = view()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = view()->mapFromScene(QPointF(column * z, row * z));
    return shot.copy(QRect(at, QSize(z, z)));
}

namespace {
// Pixels inside the cell's grid lines.
bool sameInside(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 1; y < a.height() - 1; ++y)
        for (int x = 1; x < a.width() - 1; ++x)
            if ((a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff))
                return false;
    return true;
}

QImage filled(int size, QRgb rgb)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(rgb);
    return image;
}
} // namespace

void TstCellViews::stitchCellsFromTheStitchViewZoom_data()
{
    QTest::addColumn<int>("zoomBelow");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("commandMode");
    const int min = QOrvandoCom::stitchViewMinZoomLevel();
    QTest::newRow("below the stitch-view zoom") << -1 << false << false;
    QTest::newRow("at the stitch-view zoom") << 0 << true << false;
    QTest::newRow("twice the picture size") << 24 - min << true << false;
    QTest::newRow("command mode, below the stitch-view zoom") << -1 << false << true;
    QTest::newRow("command mode, twice the picture size") << 24 - min << true << true;
}

void TstCellViews::stitchCellsFromTheStitchViewZoom()
{
    QFETCH(int, zoomBelow);
    QFETCH(bool, picture);
    QFETCH(bool, commandMode);
    const int z = QOrvandoCom::stitchViewMinZoomLevel() + zoomBelow;
    if (commandMode)
        enterCommandMode();
    showPlane(eProjViewPlaneStitch);
    setZoom(z);
    for (int column : {0, 1, 2}) {
        const int stitch = column == 0 ? 2 : column == 1 ? 3 : 1;
        const int colour = setting()->getStitchColorFromStitchMgl(stitch);
        const QImage shot = cellShot(column, 0);
        const QImage plain = filled(z, setting()->colorRgb(5, colour));
        const QPixmap *image = setting()->refStitchPointImage(colour);
        QVERIFY(image);
        if (!picture) {
            QVERIFY2(sameInside(shot, plain), qPrintable(QString::number(column)));
        } else {
            QVERIFY2(!sameInside(shot, plain), qPrintable(QString::number(column)));
            if (z == 2 * image->width())
                QVERIFY(sameInside(shot, image->toImage().scaled(z, z).convertToFormat(QImage::Format_RGB32)));
        }
    }
}

void TstCellViews::guideLinesFromZoomEight_data()
{
    QTest::addColumn<bool>("commandMode");
    QTest::newRow("drawing") << false;
    QTest::newRow("command mode") << true;
}

void TstCellViews::guideLinesFromZoomEight()
{
    QFETCH(bool, commandMode);
    if (commandMode)
        enterCommandMode();
    showPlane(eProjViewPlaneFinger);
    const QMacDeviceInfo *guides = m_pWindow->orvandoMachine()->refMacCommand()->refDeviceInfo(1, 2);
    QVERIFY(guides);
    const QRgb shade0 = guides->imageSimGetColor(0) & 0xffffff;
    const QRgb guide1 = guides->imageSimGetColor(1) & 0xffffff;
    const QRgb guide8 = guides->imageSimGetColor(8) & 0xffffff;
    setZoom(7);
    // The plane picture: uniform cells.
    QImage cell = cellShot(0, 0);
    QCOMPARE(cell.pixel(3, 1) & 0xffffff, cell.pixel(3, 5) & 0xffffff);

    // At zoom 8 a line is one pixel row: guide 1 the bottom one. The top
    // one, guide 8's, lies under the grid line, painted over the cells.
    setZoom(8);
    cell = cellShot(0, 0);
    QCOMPARE(cell.pixel(3, 7) & 0xffffff, guide1);
    QCOMPARE(cell.pixel(3, 4) & 0xffffff, shade0);
    // A cell without guides shows the row's shade; every eighth row the same.
    QCOMPARE(cellShot(3, 0).pixel(3, 4) & 0xffffff, shade0);
    QCOMPARE(cellShot(3, 8).pixel(3, 4) & 0xffffff, shade0);
    const QRgb shade1 = cellShot(3, 1).pixel(3, 4) & 0xffffff;
    QCOMPARE(shade1, qRgb(qRed(shade0) - 8, qGreen(shade0) - 8, qBlue(shade0) - 8) & 0xffffff);

    // At zoom 16 a line is two rows: guide 8 at the top shows below the grid line.
    setZoom(16);
    cell = cellShot(0, 0);
    QCOMPARE(cell.pixel(3, 1) & 0xffffff, guide8);
    QCOMPARE(cell.pixel(3, 15) & 0xffffff, guide1);
    QCOMPARE(cell.pixel(3, 8) & 0xffffff, shade0);
}

void TstCellViews::blendColoursFollowTheStitchPlane()
{
    showPlane(eProjViewPlaneStitch);
    setZoom(4);
    view()->setBlendMode(true);
    const qsizetype cells = project()->refMglPlane()->size();
    QCOMPARE(view()->blendColors().size(), cells);
    // The stitch plane grows (a new elaboration after a resize): the Blend
    // colours are made again for it, never read past their end.
    QVector<uchar> bigger(cells + 8 * project()->getWidth(), 1);
    project()->setMglPlane(bigger, 2);
    view()->viewport()->grab();
    QCOMPARE(view()->blendColors().size(), bigger.size());
    view()->setBlendMode(false);
    QVERIFY(view()->blendColors().isEmpty());
}

void TstCellViews::selectedStitchBlinks()
{
    showPlane(eProjViewPlaneStitch);
    setZoom(4);
    QDockInfoMgl *legend = m_pMain->dockInfoMgl();
    QVERIFY(legend->isVisible());
    const int row = legend->rowCodes().indexOf(3);
    QVERIFY(row >= 0);
    legend->table()->item(row, 0)->setSelected(true);
    const QRgb rgb = setting()->colorRgb(5, setting()->getStitchColorFromStitchMgl(3)) & 0xffffff;
    view()->setBlinkState(true, false);
    QCOMPARE(cellShot(1, 0).pixel(2, 2) & 0xffffff, rgb);
    view()->setBlinkState(true, true);
    QCOMPARE(cellShot(1, 0).pixel(2, 2) & 0xffffff, ~rgb & 0xffffff);
    // Stitches not selected keep their colour.
    const QRgb other = setting()->colorRgb(5, setting()->getStitchColorFromStitchMgl(1)) & 0xffffff;
    QCOMPARE(cellShot(2, 0).pixel(2, 2) & 0xffffff, other);
}

QTEST_MAIN(TstCellViews)
#include "tst_cellviews.moc"
