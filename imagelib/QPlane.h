#pragma once
// One plane of an image: a bitmap, its palette and an optional value list.

#include "QLumbraGlobal.h"
#include "QLumbraPalette.h"

#include <QObject>
#include <QVector>

namespace Lumbra {

class QDib;

class QLUMBRA_EXPORT QPlane : public QObject
{
    Q_OBJECT
public:
    QPlane();
    ~QPlane() override;

    // A new bitmap of this size (all index 0); false when it cannot be made.
    bool create(int width, int height);
    // A new palette: version 0x300, one entry, all black.
    void createPalette();

    QDib *bitmap() const { return m_bitmap; }
    QPalette *palette() const { return m_palette; }

    // Bitmap operations; harmless without a bitmap.
    void initHeader();
    void fill(int value);
    void setRow(int row, const char *data);
    void copyFrom(const char *buffer);
    uchar *bits() const;
    const char *buffer() const;
    int width() const;
    int height() const;
    int stride() const;
    int size() const;

    // Palette operations; harmless without a palette.
    bool hasPalette() const { return m_palette != nullptr; }
    void copyPaletteEntries(const QPalette *other);
    int setPaletteEntries(int start, int count, const PaletteEntry *entries);
    int getPaletteEntries(int start, int count, PaletteEntry *entries) const;
    int paletteEntryCount() const;

    const QVector<int> &values() const { return m_values; }
    void setValues(const QVector<int> &values) { m_values = values; }

private:
    QDib *m_bitmap = nullptr;
    QPalette *m_palette = nullptr;
    QVector<int> m_values;
};

} // namespace Lumbra
