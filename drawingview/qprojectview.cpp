#include "qprojectview.h"
#include "projectviewstatus.h"

#include "core/qprojecthost.h"

#include "core/qdrawingtoolstate.h"
#include "graphictools/qgraphictoolsshell.h"
#include "qorvandomdiarea.h"

#include "qdlgfreecmdlistgui.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwaitcursor.h"
#include "qwgtcmdpointinfo.h"
#include "qwgtmoduleinfo.h"
#include "tools.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsScene>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QAbstractButton>
#include <QPainter>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

using namespace ProjectViewStatus;

QProjectView::QProjectView(QGraphicsScene *scene, QWidget *parent, const char *name, Qt::WindowFlags flags,
                           QGraphicToolsShell *mainWindow)
    : QGraphicsView(scene, parent)
{
    if (name && *name)
        setObjectName(QString::fromLatin1(name));
    if (flags != Qt::WindowFlags())
        setWindowFlags(flags);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view is never transformed (a zoom is a larger scene), so Qt's
    // anchor serves only its showEvent, which re-centres on the last centre
    // and loses a pixel on each axis every time: the MDI area shows a project
    // window again as it restores it and as it maximizes it, so the drawing
    // crept two pixels right and down at every switch away and back. Without
    // the anchor a show keeps the scroll values.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_InputMethodEnabled);
    m_pMainWindow = mainWindow;
    m_pTools = mainWindow ? mainWindow->toolState() : nullptr;
    m_pChildWindow = qobject_cast<QChildWindow *>(parent);
    m_pDocuments = dynamic_cast<QProjectDocuments *>(parent);
    m_pModes = dynamic_cast<QProjectModes *>(parent);
    m_pViewHooks = dynamic_cast<QSideViewHooks *>(parent);
    m_pFreeModeEdits = dynamic_cast<QFreeModeEdits *>(parent);
    m_bStitchViewSpecial = QOrvandoRegistry::environmentEnblStitchViewSpecial();
    m_bGuiMovPlaneShown = QOrvandoRegistry::environmentEnblPlaneGuiShowMov();
    m_bCmdShowColorId = QOrvandoRegistry::environmentEnblPlaneCmdShowColorId();
    m_nStitchViewMinZoom = QOrvandoCom::stitchViewMinZoomLevel();
    m_pFreeCmdListGui = new QDlgFreeCmdListGui(this);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        auto moved = [this]() {
            if (!m_bInResizeEvent)
                m_keptScroll.reset();
        };
        connect(bar, &QScrollBar::valueChanged, this, moved);
        connect(bar, &QScrollBar::rangeChanged, this, moved);
    }
}

QProjectView::~QProjectView()
{
    freeBuffers();
    DeleteObject(m_blinkBitmap);
    m_mapCommandPoints.clear();
    delete m_pCmdPointInfo;
    delete m_pModuleInfo;
    if (m_pChildWindow)
        m_pChildWindow->stopBlinkTimer();
    m_listBusyLines.clear();
}

// ---------------------------------------------------------------- helpers

int QProjectView::engineDocument() const
{
    return m_pProjectImage ? m_pProjectImage->toolsDoc() : -1;
}

_TOOL_PARAMETERS *QProjectView::toolParameters() const
{
    // The drawing-tool parameters the main window shares with every view.
    return m_pTools ? m_pTools->grhToolsAppSettings()->toolParam() : nullptr;
}

bool QProjectView::isOnlyProjectWindow() const
{
    QOrvandoMdiArea *area = m_pMainWindow ? m_pMainWindow->mdiArea() : nullptr;
    if (!area)
        return !m_pMainWindow || !m_pMainWindow->activeProjectDoc();
    for (QMdiSubWindow *window : area->subWindowList()) {
        if (window != m_pChildWindow && qobject_cast<QProjectHost *>(window))
            return false;
    }
    return true;
}

HBITMAP QProjectView::planeBitmap(int plane) const
{
    return m_pProjectImage ? m_pProjectImage->hBitmapPlane(plane) : nullptr;
}

int QProjectView::drawingWidth() const
{
    return m_pProjectDoc ? m_pProjectDoc->getWidth() : 0;
}

int QProjectView::rows() const
{
    if (!m_pProjectDoc)
        return 0;
    return m_bCommandMode ? m_pProjectDoc->heightShowPlane() : m_pProjectDoc->heightPlane(m_nPlane);
}

int QProjectView::countCadLav() const
{
    QOrvandoMachine *machine = m_pOrvandoDoc ? m_pOrvandoDoc->refMachine() : nullptr;
    if (machine && machine->refMacParameter())
        return machine->refMacParameter()->countCadLav();
    return 1;
}

void QProjectView::setSceneRectFor(int nRows)
{
    setSceneRect(0, 0, double(drawingWidth()) * m_nZoom, double(nRows) * m_nZoom);
    // Every change of the drawing shown lays the scene out again: here the
    // measuring hears of each, whichever command made it.
    const QSize cells(drawingWidth(), nRows);
    if (cells != m_shownCells) {
        m_shownCells = cells;
        emit signal_shownSizeChanged();
    }
}

void QProjectView::freeBuffer(uchar *&buffer)
{
    if (buffer)
        ToolsDeallocHBitmapBuffer(buffer);
    buffer = nullptr;
}

void QProjectView::allocBuffer(uchar *&buffer, int &size, HBITMAP bitmap, int documentId)
{
    freeBuffer(buffer);
    int got = 0;
    buffer = ToolsAllocHBitmapBuffer(documentId, bitmap, &got);
    if (buffer)
        size = got;
}

uchar *QProjectView::planeBuffer()
{
    if (!m_pPlaneBuffer && m_nPlaneBufferPlane >= 0 && m_pProjectImage) {
        allocBuffer(m_pPlaneBuffer, m_nPlaneBufferSize, planeBitmap(m_nPlaneBufferPlane), engineDocument());
        // Without an engine buffer the view still works: it paints from the
        // plane bitmap itself and the rulers, crosses and scroll range work.
        if (!m_pPlaneBuffer)
            qWarning("QProjectView::planeBuffer: the drawing engine gave no buffer for plane %d",
                     m_nPlaneBufferPlane);
        m_nPlaneBufferPlane = -1;
    }
    return m_pPlaneBuffer;
}

void QProjectView::freeBuffers()
{
    m_pPaintBuffer = nullptr;
    m_nPlaneBufferPlane = -1;
    freeBuffer(m_pPlaneBuffer);
    freeBuffer(m_pShowPlaneBuffer);
    freeBuffer(m_pSimPlaneBuffer);
}

void QProjectView::sendCellStatus(QPoint cell)
{
    emit updateStatusBarValue(eFieldCell, xyText(cell.x() + 1, cell.y() + 1));
    emit updateStatusBarValue(eFieldCellFar, xyText(drawingWidth() - cell.x(), rows() - cell.y()));
}

// ---------------------------------------------------------------- binding

void QProjectView::initView(QOrvandoDoc *doc, QProjectImage *image)
{
    setOptimizationFlags(QGraphicsView::IndirectPainting | QGraphicsView::DontAdjustForAntialiasing
                         | QGraphicsView::DontSavePainterState);
    setCacheMode(QGraphicsView::CacheNone);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    setDocument(doc, image);
    freeBuffer(m_pPlaneBuffer);
    m_nPlaneBufferPlane = m_pProjectImage ? 0 : -1;
    if (!m_pixArrowUp.load(QStringLiteral(":/Orvando/Resources/ButArrowUp.png")))
        qWarning("QProjectView::initView: the arrow picture is missing");
    createCommandActions();
    if (!m_pProjectDoc)
        return;
    const int planeRows = m_pProjectDoc->heightPlane(m_nPlane);
    m_ptRedCross = QPoint(drawingWidth() - 1, planeRows - 1);
    m_ptBlueCross = m_ptRedCross;
    m_vGridLines.resize(planeRows + drawingWidth() + 2);
    if (!hasMouseTracking())
        setMouseTracking(true);
    // The first project window starts with the rectangular selection. The
    // MDI area makes a new window current as soon as it is added, so the
    // window counts as the first when no other project window is open.
    if (m_pMainWindow && isOnlyProjectWindow())
        m_pTools->setCurrentTool(ToolsId_SelectRect);
    if (scene())
        scene()->clear();
    setSceneRectFor(planeRows);
    refreshScene();
}

void QProjectView::setDocument(QOrvandoDoc *doc, QProjectImage *image)
{
    m_pOrvandoDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_pProjectImage = image;
}

void QProjectView::setPlane(int plane)
{
    // A pending pen stroke belongs to the plane the window still shows.
    if (m_pTools && m_pTools->currentTool() == ToolsId_Pen && m_pChildWindow)
        confirmPen(m_pChildWindow->plane());
    m_nPlane = plane;
    m_picture.clear();
    if (m_pProjectImage) {
        // What a tool left pending (a curve, a text, strokes) is written into
        // its plane; that is an edit like any other.
        endToolOnAllPlanes();
        if (_TOOL_PARAMETERS *params = toolParameters()) {
            ToolsResetCopyArea(engineDocument(), params);
            params->resetSectors = 1;
        }
    }
    const int nRows = rows();
    m_vGridLines.resize(drawingWidth() + nRows + 2);
    setSceneRectFor(nRows);
}

void QProjectView::resizeDocument(int width, int height, int flags)
{
    if (!m_pProjectDoc || width <= 0 || height <= 0)
        return;
    m_bResizing = true;
    freeBuffers();
    m_nPlaneBufferPlane = isDrawingPlane(m_nPlane) && m_pProjectImage ? m_nPlane : -1;
    m_vGridLines.resize(width + height + 2);
    m_bResizing = false;
    applyEngineResult(quint32(flags));
}

void QProjectView::resetSceneRect()
{
    if (scene())
        scene()->clear();
    setSceneRectFor(rows());
    refreshScene();
}

void QProjectView::allocPlaneBuffer(HBITMAP bitmap, int documentId)
{
    allocBuffer(m_pShowPlaneBuffer, m_nShowPlaneBufferSize, bitmap, documentId);
}

void QProjectView::allocSimPlaneBuffer(HBITMAP bitmap, int documentId)
{
    allocBuffer(m_pSimPlaneBuffer, m_nSimPlaneBufferSize, bitmap, documentId);
}

bool QProjectView::refMglPlane()
{
    m_pMglPlane = m_pProjectDoc ? m_pProjectDoc->refMglPlane() : nullptr;
    return m_pMglPlane != nullptr;
}

bool QProjectView::refGuiMovPlane()
{
    m_pGuiMovPlane = m_pProjectDoc ? m_pProjectDoc->refGuiMovPlane() : nullptr;
    return m_pGuiMovPlane != nullptr;
}

// ---------------------------------------------------------------- zoom and scrolling

void QProjectView::zoomAt(int direction, bool moveCursor, bool usePoint, QPoint point)
{
    if (!m_pProjectDoc)
        return;
    const int width = drawingWidth();
    int nRows = rows();

    QPoint pos = usePoint ? point : viewport()->mapFromGlobal(QCursor::pos());
    pos -= QPoint(1, 1);
    bool move = false;
    if (pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width * m_nZoom - 1 && pos.y() <= nRows * m_nZoom - 1)
        move = moveCursor;
    else
        pos = QPoint(0, 0);
    if (!usePoint)
        pos += QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QPoint anchor(pos.x() / m_nZoom, pos.y() / m_nZoom);
    sendCellStatus(anchor);

    if (direction == 1)
        m_nZoom = qMax(m_nZoom - 1, kMinZoom);
    else
        m_nZoom = qMin(m_nZoom + 1, kMaxZoom);
    emit updateStatusBarValue(eFieldZoom, QStringLiteral(" %1 ").arg(m_nZoom));

    nRows = rows();
    setSceneRectFor(nRows);
    const QPoint target(anchor.x() * m_nZoom + m_nZoom / 2, anchor.y() * m_nZoom + m_nZoom / 2);
    // The horizontal range stays Qt's own, in command mode too: the view's
    // vertical bar is off there and nothing covers its right edge, so a range
    // cut short would put needle 0 and its commands out of reach for good.
    emit signal_horizontalScroll(isActiveWindow());
    emit signal_changedZoom(m_nZoom);
    centerOn(target);
    if (m_bCommandMode)
        emit signal_scrollBarVertCommandView(verticalScrollBar()->value(), verticalScrollBar()->maximum());
    else
        emit signal_scrollBarVertFrameView(verticalScrollBar()->value(), verticalScrollBar()->maximum());
    if (!usePoint && move) {
        const QPoint inView = target - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value())
                              + QPoint(1, 1);
        QCursor::setPos(viewport()->mapToGlobal(inView));
    }
    if (m_pMainWindow)
        m_pMainWindow->setZoomComboIndex(m_nZoom);
    m_rcStripLabels = QRect();
    refreshScene();
}

void QProjectView::slot_synchronizesZoom(QPoint centre, qint32 zoom)
{
    // Only the levels a zoom step can reach: the paint and the next step
    // divide by the level.
    m_nZoom = qBound(int(kMinZoom), int(zoom), int(kMaxZoom));
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        bar->setValue(bar->value() * m_nZoom + bar->pageStep() * (m_nZoom - 1) / 2);
        bar->update();
    }
    setSceneRect(0, 0, double(drawingWidth()) * m_nZoom,
                 double(m_pProjectDoc ? m_pProjectDoc->heightPlane(m_nPlane) : 0) * m_nZoom);
    centerOn(centre);
    refreshScene();
}

void QProjectView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (mods & Qt::ControlModifier) {
        zoomAt(delta > 0 ? 0 : 1, true, false, QPoint());
    } else if (mods != Qt::NoModifier) {
        // Shift, Alt and the like without Ctrl: nothing.
    } else if (m_bCommandMode) {
        emit signal_wheelVertScrollCommandView(delta);
    } else if (verticalScrollBar()->isVisible()) {
        QScrollBar *bar = verticalScrollBar();
        const int step = countCadLav() * m_nZoom;
        const int value = delta < 0 ? bar->value() + step : bar->value() - step;
        bar->setValue(qBound(bar->minimum(), value, bar->maximum()));
    }
    event->accept();
}

void QProjectView::slot_wheelEvent(QWheelEvent *event)
{
    if (event)
        wheelEvent(event);
}

void QProjectView::slot_hzValueChanged(int value)
{
    emit signal_synchronizesHzScroll(value);
}

void QProjectView::slot_vrValueChanged(int value)
{
    verticalScrollBar()->setValue(value * countCadLav() * m_nZoom);
}

void QProjectView::slot_updateViewsScrollSize()
{
    resetSceneRect();
}

void QProjectView::resizeEvent(QResizeEvent *event)
{
    // Added step: a resize alone never loses the place. A project window
    // switched back is maximized into the MDI area still laid out for the
    // docks of the window that left; where those leave more room, the bars'
    // range is cut short for a moment and the view was pulled off the far
    // end for good. So the view goes back to where the resize found it as
    // soon as the room allows, until something else moves the bars. In
    // command mode the vertical bar follows the command grid.
    const QPoint place = m_keptScroll.value_or(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()));
    {
        const QScopedValueRollback<bool> inResize(m_bInResizeEvent, true);
        QGraphicsView::resizeEvent(event);
        horizontalScrollBar()->setValue(place.x());
        if (!m_bCommandMode)
            verticalScrollBar()->setValue(place.y());
    }
    if (horizontalScrollBar()->value() != place.x() || (!m_bCommandMode && verticalScrollBar()->value() != place.y()))
        m_keptScroll = place;
    else
        m_keptScroll.reset();
    if (!m_pProjectDoc)
        return;
    emit updateStatusBarValue(eFieldDocSize, xyText(m_pProjectDoc->getWidth(), m_pProjectDoc->getHeight()));
}

void QProjectView::enterEvent(QEnterEvent *event)
{
    QGraphicsView::enterEvent(event);
    emit updateStatusBarValue(eFieldZoom, QStringLiteral(" %1 ").arg(m_nZoom));
}

void QProjectView::refreshScene()
{
    if (scene())
        scene()->update();
    viewport()->update();
}

// ---------------------------------------------------------------- marks and state

void QProjectView::resetRedCross()
{
    m_ptRedCross = QPoint(drawingWidth() - 1, rows() - 1);
    emit signal_updateRedCross(m_ptRedCross);
}

void QProjectView::resetBlueCross()
{
    m_ptBlueCross = QPoint(drawingWidth() - 1, rows() - 1);
    emit signal_updateBlueCross(m_ptBlueCross);
}

void QProjectView::setRowsSelected(int first, int last)
{
    m_nRowFirst = first;
    m_nRowLast = last;
    refreshScene();
}

bool QProjectView::setBlinkState(bool on, bool phase)
{
    m_bBlinkOn = on;
    m_bBlinkPhase = phase;
    refreshScene();
    return true;
}

void QProjectView::isLineBusy(int toolId)
{
    if (toolId != ToolsId_ModifyRanks || m_nPlane != eProjViewPlaneCyl || !m_pProjectDoc || !m_pOrvandoDoc
        || !m_pProjectDoc->modeScsCtrlOrProtected())
        return;
    m_listBusyLines = m_pOrvandoDoc->listLineRangesCommandBusy();
}

bool QProjectView::isCellInPlane(QPoint cell) const
{
    return m_pProjectDoc && cell.x() >= 0 && cell.x() < m_pProjectDoc->getWidth() && cell.y() >= 0
           && cell.y() < m_pProjectDoc->heightPlane(m_nPlane);
}

HBITMAP QProjectView::fillPlaneWhite(HBITMAP bitmap, QPoint at)
{
    return ToolDrawFillWhiteHBITMAP(bitmap, engineDocument(), at.x(), at.y());
}

void QProjectView::afterColorSwitch()
{
}

void QProjectView::emitUpdateMenu()
{
    emit signal_updateMenu();
}

void QProjectView::updateRulersCursor(QPoint cursor)
{
    if (!m_pViewHooks)
        return;
    QRulerCursorRecord record;
    record.kind = 3;
    record.hScroll = horizontalScrollBar()->value();
    record.vScroll = verticalScrollBar()->value();
    record.x = cursor.x() - 1;
    record.y = cursor.y() - 1;
    m_pViewHooks->setRulersCursor(record, 0);
}

void QProjectView::resetUndo()
{
    QWaitCursor wait;
    if (m_pTools && m_pTools->currentTool() == ToolsId_Pen)
        confirmPen(m_nPlane);
    resetUndoHistory();
}

void QProjectView::resetUndoHistory()
{
    if (m_pProjectImage)
        ToolsResetUndo(engineDocument());
    markUndoBase();
}

void QProjectView::markUndoBase()
{
    // A history emptied for another reason than a save starts at a drawing
    // that may hold unsaved edits: an undo back there keeps them marked.
    m_bUndoBaseClean = m_pDocuments && !m_pDocuments->hasUnsavedDrawing() && !anyPlaneCanUndo();
}

void QProjectView::confirmPen(int plane)
{
    if (!m_pProjectImage || !isDrawingPlane(plane))
        return;
    quint32 result = 0;
    if (HBITMAP confirmed = ToolsPenConfirm(engineDocument(), m_pProjectImage->getPalettePlane(plane), &result)) {
        if (!m_pProjectImage->setHBitmapPlane(plane, confirmed)) {
            DeleteObject(confirmed);
            return;
        }
    }
    applyEngineResult(result, plane);
}

void QProjectView::fillWithPattern(QPoint position, bool last)
{
    _TOOL_PARAMETERS *params = toolParameters();
    if (!params || !m_pProjectImage)
        return;
    QGrhToolsAppSettings *settings = m_pTools->grhToolsAppSettings();
    settings->setTP_areaOperation(TOOLS_AREA_NONE);
    settings->setTP_mousePos(position.x(), position.y());
    settings->setTP_flags(TOOLS_MK_LBUTTON);
    const int doc = engineDocument();
    ToolsInitViewVariables(doc, m_nPlane, m_nZoom, horizontalScrollBar()->value(), verticalScrollBar()->value(),
                           m_bGridShown ? 1 : 0);
    quint32 result = 0;
    if (HBITMAP filled = ToolDrawOnFillWithPattern(doc, params, &result, last))
        m_pProjectImage->setHBitmapPlane(m_nPlane, filled);
    applyEngineResult(result);
    if (result & TOOLS_RES_PLANE)
        emit signalEnterGraphicTool();
}

// ---------------------------------------------------------------- slots

void QProjectView::slot_toolChanging(QAbstractButton *current, QAbstractButton *previous)
{
    if (!current || !previous)
        return;
    m_pToolButton = previous;
    const bool stored = !m_pChildWindow || m_pChildWindow->plane() == m_nPlane;
    if (previous->objectName() == QLatin1String("ButtonGroupTools_Pen") && stored)
        confirmPen(m_nPlane);
    if (m_pProjectImage && current->objectName() != previous->objectName() && isDrawingPlane(m_nPlane)) {
        const int doc = engineDocument();
        quint32 result = 0;
        if (previous->objectName() == QLatin1String("ButtonGroupTools_TraceRect"))
            ToolsEndRectArea(doc, m_nPlane, &result);
        else if (previous->objectName() == QLatin1String("ButtonGroupTools_TraceArea"))
            ToolsEndFreeArea(doc, &result);
        else
            ToolsEndTool(doc, planeBitmap(m_nPlane), m_nPlane, &result);
        if (_TOOL_PARAMETERS *params = toolParameters())
            ToolsResetCopyArea(doc, params);
        applyEngineResult(result);
    }
    // The colour-switch dialog serves its own button only.
    if (m_pTools)
        m_pTools->refreshToolSwitchColor(current->objectName() == QLatin1String("ButtonGroupTools_SwitchColor"));
    refreshScene();
}

void QProjectView::slot_grhToolChanging(ToolsId current, ToolsId previous)
{
    const bool stored = !m_pChildWindow || m_pChildWindow->plane() == m_nPlane;
    if (previous == ToolsId_Pen && stored)
        confirmPen(m_nPlane);
    if (m_pProjectImage && current != previous && isDrawingPlane(m_nPlane)) {
        const int doc = engineDocument();
        if (_TOOL_PARAMETERS *params = toolParameters())
            ToolsResetCopyArea(doc, params);
        quint32 result = 0;
        ToolsEndTool(doc, planeBitmap(m_nPlane), m_nPlane, &result);
        // A transform or translation in course ends with the tool; without a
        // selection left, no window keeps a pending copy either.
        if (m_pTools) {
            m_pTools->uncheckAreaOperations();
            if (m_pTools->activeControlPointsState() == 0)
                m_pTools->escapeCopyAreaAllChildren();
        }
        // A curve or text left by the previous tool is now in the plane.
        applyEngineResult(result);
    }
    // The picker gives the colour back to the tool it replaced. Written here
    // only: the views hear of every dock choice with the engine tool it ends.
    if (m_pTools && current == ToolsId_PickColor && previous != ToolsId_PickColor)
        m_pTools->setToolBeforePickColor(previous);
    if (m_pTools)
        m_pTools->refreshToolSwitchColor(current == ToolsId_SwitchColor);
    if (current != previous && current != ToolsId_ModifyRanks && !m_listBusyLines.isEmpty())
        m_listBusyLines.clear();
    refreshScene();
}

void QProjectView::slot_toolReset(const bool reset)
{
    if (!reset || !m_pProjectImage || !isDrawingPlane(m_nPlane))
        return;
    const int doc = engineDocument();
    if (_TOOL_PARAMETERS *params = toolParameters())
        ToolsResetCopyArea(doc, params);
    quint32 result = 0;
    ToolsEndTool(doc, planeBitmap(m_nPlane), m_nPlane, &result);
    // The reset writes what was pending: the project changed all the same.
    if (result & TOOLS_RES_PLANE)
        applyEngineResult(TOOLS_RES_PLANE);
}

void QProjectView::slot_updateCommandBookmark()
{
    refreshScene();
}

void QProjectView::slotActionCmdCancel()
{
}

void QProjectView::slot_areaSelectedRotate(qint32 angle, qint32 mode)
{
    _TOOL_PARAMETERS *params = toolParameters();
    if (m_pProjectDoc && params && m_pProjectImage && isDrawingPlane(m_nPlane)) {
        quint32 result = 0;
        if (mode == 1) {
            params->rotationAngle = angle;
            ToolDrawOnRotate(engineDocument(), params, &result);
        } else if (mode == 2) {
            // Applies what the preview shows, as the Return key does.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            keyPressEvent(&enter);
        } else if (mode == 3) {
            // Drops the turned area: the plane keeps what it had.
            endTool(&result);
            applyEngineResult(result | TOOLS_RES_REPAINT | TOOLS_RES_MENUS);
        }
    }
    refreshScene();
}

// ---------------------------------------------------------------- painting

