#pragma once
// The library's logical palette, laid out as a Windows LOGPALETTE with room
// for 256 entries. It lives in namespace Lumbra so that it never meets the
// toolkit's widget palette of the same name.

#include "QLumbraGlobal.h"

#include <QColor>
#include <QObject>
#include <QVector>

namespace Lumbra {

// One palette entry as a PALETTEENTRY: red, green, blue, flags.
struct PaletteEntry
{
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    quint8 flags = 0;
};
static_assert(sizeof(PaletteEntry) == 4, "PALETTEENTRY is four bytes");

class QLUMBRA_EXPORT QPalette : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxEntries = 256;

    // Version 0x300, one entry, every entry black.
    QPalette();

    // The entry count follows the highest entry ever set, so that a writer
    // that takes "entry count" entries keeps every colour that was given.
    int setEntries(int start, int count, const PaletteEntry *entries);
    int getEntries(int start, int count, PaletteEntry *entries) const;
    // All 256 entries; the count grows to the other palette's count.
    void copyEntries(const QPalette &other);
    // At most 256 colours from start; the alpha lands in the flags byte.
    void setColors(int start, const QVector<QColor> &colors);

    int entryCount() const { return m_count; }
    int version() const { return m_version; }
    PaletteEntry entry(int i) const { return (i >= 0 && i < MaxEntries) ? m_entries[i] : PaletteEntry(); }
    const PaletteEntry *entries() const { return m_entries; }

private:
    quint16 m_version = 0x300;
    quint16 m_count = 1;
    PaletteEntry m_entries[MaxEntries];
};

} // namespace Lumbra
