#pragma once
// Paints straight into the picture a raster painter paints on (a QImage, a
// raster QPixmap or a widget's backing store), where the painter does no
// more than move whole pixels: see-through fills and opaque tiles, in
// source-over mode, without QPainter's cost per call: a strip's fill covers
// the whole viewport on every paint (this blend runs about twice as fast
// as the engine's), and the command points are hundreds of small tiles.
// Tiles come out bit for bit as QPainter paints them; a fill rounds each
// channel to nearest, where the engine rounds a few halves down, so a
// channel may be one level above the engine's.
// begin() says whether the painter allows it; otherwise paint as usual.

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
    // Whether this processor (and build) has a blend wider than the
    // engine's; without one, fills are better left to the engine.
    static bool blendsWide();
    // Tests: blends no wider than `bits` (512, 256, 128: one pixel at a
    // time); returns the width then used.
    static int setWidestBlend(int bits);

private:
    // Calls row(first pixel, the part of target in a clip rectangle, y) for
    // every row of target inside the clip.
    template <typename Row>
    void eachRow(const QRect &target, Row row) const;

    QImage *m_image = nullptr;
    QPoint m_offset;
    QRegion m_clip;
};
