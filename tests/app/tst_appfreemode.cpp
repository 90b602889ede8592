// Free-command mode through the main window on the demo project: entered
// from its toolbar action and left again (leaving saves); the enabling of
// the command surface while the mode is on; the lock, the protected mode and
// the Vell colour data; closing the main window while the mode is on and its
// report is open; a close its save refuses; every way of closing asking
// once what the command dock would lose; an import undone after later
// edits, saved and read back; the undo of an import offered only while the
// free-mode session that imported lasts and nothing of it was saved.

#include "support/demomachine.h"
#include "support/eventloop.h"
#include "support/readonlyfolder.h"
#include "support/mainwindowfixture.h"

#include "core/qorvandoprompt.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgassociamgl.h"
#include "qdlgcmddevice.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qdlgprojectmemo.h"
#include "qdlgrepositorybrowser.h"
#include "qmodulemglassociation.h"
#include "qprojectfreemode.h"
#include "qdlgfreecmdreport.h"
#include "qmaccommand.h"
#include "qorvandomachine.h"
#include "qdlgvellknitdata.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qmacdeviceinfo.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QFile>
#include <QGraphicsScene>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>

#include <memory>

class TstAppFreeMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void enterFromTheToolbarAndLeave();
    void enablingInFreeMode_data();
    void enablingInFreeMode();
    void lockAsksOnlyToUnlock();
    void protectedModeToggles();
    void vellColoursAssigned_data();
    void vellColoursAssigned();
    void closingWithTheReportOpen();
    void insertFromTheDrawingShowsItsMark();
    void reopenedAsEntered();
    void closeProjectAsksOnce_data();
    void closeProjectAsksOnce();
    void refusedCloseKeepsFreeMode_data();
    void refusedCloseKeepsFreeMode();
    void everyCloseAsksOnce_data();
    void everyCloseAsksOnce();
    void pointConfirmedAfterTheCloseButtonIsSaved();
    void undoImportKeepsLaterEdits();
    void importUndoEndsWithItsSession_data();
    void importUndoEndsWithItsSession();
    void derivedSizeKeepsItsOwnStartCells();
    void reopenedWhileAnotherIsInFreeMode();
    void newProjectGivenUpKeepsTheActions();

private:
    QProjectChildWindow *active() const
    {
        return qobject_cast<QProjectChildWindow *>(m_window->mdiArea()->activeChild());
    }
    QAction *act(const QString &text) const { return m_window->actionByText(text); }
    // Opens a fresh copy of the demo project, confirmed and clean.
    QProjectChildWindow *openDemo();
    // Unlocks and enters free-command mode through the actions.
    bool enterFreeMode(QProjectChildWindow *w);
    int asked(int caseNo) const;
    // Advisors recorded and answered from m_answers, else with their default.
    void answerAdvisors();
    // A LIN command point laid on the drawing through its context menu, as
    // a user lays one; its device, needle and line in the out-parameters.
    bool layCommand(QProjectChildWindow *w, QMacDeviceInfo **device, int *needle, int *line);
    // The command dock's Apply and then its OK, as the user confirms.
    bool applyAndConfirm(QProjectChildWindow *w);
    // The copy renamed to a protected name: its save asks for another one.
    bool giveTheCopyAProtectedName();
    // Closes the free-command project `w` the way named (the close button,
    // "Chiudi", "Chiudi tutto", "Esci"); "Esci, another in front" first
    // opens another project, which stands in front of `w` at the exit.
    bool closeBy(const QString &way, QProjectChildWindow *w);
    // Steps exportFirst.. (from 1) of the committed free-mode data exported
    // into a file of `folder` and imported into steps importFirst.., through
    // the actions and their dialogs.
    bool exportAndImport(const QString &folder, int exportFirst, int count, int importFirst);
    // Every action of the main window by its text: enabled or not.
    QMap<QString, bool> enabledActions() const;

    QGraphicsScene m_scene;
    std::unique_ptr<QOrvandoMainWindow> m_window;
    QString m_demo;
    QString m_copy;
    QString m_second; // another copy, for a second project window
    QList<QOrvandoAdvisorRequest> m_advisors;
    QMap<int, int> m_answers; // free-command advisor case -> answer
};

void TstAppFreeMode::initTestCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setMachinePath(QString());
    QOrvandoRegistry().setLanguage(0);
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
}

void TstAppFreeMode::init()
{
    m_advisors.clear();
    m_answers.clear();
    answerAdvisors();
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    m_window->show();
    const QString machine = QOrvandoRegistry().getMachinePath();
    m_demo = QOrvandoCom::makeConfigGaugeDiamPath(machine + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                                  QStringLiteral("LIN7-8-4"), 28, 13)
             + QStringLiteral("/DEMO-Rombi.orv");
    QVERIFY2(QFileInfo(m_demo).isFile(), qPrintable(m_demo));
    // A copy outside the demonstration's name: it is saved over.
    m_copy = QFileInfo(m_demo).absolutePath() + QStringLiteral("/Rombi-libero.orv");
    m_second = QFileInfo(m_demo).absolutePath() + QStringLiteral("/Rombi-secondo.orv");
    for (const QString &copy : {m_copy, m_second}) {
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_demo, copy));
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

void TstAppFreeMode::cleanup()
{
    m_answers.insert(2, QMessageBox::No); // leave without keeping anything
    if (m_window) {
        if (QProjectChildWindow *w = active())
            if (QProjectFreeModeManager *m = w->freeModeManager())
                if (m->m_pDlgReport)
                    m->m_pDlgReport->hide();
        m_window->close();
    }
    m_window.reset();
    QOrvandoMessageBox::setTestHook({});
    QDlgVellKnitData::setTestHook({});
    QDlgFreeModeDocExport::setTestHook({});
    QDlgFreeModeDocImport::setTestHook({});
    QDlgRepositoryBrowser::setTestHook({});
    QDlgProjectMemo::setTestHook({});
    QDlgAssociaMgl::setTestHook({});
    QDlgNewProject::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    QFile::remove(m_copy);
    QFile::remove(m_second);
}

void TstAppFreeMode::answerAdvisors()
{
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_advisors.append(r);
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && m_answers.contains(r.caseNo))
            return m_answers.value(r.caseNo);
        return int(r.defaultButton);
    });
}

int TstAppFreeMode::asked(int caseNo) const
{
    int n = 0;
    for (const QOrvandoAdvisorRequest &r : m_advisors)
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == caseNo)
            ++n;
    return n;
}

QProjectChildWindow *TstAppFreeMode::openDemo()
{
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_copy);
    QProjectChildWindow *w = active();
    if (!w || w->currentFile() != m_copy)
        return nullptr;
    // The demo's commands are confirmed as they come: free-command mode can
    // be entered right away.
    if (!w->projectDoc()->hasProjectCommandConfirmed())
        return nullptr;
    w->setModified(false, 0);
    m_window->updateMenus(true);
    return w;
}

bool TstAppFreeMode::enterFreeMode(QProjectChildWindow *w)
{
    m_answers.insert(0, QMessageBox::Yes);
    if (w->isFreeModeLocked())
        act(QStringLiteral("Modalità Comandi Liberi bloccati"))->trigger();
    QAction *enter = act(QStringLiteral("Passa in Modalità Comandi &Liberi"));
    if (!enter->isEnabled())
        return false;
    enter->trigger();
    return w->projectDoc()->isFreeCmdMode() && w->isFreeModeActive();
}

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
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    QProjectFreeModeManager *manager = w->freeModeManager();
    // Entering leaves the dock's OK pending; the rows start from a dock the
    // user already confirmed with OK.
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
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
        QDlgVellGradients::Row r = d.row(0);
        r.neutral = false;
        r.horizontal = true;
        r.start = 20;
        r.end = 70;
        d.setRow(r);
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

void TstAppFreeMode::closingWithTheReportOpen()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    QProjectFreeModeManager *manager = w->freeModeManager();
    if (!manager->m_pDlgReport)
        manager->m_pDlgReport = new QDlgFreeCmdReport();
    manager->m_pDlgReport->setCommandsInfo(w->projectDoc(), w->workProjectDoc(), w->orvandoMachine(), 1);
    manager->m_pDlgReport->show();
    QVERIFY(w->isFreeCmdReportOpen());

    // Refused with the report's advisor, nothing closes.
    QVERIFY(!m_window->close());
    QCOMPARE(asked(6), 1);
    QCOMPARE(active(), w);
    QVERIFY(w->projectDoc()->isFreeCmdMode());

    // With the report closed the window goes, and the report with it.
    manager->m_pDlgReport->reject();
    QVERIFY(!w->isFreeCmdReportOpen());
    QPointer<QDlgFreeCmdReport> report = manager->m_pDlgReport;
    m_answers.insert(2, QMessageBox::No);
    // The dock's OK is still pending from the entry: leave it unconfirmed.
    m_answers.insert(3, QMessageBox::Yes);
    QVERIFY(m_window->close());
    QTRY_VERIFY(!report || !report->isVisible());
    m_window.reset();
    QTRY_VERIFY(!report);
}

// ---------------------------------------------------------------- marks on the drawing

bool TstAppFreeMode::layCommand(QProjectChildWindow *w, QMacDeviceInfo **device, int *at, int *row)
{
    QProjectView *v = w->projectView();
    QProjectDoc *work = w->workProjectDoc();
    if (!v || !work || v->projectDoc() != work)
        return false;
    QMacCommand *catalogue = w->workDoc()->refMachine()->refMacCommand();
    constexpr int kLin = 5;
    QMacDeviceInfo *lin = catalogue->refDeviceInfo(1, kLin);
    if (!lin)
        return false;
    work->currentCommandDevice = catalogue->indexOfDeviceInfo(1, kLin);
    const int needle = 20;
    const int line = work->getCaricoLines() + 17;
    if (work->refCommands()->hasCommandPoint(kLin, needle, line))
        return false;

    QProjectView::setMenuHook([](QMenu &menu) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text() == QLatin1String("&Inserisci"))
                return a;
        return nullptr;
    });
    QDlgCmdDevice::setTestHook([](QDlgCmdDevice &) { return 1; });
    const int z = v->zoom();
    const QPoint cell = v->cellOfCommand(QPoint(needle, line));
    v->horizontalScrollBar()->setValue(cell.x() * z - v->viewport()->width() / 2);
    v->verticalScrollBar()->setValue(cell.y() * z - v->viewport()->height() / 2);
    const QPoint pos(cell.x() * z + z / 2 - v->horizontalScrollBar()->value(),
                     cell.y() * z + z / 2 - v->verticalScrollBar()->value());
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, v->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(v->viewport(), &event);
    QProjectView::setMenuHook({});
    QDlgCmdDevice::setTestHook({});
    *device = lin;
    *at = needle;
    *row = line;
    return w->workProjectDoc()->refCommands()->hasCommandPoint(kLin, needle, line);
}

QMap<QString, bool> TstAppFreeMode::enabledActions() const
{
    QMap<QString, bool> enabled;
    for (QAction *a : m_window->findChildren<QAction *>())
        if (!a->text().isEmpty())
            enabled.insert(a->text(), a->isEnabled());
    return enabled;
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
    m_window.reset();
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    m_window->show();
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
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    // Entering leaves the dock's OK pending; opening from the file does not.
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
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
    const QMap<QString, bool> reopened = enabledActions();
    QStringList differ;
    for (auto it = entered.cbegin(); it != entered.cend(); ++it)
        if (reopened.value(it.key()) != it.value())
            differ << QStringLiteral("%1 (%2)").arg(it.key(), it.value() ? "enabled" : "disabled");
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QStringLiteral(", "))));
}

void TstAppFreeMode::closeProjectAsksOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Si: saved and closed") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No: closed unsaved") << int(QMessageBox::No) << true << false;
    QTest::newRow("Ignora: kept") << int(QMessageBox::Ignore) << false << false;
}

// "Chiudi progetto" on a modified project in free-command mode asks whether
// to keep the changes once, and that answer holds to the end of the close.
void TstAppFreeMode::closeProjectAsksOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    // Applied and confirmed in the dock: the project holds the command.
    for (const char *name : {"butApplica", "butOk"}) {
        auto *button = w->dockCommand()->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY2(button && button->isEnabled(), name);
        button->click();
    }
    QVERIFY(w->isModified());
    const QByteArray before = [this] {
        QFile f(m_copy);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!before.isEmpty());

    // A question asked again would get another answer.
    int questions = 0;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        m_advisors.append(r);
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == QOrvandoMessageBox::eFreeCmdModified)
            return ++questions == 1 ? answer : int(answer == QMessageBox::No ? QMessageBox::Yes : QMessageBox::No);
        return int(r.defaultButton);
    });
    auto answerAsBefore = qScopeGuard([this] { answerAdvisors(); });
    QPointer<QProjectChildWindow> closing(w);
    act(QStringLiteral("Chiudi progetto"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(questions, 1);
    QCOMPARE(!closing, closed);

    QFile file(m_copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll() != before, saved);
    file.close();
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QCOMPARE(reread.refFreeMode()->freeCommands.hasCommandPoint(5, needle, line), saved);
    if (!closed)
        QVERIFY(closing->isModified());
}

void TstAppFreeMode::refusedCloseKeepsFreeMode_data()
{
    QTest::addColumn<bool>("quit");
    QTest::addColumn<bool>("cancel"); // the save asks for a name and gets none; else its write fails
    QTest::newRow("Chiudi progetto, save cancelled") << false << true;
    QTest::newRow("Chiudi progetto, save failing") << false << false;
    QTest::newRow("quitting, save cancelled") << true << true;
}

// A close in free-command mode that its save refuses leaves the mode as it
// was: the command plane and the command dock on the screen, the same
// commands offered.
void TstAppFreeMode::refusedCloseKeepsFreeMode()
{
    QFETCH(bool, quit);
    QFETCH(bool, cancel);
    if (cancel) {
        QVERIFY(giveTheCopyAProtectedName());
    }
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    // Confirmed in the dock: nothing blinks and the dock asks nothing at
    // the close.
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    w->setModified(true, QProjectChildWindow::eModFreeMode);
    m_window->updateMenus(true);
    testsupport::settle();
    const QImage before = m_window->grab().toImage();
    const QMap<QString, bool> offered = enabledActions();

    m_answers.insert(2, QMessageBox::Yes); // keep the changes: saved at the close
    {
        std::unique_ptr<testsupport::ReadOnlyFolder> guard;
        if (!cancel) {
            guard.reset(new testsupport::ReadOnlyFolder(QFileInfo(m_copy).absolutePath()));
            QVERIFY2(guard->ok(), qPrintable(guard->error()));
        }
        if (quit)
            QVERIFY(!m_window->close());
        else
            act(QStringLiteral("Chiudi progetto"))->trigger();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(asked(2), 1);
    QCOMPARE(active(), w);
    QVERIFY(w->isFreeModeActive());
    QVERIFY(w->isModified());

    testsupport::settle();
    const QImage after = m_window->grab().toImage();
    QCOMPARE(after.size(), before.size());
    int differ = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differ += after.pixel(x, y) != before.pixel(x, y);
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels changed").arg(differ)));
    QStringList changed;
    const QMap<QString, bool> now = enabledActions();
    for (auto it = offered.cbegin(); it != offered.cend(); ++it)
        if (now.value(it.key()) != it.value())
            changed << QStringLiteral("%1 (%2)").arg(it.key(), it.value() ? "was enabled" : "was disabled");
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
}

bool TstAppFreeMode::closeBy(const QString &way, QProjectChildWindow *w)
{
    if (way == QLatin1String("close button")) {
        // The close entry of the window's own menu, the one its title bar's
        // button stands for.
        if (QMenu *menu = w->systemMenu())
            for (QAction *a : menu->actions())
                if (a->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close)) {
                    a->trigger();
                    return true;
                }
        return false;
    }
    if (way == QLatin1String("Esci, another in front")) {
        QProjectChildWindow *other = nullptr;
        for (QMdiSubWindow *sub : m_window->mdiArea()->subWindowList())
            if (auto *project = qobject_cast<QProjectChildWindow *>(sub); project && project != w)
                other = project;
        if (other) {
            if (!testsupport::activateSubWindow(m_window.get(), other))
                return false;
        } else {
            m_window->loadProject(QOrvandoCom::projectFilesExt(), m_second);
            other = active();
        }
        if (!other || other == w || active() != other || other->currentFile() != m_second)
            return false;
    }
    const QString text = way == QLatin1String("Chiudi tutto") ? QStringLiteral("Chiudi &Tutto")
                         : way.startsWith(QLatin1String("Esci")) ? QStringLiteral("Esci")
                                                                 : way;
    QAction *action = act(text);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void TstAppFreeMode::everyCloseAsksOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pending");
    for (const char *way : {"close button", "Chiudi", "Chiudi tutto", "Esci", "Esci, another in front"})
        for (const char *pending : {"Applica", "OK", "OK as entered", "report open"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(way), QLatin1String(pending))))
                << QString::fromUtf8(way) << QString::fromUtf8(pending);
}

// Every way of closing a project in free-command mode asks what "Chiudi
// progetto" asks, each question once: refused while the report is open,
// whether to keep the changes, and what the command dock would lose. A No
// keeps the window as it was; agreeing to everything closes it, the file
// holding what was confirmed.
void TstAppFreeMode::everyCloseAsksOnce()
{
    QFETCH(QString, way);
    QFETCH(QString, pending);
    if (way == QLatin1String("Esci, another in front")) {
        m_window->loadProject(QOrvandoCom::projectFilesExt(), m_second);
        QVERIFY(active() && active()->currentFile() == m_second);
    }
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    QDockCommand *dock = w->dockCommand();
    // Entering leaves the dock's OK pending, nothing modified yet; the
    // other rows confirm it and lay a command point.
    const bool laid = pending != QLatin1String("OK as entered");
    int dockCase = QOrvandoMessageBox::eFreeCmdOkPending;
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    if (laid) {
        auto *ok = dock->findChild<QPushButton *>(QStringLiteral("butOk"));
        QVERIFY(ok && ok->isEnabled());
        ok->click();
        QVERIFY(layCommand(w, &lin, &needle, &line));
        QVERIFY(w->isModified());
        dockCase = QOrvandoMessageBox::eFreeCmdApplyEnabled;
    }
    if (pending == QLatin1String("OK")) {
        auto *apply = dock->findChild<QPushButton *>(QStringLiteral("butApplica"));
        QVERIFY(apply && apply->isEnabled());
        apply->click();
        dockCase = QOrvandoMessageBox::eFreeCmdOkPending;
    } else if (pending == QLatin1String("report open")) {
        QVERIFY(applyAndConfirm(w));
        act(QStringLiteral("Report comandi liberi"))->trigger();
        QVERIFY(w->isFreeCmdReportOpen());
        dockCase = -1;
    }
    QCOMPARE(dock->isApplyEnabled(), dockCase == QOrvandoMessageBox::eFreeCmdApplyEnabled);
    QCOMPARE(dock->isOkPending(), dockCase == QOrvandoMessageBox::eFreeCmdOkPending);
    const bool modified = w->isModified();
    QCOMPARE(modified, laid);
    testsupport::settle();
    const QImage before = w->grab().toImage();
    const bool apply = dock->isApplyEnabled();
    const bool okEnabled = dock->isOkEnabled();
    const bool okPending = dock->isOkPending();

    // The changes would be dropped, but the dock keeps the window: nothing
    // of it changes, the drop included.
    QPointer<QProjectChildWindow> closing(w);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, QMessageBox::No);
    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::No);
    QVERIFY(closeBy(way, w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing);
    QVERIFY(m_window->isVisible());
    QCOMPARE(active(), w);
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdReportOpen), dockCase < 0 ? 1 : 0);
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdModified), dockCase >= 0 && modified ? 1 : 0);
    for (int caseNo : {3, 4, 5})
        QCOMPARE(asked(caseNo), caseNo == dockCase ? 1 : 0);
    QVERIFY(w->projectDoc()->isFreeCmdMode());
    QVERIFY(w->isFreeModeActive());
    QCOMPARE(w->isModified(), modified);
    QVERIFY(dock->isVisible());
    QCOMPARE(dock->isApplyEnabled(), apply);
    QCOMPARE(dock->isOkEnabled(), okEnabled);
    QCOMPARE(dock->isOkPending(), okPending);
    if (laid)
        QVERIFY(w->workProjectDoc()->refCommands()->hasCommandPoint(5, needle, line));
    // Coming back to the front scrolls the drawing by a few pixels of its
    // own, close or no close: the window that stood behind is not compared.
    if (way != QLatin1String("Esci, another in front")) {
        testsupport::settle();
        const QImage after = w->grab().toImage();
        QCOMPARE(after.size(), before.size());
        int differ = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                differ += after.pixel(x, y) != before.pixel(x, y);
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels changed").arg(differ)));
    }

    // Agreed to everything: closed with one question each, the changes kept.
    if (QProjectFreeModeManager *manager = w->freeModeManager(); manager && manager->m_pDlgReport)
        manager->m_pDlgReport->reject();
    QVERIFY(!w->isFreeCmdReportOpen());
    m_advisors.clear();
    for (int caseNo : {2, 3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    QVERIFY(closeBy(way, w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);
    QCOMPARE(m_window->isVisible(), !way.startsWith(QLatin1String("Esci")));
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdModified), modified ? 1 : 0);
    for (int caseNo : {3, 4, 5, 6})
        QCOMPARE(asked(caseNo), caseNo == dockCase ? 1 : 0);
    // What the dock held unconfirmed is gone; what was confirmed is saved.
    if (laid) {
        QProjectDoc reread;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
        QVERIFY(reread.isFreeCmdMode());
        QCOMPARE(reread.refFreeMode()->freeCommands.hasCommandPoint(5, needle, line), dockCase < 0);
    }
}

// A command point laid in free-command mode, the close button, the changes
// kept but the dock's "not applied" answered No: the point applied and
// confirmed, and closed again, is in the file.
void TstAppFreeMode::pointConfirmedAfterTheCloseButtonIsSaved()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    QVERIFY(w->isModified());

    QPointer<QProjectChildWindow> closing(w);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, QMessageBox::Yes);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdApplyEnabled, QMessageBox::No);
    QVERIFY(closeBy(QStringLiteral("close button"), w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing);
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdApplyEnabled), 1);

    QVERIFY(applyAndConfirm(w));
    QVERIFY(closeBy(QStringLiteral("close button"), w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdModified), 2);
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QVERIFY(reread.refFreeMode()->freeCommands.hasCommandPoint(5, needle, line));
}

bool TstAppFreeMode::giveTheCopyAProtectedName()
{
    const QString named = QFileInfo(m_copy).absolutePath() + QStringLiteral("/DEMO-libero.orv");
    QFile::remove(named);
    if (!QFile::rename(m_copy, named))
        return false;
    m_copy = named;
    return true;
}

bool TstAppFreeMode::applyAndConfirm(QProjectChildWindow *w)
{
    for (const char *name : {"butApplica", "butOk"}) {
        auto *button = w->dockCommand()->findChild<QPushButton *>(QLatin1String(name));
        if (!button || !button->isEnabled()) {
            qWarning("%s not enabled", name);
            return false;
        }
        button->click();
    }
    return true;
}

bool TstAppFreeMode::exportAndImport(const QString &folder, int exportFirst, int count, int importFirst)
{
    const QString file = QDir(folder).filePath(QStringLiteral("passi.ofm"));
    QFile::remove(file);
    QDlgFreeModeDocExport::setTestHook([exportFirst, count](QDlgFreeModeDocExport &d) {
        d.setSteps(exportFirst, count);
        return 1;
    });
    QOrvandoPrompt::setTestHook([file](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(file) : QVariant();
    });
    QAction *exporting = act(QStringLiteral("Esporta passi"));
    if (!exporting->isEnabled())
        return false;
    exporting->trigger();
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    if (!QFileInfo::exists(file))
        return false;
    QDlgRepositoryBrowser::setTestHook([folder, file](QDlgRepositoryBrowser &b) {
        b.browse(folder);
        return b.selectDoc(file) ? 1 : 0;
    });
    QDlgFreeModeDocImport::setTestHook([importFirst, count](QDlgFreeModeDocImport &d) {
        d.setSteps(importFirst, count);
        return 1;
    });
    QAction *import = act(QStringLiteral("Importa passi"));
    if (!import->isEnabled())
        return false;
    import->trigger();
    return active() && active()->canUndoFreeCmdImport();
}

// Steps imported, then the memo and another step's module changed and a
// command laid on a step outside the import, then the import undone and the
// work confirmed and saved: the memo, the module and the command are in the
// file (the command also on the drawing), the imported steps as they were
// before the import.
void TstAppFreeMode::undoImportKeepsLaterEdits()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    QProjectDoc *work = w->workProjectDoc();
    QProjectFreeMode *W = work->refFreeMode();
    // The demo's steps 7 to 9 (from 1) carry association 1, steps 15 and
    // 16 association 2; steps 21 and 22 none.
    QCOMPARE(W->listStepsAssociationInRange(6, 8), (QList<int>{1, 1, 1}));
    QCOMPARE(W->listStepsAssociationInRange(14, 15), (QList<int>{2, 2}));
    QCOMPARE(W->listStepsAssociationInRange(20, 21), (QList<int>{0, 0}));
    const QString moduleOfOne = W->refModuleMglAssociation(1)->listModulesAssociated().value(0);
    QVERIFY(!moduleOfOne.isEmpty());
    QVERIFY(W->refModuleMglAssociation(2)->listModulesAssociated().value(0) != moduleOfOne);
    const int f = work->projectFeeds();
    auto pointsOfSteps = [f](const QCommand &commands) {
        QList<QPair<int, QCommand::LineNeedle>> points;
        for (int type : commands.listCommandPointsId())
            for (const QCommand::LineNeedle &p : commands.listCommandPointRange(type, 20 * f, 22 * f - 1))
                points.append(qMakePair(type, p));
        return points;
    };
    const auto pointsBefore = pointsOfSteps(*work->refCommands());

    // Steps 7 and 8 exported, imported into steps 21 and 22.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(exportAndImport(dir.path(), 7, 2, 21));
    const int imported = W->listStepsAssociationInRange(20, 20).value(0);
    QVERIFY(imported != 0);
    QVERIFY(pointsOfSteps(*work->refCommands()) != pointsBefore);
    QVERIFY(applyAndConfirm(w));

    // The memo, and the module of steps 15 and 16.
    const QString memo = QStringLiteral("scritto dopo l'import");
    QDlgProjectMemo::setTestHook([memo](QDlgProjectMemo &d) {
        d.setMemoText(memo);
        return int(QDialog::Accepted);
    });
    act(QStringLiteral("Memo comandi liberi"))->trigger();
    QCOMPARE(W->memo(), memo);
    QDlgAssociaMgl::setTestHook([moduleOfOne](QDlgAssociaMgl &d) {
        d.setModule(2, moduleOfOne);
        return 1;
    });
    QAction *associate = act(QStringLiteral("Associazione PAT maglia"));
    QVERIFY(associate->isEnabled());
    associate->trigger();
    QCOMPARE(W->refModuleMglAssociation(2)->listModulesAssociated().value(0), moduleOfOne);
    QVERIFY(applyAndConfirm(w));

    // A command laid on a step the import did not touch.
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    QVERIFY2(line / f < 20, qPrintable(QString::number(line / f)));
    QVERIFY(applyAndConfirm(w));
    constexpr int kLin = 5;
    QProjectView *v = w->projectView();
    // The cell of the command as the drawing shows it, centred in the view.
    auto cellShot = [v, needle, line]() {
        const int z = v->zoom();
        const QPoint cell = v->cellOfCommand(QPoint(needle, line));
        v->horizontalScrollBar()->setValue(cell.x() * z - v->viewport()->width() / 2);
        v->verticalScrollBar()->setValue(cell.y() * z - v->viewport()->height() / 2);
        const QPoint at(cell.x() * z - v->horizontalScrollBar()->value(),
                        cell.y() * z - v->verticalScrollBar()->value());
        return v->viewport()->grab(QRect(at, QSize(z, z))).toImage();
    };
    testsupport::settle();
    const QImage laid = cellShot();

    QAction *undo = act(QStringLiteral("Undo Importa comandi liberi"));
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QVERIFY(applyAndConfirm(w));
    testsupport::settle();
    QCOMPARE(cellShot(), laid);
    QVERIFY(work->refCommands()->hasCommandPoint(kLin, needle, line));
    act(QStringLiteral("Salva"))->trigger();
    QVERIFY(!w->isModified());

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QProjectFreeMode *saved = reread.refFreeMode();
    QCOMPARE(saved->memo(), memo);
    QCOMPARE(saved->listStepsAssociationInRange(14, 15), (QList<int>{2, 2}));
    QCOMPARE(saved->refModuleMglAssociation(2)->listModulesAssociated().value(0), moduleOfOne);
    QCOMPARE(saved->listStepsAssociationInRange(20, 21), (QList<int>{0, 0}));
    QCOMPARE(saved->listStepsAssociationInRange(6, 8), (QList<int>{1, 1, 1}));
    QVERIFY(!saved->hasModuleMglAssociation(imported));
    QVERIFY(pointsOfSteps(saved->freeCommands) == pointsBefore);
    QVERIFY(saved->freeCommands.hasCommandPoint(kLin, needle, line));
}

void TstAppFreeMode::importUndoEndsWithItsSession_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("undoable"); // the undo of the import offered afterwards
    QTest::newRow("left keeping the work") << QStringLiteral("leave") << false;
    QTest::newRow("left without keeping it") << QStringLiteral("drop") << false;
    QTest::newRow("started again") << QStringLiteral("restart") << false;
    QTest::newRow("saved") << QStringLiteral("save") << false;
    QTest::newRow("save cancelled") << QStringLiteral("cancel") << true;
    QTest::newRow("save failing") << QStringLiteral("fail") << true;
}

// The undo of an import belongs to the free-mode session that imported:
// leaving the mode, with or without the work, or starting it again forgets
// it, and so does a save that writes the project; a save that writes nothing
// leaves it offered.
void TstAppFreeMode::importUndoEndsWithItsSession()
{
    QFETCH(QString, way);
    QFETCH(bool, undoable);
    if (way == QLatin1String("cancel")) {
        QVERIFY(giveTheCopyAProtectedName());
    }
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(exportAndImport(dir.path(), 7, 2, 21));
    QVERIFY(applyAndConfirm(w));
    QAction *undo = act(QStringLiteral("Undo Importa comandi liberi"));
    QVERIFY(undo->isEnabled());
    const QByteArray fileBefore = [this] {
        QFile f(m_copy);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    if (way == QLatin1String("leave") || way == QLatin1String("drop")) {
        m_answers.insert(QOrvandoMessageBox::eFreeCmdModified,
                         way == QLatin1String("leave") ? QMessageBox::Yes : QMessageBox::No);
        act(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
        QVERIFY(!w->isFreeModeActive());
        QVERIFY(!w->canUndoFreeCmdImport());
        // Back in the mode, the entry confirmed.
        m_answers.insert(QOrvandoMessageBox::eFreeCmdStampsDiffer, QMessageBox::Yes);
        m_answers.insert(QOrvandoMessageBox::eFreeCmdRealign, QMessageBox::Yes);
        QVERIFY(enterFreeMode(w));
        QVERIFY(ok->isEnabled());
        ok->click();
    } else if (way == QLatin1String("restart")) {
        m_window->slotFreeCmdModeRes();
        QVERIFY(w->isFreeModeActive());
        QVERIFY(ok->isEnabled());
        ok->click();
    } else if (way == QLatin1String("save") || way == QLatin1String("cancel")) {
        act(QStringLiteral("Salva"))->trigger();
        QCOMPARE(w->isModified(), way == QLatin1String("cancel"));
    } else {
        testsupport::ReadOnlyFolder guard(QFileInfo(m_copy).absolutePath());
        QVERIFY2(guard.ok(), qPrintable(guard.error()));
        act(QStringLiteral("Salva"))->trigger();
        QVERIFY(w->isModified());
    }
    if (undoable) {
        QFile f(m_copy);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == fileBefore);
    }
    QVERIFY(w->isFreeModeActive());
    QCOMPARE(undo->isEnabled(), undoable);
    QCOMPARE(w->canUndoFreeCmdImport(), undoable);
}

// An import kept, the mode left, a new size derived from the project and
// free-command mode entered on it: the undo of the import is not offered
// there, and the new size's file holds its own start cells.
void TstAppFreeMode::derivedSizeKeepsItsOwnStartCells()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(exportAndImport(dir.path(), 7, 2, 21));
    QVERIFY(applyAndConfirm(w));
    const int needlesBefore = w->projectDoc()->projectNeedles();
    for (int caseNo : {2, 3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    act(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    QVERIFY(!w->isFreeModeActive());
    QVERIFY(!w->isModified());

    const QString target = dir.filePath(QStringLiteral("Rombi-15.orv"));
    QOrvandoPrompt::setTestHook([target](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(target) : QVariant();
    });
    QDlgNewProject::setTestHook([](QDlgNewProject &d) {
        auto *diameter = d.findChild<QComboBox *>(QStringLiteral("m_cmbDiametro"));
        diameter->setCurrentIndex(diameter->findText(QStringLiteral("15")));
        auto *needles = d.findChild<QComboBox *>(QStringLiteral("m_cmbNeedles"));
        needles->setCurrentIndex(needles->findText(QStringLiteral("1344")));
        d.findChild<QPushButton *>(QStringLiteral("m_btnOk"))->click();
        return d.result();
    });
    QAction *newSize = act(QStringLiteral("Crea nuova taglia"));
    QVERIFY(newSize->isEnabled());
    newSize->trigger();
    QDlgNewProject::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    QProjectChildWindow *derived = active();
    QVERIFY(derived && derived->currentFile() == target);
    const int needles = derived->projectDoc()->projectNeedles();
    QCOMPARE(needles, 1344);
    QVERIFY(needles != needlesBefore);

    m_answers.insert(QOrvandoMessageBox::eFreeCmdStampsDiffer, QMessageBox::Yes);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdRealign, QMessageBox::Yes);
    QVERIFY(enterFreeMode(derived));
    ok = derived->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    const QVector<uchar> startCells = derived->workProjectDoc()->refFreeMode()->startStitchCells;
    QCOMPARE(startCells.size(), qsizetype(needles) * derived->projectDoc()->projectElaLines());
    QVERIFY(!act(QStringLiteral("Undo Importa comandi liberi"))->isEnabled());
    QVERIFY(!derived->canUndoFreeCmdImport());

    act(QStringLiteral("Salva"))->trigger();
    QVERIFY(!derived->isModified());
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(target, reread));
    QCOMPARE(reread.projectNeedles(), needles);
    QVERIFY(reread.refFreeMode()->startStitchCells == startCells);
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
    auto *ok = second->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();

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
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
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
    const QMap<QString, bool> after = enabledActions();
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            changed << it.key();
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String(", "))));
}

QTEST_MAIN(TstAppFreeMode)
#include "tst_appfreemode.moc"
