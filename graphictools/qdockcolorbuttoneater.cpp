/*
 * Translates raw mouse events of the watched QDockColorButton objects into calls on that button:
 * style flag toggles, selections, and enter or leave notices. The filter keeps no state about the
 * cells, so one instance can serve many of them.
 */
#include "qdockcolorbuttoneater.h"

#include "qdockcolorbutton.h"

#include <QMouseEvent>

QDockColorButtonEater::QDockColorButtonEater(QObject *parent, QObject *mainWindow)
    : QObject(parent), m_pMainWindow(mainWindow)
{
}

bool QDockColorButtonEater::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QDockColorButton *>(watched);
    if (!button)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool ctrl = mouse->modifiers() & Qt::ControlModifier;
        const bool shift = mouse->modifiers() & Qt::ShiftModifier;
        if (mouse->button() == Qt::LeftButton) {
            // The two modifiers are tested separately, so Ctrl+Shift toggles both flags. A left
            // release with either key held makes no selection.
            if (ctrl)
                button->toggleStyleFlag(QDockColorButton::eProtected);
            if (shift)
                button->toggleStyleFlag(QDockColorButton::eTransparent);
            if (!ctrl && !shift)
                button->emitLeftSelection();
        } else if (mouse->button() == Qt::RightButton) {
            button->emitRightSelection();
        }
        break;
    }
    case QEvent::Enter:
        button->emitEnter();
        break;
    case QEvent::Leave:
        button->emitLeave();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
