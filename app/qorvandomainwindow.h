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

#include "graphictools/qmapdockcolors.h"

#include "qgrhtoolsappsettings.h"
#include "toolsdefs.h"

#include <QColor>
#include <QLockFile>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

#include <memory>

class QAbstractButton;
class QAction;
class QChildWindow;
class QComboBox;
class QDlgOpzioniFile;
class QDockBuildArt;
class QDockColor;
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
class QProjectImage;
class QSharedMemory;
class QSignalMapper;
class QToolBar;

class QOrvandoMainWindow : public QMainWindow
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
    // file (empty where the key alone names the segment).
    static QString singleInstanceKey();
    static QString singleInstanceFolder();

    // ---- state read by other parts
    QStringList argumentList() const { return m_listArgs; }
    QString revisionText() const { return m_strRevision; }
    QString startupProject() const { return m_strStartupProject; }
    QOrvandoRegistry *registry() const { return m_pRegistry; }
    QGraphicsScene *sharedScene() const { return m_pScene; }
    QOrvandoMdiArea *mdiArea() const { return m_pMdiArea; }
    QDlgOpzioniFile *startDialog() const { return m_pDlgOpzioniFile; }
    QProcess *relaunchProcess() const { return m_pRelaunchProcess; }
    QString projectsDefFolder() const { return m_strProjectsDefFolder; }
    QString repositoryDefFolder() const { return m_strRepositoryDefFolder; }
    QString projectLinkDefFolder() const { return m_strProjectLinkDefFolder; }
    QMapDockColors *mapDockColorsProject() { return &m_mapDockColorsProject; }
    QDockGrhTools *dockGrhTools() const { return m_pDockGrhTools; }

    // ---- MDI area and the active project
    // Null when there is no active project window.
    QChildWindow *activeChild() const;
    // These need the project window's class and are defined beside it.
    QProjectChildWindow *createMdiChild(QGraphicsScene *scene);
    QProjectDoc *activeProjectDoc() const;
    QOrvandoDoc *activeOrvandoDoc() const;
    QProjectImage *activeProjectImage() const;
    QOrvandoMachine *activeOrvandoMachine() const;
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
    void checkNoChildLeft();
    // The recent-file list (settings) and the ten actions that show it.
    void updateRecentFileList(const QString &fileName);
    void updateRecentFileActions();
    QAction *recentFileAction(int index) const; // 0..9, null before the first rebuild
    void closeFreeModeProject();
    void showNewChild(QProjectChildWindow *child);
    // The machine path followed by the archive folder of OrvCom.
    QString projectArchPath() const;

    // ---- new-project helpers
    // Builds the document of a new project in the window and runs its
    // accessory set-up; false when given up (the window then stays) or when
    // the machine cannot be loaded (the window is then removed and closed).
    static bool createProjectDoc(QOrvandoMainWindow *mainWindow, QProjectChildWindow *child);
    int hideAllChildren(const QList<QMdiSubWindow *> &children);
    void showAllChildren(const QList<QMdiSubWindow *> &children, int index);
    void hideVisibleDocks(QVector<QWidget *> &docks);

    // ---- frame
    void loadLanguage(bool ask);
    void updateMenus(bool refresh);
    void showPanelsForView(int plane, bool mode);

    // ---- what the drawing views use of the main window
    // The drawing-tool parameters shared by every drawing view.
    QGrhToolsAppSettings *grhToolsAppSettings() { return &m_grhToolsAppSettings; }
    // The current engine tool (a ToolsId).
    int currentTool() const { return m_nCurrentTool; }
    // Makes an engine tool current in the shared parameters; false (and
    // nothing changed) for an id the engine does not know.
    bool setCurrentTool(int toolId);
    // Shows the zoom level in the zoom box without a zoom request coming back.
    void setZoomComboIndex(int level);
    int zoomComboLevel() const { return m_nZoomComboLevel; }
    // Text of a status-bar field: ids 0 to 5 and 9; 7 and 8 are the first
    // and second text of the "Coordinate" field.
    QString statusFieldText(int id) const;
    void resetCoordinateFields();

signals:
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
    void slotCommandsModified();

    // ---- machine-commands dock (qorvandomainwindowcommands.cpp)
public:
    // Sets the active project's command dock up for a document; with
    // refresh its buttons follow the pending state at once.
    void refreshDockCommand(QOrvandoDoc *doc, bool refresh);

private:
    void setupUi();
    void takeSingleInstanceLock();
    void useDemoMachineIfNeeded(bool machineNameGiven);
    void initWindow();
    void initDefaultFolders();
    // Steps after the close question of the close-project commands.
    void finishCloseProject(QProjectChildWindow *child);
    // The show-allowed flags of the graphic-tools dock and the colour bars.
    void setPanelsAllowed(bool allowed);
    // "File saved" after a successful save; undo and redo are gone.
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
    void restorePlacement();     // stored window placement
    void createShellLink();      // link to the shell program

    // ---- start-up members
    QOrvandoRegistry *m_pRegistry = nullptr;
    QSharedMemory *m_pSingleInstance = nullptr;
    // Test mode only: a lock file in the test's own folder (see takeSingleInstanceLock).
    std::unique_ptr<QLockFile> m_pTestInstanceLock;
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
    QMapDockColors m_mapDockColorsProject; // categories 0 to 3
    QMapDockColors m_mapDockColorsModule;  // categories 5 and 6
    QMapDockColors m_mapDockColorsStitch;  // category 5
    QColor m_colorStripText;
    bool m_bCoordinateActive = false;
    bool m_bShowCoordinateRed = false;
    bool m_bShowCoordinateBlu = false;

    // Geometry of the colour docks when last hidden, shared by the process.
    static QRect s_rectDockColorCylinder;
    static QRect s_rectDockColorVell;

    // ---- file commands
    QAction *m_pRecentFileActs[10] = {};

    // ---- the drawing views' side
    QGrhToolsAppSettings m_grhToolsAppSettings;
    int m_nCurrentTool = 0;
    QPointer<QComboBox> m_pZoomCombo;
    int m_nZoomComboLevel = 1;
    QAbstractButton *m_pUndoToolButton = nullptr;
    QAbstractButton *m_pRedoToolButton = nullptr;
    QString m_strStatusTexts[10];
    QString m_strCoordinateTexts[2];
};
