// What a project keeps of a free-command session: leaving the mode without
// the changes drops every change made in it, down to the file saved on the
// way out (the Vell colour data, the pattern files of the archive folder,
// an import's modules); "No" to size control at "Salva con nome" holds
// through the next OK and save.

#include "freemodewindowfixture.h"

#include "core/qorvandoprompt.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdatavellali.h"
#include "qdatavellknit.h"
#include "qdlgmodulebrowser.h"
#include "qdlgmodulemglmanage.h"
#include "qdlgnewname.h"
#include "qdlgopzionipat.h"
#include "qdlgvellalimdata.h"
#include "qdlgvellknitdata.h"
#include "qmacdeviceinfo.h"
#include "qmoduledocm.h"
#include "qmodulemanage.h"
#include "qmodulemglassociation.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectscs.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Clicks the button with that object name and hands back the dialog's result, so a test hook can
// return it as if a user had closed the dialog. With no such button nothing is clicked and the
// result is returned as it stands.
int press(QDialog &dialog, const char *button)
{
    if (auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
    return dialog.result();
}

} // namespace

// Two data-driven tests on one copy of a project: each changes it through the menu actions, with
// test hooks answering the dialogs, then rereads the saved file from disk to see what was kept.
class TstAppFreeModeLeave : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup();
    void leavingWithoutTheChanges_data();
    void leavingWithoutTheChanges();
    void sizeControlDroppedAtSaveAs_data();
    void sizeControlDroppedAtSaveAs();

private:
    // The second project file that "Salva con nome" writes. It is a member so that cleanup() can
    // remove it even when a failed check ends the test early; it stays empty in the rows that do
    // not save under a new name.
    QString m_saveAsTarget;
};

// Qt Test calls this after every row, failed ones too. The hooks are static, so one left in place
// would go on answering the dialogs of later rows.
void TstAppFreeModeLeave::cleanup()
{
    tearDown();
    QDlgVellAlimData::setTestHook({});
    QDlgOpzioniPat::setTestHook({});
    QDlgNewName::setTestHook({});
    QDlgModuleBrowser::setTestHook({});
    QDlgModuleMglManage::setTestHook({});
    if (!m_saveAsTarget.isEmpty())
        QFile::remove(m_saveAsTarget);
    m_saveAsTarget.clear();
}

void TstAppFreeModeLeave::leavingWithoutTheChanges_data()
{
    // The first four values are matched by name in the test. "import" is not: it is what the last
    // else branch handles, so a new row needs its own branch before that one or it will run as an
    // import.
    QTest::addColumn<QString>("change");
    QTest::newRow("Assegna colori, VellKnit") << QStringLiteral("VellKnit");
    QTest::newRow("Assegna colori, VellMap") << QStringLiteral("VellMap");
    QTest::newRow("Gestione PAT maglia, a new pattern") << QStringLiteral("new pattern");
    QTest::newRow("Gestione PAT maglia, a pattern edited") << QStringLiteral("pattern edited");
    QTest::newRow("Importa passi, its modules") << QStringLiteral("import");
}

// A change made in free-command mode, confirmed, then the mode left with
// No to "keep the changes?": the file saved on the way out reads back as it
// was before the mode, and the archive folder holds what it held.
void TstAppFreeModeLeave::leavingWithoutTheChanges()
{
    QFETCH(QString, change);
    {
        // The archive carries a stitch pattern, and the module that steps 7
        // to 9 are associated with.
        QProjectDoc doc;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, doc));
        // Only cell (1, 0) is set here. The row that edits the pattern changes cell (0, 0).
        QModuleDocM pattern(4, 2);
        pattern.setCell(1, 0, quint8(QDlgModuleMglManage::eTuck));
        QVERIFY(doc.refProjectArchive()->addFile(QStringLiteral("costa.mmg"), pattern.data()));
        // value(0) gives an empty name when nothing is associated, which the next check turns into
        // a failure here, not in the import much later.
        const QString module = doc.refFreeMode()->refModuleMglAssociation(1)->listModulesAssociated().value(0);
        QVERIFY(!module.isEmpty());
        QVERIFY(doc.refProjectArchive()->addFile(module, pattern.data()));
        QVERIFY(QOrvandoDoc::saveProjectFile(m_copy, doc));
    }
    // Read after the two files were added, so the reference for the comparisons at the end
    // includes them.
    QProjectDoc before;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, before));
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    const QString folder = w->projectDoc()->getProjArchDir();
    const QMap<QString, QByteArray> folderBefore = folderFiles(folder);
    // The folder starts out equal to the file's archive, which lets folderBefore serve as the
    // reference for both at the end.
    QCOMPARE(folderBefore, archiveFiles(before));
    QTemporaryDir outside;
    QVERIFY(outside.isValid());

    if (change == QLatin1String("VellKnit") || change == QLatin1String("VellMap")) {
        const bool knit = change == QLatin1String("VellKnit");
        w->setPlane(knit ? 1 : 2);
        m_window->updateMenus(true);
        QAction *assign = act(QStringLiteral("Assegna colori"));
        QVERIFY(assign->isEnabled());
        // Both dialogs get a hook, so the action is answered on either plane. Each hook changes a
        // row before accepting, as accepting alone would leave nothing to drop.
        QDlgVellKnitData::setTestHook([](QDlgVellKnitData &d) {
            changeFirstVellRow(d);
            d.accept();
            return 1;
        });
        QDlgVellAlimData::setTestHook([](QDlgVellAlimData &d) {
            changeFirstVellRow(d);
            d.accept();
            return 1;
        });
        assign->trigger();
        // The change must have reached the open project, compared by content and not by pointer.
        // Otherwise the equality checked after leaving would hold without proving anything.
        if (knit)
            QVERIFY(*w->projectDoc()->refDataVellKnit() != *before.refDataVellKnit());
        else
            QVERIFY(*w->projectDoc()->refDataVellAli() != *before.refDataVellAli());
        w->setPlane(0);
    } else if (change == QLatin1String("new pattern")) {
        // Three dialogs answer in turn: the options choose a new pattern, the name dialog takes
        // "nuovo", and the editor is closed with its OK button.
        QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eNew); });
        QDlgNewName::setTestHook([](QDlgNewName &d) {
            d.nameEdit()->setText(QStringLiteral("nuovo"));
            return int(QDialog::Accepted);
        });
        QDlgModuleMglManage::setTestHook([](QDlgModuleMglManage &e) { return press(e, "m_btnOk"); });
        QAction *manage = act(QStringLiteral("Gestione PAT maglia"));
        QVERIFY(manage->isEnabled());
        manage->trigger();
        // The pattern is in the archive folder as soon as the editor closes, before a save.
        // Leaving without the changes therefore has a file to take away again.
        QVERIFY(QFileInfo(folder + QStringLiteral("/nuovo.mmg")).isFile());
    } else if (change == QLatin1String("pattern edited")) {
        const QString pattern = QStringLiteral("costa.mmg");
        QVERIFY(folderBefore.contains(pattern));
        QDlgOpzioniPat::setTestHook([](QDlgOpzioniPat &) { return int(QDlgOpzioniPat::eOpen); });
        // A pattern that cannot be selected returns 0 instead of the open choice, and the check on
        // the file's bytes below then fails.
        QDlgModuleBrowser::setTestHook([pattern](QDlgModuleBrowser &b) {
            return b.selectFile(pattern) ? int(QModuleManage::eOpenChosen) : 0;
        });
        QDlgModuleMglManage::setTestHook([](QDlgModuleMglManage &e) {
            // The new stitch depends on the present one: a tuck becomes a float, and another
            // stitch becomes a tuck. The edit thus always alters the cell.
            const int now = e.edited().cell(0, 0);
            e.setStitch(0, 0, now == QDlgModuleMglManage::eTuck ? QDlgModuleMglManage::eFloat
                                                                 : QDlgModuleMglManage::eTuck);
            return press(e, "m_btnOk");
        });
        act(QStringLiteral("Gestione PAT maglia"))->trigger();
        QVERIFY(folderFiles(folder).value(pattern) != folderBefore.value(pattern));
    } else {
        QVERIFY(exportAndImport(outside.path(), 7, 2, 21));
        QVERIFY(applyAndConfirm(w));
        // Files are counted, not looked up by name, because the import chooses the name its module
        // gets.
        QVERIFY2(folderFiles(folder).size() > folderBefore.size(), "the import brought a module");
    }
    QVERIFY(w->isModified());

    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    // This No is what the test is about. The answers must be in place before the action is
    // triggered, since the questions come up while it runs.
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, QMessageBox::No);
    act(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdModified), 1);
    QVERIFY(!w->isFreeModeActive());
    QVERIFY(!w->isModified());
    // Leaving must not have raised a warning; if it did, its message is shown as the reason for
    // the failure.
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        QVERIFY2(r.advisor != QLatin1String("execWarningOk"), qPrintable(r.message));

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QVERIFY(!reread.isFreeCmdMode());
    QVERIFY(*reread.refDataVellKnit() == *before.refDataVellKnit());
    QVERIFY(*reread.refDataVellAli() == *before.refDataVellAli());
    // The names are compared first, so that a file added or lost is reported as such; the next
    // line compares the contents too.
    QCOMPARE(archiveFiles(reread).keys(), folderBefore.keys());
    QVERIFY(archiveFiles(reread) == folderBefore);
    // The folder must be restored as well as the file, since a later save packs the folder and
    // would bring the dropped change back.
    QVERIFY(folderFiles(folder) == folderBefore);
    QCOMPARE(reread.refFreeMode()->hasData, before.refFreeMode()->hasData);
    QCOMPARE(reread.isProtectedMode(), before.isProtectedMode());
}

void TstAppFreeModeLeave::sizeControlDroppedAtSaveAs_data()
{
    QTest::addColumn<bool>("keep"); // the answer to "keep size control?"
    QTest::newRow("kept") << true;
    QTest::newRow("dropped") << false;
}

// A project in SCS size control, in free-command mode: "Salva con nome",
// and the answer to keeping size control; then a command laid, applied and
// confirmed, and "Salva": the file holds what was answered.
void TstAppFreeModeLeave::sizeControlDroppedAtSaveAs()
{
    QFETCH(bool, keep);
    {
        // As a machine's acquisition leaves it: the project and its
        // free-mode data in size control.
        QProjectDoc doc;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, doc));
        doc.refScs()->flags = QProjectScs::ScsEnabled | QProjectScs::ScsControl;
        // The free-mode data holds its own copy of the size control state, so both are set, and
        // both are checked after the save.
        doc.refFreeMode()->scs = *doc.refScs();
        QVERIFY(QOrvandoDoc::saveProjectFile(m_copy, doc));
    }
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    // Checked once in the project as opened and once in the working project of free mode, to show
    // that size control was on before the question is asked.
    QVERIFY(w->projectDoc()->scsIsModeControl());
    QVERIFY(enterFreeMode(w));
    QVERIFY(w->workProjectDoc()->scsIsModeControl());

    m_saveAsTarget = QFileInfo(m_copy).absolutePath() + QStringLiteral("/Rombi-controllo.orv");
    QFile::remove(m_saveAsTarget);
    const QString target = m_saveAsTarget;
    // Only the request for a file to save gets the target; other prompts get an invalid value.
    QOrvandoPrompt::setTestHook([target](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(target) : QVariant();
    });
    // The hook records each request itself, as the counts below rely on m_advisors. Questions not
    // foreseen here get their default button.
    QOrvandoMessageBox::setTestHook([this, keep](const QOrvandoAdvisorRequest &r) {
        m_advisors.append(r);
        if (r.advisor == QLatin1String("execScsAdvisor") && r.caseNo == QOrvandoMessageBox::eScsKeepControl)
            return int(keep ? QMessageBox::Yes : QMessageBox::No);
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && m_answers.contains(r.caseNo))
            return m_answers.value(r.caseNo);
        return int(r.defaultButton);
    });
    m_advisors.clear();
    QAction *saveAs = act(QStringLiteral("Salva con nome"));
    QVERIFY(saveAs->isEnabled());
    saveAs->trigger();
    // From here on no file name is offered, so the later "Salva" has to write to the target
    // without asking for one.
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    QCOMPARE(w->currentFile(), target);
    // Saving under the new name asked one thing only, whether to keep size control.
    QCOMPARE(m_advisors.count(), 1);
    QCOMPARE(m_advisors.first().advisor, QStringLiteral("execScsAdvisor"));

    // The entry's OK still pending, then a command laid, applied and
    // confirmed.
    QVERIFY(confirmEntry(w));
    // layCommand() fills these in; needle and line are then used to find the command in the file
    // read back.
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    QVERIFY(applyAndConfirm(w));
    QAction *save = act(QStringLiteral("Salva"));
    QVERIFY(save->isEnabled());
    save->trigger();
    QVERIFY(!w->isModified());
    // Still the single question from "Salva con nome": neither the OK nor the save asked again, so
    // the first answer is the one being tested.
    QCOMPARE(m_advisors.count(), 1);

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(target, reread));
    // Shows that the file was written by the last save, after the command was laid, and not only
    // by "Salva con nome".
    QVERIFY(reread.refFreeMode()->freeCommands.hasCommandPoint(5, needle, line));
    QCOMPARE(reread.scsIsModeControl(), keep);
    QCOMPARE(reread.refFreeMode()->scsIsModeControl(), keep);
    // The two states exclude each other here: with keep false, control is off and the acquisition
    // flag is set; with keep true, control is on and the flag is clear.
    QCOMPARE(bool(reread.refFreeMode()->scs.flags & QProjectScs::ScsAcquisition), !keep);
    // Size control confirmed in free mode makes the project protected.
    QCOMPARE(reread.isProtectedMode(), keep);
}

QTEST_MAIN(TstAppFreeModeLeave)
#include "tst_appfreemodeleave.moc"
