// The command plane in the project window: free-command mode shows and
// hides it, the grid and the drawing view scroll and zoom in step over a
// project of 8000 ranks, device columns are highlighted from the header
// rows and moved with the column mover, and the article's command plane
// edited in the grid is there after a save and reload.

#include "support/commandplane.h"
#include "support/demomachine.h"

#include "commands/qcommanditemdelegate.h"
#include "commands/qcommandpanel.h"
#include "commands/qcommandstepview.h"
#include "commands/qdockcommand.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qmovecolumns.h"

#include "qcommand.h"
#include "qdlgcmddevicevel.h"
#include "qorvandocom.h"
#include "commands/qcommandview.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QTest>

#include <memory>

namespace {
// Whether a device's label in a header row shows the highlight: its yellow
// frame, as the user sees the label.
bool looksHighlighted(QCommandPanel *panel, int device)
{
    QWidget *label = panel->cellWidget(0, device + 1);
    if (!label)
        return false;
    const QImage shot = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int yellow = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb c = shot.pixel(x, y);
            if (qRed(c) >= 240 && qGreen(c) >= 240 && qBlue(c) <= 40)
                ++yellow;
        }
    return yellow >= 2 * shot.height();
}
} // namespace

class TstCommandPlaneWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void freeModeShowsAndHidesThePlane();
    void scrollAndZoomWithoutDrift_data();
    void scrollAndZoomWithoutDrift();
    void highlightFromTheHeaderRows();
    void moveColumnsWithTheMover();
    void articlePlaneEditedSavedAndReloaded();

private:
    QProjectChildWindow *newWindow(int rows);
    // Clicks a device's label in a header row (panel column = column + 1).
    void clickLabel(QCommandPanel *panel, int column);

    QGraphicsScene m_scene;
    std::unique_ptr<QMainWindow> m_pMain;
};

void TstCommandPlaneWindow::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstCommandPlaneWindow::cleanup()
{
    QCommandView::setMenuHook({});
    QDlgCmdDeviceVel::setTestHook({});
    QOrvandoMessageBox::setTestHook({});
    m_pMain.reset();
}

QProjectChildWindow *TstCommandPlaneWindow::newWindow(int rows)
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1600, 1000);
    auto *w = new QProjectChildWindow(&m_scene, nullptr, m_pMain.get());
    m_pMain->setCentralWidget(w);
    w->connectMainWindow(m_pMain.get());
    w->connectViews(m_pMain.get());
    QString error;
    if (!testsupport::openDemoProject(w, rows, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    m_pMain->show();
    if (!QTest::qWaitForWindowExposed(m_pMain.get()))
        return nullptr;
    return w;
}

void TstCommandPlaneWindow::clickLabel(QCommandPanel *panel, int column)
{
    const QRect rect = panel->visualRect(panel->model()->index(0, column + 1));
    QTest::mouseClick(panel->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void TstCommandPlaneWindow::freeModeShowsAndHidesThePlane()
{
    QProjectChildWindow *w = newWindow(96);
    QVERIFY(w);
    QVERIFY(w->setZoomLevel(3));
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QVERIFY(w->isFreeModeActive());
    QVERIFY(w->projectDoc()->isFreeCmdMode() && w->workProjectDoc()->isFreeCmdMode());
    QVERIFY(w->commandView()->isVisible() && w->stepView()->isVisible());
    QVERIFY(w->commandPanel(0)->isVisible() && w->commandPanel(1)->isVisible());
    QVERIFY(w->moveColumns()->isVisible());
    QCOMPARE(w->moveColumns()->width(), w->commandView()->width());
    QVERIFY(w->projectView()->m_bCommandMode);
    QCOMPARE(w->projectView()->zoom(), QOrvandoCom::m_nCmdPlaneMinZoomLevel);
    QCOMPARE(w->commandView()->orvandoDoc(), w->workDoc());
    QCOMPARE(w->dockBuildArt()->workDoc(), w->workDoc()); // the elaboration is the work copy's
    QCOMPARE(w->workProjectDoc()->highlightColumn, -1);
    // The views start at their bottom: step 0, rank 1.
    QScrollBar *grid = w->commandView()->verticalScrollBar();
    QCOMPARE(grid->value(), grid->maximum());
    // The dock stands with its buttons; Exit is no way out of free mode.
    QVERIFY(w->dockCommand()->isVisible());
    QVERIFY(w->dockCommand()->deviceButton(testsupport::catalogue(w)->refDeviceInfo(3, 0)->id()));
    QVERIFY(!w->dockCommand()->exitButton()->isEnabled());
    // The header rows and the grid show the same device columns, those the
    // dock decided on (feeders without a yarn-guide set-up stay hidden).
    for (int c = 0; c < w->commandView()->columnCount(); ++c)
        QCOMPARE(w->commandPanel(0)->isColumnHidden(c + 1), w->commandView()->isColumnHidden(c));
    // The step column carries one cell per step.
    QCOMPARE(w->stepView()->rowCount(), w->commandView()->rowCount());
    QCOMPARE(w->stepView()->listStepsAssociation().size(), w->commandView()->rowCount());

    QVERIFY(w->exitFreeMode());
    QVERIFY(!w->isFreeModeActive() && !w->projectDoc()->isFreeCmdMode());
    QVERIFY(w->commandView()->isHidden() && w->stepView()->isHidden());
    QVERIFY(w->commandPanel(0)->isHidden() && w->moveColumns()->isHidden());
    QVERIFY(!w->projectView()->m_bCommandMode);
    QCOMPARE(w->projectView()->zoom(), 3);
    QCOMPARE(w->projectView()->orvandoDoc(), w->orvandoDoc());
    QVERIFY(w->dockCommand()->isHidden());
}

void TstCommandPlaneWindow::scrollAndZoomWithoutDrift_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("zoom 8") << 8;
    QTest::newRow("zoom 1 asked, 8 kept") << 1;
    QTest::newRow("zoom 13") << 13;
    QTest::newRow("zoom 32") << 32;
}

void TstCommandPlaneWindow::scrollAndZoomWithoutDrift()
{
    QFETCH(int, zoom);
    QProjectChildWindow *w = newWindow(8000);
    QVERIFY(w);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QProjectView *view = w->projectView();
    QCommandView *grid = w->commandView();
    const QPoint centre = view->viewport()->rect().center();
    while (view->zoom() < zoom)
        view->zoomAt(0, false, true, centre);
    const int z = view->zoom();
    QCOMPARE(z, qMax(zoom, QOrvandoCom::m_nCmdPlaneMinZoomLevel));
    const int h = grid->feeds() * z;
    QCOMPARE(grid->rowHeight(0), h);
    QCOMPARE(w->stepView()->rowHeight(0), h);
    QScrollBar *gridBar = grid->verticalScrollBar();
    QScrollBar *drawBar = view->verticalScrollBar();
    QScrollBar *stepBar = w->stepView()->verticalScrollBar();
    QVERIFY(gridBar->maximum() > 900);

    // The grid leads: every step it shows puts the drawing at step x rows.
    QList<int> values{0, 1, 2, 499, 500, 777, gridBar->maximum() - 1, gridBar->maximum()};
    for (int v = 3; v < gridBar->maximum(); v += 97)
        values << v;
    for (int v : values) {
        gridBar->setValue(v);
        QCOMPARE(drawBar->value(), qMin(v * h, drawBar->maximum()));
        QCOMPARE(stepBar->value(), v);
        // The grid's top row is the drawing's top step, until both reach
        // their ends; there the last rows of both stand at the bottom.
        if (v * h <= drawBar->maximum() && grid->rowAt(grid->viewport()->height() - 1) < grid->rowCount() - 1)
            QCOMPARE(grid->rowAt(0), v);
    }
    gridBar->setValue(gridBar->maximum());
    QCOMPARE(drawBar->value(), drawBar->maximum());
    QCOMPARE(grid->rowAt(grid->viewport()->height() - 1), grid->rowCount() - 1);

    // The drawing's wheel moves the grid by one step, and the drawing with it.
    gridBar->setValue(400);
    QWheelEvent down(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &down);
    QCOMPARE(gridBar->value(), 401);
    QCOMPARE(drawBar->value(), 401 * h);
    // A wheel turn on the grid goes to the drawing view, and so back.
    QWheelEvent up(QPointF(10, 10), grid->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &up);
    QCOMPARE(gridBar->value(), 400);
    QCOMPARE(drawBar->value(), 400 * h);

    // Zooming keeps the grid on the drawing's step, in and out again.
    for (int step : {0, 1}) {
        view->zoomAt(step, false, true, view->viewport()->rect().center());
        const int hz = grid->feeds() * view->zoom();
        QCOMPARE(grid->rowHeight(0), hz);
        const int expected = drawBar->value() / hz;
        QVERIFY2(qAbs(gridBar->value() - expected) <= 1,
                 qPrintable(QStringLiteral("grid %1, drawing step %2").arg(gridBar->value()).arg(expected)));
        QCOMPARE(drawBar->value(), qMin(gridBar->value() * hz, drawBar->maximum()));
    }
}

void TstCommandPlaneWindow::highlightFromTheHeaderRows()
{
    QProjectChildWindow *w = newWindow(96);
    QVERIFY(w);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QProjectDoc *work = w->workProjectDoc();
    const int speed = testsupport::columnOf(w, 3, 0);
    const int stop = testsupport::columnOf(w, 3, 1);
    testsupport::showColumns(w, speed, speed);
    testsupport::showColumns(w, stop, stop);
    QCommandPanel *top = w->commandPanel(0);
    QCommandPanel *bottom = w->commandPanel(1);

    clickLabel(top, speed);
    QCOMPARE(work->highlightColumn, speed);
    QVERIFY(looksHighlighted(top, speed) && looksHighlighted(bottom, speed));
    clickLabel(bottom, stop);
    QCOMPARE(work->highlightColumn, stop);
    QVERIFY(!looksHighlighted(top, speed) && looksHighlighted(top, stop));
    clickLabel(top, stop);
    QCOMPARE(work->highlightColumn, -1);
    QVERIFY(!looksHighlighted(top, stop) && !looksHighlighted(bottom, stop));

    // While the SCS strip is shown panel clicks do not highlight; a device
    // that may not be highlighted is refused outside free mode only.
    w->setScsStripShown(true);
    clickLabel(top, speed);
    QCOMPARE(work->highlightColumn, -1);
    w->setScsStripShown(false);
    testsupport::catalogue(w)->refDeviceInfo(speed)->m_bHighlightable = false;
    clickLabel(top, speed);
    QCOMPARE(work->highlightColumn, speed);
}

void TstCommandPlaneWindow::moveColumnsWithTheMover()
{
    QProjectChildWindow *w = newWindow(96);
    QVERIFY(w);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QMacCommand *catalogue = testsupport::catalogue(w);
    QProjectDoc *work = w->workProjectDoc();
    QMoveColumns *mover = w->moveColumns();
    const int speed = testsupport::columnOf(w, 3, 0);
    testsupport::showColumns(w, 0, speed + 3);
    QMacDeviceInfo *speedDevice = catalogue->refDeviceInfo(speed);
    QMacDeviceInfo *right = catalogue->refDeviceInfo(speed + 1);
    QMacDeviceInfo *twoRight = catalogue->refDeviceInfo(speed + 2);

    // Nothing highlighted: the buttons do nothing.
    QTest::mouseClick(mover->moveRightButton(), Qt::LeftButton);
    QCOMPARE(catalogue->refDeviceInfo(speed), speedDevice);

    clickLabel(w->commandPanel(0), speed);
    QTest::mouseClick(mover->moveRightButton(), Qt::LeftButton);
    QCOMPARE(catalogue->refDeviceInfo(speed + 1), speedDevice);
    QCOMPARE(catalogue->refDeviceInfo(speed), right);
    // The highlight went with the column, in the data and on the labels.
    QCOMPARE(work->highlightColumn, speed + 1);
    QVERIFY(looksHighlighted(w->commandPanel(0), speed + 1));
    QVERIFY(!looksHighlighted(w->commandPanel(0), speed));
    // The grid paints the device of its new place.
    QCOMPARE(w->commandView()->itemDelegate(), w->commandView()->delegate());

    // A column whose device may not move is skipped: the device swaps
    // places with the next movable one, the fixed one between stays.
    twoRight->m_bMovable = false;
    QMacDeviceInfo *threeRight = catalogue->refDeviceInfo(speed + 3);
    QVERIFY(threeRight && threeRight != speedDevice);
    QTest::mouseClick(mover->moveRightButton(), Qt::LeftButton);
    QCOMPARE(catalogue->refDeviceInfo(speed + 3), speedDevice);
    QCOMPARE(catalogue->refDeviceInfo(speed + 1), threeRight);
    QCOMPARE(catalogue->refDeviceInfo(speed + 2), twoRight);
    QCOMPARE(work->highlightColumn, speed + 3);
    twoRight->m_bMovable = true;

    // The first column does not move left, the last not right.
    clickLabel(w->commandPanel(0), speed + 3); // highlight off
    QMacDeviceInfo *first = catalogue->refDeviceInfo(0);
    clickLabel(w->commandPanel(0), 0);
    QTest::mouseClick(mover->moveLeftButton(), Qt::LeftButton);
    QCOMPARE(catalogue->refDeviceInfo(0), first);
    QCOMPARE(work->highlightColumn, 0);
}

void TstCommandPlaneWindow::articlePlaneEditedSavedAndReloaded()
{
    QProjectChildWindow *w = newWindow(96);
    QVERIFY(w);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("article.orv"));
    QVERIFY(w->writeProject(path));
    w->projectDoc()->setPathFileName(path);
    w->connectDockBuildArt();
    w->snapshotWorkDoc();
    QDockBuildArt *dock = w->dockBuildArt();
    dock->setProject(w->workDoc(), w->projectImage(), w->orvandoMachine());
    emit dock->signalViewCommand(true, path);
    QVERIFY(w->commandView()->isVisible());
    QVERIFY(w->dockCommand()->isVisible());
    QCOMPARE(w->commandView()->orvandoDoc(), w->workDoc());

    // A speed inserted in the grid lands in the work copy ...
    QCommandView::setMenuHook([](const QList<int> &) { return int(QCommandView::eMenuInsert); });
    QDlgCmdDeviceVel::setTestHook([](QDlgCmdDeviceVel &d) {
        d.setField(QStringLiteral("spnValue"), 180);
        return 1;
    });
    testsupport::showColumns(w, testsupport::columnOf(w, 3, 0), testsupport::columnOf(w, 3, 0));
    testsupport::rightClick(w->commandView(), 4, testsupport::columnOf(w, 3, 0));
    QVERIFY(w->workProjectDoc()->refCommands()->refCommandStep(0, 4));
    QVERIFY(!w->projectDoc()->refCommands()->refCommandStep(0, 4));

    // ... which Save hands to the project, and the file keeps it.
    emit dock->signalSaveBuildArt();
    QVERIFY(w->isModified());
    QVERIFY(w->writeProject(path));
    emit dock->signalViewCommand(false, path);
    QVERIFY(w->commandView()->isHidden());

    QProjectDoc reloaded;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, reloaded));
    QVERIFY(reloaded.refCommands()->refCommandStep(0, 4));
    QCOMPARE(reloaded.refCommands()->refCommandStep(0, 4)->value, 180);
}

QTEST_MAIN(TstCommandPlaneWindow)
#include "tst_commandplanewindow.moc"
