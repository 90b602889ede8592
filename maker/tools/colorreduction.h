#pragma once
// Fewer colours for a picture: median cut over the colours it uses, weighted
// by how often each is used. A box is cut across its widest channel at the
// value where half of its pixels lie below, so equal colours never part.

#include "winbitmap.h"

#include <QImage>

class ColorReduction
{
public:
    // A new bitmap with at most `colours` colours at indexes 0..colours-1.
    static HBITMAP reduce(HBITMAP bmp, int colours);
    // The same for a true-colour picture (alpha is not read): its own
    // colours are cut, not a table they were first brought onto. Null for
    // a null picture and for more than maxTrueColourPixels pixels.
    static HBITMAP reduce(const QImage &picture, int colours);

    // Pixel counts are kept in 32 bits.
    static constexpr qint64 maxTrueColourPixels = 0xffffffffLL;
};
