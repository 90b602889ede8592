#pragma once
// Where ranks inserted or deleted with the rank tool move a project's lines
// and steps: one rule for the machine commands, the SCS stitch ranges and
// the free-mode edits, so that none of them ends a step off the others.
//
// The count above goes in over the clicked rank, the count below under it
// (the clicked rank moves by that one only); a deletion takes the ranks
// above and below it the same way. A step goes with the ranks when its
// first line does: its commands stand on that line.

#include <array>

class QProjectScsZoneMgl;

class QRankShift
{
public:
    // Elaborated lines; step positions (loading steps first); the steps of
    // the SCS stitch ranges (the drawing's only).
    enum Family { Lines = 0, Steps = 1, Ranges = 2 };

    // Moves nothing.
    QRankShift() = default;
    // position: the drawing line just above the clicked rank, counted from
    // the bottom (the clicked rank is position - 1). Counts are in drawing
    // lines, a step every `feeds` of them; the loading lines and steps come
    // before the drawing.
    QRankShift(bool insert, int position, int countAbove, int countBelow, int feeds, int loadingLines,
               int loadingSteps);

    bool isInsert() const { return m_insert; }
    // The new place of `at`, or -1 when the deletion takes it.
    int map(int at, Family f) const;
    // The same, a place the deletion takes moved with the ranks all the same.
    int mapPast(int at, Family f) const;
    bool deleted(int at, Family f) const { return map(at, f) < 0; }
    // Places added (removed: negative) in a family.
    int change(Family f) const;

    // A stitch range moved with its steps; an end inside deleted ranks comes
    // to where they were. The absorptions of a range that grew or shrank
    // follow its span (feeds entries at most; -1 stays). False when the
    // range stays as it was.
    bool shiftRange(QProjectScsZoneMgl &range, int feeds) const;

private:
    struct Blocks
    {
        int high = 0;  // the first place above the clicked rank
        int low = 0;   // the clicked rank's place
        int above = 0; // places inserted or deleted at `high`
        int below = 0; // and at `low`
    };
    int place(int at, Family f, bool past) const;

    bool m_insert = true;
    std::array<Blocks, 3> m_family{};
};
