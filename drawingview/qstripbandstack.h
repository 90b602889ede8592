#pragma once
// See-through rectangles painted one over another (the strips' bands and
// their outlines), flattened into disjoint rectangles of one colour each.
// Painted one by one, every pixel of a band's outline is blended twice or
// three times; flattened, every pixel is blended once. The colour of each
// piece is what the rectangles over it compose to on a transparent layer,
// so the result is that of painting them into a layer and drawing the
// layer: it may differ from painting them one by one by a level of a
// channel where two see-through colours meet (the rounding of each blend).
//
// A strip's bands lie one below the other, all as wide: the rows of one
// band then show only its own rectangles, the two outline rows the band
// above reaches down into it and the outline row the band below reaches up
// into it, whatever those bands' fills. The pieces of a band are kept by
// its size and colours and laid at its place, in place of sweeping every
// rectangle of the strip on every paint.

#include <QColor>
#include <QHash>
#include <QHashFunctions>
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

    void clear()
    {
        m_rects.clear();
        m_bands.clear();
    }
    // Rectangles added from now on are cut to `clip` (the pixels the
    // painter's device has: what lies outside is never seen); null: none.
    void setClip(const QRect &clip) { m_clip = clip; }
    bool isEmpty() const { return m_rects.isEmpty() && m_bands.isEmpty(); }
    // Adds a rectangle painted over those added before; `colour` is
    // premultiplied, with the painter's opacity applied.
    void add(const QRect &rect, QRgb colour);
    // Adds what QStripBand::paint paints for `band` with its fill and the
    // outline colour at the given opacity (the plain case: whole-pixel
    // translation, 3-pixel solid pen, band at least 3 x 3).
    void addBand(const QRect &band, const QColor &fill, const QColor &outline, qreal opacity);
    // The disjoint pieces; fully transparent pieces left out. Bands one
    // below the other come from their kept pieces, band by band.
    QVector<Piece> flatten() const;
    // The same pixels by a sweep over every rectangle, top to bottom.
    QVector<Piece> flattenRects() const;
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
    struct Band
    {
        QRect rect;
        QRgb fill;
        QRgb stroke;
        QRect clip; // the stack's when it came in
    };
    // What the pieces of a band's rows depend on.
    struct PatternKey
    {
        int width, height;
        QRgb fill, stroke;
        bool above, below; // a band right above / below in the stack
        bool operator==(const PatternKey &o) const
        {
            return width == o.width && height == o.height && fill == o.fill && stroke == o.stroke
                   && above == o.above && below == o.below;
        }
    };
    friend size_t qHash(const PatternKey &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.width, key.height, key.fill, key.stroke, key.above, key.below);
    }
    // Buffers of flatten(), kept between paints.
    struct Scratch
    {
        std::vector<Entry> byTop, active;
        std::vector<int> ys, xs;
        std::vector<Piece> open, reaching, row;
    };
    QRgb cachedPremultipliedOf(const QColor &colour, qreal opacity);
    void addRect(const QRect &rect, QRgb colour);
    void addBandRects(const Band &band);
    // Bands from now on go in as rectangles (after a plain rectangle).
    void bandsToRects();
    // Whether the bands lie one right below the other, all as wide.
    bool bandsStacked() const;
    // The pieces of a band of the pattern at (0, 0) on the rows it owns.
    const QVector<Piece> &pattern(const PatternKey &key) const;
    static void sweep(const Entry *begin, const Entry *end, Scratch &b, QVector<Piece> &pieces);
    void flattenInto(QVector<Piece> &pieces) const;
    void flattenStacked(QVector<Piece> &pieces) const;
    QVector<Entry> m_rects;
    QVector<Band> m_bands; // added by addBand while no plain rectangle is in
    mutable QHash<PatternKey, QVector<Piece>> m_patterns;
    mutable Scratch m_scratch;
    QRect m_clip;
    // The engine's premultiplied colours asked so far (rgba64, opacity).
    QHash<QPair<quint64, qreal>, QRgb> m_premultiplied;
    // The last two asked: a strip asks for its fill and its outline band
    // after band.
    QPair<quint64, qreal> m_recentKeys[2] = {{0, -1}, {0, -1}};
    QRgb m_recent[2] = {0, 0};
    mutable QVector<Piece> m_pieces; // paint()'s, kept between paints
};
