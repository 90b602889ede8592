#pragma once
// Where a free-mode edit goes when the project's commands are regenerated:
// the needle scale of a new size, the line and step shift of inserted or
// deleted ranks, the steps of a drawing of another line count, or nowhere
// (the same size). Also the list of edits that could not be carried, with
// the reason, for the free-command report.

#include <QList>
#include <QVector>
#include <QtGlobal>

#include "qprojectfreemode.h"
#include "qrankshift.h"

// One edit that could not be carried, as the free-mode data keeps it.
typedef QProjectFreeMode::CarryNote QFreeCarryNote;

// The drawing's steps at a new line count, the drawing scaled as a
// picture is (nearest line). Steps are counted in the drawing, the
// loading's before it.
struct QFreeCarryStretch
{
    int feeds = 1;
    int loadingSteps = 0;
    int oldSteps = 0;
    int newSteps = 0;
    // Old step -> the new step a command of it alone lands on, as the
    // project's own step commands do (-1: none, past the drawing).
    QVector<int> to;
    // New step -> the old step whose lines it shows most (a tie to the
    // later one): what a step's drawing, and so its stitch association,
    // comes from.
    QVector<int> from;
    bool isEmpty() const { return to.isEmpty(); }
};

class QFreeCarryMap
{
public:
    enum Kind { SameSize, NewSize, Resize };

    typedef QFreeCarryStretch Stretch;
    // No stretch when the line count stays.
    static Stretch stretch(int oldLines, int newLines, int feeds, int loadingSteps);

    // A needle count or a line feed below 1 counts as 1: the map never
    // divides by zero.
    static QFreeCarryMap sameSize(int needles);
    // A new size, or (the same needles) a drawing of another line count.
    static QFreeCarryMap newSize(int oldNeedles, int newNeedles, const Stretch &stretch = Stretch());
    // Inserted or deleted ranks, moved as the project's commands move.
    static QFreeCarryMap resize(int needles, const QRankShift &shift);

    Kind kind() const { return m_kind; }
    int oldNeedles() const { return m_oldNeedles; }
    int newNeedles() const { return m_newNeedles; }
    // Lines and steps move: ranks inserted or deleted, or the drawing's
    // line count changed.
    bool movesLines() const { return m_kind == Resize || !m_stretch.isEmpty(); }

    // n x N1 / N0 in a new size (truncated toward zero), n otherwise.
    int needle(int n) const;
    // Where inserted or deleted ranks or a new line count move an
    // elaborated line or a step position (a lost one too, somewhere near:
    // lineDeleted and stepDeleted tell those). A line keeps its feed.
    int line(int l) const;
    int step(int s) const;
    // On ranks a deletion removed, or a step the new line count has no
    // place for: nothing of it can be carried.
    bool lineDeleted(int l) const;
    bool stepDeleted(int s) const;
    // Elaborated lines added (removed: negative).
    int lineChange() const;
    // The reason noted for an edit on such a line or step.
    int lostReason() const;

private:
    Kind m_kind = SameSize;
    int m_oldNeedles = 1;
    int m_newNeedles = 1;
    QRankShift m_shift;
    Stretch m_stretch;
};

typedef QList<QFreeCarryNote> QFreeCarryNotes;
