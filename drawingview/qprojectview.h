#pragma once
// The drawing view of a project window: a graphics view on the one scene the
// whole program shares (the scene holds no item). It shows one plane of the
// project at a time, each cell a square of m_nZoom x m_nZoom pixels, and
// paints everything itself in its foreground pass.
//
// The scene rectangle is always (0, 0, width x zoom, rows x zoom), with rows
// the shown plane's height (the elaborated lines in command mode); a scroll
// value is therefore a drawing coordinate in pixels. The rulers, the side
// columns and the command views follow the view's scroll bars and its
// signal_changedZoom; the project window makes the connections.

#include "core/freemodechanges.h"
#include "drawingview/qoverlaypainter.h"
#include "core/qrulercursorrecord.h"
#include "qplanepicture.h"
#include "qstriplabelcache.h"

#include "projviewplane.h"
#include "toolsdefs.h"
#include "winbitmap.h"

#include <QGraphicsView>
#include <QHash>
#include <QLine>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QDrag;
class QDragDropData;
class QDrawingToolState;
class QMimeData;
class QCommand;
class QCommandDevice;
class QContextMenuEvent;
class QMenu;
class QDlgFreeCmdListGui;
class QMacDeviceInfo;
class QOrvandoDoc;
class QChildWindow;
class QFreeModeEdits;
class QGraphicToolsShell;
class QProjectDocuments;
class QProjectModes;
class QSideViewHooks;
class QProjectDoc;
class QProjectImage;
class QWgtCmdPointInfo;
class QWgtModuleInfo;

class QProjectView : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 32;

    // Tells the engine the plane, zoom and scroll shown (ToolsInitViewVariables):
    // a drawing plane's paint does it, the command plane's does not.
    void initEngineView();

    QProjectView(QGraphicsScene *scene, QWidget *parent, const char *name = nullptr,
                 Qt::WindowFlags flags = Qt::WindowFlags(), QGraphicToolsShell *mainWindow = nullptr);
    ~QProjectView() override;

    // ---- own virtual operations
    // Binds document and image, allocates the engine buffer of the
    // cylinder plane and sizes the scene for the shown plane.
    virtual void initView(QOrvandoDoc *doc, QProjectImage *image);
    // Area operations 0 to 18 of the edit menu on the shown plane.
    virtual int doAreaOperation(int operation, bool flag);

    // ---- binding and planes
    void setDocument(QOrvandoDoc *doc, QProjectImage *image);
    void setPlane(int plane);
    int plane() const { return m_nPlane; }
    void resizeDocument(int width, int height, int flags);
    void resetSceneRect();
    void allocPlaneBuffer(HBITMAP bitmap, int documentId);
    void allocSimPlaneBuffer(HBITMAP bitmap, int documentId);
    bool refMglPlane();
    bool refGuiMovPlane();
    QOrvandoDoc *orvandoDoc() const { return m_pOrvandoDoc; }
    QProjectDoc *projectDoc() const { return m_pProjectDoc; }
    QProjectImage *projectImage() const { return m_pProjectImage; }
    // Rows the view shows: the elaborated lines in command mode, else the
    // shown plane's height (0 without a project).
    int rows() const;
    int drawingWidth() const;

    // ---- zoom and scrolling
    // One zoom step (direction 1 out, anything else in) keeping a cell in
    // place: the cell under the mouse, or under `point` with usePoint.
    void zoomAt(int direction, bool moveCursor, bool usePoint, QPoint point);
    int zoom() const { return m_nZoom; }
    // The rows of one machine step (the feeds per step), at least 1.
    int countCadLav() const;
    void refreshScene();

    // ---- marks and state set from outside
    void resetRedCross();
    void resetBlueCross();
    QPoint redCross() const { return m_ptRedCross; }
    QPoint blueCross() const { return m_ptBlueCross; }
    void setRowsSelected(int first, int last);
    QPair<int, int> rowsSelected() const { return qMakePair(m_nRowFirst, m_nRowLast); }
    bool setBlinkState(bool on, bool phase);
    bool isBlinkOn() const { return m_bBlinkOn; }
    bool blinkPhase() const { return m_bBlinkPhase; }
    void setBlendMode(bool on);
    bool isBlendMode() const { return m_bBlend; }
    void showModuleInfo(bool on);
    bool isModuleInfoVisible() const;
    void isLineBusy(int toolId);
    const QList<QPair<int, int>> &busyLines() const { return m_listBusyLines; }
    void clearBusyLines() { m_listBusyLines.clear(); }
    // The free rows (lo, hi) around row t for the rank tool; false when t
    // lies in a zone protected by machine commands.
    bool rankFreeZone(int t, int *lo, int *hi) const;
    // The rows of each busy line range, in list order: its highest row (the
    // step of its last line) and its lowest (the step of its first line),
    // each missing when that step's cluster lies outside the scheme. A range
    // with both is a protected zone: refused by the rank tool, shaded on the
    // drawing.
    struct BusyZone
    {
        std::optional<int> top, bottom;
        bool isProtected() const { return top && bottom; }
    };
    QVector<BusyZone> busyZones() const;
    // The Blend colours (one per cell of the stitch plane, 0 none).
    const QVector<QRgb> &blendColors() const { return m_vBlendColors; }

    // ---- queries and small services
    bool isCellInPlane(QPoint cell) const;
    static bool isDrawingPlane(int plane) { return ::isDrawingPlane(plane); }
    bool isDrawPlane(int plane) const { return isDrawingPlane(plane); }
    HBITMAP fillPlaneWhite(HBITMAP bitmap, QPoint at);
    void afterColorSwitch();
    void emitUpdateMenu();
    // Hands the cursor (view pixels) to the rulers as a cursor record.
    void updateRulersCursor(QPoint cursor);
    // Confirms a pending pen stroke, then empties the undo history (a save).
    void resetUndo();
    // Empties the engine's undo history of the drawing for another reason
    // than a save (the shifted view, a size derivation, an edit taken back).
    void resetUndoHistory();
    // The undo history starts here from now on (emptied, or its document
    // made anew): an undo back to here reaches the saved drawing only when
    // the drawing holds no unsaved edit now.
    void markUndoBase();
    // Writes the pending pen strokes into the plane.
    void confirmPen(int plane);
    // Fills the area at a view position with the pattern of the engine's
    // clipboard; `last` ends a series of fills.
    void fillWithPattern(QPoint position, bool last);
    // Applies a drawing-engine result word: 0x2 repaint, 0x4 plane changed
    // (pixel matrix refreshed, project modified), 0x20 reset the tool
    // parameters, 0x40 refresh the menus.
    // `plane` names the plane a 0x4 refers to (the shown one when -1).
    void applyEngineResult(quint32 result, int plane = -1);
    // The picture painted for the shown plane (kept between paints).
    const QPlanePicture &planePicture() const { return m_picture; }
    // The shown plane as the navigator shows it: its drawing width x rows,
    // with what the tool has pending, shrunk to `size` (null without a plane).
    QImage overviewPicture(QSize size);
    // Ends what the tool left pending on every drawing plane: what it writes
    // marks the project modified and reaches the pixel matrix.
    void endToolOnAllPlanes();

    // ---- commands on the drawing (qprojectviewcommands.cpp, qprojectviewoverlay.cpp,
    //      qprojectviewcmdedit.cpp)
    // The command marks: per position (line, needle), the devices with a
    // command there; a key exists only while its list is not empty.
    typedef QPair<int, int> MarkKey;
    void addCommandMark(QPoint position, QMacDeviceInfo *device);
    bool removeCommandMark(QPoint position, QMacDeviceInfo *device);
    void clearCommandMarks();
    const QMap<MarkKey, QList<QMacDeviceInfo *>> &commandMarks() const { return m_mapCommandPoints; }
    // Change entries ((kind, type), position) of a free-mode edit.
    void updateCommandPointMarks(const QCmdChangePointList &added, const QCmdChangePointList &removed);
    void updateFeederMarks(const QCmdChangePointList &added, const QCmdChangePointList &removed);
    bool collectCommandLists();
    bool selectCommandPoint(QMouseEvent *event);
    bool highlightModuleAt(QMouseEvent *event);
    bool navigateCommandPoints(QKeyEvent *event);
    // The command cell (needle, line) under the pointer; false outside the
    // elaborated drawing.
    bool commandCellAtPointer(QPoint *cell) const;
    void updateCommandToolTip();
    void updateVellToolTip();
    QString commandMarkText(int line, int needle) const;
    // The selected command point: type (-1 none), needle, line, shown cell.
    int selectedCommandType() const { return m_nSelCmdType; }
    QPoint selectedCommandPlace() const { return QPoint(m_nSelCmdNeedle, m_nSelCmdLine); }
    QPoint selectedCommandCell() const { return QPoint(m_nSelCmdColumn, m_nSelCmdRow); }
    QWgtCmdPointInfo *cmdPointInfo() const { return m_pCmdPointInfo; }
    QWgtModuleInfo *moduleInfo() const { return m_pModuleInfo; }
    // The view cell of a command position (needle, line) and back.
    QPoint cellOfCommand(QPoint position) const;
    QPoint commandOfCell(QPoint cell) const;
    // The command overlays, in their painting order.
    void drawCommandOverlays(QPainter *painter, const QRect &cells);
    void drawCommandPoints(QPainter *painter, const QRect &cells);
    void drawVellCommands(QPainter *painter, const QRect &cells);
    void drawCommandBookmark(QPainter *painter);
    // `cells`: the cells the paint exposes; null for the whole viewport.
    void drawCommandStrip(QPainter *painter, const QRect &cells = QRect());
    void drawScsStrip(QPainter *painter, const QRect &cells = QRect());
    void drawBusyLines(QPainter *painter);
    void drawModuleAssociations(QPainter *painter);
    // Command editing from the drawing.
    void createCommandActions();
    QAction *commandAction(int index) const { return index >= 0 && index < 12 ? m_pCommandActions[index] : nullptr; }
    QPoint menuCell() const { return m_ptMenuCell; }
    bool openCommandDialog(int type, QCommandDevice *command, QPoint cell, int mode);
    QPixmap commandMenuPixmap(QMacDeviceInfo *device, QCommandDevice *command) const;
    // Answers the view's menus instead of showing them (tests, scripted
    // runs): gets the filled menu, returns the chosen action or null.
    using MenuHook = std::function<QAction *(QMenu &menu)>;
    static void setMenuHook(MenuHook hook);

    // ---- painting primitives of the selection feedback
    // A marker frame (A, B, A) of `box` around the view position of a
    // document cell.
    void drawControlPointBox(QPainter *painter, const QColor &a, const QColor &b, QPoint cell, const QRect &box);
    // The handle at the centre of the area being rotated.
    void drawRotationHandle(QPainter *painter);
    void drawCaret(QPainter *painter);
    // The dither over the side of the selection that feedback kind `kind`
    // keeps from the tools (2, 5, 8, 11 outside; 3, 6, 9, 12 inside), in the
    // shown `cells`.
    void drawAreaOperation(QPainter *painter, const QRect &cells, int kind);

    // ---- engine buffers (read by the painting)
    // The engine's copy of the shown drawing plane is made when first asked
    // for: nothing paints from it, and for a large drawing it costs as much
    // memory as the plane, on the way to the first shown window.
    uchar *planeBuffer();
    uchar *showPlaneBuffer() const { return m_pShowPlaneBuffer; }
    uchar *simPlaneBuffer() const { return m_pSimPlaneBuffer; }
    int gridLineCapacity() const { return m_vGridLines.size(); }

    // ---- members written from outside (the main window and the project window)
    bool m_bCommandMode = false;
    bool m_bDrums = false;
    int m_nVellSourcePlane = 1;
    bool m_bBusy = false;

signals:
    void updateStatusBarValue(quint32 field, QString text);
    void updateStatusBarValues(quint32 field, QString text1, QString text2);
    void signal_updateMenu();
    void signal_toolChange(QAbstractButton *button);
    void signalDocModified(bool modified);
    void signal_synchronizesZoom(QPoint centre, qint32 zoom);
    void signal_changedZoom(const qint32 zoom);
    void signal_synchronizesHzScroll(int value);
    void signal_synchronizesVrScroll(int value);
    void signal_changeDocSize(qint32 width, qint32 height, qint32 row, qint32 count, qint32 operation, bool stretch,
                              bool flag1, bool flag2, bool flag3);
    void signal_changeRowsSelected(qint32 first, qint32 last);
    void signal_horizontalScroll(const bool active);
    void signal_wheelVertScrollCommandView(int delta);
    void signal_updateCommandPoint();
    void signal_scrollBarVertCommandView(const qint32 value, const qint32 maximum);
    void signal_scrollBarVertScsView(const qint32 value, const qint32 maximum);
    void signal_updateRedCross(const QPoint cell);
    void signal_updateBlueCross(const QPoint cell);
    void signal_areaSelectedRotate(qint32 angle, qint32 mode);
    void signal_scrollBarVertFrameView(const qint32 value, const qint32 maximum);
    void signalCommandsModified();
    void signalEnterGraphicTool();
    // At the start of every paint with a project: the navigator follows.
    void signal_viewPainted(QProjectView *view);
    // The drawing shown has other needles or ranks than before: another
    // plane, the command plane, or a drawing made larger or smaller by any
    // command, its undo or its redo.
    void signal_shownSizeChanged();

public slots:
    void slot_toolChanging(QAbstractButton *current, QAbstractButton *previous);
    void slot_grhToolChanging(ToolsId current, ToolsId previous);
    void slot_synchronizesZoom(QPoint centre, qint32 zoom);
    void slot_wheelEvent(QWheelEvent *event);
    void slot_toolReset(const bool reset);
    void slot_hzValueChanged(int value);
    void slot_vrValueChanged(int value);
    void slot_updateViewsScrollSize();
    void slot_actionUndo();
    void slot_actionRedo();
    void slot_updateCommandBookmark();
    void slotActionCmdCancel();

private slots:
    void slotActionCmdModify();
    void slotActionCmdInsert();
    void slotActionCmdRemove();
    void slotActionCmdMove();
    void slotActionCmdCopy();
    void slotActionCmdCut();
    void slotActionCmdPaste();
    void slot_actCmdGfList();
    void slotActionFeederModify();
    void slotActionFeederRemove();
    void slotActionFeederMove();

public slots:
    void slot_areaSelectedRotate(qint32 angle, qint32 mode);

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    // ---- drag and drop of the selected area (qprojectviewdnd.cpp)
public:
    // Why a drag is refused here (eDragTaken: it is not).
    enum eDragRefusal {
        eDragTaken = 0,
        eDragNotOurs,     // no area payload at all: silently ignored
        eDragDamaged,     // a payload that cannot be read
        eDragForeign,     // another machine or configuration
        eDragOtherPlane,  // another plane, or a plane switch not completed
        eDragColours,     // colours the drawing does not use (SCS control, protected mode)
        eDragStale        // the engine has no area on offer for it
    };
    // The payload of a drag of the current floating area of the shown plane
    // (null without one); the drag start and the tests use it.
    QMimeData *createAreaDragData() const;
    // Why this view would refuse the payload, as a drag from `source`.
    eDragRefusal checkDragPayload(const QMimeData *data, QObject *source);
    // Tests: runs a started drag instead of QDrag::exec; an empty function
    // restores exec. As after exec the view leaves the drag alive: it goes
    // with the view (its parent) unless the hook deletes it.
    static void setDragExecHook(std::function<Qt::DropAction(QDrag *drag)> hook);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // A press inside the floating area of a selection tool starts a drag;
    // true when it did (the press is then over).
    bool startAreaDrag(QPoint pressGlobal, HBITMAP pressBitmap, int dropActions, int copyFlag, int dragFlag,
                       quint32 *result);
    // The source of a drag event: Qt's, or the view of this process whose
    // drag is running.
    static QObject *dragSource(const QDropEvent *event);
    eDragRefusal readDragPayload(const QMimeData *data, QDragDropData &payload) const;
    // Hands the engine the pixels that came along with a drag of another
    // process; false when they are no picture of the payload's area.
    static bool offerDragPicture(const QMimeData *data, QObject *source, const QDragDropData &payload);
    bool coloursRefused(const QDragDropData &payload, bool sameDocument) const;
    // Tells the user once per drag why it was refused.
    void reportDragRefusal(eDragRefusal refusal, const QDragDropData &payload);
    // The position handed to the engine for a drag event, as the mouse
    // events hand theirs.
    QPoint dragEnginePosition(const QDropEvent *event, QPoint *global) const;
    QByteArray m_baReportedDrag;
    Qt::DropAction m_lastDragAction = Qt::IgnoreAction;
    bool m_bLastDragAccepted = false;

private:
    void setSceneRectFor(int rows);
    void sendCellStatus(QPoint cell);
    void freeBuffers();
    static void freeBuffer(uchar *&buffer);
    // Frees buffer and takes the engine's image of bitmap into it; the size
    // changes only when a buffer came back.
    static void allocBuffer(uchar *&buffer, int &size, HBITMAP bitmap, int documentId);
    _TOOL_PARAMETERS *toolParameters() const;
    int engineDocument() const;
    HBITMAP planeBitmap(int plane) const;
    // What the paint shows of the shown plane: the plane with the tool's
    // pending drawing (engine-owned) or the legends' blinking (view-owned);
    // null without a plane.
    HBITMAP shownPlaneBitmap();
    // Brings the kept picture in step with the plane and repaints only the
    // cells that changed (a pen stroke touches a few cells per move).
    void repaintChangedCells();
    bool isOnlyProjectWindow() const;
    // ---- tool bridge helpers
    QPoint cursorInView() const;          // frame-corrected cursor position
    QPoint cellAtView(QPoint pos) const;  // cell under a view position
    bool toolGateRefuses() const;
    // Moves the red (left button) or blue (right) cross while measuring.
    bool moveCross(QPoint cell, Qt::MouseButtons buttons);
    bool drawingAllowed() const;
    void storePlane(HBITMAP bitmap);
    void endTool(quint32 *result);
    void reportCursor(QPoint pos, Qt::MouseButtons buttons);
    QSize selectionSize() const;
    // Status field 1: the colour (or value) of the cell under the cursor.
    QString cellValueText(int c, int r) const;
    void drawToolFeedback(QPainter *painter);
    void drawGrid(QPainter *painter, const QRect &cells);
    void drawCrosses(QPainter *painter, const QRect &cells);
    // Whether a grid is shown at this zoom, and its colour.
    bool gridWanted(QColor *colour) const;
    // The highlight bands in their painting order: step, column, row,
    // scheme, skeleton, selected rows (scene pixels, not cut to the cells).
    QVector<QComposedPlane::Fill> highlightFills() const;
    // Paints the drawing plane with its pattern layers from the kept picture.
    void drawComposedPlane(QPainter *painter, const QRect &cells);
    // The region the area-operation shading covers in `cells`; null when
    // nothing is shaded.
    const QRegion *areaOperationShade(const QRect &cells);
    // ---- selection feedback (qprojectviewselection.cpp)
    // Scene pixel of the centre of a document cell.
    QPoint sceneOfDocPoint(QPoint cell) const;
    // The control-point set an engine tool shows under an area operation.
    static int controlPointSetOf(int tool, int areaOperation);
    void drawSelectionOutline(QPainter *painter);
    void drawControlPoints(QPainter *painter);
    QOverlayPainter::AreaShape areaShapeOf(int kind) const;
    // Colour-bar blinking of planes 0 to 3: the palette indexes whose
    // colour button blinks now.
    QVector<int> colourBarBlinkEntries() const;
    // ---- command helpers
    struct StripItem;
    struct StripStyle;
    QRect stripViewportRect() const;
    // Lays out the bands of a strip whose commands sit on `keys` (ascending),
    // each starting at linesPerKey * (key + keyOffset) and running to the
    // next one's start (the last one to `end`); returns how many bands the
    // strip has, and puts in `items` only those on the lines shown.
    int layOutStrip(const QList<int> &keys, int linesPerKey, int keyOffset, int end,
                    const std::function<bool(int)> &valid, QList<StripItem> &items) const;
    // `label` puts in an item its texts and values.
    void drawStripLabels(QPainter *painter, QList<StripItem> &items, int count, const StripStyle &style,
                         const std::function<void(StripItem &)> &label, const QRect &cells);
    QMacDeviceInfo *deviceInfo(int kind, int type) const;
    QMacDeviceInfo *currentCommandDevice() const;
    bool isFreeCommandMode() const;
    int commandFeeds() const;
    void showFreeModeContextMenu(QContextMenuEvent *event, QPoint cell);
    // What both command menus do before their entries: the choice of the
    // cell's commands without a current device, an empty menu for a device
    // that is not a point, none on a loading line for the presser. Else the
    // point device, with the menu cell moved to the line its type stands on;
    // null when that was all.
    QMacDeviceInfo *commandMenuDevice(QContextMenuEvent *event, QPoint cell, bool freeMode);
    void execCommandChoice(QContextMenuEvent *event, QPoint cell, bool freeMode);
    QAction *execMenu(QMenu &menu, QPoint globalPos);
    void scrollToSelectedPoint();
    void setSelectionHighlights(bool shift);
    // The marks of a change list's entries removed, then those of the added
    // ones laid, each of device kind `kind` (-1: the entry's own kind); true
    // when either list has an entry.
    bool followChangeMarks(int kind, const QCmdChangePointList &removed, const QCmdChangePointList &added);
    // The commands changed: the marks' grid, the command dock and the scene
    // hear of it.
    void commandsChanged();
    // Puts command (the set takes it) at place, in the stead of a command of
    // its device that stood there; the marks follow.
    void placeCommandPoint(QMacDeviceInfo *device, QPoint place, QCommandDevice *command);
    // The marks follow a free-mode edit's change lists; commandsChanged
    // when they are not empty.
    void takeFreeModeChanges(const QCmdChangePointList &removed, const QCmdChangePointList &added);
    // A command picture scaled to the zoom; kept while the picture and the
    // zoom stay.
    QPixmap scaledCommandPixmap(const QPixmap &pixmap);
    // The steps a strip's commands stand on (family 0: steps, 1: strips),
    // listed again only when the set's steps change.
    const QList<int> &stripKeys(const QCommand *commands, int family, int type);
    // Esc to the view itself, for the edit commands that stand for it and
    // for the rank tool.
    void sendEscape();
    // ---- undo and redo helpers
    bool isUndoTarget() const;
    void showEngineError(const QString &text);
    // After an undo or redo changed the drawing size: the other drawing
    // planes follow; false (and the message shown) when one cannot.
    bool followSizeOnOtherPlanes(bool undo, quint32 *result);
    void afterSizeStep(bool undo, int width, int height);
    // Whether any drawing plane still has something to undo.
    bool anyPlaneCanUndo() const;
    // ---- rank tool
    // The click of the rank tool on a cell; false when the press is dropped.
    bool rankToolClick(QPoint cell);
    // ---- cell views of the stitch and yarn-guide planes, and the legends
    // Each answers false when it cannot stand for the plane picture (no
    // plane data, no picture size): the picture is drawn instead.
    bool drawStitchCells(QPainter *painter);
    bool drawBlendCells(QPainter *painter);
    bool drawGuiMovCells(QPainter *painter);
    // The cell view of the shown plane 5 or 6 at this zoom; false when the
    // plane picture is shown.
    bool drawCellView(QPainter *painter);
    // The Blend colours brought to the size of the stitch plane.
    void followBlendColors();
    // The visible block of cells (scroll position and viewport, cut to the
    // plane), with `margin` extra cells right and below.
    QRect visibleCellBlock(int margin) const;
    // The plane bitmap with the blinking of the legends' selections applied
    // (a copy in m_blinkBitmap), or `bitmap` itself when nothing blinks.
    HBITMAP withLegendBlink(HBITMAP bitmap);
    // Hatches the simulation cells of the colours ticked in its legend.
    void drawSimHatching(QPainter *painter, const QRect &cells);

    // Fields, in their order of declaration.
    int m_nZoom = 1;
    QGraphicToolsShell *m_pMainWindow = nullptr;
    QDrawingToolState *m_pTools = nullptr;
    QChildWindow *m_pChildWindow = nullptr;
    // The parts of the project window the view asks for (null where the
    // parent has none): documents, modes and highlights, the views beside
    // it, the free-mode edits.
    QProjectDocuments *m_pDocuments = nullptr;
    QProjectModes *m_pModes = nullptr;
    QSideViewHooks *m_pViewHooks = nullptr;
    QFreeModeEdits *m_pFreeModeEdits = nullptr;
    QOrvandoDoc *m_pOrvandoDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QProjectImage *m_pProjectImage = nullptr;
    int m_nPlane = 0;
    bool m_bGridShown = false;
    uchar *m_pPlaneBuffer = nullptr;
    uchar *m_pShowPlaneBuffer = nullptr;
    uchar *m_pSimPlaneBuffer = nullptr;
    int m_nPlaneBufferSize = 0;
    int m_nPlaneBufferPlane = -1; // the plane planeBuffer() copies when asked, -1 none
    int m_nShowPlaneBufferSize = 0;
    int m_nSimPlaneBufferSize = 0;
    uchar *m_pPaintBuffer = nullptr;
    QPoint m_ptPressCell;
    QPoint m_ptBlueCross;
    QPoint m_ptRedCross;
    QAbstractButton *m_pToolButton = nullptr;
    int m_nTextAngle = 0;
    int m_nControlPointSet = 0;
    int m_nRowFirst = -1;
    int m_nRowLast = -1;
    QRect m_rcStripLabels;
    QVector<QLine> m_vGridLines;
    QPoint m_ptMenuCell;
    bool m_bResizing = false;
    // Where a resize found the view scrolled while the room the resize took
    // has not come back (resizeEvent); dropped by any other move of the bars.
    std::optional<QPoint> m_keptScroll;
    bool m_bInResizeEvent = false;
    // Needles and ranks of the drawing the scene was last laid out for.
    QSize m_shownCells;
    bool m_bCaretPhase = false;
    QPixmap m_pixArrowUp;
    QVector<uchar> *m_pMglPlane = nullptr;
    QVector<ushort> *m_pGuiMovPlane = nullptr;
    QVector<QRgb> m_vBlendColors;
    // Device kinds shown at each command position (row, needle); the
    // device infos belong to the machine.
    QMap<MarkKey, QList<QMacDeviceInfo *>> m_mapCommandPoints;
    // The same table laid out flat for the paint (a search in a map of a
    // hundred thousand marks misses the cache at every level): the marks in
    // (line, needle) order, where each line's marks start, their devices.
    // Built again at the first paint after the table changed.
    struct FlatMarks
    {
        struct Mark
        {
            int needle;
            int firstDevice;
            int devices;
        };
        quint64 revision = ~quint64(0);
        QVector<Mark> marks;
        QVector<int> lineStart; // line -> index of its first mark; one more at the end
        int firstLine = 0;
        QVector<const QMacDeviceInfo *> devices;
    };
    const FlatMarks &flatMarks();
    quint64 m_nMarksRevision = 0;
    FlatMarks m_flatMarks;
    QAction *m_pCommandActions[12] = {};
    bool m_bBlinkOn = false;
    bool m_bBlinkPhase = false;
    bool m_bPenMoveReady = false;
    // The shown plane a pen move just brought the picture in step with,
    // for the repaint that follows at once (the engine composes it once).
    HBITMAP m_pPenShown = nullptr;
    bool m_bStitchViewSpecial = false;
    int m_nStitchViewMinZoom = 0;
    bool m_bGuiMovPlaneShown = false;
    bool m_bBlend = false;
    bool m_bCmdShowColorId = false;
    QPoint m_ptDrag;
    // Line ranges (first, last) busy with machine commands.
    QList<QPair<int, int>> m_listBusyLines;
    // The selected command point.
    int m_nSelCmdType = -1;
    int m_nSelCmdNeedle = 0;
    int m_nSelCmdLine = 0;
    int m_nSelCmdFeed = 0;
    int m_nSelCmdValue = 0;
    int m_nSelCmdColumn = 0;
    int m_nSelCmdRow = 0;
    QWgtCmdPointInfo *m_pCmdPointInfo = nullptr;
    QWgtModuleInfo *m_pModuleInfo = nullptr;
    QDlgFreeCmdListGui *m_pFreeCmdListGui = nullptr;
    QString m_strInputText;
    bool m_bModuleInfoShown = false;
    QPlanePicture m_picture;
    int m_nPicturePlane = -1;
    // The undo history starts at the saved drawing (set by markUndoBase).
    bool m_bUndoBaseClean = false;
    // The shown plane with the legends' blinking applied (owned).
    HBITMAP m_blinkBitmap = nullptr;
    // The shaded region of the last area-operation shading, kept while the
    // selection, the shown cells and the zoom stay.
    struct AreaShade
    {
        QOverlayPainter::AreaShape shape;
        QRect cells;
        int zoom = 0;
        QRegion region;
        quint64 serial = 0; // grows with every new region
    };
    AreaShade m_areaShade;
    // The drawing plane with its shading, grid and highlights.
    QComposedPlane m_composed;
    // Command pictures scaled to the zoom (pixmap key, zoom).
    QHash<QPair<qint64, int>, QPixmap> m_scaledCommandPixmaps;
    struct StripKeys
    {
        quint64 stamp = 0;
        int family = -1;
        int type = -1;
        QList<int> keys;
    };
    StripKeys m_stripKeys;
    // Pictures of the command strips' labels.
    QStripLabelCache m_stripLabels;
};
