// Start-up of the main window: command-line options, the machine folder, the
// environment version check, the clean-up of the work folders and the codes
// of the start dialog.

#include "support/demomachine.h"

#include "fakechildwindow.h"

#include "core/qorvandoprompt.h"

#include "qdlgopzionifile.h"
#include "qorvandocom.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QCloseEvent>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QScopedPointer>

#include <atomic>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records which command a start-dialog code reached; a command may leave a
// project window open, as a successful one would.
class RecordingMainWindow : public QOrvandoMainWindow
{
public:
    using QOrvandoMainWindow::QOrvandoMainWindow;

    // Holds one entry per command in the order they ran. startCodes() compares the whole list, so
    // a command run twice or an extra one fails the row as much as a missing one.
    QStringList calls;
    // While false, a command ends without a project, as when the user cancels or a load fails.
    // startCodes() sets it only after postShow(), so it bears on the code under test and not on
    // the start before it.
    bool commandOpensProject = false;
    bool refuseClose = false;

    // Adds the child to the MDI area, which becomes its parent and so deletes it along with the
    // window. Activating it explicitly makes it the active child without waiting for the window
    // system.
    void openFakeProject(const QString &file)
    {
        auto *child = new FakeChildWindow(file);
        mdiArea()->addSubWindow(child);
        child->show();
        mdiArea()->setActiveSubWindow(child);
    }

    // The overrides from here on only note the call, so the real commands do not run and no file
    // dialog can block the test.
    void newProjectFile() override { record(QStringLiteral("new")); }
    void loadProject(const QString &ext, const QString &fileName) override
    {
        // For the extension .orv and the file /a/last.orv this gives "load:.orv:/a/last.orv". The
        // two-argument arg() fills both places in one pass, so a percent sign in the file name is
        // not taken for a place marker.
        record(QStringLiteral("load:%1:%2").arg(ext, fileName));
    }
    void open() override { record(QStringLiteral("open")); }
    void importProject() override { record(QStringLiteral("import")); }
    void Concatena() override { record(QStringLiteral("concat")); }
    bool showRecentFilesPopup() override
    {
        // The false returned below is the same in each test; the row for code 81 expects the
        // dialog to stay hidden even so.
        record(QStringLiteral("recent"));
        return false;
    }

protected:
    // Ignoring the event makes close() return false and leaves the window visible, which is how
    // exitRefusedKeepsRunning() plays a window that will not go.
    void closeEvent(QCloseEvent *event) override
    {
        if (refuseClose)
            event->ignore();
        else
            QOrvandoMainWindow::closeEvent(event);
    }

private:
    // Notes the call before opening the fake project, so the entry is there even if opening it has
    // effects of its own. With commandOpensProject set, this happens for every recorded command,
    // import and concatenation included.
    void record(const QString &call)
    {
        calls << call;
        if (commandOpensProject)
            openFakeProject(QStringLiteral("/archive/opened.orv"));
    }
};

// Message boxes the program asked for, filled by the hook set in initTestCase() and emptied by
// init() before each test or data row. Tests that play two starts also clear it between them, so
// the second start is judged alone.
QList<QOrvandoAdvisorRequest> g_requests;
QList<QOrvandoPromptRequest> g_prompts;

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    // Counts from the moment the filter is installed, so paints a widget got before that are not
    // in it.
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget; true would swallow it and the widget would
        // never be drawn.
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every data row and
// the matching _data slot run first to supply the rows. What outlives a test is the stored
// settings, the two global lists and the scene; init() puts the settings and lists back, so no
// test may rely on what another one left.
class TstAppStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void options_data();
    void options();
    void machineFolderOption_data();
    void machineFolderOption();
    void machineNameOption_data();
    void machineNameOption();
    void demoMachineWhenNoneStored();
    void goneMachineFolder_data();
    void goneMachineFolder();
    void pickingMachineEndsDemoRun();

    void versionCheck_data();
    void versionCheck();
    void tooOldEnvironmentFailsInit();

    void cleanUpWorkFolders();
    void cleanUpCreatesMissingArchive();
    void archiveLinkedOutsideIsLeftAlone();
    void emptyFolderStaysInsideMachine();
    void folderSwappedForALinkWhileEmptied_data();
    void folderSwappedForALinkWhileEmptied();
    void codeFolderLevelsNeverFollowLinks_data();
    void codeFolderLevelsNeverFollowLinks();
    void noCleanUpWithoutMachine();
    void defaultFoldersSetOnlyWhenEmpty();

    void startDialogButtons();
    void startCodes_data();
    void startCodes();
    void exitCodeEndsLoop();
    void exitRefusedKeepsRunning();
    void titleShowsMachineName();

private:
    // The machine lies one level down, in M, so that tests can put other things (Other, Gone,
    // Plain, scambio) beside it and outside it. They share its file system, which the exchanging
    // renames of the swap tests need.
    QString machineRoot() const { return m_machineDir->path() + QStringLiteral("/M"); }
    void resetSettings();

    // Made anew by init() for each test or row and deleted with its content by cleanup().
    QScopedPointer<QTemporaryDir> m_machineDir;
    // One scene serves every window of the run. As a member it outlives the windows, which the
    // tests create on the stack with a pointer to it.
    QGraphicsScene m_scene;
};

void TstAppStartup::initTestCase()
{
    testsupport::isolate();
    // Answers each box at once with its default button, so nothing waits for a user, and keeps the
    // request for the test to look at.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) {
        g_requests << r;
        return int(r.defaultButton);
    });
    // An invalid QVariant stands for a prompt left without an answer. machineNameOption() checks
    // that loading the project asks nothing at all.
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &r) {
        g_prompts << r;
        return QVariant();
    });
    QString error;
    // When this fails in initTestCase(), Qt Test runs none of the test functions, so the tests can
    // count on the demo machine being there.
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

// Writes a known value to each setting the tests read. The three "before..." values differ from
// each other, so a check can tell which setting was changed and which was left alone.
void TstAppStartup::resetSettings()
{
    QOrvandoRegistry reg;
    reg.setMachinePath(QString());
    reg.setMachineName(QStringLiteral("before"));
    reg.setLastMachine(QStringLiteral("beforeLast"));
    reg.setLastCfg(QStringLiteral("beforeCfg"));
    // Needed and installed versions are equal, which passes the version check, so init() of a
    // window fails only in the test that sets other versions.
    reg.setOrvandoEnvVersNeeded(QStringLiteral("1.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
    reg.setProjectsPathList(QStringList());
    reg.setRepositoryPathList(QStringList());
    reg.setProjectLinkPathList(QStringList());
    reg.saveRecentFileList(QStringList());
}

void TstAppStartup::init()
{
    // The lists are emptied first, so that a message from the test before cannot count in this
    // one.
    g_requests.clear();
    g_prompts.clear();
    m_machineDir.reset(new QTemporaryDir);
    QVERIFY(m_machineDir->isValid());
    QVERIFY(testsupport::makeMachineFolder(machineRoot()));
    resetSettings();
    // Must come after resetSettings(), which empties the machine path. Storing a path also ends a
    // demo run that an earlier test left in use, as pickingMachineEndsDemoRun() shows.
    QOrvandoRegistry().setMachinePath(machineRoot());
}

void TstAppStartup::cleanup()
{
    m_machineDir.reset();
}

// ---- options

void TstAppStartup::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("machineName"); // expected in the settings afterwards
    QTest::addColumn<bool>("warned");

    const QString A = QStringLiteral("/p/A.orv");
    const QString B = QStringLiteral("/p/B.orv");
    const QString demo = QOrvandoMachine::demoMachineName();
    QTest::newRow("none") << QStringList() << "" << "" << "before" << false;
    // The first -p decides and the second is passed over: the project is A, not B.
    QTest::newRow("first -p counts") << QStringList{"-p", A, "-p", B} << "" << A << "before" << false;
    // Each option is searched for on its own and its value is not taken out of the list. So -r
    // gets the text "-p", and the same "-p" is found again as an option with A as its value.
    QTest::newRow("value of -r is -p") << QStringList{"-r", "-p", A} << "-p" << A << "before" << false;
    QTest::newRow("capital option ignored")
        << QStringList{"-P", A, "-R", "x", "-N", "y"} << "" << "" << "before" << false;
    // An option at the very end has no value and counts as not given, without a warning.
    QTest::newRow("-p last, no value") << QStringList{"-r", "2", "-p"} << "2" << "" << "before" << false;
    QTest::newRow("-n stored") << QStringList{"-n", demo} << "" << "" << demo << false;
    QTest::newRow("-n last, no value") << QStringList{"-p", A, "-n"} << "" << A << "before" << false;
    QTest::newRow("-n with -a") << QStringList{"-a", "/bin/caller", "-n", demo} << "" << "" << demo << false;
    // The value of -n is the first "-p", and the value of that "-p" is the second one, so the
    // project is "-p" and A is never reached. No machine is called "-p", hence one warning and the
    // stored name left at "before".
    QTest::newRow("option as a value") << QStringList{"-n", "-p", "-p", A} << "" << "-p" << "before" << true;
    // An option is recognised only as an argument of its own: neither a value glued on, as in -pA,
    // nor an equals sign, as in -n=X, is understood.
    QTest::newRow("only whole arguments") << QStringList{"-pA", "-n=X"} << "" << "" << "before" << false;
}

void TstAppStartup::options()
{
    QFETCH(QStringList, args);
    QFETCH(QString, revision);
    QFETCH(QString, project);
    QFETCH(QString, machineName);
    QFETCH(bool, warned);

    // A machine that describes its name, so that -n can be taken.
    QOrvandoRegistry reg;
    reg.setMachinePath(testsupport::machinePath());
    QOrvandoMainWindow w(&m_scene);
    QVERIFY(w.init(args));
    QCOMPARE(w.argumentList(), args);
    QCOMPARE(w.revisionText(), revision);
    QCOMPARE(w.startupProject(), project);

    QCOMPARE(reg.getMachineName(), machineName);
    // The expected name doubles as the sign of whether -n was taken, since "before" is what
    // resetSettings() stored.
    const bool nameGiven = machineName != QLatin1String("before");
    // A name that is taken goes to three settings: the machine name, the last machine and the last
    // configuration. A refused or absent one leaves all three as they were.
    QCOMPARE(reg.getLastMachine(), nameGiven ? machineName : QStringLiteral("beforeLast"));
    QCOMPARE(reg.getLastCfg(), nameGiven ? machineName : QStringLiteral("beforeCfg"));
    QCOMPARE(reg.getMachinePath(), QDir::cleanPath(testsupport::machinePath()));
    // A refused name gives exactly one message, and a start with good options gives none.
    QCOMPARE(g_requests.size(), warned ? 1 : 0);
}

void TstAppStartup::machineFolderOption_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("warned");

    QTest::newRow("machine folder") << "machine" << true << false;
    QTest::newRow("plain folder") << "plain" << false << true;
    QTest::newRow("missing folder") << "missing" << false << true;
    // The root exists and is a folder, so existence alone is not enough for -m: the folder must
    // hold a machine.
    QTest::newRow("file system root") << "root" << false << true;
    // With -m as the last argument there is nothing to refuse, so the stored folder stays and no
    // warning comes.
    QTest::newRow("no value") << "none" << false << false;
}

void TstAppStartup::machineFolderOption()
{
    QFETCH(QString, kind);
    QFETCH(bool, stored);
    QFETCH(bool, warned);

    const QString other = m_machineDir->path() + QStringLiteral("/Other");
    QStringList args;
    if (kind == QLatin1String("machine")) {
        QVERIFY(testsupport::makeMachineFolder(other));
        args << "-m" << other;
    } else if (kind == QLatin1String("plain")) {
        QVERIFY(QDir().mkpath(other));
        // A file in a sub-folder of ProjectArch is just what the archive clean-up removes in a
        // machine folder, so it would be lost if the refused folder were put to use.
        QVERIFY(testsupport::writeFile(other + QStringLiteral("/ProjectArch/sub/keep.txt")));
        args << "-m" << other;
    } else if (kind == QLatin1String("missing")) {
        args << "-m" << other;
    } else if (kind == QLatin1String("root")) {
        args << "-m" << QStringLiteral("/");
    } else {
        // The -p with its value comes first, which leaves -m last and without a value.
        args << "-p" << "/x.orv" << "-m";
    }

    QOrvandoMainWindow w(&m_scene);
    QVERIFY(w.init(args));
    // Only a real machine folder replaces the stored one; in the other rows the folder init()
    // stored is still in use.
    QCOMPARE(QOrvandoRegistry().getMachinePath(), stored ? other : machineRoot());
    QCOMPARE(!g_requests.isEmpty(), warned);
    if (warned) {
        QCOMPARE(g_requests.first().advisor, QStringLiteral("execWarningOk"));
        QVERIFY(g_requests.first().message.contains(QStringLiteral("-m")));
    }

    // The clean-up then works on the machine folder in use, never on the refused one.
    w.postInit();
    if (kind == QLatin1String("plain"))
        QVERIFY(QFile::exists(other + QStringLiteral("/ProjectArch/sub/keep.txt")));
}

void TstAppStartup::machineNameOption_data()
{
    QTest::addColumn<bool>("withM");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");

    // Three characters repeated 1300 times give the 3900 of the row's name.
    const QString longName = QStringLiteral("../").repeated(1300);
    // Each of the three names is tried with and without -m, which makes six rows.
    for (const bool withM : {false, true}) {
        const char *how = withM ? "with -m" : "without -m";
        QTest::addRow("valid name, %s", how) << withM << QOrvandoMachine::demoMachineName() << true;
        QTest::addRow("wrong name, %s", how) << withM << QStringLiteral("Bogus") << false;
        QTest::addRow("3900 characters, %s", how) << withM << longName << false;
    }
}

// -n is taken only when the machine folder in use, after -m, describes that
// machine; otherwise a warning, and the stored name stays: a later start
// still names the machine in its title and opens the machine's projects.
void TstAppStartup::machineNameOption()
{
    QFETCH(bool, withM);
    QFETCH(QString, name);
    QFETCH(bool, taken);

    // Cleaned because the settings hand back the cleaned path, and the checks below compare the
    // two as text.
    const QString demo = QDir::cleanPath(testsupport::machinePath());
    const QString demoName = QOrvandoMachine::demoMachineName();
    QOrvandoRegistry reg;
    // With -m the stored folder describes no machine name: only the folder
    // -m gives, applied first, can take the name (given before it here).
    reg.setMachinePath(withM ? machineRoot() : demo);
    // The stored name already equals the demo's, so taking a valid -n does not show in the name
    // itself. It shows in the last configuration, which changes from LIN7-8-4 to the name given.
    reg.setMachineName(demoName);
    reg.setLastMachine(demoName);
    reg.setLastCfg(QStringLiteral("LIN7-8-4"));
    QStringList args{QStringLiteral("-n"), name};
    if (withM)
        args << QStringLiteral("-m") << demo;
    {
        // The inner block ends the first window before the later start is played, as if the
        // program had been closed between them.
        QOrvandoMainWindow w(&m_scene);
        QVERIFY(w.init(args));
        w.updateWindowTitle();
        // Holds in every row: either the name given is the demo's, or it was refused and the
        // stored demo name is still there.
        QCOMPARE(w.windowTitle(), QStringLiteral("ORVANDO/") + demoName);
    }
    QCOMPARE(reg.getMachinePath(), demo);
    QCOMPARE(g_requests.size(), taken ? 0 : 1);
    if (!taken) {
        QCOMPARE(g_requests.first().advisor, QStringLiteral("execWarningOk"));
        QVERIFY(g_requests.first().message.contains(QStringLiteral("-n")));
        // The warning names the folder in use after -m, so the user sees which machine does not
        // match the name.
        QVERIFY(g_requests.first().message.contains(QDir::toNativeSeparators(demo)));
        // The 3900-character name alone would pass this limit, so the message cannot be quoting it
        // in full.
        QVERIFY(g_requests.first().message.size() < 1000);
    }
    QCOMPARE(QOrvandoRegistry::storedMachineName(), demoName);
    QCOMPARE(reg.getLastMachine(), demoName);
    QCOMPARE(reg.getLastCfg(), taken ? name : QStringLiteral("LIN7-8-4"));

    // A later start, with no options.
    g_requests.clear();
    QOrvandoMainWindow later(&m_scene);
    QVERIFY(later.init(QStringList()));
    later.postInit();
    QCOMPARE(later.windowTitle(), QStringLiteral("ORVANDO/") + demoName);
    // Builds the project's folder below the demo machine from the configuration, which here is the
    // literal LIN7-8-4 and not the stored last configuration that a taken -n has replaced.
    const QString project =
        QOrvandoCom::makeConfigGaugeDiamPath(demo + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                             QStringLiteral("LIN7-8-4"), 28, 13)
        + QStringLiteral("/DEMO-Rombi.orv");
    // This is the real window, not the recording one, so the project is truly read and opens a
    // child window.
    later.loadProject(QOrvandoCom::projectFilesExt(), project);
    // The message may be built even when the check passes, so first() is called only when the list
    // has an entry.
    QVERIFY2(g_prompts.isEmpty(), qPrintable(g_prompts.isEmpty() ? QString() : g_prompts.first().text));
    QVERIFY(later.activeChild());
    QVERIFY(g_requests.isEmpty());
}

void TstAppStartup::demoMachineWhenNoneStored()
{
    QOrvandoRegistry reg;
    // Takes back the folder that init() stored, leaving a start with no machine at all.
    reg.setMachinePath(QString());
    {
        QOrvandoMainWindow w(&m_scene);
        QVERIFY(w.init(QStringList()));
    }
    const QString demo = QOrvandoMainWindow::demoMachineFolder();
    QVERIFY(!demo.isEmpty());
    QCOMPARE(reg.getMachinePath(), QDir::cleanPath(demo));
    QVERIFY(QOrvandoMainWindow::isMachineFolder(demo));
    QCOMPARE(reg.getMachineName(), QOrvandoMachine::demoMachineName());
    // With nothing stored, the demo is written to the settings for good. This differs from
    // goneMachineFolder(), where it serves one run and the stored folder is kept.
    QCOMPARE(QOrvandoRegistry::storedMachinePath(), QDir::cleanPath(demo));
    QVERIFY(!QOrvandoRegistry::hasSessionMachine());
    // Falling back to the demo with nothing stored is a normal first start and gives no message.
    QVERIFY(g_requests.isEmpty());
}

void TstAppStartup::goneMachineFolder_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("runName");    // name in use for this run
    QTest::addColumn<QString>("storedName"); // name a later run starts from

    // The run uses the demo's name while the stored name stays "before", so the two must be kept
    // apart.
    QTest::newRow("no name given") << QStringList() << QOrvandoMachine::demoMachineName() << "before";
    // The demo is the machine in use when -n is looked at and it describes this name, so the name
    // is taken and also stored for later runs.
    QTest::newRow("-n keeps the name given")
        << QStringList{"-n", QOrvandoMachine::demoMachineName()} << QOrvandoMachine::demoMachineName()
        << QOrvandoMachine::demoMachineName();
}

// A stored folder that no longer holds a machine (an unmounted drive): the
// demo serves this run only, with a warning naming the folder; the stored
// machine stays, and is used again once the folder is back.
void TstAppStartup::goneMachineFolder()
{
    QFETCH(QStringList, args);
    QFETCH(QString, runName);
    QFETCH(QString, storedName);

    // Only a path so far: the folder is not made until the second half of the test.
    const QString gone = m_machineDir->path() + QStringLiteral("/Gone");
    QOrvandoRegistry reg;
    reg.setMachinePath(gone);
    const QString demo = QDir::cleanPath(QOrvandoMainWindow::demoMachineFolder());
    {
        QOrvandoMainWindow w(&m_scene);
        QVERIFY(w.init(args));
        // getMachinePath() gives the machine of this run, the demo, while storedMachinePath()
        // below still gives the folder that is gone.
        QCOMPARE(reg.getMachinePath(), demo);
        QCOMPARE(QOrvandoRegistry::machinePath(), demo);
        QVERIFY(QOrvandoMainWindow::isMachineFolder(demo));
        QCOMPARE(reg.getMachineName(), runName);
    }
    // Checked before first() is used below: a failed QCOMPARE leaves the test, so first() is never
    // called on an empty list.
    QCOMPARE(g_requests.size(), 1);
    QCOMPARE(g_requests.first().advisor, QStringLiteral("execWarningOk"));
    QVERIFY2(g_requests.first().message.contains(QDir::toNativeSeparators(gone)), qPrintable(g_requests.first().message));
    QCOMPARE(QOrvandoRegistry::storedMachinePath(), gone);
    QCOMPARE(QOrvandoRegistry::storedMachineName(), storedName);
    // Only -n writes the last machine. Without it the demo run leaves "beforeLast" in place.
    QCOMPARE(reg.getLastMachine(), args.isEmpty() ? QStringLiteral("beforeLast") : storedName);

    // The folder is back: the next start uses it, without a warning.
    g_requests.clear();
    QVERIFY(testsupport::makeMachineFolder(gone));
    {
        QOrvandoMainWindow w(&m_scene);
        QVERIFY(w.init(QStringList()));
    }
    QVERIFY(g_requests.isEmpty());
    // A start that finds its stored folder again leaves no session machine behind, so the path and
    // name below come from the settings.
    QVERIFY(!QOrvandoRegistry::hasSessionMachine());
    QCOMPARE(reg.getMachinePath(), gone);
    // The demo's name was not kept for the row without -n: the name is "before" again.
    QCOMPARE(reg.getMachineName(), storedName);
}

// Picking another machine during the demo run stores it and ends the demo.
void TstAppStartup::pickingMachineEndsDemoRun()
{
    QOrvandoRegistry reg;
    reg.setMachinePath(m_machineDir->path() + QStringLiteral("/Gone"));
    QOrvandoMainWindow w(&m_scene);
    QVERIFY(w.init(QStringList()));
    // Makes sure the demo run is really on; without this the checks after the change would prove
    // nothing.
    QVERIFY(QOrvandoRegistry::hasSessionMachine());

    // Storing a folder has two effects, a new stored path and the end of the session machine.
    // Otherwise the demo would go on hiding the folder just picked.
    reg.setMachinePath(machineRoot());
    reg.setMachineName(QStringLiteral("Picked"));
    QVERIFY(!QOrvandoRegistry::hasSessionMachine());
    QCOMPARE(reg.getMachinePath(), machineRoot());
    QCOMPARE(QOrvandoRegistry::storedMachinePath(), machineRoot());
    QCOMPARE(reg.getMachineName(), QStringLiteral("Picked"));
}

// ---- environment version

void TstAppStartup::versionCheck_data()
{
    QTest::addColumn<QString>("needed");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("ok");

    QTest::newRow("equal") << "1.2.3" << "1.2.3" << true;
    // The second number decides, 3 against 2; that the third is smaller, 0 against 3, no longer
    // matters.
    QTest::newRow("installed newer") << "1.2.3" << "1.3.0" << true;
    QTest::newRow("needed newer revision") << "1.2.4" << "1.2.3" << false;
    // The first number outweighs the rest: 2 against 1 fails although 9.9 follows the 1.
    QTest::newRow("needed newer major") << "2.0.0" << "1.9.9" << false;
    // As text "1.0.10" sorts before "1.0.9", because 1 comes before 9, and the check would pass.
    // As numbers 10 is more than 9, so the installed version is too old.
    QTest::newRow("compared as numbers") << "1.0.10" << "1.0.9" << false;
    QTest::newRow("numbers, installed newer") << "1.0.9" << "1.0.10" << true;
}

void TstAppStartup::versionCheck()
{
    QFETCH(QString, needed);
    QFETCH(QString, installed);
    QFETCH(bool, ok);

    QOrvandoRegistry reg;
    reg.setOrvandoEnvVersNeeded(needed);
    reg.setOrvandoEnvVersInst(installed);
    QOrvandoMainWindow w(&m_scene);
    // Called without init(): the check needs only the two stored versions.
    QCOMPARE(w.checkEnvironmentVersion(), ok);
    if (ok) {
        QVERIFY(g_requests.isEmpty());
    } else {
        QCOMPARE(g_requests.size(), 1);
        QCOMPARE(g_requests.first().advisor, QStringLiteral("execApplAdvisor"));
        QCOMPARE(g_requests.first().caseNo, 0);
        // The message carries the version needed as its only text, not the one installed.
        QCOMPARE(g_requests.first().texts, QStringList(needed));
        QCOMPARE(g_requests.first().number, 0);
    }
}

void TstAppStartup::tooOldEnvironmentFailsInit()
{
    QOrvandoRegistry reg;
    reg.setOrvandoEnvVersNeeded(QStringLiteral("9.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
    QOrvandoMainWindow w(&m_scene);
    QVERIFY(!w.init(QStringList{"-p", "/x.orv"}));
    QCOMPARE(w.startupProject(), QStringLiteral("/x.orv")); // options are read first
    // One message for the failed start: the version check reports itself and init() adds nothing.
    QCOMPARE(g_requests.size(), 1);
}

// ---- work folders

void TstAppStartup::cleanUpWorkFolders()
{
    const QString m = machineRoot();
    // These must go: files lying directly in a sub-folder of the archive, hidden ones too, and
    // files lying directly in one of the code and drawing folders.
    const QStringList removed = {
        "/ProjectArch/p1_arch1/a.pat", "/ProjectArch/p1_arch1/.hidden", "/Code/Dis/d.dis", "/Code/Cod/c.cod",
        "/Code/D3P/Disegni/a", "/Code/D3P/Disegni/Dev/b", "/Code/D3P/Disegni/Dbg/c", "/Code/D3P/Dis/d",
        "/Code/D3P/Cod/e", "/Code/D3P/Chain/f",
    };
    // Each of these marks a limit of the clean-up: a file loose in the archive itself, a file one
    // level deeper than the ones emptied, a file beside the emptied folders, a folder under D3P
    // that is not emptied, and the projects and machine data.
    const QStringList kept = {
        "/ProjectArch/loose.orv", "/ProjectArch/p3_arch3/nested/n.pat", "/Code/Dis/sub/s.dis", "/Code/top.txt",
        "/Code/D3P/root.txt", "/Code/D3P/Carcol/g", "/Projects/LIN7/x.orv", "/Data/machine.json",
    };
    for (const QString &f : removed + kept)
        QVERIFY2(testsupport::writeFile(m + f), qPrintable(f));
    QVERIFY(QDir().mkpath(m + QStringLiteral("/ProjectArch/p2_empty")));

    // A link in the archive leads outside the machine folder: not followed.
    QTemporaryDir outside;
    QVERIFY(testsupport::writeFile(outside.path() + QStringLiteral("/precious.txt")));
    // Made as a symbolic link, so to a plain folder test it looks like one more archive
    // sub-folder.
    QVERIFY(QFile::link(outside.path(), m + QStringLiteral("/ProjectArch/link")));

    QOrvandoMainWindow w(&m_scene);
    w.cleanProjectArchive();
    w.cleanMachineCodeFolders();
    w.cleanDeviceDrawingFolders();

    for (const QString &f : removed)
        QVERIFY2(!QFile::exists(m + f), qPrintable(f));
    for (const QString &f : kept)
        QVERIFY2(QFile::exists(m + f), qPrintable(f));
    // Its files are gone, so the sub-folder goes too. p3_arch3 stays because its nested folder
    // still holds a file.
    QVERIFY(!QFileInfo::exists(m + QStringLiteral("/ProjectArch/p1_arch1")));
    QVERIFY(!QFileInfo::exists(m + QStringLiteral("/ProjectArch/p2_empty")));
    // Code folders are emptied but kept, unlike the sub-folders of the archive.
    QVERIFY(QFileInfo(m + QStringLiteral("/Code/Dis")).isDir());
    QVERIFY(QFileInfo(m + QStringLiteral("/Code/D3P/Chain")).isDir());
    QVERIFY(QFile::exists(outside.path() + QStringLiteral("/precious.txt")));
}

void TstAppStartup::cleanUpCreatesMissingArchive()
{
    const QString m = machineRoot();
    QOrvandoMainWindow w(&m_scene);
    w.cleanProjectArchive();
    w.cleanMachineCodeFolders();
    w.cleanDeviceDrawingFolders();
    // The archive clean-up makes its folder when it is missing.
    QVERIFY(QFileInfo(m + QStringLiteral("/ProjectArch")).isDir());
    QVERIFY(QDir(m + QStringLiteral("/ProjectArch")).isEmpty());
    // Missing code folders are not created.
    QVERIFY(!QFileInfo::exists(m + QStringLiteral("/Code")));
}

void TstAppStartup::archiveLinkedOutsideIsLeftAlone()
{
    // The archive folder is a link to a folder outside the machine: its
    // sub-folders, empty or not, belong to someone else.
    QTemporaryDir outside;
    // An empty sub-folder is a check of its own: in a real archive it is removed outright, as
    // p2_empty is in cleanUpWorkFolders(), with no file in it to hold it back.
    QVERIFY(QDir().mkpath(outside.path() + QStringLiteral("/empty")));
    QVERIFY(testsupport::writeFile(outside.path() + QStringLiteral("/full/keep.txt")));
    // Making a link fails when the name is taken, so this also relies on makeMachineFolder()
    // leaving ProjectArch out.
    QVERIFY(QFile::link(outside.path(), machineRoot() + QStringLiteral("/ProjectArch")));

    QOrvandoMainWindow w(&m_scene);
    w.cleanProjectArchive();
    QVERIFY(QFileInfo(outside.path() + QStringLiteral("/empty")).isDir());
    QVERIFY(QFile::exists(outside.path() + QStringLiteral("/full/keep.txt")));
}

void TstAppStartup::emptyFolderStaysInsideMachine()
{
    QTemporaryDir outside;
    QVERIFY(testsupport::writeFile(outside.path() + QStringLiteral("/keep.txt")));
    QVERIFY(testsupport::writeFile(machineRoot() + QStringLiteral("/Work/drop.txt")));

    QOrvandoMainWindow w(&m_scene);
    // An absolute path outside the machine folder is refused and nothing in it is touched.
    w.emptyFolder(outside.path());
    QVERIFY(QFile::exists(outside.path() + QStringLiteral("/keep.txt")));
    w.emptyFolder(machineRoot() + QStringLiteral("/Work/../../") + QDir(outside.path()).dirName());
    QVERIFY(QFile::exists(outside.path() + QStringLiteral("/keep.txt")));

    // An empty path is not the working folder.
    const QString cwd = QDir::currentPath();
    // Qt reads an empty path as the current folder, so that folder is set to the one holding
    // keep.txt, where emptying it would show.
    QVERIFY(QDir::setCurrent(outside.path()));
    w.emptyFolder(QString());
    // Put back before the check below, which may leave the test, and before the temporary folder
    // is deleted.
    QDir::setCurrent(cwd);
    QVERIFY(QFile::exists(outside.path() + QStringLiteral("/keep.txt")));

    // The counterpart of the refusals above: a folder inside the machine is emptied but not
    // removed, so the refusals do not come from a function that does nothing.
    w.emptyFolder(machineRoot() + QStringLiteral("/Work"));
    QVERIFY(!QFile::exists(machineRoot() + QStringLiteral("/Work/drop.txt")));
    QVERIFY(QFileInfo(machineRoot() + QStringLiteral("/Work")).isDir());

    // A missing folder is not created.
    w.emptyFolder(machineRoot() + QStringLiteral("/Nothing"));
    QVERIFY(!QFileInfo::exists(machineRoot() + QStringLiteral("/Nothing")));
}

void TstAppStartup::folderSwappedForALinkWhileEmptied_data()
{
    QTest::addColumn<QString>("way");
    // "start" and "close" both empty a sub-folder of the archive, through cleanProjectArchive()
    // and QProjectDoc::deleteProjArch(); "code" empties Code/Dis through
    // cleanMachineCodeFolders().
    QTest::newRow("the start's clean-up") << "start";
    QTest::newRow("a project's close") << "close";
    QTest::newRow("a code folder emptied") << "code";
}

// A folder the program empties, exchanged for a link to a user's folder
// (files of the same names in it, a private key among them) by another
// process over and over while it is emptied, here a thread's doing. Looked
// at by name and emptied by path, the user's files went through the link
// in many rounds; emptied through the descriptor of the folder looked at,
// the user's folder stays whole in every round.
void TstAppStartup::folderSwappedForALinkWhileEmptied()
{
    QFETCH(QString, way);
    const QString m = machineRoot();
    const QString folder = way == QLatin1String("code") ? m + QStringLiteral("/Code/Dis")
                                                        : m + QStringLiteral("/ProjectArch/segreti.orv_arch1");
    // The link waits beside the machine folder, where nothing is emptied.
    const QString swap = m_machineDir->path() + QStringLiteral("/scambio");
    QTemporaryDir user;
    QVERIFY(user.isValid());
    const QStringList names = {QStringLiteral("id_ed25519"), QStringLiteral("a.pat"), QStringLiteral("b.pat"),
                               QStringLiteral("c.pat"), QStringLiteral("d.pat"), QStringLiteral("e.pat")};
    QOrvandoMainWindow w(&m_scene);
    // Both names are encoded before any thread starts. The swapping thread reads only these bytes,
    // which nothing changes while it runs.
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray swapName = QFile::encodeName(swap);
    // Whatever lies at a name goes: the link itself, or the folder.
    const auto clear = [](const QString &at) {
        // The link test comes first: removeRecursively() on a link would list the folder behind it
        // and remove the user's files.
        if (QFileInfo(at).isSymLink())
            QFile::remove(at);
        else
            QDir(at).removeRecursively();
    };
    // Whether a swap falls between the look at the folder and its emptying is chance, so one round
    // proves little.
    constexpr int rounds = 300;
    int lostRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        // Written again in each round, so a loss in one round is counted once and does not spoil
        // the next.
        for (const QString &name : names)
            QVERIFY(testsupport::writeFile(user.filePath(name)));
        for (const QString &name : names)
            QVERIFY(testsupport::writeFile(folder + QLatin1Char('/') + name));
        // Needs the name free, which the clearing at the end of each round sees to.
        QVERIFY(QFile::link(user.path(), swap));
        std::atomic<bool> stop{false};
        // RENAME_EXCHANGE trades the two names in one step, so while both exist the folder's name
        // is at each moment either the real folder or the link. Once the clean-up has removed the
        // folder the call fails; the result is ignored and the loop runs on until told to stop.
        std::thread swapper([&]() {
            while (!stop)
                ::renameat2(AT_FDCWD, folderName.constData(), AT_FDCWD, swapName.constData(), RENAME_EXCHANGE);
        });
        if (way == QLatin1String("start")) {
            w.cleanProjectArchive();
        } else if (way == QLatin1String("close")) {
            // The project is only told its archive folder, without any file being loaded, and then
            // removes it as a close does.
            QProjectDoc project;
            project.setProjArchDir(folder);
            project.deleteProjArch();
        } else {
            w.cleanMachineCodeFolders();
        }
        stop = true;
        // The thread must end before the files are counted and the names cleared, or it would go
        // on swapping meanwhile. No check that can leave the test may stand between its start and
        // this line: destroying a thread not yet joined ends the program.
        swapper.join();
        if (QDir(user.path()).entryList(QDir::Files).size() != names.size())
            ++lostRounds;
        // After an odd number of swaps the link lies at the folder's name and the folder at the
        // other, after an even number the reverse. Both names are cleared whatever they hold.
        clear(folder);
        clear(swap);
    }
    // Judged after all rounds, so a failure tells how many of the 300 lost files and not just that
    // one did.
    QVERIFY2(lostRounds == 0, qPrintable(QStringLiteral("the user's files went in %1 rounds of %2")
                                             .arg(lostRounds)
                                             .arg(rounds)));
}

namespace {
// The folders the start and the close empty, below the machine folder.
const QStringList kEmptiedFolders = {
    QStringLiteral("Code/Dis"),         QStringLiteral("Code/Cod"),         QStringLiteral("Code/D3P/Disegni"),
    QStringLiteral("Code/D3P/Disegni/Dev"), QStringLiteral("Code/D3P/Disegni/Dbg"), QStringLiteral("Code/D3P/Dis"),
    QStringLiteral("Code/D3P/Cod"),     QStringLiteral("Code/D3P/Chain"),
};
} // namespace

void TstAppStartup::codeFolderLevelsNeverFollowLinks_data()
{
    QTest::addColumn<QString>("level"); // below the machine folder, a link or swapped for one
    QTest::addColumn<QString>("way");   // "start" or "close"
    QTest::addColumn<int>("rounds");    // 0: a link lies there; else swapped for one over and over
    QTest::newRow("Code a link, at the start") << "Code" << "start" << 0;
    QTest::newRow("Code a link, at the close") << "Code" << "close" << 0;
    QTest::newRow("D3P a link, at the start") << "Code/D3P" << "start" << 0;
    // Two of the emptied folders lie below this level, Disegni/Dev and Disegni/Dbg. Disegni itself
    // is emptied as well, so here the link is both a folder to empty and a level above others.
    QTest::newRow("Disegni a link, at the start") << "Code/D3P/Disegni" << "start" << 0;
    QTest::newRow("Code swapped while emptied at the start") << "Code" << "start" << 100;
    QTest::newRow("Code swapped while emptied at the close") << "Code" << "close" << 100;
    QTest::newRow("D3P swapped while emptied at the start") << "Code/D3P" << "start" << 100;
}

// A level above a code or drawing folder that is, or becomes, a link to a
// user's folder holding folders of the same names (Dis, Cod, ...), here
// among the user's projects inside the machine folder: the start and the
// close leave it alone, as they leave a folder that is itself a link, and
// the user's files stay. Emptied through the path, each level's link was
// followed and the user's Dis and Cod files removed.
void TstAppStartup::codeFolderLevelsNeverFollowLinks()
{
    QFETCH(QString, level);
    QFETCH(QString, way);
    QFETCH(int, rounds);
    const QString m = machineRoot();
    // For the level Code/D3P this is Projects/Miei/D3P. It lies inside the machine folder, so a
    // check that the link's target stays within the machine would not protect it.
    const QString user = m + QStringLiteral("/Projects/Miei/") + QFileInfo(level).fileName();
    const QString at = m + QLatin1Char('/') + level;
    const QString swap = m_machineDir->path() + QStringLiteral("/scambio");
    QStringList userFiles;
    QStringList ownFiles;
    for (const QString &folder : kEmptiedFolders) {
        // The slash keeps the level itself out. "Code" matches all eight folders, "Code/D3P" six
        // and "Code/D3P/Disegni" two, which with two files each gives 16, 12 and 4 user files.
        if (!folder.startsWith(level + QLatin1Char('/')))
            continue;
        // For the level "Code" and the folder "Code/Dis" this is "/Dis", so the same file names
        // land in Projects/Miei/Code/Dis and in the machine's own Code/Dis.
        const QString below = folder.mid(level.size());
        for (const QString &name : {QStringLiteral("/a.cod"), QStringLiteral("/b.dis")}) {
            userFiles << user + below + name;
            ownFiles << at + below + name;
        }
    }
    // A level that matched no folder would leave nothing to lose, and each row would pass without
    // testing anything.
    QVERIFY(!userFiles.isEmpty());
    // Counts the user's files that are gone, looking at their own path and not through the link,
    // so the result does not depend on where the link lies.
    const auto lost = [&userFiles]() {
        int n = 0;
        for (const QString &f : std::as_const(userFiles))
            n += QFileInfo(f).isFile() ? 0 : 1;
        return n;
    };
    QOrvandoMainWindow w(&m_scene);
    // The start needs two calls, one for the code folders and one for the drawing folders below
    // D3P, while the close has a single one.
    const auto empty = [&]() {
        if (way == QLatin1String("start")) {
            w.cleanMachineCodeFolders();
            w.cleanDeviceDrawingFolders();
        } else {
            w.emptyCodeFoldersAtClose();
        }
    };
    for (const QString &f : std::as_const(userFiles))
        QVERIFY(testsupport::writeFile(f));
    if (rounds == 0) {
        // Makes only the folder above the level, Code for Code/D3P, because the name of the level
        // itself must be free for the link.
        QVERIFY(QDir().mkpath(QFileInfo(at).absolutePath()));
        QVERIFY(QFile::link(user, at));
        empty();
        QCOMPARE(lost(), 0);
        // One pass is enough for a link that does not move; the rounds below are for the swapped
        // rows.
        return;
    }
    const QByteArray atName = QFile::encodeName(at);
    const QByteArray swapName = QFile::encodeName(swap);
    int lostRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        // Only files that are missing are written again, so a round starts whole without rewriting
        // them all.
        for (const QString &f : std::as_const(userFiles))
            QVERIFY(QFileInfo(f).isFile() || testsupport::writeFile(f));
        // The machine's own files are due to be removed in each round, so they are all written
        // anew and the clean-up has work to do while the swaps run.
        for (const QString &f : std::as_const(ownFiles))
            QVERIFY(testsupport::writeFile(f));
        QVERIFY(QFile::link(user, swap));
        std::atomic<bool> stop{false};
        std::thread swapper([&]() {
            while (!stop)
                ::renameat2(AT_FDCWD, atName.constData(), AT_FDCWD, swapName.constData(), RENAME_EXCHANGE);
        });
        empty();
        stop = true;
        // As in the test above, the thread has to be joined before anything is counted or moved,
        // and no check may come before it.
        swapper.join();
        if (lost() > 0)
            ++lostRounds;
        // The link goes, the machine's own folder comes back to its name.
        if (QFileInfo(at).isSymLink()) {
            // Removing a link leaves the folder behind it alone. Unlike the test above, the
            // machine's own folder is kept and moved back, and either branch leaves the swap name
            // free for the next round's link.
            QVERIFY(QFile::remove(at));
            QVERIFY(QFile::rename(swap, at));
        } else {
            QVERIFY(QFile::remove(swap));
        }
    }
    QVERIFY2(lostRounds == 0, qPrintable(QStringLiteral("the user's files went in %1 rounds of %2")
                                             .arg(lostRounds)
                                             .arg(rounds)));
}

void TstAppStartup::noCleanUpWithoutMachine()
{
    // A stored folder that holds no machine is left as it is.
    const QString plain = m_machineDir->path() + QStringLiteral("/Plain");
    // In a machine folder each of these three files would be removed, one by each of the clean-ups
    // called below.
    QVERIFY(testsupport::writeFile(plain + QStringLiteral("/Code/Dis/keep.dis")));
    QVERIFY(testsupport::writeFile(plain + QStringLiteral("/Code/D3P/Dis/keep")));
    QVERIFY(testsupport::writeFile(plain + QStringLiteral("/ProjectArch/sub/keep.pat")));
    QOrvandoRegistry().setMachinePath(plain);

    QOrvandoMainWindow w(&m_scene);
    // Called without init(), so the plain folder is still the stored one when the clean-ups look
    // at it.
    w.cleanProjectArchive();
    w.cleanMachineCodeFolders();
    w.cleanDeviceDrawingFolders();
    QVERIFY(QFile::exists(plain + QStringLiteral("/Code/Dis/keep.dis")));
    QVERIFY(QFile::exists(plain + QStringLiteral("/Code/D3P/Dis/keep")));
    QVERIFY(QFile::exists(plain + QStringLiteral("/ProjectArch/sub/keep.pat")));
}

void TstAppStartup::defaultFoldersSetOnlyWhenEmpty()
{
    QOrvandoRegistry reg;
    const QStringList mine = {QStringLiteral("/my/repo")};
    // The repository list is the only one of the three that is filled; resetSettings() left the
    // projects and project link lists empty.
    reg.setRepositoryPathList(mine);
    reg.setRepositoryPath(mine.first());
    {
        QOrvandoMainWindow w(&m_scene);
        w.postInit();
        QCOMPARE(w.projectsDefFolder(), machineRoot() + QStringLiteral("/Projects"));
    }
    // An empty list gets one default folder below the machine, and that folder also becomes the
    // current projects path.
    QCOMPARE(reg.getProjectsPathList(), QStringList(machineRoot() + QStringLiteral("/Projects")));
    QCOMPARE(reg.getProjectsPath(), machineRoot() + QStringLiteral("/Projects"));
    QCOMPARE(reg.getProjectLinkPathList(), QStringList(machineRoot() + QStringLiteral("/ProjectLink")));
    // A list the user has filled keeps its content, and the current path stays with it, although
    // /my/repo is not in the machine folder.
    QCOMPARE(reg.getRepositoryPathList(), mine);
    QCOMPARE(reg.getRepositoryPath(), mine.first());
}

// ---- start dialog

void TstAppStartup::startDialogButtons()
{
    QDlgOpzioniFile dlg;
    QSignalSpy spy(&dlg, &QDlgOpzioniFile::signalDlgOpzioniFile);
    const QList<int> codes = {11, 21, 31, 41, 61, 71, 81};
    for (int code : codes) {
        QPushButton *b = dlg.buttonForCode(code);
        QVERIFY2(b, qPrintable(QString::number(code)));
        b->click();
        // Exactly one signal for a click. The next line takes it out of the spy, so the count
        // starts from zero for the following button.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.takeFirst().at(0).toInt(), code);
    }
    // No button gives 51, yet slotDlgOpzioni() handles that code, as startCodes() shows.
    QVERIFY(!dlg.buttonForCode(51));
    QVERIFY(!dlg.buttonForCode(0)); // the help button reports no code

    // Escape and Enter neither close the dialog nor press a button.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // A plain QDialog closes on Escape and presses its default button on Enter, so this dialog has
    // to hold both keys back itself.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTest::keyClick(&dlg, Qt::Key_Return);
    QVERIFY(dlg.isVisible());
    QCOMPARE(spy.size(), 0);
}

void TstAppStartup::startCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<bool>("projectOpenBefore");
    QTest::addColumn<bool>("commandOpensProject");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("dialogShown");

    const QStringList none;
    const QStringList recent = {QStringLiteral("/a/last.orv"), QStringLiteral("/a/older.orv")};
    const QString loadLast = QStringLiteral("load:.orv:/a/last.orv");

    QTest::newRow("11 refused") << 11 << none << false << false << QStringList{"new"} << true;
    QTest::newRow("11 created") << 11 << none << false << true << QStringList{"new"} << false;
    // With no recent file nothing is loaded, and the dialog comes back so the user can choose
    // again.
    QTest::newRow("21 empty list") << 21 << none << false << false << none << true;
    // The first entry of the recent list is the one loaded; the older one is left alone.
    QTest::newRow("21 loaded") << 21 << recent << false << true << QStringList{loadLast} << false;
    QTest::newRow("21 load failed") << 21 << recent << false << false << QStringList{loadLast} << true;
    QTest::newRow("31 cancelled") << 31 << none << false << false << QStringList{"open"} << true;
    QTest::newRow("31 opened") << 31 << none << false << true << QStringList{"open"} << false;
    // Import brings the dialog back even when a project was opened, unlike codes 11, 21 and 31,
    // where an open project keeps it hidden.
    QTest::newRow("41 imported, dialog back") << 41 << none << false << true << QStringList{"import"} << true;
    QTest::newRow("41 cancelled") << 41 << none << false << false << QStringList{"import"} << true;
    QTest::newRow("51 no project") << 51 << none << false << false << none << true;
    // Code 51 runs no command. It just leaves the dialog hidden if a project is open, and shows it
    // again if none is.
    QTest::newRow("51 project open") << 51 << none << true << false << none << false;
    QTest::newRow("71 with project") << 71 << none << true << false << QStringList{"concat"} << true;
    // The dialog stays hidden after this code, although no project is open and the recorded popup
    // returned false.
    QTest::newRow("81 recent popup") << 81 << recent << false << false << QStringList{"recent"} << false;
    // An unknown code runs nothing, even with a recent list at hand, and leaves the dialog hidden.
    QTest::newRow("12 unknown") << 12 << recent << false << false << none << false;
    QTest::newRow("0 unknown") << 0 << none << false << false << none << false;
}

void TstAppStartup::startCodes()
{
    QFETCH(int, code);
    QFETCH(QStringList, recent);
    QFETCH(bool, projectOpenBefore);
    QFETCH(bool, commandOpensProject);
    QFETCH(QStringList, calls);
    QFETCH(bool, dialogShown);

    QOrvandoRegistry().saveRecentFileList(recent);
    RecordingMainWindow w(&m_scene);
    QVERIFY(w.init(QStringList()));
    w.postInit();
    w.show();
    // Opened after the window is shown and before postShow(); the start dialog is expected to
    // appear all the same.
    if (projectOpenBefore)
        w.openFakeProject(QStringLiteral("/archive/before.orv"));
    w.postShow();
    QVERIFY(w.startDialog()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(w.startDialog()));
    PaintCounter counter;
    // Installed only once the dialog is exposed, so that the count is about its coming back and
    // not about its first appearance.
    w.startDialog()->installEventFilter(&counter);

    w.commandOpensProject = commandOpensProject;
    // Called directly and not through a button, because codes 51, 12 and 0 have none.
    w.slotDlgOpzioni(code);
    QCOMPARE(w.calls, calls);
    QCOMPARE(w.startDialog()->isVisible(), dialogShown);
    // The dialog is hidden first, so one that comes back must be exposed
    // and painted again, not left as the empty window it was hidden as.
    if (dialogShown) {
        QVERIFY(QTest::qWaitForWindowExposed(w.startDialog()));
        // Painting follows from the event loop some time after the dialog is shown, so the check
        // is repeated until it holds or times out.
        QTRY_VERIFY(counter.paints > 0);
    }
}

void TstAppStartup::exitCodeEndsLoop()
{
    RecordingMainWindow w(&m_scene);
    QVERIFY(w.init(QStringList()));
    w.postInit();
    w.show();
    w.postShow();
    // Fires once exec() below is running; a click before that would ask a loop to end that has not
    // begun.
    QTimer::singleShot(0, &w, [&w]() { w.startDialog()->buttonForCode(61)->click(); });
    // A guard that goes with this test: a timer left pending would end the
    // event loop of a later one.
    QTimer guard;
    guard.setSingleShot(true);
    // Code 99 differs from the 0 of a proper exit, so a click that does not end the loop fails the
    // comparison after five seconds and does not hang the run.
    connect(&guard, &QTimer::timeout, qApp, []() { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(qApp->exec(), 0);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.startDialog()->isVisible());
}

void TstAppStartup::exitRefusedKeepsRunning()
{
    // A window that refuses to close must not lose its work to code 61.
    RecordingMainWindow w(&m_scene);
    QVERIFY(w.init(QStringList()));
    w.postInit();
    w.show();
    w.postShow();
    w.refuseClose = true;
    // Runs in the loop started below. The window refuses to close, so code 61 must not end that
    // loop.
    QTimer::singleShot(0, &w, [&w]() { w.slotDlgOpzioni(61); });
    // The only expected way out of the loop. Had code 61 ended it, exec() would have returned
    // before this timer with a code other than 7.
    QTimer::singleShot(200, qApp, []() { QCoreApplication::exit(7); });
    QCOMPARE(qApp->exec(), 7);
    QVERIFY(w.isVisible());
    // The dialog is on screen after the refusal, so the user can still choose something else.
    QVERIFY(w.startDialog()->isVisible());
}

void TstAppStartup::titleShowsMachineName()
{
    // The folder from init() describes no machine name, so -n would be refused there; the demo
    // machine describes the one given below.
    QOrvandoRegistry().setMachinePath(testsupport::machinePath());
    QOrvandoMainWindow w(&m_scene);
    QVERIFY(w.init(QStringList{"-n", "RX4-LIN7"}));
    w.postInit();
    QCOMPARE(w.windowTitle(), QStringLiteral("ORVANDO/RX4-LIN7"));
    QVERIFY(qobject_cast<QOrvandoMdiArea *>(w.centralWidget()));
    // The tabs at the bottom belong to the window's own set-up, as nothing in this test asks for
    // them.
    QCOMPARE(w.mdiArea()->viewMode(), QMdiArea::TabbedView);
    QCOMPARE(w.mdiArea()->tabPosition(), QTabWidget::South);
}

// Creates the QApplication first and the test object after it, so the scene held as a member has
// an application to live in. The generated file is included below because the class with Q_OBJECT
// is defined in a source file and not in a header.
QTEST_MAIN(TstAppStartup)
#include "tst_appstartup.moc"
