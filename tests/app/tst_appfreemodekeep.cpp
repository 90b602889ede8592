// What a free-command session gives the project, and when: the modules an
// import of steps brings reach the archive folder, and so the file, with the
// OK that commits the import (not at a save before it, a leave without it or
// its undo).

#include "freemodewindowfixture.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qfreemodedoc.h"
#include "qmoduledocm.h"
#include "qmodulemglassociation.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvdocfile.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TstAppFreeModeKeep : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup();
    void importModulesOnlyWithItsOk_data();
    void importModulesOnlyWithItsOk();
};

void TstAppFreeModeKeep::cleanup()
{
    tearDown();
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
    // The modules undone go from the folder they were written into: its
    // name made a link to a user's folder before the OK, the user's files of
    // the same names stay.
    QTest::newRow("confirmed, undone, the folder made a link, then OK")
        << QStringLiteral("confirmed, undone, swapped") << false;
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
    if (way.contains(QLatin1String("undone"))) {
        QAction *undo = act(QStringLiteral("Undo Importa comandi liberi"));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(!w->canUndoFreeCmdImport());
        if (way.endsWith(QLatin1String("swapped"))) {
            QTemporaryDir user;
            QVERIFY(user.isValid());
            const QMap<QString, QByteArray> written = folderFiles(folder);
            QStringList mine;
            for (auto it = written.cbegin(); it != written.cend(); ++it) {
                if (folderBefore.contains(it.key()))
                    continue;
                QFile f(user.filePath(it.key()));
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write("the user's own") == 14);
                mine << it.key();
            }
            QVERIFY(!mine.isEmpty());
            const QString moved = folder + QStringLiteral("-spostata");
            QVERIFY(QFile::rename(folder, moved) && QFile::link(user.path(), folder));
            const bool confirmed = applyAndConfirm(w);
            QVERIFY(QFile::remove(folder) && QFile::rename(moved, folder));
            QVERIFY(confirmed);
            for (const QString &name : std::as_const(mine)) {
                QFile f(user.filePath(name));
                QVERIFY2(f.open(QIODevice::ReadOnly) && f.readAll() == "the user's own", qPrintable(name));
            }
            // Nothing went through the link; the project's own folder
            // still holds them.
            QVERIFY(folderFiles(folder) != folderBefore);
            return;
        }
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

QTEST_MAIN(TstAppFreeModeKeep)
#include "tst_appfreemodekeep.moc"
