/*
 * Shows a picture at a zoom and passes left-button mouse input to the drawing engine as picture
 * cells. Each press, move or release first stores position and buttons in the shared tool
 * parameters, then calls the engine with them, then reports the traced size and repaints. The
 * outline is not kept here: paintEvent() asks the engine for its control points each time. The
 * engine document and the settings must both be set before a trace can start; until then mouse
 * events go to QLabel.
 */
#include "qpreview.h"

#include "qgrhtoolsappsettings.h"
#include "tools.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

QPreview::QPreview(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(false);
}

QPreview::~QPreview()
{
    DeleteObject(m_source);
    DeleteObject(m_selection);
}

void QPreview::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    QLabel::setPixmap(pixmap);
    update();
}

void QPreview::cleanImage()
{
    m_pixmap = QPixmap();
    QLabel::clear();
    update();
}

void QPreview::setHBitmap(HBITMAP bmp)
{
    // Giving the same handle again must not free it, since it stays the one kept.
    if (bmp != m_source)
        DeleteObject(m_source);
    m_source = bmp;
    // The bitmap supplies the picture only when none is shown; a pixmap already set stays on
    // screen.
    if (m_pixmap.isNull() && bmp)
        setPixmap(OrvPixmapFromHBITMAP(bmp));
}

void QPreview::setPreviewType(int type)
{
    m_previewType = type;
    if (type == 1 && !m_pixmap.isNull()) {
        m_fZoom = qBound(0.5f, m_fZoom, 16.0f);
        // At least one pixel a side: a picture 1 pixel wide at zoom 0.5 would otherwise get width
        // 0.
        const QSize size(qMax(1, int(m_pixmap.width() * m_fZoom)), qMax(1, int(m_pixmap.height() * m_fZoom)));
        resize(size);
        setMinimumSize(size);
    }
    update();
}

bool QPreview::tracing() const
{
    // m_settings is a QPointer, so it turns null when the settings object is destroyed and tracing
    // then stops.
    return m_toolDoc > 0 && m_settings && m_settings->idTool() != ToolsId_None;
}

void QPreview::toEngine(const QPointF &pos, quint32 buttons)
{
    // The engine sees cells: one cell per picture pixel, whatever the zoom.
    const float zoom = m_fZoom > 0 ? m_fZoom : 1.0f;
    // At zoom 2, a mouse x of 7 becomes cell 3. This has to run before the engine's mouse call,
    // which reads the position from the same parameter block.
    m_settings->setTP_mousePos(int(pos.x() / zoom), int(pos.y() / zoom));
    m_settings->setTP_flags(buttons);
    ToolsInitViewVariables(m_toolDoc, 0, 1, 0, 0, 0);
}

void QPreview::reportTrace()
{
    int top = 0, left = 0, bottom = -1, right = -1;
    // The box of the selection (or of the area being transformed).
    if (ToolsGetStartModifyArea(m_toolDoc, &left, &top, &right, &bottom) != 0 || right < left || bottom < top) {
        emit signal_updateTraceDimensions(QSize(0, 0));
        return;
    }
    emit signal_updateTraceDimensions(QSize(right - left + 1, bottom - top + 1));
}

void QPreview::mousePressEvent(QMouseEvent *event)
{
    if (!tracing() || event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    toEngine(event->position(), TOOLS_MK_LBUTTON);
    quint32 result = 0;
    // The bitmap a press may return is not needed here, so it is freed at once; bmpSelArea() is
    // the call that keeps one.
    DeleteObject(ToolDrawOnLButtonDown(m_toolDoc, m_settings->toolParam(), &result));
    reportTrace();
    update();
}

void QPreview::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no button of its own, so the held buttons are tested, where press and
    // release test the one that changed.
    if (!tracing() || !(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    toEngine(event->position(), TOOLS_MK_LBUTTON);
    quint32 result = 0;
    ToolDrawOnMouseMove(m_toolDoc, m_settings->toolParam(), &result);
    reportTrace();
    update();
}

void QPreview::mouseReleaseEvent(QMouseEvent *event)
{
    if (!tracing() || event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    toEngine(event->position(), 0);
    quint32 result = 0;
    ToolDrawOnLButtonUp(m_toolDoc, m_settings->toolParam(), &result);
    reportTrace();
    update();
}

void QPreview::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || m_pixmap.isNull()) {
        QLabel::wheelEvent(event);
        return;
    }
    const float step = event->angleDelta().y() > 0 ? 0.5f : -0.5f;
    // Each wheel event moves the zoom by half a step of 1: 1.0 goes to 1.5. At 16 a further turn
    // up leaves it unchanged, so there is neither a resize nor a signal.
    const float zoom = qBound(0.5f, m_fZoom + step, 16.0f);
    if (zoom != m_fZoom) {
        m_fZoom = zoom;
        setPreviewType(1);
        emit signal_updateZoom();
    }
}

void QPreview::keyEscapePressed()
{
    // Without settings the copy area is not escaped, but the working area is still cleared and the
    // tool ended. The size of 0 x 0 is reported even without a document, so listeners drop the old
    // figures.
    if (m_toolDoc > 0) {
        if (m_settings)
            ToolsEscapeCopyArea(m_toolDoc, m_settings->toolParam());
        ToolsWORKINGAREA_Clear(m_toolDoc);
        quint32 result = 0;
        ToolsEndTool(m_toolDoc, nullptr, 0, &result);
    }
    emit signal_updateTraceDimensions(QSize(0, 0));
    update();
}

// Gets the bitmap by sending the engine a button-down with the tool switched to
// ToolsId_SelectionBitmap. The earlier result is freed first, so a handle from a previous call is
// no longer valid, even when this call returns null.
HBITMAP QPreview::bmpSelArea()
{
    DeleteObject(m_selection);
    m_selection = nullptr;
    if (m_toolDoc <= 0 || !m_settings)
        return nullptr;
    _TOOL_PARAMETERS *p = m_settings->toolParam();
    const qint32 tool = p->idTool;
    // The block is shared with other users of the settings, so the user's tool is put back right
    // after the call.
    p->idTool = ToolsId_SelectionBitmap;
    m_selection = ToolDrawOnLButtonDown(m_toolDoc, p);
    p->idTool = tool;
    return m_selection;
}

void QPreview::paintEvent(QPaintEvent *event)
{
    // A picture only shown (no engine document, not zoomed) is the label's:
    // its frame, and the picture placed by its alignment. One shown fitted
    // (a zoom set by its dialog) is drawn at that zoom.
    if (m_pixmap.isNull() || (m_toolDoc <= 0 && m_previewType == 0 && m_fZoom == 1.0f)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRectF target(0, 0, m_pixmap.width() * m_fZoom, m_pixmap.height() * m_fZoom);
    painter.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
    if (m_toolDoc <= 0 || m_ctrlPointType <= 0)
        return;
    const int n = ToolsGetControlPointsCount(m_toolDoc, m_ctrlPointType);
    if (n <= 0)
        return;
    QPainterPath outline;
    // Outline points lie in the middle of their cell: cell 4 at zoom 2 is drawn at 9.
    auto cellCentre = [this](int x, int y) { return QPointF((x + 0.5) * m_fZoom, (y + 0.5) * m_fZoom); };
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    switch (m_ctrlPointType) {
    case 3: {
        // The ellipse's box: its four corners, right and bottom exclusive.
        QRect box;
        for (int i = 0; i < n; ++i)
            if (ToolsGetControlPointsAt(m_toolDoc, 3, i, &x1, &y1) == 0)
                box = box.isNull() ? QRect(x1, y1, 1, 1) : box.united(QRect(x1, y1, 1, 1));
        // Each corner was added as a 1 x 1 cell, so the box is one too large for exclusive ends:
        // corners at x 2 and 10 give width 9, and 9 - 1 = 8 is the ellipse's width in cells.
        if (!box.isNull())
            outline.addEllipse(QRectF(box.left() * m_fZoom, box.top() * m_fZoom, (box.width() - 1) * m_fZoom,
                                      (box.height() - 1) * m_fZoom));
        break;
    }
    case 4:
        if (ToolsGetCircleBounds(m_toolDoc, m_ctrlPointType, &x1, &y1, &x2, &y2) == 0)
            outline.addEllipse(QRectF(x1 * m_fZoom, y1 * m_fZoom, (x2 - x1) * m_fZoom, (y2 - y1) * m_fZoom));
        break;
    default:
        for (int i = 0; i < n; ++i) {
            int x = 0, y = 0;
            if (ToolsGetControlPointsAt(m_toolDoc, m_ctrlPointType, i, &x, &y) != 0)
                continue;
            if (i == 0)
                outline.moveTo(cellCentre(x, y));
            else
                outline.lineTo(cellCentre(x, y));
        }
        outline.closeSubpath();
        break;
    }
    // Subtracting the outline from the picture's rectangle leaves what lies outside the selection;
    // only that is darkened, before the dashed line goes on top.
    if (m_drawClipping) {
        QPainterPath outside;
        outside.addRect(target);
        painter.fillPath(outside.subtracted(outline), QColor(0, 0, 0, 96));
    }
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.drawPath(outline);
}
