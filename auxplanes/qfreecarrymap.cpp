#include "qfreecarrymap.h"

QFreeCarryMap QFreeCarryMap::sameSize(int needles)
{
    QFreeCarryMap m;
    m.m_kind = SameSize;
    m.m_oldNeedles = m.m_newNeedles = qMax(1, needles);
    return m;
}

QFreeCarryMap QFreeCarryMap::newSize(int oldNeedles, int newNeedles)
{
    QFreeCarryMap m;
    m.m_kind = NewSize;
    m.m_oldNeedles = qMax(1, oldNeedles);
    m.m_newNeedles = qMax(1, newNeedles);
    return m;
}

QFreeCarryMap QFreeCarryMap::resize(int needles, bool insert, int lineStart, int lineCount, int stepStart,
                                    int stepCount)
{
    QFreeCarryMap m;
    m.m_kind = Resize;
    m.m_insert = insert;
    m.m_oldNeedles = m.m_newNeedles = qMax(1, needles);
    m.m_lineStart = lineStart;
    m.m_lineCount = qMax(0, lineCount);
    m.m_stepStart = stepStart;
    m.m_stepCount = qMax(0, stepCount);
    return m;
}

int QFreeCarryMap::needle(int n) const
{
    if (m_kind != NewSize)
        return n;
    // In 64 bits: a long cylinder times a long cylinder must not wrap.
    return int(qint64(n) * m_newNeedles / m_oldNeedles);
}

void QFreeCarryMap::setBlockBelow(int line, int lineCount, int step, int stepCount)
{
    m_lineLow = line;
    m_lineBelow = qMax(0, lineCount);
    m_stepLow = step;
    m_stepBelow = qMax(0, stepCount);
}

namespace {
// One block: -1 on a deleted place.
int shiftOnce(int at, int start, int count, bool insert)
{
    if (at < start || count == 0)
        return at;
    if (insert)
        return at + count;
    return at < start + count ? -1 : at - count;
}
// One block, a deleted place shifted all the same (lineDeleted and
// stepDeleted tell those).
int shiftPast(int at, int start, int count, bool insert)
{
    if (at < start)
        return at;
    return insert ? at + count : at - count;
}
} // namespace

int QFreeCarryMap::line(int l) const
{
    if (m_kind != Resize)
        return l;
    const int high = shiftPast(l, m_lineStart, m_lineCount, m_insert);
    return shiftPast(high, m_insert ? m_lineLow : m_lineLow - m_lineBelow, m_lineBelow, m_insert);
}

int QFreeCarryMap::step(int s) const
{
    if (m_kind != Resize)
        return s;
    const int high = shiftPast(s, m_stepStart, m_stepCount, m_insert);
    return shiftPast(high, m_insert ? m_stepLow : m_stepLow - m_stepBelow, m_stepBelow, m_insert);
}

bool QFreeCarryMap::lineDeleted(int l) const
{
    if (m_kind != Resize || m_insert)
        return false;
    const int high = shiftOnce(l, m_lineStart, m_lineCount, false);
    return high < 0 || shiftOnce(high, m_lineLow - m_lineBelow, m_lineBelow, false) < 0;
}

bool QFreeCarryMap::stepDeleted(int s) const
{
    if (m_kind != Resize || m_insert)
        return false;
    const int high = shiftOnce(s, m_stepStart, m_stepCount, false);
    return high < 0 || shiftOnce(high, m_stepLow - m_stepBelow, m_stepBelow, false) < 0;
}
