#pragma once
// One of the eight rulers around a project window's drawing view. A ruler is
// a graphics view on the shared (empty) scene that paints everything in its
// foreground pass, in its own viewport's pixels, and applies the drawing
// view's scroll values itself.
//
// Kinds: 0 left (rows, ticks on the right edge), 1 right (rows, ticks on the
// left edge), 2 top (columns, ticks on the bottom edge), 3 bottom (columns,
// ticks on the top edge), 4 left feed ruler, 5 right feed ruler (rows by
// feed, lines across the width). Rows are numbered from the bottom of the
// drawing, columns from its right edge, both from 1.

#include "core/qrulercursorrecord.h"

#include <QFont>
#include <QGraphicsView>
#include <QPen>
#include <QString>
#include <QVector>

class QProjectChildWindow;

class QRulerView : public QGraphicsView
{
    Q_OBJECT

public:
    enum eRulerKind {
        eLeft = 0,
        eRight = 1,
        eTop = 2,
        eBottom = 3,
        eFeedLeft = 4,
        eFeedRight = 5
    };

    // One tick as painted: its place along the ruler in viewport pixels
    // (x for the horizontal rulers, y for the vertical ones), its length in
    // pixels (-1: across the whole width, on the feed rulers) and its label
    // (empty when the series is not labelled).
    struct Tick
    {
        int pos = 0;
        int length = 0;
        QString label;
    };

    QRulerView(QGraphicsScene *scene, QWidget *parent);
    ~QRulerView() override;

    // Size in cells, kind and feed count; a label list, when given, replaces
    // the ruler's own (feed rulers); without one the list stays. No repaint.
    void setRange(const QSize &size, int kind, int feeds, const QVector<int> *labels = nullptr);
    void setRows(int rows);
    void trackCursor(const QRulerCursorRecord &record);

    int columns() const { return m_nColumns; }
    int rows() const { return m_nRows; }
    int kind() const { return m_nKind; }
    int feeds() const { return m_nFeeds; }
    float zoom() const { return m_fZoom; }
    int hScroll() const { return m_nHScroll; }
    int vScroll() const { return m_nVScroll; }
    QPoint cursor() const { return QPoint(m_nCursorX, m_nCursorY); }
    const QVector<int> &labels() const { return m_vLabels; }
    bool isVertical() const { return m_nKind != eTop && m_nKind != eBottom; }

    // Every tick the ruler paints for the exposed rectangle (viewport
    // pixels), series after series in painting order.
    QVector<Tick> ticks(const QRectF &exposed) const;
    // The ruler's own viewport as an exposed rectangle (a full repaint).
    QRectF fullRect() const;

public slots:
    void slot_hzValueChanged(int nValue);
    void slot_vrValueChanged(int nValue);
    void slot_changedZoom(const qint32 nZoomLevel);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    void drawCursorLine(QPainter *painter, const QRectF &rect);
    void drawRowHighlight(QPainter *painter);
    void drawColumnHighlight(QPainter *painter);
    void drawTicks(QPainter *painter, const QVector<Tick> &series, const QRectF &extent);

private:
    // The exposed rectangle stretched to the drawing's far edge.
    QRectF drawingExtent(const QRectF &exposed) const;
    // One series: a tick every `step` pixels back from the far edge.
    QVector<Tick> tickSeries(const QRectF &extent, int step, int length, bool labelled) const;
    int highlightedRow() const;
    int highlightedColumn() const;
    void updateAll();

    QProjectChildWindow *m_pChildWindow = nullptr;
    int m_nColumns = -1;
    int m_nRows = -1;
    int m_nKind = eTop;
    int m_nHScroll = 0;
    int m_nVScroll = 0;
    int m_nCursorX = 0;
    int m_nCursorY = 0;
    int m_nFeeds = 0;
    QVector<int> m_vLabels;
    QPen m_penCursor;
    QPen m_penLine;
    float m_fZoom = 1.0f;
    QFont m_font;
};
