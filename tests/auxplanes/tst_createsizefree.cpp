// The free-mode data of the demo project at a derived size: rebuilt at a
// new size, with ranks inserted or deleted and with the drawing of another
// line count; the places commands name follow what they name; edits
// follow the scaled drawing or are named in a carry note; an import's
// stitch cells survive the ranks, the article build's save and the next
// Apply. On the fixture of tst_createsize.

#include "createsizefixture.h"

#include "support/commandlinks.h"
#include "support/demomachine.h"

#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "core/qorvandoprompt.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qautengine.h"
#include "qcommand.h"
#include "qdlgassociamgl.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmdmotmglfree.h"
#include "qmatrixpixel.h"
#include "qorvandoaut.h"
#include "qdlgcmddeviceguifree.h"
#include "qdlgcmddevicevel.h"
#include "qdlgfreecmdreport.h"
#include "qfreecommandguard.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qdlgrepositorybrowser.h"
#include "qmodulemglassociation.h"
#include "qnamedplaces.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class TstCreateSizeFree : public QObject, protected CreateSizeFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(setUpOnce()); }
    void cleanupTestCase() { tearDownOnce(); }
    void init() { QVERIFY(setUp(true)); }

    void freeModeDataAtTheDerivedSize_data();
    void freeModeDataAtTheDerivedSize();
    void guideLinksFollowTheRanks_data();
    void guideLinksFollowTheRanks();
    void namesClearedAreTold();
    void changedGuideFollowsItsClampsAtTheArticleSave();
    void freeEditsFollowTheScaledDrawing_data();
    void freeEditsFollowTheScaledDrawing();
    void importedCellsFollowTheRanks();
    void userCommandAtADeletedOnesStep_data();
    void userCommandAtADeletedOnesStep();
};

void TstCreateSizeFree::freeModeDataAtTheDerivedSize_data()
{
    QTest::addColumn<int>("mode");      // 0 new size (15 inch, 1344 needles), 2 ranks inserted, 3 deleted
    QTest::addColumn<int>("stepKind");  // a free-mode step command added; -1 none
    QTest::addColumn<bool>("camPair");  // a free-mode cam pair on lines 176 and 184 added
    QTest::addColumn<QStringList>("left"); // the edits the report lists as not carried: "step/rank/needle"
    QTest::newRow("new size, associations only") << 0 << -1 << false << QStringList();
    QTest::newRow("ranks inserted, associations only") << 2 << -1 << false << QStringList();
    // 15 inch is past the machine's diameter threshold: the step device of
    // the small diameters (kind 2) does not serve it, and its free-mode
    // command cannot follow.
    QTest::newRow("new size, the only edit on a device dropped") << 0 << 2 << false << QStringList{"17//"};
    // Eight ranks deleted over line 184: the upper cam goes with them, and
    // the lower one with it, or its device would open and never close.
    QTest::newRow("ranks deleted under one cam of a pair") << 3 << -1 << true << QStringList{"23/177/41", "24/185/41"};
}

// Free-mode data that holds no edit the derivation can place is rebuilt on
// the derived project all the same: saved at the derived size, it opens in
// free-command mode at that size. Only edits left behind are worth a word,
// and the free-command report lists them.
void TstCreateSizeFree::freeModeDataAtTheDerivedSize()
{
    QFETCH(int, mode);
    QFETCH(int, stepKind);
    QFETCH(bool, camPair);
    QFETCH(QStringList, left);
    QVERIFY(freshFreeMode(stepKind, camPair));
    QVERIFY(!protectedCopy().isEmpty());
    const int h0 = project()->getHeight();
    const int w0 = project()->getWidth();
    const QString target = m_out.filePath(QStringLiteral("free-%1.orv").arg(QTest::currentDataTag()));
    answerSaveWith(target);
    child()->snapshotSourceDoc();
    QSize size;
    if (mode == 0) {
        size = QSize(1344, h0);
        QVERIFY(child()->createNewSize(QStringLiteral("DEMO-Rombi-free"), 15, 1344, false));
    } else if (mode == 2) {
        size = QSize(w0, h0 + 8);
        m_demo.window()->slot_changeDocSize(w0, h0 + 8, 100, 8, 5, false, false, true, false);
        QVERIFY(child()->changeDimensions(h0, mode, h0 - 100, 8, 0));
    } else {
        // The ranks above the clicked one: drawing lines 168 to 175, after
        // the loading's 16 lines.
        const int position = 184 - project()->getCaricoLines();
        const int row = h0 - position;
        size = QSize(w0, h0 - 8);
        m_demo.window()->slot_changeDocSize(w0, h0 - 8, row - 8, 8, 7, false, false, true, false);
        QVERIFY(child()->changeDimensions(h0, mode, position, 8, 0));
    }
    QCOMPARE(QSize(project()->getWidth(), project()->getHeight()), size);
    const QString shown = m_demo.advisors.join(QLatin1Char('\n'));
    QVERIFY2(shown.contains(QStringLiteral("Report comandi liberi")) == !left.isEmpty(), qPrintable(shown));

    QProjectDoc reread;
    QString why;
    QVERIFY2(QOrvandoDoc::loadProjectFile(target, reread, &why), qPrintable(why));
    const QProjectFreeMode &fm = *reread.refFreeMode();
    QVERIFY(fm.hasData);
    QCOMPARE(QSize(fm.matrixPixel.columns(), fm.matrixPixel.rows()), size);
    QVERIFY(reread.refMglPlane());
    QCOMPARE(fm.stitchCells.size(), reread.refMglPlane()->size());
    QCOMPARE(fm.carryNotes.size(), left.size());
    // No cam of the user's is left naming itself or an empty place.
    for (const auto &at : fm.freeCommands.listCommandPoint(1)) {
        const QCommandDevice *cam = fm.freeCommands.refCommandPoint(1, at.second, at.first);
        if (cam->userFlag != 2 || cam->linkLine < 0)
            continue;
        const QString where = QStringLiteral("cam at (%1, %2)").arg(at.second).arg(at.first);
        QVERIFY2(QPoint(cam->linkNeedle, cam->linkLine) != QPoint(at.second, at.first), qPrintable(where));
        QVERIFY2(fm.freeCommands.hasCommandPoint(1, cam->linkNeedle, cam->linkLine), qPrintable(where));
    }

    // Free-command mode on it, from the main window.
    m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:0"), QMessageBox::Yes); // unlock
    if (child()->isFreeModeLocked())
        m_demo.window()->actionByText(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
    m_demo.window()->actionByText(QStringLiteral("Passa in Modalità Comandi &Liberi"))->trigger();
    QVERIFY(child()->isFreeModeActive());
    QCOMPARE(m_demo.plane(0).size(), size);
    if (!left.isEmpty()) {
        m_demo.window()->actionByText(QStringLiteral("Report comandi liberi"))->trigger();
        QDlgFreeCmdReport *report = child()->freeModeManager()->m_pDlgReport;
        QVERIFY(report && report->isVisible());
        QStringList listed;
        for (int r = 0; r < report->rowCount(); ++r) {
            const QStringList texts = report->rowTexts(r);
            if (texts.last().startsWith(QStringLiteral("Non riportato")))
                listed << texts.mid(2, 3).join(QLatin1Char('/'));
        }
        listed.sort();
        QCOMPARE(listed, left);
        report->reject();
    }
    // Left again without keeping anything.
    for (int caseNo : {3, 4, 5})
        m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:%1").arg(caseNo), QMessageBox::Yes);
    m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:2"), QMessageBox::No);
    m_demo.window()->actionByText(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    m_demo.answers.clear();
    QVERIFY2(!child()->isFreeModeActive(), qPrintable(m_demo.advisors.join(QLatin1Char('\n'))));
}

void TstCreateSizeFree::guideLinksFollowTheRanks_data()
{
    QTest::addColumn<int>("mode");     // 2 ranks inserted, 3 deleted, 0 a new size (15 inch, 1344 needles)
    QTest::addColumn<int>("position"); // the drawing line above the clicked rank
    QTest::addColumn<bool>("pasted");  // a guide below the ranks names a clamp pasted on them
    QTest::addColumn<bool>("userGuide"); // a user's guide above the ranks where the elaboration starts one
    // Eight ranks, as the rank tool puts them: over drawing line 168 the
    // guides above move; over line 136 the guides of a whole step go with
    // their clamps.
    QTest::newRow("inserted") << 2 << 168 << false << false;
    QTest::newRow("deleted, guides and their clamps on the ranks") << 3 << 136 << false << false;
    QTest::newRow("deleted, a clamp of a guide below on the ranks") << 3 << 168 << true << false;
    // The pasted clamp, a user's point, goes to its scaled needle; the
    // guide it names is laid again at its own.
    QTest::newRow("new size, a pasted clamp of a guide") << 0 << 168 << true << false;
    // Where the ranks meet, the elaboration starts a guide on a place a
    // moved guide's stop holds, or where a moved guide's clamp stands: the
    // clamps and feeder exit of a guide not laid named the stop as their
    // guide, or the guide laid named the other guide's clamp.
    QTest::newRow("inserted, guides started where moved guides stop") << 2 << 112 << false << false;
    QTest::newRow("deleted, a guide started by a moved guide's clamp") << 3 << 80 << false << false;
    // A user's guide with no clamps stands where the elaboration starts
    // one: the elaboration's own guide, its clamps and feeder exit are not
    // made there, before the ranks or after them.
    QTest::newRow("inserted, a user's guide where one starts") << 2 << 40 << false << true;
    QTest::newRow("deleted, a user's guide where one starts") << 3 << 40 << false << true;
}

// The yarn guides of a protected project with clamps and feeders on them
// (as the yarn-guide association gives them): ranks inserted or deleted under them
// move every place a command names with the commands, and a place on
// deleted ranks is named no more; at a new size a user's point names what
// it named where that now stands. Saved and read back, nothing names an
// empty place, and free-command mode's OK takes the commands.
void TstCreateSizeFree::guideLinksFollowTheRanks()
{
    QFETCH(int, mode);
    QFETCH(int, position);
    QFETCH(bool, pasted);
    QFETCH(bool, userGuide);
    // The faults the free-command check finds in a set of p's commands.
    auto faultsOf = [](const QProjectDoc &p, const QCommand &c, const QProjectGuiSetup *setup) {
        QAutEngine::Size size;
        if (!QAutEngine::elaboratedSize(p, size, nullptr))
            return QStringList{QStringLiteral("no elaborated size")};
        return QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(c, size, setup));
    };
    QVERIFY(testsupport::clampsAndFeedersOnEveryGuide(child()));
    const int first = project()->getCaricoLines() + position;
    const int last = first + 8;
    auto moved = [&](int l) { return l < first ? l : mode == 2 ? l + 8 : l >= last ? l - 8 : -1; };
    QCommand *commands = project()->refCommands();
    if (userGuide) {
        // The first guide with clamps two steps above the ranks made the
        // user's on the command plane, its clamps and feeder exit deleted:
        // so the elaboration leaves that place to it.
        for (const auto &ln : commands->listCommandPoint(2)) {
            QCommandDevice *g = commands->refCommandPoint(2, ln.second, ln.first);
            if (ln.first < last + 16 || !g->hasPointPinzaAp())
                continue;
            for (const QNamedPlaces::Place &n : QNamedPlaces::of(*g, false, 2)) {
                if (n.feeder) {
                    for (int t : commands->listCommandFeedersId())
                        commands->clearCommandFeeder(t, n.needle, n.line);
                } else {
                    commands->clearCommandPoint(n.type, n.needle, n.line);
                }
                QNamedPlaces::clear(*g, n.field);
            }
            g->userFlag = 1;
            break;
        }
        const QStringList faults = faultsOf(*project(), *commands, project()->refProjectGuiSetup());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
    if (pasted) {
        // The closing clamp of the highest guide below the ranks, copied and
        // pasted on them on the command plane: the guide names it there.
        QPair<int, int> below(-1, -1);
        for (const auto &ln : commands->listCommandPoint(2))
            if (ln.first < first && commands->refCommandPoint(2, ln.second, ln.first)->hasPointPinzaCh())
                below = ln;
        QVERIFY(below.first >= 0);
        QCommandDevice *guide = commands->refCommandPoint(2, below.second, below.first);
        auto *clamp = new QCommandDevice(*commands->refCommandPoint(3, guide->getAgoPzCh(), guide->getLinePzCh()));
        clamp->userFlag = 1;
        clamp->needle = 40;
        clamp->line = first + 3;
        commands->insertCommandPoint(3, clamp->needle, clamp->line, clamp);
        guide->setPointPzCh(clamp->needle, clamp->line);
    }
    QVERIFY(freshFreeMode());
    const QCommand before = *project()->refCommands();
    QCOMPARE(testsupport::badLinks(before), QStringList());
    // The faults the project holds (the pasted clamp's copy leaves the clamp
    // copied naming the guide).
    const QStringList faultsBefore =
        faultsOf(*project(), before, project()->refProjectGuiSetup())
        + faultsOf(*project(), project()->refFreeMode()->freeCommands, &project()->refFreeMode()->guiSetup);
    // Guides with clamps on both sides of the ranks; for a deletion, guides
    // on them, or a clamp on them named from below.
    int below = 0, above = 0, inside = 0, intoBlock = 0;
    for (const auto &ln : before.listCommandPoint(2)) {
        const QCommandDevice *g = before.refCommandPoint(2, ln.second, ln.first);
        if (!g->hasPointPinzaAp())
            continue;
        const bool gone = moved(ln.first) < 0;
        (gone ? inside : ln.first < first ? below : above) += 1;
        for (int l : {g->getLinePzAp(), g->getLinePzCh()})
            intoBlock += !gone && moved(l) < 0;
    }
    QVERIFY(below > 0 && above > 0);
    QCOMPARE(intoBlock > 0, pasted);
    QCOMPARE(inside > 0, mode == 3 && !pasted);

    QVERIFY(!protectedCopy().isEmpty());
    const int h0 = project()->getHeight();
    const int w0 = project()->getWidth();
    const QString target = m_out.filePath(QStringLiteral("guides-%1.orv").arg(QTest::currentDataTag()));
    answerSaveWith(target);
    child()->snapshotSourceDoc();
    const int row = h0 - position;
    if (mode == 0) {
        QVERIFY2(child()->createNewSize(QStringLiteral("DEMO-Rombi-guides"), 15, 1344, false),
                 qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
        QCOMPARE(project()->projectNeedles(), 1344);
    } else {
        if (mode == 2)
            m_demo.window()->slot_changeDocSize(w0, h0 + 8, row, 8, 5, false, false, true, false);
        else
            m_demo.window()->slot_changeDocSize(w0, h0 - 8, row - 8, 8, 7, false, false, true, false);
        QVERIFY2(child()->changeDimensions(h0, mode, position, 8, 0),
                 qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
        QCOMPARE(project()->getHeight(), mode == 2 ? h0 + 8 : h0 - 8);
    }
    QVERIFY(QFile::exists(target));

    QProjectDoc reread;
    QString why;
    QVERIFY2(QOrvandoDoc::loadProjectFile(target, reread, &why), qPrintable(why));
    QCOMPARE(testsupport::badLinks(*reread.refCommands()), QStringList());
    QCOMPARE(testsupport::badLinks(reread.refFreeMode()->freeCommands), QStringList());
    // Nor does the derivation make a fault of the free-command check (a
    // clamp or feeder exit naming a guide that does not name it): none of a
    // kind more than the project held.
    const QStringList faultsAfter = faultsOf(reread, *reread.refCommands(), reread.refProjectGuiSetup())
                                    + faultsOf(reread, reread.refFreeMode()->freeCommands,
                                               &reread.refFreeMode()->guiSetup);
    const QStringList made = QFreeCommandGuard::newFaults(faultsBefore, faultsAfter, faultsAfter, true);
    QVERIFY2(made.isEmpty(), qPrintable(made.join(QLatin1Char('\n'))));
    if (mode == 0) {
        // The pasted clamp at its scaled needle names the guide laid again
        // on its line, and that guide's own clamps are its.
        const QCommandDevice *clamp = reread.refCommands()->refCommandPoint(3, 40 * 1344 / w0, first + 3);
        QVERIFY(clamp && clamp->userFlag == 1);
        const QCommandDevice *guide = reread.refCommands()->refCommandPoint(2, clamp->masterNeedle, clamp->masterLine);
        QVERIFY(guide);
        QCOMPARE(QPoint(clamp->linkNeedle, clamp->linkLine), QPoint(clamp->masterNeedle, clamp->masterLine));
    }
    // A guide off the ranks names its clamps where they moved; a clamp on
    // deleted ranks it names no more.
    for (const auto &ln : before.listCommandPoint(2)) {
        if (mode == 0)
            break;
        const QCommandDevice *g = before.refCommandPoint(2, ln.second, ln.first);
        if (!g->hasPointPinzaAp() || moved(ln.first) < 0)
            continue;
        const QCommandDevice *is = reread.refCommands()->refCommandPoint(2, ln.second, moved(ln.first));
        QVERIFY2(is, qPrintable(QStringLiteral("guide at (%1, %2)").arg(ln.second).arg(ln.first)));
        auto expected = [&](int n, int l) { return moved(l) < 0 ? QPoint(-1, -1) : QPoint(n, moved(l)); };
        QCOMPARE(QPoint(is->getAgoPzAp(), is->getLinePzAp()), expected(g->getAgoPzAp(), g->getLinePzAp()));
        QCOMPARE(QPoint(is->getAgoPzCh(), is->getLinePzCh()), expected(g->getAgoPzCh(), g->getLinePzCh()));
    }

    // Free-command mode on the derived project: its OK takes the commands.
    child()->snapshotFreeModeDoc();
    QVERIFY(child()->enterFreeMode(false, true));
    QVERIFY2(child()->commitFreeMode(), qPrintable(m_demo.advisors.join(QLatin1Char('\n'))));
    child()->exitFreeMode();
}

// A user's point whose named place finds nothing of its kind at the new
// size, five needles either way: a clamp pasted on the command plane whose
// guide fields name a place that holds no guide (its guide gone since, as
// an older file holds it). The derived project names it no more, and the
// derivation's closing message says so, field by field, with the command
// and the place.
void TstCreateSizeFree::namesClearedAreTold()
{
    QVERIFY(testsupport::clampsAndFeedersOnEveryGuide(child()));
    QCommand *commands = project()->refCommands();
    const int line = project()->getCaricoLines() + 171;
    QPair<int, int> below(-1, -1);
    for (const auto &ln : commands->listCommandPoint(2))
        if (ln.first < line && commands->refCommandPoint(2, ln.second, ln.first)->hasPointPinzaCh())
            below = ln;
    QVERIFY(below.first >= 0);
    const QCommandDevice *guide = commands->refCommandPoint(2, below.second, below.first);
    // No guide on the named place, nor five needles either way of it.
    QPoint gone(below.second + 20, below.first);
    for (int n = gone.x() - 5; n <= gone.x() + 5; ++n)
        QVERIFY(!commands->hasCommandPoint(2, n, gone.y()));
    auto *clamp = new QCommandDevice(*commands->refCommandPoint(3, guide->getAgoPzCh(), guide->getLinePzCh()));
    clamp->userFlag = 1;
    clamp->needle = 40;
    clamp->line = line;
    clamp->masterNeedle = clamp->linkNeedle = gone.x();
    clamp->masterLine = clamp->linkLine = gone.y();
    QVERIFY(!commands->hasCommandPoint(3, clamp->needle, clamp->line));
    commands->insertCommandPoint(3, clamp->needle, clamp->line, clamp);
    QVERIFY(freshFreeMode());
    QVERIFY(!protectedCopy().isEmpty());
    const QString target = m_out.filePath(QStringLiteral("cleared.orv"));
    answerSaveWith(target);
    child()->snapshotSourceDoc();
    m_demo.advisors.clear();
    QVERIFY2(child()->createNewSize(QStringLiteral("DEMO-Rombi-cleared"), 15, 1344, false),
             qPrintable(m_demo.advisors.join(QLatin1Char('|'))));

    QProjectDoc reread;
    QString why;
    QVERIFY2(QOrvandoDoc::loadProjectFile(target, reread, &why), qPrintable(why));
    QPoint at(-1, -1);
    for (const auto &ln : reread.refCommands()->listCommandPoint(3))
        if (ln.first == line && reread.refCommands()->refCommandPoint(3, ln.second, ln.first)->userFlag == 1)
            at = QPoint(ln.second, ln.first);
    QVERIFY(at.x() >= 0);
    const QCommandDevice *c = reread.refCommands()->refCommandPoint(3, at);
    QCOMPARE(QPoint(c->masterNeedle, c->masterLine), QPoint(-1, -1));
    QCOMPARE(QPoint(c->linkNeedle, c->linkLine), QPoint(-1, -1));
    QCOMPARE(testsupport::badLinks(*reread.refCommands()), QStringList());

    const QString said = m_demo.advisors.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("Nuova taglia creata.")), qPrintable(said));
    for (const char *field : {"guidafilo master", "collegamento"})
        QVERIFY2(said.contains(QStringLiteral("Il comando punto 3 (ago %1, rango %2) non nomina più come %3 l'ago %4, "
                                              "rango %5: il progetto derivato non ha quel comando entro cinque aghi.")
                                   .arg(at.x() + 1)
                                   .arg(at.y() + 1)
                                   .arg(QLatin1String(field))
                                   .arg(gone.x() + 1)
                                   .arg(gone.y() + 1)),
                 qPrintable(said));
}

// A generated guide changed in free mode on a protected project; the
// drawing then starts the guide a needle further on its line, and the
// article build lays the guide and its clamps there. Its save carries the
// free edits at the same size: the changed guide takes the place of the
// guide laid again and names the clamps that stand beside it, and free
// mode's OK takes the result.
void TstCreateSizeFree::changedGuideFollowsItsClampsAtTheArticleSave()
{
    QProjectChildWindow *w = child();
    QProjectDoc *p = project();
    QVERIFY(testsupport::clampsAndFeedersOnEveryGuide(w));
    const int C = p->getCaricoLines();
    const int W = p->getWidth();
    const int H = p->getHeight();
    QCOMPARE(p->projectNeedles(), W);
    // A generated guide in the drawing with both clamps.
    const QCommand &generated = *p->refCommands();
    QPoint guide(-1, -1);
    for (const auto &ln : generated.listCommandPoint(2)) {
        const QCommandDevice *g = generated.refCommandPoint(2, ln.second, ln.first);
        if (guide.x() < 0 && ln.first >= C + 8 && ln.first < C + H - 8 && ln.second >= 1 && ln.second + 16 < W
            && g->value == 1 && g->hasPointPinzaAp() && g->hasPointPinzaCh())
            guide = QPoint(ln.second, ln.first);
    }
    QVERIFY(guide.x() >= 0);
    const QPoint open0(generated.refCommandPoint(2, guide)->getAgoPzAp(), guide.y());

    // Changed in free mode and confirmed.
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(true, true));
    if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
        report->reject();
    QDlgCmdDeviceGuiFree::setTestHook(
        [](QDlgCmdDeviceGuiFree &d) { return int(d.setField(QStringLiteral("spnValue"), 77)); });
    const bool changed = w->modifyCommandPointFreeMode(2, guide).size() == 1;
    QDlgCmdDeviceGuiFree::setTestHook({});
    QVERIFY(changed);
    QVERIFY(w->commitFreeMode());
    w->exitFreeMode();
    QVERIFY(!protectedCopy().isEmpty());

    // The guide's first needle on its line takes the colour beside it.
    QMatrixPixel *m = p->refMatrixPixel();
    QByteArray cells = m->planeData(0);
    const qsizetype row = qsizetype(H - 1 - (guide.y() - C)) * W;
    QVERIFY(cells.at(row + W - 1 - guide.x()) == cells.at(row + W - 1 - (guide.x() + 1)));
    cells[row + W - 1 - guide.x()] = cells.at(row + W - 1 - (guide.x() - 1));
    QVERIFY(m->setPlaneData(0, cells));
    QOrvandoAut aut(w->orvandoDoc());
    QVERIFY(aut.projectElaborate(false));
    const QPoint moved = guide + QPoint(1, 0);
    const QCommandDevice *g1 = p->refCommands()->refCommandPoint(2, moved);
    QVERIFY(g1 && g1->hasPointPinzaAp());
    QCOMPARE(QPoint(g1->getAgoPzAp(), g1->getLinePzAp()), open0 + QPoint(1, 0));

    // The article build's save.
    QVERIFY(p->hasProjectCommandConfirmed());
    w->snapshotFreeModeDoc();
    emit w->dockBuildArt()->signalSaveBuildArt();
    const QCommand &free = p->refFreeMode()->freeCommands;
    const QCommandDevice *g = free.refCommandPoint(2, moved);
    QVERIFY(g);
    QCOMPARE(g->value, 77);
    QCOMPARE(g->change, 3);
    for (const QPoint &c : {QPoint(g->getAgoPzAp(), g->getLinePzAp()), QPoint(g->getAgoPzCh(), g->getLinePzCh())}) {
        const QCommandDevice *clamp = free.refCommandPoint(3, c);
        QVERIFY2(clamp, qPrintable(QStringLiteral("no clamp at (%1, %2)").arg(c.x()).arg(c.y())));
        QCOMPARE(QPoint(clamp->masterNeedle, clamp->masterLine), moved);
    }
    QCOMPARE(testsupport::badLinks(free), QStringList());
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QVERIFY2(w->commitFreeMode(), qPrintable(m_demo.advisors.join(QLatin1Char('\n'))));
    w->exitFreeMode();
}

void TstCreateSizeFree::freeEditsFollowTheScaledDrawing_data()
{
    QTest::addColumn<int>("mode");  // 1 "Dimensione disegno", 0 a new size (15 inch, 1344 needles) with ranks adapted
    QTest::addColumn<int>("ranks"); // mode 1: ranks added (removed: negative)
    QTest::newRow("drawing 64 ranks lower") << 1 << -64;
    QTest::newRow("drawing 24 ranks higher") << 1 << 24;
    QTest::newRow("new size, ranks adapted") << 0 << 0;
}

// Free-mode speeds on a step in the middle of the drawing, one near its top
// and one of the take-down, the stitch-motor point of the middle step
// changed and its stitches associated with a module, on a protected
// project whose drawing then gets another number of ranks: each edit is,
// in the file read back, on the step where the project's own command of
// that step went (a user's stop laid on each), the association beside it,
// or named in a carry note; none is dropped without a word.
void TstCreateSizeFree::freeEditsFollowTheScaledDrawing()
{
    QFETCH(int, mode);
    QFETCH(int, ranks);
    QProjectDoc *p = project();
    const int F = p->projectFeeds();
    const int carico = p->getCaricoSize();
    // The demo: 2 loading steps, 25 of the drawing, the take-down from 27.
    const QList<int> steps{carico + 12, carico + 23, 28};
    QCOMPARE(carico + p->getHeight() / F, 27);
    // The project's own stop on each of those steps, laid by the user.
    QCommand *c = p->refCommands();
    for (int s : steps) {
        QVERIFY(!c->hasCommandStep(1, s));
        auto *stop = new QCommandDevice();
        stop->cmdKind = QCommandDevice::KindStep;
        stop->type = stop->deviceType = 1;
        stop->userFlag = 1;
        c->insertCommandStep(1, s, stop);
    }
    const QPoint motor(0, steps.first() * F);
    QVERIFY(c->hasCommandPoint(0, motor.x(), motor.y()));

    QProjectChildWindow *w = child();
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(true, true));
    if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
        report->reject();
    QDlgCmdDeviceVel::setTestHook([](QDlgCmdDeviceVel &) { return 1; });
    QDlgCmdDeviceMppFree::setTestHook([](QDlgCmdDeviceMppFree &d) {
        d.setField(QStringLiteral("spnValue"), 77);
        return 1;
    });
    for (int s : steps)
        QVERIFY(!w->insertCommandStepFreeMode(0, s).isEmpty());
    QCOMPARE(w->modifyCommandPointFreeMode(0, motor).size(), 1);
    // The middle step's stitches associated with a module of its own.
    constexpr int kAssociation = 4;
    QProjectFreeMode *W = w->workProjectDoc()->refFreeMode();
    W->setStepRangeAssociation(steps.first(), steps.first(), kAssociation, qRgb(1, 2, 3));
    W->addModuleMglAssociation(kAssociation)->addModuleAssoc(1, p->getWidth(), QStringLiteral("modulo.mmg"));
    QDlgCmdDeviceVel::setTestHook({});
    QDlgCmdDeviceMppFree::setTestHook({});
    QVERIFY(w->commitFreeMode());
    w->exitFreeMode();

    QVERIFY(!protectedCopy().isEmpty());
    const int h0 = p->getHeight();
    const QString target = m_out.filePath(QStringLiteral("scaled-%1.orv").arg(QTest::currentDataTag()));
    answerSaveWith(target);
    w->snapshotSourceDoc();
    if (mode == 1)
        QVERIFY2(w->changeDimensions(h0, 1, 0, ranks, 0), qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
    else
        QVERIFY2(w->createNewSize(QStringLiteral("DEMO-Rombi-adapted"), 15, 1344, true),
                 qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
    QVERIFY(project()->getHeight() != h0);

    QProjectDoc reread;
    QString why;
    QVERIFY2(QOrvandoDoc::loadProjectFile(target, reread, &why), qPrintable(why));
    const QCommand &is = *reread.refCommands();
    const QProjectFreeMode &fm = *reread.refFreeMode();
    // Where each step's own stop went, in order.
    QList<int> mapped;
    for (int s : is.listCommandStep(1))
        if (is.refCommandStep(1, s)->userFlag == 1)
            mapped << s;
    QCOMPARE(mapped.size(), steps.size());
    auto noted = [&fm](int family, int type, int line) {
        for (const QProjectFreeMode::CarryNote &n : fm.carryNotes)
            if (n.family == family && n.type == type && n.line == line)
                return true;
        return false;
    };
    int placed = 0;
    for (int i = 0; i < steps.size(); ++i) {
        const QCommandDevice *speed = fm.freeCommands.refCommandStep(0, mapped[i]);
        const QString where = QStringLiteral("speed of step %1, its stop at %2").arg(steps[i]).arg(mapped[i]);
        if (speed && speed->userFlag == 2 && speed->change == 1)
            ++placed;
        else
            QVERIFY2(noted(3, 0, steps[i]), qPrintable(where));
    }
    // The middle step's changed motor point: on the first line of the step
    // its stop went to.
    const QCommandDevice *m = fm.freeCommands.refCommandPoint(0, 0, mapped.first() * F);
    if (m && m->userFlag == 2 && m->change == 3)
        ++placed;
    else
        QVERIFY(noted(1, 0, motor.y()));
    // Nothing of the user's is anywhere else.
    int edits = 0;
    for (int k : fm.freeCommands.listCommandStepsId())
        for (int s : fm.freeCommands.listCommandStep(k))
            edits += fm.freeCommands.refCommandStep(k, s)->userFlag == 2;
    for (const auto &at : fm.freeCommands.listCommandPoint(0))
        edits += fm.freeCommands.refCommandPoint(0, at.second, at.first)->userFlag == 2;
    QCOMPARE(edits, placed);
    // The association goes with the drawing of its step, near the step the
    // step's stop went to, or is named.
    const QList<int> associated = fm.listStepsAssociation();
    const int at = associated.indexOf(kAssociation);
    if (at >= 0) {
        QVERIFY2(qAbs(at - mapped.first()) <= 1, qPrintable(QString::number(at)));
        ++placed;
    } else {
        QVERIFY(noted(5, kAssociation, steps.first()));
    }
    QCOMPARE(placed + int(fm.carryNotes.size()), steps.size() + 2);
}

// Two steps of the demo's free stitch cells, with cells of their own,
// exported and imported into two steps higher up; then 8 ranks inserted
// under them on the protected project, the article build's save (its carry
// at the same size) and a module association changed with Apply: the
// free stitch plane and the file read back hold the import's cells on its
// lines moved up by the ranks, its start cells the same.
void TstCreateSizeFree::importedCellsFollowTheRanks()
{
    QProjectChildWindow *w = child();
    QProjectDoc *p = project();
    const int F = p->projectFeeds();
    const int N = p->projectNeedles();
    const int from = 5, into = 16; // steps, from 0
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
        report->reject();
    QProjectDoc *work = w->workProjectDoc();
    QProjectFreeMode *W = work->refFreeMode();
    const int L0 = work->projectElaLines();
    QCOMPARE(W->stitchCells.size(), qsizetype(L0) * N);
    // The exported steps: cells of their own, and no module laid over them
    // or over the steps they go to.
    for (int s : {from, from + 1, into, into + 1})
        W->setStepRangeAssociation(s, s, 0, 0);
    for (int line = from * F; line < (from + 2) * F; ++line)
        for (int n = 0; n < N; ++n)
            W->stitchCells[qsizetype(L0 - 1 - line) * N + n] = uchar(1 + (line * 3 + n) % 7);
    QVERIFY(w->commitFreeMode());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("celle.ofm"));
    QDlgFreeModeDocExport::setTestHook([](QDlgFreeModeDocExport &d) {
        d.setSteps(from + 1, 2);
        return 1;
    });
    QOrvandoPrompt::setTestHook([file](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(file) : QVariant();
    });
    QVERIFY(w->freeModeManager()->exportFreeModeDoc());
    QDlgRepositoryBrowser::setTestHook([&dir, file](QDlgRepositoryBrowser &b) {
        b.browse(dir.path());
        return b.selectDoc(file) ? 1 : 0;
    });
    QDlgFreeModeDocImport::setTestHook([](QDlgFreeModeDocImport &d) {
        d.setSteps(into + 1, 2);
        d.setFeeds({});
        return 1;
    });
    const bool imported = w->freeModeManager()->importFreeModeDoc();
    QDlgFreeModeDocExport::setTestHook({});
    QDlgRepositoryBrowser::setTestHook({});
    QDlgFreeModeDocImport::setTestHook({});
    answerSaveWith(QString());
    QVERIFY(imported);
    // The import's rows, as free mode holds them, differ from the project's.
    auto rows = [N](const QVector<uchar> &cells, int lines, int first) {
        return cells.mid(qsizetype(lines - 1 - first - 2 * 8 + 1) * N, qsizetype(2 * 8) * N);
    };
    QCOMPARE(F, 8);
    const QVector<uchar> cells = rows(W->stitchCells, L0, into * F);
    QVERIFY(cells != rows(*p->refMglPlane(), L0, into * F));
    emit w->dockCommand()->signalApplyDockCommandFreeMode();
    emit w->dockCommand()->signalSaveDockCommandFreeMode();
    QVERIFY(rows(p->refFreeMode()->stitchCells, L0, into * F) == cells);
    w->exitFreeMode();

    // Eight ranks under them, from drawing line 100.
    QVERIFY(!protectedCopy().isEmpty());
    const int h0 = p->getHeight();
    const QString target = m_out.filePath(QStringLiteral("imported-cells.orv"));
    answerSaveWith(target);
    w->snapshotSourceDoc();
    m_demo.window()->slot_changeDocSize(p->getWidth(), h0 + 8, 100, 8, 5, false, false, true, false);
    QVERIFY(w->changeDimensions(h0, 2, h0 - 100, 8, 0));
    answerSaveWith(QString());
    QCOMPARE(p->getCaricoLines() + h0 - 100, 116);
    const int L1 = p->projectElaLines();
    QCOMPARE(L1, L0 + 8);
    const int moved = into * F + 8;
    QVERIFY(rows(p->refFreeMode()->stitchCells, L1, moved) == cells);
    QVERIFY(rows(p->refFreeMode()->startStitchCells, L1, moved) == cells);
    QProjectDoc derived;
    QVERIFY(QOrvandoDoc::loadProjectFile(target, derived));
    QVERIFY(rows(derived.refFreeMode()->stitchCells, L1, moved) == cells);

    // The article build's save of the protected project carries the
    // free-mode data at the same size.
    QVERIFY(p->hasProjectCommandConfirmed());
    const int stamp = p->refDataEla()->elaStamp;
    w->snapshotFreeModeDoc();
    emit w->dockBuildArt()->signalSaveBuildArt();
    QCOMPARE(p->refDataEla()->elaStamp, stamp + 1);
    QCOMPARE(p->refFreeMode()->elaStamp, stamp + 1);
    QVERIFY(rows(p->refFreeMode()->stitchCells, L1, moved) == cells);

    // Free mode again: another step's module changed, applied, confirmed.
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
        report->reject();
    work = w->workProjectDoc();
    W = work->refFreeMode();
    QList<int> indexes = W->listModuleMglAssociationIndex();
    QVERIFY(indexes.size() >= 2);
    const QString module = W->refModuleMglAssociation(indexes.first())->listModulesAssociated().value(0);
    QVERIFY(!module.isEmpty());
    const int other = indexes.at(1);
    QDlgAssociaMgl::setTestHook([module, other](QDlgAssociaMgl &d) {
        d.setModule(other, module);
        return 1;
    });
    QCOMPARE(w->execAssociaMglFreeMode(), 1);
    QDlgAssociaMgl::setTestHook({});
    emit w->dockCommand()->signalApplyDockCommandFreeMode();
    QVERIFY(rows(W->stitchCells, L1, moved) == cells);
    QVERIFY(rows(*work->refMglPlane(), L1, moved) == cells);
    emit w->dockCommand()->signalSaveDockCommandFreeMode();
    const QString saved = m_out.filePath(QStringLiteral("imported-cells-applied.orv"));
    QVERIFY(w->writeProject(saved));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(saved, reread));
    QVERIFY(rows(reread.refFreeMode()->stitchCells, L1, moved) == cells);
    QVERIFY(rows(reread.refFreeMode()->startStitchCells, L1, moved) == cells);
    w->exitFreeMode();
}

void TstCreateSizeFree::userCommandAtADeletedOnesStep_data()
{
    QTest::addColumn<QString>("carry"); // "save" the article build's save, "size" a new size, "ranks" 8 inserted
    QTest::addColumn<bool>("strip");    // the stitch-motor strip, else the speed (step kind 0)
    QTest::newRow("speed, the article build's save") << "save" << false;
    QTest::newRow("speed, a new size") << "size" << false;
    QTest::newRow("speed, ranks inserted") << "ranks" << false;
    QTest::newRow("stitch-motor strip, the article build's save") << "save" << true;
    QTest::newRow("stitch-motor strip, a new size") << "size" << true;
    QTest::newRow("stitch-motor strip, ranks inserted") << "ranks" << true;
}

// The generated speed (or stitch-motor strip) of the take-down's first step
// deleted in free mode, and one of the user's put at that step: the carry
// of the article build's save, a new size or inserted ranks keeps the
// user's command at the step where its step went, and the deletion stays
// recorded. The free-command report lists the deleted one; its "Ripristina"
// is refused with a word while the user's command stands there. Free
// mode's OK, "Salva" and the file read back keep the user's command.
void TstCreateSizeFree::userCommandAtADeletedOnesStep()
{
    QFETCH(QString, carry);
    QFETCH(bool, strip);
    QProjectChildWindow *w = child();
    QProjectDoc *p = project();
    const int F = p->projectFeeds();
    const int h0 = p->getHeight();
    const int w0 = p->getWidth();
    const int step = p->getCaricoSize() + h0 / F;
    const QCommand &generated = *p->refCommands();
    QVERIFY(strip ? generated.hasCommandStrip(step) : generated.hasCommandStep(0, step));

    // Deleted and put again by the user, confirmed.
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(true, true));
    if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
        report->reject();
    QDlgCmdDeviceVel::setTestHook([](QDlgCmdDeviceVel &d) { return int(d.setField(QStringLiteral("spnValue"), 77)); });
    QDlgCmdMotMglFree::setTestHook([](QDlgCmdMotMglFree &) { return 1; });
    const int steps = p->projectElaSteps();
    const bool edited = strip ? !w->deleteCommandStripFreeMode(0, step).isEmpty()
                                    && !w->insertCommandStripFreeMode(0, step, steps).isEmpty()
                              : !w->deleteCommandStepFreeMode(0, step).isEmpty()
                                    && !w->insertCommandStepFreeMode(0, step).isEmpty();
    QDlgCmdDeviceVel::setTestHook({});
    QDlgCmdMotMglFree::setTestHook({});
    QVERIFY(edited);
    QVERIFY(w->commitFreeMode());
    w->exitFreeMode();
    QVERIFY(!protectedCopy().isEmpty());

    // The carry.
    int moved = step;
    QString target = m_out.filePath(QStringLiteral("deleted-%1.orv").arg(QTest::currentDataTag()));
    answerSaveWith(target);
    w->snapshotSourceDoc();
    m_demo.advisors.clear();
    if (carry == QLatin1String("save")) {
        QOrvandoAut aut(w->orvandoDoc());
        QVERIFY(aut.projectElaborate(false));
        QVERIFY(p->hasProjectCommandConfirmed());
        w->snapshotFreeModeDoc();
        emit w->dockBuildArt()->signalSaveBuildArt();
        m_demo.window()->actionByText(QStringLiteral("Salva"))->trigger();
        QVERIFY(!w->isModified());
        target = w->currentFile();
    } else if (carry == QLatin1String("size")) {
        QVERIFY2(w->createNewSize(QStringLiteral("DEMO-Rombi-deleted"), 15, 1344, false),
                 qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
    } else {
        m_demo.window()->slot_changeDocSize(w0, h0 + 8, 100, 8, 5, false, false, true, false);
        QVERIFY2(w->changeDimensions(h0, 2, h0 - 100, 8, 0), qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
        moved = step + 1;
    }
    auto userCommandStands = [strip, moved](const QProjectFreeMode &fm) {
        int flag = 0;
        int change = 0;
        if (strip) {
            const QCommandMotMgl *m = fm.freeCommands.refCommandStrip(moved);
            QVERIFY2(m, "no stitch-motor strip at the step");
            flag = m->userFlag;
            change = m->change;
            QVERIFY(fm.deletedGenerated.hasCommandStrip(moved));
        } else {
            const QCommandDevice *d = fm.freeCommands.refCommandStep(0, moved);
            QVERIFY2(d, "no speed at the step");
            flag = d->userFlag;
            change = d->change;
            QVERIFY(fm.deletedGenerated.hasCommandStep(0, moved));
        }
        QCOMPARE(flag, 2);
        QCOMPARE(change, 1);
    };
    userCommandStands(*project()->refFreeMode());
    if (QTest::currentTestFailed())
        return;
    {
        QProjectDoc reread;
        QString why;
        QVERIFY2(QOrvandoDoc::loadProjectFile(target, reread, &why), qPrintable(why));
        userCommandStands(*reread.refFreeMode());
        if (QTest::currentTestFailed())
            return;
    }

    // Free-command mode on it, from the main window; the deleted one's row
    // restored.
    m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:0"), QMessageBox::Yes); // unlock
    if (child()->isFreeModeLocked())
        m_demo.window()->actionByText(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
    m_demo.advisors.clear();
    m_demo.window()->actionByText(QStringLiteral("Passa in Modalità Comandi &Liberi"))->trigger();
    QVERIFY2(child()->isFreeModeActive(), qPrintable(m_demo.advisors.join(QLatin1Char('|'))));
    m_demo.window()->actionByText(QStringLiteral("Report comandi liberi"))->trigger();
    QDlgFreeCmdReport *report = child()->freeModeManager()->m_pDlgReport;
    QVERIFY(report && report->isVisible());
    const QString family = strip ? QStringLiteral("Striscia") : QStringLiteral("Passo");
    int row = -1;
    for (int r = 0; r < report->rowCount(); ++r) {
        const QStringList t = report->rowTexts(r);
        if (t.at(0) == family && t.at(2) == QString::number(moved + 1) && t.at(5) == QStringLiteral("Cancellato"))
            row = r;
    }
    QVERIFY(row >= 0);
    const QStringList shown = report->rowTexts(row);
    QCOMPARE(report->restoreRows({row}), 0);
    const QLabel *note = report->findChild<QLabel *>(QStringLiteral("labelRestoreNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Non ripristinato: %1 %2 (passo %3, Cancellato): al suo passo c'è un altro "
                                          "comando.")
                               .arg(shown.at(0), shown.at(1), shown.at(2)));
    userCommandStands(*child()->workProjectDoc()->refFreeMode());
    report->reject();

    // Confirmed, saved and read back.
    emit child()->dockCommand()->signalSaveDockCommandFreeMode();
    QVERIFY(child()->projectDoc()->refFreeMode()->freeCommands == *child()->workProjectDoc()->refCommands());
    answerSaveWith(target);
    m_demo.window()->actionByText(QStringLiteral("Salva"))->trigger();
    QVERIFY(!child()->isModified());
    QProjectDoc reread;
    QString why;
    QVERIFY2(QOrvandoDoc::loadProjectFile(child()->currentFile(), reread, &why), qPrintable(why));
    userCommandStands(*reread.refFreeMode());
    // Left again without keeping anything.
    for (int caseNo : {3, 4, 5})
        m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:%1").arg(caseNo), QMessageBox::Yes);
    m_demo.answers.insert(QStringLiteral("execFreeCmdModeAdvisor:2"), QMessageBox::No);
    m_demo.window()->actionByText(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    m_demo.answers.clear();
    QVERIFY(!child()->isFreeModeActive());
}

QTEST_MAIN(TstCreateSizeFree)
#include "tst_createsizefree.moc"
