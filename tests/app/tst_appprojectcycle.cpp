// A whole project life on the demo machine through the main window: a new
// project set up and saved into its configuration folders, closed, opened
// again from the recent files, saved under a new name, imported into
// another folder (with the refusals of the import), its image exported; a
// project whose lock is held, cannot be made, or is no lock file at all.

#include "support/demomachine.h"
#include "support/newprojectanswers.h"
#include "support/projectblocks.h"
#include "support/readonlyfolder.h"

#include "core/qorvandoprompt.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "commands/qdockcommand.h"
#include "projectwindow/qdockbuildart.h"
#include "qdlgexport.h"
#include "qdlgopzionifile.h"
#include "qdlgsaveas.h"
#include "qdlgsetupacc.h"
#include "qfilesharing.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "orvdoctags.h"
#include "qprojectdoc.h"

#include <QDockWidget>
#include <QGraphicsScene>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QScopedPointer>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

class TstAppProjectCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void newProjectIsSavedInItsFolders();
    void refusedSetupLeavesNothing();
    void machineThatCannotLoadEndsTheSetup();
    void closeAndReopenFromRecentFiles();
    void saveAsUnderANewName();
    void importIntoAnotherFolder();
    void importRefusals();
    void exportedImageIsReported();
    void projectHeldByAnotherProgram();
    void projectInAFolderThatCannotBeWritten_data();
    void projectInAFolderThatCannotBeWritten();
    void lockThatIsNoLockFile_data();
    void lockThatIsNoLockFile();
    void saveBesideALockThatIsAFifo();

private:
    QProjectChildWindow *active() const { return qobject_cast<QProjectChildWindow *>(m_window->activeChild()); }
    QStringList messages(QMessageBox::Icon icon) const;
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QGraphicsScene m_scene;
    QScopedPointer<QOrvandoMainWindow> m_window;
    QTemporaryDir m_dir;
    QList<QOrvandoPromptRequest> m_prompts;
    QList<QVariant> m_answers; // next answers of choosers, questions and menus
    QString m_firstFile;
};

void TstAppProjectCycle::initTestCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setMachinePath(QString());
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) -> QVariant {
        m_prompts << r;
        if (r.kind == QOrvandoPromptRequest::eMessage)
            return QVariant();
        return m_answers.isEmpty() ? QVariant() : m_answers.takeFirst();
    });
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    QVERIFY(QOrvandoMainWindow::isMachineFolder(QOrvandoRegistry().getMachinePath()));
    QCOMPARE(QOrvandoRegistry().getMachineName(), QOrvandoMachine::demoMachineName());
}

void TstAppProjectCycle::init()
{
    m_prompts.clear();
    m_answers.clear();
}

void TstAppProjectCycle::cleanupTestCase()
{
    m_window.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
    QDlgNewProject::setTestHook(nullptr);
    QDlgSetupAcc::setTestHook(nullptr);
    QDlgSaveAs::setTestHook(nullptr);
    QDlgExport::setTestHook(nullptr);
}

QStringList TstAppProjectCycle::messages(QMessageBox::Icon icon) const
{
    QStringList out;
    for (const QOrvandoPromptRequest &r : m_prompts)
        if (r.kind == QOrvandoPromptRequest::eMessage && r.icon == icon)
            out << r.text;
    return out;
}

void TstAppProjectCycle::newProjectIsSavedInItsFolders()
{
    const testsupport::NewProjectAnswers answers;
    QOrvandoRegistry settings;
    // Save As is offered the archive's folder of the configuration; the
    // user takes what is proposed.
    const QString folder = settings.getProjectsPath() + QStringLiteral("/LIN7-8-4/28-GG/13-DIAM");
    m_answers << folder + QStringLiteral("/Progetto1.orv");

    m_window->slotDlgOpzioni(QOrvandoMainWindow::eStartNewProject);

    QProjectChildWindow *w = active();
    QVERIFY(w);
    QCOMPARE(m_prompts.value(0).kind, QOrvandoPromptRequest::eSaveFile);
    QCOMPARE(m_prompts.value(0).folder, folder + QStringLiteral("/Progetto1.orv"));
    m_firstFile = folder + QStringLiteral("/Progetto1.orv");
    QCOMPARE(w->currentFile(), m_firstFile);
    QVERIFY(QFileInfo::exists(m_firstFile));
    QVERIFY(!w->isModified());
    QVERIFY(!w->isHidden());
    QCOMPARE(w->projectDoc()->getWidth(), 1152);
    QStringList recent;
    settings.loadRecentFileList(recent);
    QCOMPARE(recent.value(0), m_firstFile);
    QVERIFY(!recent.contains(settings.getProjectsPath() + QStringLiteral("/Progetto1.orv")));
    QVERIFY(!m_window->startDialog()->isVisible());
    QCOMPARE(QFileSharing().TstFileLocked(m_firstFile), int(QFileSharing::eLockHeldHere));

}

void TstAppProjectCycle::refusedSetupLeavesNothing()
{
    const int before = int(m_window->mdiArea()->subWindowList().size());
    QDlgSetupAcc::setTestHook([](QDlgSetupAcc &) { return int(QDialog::Accepted); });
    QDlgNewProject::setTestHook([](QDlgNewProject &d) {
        d.findChild<QPushButton *>(QStringLiteral("m_btnSetupAcc"))->click();
        return int(QDialog::Rejected); // "Esci" after creating the document
    });
    m_window->newProjectFile();
    settle();
    QCOMPARE(int(m_window->mdiArea()->subWindowList().size()), before);
    QVERIFY(m_prompts.isEmpty()); // no question to save a project given up
    QVERIFY(active());
    QCOMPARE(active()->currentFile(), m_firstFile);
}

void TstAppProjectCycle::machineThatCannotLoadEndsTheSetup()
{
    // A machine whose description is damaged: its configurations are
    // offered, but no project can be built on it.
    QOrvandoRegistry settings;
    const QString machine = settings.getMachinePath();
    const QString broken = m_dir.filePath(QStringLiteral("Broken"));
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(broken, &error), qPrintable(error));
    QFile description(broken + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineDescriptionFile());
    QVERIFY(description.open(QIODevice::WriteOnly | QIODevice::Truncate));
    description.write("{ damaged");
    description.close();
    settings.setMachinePath(broken);

    const int before = int(m_window->mdiArea()->subWindowList().size());
    QStringList advisors;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        advisors << r.advisor;
        return int(r.defaultButton);
    });
    bool endedByItself = false;
    QDlgNewProject::setTestHook([&](QDlgNewProject &d) {
        QSignalSpy rejected(&d, &QDialog::rejected);
        auto *setup = d.findChild<QPushButton *>(QStringLiteral("m_btnSetupAcc"));
        setup->click();
        // What the dialog's own event loop does next: the given-up window goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        endedByItself = rejected.size() == 1;
        setup->click(); // must not reach the window's document or machine
        return d.result();
    });
    m_window->newProjectFile();
    settle();
    settings.setMachinePath(machine);
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    QDlgNewProject::setTestHook(nullptr);

    QVERIFY(endedByItself);
    QVERIFY(!advisors.isEmpty());
    QCOMPARE(int(m_window->mdiArea()->subWindowList().size()), before);
    QVERIFY(active());
    QCOMPARE(active()->currentFile(), m_firstFile);
}

void TstAppProjectCycle::closeAndReopenFromRecentFiles()
{
    QProjectChildWindow *w = active();
    QVERIFY(w);
    const QString archive = w->projectDoc()->getProjArchDir();
    QVERIFY(QFileInfo(archive).isDir());
    const QPointer<QDockWidget> commandDock = w->dockCommand();
    const QPointer<QDockWidget> buildArtDock = w->dockBuildArt();
    QVERIFY(commandDock && buildArtDock);
    const int docks = m_window->findChildren<QDockWidget *>().size();
    m_window->closeProject();
    settle();
    QVERIFY(m_window->mdiArea()->subWindowList().isEmpty());
    // A project's docks go with it, or every project opened would leave two
    // hidden docks in the main window. They are deleted later, once the
    // window itself has gone.
    settle();
    QVERIFY(!commandDock && !buildArtDock);
    QCOMPARE(m_window->findChildren<QDockWidget *>().size(), docks - 2);
    QVERIFY(m_window->startDialog()->isVisible());
    QVERIFY(!QFileInfo::exists(archive));
    QCOMPARE(QFileSharing().TstFileLocked(m_firstFile), int(QFileSharing::eLockFree));
    QCOMPARE(m_window->statusFieldText(9), QStringLiteral("  X:0  Y:0  "));

    m_answers << 0; // the first recent file
    m_window->slotDlgOpzioni(QOrvandoMainWindow::eStartRecentFiles);
    QVERIFY(active());
    QCOMPARE(active()->currentFile(), m_firstFile);
    QVERIFY(!m_window->startDialog()->isVisible());
    QCOMPARE(QFileSharing().TstFileLocked(m_firstFile), int(QFileSharing::eLockHeldHere));

    // Opening it again loads nothing: the open window stays in front.
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_firstFile);
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);
    QCOMPARE(active()->currentFile(), m_firstFile);
}

void TstAppProjectCycle::saveAsUnderANewName()
{
    QProjectChildWindow *w = active();
    QVERIFY(w);
    const QString second = QFileInfo(m_firstFile).absolutePath() + QStringLiteral("/Secondo.orv");
    m_answers << second;
    m_window->saveAs();
    QCOMPARE(w->currentFile(), second);
    QVERIFY(QFileInfo::exists(second));
    QVERIFY(QFileInfo::exists(m_firstFile));
    QCOMPARE(QFileSharing().TstFileLocked(m_firstFile), int(QFileSharing::eLockFree));
    QCOMPARE(QFileSharing().TstFileLocked(second), int(QFileSharing::eLockHeldHere));
    QStringList recent;
    QOrvandoRegistry().loadRecentFileList(recent);
    QCOMPARE(recent.mid(0, 2), (QStringList{second, m_firstFile}));
    QCOMPARE(w->projectDoc()->refDocInfo()->getName(), QStringLiteral("Secondo.orv"));
}

void TstAppProjectCycle::importIntoAnotherFolder()
{
    const QString source = active()->currentFile();
    const QString target = m_dir.filePath(QStringLiteral("Altro"));
    QDir().mkpath(target);
    m_answers << source << target;
    m_window->importProject();
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/Secondo.orv")));
    QVERIFY(messages(QMessageBox::Information).value(0).startsWith(QStringLiteral("Importazione progetto terminata")));
    QProjectDoc copy;
    QVERIFY(QOrvandoDoc::loadProjectFile(target + QStringLiteral("/Secondo.orv"), copy));
    QCOMPARE(copy.getWidth(), 1152);

    // Again onto the same name: "Salva con nome" with a bad name, then a
    // name without extension, which gets it.
    m_prompts.clear();
    QStringList names{QStringLiteral("../Fuori"), QStringLiteral("Terzo")};
    QDlgSaveAs::setTestHook([&](QDlgSaveAs &d) {
        d.setNewName(names.takeFirst());
        return int(QDialog::Accepted);
    });
    int advisors = 0;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        ++advisors;
        return int(r.defaultButton);
    });
    m_answers << source << target << 2;
    m_window->importProject();
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/Terzo.orv")));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("Fuori.orv"))));
    QCOMPARE(advisors, 1);
    QVERIFY(names.isEmpty());

    // "No" writes nothing.
    m_prompts.clear();
    m_answers << source << target << 1;
    const QDateTime stamp = QFileInfo(target + QStringLiteral("/Secondo.orv")).lastModified();
    m_window->importProject();
    QCOMPARE(QFileInfo(target + QStringLiteral("/Secondo.orv")).lastModified(), stamp);
    QVERIFY(messages(QMessageBox::Information).isEmpty());
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    QDlgSaveAs::setTestHook(nullptr);
}

void TstAppProjectCycle::importRefusals()
{
    const QString target = m_dir.filePath(QStringLiteral("Altro"));
    // A project of another machine.
    QMachineInfo info;
    info.m_strMachineName = QStringLiteral("OTHER-9");
    info.m_nNeedles = 24;
    info.m_nFeeds = 8;
    QProjectDoc other;
    QVERIFY(other.initProject(info, 8, QStringLiteral("Altra.orv")));
    other.compileHeader();
    const QString foreign = m_dir.filePath(QStringLiteral("Altra.orv"));
    QVERIFY(QOrvandoDoc::saveProjectFile(foreign, other));
    m_answers << foreign;
    m_window->importProject();
    QVERIFY(messages(QMessageBox::Critical).value(0).contains(QStringLiteral("macchina")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/Altra.orv")));

    // A damaged file.
    m_prompts.clear();
    const QString damaged = m_dir.filePath(QStringLiteral("Rotto.orv"));
    QFile f(damaged);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("broken");
    f.close();
    m_answers << damaged;
    m_window->importProject();
    // The message names the file and why it was refused.
    const QStringList refused = messages(QMessageBox::Critical);
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused.first().startsWith(QStringLiteral("Importazione progetto fallita.\n")), qPrintable(refused.first()));
    QVERIFY2(refused.first().contains(QDir::toNativeSeparators(damaged)), qPrintable(refused.first()));
    QVERIFY2(refused.first().contains(QStringLiteral("troppo corto")), qPrintable(refused.first()));

    // A project whose header states its drawing's size but whose drawing
    // block is missing: read as it is, it would be written into a copy
    // that does not open. Refused with the reason; nothing is written.
    m_prompts.clear();
    {
        QProjectDoc doc;
        QVERIFY(QOrvandoDoc::loadProjectFile(active()->currentFile(), doc));
        QFile undrawn(m_dir.filePath(QStringLiteral("Senzadisegno.orv")));
        QVERIFY(undrawn.open(QIODevice::WriteOnly));
        const QByteArray file = testsupport::projectFileWithBlock(doc, orvDocTag("MTRX"), std::nullopt);
        QVERIFY(!file.isEmpty());
        undrawn.write(file);
    }
    m_answers << m_dir.filePath(QStringLiteral("Senzadisegno.orv")) << target;
    m_window->importProject();
    const QStringList undrawn = messages(QMessageBox::Critical);
    QCOMPARE(undrawn.size(), 1);
    QVERIFY2(undrawn.first().startsWith(QStringLiteral("Importazione progetto fallita.\n"))
                 && undrawn.first().contains(QStringLiteral("Senzadisegno.orv"))
                 && undrawn.first().contains(QStringLiteral("l'intestazione ne dichiara")),
             qPrintable(undrawn.first()));
    QVERIFY(messages(QMessageBox::Information).isEmpty());
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/Senzadisegno.orv")));

    // The open project is never overwritten by an import.
    m_prompts.clear();
    const QString open = active()->currentFile();
    QDlgSaveAs::setTestHook([](QDlgSaveAs &) { return int(QDialog::Rejected); });
    m_answers << open << QFileInfo(open).absolutePath();
    m_window->importProject();
    QVERIFY(messages(QMessageBox::Warning).value(0).contains(QStringLiteral("aperto")));
    QDlgSaveAs::setTestHook(nullptr);
}

void TstAppProjectCycle::exportedImageIsReported()
{
    const QString out = m_dir.filePath(QStringLiteral("Immagini"));
    QDir().mkpath(out);
    QString folder = out;
    QDlgExport::setTestHook([&](QDlgExport &d) {
        d.setType(QDlgExport::eTypeBmp);
        d.setPathDst(folder);
        return int(QDialog::Accepted);
    });
    m_window->exportImage();
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/Secondo.BMP")));
    QCOMPARE(messages(QMessageBox::Information), QStringList{QStringLiteral("Esportazione completata !")});
    QCOMPARE(QOrvandoRegistry().getExportBmpPath(), out);

    // A folder that cannot take the file: the failure is told, not a success.
    m_prompts.clear();
    folder = out + QStringLiteral("/manca");
    m_window->exportImage();
    QVERIFY(messages(QMessageBox::Information).isEmpty());
    QCOMPARE(messages(QMessageBox::Critical).size(), 1);
    // The message names the file that could not be written.
    const QString file = QDir::toNativeSeparators(folder + QStringLiteral("/Secondo.BMP"));
    QVERIFY2(messages(QMessageBox::Critical).first().contains(file), qPrintable(messages(QMessageBox::Critical).first()));
}

void TstAppProjectCycle::projectHeldByAnotherProgram()
{
    // The first project (free since Save As moved on) is held by a live
    // program that is not this one.
    QVERIFY(!m_window->mdiArea()->findChildWindow(m_firstFile));
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(holder.waitForStarted());
    const QString lockPath = QFileSharing::lockFilePath(m_firstFile);
    const QByteArray record = QStringLiteral("%1\nsleep\n%2\n")
                                  .arg(holder.processId())
                                  .arg(QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost")
                                                                             : QSysInfo::machineHostName())
                                  .toUtf8();
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(record);
    lock.close();

    // Opened to be looked at, with a warning; the other program's lock stays.
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_firstFile);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    QCOMPARE(w->currentFile(), m_firstFile);
    QVERIFY(w->isSharedReadOnly());
    QVERIFY(messages(QMessageBox::Warning).value(0).contains(QStringLiteral("altro programma")));
    m_window->closeProject();
    settle();
    QVERIFY(!m_window->mdiArea()->findChildWindow(m_firstFile));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), record);
    lock.close();
    holder.kill();
    holder.waitForFinished();
}

void TstAppProjectCycle::projectInAFolderThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("leftoverLock");
    QTest::newRow("no lock file") << false;
    QTest::newRow("a lock file nobody holds") << true;
}

// A project in a folder that takes no lock file opens read-only, and the
// warning says the folder cannot be written, naming it: nobody else has the
// project open.
void TstAppProjectCycle::projectInAFolderThatCannotBeWritten()
{
    QFETCH(bool, leftoverLock);
    const QString folder = m_dir.filePath(QStringLiteral("chiusa%1").arg(int(leftoverLock)));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Chiuso.orv");
    QFile::remove(path);
    QVERIFY(QFile::copy(m_firstFile, path));
    const QString lockPath = QFileSharing::lockFilePath(path);
    if (leftoverLock) {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QStringLiteral("%1\nOrvandoRX4-LIN7\n%2\n")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QSysInfo::machineHostName())
                       .toUtf8());
    }
    m_prompts.clear();
    {
        testsupport::ReadOnlyFolder guard(folder);
        QVERIFY2(guard.ok(), qPrintable(guard.error()));
        m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
        QProjectChildWindow *w = active();
        QVERIFY(w);
        QCOMPARE(w->currentFile(), path);
        QVERIFY(w->isSharedReadOnly());
        m_window->closeProject();
        settle();
    }
    QVERIFY(!m_window->mdiArea()->findChildWindow(path));
    const QStringList warnings = messages(QMessageBox::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("non può essere scritta"))
                 && warnings.first().contains(QDir::toNativeSeparators(folder))
                 && !warnings.first().contains(QStringLiteral("altro programma")),
             qPrintable(warnings.first()));
    QCOMPARE(QFileInfo::exists(lockPath), leftoverLock);
}

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A lock record of a process that has ended: a lock nobody holds, which the
// lock would look into and take over.
QByteArray endedProcessRecord()
{
    // Its id is read while it runs: once it has ended, QProcess answers 0,
    // which names a running process group, so the lock looked held.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    if (!ended.waitForStarted(30000))
        return QByteArray();
    const qint64 pid = ended.processId();
    ended.waitForFinished(30000);
    return QStringLiteral("%1\ntrue\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8();
}

bool plant(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// Something that is no lock file where a project's lock (or the guard beside
// it) lies: a FIFO held the window for good, a link or a large file was read
// without end, a folder or a dangling link was told as a program that has the
// project open. It opens read-only, and the warning names the file and says
// what it is; the project file and the planted file stay as they were. A
// leftover lock as large as a lock record is still taken over.
void TstAppProjectCycle::lockThatIsNoLockFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("atGuard"); // beside a lock of a process that ended
    QTest::addColumn<QString>("said"); // empty: taken over, nothing said

    QTest::newRow("a FIFO") << "fifo" << false << "è una FIFO";
    QTest::newRow("a dangling link") << "dangling link" << false << "è un link simbolico";
    QTest::newRow("a link to a lock record") << "record link" << false << "è un link simbolico";
    QTest::newRow("a folder") << "folder" << false << "è una cartella";
    QTest::newRow("one byte larger than any lock record") << "garbage 4097" << false << "misura 4097 byte";
    QTest::newRow("old garbage as large as a lock record") << "garbage 4096" << false << "";
    QTest::newRow("its guard a FIFO") << "fifo" << true << "è una FIFO";
    QTest::newRow("its guard a link to a lock record") << "record link" << true << "è un link simbolico";
}

void TstAppProjectCycle::lockThatIsNoLockFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, atGuard);
    QFETCH(QString, said);
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("blocco-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Blocco.orv"));
    QVERIFY(QFile::copy(m_firstFile, path));
    const QString lockPath = QFileSharing::lockFilePath(path);
    const QString at = atGuard ? lockPath + QStringLiteral(".rmlock") : lockPath;
    if (atGuard)
        QVERIFY(plant(lockPath, endedProcessRecord()));
    if (kind == QLatin1String("fifo")) {
        QVERIFY2(::mkfifo(QFile::encodeName(at).constData(), 0600) == 0, strerror(errno));
    } else if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nessuno")), at));
    } else if (kind == QLatin1String("record link")) {
        QVERIFY(plant(dir.filePath(QStringLiteral("record")), endedProcessRecord()));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("record")), at));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(at));
    } else if (kind.startsWith(QLatin1String("garbage "))) {
        QVERIFY(plant(at, QByteArray(kind.mid(8).toInt(), 'x')));
        // Old enough not to be a lock being written right now.
        QFile f(at);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    const QFileInfo planted(at);
    const QByteArray project = contentOf(path);

    m_prompts.clear();
    m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    QCOMPARE(w->currentFile(), path);
    const QStringList warnings = messages(QMessageBox::Warning);
    if (said.isEmpty()) {
        QVERIFY(!w->isSharedReadOnly());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        QCOMPARE(QFileSharing().TstFileLocked(path), int(QFileSharing::eLockHeldHere));
    } else {
        QVERIFY(w->isSharedReadOnly());
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(at)) && warnings.first().contains(said)
                     && !warnings.first().contains(QStringLiteral("altro programma")),
                 qPrintable(warnings.first()));
    }
    m_window->closeProject();
    settle();
    QVERIFY(!m_window->mdiArea()->findChildWindow(path));
    QCOMPARE(contentOf(path), project);
    if (!said.isEmpty()) {
        // What was planted is left as it was.
        const QFileInfo after(at);
        QVERIFY(after.exists() || after.isSymLink());
        QCOMPARE(after.isSymLink(), planted.isSymLink());
        QCOMPARE(after.isDir(), planted.isDir());
        QCOMPARE(after.size(), planted.size());
    }
}

// A FIFO at the lock of the name a Save As is given, and then at the
// project's own lock while it is open: each save answers, says why it cannot
// write there, naming the FIFO, and writes nothing.
void TstAppProjectCycle::saveBesideALockThatIsAFifo()
{
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("fifo-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Aperto.orv"));
    QVERIFY(QFile::copy(m_firstFile, path));
    m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    QCOMPARE(w->currentFile(), path);
    QVERIFY(!w->isSharedReadOnly());

    const QString target = dir.filePath(QStringLiteral("Bersaglio.orv"));
    const QString targetLock = QFileSharing::lockFilePath(target);
    QVERIFY2(::mkfifo(QFile::encodeName(targetLock).constData(), 0600) == 0, strerror(errno));
    m_prompts.clear();
    m_answers << target;
    m_window->saveAs();
    QCOMPARE(w->currentFile(), path);
    QVERIFY(!QFileInfo::exists(target));
    QStringList errors = messages(QMessageBox::Critical);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QDir::toNativeSeparators(targetLock))
                 && errors.first().contains(QStringLiteral("FIFO")),
             qPrintable(errors.first()));
    // The window keeps its own lock.
    QCOMPARE(QFileSharing().TstFileLocked(path), int(QFileSharing::eLockHeldHere));

    const QString lockPath = QFileSharing::lockFilePath(path);
    QVERIFY(QFile::remove(lockPath));
    QVERIFY2(::mkfifo(QFile::encodeName(lockPath).constData(), 0600) == 0, strerror(errno));
    const QByteArray project = contentOf(path);
    m_prompts.clear();
    m_answers << QString(); // the Save As offered next is given up
    m_window->save();
    const QStringList warnings = messages(QMessageBox::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(lockPath))
                 && warnings.first().contains(QStringLiteral("FIFO")),
             qPrintable(warnings.first()));
    // Told first, then the new name asked.
    QCOMPARE(m_prompts.last().kind, QOrvandoPromptRequest::eSaveFile);
    QCOMPARE(contentOf(path), project);
    QVERIFY(w->isSharedReadOnly());

    w->setModified(false, 0);
    m_window->closeProject();
    settle();
    QVERIFY(!m_window->mdiArea()->findChildWindow(path));
    // Neither FIFO was taken for a lock of ours and removed.
    for (const QString &fifo : {targetLock, lockPath}) {
        struct stat st;
        QVERIFY(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
}

QTEST_MAIN(TstAppProjectCycle)
#include "tst_appprojectcycle.moc"
