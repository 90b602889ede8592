// The places a command names, field by field: each field set is written to
// its own member of the command and to no other, listed once with the kind
// of command it names, moved with the command by the line shift of the
// manual-commands files, and cleared. A field left out of the list, or
// written to its neighbour, fails its row. The plane check of free mode
// knows whose command each field names, and finds nothing in what the
// elaboration of the demo projects makes.

#include "support/demomachine.h"

#include "commands/qprojectfreemodemanager.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qautengine.h"
#include "qcommand.h"
#include "qcommanddevice.h"
#include "qfreefault.h"
#include "qfreecommandguard.h"
#include "qfreefaultmap.h"
#include "qnamedplaces.h"
#include "qorvandocom.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"
#include "qprojectsetup.h"

#include <QGraphicsScene>
#include <QMainWindow>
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

// The columns of the field tables; with the rule column, the fault the row
// looks for ("empty": a place without the kind of command named).
void fieldColumns(bool withRule)
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("feeder");      // the command is a feeder, else a point
    QTest::addColumn<int>("type");         // of the command
    QTest::addColumn<int>("setupFeeder");  // the set-up's feeder type for the guide, 0 none
    QTest::addColumn<bool>("namesFeeder"); // what it names is a feeder, else a point
    QTest::addColumn<int>("namedType");    // of what it names
    if (withRule)
        QTest::addColumn<QString>("rule");
}

void fieldRow(const QString &rule, int field, bool feeder, int type, int setupFeeder, bool namesFeeder, int namedType,
              const char *owner)
{
    QTestData &d = QTest::addRow("%s%s of %s", qPrintable(rule.isEmpty() ? QString() : rule + QStringLiteral(": ")),
                                 qPrintable(fieldName(field)), owner)
                   << field << feeder << type << setupFeeder << namesFeeder << namedType;
    if (!rule.isEmpty())
        d << rule;
}

// A row for every field, as a command names a place by it.
void fieldRows(const QString &rule)
{
    auto row = [&rule](int field, bool feeder, int type, int setupFeeder, bool namesFeeder, int namedType,
                       const char *owner) { fieldRow(rule, field, feeder, type, setupFeeder, namesFeeder, namedType, owner); };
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

// A fault of the check: the rule, the command (a feeder, else a point, of
// `type` at `at`) and, of a field, what it names.
QFreeFault faultOf(QFreeFault::Rule rule, bool feeder, int type, QPoint at, int field = -1, bool namesFeeder = false,
                   int namedType = 0, QPoint named = QPoint(-1, -1))
{
    QFreeFault f;
    f.rule = rule;
    f.family = feeder ? QFreeFault::Feeder : QFreeFault::Point;
    f.type = type;
    f.at = at;
    f.field = field;
    if (field >= 0) {
        f.namedFeeder = namesFeeder;
        f.namedType = namedType;
        f.named = named;
    }
    return f;
}

} // namespace

class TstNamedPlaces : public QObject
{
    Q_OBJECT

private slots:
    void everyField_data();
    void everyField();
    // The plane check of free mode finds a fault in each field: a place
    // that holds nothing of the kind named, a command that names itself, a
    // guide's clamp or feeder exit that is another guide's, an opening
    // clamp named as the closing one and the reverse, a clamp or feeder
    // exit whose guide does not name it back.
    void checkFindsEveryField_data();
    void checkFindsEveryField();
    // What the elaboration of each demo project makes is right by the
    // check, as free-command mode starts from it.
    void elaborationHasNoFault_data();
    void elaborationHasNoFault();
    // The debug guard's rule: a fault after an operation that was not there
    // before it is new; by kind, one more of a kind is.
    void guardFindsNewFaults_data();
    void guardFindsNewFaults();
    // The check's rule of the drawing's edges, at each edge.
    void checkKeepsToTheDrawing_data();
    void checkKeepsToTheDrawing();
};

void TstNamedPlaces::everyField_data()
{
    fieldColumns(false);
    fieldRows(QString());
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

void TstNamedPlaces::checkFindsEveryField_data()
{
    fieldColumns(true);
    fieldRows(QStringLiteral("empty"));

    // A command names itself by a field that names its own kind.
    const QString self = QStringLiteral("self");
    fieldRow(self, QNamedPlaces::Master, false, kGuide, 0, false, kGuide, "a guide");
    fieldRow(self, QNamedPlaces::SlaveMaster, false, kGuide, 0, false, kGuide, "a guide");
    fieldRow(self, QNamedPlaces::Link, false, kGuide, 0, false, kGuide, "a guide");
    fieldRow(self, QNamedPlaces::Link, false, kCam, 0, false, kCam, "a cam");
    fieldRow(self, QNamedPlaces::Next, false, kCam, 0, false, kCam, "a cam");
    for (int f : {QNamedPlaces::ClampOpen, QNamedPlaces::ClampClose, QNamedPlaces::SlaveClampOpen,
                  QNamedPlaces::SlaveClampClose})
        fieldRow(self, f, false, kClamp, 0, false, kClamp, "a clamp");
    fieldRow(self, QNamedPlaces::MotorEntry, false, kMotor, 0, false, kMotor, "a motor point");
    fieldRow(self, QNamedPlaces::MotorExit, false, kMotor, 0, false, kMotor, "a motor point");

    // A guide names a clamp or feeder exit that is another guide's.
    const QString owner = QStringLiteral("owner");
    for (int f : {QNamedPlaces::ClampOpen, QNamedPlaces::ClampClose, QNamedPlaces::SlaveClampOpen,
                  QNamedPlaces::SlaveClampClose})
        fieldRow(owner, f, false, kGuide, 0, false, kClamp, "a guide");
    for (int f : {QNamedPlaces::FeederExit, QNamedPlaces::SlaveFeederExit}) {
        fieldRow(owner, f, false, kGuide, 0, true, QNamedPlaces::AnyFeeder, "a guide without set-up");
        fieldRow(owner, f, false, kGuide, QProjectSetup::AlimUltr, true, QProjectSetup::AlimUltr,
                 "a guide with its feeder");
    }
    // The other guide on the guide's needle, a step above: whose the
    // command is, its needle alone does not tell.
    const QString ownerSameNeedle = QStringLiteral("owner on the same needle");
    fieldRow(ownerSameNeedle, QNamedPlaces::ClampOpen, false, kGuide, 0, false, kClamp, "a guide");
    fieldRow(ownerSameNeedle, QNamedPlaces::FeederExit, false, kGuide, QProjectSetup::AlimUltr, true,
             QProjectSetup::AlimUltr, "a guide with its feeder");

    // A guide's opening clamp closes, its closing clamp opens.
    const QString side = QStringLiteral("side");
    for (int f : {QNamedPlaces::ClampOpen, QNamedPlaces::ClampClose, QNamedPlaces::SlaveClampOpen,
                  QNamedPlaces::SlaveClampClose})
        fieldRow(side, f, false, kGuide, 0, false, kClamp, "a guide");

    // A clamp or feeder exit names as its master a guide that does not name
    // it back (the field: the one of the guide that names it, first).
    const QString unnamed = QStringLiteral("unnamed");
    fieldRow(unnamed, QNamedPlaces::ClampOpen, false, kClamp, 0, false, kClamp, "a guide, for its clamp");
    fieldRow(unnamed, QNamedPlaces::SlaveClampClose, false, kClamp, 0, false, kClamp, "a guide, for its clamp");
    fieldRow(unnamed, QNamedPlaces::FeederExit, true, QProjectSetup::AlimVScs, 0, true, QNamedPlaces::AnyFeeder,
             "a guide, for its feeder");
    fieldRow(unnamed, QNamedPlaces::SlaveFeederExit, true, QProjectSetup::AlimVScs, 0, true,
             QNamedPlaces::AnyFeeder, "a guide, for its feeder");
    // The guide names the place for the feeder type of its set-up, which
    // stands there too.
    fieldRow(unnamed, QNamedPlaces::FeederExit, true, QProjectSetup::AlimVScs, QProjectSetup::AlimUltr, true,
             QProjectSetup::AlimUltr, "a guide, for a feeder of another type than its exit");
    // The guide names a clamp or exit of its own at another place.
    const QString unnamedElsewhere = QStringLiteral("unnamed, the guide's own elsewhere");
    fieldRow(unnamedElsewhere, QNamedPlaces::ClampOpen, false, kClamp, 0, false, kClamp, "a guide, for its clamp");
    fieldRow(unnamedElsewhere, QNamedPlaces::FeederExit, true, QProjectSetup::AlimVScs, QProjectSetup::AlimVScs, true,
             QProjectSetup::AlimVScs, "a guide, for its feeder");
    // Named by its slave master, it is named back by the guide's main field
    // only.
    const QString unnamedSlave = QStringLiteral("unnamed by the slave field");
    fieldRow(unnamedSlave, QNamedPlaces::SlaveClampOpen, false, kClamp, 0, false, kClamp, "a guide, for its clamp");
    fieldRow(unnamedSlave, QNamedPlaces::SlaveFeederExit, true, QProjectSetup::AlimVScs, QProjectSetup::AlimVScs, true,
             QProjectSetup::AlimVScs, "a guide, for its feeder");

    // A clamp's or feeder exit's master number, a clamp's linked guide, other
    // than its guide's number.
    const QString number = QStringLiteral("number");
    fieldRow(number, QNamedPlaces::Master, false, kClamp, 0, false, kGuide, "a clamp");
    fieldRow(number, QNamedPlaces::Link, false, kClamp, 0, false, kGuide, "a clamp");
    fieldRow(number, QNamedPlaces::Master, true, QProjectSetup::AlimVScs, QProjectSetup::AlimVScs, false, kGuide,
             "a feeder");
    // A guide's own clamp or exit of another number than its set-up's.
    const QString setupNumber = QStringLiteral("set-up number");
    fieldRow(setupNumber, QNamedPlaces::ClampOpen, false, kGuide, 0, false, kClamp, "a guide");
    fieldRow(setupNumber, QNamedPlaces::ClampClose, false, kGuide, 0, false, kClamp, "a guide");
    fieldRow(setupNumber, QNamedPlaces::FeederExit, false, kGuide, QProjectSetup::AlimUltr, true,
             QProjectSetup::AlimUltr, "a guide with its feeder");
    // A link and a master that name two guides.
    const QString twoGuides = QStringLiteral("two guides");
    fieldRow(twoGuides, QNamedPlaces::Link, false, kClamp, 0, false, kGuide, "a clamp");
    fieldRow(twoGuides, QNamedPlaces::Link, false, kMotor, 0, false, kGuide, "a motor point");
    fieldRow(twoGuides, QNamedPlaces::Link, true, QProjectSetup::AlimVScs, QProjectSetup::AlimVScs, false, kGuide,
             "a feeder");
    // A guide's manual-slave field naming another place than its main one.
    const QString slavePlace = QStringLiteral("slave place");
    fieldRow(slavePlace, QNamedPlaces::SlaveClampOpen, false, kGuide, 0, false, kClamp, "a guide");
    fieldRow(slavePlace, QNamedPlaces::SlaveClampClose, false, kGuide, 0, false, kClamp, "a guide");
    fieldRow(slavePlace, QNamedPlaces::SlaveFeederExit, false, kGuide, QProjectSetup::AlimUltr, true,
             QProjectSetup::AlimUltr, "a guide with its feeder");
    // A guide's feeder exit its set-up gives no feeder for.
    fieldRow(QStringLiteral("exit type"), QNamedPlaces::FeederExit, false, kGuide, QProjectSetup::AlimUltr, true,
             QProjectSetup::AlimUltr, "a guide, its set-up's feeder taken away");
}

void TstNamedPlaces::checkFindsEveryField()
{
    QFETCH(int, field);
    QFETCH(bool, feeder);
    QFETCH(int, type);
    QFETCH(int, setupFeeder);
    QFETCH(bool, namesFeeder);
    QFETCH(int, namedType);
    QFETCH(QString, rule);
    const Field f = Field(field);
    constexpr int needle = 7;
    constexpr int line = 23;
    QAutEngine::Size size;
    size.width = 40;
    size.feeds = 1;
    size.drawing = 60;

    // Every command is of feed 2 and number 1, and a clamp's or feeder's
    // guide is number 1, as the set-up below gives them.
    QCommand set;
    auto point = [&set](int t, int n, int l) {
        QCommandDevice *d = set.addCommandPoint(t, n, l);
        d->cmdKind = QCommandDevice::KindPoint;
        d->type = t;
        d->needle = n;
        d->line = l;
        d->feed = 2;
        d->number = 1;
        d->masterNumber = 1;
        d->linkedGuide = 1;
        return d;
    };
    auto feederAt = [&set](int t, int n, int l) {
        QCommandDevice *d = set.addCommandFeeder(t, n, l);
        d->cmdKind = QCommandDevice::KindFeeder;
        d->type = t;
        d->needle = n;
        d->line = l;
        d->number = 1;
        d->masterNumber = 1;
        return d;
    };
    QCommandDevice *d = feeder ? feederAt(type, 3, 20) : point(type, 3, 20);
    const QPoint at(3, 20);
    const QPoint place(needle, line);
    // The set-up of the guides of feed 2 numbered 1: clamp 1, and the row's
    // feeder.
    QProjectGuiSetup setup;
    setup.addGuiSetup(2, 1);
    setup.setGuiPinza(2, 1, 1);
    if (setupFeeder)
        setup.setGuiAlim(2, 1, setupFeeder, 1);
    QVERIFY(QAutEngine::freeCommandFaultList(set, size, &setup).isEmpty());

    // The faults found now, as values a test reads, in order.
    auto faultsNow = [&] {
        QStringList l = QFreeFault::describe(QAutEngine::freeCommandFaultList(set, size, &setup));
        l.sort();
        return l;
    };
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    // The text of a fault found, which names the command.
    auto textOf = [&](const QString &fault) {
        for (const QFreeFault &x : QAutEngine::freeCommandFaultList(set, size, &setup))
            if (x.describe() == fault)
                return x.text();
        return QString();
    };
    // A guide names by a manual-slave field what its main field names.
    auto isSlave = [](int g) {
        return g == QNamedPlaces::SlaveClampOpen || g == QNamedPlaces::SlaveClampClose
               || g == QNamedPlaces::SlaveFeederExit;
    };
    auto mainOf = [](int g) {
        return g == QNamedPlaces::SlaveClampOpen    ? int(QNamedPlaces::ClampOpen)
               : g == QNamedPlaces::SlaveClampClose ? int(QNamedPlaces::ClampClose)
               : g == QNamedPlaces::SlaveFeederExit ? int(QNamedPlaces::FeederExit)
                                                    : g;
    };
    auto isGuide = [](const QCommandDevice &g) { return g.cmdKind == QCommandDevice::KindPoint && g.type == kGuide; };
    auto nameBy = [&](QCommandDevice &g, int gf, QPoint p) {
        QNamedPlaces::set(g, Field(gf), p.x(), p.y());
        if (isGuide(g) && isSlave(gf))
            QNamedPlaces::set(g, Field(mainOf(gf)), p.x(), p.y());
    };
    // The faults of a command by a field (and, a guide's slave field, by its
    // main field too) naming `named`.
    auto fieldFaults = [&](QFreeFault::Rule r, bool cf, int ct, QPoint ca, int gf, bool nf, int nt, QPoint named) {
        QStringList out{faultOf(r, cf, ct, ca, gf, nf, nt, named).describe()};
        if (!cf && ct == kGuide && isSlave(gf))
            out << faultOf(r, cf, ct, ca, mainOf(gf), nf, nt, named).describe();
        return out;
    };
    // A guide's exit the set-up gives no feeder for.
    auto exitType = [](QPoint guide, QPoint named) {
        return faultOf(QFreeFault::ExitType, false, kGuide, guide, QNamedPlaces::FeederExit, true,
                       QNamedPlaces::AnyFeeder, named)
            .describe();
    };
    const bool namesExit = f == QNamedPlaces::FeederExit || f == QNamedPlaces::SlaveFeederExit;
    const bool unknownExit = namesExit && !setupFeeder;
    const int standing = namedType == QNamedPlaces::AnyFeeder ? int(QProjectSetup::AlimVScs) : namedType;
    auto own = [&](QPoint p, QPoint guide) {
        QCommandDevice *x = namesFeeder ? feederAt(standing, p.x(), p.y()) : point(kClamp, p.x(), p.y());
        x->side = qMax(0, QNamedPlaces::clampSide(f));
        x->masterNeedle = guide.x();
        x->masterLine = guide.y();
        return x;
    };

    if (rule == QLatin1String("self")) {
        QNamedPlaces::set(*d, f, 3, 20);
        QCOMPARE(faultsNow(), QStringList{faultOf(QFreeFault::Self, feeder, type, at, field, namesFeeder, namedType, at)
                                              .describe()});
        QVERIFY2(textOf(faultsNow().value(0)).contains(QLatin1String("(ago 3, rango 21)")),
                 qPrintable(textOf(faultsNow().value(0))));
        QNamedPlaces::clear(*d, f);
        QCOMPARE(faultsNow(), QStringList());
        return;
    }
    if (rule.startsWith(QLatin1String("owner"))) {
        const QPoint otherAt = rule == QLatin1String("owner") ? QPoint(9, 20) : QPoint(3, 28);
        QCommandDevice *named = own(place, at);
        nameBy(*d, f, place);
        QStringList held;
        if (unknownExit)
            held << exitType(at, place);
        QCOMPARE(faultsNow(), sorted(held));
        // Another guide of the number names it by the same field, and it
        // names that guide.
        QCommandDevice *other = point(kGuide, otherAt.x(), otherAt.y());
        nameBy(*other, f, place);
        if (unknownExit)
            held << exitType(otherAt, place);
        named->masterNeedle = otherAt.x();
        named->masterLine = otherAt.y();
        const QStringList owners = fieldFaults(QFreeFault::Owner, feeder, type, at, field, namesFeeder, namedType, place);
        QCOMPARE(faultsNow(), sorted(held + owners));
        const QString text = textOf(owners.first());
        QVERIFY2(text.contains(QLatin1String("(ago 3, rango 21)")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("ago %1, rango %2").arg(needle).arg(line + 1)), qPrintable(text));
        // Given back to the first, the other guide names another's.
        named->masterNeedle = 3;
        named->masterLine = 20;
        QCOMPARE(faultsNow(), sorted(held + fieldFaults(QFreeFault::Owner, false, kGuide, otherAt, field, namesFeeder,
                                                        namedType, place)));
        nameBy(*other, f, QPoint(-1, -1));
        if (unknownExit)
            held.removeLast();
        QCOMPARE(faultsNow(), sorted(held));
        return;
    }
    if (rule == QLatin1String("side")) {
        QCommandDevice *clamp = own(place, at);
        clamp->side = 1 - QNamedPlaces::clampSide(f);
        nameBy(*d, f, place);
        // A slave field naming the clamp its main field names has the main
        // field's fault, found once there.
        const QStringList sides =
            !feeder && type == kGuide && isSlave(field)
                ? QStringList{faultOf(QFreeFault::Side, feeder, type, at, mainOf(field), namesFeeder, namedType, place)
                                  .describe()}
                : fieldFaults(QFreeFault::Side, feeder, type, at, field, namesFeeder, namedType, place);
        QCOMPARE(faultsNow(), sorted(sides));
        QVERIFY2(textOf(sides.first()).contains(QLatin1String("(ago 3, rango 21)")), qPrintable(textOf(sides.first())));
        clamp->side = QNamedPlaces::clampSide(f);
        QCOMPARE(faultsNow(), QStringList());
        return;
    }
    if (rule.startsWith(QLatin1String("unnamed"))) {
        const bool slave = rule == QLatin1String("unnamed by the slave field");
        const bool elsewhere = rule == QLatin1String("unnamed, the guide's own elsewhere");
        const bool otherType = setupFeeder && setupFeeder != type;
        // d's guide, of feed 2 numbered 1 (its set-up the row's).
        const QPoint guideAt(9, 20);
        QCommandDevice *guide = point(kGuide, guideAt.x(), guideAt.y());
        d->side = qMax(0, QNamedPlaces::clampSide(f));
        nameBy(*guide, f, at);
        QStringList held;
        if (unknownExit)
            held << exitType(guideAt, at);
        const QString fault = faultOf(QFreeFault::Unnamed, feeder, type, at,
                                      slave ? QNamedPlaces::SlaveMaster : QNamedPlaces::Master, false, kGuide, guideAt)
                                  .describe();
        if (otherType) {
            // The guide's own exit there: d is not named by it.
            QCommandDevice *exit = feederAt(setupFeeder, 3, 20);
            exit->masterNeedle = 9;
            exit->masterLine = 20;
            QCOMPARE(faultsNow(), QStringList());
            d->masterNeedle = 9;
            d->masterLine = 20;
            QCOMPARE(faultsNow(), QStringList{fault});
        } else {
            d->masterNeedle = 9;
            d->masterLine = 20;
            if (slave) {
                d->slaveMasterNeedle = 9;
                d->slaveMasterLine = 20;
            }
            QCOMPARE(faultsNow(), sorted(held));
            if (elsewhere) {
                // It names its own at another place of the line.
                QCommandDevice *x = feeder ? feederAt(type, 5, 20) : point(kClamp, 5, 20);
                x->side = d->side;
                x->masterNeedle = 9;
                x->masterLine = 20;
                nameBy(*guide, f, QPoint(5, 20));
            } else if (slave) {
                // The slave field alone: the main one names d still.
                QNamedPlaces::clear(*guide, f);
            } else {
                nameBy(*guide, f, QPoint(-1, -1));
                held.clear();
            }
            QCOMPARE(faultsNow(), sorted(held + QStringList{fault}));
        }
        QVERIFY2(textOf(fault).contains(QLatin1String("(ago 3, rango 21)")), qPrintable(textOf(fault)));
        QNamedPlaces::clear(*d, slave ? QNamedPlaces::SlaveMaster : QNamedPlaces::Master);
        QCOMPARE(faultsNow(), sorted(held));
        return;
    }
    if (rule == QLatin1String("number")) {
        // d's guide names it back.
        const QPoint guideAt(9, 20);
        QCommandDevice *guide = point(kGuide, guideAt.x(), guideAt.y());
        d->masterNeedle = guideAt.x();
        d->masterLine = guideAt.y();
        if (feeder) {
            guide->setPointAliExi(3, 20);
        } else {
            d->linkNeedle = guideAt.x();
            d->linkLine = guideAt.y();
            d->side = 1;
            guide->setPointPzAp(3, 20);
        }
        QCOMPARE(faultsNow(), QStringList());
        int &number = f == QNamedPlaces::Link ? d->linkedGuide : d->masterNumber;
        number = 2;
        const QString fault = faultOf(QFreeFault::Number, feeder, type, at, field, false, kGuide, guideAt).describe();
        QCOMPARE(faultsNow(), QStringList{fault});
        QVERIFY2(textOf(fault).contains(QLatin1String("(ago 3, rango 21) ha 2 come numero")), qPrintable(textOf(fault)));
        number = 1;
        QCOMPARE(faultsNow(), QStringList());
        return;
    }
    if (rule == QLatin1String("set-up number")) {
        QCommandDevice *x = own(place, at);
        QNamedPlaces::set(*d, f, needle, line);
        QCOMPARE(faultsNow(), QStringList());
        if (namesFeeder)
            x->number = 2;
        else
            setup.setGuiPinza(2, 1, 2);
        const QString fault =
            faultOf(QFreeFault::SetupNumber, false, kGuide, at, field, namesFeeder, namedType, place).describe();
        QCOMPARE(faultsNow(), QStringList{fault});
        QVERIFY2(textOf(fault).contains(QStringLiteral("della caduta 2 gli dà")), qPrintable(textOf(fault)));
        if (!namesFeeder) {
            // No clamp in the set-up: the same fault.
            setup.clrGuiPinza(2, 1);
            QCOMPARE(faultsNow(), QStringList{fault});
            QVERIFY2(textOf(fault).contains(QStringLiteral("non gli dà alcuna pinza")), qPrintable(textOf(fault)));
            setup.setGuiPinza(2, 1, 1);
        }
        x->number = 1;
        QCOMPARE(faultsNow(), QStringList());
        return;
    }
    if (rule == QLatin1String("two guides")) {
        // d's guide names it back; another guide of the number beside it.
        const QPoint guideAt(9, 20);
        const QPoint otherAt(11, 20);
        QCommandDevice *guide = point(kGuide, guideAt.x(), guideAt.y());
        point(kGuide, otherAt.x(), otherAt.y());
        d->masterNeedle = d->linkNeedle = guideAt.x();
        d->masterLine = d->linkLine = guideAt.y();
        if (feeder) {
            guide->setPointAliExi(3, 20);
        } else if (type == kClamp) {
            d->side = 1;
            guide->setPointPzAp(3, 20);
        }
        QCOMPARE(faultsNow(), QStringList());
        d->linkNeedle = otherAt.x();
        const QString fault = faultOf(QFreeFault::TwoGuides, feeder, type, at, field, false, kGuide, otherAt).describe();
        QCOMPARE(faultsNow(), QStringList{fault});
        QVERIFY2(textOf(fault).contains(QLatin1String("ago 11, rango 21 e come guidafilo master quello all'ago 9")),
                 qPrintable(textOf(fault)));
        d->linkNeedle = guideAt.x();
        QCOMPARE(faultsNow(), QStringList());
        return;
    }
    if (rule == QLatin1String("slave place")) {
        // d's own clamps or exits, side by side.
        const QPoint beside = place + QPoint(1, 0);
        own(place, at);
        nameBy(*d, f, place);
        QCOMPARE(faultsNow(), QStringList());
        own(beside, at);
        QNamedPlaces::set(*d, f, beside.x(), beside.y());
        const QString fault =
            faultOf(QFreeFault::SlavePlace, false, kGuide, at, field, namesFeeder, namedType, beside).describe();
        QCOMPARE(faultsNow(), QStringList{fault});
        QVERIFY2(textOf(fault).contains(QStringLiteral("l'ago %1, rango %2").arg(needle).arg(line + 1)),
                 qPrintable(textOf(fault)));
        // The main field names nothing (its command gone): the same fault.
        if (namesFeeder)
            set.clearCommandFeeder(standing, needle, line);
        else
            set.clearCommandPoint(kClamp, needle, line);
        QNamedPlaces::clear(*d, Field(mainOf(f)));
        QCOMPARE(faultsNow(), QStringList{fault});
        QVERIFY2(textOf(fault).contains(QLatin1String("non nomina nulla")), qPrintable(textOf(fault)));
        nameBy(*d, f, beside);
        QCOMPARE(faultsNow(), QStringList());
        return;
    }
    if (rule == QLatin1String("exit type")) {
        own(place, at);
        QNamedPlaces::set(*d, f, needle, line);
        QCOMPARE(faultsNow(), QStringList());
        setup.clrGuiAlim(2, 1);
        const QString fault = exitType(at, place);
        QCOMPARE(faultsNow(), QStringList{fault});
        QVERIFY2(textOf(fault).contains(QStringLiteral("caduta 2 non gli dà alcun alimentatore")),
                 qPrintable(textOf(fault)));
        setup.setGuiAlim(2, 1, setupFeeder, 1);
        QCOMPARE(faultsNow(), QStringList());
        return;
    }
    QCOMPARE(rule, QStringLiteral("empty"));
    nameBy(*d, f, place);
    QStringList held;
    if (unknownExit && isGuide(*d))
        held << exitType(at, place);

    // Nothing there: a fault, that names the command, the field and the
    // place (for a guide's slave field, its main field's too).
    const QStringList empty = fieldFaults(QFreeFault::Empty, feeder, type, at, field, namesFeeder, namedType, place);
    QCOMPARE(faultsNow(), sorted(held + empty));
    const QString text = textOf(empty.first());
    QVERIFY2(text.contains(QLatin1String("(ago 3, rango 21)")), qPrintable(text));
    const bool guideClamp = !feeder && type == kGuide
                            && (field == QNamedPlaces::ClampOpen || field == QNamedPlaces::ClampClose);
    if (!guideClamp)
        QVERIFY2(text.contains(QStringLiteral("ago %1, rango %2").arg(needle).arg(line + 1)), qPrintable(text));

    // A command of another kind there: the same fault.
    if (namesFeeder) {
        set.addCommandPoint(kMotor, needle, line);
        if (namedType != QNamedPlaces::AnyFeeder)
            set.addCommandFeeder(QProjectSetup::AlimVScs, needle, line);
    } else {
        set.addCommandPoint((standing + 1) % 4, needle, line);
        set.addCommandFeeder(QProjectSetup::AlimVScs, needle, line);
    }
    QCOMPARE(faultsNow(), sorted(held + empty));

    // The kind it names, whose command it is, of its number: no fault.
    QCommandDevice *there = namesFeeder ? set.addCommandFeeder(standing, needle, line)
                                        : set.addCommandPoint(standing, needle, line);
    there->cmdKind = namesFeeder ? QCommandDevice::KindFeeder : QCommandDevice::KindPoint;
    there->type = standing;
    there->feed = 2;
    there->number = 1;
    there->masterNumber = 1;
    if (QNamedPlaces::isOwned(f)) {
        there->masterNeedle = 3;
        there->masterLine = 20;
        there->side = qMax(0, QNamedPlaces::clampSide(f));
    }
    // A clamp or a feeder exit is its guide's, named by it (by its slave
    // fields too when its slave master names it), a feeder exit of the
    // feeder type the guide's set-up gives.
    if (f == QNamedPlaces::SlaveMaster) {
        d->masterNeedle = needle;
        d->masterLine = line;
    }
    if ((f == QNamedPlaces::Master || f == QNamedPlaces::SlaveMaster) && feeder) {
        setup.setGuiAlim(2, 1, type, 1);
        nameBy(*there, f == QNamedPlaces::SlaveMaster ? QNamedPlaces::SlaveFeederExit : QNamedPlaces::FeederExit, at);
    } else if ((f == QNamedPlaces::Master || f == QNamedPlaces::SlaveMaster) && type == kClamp) {
        if (f == QNamedPlaces::SlaveMaster)
            nameBy(*there, d->side ? QNamedPlaces::SlaveClampOpen : QNamedPlaces::SlaveClampClose, at);
        else
            nameBy(*there, d->side ? QNamedPlaces::ClampOpen : QNamedPlaces::ClampClose, at);
    }
    QCOMPARE(faultsNow(), sorted(held));
}

void TstNamedPlaces::elaborationHasNoFault_data()
{
    QTest::addColumn<QString>("project"); // under the demo machine's projects folder
    QTest::addColumn<bool>("clamps");     // a clamp and a feeder exit on every yarn guide
    for (const char *project : {"LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv", "LIN7-4-2/24-GG/11-DIAM/DEMO-Righe.orv"}) {
        QTest::addRow("%s", project) << QString::fromLatin1(project) << false;
        QTest::addRow("%s, a clamp and a feeder on every guide", project) << QString::fromLatin1(project) << true;
    }
}

void TstNamedPlaces::elaborationHasNoFault()
{
    QFETCH(QString, project);
    QFETCH(bool, clamps);
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QGraphicsScene scene;
    QMainWindow host;
    host.resize(1000, 700);
    QProjectChildWindow *w = testsupport::hostedProjectWindow(&host, &scene);
    QVERIFY(w->loadFile(testsupport::machinePath() + QLatin1Char('/') + QOrvandoCom::projectsDefFolder()
                        + QLatin1Char('/') + project));
    if (clamps)
        QVERIFY(testsupport::clampsAndFeedersOnEveryGuide(w));
    // Free-command mode starts from the elaboration, not from data kept.
    *w->projectDoc()->refFreeMode() = QProjectFreeMode();
    w->snapshotFreeModeDoc();
    QVERIFY(w->enterFreeMode(false, true));
    QProjectDoc *work = w->workProjectDoc();
    const QCommand &set = *work->refCommands();
    QVERIFY(!set.listCommandPoint(kGuide).isEmpty());
    if (clamps) {
        QVERIFY(!set.listCommandPoint(kClamp).isEmpty());
        QVERIFY(!set.listCommandFeeder(QProjectSetup::AlimUltr).isEmpty());
    }
    const QStringList faults = QAutEngine::freeCommandFaults(*work);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    w->exitFreeMode();
}

void TstNamedPlaces::guardFindsNewFaults_data()
{
    QTest::addColumn<QFreeFaults>("before");
    QTest::addColumn<QFreeFaults>("after");
    QTest::addColumn<bool>("byKind");
    QTest::addColumn<QString>("map"); // the operation's own: "carry", "move"; none: by place or by kind
    QTest::addColumn<QFreeFaults>("added");
    // A clamp at (3, 20) whose guide's place is empty, a guide at (5, 20)
    // whose opening clamp's place is.
    auto clampFault = [](QPoint at, QPoint named) {
        return faultOf(QFreeFault::Empty, false, kClamp, at, QNamedPlaces::Link, false, kGuide, named);
    };
    auto guideFault = [](QPoint at, QPoint named) {
        return faultOf(QFreeFault::Empty, false, kGuide, at, QNamedPlaces::ClampOpen, false, kClamp, named);
    };
    const QFreeFault a = clampFault(QPoint(3, 20), QPoint(7, 23));
    const QFreeFault aMoved = clampFault(QPoint(3, 28), QPoint(7, 31));
    const QFreeFault b = guideFault(QPoint(5, 20), QPoint(9, 23));
    auto step = [](int s) {
        QFreeFault f;
        f.rule = QFreeFault::Outside;
        f.family = QFreeFault::Step;
        f.type = 2;
        f.step = s;
        return f;
    };
    typedef QFreeFaults L;
    QTest::newRow("none") << L() << L() << false << QString() << L();
    QTest::newRow("kept") << L{a, b} << L{a} << false << QString() << L();
    QTest::newRow("one new") << L{a} << L{a, b} << false << QString() << L{b};
    QTest::newRow("moved, by place: new") << L{a} << L{aMoved} << false << QString() << L{aMoved};
    QTest::newRow("moved, by kind: the same") << L{a} << L{aMoved} << true << QString() << L();
    QTest::newRow("by kind, one more of it") << L{a} << L{a, aMoved} << true << QString() << L{aMoved};
    QTest::newRow("by kind, another kind") << L{a} << L{b} << true << QString() << L{b};
    // What the text says beyond the value is not compared.
    QFreeFault aOtherNumber = a;
    aOtherNumber.guide = 7;
    aOtherNumber.number = 4;
    QTest::newRow("the same value, another number in its text")
        << L{a} << L{aOtherNumber} << false << QString() << L();
    // A carry's map (eight lines up) puts the clamp at (3, 20) at (3, 28);
    // the guide at (5, 20) it does not place: the elaboration regenerates it.
    const QFreeFault aElsewhere = clampFault(QPoint(4, 40), QPoint(7, 23));
    const QFreeFault bElsewhere = guideFault(QPoint(6, 28), QPoint(9, 31));
    QTest::newRow("carry, where the map puts it: the same")
        << L{a} << L{aMoved} << false << QStringLiteral("carry") << L();
    QTest::newRow("carry, one lost and one of its kind at an unmapped place: new")
        << L{a} << L{aElsewhere} << false << QStringLiteral("carry") << L{aElsewhere};
    QTest::newRow("the same, by kind: passed") << L{a} << L{aElsewhere} << true << QString() << L();
    QTest::newRow("carry, one more where the map puts it: new")
        << L{a} << L{aMoved, aElsewhere} << false << QStringLiteral("carry") << L{aElsewhere};
    QTest::newRow("carry, a regenerated command's, by kind: the same")
        << L{b} << L{bElsewhere} << false << QStringLiteral("carry") << L();
    QTest::newRow("carry, a regenerated command's, another kind: new")
        << L{b} << L{aElsewhere} << false << QStringLiteral("carry") << L{aElsewhere};
    QTest::newRow("carry, a step past the last where the map puts it: the same")
        << L{step(7)} << L{step(8)} << false << QStringLiteral("carry") << L();
    // A move of the clamp at (3, 20) two needles on.
    const QFreeFault aShifted = clampFault(QPoint(5, 20), QPoint(7, 23));
    QTest::newRow("move, the fault where its command went: the same")
        << L{a, b} << L{aShifted, b} << false << QStringLiteral("move") << L();
    QTest::newRow("move, the fault left where its command was: new")
        << L{a} << L{a} << false << QStringLiteral("move") << L{a};
}

void TstNamedPlaces::guardFindsNewFaults()
{
    QFETCH(QFreeFaults, before);
    QFETCH(QFreeFaults, after);
    QFETCH(bool, byKind);
    QFETCH(QString, map);
    QFETCH(QFreeFaults, added);
    if (map.isEmpty()) {
        QCOMPARE(QFreeFault::describe(QFreeCommandGuard::newFaults(before, after, byKind)),
                 QFreeFault::describe(added));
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
    QCOMPARE(QFreeFault::describe(m.newFaults(before, after)), QFreeFault::describe(added));
}

void TstNamedPlaces::checkKeepsToTheDrawing_data()
{
    QTest::addColumn<bool>("feeder");
    QTest::addColumn<QPoint>("at"); // (needle, line) of a drawing of 40 needles and 65 lines
    QTest::addColumn<bool>("outside");
    for (bool feeder : {false, true}) {
        const char *what = feeder ? "feeder" : "point";
        QTest::addRow("%s on the last line", what) << feeder << QPoint(5, 64) << false;
        QTest::addRow("%s on the first line past the last", what) << feeder << QPoint(5, 65) << true;
        QTest::addRow("%s on the first line", what) << feeder << QPoint(5, 0) << false;
        QTest::addRow("%s below the first line", what) << feeder << QPoint(5, -1) << true;
        QTest::addRow("%s on the last needle", what) << feeder << QPoint(39, 30) << false;
        QTest::addRow("%s on the first needle past the last", what) << feeder << QPoint(40, 30) << true;
    }
}

// A command on the drawing's last line or needle is on it; one a line or a
// needle further is off it, and that is a fault.
void TstNamedPlaces::checkKeepsToTheDrawing()
{
    QFETCH(bool, feeder);
    QFETCH(QPoint, at);
    QFETCH(bool, outside);
    QAutEngine::Size size;
    size.width = 40;
    size.feeds = 1;
    size.carico = 2;
    size.drawing = 60;
    size.scarico = 3;
    QCOMPARE(size.lines(), 65);
    const int type = feeder ? int(QProjectSetup::AlimVScs) : kClamp;
    QCommand set;
    QCommandDevice *d = feeder ? set.addCommandFeeder(type, at.x(), at.y()) : set.addCommandPoint(type, at.x(), at.y());
    QVERIFY(d);
    d->needle = at.x();
    d->line = at.y();
    const QFreeFaults faults = QAutEngine::freeCommandFaultList(set, size, nullptr);
    if (!outside) {
        QCOMPARE(QFreeFault::describe(faults), QStringList());
        return;
    }
    QCOMPARE(QFreeFault::describe(faults), QStringList{faultOf(QFreeFault::Outside, feeder, type, at).describe()});
    QVERIFY2(faults.first().text().contains(QStringLiteral("fuori dal disegno")), qPrintable(faults.first().text()));
}

QTEST_MAIN(TstNamedPlaces)
#include "tst_namedplaces.moc"
