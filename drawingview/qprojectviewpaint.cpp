// Painting of the drawing view: the shown plane from its kept picture, the
// tool's feedback, the grid, the command overlays and the highlights.

#include "qprojectview.h"

#include "core/qprojecthost.h"

#include "core/qdrawingtoolstate.h"
#include "graphictools/qgraphictoolsshell.h"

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
    if (m_bResizing)
        return;
    if (!m_pProjectDoc) {
        // A project window without its project has nothing to show.
        if (m_pChildWindow)
            m_pChildWindow->hide();
        return;
    }
    emit signal_viewPainted(this);
    HBITMAP shown = m_pPenShown ? m_pPenShown : shownPlaneBitmap();
    if (!shown)
        return;
    _TOOL_PARAMETERS *params = toolParameters();
    const int z = qMax(1, m_nZoom);
    const int cols = qMin(drawingWidth(), shown->width);
    // In command mode the rows are the command lines: a plane of the
    // drawing's rows alone lies below the unloading lines, and the overlays
    // cover the loading and unloading lines too.
    const int top = m_bCommandMode && shown->height < rows() ? m_pProjectDoc->getScaricoLines() : 0;
    const int nRows = m_bCommandMode ? rows() : qMin(rows(), shown->height);
    const int c0 = qMax(0, int(rect.left()) / z);
    const int r0 = qMax(0, int(rect.top()) / z);
    const int c1 = qMin(cols, int(rect.right()) / z + 1);
    const int r1 = qMin(nRows, int(rect.bottom()) / z + 1);
    if (c1 <= c0 || r1 <= r0)
        return;
    const QRect cells(c0, r0, c1 - c0, r1 - r0);
    const QRect pictureCells = cells.translated(0, -top).intersected(QRect(0, 0, cols, shown->height));
    if (m_nPicturePlane != m_nPlane) {
        m_picture.clear();
        m_nPicturePlane = m_nPlane;
    }
    if (!m_picture.update(shown, pictureCells))
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (params && params->idTool == ToolsId_Pen)
        m_bPenMoveReady = true;
    const bool crosses =
        m_pTools && (m_pTools->isRedCrossShown() || m_pTools->isBlueCrossShown());
    if (isDrawingPlane(m_nPlane) && !m_bCommandMode && !crosses) {
        // The drawing planes: the plane with its shading, grid and highlights
        // kept as one picture while none of them changes.
        drawComposedPlane(painter, cells);
    } else {
        // Planes 5 and 6 show their cell views at high zoom instead of the picture.
        painter->translate(0, top * z);
        if (!pictureCells.isEmpty() && !drawCellView(painter)) {
            const QPoint at(pictureCells.left() * z, pictureCells.top() * z);
            if (z == 1)
                painter->drawImage(at, m_picture.image(), pictureCells);
            else
                painter->drawImage(at, m_picture.scaled(pictureCells, z));
        }
        drawSimHatching(painter, pictureCells);
        const QRegion *shade = pictureCells.isEmpty() ? nullptr : areaOperationShade(pictureCells);
        if (shade)
            QOverlayPainter::shadeRegion(painter, *shade);
        painter->translate(0, -top * z);
        drawGrid(painter, cells);
        // In command mode the crosses lie between the command strip and the SCS strip.
        if (m_bCommandMode)
            drawCommandOverlays(painter, cells);
        else
            drawCrosses(painter, cells);
        const QRect shown(cells.left() * z, cells.top() * z, cells.width() * z, cells.height() * z);
        for (const QComposedPlane::Fill &fill : highlightFills())
            painter->fillRect(fill.rect.intersected(shown), QBrush(QColor::fromRgb(fill.colour), fill.style));
    }
    drawBusyLines(painter);
    drawModuleAssociations(painter);
    drawCommandBookmark(painter);
    // The selection's outline and markers lie over everything, so that they
    // can always be seen and grabbed.
    if (isDrawingPlane(m_nPlane) && (!m_pChildWindow || m_pChildWindow->plane() == m_nPlane))
        drawToolFeedback(painter);
    painter->restore();
}

void QProjectView::drawComposedPlane(QPainter *painter, const QRect &cells)
{
    const int z = qMax(1, m_nZoom);
    QComposedPlane::Layers layers;
    layers.cells = cells;
    layers.zoom = z;
    layers.shade = areaOperationShade(cells);
    layers.shadeSerial = m_areaShade.serial;
    QColor gridColour(Qt::gray);
    layers.grid = m_bGridShown = gridWanted(&gridColour);
    layers.gridColour = gridColour.rgb();
    layers.fills = highlightFills();
    const QImage &base = z == 1 ? m_picture.image() : m_picture.scaled(cells, z);
    layers.version = m_picture.version();
    painter->drawImage(QPoint(cells.left() * z, cells.top() * z), m_composed.picture(base, layers));
    if (layers.grid) {
        // The lines along the far edges lie just outside the picture.
        painter->setPen(QPen(gridColour, 0));
        const int right = (cells.right() + 1) * z, bottom = (cells.bottom() + 1) * z;
        painter->drawLine(right, cells.top() * z, right, bottom);
        painter->drawLine(cells.left() * z, bottom, right, bottom);
    }
}

void QProjectView::repaintChangedCells()
{
    HBITMAP shown = m_nPicturePlane == m_nPlane ? shownPlaneBitmap() : nullptr;
    const int z = qMax(1, m_nZoom);
    const QRect scene = mapToScene(viewport()->rect()).boundingRect().toAlignedRect();
    const int c0 = qMax(0, scene.left() / z), r0 = qMax(0, scene.top() / z);
    const QRect visible(c0, r0, scene.right() / z + 1 - c0, scene.bottom() / z + 1 - r0);
    QRect changed;
    if (!shown || !m_picture.update(shown, visible, &changed)) {
        viewport()->repaint();
        return;
    }
    if (changed.isEmpty()) {
        // Nothing to show: the next move may go to the engine at once.
        m_bPenMoveReady = true;
        return;
    }
    const QRectF cells(changed.left() * z, changed.top() * z, changed.width() * z, changed.height() * z);
    m_pPenShown = shown;
    viewport()->repaint(mapFromScene(cells).boundingRect());
    m_pPenShown = nullptr;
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
    // Blinking colours are inverted in a copy of the shown plane's colours.
    return withLegendBlink(shown);
}

void QProjectView::drawCrosses(QPainter *painter, const QRect &cells)
{
    if (!m_pMainWindow || !m_pProjectDoc)
        return;
    const bool red = m_pTools->isRedCrossShown();
    const bool blue = m_pTools->isBlueCrossShown();
    if (!red && !blue)
        return;
    const int z = qMax(1, m_nZoom);
    const int width = drawingWidth();
    const int height = m_bCommandMode ? m_pProjectDoc->heightShowPlane() : m_pProjectDoc->getHeight();
    const QRect shown(cells.left() * z, cells.top() * z, cells.width() * z, cells.height() * z);
    painter->save();
    painter->setOpacity(QOrvandoCom::m_nOpacityHalf);
    auto cross = [&](QPoint cell, const QColor &colour) {
        QOverlayPainter::fillRows(painter, cell.y(), cell.y(), width, z, colour, shown);
        QOverlayPainter::fillColumn(painter, cell.x(), height, z, colour, shown);
    };
    // Red lies over blue.
    if (blue)
        cross(m_ptBlueCross, Qt::blue);
    if (red)
        cross(m_ptRedCross, Qt::red);
    painter->setOpacity(QOrvandoCom::m_nOpacityOne);
    painter->restore();
}

bool QProjectView::gridWanted(QColor *colour) const
{
    if (m_nZoom < 3 || (m_pMainWindow && m_pMainWindow->gridColorIndex() == QApplicationShell::kGridColorNone))
        return false;
    QString name;
    if (m_pMainWindow)
        m_pMainWindow->currentGridColor(*colour, name);
    return true;
}

void QProjectView::drawGrid(QPainter *painter, const QRect &cells)
{
    QColor colour(Qt::gray);
    m_bGridShown = gridWanted(&colour);
    // Only the lines of the shown cells: a paint never walks the whole plane.
    if (m_bGridShown)
        QOverlayPainter::drawGrid(painter, m_vGridLines, cells, m_nZoom, colour);
}

QVector<QComposedPlane::Fill> QProjectView::highlightFills() const
{
    QVector<QComposedPlane::Fill> fills;
    const int z = qMax(1, m_nZoom);
    const int width = drawingWidth();
    const int nRows = rows();
    auto band = [&](int first, int last, const QColor &colour, Qt::BrushStyle style) {
        const int lo = qMin(first, last), hi = qMax(first, last);
        fills.append({QRect(0, lo * z, width * z, (hi - lo + 1) * z), colour.rgb(), style});
    };
    // The step selected in the command grid: its feeds, counted from the top.
    const int step = m_pProjectDoc ? m_pProjectDoc->selectedStepRow : -1;
    if (step != -1) {
        const int f = countCadLav();
        band(step * f, (step + 1) * f - 1, QOrvandoCom::m_colorHighLightStep, Qt::Dense2Pattern);
    }
    if (m_pModes) {
        const int column = m_pModes->highlightedColumn();
        if (column != -1)
            fills.append({QRect(column * z, 0, z, nRows * z), QOrvandoCom::m_colorHighLightLine.rgb(),
                          Qt::Dense2Pattern});
        const int row = m_pModes->highlightedRow();
        if (row != -1)
            band(row, row, QOrvandoCom::m_colorHighLightLine, Qt::Dense2Pattern);
        const QPair<int, int> scheme = m_pModes->schemeHighlight();
        if (scheme.first != -1 && scheme.second != -1)
            band(scheme.first, scheme.second, QOrvandoCom::m_colorHighLightScheme, Qt::Dense2Pattern);
        const QPair<int, int> skel = m_pModes->skelHighlight();
        if (skel.first != -1 && skel.second != -1)
            band(skel.first, skel.second, QOrvandoCom::m_colorHighLightSkel, Qt::Dense2Pattern);
    }
    if (m_nRowFirst != -1 && m_nRowLast != -1)
        band(m_nRowFirst, m_nRowLast, QOrvandoCom::m_colorHighLightRows, Qt::Dense4Pattern);
    return fills;
}
