#pragma once
// Pictures of the labels of the drawing's command strips. Laying a text out
// and drawing its glyphs costs far more than copying its picture, and the
// same labels come back at every paint and every scroll step, so each label
// is drawn once into a picture and copied from then on.

#include <QCache>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

class QStripLabelCache
{
public:
    explicit QStripLabelCache(int maxBytes = 32 * 1024 * 1024);

    // Paints what painter->drawText(box, flags, text) paints with the
    // painter's font and pen (clipped to the box like drawText), from the
    // picture of the label; falls back to drawText when the painter's
    // transformation would not copy the picture pixel for pixel.
    void drawText(QPainter *painter, const QRect &box, int flags, const QString &text);
    // The picture drawText would copy and where, with the rectangle of
    // its pixels that are not transparent (in the painter's coordinates;
    // empty when it paints nothing); false when drawText would draw the
    // glyphs directly.
    struct Placed
    {
        QImage image;
        QPoint at;
        QRect ink;
    };
    bool picture(QPainter *painter, const QRect &box, int flags, const QString &text, Placed *placed);
    void clear() { m_cache.clear(); }
    int count() const { return m_cache.count(); }

    struct Key
    {
        QString text;
        QString font;
        QRgb colour = 0;
        int flags = 0;
        QSize box;
        int dpiX = 0;
        int dpiY = 0;
        qreal ratio = 1;
        bool operator==(const Key &o) const
        {
            return text == o.text && font == o.font && colour == o.colour && flags == o.flags && box == o.box
                   && dpiX == o.dpiX && dpiY == o.dpiY && ratio == o.ratio;
        }
    };

private:
    struct Picture
    {
        QImage image;  // empty: the label paints nothing
        QPoint offset; // of the picture from the box's top left
        QRect ink;     // of the pixels not transparent, in the picture
    };
    QCache<Key, Picture> m_cache;
    QFont m_keyedFont;
    QString m_fontKey;
};

size_t qHash(const QStripLabelCache::Key &key, size_t seed = 0) noexcept;
