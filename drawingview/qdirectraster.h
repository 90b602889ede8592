#pragma once
// Paints straight into the picture a raster painter paints on (a QImage, a
// raster QPixmap or a widget's backing store), where the painter does no
// more than move whole pixels: see-through fills and opaque tiles, in
// source-over mode, without QPainter's cost per call.
//
// Why it stays: a command strip's see-through bands cover the whole
// viewport on every paint of the drawing in command mode. bench/commandgrid
// (bench_commandoverlay) sets that overlay against drawImage of a picture
// of the viewport: filled through QPainter::fillRect it takes about 2.7 to
// 3.2 times as long, drawn from a picture of its bands already made (the
// cheapest way without a fill of our own) about 2.3 times, both beyond the
// 2x the view must keep; blended here it stays within. The fill's blend is
// a plain loop the compiler vectorises per instruction set (no intrinsics).
// What it relies on that Qt does not document: the raster engine's paint
// device is the QImage it paints into (for a widget, its backing store),
// and nothing the engine holds back is lost when pixels change behind it
// between two of its calls. begin() checks every condition it can see and
// refuses otherwise; then the engine paints as usual.
//
// Tiles come out bit for bit as QPainter paints them; a fill rounds each
// channel to nearest, where the engine rounds a few halves down, so a
// channel may be one level above the engine's.

#include <QRect>
#include <QRegion>
#include <QRgb>

class QImage;
class QPainter;

class QDirectRaster
{
public:
    // Whether fills go straight to the painter's picture: a raster engine
    // on a premultiplied 32-bit image of ratio 1, a whole-pixel translation,
    // full opacity, source over, and a clip made of rectangles.
    bool begin(QPainter *painter);
    // `colour` is premultiplied, as the engine fills with it. Only the
    // pixels inside the painter's clip (and the system's) change.
    void fill(const QRect &logical, QRgb colour);
    // Copies an opaque tile (Format_RGB32) with its top left corner at
    // `logical`; false, and nothing painted, for any other tile.
    bool copyOpaque(const QPoint &logical, const QImage &tile);

    // Tests and benchmarks compare against the engine's own fill.
    static void setEnabled(bool on);
    static bool isEnabled();

    // One row of pixels: colour + pixel * (255 - alpha) / 255 per channel,
    // rounded to nearest.
    static void blendRow(QRgb *pixels, int count, QRgb colour);

private:
    // Calls row(first pixel, the part of target in a clip rectangle, y) for
    // every row of target inside the clip.
    template <typename Row>
    void eachRow(const QRect &target, Row row) const;

    QImage *m_image = nullptr;
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    QPoint m_offset;
    QRegion m_clip;
    bool m_oneClip = false;
    QRect m_clipRect;
};
