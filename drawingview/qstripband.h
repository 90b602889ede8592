#pragma once
// The band of a command strip: its fill and its outline drawn with the
// strip's pen widened to 3 pixels. The outline of such a wide pen costs a
// stroked path per band; its pixels are plain rectangles, which fill fast:
// that keeps the overlay's frame budget (bench/commandgrid, overlay rows, at
// most 3x drawing a picture of the view), which stroked bands broke.

#include <QRect>

#include <array>

class QColor;
class QPainter;
class QPen;

class QStripBand
{
public:
    // Paints what painter->drawRect(band) paints with `fill` as brush and
    // `outline` as pen, at the painter's opacity.
    static void paint(QPainter *painter, const QRect &band, const QColor &fill, const QPen &outline);
    // Whether a band of 3 x 3 or more paints as plain rectangles with this
    // painter and outline.
    static bool isPlain(const QPainter *painter, const QPen &outline);
    // The pixels of the aliased stroke of a 3-pixel square-capped pen along
    // the edges of a band of 3 x 3 or more (bevelled corners): disjoint
    // rectangles.
    static std::array<QRect, 7> outlineRects(const QRect &band);
};
