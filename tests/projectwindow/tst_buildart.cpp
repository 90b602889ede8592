// The article build of the demo project as a user walks it: the colours
// given their modules, then each step's button pressed while it blinks,
// with the step dialogs answered, until the command plane is confirmed and
// the built article saved; reopened, the steps come back. Around it: the
// steps as a table of (status word, step) giving the buttons, the blinking
// one and the new status word; a step that fails or is cancelled leaves the
// project as it was; no step starts while another runs; the refusal to open
// the article build on a modified project; the save rebuilding the free-mode
// data of a protected project.
#include <QtTest>

#include "support/demowindow.h"
#include "support/mainwindowfixture.h"
#include "support/stitchplanes.h"

#include "core/qorvandoprompt.h"
#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "import/qdlgimportcolorsremap.h"
#include "qorvextmodal.h"
#include "qwgtmoduleasscolor.h"
#include "tools.h"

#include "qcommand.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgfreecmdreport.h"
#include "qdlgguiassoc.h"
#include "qdlgguimap.h"
#include "qdlgmaglia.h"
#include "qdlgmglscarico.h"
#include "qdlgprogressbarinfo.h"
#include "qorvandoaut.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qprojectdataela.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QAction>
#include <QScopeGuard>
#include <QComboBox>
#include <QStatusBar>
#include <QLabel>
#include <QPushButton>

namespace {

const char *const kStepButtons[] = {"butAssociaPat", "butScaricoMaglia", "butPianoMaglia", "butMappaGuidafili",
                                    "butAssociaGuidafili", "butElabora", "butPianoComandi", "butRielabora",
                                    "butLockElaDef"};

// The step buttons enabled now, in form order.
QStringList enabledSteps(QDockBuildArt *dock)
{
    QStringList out;
    for (const char *name : kStepButtons)
        if (dock->button(name)->isEnabled())
            out << QLatin1String(name);
    return out;
}

QString blinking(QDockBuildArt *dock)
{
    QStringList out;
    for (QPushButton *b : dock->blinkList())
        out << b->objectName();
    return out.join(QLatin1Char(','));
}

// Whether a button shows the blink colour: yellow in its middle row.
bool looksYellow(QPushButton *button)
{
    const QImage image = button->grab().toImage();
    const int y = image.height() / 2;
    int yellow = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 200 && c.green() > 200 && c.blue() < 80)
            ++yellow;
    }
    return yellow > image.width() / 3;
}

} // namespace

class TstBuildArt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void openRefusedOnModifiedProject_data();
    void openRefusedOnModifiedProject();
    void openRefusedAfterDrawing();
    void coloursWithoutModuleBlockTheSteps();
    void stepTable_data();
    void stepTable();
    void lockOpensTheDefaultElaboration();
    void walkToConfirmedCommandsAndReopen();
    void commandPlaneLeftInsideTheBuild();
    void freeCommandsRealignedOnceBuilt_data();
    void freeCommandsRealignedOnceBuilt();
    void failingStepLeavesProjectAsBefore_data();
    void failingStepLeavesProjectAsBefore();
    void noStepStartsWhileOneRuns();
    void nextStepBlinksOnScreen();
    void lockedGuideAssociationChangesNothing();
    void cylinderPlaneImportedIntoVellPlane_data();
    void cylinderPlaneImportedIntoVellPlane();
    void freeCommandsAfterTheSave_data();
    void freeCommandsAfterTheSave();

private:
    QProjectChildWindow *active() const { return m_demo.active(); }
    QDockBuildArt *openBuildArt();
    // Every colour of the dock given a module made from a machine stitch,
    // as a user picks it in the colour's combo box.
    void associateAllColours(QDockBuildArt *dock);
    // Presses a button as the user does; it must be enabled.
    static void press(QDockBuildArt *dock, const char *name);
    // The dock brought to the status word after the take-down step by the
    // user's own steps, the take-down of `scarico` steps.
    void walkTo(QDockBuildArt *dock, quint32 lastStep, int scarico = 1);
    // The article built to its confirmed command plane and saved into the
    // project with the dock's Save.
    void buildAndSave(QDockBuildArt *dock);
    QAction *action(const char *text) const
    {
        return m_demo.window()->actionByText(QString::fromUtf8(text));
    }
    // Whether the free-command action's icon blinks: two ticks of the main
    // window's timer show two different pictures.
    bool freeIconBlinks() const;

    testsupport::DemoWindow m_demo;
    QTemporaryDir m_dir;
};

void TstBuildArt::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_demo.start());
}

void TstBuildArt::init()
{
    QVERIFY(m_demo.open());
}

void TstBuildArt::cleanup()
{
    QDlgMglScarico::setTestHook(nullptr);
    QDlgGuiMap::setTestHook(nullptr);
    QDlgGuiAssoc::setTestHook(nullptr);
    QDlgMaglia::setTestHook(nullptr);
    if (QProjectChildWindow *w = active())
        if (w->isBuildArtOpen()) {
            w->setBuildArtModified(false);
            emit w->dockBuildArt()->signalCloseBuildArt(false);
        }
}

void TstBuildArt::cleanupTestCase()
{
    m_demo.stop();
}

QDockBuildArt *TstBuildArt::openBuildArt()
{
    QMetaObject::invokeMethod(m_demo.window(), "slotOpenBuildArt", Qt::DirectConnection);
    QDockBuildArt *dock = active() ? active()->dockBuildArt() : nullptr;
    return dock && dock->isVisible() && active()->isBuildArtOpen() ? dock : nullptr;
}

void TstBuildArt::associateAllColours(QDockBuildArt *dock)
{
    for (QWgtModuleAssColor *row : dock->colourWidgets()) {
        QComboBox *combo = row->comboBox();
        int stitch = -1;
        for (int k = 0; k < combo->count() && stitch < 0; ++k)
            if (combo->itemData(k).toInt() == QWgtModuleAssColor::eEntryStitch)
                stitch = k;
        QVERIFY(stitch >= 0);
        combo->setCurrentIndex(stitch);
        emit combo->activated(stitch);
        QVERIFY(row->refModuleDoc());
    }
}

void TstBuildArt::press(QDockBuildArt *dock, const char *name)
{
    QPushButton *b = dock->button(name);
    QVERIFY2(b && b->isEnabled() && b->isVisible(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TstBuildArt::walkTo(QDockBuildArt *dock, quint32 lastStep, int scarico)
{
    QDlgMglScarico::setTestHook([scarico](QDlgMglScarico &d) {
        d.setScarico(scarico);
        return 1;
    });
    QDlgGuiMap::setTestHook([](QDlgGuiMap &) { return 1; });
    QDlgGuiAssoc::setTestHook([](QDlgGuiAssoc &) { return 1; });
    associateAllColours(dock);
    const QList<QPair<quint32, const char *>> steps = {{0x10, "butAssociaPat"}, {0x20, "butScaricoMaglia"},
                                                        {0x100, "butMappaGuidafili"}, {0x1000, "butAssociaGuidafili"},
                                                        {0x200, "butElabora"}};
    for (const auto &s : steps) {
        press(dock, s.second);
        QVERIFY2(dock->projectDoc()->getProjectStatus() & s.first,
                 qPrintable(QStringLiteral("%1 %2").arg(s.second, m_demo.advisors.join(QLatin1Char('\n')))));
        if (s.first == lastStep)
            return;
    }
}

void TstBuildArt::buildAndSave(QDockBuildArt *dock)
{
    walkTo(dock, 0x200);
    press(dock, "butPianoComandi");
    emit active()->dockCommand()->signalCloseDockCommand(true);
    QVERIFY(dock->projectDoc()->hasProjectCommandConfirmed());
    press(dock, "butSave");
    QVERIFY(!active()->isBuildArtOpen());
}

bool TstBuildArt::freeIconBlinks() const
{
    QAction *free = action("Passa in Modalità Comandi &Liberi");
    QImage pictures[2];
    for (QImage &picture : pictures) {
        m_demo.window()->TimerMain();
        picture = free->icon().pixmap(QSize(32, 32)).toImage();
    }
    return pictures[0] != pictures[1];
}

// ---------------------------------------------------------------- opening

void TstBuildArt::openRefusedOnModifiedProject_data()
{
    QTest::addColumn<quint32>("kinds");
    QTest::addColumn<QString>("message"); // empty: the article build opens
    const QString pat = QStringLiteral("Prima di associare i pat è necessario salvare il progetto !");
    const QString plane = QStringLiteral("Prima di entrare nel piano comandi è necessario salvare il progetto !");
    QTest::newRow("skeleton changed") << quint32(QProjectChildWindow::eModSkel) << pat;
    QTest::newRow("Vell colours and SCS zone") << quint32(0x4000 | 0x200) << pat;
    QTest::newRow("SCS zone changed") << quint32(QProjectChildWindow::eModScsZone) << plane;
    QTest::newRow("SCS zone and memo") << quint32(0x200 | 0x1000) << plane;
    QTest::newRow("memo only") << quint32(QProjectChildWindow::eModMemo) << QString();
}

void TstBuildArt::openRefusedOnModifiedProject()
{
    QFETCH(quint32, kinds);
    QFETCH(QString, message);
    active()->setModified(true, kinds);
    QVERIFY(active()->isModified());
    QDockBuildArt *dock = openBuildArt();
    if (message.isEmpty()) {
        QVERIFY(dock);
        QVERIFY(m_demo.advisors.isEmpty());
    } else {
        QVERIFY(!dock);
        QVERIFY(!active()->isBuildArtOpen());
        QCOMPARE(m_demo.advisors.size(), 1);
        QVERIFY2(m_demo.advisors.first().contains(message), qPrintable(m_demo.advisors.first()));
    }
    active()->setModified(false, 0);
}

// An area erased, as a user does it, is a change the article build
// must not start from.
void TstBuildArt::openRefusedAfterDrawing()
{
    const QImage before = m_demo.plane();
    m_demo.selectRect({1, 1}, {6, 4});
    m_demo.window()->updateMenus(true);
    QAction *erase = m_demo.window()->actionByText(QStringLiteral("Cancella"));
    QVERIFY(erase && erase->isEnabled());
    erase->trigger();
    QVERIFY(m_demo.plane() != before);
    QVERIFY(!openBuildArt());
    QCOMPARE(m_demo.advisors.size(), 1);
    QVERIFY(m_demo.advisors.first().contains(QStringLiteral("Prima di associare i pat")));
    active()->setModified(false, 0);
}

// ---------------------------------------------------------------- steps

void TstBuildArt::coloursWithoutModuleBlockTheSteps()
{
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    QVERIFY(!dock->colourWidgets().isEmpty());
    QCOMPARE(dock->colourWidgets().size(), dock->projectDoc()->listProjectColors().size());
    QVERIFY(dock->windowTitle().startsWith(QStringLiteral("Costruzione articolo : ")));
    // Without modules: nothing to do, the warning says why.
    QCOMPARE(dock->projectDoc()->getProjectStatus(), 0u);
    QCOMPARE(enabledSteps(dock), QStringList());
    QCOMPARE(blinking(dock), QString());
    QVERIFY(dock->warningText()->isVisible() && dock->warningIcon()->isVisible());
    QCOMPARE(dock->warningText()->text(), QStringLiteral("Attenzione: Associazione colori-PAT incompleta!"));
    associateAllColours(dock);
    QVERIFY(!dock->warningText()->isVisible());
    QCOMPARE(dock->projectDoc()->getProjectStatus(), 0x1u);
    QCOMPARE(enabledSteps(dock), QStringList{"butAssociaPat"});
    QCOMPARE(blinking(dock), QStringLiteral("butAssociaPat"));
    QVERIFY(dock->button("butSave")->isEnabled());
    // The work copy has the associations; the project only after Save.
    QWgtModuleAssColor *first = dock->colourWidgets().first();
    const int colour = first->indexColor();
    QCOMPARE(dock->projectDoc()->refModuleAssociations()->moduleAssoc(colour), first->moduleName());
    QVERIFY(active()->projectDoc()->refModuleAssociations()->moduleAssoc(colour) != first->moduleName());
}

void TstBuildArt::stepTable_data()
{
    QTest::addColumn<quint32>("status");
    QTest::addColumn<quint32>("step");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<quint32>("expected");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("blinks");
    QTest::addColumn<bool>("lock"); // the lock is offered when the project allows it

    const QStringList upToMap = {"butScaricoMaglia", "butPianoMaglia", "butMappaGuidafili"};
    const QStringList upToAssoc = upToMap + QStringList{"butAssociaGuidafili"};
    QStringList plane = upToAssoc;
    plane.insert(4, QStringLiteral("butPianoComandi"));
    QStringList elaborate = upToAssoc;
    elaborate << QStringLiteral("butElabora");

    // A colour's association changed: back to the start, later progress dropped.
    QTest::newRow("association changed") << 0x1231u << 0u << 1u << 0x1u << QStringList{"butAssociaPat"}
                                         << QStringLiteral("butAssociaPat") << false;
    // A module's content edited (operation 6): the progress stays.
    QTest::newRow("module edited") << 0x31u << 0u << 8u << 0x31u << QStringList{"butAssociaPat"}
                                   << QStringLiteral("butAssociaPat") << false;
    QTest::newRow("PAT elaborated") << 0x1u << 0x8u << 0u << 0x9u << QStringList() << QString() << false;
    QTest::newRow("take-down opens") << 0x9u << 0x10u << 0u << 0x19u << QStringList{"butScaricoMaglia"}
                                     << QStringLiteral("butScaricoMaglia") << false;
    QTest::newRow("take-down again drops the rest") << 0x101339u << 0x20u << 0u << 0x39u << upToMap
                                                    << QStringLiteral("butMappaGuidafili") << false;
    QTest::newRow("guides mapped") << 0x39u << 0x100u << 0u << 0x139u << upToAssoc
                                   << QStringLiteral("butAssociaGuidafili") << false;
    QTest::newRow("guides associated") << 0x139u << 0x1000u << 0u << 0x1139u << elaborate
                                       << QStringLiteral("butElabora") << true;
    QTest::newRow("elaborated") << 0x1139u << 0x200u << 0u << 0x1339u << plane << QStringLiteral("butPianoComandi") << true;
    QTest::newRow("commands confirmed") << 0x111339u << 0x400u << 0x10000u << 0x1739u << plane << QString() << true;
    QTest::newRow("confirmed, SCS changed since") << 0x11339u << 0x400u << 0u << 0x11739u << plane
                                                  << QStringLiteral("butPianoComandi") << true;
    QStringList withElabora = plane;
    withElabora.insert(4, QStringLiteral("butElabora"));
    QTest::newRow("default elaboration drops the confirmation") << 0x1739u << 0x100000u << 0u << 0x101339u
                                                                << withElabora << QStringLiteral("butPianoComandi") << true;
}

void TstBuildArt::stepTable()
{
    QFETCH(quint32, status);
    QFETCH(quint32, step);
    QFETCH(quint32, value);
    QFETCH(quint32, expected);
    QFETCH(QStringList, enabled);
    QFETCH(QString, blinks);
    QFETCH(bool, lock);
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    associateAllColours(dock);
    if (lock && dock->isLockAllowed())
        enabled << QStringLiteral("butLockElaDef");
    dock->projectDoc()->setProjectStatus(status);
    dock->setStep(step, value);
    QCOMPARE(QString::number(dock->projectDoc()->getProjectStatus(), 16), QString::number(expected, 16));
    QCOMPARE(enabledSteps(dock), enabled);
    QCOMPARE(blinking(dock), blinks);
    // The mode word is another word: protected and free-command mode stay.
    QCOMPARE(dock->projectDoc()->modeWord(), active()->projectDoc()->modeWord());
}

void TstBuildArt::lockOpensTheDefaultElaboration()
{
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    associateAllColours(dock);
    // Once the first elaboration's commands were recovered the lock may be
    // offered; while they wait for it, it stays closed.
    QProjectDataEla *ela = dock->projectDoc()->refDataEla();
    ela->recoverFlags |= QProjectDataEla::RecoverCmdNewProject;
    dock->projectDoc()->setProjectStatus(0x1139);
    dock->setStep(0x200, 0);
    QVERIFY(!dock->button("butLockElaDef")->isEnabled());
    ela->recoverFlags &= ~uint(QProjectDataEla::RecoverCmdNewProject);
    dock->setStep(0x200, 0);
    QPushButton *lock = dock->button("butLockElaDef");
    QVERIFY(!dock->button("butRielabora")->isEnabled());
    press(dock, "butLockElaDef");
    QVERIFY(lock->isChecked());
    QVERIFY(dock->button("butRielabora")->isEnabled());
    // Any following step closes it again.
    dock->setStep(0x200, 0);
    QVERIFY(!lock->isChecked());
    QVERIFY(!dock->button("butRielabora")->isEnabled());
    // A protected project never offers it.
    dock->projectDoc()->setProtectedMode(true);
    dock->setStep(0x200, 0);
    QVERIFY(!lock->isEnabled());
    dock->projectDoc()->setProtectedMode(false);
}

// ---------------------------------------------------------------- the walk

void TstBuildArt::walkToConfirmedCommandsAndReopen()
{
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    walkTo(dock, 0x200);
    QCOMPARE(blinking(dock), QStringLiteral("butPianoComandi"));
    QVERIFY(dock->projectDoc()->refMglPlane());
    // The take-down the dialog set is the project's now.
    QCOMPARE(dock->projectDoc()->getScaricoSize(), 1);

    // The stitch plane can be looked at; it changes nothing.
    QImage shown;
    QDlgMaglia::setTestHook([&shown](QDlgMaglia &d) {
        shown = d.planeImage();
        return 0;
    });
    const quint32 before = dock->projectDoc()->getProjectStatus();
    press(dock, "butPianoMaglia");
    QCOMPARE(shown.size(), QSize(dock->projectDoc()->getWidth(), dock->projectDoc()->projectElaLines()));
    QCOMPARE(dock->projectDoc()->getProjectStatus(), before);

    // The command plane, confirmed with the commands dock's OK.
    press(dock, "butPianoComandi");
    QVERIFY(active()->commandView()->isVisible());
    QVERIFY(dock->orvandoAut()->isPlaneCommandOpen());
    QDockCommand *commands = active()->dockCommand();
    QVERIFY(commands->isVisible());
    emit commands->signalCloseDockCommand(true);
    QVERIFY(!active()->commandView()->isVisible());
    QVERIFY(dock->projectDoc()->hasProjectCommandConfirmed());
    QCOMPARE(blinking(dock), QString());

    // Save hands the article to the project and, the commands confirmed,
    // closes the article build.
    const int stamp = active()->projectDoc()->refDataEla()->elaStamp;
    press(dock, "butSave");
    QVERIFY(!active()->isBuildArtOpen());
    QVERIFY(!dock->isVisible());
    QVERIFY(active()->isModified());
    QVERIFY(active()->projectDoc()->hasProjectCommandConfirmed());
    QCOMPARE(active()->projectDoc()->refDataEla()->elaStamp, stamp + 1);
    const QString path = m_dir.filePath(QStringLiteral("built.orv"));
    QVERIFY(active()->writeProject(path));

    // Reopened: the modules come back from the file's archive and the steps
    // are where they were; with the commands confirmed nothing blinks.
    active()->setModified(false, 0);
    m_demo.window()->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_demo.window()->loadProject(QOrvandoCom::projectFilesExt(), path);
    QVERIFY(active());
    QVERIFY(testsupport::activateSubWindow(m_demo.window(), active()));
    dock = openBuildArt();
    QVERIFY(dock);
    for (QWgtModuleAssColor *row : dock->colourWidgets())
        QVERIFY2(row->refModuleDoc(), qPrintable(row->moduleName()));
    QCOMPARE(QString::number(dock->projectDoc()->getProjectStatus(), 16), QStringLiteral("1739"));
    QVERIFY(dock->button("butPianoComandi")->isEnabled());
    QVERIFY(!dock->button("butElabora")->isEnabled());
    QCOMPARE(blinking(dock), QString());
}

// The article's command plane takes the place of the article-build dock
// while it is shown; left, the dock is back and the build keeps the drawing
// on the cylinder: the Vell plane buttons do nothing.
void TstBuildArt::commandPlaneLeftInsideTheBuild()
{
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    walkTo(dock, 0x200);
    QPushButton *vellKnit = active()->titleStrip()->planeButton(1);
    QVERIFY(vellKnit && vellKnit->isVisible());
    QTest::mouseClick(vellKnit, Qt::LeftButton);
    QCOMPARE(active()->currentPlane(), 0);

    press(dock, "butPianoComandi");
    QVERIFY(active()->commandView()->isVisible());
    QVERIFY(active()->dockCommand()->isVisible());
    QVERIFY(!dock->isVisible());

    emit active()->dockCommand()->signalCloseDockCommand(true);
    QVERIFY(!active()->commandView()->isVisible());
    QVERIFY(dock->isVisible());
    QVERIFY(!active()->dockCommand()->isVisible());
    QTest::mouseClick(vellKnit, Qt::LeftButton);
    QCOMPARE(active()->currentPlane(), 0);
}

// Free commands aligned to the automatic ones, then a new article built:
// the free commands are to be realigned once the article stands, not while
// a step of its build is due again.
void TstBuildArt::freeCommandsRealignedOnceBuilt_data()
{
    QTest::addColumn<bool>("drawnAfter");
    QTest::addColumn<bool>("realign");
    QTest::newRow("saved as built") << false << true;
    QTest::newRow("drawn after the build") << true << false;
}

void TstBuildArt::freeCommandsRealignedOnceBuilt()
{
    QFETCH(bool, drawnAfter);
    QFETCH(bool, realign);
    const QString path = m_dir.filePath(QStringLiteral("realign.orv"));
    QFile::remove(path);
    QVERIFY(active()->writeProject(path));
    m_demo.window()->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_demo.window()->loadProject(QOrvandoCom::projectFilesExt(), path);
    QVERIFY(active() && active()->currentFile() == path);

    // Free-command mode entered, its command plane confirmed with OK, left.
    const QString freeAdvisor = QStringLiteral("execFreeCmdModeAdvisor:%1");
    for (int caseNo : {0, 2, 3, 4, 5})
        m_demo.answers.insert(freeAdvisor.arg(caseNo), QMessageBox::Yes);
    action("Modalità Comandi Liberi bloccati")->trigger();
    action("Passa in Modalità Comandi &Liberi")->trigger();
    QVERIFY(active()->isFreeModeActive());
    auto *ok = active()->dockCommand()->findChild<QPushButton *>(QStringLiteral("butOk"));
    QVERIFY(ok && ok->isEnabled());
    ok->click();
    action("Passa in Modalità &Automatica")->trigger();
    for (int caseNo : {0, 2, 3, 4, 5})
        m_demo.answers.remove(freeAdvisor.arg(caseNo));
    QVERIFY(!active()->isFreeModeActive());
    QProjectDoc *project = active()->projectDoc();
    QVERIFY(project->refFreeMode()->elaStamp != 0);
    QCOMPARE(project->refFreeMode()->elaStamp, project->commandSetStamp());
    // Locked again, as the user found it.
    QVERIFY(!active()->isFreeModeLocked());
    action("Modalità Comandi Liberi bloccati")->trigger();
    QVERIFY(active()->isFreeModeLocked());

    // A new article: the automatic commands move on.
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    buildAndSave(dock);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(project->refFreeMode()->elaStamp != project->commandSetStamp());
    if (drawnAfter) {
        // The drawing changed: the saved article is built again from its steps.
        m_demo.selectRect({1, 1}, {6, 4});
        m_demo.window()->updateMenus(true);
        action("Cancella")->trigger();
        action("Perdi area")->trigger();
    }

    QStringList messages;
    QOrvandoPrompt::setTestHook([&messages](const QOrvandoPromptRequest &r) {
        if (r.kind == QOrvandoPromptRequest::eMessage)
            messages << r.text;
        return QVariant();
    });
    auto unhook = qScopeGuard([] { QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); }); });
    auto realignAsked = [&messages]() {
        const bool asked = !messages.filter(QStringLiteral("Nel Report del Piano Manuale")).isEmpty();
        messages.clear();
        return asked;
    };
    QVERIFY(action("Salva")->isEnabled());
    action("Salva")->trigger();
    QVERIFY(!active()->isModified());
    QCOMPARE(realignAsked(), realign);
    QCOMPARE(freeIconBlinks(), realign);
    // Free editing is unlocked only for the realignment.
    QCOMPARE(active()->isFreeModeLocked(), !realign);

    // Opened again: the same.
    m_demo.window()->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_demo.window()->loadProject(QOrvandoCom::projectFilesExt(), path);
    QVERIFY(active() && active()->currentFile() == path);
    QVERIFY(testsupport::activateSubWindow(m_demo.window(), active()));
    QCOMPARE(freeIconBlinks(), realign);
    QCOMPARE(realignAsked(), false);
}

// ---------------------------------------------------------------- failures

void TstBuildArt::failingStepLeavesProjectAsBefore_data()
{
    QTest::addColumn<quint32>("reached");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("failure");

    QTest::newRow("take-down cancelled") << 0x10u << QStringLiteral("butScaricoMaglia") << QStringLiteral("cancel");
    QTest::newRow("guide map cancelled") << 0x20u << QStringLiteral("butMappaGuidafili") << QStringLiteral("cancel");
    // The association of a new set-up first drops the clamps: cancelled,
    // they are back.
    QTest::newRow("guide association cancelled") << 0x100u << QStringLiteral("butAssociaGuidafili")
                                                 << QStringLiteral("cancel");
    // No guide left on the feeds: the elaboration fails and says why.
    QTest::newRow("elaboration fails") << 0x1000u << QStringLiteral("butElabora") << QStringLiteral("no guides");
}

void TstBuildArt::failingStepLeavesProjectAsBefore()
{
    QFETCH(quint32, reached);
    QFETCH(QString, button);
    QFETCH(QString, failure);
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    walkTo(dock, reached);
    QProjectDoc *P = dock->projectDoc();
    if (failure == QLatin1String("no guides")) {
        // As a project read with its guides gone would be.
        P->refProjectGuiSetup()->clear();
    } else {
        // A clamp on a guide of feed 1, which a new association drops first.
        const QList<int> guides = P->refProjectGuiSetup()->listGuiSetupGuis(1);
        QVERIFY(!guides.isEmpty());
        P->refProjectGuiSetup()->setGuiPinza(1, guides.first(), 1);
    }
    const QProjectDoc before(*P);
    const QStringList enabled = enabledSteps(dock);
    const QString blink = blinking(dock);
    QDlgMglScarico::setTestHook([](QDlgMglScarico &d) {
        d.setScarico(5);
        return 0;
    });
    QDlgGuiMap::setTestHook([](QDlgGuiMap &) { return 0; });
    QDlgGuiAssoc::setTestHook([](QDlgGuiAssoc &) { return 0; });
    m_demo.advisors.clear();
    press(dock, qPrintable(button));
    QVERIFY(*P == before);
    QCOMPARE(P->getProjectStatus(), before.getProjectStatus());
    QCOMPARE(enabledSteps(dock), enabled);
    QCOMPARE(blinking(dock), blink);
    if (failure == QLatin1String("no guides")) {
        // The progress dialog holds the reason and may be closed.
        QVERIFY(dock->progressDialog()->isVisible());
        QVERIFY(dock->progressDialog()->isCloseEnabled());
        dock->progressDialog()->hide();
    }
}

// A click that arrives while an elaboration runs (the progress dialog lets
// events through) starts nothing: no dialog, no status change.
void TstBuildArt::noStepStartsWhileOneRuns()
{
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    walkTo(dock, 0x1000);
    int dialogs = 0;
    QDlgMglScarico::setTestHook([&dialogs](QDlgMglScarico &) {
        ++dialogs;
        return 1;
    });
    bool clicked = false;
    connect(dock->orvandoAut(), &QOrvandoAut::signalElaboraMsg, dock, [&]() {
        if (clicked)
            return;
        clicked = true;
        QVERIFY(dock->isStepRunning());
        dock->onButScaricoMagliaClicked();
        dock->onButElaboraClicked();
    });
    press(dock, "butElabora");
    QVERIFY(clicked);
    QCOMPARE(dialogs, 0);
    QVERIFY(!dock->isStepRunning());
    QCOMPARE(dock->projectDoc()->getProjectStatus() & 0x1200u, 0x1200u);
    dock->progressDialog()->hide();
}

void TstBuildArt::nextStepBlinksOnScreen()
{
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    associateAllColours(dock);
    QPushButton *next = dock->button("butAssociaPat");
    QPushButton *other = dock->button("butExit");
    QTRY_VERIFY_WITH_TIMEOUT(looksYellow(next), 2000);
    QVERIFY(!looksYellow(other));
    QTRY_VERIFY_WITH_TIMEOUT(!looksYellow(next), 2000);
    // After its step the button no longer blinks; the next one does.
    press(dock, "butAssociaPat");
    QTRY_VERIFY_WITH_TIMEOUT(looksYellow(dock->button("butScaricoMaglia")), 2000);
    QVERIFY(!looksYellow(next));
}

// On a protected project the association is shown but cannot be changed:
// OK confirms it as it is.
void TstBuildArt::lockedGuideAssociationChangesNothing()
{
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    QProjectDoc *P = dock->projectDoc();
    const QProjectGuiSetup before = *P->refProjectGuiSetup();
    QDlgGuiAssoc dialog(dock->workDoc(), true, true);
    QVERIFY(dialog.isLocked());
    const int guide = dialog.guides().first();
    dialog.setUse(1, guide, dialog.use(1, guide) == QDlgGuiAssoc::NotUsed ? QDlgGuiAssoc::Clamp1
                                                                         : QDlgGuiAssoc::NotUsed);
    dialog.accept();
    QCOMPARE(dialog.result(), 1);
    QVERIFY(*P->refProjectGuiSetup() == before);
    // Unlocked, the same change is written.
    QDlgGuiAssoc open(dock->workDoc(), false, false);
    open.setUse(1, guide, QDlgGuiAssoc::Clamp2);
    open.accept();
    QVERIFY(P->refProjectGuiSetup()->hasGuiSetup(1, guide));
    QCOMPARE(P->refProjectGuiSetup()->getGuiPinza(1, guide), 2);
}

void TstBuildArt::cylinderPlaneImportedIntoVellPlane_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("cancelled") << 0;
    QTest::newRow("accepted") << 1;
}

void TstBuildArt::cylinderPlaneImportedIntoVellPlane()
{
    QFETCH(int, answer);
    active()->setViewPlane(1, true);
    QCOMPARE(active()->currentPlane(), 1);
    QOrvExtTestHook<QDlgImportColorsRemap>::set([answer](QDlgImportColorsRemap &) { return answer; });
    QMetaObject::invokeMethod(m_demo.window(), "slotVellPlaneImportPlane", Qt::DirectConnection);
    QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
    const QString note = m_demo.window()->statusBar()->currentMessage();
    if (answer == 0) {
        QVERIFY(note.isEmpty());
    } else {
        QCOMPARE(note, QStringLiteral("Disegno importato"));
        QCOMPARE(m_demo.window()->currentTool(), int(ToolsId_SelectRect));
    }
    m_demo.window()->statusBar()->clearMessage();
    active()->setViewPlane(0, true);
}

void TstBuildArt::freeCommandsAfterTheSave_data()
{
    QTest::addColumn<bool>("edit");    // a stitch-motor point changed in free-command mode
    QTest::addColumn<int>("editStep"); // its step, from the last take-down step
    QTest::addColumn<bool>("told");    // the user hears of an edit left behind
    QTest::addColumn<bool>("fresh");   // free mode started afresh; else the demo's own free-mode data
    QTest::newRow("no edit") << false << 0 << false << true;
    QTest::newRow("an edit in the drawing") << true << -10 << false << true;
    // The take-down goes from 3 steps to 1: its last step is no more.
    QTest::newRow("an edit on a take-down step dropped") << true << 0 << true << true;
    // Its steps have module associations, which change free mode's stitch
    // cells.
    QTest::newRow("the demo's free-mode data, with modules") << false << 0 << false << false;
}

// The article build of a protected project whose free-mode data was started
// afresh, saved after the take-down was made shorter: the free-mode data is
// rebuilt on the new commands, and the user hears only of edits that could
// not follow, which the free-command report lists. The saved article's stitch
// plane, shown and coded in automatic mode, is its own automatic build; free
// mode's stitch cells go to the free-mode data only.
void TstBuildArt::freeCommandsAfterTheSave()
{
    QFETCH(bool, edit);
    QFETCH(int, editStep);
    QFETCH(bool, told);
    QFETCH(bool, fresh);
    // Built once and confirmed, with the demo's take-down of 3 steps.
    QDockBuildArt *dock = openBuildArt();
    QVERIFY(dock);
    walkTo(dock, 0x200, 3);
    press(dock, "butPianoComandi");
    emit active()->dockCommand()->signalCloseDockCommand(true);
    press(dock, "butSave");
    QVERIFY(!active()->isBuildArtOpen());
    QProjectDoc *project = active()->projectDoc();
    QCOMPARE(project->getScaricoSize(), 3);
    const QString path = m_dir.filePath(QStringLiteral("free-%1.orv").arg(QTest::currentDataTag()));
    QVERIFY(active()->writeProject(path));
    active()->setModified(false, 0);
    m_demo.window()->updateMenus(true);
    m_demo.window()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
    QVERIFY(project->isProtectedMode());

    QProjectChildWindow *w = active();
    QVERIFY(!project->refFreeMode()->listModuleMglAssociationIndex().isEmpty());
    const int feeds = project->projectFeeds();
    const int lastStep = project->getCaricoSize() + project->getHeight() / feeds + project->getScaricoSize() - 1;
    if (fresh) {
        // Free-command mode started afresh and confirmed, one point changed.
        w->snapshotFreeModeDoc();
        QVERIFY(w->enterFreeMode(true, true));
        if (QDlgFreeCmdReport *report = w->freeModeManager()->m_pDlgReport)
            report->reject();
        if (edit) {
            auto accept = [](QDlgCmdDevice &d) {
                d.setField(QStringLiteral("spnValue"), 77);
                return 1;
            };
            QDlgCmdDevice::setTestHook(accept);
            QDlgCmdDeviceMppFree::setTestHook([accept](QDlgCmdDeviceMppFree &d) { return accept(d); });
            const bool changed = !w->modifyCommandPointFreeMode(0, QPoint(0, (lastStep + editStep) * feeds)).isEmpty();
            QDlgCmdDevice::setTestHook({});
            QDlgCmdDeviceMppFree::setTestHook({});
            QVERIFY(changed);
        }
        QVERIFY(w->commitFreeMode());
        QVERIFY(w->exitFreeMode());
        QVERIFY(w->writeProject(path));
        w->setModified(false, 0);
    }

    // The take-down made shorter, elaborated, confirmed and saved.
    dock = openBuildArt();
    QVERIFY(dock);
    QDlgMglScarico::setTestHook([](QDlgMglScarico &d) {
        d.setScarico(1);
        return 1;
    });
    for (const char *step : {"butScaricoMaglia", "butMappaGuidafili", "butAssociaGuidafili", "butElabora",
                             "butPianoComandi"})
        press(dock, step);
    emit active()->dockCommand()->signalCloseDockCommand(true);
    m_demo.advisors.clear();
    press(dock, "butSave");
    QVERIFY(!active()->isBuildArtOpen());
    QCOMPARE(project->getScaricoSize(), 1);
    const QString shown = m_demo.advisors.join(QLatin1Char('\n'));
    QVERIFY2(shown.contains(QStringLiteral("comandi liberi")) == told, qPrintable(shown));
    if (told)
        QVERIFY2(shown.contains(QStringLiteral("Report comandi liberi")), qPrintable(shown));

    // Saved and read back: the free-mode data follows the saved article.
    QVERIFY(w->writeProject(path));
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, reread));
    const QProjectFreeMode &fm = *reread.refFreeMode();
    QCOMPARE(fm.elaStamp, reread.refDataEla()->elaStamp);
    QCOMPARE(fm.autoCommands, *reread.refCommands());
    QCOMPARE(fm.carryNotes.size(), told ? 1 : 0);
    const QCommandDevice *d = fm.freeCommands.refCommandPoint(0, QPoint(0, (lastStep + editStep) * feeds));
    QCOMPARE(d && d->userFlag == 2, edit && !told);
    const testsupport::StitchPlanes planes = testsupport::compareStitchPlanes(path, w->orvandoMachine());
    QVERIFY2(planes.faults().isEmpty(), qPrintable(planes.faults()));
    QCOMPARE(planes.moduleCells > 0, !fresh);
}

QTEST_MAIN(TstBuildArt)
#include "tst_buildart.moc"
