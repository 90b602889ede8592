// The concatenation panel of the archive dialog: its rows, counters and
// compatibility refusals, the names it saves under, ".ocn" round trips
// (flags and numbers the panel does not offer) and the rows a file may name,
// and the codification sent to each target through the real shell program,
// failures copying nothing.

#include <QtTest>

#include "browsertestsupport.h"
#include "support/programfolder.h"

#include "core/qimuvoshell.h"
#include "app/qorvandomainwindow.h"
#include "core/qcodedexport.h"
#include "orvdoctags.h"
#include "qcodedconcatenation.h"
#include "qorvandodoc.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"
#include "qprojectlinkdoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QtEndian>

using namespace browsertest;

namespace {

// Whether a button looks enabled to the user: its pixels beside those of a
// twin made enabled and of one made disabled ('?' when neither matches).
QChar seen(QPushButton *b, QChar on)
{
    // A hidden button gives '?', so a comparison with a string such as "-HMU" fails instead of
    // passing on a button nobody can see.
    if (!b->isVisible())
        return QLatin1Char('?');
    const QImage shown = b->grab().toImage();
    // Index 0 holds the enabled look, index 1 the disabled one. Each twin is a child of the same
    // parent, so it takes on the same inherited style and palette, and it is destroyed at the end
    // of its pass, leaving nothing behind in the dialog.
    QImage looks[2];
    for (bool enabled : {true, false}) {
        QPushButton twin(b->parentWidget());
        twin.setIcon(b->icon());
        twin.setIconSize(b->iconSize());
        twin.setText(b->text());
        twin.setFont(b->font());
        twin.setFlat(b->isFlat());
        twin.resize(b->size());
        twin.setEnabled(enabled);
        looks[enabled ? 0 : 1] = twin.grab().toImage();
    }
    // A style that draws both states alike gives no way to tell them apart, so the answer is '?'
    // and not a guess.
    if (looks[0] == looks[1])
        return QLatin1Char('?');
    return shown == looks[0] ? on : shown == looks[1] ? QLatin1Char('-') : QLatin1Char('?');
}

// Save, then the codify buttons to disk, machine and USB, as the user sees
// them: "S---" Save offered, "-HMU" codification offered.
QString seenButtons(const QDlgProjectBrowserConcForm &f)
{
    // The result has four characters in a fixed order, one for each button. A dash marks a button
    // drawn as disabled, so "----" means that nothing is offered, and a '?' from seen() matches
    // none of the expected strings.
    QString out;
    out += seen(f.butSaveConc, QLatin1Char('S'));
    out += seen(f.butCodifyHdd, QLatin1Char('H'));
    out += seen(f.butCodifyMac, QLatin1Char('M'));
    out += seen(f.butCodifyUsb, QLatin1Char('U'));
    return out;
}

} // namespace

// The test functions share one main window, one machine folder and one folder of targets. Between
// them init() resets only the queued answers, the export hooks and a few settings. Files written
// into the archive stay there, so a test uses a name of its own, removes what it finds under that
// name, or overwrites it.
class TstConcatenation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void rowsCountersAndRefusals();
    void folderAddedToTheArchiveList();
    void compatibilityOnTheRowsOwnHeader();
    void clearAndNew();
    void refilledIsSavedOrCodified_data();
    void refilledIsSavedOrCodified();
    void savedAndReopened();
    void savedUnderAFileName_data();
    void savedUnderAFileName();
    void nameWithADotBeforeTheExtensionIsRefused();
    void olderFileNamedWithAControlStillOpens();
    void roundTripKeepsWhatThePanelDoesNotShow();
    void openingChecksEveryRow_data();
    void openingChecksEveryRow();
    void failedOpenOrSaveLeavesCodifyOff_data();
    void failedOpenOrSaveLeavesCodifyOff();
    void codifiedToEachTarget_data();
    void codifiedToEachTarget();
    void exportFailuresCopyNothing_data();
    void exportFailuresCopyNothing();
    void failedSendIsReported();

private:
    QString links() const { return machine() + QStringLiteral("/ProjectLink"); }
    QString linkFolder() const
    {
        // Gauge 28 and diameter 13 are those of the demo project, as the panel shows them in
        // rowsCountersAndRefusals, so the concatenations written here lie in the folder for that
        // machine.
        return QOrvandoCom::makeConfigGaugeDiamPath(links(), QStringLiteral("LIN7-8-4"), 28, 13);
    }
    QString shellPath() const
    {
        return machine() + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder() + QLatin1Char('/')
               + QOrvandoCom::muvoraShellProcess();
    }
    // A dialog with the demo project twice, counts 7 and 3, saved as name.
    std::unique_ptr<QDlgProjectBrowserConc> savedConcatenation(const QString &name);
    // Both writers return the path written, or an empty string when loading or saving failed.
    // QVERIFY expands to a bare return and cannot be used in a function with a result, so the
    // check is left to the callers.
    QString writeLink(const QString &name, const std::function<void(QProjectLinkDoc &)> &change);
    QString writeLinkRows(const QString &name, const QStringList &rows, qint64 stated);
    // The demo project twice, counts 7 and 3, as savedConcatenation puts them.
    void fillTwoRows(QDlgProjectBrowserConc *dlg);

    // The main window is given a pointer to this scene. The window is deleted in cleanupTestCase,
    // while the scene, a member, lasts until the test object itself goes.
    QGraphicsScene m_scene;
    QOrvandoMainWindow *m_main = nullptr;
    QTemporaryDir m_targets;
};

void TstConcatenation::initTestCase()
{
    QString error;
    QVERIFY2(setUp(&error), qPrintable(error));
    QVERIFY(m_targets.isValid());
    const QString shell = testsupport::programPath(QOrvandoCom::muvoraShellProcess());
    // QFile::copy does not overwrite, so a copy already there has to go first. The result is
    // ignored because on a new folder there is nothing to remove.
    QFile::remove(shellPath());
    QVERIFY2(QFile::copy(shell, shellPath()), qPrintable(shell));
    // The shell program is put in place before the window is made, so it is there during the
    // start-up and for the readiness check below.
    m_main = new QOrvandoMainWindow(&m_scene);
    m_main->postInit();
    QVERIFY(m_main->muvoShell() && m_main->muvoShell()->isReady());
    installHooks(); // after the main window's start-up
}

void TstConcatenation::cleanupTestCase()
{
    removeHooks();
    QCodedExport::setFolderChooser({});
    QCodedExport::clearUsbVolumes();
    // A send may still be running in the shell, so it gets up to 10 seconds to end before the
    // window goes. m_main is null when initTestCase stopped before making it, and deleting null
    // does nothing.
    if (m_main && m_main->muvoShell())
        m_main->muvoShell()->waitForFinished(10000);
    delete m_main;
}

void TstConcatenation::init()
{
    questions().clear();
    // Some tests install a chooser that captures their local variables by reference. It is dropped
    // before the next test function or data row, so that it cannot be called once those variables
    // are gone.
    QCodedExport::setFolderChooser({});
    QCodedExport::clearUsbVolumes();
    QOrvandoRegistry settings;
    settings.setProjectsPath(machine() + QStringLiteral("/Projects"));
    settings.setProjectLinkPath(links());
    // compatibilityOnTheRowsOwnHeader sets mode 1, and a dialog opened later would inherit it.
    // This puts mode 0 back before each test function and data row.
    settings.setLastBrowserMode(0);
}

std::unique_ptr<QDlgProjectBrowserConc> TstConcatenation::savedConcatenation(const QString &name)
{
    auto dlg = open(m_main);
    const QDlgProjectBrowserConcForm &f = dlg->form();
    // Answers are queued before the click that uses them, because click() runs the button's
    // handler, with its questions, before it returns. The order matters too: New empties the
    // panel, so the rows must be filled after it and before the save.
    questions().names = {name};
    f.butNewConc->click();
    fillTwoRows(dlg.get());
    questions().saveAs = {linkFolder() + QLatin1Char('/') + name + QStringLiteral(".ocn")};
    f.butSaveConc->click();
    // Nothing is checked here. A save that failed shows up in the callers, which look at the
    // buttons, the file or the errors recorded.
    return dlg;
}

void TstConcatenation::fillTwoRows(QDlgProjectBrowserConc *dlg)
{
    const QDlgProjectBrowserConcForm &f = dlg->form();
    // The rows come before the counts, because the count box of an empty row is disabled and takes
    // no typing. The counts differ so that a test reading the program back can tell whether the
    // order was kept: 7 pieces for the first entry, 3 for the second.
    clickProject(dlg, demoProject(), true);
    clickProject(dlg, demoProject(), true);
    QTest::keyClicks(f.lePrg[0], QStringLiteral("7"));
    QTest::keyClicks(f.lePrg[1], QStringLiteral("3"));
}

QString TstConcatenation::writeLink(const QString &name, const std::function<void(QProjectLinkDoc &)> &change)
{
    QProjectLinkDoc link;
    // The demo concatenation serves as the template, so machine data and counters are those of a
    // real file and a caller changes only what its test is about.
    const QString demo = linkFolder() + QStringLiteral("/DEMO-Catena.ocn");
    if (!QOrvandoDoc::loadProjectLink(demo, &link))
        return QString();
    link.name = name;
    // The change runs after the name is set and can therefore replace it.
    // exportFailuresCopyNothing does so to get a file called Nome.ocn whose document carries
    // another name.
    change(link);
    const QString path = linkFolder() + QLatin1Char('/') + name + QStringLiteral(".ocn");
    return QOrvandoDoc::saveProjectLink(path, &link) ? path : QString();
}

// A concatenation whose list states `stated` projects and holds `rows`,
// framed as saveLink frames one: a file may name more projects than a
// document keeps, or fewer than it states.
QString TstConcatenation::writeLinkRows(const QString &name, const QStringList &rows, qint64 stated)
{
    QProjectLinkDoc link;
    // A valid file without projects is written first and read back. Everything but the list is
    // then what the program itself would store, and only the list has to be built by hand.
    const QString path = writeLink(name, [](QProjectLinkDoc &l) { l.clearProjects(); });
    if (path.isEmpty() || !QOrvandoDoc::loadProjectLink(path, &link))
        return QString();
    QOrvDocWriter body;
    link.write(body);
    QByteArray bytes = body.data();
    // The list comes last (tag, length 4, count 0): replaced by the one wanted.
    const qsizetype listAt = bytes.size() - 12;
    // The 12 bytes are 4 of tag, 4 of length and 4 of count, and hold only while the list is empty
    // and last. If the tag is not found there, the layout differs from the one assumed and the
    // empty result fails the test, where a blind cut would produce a file damaged in some other
    // way.
    if (qFromLittleEndian<quint32>(bytes.constData() + listAt) != orvDocTag("LIST"))
        return QString();
    QOrvDocWriter list;
    list.writeBlock(orvDocTag("LIST"), [&](QOrvDocWriter &b) {
        // The stated count is written as given, apart from the number of rows that follow. With
        // 10000 stated and 6 rows the block has a correct length but a count its content cannot
        // back.
        b.u32(quint32(stated));
        for (int i = 0; i < rows.size(); ++i) {
            b.string(rows[i]);
            // The values after the name are those openingChecksEveryRow passes to addProject for
            // its shorter lists: 1, the row number, and both flags off. Long and short lists
            // therefore differ only in length.
            b.i32(1);
            b.i32(i);
            b.boolean(false);
            b.boolean(false);
        }
    });
    bytes = bytes.left(listAt) + list.data();
    // The header repeats name, machine, gauge and diameter from the document read back, so that it
    // agrees with the body and a refusal can only come from the list.
    QDocHeader header;
    header.docName = link.name;
    header.machineName = link.getMachineName();
    header.nameCfg = link.getNameCfg();
    header.gauge = uint(link.refMachineInfo()->m_nGauge);
    header.diameter = uint(link.refMachineInfo()->m_nDiameter);
    QFile f(path);
    // This replaces the file without projects that writeLink left under the same path. The file is
    // closed when f goes out of scope, so the bytes are written out before the caller opens it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    f.write(QOrvDocFile::encode(QOrvDocFile::KindLink, header, bytes, false));
    return path;
}

void TstConcatenation::rowsCountersAndRefusals()
{
    auto dlg = open(m_main);
    const QDlgProjectBrowserConcForm &f = dlg->form();
    // An empty panel offers nothing: no save, no codification and no count to type.
    QVERIFY(!f.butSaveConc->isEnabled());
    QVERIFY(!f.butCodifyHdd->isEnabled());
    QVERIFY(!f.lePrg[0]->isEnabled());

    QVERIFY(clickProject(dlg.get(), demoProject(), true));
    QCOMPARE(f.leArt[0]->text(), QStringLiteral("DEMO-Rombi"));
    QCOMPARE(f.edrConcGauge->text(), QStringLiteral("28"));
    QCOMPARE(f.edrConcDiam->text(), QStringLiteral("13"));
    QVERIFY(f.lePrg[0]->isEnabled());
    QVERIFY(f.butSaveConc->isEnabled());
    // A filled row can be saved but not yet codified, since codification is offered only for a
    // concatenation that equals its file.
    QVERIFY(!f.butCodifyHdd->isEnabled());

    // A project of another gauge and diameter is refused, and nothing changes.
    QVERIFY(clickProject(dlg.get(), otherProject(), true));
    // The refusal is a single warning, and both the panel and the document behind it must still
    // hold just the first project.
    QCOMPARE(questions().warnings.size(), 1);
    QVERIFY(questions().warnings[0].contains(QStringLiteral("NON è compatibile")));
    QCOMPARE(f.leArt[1]->text(), QString());
    QCOMPARE(dlg->currentLinkDoc()->countProjects(), 1);

    // Counts go straight into the document; a lone sign counts as 0.
    QTest::keyClicks(f.lePrg[0], QStringLiteral("12"));
    QCOMPARE(dlg->currentLinkDoc()->projectTarget(0), 12);
    // setText emits textChanged but not textEdited, so this also shows that the document follows a
    // value set by the program and not only one typed by the user.
    f.lePrg[0]->setText(QStringLiteral("-"));
    QCOMPARE(dlg->currentLinkDoc()->projectTarget(0), 0);
    // The general counter is typed before its box is ticked, because ticking it hands the counter
    // to the machine and disables the field and its list.
    QTest::keyClicks(f.lineEditGen, QStringLiteral("5"));
    QCOMPARE(dlg->currentLinkDoc()->sockCountGenProgrammed, 5);
    f.cboBag1->setCurrentIndex(2);
    QCOMPARE(dlg->currentLinkDoc()->sockCountBagOperation(), QStringLiteral("C"));
    QTest::mouseClick(f.ckBoxGen, Qt::LeftButton);
    QVERIFY(dlg->currentLinkDoc()->sockCountGenUseMachine);
    QVERIFY(!f.lineEditGen->isEnabled() && !f.cboGen->isEnabled());

    // Rows fill from the top, up to five; a sixth is refused with a word.
    for (int i = 1; i < 5; ++i)
        QVERIFY(clickProject(dlg.get(), demoProject(), true));
    QCOMPARE(dlg->currentLinkDoc()->countProjects(), 5);
    // The warning about the incompatible project is still recorded. Without clearing it the count
    // below would be 2 and would not show that the sixth row gave a warning of its own.
    questions().warnings.clear();
    QVERIFY(clickProject(dlg.get(), demoProject(), true));
    QCOMPARE(dlg->currentLinkDoc()->countProjects(), 5);
    QCOMPARE(questions().warnings.size(), 1);
}

// "Aggiungi percorso" of the chains' archive: the folder chosen becomes the
// current entry and is remembered; one already listed, or none, changes nothing.
void TstConcatenation::folderAddedToTheArchiveList()
{
    auto dlg = open(m_main);
    QComboBox *list = dlg->form().cboConcCurNet;
    const int before = list->count();
    const QString added = m_targets.path();
    // Two answers serve three clicks. The first adds the folder, the second names it again, and
    // the third finds the queue empty, which stands for a cancelled chooser.
    questions().folders = {added, added};
    dlg->form().butConcAddNet->click();
    QCOMPARE(questions().chooserTitles, QStringList{QStringLiteral("Apri cartella")});
    QCOMPARE(list->count(), before + 1);
    QCOMPARE(list->currentText(), added);
    // A newly made registry object is asked, so the check is on what was stored and not on what
    // the list in the dialog shows.
    QVERIFY(QOrvandoRegistry().getProjectLinkPathList().contains(added));

    dlg->form().butConcAddNet->click(); // listed already
    dlg->form().butConcAddNet->click(); // the chooser cancelled
    // Three titles prove that the chooser did come up each time, so the unchanged list is due to
    // the answers and not to a button that did nothing.
    QCOMPARE(questions().chooserTitles.size(), 3);
    QCOMPARE(list->count(), before + 1);
    QCOMPARE(QOrvandoRegistry().getProjectLinkPathList().count(added), 1);
}

void TstConcatenation::compatibilityOnTheRowsOwnHeader()
{
    // The panel shows a compatible project; the one put into the row is not.
    const QString folder = demoFolder() + QStringLiteral("/misti");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(otherProject(), folder + QStringLiteral("/Altro.orv")));
    // The mode has to be stored before the dialog is opened, as the dialog is then used with the
    // table of a folder's projects.
    QOrvandoRegistry().setLastBrowserMode(1);
    auto dlg = open(m_main);
    const QDlgProjectBrowserConcForm &f = dlg->form();
    QVERIFY(clickProject(dlg.get(), demoFolder()));
    QTableWidget *table = f.tbwBrowsePrev;
    // visualRect gives viewport coordinates, so the mouse events below go to the viewport and not
    // to the table itself.
    const QPoint first = table->visualRect(table->model()->index(0, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(f.leArt[0]->text(), QStringLiteral("DEMO-Rombi"));
    // The table now lists the folder with the incompatible project, while the panel keeps the
    // details of the project clicked before.
    QVERIFY(clickProject(dlg.get(), folder));
    // A double-click without the click before: the panel still shows DEMO-Rombi.
    emit table->doubleClicked(table->model()->index(0, 0));
    // The panel still says 28, the gauge of the first row, so a check made on the panel's values
    // would have let the project in. The refusal therefore comes from the header of the file
    // double-clicked.
    QCOMPARE(f.edrGauge->text(), QStringLiteral("28"));
    QCOMPARE(f.leArt[1]->text(), QString());
    QCOMPARE(questions().warnings.size(), 1);
    QVERIFY(QDir(folder).removeRecursively());
}

void TstConcatenation::clearAndNew()
{
    auto dlg = open(m_main);
    const QDlgProjectBrowserConcForm &f = dlg->form();
    QVERIFY(clickProject(dlg.get(), demoProject(), true));
    // The general counter and a count are changed first, so that the checks after the click show
    // them being reset and not merely untouched.
    QTest::mouseClick(f.ckBoxGen, Qt::LeftButton);
    QTest::keyClicks(f.lePrg[0], QStringLiteral("9"));
    f.butConcClr->click();
    QCOMPARE(f.leArt[0]->text(), QString());
    QCOMPARE(f.lePrg[0]->text(), QStringLiteral("0"));
    QVERIFY(!f.lePrg[0]->isEnabled());
    QVERIFY(!f.ckBoxGen->isChecked() && f.lineEditGen->isEnabled());
    QCOMPARE(dlg->currentLinkDoc()->countProjects(), 0);
    QVERIFY(!f.butSaveConc->isEnabled() && !f.butCodifyHdd->isEnabled());

    questions().names = {QStringLiteral("Primavera")};
    f.butNewConc->click();
    QCOMPARE(questions().titles, QStringList{QDlgProjectBrowserConc::tr("Nuovo concatenato")});
    QCOMPARE(f.edrConcName->text(), QStringLiteral("Primavera"));
    // A name alone is not enough for a save: without a project there is nothing to store.
    QVERIFY(!f.butSaveConc->isEnabled());
    // Cancelling the save dialog leaves the concatenation unsaved.
    QVERIFY(clickProject(dlg.get(), demoProject(), true));
    // No file name is queued, so the save dialog counts as cancelled. The project in the row
    // remains an unsaved change.
    f.butSaveConc->click();
    QVERIFY(f.butSaveConc->isEnabled());
    QVERIFY(!f.butCodifyHdd->isEnabled());
}

void TstConcatenation::refilledIsSavedOrCodified_data()
{
    // Steps are separated by '|' and run in order. "new" is followed by a space and the name to
    // give, so "clear|new Autunno" empties the panel and then starts a concatenation called
    // Autunno.
    QTest::addColumn<QString>("steps"); // done to the saved concatenation before it is refilled
    QTest::addColumn<QString>("buttons"); // as seen once refilled
    QTest::newRow("emptied") << "clear" << "S---";
    QTest::newRow("made new under another name") << "new Altra" << "S---";
    QTest::newRow("made new under its own name") << "new Autunno" << "-HMU";
    // With the same name, the same two rows and the counters at their reset values the panel
    // equals the file again, so codification comes back without a save. Emptying alone drops the
    // name, which is why the first row expects Save.
    QTest::newRow("emptied, then made new under its own name") << "clear|new Autunno" << "-HMU";
    QTest::newRow("opened, emptied") << "open|clear" << "S---";
    // Saved with counters the panel resets: filled again, it is not the file's.
    QTest::newRow("counters set, made new under its own name") << "counters|new Autunno" << "S---";
    QTest::newRow("counters set, emptied, then made new under its own name")
        << "counters|clear|new Autunno" << "S---";
    // The content typed back in would equal what was saved, but there is no file left to match, so
    // it must be saved again.
    QTest::newRow("its file deleted, then emptied") << "delete|clear" << "S---";
    QTest::newRow("opened, its file deleted, then emptied") << "open|delete|clear" << "S---";
    QTest::newRow("its folder renamed, then emptied") << "rename|clear" << "S---";
}

// A concatenation the panel shows and names is always either saved or
// codifiable: Save while it is not the one in its file (a new name, the
// counters as the panel shows them, a file gone all count), codification
// while it is; and after the save it codifies what the file holds.
void TstConcatenation::refilledIsSavedOrCodified()
{
    QFETCH(QString, steps);
    QFETCH(QString, buttons);
    QString path = linkFolder() + QStringLiteral("/Autunno.ocn");
    // Each data row starts from the same names, so the file and the two folders that an earlier
    // row may have left are removed first.
    QFile::remove(path);
    const QString renamed = links() + QStringLiteral("/Rinominata");
    QDir(renamed).removeRecursively();
    const QString moved = links() + QStringLiteral("/Spostata");
    QDir(moved).removeRecursively();
    auto dlg = savedConcatenation(QStringLiteral("Autunno"));
    QCOMPARE(seenButtons(dlg->form()), QStringLiteral("-HMU"));
    for (const QString &step : steps.split(QLatin1Char('|'))) {
        // The form is fetched again on each pass because some steps replace the dialog, and a
        // reference into the old one would dangle. For the same reason the branches that assign
        // dlg go on through dlg->form() and not through f.
        const QDlgProjectBrowserConcForm &f = dlg->form();
        if (step == QLatin1String("open")) {
            dlg = open(m_main);
            QVERIFY(clickLink(dlg.get(), path, true));
            QCOMPARE(seenButtons(dlg->form()), QStringLiteral("-HMU"));
            continue;
        }
        if (step == QLatin1String("counters")) {
            // The general counter on the machine's values, the bag's operation C.
            QTest::mouseClick(f.ckBoxGen, Qt::LeftButton);
            f.cboBag1->setCurrentIndex(2);
            // Saving again under the same path puts the changed counters into the file. New and
            // Clear reset them in the panel only, and from then on the two differ.
            questions().saveAs = {path};
            f.butSaveConc->click();
            QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
            QCOMPARE(seenButtons(f), QStringLiteral("-HMU"));
            continue;
        }
        if (step == QLatin1String("delete") || step == QLatin1String("rename")) {
            // The delete step works in the archive's own folder. The rename step needs a folder
            // that may be renamed, so the file is first moved into one made for it.
            const QString folder = step == QLatin1String("delete") ? linkFolder() : moved;
            if (step == QLatin1String("rename")) {
                // A folder of the user's own, holding the file.
                QVERIFY(QDir().mkpath(moved));
                QVERIFY(QFile::rename(path, moved + QStringLiteral("/Autunno.ocn")));
                path = moved + QStringLiteral("/Autunno.ocn");
                // The file has moved, so a new dialog opens it from its new place. The folder
                // renamed below then holds the very concatenation being shown.
                dlg = open(m_main);
                QVERIFY(clickLink(dlg.get(), path, true));
                QCOMPARE(seenButtons(dlg->form()), QStringLiteral("-HMU"));
            }
            QVERIFY(clickLink(dlg.get(), folder)); // enables the buttons
            if (step == QLatin1String("delete")) {
                // Without the third argument the click only selects the file, so that the delete
                // button acts on it while the panel keeps what it shows.
                QVERIFY(clickLink(dlg.get(), path));
                questions().answer = QMessageBox::Yes;
                dlg->form().butCancel->click();
                QVERIFY(!QFileInfo::exists(path));
            } else {
                questions().names = {QFileInfo(renamed).fileName()};
                dlg->form().butRename->click();
                // Renaming the folder takes the file along: Spostata/Autunno.ocn becomes
                // Rinominata/Autunno.ocn, and the path the dialog had opened no longer exists.
                QVERIFY(QFileInfo(renamed + QStringLiteral("/Autunno.ocn")).isFile());
                QVERIFY(!QFileInfo::exists(path));
            }
            QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
            // Still shown, in no file: Save is offered, codification is not.
            QCOMPARE(seenButtons(dlg->form()), QStringLiteral("S---"));
            path = linkFolder() + QStringLiteral("/Autunno.ocn");
            continue;
        }
        if (step == QLatin1String("clear")) {
            dlg->form().butConcClr->click();
        } else {
            // section takes all that follows the first space: "new Altra" gives "Altra".
            questions().names = {step.section(QLatin1Char(' '), 1)};
            dlg->form().butNewConc->click();
        }
        // Both Clear and New leave an empty panel, so nothing may be offered until the rows are
        // filled again.
        QCOMPARE(seenButtons(dlg->form()), QStringLiteral("----"));
    }
    // Taken only after the loop, when the dialog will not be replaced any more.
    const QDlgProjectBrowserConcForm &f = dlg->form();
    fillTwoRows(dlg.get());
    QCOMPARE(seenButtons(f), buttons);

    if (buttons.startsWith(QLatin1Char('S'))) {
        // Clear also empties the name, in which case the file is saved as Autunno. After New the
        // name given there is kept.
        const QString name = f.edrConcName->text().isEmpty() ? QStringLiteral("Autunno") : f.edrConcName->text();
        const QString saved = linkFolder() + QLatin1Char('/') + name + QStringLiteral(".ocn");
        questions().saveAs = {saved};
        f.butSaveConc->click();
        QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
        QCOMPARE(f.edrConcName->text(), name);
        QCOMPARE(seenButtons(f), QStringLiteral("-HMU"));
        QProjectLinkDoc back;
        QVERIFY(QOrvandoDoc::loadProjectLink(saved, &back));
        QCOMPARE(back.countProjects(), 2);
        QCOMPARE(back.fileName(), name);
    }
    // The file holds the counters shown, and so does the program coded.
    QProjectLinkDoc inFile;
    // Where Save was offered this is the file just written. Where codification was offered at once
    // it is the one from the steps before, which must already match the panel.
    QVERIFY(QOrvandoDoc::loadProjectLink(linkFolder() + QLatin1Char('/') + f.edrConcName->text()
                                             + QStringLiteral(".ocn"),
                                         &inFile));
    QCOMPARE(inFile.sockCountGenUseMachine, f.ckBoxGen->isChecked());
    QCOMPARE(inFile.sockCountBagOperation(), f.cboBag1->currentText());
    // Each data row gets its own folder, so a program coded by an earlier row cannot be taken for
    // this one's.
    const QString hdd = m_targets.filePath(QStringLiteral("refilled-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(hdd));
    QCodedExport::setFolderChooser([hdd](const QString &) { return hdd; });
    f.butCodifyHdd->click();
    QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
    const QString coded = hdd + QLatin1Char('/') + f.edrConcName->text() + QStringLiteral(".ccn");
    QCodedConcatenation program;
    QString error;
    QVERIFY2(program.load(coded, &error), qPrintable(error));
    QCOMPARE(program.programs.size(), 2);
    QCOMPARE(program.programs[0].pieces, 7);
    QCOMPARE(program.programs[1].pieces, 3);
    // The coded program keeps this setting as one bit of its flags, the document as a boolean,
    // hence the conversion before comparing.
    QCOMPARE(bool(program.counterFlags & QCodedConcatenation::CounterGenMachine), inFile.sockCountGenUseMachine);
    QCOMPARE(program.bagOperation, inFile.sockCountBagOperation());
    QDir(renamed).removeRecursively();
}

void TstConcatenation::savedAndReopened()
{
    const QString path = linkFolder() + QStringLiteral("/Estiva.ocn");
    QFile::remove(path);
    auto dlg = savedConcatenation(QStringLiteral("Estiva"));
    const QDlgProjectBrowserConcForm &f = dlg->form();
    QVERIFY(QFileInfo(path).isFile());
    QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
    QVERIFY(!f.butSaveConc->isEnabled());
    QVERIFY(f.butCodifyHdd->isEnabled() && f.butCodifyMac->isEnabled() && f.butCodifyUsb->isEnabled());
    // Any edit offers Save again and takes the codification away; undoing it gives them back.
    QTest::keyClicks(f.lePrg[1], QStringLiteral("0"));
    QVERIFY(f.butSaveConc->isEnabled() && !f.butCodifyHdd->isEnabled());
    // Typing 0 made the count 30, and the backspace makes it 3 again. That the buttons return
    // shows that they depend on a comparison with the saved document and not on a mark set by the
    // first edit.
    QTest::keyClick(f.lePrg[1], Qt::Key_Backspace);
    QVERIFY(!f.butSaveConc->isEnabled() && f.butCodifyHdd->isEnabled());

    // A second dialog reads the file while the first is still open, so the values compared below
    // come from disk and not from the panel that saved them.
    auto again = open(m_main);
    QVERIFY(clickLink(again.get(), path, true));
    const QDlgProjectBrowserConcForm &g = again->form();
    QCOMPARE(g.edrConcName->text(), QStringLiteral("Estiva"));
    QCOMPARE(g.edrConcGauge->text(), QStringLiteral("28"));
    QCOMPARE(g.leArt[0]->text(), QStringLiteral("DEMO-Rombi"));
    QCOMPARE(g.lePrg[0]->text(), QStringLiteral("7"));
    QCOMPARE(g.leArt[1]->text(), QStringLiteral("DEMO-Rombi"));
    QCOMPARE(g.lePrg[1]->text(), QStringLiteral("3"));
    QCOMPARE(g.leArt[2]->text(), QString());
    // Right after opening, the document being edited and the one kept as saved must be equal,
    // otherwise Save would be offered on an untouched file.
    QVERIFY(*again->currentLinkDoc() == *again->savedLinkDoc());
    QVERIFY(!g.butSaveConc->isEnabled() && g.butCodifyHdd->isEnabled());
}

void TstConcatenation::savedUnderAFileName_data()
{
    QTest::addColumn<QStringList>("typed"); // the names the save dialog gets, in turn
    QTest::addColumn<QStringList>("advisors");
    QTest::addColumn<QString>("saved"); // the name saved under; empty: nothing saved
    // The advisors are recorded as the function called, a colon and the number of the reason, so
    // the expected strings are built from the same enumeration.
    const QString invalidChar = QStringLiteral("execIllegalNameAdvisor:%1").arg(QOrvandoMessageBox::eNameInvalidChar);
    const QString language = QStringLiteral("execIllegalNameAdvisor:%1").arg(QOrvandoMessageBox::eNameIllegalLanguage);
    QTest::newRow("plain") << QStringList{QStringLiteral("Estate")} << QStringList() << "Estate";
    QTest::newRow("Latin-1 letters") << QStringList{QStringLiteral("Caff\u00e8")} << QStringList()
                                     << QStringLiteral("Caff\u00e8");
    QTest::newRow("outside Latin-1, then plain")
        << QStringList{QStringLiteral("\u889c\u5b50"), QStringLiteral("Calze")} << QStringList{language} << "Calze";
    // The euro sign is U+20AC, beyond U+00FF where Latin-1 ends, so it is refused for the same
    // reason as the Chinese letters. The e with grave accent, U+00E8, lies within it and is
    // accepted.
    QTest::newRow("the euro sign, then cancelled") << QStringList{QStringLiteral("Saldi\u20ac")}
                                                   << QStringList{language} << "";
    QTest::newRow("an invalid character, then plain")
        << QStringList{QStringLiteral("a|b"), QStringLiteral("ab")} << QStringList{invalidChar} << "ab";
    // Latin-1, but no name: the archive's rule for a new name.
    const QString control = QStringLiteral("execIllegalNameAdvisor:%1").arg(QOrvandoMessageBox::eNameControlChars);
    // U+0085 and U+009B are below U+00FF and so pass as Latin-1, but the range U+0080 to U+009F
    // holds control characters, which have a refusal of their own.
    QTest::newRow("a C1 control, then plain")
        << QStringList{QStringLiteral("Inverno\u0085"), QStringLiteral("Inverno")} << QStringList{control}
        << "Inverno";
    QTest::newRow("a C1 control first, then cancelled") << QStringList{QStringLiteral("\u009bInverno")}
                                                        << QStringList{control} << "";
}

void TstConcatenation::savedUnderAFileName()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, advisors);
    QFETCH(QString, saved);
    auto dlg = open(m_main);
    const QDlgProjectBrowserConcForm &f = dlg->form();
    QVERIFY(clickProject(dlg.get(), demoProject(), true));
    for (const QString &name : std::as_const(typed)) {
        QFile::remove(linkFolder() + QLatin1Char('/') + name + QStringLiteral(".ocn"));
        // The name is given without its extension. Since the file is looked for with ".ocn" below,
        // the save has to add it.
        questions().saveAs << linkFolder() + QLatin1Char('/') + name;
    }
    f.butSaveConc->click();
    QCOMPARE(questions().advisors, advisors);
    // An empty queue shows that the dialog came back after each refusal until the names ran out.
    // Where the last name was refused too, the next request finds none and counts as cancelled.
    QVERIFY(questions().saveAs.isEmpty());
    QCOMPARE(f.edrConcName->text(), saved);
    const QStringList files = QDir(linkFolder()).entryList({QStringLiteral("*.ocn")});
    for (const QString &name : std::as_const(typed))
        QCOMPARE(files.contains(name + QStringLiteral(".ocn")), name == saved);
    QCOMPARE(f.butCodifyHdd->isEnabled(), !saved.isEmpty());
    if (!saved.isEmpty())
        QVERIFY(QFile::remove(linkFolder() + QLatin1Char('/') + saved + QStringLiteral(".ocn")));
}

// The program coded from a concatenation takes the name before the first
// dot: "Autunno.2" would be coded as Autunno, the program of Autunno.ocn.
// Refused at the save with the reason; nothing is written.
void TstConcatenation::nameWithADotBeforeTheExtensionIsRefused()
{
    const QString autunno = writeLink(QStringLiteral("Autunno"), [](QProjectLinkDoc &) {});
    QVERIFY(!autunno.isEmpty());
    const auto contentOf = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The bytes of Autunno.ocn are kept to show later that a save under "Autunno.2" did not
    // overwrite the file whose program it would have replaced.
    const QByteArray before = contentOf(autunno);
    auto dlg = open(m_main);
    const QDlgProjectBrowserConcForm &f = dlg->form();
    QVERIFY(clickProject(dlg.get(), demoProject(), true));
    // Typed with its dot, then the dialog cancelled.
    questions().saveAs = {linkFolder() + QStringLiteral("/Autunno.2")};
    f.butSaveConc->click();
    QCOMPARE(questions().warnings.size(), 1);
    const QString why = questions().warnings.first();
    // The warning must give both the file name refused and, in brackets, the shorter name its
    // program would get.
    QVERIFY2(why.contains(QStringLiteral("Autunno.2.ocn")) && why.contains(QStringLiteral("(Autunno)")), qPrintable(why));
    QVERIFY(questions().saveAs.isEmpty()); // the dialog came back
    QVERIFY(!QFileInfo::exists(linkFolder() + QStringLiteral("/Autunno.2.ocn")));
    QCOMPARE(contentOf(autunno), before);
    QVERIFY(f.edrConcName->text() != QLatin1String("Autunno"));
    QVERIFY(f.butSaveConc->isEnabled() && !f.butCodifyHdd->isEnabled());

    // Without the dot it is saved.
    questions().clear();
    questions().saveAs = {linkFolder() + QStringLiteral("/Autunno2")};
    f.butSaveConc->click();
    QVERIFY(questions().warnings.isEmpty());
    QVERIFY(QFileInfo::exists(linkFolder() + QStringLiteral("/Autunno2.ocn")));
    QCOMPARE(f.edrConcName->text(), QStringLiteral("Autunno2"));
    QVERIFY(QFile::remove(linkFolder() + QStringLiteral("/Autunno2.ocn")));
    QVERIFY(QFile::remove(autunno));
}

// A concatenation file named before the rule for new names came, with a
// C1 control in its name, still opens.
void TstConcatenation::olderFileNamedWithAControlStillOpens()
{
    const QString name = QStringLiteral("Vecchia\u0085");
    // writeLink saves through the document class and not through the dialog, so the rule for new
    // names does not stand in the way of such a file.
    const QString path = writeLink(name, [](QProjectLinkDoc &) {});
    QVERIFY(!path.isEmpty());
    // QVERIFY returns from the function when it fails. The guard removes the file on that path as
    // well, so it cannot turn up in the archive of later tests.
    const auto removeIt = qScopeGuard([path] { QFile::remove(path); });
    auto dlg = open(m_main);
    QVERIFY(clickLink(dlg.get(), path, true));
    QCOMPARE(dlg->form().edrConcName->text(), name);
    QVERIFY(!dlg->form().leArt[0]->text().isEmpty());
    QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
}

void TstConcatenation::roundTripKeepsWhatThePanelDoesNotShow()
{
    const QString path = writeLink(QStringLiteral("Speciale"), [](QProjectLinkDoc &l) {
        l.clearProjects();
        // The flags are set crosswise, the first project with one and the second with the other,
        // so that swapping them or copying one over the other would be noticed.
        l.addProject(QStringLiteral("DEMO-Rombi"), 4, 2, true, false);
        l.addProject(QStringLiteral("DEMO-Rombi"), 1, 5, false, true);
        l.genOperation = QStringLiteral("D");
        l.sockCountBagNumber = 7;
    });
    QVERIFY(!path.isEmpty());
    // Read back from disk before the dialog touches the file, this is the reference for the
    // comparison at the end.
    QProjectLinkDoc written;
    QVERIFY(QOrvandoDoc::loadProjectLink(path, &written));
    auto dlg = open(m_main);
    QVERIFY(clickLink(dlg.get(), path, true));
    const QDlgProjectBrowserConcForm &f = dlg->form();
    // Index -1 means that the lists have no entry for operation D or bag number 7. The document
    // must keep these values and not take one from a list that shows nothing.
    QCOMPARE(f.cboGen->currentIndex(), -1);
    QCOMPARE(f.cboBag2->currentIndex(), -1);
    QVERIFY(f.butCodifyHdd->isEnabled());
    // Saved again after an edit: nothing the panel does not show is lost.
    QTest::keyClicks(f.lineEditBag, QStringLiteral("4"));
    questions().saveAs = {path};
    f.butSaveConc->click();
    QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
    QProjectLinkDoc back;
    QVERIFY(QOrvandoDoc::loadProjectLink(path, &back));
    QCOMPARE(back.sockCountGenOperation(), QStringLiteral("D"));
    QCOMPARE(back.sockCountBagNumber, 7);
    QCOMPARE(back.projectKind(0), 4);
    QVERIFY(back.projectModifyMgl(0) && !back.projectModifyAli(0));
    QVERIFY(!back.projectModifyMgl(1) && back.projectModifyAli(1));
    // The 4 is typed behind the digits already in the field, so the old value is multiplied by
    // ten: 12, for instance, would become 124.
    QCOMPARE(back.sockCountBagProgrammed, written.sockCountBagProgrammed * 10 + 4);
    // The one intended difference is taken back, so that the comparison of the whole documents
    // reveals any field changed by accident, including those not checked one by one.
    back.sockCountBagProgrammed = written.sockCountBagProgrammed;
    QVERIFY(back == written);
}

void TstConcatenation::openingChecksEveryRow_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<qint64>("stated"); // the count the list states; -1: the rows it holds
    QTest::addColumn<QString>("refusal"); // a part of the error shown; empty: it opens
    const QString demo = QStringLiteral("DEMO-Rombi");
    QTest::newRow("five projects") << QStringList(5, demo) << qint64(-1) << QString();
    // However many a file names, the user learns how many and the panel's limit.
    const QString limit = QStringLiteral(" progetti: se ne possono concatenare al massimo 5.");
    // The message starts with the number itself, as in "6 progetti: ...", so it must be the true
    // count even for very long lists. Six is the smallest number above the limit of five.
    for (int n : {6, 1024, 1025, 10000})
        QTest::addRow("%d projects", n) << QStringList(n, demo) << qint64(-1) << QString::number(n) + limit;
    // A count the rows do not back is damage, whatever the count.
    QTest::newRow("10000 stated, 6 held") << QStringList(6, demo) << qint64(10000)
                                          << QStringLiteral("contenuto danneggiato: blocco LIST");
    // Short by a single row, this case shows that the count is compared exactly and not only when
    // it is absurdly large.
    QTest::newRow("7 stated, 6 held") << QStringList(6, demo) << qint64(7)
                                      << QStringLiteral("contenuto danneggiato: blocco LIST");
    // As the demo concatenation names them.
    QTest::newRow("names with the extension") << QStringList(2, demo + QStringLiteral(".orv")) << qint64(-1) << QString();
    // Rows the codification would refuse, or take for another project.
    QTest::newRow("leaving the archive") << QStringList{demo, QStringLiteral("../../x")} << qint64(-1)
                                         << QStringLiteral("\"../../x\"");
    QTest::newRow("an absolute path") << QStringList{QStringLiteral("/etc/passwd")} << qint64(-1)
                                      << QStringLiteral("\"/etc/passwd\"");
    QTest::newRow("through a folder") << QStringList{QStringLiteral("x/../y"), demo} << qint64(-1)
                                      << QStringLiteral("\"x/../y\"");
    // The text begins like an ordinary project file, so a check that looked only at the start of
    // the name, or for ".orv" somewhere in it, would let the path through.
    QTest::newRow("a project's name, then a path")
        << QStringList{QStringLiteral("DEMO-Rombi.orv/../../etc/passwd")} << qint64(-1)
        << QStringLiteral("\"DEMO-Rombi.orv/../../etc/passwd\"");
}

void TstConcatenation::openingChecksEveryRow()
{
    QFETCH(QStringList, rows);
    QFETCH(qint64, stated);
    QFETCH(QString, refusal);
    // The file name is built from the letters and digits of the data tag, which gives each row its
    // own file: "7 stated, 6 held" becomes "Righe7stated6held".
    QString name = QStringLiteral("Righe");
    for (const QChar c : QString::fromLatin1(QTest::currentDataTag()))
        if (c.isLetterOrNumber())
            name += c;
    // Lists of up to six rows with no count of their own go through addProject and the normal
    // save. Longer lists, or a stated count, need the hand-built block. For those, -1 is replaced
    // by the real number of rows, so only an explicit count can disagree with the content.
    const QString path = rows.size() > 6 || stated >= 0
                             ? writeLinkRows(name, rows, stated >= 0 ? stated : rows.size())
                             : writeLink(name, [&rows](QProjectLinkDoc &l) {
                                   l.clearProjects();
                                   for (int i = 0; i < rows.size(); ++i)
                                       l.addProject(rows[i], 1, i, false, false);
                               });
    QVERIFY(!path.isEmpty());
    // The bytes are read before the dialog opens the file and compared at the end, so opening must
    // leave it untouched whether it is accepted or refused.
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    auto dlg = open(m_main);
    QVERIFY(clickLink(dlg.get(), path, true));
    const QDlgProjectBrowserConcForm &f = dlg->form();
    if (refusal.isEmpty()) {
        QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
        // The names appear in the panel just as the file holds them, with the extension where it
        // has one.
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(f.leArt[i]->text(), rows[i]);
        QVERIFY(f.butCodifyHdd->isEnabled());
    } else {
        // Refused whole, with a word; the panel stays empty.
        QCOMPARE(questions().errors.size(), 1);
        QVERIFY2(questions().errors[0].contains(refusal), qPrintable(questions().errors[0]));
        QCOMPARE(f.leArt[0]->text(), QString());
        QVERIFY(!f.butCodifyHdd->isEnabled() && !f.butSaveConc->isEnabled());
    }
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QFile::remove(path);
}

void TstConcatenation::failedOpenOrSaveLeavesCodifyOff_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("damaged file opened") << "open";
    QTest::newRow("saved where no file can be") << "save";
}

void TstConcatenation::failedOpenOrSaveLeavesCodifyOff()
{
    QFETCH(QString, fault);
    auto dlg = open(m_main);
    const QDlgProjectBrowserConcForm &f = dlg->form();
    if (fault == QLatin1String("open")) {
        const QString path = linkFolder() + QStringLiteral("/Rotta.ocn");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("OCN rotto");
        file.close();
        QVERIFY(clickLink(dlg.get(), path, true));
        // The file is removed before the checks, because a failing check returns at once and would
        // leave a damaged file in the archive.
        QFile::remove(path);
        QVERIFY(!f.butSaveConc->isEnabled());
    } else {
        QVERIFY(clickProject(dlg.get(), demoProject(), true));
        // The folder of the chosen file is a plain file.
        const QString blocker = m_targets.filePath(QStringLiteral("unfile"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The empty file now takes the place of the folder. Nothing can be created below it, so
        // the save fails without depending on permissions.
        file.close();
        questions().saveAs = {blocker + QStringLiteral("/Catena.ocn")};
        f.butSaveConc->click();
        // After the failed save the project is still in the panel and in no file, so Save must
        // remain available for another try.
        QVERIFY(f.butSaveConc->isEnabled());
    }
    QCOMPARE(questions().errors.size(), 1);
    QVERIFY(!f.butCodifyHdd->isEnabled() && !f.butCodifyMac->isEnabled() && !f.butCodifyUsb->isEnabled());
}

void TstConcatenation::codifiedToEachTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("hard disk") << 0;
    QTest::newRow("machine") << 1;
    QTest::newRow("USB drive") << 2;
}

void TstConcatenation::codifiedToEachTarget()
{
    QFETCH(int, target);
    auto dlg = savedConcatenation(QStringLiteral("Catena7e3"));
    const QDlgProjectBrowserConcForm &f = dlg->form();
    const QString name = QStringLiteral("Catena7e3.ccn");
    const QString hdd = m_targets.filePath(QStringLiteral("hdd"));
    const QString usb = m_targets.filePath(QStringLiteral("usb"));
    const QString sys = m_targets.filePath(QStringLiteral("sys"));
    QVERIFY(QDir().mkpath(hdd) && QDir().mkpath(usb) && QDir().mkpath(sys + QStringLiteral("/sdz")));
    // On Linux the folder of a block device in sysfs has a file "removable" that reads 1 for a
    // removable drive. This small copy lets the partition /dev/sdz1 count as part of such a drive
    // without any hardware.
    QFile flag(sys + QStringLiteral("/sdz/removable"));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.write("1\n");
    flag.close();
    QCodedExport::setUsbVolumes({{usb, QStringLiteral("/dev/sdz1"), QStringLiteral("vfat")}}, sys);
    QString startSeen;
    QCodedExport::setFolderChooser([&](const QString &start) {
        // The start folder is recorded because for the USB target the chooser has to open on the
        // drive found, which is checked below.
        startSeen = start;
        return target == 0 ? hdd : usb;
    });
    QString destination;
    if (target == 0) {
        f.butCodifyHdd->click();
        destination = hdd + QLatin1Char('/') + name;
        QVERIFY(!QFileInfo::exists(machine() + QStringLiteral("/Code/Cod/") + name)); // moved
    } else if (target == 2) {
        f.butCodifyUsb->click();
        QCOMPARE(startSeen, usb);
        destination = usb + QLatin1Char('/') + name;
        // The USB target is coded in a folder of its own, Code/D3P/Cod, and as with the hard disk
        // nothing may stay behind there after the move.
        QVERIFY(!QFileInfo::exists(machine() + QStringLiteral("/Code/D3P/Cod/") + name));
    } else {
        destination = machine() + QStringLiteral("/Macchina/") + name;
        // A file left from before would satisfy the load below even if nothing had been sent.
        QFile::remove(destination);
        f.butCodifyMac->click();
        // Sending goes on after the click has returned, so the dialog must report it at once, and
        // the test then waits up to 20 seconds for its end. Reading the destination earlier could
        // find no file yet.
        QVERIFY(dlg->isSending());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isSending(), 20000);
    }
    QVERIFY2(questions().errors.isEmpty(), qPrintable(questions().errors.join('|')));
    QCOMPARE(questions().infos.size(), 1);
    // For the machine the message names only the file, while for the other two targets it gives
    // the full path in the platform's notation.
    QVERIFY2(questions().infos[0].contains(target == 1 ? name : QDir::toNativeSeparators(destination)),
             qPrintable(questions().infos[0]));
    QCodedConcatenation coded;
    QString error;
    QVERIFY2(coded.load(destination, &error), qPrintable(error));
    QCOMPARE(coded.programs.size(), 2);
    QCOMPARE(coded.programs[0].pieces, 7);
    QCOMPARE(coded.programs[1].pieces, 3);
    QFile::remove(destination);
}

void TstConcatenation::exportFailuresCopyNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a project of the concatenation is gone") << "missing";
    QTest::newRow("a name read from the file leaves the folder") << "name";
    QTest::newRow("the target name is taken by a folder") << "taken";
    QTest::newRow("the chosen folder is the code folder") << "same";
}

void TstConcatenation::exportFailuresCopyNothing()
{
    QFETCH(QString, fault);
    const QString target = m_targets.filePath(QStringLiteral("fail-") + fault);
    QVERIFY(QDir().mkpath(target));
    // Counting the calls shows whether a folder was asked for at all, which must not happen when
    // the codification itself has failed.
    int chooserAsked = 0;
    QCodedExport::setFolderChooser([&](const QString &) {
        ++chooserAsked;
        return fault == QLatin1String("same") ? machine() + QStringLiteral("/Code/Cod") : target;
    });
    std::unique_ptr<QDlgProjectBrowserConc> dlg;
    const QString gone = demoFolder() + QStringLiteral("/Sparito.orv");
    if (fault == QLatin1String("missing")) {
        QVERIFY(QFile::copy(demoProject(), gone));
        const QString path = writeLink(QStringLiteral("ConSparito"), [](QProjectLinkDoc &l) {
            l.addProject(QStringLiteral("Sparito"), 1, 1, false, false);
        });
        // The project goes only after the concatenation naming it has been written. Opening still
        // succeeds and offers the codification, so the missing project comes to light only when
        // the program is coded.
        QVERIFY(QFile::remove(gone));
        dlg = open(m_main);
        QVERIFY(clickLink(dlg.get(), path, true));
    } else if (fault == QLatin1String("name")) {
        const QString path = writeLink(QStringLiteral("Nome"), [](QProjectLinkDoc &l) { l.name = QStringLiteral("../../Fuori"); });
        dlg = open(m_main);
        QVERIFY(clickLink(dlg.get(), path, true));
    } else {
        dlg = savedConcatenation(QStringLiteral("Bloccata"));
        if (fault == QLatin1String("taken"))
            QVERIFY(QDir().mkpath(target + QStringLiteral("/Bloccata.ccn/dentro")));
    }
    // In all four cases the codification is offered, so whatever goes wrong happens after the
    // click.
    QVERIFY(dlg->form().butCodifyHdd->isEnabled());
    dlg->form().butCodifyHdd->click();

    if (fault == QLatin1String("missing") || fault == QLatin1String("name")) {
        // Nothing exported after a codification that failed.
        QCOMPARE(chooserAsked, 0);
        QCOMPARE(questions().errors.size(), 1);
        // Two levels up from Code/Cod is the machine folder, where "../../Fuori" would end up if
        // the name were used as a path. The next line looks for it in the archive root as well.
        QVERIFY(!QFileInfo::exists(machine() + QStringLiteral("/Fuori.ccn")));
        QVERIFY(!QFileInfo::exists(links() + QStringLiteral("/Fuori.ccn")));
    } else if (fault == QLatin1String("taken")) {
        QCOMPARE(questions().errors.size(), 1);
        QVERIFY(questions().errors[0].startsWith(QCodedExport::tr("Errore scrittura file")));
        QCOMPARE(questions().infos, QStringList());
        // The code stays in the code folder for another try.
        QVERIFY(QFileInfo(machine() + QStringLiteral("/Code/Cod/Bloccata.ccn")).isFile());
        QVERIFY(QFileInfo(target + QStringLiteral("/Bloccata.ccn")).isDir());
    } else {
        // Choosing the code folder itself is neither a failure nor a copy: no message appears and
        // the program stays where it was coded.
        QCOMPARE(questions().errors, QStringList());
        QCOMPARE(questions().infos, QStringList());
        QVERIFY(QFileInfo(machine() + QStringLiteral("/Code/Cod/Bloccata.ccn")).isFile());
    }
    // Only plain files are listed, so the folder put there for the "taken" case does not count as
    // something copied.
    QCOMPARE(QDir(target).entryList(QDir::Files), QStringList());
}

void TstConcatenation::failedSendIsReported()
{
    auto dlg = savedConcatenation(QStringLiteral("Spedita"));
    // The machine cannot be reached: its folder is a plain file.
    const QString side = machine() + QStringLiteral("/Macchina");
    // The folder has to go first, as a file cannot be created under its name while it exists.
    QVERIFY(QDir(side).removeRecursively());
    QFile blocker(side);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dlg->form().butCodifyMac->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->isSending(), 20000);
    // The folder is put back before the results are checked, so a failing check does not leave the
    // machine out of reach for whatever runs later.
    QFile::remove(side);
    QVERIFY(QDir().mkpath(side));
    QCOMPARE(questions().errors.size(), 1);
    QVERIFY(questions().errors[0].contains(QStringLiteral("Impossibile raggiungere la macchina")));
    QCOMPARE(questions().infos, QStringList());

    // The shell program is missing: said at once.
    questions().clear();
    const QString away = shellPath() + QStringLiteral(".away");
    QVERIFY(QFile::rename(shellPath(), away));
    dlg->form().butCodifyMac->click();
    // The program returns to its place before any check, for the same reason. This is possible
    // because the error is reported during the click, without the waiting that a started send
    // needs.
    QVERIFY(QFile::rename(away, shellPath()));
    QVERIFY(!dlg->isSending());
    QCOMPARE(questions().errors.size(), 1);
}

// QTEST_MAIN supplies main() and the application object the widgets need. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TstConcatenation)
#include "tst_concatenation.moc"
