/*
 * Rescales a speed value inversely to the diameter and clamps it to the limits.
 */
#include "qmacrulespeed.h"

#include <QtGlobal>

int QMacRuleSpeed::getCambioTagliaValue(int newDiameter, int oldDiameter, int gauge, int oldValue) const
{
    Q_UNUSED(gauge);
    if (newDiameter <= 0 || oldDiameter <= 0)
        return oldValue;
    // Half the divisor is added to round: 100 from 30 to 34 gives 6034 / 68 = 88.
    const long long scaled = ((long long)oldValue * oldDiameter * 2 + newDiameter) / (2LL * newDiameter);
    const long long lo = qMin(m_nMinimum, m_nMaximum);
    const long long hi = qMax(m_nMinimum, m_nMaximum);
    return int(qBound(lo, scaled, hi));
}
