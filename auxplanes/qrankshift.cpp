#include "qrankshift.h"

#include "qprojectscszonemgl.h"

#include <QVector>
#include <QtGlobal>

#include <cmath>

namespace {

// One block of `count` places at `start`; -1 on a place a deletion takes,
// unless it moves past all the same.
int shiftBlock(int at, int start, int count, bool insert, bool past)
{
    if (at < start || count == 0)
        return at;
    if (insert)
        return at + count;
    if (at < start + count && !past)
        return -1;
    return at - count;
}

// The first step whose first line lies at or above `line`.
int stepFrom(int line, int feeds)
{
    return (qMax(0, line) + feeds - 1) / feeds;
}

} // namespace

QRankShift::QRankShift(bool insert, int position, int countAbove, int countBelow, int feeds, int loadingLines,
                       int loadingSteps)
    : m_insert(insert)
{
    const int f = qMax(1, feeds);
    const int high = qMax(0, position);
    const int low = qMax(0, position - 1);
    m_family[Lines] = {loadingLines + high, loadingLines + low, countAbove, countBelow};
    m_family[Ranges] = {stepFrom(high, f), stepFrom(low, f), countAbove / f, countBelow / f};
    m_family[Steps] = {m_family[Ranges].high + loadingSteps, m_family[Ranges].low + loadingSteps, countAbove / f,
                       countBelow / f};
}

// Two blocks, the upper one first: its threshold lies above the clicked
// rank, so the lower block sees the upper one's result unchanged below it.
// A deletion below the clicked rank takes the places under it.
int QRankShift::place(int at, Family f, bool past) const
{
    const Blocks &b = m_family[f];
    const int high = shiftBlock(at, b.high, b.above, m_insert, past);
    if (high < 0)
        return -1;
    return shiftBlock(high, m_insert ? b.low : b.low - b.below, b.below, m_insert, past);
}

int QRankShift::map(int at, Family f) const
{
    return place(at, f, false);
}

int QRankShift::mapPast(int at, Family f) const
{
    return place(at, f, true);
}

int QRankShift::change(Family f) const
{
    const int n = m_family[f].above + m_family[f].below;
    return m_insert ? n : -n;
}

bool QRankShift::shiftRange(QProjectScsZoneMgl &range, int feeds) const
{
    // Where the first step kept after a deleted one lands.
    auto firstKeptAfter = [this](int s) {
        int kept = -1;
        while (kept < 0)
            kept = map(++s, Ranges);
        return kept;
    };
    const int f = range.firstStep, l = range.lastStep;
    int f2 = map(f, Ranges);
    int l2 = map(l, Ranges);
    if (f2 < 0)
        f2 = firstKeptAfter(f);
    if (l2 < 0)
        l2 = qMax(f2, firstKeptAfter(l) - 1);
    if (f2 == f && l2 == l)
        return false;
    range.firstStep = f2;
    range.lastStep = l2;
    const int oldSpan = l - f + 1;
    const int newSpan = l2 - f2 + 1;
    QVector<int> absorptions = range.getAssorbimenti();
    for (int k = 0; k < feeds && k < absorptions.size(); ++k)
        if (absorptions[k] != -1 && oldSpan > 0)
            absorptions[k] = int(std::trunc(double(absorptions[k]) * newSpan / oldSpan));
    range.setAssorbimenti(absorptions);
    return true;
}
