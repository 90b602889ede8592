/*
 * Carries faults found before an operation to where they stand after it, and picks out the later
 * faults that none of them accounts for. A map holds up to three functions, and an empty one
 * leaves its part of the fault as it is. The list form of follow and newFaults both run the
 * single-fault follow on copies, since it changes its argument.
 */
#include "qfreefaultmap.h"

#include <QHash>
#include <QSet>

QFreeFaultMap::QFreeFaultMap(Commands commands, Places places, Steps steps)
    : m_commands(std::move(commands))
    , m_places(std::move(places))
    , m_steps(std::move(steps))
{
}

QFreeFaultMap QFreeFaultMap::moves(const QList<Move> &moved)
{
    if (moved.isEmpty())
        return QFreeFaultMap();
    // The first matching move ends the search: with moves A to B and B to C in one list, a fault
    // at A must end at B, not be carried on to C.
    auto commands = [moved](bool feeder, int type, QPoint &at) {
        for (const Move &m : moved)
            if (m.feeder == feeder && m.type == type && m.from == at) {
                at = m.to;
                break;
            }
        return true;
    };
    // A guide's exit of a type the set-up does not give names a feeder of any type.
    auto places = [moved](bool feeder, int type, QPoint at) {
        for (const Move &m : moved)
            if (m.feeder == feeder && (m.type == type || (feeder && type == QNamedPlaces::AnyFeeder)) && m.from == at)
                return m.to;
        return at;
    };
    return QFreeFaultMap(commands, places, Steps());
}

bool QFreeFaultMap::follow(QFreeFault &fault) const
{
    switch (fault.family) {
    case QFreeFault::Project:
        return true;
    case QFreeFault::Step:
    case QFreeFault::Strip:
        if (m_steps)
            fault.step = m_steps(fault.step);
        return true;
    case QFreeFault::Point:
    case QFreeFault::Feeder:
        break;
    }
    if (m_commands && !m_commands(fault.family == QFreeFault::Feeder, fault.type, fault.at))
        return false;
    // A fault with field -1 names no place, so there is nothing to map.
    if (m_places && fault.field >= 0)
        fault.named = m_places(fault.namedFeeder, fault.namedType, fault.named);
    return true;
}

QFreeFaults QFreeFaultMap::follow(const QFreeFaults &faults) const
{
    QFreeFaults out;
    out.reserve(faults.size());
    for (QFreeFault f : faults)
        if (follow(f))
            out << f;
    return out;
}

QFreeFaults QFreeFaultMap::newFaults(const QFreeFaults &before, const QFreeFaults &after) const
{
    QSet<QFreeFault> placed;
    QHash<QFreeFault, int> unplaced;
    for (QFreeFault f : before) {
        const QFreeFault kind = f.kind();
        if (follow(f))
            placed.insert(f);
        else
            ++unplaced[kind];
    }
    QFreeFaults out;
    for (const QFreeFault &f : after) {
        if (placed.contains(f))
            continue;
        const auto left = unplaced.find(f.kind());
        // Each unplaced fault of before excuses one of its kind: with two before and three after,
        // the third is returned as new.
        if (left != unplaced.end() && left.value() > 0) {
            --left.value();
            continue;
        }
        out << f;
    }
    return out;
}
