/*
 * Holds an 8-bit bitmap as one zeroed block, header area first and rows after it. create() comes
 * first: without a buffer the other operations do nothing. It frees the old buffer before checking
 * the new size, so a failed call leaves an empty bitmap.
 */
#include "QDib.h"

#include <QtEndian>

#include <climits>
#include <cstdlib>
#include <cstring>

namespace Lumbra {

QDib::QDib() = default;

QDib::~QDib()
{
    release();
}

void QDib::release()
{
    std::free(m_buffer);
    m_buffer = nullptr;
    m_size = m_width = m_height = m_stride = 0;
}

int QDib::strideFor(int width)
{
    // Rounds the bits up to whole 32-bit words: width 5 gives 71 / 32 = 2 words, so 8 bytes.
    return ((width * 8 + 31) / 32) * 4;
}

bool QDib::create(int width, int height)
{
    release();
    // The stride formula works in int: keep width * 8 + 31 from overflowing.
    if (width <= 0 || height <= 0 || width > (INT_MAX - 31) / 8)
        return false;
    const int stride = strideFor(width);
    // Computed in 64 bits: 50000 by 50000 needs 2500001068 bytes, which an int cannot hold, and is
    // refused below.
    const qint64 size = qint64(HeaderSize) + qint64(stride) * height;
    if (size > INT_MAX)
        return false;
    // calloc hands out zeroed pages without touching them.
    char *buffer = static_cast<char *>(std::calloc(size_t(size), 1));
    if (!buffer)
        return false;
    m_buffer = buffer;
    m_size = int(size);
    m_width = width;
    m_height = height;
    m_stride = stride;
    return true;
}

void QDib::initHeader()
{
    if (!m_buffer)
        return;
    uchar *h = reinterpret_cast<uchar *>(m_buffer);
    std::memset(h, 0, HeaderSize);
    qToLittleEndian<quint32>(40, h);
    qToLittleEndian<qint32>(m_width, h + 4);
    qToLittleEndian<qint32>(m_height, h + 8);
    qToLittleEndian<quint16>(1, h + 12);
    qToLittleEndian<quint16>(8, h + 14);
    // The colour table holds indices into a logical palette.
    for (int i = 0; i < 256; ++i)
        qToLittleEndian<quint16>(quint16(i), h + 40 + 2 * i);
}

void QDib::fill(int value)
{
    if (m_buffer)
        std::memset(m_buffer + HeaderSize, value, size_t(m_stride) * size_t(m_height));
}

void QDib::setRow(int row, const char *data)
{
    if (!m_buffer || !data || row < 0 || row >= m_height)
        return;
    // Only width bytes are copied; the padding at the row's end keeps its content.
    std::memcpy(m_buffer + HeaderSize + size_t(row) * size_t(m_stride), data, size_t(m_width));
}

void QDib::copyFrom(const char *buffer)
{
    if (m_buffer && buffer)
        std::memcpy(m_buffer, buffer, size_t(m_size));
}

} // namespace Lumbra
