#pragma once
// The pixel matrix: the palette index of every cell of the drawable planes
// (0 cylinder, 1 VellKnit, 2 VellMap, 3 VellShape), rows counted from the top
// of the drawing, columns from the left, as the plane bitmaps show them.
#include "orvdocglobal.h"

#include <QByteArray>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QMatrixPixel
{
public:
    enum { PlaneCount = 4 };

    QMatrixPixel() = default;
    bool operator==(const QMatrixPixel &o) const;
    bool operator!=(const QMatrixPixel &o) const { return !(*this == o); }

    int rows() const { return m_rows; }
    int columns() const { return m_cols; }
    // New size; the cells both sizes share keep their indexes, new cells are 0.
    // False (nothing changed) for a non-positive or too large size.
    bool resizeMatrixPixel(int width, int height);
    // One plane of `cols` x `rows` as resizeMatrixPixel brings it to
    // `width` x `height` (an empty plane gives zeros).
    static QByteArray resizedPlane(const QByteArray &plane, int cols, int rows, int width, int height);
    // A new size and every plane at once: what resizeMatrixPixel and a
    // setPlaneData of each plane leave, without the resize's copy. False
    // (nothing changed) for a size resizeMatrixPixel refuses or a plane of
    // another size.
    bool setPlanes(int width, int height, const QByteArray (&planes)[PlaneCount]);
    // New size with every cell 0, nothing kept: one cleared array that the
    // planes share until each is written, for a caller about to write them
    // all (a large drawing's old cells are not copied for nothing). False
    // (nothing changed) as for resizeMatrixPixel.
    bool resetMatrixPixel(int width, int height);
    // Whether every plane is still the one cleared array resetMatrixPixel
    // left (nothing written since): a caller about to write them all keeps
    // nothing by writing them one at a time.
    bool planesCleared() const;
    void clear();

    // 0 outside the matrix or for a plane that has no matrix.
    uchar pixelPaletteIndex(int row, int col, int plane) const;
    uchar getPixelPaletteIndex(int row, int col, int plane) const { return pixelPaletteIndex(row, col, plane); }
    void setPixelPaletteIndex(int row, int col, uchar index, int plane);
    void fillPlane(int plane, uchar index);

    // A whole plane, row by row from the top, columns() bytes per row.
    QByteArray planeData(int plane) const;
    bool setPlaneData(int plane, const QByteArray &data);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

    // Largest cell count a matrix may have.
    static qint64 maxCells();

private:
    int m_rows = 0;
    int m_cols = 0;
    QByteArray m_planes[PlaneCount];
};
