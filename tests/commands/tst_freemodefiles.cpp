// Manual-commands files of free-command mode on the demo project: a step
// range exported and imported again gives the same commands, renumbered and
// marked as imported; files of another machine or configuration and damaged
// ones are refused with the reason and change nothing; an import writes only
// into the chosen steps and feeds; its undo brings back what it replaced on
// the lines and steps it wrote, drops the links left naming nothing, and
// takes back the associations and set-up entries it made, while what was
// edited since stays; a refused reconciliation of the yarn guides imports
// nothing.

#include "support/commandlinks.h"
#include "support/commandplane.h"
#include "support/demomachine.h"

#include "core/qorvandoprompt.h"
#include "commands/qprojectfreemodemanager.h"

#include "qdlgcmddevice.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgfreecolor.h"
#include "qdlgfreemodedocexport.h"
#include "qdlgfreemodedocimport.h"
#include "qdlgprojectmemo.h"
#include "qdlgrepositorybrowser.h"
#include "qfreemodedoc.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmodulemglassociation.h"
#include "qnamedplaces.h"
#include "qorvandoaut.h"
#include "qdlgassociamgl.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvdocfile.h"
#include "qprojectfreemode.h"
#include "qprojectsetup.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QDir>
#include <QGraphicsScene>
#include <QTest>

#include <algorithm>
#include <memory>

class TstFreeModeFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exportWritesTheRangeRenumbered();
    void exportRefusesIllegalNames_data();
    void exportRefusesIllegalNames();
    void olderFileNamedWithAControlStillImports();
    void importGivesTheSameCommands_data();
    void importGivesTheSameCommands();
    void importedCellsStayAtTheRebuild_data();
    void importedCellsStayAtTheRebuild();
    void refusedFiles_data();
    void refusedFiles();
    void undoImportRestoresWhatItReplaced_data();
    void undoImportRestoresWhatItReplaced();
    void undoImportKeepsTheSetUpOfAGuideLaidSince_data();
    void undoImportKeepsTheSetUpOfAGuideLaidSince();
    void linkIntoTheImportedStepsFollowsTheImport();
    void importedAssociations_data();
    void importedAssociations();
    void reconciliationOfClamps_data();
    void reconciliationOfClamps();
    void reconciliationKeepsAnotherGuidesFeeder();
    void renamedModuleShowsAsItself();
    void demoGuidesKeepTheirLinks_data();
    void demoGuidesKeepTheirLinks();
    void stepImportedAgainOverAGuidesClamp_data();
    void stepImportedAgainOverAGuidesClamp();

private:
    QProjectChildWindow *newWindow();
    // The demo sample as elaborated, in free mode, its commands committed;
    // with feeders, its guides without a clamp get a feeder in the set-up
    // first and the sample is elaborated again, its free mode started anew.
    QProjectChildWindow *demoWindow(bool feeders);
    // Committed free-mode data in steps 2 and 3 (from 0) and one command in
    // step 1 that an export of steps 3..4 (from 1) leaves out.
    void fillCommitted();
    QString exportSteps(int first, int count, const QString &name);
    bool importFile(const QString &path, int first, int count, const QList<int> &feeds = {});
    int feeds() const { return m_window->projectDoc()->projectFeeds(); }
    QProjectFreeModeManager *manager() const { return m_window->freeModeManager(); }
    QProjectDoc *work() const { return m_window->workProjectDoc(); }

    QGraphicsScene m_scene;
    std::unique_ptr<QMainWindow> m_pMain;
    QProjectChildWindow *m_window = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_archive;
    QList<QOrvandoAdvisorRequest> m_advisors;
    int m_answer12 = QMessageBox::Yes;
};

void TstFreeModeFiles::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstFreeModeFiles::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_archive = m_dir->filePath(QStringLiteral("archivio"));
    QVERIFY(QDir().mkpath(m_archive));
    m_advisors.clear();
    m_answer12 = QMessageBox::Yes;
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_advisors.append(r);
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == 12)
            return m_answer12;
        return int(r.defaultButton);
    });
    m_window = newWindow();
    QVERIFY(m_window);
}

void TstFreeModeFiles::cleanup()
{
    QOrvandoMessageBox::setTestHook({});
    QOrvandoPrompt::setTestHook({});
    QDlgFreeModeDocExport::setTestHook({});
    QDlgFreeModeDocImport::setTestHook({});
    QDlgRepositoryBrowser::setTestHook({});
    QDlgProjectMemo::setTestHook({});
    QDlgCmdDeviceMppFree::setTestHook({});
    QDlgCmdFreeGuiInsert::setTestHook({});
    QDlgCmdDevice::setTestHook({});
    m_pMain.reset();
    m_window = nullptr;
}

QProjectChildWindow *TstFreeModeFiles::newWindow()
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1200, 800);
    QProjectChildWindow *w = testsupport::hostedProjectWindow(m_pMain.get(), &m_scene);
    QString error;
    if (!testsupport::openDemoProject(w, 48, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    w->projectDoc()->setProjArchDir(m_archive);
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(false, true))
        return nullptr;
    return w;
}

QProjectChildWindow *TstFreeModeFiles::demoWindow(bool feeders)
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1200, 800);
    QProjectChildWindow *w = testsupport::hostedProjectWindow(m_pMain.get(), &m_scene);
    const QString path =
        QOrvandoCom::makeConfigGaugeDiamPath(testsupport::machinePath() + QLatin1Char('/')
                                                 + QOrvandoCom::projectsDefFolder(),
                                             QStringLiteral("LIN7-8-4"), 28, 13)
        + QStringLiteral("/DEMO-Rombi.orv");
    if (!w->loadFile(path))
        return nullptr;
    if (feeders) {
        QProjectGuiSetup *setup = w->projectDoc()->refProjectGuiSetup();
        for (int feed : setup->listGuiSetupCads())
            for (int guide : setup->listGuiSetupGuis(feed))
                if (!setup->hasGuiPinza(feed, guide))
                    setup->setGuiAlim(feed, guide, QProjectSetup::AlimUltr, 1);
        QOrvandoAut aut(w->orvandoDoc());
        if (!aut.projectElaborate(false))
            return nullptr;
        // Free-command mode starts afresh from the new elaboration, not
        // from the sample's committed free-mode data.
        *w->projectDoc()->refFreeMode() = QProjectFreeMode();
    }
    w->projectDoc()->setProjArchDir(m_archive);
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(false, true))
        return nullptr;
    w->freeModeManager()->commitFreeMode();
    return w;
}

void TstFreeModeFiles::fillCommitted()
{
    QProjectDoc *project = m_window->projectDoc();
    QProjectFreeMode *P = project->refFreeMode();
    const int f = feeds();
    const int N = project->projectNeedles();
    const int L = project->projectElaLines();
    P->hasData = true;
    P->stitchCells.resize(L * N);
    P->freePlaneInfo.resize(L * N);
    for (int line = 0; line < L; ++line)
        for (int n = 0; n < N; ++n) {
            P->stitchCells[(L - 1 - line) * N + n] = uchar((line * 7 + n) % 251);
            P->freePlaneInfo[(L - 1 - line) * N + n] = uint(line * 1000 + n);
        }
    QCommand &S = P->freeCommands;
    S.clearCommands();
    // Yarn guide 1 of feed 2, that opens clamp 4 two lines up: the set-up
    // entry of a guide is its feed and guide number, as the elaboration
    // makes it.
    QCommandDevice *guide = S.addCommandPoint(2, 5, 2 * f + 1);
    guide->cmdKind = QCommandDevice::KindPoint;
    guide->pointKind = 2;
    guide->guideKind = 2;
    guide->line = 2 * f + 1;
    guide->needle = 5;
    guide->feed = 2;
    guide->number = 1;
    guide->value = 11;
    guide->setPointPzAp(7, 2 * f + 3);
    QCommandDevice *clamp = S.addCommandPoint(3, 7, 2 * f + 3);
    clamp->cmdKind = QCommandDevice::KindPoint;
    clamp->pointKind = 1;
    clamp->line = 2 * f + 3;
    clamp->needle = 7;
    clamp->number = 4;
    clamp->side = 1;
    clamp->linkedGuide = 1;
    // A stitch-motor point changed in free mode, a feeder, a step and strips.
    QCommandDevice *motor = S.addCommandPoint(0, 3, 3 * f);
    motor->line = 3 * f;
    motor->needle = 3;
    motor->userFlag = 2;
    motor->change = 3;
    QCommandDevice *feeder = S.addCommandFeeder(1, 9, 2 * f + 2);
    feeder->line = 2 * f + 2;
    feeder->needle = 9;
    feeder->number = 2;
    S.addCommandStep(2, 2)->value = 40;
    S.addCommandStrip(3)->userFlag = 1;
    S.addCommandStrip(1, 2);
    // Outside the exported steps.
    S.addCommandPoint(2, 1, f)->line = f;
    P->guiSetup.addGuiPinza(2, 1, 4);
    *work()->refProjectGuiSetup() = P->guiSetup;

    // Steps 2 and 3 carry association 5 and its module.
    P->initStepsAssociation(project->projectElaSteps());
    P->setStepRangeAssociation(2, 3, 5, QDlgFreeColor::paletteColor(5));
    P->addModuleMglAssociation(5)->addModuleAssoc(1, 10, QStringLiteral("modA.mmg"));
    QFile module(m_archive + QStringLiteral("/modA.mmg"));
    QVERIFY(module.open(QIODevice::WriteOnly));
    module.write("MODULE-A");
    module.close();
    // The work copy resumes from the committed data.
    *work()->refFreeMode() = *P;
}

QString TstFreeModeFiles::exportSteps(int first, int count, const QString &name)
{
    const QString path = m_dir->filePath(name);
    QDlgFreeModeDocExport::setTestHook([first, count](QDlgFreeModeDocExport &d) {
        d.setSteps(first, count);
        d.setMemo(QStringLiteral("passi esportati"));
        return 1;
    });
    QOrvandoPrompt::setTestHook([path](const QOrvandoPromptRequest &r) {
        return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(path) : QVariant();
    });
    return manager()->exportFreeModeDoc() ? path : QString();
}

bool TstFreeModeFiles::importFile(const QString &path, int first, int count, const QList<int> &feeds)
{
    const QString dir = QFileInfo(path).absolutePath();
    QDlgRepositoryBrowser::setTestHook([dir, path](QDlgRepositoryBrowser &b) {
        b.browse(dir);
        return b.selectDoc(path) ? 1 : 0;
    });
    QDlgFreeModeDocImport::setTestHook([first, count, feeds](QDlgFreeModeDocImport &d) {
        d.setSteps(first, count);
        d.setFeeds(feeds);
        return 1;
    });
    return manager()->importFreeModeDoc();
}

void TstFreeModeFiles::exportWritesTheRangeRenumbered()
{
    fillCommitted();
    const int f = feeds();
    // Uncommitted edits of the work copy are not exported.
    work()->refFreeMode()->freeCommands.addCommandPoint(2, 2, 2 * f);
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());

    QFreeModeDoc doc;
    QString error;
    QVERIFY2(QOrvDocFile::loadFreeMode(path, doc, QString(), &error), qPrintable(error));
    QCOMPARE(doc.getHeight(), 2 * f);
    QCOMPARE(doc.getMemo(), QStringLiteral("passi esportati"));
    const QProjectFreeMode *P = m_window->projectDoc()->refFreeMode();
    const int N = m_window->projectDoc()->projectNeedles();
    const int L = m_window->projectDoc()->projectElaLines();
    for (int r = 0; r < 2 * f; ++r) // file line r is project line 2f + r
        QCOMPARE(doc.stitchCells.mid((2 * f - 1 - r) * N, N), P->stitchCells.mid((L - 1 - 2 * f - r) * N, N));
    QCommand *c = doc.refCommands();
    QVERIFY(c->refCommandPoint(2, 5, 1));
    QCOMPARE(c->refCommandPoint(2, 5, 1)->line, 1);
    QCOMPARE(c->refCommandPoint(2, 5, 1)->getLinePzAp(), 3);
    QCOMPARE(c->refCommandPoint(3, 7, 3)->line, 3);
    QCOMPARE(c->refCommandPoint(0, 3, f)->line, f); // stitch-motor points keep position and place equal
    QCOMPARE(c->refCommandFeeder(1, 9, 2)->line, 2);
    QCOMPARE(c->listCommandPoint(2).size(), 1);     // neither step 1 nor the uncommitted edit
    QCOMPARE(c->listCommandStep(2), QList<int>{0});
    QCOMPARE(c->listCommandStrip(0), QList<int>{1});
    QCOMPARE(c->listCommandStrip(1), QList<int>{0});
    QCOMPARE(doc.listStepsAssociation(), (QList<int>{5, 5}));
    QVERIFY(doc.hasModuleMglAssociation(5));
    QCOMPARE(doc.refProjectArchive()->refModuleM(QStringLiteral("modA.mmg"))->data(), QByteArray("MODULE-A"));
    QCOMPARE(doc.refProjectGuiSetup()->getGuiPinza(2, 1), 4);
    QVERIFY(!doc.refDocHeader()->refPreview().isNull());
}

void TstFreeModeFiles::exportRefusesIllegalNames_data()
{
    QTest::addColumn<QString>("badName");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("times");
    QTest::newRow("two invalid characters") << QStringLiteral("a:b*.ofm") << 3 << 2;
    QTest::newRow("outside Latin-1") << QString::fromUtf8("passi\u20ac.ofm") << 4 << 1;
    // Latin-1, but no name: the archive's rule for a new name.
    QTest::newRow("a C1 control") << QStringLiteral("passi\u0085.ofm") << int(QOrvandoMessageBox::eNameControlChars) << 1;
}

void TstFreeModeFiles::exportRefusesIllegalNames()
{
    QFETCH(QString, badName);
    QFETCH(int, kind);
    QFETCH(int, times);
    fillCommitted();
    QDlgFreeModeDocExport::setTestHook([](QDlgFreeModeDocExport &d) {
        d.setSteps(1, 1);
        return 1;
    });
    // The save dialog comes back after a refused name; the second answer has
    // no extension, which the export adds.
    QStringList answers{m_dir->filePath(badName), m_dir->filePath(QStringLiteral("buono"))};
    QOrvandoPrompt::setTestHook([&answers](const QOrvandoPromptRequest &) {
        return answers.isEmpty() ? QVariant() : QVariant(answers.takeFirst());
    });
    QVERIFY(manager()->exportFreeModeDoc());
    int shown = 0;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String("execIllegalNameAdvisor") && r.caseNo == kind)
            ++shown;
    QCOMPARE(shown, times);
    QVERIFY(QFileInfo::exists(m_dir->filePath(QStringLiteral("buono.ofm"))));
    QVERIFY(!QFileInfo::exists(m_dir->filePath(badName)));
}

// A steps file named before the rule for new names came, with a C1 control
// in its name, still imports.
void TstFreeModeFiles::olderFileNamedWithAControlStillImports()
{
    fillCommitted();
    const QString exported = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!exported.isEmpty());
    const QString older = m_dir->filePath(QStringLiteral("vecchi\u0085.ofm"));
    QVERIFY(QFile::rename(exported, older));
    work()->refCommands()->clearCommands();
    QVERIFY(importFile(older, 1, 2));
    QVERIFY(manager()->canUndoImport());
    QVERIFY(work()->refCommands()->refCommandStep(2, 0));
}

void TstFreeModeFiles::importGivesTheSameCommands_data()
{
    QTest::addColumn<QList<int>>("chosenFeeds");
    QTest::newRow("every feed") << QList<int>();
    QTest::newRow("feeds 2 and 3") << QList<int>{2, 3};
}

void TstFreeModeFiles::importGivesTheSameCommands()
{
    QFETCH(QList<int>, chosenFeeds);
    fillCommitted();
    const int f = feeds();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    const bool all = chosenFeeds.isEmpty();
    auto chosen = [&](int line) { return all || chosenFeeds.contains(line % f + 1); };

    // The work copy has commands in the target steps 0..1 and beyond them.
    QCommand *D = work()->refCommands();
    D->clearCommands();
    D->addCommandPoint(2, 20, 1)->line = 1;  // feed 2: replaced when chosen
    D->addCommandPoint(2, 21, 0)->line = 0;  // feed 1: stays unless every feed
    D->addCommandPoint(2, 22, 2 * f)->line = 2 * f; // beyond the range
    D->addCommandStep(2, 1)->value = 7;
    D->addCommandStep(2, 2)->value = 8;
    const QCommand before = *D;
    const QVector<uchar> cellsBefore = work()->refFreeMode()->stitchCells;

    QVERIFY(importFile(path, 1, 2, chosenFeeds));
    QVERIFY(manager()->canUndoImport());

    // Imported points: the exported ones at the same file lines, marked.
    const QCommandDevice *guide = D->refCommandPoint(2, 5, 1);
    QVERIFY(guide);
    QCOMPARE(guide->line, 1);
    QCOMPARE(guide->value, 11);
    QCOMPARE(guide->userFlag, 2);
    QCOMPARE(guide->change, 1);
    QCOMPARE(guide->getOption(QCommandDevice::OptImported), 1);
    QCOMPARE(guide->refLine, 1);
    // The clamp it opens comes with it, or the link goes: a feed not
    // chosen brings nothing there.
    QCOMPARE(guide->getLinePzAp(), chosen(3) ? 3 : -1);
    QCOMPARE(guide->getManualSlaveLinePinAp(), chosen(3) ? 3 : -1);
    QCOMPARE(D->hasCommandPoint(2, 20, 1), false);
    QCOMPARE(D->hasCommandPoint(2, 21, 0), !all && !chosen(0));
    QVERIFY(D->hasCommandPoint(2, 22, 2 * f));
    QCOMPARE(D->hasCommandPoint(3, 7, 3), chosen(3));
    QCOMPARE(D->hasCommandFeeder(1, 9, 2), chosen(2));
    if (chosen(f)) {
        QCOMPARE(D->refCommandPoint(0, 3, f)->change, 1); // modified in the file, inserted here
        QCOMPARE(D->refCommandPoint(0, 3, f)->line, f);
    }
    // Steps and strips only without chosen feeds.
    QCOMPARE(D->refCommandStep(2, 0) != nullptr, all);
    QCOMPARE(D->refCommandStep(2, 1) != nullptr, !all);
    QCOMPARE(D->refCommandStep(2, 2)->value, 8);
    if (all) {
        QCOMPARE(D->refCommandStep(2, 0)->value, 40);
        QCOMPARE(D->refCommandStep(2, 0)->getOption(QCommandDevice::OptImported), 1);
        QCOMPARE(D->refCommandStrip(1)->userFlag, 2);
        QVERIFY(D->refCommandStrip(1, 0));
    }
    // Cells: the chosen lines of the range come from the file, the others stay.
    QProjectDoc *project = m_window->projectDoc();
    const int N = project->projectNeedles();
    const int L = project->projectElaLines();
    const QVector<uchar> &cells = work()->refFreeMode()->stitchCells;
    for (int line = 0; line < 3 * f; ++line) {
        const QVector<uchar> row = cells.mid((L - 1 - line) * N, N);
        if (line < 2 * f && chosen(line))
            QCOMPARE(row, project->refFreeMode()->stitchCells.mid((L - 1 - 2 * f - line) * N, N));
        else
            QCOMPARE(row, cellsBefore.mid((L - 1 - line) * N, N));
    }
    Q_UNUSED(before);
}

void TstFreeModeFiles::importedCellsStayAtTheRebuild_data()
{
    QTest::addColumn<int>("line"); // of the project, by the feed: steps 2 and 3 take the file's cells
    QTest::addColumn<bool>("imported");
    QTest::newRow("the line before the import") << -1 << false;
    QTest::newRow("the import's first line") << 0 << true;
    QTest::newRow("the import's last line") << 2 << true;
    QTest::newRow("the line after the import") << 3 << false;
}

// An association changed after an import: the Apply builds the free stitch
// plane again from the start cells. The imported lines keep the file's
// cells (the import wrote them to the start cells too), the lines beside
// them the project's. `line`: -1 the last line of step 1, 0 the first of
// step 2, 2 the last of step 3, 3 the first of step 4.
void TstFreeModeFiles::importedCellsStayAtTheRebuild()
{
    QFETCH(int, line);
    QFETCH(bool, imported);
    fillCommitted();
    const int f = feeds();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    QProjectFreeMode *W = work()->refFreeMode();
    // No module over the lines: the rebuild lays nothing of its own there.
    W->clearStepRangeAssociation(0, work()->projectElaSteps() - 1);
    // The work copy's cells, which the file's are not.
    W->stitchCells.fill(200);
    W->startStitchCells = W->stitchCells;
    const QVector<uchar> cellsBefore = W->stitchCells;
    QVERIFY(importFile(path, 3, 2));
    W->clearStepRangeAssociation(0, work()->projectElaSteps() - 1);

    QProjectDoc *project = m_window->projectDoc();
    const int N = project->projectNeedles();
    const int L = project->projectElaLines();
    // The line of the row: the first or last line of its step.
    const int at = line < 0 ? 2 * f - 1 : line == 3 ? 4 * f : line == 2 ? 4 * f - 1 : 2 * f;
    auto rowOf = [&](const QVector<uchar> &cells, int l) { return cells.mid((L - 1 - l) * N, N); };
    // The file holds the project's steps 3 and 4 (from 1): lines 2f to 4f - 1.
    const QVector<uchar> fileRow = rowOf(project->refFreeMode()->stitchCells, at);
    const QVector<uchar> projectRow = rowOf(cellsBefore, at);
    QVERIFY(fileRow != projectRow);
    QVERIFY(imported ? rowOf(W->stitchCells, at) == fileRow : rowOf(W->stitchCells, at) == projectRow);

    QDlgAssociaMgl::setTestHook([](QDlgAssociaMgl &) { return 1; });
    QCOMPARE(manager()->execDlgAssociaMgl(), 1);
    QDlgAssociaMgl::setTestHook({});
    QVERIFY(manager()->isMglRebuildPending());
    manager()->applyStepsAssociation();
    QVERIFY(!manager()->isMglRebuildPending());
    QCOMPARE(rowOf(W->stitchCells, at), imported ? fileRow : projectRow);
}

void TstFreeModeFiles::refusedFiles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason"); // a word of the reason shown
    QTest::newRow("truncated") << QStringLiteral("truncate") << QString();
    QTest::newRow("another machine") << QStringLiteral("machine") << QString();
    QTest::newRow("another configuration") << QStringLiteral("configuration") << QStringLiteral("configurazione");
    QTest::newRow("another gauge") << QStringLiteral("gauge") << QStringLiteral("finezza");
    QTest::newRow("another diameter") << QStringLiteral("diameter") << QStringLiteral("configurazione");
    QTest::newRow("another needle count") << QStringLiteral("needles") << QStringLiteral("aghi");
    QTest::newRow("cells of another size") << QStringLiteral("cells") << QStringLiteral("danneggiato");
    QTest::newRow("command beyond the file") << QStringLiteral("command") << QStringLiteral("danneggiato");
    QTest::newRow("step command one past the file's steps") << QStringLiteral("step") << QStringLiteral("passi");
    QTest::newRow("association beyond the palette") << QStringLiteral("association") << QString();
}

void TstFreeModeFiles::refusedFiles()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    fillCommitted();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    if (damage == QLatin1String("truncate")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
    } else {
        QFreeModeDoc doc;
        QVERIFY(QOrvDocFile::loadFreeMode(path, doc));
        QMachineInfo *info = doc.refMachineInfo();
        if (damage == QLatin1String("machine"))
            info->setMachineName(info->getMachineName() + QStringLiteral("X"));
        else if (damage == QLatin1String("configuration"))
            info->setNameCfg(info->getNameCfg() + QStringLiteral("X"));
        else if (damage == QLatin1String("gauge"))
            info->setGauge(info->getGauge() + 2);
        else if (damage == QLatin1String("diameter"))
            info->setDiameter(info->getDiameter() + 1);
        else if (damage == QLatin1String("step"))
            doc.refCommands()->addCommandStep(2, doc.getHeight() / feeds());
        else if (damage == QLatin1String("needles")) {
            // A file of another needle count, whole: its cells are of that count.
            info->setNeedles(info->getNeedles() - 8);
            const qsizetype cells = qsizetype(info->getNeedles()) * doc.getHeight();
            doc.stitchCells.resize(cells);
            doc.stitchInfo.resize(cells);
        }
        else if (damage == QLatin1String("cells"))
            doc.stitchCells.resize(doc.stitchCells.size() - 1);
        else if (damage == QLatin1String("command"))
            doc.refCommands()->addCommandPoint(2, 1, doc.getHeight() + 4);
        else if (damage == QLatin1String("association"))
            doc.setStepRangeAssociation(0, 0, 5000, 0);
        doc.compileHeader();
        QVERIFY(QOrvDocFile::saveFreeMode(path, doc, false));
    }
    const QCommand commandsBefore = *work()->refCommands();
    const QProjectFreeMode freeBefore = *work()->refFreeMode();
    m_advisors.clear();

    QVERIFY(!importFile(path, 1, 2));
    QString shown;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == 15)
            shown = r.message;
    QVERIFY2(!shown.isEmpty(), "the refusal is shown");
    QVERIFY2(shown.contains(QStringLiteral("passi.ofm")), qPrintable(shown));
    if (!reason.isEmpty())
        QVERIFY2(shown.contains(reason), qPrintable(shown));
    QVERIFY(*work()->refCommands() == commandsBefore);
    QVERIFY(*work()->refFreeMode() == freeBefore);
    QVERIFY(!manager()->canUndoImport());
}

void TstFreeModeFiles::undoImportRestoresWhatItReplaced_data()
{
    QTest::addColumn<QString>("since"); // what the user edits between the import and its undo
    QTest::addColumn<QList<int>>("chosenFeeds");
    QTest::newRow("nothing") << QString() << QList<int>();
    QTest::newRow("the memo") << QStringLiteral("memo") << QList<int>();
    QTest::newRow("the module of other steps") << QStringLiteral("module") << QList<int>();
    QTest::newRow("an imported step given another association") << QStringLiteral("step") << QList<int>();
    QTest::newRow("the set-up of another yarn guide") << QStringLiteral("setup") << QList<int>();
    QTest::newRow("a point, a step and the cells of a line outside the range")
        << QStringLiteral("outside") << QList<int>();
    // The user's point laid in the range since stays: it cannot be told
    // from one moved in.
    QTest::newRow("imported commands edited, a point laid inside the range stays")
        << QStringLiteral("inside") << QList<int>();
    QTest::newRow("feed 2 only, a point laid on another feed's line of the range")
        << QStringLiteral("inside") << QList<int>{2};
    QTest::newRow("links into the range and out of it left without their command")
        << QStringLiteral("links") << QList<int>();
    QTest::newRow("the step right after the range edited") << QStringLiteral("next step") << QList<int>();
    // Moved in from outside the range since: it stays where it stands.
    QTest::newRow("a user point moved into the range") << QStringLiteral("user moved in") << QList<int>();
    // Its record stays where it came from: the next Apply builds nothing
    // there (the file read back after Apply: tst_appfreemodeimport).
    QTest::newRow("a generated motor point moved into the range")
        << QStringLiteral("generated moved in") << QList<int>();
    // Generated on the range's lines since and edited there: the records
    // of those lines go back with the commands given back, so that the
    // next Apply does not skip them.
    QTest::newRow("a command built in the range since deleted")
        << QStringLiteral("built deleted") << QList<int>();
    QTest::newRow("a command built in the range since moved out of it")
        << QStringLiteral("built moved out") << QList<int>();
}

void TstFreeModeFiles::undoImportRestoresWhatItReplaced()
{
    QFETCH(QString, since);
    QFETCH(QList<int>, chosenFeeds);
    fillCommitted();
    const int f = feeds();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    // The project's set-up lacks the file's clamp: the import adds it.
    work()->refProjectGuiSetup()->clear();
    // A guide of feed 2 in the range, that opens a clamp above the range;
    // the clamp it closes is not there (a link naming nothing stays so).
    QCommand *D = work()->refCommands();
    QCommandDevice *guide = D->addCommandPoint(2, 30, 1);
    guide->line = 1;
    guide->setPointPzAp(31, 2 * f + 2);
    guide->setPointPzCh(32, 2 * f + 2);
    QCommandDevice *clamp = D->addCommandPoint(3, 31, 2 * f + 2);
    clamp->line = 2 * f + 2;
    clamp->needle = 31;
    // A stitch-motor point above the range, the user's or the elaboration's,
    // and one of the elaboration's on the range's first line.
    const bool movedIn = since.endsWith(QLatin1String("moved in"));
    const bool built = since.startsWith(QLatin1String("built"));
    const QPoint outside(12, 2 * f);
    const QPoint inRange(14, 0);
    if (movedIn || built) {
        const QPoint at = movedIn ? outside : inRange;
        QCommandDevice *motor = D->addCommandPoint(0, at.x(), at.y());
        motor->cmdKind = QCommandDevice::KindPoint;
        motor->pointKind = 3;
        motor->needle = at.x();
        motor->line = at.y();
        motor->value = 40;
        motor->userFlag = since == QLatin1String("user moved in") ? 2 : 0;
        motor->change = motor->userFlag == 2 ? 1 : 0;
    }
    const QCommand commandsBefore = *work()->refCommands();
    const QProjectFreeMode freeBefore = *work()->refFreeMode();
    const QProjectGuiSetup setupBefore = *work()->refProjectGuiSetup();

    QVERIFY(importFile(path, 1, 2, chosenFeeds));
    QProjectFreeMode *W = work()->refFreeMode();
    QVERIFY(*work()->refCommands() != commandsBefore);
    QVERIFY(W->stitchCells != freeBefore.stitchCells);
    QCOMPARE(work()->refProjectGuiSetup()->getGuiPinza(2, 1), 4);
    // Association 5 is used by steps 2 and 3: the file's steps took the
    // first free one, and its module went in under a free name.
    QCOMPARE(W->listStepsAssociationInRange(0, 3), (QList<int>{1, 1, 5, 5}));
    QVERIFY(W->hasModuleMglAssociation(1));
    const QString renamed = m_archive + QStringLiteral("/modA(1).mmg");
    // Its file waits for the OK that commits the import.
    QVERIFY(!QFileInfo::exists(renamed));
    const auto ranges = W->refModuleMglAssociation(1)->listRanges();
    QCOMPARE(W->refModuleMglAssociation(1)->modulesAssociated(ranges.first()), QStringLiteral("modA(1).mmg"));

    const QString memo = QStringLiteral("scritto dopo l'import");
    if (since == QLatin1String("memo")) {
        QDlgProjectMemo::setTestHook([memo](QDlgProjectMemo &d) {
            d.setMemoText(memo);
            return int(QDialog::Accepted);
        });
        QVERIFY(manager()->editMemo());
    } else if (since == QLatin1String("module")) {
        QModuleMglAssociation *a = W->addModuleMglAssociation(5);
        a->addModuleAssoc(1, 10, QStringLiteral("modB.mmg"));
    } else if (since == QLatin1String("step")) {
        W->setStepRangeAssociation(0, 0, 5, QDlgFreeColor::paletteColor(5));
    } else if (since == QLatin1String("setup")) {
        work()->refProjectGuiSetup()->addGuiPinza(3, 2, 6);
    }
    // The commands and cells the undo leaves as they stand.
    QCommand expected = commandsBefore;
    QProjectFreeMode cellsExpected = freeBefore;
    if (since == QLatin1String("outside")) {
        for (QCommand *set : {D, &expected}) {
            set->addCommandPoint(0, 12, 2 * f)->line = 2 * f;
            set->addCommandStep(2, 3)->value = 9;
        }
        // Line 2f built again since (a row is top line first).
        const int N = work()->projectNeedles();
        const int row = (work()->projectElaLines() - 1 - 2 * f) * N;
        for (QProjectFreeMode *free : {W, &cellsExpected}) {
            std::fill_n(free->stitchCells.begin() + row, N, uchar(200));
            std::fill_n(free->freePlaneInfo.begin() + row, N, 7u);
        }
    } else if (since == QLatin1String("inside")) {
        // The imported guide of feed 2 changed, a point laid on feed 1.
        QCommandDevice *imported = D->refCommandPoint(2, 5, 1);
        QVERIFY(imported);
        imported->value = 99;
        for (QCommand *set : {D, &expected}) {
            QCommandDevice *laid = set->addCommandPoint(0, 11, 0);
            laid->line = 0;
            laid->needle = 11;
            laid->userFlag = 2;
            laid->change = 1;
        }
        if (chosenFeeds.isEmpty())
            D->refCommandStep(2, 0)->value = 41;
        else
            QVERIFY(!chosenFeeds.contains(1));
    } else if (since == QLatin1String("next step")) {
        for (QCommand *set : {D, &expected})
            set->addCommandStep(2, 2)->value = 9;
    } else if (movedIn || built) {
        // Moved one turn of the cylinder: a step down, into the range (or
        // out of it, up).
        const int turn = work()->projectNeedles() * (since == QLatin1String("built moved out") ? 2 : -1);
        QDlgCmdDeviceMppFree::setTestHook([turn](QDlgCmdDeviceMppFree &d) {
            d.setOffset(turn);
            return 1;
        });
        if (built) {
            // The next Apply built it again after the import.
            QCommandDevice *motor = D->addCommandPoint(0, inRange.x(), inRange.y());
            *motor = *commandsBefore.refCommandPoint(0, inRange.x(), inRange.y());
        }
        const QPoint from = movedIn ? outside : inRange;
        QCmdChangePointList removed;
        if (since == QLatin1String("built deleted")) {
            QVERIFY(!m_window->deleteCommandPointFreeMode(0, from).isEmpty());
            QVERIFY(W->deletedGenerated.hasCommandPoint(0, from.x(), from.y()));
        } else {
            const QCmdChangePointList moved = m_window->moveCommandPointFreeMode(0, from, removed);
            QCOMPARE(moved.size(), 1);
            const QPoint to = moved.first().second;
            QCOMPARE(to, QPoint(from.x(), from.y() + (built ? 2 * f : -f)));
            if (movedIn) {
                expected.clearCommandPoint(0, from.x(), from.y());
                expected.insertCommandPoint(0, to.x(), to.y(), new QCommandDevice(*D->refCommandPoint(0, to)));
            }
        }
    } else if (since == QLatin1String("links")) {
        // A guide laid above the range that opens the clamp the import
        // brought, and the clamp the guide of the range opened deleted.
        QVERIFY(D->hasCommandPoint(3, 7, 3));
        for (QCommand *set : {D, &expected}) {
            QCommandDevice *laid = set->addCommandPoint(2, 9, 2 * f + 1);
            laid->line = 2 * f + 1;
            laid->needle = 9;
            laid->setPointPzAp(7, 3);
            set->clearCommandPoint(3, 31, 2 * f + 2);
        }
        expected.refCommandPoint(2, 9, 2 * f + 1)->clearPointPzAp();
        expected.refCommandPoint(2, 30, 1)->clearPointPzAp();
    }
    QStepAssociations associationsNow = *W;
    QStepAssociations associationsBefore = freeBefore;

    QVERIFY(manager()->restoreSnapshot());
    // What the import replaced, and no more.
    QVERIFY(*work()->refCommands() == expected);
    // The records: as before the import, but for the move into the range.
    QProjectFreeMode records = freeBefore;
    if (since == QLatin1String("generated moved in"))
        records.movedGenerated.insertCommandPoint(0, outside.x(), outside.y(),
                                                  new QCommandDevice(*commandsBefore.refCommandPoint(0, outside)));
    QVERIFY(W->movedGenerated == records.movedGenerated);
    QVERIFY(W->deletedGenerated == records.deletedGenerated);
    QVERIFY(W->modifiedGenerated == records.modifiedGenerated);
    QCOMPARE(W->stitchCells, cellsExpected.stitchCells);
    QCOMPARE(W->startStitchCells, cellsExpected.startStitchCells);
    QCOMPARE(W->freePlaneInfo, cellsExpected.freePlaneInfo);
    // The memo stays as it stands, in the work copy and the project.
    const QString memoNow = since == QLatin1String("memo") ? memo : freeBefore.memo();
    QCOMPARE(W->memo(), memoNow);
    QCOMPARE(m_window->projectDoc()->refFreeMode()->memo(), memoNow);
    // The associations and set-up entries the import made go back with it;
    // those edited since stay.
    QList<int> steps{0, 0, 5, 5};
    if (since == QLatin1String("step"))
        steps[0] = 5;
    QCOMPARE(W->listStepsAssociationInRange(0, 3), steps);
    QVERIFY(!W->hasModuleMglAssociation(1));
    QCOMPARE(W->listModuleMglAssociationIndex(), QList<int>{5});
    const QModuleMglAssociation *five = W->refModuleMglAssociation(5);
    QVERIFY(*five == *(since == QLatin1String("module") ? associationsNow : associationsBefore).refModuleMglAssociation(5));
    const bool associationsKept = since == QLatin1String("module") || since == QLatin1String("step");
    if (!associationsKept)
        QVERIFY(static_cast<const QStepAssociations &>(*W) == static_cast<const QStepAssociations &>(freeBefore));
    // The stitch cells came back without the edits made since: built in at
    // the next Apply.
    QCOMPARE(manager()->isMglRebuildPending(), associationsKept);
    QProjectGuiSetup setup = setupBefore;
    if (since == QLatin1String("setup"))
        setup.addGuiPinza(3, 2, 6);
    QVERIFY(*work()->refProjectGuiSetup() == setup);
    // The module it brought goes with it, never written into the archive
    // folder; the project's own stays.
    QVERIFY(!QFileInfo::exists(renamed));
    QVERIFY(QFileInfo::exists(m_archive + QStringLiteral("/modA.mmg")));
    manager()->commitFreeMode();
    QVERIFY(!QFileInfo::exists(renamed));
    QVERIFY(!manager()->canUndoImport());
    QVERIFY(!manager()->restoreSnapshot());
}

void TstFreeModeFiles::undoImportKeepsTheSetUpOfAGuideLaidSince_data()
{
    QTest::addColumn<bool>("moved"); // the guide laid since is moved, else deleted, after the undo
    QTest::newRow("the guide deleted") << false;
    QTest::newRow("the guide moved") << true;
}

// The import brings guide 1 of feed 2 with its clamp into a project whose
// set-up has no entry for it; a guide 1 laid on feed 2 outside the range
// takes its clamps from the entry the import added. The undo keeps the
// entry: the guide deleted or moved afterwards takes its clamps with it,
// and no clamp of the project saved and read back names an empty place.
void TstFreeModeFiles::undoImportKeepsTheSetUpOfAGuideLaidSince()
{
    QFETCH(bool, moved);
    fillCommitted();
    const int f = feeds();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    QProjectGuiSetup *H = work()->refProjectGuiSetup();
    H->clear();
    QVERIFY(importFile(path, 1, 2));
    QCOMPARE(H->getGuiPinza(2, 1), 4);

    // Guide 1 laid on feed 2, a step above the range: its clamps come
    // from the set-up.
    const QPoint laid(20, 3 * f + 1);
    QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
        d.setCmdInfo(1, 11, 0, 0, 0, 0);
        return int(QDlgCmdFreeGuiInsert::eResultInsert);
    });
    QCmdChangePointList removed;
    QVERIFY(!m_window->insertGuiFreeFreeMode(2, laid, removed).isEmpty());
    const QCommand *D = work()->refCommands();
    const QCommandDevice *guide = D->refCommandPoint(2, laid);
    QVERIFY(guide && guide->hasPointPinzaAp() && guide->hasPointPinzaCh());
    const QPoint open(guide->getAgoPzAp(), guide->getLinePzAp());
    const QPoint close(guide->getAgoPzCh(), guide->getLinePzCh());
    QVERIFY(D->hasCommandPoint(3, open.x(), open.y()));

    QVERIFY(manager()->restoreSnapshot());
    QCOMPARE(H->getGuiPinza(2, 1), 4);
    if (moved) {
        // Brought to a later step of its feed.
        const QPoint to(24, 4 * f + 1);
        QDlgCmdFreeGuiInsert::setTestHook([](QDlgCmdFreeGuiInsert &d) {
            return d.selectGuide(QDlgCmdFreeGuiInsert::eResultBringBefore, 1)
                       ? int(QDlgCmdFreeGuiInsert::eResultBringBefore)
                       : 0;
        });
        QVERIFY(!m_window->insertGuiFreeFreeMode(2, to, removed).isEmpty());
        QVERIFY(!D->hasCommandPoint(2, laid.x(), laid.y()));
        const QCommandDevice *there = D->refCommandPoint(2, to);
        QVERIFY(there && there->hasPointPinzaAp() && there->hasPointPinzaCh());
    } else {
        QVERIFY(!m_window->deleteCommandPointFreeMode(2, laid).isEmpty());
    }
    // The clamps the guide had at its former place went with it.
    QVERIFY(!D->hasCommandPoint(3, open.x(), open.y()));
    QVERIFY(!D->hasCommandPoint(3, close.x(), close.y()));

    // OK (the chain with Apply on the elaborated sample:
    // tst_appfreemodeimportmoves).
    QVERIFY(m_window->commitFreeMode());
    const QString saved = m_dir->filePath(QStringLiteral("Guida.orv"));
    QString error;
    QVERIFY2(QOrvandoDoc::saveProjectFile(saved, *m_window->projectDoc(), &error), qPrintable(error));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(saved, reread));
    const QStringList bad = testsupport::badLinks(reread.refFreeMode()->freeCommands, true);
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
}

// A guide a step above the import's range opens a clamp on its last line.
// The import replaces that clamp with nothing: the guide names the emptied
// place no more. The undo gives the clamp back, and the guide its link.
void TstFreeModeFiles::linkIntoTheImportedStepsFollowsTheImport()
{
    fillCommitted();
    const int f = feeds();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    QCommand *D = work()->refCommands();
    const QPoint clampAt(1, 2 * f - 1);
    const QPoint guideAt(1, 2 * f);
    QVERIFY(!D->hasCommandPoint(2, guideAt.x(), guideAt.y()) && !D->hasCommandPoint(3, clampAt.x(), clampAt.y()));
    QCommandDevice *clamp = D->addCommandPoint(3, clampAt.x(), clampAt.y());
    clamp->cmdKind = QCommandDevice::KindPoint;
    clamp->pointKind = 1;
    clamp->line = clampAt.y();
    clamp->needle = clampAt.x();
    clamp->number = 4;
    clamp->side = 1;
    clamp->userFlag = 2;
    clamp->change = 1;
    clamp->linkedGuide = 3;
    clamp->linkNeedle = guideAt.x();
    clamp->linkLine = guideAt.y();
    QCommandDevice *guide = D->addCommandPoint(2, guideAt.x(), guideAt.y());
    guide->cmdKind = QCommandDevice::KindPoint;
    guide->pointKind = 2;
    guide->guideKind = 2;
    guide->line = guideAt.y();
    guide->needle = guideAt.x();
    guide->feed = guideAt.y() % f + 1;
    guide->number = 3;
    guide->userFlag = 2;
    guide->change = 1;
    guide->setPointPzAp(clampAt.x(), clampAt.y());
    const QStringList badBefore = testsupport::badLinks(*D);
    auto noNewBadLink = [&] {
        QStringList added;
        for (const QString &bad : testsupport::badLinks(*D))
            if (!badBefore.contains(bad))
                added << bad;
        return added.join(QLatin1Char('\n'));
    };

    QVERIFY(importFile(path, 1, 2));
    QVERIFY2(!D->hasCommandPoint(3, clampAt.x(), clampAt.y()), "the file brings a clamp where the test needs none");
    QVERIFY(D->refCommandPoint(2, guideAt));
    QVERIFY(!D->refCommandPoint(2, guideAt)->hasPointPinzaAp());
    QVERIFY2(noNewBadLink().isEmpty(), qPrintable(noNewBadLink()));

    QVERIFY(manager()->restoreSnapshot());
    QVERIFY(D->hasCommandPoint(3, clampAt.x(), clampAt.y()));
    const QCommandDevice *back = D->refCommandPoint(2, guideAt);
    QVERIFY(back && back->hasPointPinzaAp());
    QCOMPARE(QPoint(back->getAgoPzAp(), back->getLinePzAp()), clampAt);
    QVERIFY2(noNewBadLink().isEmpty(), qPrintable(noNewBadLink()));
}

void TstFreeModeFiles::importedAssociations_data()
{
    QTest::addColumn<QList<int>>("file");     // the file's two steps; empty: as exported (5, 5)
    QTest::addColumn<bool>("projectUses5");   // the project's steps 2 and 3 keep association 5
    QTest::addColumn<int>("first");           // first project step of the import, from 1
    QTest::addColumn<QList<int>>("expected"); // project steps 0 to 3 afterwards
    QTest::addColumn<int>("asked");           // advisor 13 shown
    QTest::addColumn<int>("module");          // the association that holds the file's module
    QTest::newRow("index in use elsewhere: a new one, asked once")
        << QList<int>() << true << 1 << QList<int>{1, 1, 5, 5} << 1 << 1;
    QTest::newRow("index the project does not use: kept by both steps")
        << QList<int>() << false << 1 << QList<int>{5, 5, 0, 0} << 0 << 5;
    QTest::newRow("back into the steps it came from") << QList<int>() << true << 3 << QList<int>{0, 0, 5, 5} << 0 << 5;
    // The file's own index 1 is not free for the clash that follows it.
    QTest::newRow("a clash after a file index of its own")
        << QList<int>{1, 5} << true << 1 << QList<int>{1, 2, 5, 5} << 1 << 2;
}

// The step associations of an imported file keep their indices where the
// project does not use them, and the file's module goes with its steps.
void TstFreeModeFiles::importedAssociations()
{
    QFETCH(QList<int>, file);
    QFETCH(bool, projectUses5);
    QFETCH(int, first);
    QFETCH(QList<int>, expected);
    QFETCH(int, asked);
    QFETCH(int, module);
    fillCommitted();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    if (!file.isEmpty()) {
        QFreeModeDoc doc;
        QVERIFY(QOrvDocFile::loadFreeMode(path, doc));
        for (int i = 0; i < file.size(); ++i)
            doc.setStepRangeAssociation(i, i, file[i], QDlgFreeColor::paletteColor(file[i]));
        doc.compileHeader();
        QVERIFY(QOrvDocFile::saveFreeMode(path, doc, false));
    }
    QProjectFreeMode *W = work()->refFreeMode();
    if (!projectUses5) {
        W->clearStepRangeAssociation(2, 3);
        W->clearModuleMglAssociation(5);
    }
    m_advisors.clear();

    QVERIFY(importFile(path, first, 2));
    int shown = 0;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == 13)
            ++shown;
    QCOMPARE(shown, asked);
    QCOMPARE(W->listStepsAssociationInRange(0, 3), expected);
    // The file's module association, under the index its steps took, names
    // the module as the import wrote it.
    QCOMPARE(W->listModuleMglAssociationIndex().contains(module), true);
    const QModuleMglAssociation *a = W->refModuleMglAssociation(module);
    QVERIFY(a);
    QCOMPARE(a->modulesAssociated(a->listRanges().first()), QStringLiteral("modA(1).mmg"));
    for (int index : W->listModuleMglAssociationIndex())
        QVERIFY2(index == module || (projectUses5 && index == 5), qPrintable(QString::number(index)));
}

void TstFreeModeFiles::reconciliationOfClamps_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("refused") << int(QMessageBox::No);
    QTest::newRow("accepted") << int(QMessageBox::Yes);
}

void TstFreeModeFiles::reconciliationOfClamps()
{
    QFETCH(int, answer);
    fillCommitted();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    // Clamp 4 of feed 2 belongs to another yarn guide in the project.
    QProjectGuiSetup *H = work()->refProjectGuiSetup();
    H->clear();
    H->addGuiPinza(2, 3, 4);
    const QProjectGuiSetup setupBefore = *H;
    const QCommand commandsBefore = *work()->refCommands();
    m_answer12 = answer;
    m_advisors.clear();

    QCOMPARE(importFile(path, 1, 2), answer != QMessageBox::No);
    QString report;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.caseNo == 12 && r.advisor == QLatin1String("execFreeCmdModeAdvisor"))
            report = r.texts.value(0);
    QVERIFY2(report.contains(QStringLiteral("Caduta 2 - Gdf 1 - Pinza 4 Apre - Ago 8 - Rango 4")), qPrintable(report));
    QVERIFY(*H == setupBefore);
    if (answer == QMessageBox::No) {
        QVERIFY(*work()->refCommands() == commandsBefore);
        QVERIFY(!manager()->canUndoImport());
    } else {
        // The yarn guide comes without its clamp.
        QVERIFY(work()->refCommands()->hasCommandPoint(2, 5, 1));
        QVERIFY(!work()->refCommands()->hasCommandPoint(3, 7, 3));
        QVERIFY(!work()->refCommands()->refCommandPoint(2, 5, 1)->hasPointPinzaAp());
    }
}

// Two guides of a file whose feeder exits stand at one place, each of its
// own type; the project uses the second one's type for the first guide.
// Moved to that type, the first guide's feeder took the second one's place
// without a word: the second guide named a feeder of the first, with the
// first's number. It stays the second's; the first guide's feeder is left
// out and listed in the report, as a feeder whose number the project uses.
void TstFreeModeFiles::reconciliationKeepsAnotherGuidesFeeder()
{
    fillCommitted();
    const int f = feeds();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    const int line = 1; // of the file and, imported into step 1, of the project: feed 2
    const int feed = line % f + 1;
    const QPoint exit(9, line);
    const QPoint first(5, line);
    const QPoint second(7, line);
    const int vscs = QProjectSetup::AlimVScs;
    const int ultra = QProjectSetup::AlimUltr;
    {
        QFreeModeDoc doc;
        QVERIFY(QOrvDocFile::loadFreeMode(path, doc));
        QCommand *S = doc.refCommands();
        S->clearCommands();
        auto guide = [&](QPoint at, int number) {
            QCommandDevice *g = S->addCommandPoint(2, at.x(), at.y());
            g->cmdKind = QCommandDevice::KindPoint;
            g->type = 2;
            g->pointKind = 2;
            g->guideKind = 2;
            g->needle = at.x();
            g->line = at.y();
            g->feed = feed;
            g->number = number;
            g->value = 1;
            g->setPointAliExi(exit.x(), exit.y());
        };
        auto feeder = [&](int type, int number, QPoint master) {
            QCommandDevice *a = S->addCommandFeeder(type, exit.x(), exit.y());
            a->cmdKind = QCommandDevice::KindFeeder;
            a->type = type;
            a->needle = exit.x();
            a->line = exit.y();
            a->number = number;
            a->value = 1;
            a->masterNumber = number;
            a->masterNeedle = master.x();
            a->masterLine = master.y();
        };
        guide(first, 1);
        feeder(vscs, 2, first);
        guide(second, 2);
        feeder(ultra, 1, second);
        QProjectGuiSetup *G = doc.refProjectGuiSetup();
        G->clear();
        G->addGuiSetup(feed, 1);
        G->setGuiAlim(feed, 1, vscs, 2);
        G->addGuiSetup(feed, 2);
        G->setGuiAlim(feed, 2, ultra, 1);
        doc.compileHeader();
        QVERIFY(QOrvDocFile::saveFreeMode(path, doc, false));
    }
    // The project: the first guide's feeder is an Ultrafeeder numbered 3.
    QProjectGuiSetup *H = work()->refProjectGuiSetup();
    H->clear();
    H->addGuiSetup(feed, 1);
    H->setGuiAlim(feed, 1, ultra, 3);
    H->addGuiSetup(feed, 2);
    H->setGuiAlim(feed, 2, ultra, 1);
    m_advisors.clear();

    QVERIFY(importFile(path, 1, 2));
    QString report;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.caseNo == 12 && r.advisor == QLatin1String("execFreeCmdModeAdvisor"))
            report = r.texts.value(0);
    const QMacDeviceInfo *info = m_window->orvandoMachine()->refMacCommand()->refDeviceInfo(6, vscs);
    QVERIFY(info);
    const QString listed = QStringLiteral("Caduta %1 - Gdf 1 - %2 2 - Ago %3 - Rango %4")
                               .arg(feed)
                               .arg(info->nameDevice())
                               .arg(exit.x() + 1)
                               .arg(exit.y() + 1);
    QVERIFY2(report.contains(listed), qPrintable(report));

    // Confirmed, saved and read back.
    QVERIFY(m_window->commitFreeMode());
    const QString file = m_dir->filePath(QStringLiteral("importato.orv"));
    QVERIFY(m_window->writeProject(file));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(file, reread));
    const QCommand &saved = reread.refFreeMode()->freeCommands;
    const QCommandDevice *g2 = saved.refCommandPoint(2, second);
    QVERIFY(g2);
    QCOMPARE(QPoint(g2->getAgoAliExi(), g2->getLineAliExi()), exit);
    const QCommandDevice *own = saved.refCommandFeeder(ultra, exit);
    QVERIFY(own);
    QCOMPARE(own->number, 1);
    QCOMPARE(QPoint(own->masterNeedle, own->masterLine), second);
    const QCommandDevice *g1 = saved.refCommandPoint(2, first);
    QVERIFY(g1);
    QVERIFY(!g1->hasPointAliExi());
    QVERIFY(!saved.hasCommandFeeder(vscs, exit.x(), exit.y()));
    QCOMPARE(testsupport::badLinks(saved), QStringList());
}

// A module whose name holds a right-to-left override (another system's) is
// exported and imported by that name; when the name is taken, the name the
// import makes for it shows as itself (the override left out), and the
// message names both written out.
void TstFreeModeFiles::renamedModuleShowsAsItself()
{
    fillCommitted();
    const QString name = QStringLiteral("mod\u202EB.mmg");
    QProjectFreeMode *P = m_window->projectDoc()->refFreeMode();
    QModuleMglAssociation *five = P->refModuleMglAssociation(5);
    QVERIFY(five && !five->listRanges().isEmpty());
    five->setModulesAssociated(five->listRanges().first(), name);
    *work()->refFreeMode() = *P;
    QFile module(m_archive + QLatin1Char('/') + name);
    QVERIFY(module.open(QIODevice::WriteOnly));
    module.write("MODULE-B");
    module.close();
    const QString path = exportSteps(3, 2, QStringLiteral("passi.ofm"));
    QVERIFY(!path.isEmpty());
    QFreeModeDoc doc;
    QVERIFY(QOrvDocFile::loadFreeMode(path, doc));
    QCOMPARE(doc.refProjectArchive()->listModuleM(), QStringList{name});
    m_advisors.clear();

    QVERIFY(importFile(path, 1, 2));
    const QString plain = QStringLiteral("modB(1).mmg");
    QVERIFY(!QFileInfo::exists(m_archive + QLatin1Char('/') + plain));
    manager()->commitFreeMode();
    QVERIFY(QFileInfo::exists(m_archive + QLatin1Char('/') + plain));
    QStringList told;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == QOrvandoMessageBox::eFreeCmdModuleRenamed)
            told = r.texts;
    QCOMPARE(told, (QStringList{QStringLiteral("mod\\u202EB.mmg"), plain}));
}

void TstFreeModeFiles::demoGuidesKeepTheirLinks_data()
{
    QTest::addColumn<bool>("feeder");    // a guide with a feeder exit, else one with clamps
    QTest::addColumn<int>("projectType"); // the feeder type the project uses for it, 0 the file's
    QTest::addColumn<bool>("oldFile");   // as an export before the line shift moved every named place
    QTest::newRow("guide with its clamp") << false << 0 << false;
    QTest::newRow("guide with its feeder") << true << 0 << false;
    QTest::newRow("guide with a feeder of another type") << true << int(QProjectSetup::AlimVScs) << false;
    // Such a file names the partners at the lines they were exported from:
    // the import brings no link to what the project holds there, and a
    // clamp names again the guide that names it.
    QTest::newRow("guide with its clamp, a file of before") << false << 0 << true;
}

// The elaborated guides of the demo sample travel with their clamp points
// and feeders: the links stay on the commands they name, in the file and in
// the project, and the project's own clamp or feeder number is taken.
void TstFreeModeFiles::demoGuidesKeepTheirLinks()
{
    QFETCH(bool, feeder);
    QFETCH(int, projectType);
    QFETCH(bool, oldFile);
    m_window = demoWindow(feeder);
    QVERIFY(m_window);
    const int f = feeds();
    const int steps = work()->projectElaSteps();
    const QProjectFreeMode *P = m_window->projectDoc()->refFreeMode();
    const QProjectGuiSetup &setup = P->guiSetup;
    const QCommand &S = P->freeCommands;

    // A guide whose links lie in its step or the next, with room for two
    // more steps after them: steps `step` and `step` + 1 are exported.
    const QCommandDevice *source = nullptr;
    for (const QCommand::LineNeedle &p : S.listCommandPoint(2)) {
        const QCommandDevice *g = S.refCommandPoint(2, p.second, p.first);
        const int first = p.first / f * f;
        auto inside = [&](int line) { return line >= first && line < first + 2 * f; };
        const bool linked = feeder ? setup.hasGuiAlim(g->feed, g->number) && g->hasPointAliExi()
                                   : setup.hasGuiPinza(g->feed, g->number) && g->hasPointPinzaAp()
                                         && g->hasPointPinzaCh() && inside(g->getLinePzAp())
                                         && inside(g->getLinePzCh());
        if (linked && p.first / f + 4 <= steps) {
            source = g;
            break;
        }
    }
    QVERIFY2(source, "the demo sample has such a guide");
    const int step = source->line / f;
    const int d = step * f;
    const int c = source->feed;
    const int number = source->number;
    const int type = setup.getGuiAlimTipo(c, number);

    const QString path = exportSteps(step + 1, 2, QStringLiteral("guide.ofm"));
    QVERIFY(!path.isEmpty());
    QFreeModeDoc file;
    QVERIFY(QOrvDocFile::loadFreeMode(path, file));
    const QCommandDevice *g = file.refCommands()->refCommandPoint(2, source->needle, source->line - d);
    QVERIFY(g);
    if (feeder) {
        QCOMPARE(g->getLineAliExi(), source->getLineAliExi() - d);
        QVERIFY(file.refCommands()->hasCommandFeeder(type, g->getAgoAliExi(), g->getLineAliExi()));
    } else {
        QCOMPARE(g->getLinePzAp(), source->getLinePzAp() - d);
        QCOMPARE(g->getLinePzCh(), source->getLinePzCh() - d);
        QVERIFY(file.refCommands()->hasCommandPoint(3, g->getAgoPzAp(), g->getLinePzAp()));
        QVERIFY(file.refCommands()->hasCommandPoint(3, g->getAgoPzCh(), g->getLinePzCh()));
    }
    if (oldFile) {
        QCommand *c = file.refCommands();
        for (bool isFeeder : {false, true})
            for (int t : isFeeder ? c->listCommandFeedersId() : c->listCommandPointsId())
                for (const QCommand::LineNeedle &at : isFeeder ? c->listCommandFeeder(t) : c->listCommandPoint(t)) {
                    QCommandDevice *x = isFeeder ? c->refCommandFeeder(t, at.second, at.first)
                                                 : c->refCommandPoint(t, at.second, at.first);
                    for (int *line : {&x->masterLine, &x->slaveMasterLine, &x->linkLine, &x->nextLine})
                        if (*line >= 0)
                            *line += d;
                }
        file.compileHeader();
        QVERIFY(QOrvDocFile::saveFreeMode(path, file, false));
    }

    // The project now uses another clamp or feeder number for that guide,
    // or a feeder of another type: the feeder moves to that type.
    QProjectGuiSetup *H = work()->refProjectGuiSetup();
    const int renumbered = feeder ? setup.getGuiAlim(c, number, type) + 1 : setup.getGuiPinza(c, number) + 1;
    const int newType = projectType ? projectType : type;
    QVERIFY(newType == type || newType != QProjectSetup::AlimUltr);
    if (feeder)
        H->setGuiAlim(c, number, newType, renumbered);
    else
        H->setGuiPinza(c, number, renumbered);
    QVERIFY(importFile(path, step + 3, 2));
    const int target = (step + 2) * f;
    const QCommand *D = work()->refCommands();
    const QCommandDevice *imported = D->refCommandPoint(2, source->needle, source->line - d + target);
    QVERIFY(imported);
    if (feeder) {
        QCOMPARE(imported->getLineAliExi(), source->getLineAliExi() - d + target);
        const QCommandDevice *exit = D->refCommandFeeder(newType, imported->getAgoAliExi(), imported->getLineAliExi());
        QVERIFY(exit);
        QCOMPARE(exit->number, renumbered);
        QCOMPARE(exit->type, newType);
        if (newType != type)
            QVERIFY(!D->hasCommandFeeder(type, imported->getAgoAliExi(), imported->getLineAliExi()));
    } else {
        QCOMPARE(imported->getLinePzAp(), source->getLinePzAp() - d + target);
        QCOMPARE(imported->getLinePzCh(), source->getLinePzCh() - d + target);
        for (QPoint at : {QPoint(imported->getAgoPzAp(), imported->getLinePzAp()),
                          QPoint(imported->getAgoPzCh(), imported->getLinePzCh())}) {
            const QCommandDevice *clamp = D->refCommandPoint(3, at.x(), at.y());
            QVERIFY(clamp);
            QCOMPARE(clamp->number, renumbered);
        }
    }

    // Every command of the file and every imported one names its partners
    // where they came with it: on the file's lines, on the imported lines.
    auto namesItsOwn = [](const QCommand &set, int first, int last, const QProjectGuiSetup *setup) {
        QStringList wrong;
        for (bool isFeeder : {false, true})
            for (int t : isFeeder ? set.listCommandFeedersId() : set.listCommandPointsId())
                for (const QCommand::LineNeedle &at : isFeeder ? set.listCommandFeeder(t) : set.listCommandPoint(t)) {
                    if (at.first < first || at.first > last)
                        continue;
                    const QCommandDevice *c = isFeeder ? set.refCommandFeeder(t, at.second, at.first)
                                                       : set.refCommandPoint(t, at.second, at.first);
                    for (const QNamedPlaces::Place &n : QNamedPlaces::of(*c, isFeeder, t, setup))
                        if (n.line < first || n.line > last || !QNamedPlaces::standsIn(set, n))
                            wrong << QStringLiteral("type %1 at (%2, %3) names (%4, %5)")
                                         .arg(t)
                                         .arg(at.second)
                                         .arg(at.first)
                                         .arg(n.needle)
                                         .arg(n.line);
                }
        return wrong;
    };
    QStringList wrong = oldFile ? QStringList() : namesItsOwn(*file.refCommands(), 0, 2 * f - 1, file.refProjectGuiSetup());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    wrong = namesItsOwn(*D, target, target + 2 * f - 1, H);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    if (feeder) {
        // The imported guide brought two needles after its place keeps its
        // feeder exit, with the file's number and values, in the file read
        // back: an import marks the guide inserted, and an inserted guide
        // was laid again from the set-up, which makes no feeder command.
        const QPoint from(imported->needle, imported->line);
        const QPoint exitFrom(imported->getAgoAliExi(), imported->getLineAliExi());
        const QCommandDevice exit0 = *D->refCommandFeeder(newType, exitFrom);
        const int needles = work()->projectNeedles();
        QVERIFY(from.x() + 2 < needles && exitFrom.x() + 2 < needles);
        const QPoint to = from + QPoint(2, 0);
        for (int n = from.x() + 1; n <= to.x(); ++n)
            QVERIFY(!D->hasCommandPoint(2, n, to.y()));
        QDlgCmdFreeGuiInsert::setTestHook([number](QDlgCmdFreeGuiInsert &dialog) {
            return dialog.selectGuide(QDlgCmdFreeGuiInsert::eResultBringBefore, number)
                       ? int(QDlgCmdFreeGuiInsert::eResultBringBefore)
                       : 0;
        });
        QCmdChangePointList removed;
        QVERIFY(!m_window->insertGuiFreeFreeMode(2, to, removed).isEmpty());
        QDlgCmdFreeGuiInsert::setTestHook({});
        auto keptItsFeeder = [&](const QCommand &c) {
            QVERIFY(!c.hasCommandPoint(2, from.x(), from.y()));
            const QCommandDevice *brought = c.refCommandPoint(2, to);
            QVERIFY(brought);
            QCOMPARE(brought->change, 1);
            QCOMPARE(QPoint(brought->getAgoAliExi(), brought->getLineAliExi()), exitFrom + QPoint(2, 0));
            const QCommandDevice *exit = c.refCommandFeeder(newType, exitFrom + QPoint(2, 0));
            QVERIFY(exit);
            QCOMPARE(exit->number, exit0.number);
            QCOMPARE(exit->value, exit0.value);
            QCOMPARE(exit->secondValue, exit0.secondValue);
            QCOMPARE(QPoint(exit->masterNeedle, exit->masterLine), to);
            QVERIFY(!c.hasCommandFeeder(newType, exitFrom.x(), exitFrom.y()));
            const QStringList bad = testsupport::badLinks(c, true);
            QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
        };
        keptItsFeeder(*D);
        // The project's other guides of that number name feeders of the
        // file's type, which the set-up changed above no longer gives: the
        // OK refuses them, not the bring.
        if (QTest::currentTestFailed() || newType != type)
            return;
        QVERIFY(m_window->commitFreeMode());
        const QString saved = m_dir->filePath(QStringLiteral("Portato.orv"));
        QString error;
        QVERIFY2(QOrvandoDoc::saveProjectFile(saved, *m_window->projectDoc(), &error), qPrintable(error));
        QProjectDoc reread;
        QVERIFY(QOrvandoDoc::loadProjectFile(saved, reread));
        keptItsFeeder(reread.refFreeMode()->freeCommands);
        return;
    }

    // An imported clamp moved and the other deleted: the guide they came
    // from keeps its clamps and its links to them, in the file read back.
    const QPoint sourcePlace(source->needle, source->line);
    const QCommandDevice sourceGuide = *D->refCommandPoint(2, sourcePlace);
    const QPoint guidePlace(imported->needle, imported->line);
    const QPoint open(imported->getAgoPzAp(), imported->getLinePzAp());
    const QPoint close(imported->getAgoPzCh(), imported->getLinePzCh());
    for (QPoint at : {open, close}) {
        const QCommandDevice *clamp = D->refCommandPoint(3, at);
        QCOMPARE(QPoint(clamp->linkNeedle, clamp->linkLine), guidePlace);
        QCOMPARE(QPoint(clamp->masterNeedle, clamp->masterLine), guidePlace);
    }
    QDlgCmdDevice::setTestHook([](QDlgCmdDevice &dialog) {
        dialog.setOffset(1);
        return 1;
    });
    QCmdChangePointList removed;
    const QCmdChangePointList moved = m_window->moveCommandPointFreeMode(3, open, removed);
    QDlgCmdDevice::setTestHook({});
    QCOMPARE(moved.size(), 1);
    const QPoint movedTo = moved.first().second;
    QVERIFY(!m_window->deleteCommandPointFreeMode(3, close).isEmpty());
    QVERIFY(*D->refCommandPoint(2, sourcePlace) == sourceGuide);
    QVERIFY(m_window->commitFreeMode());
    const QString saved = m_dir->filePath(QStringLiteral("Copiati.orv"));
    QString error;
    QVERIFY2(QOrvandoDoc::saveProjectFile(saved, *m_window->projectDoc(), &error), qPrintable(error));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(saved, reread));
    const QCommand &R = reread.refFreeMode()->freeCommands;
    QVERIFY(*R.refCommandPoint(2, sourcePlace) == sourceGuide);
    for (QPoint at : {QPoint(sourceGuide.getAgoPzAp(), sourceGuide.getLinePzAp()),
                      QPoint(sourceGuide.getAgoPzCh(), sourceGuide.getLinePzCh()),
                      QPoint(sourceGuide.getManualSlaveAgoPinAp(), sourceGuide.getManualSlaveLinePinAp()),
                      QPoint(sourceGuide.getManualSlaveAgoPinCh(), sourceGuide.getManualSlaveLinePinCh())})
        if (at.x() >= 0)
            QVERIFY(R.hasCommandPoint(3, at.x(), at.y()));
    const QCommandDevice *guide = R.refCommandPoint(2, guidePlace);
    QVERIFY(guide);
    QCOMPARE(QPoint(guide->getAgoPzAp(), guide->getLinePzAp()), movedTo);
    QVERIFY(!guide->hasPointPinzaCh());
    QCOMPARE(QPoint(R.refCommandPoint(3, movedTo)->linkNeedle, R.refCommandPoint(3, movedTo)->linkLine), guidePlace);
}

void TstFreeModeFiles::stepImportedAgainOverAGuidesClamp_data()
{
    QTest::addColumn<QString>("file"); // what the file holds at the clamp's place
    QTest::newRow("the guide's own clamp") << QString();
    QTest::newRow("a clamp of another number") << QStringLiteral("number");
    QTest::newRow("a clamp of the other side") << QStringLiteral("side");
}

// A generated guide's closing clamp moved a whole turn on, onto the step
// above the guide; that step exported and imported back. Where the file's
// clamp there is the guide's own (its set-up's clamp number, the closing
// side), it names the guide as its master again; otherwise the guide names
// that place no more, and the import says so. Either way free mode's OK
// takes the result, and the file read back holds it.
void TstFreeModeFiles::stepImportedAgainOverAGuidesClamp()
{
    QFETCH(QString, file);
    m_window = demoWindow(false);
    QVERIFY(m_window);
    const int f = feeds();
    const int N = work()->projectNeedles();
    const int steps = work()->projectElaSteps();
    const QCommand *D = work()->refCommands();
    const QProjectGuiSetup *H = work()->refProjectGuiSetup();
    // A generated guide whose clamps stand on its line, the place a turn
    // above its closing clamp free, in a step below the last.
    QPoint guide(-1, -1);
    for (const QCommand::LineNeedle &at : D->listCommandPoint(2)) {
        const QCommandDevice *g = D->refCommandPoint(2, at.second, at.first);
        if (g->userFlag == 0 && H->hasGuiPinza(g->feed, g->number) && g->hasPointPinzaAp() && g->hasPointPinzaCh()
            && g->getLinePzCh() == at.first && g->getLinePzAp() == at.first && at.first / f + 2 < steps
            && D->hasCommandPoint(3, g->getAgoPzCh(), g->getLinePzCh())
            && !D->hasCommandPoint(3, g->getAgoPzCh(), g->getLinePzCh() + f)) {
            guide = QPoint(at.second, at.first);
            break;
        }
    }
    QVERIFY2(guide.x() >= 0, "the demo has such a guide");
    const QCommandDevice g0 = *D->refCommandPoint(2, guide);
    const QPoint close(g0.getAgoPzCh(), g0.getLinePzCh() + f);
    QDlgCmdDevice::setTestHook([N](QDlgCmdDevice &dialog) {
        dialog.setOffset(N);
        return 1;
    });
    QCmdChangePointList removed;
    const QCmdChangePointList moved = m_window->moveCommandPointFreeMode(3, QPoint(g0.getAgoPzCh(), g0.getLinePzCh()),
                                                                         removed);
    QDlgCmdDevice::setTestHook({});
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.first().second, close);
    QCOMPARE(QPoint(D->refCommandPoint(2, guide)->getAgoPzCh(), D->refCommandPoint(2, guide)->getLinePzCh()), close);
    QVERIFY(m_window->commitFreeMode());
    const QStringList badBefore = testsupport::badLinks(*D);

    // The clamp's step exported, as the file holds it, and imported back.
    const int step = close.y() / f; // from 0
    const QString path = exportSteps(step + 1, 1, QStringLiteral("pinza.ofm"));
    QVERIFY(!path.isEmpty());
    if (!file.isEmpty()) {
        QFreeModeDoc doc;
        QVERIFY(QOrvDocFile::loadFreeMode(path, doc));
        QCommandDevice *k = doc.refCommands()->refCommandPoint(3, close.x(), close.y() - step * f);
        QVERIFY(k);
        if (file == QLatin1String("number"))
            k->number += 1;
        else
            k->side = 1 - k->side;
        doc.compileHeader();
        QVERIFY(QOrvDocFile::saveFreeMode(path, doc, false));
    }
    m_advisors.clear();
    QVERIFY(importFile(path, step + 1, 1));
    QStringList said;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String("execWarningOk"))
            said << r.message;

    auto asExpected = [&](const QCommand &c) {
        const QCommandDevice *g = c.refCommandPoint(2, guide);
        QVERIFY(g);
        const QCommandDevice *k = c.refCommandPoint(3, close);
        QVERIFY(k);
        QCOMPARE(k->getOption(QCommandDevice::OptImported), 1);
        if (file.isEmpty()) {
            QCOMPARE(QPoint(g->getAgoPzCh(), g->getLinePzCh()), close);
            QCOMPARE(QPoint(k->masterNeedle, k->masterLine), guide);
            QCOMPARE(QPoint(k->linkNeedle, k->linkLine), guide);
        } else {
            QVERIFY(!g->hasPointPinzaCh());
            QCOMPARE(QPoint(k->masterNeedle, k->masterLine), QPoint(-1, -1));
        }
        QStringList added;
        for (const QString &bad : testsupport::badLinks(c))
            if (!badBefore.contains(bad))
                added << bad;
        QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char('\n'))));
    };
    asExpected(*D);
    if (QTest::currentTestFailed())
        return;
    const QString cleared = QStringLiteral("Il comando punto 2 (ago %1, rango %2) non nomina più come pinza in chiusura "
                                           "l'ago %3, rango %4: il comando importato lì non lo nomina.")
                                .arg(guide.x() + 1)
                                .arg(guide.y() + 1)
                                .arg(close.x() + 1)
                                .arg(close.y() + 1);
    QCOMPARE(said.join(QLatin1Char('\n')).contains(cleared), !file.isEmpty());

    QVERIFY(m_window->commitFreeMode());
    const QString saved = m_dir->filePath(QStringLiteral("Reimportato.orv"));
    QString error;
    QVERIFY2(QOrvandoDoc::saveProjectFile(saved, *m_window->projectDoc(), &error), qPrintable(error));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(saved, reread));
    asExpected(reread.refFreeMode()->freeCommands);
}

QTEST_MAIN(TstFreeModeFiles)
#include "tst_freemodefiles.moc"
