/*
 * Collects see-through rectangles and bands in paint order, then flattens them into disjoint
 * pieces and fills those. Bands stay whole in m_bands until a plain rectangle comes in; from then
 * on everything is kept in m_rects, so the two lists are not filled together. Flattening takes
 * cached patterns for bands that lie one below the other and a sweep over all rectangles
 * otherwise. The clip must be set before the rectangles it should cut. The const methods write to
 * shared caches and buffers, so calls on one object must not overlap.
 */
#include "qstripbandstack.h"

#include "qstripband.h"
#include "qdirectraster.h"

#include <QImage>
#include <QPainter>
#include <QRgba64>

#include <algorithm>

void QStripBandStack::add(const QRect &rect, QRgb colour)
{
    // The waiting bands were painted earlier, so they must get their order numbers before this
    // rectangle gets its own.
    bandsToRects();
    addRect(rect, colour);
}

void QStripBandStack::addRect(const QRect &rect, QRgb colour)
{
    // Dropping empty rectangles here is what lets the sweep assume that each entry covers at least
    // one pixel. The list's size serves as the paint order, so entries must only be appended.
    const QRect kept = m_clip.isNull() ? rect : rect & m_clip;
    if (!kept.isEmpty() && qAlpha(colour) != 0)
        m_rects.append({kept, colour, int(m_rects.size())});
}

void QStripBandStack::addBandRects(const Band &band)
{
    // A band may be turned into rectangles long after it was added, so it is cut to the clip of
    // that time, and the current clip is put back afterwards.
    const QRect clip = m_clip;
    m_clip = band.clip;
    addRect(band.rect, band.fill);
    for (const QRect &r : QStripBand::outlineRects(band.rect))
        addRect(r, band.stroke);
    m_clip = clip;
}

void QStripBandStack::bandsToRects()
{
    for (const Band &b : std::as_const(m_bands))
        addBandRects(b);
    m_bands.clear();
}

void QStripBandStack::addBand(const QRect &band, const QColor &fill, const QColor &outline, qreal opacity)
{
    const Band b{band, cachedPremultipliedOf(fill, opacity), cachedPremultipliedOf(outline, opacity), m_clip};
    if (m_rects.isEmpty())
        m_bands.append(b);
    else
        addBandRects(b);
}

QRgb QStripBandStack::cachedPremultipliedOf(const QColor &colour, qreal opacity)
{
    // The key holds 16 bits a channel, so colours that differ only below 8 bits stay apart. The
    // two recent slots hold copies, not iterators, and so outlive a clearing of the hash.
    const QPair<quint64, qreal> key(quint64(colour.rgba64()), opacity);
    for (int i = 0; i < 2; ++i)
        if (key == m_recentKeys[i])
            return m_recent[i];
    auto it = m_premultiplied.constFind(key);
    if (it == m_premultiplied.constEnd()) {
        if (m_premultiplied.size() > 1024)
            m_premultiplied.clear();
        it = m_premultiplied.insert(key, premultipliedOf(colour, opacity));
    }
    m_recentKeys[1] = m_recentKeys[0];
    m_recent[1] = m_recent[0];
    m_recentKeys[0] = key;
    m_recent[0] = *it;
    return *it;
}

QVector<QStripBandStack::Piece> QStripBandStack::flatten() const
{
    QVector<Piece> pieces;
    flattenInto(pieces);
    return pieces;
}

void QStripBandStack::flattenInto(QVector<Piece> &pieces) const
{
    pieces.clear();
    if (!m_bands.isEmpty() && bandsStacked()) {
        flattenStacked(pieces);
        return;
    }
    if (m_bands.isEmpty()) {
        sweep(m_rects.constData(), m_rects.constData() + m_rects.size(), m_scratch, pieces);
        return;
    }
    // A separate stack takes the rectangles, so this const call leaves m_bands whole and a later
    // flatten can still find them stacked.
    QStripBandStack all;
    all.m_clip = m_clip;
    for (const Band &b : m_bands)
        all.addBandRects(b);
    sweep(all.m_rects.constData(), all.m_rects.constData() + all.m_rects.size(), m_scratch, pieces);
}

QVector<QStripBandStack::Piece> QStripBandStack::flattenRects() const
{
    QStripBandStack all;
    all.m_rects = m_rects;
    for (const Band &b : m_bands)
        all.addBandRects(b);
    QVector<Piece> pieces;
    sweep(all.m_rects.constData(), all.m_rects.constData() + all.m_rects.size(), m_scratch, pieces);
    return pieces;
}

bool QStripBandStack::bandsStacked() const
{
    // Needs at least one band. A band on rows 0 to 19 must be followed by one with top 20. The
    // minimum height of 3 keeps an outline, which reaches two rows down and one row up, from
    // passing through a neighbour.
    const Band &first = m_bands.first();
    for (qsizetype i = 0; i < m_bands.size(); ++i) {
        const Band &b = m_bands.at(i);
        if (b.clip != first.clip || b.rect.left() != first.rect.left() || b.rect.width() != first.rect.width()
            || b.rect.width() < 3 || b.rect.height() < 3)
            return false;
        if (i > 0 && b.rect.top() != m_bands.at(i - 1).rect.bottom() + 1)
            return false;
    }
    return true;
}

// The reference points into the hash, and a later call may clear or grow it, so use it up before
// asking for another pattern.
const QVector<QStripBandStack::Piece> &QStripBandStack::pattern(const PatternKey &key) const
{
    auto it = m_patterns.constFind(key);
    if (it != m_patterns.constEnd())
        return *it;
    if (m_patterns.size() > 4096)
        m_patterns.clear();
    // The band at (0, 0) with the rectangles of its neighbours that reach
    // into its rows (their size does not matter), in the order painted.
    QStripBandStack local;
    const QRect band(0, 0, key.width, key.height);
    if (key.above) {
        const auto above = QStripBand::outlineRects(QRect(0, -3, key.width, 3));
        local.addRect(above[5], key.stroke);
        local.addRect(above[6], key.stroke);
    }
    local.addRect(band, key.fill);
    for (const QRect &r : QStripBand::outlineRects(band))
        local.addRect(r, key.stroke);
    if (key.below)
        local.addRect(QStripBand::outlineRects(QRect(0, key.height, key.width, 3))[0], key.stroke);
    QVector<Piece> all;
    Scratch scratch;
    sweep(local.m_rects.constData(), local.m_rects.constData() + local.m_rects.size(), scratch, all);
    // The rows the band owns: its own, and those of its outline that no
    // neighbour owns.
    const int first = key.above ? 0 : -1;
    // With both neighbours a band of height 20 owns rows 0 to 19; alone it owns -1 to 21. So each
    // row of the stack comes from one band and no pixel is filled twice.
    const int last = key.below ? key.height - 1 : key.height + 1;
    QVector<Piece> owned;
    for (Piece p : std::as_const(all)) {
        p.rect.setTop(qMax(p.rect.top(), first));
        p.rect.setBottom(qMin(p.rect.bottom(), last));
        if (!p.rect.isEmpty())
            owned.append(p);
    }
    return *m_patterns.insert(key, owned);
}

void QStripBandStack::flattenStacked(QVector<Piece> &pieces) const
{
    const qsizetype count = m_bands.size();
    const QRect clip = m_bands.first().clip;
    for (qsizetype i = 0; i < count; ++i) {
        const Band &b = m_bands.at(i);
        const PatternKey key{b.rect.width(), b.rect.height(), b.fill, b.stroke, i > 0, i + 1 < count};
        const QPoint at = b.rect.topLeft();
        for (const Piece &p : pattern(key)) {
            const QRect r = clip.isNull() ? p.rect.translated(at) : p.rect.translated(at) & clip;
            if (!r.isEmpty())
                pieces.append({r, p.colour});
        }
    }
}

// Appends to `pieces` without clearing it. Entries must not be empty, and their order numbers must
// rise in paint order.
void QStripBandStack::sweep(const Entry *begin, const Entry *end, Scratch &b, QVector<Piece> &pieces)
{
    if (begin == end)
        return;
    pieces.reserve(pieces.size() + (end - begin) * 2);
    // Sweep the rows: between two consecutive edges the same rectangles
    // cover a row; between two consecutive edges of those the same ones
    // cover a pixel. The buffers are kept: this runs on every paint.
    b.byTop.assign(begin, end);
    std::stable_sort(b.byTop.begin(), b.byTop.end(),
                     [](const Entry &x, const Entry &y) { return x.rect.top() < y.rect.top(); });
    // Bottom edges are stored one past the last row: rectangles on rows 0 to 9 and 5 to 14 give 0,
    // 5, 10, 15, hence three runs of rows.
    b.ys.clear();
    for (const Entry *e = begin; e != end; ++e) {
        b.ys.push_back(e->rect.top());
        b.ys.push_back(e->rect.bottom() + 1);
    }
    std::sort(b.ys.begin(), b.ys.end());
    b.ys.erase(std::unique(b.ys.begin(), b.ys.end()), b.ys.end());

    // Pieces reaching the row above, grown downwards while the next rows
    // have the same piece.
    b.active.clear();
    b.open.clear();
    size_t next = 0;
    for (size_t i = 0; i + 1 < b.ys.size(); ++i) {
        const int y0 = b.ys[i], y1 = b.ys[i + 1];
        b.active.erase(std::remove_if(b.active.begin(), b.active.end(),
                                      [y0](const Entry &e) { return e.rect.bottom() < y0; }),
                       b.active.end());
        bool added = false;
        while (next < b.byTop.size() && b.byTop[next].rect.top() <= y0) {
            if (b.byTop[next].rect.bottom() >= y0) {
                b.active.push_back(b.byTop[next]);
                added = true;
            }
            ++next;
        }
        b.reaching.clear();
        if (!b.active.empty()) {
            // Removing entries keeps the rest in paint order, so sorting is needed only after new
            // ones came in by their top edge.
            if (added)
                std::sort(b.active.begin(), b.active.end(),
                          [](const Entry &x, const Entry &y) { return x.order < y.order; });
            b.xs.clear();
            for (const Entry &e : b.active) {
                b.xs.push_back(e.rect.left());
                b.xs.push_back(e.rect.right() + 1);
            }
            std::sort(b.xs.begin(), b.xs.end());
            b.xs.erase(std::unique(b.xs.begin(), b.xs.end()), b.xs.end());
            b.row.clear();
            for (size_t j = 0; j + 1 < b.xs.size(); ++j) {
                const int x0 = b.xs[j], x1 = b.xs[j + 1];
                // Blended from the lowest rectangle up, starting from transparent; another order
                // would give another colour.
                QRgb colour = 0;
                for (const Entry &e : b.active)
                    if (e.rect.left() <= x0 && e.rect.right() >= x1 - 1)
                        colour = over(e.colour, colour);
                if (qAlpha(colour) == 0)
                    continue;
                // The same colour right before: one piece for both.
                if (!b.row.empty() && b.row.back().colour == colour && b.row.back().rect.right() == x0 - 1)
                    b.row.back().rect.setRight(x1 - 1);
                else
                    b.row.push_back({QRect(x0, y0, x1 - x0, y1 - y0), colour});
            }
            for (Piece piece : b.row) {
                // The same piece right above: one piece for both.
                for (size_t k = 0; k < b.open.size(); ++k) {
                    // A match moves from `open` into the grown piece. What is left in `open`
                    // afterwards cannot grow any more and is written out.
                    const Piece &p = b.open[k];
                    if (p.colour == piece.colour && p.rect.left() == piece.rect.left()
                        && p.rect.right() == piece.rect.right() && p.rect.bottom() == y0 - 1) {
                        piece.rect.setTop(p.rect.top());
                        b.open.erase(b.open.begin() + qsizetype(k));
                        break;
                    }
                }
                b.reaching.push_back(piece);
            }
        }
        for (const Piece &p : b.open)
            pieces.append(p);
        b.open.swap(b.reaching);
    }
    for (const Piece &p : b.open)
        pieces.append(p);
}

void QStripBandStack::paint(QPainter *painter) const
{
    flattenInto(m_pieces);
    const QVector<Piece> &pieces = m_pieces;
    QDirectRaster direct;
    // The colours already hold the opacity. The raster takes them premultiplied, while fillRect
    // needs them converted back to a QColor.
    if (direct.begin(painter)) {
        for (const Piece &p : pieces)
            direct.fill(p.rect, p.colour);
        return;
    }
    for (const Piece &p : pieces)
        painter->fillRect(p.rect, colourOf(p.colour));
}

QRgb QStripBandStack::premultipliedOf(const QColor &colour, qreal opacity)
{
    // Asked of the raster engine itself: a fill of a transparent pixel
    // leaves exactly the colour it blends with.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    QPainter p(&pixel);
    p.setOpacity(opacity);
    p.fillRect(QRect(0, 0, 1, 1), colour);
    p.end();
    return reinterpret_cast<const QRgb *>(pixel.constScanLine(0))[0];
}

QColor QStripBandStack::colourOf(QRgb premultiplied)
{
    // In 16 bits a channel comes back to the same 8 bits after the
    // engine premultiplies it again.
    return QColor::fromRgba64(qUnpremultiply(QRgba64::fromArgb32(premultiplied)));
}

QRgb QStripBandStack::over(QRgb top, QRgb below)
{
    // The raster engine's source over: top + below * (255 - alpha) / 255,
    // each product rounded as the engine rounds it.
    const uint inverse = 255 - qAlpha(top);
    // Spreads the four channels into 16-bit lanes, so one multiplication serves all; 255 * 255
    // plus the rounding terms still fits a lane.
    quint64 t = ((quint64(below) | (quint64(below) << 24)) & 0x00ff00ff00ff00ffULL) * inverse;
    // Rounded division by 255: a channel of 200 under alpha 128 gives 200 * 127 = 25400, then
    // (25400 + 99 + 128) >> 8 = 100.
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    // The sum cannot carry into the next channel as long as `top` is premultiplied: its channels
    // are at most alpha, and the scaled ones at most 255 - alpha.
    return top + (uint(t) | uint(t >> 24));
}
