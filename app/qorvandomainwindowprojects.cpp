// The main window's ways to its project windows: creating and wiring one,
// and the active one's documents and docks.

#include "qorvandomainwindow.h"

#include "commands/qcommandstepview.h"
#include "commands/qcommandview.h"
#include "drawingview/qprojectview.h"
#include "projectsetup/qnewprojectsetup.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomdiarea.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QMdiSubWindow>

namespace {

// Creates project windows, connects their signals with the main window in both directions, and
// looks up what belongs to the active one. The activeXxx() getters all pass through the cast here,
// which gives null when no window is active or the active one is not a QProjectChildWindow. Each
// getter hands that null on, so callers must test the result. Connections are made per window,
// whether or not it is the active one.
QProjectChildWindow *activeProjectWindow(const QOrvandoMainWindow *mainWindow)
{
    return qobject_cast<QProjectChildWindow *>(mainWindow->activeChild());
}

} // namespace

// The window joins the MDI area before its title is set and its signals are connected. Without an
// area it is still created and returned, only not placed in one.
QProjectChildWindow *QOrvandoMainWindow::createMdiChild(QGraphicsScene *scene)
{
    auto *child = new QProjectChildWindow(scene, m_pMdiArea, this);
    if (m_pMdiArea)
        m_pMdiArea->addSubWindow(child);
    child->setWindowTitle(QString());
    child->connectMainWindow(this);
    child->connectViews(this);
    return child;
}

// Passes the work on to QNewProjectSetup and returns its result. It uses the main window given as
// argument, not this object.
bool QOrvandoMainWindow::createProjectDoc(QOrvandoMainWindow *mainWindow, QProjectChildWindow *child)
{
    return QNewProjectSetup::createProjectDoc(mainWindow, child);
}

// To be called once for each window: these are plain connections, so a second call would run every
// slot twice per signal. Qt removes them when either end is destroyed, so closing a window needs
// no disconnecting.
void QOrvandoMainWindow::connectProjectWindow(QProjectHost *window)
{
    auto *child = qobject_cast<QProjectChildWindow *>(window);
    QProjectView *view = child ? child->projectView() : nullptr;
    // A host of another type, or a window without a view, is left unconnected without any message.
    if (!view)
        return;
    connect(view, &QProjectView::signal_changeDocSize, this, &QOrvandoMainWindow::slot_changeDocSize);
    connect(view, &QProjectView::signal_changeRowsSelected, this, &QOrvandoMainWindow::slot_changeRowsSelected);
    // updateStatusBar() has two forms, and the argument list picks one: a field id with one text
    // here, an id with two texts in the next connection.
    connect(view, &QProjectView::updateStatusBarValue, this,
            qOverload<quint32, QString>(&QOrvandoMainWindow::updateStatusBar));
    connect(view, &QProjectView::updateStatusBarValues, this,
            qOverload<quint32, QString, QString>(&QOrvandoMainWindow::updateStatusBar));
    connect(view, &QProjectView::signal_updateMenu, this, qOverload<>(&QOrvandoMainWindow::updateMenus));
    // A tool change asked for by the view ends in the same slot as a click on the undo and redo
    // painting buttons.
    connect(view, &QProjectView::signal_toolChange, this, &QOrvandoMainWindow::toolButtonClicked);
    connect(child, &QProjectChildWindow::updateSwitchColor, this, &QOrvandoMainWindow::slot_updateSwitchColor);
    connect(view, &QProjectView::signal_updateRedCross, this, &QOrvandoMainWindow::slot_updateRedCross);
    connect(view, &QProjectView::signal_updateBlueCross, this, &QOrvandoMainWindow::slot_updateBlueCross);
    // Every change of the drawing shown reaches the measuring, whichever
    // command made it.
    connect(view, &QProjectView::signal_shownSizeChanged, this, &QOrvandoMainWindow::measureShownDrawing);
    // The overview dock must exist by now; a window connected earlier would not report its
    // painting to it.
    if (m_pDockOverView)
        connect(view, &QProjectView::signal_viewPainted, m_pDockOverView, &QDockOverView::slot_viewPainted);
    // Command changes can come from the view, the command list or the step view, and all meet in
    // one slot. The step view is looked up only when there is a command view.
    if (QCommandView *commands = child->commandView()) {
        connect(view, &QProjectView::signalCommandsModified, this, &QOrvandoMainWindow::slotCommandsModified);
        connect(commands, &QCommandView::signalCommandsModified, this, &QOrvandoMainWindow::slotCommandsModified);
        if (QCommandStepView *steps = child->stepView())
            connect(steps, &QCommandStepView::signalCommandsModified, this, &QOrvandoMainWindow::slotCommandsModified);
    }
    // From here on the direction turns: the main window emits and the view listens. Every
    // connected window's view receives each of these signals, not just the active one.
    connect(this, &QOrvandoMainWindow::signal_actionUndo, view, &QProjectView::slot_actionUndo);
    connect(this, &QOrvandoMainWindow::signal_actionRedo, view, &QProjectView::slot_actionRedo);
    connect(this, &QOrvandoMainWindow::signal_toolChanging, view, &QProjectView::slot_toolChanging);
    connect(this, &QOrvandoMainWindow::signal_grhToolChanging, view, &QProjectView::slot_grhToolChanging);
    connect(this, &QOrvandoMainWindow::signal_toolReset, view, &QProjectView::slot_toolReset);
    connect(this, &QOrvandoMainWindow::signal_updateViewsScrollSize, view, &QProjectView::slot_updateViewsScrollSize);
}

// Null means either no active project window or a window that returns no document; the caller
// cannot tell which.
QProjectDoc *QOrvandoMainWindow::activeProjectDoc() const
{
    QProjectChildWindow *child = activeProjectWindow(this);
    return child ? child->projectDoc() : nullptr;
}

QOrvandoDoc *QOrvandoMainWindow::activeOrvandoDoc() const
{
    QProjectChildWindow *child = activeProjectWindow(this);
    return child ? child->orvandoDoc() : nullptr;
}

QProjectImage *QOrvandoMainWindow::activeProjectImage() const
{
    QProjectChildWindow *child = activeProjectWindow(this);
    return child ? child->projectImage() : nullptr;
}

QOrvandoMachine *QOrvandoMainWindow::activeOrvandoMachine() const
{
    QProjectChildWindow *child = activeProjectWindow(this);
    return child ? child->orvandoMachine() : nullptr;
}

// The dock belongs to the active window, so the pointer should be fetched again after a window
// switch, not kept.
QDockBuildArt *QOrvandoMainWindow::activeDockBuildArt() const
{
    QProjectChildWindow *child = activeProjectWindow(this);
    return child ? child->dockBuildArt() : nullptr;
}

QDockCommand *QOrvandoMainWindow::activeDockCommand() const
{
    QProjectChildWindow *child = activeProjectWindow(this);
    return child ? child->dockCommand() : nullptr;
}
