// The main window's and the MDI area's ways to the active project window:
// they need the project window's class, so they live beside it.

#include "qprojectchildwindow.h"

#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QMdiSubWindow>

namespace {

// The cast gives null both for no active child and for a child of another class, so the accessors
// below need one test.
QProjectChildWindow *activeProjectWindow(const QOrvandoMainWindow *mainWindow)
{
    return qobject_cast<QProjectChildWindow *>(mainWindow->activeChild());
}

} // namespace

// The child joins the area before its connections are made; without an area only that step is
// skipped.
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

// Looked up anew at each call: a pointer kept while the user changes windows still belongs to the
// earlier project.
QProjectDoc *QOrvandoMainWindow::activeProjectDoc() const
{
    QProjectChildWindow *child = activeProjectWindow(this);
    return child ? child->projectDoc() : nullptr;
}

// Test the result even when a project window is active: anyPendingBackgroundJob also allows for a
// window without this document.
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

// Sub-windows of other classes are dropped by the cast. Creation order keeps the list steady
// whichever window was activated last.
QList<QProjectChildWindow *> QOrvandoMdiArea::projectWindows() const
{
    QList<QProjectChildWindow *> windows;
    for (QMdiSubWindow *window : subWindowList(QMdiArea::CreationOrder))
        if (auto *child = qobject_cast<QProjectChildWindow *>(window))
            windows << child;
    return windows;
}

// Stops at the first document with a pending thread. A window without a document counts as idle,
// and no windows at all give false.
bool QOrvandoMdiArea::anyPendingBackgroundJob() const
{
    for (QProjectChildWindow *child : projectWindows())
        if (child->orvandoDoc() && child->orvandoDoc()->pendingThread())
            return true;
    return false;
}
