#pragma once
// The picture of a shown plane, kept between paints: one RGB pixel per cell.
// A paint brings only the cells it shows up to date, and within them only the
// rows whose palette indexes differ from what the picture was made of, so a
// paint never converts the whole plane and an unchanged plane costs a compare
// of the shown cells. A row is made when it is first shown (after a new
// palette or size, again): a large plane opens without converting what is
// not seen, and the memory of rows never shown is never touched.

#include "winbitmap.h"

#include <QImage>
#include <QRect>

#include <cstdlib>
#include <memory>
#include <vector>

class QPlanePicture
{
public:
    // Brings the cells of `cells` (clipped to the bitmap) in step with bmp
    // (plane plus pending drawing). Answers false without a usable bitmap.
    // `changed`, when given, gets the cells whose picture changed (their
    // bounding rectangle; empty when nothing did).
    bool update(HBITMAP bmp, const QRect &cells, QRect *changed = nullptr);
    const QImage &image() const { return m_image; }
    void clear();
    // Rows converted by the last update (a measure for tests and benchmarks).
    int convertedRows() const { return m_convertedRows; }
    // Grows whenever an update changed what the picture shows.
    quint64 version() const { return m_version; }
    // The cells of `cells` at `zoom` pixels per cell (cells within the
    // picture). Kept too: the same cells at the same zoom are only re-scaled
    // in the rows the updates changed, so painting needs no scaling painter.
    const QImage &scaled(const QRect &cells, int zoom);

private:
    void reset(HBITMAP bmp);
    void convertSpan(const uint8_t *src, int y, int x1, int x2);

    void scaleRow(int y);

    struct FreeBytes
    {
        void operator()(uint8_t *p) const { std::free(p); }
    };

    QImage m_scaled;
    QRect m_scaledCells;
    int m_scaledZoom = 0;
    std::vector<int> m_changedRows;  // rows changed since the scaled picture was made
    bool m_allChanged = true;
    QImage m_image;                  // Format_RGB32, width x height of the plane
    // The palette indexes the picture shows; zeroed by the system as it is
    // first touched (calloc), like the picture's own memory.
    std::unique_ptr<uint8_t[], FreeBytes> m_indexes;
    std::vector<bool> m_rowMade;     // rows made since the last reset
    QRgb m_palette[256] = {};
    int m_convertedRows = 0;
    quint64 m_version = 0;
};
