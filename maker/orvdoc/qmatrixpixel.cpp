/*
 * Keeps a set of equally sized byte planes, one byte per cell, and resizes, edits, saves and loads
 * them. All planes share m_rows and m_cols, and a cell lies at row * m_cols + col, so methods that
 * change the size update the planes and both numbers together. The planes are Qt byte arrays,
 * whose copies share memory until one is written; resetMatrixPixel and planesCleared build on
 * that.
 */
#include "qmatrixpixel.h"

#include "orvblocks.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

#include <cstring>

qint64 QMatrixPixel::maxCells()
{
    // The limit is for one plane: 67108864 cells, which 8192 x 8192 just reaches.
    return qint64(64) * 1024 * 1024;
}

bool QMatrixPixel::operator==(const QMatrixPixel &o) const
{
    if (m_rows != o.m_rows || m_cols != o.m_cols)
        return false;
    for (int p = 0; p < PlaneCount; ++p)
        if (m_planes[p] != o.m_planes[p])
            return false;
    return true;
}

QByteArray QMatrixPixel::resizedPlane(const QByteArray &plane, int cols, int rows, int width, int height)
{
    // Only the cells no old cell covers are cleared: a fill of the whole
    // plane first would write every byte twice.
    const qsizetype cells = qsizetype(width) * height;
    if (width == cols && height == rows && plane.size() == cells)
        return plane;
    QByteArray next(cells, Qt::Uninitialized);
    const int keptRows = qMin(height, rows);
    const int keptCols = plane.isEmpty() ? 0 : qMin(width, cols);
    // With an unchanged width, rows keep their offsets, so the kept part is one run of bytes. An
    // empty plane keeps nothing and becomes all zeros.
    if (keptCols == 0 || (keptCols == width && cols == width)) {
        // Whole rows: the old cells, then zeros. A large plane is written in
        // pieces over the thread pool: most of writing into fresh memory is
        // the system's work of giving the pages, which threads share.
        const qsizetype copied = keptCols == 0 ? 0 : qsizetype(keptRows) * width;
        // Fetched once before the pieces run, so no thread calls data(), which may detach the
        // array.
        char *to = next.data();
        const char *from = plane.constData();
        auto fill = [=](qsizetype begin, qsizetype end) {
            // Finds where copying ends within a piece: with copied = 300000, a piece from 262144
            // to 524288 copies 37856 bytes and clears 224288.
            const qsizetype split = qBound(begin, copied, end);
            if (split > begin)
                std::memcpy(to + begin, from + begin, size_t(split - begin));
            if (end > split)
                std::memset(to + split, 0, size_t(end - split));
        };
        OrvForBlocks(0, cells, qsizetype(256) * 1024, fill, 4);
        return next;
    } else {
        for (int r = 0; r < keptRows; ++r) {
            // The width differs, so rows move: going from 4 to 6 columns, row 2 moves from byte 8
            // to byte 12 and its last 2 bytes are cleared.
            char *row = next.data() + qsizetype(r) * width;
            if (keptCols > 0)
                std::memcpy(row, plane.constData() + qsizetype(r) * cols, size_t(keptCols));
            std::memset(row + keptCols, 0, size_t(width - keptCols));
        }
    }
    std::memset(next.data() + qsizetype(keptRows) * width, 0, size_t(qsizetype(height - keptRows) * width));
    return next;
}

bool QMatrixPixel::resizeMatrixPixel(int width, int height)
{
    // Widened to 64 bits before multiplying, so 65536 x 65536 is refused instead of overflowing
    // int.
    if (width <= 0 || height <= 0 || qint64(width) * height > maxCells())
        return false;
    if (width == m_cols && height == m_rows)
        return true;
    // Needs the old m_cols and m_rows, which therefore change only afterwards.
    for (QByteArray &plane : m_planes)
        plane = resizedPlane(plane, m_cols, m_rows, width, height);
    m_cols = width;
    m_rows = height;
    return true;
}

bool QMatrixPixel::setPlanes(int width, int height, const QByteArray (&planes)[PlaneCount])
{
    if (width <= 0 || height <= 0 || qint64(width) * height > maxCells())
        return false;
    // Every plane is checked before the first is taken, so a refusal leaves the matrix as it was.
    for (const QByteArray &plane : planes)
        if (plane.size() != qsizetype(width) * height)
            return false;
    for (int p = 0; p < PlaneCount; ++p)
        m_planes[p] = planes[p];
    m_cols = width;
    m_rows = height;
    return true;
}

bool QMatrixPixel::resetMatrixPixel(int width, int height)
{
    if (width <= 0 || height <= 0 || qint64(width) * height > maxCells())
        return false;
    const QByteArray cleared(qsizetype(width) * height, '\0');
    for (QByteArray &plane : m_planes)
        plane = cleared;
    m_cols = width;
    m_rows = height;
    return true;
}

bool QMatrixPixel::planesCleared() const
{
    if (m_planes[0].isEmpty())
        return false;
    // Compares memory, not cells: after resetMatrixPixel the planes share one block, while planes
    // zeroed one by one have their own.
    for (int p = 1; p < PlaneCount; ++p)
        if (!m_planes[p].isSharedWith(m_planes[0]))
            return false;
    return true;
}

void QMatrixPixel::clear()
{
    m_rows = m_cols = 0;
    for (QByteArray &plane : m_planes)
        plane.clear();
}

uchar QMatrixPixel::pixelPaletteIndex(int row, int col, int plane) const
{
    if (plane < 0 || plane >= PlaneCount || row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return 0;
    return uchar(m_planes[plane].at(qsizetype(row) * m_cols + col));
}

void QMatrixPixel::setPixelPaletteIndex(int row, int col, uchar index, int plane)
{
    if (plane < 0 || plane >= PlaneCount || row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    // The non-const operator[] first gives a shared plane its own memory, so the other planes keep
    // their values.
    m_planes[plane][qsizetype(row) * m_cols + col] = char(index);
}

void QMatrixPixel::fillPlane(int plane, uchar index)
{
    if (plane >= 0 && plane < PlaneCount)
        m_planes[plane].fill(char(index));
}

QByteArray QMatrixPixel::planeData(int plane) const
{
    return plane >= 0 && plane < PlaneCount ? m_planes[plane] : QByteArray();
}

bool QMatrixPixel::setPlaneData(int plane, const QByteArray &data)
{
    if (plane < 0 || plane >= PlaneCount || data.size() != qsizetype(m_rows) * m_cols)
        return false;
    m_planes[plane] = data;
    return true;
}

void QMatrixPixel::write(QOrvDocWriter &w) const
{
    w.i32(m_rows);
    w.i32(m_cols);
    for (const QByteArray &plane : m_planes)
        w.raw(plane);
}

bool QMatrixPixel::read(QOrvDocReader &r)
{
    const int rows = r.intIn(0, 1 << 24);
    const int cols = r.intIn(0, 1 << 24);
    const qint64 cells = qint64(rows) * cols;
    // 0 x 0 is the valid empty matrix, but 5 x 0 is refused. The bytes of all planes must still be
    // left in the input before any plane is read.
    if (!r.ok() || cells > maxCells() || (cells == 0 && rows + cols != 0) || cells * PlaneCount > r.left()) {
        r.fail(QOrvDocReader::CauseCount);
        clear();
        return false;
    }
    m_rows = rows;
    m_cols = cols;
    for (QByteArray &plane : m_planes)
        plane = r.raw(qsizetype(cells));
    // A failed read could leave planes that don't match m_rows and m_cols, so the matrix is
    // emptied.
    if (!r.ok())
        clear();
    return r.ok();
}
