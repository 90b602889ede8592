#pragma once
// The navigator's arithmetic, apart from any widget: where the shrunk plane
// lies in the navigator, where the drawing view's visible part lies on it,
// how a drag moves the view's scroll values and which cell the pointer
// names. R(x) below is the navigator's rounding: add 0.5, truncate toward
// zero. A plane or a view without size gives null results: nothing is
// drawn and nothing moves rather than dividing by zero.

#include <QPoint>
#include <QRect>
#include <QSize>

class QOverViewGeometry
{
public:
    // What the navigator reads of the drawing view.
    struct View
    {
        QRect visible;   // the view's visible area without its scroll bars
        int cell = 1;    // pixels per cell
        int hScroll = 0; // scroll values, in pixels
        int vScroll = 0;
        int cols = 0;    // the plane's drawing width and the rows it shows
        int rows = 0;
    };

    static int round(double x);

    // The shrunk plane of `source` cells fitted into `widget`, at (0, 0),
    // keeping the plane's proportions, at least 1 x 1; null for an empty
    // source.
    static QRect fitRect(QSize source, QSize widget);
    // Where the fit rectangle's origin lies in the widget: centred.
    static QPoint offset(QRect fit, QSize widget);
    // The view's visible part in fit-rectangle coordinates.
    static QRect viewportRect(QRect fit, const View &view);
    // The scroll values after the pointer moved from `press` to `pos`
    // (both widget positions less one pixel), from the values at the press:
    // the plane moves under the rectangle as far as the pointer moved over
    // the shrunk plane. Never below 0, and 0 where the scene fits the view.
    static QPoint dragScroll(QRect fit, const View &view, QPoint press, QPoint pos, QPoint scrollAtPress);
    // The cell at `p` (relative to the fit rectangle's origin), within the plane.
    static QPoint pointedCell(QRect fit, const View &view, QPoint p);
};
