#pragma once
// Paints one thumbnail cell of the archive browser: the project's preview
// in a framed box of 112 x 120, its proportions kept, and the file name
// below it, centred. The item holds both (decoration and display roles), so
// a folder of many projects needs no widget per cell.

#include "qdocheader.h"

#include <QStyledItemDelegate>

class QThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kCellWidth = 132;
    static constexpr int kCellHeight = 160;
    static QSize pictureSize() { return QDocHeader::thumbnailBox(); }
    // The framed box of the picture, and the name's place, in a cell.
    static QRect pictureBox(const QRect &cell);
    static QRect nameBox(const QRect &cell);

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
