// Painting of the drawing view: the shown plane from its kept picture, the
// tool's feedback, the grid, the command overlays and the highlights.

#include "qprojectview.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qorvandomainwindow.h"

#include "qgrhtoolsappsettings.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include "qorvandocom.h"

#include <QPainter>
#include <QPolygon>
#include <QScrollBar>

void QProjectView::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (m_bResizing || !m_pProjectDoc)
        return;
    emit signal_viewPainted(this);
    HBITMAP shown = shownPlaneBitmap();
    if (!shown)
        return;
    _TOOL_PARAMETERS *params = toolParameters();
    const int z = qMax(1, m_nZoom);
    const int cols = qMin(drawingWidth(), shown->width);
    const int nRows = qMin(rows(), shown->height);
    const int c0 = qMax(0, int(rect.left()) / z);
    const int r0 = qMax(0, int(rect.top()) / z);
    const int c1 = qMin(cols, int(rect.right()) / z + 1);
    const int r1 = qMin(nRows, int(rect.bottom()) / z + 1);
    if (c1 <= c0 || r1 <= r0)
        return;
    const QRect cells(c0, r0, c1 - c0, r1 - r0);
    if (m_nPicturePlane != m_nPlane) {
        m_picture.clear();
        m_nPicturePlane = m_nPlane;
    }
    if (!m_picture.update(shown, cells))
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Planes 5 and 6 show their cell views at high zoom instead of the picture.
    if (!drawCellView(painter)) {
        if (z == 1)
            painter->drawImage(QPoint(c0, r0), m_picture.image(), cells);
        else
            painter->drawImage(QPoint(c0 * z, r0 * z), m_picture.scaled(cells, z));
    }
    drawSimHatching(painter, cells);
    if (params && params->idTool == ToolsId_Pen)
        m_bPenMoveReady = true;
    if (isDrawingPlane(m_nPlane) && (!m_pChildWindow || m_pChildWindow->plane() == m_nPlane))
        drawToolFeedback(painter);
    drawGrid(painter, cells);
    drawCommandOverlays(painter, cells);
    drawHighlights(painter, cells);
    drawBusyLines(painter);
    drawModuleAssociations(painter);
    drawCommandBookmark(painter);
    drawCrosses(painter);
    painter->restore();
}

HBITMAP QProjectView::shownPlaneBitmap()
{
    HBITMAP bitmap = planeBitmap(m_nPlane);
    if (!bitmap)
        return nullptr;
    HBITMAP shown = bitmap;
    _TOOL_PARAMETERS *params = toolParameters();
    if (isDrawingPlane(m_nPlane) && m_pProjectImage && params) {
        initEngineView();
        // The plane with what the tool has pending (engine-owned).
        if (HBITMAP withTool = ToolDrawOnDrawTool(engineDocument(), params, bitmap))
            shown = withTool;
    }
    // The legends' selections blink in a copy of the derived plane.
    if (m_nPlane == 5 || m_nPlane == 6)
        shown = withLegendBlink(shown);
    return shown;
}

void QProjectView::drawCrosses(QPainter *painter)
{
    if (!m_pMainWindow || !m_pProjectDoc)
        return;
    const bool red = m_pMainWindow->isRedCrossShown();
    const bool blue = m_pMainWindow->isBlueCrossShown();
    if (!red && !blue)
        return;
    const int z = qMax(1, m_nZoom);
    const int width = drawingWidth();
    const int height = rows();
    painter->save();
    painter->setOpacity(QOrvandoCom::m_nOpacityHalf);
    auto cross = [&](QPoint cell, const QColor &colour) {
        painter->fillRect(QRect(0, cell.y() * z, width * z, z), colour);
        painter->fillRect(QRect(cell.x() * z, 0, z, height * z), colour);
    };
    // Red lies over blue.
    if (blue)
        cross(m_ptBlueCross, Qt::blue);
    if (red)
        cross(m_ptRedCross, Qt::red);
    painter->restore();
}

void QProjectView::drawToolFeedback(QPainter *painter)
{
    const int doc = engineDocument();
    _TOOL_PARAMETERS *params = toolParameters();
    if (doc < 0 || !params)
        return;
    const int z = qMax(1, m_nZoom);
    const int tool = params->idTool;
    // The outline of the selection follows the mouse (the cells stay as they are).
    int set = 0;
    if (tool == ToolsId_SelectRect || tool == ToolsId_SelectAreaColor || tool == ToolsId_SelectAreasColor)
        set = 1;
    else if (tool == ToolsId_SelectFree)
        set = 2;
    else if (tool == ToolsId_SelectEllipse)
        set = 3;
    else if (tool == ToolsId_SelectCircle)
        set = 4;
    m_nControlPointSet = 0;
    if (set) {
        const int n = ToolsGetControlPointsCount(doc, set);
        QPen pen(Qt::black, 0, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        if (n > 0 && (set == 1 || set == 2)) {
            QPolygon outline;
            for (int i = 0; i < n; ++i) {
                int x = 0, y = 0;
                if (ToolsGetControlPointsAt(doc, set, i, &x, &y) == 0)
                    outline << QPoint(x * z + z / 2, y * z + z / 2);
            }
            if (set == 1 && outline.size() >= 8)
                painter->drawRect(QRect(outline[0], outline[4]).adjusted(-z / 2, -z / 2, z - z / 2, z - z / 2));
            else
                painter->drawPolygon(outline);
            m_nControlPointSet = set;
        } else if (n > 0) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (ToolsGetCircleBounds(doc, set, &x1, &y1, &x2, &y2) == 0 || set == 3) {
                if (set == 3 && n >= 4) {
                    ToolsGetControlPointsAt(doc, 3, 0, &x1, &y1);
                    ToolsGetControlPointsAt(doc, 3, 3, &x2, &y2);
                }
                painter->drawEllipse(QRect(QPoint(x1 * z, y1 * z), QPoint(x2 * z - 1, y2 * z - 1)));
                m_nControlPointSet = set;
            }
        }
    }
    if (tool == ToolsId_Text) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, angle = 0;
        if (ToolsGetCaret(doc, &x1, &y1, &x2, &y2, &angle) == 0) {
            m_nTextAngle = angle;
            if (!m_bCaretPhase) {
                const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
                painter->setPen(QPen(Qt::red, 2));
                painter->drawLine(QPoint(x1, y1) + scroll, QPoint(x2, y2) + scroll);
            }
            m_bCaretPhase = !m_bCaretPhase;
        }
        if (m_pChildWindow)
            m_pChildWindow->startBlinkTimer();
    } else if (m_pChildWindow && m_nControlPointSet == 0) {
        m_pChildWindow->stopBlinkTimer();
    }
}

void QProjectView::drawGrid(QPainter *painter, const QRect &cells)
{
    const int z = m_nZoom;
    QColor colour;
    QString name;
    if (m_pMainWindow)
        m_pMainWindow->currentGridColor(colour, name);
    if (z < 3 || (m_pMainWindow && m_pMainWindow->gridColorIndex() == QOrvandoMainWindow::kGridColorNone)) {
        m_bGridShown = false;
        return;
    }
    // Only the lines of the shown cells: a paint never walks the whole plane.
    m_vGridLines.clear();
    m_vGridLines.reserve(cells.width() + cells.height() + 2);
    const int top = cells.top() * z, bottom = (cells.bottom() + 1) * z;
    const int left = cells.left() * z, right = (cells.right() + 1) * z;
    for (int i = cells.left(); i <= cells.right() + 1; ++i)
        m_vGridLines.append(QLine(i * z, top, i * z, bottom));
    for (int j = cells.top(); j <= cells.bottom() + 1; ++j)
        m_vGridLines.append(QLine(left, j * z, right, j * z));
    painter->setPen(QPen(colour, 0));
    painter->drawLines(m_vGridLines);
    m_bGridShown = true;
}

void QProjectView::drawHighlights(QPainter *painter, const QRect &cells)
{
    const int z = m_nZoom;
    if (m_nRowFirst != -1 && m_nRowLast != -1) {
        const int first = qMin(m_nRowFirst, m_nRowLast), last = qMax(m_nRowFirst, m_nRowLast);
        const QRect band(0, first * z, drawingWidth() * z, (last - first + 1) * z);
        painter->fillRect(band.intersected(QRect(cells.left() * z, cells.top() * z, cells.width() * z,
                                                 cells.height() * z)),
                          QBrush(QColor(0, 120, 215), Qt::Dense4Pattern));
    }
}
