#pragma once
// What the drawing view sends the rulers on every mouse move. Only kind 3 (a
// mouse position) is ever sent; a ruler reads kind, x and y.

struct QRulerCursorRecord
{
    int kind = 3;
    int hScroll = 0;
    int vScroll = 0;
    int x = 0;        // mouse position in the drawing view's widget, minus 1
    int y = 0;
    int reserved1 = 10;
    int reserved2 = 10;
    float scale = 1.0f;
};
