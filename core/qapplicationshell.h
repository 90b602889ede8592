#pragma once
// The main window as the folders below it see it: the active project, the
// drawing-tool state, the grid and strip colours, the menus and the zoom
// box, the shell link, and what a project window asks of it as it opens,
// switches plane, saves and closes. The main window implements it; what it
// holds that only a folder above can name (the colour maps and the legend
// docks) it gives through the graphic tools' own shell, built on this one.
//
// It is no QObject: a view or dock finds it on the main window it is given
// or parented to (dynamic_cast). The main window's signals reach the views
// through connections it makes itself (connectProjectWindow).

#include <QString>

class QChildWindow;
class QColor;
class QDrawingToolState;
class QIMuvoShell;
class QMainWindow;
class QMdiSubWindow;
class QMacSetting;
class QMenu;
class QOrvandoDoc;
class QOrvandoMachine;
class QOrvandoMdiArea;
class QProjectDoc;
class QProjectHost;
class QProjectImage;

class QApplicationShell
{
public:
    virtual ~QApplicationShell();

    // The grid-colour id that shows no grid ("Nessuno").
    static constexpr int kGridColorNone = 16;

    // The main window itself: the parent of dialogs, the owner of docks.
    virtual QMainWindow *mainWindowWidget() = 0;

    // ---- the active project (null or false without one)
    virtual QOrvandoMdiArea *mdiArea() const = 0;
    virtual QChildWindow *activeChild() const = 0;
    virtual QProjectDoc *activeProjectDoc() const = 0;
    virtual QProjectImage *activeProjectImage() const = 0;
    virtual QOrvandoMachine *activeOrvandoMachine() const = 0;
    virtual bool isActiveDocProtected() const = 0;

    // ---- what every view and dock shares
    virtual QDrawingToolState *toolState() = 0;
    virtual int gridColorIndex() const = 0;
    // Colour and name of the current grid colour; untouched when unknown.
    virtual void currentGridColor(QColor &colour, QString &name) const = 0;
    virtual QColor stripTextColor() const = 0;
    // The link to the shell program; null before it is made.
    virtual QIMuvoShell *muvoShell() const = 0;
    // True while a shell request runs or a project window waits for one.
    virtual bool isShellWorkPending() const = 0;

    // ---- menus, edit and tool commands
    // Every action's enabled and checked state from the active project.
    virtual void updateMenus(bool refresh) = 0;
    // The zoom box shows the level without a zoom request coming back.
    virtual void setZoomComboIndex(int level) = 0;
    // The edit entries of the drawing view's context menu; false (menu
    // untouched) when none of them is enabled.
    virtual bool fillEditContextMenu(QMenu *menu) = 0;
    virtual void undo() = 0;
    // The colour bars show the flood colours of the active project.
    virtual void slot_showFloodColor() = 0;
    // The active project's command dock waits for Apply.
    virtual void slotCommandsModified() = 0;

    // ---- a project window's life
    // The main window's signals and slots wired to a new project window's
    // views (once, after it built them).
    virtual void connectProjectWindow(QProjectHost *window) = 0;
    virtual void showPanelsForView(int plane, bool drawing) = 0;
    virtual void updateActiveScene() = 0;
    virtual void refreshDockCommand(QOrvandoDoc *doc, bool refresh) = 0;
    // A window (null: the active one) shows or leaves its command plane: the
    // drawing view's command mode, the command dock in the place of the
    // article-build dock, and the menus that follow them.
    virtual void setCommandViewMode(bool on, QChildWindow *window) = 0;
    virtual void updateRecentFileList(const QString &fileName) = 0;
    // The machine path followed by the archive folder.
    virtual QString projectArchPath() const = 0;
    // The shifted view of a window about to write its file taken off (it
    // becomes the active window first), and put back after: -1 when a shown
    // shift could not be taken off.
    virtual int takeOffShiftedView(QProjectHost *window) = 0;
    virtual void putBackShiftedView(int n) = 0;
    // A closing window forgotten; with none left the start dialog comes back.
    virtual void forgetLastActiveChild(QMdiSubWindow *window) = 0;
    virtual void checkNoChildLeft() = 0;
    // The colour buttons of a machine configuration, filled from its
    // settings the first time, and one reference on them for a window that
    // opens a project of it; the window gives it back as it closes.
    virtual void loadDockColors(const QString &machineName, const QString &machineCfgName,
                                const QMacSetting *settings) = 0;
    // A window has closed: the measuring ends with the window it measured,
    // or with the last project window.
    virtual void endCoordinatesOf(QMdiSubWindow *window) = 0;

protected:
    QApplicationShell() = default;
    QApplicationShell(const QApplicationShell &) = default;
    QApplicationShell &operator=(const QApplicationShell &) = default;
};
