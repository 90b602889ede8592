#pragma once
// Kept pictures of a side column. The column's content, a function of its
// model, zoom and a few flags (the key), is painted once into tiles a few
// hundred pixels high and drawn from them while the key stays the same; a
// scroll draws other tiles and paints only those not kept yet. The tiles are
// opaque: what lies below the drawing gets the viewport's own background.

#include <QImage>
#include <QRect>
#include <QVector>

#include <functional>

class QPainter;

class QSideColumnPicture
{
public:
    // Paints the content rows top..top + height - 1 (content y, 0 = the
    // drawing's top line) into a painter whose origin is the tile's top.
    using Render = std::function<void(QPainter &painter, int top, int height)>;

    static constexpr int kTileHeight = 1024;
    // Enough for several viewports of a tall screen; older tiles go first.
    static constexpr int kMaxTiles = 16;

    // Draws the exposed rectangle (view coordinates) of a column width
    // pixels wide, scrolled by scroll, rendering the tiles it lacks.
    void paint(QPainter *painter, const QRect &exposed, int scroll, int width, const QVector<qint64> &key,
               const Render &render);
    // Forgets every tile (the next paint renders again).
    void clear();

    int keptTiles() const { return int(m_tiles.size()); }
    // Tiles rendered since construction (tests and benchmarks).
    int renderedTiles() const { return m_nRendered; }

private:
    struct Tile
    {
        int index = 0;
        quint64 used = 0;
        QImage image;
    };
    Tile &tile(int index, int width, qreal dpr, const Render &render);

    QVector<qint64> m_key;
    int m_nWidth = -1;
    qreal m_dpr = 0;
    QVector<Tile> m_tiles;
    quint64 m_nClock = 0;
    int m_nRendered = 0;
};
