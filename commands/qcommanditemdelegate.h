#pragma once
// Paints one cell of the command grid: the background (the highlighted
// column and the selected step in yellow, else a colour per device kind)
// and the icon of the command the step has for the column's device, if any.
// Icons taller than the cell are squeezed into it; the squeezed pictures
// are kept, so a repaint does not scale again.

#include <QAbstractItemDelegate>
#include <QHash>
#include <QPixmap>
#include <QSize>

class QCommandView;
class QMacCommand;
class QProjectDoc;

class QCommandItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    QCommandItemDelegate(QCommandView *view, QProjectDoc *projectDoc, QMacCommand *catalogue);
    ~QCommandItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void setCellWidth(int width) { m_size.setWidth(width); }
    void setCellHeight(int height) { m_size.setHeight(height); }
    QSize cellSize() const { return m_size; }
    void setZoom(float zoom) { m_fZoom = zoom; }
    float zoom() const { return m_fZoom; }
    int pointFeeds() const { return m_nPointFeeds; }

private:
    void drawPixmap(QPainter *painter, const QRect &cell, const QPixmap &pixmap) const;

    QCommandView *m_pView = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QMacCommand *m_pCatalogue = nullptr;
    QSize m_size{0, 0};
    float m_fZoom = 12.0f;
    int m_nPointFeeds = 1;
    mutable QHash<quint64, QPixmap> m_scaled;
};
