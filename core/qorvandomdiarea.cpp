/*
 * Finds project windows by walking Qt's own list of sub-windows and casting what it holds, so no
 * second list has to be kept in step as windows open and close. The file lookup accepts a
 * QChildWindow, while the project list wants a QProjectHost and feeds the background-job check. An
 * activation can also be announced again without changing the current window.
 */
#include "qorvandomdiarea.h"

#include "qchildwindow.h"
#include "qprojecthost.h"

#include "qorvandodoc.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMdiSubWindow>

QOrvandoMdiArea::QOrvandoMdiArea(QWidget *parent)
    : QMdiArea(parent)
{
    setupUi();
    setAttribute(Qt::WA_DeleteOnClose);
}

QOrvandoMdiArea::~QOrvandoMdiArea() = default;

void QOrvandoMdiArea::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QOrvandoMdiAreaClass"));
    resize(400, 300);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setViewMode(QMdiArea::SubWindowView);
    setTabPosition(QTabWidget::North);
    setWindowTitle(QCoreApplication::translate("QOrvandoMdiAreaClass", "QOrvandoMdiArea"));
    QMetaObject::connectSlotsByName(this);
}

QChildWindow *QOrvandoMdiArea::activeChild() const
{
    // currentSubWindow() still names the window while the application is in the background, where
    // activeSubWindow() gives null.
    return qobject_cast<QChildWindow *>(currentSubWindow());
}

QChildWindow *QOrvandoMdiArea::findChildWindow(const QString &fileName) const
{
    const QList<QMdiSubWindow *> windows = subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *w : windows) {
        QChildWindow *child = qobject_cast<QChildWindow *>(w);
        if (child && child->currentFile() == fileName)
            return child;
    }
    return nullptr;
}

void QOrvandoMdiArea::notifySubWindowActivated(QMdiSubWindow *window)
{
    // QMdiArea itself emits this signal with null to say that no window is active, so passing a
    // null on would mislead its listeners.
    if (window)
        emit subWindowActivated(window);
}

QList<QProjectHost *> QOrvandoMdiArea::projectWindows() const
{
    QList<QProjectHost *> windows;
    for (QMdiSubWindow *window : subWindowList(QMdiArea::CreationOrder))
        if (auto *child = qobject_cast<QProjectHost *>(window))
            windows << child;
    return windows;
}

bool QOrvandoMdiArea::anyPendingBackgroundJob() const
{
    for (QProjectHost *child : projectWindows())
        if (child->orvandoDoc() && child->orvandoDoc()->pendingThread())
            return true;
    return false;
}
