// The file side of the main window that needs no project on disk: the
// recent-file list and its actions, the recent-files popup of the start
// dialog, and the loader's refusals.

#include "support/demomachine.h"

#include "fakechildwindow.h"

#include "core/qorvandoprompt.h"

#include "qdlgopzionifile.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QScopedPointer>

namespace {

// Overrides the loader so a test can check which path the window asks for without opening a
// project, so paths such as /a/two.orv need not exist on disk. With the flag off, calls go on to
// the real loader, which the refusal tests rely on.
class LoaderSpyWindow : public QOrvandoMainWindow
{
public:
    using QOrvandoMainWindow::QOrvandoMainWindow;
    // Off by default and reset in init(), so a test that wants paths recorded must turn it on
    // itself.
    bool spyLoads = false;
    QStringList loads;
    void loadProject(const QString &ext, const QString &fileName) override
    {
        if (spyLoads)
            loads << fileName;
        else
            QOrvandoMainWindow::loadProject(ext, fileName);
    }
};

// Reads the list back through a fresh registry object rather than from the window, so the tests
// compare what was stored.
QStringList recentList()
{
    QStringList list;
    QOrvandoRegistry().loadRecentFileList(list);
    return list;
}

} // namespace

// One window, built in initTestCase(), serves all the tests. init() resets the stored list, the
// spy and the prompt hook, but not child windows or visibility, so a test that changes those must
// put them back itself.
class TstAppFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void recentListKeepsTenDistinctPaths();
    void recentActionsFollowTheList();
    void recentPopupSkipsOtherFiles();
    void recentPopupDismissed();
    void recentEntryWithoutProjectExtension();
    void loaderRefusals();
    void failedLoadLeavesNoWindow_data();
    void failedLoadLeavesNoWindow();

private:
    // Declared before the window that receives its address: members are destroyed in reverse
    // order, so the scene outlives the window.
    QGraphicsScene m_scene;
    QScopedPointer<LoaderSpyWindow> m_window;
    QTemporaryDir m_dir;
};

void TstAppFileCommands::initTestCase()
{
    testsupport::isolate();
    // Message boxes are answered with their default button, so none waits for a user.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    QOrvandoRegistry().setMachinePath(QString());
    m_window.reset(new LoaderSpyWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
}

void TstAppFileCommands::init()
{
    QOrvandoRegistry().saveRecentFileList(QStringList());
    m_window->spyLoads = false;
    m_window->loads.clear();
    // The prompt hooks capture locals of the test that set them by reference, so a hook must not
    // survive into the next test.
    QOrvandoPrompt::setTestHook(nullptr);
}

void TstAppFileCommands::cleanupTestCase()
{
    // The window goes first, while the message hook is still set, so a box raised during its
    // destruction would still be answered.
    m_window.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
}

void TstAppFileCommands::recentListKeepsTenDistinctPaths()
{
    // Twelve paths go into a list that holds ten: f1 and f2 drop off the end, leaving f12 first
    // and f3 last.
    for (int i = 1; i <= 12; ++i)
        m_window->updateRecentFileList(QStringLiteral("/p/f%1.orv").arg(i));
    QStringList list = recentList();
    QCOMPARE(list.size(), 10);
    QCOMPARE(list.first(), QStringLiteral("/p/f12.orv"));
    QCOMPARE(list.last(), QStringLiteral("/p/f3.orv"));

    // A path already there moves to the front, never twice.
    m_window->updateRecentFileList(QStringLiteral("/p/f5.orv"));
    list = recentList();
    QCOMPARE(list.size(), 10);
    QCOMPARE(list.first(), QStringLiteral("/p/f5.orv"));
    QCOMPARE(list.count(QStringLiteral("/p/f5.orv")), 1);

    // Letter case and separators make other entries.
    m_window->updateRecentFileList(QStringLiteral("/p/F5.orv"));
    m_window->updateRecentFileList(QStringLiteral("/p//f5.orv"));
    list = recentList();
    QCOMPARE(list.mid(0, 3), (QStringList{"/p//f5.orv", "/p/F5.orv", "/p/f5.orv"}));
}

void TstAppFileCommands::recentActionsFollowTheList()
{
    // Added in reverse, because the latest path goes to the front: the list ends as one, two,
    // three.
    for (const char *p : {"/a/three.orv", "/a/two.orv", "/a/one.orv"})
        m_window->updateRecentFileList(QString::fromLatin1(p));
    for (int i = 0; i < 10; ++i) {
        QAction *action = m_window->recentFileAction(i);
        QVERIFY(action);
        // All ten actions exist whatever the list holds; with three entries, indexes 0 to 2 are
        // shown and 3 to 9 stay hidden.
        QCOMPARE(action->isVisible(), i < 3);
    }
    // The text carries the position and the bare file name; the full path travels in the action's
    // data.
    QCOMPARE(m_window->recentFileAction(0)->text(), QStringLiteral("&1 one.orv"));
    QCOMPARE(m_window->recentFileAction(2)->data().toString(), QStringLiteral("/a/three.orv"));

    // Triggering an action loads its path.
    m_window->spyLoads = true;
    m_window->recentFileAction(1)->trigger();
    QCOMPARE(m_window->loads, QStringList{QStringLiteral("/a/two.orv")});
}

void TstAppFileCommands::recentPopupSkipsOtherFiles()
{
    QOrvandoRegistry().saveRecentFileList({"/a/first.orv", "/a/notes.txt", "/a/third.orv"});
    QStringList shown;
    QOrvandoPrompt::setTestHook([&](const QOrvandoPromptRequest &r) -> QVariant {
        shown = r.choices;
        // The answer indexes the entries shown, not the stored list: 1 means third.orv, although
        // it is stored at index 2 and keeps its label number 3.
        return 1; // the second entry shown
    });
    m_window->spyLoads = true;
    QVERIFY(m_window->showRecentFilesPopup());
    QCOMPARE(shown, (QStringList{"&1 first.orv", "&3 third.orv"}));
    QCOMPARE(m_window->loads, QStringList{QStringLiteral("/a/third.orv")});
    QVERIFY(!m_window->startDialog()->isVisible());
}

void TstAppFileCommands::recentPopupDismissed()
{
    m_window->spyLoads = true;
    // Nothing usable: no menu at all.
    QOrvandoRegistry().saveRecentFileList({"/a/notes.txt"});
    bool asked = false;
    QOrvandoPrompt::setTestHook([&](const QOrvandoPromptRequest &) -> QVariant {
        asked = true;
        return -1;
    });
    // The result is false both when there is nothing to offer and when the menu is dismissed; the
    // asked flag tells the two cases apart.
    QVERIFY(!m_window->showRecentFilesPopup());
    QVERIFY(!asked);
    // Dismissed: the start dialog stays.
    QOrvandoRegistry().saveRecentFileList({"/a/first.orv"});
    QVERIFY(!m_window->showRecentFilesPopup());
    QVERIFY(asked);
    QVERIFY(m_window->startDialog()->isVisible());
    QVERIFY(m_window->loads.isEmpty());
    // The window is shared, so the dialog left open by the dismissal is hidden again here.
    m_window->startDialog()->hide();
}

void TstAppFileCommands::recentEntryWithoutProjectExtension()
{
    m_window->spyLoads = true;
    QOrvandoRegistry().saveRecentFileList({"/a/notes.txt"});
    // The list was written straight to the registry, so the actions are refreshed before action 0
    // is triggered.
    m_window->updateRecentFileActions();
    m_window->recentFileAction(0)->trigger();
    QVERIFY(m_window->loads.isEmpty());
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Apertura file fallita !!"));
}

void TstAppFileCommands::loaderRefusals()
{
    QOrvandoMdiArea *area = m_window->mdiArea();
    // Another extension: nothing happens.
    m_window->loadProject(QStringLiteral(".txt"), QStringLiteral("/a/x.orv"));
    // The extension argument decides: the load is ignored although the file name itself ends in
    // .orv.
    QVERIFY(area->subWindowList().isEmpty());

    // Already open: nothing is loaded, and its window comes to the front,
    // announced once as any window activated.
    m_window->show();
    // The fakes stand for open projects with these paths, so the loader can find a match without
    // any file on disk.
    auto *open = new FakeChildWindow(QStringLiteral("/a/open.orv"));
    auto *front = new FakeChildWindow(QStringLiteral("/a/front.orv"));
    for (FakeChildWindow *w : {open, front}) {
        area->addSubWindow(w);
        w->show();
    }
    area->setActiveSubWindow(front);
    QCOMPARE(area->activeChild(), front);
    // Created after the set-up, so the activations caused by showing and ordering the two windows
    // are not counted.
    QSignalSpy announced(area, &QMdiArea::subWindowActivated);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), QStringLiteral("/a/open.orv"));
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(area->activeChild(), open);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().value<QMdiSubWindow *>(), static_cast<QMdiSubWindow *>(open));
    // Already in front: announced again, nothing else changes.
    m_window->loadProject(QOrvandoCom::projectFilesExt(), QStringLiteral("/a/open.orv"));
    QCOMPARE(area->activeChild(), open);
    QCOMPARE(announced.size(), 2);
    QCOMPARE(announced.last().first().value<QMdiSubWindow *>(), static_cast<QMdiSubWindow *>(open));
    for (FakeChildWindow *w : {open, front}) {
        // Taken out of the area before deletion, which leaves the shared area empty for the
        // failed-load test that expects no child windows.
        area->removeSubWindow(w);
        delete w;
    }
    m_window->hide();
}

void TstAppFileCommands::failedLoadLeavesNoWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // a word of the message
    QTest::newRow("damaged") << "damaged" << "non è un file di questo tipo";
    QTest::newRow("another machine") << "foreign" << "OTHER-9";
    // No branch of the test writes a file for this kind, so the path really does not exist.
    QTest::newRow("missing") << "missing" << "non esiste";
}

void TstAppFileCommands::failedLoadLeavesNoWindow()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(kind + QStringLiteral(".orv"));
    if (kind == QLatin1String("damaged")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("ORV? nothing a project file holds");
        f.close();
    } else if (kind == QLatin1String("foreign")) {
        // A project written by the real save routine, with a different machine name: the expected
        // message names that machine rather than a bad format.
        QMachineInfo info;
        info.m_strMachineName = QStringLiteral("OTHER-9");
        info.m_nNeedles = 24;
        info.m_nFeeds = 8;
        QProjectDoc other;
        QVERIFY(other.initProject(info, 8, QStringLiteral("foreign.orv")));
        other.compileHeader();
        QVERIFY(QOrvandoDoc::saveProjectFile(path, other));
    }
    QStringList errors;
    // One cursor shape per critical box, with -1 for no override cursor.
    QList<int> cursorOverBox;
    QOrvandoPrompt::setTestHook([&](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eMessage && r.icon == QMessageBox::Critical) {
            errors << r.text;
            const QCursor *cursor = QGuiApplication::overrideCursor();
            cursorOverBox << (cursor ? int(cursor->shape()) : -1);
        }
        return QVariant();
    });

    // A cursor of the caller's own (a dialog's, say) is there before the
    // load and stays after it; the message goes without the wait cursor.
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
    // Override cursors form a stack shared by the whole application. The state is read and the
    // stack emptied before any check, since a failing check returns at once and would leave a
    // cursor behind for the next row.
    const QCursor *left = QGuiApplication::overrideCursor();
    const int leftShape = left ? int(left->shape()) : -1;
    if (left)
        QGuiApplication::restoreOverrideCursor();
    // The test pushed one cursor and has just popped one, so anything still there was left by the
    // load.
    const bool more = QGuiApplication::overrideCursor();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    QCOMPARE(leftShape, int(Qt::PointingHandCursor));
    QVERIFY(!more);
    QCOMPARE(cursorOverBox, QList<int>{int(Qt::PointingHandCursor)});
    // No event loop runs here, so windows released with deleteLater() would still be listed unless
    // their deletion is forced now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window->mdiArea()->subWindowList().isEmpty());
    QVERIFY(!m_window->activeChild());
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(reason), qPrintable(errors.first()));
    QVERIFY(recentList().isEmpty()); // a project never opened is not recent
}

QTEST_MAIN(TstAppFileCommands)
#include "tst_appfilecommands.moc"
