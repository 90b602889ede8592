// The life of a project file in its window: the modification kinds and
// their queries, loading with its refusals, saving and reloading, Save As
// with the name and folder rules, a write that fails, the lock held by
// another running program, the close question and the memo, report and
// plane image.

#include "support/commandlinks.h"
#include "support/demomachine.h"
#include "support/projectblocks.h"
#include "support/readonlyfolder.h"

#include "core/qorvandoprompt.h"
#include "commands/qprojectfreemodemanager.h"
#include "drawingview/qprojectview.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qdlgprojectmemo.h"
#include "qdlgreport.h"
#include "qfilesharing.h"
#include "orvdoctags.h"
#include "qorvandocom.h"
#include "qorvdocfile.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qprojectimage.h"
#include "tools.h"
#include "winbitmap.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qorvandomainwindow.h"
#include "qunheldlock.h"

#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QLockFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>
#include <QDir>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace {

struct Step
{
    bool modified;
    int kinds;
};

// n blocks of a newer version (tag "NEWB"), as a body carries them.
QOrvDocBlockList newerBlocks(int n)
{
    QOrvDocBlockList blocks;
    for (int i = 0; i < n; ++i)
        blocks.append(QOrvDocBlock{orvDocTag("NEWB"), QByteArray::number(i)});
    return blocks;
}

// The project file at path written again, compressed as the program
// writes it, its body followed by `after`: the body's own length, or -1
// when the file does not read.
qsizetype appendToBody(const QString &path, const QByteArray &after)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QProjectDoc doc;
    if (!QOrvDocFile::parseProject(f.readAll(), doc))
        return -1;
    f.close();
    QOrvDocWriter body;
    doc.write(body);
    const QByteArray file = QOrvDocFile::encode(QOrvDocFile::KindProject, *doc.refDocHeader(), body.data() + after, true);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(file) == file.size() ? body.size() : -1;
}

// The project file at path written again with an archive of these files
// (names as they come, none checked) in place of the one it had.
bool withArchiveFiles(const QString &path, const QList<QPair<QString, QByteArray>> &files)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QProjectDoc doc;
    if (!QOrvDocFile::parseProject(f.readAll(), doc))
        return false;
    f.close();
    QOrvDocWriter archive;
    archive.u32(quint32(files.size()));
    for (const auto &file : files) {
        archive.string(file.first);
        archive.bytes(file.second);
    }
    archive.u32(0); // no modules
    const QByteArray file = testsupport::projectFileWithBlock(doc, TagArchive, archive.data());
    return !file.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(file) == file.size();
}

// A file's bytes; empty when it cannot be read.
QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A line drawn on plane 0 of an engine document, as a pen press, move and
// release do; returns the engine's result flags.
quint32 drawEngineLine(int doc, int colour, int y, int x0, int x1)
{
    _TOOL_PARAMETERS params;
    ToolsDefaultParameters(&params);
    params.idTool = ToolsId_Line;
    params.frgndColorIndex[0] = colour;
    ToolsInitParameters(&params, 0, 0, 0);
    ToolsInitViewVariables(doc, 0, 1, 0, 0, 0);
    quint32 result = 0;
    params.mouseX = x0;
    params.mouseY = y;
    params.flags = TOOLS_MK_LBUTTON;
    if (HBITMAP b = ToolDrawOnLButtonDown(doc, &params, &result))
        DeleteObject(b);
    params.mouseX = x1;
    ToolDrawOnMouseMove(doc, &params, &result);
    ToolDrawOnLButtonUp(doc, &params, &result);
    return result;
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TstProjectLifeCycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modificationKinds_data();
    void modificationKinds();
    void kindSideEffects();
    void freeModeRecordsOnlyItsKind();
    void drawingViewMarksPlaneEdits();
    void saveThenReload();
    void longestNamesSaveInPlace_data();
    void longestNamesSaveInPlace();
    void newProjectGoesToSaveAs();
    void saveAsStartFolder_data();
    void saveAsStartFolder();
    void saveAsRefusesBadNames();
    void olderFileNamedWithAControlStillOpens();
    void failedWriteKeepsTheOldFile();
    void failedWriteKeepsTheProject_data();
    void failedWriteKeepsTheProject();
    void trimmedPointsAreNamedNoMore_data();
    void trimmedPointsAreNamedNoMore();
    void undoHistoryFollowsTheWrite();
    void openedProjectWritesItsOwnBytes_data();
    void openedProjectWritesItsOwnBytes();
    void lockOfAnotherProgram();
    void demoProjectSavedOnlyAsACopy_data();
    void demoProjectSavedOnlyAsACopy();
    void saveAsIntoAFolderThatRefusesSaysWhy();
    void saveAsOntoALink_data();
    void saveAsOntoALink();
    void projectOpenedThroughALink();
    void archiveFolderThatCannotBeMadeIsTold();
    void archiveLivesInItsFolderWhileOpen();
    void archiveEntriesTheProjectCannotCarry_data();
    void archiveEntriesTheProjectCannotCarry();
    void archiveNamesOfAnotherSystem_data();
    void archiveNamesOfAnotherSystem();
    void archiveFolderLeavesRoomForNewerBlocks_data();
    void archiveFolderLeavesRoomForNewerBlocks();
    void archiveFolderGoneAtTheSave_data();
    void archiveFolderGoneAtTheSave();
    void archiveFolderLockFollowsTheFolder();
    void readOnlyProjectWithoutItsFolderKeepsItsArchive();
    void archiveFolderSwappedForALink();
    void archiveFolderSwappedWhileMade_data();
    void archiveFolderSwappedWhileMade();
    void loadRefusals_data();
    void loadRefusals();
    void newerBlocksUpToTheLimitAreSavedBack();
    void brokenMachineSaysWhy();
    void closeQuestion_data();
    void closeQuestion();
    void memoAndReport();
    void memoIsReadOnlyWhileTheArticleIsBuilt_data();
    void memoIsReadOnlyWhileTheArticleIsBuilt();
    void abandonedDerivationRollsBack();
    void planeImageExport_data();
    void planeImageExport();

private:
    QProjectChildWindow *newWindow();
    // A demo project written to path and loaded into a fresh window, locked.
    QProjectChildWindow *savedProject(const QString &path);
    // A demo project of 8 rows with modulo.bmp in its archive, written to path.
    bool writeProjectWithModule(const QString &path);
    // The same with `files` more files in its archive, f00.pat, f01.pat, ...
    bool writeProjectWithFiles(const QString &path, int files);
    // The text of the last message the prompts showed.
    QString lastMessage() const;

    QGraphicsScene m_scene;
    QMainWindow m_main;
    QTemporaryDir m_dir;
    QList<QOrvandoAdvisorRequest> m_advisors;
    QList<QOrvandoPromptRequest> m_prompts;
    QStringList m_saveAnswers;
    int m_questionAnswer = 2;
};

void TstProjectLifeCycle::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QOrvandoRegistry settings;
    settings.setMachineName(QOrvandoMachine::demoMachineName());
    settings.setLastMachine(QOrvandoMachine::demoMachineName());
    settings.setProjectsPath(m_dir.filePath(QStringLiteral("Projects")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Projects")));
}

void TstProjectLifeCycle::init()
{
    m_advisors.clear();
    m_prompts.clear();
    m_saveAnswers.clear();
    m_questionAnswer = 2;
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_advisors << r;
        return int(r.defaultButton);
    });
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) -> QVariant {
        m_prompts << r;
        if (r.kind == QOrvandoPromptRequest::eSaveFile)
            return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.takeFirst();
        if (r.kind == QOrvandoPromptRequest::eQuestion)
            return m_questionAnswer;
        return QVariant();
    });
}

void TstProjectLifeCycle::cleanup()
{
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
    QDlgProjectMemo::setTestHook(nullptr);
    QDlgReport::setTestHook(nullptr);
}

QProjectChildWindow *TstProjectLifeCycle::newWindow()
{
    return new QProjectChildWindow(&m_scene, nullptr, &m_main);
}

bool TstProjectLifeCycle::writeProjectWithModule(const QString &path)
{
    return writeProjectWithFiles(path, 0);
}

bool TstProjectLifeCycle::writeProjectWithFiles(const QString &path, int files)
{
    std::unique_ptr<QProjectChildWindow> maker(newWindow());
    if (!testsupport::openDemoProject(maker.get(), 8))
        return false;
    maker->projectDoc()->refProjectArchive()->addFile(QStringLiteral("modulo.bmp"), QByteArray("BM1234"));
    for (int i = 0; i < files; ++i)
        maker->projectDoc()->refProjectArchive()->addFile(QStringLiteral("f%1.pat").arg(i, 2, 10, QLatin1Char('0')),
                                                          QByteArray(512, 'p'));
    maker->setCurrentFile(path, false);
    maker->setModified(true, QProjectChildWindow::eModNewProject);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && maker->writeProject(path);
}

QString TstProjectLifeCycle::lastMessage() const
{
    QString shown;
    for (const QOrvandoPromptRequest &r : std::as_const(m_prompts))
        if (r.kind == QOrvandoPromptRequest::eMessage)
            shown = r.text;
    return shown;
}

QProjectChildWindow *TstProjectLifeCycle::savedProject(const QString &path)
{
    {
        std::unique_ptr<QProjectChildWindow> maker(newWindow());
        if (!testsupport::openDemoProject(maker.get(), 24))
            return nullptr;
        maker->setCurrentFile(path, false);
        maker->setModified(true, QProjectChildWindow::eModNewProject);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!maker->writeProject(path))
            return nullptr;
        maker->projectDoc()->deleteProjArch();
    }
    QProjectChildWindow *w = newWindow();
    if (!w->loadFile(path) || !w->openSharedFile(path)) {
        delete w;
        return nullptr;
    }
    return w;
}

void TstProjectLifeCycle::modificationKinds_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("onlyMinor");
    QTest::addColumn<bool>("memoOnly");
    QTest::addColumn<bool>("forCommandPlane");
    QTest::addColumn<bool>("plane");

    QTest::newRow("clean") << QList<Step>{} << 0 << false << true << false << false << false;
    QTest::newRow("plane edit") << QList<Step>{{true, 0x1}} << 0x1 << true << false << false << false << true;
    QTest::newRow("new project") << QList<Step>{{true, 0x2}} << 0x2 << true << false << false << false << false;
    QTest::newRow("memo only") << QList<Step>{{true, 0x1000}} << 0x1000 << true << true << true << false << false;
    QTest::newRow("SCS zone") << QList<Step>{{true, 0x200}} << 0x200 << true << true << false << true << false;
    QTest::newRow("SCS zone and memo") << QList<Step>{{true, 0x200}, {true, 0x1000}} << 0x1200 << true << true
                                       << false << true << false;
    QTest::newRow("SCS zone and plane") << QList<Step>{{true, 0x200}, {true, 0x1}} << 0x201 << true << false << false
                                        << false << true;
    QTest::newRow("SCS acquisition is minor") << QList<Step>{{true, 0x800}} << 0x800 << true << true << false << false
                                              << false;
    QTest::newRow("Vell colours") << QList<Step>{{true, 0x4000}} << 0x4000 << true << false << false << false << false;
    QTest::newRow("cleared whatever the kind") << QList<Step>{{true, 0x1}, {true, 0x8}, {false, 0x4}} << 0 << false
                                               << true << false << false << false;
}

void TstProjectLifeCycle::modificationKinds()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, kinds);
    QFETCH(bool, modified);
    QFETCH(bool, onlyMinor);
    QFETCH(bool, memoOnly);
    QFETCH(bool, forCommandPlane);
    QFETCH(bool, plane);
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    for (const Step &s : steps)
        w->setModified(s.modified, s.kinds);
    QCOMPARE(w->modificationKinds(), kinds);
    QCOMPARE(w->isModified(), modified);
    QCOMPARE(w->isWindowModified(), modified);
    QCOMPARE(w->isModifiedOnlyMinor(), onlyMinor);
    QCOMPARE(w->isModifiedMemoOnly(), memoOnly);
    QCOMPARE(w->isMemoOnlyModified(), memoOnly);
    QCOMPARE(w->isModifiedForCommandPlane(), forCommandPlane);
    QCOMPARE(w->isPlaneModified(), plane);

    // Clearing the plane kind keeps the others.
    w->clearModifiedPlaneFlag();
    QCOMPARE(w->modificationKinds(), kinds & ~0x1);
    QCOMPARE(w->isModified(), modified && (kinds & ~0x1) != 0);
}

void TstProjectLifeCycle::kindSideEffects()
{
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    QProjectDoc *p = w->projectDoc();
    QProjectImage *image = w->projectImage();

    image->setHBitmapPlane(eProjViewPlaneStitch, ToolsCreateDib256(4, 4, nullptr, nullptr, false));
    QVERIFY(image->hBitmapPlane(eProjViewPlaneStitch));
    w->setModified(true, QProjectChildWindow::eModSkel);
    QVERIFY(!image->hBitmapPlane(eProjViewPlaneStitch));
    QVERIFY(!image->hBitmapPlane(eProjViewPlaneFinger));

    w->setModified(true, QProjectChildWindow::eModScsSwitch);
    QVERIFY(p->getProjectStatus() & QProjectDoc::StatusScsModified);

    p->setProtectedMode(true);
    p->addProjectStatus(QProjectDoc::StatusElabora);
    p->refScaricoDoc()->setScarico(3);
    w->setModified(true, QProjectChildWindow::eModScheme);
    QCOMPARE(p->getProjectStatus(), 0u);
    QCOMPARE(p->refScaricoDoc()->getScarico(), 0);
    QVERIFY(p->isProtectedMode()); // the mode word is another word
}

void TstProjectLifeCycle::freeModeRecordsOnlyItsKind()
{
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    w->freeModeManager()->m_bActive = true;
    w->setModified(true, QProjectChildWindow::eModPlane);
    QCOMPARE(w->modificationKinds(), int(QProjectChildWindow::eModFreeMode));
    QVERIFY(w->isModified());
    QVERIFY(!w->isWindowModified()); // the marker is left alone in free mode
    w->setModified(false, QProjectChildWindow::eModPlane);
    QCOMPARE(w->modificationKinds(), 0);
    w->freeModeManager()->m_bActive = false;
}

void TstProjectLifeCycle::drawingViewMarksPlaneEdits()
{
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    w->connectViews(&m_main);
    emit w->projectView()->signalDocModified(true);
    QCOMPARE(w->modificationKinds(), int(QProjectChildWindow::eModPlane));
}

void TstProjectLifeCycle::saveThenReload()
{
    const QString path = m_dir.filePath(QStringLiteral("reload/Calza.orv"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    QCOMPARE(w->currentFile(), path);
    QVERIFY(!w->isModified());
    QCOMPARE(w->windowTitle(), path + QStringLiteral("[*]"));
    QVERIFY(!w->projectDoc()->getProjArchDir().isEmpty());
    const quint32 revision = w->projectDoc()->projectRevision();

    // Draw, save: the file follows, the window is clean, the revision moves on.
    HBITMAP plane = w->projectImage()->arPlane[0];
    QVERIFY(plane);
    OrvDibScanLine(plane, 0)[0] = 7;
    ToolsSyncPlaneDIB(w->projectImage()->toolsDoc(), 0, plane);
    w->setModified(true, QProjectChildWindow::eModPlane);
    QVERIFY(w->save());
    QVERIFY(!w->isModified());
    QCOMPARE(w->modificationKinds(), 0);
    QCOMPARE(w->projectDoc()->projectRevision(), revision + 1);
    QVERIFY(w->savedDoc());
    QVERIFY(*w->savedDoc()->refProjectDoc() == *w->projectDoc());
    QCOMPARE(w->fileLock()->TstFileLocked(path), int(QFileSharing::eLockHeldHere));

    const QString archive = w->projectDoc()->getProjArchDir();
    QVERIFY(w->closeChild());
    QVERIFY(!QFileInfo::exists(archive));
    QCOMPARE(QFileSharing().TstFileLocked(path), int(QFileSharing::eLockFree));
    w.release(); // deletes itself on close
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    std::unique_ptr<QProjectChildWindow> again(newWindow());
    QVERIFY(again->loadFile(path));
    QCOMPARE(again->projectDoc()->projectRevision(), revision + 1);
    QCOMPARE(int(again->projectDoc()->refMatrixPixel()->pixelPaletteIndex(0, 0, 0)), 7);
}

void TstProjectLifeCycle::longestNamesSaveInPlace_data()
{
    QTest::addColumn<QString>("name");
    // File names up to the longest the system takes (255 bytes), in plain
    // letters and in characters of two, three and four bytes.
    for (int bytes = 249; bytes <= 255; ++bytes) {
        for (const QString &start : {QStringLiteral("Calza"), QStringLiteral("Maglia-\u00e8\u7f16\U0001F9F6")}) {
            const bool plain = start == QLatin1String("Calza");
            QString name = start;
            while (name.toUtf8().size() + 4 + (plain ? 1 : 2) <= bytes)
                name += plain ? QLatin1Char('x') : QChar(0x00e8);
            if (name.toUtf8().size() + 4 < bytes)
                name += QLatin1Char('x');
            name += QStringLiteral(".orv");
            QTest::addRow("%d bytes, %s", bytes, plain ? "plain letters" : "multi-byte characters") << name;
        }
    }
}

// A project whose file name is among the longest the system takes is saved
// in place and read back like any other.
void TstProjectLifeCycle::longestNamesSaveInPlace()
{
    QFETCH(QString, name);
    const int bytes = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0).toInt();
    QCOMPARE(int(name.toUtf8().size()), bytes);
    const QString path = m_dir.filePath(QStringLiteral("lunghi/") + name);
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    QVERIFY(m_advisors.isEmpty());
    const quint32 revision = w->projectDoc()->projectRevision();
    HBITMAP plane = w->projectImage()->arPlane[0];
    QVERIFY(plane);
    OrvDibScanLine(plane, 0)[0] = 5;
    ToolsSyncPlaneDIB(w->projectImage()->toolsDoc(), 0, plane);
    w->setModified(true, QProjectChildWindow::eModPlane);
    QVERIFY(w->save());
    QVERIFY(!w->isModified());
    QCOMPARE(w->currentFile(), path);
    // No failure told (the archive folder, named after the file with
    // "_arch<n>" added, is another matter: it does not fit beyond 249 bytes).
    for (const QOrvandoPromptRequest &r : std::as_const(m_prompts))
        QVERIFY2(r.kind != QOrvandoPromptRequest::eMessage || r.icon != QMessageBox::Critical, qPrintable(r.text));
    w->projectDoc()->deleteProjArch();
    QVERIFY(w->closeChild());
    w.release(); // deletes itself on close
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Nothing else beside it.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{name});

    std::unique_ptr<QProjectChildWindow> again(newWindow());
    QVERIFY(again->loadFile(path));
    QCOMPARE(again->projectDoc()->projectRevision(), revision + 1);
    QCOMPARE(int(again->projectDoc()->refMatrixPixel()->pixelPaletteIndex(0, 0, 0)), 5);
    again->projectDoc()->deleteProjArch();
    QFile::remove(path);
}

void TstProjectLifeCycle::newProjectGoesToSaveAs()
{
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    QMachineInfo *info = w->projectDoc()->refMachineInfo();
    info->setNameCfg(QStringLiteral("LIN7-8-4"));
    info->setGauge(28);
    info->setDiameter(13);
    QVERIFY(w->projectDoc()->createProjArch(QString()));
    w->markModified();
    w->setCurrentFile(QStringLiteral("Progetto1.orv"), true);
    w->setModified(true, QProjectChildWindow::eModNewProject);

    // The chooser is offered the archive's folder, created for it.
    const QString folder = QOrvandoRegistry().getProjectsPath() + QStringLiteral("/LIN7-8-4/28-GG/13-DIAM");
    m_saveAnswers << folder + QStringLiteral("/Progetto1.orv");
    QVERIFY(w->save());
    QCOMPARE(m_prompts.first().folder, folder + QStringLiteral("/Progetto1.orv"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(w->currentFile(), folder + QStringLiteral("/Progetto1.orv"));
    QVERIFY(QFileInfo::exists(w->currentFile()));
    QVERIFY(!w->isModified());
    QVERIFY(!w->isUntitled());

    // The archive folder follows the name.
    QVERIFY(w->projectDoc()->getProjArchDir().contains(QStringLiteral("Progetto1.orv_arch")));
    QVERIFY(QFileInfo(w->projectDoc()->getProjArchDir()).isDir());
    w->projectDoc()->deleteProjArch();
}

void TstProjectLifeCycle::saveAsStartFolder_data()
{
    QTest::addColumn<QString>("projects"); // the projects folder, below the test's folder
    QTest::addColumn<QString>("cfg");
    QTest::addColumn<QString>("start");    // the folder the chooser is offered
    QTest::newRow("projects root") << "P1" << "LIN7-8-4" << "P1/LIN7-8-4/28-GG/13-DIAM";
    QTest::newRow("another gauge's folder") << "P2/LIN7-8-4/12-GG/10-DIAM" << "LIN7-8-4"
                                            << "P2/LIN7-8-4/28-GG/13-DIAM";
    QTest::newRow("already the folder") << "P3/LIN7-8-4/28-GG/13-DIAM" << "LIN7-8-4"
                                        << "P3/LIN7-8-4/28-GG/13-DIAM";
    QTest::newRow("configuration name leading out") << "P4/a/b" << "../../Fuori" << "P4/a/b";
}

void TstProjectLifeCycle::saveAsStartFolder()
{
    QFETCH(QString, projects);
    QFETCH(QString, cfg);
    QFETCH(QString, start);
    const QDir base(m_dir.filePath(QStringLiteral("start")));
    QVERIFY(QDir().mkpath(base.filePath(projects)));
    QOrvandoRegistry settings;
    const QString kept = settings.getProjectsPath();
    settings.setProjectsPath(base.filePath(projects));

    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    QMachineInfo *info = w->projectDoc()->refMachineInfo();
    info->setNameCfg(cfg);
    info->setGauge(28);
    info->setDiameter(13);
    w->setCurrentFile(QStringLiteral("Nuovo.orv"), true);
    w->markModified(); // untitled: the archive's folders are proposed
    const bool saved = w->saveAs(); // cancelled
    settings.setProjectsPath(kept);
    QVERIFY(!saved);
    QCOMPARE(m_prompts.size(), 1);
    QCOMPARE(m_prompts.first().folder, base.filePath(start) + QStringLiteral("/Nuovo.orv"));
    QVERIFY(QFileInfo(base.filePath(start)).isDir());
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("Fuori"))));
    QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("P4/Fuori"))));
}

void TstProjectLifeCycle::saveAsRefusesBadNames()
{
    const QString path = m_dir.filePath(QStringLiteral("names/Own.orv"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    const QString folder = QFileInfo(path).absolutePath();
    // Each refused name asks again; the last answer is good.
    m_saveAnswers << folder + QStringLiteral("/12-GG") << folder + QStringLiteral("/NoExtension")
                  << folder + QStringLiteral("/a*b.orv") << folder + QStringLiteral("/DEMO.orv")
                  << folder + QStringLiteral("/../escape\u20ac.orv") << folder + QStringLiteral("/a\u0085b.orv")
                  << folder + QStringLiteral("/Nuovo.orv");
    QVERIFY(w->saveAs());
    QCOMPARE(w->currentFile(), folder + QStringLiteral("/Nuovo.orv"));
    QStringList messages;
    for (const QOrvandoAdvisorRequest &r : m_advisors)
        messages << r.advisor + QLatin1Char(':') + QString::number(r.caseNo);
    QCOMPARE(messages, (QStringList{"execWarningOk:-1", "execIllegalNameAdvisor:5", "execIllegalNameAdvisor:3",
                                    "execWarningOk:-1", "execIllegalNameAdvisor:4", "execIllegalNameAdvisor:6"}));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/a\u0085b.orv")));
    // The old file stays, and is no longer locked; the new one is.
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileSharing().TstFileLocked(path), int(QFileSharing::eLockFree));
    QCOMPARE(QFileSharing().TstFileLocked(w->currentFile()), int(QFileSharing::eLockHeldHere));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("escape\u20ac.orv"))));

    // A cancelled chooser saves nothing.
    QVERIFY(!w->saveAs());
    w->projectDoc()->deleteProjArch();
}

// A project file named before the rule for new names came, with a C1
// control in its name: it opens with its archive, and "Salva" writes it in
// place.
void TstProjectLifeCycle::olderFileNamedWithAControlStillOpens()
{
    const QString path = m_dir.filePath(QStringLiteral("names/Vecchio\u0085.orv"));
    QVERIFY(writeProjectWithModule(path));
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    QVERIFY(!w->isSharedReadOnly());
    QCOMPARE(contentOf(w->projectDoc()->getProjArchDir() + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    const QByteArray before = contentOf(path);
    w->setModified(true, QProjectChildWindow::eModPlane);
    m_prompts.clear();
    QVERIFY(w->save());
    QCOMPARE(w->currentFile(), path);
    QVERIFY(contentOf(path) != before);
    for (const QOrvandoPromptRequest &r : std::as_const(m_prompts))
        QVERIFY(r.kind != QOrvandoPromptRequest::eSaveFile);
    w->projectDoc()->deleteProjArch();
}

void TstProjectLifeCycle::failedWriteKeepsTheOldFile()
{
    const QString path = m_dir.filePath(QStringLiteral("readonly/Kept.orv"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    const quint32 revision = w->projectDoc()->projectRevision();

    w->setModified(true, QProjectChildWindow::eModPlane);
    {
        testsupport::ReadOnlyFolder guard(QFileInfo(path).absolutePath());
        QVERIFY2(guard.ok(), qPrintable(guard.error()));
        QVERIFY(!w->save());
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
    QVERIFY(w->isModified());
    QCOMPARE(w->modificationKinds(), int(QProjectChildWindow::eModPlane));
    QCOMPARE(w->currentFile(), path);
    QCOMPARE(w->projectDoc()->projectRevision(), revision);
    QCOMPARE(w->projectDoc()->refDocInfo()->getName(), QStringLiteral("Kept.orv"));
    bool told = false;
    for (const QOrvandoPromptRequest &r : m_prompts)
        told = told || (r.kind == QOrvandoPromptRequest::eMessage && r.text.contains(QStringLiteral("Kept.orv")));
    QVERIFY(told);

    // Once the folder can be written again the same save works.
    QVERIFY(w->save());
    QVERIFY(!w->isModified());
    QCOMPARE(w->projectDoc()->projectRevision(), revision + 1);
    w->projectDoc()->deleteProjArch();
}

void TstProjectLifeCycle::failedWriteKeepsTheProject_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("a drawing edit") << int(QProjectChildWindow::eModPlane) << false;
    QTest::newRow("commands confirmed, trimmed to the elaborated lines")
        << int(QProjectChildWindow::eModScheme) << true;
}

// A save that cannot write gives back the project the preparation changed,
// commands and all, whether or not the save trims them.
void TstProjectLifeCycle::failedWriteKeepsTheProject()
{
    QFETCH(int, kind);
    QFETCH(bool, confirmed);
    const QString path = m_dir.filePath(QStringLiteral("keptdoc/%1.orv").arg(confirmed ? "Trim" : "Edit"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    QProjectDoc *project = w->projectDoc();
    if (confirmed)
        project->addProjectStatus(QProjectDoc::StatusCommand);
    // A point beyond the elaborated lines: the one a trimming save drops.
    auto *late = new QCommandDevice;
    late->cmdKind = QCommandDevice::KindPoint;
    late->line = project->projectElaLines() + 2;
    late->needle = 3;
    late->userFlag = 1;
    project->refCommands()->insertCommandPoint(0, late->needle, late->line, late);
    // And one of free mode's own.
    auto *free = new QCommandDevice(*late);
    free->line = 4;
    project->refFreeMode()->freeCommands.insertCommandPoint(0, free->needle, free->line, free);
    w->setModified(true, kind);
    const QProjectDoc before(*project);
    {
        testsupport::ReadOnlyFolder guard(QFileInfo(path).absolutePath());
        QVERIFY2(guard.ok(), qPrintable(guard.error()));
        QVERIFY(!w->save());
    }
    QVERIFY(*project == before);
    QVERIFY(project->refCommands()->hasCommandPoint(0, 3, before.projectElaLines() + 2));
    QVERIFY(project->refFreeMode()->freeCommands.hasCommandPoint(0, 3, 4));
    QVERIFY(w->isModified());

    // Once the folder can be written again the same save works.
    QVERIFY(w->save());
    QVERIFY(!w->isModified());
    project->deleteProjArch();
}

void TstProjectLifeCycle::trimmedPointsAreNamedNoMore_data()
{
    QTest::addColumn<bool>("free"); // the free-mode data's commands, else the project's
    QTest::newRow("the project's commands") << false;
    QTest::newRow("free-mode commands") << true;
}

// A save that trims the commands to the elaborated lines takes away the
// points past the last one: a yarn guide on the last line whose clamps
// stand past it, and a cam whose partner does, name them no more in the
// file written; the guide and the cam stay.
void TstProjectLifeCycle::trimmedPointsAreNamedNoMore()
{
    QFETCH(bool, free);
    const QString path = m_dir.filePath(QStringLiteral("trim/%1.orv").arg(free ? "Free" : "Project"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    QProjectDoc *project = w->projectDoc();
    project->addProjectStatus(QProjectDoc::StatusCommand);
    QCommand &set = free ? project->refFreeMode()->freeCommands : *project->refCommands();
    const QStringList badBefore = testsupport::badLinks(set);
    const int last = project->projectElaLines() - 1;
    auto put = [&](int type, int needle, int line) {
        auto *d = new QCommandDevice;
        d->cmdKind = QCommandDevice::KindPoint;
        d->type = type;
        d->needle = needle;
        d->line = line;
        d->userFlag = free ? 2 : 1;
        d->change = free ? 1 : 0;
        set.insertCommandPoint(type, needle, line, d);
        return d;
    };
    QCommandDevice *guide = put(2, 5, last);
    guide->setPointPzAp(7, last + 1);
    guide->setPointPzCh(9, last + 2);
    for (const QPoint at : {QPoint(7, last + 1), QPoint(9, last + 2)}) {
        QCommandDevice *clamp = put(3, at.x(), at.y());
        clamp->masterNeedle = clamp->linkNeedle = 5;
        clamp->masterLine = clamp->linkLine = last;
    }
    QCommandDevice *cam = put(1, 11, last);
    QCommandDevice *partner = put(1, 11, last + 1);
    cam->linkNeedle = partner->linkNeedle = 11;
    cam->linkLine = last + 1;
    partner->linkLine = last;
    // An article-build step: the commands stay confirmed.
    w->setModified(true, QProjectChildWindow::eModBuildArt);
    QVERIFY(project->hasProjectCommandConfirmed());
    QVERIFY(w->save());

    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, reread));
    const QCommand &saved = free ? reread.refFreeMode()->freeCommands : *reread.refCommands();
    QVERIFY(saved.hasCommandPoint(2, 5, last));
    QVERIFY(saved.hasCommandPoint(1, 11, last));
    QVERIFY(!saved.hasCommandPoint(3, 7, last + 1));
    QVERIFY(!saved.hasCommandPoint(1, 11, last + 1));
    QCOMPARE(testsupport::badLinks(saved), badBefore);
    project->deleteProjArch();
}

void TstProjectLifeCycle::undoHistoryFollowsTheWrite()
{
    const QString path = m_dir.filePath(QStringLiteral("undo/Steps.orv"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    // As the main window does after a load: the view is bound to the
    // project and its image, so it draws on the image's engine document.
    w->connectViews(&m_main);
    w->refreshViews();
    QProjectView *view = w->projectView();
    QVERIFY(view);
    const int doc = w->projectImage()->toolsDoc();
    QVERIFY(doc >= 0);
    QVERIFY(!ToolsDrawCanUndo(doc, 0));
    QVERIFY(w->projectDoc()->refMatrixPixel()->pixelPaletteIndex(1, 3, 0) != 1);

    // A line drawn on the cylinder plane of the view's own engine document:
    // one undo step there.
    const quint32 result = drawEngineLine(doc, 1, 1, 1, 6);
    QVERIFY(result & TOOLS_RES_PLANE);
    QVERIFY(ToolsSyncPlaneDIB(doc, 0, w->projectImage()->arPlane[0]) >= 0);
    view->applyEngineResult(result, 0);
    // The view took the line into the pixel matrix: it holds the document.
    QCOMPARE(int(w->projectDoc()->refMatrixPixel()->pixelPaletteIndex(1, 3, 0)), 1);
    QVERIFY(w->isModified());
    QVERIFY(ToolsDrawCanUndo(doc, 0));

    // A write that fails keeps the drawing's history: the user can still
    // take the line back.
    {
        testsupport::ReadOnlyFolder guard(QFileInfo(path).absolutePath());
        QVERIFY2(guard.ok(), qPrintable(guard.error()));
        QVERIFY(!w->save());
    }
    QVERIFY(w->isModified());
    QVERIFY(ToolsDrawCanUndo(doc, 0));

    // A write that succeeds starts the history afresh.
    QVERIFY(w->save());
    QVERIFY(!w->isModified());
    QVERIFY(!ToolsDrawCanUndo(doc, 0));
    w->projectDoc()->deleteProjArch();
}

void TstProjectLifeCycle::openedProjectWritesItsOwnBytes_data()
{
    QTest::addColumn<bool>("compressed");
    QTest::newRow("plain") << false;
    QTest::newRow("compressed") << true;
}

// What an opened window holds is what its file holds: written again (after
// a line drawn and taken back) it gives the file's bytes, and the stitch
// plane it shows when asked is the one the program builds from a document.
void TstProjectLifeCycle::openedProjectWritesItsOwnBytes()
{
    QFETCH(bool, compressed);
    const QString path = m_dir.filePath(QStringLiteral("bytes/%1.orv").arg(compressed ? "Packed" : "Plain"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::unique_ptr<QProjectChildWindow> maker(newWindow());
    QVERIFY(testsupport::openDemoProject(maker.get(), 24));
    QProjectDoc *made = maker->projectDoc();
    const int cells = made->getWidth() * made->getHeight();
    QVector<uchar> stitches(cells);
    for (int i = 0; i < cells; ++i)
        stitches[i] = uchar((i * 7 + i / made->getWidth()) % 5);
    made->setMglPlane(stitches, 3);
    maker->projectDoc()->setPlaneDisMgl(stitches);
    QVERIFY(maker->projectImage()->updateDrawHBitmapPlane(eProjViewPlaneStitch));
    const QImage stitchPicture = OrvDibToImage(maker->projectImage()->hBitmapPlane(eProjViewPlaneStitch));
    QVERIFY(!stitchPicture.isNull());
    // An opened project is named after its file.
    made->refDocInfo()->setName(QFileInfo(path).fileName());
    QString error;
    QVERIFY2(QOrvDocFile::saveProject(path, *made, compressed, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->savedDoc());
    QCOMPARE(OrvDibToImage(w->projectImage()->hBitmapPlane(eProjViewPlaneStitch)), stitchPicture);

    w->connectViews(&m_main);
    w->refreshViews();
    QProjectView *view = w->projectView();
    const int doc = w->projectImage()->toolsDoc();
    const uchar before = w->projectDoc()->refMatrixPixel()->pixelPaletteIndex(2, 2, 0);
    quint32 result = drawEngineLine(doc, before == 1 ? 2 : 1, 2, 0, 6);
    QVERIFY(ToolsSyncPlaneDIB(doc, 0, w->projectImage()->arPlane[0]) >= 0);
    view->applyEngineResult(result, 0);
    QVERIFY(w->projectDoc()->refMatrixPixel()->pixelPaletteIndex(2, 2, 0) != before);
    // Taken back through the engine's undo, as the view's Undo does.
    HBITMAP back = ToolsUndoEngine_Undo(doc, 0, &result);
    QVERIFY(back);
    QVERIFY(w->projectImage()->setHBitmapPlane(0, back));
    w->projectImage()->updateMatrixPixel(0);
    QCOMPARE(w->projectDoc()->refMatrixPixel()->pixelPaletteIndex(2, 2, 0), before);

    const QString again = path + QStringLiteral(".again");
    QVERIFY2(QOrvDocFile::saveProject(again, *w->projectDoc(), compressed, &error), qPrintable(error));
    QFile written(again);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), bytes);
    QVERIFY(*w->savedDoc()->refProjectDoc() == *w->projectDoc());
    w->projectDoc()->deleteProjArch();
}

void TstProjectLifeCycle::demoProjectSavedOnlyAsACopy_data()
{
    QTest::addColumn<QStringList>("answers"); // what the save dialog answers, in turn
    QTest::addColumn<QString>("savedAs");     // empty: nothing saved
    const QString copy = m_dir.filePath(QStringLiteral("copie/Rombi.orv"));
    QTest::newRow("a copy") << QStringList{copy} << copy;
    // Save As refuses the demonstration's own name as well.
    QTest::newRow("its own name, then a copy") << QStringList{m_dir.filePath(QStringLiteral("demo/DEMO-Rombi.orv")), copy}
                                               << copy;
    QTest::newRow("cancelled") << QStringList() << QString();
}

void TstProjectLifeCycle::demoProjectSavedOnlyAsACopy()
{
    // Its memo says so: a demonstration project keeps its content.
    QFETCH(QStringList, answers);
    QFETCH(QString, savedAs);
    const QString demo = m_dir.filePath(QStringLiteral("demo/DEMO-Rombi.orv"));
    QFile::remove(demo);
    QFile::remove(savedAs);
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("copie"))));
    std::unique_ptr<QProjectChildWindow> w(savedProject(demo));
    QVERIFY(w);
    const QByteArray before = contentOf(demo);
    w->setModified(true, QProjectChildWindow::eModPlane);
    m_prompts.clear();
    m_saveAnswers = answers;
    QCOMPARE(w->save(), !savedAs.isEmpty());
    QVERIFY(m_saveAnswers.isEmpty());

    QVERIFY(!m_prompts.isEmpty());
    const QOrvandoPromptRequest &told = m_prompts.first();
    QCOMPARE(told.kind, QOrvandoPromptRequest::eMessage);
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(demo)) && told.text.contains(QStringLiteral("protetto")),
             qPrintable(told.text));
    QFile after(demo);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    if (savedAs.isEmpty()) {
        QVERIFY(w->isModified());
        QCOMPARE(w->currentFile(), demo);
    } else {
        QVERIFY(!w->isModified());
        QCOMPARE(w->currentFile(), savedAs);
        QVERIFY(QFileInfo(savedAs).isFile());
    }
    w->projectDoc()->deleteProjArch();
}

void TstProjectLifeCycle::lockOfAnotherProgram()
{
    const QString path = m_dir.filePath(QStringLiteral("shared/Busy.orv"));
    std::unique_ptr<QProjectChildWindow> first(savedProject(path));
    QVERIFY(first);
    first->closeChild();
    first.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A lock record of a live program that is not this one.
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(holder.waitForStarted());
    QFile lock(QFileSharing::lockFilePath(path));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QStringLiteral("%1\nsleep\n%2\n")
                   .arg(holder.processId())
                   .arg(QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName())
                   .toUtf8());
    lock.close();

    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    QVERIFY(w->isSharedReadOnly());
    // Saving under its name turns into Save As; the same name is refused.
    w->setModified(true, QProjectChildWindow::eModPlane);
    m_saveAnswers << path;
    QVERIFY(!w->save());
    QVERIFY(w->isModified());
    QVERIFY(QFileInfo::exists(QFileSharing::lockFilePath(path))); // never deleted
    bool told = false;
    for (const QOrvandoPromptRequest &r : m_prompts)
        told = told || (r.kind == QOrvandoPromptRequest::eMessage && r.text.contains(QStringLiteral("Busy.orv"))
                        && r.text.contains(QStringLiteral("aperto in un'altra finestra")));
    QVERIFY(told);

    // A Save As whose file cannot be written (the name is a folder) gives the
    // new name's lock up and leaves the window read-only on the held file:
    // a later Save must still ask for a new name.
    const QString unwritable = m_dir.filePath(QStringLiteral("shared/Cartella.orv"));
    QVERIFY(QDir().mkpath(unwritable));
    m_saveAnswers << unwritable;
    QVERIFY(!w->saveAs());
    QVERIFY(w->isSharedReadOnly());
    QCOMPARE(w->fileLock()->path(), path);
    QVERIFY(!QFileInfo::exists(QFileSharing::lockFilePath(unwritable)));
    QCOMPARE(w->currentFile(), path);
    QVERIFY(w->isModified());
    m_prompts.clear();
    QVERIFY(!w->save()); // the chooser is cancelled
    QCOMPARE(m_prompts.size(), 1);
    QCOMPARE(m_prompts.first().kind, QOrvandoPromptRequest::eSaveFile);

    // Another name is fine, and the foreign lock stays.
    m_saveAnswers << m_dir.filePath(QStringLiteral("shared/Copia.orv"));
    QVERIFY(w->save());
    QCOMPARE(w->currentFile(), m_dir.filePath(QStringLiteral("shared/Copia.orv")));
    QVERIFY(QFileInfo::exists(QFileSharing::lockFilePath(path)));
    w->projectDoc()->deleteProjArch();
    holder.kill();
    holder.waitForFinished();
}

// "Salva con nome" into a folder that cannot be written: the message gives
// the folder's reason, not a project open elsewhere.
void TstProjectLifeCycle::saveAsIntoAFolderThatRefusesSaysWhy()
{
    const QString path = m_dir.filePath(QStringLiteral("mine/Orig.orv"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    const QString folder = m_dir.filePath(QStringLiteral("closed"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/Nuovo.orv");
    m_prompts.clear();
    {
        testsupport::ReadOnlyFolder guard(folder);
        QVERIFY2(guard.ok(), qPrintable(guard.error()));
        m_saveAnswers << target;
        QVERIFY(!w->saveAs());
    }
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(w->currentFile(), path);
    QString shown;
    for (const QOrvandoPromptRequest &r : std::as_const(m_prompts))
        if (r.kind == QOrvandoPromptRequest::eMessage)
            shown = r.title + QLatin1Char('|') + r.text;
    QVERIFY2(shown.startsWith(QProjectChildWindow::tr("Errore") + QLatin1Char('|')), qPrintable(shown));
    QVERIFY2(shown.contains(QDir::toNativeSeparators(target)), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("aperto in un'altra finestra")), qPrintable(shown));
    // The folder's own reason follows the name.
    QVERIFY2(shown.section(QLatin1Char('\n'), -1).size() > 3, qPrintable(shown));
    w->projectDoc()->deleteProjArch();
}

// "Salva con nome" onto a name that is a link: refused with a message that
// names it, and asked again; the file it points to keeps its bytes, and
// nothing is made where a dangling link points. (A dangling link is asked
// about first, as any name taken: "Sì" here.)
void TstProjectLifeCycle::saveAsOntoALink_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("a link to another file of the user") << false;
    QTest::newRow("a dangling link") << true;
}

void TstProjectLifeCycle::saveAsOntoALink()
{
    QFETCH(bool, dangling);
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("link-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Orig.orv"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    const QString other = dir.filePath(QStringLiteral("lettera.txt"));
    const QByteArray text("28 bytes of the user's text\n");
    if (!dangling) {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const QString target = dir.filePath(QStringLiteral("Bersaglio.orv"));
    QVERIFY(QFile::link(other, target));

    m_advisors.clear();
    m_questionAnswer = 0;
    m_saveAnswers << target << QString(); // refused, then given up
    QVERIFY(!w->saveAs());
    QCOMPARE(w->currentFile(), path);
    QCOMPARE(m_advisors.size(), 1);
    QVERIFY2(m_advisors.first().message.contains(QDir::toNativeSeparators(target))
                 && m_advisors.first().message.contains(QStringLiteral("link simbolico")),
             qPrintable(m_advisors.first().message));
    QVERIFY(QFileInfo(target).isSymLink());
    if (dangling)
        QVERIFY(!QFileInfo::exists(other));
    else
        QCOMPARE(contentOf(other), text);
    // No lock was taken for it, neither beside the link nor where it points.
    QVERIFY(!QFileInfo::exists(QFileSharing::lockFilePath(target)));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("lettera.txt.lck"))));
    QCOMPARE(QFileSharing().TstFileLocked(path), int(QFileSharing::eLockHeldHere));
    w->projectDoc()->deleteProjArch();
}

// A project opened through a link: its lock lies beside the file the link
// stands for, so the same project opened by its real name is read-only;
// "Salva" writes through the link, which stays a link.
void TstProjectLifeCycle::projectOpenedThroughALink()
{
    QTemporaryDir dir(m_dir.filePath(QStringLiteral("twonames-XXXXXX")));
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("vero/Vero.orv"));
    {
        std::unique_ptr<QProjectChildWindow> maker(savedProject(real));
        QVERIFY(maker);
        maker->projectDoc()->deleteProjArch();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QFileSharing().TstFileLocked(real), int(QFileSharing::eLockFree));
    const QString link = dir.filePath(QStringLiteral("Scorciatoia.orv"));
    QVERIFY(QFile::link(real, link));

    std::unique_ptr<QProjectChildWindow> byLink(newWindow());
    QVERIFY(byLink->loadFile(link));
    QVERIFY(byLink->openSharedFile(link));
    QVERIFY(!byLink->isSharedReadOnly());
    QVERIFY(QFileInfo::exists(QFileSharing::lockFilePath(real)));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Scorciatoia.lck"))));

    std::unique_ptr<QProjectChildWindow> byName(newWindow());
    QVERIFY(byName->loadFile(real));
    QVERIFY(byName->openSharedFile(real));
    QVERIFY(byName->isSharedReadOnly());
    QCOMPARE(QFileSharing().TstFileLocked(real), int(QFileSharing::eLockHeldHere));

    // "Salva" by the link writes the real file, and the link stays.
    const QByteArray before = contentOf(real);
    byLink->projectDoc()->refDocInfo()->setName(QStringLiteral("Scorciatoia.orv"));
    byLink->setModified(true, QProjectChildWindow::eModPlane);
    QVERIFY(byLink->save());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), real);
    QVERIFY(contentOf(real) != before);
    QCOMPARE(QFileSharing().TstFileLocked(link), int(QFileSharing::eLockHeldHere));
    byLink->projectDoc()->deleteProjArch();
    byName->projectDoc()->deleteProjArch();
}

void TstProjectLifeCycle::archiveFolderThatCannotBeMadeIsTold()
{
    const QString path = m_dir.filePath(QStringLiteral("archivio/conarchivio.orv"));
    QVERIFY(writeProjectWithModule(path));
    // The archive root is a plain file: no folder can be made in it.
    const QString root = QProjectDoc::defaultArchRoot();
    QVERIFY(!root.isEmpty());
    const QString away = root + QStringLiteral(".via");
    QVERIFY(QDir().rename(root, away));
    QFile blocker(root);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_prompts.clear();
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    const bool loaded = w->loadFile(path);
    QFile::remove(root);
    QVERIFY(QDir().rename(away, root));

    // The project opens all the same; the user is told why.
    QVERIFY(loaded);
    QCOMPARE(m_prompts.size(), 1);
    QCOMPARE(m_prompts.first().icon, QMessageBox::Warning);
    QVERIFY2(m_prompts.first().text.contains(QDir::toNativeSeparators(root)), qPrintable(m_prompts.first().text));
    QCOMPARE(w->projectDoc()->getProjArchDir(), QString());
    // A write keeps the files packed in the project.
    QVERIFY(w->openSharedFile(path));
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(w->writeProject(path));
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, back));
    QCOMPARE(back.refProjectArchive()->file(QStringLiteral("modulo.bmp")), QByteArray("BM1234"));
}

// An opened project's archive lives in its folder: the project holds no
// copy of its files, a save packs the folder as it is then, and a folder
// beyond what a file may carry stops the save with the reason, the file
// left as it was.
void TstProjectLifeCycle::archiveLivesInItsFolderWhileOpen()
{
    const QString path = m_dir.filePath(QStringLiteral("infolder/conarchivio.orv"));
    QVERIFY(writeProjectWithModule(path));
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    QProjectDoc *project = w->projectDoc();
    const QString folder = project->getProjArchDir();
    QVERIFY(!folder.isEmpty());
    QCOMPARE(contentOf(folder + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    QCOMPARE(project->refProjectArchive()->listFiles(), QStringList());

    // A file put into the folder goes into the next save.
    {
        QFile added(folder + QStringLiteral("/trama.pat"));
        QVERIFY(added.open(QIODevice::WriteOnly));
        added.write("PAT1");
    }
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(w->save());
    QCOMPARE(project->refProjectArchive()->listFiles(), QStringList());
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, back));
    QCOMPARE(back.refProjectArchive()->listFiles(), (QStringList{QStringLiteral("modulo.bmp"), QStringLiteral("trama.pat")}));
    QCOMPARE(back.refProjectArchive()->file(QStringLiteral("trama.pat")), QByteArray("PAT1"));

    // Beyond what a file may carry (a sparse file: its size alone counts).
    const QByteArray saved = contentOf(path);
    const QString large = folder + QStringLiteral("/grande.bin");
    {
        QFile f(large);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(QProjectArchive::maxTotalBytes()));
    }
    m_prompts.clear();
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(!w->save());
    QVERIFY(w->isModified());
    QCOMPARE(contentOf(path), saved);
    const QString shown = lastMessage();
    QVERIFY2(shown.contains(QDir::toNativeSeparators(folder)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("più di quanti il progetto ne possa portare")), qPrintable(shown));

    // Without it, the same save works.
    QVERIFY(QFile::remove(large));
    QVERIFY(w->save());
    QVERIFY(!w->isModified());
    project->deleteProjArch();
}

void TstProjectLifeCycle::archiveEntriesTheProjectCannotCarry_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name"); // the entry in the archive folder
    QTest::addColumn<QString>("why"); // what the message says of it
    const QString badName = QStringLiteral("carattere non ammesso");
    QTest::newRow("a subfolder") << "folder" << "sotto" << "è una cartella";
    QTest::newRow("a colon") << "file" << "a:b.bmp" << badName;
    QTest::newRow("a question mark") << "file" << "a?b.bmp" << badName;
    QTest::newRow("a double quote") << "file" << "a\"b.bmp" << badName;
    QTest::newRow("a less-than sign") << "file" << "a<b.bmp" << badName;
    QTest::newRow("an asterisk") << "file" << "a*b.bmp" << badName;
    QTest::newRow("a vertical bar") << "file" << "a|b.bmp" << badName;
    QTest::newRow("a backslash") << "file" << "a\\b.bmp" << badName;
    QTest::newRow("a tab") << "file" << "a\tb.bmp" << badName;
    QTest::newRow("a link to a file") << "link" << "collegato.bmp" << "collegamento";
    QTest::newRow("a FIFO") << "fifo" << "coda.bmp" << "non è un file ordinario";
}

// An entry of the archive folder that the file cannot carry stops the save:
// the message names it with its path and says why, the file stays as it
// was, the entry stays where it is, and the close that asks to save is
// refused with it. Moved away, the next save carries the rest.
void TstProjectLifeCycle::archiveEntriesTheProjectCannotCarry()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, why);
    static int run = 0;
    ++run;
    const QString path = m_dir.filePath(QStringLiteral("portati/%1.orv").arg(run));
    QPointer<QProjectChildWindow> w = savedProject(path);
    QVERIFY(w);
    const auto cleanup = qScopeGuard([&w] {
        if (w) {
            w->projectDoc()->deleteProjArch();
            delete w.data();
        }
    });
    const QString folder = w->projectDoc()->getProjArchDir();
    QVERIFY(QFileInfo(folder).isDir());
    const auto write = [](const QString &file, const QByteArray &bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(folder + QStringLiteral("/trama.pat"), "PAT1"));
    const QString entry = folder + QLatin1Char('/') + name;
    // What must still be there after the refusals.
    QString kept = entry;
    const QString target = m_dir.filePath(QStringLiteral("fuori-%1.bmp").arg(run));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(entry));
        kept = entry + QStringLiteral("/dentro.bmp");
        QVERIFY(write(kept, "BM1234"));
    } else if (kind == QLatin1String("file")) {
        QVERIFY(write(entry, "BM1234"));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(write(target, "BM1234"));
        QVERIFY(QFile::link(target, entry));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
    }
    const auto present = [&kept]() { return QFileInfo(kept).isSymLink() || QFileInfo::exists(kept); };

    const QByteArray saved = contentOf(path);
    QVERIFY(!saved.isEmpty());
    m_prompts.clear();
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(!w->save());
    QVERIFY(w->isModified());
    QCOMPARE(contentOf(path), saved);
    QVERIFY(present());
    const QString shown = lastMessage();
    // Named as it is: a tab in it written out.
    const QString line = QProjectArchive::shownName(QDir::toNativeSeparators(entry)) + QStringLiteral(": ");
    QVERIFY2(shown.contains(line) && shown.section(line, 1).section(QLatin1Char('\n'), 0, 0).contains(why),
             qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("trama.pat")), qPrintable(shown));

    // "Salva" at the close: the save is refused, the window and the folder stay.
    m_prompts.clear();
    m_questionAnswer = 0;
    QVERIFY(!w->closeChild());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w);
    QVERIFY(present());
    QCOMPARE(contentOf(path), saved);

    // Moved out of the folder: the save carries what the folder holds.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(entry).removeRecursively());
    else
        QVERIFY(QFile::remove(entry));
    QVERIFY(w->save());
    QVERIFY(!w->isModified());
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, back));
    QVERIFY(back.refProjectArchive()->listFiles().contains(QStringLiteral("trama.pat")));
    QVERIFY(!back.refProjectArchive()->listFiles().contains(name));
    if (kind == QLatin1String("link"))
        QCOMPARE(contentOf(target), QByteArray("BM1234"));
}

void TstProjectLifeCycle::archiveNamesOfAnotherSystem_data()
{
    QTest::addColumn<QString>("name");    // the second entry, beside buono.bmp
    QTest::addColumn<QString>("outcome"); // "unpacked", "packed", "refused"
    QTest::addColumn<QString>("said");    // what the message says of it
    QTest::newRow("a colon") << "a:b.bmp" << "packed" << "a:b.bmp: il nome contiene il carattere «:»";
    QTest::newRow("a tab") << "a\tb.bmp" << "packed" << "a\\u0009b.bmp: il nome contiene un carattere di controllo";
    QTest::newRow("a right-to-left override")
        << QStringLiteral("fattura\u202Etxt.exe") << "unpacked" << QString();
    QTest::newRow("a C1 control") << QStringLiteral("a\u0085b.bmp") << "unpacked" << QString();
    QTest::newRow("a repeated name") << "buono.bmp" << "refused" << "il file buono.bmp è ripetuto";
}

// A project file of another system may carry archive names this system
// cannot give a file: it opens with its archive kept packed, the message
// naming the entries and why, and a save writes every entry back byte for
// byte. A name this system can give a file, whatever it shows as, is
// unpacked and saved as ever. A name given twice is damage: refused,
// named.
void TstProjectLifeCycle::archiveNamesOfAnotherSystem()
{
    QFETCH(QString, name);
    QFETCH(QString, outcome);
    QFETCH(QString, said);
    static int run = 0;
    const QString path = m_dir.filePath(QStringLiteral("altrosistema/%1.orv").arg(++run));
    QVERIFY(writeProjectWithModule(path));
    const QByteArray good("BM-buono");
    const QByteArray other("BM-altro\x00\xff");
    QVERIFY(withArchiveFiles(path, {{QStringLiteral("buono.bmp"), good}, {name, other}}));
    m_prompts.clear();
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    const bool loaded = w->loadFile(path);
    if (outcome == QLatin1String("refused")) {
        QVERIFY(!loaded);
        QVERIFY2(lastMessage().contains(said), qPrintable(lastMessage()));
        return;
    }
    QVERIFY(loaded);
    QVERIFY(w->openSharedFile(path));
    QProjectDoc *project = w->projectDoc();
    const auto cleanFolder = qScopeGuard([project] { project->deleteProjArch(); });
    if (outcome == QLatin1String("packed")) {
        // Told as a folder that could not be made: the entries stay packed.
        QCOMPARE(m_prompts.size(), 1);
        QCOMPARE(m_prompts.first().icon, QMessageBox::Warning);
        const QString text = m_prompts.first().text;
        QVERIFY2(text.contains(said) && text.contains(QStringLiteral("I file dell'archivio restano nel progetto")),
                 qPrintable(text));
        QCOMPARE(project->getProjArchDir(), QString());
    } else {
        QVERIFY(m_prompts.isEmpty());
        const QString folder = project->getProjArchDir();
        QVERIFY(!folder.isEmpty());
        QCOMPARE(contentOf(folder + QLatin1Char('/') + name), other);
        QCOMPARE(contentOf(folder + QStringLiteral("/buono.bmp")), good);
    }
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(w->save());
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, back));
    QCOMPARE(back.refProjectArchive()->listFiles().size(), 2);
    QCOMPARE(back.refProjectArchive()->file(QStringLiteral("buono.bmp")), good);
    QCOMPARE(back.refProjectArchive()->file(name), other);
}

void TstProjectLifeCycle::archiveFolderLeavesRoomForNewerBlocks_data()
{
    QTest::addColumn<qint64>("more"); // bytes past what the folder may hold
    QTest::newRow("a folder filling the rest") << qint64(0);
    QTest::newRow("one byte more") << qint64(1);
}

// A project keeps a block of a newer version of 16 MiB: the archive folder
// shares with it what a file may carry. A folder filling the rest is saved
// and the file opens again with both; one byte more, and the save says why,
// the file left as it was.
void TstProjectLifeCycle::archiveFolderLeavesRoomForNewerBlocks()
{
    QFETCH(qint64, more);
    constexpr qint64 newer = qint64(16) << 20;
    const QString path = m_dir.filePath(QStringLiteral("conblocco/nuovo.orv"));
    QVERIFY(writeProjectWithModule(path));
    QByteArray block(8, '\0');
    qToLittleEndian<quint32>(orvDocTag("NEWB"), block.data());
    qToLittleEndian<quint32>(quint32(newer), block.data() + 4);
    QVERIFY(appendToBody(path, block + QByteArray(newer, '\0')) > 0);

    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    QProjectDoc *project = w->projectDoc();
    QCOMPARE(project->unknownBlocks().size(), 1);
    const QString folder = project->getProjArchDir();
    QVERIFY(!folder.isEmpty());
    const auto cleanFolder = qScopeGuard([project] { project->deleteProjArch(); });
    // What the folder may hold, and what is left of it beside its files.
    const qint64 folderRoom = QProjectArchive::maxTotalBytes() - newer - project->refProjectArchive()->moduleBytes();
    qint64 room = folderRoom;
    for (const QFileInfo &fi : QDir(folder).entryInfoList(QDir::Files))
        room -= fi.size();
    // A sparse file: its size alone counts until it is packed.
    {
        QFile f(folder + QStringLiteral("/grande.bin"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(room + more));
    }
    QByteArray saved;
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        saved = f.readAll();
    }
    m_prompts.clear();
    w->setModified(true, QProjectChildWindow::eModMemo);
    const bool written = w->save();
    if (more > 0) {
        QVERIFY(!written);
        QVERIFY(w->isModified());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == saved);
        const QString shown = lastMessage();
        for (const QString &part : {QDir::toNativeSeparators(folder), QString::number(folderRoom),
                                    QStringLiteral("più di quanti il progetto ne possa portare")})
            QVERIFY2(shown.contains(part), qPrintable(shown));
        return;
    }
    QVERIFY(written);
    saved.clear();
    QProjectDoc back;
    QString error;
    QVERIFY2(QOrvandoDoc::loadProjectFile(path, back, &error), qPrintable(error));
    QCOMPARE(back.refProjectArchive()->file(QStringLiteral("grande.bin")).size(), room);
    QCOMPARE(back.unknownBlocks().size(), 1);
    QCOMPARE(back.unknownBlocks().first().payload.size(), newer);
}

void TstProjectLifeCycle::archiveFolderGoneAtTheSave_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("way");  // how the folder goes: removed, or another program's start cleans up
    QTest::addColumn<int>("answer");   // to the question: 0 unpacked again and saved, 1 cancelled
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("removed, cancelled") << "annullato" << "removed" << 1 << true << false;
    QTest::newRow("removed, unpacked again") << "ripristinato" << "removed" << 0 << true << true;
    QTest::newRow("removed with its lock, unpacked again") << "senzablocco" << "removed with lock" << 0 << true
                                                           << true;
    QTest::newRow("a start's clean-up while open") << "pulizia" << "cleaned up" << 1 << false << true;
}

// The archive's files live only in the folder while the project is open:
// a save that finds the folder gone writes nothing unless the user has it
// unpacked again from the file; the start of another program sharing the
// machine folder leaves it alone while its lock is held.
void TstProjectLifeCycle::archiveFolderGoneAtTheSave()
{
    QFETCH(QString, file);
    QFETCH(QString, way);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    const QString path = m_dir.filePath(QStringLiteral("scomparsa/%1.orv").arg(file));
    QVERIFY(writeProjectWithModule(path));
    const QByteArray written = contentOf(path);
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    const QString folder = w->projectDoc()->getProjArchDir();
    QCOMPARE(contentOf(folder + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    const QString lock = QProjectDoc::archLockPath(folder);
    QVERIFY(QFileInfo(lock).isFile());

    if (way == QLatin1String("cleaned up")) {
        QOrvandoMainWindow other(&m_scene);
        other.cleanProjectArchive();
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(contentOf(folder + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    } else {
        QVERIFY(QDir(folder).removeRecursively());
        if (way == QLatin1String("removed with lock"))
            QVERIFY(QFile::remove(lock));
    }

    m_prompts.clear();
    m_questionAnswer = answer;
    w->setModified(true, QProjectChildWindow::eModMemo);
    QCOMPARE(w->save(), saved);
    QString question;
    for (const QOrvandoPromptRequest &r : std::as_const(m_prompts))
        if (r.kind == QOrvandoPromptRequest::eQuestion)
            question = r.text;
    QCOMPARE(!question.isEmpty(), asked);
    if (asked) {
        QVERIFY2(question.contains(QDir::toNativeSeparators(folder)), qPrintable(question));
        QVERIFY2(question.contains(QDir::toNativeSeparators(path)), qPrintable(question));
    }
    QCOMPARE(w->isModified(), !saved);
    if (!saved) {
        QCOMPARE(contentOf(path), written);
        QVERIFY(!QFileInfo::exists(folder));
        w->setModified(false, 0);
        return;
    }
    // The file read back carries its archive, the folder holds it again.
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, back));
    QCOMPARE(back.refProjectArchive()->listFiles(), QStringList{QStringLiteral("modulo.bmp")});
    QCOMPARE(back.refProjectArchive()->file(QStringLiteral("modulo.bmp")), QByteArray("BM1234"));
    QCOMPARE(contentOf(folder + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    QVERIFY(QFileInfo(lock).isFile());
    QVERIFY(w->closeChild());
    w.release(); // deletes itself on close
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(lock));
}

// A project read-only by its lock (another program holds it), its archive
// folder gone: "Salva" asks for a new name, then offers to unpack the folder
// again from the file the project was read from, and the copy holds the
// archive's files. Taken for a project without a file, it was offered only
// to make the folder again empty, and the copy lost its patterns.
void TstProjectLifeCycle::readOnlyProjectWithoutItsFolderKeepsItsArchive()
{
    const QString path = m_dir.filePath(QStringLiteral("solalettura/Costa.orv"));
    const QByteArray pattern("MMG-costa");
    {
        std::unique_ptr<QProjectChildWindow> maker(newWindow());
        QVERIFY(testsupport::openDemoProject(maker.get(), 8));
        maker->projectDoc()->refProjectArchive()->addFile(QStringLiteral("costa.mmg"), pattern);
        maker->setCurrentFile(path, false);
        maker->setModified(true, QProjectChildWindow::eModNewProject);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(maker->writeProject(path));
        maker->projectDoc()->deleteProjArch();
    }
    QProcess holder;
    holder.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(holder.waitForStarted());
    const auto stopHolder = qScopeGuard([&holder] {
        holder.kill();
        holder.waitForFinished();
    });
    {
        QFile lock(QFileSharing::lockFilePath(path));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QStringLiteral("%1\nsleep\n%2\n")
                       .arg(holder.processId())
                       .arg(QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost")
                                                                   : QSysInfo::machineHostName())
                       .toUtf8());
    }
    const QByteArray written = contentOf(path);
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    QVERIFY(w->isSharedReadOnly());
    const QString folder = w->projectDoc()->getProjArchDir();
    QCOMPARE(contentOf(folder + QStringLiteral("/costa.mmg")), pattern);
    QVERIFY(QDir(folder).removeRecursively());

    const QString copy = m_dir.filePath(QStringLiteral("solalettura/CostaCopia.orv"));
    m_prompts.clear();
    m_saveAnswers << copy;
    m_questionAnswer = 0; // the first button
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(w->save());
    QStringList buttons;
    for (const QOrvandoPromptRequest &r : std::as_const(m_prompts))
        if (r.kind == QOrvandoPromptRequest::eQuestion)
            buttons = r.choices;
    QCOMPARE(buttons.value(0), QStringLiteral("Ripristina e salva"));
    QCOMPARE(w->currentFile(), copy);
    QVERIFY(!w->isModified());
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(copy, back));
    QCOMPARE(back.refProjectArchive()->file(QStringLiteral("costa.mmg")), pattern);
    QCOMPARE(contentOf(path), written);
    w->projectDoc()->deleteProjArch();
}

// The lock beside the archive folder is held while the folder lives, goes
// with it to its new name, and a start's clean-up removes a lock nobody
// holds together with its folder.
void TstProjectLifeCycle::archiveFolderLockFollowsTheFolder()
{
    const QString path = m_dir.filePath(QStringLiteral("blocco/vecchio.orv"));
    QVERIFY(writeProjectWithModule(path));
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    const QString folder = w->projectDoc()->getProjArchDir();
    const QString root = QFileInfo(folder).absolutePath();
    QVERIFY(QFileInfo(QProjectDoc::archLockPath(folder)).isFile());
    // Nothing beside the folder goes into the file.
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(w->save());
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, back));
    QCOMPARE(back.refProjectArchive()->listFiles(), QStringList{QStringLiteral("modulo.bmp")});

    // Save As: the folder and its lock take the new name.
    const QString renamed = m_dir.filePath(QStringLiteral("blocco/nuovo.orv"));
    m_saveAnswers = {renamed};
    QVERIFY(w->saveAs());
    const QString moved = w->projectDoc()->getProjArchDir();
    QVERIFY(moved != folder);
    QVERIFY(QFileInfo(moved).fileName().startsWith(QStringLiteral("nuovo.orv_arch")));
    QVERIFY(QFileInfo(QProjectDoc::archLockPath(moved)).isFile());
    QVERIFY(!QFileInfo::exists(QProjectDoc::archLockPath(folder)));
    QVERIFY(!QFileInfo::exists(folder));

    // Left over by a program that is gone: a folder with a lock nobody
    // holds, and a lock whose folder is gone. Both go at a start; the open
    // project's folder stays.
    const QString stale = root + QStringLiteral("/lasciato.orv_arch3");
    QVERIFY(QDir().mkpath(stale));
    for (const QString &f : {stale + QStringLiteral("/a.pat"), QProjectDoc::archLockPath(stale),
                             root + QStringLiteral("/solo.orv_arch4.lock")}) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("12345\nOrvando\nhost\n");
    }
    {
        QOrvandoMainWindow other(&m_scene);
        other.cleanProjectArchive();
    }
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(!QFileInfo::exists(QProjectDoc::archLockPath(stale)));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/solo.orv_arch4.lock")));
    QCOMPARE(contentOf(moved + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    QVERIFY(QFileInfo(QProjectDoc::archLockPath(moved)).isFile());

    // A number whose lock another holder keeps is never taken, though its
    // folder is gone.
    QLockFile foreign(root + QStringLiteral("/vecchio.orv_arch1.lock"));
    QVERIFY(foreign.tryLock(0));
    std::unique_ptr<QProjectChildWindow> second(newWindow());
    QVERIFY(second->loadFile(path));
    QVERIFY(second->projectDoc()->getProjArchDir() != root + QStringLiteral("/vecchio.orv_arch1"));
    QVERIFY(QFileInfo(second->projectDoc()->getProjArchDir()).isDir());
    QVERIFY(second->closeChild());
    second.release();
    QVERIFY(w->closeChild());
    w.release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!QFileInfo::exists(moved));
    QVERIFY(!QFileInfo::exists(QProjectDoc::archLockPath(moved)));
}

// The archive folder replaced by a link to a user's folder (a private key in
// it) while the project is open: "Salva con nome" packed the user's files
// into the project in place of its own, with no word. The folder is read
// only as an entry of the archive root, never through a link: the save is
// refused and says why, nothing is written, the user's folder stays as it
// was. The link gone and the folder back, the save carries the project's
// own files.
void TstProjectLifeCycle::archiveFolderSwappedForALink()
{
    const QString path = m_dir.filePath(QStringLiteral("scambiata/progetto.orv"));
    QVERIFY(writeProjectWithModule(path));
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path));
    QVERIFY(w->openSharedFile(path));
    const QString folder = w->projectDoc()->getProjArchDir();
    QCOMPARE(contentOf(folder + QStringLiteral("/modulo.bmp")), QByteArray("BM1234"));
    QTemporaryDir user;
    QVERIFY(user.isValid());
    const QByteArray key("-----BEGIN OPENSSH PRIVATE KEY-----\n");
    {
        QFile f(user.filePath(QStringLiteral("id_ed25519")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(key) == key.size());
    }
    const QString aside = m_dir.filePath(QStringLiteral("scambiata/accantonata"));
    QVERIFY(QDir().rename(folder, aside));
    QVERIFY(QFile::link(user.path(), folder));

    const QString copy = m_dir.filePath(QStringLiteral("scambiata/copia.orv"));
    m_saveAnswers = {copy};
    m_prompts.clear();
    w->setModified(true, QProjectChildWindow::eModMemo);
    QVERIFY(!w->saveAs());
    QVERIFY(w->isModified());
    QVERIFY(!QFileInfo::exists(copy));
    const QString shown = lastMessage();
    QVERIFY2(shown.contains(QDir::toNativeSeparators(folder)) && shown.contains(QStringLiteral("collegamento")),
             qPrintable(shown));
    QCOMPARE(QDir(user.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("id_ed25519")});
    QCOMPARE(contentOf(user.filePath(QStringLiteral("id_ed25519"))), key);
    // The close removes nothing through the link either.
    QVERIFY(!w->projectDoc()->deleteProjArch());
    QVERIFY(QFileInfo(folder).isSymLink());
    QCOMPARE(contentOf(user.filePath(QStringLiteral("id_ed25519"))), key);

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(aside, folder));
    m_saveAnswers = {copy};
    QVERIFY(w->saveAs());
    QProjectDoc back;
    QVERIFY(QOrvandoDoc::loadProjectFile(copy, back));
    QCOMPARE(back.refProjectArchive()->listFiles(), QStringList{QStringLiteral("modulo.bmp")});
    QVERIFY(w->closeChild());
    w.release(); // deletes itself on close
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstProjectLifeCycle::archiveFolderSwappedWhileMade_data()
{
    QTest::addColumn<QString>("way"); // "open", or "restore" at a save that finds the folder gone
    QTest::addColumn<int>("rounds");
    QTest::newRow("the open") << "open" << 20;
    QTest::newRow("the restore at the save") << "restore" << 20;
}

// The archive folder exchanged for a link to a user's folder (files of the
// archive's names in it) by another process over and over while the open
// or a save's restore makes it and unpacks the archive, here a thread's
// doing. Made by its name and filled by path, the user's files were
// replaced in many rounds; made and opened at once through the archive
// root and filled through the folder's own descriptor, exclusively, the
// user's folder stays whole in every round (the open or the save then
// either has its folder or says why it has none).
void TstProjectLifeCycle::archiveFolderSwappedWhileMade()
{
    QFETCH(QString, way);
    QFETCH(int, rounds);
    const QString path = m_dir.filePath(QStringLiteral("scambiocontinuo-%1/progetto.orv").arg(way));
    constexpr int files = 64;
    QVERIFY(writeProjectWithFiles(path, files));
    const QString folder = QProjectDoc::defaultArchRoot() + QStringLiteral("/progetto.orv_arch1");
    QVERIFY(!QFileInfo::exists(folder));
    QTemporaryDir user;
    QVERIFY(user.isValid());
    QStringList names{QStringLiteral("modulo.bmp")};
    for (int i = 0; i < files; ++i)
        names << QStringLiteral("f%1.pat").arg(i, 2, 10, QLatin1Char('0'));
    const auto touched = [&]() {
        for (const QString &name : std::as_const(names))
            if (contentOf(user.filePath(name)) != QByteArray("utente"))
                return true;
        return false;
    };
    const QString swap = m_dir.filePath(QStringLiteral("scambiocontinuo-%1/scambio").arg(way));
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray swapName = QFile::encodeName(swap);
    // After a round the folder is a folder again at its name, the link gone.
    const auto settle = [&]() {
        if (QFileInfo(folder).isSymLink()) {
            QFile::remove(folder);
            if (QFileInfo(swap).isDir())
                QFile::rename(swap, folder);
        }
        QFile::remove(swap);
    };
    std::unique_ptr<QProjectChildWindow> kept;
    if (way == QLatin1String("restore")) {
        kept.reset(newWindow());
        QVERIFY(kept->loadFile(path));
        QVERIFY(kept->openSharedFile(path));
        QCOMPARE(kept->projectDoc()->getProjArchDir(), folder);
        m_questionAnswer = 0; // "Ripristina e salva"
    }
    int lostRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &name : std::as_const(names)) {
            QFile f(user.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("utente") == 6);
        }
        if (kept) {
            QVERIFY(QDir(folder).removeRecursively());
            kept->setModified(true, QProjectChildWindow::eModMemo);
        }
        QVERIFY(QFile::link(user.path(), swap));
        std::atomic<bool> stop{false};
        std::thread swapper([&]() {
            while (!stop)
                ::renameat2(AT_FDCWD, folderName.constData(), AT_FDCWD, swapName.constData(), RENAME_EXCHANGE);
        });
        if (kept) {
            kept->save();
        } else {
            std::unique_ptr<QProjectChildWindow> w(newWindow());
            w->loadFile(path);
            stop = true;
            swapper.join();
            settle();
            // The window lets its folder's lock go; the folder goes too,
            // so that the next round makes it again under the same name.
            w.reset();
            QDir(folder).removeRecursively();
        }
        stop = true;
        if (swapper.joinable())
            swapper.join();
        settle();
        if (touched())
            ++lostRounds;
    }
    if (kept) {
        kept->setModified(false, 0);
        kept->projectDoc()->deleteProjArch();
    }
    QVERIFY2(lostRounds == 0, qPrintable(QStringLiteral("the user's files were written in %1 rounds of %2")
                                             .arg(lostRounds)
                                             .arg(rounds)));
}

void TstProjectLifeCycle::loadRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QByteArray() << QString() << "non esiste";
    QTest::newRow("not a project") << QByteArray("ORV1 this is not a project") << QString()
                                   << "non è un file di questo tipo";
    QTest::newRow("another machine") << QByteArray() << "OTHER-9" << "altra macchina";
    // A record damaged inside its block: the message names the block.
    QTest::newRow("damaged block") << QByteArray("MTRX") << QString() << "blocco MTRX";
    QTest::newRow("newer format") << QByteArray("version") << QString() << "9.0";
    // A body that unpacks to the project and then zeros: no writer makes a
    // block of tag 0; the message names the byte where the zeros start.
    QTest::newRow("zeros after the body") << QByteArray("zeros") << QString() << "etichetta 0";
    QTest::newRow("more newer blocks than a file keeps") << QByteArray("newer") << QString() << "blocco NEWB";
}

void TstProjectLifeCycle::loadRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, machine);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(QStringLiteral("refused/%1.orv").arg(QTest::currentDataTag()));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString refusedAt;
    if (content == "zeros" || content == "newer") {
        std::unique_ptr<QProjectChildWindow> maker(newWindow());
        QVERIFY(testsupport::openDemoProject(maker.get(), 8));
        maker->projectDoc()->compileHeader();
        QVERIFY(QOrvDocFile::saveProject(path, *maker->projectDoc(), true));
        const QOrvDocBlockList newer = newerBlocks(QOrvDocReader::maxUnknownBlocks + 1);
        QOrvDocWriter blocks;
        blocks.blocks(newer);
        // One block past the limit, or 64 kB of zeros (8192 blocks of tag 0).
        const qsizetype body = appendToBody(path, content == "zeros" ? QByteArray(64 * 1024, '\0') : blocks.data());
        QVERIFY(body > 0);
        QOrvDocWriter kept;
        kept.blocks(newer.mid(0, QOrvDocReader::maxUnknownBlocks));
        refusedAt = QStringLiteral("byte %1:").arg(body + (content == "zeros" ? 0 : kept.size()));
    } else if (content == "MTRX" || content == "version") {
        // A real project of the demo machine, then damaged with its checksums right.
        std::unique_ptr<QProjectChildWindow> maker(newWindow());
        QVERIFY(testsupport::openDemoProject(maker.get(), 8));
        maker->projectDoc()->compileHeader();
        QVERIFY(QOrvDocFile::saveProject(path, *maker->projectDoc(), false));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        if (content == "version") {
            bytes[8] = char(9);
            const qsizetype hcrcAt = 16 + qsizetype(qFromLittleEndian<quint32>(bytes.constData() + 12));
            qToLittleEndian<quint32>(QOrvDocFile::crc32(bytes.constData(), hcrcAt), bytes.data() + hcrcAt);
        } else {
            const qsizetype at = bytes.indexOf(QByteArray("MTRX"));
            QVERIFY(at > 0);
            qToLittleEndian<quint32>(0xffffffffu, bytes.data() + at + 8);
        }
        qToLittleEndian<quint32>(QOrvDocFile::crc32(bytes.constData(), bytes.size() - 4),
                                 bytes.data() + bytes.size() - 4);
        f.seek(0);
        f.write(bytes);
    } else if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    } else if (!machine.isEmpty()) {
        QMachineInfo info;
        info.m_strMachineName = machine;
        info.m_nNeedles = 24;
        info.m_nFeeds = 8;
        QProjectDoc doc;
        QVERIFY(doc.initProject(info, 8, QStringLiteral("x.orv")));
        doc.compileHeader();
        QVERIFY(QOrvandoDoc::saveProjectFile(path, doc));
    }
    const QByteArray before = contentOf(path);
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(!w->loadFile(path));
    QVERIFY(w->currentFile().isEmpty());
    QCOMPARE(m_prompts.size(), 1);
    QCOMPARE(m_prompts.first().icon, QMessageBox::Critical);
    QVERIFY2(m_prompts.first().text.contains(reason), qPrintable(m_prompts.first().text));
    QVERIFY2(m_prompts.first().text.contains(QDir::toNativeSeparators(path)), qPrintable(m_prompts.first().text));
    QVERIFY2(m_prompts.first().text.contains(refusedAt), qPrintable(m_prompts.first().text));
    // The refused file is left as it was.
    if (QFileInfo::exists(path)) {
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }
}

// A project of a newer version with as many blocks unknown here as a file
// may keep: opened, drawn on and saved as a user does, its file read back
// still carries every one of them.
void TstProjectLifeCycle::newerBlocksUpToTheLimitAreSavedBack()
{
    const QString path = m_dir.filePath(QStringLiteral("newer/Nuovo.orv"));
    const QOrvDocBlockList newer = newerBlocks(QOrvDocReader::maxUnknownBlocks);
    {
        std::unique_ptr<QProjectChildWindow> maker(newWindow());
        QVERIFY(testsupport::openDemoProject(maker.get(), 24));
        maker->setCurrentFile(path, false);
        maker->setModified(true, QProjectChildWindow::eModNewProject);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(maker->writeProject(path));
        maker->projectDoc()->deleteProjArch();
    }
    QOrvDocWriter blocks;
    blocks.blocks(newer);
    QVERIFY(appendToBody(path, blocks.data()) > 0);
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(w->loadFile(path) && w->openSharedFile(path));
    QCOMPARE(w->projectDoc()->unknownBlocks(), newer);

    HBITMAP plane = w->projectImage()->arPlane[0];
    OrvDibScanLine(plane, 0)[0] = 7;
    ToolsSyncPlaneDIB(w->projectImage()->toolsDoc(), 0, plane);
    w->setModified(true, QProjectChildWindow::eModPlane);
    QVERIFY(w->save());
    QProjectDoc back;
    QString error;
    QVERIFY2(QOrvandoDoc::loadProjectFile(path, back, &error), qPrintable(error));
    QCOMPARE(int(back.refMatrixPixel()->pixelPaletteIndex(0, 0, 0)), 7);
    QCOMPARE(back.unknownBlocks(), newer);
    w->projectDoc()->deleteProjArch();
}

// A project whose machine description is damaged: the machine advisor says
// which file and why, and the project is not opened.
void TstProjectLifeCycle::brokenMachineSaysWhy()
{
    const QString path = m_dir.filePath(QStringLiteral("machine-broken.orv"));
    {
        std::unique_ptr<QProjectChildWindow> maker(newWindow());
        QVERIFY(testsupport::openDemoProject(maker.get(), 8));
        maker->projectDoc()->compileHeader();
        QVERIFY(QOrvDocFile::saveProject(path, *maker->projectDoc(), false));
    }
    const QString description = QDir(testsupport::machinePath()).filePath(QStringLiteral("Data/machine.json"));
    QFile file(description);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    file.close();
    auto restore = qScopeGuard([&] {
        QFile f(description);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(kept);
    });
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{");
    file.close();
    m_advisors.clear();
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(!w->loadFile(path));
    QCOMPARE(m_advisors.size(), 1);
    QCOMPARE(m_advisors.first().advisor, QStringLiteral("execMachineFilesAdvisor"));
    QVERIFY2(m_advisors.first().message.contains(QStringLiteral("JSON non valido")), qPrintable(m_advisors.first().message));
    QVERIFY2(m_advisors.first().message.contains(QDir::toNativeSeparators(description)),
             qPrintable(m_advisors.first().message));
}

void TstProjectLifeCycle::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("Salva") << 0 << true << true;
    QTest::newRow("Esci") << 1 << true << false;
    QTest::newRow("Annulla") << 2 << false << false;
}

void TstProjectLifeCycle::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    const QString path = m_dir.filePath(QStringLiteral("close/%1.orv").arg(QTest::currentDataTag()));
    QProjectChildWindow *w = savedProject(path);
    QVERIFY(w);
    // The content tells whether it was written (the revision moves on); a
    // file time may not change within the file system's resolution.
    const QByteArray before = contentOf(path);
    QVERIFY(!before.isEmpty());
    w->setModified(true, QProjectChildWindow::eModPlane);
    m_questionAnswer = answer;
    QPointer<QProjectChildWindow> guard(w);
    QCOMPARE(w->closeChild(), closes);
    QCOMPARE(m_prompts.size(), 1);
    QCOMPARE(m_prompts.first().choices, (QStringList{"Salva", "Esci", "Annulla"}));
    QCOMPARE(contentOf(path) != before, written);
    // The lock goes only with the window.
    QCOMPARE(QFileSharing().TstFileLocked(path),
             int(closes ? QFileSharing::eLockFree : QFileSharing::eLockHeldHere));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(guard.isNull(), closes);
    delete guard.data();
}

void TstProjectLifeCycle::memoAndReport()
{
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    w->projectDoc()->refDocInfo()->setMemo(QStringLiteral("memo"));
    QDlgProjectMemo::setTestHook([](QDlgProjectMemo &) { return int(QDialog::Accepted); });
    QVERIFY(w->editMemo());
    QVERIFY(!w->isModified()); // accepted without a change
    QDlgProjectMemo::setTestHook([](QDlgProjectMemo &d) {
        d.setMemoText(QStringLiteral("changed"));
        return int(QDialog::Accepted);
    });
    QVERIFY(w->editMemo());
    QCOMPARE(w->modificationKinds(), int(QProjectChildWindow::eModMemo));

    w->setModified(false, 0);
    QDlgReport::setTestHook([](QDlgReport &d) {
        d.setTitleText(QStringLiteral("Titolo"));
        return int(QDialog::Accepted);
    });
    QVERIFY(w->showReport());
    QCOMPARE(w->modificationKinds(), int(QProjectChildWindow::eModMemo));
}

void TstProjectLifeCycle::memoIsReadOnlyWhileTheArticleIsBuilt_data()
{
    QTest::addColumn<bool>("articleBuildOpen");
    QTest::newRow("editable") << false;
    QTest::newRow("article build open") << true;
}

// While the article is being built the memo is shown, not changed: neither
// through the dialog's setter nor through its text field, even accepted.
void TstProjectLifeCycle::memoIsReadOnlyWhileTheArticleIsBuilt()
{
    QFETCH(bool, articleBuildOpen);
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    QDocInfo *info = w->projectDoc()->refDocInfo();
    info->setMemo(QStringLiteral("prima"));

    QDlgProjectMemo dialog(w->orvandoDoc(), w.get(), articleBuildOpen);
    auto *field = dialog.findChild<QPlainTextEdit *>(QStringLiteral("ediMemo"));
    QVERIFY(field);
    QCOMPARE(field->isReadOnly(), articleBuildOpen);
    dialog.setMemoText(QStringLiteral("dal setter"));
    QCOMPARE(dialog.memoText(), articleBuildOpen ? QStringLiteral("prima") : QStringLiteral("dal setter"));
    field->setPlainText(QStringLiteral("dal campo"));
    dialog.accept();
    QCOMPARE(info->getMemo(), articleBuildOpen ? QStringLiteral("prima") : QStringLiteral("dal campo"));
}

void TstProjectLifeCycle::abandonedDerivationRollsBack()
{
    std::unique_ptr<QProjectChildWindow> w(newWindow());
    QVERIFY(testsupport::openDemoProject(w.get(), 16));
    const QSize before = w->projectDoc()->getSize();
    // User points, as the command editor places them: the snapshot copies
    // them apart and the rollback brings them back.
    for (int i = 0; i < 3; ++i) {
        auto *d = new QCommandDevice;
        d->cmdKind = QCommandDevice::KindPoint;
        d->line = w->projectDoc()->getCaricoLines() + i;
        d->needle = 5 * i;
        d->value = 40 + i;
        d->userFlag = 1;
        w->projectDoc()->refCommands()->insertCommandPoint(1, d->needle, d->line, d);
    }
    const QCommand commands(*w->projectDoc()->refCommands());
    w->snapshotSourceDoc();
    QVERIFY(w->sourceProjectDoc());
    QVERIFY(*w->sourceProjectDoc()->refCommands() == commands);
    QVERIFY(w->projectDoc()->resizeMatrixPixel(before.width(), before.height() + 8));
    w->projectDoc()->refCommands()->clearCommands();
    w->finishCreateSize(false);
    QCOMPARE(w->projectDoc()->getSize(), before);
    QVERIFY(*w->projectDoc()->refCommands() == commands);
    QVERIFY(w->projectImage()->toolsDoc() > 0);
    QCOMPARE(w->projectImage()->hBitmapPlane(0)->height, before.height());
    QVERIFY(m_advisors.isEmpty());
}

void TstProjectLifeCycle::planeImageExport_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("BMP") << "BMP";
    QTest::newRow("JPG") << "JPG";
}

void TstProjectLifeCycle::planeImageExport()
{
    QFETCH(QString, format);
    const QString path = m_dir.filePath(QStringLiteral("export/Picture.orv"));
    std::unique_ptr<QProjectChildWindow> w(savedProject(path));
    QVERIFY(w);
    const QString out = m_dir.filePath(QStringLiteral("export/out"));
    QDir().mkpath(out);
    QVERIFY(w->exportPlaneImage(out, format));
    const QImage image(out + QStringLiteral("/Picture.") + format);
    QCOMPARE(image.size(), QSize(w->projectDoc()->getWidth(), w->projectDoc()->getHeight()));
    // A folder that does not exist: false, nothing claimed, and why.
    QString why;
    QVERIFY(!w->exportPlaneImage(out + QStringLiteral("/missing"), format, &why));
    QVERIFY2(why.contains(QDir::toNativeSeparators(out + QStringLiteral("/missing/Picture.") + format)), qPrintable(why));
    w->projectDoc()->deleteProjArch();
}

QTEST_MAIN(TstProjectLifeCycle)
#include "tst_projectlifecycle.moc"
