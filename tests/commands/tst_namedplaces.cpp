// The places a command names, field by field: each field set is written to
// its own member of the command and to no other, listed once with the kind
// of command it names, moved with the command by the line shift of the
// manual-commands files, and cleared. A field left out of the list, or
// written to its neighbour, fails its row.

#include "commands/qprojectfreemodemanager.h"

#include "qautengine.h"
#include "qcommand.h"
#include "qcommanddevice.h"
#include "qfreecommandguard.h"
#include "qfreefaultmap.h"
#include "qnamedplaces.h"
#include "qprojectguisetup.h"
#include "qprojectsetup.h"

#include <QPoint>
#include <QTest>

namespace {

constexpr int kMotor = 0;
constexpr int kCam = 1;
constexpr int kGuide = 2;
constexpr int kClamp = 3;

typedef QNamedPlaces::Field Field;

// A new field needs its row below and its member here.
static_assert(QNamedPlaces::MotorExit == 11, "every field of QNamedPlaces has its rows in this table");
constexpr int kFieldCount = QNamedPlaces::MotorExit + 1;

// The member of the command a field stands for, read without QNamedPlaces.
QPoint memberOf(const QCommandDevice &d, int field)
{
    switch (field) {
    case QNamedPlaces::Master:
        return QPoint(d.masterNeedle, d.masterLine);
    case QNamedPlaces::SlaveMaster:
        return QPoint(d.slaveMasterNeedle, d.slaveMasterLine);
    case QNamedPlaces::Link:
        return QPoint(d.linkNeedle, d.linkLine);
    case QNamedPlaces::Next:
        return QPoint(d.nextNeedle, d.nextLine);
    case QNamedPlaces::ClampOpen:
        return QPoint(d.getAgoPzAp(), d.getLinePzAp());
    case QNamedPlaces::ClampClose:
        return QPoint(d.getAgoPzCh(), d.getLinePzCh());
    case QNamedPlaces::FeederExit:
        return QPoint(d.getAgoAliExi(), d.getLineAliExi());
    case QNamedPlaces::SlaveClampOpen:
        return QPoint(d.getManualSlaveAgoPinAp(), d.getManualSlaveLinePinAp());
    case QNamedPlaces::SlaveClampClose:
        return QPoint(d.getManualSlaveAgoPinCh(), d.getManualSlaveLinePinCh());
    case QNamedPlaces::SlaveFeederExit:
        return QPoint(d.getManualSlaveAgoAliEx(), d.getManualSlaveLineAliEx());
    case QNamedPlaces::MotorEntry:
        return QPoint(d.getAgoMotEnt(), d.getLineMotEnt());
    case QNamedPlaces::MotorExit:
        return QPoint(d.getAgoMotExi(), d.getLineMotExi());
    }
    return QPoint(-2, -2);
}

QString fieldName(int field)
{
    static const char *const names[] = {"master",           "slave master",      "link",        "next",
                                        "clamp open",       "clamp close",       "feeder exit", "slave clamp open",
                                        "slave clamp close", "slave feeder exit", "motor entry", "motor exit"};
    return QString::fromLatin1(names[field]);
}

} // namespace

class TstNamedPlaces : public QObject
{
    Q_OBJECT

private slots:
    void everyField_data();
    void everyField();
    // The plane check of free mode finds a fault in each field.
    void checkFindsEveryField_data() { everyField_data(); }
    void checkFindsEveryField();
    // The debug guard's rule: a fault after an operation that was not there
    // before it is new; by kind, one more of a kind is.
    void guardFindsNewFaults_data();
    void guardFindsNewFaults();
};

void TstNamedPlaces::everyField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("feeder");      // the command is a feeder, else a point
    QTest::addColumn<int>("type");         // of the command
    QTest::addColumn<int>("setupFeeder");  // the set-up's feeder type for the guide, 0 none
    QTest::addColumn<bool>("namesFeeder"); // what it names is a feeder, else a point
    QTest::addColumn<int>("namedType");    // of what it names

    auto row = [](int field, bool feeder, int type, int setupFeeder, bool namesFeeder, int namedType,
                  const char *owner) {
        QTest::addRow("%s of %s", qPrintable(fieldName(field)), owner)
            << field << feeder << type << setupFeeder << namesFeeder << namedType;
    };
    // Its yarn guide, as any command names it.
    row(QNamedPlaces::Master, false, kClamp, 0, false, kGuide, "a clamp");
    row(QNamedPlaces::SlaveMaster, false, kClamp, 0, false, kGuide, "a clamp");
    row(QNamedPlaces::Master, true, 1, 0, false, kGuide, "a feeder");
    row(QNamedPlaces::SlaveMaster, true, 1, 0, false, kGuide, "a feeder");
    row(QNamedPlaces::Link, true, 1, 0, false, kGuide, "a feeder");
    row(QNamedPlaces::Link, false, kClamp, 0, false, kGuide, "a clamp");
    row(QNamedPlaces::Link, false, kMotor, 0, false, kGuide, "a motor point");
    // A cam names cams: its partner and the next hook of its chain.
    row(QNamedPlaces::Link, false, kCam, 0, false, kCam, "a cam");
    row(QNamedPlaces::Next, false, kCam, 0, false, kCam, "a cam");
    // A guide names its clamps, feeder exits and motor points.
    row(QNamedPlaces::ClampOpen, false, kGuide, 0, false, kClamp, "a guide");
    row(QNamedPlaces::ClampClose, false, kGuide, 0, false, kClamp, "a guide");
    row(QNamedPlaces::SlaveClampOpen, false, kGuide, 0, false, kClamp, "a guide");
    row(QNamedPlaces::SlaveClampClose, false, kGuide, 0, false, kClamp, "a guide");
    row(QNamedPlaces::FeederExit, false, kGuide, 0, true, QNamedPlaces::AnyFeeder, "a guide without set-up");
    row(QNamedPlaces::SlaveFeederExit, false, kGuide, 0, true, QNamedPlaces::AnyFeeder, "a guide without set-up");
    row(QNamedPlaces::FeederExit, false, kGuide, QProjectSetup::AlimUltr, true, QProjectSetup::AlimUltr,
        "a guide with its feeder");
    row(QNamedPlaces::SlaveFeederExit, false, kGuide, QProjectSetup::AlimUltr, true, QProjectSetup::AlimUltr,
        "a guide with its feeder");
    row(QNamedPlaces::MotorEntry, false, kGuide, 0, false, kMotor, "a guide");
    row(QNamedPlaces::MotorExit, false, kGuide, 0, false, kMotor, "a guide");
}

void TstNamedPlaces::everyField()
{
    QFETCH(int, field);
    QFETCH(bool, feeder);
    QFETCH(int, type);
    QFETCH(int, setupFeeder);
    QFETCH(bool, namesFeeder);
    QFETCH(int, namedType);
    const Field f = Field(field);
    constexpr int needle = 7;
    constexpr int line = 23;
    constexpr int shift = 40;

    QCommandDevice d;
    d.cmdKind = feeder ? QCommandDevice::KindFeeder : QCommandDevice::KindPoint;
    d.type = type;
    d.needle = 3;
    d.line = 20;
    d.feed = 2;
    d.number = 1;
    QProjectGuiSetup setup;
    if (setupFeeder) {
        setup.addGuiSetup(d.feed, d.number);
        setup.setGuiAlim(d.feed, d.number, setupFeeder, 1);
    }

    // Set: its own member, and no other.
    QVERIFY(QNamedPlaces::of(d, feeder, type, &setup).isEmpty());
    QNamedPlaces::set(d, f, needle, line);
    for (int g = 0; g < kFieldCount; ++g)
        QVERIFY2(memberOf(d, g) == (g == field ? QPoint(needle, line) : QPoint(-1, -1)), qPrintable(fieldName(g)));

    // Listed once, with what stands at the place it names.
    const QList<QNamedPlaces::Place> places = QNamedPlaces::of(d, feeder, type, &setup);
    QCOMPARE(places.size(), 1);
    const QNamedPlaces::Place &p = places.first();
    QCOMPARE(int(p.field), field);
    QCOMPARE(p.feeder, namesFeeder);
    QCOMPARE(p.type, namedType);
    QCOMPARE(QPoint(p.needle, p.line), QPoint(needle, line));
    QCommand set;
    QVERIFY(!QNamedPlaces::standsIn(set, p));
    const int standing = namedType == QNamedPlaces::AnyFeeder ? int(QProjectSetup::AlimVScs) : namedType;
    if (namesFeeder)
        set.addCommandFeeder(standing, needle, line);
    else
        set.addCommandPoint(standing, needle, line);
    QVERIFY(QNamedPlaces::standsIn(set, p));

    // Moved with the command by the line shift of the manual-commands files.
    QProjectFreeModeManager::shiftDeviceLines(&d, &setup, shift, false);
    QCOMPARE(d.line, 20 + shift);
    for (int g = 0; g < kFieldCount; ++g)
        QVERIFY2(memberOf(d, g) == (g == field ? QPoint(needle, line + shift) : QPoint(-1, -1)),
                 qPrintable(fieldName(g)));

    // Cleared: named no more.
    QNamedPlaces::clear(d, f);
    for (int g = 0; g < kFieldCount; ++g)
        QCOMPARE(memberOf(d, g), QPoint(-1, -1));
    QVERIFY(QNamedPlaces::of(d, feeder, type, &setup).isEmpty());
}

void TstNamedPlaces::checkFindsEveryField()
{
    QFETCH(int, field);
    QFETCH(bool, feeder);
    QFETCH(int, type);
    QFETCH(int, setupFeeder);
    QFETCH(bool, namesFeeder);
    QFETCH(int, namedType);
    constexpr int needle = 7;
    constexpr int line = 23;
    QAutEngine::Size size;
    size.width = 40;
    size.feeds = 1;
    size.drawing = 60;

    QCommand set;
    QCommandDevice *d = feeder ? set.addCommandFeeder(type, 3, 20) : set.addCommandPoint(type, 3, 20);
    d->cmdKind = feeder ? QCommandDevice::KindFeeder : QCommandDevice::KindPoint;
    d->type = type;
    d->needle = 3;
    d->line = 20;
    d->feed = 2;
    d->number = 1;
    QProjectGuiSetup setup;
    if (setupFeeder) {
        setup.addGuiSetup(d->feed, d->number);
        setup.setGuiAlim(d->feed, d->number, setupFeeder, 1);
    }
    QVERIFY(QAutEngine::freeCommandFaultList(set, size, &setup).isEmpty());
    QNamedPlaces::set(*d, Field(field), needle, line);

    // Nothing there: one fault, that names the command, the field and the place.
    auto faults = QAutEngine::freeCommandFaultList(set, size, &setup);
    QCOMPARE(faults.size(), 1);
    const QString key = faults.first().key;
    QVERIFY2(key.contains(QStringLiteral("%1%2@3,20:%3@%4,%5")
                              .arg(feeder ? QLatin1Char('F') : QLatin1Char('P'))
                              .arg(type)
                              .arg(field)
                              .arg(needle)
                              .arg(line)),
             qPrintable(key));
    const QString text = faults.first().text;
    QVERIFY2(text.contains(QLatin1String("(ago 3, rango 21)")), qPrintable(text));
    const bool guideClamp = !feeder && type == kGuide
                            && (field == QNamedPlaces::ClampOpen || field == QNamedPlaces::ClampClose);
    if (!guideClamp)
        QVERIFY2(text.contains(QStringLiteral("ago %1, rango %2").arg(needle).arg(line + 1)), qPrintable(text));

    // A command of another kind there: the same fault.
    const int standing = namedType == QNamedPlaces::AnyFeeder ? int(QProjectSetup::AlimVScs) : namedType;
    if (namesFeeder) {
        set.addCommandPoint(kMotor, needle, line);
        if (namedType != QNamedPlaces::AnyFeeder)
            set.addCommandFeeder(QProjectSetup::AlimVScs, needle, line);
    } else {
        set.addCommandPoint((standing + 1) % 4, needle, line);
        set.addCommandFeeder(QProjectSetup::AlimVScs, needle, line);
    }
    faults = QAutEngine::freeCommandFaultList(set, size, &setup);
    QCOMPARE(faults.size(), 1);
    QCOMPARE(faults.first().key, key);

    // The kind it names: no fault.
    if (namesFeeder)
        set.addCommandFeeder(standing, needle, line);
    else
        set.addCommandPoint(standing, needle, line);
    QVERIFY(QAutEngine::freeCommandFaultList(set, size, &setup).isEmpty());
}

void TstNamedPlaces::guardFindsNewFaults_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("byKind");
    QTest::addColumn<QString>("map"); // the operation's own: "carry", "move"; none: by place or by kind
    QTest::addColumn<QStringList>("added");
    const QString a = QStringLiteral("empty:P3@3,20:2@7,23");
    const QString aMoved = QStringLiteral("empty:P3@3,28:2@7,31");
    const QString b = QStringLiteral("empty:P2@5,20:4@9,23");
    QTest::newRow("none") << QStringList() << QStringList() << false << QString() << QStringList();
    QTest::newRow("kept") << QStringList{a, b} << QStringList{a} << false << QString() << QStringList();
    QTest::newRow("one new") << QStringList{a} << QStringList{a, b} << false << QString() << QStringList{b};
    QTest::newRow("moved, by place: new") << QStringList{a} << QStringList{aMoved} << false << QString()
                                          << QStringList{aMoved};
    QTest::newRow("moved, by kind: the same") << QStringList{a} << QStringList{aMoved} << true << QString()
                                              << QStringList();
    QTest::newRow("by kind, one more of it") << QStringList{a} << QStringList{a, aMoved} << true << QString()
                                             << QStringList{aMoved};
    QTest::newRow("by kind, another kind") << QStringList{a} << QStringList{b} << true << QString()
                                           << QStringList{b};
    // A carry's map (eight lines up) puts the clamp at (3, 20) at (3, 28);
    // the guide at (5, 20) it does not place: the elaboration regenerates it.
    const QString aElsewhere = QStringLiteral("empty:P3@4,40:2@7,23");
    const QString bElsewhere = QStringLiteral("empty:P2@6,28:4@9,31");
    QTest::newRow("carry, where the map puts it: the same")
        << QStringList{a} << QStringList{aMoved} << false << QStringLiteral("carry") << QStringList();
    QTest::newRow("carry, one lost and one of its kind at an unmapped place: new")
        << QStringList{a} << QStringList{aElsewhere} << false << QStringLiteral("carry") << QStringList{aElsewhere};
    QTest::newRow("the same, by kind: passed")
        << QStringList{a} << QStringList{aElsewhere} << true << QString() << QStringList();
    QTest::newRow("carry, one more where the map puts it: new")
        << QStringList{a} << QStringList{aMoved, aElsewhere} << false << QStringLiteral("carry")
        << QStringList{aElsewhere};
    QTest::newRow("carry, a regenerated command's, by kind: the same")
        << QStringList{b} << QStringList{bElsewhere} << false << QStringLiteral("carry") << QStringList();
    QTest::newRow("carry, a regenerated command's, another kind: new")
        << QStringList{b} << QStringList{aElsewhere} << false << QStringLiteral("carry") << QStringList{aElsewhere};
    QTest::newRow("carry, a step past the last where the map puts it: the same")
        << QStringList{QStringLiteral("step:2@7")} << QStringList{QStringLiteral("step:2@8")} << false
        << QStringLiteral("carry") << QStringList();
    // A move of the clamp at (3, 20) two needles on.
    const QString aShifted = QStringLiteral("empty:P3@5,20:2@7,23");
    QTest::newRow("move, the fault where its command went: the same")
        << QStringList{a, b} << QStringList{aShifted, b} << false << QStringLiteral("move") << QStringList();
    QTest::newRow("move, the fault left where its command was: new")
        << QStringList{a} << QStringList{a} << false << QStringLiteral("move") << QStringList{a};
}

void TstNamedPlaces::guardFindsNewFaults()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, byKind);
    QFETCH(QString, map);
    QFETCH(QStringList, added);
    if (map.isEmpty()) {
        QCOMPARE(QFreeCommandGuard::newFaults(before, after, after, byKind), added);
        return;
    }
    QFreeFaultMap m;
    if (map == QLatin1String("carry")) {
        auto commands = [](bool feeder, int type, QPoint &at) {
            if (feeder || type != kClamp || at != QPoint(3, 20))
                return false;
            at = QPoint(3, 28);
            return true;
        };
        auto places = [](bool, int, QPoint at) { return at + QPoint(0, 8); };
        auto steps = [](int s) { return s + 1; };
        m = QFreeFaultMap(commands, places, steps);
    } else {
        m = QFreeFaultMap::moves({{false, kClamp, QPoint(3, 20), QPoint(5, 20)}});
    }
    QCOMPARE(m.newFaults(before, after, after), added);
}

QTEST_MAIN(TstNamedPlaces)
#include "tst_namedplaces.moc"
