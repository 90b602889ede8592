// The project window on a demo project: construction and destruction, its
// grid of views and docks, binding to the project, zoom and scroll in step
// across the drawing view, the rulers and the side columns, highlights,
// plane requests from the title strip, the modified state and the wiring
// to the main window.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "auxplanes/qprojectscsmanager.h"
#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"
#include "commands/qcommandpanel.h"
#include "commands/qcommandstepview.h"
#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qmovecolumns.h"
#include "projectwindow/qorvandosplitter.h"

#include "qorvandomainwindow.h"
#include "qdlgfreecmdverify.h"
#include "qdlgprogressbarinfo.h"
#include "qorvandomdiarea.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QGraphicsScene>
#include <QGridLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Most tests follow one path: newWindow() builds a project window on a plain QMainWindow local to
// the test, opens the demo project in it, and the test drives one view or calls the window and
// reads the effect back from the others. The demo machine is set up once before the first test.
// The windows share one graphics scene, while the message box hook is dropped after each test so
// that no answer leaks into the next. The last test takes its window from a fixture with the real
// main window instead.
class TstProjectWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void constructionGrid();
    void docksStayWithTheMainWindow();
    void bindsToDemoProject();
    void zoomFollows_data();
    void zoomFollows();
    void zoomAtSameLevelDoesNothing();
    void scrollFollows();
    void rulerClicksToggleHighlights();
    void titleStripFollowsPlanes();
    void refusedPlaneLeavesRulers();
    void modifiedByTheDrawingView();
    void restoreScroll();
    void copiesOfTheDocument();
    void scsAdvisorAndDebugChooser();
    void scsZonesWithoutController();
    void scsZoneFeedsFollowTheMachine_data();
    void scsZoneFeedsFollowTheMachine();
    void withTheOrvandoMainWindow();

private:
    // With rows at 0 the window stays without a project. On failure the result is null, so callers
    // that open a project check it before use. The caller owns the window.
    QProjectChildWindow *newWindow(QMainWindow *mw, int rows = 96);

    // Windows get the address of this scene, so it has to outlive them; as a member of the test
    // object it does, since they are made and destroyed inside the test functions.
    QGraphicsScene m_scene;
};

void TstProjectWindow::initTestCase()
{
    QString error;
    // A failure here makes Qt Test skip the test functions, which is wanted because they build
    // their windows on this machine.
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

// Qt Test calls this after each test function and each data row, also when a check has failed and
// returned early. Some hooks capture locals of their test by reference, so one left installed
// would read dead variables.
void TstProjectWindow::cleanup()
{
    QOrvandoMessageBox::setTestHook({});
}

QProjectChildWindow *TstProjectWindow::newWindow(QMainWindow *mw, int rows)
{
    auto *w = new QProjectChildWindow(&m_scene, nullptr, mw);
    w->setWindowTitle(QString());
    // The main window and the views are wired before the project is opened, so the tests see a
    // project arriving in a window that is already connected.
    w->connectMainWindow(mw);
    w->connectViews(mw);
    QString error;
    // The row test comes first, so 0 skips opening altogether. When opening fails, the
    // half-prepared window is deleted here, since the caller gets only null and could not free it.
    if (rows > 0 && !testsupport::openDemoProject(w, rows, &error)) {
        qWarning("%s", qPrintable(error));
        delete w;
        return nullptr;
    }
    return w;
}

void TstProjectWindow::constructionGrid()
{
    QMainWindow mw;
    // Declared after mw, so it is destroyed first and has left its parent by the time mw deletes
    // its children. This test never closes the window, so WA_DeleteOnClose cannot delete it a
    // second time.
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 0));
    QCOMPARE(w->objectName(), QStringLiteral("QProjectChildWindowClass"));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(w->minimumSize(), QSize(332, 292));
    QCOMPARE(w->widget(), static_cast<QWidget *>(w->splitter()));
    QCOMPARE(w->splitter()->handleWidth(), 2);
    QVERIFY(!w->splitter()->opaqueResize());
    QCOMPARE(w->currentPlane(), -1); // no plane stored yet
    QVERIFY(w->projectDoc());
    QVERIFY(!w->workDoc() && !w->savedDoc() && !w->sourceDoc());

    QGridLayout *grid = w->viewGrid();
    QVERIFY(grid);
    // An empty cell gives null instead of a crash, so a view missing from the grid shows up as a
    // failed comparison.
    const auto at = [grid](int r, int c) { return grid->itemAtPosition(r, c) ? grid->itemAtPosition(r, c)->widget() : nullptr; };
    using R = QProjectChildWindow;
    // The top and bottom rulers share column 3 with the drawing view, which keeps their columns in
    // line with it. In row 1 the side rulers mirror each other around the drawing: outer feed,
    // inner feed, row ruler, drawing, then the same in reverse. The scheme, skel, SCS, step and
    // command views follow on the right.
    QCOMPARE(at(0, 3), w->ruler(R::eRulerTop));
    QCOMPARE(at(0, 11), w->commandPanel(0));
    QCOMPARE(at(1, 0), w->ruler(R::eRulerFeedOuterLeft));
    QCOMPARE(at(1, 1), w->ruler(R::eRulerFeedInnerLeft));
    QCOMPARE(at(1, 2), w->ruler(R::eRulerLeft));
    QCOMPARE(at(1, 3), static_cast<QWidget *>(w->projectView()));
    QCOMPARE(at(1, 4), w->ruler(R::eRulerRight));
    QCOMPARE(at(1, 5), w->ruler(R::eRulerFeedInnerRight));
    QCOMPARE(at(1, 6), w->ruler(R::eRulerFeedOuterRight));
    QCOMPARE(at(1, 7), static_cast<QWidget *>(w->schemeView()));
    QCOMPARE(at(1, 8), static_cast<QWidget *>(w->skelView()));
    QCOMPARE(at(1, 9), static_cast<QWidget *>(w->scsView()));
    QCOMPARE(at(1, 10), static_cast<QWidget *>(w->stepView()));
    QCOMPARE(at(1, 11), static_cast<QWidget *>(w->commandView()));
    QCOMPARE(at(2, 3), w->ruler(R::eRulerBottom));
    QCOMPARE(at(2, 11), w->commandPanel(1));

    QCOMPARE(w->ruler(R::eRulerTop)->maximumHeight(), 16);
    QCOMPARE(w->ruler(R::eRulerBottom)->minimumHeight(), 16);
    QCOMPARE(w->ruler(R::eRulerLeft)->maximumWidth(), 33);
    QCOMPARE(w->ruler(R::eRulerRight)->minimumWidth(), 33);
    for (int r : {R::eRulerFeedInnerLeft, R::eRulerFeedInnerRight, R::eRulerFeedOuterLeft, R::eRulerFeedOuterRight})
        QCOMPARE(w->ruler(r)->maximumWidth(), 16);
    // The width is the sum of the next two values: the items start at 24 and are 32 wide, which
    // ends at 56.
    QCOMPARE(w->schemeView()->maximumWidth(), 56);
    QCOMPARE(w->schemeView()->itemX(), 24);
    QCOMPARE(w->schemeView()->itemWidth(), 32);
    QCOMPARE(w->skelView()->maximumWidth(), 32);
    QCOMPARE(w->scsView()->maximumWidth(), 32);
    // Until a project is bound each ruler reports the top kind and -1 rows. bindsToDemoProject()
    // checks the kinds they take afterwards.
    for (int r = 0; r < R::eRulerCount; ++r) {
        QCOMPARE(w->ruler(r)->kind(), int(QRulerView::eTop));
        QCOMPARE(w->ruler(r)->rows(), -1);
    }
    // The window is not shown in this test, so isVisible() would be false for its children
    // whatever their state. isHidden() tells the ones that were hidden on purpose.
    QVERIFY(w->commandView()->isHidden());
    QVERIFY(w->stepView()->isHidden());
    QVERIFY(w->commandPanel(0)->isHidden() && w->commandPanel(1)->isHidden());
    QCOMPARE(w->commandPanel(1)->position(), 1);
    // The strip already stands on plane 0 while the window itself still answers -1.
    QCOMPARE(w->titleStrip()->currentPlane(), 0);
    QVERIFY(w->moveColumns()->isHidden());
    QVERIFY(w->progressDialog() && !w->progressDialog()->isModal());
    QCOMPARE(w->freeCmdVerifyDialog()->parent(), w.get());
    QCOMPARE(w->freeModeManager()->parent(), w.get());
    QCOMPARE(w->scsManager()->parent(), w.get());
    QCOMPARE(w->scsManager()->document(), w->orvandoDoc());
}

void TstProjectWindow::docksStayWithTheMainWindow()
{
    QMainWindow mw;
    // A raw pointer, because closing the window deletes it. A smart pointer here would delete it
    // again.
    QProjectChildWindow *w = newWindow(&mw, 0);
    QPointer<QDockCommand> dockCommand = w->dockCommand();
    QPointer<QDockBuildArt> dockBuildArt = w->dockBuildArt();
    QCOMPARE(dockCommand->parent(), &mw);
    QCOMPARE(dockBuildArt->parent(), &mw);
    QCOMPARE(dockCommand->windowTitle(), QStringLiteral("Comandi Macchina"));
    QCOMPARE(dockCommand->features(), QDockWidget::DockWidgetMovable);
    QCOMPARE(dockCommand->allowedAreas(), Qt::RightDockWidgetArea);
    QCOMPARE(dockBuildArt->features(), QDockWidget::NoDockWidgetFeatures);
    QCOMPARE(mw.dockWidgetArea(dockCommand), Qt::RightDockWidgetArea);
    QVERIFY(dockCommand->isHidden() && dockBuildArt->isHidden());

    dockCommand->show();
    // A new window has no work document, so the snapshot must come before setProject(). Both docks
    // are then loaded with the window's documents, which gives the closing below something to
    // release.
    w->snapshotWorkDoc();
    dockBuildArt->setProject(w->workDoc(), w->projectImage(), w->orvandoMachine());
    dockCommand->setupDock(w->orvandoDoc(), false);
    QPointer<QProjectChildWindow> guard = w;
    w->closeChild();
    // QTRY_VERIFY keeps running the event loop while it waits, which a deferred delete needs in
    // order to happen.
    QTRY_VERIFY(guard.isNull());
    QVERIFY(dockCommand && dockBuildArt);
    QVERIFY(dockCommand->isHidden());
    QVERIFY(dockBuildArt->confirmDiscard()); // its window is gone: nothing to lose
    // Nor do they keep the documents that went with it.
    QVERIFY(!dockBuildArt->workDoc() && !dockBuildArt->projectDoc());
    QSignalSpy viewCommand(dockBuildArt.data(), &QDockBuildArt::signalViewCommand);
    // The link between the two docks survives the window: a close request from the command dock
    // still comes out of the build dock as a single view command, with an empty text as its second
    // argument.
    emit dockCommand->signalCloseDockCommand(false);
    QCOMPARE(viewCommand.count(), 1);
    QVERIFY(viewCommand.at(0).at(1).toString().isEmpty());
    QVERIFY(dockCommand->canClose()); // nothing pending, no document read

    // Without a main window the docks go with the window.
    auto *lonely = new QProjectChildWindow(&m_scene, nullptr, nullptr);
    QPointer<QDockCommand> lonelyDock = lonely->dockCommand();
    // A direct delete takes the children with it at once, so the pointer can be checked without
    // waiting for the event loop.
    delete lonely;
    QVERIFY(lonelyDock.isNull());
}

void TstProjectWindow::bindsToDemoProject()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int width = p->getWidth();
    QVERIFY(width > 0);
    QCOMPARE(p->getHeight(), 96);
    const int feeds = w->orvandoMachine()->refMacParameter()->countCadLav();
    using R = QProjectChildWindow;
    // Indexed by ruler number, so the order has to follow the ruler enumeration. The loop runs to
    // eRulerCount, so a ruler added there needs an entry here or the read goes past the end.
    const int kinds[] = {2, 0, 3, 1, 4, 5, 4, 5};
    for (int r = 0; r < R::eRulerCount; ++r) {
        QCOMPARE(w->ruler(r)->kind(), kinds[r]);
        QCOMPARE(w->ruler(r)->columns(), width);
        QCOMPARE(w->ruler(r)->rows(), 96);
        // Rulers numbered from eRulerFeedOuterLeft on carry half the feeds: with 8 feeds on the
        // machine they report 4 and the others 8.
        QCOMPARE(w->ruler(r)->feeds(), r >= R::eRulerFeedOuterLeft ? feeds / 2 : feeds);
    }
    // A machine may have no label configuration for this number of feeds; the pointer is then null
    // and the labels are not compared.
    if (const QVector<int> *labels = p->refMachineInfo()->getCadConfig(feeds / 2))
        QCOMPARE(w->ruler(R::eRulerFeedOuterLeft)->labels(), *labels);

    QProjectView *view = w->projectView();
    QCOMPARE(view->projectDoc(), p);
    QCOMPARE(view->projectImage(), w->projectImage());
    // At zoom 1 a cell is one scene unit, so the scene has the size of the drawing.
    QCOMPARE(view->sceneRect(), QRectF(0, 0, width, 96));
    // Both crosses start on the last cell. Cells count from 0, so the last of 96 rows is 95.
    QCOMPARE(view->redCross(), QPoint(width - 1, 95));
    QCOMPARE(view->blueCross(), QPoint(width - 1, 95));
    // Grid lines enclose the cells: 96 rows need 97 lines and the columns need width + 1, together
    // 96 + width + 2.
    QCOMPARE(view->gridLineCapacity(), 96 + width + 2);
    QCOMPARE(w->schemeView()->model(), p->refScheme());
    QCOMPARE(w->skelView()->model(), p->refSkel());
    QCOMPARE(w->scsView()->model(), p->refScs());
    QCOMPARE(w->scsView()->drawingSize(), QSize(width, 96));
    // Whole clusters only, by integer division: at 4 lines per cluster, 96 rows would give 24.
    QCOMPARE(w->skelView()->clusterCount(), 96 / p->refSkel()->linesPerCluster);
    QCOMPARE(w->scsView()->isHidden(), !p->scsIsEnabled());
    QCOMPARE(w->highlightedRow(), -1);
    QCOMPARE(w->highlightedColumn(), -1);
}

void TstProjectWindow::zoomFollows_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("expected");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("9") << 9 << 9;
    QTest::newRow("32") << 32 << 32;
    // Levels outside 1 to 32 are pulled to the nearer end, so 40 becomes 32 and 0 becomes 1.
    QTest::newRow("above the limit") << 40 << 32;
    QTest::newRow("below the limit") << 0 << 1;
}

void TstProjectWindow::zoomFollows()
{
    QFETCH(int, level);
    QFETCH(int, expected);
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    // Starting from 5, which no data row expects, means that each row has to cause a real change.
    w->setZoomLevel(5);
    QSignalSpy spy(w->projectView(), &QProjectView::signal_changedZoom);
    QVERIFY(w->setZoomLevel(level));
    // The view announces each single step, not just the final level: 5 to 9 gives 4 signals, 40
    // stops at 32 and gives 27, and 0 stops at 1 and gives 4.
    QCOMPARE(spy.count(), qAbs(expected - 5));
    QProjectView *view = w->projectView();
    QCOMPARE(view->zoom(), expected);
    QCOMPARE(view->sceneRect(), QRectF(0, 0, w->projectDoc()->getWidth() * expected, 96 * expected));
    // The rulers and side columns keep the zoom as a float while the drawing view keeps an int.
    // QCOMPARE wants equal types, hence the casts.
    for (int r = 0; r < QProjectChildWindow::eRulerCount; ++r)
        QCOMPARE(w->ruler(r)->zoom(), float(expected));
    QCOMPARE(w->schemeView()->zoom(), float(expected));
    QCOMPARE(w->skelView()->zoom(), float(expected));
    QCOMPARE(w->scsView()->zoom(), float(expected));
    QCOMPARE(w->commandView()->zoom(), float(expected));
    QCOMPARE(w->stepView()->zoom(), float(expected));
}

void TstProjectWindow::zoomAtSameLevelDoesNothing()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    QSignalSpy spy(w->projectView(), &QProjectView::signal_changedZoom);
    // A new window is already at level 1. The call still reports success but sends no signal,
    // unlike zoomOut() at the limit just below.
    QVERIFY(w->setZoomLevel(1));
    QCOMPARE(spy.count(), 0);
    QVERIFY(w->zoomOut()); // at 1 it stays 1, but the step is still made
    QCOMPARE(w->projectView()->zoom(), 1);
    QCOMPARE(spy.count(), 1);
    QVERIFY(w->zoomIn());
    QCOMPARE(w->projectView()->zoom(), 2);
}

void TstProjectWindow::scrollFollows()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 400));
    QVERIFY(w);
    w->resize(640, 480);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // 400 rows at zoom 8 make a drawing 3200 pixels high in a window of 480, which leaves plenty
    // of room to scroll.
    w->setZoomLevel(8);
    QProjectView *view = w->projectView();
    QScrollBar *v = view->verticalScrollBar();
    QScrollBar *h = view->horizontalScrollBar();
    // A scroll bar silently cuts a value above its maximum. Checking the range first keeps a short
    // range from looking like a ruler that failed to follow.
    QVERIFY(v->maximum() > 200);
    QVERIFY(h->maximum() > 100);
    v->setValue(200);
    h->setValue(100);
    using R = QProjectChildWindow;
    // The side rulers take over the vertical scroll only, so their horizontal one stays 0 although
    // the drawing moved by 100.
    for (int r : {R::eRulerLeft, R::eRulerRight, R::eRulerFeedInnerLeft, R::eRulerFeedInnerRight,
                  R::eRulerFeedOuterLeft, R::eRulerFeedOuterRight}) {
        QCOMPARE(w->ruler(r)->vScroll(), 200);
        QCOMPARE(w->ruler(r)->hScroll(), 0);
    }
    QCOMPARE(w->ruler(R::eRulerTop)->hScroll(), 100);
    QCOMPARE(w->ruler(R::eRulerBottom)->hScroll(), 100);
    QCOMPARE(w->schemeView()->vScroll(), 200);
    QCOMPARE(w->skelView()->vScroll(), 200);
    QCOMPARE(w->scsView()->vScroll(), 200);

    // The first tick of the left ruler moves up with the drawing.
    const QVector<QRulerView::Tick> ticks = w->ruler(R::eRulerLeft)->ticks(w->ruler(R::eRulerLeft)->fullRect());
    QVERIFY(!ticks.isEmpty());
    // The first tick lies at the lower end of the drawing, 400 * 8 = 3200, less the 200 already
    // scrolled: 3000.
    QCOMPARE(ticks.first().pos, 400 * 8 - 200);

    // A mouse move in the drawing view reaches every ruler.
    QTest::mouseMove(view->viewport(), QPoint(30, 40));
    // The move may arrive through the event loop, so the first comparison is retried; the one
    // after it can then be immediate.
    QTRY_COMPARE(w->ruler(R::eRulerTop)->cursor(), QPoint(29, 39));
    QCOMPARE(w->ruler(R::eRulerFeedOuterRight)->cursor(), QPoint(29, 39));
}

void TstProjectWindow::rulerClicksToggleHighlights()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QRulerView *left = w->ruler(QProjectChildWindow::eRulerLeft);
    // The slots are called on this ruler alone, which gives round numbers without scrolling the
    // drawing. The row is scroll plus click height, divided by the zoom: (100 + 25) / 10 is 12.
    left->slot_changedZoom(10);
    left->slot_vrValueChanged(100);
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, QPoint(5, 25));
    QCOMPARE(w->highlightedRow(), 12);
    // (100 + 22) / 10 is again 12, and a second click on a lit row puts it out. The click at 5
    // below lands on (100 + 5) / 10, row 10.
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, QPoint(5, 22));
    QCOMPARE(w->highlightedRow(), -1);
    QTest::mouseClick(left->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->highlightedRow(), 10);

    QRulerView *top = w->ruler(QProjectChildWindow::eRulerTop);
    top->slot_changedZoom(10);
    // This ruler is not scrolled, so the column is 35 / 10 = 3.
    QTest::mouseClick(top->viewport(), Qt::LeftButton, {}, QPoint(35, 5));
    QCOMPARE(w->highlightedColumn(), 3);
    // grab() paints the ruler into a pixmap, so its drawing code runs while column 3 is lit.
    QVERIFY(!top->grab().isNull());
    w->toggleHighlightColumn(3);
    QCOMPARE(w->highlightedColumn(), -1);

    // Scheme and skel highlights exclude each other: setting one resets the other to -1, -1,
    // whichever came first.
    w->setSchemeHighlight(4, 9);
    w->setSkelHighlight(1, 2);
    QCOMPARE(w->schemeHighlight(), qMakePair(-1, -1));
    QCOMPARE(w->skelHighlight(), qMakePair(1, 2));
    w->setSchemeHighlight(4, 9);
    QCOMPARE(w->skelHighlight(), qMakePair(-1, -1));

    // Row 10 was lit by the last click on the left ruler and not clicked again; refreshing the
    // views drops it.
    w->refreshViews();
    QCOMPARE(w->highlightedRow(), -1);
}

void TstProjectWindow::titleStripFollowsPlanes()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    QChildTitle *title = w->titleStrip();
    QCOMPARE(title->fillColor(), QColor(Qt::transparent));

    // A click goes from the strip to the window, which changes the plane and reports back, so the
    // view, the window and the strip must agree afterwards.
    QTest::mouseClick(title->planeButton(1), Qt::LeftButton);
    QCOMPARE(w->viewPlane(), 1);
    QCOMPARE(w->currentPlane(), 1);
    QCOMPARE(title->currentPlane(), 1);
    QCOMPARE(title->fillColor(), QColor(Qt::white));
    QCOMPARE(title->planeButton(1)->styleSheet(), QChildTitle::highlightStyle(1));

    QTest::mouseClick(title->planeButton(0), Qt::LeftButton);
    QCOMPARE(w->currentPlane(), 0);
    QCOMPARE(title->planeButton(0)->styleSheet(), QChildTitle::highlightStyle(0));
    // The highlight moves with the plane: the button left behind gets its empty style sheet back.
    QVERIFY(title->planeButton(1)->styleSheet().isEmpty());

    w->setVellButtonsEnabled(false);
    QVERIFY(!title->planeButton(1)->isEnabled() && !title->planeButton(3)->isEnabled());
    // The arguments do not stand for planes 1, 2 and 3 in turn: true, true, false enables button 1
    // and leaves both 2 and 3 disabled.
    w->setVellPlaneButtonsEnabled(true, true, false);
    QVERIFY(title->planeButton(1)->isEnabled());
    QVERIFY(!title->planeButton(2)->isEnabled());
    QVERIFY(!title->planeButton(3)->isEnabled());
    w->setVellSimEnabled(true);
    QVERIFY(title->planeButton(4)->isEnabled());
    // One flag governs two buttons, 5 and 6.
    w->setStitchPlaneButtonsEnabled(true);
    QVERIFY(title->planeButton(5)->isEnabled() && title->planeButton(6)->isEnabled());
    w->setCylButtonEnabled(false);
    QVERIFY(!title->planeButton(0)->isEnabled());
}

void TstProjectWindow::refusedPlaneLeavesRulers()
{
    // A plane the window cannot show (VellSim is simulated from a Vell plane,
    // not from the cylinder) leaves view, rulers and strip as they were.
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    // Two accepted changes first, so that plane 0 is on show because it was requested and not
    // merely as the starting state.
    QTest::mouseClick(w->titleStrip()->planeButton(3), Qt::LeftButton);
    QTest::mouseClick(w->titleStrip()->planeButton(0), Qt::LeftButton);
    QCOMPARE(w->currentPlane(), 0);
    // A disabled button ignores clicks. Enabling it lets the request through, so it is the window
    // that turns the plane down.
    w->setVellSimEnabled(true);
    QTest::mouseClick(w->titleStrip()->planeButton(4), Qt::LeftButton);
    QCOMPARE(w->currentPlane(), 0);
    QCOMPARE(w->viewPlane(), 0);
    QCOMPARE(w->titleStrip()->currentPlane(), 0);
    QCOMPARE(w->ruler(QProjectChildWindow::eRulerLeft)->rows(), 96);
    // Only the shown plane's button stays lit.
    QCOMPARE(w->titleStrip()->planeButton(0)->styleSheet(), QChildTitle::highlightStyle(0));
    QVERIFY(w->titleStrip()->planeButton(4)->styleSheet().isEmpty());
}

void TstProjectWindow::modifiedByTheDrawingView()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    // Qt shows the modified state of a window title in place of [*], so the title needs that
    // marker.
    w->setWindowTitle(QStringLiteral("demo.orv[*]"));
    QVERIFY(!w->isModified());
    emit w->projectView()->signalDocModified(true);
    QVERIFY(w->isModified());
    QCOMPARE(w->modificationKinds(), 0x1);
    QVERIFY(w->isWindowModified());
    w->setModified(true, QProjectChildWindow::eModScsZone);
    // Kinds of change add up as bits: 0x1 from the drawing view stays set and the SCS zone adds
    // 0x200.
    QCOMPARE(w->modificationKinds(), 0x201);
    QVERIFY(w->projectDoc()->hasProjectScsModified());
    QVERIFY(!w->maybeSave()); // nothing can be written yet: the project stays open
    // False with kind 0 clears both bits at once, after which maybeSave() has nothing to hold on
    // to and lets the project close.
    w->setModified(false, 0);
    QCOMPARE(w->modificationKinds(), 0);
    QVERIFY(!w->isWindowModified());
    QVERIFY(w->maybeSave());
}

void TstProjectWindow::restoreScroll()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 400));
    QVERIFY(w);
    w->resize(500, 400);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // 400 rows at zoom 6 are 2400 pixels high in a window of 400, so the positions restored below
    // are within range and not cut by the scroll bars.
    w->setZoomLevel(6);
    QSignalSpy menus(w->projectView(), &QProjectView::signal_updateMenu);
    // Both positions travel in one 64-bit value, vertical in the upper 32 bits and horizontal in
    // the lower. The cast must come before the shift, since a 32-bit int cannot be shifted by 32.
    w->restoreScroll((qint64(50) << 32) | 30);
    QCOMPARE(w->projectView()->horizontalScrollBar()->value(), 30);
    QCOMPARE(w->projectView()->verticalScrollBar()->value(), 50);
    // -1 means that no position was stored: the bars stay at 30 and 50, yet the menu update is
    // sent again, which makes the count 2.
    w->restoreScroll(qint64(-1));
    QCOMPARE(w->projectView()->horizontalScrollBar()->value(), 30);
    QCOMPARE(w->projectView()->verticalScrollBar()->value(), 50);
    QCOMPARE(menus.count(), 2);

    QRect area;
    int cell = 0, hs = 0, vs = 0;
    // The return value is the vertical scroll. The cell size equals the zoom level.
    QCOMPARE(w->viewGeometry(area, cell, hs, vs), 50);
    QCOMPARE(cell, 6);
    QCOMPARE(hs, 30);
    QVERIFY(area.width() > 0 && area.height() > 0);
}

void TstProjectWindow::copiesOfTheDocument()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    w->snapshotSourceDoc();
    QVERIFY(w->sourceProjectDoc());
    // The snapshot has to be a separate document of the same size; the same pointer would let
    // edits reach the source.
    QVERIFY(w->sourceProjectDoc() != w->projectDoc());
    QCOMPARE(w->sourceProjectDoc()->getSize(), w->projectDoc()->getSize());
    w->snapshotWorkDoc();
    w->snapshotFreeModeDoc();
    w->snapshotSavedDoc();
    QVERIFY(w->workProjectDoc() && w->savedDoc());
    // With a work copy and a free mode copy both taken, refWorkDoc() still gives the work copy.
    QCOMPARE(w->refWorkDoc(), w->workDoc());
}

void TstProjectWindow::scsAdvisorAndDebugChooser()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    int answer = QMessageBox::No;
    QString asked;
    // The hook answers in place of the dialog, which would otherwise wait for a user. It reads
    // answer by reference at each call, so changing the variable sets the next reply.
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        asked = r.advisor;
        return answer;
    });
    // No is not remembered, so the question may come again. Yes also sets the do-not-ask flag.
    QVERIFY(!w->askScsAdvisor());
    QVERIFY(!w->isDoNotAskScs());
    answer = QMessageBox::Yes;
    QVERIFY(w->askScsAdvisor());
    QVERIFY(w->isDoNotAskScs());

    QProjectView *view = w->projectView();
    answer = 2; // "Drums"
    QVERIFY(w->showDebugInfo());
    QCOMPARE(asked, QStringLiteral("showDebugInfo"));
    QVERIFY(view->m_bDrums);
    answer = 4; // "Blend"
    w->showDebugInfo();
    QVERIFY(view->isBlendMode());
    answer = 3; // "Moduli"
    w->showDebugInfo();
    QVERIFY(view->isModuleInfoVisible());
    answer = -1; // closed
    w->showDebugInfo();
    // Closing the chooser changes nothing, and earlier choices stay on beside later ones.
    QVERIFY(view->m_bDrums && view->isBlendMode());
}

void TstProjectWindow::scsZonesWithoutController()
{
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    w->orvandoDoc()->initAccSetupDef(); // a controlling feeder on every machine feed
    QProjectScs *scs = w->projectDoc()->refScs();
    // Feeds for clusters 1 to 3. A single feed without a controlling feeder is enough for a zone
    // to be reported, as in cluster 1, where feed 1 has one but 90 and 91 do not.
    const QVector<int> feeds[] = {{1, 90, 91}, {2}, {92}};
    for (int cluster = 1; cluster <= 3; ++cluster) {
        auto *zone = new QProjectScsZone();
        zone->feedsEnabled = feeds[cluster - 1];
        QVERIFY(scs->insertZone(cluster, zone));
    }
    QString text;
    int caseNo = -1;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        text = r.texts.value(0);
        caseNo = r.caseNo;
        return int(QMessageBox::Ok);
    });
    QVERIFY(!w->scsManager()->checkZonesFeeders());
    QCOMPARE(caseNo, 12);
    // Cluster 2 uses only feed 2, which is covered, so the dash joins the two clusters at fault
    // and is not a range.
    QCOMPARE(text, QStringLiteral("1-3"));
}

// The zones take a feed that became available to SCS and lose one that
// ceased to be, for the feeds 1 to 8 a zone can hold.
void TstProjectWindow::scsZoneFeedsFollowTheMachine_data()
{
    QTest::addColumn<QVector<int>>("zone");   // the zone's enabled feeds before
    QTest::addColumn<QVector<int>>("states"); // per feed: 1 became available, 2 ceased, 0 as it was
    QTest::addColumn<QVector<int>>("after");
    QTest::newRow("nothing changed") << QVector<int>{1, 3} << QVector<int>(8, 0) << QVector<int>{1, 3};
    // The entry at index i stands for feed i + 1, so the 1 in fifth place brings feed 5.
    QTest::newRow("a feed comes") << QVector<int>{1, 3} << QVector<int>{0, 0, 0, 0, 1, 0, 0, 0}
                                  << QVector<int>{1, 3, 5};
    QTest::newRow("a feed already there, not twice") << QVector<int>{1, 3} << QVector<int>{1, 0, 0, 0, 0, 0, 0, 0}
                                                     << QVector<int>{1, 3};
    QTest::newRow("a feed goes") << QVector<int>{1, 3} << QVector<int>{0, 0, 2, 0, 0, 0, 0, 0} << QVector<int>{1};
    // A new feed goes to the end of the list without sorting, so 2 follows 3.
    QTest::newRow("a short list counts as unchanged beyond its end")
        << QVector<int>{1, 3} << QVector<int>{0, 1} << QVector<int>{1, 3, 2};
    // The tenth entry says that feed 10 ceased and the twelfth that feed 12 came, but both lie
    // beyond 8: 10 stays, 12 is not added, and only feed 2 is.
    QTest::newRow("beyond the eighth feed, nothing comes or goes")
        << QVector<int>{1, 10} << QVector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1} << QVector<int>{1, 10, 2};
}

void TstProjectWindow::scsZoneFeedsFollowTheMachine()
{
    QFETCH(QVector<int>, zone);
    QFETCH(QVector<int>, states);
    QFETCH(QVector<int>, after);
    QMainWindow mw;
    std::unique_ptr<QProjectChildWindow> w(newWindow(&mw, 96));
    QVERIFY(w);
    QProjectScs *scs = w->projectDoc()->refScs();
    auto *made = new QProjectScsZone();
    made->feedsEnabled = zone;
    QVERIFY(scs->insertZone(1, made));
    // Fetched before the update and read after it, so the zone held by the project has to be
    // changed in place, not replaced.
    QProjectScsZone *kept = scs->refZone(QProjectScs::ScsDraw, 1);
    QVERIFY(kept);
    w->scsManager()->updateZonesFeeds(states);
    QCOMPARE(kept->feedsEnabled, after);
}

void TstProjectWindow::withTheOrvandoMainWindow()
{
    // The main window and the project window below are reached through the fixture, so it must
    // live until the end of the test.
    testsupport::MainWindowFixture fixture;
    QString error;
    QVERIFY2(fixture.start(96, QSize(1000, 800), true, &error), qPrintable(error));
    QOrvandoMainWindow &mw = *fixture.main();
    QProjectChildWindow *w = fixture.window();
    QVERIFY(mw.mdiArea()->subWindowList().contains(w));
    QCOMPARE(mw.currentTool(), int(ToolsId_SelectRect)); // the first project window's tool
    QCOMPARE(mw.activeChild(), static_cast<QChildWindow *>(w));
    QCOMPARE(mw.activeProjectDoc(), w->projectDoc());
    QCOMPARE(mw.activeProjectImage(), w->projectImage());
    QCOMPARE(mw.activeDockCommand(), w->dockCommand());
    QVERIFY(!mw.mdiArea()->anyPendingBackgroundJob());

    // From level 1 to 2. The main window shows the new level in two places, a status field and the
    // zoom box, which have to agree.
    QVERIFY(w->zoomIn());
    QCOMPARE(mw.statusFieldText(0), QStringLiteral(" 2 "));
    QCOMPARE(mw.zoomComboLevel(), 2);

    w->projectView()->resetRedCross();
    QCOMPARE(mw.statusFieldText(7), QStringLiteral("  X:1  Y:1  "));

    // The drawing view follows the main window's reset of the tool and its
    // request to resize the views.
    emit mw.signal_toolReset(true);
    emit mw.signal_updateViewsScrollSize();
    // Neither signal may undo the zoom: at level 2 the scene is still twice the drawing, 192 high
    // for 96 rows.
    QCOMPARE(w->projectView()->sceneRect(), QRectF(0, 0, w->projectDoc()->getWidth() * 2, 96 * 2));

    // A command change puts the window's command dock into Apply pending.
    mw.slotCommandsModified();
    QVERIFY(w->dockCommand()->isApplyPending());
    QVERIFY(w->dockCommand()->isApplyEnabled());
}

// Supplies main() with an application object. The moc output is included after it because a
// Q_OBJECT class defined in a .cpp file needs its meta-object code in the same file, below the
// class.
QTEST_MAIN(TstProjectWindow)
#include "tst_projectwindow.moc"
