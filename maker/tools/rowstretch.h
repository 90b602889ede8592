#pragma once
// One row of cells stretched (or shrunk) to another width by the nearest
// cell below: cell x of `to` takes source cell x * from / to. A plane's
// stretch runs the same pair of widths over thousands of rows, so the plan
// is made once.

#include <cstdint>
#include <vector>

class RowStretch
{
public:
    RowStretch(int from, int to);

    // dst[0 .. to) from src[0 .. from); nothing else is read or written.
    void apply(const uint8_t *src, uint8_t *dst) const;

private:
    std::vector<int> m_xs;
};
