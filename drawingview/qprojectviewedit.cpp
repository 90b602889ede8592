// The drawing view's edit commands: the area operations of the edit menu
// handed to the drawing engine, and undo and redo of plane edits.

#include "qprojectview.h"

#include "core/qprojecthost.h"

#include "core/qchildwindow.h"
#include "core/qdrawingtoolstate.h"
#include "graphictools/qgraphictoolsshell.h"

#include "qgrhtoolsappsettings.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>

namespace {

using WorkingAreaCall = int (*)(int doc, bool flag, quint32 *result);

// Transforms the engine runs on the selection or floating area, by code.
WorkingAreaCall workingAreaCall(int code)
{
    switch (code) {
    case QChildWindow::eAreaRotate: return &ToolsWORKINGAREA_OnAreaRotate;
    case QChildWindow::eAreaTranslateHorizontal: return &ToolsWORKINGAREA_OnHorzRoll;
    case QChildWindow::eAreaTranslateVertical: return &ToolsWORKINGAREA_OnVertRoll;
    case QChildWindow::eAreaTranslateBoth: return &ToolsWORKINGAREA_OnFullRoll;
    case QChildWindow::eAreaDragTrace: return &ToolsWORKINGAREA_OnDragTrace;
    case QChildWindow::eAreaDragFill: return &ToolsWORKINGAREA_OnDragFill;
    case QChildWindow::eAreaScale: return &ToolsWORKINGAREA_OnAreaStretch;
    case QChildWindow::eAreaSavePattern: return &ToolsWORKINGAREA_OnSavePattern;
    default: return nullptr;
    }
}

} // namespace

// Straight to the view's key handler: sent through the application, the key
// would first be offered to the shortcut map, whose Esc command is the one
// that called here, and the two would call each other without end.
void QProjectView::sendEscape()
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    keyPressEvent(&escape);
}

int QProjectView::doAreaOperation(int code, bool flag)
{
    _TOOL_PARAMETERS *params = toolParameters();
    if (!params || !m_pProjectImage || !isDrawingPlane(m_nPlane))
        return 0;
    initEngineView();
    const int key = params->areaOperation;
    const int doc = engineDocument();
    quint32 f = 0;
    int answer = 0;
    switch (code) {
    case QChildWindow::eAreaCopy:
        answer = ToolsCopyArea(key, doc, &f);
        if (answer != -1) {
            ToolsWORKINGAREA_Clear(doc);
            applyEngineResult(f);
        }
        break;
    case QChildWindow::eAreaPaste: { // at the top-left cell shown
        const int z = qMax(1, m_nZoom);
        const int row = verticalScrollBar()->value() / z;
        const int column = horizontalScrollBar()->value() / z;
        int source = -1;
        if (ToolsGetCopyAreaSrcPlane(doc, &source) != -1 && source == m_nPlane)
            answer = ToolsPasteArea(key, doc, column, row, &f);
        applyEngineResult(f);
        break;
    }
    case QChildWindow::eAreaFlipHorizontal:
    case QChildWindow::eAreaFlipVertical:
        // The engine's mirror direction: 0 horizontal, 1 vertical.
        answer = ToolsWORKINGAREA_OnMirrorPath(doc, key, code == QChildWindow::eAreaFlipHorizontal ? 0 : 1, &f);
        if (answer != -1)
            applyEngineResult(f);
        break;
    case QChildWindow::eAreaAllNeedles:
    case QChildWindow::eAreaAllRanks:
        answer = code == QChildWindow::eAreaAllNeedles ? ToolsWORKINGAREA_OnSelectFullWidth(doc, params, &f)
                                                       : ToolsWORKINGAREA_OnSelectFullHeight(doc, params, &f);
        if (answer != -1)
            applyEngineResult(f);
        break;
    case QChildWindow::eAreaCut: // a copy that failed leaves the area where it is
    case QChildWindow::eAreaDelete: {
        if (code == QChildWindow::eAreaCut) {
            answer = ToolsCopyArea(key, doc, &f);
            if (answer == -1)
                break;
        }
        HBITMAP removed = ToolsRemoveArea(key, doc, m_nPlane, &f);
        HBITMAP current = nullptr;
        if (removed) {
            if (m_pProjectImage->setHBitmapPlane(m_nPlane, removed)) {
                current = removed;
                emit signalDocModified(true);
            } else {
                DeleteObject(removed);
            }
        }
        ToolsEndTool(doc, current, m_nPlane, &f);
        applyEngineResult(f);
        break;
    }
    case QChildWindow::eAreaMove:
        answer = ToolsCopyArea(key, doc, &f);
        if (answer != -1)
            applyEngineResult(f);
        break;
    case QChildWindow::eAreaEscape1:
        sendEscape();
        break;
    case QChildWindow::eAreaEscape2:
        sendEscape();
        sendEscape();
        break;
    default:
        if (WorkingAreaCall call = workingAreaCall(code)) {
            answer = call(doc, flag, &f);
            if (answer != -1)
                applyEngineResult(f);
        }
        break;
    }
    return answer;
}

// ---------------------------------------------------------------- undo and redo

bool QProjectView::isUndoTarget() const
{
    if (!m_pProjectImage || !m_pProjectDoc || !isDrawingPlane(m_nPlane))
        return false;
    // Only the active project's view acts. The window itself is compared:
    // two new projects share an empty path.
    if (m_pMainWindow) {
        QChildWindow *active = m_pMainWindow->activeChild();
        if (!active || active->projectView() != this)
            return false;
    }
    // A plane switch the window has not completed is no plane to undo on.
    return !m_pChildWindow || m_pChildWindow->plane() == m_nPlane;
}

void QProjectView::showEngineError(const QString &text)
{
    QOrvandoAdvisorRequest request;
    request.advisor = QStringLiteral("QMessageBox::critical");
    request.texts << text;
    request.title = tr("Errore");
    request.message = text;
    request.icon = QMessageBox::Critical;
    int answer = 0;
    if (!QOrvandoMessageBox::answerByHook(request, &answer))
        QMessageBox::critical(this, request.title, text, QMessageBox::Ok);
}

bool QProjectView::anyPlaneCanUndo() const
{
    const int doc = engineDocument();
    for (int p = 0; p < 4; ++p) {
        if (ToolsDrawCanUndo(doc, p))
            return true;
    }
    return false;
}

bool QProjectView::followSizeOnOtherPlanes(bool undo, quint32 *result)
{
    const int doc = engineDocument();
    QList<int> done{m_nPlane};
    for (int p = 0; p < 4; ++p) {
        if (p == m_nPlane)
            continue;
        HBITMAP bitmap = undo ? ToolsUndoEngine_Undo(doc, p, result) : ToolsUndoEngine_Redo(doc, p, result);
        if (!bitmap) {
            // The planes already stepped go back, so that no plane is left
            // at another size than the others.
            for (int q : done) {
                quint32 ignored = 0;
                HBITMAP back = undo ? ToolsUndoEngine_Redo(doc, q, &ignored) : ToolsUndoEngine_Undo(doc, q, &ignored);
                if (back && m_pProjectImage->setHBitmapPlane(q, back))
                    m_pProjectImage->updateMatrixPixel(q);
                else if (back)
                    DeleteObject(back);
            }
            applyEngineResult(*result);
            showEngineError(undo ? tr("Undo bitmap nulla") : tr("Redo bitmap nulla"));
            return false;
        }
        if (!m_pProjectImage->setHBitmapPlane(p, bitmap))
            DeleteObject(bitmap);
        done << p;
    }
    return true;
}

void QProjectView::afterSizeStep(bool undo, int width, int height)
{
    QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr;
    const bool stretch = settings && settings->resizeDocStretch();
    emit signal_changeDocSize(width, height, 0, 0, 1, stretch, true, true, false);
    if (!m_pViewHooks)
        return;
    if (undo) {
        m_pViewHooks->schemeViewUndo(height);
        m_pViewHooks->skelViewUndo(height);
        m_pViewHooks->scsViewUndo(height);
    } else {
        m_pViewHooks->schemeViewRedo(height);
        m_pViewHooks->skelViewRedo(height);
        m_pViewHooks->scsViewRedo(height);
    }
}

void QProjectView::slot_actionUndo()
{
    if (!isUndoTarget())
        return;
    _TOOL_PARAMETERS *params = toolParameters();
    const int tool = params ? params->idTool : 0;
    const int doc = engineDocument();
    quint32 f = 0;
    bool planeStep = true;
    if (tool == ToolsId_Pen) {
        const int answer = ToolsPenUndo(doc, m_nPlane, &f);
        if (answer == -1)
            return;
        // Modified as long as some change is left to undo.
        if (answer == 1)
            emit signalDocModified(anyPlaneCanUndo() || !m_bUndoBaseClean);
        if (answer > 0)
            planeStep = false;
    }
    if (planeStep && tool == ToolsId_FillLine) {
        const int answer = ToolsFillLineUndo(doc, m_nPlane, &f);
        if (answer == -1)
            return;
        if (answer == 1)
            planeStep = false;
    }
    if (planeStep) {
        // Nothing left to undo is no error: the command just has no effect.
        if (!ToolsDrawCanUndo(doc, m_nPlane))
            return;
        // The size before the step: storing the plane resizes the pixel matrix.
        const QSize before(m_pProjectDoc->getWidth(), m_pProjectDoc->heightPlane(m_nPlane));
        HBITMAP bitmap = ToolsUndoEngine_Undo(doc, m_nPlane, &f);
        if (!bitmap) {
            applyEngineResult(f);
            showEngineError(tr("Undo bitmap nulla"));
            return;
        }
        if (m_pProjectImage->setHBitmapPlane(m_nPlane, bitmap))
            m_pProjectImage->updateMatrixPixel(m_nPlane);
        else
            DeleteObject(bitmap);
        int width = 0, height = 0;
        if (ToolsGetDocSize(doc, m_nPlane, &width, &height) == -1)
            return;
        if (QSize(width, height) != before) {
            if (!followSizeOnOtherPlanes(true, &f))
                return;
            afterSizeStep(true, width, height);
        }
        // Back at the saved state only when every plane's history is used
        // up and it started at a save; anything else stays marked.
        emit signalDocModified(anyPlaneCanUndo() || !m_bUndoBaseClean);
        emit updateStatusBarValue(9, tr("  X:%1  Y:%2  ").arg(m_pProjectDoc->getWidth()).arg(m_pProjectDoc->getHeight()));
    }
    applyEngineResult(f | TOOLS_RES_REPAINT);
    if (m_pChildWindow)
        m_pChildWindow->updateSwitchColor();
}

void QProjectView::slot_actionRedo()
{
    if (!isUndoTarget())
        return;
    _TOOL_PARAMETERS *params = toolParameters();
    const int tool = params ? params->idTool : 0;
    const int doc = engineDocument();
    quint32 f = 0;
    const QSize before(m_pProjectDoc->getWidth(), m_pProjectDoc->heightPlane(m_nPlane));
    if (HBITMAP bitmap = ToolsUndoEngine_Redo(doc, m_nPlane, &f)) {
        if (m_pProjectImage->setHBitmapPlane(m_nPlane, bitmap))
            m_pProjectImage->updateMatrixPixel(m_nPlane);
        else
            DeleteObject(bitmap);
        int width = 0, height = 0;
        if (ToolsGetDocSize(doc, m_nPlane, &width, &height) == -1)
            return;
        if (QSize(width, height) != before) {
            if (!followSizeOnOtherPlanes(false, &f))
                return;
            afterSizeStep(false, width, height);
        }
        emit signalDocModified(true);
        emit updateStatusBarValue(9, tr("  X:%1  Y:%2  ").arg(m_pProjectDoc->getWidth()).arg(m_pProjectDoc->getHeight()));
    } else if (tool == ToolsId_Pen) {
        if (ToolsPenRedo(doc, m_nPlane, &f) == 0)
            return;
        emit signalDocModified(true);
    } else if (tool == ToolsId_FillLine) {
        if (ToolsFillLineRedo(doc, m_nPlane, &f) == 0)
            return;
    } else {
        return;
    }
    applyEngineResult(f | TOOLS_RES_REPAINT);
    if (m_pChildWindow)
        m_pChildWindow->updateSwitchColor();
}
