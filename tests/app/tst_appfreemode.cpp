// Free-command mode through the main window on the demo project: entered
// from its toolbar action and left again (leaving saves); the enabling of
// the command surface while the mode is on; the lock, the protected mode and
// the Vell colour data; marks laid on the drawing; a project reopened as it
// was entered, or while another is in the mode; a new project given up.

#include "freemodewindowfixture.h"

#include "support/mainwindowfixture.h"

#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgfreecmdreport.h"
#include "qdlgvellknitdata.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

class TstAppFreeMode : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void enterFromTheToolbarAndLeave();
    void enablingInFreeMode_data();
    void enablingInFreeMode();
    void lockAsksOnlyToUnlock();
    void protectedModeToggles();
    void vellColoursAssigned_data();
    void vellColoursAssigned();
    void insertFromTheDrawingShowsItsMark();
    void reopenedAsEntered();
    void reopenedWhileAnotherIsInFreeMode();
    void newProjectGivenUpKeepsTheActions();
};

void TstAppFreeMode::enterFromTheToolbarAndLeave()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(!act(QStringLiteral("Passa in Modalità Comandi &Liberi"))->isEnabled()); // locked
    QVERIFY(enterFreeMode(w));
    QCOMPARE(asked(0), 1);
    QVERIFY(w->isBuildArtOpen());
    QVERIFY(w->dockCommand()->isVisible());
    QVERIFY(act(QStringLiteral("Passa in Modalità &Automatica"))->isEnabled());
    // The command dock scrolls rather than making the window taller than a
    // common screen.
    QVERIFY2(m_window->minimumSizeHint().height() < 768,
             qPrintable(QString::number(m_window->minimumSizeHint().height())));

    // Leaving keeps the changes and saves: the file no longer opens in
    // free-command mode. The article build's modified flag (the dock is
    // bound in free mode) goes with the mode.
    w->setModified(true, QProjectChildWindow::eModFreeMode);
    w->setBuildArtModified(true);
    m_answers.insert(2, QMessageBox::Yes);
    m_answers.insert(3, QMessageBox::Yes);
    m_answers.insert(4, QMessageBox::Yes);
    m_answers.insert(5, QMessageBox::Yes);
    act(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    QVERIFY(!w->projectDoc()->isFreeCmdMode());
    QVERIFY(!w->isFreeModeActive());
    QVERIFY(!w->isBuildArtOpen());
    QVERIFY(!w->isBuildArtModified());
    QVERIFY(w->dockCommand()->isHidden());
    QVERIFY(!w->isModified());
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QVERIFY(!reread.isFreeCmdMode());
}

void TstAppFreeMode::enablingInFreeMode_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    auto split = [](const char *list) { return QString::fromUtf8(list).split(QLatin1Char('|')); };
    QTest::newRow("dock idle")
        << QStringLiteral("idle")
        << split("Passa in Modalità &Automatica|Memo comandi liberi|Report comandi liberi|Esporta passi|Importa passi")
        << split("Passa in Modalità Comandi &Liberi|Generazione Articolo|Undo Importa comandi liberi");
    QTest::newRow("report shown")
        << QStringLiteral("report") << QStringList()
        << split("Passa in Modalità &Automatica|Memo comandi liberi|Report comandi liberi|Esporta passi|"
                 "Importa passi|Associazione PAT maglia");
    QTest::newRow("apply pending")
        << QStringLiteral("apply") << split("Memo comandi liberi|Passa in Modalità &Automatica")
        << split("Report comandi liberi|Esporta passi|Importa passi|Associazione PAT maglia");
    QTest::newRow("protected")
        << QStringLiteral("protected") << split("Esporta passi")
        << split("Importa passi|Associazione PAT maglia");
}

void TstAppFreeMode::enablingInFreeMode()
{
    QFETCH(QString, state);
    // Entering leaves the dock's OK pending; the rows start from a dock the
    // user already confirmed with OK.
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    QProjectFreeModeManager *manager = w->freeModeManager();
    if (state == QLatin1String("report")) {
        if (!manager->m_pDlgReport)
            manager->m_pDlgReport = new QDlgFreeCmdReport();
        manager->m_pDlgReport->show();
    } else if (state == QLatin1String("apply")) {
        w->dockCommand()->setApplyPending();
    } else if (state == QLatin1String("protected")) {
        w->projectDoc()->setProtectedMode(true);
    }
    m_window->updateMenus(true);

    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    for (const QString &text : enabled) {
        QVERIFY2(act(text), qPrintable(text));
        QVERIFY2(act(text)->isEnabled(), qPrintable(text + QStringLiteral(" should be enabled")));
    }
    for (const QString &text : disabled) {
        QVERIFY2(act(text), qPrintable(text));
        QVERIFY2(!act(text)->isEnabled(), qPrintable(text + QStringLiteral(" should be disabled")));
    }
    w->projectDoc()->setProtectedMode(false);
}

void TstAppFreeMode::lockAsksOnlyToUnlock()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QAction *lock = act(QStringLiteral("Modalità Comandi Liberi bloccati"));
    QVERIFY(w->isFreeModeLocked());
    m_answers.insert(0, QMessageBox::Ignore);
    lock->trigger();
    QVERIFY(w->isFreeModeLocked());
    m_answers.insert(0, QMessageBox::Yes);
    lock->trigger();
    QVERIFY(!w->isFreeModeLocked());
    QCOMPARE(asked(0), 2);
    lock->trigger();
    QVERIFY(w->isFreeModeLocked());
    QCOMPARE(asked(0), 2);
}

void TstAppFreeMode::protectedModeToggles()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    m_window->grhToolsAppSettings()->setTP_idTool(5);
    QAction *protect = act(QStringLiteral("Modalità Protetta"));
    QVERIFY(protect->isEnabled());
    protect->trigger();
    QVERIFY(w->projectDoc()->isProtectedMode());
    QCOMPARE(int(m_window->grhToolsAppSettings()->idTool()), 0);
    QVERIFY(w->modificationKinds() & QProjectChildWindow::eModMemo);
    m_window->grhToolsAppSettings()->setTP_idTool(5);
    protect->trigger();
    QVERIFY(!w->projectDoc()->isProtectedMode());
    QCOMPARE(int(m_window->grhToolsAppSettings()->idTool()), 5);
    QVERIFY(w->isModified());
}

void TstAppFreeMode::vellColoursAssigned_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("cancelled") << false;
}

void TstAppFreeMode::vellColoursAssigned()
{
    QFETCH(bool, accept);
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    w->setPlane(1);
    m_window->updateMenus(true);
    QAction *assign = act(QStringLiteral("Assegna colori"));
    QVERIFY(assign->isEnabled());
    int rows = -1;
    QDlgVellKnitData::setTestHook([&](QDlgVellKnitData &d) {
        rows = d.rowCount();
        changeFirstVellRow(d);
        if (!accept)
            return 0;
        d.accept();
        return 1;
    });
    assign->trigger();
    QVERIFY2(rows > 0, "the plane's colours are listed");
    QDataVellKnit *data = w->projectDoc()->refDataVellKnit();
    if (accept) {
        QVERIFY(w->modificationKinds() & QProjectChildWindow::eModVellColors);
        bool found = false;
        for (int id : data->listVellKnit()) {
            const QDataVellKnitGradient *g = data->refVellKnit(id);
            found = found || (g->flags == QDataVellKnitGradient::Horizontal && g->start == 20 && g->end == 70);
        }
        QVERIFY(found);
    } else {
        QVERIFY(!w->isModified());
    }
    w->setPlane(0);
}

void TstAppFreeMode::insertFromTheDrawingShowsItsMark()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    QProjectView *v = w->projectView();
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    constexpr int kLin = 5;
    QCOMPARE(v->projectDoc(), w->workProjectDoc());
    QCOMPARE(v->commandMarks().value(qMakePair(line, needle)), QList<QMacDeviceInfo *>{lin});
    // The whole table rebuilt (as a scene update does) keeps it too.
    v->collectCommandLists();
    QCOMPARE(v->commandMarks().value(qMakePair(line, needle)), QList<QMacDeviceInfo *>{lin});

    // Saved in free-command mode and opened again: it reopens in the mode,
    // the drawing on the work copy with the mark of the free command.
    QVERIFY(w->commitFreeMode());
    QVERIFY(w->writeProject(m_copy));
    w->setModified(false, 0);
    // The program started again: the old window is gone (with its
    // single-instance lock and the project's lock) before the new one is built.
    QVERIFY(startMainWindow());
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_copy);
    w = active();
    QVERIFY(w && w->isFreeModeActive());
    v = w->projectView();
    QCOMPARE(v->projectDoc(), w->workProjectDoc());
    QVERIFY(w->workProjectDoc()->refCommands()->hasCommandPoint(kLin, needle, line));
    lin = w->workDoc()->refMachine()->refMacCommand()->refDeviceInfo(1, kLin);
    QCOMPARE(v->commandMarks().value(qMakePair(line, needle)), QList<QMacDeviceInfo *>{lin});
}

// A project saved in free-command mode opens in it with the commands the
// mode allows, as when the mode was entered through its command.
void TstAppFreeMode::reopenedAsEntered()
{
    // Entering leaves the dock's OK pending; opening from the file does not.
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    act(QStringLiteral("Salva"))->trigger();
    QVERIFY(!w->isModified());
    const QMap<QString, bool> entered = enabledActions();

    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    act(QStringLiteral("Salva"))->trigger();
    QVERIFY(!w->isModified());
    // The dock asks about the command not applied: close all the same.
    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    QPointer<QProjectChildWindow> closing(w);
    act(QStringLiteral("Chiudi progetto"))->trigger();
    QTRY_VERIFY(!closing);
    QVERIFY(!active());

    QAction *recent = m_window->recentFileAction(0);
    QVERIFY(recent && recent->data().toString() == m_copy);
    recent->trigger();
    w = active();
    QVERIFY(w && w->currentFile() == m_copy);
    QVERIFY(w->isFreeModeActive());
    const QStringList differ = changedActions(entered);
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
}

// A project opened again while another one stands in front in free-command
// mode: the open one comes to the front; going back to the other, it has its
// command dock and free-mode commands, and leaving the mode gives its
// drawing back with every drawing command.
void TstAppFreeMode::reopenedWhileAnotherIsInFreeMode()
{
    QProjectChildWindow *first = openDemo();
    QVERIFY(first);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_second);
    QProjectChildWindow *second = active();
    QVERIFY(second && second != first && second->currentFile() == m_second);
    second->setModified(false, 0);
    QVERIFY(enterFreeMode(second));
    QVERIFY(confirmEntry(second));

    // Opened again from the recent files: it is the one in front, named in
    // the title.
    QAction *recent = nullptr;
    for (int i = 0; i < 10 && !recent; ++i)
        if (QAction *a = m_window->recentFileAction(i); a && a->isVisible() && a->data().toString() == m_copy)
            recent = a;
    QVERIFY(recent);
    recent->trigger();
    QCOMPARE(active(), first);
    QCOMPARE(m_window->windowTitle(), m_copy);
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 2);
    // The one behind keeps its mode for when it comes back.
    QVERIFY(second->isBuildArtOpen());

    // Back to the project in free-command mode, as a click on it does.
    QVERIFY(testsupport::activateSubWindow(m_window.get(), second));
    QCOMPARE(m_window->windowTitle(), m_second);
    QVERIFY(second->isFreeModeActive());
    QVERIFY(second->isBuildArtOpen());
    QVERIFY(second->dockCommand()->isVisible());
    for (const char *text : {"Report comandi liberi", "Esporta passi", "Importa passi"})
        QVERIFY2(act(QString::fromUtf8(text))->isEnabled(), text);

    // Leaving the mode gives the drawing back.
    for (int caseNo : {2, 3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    QAction *leave = act(QStringLiteral("Passa in Modalità &Automatica"));
    QVERIFY(leave->isEnabled());
    leave->trigger();
    QVERIFY(!second->isFreeModeActive());
    QVERIFY(!second->isCommandMode());
    QVERIFY(second->dockCommand()->isHidden());
    for (const char *text : {"Salva con nome", "Esporta disegno", "Anteprima di Stampa", "Vista Sfasata a 4 cadute"})
        QVERIFY2(act(QString::fromUtf8(text))->isEnabled(), text);
}

// "Nuovo Progetto" given up from free-command mode: the project stays in
// front with its command dock, and every action is offered as before.
void TstAppFreeMode::newProjectGivenUpKeepsTheActions()
{
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    const QMap<QString, bool> before = enabledActions();
    for (const char *text : {"Associazione PAT maglia", "Report comandi liberi", "Nuovo Progetto"})
        QVERIFY2(before.value(QString::fromUtf8(text)), text);

    bool asked = false;
    QDlgNewProject::setTestHook([&asked](QDlgNewProject &d) {
        asked = true;
        d.findChild<QPushButton *>(QStringLiteral("m_btnCancel"))->click();
        return d.result();
    });
    const auto restore = qScopeGuard([] { QDlgNewProject::setTestHook(nullptr); });
    act(QStringLiteral("Nuovo Progetto"))->trigger();
    QVERIFY(asked);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);
    QCOMPARE(active(), w);
    QVERIFY(w->dockCommand()->isVisible());
    const QStringList changed = changedActions(before);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String(", "))));
}

QTEST_MAIN(TstAppFreeMode)
#include "tst_appfreemode.moc"
