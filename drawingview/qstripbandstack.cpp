#include "qstripbandstack.h"

#include "qstripband.h"
#include "qdirectraster.h"

#include <QImage>
#include <QPainter>
#include <QRgba64>

#include <algorithm>

void QStripBandStack::add(const QRect &rect, QRgb colour)
{
    const QRect kept = m_clip.isNull() ? rect : rect & m_clip;
    if (!kept.isEmpty() && qAlpha(colour) != 0)
        m_rects.append({kept, colour, int(m_rects.size())});
}

void QStripBandStack::addBand(const QRect &band, const QColor &fill, const QColor &outline, qreal opacity)
{
    add(band, cachedPremultipliedOf(fill, opacity));
    const QRgb stroke = cachedPremultipliedOf(outline, opacity);
    for (const QRect &r : QStripBand::outlineRects(band))
        add(r, stroke);
}

QRgb QStripBandStack::cachedPremultipliedOf(const QColor &colour, qreal opacity)
{
    const QPair<quint64, qreal> key(quint64(colour.rgba64()), opacity);
    auto it = m_premultiplied.constFind(key);
    if (it != m_premultiplied.constEnd())
        return *it;
    if (m_premultiplied.size() > 1024)
        m_premultiplied.clear();
    const QRgb value = premultipliedOf(colour, opacity);
    m_premultiplied.insert(key, value);
    return value;
}

QVector<QStripBandStack::Piece> QStripBandStack::flatten() const
{
    QVector<Piece> pieces;
    if (m_rects.isEmpty())
        return pieces;
    pieces.reserve(m_rects.size() * 2);
    // Sweep the rows: between two consecutive edges the same rectangles
    // cover a row; between two consecutive edges of those the same ones
    // cover a pixel. The buffers are kept: this runs on every paint.
    Scratch &b = m_scratch;
    b.byTop.assign(m_rects.cbegin(), m_rects.cend());
    std::stable_sort(b.byTop.begin(), b.byTop.end(),
                     [](const Entry &x, const Entry &y) { return x.rect.top() < y.rect.top(); });
    b.ys.clear();
    for (const Entry &e : m_rects) {
        b.ys.push_back(e.rect.top());
        b.ys.push_back(e.rect.bottom() + 1);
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
    return pieces;
}

void QStripBandStack::paint(QPainter *painter) const
{
    const QVector<Piece> pieces = flatten();
    QDirectRaster direct;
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
    quint64 t = ((quint64(below) | (quint64(below) << 24)) & 0x00ff00ff00ff00ffULL) * inverse;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return top + (uint(t) | uint(t >> 24));
}
