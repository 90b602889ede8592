/*
 * Draws a column from cached image tiles keyed by their content row. paint() drops the cache when
 * the key, the width or the device pixel ratio differs from the last paint, then walks the tiles
 * under the exposed rows. For each it asks tile(), which returns the kept image or renders a new
 * one, and copies the visible part to the view.
 */
#include "qsidecolumnpicture.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

void QSideColumnPicture::clear()
{
    m_tiles.clear();
}

QSideColumnPicture::Tile &QSideColumnPicture::tile(int index, int width, qreal dpr, const Render &render)
{
    ++m_nClock;
    for (Tile &t : m_tiles)
        if (t.index == index) {
            t.used = m_nClock;
            return t;
        }
    // Makes room before the append, so the list never exceeds kMaxTiles; the smallest clock value
    // is the tile used longest ago. The reference returned is good only until the next call, which
    // may erase or reallocate.
    if (m_tiles.size() >= kMaxTiles) {
        auto oldest = std::min_element(m_tiles.begin(), m_tiles.end(),
                                       [](const Tile &a, const Tile &b) { return a.used < b.used; });
        m_tiles.erase(oldest);
    }
    Tile t;
    t.index = index;
    t.used = m_nClock;
    // The image starts uninitialised, so render must fill the whole clip. At a ratio of 1.5 a
    // column 100 wide gets 150 x 1536 pixels.
    t.image = QImage(qMax(1, qRound(width * dpr)), qRound(kTileHeight * dpr), QImage::Format_RGB32);
    t.image.setDevicePixelRatio(dpr);
    {
        QPainter p(&t.image);
        p.setClipRect(QRect(0, 0, width, kTileHeight));
        render(p, index * kTileHeight, kTileHeight);
    }
    ++m_nRendered;
    m_tiles.append(t);
    return m_tiles.last();
}

void QSideColumnPicture::paint(QPainter *painter, const QRect &exposed, int scroll, int width,
                               const QVector<qint64> &key, const Render &render)
{
    if (!painter || width <= 0 || exposed.isEmpty())
        return;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    if (key != m_key || width != m_nWidth || dpr != m_dpr) {
        m_tiles.clear();
        m_key = key;
        m_nWidth = width;
        m_dpr = dpr;
    }
    // Content rows shown; content above the drawing's top (never scrolled
    // to) has no tiles.
    const int top = qMax(0, exposed.top() + scroll);
    const int bottom = exposed.bottom() + scroll;
    if (bottom < top)
        return;
    for (int index = top / kTileHeight; index <= bottom / kTileHeight; ++index) {
        const Tile &t = tile(index, width, dpr, render);
        // With scroll 1500 and rows 0 to 599 exposed, tiles 1 and 2 land at y -476 and 548, and
        // tile 1 is read from its row 476.
        const int y = index * kTileHeight - scroll;
        const QRect target = QRect(0, y, width, kTileHeight) & exposed;
        if (target.isEmpty())
            continue;
        const QRect source(target.x(), target.y() - y, target.width(), target.height());
        if (dpr == 1.0)
            painter->drawImage(target.topLeft(), t.image, source);
        else
            painter->drawImage(target, t.image,
                               QRectF(source.x() * dpr, source.y() * dpr, source.width() * dpr, source.height() * dpr));
    }
}
