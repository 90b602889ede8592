#pragma once
// Where a free-mode edit goes when the project's commands are regenerated:
// the needle scale of a new size, the line and step shift of inserted or
// deleted ranks, or nowhere (the same size). Also the list of edits that
// could not be carried, with the reason, for the free-command report.

#include <QList>
#include <QtGlobal>

#include "qprojectfreemode.h"
#include "qrankshift.h"

// One edit that could not be carried, as the free-mode data keeps it.
typedef QProjectFreeMode::CarryNote QFreeCarryNote;

class QFreeCarryMap
{
public:
    enum Kind { SameSize, NewSize, Resize };

    // A needle count or a line feed below 1 counts as 1: the map never
    // divides by zero.
    static QFreeCarryMap sameSize(int needles);
    static QFreeCarryMap newSize(int oldNeedles, int newNeedles);
    // Inserted or deleted ranks, moved as the project's commands move.
    static QFreeCarryMap resize(int needles, const QRankShift &shift);

    Kind kind() const { return m_kind; }
    int oldNeedles() const { return m_oldNeedles; }
    int newNeedles() const { return m_newNeedles; }

    // n x N1 / N0 in a new size (truncated toward zero), n otherwise.
    int needle(int n) const;
    // Where inserted or deleted ranks move an elaborated line or a step
    // position (a deleted one too: lineDeleted and stepDeleted tell those).
    int line(int l) const;
    int step(int s) const;
    // On ranks a deletion removed: nothing of it can be carried.
    bool lineDeleted(int l) const;
    bool stepDeleted(int s) const;

private:
    Kind m_kind = SameSize;
    int m_oldNeedles = 1;
    int m_newNeedles = 1;
    QRankShift m_shift;
};

typedef QList<QFreeCarryNote> QFreeCarryNotes;
