#pragma once
// Drawing planes are mostly runs of one index: scans that note or count the
// indexes of a plane pass over a block that only repeats the last index
// seen as a whole, instead of cell by cell.

#include <QtGlobal>

#include <cstring>

// Cells a run test looks at together.
constexpr int OrvRunBlock = 32;

// Whether the OrvRunBlock cells at `at` all hold `index`.
inline bool OrvBlockIsRun(const uchar *at, uchar index)
{
    const quint64 pattern = 0x0101010101010101ull * index;
    quint64 w[OrvRunBlock / 8];
    std::memcpy(w, at, sizeof w);
    quint64 diff = 0;
    for (quint64 v : w)
        diff |= v ^ pattern;
    return diff == 0;
}
