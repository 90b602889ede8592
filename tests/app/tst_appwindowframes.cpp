// The main window and its dialogs as a user meets them on a laptop: a
// 1366 x 768 screen run by a window manager, which frames every window (an X
// server of the test's own with openbox). Opened by the main window's command
// and run as the program runs it, with nothing answering for it, a dialog
// keeps its frame inside the screen's free area and shows its buttons whole
// without scrolling; the maximized main window stays maximized and on the
// screen whatever planes the user goes through, and whether the command dock
// of free-command mode is collapsed or not, in every language; at no moment
// of it are two colour bars or two legends shown together. The program
// starts as a user's does (no test mode), in a home of its own.

#include "support/onscreen.h"
#include "support/scopedlanguage.h"
#include "support/windowmanagedscreen.h"

#include "app/qorvandomainwindow.h"
#include "commands/qdockcommand.h"
#include "core/qorvandoprompt.h"
#include "graphictools/qdockcolor.h"
#include "projectsetup/qdlgprojectbrowserconc.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandocom.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

// Longer than any framing takes; the dialog is closed then whatever it shows.
constexpr int kGiveUpMs = 60000;
// A frame that has not moved for this long is the window manager's last word.
constexpr int kSettledMs = 500;

QString rectText(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The window's frame once the window manager is done with it: unchanged
// for kSettledMs.
QRect settledFrame(QWidget *w)
{
    QRect last;
    QElapsedTimer still;
    still.start();
    const bool settled = QTest::qWaitFor(
        [&]() {
            if (w->frameGeometry() != last) {
                last = w->frameGeometry();
                still.restart();
                return false;
            }
            return still.elapsed() >= kSettledMs;
        },
        kGiveUpMs);
    Q_UNUSED(settled); // a frame still moving at the end is judged as it stands
    return last;
}

// The steps of a row that are not a plane button: the commands of
// free-command mode and the arrows of its command dock.
enum Step { eEnterFreeMode = 100, eCollapseCommands, eExpandCommands, eLeaveFreeMode };

QString stepName(int step)
{
    switch (step) {
    case eEnterFreeMode: return QStringLiteral("free-command mode");
    case eCollapseCommands: return QStringLiteral("the command dock collapsed");
    case eExpandCommands: return QStringLiteral("the command dock expanded");
    case eLeaveFreeMode: return QStringLiteral("automatic mode");
    default: return QStringLiteral("plane %1").arg(step);
    }
}

// Looks at every event the program handles while a row runs: the first
// moment that shows two colour bars or two legends together, or that asks
// for a window taller than the screen's free area (the window manager then
// takes a maximized window out of its state for good), is kept.
class PanelWatch : public QObject
{
public:
    PanelWatch(QOrvandoMainWindow *window, int room) : m_window(window), m_room(room)
    {
        qApp->installEventFilter(this);
    }
    ~PanelWatch() override { qApp->removeEventFilter(this); }

    QString step; // what the user is doing
    QString fault;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        if (fault.isEmpty())
            look();
        return false;
    }

private:
    void look()
    {
        QStringList bars, legends;
        for (int plane = 0; plane <= 3; ++plane)
            if (QDockColor *bar = m_window->dockColor(plane); bar && bar->isVisible())
                bars << bar->windowTitle();
        for (QDockWidget *legend : m_window->legendDocks())
            if (legend->isVisible())
                legends << legend->windowTitle();
        const QMargins frame = m_window->windowHandle() ? m_window->windowHandle()->frameMargins() : QMargins();
        const int height = m_window->minimumHeight() + frame.top() + frame.bottom();
        if (bars.size() > 1)
            fault = QStringLiteral("two colour bars shown together (%1)").arg(bars.join(QLatin1String(", ")));
        else if (legends.size() > 1)
            fault = QStringLiteral("two legends shown together (%1)").arg(legends.join(QLatin1String(", ")));
        else if (height > m_room)
            fault = QStringLiteral("the window asks for %1 px of height with its frame, on a free area %2 high")
                        .arg(height)
                        .arg(m_room);
        if (!fault.isEmpty())
            fault = step + QLatin1String(": ") + fault;
    }

    QOrvandoMainWindow *m_window;
    int m_room;
};

} // namespace

class TstAppWindowFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void concatenationFitsTheScreen_data();
    void concatenationFitsTheScreen();
    void planeChangesKeepTheWindowOnTheScreen_data();
    void planeChangesKeepTheWindowOnTheScreen();

private:
    // The main window started in a language (0 Italian, 2 Spanish, 4
    // English, 7 Chinese), maximized and framed, the demo project open.
    void startMainWindow(int language);

    QGraphicsScene m_scene;
    std::unique_ptr<QOrvandoMainWindow> m_window;
    int m_nLanguage = -1;
};

void TstAppWindowFrames::initTestCase()
{
    // As after a first start in Italian, with the demo machine.
    startMainWindow(0);
}

void TstAppWindowFrames::startMainWindow(int language)
{
    m_window.reset();
    m_nLanguage = language;
    QOrvandoRegistry().setLanguage(language);
    m_window = std::make_unique<QOrvandoMainWindow>(&m_scene);
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    m_window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), kGiveUpMs));
    // The window manager has framed it (slow on a loaded machine).
    QVERIFY2(QTest::qWaitFor([this]() { return !m_window->windowHandle()->frameMargins().isNull(); }, kGiveUpMs),
             "the main window got no frame: no window manager runs");
    // The machine's demo project open, as the command wants a project.
    m_window->loadProject(QOrvandoCom::projectFilesExt(),
                          QOrvandoCom::makeConfigGaugeDiamPath(QOrvandoRegistry().getMachinePath() + QLatin1Char('/')
                                                                   + QOrvandoCom::projectsDefFolder(),
                                                               QStringLiteral("LIN7-8-4"), 28, 13)
                              + QStringLiteral("/DEMO-Rombi.orv"));
    QVERIFY(m_window->activeChild());
    m_window->updateMenus(true);
    QVERIFY(m_window->actionByText(QStringLiteral("Concatena progetti"))->isEnabled());
}

void TstAppWindowFrames::cleanupTestCase()
{
    m_window.reset();
}

void TstAppWindowFrames::concatenationFitsTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Italian") << 0;
    QTest::newRow("English") << 4;
}

void TstAppWindowFrames::concatenationFitsTheScreen()
{
    QFETCH(int, language);
    testsupport::ScopedLanguage chosen(language);

    // While the dialog runs: once framed and still, see what it shows,
    // then close it.
    bool seen = false;
    QRect frame, room;
    QStringList hidden;
    QElapsedTimer clock;
    clock.start();
    QRect lastFrame;
    qint64 stillSince = 0;
    QTimer look;
    look.setInterval(50);
    connect(&look, &QTimer::timeout, this, [&]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (clock.elapsed() > kGiveUpMs) {
            look.stop();
            if (modal)
                modal->close();
            return;
        }
        auto *dialog = qobject_cast<QDlgProjectBrowserConc *>(modal);
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle()
            || dialog->windowHandle()->frameMargins().isNull())
            return;
        if (dialog->frameGeometry() != lastFrame) {
            lastFrame = dialog->frameGeometry();
            stillSince = clock.elapsed();
            return;
        }
        if (clock.elapsed() - stillSince < kSettledMs)
            return;
        look.stop();
        seen = true;
        frame = dialog->frameGeometry();
        room = dialog->screen()->availableGeometry();
        const QDlgProjectBrowserConcForm &form = dialog->form();
        const QImage shot = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (QPushButton *b : {form.butHelp, form.butFolder, form.butRename, form.butCancel, form.butCodifyHdd,
                               form.butCodifyMac, form.butCodifyUsb, form.butSaveConc, form.butConcClr,
                               form.butNewConc, form.butExit}) {
            QString why;
            if (!testsupport::shownWhole(shot, b, &why))
                hidden << why;
            else if (!room.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                hidden << QStringLiteral("%1 lies off the screen at %2").arg(b->objectName(),
                                                                         rectText(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
        }
        // And what it shows reads whole, as drawn on this platform.
        hidden << testsupport::misfits(dialog);
        dialog->reject();
    });
    look.start();
    m_window->actionByText(QStringLiteral("Concatena progetti"))->trigger();
    look.stop();

    QVERIFY2(seen, "the dialog was not shown framed and still within the time given");
    QVERIFY2(room.contains(frame),
             qPrintable(QStringLiteral("its frame is %1 on a free area of %2").arg(rectText(frame), rectText(room))));
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1String("; "))));
}

void TstAppWindowFrames::planeChangesKeepTheWindowOnTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QList<int>>("steps"); // in order, from the cylinder: a plane's button, or a Step
    const struct {
        const char *name;
        int code;
    } languages[] = {{"Italian", 0}, {"Spanish", 2}, {"English", 4}, {"Chinese", 7}};
    for (const auto &l : languages) {
        QTest::addRow("%s, VellShape down to the cylinder", l.name) << l.code << QList<int>{3, 1, 0};
        // The legends and the simulation change the same docks whatever the
        // language: one language is enough there.
        if (l.code == 0)
            QTest::addRow("%s, legends, simulation and back", l.name)
                << l.code << QList<int>{5, 6, 5, 3, 4, 6, 1, 0, 6, 0};
        // The collapsed dock's letters and Apply are the language's own.
        QTest::addRow("%s, command dock collapsed and expanded", l.name)
            << l.code
            << QList<int>{eEnterFreeMode, eCollapseCommands, eExpandCommands, eCollapseCommands, eLeaveFreeMode};
    }
}

void TstAppWindowFrames::planeChangesKeepTheWindowOnTheScreen()
{
    QFETCH(int, language);
    QFETCH(QList<int>, steps);
    if (language != m_nLanguage) {
        startMainWindow(language);
        if (QTest::currentTestFailed())
            return;
    }
    auto *child = qobject_cast<QProjectChildWindow *>(m_window->activeChild());
    QVERIFY(child);
    QDockCommand *commands = child->dockCommand();
    QVERIFY(commands);
    // From the cylinder of a maximized window, whatever a row before left.
    if (child->currentPlane() != 0)
        child->titleStrip()->planeButton(0)->click();
    QCOMPARE(child->currentPlane(), 0);
    if (!m_window->isMaximized())
        m_window->showMaximized();
    QVERIFY2(QTest::qWaitFor([this]() { return m_window->isMaximized(); }, kGiveUpMs), "not maximized to begin with");
    settledFrame(m_window.get());
    const QRect room = m_window->screen()->availableGeometry();
    // Free-command mode asks whether to unlock it and whether to leave it:
    // yes; leaving it saves the demo project, which is protected: no copy.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &) { return int(QMessageBox::Yes); });
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    struct NoHooks {
        ~NoHooks()
        {
            QOrvandoMessageBox::setTestHook(nullptr);
            QOrvandoPrompt::setTestHook(nullptr);
        }
    } noHooks;
    const auto action = [this](const char *text) {
        return m_window->actionByText(QOrvandoMainWindow::tr(text));
    };

    PanelWatch watch(m_window.get(), room.height());
    QStringList misplaced;
    QString from = stepName(0);
    for (int step : steps) {
        watch.step = QStringLiteral("from %1 to %2").arg(from, stepName(step));
        switch (step) {
        case eEnterFreeMode:
            if (child->isFreeModeLocked())
                action("Modalità Comandi Liberi bloccati")->trigger();
            action("Passa in Modalità Comandi &Liberi")->trigger();
            QVERIFY(child->projectDoc()->isFreeCmdMode());
            QVERIFY(commands->isVisible());
            break;
        case eCollapseCommands:
        case eExpandCommands: {
            const bool collapse = step == eCollapseCommands;
            // As the user presses the arrow of the dock's title bar.
            auto *arrow = commands->findChild<QPushButton *>(collapse ? QStringLiteral("butCollapse")
                                                                      : QStringLiteral("butExpand"));
            QVERIFY(arrow && arrow->isVisible());
            arrow->click();
            break;
        }
        case eLeaveFreeMode:
            action("Passa in Modalità &Automatica")->trigger();
            QVERIFY(!child->projectDoc()->isFreeCmdMode());
            break;
        default: {
            // As the user presses the plane buttons of the project's title strip.
            QPushButton *button = child->titleStrip()->planeButton(step);
            QVERIFY2(button->isEnabled(),
                     qPrintable(QStringLiteral("the button of plane %1 is off on %2").arg(step).arg(from)));
            button->click();
            QCOMPARE(child->currentPlane(), step);
        }
        }
        const QRect frame = settledFrame(m_window.get());
        const bool maximized = m_window->isMaximized();
        if (!maximized || !room.contains(frame))
            misplaced << QStringLiteral("%1: %2, %3 on a free area of %4")
                             .arg(watch.step,
                                  maximized ? QStringLiteral("maximized") : QStringLiteral("not maximized"),
                                  rectText(frame), rectText(room));
        if (step == eCollapseCommands) {
            // The collapsed bar's own buttons, where the user sees them.
            const QImage shot = m_window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            for (const char *name : {"tbApplica", "tbOk", "tbExit"}) {
                auto *button = commands->findChild<QToolButton *>(QString::fromLatin1(name));
                QVERIFY(button);
                const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
                QString why;
                if (!button->isVisible())
                    misplaced << QStringLiteral("%1: %2 is not shown").arg(watch.step, button->objectName());
                else if (!room.contains(at))
                    misplaced << QStringLiteral("%1: %2 lies off the screen at %3")
                                     .arg(watch.step, button->objectName(), rectText(at));
                else if (!testsupport::shownWhole(shot, button, &why))
                    misplaced << watch.step + QLatin1String(": ") + why;
            }
        }
        from = stepName(step);
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1String("; "))));
    QVERIFY2(watch.fault.isEmpty(), qPrintable(watch.fault));
}

int main(int argc, char **argv)
{
    testsupport::WindowManagedScreen screen;
    QString error;
    if (!screen.start(QSize(1366, 768), &error)) {
        std::fprintf(stderr, "FAIL: no screen with a window manager: %s\n", qPrintable(error));
        return 1;
    }
    QApplication app(argc, argv);
    TstAppWindowFrames test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appwindowframes.moc"
