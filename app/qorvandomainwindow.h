#pragma once
// The main window: start-up, the frame around the MDI area, and the
// commands that reach the active project window through QChildWindow.
//
// Start-up, in this order (see orvandomain.cpp):
//   constructor  form, single-instance lock, settings, language
//   init         command line, machine folder, environment version
//   postInit     frame (initWindow), work-folder clean-up, relaunch
//                process, shell link, start dialog
//   show, postShow   the "-p" project or the start dialog
//
// A second instance ends inside the constructor with exit code 0; a too old
// environment makes init return false (exit code 1).

#include "graphictools/qgraphictoolsshell.h"
#include "graphictools/qmapdockcolors.h"

#include "qdrawingtoolstate.h"
#include "projviewplane.h"
#include "qgrhtoolsappsettings.h"
#include "toolsdefs.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QKeySequence>
#include <QFont>
#include <QLockFile>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QVector>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QFontComboBox;
class QAction;
class QActionGroup;
class QDlgGrhOptCoordinate;
class QDlgGrhOptRuota;
class QDlgToolSwitchColor;
class QDockInfoGui;
class QDockInfoMgl;
class QDockInfoSim;
class QDockOverView;
class QDockWidget;
class QIconLabel;
class QOrvandoHelp;
class QPushButton;
class QToolButton;
class QChildWindow;
class QComboBox;
class QDlgOpzioniFile;
class QDockBuildArt;
class QDockColor;
class QMapDockColor;
class QMacSetting;
class QDockCommand;
class QDockGrhTools;
class QGraphicsScene;
class QIMuvoShell;
class QMdiSubWindow;
class QMenu;
class QOrvandoDoc;
class QOrvandoMachine;
class QOrvandoMdiArea;
class QOrvandoRegistry;
class QProcess;
class QProjectChildWindow;
class QProjectDoc;
class QProjectHost;
class QProjectImage;
class QProjectView;
class QModuleManage;
class QSharedMemory;
class QSignalMapper;
class QToolBar;
class QWgtColorAss;

class QOrvandoMainWindow : public QMainWindow, public QGraphicToolsShell
{
    Q_OBJECT

public:
    // Start-dialog codes.
    enum eStartCode {
        eStartNewProject = 11,
        eStartLastProject = 21,
        eStartOpen = 31,
        eStartImport = 41,
        eStartBackToDialog = 51,
        eStartExit = 61,
        eStartConcatenate = 71,
        eStartRecentFiles = 81
    };

    QOrvandoMainWindow(QGraphicsScene *scene, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QOrvandoMainWindow() override;

    // ---- start-up
    // Reads the options ("-p", "-r", "-n", "-m", "-a") and checks the
    // environment version; false ends the program with exit code 1.
    bool init(QStringList args);
    bool checkEnvironmentVersion();
    void postInit();
    void postShow();
    // Shows the start dialog again, freshly painted.
    void showStartDialog();
    void updateWindowTitle();

    // ---- work-folder clean-up at start: only below a folder that holds a
    // machine, never outside it
    void cleanProjectArchive();
    void cleanMachineCodeFolders();
    void cleanDeviceDrawingFolders();
    void emptyFolder(const QString &folder);

    // The value after the first occurrence of option (exact, case-sensitive);
    // false when the option is missing or is the last argument.
    static bool optionValue(const QStringList &args, const QString &option, QString *value);
    // True when the folder holds a machine description.
    static bool isMachineFolder(const QString &path);
    // Where the demo machine is installed when no machine folder is stored.
    static QString demoMachineFolder();
    // The fixed key of the single-instance lock, and the folder of its key
    // file and lock file (empty where the key alone names the segment).
    static QString singleInstanceKey();
    static QString singleInstanceFolder();
    // The files a start opens before its window shows: the single-instance
    // lock file and the settings store's files.
    static QStringList startFiles();

    // ---- state read by other parts
    QStringList argumentList() const { return m_listArgs; }
    QString revisionText() const { return m_strRevision; }
    QString startupProject() const { return m_strStartupProject; }
    QOrvandoRegistry *registry() const { return m_pRegistry; }
    QGraphicsScene *sharedScene() const { return m_pScene; }
    QMainWindow *mainWindowWidget() override { return this; }
    QOrvandoMdiArea *mdiArea() const override { return m_pMdiArea; }
    QDlgOpzioniFile *startDialog() const { return m_pDlgOpzioniFile; }
    QProcess *relaunchProcess() const { return m_pRelaunchProcess; }
    QString projectsDefFolder() const { return m_strProjectsDefFolder; }
    QString repositoryDefFolder() const { return m_strRepositoryDefFolder; }
    QString projectLinkDefFolder() const { return m_strProjectLinkDefFolder; }
    QMapDockColors *mapDockColorsProject() override { return &m_mapDockColorsProject; }
    QDockGrhTools *dockGrhTools() const { return m_pDockGrhTools; }
    // The legends of the simulation, stitch and yarn-guide planes.
    QDockInfoSim *dockInfoSim() const override { return m_pDockInfoSim; }
    QDockInfoMgl *dockInfoMgl() const override { return m_pDockInfoMgl; }
    QDockInfoGui *dockInfoGui() const override { return m_pDockInfoGui; }
    // Shows the legend of a derived plane (4 simulation, 5 stitch, 6 yarn
    // guide) filled for the active project and hides the other two.
    void showLegendDocks(int plane);

    // ---- MDI area and the active project
    // Null when there is no active project window.
    QChildWindow *activeChild() const override;
    // These need the project window's class and are defined beside it.
    QProjectChildWindow *createMdiChild(QGraphicsScene *scene);
    QProjectDoc *activeProjectDoc() const override;
    QOrvandoDoc *activeOrvandoDoc() const;
    QProjectImage *activeProjectImage() const override;
    QOrvandoMachine *activeOrvandoMachine() const override;
    QDockBuildArt *activeDockBuildArt() const;
    QDockCommand *activeDockCommand() const;
    static QString strippedName(const QString &fullFileName);
    // Text of entry number (from 1) of the Window menu.
    QString windowMenuEntryText(int number, const QString &fileName) const;
    QMenu *windowMenu() const { return m_pWindowMenu; }

    // ---- file commands
    virtual void loadProject(const QString &ext, const QString &fileName);
    void openStartupProject();
    virtual bool showRecentFilesPopup();
    virtual void importProject();
    // Called by a project window as it closes: with none left, the panels
    // go and the start dialog comes back.
    void checkNoChildLeft() override;
    // The recent-file list (settings) and the ten actions that show it.
    void updateRecentFileList(const QString &fileName) override;
    void updateRecentFileActions();
    QAction *recentFileAction(int index) const; // 0..9, null before the first rebuild
    void closeFreeModeProject();
    void showNewChild(QProjectChildWindow *child);
    // The machine path followed by the archive folder of OrvCom.
    QString projectArchPath() const override;

    // ---- new-project helpers
    // Builds the document of a new project in the window and runs its
    // accessory set-up (the set-up dialog's first "Setup accessori").
    static bool createProjectDoc(QOrvandoMainWindow *mainWindow, QProjectChildWindow *child);
    // Wires a project window's views to this window's signals and slots.
    void connectProjectWindow(QProjectHost *window) override;
    int hideAllChildren(const QList<QMdiSubWindow *> &children);
    void showAllChildren(const QList<QMdiSubWindow *> &children, int index);
    void hideVisibleDocks(QVector<QWidget *> &docks);

    // ---- frame
    void loadLanguage(bool ask);
    void updateMenus(bool refresh) override;
    void showPanelsForView(int plane, bool mode) override;

    // ---- what the drawing views use of the main window
    // The drawing-tool state shared by every drawing view, dock and dialog;
    // the methods below hand on to it.
    QDrawingToolState *toolState() override { return &m_toolState; }
    // The drawing-tool parameters shared by every drawing view.
    QGrhToolsAppSettings *grhToolsAppSettings() { return m_toolState.grhToolsAppSettings(); }
    // The current engine tool (a ToolsId).
    int currentTool() const { return m_toolState.currentTool(); }
    // Makes an engine tool current in the shared parameters and shows it as
    // chosen in the graphic-tools dock; false (and nothing changed) for an id
    // the engine does not know.
    bool setCurrentTool(int toolId) { return m_toolState.setCurrentTool(toolId); }
    // Whether the active window's plane and mode let an engine tool draw;
    // a selection tool allowed there starts from a reset area.
    bool isToolAllowed(int toolId);
    // Keeps the chosen tool where it is allowed, otherwise falls back to the
    // remembered one or to no tool.
    void validateCurrentTool();
    // The selection tool of a placed area's shape made current (drawing and
    // module import): the shape's area operation, the area floated (an
    // imported picture floats already and stays as it is), then the tool.
    void selectAreaRectTool();
    void selectAreaEllipseTool();
    void selectAreaCircleTool();
    void selectAreaFreeTool();
    // Shows the zoom level in the zoom box without a zoom request coming back.
    void setZoomComboIndex(int level) override;
    int zoomComboLevel() const { return m_nZoomComboLevel; }
    // Text of a status-bar field: ids 0 to 5 and 9; 7 and 8 are the first
    // and second text of the "Coordinate" field.
    QString statusFieldText(int id) const;
    void resetCoordinateFields();

    // ---- command surface: frame, actions, menus, enabling, switching
    struct GridColorEntry {
        QColor colour;
        QString name;
    };
    const QHash<int, GridColorEntry> &gridColorTable() const { return m_gridColorTable; }
    int gridColorIndex() const override { return m_nGridColorIndex; }
    void currentGridColor(QColor &colour, QString &name) const override;
    // The grid-colour button's icon for a colour (grid picture over a colour band).
    static QIcon gridColorIcon(const QColor &colour);

    void savePlacement();
    void restorePlacement();
    bool isArticleBuildPending() const;
    // Selection state of the active image, 0 to 7 (0 without a project).
    int controlPointsState() const;
    bool isProtectAreaActive() const { return m_toolState.isProtectAreaActive(); }
    bool isTransformActive() const { return m_toolState.isTransformActive(); }
    bool isSameSizeChecked() const { return m_toolState.isSameSizeChecked(); }
    bool isActiveDocProtected() const override;
    void uncheckAreaOperations() { m_toolState.uncheckAreaOperations(); }
    void updateEditActions(int toolId);
    void setAreaOperationActions(QChildWindow *window);
    void forgetLastActiveChild(QMdiSubWindow *window) override;
    void endCoordinatesOf(QMdiSubWindow *window) override;
    void setCommandViewMode(bool on, QChildWindow *window) override;
    void updateActiveScene() override;
    // What the active project looks like to the enabling rules; every
    // field false (but unshifted) without a project.
    struct MenuState;
    MenuState menuState() const;
    // Sets what the menu rules decide from a state (updateMenus' steps 4 and 7).
    void applyMenuRules(const MenuState &state);
    // What the edit actions' rules read: the chosen tool's mask and the
    // selection, or what an area operation holding the area leaves.
    struct EditState;
    struct HeldState;
    // Sets what the edit rules decide (updateEditActions' step 6; the fill
    // actions, which also choose a fill mode, are not among them) and what
    // the rules while an area is held decide (setAreaOperationActions).
    void applyEditRules(const EditState &state);
    void applyHeldRules(const HeldState &state);

    QAction *actionByText(const QString &text) const; // first action with that (source-language) text, tests
    QToolBar *toolBarByName(const QString &objectName) const;
    QDockOverView *dockOverView() const { return m_pDockOverView; }
    QDockColor *dockColor(int plane) const;
    QList<QDockWidget *> legendDocks() const;
    QIconLabel *statusField(int order) const { return order >= 0 && order < 8 ? m_pStatusFields[order] : nullptr; }
    QComboBox *zoomCombo() const;
    QToolButton *gridColorButton() const { return m_pGridColorButton; }
    bool isBlinking() const { return m_bBlinking; }
    QTranslator *programTranslator() { return &m_translatorOrvando; }
    QTranslator *toolkitTranslator() { return &m_translatorQt; }
    QTranslator *orvExtTranslator() { return &m_translatorOrvExt; }
    QTranslator *orvComTranslator() { return &m_translatorOrvCom; }

signals:
    void signalBlinkColor(const bool blinking, const bool phase);
    void signal_actionUndo();
    void signal_actionRedo();
    void signal_toolChanging(QAbstractButton *current, QAbstractButton *previous);
    void signal_grhToolChanging(ToolsId current, ToolsId previous);
    void signal_toolReset(const bool reset);
    void signal_updateViewsScrollSize();

public slots:
    void slotDlgOpzioni(const int code);
    virtual void newProjectFile();
    virtual void open();
    virtual void Concatena();
    void openRecentFile();
    void openLast();
    void save();
    void saveAs();
    void closeProject();
    void importImage();
    void exportImage();
    void printPreview();
    void print();
    void exitW();
    void propertyProj();
    void memo();
    void report();
    void esci();
    void updateWindowMenu();
    void slotMappedActiveSubWindow(QWidget *window);
    void onSubWindowActivated(QMdiSubWindow *window);
    void slot_cleanDockColorsProject(QString machineName, QString machineCfgName);
    void slot_cleanDockColorsModule(QString machineName, QString machineCfgName);
    void updateStatusBar(quint32 id, QString text);
    void updateStatusBar(quint32 id, QString first, QString second);
    void updateMenus();
    void toolButtonClicked(QAbstractButton *button);
    void slot_updateSwitchColor();
    void slot_updateRedCross(const QPoint point);
    void slot_updateBlueCross(const QPoint point);
    void slot_changeDocSize(qint32 width, qint32 height, qint32 row, qint32 count, qint32 operation, bool stretch,
                            bool undoRedo, bool endOfStep, bool temporary);
    void slot_changeRowsSelected(qint32 first, qint32 last);
    void slotCommandsModified() override;

    // ---- command surface (frame, switching, language, about)
    void blink();
    void timeBlink();
    void TimerMain();
    void slot_DockColorCylinder(bool visible);
    void slot_DockColorVMgl(bool visible);
    void slot_DockColorVMap(bool visible);
    void slot_DockColorVShp(bool visible);
    void helpOrvando();
    void helpProject();
    void helpProjectLav();
    void helpFree();
    void slotVellPlaneHelp();
    void aboutOrvando();
    void slot_changeLanguage();
    void coordinate();
    void slot_toggleOverview();
    void slotShowCoordinateRed(bool show, bool reset);
    void slotShowCoordinateBlu(bool show, bool reset);
    void slotCoordinateAttive(bool active);
    void slot_toolClicked(QWidget *widget);
    void slot_highlightRowsSelected(qint32 first, qint32 last);

    // ---- slots of commands built elsewhere; inert until they arrive
    // (see qorvandomainwindowpending.cpp)
    void saveOnNewSize();
    void undo() override;
    void redo();
    void sposta();
    void cut();
    void copy();
    void paste();
    void remove();
    void esc1();
    void esc2();
    void slot_toolButtGridColorClicked();
    void slot_changeGridColor(QAction *action);
    void zoomP();
    void zoomM();
    void zoomL(int index);
    void changeStripTextColor();
    void allRanks();
    void allNeedles();
    void slot_areaOperationTriggered(QAction *action);
    void slot_areaOperationAction(qint32 operation, bool flag);
    void trasparenza();
    void proteggiColori();
    void slot_toggleView_4cad();
    void slot_toggleView_8cad();
    void slotOpenBuildArt();
    void slotManagePatC();
    void slotProtectedMode();
    void slotFreeCmdModeLockUnlock();
    void slotFreeCmdModeExi();
    void slotFreeCmdModeEnt();
    void slotManagePatM();
    void slotAssociaPatM();
    void slotFreeCmdReport();
    void slotFreeCmdMemo();
    void slotFreeCmdImport();
    void slotFreeCmdExport();
    void slotFreeCmdUndoImport();
    void slotVellPlaneImportPlane();
    void slotVellPlaneAssignColors();
    void slotUpdateVellSim();
    // ---- codification, sending and closing (qorvandomainwindowcodify.cpp,
    // qorvandomainwindowclose.cpp)
public:
    // The link to the shell program; null before postInit.
    QIMuvoShell *muvoShell() const override { return m_pMuvoShell; }
    // True while a shell request runs or a project window waits for one.
    bool isShellWorkPending() const override;
    // The files directly inside the machine's code and drawing-code folders
    // are deleted (emptied at close).
    void emptyCodeFoldersAtClose();
    // The "-a" program started again with "NOINTRO"; false when none is
    // named or the file is missing.
    bool relaunchCallingProgram();

public slots:
    // ---- pattern and module commands (qorvandomainwindowmodules.cpp)
    void moduliPattern();

public:
    // The colour rows of the active project's cylinder colours that the
    // drawing uses (no parent; the caller deletes them).
    QList<QWgtColorAss *> moduleColourAssociations();
    // The module chosen in the manager placed as the selected area, scaled
    // and brought into the machine's colours; true when it was placed.
    bool importModuleImage(QModuleManage *manager);
    // The colour zones of the cylinder plane replaced by the modules the
    // manager associated with their colours; the colours refused for
    // holding too many zones.
    QList<int> replaceModuleZones(QModuleManage *manager);
    // Largest number of zones of one colour replaced by a module.
    static constexpr int kModuleZoneLimit = 50;

public slots:
    void slotCodifyHdd();
    void slotCodifyMac();
    void slotCodifyUsb();
    void slotSendingMac();
    void slotZelvor();
    void slotBrimelDbgDev();
    void slotDebugInfo();

protected:
    void closeEvent(QCloseEvent *event) override;
    // A taller window may give the graphic tools their one-column form back.
    void resizeEvent(QResizeEvent *event) override;

private:
    void codifyToTarget(int target);

public slots:
    // ---- machine-commands dock (qorvandomainwindowcommands.cpp)
public:
    // Sets the active project's command dock up for a document; with
    // refresh its buttons follow the pending state at once.
    void refreshDockCommand(QOrvandoDoc *doc, bool refresh) override;

    // ---- free-command mode (qorvandomainwindowfreemode.cpp)
    // The panels of the active project window into or out of free-command mode.
    void setFreeModePanels(bool on);
    // The command dock's OK becomes pending (free mode started afresh).
    void commandsApplied();
    // Free-command mode started again with a realignment.
    void slotFreeCmdModeRes();
    // What follows the protection of a project, by the command or by a new
    // size: no drawing tool, and the cylinder colours chosen again among
    // those its drawing uses.
    void afterProtectionOn(QProjectChildWindow *child);

public slots:

private:
    void setupUi();
    // Ends the start with 1, after a message naming it, when one of the
    // start files is there but is no ordinary file, a settings file is
    // larger than any the program writes, one of their locks or its guard
    // is a link, or a lock that nobody holds cannot be removed; removes a
    // lock file or guard that no process holds.
    void refuseStartFileThatIsNoFile();
    // What is wrong with a start file.
    enum eStartFileFault { eStartFileLink, eStartFileNotFile, eStartFileTooLarge, eStartFileStuckLock };
    // The message naming the start file and what is wrong with it, in the
    // system's language, then the end of the start with 1.
    [[noreturn]] void refuseStartFile(eStartFileFault fault, const QString &path);
    // Says once, naming the file, that the settings cannot be written: the
    // choices of this run (the language first) are not kept.
    void tellSettingsNotKept();
    void takeSingleInstanceLock();
    void createSingleInstanceSegment(const QString &keyFile);
    // Ends the process with a failure and a message on stderr (test mode only).
    [[noreturn]] static void refuseSecondInstanceInTestMode(QLockFile *lock);
    void useDemoMachineIfNeeded();
    // Stores "-n" when the machine folder in use describes that machine;
    // otherwise warns and keeps the stored name.
    void takeMachineNameOption(const QString &name);
    void initWindow();
    void initDefaultFolders();
    // Steps after the close question of the close-project commands.
    void finishCloseProject(QProjectChildWindow *child);
    // The show-allowed flags of the graphic-tools dock and the colour bars.
    void setPanelsAllowed(bool allowed);
    // "File salvato" after a successful save; undo and redo are gone.
    void noteSaved();

    // Steps of initWindow and postInit filled by the frame, action, menu,
    // tool and shell-link code.
    void createGridColorTable(); // grid-colour table
    void createActions();        // every action of the main window
    void createStatusBar();      // status-bar fields
    void createToolButtons();    // undo and redo tool buttons
    void createMenus();          // menu bar
    void createToolBars();       // toolbars
    void createDockWindows();    // docks serving every project
    void giveToolsDockItsHeight();
    void createShellLink();      // link to the shell program

    // ---- start-up members
    QOrvandoRegistry *m_pRegistry = nullptr;
    QSharedMemory *m_pSingleInstance = nullptr;
    // Beside the segment's key file; held for the whole run (see takeSingleInstanceLock).
    std::unique_ptr<QLockFile> m_pInstanceLock;
    QGraphicsScene *m_pScene = nullptr;
    QStringList m_listArgs;
    QString m_strRevision;
    QString m_strStartupProject;
    QProcess *m_pRelaunchProcess = nullptr;
    QIMuvoShell *m_pMuvoShell = nullptr;
    QDlgOpzioniFile *m_pDlgOpzioniFile = nullptr;
    QString m_strProjectsDefFolder;
    QString m_strRepositoryDefFolder;
    QString m_strProjectLinkDefFolder;
    QTranslator m_translatorOrvando;
    QTranslator m_translatorQt;
    QTranslator m_translatorOrvExt;
    QTranslator m_translatorOrvCom;

    // ---- MDI area
    QOrvandoMdiArea *m_pMdiArea = nullptr;
    QSignalMapper *m_pWindowMapper = nullptr;
    QMenu *m_pWindowMenu = nullptr;
    QAction *m_pCloseAct = nullptr;
    QAction *m_pCloseAllAct = nullptr;
    QAction *m_pTileAct = nullptr;
    QAction *m_pCascadeAct = nullptr;
    QAction *m_pNextAct = nullptr;
    QAction *m_pPreviousAct = nullptr;
    QAction *m_pSeparatorAct = nullptr;

    // ---- frame
    QDockGrhTools *m_pDockGrhTools = nullptr;
    QDockColor *m_pDockColorCylinder = nullptr;
    QDockColor *m_pDockColorVellKnit = nullptr;
    QDockColor *m_pDockColorVellMap = nullptr;
    QDockColor *m_pDockColorVellShape = nullptr;
    QToolBar *m_pToolBarGrhOptions = nullptr;
    QMapDockColors m_mapDockColorsProject; // categories 0 to 3, 5 and 6
    QMapDockColors m_mapDockColorsModule;  // categories 5 and 6
    QMapDockColors m_mapDockColorsStitch;  // category 5
    QColor m_colorStripText;

    // Geometry of the colour docks when last hidden, shared by the process.
    static QRect s_rectDockColorCylinder;
    static QRect s_rectDockColorVell;

    // ---- file commands
    QAction *m_pRecentFileActs[10] = {};

    // ---- the drawing views' side
    QDrawingToolState m_toolState;
    QPointer<QComboBox> m_pZoomCombo;
    int m_nZoomComboLevel = 1;
    QAbstractButton *m_pUndoToolButton = nullptr;
    QAbstractButton *m_pRedoToolButton = nullptr;
    QString m_strStatusTexts[10];
    QString m_strCoordinateTexts[2];

    // ---- command surface members
    // The actions and the enabling rules are tables, one row per action or
    // rule (qorvandomainwindowactions.cpp, qorvandomainwindowenabling.cpp).
    struct ActionRow;
    template <class State> struct Rule;
    struct IconRule;
    static const QVector<ActionRow> &actionRows();
    static const QVector<Rule<MenuState>> &menuRules();
    static const QVector<IconRule> &iconRules();
    static const QVector<Rule<EditState>> &editRules();
    static const QVector<Rule<HeldState>> &heldRules();
    QString helpActionText(int kind) const;
    void createViewWidgets();
    void createHelpObjects();
    void setActionIcon(QAction *action, const QString &file);
    void rememberDockGeometry(QDockWidget *dock, QRect &geometry, bool visible);
    QAction *newAction(const QString &icon, const QString &text, const QKeySequence &shortcut, const QString &tip,
                       QObject *parent = nullptr);

    QHash<int, GridColorEntry> m_gridColorTable;
    int m_nGridColorIndex = 0;
    QToolButton *m_pGridColorButton = nullptr;
    QActionGroup *m_pGridColorGroup = nullptr;

    QIconLabel *m_pStatusFields[8] = {};
    QDockOverView *m_pDockOverView = nullptr;
    QDockInfoMgl *m_pDockInfoMgl = nullptr;
    QDockInfoGui *m_pDockInfoGui = nullptr;
    QDockInfoSim *m_pDockInfoSim = nullptr;
    QTimer m_timerBlink;
    QTimer m_timerMain;
    bool m_bBlinking = false;
    bool m_bBlinkPhase = false;
    bool m_bFreeCmdIconPhase = true;
    bool m_bBuildArtIconPhase = true;
    // A resize left the engine's undo step open for the next one (ranks
    // inserted above and below a rank): the side columns keep one copy for
    // the whole step, taken before its first resize.
    bool m_bResizeStepOpen = false;
    // Guarded: a window deleted meanwhile reads as none.
    QPointer<QMdiSubWindow> m_pLastActiveChild;

    QOrvandoHelp *m_pHelpMain = nullptr;
    QOrvandoHelp *m_pHelpOrvando = nullptr;
    QOrvandoHelp *m_pHelpFree = nullptr;
    QOrvandoHelp *m_pHelpVell = nullptr;

    QMenu *m_pFileMenu = nullptr;
    QMenu *m_pEditMenu = nullptr;
    QMenu *m_pViewMenu = nullptr;
    QMenu *m_pToolsMenu = nullptr;
    QMenu *m_pOptionsMenu = nullptr;
    QMenu *m_pOperationsMenu = nullptr;
    QMenu *m_pHelpMenu = nullptr;
    QToolBar *m_pFileToolBar = nullptr;
    QToolBar *m_pViewToolBar = nullptr;
    QToolBar *m_pToolsToolBar = nullptr;
    QToolBar *m_pProcessingToolBar = nullptr;
    QToolBar *m_pBuildArtToolBar = nullptr;
    QToolBar *m_pFreeCmdToolBar = nullptr;
    QToolBar *m_pVellToolBar = nullptr;
    QToolBar *m_pToolBarTextOptions = nullptr;
    QAction *m_pGrhToolsHelpAct = nullptr;
    QList<QWidget *> m_listTextOptionWidgets;
    // Tool buttons and option toolbars (qorvandomainwindowoptionbars.cpp).
    QButtonGroup *m_pToolButtonGroup = nullptr;
    QFontComboBox *m_pTextFontCombo = nullptr;
    QComboBox *m_pTextSizeCombo = nullptr;
    QOrvandoHelp *m_pHelpGrhTools = nullptr;
    void createOptionToolBars();

    // actions, by table
    QAction *m_pNewAct = nullptr, *m_pOpenAct = nullptr, *m_pOpenLastAct = nullptr, *m_pSaveAct = nullptr,
            *m_pSaveAsAct = nullptr, *m_pCloseProjectAct = nullptr, *m_pNewSizeAct = nullptr,
            *m_pConcatenaAct = nullptr, *m_pConnectMacAct = nullptr, *m_pHelpProjectAct = nullptr,
            *m_pHelpProjectLavAct = nullptr, *m_pImportImageAct = nullptr, *m_pExportImageAct = nullptr,
            *m_pPrintPreviewAct = nullptr, *m_pPrintAct = nullptr, *m_pExitAct = nullptr;
    QAction *m_pUndoAct = nullptr, *m_pRedoAct = nullptr, *m_pSpostaAct = nullptr, *m_pCutAct = nullptr,
            *m_pCopyAct = nullptr, *m_pPasteAct = nullptr, *m_pRemoveAct = nullptr, *m_pEsc1Act = nullptr,
            *m_pEsc2Act = nullptr;
    QAction *m_pPropertyAct = nullptr, *m_pMemoAct = nullptr, *m_pReportAct = nullptr, *m_pCoordinateAct = nullptr,
            *m_pBlinkAct = nullptr, *m_pGridAct = nullptr, *m_pZoomPAct = nullptr, *m_pZoomMAct = nullptr;
    QPushButton *m_pZoomPButton = nullptr, *m_pZoomMButton = nullptr, *m_pStripTextColorButton = nullptr;
    QAction *m_pLanguageAct = nullptr, *m_pAllRanksAct = nullptr, *m_pAllNeedlesAct = nullptr;
    QActionGroup *m_pFillGroup = nullptr, *m_pFlipGroup = nullptr, *m_pRotateGroup = nullptr,
                 *m_pTranslateGroup = nullptr, *m_pTransformGroup = nullptr, *m_pProtectionGroup = nullptr;
    QAction *m_pFillNoAct = nullptr, *m_pFillFgAct = nullptr, *m_pFillBgAct = nullptr, *m_pFlipVAct = nullptr,
            *m_pFlipHAct = nullptr, *m_pSameSizeAct = nullptr, *m_pRotateAct = nullptr, *m_pTraslaVOAct = nullptr,
            *m_pTraslaVAct = nullptr, *m_pTraslaOAct = nullptr, *m_pScaleAct = nullptr, *m_pDragTraceAct = nullptr,
            *m_pDragFillAct = nullptr, *m_pSavePatternAct = nullptr, *m_pModulesAct = nullptr,
            *m_pTrasparenzaAct = nullptr, *m_pProteggiColoriAct = nullptr, *m_pProteggiAreaAct = nullptr,
            *m_pInvertiSelAct = nullptr, *m_pTogliSelAct = nullptr;
    QAction *m_pCodifyHddAct = nullptr, *m_pCodifyMacAct = nullptr, *m_pCodifyUsbAct = nullptr,
            *m_pZelvorAct = nullptr, *m_pBrimelAct = nullptr, *m_pDebugInfoAct = nullptr;
    QAction *m_pAboutAct = nullptr, *m_pHelpOrvandoAct = nullptr;
    QAction *m_pBuildArtAct = nullptr, *m_pManagePatCAct = nullptr, *m_pProtectedModeAct = nullptr;
    QAction *m_pFreeLockAct = nullptr, *m_pFreeAutoAct = nullptr, *m_pFreeManuAct = nullptr,
            *m_pManagePatMAct = nullptr, *m_pAssociaPatMAct = nullptr, *m_pFreeReportAct = nullptr,
            *m_pFreeMemoAct = nullptr, *m_pFreeImportAct = nullptr, *m_pFreeExportAct = nullptr,
            *m_pFreeUndoImportAct = nullptr, *m_pHelpFreeAct = nullptr;
    QAction *m_pVellImportPlaneAct = nullptr, *m_pVellAssignColorsAct = nullptr, *m_pHelpVellAct = nullptr;
    QAction *m_pOverviewAct = nullptr, *m_pView4Act = nullptr, *m_pView8Act = nullptr;
    // ---- drawing tools: the tool picked in the graphic-tools dock and the
    // tool options, carried to the drawing engine (qorvandomainwindowtools.cpp)
public slots:
    void slot_grhToolClicked(qint32 paletteId);
    void noFill();
    void fillForeground();
    void fillBackground();
    void slotCurrentFontChangedGrhTxt(const QFont &font);
    void slotCurrentFontSizeChanged(const QString &size);
    void slotToggledButBold(bool on);
    void slotToggledButItalic(bool on);
    void slotToggledButUnderline(bool on);
    void slotToggledButHorizontal();
    void slotToggledButVertical();
    void helpTool();

private:
    // After a dock choice with an active window: the drawing view prepares
    // the tool, the menus follow it, and the drawing-size tool opens its
    // dialog.
    void finishDockTool(int dockId);
    // ---- end of drawing tools
    // ---- edit commands and area operations (qorvandomainwindowedit.cpp)
public slots:
    void capovolgiV();
    void capovolgiO();
    void traslaVO();
    void traslaV();
    void traslaO();
    void scala();
    void dragTrace();
    void dragFill();
    void savePattern();
    void proteggiArea();
    void invertiSelezione();
    void togliSelezione();
    void slot_enableMouseRotate(bool on);

public:
    // Cancels the pending area copy of every project window.
    void escapeCopyAreaAllChildren();
    // Hands the tool parameters to the engine and repaints the active view.
    void updateToolOption();
    // The edit entries for the drawing view's context menu; false (menu
    // untouched) when none of them is enabled.
    bool fillEditContextMenu(QMenu *menu) override;
    QColor stripTextColor() const override { return m_colorStripText; }

private:
    // Sends an edit code to the active window after the SCS question;
    // false when there is no project or the question was answered No.
    bool editOnActive(int code, bool askAlways);
    // The select value of a selection tool, the area floated, the tool made current.
    void selectAreaPreset(int engineTool);
    // The tool state's area preset of an engine control-point set.
    void selectAreaTool(int controlPointSet);
public:
    // Turns the shifted view of n feeds (4 or 8) on or off on the active
    // project; the drawing gets or loses the n rows it needs.
    void toggleShiftedView(int n);
    // The shift shown on the active project, taken off (0 when none): a
    // save writes the drawing unshifted and puts the shift back after.
    int takeOffShiftedView();
    // The same for a project window about to write its file from its own
    // close: it becomes the active one first. -1 when it shows a shift that
    // could not be taken off.
    int takeOffShiftedView(QProjectHost *window) override;
    void putBackShiftedView(int n) override;
private:
    int m_nGridColorBeforeNone = 0;
    // ---- end of edit commands

    // ---- colour bars: the colour maps of the machine configurations shown
    // in the four colour bars (qorvandomainwindowcolours.cpp)
public:
    void attachColorDock(QMapDockColor *entry, QDockColor *dock, int category);
    void fillColorCategory(const QString &machineName, const QString &machineCfgName, const QMacSetting *settings,
                           int category);
    void refreshColorBars(const QString &machineName, const QString &machineCfgName);
    void loadDockColors(const QString &machineName, const QString &machineCfgName,
                        const QMacSetting *settings) override;
    // A colour picked in a plane (button 1 left, 2 right) shown in its bar;
    // the tool that was current before the pick comes back.
    void setCurrentColor(int plane, int button, int index) { m_toolState.setCurrentColor(plane, button, index); }
    void refreshToolSwitchColor(bool show);
    // The colour bars and the tool dock follow the active project (menu refresh).
    void updateColourBarsState(bool projectActive, bool ranksAllowed, bool restricted, int plane);

public slots:
    void slot_showFloodColor() override;

private:
    // The bar of a picked colour shows it (the tool state's colourPicked).
    void showPickedColour(int plane, int button, int index);
    // ---- end of colour bars

    // ---- tool dialogs: colour switch, coordinates, rotation, colour
    // attributes and drawing size (qorvandomainwindowdialogs.cpp)
public:
    // Creates the colour-switch, coordinates and rotation dialogs, hidden,
    // and wires them to the colour bars and to this window.
    void createToolDialogs();
    QDlgToolSwitchColor *switchColorDialog() const { return m_pDlgToolSwitchColor; }
    QDlgGrhOptCoordinate *coordinateDialog() const { return m_pDlgCoordinate; }
    QDlgGrhOptRuota *rotationDialog() const { return m_pDlgRuota; }
    bool isRotationDialogVisible() const { return m_toolState.isRotationDialogVisible(); }
    // Which measuring cross is shown.
    bool isRedCrossShown() const { return m_toolState.isRedCrossShown(); }
    bool isBlueCrossShown() const { return m_toolState.isBlueCrossShown(); }
    // The blink dialog of planes 0 to 3; the blink timer follows its OK.
    void blinkColorsDialog();

public slots:
    void slot_triggeredChangeDocSize();
    void ruota();
    void slot_areaRotateConfirm();
    void slot_areaRotateCancel();

private:
    void endRotation();
    // Another window than the one "Ruota" was given for comes to the
    // front (front null: none is left): the rotation ends as "Esci" ends it.
    void endRotationOnOtherWindow(QMdiSubWindow *front);
    // The crosses taken off the window's view, the measuring ended and its
    // dialog hidden: the next measuring starts from the size of its project.
    void endMeasuring(QProjectChildWindow *child);
    // Needles and ranks of the drawing a window's view shows (the command
    // plane by the rows it shows); empty without a view.
    static QSize shownDrawingSize(const QProjectChildWindow *child);
    // The coordinates dialog counts with the size of the active window's
    // shown drawing, both crosses counted again with it, and that window
    // becomes the measured one; false without a project window.
    bool giveCoordinateDialogTheShownSize();
    // One cross of the view counted again with the dialog's size: the
    // dialog takes it, its "Coordinate" text follows while it is shown and
    // is empty while it is off; a cross the drawing does not hold goes back
    // to its corner.
    void recountCross(QProjectView *view, bool red);
    // The dialog shown, a cross shown or the mouse given to the crosses.
    bool isMeasuring() const;
    // The measured window shows a drawing of another size (another plane,
    // the command plane, a larger or smaller drawing): the dialog and the
    // "Coordinate" texts follow the drawing now shown (its size and its
    // crosses).
    void measureShownDrawing();
    // Another window than the measured one comes to the front: the
    // measuring ends.
    void endMeasuringOnOtherWindow(QMdiSubWindow *window);
    // Another window comes to the front (front null: none is left): every
    // tool and dialog that serves one project window ends in the window it
    // was opened for (rotation, measuring, colour switch, protected area,
    // area translated, scaled or spread).
    void endToolsOfOtherWindows(QMdiSubWindow *front);
    // The "Coordinate" text of a cross on a cell of the active window's
    // drawing; empty without a project.
    QString crossText(const QPoint &point) const;
    // False while the active window is measured and the coordinates dialog
    // counts with another size than the drawing shown (asserted at every
    // cross move).
    bool dialogCountsTheShownDrawing() const;
    QDlgToolSwitchColor *m_pDlgToolSwitchColor = nullptr;
    QDlgGrhOptCoordinate *m_pDlgCoordinate = nullptr;
    // The window whose size the coordinates dialog was given.
    QPointer<QMdiSubWindow> m_pMeasuredChild;
    QDlgGrhOptRuota *m_pDlgRuota = nullptr;
    // The window "Ruota" was given for, until the rotation ends.
    QPointer<QMdiSubWindow> m_pRotatedChild;
    // ---- end of tool dialogs
};

// The conditions the enabling rules read, computed once per refresh.
struct QOrvandoMainWindow::MenuState {
    bool project = false, idle = false, unshifted = true, modified = false, commandMode = false,
         articleBuild = false, free = false, protectedMode = false, scsControl = false, confirmed = false,
         accConfirmed = false, elaDev = false, attention = false, loaded = false, readOnly = false,
         freeScsControl = false, workScsSize = false, locked = false, reportShown = false,
         importUndoable = false, dockShown = false, dockApply = false, dockOk = false,
         buildArtHidden = true, canUndoAny = false, canUndo = false, canRedo = false,
         memoOnlyModified = false;
    int plane = -1;
    int shift = 0;
    bool drawPlane() const { return isDrawingPlane(plane); }
    bool vellPlane() const { return plane >= eProjViewPlaneVellKnit && plane <= eProjViewPlaneVellShape; }
    bool scsOrProtected() const { return scsControl || protectedMode; }
    // Conditions several rules share.
    bool saveable() const { return (project && !(idle && commandMode)) || free; }
    bool shiftable() const { return project && drawPlane() && !articleBuild && !commandMode && !modified; }
    bool codifiable() const
    {
        const bool normal = !free && project && !modified && confirmed && !articleBuild && elaDev && !readOnly && idle;
        const bool freeCoded = free && project && !modified && dockShown && !dockApply && !dockOk;
        return unshifted && (normal || freeCoded);
    }
    bool freeLockEnabled() const { return project && !articleBuild && !readOnly && idle && !modified && confirmed; }
    bool freeAutoEnabled() const { return free && !reportShown; }
    bool freeDockIdle() const { return free && dockShown && !dockApply && !reportShown; }
};

// What the edit rules read: the chosen tool's action mask and the selection.
struct QOrvandoMainWindow::EditState {
    quint32 mask = 0;
    int state = 0;             // controlPointsState
    bool selected = false;     // an area, and no protected area
    bool rect = false;         // a rectangle, and no protected area
    bool pasteReady = false;   // the engine has something to paste on this plane
    bool colourArea = false;   // the selection takes the area of a colour
    bool protectedMode = false;
    bool has(quint32 bits) const { return (mask & bits) != 0; }
    bool modules() const { return has(0x800) && !protectedMode; }
};

// What the rules read while an area operation holds the area.
struct QOrvandoMainWindow::HeldState {
    enum Transform { None, Scale, DragTrace, DragFill, SavePattern, Other };
    int state = 0;              // controlPointsState
    bool rotating = false;      // the rotation dialog is visible
    bool flipping = false;      // the flip group has a checked action
    bool translating = false;   // the translate group has a checked action
    Transform transform = None; // the transform group's checked action
    bool planeOk = false;       // a window, not on plane 5 or 6, no article build
    bool protectedMode = true;  // true without a window
    bool modules() const { return planeOk && !protectedMode; }
};
