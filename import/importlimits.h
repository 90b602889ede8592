#pragma once
// How large a picture the import takes, and the test every size of the
// import passes (a source picture, a size typed by the user, a size adapted
// to the drawing). Products are formed in 64 bits.

#include "orvdoclimits.h"

#include <QtGlobal>

namespace ImportLimits {
// As many needles and ranks as a drawing may have.
constexpr qint64 maxNeedles = OrvDocLimits::maxNeedles;
constexpr qint64 maxRanks = OrvDocLimits::maxLines;
// Cells of one picture: the chain holds a few copies of it at once.
constexpr qint64 maxCells = qint64(1) << 26;

inline bool sizeAllowed(qint64 needles, qint64 ranks)
{
    return needles >= 1 && ranks >= 1 && needles <= maxNeedles && ranks <= maxRanks
           && needles * ranks <= maxCells;
}
} // namespace ImportLimits
