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
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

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
    void clear()
    {
        m_cache.clear();
        m_bySource.clear();
        m_bySourceBytes = 0;
    }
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

    // Labels known by the numbers their text is made of, so that a paint
    // finds a label's picture without building its text and its key.
    // `context` is what else the texts are made of (captions, names); the
    // labels kept are dropped when it, or the painter's font, pen or
    // device, changes. Nothing is found while the painter would not copy
    // pictures pixel for pixel.
    using Source = QVarLengthArray<int, 16>;
    void setSourceContext(QPainter *painter, const QStringList &context);
    // The picture and the flags of the label of `source` in `box`, as
    // kept by keepBySource.
    bool pictureBySource(const Source &source, const QRect &box, Placed *placed, int *flags) const;
    void keepBySource(const Source &source, const QRect &box, int flags, const Placed &placed);

    struct SourceKey
    {
        Source source;
        QSize box;
        bool operator==(const SourceKey &o) const { return box == o.box && source == o.source; }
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

    struct Sourced
    {
        QImage image;
        QPoint offset; // from the box's top left
        QRect ink;     // from the box's top left
        int flags = 0;
    };
    QHash<SourceKey, Sourced> m_bySource;
    qsizetype m_bySourceBytes = 0;
    bool m_bySourceUsable = false;
    QFont m_sourceFont;
    QRgb m_sourceColour = 0;
    int m_sourceDpiX = 0, m_sourceDpiY = 0;
    qreal m_sourceRatio = 0;
    QStringList m_sourceContext;
};

size_t qHash(const QStripLabelCache::SourceKey &key, size_t seed = 0) noexcept;

size_t qHash(const QStripLabelCache::Key &key, size_t seed = 0) noexcept;
