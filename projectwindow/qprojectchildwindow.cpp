/*
 * Holds one open project: its documents, the grid of views around the drawing view, and two docks
 * placed in the main window. The constructor builds the views and then the docks;
 * connectMainWindow and connectViews afterwards tie the views together, so that scrolling and
 * zooming in one moves the others. The views belong to the splitter and are kept here as plain
 * pointers, which forgetViews clears when the splitter goes; the forwarding methods therefore test
 * for null first. Changes to the project are gathered in a modified flag and a set of kinds, which
 * decide what derived data is dropped.
 */
#include "qprojectchildwindow.h"

#include "qchildtitle.h"
#include "qdockbuildart.h"
#include "qdockoverview.h"
#include "qmovecolumns.h"
#include "qorvandosplitter.h"

#include "auxplanes/qprojectcreatesize.h"
#include "auxplanes/qprojectscsmanager.h"
#include "auxplanes/qschemeview.h"
#include "auxplanes/qscsview.h"
#include "auxplanes/qskelview.h"
#include "commands/qcommandpanel.h"
#include "commands/qcommandstepview.h"
#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "core/qdrawingtoolstate.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qgraphictoolsshell.h"

#include "qorvandomdiarea.h"

#include "qdlgfreecmdreport.h"
#include "qdlgfreecmdverify.h"
#include "qdlgprogressbarinfo.h"
#include "qfilesharing.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwgtdebuginfo.h"
#include "tools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <new>

QProjectChildWindow::QProjectChildWindow(QGraphicsScene *scene, QWidget *parent, QMainWindow *mainWindow)
    : QProjectHost(parent)
{
    setupUi();
    setAttribute(Qt::WA_DeleteOnClose);
    m_bUntitled = false;
    // Null when the parent is not the MDI area; the cast does not fail loudly.
    m_pMdiArea = qobject_cast<QOrvandoMdiArea *>(parent);
    m_pMainWidget = mainWindow;
    // The main window is kept twice: m_pMainWidget for its dock area, and m_pMainWindow for tool
    // state and menus. The second is null when the main window is not a QGraphicToolsShell, even
    // though the first is set, so each needs its own test.
    m_pMainWindow = dynamic_cast<QGraphicToolsShell *>(mainWindow);

    m_pMachine = new QOrvandoMachine();
    // The machine comes before the document, which takes it in its constructor, and the document
    // before the image, which is given a reference to it.
    m_pDoc = new QOrvandoDoc(m_pMachine);
    m_pImage = new QProjectImage();
    m_pImage->setOrvandoRef(m_pDoc);
    m_pSettings = new QOrvandoRegistry();
    m_pProgress = new QDlgProgressBarInfo(this, mainWindow);
    m_pProgress->setModal(false);
    // Both layouts are made without a parent and have to exist before buildViews, which fills them
    // and hands them to the container's box.
    m_pGrid = new QGridLayout();
    m_pStripBox = new QHBoxLayout();
    m_pFileLock = new QFileSharing();
    m_bBlinkPhase = false;
    m_pFreeCmdVerify = new QDlgFreeCmdVerify(this);

    buildViews(scene);

    // Made before the commands dock, whose close and apply signals are connected to it further
    // down.
    auto *dockBuildArt = new QDockBuildArt(this);
    m_pDockBuildArt = dockBuildArt;
    dockBuildArt->setAllowedAreas(Qt::RightDockWidgetArea);
    dockBuildArt->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dockBuildArt->hide();
    if (m_pMainWidget)
        m_pMainWidget->addDockWidget(Qt::RightDockWidgetArea, dockBuildArt);
    connect(dockBuildArt, &QDockBuildArt::signalCloseBuildArt, this, &QProjectChildWindow::slotCloseBuildArt);
    connect(dockBuildArt, &QDockBuildArt::signalSaveBuildArt, this, &QProjectChildWindow::slotSaveBuildArt);

    // The commands dock belongs to the main window's dock area; without a
    // main window it goes with this window.
    auto *dockCommand = new QDockCommand(m_pMainWidget ? static_cast<QWidget *>(m_pMainWidget) : this);
    m_pDockCommand = dockCommand;
    dockCommand->setWindowTitle(QCoreApplication::translate("QProjectChildWindow", "Comandi Macchina"));
    dockCommand->setAllowedAreas(Qt::RightDockWidgetArea);
    dockCommand->setFeatures(QDockWidget::DockWidgetMovable);
    if (m_pMainWidget)
        m_pMainWidget->addDockWidget(Qt::RightDockWidgetArea, dockCommand);
    // Close and apply go straight to the build dock, while the free-mode apply and save come to
    // this window.
    connect(dockCommand, &QDockCommand::signalShowCommand, this, &QProjectChildWindow::slotShowCommand);
    connect(dockCommand, &QDockCommand::signalCloseDockCommand, dockBuildArt, &QDockBuildArt::slotCloseDockCommand);
    connect(dockCommand, &QDockCommand::signalApplyDockCommand, dockBuildArt, &QDockBuildArt::slotApplyDockCommand);
    connect(dockCommand, &QDockCommand::signalApplyDockCommandFreeMode, this,
            &QProjectChildWindow::slotApplyDockCommandFreeMode);
    connect(dockCommand, &QDockCommand::signalSaveDockCommandFreeMode, this,
            &QProjectChildWindow::slotSaveDockCommandFreeMode);
    dockCommand->hideDock();
    dockCommand->setVisible(false);
}

QProjectChildWindow::~QProjectChildWindow()
{
    // The views go first, while the window is still whole: the drawing view
    // stops the window's blink timer as it goes.
    delete m_pSplitter.data();
    // Deleting the splitter already runs this through its destroyed signal; a second run only
    // writes the same nulls again.
    forgetViews();

    // The docks sit in the main window's dock area: they forget this window's
    // documents at once and go with it, or every project opened would leave
    // two hidden docks behind. Deleted later, since this window may be closing
    // from one of their own signals; the main window's layout lets go of a
    // deleted dock by itself.
    if (m_pDockCommand) {
        m_pDockCommand->hideDock();
        m_pDockCommand->setupDock(nullptr, false);
    }
    if (m_pDockBuildArt)
        m_pDockBuildArt->setProject(nullptr, nullptr, nullptr);
    for (QDockWidget *dock : {static_cast<QDockWidget *>(m_pDockCommand.data()),
                              static_cast<QDockWidget *>(m_pDockBuildArt.data())}) {
        // A dock that was deleted before this window reads as null here and is passed over.
        if (!dock)
            continue;
        // Only a whole main window of ours can be asked: it deletes its
        // project windows first, before its own parts go.
        if (m_pMainWindow && m_pMainWidget)
            m_pMainWidget->removeDockWidget(dock);
        dock->deleteLater();
    }

    // delete accepts null, so objects that were not made need no test. The file lock has one
    // because it is closed before it is deleted.
    delete m_pProgress;
    delete m_pMachine;
    delete m_pDoc;
    delete m_pImage;
    delete m_pWorkDoc;
    delete m_pSavedDoc;
    delete m_pSourceDoc;
    delete m_pSettings;
    delete m_pCreateSize;
    delete m_pFreeModeManager;
    delete m_pScsManager;
    delete m_pFreeCmdVerify;
    delete m_pDebugInfo;
    if (m_pFileLock) {
        m_pFileLock->close();
        delete m_pFileLock;
    }
}

// Clears pointers and deletes nothing, since the widgets and layouts go with the splitter's
// container. A view pointer added in buildViews has to be cleared here too, or the null tests in
// the forwarding methods would let a dangling one through.
void QProjectChildWindow::forgetViews()
{
    m_pProjectView = nullptr;
    m_pTitle = nullptr;
    m_pMoveColumns = nullptr;
    for (QRulerView *&r : m_pRulers)
        r = nullptr;
    m_pSchemeView = nullptr;
    m_pSkelView = nullptr;
    m_pScsView = nullptr;
    m_pCommandView = nullptr;
    m_pPanelTop = m_pPanelBottom = nullptr;
    m_pStepView = nullptr;
    // The layouts went with the splitter's container.
    m_pGrid = nullptr;
    m_pStripBox = nullptr;
}

QOrvandoSplitter *QProjectChildWindow::splitter() const
{
    return m_pSplitter;
}

void QProjectChildWindow::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QProjectChildWindowClass"));
    resize(400, 300);
    // Ignored makes the layout disregard the width hint, so the window takes whatever width it is
    // given.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowTitle(QCoreApplication::translate("QProjectChildWindowClass", "QProjectChildWindow"));
}

void QProjectChildWindow::buildViews(QGraphicsScene *scene)
{
    m_pSplitter = new QOrvandoSplitter(this);
    auto *container = new QWidget(m_pSplitter);

    // Made without a parent, like the move bar below; the strip box gives both of them the
    // container as parent once it is added to the container's box.
    m_pTitle = new QChildTitle(nullptr, Qt::WindowFlags());
    m_pTitle->setCurrentPlane(eProjViewPlaneCyl);
    m_pMoveColumns = new QMoveColumns(nullptr);
    // Stays hidden until slot_updateWidth reports at least two columns.
    m_pMoveColumns->hide();

    auto *box = new QVBoxLayout(container);
    box->setContentsMargins(0, 2, 2, 2);
    box->setSpacing(0);

    m_pProjectView = new QProjectView(scene, this, "", Qt::WindowFlags(), m_pMainWindow);

    // The rulers are all constructed alike; what tells them apart is their index, which decides
    // the fixed size below, the grid cell and the signals each one follows.
    for (QRulerView *&r : m_pRulers)
        r = new QRulerView(scene, this);
    // Each ruler is fixed across its length only, so it still stretches along the drawing view.
    m_pRulers[eRulerTop]->setFixedHeight(16);
    m_pRulers[eRulerBottom]->setFixedHeight(16);
    m_pRulers[eRulerLeft]->setFixedWidth(33);
    m_pRulers[eRulerRight]->setFixedWidth(33);
    for (int r : {eRulerFeedInnerLeft, eRulerFeedInnerRight, eRulerFeedOuterLeft, eRulerFeedOuterRight})
        m_pRulers[r]->setFixedWidth(16);

    m_pSchemeView = new QSchemeView(scene, this, 24, 32);
    m_pSchemeView->setFixedWidth(56);
    m_pSkelView = new QSkelView(scene, this);
    m_pSkelView->setFixedWidth(32);
    m_pCommandView = new QCommandView(this);
    m_pCommandView->hide();
    m_pStepView = new QCommandStepView(this);
    m_pStepView->hide();
    m_pPanelTop = new QCommandPanel(this, 0);
    m_pPanelTop->hide();
    m_pPanelBottom = new QCommandPanel(this, 1);
    m_pPanelBottom->hide();
    m_pScsView = new QScsView(scene, this);
    m_pScsView->setFixedWidth(32);

    // Row 1 holds what scrolls vertically with the drawing view. Column 3 puts the top and bottom
    // rulers over and under that view, so they share its width, and column 11 does the same for
    // the two panels and the command grid. Moving a widget to another row or column breaks that
    // alignment.
    m_pGrid->addWidget(m_pRulers[eRulerTop], 0, 3);
    m_pGrid->addWidget(m_pPanelTop, 0, 11);
    m_pGrid->addWidget(m_pRulers[eRulerFeedOuterLeft], 1, 0);
    m_pGrid->addWidget(m_pRulers[eRulerFeedInnerLeft], 1, 1);
    m_pGrid->addWidget(m_pRulers[eRulerLeft], 1, 2);
    m_pGrid->addWidget(m_pProjectView, 1, 3);
    m_pGrid->addWidget(m_pRulers[eRulerRight], 1, 4);
    m_pGrid->addWidget(m_pRulers[eRulerFeedInnerRight], 1, 5);
    m_pGrid->addWidget(m_pRulers[eRulerFeedOuterRight], 1, 6);
    m_pGrid->addWidget(m_pSchemeView, 1, 7);
    m_pGrid->addWidget(m_pSkelView, 1, 8);
    m_pGrid->addWidget(m_pScsView, 1, 9);
    m_pGrid->addWidget(m_pStepView, 1, 10);
    m_pGrid->addWidget(m_pCommandView, 1, 11);
    m_pGrid->addWidget(m_pRulers[eRulerBottom], 2, 3);
    m_pGrid->addWidget(m_pPanelBottom, 2, 11);

    // Adding the grid to the container's box also makes the container the parent of the widgets in
    // it. That is why deleting the splitter deletes the views.
    box->addLayout(m_pGrid);
    m_pStripBox->addWidget(m_pTitle);
    m_pStripBox->addWidget(m_pMoveColumns);
    box->addLayout(m_pStripBox);

    m_pSplitter->setOpaqueResize(false);
    setWidget(m_pSplitter);
    // The splitter deletes itself when closed, which can happen while this window lives on. With
    // `this` as context the connection is dropped when the window itself is gone.
    connect(m_pSplitter, &QObject::destroyed, this, [this]() { forgetViews(); });

    // The managers come after the views, because the SCS one is given m_pScsView.
    m_pFreeModeManager = new QProjectFreeModeManager(m_pMainWidget, this);
    m_pScsManager = new QProjectScsManager(m_pMainWidget, this, m_pScsView);
    setMinimumSize(332, 292);
}

// ---------------------------------------------------------------- wiring

void QProjectChildWindow::connectMainWindow(QObject *mainWindow)
{
    // The drawing view stands for the whole set: forgetViews clears the pointers together, so null
    // here means that the rulers and side views are gone as well.
    QProjectView *view = m_pProjectView;
    if (!view)
        return;
    // The main window makes its own connections, its signals to the views
    // among them.
    if (auto *shell = dynamic_cast<QApplicationShell *>(mainWindow))
        shell->connectProjectWindow(this);
    // From here on the drawing view leads and the others follow. Each call adds the connections
    // anew, so a second call for the same window would make every slot run twice per signal.
    QScrollBar *hBar = view->horizontalScrollBar();
    QScrollBar *vBar = view->verticalScrollBar();

    // The top and bottom rulers follow the horizontal bar only, and the side rulers the vertical
    // bar only; both groups need the zoom.
    for (int r : {eRulerTop, eRulerBottom}) {
        connect(hBar, &QScrollBar::valueChanged, m_pRulers[r], &QRulerView::slot_hzValueChanged);
        connect(view, &QProjectView::signal_changedZoom, m_pRulers[r], &QRulerView::slot_changedZoom);
    }
    const int vertical[] = {eRulerLeft, eRulerRight, eRulerFeedInnerLeft, eRulerFeedInnerRight, eRulerFeedOuterLeft,
                            eRulerFeedOuterRight};
    for (int r : vertical)
        connect(vBar, &QScrollBar::valueChanged, m_pRulers[r], &QRulerView::slot_vrValueChanged);
    for (int r : vertical)
        connect(view, &QProjectView::signal_changedZoom, m_pRulers[r], &QRulerView::slot_changedZoom);

    // The three side views show the same rows as the drawing view, so they follow its vertical bar
    // and its zoom but not its horizontal bar.
    connect(vBar, &QScrollBar::valueChanged, m_pSchemeView, &QSchemeView::slotDrawViewVScrollValueChanged);
    connect(vBar, &QScrollBar::valueChanged, m_pSkelView, &QSkelView::slotDrawViewVScrollValueChanged);
    connect(vBar, &QScrollBar::valueChanged, m_pScsView, &QScsView::slotDrawViewVScrollValueChanged);
    connect(view, &QProjectView::signal_changedZoom, m_pSchemeView, &QSchemeView::slotDrawViewChangedZoom);
    connect(view, &QProjectView::signal_changedZoom, m_pSkelView, &QSkelView::slotDrawViewChangedZoom);
    connect(view, &QProjectView::signal_changedZoom, m_pScsView, &QScsView::slotDrawViewChangedZoom);

    // The step view and the command grid are not tied to the drawing view's scroll bar directly.
    // They listen to the signals the view sends for wheel and scroll bar movements, and to its
    // horizontal scroll.
    if (m_pStepView) {
        connect(view, &QProjectView::signal_changedZoom, m_pStepView, &QCommandStepView::slot_changedZoom);
        connect(view, &QProjectView::signal_horizontalScroll, m_pStepView, &QCommandStepView::slot_horizontalScroll);
        connect(view, &QProjectView::signal_wheelVertScrollCommandView, m_pStepView,
                &QCommandStepView::slot_wheelVertScroll);
        connect(view, &QProjectView::signal_scrollBarVertCommandView, m_pStepView,
                &QCommandStepView::slot_scrollBarVert);
    }
    if (m_pCommandView) {
        connect(view, &QProjectView::signal_changedZoom, m_pCommandView, &QCommandView::slot_changedZoom);
        connect(view, &QProjectView::signal_horizontalScroll, m_pCommandView, &QCommandView::slot_horizontalScroll);
        connect(view, &QProjectView::signal_wheelVertScrollCommandView, m_pCommandView,
                &QCommandView::slot_wheelVertScroll);
        connect(view, &QProjectView::signal_updateCommandPoint, m_pCommandView,
                &QCommandView::slot_updateCommandPoint);
        connect(view, &QProjectView::signal_scrollBarVertCommandView, m_pCommandView,
                &QCommandView::slot_scrollBarVert);
    }
    connect(view, &QProjectView::signalEnterGraphicTool, this, &QProjectChildWindow::slotEnterGraphicTool);
}

void QProjectChildWindow::connectViews(QObject *mainWindow)
{
    QProjectView *view = m_pProjectView;
    if (!view)
        return;
    connect(m_pTitle, &QChildTitle::signalActionDrawView, this, &QProjectChildWindow::slotActionDrawView);
    connect(view, &QProjectView::signalDocModified, this, &QProjectChildWindow::slotDocModified);

    if (m_pCommandView) {
        // The opposite direction to connectMainWindow: here the command grid's bar drives the
        // drawing view and the step view. A QScrollBar emits valueChanged only when its value
        // really changes, so setting the position it already has sends nothing further.
        QScrollBar *cmdBar = m_pCommandView->verticalScrollBar();
        connect(cmdBar, &QScrollBar::valueChanged, view, &QProjectView::slot_vrValueChanged);
        connect(m_pCommandView, &QCommandView::signal_wheelEvent, view, &QProjectView::slot_wheelEvent);
        connect(m_pCommandView, &QCommandView::signal_updateDrawView, view, &QProjectView::slot_updateViewsScrollSize);
        if (m_pStepView)
            connect(cmdBar, &QScrollBar::valueChanged, m_pStepView, &QCommandStepView::slot_vrValueChanged);
        // The grid reports its width and column count to the move bar, and the bar's clicks come
        // back to this window, which does the moving in slotMoveColumn.
        connect(m_pCommandView, &QCommandView::signal_updateMoveColumns, m_pMoveColumns,
                &QMoveColumns::slot_updateWidth);
        connect(this, &QProjectChildWindow::signalShowColumnView, m_pCommandView, &QCommandView::slotShowColumnView);
        connect(m_pMoveColumns, &QMoveColumns::signalMoveColumn, this, &QProjectChildWindow::slotMoveColumn);
        if (m_pPanelTop && m_pPanelBottom) {
            // The window answers its own signal, so emitting signalShowColumnPanel is enough to
            // reach the panels, just as signalShowColumnView reaches the grid.
            connect(this, &QProjectChildWindow::signalShowColumnPanel, this,
                    &QProjectChildWindow::slotShowColumnPanel);
            for (QCommandPanel *panel : {m_pPanelTop, m_pPanelBottom}) {
                connect(panel, &QCommandPanel::signalHighlightColumn, this, &QProjectChildWindow::slotHighlightColumn);
                connect(panel, &QCommandPanel::signal_updateCommandBookmark, view,
                        &QProjectView::slot_updateCommandBookmark);
            }
            // The paging signals are split between the panels: the top one sends the grid up and
            // to the start, the bottom one down and to the end.
            connect(m_pPanelTop, &QCommandPanel::signal_pageUp, m_pCommandView, &QCommandView::slot_pageUp);
            connect(m_pPanelTop, &QCommandPanel::signal_goTop, m_pCommandView, &QCommandView::slot_goTop);
            connect(m_pPanelBottom, &QCommandPanel::signal_pageDown, m_pCommandView, &QCommandView::slot_pageDown);
            connect(m_pPanelBottom, &QCommandPanel::signal_goBottom, m_pCommandView, &QCommandView::slot_goBottom);
        }
    }
}

// ---------------------------------------------------------------- accessors

QProjectDoc *QProjectChildWindow::projectDoc() const
{
    return m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
}

QProjectDoc *QProjectChildWindow::workProjectDoc() const
{
    // The work and source documents can be absent, so callers of these getters have to expect
    // null.
    return m_pWorkDoc ? m_pWorkDoc->refProjectDoc() : nullptr;
}

QProjectDoc *QProjectChildWindow::sourceProjectDoc() const
{
    return m_pSourceDoc ? m_pSourceDoc->refProjectDoc() : nullptr;
}

QDrawingToolState *QProjectChildWindow::toolState() const
{
    // The state belongs to the main window, so it is shared between project windows and not a copy
    // for this one.
    return m_pMainWindow ? m_pMainWindow->toolState() : nullptr;
}

QDockBuildArt *QProjectChildWindow::dockBuildArt() const
{
    return m_pDockBuildArt;
}

void QProjectChildWindow::confirmPen()
{
    if (m_pProjectView)
        m_pProjectView->confirmPen(currentPlane());
}

QOrvandoAut *QProjectChildWindow::buildArtAut() const
{
    // The build data is reached through its dock and not kept here, so it reads as null once the
    // dock has been deleted.
    return m_pDockBuildArt ? m_pDockBuildArt->orvandoAut() : nullptr;
}

QOrvandoDoc *QProjectChildWindow::buildArtWorkDoc() const
{
    return m_pDockBuildArt ? m_pDockBuildArt->workDoc() : nullptr;
}

QDockCommand *QProjectChildWindow::dockCommand() const
{
    return m_pDockCommand;
}

QRulerView *QProjectChildWindow::ruler(int which) const
{
    // An index outside 0 to eRulerCount - 1 gives null, and so does a valid one after forgetViews
    // has run.
    return which >= 0 && which < eRulerCount ? m_pRulers[which] : nullptr;
}

int QProjectChildWindow::machineFeeds() const
{
    // Without a machine or its parameters one feed is assumed, so callers still get a usable
    // count.
    if (m_pMachine && m_pMachine->refMacParameter())
        return m_pMachine->refMacParameter()->countCadLav();
    return 1;
}

// ---------------------------------------------------------------- title strip forwarders

void QProjectChildWindow::setVellButtonsEnabled(bool on)
{
    // As in the other strip forwarders, a call without a title strip is dropped and not remembered
    // for later.
    if (!m_pTitle)
        return;
    m_pTitle->setVellButtonsEnabled(on);
}

void QProjectChildWindow::setVellPlaneButtonsEnabled(bool knit, bool map, bool shape)
{
    if (!m_pTitle)
        return;
    // Sets the three buttons one by one, where setVellButtonsEnabled gives a single state for the
    // group.
    m_pTitle->setVellKnitButtonEnabled(knit);
    m_pTitle->setVellMapButtonEnabled(map);
    m_pTitle->setVellShapeButtonEnabled(shape);
}

void QProjectChildWindow::setVellSimEnabled(bool on)
{
    if (!m_pTitle)
        return;
    m_pTitle->setVellSimButtonEnabled(on);
}

void QProjectChildWindow::setVellSimButtonEnabled(bool on)
{
    if (!m_pTitle)
        return;
    // Goes through the plane buttons by plane identifier, unlike setVellSimEnabled, which uses the
    // strip's separate setter.
    m_pTitle->setPlaneButtonEnabled(eProjViewPlaneVellSim, on);
}

void QProjectChildWindow::setCylButtonEnabled(bool on)
{
    if (!m_pTitle)
        return;
    m_pTitle->setPlaneButtonEnabled(eProjViewPlaneCyl, on);
}

void QProjectChildWindow::setStitchPlaneButtonsEnabled(bool on)
{
    if (!m_pTitle)
        return;
    m_pTitle->setPlaneButtonEnabled(eProjViewPlaneStitch, on);
    m_pTitle->setPlaneButtonEnabled(eProjViewPlaneFinger, on);
    // Both planes are asked for as soon as their buttons are switched on, and the results are
    // dropped here. Switching the buttons off asks for neither.
    if (on && m_pProjectView) {
        m_pProjectView->refMglPlane();
        m_pProjectView->refGuiMovPlane();
    }
}

// ---------------------------------------------------------------- SCS

void QProjectChildWindow::setScsStripShown(bool shown)
{
    // The flag is set before the repaint is requested, so that the repaint already finds the new
    // value.
    m_bScsStripShown = shown;
    repaintProjectView();
}

void QProjectChildWindow::showScsIfEnabled()
{
    if (!m_pProjectView)
        return;
    QProjectDoc *project = projectDoc();
    // Without a project the SCS view is hidden, the same as when the project has SCS switched off.
    m_pScsView->setVisible(project && project->scsIsEnabled());
}

bool QProjectChildWindow::askScsAdvisor()
{
    const int answer = QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsControlledEdit, QString());
    // Yes lets the edit go on and marks that the question need not be put again. Only No refuses;
    // another answer lets the edit go on but leaves the mark alone. The mark is set here and not
    // tested, so that is up to the caller.
    if (answer == QMessageBox::Yes) {
        m_bDoNotAskScs = true;
        return true;
    }
    return answer != QMessageBox::No;
}

// ---------------------------------------------------------------- side-view forwarders

void QProjectChildWindow::resizeSchemeView(int newLines, int atLine, bool stretch, bool keepUndo)
{
    // The test is on the drawing view although the scheme view is used: the two are cleared
    // together. The skeleton and SCS forwarders below do the same.
    if (!m_pProjectView)
        return;
    m_pSchemeView->resizeScheme(newLines, atLine, stretch, keepUndo);
}

int QProjectChildWindow::schemeViewUndo(int lines)
{
    // 0 is the answer when the views are gone; otherwise the side view's own result is passed on
    // unchanged. The redo methods and the other two side views follow the same pattern.
    if (!m_pProjectView)
        return 0;
    return m_pSchemeView->undo(lines);
}

int QProjectChildWindow::schemeViewRedo(int lines)
{
    if (!m_pProjectView)
        return 0;
    return m_pSchemeView->redo(lines);
}

void QProjectChildWindow::resizeSkelView(int newLines, int atLine, bool stretch, bool keepUndo)
{
    if (!m_pProjectView)
        return;
    m_pSkelView->resizeSkel(newLines, atLine, stretch, keepUndo);
}

int QProjectChildWindow::skelViewUndo(int lines)
{
    if (!m_pProjectView)
        return 0;
    return m_pSkelView->undo(lines);
}

int QProjectChildWindow::skelViewRedo(int lines)
{
    if (!m_pProjectView)
        return 0;
    return m_pSkelView->redo(lines);
}

void QProjectChildWindow::resizeScsView(int newLines, int atLine, bool stretch, bool keepUndo)
{
    if (!m_pProjectView)
        return;
    m_pScsView->resizeScs(newLines, atLine, stretch, keepUndo);
}

int QProjectChildWindow::scsViewUndo(int lines)
{
    if (!m_pProjectView)
        return 0;
    return m_pScsView->undo(lines);
}

int QProjectChildWindow::scsViewRedo(int lines)
{
    if (!m_pProjectView)
        return 0;
    return m_pScsView->redo(lines);
}

// ---------------------------------------------------------------- modified state

void QProjectChildWindow::setModified(bool modified, int kinds)
{
    m_bModified = modified;
    // In free mode `kinds` is ignored: a change is recorded as eModFreeMode alone, no bitmap or
    // project status is touched, and the early return leaves the window's marker as it was. A call
    // with false still clears all kinds.
    if (m_pFreeModeManager && m_pFreeModeManager->m_bActive) {
        if (modified)
            m_nModificationKinds |= eModFreeMode;
        else
            m_nModificationKinds = 0;
        assertModifiedState();
        if (m_pMainWindow)
            m_pMainWindow->updateMenus(true);
        return;
    }
    if (modified) {
        // Kinds add up over several calls: a plane change followed by a scheme change leaves both
        // bits set, until a call with false clears them or one is removed on its own.
        m_nModificationKinds |= quint32(kinds);
        QProjectDoc *project = projectDoc();
        // These changes make the stored stitch and finger bitmaps out of date, so both are
        // replaced by null. A change of only the scheme or the SCS zones keeps them.
        if ((kinds & (eModPlane | eModNewProject | eModSkel | eModBuildArt)) && m_pImage) {
            m_pImage->setHBitmapPlane(eProjViewPlaneStitch, nullptr);
            m_pImage->setHBitmapPlane(eProjViewPlaneFinger, nullptr);
        }
        if ((kinds & (eModScsSwitch | eModScsZone)) && project)
            project->addProjectStatus(QProjectDoc::StatusScsModified);
        // A scheme change also resets what the project holds on top of it: the status bits, both
        // parts of the map and the value in the scarico document.
        if ((kinds & eModScheme) && project) {
            project->clearProjectStatus(0xffffffffu);
            project->refGuiMap()->clearGuiCarico();
            project->refGuiMap()->clearGuiScarico();
            project->refScaricoDoc()->setScarico(0);
        }
    } else {
        // Clears every kind at once, whatever `kinds` says, so it suits a full save and not the
        // undoing of a single change.
        m_nModificationKinds = 0;
    }
    assertModifiedState();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
    setWindowModified(m_bModified);
}

void QProjectChildWindow::slotDocModified(bool modified)
{
    // A change takes the full way through setModified as a plane change, which outside free mode
    // also drops the stitch and finger bitmaps.
    if (modified) {
        setModified(true, eModPlane);
        return;
    }
    // The drawing is back at the saved one: only its own mark goes, and the
    // window is saved only when no other kind of change is left. Cleared
    // whole, a memo, a module saved into the archive folder, the scheme,
    // the skeleton or the SCS zones changed since the save were taken for
    // saved, and lost at the close without a question.
    clearModifiedPlaneFlag();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
    // Free mode leaves the window's marker alone.
    if (!isFreeModeActive())
        setWindowModified(m_bModified);
}

// ---------------------------------------------------------------- life cycle, printing, codification
// Loading and saving, printing, drawing import and codification live in
// their own files; what is left here reports that nothing was done.

bool QProjectChildWindow::spareCheck1()
{
    return true;
}

bool QProjectChildWindow::spareCheck2()
{
    return true;
}

// ---------------------------------------------------------------- command plane and article build


