/*
 * Checks the cross-references in a command set by looking up every place a command names.
 * badLinks() walks the points and then the feeders, collects the places each one names in a list
 * of Named, and puts each place through the same three tests in order. The two helpers before it
 * do the lookups by position, one telling whether something stands there and the other fetching
 * it. firstGeneratedGuide() is a separate search that gives tests a guide to work on. Positions
 * are QPoints throughout, with the needle as x and the line as y.
 */
#include "support/commandlinks.h"

#include "qcommand.h"
#include "qcommanddevice.h"

#include <QPoint>

namespace testsupport {

namespace {
constexpr int kMotor = 0;
constexpr int kGuide = 2;
constexpr int kClamp = 3;
constexpr int kAnyFeeder = -1;

// One reference found in a command: what it is called in the report, what should stand at the
// other end, and where.
struct Named
{
    const char *field;
    int type; // of point named; kAnyFeeder: a feeder of any type
    QPoint at;
    bool owned; // the command there names this one as its master
};

bool standsThere(const QCommand &c, int type, QPoint at)
{
    if (type != kAnyFeeder)
        return c.hasCommandPoint(type, at.x(), at.y());
    // A place does not say which feeder type it means, so each type in the set is tried until one
    // has a feeder there.
    for (int f : c.listCommandFeedersId())
        if (c.hasCommandFeeder(f, at.x(), at.y()))
            return true;
    return false;
}

// The same search as standsThere(), returning the command itself, or null when there is none.
const QCommandDevice *commandThere(const QCommand &c, int type, QPoint at)
{
    if (type != kAnyFeeder)
        return c.refCommandPoint(type, at.x(), at.y());
    for (int f : c.listCommandFeedersId())
        if (const QCommandDevice *d = c.refCommandFeeder(f, at.x(), at.y()))
            return d;
    return nullptr;
}
} // namespace

QStringList badLinks(const QCommand &c, bool freeEditsOnly)
{
    QStringList out;
    for (bool feeder : {false, true})
        for (int t : feeder ? c.listCommandFeedersId() : c.listCommandPointsId())
            for (const auto &ln : feeder ? c.listCommandFeeder(t) : c.listCommandPoint(t)) {
                // The listed pair holds the line first and the needle second, while the lookups
                // and QPoint take the needle first, hence the swapped order.
                const QCommandDevice *d = feeder ? c.refCommandFeeder(t, ln.second, ln.first)
                                                 : c.refCommandPoint(t, ln.second, ln.first);
                if (!d || (freeEditsOnly && d->userFlag != 2))
                    continue;
                const QPoint self(ln.second, ln.first);
                // Points and feeders both name a master and a slave master, and these are guides
                // in either case.
                QList<Named> named{
                    {"master", kGuide, QPoint(d->masterNeedle, d->masterLine), false},
                    {"slave master", kGuide, QPoint(d->slaveMasterNeedle, d->slaveMasterLine), false},
                };
                if (feeder) {
                    named << Named{"link", kGuide, QPoint(d->linkNeedle, d->linkLine), false};
                } else {
                    // A motor or clamp point links to its guide, so types 0 and 3 look for type 2.
                    // Any other point links to one of its own type.
                    named << Named{"link", t == kMotor || t == kClamp ? kGuide : t,
                                   QPoint(d->linkNeedle, d->linkLine), false}
                          << Named{"next", t, QPoint(d->nextNeedle, d->nextLine), false}
                          << Named{"clamp open", kClamp, QPoint(d->getAgoPzAp(), d->getLinePzAp()), true}
                          << Named{"clamp close", kClamp, QPoint(d->getAgoPzCh(), d->getLinePzCh()), true}
                          << Named{"slave clamp open", kClamp,
                                   QPoint(d->getManualSlaveAgoPinAp(), d->getManualSlaveLinePinAp()), true}
                          << Named{"slave clamp close", kClamp,
                                   QPoint(d->getManualSlaveAgoPinCh(), d->getManualSlaveLinePinCh()), true}
                          << Named{"motor entry", kMotor, QPoint(d->getAgoMotEnt(), d->getLineMotEnt()), false}
                          << Named{"motor exit", kMotor, QPoint(d->getAgoMotExi(), d->getLineMotExi()), false}
                          << Named{"feeder exit", kAnyFeeder, QPoint(d->getAgoAliExi(), d->getLineAliExi()), true}
                          << Named{"slave feeder exit", kAnyFeeder,
                                   QPoint(d->getManualSlaveAgoAliEx(), d->getManualSlaveLineAliEx()), true};
                }
                for (const Named &n : std::as_const(named)) {
                    // A negative needle or line means the field names nothing, which is no fault.
                    if (n.at.x() < 0 || n.at.y() < 0)
                        continue;
                    QString fault;
                    // A feeder exit stands where its guide does: itself only
                    // when of its own family and type.
                    const bool sameKind = feeder ? n.type == kAnyFeeder : n.type == t;
                    // The order matters: the ownership test dereferences what commandThere()
                    // finds, which is only reached once standsThere() has found something at that
                    // place.
                    if (n.at == self && sameKind)
                        fault = QStringLiteral("itself");
                    else if (!standsThere(c, n.type, n.at))
                        fault = QStringLiteral("an empty place");
                    else if (n.owned) {
                        const QCommandDevice *x = commandThere(c, n.type, n.at);
                        if (QPoint(x->masterNeedle, x->masterLine) != self)
                            fault = QStringLiteral("another guide's");
                    }
                    // A report line reads, for example, "point type 2 at (12, 40): clamp open (12,
                    // 38) is an empty place".
                    if (!fault.isEmpty())
                        out << QStringLiteral("%1 type %2 at (%3, %4): %5 (%6, %7) is %8")
                                   .arg(feeder ? QStringLiteral("feeder") : QStringLiteral("point"))
                                   .arg(t)
                                   .arg(self.x())
                                   .arg(self.y())
                                   .arg(QLatin1String(n.field))
                                   .arg(n.at.x())
                                   .arg(n.at.y())
                                   .arg(fault);
                }
            }
    return out;
}

QPoint firstGeneratedGuide(const QCommand &c, int fromLine, bool whole)
{
    for (const auto &ln : c.listCommandPoint(2)) {
        const QCommandDevice *g = c.refCommandPoint(2, ln.second, ln.first);
        // fromLine itself counts, and a user flag of 0 is required. The closing clamp is needed in
        // both modes; whole adds the other two conditions. The first match in list order wins.
        if (ln.first >= fromLine && g->userFlag == 0 && g->hasPointPinzaCh()
            && (!whole || (g->hasPointPinzaAp() && g->hasPointAliExi())))
            return QPoint(ln.second, ln.first);
    }
    return QPoint(-1, -1);
}

} // namespace testsupport
