/*
 * Runs the main window through free-command mode on throwaway copies of the demo project. setUp
 * starts a window and makes the copies, and tearDown closes the one and deletes the others. In
 * between, openInFreeMode chains opening, entering and confirming, and layCommand puts a command
 * point through the drawing's context menu. Advisor questions never reach a user: each is logged
 * in m_advisors and answered from m_answers by case number, or else by its default button.
 * checkCloseAsksOnce joins these pieces to check what a close asks, keeps and saves.
 */
#include "freemodewindowfixture.h"

#include "support/demomachine.h"
#include "support/eventloop.h"
#include "support/keptsettings.h"
#include "support/mainwindowfixture.h"
#include "support/onscreen.h"
#include "support/projectsreadonce.h"

#include "core/qorvandoprompt.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgassociamgl.h"
#include "qdlgcmddevice.h"
#include "qdlgfreecmdreport.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qdlgprojectmemo.h"
#include "qdlgrepositorybrowser.h"
#include "qdlgvellknitdata.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectarchive.h"
#include "qmoduleassociations.h"
#include "qmoduledocm.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

FreeModeWindowFixture::FreeModeWindowFixture() = default;
FreeModeWindowFixture::~FreeModeWindowFixture() = default;

QProjectChildWindow *FreeModeWindowFixture::active() const
{
    return qobject_cast<QProjectChildWindow *>(m_window->mdiArea()->activeChild());
}

QAction *FreeModeWindowFixture::act(const QString &text) const
{
    return m_window->actionByText(text);
}

void FreeModeWindowFixture::setUpOnce()
{
    testsupport::isolate();
    QOrvandoRegistry().setMachinePath(QString());
    QOrvandoRegistry().setLanguage(0);
    // Prompts get an invalid QVariant, so none waits for a user; exportSteps puts its own answer
    // in place for the time of one export.
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    // Created after the machine path and language are written and before any main window exists;
    // setUp puts these settings back ahead of each window.
    m_settings.reset(new testsupport::KeptSettings);
}

void FreeModeWindowFixture::setUp()
{
    m_advisors.clear();
    m_answers.clear();
    // Set before the main window starts, so questions raised by its start are logged and answered
    // as well.
    answerAdvisors();
    // Each case's main window starts from the settings the first one
    // started from: a main window keeps its placement and its docks' state
    // there at its close, and a case after one that left a project's docks
    // shown would otherwise start with them laid out, the layout items of
    // the docks it adds then left behind at its end.
    QVERIFY(m_settings && m_settings->putBack());
    QVERIFY(startMainWindow());
    const QString machine = QOrvandoRegistry().getMachinePath();
    m_demo = QOrvandoCom::makeConfigGaugeDiamPath(machine + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                                  QStringLiteral("LIN7-8-4"), 28, 13)
             + QStringLiteral("/DEMO-Rombi.orv");
    QVERIFY2(QFileInfo(m_demo).isFile(), qPrintable(m_demo));
    // The demonstration is read once for the program: each case's copy, as
    // long as it holds the demonstration's bytes, opens in a window of its
    // own with a fresh copy of what that read gave.
    if (!m_reads) {
        m_reads.reset(new testsupport::ProjectsReadOnce);
        QVERIFY2(m_reads->keep(m_demo), qPrintable(m_demo));
    }
    // A copy outside the demonstration's name: it is saved over.
    m_copy = QFileInfo(m_demo).absolutePath() + QStringLiteral("/Rombi-libero.orv");
    m_second = QFileInfo(m_demo).absolutePath() + QStringLiteral("/Rombi-secondo.orv");
    // Leftovers of an interrupted run are removed first, as QFile::copy refuses an existing
    // target. The copy takes over the source's permissions, so write access is given explicitly
    // for the cases that save over it.
    for (const QString &copy : {m_copy, m_second}) {
        QFile::remove(copy);
        QVERIFY(QFile::copy(m_demo, copy));
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

bool FreeModeWindowFixture::startMainWindow()
{
    // The old window is destroyed on a line of its own: with a single reset the new one would be
    // built while the old still stood, both on the same m_scene.
    m_window.reset();
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    if (!m_window->init(QStringList()))
        return false;
    m_window->postInit();
    m_window->show();
    return true;
}

void FreeModeWindowFixture::tearDown()
{
    m_answers.insert(2, QMessageBox::No); // leave without keeping anything
    if (m_window) {
        // An open report holds up the close with a question of its own, as checkCloseAsksOnce
        // shows, so it is hidden before the window is asked to close.
        if (QProjectChildWindow *w = active())
            if (QProjectFreeModeManager *m = w->freeModeManager())
                if (m->m_pDlgReport)
                    m->m_pDlgReport->hide();
        m_window->close();
    }
    // Destroyed before the hooks are cleared, so a question raised on the way out is still
    // answered.
    m_window.reset();
    QOrvandoMessageBox::setTestHook({});
    QDlgVellKnitData::setTestHook({});
    QDlgFreeModeDocExport::setTestHook({});
    QDlgFreeModeDocImport::setTestHook({});
    QDlgRepositoryBrowser::setTestHook({});
    QDlgProjectMemo::setTestHook({});
    QDlgAssociaMgl::setTestHook({});
    QDlgNewProject::setTestHook(nullptr);
    // Prompts go back to the invalid answer instead of losing their hook, since setUpOnce installs
    // it only once and the next case counts on it.
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    QFile::remove(m_copy);
    QFile::remove(m_second);
}

// The answers are looked up when a question comes, so a case may change m_answers at any time.
// Only execFreeCmdModeAdvisor is matched, because the case numbers alone do not tell one advisor
// from another.
void FreeModeWindowFixture::answerAdvisors()
{
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_advisors.append(r);
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && m_answers.contains(r.caseNo))
            return m_answers.value(r.caseNo);
        return int(r.defaultButton);
    });
}

// Counts the questions logged since m_advisors was last cleared, by setUp or by the case itself.
int FreeModeWindowFixture::asked(int caseNo) const
{
    int n = 0;
    for (const QOrvandoAdvisorRequest &r : m_advisors)
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == caseNo)
            ++n;
    return n;
}

QProjectChildWindow *FreeModeWindowFixture::openDemo()
{
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_copy);
    QProjectChildWindow *w = active();
    // A failed load could leave an earlier project in front, so the file name is compared too and
    // not just the presence of a window.
    if (!w || w->currentFile() != m_copy)
        return nullptr;
    // The demo's commands are confirmed as they come: free-command mode can
    // be entered right away.
    if (!w->projectDoc()->hasProjectCommandConfirmed())
        return nullptr;
    // Starts the case unmodified, so a later isModified comes from what the case did. The menus
    // are refreshed next because enterFreeMode reads whether its action is enabled.
    w->setModified(false, 0);
    m_window->updateMenus(true);
    return w;
}

// Answers case 0 with Yes and lifts the lock first when there is one. Both the document and the
// window must report the mode. The dock's OK is still pending afterwards; confirmEntry clicks it.
bool FreeModeWindowFixture::enterFreeMode(QProjectChildWindow *w)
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

bool FreeModeWindowFixture::confirmEntry(QProjectChildWindow *w)
{
    auto *ok = w->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    if (!ok || !ok->isEnabled()) {
        qWarning("butOk not enabled");
        return false;
    }
    ok->click();
    return true;
}

// Gives the window with the entry confirmed, or null with a warning that names the step that
// failed.
QProjectChildWindow *FreeModeWindowFixture::openInFreeMode()
{
    QProjectChildWindow *w = openDemo();
    if (!w) {
        qWarning("the demo project did not open");
        return nullptr;
    }
    if (!enterFreeMode(w)) {
        qWarning("free-command mode not entered");
        return nullptr;
    }
    return confirmEntry(w) ? w : nullptr;
}

// Inserts a command point at needle 20, 17 lines past getCaricoLines(), and reports where. The
// out-parameters are also written when the insertion fails, but not on the early returns, so they
// are to be used only after true.
bool FreeModeWindowFixture::layCommand(QProjectChildWindow *w, QMacDeviceInfo **device, int *at, int *row)
{
    QProjectDoc *work = w->workProjectDoc();
    if (!work)
        return false;
    constexpr int kLin = 5;
    QMacDeviceInfo *lin = w->workDoc()->refMachine()->refMacCommand()->refDeviceInfo(1, kLin);
    if (!lin)
        return false;
    const int needle = 20;
    const int line = work->getCaricoLines() + 17;
    // An occupied place is refused, so finding the point at the end proves that this call laid it.
    if (work->refCommands()->hasCommandPoint(kLin, needle, line))
        return false;
    // The entry opens the device dialog while the menu call is still running, so its answer must
    // be in place beforehand.
    QDlgCmdDevice::setTestHook([](QDlgCmdDevice &) { return 1; });
    const bool picked = commandMenu(w, kLin, needle, line, QStringLiteral("&Inserisci"));
    QDlgCmdDevice::setTestHook({});
    *device = lin;
    *at = needle;
    *row = line;
    // The work document is asked for again instead of reusing the pointer taken before the command
    // ran.
    return picked && w->workProjectDoc()->refCommands()->hasCommandPoint(kLin, needle, line);
}

// Opens the drawing's context menu on a command point and picks the entry whose text matches
// exactly, ampersand included. True means that the entry was offered and picked, not that its
// command succeeded.
bool FreeModeWindowFixture::commandMenu(QProjectChildWindow *w, int type, int needle, int line, const QString &text)
{
    QProjectView *v = w->projectView();
    QProjectDoc *work = w->workProjectDoc();
    // The view must be showing the work document, or the cell would be reckoned on another
    // drawing.
    if (!v || !work || v->projectDoc() != work)
        return false;
    QMacCommand *catalogue = w->workDoc()->refMachine()->refMacCommand();
    if (!catalogue->refDeviceInfo(1, type))
        return false;
    work->currentCommandDevice = catalogue->indexOfDeviceInfo(1, type);
    bool found = false;
    // Returning null picks nothing from the menu. The hook holds found by reference and is
    // therefore cleared before the function returns.
    QProjectView::setMenuHook([text, &found](QMenu &menu) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text() == text) {
                found = true;
                return a;
            }
        return nullptr;
    });
    // Scrolls the cell towards the middle, then reads the bars back because they stop at their
    // ends. At zoom 4 with a viewport 600 wide, cell 100 asks for 400 - 300 = 100 and is hit at
    // 402 - 100 = 302; cell 10 asks for -260, gets 0 and is hit at 42.
    const int z = v->zoom();
    const QPoint cell = v->cellOfCommand(QPoint(needle, line));
    v->horizontalScrollBar()->setValue(cell.x() * z - v->viewport()->width() / 2);
    v->verticalScrollBar()->setValue(cell.y() * z - v->viewport()->height() / 2);
    const QPoint pos(cell.x() * z + z / 2 - v->horizontalScrollBar()->value(),
                     cell.y() * z + z / 2 - v->verticalScrollBar()->value());
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, v->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(v->viewport(), &event);
    QProjectView::setMenuHook({});
    return found;
}

// Keyed by text: actions without one are left out, and of several sharing a text the last one
// found counts.
QMap<QString, bool> FreeModeWindowFixture::enabledActions() const
{
    QMap<QString, bool> enabled;
    for (QAction *a : m_window->findChildren<QAction *>())
        if (!a->text().isEmpty())
            enabled.insert(a->text(), a->isEnabled());
    return enabled;
}

QStringList FreeModeWindowFixture::changedActions(const QMap<QString, bool> &before) const
{
    const QMap<QString, bool> now = enabledActions();
    QStringList changed;
    // Only the actions known before are compared. One that has since gone reads as disabled and so
    // shows up only if it was enabled; a new one is not reported.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (now.value(it.key()) != it.value())
            changed << QStringLiteral("%1 (%2)").arg(it.key(), it.value() ? "was enabled" : "was disabled");
    return changed;
}

// Works on a copy of row 0, which takes effect only once setRow hands it back to the dialog.
void FreeModeWindowFixture::changeFirstVellRow(QDlgVellGradients &d)
{
    QDlgVellGradients::Row r = d.row(0);
    r.neutral = false;
    r.horizontal = true;
    r.start = 20;
    r.end = 70;
    d.setRow(r);
}

// An empty result stands for a file that could not be opened as well as for an empty one.
QByteArray FreeModeWindowFixture::copyBytes() const
{
    QFile f(m_copy);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Closes in the way named by a test row. True means that the action was triggered, not that the
// window closed: the questions may have kept it open.
bool FreeModeWindowFixture::closeBy(const QString &way, QProjectChildWindow *w)
{
    // The entry is recognised by the platform's Close shortcuts, so its wording does not matter.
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
        // Uses another project window that is already open, or loads the second copy if there is
        // none. Either way that copy must end up active, so that the quit starts with w behind it.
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
    // Both "Esci" and "Esci, another in front" trigger the same action, and a way not listed here
    // is taken as the action's own text.
    const QString text = way == QLatin1String("Chiudi tutto") ? QStringLiteral("Chiudi &Tutto")
                         : way.startsWith(QLatin1String("Esci")) ? QStringLiteral("Esci")
                                                                 : way;
    QAction *action = act(text);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

// To be called before openDemo, which opens m_copy and compares the window's file with it. m_copy
// follows the rename, so tearDown deletes the file under its new name.
bool FreeModeWindowFixture::giveTheCopyAProtectedName()
{
    const QString named = QFileInfo(m_copy).absolutePath() + QStringLiteral("/DEMO-libero.orv");
    QFile::remove(named);
    if (!QFile::rename(m_copy, named))
        return false;
    m_copy = named;
    return true;
}

bool FreeModeWindowFixture::applyAndConfirm(QProjectChildWindow *w)
{
    // The order matters: OK is tested only after Apply has been clicked, since applying is what
    // leaves the OK pending.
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

// The same number of steps is exported and imported; only the first step may differ between the
// two.
bool FreeModeWindowFixture::exportAndImport(const QString &folder, int exportFirst, int count, int importFirst)
{
    const QString file = exportSteps(folder, exportFirst, count);
    return !file.isEmpty() && importSteps(folder, file, importFirst, count);
}

QString FreeModeWindowFixture::exportSteps(const QString &folder, int first, int count)
{
    const QString file = QDir(folder).filePath(QStringLiteral("passi.ofm"));
    // With the old file gone, the file's existence after the trigger shows that this export wrote
    // it.
    QFile::remove(file);
    QDlgFreeModeDocExport::setTestHook([first, count](QDlgFreeModeDocExport &d) {
        d.setSteps(first, count);
        return 1;
    });
    QOrvandoPrompt::setTestHook([file](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(file) : QVariant();
    });
    QAction *exporting = act(QStringLiteral("Esporta passi"));
    if (!exporting->isEnabled())
        return QString();
    exporting->trigger();
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    return QFileInfo::exists(file) ? file : QString();
}

bool FreeModeWindowFixture::importSteps(const QString &folder, const QString &file, int first, int count)
{
    QDlgRepositoryBrowser::setTestHook([folder, file](QDlgRepositoryBrowser &b) {
        b.browse(folder);
        // A file that the browser does not list answers 0, so no document is taken from it.
        return b.selectDoc(file) ? 1 : 0;
    });
    QDlgFreeModeDocImport::setTestHook([first, count](QDlgFreeModeDocImport &d) {
        d.setSteps(first, count);
        return 1;
    });
    QAction *import = act(QStringLiteral("Importa passi"));
    if (!import->isEnabled())
        return false;
    import->trigger();
    // Judged by its effect: the active window must offer to undo an import.
    return active() && active()->canUndoFreeCmdImport();
}

// Crosses each way of closing with four states of the dock: two ways give eight rows, named like
// "Esci, OK".
void FreeModeWindowFixture::addCloseRows(const QStringList &ways)
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pending");
    for (const QString &way : ways)
        for (const char *pending : {"Applica", "OK", "OK as entered", "report open"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(way, QLatin1String(pending))))
                << way << QString::fromUtf8(pending);
}

// Closes the same window twice. The first time the answers keep it open, and it must come out
// unchanged to the pixel; the second time everything is agreed to, and the file is read back. Each
// question that applies must come exactly once per attempt.
void FreeModeWindowFixture::checkCloseAsksOnce()
{
    QFETCH(QString, way);
    QFETCH(QString, pending);
    // Loaded ahead of the copy, so that the copy opens in front and closeBy later finds this one
    // to bring forward.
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
    // dockCase is the dock question the close should raise. It is -1 for the report row, where the
    // dock holds nothing and the open report is what stops the close.
    int dockCase = QOrvandoMessageBox::eFreeCmdOkPending;
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    if (laid) {
        QVERIFY(confirmEntry(w));
        QVERIFY(layCommand(w, &lin, &needle, &line));
        QVERIFY(w->isModified());
        dockCase = QOrvandoMessageBox::eFreeCmdApplyEnabled;
    }
    if (pending == QLatin1String("OK")) {
        auto *apply = dock->findChild<QPushButton *>(QStringLiteral("butApplica"));
        QVERIFY(apply && apply->isEnabled());
        // Applying moves the pending state on: the Apply button goes disabled and the OK becomes
        // pending, so a different question is expected.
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
    // No has two meanings here: to the modified question it drops the changes, to the dock's cases
    // it keeps the window open.
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, QMessageBox::No);
    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::No);
    QVERIFY(closeBy(way, w));
    // A closed window would be deleted by a posted event, so those are delivered before the
    // QPointer is trusted to show that it still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing);
    QVERIFY(m_window->isVisible());
    QCOMPARE(active(), w);
    // An open report stops the close before the modified question, though there are changes.
    // Without it, changes are asked about once and the dock once; the row confirmed by nobody has
    // no changes and gets only the dock's question.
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
    // The window that stood behind comes back to the front as it was, its
    // drawing where it was left.
    testsupport::settle();
    const QImage after = w->grab().toImage();
    QCOMPARE(after.size(), before.size());
    const int differ = testsupport::changedPixels(after, before);
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels changed").arg(differ)));

    // Agreed to everything: closed with one question each, the changes kept.
    if (QProjectFreeModeManager *manager = w->freeModeManager(); manager && manager->m_pDlgReport)
        manager->m_pDlgReport->reject();
    QVERIFY(!w->isFreeCmdReportOpen());
    // Emptied so that the counts below cover the second attempt alone.
    m_advisors.clear();
    for (int caseNo : {2, 3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    QVERIFY(closeBy(way, w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);
    // The quit action takes the main window along; the other ways leave it standing.
    QCOMPARE(m_window->isVisible(), !way.startsWith(QLatin1String("Esci")));
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdModified), modified ? 1 : 0);
    for (int caseNo : {3, 4, 5, 6})
        QCOMPARE(asked(caseNo), caseNo == dockCase ? 1 : 0);
    // What the dock held unconfirmed is gone; what was confirmed is saved.
    if (laid) {
        QProjectDoc reread;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
        QVERIFY(reread.isFreeCmdMode());
        // Only the report row clicked both Apply and OK, so only there is the point in the saved
        // file. In the other laid rows it was still held by the dock and is lost, even with every
        // question answered Yes.
        QCOMPARE(reread.refFreeMode()->freeCommands.hasCommandPoint(5, needle, line), dockCase < 0);
    }
}

// Writes to the file on disk, so it belongs before openDemo. Association 1 gives the module's name
// from its first entry; the call fails when there is no association or no name, since value(0) of
// an empty list is an empty string.
bool FreeModeWindowFixture::giveTheCopyItsModule()
{
    QProjectDoc doc;
    if (!QOrvandoDoc::loadProjectFile(m_copy, doc))
        return false;
    const QModuleMglAssociation *a = doc.refFreeMode()->refModuleMglAssociation(1);
    const QString module = a ? a->listModulesAssociated().value(0) : QString();
    QModuleDocM pattern(4, 2);
    pattern.setCell(1, 0, quint8(2));
    return !module.isEmpty() && doc.refProjectArchive()->addFile(module, pattern.data())
           && QOrvandoDoc::saveProjectFile(m_copy, doc);
}

QMap<QString, QByteArray> FreeModeWindowFixture::folderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and system files count too, subfolders do not. A file that cannot be read is entered
    // as "?", which sets it apart from an empty one.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(entry.filePath());
        files.insert(entry.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return files;
}

// Has the same shape as folderFiles, names to contents, but reads from the archive of a loaded
// document.
QMap<QString, QByteArray> FreeModeWindowFixture::archiveFiles(QProjectDoc &doc)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : doc.refProjectArchive()->listFiles())
        files.insert(name, doc.refProjectArchive()->file(name));
    return files;
}
