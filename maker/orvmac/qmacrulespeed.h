#pragma once
// The machine's speed rule: a speed value carried to a new diameter keeps
// the yarn's surface speed, within the machine's limits.

#include "orvmacglobal.h"

class ORVMAC_EXPORT QMacRuleSpeed
{
public:
    // value * oldDiameter / newDiameter, rounded, kept within [minimum, maximum];
    // the value unchanged when a diameter is not positive.
    int getCambioTagliaValue(int newDiameter, int oldDiameter, int gauge, int oldValue) const;

    int m_nMinimum = 0;
    int m_nMaximum = 1000;
};
