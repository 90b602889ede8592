/*
 * Converts between three measures: pixels of the navigator, cells of the plane and scroll pixels
 * of the drawing view. The functions keep no state, and fitRect comes first because the others
 * take its result.
 */
#include "qoverviewgeometry.h"

#include <QtGlobal>

// Rounds halves up for positive values (2.5 gives 3), but -1.4 gives 0.
int QOverViewGeometry::round(double x)
{
    return int(x + 0.5);
}

QRect QOverViewGeometry::fitRect(QSize source, QSize widget)
{
    const int sw = source.width(), sh = source.height();
    if (sw <= 0 || sh <= 0)
        return QRect();
    const int W = qMax(0, widget.width()), H = qMax(0, widget.height());
    QRect r(0, 0, W, H);
    // Example: 100 x 50 cells in a 300 x 300 widget have ratio 2 against 1, so the height becomes
    // 300 / 100 * 50 = 150 and offset() gives (0, 75).
    const double widgetRatio = (W && H) ? double(W) / H : 0.0;
    const double sourceRatio = double(sw) / sh;
    if (widgetRatio < sourceRatio)
        r.setHeight(qMax(1, int(double(W) / sw * sh)));
    else if (widgetRatio > sourceRatio)
        r.setWidth(qMax(1, int(double(H) / sh * sw)));
    return r;
}

QPoint QOverViewGeometry::offset(QRect fit, QSize widget)
{
    return QPoint(round((widget.width() - fit.width()) * 0.5), round((widget.height() - fit.height()) * 0.5));
}

QRect QOverViewGeometry::viewportRect(QRect fit, const View &v)
{
    if (fit.isEmpty() || v.cols <= 0 || v.rows <= 0 || v.cell <= 0)
        return QRect();
    const double w = fit.width(), h = fit.height();
    const double cell = v.cell;
    const int visibleCols = qMin(round(v.visible.width() / cell), v.cols);
    const int visibleRows = qMin(round(v.visible.height() / cell), v.rows);
    // Example: 100 columns of 10 pixels on a fit width of 200, scrolled by 200, give L = 40.
    const int L = int(((v.hScroll / cell) * w + 0.5) / v.cols + 0.5);
    const int T = int(((v.vScroll / cell) * h + 0.5) / v.rows + 0.5);
    return QRect(QPoint(L + 1, T + 1),
                 QPoint(L + round(visibleCols * w / v.cols) - 1, T + round(visibleRows * h / v.rows) - 1));
}

QPoint QOverViewGeometry::dragScroll(QRect fit, const View &v, QPoint press, QPoint pos, QPoint scrollAtPress)
{
    if (fit.isEmpty() || v.cols <= 0 || v.rows <= 0 || v.cell <= 0)
        return scrollAtPress;
    const double cw = double(v.cols) * v.cell, ch = double(v.rows) * v.cell;
    int h = round((pos.x() - press.x()) * cw / fit.width()) + scrollAtPress.x();
    int vs = round((pos.y() - press.y()) * ch / fit.height()) + scrollAtPress.y();
    // Only the lower end is held here; the result may exceed the scroll range.
    if (h < 0 || cw <= v.visible.width())
        h = 0;
    if (vs < 0 || ch <= v.visible.height())
        vs = 0;
    return QPoint(h, vs);
}

QPoint QOverViewGeometry::pointedCell(QRect fit, const View &v, QPoint p)
{
    if (fit.isEmpty() || v.cols <= 0 || v.rows <= 0)
        return QPoint();
    const int x = round(double(v.cols) * p.x() / fit.width());
    const int y = round(double(v.rows) * p.y() / fit.height());
    // Rounding can reach one past the end: 100 columns on 200 pixels at x = 199 give 100, held to
    // 99.
    return QPoint(qBound(0, x, v.cols - 1), qBound(0, y, v.rows - 1));
}
