// The project set-up dialog in its three modes on the demo machine: the
// proposals of a new project, the configuration and combo chain, creating
// the project through "Setup accessori" (and the SCS zones told of the
// feeds its accessory set-up changed), the read-only properties and the OK
// rule of a new size.

#include "support/demomachine.h"
#include "support/fifowriter.h"
#include "support/keptfile.h"

#include "import/qimportsource.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgmodulebrowser.h"
#include "qdlgsetupacc.h"
#include "qmoduledocc.h"
#include "qmodulemanage.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectsetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A project window that notes each list of feeds its SCS zones are checked
// against, then checks them as any window does.
class FeedsNotingWindow : public QProjectChildWindow
{
public:
    using QProjectChildWindow::QProjectChildWindow;
    // Overrides the virtual method, so a check that the dialog starts through a plain
    // QProjectChildWindow pointer lands here. The list is noted first and the base class then does
    // its usual work.
    void scsFeedsCheck(const QVector<int> &before) override
    {
        checked << before;
        QProjectChildWindow::scsFeedsCheck(before);
    }
    // One entry for each call, in the order of the calls, so a check made twice would show as well
    // as one left out.
    QList<QVector<int>> checked;
};

} // namespace

// Opens the set-up dialog on a project window and works it through its own widgets, looked up by
// object name. Two things steer what a new dialog shows: the last values kept by QOrvandoRegistry,
// which init() empties and a test may fill, and the project already in the window, which
// makeProject() puts there. Both have to be in place before the dialog is constructed. The
// accessory set-up opened from the dialog is answered by a hook, so a click on its button returns.
class TstNewProjectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newProjectProposals();
    void lastValuesInTheCombos_data();
    void lastValuesInTheCombos();
    void setupAccessoriCreatesTheProject();
    void cancelledAccessoriesKeepBlinking();
    void nameWithAControlIsRefused();
    void accessoriesTellTheZonesOfTheFeeds();
    void propertiesShowTheProjectsConfiguration();
    void newSizeOkFollowsEitherValue_data();
    void newSizeOkFollowsEitherValue();
    void newSizeUnchangedDoesNothing();
    void escapeDoesNotClose();
    void configurationPictureThatIsNoFile();
    void oversizedConfigurationPicture_data();
    void oversizedConfigurationPicture();

private:
    // The window is a child of m_main. A test may delete it sooner; otherwise it goes with m_main
    // in cleanup().
    QProjectChildWindow *newWindow();
    // The configuration LIN7-8-4 as the dialog's list shows it.
    QImage shownConfiguration();
    // A project of the demo machine in the window.
    bool makeProject(QProjectChildWindow *window, int gauge, int diameter, int needles);
    // Gives null unless both the object name and the widget class match, so T has to be the class
    // of the widget or a base of it.
    template <class T> T *child(QDialog &d, const char *name) { return d.findChild<T *>(QString::fromLatin1(name)); }

    // Shared by the windows of all tests. It is declared before m_main and so destroyed after it,
    // which means no window outlives its scene.
    QGraphicsScene m_scene;
    std::unique_ptr<QMainWindow> m_main;
};

void TstNewProjectDialog::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstNewProjectDialog::init()
{
    m_main = std::make_unique<QMainWindow>();
    // The last values outlive a test, as each QOrvandoRegistry object reads what another one
    // wrote. Without this, a gauge such as the "99" of one data row would be proposed in the next
    // test.
    QOrvandoRegistry settings;
    settings.setLastCfg(QString());
    settings.setLastGauge(QString());
    settings.setLastDiametro(QString());
    settings.setLastNeedles(QString());
}

void TstNewProjectDialog::cleanup()
{
    QOrvandoMessageBox::setTestHook(nullptr);
    QDlgSetupAcc::setTestHook(nullptr);
    // Deletes the windows that still have m_main as parent. A window deleted earlier has already
    // taken itself off the list of children, so none is deleted twice.
    m_main.reset();
}

QProjectChildWindow *TstNewProjectDialog::newWindow()
{
    auto *w = new QProjectChildWindow(&m_scene, nullptr, m_main.get());
    // Closing the window must not delete it, because many tests hold it in a unique_ptr that would
    // then delete it a second time.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setParent(m_main.get());
    return w;
}

// Always uses the configuration LIN7-8-4 and the name Own.orv; only the sizes vary. Returns false
// when the machine does not load or the project cannot be created.
bool TstNewProjectDialog::makeProject(QProjectChildWindow *window, int gauge, int diameter, int needles)
{
    QOrvandoMachine *machine = window->orvandoMachine();
    if (!machine->loadMachine())
        return false;
    // The sizes are set after loadMachine(), so that loading cannot replace them, and before
    // createProjectDoc(), which gets the machine.
    machine->m_nGauge = gauge;
    machine->m_nDiameter = diameter;
    machine->m_nNeedles = needles;
    if (!window->orvandoDoc()->createProjectDoc(testsupport::projectsPath() + QStringLiteral("/Own.orv"), 16, machine))
        return false;
    // The project's own machine info is filled in as well: the properties and new size modes show
    // the project's values, not the last ones chosen.
    QMachineInfo *info = window->projectDoc()->refMachineInfo();
    info->setNameCfg(QStringLiteral("LIN7-8-4"));
    info->setGauge(gauge);
    info->setDiameter(diameter);
    info->setNeedles(needles);
    window->projectDoc()->refDocInfo()->setName(QStringLiteral("Own.orv"));
    return true;
}

void TstNewProjectDialog::newProjectProposals()
{
    // Progetto1 exists in the projects folder: the next name is proposed.
    const QString taken = testsupport::projectsPath() + QStringLiteral("/Progetto1.orv");
    // An empty file is enough: the name counts as taken because the file exists, not for what is
    // in it.
    QFile f(taken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    QProjectChildWindow *window = newWindow();
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, window, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Setup Progetto"));
    QCOMPARE(child<QLineEdit>(dialog, "m_edNameProject")->text(), QStringLiteral("Progetto2.orv"));
    QVERIFY(!child<QLineEdit>(dialog, "m_edNameProject")->isEnabled());
    // OK stays off until the project has been created through "Setup accessori";
    // setupAccessoriCreatesTheProject() shows it coming on.
    QVERIFY(!child<QPushButton>(dialog, "m_btnOk")->isEnabled());
    QVERIFY(dialog.isBlinking());
    // isHidden() is asked because the dialog is never shown here: isVisible() would be false for
    // every widget in it.
    QVERIFY(child<QCheckBox>(dialog, "chkAdjustRanks")->isHidden());
    QVERIFY(!dialog.isAdjustRanks());

    // No last configuration: the first one is chosen and remembered.
    auto *list = child<QListWidget>(dialog, "lswMachineCfgs");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("LIN7-8-4"));
    // init() emptied this value, so the name found here was written by the dialog while it was
    // being constructed.
    QCOMPARE(QOrvandoRegistry().getLastCfg(), QStringLiteral("LIN7-8-4"));
    QCOMPARE(child<QLineEdit>(dialog, "ediMachineName")->text(), QOrvandoMachine::demoMachineName());
    QCOMPARE(child<QLineEdit>(dialog, "m_edCadute")->text(), QStringLiteral("8"));
    // The projects folder is shared with the other tests, so the name is freed again.
    QFile::remove(taken);
    delete window;
}

void TstNewProjectDialog::lastValuesInTheCombos_data()
{
    // The first three columns are the last values stored, the next three what the combos show for
    // them. A stored value that is not offered gives way to one that is.
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("needles");
    QTest::addColumn<QString>("shownGauge");
    QTest::addColumn<QString>("shownDiameter");
    QTest::addColumn<QString>("shownNeedles");
    QTest::addColumn<bool>("needlesEnabled");
    QTest::newRow("offered, two needle counts") << "28" << "15" << "1344" << "28" << "15" << "1344" << true;
    QTest::newRow("single needle count") << "32" << "14" << "1404" << "32" << "14" << "1404" << false;
    // Only the gauge falls back, from 99 to 28. Diameter 15 and 1344 needles are offered at 28 and
    // are kept.
    QTest::newRow("gauge not offered") << "99" << "15" << "1344" << "28" << "15" << "1344" << true;
    // Diameter 77 falls back to 13, where 1152 is the one needle count on offer, so the stored 0
    // is replaced and the combo is disabled.
    QTest::newRow("diameter not offered") << "28" << "77" << "0" << "28" << "13" << "1152" << false;
}

void TstNewProjectDialog::lastValuesInTheCombos()
{
    QFETCH(QString, gauge);
    QFETCH(QString, diameter);
    QFETCH(QString, needles);
    QFETCH(QString, shownGauge);
    QFETCH(QString, shownDiameter);
    QFETCH(QString, shownNeedles);
    QFETCH(bool, needlesEnabled);
    QOrvandoRegistry settings;
    settings.setLastCfg(QStringLiteral("LIN7-8-4"));
    settings.setLastGauge(gauge);
    settings.setLastDiametro(diameter);
    settings.setLastNeedles(needles);
    // Declared before the dialog, so it is destroyed after it; the dialog works on this window.
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, window.get(), nullptr);
    QCOMPARE(child<QComboBox>(dialog, "m_cmbGauge")->currentText(), shownGauge);
    QCOMPARE(child<QComboBox>(dialog, "m_cmbDiametro")->currentText(), shownDiameter);
    QCOMPARE(child<QComboBox>(dialog, "m_cmbNeedles")->currentText(), shownNeedles);
    // The needle combo can be used only when there is a choice: gauge 28 with diameter 15 has two
    // counts, gauge 32 with diameter 14 just one.
    QCOMPARE(child<QComboBox>(dialog, "m_cmbNeedles")->isEnabled(), needlesEnabled);
}

void TstNewProjectDialog::setupAccessoriCreatesTheProject()
{
    QOrvandoRegistry settings;
    // Not the first configuration of the list, so the project's values below can only come from
    // the stored ones.
    settings.setLastCfg(QStringLiteral("LIN7-12-6"));
    settings.setLastGauge(QStringLiteral("28"));
    settings.setLastDiametro(QStringLiteral("16"));
    settings.setLastNeedles(QStringLiteral("1404"));
    int setups = 0;
    QDlgSetupAcc::setTestHook([&](QDlgSetupAcc &) {
        ++setups;
        return int(QDialog::Accepted);
    });
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, window.get(), nullptr);
    // click() runs the connected code before it returns, so the project is created and the
    // accessory set-up answered by the next line.
    child<QPushButton>(dialog, "m_btnSetupAcc")->click();

    QVERIFY(dialog.isProjectCreated());
    QCOMPARE(setups, 1);
    QVERIFY(!dialog.isBlinking());
    QVERIFY(child<QPushButton>(dialog, "m_btnOk")->isEnabled());
    // The project has been built from these values, so they can no longer be changed in the
    // dialog.
    for (const char *name : {"m_cmbGauge", "m_cmbDiametro", "m_cmbNeedles"})
        QVERIFY(!child<QComboBox>(dialog, name)->isEnabled());
    QVERIFY(!child<QListWidget>(dialog, "lswMachineCfgs")->isEnabled());

    QProjectDoc *project = window->projectDoc();
    // The project is as wide as the chosen needle count.
    QCOMPARE(project->getWidth(), 1404);
    QCOMPARE(project->refMachineInfo()->getNameCfg(), QStringLiteral("LIN7-12-6"));
    QCOMPARE(project->refMachineInfo()->getMachineName(), QOrvandoMachine::demoMachineName());
    QCOMPARE(project->refMachineInfo()->getDiameter(), 16);
    QVERIFY(window->isModified());
    // The kinds are bits of one mask, so this holds whatever other kinds of change are noted with
    // it.
    QVERIFY(window->modificationKinds() & QProjectChildWindow::eModNewProject);
    QVERIFY(!window->projectDoc()->getProjArchDir().isEmpty());
    QCOMPARE(dialog.diameter(), 16);
    QCOMPARE(dialog.needles(), 1404);

    // A second click opens the accessory set-up on the created project.
    child<QPushButton>(dialog, "m_btnSetupAcc")->click();
    QCOMPARE(setups, 2);

    child<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.projectName(), child<QLineEdit>(dialog, "m_edNameProject")->text());
    QVERIFY(project->loaded);
    // The created project has an archive folder on disk, which the test removes while the window,
    // and the project with it, still exists.
    project->deleteProjArch();
}

// A project name with a C1 control (Latin-1, but no file name) is refused
// with its reason, as a new archive name is: no project is made.
void TstNewProjectDialog::nameWithAControlIsRefused()
{
    QOrvandoRegistry settings;
    settings.setLastCfg(QStringLiteral("LIN7-12-6"));
    settings.setLastGauge(QStringLiteral("28"));
    settings.setLastDiametro(QStringLiteral("16"));
    settings.setLastNeedles(QStringLiteral("1404"));
    QStringList advisors;
    QOrvandoMessageBox::setTestHook([&advisors](const QOrvandoAdvisorRequest &r) {
        // The case number is noted with the name, since one advisor stands for several reasons and
        // the test wants the one about control characters.
        advisors << r.advisor + QLatin1Char(':') + QString::number(r.caseNo);
        return int(r.defaultButton);
    });
    int setups = 0;
    QDlgSetupAcc::setTestHook([&setups](QDlgSetupAcc &) {
        ++setups;
        return int(QDialog::Accepted);
    });
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, window.get(), nullptr);
    // The field is disabled for the user in this mode, but setText() works on a disabled field
    // too. U+0085 is a control character that Latin-1 contains, so a check for Latin-1 alone would
    // let it through.
    child<QLineEdit>(dialog, "m_edNameProject")->setText(QStringLiteral("Calza\u0085.orv"));
    child<QPushButton>(dialog, "m_btnSetupAcc")->click();
    QCOMPARE(advisors, QStringList{QStringLiteral("execIllegalNameAdvisor:%1")
                                       .arg(QOrvandoMessageBox::eNameControlChars)});
    QVERIFY(!dialog.isProjectCreated());
    // The name is checked before anything is made, so the accessory set-up is not even opened.
    QCOMPARE(setups, 0);
}

void TstNewProjectDialog::cancelledAccessoriesKeepBlinking()
{
    QDlgSetupAcc::setTestHook([](QDlgSetupAcc &) { return int(QDialog::Rejected); });
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, window.get(), nullptr);
    child<QPushButton>(dialog, "m_btnSetupAcc")->click();
    QVERIFY(!dialog.isProjectCreated());
    QVERIFY(dialog.isBlinking());
    QVERIFY(!child<QPushButton>(dialog, "m_btnOk")->isEnabled());
    // OK does nothing while the project is not created.
    child<QPushButton>(dialog, "m_btnOk")->click();
    // 0 is the result of a dialog that was never closed and also of a rejected one; what matters
    // is that OK did not accept it.
    QCOMPARE(dialog.result(), 0);
    window->projectDoc()->deleteProjArch();
}

// The new project's accessory set-up takes the SCS feeder off feed 2: the
// zones are checked against the feeds SCS had before the set-up.
void TstNewProjectDialog::accessoriesTellTheZonesOfTheFeeds()
{
    QOrvandoRegistry().setLastCfg(QStringLiteral("LIN7-8-4"));
    // Made here rather than by newWindow(), which creates the plain class that notes nothing.
    auto *window = new FeedsNotingWindow(&m_scene, nullptr, m_main.get());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    const std::unique_ptr<FeedsNotingWindow> owner(window);
    QVector<int> offered;
    QDlgSetupAcc::setTestHook([&offered, window](QDlgSetupAcc &d) {
        // Read inside the hook and before the feeder is taken off, so it is the list of feeds as
        // the accessory set-up found it.
        offered = window->orvandoDoc()->scsFeedsAvailable();
        d.setFeederChecked(2, QProjectSetup::AlimVScs, false);
        return int(QDialog::Accepted);
    });
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, window, nullptr);
    child<QPushButton>(dialog, "m_btnSetupAcc")->click();
    QVERIFY(dialog.isProjectCreated());
    // Runs on every way out from here on, also when a check below fails and returns. It is
    // declared after the window's owner and so runs while the window still exists.
    const auto cleanUp = qScopeGuard([window] { window->projectDoc()->deleteProjArch(); });

    // Feed 2 has to be on offer at first, or taking it off would change nothing and the check
    // below would prove nothing.
    QVERIFY(offered.contains(2));
    const QVector<int> now = window->orvandoDoc()->scsFeedsAvailable();
    QVERIFY(!now.contains(2));
    // Exactly one check, and against the earlier list: the new one no longer contains feed 2.
    QCOMPARE(window->checked, QList<QVector<int>>{offered});
}

void TstNewProjectDialog::propertiesShowTheProjectsConfiguration()
{
    // The last configuration chosen is another one than the project's.
    QOrvandoRegistry().setLastCfg(QStringLiteral("LIN7-4-2"));
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QVERIFY(makeProject(window.get(), 32, 15, 1512));
    QDlgNewProject dialog(QDlgNewProject::eModeProperties, window.get(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Proprietà progetto"));
    // LIN7-4-2 is the last choice stored, but makeProject() gave the project LIN7-8-4, and the
    // project's own wins.
    QCOMPARE(child<QListWidget>(dialog, "lswMachineCfgs")->currentItem()->text(), QStringLiteral("LIN7-8-4"));
    QCOMPARE(child<QLineEdit>(dialog, "m_edNameProject")->text(), QStringLiteral("Own.orv"));
    QCOMPARE(child<QComboBox>(dialog, "m_cmbGauge")->currentText(), QStringLiteral("32"));
    QCOMPARE(child<QComboBox>(dialog, "m_cmbDiametro")->currentText(), QStringLiteral("15"));
    for (const char *name : {"m_cmbGauge", "m_cmbDiametro", "m_cmbNeedles"})
        QVERIFY(!child<QComboBox>(dialog, name)->isEnabled());
    QVERIFY(!child<QListWidget>(dialog, "lswMachineCfgs")->isEnabled());
    // Unlike for a new project, OK is on from the start, as there is nothing left to create.
    QVERIFY(child<QPushButton>(dialog, "m_btnOk")->isEnabled());
    child<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepting the properties leaves the machine on the project's configuration and needle count,
    // not on the last choice stored.
    QCOMPARE(window->orvandoMachine()->getNameCfg(), QStringLiteral("LIN7-8-4"));
    QCOMPARE(window->orvandoMachine()->m_nNeedles, 1512);
}

void TstNewProjectDialog::newSizeOkFollowsEitherValue_data()
{
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("needles");
    QTest::addColumn<bool>("okEnabled");
    // The project stands at gauge 28, diameter 13, 1320 needles.
    QTest::newRow("other diameter, project's needle count") << "15" << "1320" << true;
    // OK needs one value to differ from the project's. In the row above only the diameter does, 15
    // against 13 with 1320 needles in both; here both values do.
    QTest::newRow("other diameter and needles") << "15" << "1344" << true;
    QTest::newRow("other diameter only offered count") << "14" << "1248" << true;
}

void TstNewProjectDialog::newSizeOkFollowsEitherValue()
{
    QFETCH(QString, diameter);
    QFETCH(QString, needles);
    QFETCH(bool, okEnabled);
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QVERIFY(makeProject(window.get(), 28, 13, 1320));
    QDlgNewProject dialog(QDlgNewProject::eModeNewSize, window.get(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Setup Progetto nuova taglia"));
    // The project exists already and only its size may change, so the accessory set-up and the
    // gauge are locked.
    QVERIFY(!child<QPushButton>(dialog, "m_btnSetupAcc")->isEnabled());
    QVERIFY(!child<QComboBox>(dialog, "m_cmbGauge")->isEnabled());
    auto *diameters = child<QComboBox>(dialog, "m_cmbDiametro");
    auto *counts = child<QComboBox>(dialog, "m_cmbNeedles");
    // The diameter goes first because it decides which needle counts are offered; looked up
    // earlier, the count would be sought in the list of the old diameter.
    diameters->setCurrentIndex(diameters->findText(diameter));
    counts->setCurrentIndex(counts->findText(needles));
    QCOMPARE(child<QPushButton>(dialog, "m_btnOk")->isEnabled(), okEnabled);
    child<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.diameter(), diameter.toInt());
    QCOMPARE(dialog.needles(), needles.toInt());
    QVERIFY(!dialog.isAdjustRanks());
    QCOMPARE(dialog.projectName(), QStringLiteral("Own.orv"));
}

void TstNewProjectDialog::newSizeUnchangedDoesNothing()
{
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QVERIFY(makeProject(window.get(), 28, 15, 1320));
    QDlgNewProject dialog(QDlgNewProject::eModeNewSize, window.get(), nullptr);
    auto *ok = child<QPushButton>(dialog, "m_btnOk");
    // The dialog opens on the project's own values, 15 and 1320, so there is no new size to
    // confirm yet.
    QVERIFY(!ok->isEnabled());
    auto *diameters = child<QComboBox>(dialog, "m_cmbDiametro");
    diameters->setCurrentIndex(diameters->findText(QStringLiteral("14")));
    QVERIFY(ok->isEnabled());
    diameters->setCurrentIndex(diameters->findText(QStringLiteral("15")));
    // Going from 15 to 14 and back lands on 1320 again, though 1344 is offered too. Both values
    // equal the project's once more, so OK goes off.
    QCOMPARE(child<QComboBox>(dialog, "m_cmbNeedles")->currentText(), QStringLiteral("1320"));
    QVERIFY(!ok->isEnabled());
    // Enabled by force to reach the code behind the button: it has to compare the values itself
    // and not rely on the button being off.
    ok->setEnabled(true);
    ok->click();
    QCOMPARE(dialog.result(), 0);
}

void TstNewProjectDialog::escapeDoesNotClose()
{
    std::unique_ptr<QProjectChildWindow> window(newWindow());
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, window.get(), nullptr);
    // show() instead of exec() lets the test go on while the dialog is open. The keys are sent
    // once the window is really on screen.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // result() would be 0 after a reject as well, so the line above, which asks whether the dialog
    // is still visible, is the one that shows it stayed open.
    QCOMPARE(dialog.result(), 0);
    child<QPushButton>(dialog, "m_btnCancel")->click();
    QVERIFY(!dialog.isVisible());
}

// A configuration picture that is a FIFO is never waited on (its open would
// wait for a writer for good, and the dialog with it): the list shows it as
// a missing picture.
void TstNewProjectDialog::configurationPictureThatIsNoFile()
{
    const QString path = testsupport::machinePath() + QStringLiteral("/LIN7-8-4/config.png");
    // Taken before the picture is removed and replaced below, and checked first, so that nothing
    // is touched if it failed.
    const testsupport::KeptFile kept(path);
    QVERIFY2(kept.ok(), qPrintable(path));
    const QImage ordinary = shownConfiguration();
    QVERIFY(QFile::remove(path));
    const QImage missing = shownConfiguration();
    QVERIFY(!ordinary.isNull() && !missing.isNull());
    // Keeps the test honest: if the picture made no difference to the list, the comparison with
    // the missing one at the end would hold in any case.
    QVERIFY2(ordinary != missing, "the configuration's picture does not show");

    // The FIFO takes the name that was freed by removing the picture.
    testsupport::FifoWriter fifo(path);
    QVERIFY2(fifo.ok(), qPrintable(fifo.why()));
    const QImage shown = shownConfiguration();
    QVERIFY2(!fifo.hadTo(), "the dialog waited on the FIFO for a writer");
    QCOMPARE(shown, missing);
}

QImage TstNewProjectDialog::shownConfiguration()
{
    // Makes LIN7-8-4 the current item each time, so the grabs share the same selection and can
    // differ only in the picture.
    QOrvandoRegistry().setLastCfg(QStringLiteral("LIN7-8-4"));
    // Nobody holds this window; as a child of m_main it is deleted in cleanup().
    QDlgNewProject dialog(QDlgNewProject::eModeNewProject, newWindow(), nullptr);
    auto *list = child<QListWidget>(dialog, "lswMachineCfgs");
    QListWidgetItem *item = list->currentItem();
    // A null image tells the caller that the configuration was not the current item; the callers
    // check for it before they compare.
    if (!item || item->text() != QStringLiteral("LIN7-8-4"))
        return QImage();
    // The item is scrolled into view first, as the rectangle is in viewport coordinates and only
    // what lies inside the viewport is drawn. grab() paints the widget without it being shown.
    list->scrollToItem(item);
    return list->viewport()->grab(list->visualItemRect(item)).toImage();
}

// A configuration picture too large to decode (7000 x 7000, some 190 MB
// decoded) shows as a missing one, whatever the user read before: a
// picture read elsewhere must not widen what a machine folder's picture
// may take.
void TstNewProjectDialog::oversizedConfigurationPicture_data()
{
    // Names what reads a small picture before the dialog is opened. The empty value matches none
    // of the branches below and gives the plain case.
    QTest::addColumn<QString>("before");
    QTest::newRow("nothing read before") << QString();
    QTest::newRow("after the module browser") << QStringLiteral("browser");
    QTest::newRow("after a cylinder pattern opened") << QStringLiteral("pattern");
    QTest::newRow("after a picture imported") << QStringLiteral("import");
}

void TstNewProjectDialog::oversizedConfigurationPicture()
{
    QFETCH(QString, before);
    const QString path = testsupport::machinePath() + QStringLiteral("/LIN7-8-4/config.png");
    const testsupport::KeptFile kept(path);
    QVERIFY2(kept.ok(), qPrintable(path));
    QVERIFY(QFile::remove(path));
    // The picture to compare with, grabbed while no file is there, before the huge one is written
    // to the same path.
    const QImage missing = shownConfiguration();
    QVERIFY(!missing.isNull());
    {
        // One byte for each pixel keeps the image built here at 49 million bytes, and a single
        // colour packs into a small PNG. The block frees it before the dialog is opened.
        QImage huge(7000, 7000, QImage::Format_Indexed8);
        huge.setColorTable({qRgb(10, 200, 30)});
        // Fills with index 0, the one entry of the colour table.
        huge.fill(0);
        QVERIFY(huge.save(path, "PNG"));
    }

    // A small picture, read the way each of those reads one.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString small = folder.filePath(QStringLiteral("piccolo.bmp"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(200, 10, 10));
    QVERIFY(picture.save(small, "BMP"));
    // The reader is gone again at the end of its branch, so only what it left set for the whole
    // process could affect the dialog. Each branch also checks that the small picture was really
    // taken, or the row would test nothing.
    if (before == QLatin1String("browser")) {
        QDlgModuleBrowser browser(folder.path(), QModuleManage::eKindCylinder, {}, nullptr);
        QCOMPARE(browser.selectedFile(), QStringLiteral("piccolo.bmp"));
    } else if (before == QLatin1String("pattern")) {
        QModuleDocC pattern;
        QVERIFY(pattern.load(small));
    } else if (before == QLatin1String("import")) {
        QImportSource source;
        QVERIFY2(source.load(small), qPrintable(source.errorString()));
    }

    // The file is a valid PNG, so an equal image means that the dialog declined to decode it, not
    // that it was broken.
    QCOMPARE(shownConfiguration(), missing);
}

// QTEST_MAIN sets up a QApplication, which the widgets and the grabbed images need.
QTEST_MAIN(TstNewProjectDialog)
#include "tst_newprojectdialog.moc"
