#pragma once
// Pictures of the labels of the drawing's command strips. A strip in view
// has up to a hundred bands, and laying out their labels at every paint
// broke the overlay's frame budget (bench/commandgrid, overlay rows, at most
// 3x drawing a picture of the view): each label is drawn once into a
// picture and copied from then on.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;
class QRect;

class QStripLabelCache
{
public:
    // Paints what painter->drawText(box, flags, text) paints with the
    // painter's font and pen (up to a level of a channel where a glyph's
    // edge is blended in two steps), from the label's picture; draws the
    // text itself where the painter would not copy a picture pixel for
    // pixel.
    void drawText(QPainter *painter, const QRect &box, int flags, const QString &text);

private:
    struct Picture
    {
        QImage image;  // empty: the label paints nothing
        QPoint offset; // from the box's top left
    };
    // By flags, box size and text; all drawn with the style below.
    QHash<QString, Picture> m_pictures;
    QFont m_font;
    QColor m_colour;
    int m_hints = 0;
    int m_dpiX = 0;
    int m_dpiY = 0;
};
