// The user's free-mode edits linked to one another (a cam pair, a hook
// chain, a yarn guide with its clamps, feeder exit and motor points) follow
// a new size, inserted or deleted ranks and a regeneration at the same size
// whole: no command names itself or an empty place afterwards, what cannot
// follow is noted with the reason, and free-command mode's OK takes the
// result. On the fixture of tst_freemodecarry.

#include "freemodecarryfixture.h"

#include "support/commandlinks.h"

#include "auxplanes/qfreepointcarry.h"
#include "auxplanes/qprojectcreatesizefreecmd.h"
#include "auxplanes/qrankshift.h"
#include "commands/qprojectfreemodemanager.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgcmddevicecamfree.h"
#include "qdlgcmddeviceguifree.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgfreecmdreport.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace freemodecarry;

class TstFreeModeCarryLinks : public QObject, protected FreeModeCarryFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUpOnce(&error), qPrintable(error));
    }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void linkedGroupOnDeletedRanks_data();
    void linkedGroupOnDeletedRanks();
    void changedMembersKeepTheirLinks_data();
    void changedMembersKeepTheirLinks();
    void motorPointMovedAcrossAStep_data();
    void motorPointMovedAcrossAStep();
    void changedGuideNamesItsOwnClamp_data();
    void changedGuideNamesItsOwnClamp();
    void userGuideKeepsItsDeviceWhereAnotherGaveWay_data();
    void userGuideKeepsItsDeviceWhereAnotherGaveWay();
    void regeneratedGuideLeavesWhatAUserEditTook_data();
    void regeneratedGuideLeavesWhatAUserEditTook();
};

void TstFreeModeCarryLinks::linkedGroupOnDeletedRanks_data()
{
    QTest::addColumn<QString>("group"); // edited in free mode at needle 40 from line 176 up, a step apart
    QTest::addColumn<int>("from");      // the first of eight deleted lines, from line 176
    QTest::addColumn<bool>("carried");
    QTest::newRow("cam pair, ranks under the upper cam deleted") << "pair" << 8 << false;
    QTest::newRow("cam pair, ranks under the lower cam deleted") << "pair" << 0 << false;
    QTest::newRow("cam pair, ranks across both cams deleted") << "pair" << 4 << false;
    QTest::newRow("cam pair, ranks below it deleted") << "pair" << -8 << true;
    QTest::newRow("hook chain of four, ranks under its third cam deleted") << "chain" << 16 << false;
    QTest::newRow("yarn guide, ranks under its closing clamp deleted") << "guide" << 8 << false;
    QTest::newRow("yarn guide, ranks under it and its opening clamp deleted") << "guide" << 0 << false;
    QTest::newRow("yarn guide, ranks below it deleted") << "guide" << -8 << true;
    // Changed motor points naming the guide, which names none of them: a
    // link from either side joins a group.
    QTest::newRow("yarn guide and the motor points naming it, ranks under its closing clamp deleted")
        << "motor" << 8 << false;
    QTest::newRow("generated cam pair deleted, ranks under the upper cam deleted") << "deleted" << 8 << false;
}

// Points linked together (a cam pair, a hook chain, a yarn guide and its
// clamps) go whole or not at all when ranks are deleted under one of them:
// none is left naming itself or an empty place, the regenerated commands
// stay, and every point left behind is noted and reported.
void TstFreeModeCarryLinks::linkedGroupOnDeletedRanks()
{
    QFETCH(QString, group);
    QFETCH(int, from);
    QFETCH(bool, carried);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int F = m_nFeeds;
    const bool motor = group == QLatin1String("motor");
    const bool guide = motor || group == QLatin1String("guide");
    // A guide six needles before the cylinder's end: its closing clamp,
    // twelve needles on, comes round to the next step.
    const int needle = guide ? p->projectNeedles() - 6 : 40;
    const int base = (p->getCaricoSize() + 20) * F;
    QCOMPARE(base, 176);
    if (group == QLatin1String("chain"))
        QDlgCmdDeviceCamFree::setTestHook([](QDlgCmdDeviceCamFree &d) {
            d.setField(QStringLiteral("spnNumber"), 9);
            return 1;
        });
    QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
        d.setCmdInfo(3, kAccepted, 0, 2, 0, 0);
        return 1;
    });
    const bool deletion = group == QLatin1String("deleted");
    QCmdChangePointList inserted;
    if (!deletion) {
        QCmdChangePointList removed;
        inserted = guide ? w->insertGuiFreeFreeMode(2, QPoint(needle, base), removed)
                         : w->insertCommandPointFreeMode(1, QPoint(needle, base));
        QCOMPARE(inserted.size(), group == QLatin1String("chain") ? 4 : group == QLatin1String("pair") ? 2 : 3);
    }
    QDlgCmdFreeGuiInsert::setTestHook({});
    // The generated motor points of the guide's step and the one before.
    const QList<QPoint> motors{QPoint(0, base - F), QPoint(0, base)};
    if (motor)
        for (const QPoint &at : motors)
            QCOMPARE(w->modifyCommandPointFreeMode(0, at).size(), 1);
    QVERIFY(w->commitFreeMode());
    QProjectFreeMode source(*p->refFreeMode());
    QList<QPair<int, QPoint>> members; // (type, place)
    for (const QCmdChangePoint &c : std::as_const(inserted))
        members << qMakePair(c.first.second, c.second);
    if (motor)
        for (const QPoint &at : motors) {
            // As a file of the maker's program holds them.
            QCommandDevice *m = source.freeCommands.refCommandPoint(0, at);
            m->linkNeedle = needle;
            m->linkLine = base;
            m->linkedGuide = 3;
            members << qMakePair(0, at);
        }
    // A generated cam pair, linked both ways (the demo has none of its own).
    auto putPair = [&](QCommand &set) {
        for (int k : {0, 1}) {
            QCommandDevice *cam = device(QCommandDevice::KindPoint, 1, needle, base + k * F);
            cam->number = cam->value = 1;
            cam->linkNeedle = needle;
            cam->linkLine = base + (1 - k) * F;
            set.insertCommandPoint(1, needle, base + k * F, cam);
        }
    };
    if (deletion) {
        // Deleted by the user in free mode.
        putPair(source.deletedGenerated);
        members << qMakePair(1, QPoint(needle, base)) << qMakePair(1, QPoint(needle, base + F));
    }
    const int first = base + from;
    auto gone = [&](int line) { return line >= first && line < first + F; };
    const int position = first - p->getCaricoLines();
    const int rows = p->getHeight();
    QVERIFY(regenerate(w, p->projectNeedles(), position, -F));
    // Regenerated on the ranks left, the upper cam on the next step.
    if (deletion)
        putPair(*p->refCommands());

    QProjectCreateSizeFreeCmd carry;
    carryRanks(carry, w, &source, rows, 3, position, F);
    const QProjectFreeMode &fm = *p->refFreeMode();
    QCOMPARE(testsupport::badLinks(fm.freeCommands), QStringList());
    QCOMPARE(fm.carryNotes, carry.notCarried());

    // Noted: every point of the group left behind, on the deleted ranks or
    // linked to one that stood there.
    QList<QVector<int>> noted, expected;
    for (const Note &n : carry.notCarried())
        noted << QVector<int>{n.family, n.type, n.needle, n.line, n.reason};
    // A deletion on deleted ranks is made: it is not noted.
    QList<QPoint> left;
    for (const auto &m : std::as_const(members))
        if (!carried && !(deletion && gone(m.second.y()))) {
            expected << QVector<int>{1, m.first, m.second.x(), m.second.y(),
                                     gone(m.second.y()) ? int(Note::RanksDeleted) : int(Note::LinkedToDeletedRanks)};
            left << m.second;
        }
    std::sort(noted.begin(), noted.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(noted, expected);
    for (const auto &m : std::as_const(members)) {
        if (gone(m.second.y()))
            continue;
        const QPoint to(m.second.x(), m.second.y() < first ? m.second.y() : m.second.y() - F);
        const QCommandDevice *is = fm.freeCommands.refCommandPoint(m.first, to);
        if (carried) {
            QVERIFY(is && is->userFlag == 2 && is->change == 1);
            continue;
        }
        // What the regeneration put there, and nothing of the user's.
        const QCommandDevice *regenerated = fm.autoCommands.refCommandPoint(m.first, to);
        QCOMPARE(bool(is), bool(regenerated));
        if (is)
            QVERIFY(*is == *regenerated);
    }
    if (deletion) {
        QVERIFY(fm.freeCommands.hasCommandPoint(1, needle, base));
        QVERIFY(fm.freeCommands.hasCommandPoint(1, needle, base + F));
        QCOMPARE(fm.deletedGenerated.listCommandPoint(1), (QList<QPair<int, int>>()));
    }

    // The free-command report names each point left behind.
    QDlgFreeCmdReport report;
    report.setCommandsInfo(p, nullptr, w->orvandoMachine(), 1);
    QList<QPoint> reported;
    for (int r = 0; r < report.rowCount(); ++r) {
        const QStringList texts = report.rowTexts(r);
        if (texts.last().startsWith(QStringLiteral("Non riportato")))
            reported << QPoint(texts.at(4).toInt() - 1, texts.at(3).toInt() - 1);
    }
    auto byPlace = [](QPoint a, QPoint b) { return qMakePair(a.y(), a.x()) < qMakePair(b.y(), b.x()); };
    std::sort(reported.begin(), reported.end(), byPlace);
    std::sort(left.begin(), left.end(), byPlace);
    QCOMPARE(reported, left);
}

void TstFreeModeCarryLinks::changedMembersKeepTheirLinks_data()
{
    QTest::addColumn<QString>("member"); // what is edited in free mode
    // "new size": two thirds of the needles; "ranks": eight ranks inserted
    // under the edits; "same size": the article build's regeneration.
    QTest::addColumn<QString>("carry");
    const QList<QPair<const char *, const char *>> members{
        {"guide", "changed guide"},
        {"clamp", "changed clamp"},
        {"feeder", "changed feeder exit"},
        {"motor", "inserted guide with its motor entry and exit"},
        {"moved clamp", "moved clamp"},
        {"deleted clamp", "deleted closing clamp"},
        {"deleted feeder", "deleted feeder exit"},
        {"laid", "guide laid with its clamps and feeder exit beside a generated guide's"},
    };
    for (const auto &m : members) {
        QTest::addRow("%s, new size", m.second) << QString::fromLatin1(m.first) << QStringLiteral("new size");
        QTest::addRow("%s, ranks inserted", m.second) << QString::fromLatin1(m.first) << QStringLiteral("ranks");
        QTest::addRow("%s, same size", m.second) << QString::fromLatin1(m.first) << QStringLiteral("same size");
    }
}

// Members of a yarn guide's group edited in free mode: a generated guide,
// clamp or feeder exit changed in place, a guide of the user's whose motor
// entry and exit points name it and it them, a generated clamp moved, a
// generated clamp or feeder exit deleted, a guide laid with its clamps and
// feeder exit each beside a generated guide's (as an import lays another
// step's), on needles the new size brings onto those. At a new size, with
// ranks inserted or regenerated at the same size every command names its
// partners where they now stand (a deleted one nowhere), none another
// guide's, and free-command mode's OK takes the derived project.
void TstFreeModeCarryLinks::changedMembersKeepTheirLinks()
{
    QFETCH(QString, member);
    QFETCH(QString, carry);
    const bool newSize = carry == QLatin1String("new size");
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int F = m_nFeeds;
    const int N0 = p->projectNeedles();
    const int N1 = N0 * 2 / 3;
    const int low = (p->getCaricoSize() + 15) * F; // the edits stand above the ranks
    const bool motor = member == QLatin1String("motor");
    const bool laid = member == QLatin1String("laid");
    // A generated guide with its clamps and feeder exit; for the user's
    // guide one whose next needle is free on its line and comes, at the new
    // size, to the same needle as it.
    const QCommand &generated = *p->refCommands();
    QPoint guide(-1, -1);
    for (const auto &ln : generated.listCommandPoint(2)) {
        const QCommandDevice *g = generated.refCommandPoint(2, ln.second, ln.first);
        const int n = ln.second;
        if (guide.x() < 0 && ln.first >= low && g->hasPointPinzaAp() && g->hasPointPinzaCh() && g->hasPointAliExi()
            && (!motor || (n * N1 / N0 == (n + 1) * N1 / N0 && !generated.hasCommandPoint(2, n + 1, ln.first))))
            guide = QPoint(n, ln.first);
    }
    QVERIFY(guide.x() >= 0);
    const QCommandDevice g0(*generated.refCommandPoint(2, guide));
    const QPoint clamp(g0.getAgoPzAp(), g0.getLinePzAp());
    const QPoint exit(g0.getAgoAliExi(), g0.getLineAliExi());
    const int exitType = p->refProjectGuiSetup()->getGuiAlimTipo(g0.feed, g0.number);
    QVERIFY(generated.hasCommandFeeder(exitType, exit.x(), exit.y()));
    // The motor points of the guide's step and the next.
    const QPoint entry(0, guide.y() / F * F);
    const QPoint leave(0, entry.y() + F);
    const QPoint user(guide.x() + 1, guide.y());
    QDlgCmdDeviceGuiFree::setTestHook(
        [](QDlgCmdDeviceGuiFree &d) { return int(d.setField(QStringLiteral("spnValue"), kAccepted)); });
    QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
        d.setCmdInfo(3, kAccepted, 0, 2, 0, 0);
        return 1;
    });
    int edited = 1;
    QCmdChangePointList removed;
    if (member == QLatin1String("guide")) {
        QCOMPARE(w->modifyCommandPointFreeMode(2, guide).size(), 1);
    } else if (member == QLatin1String("clamp")) {
        QCOMPARE(w->modifyCommandPointFreeMode(3, clamp).size(), 1);
    } else if (member == QLatin1String("moved clamp")) {
        QCOMPARE(w->moveCommandPointFreeMode(3, clamp, removed).size(), 1);
    } else if (member == QLatin1String("deleted clamp")) {
        QCOMPARE(w->deleteCommandPointFreeMode(3, QPoint(g0.getAgoPzCh(), g0.getLinePzCh())).size(), 1);
        edited = 0;
    } else if (member == QLatin1String("deleted feeder")) {
        QCOMPARE(w->deleteCommandFeederFreeMode(exitType, exit).size(), 1);
        edited = 0;
    } else if (motor) {
        edited = w->insertGuiFreeFreeMode(2, user, removed).size();
        QCOMPARE(edited, 3);
        QCOMPARE(w->modifyCommandPointFreeMode(0, entry).size(), 1);
        QCOMPARE(w->modifyCommandPointFreeMode(0, leave).size(), 1);
        edited += 2;
    }
    QDlgCmdDeviceGuiFree::setTestHook({});
    QDlgCmdFreeGuiInsert::setTestHook({});
    QVERIFY(w->commitFreeMode());
    QProjectFreeMode source(*p->refFreeMode());
    if (member == QLatin1String("feeder")) {
        // This program changes no feeder in place; a file of the maker's
        // program holds one so, its generated counterpart recorded.
        QCommandDevice *f = source.freeCommands.refCommandFeeder(exitType, exit.x(), exit.y());
        source.modifiedGenerated.insertCommandFeeder(exitType, exit.x(), exit.y(), new QCommandDevice(*f));
        f->userFlag = 2;
        f->change = 3;
        f->value = kAccepted;
    } else if (motor) {
        // The motor points name their guide and the guide them, as a file
        // of the maker's program holds them.
        QCommandDevice *g = source.freeCommands.refCommandPoint(2, user);
        g->setPointMotEnt(entry.x(), entry.y());
        g->setPointMotExi(leave.x(), leave.y());
        for (const QPoint &at : {entry, leave}) {
            QCommandDevice *m = source.freeCommands.refCommandPoint(0, at);
            m->linkNeedle = user.x();
            m->linkLine = user.y();
            m->linkedGuide = g->number;
            m->side = at == entry ? 1 : 0;
        }
    }
    QCOMPARE(testsupport::badLinks(source.freeCommands), QStringList());

    // As an import lays another step's guide on the lines of the project's
    // own: a copy of the generated guide, its clamps and feeder exit,
    // naming each other. At a new size each stands on a needle the map
    // brings onto the regenerated guide's, which it gives way to; else
    // beside the one it copies. `pick` chooses the place of each from the
    // place of the command it copies. The bad links of the source after it.
    auto layCopy = [&](const std::function<QPoint(bool feeder, int type, QPoint at)> &pick) {
        QCommand &S = source.freeCommands;
        const QCommandDevice &g = *S.refCommandPoint(2, guide);
        const QPoint open(g.getAgoPzAp(), g.getLinePzAp());
        const QPoint close(g.getAgoPzCh(), g.getLinePzCh());
        const QPoint to = pick(false, 2, guide);
        const QPoint toOpen = pick(false, 3, open);
        const QPoint toClose = pick(false, 3, close);
        const QPoint toExit = pick(true, exitType, exit);
        if (to.x() < 0 || toOpen.x() < 0 || toClose.x() < 0 || toExit.x() < 0 || toOpen == toClose)
            return QStringList{QStringLiteral("no place to lay the copy")};
        auto lay = [](const QCommandDevice &from, QPoint at) {
            auto *c = new QCommandDevice(from);
            c->needle = c->refNeedle = at.x();
            c->line = c->refLine = at.y();
            c->userFlag = 2;
            c->change = 1;
            return c;
        };
        QCommandDevice *copy = lay(g, to);
        copy->setPointPzAp(toOpen.x(), toOpen.y());
        copy->setPointPzCh(toClose.x(), toClose.y());
        copy->setPointAliExi(toExit.x(), toExit.y());
        // Its slave fields name its own.
        if (copy->hasManualSlavePinAp())
            copy->setManualSlavePointPinAp(toOpen.x(), toOpen.y());
        if (copy->hasManualSlavePinCh())
            copy->setManualSlavePointPinCh(toClose.x(), toClose.y());
        if (copy->hasManualSlaveAliEx())
            copy->setManualSlavePointAliEx(toExit.x(), toExit.y());
        for (const QPair<QPoint, QPoint> &c : {qMakePair(open, toOpen), qMakePair(close, toClose)}) {
            QCommandDevice *clamp = lay(*S.refCommandPoint(3, c.first), c.second);
            clamp->masterNeedle = clamp->linkNeedle = to.x();
            clamp->masterLine = clamp->linkLine = to.y();
            S.insertCommandPoint(3, c.second.x(), c.second.y(), clamp);
        }
        QCommandDevice *feeder = lay(*S.refCommandFeeder(exitType, exit.x(), exit.y()), toExit);
        feeder->masterNeedle = feeder->linkNeedle = to.x();
        feeder->masterLine = feeder->linkLine = to.y();
        S.insertCommandFeeder(exitType, toExit.x(), toExit.y(), feeder);
        S.insertCommandPoint(2, to.x(), to.y(), copy);
        edited = 4;
        return testsupport::badLinks(S);
    };
    // A needle of the source's line, free of the kind, that `needle` of
    // the new size comes from.
    auto comesFrom = [&](bool feeder, int type, int needle, int line, int n0, int n1) {
        const QCommand &S = source.freeCommands;
        for (int n = needle * n0 / n1 - 3; n <= needle * n0 / n1 + 3; ++n)
            if (n >= 0 && n < n0 && n * n1 / n0 == needle
                && !(feeder ? S.hasCommandFeeder(type, n, line) : S.hasCommandPoint(type, n, line)))
                return QPoint(n, line);
        return QPoint(-1, -1);
    };
    if (laid && !newSize) {
        const QStringList bad = layCopy([&](bool feeder, int type, QPoint at) {
            for (int d : {1, -1, 2, -2})
                if (const QPoint to = comesFrom(feeder, type, at.x() + d, at.y(), N0, N0); to.x() >= 0)
                    return to;
            return QPoint(-1, -1);
        });
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("; "))));
    }

    const int rows = p->getHeight();
    QProjectCreateSizeFreeCmd run;
    if (newSize) {
        QVERIFY(regenerate(w, N1));
        if (laid) {
            // The regenerated guide, and where its clamps and feeder exit stand.
            const QCommand &now = *p->refCommands();
            const QCommandDevice &g = *source.freeCommands.refCommandPoint(2, guide);
            const QCommandDevice *again = nullptr;
            for (int d = 0; d < 6 && !again; ++d)
                for (int n : {guide.x() * N1 / N0 + d, guide.x() * N1 / N0 - d})
                    if (const QCommandDevice *x = now.refCommandPoint(2, n, guide.y());
                        !again && x && x->number == g.number && x->feed == g.feed && x->hasPointPinzaAp()
                        && x->hasPointPinzaCh() && x->hasPointAliExi())
                        again = x;
            QVERIFY(again);
            const QHash<QPoint, QPoint> regenerated{
                {guide, QPoint(again->needle, again->line)},
                {QPoint(g.getAgoPzAp(), g.getLinePzAp()), QPoint(again->getAgoPzAp(), again->getLinePzAp())},
                {QPoint(g.getAgoPzCh(), g.getLinePzCh()), QPoint(again->getAgoPzCh(), again->getLinePzCh())},
                {exit, QPoint(again->getAgoAliExi(), again->getLineAliExi())},
            };
            const QStringList bad = layCopy([&](bool feeder, int type, QPoint at) {
                const QPoint to = regenerated.value(at, QPoint(-1, -1));
                const QPoint from =
                    to.y() == at.y() ? comesFrom(feeder, type, to.x(), at.y(), N0, N1) : QPoint(-1, -1);
                if (from.x() >= 0 || type == 3)
                    return from;
                // The guide itself, and an exit with no such needle free:
                // beside the one it copies.
                for (int d : {1, -1, 2, -2})
                    if (const QPoint beside = comesFrom(feeder, type, at.x() + d, at.y(), N0, N0); beside.x() >= 0)
                        return beside;
                return QPoint(-1, -1);
            });
            QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("; "))));
        }
        run.init(w->orvandoDoc(), nullptr, p, p->refScs(), &source);
        run.setSizeParams(0, N0, rows, 0, rows);
        run.runCreateSize();
    } else if (carry == QLatin1String("ranks")) {
        QVERIFY(regenerate(w, N0, 14 * F, F));
        carryRanks(run, w, &source, rows, 2, 14 * F, F);
    } else {
        // As the article build's save: regenerated, the stamp raised, the
        // project's own free-mode data the source.
        QOrvandoAut aut(w->orvandoDoc());
        QVERIFY(aut.projectElaborate(false));
        p->refDataEla()->elaStamp += 1;
        *p->refFreeMode() = source;
        run.init(w->orvandoDoc(), nullptr, nullptr, nullptr, nullptr);
        run.setSizeParams(0, N0, rows, 0, rows);
        run.runSameSize();
    }
    for (const Note &n : run.notCarried())
        qWarning("not carried: family %d type %d at (%d, %d) change %d reason %d", n.family, n.type, n.needle,
                 n.line, n.change, n.reason);
    QVERIFY(run.notCarried().isEmpty());
    const QProjectFreeMode &fm = *p->refFreeMode();
    const QCommand &free = fm.freeCommands;
    QCOMPARE(testsupport::badLinks(free), QStringList());
    // A deletion stays made: one generated command deleted, at its new place,
    // and not among the free commands.
    if (member.startsWith(QLatin1String("deleted"))) {
        const bool feeder = member == QLatin1String("deleted feeder");
        const QCommand &deleted = fm.deletedGenerated;
        const QList<QPair<int, int>> at = feeder ? deleted.listCommandFeeder(exitType) : deleted.listCommandPoint(3);
        QCOMPARE(at.size(), 1);
        QVERIFY(feeder ? !free.hasCommandFeeder(exitType, at.first().second, at.first().first)
                       : !free.hasCommandPoint(3, at.first().second, at.first().first));
    }
    // Every edit carried.
    int carried = 0;
    const QCommandDevice *userGuide = nullptr;
    for (bool feeder : {false, true})
        for (int t : feeder ? free.listCommandFeedersId() : free.listCommandPointsId())
            for (const auto &ln : feeder ? free.listCommandFeeder(t) : free.listCommandPoint(t)) {
                const QCommandDevice *d = feeder ? free.refCommandFeeder(t, ln.second, ln.first)
                                                 : free.refCommandPoint(t, ln.second, ln.first);
                if (d->userFlag != 2 || ln.first < low)
                    continue;
                ++carried;
                if (!feeder && t == 2 && motor)
                    userGuide = d;
            }
    QCOMPARE(carried, edited);
    if (motor) {
        QVERIFY(userGuide);
        // At the new size the guide it shared a needle with kept that one.
        if (newSize)
            QVERIFY(userGuide->needle != user.x() * N1 / N0);
        // The guide and its motor points name each other.
        for (const QPoint &at : {QPoint(userGuide->getAgoMotEnt(), userGuide->getLineMotEnt()),
                                 QPoint(userGuide->getAgoMotExi(), userGuide->getLineMotExi())}) {
            const QCommandDevice *m = free.refCommandPoint(0, at);
            QVERIFY(m && m->userFlag == 2);
            QCOMPARE(QPoint(m->linkNeedle, m->linkLine), QPoint(userGuide->needle, userGuide->line));
        }
    }
    QVERIFY(freeModeOk(w));
    // The report's "Ripristina" of the carried change, move or deletion puts
    // back the command generated there, naming its partners where they stand
    // now: the OK takes the project again.
    if (member != QLatin1String("motor") && !laid) {
        QProjectFreeModeManager *manager = w->freeModeManager();
        QVERIFY(manager && w->showFreeCmdReport() && manager->m_pDlgReport);
        QDlgFreeCmdReport *report = manager->m_pDlgReport;
        QList<int> rows;
        for (int r = 0; r < report->rowCount(); ++r)
            if (report->isRestorable(r))
                rows << r;
        QCOMPARE(rows.size(), 1);
        QCOMPARE(report->restoreRows(rows), 1);
        report->hide();
        QCOMPARE(testsupport::badLinks(p->refFreeMode()->freeCommands), QStringList());
        QVERIFY(freeModeOk(w));
    }
}

void TstFreeModeCarryLinks::motorPointMovedAcrossAStep_data()
{
    QTest::addColumn<int>("mode"); // 2 ranks inserted, 3 deleted, at the step the point comes from
    QTest::newRow("ranks inserted at its step") << 2;
    QTest::newRow("ranks deleted at its step") << 3;
}

// The generated motor point of a step moved two needles left comes round to
// the end of the step before. Ranks inserted or deleted at its own step:
// its counterpart is the motor point regenerated for that step where the
// ranks moved it, and every other step keeps its own; a counterpart on
// deleted ranks leaves the moved point behind, noted. Saved and read back.
void TstFreeModeCarryLinks::motorPointMovedAcrossAStep()
{
    QFETCH(int, mode);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int F = m_nFeeds;
    const int N = p->projectNeedles();
    const QPoint from(0, 184);
    QDlgCmdDeviceMppFree::setTestHook([](QDlgCmdDeviceMppFree &d) { return int(d.setOffset(-2)); });
    QCmdChangePointList removed;
    const QCmdChangePointList moved = w->moveCommandPointFreeMode(0, from, removed);
    QCOMPARE(moved.size(), 1);
    const QPoint to(N - 2, from.y() - F);
    QCOMPARE(moved.first().second, to);
    QVERIFY(w->commitFreeMode());
    QProjectFreeMode source(*p->refFreeMode());

    // Eight ranks from drawing line 168, elaborated line 184, on.
    const int position = from.y() - p->getCaricoLines();
    const int rows = p->getHeight();
    QVERIFY(regenerate(w, N, position, mode == 2 ? F : -F));
    QProjectCreateSizeFreeCmd carry;
    carryRanks(carry, w, &source, rows, mode, position, F);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("moved.orv"));
    QVERIFY(w->writeProject(file));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(file, reread));
    const QProjectFreeMode &fm = *reread.refFreeMode();
    QCOMPARE(fm.carryNotes, carry.notCarried());
    const QCommand &free = fm.freeCommands;
    // Where the counterpart now stands: the regenerated point of the step
    // the moved one came from, moved up with the ranks.
    const QPoint counterpart(from.x(), mode == 2 ? from.y() + F : -1);
    if (mode == 2) {
        QVERIFY(fm.carryNotes.isEmpty());
        const QCommandDevice *d = free.refCommandPoint(0, to);
        QVERIFY(d && d->userFlag == 2 && d->change == 2);
        QCOMPARE(QPoint(d->formerNeedle, d->formerLine), counterpart);
        QCOMPARE(fm.movedGenerated.listCommandPoint(0), (QList<QPair<int, int>>{{counterpart.y(), counterpart.x()}}));
    } else {
        // Its step went with the ranks: the moved point is left behind.
        QCOMPARE(fm.carryNotes.size(), 1);
        const Note n = fm.carryNotes.first();
        QCOMPARE(QVector<int>({n.family, n.type, n.needle, n.line, n.change, n.reason}),
                 QVector<int>({1, 0, to.x(), to.y(), 2, int(Note::LinkedToDeletedRanks)}));
        QVERIFY(!free.hasCommandPoint(0, to.x(), to.y()));
        QVERIFY(fm.movedGenerated.listCommandPoint(0).isEmpty());
    }
    // Every other step has its regenerated motor point.
    for (int line = 0; line < reread.projectElaLines(); line += F)
        QVERIFY2(free.hasCommandPoint(0, 0, line) == (line != counterpart.y()), qPrintable(QString::number(line)));
}

void TstFreeModeCarryLinks::changedGuideNamesItsOwnClamp_data()
{
    QTest::addColumn<QString>("edit"); // of the guide: "changed" in place, "moved" along its line
    QTest::addColumn<int>("guides");   // moved guides on the line
    QTest::addColumn<int>("number");   // of the other guide and its clamp
    QTest::addColumn<bool>("owned");   // the other clamp names its guide as master
    const QString changed = QStringLiteral("changed");
    QTest::newRow("another guide's clamp of another number nearer") << changed << 1 << 2 << true;
    QTest::newRow("another guide's clamp of the same number nearer") << changed << 1 << 1 << true;
    QTest::newRow("a clamp of another number that names no guide nearer") << changed << 1 << 2 << false;
    QTest::newRow("a moved guide naming its generated clamp") << QStringLiteral("moved") << 1 << 1 << true;
    QTest::newRow("two moved guides on a line, each naming its generated clamp, the other's nearer")
        << QStringLiteral("moved") << 2 << 1 << true;
}

// A guide changed in place names its generated clamp, which the carry does
// not carry: the guide names the clamp regenerated for it, one needle on,
// and not the clamp of the same device on the place the map gives that
// another guide owns or that is of another number. So does a generated
// guide moved along its line that names a generated clamp (its other clamp
// deleted first, the move left the clamp where it stood): the clamp
// regenerated for the guide its move replaced is its own, and another
// moved guide's nearer is not; no edit is left behind.
void TstFreeModeCarryLinks::changedGuideNamesItsOwnClamp()
{
    QFETCH(QString, edit);
    QFETCH(int, guides);
    QFETCH(int, number);
    QFETCH(bool, owned);
    constexpr int L = 16;
    auto put = [](QCommand &set, int type, int needle, int number, int flag) {
        QCommandDevice *d = device(QCommandDevice::KindPoint, type, needle, L);
        d->number = number;
        d->userFlag = flag;
        set.insertCommandPoint(type, needle, L, d);
        return d;
    };
    auto guideWithClamp = [&](QCommand &set, int guide, int clamp, int number, int flag) {
        QCommandDevice *g = put(set, 2, guide, number, flag);
        g->setPointPzAp(clamp, L);
        QCommandDevice *c = put(set, 3, clamp, number, 0);
        c->masterNeedle = c->linkNeedle = guide;
        c->masterLine = c->linkLine = L;
        return g;
    };
    QProjectFreeMode source, target;
    source.hasData = true;
    if (edit == QLatin1String("moved")) {
        // From `from` to `to`, naming its generated clamp at `clamp`; the
        // guide regenerated at `from` has its clamp at `regenerated`.
        auto movedGuide = [&](int from, int to, int clamp, int regenerated) {
            QCommandDevice *g = put(source.freeCommands, 2, to, 1, 2);
            g->change = 2;
            g->formerNeedle = from;
            g->formerLine = L;
            g->setPointPzAp(clamp, L);
            QCommandDevice *c = put(source.freeCommands, 3, clamp, 1, 0);
            c->masterNeedle = c->linkNeedle = to;
            c->masterLine = c->linkLine = L;
            put(source.movedGenerated, 2, from, 1, 0)->setPointPzAp(clamp, L);
            guideWithClamp(target.freeCommands, from, regenerated, 1, 0);
        };
        // The second guide's clamp is regenerated where the first one's
        // stood, the first one's a needle on.
        movedGuide(10, 30, 12, 13);
        if (guides == 2)
            movedGuide(16, 34, 14, 12);
        QFreeCarryNotes notes;
        QFreePointCarry carry(source, target, QFreeCarryMap::newSize(40, 40), notes);
        carry.run();
        QVERIFY(notes.isEmpty());
        const QList<QPair<QPoint, QPoint>> own{{QPoint(30, L), QPoint(13, L)}, {QPoint(34, L), QPoint(12, L)}};
        for (int i = 0; i < guides; ++i) {
            const QCommandDevice *g = target.freeCommands.refCommandPoint(2, own.at(i).first);
            QVERIFY(g && g->userFlag == 2 && g->change == 2);
            QCOMPARE(QPoint(g->getAgoPzAp(), g->getLinePzAp()), own.at(i).second);
            const QCommandDevice *c = target.freeCommands.refCommandPoint(3, own.at(i).second);
            QVERIFY(c);
            QCOMPARE(QPoint(c->masterNeedle, c->masterLine), own.at(i).first);
        }
        QCOMPARE(testsupport::badLinks(target.freeCommands), QStringList());
        return;
    }
    guideWithClamp(source.freeCommands, 10, 12, 1, 2)->change = 3;
    put(source.modifiedGenerated, 2, 10, 1, 0)->setPointPzAp(12, L);
    // Regenerated: the guide's clamp one needle on, another guide's where
    // the map puts the clamp.
    guideWithClamp(target.freeCommands, 10, 13, 1, 0);
    guideWithClamp(target.freeCommands, 20, 12, number, 0);
    if (!owned) {
        QCommandDevice *other = target.freeCommands.refCommandPoint(3, QPoint(12, L));
        other->masterNeedle = other->masterLine = other->linkNeedle = other->linkLine = -1;
        target.freeCommands.refCommandPoint(2, QPoint(20, L))->clearPointPzAp();
    }
    QFreeCarryNotes notes;
    QFreePointCarry carry(source, target, QFreeCarryMap::newSize(40, 40), notes);
    carry.run();
    QVERIFY(notes.isEmpty());
    const QCommandDevice *g = target.freeCommands.refCommandPoint(2, QPoint(10, L));
    QVERIFY(g && g->userFlag == 2);
    QCOMPARE(QPoint(g->getAgoPzAp(), g->getLinePzAp()), QPoint(13, L));
    QCOMPARE(testsupport::badLinks(target.freeCommands), QStringList());
}

void TstFreeModeCarryLinks::userGuideKeepsItsDeviceWhereAnotherGaveWay_data()
{
    QTest::addColumn<bool>("feeder"); // the guides' feeder exits, else their opening clamps
    QTest::newRow("opening clamps") << false;
    QTest::newRow("feeder exits") << true;
}

// A generated guide's clamp (or feeder exit) moved two needles on, and a
// guide the user put (laid or imported) whose own clamp stands where the
// moved one did: at the carry the regenerated guide's clamp gives way to
// the moved one, the user's clamp lands on that place, and each guide
// names its own. The user's guide was given the moved clamp of the other,
// and the carry guard stopped on a guide naming another's.
void TstFreeModeCarryLinks::userGuideKeepsItsDeviceWhereAnotherGaveWay()
{
    QFETCH(bool, feeder);
    constexpr int L = 16, kFeeder = 6;
    const int type = feeder ? kFeeder : 3;
    auto putGuide = [&](QCommand &set, int at, int device, int flag) {
        QCommandDevice *g = freemodecarry::device(QCommandDevice::KindPoint, 2, at, L);
        g->number = 1;
        g->userFlag = flag;
        set.insertCommandPoint(2, at, L, g);
        if (feeder)
            g->setPointAliExi(device, L);
        else
            g->setPointPzAp(device, L);
        return g;
    };
    QProjectFreeMode source, target;
    source.hasData = true;
    auto putDevice = [&](QCommand &set, int at, int master, int flag) {
        QCommandDevice *d = device(feeder ? QCommandDevice::KindFeeder : QCommandDevice::KindPoint, type, at, L);
        d->number = 1;
        d->userFlag = flag;
        d->masterNeedle = master;
        d->masterLine = L;
        if (feeder)
            set.insertCommandFeeder(type, at, L, d);
        else
            set.insertCommandPoint(type, at, L, d);
        return d;
    };
    // The generated guide at 10 named its device at 12, moved to 14.
    putGuide(source.freeCommands, 10, 14, 0);
    QCommandDevice *moved = putDevice(source.freeCommands, 14, 10, 2);
    moved->change = 2;
    moved->formerNeedle = 12;
    moved->formerLine = L;
    putDevice(source.movedGenerated, 12, 10, 0);
    // The user's guide at 20, its own device at 12.
    putGuide(source.freeCommands, 20, 12, 2)->change = 1;
    putDevice(source.freeCommands, 12, 20, 2)->change = 1;
    // Regenerated: the generated guide with its device at 12.
    putGuide(target.freeCommands, 10, 12, 0);
    putDevice(target.freeCommands, 12, 10, 0);

    QFreeCarryNotes notes;
    QFreePointCarry carry(source, target, QFreeCarryMap::newSize(40, 40), notes);
    carry.run();
    QVERIFY(notes.isEmpty());
    const QCommand &is = target.freeCommands;
    auto named = [&](int guide) {
        const QCommandDevice *g = is.refCommandPoint(2, QPoint(guide, L));
        return !g ? QPoint(-2, -2) : feeder ? QPoint(g->getAgoAliExi(), g->getLineAliExi())
                                             : QPoint(g->getAgoPzAp(), g->getLinePzAp());
    };
    auto masterAt = [&](int at) {
        const QCommandDevice *d = feeder ? is.refCommandFeeder(type, at, L) : is.refCommandPoint(type, at, L);
        return d ? QPoint(d->masterNeedle, d->masterLine) : QPoint(-2, -2);
    };
    QCOMPARE(named(10), QPoint(14, L));
    QCOMPARE(masterAt(14), QPoint(10, L));
    QCOMPARE(named(20), QPoint(12, L));
    QCOMPARE(masterAt(12), QPoint(20, L));
    QCOMPARE(testsupport::badLinks(target.freeCommands), QStringList());
}

void TstFreeModeCarryLinks::regeneratedGuideLeavesWhatAUserEditTook_data()
{
    QTest::addColumn<bool>("feeder");   // the guides' feeder exits, else their opening clamps
    QTest::addColumn<bool>("sameSize"); // the article build's save, else ranks inserted above both
    QTest::newRow("opening clamp, the article build's save") << false << true;
    QTest::newRow("feeder exit, the article build's save") << true << true;
    QTest::newRow("opening clamp, ranks inserted") << false << false;
    QTest::newRow("feeder exit, ranks inserted") << true << false;
    // A new size lays the user's device on the nearest free needle: each
    // guide keeps its own there.
}

// A guide the user imported a step below, whose own clamp (or feeder exit)
// stands where the regeneration lays a generated guide's: the import had
// cleared that guide off its line, and the build lays it again. The user's
// device stays there, named by its own guide; the regenerated guide names
// it no more. It named the user's clamp, whose master is another guide,
// and the carry guard stopped on a guide naming another's.
void TstFreeModeCarryLinks::regeneratedGuideLeavesWhatAUserEditTook()
{
    QFETCH(bool, feeder);
    QFETCH(bool, sameSize);
    constexpr int L = 24, below = 16, kFeeder = 6;
    const int type = feeder ? kFeeder : 3;
    auto putGuide = [&](QCommand &set, int line, int flag) {
        QCommandDevice *g = freemodecarry::device(QCommandDevice::KindPoint, 2, 0, line);
        g->number = 1;
        g->userFlag = flag;
        g->change = flag == 2 ? 1 : 0;
        if (feeder)
            g->setPointAliExi(4, L);
        else
            g->setPointPzAp(4, L);
        set.insertCommandPoint(2, 0, line, g);
    };
    auto putDevice = [&](QCommand &set, int master, int flag) {
        QCommandDevice *d = device(feeder ? QCommandDevice::KindFeeder : QCommandDevice::KindPoint, type, 4, L);
        d->number = 1;
        d->side = 1;
        d->userFlag = flag;
        d->change = flag == 2 ? 1 : 0;
        d->masterNeedle = 0;
        d->masterLine = master;
        if (feeder)
            set.insertCommandFeeder(type, 4, L, d);
        else
            set.insertCommandPoint(type, 4, L, d);
    };
    QProjectFreeMode source, target;
    source.hasData = true;
    putGuide(source.freeCommands, below, 2);
    putDevice(source.freeCommands, below, 2);
    // Regenerated: a generated guide on the device's own line, its device
    // on the same place.
    putGuide(target.freeCommands, L, 0);
    putDevice(target.freeCommands, L, 0);

    QFreeCarryNotes notes;
    QFreePointCarry carry(source, target,
                          sameSize ? QFreeCarryMap::sameSize(40)
                                   : QFreeCarryMap::resize(40, QRankShift(true, 100, 8, 0, 8, 0, 0)),
                          notes);
    carry.run();
    QVERIFY(notes.isEmpty());
    const QCommand &is = target.freeCommands;
    auto named = [&](int line) {
        const QCommandDevice *g = is.refCommandPoint(2, QPoint(0, line));
        return !g ? QPoint(-2, -2) : feeder ? QPoint(g->getAgoAliExi(), g->getLineAliExi())
                                             : QPoint(g->getAgoPzAp(), g->getLinePzAp());
    };
    const QCommandDevice *d = feeder ? is.refCommandFeeder(type, 4, L) : is.refCommandPoint(type, 4, L);
    QVERIFY(d && d->userFlag == 2);
    QCOMPARE(QPoint(d->masterNeedle, d->masterLine), QPoint(0, below));
    QCOMPARE(named(below), QPoint(4, L));
    QCOMPARE(named(L), QPoint(-1, -1));
    QCOMPARE(testsupport::badLinks(target.freeCommands), QStringList());
}

QTEST_MAIN(TstFreeModeCarryLinks)
#include "tst_freemodecarrylinks.moc"
