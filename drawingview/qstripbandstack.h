#pragma once
// See-through rectangles painted one over another (the strips' bands and
// their outlines), flattened into disjoint rectangles of one colour each.
// Painted one by one, every pixel of a band's outline is blended twice or
// three times; flattened, every pixel is blended once. The colour of each
// piece is what the rectangles over it compose to on a transparent layer,
// so the result is that of painting them into a layer and drawing the
// layer: it may differ from painting them one by one by a level of a
// channel where two see-through colours meet (the rounding of each blend).

#include <QColor>
#include <QHash>
#include <QPair>
#include <QRect>
#include <QVector>

#include <vector>

class QPainter;

class QStripBandStack
{
public:
    struct Piece
    {
        QRect rect;
        QRgb colour = 0; // premultiplied
    };

    void clear() { m_rects.clear(); }
    // Rectangles added from now on are cut to `clip` (the pixels the
    // painter's device has: what lies outside is never seen); null: none.
    void setClip(const QRect &clip) { m_clip = clip; }
    bool isEmpty() const { return m_rects.isEmpty(); }
    // Adds a rectangle painted over those added before; `colour` is
    // premultiplied, with the painter's opacity applied.
    void add(const QRect &rect, QRgb colour);
    // Adds what QStripBand::paint paints for `band` with its fill and the
    // outline colour at the given opacity (the plain case: whole-pixel
    // translation, 3-pixel solid pen, band at least 3 x 3).
    void addBand(const QRect &band, const QColor &fill, const QColor &outline, qreal opacity);
    // The disjoint pieces, top to bottom; fully transparent pieces left out.
    QVector<Piece> flatten() const;
    // Fills the pieces at full opacity with the painter's composition mode
    // (source over for the result described above).
    void paint(QPainter *painter) const;

    // The premultiplied colour the raster engine fills with for `colour`
    // at `opacity`.
    static QRgb premultipliedOf(const QColor &colour, qreal opacity);
    // A colour the raster engine fills with exactly as `premultiplied`.
    static QColor colourOf(QRgb premultiplied);
    // `top` blended over `below` (both premultiplied) the way the raster
    // engine blends.
    static QRgb over(QRgb top, QRgb below);

private:
    struct Entry
    {
        QRect rect;
        QRgb colour;
        int order;
    };
    // Buffers of flatten(), kept between paints.
    struct Scratch
    {
        std::vector<Entry> byTop, active;
        std::vector<int> ys, xs;
        std::vector<Piece> open, reaching, row;
    };
    QRgb cachedPremultipliedOf(const QColor &colour, qreal opacity);
    QVector<Entry> m_rects;
    mutable Scratch m_scratch;
    QRect m_clip;
    // The engine's premultiplied colours asked so far (rgba64, opacity).
    QHash<QPair<quint64, qreal>, QRgb> m_premultiplied;
};
