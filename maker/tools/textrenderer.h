#pragma once
// Cells covered by a text of the text tool, drawn with Qt's font engine at one
// pixel per cell (no antialiasing) and turned around its origin.

#include <QPointF>
#include <QString>
#include <QVector>
#include <QPoint>

struct TextStyle
{
    QString family;
    int size = 10;        // cells
    bool bold = false, italic = false, underline = false;
    bool vertical = false; // one character under the other
    int angle = 0;         // degrees, counter-clockwise
};

class TextRenderer
{
public:
    // Cells relative to the origin (the top-left corner of the first line),
    // and the caret's two end points (in cells, relative to the origin).
    static QVector<QPoint> cells(const QString &text, const TextStyle &style, QPointF *caretTop = nullptr,
                                 QPointF *caretBottom = nullptr);
};
