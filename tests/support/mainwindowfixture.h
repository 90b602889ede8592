#pragma once
// One main window with a project window on a new demo project, shown and
// active, as the tests of the project window, the drawing and the docks
// need it. The main window is built without the start-up's questions (its
// frame, actions and docks); the demo machine is the stored machine.

#include <QGraphicsScene>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class QMdiSubWindow;
class QOrvandoMainWindow;
class QProjectChildWindow;

namespace testsupport {

// Makes `main` the application's active window and `window` the active
// sub-window of its area, as a user's clicks do, and waits until the area
// has announced it.
bool activateSubWindow(QOrvandoMainWindow *main, QMdiSubWindow *window);

// Brings `target` to the front the way a user names it: "area" (the MDI
// area made to), "tab" (a click on its tab), "menu" (its entry in the
// "Finestra" menu), "next" and "previous" ("Prossima", "Precedente"),
// "ctrl+tab" (the keys, where the keyboard focus is); waits until the area
// has made it the active one and what the switch posted has run. False
// for a way it does not know or a window not reached.
bool bringToFront(QOrvandoMainWindow *main, const QString &how, QMdiSubWindow *target);

class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    // Whether start() makes its project window the active one, as a user's
    // click does. Left inactive, the main window has no active project, so
    // what it does for the active one (the colour bars filled and attached,
    // a pen stroke written at the button's release) is the test's to do.
    enum class Activation { Active, Inactive };

    // The main window at `size`, shown, then one project window of `rows`
    // drawing rows in it, maximized or in its own size, active unless asked
    // otherwise. (A project window shown before its main window is never
    // made the active one offscreen.) False with the reason when a step
    // fails; stop() then takes away what was built.
    bool start(int rows, QSize size, bool maximized = true, QString *error = nullptr,
               Activation activation = Activation::Active);
    // Deletes the main window and so its project windows; its single-instance
    // lock is free again for the next start().
    void stop();

    // Another project window on a new demo project, shown and made active.
    QProjectChildWindow *addProjectWindow(int rows, bool maximized = true, QString *error = nullptr);
    bool activate(QMdiSubWindow *window);

    QOrvandoMainWindow *main() const { return m_main.get(); }
    // The project window start() made.
    QProjectChildWindow *window() const { return m_window; }
    QGraphicsScene *scene() { return &m_scene; }

private:
    // A project window on a new demo project, not shown yet.
    QProjectChildWindow *openProjectWindow(int rows, QString *error);
    static void showProjectWindow(QProjectChildWindow *window, bool maximized);

    QGraphicsScene m_scene;
    std::unique_ptr<QOrvandoMainWindow> m_main;
    QPointer<QProjectChildWindow> m_window;
};

} // namespace testsupport
