#pragma once
// A screen run by a window manager, as a user's is: an X server of the test's
// own (Xvfb, one screen of the size given) with openbox on it, which frames
// every window with a title bar and borders. The offscreen platform has no
// frames, so what a frame takes from the screen is seen only here.
//
// Built before the application object: once started, the program's windows
// go to that server (DISPLAY, and the xcb platform). Both programs end with
// the object, and with the test program if it dies first.

#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

namespace testsupport {

class WindowManagedScreen
{
public:
    WindowManagedScreen() = default;
    ~WindowManagedScreen();

    WindowManagedScreen(const WindowManagedScreen &) = delete;
    WindowManagedScreen &operator=(const WindowManagedScreen &) = delete;

    // Starts the server on a free display and the window manager on it,
    // waiting a few seconds at most for each; false with the reason (and
    // what the two programs printed) when either does not come up.
    bool start(QSize size, QString *error);

private:
    void stop();
    QString logs() const;

    QTemporaryDir m_dir;
    pid_t m_server = -1;
    pid_t m_manager = -1;
};

} // namespace testsupport
