#pragma once
// Fewer colours for an 8-bit bitmap: median cut over the colours it uses,
// weighted by how often each is used.

#include "winbitmap.h"

class ColorReduction
{
public:
    // A new bitmap with at most `colours` colours at indexes 0..colours-1.
    static HBITMAP reduce(HBITMAP bmp, int colours);
};
