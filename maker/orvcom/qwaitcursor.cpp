#include "qwaitcursor.h"

#include <QCursor>
#include <QGuiApplication>

QWaitCursor::QWaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

QWaitCursor::~QWaitCursor()
{
    restore();
}

void QWaitCursor::restore()
{
    if (m_bOn)
        QGuiApplication::restoreOverrideCursor();
    m_bOn = false;
}
