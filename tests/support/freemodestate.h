#pragma once
// The free-command state of a project (its commands, the records of the
// generated commands the user moved, deleted or changed, its yarn-guide
// set-up) and what each operation of free-command mode promises of it,
// compared place by place with every field of each command. Shared by the
// operation sequences (freemodesequence.h).

#include "qcommand.h"
#include "auxplanes/qfreecarrymap.h"
#include "qfreefaultmap.h"
#include "qprojectguisetup.h"

#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QCommandDevice;
class QProjectDoc;
class QProjectFreeMode;

namespace testsupport {

// A command's place in a set: a point or a feeder command, its type, needle
// and line.
struct CommandPlace
{
    bool feeder = false;
    int type = 0;
    int needle = 0;
    int line = 0;
    QPoint at() const { return QPoint(needle, line); }
    bool operator<(const CommandPlace &o) const;
    bool operator==(const CommandPlace &o) const;
    QString text() const;
};

typedef std::map<CommandPlace, const QCommandDevice *> PlacedCommands;

// Every point and feeder command of a set, by place.
PlacedCommands placedCommands(const QCommand &set);

// Every field of a command (its places, values, marks, records, links,
// options), one "name=value" each.
QStringList commandFields(const QCommandDevice &d);
QString wholeKey(const QCommandDevice &d);
// The fields that differ, "name a->b".
QString fieldDiff(const QCommandDevice &was, const QCommandDevice &is);

struct FreeState
{
    QCommand commands;
    QCommand moved;
    QCommand deleted;
    QCommand modified;
    QProjectGuiSetup setup;

    // The work copy of free-command mode.
    static FreeState ofWork(QProjectDoc &work);
    // The data the project holds (committed).
    static FreeState ofCommitted(const QProjectFreeMode &fm);
};

// Outside the places an operation names (`named`: where it laid, moved,
// changed or deleted, and where it took commands from) nothing changes,
// commands and records alike, but a field naming one of those places:
// it then names nothing, one of the places the operation filled
// (`filled`), or stays (and the reverse: a field that comes to name one
// of those places named nothing or it before). Empty when so, else what changed.
// `records`: the records are compared too.
typedef std::function<bool(QPoint)> PlaceTest;
QString changedApart(const FreeState &before, const FreeState &after, const PlaceTest &named,
                     const PlaceTest &filled, bool records = true);
QString changedApart(const FreeState &before, const FreeState &after, const QSet<QPoint> &named,
                     const QSet<QPoint> &filled);

// A step or strip command's place: kind 3 a step command of its type, kind
// 2 a strip of its id (0 the stitch-motor strip), at a step.
struct StepPlace
{
    int kind = 3;
    int type = 0;
    int step = 0;
    bool operator<(const StepPlace &o) const;
    bool operator==(const StepPlace &o) const;
    QString text() const;
};

// Every step and strip command of a set by place, each with all its fields
// (a strip's feeds, quotas, feeders, marks and options) as one text.
std::map<StepPlace, QString> placedSteps(const QCommand &set);

// Outside the step places `named`, the step and strip commands and their
// records are as they were. Empty when so, else what changed.
typedef std::function<bool(const StepPlace &)> StepTest;
QString stepsChangedApart(const FreeState &before, const FreeState &after, const StepTest &named);

// The yarn-guide set-up's entries, one "(feed, guide): clamp c, feeder
// type t number n" each, and how two differ.
QStringList setupEntries(const QProjectGuiSetup &setup);
QString setupDiff(const QProjectGuiSetup &was, const QProjectGuiSetup &is);

// The place `from` moved by `offset` needles, around the cylinder: each
// turn a whole feed cycle of lines.
QPoint shiftedPlace(QPoint from, int offset, int needles, int feeds);

// After a carry (ranks inserted or deleted, a new size, a drawing of
// another line count): each user edit of `source` (points, feeders, steps)
// and each deletion it records either stands where `map` puts it, whole
// but for its place and the places it names, with its record, or a carry
// note names it; every edit and record of `target` is one of those; every
// note names an edit or a deletion of the source. Empty when so, else
// what differs.
// Each field of a carried edit names the carried counterpart of the
// command it named: an edit's where it went, a generated one's the command
// of its kind and device regenerated near where the map puts it.
// `placed`, when given, receives each edit's place in the source and in
// the target.
typedef QList<QPair<CommandPlace, CommandPlace>> CarriedPlaces;
QString carriedByMap(const QProjectFreeMode &source, const QProjectFreeMode &target, const QFreeCarryMap &map,
                     CarriedPlaces *placed = nullptr);

// The carry's map for the faults of the free-command check: a command the
// carry placed (an edit) where it went, one the elaboration regenerates
// nowhere (its faults count by kind); a place a field named where the
// command that stood there went, else where the map puts it.
QFreeFaultMap carryFaultMap(const CarriedPlaces &placed, const QFreeCarryMap &map);

// The commands of `lines` of a set, each with every field but those
// named by `skip` (a field name list), by place.
QStringList linesContent(const QCommand &set, const QSet<int> &lines, int lineShift = 0,
                         const QStringList &skip = {});

} // namespace testsupport
