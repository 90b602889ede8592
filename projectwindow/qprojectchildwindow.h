#pragma once
// The MDI sub-window that holds one open project: the machine, the document
// and its plane image, the grid of views around the drawing view (eight
// rulers, the scheme, skeleton and SCS columns, the command plane views),
// the title strip and the column mover under them, and the article-build
// and machine-commands docks it puts in the main window's dock area.
//
// The main window creates one per open project (createMdiChild), then calls
// connectMainWindow and connectViews. A window is empty until a project is
// loaded into its document; refreshViews then binds the views to it.
//
// View grid (row, column):
//   0,3 top ruler                               0,11 top command panel
//   1,0 outer left feed ruler  1,1 inner left feed ruler  1,2 left ruler
//   1,3 drawing view  1,4 right ruler  1,5 inner right feed ruler
//   1,6 outer right feed ruler  1,7 scheme  1,8 skeleton  1,9 SCS
//   1,10 step view  1,11 command view
//   2,3 bottom ruler                            2,11 bottom command panel

#include "core/qprojecthost.h"
#include "core/freemodechanges.h"
#include "projviewplane.h"
#include "qrulerview.h"
#include "qcodedexport.h"

#include "windrive.h"

#include <QPair>
#include <QPointer>
#include <QSize>

#include <functional>
#include <QString>
#include <QVector>

class QCommand;
class QCommandPanel;
class QCommandStepView;
class QCommandView;
class QChildTitle;
class QDlgFreeCmdVerify;
class QDlgProgressBarInfo;
class QDockBuildArt;
class QDockCommand;
class QDrawingToolState;
class QFileSharing;
class QGraphicsScene;
class QGridLayout;
class QHBoxLayout;
class QMainWindow;
class QMoveColumns;
class QOrvandoAut;
class QOrvandoDoc;
class QOrvandoMachine;
class QGraphicToolsShell;
class QOrvandoMdiArea;
class QOrvandoRegistry;
class QOrvandoSplitter;
class QPainter;
class QPrinter;
class QProjectCreateSize;
class QProjectDoc;
class QProjectFreeModeManager;
class QProjectImage;
class QProjectScsManager;
class QProjectView;
class QSchemeView;
class QScsView;
class QSkelView;
class QTimer;
class QWgtDebugInfo;

class QProjectChildWindow : public QProjectHost
{
    Q_OBJECT

public:
    // The rulers, in declaration order.
    enum eRuler {
        eRulerTop = 0,
        eRulerLeft,
        eRulerBottom,
        eRulerRight,
        eRulerFeedInnerLeft,
        eRulerFeedInnerRight,
        eRulerFeedOuterLeft,
        eRulerFeedOuterRight,
        eRulerCount
    };

    QProjectChildWindow(QGraphicsScene *scene, QWidget *parent, QMainWindow *mainWindow);
    ~QProjectChildWindow() override;

    void connectMainWindow(QObject *mainWindow);
    void connectViews(QObject *mainWindow);

    // ---- accessors
    QGraphicToolsShell *mainWindow() const { return m_pMainWindow; }
    // The main window's drawing-tool state; null without a main window.
    QDrawingToolState *toolState() const override;
    // The main window given at construction, whatever its class.
    QMainWindow *mainWindowWidget() const override { return m_pMainWidget; }
    QOrvandoMdiArea *mdiArea() const { return m_pMdiArea; }
    QOrvandoMachine *orvandoMachine() const override { return m_pMachine; }
    QOrvandoDoc *orvandoDoc() const override { return m_pDoc; }
    QProjectDoc *projectDoc() const override;
    QProjectDoc *refProjectDoc() const { return projectDoc(); }
    QProjectImage *projectImage() const override { return m_pImage; }
    QOrvandoDoc *workDoc() const override { return m_pWorkDoc; }
    QOrvandoDoc *refWorkDoc() const { return m_pWorkDoc; }
    QProjectDoc *workProjectDoc() const;
    // The document as last saved or opened (taken when first asked for or
    // once the window is idle).
    QOrvandoDoc *savedDoc() const;
    QOrvandoDoc *sourceDoc() const { return m_pSourceDoc; }
    QProjectDoc *sourceProjectDoc() const override;
    QDockBuildArt *dockBuildArt() const;
    QOrvandoAut *buildArtAut() const override;
    QOrvandoDoc *buildArtWorkDoc() const override;
    QDockCommand *dockCommand() const;
    QSchemeView *schemeView() const { return m_pSchemeView; }
    QSkelView *skelView() const { return m_pSkelView; }
    QScsView *scsView() const { return m_pScsView; }
    QCommandView *commandView() const { return m_pCommandView; }
    QCommandStepView *stepView() const { return m_pStepView; }
    QCommandPanel *commandPanel(int position) const { return position == 0 ? m_pPanelTop : m_pPanelBottom; }
    QRulerView *ruler(int which) const;
    QChildTitle *titleStrip() const { return m_pTitle; }
    QMoveColumns *moveColumns() const { return m_pMoveColumns; }
    QOrvandoSplitter *splitter() const;
    QGridLayout *viewGrid() const { return m_pGrid; }
    QDlgProgressBarInfo *progressDialog() const { return m_pProgress; }
    QDlgFreeCmdVerify *freeCmdVerifyDialog() const { return m_pFreeCmdVerify; }
    QProjectFreeModeManager *freeModeManager() const { return m_pFreeModeManager; }
    QProjectScsManager *scsManager() const { return m_pScsManager; }
    QOrvandoRegistry *settings() const { return m_pSettings; }
    QFileSharing *fileLock() const { return m_pFileLock; }

    // ---- title strip forwarders
    void setVellButtonsEnabled(bool on);
    void setVellPlaneButtonsEnabled(bool knit, bool map, bool shape);
    void setVellSimEnabled(bool on);
    void setVellSimButtonEnabled(bool on);
    void setCylButtonEnabled(bool on);
    void setStitchPlaneButtonsEnabled(bool on);

    // ---- SCS strip and advisor
    bool isScsStripShown() const override { return m_bScsStripShown; }
    void setScsStripShown(bool shown) override;
    void showScsIfEnabled() override;
    bool askScsAdvisor();
    bool isDoNotAskScs() const { return m_bDoNotAskScs; }

    // ---- planes, views and highlights
    void setViewPlane(int plane, bool showPanels) override;
    bool isCommandMode() const override;
    void setRulersCursor(const QRulerCursorRecord &record, int unused = 0) override;
    int highlightedRow() const override { return m_nHighlightRow; }
    int highlightedColumn() const override { return m_nHighlightColumn; }
    void toggleHighlightRow(int row) override;
    void toggleHighlightColumn(int column) override;
    void repaintProjectView() override;
    void confirmPen() override;
    QPair<int, int> schemeHighlight() const override { return m_schemeRange; }
    QPair<int, int> skelHighlight() const override { return m_skelRange; }
    void setSchemeHighlight(int first, int last) override;
    void setSkelHighlight(int first, int last) override;
    void updateSideViews() override;

    // ---- the three document copies
    void snapshotWorkDoc();
    void snapshotFreeModeDoc();
    void snapshotSavedDoc();
    void snapshotSourceDoc() override;

    // ---- side-view forwarders
    void resizeSchemeView(int newLines, int atLine, bool stretch, bool keepUndo) override;
    int schemeViewUndo(int lines) override;
    int schemeViewRedo(int lines) override;
    void resizeSkelView(int newLines, int atLine, bool stretch, bool keepUndo);
    int skelViewUndo(int lines) override;
    int skelViewRedo(int lines) override;
    void resizeScsView(int newLines, int atLine, bool stretch, bool keepUndo) override;
    int scsViewUndo(int lines) override;
    int scsViewRedo(int lines) override;

    // ---- modified state
    int modificationKinds() const { return m_nModificationKinds; }
    bool isUntitled() const { return m_bUntitled; }
    // The modified flag alone (the set-up dialog sets it after naming a new
    // project); setModified is the way for everything else.
    void setModifiedFlag(bool modified) override;
    bool isModifiedOnlyMinor() const;
    bool isModifiedMemoOnly() const;
    bool isMemoOnlyModified() const;
    bool isModifiedForCommandPlane() const;
    bool isPlaneModified() const;
    void clearModifiedPlaneFlag();
    bool hasUnsavedDrawing() const override;
    // Debug builds: the modified flag and the kind word agree.
    void assertModifiedState() const;

    // ---- file name, lock and saving
    // The project's file: name as given, or under the settings' projects
    // folder; the window is clean afterwards and titled with it.
    void setCurrentFile(const QString &name, bool underProjectsPath) override;
    static QString strippedName(const QString &fullFileName);
    bool openSharedFile(const QString &fileName);
    bool isSharedReadOnly() const;
    // Read-only because the project's folder takes no lock file, not
    // because another program holds the project.
    bool isSharedFolderRefused() const;
    // Asks for a file to save under, starting in the project's folders
    // (cfgPart, gaugePart, diamPart; an empty diamPart starts at the current
    // file); refused names are asked again. False when cancelled or when the
    // name cannot be locked.
    bool askSaveFileName(const QString &caption, const QString &cfgPart, const QString &gaugePart,
                         const QString &diamPart, QString &name, bool allowSameName);
    void renameProjectArchive();
    // End of a size derivation: the derived project written under the
    // derived file name, or (not ok, or not written) the document back to
    // the size-source copy (with the machine layout it was made for); with
    // the switch that shows a failed derivation, the derived state stays on
    // screen without a file (any save asks for a name). True when the
    // derived project was written. restored: false when the window still
    // shows a derived state (the switch, or the planes not reloaded).
    bool finishCreateSize(bool ok, bool *restored = nullptr);
    // After a derivation that was not written: the modified state the
    // project had when its size-source copy was taken, unless the window
    // still shows a derived state (then the drawing is unsaved); the
    // drawing's undo starts there.
    void restoreModifiedState(bool restored);
    // The project derived for another diameter and needle count (ranks
    // adapted to the needles or kept) and written under a new name; the
    // source file is never written. True only when the derived project was
    // written; otherwise the window shows the project as it was.
    bool createNewSize(const QString &name, int newDiameter, int newNeedles, bool adaptRanks);
    // The project with other ranks: mode 1 resized to ranks + count1, 2
    // count1 + count2 ranks inserted, 3 deleted at position (a drawing line
    // counted from the bottom); written under a name the user chooses. True
    // only when written; otherwise the window shows the project as before
    // the change (the caller's snapshot). Other modes answer false at once.
    bool changeDimensions(int ranks, int mode, int position, int count1, int count2) override;
    // False when the command dock or the article build keeps the window.
    bool canClose();
    bool closeBuildArtIfOpen();
    // name, or the next free prefix<n> name (not on disk in the projects
    // folder, not open); counter moves on past each name tried.
    QString uniqueProjectName(QString &name, int &counter) override;
    // Tells the SCS manager which feeds became available or unavailable.
    void scsFeedsCheck(const QVector<int> &before) override;
    // The article-build dock's requests to show and refresh the commands.
    void connectDockBuildArt();
    bool exportPlaneImage(const QString &folder, const QString &format, QString *error = nullptr) override;

    // ---- article build and command plane
    bool isBuildArtOpen() const override { return m_bBuildArtOpen; }
    void setBuildArtOpen(bool open) { m_bBuildArtOpen = open; }
    bool isBuildArtModified() const { return m_bBuildArtModified; }
    void setBuildArtModified(bool modified) { m_bBuildArtModified = modified; }
    bool isBuildArtCommandPlane() const { return m_bBuildArtCommandPlane; }
    void setBuildArtCommandPlane(bool on) { m_bBuildArtCommandPlane = on; }
    // ---- command views and free-command mode (qprojectchildwindowcommands.cpp)
    // Switches the views to or from the free-mode command layout.
    void viewCommandFreeMode(bool on) override;
    // Refreshes the command panels and the grid on the work copy.
    void showCommandPanels() override;
    // Free-command mode on the window's side, after the caller made the
    // work copy; both answer the free-mode manager's result.
    bool enterFreeMode(bool showReport, bool quiet);
    bool exitFreeMode();
    // Checks the work copy's command plane and, when it holds, writes the
    // work copy's free-mode data into the project; false leaves the project
    // as it was.
    bool commitFreeMode();
    // The questions a close asks in free-command mode: refused while the
    // free-command report is open, whether the changes are kept, what the
    // command dock holds not applied or not confirmed. True when the close
    // may go on, *drop then telling whether the changes are dropped; nothing
    // changes here, so a No to a later question keeps the window as it was.
    bool askFreeModeClose(bool *drop);
    // The caller asked those questions and the close goes on: the changes
    // are dropped when so answered, and the window's own close does not ask
    // them again.
    void confirmFreeModeClose(bool drop);
    bool isFreeModeActive() const;
    bool isFreeModeLocked() const;
    void setFreeModeLocked(bool locked);
    // The free-command report (free-command mode on and the report shown).
    bool isFreeCmdReportVisible() const override;
    bool isFreeCmdReportOpen() const;
    QWidget *freeCmdReportDialog() const override;
    bool canUndoFreeCmdImport() const;
    void undoFreeCmdImport();
    // The cell size the drawing view had before the command plane was shown.
    int zoomBeforeCommandPlane() const { return m_nZoomBeforeCommandPlane; }
    // Free-mode forwarders: each hands its arguments to the free-mode
    // manager and answers its result unchanged (change entries, or the
    // positions of the modified commands; empty when nothing changed).
    int execAssociaMglFreeMode() override;
    bool showFreeCmdReport() override;
    bool editFreeModeMemo() override;
    bool importFreeCommands() override;
    bool exportFreeCommands() override;
    bool restoreFreeModeBackup() override;
    void viewCommandPointFreeMode(int type, QPoint position) override;
    void viewCommandFeederFreeMode(int type, QPoint position) override;
    QCmdChangePointList insertCommandPointFreeMode(int type, QPoint position) override;
    QCmdChangePointList insertGuiFreeFreeMode(int type, QPoint position, QCmdChangePointList &removed) override;
    QList<QPoint> modifyCommandPointFreeMode(int type, QPoint position) override;
    QCmdChangePointList deleteCommandPointFreeMode(int type, QPoint position) override;
    QCmdChangePointList moveCommandPointFreeMode(int type, QPoint position, QCmdChangePointList &removed) override;
    QList<QPoint> modifyCommandFeederFreeMode(int type, QPoint position) override;
    QCmdChangePointList deleteCommandFeederFreeMode(int type, QPoint position) override;
    QCmdChangePointList moveCommandFeederFreeMode(int type, QPoint position, QCmdChangePointList &removed) override;
    QCmdChangeStepList insertCommandStepFreeMode(int type, int step) override;
    QCmdChangeStepList editCommandStepFreeMode(int type, int step) override;
    QCmdChangeStepList deleteCommandStepFreeMode(int type, int step) override;
    QCmdChangeStepList insertCommandStripFreeMode(int type, int step, int stepCount) override;
    QCmdChangeStepList editCommandStripFreeMode(int type, int step, int stepCount) override;
    QCmdChangeStepList deleteCommandStripFreeMode(int type, int step) override;
    QCmdChangeStepList insertCommandMotMglFreeMode(int step, int stepCount) override;
    QCmdChangeStepList editCommandMotMglFreeMode(int step, int stepCount) override;
    QCmdChangeStepList editCommandAlimFreeMode(int type, QCommand *commands, int step, int mode, int stepCount) override;

    // ---- project-window interface
    QString currentFile() const override;
    int currentPlane() const override;
    void setPlane(int plane) override;
    int viewPlane() const override;
    QString userFriendlyCurrentFile() const override;
    void markModified() override;
    bool save() override;
    bool saveAs() override;
    bool print() override;
    bool printPreview() override;
    bool closeChild() override;
    bool importDrawing() override;
    bool spareCheck1() override;
    bool editMemo() override;
    bool showReport() override;
    bool spareCheck2() override;
    void setBlinkState(bool blinking, bool phase) override;
    bool zoomIn() override;
    bool zoomOut() override;
    bool setZoomLevel(int cellSize) override;
    bool loadFile(const QString &fileName) override;
    bool isModified() const override;
    void setModified(bool modified, int kinds) override;
    void refreshViews() override;
    void restoreScroll(qint64 packedScroll) override;
    void focusView() override;
    void setChildMode(bool mode) override;
    void setRulersRange(int width, int height, int flags) override;
    int doAreaOperation(int code, bool flag) override;
    bool canLeaveGraphicTool() override;
    int viewGeometry(QRect &visibleArea, int &cellSize, int &hScroll, int &vScroll) override;
    QProjectView *projectView() const override;
    bool codify(int target) override;
    bool codifyCommon() override;
    void exportDisDevices() override;
    bool showDebugInfo() override;
    bool writeProject(const QString &fileName) override;
    bool maybeSave() override;
    QGraphicsView *drawView() const override;
    void setRowsSelected(int firstRow, int lastRow) override;

signals:
    void updateSwitchColor() override;
    void signalScsToggle();
    void signalShowColumnView(const bool show, const int column);
    void signalShowColumnPanel(const bool show, const int column);

public slots:
    void slotEnterGraphicTool() override;
    void slotShowCommand(bool show, int device);

private slots:
    void slotDocModified(bool modified);
    void slotActionDrawView(enProjViewPlane plane);
    void slotShowColumnPanel(const bool show, const int device);
    void slotHighlightColumn(const bool on, const int column);
    void slotMoveColumn(const int direction, const int column);
    void slotViewCommand(bool enable, QString nameProject);
    void slotRefreshCommand();
    void slotCodifyMsg(int type, int max, int step, int idxDesc, QString desc);
    void slotCodifyFreeMsg(int type, int max, int step, int idxDesc, QString desc);
    void slotProcessingTimer();
    void slotPrintPreview(QPrinter *printer);
    void slotCloseBuildArt(bool commandConfirmed);
    void slotSaveBuildArt();
    void slotApplyDockCommandFreeMode();
    void slotSaveDockCommandFreeMode();

    // ---- a picture floated as the selected area (qprojectchildwindowimport.cpp)
public:
    // Floats picture over the plane shown, at the drawing's first cell, as
    // the selected area, and makes the area's shape the selection tool:
    // shape and points are the control-point type and outline of the import
    // chain (0 or 1 and none for a rectangle). False on a plane that is not
    // a drawing plane, and when the engine does not take it.
    bool floatAsSelectedArea(struct OrvDib *picture, const QVector<QPoint> &points, int shape);

    // ---- printing (qprojectchildwindowprint.cpp)
public:
    // One page on the printer: the header, then the preview picture; false
    // (and the reason shown) when the printer takes no page.
    bool printPage(QPrinter *printer);
    void printHeader(QPainter *painter, const QString &planeName);
    void printPreviewImage(QPainter *painter, int top);

private:
    // What the last page painted for the print preview came to.
    bool m_bLastPagePrinted = false;

    // The article-build save of a protected or SCS project re-derives its
    // free commands at the same size (qprojectchildwindowcommands.cpp).
    void carryFreeCommandsSameSize();

    // ---- codification and sending (qprojectchildwindowcodify.cpp)
public:
    enum eCodifyKind { eCodifyNormal = 1, eCodifyFreeMode = 2, eCodifyCommon = 3 };
    enum eCodifyTarget { eTargetHdd = 0, eTargetMachine = 1, eTargetUsb = 2 };
    bool codifyFreeMode(int target);
    // True while this window waits for the shell program's answer.
    bool isCodifying() const;
    int codifyKind() const { return m_nCodifyKind; }
    int codifyTarget() const { return m_nCodifyTarget; }
    bool runCodify();
    bool runCodifyFree();
    // False (with its message) when the request could not be started.
    bool requestCodeServer();
    void sendCodedToMachine();
    // The save a close asks for: the drawing written without a shifted view.
    bool saveAtClose();
    // Why the lock of a new name was refused: another window or program
    // holds it, or the folder's own reason.
    void reportLockRefused(const QString &path);
    // Before a write: true when the archive folder made at the open is
    // there, or was unpacked again from the file on disk as the user
    // chose; false (nothing to be written, the user told) when it is gone.
    bool keepArchiveFolder();
    // The archive folder made again from the project file at source (none:
    // made empty); false with the reason, the folder not left half-made.
    bool restoreArchiveFolder(const QString &source, QString *why);
    // False only when the copy failed (the user was told why); a folder
    // not chosen leaves the coded program in the machine folder.
    bool copyCodedToHdd();
    bool copyCodedToUsb();
    // One poll of the shell program's answers (the processing timer's tick).
    void pollCodeServer();
    // The coded program's file name, and where the last one was put (empty
    // while none was).
    QString codedFileName() const;
    QString codedDestination() const { return m_strCodedDestination; }
    // The text an answer line is shown as, after "CodeOrvando : ".
    static QString answerLineText(const QString &line);
    // Tests: the folder the Browse dialog would return, and the mounted
    // volumes and block folder that stand for the system's.
    static void setFolderChooser(std::function<QString(const QString &start)> chooser);
    static void setUsbVolumes(const QList<OrvMountInfo> &mounts, const QString &sysBlockDir);
    static void clearUsbVolumes();
    static constexpr int kProcessingTicks = 720;

private:
    class QIMuvoShell *shellLink() const;
    void endPoll(int description);
    void noteCodified();
    // The progress window a codification reports in, emptied and titled
    // with the project's name.
    void openCodifyProgress(const QString &projectName);
    // The project saved with its changed mark of the last codification
    // (free-command mode or not); a save refused or cancelled leaves the
    // window modified and says so.
    void saveCodifiedMark();
    // Where the export left the coded program; false when it failed (the
    // progress window then ends on the error).
    bool noteExported(const QCodedExport::Result &result);
    int m_nCodifyKind = 0;
    QString m_strCodedDestination;
    // The poll follows the send of the coded program to the machine.
    bool m_bSendingToMachine = false;

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    void buildViews(QGraphicsScene *scene);
    // The title strip's plane request; false when the plane is not shown.
    bool showRequestedPlane(enProjViewPlane plane);
    void forgetViews();
    QOrvandoDoc *copyOfDocument() const;
    int machineFeeds() const;
    // Command plane helpers (qprojectchildwindowcommands.cpp).
    void zoomToAtLeast(int cellSize);
    void zoomBackTo(int cellSize);
    void switchCommandViewMode(bool on);
    void scrollCommandViewsToEnd();
    void refreshOwnDockCommand(QOrvandoDoc *doc);
    void feedZoomToCommandViews();

    // Fields, in their order of declaration.
    QChildTitle *m_pTitle = nullptr;
    QOrvandoMdiArea *m_pMdiArea = nullptr;
    QGraphicToolsShell *m_pMainWindow = nullptr;
    QMainWindow *m_pMainWidget = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectImage *m_pImage = nullptr;
    // The two docks live in the main window's dock area and may outlive
    // the window or die before it with the main window.
    QPointer<QDockBuildArt> m_pDockBuildArt;
    QPointer<QDockCommand> m_pDockCommand;
    QMoveColumns *m_pMoveColumns = nullptr;
    bool m_bModified = false;
    quint32 m_nModificationKinds = 0;
    QString m_strCurrentFile;
    // Closing the sub-window closes (and so deletes) the splitter first.
    QPointer<QOrvandoSplitter> m_pSplitter;
    QProjectView *m_pProjectView = nullptr;
    QGridLayout *m_pGrid = nullptr;
    QHBoxLayout *m_pStripBox = nullptr;
    QRulerView *m_pRulers[eRulerCount] = {};
    QSchemeView *m_pSchemeView = nullptr;
    QSkelView *m_pSkelView = nullptr;
    QScsView *m_pScsView = nullptr;
    QCommandView *m_pCommandView = nullptr;
    QCommandPanel *m_pPanelTop = nullptr;
    QCommandPanel *m_pPanelBottom = nullptr;
    QCommandStepView *m_pStepView = nullptr;
    QOrvandoDoc *m_pWorkDoc = nullptr;
    mutable QOrvandoDoc *m_pSavedDoc = nullptr;
    // A copy of the document as saved is still to be taken.
    mutable bool m_bSavedDocPending = false;
    QOrvandoDoc *m_pSourceDoc = nullptr;
    // The modified state when the size-source copy was taken.
    bool m_bSourceModified = false;
    quint32 m_nSourceKinds = 0;
    bool m_bUntitled = false;
    // The file the project was read from (opened, or last written): what a
    // lost archive folder is unpacked again from. Empty for a new project.
    QString m_strReadFrom;
    QDlgProgressBarInfo *m_pProgress = nullptr;
    QOrvandoRegistry *m_pSettings = nullptr;
    int m_nCodifyTarget = 0;
    QTimer *m_pProcessingTimer = nullptr;
    int m_nCountdown = 0;
    bool m_bScsStripShown = false;
    int m_nHighlightRow = -1;
    int m_nHighlightColumn = -1;
    QPair<int, int> m_schemeRange{-1, -1};
    QPair<int, int> m_skelRange{-1, -1};
    int m_nZoomBeforeCommandPlane = 0;
    bool m_bDoNotAskScs = false;
    bool m_bBuildArtOpen = false;
    bool m_bBuildArtModified = false;
    bool m_bBuildArtCommandPlane = false;
    QProjectCreateSize *m_pCreateSize = nullptr;
    QString m_strDerivedFileName;
    QFileSharing *m_pFileLock = nullptr;
    bool m_bBlinkPhase = false;
    QProjectFreeModeManager *m_pFreeModeManager = nullptr;
    bool m_bFreeModeCloseConfirmed = false;
    // In free-command mode the image draws into the work copy, whose Vell
    // planes nothing gave the project: "Importa piano cilindro" laid there
    // was lost at every leave. They go into the project (at a save in the
    // mode, at the leave), and at the leave into the pictures it gives back
    // too, unless the leave drops the session's changes.
    void keepFreeModeVellPlanes(bool intoRestoredPictures);
    bool m_bFreeModeChangesDropped = false;
    QProjectScsManager *m_pScsManager = nullptr;
    QDlgFreeCmdVerify *m_pFreeCmdVerify = nullptr;
    QWgtDebugInfo *m_pDebugInfo = nullptr;

    // ---- planes, views and highlights (qprojectchildwindowplanes.cpp)
public:
    // The drawing size at the last load or write (invalid before either);
    // the SCS check compares edits with it.
    QSize savedDrawingSize() const;

private:
    // The VellSim values of the source plane (1 to 3), on the open
    // document or, in command mode, on the article's elaboration.
    QVector<int> buildVellSim(QOrvandoDoc *doc, int source, bool commandMode);
    void leaveToolForDerivedPlane();
    void undoLastEdit();
    QSize m_savedDrawingSize;
};
