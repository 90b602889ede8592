// Free-command mode across the project's life in the main window: a project
// saved in free-command mode opens in it again, on the committed commands;
// closing the main window asks once about the free-mode changes (refused
// while the report is open, kept or dropped as answered).

#include "support/commandplane.h"
#include "support/demomachine.h"

#include "core/qimuvoshell.h"
#include "app/qorvandomainwindow.h"
#include "core/qorvandoprompt.h"
#include "commands/qcommandstepview.h"

#include "qcommand.h"
#include "qdlgprogressbarinfo.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicevel.h"
#include "qorvandocom.h"
#include "qprojectfreemode.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "commands/qcommandview.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QGraphicsScene>

#include <memory>

// Drives QOrvandoMainWindow through opening, closing and renaming a free-command project, with
// every dialog answered by hooks instead of a user. Each test gives a fresh main window a project
// file from one shared temporary directory and then works through the active project window. Two
// tests get their file from writeFreeModeProject(), which builds it in a throwaway window; the
// third copies the demo machine's sample. init() installs the message box and editor hooks and
// cleanup() removes them, so m_cases and m_nAnswer2 start afresh for each test and data row.
class TstFreeModeLifeCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedInFreeModeReopensInIt();
    void closingAsksAboutFreeModeChanges_data();
    void closingAsksAboutFreeModeChanges();
    void codificationAfterSaveAsShowsTheNewName();

private:
    // A project file saved in free-command mode with a committed clamp
    // point at (60, 4).
    QString writeFreeModeProject();
    // Null when no child is active or it is of another type, so callers check it before use.
    QProjectChildWindow *active() const
    {
        return qobject_cast<QProjectChildWindow *>(m_pWindow->activeChild());
    }

    QTemporaryDir m_dir;
    QGraphicsScene m_scene;
    std::unique_ptr<QOrvandoMainWindow> m_pWindow;
    // Case numbers of the free-mode advisor in the order they were asked; other message boxes are
    // not recorded.
    QList<int> m_cases;
    int m_nAnswer2 = QMessageBox::Ignore;
};

void TstFreeModeLifeCycle::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TstFreeModeLifeCycle::init()
{
    m_cases.clear();
    m_nAnswer2 = QMessageBox::Ignore;
    // Only case 2 of the free-mode advisor gets the test's own answer. Every other box gets its
    // default button, so nothing blocks the run. The lambda holds this, which is why cleanup() has
    // to clear it.
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor")) {
            m_cases << r.caseNo;
            if (r.caseNo == 2)
                return m_nAnswer2;
        }
        return int(r.defaultButton);
    });
    QDlgCmdDevice::setTestHook([](QDlgCmdDevice &) { return 1; });
    QDlgCmdDeviceVel::setTestHook([](QDlgCmdDeviceVel &d) {
        d.setField(QStringLiteral("spnValue"), 150);
        return 1;
    });
}

void TstFreeModeLifeCycle::cleanup()
{
    // The window goes first, while the hooks still stand, so a box raised during its destruction
    // would still be answered.
    m_pWindow.reset();
    QOrvandoMessageBox::setTestHook({});
    QDlgCmdDevice::setTestHook({});
    QDlgCmdDeviceVel::setTestHook({});
}

// Returns an empty path as soon as a step fails, so callers must check it. The commit has to come
// before writeProject() for the clamp to be among the committed commands in the file.
QString TstFreeModeLifeCycle::writeFreeModeProject()
{
    // The counter outlives the test object's calls, so each one writes its own file: free1.orv,
    // then free2.orv, and no data row sees what another saved.
    static int n = 0;
    const QString path = m_dir.filePath(QStringLiteral("free%1.orv").arg(++n));
    // The host owns the project window as its central widget and destroys it on return; only the
    // file is left for the test.
    QMainWindow host;
    auto *w = new QProjectChildWindow(&m_scene, nullptr, &host);
    host.setCentralWidget(w);
    w->connectMainWindow(&host);
    w->connectViews(&host);
    if (!testsupport::openDemoProject(w, 96))
        return QString();
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(false, true) || w->insertCommandPointFreeMode(3, QPoint(60, 4)).isEmpty()
        || !w->commitFreeMode() || !w->writeProject(path))
        return QString();
    return path;
}

void TstFreeModeLifeCycle::savedInFreeModeReopensInIt()
{
    const QString path = writeFreeModeProject();
    QVERIFY(!path.isEmpty());
    m_pWindow.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_pWindow->init(QStringList()));
    m_pWindow->postInit();
    m_pWindow->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    QVERIFY(w->isFreeModeActive());
    QVERIFY(w->projectDoc()->isFreeCmdMode());
    QVERIFY(!w->commandView()->isHidden() && !w->stepView()->isHidden());
    // The view must show the work copy, not the committed document, since edits go to the former
    // until they are committed.
    QCOMPARE(w->commandView()->orvandoDoc(), w->workDoc());
    // The work copy resumes on the committed free commands.
    const QCommandDevice *clamp = w->workProjectDoc()->refCommands()->refCommandPoint(3, QPoint(60, 4));
    QVERIFY(clamp);
    // A mark other than 0 tells the user's clamp from an automatic one, so it must survive the
    // save and reload.
    QCOMPARE(clamp->change, 1);
    QVERIFY(!w->isModified());
}

void TstFreeModeLifeCycle::closingAsksAboutFreeModeChanges_data()
{
    QTest::addColumn<bool>("reportOpen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QList<int>>("cases");

    // The Yes here is never used, because the hook gives it to case 2 only. If case 2 were asked
    // by mistake, the window would save and close, and the row would fail.
    QTest::newRow("report open") << true << int(QMessageBox::Yes) << false << false << QList<int>{6};
    QTest::newRow("Ignore stays") << false << int(QMessageBox::Ignore) << false << false << QList<int>{2};
    QTest::newRow("No drops the changes") << false << int(QMessageBox::No) << true << false << QList<int>{2};
    QTest::newRow("Yes saves them") << false << int(QMessageBox::Yes) << true << true << QList<int>{2};
}

void TstFreeModeLifeCycle::closingAsksAboutFreeModeChanges()
{
    QFETCH(bool, reportOpen);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QFETCH(QList<int>, cases);

    const QString path = writeFreeModeProject();
    QVERIFY(!path.isEmpty());
    m_pWindow.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_pWindow->init(QStringList()));
    m_pWindow->postInit();
    m_pWindow->show();
    m_pWindow->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    QVERIFY(w && w->isFreeModeActive());
    // This step is the marker for the whole test: the file just written lacks it, and the commit
    // puts it in the project in memory without writing it to disk.
    QVERIFY(!w->insertCommandStepFreeMode(0, 2).isEmpty());
    QVERIFY(w->commitFreeMode());
    QVERIFY(w->isModified());
    if (reportOpen)
        QVERIFY(w->showFreeCmdReport());
    m_nAnswer2 = answer;
    // Drops whatever was asked while loading and editing, so that only the questions of close()
    // are compared.
    m_cases.clear();

    m_pWindow->close();
    // Deletions queued by the close run now, so a second question raised by them would still be
    // counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_cases, cases); // asked once, by the main window only
    QCOMPARE(m_pWindow->isVisible(), !closed);
    QProjectDoc reloaded;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, reloaded));
    QVERIFY(reloaded.isFreeCmdMode());
    // Read from disk, the step shows what the answer did: only the Yes row finds it, while No
    // closes the window and leaves the file as it was.
    QCOMPARE(reloaded.refFreeMode()->freeCommands.refCommandStep(0, 2) != nullptr, saved);
}

// "Salva con nome" in free-command mode: the codification that follows
// shows the project under its new name.
void TstFreeModeLifeCycle::codificationAfterSaveAsShowsTheNewName()
{
    // The elaborated demo sample, in free-command mode with its commands
    // confirmed, so that it can be codified.
    const QString sample = QOrvandoCom::makeConfigGaugeDiamPath(testsupport::machinePath() + QLatin1Char('/')
                                                                    + QOrvandoCom::projectsDefFolder(),
                                                                QStringLiteral("LIN7-8-4"), 28, 13)
                           + QStringLiteral("/DEMO-Rombi.orv");
    const QString path = m_dir.filePath(QStringLiteral("Campione.orv"));
    QFile::remove(path);
    QVERIFY(QFile::copy(sample, path));
    m_pWindow.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_pWindow->init(QStringList()));
    m_pWindow->postInit();
    m_pWindow->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    // Works whether or not the sample opens in free mode; the snapshot is taken before entering,
    // as in writeFreeModeProject().
    if (!w->isFreeModeActive()) {
        w->snapshotFreeModeDoc();
        QVERIFY(w->enterFreeMode(false, true));
    }
    QVERIFY(w->commitFreeMode());

    const QString renamed = m_dir.filePath(QStringLiteral("Rinominato.orv"));
    QOrvandoPrompt::setTestHook([renamed](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(renamed) : QVariant();
    });
    // The result is kept in a variable so that the prompt hook is cleared before a failing QVERIFY
    // can return; cleanup() does not clear that one.
    const bool saved = w->saveAs();
    QOrvandoPrompt::setTestHook({});
    QVERIFY(saved);
    QCOMPARE(w->currentFile(), renamed);
    w->codifyFreeMode(0);
    QCOMPARE(w->progressDialog()->windowTitle(), QStringLiteral("Codifica Progetto : Rinominato"));
    // Gives the shell, where there is one, up to 20 seconds to finish before the project's archive
    // is deleted below.
    if (m_pWindow->muvoShell())
        m_pWindow->muvoShell()->waitForFinished(20000);
    w->projectDoc()->deleteProjArch();
}

QTEST_MAIN(TstFreeModeLifeCycle)
#include "tst_freemodelifecycle.moc"
