// The program as a process: one instance at a time, also after a crash, the
// exit codes of the start dialog's exit and of a too old environment, a
// start refused when its lock or settings file is no ordinary file, a lock
// of it or the guard beside a lock is a link, or a settings file is larger
// than any the program writes; a lock file or guard nobody holds taken over
// at once; settings read through a link; settings that cannot be written
// told once. The
// program's second instance ends with 0; in test mode it fails loudly, so a
// test that builds a second window cannot end as a pass. A segment of
// another program that shares the System V key never stops a start.

#include "support/demomachine.h"
#include "support/programfolder.h"

#include "qorvandomainwindow.h"
#include "qorvandoregistry.h"
#include "qunheldlock.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QLockFile>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>

namespace {

// The System V key QSharedMemory derives from a native key file.
key_t keyOf(const QString &keyFile)
{
    return ftok(QFile::encodeName(keyFile).constData(), 'Q');
}

bool segmentExists(key_t key)
{
    return shmget(key, 0, 0) != -1;
}

// A segment of another program under the key of keyFile, attached as long as
// this object lives, so it counts as in use; removed at the end. Should an
// unrelated segment hold that key already, the key file is set aside (its
// inode stays taken) and made again, until the key is free.
class ForeignSegment
{
public:
    explicit ForeignSegment(const QString &keyFile)
    {
        for (int round = 0; round < 50 && m_id == -1; ++round) {
            if (round > 0)
                QFile::rename(keyFile, keyFile + QStringLiteral(".taken%1").arg(round));
            QFile f(keyFile);
            if (!f.open(QIODevice::WriteOnly))
                return;
            f.close();
            m_key = keyOf(keyFile);
            if (m_key == -1)
                return;
            m_id = shmget(m_key, 4096, IPC_CREAT | IPC_EXCL | 0600);
            if (m_id == -1 && errno != EEXIST)
                return;
        }
        if (m_id == -1)
            return;
        m_address = shmat(m_id, nullptr, SHM_RDONLY);
        if (m_address == reinterpret_cast<void *>(-1))
            m_address = nullptr;
    }
    ~ForeignSegment()
    {
        if (m_address)
            shmdt(m_address);
        if (m_id != -1)
            shmctl(m_id, IPC_RMID, nullptr);
    }
    ForeignSegment(const ForeignSegment &) = delete;
    ForeignSegment &operator=(const ForeignSegment &) = delete;

    bool isHeld() const { return m_address != nullptr; }
    key_t key() const { return m_key; }

private:
    key_t m_key = -1;
    int m_id = -1;
    void *m_address = nullptr;
};

} // namespace

class TstAppInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void secondInstanceInTestModeFails();
    void startsAfterKilledInstance();
    void exitFromStartDialog();
    void tooOldEnvironmentEndsWithOne();
    void realProgramSingleInstance_data();
    void realProgramSingleInstance();
    void startFileThatIsNoFile_data();
    void startFileThatIsNoFile();
    void leftoverStartLock_data();
    void leftoverStartLock();
    void settingsFiles_data();
    void settingsFiles();

private:
    void start(QProcess &p, const QStringList &args = QStringList(), int startCode = 0);
    bool waitReady(QProcess &p, int ms = 30000);
    // Whether the start ended within `ms`; one that did not is killed.
    bool waitEnded(QProcess &p, int ms = 30000);
    // The start's messages in the C locale.
    static void inTheCLocale(QProcess &p);
    void stop(QProcess &p);

    QTemporaryDir m_machine;
};

void TstAppInstance::initTestCase()
{
    testsupport::isolate();
    QVERIFY(QFileInfo(QStringLiteral(ORVANDO_STARTER)).isExecutable());
    QVERIFY(testsupport::makeMachineFolder(m_machine.path()));
    QOrvandoRegistry reg;
    reg.setMachinePath(m_machine.path());
    reg.setMachineName(QStringLiteral("RX4-LIN7"));
    reg.setOrvandoEnvVersNeeded(QStringLiteral("1.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
}

void TstAppInstance::cleanup()
{
    QOrvandoRegistry reg;
    reg.setOrvandoEnvVersNeeded(QStringLiteral("1.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
}

void TstAppInstance::start(QProcess &p, const QStringList &args, int startCode)
{
    // An environment set on p beforehand is kept.
    QProcessEnvironment env = p.processEnvironment();
    if (env.isEmpty())
        env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (startCode)
        env.insert(QStringLiteral("ORVANDO_TEST_START_CODE"), QString::number(startCode));
    else
        env.remove(QStringLiteral("ORVANDO_TEST_START_CODE"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(ORVANDO_STARTER), args);
    QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
}

bool TstAppInstance::waitReady(QProcess &p, int ms)
{
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < ms) {
        out += p.readAllStandardOutput();
        if (out.contains("READY"))
            return true;
        if (p.state() == QProcess::NotRunning) {
            qWarning("process ended before it was ready: exit code %d, %s", p.exitCode(),
                     p.readAllStandardError().constData());
            return false;
        }
        p.waitForReadyRead(200);
    }
    return false;
}

bool TstAppInstance::waitEnded(QProcess &p, int ms)
{
    if (p.waitForFinished(ms))
        return true;
    p.kill();
    p.waitForFinished(10000);
    return false;
}

void TstAppInstance::inTheCLocale(QProcess &p)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("LANGUAGE"));
    p.setProcessEnvironment(env);
}

void TstAppInstance::stop(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(10000);
        // Killed, it leaves its shell segment behind, under a key file
        // that goes with this test's home: a start that ends normally
        // takes the segment along.
        QProcess tidy;
        start(tidy, QStringList(), 61);
        QVERIFY(tidy.waitForFinished(30000));
    }
}

void TstAppInstance::secondInstanceInTestModeFails()
{
    QProcess first;
    start(first);
    QVERIFY(waitReady(first));

    QProcess second;
    start(second);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY(second.exitCode() != 0);
    QVERIFY(!second.readAllStandardOutput().contains("READY"));
    const QByteArray err = second.readAllStandardError();
    QVERIFY2(err.contains("single-instance lock") && err.contains(QByteArray::number(first.processId())),
             err.constData());

    QCOMPARE(first.state(), QProcess::Running);
    stop(first);
}

void TstAppInstance::startsAfterKilledInstance()
{
    QProcess first;
    start(first);
    QVERIFY(waitReady(first));
    first.kill(); // no clean-up: its segment stays behind
    QVERIFY(first.waitForFinished(10000));

    QProcess next;
    start(next);
    // READY comes after the lock is taken: it got past the leftover segment.
    QVERIFY(waitReady(next));
    QCOMPARE(next.state(), QProcess::Running);
    stop(next);
}

void TstAppInstance::exitFromStartDialog()
{
    for (int run = 0; run < 2; ++run) {
        QProcess p;
        start(p, QStringList(), 61);
        QVERIFY(waitReady(p));
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
}

void TstAppInstance::tooOldEnvironmentEndsWithOne()
{
    QOrvandoRegistry reg;
    reg.setOrvandoEnvVersNeeded(QStringLiteral("9.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
    QProcess p;
    start(p);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(!p.readAllStandardOutput().contains("READY"));
}

void TstAppInstance::realProgramSingleInstance_data()
{
    QTest::addColumn<bool>("foreignSegment");

    QTest::newRow("key free") << false;
    QTest::newRow("another program's segment under the key") << true;
}

void TstAppInstance::realProgramSingleInstance()
{
    QFETCH(bool, foreignSegment);

    // The program itself, with a home of its own: it keeps its lock in the
    // user's runtime folder.
    const QString program = testsupport::programPath(QStringLiteral("OrvandoRX4-LIN7"));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    QTemporaryDir home;
    const QString runtime = home.path() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const QString keyFile = runtime + QLatin1Char('/') + QOrvandoMainWindow::singleInstanceKey();

    // Another program's segment that merely shares the key: held before
    // the first start and during every start below.
    std::unique_ptr<ForeignSegment> foreign;
    if (foreignSegment) {
        foreign = std::make_unique<ForeignSegment>(keyFile);
        QVERIFY2(foreign->isHeld(), strerror(errno));
    }

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, QStringList{QStringLiteral("--report-ready")});
    QVERIFY(first.waitForStarted(10000));
    QVERIFY(waitReady(first));
    QVERIFY(QFile::exists(keyFile));
    // The key is the one the test derives: the program's own segment, or
    // the other program's, lives under it.
    const key_t key = keyOf(keyFile);
    QVERIFY(key != -1);
    QVERIFY(segmentExists(key));
    QVERIFY(!foreign || foreign->key() == key);

    // A second instance ends at once with 0 and shows nothing.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, QStringList{QStringLiteral("--report-ready")});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!second.readAllStandardOutput().contains("READY"));

    // Killed, the first leaves its lock and its segment behind: neither
    // stops the next start, which ends normally and takes its segment along.
    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(program, QStringList{QStringLiteral("--smoke")});
    QVERIFY(third.waitForFinished(30000));
    QCOMPARE(third.exitStatus(), QProcess::NormalExit);
    QCOMPARE(third.exitCode(), 0);
    QVERIFY(third.readAllStandardOutput().contains("READY"));

    // Nothing is left under the key but the other program's segment.
    QCOMPARE(segmentExists(key), foreignSegment);
    foreign.reset();
    QVERIFY(!segmentExists(key));
}

namespace {

// The files a start reads or locks before its window, by what they are.
QString startFile(const QString &which)
{
    const QString org = QOrvandoRegistry::organizationName();
    if (which == QLatin1String("instance lock"))
        return QOrvandoMainWindow::singleInstanceFolder() + QLatin1Char('/') + QOrvandoMainWindow::singleInstanceKey()
               + QStringLiteral(".lock");
    if (which == QLatin1String("settings"))
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, org, QOrvandoRegistry::applicationName())
            .fileName();
    if (which == QLatin1String("settings lock"))
        return startFile(QStringLiteral("settings")) + QStringLiteral(".lock");
    if (which == QLatin1String("environment settings"))
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, org, QOrvandoRegistry::environmentName())
            .fileName();
    if (which == QLatin1String("environment settings lock"))
        return startFile(QStringLiteral("environment settings")) + QStringLiteral(".lock");
    if (which == QLatin1String("organisation settings"))
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, org, QString()).fileName();
    return QString();
}

} // namespace

// A lock or settings file that is no ordinary file (a FIFO, or a link to
// one, would hold the start for good; a folder ended the start with no
// word): the start ends with 1 and a message that names the file and its
// folder. Nothing else is touched. No link here ever points at a device:
// written through it, the settings would replace the device itself.
void TstAppInstance::startFileThatIsNoFile_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("kind");

    QTest::newRow("instance lock, a FIFO") << "instance lock" << "fifo";
    QTest::newRow("instance lock, a link to a FIFO") << "instance lock" << "link";
    QTest::newRow("instance lock, a folder") << "instance lock" << "folder";
    QTest::newRow("settings, a FIFO") << "settings" << "fifo";
    QTest::newRow("settings, a link to a FIFO") << "settings" << "link";
    QTest::newRow("settings, a folder") << "settings" << "folder";
    QTest::newRow("settings lock, a FIFO") << "settings lock" << "fifo";
    QTest::newRow("environment settings, a FIFO") << "environment settings" << "fifo";
}

void TstAppInstance::startFileThatIsNoFile()
{
    QFETCH(QString, which);
    QFETCH(QString, kind);
    const QString path = startFile(which);
    QVERIFY(!path.isEmpty());
    // The settings are kept and put back, whatever the start left.
    QHash<QString, QByteArray> kept;
    for (const QString &settings : {startFile(QStringLiteral("settings")), startFile(QStringLiteral("environment settings"))}) {
        QFile stored(settings);
        QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(settings));
        kept.insert(settings, stored.readAll());
    }
    const auto restore = qScopeGuard([&] {
        QFile::remove(path);
        QDir().rmdir(path);
        for (auto at = kept.cbegin(); at != kept.cend(); ++at) {
            QFile back(at.key());
            if (back.open(QIODevice::WriteOnly))
                back.write(at.value());
        }
    });

    QFile::remove(path);
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString fifo = kind == QLatin1String("link") ? elsewhere.filePath(QStringLiteral("fifo")) : path;
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY2(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0, strerror(errno));
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(fifo, path));

    QProcess p;
    start(p);
    QVERIFY2(waitEnded(p), "the start did not end");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(!p.readAllStandardOutput().contains("READY"));
    const QString said = QString::fromLocal8Bit(p.readAllStandardError());
    const QFileInfo info(path);
    QVERIFY2(said.contains(QStringLiteral("ADVISOR")) && said.contains(info.fileName())
                 && said.contains(QDir::toNativeSeparators(info.absolutePath())),
             qPrintable(said));
}

// A lock file of the start that no process holds: empty, garbage (also
// hours old), or a link (dangling, or to an ordinary file). A left-over file
// is taken over at once and the program starts; a link is refused with a
// message that names a link, and left as it is. A file another process holds
// is never taken: the start ends as a second instance's. The guard beside a
// garbage lock (the file the toolkit takes to remove a stale lock, and reads
// when it cannot take it): left over, it goes; a link, a folder or a FIFO
// is refused by name and left; held by a live process, the lock cannot be
// removed and the start says so. Each start is bounded by the moment the
// planted lock turns 30 s old: the toolkit itself takes a settings lock over
// by its age then, or holds it for good.
void TstAppInstance::leftoverStartLock_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("outcome");

    const char *const locks[] = {"instance lock", "settings lock", "environment settings lock"};
    for (const char *which : locks) {
        const QString w = QString::fromLatin1(which);
        QTest::addRow("%s, empty", which) << w << "empty" << "starts";
        QTest::addRow("%s, garbage", which) << w << "garbage" << "starts";
        QTest::addRow("%s, garbage two hours old", which) << w << "old garbage" << "starts";
        QTest::addRow("%s, a dangling link", which) << w << "dangling link" << "link";
        QTest::addRow("%s, a link to a file", which) << w << "file link" << "link";
        QTest::addRow("%s, garbage, its guard fresh garbage", which) << w << "guard garbage" << "starts";
        QTest::addRow("%s, garbage, its guard a dangling link", which) << w << "guard dangling link"
                                                                        << "guard link";
        QTest::addRow("%s, garbage, its guard a folder", which) << w << "guard folder" << "guard no file";
        QTest::addRow("%s, garbage, its guard a FIFO", which) << w << "guard fifo" << "guard no file";
        QTest::addRow("%s, garbage, its guard held by a live process", which) << w << "guard held" << "stuck";
    }
    QTest::newRow("instance lock, garbage held by a live process") << "instance lock" << "held garbage"
                                                                   << "second instance";
}

void TstAppInstance::leftoverStartLock()
{
    QFETCH(QString, which);
    QFETCH(QString, kind);
    QFETCH(QString, outcome);
    const QString path = startFile(which);
    QVERIFY(!path.isEmpty());
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    QLockFile holder(path);
    const QString guard = path + QStringLiteral(".rmlock");
    QLockFile guardHolder(guard);
    // Whatever the start left goes before anything here writes the settings.
    const auto restore = qScopeGuard([&] {
        if (holder.isLocked())
            holder.unlock();
        if (guardHolder.isLocked())
            guardHolder.unlock();
        QFile::remove(path);
        QFile::remove(guard);
        QDir().rmdir(guard);
    });
    QFile::remove(path);
    QFile::remove(guard);

    const QByteArray garbage = QByteArray("\x01\xfe not a lock record ") + '\0' + '\x7f';
    auto plant = [&path](const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    if (kind == QLatin1String("empty")) {
        QVERIFY(plant(QByteArray()));
    } else if (kind == QLatin1String("garbage")) {
        QVERIFY(plant(garbage));
    } else if (kind == QLatin1String("old garbage")) {
        QVERIFY(plant(garbage));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    } else if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("nessuno")), path));
    } else if (kind == QLatin1String("file link")) {
        const QString target = elsewhere.filePath(QStringLiteral("file"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(garbage) == garbage.size());
        f.close();
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("held garbage")) {
        QVERIFY(holder.tryLock(0));
        QVERIFY(plant(garbage));
    } else if (kind.startsWith(QLatin1String("guard "))) {
        QVERIFY(plant(garbage));
        if (kind == QLatin1String("guard garbage")) {
            QFile f(guard);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(garbage) == garbage.size());
        } else if (kind == QLatin1String("guard dangling link")) {
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("nessuno")), guard));
        } else if (kind == QLatin1String("guard folder")) {
            QVERIFY(QDir().mkdir(guard));
        } else if (kind == QLatin1String("guard fifo")) {
            QVERIFY2(::mkfifo(QFile::encodeName(guard).constData(), 0600) == 0, strerror(errno));
        } else if (kind == QLatin1String("guard held")) {
            QVERIFY(guardHolder.tryLock(0));
        }
    }
    const QUnheldLock::eKind guardKind = QUnheldLock::kindOf(guard);
    const QDateTime planted = QDateTime::currentDateTime();

    QProcess p;
    // The message in English (or in the source language, where the English
    // translation is not built): both say "link".
    inTheCLocale(p);
    start(p, QStringList(), outcome == QLatin1String("starts") ? 61 : 0);
    const int bound = int(qMax<qint64>(0, 29000 - planted.msecsTo(QDateTime::currentDateTime())));
    if (outcome == QLatin1String("starts")) {
        QVERIFY2(waitReady(p, bound), "no window before the lock would be old enough to be taken by its age");
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // A left-over guard went with the lock.
        QCOMPARE(QUnheldLock::kindOf(guard), QUnheldLock::eKindMissing);
        return;
    }
    QVERIFY2(waitEnded(p, bound), "the start did not end");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY(!p.readAllStandardOutput().contains("READY"));
    const QString said = QString::fromLocal8Bit(p.readAllStandardError());
    if (outcome == QLatin1String("second instance")) {
        QVERIFY(p.exitCode() != 0);
        QVERIFY2(said.contains(QStringLiteral("single-instance lock")), qPrintable(said));
        QVERIFY(QFileInfo(path).isFile());
        return;
    }
    QCOMPARE(p.exitCode(), 1);
    // The message names the file at fault: the guard, or the lock.
    const bool atGuard = outcome.startsWith(QLatin1String("guard "));
    const QFileInfo info(atGuard ? guard : path);
    QVERIFY2(said.contains(QStringLiteral("ADVISOR")) && said.contains(info.fileName() + QLatin1Char(' '))
                 && said.contains(QDir::toNativeSeparators(info.absolutePath())),
             qPrintable(said));
    if (outcome.endsWith(QLatin1String("link")))
        QVERIFY2(said.contains(QStringLiteral("link"), Qt::CaseInsensitive), qPrintable(said));
    if (outcome.endsWith(QLatin1String("no file")))
        QVERIFY2(said.contains(QStringLiteral("FIFO")), qPrintable(said));
    // What is at fault stays as it was.
    if (outcome == QLatin1String("link"))
        QVERIFY(info.isSymLink());
    QCOMPARE(QUnheldLock::kindOf(guard), guardKind);
    if (outcome == QLatin1String("stuck"))
        QCOMPARE(QUnheldLock::kindOf(path), QUnheldLock::eKindFile);
}

// The settings files as a start finds them. One larger than any the program
// writes (a sparse file one byte past the bound) took a minute and gigabytes
// and then dropped every setting without a word: the start ends with 1 and a
// message naming the file, which stays as it was; one as large as the bound
// starts. A settings file that is a link to a valid one is read through it.
// A settings folder that cannot be made (a file in its place, which holds as
// root too) lost every choice at every start with nothing said: it is told
// once, and the start goes on. So is a settings file, either one alone,
// that opens for writing but keeps no write (a link into /proc: as root the
// toolkit's check passes and every write fails).
void TstAppInstance::settingsFiles_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("kind");

    QTest::newRow("settings, one byte past the bound") << "settings" << "past the bound";
    QTest::newRow("environment settings, one byte past the bound") << "environment settings" << "past the bound";
    QTest::newRow("organisation settings, one byte past the bound") << "organisation settings" << "past the bound";
    QTest::newRow("settings, as large as the bound") << "settings" << "at the bound";
    QTest::newRow("settings, a link to a valid settings file") << "settings" << "link";
    QTest::newRow("settings folder, a file") << "settings" << "folder a file";
    // A file that opens for writing but whose write is never kept, as root
    // finds a link into /proc: each of the two files alone.
    QTest::newRow("settings, a link into /proc") << "settings" << "proc link";
    QTest::newRow("environment settings, a link into /proc") << "environment settings" << "proc link";
}

void TstAppInstance::settingsFiles()
{
    QFETCH(QString, which);
    QFETCH(QString, kind);
    const QString path = startFile(which);
    QVERIFY(!path.isEmpty());
    const QString folder = QFileInfo(startFile(QStringLiteral("settings"))).absolutePath();
    const QString aside = folder + QStringLiteral(".aside");
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // Every settings file is kept and put back, whatever the start left.
    QHash<QString, QByteArray> kept;
    for (const char *file : {"settings", "environment settings", "organisation settings"}) {
        const QString settings = startFile(QString::fromLatin1(file));
        QFile stored(settings);
        kept.insert(settings, stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray());
    }
    const auto restore = qScopeGuard([&] {
        if (QFileInfo(aside).isDir()) {
            QFile::remove(folder);
            QDir().rename(aside, folder);
        }
        for (auto at = kept.cbegin(); at != kept.cend(); ++at) {
            QFile::remove(at.key());
            QFile back(at.key());
            if (!at.value().isEmpty() && back.open(QIODevice::WriteOnly))
                back.write(at.value());
        }
    });

    const qint64 bound = QOrvandoRegistry::maxStoreFileBytes;
    QByteArray planted;
    if (kind == QLatin1String("past the bound")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(f.resize(bound + 1)); // sparse: nothing but its size
        f.close();
        planted = QByteArray(bound + 1, '\0');
    } else if (kind == QLatin1String("at the bound")) {
        // The real settings, and a value that fills the file to the bound.
        QByteArray bytes = kept.value(path) + "\n[Riempimento]\nvalore=";
        bytes += QByteArray(bound - bytes.size() - 1, 'x') + '\n';
        QCOMPARE(qint64(bytes.size()), bound);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
    } else if (kind == QLatin1String("link")) {
        const QString target = elsewhere.filePath(QStringLiteral("Orvando.conf"));
        QVERIFY(QFile::rename(path, target));
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("folder a file")) {
        QVERIFY(QDir().rename(folder, aside));
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("non una cartella") > 0);
    } else if (kind == QLatin1String("proc link")) {
        // The process's own name: it may write it, never replace it.
        QFile::remove(path);
        QVERIFY(QFile::link(QStringLiteral("/proc/self/comm"), path));
    }

    QProcess p;
    inTheCLocale(p);
    const bool refused = kind == QLatin1String("past the bound");
    start(p, QStringList(), refused ? 0 : 61);
    if (!refused)
        QVERIFY(waitReady(p));
    QVERIFY2(waitEnded(p), "the start did not end");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString said = QString::fromLocal8Bit(p.readAllStandardError());
    const QFileInfo info(path);
    if (refused) {
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(!p.readAllStandardOutput().contains("READY"));
        QVERIFY2(said.contains(QStringLiteral("ADVISOR")) && said.contains(info.fileName() + QLatin1Char(' '))
                     && said.contains(QDir::toNativeSeparators(info.absolutePath()))
                     && said.contains(QString::number(bound + 1)),
                 qPrintable(said));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == planted);
        return;
    }
    QCOMPARE(p.exitCode(), 0);
    if (kind == QLatin1String("link")) {
        // Read through the link, which stays: the stored machine is the one
        // this test set, not the demo installed for settings never read.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Machine/Path")).toString(),
                 m_machine.path());
    }
    // Told once, naming the settings file and its folder; nothing else is.
    const int advisors = int(said.count(QStringLiteral("ADVISOR")));
    if (kind == QLatin1String("folder a file") || kind == QLatin1String("proc link")) {
        QVERIFY2(advisors == 1 && said.contains(QDir::toNativeSeparators(folder))
                     && said.contains(info.fileName() + QLatin1Char(' ')),
                 qPrintable(said));
        if (kind == QLatin1String("proc link"))
            QVERIFY(QFileInfo(path).isSymLink());
    } else {
        QVERIFY2(advisors == 0, qPrintable(said));
    }
}

QTEST_MAIN(TstAppInstance)
#include "tst_appinstance.moc"

