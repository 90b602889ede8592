/*
 * Builds a main window with project windows on demo projects, and switches between those windows
 * as a user would. start() sets up the demo machine, drops any earlier main window and builds a
 * new one; addProjectWindow() then opens, shows and activates a project window, in that order.
 * Window switches are waited for on the event loop, since they need not be complete when the call
 * returns. The scene belongs to the fixture, and the main window and the project windows it makes
 * are all given the same one.
 */
#include "mainwindowfixture.h"

#include "demomachine.h"
#include "eventloop.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace testsupport {

bool activateSubWindow(QOrvandoMainWindow *main, QMdiSubWindow *window)
{
    QOrvandoMdiArea *area = main ? main->mdiArea() : nullptr;
    if (!area || !window)
        return false;
    if (QApplication::activeWindow() != main) {
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main))
            return false;
    }
    // No new announcement need come for a window that is active already, so waiting for one could
    // time out.
    if (area->activeChild() == window)
        return true;
    // Set up before the call, because the signal may be emitted during it.
    QSignalSpy announced(area, &QMdiArea::subWindowActivated);
    area->setActiveSubWindow(window);
    auto done = [&]() {
        // The last announcement must name this window: an earlier one, or one for another window,
        // does not end the wait.
        return area->activeChild() == window && !announced.isEmpty()
               && announced.last().value(0).value<QMdiSubWindow *>() == window;
    };
    return done() || QTest::qWaitFor(done);
}

bool bringToFront(QOrvandoMainWindow *main, const QString &how, QMdiSubWindow *target)
{
    QOrvandoMdiArea *area = main ? main->mdiArea() : nullptr;
    if (!area || !target)
        return false;
    if (how == QLatin1String("area")) {
        area->setActiveSubWindow(target);
    } else if (how == QLatin1String("tab")) {
        auto *tabs = area->findChild<QTabBar *>();
        // subWindowList() gives the order of creation by default, and the tab is taken to have the
        // same index.
        const int tab = int(area->subWindowList().indexOf(target));
        if (!tabs || tab < 0)
            return false;
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
    } else if (how == QLatin1String("menu")) {
        // The menu lists the open projects when it opens.
        QMenu *menu = main->windowMenu();
        emit menu->aboutToShow();
        QAction *entry = nullptr;
        auto *project = qobject_cast<QProjectChildWindow *>(target);
        // An entry is recognised by the file name its text ends with; the last match is taken. A
        // target that is not a project window matches nothing and gives false.
        for (QAction *a : menu->actions())
            if (project && a->isCheckable() && a->text().endsWith(QFileInfo(project->currentFile()).fileName()))
                entry = a;
        if (!entry)
            return false;
        entry->trigger();
    } else if (how == QLatin1String("next") || how == QLatin1String("previous")) {
        // These actions, like Ctrl+Tab, name no window, so `target` must be the one the step leads
        // to, or the wait below runs out and gives false.
        main->actionByText(how == QLatin1String("next") ? QStringLiteral("Prossima") : QStringLiteral("Precedente"))
            ->trigger();
    } else if (how == QLatin1String("ctrl+tab")) {
        // The keys go where the keyboard focus is, as a user's do.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : static_cast<QWidget *>(area), Qt::Key_Tab, Qt::ControlModifier);
    } else {
        return false;
    }
    if (!QTest::qWaitFor([&]() { return area->activeSubWindow() == target; }))
        return false;
    // What the switch posted (the layout of the docks it hid and showed).
    settle();
    return true;
}

MainWindowFixture::MainWindowFixture() = default;

MainWindowFixture::~MainWindowFixture()
{
    stop();
}

bool MainWindowFixture::start(int rows, QSize size, bool maximized, QString *error, Activation activation)
{
    if (error)
        error->clear();
    if (!setUpDemoMachine(error))
        return false;
    // The old main window is destroyed before the new one is constructed; the assignment below
    // alone would build the new one while the old still lived.
    stop();
    m_main = std::make_unique<QOrvandoMainWindow>(&m_scene);
    m_main->postInit();
    m_main->resize(size);
    // Made before its main window is shown, the project window is never
    // made the active one.
    QProjectChildWindow *inactive = nullptr;
    if (activation == Activation::Inactive && !(inactive = openProjectWindow(rows, error)))
        return false;
    m_main->show();
    if (inactive)
        showProjectWindow(inactive, maximized);
    if (!QTest::qWaitForWindowExposed(m_main.get())) {
        if (error)
            *error = QStringLiteral("the main window was never shown");
        return false;
    }
    // The active case opens its project window only now, because activating it first waits for the
    // main window to become the application's active one.
    m_window = inactive ? inactive : addProjectWindow(rows, maximized, error);
    return m_window;
}

// m_window needs no reset: a QPointer turns null by itself when its window is deleted.
void MainWindowFixture::stop()
{
    m_main.reset();
}

QProjectChildWindow *MainWindowFixture::addProjectWindow(int rows, bool maximized, QString *error)
{
    QProjectChildWindow *w = openProjectWindow(rows, error);
    if (!w)
        return nullptr;
    showProjectWindow(w, maximized);
    if (!activate(w)) {
        if (error)
            *error = QStringLiteral("the project window never became the active sub-window");
        return nullptr;
    }
    return w;
}

// Without a main window, before start() or after stop(), this gives null and leaves `error` as it
// was.
QProjectChildWindow *MainWindowFixture::openProjectWindow(int rows, QString *error)
{
    if (!m_main)
        return nullptr;
    QProjectChildWindow *w = m_main->createMdiChild(&m_scene);
    return openDemoProject(w, rows, error) ? w : nullptr;
}

void MainWindowFixture::showProjectWindow(QProjectChildWindow *window, bool maximized)
{
    if (maximized)
        window->showMaximized();
    else
        window->show();
}

bool MainWindowFixture::activate(QMdiSubWindow *window)
{
    return activateSubWindow(m_main.get(), window);
}

} // namespace testsupport
