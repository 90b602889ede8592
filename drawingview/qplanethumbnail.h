#pragma once
// A plane shrunk (or grown) to a given size, as the navigator shows it: each
// pixel takes the cell under its centre, which is what a painter without
// smoothing shows when it draws a one-pixel-per-cell picture into that
// size. Only the cells picked are read, so the cost follows the size asked
// for, never the plane's.

#include "winbitmap.h"

#include <QImage>
#include <QSize>

class QPlaneThumbnail
{
public:
    // The first `cells` (columns x rows, cut to the bitmap) of bmp at `size`
    // pixels (Format_RGB32); null without a usable bitmap or for an empty size.
    static QImage make(HBITMAP bmp, QSize cells, QSize size);
};
