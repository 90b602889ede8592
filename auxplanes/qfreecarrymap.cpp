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

QFreeCarryMap QFreeCarryMap::resize(int needles, const QRankShift &shift)
{
    QFreeCarryMap m;
    m.m_kind = Resize;
    m.m_oldNeedles = m.m_newNeedles = qMax(1, needles);
    m.m_shift = shift;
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
    return m_kind == Resize ? m_shift.mapPast(l, QRankShift::Lines) : l;
}

int QFreeCarryMap::step(int s) const
{
    return m_kind == Resize ? m_shift.mapPast(s, QRankShift::Steps) : s;
}

bool QFreeCarryMap::lineDeleted(int l) const
{
    return m_kind == Resize && m_shift.deleted(l, QRankShift::Lines);
}

bool QFreeCarryMap::stepDeleted(int s) const
{
    return m_kind == Resize && m_shift.deleted(s, QRankShift::Steps);
}
