#pragma once
// Copies opaque tiles (the command points' pictures) straight into the
// picture a raster painter paints on (a QImage, a raster QPixmap or a
// widget's backing store), where the painter does no more than move whole
// pixels, without QPainter's cost per call.
// What it relies on that Qt does not document: the raster engine's paint
// device is the QImage it paints into (for a widget, its backing store),
// and nothing the engine holds back is lost when pixels change behind it
// between two of its calls. begin() checks every condition it can see and
// refuses otherwise; then the engine paints as usual. Tiles come out bit
// for bit as QPainter paints them.

#include <QRect>
#include <QRegion>
#include <QRgb>

class QImage;
class QPainter;

class QDirectRaster
{
public:
    // Whether tiles go straight to the painter's picture: a raster engine
    // on a premultiplied 32-bit image of ratio 1, a whole-pixel translation,
    // full opacity, source over, and a clip made of rectangles.
    bool begin(QPainter *painter);
    // Copies an opaque tile (Format_RGB32) with its top left corner at
    // `logical`; false, and nothing painted, for any other tile. Only the
    // pixels inside the painter's clip (and the system's) change.
    bool copyOpaque(const QPoint &logical, const QImage &tile);

    // Tests and benchmarks compare against the engine's own drawing.
    static void setEnabled(bool on);
    static bool isEnabled();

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
