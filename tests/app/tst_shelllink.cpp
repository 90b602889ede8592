// The shell link and the shell program as two real processes on the real
// shared block: every operation, every final status, answers in order, a
// refused second request, a killed shell program, a stale block.

#include <QtTest>

#include "support/programfolder.h"

#include "muvorashellblock.h"
#include "qcodedprogram.h"
#include "qimuvoshell.h"
#include "qorvandocom.h"

#include <QSharedMemory>

#include <csignal>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const qint32 kEnv = 0x4C4E37;

QCodedProgram stagedProgram(quint32 revision)
{
    QCodedProgram p;
    p.envIdent = kEnv;
    p.revision = revision;
    p.needles = 4;
    p.feeds = 2;
    p.fileName = QStringLiteral("Prova.cod");
    p.title = QStringLiteral("Prova");
    p.planeIds = {0};
    for (int l = 0; l < 4; ++l) {
        QCodedLine line;
        const quint16 cells[4] = {quint16(l), 1, 1, 2};
        line.planes.append(QCodedProgram::encodeRuns(cells, 4));
        p.lines.append(line);
    }
    p.lines[1].commands.append({QCodedProgram::FamilyPoint, 2, 3, 10, 0});
    return p;
}

// A block read from outside the link, as the shell program sees it.
class Peer
{
public:
    Peer()
    {
        if (MuvoraBlock::usesNativeKey())
            m_mem.setNativeKey(MuvoraBlock::nativeKey());
        else
            m_mem.setKey(MuvoraBlock::keyName());
        m_mem.attach();
    }
    uchar *block() { return static_cast<uchar *>(m_mem.data()); }

private:
    QSharedMemory m_mem;
};

} // namespace

class TstShellLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void codificationWritesTheProgram();
    void finalStatuses_data();
    void finalStatuses();
    void sendReceiveAndDeviceDrawing();
    void sideFileThatCannotBeWrittenFails_data();
    void sideFileThatCannotBeWrittenFails();
    void missingProgramStartsNothing();
    void longTextIsCutAtItsSlot();
    void secondRequestRefusedAndKilledShellFails();
    void impossibleAnswersAreAFailure_data();
    void impossibleAnswersAreAFailure();
    void everyAnswerSlotIsRead_data();
    void everyAnswerSlotIsRead();
    void staleBlockDoesNotStopTheNextRequest_data();
    void staleBlockDoesNotStopTheNextRequest();

private:
    void codifyRequest(const QString &stage, qint32 env, qint32 revision, int opCode = 1);
    int runToEnd(QStringList *answers);
    QString code() const { return m_machine + QStringLiteral("/Code/"); }

    QTemporaryDir m_dir;
    QString m_machine;
    QString m_shellFolder;
    QIMuvoShell *m_link = nullptr;
};

void TstShellLink::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_machine = m_dir.filePath(QStringLiteral("machine"));
    m_shellFolder = m_machine + QStringLiteral("/App/MuvoraShell");
    QVERIFY(QDir().mkpath(m_shellFolder));
    QVERIFY(QDir().mkpath(m_machine + QStringLiteral("/Code/Cod")));
    const QString shell = testsupport::programPath(QOrvandoCom::muvoraShellProcess());
    QVERIFY2(QFile::copy(shell, m_shellFolder + QLatin1Char('/') + QOrvandoCom::muvoraShellProcess()),
             qPrintable(shell));
}

void TstShellLink::init()
{
    m_link = new QIMuvoShell();
    QVERIFY(m_link->init());
    QVERIFY(m_link->init()); // a second call changes nothing
    m_link->setShellFolder(m_shellFolder);
}

void TstShellLink::cleanup()
{
    if (m_link && m_link->isBusy())
        m_link->waitForFinished(10000);
    delete m_link;
    m_link = nullptr;
}

void TstShellLink::codifyRequest(const QString &stage, qint32 env, qint32 revision, int opCode)
{
    m_link->clearMemory();
    m_link->setRequestTexts(code(), QString(), QStringLiteral("Cod/"), QStringLiteral("Dis/"), QString(),
                            QStringLiteral("D3P/"), QStringLiteral("D3P/Chain/"), QStringLiteral("D3P/Dis/"));
    m_link->setRequestTexts2(stage, QStringLiteral(".sck"), QStringLiteral(".psk"), QStringLiteral(".sco"),
                             QStringLiteral(".cod"), QStringLiteral(".cor"));
    m_link->setRequestHeader(opCode, 0, env, revision);
}

int TstShellLink::runToEnd(QStringList *answers)
{
    if (!m_link->waitForFinished(20000))
        return -1;
    for (;;) {
        QString line = QStringLiteral("unchanged");
        const int r = m_link->readAnswer(line);
        if (r != 2) {
            if (line != QLatin1String("unchanged"))
                return -2; // a status never touches the line
            return r;
        }
        answers->append(line);
    }
}

void TstShellLink::codificationWritesTheProgram()
{
    QString error;
    QVERIFY(stagedProgram(3).save(code() + QStringLiteral("Prova.cwk"), &error));
    codifyRequest(QStringLiteral("Prova"), kEnv, 3);
    QString line;
    QVERIFY(m_link->startShell());
    QVERIFY(m_link->isBusy());
    QStringList answers;
    QCOMPARE(runToEnd(&answers), 1);
    QCOMPARE(answers.size(), 4);
    QVERIFY2(answers[0].startsWith(QLatin1String("Inizio Codifica Prova")), qPrintable(answers.join('|')));
    QVERIFY(answers[1].startsWith(QLatin1String("Elaborazione")));
    QVERIFY(answers[2].startsWith(QLatin1String("Tempo")));
    QVERIFY(answers[3].contains(QLatin1String("Hard Disk")));
    QCOMPARE(m_link->readAnswer(line), 1); // stays at the final status

    // For the hard disk and the machine, and for a USB drive.
    for (const QString &path : {code() + QStringLiteral("Cod/Prova.cod"), code() + QStringLiteral("D3P/Cod/Prova.cod")}) {
        QCodedProgram back;
        QVERIFY2(back.load(path, &error), qPrintable(error));
        QCOMPARE(back.lines.size(), 4);
        QCOMPARE(back.lines[1].commands.size(), 1);
    }
    QVERIFY(QFileInfo::exists(code() + QStringLiteral("Dis/Prova.ddv")));
    QVERIFY(!QFileInfo::exists(code() + QStringLiteral("Prova.cwk")));

    // A second request reads its answers from the first slot again.
    QVERIFY(stagedProgram(3).save(code() + QStringLiteral("Prova.cwk"), &error));
    codifyRequest(QStringLiteral("Prova"), kEnv, 3, 2);
    QVERIFY(m_link->startShell());
    answers.clear();
    QCOMPARE(runToEnd(&answers), 1);
    QVERIFY(answers.value(0).startsWith(QLatin1String("Inizio Codifica")));
}

void TstShellLink::finalStatuses_data()
{
    QTest::addColumn<int>("opCode");
    QTest::addColumn<QString>("stage");   // codification: the staged name asked for
    QTest::addColumn<qint32>("env");
    QTest::addColumn<qint32>("revision");
    QTest::addColumn<QString>("sendFile"); // send: text 15
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("answer");

    QTest::newRow("nothing staged") << 1 << "Manca" << kEnv << 3 << "" << 11 << "Errore";
    QTest::newRow("another machine environment") << 1 << "Prova" << kEnv + 1 << 3 << "" << 12 << "ambiente";
    QTest::newRow("another project revision") << 1 << "Prova" << kEnv << 4 << "" << 11 << "revisione";
    // Damaged between the editor and the shell program: never placed as a result.
    QTest::newRow("staged program damaged") << 1 << "Guasto" << kEnv << 3 << "" << 11 << "somma di controllo";
    QTest::newRow("stage outside the code folder") << 1 << "../Prova" << kEnv << 3 << "" << 3 << "non valida";
    QTest::newRow("unknown operation") << 9 << "Prova" << kEnv << 3 << "" << 3 << "sconosciuta";
    QTest::newRow("send a missing program") << 3 << "" << 0 << 0 << "Cod/Manca.cod" << 3
                                            << "Impossibile trovare il file";
    QTest::newRow("send from outside the code folder") << 3 << "" << 0 << 0 << "../../etc/passwd" << 3
                                                       << "non valido";
}

void TstShellLink::finalStatuses()
{
    QFETCH(int, opCode);
    QFETCH(QString, stage);
    QFETCH(qint32, env);
    QFETCH(qint32, revision);
    QFETCH(QString, sendFile);
    QFETCH(int, status);
    QFETCH(QString, answer);
    QString error;
    QVERIFY(stagedProgram(3).save(code() + QStringLiteral("Prova.cwk"), &error));
    QByteArray damaged = stagedProgram(3).toBytes();
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x10);
    QFile guasto(code() + QStringLiteral("Guasto.cwk"));
    QVERIFY(guasto.open(QIODevice::WriteOnly) && guasto.write(damaged) == damaged.size());
    guasto.close();
    QFile::remove(code() + QStringLiteral("Cod/Prova.cod"));
    QFile::remove(code() + QStringLiteral("D3P/Cod/Prova.cod"));
    bool started = false;
    if (opCode == 3) {
        started = m_link->requestSendToMachine(code(), sendFile, 1);
    } else {
        codifyRequest(stage, env, revision, opCode);
        started = m_link->startShell();
    }
    QVERIFY(started);
    QStringList answers;
    QCOMPARE(runToEnd(&answers), status);
    QVERIFY2(answers.join('|').contains(answer), qPrintable(answers.join('|')));
    QVERIFY(!QFileInfo::exists(code() + QStringLiteral("Cod/Manca.cod")));
    if (stage == QLatin1String("Guasto")) {
        QVERIFY(!QFileInfo::exists(code() + QStringLiteral("Cod/Prova.cod")));
        QVERIFY(!QFileInfo::exists(code() + QStringLiteral("D3P/Cod/Prova.cod")));
    }
    QFile::remove(code() + QStringLiteral("Prova.cwk"));
    QFile::remove(code() + QStringLiteral("Guasto.cwk"));
}

void TstShellLink::sendReceiveAndDeviceDrawing()
{
    const QString side = m_machine + QStringLiteral("/Macchina");
    QStringList answers;
    // "Connessione con M/c": two empty texts.
    QVERIFY(m_link->requestSendToMachine(QString(), QString(), 1));
    QCOMPARE(runToEnd(&answers), 1);
    QVERIFY(answers.value(0).contains(QLatin1String("Connessione")));

    QString error;
    QVERIFY(stagedProgram(1).save(code() + QStringLiteral("Cod/Invio.cod"), &error));
    answers.clear();
    QVERIFY(m_link->requestSendToMachine(code(), QStringLiteral("Cod/Invio.cod"), 1));
    QCOMPARE(runToEnd(&answers), 1);
    QVERIFY(QFileInfo(side + QStringLiteral("/Invio.cod")).isFile());

    const QString inbox = m_dir.filePath(QStringLiteral("inbox"));
    QVERIFY(QDir().mkpath(inbox));
    answers.clear();
    QVERIFY(m_link->requestReceiveFromMachine(inbox, QStringLiteral("Invio.cod"), 2));
    QCOMPARE(runToEnd(&answers), 1);
    QCodedProgram back;
    QVERIFY2(back.load(inbox + QStringLiteral("/Invio.cod"), &error), qPrintable(error));
    // The transfer log: the received file's name + ".log", first byte 0.
    QFile log(inbox + QStringLiteral("/Invio.cod.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.read(1), QByteArray(1, '\0'));
    log.close();

    // A file the machine does not have: a log whose first byte is not 0,
    // followed by the reason.
    answers.clear();
    QVERIFY(m_link->requestReceiveFromMachine(inbox, QStringLiteral("Manca.cod"), 2));
    QCOMPARE(runToEnd(&answers), 3);
    QFile failed(inbox + QStringLiteral("/Manca.cod.log"));
    QVERIFY(failed.open(QIODevice::ReadOnly));
    const QByteArray failure = failed.readAll();
    QVERIFY(!failure.isEmpty() && failure.at(0) != 0);
    QVERIFY2(failure.contains("Manca.cod"), failure.constData());

    const QString devFolder = m_dir.filePath(QStringLiteral("dev"));
    answers.clear();
    QVERIFY(m_link->requestDevDisFile(code() + QStringLiteral("Cod/Invio.cod"), devFolder));
    QCOMPARE(runToEnd(&answers), 1);
    QVERIFY(QFileInfo(devFolder + QStringLiteral("/Invio.cod")).isFile());
    Peer peer;
    QCOMPARE(MuvoraBlock::readWord(peer.block(), MuvoraBlock::kOpParam), 0); // cleared, not written
}

void TstShellLink::sideFileThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("device drawing of a codification") << "codify";
    QTest::newRow("log of a received program") << "receive";
}

void TstShellLink::sideFileThatCannotBeWrittenFails()
{
    // The file's name is taken by a folder with something in it: the write
    // fails for root too. The failure is the final status, and the answer
    // names the file; a codification copies no program beside the old
    // device drawing.
    QFETCH(QString, operation);
    QString error;
    const QString inbox = m_dir.filePath(QStringLiteral("inbox-blocked"));
    QVERIFY(QDir().mkpath(inbox));
    QString blocked;
    bool started = false;
    QFile::remove(code() + QStringLiteral("Cod/Prova.cod"));
    if (operation == QLatin1String("codify")) {
        blocked = code() + QStringLiteral("Dis/Prova.ddv");
        QFile::remove(blocked);
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/dentro")));
        QVERIFY(stagedProgram(3).save(code() + QStringLiteral("Prova.cwk"), &error));
        codifyRequest(QStringLiteral("Prova"), kEnv, 3);
        started = m_link->startShell();
    } else {
        blocked = inbox + QStringLiteral("/Invio.cod.log");
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/dentro")));
        QVERIFY(QDir().mkpath(m_machine + QStringLiteral("/Macchina")));
        QVERIFY(stagedProgram(1).save(m_machine + QStringLiteral("/Macchina/Invio.cod"), &error));
        started = m_link->requestReceiveFromMachine(inbox, QStringLiteral("Invio.cod"), 2);
    }
    QVERIFY(started);
    QStringList answers;
    const int status = runToEnd(&answers);
    QVERIFY(QDir(blocked).removeRecursively());
    QCOMPARE(status, 3);
    QVERIFY2(answers.last().startsWith(QLatin1String("Errore"))
                 && answers.last().contains(QDir::toNativeSeparators(blocked)),
             qPrintable(answers.join('|')));
    if (operation == QLatin1String("codify")) {
        QVERIFY(!QFileInfo::exists(code() + QStringLiteral("Cod/Prova.cod")));
        QVERIFY(QFile::remove(code() + QStringLiteral("Prova.cwk"))); // staged for another try
    }
}

void TstShellLink::missingProgramStartsNothing()
{
    m_link->setShellFolder(m_dir.filePath(QStringLiteral("nowhere")));
    codifyRequest(QStringLiteral("Prova"), kEnv, 3);
    QVERIFY(!m_link->startShell());
    QVERIFY(!m_link->isBusy());
    QString line;
    QCOMPARE(m_link->readAnswer(line), 0);
}

void TstShellLink::longTextIsCutAtItsSlot()
{
    m_link->setShellFolder(m_dir.filePath(QStringLiteral("nowhere")));
    const QString longText(3000, QLatin1Char('a'));
    m_link->clearMemory();
    m_link->setRequestTexts(longText, QStringLiteral("next"), QString(), QString(), QString(), QString(), QString(),
                            QString());
    Peer peer;
    QString text;
    QVERIFY(MuvoraBlock::readText(MuvoraBlock::requestSlot(peer.block(), 1), &text));
    QCOMPARE(text, QString(1023, QLatin1Char('a')));
    QVERIFY(MuvoraBlock::readText(MuvoraBlock::requestSlot(peer.block(), 2), &text));
    QCOMPARE(text, QStringLiteral("next")); // the neighbour slot untouched
}

void TstShellLink::secondRequestRefusedAndKilledShellFails()
{
    // A shell program that never answers.
    const QString folder = m_dir.filePath(QStringLiteral("hanging"));
    QVERIFY(QDir().mkpath(folder));
    QFile script(folder + QLatin1Char('/') + QOrvandoCom::muvoraShellProcess());
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_link->setShellFolder(folder);

    QVERIFY(m_link->requestSendToMachine(code(), QStringLiteral("Cod/Uno.cod"), 1));
    QTRY_VERIFY(m_link->processId() > 0);
    QVERIFY(m_link->isBusy());
    // Refused, and the running request's block is left as it is.
    QVERIFY(!m_link->requestDevDisFile(QStringLiteral("/tmp/x"), QStringLiteral("/tmp")));
    m_link->clearMemory();
    codifyRequest(QStringLiteral("Altro"), kEnv, 1);
    QVERIFY(!m_link->startShell());
    Peer peer;
    QCOMPARE(MuvoraBlock::readWord(peer.block(), MuvoraBlock::kOpCode), 3);
    QString text;
    QVERIFY(MuvoraBlock::readText(MuvoraBlock::requestSlot(peer.block(), 15), &text));
    QCOMPARE(text, QStringLiteral("Cod/Uno.cod"));
    QString line;
    QCOMPARE(m_link->readAnswer(line), 0);

    ::kill(pid_t(m_link->processId()), SIGKILL);
    QVERIFY(m_link->waitForFinished(10000));
    QCOMPARE(m_link->readAnswer(line), 3);
    QVERIFY(!m_link->isBusy());
}

void TstShellLink::impossibleAnswersAreAFailure_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("terminated");
    QTest::newRow("count beyond the slots") << 21 << true;
    QTest::newRow("negative count") << -1 << true;
    QTest::newRow("text without its end") << 1 << false;
}

void TstShellLink::impossibleAnswersAreAFailure()
{
    QFETCH(int, count);
    QFETCH(bool, terminated);
    Peer peer;
    uchar *block = peer.block();
    QVERIFY(block);
    MuvoraBlock::writeText(MuvoraBlock::answerSlot(block, 0), QStringLiteral("riga"));
    if (!terminated)
        memset(MuvoraBlock::answerSlot(block, 0), 'x', MuvoraBlock::kSlotBytes);
    MuvoraBlock::writeWord(block, MuvoraBlock::kAnswerCount, count);
    QString line = QStringLiteral("unchanged");
    QCOMPARE(m_link->readAnswer(line), 3);
    QCOMPARE(line, QStringLiteral("unchanged"));
}

void TstShellLink::everyAnswerSlotIsRead_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("no answer") << 0;
    QTest::newRow("one answer") << 1;
    QTest::newRow("every slot") << int(MuvoraBlock::kTextSlots);
}

// Up to every slot of the block the answers are read, in order, then the
// final status follows.
void TstShellLink::everyAnswerSlotIsRead()
{
    QFETCH(int, count);
    Peer peer;
    uchar *block = peer.block();
    QVERIFY(block);
    for (int k = 0; k < count; ++k)
        MuvoraBlock::writeText(MuvoraBlock::answerSlot(block, k), QStringLiteral("riga %1").arg(k));
    MuvoraBlock::writeWord(block, MuvoraBlock::kAnswerCount, count);
    for (int k = 0; k < count; ++k) {
        QString line;
        QCOMPARE(m_link->readAnswer(line), 2);
        QCOMPARE(line, QStringLiteral("riga %1").arg(k));
    }
    QString line = QStringLiteral("unchanged");
    QVERIFY(m_link->readAnswer(line) != 2);
    QCOMPARE(line, QStringLiteral("unchanged"));
}

void TstShellLink::staleBlockDoesNotStopTheNextRequest_data()
{
    QTest::addColumn<bool>("keyFileGone");
    QTest::newRow("key file kept") << false;
    // The runtime folder emptied since (a new login, a test's fresh home):
    // the new key file may take the old one's inode, hence the old key.
    QTest::newRow("key file gone") << true;
}

void TstShellLink::staleBlockDoesNotStopTheNextRequest()
{
    QFETCH(bool, keyFileGone);
    QVERIFY(MuvoraBlock::usesNativeKey());
    delete m_link;
    m_link = nullptr;
    // A run that crashed with its block made: made the way the program makes
    // it (which first clears a block an earlier crash left under the same
    // key), and never destroyed, so the segment outlives the run.
    const pid_t child = fork();
    if (child == 0) {
        auto *crashed = new QIMuvoShell();
        _exit(crashed->init() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The System V key of the crashed run's block: 16 bits of its key file's inode.
    const key_t staleKey = ftok(QFile::encodeName(MuvoraBlock::nativeKey()).constData(), 'Q');
    QVERIFY(staleKey != -1);
    if (keyFileGone)
        QVERIFY(QFile::remove(MuvoraBlock::nativeKey()));

    m_link = new QIMuvoShell();
    QVERIFY(m_link->init());
    m_link->setShellFolder(m_shellFolder);
    QVERIFY(m_link->requestSendToMachine(QString(), QString(), 1));
    QStringList answers;
    QCOMPARE(runToEnd(&answers), 1);

    // A new key file may take another inode, and the crashed run's block
    // then stays where nothing will find it again: the test takes its own
    // leftover away, or a later run's key file landing on that inode would
    // meet it. (Under the same key as the link's block it is the link's.)
    const int id = shmget(staleKey, 0, 0);
    shmid_ds state;
    if (id != -1 && shmctl(id, IPC_STAT, &state) == 0 && state.shm_nattch == 0)
        QCOMPARE(shmctl(id, IPC_RMID, nullptr), 0);
}

QTEST_GUILESS_MAIN(TstShellLink)
#include "tst_shelllink.moc"
