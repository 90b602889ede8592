/*
 * Copies colours into and out of a fixed table of 256 entries, cutting ranges at its end, and
 * keeps an entry count that grows but does not shrink.
 */
#include "QLumbraPalette.h"

#include <algorithm>

namespace Lumbra {

QPalette::QPalette() = default;

int QPalette::setEntries(int start, int count, const PaletteEntry *entries)
{
    if (!entries || start < 0 || start >= MaxEntries || count <= 0)
        return 0;
    // Start 250 with count 10 stores 6 entries and raises m_count to 256.
    const int n = std::min(count, MaxEntries - start);
    std::copy(entries, entries + n, m_entries + start);
    m_count = quint16(std::max(int(m_count), start + n));
    return n;
}

int QPalette::getEntries(int start, int count, PaletteEntry *entries) const
{
    if (!entries || start < 0 || start >= MaxEntries || count <= 0)
        return 0;
    // Limited by the table and not by m_count, so entries past the count can be read too.
    const int n = std::min(count, MaxEntries - start);
    std::copy(m_entries + start, m_entries + start + n, entries);
    return n;
}

void QPalette::copyEntries(const QPalette &other)
{
    std::copy(other.m_entries, other.m_entries + MaxEntries, m_entries);
    // A palette with count 16 that copies one with count 2 still has count 16.
    m_count = std::max(m_count, other.m_count);
}

void QPalette::setColors(int start, const QVector<QColor> &colors)
{
    if (start < 0 || start >= MaxEntries)
        return;
    const int n = std::min<int>(colors.size(), MaxEntries - start);
    for (int i = 0; i < n; ++i) {
        const QColor &c = colors.at(i);
        PaletteEntry &e = m_entries[start + i];
        e.red = quint8(c.red());
        e.green = quint8(c.green());
        e.blue = quint8(c.blue());
        e.flags = quint8(c.alpha());
    }
    // Without this test an empty list at start 10 would raise the count to 10.
    if (n > 0)
        m_count = quint16(std::max(int(m_count), start + n));
}

} // namespace Lumbra
