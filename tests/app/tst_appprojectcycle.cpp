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
#include "qlockhandle.h"
#include "qunheldlock.h"
#include "qprojectdoc.h"

#include <QDockWidget>
#include <QGraphicsScene>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QScopedPointer>
#include <QScopeGuard>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
    void projectHeldByAnotherProgram_data();
    void projectHeldByAnotherProgram();
    void projectReachedByTwoNames();
    void projectInAFolderThatCannotBeWritten_data();
    void projectInAFolderThatCannotBeWritten();
    void lockThatIsNoLockFile_data();
    void lockThatIsNoLockFile();
    void saveBesideALockThatIsAFifo_data();
    void saveBesideALockThatIsAFifo();
    void saveAsBesideAGuardChain();
    void saveAsOverItsOwnNameLooksAtTheLock_data();
    void saveAsOverItsOwnNameLooksAtTheLock();
    void importOntoATargetThatIsHeld_data();
    void importOntoATargetThatIsHeld();
    void archiveLockOfAnother_data();
    void archiveLockOfAnother();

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

// Whatever lies at path goes (a file, a link, a FIFO, an empty folder).
void clear(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        ::rmdir(QFile::encodeName(path).constData());
}

// Old garbage: no record, and old enough not to be a lock being written
// right now, nor a guard QLockFile would wait for.
bool plantOldGarbage(const QString &path, int size)
{
    if (!plant(path, QByteArray(size, 'x')))
        return false;
    QFile f(path);
    return f.open(QIODevice::ReadWrite)
           && f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

// Something at path that is no lock file, or old garbage of a size:
// "fifo", "dangling link", "record link" (a link to a lock record),
// "folder", "garbage <bytes>". Whatever lay there goes first.
bool plantKind(const QString &kind, const QString &at)
{
    clear(at);
    const QString folder = QFileInfo(at).absolutePath();
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
    if (kind == QLatin1String("dangling link"))
        return QFile::link(folder + QStringLiteral("/nessuno"), at);
    if (kind == QLatin1String("record link"))
        return plant(folder + QStringLiteral("/record"), endedProcessRecord())
               && QFile::link(folder + QStringLiteral("/record"), at);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(at);
    if (kind.startsWith(QLatin1String("garbage ")))
        return plantOldGarbage(at, kind.mid(8).toInt());
    return false;
}

mode_t kindAt(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// The project's lock opened in a child process (this program run again
// with "--lock"), `times` over: whether it ended, and whether its last open
// was read-only. A hang ends the child and the row, not the test.
struct ChildOpen
{
    bool ended = false;
    bool readOnly = false;
};

ChildOpen openLockInChild(const QString &project, int times)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--lock"), project, QString::number(times)});
    ChildOpen out;
    if (!child.waitForStarted(30000))
        return out;
    // A hang has no event to wait for: a bound far above what the opens
    // take (milliseconds each, also under ASan on a loaded machine).
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished(30000);
        return out;
    }
    out.ended = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    out.readOnly = child.readAllStandardOutput().trimmed() == "1";
    return out;
}

// A process that keeps the advisory lock of the file at path (made when
// missing) until it is ended, as a program of another namespace keeps its
// lock: its record there names a process id that does not run here.
bool holdLock(QProcess &holder, const QString &path)
{
    if (!plant(path, QStringLiteral("%1\naltro\n%2\n").arg(0x7ffffff0).arg(QSysInfo::machineHostName()).toUtf8()))
        return false;
    holder.start(QStringLiteral("flock"), {QStringLiteral("--close"), path, QStringLiteral("sleep"), QStringLiteral("60")});
    if (!holder.waitForStarted(30000))
        return false;
    // Held once flock has it: the state is waited for, not a time.
    for (int i = 0; i < 3000; ++i) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly))
            return false;
        if (::flock(probe.handle(), LOCK_EX | LOCK_NB) != 0)
            return true;
        ::flock(probe.handle(), LOCK_UN);
        probe.close();
        QThread::msleep(10);
    }
    return false;
}

} // namespace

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

// A project another running program holds: by the record of a live program
// (which keeps no advisory lock), or by the advisory lock of a live process
// whose record names a process id that does not run here (a program of
// another namespace, a container, a share), which was taken for a lock
// nobody holds and told as a folder that cannot be written.
void TstAppProjectCycle::projectHeldByAnotherProgram_data()
{
    QTest::addColumn<bool>("advisory");
    QTest::newRow("the record of a live program") << false;
    QTest::newRow("held, its record naming a process that does not run here") << true;
}

void TstAppProjectCycle::projectHeldByAnotherProgram()
{
    QFETCH(bool, advisory);
    // The first project (free since Save As moved on) is held by a live
    // program that is not this one.
    QVERIFY(!m_window->mdiArea()->findChildWindow(m_firstFile));
    const QString lockPath = QFileSharing::lockFilePath(m_firstFile);
    QProcess holder;
    QByteArray record;
    if (advisory) {
        QVERIFY(holdLock(holder, lockPath));
        record = contentOf(lockPath);
    } else {
        holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(holder.waitForStarted());
        record = QStringLiteral("%1\nsleep\n%2\n")
                     .arg(holder.processId())
                     .arg(QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost")
                                                                : QSysInfo::machineHostName())
                     .toUtf8();
        QVERIFY(plant(lockPath, record));
    }

    // Opened to be looked at, with a warning; the other program's lock stays.
    m_prompts.clear();
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_firstFile);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    QCOMPARE(w->currentFile(), m_firstFile);
    QVERIFY(w->isSharedReadOnly());
    const QString warning = messages(QMessageBox::Warning).value(0);
    QVERIFY2(warning.contains(QStringLiteral("altro programma")) && !warning.contains(QStringLiteral("cartella")),
             qPrintable(warning));
    m_window->closeProject();
    settle();
    QVERIFY(!m_window->mdiArea()->findChildWindow(m_firstFile));
    QCOMPARE(contentOf(lockPath), record);
    holder.kill();
    holder.waitForFinished();
    QVERIFY(QFile::remove(lockPath));
}

// One project reached by two names, a link and the file it stands for: one
// lock, beside the file. Opened by its link and then by its real name, the
// second window is read-only and says the project is open in another window.
void TstAppProjectCycle::projectReachedByTwoNames()
{
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("due-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("Vero.orv"));
    QVERIFY(QFile::copy(m_firstFile, real));
    const QString link = dir.filePath(QStringLiteral("Scorciatoia.orv"));
    QVERIFY(QFile::link(real, link));
    m_prompts.clear();
    m_window->loadProject(QOrvandoCom::projectFilesExt(), link);
    QProjectChildWindow *first = active();
    QVERIFY(first);
    QCOMPARE(first->currentFile(), link);
    QVERIFY(!first->isSharedReadOnly());
    QVERIFY(messages(QMessageBox::Warning).isEmpty());

    m_window->loadProject(QOrvandoCom::projectFilesExt(), real);
    QProjectChildWindow *second = active();
    QVERIFY(second && second != first);
    QCOMPARE(second->currentFile(), real);
    QVERIFY(second->isSharedReadOnly());
    const QStringList warnings = messages(QMessageBox::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QStringLiteral("un'altra finestra")), qPrintable(warnings.first()));

    m_window->closeProject();
    settle();
    m_window->mdiArea()->setActiveSubWindow(m_window->mdiArea()->findChildWindow(link));
    QCOMPARE(active(), first);
    m_window->closeProject();
    settle();
    QCOMPARE(QFileSharing().TstFileLocked(real), int(QFileSharing::eLockFree));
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


// Something that is no lock file where a project's lock (or the guard beside
// it) lies: a FIFO held the window for good, a link or a large file was read
// without end, a folder or a dangling link was told as a program that has the
// project open. It opens read-only, and the warning names the file and says
// what it is; the project file and the planted file stay as they were. A
// leftover lock as large as a lock record is still taken over.
// Deeper down, beside a lock nobody holds: a guard left over, and beside it
// the guard's own guard a FIFO (or three levels down). QLockFile, handed the
// guard, judged it stale and took its guard by name, and so on, until the
// FIFO held the open for good: nothing below the guard is looked at, the
// lock is taken over and the FIFO stays. And a lock that another process
// swaps between an ordinary file and a FIFO while the project opens: a look
// by name and an open by name after it froze some of the opens.
// Each open runs first in a child process, where a hang ends the row.
void TstAppProjectCycle::lockThatIsNoLockFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("level");    // 0 the lock, 1 its guard, 2 the guard's guard...
    QTest::addColumn<bool>("freshGuard"); // the guard a fresh record of a process that ended
    QTest::addColumn<QString>("said"); // empty: taken over, nothing said

    QTest::newRow("a FIFO") << "fifo" << 0 << false << "è una FIFO";
    QTest::newRow("a dangling link") << "dangling link" << 0 << false << "è un link simbolico";
    QTest::newRow("a link to a lock record") << "record link" << 0 << false << "è un link simbolico";
    QTest::newRow("a folder") << "folder" << 0 << false << "è una cartella";
    QTest::newRow("one byte larger than any lock record") << "garbage 4097" << 0 << false << "misura 4097 byte";
    QTest::newRow("old garbage as large as a lock record") << "garbage 4096" << 0 << false << "";
    QTest::newRow("its guard a FIFO") << "fifo" << 1 << false << "è una FIFO";
    QTest::newRow("its guard a link to a lock record") << "record link" << 1 << false << "è un link simbolico";
    QTest::newRow("its guard's guard a FIFO") << "fifo" << 2 << false << "";
    QTest::newRow("the same with a fresh guard naming a process that is gone") << "fifo" << 2 << true << "";
    QTest::newRow("three levels deep") << "fifo" << 3 << false << "";
    QTest::newRow("swapped between an ordinary file and a FIFO while it opens") << "swapped" << 0 << false << "";
}

void TstAppProjectCycle::lockThatIsNoLockFile()
{
    QFETCH(QString, kind);
    QFETCH(int, level);
    QFETCH(bool, freshGuard);
    QFETCH(QString, said);
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("blocco-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Blocco.orv"));
    QVERIFY(QFile::copy(m_firstFile, path));
    const QString lockPath = QFileSharing::lockFilePath(path);

    if (kind == QLatin1String("swapped")) {
        // Another process's doing, here a thread's: the lock turns from a
        // leftover record into a FIFO and back, each by one rename, while
        // the child opens the project again and again.
        const QByteArray lockName = QFile::encodeName(lockPath);
        const QByteArray fileName = QFile::encodeName(dir.filePath(QStringLiteral("swap-file")));
        const QByteArray fifoName = QFile::encodeName(dir.filePath(QStringLiteral("swap-fifo")));
        const QByteArray record = endedProcessRecord();
        QVERIFY(!record.isEmpty());
        std::atomic<bool> stop{false};
        std::thread swapper([&]() {
            while (!stop) {
                if (plant(QFile::decodeName(fileName), record))
                    ::rename(fileName.constData(), lockName.constData());
                if (::mkfifo(fifoName.constData(), 0600) == 0)
                    ::rename(fifoName.constData(), lockName.constData());
            }
        });
        const ChildOpen child = openLockInChild(path, 400);
        stop = true;
        swapper.join();
        QVERIFY2(child.ended, "the open hung on a lock swapped for a FIFO");
        QCOMPARE(contentOf(path), QByteArray(contentOf(m_firstFile)));
        return;
    }

    // The chain below the planted file: the lock, then each guard.
    QString at = lockPath;
    const auto plantAll = [&]() {
        QString file = lockPath;
        for (int l = 0; l < level; ++l) {
            const bool ok = l == 0   ? (level == 1 ? plant(file, endedProcessRecord()) : plantOldGarbage(file, 100))
                            : l == 1 && freshGuard ? plant(file, endedProcessRecord())
                                                   : plantOldGarbage(file, 100);
            if (!ok)
                return false;
            file += QStringLiteral(".rmlock");
        }
        at = file;
        return plantKind(kind, at);
    };
    QVERIFY(plantAll());
    const ChildOpen child = openLockInChild(path, 1);
    QVERIFY2(child.ended, "the open hung");
    QCOMPARE(child.readOnly, !said.isEmpty());
    QVERIFY(plantAll()); // the child took a leftover over: planted again
    const mode_t planted = kindAt(at);
    const qint64 plantedSize = QFileInfo(at).size();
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
    if (!said.isEmpty() || level >= 2) {
        // What was planted is left as it was (below the guard: never looked at).
        QCOMPARE(kindAt(at), planted);
        QCOMPARE(QFileInfo(at).size(), plantedSize);
    }
}

// Something that is no lock file at the lock of the name a Save As is given,
// and then at the project's own lock while it is open: each save answers,
// says why it cannot write there, naming that file, and writes nothing.
void TstAppProjectCycle::saveBesideALockThatIsAFifo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("a FIFO") << "fifo" << "è una FIFO";
    QTest::newRow("a link to a lock record") << "record link" << "è un link simbolico";
    QTest::newRow("a folder") << "folder" << "è una cartella";
    QTest::newRow("one byte larger than any lock record") << "garbage 4097" << "misura 4097 byte";
}

void TstAppProjectCycle::saveBesideALockThatIsAFifo()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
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
    QVERIFY(plantKind(kind, targetLock));
    m_prompts.clear();
    m_answers << target;
    m_window->saveAs();
    QCOMPARE(w->currentFile(), path);
    QVERIFY(!QFileInfo::exists(target));
    QStringList errors = messages(QMessageBox::Critical);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QDir::toNativeSeparators(targetLock)) && errors.first().contains(said),
             qPrintable(errors.first()));
    // The window keeps its own lock.
    QCOMPARE(QFileSharing().TstFileLocked(path), int(QFileSharing::eLockHeldHere));

    const QString lockPath = QFileSharing::lockFilePath(path);
    QVERIFY(QFile::remove(lockPath));
    QVERIFY(plantKind(kind, lockPath));
    const QByteArray project = contentOf(path);
    m_prompts.clear();
    m_answers << QString(); // the Save As offered next is given up
    m_window->save();
    const QStringList warnings = messages(QMessageBox::Warning);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QDir::toNativeSeparators(lockPath)) && warnings.first().contains(said),
             qPrintable(warnings.first()));
    // Told first, then the new name asked.
    QCOMPARE(m_prompts.last().kind, QOrvandoPromptRequest::eSaveFile);
    QCOMPARE(contentOf(path), project);
    QVERIFY(w->isSharedReadOnly());

    w->setModified(false, 0);
    m_window->closeProject();
    settle();
    QVERIFY(!m_window->mdiArea()->findChildWindow(path));
    // Neither was taken for a lock of ours and removed.
    const mode_t expected = kind == QLatin1String("fifo")          ? S_IFIFO
                            : kind == QLatin1String("record link") ? S_IFLNK
                            : kind == QLatin1String("folder")      ? S_IFDIR
                                                                   : S_IFREG;
    for (const QString &planted : {targetLock, lockPath}) {
        QCOMPARE(kindAt(planted), expected);
        if (expected == S_IFREG)
            QCOMPARE(QFileInfo(planted).size(), qint64(4097));
    }
}

// "Salva con nome" onto a name whose lock is old garbage, its guard old
// garbage and the guard's guard a FIFO: the window froze for good. The lock
// is taken over, the project written there, the FIFO left alone.
void TstAppProjectCycle::saveAsBesideAGuardChain()
{
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("catena-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Aperto.orv"));
    QVERIFY(QFile::copy(m_firstFile, path));
    const QString target = dir.filePath(QStringLiteral("Bersaglio.orv"));
    const QString targetLock = QFileSharing::lockFilePath(target);
    const QString fifo = targetLock + QStringLiteral(".rmlock.rmlock");
    const auto plantChain = [&]() {
        return plantOldGarbage(targetLock, 100) && plantOldGarbage(targetLock + QStringLiteral(".rmlock"), 100)
               && plantKind(QStringLiteral("fifo"), fifo);
    };
    // The same lock code in a child first, where a hang ends the test.
    QVERIFY(plantChain());
    const ChildOpen child = openLockInChild(target, 1);
    QVERIFY2(child.ended, "taking the lock beside the guard chain hung");
    QVERIFY(!child.readOnly);
    QVERIFY(plantChain());

    m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    m_prompts.clear();
    m_answers << target;
    m_window->saveAs();
    QCOMPARE(w->currentFile(), target);
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(messages(QMessageBox::Critical).isEmpty());
    QCOMPARE(QFileSharing().TstFileLocked(target), int(QFileSharing::eLockHeldHere));
    QCOMPARE(kindAt(fifo), mode_t(S_IFIFO));
    m_window->closeProject();
    settle();
    QCOMPARE(QFileSharing().TstFileLocked(target), int(QFileSharing::eLockFree));
}

// "Salva con nome" over the project's own name after its lock became
// another program's (held, naming a process that does not run here) or
// something that is no lock file: refused with the reason, the file as it
// was.
void TstAppProjectCycle::saveAsOverItsOwnNameLooksAtTheLock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("held by another program") << "held" << "aperto in un'altra finestra o da un altro programma";
    QTest::newRow("a FIFO") << "fifo" << "è una FIFO";
}

void TstAppProjectCycle::saveAsOverItsOwnNameLooksAtTheLock()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("proprio-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Proprio.orv"));
    QVERIFY(QFile::copy(m_firstFile, path));
    m_window->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = active();
    QVERIFY(w);
    QVERIFY(!w->isSharedReadOnly());

    const QString lockPath = QFileSharing::lockFilePath(path);
    QVERIFY(QFile::remove(lockPath));
    QProcess holder;
    if (kind == QLatin1String("held"))
        QVERIFY(holdLock(holder, lockPath));
    else
        QVERIFY(plantKind(kind, lockPath));
    const QByteArray project = contentOf(path);
    w->setModified(true, QProjectChildWindow::eModPlane);
    m_prompts.clear();
    m_answers << path;
    m_window->saveAs();
    QCOMPARE(contentOf(path), project);
    QStringList told = messages(QMessageBox::Critical) + messages(QMessageBox::Warning);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(said)
                 && told.first().contains(QDir::toNativeSeparators(kind == QLatin1String("held") ? path : lockPath)),
             qPrintable(told.first()));

    w->setModified(false, 0);
    m_window->closeProject();
    settle();
    if (kind == QLatin1String("held")) {
        QCOMPARE(kindAt(lockPath), mode_t(S_IFREG)); // the other's lock stays
        holder.kill();
        holder.waitForFinished();
    } else {
        QCOMPARE(kindAt(lockPath), mode_t(S_IFIFO));
    }
}

// "Importa progetto" onto a target whose lock is a FIFO, or held by a live
// process whose record names a process id that does not run here: only the
// generic "already exists" question was asked, and the target overwritten.
// Refused with the reason; the target as it was.
void TstAppProjectCycle::importOntoATargetThatIsHeld_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("its lock a FIFO") << "fifo" << "è una FIFO";
    QTest::newRow("held by a process of another namespace") << "held" << "è aperto";
    QTest::newRow("a link to another file") << "link" << "link simbolico";
}

void TstAppProjectCycle::importOntoATargetThatIsHeld()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("importa-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("Fonte/Secondo.orv"));
    QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
    QVERIFY(QFile::copy(m_firstFile, source));
    const QString folder = dir.filePath(QStringLiteral("Meta"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/Secondo.orv");
    const QString other = dir.filePath(QStringLiteral("lettera.txt"));
    QVERIFY(plant(other, "the user's letter\n"));
    QProcess holder;
    if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(other, target));
    } else {
        QVERIFY(plant(target, "the target as it was\n"));
        if (kind == QLatin1String("held"))
            QVERIFY(holdLock(holder, QFileSharing::lockFilePath(target)));
        else
            QVERIFY(plantKind(kind, QFileSharing::lockFilePath(target)));
    }
    const QByteArray before = contentOf(target);

    m_prompts.clear();
    QDlgSaveAs::setTestHook([](QDlgSaveAs &) { return int(QDialog::Rejected); }); // no other name
    m_answers << source << folder << 0; // a question, if any, answered "Si"
    m_window->importProject();
    QDlgSaveAs::setTestHook(nullptr);
    QCOMPARE(contentOf(target), before);
    QCOMPARE(contentOf(other), QByteArray("the user's letter\n"));
    QVERIFY(messages(QMessageBox::Information).isEmpty());
    const QStringList told = messages(QMessageBox::Warning) + messages(QMessageBox::Critical);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(said) && told.first().contains(QDir::toNativeSeparators(target)),
             qPrintable(told.first()));
    for (const QOrvandoPromptRequest &r : std::as_const(m_prompts))
        QVERIFY2(r.kind != QOrvandoPromptRequest::eQuestion, qPrintable(r.text));
    if (kind == QLatin1String("held")) {
        holder.kill();
        holder.waitForFinished();
    }
}

// The lock beside a project's archive folder, "<folder>.lock" in the archive
// root, as another program sharing the machine folder leaves it:
// - swapped between a leftover record and a FIFO while the open runs: an
//   open handed the name to QLockFile after a look by name, which then read
//   the FIFO and waited for good (each open runs in a child process here,
//   where a hang ends the row);
// - leftovers nobody holds whose guards another program keeps (it is judging
//   them right now), at the open and at the start's clean-up: each number
//   waited 2 s for its guard, the start and the open stalling for 2 s a
//   number. Now no wait at all (counted: no pause taken), the number
//   skipped, the folder kept;
// - a FIFO, a link or a folder at the lock at the start's clean-up: counted
//   as held by nobody, its folder was emptied, while the open counts it as
//   held and skips the number. The folder stays, and what lies at the lock.
void TstAppProjectCycle::archiveLockOfAnother_data()
{
    QTest::addColumn<QString>("when");  // "open" or "clean-up"
    QTest::addColumn<QString>("kind");  // at each lock: "swapped", "guard held", or a plantKind
    QTest::addColumn<int>("numbers");   // how many archive numbers have one

    QTest::newRow("a FIFO swapped in while the open runs") << "open" << "swapped" << 1;
    QTest::newRow("five numbers whose guards another program keeps, at the open") << "open" << "guard held" << 5;
    QTest::newRow("ten numbers whose guards another program keeps, at the start's clean-up")
        << "clean-up" << "guard held" << 10;
    QTest::newRow("a FIFO at the lock, at the start's clean-up") << "clean-up" << "fifo" << 1;
    QTest::newRow("a dangling link at the lock, at the start's clean-up") << "clean-up" << "dangling link" << 1;
    QTest::newRow("a folder at the lock, at the start's clean-up") << "clean-up" << "folder" << 1;
}

void TstAppProjectCycle::archiveLockOfAnother()
{
    QFETCH(QString, when);
    QFETCH(QString, kind);
    QFETCH(int, numbers);
    const QString root = QProjectDoc::defaultArchRoot();
    QVERIFY(!root.isEmpty());
    QVERIFY(QDir().mkpath(root));
    static int run = 0;
    const QString name = QStringLiteral("Altrui%1.orv").arg(++run);
    const auto folderOf = [&](int n) { return root + QLatin1Char('/') + name + QStringLiteral("_arch%1").arg(n); };

    if (kind == QLatin1String("swapped")) {
        const QString lockPath = QProjectDoc::archLockPath(folderOf(1));
        const QByteArray lockName = QFile::encodeName(lockPath);
        const QByteArray fileName = QFile::encodeName(m_dir.filePath(QStringLiteral("arch-swap-file")));
        const QByteArray fifoName = QFile::encodeName(m_dir.filePath(QStringLiteral("arch-swap-fifo")));
        const QByteArray record = endedProcessRecord();
        QVERIFY(!record.isEmpty());
        std::atomic<bool> stop{false};
        // A leftover record, nothing, a FIFO, nothing, each for a moment,
        // over and over: a look by name finds nothing there, and the FIFO
        // comes before the open by name.
        std::thread swapper([&]() {
            while (!stop) {
                if (plant(QFile::decodeName(fileName), record))
                    ::rename(fileName.constData(), lockName.constData());
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ::unlink(lockName.constData());
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                if (::mkfifo(fifoName.constData(), 0600) == 0)
                    ::rename(fifoName.constData(), lockName.constData());
                std::this_thread::sleep_for(std::chrono::microseconds(400));
                ::unlink(lockName.constData());
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--archive"), root, name, QStringLiteral("1000")});
        QVERIFY(child.waitForStarted(30000));
        // A hang has no event to wait for: a bound far above what the opens
        // take (milliseconds each, also under ASan on a loaded machine).
        const bool ended = child.waitForFinished(60000);
        if (!ended) {
            child.kill();
            child.waitForFinished(30000);
        }
        stop = true;
        swapper.join();
        clear(lockPath);
        QVERIFY2(ended, "the open hung on an archive lock swapped for a FIFO");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        return;
    }

    // What lies at each number's lock, and a folder with a file for each.
    std::vector<std::unique_ptr<QProcess>> holders;
    const auto cleanUp = qScopeGuard([&] {
        for (auto &holder : holders) {
            holder->kill();
            holder->waitForFinished();
        }
        for (int n = 1; n <= numbers; ++n) {
            const QString lock = QProjectDoc::archLockPath(folderOf(n));
            clear(QUnheldLock::guardOf(lock));
            clear(lock);
            QDir(folderOf(n)).removeRecursively();
        }
    });
    for (int n = 1; n <= numbers; ++n) {
        const QString lock = QProjectDoc::archLockPath(folderOf(n));
        if (when == QLatin1String("clean-up"))
            QVERIFY(plant(folderOf(n) + QStringLiteral("/modulo.bmp"), "BM1234") || (QDir().mkpath(folderOf(n))
                    && plant(folderOf(n) + QStringLiteral("/modulo.bmp"), "BM1234")));
        if (kind == QLatin1String("guard held")) {
            // A leftover nobody holds, whose guard a live process keeps.
            QVERIFY(plant(lock, endedProcessRecord()));
            holders.push_back(std::make_unique<QProcess>());
            QVERIFY(holdLock(*holders.back(), QUnheldLock::guardOf(lock)));
        } else {
            QVERIFY(plantKind(kind, lock));
        }
    }
    const mode_t planted = kindAt(QProjectDoc::archLockPath(folderOf(1)));
    const quint64 pauses = QLockHandle::pausesSoFar();

    if (when == QLatin1String("open")) {
        QProjectDoc project;
        std::unique_ptr<QLockHandle> lock;
        QString why;
        QVERIFY2(project.createProjArch(root + QLatin1Char('/') + name, QString(), &why, &lock), qPrintable(why));
        // Every number someone else is judging is skipped, none waited for.
        QCOMPARE(project.getProjArchDir(), folderOf(numbers + 1));
        QVERIFY(lock);
        QCOMPARE(QLockHandle::pausesSoFar(), pauses);
        QVERIFY(project.deleteProjArch());
        QProjectDoc::releaseArchLock(std::move(lock));
        QVERIFY(!QFileInfo::exists(QProjectDoc::archLockPath(folderOf(numbers + 1))));
    } else {
        m_window->cleanProjectArchive();
        QCOMPARE(QLockHandle::pausesSoFar(), pauses);
        // Every folder stays with its file, and what lies at its lock.
        for (int n = 1; n <= numbers; ++n)
            QCOMPARE(contentOf(folderOf(n) + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    }
    for (int n = 1; n <= numbers; ++n)
        QCOMPARE(kindAt(QProjectDoc::archLockPath(folderOf(n))), planted);
}

// Run again as "--archive <archive root> <project name> <n>", the program
// makes the project's archive folder n times (its lock taken, the folder
// removed and the lock let go again): an open that hangs ends there, not in
// the test.
int archiveInChild(const QString &root, const QString &project, int times)
{
    for (int i = 0; i < times; ++i) {
        QProjectDoc doc;
        std::unique_ptr<QLockHandle> lock;
        QString why;
        if (!doc.createProjArch(project, root, &why, &lock))
            return 2;
        doc.deleteProjArch(root);
        QProjectDoc::releaseArchLock(std::move(lock));
    }
    return 0;
}

// Run again as "--lock <project> <n>", the program opens the project's lock
// n times (a QFileSharing each, closed again) and prints whether the last
// open was read-only: an open that hangs ends there, not in the test.
int lockInChild(const QString &path, int times)
{
    bool readOnly = false;
    for (int i = 0; i < times; ++i) {
        QFileSharing lock;
        if (!lock.open(path))
            return 2;
        readOnly = lock.isReadOnly();
    }
    std::printf("%d\n", readOnly ? 1 : 0);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--archive") == 0) {
        QCoreApplication app(argc, argv);
        return archiveInChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                              QByteArray(argv[4]).toInt());
    }
    if (argc == 4 && qstrcmp(argv[1], "--lock") == 0) {
        QCoreApplication app(argc, argv);
        return lockInChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstAppProjectCycle t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_appprojectcycle.moc"
