#pragma once
// Where a free-mode edit goes when the project's commands are regenerated:
// the needle scale of a new size, the line and step shift of inserted or
// deleted ranks, or nowhere (the same size). Also the list of edits that
// could not be carried, with the reason, for the free-command report.

#include <QList>
#include <QtGlobal>

#include "qprojectfreemode.h"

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
    // insert: true for inserted ranks (mode 2), false for deleted (mode 3).
    static QFreeCarryMap resize(int needles, bool insert, int lineStart, int lineCount, int stepStart,
                                int stepCount);
    // Ranks inserted or deleted below the clicked rank as well: a second
    // block at the clicked rank's line and step, which moves the clicked
    // rank by its own count (applied after the block above, which lies
    // higher). A deletion takes the `lineCount` lines under `line`.
    void setBlockBelow(int line, int lineCount, int step, int stepCount);

    Kind kind() const { return m_kind; }
    int oldNeedles() const { return m_oldNeedles; }
    int newNeedles() const { return m_newNeedles; }
    int lineStart() const { return m_lineStart; }
    int lineCount() const { return m_lineCount; }
    int stepStart() const { return m_stepStart; }
    int stepCount() const { return m_stepCount; }

    // n x N1 / N0 in a new size (truncated toward zero), n otherwise.
    int needle(int n) const;
    // Shifted by the line count at or after the line start in a resize.
    int line(int l) const;
    int step(int s) const;
    // On ranks a deletion removed: nothing of it can be carried.
    bool lineDeleted(int l) const;
    bool stepDeleted(int s) const;

private:
    Kind m_kind = SameSize;
    bool m_insert = true;
    int m_oldNeedles = 1;
    int m_newNeedles = 1;
    int m_lineStart = 0;
    int m_lineCount = 0;
    int m_stepStart = 0;
    int m_stepCount = 0;
    int m_lineLow = 0;
    int m_lineBelow = 0;
    int m_stepLow = 0;
    int m_stepBelow = 0;
};

typedef QList<QFreeCarryNote> QFreeCarryNotes;
