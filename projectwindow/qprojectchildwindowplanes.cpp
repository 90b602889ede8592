// The project window's planes, views and highlights: switching the shown
// plane (also to the VellSim simulation built on the fly), the views'
// geometry and scrolling, the row, column, scheme and skeleton highlights,
// the SCS confirmation after a drawing edit and the three document copies.

#include "qprojectchildwindow.h"
#include "qchildtitle.h"
#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"
#include "core/qdrawingtoolstate.h"
#include "drawingview/qprojectview.h"
#include "qgrhtoolsappsettings.h"
#include "qmachineinfo.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "graphictools/qgraphictoolsshell.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectelaboratevellali.h"
#include "qprojectelaboratevellknit.h"
#include "qprojectimage.h"
#include "qwgtdebuginfo.h"
#include "tools.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>

#include <new>

// ---------------------------------------------------------------- planes, views and highlights

int QProjectChildWindow::currentPlane() const
{
    // Gives the plane number stored by the window, and -1 while there is no view, so callers must
    // be ready for a value that is no plane.
    return m_pProjectView ? plane() : -1;
}

// Stores the number and touches the title, but leaves the view alone; setViewPlane is the call
// that moves the view and this number together.
void QProjectChildWindow::setPlane(int plane)
{
    storePlane(plane);
    if (m_pTitle)
        m_pTitle->setFillWhite();
}

// Asks the view itself instead of the stored number. setViewPlane writes both, whereas a bare
// setPlane changes only the stored one.
int QProjectChildWindow::viewPlane() const
{
    return m_pProjectView ? m_pProjectView->plane() : -1;
}

bool QProjectChildWindow::isCommandMode() const
{
    return m_pProjectView && m_pProjectView->m_bCommandMode;
}

// Last step of a plane switch: it neither builds a bitmap nor checks the plane, so
// showRequestedPlane must have prepared both before calling it. Without a view it does nothing,
// not even store the number.
void QProjectChildWindow::setViewPlane(int plane, bool showPanels)
{
    if (!m_pProjectView)
        return;
    m_pProjectView->setPlane(plane);
    setPlane(plane);
    // The tool is checked only when the new plane lies between the cylinder and VellShape, both
    // included. For the planes without drawing tools, showRequestedPlane handles the tool through
    // leaveToolForDerivedPlane.
    if (plane >= eProjViewPlaneCyl && plane <= eProjViewPlaneVellShape)
        if (QDrawingToolState *state = toolState())
            state->validateCurrentTool();
    m_pTitle->setCurrentPlane(plane);
    if (m_pMainWindow)
        m_pMainWindow->showPanelsForView(plane, showPanels);
}

void QProjectChildWindow::leaveToolForDerivedPlane()
{
    // No drawing tool on a derived plane: the engine is given none, the dock
    // shows none and the views hear of the tool's end (the colour-switch
    // dialog goes with it). The user's choice stays the current tool, so
    // that it comes back with the drawing planes; the dock's echo of "no
    // tool" would also take the remembered one, still on the cylinder here.
    QDrawingToolState *state = toolState();
    if (!state)
        return;
    // Both values must be read before ToolsId_None is set, because that call can overwrite them;
    // keepChosenTool then puts them back.
    const int chosen = state->currentTool();
    const int remembered = state->rememberedTool();
    state->setCurrentTool(ToolsId_None);
    state->keepChosenTool(chosen, remembered);
}

void QProjectChildWindow::slotActionDrawView(enProjViewPlane plane)
{
    // The strip lit the clicked button already; a refusal leaves the shown
    // plane's button lit alone.
    if (!showRequestedPlane(plane) && m_pTitle)
        m_pTitle->restoreHighlight();
}

// Elaborates one Vell plane and returns the values from which showRequestedPlane draws the
// simulation bitmap. The source must be VellKnit, VellMap or VellShape: the last branch of either
// mode takes whatever is neither of the first two as VellShape, so the caller's range check is
// what keeps other planes out.
QVector<int> QProjectChildWindow::buildVellSim(QOrvandoDoc *doc, int source, bool commandMode)
{
    // Environment mode 2 elaborates the article (and writes its commands),
    // mode 1 only simulates the drawing.
    if (commandMode) {
        if (source == eProjViewPlaneVellKnit) {
            QProjectElaborateVellKnit knit(doc, 2);
            knit.buildCommandsVellKnit();
            return knit.planeXcent();
        }
        QProjectElaborateVellAli ali(doc, 2);
        ali.buildCommandsVellAli(source == eProjViewPlaneVellMap ? 5 : 8);
        return ali.planeXcent();
    }
    // Drawing mode works from the bitmap: its colours are scanned and the pixel matrix updated
    // from the source plane before an elaborator is made, and each elaborator receives the colours
    // before it builds.
    const QList<int> colours = m_pImage->scanHBitmapPlaneColors(source);
    m_pImage->updateMatrixPixel(source);
    if (source == eProjViewPlaneVellKnit) {
        QProjectElaborateVellKnit knit(doc, 1);
        knit.updateVellKnitColors(colours);
        return knit.buildVellKnitPlaneXcent();
    }
    QProjectElaborateVellAli ali(doc, 1);
    if (source == eProjViewPlaneVellMap) {
        ali.updateVellMapColors(colours);
        return ali.buildVellMapPlaneXcent();
    }
    ali.updateVellShpColors(colours);
    return ali.buildVellShapePlaneXcent();
}

// Switches in a fixed order: refusals first, then the bitmap, then rulers and document, and
// setViewPlane at the end. False means that the plane was not switched, and slotActionDrawView
// answers it by restoring the lit button.
bool QProjectChildWindow::showRequestedPlane(enProjViewPlane plane)
{
    // An area still held by the engine blocks the switch before anything else is looked at.
    if (!canLeaveGraphicTool())
        return false;
    QProjectDoc *project = projectDoc();
    if (!project || !m_pProjectView || !m_pImage || plane < eProjViewPlaneCyl || plane >= eProjViewPlaneCount)
        return false;
    const bool simulation = plane == eProjViewPlaneVellSim;
    // The simulation is built from the plane shown now.
    const int source = m_pProjectView->plane();
    // Only VellKnit, VellMap and VellShape can be simulated; with another plane on view the
    // request is refused.
    if (simulation && (source < eProjViewPlaneVellKnit || source > eProjViewPlaneVellShape))
        return false;
    const bool derived = plane == eProjViewPlaneStitch || plane == eProjViewPlaneFinger;
    // Everything that can fail is built before anything is switched, so a
    // plane that cannot be shown leaves rulers, columns and view as they were.
    if (isCommandMode()) {
        // Command mode shows the work copy, not the document being edited, so snapshotWorkDoc must
        // have produced one. The commands written by buildVellSim also go into that copy.
        QOrvandoDoc *work = m_pWorkDoc;
        QProjectDoc *workProject = workProjectDoc();
        if (!work || !workProject)
            return false;
        if (simulation) {
            const QVector<int> values = buildVellSim(work, source, true);
            if (!m_pImage->updateShowHBitmapPlaneVSim(values, eProjViewPlaneVellSim, source))
                return false;
            // Recorded only once the bitmap exists, so a failed simulation leaves the view's
            // earlier source plane in place.
            m_pProjectView->m_nVellSourcePlane = source;
        } else if (!m_pImage->updateShowHBitmapPlane(plane, -1)) {
            return false;
        }
        const int rows = workProject->heightShowPlane();
        for (int r : {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight, eRulerFeedOuterLeft,
                      eRulerFeedOuterRight})
            m_pRulers[r]->setRows(rows);
        m_pScsView->alignClusters(rows);
        // With the vertical bar hidden, viewGeometry takes no strip off the right edge of the
        // visible area.
        m_pProjectView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_pProjectView->setDocument(work, m_pImage);
    } else {
        if (simulation) {
            const QVector<int> values = buildVellSim(m_pDoc, source, false);
            if (!m_pImage->updateDrawHBitmapPlaneVSim(values, eProjViewPlaneVellSim, source))
                return false;
        } else if (derived && !m_pImage->hBitmapPlane(plane)) {
            // Stitch and finger bitmaps are built on first need. One that is already there is
            // shown again without being rebuilt.
            if (!m_pImage->updateShowHBitmapPlane(plane, -1))
                return false;
        }
        // The height is asked for the requested plane, because the view still shows the old one at
        // this point.
        const int rows = project->heightPlane(plane);
        for (int r : {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight})
            m_pRulers[r]->setRows(rows);
        const bool variableFeeds = project->refScheme()->useVariableFeeds();
        // The outer feed rulers have three outcomes: hidden on stitch and finger, sized and shown
        // again on other planes with variable feeds, and otherwise left as they are.
        for (int r : {eRulerFeedOuterLeft, eRulerFeedOuterRight}) {
            if (derived) {
                m_pRulers[r]->hide();
            } else if (variableFeeds) {
                m_pRulers[r]->setRows(rows);
                m_pRulers[r]->show();
            }
        }
        m_pProjectView->setDocument(m_pDoc, m_pImage);
        if (simulation) {
            m_pProjectView->allocSimPlaneBuffer(m_pImage->hBitmapPlane(eProjViewPlaneVellSim), m_pImage->toolsDoc());
            m_pProjectView->m_nVellSourcePlane = source;
            // The simulation takes no drawing tool either. Its button stays
            // offered while a tool is held, and the colour switch chosen on
            // the source plane stayed open here with that plane's colours,
            // refusing its Apply.
            leaveToolForDerivedPlane();
        } else if (derived) {
            m_pProjectView->allocPlaneBuffer(m_pImage->hBitmapPlane(plane), m_pImage->toolsDoc());
            if (!isMaximized())
                showMaximized();
            m_pProjectView->slot_toolReset(true);
            leaveToolForDerivedPlane();
        }
    }
    // Runs only after rulers and document fit the new plane, since it is the step that tells the
    // view, the title and the panels of it.
    setViewPlane(plane, !m_bBuildArtOpen);
    // In a packed -1 both halves read as -1, so the scroll bars stay put and only the scene and
    // the menus are refreshed.
    restoreScroll(qint64(-1));
    emit updateSwitchColor();
    return true;
}

void QProjectChildWindow::setRulersCursor(const QRulerCursorRecord &record, int)
{
    if (!m_pProjectView)
        return;
    for (int r : {eRulerTop, eRulerBottom, eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight,
                  eRulerFeedOuterLeft, eRulerFeedOuterRight})
        m_pRulers[r]->trackCursor(record);
}

// Asking for the row already lit puts it out: 12 lights row 12, 12 again gives -1, which means
// none, while 15 would simply move the light. The column highlight is kept apart and may be lit at
// the same time.
void QProjectChildWindow::toggleHighlightRow(int row)
{
    m_nHighlightRow = row == m_nHighlightRow ? -1 : row;
    repaintProjectView();
}

void QProjectChildWindow::toggleHighlightColumn(int column)
{
    m_nHighlightColumn = column == m_nHighlightColumn ? -1 : column;
    repaintProjectView();
}

void QProjectChildWindow::repaintProjectView()
{
    if (m_pProjectView)
        m_pProjectView->refreshScene();
}

// Scheme and skeleton highlights exclude each other: setting one range resets the other to (-1,
// -1), the value for no range. setSkelHighlight mirrors this, so the two must be changed together.
void QProjectChildWindow::setSchemeHighlight(int first, int last)
{
    m_schemeRange = qMakePair(first, last);
    m_skelRange = qMakePair(-1, -1);
    repaintProjectView();
}

void QProjectChildWindow::setSkelHighlight(int first, int last)
{
    m_skelRange = qMakePair(first, last);
    m_schemeRange = qMakePair(-1, -1);
    repaintProjectView();
}

// Adjusts visibility only, from the machine and the scheme; ranges and contents of the same views
// come from refreshViews. Unlike showRequestedPlane, it does not look at the plane shown when it
// decides on the outer feed rulers.
void QProjectChildWindow::updateSideViews()
{
    if (!m_pProjectView)
        return;
    QProjectDoc *project = projectDoc();
    if (!project)
        return;
    m_pSchemeView->setVisible(project->refMachineInfo()->hasCaduteVariabili());
    const bool variableFeeds = project->refScheme()->useVariableFeeds();
    m_pRulers[eRulerFeedOuterLeft]->setVisible(variableFeeds);
    m_pRulers[eRulerFeedOuterRight]->setVisible(variableFeeds);
    update();
}

// Reloads everything from the edited document: the view first, then the highlights, the rulers and
// the side views. If there is no project, the view is still initialised and the highlights
// cleared, but rulers and side views keep what they had.
void QProjectChildWindow::refreshViews()
{
    if (!m_pProjectView)
        return;
    m_pProjectView->initView(m_pDoc, m_pImage);
    const int feeds = machineFeeds();
    // Row and column highlights are dropped because their numbers may no longer fit the reloaded
    // drawing.
    m_nHighlightRow = -1;
    repaintProjectView();
    m_nHighlightColumn = -1;
    repaintProjectView();
    QProjectDoc *project = projectDoc();
    if (!project)
        return;
    const QSize size(project->getWidth(), project->getHeight());
    // Until a saved copy exists or is pending, the present size serves as the reference that
    // slotEnterGraphicTool compares with. Afterwards the size taken by snapshotSavedDoc must not
    // be overwritten here, or a change of size would go unnoticed.
    if (!m_pSavedDoc && !m_bSavedDocPending)
        m_savedDrawingSize = size;
    m_pRulers[eRulerTop]->setRange(size, QRulerView::eTop, feeds);
    m_pRulers[eRulerBottom]->setRange(size, QRulerView::eBottom, feeds);
    m_pRulers[eRulerLeft]->setRange(size, QRulerView::eLeft, feeds);
    m_pRulers[eRulerRight]->setRange(size, QRulerView::eRight, feeds);
    m_pRulers[eRulerFeedInnerLeft]->setRange(size, QRulerView::eFeedLeft, feeds);
    m_pRulers[eRulerFeedInnerRight]->setRange(size, QRulerView::eFeedRight, feeds);
    // The outer feed rulers work on half the machine's feeds, by integer division: 8 feeds give 4,
    // and the machine configuration is looked up for that 4.
    const int half = feeds / 2;
    m_pRulers[eRulerFeedOuterLeft]->setRange(size, QRulerView::eFeedLeft, half,
                                             project->refMachineInfo()->getCadConfig(half));
    m_pRulers[eRulerFeedOuterRight]->setRange(size, QRulerView::eFeedRight, half,
                                              project->refMachineInfo()->getCadConfig(half));
    m_pSchemeView->loadSchemeResources(project->refScheme(), size);
    m_pSkelView->loadSkelResources(project->refSkel(), size);
    m_pScsView->loadScsResources(project->refScs(), size);
}

// Resizes without reloading: top and bottom rulers get the full new size, the six side rulers only
// the row count, and the view is resized last. Scheme, skeleton and SCS views are not touched.
void QProjectChildWindow::setRulersRange(int width, int height, int flags)
{
    if (!m_pProjectView)
        return;
    const int feeds = machineFeeds();
    m_pRulers[eRulerTop]->setRange(QSize(width, height), QRulerView::eTop, feeds);
    m_pRulers[eRulerBottom]->setRange(QSize(width, height), QRulerView::eBottom, feeds);
    for (int r : {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight, eRulerFeedOuterLeft,
                  eRulerFeedOuterRight})
        m_pRulers[r]->setRows(height);
    if (m_pProjectView)
        m_pProjectView->resizeDocument(width, height, flags);
}

// Horizontal position sits in the low 32 bits and vertical in the high 32. For example,
// 0x0000000500000003 gives h = 3 and v = 5. The unsigned casts keep the sign of one half from
// spilling into the other.
void QProjectChildWindow::restoreScroll(qint64 packedScroll)
{
    if (!m_pProjectView)
        return;
    const int h = int(qint32(quint32(quint64(packedScroll) & 0xffffffffu)));
    const int v = int(qint32(quint32(quint64(packedScroll) >> 32)));
    // A -1 in either half leaves both bars alone, so one axis cannot be restored by itself.
    if (h != -1 && v != -1) {
        m_pProjectView->horizontalScrollBar()->setValue(h);
        m_pProjectView->verticalScrollBar()->setValue(v);
    }
    m_pProjectView->refreshScene();
    m_pProjectView->emitUpdateMenu();
}

void QProjectChildWindow::focusView()
{
    if (!m_pProjectView)
        return;
    // The window is activated first because Qt gives a widget the keyboard focus only while its
    // window is active.
    m_pProjectView->activateWindow();
    m_pProjectView->setFocus(Qt::ActiveWindowFocusReason);
}

void QProjectChildWindow::setChildMode(bool mode)
{
    storeChildMode(mode);
}

int QProjectChildWindow::doAreaOperation(int code, bool flag)
{
    return m_pProjectView ? m_pProjectView->doAreaOperation(code, flag) : 0;
}

// True when the engine holds neither a working area nor the source of an area being modified, that
// is, when both sizes are zero or negative. With no image or a negative engine document there is
// nothing to hold, so leaving is allowed.
bool QProjectChildWindow::canLeaveGraphicTool()
{
    const int doc = m_pImage ? m_pImage->toolsDoc() : -1;
    if (doc < 0)
        return true;
    // A negative answer is a failure (an unknown document): nothing is held.
    return ToolsWORKINGAREA_GetPlaneDibSize(doc) <= 0 && ToolsWORKINGAREA_GetModifyAreaSrcPlaneDibSize(doc) <= 0;
}

// Fills the four references and also returns the vertical scroll. Without a view, hScroll and
// vScroll are not written and the caller's own vScroll comes back, so both must be initialised
// before the call.
int QProjectChildWindow::viewGeometry(QRect &visibleArea, int &cellSize, int &hScroll, int &vScroll)
{
    visibleArea = QRect();
    cellSize = 1;
    if (!m_pProjectView)
        return vScroll;
    QProjectView *view = m_pProjectView;
    visibleArea = view->rect();
    // A visible bar shortens the area by its thickness plus 2 pixels: a view 600 high with a bar
    // of 17 gets its bottom at 581.
    if (view->horizontalScrollBar()->isVisible())
        visibleArea.setBottom(view->height() - view->horizontalScrollBar()->height() - 2);
    if (view->verticalScrollBar()->isVisible())
        visibleArea.setRight(view->width() - view->verticalScrollBar()->width() - 2);
    cellSize = view->zoom();
    hScroll = view->horizontalScrollBar()->value();
    vScroll = view->verticalScrollBar()->value();
    return vScroll;
}

QProjectView *QProjectChildWindow::projectView() const
{
    return m_pProjectView;
}

QGraphicsView *QProjectChildWindow::drawView() const
{
    return m_pProjectView;
}

void QProjectChildWindow::setRowsSelected(int firstRow, int lastRow)
{
    if (m_pProjectView)
        m_pProjectView->setRowsSelected(firstRow, lastRow);
}

void QProjectChildWindow::setBlinkState(bool blinking, bool phase)
{
    if (m_pProjectView)
        m_pProjectView->setBlinkState(blinking, phase);
}

// The first argument of zoomAt picks the direction, 0 here and 1 in zoomOut. True comes back even
// without a view, so the result does not tell whether the zoom changed.
bool QProjectChildWindow::zoomIn()
{
    if (m_pProjectView)
        m_pProjectView->zoomAt(0, false, false, QPoint(-1, -1));
    return true;
}

bool QProjectChildWindow::zoomOut()
{
    if (m_pProjectView)
        m_pProjectView->zoomAt(1, false, false, QPoint(-1, -1));
    return true;
}

bool QProjectChildWindow::setZoomLevel(int cellSize)
{
    if (!m_pProjectView)
        return true;
    // Levels outside 1..32 cannot be reached; the steps beyond would only repaint.
    const int wanted = qBound(int(QProjectView::kMinZoom), cellSize, int(QProjectView::kMaxZoom));
    // The starting level is read once and at most one of the two loops runs: from 4 to 7 zoomIn is
    // called three times, from 7 to 4 zoomOut three times. This relies on each call moving the
    // level by one.
    const int current = m_pProjectView->zoom();
    for (int i = current; i < wanted; ++i)
        zoomIn();
    for (int i = wanted; i < current; ++i)
        zoomOut();
    return true;
}

void QProjectChildWindow::timerEvent(QTimerEvent *event)
{
    // Only the blink timer is handled here; other timers must reach the base class, which the last
    // line sees to.
    if (event->timerId() == blinkTimerId()) {
        if (m_pImage && m_pMainWindow)
            m_pMainWindow->toolState()->grhToolsAppSettings()->setBlinkFlag(m_pImage->toolsDoc(), m_bBlinkPhase);
        else if (m_pImage)
            ToolsSetBlinkFlag(m_pImage->toolsDoc(), m_bBlinkPhase);
        // The phase is flipped after the engine has received it, so each tick sends the value
        // prepared by the tick before.
        m_bBlinkPhase = !m_bBlinkPhase;
        repaintProjectView();
        return;
    }
    QChildWindow::timerEvent(event);
}

// Offers five debug choices, by a hook's answer or by a message box. The position in the name list
// is the link between names, roles and the switch below, so a new entry has to be added at the
// same place in all three.
bool QProjectChildWindow::showDebugInfo()
{
    const QStringList names = {QStringLiteral("InfoCmd"), QStringLiteral("InfoScs"), QStringLiteral("Drums"),
                               QStringLiteral("Moduli"), QStringLiteral("Blend")};
    int chosen = -1;
    QOrvandoAdvisorRequest request;
    request.advisor = QStringLiteral("showDebugInfo");
    request.texts = names;
    request.message = QStringLiteral("Debug Info select");
    int answer = -1;
    if (QOrvandoMessageBox::answerByHook(request, &answer)) {
        // Answered without a box: the answer is the index of the button.
        chosen = answer;
    } else {
        QMessageBox box;
        box.setText(QStringLiteral("Debug Info select"));
        const QMessageBox::ButtonRole roles[] = {QMessageBox::YesRole, QMessageBox::AcceptRole,
                                                 QMessageBox::ActionRole, QMessageBox::HelpRole,
                                                 QMessageBox::ApplyRole};
        QList<QPushButton *> buttons;
        for (int i = 0; i < names.size(); ++i)
            buttons << box.addButton(names.at(i), roles[i]);
        box.exec();
        // Closing the box without a listed button gives a null pointer or one not in the list;
        // indexOf then returns -1 and the switch does nothing.
        chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    }
    switch (chosen) {
    case 0:
    case 1:
        // Commands and SCS share one window, so the earlier one is deleted before the new one is
        // made; deleting a null pointer is harmless on first use.
        delete m_pDebugInfo;
        m_pDebugInfo = new QWgtDebugInfo(nullptr);
        if (chosen == 0)
            m_pDebugInfo->generateInfoCmds(m_pDoc);
        else
            m_pDebugInfo->generateInfoScs(m_pDoc);
        m_pDebugInfo->show();
        break;
    case 2:
        if (m_pProjectView)
            m_pProjectView->m_bDrums = !m_pProjectView->m_bDrums;
        break;
    case 3:
        if (m_pProjectView)
            m_pProjectView->showModuleInfo(!m_pProjectView->isModuleInfoVisible());
        break;
    case 4:
        if (m_pProjectView)
            m_pProjectView->setBlendMode(!m_pProjectView->isBlendMode());
        break;
    default:
        break;
    }
    return true;
}

// ---------------------------------------------------------------- document copies

QOrvandoDoc *QProjectChildWindow::copyOfDocument() const
{
    // The caller owns the copy. Null comes back when there is no document or when the memory for
    // the object cannot be had, so users of the three copies must allow for it.
    return m_pDoc ? new (std::nothrow) QOrvandoDoc(*m_pDoc) : nullptr;
}

// Replaces the work copy at once. A pointer to the earlier one, such as showRequestedPlane passes
// to the view, is dead after this call.
void QProjectChildWindow::snapshotWorkDoc()
{
    delete m_pWorkDoc;
    m_pWorkDoc = copyOfDocument();
}

// Free mode has no copy of its own: it shares the work copy, so either call replaces what the
// other made.
void QProjectChildWindow::snapshotFreeModeDoc()
{
    snapshotWorkDoc();
}

void QProjectChildWindow::snapshotSavedDoc()
{
    // The old copy is dropped at once and the pointer cleared, so that it cannot be taken for the
    // new saved state while the copy is pending.
    delete m_pSavedDoc;
    m_pSavedDoc = nullptr;
    // The size is what the SCS check needs, kept here as it is now. The
    // whole copy costs about as much as reading the file (every command
    // copied): it waits until the window has shown the project, or until
    // it is asked for.
    if (QProjectDoc *project = projectDoc())
        m_savedDrawingSize = QSize(project->getWidth(), project->getHeight());
    m_bSavedDocPending = true;
    // The zero timer runs savedDoc once control is back in the event loop. With this as its
    // context object, Qt drops the call if the window is destroyed first.
    QTimer::singleShot(0, this, [this]() { savedDoc(); });
}

// Makes the pending copy on the first request, whether from the timer or from a caller, and
// returns the same pointer afterwards. The copy holds the document as it stands at that first
// request. The window keeps ownership.
QOrvandoDoc *QProjectChildWindow::savedDoc() const
{
    if (m_bSavedDocPending) {
        // Cleared before copying, so a copy that fails leaves null and is not tried again until
        // the next snapshotSavedDoc.
        m_bSavedDocPending = false;
        m_pSavedDoc = copyOfDocument();
    }
    return m_pSavedDoc;
}

QSize QProjectChildWindow::savedDrawingSize() const
{
    return m_savedDrawingSize;
}

// ---------------------------------------------------------------- SCS confirmation after a drawing edit

void QProjectChildWindow::slotEnterGraphicTool()
{
    // Placed ahead of the early returns, so one override cursor is taken off even when no question
    // follows.
    QApplication::restoreOverrideCursor();
    if (!(m_nModificationKinds & eModPlane))
        return;
    QProjectDoc *project = projectDoc();
    if (!project || !m_pImage)
        return;
    QProjectScs &freeScs = project->refFreeMode()->scs;
    // Either the project's SCS or the free-mode one in control mode is enough to ask; the edit
    // passes without a question only if neither is.
    if (!project->scsIsModeControl() && !freeScs.isModeControl())
        return;
    const int doc = m_pImage->toolsDoc();
    // A project never written has no saved size: its size when it was
    // opened or created stands for it.
    const QSize saved = savedDrawingSize();
    // An invalid saved size counts as unchanged. With 200 x 300 saved, a drawing now 200 x 320
    // takes the other branch and gets the size question.
    const bool sameSize = !saved.isValid() || saved == QSize(project->getWidth(), project->getHeight());
    if (sameSize) {
        if (m_bDoNotAskScs)
            return;
        // No takes the edit back, Yes keeps it and silences this question for the window, and
        // another answer keeps it but asks again next time.
        const int answer = QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsControlledEdit, QString());
        if (answer == QMessageBox::No) {
            undoLastEdit();
            // The history is reset only after the undo, which still needs it; without a view the
            // engine is told directly.
            if (m_pProjectView)
                m_pProjectView->resetUndoHistory();
            else
                ToolsResetUndo(doc);
            if (m_pMainWindow)
                ToolsEscapeCopyArea(doc, m_pMainWindow->toolState()->grhToolsAppSettings()->toolParam());
        } else if (answer == QMessageBox::Yes) {
            m_bDoNotAskScs = true;
        }
    } else {
        // The size question ignores m_bDoNotAskScs, so it comes even after a Yes to the other one.
        const int answer = QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsSizeChanged, QString());
        if (answer == QMessageBox::No) {
            undoLastEdit();
            ToolsDenialRedo(doc);
        } else {
            QProjectScs *scs = project->refScs();
            // Anything but No ends up here: control gives way to acquisition. The mask clears
            // Enabled and Control, then Acquisition is set, and the remaining bits stay as they
            // were.
            scs->flags = (scs->flags & ~quint32(QProjectScs::ScsEnabled | QProjectScs::ScsControl))
                         | QProjectScs::ScsAcquisition;
            // The free-mode SCS loses only Control; its Enabled bit is kept, unlike the project's.
            freeScs.flags = (freeScs.flags & ~quint32(QProjectScs::ScsControl)) | QProjectScs::ScsAcquisition;
        }
    }
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
}

// Takes back the refused edit for both questions of slotEnterGraphicTool. The view's own undo also
// serves when a main window exists but another child is the active one.
void QProjectChildWindow::undoLastEdit()
{
    // As the Undo tool button does it; without a main window the view
    // undoes by itself.
    if (m_pMainWindow && m_pMainWindow->activeChild() == this)
        m_pMainWindow->undo();
    else if (m_pProjectView)
        m_pProjectView->slot_actionUndo();
}

// Copies at once, unlike snapshotSavedDoc, so document, modified flag and modification kinds all
// describe the same moment.
void QProjectChildWindow::snapshotSourceDoc()
{
    delete m_pSourceDoc;
    m_pSourceDoc = copyOfDocument();
    // What of it was unsaved comes back with it.
    m_bSourceModified = m_bModified;
    m_nSourceKinds = m_nModificationKinds;
}

