/*
 * Turns a text into the list of cells it covers. The lines are first laid out unrotated as items
 * with positions, which also gives the caret and the extent of the text. Caret and extent then go
 * through the same rotation, the items are painted white on a black image just large enough for
 * the turned box, and the bright pixels are read back as cells relative to the text's origin.
 */
#include "textrenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

QVector<QPoint> TextRenderer::cells(const QString &text, const TextStyle &style, QPointF *caretTop,
                                    QPointF *caretBottom)
{
    // Upright fallback caret, so the caller has usable end points even when no font can be loaded.
    if (caretTop)
        *caretTop = QPointF();
    if (caretBottom)
        *caretBottom = QPointF(0, std::max(1, style.size));
    // Fonts need the GUI application.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    QFont font(style.family.isEmpty() ? QStringLiteral("Sans Serif") : style.family);
    font.setPixelSize(std::clamp(style.size, 1, 1000));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(font);
    const int lineHeight = std::max(1, fm.height());

    // Layout: lines, or in vertical mode one character per line and columns for lines.
    struct Item { QString s; QPointF at; };
    QVector<Item> items;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QPointF caret(0, 0);
    double maxW = 0, maxH = 0;
    if (!style.vertical) {
        for (int i = 0; i < lines.size(); ++i) {
            const QPointF at(0, i * lineHeight);
            items.append({lines[i], at});
            const double w = fm.horizontalAdvance(lines[i]);
            maxW = std::max(maxW, w);
            caret = QPointF(w, at.y());
        }
        maxH = lines.size() * lineHeight;
    } else {
        const int colWidth = std::max(1, fm.maxWidth());
        for (int i = 0; i < lines.size(); ++i) {
            const QString &l = lines[i];
            const double x = i * colWidth;
            for (int k = 0; k < l.size(); ++k)
                items.append({QString(l[k]), QPointF(x, k * lineHeight)});
            caret = QPointF(x, l.size() * lineHeight);
            // One row more than the characters, which leaves room for the caret below the last
            // one: 3 characters at line height 12 put the caret at 36 and the extent at 48.
            maxH = std::max(maxH, double(l.size() + 1) * lineHeight);
        }
        maxW = lines.size() * colWidth;
    }
    QTransform turn;
    // Qt's y axis points down, so a positive rotation turns clockwise; the sign is flipped for a
    // counter-clockwise angle.
    turn.rotate(-style.angle);
    const QPointF top = turn.map(caret);
    const QPointF bottom = style.vertical ? turn.map(caret + QPointF(std::max(1, fm.maxWidth()), 0))
                                          : turn.map(caret + QPointF(0, lineHeight));
    if (caretTop)
        *caretTop = top;
    if (caretBottom)
        *caretBottom = bottom;
    if (text.isEmpty())
        return {};

    const QRectF box(0, 0, std::max(1.0, maxW) + 2, std::max(1.0, maxH) + 2);
    const QRect turned = turn.mapRect(box).toAlignedRect().adjusted(-1, -1, 1, 1);
    // Past 64 Mi pixels no cells are returned, though the caret is already set.
    if (qint64(turned.width()) * turned.height() > 64ll * 1024 * 1024)
        return {};
    QImage img(turned.size(), QImage::Format_Grayscale8);
    img.fill(0);
    {
        QPainter painter(&img);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        // Shift first, then combine the turn: points are rotated about the origin and only then
        // moved into the image.
        painter.translate(-turned.topLeft());
        painter.setTransform(turn, true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // drawText places the baseline, so the ascent is added to make each position the top of
        // its line.
        for (const Item &it : items)
            painter.drawText(it.at + QPointF(0, fm.ascent()), it.s);
    }
    QVector<QPoint> out;
    for (int y = 0; y < img.height(); ++y) {
        const uchar *row = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (row[x] > 127)
                out.append(QPoint(x + turned.left(), y + turned.top()));
    }
    return out;
}
