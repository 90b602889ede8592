// The drawing view's bridge to the drawing-tool engine: mouse, keyboard,
// input-method and focus events handed to the engine with the shared tool
// parameters, and what the engine answers applied to the project.

#include "qprojectview.h"
#include "projectviewstatus.h"

#include "graphictools/qdlggrhoptruota.h"

#include "core/qprojecthost.h"

#include "core/qdrawingtoolstate.h"
#include "graphictools/qgraphictoolsshell.h"

#include "qgrhtoolsappsettings.h"
#include "qmacsetting.h"
#include "qmatrixpixel.h"
#include "qorvandomachine.h"
#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

using namespace ProjectViewStatus;

namespace {

bool isSelectingTool(int tool)
{
    return tool == ToolsId_SelectRect || tool == ToolsId_SelectFree || tool == ToolsId_SelectEllipse
           || tool == ToolsId_SelectCircle || tool == ToolsId_SelectAreaColor || tool == ToolsId_SelectAreasColor;
}

bool keepsPressCell(int tool)
{
    return isSelectingTool(tool) || (tool >= ToolsId_Line && tool <= ToolsId_Curve) || tool == ToolsId_FillSelectedArea;
}

QDlgGrhOptRuota *rotationDialog(const QDrawingToolState *tools)
{
    return qobject_cast<QDlgGrhOptRuota *>(tools->rotationDialog());
}

} // namespace

// ---------------------------------------------------------------- helpers

QPoint QProjectView::cursorInView() const
{
    return viewport()->mapFromGlobal(QCursor::pos()) - QPoint(1, 1);
}

QPoint QProjectView::cellAtView(QPoint pos) const
{
    const int z = qMax(1, m_nZoom);
    const int x = pos.x() + horizontalScrollBar()->value();
    const int y = pos.y() + verticalScrollBar()->value();
    // Floor division: a position left of or above the plane is no cell of it.
    return QPoint(x >= 0 ? x / z : -1 - (-x - 1) / z, y >= 0 ? y / z : -1 - (-y - 1) / z);
}

void QProjectView::initEngineView()
{
    ToolsInitViewVariables(engineDocument(), m_nPlane, m_nZoom, horizontalScrollBar()->value(),
                           verticalScrollBar()->value(), m_bGridShown ? 1 : 0);
}

bool QProjectView::toolGateRefuses() const
{
    if (m_bCommandMode)
        return true;
    return m_pChildWindow && m_pChildWindow->plane() != m_nPlane && !m_pChildWindow->canLeaveGraphicTool();
}

bool QProjectView::drawingAllowed() const
{
    // While the crosses measure, the mouse moves them and draws nothing; while
    // the article is being built its dock edits the planes, not the mouse.
    return m_pProjectImage && isDrawingPlane(m_nPlane) && toolParameters()
           && !(m_pTools && m_pTools->isCoordinateActive())
           && !(m_pModes && m_pModes->isBuildArtOpen());
}

bool QProjectView::moveCross(QPoint cell, Qt::MouseButtons buttons)
{
    if (!m_pTools || !m_pTools->isCoordinateActive())
        return false;
    if ((buttons & Qt::LeftButton) && m_pTools->isRedCrossShown()) {
        m_ptRedCross = cell;
        emit signal_updateRedCross(cell);
        return true;
    }
    if ((buttons & Qt::RightButton) && m_pTools->isBlueCrossShown()) {
        m_ptBlueCross = cell;
        emit signal_updateBlueCross(cell);
        return true;
    }
    return false;
}

void QProjectView::storePlane(HBITMAP bitmap)
{
    if (!bitmap)
        return;
    if (!m_pProjectImage || !m_pProjectImage->setHBitmapPlane(m_nPlane, bitmap))
        DeleteObject(bitmap);
}

void QProjectView::endTool(quint32 *result)
{
    if (m_pProjectImage && isDrawingPlane(m_nPlane))
        ToolsEndTool(engineDocument(), planeBitmap(m_nPlane), m_nPlane, result);
}

void QProjectView::endToolOnAllPlanes()
{
    if (!m_pProjectImage)
        return;
    const int doc = engineDocument();
    for (int i = 0; i < 4; ++i) {
        quint32 result = 0;
        ToolsEndTool(doc, planeBitmap(i), i, &result);
        // What was pending is now part of plane i: the project changed.
        applyEngineResult(result, i);
    }
}

void QProjectView::applyEngineResult(quint32 result, int plane)
{
    if (result & TOOLS_RES_REPAINT)
        refreshScene();
    if (result & TOOLS_RES_PLANE) {
        const int changed = plane < 0 ? m_nPlane : plane;
        if (m_pProjectImage && isDrawingPlane(changed))
            m_pProjectImage->updateMatrixPixel(changed);
        emit signalDocModified(true);
        refreshScene();
    }
    if (result & TOOLS_RES_RESETPARAM) {
        if (_TOOL_PARAMETERS *params = toolParameters())
            ToolsInitParameters(params, 0, 0, 0);
    }
    if (result & TOOLS_RES_MENUS)
        emit signal_updateMenu();
}

QSize QProjectView::selectionSize() const
{
    const int doc = engineDocument();
    const int tool = m_pTools ? m_pTools->currentTool() : 0;
    if (doc < 0 || !m_pProjectDoc)
        return QSize(0, 0);
    int set = 0;
    switch (tool) {
    case ToolsId_SelectRect: set = 1; break;
    case ToolsId_SelectFree: set = 2; break;
    case ToolsId_SelectEllipse: set = 3; break;
    case ToolsId_SelectCircle: set = 4; break;
    case ToolsId_Rectangle:
    case ToolsId_Ellipse:
    case ToolsId_Rhombus:
    case ToolsId_Circle: set = 0; break;
    default: return QSize(0, 0);
    }
    if (tool == ToolsId_Circle || tool == ToolsId_SelectCircle) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (ToolsGetCircleBounds(doc, set, &x1, &y1, &x2, &y2) != 0)
            return QSize(0, 0);
        return QSize(qAbs(x1 - x2), qAbs(y1 - y2));
    }
    const int n = ToolsGetControlPointsCount(doc, set);
    if (n <= 0)
        return QSize(0, 0);
    int minX = drawingWidth(), minY = m_pProjectDoc->heightPlane(m_nPlane), maxX = 0, maxY = 0;
    for (int i = 0; i < n; ++i) {
        int x = 0, y = 0;
        if (ToolsGetControlPointsAt(doc, set, i, &x, &y) != 0)
            continue;
        minX = qMin(minX, x);
        minY = qMin(minY, y);
        maxX = qMax(maxX, x);
        maxY = qMax(maxY, y);
    }
    const int extra = tool == ToolsId_SelectEllipse ? 0 : 1;
    const int w = maxX - minX + extra, h = maxY - minY + extra;
    return w < 0 || h < 0 ? QSize(0, 0) : QSize(w, h);
}

QString QProjectView::cellValueText(int c, int r) const
{
    // In command mode the rows of the unloading strip come first.
    const int row = m_bCommandMode ? r - m_pProjectDoc->getScaricoLines() : r;
    if (m_nPlane == eProjViewPlaneVellSim)
        return tr("%1 %").arg(row < 0 || !m_pProjectImage ? 0 : m_pProjectImage->getVellSimColorValue(row, c));
    int index = 0;
    if (m_bCommandMode && m_bCmdShowColorId && m_pProjectImage
        && (m_nPlane == eProjViewPlaneStitch || m_nPlane == eProjViewPlaneFinger))
        index = m_nPlane == eProjViewPlaneStitch ? m_pProjectImage->getPlaneStitchColorId(r, c)
                                                 : m_pProjectImage->getPlaneFingerColorId(r, c);
    else if (QMatrixPixel *matrix = m_pProjectDoc->refMatrixPixel(); matrix && row >= 0)
        index = matrix->pixelPaletteIndex(row, c, m_nPlane);
    const int palettePlane = m_pProjectImage ? m_pProjectImage->getPalettePlane(m_nPlane) : -1;
    const QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    const QMacSetting *settings = machine ? machine->refMacSetting() : nullptr;
    if (palettePlane < 0 || !settings || index < 0)
        return QString::number(index);
    // The colour's id as the machine names it; an index the machine does not
    // list shows as it is.
    const int id = settings->colorId(palettePlane, index);
    return tr("Colore %1").arg(id >= 0 ? id : index);
}

void QProjectView::reportCursor(QPoint pos, Qt::MouseButtons buttons)
{
    if (!m_pProjectDoc)
        return;
    const int width = drawingWidth();
    const int h = rows();
    const QPoint cell = cellAtView(pos);
    const bool inside = pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width * m_nZoom - 1 && pos.y() <= h * m_nZoom - 1
                        && viewport()->rect().contains(pos) && cell.x() >= 0 && cell.x() < width && cell.y() >= 0
                        && cell.y() < h;
    if (!inside) {
        emit updateStatusBarValue(eFieldValue, QString());
        emit updateStatusBarValue(eFieldCell, xyText(0, 0));
        emit updateStatusBarValue(eFieldCellFar, xyText(0, 0));
        emit updateStatusBarValue(eFieldSize, xyText(0, 0));
        emit updateStatusBarValue(eFieldDocSize, xyText(width, m_pProjectDoc->getHeight()));
        return;
    }
    if (buttons == Qt::LeftButton || buttons == Qt::RightButton)
        if (moveCross(cell, buttons))
            refreshScene();
    const int c = cell.x(), r = cell.y();
    emit updateStatusBarValue(eFieldValue, cellValueText(c, r));
    emit updateStatusBarValue(eFieldFeed, tr("Caduta %1").arg((h - r - 1) % qMax(1, countCadLav()) + 1));
    emit updateStatusBarValue(eFieldCell, xyText(c + 1, r + 1));
    emit updateStatusBarValue(eFieldCellFar, xyText(width - c, h - r));
    const QSize size = selectionSize();
    emit updateStatusBarValue(eFieldSize, xyText(size.width(), size.height()));
    emit updateStatusBarValue(eFieldDocSize, xyText(width, m_pProjectDoc->getHeight()));

    const int tool = toolParameters() ? toolParameters()->idTool : 0;
    if (buttons == Qt::LeftButton) {
        if (tool == ToolsId_Point)
            m_ptPressCell = cell;
        else if (tool == ToolsId_Text && m_nTextAngle < 0)
            m_nTextAngle += 360;
        else if (tool == ToolsId_SelectRows && m_nRowFirst >= 0) {
            m_nRowLast = r;
            if (m_pChildWindow)
                m_pChildWindow->setRowsSelected(m_nRowFirst, m_nRowLast);
            refreshScene();
        }
    }
}

// ---------------------------------------------------------------- mouse

void QProjectView::mousePressEvent(QMouseEvent *event)
{
    // In command mode a left press selects a command point, or else
    // highlights the module of the cell.
    if (m_bCommandMode && event->button() == Qt::LeftButton && m_pProjectDoc) {
        if (!selectCommandPoint(event))
            highlightModuleAt(event);
        event->accept();
        return;
    }
    if (toolGateRefuses()) {
        event->ignore();
        QGraphicsView::mousePressEvent(event);
        return;
    }
    QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr;
    _TOOL_PARAMETERS *params = toolParameters();
    const QPoint pos = event->position().toPoint() - QPoint(1, 1);
    quint32 result = 0;
    if (settings && params) {
        settings->setTP_mousePos(pos.x(), pos.y());
        quint32 flags = 0;
        if (event->buttons() & Qt::LeftButton)
            flags |= TOOLS_MK_LBUTTON;
        if (event->buttons() & Qt::RightButton)
            flags |= TOOLS_MK_RBUTTON;
        if (event->modifiers() & Qt::ShiftModifier)
            flags |= TOOLS_MK_SHIFT;
        if (event->modifiers() & Qt::ControlModifier)
            flags |= TOOLS_MK_CONTROL;
        settings->setTP_flags(flags);
    }
    if (drawingAllowed()) {
        const int doc = engineDocument();
        const int tool = params->idTool;
        if (event->button() == Qt::LeftButton) {
            event->accept();
            initEngineView();
            int dropActions = 0, copyFlag = 0, dragFlag = 0, spare = -1;
            HBITMAP bitmap = ToolDrawOnLButtonDown(doc, params, &result, &dropActions, &copyFlag, &dragFlag, &spare);
            if (keepsPressCell(tool)) {
                m_ptPressCell = cellAtView(pos);
            } else if (tool == ToolsId_SelectRows) {
                const QPoint cell = cellAtView(pos);
                if (isCellInPlane(cell)) {
                    m_nRowFirst = cell.y();
                    m_nRowLast = cell.y();
                }
                if (m_pChildWindow)
                    m_pChildWindow->setRowsSelected(m_nRowFirst, m_nRowLast);
                refreshScene();
            }
            // A press inside the selected area may start dragging it; the
            // view may be gone when the drag ends.
            QPointer<QProjectView> self(this);
            if (startAreaDrag(event->globalPosition().toPoint(), bitmap, dropActions, copyFlag, dragFlag, &result)) {
                if (self)
                    QGraphicsView::mousePressEvent(event);
                return;
            }
            storePlane(bitmap);
            // The rank tool: a click outside the drawing, or in the staggered
            // view, is dropped whole.
            if (tool == ToolsId_ModifyRanks && !rankToolClick(cellAtView(pos)))
                return;
        } else if (event->button() == Qt::RightButton) {
            event->accept();
            initEngineView();
            HBITMAP bitmap = ToolDrawOnRButtonDown(doc, params, &result);
            if (params->fillMode == 1) {
                int index = -1;
                if (ToolsGetPixelColor(doc, m_nPlane, params, &index) != -1 && index >= 0) {
                    settings->setTP_floodColorIndex(index, m_nPlane);
                    ToolsInitParameters(params, m_pProjectImage->hashCodeMachine(),
                                        m_pProjectImage->hashCodeMachineConfig(), 1);
                }
            }
            // The colour bars show the colour a right-button fill now uses.
            if (m_pMainWindow)
                m_pMainWindow->slot_showFloodColor();
            storePlane(bitmap);
        }
    }
    applyEngineResult(result);
    if (result & TOOLS_RES_PLANE)
        emit signalEnterGraphicTool();
    QGraphicsView::mousePressEvent(event);
}

void QProjectView::mouseMoveEvent(QMouseEvent *event)
{
    updateRulersCursor(event->position().toPoint());
    if (!m_pProjectDoc) {
        event->accept();
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint() - QPoint(1, 1);
    QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr;
    _TOOL_PARAMETERS *params = toolParameters();
    quint32 result = 0;
    const Qt::MouseButtons buttons = event->buttons();
    if (settings && params) {
        settings->setTP_mousePos(pos.x(), pos.y());
        if ((buttons == Qt::LeftButton || buttons == Qt::RightButton) && m_pProjectImage) {
            quint32 flags = buttons == Qt::LeftButton ? TOOLS_MK_LBUTTON : TOOLS_MK_RBUTTON;
            // "Rende larghezza = altezza" holds Shift down for the user.
            if ((event->modifiers() & Qt::ShiftModifier) || (m_pTools && m_pTools->isSameSizeChecked()))
                flags |= TOOLS_MK_SHIFT;
            settings->setTP_flags(flags);
            initEngineView();
            // The pen feeds the engine at most one move per painted frame.
            const bool pen = params->idTool == ToolsId_Pen;
            if (!pen || m_bPenMoveReady) {
                ToolDrawOnMouseMove(engineDocument(), params, &result);
                if (pen)
                    m_bPenMoveReady = false;
            }
            // A rotation by the mouse shows its angle in the rotation dialog.
            if (m_pTools->isRotationDialogVisible() && params->rotationState == 1)
                rotationDialog(m_pTools)->setMouseAngle(params->rotationAngle);
            // The pen shows no outline or markers: only the cells its
            // stroke changed need painting. The engine's call for a repaint
            // is answered by that; a full update queued now would repaint
            // the whole view with the next move.
            if (pen) {
                repaintChangedCells();
                result &= ~quint32(TOOLS_RES_REPAINT);
            } else {
                viewport()->repaint();
            }
        }
    }
    reportCursor(pos, buttons);
    applyEngineResult(result);
    if (m_bCommandMode)
        m_nPlane == eProjViewPlaneVellSim ? updateVellToolTip() : updateCommandToolTip();
    event->accept();
    QGraphicsView::mouseMoveEvent(event);
}

void QProjectView::mouseReleaseEvent(QMouseEvent *event)
{
    QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr;
    _TOOL_PARAMETERS *params = toolParameters();
    const QPoint pos = event->position().toPoint() - QPoint(1, 1);
    if (settings)
        settings->setTP_mousePos(pos.x(), pos.y());
    if (m_pProjectDoc) {
        const QPoint cell = cellAtView(pos);
        if (cell.x() >= 0 && cell.x() < drawingWidth() && cell.y() >= 0 && cell.y() < rows()
            && moveCross(cell, event->button()))
            refreshScene();
    }
    if (toolGateRefuses() || !settings || !params) {
        event->ignore();
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    quint32 result = 0;
    if (m_pProjectImage) {
        const int doc = engineDocument();
        const int palettePlane = m_pProjectImage->getPalettePlane(m_nPlane);
        if (event->button() == Qt::LeftButton) {
            event->accept();
            initEngineView();
            ToolDrawOnLButtonUp(doc, params, &result);
            switch (params->idTool) {
            case ToolsId_Pen: {
                // The window shows its plane again, which writes the stroke
                // into it (a save right after keeps it); not while the
                // article is built. A polyline goes on with the next click
                // and is written when it ends (Return, Escape, another tool).
                QChildWindow *active = m_pMainWindow ? m_pMainWindow->activeChild() : nullptr;
                auto *modes = dynamic_cast<QProjectModes *>(active);
                if (modes && !modes->isBuildArtOpen() && !settings->IsEnableDrawPolyLine())
                    modes->setViewPlane(active->currentPlane(), true);
                emit signal_updateMenu();
                break;
            }
            case ToolsId_Line:
            case ToolsId_Text:
                emit signal_updateMenu();
                break;
            case ToolsId_PickColor:
                // The colour bar takes the picked colour; the tool used
                // before the pick comes back.
                if (palettePlane >= 0 && isDrawingPlane(m_nPlane) && m_pTools)
                    m_pTools->setCurrentColor(palettePlane, 1, params->frgndColorIndex[m_nPlane]);
                break;
            case ToolsId_Point:
                if (!m_pChildWindow || m_pChildWindow->plane() == m_nPlane)
                    m_ptPressCell = cellAtView(pos);
                break;
            case ToolsId_SelectRows:
                if (m_nRowFirst > m_nRowLast)
                    std::swap(m_nRowFirst, m_nRowLast);
                if (!m_pChildWindow || m_pChildWindow->plane() == m_nPlane)
                    emit signal_changeRowsSelected(m_nRowFirst, m_nRowLast);
                break;
            default:
                break;
            }
        } else if (event->button() == Qt::RightButton) {
            event->accept();
            initEngineView();
            ToolDrawOnRButtonUp(doc, params, &result);
            if (params->idTool == ToolsId_Pen || params->idTool == ToolsId_Line)
                emit signal_updateMenu();
            else if (params->idTool == ToolsId_PickColor && palettePlane >= 0 && isDrawingPlane(m_nPlane)
                     && m_pTools)
                m_pTools->setCurrentColor(palettePlane, 2, params->bkgndColorIndex[m_nPlane]);
        }
    }
    applyEngineResult(result);
    if (result & TOOLS_RES_PLANE)
        emit signalEnterGraphicTool();
    QGraphicsView::mouseReleaseEvent(event);
}

void QProjectView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_pChildWindow && m_pChildWindow->plane() != m_nPlane) {
        event->ignore();
        QGraphicsView::mouseDoubleClickEvent(event);
        return;
    }
    _TOOL_PARAMETERS *params = toolParameters();
    const bool mouseButton = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (mouseButton && m_pTools && m_pTools->isProtectAreaActive()) {
        // A protected or inverted area is not ended by a double click.
        event->accept();
        return;
    }
    // A double click ends the tool and puts a floating area down, also while
    // the crosses measure or the article is being built, as Return does.
    // Only where no drawing is edited does it stay with the view: the engine
    // draws on the drawing planes only and holds no buffer for the others;
    // on the command plane the drawing tools are off (the press and release
    // of this double click never reached the engine) and the rows shown are
    // the article's, counted from its command rows, not the plane's.
    if (mouseButton && m_pProjectImage && params && isDrawingPlane(m_nPlane) && !m_bCommandMode) {
        event->accept();
        initEngineView();
        quint32 result = 0;
        const int doc = engineDocument();
        HBITMAP bitmap = event->button() == Qt::LeftButton ? ToolDrawOnLButtonDblClk(doc, params, &result)
                                                           : ToolDrawOnRButtonDblClk(doc, params, &result);
        if (bitmap) {
            storePlane(bitmap);
            emit signalDocModified(true);
        }
        endTool(&result);
        if (params->areaOperation == TOOLS_AREA_COLOR && planeBitmap(m_nPlane))
            ToolsRestoreColorAreaProfile(doc, planeBitmap(m_nPlane));
        if (m_pTools && m_pTools->isRotationDialogVisible())
            rotationDialog(m_pTools)->closeRotation(true);
        if (m_pTools)
            m_pTools->uncheckAreaOperations();
        if (result & TOOLS_RES_PLANE)
            emit signalEnterGraphicTool();
        applyEngineResult(result);
    }
    emit signal_updateMenu();
    event->accept();
    QGraphicsView::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------- keys

void QProjectView::keyPressEvent(QKeyEvent *event)
{
    // On the command plane an arrow that moves the selection from command
    // point to command point ends here: passed on to the tools as well, it
    // would move a floating area, or with the size tool cut or add a column
    // or a row of the drawing at every step.
    if (m_bCommandMode && navigateCommandPoints(event)) {
        event->accept();
        return;
    }
    if (m_pChildWindow && m_pChildWindow->plane() != m_nPlane) {
        event->ignore();
        QGraphicsView::keyPressEvent(event);
        return;
    }
    QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr;
    _TOOL_PARAMETERS *params = toolParameters();
    int key = event->key();
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint())
        key = text.at(0).unicode();
    else if (text.size() == 2 && text.at(0).isHighSurrogate() && QChar::isPrint(text.toUcs4().value(0)))
        key = int(text.toUcs4().value(0));
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    if (!settings || !params || !m_pProjectImage) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    settings->setTP_resizeOperation(1);
    const int doc = engineDocument();
    quint32 result = 0;
    if (key == Qt::Key_Escape && m_pTools
        && (m_pTools->isRotationDialogVisible() || m_pTools->isProtectAreaActive())) {
        // The rotation dialog's own buttons end a rotation; a protected or
        // inverted area stays until its action is taken back.
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        if (m_pChildWindow)
            m_pChildWindow->stopBlinkTimer();
        endTool(&result);
        settings->setTP_keyPressed(Qt::Key_Escape);
        // A transform drops its copy only once it has made one.
        const bool transform = m_pTools && m_pTools->isTransformActive();
        if (!transform || ToolsGetModifyAreaDstPlaneDibSize(doc) >= 1)
            ToolsEscapeCopyArea(doc, params);
        if (m_pTools)
            m_pTools->uncheckAreaOperations();
        applyEngineResult(result | TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        event->accept();
        return;
    }
    if (key == Qt::Key_Alt || key == Qt::Key_CapsLock || key == Qt::Key_AltGr) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // Ctrl or Meta with a letter is a shortcut (even one disabled now), not a
    // letter of the text. AltGr, which some systems send as Ctrl+Alt, types.
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (params->idTool == ToolsId_Text && (mods & (Qt::ControlModifier | Qt::MetaModifier))
        && !(mods & Qt::AltModifier) && key < Qt::Key_Escape) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    if (params->idTool != ToolsId_Text && (key == '+' || key == '-')) {
        zoomAt(key == '+' ? 0 : 1, true, false, QPoint());
        event->accept();
        return;
    }
    // The engine draws on the drawing planes only and holds no buffer for
    // the others: there every other key is the view's own.
    if (!isDrawingPlane(m_nPlane)) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    // The repeat mark sits in bit 0x10000, where characters beyond U+FFFF
    // have a bit of their own: only keys that are not characters carry it.
    if (event->isAutoRepeat() && key >= Qt::Key_Escape)
        key |= TOOLS_KEY_REPEAT;
    settings->setTP_keyPressed(key);
    ToolsInitParameters(params, m_pProjectImage->hashCodeMachine(), m_pProjectImage->hashCodeMachineConfig(), 0);
    initEngineView();
    HBITMAP planes[4];
    for (int i = 0; i < 4; ++i)
        planes[i] = planeBitmap(i);
    if (HBITMAP bitmap = ToolDrawOnKeyDown(doc, params, planes, params->frgndColorIndex, &result)) {
        storePlane(bitmap);
        emit signalDocModified(true);
    }
    emit signal_updateMenu();
    if (params->resizeRequest) {
        params->resizeRequest = 0;
        emit signal_changeDocSize(params->resizeWidth, params->resizeHeight, params->resizeRow, params->resizeCount,
                                  params->resizeOperation, params->resizeRequestStretch != 0, false, true, false);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        keyPressEvent(&escape);
        event->accept();
        return;
    }
    const bool newTextLine = params->idTool == ToolsId_Text && (event->modifiers() & Qt::ShiftModifier);
    if ((key & ~TOOLS_KEY_REPEAT) == Qt::Key_Return && !newTextLine) {
        endTool(&result);
        if (m_pTools->isRotationDialogVisible())
            rotationDialog(m_pTools)->closeRotation(true);
        m_pTools->uncheckAreaOperations();
    }
    if (result & TOOLS_RES_PLANE)
        emit signalEnterGraphicTool();
    applyEngineResult(result);
    event->accept();
}

void QProjectView::inputMethodEvent(QInputMethodEvent *event)
{
    for (int i = 0; i < m_strInputText.size(); ++i) {
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        keyPressEvent(&backspace);
    }
    QString typed;
    if (!event->commitString().isEmpty()) {
        typed = event->commitString();
        m_strInputText.clear();
    } else if (!event->preeditString().isEmpty()) {
        typed = event->preeditString();
        m_strInputText = typed;
    } else {
        m_strInputText.clear();
    }
    for (const char32_t c : typed.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, int(c), Qt::NoModifier);
        keyPressEvent(&press);
    }
    QGraphicsView::inputMethodEvent(event);
}

void QProjectView::focusInEvent(QFocusEvent *event)
{
    if (m_pChildWindow && !m_pChildWindow->canLeaveGraphicTool() && m_pChildWindow->plane() != m_nPlane)
        return;
    QGraphicsView::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled);
    if (!m_pChildWindow)
        return;
    const int stored = m_pChildWindow->plane();
    if (stored != m_nPlane && isDrawingPlane(stored) && m_pProjectDoc)
        confirmPen(stored);
    m_pChildWindow->setPlane(m_nPlane);
}
