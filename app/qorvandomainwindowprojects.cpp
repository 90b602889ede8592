// The main window's ways to its project windows: creating one, and the
// active one's documents and docks.

#include "qorvandomainwindow.h"

#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomdiarea.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QMdiSubWindow>

namespace {

QProjectChildWindow *activeProjectWindow(const QOrvandoMainWindow *mainWindow)
{
    return qobject_cast<QProjectChildWindow *>(mainWindow->activeChild());
}

} // namespace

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
