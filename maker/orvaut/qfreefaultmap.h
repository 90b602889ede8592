#pragma once
// Where an operation put the commands it moved (a move in free mode, the
// carry of the free-mode data onto a new size or other ranks), applied to
// the faults of the free-command check (QFreeFault): a fault found before
// the operation is looked for after it at the places the map gives, its
// command's and the one its field names. So a fault the project held stays
// that fault when its command moves, and one at a place no fault of before
// maps to is new.

#include "orvautglobal.h"
#include "qfreefault.h"
#include "qnamedplaces.h"

#include <QPoint>
#include <QStringList>

#include <functional>

class ORVAUT_EXPORT QFreeFaultMap
{
public:
    // The command of this family and type that stood at `at` before: true
    // with `at` its place now; false when the operation placed none from
    // there (a carry: a command the elaboration regenerates where it will,
    // or an edit not carried).
    typedef std::function<bool(bool feeder, int type, QPoint &at)> Commands;
    // A place a field named before, of the kind the field names (a feeder
    // of any type: QNamedPlaces::AnyFeeder), and the place it names now.
    typedef std::function<QPoint(bool feeder, int type, QPoint at)> Places;
    typedef std::function<int(int step)> Steps;

    // Nothing moves.
    QFreeFaultMap() = default;
    QFreeFaultMap(Commands commands, Places places, Steps steps);

    // The commands an edit moved, each of its family and type from one
    // place to another; everything else keeps its place. A field that
    // named a moved command's place names where it went.
    using Move = QNamedPlaces::Move;
    static QFreeFaultMap moves(const QList<Move> &moved);

    // The fault a fault found before is after the operation: false when
    // the map placed no command from the fault's.
    bool follow(QFreeFault &fault) const;
    // Those placed, followed.
    QFreeFaults follow(const QFreeFaults &faults) const;

    // The faults after that the rule refuses: each must be a fault of
    // before where the map puts it. The faults of commands the map places
    // nowhere (what a carry's elaboration regenerates) count by kind only
    // (QFreeFault::kind): no kind more often after than before.
    QFreeFaults newFaults(const QFreeFaults &before, const QFreeFaults &after) const;

private:
    Commands m_commands;
    Places m_places;
    Steps m_steps;
};
