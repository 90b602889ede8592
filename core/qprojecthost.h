#pragma once
// The project a view, dock or dialog belongs to, as they see it: its
// documents, its shown plane and mode, its modified state, the highlights and
// hooks of the views beside them, and the free-mode edits. The project window
// (QProjectChildWindow) implements it; a test may give a view a small host of
// its own. The views find their host as their parent (qobject_cast).

#include "freemodechanges.h"
#include "qchildwindow.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QVector>

class QCommand;
class QDrawingToolState;
class QMainWindow;
class QOrvandoAut;
class QOrvandoDoc;
class QOrvandoMachine;
class QProjectDoc;
class QProjectImage;
class QScsView;
class QSkelView;
struct QRulerCursorRecord;

class QProjectHost : public QChildWindow
{
    Q_OBJECT

public:
    // Modification kinds (bits of the kind word of setModified).
    enum eModificationKind {
        eModPlane = 0x1,
        eModNewProject = 0x2,
        eModScheme = 0x4,
        eModSkel = 0x8,
        eModBuildArt = 0x10,
        eModScsSwitch = 0x100,
        eModScsZone = 0x200,
        eModScsAcquire = 0x800,
        eModMemo = 0x1000,
        eModFreeMode = 0x2000,
        eModVellColors = 0x4000
    };

    explicit QProjectHost(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QProjectHost() override;

    // The project's archive folder could not be prepared: says why; the
    // project goes on with the archive packed in it.
    static void warnArchiveFolder(QWidget *parent, const QString &why);

    // ---- documents
    virtual QOrvandoMachine *orvandoMachine() const = 0;
    virtual QOrvandoDoc *orvandoDoc() const = 0;
    virtual QProjectDoc *projectDoc() const = 0;
    virtual QProjectImage *projectImage() const = 0;
    // The working copy of free mode (null before the first copy).
    virtual QOrvandoDoc *workDoc() const = 0;
    // The copy a size derivation starts from.
    virtual QProjectDoc *sourceProjectDoc() const = 0;
    virtual void snapshotSourceDoc() = 0;
    // The article build's automatic elaboration and the document it works
    // on (null while none).
    virtual QOrvandoAut *buildArtAut() const = 0;
    virtual QOrvandoDoc *buildArtWorkDoc() const = 0;

    // ---- where the window is: its main window and the tool state
    virtual QMainWindow *mainWindowWidget() const = 0;
    virtual QDrawingToolState *toolState() const = 0;

    // ---- mode
    // Shows a plane in the drawing view (and the panels for it, when asked).
    virtual void setViewPlane(int plane, bool showPanels) = 0;
    virtual bool isCommandMode() const = 0;
    virtual bool isBuildArtOpen() const = 0;
    virtual bool isScsStripShown() const = 0;
    virtual void setScsStripShown(bool shown) = 0;
    virtual void showScsIfEnabled() = 0;
    // The free-command report (free-command mode on and the report shown).
    virtual bool isFreeCmdReportVisible() const = 0;
    virtual QWidget *freeCmdReportDialog() const = 0;

    // ---- modified state and file
    // The modified flag alone; setModified is the way for everything else.
    virtual void setModifiedFlag(bool modified) = 0;
    virtual void setCurrentFile(const QString &name, bool underProjectsPath) = 0;
    // name, or the next free prefix<n> name; counter moves on past each tried.
    virtual QString uniqueProjectName(QString &name, int &counter) = 0;
    // Tells the SCS manager which feeds became available or unavailable.
    virtual void scsFeedsCheck(const QVector<int> &before) = 0;
    // The project with other ranks (mode 1 resize, 2 insert, 3 delete),
    // written under a name the user chooses; true only when written.
    virtual bool changeDimensions(int ranks, int mode, int position, int count1, int count2) = 0;
    // Before a plane edit: the SCS check, the engine's undo reset.
    virtual void slotEnterGraphicTool() = 0;

    // ---- highlights
    virtual int highlightedRow() const = 0;
    virtual int highlightedColumn() const = 0;
    virtual void toggleHighlightRow(int row) = 0;
    virtual void toggleHighlightColumn(int column) = 0;
    virtual QPair<int, int> schemeHighlight() const = 0;
    virtual QPair<int, int> skelHighlight() const = 0;
    virtual void setSchemeHighlight(int first, int last) = 0;
    virtual void setSkelHighlight(int first, int last) = 0;

    // ---- the views beside the drawing
    virtual void repaintProjectView() = 0;
    // The drawing view's pending pen strokes written into the shown plane.
    virtual void confirmPen() = 0;
    virtual void updateSideViews() = 0;
    virtual void setRulersCursor(const QRulerCursorRecord &record, int unused = 0) = 0;
    virtual QSkelView *skelView() const = 0;
    virtual QScsView *scsView() const = 0;
    virtual void resizeSchemeView(int newLines, int atLine, bool stretch, bool keepUndo) = 0;
    virtual int schemeViewUndo(int lines) = 0;
    virtual int schemeViewRedo(int lines) = 0;
    virtual int skelViewUndo(int lines) = 0;
    virtual int skelViewRedo(int lines) = 0;
    virtual void resizeScsView(int newLines, int atLine, bool stretch, bool keepUndo) = 0;
    virtual int scsViewUndo(int lines) = 0;
    virtual int scsViewRedo(int lines) = 0;
    // The views switched to or from the free-mode command layout.
    virtual void viewCommandFreeMode(bool on) = 0;
    // The command panels and the grid refreshed on the working copy.
    virtual void showCommandPanels() = 0;

    // ---- free mode: each hands its arguments to the free-mode manager and
    // answers its result unchanged (change entries, or the positions of the
    // modified commands; empty when nothing changed).
    virtual int execAssociaMglFreeMode() = 0;
    virtual bool showFreeCmdReport() = 0;
    virtual bool editFreeModeMemo() = 0;
    virtual bool importFreeCommands() = 0;
    virtual bool exportFreeCommands() = 0;
    virtual bool restoreFreeModeBackup() = 0;
    virtual void viewCommandPointFreeMode(int type, QPoint position) = 0;
    virtual void viewCommandFeederFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList insertCommandPointFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList insertGuiFreeFreeMode(int type, QPoint position, QCmdChangePointList &removed) = 0;
    virtual QList<QPoint> modifyCommandPointFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList deleteCommandPointFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList moveCommandPointFreeMode(int type, QPoint position, QCmdChangePointList &removed) = 0;
    virtual QList<QPoint> modifyCommandFeederFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList deleteCommandFeederFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList moveCommandFeederFreeMode(int type, QPoint position, QCmdChangePointList &removed) = 0;
    virtual QCmdChangeStepList insertCommandStepFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList editCommandStepFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList deleteCommandStepFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList insertCommandStripFreeMode(int type, int step, int stepCount) = 0;
    virtual QCmdChangeStepList editCommandStripFreeMode(int type, int step, int stepCount) = 0;
    virtual QCmdChangeStepList deleteCommandStripFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList insertCommandMotMglFreeMode(int step, int stepCount) = 0;
    virtual QCmdChangeStepList editCommandMotMglFreeMode(int step, int stepCount) = 0;
    virtual QCmdChangeStepList editCommandAlimFreeMode(int type, QCommand *commands, int step, int mode,
                                                       int stepCount) = 0;

    // The colour last chosen in each colour bar (types 0 to 3): left and
    // right palette index, 0 while none was chosen.
    uchar m_ucColorLeft[4] = {0, 0, 0, 0};
    uchar m_ucColorRight[4] = {0, 0, 0, 0};
};
