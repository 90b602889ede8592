// What a free-command session gives the project, and when: the modules an
// import of steps brings reach the archive folder, and so the file, with the
// OK that commits the import (not at a save before it, a leave without it or
// its undo), never making a folder that is gone again; a Vell plane drawn in
// the mode ("Importa piano cilindro") stays when the leave keeps the changes
// and goes when it drops them.

#include "freemodewindowfixture.h"

#include "drawingview/qprojectview.h"
#include "import/qdlgimportcolorsremap.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qfreemodedoc.h"
#include "qmatrixpixel.h"
#include "qmoduledocm.h"
#include "qmodulemglassociation.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvdocfile.h"
#include "qorvextmodal.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"
#include "tools.h"
#include "winbitmap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The files directly in `folder`, each with its bytes.
QMap<QString, QByteArray> folderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(entry.filePath());
        files.insert(entry.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return files;
}

QMap<QString, QByteArray> archiveFiles(QProjectDoc &doc)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : doc.refProjectArchive()->listFiles())
        files.insert(name, doc.refProjectArchive()->file(name));
    return files;
}

// The cells of an 8-bit picture, row by row from the top, as a matrix
// plane holds them.
QByteArray cellsOf(const QImage &picture)
{
    QByteArray cells;
    for (int y = 0; y < picture.height(); ++y)
        cells.append(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width());
    return cells;
}

// The plane shown by its button in the window's title strip, as a user
// picks it.
void showPlane(QProjectChildWindow *w, int plane)
{
    if (w->viewPlane() == plane)
        return;
    QPushButton *button = w->titleStrip()->planeButton(plane);
    QVERIFY2(button && button->isEnabled(), qPrintable(QStringLiteral("plane %1").arg(plane)));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w->viewPlane(), plane);
}

int press(QDialog &dialog, const char *button)
{
    if (auto *b = dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)))
        b->click();
    return dialog.result();
}

} // namespace

class TstAppFreeModeKeep : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup();
    void importModulesOnlyWithItsOk_data();
    void importModulesOnlyWithItsOk();
    void importWithoutItsArchiveFolder_data();
    void importWithoutItsArchiveFolder();
    void importedVellPlaneFollowsTheLeave_data();
    void importedVellPlaneFollowsTheLeave();

private:
    // The copy's archive carries the module that steps 7 to 9 are associated
    // with (the demo's has none), so that an export of steps 7 and 8 takes it.
    bool giveTheCopyItsModule();
};

void TstAppFreeModeKeep::cleanup()
{
    tearDown();
    QOrvExtTestHook<QDlgImportColorsRemap>::set(nullptr);
}

bool TstAppFreeModeKeep::giveTheCopyItsModule()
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

void TstAppFreeModeKeep::importModulesOnlyWithItsOk_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("kept");
    QTest::newRow("confirmed, left keeping the changes") << QStringLiteral("confirmed") << true;
    QTest::newRow("not confirmed, left keeping the changes") << QStringLiteral("not confirmed") << false;
    QTest::newRow("saved before its OK, left keeping the changes") << QStringLiteral("saved first") << false;
    // The undo is offered once the import is applied and confirmed.
    QTest::newRow("confirmed, undone, then OK") << QStringLiteral("confirmed, undone") << false;
}

// The modules an import of steps brings reach the archive folder, and so
// the project file, with the OK that commits the import, and only then: a
// save before it, a leave without it or the import's undo leave the file's
// archive as it was.
void TstAppFreeModeKeep::importModulesOnlyWithItsOk()
{
    QFETCH(QString, way);
    QFETCH(bool, kept);
    QVERIFY(giveTheCopyItsModule());
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    const QString folder = w->projectDoc()->getProjArchDir();
    const QMap<QString, QByteArray> folderBefore = folderFiles(folder);
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString file = exportSteps(outside.path(), 7, 2);
    QVERIFY(!file.isEmpty());
    QFreeModeDoc exported;
    QVERIFY(QOrvDocFile::loadFreeMode(file, exported));
    QVERIFY2(!exported.refProjectArchive()->listModuleM().isEmpty(), "the file carries a module");
    QVERIFY(importSteps(outside.path(), file, 21, 2));
    QCOMPARE(folderFiles(folder), folderBefore);

    if (way == QLatin1String("saved first")) {
        QAction *save = act(QStringLiteral("Salva"));
        QVERIFY(save->isEnabled());
        save->trigger();
        QProjectDoc saved;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, saved));
        QVERIFY(archiveFiles(saved) == folderBefore);
    }
    if (way.startsWith(QLatin1String("confirmed"))) {
        QVERIFY(applyAndConfirm(w));
        QVERIFY(folderFiles(folder).size() > folderBefore.size());
    }
    if (way.endsWith(QLatin1String("undone"))) {
        QAction *undo = act(QStringLiteral("Undo Importa comandi liberi"));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(!w->canUndoFreeCmdImport());
        QVERIFY(applyAndConfirm(w));
    }
    QCOMPARE(folderFiles(folder) == folderBefore, !kept);

    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, QMessageBox::Yes);
    act(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    QVERIFY(!w->isFreeModeActive());
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        QVERIFY2(r.advisor != QLatin1String("execWarningOk"), qPrintable(r.message));

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    const QMap<QString, QByteArray> packed = archiveFiles(reread);
    QCOMPARE(packed == folderBefore, !kept);
    if (kept) {
        // Each module of the file, under the name the import gave it.
        QCOMPARE(packed.size(), folderBefore.size() + exported.refProjectArchive()->listModuleM().size());
        for (const QString &name : exported.refProjectArchive()->listModuleM())
            QVERIFY(packed.values().contains(exported.refProjectArchive()->refModuleM(name)->data()));
    }
    QVERIFY(folderFiles(folder) == packed);
}

void TstAppFreeModeKeep::importedVellPlaneFollowsTheLeave_data()
{
    QTest::addColumn<bool>("saveFirst"); // "Salva" in free mode before leaving
    QTest::addColumn<bool>("keep");      // the answer to "keep the changes?"
    QTest::newRow("left keeping the changes") << false << true;
    QTest::newRow("left without the changes") << false << false;
    // Saved, the window is not modified: the leave asks nothing and keeps.
    QTest::newRow("saved, then left") << true << true;
}

// "Importa piano cilindro" on the VellKnit plane in free-command mode, the
// plane laid down: a leave that keeps the changes keeps it, in the window
// and in the file read back (a save in the mode writes it too); a leave
// without them gives the plane back as it was when the mode started.
void TstAppFreeModeKeep::importedVellPlaneFollowsTheLeave()
{
    QFETCH(bool, saveFirst);
    QFETCH(bool, keep);
    const int knit = 1;
    {
        // The demo's VellKnit plane is its cylinder's: one colour instead,
        // so that the import shows.
        QProjectDoc doc;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, doc));
        QMatrixPixel *cells = doc.refMatrixPixel();
        const QByteArray plain(cells->planeData(knit).size(), char(cells->planeData(knit).at(0)));
        QVERIFY(cells->setPlaneData(knit, plain));
        QVERIFY(QOrvandoDoc::saveProjectFile(m_copy, doc));
    }
    QProjectDoc before;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, before));
    const QByteArray planeBefore = before.refMatrixPixel()->planeData(knit);
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    showPlane(w, knit);
    QAction *importPlane = act(QStringLiteral("Importa piano cilindro"));
    QVERIFY(importPlane->isEnabled());
    QOrvExtTestHook<QDlgImportColorsRemap>::set([](QDlgImportColorsRemap &r) { return press(r, "butOk"); });
    importPlane->trigger();
    const int doc = w->projectImage()->toolsDoc();
    QVERIFY(ToolsWORKINGAREA_GetPlaneDibSize(doc) > 0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w->projectView(), &enter);
    QCOMPARE(ToolsWORKINGAREA_GetPlaneDibSize(doc), 0);
    const QByteArray laid = cellsOf(OrvDibToImage(ToolsGetPlaneDIB(w->projectImage()->toolsDoc(), knit)));
    QVERIFY(laid != planeBefore);

    if (saveFirst) {
        QAction *save = act(QStringLiteral("Salva"));
        QVERIFY(save->isEnabled());
        save->trigger();
        QProjectDoc saved;
        QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, saved));
        QVERIFY(saved.refMatrixPixel()->planeData(knit) == laid);
    }
    for (int caseNo : {3, 4, 5})
        m_answers.insert(caseNo, QMessageBox::Yes);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, keep ? QMessageBox::Yes : QMessageBox::No);
    act(QStringLiteral("Passa in Modalità &Automatica"))->trigger();
    QVERIFY(!w->isFreeModeActive());
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        QVERIFY2(r.advisor != QLatin1String("execWarningOk"), qPrintable(r.message));

    const QByteArray expected = keep ? laid : planeBefore;
    // What the window shows on the plane,
    showPlane(w, knit);
    QVERIFY(cellsOf(OrvDibToImage(ToolsGetPlaneDIB(w->projectImage()->toolsDoc(), knit))) == expected);
    // and what the file saved on the way out holds.
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QVERIFY(!reread.isFreeCmdMode());
    QVERIFY(reread.refMatrixPixel()->planeData(knit) == expected);
    QVERIFY(reread.refMatrixPixel()->planeData(0) == before.refMatrixPixel()->planeData(0));
}

void TstAppFreeModeKeep::importWithoutItsArchiveFolder_data()
{
    QTest::addColumn<bool>("beforeImport"); // gone before the import, else between it and its OK
    QTest::newRow("the folder gone before the import") << true;
    QTest::newRow("the folder gone before the import's OK") << false;
}

// The archive folder removed while the project is open: an import of steps
// that carries modules is refused, or its OK keeps them back, and either
// says why, naming the folder; the folder is never made again empty (the
// save would pack it in place of the archive's files).
void TstAppFreeModeKeep::importWithoutItsArchiveFolder()
{
    QFETCH(bool, beforeImport);
    QVERIFY(giveTheCopyItsModule());
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    const QString folder = w->projectDoc()->getProjArchDir();
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString file = exportSteps(outside.path(), 7, 2);
    QVERIFY(!file.isEmpty());
    if (beforeImport)
        QVERIFY(QDir(folder).removeRecursively());
    m_advisors.clear();
    QCOMPARE(importSteps(outside.path(), file, 21, 2), !beforeImport);
    if (!beforeImport) {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(applyAndConfirm(w));
    }
    QVERIFY(!QFileInfo::exists(folder));
    QStringList told;
    for (const QOrvandoAdvisorRequest &r : std::as_const(m_advisors))
        if (r.advisor == QLatin1String(beforeImport ? "execFreeCmdModeAdvisor" : "execWarningOk"))
            told << r.texts << r.message;
    QVERIFY2(told.join(QLatin1Char('\n')).contains(QDir::toNativeSeparators(folder)), qPrintable(told.join(QLatin1Char('|'))));
}

QTEST_MAIN(TstAppFreeModeKeep)
#include "tst_appfreemodekeep.moc"
