#pragma once
// The drawing-tool state that every drawing view, dock and dialog shares,
// and the one place of the tool's data and rules: the engine's tool
// parameters; the current tool, the one remembered for the cylinder plane and
// the one to come back to after a colour pick; the table of the tool dock's
// ids and the engine's tools; the selection tools' area operations and what
// protect, invert and clear make of them; which tools a window allows; the
// measuring crosses and what the views ask of the rotation dialog. The main
// window owns the one object: it gives it the MDI area (the active window),
// the area-operation actions, the rotation dialog and the way the tool dock
// shows a tool, and does on its signals what only the main window can (tell
// the views of a new tool, finish a dock choice, the colour bars, the
// colour-switch dialog, the area presets).

#include "qgrhtoolsappsettings.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QActionGroup;
class QChildWindow;
class QDialog;
class QOrvandoMdiArea;
class QProjectHost;
class QProjectImage;

class QDrawingToolState : public QObject
{
    Q_OBJECT

public:
    explicit QDrawingToolState(QObject *parent = nullptr);
    ~QDrawingToolState() override;

    // ---- the tool
    QGrhToolsAppSettings *grhToolsAppSettings() { return &m_settings; }
    // The current engine tool (a ToolsId): the one last chosen in the dock,
    // 0 when the dock sent an id without a tool.
    int currentTool() const { return m_nCurrentTool; }
    // The tool kept for the cylinder plane: the one last chosen there, or
    // the one the last check of the tool left.
    int rememberedTool() const { return m_nRememberedTool; }
    // Makes an engine tool current in the parameters and shows it as chosen
    // in the tool dock; false (and nothing changed) for an id the engine does
    // not know, else the dock's answer.
    bool setCurrentTool(int toolId);
    // The user's choice put back as the current tool without handing it to
    // the engine or the dock: after a plane that takes no tool, it comes
    // back with the drawing planes.
    void keepChosenTool(int toolId, int remembered)
    {
        m_nCurrentTool = toolId;
        m_nRememberedTool = remembered;
    }
    // A dock id chosen: its engine tool and, for a selection tool, its area
    // operation go into the parameters (dock id 0 also selects the whole
    // drawing of the active window), toolChanging tells the views, and with
    // an active window the choice is remembered for the cylinder plane and
    // dockToolChosen lets the main window finish it.
    void chooseDockTool(int dockId);
    // Whether the active window's mode and plane let an engine tool draw; a
    // selection tool allowed there starts from a reset area.
    bool isToolAllowed(int toolId);
    // Keeps the current tool where it is allowed, otherwise falls back to
    // the remembered one or to no tool.
    void validateCurrentTool();
    // The active window's selected area reset (its second escape).
    void resetSelectedArea();
    // How the tool dock shows a tool as chosen; its answer is whether it
    // knows the tool. Without one every tool counts as shown.
    void setToolDisplay(std::function<bool(int engineTool)> display) { m_display = std::move(display); }
    bool showTool(int engineTool);

    // ---- dock ids: the graphic-tools dock knows the tools by ids of its own
    // (0 to 28); one table turns them into engine tools and back.
    // Dock id 0 selects the whole drawing with the rectangular selection.
    static constexpr int kDockWholeDrawing = 0;
    // Dock id 27 changes nothing; 28 stands for no tool.
    static constexpr int kDockNoChange = 27;
    static constexpr int kDockNoTool = 28;
    // The dock ids of the tools the dock shows by a rule of its own.
    static constexpr int kDockText = 18;
    static constexpr int kDockModifyRanks = 19;
    static constexpr int kDockDrawingSize = 20;
    static constexpr int kDockPickColor = 26;
    // The engine tool a dock id chooses; -1 for 27, 28 and unknown ids.
    static int toolOfDockId(int dockId);
    // The dock id that shows an engine tool; -1 for a tool the dock shows
    // only by a rule of its own, or not at all.
    static int dockIdOfTool(int engineTool);

    // ---- area operations of the engine (TOOLS_AREA_*)
    // The select value a selection tool goes with; 0 for any other tool.
    static int selectValueOf(int engineTool);
    // None or a select value: a selection tool chosen in the dock brings its
    // own; an invert or protect value stays.
    static bool isPlainAreaOperation(int areaOperation);

    // ---- colour pick
    // The engine tool to come back to after a colour pick. Its one writer is
    // the drawing view, as the pick-colour tool replaces another one.
    int toolBeforePickColor() const { return m_nToolBeforePickColor; }
    void setToolBeforePickColor(int engineTool) { m_nToolBeforePickColor = engineTool; }
    // A colour picked in a plane (0 to 3; button 1 left, 2 right, index 0 to
    // 255): colourPicked, then the tool used before the pick comes back. A
    // pick out of range takes no colour; the tool comes back all the same.
    void setCurrentColor(int plane, int button, int index);
    // The colour-switch dialog refreshed and shown (true) or hidden.
    void refreshToolSwitchColor(bool show) { emit switchColorRequested(show); }

    // ---- the project windows: the active one is the MDI area's current one
    void setMdiArea(QOrvandoMdiArea *area);
    // The tool parameters handed to the engine; the active window repaints
    // its drawing view and gives it the focus.
    void updateToolOption();

    // ---- area operations (the main window's actions)
    void setAreaOperationActions(const QList<QActionGroup *> &exclusiveGroups, QActionGroup *transformGroup,
                                 QAction *protectArea, QAction *invertSelection, QAction *clearSelection,
                                 QAction *sameSize);
    // The tool dock's selection sub-tool (0 to 6, -1 while none was chosen):
    // the shape a protected or inverted area has, whatever tool draws in it.
    void setSelectionSubTool(int subTool) { m_nSelectionSubTool = subTool; }
    // The selected area of the active window protected or inverted, when the
    // engine holds one of the selection sub-tool's shape; then the tool
    // parameters go to the engine. "Proteggi Area" and "Inverti Selezione".
    void protectArea();
    void invertSelection();
    // From a protected or inverted area back to the plain selection of its
    // shape, and its selection tool made current ("Togli Selezione").
    void clearProtection();
    // Every project window's pending area copy dropped; "Proteggi Area" and
    // "Inverti Selezione" go, and the area operation follows the tool.
    void escapeCopyAreaAllChildren();
    // Unchecks the checked action of each exclusive group.
    void uncheckAreaOperations();
    // "Proteggi Area" enabled, and it or "Inverti Selezione" checked.
    bool isProtectAreaActive() const;
    // "Proteggi Area" or "Inverti Selezione" checked, enabled or not.
    bool isProtectionChecked() const;
    // A protected or inverted area is the selection of one window: it goes
    // ("Togli Selezione" checked) and the area operation follows the current
    // tool again, which stays the user's.
    void dropProtection();
    // One of the transform operations checked.
    bool isTransformActive() const;
    bool isSameSizeChecked() const;
    // The selection tool of a placed area's shape made current, the area
    // floated: the engine's control-point set (1 rectangle, 2 free-hand, 3
    // ellipse, 4 circle; anything else a rectangle).
    void selectAreaTool(int controlPointSet) { emit areaToolRequested(controlPointSet); }

    // ---- rotation dialog
    void setRotationDialog(QDialog *dialog);
    QDialog *rotationDialog() const;
    bool isRotationDialogVisible() const;

    // ---- measuring with the crosses
    bool isCoordinateActive() const { return m_bCoordinateActive; }
    bool isRedCrossShown() const { return m_bRedCross; }
    bool isBlueCrossShown() const { return m_bBlueCross; }
    void setCoordinateActive(bool active) { m_bCoordinateActive = active; }
    void setRedCrossShown(bool shown) { m_bRedCross = shown; }
    void setBlueCrossShown(bool shown) { m_bBlueCross = shown; }

    // Selection state of an image in the engine, 0 to 7: 0 without an image
    // or without a selection, else its kind (1 rectangle, 2 free-hand, 3
    // ellipse, 4 circle, 5 a moved area, 6 and 7 further kinds).
    static int controlPointsState(const QProjectImage *image);
    // The same for the active window's image; 0 without project data.
    int activeControlPointsState() const { return controlPointsState(activeImage()); }

signals:
    // The engine tool changed (new and previous ToolsId).
    void toolChanging(int current, int previous);
    // A dock choice made with an active window, for what only the main
    // window does with it.
    void dockToolChosen(int dockId);
    void colourPicked(int plane, int button, int index);
    void switchColorRequested(bool show);
    void areaToolRequested(int controlPointSet);

private:
    QChildWindow *activeWindow() const;
    // Every needle and rank of the active window's drawing selected, as a
    // click with the rectangular selection does.
    void selectWholeDrawing();
    // The active window's engine image, null without project data.
    QProjectImage *activeImage() const;
    // The protect (true) or invert value of the shape of the selection
    // sub-tool, when the engine holds an area of that shape.
    void protectOrInvert(bool protect);

    QGrhToolsAppSettings m_settings;
    int m_nCurrentTool = 0;
    int m_nRememberedTool = 1;
    int m_nToolBeforePickColor = 0;
    std::function<bool(int)> m_display;
    QList<QPointer<QActionGroup>> m_exclusiveGroups;
    QPointer<QActionGroup> m_pTransformGroup;
    QPointer<QAction> m_pProtectArea;
    QPointer<QAction> m_pInvertSelection;
    QPointer<QAction> m_pClearSelection;
    QPointer<QAction> m_pSameSize;
    QPointer<QDialog> m_pRotationDialog;
    QPointer<QOrvandoMdiArea> m_pMdiArea;
    int m_nSelectionSubTool = -1;
    bool m_bCoordinateActive = false;
    bool m_bRedCross = false;
    bool m_bBlueCross = false;
};
