// The free-command report's "Ripristina" in a project window: a row put
// back gives back what its edit took with it (a yarn guide's clamps and
// feeder exit, the set-up entries its deletion cleared), every field naming
// a command put back names it where it stands, and what cannot be linked
// again is cleared and said; free mode's OK takes the result, and the file
// read back holds it. On the fixture of tst_freemodecarry.

#include "../auxplanes/freemodecarryfixture.h"

#include "support/commandlinks.h"

#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qautengine.h"
#include "qcommand.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicefeeder.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgfreecmdreport.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"

#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace freemodecarry;

namespace {
// The report's row of a point or feeder at a place ((needle, line), as the
// report shows them from 1) with a change; -1 when it lists none.
int reportRow(const QDlgFreeCmdReport &report, bool feeder, QPoint at, const QString &change)
{
    for (int row = 0; row < report.rowCount(); ++row) {
        const QStringList t = report.rowTexts(row);
        if (t.at(0) == (feeder ? QStringLiteral("Alimentatore") : QStringLiteral("Punto"))
            && t.at(3) == QString::number(at.y() + 1) && t.at(4) == QString::number(at.x() + 1) && t.at(5) == change)
            return row;
    }
    return -1;
}
} // namespace

class TstFreeModeReport : public QObject, protected FreeModeCarryFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(setUpOnce(&error), qPrintable(error));
    }
    void init()
    {
        setUp();
        QDlgCmdDeviceFeeder::setTestHook([](QDlgCmdDeviceFeeder &d) {
            d.setOffset(kOffset);
            return 1;
        });
    }
    void cleanup()
    {
        QDlgCmdDeviceFeeder::setTestHook({});
        QDlgCmdFreeGuiInsert::setTestHook({});
        tearDown();
    }

    void reportPutsBackWhatTheEditTook_data();
    void reportPutsBackWhatTheEditTook();
    void reportSaysWhatItCannotLinkAgain();
    void reportPutsBackOnlyOverItsOwnCommand_data();
    void reportPutsBackOnlyOverItsOwnCommand();
};

void TstFreeModeReport::reportPutsBackWhatTheEditTook_data()
{
    QTest::addColumn<QString>("edit"); // on a generated guide with both clamps and its feeder exit
    QTest::addColumn<QString>("row");  // the one row restored
    QTest::addColumn<int>("back");     // commands put back
    QTest::addColumn<bool>("sole");    // no other guide of its number on its feed
    QTest::newRow("deleted guide, the guide's row") << "delete guide" << "guide" << 4 << false;
    QTest::newRow("deleted guide, its closing clamp's row") << "delete guide" << "clamp" << 4 << false;
    QTest::newRow("deleted guide, its feeder exit's row") << "delete guide" << "feeder" << 4 << false;
    QTest::newRow("deleted sole guide of its number, the guide's row") << "delete guide" << "guide" << 4 << true;
    QTest::newRow("deleted sole guide of its number, its opening clamp's row")
        << "delete guide" << "open clamp" << 4 << true;
    QTest::newRow("deleted closing clamp alone") << "delete clamp" << "clamp" << 1 << false;
    QTest::newRow("deleted feeder exit alone") << "delete feeder" << "feeder" << 1 << false;
    QTest::newRow("moved closing clamp") << "move clamp" << "clamp" << 1 << false;
    QTest::newRow("moved feeder exit") << "move feeder" << "feeder" << 1 << false;
    QTest::newRow("brought guide, the guide's row") << "bring guide" << "guide" << 4 << false;
    QTest::newRow("brought guide, its closing clamp's row") << "bring guide" << "clamp" << 4 << false;
}

// A generated guide deleted in free mode takes its clamps and feeder exit
// with it, and the set-up entries no other guide uses; brought elsewhere,
// it takes them along; a clamp or exit deleted or moved alone leaves the
// guide naming it no more, or where it went. One row of the report put
// back gives back what that edit took with it, and every field naming a
// command put back names it where it stands: free mode's OK takes the
// result, and the file read back holds the guide as the elaboration laid
// it, with no fault of the plane check.
void TstFreeModeReport::reportPutsBackWhatTheEditTook()
{
    QFETCH(QString, edit);
    QFETCH(QString, row);
    QFETCH(int, back);
    QFETCH(bool, sole);
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const QCommand &set = *work->refCommands();
    const int line = (work->getCaricoSize() + 12) * m_nFeeds;
    const QPoint guide = testsupport::firstGeneratedGuide(set, line, true);
    QVERIFY(guide.x() >= 0);
    const QCommandDevice g0(*set.refCommandPoint(2, guide));
    const QPoint open(g0.getAgoPzAp(), g0.getLinePzAp());
    const QPoint close(g0.getAgoPzCh(), g0.getLinePzCh());
    const QPoint exit(g0.getAgoAliExi(), g0.getLineAliExi());
    const int exitType = work->refProjectGuiSetup()->getGuiAlimTipo(g0.feed, g0.number);
    QVERIFY(exitType != 0 && set.hasCommandFeeder(exitType, exit.x(), exit.y()));
    if (sole) {
        // The others of its number on its feed deleted first: its own
        // deletion then clears the set-up's clamp and feeder.
        QList<QPoint> others;
        for (const auto &ln : set.listCommandPoint(2)) {
            const QCommandDevice *g = set.refCommandPoint(2, ln.second, ln.first);
            if (g->feed == g0.feed && g->number == g0.number && QPoint(ln.second, ln.first) != guide)
                others << QPoint(ln.second, ln.first);
        }
        QVERIFY(!others.isEmpty());
        for (const QPoint &o : std::as_const(others))
            QVERIFY(!w->deleteCommandPointFreeMode(2, o).isEmpty());
    }
    QVERIFY(w->showFreeCmdReport());
    const int rowsBefore = w->freeModeManager()->m_pDlgReport->rowCount();
    w->freeModeManager()->m_pDlgReport->hide();
    const QProjectGuiSetup setupBefore(*work->refProjectGuiSetup());
    const QStringList faultsBefore = QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(*work));

    // The edit, and where the restored row stands.
    QCmdChangePointList removed;
    QString change = QStringLiteral("Cancellato");
    QPoint at = row == QLatin1String("guide")        ? guide
                : row == QLatin1String("clamp")      ? close
                : row == QLatin1String("open clamp") ? open
                                                     : exit;
    if (edit == QLatin1String("delete guide")) {
        QCOMPARE(w->deleteCommandPointFreeMode(2, guide).size(), 4);
        QCOMPARE(work->refProjectGuiSetup()->hasGuiPinza(g0.feed, g0.number), !sole);
    } else if (edit == QLatin1String("delete clamp")) {
        QCOMPARE(w->deleteCommandPointFreeMode(3, close).size(), 1);
    } else if (edit == QLatin1String("delete feeder")) {
        QCOMPARE(w->deleteCommandFeederFreeMode(exitType, exit).size(), 1);
    } else if (edit == QLatin1String("move clamp")) {
        QCOMPARE(w->moveCommandPointFreeMode(3, close, removed).size(), 1);
        change = QStringLiteral("Spostato");
        at = close + QPoint(kOffset, 0);
        QCOMPARE(QPoint(set.refCommandPoint(2, guide)->getAgoPzCh(), set.refCommandPoint(2, guide)->getLinePzCh()), at);
    } else if (edit == QLatin1String("move feeder")) {
        QCOMPARE(w->moveCommandFeederFreeMode(exitType, exit, removed).size(), 1);
        change = QStringLiteral("Spostato");
        at = exit + QPoint(kOffset, 0);
    } else {
        // Brought two needles before its place, with everything it takes.
        const QPoint to = guide - QPoint(kOffset, 0);
        QDlgCmdFreeGuiInsert::setTestHook([&g0](QDlgCmdFreeGuiInsert &d) {
            return d.selectGuide(QDlgCmdFreeGuiInsert::eResultBringAfter, g0.number)
                       ? int(QDlgCmdFreeGuiInsert::eResultBringAfter)
                       : 0;
        });
        QCOMPARE(w->insertGuiFreeFreeMode(2, to, removed).size(), 4);
        change = QStringLiteral("Spostato");
        at -= QPoint(kOffset, 0);
    }

    // The one row put back.
    QProjectFreeModeManager *manager = w->freeModeManager();
    QVERIFY(manager && manager->m_pDlgReport);
    QVERIFY(w->showFreeCmdReport());
    QDlgFreeCmdReport *report = manager->m_pDlgReport;
    const int r = reportRow(*report, row == QLatin1String("feeder"), at, change);
    QVERIFY2(r >= 0, qPrintable(QStringLiteral("no row at (%1, %2)").arg(at.x()).arg(at.y())));
    QCOMPARE(report->restoreRows({r}), back);
    QCOMPARE(report->rowCount(), rowsBefore);
    QVERIFY(!report->findChild<QLabel *>(QStringLiteral("labelRestoreNote"))->isVisible());
    report->hide();

    // The guide stands again with both clamps and its exit, each where the
    // elaboration laid it and naming the guide, the guide naming them; the
    // set-up is what it was; the check finds nothing the edit made.
    auto guideWhole = [&](const QCommand &c, const QProjectGuiSetup &setup) {
        const QCommandDevice *g = c.refCommandPoint(2, guide);
        QVERIFY(g);
        QCOMPARE(g->userFlag, 0);
        QCOMPARE(QPoint(g->getAgoPzAp(), g->getLinePzAp()), open);
        QCOMPARE(QPoint(g->getAgoPzCh(), g->getLinePzCh()), close);
        QCOMPARE(QPoint(g->getAgoAliExi(), g->getLineAliExi()), exit);
        for (const QCommandDevice *d : {c.refCommandPoint(3, open), c.refCommandPoint(3, close),
                                        c.refCommandFeeder(exitType, exit)}) {
            QVERIFY(d);
            QCOMPARE(d->userFlag, 0);
            QCOMPARE(QPoint(d->masterNeedle, d->masterLine), guide);
        }
        QCOMPARE(c.refCommandPoint(3, open)->side, 1);
        QCOMPARE(c.refCommandPoint(3, close)->side, 0);
        QVERIFY(setup == setupBefore);
        QCOMPARE(testsupport::badLinks(c), QStringList());
    };
    guideWhole(set, *work->refProjectGuiSetup());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(*work)), faultsBefore);
    const QProjectFreeMode &W = *work->refFreeMode();
    for (const QCommand *record : {&W.deletedGenerated, &W.movedGenerated})
        QVERIFY(!record->hasCommandPoint(2, guide.x(), guide.y()) && !record->hasCommandPoint(3, open.x(), open.y())
                && !record->hasCommandPoint(3, close.x(), close.y())
                && !record->hasCommandFeeder(exitType, exit.x(), exit.y()));

    // Confirmed with the command dock's OK, saved and read back.
    emit w->dockCommand()->signalSaveDockCommandFreeMode();
    QVERIFY(w->projectDoc()->refFreeMode()->freeCommands == set);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("restored.orv"));
    QVERIFY(w->writeProject(file));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(file, reread));
    const QProjectFreeMode &saved = *reread.refFreeMode();
    guideWhole(saved.freeCommands, saved.guiSetup);
    if (QTest::currentTestFailed())
        return;
    QAutEngine::Size size;
    QVERIFY(QAutEngine::elaboratedSize(reread, size, nullptr));
    QCOMPARE(QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(saved.freeCommands, size, &saved.guiSetup)),
             faultsBefore);
}

// A generated closing clamp deleted, then its guide: the guide's record no
// longer names the clamp, so the clamp's row comes back alone, its guide
// gone. It names that guide no more, the report says so, and free mode's
// OK takes the result.
void TstFreeModeReport::reportSaysWhatItCannotLinkAgain()
{
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const QCommand &set = *work->refCommands();
    const int line = (work->getCaricoSize() + 12) * m_nFeeds;
    const QPoint guide = testsupport::firstGeneratedGuide(set, line, false);
    QVERIFY(guide.x() >= 0);
    const QCommandDevice *g = set.refCommandPoint(2, guide);
    const QPoint close(g->getAgoPzCh(), g->getLinePzCh());
    const QStringList faultsBefore = QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(*work));
    QCOMPARE(w->deleteCommandPointFreeMode(3, close).size(), 1);
    QVERIFY(w->deleteCommandPointFreeMode(2, guide).size() >= 1);

    QVERIFY(w->showFreeCmdReport());
    QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport;
    const int r = reportRow(*report, false, close, QStringLiteral("Cancellato"));
    QVERIFY(r >= 0);
    QCOMPARE(report->restoreRows({r}), 1);
    const QCommandDevice *c = set.refCommandPoint(3, close);
    QVERIFY(c);
    QCOMPARE(QPoint(c->masterNeedle, c->masterLine), QPoint(-1, -1));
    QCOMPARE(QPoint(c->linkNeedle, c->linkLine), QPoint(-1, -1));
    QVERIFY(!set.hasCommandPoint(2, guide.x(), guide.y()));
    const QLabel *note = report->findChild<QLabel *>(QStringLiteral("labelRestoreNote"));
    QVERIFY(note && note->isVisible());
    const QString said = QStringLiteral("Ripristino: Pinza (ago %1, rango %2) non nomina più come %3 l'ago %4, "
                                        "rango %5, dove il comando non c'è più.")
                             .arg(close.x() + 1)
                             .arg(close.y() + 1);
    QCOMPARE(note->text(), said.arg(QStringLiteral("guidafilo master")).arg(guide.x() + 1).arg(guide.y() + 1)
                               + QLatin1Char('\n')
                               + said.arg(QStringLiteral("collegamento")).arg(guide.x() + 1).arg(guide.y() + 1));
    QCOMPARE(QAutEngine::faultKeys(QAutEngine::freeCommandFaultList(*work)), faultsBefore);
    report->hide();
    emit w->dockCommand()->signalSaveDockCommandFreeMode();
    QVERIFY(w->projectDoc()->refFreeMode()->freeCommands == set);
}

void TstFreeModeReport::reportPutsBackOnlyOverItsOwnCommand_data()
{
    QTest::addColumn<QString>("edits");   // on a generated guide's clamps and feeder exit
    QTest::addColumn<QString>("rows");    // the rows restored together, by the command each shows
    QTest::addColumn<int>("back");        // commands put back
    QTest::addColumn<int>("refused");     // rows the note tells were not put back
    QTest::addColumn<QString>("openAt");  // where the opening clamp stands afterwards
    QTest::addColumn<int>("openMark");    // and its mark (0: the automatic one)
    QTest::addColumn<QString>("closeAt"); // the same for the closing clamp
    QTest::addColumn<int>("closeMark");
    // The closing clamp changed and moved two needles on, the opening clamp
    // changed and moved onto the closing one's place.
    QTest::newRow("changed clamp moved, another moved onto its place: the first's row")
        << "onto" << "close" << 0 << 1 << "close" << 2 << "moved" << 2;
    QTest::newRow("changed clamp moved, another moved onto its place: the second's row")
        << "onto" << "open" << 1 << 0 << "open" << 3 << "moved" << 2;
    QTest::newRow("changed clamp moved, another moved onto its place: both rows")
        << "onto" << "close open" << 2 << 0 << "open" << 3 << "close" << 3;
    QTest::newRow("changed clamp, its own row") << "change" << "close" << 1 << 0 << "open" << 0 << "close" << 0;
    QTest::newRow("changed clamp moved, its row") << "change move" << "close" << 1 << 0 << "open" << 0 << "close" << 3;
    // The closing clamp moved, the user's own clamp laid at its place, the
    // guide's feeder exit deleted: the exit goes back, the clamp does not.
    QTest::newRow("moved clamp whose place a laid clamp took, with another row")
        << "laid" << "close feeder" << 1 << 1 << "open" << 0 << "moved" << 2;
}

// "Ripristina" puts a row's automatic command back only where the command
// standing at the row's place is the very one the user changed there, or
// where its place is free: a command moved or laid there since stays, and
// the note says which row was not put back and why, also when other rows
// of the same restore went back. Free mode's OK takes the result, and the
// file read back holds it.
void TstFreeModeReport::reportPutsBackOnlyOverItsOwnCommand()
{
    QFETCH(QString, edits);
    QFETCH(QString, rows);
    QFETCH(int, back);
    QFETCH(int, refused);
    QFETCH(QString, openAt);
    QFETCH(int, openMark);
    QFETCH(QString, closeAt);
    QFETCH(int, closeMark);
    QProjectChildWindow *w = guidesWindow();
    QVERIFY(w);
    QProjectDoc *work = w->workProjectDoc();
    const QCommand &set = *work->refCommands();
    const int line = (work->getCaricoSize() + 12) * m_nFeeds;
    const QPoint guide = testsupport::firstGeneratedGuide(set, line, true);
    QVERIFY(guide.x() >= 0);
    const QCommandDevice g0(*set.refCommandPoint(2, guide));
    const QPoint open(g0.getAgoPzAp(), g0.getLinePzAp());
    const QPoint close(g0.getAgoPzCh(), g0.getLinePzCh());
    const QPoint moved = close + QPoint(kOffset, 0);
    const QPoint exit(g0.getAgoAliExi(), g0.getLineAliExi());
    const int exitType = work->refProjectGuiSetup()->getGuiAlimTipo(g0.feed, g0.number);
    QVERIFY(!set.hasCommandPoint(3, moved.x(), moved.y()));
    QCOMPARE((close.y() - open.y()) % m_nFeeds, 0);
    const QMap<QString, QPoint> places{{"open", open}, {"close", close}, {"moved", moved}};
    const QCommandDevice open0(*set.refCommandPoint(3, open));
    const QCommandDevice close0(*set.refCommandPoint(3, close));
    if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
        report->hide();

    // Every editor accepts: a move asks `offset` needles.
    int offset = kOffset;
    QDlgCmdDevice::setTestHook([&offset](QDlgCmdDevice &d) {
        if (d.isMoveMode())
            d.setOffset(offset);
        else
            d.setField(QStringLiteral("spnValue"), kAccepted);
        return 1;
    });
    QCmdChangePointList removed;
    QPoint openNow = open;
    QPoint closeNow = close;
    if (edits != QLatin1String("laid"))
        QCOMPARE(w->modifyCommandPointFreeMode(3, close).size(), 1);
    if (edits != QLatin1String("change")) {
        QCOMPARE(w->moveCommandPointFreeMode(3, close, removed).size(), 1);
        closeNow = moved;
    }
    if (edits == QLatin1String("onto")) {
        QCOMPARE(w->modifyCommandPointFreeMode(3, open).size(), 1);
        offset = close.x() - open.x() + work->projectNeedles() * ((close.y() - open.y()) / m_nFeeds);
        QCOMPARE(w->moveCommandPointFreeMode(3, open, removed).size(), 1);
        openNow = close;
    } else if (edits == QLatin1String("laid")) {
        QCOMPARE(w->insertCommandPointFreeMode(3, close).size(), 1);
        QCOMPARE(w->deleteCommandFeederFreeMode(exitType, exit).size(), 1);
    }
    const QCommandDevice laid = edits == QLatin1String("laid") ? *set.refCommandPoint(3, close) : QCommandDevice();

    // The rows, as the report shows them, restored together.
    QVERIFY(w->showFreeCmdReport());
    QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport;
    auto standingRow = [report](QPoint at) {
        for (const QString &change : {QStringLiteral("Spostato"), QStringLiteral("Modificato")})
            if (const int r = reportRow(*report, false, at, change); r >= 0)
                return r;
        return -1;
    };
    QList<int> chosen;
    for (const QString &row : rows.split(QLatin1Char(' '))) {
        const int r = row == QLatin1String("close")  ? standingRow(closeNow)
                      : row == QLatin1String("open") ? standingRow(openNow)
                                                     : reportRow(*report, true, exit, QStringLiteral("Cancellato"));
        QVERIFY2(r >= 0, qPrintable(row));
        chosen << r;
    }
    // Every refused row shows the closing clamp, whose place is taken.
    const QStringList closeRow = report->rowTexts(chosen.first());
    QCOMPARE(report->restoreRows(chosen), back);
    const QLabel *note = report->findChild<QLabel *>(QStringLiteral("labelRestoreNote"));
    QVERIFY(note);
    QStringList told;
    for (const QString &said : note->text().split(QLatin1Char('\n')))
        if (said.startsWith(QStringLiteral("Non ripristinato")))
            told << said;
    QCOMPARE(told.size(), refused);
    QCOMPARE(note->isVisible(), refused > 0);
    for (const QString &said : std::as_const(told))
        QCOMPARE(said, QStringLiteral("Non ripristinato: %1 %2 (passo %3, rango %4, ago %5, %6): il posto a cui torna "
                                      "(ago %7, rango %8) è occupato da un altro comando.")
                           .arg(closeRow.at(0), closeRow.at(1), closeRow.at(2), closeRow.at(3), closeRow.at(4),
                                closeRow.at(5))
                           .arg(close.x() + 1)
                           .arg(close.y() + 1));
    report->hide();

    // Each clamp where it is expected, the one changed holding the value
    // entered, the automatic one its own; the laid one stays.
    auto clampsAsExpected = [&](const QCommand &c) {
        for (const auto &[where, mark, original] : {std::make_tuple(openAt, openMark, &open0),
                                                     std::make_tuple(closeAt, closeMark, &close0)}) {
            const QPoint at = places.value(where);
            const QCommandDevice *k = c.refCommandPoint(3, at);
            QVERIFY2(k, qPrintable(where));
            QCOMPARE(k->side, original->side);
            QCOMPARE(k->change, mark);
            QCOMPARE(k->value, mark == 0 || edits == QLatin1String("laid") ? original->value : kAccepted);
            QCOMPARE(QPoint(k->masterNeedle, k->masterLine), guide);
        }
        QSet<QPoint> taken{places.value(openAt), places.value(closeAt)};
        if (edits == QLatin1String("laid")) {
            QVERIFY(c.refCommandPoint(3, close) && *c.refCommandPoint(3, close) == laid);
            taken << close;
            QVERIFY(c.hasCommandFeeder(exitType, exit.x(), exit.y()));
        }
        for (const QPoint &at : places)
            QCOMPARE(c.hasCommandPoint(3, at.x(), at.y()), taken.contains(at));
        const QCommandDevice *g = c.refCommandPoint(2, guide);
        QVERIFY(g);
        QCOMPARE(QPoint(g->getAgoPzAp(), g->getLinePzAp()), places.value(openAt));
        QCOMPARE(QPoint(g->getAgoPzCh(), g->getLinePzCh()), places.value(closeAt));
        QCOMPARE(testsupport::badLinks(c), QStringList());
    };
    clampsAsExpected(set);
    if (QTest::currentTestFailed())
        return;

    // Confirmed with the command dock's OK, saved and read back.
    emit w->dockCommand()->signalSaveDockCommandFreeMode();
    QVERIFY(w->projectDoc()->refFreeMode()->freeCommands == set);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("restored.orv"));
    QVERIFY(w->writeProject(file));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(file, reread));
    clampsAsExpected(reread.refFreeMode()->freeCommands);
}

QTEST_MAIN(TstFreeModeReport)
#include "tst_freemodereport.moc"
