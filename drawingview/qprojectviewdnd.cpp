// Drag and drop of the selected area between drawing views, also of two
// running instances. The pixels travel through the drawing-tool engine; the
// drag itself carries only a QDragDropData payload, which a target reads to
// decide whether it may take the area at all.

#include "qdragdropdata.h"
#include "qprojectview.h"

#include "core/qprojecthost.h"
#include "graphictools/qdockcolorbutton.h"
#include "qgrhtoolsappsettings.h"
#include "qmachineinfo.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"
#include "qmatrixpixel.h"
#include "core/qdrawingtoolstate.h"
#include "graphictools/qgraphictoolsshell.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
std::function<Qt::DropAction(QDrag *)> &dragExecHook()
{
    static std::function<Qt::DropAction(QDrag *)> hook;
    return hook;
}

// The pixels of the dragged area travel along under a format of their own,
// for an instance that cannot read this one's drag file; a picture beyond
// this size goes through the drag file only.
const char kPictureMimeType[] = "application/x-orvando-area-picture";
constexpr int kMaxPictureBytes = 16 * 1024 * 1024;

// The view whose drag runs in this process (null when none does).
QPointer<QProjectView> &localDragSource()
{
    static QPointer<QProjectView> source;
    return source;
}

bool isSelectionTool(int tool)
{
    switch (tool) {
    case ToolsId_SelectRect:
    case ToolsId_SelectFree:
    case ToolsId_SelectEllipse:
    case ToolsId_SelectCircle:
    case ToolsId_SelectAreaColor:
    case ToolsId_SelectAreasColor:
        return true;
    default:
        return false;
    }
}

Qt::DropAction actionOf(int actions)
{
    if (actions & TOOLS_DROP_COPY)
        return Qt::CopyAction;
    if (actions & TOOLS_DROP_MOVE)
        return Qt::MoveAction;
    return Qt::IgnoreAction;
}
} // namespace

void QProjectView::setDragExecHook(std::function<Qt::DropAction(QDrag *)> hook)
{
    dragExecHook() = std::move(hook);
}

QObject *QProjectView::dragSource(const QDropEvent *event)
{
    if (QObject *source = event->source())
        return source;
    return localDragSource().data();
}

// ---------------------------------------------------------------- the source

QMimeData *QProjectView::createAreaDragData() const
{
    if (!m_pProjectImage || !m_pProjectDoc || !isDrawingPlane(m_nPlane))
        return nullptr;
    const int doc = engineDocument();
    HBITMAP area = ToolsWORKINGAREA_GetPlaneDib(doc, m_nPlane);
    if (!area)
        return nullptr;
    QDragDropData payload;
    payload.setDocId(doc);
    payload.setPlane(m_nPlane);
    const QMachineInfo *machine = m_pProjectDoc->refMachineInfo();
    payload.setMachineName(machine->getMachineName());
    payload.setConfigurationName(machine->nameCfgNoDescription());

    // Each palette index of the area once, in the order of first occurrence.
    QVector<char> indexes;
    bool seen[256] = {};
    int rows = 0, bytesPerRow = 0, stride = 0;
    if (const uchar *bits = ToolsGetObject(area, &rows, &bytesPerRow, &stride)) {
        for (int y = 0; y < rows; ++y) {
            const uchar *row = bits + qsizetype(y) * stride;
            for (int x = 0; x < bytesPerRow; ++x) {
                if (!seen[row[x]]) {
                    seen[row[x]] = true;
                    indexes.append(char(row[x]));
                }
            }
        }
    }
    // Transparent colours are not carried, so they never refuse a drop. The
    // colours of the plane dragged decide; without a colour map or a cell for
    // an index there is no transparency to read and the index stays.
    if (m_pMainWindow) {
        if (QMapDockColor *map = m_pMainWindow->mapDockColorsProject()->find(payload.machineName(),
                                                                             payload.configurationName())) {
            indexes.erase(std::remove_if(indexes.begin(), indexes.end(),
                                         [&](char index) {
                                             QDockColorButton *button = map->buttonById(m_nPlane, quint8(index));
                                             return button && (button->styleFlags() & QDockColorButton::eTransparent);
                                         }),
                          indexes.end());
        }
    }
    payload.setPaletteIndexes(indexes);

    auto *data = new QMimeData;
    data->setData(payload.mimeType(), payload.toBytes());
    return data;
}

bool QProjectView::startAreaDrag(QPoint pressGlobal, HBITMAP pressBitmap, int dropActions, int copyFlag, int dragFlag,
                                 quint32 *result)
{
    _TOOL_PARAMETERS *params = toolParameters();
    if (!params || !isSelectionTool(params->idTool) || !dragFlag)
        return false;
    // While the rotation dialog is open a press inside the area turns it
    // with the mouse; it does not lift it.
    if (m_pTools && m_pTools->isRotationDialogVisible())
        return false;
    const int doc = engineDocument();
    if (!ToolsWORKINGAREA_PtInArea(doc, params))
        return false;
    QMimeData *data = createAreaDragData();
    if (!data)
        return false;
    ToolsEnableDragOn(doc, 1);
    const int pictureSize = ToolsGetDragPicture(doc, nullptr, 0);
    if (pictureSize > 0 && pictureSize <= kMaxPictureBytes) {
        QByteArray picture(pictureSize, Qt::Uninitialized);
        if (ToolsGetDragPicture(doc, picture.data(), pictureSize) == pictureSize)
            data->setData(QString::fromLatin1(kPictureMimeType), picture);
    }
    m_ptDrag = pressGlobal;
    storePlane(pressBitmap);

    Qt::DropActions supported;
    if (dropActions & TOOLS_DROP_MOVE)
        supported |= Qt::MoveAction;
    if (dropActions & TOOLS_DROP_COPY)
        supported |= Qt::CopyAction;
    QPointer<QProjectView> self(this);
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    localDragSource() = this;
    // The drag is not deleted here: once exec has answered, Qt keeps it
    // and deletes it itself. Under X11 exec answers as soon as the drop has
    // been sent, and a target of another process only then asks this
    // process for the drag's data; a drag deleted at the next turn of the
    // event loop answers that request with nothing.
    const Qt::DropAction answer =
        dragExecHook() ? dragExecHook()(drag) : drag->exec(supported, Qt::IgnoreAction);
    localDragSource() = nullptr;
    if (!self)
        return true;
    if (answer != Qt::IgnoreAction) {
        ToolsEnableDragOn(doc, 0);
        if (m_ptDrag == pressGlobal && copyFlag) {
            ToolsWORKINGAREA_Clear(doc);
            *result |= TOOLS_RES_MENUS;
        }
    } else {
        if ((dropActions & TOOLS_DROP_MOVE) && ToolsWORKINGAREA_GetPlaneDibSize(doc) > 0
            && !ToolsWORKINGAREA_HasBeenMoved(doc) && pressBitmap) {
            // The area goes back where the press lifted it from (the press's
            // bitmap is the plane already).
            slot_actionUndo();
        }
        // A drag nobody took offers nothing any more: a later drag in
        // another view or instance must not find this area.
        ToolsEnableDragOn(doc, 0);
    }
    applyEngineResult(*result);
    if (*result & TOOLS_RES_PLANE)
        emit signalEnterGraphicTool();
    return true;
}

// ---------------------------------------------------------------- the target

QProjectView::eDragRefusal QProjectView::readDragPayload(const QMimeData *data, QDragDropData &payload) const
{
    if (!data || !data->hasFormat(payload.mimeType()))
        return eDragNotOurs;
    return payload.fromBytes(data->data(payload.mimeType())) ? eDragTaken : eDragDamaged;
}

bool QProjectView::offerDragPicture(const QMimeData *data, QObject *source, const QDragDropData &payload)
{
    // A drag of this process: the engine has the area itself.
    const QString format = QString::fromLatin1(kPictureMimeType);
    if (source || !data->hasFormat(format)) {
        ToolsOfferDragPicture(nullptr, 0, 0, 0);
        return true;
    }
    const QByteArray picture = data->data(format);
    return ToolsOfferDragPicture(picture.constData(), int(picture.size()), payload.docId(), payload.plane()) == 0;
}

bool QProjectView::coloursRefused(const QDragDropData &payload, bool sameDocument) const
{
    if (!m_pProjectDoc || !m_pProjectDoc->modeScsCtrlOrProtected() || sameDocument)
        return false;
    // Under SCS control or in protected mode only colours the drawing
    // already uses may come in: every index must occur on the plane. The
    // plane dragged, not the cylinder: a palette index names a colour of its
    // own plane's palette, and checked against the cylinder's a knit, map or
    // shape area would bring in colours its plane does not use and be
    // refused for colours it does.
    QVector<char> missing = payload.paletteIndexes();
    const QMatrixPixel *matrix = m_pProjectDoc->refMatrixPixel();
    const int plane = isDrawingPlane(payload.plane()) ? payload.plane() : 0;
    for (int r = 0; r < matrix->rows(); ++r) {
        for (int c = 0; c < matrix->columns(); ++c) {
            missing.removeOne(char(matrix->getPixelPaletteIndex(r, c, plane)));
            if (missing.isEmpty())
                return false;
        }
    }
    return true;
}

QProjectView::eDragRefusal QProjectView::checkDragPayload(const QMimeData *data, QObject *source)
{
    QDragDropData payload;
    const eDragRefusal read = readDragPayload(data, payload);
    if (read != eDragTaken || source == this)
        return read;
    if (!m_pProjectDoc || !m_pProjectImage)
        return eDragStale;
    const QMachineInfo *machine = m_pProjectDoc->refMachineInfo();
    if (payload.machineName() != machine->getMachineName()
        || payload.configurationName() != machine->nameCfgNoDescription())
        return eDragForeign;
    if (!payload.matches(machine->getMachineName(), machine->nameCfgNoDescription(), m_nPlane)
        || (m_pChildWindow && m_pChildWindow->plane() != m_nPlane))
        return eDragOtherPlane;
    // Engine document ids are numbered per process: an id only names this
    // view's document when the drag comes from a view of this process.
    const bool sameDocument = qobject_cast<QProjectView *>(source) && payload.docId() == engineDocument();
    return coloursRefused(payload, sameDocument) ? eDragColours : eDragTaken;
}

void QProjectView::reportDragRefusal(eDragRefusal refusal, const QDragDropData &payload)
{
    if (refusal == eDragTaken || refusal == eDragNotOurs)
        return;
    // Once per drag: the same payload refused again (every move, or the
    // cursor coming back) says nothing new.
    QByteArray key = payload.toBytes();
    key.append(char(refusal));
    if (key == m_baReportedDrag)
        return;
    m_baReportedDrag = key;
    const int version = payload.versionRead();
    QString text;
    switch (refusal) {
    case eDragForeign:
        text = tr("L'area trascinata appartiene a un'altra macchina o configurazione");
        break;
    case eDragOtherPlane:
        text = tr("L'area trascinata appartiene a un altro piano");
        break;
    case eDragColours:
        text = tr("L'area trascinata contiene colori non usati nel disegno");
        break;
    case eDragStale:
        text = tr("L'area trascinata non è più disponibile");
        break;
    default:
        break;
    }
    // Shown once the drag is over: a modal box must not open inside the
    // drag's own event handling.
    QPointer<QProjectView> self(this);
    auto show = [self, refusal, version, text]() {
        if (!self)
            return;
        if (refusal == eDragDamaged && version != QDragDropData::kObjectVersion)
            QOrvandoMessageBox::ShowErrorMessage(QStringLiteral("QDataStream"), QDragDropData::kObjectVersion, version,
                                                 QStringLiteral("operator>>"),
                                                 QObject::tr("Versione oggetto sconosciuta"));
        else if (refusal == eDragDamaged)
            QOrvandoMessageBox::ShowErrorMessage(QStringLiteral("QDragDropData"), QStringLiteral("operator>>"),
                                                 QObject::tr("Dati dell'area trascinata danneggiati"));
        else
            QOrvandoMessageBox::ShowInfoMessage(text);
    };
    // While a drag of this process still holds the mouse, wait for its end.
    // The waiter re-arms a copy of itself: no callback owns itself, so
    // nothing is left behind once the message is shown.
    struct Waiter {
        QPointer<QProjectView> self;
        std::function<void()> show;
        void operator()() const
        {
            if (!self)
                return;
            if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
                QTimer::singleShot(100, self.data(), *this);
                return;
            }
            show();
        }
    };
    QTimer::singleShot(0, this, Waiter{self, show});
}

QPoint QProjectView::dragEnginePosition(const QDropEvent *event, QPoint *global) const
{
    // The event's position is the cursor's, in viewport coordinates. The
    // engine gets it as from the mouse events, so that the area lands in
    // the cell shown under the cursor, where the press took it.
    const QPoint pos = event->position().toPoint();
    if (global)
        *global = viewport()->mapToGlobal(pos);
    return pos - QPoint(1, 1);
}

void QProjectView::dragEnterEvent(QDragEnterEvent *event)
{
    QDragDropData payload;
    eDragRefusal refusal = readDragPayload(event->mimeData(), payload);
    if (refusal == eDragNotOurs) {
        event->ignore();
        return;
    }
    if (refusal == eDragTaken)
        refusal = checkDragPayload(event->mimeData(), dragSource(event));
    QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr;
    _TOOL_PARAMETERS *params = toolParameters();
    if (refusal == eDragTaken && (!m_pProjectImage || !isDrawingPlane(m_nPlane) || !params))
        refusal = eDragStale;
    if (refusal == eDragTaken && !offerDragPicture(event->mimeData(), dragSource(event), payload))
        refusal = eDragDamaged;
    m_lastDragAction = Qt::IgnoreAction;
    m_bLastDragAccepted = false;
    if (refusal != eDragTaken) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        reportDragRefusal(refusal, payload);
        return;
    }
    QPoint global;
    const QPoint pos = dragEnginePosition(event, &global);
    m_ptDrag = global;
    if (settings)
        settings->setTP_mousePos(pos.x(), pos.y());
    else
        params->mouseX = pos.x(), params->mouseY = pos.y();
    initEngineView();
    quint32 result = 0;
    int actions = 0;
    if (ToolsOnDragEnter(engineDocument(), params, &result, &actions) != 0) {
        event->ignore();
        reportDragRefusal(eDragStale, payload);
        return;
    }
    m_lastDragAction = actionOf(actions);
    m_bLastDragAccepted = m_lastDragAction != Qt::IgnoreAction;
    event->setDropAction(m_lastDragAction);
    event->setAccepted(m_bLastDragAccepted);
    applyEngineResult(result);
}

void QProjectView::dragMoveEvent(QDragMoveEvent *event)
{
    QDragDropData payload;
    eDragRefusal refusal = readDragPayload(event->mimeData(), payload);
    if (refusal == eDragTaken)
        refusal = checkDragPayload(event->mimeData(), dragSource(event));
    _TOOL_PARAMETERS *params = toolParameters();
    if (refusal == eDragTaken && (!m_pProjectImage || !isDrawingPlane(m_nPlane) || !params))
        refusal = eDragStale;
    // The pixels were handed to the engine at the enter: fetched again from
    // another process at every move they would cost a whole transfer each.
    // A refused drag stays refused over the whole view: accepting it here
    // would let a drop through that the view then cannot take.
    if (refusal != eDragTaken) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        reportDragRefusal(refusal, payload);
        return;
    }
    QPoint global;
    const QPoint pos = dragEnginePosition(event, &global);
    if (global == m_ptDrag) {
        // Nothing moved: the answer stays the last one.
        event->setDropAction(m_lastDragAction);
        event->setAccepted(m_bLastDragAccepted);
        return;
    }
    m_ptDrag = global;
    if (QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr)
        settings->setTP_mousePos(pos.x(), pos.y());
    else
        params->mouseX = pos.x(), params->mouseY = pos.y();
    initEngineView();
    quint32 result = 0;
    int actions = 0;
    if (ToolsOnDragOver(engineDocument(), params, &result, &actions) != 0) {
        m_lastDragAction = Qt::IgnoreAction;
        m_bLastDragAccepted = false;
        event->ignore();
        return;
    }
    m_lastDragAction = actionOf(actions);
    m_bLastDragAccepted = m_lastDragAction != Qt::IgnoreAction;
    event->setDropAction(m_lastDragAction);
    event->setAccepted(m_bLastDragAccepted);
    applyEngineResult(result);
}

void QProjectView::dragLeaveEvent(QDragLeaveEvent *event)
{
    quint32 result = 0;
    if (m_pProjectImage)
        ToolsOnDragLeave(engineDocument(), &result);
    m_lastDragAction = Qt::IgnoreAction;
    m_bLastDragAccepted = false;
    event->accept();
    applyEngineResult(result);
}

void QProjectView::dropEvent(QDropEvent *event)
{
    QDragDropData payload;
    eDragRefusal refusal = readDragPayload(event->mimeData(), payload);
    if (refusal == eDragTaken)
        refusal = checkDragPayload(event->mimeData(), dragSource(event));
    _TOOL_PARAMETERS *params = toolParameters();
    if (refusal == eDragTaken && (!m_pProjectImage || !isDrawingPlane(m_nPlane) || !params))
        refusal = eDragStale;
    if (refusal == eDragTaken && !offerDragPicture(event->mimeData(), dragSource(event), payload))
        refusal = eDragDamaged;
    if (refusal == eDragTaken) {
        const QPoint pos = dragEnginePosition(event, nullptr);
        if (QGrhToolsAppSettings *settings = m_pTools ? m_pTools->grhToolsAppSettings() : nullptr)
            settings->setTP_mousePos(pos.x(), pos.y());
        else
            params->mouseX = pos.x(), params->mouseY = pos.y();
        initEngineView();
        quint32 result = 0;
        if (ToolsOnDrop(engineDocument(), params, &result) == -1) {
            // Nothing was placed: the source must not take it as done.
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            reportDragRefusal(eDragStale, payload);
            return;
        }
        event->setDropAction(m_lastDragAction != Qt::IgnoreAction ? m_lastDragAction : event->proposedAction());
        event->accept();
        m_baReportedDrag.clear();
        applyEngineResult(result);
        if (result & TOOLS_RES_PLANE)
            emit signalEnterGraphicTool();
    } else {
        // Refused, nothing placed: answered as such, so that the source keeps
        // its area.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        reportDragRefusal(refusal, payload);
    }
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}
