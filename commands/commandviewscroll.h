#pragma once
// How the command grid and the step column follow the drawing view's
// vertical scroll bar: one row of theirs is one machine step, feeds x zoom
// pixels of the drawing.

#include <QScrollBar>

namespace commandviewscroll {

// value and maximum: the drawing view's vertical scroll value and maximum,
// in pixels. Nothing when the zoom or the feeds per step are 0.
inline void follow(QScrollBar *bar, int feeds, float zoom, int value, int maximum)
{
    const int rowHeight = int(float(feeds) * zoom);
    if (!bar || rowHeight <= 0)
        return;
    const int d = value / rowHeight;
    const int m = bar->maximum();
    int use = d;
    if (d > m) {
        bar->setMaximum(d);
        use = d - 1;
    } else if (d == m) {
        bar->setMaximum(m + 1);
    } else if (value == maximum) {
        use = m;
    }
    // Setting another value first makes sure valueChanged reaches the
    // drawing view even when the value to use is the current one.
    bar->setValue(use == 0 ? m : 0);
    bar->setValue(use);
}

// A wheel turn on the command views: one step per notch.
inline void wheel(QScrollBar *bar, int delta)
{
    if (!bar)
        return;
    int v = bar->value();
    if (delta < 0 && v < bar->maximum())
        ++v;
    else if (delta > 0 && v > bar->minimum())
        --v;
    if (v != bar->value())
        bar->setValue(v);
}

} // namespace commandviewscroll
