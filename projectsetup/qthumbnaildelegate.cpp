/*
 * Lays out and draws a cell from fixed offsets. The name's place is derived from the picture's
 * frame, so moving the frame moves both. Picture and text are read from the item at each paint,
 * and the delegate keeps no state.
 */
#include "qthumbnaildelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

// For a 112 x 120 picture the frame is 114 x 122: in a 132 wide cell at 0,0 it starts at x 9 and
// its last row is 130.
QRect QThumbnailDelegate::pictureBox(const QRect &cell)
{
    const QSize box = pictureSize() + QSize(2, 2); // and its frame
    return QRect(cell.left() + (cell.width() - box.width()) / 2, cell.top() + 9, box.width(), box.height());
}

// bottom() is the last row inside a QRect, hence the + 1: in that same cell the name takes rows
// 131 to 154.
QRect QThumbnailDelegate::nameBox(const QRect &cell)
{
    const QRect picture = pictureBox(cell);
    return QRect(cell.left() + (cell.width() - 124) / 2, picture.bottom() + 1, 124, 24);
}

void QThumbnailDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.data(Qt::UserRole).isValid())
        return; // a cell after the last file
    painter->save();
    const QPalette &palette = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, palette.brush(QPalette::Highlight));
    const QRect box = pictureBox(option.rect);
    painter->fillRect(box, palette.brush(QPalette::Window));
    painter->setPen(palette.color(QPalette::WindowText));
    // drawRect reaches one pixel past the given size, so the shrunk rectangle keeps the frame
    // inside the box.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!picture.isNull()) {
        const QRect inside = box.adjusted(1, 1, -1, -1);
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, picture.size(), inside).topLeft(),
                            picture);
    }
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QRect name = nameBox(option.rect);
    painter->drawText(name, Qt::AlignHCenter | Qt::AlignBottom,
                      option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle,
                                                    name.width()));
    painter->restore();
}

QSize QThumbnailDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(kCellWidth, kCellHeight);
}
