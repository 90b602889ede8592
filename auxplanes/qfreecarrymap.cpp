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

int QFreeCarryMap::line(int l) const
{
    if (m_kind != Resize || l < m_lineStart)
        return l;
    return m_insert ? l + m_lineCount : l - m_lineCount;
}

int QFreeCarryMap::step(int s) const
{
    if (m_kind != Resize || s < m_stepStart)
        return s;
    return m_insert ? s + m_stepCount : s - m_stepCount;
}

bool QFreeCarryMap::lineDeleted(int l) const
{
    return m_kind == Resize && !m_insert && l >= m_lineStart && l < m_lineStart + m_lineCount;
}

bool QFreeCarryMap::stepDeleted(int s) const
{
    return m_kind == Resize && !m_insert && s >= m_stepStart && s < m_stepStart + m_stepCount;
}
