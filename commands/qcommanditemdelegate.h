#pragma once
// Paints one cell of the command grid: the background (a colour per device
// kind) and the icon of the command the step has for the column's device,
// if any; the highlighted column and the selected step get a yellow wash
// over both, since the device pictures are opaque and would hide a yellow
// background.
// Icons taller than the cell are squeezed into it; the squeezed pictures
// are kept, so a repaint does not scale again.
//
// What a cell shows is a content code that does not depend on the zoom
// (QCommandView::cellContent): 0 for nothing, else the icon asked for (the
// command's origin mark and state, or an idle feeder, or the device's
// default picture). The zoom picks the picture only when the cell is drawn,
// so the grid can keep its rows' contents across zoom changes.

#include <QAbstractItemDelegate>
#include <QHash>
#include <QPixmap>
#include <QSize>

class QCommandView;
class QMacCommand;
class QMacDeviceInfo;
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

    // ---- content codes
    static constexpr quint32 kPresent = 0x80000000u;
    static constexpr quint32 kIdle = 0x40000000u;
    static constexpr quint32 kDefaultOnly = 0x20000000u;
    // The icon of a command: origin mark and state (-1 none); values the
    // device has no picture for fall back as the device does.
    static quint32 iconCode(int mark, int state);
    static quint32 idleCode() { return kPresent | kIdle; }
    static quint32 defaultCode() { return kPresent | kDefaultOnly; }
    // The picture a code stands for at the current zoom.
    QPixmap iconOf(const QMacDeviceInfo *device, quint32 code) const;
    // Paints a cell of the device's column with the given content.
    void paintCell(QPainter *painter, const QRect &cell, const QMacDeviceInfo *device, quint32 code,
                   bool highlighted) const;
    // The highlight drawn over what a cell or a header label already shows;
    // `framed` adds a solid yellow frame (the header labels).
    static void paintHighlight(QPainter *painter, const QRect &area, bool framed);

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
