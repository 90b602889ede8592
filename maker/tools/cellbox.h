#pragma once
// Cell rectangles from two corner cells in any order. QRect::normalized()
// moves the edges by one cell when the corners are swapped, so it is not used.

#include <QPoint>
#include <QRect>
#include <algorithm>

inline QRect cellBox(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// A rectangle whose edges may have crossed (left > right) made proper.
inline QRect cellBox(const QRect &r)
{
    return cellBox(QPoint(r.left(), r.top()), QPoint(r.right(), r.bottom()));
}
