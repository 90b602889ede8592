/*
 * Treats the needle and line pairs spread over a command's fields as one list of places. of()
 * turns the set fields into Place records and set() writes a pair back by its Field, so both must
 * agree on the pair each Field means. standsIn() and ownedBy() look a record up in a command set,
 * and namedBack() checks a link from the guide's end. follow() uses these to repair names after
 * commands have moved, and expects a set in which the moves are already made.
 */
#include "qnamedplaces.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qprojectguisetup.h"

#include <QCoreApplication>
#include <QPoint>

namespace {
// Types of command points. Feeder types are looked up separately, so a type says nothing without
// the feeder flag beside it.
constexpr int kMotor = 0;
constexpr int kGuide = 2;
constexpr int kClamp = 3;
} // namespace

QList<QNamedPlaces::Place> QNamedPlaces::of(const QCommandDevice &d, bool feeder, int type,
                                            const QProjectGuiSetup *setup)
{
    QList<Place> out;
    auto add = [&out](Field f, bool isFeeder, int t, int n, int l) {
        if (n >= 0 && l >= 0)
            out.append({f, isFeeder, t, n, l});
    };
    add(Master, false, kGuide, d.masterNeedle, d.masterLine);
    add(SlaveMaster, false, kGuide, d.slaveMasterNeedle, d.slaveMasterLine);
    // For a feeder command only its masters and its link are listed, and the link is taken as a
    // yarn guide.
    if (feeder) {
        add(Link, false, kGuide, d.linkNeedle, d.linkLine);
        return out;
    }
    // A cam names cams (its partner, the hooks before and after it); a
    // clamp or a motor point names its yarn guide.
    add(Link, false, type == kMotor || type == kClamp ? kGuide : type, d.linkNeedle, d.linkLine);
    add(Next, false, type, d.nextNeedle, d.nextLine);
    add(ClampOpen, false, kClamp, d.getAgoPzAp(), d.getLinePzAp());
    add(ClampClose, false, kClamp, d.getAgoPzCh(), d.getLinePzCh());
    add(SlaveClampOpen, false, kClamp, d.getManualSlaveAgoPinAp(), d.getManualSlaveLinePinAp());
    add(SlaveClampClose, false, kClamp, d.getManualSlaveAgoPinCh(), d.getManualSlaveLinePinCh());
    add(MotorEntry, false, kMotor, d.getAgoMotEnt(), d.getLineMotEnt());
    add(MotorExit, false, kMotor, d.getAgoMotExi(), d.getLineMotExi());
    // The program keys a yarn guide's set-up by its feed and guide number.
    const int exit = setup && setup->hasGuiAlim(d.feed, d.number) ? setup->getGuiAlimTipo(d.feed, d.number) : AnyFeeder;
    add(FeederExit, true, exit, d.getAgoAliExi(), d.getLineAliExi());
    add(SlaveFeederExit, true, exit, d.getManualSlaveAgoAliEx(), d.getManualSlaveLineAliEx());
    return out;
}

// Writes the same pair that of() reads for this field; if the two differed, follow() would change
// one place after matching another. -1, -1 unsets the field.
void QNamedPlaces::set(QCommandDevice &d, Field field, int needle, int line)
{
    switch (field) {
    case Master:
        d.masterNeedle = needle;
        d.masterLine = line;
        break;
    case SlaveMaster:
        d.slaveMasterNeedle = needle;
        d.slaveMasterLine = line;
        break;
    case Link:
        d.linkNeedle = needle;
        d.linkLine = line;
        break;
    case Next:
        d.nextNeedle = needle;
        d.nextLine = line;
        break;
    case ClampOpen:
        d.setPointPzAp(needle, line);
        break;
    case ClampClose:
        d.setPointPzCh(needle, line);
        break;
    case FeederExit:
        d.setPointAliExi(needle, line);
        break;
    case SlaveClampOpen:
        d.setManualSlavePointPinAp(needle, line);
        break;
    case SlaveClampClose:
        d.setManualSlavePointPinCh(needle, line);
        break;
    case SlaveFeederExit:
        d.setManualSlavePointAliEx(needle, line);
        break;
    case MotorEntry:
        d.setPointMotEnt(needle, line);
        break;
    case MotorExit:
        d.setPointMotExi(needle, line);
        break;
    }
}

bool QNamedPlaces::standsIn(const QCommand &set, const Place &p)
{
    if (!p.feeder)
        return set.hasCommandPoint(p.type, p.needle, p.line);
    if (p.type != AnyFeeder)
        return set.hasCommandFeeder(p.type, p.needle, p.line);
    // With the type unknown, one feeder of any type at the place is enough.
    for (int t : set.listCommandFeedersId())
        if (set.hasCommandFeeder(t, p.needle, p.line))
            return true;
    return false;
}

QString QNamedPlaces::fieldName(Field field)
{
    switch (field) {
    case Master:
        return QCoreApplication::translate("QNamedPlaces", "guidafilo master");
    case SlaveMaster:
        return QCoreApplication::translate("QNamedPlaces", "guidafilo slave master");
    case Link:
        return QCoreApplication::translate("QNamedPlaces", "collegamento");
    case Next:
        return QCoreApplication::translate("QNamedPlaces", "successivo");
    case ClampOpen:
        return QCoreApplication::translate("QNamedPlaces", "pinza in apertura");
    case ClampClose:
        return QCoreApplication::translate("QNamedPlaces", "pinza in chiusura");
    case FeederExit:
        return QCoreApplication::translate("QNamedPlaces", "uscita alimentatore");
    case SlaveClampOpen:
        return QCoreApplication::translate("QNamedPlaces", "pinza slave in apertura");
    case SlaveClampClose:
        return QCoreApplication::translate("QNamedPlaces", "pinza slave in chiusura");
    case SlaveFeederExit:
        return QCoreApplication::translate("QNamedPlaces", "uscita alimentatore slave");
    case MotorEntry:
        return QCoreApplication::translate("QNamedPlaces", "entrata motore");
    case MotorExit:
        return QCoreApplication::translate("QNamedPlaces", "uscita motore");
    }
    return QString();
}

bool QNamedPlaces::isOwned(Field field)
{
    switch (field) {
    case ClampOpen:
    case ClampClose:
    case FeederExit:
    case SlaveClampOpen:
    case SlaveClampClose:
    case SlaveFeederExit:
        return true;
    default:
        return false;
    }
}

// 0 is a real side here, so test for "no clamp" with -1, not with zero.
int QNamedPlaces::clampSide(Field field)
{
    switch (field) {
    case ClampOpen:
    case SlaveClampOpen:
        return 1;
    case ClampClose:
    case SlaveClampClose:
        return 0;
    default:
        return -1;
    }
}

bool QNamedPlaces::ownedBy(const QCommand &set, const Place &p, const QPoint &owner)
{
    // A place with no command has no owner. The owner point holds the needle in x and the line in
    // y.
    auto names = [&owner](const QCommandDevice *d) {
        return d && d->masterNeedle == owner.x() && d->masterLine == owner.y();
    };
    if (!p.feeder)
        return names(set.refCommandPoint(p.type, p.needle, p.line));
    if (p.type != AnyFeeder)
        return names(set.refCommandFeeder(p.type, p.needle, p.line));
    for (int t : set.listCommandFeedersId())
        if (names(set.refCommandFeeder(t, p.needle, p.line)))
            return true;
    return false;
}

bool QNamedPlaces::namedBack(const QCommand &set, const QCommandDevice &d, bool feeder, int type, const QPoint &at,
                             const QProjectGuiSetup *setup)
{
    const QCommandDevice *guide = set.refCommandPoint(kGuide, d.masterNeedle, d.masterLine);
    if (!guide)
        return false;
    // The guide is listed as a point of its own type, and the set-up decides whether its feeder
    // exits carry a type or AnyFeeder. isOwned then drops its masters, links and motor points, so
    // a motor point is never named back.
    for (const Place &p : of(*guide, false, kGuide, setup)) {
        if (!isOwned(p.field) || p.feeder != feeder || QPoint(p.needle, p.line) != at)
            continue;
        // A clamp must match by type. A feeder of type 3 matches an exit of type 3 or AnyFeeder,
        // but not one of type 1.
        if (!feeder ? p.type == type : p.type == AnyFeeder || p.type == type)
            return true;
    }
    return false;
}

void QNamedPlaces::follow(QCommand &c, const QList<Move> &moves, const QProjectGuiSetup *setup)
{
    if (moves.isEmpty())
        return;
    // Only named places change: the walk stays valid.
    for (bool feeder : {false, true})
        for (int type : feeder ? c.listCommandFeedersId() : c.listCommandPointsId()) {
            const QCommand::PlaceMap *map = feeder ? c.feederPlaces(type) : c.pointPlaces(type);
            if (!map)
                continue;
            for (const auto &place : *map) {
                QCommandDevice *d = place.second.get();
                if (!d)
                    continue;
                // of() returns a copy, so rewriting a field of d does not disturb this loop, and
                // each field is judged by the place it named at first.
                for (const Place &p : of(*d, feeder, type, setup))
                    for (const Move &m : moves) {
                        const bool kind = p.type == m.type || (p.feeder && p.type == AnyFeeder);
                        // An occupied place keeps its name: when two commands of one kind swap
                        // places, both are still filled and nothing is rewritten. For the same
                        // reason a call before the commands have moved would change nothing.
                        if (p.feeder != m.feeder || !kind || QPoint(p.needle, p.line) != m.from || standsIn(c, p))
                            continue;
                        if (m.to.x() >= 0 && m.to.y() >= 0)
                            set(*d, p.field, m.to.x(), m.to.y());
                        else
                            clear(*d, p.field);
                        // One move for each field: with moves A to B and B to C, a field naming A
                        // ends at B and is not carried on to C.
                        break;
                    }
            }
        }
}
