// The user's free-mode edits follow a new size, inserted or deleted ranks
// and a regeneration at the same size: every edit lands at its new place
// with its record, what cannot follow is noted with the reason, and the
// source copy is never changed.
//
// The free-mode data is made as a user makes it: the demo project,
// elaborated, edited in free-command mode through the project window and
// committed. The regeneration at the new size is the elaboration of the
// project at that size.

#include "freemodecarryfixture.h"

#include "support/commandlinks.h"
#include "support/demomachine.h"

#include "auxplanes/qfreecarrymap.h"
#include "auxplanes/qfreedatacarry.h"
#include "auxplanes/qfreepointcarry.h"
#include "auxplanes/qfreestepcarry.h"
#include "auxplanes/qprojectcreatesizefreecmd.h"
#include "auxplanes/qrankshift.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicecamfree.h"
#include "qdlgcmddeviceguifree.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgfreecmdreport.h"
#include "qmodulemglassociation.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"
#include "qprojectscheme.h"
#include "qprojectsetup.h"

#include <QGraphicsScene>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(QList<QPoint>)

using namespace freemodecarry;

namespace {
constexpr int kDropped = 99;
} // namespace

class TstFreeModeCarry : public QObject, protected FreeModeCarryFixture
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

    void moduleRangesFollowTheNeedles_data();
    void moduleRangesFollowTheNeedles();
    void associationsFollowTheRanks_data();
    void associationsFollowTheRanks();
    void stepsOfAScaledDrawing_data();
    void stepsOfAScaledDrawing();
    void nearSearch_data();
    void nearSearch();
    void freePlace_data();
    void freePlace();

    void newSizeCarriesTheEdits();
    void editsThatCannotFollowAreNoted_data();
    void editsThatCannotFollowAreNoted();
    void insertedAndDeletedRanks_data();
    void insertedAndDeletedRanks();
    void deletedStepAfterRanks_data();
    void deletedStepAfterRanks();
    void freeDrawingFollowsTheRanks_data();
    void freeDrawingFollowsTheRanks();
    void sameSizeKeepsEveryPlace();
    void diameterThresholdDropsTheOtherDevice_data();
    void diameterThresholdDropsTheOtherDevice();
    void scsAbsorptions_data();
    void scsAbsorptions();
    void carryNotesAreSaved();
    void feederStripsCompleted();
    void motorPointQuota_data();
    void motorPointQuota();
};

// ---------------------------------------------------------------- helpers

void TstFreeModeCarry::moduleRangesFollowTheNeedles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QPoint>>("ranges"); // (first, last), 1-based
    QTest::addColumn<QList<QPoint>>("expected");
    const QList<QPoint> halves{{1, 100}, {101, 200}};
    QTest::newRow("touching halves") << 2 << halves << QList<QPoint>{{1, 150}, {151, 300}};
    QTest::newRow("first range truncated") << 2 << QList<QPoint>{{5, 60}} << QList<QPoint>{{7, 90}};
    QTest::newRow("a gap keeps the scaled start")
        << 2 << QList<QPoint>{{5, 60}, {100, 200}} << QList<QPoint>{{7, 90}, {150, 300}};
    // Scaled, 3-3 would land on the old key 4-4 not yet scaled.
    QTest::newRow("scaled range equal to a later one")
        << 2 << QList<QPoint>{{2, 2}, {4, 4}} << QList<QPoint>{{3, 3}, {6, 6}};
    QTest::newRow("degrees are copied unchanged") << 1 << halves << halves;
}

void TstFreeModeCarry::moduleRangesFollowTheNeedles()
{
    QFETCH(int, mode);
    QFETCH(QList<QPoint>, ranges);
    QFETCH(QList<QPoint>, expected);
    const bool collide = QByteArray(QTest::currentDataTag()).startsWith("scaled range");
    const int N0 = collide ? 4 : 200;
    const int N1 = collide ? 6 : 300;

    QProjectFreeMode source;
    source.initStepsAssociation(10);
    source.setStepRangeAssociation(2, 4, 1, qRgb(1, 2, 3));
    QModuleMglAssociation *a = source.addModuleMglAssociation(1);
    a->mode = mode;
    for (const QPoint &r : ranges)
        a->addModuleAssoc(r.x(), r.y(), QStringLiteral("M%1").arg(r.x()));
    const QProjectFreeMode before(source);

    QProjectFreeMode target;
    QFreeDataCarry::carryAssociationsNewSize(source, target, N0, N1);
    QVERIFY(source == before);
    QCOMPARE(target.listStepsAssociation(), source.listStepsAssociation());
    QModuleMglAssociation *t = target.refModuleMglAssociation(1);
    QVERIFY(t);
    QList<QPoint> got;
    for (const auto &r : t->listRanges())
        got << QPoint(r.first, r.second);
    QCOMPARE(got, expected);
    // Each range keeps its text.
    QCOMPARE(t->modulesAssociated(t->listRanges().first()), QStringLiteral("M%1").arg(ranges.first().x()));
}

void TstFreeModeCarry::associationsFollowTheRanks_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("position"); // the drawing line above the clicked rank
    QTest::addColumn<int>("above");
    QTest::addColumn<int>("below");
    QTest::addColumn<QList<int>>("expected"); // the steps' associations afterwards
    // Steps of 8 lines, step s associated with s + 1, module 7 on step 6.
    QTest::newRow("inserted above and below the last line of step 4")
        << true << 40 << 16 << 8 << QList<int>{1, 2, 3, 4, 5, 0, 0, 0, 6, 7, 8, 9};
    QTest::newRow("inserted above the first line of step 5")
        << true << 41 << 8 << 0 << QList<int>{1, 2, 3, 4, 5, 6, 0, 7, 8, 9};
    // The clicked rank, the first line of step 5, comes down to step 4.
    QTest::newRow("deleted above and below the first line of step 5")
        << false << 41 << 8 << 8 << QList<int>{1, 2, 3, 4, 6, 8, 9};
}

// Each step keeps its association where the ranks move it, as its
// commands do; a module no step uses any more goes.
void TstFreeModeCarry::associationsFollowTheRanks()
{
    QFETCH(bool, insert);
    QFETCH(int, position);
    QFETCH(int, above);
    QFETCH(int, below);
    QFETCH(QList<int>, expected);
    QProjectFreeMode source;
    source.initStepsAssociation(9);
    for (int s = 0; s < 9; ++s)
        source.setStepRangeAssociation(s, s, s + 1, qRgb(s, 0, 0));
    source.addModuleMglAssociation(7)->addModuleAssoc(1, 10, QStringLiteral("M7"));
    QProjectFreeMode target;
    QFreeDataCarry::carryAssociationsResize(source, target, QRankShift(insert, position, above, below, 8, 0, 0));
    QCOMPARE(target.listStepsAssociation(), expected);
    const QList<QRgb> colours = target.listStepsRgbAssociation();
    for (int s = 0; s < expected.size(); ++s)
        QCOMPARE(colours.value(s), expected[s] ? qRgb(expected[s] - 1, 0, 0) : QRgb(0));
    QCOMPARE(target.listModuleMglAssociationIndex(), expected.contains(7) ? QList<int>{7} : QList<int>());
}

void TstFreeModeCarry::stepsOfAScaledDrawing_data()
{
    QTest::addColumn<int>("newLines"); // of a drawing of 200 lines, 25 steps of 8, after 2 loading steps
    QTest::addColumn<QList<int>>("edits");    // steps with a speed of the user's
    QTest::addColumn<QList<int>>("carried");  // where they are afterwards, -1 noted
    QTest::addColumn<QList<int>>("reasons");  // of the notes, in the order of the edits
    // Halved: step 2k + 1 shows most of new step k, and a step's command
    // alone lands on the first new step it wins as the project's own does:
    // drawing step 5 on 2, steps 12 and 13 both on 6; the take-down follows
    // the end.
    QTest::newRow("halved") << 100 << QList<int>{2 + 5, 2 + 12, 2 + 13, 28} << QList<int>{2 + 2, -1, 2 + 6, 28 - 13}
                            << QList<int>{int(Note::StepTaken)};
    // One step left: the drawing's steps from 11 on win none.
    QTest::newRow("one step left") << 8 << QList<int>{2 + 24, 2 + 10, 1} << QList<int>{-1, 2, 1}
                                   << QList<int>{int(Note::PastTheDrawing)};
    // The limit of the drawing's steps: its last step (within, where the
    // stretch puts it) and the take-down's first (past it, at the new end).
    QTest::newRow("halved, the drawing's last step and the take-down's first")
        << 100 << QList<int>{2 + 24, 2 + 25} << QList<int>{-1, 2 + 12} << QList<int>{int(Note::PastTheDrawing)};
    QTest::newRow("grown, the drawing's last step and the take-down's first")
        << 240 << QList<int>{2 + 24, 2 + 25} << QList<int>{2 + 29, 2 + 30} << QList<int>();
    QTest::newRow("the same lines: nothing moves") << 200 << QList<int>{2 + 12, 2 + 13} << QList<int>{2 + 12, 2 + 13}
                                                   << QList<int>();
}

// A drawing of another line count: free-mode step commands follow it as
// the project's own step commands do, two that come to one step are not
// laid one over the other, and those with no step left are noted; the steps'
// module associations follow the drawing each new step shows, and one no
// step holds any more is noted.
void TstFreeModeCarry::stepsOfAScaledDrawing()
{
    QFETCH(int, newLines);
    QFETCH(QList<int>, edits);
    QFETCH(QList<int>, carried);
    QFETCH(QList<int>, reasons);
    const int F = 8, L = 2;
    const QFreeCarryMap::Stretch stretch = QFreeCarryMap::stretch(200, newLines, F, L);
    QCOMPARE(stretch.isEmpty(), newLines == 200);
    QProjectFreeMode source;
    source.hasData = true;
    for (int s : edits) {
        QCommandDevice *speed = device(QCommandDevice::KindStep, 0, 0, s);
        speed->userFlag = 2;
        speed->change = 1;
        source.freeCommands.insertCommandStep(0, s, speed);
    }
    // Every old step associated with its own index, 1 up.
    const int steps = L + 25 + 3;
    source.initStepsAssociation(steps);
    for (int s = 0; s < steps; ++s)
        source.setStepRangeAssociation(s, s, s + 1, qRgb(s, 0, 0));
    QProjectFreeMode target;
    QFreeCarryNotes notes;
    const QFreeCarryNotes lost = QFreeDataCarry::carryAssociationsNewSize(source, target, 96, 96, stretch);
    QFreeStepCarry carry(source, target, QFreeCarryMap::newSize(96, 96, stretch), notes);
    carry.run();

    QList<int> noted;
    for (int i = 0; i < edits.size(); ++i) {
        if (carried[i] < 0)
            continue;
        const QCommandDevice *d = target.freeCommands.refCommandStep(0, carried[i]);
        QVERIFY2(d && d->userFlag == 2 && d->change == 1, qPrintable(QString::number(edits[i])));
    }
    QCOMPARE(target.freeCommands.listCommandStep(0).size(), int(std::count_if(carried.cbegin(), carried.cend(),
                                                                              [](int s) { return s >= 0; })));
    for (int i = 0; i < edits.size(); ++i)
        for (const Note &n : std::as_const(notes))
            if (carried[i] < 0 && n.line == edits[i] && n.family == 3 && n.type == 0)
                noted << n.reason;
    QCOMPARE(noted, reasons);
    QCOMPARE(int(notes.size()), int(reasons.size()));

    // Associations: the loading's stay, a drawing step takes the one of the
    // old step it shows most, the take-down follows the end.
    const QList<int> is = target.listStepsAssociation();
    const int newSteps = newLines / F;
    QCOMPARE(is.size(), steps + newSteps - 25);
    for (int b = 0; b < is.size(); ++b) {
        const int old = b < L ? b : b < L + newSteps ? L + stretch.from.value(b - L, b - L) : b + 25 - newSteps;
        QCOMPARE(is[b], old + 1);
    }
    if (newLines == 100) {
        // Step 2k + 1 shows most of new step k: the even steps' go, each named.
        QCOMPARE(stretch.from.mid(0, 3), (QVector<int>{1, 3, 5}));
        QCOMPARE(lost.size(), 13);
        QCOMPARE(QVector<int>({lost.first().family, lost.first().type, lost.first().line, lost.first().reason}),
                 QVector<int>({5, L + 1, L, int(Note::StepDropped)}));
    } else if (newLines == 200) {
        QVERIFY(lost.isEmpty());
    }
}

void TstFreeModeCarry::nearSearch_data()
{
    QTest::addColumn<bool>("feeder");
    QTest::addColumn<int>("standsAt"); // the regenerated command's needle
    QTest::addColumn<int>("kind");     // its kind (the probe's is 0)
    QTest::addColumn<int>("origin");   // its user flag
    QTest::addColumn<int>("from");     // where the search starts
    QTest::addColumn<int>("found");    // -1: not found

    QTest::newRow("at the place") << false << 15 << 0 << 0 << 15 << 15;
    QTest::newRow("two to the right") << false << 17 << 0 << 0 << 15 << 17;
    QTest::newRow("three to the left") << false << 12 << 0 << 0 << 15 << 12;
    QTest::newRow("six away") << false << 21 << 0 << 0 << 15 << -1;
    QTest::newRow("last needle of the cylinder") << false << 299 << 0 << 0 << 297 << 299;
    QTest::newRow("first needle") << false << 0 << 0 << 0 << 3 << 0;
    QTest::newRow("another kind of point") << false << 16 << 1 << 0 << 15 << -1;
    QTest::newRow("a carried edit is no counterpart") << false << 15 << 0 << 2 << 15 << -1;
    QTest::newRow("feeder of another kind, upward") << true << 17 << 1 << 0 << 15 << -1;
    QTest::newRow("feeder of another kind, downward") << true << 13 << 1 << 0 << 15 << -1;
    QTest::newRow("feeder of the same kind") << true << 13 << 0 << 0 << 15 << 13;
}

void TstFreeModeCarry::nearSearch()
{
    QFETCH(bool, feeder);
    QFETCH(int, standsAt);
    QFETCH(int, kind);
    QFETCH(int, origin);
    QFETCH(int, from);
    QFETCH(int, found);

    QProjectFreeMode source, target;
    QFreeCarryNotes notes;
    QFreePointCarry carry(source, target, QFreeCarryMap::newSize(200, 300), notes);
    QCommand set;
    QCommandDevice *d = device(feeder ? 6 : 1, 4, standsAt, 8, 3);
    d->kind = kind;
    d->userFlag = origin;
    if (feeder)
        set.insertCommandFeeder(4, standsAt, 8, d);
    else
        set.insertCommandPoint(4, standsAt, 8, d);
    std::unique_ptr<QCommandDevice> probe(device(1, 4, 0, 0, 3));
    int needle = from;
    QCOMPARE(carry.findNear(set, feeder, *probe, 4, needle, 8), found >= 0);
    if (found >= 0)
        QCOMPARE(needle, found);
}

void TstFreeModeCarry::freePlace_data()
{
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("offset");
    QTest::newRow("left before right") << QList<int>{15} << -1;
    QTest::newRow("left taken") << QList<int>{14, 15} << 1;
    QTest::newRow("both neighbours taken") << QList<int>{14, 15, 16} << -2;
    QList<int> all;
    for (int n = 0; n < 30; ++n)
        all << n;
    QTest::newRow("whole line taken") << all << 0;
}

void TstFreeModeCarry::freePlace()
{
    QFETCH(QList<int>, taken);
    QFETCH(int, offset);
    QProjectFreeMode source, target;
    QFreeCarryNotes notes;
    QFreePointCarry carry(source, target, QFreeCarryMap::newSize(20, 30), notes);
    QCommand set;
    for (int n : taken)
        set.insertCommandPoint(3, n, 5, device(1, 3, n, 5));
    QCOMPARE(carry.freeOffset(set, false, 3, 15, 5), offset);
}

// ---------------------------------------------------------------- runs

void TstFreeModeCarry::newSizeCarriesTheEdits()
{
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int N0 = p->projectNeedles();
    const int N1 = N0 * 3 / 2;
    const int F = m_nFeeds;
    const int first = p->getCaricoSize();
    // The sample's own edits.
    const QPoint sampleCam(24, (first + 8) * F);
    const QPoint sampleChanged(0, (first + 3) * F);
    QList<QPoint> sampleDeleted;
    for (const auto &at : p->refFreeMode()->deletedGenerated.listCommandPoint(2))
        sampleDeleted << QPoint(at.second, at.first);
    QCOMPARE(sampleDeleted.size(), 1);
    QVERIFY(p->refFreeMode()->freeCommands.hasCommandPoint(1, sampleCam.x(), sampleCam.y()));
    // The user's: an inserted cam pair, a changed stitch-motor point, a
    // deleted one and a moved one, each on its own step.
    const QPoint cam(40, (first + 10) * F);
    const QPoint changed(0, (first + 11) * F);
    const QPoint deleted(0, (first + 12) * F);
    const QPoint moved(0, (first + 13) * F);
    QVERIFY(!w->insertCommandPointFreeMode(1, cam).isEmpty());
    QVERIFY(!w->modifyCommandPointFreeMode(0, changed).isEmpty());
    QVERIFY(!w->deleteCommandPointFreeMode(0, deleted).isEmpty());
    QCmdChangePointList removed;
    QVERIFY(!w->moveCommandPointFreeMode(0, moved, removed).isEmpty());
    QVERIFY(w->commitFreeMode());

    const QProjectDoc sourceProject(*p);
    QProjectFreeMode source(*p->refFreeMode());
    const QProjectFreeMode sourceBefore(source);
    QProjectScs sourceScs(*p->refScs());
    QVERIFY(source.hasData);
    const int diameter = p->refMachineInfo()->getDiameter();
    const int rows = p->getHeight();
    QVERIFY(regenerate(w, N1));

    QProjectCreateSizeFreeCmd carry;
    QOrvandoAut aut(w->orvandoDoc());
    carry.init(w->orvandoDoc(), &aut, const_cast<QProjectDoc *>(&sourceProject), &sourceScs, &source);
    carry.setSizeParams(diameter, N0, rows, diameter, rows);
    carry.setResizeParams(0, 0, 0, 0, 0);
    carry.runCreateSize();
    for (const Note &n : carry.notCarried())
        qWarning("not carried: family %d type %d at (%d, %d) change %d reason %d", n.family, n.type, n.needle,
                 n.line, n.change, n.reason);
    QVERIFY(carry.notCarried().isEmpty());

    const QProjectFreeMode &fm = *p->refFreeMode();
    const QCommand &free = fm.freeCommands;
    QVERIFY(fm.hasData);
    QVERIFY(source == sourceBefore);
    // Both cam pairs at the scaled needle, still linked both ways.
    for (const QPoint &at : {sampleCam, cam}) {
        const int n = at.x() * N1 / N0;
        const QCommandDevice *low = free.refCommandPoint(1, n, at.y());
        const QCommandDevice *high = free.refCommandPoint(1, n, at.y() + F);
        QVERIFY(low && high);
        QCOMPARE(low->change, 1);
        QCOMPARE(QPoint(low->needle, low->line), QPoint(n, at.y()));
        QCOMPARE(QPoint(low->linkNeedle, low->linkLine), QPoint(n, at.y() + F));
        QCOMPARE(QPoint(high->linkNeedle, high->linkLine), QPoint(n, at.y()));
        QVERIFY(!free.hasCommandPoint(1, at.x(), at.y()));
    }
    // The changed stitch-motor points took their regenerated counterparts' places.
    for (const QPoint &at : {sampleChanged, changed}) {
        const QCommandDevice *c = free.refCommandPoint(0, at);
        QVERIFY(c);
        QCOMPARE(c->userFlag, 2);
        QCOMPARE(c->change, 3);
        QVERIFY(fm.modifiedGenerated.hasCommandPoint(0, at.x(), at.y()));
        QVERIFY(c->value != fm.modifiedGenerated.refCommandPoint(0, at)->value);
    }
    QCOMPARE(free.refCommandPoint(0, changed)->value, kAccepted);
    // The deleted generated points stay deleted.
    for (const QPoint &at : {sampleDeleted.first(), deleted}) {
        const int type = at == deleted ? 0 : 2;
        const QPoint to(at.x() * N1 / N0, at.y());
        QVERIFY(!free.hasCommandPoint(type, to.x(), to.y()));
        QVERIFY(fm.deletedGenerated.hasCommandPoint(type, to.x(), to.y()));
        QVERIFY(fm.autoCommands.hasCommandPoint(type, to.x(), to.y()));
    }
    // The moved one at its scaled needle; its regenerated counterpart gave way.
    const QPoint movedTo(kOffset * N1 / N0, moved.y());
    const QCommandDevice *m = free.refCommandPoint(0, movedTo);
    QVERIFY(m);
    QCOMPARE(m->change, 2);
    QCOMPARE(QPoint(m->formerNeedle, m->formerLine), moved);
    QVERIFY(!free.hasCommandPoint(0, moved.x(), moved.y()));
    QVERIFY(fm.movedGenerated.hasCommandPoint(0, moved.x(), moved.y()));
    // The drawing of free mode is the project's at the new size.
    QCOMPARE(fm.matrixPixel.columns(), N1);
    QCOMPARE(fm.autoCommands, *p->refCommands());
    // Needle ranges of the modules follow the needles.
    const QList<QModuleMglAssociation::Range> ranges =
        const_cast<QProjectFreeMode &>(fm).refModuleMglAssociation(1)->listRanges();
    QCOMPARE(ranges.size(), 1);
    QCOMPARE(ranges.first().second, N1 / 2);
}

void TstFreeModeCarry::editsThatCannotFollowAreNoted_data()
{
    QTest::addColumn<QString>("loss");
    QTest::addColumn<int>("reason");
    QTest::newRow("moved without its record") << "moved record" << int(Note::NoRecord);
    QTest::newRow("changed without its record") << "changed record" << int(Note::NoRecord);
    QTest::newRow("moved, counterpart not regenerated") << "moved regenerated" << int(Note::NotRegenerated);
    QTest::newRow("unknown mark") << "mark" << int(Note::UnknownMark);
    // The upper cam of an inserted pair taken for a generated one, which
    // the regeneration does not put back: the lower one would name nothing.
    QTest::newRow("cam whose partner is not regenerated") << "partner" << int(Note::NotRegenerated);
}

void TstFreeModeCarry::editsThatCannotFollowAreNoted()
{
    QFETCH(QString, loss);
    QFETCH(int, reason);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    const int N0 = w->projectDoc()->projectNeedles();
    const QPoint at(0, (w->projectDoc()->getCaricoSize() + 15) * m_nFeeds);
    const bool cam = loss == "partner";
    const int type = cam ? 1 : 0;
    QCmdChangePointList removed;
    if (cam)
        QVERIFY(!w->insertCommandPointFreeMode(1, at).isEmpty());
    else if (loss.startsWith("moved"))
        QVERIFY(!w->moveCommandPointFreeMode(0, at, removed).isEmpty());
    else
        QVERIFY(!w->modifyCommandPointFreeMode(0, at).isEmpty());
    QVERIFY(w->commitFreeMode());
    QProjectFreeMode source(*w->projectDoc()->refFreeMode());
    const QPoint place = loss.startsWith("moved") ? QPoint(kOffset, at.y()) : at;
    if (cam)
        source.freeCommands.refCommandPoint(1, at.x(), at.y() + m_nFeeds)->userFlag = 0;
    else if (loss == "moved record")
        source.movedGenerated.clearCommandPoint(0, at.x(), at.y());
    else if (loss == "changed record")
        source.modifiedGenerated.clearCommandPoint(0, at.x(), at.y()); else if (loss == "mark") {
        source.freeCommands.refCommandPoint(0, place)->change = 9;
    }
    QVERIFY(regenerate(w, N0));
    if (loss == "moved regenerated")
        w->projectDoc()->refCommands()->clearCommandPoint(0, at.x(), at.y());

    QProjectCreateSizeFreeCmd carry;
    carry.init(w->orvandoDoc(), nullptr, w->projectDoc(), w->projectDoc()->refScs(), &source);
    carry.setSizeParams(0, N0, 0, 0, 0);
    carry.runCreateSize();
    QCOMPARE(reasons(carry.notCarried()), QList<int>{reason});
    const Note n = carry.notCarried().first();
    QCOMPARE(QPoint(n.needle, n.line), place);
    QCOMPARE(n.family, 1);
    QCOMPARE(n.type, type);
    QCOMPARE(w->projectDoc()->refFreeMode()->carryNotes, carry.notCarried());
    // What stands there is the regenerated command, not a half-carried edit.
    const QCommandDevice *d = w->projectDoc()->refFreeMode()->freeCommands.refCommandPoint(type, place);
    QVERIFY(!d || d->userFlag != 2);
    QCOMPARE(testsupport::badLinks(w->projectDoc()->refFreeMode()->freeCommands), QStringList());

    // The free-command report lists it, with the reason, and cannot restore it.
    QDlgFreeCmdReport report;
    report.setCommandsInfo(w->projectDoc(), nullptr, w->orvandoMachine(), 1);
    int row = -1;
    for (int r = 0; r < report.rowCount(); ++r)
        if (report.rowTexts(r).last().startsWith(QStringLiteral("Non riportato")))
            row = r;
    QVERIFY(row >= 0);
    const QStringList texts = report.rowTexts(row);
    QCOMPARE(texts.at(2), QString::number(place.y() / m_nFeeds + 1));
    QCOMPARE(texts.at(3), QString::number(place.y() + 1));
    QVERIFY(texts.last().size() > QStringLiteral("Non riportato: ").size());
    QVERIFY(!report.isRestorable(row));
}

void TstFreeModeCarry::insertedAndDeletedRanks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("offset");     // lines from the first line of a step to the ranks
    QTest::addColumn<int>("editStep");   // step of the edits, from the step the ranks start in
    QTest::addColumn<int>("expectStep"); // where they go, the same way; kDropped: not carried
    // Two steps of ranks. The edits stand on the first two lines of their
    // step, where a step's commands stand: a step goes with the ranks when
    // its first line does, whether or not the ranks start on a step.
    QTest::newRow("inserted, edit after") << 2 << 0 << 3 << 5;
    QTest::newRow("inserted, edit on the first step") << 2 << 0 << 0 << 2;
    QTest::newRow("inserted, edit before") << 2 << 0 << -1 << -1;
    QTest::newRow("deleted, edit after") << 3 << 0 << 3 << 1;
    QTest::newRow("deleted, edit before") << 3 << 0 << -1 << -1;
    QTest::newRow("deleted, edit on deleted ranks") << 3 << 0 << 1 << kDropped;
    QTest::newRow("inserted inside a step, edit on that step") << 2 << 3 << 0 << 0;
    QTest::newRow("inserted inside a step, edit after") << 2 << 3 << 1 << 3;
    QTest::newRow("deleted inside a step, edit on that step") << 3 << 5 << 0 << 0;
    QTest::newRow("deleted inside a step, edit on the next") << 3 << 5 << 1 << kDropped;
    QTest::newRow("deleted inside a step, edit after") << 3 << 5 << 3 << 1;
}

void TstFreeModeCarry::insertedAndDeletedRanks()
{
    QFETCH(int, mode);
    QFETCH(int, offset);
    QFETCH(int, editStep);
    QFETCH(int, expectStep);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int F = m_nFeeds;
    // Two steps of drawing lines, one feed each, from drawing line 112 on
    // (and `offset` lines higher).
    const int count = 2 * F;
    const int position = 14 * F + offset;
    // The elaborated line of a drawing line counts the loading already.
    const int at = p->refScheme()->lineMglFromDis(14 * F).first / F;
    QCOMPARE(at, 14 + p->getCaricoSize());
    const int s = at + editStep;
    QVERIFY(!w->modifyCommandPointFreeMode(0, QPoint(0, s * F)).isEmpty());
    QVERIFY(!w->insertCommandPointFreeMode(3, QPoint(30, s * F + 1)).isEmpty());
    QVERIFY(!w->insertCommandStepFreeMode(1, s).isEmpty());
    QVERIFY(w->commitFreeMode());
    QProjectFreeMode source(*p->refFreeMode());
    const int rows = p->getHeight();
    QVERIFY(regenerate(w, p->projectNeedles(), position, mode == 2 ? count : -count));
    QCOMPARE(p->getHeight(), mode == 2 ? rows + count : rows - count);

    QProjectCreateSizeFreeCmd carry;
    carryRanks(carry, w, &source, rows, mode, position, count);

    const QCommand &free = p->refFreeMode()->freeCommands;
    if (expectStep == kDropped) {
        QCOMPARE(reasons(carry.notCarried()),
                 QList<int>({int(Note::RanksDeleted), int(Note::RanksDeleted), int(Note::RanksDeleted)}));
        return;
    }
    for (const Note &n : carry.notCarried())
        qWarning("not carried: family %d type %d at (%d, %d) change %d reason %d", n.family, n.type, n.needle,
                 n.line, n.change, n.reason);
    QVERIFY(carry.notCarried().isEmpty());
    const int s2 = at + expectStep;
    const QCommandDevice *changed = free.refCommandPoint(0, 0, s2 * F);
    QVERIFY(changed);
    QCOMPARE(changed->change, 3);
    QCOMPARE(changed->value, kAccepted);
    QVERIFY(p->refFreeMode()->modifiedGenerated.hasCommandPoint(0, 0, s2 * F));
    // The needle never changes and no free place is looked for.
    const QCommandDevice *clamp = free.refCommandPoint(3, 30, s2 * F + 1);
    QVERIFY(clamp);
    QCOMPARE(QPoint(clamp->refNeedle, clamp->refLine), QPoint(30, s2 * F + 1));
    const QCommandDevice *stop = free.refCommandStep(1, s2);
    QVERIFY(stop);
    QCOMPARE(stop->change, 1);
    // The sample's edits below the ranks stay where they were.
    QVERIFY(free.hasCommandPoint(1, 24, (p->getCaricoSize() + 8) * F));
}

void TstFreeModeCarry::deletedStepAfterRanks_data()
{
    QTest::addColumn<bool>("regenerated"); // the regeneration put the command at its new step
    QTest::newRow("regenerated at its new step: it stays deleted") << true;
    QTest::newRow("not regenerated there: no deletion recorded") << false;
}

// A generated step command deleted in free mode, after ranks inserted below
// it: the deletion holds where the regeneration put the command again, and
// is not recorded where nothing stands.
void TstFreeModeCarry::deletedStepAfterRanks()
{
    QFETCH(bool, regenerated);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int F = m_nFeeds;
    // The take-down's first step, where the elaboration puts a speed.
    const int takeDown = p->getCaricoSize() + p->getHeight() / F;
    QVERIFY(!w->deleteCommandStepFreeMode(0, takeDown).isEmpty());
    QVERIFY(w->commitFreeMode());
    QProjectFreeMode source(*p->refFreeMode());
    QVERIFY(source.deletedGenerated.hasCommandStep(0, takeDown));
    const int rows = p->getHeight();
    QVERIFY(regenerate(w, p->projectNeedles(), 14 * F, 2 * F));
    const int moved = takeDown + 2;
    QVERIFY(p->refCommands()->hasCommandStep(0, moved));
    if (!regenerated)
        p->refCommands()->clearCommandStep(0, moved);

    QProjectCreateSizeFreeCmd carry;
    carryRanks(carry, w, &source, rows, 2, 14 * F, 2 * F);
    const QProjectFreeMode &fm = *p->refFreeMode();
    QCOMPARE(fm.deletedGenerated.hasCommandStep(0, moved), regenerated);
    QVERIFY(!fm.freeCommands.hasCommandStep(0, moved));
}

void TstFreeModeCarry::freeDrawingFollowsTheRanks_data()
{
    QTest::addColumn<bool>("drawn");      // cells of the free mode's planes 1 to 3 set
    QTest::addColumn<int>("steps");       // steps inserted (deleted when negative)
    QTest::addColumn<QString>("where");   // at the first rank, the last, or the middle
    QTest::addColumn<int>("freeRows");    // the free drawing's rows beside the project's (0 the same)
    QTest::newRow("other planes empty") << false << 2 << QStringLiteral("middle") << 0;
    QTest::newRow("a cell on plane 2") << true << 2 << QStringLiteral("middle") << 0;
    QTest::newRow("inserted at the first rank") << true << 2 << QStringLiteral("first") << 0;
    QTest::newRow("inserted at the last rank") << true << 1 << QStringLiteral("last") << 0;
    QTest::newRow("deleted in the middle") << true << -2 << QStringLiteral("middle") << 0;
    QTest::newRow("deleted at the first rank") << true << -1 << QStringLiteral("first") << 0;
    QTest::newRow("free drawing lower than the project") << true << 2 << QStringLiteral("middle") << -40;
    QTest::newRow("free drawing taller than the project") << true << -2 << QStringLiteral("middle") << 24;
    QTest::newRow("lower free drawing, empty") << false << 2 << QStringLiteral("first") << -40;
}

// After inserted or deleted ranks the free mode's drawing has the project's
// size: the project's plane 0, and the other planes keep their cells where
// they were, as a resize of the whole drawing keeps them (empty planes stay
// empty, whether made anew or kept).
void TstFreeModeCarry::freeDrawingFollowsTheRanks()
{
    QFETCH(bool, drawn);
    QFETCH(int, steps);
    QFETCH(QString, where);
    QFETCH(int, freeRows);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    QMatrixPixel &before = p->refFreeMode()->matrixPixel;
    const int rows = p->getHeight();
    const int W = p->getWidth();
    const int R = rows + freeRows;
    QVERIFY(R > 8);
    QVERIFY(before.resizeMatrixPixel(W, R));
    for (int plane = 1; plane < QMatrixPixel::PlaneCount; ++plane)
        QVERIFY(before.setPlaneData(plane, QByteArray(qsizetype(W) * R, '\0')));
    if (drawn) {
        before.setPixelPaletteIndex(3, 5, 7, 2);
        before.setPixelPaletteIndex(0, 0, 4, 1);
        before.setPixelPaletteIndex(R - 1, W - 1, 9, 3);
        before.setPixelPaletteIndex(R - 1, 0, 2, 1);
    }
    const QMatrixPixel freeBefore = before;
    QProjectFreeMode source(*p->refFreeMode());
    const int count = steps * m_nFeeds;
    const int span = qAbs(count);
    const int position = where == QLatin1String("first") ? 0
                         : where == QLatin1String("last") ? rows - span
                                                          : 14 * m_nFeeds;
    QVERIFY(position >= 0 && position + span <= rows);
    QVERIFY(regenerate(w, p->projectNeedles(), position, count));
    *p->refFreeMode() = source;

    QProjectCreateSizeFreeCmd carry;
    carryRanks(carry, w, &source, rows, count > 0 ? 2 : 3, position, span);

    const QMatrixPixel &after = p->refFreeMode()->matrixPixel;
    QCOMPARE(after.rows(), rows + count);
    QCOMPARE(after.columns(), W);
    QCOMPARE(after.planeData(0), p->refMatrixPixel()->planeData(0));
    QMatrixPixel expected = freeBefore;
    QVERIFY(expected.resizeMatrixPixel(W, rows + count));
    for (int plane = 1; plane < QMatrixPixel::PlaneCount; ++plane) {
        QVERIFY2(after.planeData(plane) == expected.planeData(plane), qPrintable(QStringLiteral("plane %1").arg(plane)));
        for (int r = 0; r < rows + count; ++r)
            for (int c = 0; c < W; ++c) {
                const uchar want = r < R ? freeBefore.pixelPaletteIndex(r, c, plane) : uchar(0);
                if (after.pixelPaletteIndex(r, c, plane) != want)
                    QFAIL(qPrintable(QStringLiteral("plane %1 cell %2,%3").arg(plane).arg(r).arg(c)));
            }
    }
}

void TstFreeModeCarry::sameSizeKeepsEveryPlace()
{
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QProjectDoc *p = w->projectDoc();
    const int F = m_nFeeds;
    const int first = p->getCaricoSize();
    QCmdChangePointList removed;
    QVERIFY(!w->insertCommandPointFreeMode(1, QPoint(40, (first + 10) * F)).isEmpty());
    QVERIFY(!w->moveCommandPointFreeMode(0, QPoint(0, (first + 11) * F), removed).isEmpty());
    QVERIFY(!w->deleteCommandPointFreeMode(0, QPoint(0, (first + 12) * F)).isEmpty());
    QVERIFY(w->commitFreeMode());
    const QProjectFreeMode before(*p->refFreeMode());
    // Expected: the edited commands, where a deleted generated command stays
    // deleted and every feeder strip has the feeders of the set-up.
    QCommand edited = before.freeCommands;
    for (int type : before.deletedGenerated.listCommandPointsId())
        for (const auto &at : before.deletedGenerated.listCommandPoint(type))
            edited.clearCommandPoint(type, at.second, at.first);
    QFreeStepCarry::completeFeederStrips(edited, *p->refProjectSetup(), m_nFeeds);

    // The article build regenerates at the same size and raises the stamp.
    QOrvandoAut aut(w->orvandoDoc());
    QVERIFY(aut.projectElaborate(false));
    p->refDataEla()->elaStamp += 1;
    QProjectCreateSizeFreeCmd carry;
    carry.init(w->orvandoDoc(), nullptr, nullptr, nullptr, nullptr);
    carry.setSizeParams(0, p->projectNeedles(), p->getHeight(), 0, p->getHeight());
    carry.runSameSize();
    QCOMPARE(carry.notCarried(), QList<Note>());
    const QProjectFreeMode &fm = *p->refFreeMode();
    QCOMPARE(fm.elaStamp, p->refDataEla()->elaStamp);
    QCOMPARE(fm.freeCommands, edited);
    QCOMPARE(fm.movedGenerated, before.movedGenerated);
    QCOMPARE(fm.deletedGenerated, before.deletedGenerated);
    QCOMPARE(fm.modifiedGenerated, before.modifiedGenerated);
    // The SCS data and the set-ups are not touched.
    QCOMPARE(fm.scs, before.scs);
    QCOMPARE(fm.guiSetup, before.guiSetup);
}

void TstFreeModeCarry::diameterThresholdDropsTheOtherDevice_data()
{
    QTest::addColumn<int>("oldDiameter");
    QTest::addColumn<int>("newDiameter");
    QTest::addColumn<int>("dropped"); // step kind, -1 none
    QTest::newRow("down across") << 16 << 12 << 6;
    QTest::newRow("up across") << 12 << 16 << 2;
    QTest::newRow("down to the threshold") << 16 << 14 << -1;
    QTest::newRow("up to the threshold") << 12 << 14 << 2;
}

void TstFreeModeCarry::diameterThresholdDropsTheOtherDevice()
{
    QFETCH(int, oldDiameter);
    QFETCH(int, newDiameter);
    QFETCH(int, dropped);
    QProjectChildWindow *w = freeModeWindow();
    QVERIFY(w);
    QCOMPARE(w->orvandoMachine()->m_nDiameterThreshold, 14);
    QProjectDoc *p = w->projectDoc();
    const int step = p->getCaricoSize() + 14;
    for (int kind : {2, 6})
        QVERIFY(!w->insertCommandStepFreeMode(kind, step).isEmpty());
    QVERIFY(w->commitFreeMode());
    QProjectFreeMode source(*p->refFreeMode());
    const QProjectFreeMode before(source);
    const int N0 = p->projectNeedles();
    QVERIFY(regenerate(w, N0));

    QProjectCreateSizeFreeCmd carry;
    carry.init(w->orvandoDoc(), nullptr, p, p->refScs(), &source);
    carry.setSizeParams(oldDiameter, N0, 0, newDiameter, 0);
    carry.runCreateSize();
    QVERIFY(source == before);
    for (int kind : {2, 6}) {
        const QCommandDevice *d = p->refFreeMode()->freeCommands.refCommandStep(kind, step);
        QCOMPARE(d && d->userFlag == 2, kind != dropped);
    }
    QCOMPARE(reasons(carry.notCarried()), dropped < 0 ? QList<int>() : QList<int>{int(Note::DeviceDropped)});
}

void TstFreeModeCarry::scsAbsorptions_data()
{
    QTest::addColumn<int>("position"); // the drawing line above the clicked rank
    QTest::addColumn<int>("count");    // lines inserted (deleted: negative) above it
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QPoint>("expected"); // new first and last step
    QTest::addColumn<int>("absorption");  // the 100 of feed 0 afterwards
    // Inserting 16 lines at line 80 with 8 feeds: 2 steps at step 10.
    QTest::newRow("wholly before") << 80 << 16 << 3 << 8 << QPoint(3, 8) << 100;
    QTest::newRow("across, stretched") << 80 << 16 << 8 << 11 << QPoint(8, 13) << 150;
    QTest::newRow("wholly after") << 80 << 16 << 12 << 15 << QPoint(14, 17) << 100;
    // Lines inserted inside step 10: it stays, as the project's own ranges
    // and commands stay there (its first line does not move).
    QTest::newRow("starting on the step the lines go into") << 84 << 16 << 10 << 12 << QPoint(10, 14) << 166;
    QTest::newRow("ending on the step the lines go into") << 84 << 16 << 8 << 10 << QPoint(8, 10) << 100;
    // Steps 10 and 11 deleted: a range starting there starts after them.
    QTest::newRow("deleted, starting on the deleted steps") << 80 << -16 << 11 << 14 << QPoint(10, 12) << 75;
    QTest::newRow("deleted inside step 10, ending on it") << 84 << -16 << 8 << 10 << QPoint(8, 10) << 100;
}

void TstFreeModeCarry::scsAbsorptions()
{
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QPoint, expected);
    QFETCH(int, absorption);
    QProjectScs project;
    project.initScs(160);
    QVERIFY(project.insertZone(1, new QProjectScsZone()));
    project.buildScsEla(nullptr, 0, 0);
    QProjectScs source = project;
    const QList<int> zones = source.listZone(QProjectScs::ScsEla);
    QVERIFY(!zones.isEmpty());
    QProjectScsZoneMgl *e = source.refZone(QProjectScs::ScsEla, zones.first())->addZoneMgl();
    e->firstStep = first;
    e->lastStep = last;
    // A list shorter than the feeds is not read past.
    e->setAssorbimenti({100, -1, 40});
    source.setModeControl(true);

    QProjectScs target;
    QFreeDataCarry::carryScsResize(source, project, target, 8, QRankShift(count > 0, position, qAbs(count), 0, 8, 0, 0));
    QVERIFY(target.isModeControl());
    const QProjectScsZoneMgl *t = target.refZone(QProjectScs::ScsEla, zones.first())->refZoneMgl(0);
    QCOMPARE(QPoint(t->firstStep, t->lastStep), expected);
    QCOMPARE(t->getAssorbimenti().size(), 3);
    QCOMPARE(t->getAssorbimento(0), absorption);
    QCOMPARE(t->getAssorbimento(1), -1);

    // A new size scales by the needles.
    QFreeDataCarry::scaleScsAbsorptions(source, 8, 200, 300);
    QCOMPARE(source.refZone(QProjectScs::ScsEla, zones.first())->refZoneMgl(0)->getAssorbimento(0), 150);
}

void TstFreeModeCarry::carryNotesAreSaved()
{
    QProjectFreeMode fm;
    fm.hasData = true;
    Note n;
    n.family = 1;
    n.type = 0;
    n.needle = 3;
    n.line = 24;
    n.change = 2;
    n.reason = Note::NotRegenerated;
    fm.carryNotes << n;
    for (bool withNotes : {true, false}) {
        QProjectFreeMode out(fm);
        if (!withNotes)
            out.carryNotes.clear();
        QOrvDocWriter w;
        out.write(w);
        QOrvDocReader r(w.data());
        QProjectFreeMode in;
        in.carryNotes << n; // a read replaces what was there
        QVERIFY(in.read(r));
        QVERIFY(r.atEnd());
        QCOMPARE(in.carryNotes, out.carryNotes);
    }
}

void TstFreeModeCarry::feederStripsCompleted()
{
    QProjectSetup setup;
    setup.setAlimSetup(1, 1, 5); // feeders 0 and 2 on feed 1
    setup.setAlimDefValues(1, 1, 11, 12, 13);
    setup.setAlimDefValues(1, 3, 31, 32, 33);
    QCommand commands;
    QCommandAlim *a = commands.addCommandStrip(1, 4);
    a->addAlim(0, 2, 7, 7, 7);
    a->setStatusRelax(0, 2);
    commands.addCommandStrip(4);
    QFreeStepCarry::completeFeederStrips(commands, setup, 8);
    QVERIFY(a->hasAlim(0, 0) && a->hasAlim(0, 2));
    QCOMPARE(a->getValueIni(0, 0), 11);
    QCOMPARE(a->getValue3(0, 0), 13);
    QCOMPARE(a->getValueIni(0, 2), 7); // kept
    QVERIFY(a->isStatusWork(0, 0) && a->isStatusWork(0, 2));
    QVERIFY(!a->hasAlim(0, 1));
    QVERIFY(!a->hasAlim(1, 0));
}

void TstFreeModeCarry::motorPointQuota_data()
{
    QTest::addColumn<int>("quotaKind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("option"); // step of the reference
    QTest::addColumn<bool>("slave");  // the line lies in a scheme item of half the feeds
    // Strips at steps 1 and 3 (the reference); quota ini = 10 x feed +
    // step, fin = ini + 500, offsets = 1000 + feed. Line 21 of 8 feeds is
    // step 2, feed index 5.
    const int absMgl = QCommandDevice::QuotaAbsCarMglUnc;
    const int abs = QCommandDevice::QuotaAbsCarUnc;
    QTest::newRow("loading quota, mode 1") << absMgl << 1 << 21 << 1005 + 51 << 1 << false;
    QTest::newRow("loading quota, mode 0") << absMgl << 0 << 21 << 51 << 1 << false;
    QTest::newRow("absolute, reference after") << abs << 1 << 21 << 51 + 1005 << 3 << false;
    QTest::newRow("absolute, no reference before") << abs << 0 << 21 << 51 << 0 << false;
    QTest::newRow("absolute, reference on the step") << abs << 0 << 29 << 53 << 3 << false;
    QTest::newRow("absolute, no strip before") << abs << 0 << 5 << -1 << 0 << false;
    QTest::newRow("relative to the guide") << int(QCommandDevice::QuotaRelGuiMov) << 0 << 29 << 553 << 3 << false;
    // Lines 20..23 of step 2 are slaves of its first four feeds.
    QTest::newRow("slave feed reads the next feed") << abs << 0 << 21 << 61 << 0 << true;
    QTest::newRow("slave on the last feed") << abs << 0 << 23 << 71 << 0 << true;
}

void TstFreeModeCarry::motorPointQuota()
{
    QFETCH(int, quotaKind);
    QFETCH(int, mode);
    QFETCH(int, line);
    QFETCH(int, value);
    QFETCH(int, option);
    QFETCH(bool, slave);
    QProjectScheme scheme;
    scheme.initScheme(64);
    if (slave)
        scheme.addItem(1, 8, 4, false);
    scheme.buildSchemeEla(0, 0);
    QCOMPARE(scheme.isLineFeedSlave(QProjectScheme::SchemeEla, line), slave);
    QCommand commands;
    for (int step : {1, 3}) {
        QCommandMotMgl *m = commands.addCommandStrip(step);
        for (int f = 0; f < 8; ++f) {
            m->setQuota(f, 10 * f + step, 10 * f + step + 500);
            m->setOffsetCarCyl(f, 1000 + f);
        }
        if (step == 3)
            m->flags |= QCommandMotMgl::FlagReference;
    }
    QCommandDevice *d = commands.addCommandPoint(0, 0, line);
    d->quotaKind = quotaKind;
    d->mode = mode;
    d->value = -1;
    QFreeStepCarry::requoteMotorPoints(commands, 8, &scheme);
    QCOMPARE(d->value, value);
    QCOMPARE(d->getOption(QCommandDevice::OptMotMglStep), option);
}

QTEST_MAIN(TstFreeModeCarry)
#include "tst_freemodecarry.moc"

