/*
 * Runs the blink timer of a project window, at most one at a time, and supplies default answers
 * for the operations that a window may leave out.
 */
#include "qchildwindow.h"

QChildWindow::QChildWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMdiSubWindow(parent, flags)
{
}

QChildWindow::~QChildWindow()
{
    stopBlinkTimer();
}

void QChildWindow::startBlinkTimer()
{
    if (m_nTimerBlink != -1)
        return;
    // startTimer returns 0 on failure, which is stored as -1 so that a later start tries again.
    const int id = startTimer(500);
    m_nTimerBlink = id > 0 ? id : -1;
}

void QChildWindow::stopBlinkTimer()
{
    if (m_nTimerBlink == -1)
        return;
    killTimer(m_nTimerBlink);
    m_nTimerBlink = -1;
}

int QChildWindow::plane() const
{
    return m_nPlane;
}

QGraphicsView *QChildWindow::drawView() const
{
    return nullptr;
}

bool QChildWindow::exportPlaneImage(const QString &, const QString &, QString *)
{
    return false;
}

void QChildWindow::setRowsSelected(int, int)
{
}
