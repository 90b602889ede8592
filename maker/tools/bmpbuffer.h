#pragma once
// An 8-bit bitmap as the bytes of a BMP file: 14-byte file header, 40-byte
// info header, 256 x 4 colour table from byte 54, rows from byte 1078,
// bottom row first, padded to 4 bytes.

#include "winbitmap.h"

#include <cstddef>

class BmpBuffer
{
public:
    static constexpr size_t kPixelOffset = 1078;
    static size_t sizeFor(HBITMAP bmp);
    // Writes the whole image; the buffer holds at least sizeFor(bmp) bytes.
    static void write(HBITMAP bmp, unsigned char *buffer);
};
