// The project file lock: own locks, live locks of another process, stale
// locks left by a process that no longer runs, a folder that takes no lock
// told apart from a holder; and any lock file that nobody holds.
#include "support/readonlyfolder.h"

#include "qfilesharing.h"
#include "qunheldlock.h"
#include "qorvandocom.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstdio>

#ifdef Q_OS_UNIX
#  include <sys/stat.h>
#  include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#  include <poll.h>
#  include <sys/inotify.h>
#endif

namespace {

// "--hold <project>": lock the project, say so, keep it until stdin closes.
int holdMain(const QString &path)
{
    QFileSharing lock;
    const bool ok = lock.open(path);
    std::printf("%s\n", !ok ? "failed" : lock.isReadOnly() ? "readonly" : "locked");
    std::fflush(stdout);
    char buf[64];
    while (std::fgets(buf, sizeof buf, stdin)) {
    }
    lock.close();
    return 0;
}

#ifdef Q_OS_LINUX
// Sees another process open a file: a child waiting for a QLockFile held
// here reads the lock's record, so its first open says the child has
// reached that lock.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }
    bool wait(int ms)
    {
        pollfd p{m_fd, POLLIN, 0};
        return m_fd >= 0 && ::poll(&p, 1, ms) > 0;
    }

private:
    int m_fd;
};
#endif

QByteArray readLineFrom(QProcess &p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(30000))
            return QByteArray();
    return p.readLine().trimmed();
}

// A lock record as QLockFile writes it: process id, program, host.
QByteArray record(qint64 pid, const QString &host, const QString &program)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
}

qint64 deadPid()
{
    // A process that has ended: its pid runs nothing of ours any more.
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit")});
    p.waitForFinished(30000);
    return p.processId() ? p.processId() : 0x7ffffff0;
}

} // namespace

class TstQFileSharing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lockFileName_data();
    void lockFileName();
    void openAndClose();
    void secondWindowOfThisProcess();
    void leftoverLocks_data();
    void leftoverLocks();
    void liveLockOfAnotherProcess();
    void crashedHolderIsTakenOver();
    void staleLockJudgedAgainBeforeRemoval();
    void removeStaleLock_data();
    void removeStaleLock();
    void linkedFolderIsOneLock();
    void saveAsMovesTheLock();
    void lockRemovedByHand();
    void unheldLockFile_data();
    void unheldLockFile();
    void folderThatTakesNoLock_data();
    void folderThatTakesNoLock();

private:
    QString project(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }
    bool startHolder(QProcess &p, const QString &path);

    QTemporaryDir m_dir;
};

void TstQFileSharing::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

bool TstQFileSharing::startHolder(QProcess &p, const QString &path)
{
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), path});
    return p.waitForStarted(30000) && readLineFrom(p) == "locked";
}

void TstQFileSharing::lockFileName_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("lock");
    const QString ext = QOrvandoCom::lockFilesExt();
    QTest::newRow("project") << "/p/Calza.orv" << "/p/Calza" + ext;
    QTest::newRow("dots in name") << "/p/a.b.orv" << "/p/a.b" + ext;
    QTest::newRow("upper-case extension kept") << "/p/A.ORV" << "/p/A.ORV" + ext;
    QTest::newRow("no extension") << "/p/A" << "/p/A" + ext;
    QTest::newRow("empty") << "" << "";
}

void TstQFileSharing::lockFileName()
{
    QFETCH(QString, project);
    QFETCH(QString, lock);
    QCOMPARE(QFileSharing::lockFilePath(project), lock);
}

void TstQFileSharing::openAndClose()
{
    const QString p = project(QStringLiteral("one.orv"));
    const QString l = QFileSharing::lockFilePath(p);
    {
        QFileSharing lock;
        QVERIFY(lock.open(p));
        QVERIFY(lock.isLocked());
        QVERIFY(!lock.m_bReadOnly);
        QVERIFY(QFile::exists(l));
        QFile f(l);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.value(0).toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockHeldHere));
        bool untitled = false;
        QVERIFY(lock.save(untitled));
        QVERIFY(!untitled);
        lock.close();
        QVERIFY(!QFile::exists(l));
        QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockFree));
        // A window that closed the lock and saves again takes it back.
        QVERIFY(lock.save(untitled));
        QVERIFY(QFile::exists(l));
    }
    // The destructor releases it.
    QVERIFY(!QFile::exists(l));
}

void TstQFileSharing::secondWindowOfThisProcess()
{
    const QString p = project(QStringLiteral("twice.orv"));
    QFileSharing first, second;
    QVERIFY(first.open(p));
    QVERIFY(second.open(p));
    QVERIFY(second.m_bReadOnly);
    bool untitled = false;
    QVERIFY(second.save(untitled));
    QVERIFY(untitled); // saved under a new name instead
    second.close();
    QVERIFY(QFile::exists(QFileSharing::lockFilePath(p))); // the first keeps its lock
    first.close();
    QVERIFY(!QFile::exists(QFileSharing::lockFilePath(p)));
}

void TstQFileSharing::leftoverLocks_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("takenOver");
    const QString host = QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName();
    const QString me = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QTest::newRow("dead process") << record(deadPid(), host, me) << 0 << int(QFileSharing::eLockOrphan) << true;
    QTest::newRow("leftover of this process")
        << record(QCoreApplication::applicationPid(), host, me) << 0 << int(QFileSharing::eLockOrphan) << true;
#ifdef Q_OS_LINUX
    // Our parent runs, but it is not the program the lock names.
    QTest::newRow("pid reused by another program")
        << record(qint64(getppid()), host, QStringLiteral("no-such-program")) << 0 << int(QFileSharing::eLockOrphan)
        << true;
#endif
    QTest::newRow("another host") << record(deadPid(), QStringLiteral("other-host.example"), me) << 0
                                  << int(QFileSharing::eLockForeign) << false;
    QTest::newRow("old garbage") << QByteArray("\x00\xff garbage") << 60 << int(QFileSharing::eLockOrphan) << true;
    QTest::newRow("fresh and empty (being written)") << QByteArray() << 0 << int(QFileSharing::eLockForeign)
                                                     << false;
    QTest::newRow("absurd pid") << record(Q_INT64_C(99999999999), host, me) << 0 << int(QFileSharing::eLockOrphan) << true;
}

void TstQFileSharing::leftoverLocks()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(int, state);
    QFETCH(bool, takenOver);
    const QString p = project(QStringLiteral("left.orv"));
    const QString l = QFileSharing::lockFilePath(p);
    {
        QFile f(l);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        if (ageSeconds) {
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        }
    }
    QFileSharing lock;
    QCOMPARE(lock.TstFileLocked(p), state);
    QVERIFY(lock.open(p));
    QCOMPARE(lock.m_bReadOnly, !takenOver);
    QCOMPARE(lock.isLocked(), takenOver);
    lock.close();
    // A lock we did not take is never removed by close.
    QCOMPARE(QFile::exists(l), !takenOver);
    QFile::remove(l);
}

void TstQFileSharing::liveLockOfAnotherProcess()
{
    const QString p = project(QStringLiteral("shared.orv"));
    QProcess holder;
    QVERIFY(startHolder(holder, p));

    QFileSharing lock;
    QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockForeign));
    QVERIFY(lock.open(p)); // usable, read-only
    QVERIFY(lock.m_bReadOnly);
    bool untitled = false;
    QVERIFY(lock.save(untitled));
    QVERIFY(untitled);
    lock.close();
    QVERIFY(QFile::exists(QFileSharing::lockFilePath(p)));

    // The holder ends normally: its lock goes with it.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(30000));
    QCOMPARE(holder.exitCode(), 0);
    QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockFree));
    QVERIFY(lock.open(p));
    QVERIFY(!lock.m_bReadOnly);

    // Now the other process finds it locked.
    QProcess second;
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), p});
    QVERIFY(second.waitForStarted(30000));
    QCOMPARE(readLineFrom(second), QByteArray("readonly"));
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(30000));
    QVERIFY(QFile::exists(QFileSharing::lockFilePath(p)));
}

void TstQFileSharing::crashedHolderIsTakenOver()
{
    const QString p = project(QStringLiteral("crash.orv"));
    QProcess holder;
    QVERIFY(startHolder(holder, p));
    holder.kill(); // no chance to clean up
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY(QFile::exists(QFileSharing::lockFilePath(p)));

    QFileSharing lock;
    QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockOrphan));
    QVERIFY(lock.open(p));
    QVERIFY(!lock.m_bReadOnly);
    QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockHeldHere));
}

void TstQFileSharing::staleLockJudgedAgainBeforeRemoval()
{
    // Two programs find one stale lock; the faster takes the lock over. The
    // slower must judge it again before removing anything, and so respect the
    // new, live lock instead of deleting it.
    const QString p = project(QStringLiteral("contended.orv"));
    const QString l = QFileSharing::lockFilePath(p);
    const QString me = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString host = QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName();
    auto writeRecord = [&](qint64 pid) {
        QFile f(l);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(record(pid, host, me));
    };
    writeRecord(deadPid());
    QCOMPARE(QFileSharing().TstFileLocked(p), int(QFileSharing::eLockOrphan));

    // The slower program: a child that finds the stale lock while this
    // process, the faster one, is taking it over under the guard.
#ifndef Q_OS_LINUX
    QSKIP("needs inotify to see the child reach the guard");
#else
    QLockFile guard(l + QStringLiteral(".rmlock"));
    QVERIFY(guard.tryLock());
    OpenWatch atGuard(l + QStringLiteral(".rmlock"));
    QVERIFY(atGuard.isValid());
    QProcess slower;
    slower.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), p});
    QVERIFY(slower.waitForStarted(30000));
    // The child has judged the lock stale and waits for the guard (it gives
    // up after 2 s, so the take-over below follows at once).
    QVERIFY2(atGuard.wait(30000), "the child never reached the guard");
    QVERIFY(QFile::remove(l));
    writeRecord(QCoreApplication::applicationPid());
    guard.unlock();
    QCOMPARE(readLineFrom(slower), QByteArray("readonly"));
    {
        QFile f(l);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), record(QCoreApplication::applicationPid(), host, me));
    }
    slower.closeWriteChannel();
    QVERIFY(slower.waitForFinished(30000));
#endif

    // The same when the caller judged it first (TstFileLocked) and removes
    // it later: a lock another program took meanwhile stays.
    QVERIFY(QFile::remove(l));
    writeRecord(deadPid());
    QCOMPARE(QFileSharing().TstFileLocked(p), int(QFileSharing::eLockOrphan));
    QProcess taker;
    QVERIFY(startHolder(taker, p));
    QVERIFY(!QFileSharing::removeStaleLock(p));
    QVERIFY(QFile::exists(l));
    taker.closeWriteChannel();
    QVERIFY(taker.waitForFinished(30000));
    QVERIFY(!QFile::exists(l));
}

void TstQFileSharing::removeStaleLock_data()
{
    QTest::addColumn<QString>("holder"); // who holds the lock
    QTest::addColumn<bool>("removed");
    QTest::newRow("nobody, no file") << "none" << false;
    QTest::newRow("a process that ended") << "dead" << true;
    QTest::newRow("a leftover of this process") << "leftover" << true;
    QTest::newRow("a window of this process") << "here" << false;
    QTest::newRow("another running program") << "other" << false;
}

void TstQFileSharing::removeStaleLock()
{
    QFETCH(QString, holder);
    QFETCH(bool, removed);
    const QString p = project(QStringLiteral("stale-%1.orv").arg(holder));
    const QString l = QFileSharing::lockFilePath(p);
    const QString me = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString host = QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName();
    auto writeRecord = [&](qint64 pid) {
        QFile f(l);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(record(pid, host, me));
    };
    QFileSharing window;
    QProcess other;
    if (holder == QLatin1String("dead"))
        writeRecord(deadPid());
    else if (holder == QLatin1String("leftover"))
        writeRecord(QCoreApplication::applicationPid());
    else if (holder == QLatin1String("here"))
        QVERIFY(window.open(p) && window.isLocked());
    else if (holder == QLatin1String("other"))
        QVERIFY(startHolder(other, p));
    const bool existed = QFile::exists(l);

    QCOMPARE(QFileSharing::removeStaleLock(p), removed);
    QCOMPARE(QFile::exists(l), existed && !removed);
    QVERIFY(!QFile::exists(l + QStringLiteral(".rmlock")));
    if (holder == QLatin1String("other")) {
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(30000));
    }
}

void TstQFileSharing::linkedFolderIsOneLock()
{
#ifdef Q_OS_UNIX
    // The same project reached through a linked folder is the same lock: the
    // second window opens it read-only and never removes the first one's lock.
    const QString real = project(QStringLiteral("real"));
    const QString linked = project(QStringLiteral("linked"));
    QVERIFY(QDir().mkpath(real));
    QVERIFY(QFile::link(real, linked));
    QFileSharing first, second;
    QVERIFY(first.open(real + QStringLiteral("/p.orv")));
    QVERIFY(first.isLocked());
    QVERIFY(second.open(linked + QStringLiteral("/p.orv")));
    QVERIFY(second.m_bReadOnly);
    QCOMPARE(second.TstFileLocked(linked + QStringLiteral("/p.orv")), int(QFileSharing::eLockHeldHere));
    second.close();
    QVERIFY(QFile::exists(QFileSharing::lockFilePath(real + QStringLiteral("/p.orv"))));
    QVERIFY(!QFileSharing::removeStaleLock(linked + QStringLiteral("/p.orv")));
    QVERIFY(QFile::exists(QFileSharing::lockFilePath(real + QStringLiteral("/p.orv"))));
#else
    QSKIP("folder links are a Unix case");
#endif
}

void TstQFileSharing::saveAsMovesTheLock()
{
    const QString a = project(QStringLiteral("a.orv"));
    const QString b = project(QStringLiteral("b.orv"));
    const QString held = project(QStringLiteral("held.orv"));
    QProcess holder;
    QVERIFY(startHolder(holder, held));

    QFileSharing lock;
    QVERIFY(lock.open(a));
    QVERIFY(!lock.saveAs(held)); // another program has it: nothing written
    QCOMPARE(lock.path(), a);
    QVERIFY(lock.saveAs(b));
    QVERIFY(!QFile::exists(QFileSharing::lockFilePath(a)));
    QVERIFY(QFile::exists(QFileSharing::lockFilePath(b)));
    // The old name is no longer locked: the caller has nothing to delete.
    QCOMPARE(lock.TstFileLocked(a), int(QFileSharing::eLockFree));
    QVERIFY(lock.saveAs(b)); // same name again
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(30000));

    // A read-only project saved under a new name becomes writable.
    QFileSharing ro, owner;
    QVERIFY(owner.open(a));
    QVERIFY(ro.open(a));
    QVERIFY(ro.m_bReadOnly);
    QVERIFY(ro.saveAs(project(QStringLiteral("c.orv"))));
    QVERIFY(!ro.m_bReadOnly);
}

// Our lock file removed by hand while the project is open: a save puts it
// back; if another program took the project meanwhile, the save turns into
// Save As and closing never removes that program's lock.
void TstQFileSharing::lockRemovedByHand()
{
    const QString p = project(QStringLiteral("byhand.orv"));
    const QString l = QFileSharing::lockFilePath(p);
    QFileSharing lock;
    QVERIFY(lock.open(p) && lock.isLocked());
    QVERIFY(QFile::remove(l));
    bool untitled = false;
    QVERIFY(lock.save(untitled));
    QVERIFY(!untitled);
    QVERIFY(lock.isLocked());
    QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockHeldHere));

    QVERIFY(QFile::remove(l));
    QProcess other;
    QVERIFY(startHolder(other, p));
    QVERIFY(lock.save(untitled));
    QVERIFY(untitled);
    QVERIFY(lock.isReadOnly());
    lock.close();
    QCOMPARE(lock.TstFileLocked(p), int(QFileSharing::eLockForeign));
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(30000));
    QVERIFY(!QFile::exists(l));
}

// Any lock file (the program's own, the settings'): one that no process
// keeps locked goes, whatever it holds; one that a process keeps locked
// stays, whatever it holds; anything but an ordinary file stays.
void TstQFileSharing::unheldLockFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");

    QTest::newRow("none there") << "none" << true;
    QTest::newRow("empty, made just now") << "empty" << true;
    QTest::newRow("empty, an hour old") << "old empty" << true;
    QTest::newRow("garbage, made just now") << "garbage" << true;
    QTest::newRow("record of a process that ended") << "dead" << true;
    QTest::newRow("record of this running process, not locked") << "this process" << true;
    QTest::newRow("held by another process") << "held" << false;
    QTest::newRow("garbage held by another process") << "held garbage" << false;
#ifdef Q_OS_UNIX
    QTest::newRow("a dangling link") << "dangling link" << false;
    QTest::newRow("a link to a file nobody holds") << "file link" << false;
    QTest::newRow("a FIFO") << "fifo" << false;
#endif
    QTest::newRow("a folder") << "folder" << false;
#ifdef Q_OS_UNIX
    // Beside it an old guard, and the guard's guard a FIFO (or a link to an
    // endless device): the guard was handed to QLockFile, which judged it
    // stale by its age and took the guard's own guard by name, waiting on
    // the FIFO for good. Nothing below the guard is looked at.
    QTest::newRow("garbage, its guard old garbage, the guard's guard a FIFO") << "guard chain fifo" << true;
    QTest::newRow("garbage, its guard old garbage, the guard's guard a link to /dev/zero")
        << "guard chain zero" << true;
#endif
}

void TstQFileSharing::unheldLockFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    // A project's lock, so that the holder program below can hold it.
    const QString p = project(QStringLiteral("unheld.orv"));
    const QString l = QFileSharing::lockFilePath(p);
    const QString target = project(QStringLiteral("target"));
    QProcess holder;
    const auto tidy = qScopeGuard([&] {
        if (holder.state() != QProcess::NotRunning) {
            holder.closeWriteChannel();
            holder.waitForFinished(30000);
        }
        QFile::remove(l);
        QDir().rmdir(l);
        QFile::remove(target);
    });
    auto plant = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    };
    const QByteArray garbage = QByteArray("\x01\xfe not a lock record ") + '\0' + '\x7f';
    const QString host = QSysInfo::machineHostName().isEmpty() ? QStringLiteral("localhost") : QSysInfo::machineHostName();
    const QString me = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QByteArray heldRecord;
    if (kind == QLatin1String("empty")) {
        QVERIFY(plant(l, QByteArray()));
    } else if (kind == QLatin1String("old empty")) {
        QVERIFY(plant(l, QByteArray()));
        QFile f(l);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    } else if (kind == QLatin1String("garbage")) {
        QVERIFY(plant(l, garbage));
    } else if (kind == QLatin1String("dead")) {
        QVERIFY(plant(l, record(deadPid(), host, me)));
    } else if (kind == QLatin1String("this process")) {
        QVERIFY(plant(l, record(QCoreApplication::applicationPid(), host, me)));
    } else if (kind.startsWith(QLatin1String("held"))) {
        QVERIFY(startHolder(holder, p));
        if (kind == QLatin1String("held garbage"))
            QVERIFY(plant(l, garbage));
        QFile f(l);
        QVERIFY(f.open(QIODevice::ReadOnly));
        heldRecord = f.readAll();
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(project(QStringLiteral("nowhere")), l));
    } else if (kind == QLatin1String("file link")) {
        QVERIFY(plant(target, garbage));
        QVERIFY(QFile::link(target, l));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(l).constData(), 0600) == 0);
#endif
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(l));
    }
    const QUnheldLock::eKind before = QUnheldLock::kindOf(l);

#ifdef Q_OS_UNIX
    if (kind.startsWith(QLatin1String("guard chain"))) {
        QVERIFY(plant(l, garbage));
        const QString guard = l + QStringLiteral(".rmlock");
        const QString below = guard + QStringLiteral(".rmlock");
        const auto tidyBelow = qScopeGuard([&] {
            QFile::remove(below);
            QFile::remove(guard);
        });
        QVERIFY(plant(guard, garbage));
        {
            QFile f(guard);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        if (kind.endsWith(QLatin1String("fifo")))
            QVERIFY(::mkfifo(QFile::encodeName(below).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), below));
        // In a child, where a hang ends the row: no event marks one.
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--remove-unheld"), l});
        QVERIFY(child.waitForStarted(30000));
        const bool ended = child.waitForFinished(30000);
        if (!ended) {
            child.kill();
            child.waitForFinished(30000);
        }
        QVERIFY2(ended, "removing the lock hung on what lies below its guard");
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QUnheldLock::kindOf(l), QUnheldLock::eKindMissing);
        QCOMPARE(QUnheldLock::kindOf(guard), QUnheldLock::eKindMissing);
        QCOMPARE(QUnheldLock::kindOf(below), kind.endsWith(QLatin1String("fifo")) ? QUnheldLock::eKindOther
                                                                                  : QUnheldLock::eKindLink);
        return;
    }
#endif

    QCOMPARE(QUnheldLock::removeUnheld(l), removed);
    if (removed) {
        QCOMPARE(QUnheldLock::kindOf(l), QUnheldLock::eKindMissing);
        // And the lock can be taken now, at once.
        QLockFile taken(l);
        QVERIFY(taken.tryLock(0));
    } else {
        QCOMPARE(QUnheldLock::kindOf(l), before);
        if (!heldRecord.isEmpty()) {
            QFile f(l);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), heldRecord);
        }
    }
    QVERIFY(!QFileInfo::exists(l + QStringLiteral(".rmlock")));
    if (kind == QLatin1String("file link"))
        QVERIFY(QFileInfo(target).isFile());
}

// A lock that cannot be taken because the folder takes no file (it cannot
// be written, or keeps a lock nobody holds) is told apart from one another
// program holds: both open read-only.
void TstQFileSharing::folderThatTakesNoLock_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<bool>("folderRefused");

    QTest::newRow("a folder that cannot be written") << "none" << true << true;
    QTest::newRow("a lock nobody holds, in a folder that cannot be written") << "leftover" << true << true;
    QTest::newRow("held by another program, in a folder that cannot be written") << "held" << true << false;
    QTest::newRow("held by another program") << "held" << false << false;
    QTest::newRow("a folder that is not there") << "no folder" << false << true;
}

void TstQFileSharing::folderThatTakesNoLock()
{
    QFETCH(QString, lock);
    QFETCH(bool, readOnlyFolder);
    QFETCH(bool, folderRefused);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString folder = project(QStringLiteral("chiusa-") + tag);
    QVERIFY(QDir().mkpath(folder));
    QString p = folder + QStringLiteral("/progetto.orv");
    if (lock == QLatin1String("no folder"))
        p = folder + QStringLiteral("/manca/progetto.orv");
    const QString l = QFileSharing::lockFilePath(p);
    QProcess holder;
    const auto tidy = qScopeGuard([&] {
        if (holder.state() != QProcess::NotRunning) {
            holder.closeWriteChannel();
            holder.waitForFinished(30000);
        }
        QFile::remove(l);
    });
    if (lock == QLatin1String("leftover")) {
        QFile f(l);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(record(deadPid(), QSysInfo::machineHostName(), QStringLiteral("tst_qfilesharing")));
    } else if (lock == QLatin1String("held")) {
        QVERIFY(startHolder(holder, p));
    }

    QFileSharing sharing;
    {
        std::unique_ptr<testsupport::ReadOnlyFolder> guard;
        if (readOnlyFolder) {
            guard = std::make_unique<testsupport::ReadOnlyFolder>(folder);
            QVERIFY2(guard->ok(), qPrintable(guard->error()));
        }
        QVERIFY(sharing.open(p));
        QVERIFY(sharing.isReadOnly());
        QVERIFY(!sharing.isLocked());
        QCOMPARE(sharing.isFolderRefused(), folderRefused);
        bool untitled = false;
        QVERIFY(sharing.save(untitled));
        QVERIFY(untitled);
        QCOMPARE(sharing.isFolderRefused(), folderRefused);
        sharing.close();
    }
    QVERIFY(!sharing.isFolderRefused());
    // What was there stays.
    QCOMPARE(QFileInfo::exists(l), lock == QLatin1String("leftover") || lock == QLatin1String("held"));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdMain(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && qstrcmp(argv[1], "--exit") == 0)
        return 0;
    if (argc == 3 && qstrcmp(argv[1], "--remove-unheld") == 0)
        return QUnheldLock::removeUnheld(QString::fromLocal8Bit(argv[2])) ? 0 : 3;
    TstQFileSharing t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_qfilesharing.moc"
