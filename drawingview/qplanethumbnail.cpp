/*
 * Samples a palette-indexed bitmap into an RGB image of the requested size, one source cell per
 * pixel, with no blending and nothing kept between calls.
 */
#include "qplanethumbnail.h"

#include <vector>

QImage QPlaneThumbnail::make(HBITMAP bmp, QSize cells, QSize size)
{
    if (!bmp || !bmp->bits || size.isEmpty())
        return QImage();
    cells = cells.boundedTo(QSize(bmp->width, bmp->height));
    if (cells.isEmpty())
        return QImage();
    QImage out(size, QImage::Format_RGB32);
    if (out.isNull())
        return QImage();
    QRgb palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = 0xff000000u | bmp->colors[i];
    // The cell under the centre of pixel i of n over m cells: (2i + 1) m / 2n.
    auto pick = [](int i, int n, int m) { return int((2 * qint64(i) + 1) * m / (2 * qint64(n))); };
    // Columns are the same for every row, so they are worked out once. Four pixels over ten cells
    // pick 1, 3, 6 and 8; the result always stays below the cell count.
    std::vector<int> column(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        column[size_t(x)] = pick(x, size.width(), cells.width());
    for (int y = 0; y < size.height(); ++y) {
        const uint8_t *row = OrvDibConstScanLine(bmp, pick(y, size.height(), cells.height()));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            dst[x] = palette[row[column[size_t(x)]]];
    }
    return out;
}
