#pragma once
// One 8-bit device-independent bitmap: a 1068-byte header area (a
// BITMAPINFOHEADER and a 256-entry colour table of palette indices) followed
// by the bits, bottom row first, each row padded to 32 bits.

#include "QLumbraGlobal.h"

#include <QObject>

namespace Lumbra {

class QLUMBRA_EXPORT QDib : public QObject
{
    Q_OBJECT
public:
    static constexpr int HeaderSize = 1068;

    QDib();
    ~QDib() override;

    // Bytes per row of an 8-bit row of this width, padded to 32 bits.
    static int strideFor(int width);

    // Allocates and zeroes the buffer. False for a non-positive size, for a
    // buffer whose size does not fit an int, or when the allocation fails.
    bool create(int width, int height);
    void initHeader();
    // Every byte of every row, the padding included.
    void fill(int value);
    // Copies width bytes into row (0 = bottom row).
    void setRow(int row, const char *data);
    // Copies size() bytes, header area and bits, from a buffer of the same size.
    void copyFrom(const char *buffer);

    char *buffer() const { return m_buffer; }
    char *header() const { return m_buffer; }
    uchar *bits() const { return m_buffer ? reinterpret_cast<uchar *>(m_buffer + HeaderSize) : nullptr; }
    int size() const { return m_size; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_stride; }

private:
    void release();

    char *m_buffer = nullptr;
    int m_size = 0;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
};

} // namespace Lumbra
