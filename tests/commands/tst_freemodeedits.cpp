// Free-command mode in the project window: every edit of a point, feeder,
// step or strip lands in the work copy with its marks and records, and in
// the project only once committed; leaving without a commit, or a commit
// the plane check refuses, leaves the project as it was; moved commands
// cannot be deleted; hook-chain deletions stop safely on bad links; while
// the report is shown, the views' edits wait and say so.

#include "support/commandlinks.h"
#include "support/commandplane.h"
#include "support/demomachine.h"

#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"

#include "qautengine.h"
#include "qcommand.h"
#include "qdlgcmdalifree.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicecamfree.h"
#include "qdlgcmddevicefeeder.h"
#include "qdlgcmddeviceguifree.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgcmdmotmglfree.h"
#include "qdlgfreecmdreport.h"
#include "qnamedplaces.h"
#include "qmacparameter.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"
#include "qprojectsetup.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomessagebox.h"
#include "core/qorvandoprompt.h"
#include "qprojectdoc.h"
#include "commands/qcommandpanel.h"
#include "commands/qcommandstepview.h"
#include "commands/qcommandview.h"
#include "drawingview/qprojectview.h"
#include "qorvandomachine.h"
#include "qorvandodoc.h"

#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QMainWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QGraphicsScene>

#include <functional>
#include <memory>
#include <tuple>

namespace {
enum Family { ePoint = 1, eStrip = 2, eStep = 3, eFeeder = 6 };
enum Record { eNone = 0, eMoved = 1, eDeleted = 2, eModified = 3 };
constexpr int kAccepted = 77; // the value every dialog enters
constexpr int kOffset = 2;    // the needles every move asks for

// The free-mode mark of the command at a place; -1 when there is none.
int markOf(const QCommand &set, int family, int type, QPoint at)
{
    switch (family) {
    case ePoint:
        if (const QCommandDevice *d = set.refCommandPoint(type, at))
            return d->change;
        break;
    case eFeeder:
        if (const QCommandDevice *d = set.refCommandFeeder(type, at))
            return d->change;
        break;
    case eStep:
        if (const QCommandDevice *d = set.refCommandStep(type, at.x()))
            return d->change;
        break;
    case eStrip:
        if (type == 0) {
            if (const QCommandMotMgl *s = set.refCommandStrip(at.x()))
                return s->change;
        } else if (const QCommandAlim *s = set.refCommandStrip(type, at.x())) {
            return s->change;
        }
        break;
    }
    return -1;
}

const QCommand &recordOf(const QProjectFreeMode &fm, int record)
{
    return record == eMoved ? fm.movedGenerated : record == eDeleted ? fm.deletedGenerated : fm.modifiedGenerated;
}

QCommandDevice *device(int kind, int type, int needle, int line, int number = 1, int side = 1)
{
    auto *d = new QCommandDevice();
    d->cmdKind = kind;
    d->type = type;
    d->needle = needle;
    d->line = line;
    d->number = number;
    d->side = side;
    d->value = 5;
    return d;
}

// Where a yarn guide's devices depart from its number's set-up on its
// feed: a clamp of another number, or of the other side than the field
// naming it, a feeder exit of another type or number, or where the set-up
// gives none; a motor point of the other side. One line each.
QStringList setUpDepartures(const QCommand &c, const QProjectGuiSetup &setup)
{
    QStringList out;
    for (const auto &ln : c.listCommandPoint(2)) {
        const QCommandDevice *g = c.refCommandPoint(2, ln.second, ln.first);
        const QString guide = QStringLiteral("guide %1 at (%2, %3)").arg(g->number).arg(ln.second).arg(ln.first);
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*g, false, 2, &setup)) {
            const QString field = QStringLiteral("%1 %2 (%3, %4)")
                                      .arg(guide, QNamedPlaces::fieldName(p.field))
                                      .arg(p.needle)
                                      .arg(p.line);
            const int side = p.field == QNamedPlaces::MotorEntry  ? 1
                             : p.field == QNamedPlaces::MotorExit ? 0
                                                                  : QNamedPlaces::clampSide(p.field);
            if (p.feeder && QNamedPlaces::isOwned(p.field)) {
                if (p.type == QNamedPlaces::AnyFeeder) {
                    out << field + QStringLiteral(": no feeder in the set-up");
                    continue;
                }
                const QCommandDevice *f = c.refCommandFeeder(p.type, p.needle, p.line);
                if (!f)
                    out << field + QStringLiteral(": no feeder %1 there").arg(p.type);
                else if (f->number != setup.getGuiAlim(g->feed, g->number, p.type))
                    out << field + QStringLiteral(": feeder number %1").arg(f->number);
            } else if (!p.feeder && (p.type == 3 || p.type == 0) && side >= 0) {
                const QCommandDevice *d = c.refCommandPoint(p.type, p.needle, p.line);
                if (!d)
                    continue;
                if (d->side != side)
                    out << field + QStringLiteral(": side %1").arg(d->side);
                if (p.type == 3 && d->number != setup.getGuiPinza(g->feed, g->number))
                    out << field + QStringLiteral(": clamp %1").arg(d->number);
            }
        }
    }
    return out;
}

// One free-mode edit through the project window's forwarders; true when it
// changed something.
bool runEdit(QProjectChildWindow *w, int family, int type, const QString &edit, QPoint at,
             QCmdChangePointList &removed)
{
    const int rows = w->commandView()->rowCount();
    if (family == ePoint) {
        if (edit == "insert")
            return !(type == 2 ? w->insertGuiFreeFreeMode(type, at, removed) : w->insertCommandPointFreeMode(type, at))
                        .isEmpty();
        if (edit == "modify")
            return !w->modifyCommandPointFreeMode(type, at).isEmpty();
        if (edit == "delete")
            return !w->deleteCommandPointFreeMode(type, at).isEmpty();
        return !w->moveCommandPointFreeMode(type, at, removed).isEmpty();
    }
    if (family == eFeeder)
        return edit == "delete" ? !w->deleteCommandFeederFreeMode(type, at).isEmpty()
                                : !w->moveCommandFeederFreeMode(type, at, removed).isEmpty();
    if (family == eStep)
        return edit == "insert"   ? !w->insertCommandStepFreeMode(type, at.x()).isEmpty()
               : edit == "modify" ? !w->editCommandStepFreeMode(type, at.x()).isEmpty()
                                  : !w->deleteCommandStepFreeMode(type, at.x()).isEmpty();
    return edit == "insert"   ? !w->insertCommandStripFreeMode(type, at.x(), rows).isEmpty()
           : edit == "modify" ? !w->editCommandStripFreeMode(type, at.x(), rows).isEmpty()
                              : !w->deleteCommandStripFreeMode(type, at.x()).isEmpty();
}
} // namespace

class TstFreeModeEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editReachesWorkCopyThenProject_data();
    void editReachesWorkCopyThenProject();
    void movedCommandIsNotDeleted();
    void moveStaysOnTheElaboratedLines_data();
    void moveStaysOnTheElaboratedLines();
    void broughtGuideTakesItsClampsAndFeeder();
    void moveOntoATakenPlaceIsRefused_data();
    void moveOntoATakenPlaceIsRefused();
    void layOntoATakenPlaceIsRefused_data();
    void layOntoATakenPlaceIsRefused();
    void broughtGuideRefusedWhereItsClampLands();
    void guideLaidOnAGuideIsRefused();
    void guideDevicesKeepTheirSetUp_data();
    void guideDevicesKeepTheirSetUp();
    void changedGuideKeepsItsPartnersAtApply();
    void leftPlaceIsNamedNoMore_data();
    void leftPlaceIsNamedNoMore();
    void reportPutsBackTheAutomaticCommand_data();
    void reportPutsBackTheAutomaticCommand();
    void hookChainDeletionStopsSafely_data();
    void hookChainDeletionStopsSafely();
    void hookChainSearchFromTheRecordedPlace_data();
    void hookChainSearchFromTheRecordedPlace();
    void leavingWithoutCommitKeepsTheProject();
    void refusedCommitKeepsTheProject();
    void okRefusesOnlyNewFaults_data();
    void okRefusesOnlyNewFaults();
    void backupUndoesACommit();
    void dockOkCommitsTheWorkCopy();
    void commitAlignsWithTheCommandSet();
    void resumeTakesTheCommittedData();
    void shownReportHoldsTheEdits_data();
    void shownReportHoldsTheEdits();

private:
    QProjectChildWindow *newWindow();
    // The window with generated commands of every family, in free mode.
    QProjectChildWindow *freeModeWindow();
    // The machine's demo project with a clamp and a feeder on every yarn
    // guide of the set-up, elaborated, in free-command mode started afresh.
    QProjectChildWindow *guidesWindow();

    std::unique_ptr<QMainWindow> m_pMain;
    QGraphicsScene m_scene;
    QList<int> m_advisorCases;
    int m_nFeeds = 1;
};

void TstFreeModeEdits::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstFreeModeEdits::init()
{
    m_advisorCases.clear();
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor"))
            m_advisorCases << r.caseNo;
        return int(r.defaultButton);
    });
    // Every editor accepts: a move asks kOffset needles, the rest enters
    // kAccepted as the value.
    auto edit = [](QDlgCmdDevice &d) {
        if (d.isMoveMode())
            d.setOffset(kOffset);
        else
            d.setField(QStringLiteral("spnValue"), kAccepted);
        return 1;
    };
    QDlgCmdDevice::setTestHook(edit);
    QDlgCmdDeviceMppFree::setTestHook([edit](QDlgCmdDeviceMppFree &d) { return edit(d); });
    QDlgCmdDeviceCamFree::setTestHook([edit](QDlgCmdDeviceCamFree &d) { return edit(d); });
    QDlgCmdDeviceGuiFree::setTestHook([edit](QDlgCmdDeviceGuiFree &d) { return edit(d); });
    QDlgCmdDeviceFeeder::setTestHook([edit](QDlgCmdDeviceFeeder &d) { return edit(d); });
    QDlgCmdDeviceVel::setTestHook([edit](QDlgCmdDeviceVel &d) { return edit(d); });
    QDlgCmdDeviceStep::setTestHook([edit](QDlgCmdDeviceStep &d) { return edit(d); });
    QDlgCmdMotMglFree::setTestHook([](QDlgCmdMotMglFree &) { return 1; });
    QDlgCmdAliFree::setTestHook([](QDlgCmdAliFree &d) {
        d.addRow(1, 1, true, kAccepted, kAccepted);
        return 1;
    });
    QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
        d.setCmdInfo(3, kAccepted, 0, 2, 0, 0);
        return 1;
    });
}

void TstFreeModeEdits::cleanup()
{
    QOrvandoMessageBox::setTestHook({});
    QDlgCmdDevice::setTestHook({});
    QDlgCmdDeviceMppFree::setTestHook({});
    QDlgCmdDeviceCamFree::setTestHook({});
    QDlgCmdDeviceGuiFree::setTestHook({});
    QDlgCmdDeviceFeeder::setTestHook({});
    QDlgCmdDeviceVel::setTestHook({});
    QDlgCmdDeviceStep::setTestHook({});
    QDlgCmdMotMglFree::setTestHook({});
    QDlgCmdAliFree::setTestHook({});
    QDlgCmdFreeGuiInsert::setTestHook({});
    m_pMain.reset();
}

QProjectChildWindow *TstFreeModeEdits::newWindow()
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1200, 800);
    QProjectChildWindow *w = testsupport::hostedProjectWindow(m_pMain.get(), &m_scene);
    QString error;
    if (!testsupport::openDemoProject(w, 96, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    m_nFeeds = w->orvandoMachine()->refMacParameter()->countCadLav();
    return w;
}

QProjectChildWindow *TstFreeModeEdits::freeModeWindow()
{
    QProjectChildWindow *w = newWindow();
    if (!w)
        return nullptr;
    QCommand *set = w->projectDoc()->refCommands();
    set->insertCommandPoint(0, 20, 2, device(1, 0, 20, 2));
    set->insertCommandPoint(3, 30, 2, device(1, 3, 30, 2));
    // A held cam and its partner a step above, linked both ways.
    QCommandDevice *cam = device(1, 1, 40, 2);
    QCommandDevice *partner = device(1, 1, 40, 2 + m_nFeeds);
    cam->linkNeedle = partner->linkNeedle = 40;
    cam->linkLine = 2 + m_nFeeds;
    partner->linkLine = 2;
    set->insertCommandPoint(1, 40, 2, cam);
    set->insertCommandPoint(1, 40, 2 + m_nFeeds, partner);
    set->insertCommandFeeder(1, 50, 3, device(6, 1, 50, 3));
    set->insertCommandStep(2, 3, device(3, 2, 0, 0));
    set->addCommandStrip(5);
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(false, true))
        return nullptr;
    return w;
}

QProjectChildWindow *TstFreeModeEdits::guidesWindow()
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1200, 800);
    QProjectChildWindow *w = testsupport::hostedProjectWindow(m_pMain.get(), &m_scene);
    if (!w->loadFile(testsupport::machinePath() + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv")))
        return nullptr;
    m_nFeeds = w->projectDoc()->projectFeeds();
    if (!testsupport::clampsAndFeedersOnEveryGuide(w))
        return nullptr;
    *w->projectDoc()->refFreeMode() = QProjectFreeMode();
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(true, true))
        return nullptr;
    return w;
}

void TstFreeModeEdits::editReachesWorkCopyThenProject_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QPoint>("at");     // (needle, line), or (step, 0)
    QTest::addColumn<QPoint>("result"); // where the command stands after
    QTest::addColumn<int>("mark");      // its free-mode mark, -1: gone
    QTest::addColumn<int>("record");    // the record that keeps the old one

    QTest::newRow("clamp point inserted") << int(ePoint) << 3 << "insert" << QPoint(60, 4) << QPoint(60, 4) << 1
                                          << int(eNone);
    QTest::newRow("yarn guide inserted") << int(ePoint) << 2 << "insert" << QPoint(70, 5) << QPoint(70, 5) << 1
                                         << int(eNone);
    QTest::newRow("stitch-motor point modified") << int(ePoint) << 0 << "modify" << QPoint(20, 2) << QPoint(20, 2)
                                                 << 3 << int(eModified);
    QTest::newRow("cam deleted") << int(ePoint) << 1 << "delete" << QPoint(40, 2) << QPoint(40, 2) << -1
                                 << int(eDeleted);
    QTest::newRow("clamp point moved") << int(ePoint) << 3 << "move" << QPoint(30, 2) << QPoint(30 + kOffset, 2)
                                       << 2 << int(eMoved);
    QTest::newRow("stitch-motor point moved") << int(ePoint) << 0 << "move" << QPoint(20, 2)
                                              << QPoint(20 + kOffset, 2) << 2 << int(eMoved);
    QTest::newRow("feeder deleted") << int(eFeeder) << 1 << "delete" << QPoint(50, 3) << QPoint(50, 3) << -1
                                    << int(eDeleted);
    QTest::newRow("feeder moved") << int(eFeeder) << 1 << "move" << QPoint(50, 3) << QPoint(50 + kOffset, 3) << 2
                                  << int(eMoved);
    QTest::newRow("speed inserted") << int(eStep) << 0 << "insert" << QPoint(4, 0) << QPoint(4, 0) << 1
                                    << int(eNone);
    QTest::newRow("stop inserted without a dialog") << int(eStep) << 1 << "insert" << QPoint(4, 0) << QPoint(4, 0)
                                                    << 1 << int(eNone);
    QTest::newRow("step command modified") << int(eStep) << 2 << "modify" << QPoint(3, 0) << QPoint(3, 0) << 3
                                           << int(eModified);
    QTest::newRow("step command deleted") << int(eStep) << 2 << "delete" << QPoint(3, 0) << QPoint(3, 0) << -1
                                          << int(eDeleted);
    QTest::newRow("stitch-motor strip inserted") << int(eStrip) << 0 << "insert" << QPoint(7, 0) << QPoint(7, 0)
                                                 << 1 << int(eNone);
    QTest::newRow("stitch-motor strip modified") << int(eStrip) << 0 << "modify" << QPoint(5, 0) << QPoint(5, 0)
                                                 << 3 << int(eModified);
    QTest::newRow("stitch-motor strip deleted") << int(eStrip) << 0 << "delete" << QPoint(5, 0) << QPoint(5, 0)
                                                << -1 << int(eDeleted);
    // The step had no strip: what it had (nothing) is the modify record.
    QTest::newRow("feeder strip inserted") << int(eStrip) << 1 << "insert" << QPoint(8, 0) << QPoint(8, 0) << 1
                                           << int(eModified);
}

void TstFreeModeEdits::editReachesWorkCopyThenProject()
{
    QFETCH(int, family);
    QFETCH(int, type);
    QFETCH(QString, edit);
    QFETCH(QPoint, at);
    QFETCH(QPoint, result);
    QFETCH(int, mark);
    QFETCH(int, record);

    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc before(*w->projectDoc());
    QCmdChangePointList removed;
    QVERIFY(runEdit(w, family, type, edit, at, removed));
    if (edit == "move")
        QCOMPARE(removed.size() >= 1, true);

    // The work copy holds the edit, the project does not (yet).
    const QProjectFreeMode &W = *w->workProjectDoc()->refFreeMode();
    const QCommand &work = *w->workProjectDoc()->refCommands();
    QCOMPARE(markOf(work, family, type, result), mark);
    if (mark >= 0) {
        if (family != eStrip) {
            const QCommandDevice *d = family == ePoint    ? work.refCommandPoint(type, result)
                                      : family == eFeeder ? work.refCommandFeeder(type, result)
                                                          : work.refCommandStep(type, result.x());
            QCOMPARE(d->userFlag, 2);
            if (edit == "modify" || (edit == "insert" && type != 1))
                QCOMPARE(d->value, kAccepted);
            if (edit == "move")
                QCOMPARE(QPoint(d->formerNeedle, d->formerLine), at);
        }
    }
    if (edit == "move" || edit == "delete")
        QCOMPARE(markOf(work, family, type, at), -1);
    if (record != eNone)
        QVERIFY(markOf(recordOf(W, record), family, type, at) >= 0);
    QVERIFY(*w->projectDoc()->refFreeMode() == *before.refFreeMode());
    QVERIFY(!w->projectDoc()->refFreeMode()->hasData);

    // Committed, the project's free-mode data holds the same.
    QVERIFY(w->commitFreeMode());
    QVERIFY(w->isModified());
    const QProjectFreeMode &P = *w->projectDoc()->refFreeMode();
    QVERIFY(P.hasData);
    QCOMPARE(markOf(P.freeCommands, family, type, result), mark);
    if (record != eNone)
        QVERIFY(markOf(recordOf(P, record), family, type, at) >= 0);
    // The project's own (automatic) commands are not the free ones.
    QVERIFY(*w->projectDoc()->refCommands() == *before.refCommands());
}

void TstFreeModeEdits::movedCommandIsNotDeleted()
{
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QCmdChangePointList removed;
    QVERIFY(!w->moveCommandPointFreeMode(3, QPoint(30, 2), removed).isEmpty());
    const QPoint moved(30 + kOffset, 2);
    QVERIFY(w->deleteCommandPointFreeMode(3, moved).isEmpty());
    QCOMPARE(m_advisorCases, QList<int>{10});
    QCOMPARE(markOf(*w->workProjectDoc()->refCommands(), ePoint, 3, moved), 2);
}

// A move whose command would land on one of its kind: the set fills the
// place it finds, so the command standing there was overwritten by the one
// moved, without a word. The move is refused with the advisor, both stay.
void TstFreeModeEdits::moveOntoATakenPlaceIsRefused_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("from");
    QTest::newRow("clamp point onto a clamp point") << int(ePoint) << 3 << QPoint(30, 2);
    QTest::newRow("stitch-motor point onto a stitch-motor point") << int(ePoint) << 0 << QPoint(20, 2);
    QTest::newRow("feeder onto a feeder") << int(eFeeder) << 1 << QPoint(50, 3);
}

void TstFreeModeEdits::moveOntoATakenPlaceIsRefused()
{
    QFETCH(int, family);
    QFETCH(int, type);
    QFETCH(QPoint, from);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    const bool feeder = family == eFeeder;
    const QPoint to = from + QPoint(kOffset, 0);
    QCommand *set = w->workProjectDoc()->refCommands();
    QCommandDevice *standing = device(feeder ? 6 : 1, type, to.x(), to.y());
    standing->userFlag = 2;
    standing->change = 1;
    standing->value = 77;
    if (feeder)
        set->insertCommandFeeder(type, to.x(), to.y(), standing);
    else
        set->insertCommandPoint(type, to.x(), to.y(), standing);
    const QCommand before(*set);
    QCmdChangePointList removed;
    QVERIFY(!runEdit(w, family, type, QStringLiteral("move"), from, removed));
    QVERIFY(removed.isEmpty());
    QCOMPARE(m_advisorCases, QList<int>{int(QOrvandoMessageBox::eFreeCmdPlaceTaken)});
    QVERIFY(*w->workProjectDoc()->refCommands() == before);
    QVERIFY(w->workProjectDoc()->refFreeMode()->movedGenerated.isEmpty());
    // OK: the project holds both, the one standing as it was laid.
    QVERIFY(w->commitFreeMode());
    const QCommand &committed = w->projectDoc()->refFreeMode()->freeCommands;
    const QCommandDevice *kept = feeder ? committed.refCommandFeeder(type, to) : committed.refCommandPoint(type, to);
    QVERIFY(kept);
    QCOMPARE(kept->value, 77);
    QVERIFY(feeder ? committed.hasCommandFeeder(type, from.x(), from.y())
                   : committed.hasCommandPoint(type, from.x(), from.y()));
}

// A point laid where one of its kind stands: the set took the new one in
// its place, so a generated guide went on naming a clamp not its own, and
// nothing recorded the one replaced. The lay is refused with the advisor of
// a taken place, before the editor's dialog; the OK takes the project.
void TstFreeModeEdits::layOntoATakenPlaceIsRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addRow("clamp onto a generated guide's clamp") << 3;
    QTest::addRow("stitch-motor point onto a generated one") << 0;
    QTest::addRow("cam onto a held cam") << 1;
}

void TstFreeModeEdits::layOntoATakenPlaceIsRefused()
{
    QFETCH(int, type);
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    QCommand *set = work->refCommands();
    QPoint at(-1, -1);
    if (type == 3) {
        for (const auto &ln : set->listCommandPoint(2)) {
            const QCommandDevice *g = set->refCommandPoint(2, ln.second, ln.first);
            if (at.x() < 0 && g->userFlag == 0 && g->hasPointPinzaAp())
                at = QPoint(g->getAgoPzAp(), g->getLinePzAp());
        }
    } else if (type == 0) {
        at = QPoint(0, work->getCaricoSize() * m_nFeeds);
    } else {
        at = QPoint(40, 2);
        QCommandDevice *cam = device(1, 1, at.x(), at.y());
        cam->userFlag = 2;
        cam->change = 1;
        set->insertCommandPoint(1, at.x(), at.y(), cam);
    }
    QVERIFY(at.x() >= 0 && set->hasCommandPoint(type, at.x(), at.y()));
    QCOMPARE(testsupport::badLinks(*set), QStringList());
    const QCommand before(*set);
    int dialogs = 0;
    QDlgCmdDevice::setTestHook([&dialogs](QDlgCmdDevice &) { return ++dialogs, 1; });
    QDlgCmdDeviceMppFree::setTestHook([&dialogs](QDlgCmdDeviceMppFree &) { return ++dialogs, 1; });
    QDlgCmdDeviceCamFree::setTestHook([&dialogs](QDlgCmdDeviceCamFree &) { return ++dialogs, 1; });

    QCmdChangePointList removed;
    QVERIFY(!runEdit(w, ePoint, type, QStringLiteral("insert"), at, removed));
    QCOMPARE(dialogs, 0);
    QCOMPARE(m_advisorCases, QList<int>{int(QOrvandoMessageBox::eFreeCmdPlaceTaken)});
    QVERIFY(*set == before);
    QCOMPARE(testsupport::badLinks(*set), QStringList());
    QVERIFY(w->commitFreeMode());
    QVERIFY(w->projectDoc()->refFreeMode()->freeCommands == before);
}

// A guide brought along the line whose clamp would land on a clamp that
// stays: nothing moves, the advisor says why.
void TstFreeModeEdits::broughtGuideRefusedWhereItsClampLands()
{
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    const int line = 2;
    const int feed = line % m_nFeeds + 1;
    const int number = 3;
    QCommand *set = w->projectDoc()->refCommands();
    w->projectDoc()->refProjectGuiSetup()->addGuiPinza(feed, number, 4);
    QCommandDevice *guide = device(1, 2, 30, line, number);
    guide->pointKind = 2;
    guide->value = 1;
    guide->feed = feed;
    guide->guideKind = 2;
    set->insertCommandPoint(2, 30, line, guide);
    for (int side : {1, 0}) {
        const int needle = side ? 34 : 36;
        QCommandDevice *c = device(1, 3, needle, line, 4, side);
        c->pointKind = 1;
        c->linkedGuide = c->masterNumber = number;
        c->linkNeedle = c->masterNeedle = 30;
        c->linkLine = c->masterLine = line;
        set->insertCommandPoint(3, needle, line, c);
        if (side)
            guide->setPointPzAp(needle, line);
        else
            guide->setPointPzCh(needle, line);
    }
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    // Five needles back the closing clamp lands at 31: a clamp laid there.
    QCommandDevice *laid = device(1, 3, 31, line, 7);
    laid->userFlag = 2;
    laid->change = 1;
    w->workProjectDoc()->refCommands()->insertCommandPoint(3, 31, line, laid);
    const QCommand before(*w->workProjectDoc()->refCommands());
    QDlgCmdFreeGuiInsert::setTestHook([&](QDlgCmdFreeGuiInsert &d) {
        return d.selectGuide(QDlgCmdFreeGuiInsert::eResultBringAfter, number)
                   ? int(QDlgCmdFreeGuiInsert::eResultBringAfter)
                   : 0;
    });
    QCmdChangePointList removed;
    QVERIFY(w->insertGuiFreeFreeMode(2, QPoint(25, line), removed).isEmpty());
    QVERIFY(removed.isEmpty());
    QCOMPARE(m_advisorCases, QList<int>{int(QOrvandoMessageBox::eFreeCmdPlaceTaken)});
    QVERIFY(*w->workProjectDoc()->refCommands() == before);
    QCOMPARE(w->workProjectDoc()->refCommands()->refCommandPoint(3, 31, line)->number, 7);
}

void TstFreeModeEdits::guideLaidOnAGuideIsRefused()
{
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QCommandDevice *standing = device(1, 2, 70, 5, 6);
    standing->userFlag = 2;
    standing->change = 1;
    w->workProjectDoc()->refCommands()->insertCommandPoint(2, 70, 5, standing);
    const QCommand before(*w->workProjectDoc()->refCommands());
    QCmdChangePointList removed;
    QVERIFY(w->insertGuiFreeFreeMode(2, QPoint(70, 5), removed).isEmpty());
    QCOMPARE(m_advisorCases, QList<int>{int(QOrvandoMessageBox::eFreeCmdPlaceTaken)});
    QVERIFY(*w->workProjectDoc()->refCommands() == before);
    QCOMPARE(w->workProjectDoc()->refCommands()->refCommandPoint(2, 70, 5)->number, 6);
}

void TstFreeModeEdits::guideDevicesKeepTheirSetUp_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("said"); // empty: done without a word; else what the word refusing it says
    const QString otherSetUp = QStringLiteral("cambierebbero anche loro");
    const QString offDrawing = QStringLiteral("fuori dal disegno");
    const QString guideNumber = QStringLiteral("Per cambiarne il numero, eliminarlo e inserirlo di nuovo");
    const QString clampOfAGuide = QStringLiteral("usa questa pinza");
    QTest::newRow("lay, the number's clamp and feeder") << "lay same" << QString();
    QTest::newRow("lay, clamp and feeder left at 0") << "lay none" << QString();
    QTest::newRow("lay, another clamp") << "lay clamp" << otherSetUp;
    QTest::newRow("lay, another feeder type") << "lay feeder type" << otherSetUp;
    QTest::newRow("lay, another feeder number") << "lay feeder number" << otherSetUp;
    QTest::newRow("lay, a number no guide of the feed has") << "lay spare" << QString();
    QTest::newRow("lay near the last needle on the step below the last") << "lay last but one" << QString();
    QTest::newRow("lay near the last needle on the last step") << "lay last" << offDrawing;
    QTest::newRow("bring a laid guide near the last needle on the last step") << "bring laid" << offDrawing;
    QTest::newRow("bring a generated guide near the last needle on the last step")
        << "bring generated" << QStringLiteral("non può essere spostato fuori dal disegno");
    QTest::newRow("modify a guide's value") << "guide value" << QString();
    QTest::newRow("modify a guide's number to one without a set-up, then delete it") << "guide number" << guideNumber;
    QTest::newRow("modify a guide's number to one with another feeder") << "guide number feeder" << guideNumber;
    QTest::newRow("modify the side of a guide's opening clamp") << "clamp side" << clampOfAGuide;
    QTest::newRow("modify the number of a guide's clamp") << "clamp number" << clampOfAGuide;
    QTest::newRow("modify the value of a guide's clamp") << "clamp value" << QString();
    QTest::newRow("modify the side of a lone clamp") << "lone clamp side" << QString();
    QTest::newRow("modify the side of a guide's motor point, then move it")
        << "motor side" << QStringLiteral("usa questo punto motore");
    QTest::newRow("modify the value of a guide's motor point, then move it") << "motor value" << QString();
    QTest::newRow("restore a deleted sole guide after its number was laid with another feeder")
        << "restore sole" << QStringLiteral("non torna");
    QTest::newRow("restore a deleted sole guide after its number was laid with its feeder")
        << "restore sole same" << QString();
}

// A yarn guide's clamps and feeder exit are those its number's set-up on
// its feed gives, and the guide names each by its side. An edit that would
// break that is refused with a word and changes nothing: a guide laid with
// a clamp or feeder other than the ones the guides of its number use (it
// rewrote their set-up), or whose clamp would wrap off the drawing; a
// guide's number, or a clamp's or motor point's side or number a guide
// relies on, changed with "Modifica". The same edits within the rule go
// through. Free mode's OK takes the result, and the file read back holds
// it with no fault the project did not hold and no device departing from
// the set-up.
void TstFreeModeEdits::guideDevicesKeepTheirSetUp()
{
    QFETCH(QString, edit);
    QFETCH(QString, said);
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    QCommand &set = *work->refCommands();
    QProjectGuiSetup &setup = *work->refProjectGuiSetup();
    const int F = m_nFeeds;
    const int W = work->projectNeedles();
    const int E = work->projectElaLines();
    const QPoint guide = testsupport::firstGeneratedGuide(set, (work->getCaricoSize() + 12) * F, true);
    QVERIFY(guide.x() >= 0);
    const QCommandDevice g0(*set.refCommandPoint(2, guide));
    const int feed = g0.feed;
    const int number = g0.number;
    const int clamp = setup.getGuiPinza(feed, number);
    const int exitType = setup.getGuiAlimTipo(feed, number);
    const int exitValue = setup.getGuiAlim(feed, number, exitType);
    QVERIFY(clamp != 0 && exitType != 0);
    const int otherType = exitType == QProjectSetup::AlimVScs ? QProjectSetup::AlimUltr : QProjectSetup::AlimVScs;
    const QPoint open(g0.getAgoPzAp(), g0.getLinePzAp());
    // A number with no guide and no set-up on the feed.
    int spare = 1;
    auto used = [&](int n) {
        if (setup.hasGuiSetup(feed, n))
            return true;
        for (const auto &ln : set.listCommandPoint(2))
            if (ln.first % F == feed - 1 && set.refCommandPoint(2, ln.second, ln.first)->number == n)
                return true;
        return false;
    };
    while (used(spare))
        ++spare;
    // A place of the feed on `step` from `needle` on with no guide and no
    // clamp within the next 13 needles (where a laid guide's clamps go).
    auto freePlace = [&](int step, int needle) {
        const int line = step * F + feed - 1;
        for (;; ++needle) {
            bool taken = set.hasCommandPoint(2, needle, line);
            for (int k = 0; k <= 13 && !taken; ++k)
                taken = set.hasCommandPoint(3, (needle + k) % W, line + (needle + k) / W * F);
            if (!taken || needle >= W - 1)
                return QPoint(needle, line);
        }
    };
    const int lastStep = E / F - 1;
    const QPoint somewhere = freePlace(work->getCaricoSize() + 20, 30);
    QVERIFY(somewhere.y() < E);
    QCmdChangePointList removed;
    auto lay = [&](QPoint at, int n, int c, int t, int v) {
        QDlgCmdFreeGuiInsert::setTestHook([=](QDlgCmdFreeGuiInsert &d) {
            d.setCmdInfo(n, kAccepted, 0, c, t, v);
            return 1;
        });
        removed.clear();
        return w->insertGuiFreeFreeMode(2, at, removed);
    };
    auto bringBefore = [&](QPoint to, QPoint from) {
        QDlgCmdFreeGuiInsert::setTestHook([=](QDlgCmdFreeGuiInsert &d) {
            return d.selectGuide(QDlgCmdFreeGuiInsert::eResultBringBefore, number) && d.selectedPoint() == from
                       ? int(QDlgCmdFreeGuiInsert::eResultBringBefore)
                       : 0;
        });
        removed.clear();
        return w->insertGuiFreeFreeMode(2, to, removed);
    };
    // "Modifica" with one field of the dialog set.
    auto modify = [&](int type, QPoint at, const QString &field, int value) {
        auto fill = [field, value](QDlgCmdDevice &d) { return d.setField(field, value) ? 1 : 0; };
        QDlgCmdDevice::setTestHook(fill);
        QDlgCmdDeviceGuiFree::setTestHook([fill](QDlgCmdDeviceGuiFree &d) { return fill(d); });
        QDlgCmdDeviceMppFree::setTestHook([fill](QDlgCmdDeviceMppFree &d) { return fill(d); });
        return !w->modifyCommandPointFreeMode(type, at).isEmpty();
    };
    QStringList words;
    QOrvandoPrompt::setTestHook([&words](const QOrvandoPromptRequest &r) {
        words << r.text;
        return QVariant();
    });
    const auto prompts = qScopeGuard([] { QOrvandoPrompt::setTestHook({}); });
    const QStringList faultsAtEntry = QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(*work));
    QCOMPARE(setUpDepartures(set, setup), QStringList());

    // What leads to the edit judged, then the edit.
    std::function<bool()> judged;
    if (edit == QLatin1String("lay same")) {
        judged = [&] { return !lay(somewhere, number, clamp, exitType, exitValue).isEmpty(); };
    } else if (edit == QLatin1String("lay none")) {
        judged = [&] { return !lay(somewhere, number, 0, 0, 0).isEmpty(); };
    } else if (edit == QLatin1String("lay clamp")) {
        judged = [&] { return !lay(somewhere, number, clamp + 1, 0, 0).isEmpty(); };
    } else if (edit == QLatin1String("lay feeder type")) {
        judged = [&] { return !lay(somewhere, number, 0, otherType, exitValue).isEmpty(); };
    } else if (edit == QLatin1String("lay feeder number")) {
        judged = [&] { return !lay(somewhere, number, clamp, exitType, exitValue + 1).isEmpty(); };
    } else if (edit == QLatin1String("lay spare")) {
        judged = [&] { return !lay(somewhere, spare, clamp + 1, otherType, 2).isEmpty(); };
    } else if (edit == QLatin1String("lay last but one") || edit == QLatin1String("lay last")) {
        const QPoint at = freePlace(edit == QLatin1String("lay last") ? lastStep : lastStep - 1, W - 3);
        QCOMPARE(at.x(), W - 3);
        judged = [&, at] {
            if (lay(at, number, 0, 0, 0).isEmpty())
                return false;
            // The clamps wrapped onto the line a feed cycle above.
            const QCommandDevice *g = set.refCommandPoint(2, at);
            return g && g->getLinePzAp() == at.y() + F && g->getLinePzCh() == at.y() + F;
        };
    } else if (edit == QLatin1String("bring laid")) {
        const QPoint at = freePlace(lastStep, W - 30);
        QVERIFY(at.x() < W - 20);
        QCOMPARE(lay(at, number, 0, 0, 0).size(), 3);
        const QPoint to(W - 3, at.y());
        QVERIFY(!set.hasCommandPoint(2, to.x(), to.y()));
        judged = [&, at, to] { return !bringBefore(to, at).isEmpty(); };
    } else if (edit == QLatin1String("bring generated")) {
        // The generated guide, the last of its number on its feed once the
        // later ones are gone, brought onto the last step.
        for (const auto &ln : set.listCommandPoint(2)) {
            const QPoint at(ln.second, ln.first);
            const QCommandDevice *g = set.refCommandPoint(2, at);
            if (g->number == number && ln.first % F == feed - 1
                && (ln.first > guide.y() || (ln.first == guide.y() && at.x() > guide.x())))
                QVERIFY(!w->deleteCommandPointFreeMode(2, at).isEmpty());
        }
        const QPoint to(W - 3, lastStep * F + feed - 1);
        QVERIFY(!set.hasCommandPoint(2, to.x(), to.y()));
        judged = [&, to] { return !bringBefore(to, guide).isEmpty(); };
    } else if (edit.startsWith(QLatin1String("restore sole"))) {
        // The guide alone of its number on its feed, deleted: its deletion
        // clears the number's set-up; the number laid again elsewhere.
        for (const auto &ln : set.listCommandPoint(2)) {
            const QPoint at(ln.second, ln.first);
            if (at != guide && ln.first % F == feed - 1 && set.refCommandPoint(2, at)->number == number)
                QVERIFY(!w->deleteCommandPointFreeMode(2, at).isEmpty());
        }
        QCOMPARE(w->deleteCommandPointFreeMode(2, guide).size(), 4);
        QVERIFY(!setup.hasGuiSetup(feed, number) || !setup.hasGuiPinza(feed, number));
        const int type = edit == QLatin1String("restore sole") ? otherType : exitType;
        QVERIFY(!lay(somewhere, number, clamp, type, exitValue).isEmpty());
        judged = [&, w] {
            QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport;
            if (!w->showFreeCmdReport())
                return false;
            int row = -1;
            for (int r = 0; r < report->rowCount() && row < 0; ++r) {
                const QStringList t = report->rowTexts(r);
                if (t.at(0) == QStringLiteral("Punto") && t.at(3) == QString::number(guide.y() + 1)
                    && t.at(4) == QString::number(guide.x() + 1) && t.at(5) == QStringLiteral("Cancellato"))
                    row = r;
            }
            const int back = row >= 0 ? report->restoreRows({row}) : 0;
            const QLabel *note = report->findChild<QLabel *>(QStringLiteral("labelRestoreNote"));
            if (note && note->isVisible())
                words << note->text();
            report->hide();
            return back > 0;
        };
    } else if (edit == QLatin1String("guide value")) {
        judged = [&] { return modify(2, guide, QStringLiteral("spnValue"), kAccepted); };
    } else if (edit == QLatin1String("guide number")) {
        judged = [&] {
            if (!modify(2, guide, QStringLiteral("spnNumber"), spare))
                return false;
            // Its deletion takes what it named by its new number's set-up.
            return !w->deleteCommandPointFreeMode(2, guide).isEmpty();
        };
    } else if (edit == QLatin1String("guide number feeder")) {
        // The spare number laid on another step with another feeder type.
        QVERIFY(!lay(somewhere, spare, clamp, otherType, exitValue).isEmpty());
        judged = [&] { return modify(2, guide, QStringLiteral("spnNumber"), spare); };
    } else if (edit == QLatin1String("clamp side")) {
        judged = [&] { return modify(3, open, QStringLiteral("spnSide"), 0); };
    } else if (edit == QLatin1String("clamp number")) {
        judged = [&] { return modify(3, open, QStringLiteral("spnNumber"), clamp + 1); };
    } else if (edit == QLatin1String("clamp value")) {
        judged = [&] { return modify(3, open, QStringLiteral("spnValue"), kAccepted); };
    } else if (edit == QLatin1String("lone clamp side")) {
        QDlgCmdDevice::setTestHook([](QDlgCmdDevice &d) { return d.setField(QStringLiteral("spnSide"), 1) ? 1 : 0; });
        QVERIFY(!w->insertCommandPointFreeMode(3, somewhere).isEmpty());
        judged = [&] { return modify(3, somewhere, QStringLiteral("spnSide"), 0); };
    } else {
        // A motor point the guide enters with, linked to it (as a file of
        // the maker's brings one), on the guide's line.
        QPoint motor(guide.x() + 1, guide.y());
        while (set.hasCommandPoint(0, motor.x(), motor.y()) || set.hasCommandPoint(0, motor.x() + kOffset, motor.y()))
            motor.rx()++;
        QCommandDevice *m = device(1, 0, motor.x(), motor.y());
        m->pointKind = 3;
        m->linkNeedle = guide.x();
        m->linkLine = guide.y();
        m->linkedGuide = number;
        set.insertCommandPoint(0, motor.x(), motor.y(), m);
        set.refCommandPoint(2, guide)->setPointMotEnt(motor.x(), motor.y());
        QCOMPARE(setUpDepartures(set, setup), QStringList());
        judged = [&, motor] {
            const bool done = edit == QLatin1String("motor side")
                                  ? modify(0, motor, QStringLiteral("spnSide"), 0)
                                  : modify(0, motor, QStringLiteral("spnValue"), kAccepted);
            QDlgCmdDeviceMppFree::setTestHook([](QDlgCmdDeviceMppFree &d) { return d.setOffset(kOffset) ? 1 : 0; });
            QCmdChangePointList moved;
            const bool went = !w->moveCommandPointFreeMode(0, motor, moved).isEmpty();
            const QCommandDevice *g = set.refCommandPoint(2, guide);
            return done && went && g->getAgoMotEnt() == motor.x() + kOffset;
        };
    }
    const QCommand before(set);
    const QProjectGuiSetup setupBefore(setup);
    // A clamp or feeder exit that names no guide as its master.
    auto unowned = [](const QCommand &c) {
        int n = 0;
        for (bool feeder : {false, true})
            for (int type : feeder ? c.listCommandFeedersId() : QList<int>{3})
                for (const auto &ln : feeder ? c.listCommandFeeder(type) : c.listCommandPoint(type)) {
                    const QCommandDevice *d = feeder ? c.refCommandFeeder(type, ln.second, ln.first)
                                                     : c.refCommandPoint(type, ln.second, ln.first);
                    n += d->masterNeedle < 0 || d->masterLine < 0;
                }
        return n;
    };
    const int unownedBefore = unowned(set);
    words.clear();
    const bool done = judged();
    // No guide is left with devices its set-up does not give, and none
    // leaves its clamps or exit behind.
    QCOMPARE(setUpDepartures(set, setup), QStringList());
    QCOMPARE(unowned(set), unownedBefore);
    if (said.isEmpty()) {
        QVERIFY2(words.isEmpty(), qPrintable(words.join(QLatin1Char('\n'))));
        QVERIFY(done);
    } else {
        QVERIFY(!done);
        QCOMPARE(words.size(), 1);
        QVERIFY2(words.first().contains(said), qPrintable(words.first()));
        // A lay refused for the guides of its number names them.
        if (edit.startsWith(QLatin1String("lay"))) {
            for (const auto &ln : before.listCommandPoint(2))
                if (ln.first % F == feed - 1 && before.refCommandPoint(2, ln.second, ln.first)->number == number) {
                    const QString first = QStringLiteral("ago %1, rango %2").arg(ln.second + 1).arg(ln.first + 1);
                    QVERIFY2(edit == QLatin1String("lay last") || words.first().contains(first),
                             qPrintable(words.first()));
                    break;
                }
        }
        // Refused, nothing of it stays (the motor point moved, as asked).
        if (!edit.startsWith(QLatin1String("motor")))
            QVERIFY(set == before);
        QVERIFY(setup == setupBefore);
    }

    // Confirmed with free mode's OK, saved and read back.
    QVERIFY(w->commitFreeMode());
    QVERIFY(w->projectDoc()->refFreeMode()->freeCommands == set);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("guides.orv"));
    QVERIFY(w->writeProject(file));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(file, reread));
    const QProjectFreeMode &saved = *reread.refFreeMode();
    QCOMPARE(setUpDepartures(saved.freeCommands, saved.guiSetup), QStringList());
    QAutEngine::Size size;
    QVERIFY(QAutEngine::elaboratedSize(reread, size, nullptr));
    const QStringList faults =
        QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(saved.freeCommands, size, &saved.guiSetup));
    for (const QString &f : faults)
        QVERIFY2(faultsAtEntry.contains(f), qPrintable(f));
}

void TstFreeModeEdits::moveStaysOnTheElaboratedLines_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("beyond"); // 0: onto the last line; 1: a turn past it; -1: a turn below the first step;
                                     // 2: onto a command of its kind; 3: a turn onto the first line past the last
    for (const auto &c : {std::make_tuple("stitch-motor point", int(ePoint), 0),
                          std::make_tuple("clamp point", int(ePoint), 3),
                          std::make_tuple("feeder", int(eFeeder), 1)}) {
        const char *name = std::get<0>(c);
        QTest::addRow("%s onto the last line", name) << std::get<1>(c) << std::get<2>(c) << 0;
        QTest::addRow("%s a turn past the last line", name) << std::get<1>(c) << std::get<2>(c) << 1;
        QTest::addRow("%s a turn onto the first line past the last", name) << std::get<1>(c) << std::get<2>(c) << 3;
        QTest::addRow("%s a turn below the first step", name) << std::get<1>(c) << std::get<2>(c) << -1;
        QTest::addRow("%s onto another of its kind", name) << std::get<1>(c) << std::get<2>(c) << 2;
    }
}

// A move of whole turns of the cylinder goes up to the last elaborated line;
// one that would carry the command off the lines, or onto a command of its
// kind, which it would replace, is refused with a word, both commands left
// where they stood, and free mode's OK takes the result.
void TstFreeModeEdits::moveStaysOnTheElaboratedLines()
{
    QFETCH(int, family);
    QFETCH(int, type);
    QFETCH(int, beyond);
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    const int W = w->projectDoc()->projectNeedles();
    const int E = w->projectDoc()->projectElaLines();
    // A turn of the cylinder is a step up (all feeds): from the last step
    // but one, or from the first step.
    const int F = m_nFeeds;
    const QPoint at(20, beyond < 0 || beyond == 2 ? 2 : beyond == 3 ? E - F : E - 1 - F);
    QCommand *set = w->projectDoc()->refCommands();
    // The one in the way: beside it.
    const QPoint other(at.x() + kOffset, at.y());
    const int otherType = type;
    if (family == eFeeder)
        set->insertCommandFeeder(type, at.x(), at.y(), device(6, type, at.x(), at.y()));
    else
        set->insertCommandPoint(type, at.x(), at.y(), device(1, type, at.x(), at.y()));
    if (beyond == 2 && family == eFeeder)
        set->insertCommandFeeder(otherType, other.x(), other.y(), device(6, otherType, other.x(), other.y()));
    else if (beyond == 2)
        set->insertCommandPoint(otherType, other.x(), other.y(), device(1, otherType, other.x(), other.y()));
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    const int to = beyond < 0 ? at.y() - F : E - 1 + beyond * F;
    const int offset = beyond == 2 ? kOffset : beyond == 3 ? W : (beyond < 0 ? -1 : 1 + beyond) * W;
    auto move = [offset](QDlgCmdDevice &d) {
        d.setOffset(offset);
        return 1;
    };
    QDlgCmdDevice::setTestHook(move);
    QDlgCmdDeviceMppFree::setTestHook([move](QDlgCmdDeviceMppFree &d) { return move(d); });
    QDlgCmdDeviceFeeder::setTestHook([move](QDlgCmdDeviceFeeder &d) { return move(d); });
    QStringList said;
    QOrvandoPrompt::setTestHook([&said](const QOrvandoPromptRequest &r) {
        said << r.text;
        return QVariant();
    });
    QCmdChangePointList removed;
    const bool moved = runEdit(w, family, type, QStringLiteral("move"), at, removed);
    QOrvandoPrompt::setTestHook({});
    const QCommand &work = *w->workProjectDoc()->refCommands();
    if (beyond == 0) {
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        QVERIFY(moved);
        QCOMPARE(markOf(work, family, type, QPoint(at.x(), to)), 2);
        QCOMPARE(markOf(work, family, type, at), -1);
    } else {
        QVERIFY(!moved);
        if (beyond == 2) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
            QCOMPARE(m_advisorCases, QList<int>{int(QOrvandoMessageBox::eFreeCmdPlaceTaken)});
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().contains(QStringLiteral("fuori dal disegno")), qPrintable(said.first()));
        }
        QVERIFY(markOf(work, family, type, at) >= 0);
        QVERIFY(removed.isEmpty());
        if (beyond == 2)
            QCOMPARE(markOf(work, family, otherType, other), 0);
    }
    QVERIFY(w->commitFreeMode());
}

void TstFreeModeEdits::broughtGuideTakesItsClampsAndFeeder()
{
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    // A generated guide with its two clamp points and its exit feeder, laid
    // as the elaboration lays them.
    const int line = 2;
    const int feed = line % m_nFeeds + 1;
    const int number = 3;
    const int clamp = 4;
    const int feederType = 1;
    QCommand *set = w->projectDoc()->refCommands();
    QProjectGuiSetup *setup = w->projectDoc()->refProjectGuiSetup();
    setup->addGuiPinza(feed, number, clamp);
    setup->setGuiAlim(feed, number, feederType, 2);
    QCommandDevice *guide = device(1, 2, 30, line, number);
    guide->pointKind = 2;
    guide->value = 1;
    guide->feed = feed;
    guide->guideKind = 2;
    set->insertCommandPoint(2, 30, line, guide);
    for (int side : {1, 0}) {
        const int needle = side ? 34 : 36;
        QCommandDevice *c = device(1, 3, needle, line, clamp, side);
        c->pointKind = 1;
        c->linkedGuide = c->masterNumber = number;
        c->linkNeedle = c->masterNeedle = 30;
        c->linkLine = c->masterLine = line;
        set->insertCommandPoint(3, needle, line, c);
        if (side)
            guide->setPointPzAp(needle, line);
        else
            guide->setPointPzCh(needle, line);
    }
    QCommandDevice *feeder = device(6, feederType, 30, line, 2);
    feeder->masterNumber = number;
    feeder->masterNeedle = 30;
    feeder->masterLine = line;
    set->insertCommandFeeder(feederType, 30, line, feeder);
    guide->setPointAliExi(30, line);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));

    // Brought five needles back: every dependent moves by as much, linked
    // to the guide's new place, and each is recorded where it stood. The
    // dialog offers the guide as the first after the cell, not before it,
    // and as not yet lowered at the cell.
    QDlgCmdFreeGuiInsert::GuideStates before, after;
    QDlgCmdFreeGuiInsert::GuideValues at;
    QDlgCmdFreeGuiInsert::setTestHook([&](QDlgCmdFreeGuiInsert &d) {
        before = d.guideStatesBefore();
        at = d.guideStatesAt();
        after = d.guideStatesAfter();
        return d.selectGuide(QDlgCmdFreeGuiInsert::eResultBringAfter, number)
                   ? int(QDlgCmdFreeGuiInsert::eResultBringAfter)
                   : 0;
    });
    QCmdChangePointList removed;
    const QCmdChangePointList added = w->insertGuiFreeFreeMode(2, QPoint(25, line), removed);
    QVERIFY(after.contains(qMakePair(qMakePair(number, 1), qMakePair(line, 30))));
    QVERIFY(at.contains(qMakePair(number, 0)));
    for (const auto &state : before)
        QVERIFY(state.first.first != number);
    const auto entry = [](int family, int type, int needle, int line) {
        return QCmdChangePoint(qMakePair(family, type), QPoint(needle, line));
    };
    QCOMPARE(removed, QCmdChangePointList({entry(1, 2, 30, line), entry(1, 3, 34, line), entry(1, 3, 36, line),
                                           entry(6, feederType, 30, line)}));
    QCOMPARE(added, QCmdChangePointList({entry(1, 2, 25, line), entry(1, 3, 29, line), entry(1, 3, 31, line),
                                         entry(6, feederType, 25, line)}));
    const QCommand &work = *w->workProjectDoc()->refCommands();
    const QCommand &moved = w->workProjectDoc()->refFreeMode()->movedGenerated;
    const QCommandDevice *g = work.refCommandPoint(2, QPoint(25, line));
    QVERIFY(g);
    QCOMPARE(QPoint(g->getAgoPzAp(), g->getLinePzAp()), QPoint(29, line));
    QCOMPARE(QPoint(g->getAgoPzCh(), g->getLinePzCh()), QPoint(31, line));
    QCOMPARE(g->getPointAliExi(), qMakePair(line, 25));
    const QList<const QCommandDevice *> now = {g, work.refCommandPoint(3, QPoint(29, line)),
                                               work.refCommandPoint(3, QPoint(31, line)),
                                               work.refCommandFeeder(feederType, QPoint(25, line))};
    const QList<int> from = {30, 34, 36, 30};
    for (int i = 0; i < now.size(); ++i) {
        QVERIFY(now[i]);
        QCOMPARE(now[i]->userFlag, 2);
        QCOMPARE(now[i]->change, 2);
        QCOMPARE(QPoint(now[i]->formerNeedle, now[i]->formerLine), QPoint(from[i], line));
        if (i > 0) {
            QCOMPARE(QPoint(now[i]->linkNeedle, now[i]->linkLine), QPoint(25, line));
            QCOMPARE(QPoint(now[i]->masterNeedle, now[i]->masterLine), QPoint(25, line));
        }
    }
    QVERIFY(moved.hasCommandPoint(2, 30, line));
    QVERIFY(moved.hasCommandPoint(3, 34, line));
    QVERIFY(moved.hasCommandPoint(3, 36, line));
    QVERIFY(moved.hasCommandFeeder(feederType, 30, line));
    for (int needle : {30, 34, 36})
        QVERIFY(!work.refCommandPoint(needle == 30 ? 2 : 3, QPoint(needle, line)));
    QVERIFY(!work.hasCommandFeeder(feederType, 30, line));
}

void TstFreeModeEdits::leftPlaceIsNamedNoMore_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("apply"); // Apply before the OK: it regenerates the generated commands
    QTest::addColumn<QString>("edit");
    QTest::newRow("generated feeder exit moved") << "feeder" << false << "move";
    // The Apply lays the guide again, but not its clamp at the place the
    // move left: the guide named the moved one no more.
    QTest::newRow("generated closing clamp moved") << "clamp" << true << "move";
    QTest::newRow("generated feeder exit moved, applied") << "feeder" << true << "move";
    QTest::newRow("generated feeder exit") << "feeder" << true << "delete";
    QTest::newRow("generated feeder exit, confirmed at once") << "feeder" << false << "delete";
    QTest::newRow("generated closing clamp") << "clamp" << true << "delete";
    QTest::newRow("generated closing clamp, confirmed at once") << "clamp" << false << "delete";
    QTest::newRow("generated yarn guide") << "guide" << true << "delete";
    QTest::newRow("generated stitch-motor point") << "motor" << true << "delete";
    QTest::newRow("laid yarn guide") << "laid guide" << true << "delete";
    QTest::newRow("laid closing clamp") << "laid clamp" << true << "delete";
    QTest::newRow("laid cam of a pair") << "laid cam" << true << "delete";
    QTest::newRow("laid stitch-motor point") << "laid motor" << true << "delete";
}

// A command deleted in free mode, generated or laid there, or a generated
// clamp or feeder exit moved, on the demo project whose yarn guides have
// clamps and feeder exits: confirmed (after an Apply, which lays the
// generated commands again, or at once), saved and read back, no command
// names the place it left (the moved one's guide names it where it went),
// in the project's commands or in free mode's.
void TstFreeModeEdits::leftPlaceIsNamedNoMore()
{
    QFETCH(QString, what);
    QFETCH(bool, apply);
    QFETCH(QString, edit);
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const QCommand &set = *work->refCommands();
    QCOMPARE(testsupport::badLinks(set), QStringList());
    const int F = m_nFeeds;
    const int line = (work->getCaricoSize() + 12) * F;
    // A generated guide with both clamps and its feeder exit.
    QPoint guide(-1, -1);
    for (const auto &ln : set.listCommandPoint(2)) {
        const QCommandDevice *g = set.refCommandPoint(2, ln.second, ln.first);
        if (guide.x() < 0 && ln.first >= line && g->hasPointPinzaAp() && g->hasPointPinzaCh() && g->hasPointAliExi())
            guide = QPoint(ln.second, ln.first);
    }
    QVERIFY(guide.x() >= 0);
    const QCommandDevice g0(*set.refCommandPoint(2, guide));
    const QPoint exit(g0.getAgoAliExi(), g0.getLineAliExi());
    const int exitType = work->refProjectGuiSetup()->getGuiAlimTipo(g0.feed, g0.number);
    QVERIFY(set.hasCommandFeeder(exitType, exit.x(), exit.y()));
    // A place of the drawing where the user lays a guide, a cam pair or a
    // motor point: no point of the kind on it.
    QPoint laid(100, line + 3);
    while (set.hasCommandPoint(2, laid.x(), laid.y()) || set.hasCommandPoint(1, laid.x(), laid.y())
           || set.hasCommandPoint(0, laid.x(), laid.y()))
        laid.rx() += 7;

    // The command deleted, and the family and type of what left its place.
    int family = ePoint;
    int type = 0;
    QPoint at;
    QCmdChangePointList removed;
    if (what == QLatin1String("feeder")) {
        family = eFeeder;
        type = exitType;
        at = exit;
    } else if (what == QLatin1String("clamp")) {
        type = 3;
        at = QPoint(g0.getAgoPzCh(), g0.getLinePzCh());
    } else if (what == QLatin1String("guide")) {
        type = 2;
        at = guide;
    } else if (what == QLatin1String("motor")) {
        at = QPoint(0, line);
        QVERIFY(set.hasCommandPoint(0, at.x(), at.y()));
    } else if (what == QLatin1String("laid guide") || what == QLatin1String("laid clamp")) {
        QCOMPARE(w->insertGuiFreeFreeMode(2, laid, removed).size(), 3);
        const QCommandDevice *g = set.refCommandPoint(2, laid);
        QVERIFY(g && g->hasPointPinzaCh());
        type = what == QLatin1String("laid guide") ? 2 : 3;
        at = type == 2 ? laid : QPoint(g->getAgoPzCh(), g->getLinePzCh());
    } else if (what == QLatin1String("laid cam")) {
        QCOMPARE(w->insertCommandPointFreeMode(1, laid).size(), 2);
        type = 1;
        at = laid;
    } else {
        QCOMPARE(w->insertCommandPointFreeMode(0, laid).size(), 1);
        at = laid;
    }
    QCOMPARE(testsupport::badLinks(set), QStringList());
    QVERIFY(runEdit(w, family, type, edit, at, removed));
    QCOMPARE(markOf(set, family, type, at), -1);
    // A moved clamp or feeder exit is named by its guide where it went.
    auto namedWhereItWent = [&](const QCommand &c) {
        const QCommandDevice *g = c.refCommandPoint(2, guide);
        if (!g)
            return QPoint(-1, -1);
        return family == eFeeder ? QPoint(g->getAgoAliExi(), g->getLineAliExi())
                                 : QPoint(g->getAgoPzCh(), g->getLinePzCh());
    };
    if (edit == QLatin1String("move"))
        QCOMPARE(namedWhereItWent(set), at + QPoint(kOffset, 0));

    // Applied and confirmed with the command dock, saved, read back.
    if (apply)
        emit w->dockCommand()->signalApplyDockCommandFreeMode();
    emit w->dockCommand()->signalSaveDockCommandFreeMode();
    QCOMPARE(markOf(w->projectDoc()->refFreeMode()->freeCommands, family, type, at), -1);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("deleted.orv"));
    QVERIFY(w->writeProject(file));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(file, reread));
    const QProjectFreeMode &saved = *reread.refFreeMode();
    QVERIFY(saved.hasData);
    QCOMPARE(markOf(saved.freeCommands, family, type, at), -1);
    if (edit == QLatin1String("move"))
        QCOMPARE(namedWhereItWent(saved.freeCommands), at + QPoint(kOffset, 0));
    QCOMPARE(testsupport::badLinks(saved.freeCommands), QStringList());
    QCOMPARE(testsupport::badLinks(*reread.refCommands()), QStringList());
}

// A generated guide changed in free mode is the user's: the Apply builds no
// guide at its place, and so none of the clamps and feeder exit it names,
// which went with the other generated commands. The Apply keeps them, and
// the OK takes the plane.
void TstFreeModeEdits::changedGuideKeepsItsPartnersAtApply()
{
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const QCommand &set = *work->refCommands();
    const int line = (work->getCaricoSize() + 12) * m_nFeeds;
    const QPoint guide = testsupport::firstGeneratedGuide(set, line, true);
    QVERIFY(guide.x() >= 0);
    const QCommandDevice g0(*set.refCommandPoint(2, guide));
    const int exitType = work->refProjectGuiSetup()->getGuiAlimTipo(g0.feed, g0.number);
    const QPoint open(g0.getAgoPzAp(), g0.getLinePzAp());
    const QPoint close(g0.getAgoPzCh(), g0.getLinePzCh());
    const QPoint exit(g0.getAgoAliExi(), g0.getLineAliExi());
    QCmdChangePointList removed;
    QVERIFY(runEdit(w, ePoint, 2, QStringLiteral("modify"), guide, removed));
    QCOMPARE(set.refCommandPoint(2, guide)->value, kAccepted);

    emit w->dockCommand()->signalApplyDockCommandFreeMode();
    QVERIFY(set.hasCommandPoint(3, open.x(), open.y()));
    QVERIFY(set.hasCommandPoint(3, close.x(), close.y()));
    QVERIFY(set.hasCommandFeeder(exitType, exit.x(), exit.y()));
    QCOMPARE(testsupport::badLinks(set), QStringList());
    QVERIFY(w->commitFreeMode());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("changed.orv"));
    QVERIFY(w->writeProject(file));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(file, reread));
    const QCommand &saved = reread.refFreeMode()->freeCommands;
    QCOMPARE(saved.refCommandPoint(2, guide)->value, kAccepted);
    QVERIFY(saved.hasCommandPoint(3, close.x(), close.y()));
    QVERIFY(saved.hasCommandFeeder(exitType, exit.x(), exit.y()));
    QCOMPARE(testsupport::badLinks(saved), QStringList());
}

void TstFreeModeEdits::reportPutsBackTheAutomaticCommand_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QPoint>("at");     // where the automatic command stood
    QTest::addColumn<QPoint>("result"); // where the edit left it

    QTest::newRow("modified point") << int(ePoint) << 0 << "modify" << QPoint(20, 2) << QPoint(20, 2);
    QTest::newRow("moved point") << int(ePoint) << 3 << "move" << QPoint(30, 2) << QPoint(30 + kOffset, 2);
    QTest::newRow("deleted point") << int(ePoint) << 0 << "delete" << QPoint(20, 2) << QPoint(20, 2);
    QTest::newRow("moved feeder") << int(eFeeder) << 1 << "move" << QPoint(50, 3) << QPoint(50 + kOffset, 3);
    QTest::newRow("deleted feeder") << int(eFeeder) << 1 << "delete" << QPoint(50, 3) << QPoint(50, 3);
    QTest::newRow("modified step command") << int(eStep) << 2 << "modify" << QPoint(3, 0) << QPoint(3, 0);
    QTest::newRow("deleted step command") << int(eStep) << 2 << "delete" << QPoint(3, 0) << QPoint(3, 0);
    QTest::newRow("modified stitch-motor strip") << int(eStrip) << 0 << "modify" << QPoint(5, 0) << QPoint(5, 0);
    QTest::newRow("deleted stitch-motor strip") << int(eStrip) << 0 << "delete" << QPoint(5, 0) << QPoint(5, 0);
}

void TstFreeModeEdits::reportPutsBackTheAutomaticCommand()
{
    QFETCH(int, family);
    QFETCH(int, type);
    QFETCH(QString, edit);
    QFETCH(QPoint, at);
    QFETCH(QPoint, result);

    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    const QCommand automatic(*w->workProjectDoc()->refCommands());
    QCmdChangePointList removed;
    QVERIFY(runEdit(w, family, type, edit, at, removed));
    QProjectFreeModeManager *manager = w->freeModeManager();
    QVERIFY(manager && manager->m_pDlgReport);
    QVERIFY(w->showFreeCmdReport());
    QDlgFreeCmdReport *report = manager->m_pDlgReport;
    QCOMPARE(report->rowCount(), 1);
    QVERIFY(report->isRestorable(0));
    QSignalSpy answered(report, &QDlgFreeCmdReport::signalDlgFreeCmdReport);
    QCOMPARE(report->restoreRows({0}), 1);

    // The work copy has the automatic command back, as it was, and no
    // record of a change; the report has nothing left to show.
    const QCommand &work = *w->workProjectDoc()->refCommands();
    const QProjectFreeMode &W = *w->workProjectDoc()->refFreeMode();
    QCOMPARE(markOf(work, family, type, at), 0);
    if (result != at)
        QCOMPARE(markOf(work, family, type, result), -1);
    for (int record : {int(eMoved), int(eDeleted), int(eModified)})
        QCOMPARE(markOf(recordOf(W, record), family, type, at), -1);
    if (family == ePoint)
        QVERIFY(*work.refCommandPoint(type, at) == *automatic.refCommandPoint(type, at));
    else if (family == eFeeder)
        QVERIFY(*work.refCommandFeeder(type, at) == *automatic.refCommandFeeder(type, at));
    else if (family == eStep)
        QVERIFY(*work.refCommandStep(type, at.x()) == *automatic.refCommandStep(type, at.x()));
    else
        QVERIFY(*work.refCommandStrip(at.x()) == *automatic.refCommandStrip(at.x()));
    QCOMPARE(report->rowCount(), 0);

    // The answer is an apply, the views follow it and the work can be kept.
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered.first().at(0).toBool(), true);
    const bool marks = family == ePoint || family == eFeeder;
    QCOMPARE(!report->m_listPointMarksAdd.isEmpty() || !report->m_listFeederMarksAdd.isEmpty(), marks);
    QCOMPARE(!report->m_listSteps.isEmpty(), family == eStep);
    QCOMPARE(!report->m_listStrips.isEmpty(), family == eStrip);
    QVERIFY(w->dockCommand()->isApplyEnabled());
    QVERIFY(report->isVisible());
    report->hide();
}

void TstFreeModeEdits::hookChainDeletionStopsSafely_data()
{
    QTest::addColumn<bool>("cycle");
    // The second cam was recorded far away: the search for it fails.
    QTest::newRow("chain member out of reach") << false;
    // The links lead back to the first cam: the walk ends.
    QTest::newRow("links in a cycle") << true;
}

void TstFreeModeEdits::hookChainDeletionStopsSafely()
{
    QFETCH(bool, cycle);
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    QCommand *set = w->projectDoc()->refCommands();
    QCommandDevice *first = device(1, 1, 10, 0, 8);
    QCommandDevice *second = device(1, 1, 10, m_nFeeds, 8);
    first->nextNeedle = 10;
    first->nextLine = m_nFeeds;
    second->linkNeedle = 10;
    second->linkLine = 0;
    if (cycle) {
        first->linkNeedle = 10;
        first->linkLine = m_nFeeds;
        second->nextNeedle = 10;
        second->nextLine = 0;
    } else {
        second->refNeedle = 60;
        second->refLine = m_nFeeds;
    }
    set->insertCommandPoint(1, 10, 0, first);
    set->insertCommandPoint(1, 10, m_nFeeds, second);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));

    const QCmdChangePointList changes = w->deleteCommandPointFreeMode(1, QPoint(10, m_nFeeds));
    const QCommand &work = *w->workProjectDoc()->refCommands();
    // What was deleted is reported, and only that.
    QVERIFY(!changes.isEmpty());
    for (const QCmdChangePoint &c : changes)
        QVERIFY(!work.hasCommandPoint(1, c.second.x(), c.second.y()));
    QCOMPARE(work.hasCommandPoint(1, 10, m_nFeeds), cycle ? false : true);
    QVERIFY(!work.hasCommandPoint(1, 10, 0));
}

void TstFreeModeEdits::hookChainSearchFromTheRecordedPlace_data()
{
    QTest::addColumn<int>("offset"); // needles from the recorded place to the cam
    QTest::addColumn<bool>("found");
    QTest::newRow("at its recorded place") << 0 << true;
    QTest::newRow("three needles on") << 3 << true;
    QTest::newRow("nine needles on, the last tried") << 9 << true;
    QTest::newRow("ten needles on, out of reach") << 10 << false;
    QTest::newRow("one needle back") << -1 << false;
}

// The second cam of a hook chain stands off the place it was recorded at:
// the search goes one way only, up to ten needles, as the clamp search does.
void TstFreeModeEdits::hookChainSearchFromTheRecordedPlace()
{
    QFETCH(int, offset);
    QFETCH(bool, found);
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    QCommand *set = w->projectDoc()->refCommands();
    QCommandDevice *first = device(1, 1, 20, 0, 8);
    QCommandDevice *second = device(1, 1, 20 + offset, m_nFeeds, 8);
    first->nextNeedle = 20 + offset;
    first->nextLine = m_nFeeds;
    second->linkNeedle = 20;
    second->linkLine = 0;
    second->refNeedle = 20;
    second->refLine = m_nFeeds;
    set->insertCommandPoint(1, 20, 0, first);
    set->insertCommandPoint(1, 20 + offset, m_nFeeds, second);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));

    const QCmdChangePointList changes = w->deleteCommandPointFreeMode(1, QPoint(20, 0));
    const QCommand &work = *w->workProjectDoc()->refCommands();
    QVERIFY(!work.hasCommandPoint(1, 20, 0));
    QCOMPARE(work.hasCommandPoint(1, 20 + offset, m_nFeeds), !found);
    QCOMPARE(changes.size(), found ? 2 : 1);
}

void TstFreeModeEdits::leavingWithoutCommitKeepsTheProject()
{
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    const QProjectDoc before(*w->projectDoc());
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(true, false));
    QVERIFY(!w->insertCommandPointFreeMode(3, QPoint(60, 4)).isEmpty());
    QVERIFY(!w->insertCommandStepFreeMode(0, 2).isEmpty());
    QVERIFY(w->exitFreeMode());
    QVERIFY(*w->projectDoc() == before);
    QVERIFY(!w->isModified());
}

void TstFreeModeEdits::refusedCommitKeepsTheProject()
{
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    const QProjectDoc before(*w->projectDoc());
    // The editor lays no step command beyond the last step; one there all
    // the same (as an older file brings it) is refused by the plane check.
    QVERIFY(w->insertCommandStepFreeMode(1, 100000).isEmpty());
    QVERIFY(!w->workProjectDoc()->refCommands()->hasCommandStep(1, 100000));
    w->workProjectDoc()->refCommands()->addCommandStep(1, 100000);
    QVERIFY(!w->commitFreeMode());
    QVERIFY(*w->projectDoc() == before);
    QVERIFY(!w->isModified());
}

// Free mode's OK refuses a place named where no command of the kind named
// stands when the mode's edits made it; one the project held when the mode
// started is left as it came, and the OK goes through.
void TstFreeModeEdits::okRefusesOnlyNewFaults_data()
{
    QTest::addColumn<int>("type");  // of the point that names
    QTest::addColumn<int>("field"); // of QNamedPlaces
    QTest::addColumn<QString>("rule"); // what is wrong with the place named
    QTest::addColumn<bool>("atEntry");
    QTest::addColumn<bool>("moved"); // "Sposta" by two needles before the OK
    QTest::addColumn<bool>("putBack"); // a generated command, moved, then put back by the report
    const struct
    {
        const char *name;
        int type;
        int field;
        const char *rule;
    } faults[] = {
        {"a guide's clamp open", 2, QNamedPlaces::ClampOpen, "empty"},
        {"a clamp's guide", 3, QNamedPlaces::Link, "empty"},
        {"a guide's feeder exit", 2, QNamedPlaces::FeederExit, "empty"},
        {"a guide's motor exit", 2, QNamedPlaces::MotorExit, "empty"},
        {"a guide's slave clamp close", 2, QNamedPlaces::SlaveClampClose, "empty"},
        {"a cam's next hook", 1, QNamedPlaces::Next, "empty"},
        // Whose command the place holds.
        {"a guide's clamp open, another guide's", 2, QNamedPlaces::ClampOpen, "owner"},
        {"a guide's clamp open, a closing one", 2, QNamedPlaces::ClampOpen, "side"},
        {"a guide's master, itself", 2, QNamedPlaces::Master, "self"},
        {"a clamp's master, a guide that does not name it", 3, QNamedPlaces::Master, "unnamed"},
    };
    for (const auto &f : faults) {
        const QString rule = QString::fromLatin1(f.rule);
        const char *held = rule == QLatin1String("empty") ? "named nothing" : "held";
        QTest::addRow("%s, %s at the entry: accepted", f.name, held)
            << f.type << f.field << rule << true << false << false;
        QTest::addRow("%s, %s in the mode: refused", f.name,
                      rule == QLatin1String("empty") ? "emptied" : "made")
            << f.type << f.field << rule << false << false << false;
    }
    // The fault stays the one the project held when its command moves.
    QTest::newRow("a stitch-motor point's guide, named nothing at the entry, the point moved: accepted")
        << 0 << int(QNamedPlaces::Link) << QStringLiteral("empty") << true << true << false;
    QTest::newRow("a clamp's guide, named nothing at the entry, the clamp moved: accepted")
        << 3 << int(QNamedPlaces::Link) << QStringLiteral("empty") << true << true << false;
    QTest::newRow("a stitch-motor point's guide, emptied in the mode, the point moved: refused")
        << 0 << int(QNamedPlaces::Link) << QStringLiteral("empty") << false << true << false;
    // Put back by the report, the command holds its fault at its place again.
    QTest::newRow("a guide's clamp open, a closing one at the entry, the generated clamp moved and put back: "
                  "accepted")
        << 2 << int(QNamedPlaces::ClampOpen) << QStringLiteral("side") << true << true << true;
}

void TstFreeModeEdits::okRefusesOnlyNewFaults()
{
    QFETCH(int, type);
    QFETCH(int, field);
    QFETCH(QString, rule);
    QFETCH(bool, atEntry);
    QFETCH(bool, moved);
    QFETCH(bool, putBack);
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    auto lay = [&](QCommand *set) {
        QCommandDevice *d = device(1, type, 60, 4);
        d->userFlag = 2;
        const QPoint named = rule == QLatin1String("self") ? QPoint(60, 4) : QPoint(61, 4);
        QNamedPlaces::set(*d, QNamedPlaces::Field(field), named.x(), named.y());
        set->insertCommandPoint(type, 60, 4, d);
        if (rule == QLatin1String("owner") || rule == QLatin1String("side")) {
            // An opening clamp of another guide, or a closing one of this.
            QCommandDevice *clamp = device(1, 3, 61, 4, 1, rule == QLatin1String("owner") ? 1 : 0);
            clamp->userFlag = putBack ? 0 : 2;
            clamp->masterNeedle = rule == QLatin1String("owner") ? 62 : 60;
            clamp->masterLine = 4;
            set->insertCommandPoint(3, 61, 4, clamp);
            if (rule == QLatin1String("owner")) {
                QCommandDevice *other = device(1, 2, 62, 4, 2);
                other->userFlag = 2;
                other->setPointPzAp(61, 4);
                set->insertCommandPoint(2, 62, 4, other);
            }
        } else if (rule == QLatin1String("unnamed")) {
            QCommandDevice *guide = device(1, 2, 61, 4);
            guide->userFlag = 2;
            set->insertCommandPoint(2, 61, 4, guide);
        }
    };
    if (atEntry)
        lay(w->projectDoc()->refCommands());
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    if (!atEntry)
        lay(w->workProjectDoc()->refCommands());
    QVERIFY(w->workProjectDoc()->refCommands()->hasCommandPoint(type, 60, 4));
    QPoint at(60, 4);
    if (putBack) {
        // The closing clamp the guide names, generated, moved: the guide
        // names it where it went; put back by the report, where it was.
        QCmdChangePointList removed;
        QCOMPARE(w->moveCommandPointFreeMode(3, QPoint(61, 4), removed).size(), 1);
        const QCommand &work = *w->workProjectDoc()->refCommands();
        QCOMPARE(work.refCommandPoint(type, at)->getAgoPzAp(), 61 + kOffset);
        QProjectFreeModeManager *manager = w->freeModeManager();
        QVERIFY(manager && manager->m_pDlgReport);
        QVERIFY(w->showFreeCmdReport());
        QDlgFreeCmdReport *report = manager->m_pDlgReport;
        QCOMPARE(report->rowCount(), 1);
        QCOMPARE(report->restoreRows({0}), 1);
        report->hide();
        QVERIFY(work.hasCommandPoint(3, 61, 4));
        QCOMPARE(work.refCommandPoint(type, at)->getAgoPzAp(), 61);
    } else if (moved) {
        QCmdChangePointList removed;
        QCOMPARE(w->moveCommandPointFreeMode(type, at, removed).size(), 1);
        at = QPoint(60 + kOffset, 4);
        const QCommandDevice *d = w->workProjectDoc()->refCommands()->refCommandPoint(type, at);
        QVERIFY(d);
        // The link named nothing and names it still.
        QCOMPARE(QPoint(d->linkNeedle, d->linkLine), QPoint(61, 4));
    }
    QCOMPARE(w->commitFreeMode(), atEntry);
    QCOMPARE(w->projectDoc()->refFreeMode()->freeCommands.hasCommandPoint(type, at.x(), at.y()), atEntry);
}

// The command dock's OK in free mode: the plane commands confirmed, then the
// work copy's free-mode data into the project, its revision counted once.
void TstFreeModeEdits::dockOkCommitsTheWorkCopy()
{
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QVERIFY(!w->insertCommandPointFreeMode(3, QPoint(60, 4)).isEmpty());
    const QProjectFreeMode &P = *w->projectDoc()->refFreeMode();
    const QProjectFreeMode &W = *w->workProjectDoc()->refFreeMode();
    const int counter = P.saveCounter;
    QVERIFY(!P.freeCommands.hasCommandPoint(3, 60, 4));
    emit w->dockCommand()->signalSaveDockCommandFreeMode();
    QVERIFY(P.hasData);
    QVERIFY(P.freeCommands.hasCommandPoint(3, 60, 4));
    QCOMPARE(P.saveCounter, counter + 1);
    QCOMPARE(W.saveCounter, P.saveCounter);
    QVERIFY(w->modificationKinds() & QProjectChildWindow::eModFreeMode);
}

void TstFreeModeEdits::backupUndoesACommit()
{
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    const QProjectFreeMode before(*w->projectDoc()->refFreeMode());
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QVERIFY(!w->insertCommandPointFreeMode(3, QPoint(60, 4)).isEmpty());
    QVERIFY(w->commitFreeMode());
    QVERIFY(w->projectDoc()->refFreeMode()->freeCommands.hasCommandPoint(3, 60, 4));
    QVERIFY(w->restoreFreeModeBackup());
    QVERIFY(*w->projectDoc()->refFreeMode() == before);
}

void TstFreeModeEdits::commitAlignsWithTheCommandSet()
{
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    w->projectDoc()->refDataEla()->elaStamp = 7;
    w->projectDoc()->refFreeMode()->elaStamp = 0;
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(true, true));
    QVERIFY(!w->insertCommandPointFreeMode(3, QPoint(60, 4)).isEmpty());
    QVERIFY(w->commitFreeMode());
    // The checked plane is the manual plane of this command set.
    QCOMPARE(w->projectDoc()->refFreeMode()->elaStamp, 7);
}

void TstFreeModeEdits::resumeTakesTheCommittedData()
{
    QProjectChildWindow *w = newWindow();
    QVERIFY(w);
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QVERIFY(!w->insertCommandPointFreeMode(3, QPoint(60, 4)).isEmpty());
    QVERIFY(w->commitFreeMode());
    QVERIFY(w->exitFreeMode());

    // Resumed: the work copy's commands are the committed ones.
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QCOMPARE(markOf(*w->workProjectDoc()->refCommands(), ePoint, 3, QPoint(60, 4)), 1);
    QVERIFY(w->exitFreeMode());
    // Started afresh: the project's commands again, without the free ones.
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(true, true));
    QCOMPARE(markOf(*w->workProjectDoc()->refCommands(), ePoint, 3, QPoint(60, 4)), -1);
}

void TstFreeModeEdits::shownReportHoldsTheEdits_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("shown");
    for (const char *where : {"command grid menu", "step column press", "drawing menu", "column highlight"}) {
        QTest::addRow("%s, report shown", where) << QString::fromLatin1(where) << true;
        QTest::addRow("%s, report hidden", where) << QString::fromLatin1(where) << false;
    }
}

void TstFreeModeEdits::shownReportHoldsTheEdits()
{
    QFETCH(QString, where);
    QFETCH(bool, shown);

    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QVERIFY(!w->insertCommandPointFreeMode(0, QPoint(24, 2)).isEmpty());
    QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport;
    QVERIFY(report);
    if (shown)
        QVERIFY(w->showFreeCmdReport());
    QCOMPARE(report->isVisible(), shown);
    // The advisor is seen with the report out of its way.
    QList<bool> reportShownAtAdvisor;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor")) {
            m_advisorCases << r.caseNo;
            reportShownAtAdvisor << report->isVisible();
        }
        return int(r.defaultButton);
    });
    int menus = 0;
    QCommandView::setMenuHook([&menus](const QList<int> &) {
        ++menus;
        return -1;
    });
    QProjectView::setMenuHook([&menus](QMenu &) -> QAction * {
        ++menus;
        return nullptr;
    });
    const int highlighted = w->projectDoc()->highlightColumn;

    if (where == QLatin1String("command grid menu")) {
        w->commandView()->showFreeModeCommandMenu(0, 0);
    } else if (where == QLatin1String("step column press")) {
        QTest::mousePress(w->stepView()->viewport(), Qt::RightButton, {}, QPoint(4, 4));
    } else if (where == QLatin1String("drawing menu")) {
        QWidget *viewport = w->projectView()->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), viewport->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(viewport, &event);
    } else {
        QVERIFY(w->commandPanel(0));
        emit w->commandPanel(0)->signalHighlightColumn(true, 1);
    }
    QCommandView::setMenuHook({});
    QProjectView::setMenuHook({});

    if (shown) {
        QCOMPARE(m_advisorCases, QList<int>{QOrvandoMessageBox::eFreeCmdReportBlocks});
        QCOMPARE(reportShownAtAdvisor, QList<bool>{false});
        QVERIFY(report->isVisible());
        QCOMPARE(menus, 0);
        QCOMPARE(w->projectDoc()->highlightColumn, highlighted);
    } else {
        QVERIFY(!m_advisorCases.contains(QOrvandoMessageBox::eFreeCmdReportBlocks));
        QVERIFY(!report->isVisible());
    }
}

QTEST_MAIN(TstFreeModeEdits)
#include "tst_freemodeedits.moc"
