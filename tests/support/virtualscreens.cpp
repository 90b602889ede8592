/*
 * Writes a three-screen layout to a temporary JSON file and points Qt's offscreen platform at it
 * through the environment. The static helpers work on the screens the running application reports.
 * A null from screen() can go straight to maximizeOn(), which then returns false.
 */
#include "virtualscreens.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testsupport {

VirtualScreens::VirtualScreens()
{
    const QString config = m_dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    // Each x is the sum of the widths to its left, so the screens touch without overlapping: 1366
    // + 1600 = 2966.
    file.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "desktop", "x": 1366, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "tall", "x": 2966, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
}

QScreen *VirtualScreens::screen(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

bool VirtualScreens::maximizeOn(QWidget *window, QScreen *screen)
{
    if (!screen)
        return false;
    window->showNormal();
    window->setScreen(screen);
    window->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    window->showMaximized();
    return QTest::qWaitFor([&]() {
        // The handle is null until the native window exists. The frame may fall up to 4 pixels
        // short but never stick out: on "desktop", with all 1600 free, widths 1596 to 1600 pass.
        return window->windowHandle() && window->windowHandle()->screen() == screen
               && screen->availableGeometry().contains(window->frameGeometry())
               && window->frameGeometry().width() >= screen->availableGeometry().width() - 4
               && window->frameGeometry().height() >= screen->availableGeometry().height() - 4;
    });
}

} // namespace testsupport
