#pragma once
// Small helpers the engine's sources share (internal to the library).

#include <QtGlobal>

namespace ToolsUtil {

constexpr double kPi = 3.14159265358979323846;

// Sets result bits; the caller may pass no result word.
inline void mark(quint32 *res, quint32 bits)
{
    if (res)
        *res |= bits;
}

// An angle in hundredths of a degree, brought into [0, 36000).
inline int normAngle(int a)
{
    a %= 36000;
    return a < 0 ? a + 36000 : a;
}

// The remainder of a by m, never negative (m > 0).
inline int floorMod(int a, int m)
{
    const int r = a % m;
    return r < 0 ? r + m : r;
}

} // namespace ToolsUtil
