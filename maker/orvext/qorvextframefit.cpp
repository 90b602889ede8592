#include "qorvextframefit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QOrvExtFrameFit::QOrvExtFrameFit(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("qorvext_framefit"));
}

void QOrvExtFrameFit::keep(QWidget *window)
{
    if (window->findChild<QOrvExtFrameFit *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    window->installEventFilter(new QOrvExtFrameFit(window));
}

bool QOrvExtFrameFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // A dialog places itself only after this (its own show handling),
        // so the first look comes once the show is done.
        m_armed = true;
        QMetaObject::invokeMethod(this, &QOrvExtFrameFit::fitWhileArmed, Qt::QueuedConnection);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager's framing reaches the window as a move.
        fitWhileArmed();
        break;
    default:
        break;
    }
    return false;
}

void QOrvExtFrameFit::fitWhileArmed()
{
    if (m_armed && m_window->isVisible() && fit())
        m_armed = false;
}

bool QOrvExtFrameFit::fit()
{
    QWindow *handle = m_window->windowHandle();
    if (!handle)
        return false;
    // The screen it stands on (where it was placed, beside its parent).
    QScreen *screen = QGuiApplication::screenAt(m_window->frameGeometry().center());
    if (!screen)
        screen = handle->screen();
    if (!screen)
        return false;
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return true; // the window manager fits those itself
    const QMargins frame = handle->frameMargins();
    if (frame.isNull())
        return false; // not framed yet, or never on this platform
    const QRect room = screen->availableGeometry();
    const QSize size = m_window->size()
                           .boundedTo(room.size().shrunkBy(frame))
                           .expandedTo(m_window->minimumSize());
    if (size != m_window->size())
        m_window->resize(size);
    const QSize outer = size.grownBy(frame);
    const QPoint at = m_window->frameGeometry().topLeft();
    const QPoint to(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - outer.width())),
                    qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - outer.height())));
    if (to != at)
        m_window->move(to); // a window's position is its frame's
    return true;
}
