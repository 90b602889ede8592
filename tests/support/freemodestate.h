#pragma once
// The free-command state of a project (its commands, the records of the
// generated commands the user moved, deleted or changed, its yarn-guide
// set-up) and what each operation of free-command mode promises of it,
// compared place by place with every field of each command. Shared by the
// operation sequences (freemodesequence.h).

#include "qcommand.h"
#include "auxplanes/qfreecarrymap.h"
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
QString carriedByMap(const QProjectFreeMode &source, const QProjectFreeMode &target, const QFreeCarryMap &map);

// The commands of `lines` of a set, each with every field but those
// named by `skip` (a field name list), by place.
QStringList linesContent(const QCommand &set, const QSet<int> &lines, int lineShift = 0,
                         const QStringList &skip = {});

} // namespace testsupport
