#pragma once
// The offscreen platform given the screens a user has: a laptop (1366 x 768),
// a desktop (1600 x 1000) and a tall one (1920 x 1200), side by side. Built
// before the application object (the platform reads them when it starts).

#include <QSize>
#include <QString>
#include <QTemporaryDir>

class QScreen;
class QWidget;

namespace testsupport {

class VirtualScreens
{
public:
    VirtualScreens();

    // The screen of that name ("laptop", "desktop", "tall"); null when the
    // platform did not take the configuration.
    static QScreen *screen(const QString &name);
    // Shows the window maximised on the screen and waits until it fills
    // the screen's free area; false when it does not.
    static bool maximizeOn(QWidget *window, QScreen *screen);

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
