// Free-command files imported through the main window: an import undone
// after later edits, saved and read back; the undo offered only while the
// free-mode session that imported lasts and nothing of it was saved; a
// derived size keeping its own start cells.

#include "freemodewindowfixture.h"

#include "support/eventloop.h"
#include "support/readonlyfolder.h"

#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qdlgassociamgl.h"
#include "qdlgprojectmemo.h"
#include "qmodulemglassociation.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class TstAppFreeModeImport : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void undoImportKeepsLaterEdits();
    void importUndoEndsWithItsSession_data();
    void importUndoEndsWithItsSession();
    void derivedSizeKeepsItsOwnStartCells();

private:
    // The demo project in free-command mode, its entry confirmed, steps 7
    // and 8 exported into a file of `folder` and imported into steps 21 and
    // 22, applied and confirmed. Null, the step warned, when one fails.
    QProjectChildWindow *openWithAnImport(const QString &folder);
};

QProjectChildWindow *TstAppFreeModeImport::openWithAnImport(const QString &folder)
{
    QProjectChildWindow *w = openInFreeMode();
    if (!w)
        return nullptr;
    if (!exportAndImport(folder, 7, 2, 21)) {
        qWarning("steps 7 and 8 not exported and imported");
        return nullptr;
    }
    return applyAndConfirm(w) ? w : nullptr;
}

// Steps imported, then the memo and another step's module changed and a
// command laid on a step outside the import, then the import undone and the
// work confirmed and saved: the memo, the module and the command are in the
// file (the command also on the drawing), the imported steps as they were
// before the import.
void TstAppFreeModeImport::undoImportKeepsLaterEdits()
{
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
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

void TstAppFreeModeImport::importUndoEndsWithItsSession_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("undoable"); // the undo of the import offered afterwards
    QTest::newRow("left keeping the work") << QStringLiteral("leave") << false;
    QTest::newRow("left without keeping it") << QStringLiteral("drop") << false;
    QTest::newRow("started again") << QStringLiteral("restart") << false;
    QTest::newRow("saved") << QStringLiteral("save") << false;
    QTest::newRow("save cancelled") << QStringLiteral("cancel") << true;
    QTest::newRow("save failing") << QStringLiteral("fail") << true;
    QTest::newRow("saved before the import's Apply and OK") << QStringLiteral("save first") << true;
}

// The undo of an import belongs to the free-mode session that imported:
// leaving the mode, with or without the work, or starting it again forgets
// it, and so does a save that writes the import; a save that writes nothing,
// or writes the project before the import's OK took it in, leaves it
// offered.
void TstAppFreeModeImport::importUndoEndsWithItsSession()
{
    QFETCH(QString, way);
    QFETCH(bool, undoable);
    if (way == QLatin1String("cancel")) {
        QVERIFY(giveTheCopyAProtectedName());
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const bool saveFirst = way == QLatin1String("save first");
    QProjectChildWindow *w = saveFirst ? openInFreeMode() : openWithAnImport(dir.path());
    QVERIFY(w);
    if (saveFirst)
        QVERIFY(exportAndImport(dir.path(), 7, 2, 21));
    QAction *undo = act(QStringLiteral("Undo Importa comandi liberi"));
    // Not yet applied, the import holds the dock: its undo waits for it.
    QVERIFY(saveFirst ? w->canUndoFreeCmdImport() : undo->isEnabled());
    QByteArray fileBefore = copyBytes();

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
        QVERIFY(confirmEntry(w));
    } else if (way == QLatin1String("restart")) {
        m_window->slotFreeCmdModeRes();
        QVERIFY(w->isFreeModeActive());
        QVERIFY(confirmEntry(w));
    } else if (saveFirst) {
        QAction *save = act(QStringLiteral("Salva"));
        QVERIFY(save->isEnabled());
        save->trigger();
        QVERIFY(!w->isModified());
        fileBefore = copyBytes();
        QVERIFY(applyAndConfirm(w));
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
void TstAppFreeModeImport::derivedSizeKeepsItsOwnStartCells()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProjectChildWindow *w = openWithAnImport(dir.path());
    QVERIFY(w);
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
    QVERIFY(confirmEntry(derived));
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

QTEST_MAIN(TstAppFreeModeImport)
#include "tst_appfreemodeimport.moc"
