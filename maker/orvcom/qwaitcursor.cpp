#include "qwaitcursor.h"

#include <QCursor>
#include <QGuiApplication>

QWaitCursor::QWaitCursor()
{
    hold();
}

QWaitCursor::~QWaitCursor()
{
    release();
}

void QWaitCursor::release()
{
    // Qt keeps override cursors on a stack: one pop for the one push.
    if (m_bOn)
        QGuiApplication::restoreOverrideCursor();
    m_bOn = false;
}

void QWaitCursor::hold()
{
    if (!m_bOn)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_bOn = true;
}
