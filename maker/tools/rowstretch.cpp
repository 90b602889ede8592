/*
 * Works out the source column of every target cell once, then copies rows through that table.
 */
#include "rowstretch.h"

RowStretch::RowStretch(int from, int to)
{
    if (from <= 0 || to <= 0)
        return;
    m_xs.resize(size_t(to));
    // Widened to 64 bits before multiplying; 5 cells to 3 read 0, 1 and 3.
    for (int x = 0; x < to; ++x)
        m_xs[size_t(x)] = int(int64_t(x) * from / to);
}

void RowStretch::apply(const uint8_t *src, uint8_t *dst) const
{
    const int *xs = m_xs.data();
    const size_t n = m_xs.size();
    for (size_t x = 0; x < n; ++x)
        dst[x] = src[xs[x]];
}
