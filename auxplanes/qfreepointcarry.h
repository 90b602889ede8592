#pragma once
// Carries the free-mode point and feeder commands, the generated commands
// they replaced, the generated commands the user deleted and the places
// the carried commands name (a yarn guide's clamps, feeder exits and motor
// points, the guide of each of those, a cam's partner and next hook), from
// the source free mode into the rebuilt one, whose free commands already
// hold the regenerated commands. Commands linked together go whole or not
// at all. Reads the source and never changes it.

#include "qfreecarrymap.h"
#include "qfreelinkgroups.h"
#include "qnamedplaces.h"

#include <QHash>
#include <QSet>
#include <QPoint>

#include <functional>
#include <memory>

class QCommand;
class QCommandDevice;
class QProjectFreeMode;

class QFreePointCarry
{
public:
    // source: the free mode before the regeneration; target: the rebuilt one.
    QFreePointCarry(const QProjectFreeMode &source, QProjectFreeMode &target, const QFreeCarryMap &map,
                    QFreeCarryNotes &notes);

    // Points, feeders, sub-point links, deleted generated commands, in
    // that order; true when any edit was carried.
    bool run();
    // Where the last run put each command it carried: its place in the
    // source -> (needle, line).
    QHash<QFreeLinkGroups::Member, QPoint> placed() const;

    // A command of set standing for the same device as probe, with its
    // number, on line `line` within five needles of `needle` (the place
    // itself first, then up, then down); needle is updated to the place
    // found. regeneratedOnly: the user's own free-mode commands do not
    // count.
    // accept: a further test of a command found (none: any).
    bool findNear(const QCommand &set, bool feeder, const QCommandDevice &probe, int type, int &needle, int line,
                  bool regeneratedOnly = true,
                  const std::function<bool(const QCommandDevice &)> &accept = {}) const;
    // The offset of the nearest free needle of the line (left before right
    // at equal distance); 0 when the whole line is taken.
    int freeOffset(const QCommand &set, bool feeder, int type, int needle, int line) const;

private:
    typedef QFreeLinkGroups::Member Member;

    bool carryFamily(bool feeder);
    // The moves' places at hand for the partner searches.
    void indexMoves();
    void relinkAll(QCommand &target, const QCommand &source, bool onlyEdits);
    // carried: where each carried command went, (line, needle); null for
    // the deleted generated commands.
    void relinkSubPoints(QCommand &target, const QCommand &source, int type, int needle, int line,
                         const QHash<Member, QPair<int, int>> *carried);
    // The partner the source named (its device and number), found near
    // where the map puts it, as a command that no other command owns
    // (owned: a clamp or feeder exit, whose master names its guide).
    // owner: the place of the command that names it; ownerWas: where the
    // regenerated command that command replaced stood (-1 none).
    bool findPartner(const QCommand &set, bool feeder, const QCommandDevice &partner, int type, int &needle, int line,
                     bool owned, QPoint owner, QPoint ownerWas, bool regeneratedOnly) const;
    bool carryDeleted(bool feeder);
    // What names a regenerated command the carry deleted again names it no
    // more, as the deletion in free mode left its partners.
    void dropNamesOfDeleted();
    // The carried commands one of whose partners has no place to be named
    // at: neither carried nor regenerated near where the map puts it.
    QList<Member> fixLinks();
    // A place the map puts a named one at: where it was carried, else where
    // its regenerated counterpart stands; false when there is none.
    // movedTo: where each carried command went, (line, needle).
    // A named place a guide owns (its clamps and feeder exits) takes no
    // command another owns: owner, ownerWas as for findPartner.
    bool relocate(const QHash<Member, QPair<int, int>> &movedTo, const QNamedPlaces::Place &named, QPoint owner,
                  QPoint ownerWas, int &needle, int &line) const;
    // What named the regenerated counterpart of a moved command names the
    // moved command.
    void followMoves();
    // A moved or changed clamp or feeder exit that named no guide, now
    // named by the guide that followed it, names that guide back.
    void nameBackFollowingGuides();
    void dropDevicesOfReplacedGuides();
    // A regenerated guide names no clamp or feeder exit that a carried
    // edit of another guide replaced.
    void dropNamesOfTakenPlaces();
    void dropGroupsOnDeletedRanks();
    const QFreeLinkGroups &freeGroups();
    void note(bool feeder, int type, int needle, int line, int change, int reason);

    const QProjectFreeMode &m_source;
    QProjectFreeMode &m_target;
    QFreeCarryMap m_map;
    QFreeCarryNotes &m_notes;
    // Where each carried command went and, for a moved one, the place of
    // the regenerated counterpart that gave way to it (-1 none).
    struct Move
    {
        Member from;
        int line = -1;
        int needle = -1;
        int gaveWayLine = -1;
        int gaveWayNeedle = -1;
        // The guide the regenerated counterpart's master named (-1 none):
        // the one that names the moved or changed command now.
        QPoint counterpartOwner = QPoint(-1, -1);
    };
    QList<Move> m_moves;
    // Of the moved points: target place -> where the regenerated command
    // that gave way to it stood; and those places of the moved guides
    // (needle, line).
    QHash<Member, QPoint> m_gaveWayOf;
    QSet<QPair<int, int>> m_guidesGaveWay;
    // The places where carryDeleted took a regenerated command away.
    QList<Member> m_deletedAt;
    // Commands of the source whose linked group is not carried, with the
    // reason noted for those not on deleted ranks themselves: the free
    // commands' and the deleted generated commands'.
    QHash<Member, int> m_dropFree;
    QHash<Member, int> m_dropDeleted;
    std::unique_ptr<QFreeLinkGroups> m_pFreeGroups;
};
