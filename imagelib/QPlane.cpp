/*
 * Owns one bitmap and one palette, each made on request and replaced whole, and passes calls on to
 * them; while one is missing, its actions do nothing and its queries give 0 or null.
 */
#include "QPlane.h"

#include "QDib.h"

namespace Lumbra {

QPlane::QPlane() = default;

QPlane::~QPlane()
{
    delete m_bitmap;
    delete m_palette;
}

bool QPlane::create(int width, int height)
{
    // A pointer taken earlier from bitmap() is invalid from here on. The new bitmap stays in place
    // even when its own create fails; the palette and value list are untouched.
    delete m_bitmap;
    m_bitmap = new QDib;
    return m_bitmap->create(width, height);
}

void QPlane::createPalette()
{
    // Pointers taken from palette() end here, and entries set before have to be set again.
    delete m_palette;
    m_palette = new QPalette;
}

void QPlane::initHeader()
{
    if (m_bitmap)
        m_bitmap->initHeader();
}

void QPlane::fill(int value)
{
    if (m_bitmap)
        m_bitmap->fill(value);
}

void QPlane::setRow(int row, const char *data)
{
    if (m_bitmap)
        m_bitmap->setRow(row, data);
}

void QPlane::copyFrom(const char *buffer)
{
    if (m_bitmap)
        m_bitmap->copyFrom(buffer);
}

uchar *QPlane::bits() const
{
    return m_bitmap ? m_bitmap->bits() : nullptr;
}

const char *QPlane::buffer() const
{
    return m_bitmap ? m_bitmap->buffer() : nullptr;
}

int QPlane::width() const
{
    return m_bitmap ? m_bitmap->width() : 0;
}

int QPlane::height() const
{
    return m_bitmap ? m_bitmap->height() : 0;
}

int QPlane::stride() const
{
    return m_bitmap ? m_bitmap->stride() : 0;
}

int QPlane::size() const
{
    return m_bitmap ? m_bitmap->size() : 0;
}

void QPlane::copyPaletteEntries(const QPalette *other)
{
    // Makes no palette itself: without an earlier createPalette the entries are dropped silently.
    if (m_palette && other)
        m_palette->copyEntries(*other);
}

int QPlane::setPaletteEntries(int start, int count, const PaletteEntry *entries)
{
    // A result of 0 means either no palette or a range that stored nothing.
    return m_palette ? m_palette->setEntries(start, count, entries) : 0;
}

int QPlane::getPaletteEntries(int start, int count, PaletteEntry *entries) const
{
    return m_palette ? m_palette->getEntries(start, count, entries) : 0;
}

int QPlane::paletteEntryCount() const
{
    return m_palette ? m_palette->entryCount() : 0;
}

} // namespace Lumbra
