/*
 * Paints the shrunk plane with its veil and view rectangle, and turns mouse input on it into
 * scrolling and zooming of the active project window. The rectangles are kept relative to the fit
 * rectangle's origin: painting translates by m_ptOffset, while the mouse code adds that offset to
 * the rectangle before testing a position. The arithmetic is left to QOverViewGeometry, fed by
 * readView with fresh values from the active window. After a scroll or zoom the rectangle is read
 * again from that window.
 */
#include "qoverview.h"

#include "qprojectchildwindow.h"

#include "core/qapplicationshell.h"
#include "drawingview/qprojectview.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>

namespace {
const QColor kVeil(0, 0, 0, 120);
const QColor kOutline(254, 254, 254);

// The vertical value takes the high 32 bits and the horizontal one the low 32: h = 5, v = 2 gives
// 2 * 2^32 + 5. The step through quint32 keeps a negative h from spreading its sign over v.
qint64 packScroll(int h, int v)
{
    return qint64(quint64(quint32(v)) << 32 | quint64(quint32(h)));
}
} // namespace

QOverView::QOverView(QWidget *parent, QApplicationShell *mainWindow)
    : QLabel(parent)
    , m_pMainWindow(mainWindow)
{
    // The picture follows the widget, never the other way round.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(16, 16);
}

QOverView::~QOverView()
{
    // Override cursors are stacked for the whole application, so a navigator destroyed in mid-drag
    // has to take its own back.
    if (m_bCursorSet)
        QApplication::restoreOverrideCursor();
}

QProjectChildWindow *QOverView::activeWindow() const
{
    return m_pMainWindow ? qobject_cast<QProjectChildWindow *>(m_pMainWindow->activeChild()) : nullptr;
}

bool QOverView::readView(QProjectChildWindow *child, QOverViewGeometry::View *view) const
{
    // `view` is filled only when the result is true; callers must not use it otherwise.
    QProjectView *projectView = child ? child->projectView() : nullptr;
    if (!projectView || !projectView->projectDoc())
        return false;
    int cell = 1, h = 0, v = 0;
    child->viewGeometry(view->visible, cell, h, v);
    view->cell = cell;
    view->hScroll = h;
    view->vScroll = v;
    view->cols = projectView->drawingWidth();
    view->rows = projectView->rows();
    return true;
}

QRect QOverView::currentViewRect() const
{
    QOverViewGeometry::View view;
    if (!readView(activeWindow(), &view))
        return QRect();
    return QOverViewGeometry::viewportRect(m_rcFit, view);
}

QSize QOverView::pictureSize(QSize cells) const
{
    return QOverViewGeometry::fitRect(cells, size()).size();
}

void QOverView::clearOverview()
{
    QLabel::clear();
    m_source = QImage();
    m_cells = QSize();
    m_rcFit = QRect();
    m_rcView = QRect();
    update();
}

void QOverView::setSourcePicture(const QImage &picture, QSize cells)
{
    m_source = picture;
    m_cells = cells;
    relayout();
}

void QOverView::relayout()
{
    m_rcFit = QOverViewGeometry::fitRect(m_cells, size());
    m_ptOffset = QOverViewGeometry::offset(m_rcFit, size());
    m_rcView = currentViewRect();
    update();
    // The old picture is stretched until the new one arrives. setSourcePicture comes back through
    // here, and a picture of the fit size ends the exchange.
    if (!m_source.isNull() && m_rcFit.size() != m_source.size())
        emit signal_pictureWanted();
}

void QOverView::refreshViewRect()
{
    const QRect r = currentViewRect();
    if (r == m_rcView)
        return;
    m_rcView = r;
    update();
}

void QOverView::paintEvent(QPaintEvent *)
{
    if (m_source.isNull() || m_rcFit.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(m_ptOffset);
    painter.setClipRect(m_rcFit);
    painter.drawImage(m_rcFit, m_source);
    // The veil everywhere but in the window two pixels inside the rectangle.
    QRegion veil(m_rcFit);
    // A rectangle four pixels wide or high, or less, leaves an empty inner window, so nothing is
    // cut out and it stays veiled.
    if (!m_rcView.isNull())
        veil -= QRect(QPoint(m_rcView.left() + 2, m_rcView.top() + 2),
                      QPoint(m_rcView.right() - 2, m_rcView.bottom() - 2));
    // The rectangles of a QRegion do not overlap, so no pixel gets the half-transparent veil
    // twice.
    for (const QRect &r : veil)
        painter.fillRect(r, kVeil);
    if (!m_rcView.isNull()) {
        painter.setPen(QPen(kOutline, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_rcView.topLeft() - QPoint(1, 1), m_rcView.bottomRight() - QPoint(1, 1)));
    }
}

void QOverView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->position().toPoint() - QPoint(1, 1);
    if (m_rcView.isNull() || !m_rcView.translated(m_ptOffset).contains(p))
        return;
    // Pressing another button while the left one is held comes here again; the flag keeps a second
    // cursor off the stack, since the release takes back only one.
    if (!m_bCursorSet) {
        QApplication::setOverrideCursor(Qt::SizeAllCursor);
        m_bCursorSet = true;
    }
    m_ptPress = p;
    QProjectChildWindow *child = activeWindow();
    QOverViewGeometry::View view;
    if (!readView(child, &view))
        return;
    m_nHScrollPress = view.hScroll;
    m_nVScrollPress = view.vScroll;
    m_bDragging = true;
}

void QOverView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!(event->buttons() & Qt::LeftButton) || !m_bDragging)
        return;
    QProjectChildWindow *child = activeWindow();
    QOverViewGeometry::View view;
    if (!readView(child, &view))
        return;
    const QPoint p = event->position().toPoint() - QPoint(1, 1);
    // Each move is worked out from the press, not from the previous move, so rounding errors do
    // not add up along the drag.
    const QPoint scroll = QOverViewGeometry::dragScroll(m_rcFit, view, m_ptPress, p,
                                                        QPoint(m_nHScrollPress, m_nVScrollPress));
    child->restoreScroll(packScroll(scroll.x(), scroll.y()));
    refreshViewRect();
}

void QOverView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Releasing another button during a drag leaves the drag running.
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    if (m_bCursorSet) {
        QApplication::restoreOverrideCursor();
        m_bCursorSet = false;
    }
}

void QOverView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QLabel::wheelEvent(event);
        return;
    }
    event->accept();
    // Pushed and taken back within this call, apart from m_bCursorSet; a return added in between
    // would leave the cursor changed.
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    QProjectChildWindow *child = activeWindow();
    auto *view = child ? qobject_cast<QProjectView *>(child->drawView()) : nullptr;
    QOverViewGeometry::View geometry;
    const QPoint p = event->position().toPoint() - QPoint(1, 1);
    if (view && readView(child, &geometry) && !m_rcView.isNull() && m_rcView.translated(m_ptOffset).contains(p)) {
        const QPoint cell = QOverViewGeometry::pointedCell(m_rcFit, geometry, p - m_ptOffset);
        // The zoom step takes a scene point one pixel to the right of and
        // below the cell's corner.
        view->zoomAt(event->angleDelta().y() <= 0 ? 1 : 0, false, true,
                     QPoint(cell.x() * geometry.cell + 1, cell.y() * geometry.cell + 1));
        refreshViewRect();
    }
    QApplication::restoreOverrideCursor();
}

void QOverView::resizeEvent(QResizeEvent *event)
{
    relayout();
    QLabel::resizeEvent(event);
}
