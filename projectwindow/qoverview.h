#pragma once
// The navigator inside the "Vista globale" dock: the whole shown plane of
// the active project, shrunk to fit and centred, veiled except for a clear
// window with a bright outline where the drawing view shows it. Dragging
// the window scrolls the drawing view; Ctrl with the wheel over it zooms
// the drawing view around the pointed cell.
//
// The picture comes already shrunk to the fit rectangle's size (the dock
// asks the drawing view for it, see QDockOverView), together with the
// plane's size in cells, which every position here is measured against.
// The veil and the outline are painted over it at each paint; only the
// rectangle is worked out again when the view scrolls or zooms.

#include "qoverviewgeometry.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QSize>

class QApplicationShell;
class QProjectChildWindow;

class QOverView : public QLabel
{
    Q_OBJECT

public:
    QOverView(QWidget *parent, QApplicationShell *mainWindow);
    ~QOverView() override;

    void clearOverview();
    // The plane of `cells` (columns x rows) as `picture`, shrunk to
    // pictureSize(cells) (another size is scaled when painted).
    void setSourcePicture(const QImage &picture, QSize cells);
    // Fit rectangle, offset and view rectangle again; repaints.
    void relayout();
    // The view rectangle again from the drawing view's scroll values and
    // zoom; repaints only when it moved.
    void refreshViewRect();

    // The size a picture of a plane of `cells` should have now.
    QSize pictureSize(QSize cells) const;
    const QImage &sourcePicture() const { return m_source; }
    QSize sourceCells() const { return m_cells; }
    QRect fitRect() const { return m_rcFit; }
    QRect viewRect() const { return m_rcView; }
    QPoint offset() const { return m_ptOffset; }

signals:
    // The layout needs a picture of another size (the widget was resized).
    void signal_pictureWanted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QProjectChildWindow *activeWindow() const;
    // What the navigator reads of the window's drawing view; false without one.
    bool readView(QProjectChildWindow *child, QOverViewGeometry::View *view) const;
    QRect currentViewRect() const;

    QApplicationShell *m_pMainWindow = nullptr;
    QImage m_source;         // the plane, shrunk to the fit rectangle
    QSize m_cells;           // the plane's size in cells
    QRect m_rcFit;           // the shrunk plane, at (0, 0)
    QRect m_rcView;          // the view's visible part, in fit coordinates
    QPoint m_ptOffset;       // where the fit rectangle lies in the widget
    QPoint m_ptPress{-1, -1};
    int m_nHScrollPress = 0;
    int m_nVScrollPress = 0;
    // A drag runs from a press inside the rectangle to its release; the
    // size-all cursor is taken back only when this navigator set it.
    bool m_bDragging = false;
    bool m_bCursorSet = false;
};
