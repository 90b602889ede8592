// Codification of the demo project from its window, through the real shell
// program, to each target (hard disk, machine, USB through a mount list that
// stands for the system's); the coded program read back and checked against
// the project's cells and commands; failures that must copy nothing.

#include "support/demomachine.h"
#include "support/programfolder.h"
#include "support/readonlyfolder.h"

#include <QtTest>

#include "core/qimuvoshell.h"
#include "app/qorvandomainwindow.h"
#include "core/qorvandoprompt.h"
#include "core/qcodedexport.h"
#include "qcodedprogram.h"
#include "qcommand.h"
#include "qdlgprogressbarinfo.h"
#include "qorvandocod.h"
#include "qorvandocom.h"
#include "qorvandomdiarea.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QGraphicsScene>
#include <QPointer>

#include <memory>
#include <vector>

// Runs whole codifications of one demo project and checks what reaches the target, what the
// progress window says and what is left behind after a failure. codify() starts a request to the
// shell program, pollToEnd() stands in for the processing timer until the answer has been handled,
// and checkAgainstProject() compares the file read back with the project in memory. The main
// window, the project window and the machine folder are set up once and shared, so a test that
// damages the folder has to restore it. Hooks answer the message boxes and choosers, and init()
// clears what they recorded.
class TstCodify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void codifiedToEachTarget_data();
    void codifiedToEachTarget();
    void failureCopiesNothing_data();
    void failureCopiesNothing();
    void stagingFailureSaysWhy();
    void windowClosedWhileChoosingTheFolder_data();
    void windowClosedWhileChoosingTheFolder();
    void secondRequestWhileWaitingIsRefused();
    void deviceDrawingInstalled();
    void deviceDrawingNotSentWhenItsCopyFails();
    void failedSendShowsAsFailure();
    void answerLines_data();
    void answerLines();
    void codifiedModeNotSavedStaysToSave_data();
    void codifiedModeNotSavedStaysToSave();

private:
    QString machine() const { return testsupport::machinePath(); }
    // Ends with a slash, so file names are appended to it directly.
    QString codeCod() const { return machine() + QStringLiteral("/Code/Cod/"); }
    QString shellPath() const
    {
        return machine() + QOrvandoCom::appExeFolder() + QOrvandoCom::appExeMshellFolder() + QLatin1Char('/')
               + QOrvandoCom::muvoraShellProcess();
    }
    // Polls as the processing timer would, until the poll ends.
    void pollToEnd();
    void checkAgainstProject(const QCodedProgram &program);

    QGraphicsScene m_scene;
    QOrvandoMainWindow *m_main = nullptr;
    // The project window most tests work on. It is not deleted here: cleanupTestCase() deletes
    // just the main window that created it.
    QProjectChildWindow *m_child = nullptr;
    // Target folders are made in here and outlive a single test, so files left in them can be met
    // by later rows. The tree is removed when the test object is destroyed.
    QTemporaryDir m_targets;
    QStringList m_infos;
    QList<QOrvandoPromptRequest> m_errors; // the error boxes shown
    QStringList m_warnings;                // the warnings shown
    QString m_saveAnswer;                  // what the save chooser answers (empty: cancelled)
    // Empty except while windowClosedWhileChoosingTheFolder() runs. That test's function refers to
    // its local variables, so it has to be taken out again before the test returns.
    std::function<QVariant(const QOrvandoPromptRequest &)> m_onFolder; // answers the folder chooser
};

void TstCodify::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    const QString shell = testsupport::programPath(QOrvandoCom::muvoraShellProcess());
    // QFile::copy() does not overwrite, so a program left by an earlier run has to go first.
    QFile::remove(shellPath());
    QVERIFY2(QFile::copy(shell, shellPath()), qPrintable(shell));
    // Answers a message box with its default button, so no box waits for a user, and keeps the
    // texts of the information boxes alone.
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("ShowInfoMessage"))
            m_infos.append(r.message);
        return int(r.defaultButton);
    });
    // Records error and warning boxes and answers the two choosers. Whatever is not handled here
    // gets an invalid QVariant; an empty m_saveAnswer counts as a cancelled Save As.
    QOrvandoPrompt::setTestHook([this](const QOrvandoPromptRequest &r) {
        if (r.kind == QOrvandoPromptRequest::eMessage && r.icon == QMessageBox::Critical)
            m_errors.append(r);
        if (r.kind == QOrvandoPromptRequest::eMessage && r.icon == QMessageBox::Warning)
            m_warnings.append(r.text);
        if (r.kind == QOrvandoPromptRequest::eSaveFile)
            return QVariant(m_saveAnswer);
        if (r.kind == QOrvandoPromptRequest::eFolder && m_onFolder)
            return m_onFolder(r);
        return QVariant();
    });
    m_main = new QOrvandoMainWindow(&m_scene);
    m_main->postInit();
    // codify() needs a working link to the shell program, so a link that is not ready stops the
    // run here and not in each test.
    QVERIFY(m_main->muvoShell() && m_main->muvoShell()->isReady());
    m_child = m_main->createMdiChild(&m_scene);
    const QString path = QOrvandoCom::makeConfigGaugeDiamPath(machine() + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(),
                                                              QStringLiteral("LIN7-8-4"), 28, 13)
                         + QStringLiteral("/DEMO-Rombi.orv");
    QVERIFY2(m_child->loadFile(path), qPrintable(path));
    // Commands on known lines, to find them again in the coded program.
    QProjectDoc *p = m_child->projectDoc();
    // Type 4 at needle 100, three lines below the first line of the drawing. The commands exist in
    // memory only, so a coded program that holds them was made from the open project and not from
    // the file on disk.
    p->refCommands()->addCommandPoint(4, 100, p->projectElaLineIniDis() + 3)->value = 17;
    p->refCommands()->addCommandStep(1, 2)->value = 250;
    QVERIFY(m_targets.isValid());
}

void TstCodify::cleanupTestCase()
{
    // The choosers, volumes and hooks are static and would outlast this object, while the two
    // hooks use its fields. They are reset before the windows go.
    QProjectChildWindow::setFolderChooser({});
    QProjectChildWindow::clearUsbVolumes();
    QOrvandoMessageBox::setTestHook({});
    QOrvandoPrompt::setTestHook({});
    // A shell program still running gets up to ten seconds to end before its link is destroyed
    // with the main window. The null checks cover an initTestCase() that stopped early.
    if (m_main && m_main->muvoShell())
        m_main->muvoShell()->waitForFinished(10000);
    delete m_main;
}

void TstCodify::init()
{
    m_infos.clear();
    m_errors.clear();
    m_warnings.clear();
    m_saveAnswer.clear();
    // Runs before each test row. A request still under way from the row before would make the next
    // codify() be refused as busy.
    if (m_main->muvoShell()->isBusy())
        QVERIFY(m_main->muvoShell()->waitForFinished(10000));
}

void TstCodify::pollToEnd()
{
    QIMuvoShell *link = m_main->muvoShell();
    // One pass waits for the shell program and then reads its answer by hand. A codification can
    // take several passes, as when a send to the machine follows the coding; the limit of 100
    // turns an endless one into a failed check.
    for (int i = 0; i < 100 && m_child->isCodifying(); ++i) {
        link->waitForFinished(20000);
        m_child->pollCodeServer();
    }
    QVERIFY(!m_child->isCodifying());
    // The user may close the progress window only once the work has ended, whether well or badly.
    QVERIFY(m_child->progressDialog()->isCloseEnabled());
}

// Compares needle count, line count, two planes and the commands. Plane 0 covers just the rows of
// the drawing, which start at projectElaLineIniDis() in the program, while plane 5 covers the
// program from its first line to its last.
void TstCodify::checkAgainstProject(const QCodedProgram &program)
{
    const QProjectDoc *p = m_child->projectDoc();
    QCOMPARE(program.needles, p->getWidth());
    QCOMPARE(program.lines.size(), p->projectElaLines());
    // One byte per needle, row after row: in a drawing 200 needles wide, row 3 needle 10 is at 3 *
    // 200 + 10 = 610. The bytes are read as uchar below, because a plain char may be signed and
    // would turn 200 into -56.
    const QByteArray cyl = p->refMatrixPixel()->planeData(0);
    const int first = p->projectElaLineIniDis();
    // The program keeps its planes in an order of its own, so a plane number has to be turned into
    // a position before cells() is asked.
    const int plane = program.planeIndex(0);
    for (int row = 0; row < p->getHeight(); ++row) {
        const QVector<quint16> cells = program.cells(first + row, plane);
        for (int n = 0; n < p->getWidth(); ++n)
            if (cells.value(n) != uchar(cyl[qsizetype(row) * p->getWidth() + n]))
                QFAIL(qPrintable(QStringLiteral("row %1 needle %2 differs").arg(row).arg(n)));
    }
    // The elaborated stitch plane, line by line.
    const QVector<uchar> *mgl = const_cast<QProjectDoc *>(p)->refMglPlane();
    // Makes the unchecked at() below valid: the plane must exist and hold one byte per needle for
    // each line of the program, not just for the drawing's rows.
    QVERIFY(mgl && mgl->size() == qsizetype(p->getWidth()) * program.lines.size());
    const int stitch = program.planeIndex(5);
    for (int line = 0; line < program.lines.size(); ++line) {
        const QVector<quint16> cells = program.cells(line, stitch);
        for (int n = 0; n < p->getWidth(); ++n)
            if (cells.value(n) != mgl->at(qsizetype(line) * p->getWidth() + n))
                QFAIL(qPrintable(QStringLiteral("stitch line %1 needle %2 differs").arg(line).arg(n)));
    }
    // Every point command of the project on its line.
    const QCommand *cmds = p->refCommands();
    int points = 0;
    for (int type : cmds->listCommandPointsId())
        for (const QCommand::LineNeedle &ln : cmds->listCommandPoint(type)) {
            // The listed pairs hold the line first and the needle second, whereas
            // refCommandPoint() takes the needle before the line, hence the swapped order. Value
            // and mode are compared too, not just the position.
            const QCodedCommand c{QCodedProgram::FamilyPoint, quint16(type), ln.second,
                                  cmds->refCommandPoint(type, ln.second, ln.first)->value,
                                  cmds->refCommandPoint(type, ln.second, ln.first)->mode};
            // value() gives an empty line for a number past the end, so a command placed outside
            // the program fails the check and does not crash the test.
            QVERIFY(program.lines.value(ln.first).commands.contains(c));
            ++points;
        }
    // Without this a project that lists no commands would pass; the one added in initTestCase()
    // must be among those counted.
    QVERIFY(points >= 1);
    QVERIFY(program.lines[2 * p->projectFeeds()].commands.contains(
        QCodedCommand{QCodedProgram::FamilyStep, 1, -1, 250, 0}));
}

void TstCodify::codifiedToEachTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("at"); // what lies at the program's name there
    // The order of the rows matters. The first hard disk row expects the chooser to open in the
    // home folder, and the later one expects the folder this row exported to.
    QTest::newRow("hard disk") << 0 << QString();
    QTest::newRow("machine") << 1 << QString();
    QTest::newRow("USB drive") << 2 << QString();
    // A link there is replaced by the program: the file it points to keeps
    // its bytes, and nothing is made where a dangling one points.
    QTest::newRow("hard disk, its name a link to another file") << 0 << "link";
    QTest::newRow("USB drive, its name a dangling link") << 2 << "dangling";
}

void TstCodify::codifiedToEachTarget()
{
    QFETCH(int, target);
    QFETCH(QString, at);
    const QString name = QStringLiteral("DEMO-Rombi.cod");
    const QString hdd = m_targets.filePath(QStringLiteral("hdd"));
    const QString usb = m_targets.filePath(QStringLiteral("usb"));
    const QString sys = m_targets.filePath(QStringLiteral("sys"));
    // The sys folder imitates the system's list of block devices: one folder per disk, with a file
    // telling whether it is removable.
    QVERIFY(QDir().mkpath(hdd) && QDir().mkpath(usb) && QDir().mkpath(sys + QStringLiteral("/sdz")));
    const QString elsewhere = m_targets.filePath(QStringLiteral("altrove"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString letter = elsewhere + QStringLiteral("/lettera.txt");
    const QString nowhere = elsewhere + QStringLiteral("/nessuno.cod");
    const QByteArray letterBytes("the user's letter\n");
    if (!at.isEmpty()) {
        QFile f(letter);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(letterBytes);
        f.close();
        const QString link = (target == 0 ? hdd : usb) + QLatin1Char('/') + name;
        // QFile::link() fails if the name exists, so anything left there goes first. In the
        // dangling case the link points to nessuno.cod, which is not created.
        QFile::remove(link);
        QVERIFY(QFile::link(at == QLatin1String("link") ? letter : nowhere, link));
    }
    QFile flag(sys + QStringLiteral("/sdz/removable"));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    // A 1 marks the disk as removable, as on Linux. The partition /dev/sdz1 belongs to disk sdz;
    // sda has no folder here, so nothing calls it removable.
    flag.write("1\n");
    flag.close();
    // One removable drive and one fixed disk: the drive is taken without asking.
    QProjectChildWindow::setUsbVolumes({{usb, QStringLiteral("/dev/sdz1"), QStringLiteral("vfat")},
                                        {QStringLiteral("/"), QStringLiteral("/dev/sda1"), QStringLiteral("ext4")}},
                                       sys);
    QString startSeen;
    // Keeps the folder the chooser was asked to open in, which is compared once the export is
    // over.
    QProjectChildWindow::setFolderChooser([&](const QString &start) {
        startSeen = start;
        return target == 0 ? hdd : usb;
    });

    // Returns as soon as the request has started; the outcome is known only after pollToEnd().
    QVERIFY(m_child->codify(target));
    QVERIFY(m_child->isCodifying());
    QCOMPARE(m_child->codifyKind(), 1);
    pollToEnd();
    const QStringList lines = m_child->progressDialog()->lines();
    QVERIFY2(lines.contains(QStringLiteral("CodeOrvando : ") + QProjectChildWindow::tr("Inizio codifica macchina")),
             qPrintable(lines.join('\n')));
    QVERIFY(lines.contains(QDlgProgressBarInfo::messageText(20)));
    QCOMPARE(m_child->progressDialog()->windowTitle(), QStringLiteral("Codifica Progetto : DEMO-Rombi"));

    QString destination;
    // Sending to the machine is a further request to the shell program, and a finish status of 1
    // means it succeeded. The other two targets are written by the window itself, which reports
    // where the file went.
    if (target == 1) {
        QVERIFY(m_main->muvoShell()->waitForFinished(20000));
        QCOMPARE(m_main->muvoShell()->finishStatus(), 1);
        QVERIFY(lines.contains(QProjectChildWindow::tr("Programma trasmesso alla macchina")));
        destination = machine() + QStringLiteral("/Macchina/") + name;
    } else {
        destination = (target == 0 ? hdd : usb) + QLatin1Char('/') + name;
        QCOMPARE(m_child->codedDestination(), destination);
        // The hard disk's chooser starts where the last export went.
        QCOMPARE(startSeen, target == 2 ? usb : at.isEmpty() ? QDir::homePath() : hdd);
        QVERIFY2(m_infos.value(0).contains(QDir::toNativeSeparators(destination)), qPrintable(m_infos.join('|')));
        // Moved, not copied.
        const QString source = target == 0 ? codeCod() + name : machine() + QStringLiteral("/Code/D3P/Cod/") + name;
        // The coded file is taken from Code/Cod for the hard disk and from Code/D3P/Cod for USB;
        // neither may remain after a successful export.
        QVERIFY(!QFileInfo::exists(source));
    }
    if (!at.isEmpty()) {
        QVERIFY(!QFileInfo(destination).isSymLink());
        // Had the export written through the dangling link, nessuno.cod would now be listed beside
        // the letter. QDir::System makes the listing include broken links as well.
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("lettera.txt")});
        QFile f(letter);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), letterBytes);
    }
    QCodedProgram program;
    QString error;
    QVERIFY2(program.load(destination, &error), qPrintable(error));
    checkAgainstProject(program);
    // The target folders are shared between rows, so the program is taken away for the next one to
    // start without it.
    QFile::remove(destination);
}

void TstCodify::failureCopiesNothing_data()
{
    // The first column names the fault to set up and the second a text the progress window must
    // contain.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("shown");
    QTest::newRow("shell program missing") << "noshell" << QProjectChildWindow::tr("Impossibile attivare il processo server");
    QTest::newRow("code folder cannot be written") << "nocodefolder" << QDlgProgressBarInfo::messageText(25);
    QTest::newRow("target folder cannot be written") << "readonlytarget" << QProjectChildWindow::tr("Errore scrittura file");
    QTest::newRow("target name taken by a folder") << "takentarget" << QProjectChildWindow::tr("Errore scrittura file");
    // The shell program's reason, naming the file, reaches the window.
    QTest::newRow("device drawing cannot be written") << "nodevdrawing" << "DEMO-Rombi.ddv";
}

// Sets up one fault, codifies to the hard disk and undoes the fault before the main checks. A
// failed QVERIFY leaves the function at once, and the shared machine folder would otherwise stay
// damaged for the tests after it.
void TstCodify::failureCopiesNothing()
{
    QFETCH(QString, fault);
    QFETCH(QString, shown);
    const QString target = m_targets.filePath(QStringLiteral("fail-") + fault);
    QVERIFY(QDir().mkpath(target));
    QProjectChildWindow::setFolderChooser([&](const QString &) { return target; });
    const QString saved = shellPath() + QStringLiteral(".away");
    if (fault == QLatin1String("noshell"))
        QVERIFY(QFile::rename(shellPath(), saved));
    // Puts a plain file where the folder was, so nothing can be created below that path.
    if (fault == QLatin1String("nocodefolder")) {
        QVERIFY(QDir(codeCod()).removeRecursively());
        QFile blocker(machine() + QStringLiteral("/Code/Cod"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<testsupport::ReadOnlyFolder> readOnly;
    if (fault == QLatin1String("readonlytarget")) {
        readOnly = std::make_unique<testsupport::ReadOnlyFolder>(target);
        QVERIFY2(readOnly->ok(), qPrintable(readOnly->error()));
    }
    // The folder holds another one, because an empty folder could be removed to make room for the
    // file.
    if (fault == QLatin1String("takentarget"))
        QVERIFY(QDir().mkpath(target + QStringLiteral("/DEMO-Rombi.cod/dentro")));
    const QString devDrawing = machine() + QStringLiteral("/Code/Dis/DEMO-Rombi.ddv");
    if (fault == QLatin1String("nodevdrawing")) {
        QFile::remove(devDrawing);
        QVERIFY(QDir().mkpath(devDrawing + QStringLiteral("/dentro")));
    }

    // May return false, when the request could not even start; there is then nothing to poll. The
    // check further down allows that just for the fault without a shell program, since the others
    // show up later.
    const bool started = m_child->codify(0);
    if (started)
        pollToEnd();
    const QStringList lines = m_child->progressDialog()->lines();

    if (fault == QLatin1String("noshell"))
        QVERIFY(QFile::rename(saved, shellPath()));
    if (fault == QLatin1String("nocodefolder")) {
        QVERIFY(QFile::remove(machine() + QStringLiteral("/Code/Cod")));
        QVERIFY(QDir().mkpath(codeCod()));
    }
    if (fault == QLatin1String("nodevdrawing")) {
        QVERIFY(QDir(devDrawing).removeRecursively());
        QVERIFY2(lines.contains(QDlgProgressBarInfo::messageText(25)), qPrintable(lines.join('\n')));
    }
    // isFile() is needed because in one row a folder bears this name. The answer is kept before
    // the target's permissions are given back.
    const bool written = QFileInfo(target + QStringLiteral("/DEMO-Rombi.cod")).isFile();
    readOnly.reset();

    QVERIFY2(lines.join('\n').contains(shown), qPrintable(lines.join('\n')));
    QCOMPARE(started, fault != QLatin1String("noshell"));
    QVERIFY(!written);
    // Nothing reads as a success: the program is not said to be coded.
    QVERIFY2(!lines.contains(QDlgProgressBarInfo::messageText(20)), qPrintable(lines.join('\n')));
    if (fault == QLatin1String("readonlytarget") || fault == QLatin1String("takentarget")) {
        // An error box says why, naming the file that could not be written,
        // the progress window ends on the same error, and no box tells of a
        // success.
        const QString file = QDir::toNativeSeparators(target + QStringLiteral("/DEMO-Rombi.cod"));
        // Looks for one box with the right title, the write error at the start and the full file
        // name. Other error boxes do not disturb the search.
        bool told = false;
        for (const QOrvandoPromptRequest &r : std::as_const(m_errors))
            told = told || (r.title == QCodedExport::tr("Errore")
                            && r.text.startsWith(QCodedExport::tr("Errore scrittura file")) && r.text.contains(file));
        QVERIFY2(told, qPrintable(QStringLiteral("%1 error boxes").arg(m_errors.size())));
        QCOMPARE(m_infos, QStringList());
        QVERIFY(m_child->progressDialog()->errorCount() > 0);
        QVERIFY2(lines.last().startsWith(QCodedExport::tr("Errore scrittura file")), qPrintable(lines.last()));
        // The coding itself succeeded and only the move failed, so the coded file must still be in
        // the code folder.
        QVERIFY(QFileInfo::exists(codeCod() + QStringLiteral("DEMO-Rombi.cod"))); // stays for another try
    }
}

void TstCodify::stagingFailureSaysWhy()
{
    // The program cannot be staged for the shell program: its name is taken
    // by a folder. The progress window says so, with the reason naming the
    // file, and no request starts.
    const QString stage = machine() + QStringLiteral("/Code/DEMO-Rombi.cwk");
    // A file staged by an earlier test would prevent the folder from being made under the same
    // name. The inner folder keeps it from being removed as an empty one.
    QFile::remove(stage);
    QVERIFY(QDir().mkpath(stage + QStringLiteral("/dentro")));
    const bool started = m_child->codify(0);
    const QStringList lines = m_child->progressDialog()->lines();
    // Cleared away before the checks, so that a failed one does not block staging for the tests
    // that follow.
    QVERIFY(QDir(stage).removeRecursively());
    QVERIFY(!started);
    QVERIFY(!m_child->isCodifying());
    QVERIFY(!m_main->muvoShell()->isBusy());
    // The progress line consists of the general message, a line break and then the reason.
    // Matching the break as well ensures that a reason follows.
    const QString expected = QDlgProgressBarInfo::messageText(QOrvandoCod::MsgWriteFailed) + QLatin1Char('\n');
    bool told = false;
    for (const QString &line : lines)
        told = told || (line.startsWith(expected) && line.contains(QDir::toNativeSeparators(stage)));
    QVERIFY2(told, qPrintable(lines.join('|')));
    QVERIFY(m_child->progressDialog()->errorCount() > 0);
    QVERIFY(m_child->progressDialog()->isCloseEnabled());
}

void TstCodify::windowClosedWhileChoosingTheFolder_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("hard disk") << 0;
    QTest::newRow("USB drive") << 2;
}

void TstCodify::windowClosedWhileChoosingTheFolder()
{
    // The folder is asked for after the shell program's success, from the
    // poll's timer; the user closes the project window while the chooser is
    // open. The export ends there and the program goes on.
    QFETCH(int, target);
    const QString name = QStringLiteral("DEMO-Rombi.cod");
    const QString chosen = m_targets.filePath(QStringLiteral("closed%1").arg(target));
    const QString usb = m_targets.filePath(QStringLiteral("closedusb"));
    const QString sys = m_targets.filePath(QStringLiteral("closedsys"));
    QVERIFY(QDir().mkpath(chosen) && QDir().mkpath(usb) && QDir().mkpath(sys + QStringLiteral("/sdz")));
    QFile flag(sys + QStringLiteral("/sdz/removable"));
    QVERIFY(flag.open(QIODevice::WriteOnly));
    flag.write("1\n");
    flag.close();
    QProjectChildWindow::setUsbVolumes({{usb, QStringLiteral("/dev/sdz1"), QStringLiteral("vfat")}}, sys);
    // With no replacement set, the window opens its own folder prompt, which reaches m_onFolder
    // through the prompt hook.
    QProjectChildWindow::setFolderChooser({}); // the program's own chooser
    // Both remembered folders are emptied, so that any path found at the end must have been stored
    // by the abandoned export.
    QOrvandoRegistry().setHddPath(QString());
    QOrvandoRegistry().setUsbPath(QString());

    // A second window on the same project, because this one is destroyed during the test and
    // m_child is still needed. The QPointer becomes null when that happens.
    QPointer<QProjectChildWindow> window = m_main->createMdiChild(&m_scene);
    QVERIFY(window);
    QVERIFY(window->loadFile(m_child->currentFile()));
    int asked = 0;
    bool childOfTheWindow = false;
    // Runs inside the window's own poll, in place of the user. It returns a valid folder once both
    // window and chooser are gone, which tempts the export to carry on; if either survives, the
    // answer is a cancelled choice.
    m_onFolder = [&](const QOrvandoPromptRequest &r) -> QVariant {
        ++asked;
        QPointer<QDialog> chooser = r.dialog;
        childOfTheWindow = chooser && chooser->parentWidget() == window.data();
        window->close();
        // close() may leave the deletion to the event loop. Sending the deferred deletes here
        // destroys the window while its poll is still on the call stack, which is the case under
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Gone with its window: what it answers now must go nowhere.
        return chooser || window ? QVariant() : QVariant(chosen);
    };

    QVERIFY(window->codify(target));
    // Does not use pollToEnd(), which works on m_child. The window is tested before each use
    // because pollCodeServer() can return with it already destroyed.
    for (int i = 0; i < 100 && window && window->isCodifying(); ++i) {
        m_main->muvoShell()->waitForFinished(20000);
        window->pollCodeServer();
    }
    // Removed before the local variables it refers to go out of scope.
    m_onFolder = {};
    QCOMPARE(asked, 1);
    QVERIFY(childOfTheWindow);
    QVERIFY(!window);
    // Nothing moved, nothing remembered: the coded file waits in the machine folder.
    QCOMPARE(QDir(chosen).entryList(QDir::Files), QStringList());
    // The export stopped before the move, so the file stays where the coding for this target put
    // it.
    QVERIFY(QFileInfo::exists((target == 0 ? codeCod() : machine() + QStringLiteral("/Code/D3P/Cod/")) + name));
    QCOMPARE(QOrvandoRegistry().getHddPath(), QString());
    QCOMPARE(QOrvandoRegistry().getUsbPath(), QString());
    QCOMPARE(m_infos, QStringList());
    QCOMPARE(m_errors.size(), 0);
    // The program goes on: the other window codifies again.
    QVERIFY(!m_main->isShellWorkPending());
    QProjectChildWindow::setFolderChooser([&](const QString &) { return chosen; });
    QVERIFY(m_child->codify(target));
    pollToEnd();
    QVERIFY(QFileInfo(chosen + QLatin1Char('/') + name).isFile());
    QFile::remove(chosen + QLatin1Char('/') + name);
}

void TstCodify::secondRequestWhileWaitingIsRefused()
{
    // An empty folder means the choice was cancelled; the codification still runs to its end
    // without exporting.
    QProjectChildWindow::setFolderChooser([](const QString &) { return QString(); });
    QVERIFY(m_child->codify(0));
    QVERIFY(m_main->isShellWorkPending());
    // The second request is refused at once with the busy text and does not disturb the first,
    // which pollToEnd() completes below.
    QVERIFY(!m_child->codify(0));
    QVERIFY(m_infos.contains(QIMuvoShell::busyText()));
    {
        // The shell program has ended but the window has not read its answer
        // yet (its processing timer held back): the work is still pending.
        std::vector<std::unique_ptr<QSignalBlocker>> held;
        // Blocks the signals of the window's running timers, so a timeout cannot read the answer
        // early. The blockers are kept in the list and release the timers at the end of this
        // block.
        for (QTimer *timer : m_child->findChildren<QTimer *>())
            if (timer->isActive())
                held.push_back(std::make_unique<QSignalBlocker>(timer));
        QVERIFY(m_main->muvoShell()->waitForFinished(20000));
        // The link is idle as soon as the shell program ends, but the work counts as pending until
        // the window has read the answer. Code that asks isBusy() alone would take this moment for
        // free.
        QVERIFY(!m_main->muvoShell()->isBusy());
        QVERIFY(m_child->isCodifying());
        QVERIFY(m_main->isShellWorkPending());
    }
    pollToEnd();
    QVERIFY(!m_main->isShellWorkPending());
}

void TstCodify::deviceDrawingInstalled()
{
    // The codification leaves the device drawing in the code folder.
    QProjectChildWindow::setFolderChooser([](const QString &) { return QString(); });
    QVERIFY(m_child->codify(0));
    pollToEnd();
    const QString source = machine() + QStringLiteral("/Code/Dis/DEMO-Rombi") + QOrvandoCom::devDisFilesExt();
    QVERIFY(QFileInfo(source).isFile());
    // Starts a request of its own to the shell program, separate from the codification, so its end
    // has to be waited for before the copies are looked at.
    m_child->exportDisDevices();
    QVERIFY(m_main->muvoShell()->waitForFinished(20000));
    QCOMPARE(m_main->muvoShell()->finishStatus(), 1);
    QVERIFY(QFileInfo(QOrvandoCom::machineD3pDisegniDevDir() + QStringLiteral("/DEMO-Rombi")
                      + QOrvandoCom::devDisFilesExt())
                .isFile());
    QVERIFY(QFileInfo(QOrvandoCom::machineD3pCarcolDevDis() + QStringLiteral("/DEMO-Rombi")
                      + QOrvandoCom::devDisFilesExt())
                .isFile());
}

void TstCodify::deviceDrawingNotSentWhenItsCopyFails()
{
    QProjectChildWindow::setFolderChooser([](const QString &) { return QString(); });
    QVERIFY(m_child->codify(0));
    pollToEnd();
    const QString name = QStringLiteral("DEMO-Rombi") + QOrvandoCom::devDisFilesExt();
    const QString copy = QOrvandoCom::machineD3pDir() + QOrvandoCom::machineD3pDisegniDevDir() + QLatin1Char('/') + name;
    const QString installed = QOrvandoCom::machineD3pCarcolDevDis() + QLatin1Char('/') + name;
    // An earlier export may have left both files. The first would stop the folder below from being
    // made, and the second would look like a drawing sent by this test.
    QFile::remove(copy);
    QFile::remove(installed);
    // The copy's name is taken by a folder: the copy fails, so nothing is
    // sent (the machine would take whatever stood there before).
    QVERIFY(QDir().mkpath(copy + QStringLiteral("/dentro")));
    // The codification above may have shown boxes of its own; from here on the one error expected
    // must come from the export.
    m_infos.clear();
    m_errors.clear();
    m_child->exportDisDevices();
    // An idle link shows that the failed copy ended the export before any request was made.
    QVERIFY(!m_main->muvoShell()->isBusy());
    QVERIFY(!QFileInfo::exists(installed));
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().text.startsWith(QCodedExport::tr("Errore scrittura file"))
                 && m_errors.first().text.contains(QDir::toNativeSeparators(copy)),
             qPrintable(m_errors.first().text));
    QVERIFY(QDir(copy).removeRecursively());
}

void TstCodify::failedSendShowsAsFailure()
{
    // The machine cannot be reached: its folder is a plain file.
    const QString side = machine() + QStringLiteral("/Macchina");
    QVERIFY(QDir(side).removeRecursively());
    QFile blocker(side);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The coding succeeds and the send after it fails, so the progress window must report that
    // failure and not the transmission.
    QVERIFY(m_child->codify(1));
    pollToEnd();
    const QStringList lines = m_child->progressDialog()->lines();
    // The machine's folder is put back before the checks, as later tests may need it.
    QFile::remove(side);
    QVERIFY(QDir().mkpath(side));
    QVERIFY2(lines.contains(QProjectChildWindow::tr("Trasmissione del programma alla macchina non riuscita")),
             qPrintable(lines.join('\n')));
    QVERIFY(!lines.contains(QProjectChildWindow::tr("Programma trasmesso alla macchina")));
    QVERIFY(m_child->progressDialog()->errorCount() > 0);
}

void TstCodify::answerLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    // The line contains the words of two rules, Hard Disk and Elaborazione. The rules are tried in
    // order, and the one for Hard Disk comes first.
    QTest::newRow("first rule wins") << "Hard Disk Elaborazione" << QProjectChildWindow::tr("Generazione codificato terminata");
    QTest::newRow("elaboration") << "Elaborazione X" << QProjectChildWindow::tr("Generazione codificato in corso");
    // Keeps what lies between the first closing parenthesis and the next opening one, here " 0:12
    // " with its spaces, and puts the translated label in front. The unit and the estimate in
    // parentheses are dropped.
    QTest::newRow("time") << "Tempo (min:sec) 0:12 (stima)" << QProjectChildWindow::tr("Tempo Articolo ") + " 0:12 ";
    QTest::newRow("time without parentheses") << "Tempo 12" << "Tempo 12";
    // With no second opening parenthesis the end of the time cannot be found, so the line is shown
    // as it came.
    QTest::newRow("time without a second parenthesis") << "Tempo (a) b" << "Tempo (a) b";
    QTest::newRow("other") << "qualcosa" << "qualcosa";
}

void TstCodify::answerLines()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QCOMPARE(QProjectChildWindow::answerLineText(line), shown);
}

void TstCodify::codifiedModeNotSavedStaysToSave_data()
{
    QTest::addColumn<bool>("refused"); // the copy's name taken by a folder; else the chooser cancelled
    QTest::newRow("Save As cancelled") << false;
    QTest::newRow("the write refused") << true;
}

// A project last codified in free-command mode, codified normally: the mark
// changes and the project is saved (the demo project as a copy, through
// Save As). A save cancelled or refused leaves the window modified, and
// says so; its close then asks.
void TstCodify::codifiedModeNotSavedStaysToSave()
{
    QFETCH(bool, refused);
    QProjectDoc *p = m_child->projectDoc();
    // Set so that a normal codification has a mark to change, which is what triggers the save.
    p->setFreeCmdCoded(true);
    // Starts from a window with nothing to save, so that the modified state found at the end comes
    // from the codification.
    m_child->setModified(false, 0);
    if (refused) {
        // The name chosen for the copy is an existing folder, so the write is refused. In the
        // other row the answer stays empty from init(), which cancels the chooser.
        m_saveAnswer = m_targets.filePath(QStringLiteral("cartella/Copia.orv"));
        QVERIFY(QDir().mkpath(m_saveAnswer));
    }
    const QString hdd = m_targets.filePath(QStringLiteral("hdd"));
    QVERIFY(QDir().mkpath(hdd));
    QProjectChildWindow::setFolderChooser([&](const QString &) { return hdd; });
    QVERIFY(m_child->codify(0));
    pollToEnd();
    // The mark changes in memory even though the project could not be saved; that difference from
    // the file is what the window must still count as modified.
    QVERIFY(!p->isFreeCmdCoded());
    // A refused write brings an error box, whereas a cancelled chooser is the user's own choice
    // and brings none. The warning checked below appears in both cases.
    QCOMPARE(m_errors.isEmpty(), !refused);
    QVERIFY(m_child->isModified());
    QVERIFY(m_child->isWindowModified());
    QVERIFY2(!m_warnings.isEmpty() && m_warnings.last().contains(QStringLiteral("DEMO-Rombi.orv"))
                 && m_warnings.last().contains(QStringLiteral("non è stato salvato dopo la codifica")),
             qPrintable(m_warnings.join(QLatin1Char('|'))));
    // A Save As that did not succeed must not move the window to the new name.
    QVERIFY(m_child->currentFile().endsWith(QStringLiteral("/DEMO-Rombi.orv")));
    QFile::remove(hdd + QStringLiteral("/DEMO-Rombi.cod"));
    // The window is shared, so the modified state is cleared for the next row and for the closing
    // of the main window.
    m_child->setModified(false, 0);
}

QTEST_MAIN(TstCodify)
#include "tst_codify.moc"
