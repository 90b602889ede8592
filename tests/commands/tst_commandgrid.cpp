// The command grid on a demo project: commands inserted, modified and
// removed through its menus and the maker's command dialogs, checked on the
// command model and after a save and reload; refusals, protected projects,
// its rows, labels and layout.

#include "support/commandplane.h"
#include "support/demomachine.h"

#include "commands/qcommanditemdelegate.h"

#include "qcommand.h"
#include "qdlgcmdali.h"
#include "qdlgcmdalifree.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdmotmgl.h"
#include "qdlgcmdmotmglfree.h"
#include "qdlgmodrangegui.h"
#include "qmacdeviceinfo.h"
#include "qprojectfreemode.h"
#include "qprojectscs.h"
#include "qorvandocom.h"
#include "commands/qcommandview.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qmaccommand.h"
#include "qorvandoaut.h"

#include <QGraphicsScene>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
enum ePreset { eNone = 0, eElaboration = 1, eUser = 2 };
constexpr int kFeederOfTest = 3;
} // namespace

class TstCommandGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editThroughTheGrid_data();
    void editThroughTheGrid();
    void insertedStopOutlivesTheElaboration();
    void restrictedProjectOffersWhatItDoes_data();
    void restrictedProjectOffersWhatItDoes();
    void rangeOfTheYarnGuides_data();
    void rangeOfTheYarnGuides();
    void freeModeDeleteTakesTheChosenCommand_data();
    void freeModeDeleteTakesTheChosenCommand();
    void leftClickOpensNoMenu();
    void rowsLabelsAndLayout();
    void pointRowsFollowTheCommands();
    void failedInitLeavesTheGrid();

private:
    QCommand *commands() const { return m_pWindow->projectDoc()->refCommands(); }
    void preset(int kind, int type, int step, int preset);
    // The value a case checks, -1 without a command.
    static int valueOf(const QCommand *set, int kind, int type, int step);

    QGraphicsScene m_scene;
    std::unique_ptr<QProjectChildWindow> m_pWindow;
    QCommandView *m_pGrid = nullptr;
    QList<int> m_menuEntries;
    bool m_bMenuShown = false;
    int m_nMenuChoice = 0;
    QList<int> m_advisorCases;
};

void TstCommandGrid::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstCommandGrid::init()
{
    m_pWindow.reset(new QProjectChildWindow(&m_scene, nullptr, nullptr));
    QString error;
    QVERIFY2(testsupport::openDemoProject(m_pWindow.get(), 96, &error), qPrintable(error));
    m_pWindow->resize(1400, 900);
    m_pWindow->show();
    m_pGrid = m_pWindow->commandView();
    QVERIFY(m_pGrid->init(m_pWindow->orvandoDoc(), nullptr, 33));
    m_pGrid->show();
    m_pGrid->slot_changedZoom(8);
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));

    m_menuEntries.clear();
    m_bMenuShown = false;
    m_advisorCases.clear();
    QCommandView::setMenuHook([this](const QList<int> &entries) {
        m_bMenuShown = true;
        m_menuEntries = entries;
        return m_nMenuChoice;
    });
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("execCommandPlaneAdvisor"))
            m_advisorCases << r.caseNo;
        return int(r.defaultButton);
    });
}

void TstCommandGrid::cleanup()
{
    QCommandView::setMenuHook({});
    QOrvandoMessageBox::setTestHook({});
    QDlgCmdDeviceVel::setTestHook({});
    QDlgCmdDeviceStep::setTestHook({});
    QDlgCmdMotMgl::setTestHook({});
    QDlgCmdAli::setTestHook({});
    QDlgCmdMotMglFree::setTestHook({});
    QDlgCmdAliFree::setTestHook({});
    QDlgModRangeGui::setTestHook({});
    m_pWindow.reset();
}

void TstCommandGrid::preset(int kind, int type, int step, int preset)
{
    if (preset == eNone)
        return;
    const int origin = preset == eUser ? 1 : 0;
    if (kind == 3) {
        auto *cmd = new QCommandDevice();
        cmd->cmdKind = 3;
        cmd->type = cmd->deviceType = type;
        cmd->value = 99;
        cmd->valueSelector = 1;
        cmd->userFlag = origin;
        commands()->insertCommandStep(type, step, cmd);
    } else if (type == 0) {
        auto *motor = new QCommandMotMgl();
        motor->setQuota(0, 1, 2);
        motor->userFlag = origin;
        commands()->insertCommandStrip(step, motor);
    } else {
        auto *feeder = new QCommandAlim();
        feeder->addAlim(0, kFeederOfTest, 1, 2, 0);
        feeder->userFlag = origin;
        commands()->insertCommandStrip(type, step, feeder);
    }
}

int TstCommandGrid::valueOf(const QCommand *set, int kind, int type, int step)
{
    if (kind == 3) {
        const QCommandDevice *cmd = set->refCommandStep(type, step);
        return cmd ? cmd->value : -1;
    }
    if (type == 0) {
        const QCommandMotMgl *motor = set->refCommandStrip(step);
        return motor ? motor->getQuotaIni(0) : -1;
    }
    const QCommandAlim *feeder = set->refCommandStrip(type, step);
    return feeder ? feeder->getValueIni(0, kFeederOfTest) : -1;
}

void TstCommandGrid::editThroughTheGrid_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QList<int>>("entries"); // empty: no menu at all
    QTest::addColumn<int>("advisor");        // command-plane advisor case, -1 none
    QTest::addColumn<int>("value");          // -1: no command afterwards
    QTest::addColumn<int>("notices");        // signalCommandsModified

    const QList<int> insertMenu{0, 1};
    const QList<int> modifyMenu{0, 2};
    const QList<int> fullMenu{0, 2, 3};
    // Values the dialogs' answers write: speed 200, step command 7, stitch
    // motor quota 10, feeder value 4.
    QTest::newRow("insert speed") << 3 << 0 << 2 << int(eNone) << 1 << true << insertMenu << -1 << 200 << 1;
    QTest::newRow("insert speed, cancelled") << 3 << 0 << 2 << int(eNone) << 1 << false << insertMenu << -1 << -1
                                             << 0;
    QTest::newRow("modify the elaboration's speed") << 3 << 0 << 3 << int(eElaboration) << 2 << true
                                                    << modifyMenu << -1 << 200 << 1;
    QTest::newRow("modify speed, cancelled") << 3 << 0 << 3 << int(eUser) << 2 << false << fullMenu << -1 << 99 << 0;
    QTest::newRow("delete the user's speed") << 3 << 0 << 3 << int(eUser) << 3 << true << fullMenu << -1 << -1 << 1;
    QTest::newRow("insert a step command") << 3 << 3 << 4 << int(eNone) << 1 << true << insertMenu << -1 << 7 << 1;
    QTest::newRow("insert the stop, no dialog") << 3 << 1 << 5 << int(eNone) << 1 << false << insertMenu << -1 << 0
                                                << 1;
    QTest::newRow("border step without command") << 3 << 7 << 3 << int(eNone) << 1 << true << QList<int>() << -1
                                                 << -1 << 0;
    QTest::newRow("plateau refused on step 0") << 3 << 2 << 0 << int(eNone) << 1 << true << QList<int>() << 4 << -1
                                               << 0;
    QTest::newRow("insert stitch motor") << 2 << 0 << 3 << int(eNone) << 1 << true << insertMenu << -1 << 10 << 1;
    QTest::newRow("modify stitch motor, cancelled") << 2 << 0 << 3 << int(eUser) << 2 << false << fullMenu << -1 << 1
                                                    << 0;
    QTest::newRow("insert feeder strip") << 2 << 1 << 6 << int(eNone) << 1 << true << insertMenu << -1 << 4 << 1;
    QTest::newRow("modify feeder strip") << 2 << 1 << 6 << int(eElaboration) << 2 << true << modifyMenu << -1 << 4
                                         << 1;
    QTest::newRow("delete the user's feeder strip") << 2 << 1 << 6 << int(eUser) << 3 << true << fullMenu << -1 << -1
                                                    << 1;
}

void TstCommandGrid::editThroughTheGrid()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(int, preset);
    QFETCH(int, choice);
    QFETCH(bool, accept);
    QFETCH(QList<int>, entries);
    QFETCH(int, advisor);
    QFETCH(int, value);
    QFETCH(int, notices);

    this->preset(kind, type, step, preset);
    m_pGrid->updateViewport();
    m_nMenuChoice = choice;
    const int answer = accept ? 1 : 0;
    QDlgCmdDeviceVel::setTestHook([answer](QDlgCmdDeviceVel &d) {
        d.setField(QStringLiteral("spnValue"), 200);
        return answer;
    });
    QDlgCmdDeviceStep::setTestHook([answer](QDlgCmdDeviceStep &d) {
        d.setField(QStringLiteral("spnValueSelector"), 2);
        d.setField(QStringLiteral("spnValue"), 7);
        d.setField(QStringLiteral("spnSecondValue"), 5);
        return answer;
    });
    QDlgCmdMotMgl::setTestHook([answer](QDlgCmdMotMgl &d) {
        d.setQuota(0, 10, 20);
        return answer;
    });
    QDlgCmdAli::setTestHook([answer](QDlgCmdAli &d) {
        d.clearRows();
        d.addRow(1, kFeederOfTest, true, 4, 5);
        return answer;
    });

    QSignalSpy modified(m_pGrid, &QCommandView::signalCommandsModified);
    testsupport::rightClick(m_pGrid, step, testsupport::columnOf(m_pWindow.get(), kind, type));

    QCOMPARE(m_bMenuShown, !entries.isEmpty());
    if (!entries.isEmpty())
        QCOMPARE(m_menuEntries, entries);
    QCOMPARE(m_advisorCases, advisor < 0 ? QList<int>() : QList<int>{advisor});
    QCOMPARE(valueOf(commands(), kind, type, step), value);
    QCOMPARE(modified.count(), notices);
    if (kind == 3 && type == 3 && value >= 0) {
        QCOMPARE(commands()->refCommandStep(3, step)->valueSelector, 2);
        QCOMPARE(commands()->refCommandStep(3, step)->secondValue, 5);
    }
    if (notices > 0 && value >= 0 && preset == eNone) // a new command is the user's
        QCOMPARE(kind == 3 ? commands()->refCommandStep(type, step)->userFlag
                           : (type == 0 ? commands()->refCommandStrip(step)->userFlag
                                        : commands()->refCommandStrip(type, step)->userFlag),
                 1);

    // What the model holds is what a saved and reloaded project holds.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.orv"));
    QVERIFY(QOrvandoDoc::saveProjectFile(path, *m_pWindow->projectDoc()));
    QProjectDoc reloaded;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, reloaded));
    QCOMPARE(valueOf(reloaded.refCommands(), kind, type, step), value);
    QVERIFY(*reloaded.refCommands() == *commands());
}

// A stop put in through the grid is the user's: the next elaboration, which
// renews every command of its own, keeps it, and so does the saved project.
void TstCommandGrid::insertedStopOutlivesTheElaboration()
{
    // An elaborated project, its yarn guides as an article build sets them up.
    QOrvandoAut aut(m_pWindow->orvandoDoc());
    aut.setupGuiDataBldToDef();
    QVERIFY2(aut.projectElaborate(true), qPrintable(aut.lastError()));
    m_pGrid->updateViewport();
    const int step = 5;
    QVERIFY(!commands()->refCommandStep(1, step));
    m_nMenuChoice = 1;
    testsupport::rightClick(m_pGrid, step, testsupport::columnOf(m_pWindow.get(), 3, 1));
    QVERIFY(commands()->refCommandStep(1, step));

    QVERIFY2(aut.projectElaborate(false), qPrintable(aut.lastError()));
    QVERIFY(commands()->refCommandStep(1, step));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stop.orv"));
    QVERIFY(QOrvandoDoc::saveProjectFile(path, *m_pWindow->projectDoc()));
    QProjectDoc reloaded;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, reloaded));
    QVERIFY(reloaded.refCommands()->refCommandStep(1, step));
}

void TstCommandGrid::restrictedProjectOffersWhatItDoes_data()
{
    QTest::addColumn<bool>("freeMode"); // else a protected project outside free mode
    QTest::addColumn<int>("type");      // strip type: 0 the stitch motor, 1 a feeder
    QTest::addColumn<bool>("editable"); // the device may be edited when protected
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("entries"); // empty: no menu, the command only shown
    QTest::addColumn<int>("value");          // -1: no command afterwards

    const QList<int> insertMenu{0, 1};
    const QList<int> fullMenu{0, 2, 3};
    // Dialog answers: stitch-motor quota 10, feeder value 4; presets hold
    // quota 1 and feeder value 1.
    QTest::newRow("protected stitch motor: only shown") << false << 0 << false << int(eUser) << 2 << QList<int>()
                                                        << 1;
    QTest::newRow("protected, editable stitch motor") << false << 0 << true << int(eUser) << 2 << fullMenu << 10;
    QTest::newRow("protected, editable feeder strip") << false << 1 << true << int(eUser) << 2 << fullMenu << 4;
    QTest::newRow("SCS control, free mode: stitch motor only shown")
        << true << 0 << false << int(eUser) << 2 << QList<int>() << 1;
    QTest::newRow("SCS control, free mode: editable stitch motor") << true << 0 << true << int(eUser) << 2
                                                                   << fullMenu << 10;
    QTest::newRow("SCS control, free mode: stitch motor inserted") << true << 0 << true << int(eNone) << 1
                                                                   << insertMenu << 10;
    QTest::newRow("SCS control, free mode: editable feeder strip") << true << 1 << true << int(eUser) << 2
                                                                   << fullMenu << 4;
}

// A protected project, or one in SCS control in free-command mode, offers
// the edits the machine allows there, and an offered edit is done.
void TstCommandGrid::restrictedProjectOffersWhatItDoes()
{
    QFETCH(bool, freeMode);
    QFETCH(int, type);
    QFETCH(bool, editable);
    QFETCH(int, preset);
    QFETCH(int, choice);
    QFETCH(QList<int>, entries);
    QFETCH(int, value);
    const int step = 3;
    this->preset(2, type, step, preset);
    QMacDeviceInfo *device = testsupport::catalogue(m_pWindow.get())->refDeviceInfo(2, type);
    QVERIFY(device);
    (freeMode ? device->m_bEditProtectedFree : device->m_bEditProtected) = editable;
    QProjectDoc *doc = m_pWindow->projectDoc();
    if (freeMode) {
        m_pWindow->snapshotFreeModeDoc();
        QVERIFY(m_pWindow->enterFreeMode(false, true));
        doc = m_pWindow->workProjectDoc();
        for (QProjectScs *scs : {doc->refScs(), &doc->refFreeMode()->scs})
            scs->flags |= QProjectScs::ScsControl;
        m_pGrid->slot_changedZoom(8);
        // Free mode shows the columns the dock's buttons ask for.
        const int column = testsupport::columnOf(m_pWindow.get(), 2, type);
        if (m_pGrid->isColumnHidden(column))
            m_pGrid->slotShowColumnView(true, column);
    } else {
        doc->setProtectedMode(true);
    }
    m_nMenuChoice = choice;
    QDlgCmdMotMgl::setTestHook([](QDlgCmdMotMgl &d) {
        d.setQuota(0, 10, 20);
        return 1;
    });
    QDlgCmdMotMglFree::setTestHook([](QDlgCmdMotMglFree &d) {
        d.setQuota(0, 10, 20);
        return 1;
    });
    auto feederAnswer = [](QDlgCmdAli &d) {
        if (!d.isViewOnly()) {
            d.clearRows();
            d.addRow(1, kFeederOfTest, true, 4, 5);
        }
        return 1;
    };
    QDlgCmdAli::setTestHook(feederAnswer);
    QDlgCmdAliFree::setTestHook([feederAnswer](QDlgCmdAliFree &d) { return feederAnswer(d); });

    QSignalSpy modified(m_pGrid, &QCommandView::signalCommandsModified);
    testsupport::rightClick(m_pGrid, step, testsupport::columnOf(m_pWindow.get(), 2, type));
    QCOMPARE(m_bMenuShown, !entries.isEmpty());
    if (!entries.isEmpty())
        QCOMPARE(m_menuEntries, entries);
    QCOMPARE(valueOf(doc->refCommands(), 2, type, step), value);
    QCOMPARE(modified.count() > 0, entries.size() > 0);
}

// The yarn-guide column offers the range of the yarn guides while a column
// of a type-2 device is highlighted from the header rows, whatever its kind;
// the range dialog then gives the guide's commands their new value.
void TstCommandGrid::rangeOfTheYarnGuides_data()
{
    QTest::addColumn<int>("kind"); // the highlighted column's device; -1 none
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("offered");
    QTest::newRow("nothing highlighted") << -1 << -1 << false;
    QTest::newRow("yarn guides highlighted") << 1 << 2 << true;
    QTest::newRow("feeder 2 highlighted") << 2 << 2 << true;
    QTest::newRow("plateau highlighted") << 3 << 2 << true;
    QTest::newRow("cams highlighted") << 1 << 1 << false;
}

void TstCommandGrid::rangeOfTheYarnGuides()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(bool, offered);
    constexpr int kGuide = 2;
    const int step = 3;
    const int feeds = m_pGrid->feeds();
    auto *guide = new QCommandDevice();
    guide->cmdKind = QCommandDevice::KindPoint;
    guide->type = kGuide;
    guide->number = 1;
    guide->value = 0;
    guide->needle = 10;
    guide->line = step * feeds + 1;
    commands()->insertCommandPoint(kGuide, guide->needle, guide->line, guide);
    const int column = testsupport::columnOf(m_pWindow.get(), 1, kGuide);
    if (m_pGrid->isColumnHidden(column))
        m_pGrid->slotShowColumnView(true, column);
    m_pWindow->projectDoc()->highlightColumn = kind < 0 ? -1 : testsupport::columnOf(m_pWindow.get(), kind, type);
    m_nMenuChoice = 7;
    QDlgModRangeGui::setTestHook([](QDlgModRangeGui &d) {
        d.setRange(1, 1, 12, 2);
        return 1;
    });
    QSignalSpy modified(m_pGrid, &QCommandView::signalCommandsModified);
    testsupport::rightClick(m_pGrid, step, column);

    QCOMPARE(m_bMenuShown, offered);
    if (offered)
        QCOMPARE(m_menuEntries, (QList<int>{0, 7}));
    const int value = offered ? 2 : 0;
    QCOMPARE(modified.count(), offered ? 1 : 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("range.orv"));
    QVERIFY(QOrvandoDoc::saveProjectFile(path, *m_pWindow->projectDoc()));
    QProjectDoc reloaded;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, reloaded));
    const QCommandDevice *kept = reloaded.refCommands()->refCommandPoint(kGuide, 10, step * feeds + 1);
    QVERIFY(kept);
    QCOMPARE(kept->value, value);
}

void TstCommandGrid::freeModeDeleteTakesTheChosenCommand_data()
{
    QTest::addColumn<int>("kind"); // the column clicked: 3 the speed, 2 the stitch motor

    QTest::newRow("speed deleted, stitch motor kept") << 3;
    QTest::newRow("stitch motor deleted, speed kept") << 2;
}

// In free-command mode a step holding both a speed and a stitch-motor strip
// (both of type 0) loses only the one whose column was clicked.
void TstCommandGrid::freeModeDeleteTakesTheChosenCommand()
{
    QFETCH(int, kind);
    const int step = 3;
    preset(3, 0, step, eElaboration);
    preset(2, 0, step, eElaboration);
    m_pWindow->snapshotFreeModeDoc();
    QVERIFY(m_pWindow->enterFreeMode(false, true));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    m_pGrid->slot_changedZoom(8);
    for (int k : {2, 3}) {
        const int column = testsupport::columnOf(m_pWindow.get(), k, 0);
        if (m_pGrid->isColumnHidden(column))
            m_pGrid->slotShowColumnView(true, column);
    }
    m_nMenuChoice = 3;

    QSignalSpy modified(m_pGrid, &QCommandView::signalCommandsModified);
    testsupport::rightClick(m_pGrid, step, testsupport::columnOf(m_pWindow.get(), kind, 0));
    QCOMPARE(m_menuEntries, (QList<int>{0, 2, 3}));
    QVERIFY(modified.count() > 0);
    const int other = kind == 3 ? 2 : 3;
    QCOMPARE(valueOf(work->refCommands(), kind, 0, step), -1);
    QCOMPARE(valueOf(work->refCommands(), other, 0, step), valueOf(commands(), other, 0, step));
    QVERIFY(valueOf(work->refCommands(), other, 0, step) >= 0);
    // The deleted generated command is kept in the record, the other is not.
    const QCommand &deleted = work->refFreeMode()->deletedGenerated;
    QVERIFY(valueOf(&deleted, kind, 0, step) >= 0);
    QCOMPARE(valueOf(&deleted, other, 0, step), -1);
}

void TstCommandGrid::leftClickOpensNoMenu()
{
    testsupport::leftClick(m_pGrid, 2, testsupport::columnOf(m_pWindow.get(), 3, 0));
    QVERIFY(!m_bMenuShown);
    QVERIFY(!commands()->refCommandStep(0, 2));
}

void TstCommandGrid::rowsLabelsAndLayout()
{
    const int feeds = m_pGrid->feeds();
    const int rows = m_pWindow->projectDoc()->heightShowPlane() / feeds;
    QCOMPARE(m_pGrid->rowCount(), rows);
    QCOMPARE(m_pGrid->verticalHeaderItem(0)->text(), QString::number(rows));
    QCOMPARE(m_pGrid->verticalHeaderItem(rows - 1)->text(), QStringLiteral("1"));
    QCOMPARE(m_pGrid->columnCount(), testsupport::catalogue(m_pWindow.get())->getEnumCmdStripCount() + 29);

    // Rows are feeds x zoom high; the width is the header's, the shown
    // columns' and 3, and the mover learns it with the count of shown columns.
    QSignalSpy mover(m_pGrid, &QCommandView::signal_updateMoveColumns);
    m_pGrid->slot_changedZoom(5);
    QCOMPARE(m_pGrid->rowHeight(0), feeds * 5);
    QCOMPARE(m_pGrid->delegate()->cellSize(), QSize(33, feeds * 5));
    int shown = 0;
    for (int c = 0; c < m_pGrid->columnCount(); ++c)
        shown += m_pGrid->isColumnHidden(c) ? 0 : 1;
    QCOMPARE(m_pGrid->shownColumns(), shown);
    int width = 39 + 33 * shown + 3;
    if (m_pGrid->height() < feeds * 5 * rows)
        width += m_pGrid->verticalScrollBar()->sizeHint().width();
    QCOMPARE(m_pGrid->width(), width);
    QCOMPARE(mover.count(), 1);
    QCOMPARE(mover.at(0).at(0).toInt(), width);
    QCOMPARE(mover.at(0).at(1).toInt(), shown);

    // Hiding a column from the dock narrows the grid by one column.
    const int column = testsupport::columnOf(m_pWindow.get(), 3, 0);
    m_pGrid->slotShowColumnView(false, column);
    QVERIFY(m_pGrid->isColumnHidden(column));
    QCOMPARE(m_pGrid->shownColumns(), shown - 1);
    QCOMPARE(m_pGrid->width(), width - 33);
    m_pGrid->slotShowColumnView(true, column);
    QCOMPARE(m_pGrid->shownColumns(), shown);

    // Hidden, the grid tells the mover nothing; zoom 0 changes nothing.
    m_pGrid->hide();
    mover.clear();
    m_pGrid->slot_changedZoom(6);
    QCOMPARE(mover.count(), 0);
    QCOMPARE(m_pGrid->rowHeight(0), feeds * 6);
    m_pGrid->slot_changedZoom(0);
    QCOMPARE(m_pGrid->rowHeight(0), feeds * 6);
}

void TstCommandGrid::pointRowsFollowTheCommands()
{
    // A command point at rank 17 lies in step 2: row rows - 1 - 2.
    const int rows = m_pGrid->rowCount();
    QVERIFY(!m_pGrid->hasPointInRow(1, rows - 3));
    commands()->addCommandPoint(1, 5, 16);
    m_pGrid->slot_updateCommandPoint();
    QVERIFY(m_pGrid->hasPointInRow(1, rows - 3));
    QVERIFY(!m_pGrid->hasPointInRow(1, rows - 2));
    commands()->clearCommandPoint(1, 5, 16);
    m_pGrid->updateViewport();
    QVERIFY(!m_pGrid->hasPointInRow(1, rows - 3));
}

void TstCommandGrid::failedInitLeavesTheGrid()
{
    const int rows = m_pGrid->rowCount();
    QVERIFY(!m_pGrid->init(nullptr, nullptr, 33));
    QOrvandoDoc empty(nullptr);
    QVERIFY(!m_pGrid->init(&empty, nullptr, 33));
    QCOMPARE(m_pGrid->rowCount(), rows);
    QCOMPARE(m_pGrid->orvandoDoc(), m_pWindow->orvandoDoc());
}

QTEST_MAIN(TstCommandGrid)
#include "tst_commandgrid.moc"
