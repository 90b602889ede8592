#pragma once
// Keeps a window's frame inside the free area of its screen once the window
// manager has framed it. A window sized to the screen before it is shown can
// only guess its frame, which the window manager draws only then; a frame a
// few pixels larger than guessed put the window's edge, and the buttons
// along it, past the screen. Each time the window is shown, as soon as its
// frame is known, the window is made smaller and moved where the frame needs
// it (never below its least size); then it is left where the user puts it.

#include <QObject>

class QEvent;
class QWidget;

class QOrvExtFrameFit : public QObject
{
    Q_OBJECT

public:
    // Watches window from now on (once: a second call does nothing).
    static void keep(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit QOrvExtFrameFit(QWidget *window);
    void fitWhileArmed();
    // True when the frame is known and inside the screen's free area (after
    // correcting it if it was not).
    bool fit();

    QWidget *m_window;
    bool m_armed = true;
};
