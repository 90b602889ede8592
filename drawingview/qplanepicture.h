#pragma once
// The picture of a shown plane, kept between paints: one RGB pixel per cell.
// A paint brings only the cells it shows up to date, and within them only the
// rows whose palette indexes differ from what the picture was made of, so a
// paint never converts the whole plane and an unchanged plane costs a compare
// of the shown cells. A new palette or size rebuilds the picture once.

#include "winbitmap.h"

#include <QImage>
#include <QRect>
#include <vector>

class QPlanePicture
{
public:
    // Brings the cells of `cells` (clipped to the bitmap) in step with bmp
    // (plane plus pending drawing). Answers false without a usable bitmap.
    bool update(HBITMAP bmp, const QRect &cells);
    const QImage &image() const { return m_image; }
    void clear();
    // Rows converted by the last update (a measure for tests and benchmarks).
    int convertedRows() const { return m_convertedRows; }
    // The cells of `cells` at `zoom` pixels per cell (cells within the
    // picture). Kept too: the same cells at the same zoom are only re-scaled
    // in the rows the updates changed, so painting needs no scaling painter.
    const QImage &scaled(const QRect &cells, int zoom);

private:
    void rebuild(HBITMAP bmp);
    void convertSpan(const uint8_t *src, int y, int x1, int x2);

    void scaleRow(int y);

    QImage m_scaled;
    QRect m_scaledCells;
    int m_scaledZoom = 0;
    std::vector<int> m_changedRows;  // rows changed since the scaled picture was made
    bool m_allChanged = true;
    QImage m_image;                  // Format_RGB32, width x height of the plane
    std::vector<uint8_t> m_indexes;  // the palette indexes the picture shows
    QRgb m_palette[256] = {};
    int m_convertedRows = 0;
};
