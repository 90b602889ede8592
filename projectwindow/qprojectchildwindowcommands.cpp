// The project window's side of the machine-command plane: showing and
// hiding the command views for the article build and for free-command mode,
// entering and leaving free-command mode, the device-column highlight and
// move, the machine-commands dock's slots, and the forwarders through which
// the drawing view and the command views reach the free-mode manager.

#include "qprojectchildwindow.h"

#include "auxplanes/qprojectcreatesizefreecmd.h"

#include "commands/qcommandpanel.h"
#include "commands/qcommandstepview.h"
#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "qdockbuildart.h"
#include "qmovecolumns.h"

#include "auxplanes/qprojectscsmanager.h"
#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"

#include "core/qfreecmdreportguard.h"
#include "graphictools/qgraphictoolsshell.h"
#include "qorvandomdiarea.h"

#include "qdlgfreecmdreport.h"
#include "qmaccommand.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qmatrixpixel.h"
#include "winbitmap.h"
#include "qwaitcursor.h"

#include <QScrollBar>
#include <cstdlib>

namespace {

// Swaps the whole window between two documents: m_pDoc, which it normally draws, and a work copy
// on which the machine commands are shown and edited. Entering saves the zoom and the plane
// pictures, points the image, the drawing view and the side views at the work copy, then builds
// the command lists, the dock, the panels and the command view in that order; leaving goes back to
// m_pDoc and the saved state. The article build takes its work copy from the dock and free mode
// takes m_pWorkDoc, yet both use the same saved zoom and pictures, so one must be left before the
// other is entered.
constexpr int kCommandColumnWidth = 33;

} // namespace

// ---------------------------------------------------------------- helpers

void QProjectChildWindow::zoomToAtLeast(int cellSize)
{
    if (!m_pProjectView)
        return;
    const QPoint centre = m_pProjectView->viewport()->rect().center();
    // Steps up one zoom level at a time and ends at the first level that is not below cellSize, or
    // at the maximum. The result may lie above the request: if the steps went 8, 10, 13, a request
    // for 12 would end at 13. A view already zoomed in further is left alone.
    while (m_pProjectView->zoom() < cellSize && m_pProjectView->zoom() < QProjectView::kMaxZoom) {
        const int before = m_pProjectView->zoom();
        m_pProjectView->zoomAt(0, false, true, centre);
        // A step that changes nothing would repeat for ever, so the loop gives up there.
        if (m_pProjectView->zoom() == before)
            break;
    }
}

// Undoes zoomToAtLeast by stepping in either direction: a first argument of 1 to zoomAt lowers the
// zoom, 0 raises it. The loop ends on equality, so cellSize must be a level the steps land on;
// both callers pass the zoom recorded from the view on entry. A value below kMinZoom is ignored.
void QProjectChildWindow::zoomBackTo(int cellSize)
{
    if (!m_pProjectView || cellSize < QProjectView::kMinZoom)
        return;
    const QPoint centre = m_pProjectView->viewport()->rect().center();
    while (m_pProjectView->zoom() != cellSize) {
        const int before = m_pProjectView->zoom();
        m_pProjectView->zoomAt(before > cellSize ? 1 : 0, false, true, centre);
        if (m_pProjectView->zoom() == before)
            break;
    }
}

// The command views learn the zoom from the drawing view's zoom signal; a
// view that already stood at the command-plane zoom sends none, so they are
// told the current one when they are shown.
void QProjectChildWindow::feedZoomToCommandViews()
{
    if (!m_pProjectView)
        return;
    const int zoom = m_pProjectView->zoom();
    // The zoom is compared as a float, so 16 matches 16.0f. A view that already has the value is
    // not told again.
    if (m_pCommandView && m_pCommandView->zoom() != float(zoom))
        m_pCommandView->slot_changedZoom(zoom);
    if (m_pStepView && m_pStepView->zoom() != float(zoom))
        m_pStepView->slot_changedZoom(zoom);
}

// The main window sets up the active project's dock; a window that is not
// the active one (yet) sets up its own.
void QProjectChildWindow::refreshOwnDockCommand(QOrvandoDoc *doc)
{
    if (m_pMainWindow && m_pMainWindow->activeChild() == this)
        m_pMainWindow->refreshDockCommand(doc, false);
    else if (m_pDockCommand)
        m_pDockCommand->setupDock(doc, QDockCommand::applyPendingFor(doc));
}

// The command plane is switched by the main window, which also puts the
// command dock in the place of the article-build dock and updates the
// menus. A window shown on its own, with no main window, switches its view
// and its command dock itself.
void QProjectChildWindow::switchCommandViewMode(bool on)
{
    if (m_pMainWindow) {
        // The main window does the whole switch, this window's part included, so nothing below may
        // run as well.
        m_pMainWindow->setCommandViewMode(on, this);
        return;
    }
    if (m_pProjectView)
        m_pProjectView->m_bCommandMode = on;
    if (!m_pDockCommand)
        return;
    if (on)
        m_pDockCommand->updateButtons();
    else
        m_pDockCommand->hideDock();
}

// Called last on entry, after the layouts are built and the mode is switched, because each maximum
// is read at the moment of the call. updateDrawView() runs before the command view's own maximum
// is read. The drawing goes to its end as well, so that it and the command views start from the
// same rows.
void QProjectChildWindow::scrollCommandViewsToEnd()
{
    if (m_pCommandView)
        m_pCommandView->updateDrawView();
    if (m_pCommandView)
        m_pCommandView->verticalScrollBar()->setValue(m_pCommandView->verticalScrollBar()->maximum());
    if (m_pStepView)
        m_pStepView->verticalScrollBar()->setValue(m_pStepView->verticalScrollBar()->maximum());
    if (m_pProjectView) {
        m_pProjectView->verticalScrollBar()->setValue(m_pProjectView->verticalScrollBar()->maximum());
        m_pProjectView->horizontalScrollBar()->setValue(m_pProjectView->horizontalScrollBar()->maximum());
    }
}

// ---------------------------------------------------------------- the article's command plane

void QProjectChildWindow::slotViewCommand(bool show, QString path)
{
    // The request names the project it is about by path; a window showing another project leaves
    // its state untouched.
    QProjectDoc *project = projectDoc();
    if (!project || !m_pProjectView || path != project->getPathFileName())
        return;
    QWaitCursor wait;
    // The row highlight belongs to the document shown until now. It is cleared and repainted away
    // before the views change document.
    m_nHighlightRow = -1;
    repaintProjectView();
    m_bScsStripShown = false;
    // A window that was never switched to a plane shows the cylinder.
    int plane = qMax(0, currentPlane());
    // The article build's work copy comes from the dock. Entering needs it, while leaving can go
    // on without it, because everything put back below comes from m_pDoc and its project.
    QOrvandoDoc *doc = m_pDockBuildArt ? m_pDockBuildArt->workDoc() : nullptr;
    QProjectDoc *P = doc ? doc->refProjectDoc() : nullptr;

    if (show) {
        if (!P)
            return;
        // Must be read before the next line raises the zoom: a drawing at 8 that is raised to 12
        // has to come back to 8 on leaving.
        m_nZoomBeforeCommandPlane = m_pProjectView->zoom();
        zoomToAtLeast(QOrvandoCom::m_nCmdPlaneMinZoomLevel);
        // The pictures are saved while the image still refers to m_pDoc. Once setOrvandoRef() has
        // turned it to the work copy, the planes drawn are the copy's, and leaving would have
        // nothing of the project's to restore.
        m_pImage->saveHBitmap();
        m_pImage->setOrvandoRef(doc);
        m_pProjectView->setDocument(doc, m_pImage);
        // The height is the work copy's elaborated lines, not the drawing's rows, and the scheme,
        // skeleton and SCS views all get this one size so that their rows stay level with the
        // command plane.
        const QSize size(P->getWidth(), P->projectElaLines());
        m_pSchemeView->setScheme(P->refScheme(), size);
        m_pSkelView->setSkel(P->refSkel(), size);
        m_pScsView->setScs(P->refScs(), size);
        m_pProjectView->collectCommandLists();
        if (!m_pImage->updateShowHBitmapPlane(plane, -1))
            return;
        // slotHighlightColumn toggles against this value. Left at 3 from an earlier visit, it
        // would make the first click on that column switch the highlight off instead of on.
        P->highlightColumn = -1;
        P->currentCommandDevice = -1;
        // The buffer is taken from the plane's bitmap, so this has to follow the
        // updateShowHBitmapPlane() call that builds it.
        m_pProjectView->allocPlaneBuffer(m_pImage->hBitmapPlane(plane), m_pImage->toolsDoc());
        // The dock decides which device columns are shown: set it up first,
        // so the header rows and the grid build the same columns.
        refreshOwnDockCommand(doc);
        for (QCommandPanel *panel : {m_pPanelTop, m_pPanelBottom}) {
            // Both header panels and the command view get the same column width; with different
            // widths the headers would drift away from the columns they name.
            panel->init(doc, kCommandColumnWidth);
            panel->show();
        }
        // The order matters: init() gives the view its document, the zoom is passed on once it is
        // shown, and updateLayout() comes last so that it lays out with the current zoom.
        m_pCommandView->init(doc, m_pDockBuildArt->orvandoAut(), kCommandColumnWidth);
        m_pCommandView->show();
        feedZoomToCommandViews();
        m_pCommandView->updateLayout();
        m_pMoveColumns->setProjectDoc(P);
        const int rows = P->heightShowPlane();
        for (int r : {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight})
            m_pRulers[r]->setRows(rows);
        // The outer feed rulers have no place beside the command plane. They are hidden whatever
        // the scheme, and leaving shows them again only for a scheme with variable feeds.
        m_pRulers[eRulerFeedOuterLeft]->hide();
        m_pRulers[eRulerFeedOuterRight]->hide();
        m_pProjectView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        switchCommandViewMode(true);
        scrollCommandViewsToEnd();
        setViewPlane(plane, false);
        return;
    }

    // The step view is not in this list because the article's command plane never shows it. The
    // casts are needed because a braced list in a range for must have a single element type.
    for (QWidget *w : {static_cast<QWidget *>(m_pPanelTop), static_cast<QWidget *>(m_pPanelBottom),
                       static_cast<QWidget *>(m_pCommandView), static_cast<QWidget *>(m_pMoveColumns)})
        w->hide();
    // Leaving always ends on the cylinder, since the rows, the redraw and the final setViewPlane()
    // below are all for plane 0.
    if (plane != eProjViewPlaneCyl) {
        setPlane(eProjViewPlaneCyl);
        plane = eProjViewPlaneCyl;
    }
    // The reverse of the entry: the image is turned back to m_pDoc first, then gets its saved
    // pictures, and only then does the drawing view take the document.
    m_pImage->setOrvandoRef(m_pDoc);
    m_pImage->restoreHBitmap();
    m_pProjectView->setDocument(m_pDoc, m_pImage);
    const int rows = project->heightPlane(0);
    for (int r : {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight})
        m_pRulers[r]->setRows(rows);
    if (P && P->refScheme()->useVariableFeeds()) {
        for (int r : {eRulerFeedOuterLeft, eRulerFeedOuterRight}) {
            m_pRulers[r]->setRows(rows);
            m_pRulers[r]->show();
        }
    }
    const QSize size(project->getWidth(), rows);
    m_pSchemeView->setScheme(project->refScheme(), size);
    m_pSkelView->setSkel(project->refSkel(), size);
    m_pScsView->setScs(project->refScs(), size);
    // Done after the drawing view has its own document back, so the zoom steps act on the
    // project's drawing and not on the work copy.
    zoomBackTo(m_nZoomBeforeCommandPlane);
    if (!m_pImage->updateDrawHBitmapPlane(0))
        return;
    m_pProjectView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    switchCommandViewMode(false);
    setViewPlane(0, false);
}

// Rebuilds only the command view from the dock's work copy. The header panels, the plane, the zoom
// and the mode stay as slotViewCommand left them.
void QProjectChildWindow::slotRefreshCommand()
{
    if (!m_pDockBuildArt || !m_pCommandView)
        return;
    m_pCommandView->init(m_pDockBuildArt->workDoc(), m_pDockBuildArt->orvandoAut(), kCommandColumnWidth);
    m_pCommandView->show();
    m_pCommandView->updateLayout();
}

// Takes the article build's result into the project in memory; the file is written only by a later
// save. The order counts: the project is replaced first, so that the confirmation test, the stamp
// and the carrying of free commands all work on the new data.
void QProjectChildWindow::slotSaveBuildArt()
{
    setModified(true, eModBuildArt);
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = workProjectDoc();
    // A copy by value of the whole project. The test above skips it when the window has no
    // separate work copy and both pointers name the same object.
    if (project && work && project != work)
        *project = *work;
    if (project && project->hasProjectCommandConfirmed()) {
        // A new confirmation: free commands aligned to the old one are due
        // for realignment.
        ++project->refDataEla()->elaStamp;
        // Carrying is needed only when free-mode data exist and the project is under SCS control
        // or protected; otherwise raising the stamp is all that happens here.
        if (project->refFreeMode()->hasData && project->modeScsCtrlOrProtected())
            carryFreeCommandsSameSize();
    }
    if (m_pImage) {
        const int plane = currentPlane();
        // Only a missing bitmap is built again, and a negative plane means that none was chosen
        // yet. The stitch and finger planes are made by the show call, the others by the draw
        // call.
        if (plane >= 0 && !m_pImage->hBitmapPlane(plane)) {
            if (plane == eProjViewPlaneStitch || plane == eProjViewPlaneFinger)
                m_pImage->updateShowHBitmapPlane(plane, -1);
            else
                m_pImage->updateDrawHBitmapPlane(plane);
        }
    }
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
}

// Runs the size-derivation code with an unchanged size, so that the free commands are fitted to
// the newly saved article in place.
void QProjectChildWindow::carryFreeCommandsSameSize()
{
    QProjectDoc *project = projectDoc();
    if (!project || !m_pDoc)
        return;
    const int diameter = project->refMachineInfo()->getDiameter();
    const int ranks = project->getHeight();
    QProjectCreateSizeFreeCmd carry;
    carry.init(m_pDoc, nullptr, nullptr, nullptr, nullptr);
    // Diameter and ranks are passed twice, with equal values, because nothing is resized: for a
    // diameter of 15 and 800 ranks the call is (15, width, 800, 15, 800).
    carry.setSizeParams(diameter, project->getWidth(), ranks, diameter, ranks);
    carry.runSameSize();
    // The user hears of it only when something was taken off; a complete carry passes without a
    // message.
    if (!carry.notCarried().isEmpty())
        QOrvandoMessageBox(tr("Alcune modifiche della modalità comandi liberi non si possono riportare sull'articolo "
                              "salvato e sono state tolte: sono elencate nel Report comandi liberi."),
                           this)
            .execWarningClose();
}

// Asks nothing itself: closeBuildArtIfOpen() gets the user's consent through confirmDiscard()
// before it calls this. The bool is not used.
void QProjectChildWindow::slotCloseBuildArt(bool)
{
    if (m_pDockBuildArt)
        m_pDockBuildArt->hide();
    // The flags go down before the window is activated and the main window refreshes its panels
    // and menus, so whatever reads them there finds the build closed.
    m_bBuildArtOpen = false;
    m_bBuildArtModified = false;
    m_bBuildArtCommandPlane = false;
    if (m_pMdiArea)
        m_pMdiArea->setActiveSubWindow(this);
    if (m_pMainWindow) {
        m_pMainWindow->showPanelsForView(currentPlane(), true);
        m_pMainWindow->updateMenus(false);
    }
}

// ---------------------------------------------------------------- free-command mode

void QProjectChildWindow::viewCommandFreeMode(bool enter)
{
    QProjectDoc *project = projectDoc();
    if (!project || !m_pProjectView || !m_pImage)
        return;
    QWaitCursor wait;
    m_nHighlightRow = -1;
    repaintProjectView();
    // The plane is changed while the image still refers to the document being left; both
    // directions then work on plane 0 alone.
    if (currentPlane() != eProjViewPlaneCyl)
        setViewPlane(eProjViewPlaneCyl, false);
    m_pProjectView->m_bDrums = false;
    QOrvandoDoc *doc = m_pWorkDoc;
    QProjectDoc *W = doc ? doc->refProjectDoc() : nullptr;

    if (enter) {
        if (!W)
            return;
        // Set by restoreFreeModeBackup() when the edits are given up. It is cleared on entry and
        // again on leaving, so that one dropped session cannot affect how the next one ends.
        m_bFreeModeChangesDropped = false;
        // The same field serves slotViewCommand; entering one mode from inside the other would
        // overwrite the zoom to return to.
        m_nZoomBeforeCommandPlane = m_pProjectView->zoom();
        zoomToAtLeast(QOrvandoCom::m_nCmdPlaneMinZoomLevel);
        m_pImage->saveHBitmap();
        m_pImage->setOrvandoRef(doc);
        m_pProjectView->setDocument(doc, m_pImage);
        m_pSchemeView->setScheme(W->refScheme(), W->getSize());
        m_pSkelView->setSkel(W->refSkel(), W->getSize());
        m_pScsView->setScs(W->refScs(), W->getSize());
        m_pProjectView->collectCommandLists();
        if (!m_pImage->updateShowHBitmapPlane(0, -1))
            return;
        W->highlightColumn = -1;
        W->currentCommandDevice = -1;
        m_pProjectView->allocPlaneBuffer(m_pImage->hBitmapPlane(0), m_pImage->toolsDoc());
        refreshOwnDockCommand(doc);
        for (QCommandPanel *panel : {m_pPanelTop, m_pPanelBottom}) {
            panel->init(doc, kCommandColumnWidth);
            panel->show();
        }
        // Free mode can run without the article-build dock; the command view is then given no
        // elaboration object.
        m_pCommandView->init(doc, m_pDockBuildArt ? m_pDockBuildArt->orvandoAut() : nullptr, kCommandColumnWidth);
        m_pProjectView->m_bBusy = true;
        m_pCommandView->show();
        m_pProjectView->m_bBusy = false;
        feedZoomToCommandViews();
        m_pCommandView->updateLayout();
        // The step view belongs to free mode only. It gets its document, is shown and is laid out
        // after the command view, and leaving hides it with the rest.
        m_pStepView->init(doc, kCommandColumnWidth);
        m_pStepView->show();
        m_pStepView->updateLayout();
        m_pMoveColumns->setProjectDoc(W);
        const int rows = W->heightShowPlane();
        for (int r : {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight, eRulerFeedOuterLeft,
                      eRulerFeedOuterRight})
            m_pRulers[r]->setRows(rows);
        m_pRulers[eRulerFeedOuterLeft]->hide();
        m_pRulers[eRulerFeedOuterRight]->hide();
        m_pProjectView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        switchCommandViewMode(true);
        scrollCommandViewsToEnd();
    } else {
        // This must come before the image is turned back to m_pDoc: keepFreeModeVellPlanes() does
        // nothing unless the image still refers to the work copy. Passing true also puts the drawn
        // planes into m_pDoc's pictures, so that the restore below does not bring back the older
        // ones.
        if (!m_bFreeModeChangesDropped)
            keepFreeModeVellPlanes(true);
        m_bFreeModeChangesDropped = false;
        m_pImage->setOrvandoRef(m_pDoc);
        m_pImage->restoreHBitmap();
        m_pProjectView->setDocument(m_pDoc, m_pImage);
        const int rows = project->heightPlane(0);
        const QSize size(project->getWidth(), rows);
        m_pSchemeView->setScheme(project->refScheme(), size);
        m_pSkelView->setSkel(project->refSkel(), size);
        m_pScsView->setScs(project->refScs(), size);
        zoomBackTo(m_nZoomBeforeCommandPlane);
        for (QWidget *w : {static_cast<QWidget *>(m_pPanelTop), static_cast<QWidget *>(m_pPanelBottom),
                           static_cast<QWidget *>(m_pCommandView), static_cast<QWidget *>(m_pMoveColumns),
                           static_cast<QWidget *>(m_pStepView)})
            w->hide();
        for (int r : {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight})
            m_pRulers[r]->setRows(rows);
        if (project->refScheme()->useVariableFeeds()) {
            for (int r : {eRulerFeedOuterLeft, eRulerFeedOuterRight}) {
                m_pRulers[r]->setRows(rows);
                m_pRulers[r]->show();
            }
        }
        if (!m_pImage->updateDrawHBitmapPlane(0))
            return;
        m_pProjectView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (m_pDockCommand)
            m_pDockCommand->resetPending();
        switchCommandViewMode(false);
    }
    setViewPlane(0, false);
}

// Refreshes the panels and the command view from the work copy without entering the mode again: no
// pictures are saved and the zoom stays. The plane is rebuilt and the command lists collected
// before the panels read the document.
void QProjectChildWindow::showCommandPanels()
{
    if (!m_pImage || !m_pProjectView || !m_pWorkDoc)
        return;
    m_pImage->updateShowHBitmapPlane(currentPlane(), -1);
    m_pProjectView->collectCommandLists();
    for (QCommandPanel *panel : {m_pPanelTop, m_pPanelBottom}) {
        panel->init(m_pWorkDoc, kCommandColumnWidth);
        panel->show();
    }
    m_pCommandView->init(m_pWorkDoc, m_pDockBuildArt ? m_pDockBuildArt->orvandoAut() : nullptr,
                         kCommandColumnWidth);
    m_pCommandView->updateLayout();
    repaintProjectView();
}

bool QProjectChildWindow::enterFreeMode(bool showReport, bool quiet)
{
    if (!m_pFreeModeManager)
        return false;
    // The work copy was just made afresh: the elaboration object must be
    // the work copy's, not one left on a copy that is gone.
    if (m_pDockBuildArt && m_pWorkDoc)
        m_pDockBuildArt->setProject(m_pWorkDoc, m_pImage, m_pMachine);
    // The manager works on these views directly, so it must have them before startFreeMode().
    m_pFreeModeManager->setViews(m_pProjectView, m_pDockCommand, m_pCommandView, m_pStepView, m_pImage);
    const bool ok = m_pFreeModeManager->startFreeMode(showReport, quiet);
    // The SCS manager follows the work copy only when the mode really started; after a failed
    // start it stays on the document it had. exitFreeMode() mirrors this with m_pDoc.
    if (ok && m_pScsManager)
        m_pScsManager->setDoc(m_pWorkDoc);
    return ok;
}

bool QProjectChildWindow::exitFreeMode()
{
    if (!m_pFreeModeManager)
        return false;
    const bool ok = m_pFreeModeManager->stopFreeMode();
    if (ok && m_pScsManager)
        m_pScsManager->setDoc(m_pDoc);
    return ok;
}

// False means either that the mode is not active or that the plane commands did not pass the
// check; nothing is committed in either case.
bool QProjectChildWindow::commitFreeMode()
{
    if (!isFreeModeActive())
        return false;
    // A plane that does not hold is not written: the project keeps what it
    // had, and the work copy keeps the edits.
    if (!m_pFreeModeManager->okPlaneCommands())
        return false;
    m_pFreeModeManager->commitFreeMode();
    return true;
}

bool QProjectChildWindow::isFreeModeActive() const
{
    // This is the manager's own state, separate from the document's isFreeCmdMode(). Code that
    // depends on the session running asks here, while saving and closing ask the document.
    return m_pFreeModeManager && m_pFreeModeManager->m_bActive;
}

bool QProjectChildWindow::isFreeModeLocked() const
{
    return m_pFreeModeManager && m_pFreeModeManager->m_bLock;
}

void QProjectChildWindow::setFreeModeLocked(bool locked)
{
    if (m_pFreeModeManager)
        m_pFreeModeManager->m_bLock = locked;
}

bool QProjectChildWindow::isFreeCmdReportVisible() const
{
    return m_pFreeModeManager && m_pFreeModeManager->isReportVisible();
}

bool QProjectChildWindow::isFreeCmdReportOpen() const
{
    return m_pFreeModeManager && m_pFreeModeManager->isReportOpen();
}

QWidget *QProjectChildWindow::freeCmdReportDialog() const
{
    return m_pFreeModeManager ? m_pFreeModeManager->m_pDlgReport : nullptr;
}

// A save that writes the project in free mode calls projectWritten(), which ends the undo of an
// import, so ask again after each save and do not keep the answer.
bool QProjectChildWindow::canUndoFreeCmdImport() const
{
    return m_pFreeModeManager && m_pFreeModeManager->canUndoImport();
}

void QProjectChildWindow::undoFreeCmdImport()
{
    if (m_pFreeModeManager)
        m_pFreeModeManager->restoreSnapshot();
}

// ---------------------------------------------------------------- columns

void QProjectChildWindow::slotShowCommand(bool show, int device)
{
    // The dock names a device by its id; the views want its column, which
    // differs from the id once columns were moved.
    // The machine (and its catalogue) is the one the work copies share; the
    // command view may still name a work copy that a new one replaced.
    QMacCommand *catalogue = m_pDoc && m_pDoc->refMachine() ? m_pDoc->refMachine()->refMacCommand() : nullptr;
    int column = -1;
    // The id leads to the device object, and the object's place in the catalogue is the column: a
    // device with id 7 that was moved to index 2 gives column 2. Entries are compared by address,
    // and the search stops at the first match.
    if (const QMacDeviceInfo *info = catalogue ? catalogue->refDeviceInfoById(device) : nullptr)
        for (int k = 0; k < catalogue->countDeviceInfo() && column < 0; ++k)
            if (catalogue->refDeviceInfo(k) == info)
                column = k;
    // An id the catalogue does not know sends no signal, so no other column is shown or hidden by
    // mistake.
    if (column < 0)
        return;
    emit signalShowColumnView(show, column);
    emit signalShowColumnPanel(show, column);
}

// Passes the number on as it is; the translation from id to column happens in slotShowCommand.
void QProjectChildWindow::slotShowColumnPanel(const bool show, const int device)
{
    for (QCommandPanel *panel : {m_pPanelTop, m_pPanelBottom})
        if (panel)
            panel->setColumnVisible(show, device);
}

// Columns are counted from 1 here and from 0 inside. With nothing highlighted, column 4 gives k =
// 3 and highlights it; the same call again sets the highlight back to -1. The bool is ignored, so
// the stored value alone decides between on and off.
void QProjectChildWindow::slotHighlightColumn(const bool, const int column)
{
    if (m_bScsStripShown)
        return;
    if (QFreeCmdReportGuard::holds(this))
        return;
    QProjectDoc *P = m_pDockBuildArt ? m_pDockBuildArt->projectDoc() : nullptr;
    if (!P || !m_pDoc || !m_pDoc->refMachine() || !m_pDoc->refMachine()->refMacCommand())
        return;
    const int k = column - 1;
    QMacDeviceInfo *device = m_pDoc->refMachine()->refMacCommand()->refDeviceInfo(k);
    if (!device)
        return;
    // Free-command mode lifts the device's general bar on highlighting, but not the SCS test that
    // follows.
    if (!device->m_bHighlightable && !P->isFreeCmdMode())
        return;
    // Under SCS control or protection the device needs a further permission, and which flag grants
    // it depends on whether a free-mode session is active.
    if (P->modeScsCtrlOrProtected()
        && !(isFreeModeActive() ? device->m_bHighlightProtectedFree : device->m_bHighlightProtected))
        return;
    // The panels and the command view get k even when this call switches the highlight off.
    // P->highlightColumn still holds the previous column until after both were told.
    for (QCommandPanel *panel : {m_pPanelTop, m_pPanelBottom})
        if (panel)
            panel->moveHighlight(k);
    if (m_pCommandView)
        m_pCommandView->updateViews(k);
    P->highlightColumn = P->highlightColumn == k ? -1 : k;
    // The highlighted device is the one the drawing's context menu and
    // command strip work on.
    P->currentCommandDevice = P->highlightColumn;
    if (m_pProjectView)
        m_pProjectView->viewport()->update();
}

// Swaps a column with the nearest movable one on its left (direction 0) or right (direction 1),
// passing over fixed ones. Moving column 4 left, with 3 fixed and 2 movable, swaps 4 and 2 and
// leaves 3 where it is. Here column counts from 0. At an edge, with no movable column on that side
// or with another direction, nothing happens.
void QProjectChildWindow::slotMoveColumn(const int direction, const int column)
{
    QProjectDoc *P = m_pDockBuildArt ? m_pDockBuildArt->projectDoc() : nullptr;
    QOrvandoDoc *dockDoc = m_pDockBuildArt ? m_pDockBuildArt->workDoc() : nullptr;
    if (!m_pCommandView || !P || !dockDoc || !dockDoc->refMachine() || !m_pDoc || !m_pDoc->refMachine())
        return;
    QMacCommand *flags = m_pDoc->refMachine()->refMacCommand();
    QMacCommand *catalogue = dockDoc->refMachine()->refMacCommand();
    if (!flags || !catalogue)
        return;
    auto movable = [flags](int i) {
        const QMacDeviceInfo *device = flags->refDeviceInfo(i);
        return device && device->m_bMovable;
    };
    int target = -1;
    if (direction == 0 && column > 0) {
        for (int i = column - 1; i >= 0 && target < 0; --i)
            if (movable(i))
                target = i;
    } else if (direction == 1 && column < m_pCommandView->columnCount() - 1) {
        for (int i = column + 1; i < m_pCommandView->columnCount() && target < 0; ++i)
            if (movable(i))
                target = i;
    }
    // The swap changes the catalogue's own order, the one slotShowCommand searches. When it is
    // refused, the headers and the view are left as they were.
    if (target < 0 || !catalogue->swapDeviceInfo(target, column))
        return;
    for (QCommandPanel *panel : {m_pPanelTop, m_pPanelBottom})
        if (panel)
            panel->buildColumns(catalogue->getEnumCmdStripCount() + 30);
    m_pCommandView->updateViewport();
    // The highlight follows the device to its new place; the slot counts from 1, so index 2 is
    // passed as 3.
    slotHighlightColumn(true, target + 1);
}

// ---------------------------------------------------------------- the machine-commands dock

void QProjectChildWindow::slotApplyDockCommandFreeMode()
{
    // Applying does not check the plane commands first, as saving the dock does.
    if (m_pFreeModeManager)
        m_pFreeModeManager->applyStepsAssociation();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
}

void QProjectChildWindow::slotSaveDockCommandFreeMode()
{
    // The plane commands are confirmed first; a plane that does not hold
    // is not written, and the work copy keeps the edits.
    if (isFreeModeActive() && m_pFreeModeManager->okPlaneCommands())
        m_pFreeModeManager->updateStepsAssociation();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
}

// ---------------------------------------------------------------- free-mode forwarders

int QProjectChildWindow::execAssociaMglFreeMode()
{
    // The forwarders from here on answer 0, false or an empty list when there is no manager, so a
    // caller cannot tell that case from an operation that changed nothing.
    return m_pFreeModeManager ? m_pFreeModeManager->execDlgAssociaMgl() : 0;
}

bool QProjectChildWindow::showFreeCmdReport()
{
    return m_pFreeModeManager && m_pFreeModeManager->showCommandsReport();
}

bool QProjectChildWindow::editFreeModeMemo()
{
    return m_pFreeModeManager && m_pFreeModeManager->editMemo();
}

bool QProjectChildWindow::importFreeCommands()
{
    return m_pFreeModeManager && m_pFreeModeManager->importFreeModeDoc();
}

bool QProjectChildWindow::exportFreeCommands()
{
    return m_pFreeModeManager && m_pFreeModeManager->exportFreeModeDoc();
}

// Gives up the mode's edits in two parts: the Vell planes go back into the project from m_pDoc's
// stored pictures, then the manager restores its own backup. The result speaks for the manager
// only; the planes are already back by then.
bool QProjectChildWindow::restoreFreeModeBackup()
{
    // The Vell planes drawn in the mode stay out: the leave gives back the
    // pictures saved at the entry, and the project takes them now (a save in
    // the mode gave it the planes drawn).
    m_bFreeModeChangesDropped = true;
    QProjectDoc *project = projectDoc();
    const QVector<QImage> *pictures = m_pDoc ? m_pDoc->refBitmapStore() : nullptr;
    for (int plane = eProjViewPlaneVellKnit; project && pictures && plane <= eProjViewPlaneVellShape; ++plane) {
        // A plane the store does not hold becomes a null image, which fails the format test below
        // and leaves the project's plane alone.
        const QImage picture = plane < pictures->size() ? pictures->at(plane) : QImage();
        QMatrixPixel *to = project->refMatrixPixel();
        // Each cell is one byte, so only an 8-bit indexed picture of exactly the project's size
        // can be copied straight into the plane.
        if (picture.format() != QImage::Format_Indexed8 || picture.width() != to->columns()
            || picture.height() != to->rows())
            continue;
        QByteArray cells;
        // The product is widened first: 50000 by 50000 cells would overflow an int.
        cells.reserve(qsizetype(picture.width()) * picture.height());
        // QImage pads each scan line to a multiple of 4 bytes. At 101 columns a line takes 104, so
        // copying the whole buffer at once would shift every row after the first; only the width
        // is taken from each line.
        for (int y = 0; y < picture.height(); ++y)
            cells.append(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width());
        to->setPlaneData(plane, cells);
    }
    return m_pFreeModeManager && m_pFreeModeManager->restoreFreeModeBackup();
}

// Called with true on leaving the mode and with false by writeProject() for a save within it. Each
// plane goes from the engine into the work copy and from there into the project.
void QProjectChildWindow::keepFreeModeVellPlanes(bool intoRestoredPictures)
{
    QProjectDoc *project = projectDoc();
    QProjectDoc *work = m_pWorkDoc ? m_pWorkDoc->refProjectDoc() : nullptr;
    // The engine's bitmaps are the work copy's only while the image refers to it; after the switch
    // back they would be the project's own pictures.
    if (!m_pImage || !project || !work || m_pImage->orvandoRef() != m_pWorkDoc)
        return;
    QVector<QImage> *pictures = m_pDoc ? m_pDoc->refBitmapStore() : nullptr;
    for (int plane = eProjViewPlaneVellKnit; plane <= eProjViewPlaneVellShape; ++plane) {
        // Into the work copy as the engine holds it, then into the project
        // when the drawing has its size (a plane of another size would not
        // be the project's). An engine plane of another size than the work
        // copy is not the work copy's picture: taken in, it would resize the
        // work copy's drawing under its commands.
        const QMatrixPixel *from = work->refMatrixPixel();
        QMatrixPixel *to = project->refMatrixPixel();
        BITMAP shown{};
        // A plane without a bitmap skips the size test. abs() lets a height of -600 match 600
        // rows.
        if (HBITMAP bmp = m_pImage->hBitmapPlane(plane);
            bmp && GetObjectW(bmp, sizeof shown, &shown)
            && (shown.bmWidth != from->columns() || std::abs(shown.bmHeight) != from->rows()))
            continue;
        // Refreshes the work copy's cells from the engine; planeData() below would otherwise hand
        // the project the state before the latest drawing.
        m_pImage->updateMatrixPixel(plane);
        if (from->columns() != to->columns() || from->rows() != to->rows())
            continue;
        to->setPlaneData(plane, from->planeData(plane));
        // Done only on leaving. A save within the mode leaves the stored pictures as they were at
        // the entry, which is what restoreFreeModeBackup() needs if the edits are dropped later.
        if (intoRestoredPictures && pictures && plane < pictures->size() && m_pImage->hBitmapPlane(plane))
            (*pictures)[plane] = OrvDibToImage(m_pImage->hBitmapPlane(plane));
    }
}

void QProjectChildWindow::viewCommandPointFreeMode(int type, QPoint position)
{
    if (m_pFreeModeManager)
        m_pFreeModeManager->viewCommandPoint(type, position);
}

void QProjectChildWindow::viewCommandFeederFreeMode(int type, QPoint position)
{
    if (m_pFreeModeManager)
        m_pFreeModeManager->viewCommandFeeder(type, position);
}

QCmdChangePointList QProjectChildWindow::insertCommandPointFreeMode(int type, QPoint position)
{
    return m_pFreeModeManager ? m_pFreeModeManager->insertCommandPoint(type, position) : QCmdChangePointList();
}

// Besides the returned changes, the manager reports through removed the commands it took away.
// Without a manager the list stays as the caller passed it.
QCmdChangePointList QProjectChildWindow::insertGuiFreeFreeMode(int type, QPoint position,
                                                                QCmdChangePointList &removed)
{
    return m_pFreeModeManager ? m_pFreeModeManager->insertGuiFree(type, position, removed) : QCmdChangePointList();
}

// Modifying returns bare positions, not change records as inserting, deleting and moving do.
QList<QPoint> QProjectChildWindow::modifyCommandPointFreeMode(int type, QPoint position)
{
    return m_pFreeModeManager ? m_pFreeModeManager->modifyCommandPoint(type, position) : QList<QPoint>();
}

QCmdChangePointList QProjectChildWindow::deleteCommandPointFreeMode(int type, QPoint position)
{
    return m_pFreeModeManager ? m_pFreeModeManager->deleteCommandPoint(type, position) : QCmdChangePointList();
}

QCmdChangePointList QProjectChildWindow::moveCommandPointFreeMode(int type, QPoint position,
                                                                   QCmdChangePointList &removed)
{
    return m_pFreeModeManager ? m_pFreeModeManager->moveCommandPoint(type, position, removed)
                              : QCmdChangePointList();
}

QList<QPoint> QProjectChildWindow::modifyCommandFeederFreeMode(int type, QPoint position)
{
    return m_pFreeModeManager ? m_pFreeModeManager->modifyCommandFeeder(type, position) : QList<QPoint>();
}

QCmdChangePointList QProjectChildWindow::deleteCommandFeederFreeMode(int type, QPoint position)
{
    return m_pFreeModeManager ? m_pFreeModeManager->deleteCommandFeeder(type, position) : QCmdChangePointList();
}

QCmdChangePointList QProjectChildWindow::moveCommandFeederFreeMode(int type, QPoint position,
                                                                    QCmdChangePointList &removed)
{
    return m_pFreeModeManager ? m_pFreeModeManager->moveCommandFeeder(type, position, removed)
                              : QCmdChangePointList();
}

// The step and strip calls address commands by step number instead of a point on the drawing, and
// return step changes.
QCmdChangeStepList QProjectChildWindow::insertCommandStepFreeMode(int type, int step)
{
    return m_pFreeModeManager ? m_pFreeModeManager->insertCommandStep(type, step) : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::editCommandStepFreeMode(int type, int step)
{
    return m_pFreeModeManager ? m_pFreeModeManager->editCommandStep(type, step) : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::deleteCommandStepFreeMode(int type, int step)
{
    return m_pFreeModeManager ? m_pFreeModeManager->deleteCommandStep(type, step) : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::insertCommandStripFreeMode(int type, int step, int stepCount)
{
    return m_pFreeModeManager ? m_pFreeModeManager->insertCommandStrip(type, step, stepCount)
                              : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::editCommandStripFreeMode(int type, int step, int stepCount)
{
    return m_pFreeModeManager ? m_pFreeModeManager->editCommandStrip(type, step, stepCount) : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::deleteCommandStripFreeMode(int type, int step)
{
    return m_pFreeModeManager ? m_pFreeModeManager->deleteCommandStrip(type, step) : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::insertCommandMotMglFreeMode(int step, int stepCount)
{
    return m_pFreeModeManager ? m_pFreeModeManager->insertCommandMotMgl(step, stepCount) : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::editCommandMotMglFreeMode(int step, int stepCount)
{
    return m_pFreeModeManager ? m_pFreeModeManager->editCommandMotMgl(step, stepCount) : QCmdChangeStepList();
}

QCmdChangeStepList QProjectChildWindow::editCommandAlimFreeMode(int type, QCommand *commands, int step, int mode,
                                                                int stepCount)
{
    return m_pFreeModeManager ? m_pFreeModeManager->editCommandAlim(type, commands, step, mode, stepCount)
                              : QCmdChangeStepList();
}
