// The command model: places and order of the lists, ranges, strips and the
// nearest stitch-motor strip, copies.
#include <QtTest>

#include <functional>

#include "orvdoctestdata.h"
#include "qcommand.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

// The line comes first here, while the calls take the needle before the line. That is why the code
// below passes ln.second ahead of ln.first.
typedef QCommand::LineNeedle LN;

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table of
// rows its namesake is run with. Every test builds its own sets, so none relies on what another
// left behind.
class TstCommands : public QObject
{
    Q_OBJECT

private slots:
    void listsAreOrderedByLineThenNeedle();
    void insertReplacesAndClearDropsEmptyTypes();
    void reinsertingTheStoredCommandKeepsIt();
    void rangeBringingAddWrapsTheCylinder_data();
    void rangeBringingAddWrapsTheCylinder();
    void rangesCopyAndClear();
    void rangeCopyWithinTheSameSet();
    void stepAndStripRanges();
    void nearestStitchMotorStrip();
    void copiesAreDeepAndEqual();
    void copyOverASetLeavesNothingOfIt_data();
    void copyOverASetLeavesNothingOfIt();
    void moveDoesWhatCopiesDo_data();
    void moveDoesWhatCopiesDo();
    void cursorFindsWhatASearchFinds_data();
    void cursorFindsWhatASearchFinds();
    void stepKeysStampChangesWithTheSteps_data();
    void stepKeysStampChangesWithTheSteps();
    void largeSetsWrittenOnceAsWrittenInMemory_data();
    void largeSetsWrittenOnceAsWrittenInMemory();
};

// Makes a command that is told apart by its value alone. The set it is inserted into takes
// ownership.
static QCommandDevice *dev(int value)
{
    auto *d = new QCommandDevice;
    d->value = value;
    return d;
}

void TstCommands::listsAreOrderedByLineThenNeedle()
{
    QCommand c;
    c.insertCommandPoint(2, 5, 3, dev(1));
    c.insertCommandPoint(2, 1, 7, dev(2));
    c.insertCommandPoint(2, 9, 3, dev(3));
    c.insertCommandPoint(0, 0, 0, dev(4));
    QCOMPARE(c.listCommandPointsId(), (QList<int>{0, 2}));
    QCOMPARE(c.listCommandPoint(2), (QList<LN>{{3, 5}, {3, 9}, {7, 1}}));
    QCOMPARE(c.refCommandPoint(2, 9, 3)->value, 3);
    // A QPoint carries the needle as x and the line as y.
    QCOMPARE(c.refCommandPoint(2, QPoint(1, 7))->value, 2);
    QVERIFY(!c.refCommandPoint(2, 3, 5));
    // The trim walks a list from its end while lines are >= L: the order must allow it.
    c.addCommandStep(1, 8);
    c.addCommandStep(1, 2);
    QCOMPARE(c.listCommandStep(1), (QList<int>{2, 8}));
}

// Checks that a place holds one command at most, and that a type vanishes from the id lists along
// with its last command.
void TstCommands::insertReplacesAndClearDropsEmptyTypes()
{
    QCommand c;
    c.insertCommandFeeder(6, 1, 1, dev(1));
    c.insertCommandFeeder(6, 1, 1, dev(2));
    QCOMPARE(c.listCommandFeeder(6).size(), 1);
    QCOMPARE(c.refCommandFeeder(6, 1, 1)->value, 2);
    c.clearCommandFeeder(6, 1, 1);
    QVERIFY(c.listCommandFeedersId().isEmpty());
    QVERIFY(c.isEmpty());
    // The stitch motor is no feeder strip.
    c.insertCommandStrip(0, 4, new QCommandAlim);
    // Id 0 is kept for the stitch motor, so a feeder strip offered under it leaves no trace, and
    // the adding call in the next check returns null.
    QVERIFY(c.listCommandStripsId().isEmpty());
    QVERIFY(!c.addCommandStrip(0, 4));
    c.addCommandStrip(4);
    // The overload without a feeder number adds the motor's strip, which is then listed and
    // cleared under id 0.
    QCOMPARE(c.listCommandStripsId(), QList<int>{0});
    c.clearCommandStrip(0, 4);
    QVERIFY(c.isEmpty());
}

// A caller that edits a stored command and inserts it again at its own place
// (a paste relinking a clamp does) must not have it freed under it.
void TstCommands::reinsertingTheStoredCommandKeepsIt()
{
    QCommand c;
    // The add calls return the stored object itself, so inserting that pointer at the same place
    // makes the old and the new command one. An insert that deleted the old one first would leave
    // a dangling pointer in the set.
    QCommandDevice *point = c.addCommandPoint(2, 4, 5);
    point->value = 7;
    c.insertCommandPoint(2, 4, 5, point);
    QCommandDevice *feeder = c.addCommandFeeder(6, 1, 2);
    c.insertCommandFeeder(6, 1, 2, feeder);
    QCommandDevice *step = c.addCommandStep(1, 3);
    c.insertCommandStep(1, 3, step);
    QCommandMotMgl *motor = c.addCommandStrip(3);
    c.insertCommandStrip(3, motor);
    QCommandAlim *alim = c.addCommandStrip(5, 3);
    c.insertCommandStrip(5, 3, alim);
    // This one is made outside the set: the first insert hands it over, and the second meets its
    // own pointer.
    auto *sock = new QCommandDevice;
    c.insertCommandSock(1, sock);
    c.insertCommandSock(1, sock);
    auto *knit = new QCommandDevice;
    c.insertCommandVellKnit(0, 1, 1, knit);
    c.insertCommandVellKnit(0, 1, 1, knit);

    // Pointers are compared, since an equal copy at the same place would not be enough for a
    // caller still holding the old address.
    QCOMPARE(c.refCommandPoint(2, 4, 5), point);
    QCOMPARE(c.refCommandPoint(2, 4, 5)->value, 7);
    QCOMPARE(c.refCommandFeeder(6, 1, 2), feeder);
    QCOMPARE(c.refCommandStep(1, 3), step);
    QCOMPARE(c.refCommandStrip(3), motor);
    QCOMPARE(c.refCommandStrip(5, 3), alim);
    QCOMPARE(c.refCommandSock(1), sock);
    QCOMPARE(c.refCommandVellKnit(0, 1, 1), knit);
    // A copy reads every one of them.
    QVERIFY(QCommand(c) == c);
}

// The rows are worked out for a cylinder of 100 needles and 8 feeds, the two numbers the test
// passes on.
void TstCommands::rangeBringingAddWrapsTheCylinder_data()
{
    QTest::addColumn<int>("needle");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("wantNeedle");
    QTest::addColumn<int>("wantLine");
    QTest::newRow("inside") << 5 << 3 << 5 << 3;
    // 101 - 100 = 1, and in the next row -2 + 100 = 98.
    QTest::newRow("past the last needle") << 101 << 3 << 1 << 3;
    QTest::newRow("left of needle 0") << -2 << 3 << 98 << 3;
    // -3 + 8 = 5: the line moves up by one full turn of 8, so it stays on the same feed.
    QTest::newRow("below line 0 keeps the feed") << 5 << -3 << 5 << 5;
}

void TstCommands::rangeBringingAddWrapsTheCylinder()
{
    QFETCH(int, needle);
    QFETCH(int, line);
    QCommand c;
    // This overload takes needle and line by reference and writes the wrapped place back, so the
    // checks below read the changed variables.
    QCommandDevice *d = c.addCommandPoint(3, needle, line, 100, 8);
    QVERIFY(d);
    QTEST(needle, "wantNeedle");
    QTEST(line, "wantLine");
    QCOMPARE(c.refCommandPoint(3, needle, line), d);
    // A second add at the same place gives the same command.
    QCOMPARE(c.addCommandPoint(3, needle, line), d);
}

// The source has one point a line, with needle, line and value all equal, so a result shows where
// each command came from. The calls return the places they wrote, listed or removed, in order.
void TstCommands::rangesCopyAndClear()
{
    QCommand src;
    for (int line = 0; line < 10; ++line)
        src.insertCommandPoint(2, line, line, dev(line));
    QCommand dst;
    dst.insertCommandPoint(2, 50, 0, dev(-1));
    const QList<LN> copied = dst.copyCommandPointRange(2, &src, 4, 6, -4);
    QCOMPARE(copied, (QList<LN>{{0, 4}, {1, 5}, {2, 6}}));
    QCOMPARE(dst.refCommandPoint(2, 5, 1)->value, 5);
    QVERIFY(dst.hasCommandPoint(2, 50, 0));
    // Copies, not shared objects.
    dst.refCommandPoint(2, 5, 1)->value = 99;
    QCOMPARE(src.refCommandPoint(2, 5, 5)->value, 5);

    // Given a list, only the named lines are copied: 1 and 8 become 101 and 108.
    QCOMPARE(dst.copyCommandPointRange(2, &src, QList<int>{1, 8}, 100), (QList<LN>{{101, 1}, {108, 8}}));
    QCOMPARE(src.listCommandPointRange(2, QList<int>{3, 30}), (QList<LN>{{3, 3}}));
    // The range may run past the last line; only what was really removed is returned.
    QCOMPARE(src.clearCommandPointRange(2, 7, 100), (QList<LN>{{7, 7}, {8, 8}, {9, 9}}));
    QCOMPARE(src.clearCommandPointRange(2, QList<int>{0, 2}), (QList<LN>{{0, 0}, {2, 2}}));
    // Ten points less the three and the two just cleared.
    QCOMPARE(src.listCommandPoint(2).size(), 5);
    // A null source copies nothing and gives an empty list.
    QVERIFY(dst.copyCommandPointRange(2, nullptr, 0, 9, 0).isEmpty());
}

void TstCommands::rangeCopyWithinTheSameSet()
{
    QCommand c;
    for (int line = 0; line < 4; ++line)
        c.insertCommandFeeder(1, 0, line, dev(line));
    // Overlapping source and target: every source value lands once.
    c.copyCommandFeederRange(1, &c, 0, 3, 2);
    QCOMPARE(c.listCommandFeeder(1).size(), 6);
    QCOMPARE(c.refCommandFeeder(1, 0, 5)->value, 3);
    QCOMPARE(c.refCommandFeeder(1, 0, 2)->value, 0);
}

// Relies on fillCommands with seed 0: kind 0 has steps 0 and 2, kind 1 has steps 1 and 3, and both
// strips have steps 0 to 3.
void TstCommands::stepAndStripRanges()
{
    QCommand src;
    OrvDocTest::fillCommands(src, 0);
    QCommand dst;
    // Of steps 0 and 1 only step 0 is of kind 0, so one step arrives, at 10.
    QCOMPARE(dst.copyCommandStepRange(0, &src, 0, 1, 10), QList<int>{10});
    // Type 0 stands for the motor's strips: steps 1 and 2 move down to 0 and 1.
    QCOMPARE(dst.copyCommandStripRange(0, &src, 1, 2, -1), (QList<int>{0, 1}));
    QCOMPARE(dst.copyCommandStripRange(5, &src, 0, 3, 0), (QList<int>{0, 1, 2, 3}));
    // 20 is the second of the three values that fillCommands gave this strip.
    QCOMPARE(dst.refCommandStrip(5, 2)->getValueFin(2, 1), 20);
    QCOMPARE(dst.clearCommandStripRange(5, 1, 2), (QList<int>{1, 2}));
    QCOMPARE(dst.listCommandStrip(5), (QList<int>{0, 3}));
    QCOMPARE(dst.clearCommandStepRange(0, 0, 100), QList<int>{10});
    // Step 10 was the last one of its kind, so the kind must leave the id list as well.
    QVERIFY(!dst.listCommandStepsId().contains(0));
    // The target has no steps at this point, so no user flag can be found. The flag is then set in
    // the source before the merge, which has to carry it across.
    QVERIFY(!dst.hasCommandStepUser(1));
    src.refCommandStep(1, 1)->userFlag = 1;
    dst.addCommandsStep(&src);
    QVERIFY(dst.hasCommandStepUser(1));
}

// Each strip's flags repeat its step number, so the flags of an answer tell which strip was found.
// The step found comes back through the second argument.
void TstCommands::nearestStitchMotorStrip()
{
    QCommand c;
    for (int step : {2, 5, 9})
        c.addCommandStrip(step)->flags = uint(step);
    int at = 0;
    // The search leaves out the step asked for: from 5 it finds 2, while the Equal variant below
    // stays on 5.
    QCOMPARE(c.refPrevCommandMotMgl(5, at)->flags, 2u);
    QCOMPARE(at, 2);
    QCOMPARE(c.refPrevEqualCommandMotMgl(5, at)->flags, 5u);
    QCOMPARE(c.refNextCommandMotMgl(5, at)->flags, 9u);
    // There is no strip before the first one. The call returns null and sets at to -1, so at must
    // not be used as a step afterwards.
    QVERIFY(!c.refPrevCommandMotMgl(2, at));
    QCOMPARE(at, -1);
    QVERIFY(!c.refNextCommandMotMgl(9, at));
    QCOMPARE(c.refCommandMotMglCar()->flags, 2u);
    c.addCommandStrip(3, 4);
    c.addCommandStrip(3, 8);
    // Feeder 3 is searched among its own strips: the motor strip at step 5 is nearer to 8, yet
    // step 4 is the answer.
    QCOMPARE(c.refPrevCommandAlim(3, 8, at), c.refCommandStrip(3, 4));
    QCOMPARE(at, 4);
}

// Changes one copy and checks that the other keeps its state, which fails if a nested strip or
// device is shared between them.
void TstCommands::copiesAreDeepAndEqual()
{
    QCommand a;
    OrvDocTest::fillCommands(a, 2);
    QCommand b(a);
    QVERIFY(a == b);
    b.refCommandStrip(5, 3)->setStatusRelax(2, 1);
    QVERIFY(a != b);
    QVERIFY(a.refCommandStrip(5, 3)->isStatusWork(2, 1));
    // Assigning again must undo the change made to b, not merely add what b lacks.
    b = a;
    QVERIFY(a == b);
    b.refCommandPoint(3, 7 + 2, 3)->setPointPzCh(1, 1);
    QVERIFY(a != b);
    QCommand vell;
    // Copies a single family, so the points of a must not come along.
    vell.copyCommandVellKnit(&a);
    QCOMPARE(vell.listCommandVellKnit(0).size(), 1);
    QVERIFY(vell.listCommandPointsId().isEmpty());
}

// A copy takes the target's own entries for its commands: whatever the
// target held before (more, fewer or other types and places), the result
// is the source, apart from it.
void TstCommands::copyOverASetLeavesNothingOfIt_data()
{
    QTest::addColumn<int>("targetSeed");
    QTest::addColumn<int>("extraPlaces");
    // A seed of -1 leaves the target without commands.
    QTest::newRow("empty") << -1 << 0;
    // The source uses seed 3. Seed 2 gives lists of the same lengths on the same point lines, with
    // the needles one lower.
    QTest::newRow("same shape") << 2 << 0;
    QTest::newRow("other places") << 5 << 0;
    // The 40 extra rounds add point type 9, feeder 7 and step kind 4, none of which the source
    // has, and lengthen the list of type 3, which it does have.
    QTest::newRow("larger, with a type of its own") << 1 << 40;
}

void TstCommands::copyOverASetLeavesNothingOfIt()
{
    QFETCH(int, targetSeed);
    QFETCH(int, extraPlaces);
    QCommand source;
    OrvDocTest::fillCommands(source, 3);
    QCommand target;
    if (targetSeed >= 0)
        OrvDocTest::fillCommands(target, targetSeed);
    for (int k = 0; k < extraPlaces; ++k) {
        target.insertCommandPoint(k % 2 ? 3 : 9, k, 50 + k, dev(k));
        target.insertCommandFeeder(7, k, k, dev(-k));
        target.addCommandStep(4, k)->value = k;
    }
    target = source;
    QVERIFY(target == source);
    // The id lists are compared on their own, so that a type left behind with no commands in it
    // would show up.
    QCOMPARE(target.listCommandPointsId(), source.listCommandPointsId());
    QCOMPARE(target.listCommandFeedersId(), source.listCommandFeedersId());
    QCOMPARE(target.listCommandStepsId(), source.listCommandStepsId());
    for (int type : source.listCommandPointsId())
        QCOMPARE(target.listCommandPoint(type), source.listCommandPoint(type));
    const LN first = source.listCommandPoint(3).first();
    // Equal contents at different addresses. The write below then has to leave the source's value
    // of 30 alone.
    QVERIFY(target.refCommandPoint(3, first.second, first.first) != source.refCommandPoint(3, first.second, first.first));
    target.refCommandPoint(3, first.second, first.first)->value = -77;
    QVERIFY(source.refCommandPoint(3, first.second, first.first)->value != -77);
}

// Moving points and feeders gives the set that copying them place by place
// gives, the commands themselves changing sets: those given no line stay in
// the source, a place taken keeps its command only when asked to.
void TstCommands::moveDoesWhatCopiesDo_data()
{
    // Rule 0 keeps the line, rule 1 adds 5 but leaves needles divisible by 3 behind, and rule 2
    // turns a line into 60 minus itself.
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("keepTaken");
    QTest::newRow("same lines") << 0 << false;
    QTest::newRow("same lines, taken places kept") << 0 << true;
    QTest::newRow("lines shifted, some left") << 1 << false;
    QTest::newRow("lines reversed") << 2 << false;
    QTest::newRow("lines reversed, taken places kept") << 2 << true;
}

// Works out the result twice, first with single copies into expected and left, then with the two
// move calls, and compares both sets. The expected part must come first, since moving empties the
// source.
void TstCommands::moveDoesWhatCopiesDo()
{
    QFETCH(int, rule);
    QFETCH(bool, keepTaken);
    // Returns the new line, or -1 to leave the command in the source. It also updates the
    // command's own line field, but only when the command is to move.
    auto lineFor = [rule](int, int needle, int line, QCommandDevice &d) {
        int to = line;
        if (rule == 1)
            to = needle % 3 == 0 ? -1 : line + 5;
        else if (rule == 2)
            to = 60 - line;
        if (to >= 0)
            d.line = to;
        return to;
    };
    QCommand source, target;
    for (int line = 0; line < 20; ++line)
        for (int needle = line % 4; needle < 30; needle += 4) {
            source.insertCommandPoint(line % 3, needle, line, dev(line * 100 + needle));
            source.insertCommandFeeder(1, needle, line, dev(-line * 100 - needle));
        }
    for (int line = 0; line < 60; line += 3)
        for (int needle = 0; needle < 30; needle += 6) {
            target.insertCommandPoint(line % 3, needle, line, dev(7000 + line));
            target.insertCommandFeeder(1, needle, line, dev(8000 + line));
        }
    // What copies place by place give.
    QCommand expected(target), left;
    for (int type : source.listCommandPointsId())
        for (const LN &ln : source.listCommandPoint(type)) {
            QCommandDevice d(*source.refCommandPoint(type, ln.second, ln.first));
            const int to = lineFor(type, ln.second, ln.first, d);
            // The two ways of staying differ. A command refused by the rule stays as it was, while
            // one whose target place is taken stays with its line field already changed, because
            // the rule has run on it by then.
            if (to < 0)
                left.insertCommandPoint(type, ln.second, ln.first, new QCommandDevice(*source.refCommandPoint(type, ln.second, ln.first)));
            else if (keepTaken && expected.hasCommandPoint(type, ln.second, to))
                left.insertCommandPoint(type, ln.second, ln.first, new QCommandDevice(d));
            else
                expected.insertCommandPoint(type, ln.second, to, new QCommandDevice(d));
        }
    // The same for feeders, whose values are negative so that they cannot pass for points.
    for (const LN &ln : source.listCommandFeeder(1)) {
        QCommandDevice d(*source.refCommandFeeder(1, ln.second, ln.first));
        const int to = lineFor(1, ln.second, ln.first, d);
        if (to < 0)
            left.insertCommandFeeder(1, ln.second, ln.first, new QCommandDevice(*source.refCommandFeeder(1, ln.second, ln.first)));
        else if (keepTaken && expected.hasCommandFeeder(1, ln.second, to))
            left.insertCommandFeeder(1, ln.second, ln.first, new QCommandDevice(d));
        else
            expected.insertCommandFeeder(1, ln.second, to, new QCommandDevice(d));
    }
    // The address is noted before the move, to prove later that the object itself changed sets and
    // was not copied. Type 1 has no points in the target, so its new place is free under each
    // rule.
    const QCommandDevice *moved = source.refCommandPoint(1, 5, 1);
    QVERIFY(moved);
    target.moveCommandPoints(source, lineFor, keepTaken);
    target.moveCommandFeeders(source, lineFor, keepTaken);
    QVERIFY(target == expected);
    // What remains must match too: under rule 0 without kept places nothing does, and the types
    // must be gone from the id list.
    QVERIFY(source == left);
    QCOMPARE(source.listCommandPointsId(), left.listCommandPointsId());
    // The command itself moved (line 1 goes to 1, 6 or 59, free in the target).
    const int to = rule == 0 ? 1 : rule == 1 ? 6 : 59;
    QCOMPARE(target.refCommandPoint(1, 5, to), moved);
}

// A cursor steps on from the last place asked: asked in any order, at
// places with and without a command, near and far, it answers what a
// search answers.
void TstCommands::cursorFindsWhatASearchFinds_data()
{
    // Each row is a sequence of places, and its order matters, because a cursor's answer may
    // depend on where the previous question left it.
    QTest::addColumn<QList<LN>>("asked");
    QList<LN> every, sparse, gaps;
    for (int line = 0; line < 12; ++line)
        for (int needle = 0; needle < 40; ++needle)
            every << LN(line, needle);
    for (int line = 0; line < 12; line += 5)
        for (int needle = 3; needle < 40; needle += 11)
            sparse << LN(line, needle);
    gaps << LN(0, 0) << LN(0, 1) << LN(11, 39) << LN(11, 39) << LN(12, 0);
    QTest::newRow("every place in order") << every;
    QTest::newRow("far apart") << sparse;
    QTest::newRow("to the end and past it") << gaps;
    // Goes back within a line, back over lines and then forward again, so a cursor that only walks
    // on would miss commands.
    QTest::newRow("backwards") << (QList<LN>{{9, 30}, {9, 2}, {4, 17}, {4, 18}, {0, 0}, {10, 9}});
}

void TstCommands::cursorFindsWhatASearchFinds()
{
    QFETCH(QList<LN>, asked);
    QCommand c;
    // Three points a line, needles moving along; feeders of their own.
    for (int line = 0; line < 12; ++line)
        for (int k = 0; k < 3; ++k) {
            c.insertCommandPoint(4, (line * 7 + k * 13) % 40, line, dev(line * 10 + k));
            c.insertCommandFeeder(4, (line * 3 + k * 5) % 40, line, dev(-line));
        }
    QCommand::PlaceCursor points = c.pointCursor(4);
    QCommand::PlaceCursor feeders = c.feederCursor(4);
    // No point has type 9. A cursor over a missing type must still answer, with null each time.
    QCommand::PlaceCursor none = c.pointCursor(9);
    for (const LN &at : asked) {
        // The plain search serves as the reference. Both cursors are asked in turn, so each has to
        // keep a position of its own.
        QCOMPARE(points.at(at.second, at.first), c.refCommandPoint(4, at.second, at.first));
        QCOMPARE(feeders.at(at.second, at.first), c.refCommandFeeder(4, at.second, at.first));
        QVERIFY(!none.at(at.second, at.first));
    }
}

// Lists of steps are kept against the stamp: every change of which steps
// or strips hold commands changes it.
void TstCommands::stepKeysStampChangesWithTheSteps_data()
{
    // Each row holds a function that is run on a set filled with seed 0. It must really change
    // which steps exist there, which is why the added ones use free numbers such as 20 or 30 and
    // the cleared ones exist.
    QTest::addColumn<std::function<void(QCommand &)>>("change");
    QCommand other;
    OrvDocTest::fillCommands(other, 1);
    other.addCommandStep(0, 40);
    QTest::newRow("step added") << std::function<void(QCommand &)>([](QCommand &c) { c.addCommandStep(0, 20); });
    QTest::newRow("step inserted")
        << std::function<void(QCommand &)>([](QCommand &c) { c.insertCommandStep(0, 21, dev(1)); });
    QTest::newRow("step cleared") << std::function<void(QCommand &)>([](QCommand &c) { c.clearCommandStep(0, 2); });
    QTest::newRow("steps of a kind cleared")
        << std::function<void(QCommand &)>([](QCommand &c) { c.clearCommandStep(0); });
    QTest::newRow("step range cleared")
        << std::function<void(QCommand &)>([](QCommand &c) { c.clearCommandStepRange(0, 0, 100); });
    // The functions capture other by value, as it is gone by the time the test runs. Its steps 1,
    // 3 and 40 of kind 0 arrive at 51, 53 and 90.
    QTest::newRow("step range copied") << std::function<void(QCommand &)>(
        [other](QCommand &c) { c.copyCommandStepRange(0, &other, 0, 100, 50); });
    QTest::newRow("steps merged")
        << std::function<void(QCommand &)>([other](QCommand &c) { c.addCommandsStep(&other); });
    QTest::newRow("motor strip added") << std::function<void(QCommand &)>([](QCommand &c) { c.addCommandStrip(30); });
    QTest::newRow("feeder strip added")
        << std::function<void(QCommand &)>([](QCommand &c) { c.addCommandStrip(5, 30); });
    QTest::newRow("motor strip inserted")
        << std::function<void(QCommand &)>([](QCommand &c) { c.insertCommandStrip(31, new QCommandMotMgl); });
    QTest::newRow("feeder strip inserted")
        << std::function<void(QCommand &)>([](QCommand &c) { c.insertCommandStrip(5, 31, new QCommandAlim); });
    QTest::newRow("motor strip cleared") << std::function<void(QCommand &)>([](QCommand &c) { c.clearCommandStrip(1); });
    QTest::newRow("feeder strip cleared")
        << std::function<void(QCommand &)>([](QCommand &c) { c.clearCommandStrip(5, 1); });
    // Steps 1 to 4 of strip 5 arrive at 41 to 44, clear of the target's 0 to 3.
    QTest::newRow("strip range copied") << std::function<void(QCommand &)>(
        [other](QCommand &c) { c.copyCommandStripRange(5, &other, 0, 100, 40); });
    QTest::newRow("strip range cleared")
        << std::function<void(QCommand &)>([](QCommand &c) { c.clearCommandStripRange(0, 0, 100); });
    QTest::newRow("all cleared") << std::function<void(QCommand &)>([](QCommand &c) { c.clearCommands(); });
    QTest::newRow("copied over") << std::function<void(QCommand &)>([other](QCommand &c) { c = other; });
    QTest::newRow("moved over") << std::function<void(QCommand &)>([other](QCommand &c) {
        // The captured set is const inside the lambda, and moving from it would fall back to a
        // copy. A local copy makes this a real move assignment.
        QCommand moved(other);
        c = std::move(moved);
    });
}

void TstCommands::stepKeysStampChangesWithTheSteps()
{
    QFETCH(std::function<void(QCommand &)>, change);
    QCommand c;
    OrvDocTest::fillCommands(c, 0);
    const quint64 before = c.stepKeysStamp();
    change(c);
    QVERIFY(c.stepKeysStamp() != before);
    // Two sets never share a stamp, nor does a set moved from.
    QCommand copy(c);
    // Even equal sets need different stamps; otherwise a list kept for one could be taken as valid
    // for the other.
    QVERIFY(copy.stepKeysStamp() != c.stepKeysStamp());
    QCommand moved(std::move(copy));
    // The set moved from is read on purpose: it has lost its steps, so it may not keep the stamp
    // that now stands for them.
    QVERIFY(moved.stepKeysStamp() != copy.stepKeysStamp());
    QVERIFY(moved.stepKeysStamp() != c.stepKeysStamp());
}

// Expands to main(), which needs only the class declaration, so the slot bodies below may follow
// it.
QTEST_MAIN(TstCommands)
// A set large enough to be written in parts (by ranges of lines, side by
// side, when written once for a file) gives the bytes written in one go,
// however its places lie over the lines, and reads back as it was.
void TstCommands::largeSetsWrittenOnceAsWrittenInMemory_data()
{
    QTest::addColumn<int>("spread");
    QTest::newRow("places over all lines") << 0;
    QTest::newRow("all on one line") << 1;
    QTest::newRow("most on the last lines, parts left empty") << 2;
    QTest::newRow("two lines far apart") << 3;
    QTest::newRow("negative lines") << 4;
}

// Writes one set in two ways, straight to memory and by measuring then streaming, and expects the
// same bytes. It then reads the streamed bytes into a new set.
void TstCommands::largeSetsWrittenOnceAsWrittenInMemory()
{
    QFETCH(int, spread);
    QCommand set;
    const int count = 30000;
    for (int i = 0; i < count; ++i) {
        int line = i / 7;
        if (spread == 1)
            line = 12;
        else if (spread == 2)
            line = i < 100 ? i : 9000 + i % 5;
        else if (spread == 3)
            line = i % 2 ? 3 : 70000;
        else if (spread == 4)
            line = -(i / 9);
        // With only one or two lines in use, the needle has to be i itself, or commands would
        // replace one another.
        const int needle = spread == 1 || spread == 3 ? i : i % 7;
        QCommandDevice *d = dev(i);
        if (i % 11 == 0)
            d->setOption(QCommandDevice::OptMotMglStep, i / 11);
        // Two thirds of the points get type 0 and the rest type 2. Every odd i adds a feeder at
        // the same place, with the value negated.
        set.insertCommandPoint(i % 3 ? 0 : 2, needle, line, d);
        if (i % 2)
            set.insertCommandFeeder(1, needle, line, dev(-i));
    }
    set.insertCommandStep(4, 10, dev(5));

    QOrvDocWriter memory;
    set.write(memory);
    // As a file is written: measured (the set written once, on the thread
    // pool), then streamed.
    QOrvDocWriter measured{QOrvDocWriter::Measure{}};
    // Has to come before the streaming writer, which is built from this measurement. The set must
    // not change between the two passes.
    set.write(measured);
    QByteArray streamed;
    QOrvDocWriter stream(measured, [&streamed](const char *data, qsizetype n) {
        streamed.append(data, n);
        return true;
    });
    set.write(stream);
    // Finished before the comparison, which needs the whole output.
    QVERIFY(stream.finish());
    // The sizes are compared first, so that a failure prints both numbers; the bytes are then
    // checked without printing them.
    QCOMPARE(streamed.size(), memory.data().size());
    QVERIFY(streamed == memory.data());

    QCommand back;
    QOrvDocReader r(streamed.constData(), streamed.size());
    QVERIFY(back.read(r));
    // Checked besides read(), so that an error the reader notes only at the end also fails the
    // test.
    QVERIFY(r.finish());
    QVERIFY(back == set);
}

#include "tst_commands.moc"
