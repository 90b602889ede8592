// The maker's dialogs of the file commands (project browser, name for Save
// As, image export, accessory set-up, memo, report) and how a caller that
// must not block gets their answers.

#include "support/demomachine.h"

#include "core/qorvandoprompt.h"

#include "qdlgexport.h"
#include "qdlgprojectbrowser.h"
#include "qdlgprojectmemo.h"
#include "qdlgreport.h"
#include "qdlgsaveas.h"
#include "qdlgsetupacc.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectsetup.h"
#include "qorvandomachine.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// Drives the modal file dialogs and prompts without a user and checks what a caller can read back
// from them afterwards. A test installs a static hook, calls exec() or a QOrvandoPrompt function,
// and the hook plays the user: it gets the live dialog or a request, fills in values and returns
// the answer. The tests then compare the returned code, the dialog's getters and the document or
// variable the dialog writes to. Hooks are static, so they last beyond the test that set them
// until cleanup() clears them. The machine is loaded once and shared by the tests that need a
// document or a project file.
class TstFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void nothingBlocksWithoutAHook();
    void saveAsGivesTheTypedName();
    void exportHandsBackTypeAndFolder();
    void browserListsOnlyUsableProjects();
    // Qt Test calls the function with the _data suffix first, then runs the test of the same name
    // once for each row it added.
    void setupAccResult_data();
    void setupAccResult();
    void memoWritesOnAccept();
    void reportTitleFollowsTheNameRules_data();
    void reportTitleFollowsTheNameRules();
    void promptsAnsweredByTheHook();
    void saveChooserAsksAboutALink_data();
    void saveChooserAsksAboutALink();

private:
    // Returns false if the project cannot be initialised or saved. The machine name is a parameter
    // so that a project of a foreign machine can be made too.
    bool writeProject(const QString &path, const QString &machineName);
    // Loaded once in initTestCase() and never reloaded, so a value a test sets on it, such as the
    // needle count in setupAccResult(), is still there for the tests that follow.
    QOrvandoMachine m_machine;
};

void TstFileDialogs::initTestCase()
{
    QString error;
    // A failed check leaves initTestCase() at once, and Qt Test then runs none of the tests, so
    // they can rely on a loaded machine.
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QVERIFY2(m_machine.loadMachine(), qPrintable(m_machine.lastError()));
}

void TstFileDialogs::cleanup()
{
    // Runs after each test and each data row, also when a check failed and the test returned
    // early. Several hooks capture locals of their test by reference; one left installed would
    // write to variables that are gone.
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
    QDlgSaveAs::setTestHook(nullptr);
    QDlgExport::setTestHook(nullptr);
    QDlgProjectBrowser::setTestHook(nullptr);
    QDlgSetupAcc::setTestHook(nullptr);
    QDlgProjectMemo::setTestHook(nullptr);
    QDlgReport::setTestHook(nullptr);
}

bool TstFileDialogs::writeProject(const QString &path, const QString &machineName)
{
    // The name and sizes are set on a local copy, so the shared machine keeps its own.
    QMachineInfo info = m_machine.machineInfo();
    info.m_strMachineName = machineName;
    info.m_nNeedles = 24;
    info.m_nGauge = 28;
    info.m_nDiameter = 13;
    QProjectDoc doc;
    if (!doc.initProject(info, 8, QFileInfo(path).fileName()))
        return false;
    doc.compileHeader();
    // The usable project lies three folders below the browsed root (LIN7-8-4/28-GG/13-DIAM), so
    // the whole chain of folders is made before the file is saved.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return QOrvandoDoc::saveProjectFile(path, doc);
}

void TstFileDialogs::nothingBlocksWithoutAHook()
{
    // Test mode and no hook: every dialog is cancelled at once.
    QDlgSaveAs saveAs(QString(), QStringLiteral("x"));
    QCOMPARE(saveAs.exec(), int(QDialog::Rejected));
    int type = 1;
    QDlgExport exportDialog(type, QStringLiteral("/tmp"));
    QCOMPARE(exportDialog.exec(), int(QDialog::Rejected));

    // The advisors' hook can accept a dialog as it stands.
    QStringList asked;
    // QDlgSaveAs has no hook of its own here, so the request reaches the message box hook with the
    // dialog's class name as the advisor. The hook types nothing, hence newName() is still the "x"
    // given to the constructor.
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        asked << r.advisor;
        return int(QDialog::Accepted);
    });
    QCOMPARE(saveAs.exec(), int(QDialog::Accepted));
    QCOMPARE(saveAs.newName(), QStringLiteral("x"));
    QCOMPARE(asked, QStringList{QStringLiteral("QDlgSaveAs")});
}

void TstFileDialogs::saveAsGivesTheTypedName()
{
    QDlgSaveAs::setTestHook([](QDlgSaveAs &d) {
        // Two spaces on either side: newName() has to return "Maglia2" without them, while the
        // folder from the constructor comes back as it was.
        d.setNewName(QStringLiteral("  Maglia2  "));
        return int(QDialog::Accepted);
    });
    QDlgSaveAs dialog(QStringLiteral("/m/Projects"), QString());
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.newName(), QStringLiteral("Maglia2"));
    QCOMPARE(dialog.folder(), QStringLiteral("/m/Projects"));
}

void TstFileDialogs::exportHandsBackTypeAndFolder()
{
    QDlgExport::setTestHook([](QDlgExport &d) {
        d.setType(QDlgExport::eTypeJpg);
        // The trailing slash is dropped by the dialog: "/tmp/out/" is read back as "/tmp/out".
        d.setPathDst(QStringLiteral("/tmp/out/"));
        return int(QDialog::Accepted);
    });
    // The dialog takes this variable by reference and writes the choice into it when it is
    // accepted: type turns from eTypeBmp to eTypeJpg without a getter being called.
    int type = QDlgExport::eTypeBmp;
    QDlgExport dialog(type, QStringLiteral("/old"));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(type, int(QDlgExport::eTypeJpg));
    QCOMPARE(dialog.getPathDst(), QStringLiteral("/tmp/out"));

    // Cancelled: the caller's type stays.
    QDlgExport::setTestHook([](QDlgExport &d) {
        d.setType(QDlgExport::eTypeBmp);
        return int(QDialog::Rejected);
    });
    // type is still eTypeJpg from the first dialog and the hook picks eTypeBmp, so a choice
    // written back in spite of the cancel would show.
    QDlgExport again(type, QStringLiteral("/old"));
    QCOMPARE(again.exec(), int(QDialog::Rejected));
    QCOMPARE(type, int(QDlgExport::eTypeJpg));

    // An answer that accepts goes through OK's checks: no folder, no export.
    QDlgExport::setTestHook([](QDlgExport &d) {
        d.setType(QDlgExport::eTypeBmp);
        d.setPathDst(QString());
        return int(QDialog::Accepted);
    });
    QDlgExport noFolder(type, QStringLiteral("/old"));
    // The hook answered Accepted, yet exec() returns Rejected because the folder is empty, and the
    // eTypeBmp chosen along with it does not reach type.
    QCOMPARE(noFolder.exec(), int(QDialog::Rejected));
    QCOMPARE(type, int(QDlgExport::eTypeJpg));
}

void TstFileDialogs::browserListsOnlyUsableProjects()
{
    const QString root = testsupport::machineDir().path() + QStringLiteral("/browse");
    const QString good = root + QStringLiteral("/LIN7-8-4/28-GG/13-DIAM/Good.orv");
    const QString foreign = root + QStringLiteral("/Foreign.orv");
    const QString damaged = root + QStringLiteral("/Damaged.orv");
    QVERIFY(writeProject(good, QOrvandoMachine::demoMachineName()));
    // A well-formed project file, but made for another machine name: it has to be listed and yet
    // not be selectable.
    QVERIFY(writeProject(foreign, QStringLiteral("OTHER-1")));
    QFile f(damaged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a project at all");
    f.close();
    QVERIFY(testsupport::machineDir().isValid());
    QFile other(root + QStringLiteral("/notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    QDlgProjectBrowser browser(QDlgProjectBrowser::eModeOpen);
    browser.browse(root);
    // Four files lie under the root. The three .orv files are listed, Good.orv from three folders
    // down among them; notes.txt is not. Only the project of this machine can be selected.
    QCOMPARE(browser.listedProjects().size(), 3);
    QCOMPARE(browser.selectableProjects(), QStringList{good});
    QVERIFY(!browser.selectProject(foreign));
    QVERIFY(!browser.selectProject(damaged));
    // Checked before the good project is selected, so it shows that the two refused selections
    // left nothing behind.
    QVERIFY(browser.selectedProj().isEmpty());
    QVERIFY(browser.selectProject(good));
    QCOMPARE(browser.selectedProj(), good);

    // The hook selects through selectProject() and cancels when that fails, so a refused project
    // makes the exec() check below fail. browse() has to come before exec(), as the hook picks
    // from the list it fills.
    QDlgProjectBrowser::setTestHook([&](QDlgProjectBrowser &b) {
        return b.selectProject(good) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QDlgProjectBrowser second(QDlgProjectBrowser::eModePickSource);
    second.browse(root);
    QCOMPARE(second.exec(), int(QDialog::Accepted));
    QCOMPARE(second.selectedProj(), good);
}

void TstFileDialogs::setupAccResult_data()
{
    QTest::addColumn<bool>("newSetup");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("change");
    // What exec() returns: 1 when there is a set-up to take over, because it is new or was
    // changed, and 0 otherwise, even though the hook accepts in every row.
    QTest::addColumn<int>("expected");
    QTest::newRow("new set-up, no change") << true << true << false << 1;
    QTest::newRow("changed") << false << true << true << 1;
    QTest::newRow("unchanged") << false << true << false << 0;
    QTest::newRow("read-only") << false << false << true << 0;
}

void TstFileDialogs::setupAccResult()
{
    QFETCH(bool, newSetup);
    QFETCH(bool, editable);
    QFETCH(bool, change);
    QFETCH(int, expected);
    QOrvandoDoc doc(&m_machine);
    // Set before createProjectDoc(), which is handed this machine to make the project from.
    m_machine.m_nNeedles = 24;
    QVERIFY(doc.createProjectDoc(QStringLiteral("acc.orv"), 8, &m_machine));
    doc.initAccSetupDef();
    // Bit 0 of the feed's value is the tick that setFeederChecked() sets. It is read after
    // initAccSetupDef(), so it is the state the dialog starts from.
    const bool before = doc.refProjectDoc()->refProjectSetup()->getAlimSetup(QProjectSetup::AlimVMap, 2) & 1;
    QDlgSetupAcc::setTestHook([&](QDlgSetupAcc &d) {
        // The tick is turned round rather than set to a fixed value, so the change is a real one
        // whatever the default is.
        if (change)
            d.setFeederChecked(2, QProjectSetup::AlimVMap, !before);
        return int(QDialog::Accepted);
    });
    QDlgSetupAcc dialog(&doc, newSetup, editable);
    // Feed 2 is the one the hook changes, so it has to exist before exec() runs the hook.
    QVERIFY(dialog.feeds() > 2);
    QCOMPARE(dialog.exec(), expected);
    const bool after = doc.refProjectDoc()->refProjectSetup()->getAlimSetup(QProjectSetup::AlimVMap, 2) & 1;
    // The read-only row tries the change as well: the hook flips the tick, but the document has to
    // keep the old value.
    QCOMPARE(after, (change && editable) ? !before : before);
}

void TstFileDialogs::memoWritesOnAccept()
{
    QOrvandoDoc doc(&m_machine);
    doc.refProjectDoc()->refDocInfo()->setMemo(QStringLiteral("old"));
    QDlgProjectMemo::setTestHook([](QDlgProjectMemo &d) {
        // The text is typed and then the dialog is cancelled: the document has to keep "old", so
        // typing alone must not write to it.
        d.setMemoText(QStringLiteral("new"));
        return int(QDialog::Rejected);
    });
    QDlgProjectMemo cancelled(&doc, nullptr, false);
    QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
    QCOMPARE(doc.refProjectDoc()->refDocInfo()->getMemo(), QStringLiteral("old"));

    QDlgProjectMemo::setTestHook([](QDlgProjectMemo &d) {
        d.setMemoText(QStringLiteral("new"));
        return int(QDialog::Accepted);
    });
    QDlgProjectMemo accepted(&doc, nullptr, false);
    QCOMPARE(accepted.exec(), int(QDialog::Accepted));
    QCOMPARE(doc.refProjectDoc()->refDocInfo()->getMemo(), QStringLiteral("new"));

    // While the article build is open the memo is only shown.
    QDlgProjectMemo readOnly(&doc, nullptr, true);
    QVERIFY(readOnly.isReadOnly());
    readOnly.exec();
    QCOMPARE(doc.refProjectDoc()->refDocInfo()->getMemo(), QStringLiteral("new"));
}

void TstFileDialogs::reportTitleFollowsTheNameRules_data()
{
    // title is what the hook types, expected what exec() returns, and stored the project's title
    // afterwards. An empty title and an illegal one both give 0 and keep "Report"; only the
    // advisor count tells them apart.
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("advisors"); // illegal-name advisors shown
    QTest::newRow("good") << "Calza01" << 1 << "Calza01" << 0;
    QTest::newRow("unchanged") << "" << 0 << "Report" << 0;
    QTest::newRow("separator") << "a/b" << 0 << "Report" << 1;
    QTest::newRow("parent folder") << ".." << 0 << "Report" << 1;
    // U+4E2D lies above U+00FF, the last character of Latin-1.
    QTest::newRow("outside Latin-1") << QStringLiteral("\u4e2d") << 0 << "Report" << 1;
}

void TstFileDialogs::reportTitleFollowsTheNameRules()
{
    QFETCH(QString, title);
    QFETCH(int, expected);
    QFETCH(QString, stored);
    QFETCH(int, advisors);
    QOrvandoDoc doc(&m_machine);
    // The document's name carries the suffix, and projectTitle() gives it without: "Report.orv"
    // reads as "Report", the stored value of the refused rows.
    doc.refProjectDoc()->refDocInfo()->setName(QStringLiteral("Report.orv"));
    int shown = 0;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        // Only this advisor is counted; another one would be answered with Ok and not show in the
        // number.
        if (r.advisor == QLatin1String("execIllegalNameAdvisor"))
            ++shown;
        return int(QMessageBox::Ok);
    });
    // Two hooks work together: this one types the title and accepts the dialog, and the message
    // box hook answers the advisor raised by the name check during exec().
    QDlgReport::setTestHook([&](QDlgReport &d) {
        d.setTitleText(title);
        return int(QDialog::Accepted);
    });
    QDlgReport dialog(&doc, false);
    QVERIFY(dialog.reportText().contains(QStringLiteral("Report.orv")));
    QCOMPARE(dialog.exec(), expected);
    QCOMPARE(doc.refProjectDoc()->projectTitle(), stored);
    QCOMPARE(shown, advisors);
}

void TstFileDialogs::promptsAnsweredByTheHook()
{
    // Test mode without a hook: choosers are cancelled, questions take
    // their default, menus are dismissed.
    QVERIFY(QOrvandoPrompt::getSaveFileName(nullptr, QStringLiteral("c"), QStringLiteral("/tmp"), QString()).isEmpty());
    // The answer is an index into the list of buttons, not a button code. The default given is 1,
    // the second button, and so is the result.
    QCOMPARE(QOrvandoPrompt::question(nullptr, QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                                      {{QStringLiteral("A"), QMessageBox::AcceptRole},
                                       {QStringLiteral("B"), QMessageBox::RejectRole}},
                                      1),
             1);
    QMenu menu;
    menu.addAction(QStringLiteral("one"));
    QCOMPARE(QOrvandoPrompt::popupMenu(&menu, QPoint()), -1);

    // Outside test mode a headless run (offscreen here) shows nothing either.
    QStandardPaths::setTestModeEnabled(false);
    const int headless = QOrvandoPrompt::question(nullptr, QMessageBox::Warning, QStringLiteral("t"),
                                                  QStringLiteral("x"), {{QStringLiteral("A"), QMessageBox::AcceptRole}},
                                                  0);
    // Test mode is switched back on before the result is compared, since a failing QCOMPARE
    // returns at once and would leave it off for the tests that follow.
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(headless, 0);

    QList<QOrvandoPromptRequest> seen;
    // The return type is spelled out because the branches return an int or a string, from which a
    // lambda could not deduce one type.
    QOrvandoPrompt::setTestHook([&](const QOrvandoPromptRequest &r) -> QVariant {
        seen << r;
        if (r.kind == QOrvandoPromptRequest::eMenu)
            return 5; // out of range: dismissed
        if (r.kind == QOrvandoPromptRequest::eSaveFile)
            return QStringLiteral("/tmp/a.orv");
        return 0;
    });
    QCOMPARE(QOrvandoPrompt::getSaveFileName(nullptr, QStringLiteral("c"), QStringLiteral("/s"), QStringLiteral("f")),
             QStringLiteral("/tmp/a.orv"));
    QCOMPARE(seen.last().folder, QStringLiteral("/s"));
    // The menu has one action, so 0 is its only valid index; the hook's 5 is turned into -1, the
    // same as a dismissed menu.
    QCOMPARE(QOrvandoPrompt::popupMenu(&menu, QPoint()), -1);
    QCOMPARE(seen.last().choices, QStringList{QStringLiteral("one")});
}

void TstFileDialogs::saveChooserAsksAboutALink_data()
{
    // A question is due when something lies at the completed name and the chooser could not notice
    // it: typed bare, "passi" is not yet "passi.ofm", and a dangling link leads to no file.
    QTest::addColumn<QString>("at"); // what lies at the name completed
    QTest::addColumn<bool>("bare");  // typed without its suffix
    QTest::addColumn<bool>("asked");
    QTest::newRow("a link to a file, typed bare") << "link" << true << true;
    QTest::newRow("a dangling link, typed bare") << "dangling" << true << true;
    QTest::newRow("a dangling link, typed whole") << "dangling" << false << true;
    // The chooser itself asked about a name that leads to a file.
    QTest::newRow("a link to a file, typed whole") << "link" << false << false;
    QTest::newRow("a file, typed bare") << "file" << true << true;
    QTest::newRow("nothing, typed bare") << "" << true << false;
    QTest::newRow("nothing, typed whole") << "" << false << false;
}

// The save chooser asks "esiste già" about a name that is a link, dangling
// or not, that the chooser did not ask about; "No" brings the chooser back.
void TstFileDialogs::saveChooserAsksAboutALink()
{
    QFETCH(QString, at);
    QFETCH(bool, bare);
    QFETCH(bool, asked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("passi.ofm"));
    const QString letter = dir.filePath(QStringLiteral("lettera.txt"));
    {
        // The inner block closes the empty file before it is linked to or copied.
        QFile f(letter);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // In each case the entry made is "passi.ofm" itself. The target of the dangling link,
    // "nessuno.ofm", is never created, and an empty value leaves the name free.
    if (at == QLatin1String("link"))
        QVERIFY(QFile::link(letter, name));
    else if (at == QLatin1String("dangling"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nessuno.ofm")), name));
    else if (at == QLatin1String("file"))
        QVERIFY(QFile::copy(letter, name));
    QStringList questions;
    int choosers = 0;
    QOrvandoPrompt::setTestHook([&](const QOrvandoPromptRequest &r) -> QVariant {
        if (r.kind == QOrvandoPromptRequest::eQuestion) {
            questions << r.text;
            return 1; // No
        }
        // The count goes up only for save choosers, as && stops at other kinds. The first chooser
        // gets the name and a later one is cancelled with an empty string; otherwise each "No"
        // would bring back the same name without end.
        if (r.kind == QOrvandoPromptRequest::eSaveFile && choosers++ == 0)
            return bare ? dir.filePath(QStringLiteral("passi")) : name;
        return QString();
    });
    // The last argument is the suffix that completes a bare "passi" to "passi.ofm".
    const QString chosen = QOrvandoPrompt::getSaveFileName(nullptr, QStringLiteral("c"), dir.path(),
                                                          QStringLiteral("f"), QStringLiteral(".ofm"));
    if (asked) {
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(QStringLiteral("esiste già"))
                     && questions.first().contains(QDir::toNativeSeparators(name)),
                 qPrintable(questions.first()));
        // The first chooser gave the name, "No" opened the second, and its cancel makes the whole
        // call return an empty string.
        QCOMPARE(choosers, 2);
        QCOMPARE(chosen, QString());
    } else {
        QCOMPARE(questions, QStringList());
        // Also holds for the bare row with nothing there: the caller gets the completed name, not
        // the one typed.
        QCOMPARE(chosen, name);
    }
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it.
QTEST_MAIN(TstFileDialogs)
#include "tst_filedialogs.moc"
