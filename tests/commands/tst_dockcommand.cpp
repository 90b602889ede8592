// The machine-commands dock on a demo project: device buttons that show and
// hide the columns of the command grid and of its header rows, socks and
// the oil device, the pending state of Apply and OK with their collapsed
// twins, the checks before Apply and the command filter.

#include "support/commandplane.h"
#include "support/demomachine.h"

#include "commands/qcommandpanel.h"
#include "commands/qdockcommand.h"

#include "qcommand.h"
#include "qdlgcmddeviceoil.h"
#include "qdlgwatchselect.h"
#include "qprojectstepinfo.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "commands/qcommandview.h"

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

// The face of a button left of its device picture, as drawn.
QImage faceOf(QWidget *w)
{
    // The crop starts at x 2 and y 3, is 5 pixels wide and drops three rows at top and bottom: a
    // button 30 high gives a 5 by 24 image. Both sides of a comparison pass through here, so their
    // pixel formats agree, which QImage's equality needs.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(2, 3, 5, w->height() - 6);
}

// The same face of a plain button of that size in that background colour:
// what the user should see.
QImage faceIn(const QColor &colour, const QSize &size)
{
    QPushButton plain;
    // QColor::name() writes the colour as #rrggbb, so (150, 210, 230) becomes #96d2e6.
    plain.setStyleSheet(QStringLiteral("QPushButton { background : %1; }").arg(colour.name()));
    // The size must be that of the button under test, since the crop depends on the height and
    // images of different sizes never compare equal.
    plain.resize(size);
    return faceOf(&plain);
}

} // namespace

// Each test gets a new main window and project from init(), drives the dock with real mouse
// events, then checks the command grid, the two header panels, the device catalogue or the command
// set. Message boxes and dialogs are answered by hooks, so a test decides the user's reply
// beforehand. The hooks are global and capture the test object or its locals, which is why
// cleanup() empties them after every test, failed ones included.
class TstDockCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buttonsShowAndHideColumns_data();
    void buttonsShowAndHideColumns();
    void buttonsFollowMovedColumns();
    void pendingStateAndTwins();
    void applyRefusedByTheStepCheck();
    void socksReachTheCommandsAtApply();
    void oilDialogEditsACopy();
    void filterLeftByOkLiftsTheDeviceFilters();
    void exitAsksWhilePending();

private:
    QCommand *commands() const { return m_pWindow->projectDoc()->refCommands(); }
    // The dock finds its buttons by device id. The id comes from the device's kind and type,
    // whereas columnOf() gives a place in the grid that can change.
    int idOf(int kind, int type) const
    {
        return testsupport::catalogue(m_pWindow)->refDeviceInfo(kind, type)->id();
    }

    // Declared before m_pMain, so it is destroyed after the windows that were given its address.
    QGraphicsScene m_scene;
    std::unique_ptr<QMainWindow> m_pMain;
    // Not owned here: the window is a child of m_pMain and is deleted with it.
    QProjectChildWindow *m_pWindow = nullptr;
    QDockCommand *m_pDock = nullptr;
    QList<int> m_advisorCases;
    QStringList m_advisorTexts;
    // The reply to every execWarning request. A test may change it between two clicks, and init()
    // puts it back to Yes.
    int m_nWarningAnswer = QMessageBox::Yes;
};

void TstDockCommand::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

// A failed check leaves this function at once, and Qt Test then skips the test function, so no
// test runs on a half-built window.
void TstDockCommand::init()
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1600, 1000);
    m_pWindow = new QProjectChildWindow(&m_scene, nullptr, m_pMain.get());
    m_pMain->setCentralWidget(m_pWindow);
    m_pWindow->connectMainWindow(m_pMain.get());
    m_pWindow->connectViews(m_pMain.get());
    QString error;
    QVERIFY2(testsupport::openDemoProject(m_pWindow, 96, &error), qPrintable(error));
    m_pMain->show();
    // The tests compare widths and drawn pixels, so the window has to be on screen before they
    // measure anything.
    QVERIFY(QTest::qWaitForWindowExposed(m_pMain.get()));
    QOrvandoDoc *doc = m_pWindow->orvandoDoc();
    for (int p = 0; p < 2; ++p) {
        // The 33 given to both panels and to the grid is also the width a panel must lose when one
        // column is hidden.
        QVERIFY(m_pWindow->commandPanel(p)->init(doc, 33));
        m_pWindow->commandPanel(p)->show();
    }
    QVERIFY(m_pWindow->commandView()->init(doc, nullptr, 33));
    m_pWindow->commandView()->show();
    m_pDock = m_pWindow->dockCommand();
    m_pDock->setupDock(doc, false);
    m_pDock->updateButtons();
    m_advisorCases.clear();
    m_advisorTexts.clear();
    m_nWarningAnswer = QMessageBox::Yes;
    // Only the command-plane advisor's cases and texts are recorded, so tests can compare the
    // whole lists without other messages getting in.
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("execCommandPlaneAdvisor")) {
            m_advisorCases << r.caseNo;
            m_advisorTexts << r.texts;
        }
        if (r.advisor == QLatin1String("execWarning"))
            return m_nWarningAnswer;
        // The cast keeps the lambda's return types equal: the branch above returns an int, and
        // deduction fails when they differ.
        return int(r.defaultButton);
    });
}

void TstDockCommand::cleanup()
{
    QOrvandoMessageBox::setTestHook({});
    QDlgCmdDeviceOil::setTestHook({});
    QDlgWatchSelect::setTestHook({});
    m_pMain.reset();
    m_pWindow = nullptr;
}

void TstDockCommand::buttonsShowAndHideColumns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("shownState");
    QTest::addColumn<int>("hiddenState");
    QTest::addColumn<QColor>("shownColour");
    QTest::addColumn<QColor>("hiddenColour");
    const QColor blue(150, 210, 230), white(Qt::white), green(128, 255, 128), lightGray(211, 211, 211);
    // The states are cast to int because a value's type must match its column's declared type
    // exactly. The cam row uses the point pair of states, the other two the strip pair with its
    // own colours.
    QTest::newRow("cam points") << 1 << 1 << int(QDockCommand::ePointShown) << int(QDockCommand::ePointHidden) << blue
                                << white;
    QTest::newRow("speed step") << 3 << 0 << int(QDockCommand::eStripShown) << int(QDockCommand::eStripHidden) << green
                                << lightGray;
    QTest::newRow("stitch motor strip") << 2 << 0 << int(QDockCommand::eStripShown)
                                        << int(QDockCommand::eStripHidden) << green << lightGray;
}

void TstDockCommand::buttonsShowAndHideColumns()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, shownState);
    QFETCH(int, hiddenState);
    const int column = testsupport::columnOf(m_pWindow, kind, type);
    QPushButton *button = m_pDock->deviceButton(idOf(kind, type));
    QVERIFY(button && button->isEnabled());
    QCOMPARE(int(QDockCommand::buttonState(button)), shownState);
    QCOMPARE(button->styleSheet(), QDockCommand::styleOf(QDockCommand::eButtonState(shownState)));
    QFETCH(QColor, shownColour);
    QFETCH(QColor, hiddenColour);
    // The state shows as the button's colour on screen.
    QCOMPARE(faceOf(button), faceIn(shownColour, button->size()));
    QVERIFY(!m_pWindow->commandView()->isColumnHidden(column));
    const int panelWidth = m_pWindow->commandPanel(0)->width();

    // The button must send one signal for a whole press and release; a second one would mean it
    // had toggled back.
    QSignalSpy show(m_pDock, &QDockCommand::signalShowCommand);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(int(QDockCommand::buttonState(button)), hiddenState);
    QCOMPARE(faceOf(button), faceIn(hiddenColour, button->size()));
    QCOMPARE(show.count(), 1);
    QCOMPARE(show.at(0).at(0).toBool(), false);
    QVERIFY(m_pWindow->commandView()->isColumnHidden(column));
    // The panels hold each device one place further right than the grid, so grid column 5 is panel
    // column 6.
    for (int p = 0; p < 2; ++p)
        QVERIFY(m_pWindow->commandPanel(p)->isColumnHidden(column + 1));
    QCOMPARE(m_pWindow->commandPanel(0)->width(), panelWidth - 33);
    // The hidden state is also kept in the catalogue's device entry, not just in the views.
    QVERIFY(!testsupport::catalogue(m_pWindow)->refDeviceInfo(column)->m_bColumnShown);

    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(int(QDockCommand::buttonState(button)), shownState);
    QVERIFY(!m_pWindow->commandView()->isColumnHidden(column));
    QVERIFY(!m_pWindow->commandPanel(1)->isColumnHidden(column + 1));
    QCOMPARE(m_pWindow->commandPanel(0)->width(), panelWidth);
}

void TstDockCommand::buttonsFollowMovedColumns()
{
    // After two devices swapped columns, a button still hides its own device.
    QMacCommand *catalogue = testsupport::catalogue(m_pWindow);
    const int speed = testsupport::columnOf(m_pWindow, 3, 0);
    const int stop = testsupport::columnOf(m_pWindow, 3, 1);
    QVERIFY(catalogue->swapDeviceInfo(speed, stop));
    // Both column numbers were read before the swap, so the speed device now stands at the index
    // stored in stop. With speed at 10 and stop at 11, its button has to hide 11 and leave 10
    // visible.
    QTest::mousePress(m_pDock->deviceButton(idOf(3, 0)), Qt::LeftButton);
    QVERIFY(m_pWindow->commandView()->isColumnHidden(stop));
    QVERIFY(!m_pWindow->commandView()->isColumnHidden(speed));
}

void TstDockCommand::pendingStateAndTwins()
{
    QVERIFY(!m_pDock->isApplyEnabled() && !m_pDock->isOkEnabled());
    m_pDock->setApplyPending();
    QVERIFY(m_pDock->applyButton()->isEnabled() && m_pDock->collapsedApply()->isEnabled());
    QVERIFY(!m_pDock->okButton()->isEnabled() && !m_pDock->collapsedOk()->isEnabled());
    QVERIFY(m_pDock->isApplyBlinking());
    // The first tick shows yellow, on both Apply buttons.
    QTRY_VERIFY_WITH_TIMEOUT(m_pDock->applyButton()->styleSheet().contains(QLatin1String("yellow")), 2500);
    // A type selector in a Qt style sheet matches that class and its subclasses, so the collapsed
    // button's sheet has to name QToolButton.
    QVERIFY(m_pDock->collapsedApply()->styleSheet().contains(QLatin1String("QToolButton")));

    QSignalSpy apply(m_pDock, &QDockCommand::signalApplyDockCommand);
    QTest::mouseClick(m_pDock->collapsedApply(), Qt::LeftButton);
    QCOMPARE(apply.count(), 1);
    QVERIFY(!m_pDock->isApplyEnabled() && m_pDock->isOkEnabled());
    QVERIFY(m_pDock->isOkPending());
    QVERIFY(!m_pDock->isApplyBlinking() && !m_pDock->isOkBlinking()); // OK starts blinking with the notice
    // The yellow seen above must be taken off again, whatever phase the blinking was in when Apply
    // was clicked.
    QCOMPARE(m_pDock->applyButton()->styleSheet(), QString());

    m_pDock->setOkPending();
    QVERIFY(m_pDock->isOkBlinking());
    QSignalSpy close(m_pDock, &QDockCommand::signalCloseDockCommand);
    QTest::mouseClick(m_pDock->okButton(), Qt::LeftButton);
    QCOMPARE(close.count(), 1);
    // True tells the receiver that the dock was left by OK; the Exit button sends false.
    QCOMPARE(close.at(0).at(0).toBool(), true);
    QVERIFY(!m_pDock->isOkBlinking());

    // Collapsing keeps the state; the collapsed twins carry it.
    m_pDock->setApplyPending();
    QTest::mouseClick(m_pDock->findChild<QPushButton *>(QStringLiteral("butCollapse")), Qt::LeftButton);
    QCOMPARE(m_pDock->width(), 24);
    QVERIFY(m_pDock->collapsedApply()->isEnabled() && m_pDock->isApplyBlinking());
    QTest::mouseClick(m_pDock->findChild<QPushButton *>(QStringLiteral("butExpand")), Qt::LeftButton);
    QCOMPARE(m_pDock->width(), 200);
    m_pDock->resetPending();
    QVERIFY(!m_pDock->isApplyBlinking() && !m_pDock->isApplyPending());
}

void TstDockCommand::applyRefusedByTheStepCheck()
{
    // A plateau switched on at step 0 while a cam transition exists: Apply
    // tells the step (from 1) and stays pending.
    auto *plateau = new QCommandDevice();
    plateau->value = 1;
    commands()->insertCommandStep(2, 0, plateau);
    QCommandDevice *cam = commands()->addCommandPoint(1, 4, 8);
    cam->number = 7;
    cam->value = 2;
    // This enables Apply. A disabled button would ignore the click, and the count of 0 below would
    // prove nothing.
    m_pDock->setApplyPending();
    QSignalSpy apply(m_pDock, &QDockCommand::signalApplyDockCommand);
    QTest::mouseClick(m_pDock->applyButton(), Qt::LeftButton);
    QCOMPARE(apply.count(), 0);
    QCOMPARE(m_advisorCases, QList<int>{3});
    // The step is passed as text and counted from 1, so step 0 appears as "1".
    QCOMPARE(m_advisorTexts, QStringList{QStringLiteral("1")});
    QVERIFY(m_pDock->isApplyEnabled() && m_pDock->isApplyPending() && !m_pDock->isOkEnabled());

    // Moved to a step that allows it, the check passes.
    commands()->clearCommandStep(2, 0);
    auto *later = new QCommandDevice();
    later->value = 1;
    commands()->insertCommandStep(2, 3, later);
    // No new setApplyPending() is needed: the refusal left the button enabled.
    QTest::mouseClick(m_pDock->applyButton(), Qt::LeftButton);
    QCOMPARE(apply.count(), 1);
}

void TstDockCommand::socksReachTheCommandsAtApply()
{
    auto *sock = new QCommandDevice();
    sock->side = 0;
    commands()->insertCommandSock(1, sock);
    // The dock was set up in init(), before this sock existed, so it is set up again to show side
    // 0 as eSockOff.
    m_pDock->setupDock(m_pWindow->orvandoDoc(), false);
    QPushButton *button = m_pDock->deviceButton(idOf(4, 1));
    QVERIFY(button);
    QCOMPARE(QDockCommand::buttonState(button), QDockCommand::eSockOff);
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(QDockCommand::buttonState(button), QDockCommand::eSockOn);
    QVERIFY(m_pDock->isApplyPending());
    QCOMPARE(commands()->refCommandSock(1)->side, 0); // only Apply stores it
    QTest::mouseClick(m_pDock->applyButton(), Qt::LeftButton);
    QCOMPARE(commands()->refCommandSock(1)->side, 1);

    // The free-command report's states arrive the same way.
    m_pDock->applySockStates({{1, 0}});
    QCOMPARE(QDockCommand::buttonState(button), QDockCommand::eSockOff);
    QVERIFY(m_pDock->isApplyPending());
}

void TstDockCommand::oilDialogEditsACopy()
{
    QPushButton *oil = m_pDock->deviceButton(idOf(4, 0));
    QVERIFY(oil);
    QDlgCmdDeviceOil::setTestHook([](QDlgCmdDeviceOil &d) {
        d.setField(QStringLiteral("spnValue"), 30);
        return 0; // Cancel
    });
    // The dialog opens on the press. The hook writes 30 and then cancels, so no oil command may
    // have been created.
    QTest::mousePress(oil, Qt::LeftButton);
    QVERIFY(!commands()->refCommandSock(0));
    QVERIFY(!m_pDock->isApplyPending());

    QDlgCmdDeviceOil::setTestHook([](QDlgCmdDeviceOil &d) {
        d.setField(QStringLiteral("spnValue"), 30);
        return 1;
    });
    // The first press is released only now, so that the next one counts as a new press.
    QTest::mouseRelease(oil, Qt::LeftButton);
    QTest::mousePress(oil, Qt::LeftButton);
    // Unlike a sock's side, an accepted oil value is in the command set at once, while Apply is
    // still pending.
    QVERIFY(commands()->refCommandSock(0));
    QCOMPARE(commands()->refCommandSock(0)->value, 30);
    QVERIFY(m_pDock->isApplyPending());
}

void TstDockCommand::filterLeftByOkLiftsTheDeviceFilters()
{
    QCommandDevice *cam = commands()->addCommandPoint(1, 2, 3);
    cam->pointKind = 2;
    cam->number = 1;
    QStringList offered;
    // The hook runs inside the click below, so capturing the local list by reference holds. Names
    // are taken before the tick, as the dialog offered them.
    QDlgWatchSelect::setTestHook([&](QDlgWatchSelect &d) {
        offered = d.names();
        d.setChecked(QStringLiteral("Camma Trattenuto - Caduta 4"), true);
        return 1;
    });
    QTest::mouseClick(m_pDock->filterButton(), Qt::LeftButton);
    QVERIFY(offered.contains(QStringLiteral("Camma Trattenuto - Caduta 4")));
    QMacDeviceInfo *cams = testsupport::catalogue(m_pWindow)->refDeviceInfo(1, 1);
    // The filter key packs two numbers, 1 above the low sixteen bits and 3 within them, giving
    // 65539. The same key is asked again after OK.
    QVERIFY(cams->hasFilterActive(1 * 65536 + 3));
    QCOMPARE(m_pDock->filterSelection(), QStringList{QStringLiteral("Camma Trattenuto - Caduta 4")});

    // OK empties the selection: no command stays filtered without a sign.
    m_pDock->setOkPending();
    QTest::mouseClick(m_pDock->okButton(), Qt::LeftButton);
    QVERIFY(m_pDock->filterSelection().isEmpty());
    QVERIFY(!cams->hasFilterActive(1 * 65536 + 3));
    QVERIFY(!cams->m_bFilter);
}

void TstDockCommand::exitAsksWhilePending()
{
    QSignalSpy close(m_pDock, &QDockCommand::signalCloseDockCommand);
    m_pDock->setApplyPending();
    m_nWarningAnswer = QMessageBox::No;
    QTest::mouseClick(m_pDock->exitButton(), Qt::LeftButton);
    QCOMPARE(close.count(), 0);
    // With changes pending and the answer still No, canClose() has to refuse as the Exit button
    // did.
    QVERIFY(!m_pDock->canClose());
    m_nWarningAnswer = QMessageBox::Yes;
    QTest::mouseClick(m_pDock->exitButton(), Qt::LeftButton);
    QCOMPARE(close.count(), 1);
    QCOMPARE(close.at(0).at(0).toBool(), false);
}

// The macro creates the application object and runs the private slots. The .moc include after it
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TstDockCommand)
#include "tst_dockcommand.moc"
