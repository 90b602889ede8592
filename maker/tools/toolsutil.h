#pragma once
// Small helpers the engine's sources share (internal to the library).

#include <QtGlobal>

namespace ToolsUtil {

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

} // namespace ToolsUtil
