// The fixed frame around the MDI area: status-bar fields, the docks that
// serve every project, the blink and main timers and the window placement.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockgrhtools.h"
#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockinfomgl.h"
#include "graphictools/qdockinfosim.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgopzionifile.h"
#include "qiconlabel.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {
// File names are appended straight to this prefix, so it has to keep its closing slash.
const QString kFrameIcons = QStringLiteral(":/Orvando/Resources/");
}

// Builds the permanent fields from one table whose row number is also the index in
// m_pStatusFields. The special cases below go by that number (0, 6, 3 and up), so moving a row
// means changing those tests too.
void QOrvandoMainWindow::createStatusBar()
{
    statusBar()->showMessage(tr("Pronto"));
    // Gives "  X:0  Y:0  ", the starting text of the fields that show a pair of values.
    const QString zero = tr("  X:%1  Y:%2  ").arg(0).arg(0);
    struct Field {
        const char *icon;
        const char *tip;
        int width;
    };
    // QT_TR_NOOP only marks the tips for the translation files; the translation itself happens at
    // tr() in the loop, in the language installed when the bar is built.
    static const Field fields[8] = {
        {"zoomLevel.png", QT_TR_NOOP("Livello di Zoom"), 20},
        {"infoPoint.png", QT_TR_NOOP("Tipo lavorazione punto"), 20},
        {"IcoCaduta.png", QT_TR_NOOP("Caduta punto"), 20},
        {"mousePosDis.png", QT_TR_NOOP("Coordinate disegno del mouse"), 75},
        {"mousePosLav.png", QT_TR_NOOP("Coordinate lavorazione del mouse"), 75},
        {"DimFigura.png", QT_TR_NOOP("Dimensioni relative"), 75},
        {"coordinateAll.png", QT_TR_NOOP("Coordinate"), 80},
        {"projectSize.png", QT_TR_NOOP("Dimensione totale Progetto"), 75},
    };
    for (int order = 0; order < 8; ++order) {
        auto *field = new QIconLabel(order == 6 ? 1 : 0);
        field->setIcon(QIcon(kFrameIcons + QLatin1String(fields[order].icon)));
        field->setToolTip(tr(fields[order].tip));
        field->setMinimumTextWidth(fields[order].width, fields[order].width);
        if (order == 6) {
            field->setTextIcons(QIcon(kFrameIcons + QStringLiteral("coordinateRed.png")),
                                QIcon(kFrameIcons + QStringLiteral("coordinateBlu.png")));
            field->setText1(zero);
            field->setText2(zero);
        } else if (order == 0) {
            field->setText(QStringLiteral(" %1 ").arg(1));
        } else if (order >= 3) {
            // Reached by 3, 4, 5 and 7, since 6 was taken above. Fields 1 and 2 get no text here
            // and start with their icon alone.
            field->setText(zero);
        }
        m_pStatusFields[order] = field;
        // The status bar becomes the parent of the field, which was made without one, and so
        // deletes it.
        statusBar()->addPermanentWidget(field, 0);
    }
    auto *filler = new QWidget();
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statusBar()->addPermanentWidget(filler, 0);
}

// Needs the view menu, the view toolbar and the actions listed below to exist already, as they are
// used without a test. Menu entries appear in the order of the calls, so the separators must stay
// between their groups.
void QOrvandoMainWindow::createDockWindows()
{
    // Clears only the tabbing bit and keeps the other options: docks in one area then stand side
    // by side instead of being stacked under tabs.
    setDockOptions(dockOptions() & ~QMainWindow::AllowTabbedDocks);
    // DockWidgetClosable is left out, so these docks have no close button and are shown and hidden
    // by the program.
    const QDockWidget::DockWidgetFeatures movable = QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;

    m_pDockGrhTools = new QDockGrhTools(this);
    m_pDockGrhTools->setWindowTitle(tr("Strumenti grafici"));
    m_pDockGrhTools->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_pDockGrhTools->setFeatures(movable);
    m_pDockGrhTools->hide();
    addDockWidget(Qt::LeftDockWidgetArea, m_pDockGrhTools);
    connect(m_pDockGrhTools, &QDockGrhTools::signal_areaOperationAction, this,
            &QOrvandoMainWindow::slot_areaOperationAction);

    struct ColorDock {
        // Address of the window's member, through which the loop stores the dock it has just made.
        QDockColor **member;
        QDockColor::ColorBarType type;
        const char *title;
        // saveState() and restoreState() recognise a dock by its object name; a changed name loses
        // the place stored for it.
        const char *objectName;
        void (QOrvandoMainWindow::*slot)(bool);
    };
    // Not static, unlike the status-bar table: the rows hold addresses inside this window and
    // would be wrong for another instance.
    const ColorDock colorDocks[4] = {
        {&m_pDockColorCylinder, QDockColor::eColorBarCylinder, QT_TR_NOOP("Colori Cilindro"), "DockColorBarTech",
         &QOrvandoMainWindow::slot_DockColorCylinder},
        {&m_pDockColorVellKnit, QDockColor::eColorBarVellKnit, QT_TR_NOOP("Colori VellKnit"), "DockColorBarVScs",
         &QOrvandoMainWindow::slot_DockColorVMgl},
        {&m_pDockColorVellMap, QDockColor::eColorBarVellMap, QT_TR_NOOP("Colori VellMap"), "DockColorBarVMap",
         &QOrvandoMainWindow::slot_DockColorVMap},
        {&m_pDockColorVellShape, QDockColor::eColorBarVellShape, QT_TR_NOOP("Colori VellShape"), "DockColorBarVShp",
         &QOrvandoMainWindow::slot_DockColorVShp},
    };
    for (const ColorDock &d : colorDocks) {
        auto *dock = new QDockColor(this, d.type);
        dock->setWindowTitle(tr(d.title));
        dock->setObjectName(QString::fromLatin1(d.objectName));
        dock->setWindowIcon(QIcon(kFrameIcons + QStringLiteral("ColorBar.png")));
        dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        dock->setFeatures(movable);
        dock->hide();
        addDockWidget(Qt::LeftDockWidgetArea, dock);
        // The slot reads the dock from its member, not from the sender, so the member is set right
        // after this. Connecting after hide() keeps that first hiding from reaching the slot while
        // the member is still unset.
        connect(dock, &QDockWidget::visibilityChanged, this, d.slot);
        *d.member = dock;
    }

    m_pViewMenu->addActions({m_pPropertyAct, m_pMemoAct, m_pReportAct});
    m_pViewMenu->addSeparator();
    m_pViewMenu->addActions({m_pCoordinateAct, m_pBlinkAct, m_pGridAct});
    m_pViewMenu->addSeparator();
    m_pViewMenu->addActions({m_pZoomPAct, m_pZoomMAct});

    m_bBlinking = false;
    m_bBlinkPhase = false;
    m_timerBlink.setInterval(1000);
    // The timer is only prepared here; blink() starts it. A second connection to the same slot
    // would flip the phase twice per tick, and nothing would seem to blink, hence
    // UniqueConnection.
    connect(&m_timerBlink, &QTimer::timeout, this, &QOrvandoMainWindow::timeBlink, Qt::UniqueConnection);
    m_pViewMenu->addSeparator();

    m_pDockOverView = new QDockOverView(this, this);
    m_pDockOverView->setWindowTitle(tr("Vista globale"));
    m_pDockOverView->setObjectName(QStringLiteral("DockOverView"));
    m_pDockOverView->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_pDockOverView->hide();
    addDockWidget(Qt::LeftDockWidgetArea, m_pDockOverView);

    m_pOverviewAct = new QAction(QIcon(kFrameIcons + QStringLiteral("Binocolo.png")), tr("Vista Globale"), this);
    connect(m_pOverviewAct, &QAction::triggered, this, &QOrvandoMainWindow::slot_toggleOverview);
    m_pView4Act = new QAction(QIcon(kFrameIcons + QStringLiteral("NoVistaSfasata4.png")), tr("Vista Sfasata a 4 cadute"), this);
    connect(m_pView4Act, &QAction::triggered, this, &QOrvandoMainWindow::slot_toggleView_4cad);
    m_pView8Act = new QAction(QIcon(kFrameIcons + QStringLiteral("NoVistaSfasata8.png")), tr("Vista Sfasata a 8 cadute"), this);
    connect(m_pView8Act, &QAction::triggered, this, &QOrvandoMainWindow::slot_toggleView_8cad);
    for (QAction *a : {m_pOverviewAct, m_pView4Act, m_pView8Act}) {
        m_pViewMenu->addAction(a);
        m_pViewToolBar->addAction(a);
    }

    // True stands for the normal icon. TimerMain() flips the phase before choosing, so the first
    // tick that calls for attention already shows the "_b" picture.
    m_bFreeCmdIconPhase = true;
    m_bBuildArtIconPhase = true;
    connect(&m_timerMain, &QTimer::timeout, this, &QOrvandoMainWindow::TimerMain, Qt::UniqueConnection);
    m_timerMain.start(1000);

    m_pDockInfoMgl = new QDockInfoMgl(this);
    m_pDockInfoMgl->setWindowTitle(tr("Legenda piano maglia"));
    m_pDockInfoGui = new QDockInfoGui(this);
    m_pDockInfoGui->setWindowTitle(tr("Legenda piano guidafili"));
    m_pDockInfoSim = new QDockInfoSim(this);
    m_pDockInfoSim->setWindowTitle(tr("Legenda piano simulazione"));
    connect(m_pDockInfoSim, &QDockInfoSim::signalUpdateVellSim, this, &QOrvandoMainWindow::slotUpdateVellSim);
    // legendDocks() reads the three members, so this loop has to follow their creation. Without
    // features the legends cannot be closed, moved or floated by the user.
    for (QDockWidget *dock : legendDocks()) {
        dock->setAllowedAreas(Qt::RightDockWidgetArea);
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        dock->setVisible(false);
        dock->hide();
        addDockWidget(Qt::RightDockWidgetArea, dock);
    }
    createToolDialogs();
    // The engine starts on the rectangle selection: the dock shows it, so
    // that the edit commands follow a selection made before any tool pick.
    m_toolState.showTool(grhToolsAppSettings()->toolParam()->idTool);
}

// Acts only when the window grows taller with the tools dock in view: 700 to 900 counts, 900 to
// 700 or a change of width alone does not. The null test covers a resize that arrives before the
// docks are made.
void QOrvandoMainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_pDockGrhTools && m_pDockGrhTools->isVisible() && event->size().height() > event->oldSize().height())
        giveToolsDockItsHeight();
}

// Planes without a colour bar give nullptr, so the caller has to test the result.
QDockColor *QOrvandoMainWindow::dockColor(int plane) const
{
    switch (plane) {
    case eProjViewPlaneCyl: return m_pDockColorCylinder;
    case eProjViewPlaneVellKnit: return m_pDockColorVellKnit;
    case eProjViewPlaneVellMap: return m_pDockColorVellMap;
    case eProjViewPlaneVellShape: return m_pDockColorVellShape;
    default: return nullptr;
    }
}

QList<QDockWidget *> QOrvandoMainWindow::legendDocks() const
{
    QList<QDockWidget *> docks;
    // The casts give the list a single element type, which the braces need. Docks not yet made are
    // skipped, so callers can use each entry without a null test.
    for (QDockWidget *dock : {static_cast<QDockWidget *>(m_pDockInfoMgl), static_cast<QDockWidget *>(m_pDockInfoGui),
                              static_cast<QDockWidget *>(m_pDockInfoSim)})
        if (dock)
            docks << dock;
    return docks;
}

// ---- blinking and the main timer

void QOrvandoMainWindow::blink()
{
    QChildWindow *child = activeChild();
    if (!child)
        return;
    auto *project = qobject_cast<QProjectChildWindow *>(child);
    // Command mode is tested before the plane: there the command only switches the view's
    // m_bDrums, and the blink timer and its flags stay as they are.
    if (project && project->isCommandMode()) {
        if (QProjectView *view = project->projectView())
            view->m_bDrums = !view->m_bDrums;
        return;
    }
    const int plane = child->currentPlane();
    if (plane == eProjViewPlaneStitch || plane == eProjViewPlaneFinger) {
        if (m_bBlinking) {
            // Second call: the timer stops and the child is told that blinking is off, with the
            // phase as the last tick left it.
            m_timerBlink.stop();
            m_bBlinking = false;
            child->setBlinkState(false, m_bBlinkPhase);
        } else {
            m_timerBlink.start(1000);
            m_bBlinking = true;
            // The lit phase is passed on at once, so the first change, to false, comes a full
            // second after the command.
            m_bBlinkPhase = true;
            child->setBlinkState(true, true);
        }
    } else if (isDrawingPlane(plane)) {
        blinkColorsDialog();
    }
}

// Blink flag and phase belong to the main window, not to a child. Each tick serves whichever child
// is active then, so blinking follows the user from window to window.
void QOrvandoMainWindow::timeBlink()
{
    // Flipped before the child is looked up, so the phase keeps running while no window is active.
    m_bBlinkPhase = !m_bBlinkPhase;
    QChildWindow *child = activeChild();
    if (!child)
        return;
    const int plane = child->currentPlane();
    if (isDrawingPlane(plane))
        emit signalBlinkColor(m_bBlinking, m_bBlinkPhase);
    child->setBlinkState(m_bBlinking, m_bBlinkPhase);
}

// Drives two independent icon flashes from one tick. When a condition ends, its icon goes back to
// normal and its phase to true, so the next flash starts on the "_b" picture again.
void QOrvandoMainWindow::TimerMain()
{
    QProjectDoc *project = activeProjectDoc();
    if (project && project->freeCmdAttention) {
        m_bFreeCmdIconPhase = !m_bFreeCmdIconPhase;
        setActionIcon(m_pFreeManuAct, m_bFreeCmdIconPhase ? QStringLiteral("FreeCmdModeManuOn.png")
                                                          : QStringLiteral("FreeCmdModeManuOn_b.png"));
    } else {
        m_bFreeCmdIconPhase = true;
        setActionIcon(m_pFreeManuAct, QStringLiteral("FreeCmdModeManuOn.png"));
    }
    if (isArticleBuildPending()) {
        m_bBuildArtIconPhase = !m_bBuildArtIconPhase;
        setActionIcon(m_pBuildArtAct, m_bBuildArtIconPhase ? QStringLiteral("butBuildArt_n.png")
                                                           : QStringLiteral("butBuildArt_b.png"));
    } else {
        m_bBuildArtIconPhase = true;
        setActionIcon(m_pBuildArtAct, QStringLiteral("butBuildArt_n.png"));
    }
    // Starting a running timer again restarts its interval, so the next second counts from the end
    // of this work.
    m_timerMain.start(1000);
}

// Decides whether the build icon flashes. It reads the state afresh at each call, so the flashing
// stops at the first tick after a condition fails.
bool QOrvandoMainWindow::isArticleBuildPending() const
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    // A null child gives a null project, so the first test ends the expression before child is
    // used.
    if (!project || child->isBuildArtOpen())
        return false;
    // Unsaved changes or a control-point state other than 0 hold the reminder back.
    if (!project->loaded || child->isModified() || controlPointsState() != 0)
        return false;
    // False only when the commands are confirmed and hasProjectScsModified() is false. Confirmed
    // but modified gives true, and so does not confirmed at all.
    return !(project->hasProjectCommandConfirmed() && !project->hasProjectScsModified());
}

// ---- colour docks keep their place while hidden

void QOrvandoMainWindow::rememberDockGeometry(QDockWidget *dock, QRect &geometry, bool visible)
{
    if (!dock)
        return;
    // Hiding stores the rectangle, showing puts it back.
    if (!visible) {
        geometry = dock->geometry();
        return;
    }
    // A rectangle never stored is still null; the dock then stays where the layout placed it.
    if (!geometry.isNull() && geometry.isValid())
        dock->setGeometry(geometry);
}

void QOrvandoMainWindow::slot_DockColorCylinder(bool visible)
{
    rememberDockGeometry(m_pDockColorCylinder, s_rectDockColorCylinder, visible);
}

// The three Vell docks share one rectangle, so each opens where the last hidden one stood. When
// one replaces another, the old one must be hidden first, or the new one gets an earlier place.
void QOrvandoMainWindow::slot_DockColorVMgl(bool visible)
{
    rememberDockGeometry(m_pDockColorVellKnit, s_rectDockColorVell, visible);
}

void QOrvandoMainWindow::slot_DockColorVMap(bool visible)
{
    rememberDockGeometry(m_pDockColorVellMap, s_rectDockColorVell, visible);
}

void QOrvandoMainWindow::slot_DockColorVShp(bool visible)
{
    rememberDockGeometry(m_pDockColorVellShape, s_rectDockColorVell, visible);
}

// ---- placement

void QOrvandoMainWindow::savePlacement()
{
    const bool maximized = isMaximized();
    // A maximised window's own geometry is the screen; keep the normal one.
    // Positions are stored as pos() gives them (the frame's corner), the
    // normal geometry gives the inside's: take the frame off.
    const QRect normal = maximized ? normalGeometry() : geometry();
    // Offset from the frame's corner to the inside's. With the inside at (108,130) and pos() at
    // (100,100) it is (8,30), and a normal geometry at (58,80) is stored as (50,50).
    const QPoint frame = geometry().topLeft() - pos();
    // The size is the inside's, which is what resize() expects on restoring. The 0 is the layout
    // version and must match the one given to restoreState(), which refuses a state with another
    // number.
    m_pRegistry->saveMainWndPlacement(maximized ? normal.topLeft() - frame : pos(), normal.size(), saveState(0),
                                      maximized);
    m_pRegistry->setGridColor(m_nGridColorIndex);
}

void QOrvandoMainWindow::restorePlacement()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Position and size go into the load call holding the available area; finding them unchanged,
    // with an empty state, is how a first start is recognised below.
    QPoint position = available.topLeft();
    QSize size = available.size();
    QByteArray state;
    bool maximized = m_pRegistry->loadMainWndPlacement(position, size, state);
    // Nothing stored (first start): the window takes the available area,
    // its frame included, so that the status bar stays on the screen.
    if (state.isEmpty() && position == available.topLeft() && size == available.size())
        maximized = true;
    // The normal placement first, also under a maximised window: it is
    // where the window goes when the user restores it. A placement saved on
    // a larger screen, or on a screen that is gone, is brought back onto
    // this one: never larger than the available area, and with its top-left
    // corner inside it. The layout first: a minimum left from bars or docks
    // hidden since would hold the window larger than it needs to be.
    if (QLayout *frame = layout())
        frame->activate();
    // Each dimension is limited on its own: 2000x900 on an area of 1600x1000 becomes 1600x900.
    resize(size.boundedTo(available.size()));
    if (QLayout *frame = layout())
        frame->activate(); // the size the window can really take
    // Minimum sizes can make the window larger than was asked, so the position is worked out from
    // the size it really has.
    const QSize taken = this->size();
    // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919 a window 800
    // wide may start at 1120 at most: a stored 1500 becomes 1120, a stored -200 becomes 0. For a
    // window wider than the area the outer qMax wins and its left edge stays visible.
    const int x = qMax(available.left(), qMin(position.x(), available.right() - taken.width() + 1));
    const int y = qMax(available.top(), qMin(position.y(), available.bottom() - taken.height() + 1));
    move(x, y);
    // Maximised takes effect when the window is shown (start-up shows it
    // after the frame is built).
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    // The docks and toolbars must exist by now, since restoreState() only arranges those it finds
    // by name. With no stored state the arrangement made at creation stays.
    if (!state.isEmpty())
        restoreState(state, 0);
}

// ---- start dialog

void QOrvandoMainWindow::showStartDialog()
{
    if (!m_pDlgOpzioniFile)
        return;
    // show() does not block. If the dialog is already open, the next two calls bring it to the
    // front and give it the focus.
    m_pDlgOpzioniFile->show();
    m_pDlgOpzioniFile->raise();
    m_pDlgOpzioniFile->activateWindow();
}
