/*
 * Turns palette indexes into RGB pixels in two stages. The update stage compares each requested
 * row with a shadow copy of its indexes and converts what differs; the scaling stage enlarges the
 * requested cells from that result. They communicate through m_changedRows and m_allChanged, which
 * scaled() consumes, so update() must first have covered the cells that scaled() is asked for.
 */
#include "qplanepicture.h"

#include <cstring>

namespace {
// Rows are stored bottom up: with height 100, y 0 is found 99 strides into the bits.
const uint8_t *bitmapRow(HBITMAP bmp, int y)
{
    return bmp->bits + size_t(bmp->height - 1 - y) * size_t(bmp->stride);
}
} // namespace

void QPlanePicture::clear()
{
    ++m_version;
    m_image = QImage();
    m_indexes.reset();
    m_rowMade.clear();
    m_scaled = QImage();
    m_allChanged = true;
    m_changedRows.clear();
}

void QPlanePicture::scaleRow(int y)
{
    const int z = m_scaledZoom;
    const int x0 = m_scaledCells.left();
    const int n = m_scaledCells.width();
    const QRgb *src = reinterpret_cast<const QRgb *>(m_image.constScanLine(y)) + x0;
    const int line = (y - m_scaledCells.top()) * z;
    QRgb *dst = reinterpret_cast<QRgb *>(m_scaled.scanLine(line));
    for (int x = 0; x < n; ++x) {
        const QRgb c = src[x];
        for (int k = 0; k < z; ++k)
            *dst++ = c;
    }
    const size_t bytes = size_t(n) * size_t(z) * sizeof(QRgb);
    for (int k = 1; k < z; ++k)
        std::memcpy(m_scaled.scanLine(line + k), m_scaled.constScanLine(line), bytes);
}

const QImage &QPlanePicture::scaled(const QRect &wanted, int zoom)
{
    const QRect cells = wanted.intersected(m_image.rect());
    if (cells.isEmpty() || zoom < 1) {
        m_scaled = QImage();
        return m_scaled;
    }
    // Changed rows outside these cells can be forgotten below, because asking for other cells
    // rebuilds everything.
    if (m_allChanged || cells != m_scaledCells || zoom != m_scaledZoom || m_scaled.isNull()) {
        m_scaledCells = cells;
        m_scaledZoom = zoom;
        const QSize size(cells.width() * zoom, cells.height() * zoom);
        if (m_scaled.size() != size)
            m_scaled = QImage(size, QImage::Format_RGB32);
        for (int y = cells.top(); y <= cells.bottom(); ++y)
            scaleRow(y);
    } else {
        for (int y : m_changedRows)
            if (y >= cells.top() && y <= cells.bottom())
                scaleRow(y);
    }
    m_changedRows.clear();
    m_allChanged = false;
    return m_scaled;
}

// Both ends are inclusive. Shadow and pixels are written together, since a later compare takes an
// equal shadow as proof that the pixel is current.
void QPlanePicture::convertSpan(const uint8_t *src, int y, int x1, int x2)
{
    QRgb *dst = reinterpret_cast<QRgb *>(m_image.scanLine(y));
    uint8_t *shadow = m_indexes.get() + size_t(y) * size_t(m_image.width());
    for (int x = x1; x <= x2; ++x) {
        shadow[x] = src[x];
        dst[x] = m_palette[src[x]];
    }
}

void QPlanePicture::reset(HBITMAP bmp)
{
    // Large pictures come straight from the system, untouched: only the
    // rows that are shown ever take memory.
    if (m_image.width() != bmp->width || m_image.height() != bmp->height) {
        m_image = QImage(bmp->width, bmp->height, QImage::Format_RGB32);
        m_indexes.reset(static_cast<uint8_t *>(std::calloc(size_t(bmp->width) * size_t(bmp->height), 1)));
        if (!m_indexes)
            m_image = QImage();
    }
    for (int i = 0; i < 256; ++i)
        m_palette[i] = 0xff000000u | bmp->colors[i];
    // Needed even when the buffers are reused: a new palette makes old pixels stale although their
    // indexes still match, and a fresh zeroed shadow would match index 0 cells never converted.
    m_rowMade.assign(size_t(bmp->height), false);
    m_allChanged = true;
    m_changedRows.clear();
}

bool QPlanePicture::update(HBITMAP bmp, const QRect &cells, QRect *changed)
{
    m_convertedRows = 0;
    if (changed)
        *changed = QRect();
    if (!bmp || !bmp->bits || bmp->width <= 0 || bmp->height <= 0)
        return false;
    bool samePalette = true;
    for (int i = 0; i < 256 && samePalette; ++i)
        samePalette = m_palette[i] == (0xff000000u | bmp->colors[i]);
    if (m_image.isNull() || m_image.width() != bmp->width || m_image.height() != bmp->height || !samePalette) {
        ++m_version;
        reset(bmp);
        if (m_image.isNull())
            return false;
    }
    const QRect r = cells.intersected(QRect(0, 0, bmp->width, bmp->height));
    // True means the bitmap was usable, not that anything changed.
    if (r.isEmpty())
        return true;
    const size_t n = size_t(r.width());
    int left = bmp->width, right = -1, top = -1, bottom = -1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uint8_t *src = bitmapRow(bmp, y);
        int x1 = 0, x2 = bmp->width - 1;
        if (!m_rowMade[size_t(y)]) {
            // A row first shown: made whole, so that its shadow holds.
            convertSpan(src, y, x1, x2);
            m_rowMade[size_t(y)] = true;
        } else {
            const uint8_t *shadow = m_indexes.get() + size_t(y) * size_t(bmp->width);
            if (std::memcmp(src + r.left(), shadow + r.left(), n) == 0)
                continue;
            // Only the cells between the first and the last that differ: a
            // stroke changes a few cells of a row, and their repaint is all
            // that the view needs.
            x1 = r.left();
            // Neither scan needs a bound, as memcmp has found a difference inside r. If only cells
            // 14 and 20 differ, the span becomes 14 to 20.
            while (src[x1] == shadow[x1])
                ++x1;
            x2 = r.right();
            while (src[x2] == shadow[x2])
                --x2;
            convertSpan(src, y, x1, x2);
        }
        left = qMin(left, x1);
        right = qMax(right, x2);
        if (top < 0)
            top = y;
        bottom = y;
        // Only the first converted row raises the version, however many follow; a reset has
        // already raised it separately.
        if (m_convertedRows++ == 0)
            ++m_version;
        // While a full rebuild is pending the list would be redundant, and it would grow with each
        // update.
        if (!m_allChanged)
            m_changedRows.push_back(y);
    }
    // Spans 3 to 5 on row 2 and 8 to 9 on row 6 give columns 3 to 9, rows 2 to 6.
    if (changed && top >= 0)
        *changed = QRect(QPoint(left, top), QPoint(right, bottom));
    return true;
}
