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
    // Sweep the rows: between two consecutive edges the same rectangles
    // cover a row; between two consecutive edges of those the same ones
    // cover a pixel.
    QVector<Entry> byTop = m_rects;
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const Entry &a, const Entry &b) { return a.rect.top() < b.rect.top(); });
    QVector<int> ys;
    ys.reserve(m_rects.size() * 2);
    for (const Entry &e : m_rects) {
        ys.append(e.rect.top());
        ys.append(e.rect.bottom() + 1);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    QVector<Entry> active;
    QVector<int> xs;
    // Pieces reaching the row above, grown downwards while the next rows
    // have the same piece.
    QVector<Piece> open, reaching, row;
    int next = 0;
    for (int i = 0; i + 1 < ys.size(); ++i) {
        const int y0 = ys.at(i), y1 = ys.at(i + 1);
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [y0](const Entry &e) { return e.rect.bottom() < y0; }),
                     active.end());
        while (next < byTop.size() && byTop.at(next).rect.top() <= y0) {
            if (byTop.at(next).rect.bottom() >= y0)
                active.append(byTop.at(next));
            ++next;
        }
        reaching.clear();
        if (!active.isEmpty()) {
            std::sort(active.begin(), active.end(), [](const Entry &a, const Entry &b) { return a.order < b.order; });
            xs.clear();
            for (const Entry &e : active) {
                xs.append(e.rect.left());
                xs.append(e.rect.right() + 1);
            }
            std::sort(xs.begin(), xs.end());
            xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
            row.clear();
            for (int j = 0; j + 1 < xs.size(); ++j) {
                const int x0 = xs.at(j), x1 = xs.at(j + 1);
                QRgb colour = 0;
                for (const Entry &e : active)
                    if (e.rect.left() <= x0 && e.rect.right() >= x1 - 1)
                        colour = over(e.colour, colour);
                if (qAlpha(colour) == 0)
                    continue;
                // The same colour right before: one piece for both.
                if (!row.isEmpty() && row.last().colour == colour && row.last().rect.right() == x0 - 1)
                    row.last().rect.setRight(x1 - 1);
                else
                    row.append({QRect(x0, y0, x1 - x0, y1 - y0), colour});
            }
            for (Piece piece : qAsConst(row)) {
                // The same piece right above: one piece for both.
                for (int k = 0; k < open.size(); ++k) {
                    const Piece &p = open.at(k);
                    if (p.colour == piece.colour && p.rect.left() == piece.rect.left()
                        && p.rect.right() == piece.rect.right() && p.rect.bottom() == y0 - 1) {
                        piece.rect.setTop(p.rect.top());
                        open.remove(k);
                        break;
                    }
                }
                reaching.append(piece);
            }
        }
        pieces += open;
        open.swap(reaching);
    }
    pieces += open;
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
