#include "qfilesharing.h"
#include "qorvandocom.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSysInfo>

#ifdef Q_OS_WIN
#  include <windows.h>
#else
#  include <cerrno>
#  include <csignal>
#  include <sys/types.h>
#  include <unistd.h>
#endif

namespace {

const char *const kMagic = "ORVLOCK 1";

QMutex heldMutex;
QSet<QString> &heldLocks()
{
    static QSet<QString> held;
    return held;
}

struct LockRecord
{
    bool valid = false;
    qint64 pid = 0;
    QString host;
    QString program;
};

QString localHost()
{
    const QString h = QSysInfo::machineHostName();
    return h.isEmpty() ? QStringLiteral("localhost") : h;
}

QString programName()
{
    QString n = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (n.isEmpty())
        n = QCoreApplication::applicationName();
    return n;
}

QByteArray recordText()
{
    QByteArray t(kMagic);
    t += '\n';
    t += QByteArray::number(QCoreApplication::applicationPid());
    t += '\n';
    t += localHost().toUtf8();
    t += '\n';
    t += programName().toUtf8();
    t += '\n';
    return t;
}

LockRecord readRecord(const QString &lockPath, bool *exists)
{
    LockRecord r;
    QFile f(lockPath);
    *exists = f.exists();
    if (!f.open(QIODevice::ReadOnly))
        return r;
    const QByteArray data = f.read(4096); // a record is a few short lines
    const QList<QByteArray> lines = data.split('\n');
    if (lines.size() < 4 || lines.at(0) != kMagic)
        return r;
    bool ok = false;
    r.pid = lines.at(1).toLongLong(&ok);
    if (!ok || r.pid <= 0)
        return r;
    r.host = QString::fromUtf8(lines.at(2));
    r.program = QString::fromUtf8(lines.at(3));
    r.valid = true;
    return r;
}

bool processRuns(qint64 pid, const QString &program)
{
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool alive = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    CloseHandle(h);
    Q_UNUSED(program);
    return alive;
#else
    if (pid > 0x7fffffff)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
#  ifdef Q_OS_LINUX
    // A reused pid belongs to another program: the lock is stale then.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!exe.isEmpty() && !program.isEmpty()) {
        QString name = QFileInfo(exe).fileName();
        name.remove(QStringLiteral(" (deleted)"));
        if (name != program)
            return false;
    }
#  else
    Q_UNUSED(program);
#  endif
    return true;
#endif
}

enum class Owner { None, Stale, Ours, Foreign };

Owner ownerOf(const QString &lockPath)
{
    bool exists = false;
    const LockRecord r = readRecord(lockPath, &exists);
    if (!exists)
        return Owner::None;
    if (!r.valid) {
        // Unreadable or half-written: a crashed writer left it, unless it is
        // being written right now; an old one is taken as stale.
        const QFileInfo fi(lockPath);
        if (fi.lastModified().secsTo(QDateTime::currentDateTime()) > 10)
            return Owner::Stale;
        return Owner::Foreign;
    }
    if (r.host != localHost())
        return Owner::Foreign; // cannot check another machine's processes
    if (r.pid == QCoreApplication::applicationPid())
        return Owner::Ours;
    return processRuns(r.pid, r.program) ? Owner::Foreign : Owner::Stale;
}

// The lock file's path with its folder's links resolved, so a project
// reached through a linked folder is still one lock in this process.
QString keyOf(const QString &lockPath)
{
    const QFileInfo fi(lockPath);
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return (dir.isEmpty() ? QDir::cleanPath(fi.absolutePath()) : dir) + QLatin1Char('/') + fi.fileName();
}

bool heldHere(const QString &key)
{
    QMutexLocker lock(&heldMutex);
    return heldLocks().contains(key);
}

bool createLock(const QString &lockPath)
{
    QFile f(lockPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray t = recordText();
    const bool ok = f.write(t) == t.size() && f.flush();
    f.close();
    if (!ok)
        QFile::remove(lockPath);
    return ok;
}

// Removes a lock file that nobody holds (stale, or a leftover of this
// process); true when no lock file is left. Two processes may both find one
// lock stale: the first removes it and takes the lock, and the second must
// not then remove that new, live lock. So the lock is judged again, and
// removed, only under a guard beside it that one process at a time holds
// (a QLockFile: the guard of a holder that crashed is taken over).
bool removeUnheldLock(const QString &lockPath, const QString &key)
{
    QLockFile guard(lockPath + QStringLiteral(".tko"));
    if (!guard.tryLock(2000))
        return false;
    switch (ownerOf(lockPath)) {
    case Owner::None:
        return true;
    case Owner::Stale:
        return QFile::remove(lockPath);
    case Owner::Ours:
        return !heldHere(key) && QFile::remove(lockPath);
    case Owner::Foreign:
        break;
    }
    return false;
}

} // namespace

QFileSharing::QFileSharing() = default;

QFileSharing::~QFileSharing()
{
    release();
}

QString QFileSharing::lockFilePath(const QString &projectPath)
{
    if (projectPath.isEmpty())
        return QString();
    const QString ext = QOrvandoCom::projectFilesExt();
    QString base = projectPath;
    if (base.endsWith(ext))
        base.chop(ext.size());
    return base + QOrvandoCom::lockFilesExt();
}

bool QFileSharing::acquire(const QString &path, QString *heldKey)
{
    const QString lockPath = lockFilePath(path);
    if (lockPath.isEmpty())
        return false;
    const QString key = keyOf(lockPath);
    if (heldHere(key))
        return false; // another window of this process has it
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (createLock(lockPath)) {
            QMutexLocker lock(&heldMutex);
            heldLocks().insert(key);
            *heldKey = key;
            return true;
        }
        if (ownerOf(lockPath) == Owner::Foreign || !removeUnheldLock(lockPath, key))
            return false;
    }
    return false;
}

void QFileSharing::release()
{
    if (!m_bLocked)
        return;
    // Remove the file only while it is still our record.
    const QString lockPath = lockFilePath(m_path);
    if (ownerOf(lockPath) == Owner::Ours)
        QFile::remove(lockPath);
    forget();
}

void QFileSharing::forget()
{
    QMutexLocker lock(&heldMutex);
    heldLocks().remove(m_lockKey);
    m_lockKey.clear();
    m_bLocked = false;
}

bool QFileSharing::open(const QString &path)
{
    release();
    m_path = path;
    m_bReadOnly = false;
    if (path.isEmpty())
        return false;
    if (acquire(path, &m_lockKey)) {
        m_bLocked = true;
        return true;
    }
    // Held by another program or the folder takes no lock file: the project
    // can still be looked at, but not written under its name.
    m_bReadOnly = true;
    return true;
}

bool QFileSharing::save(bool &untitled)
{
    if (m_path.isEmpty())
        return true; // nothing opened yet: a new project goes to Save As anyway
    if (!m_bLocked && !m_bReadOnly) {
        // Lock lost (closed before): take it again when free.
        if (acquire(m_path, &m_lockKey))
            m_bLocked = true;
        else
            m_bReadOnly = true;
    }
    if (m_bLocked) {
        // Someone removed our lock file meanwhile: put it back if free.
        const QString lockPath = lockFilePath(m_path);
        const Owner o = ownerOf(lockPath);
        if (o == Owner::None) {
            createLock(lockPath);
        } else if (o == Owner::Foreign) {
            forget();
            m_bReadOnly = true;
        }
    }
    if (m_bReadOnly)
        untitled = true;
    return true;
}

bool QFileSharing::saveAs(const QString &newPath)
{
    if (newPath.isEmpty())
        return false;
    if (m_bLocked && keyOf(lockFilePath(newPath)) == m_lockKey) {
        m_path = newPath;
        return true;
    }
    QString key;
    if (!acquire(newPath, &key))
        return false;
    release();
    m_path = newPath;
    m_lockKey = key;
    m_bLocked = true;
    m_bReadOnly = false;
    return true;
}

void QFileSharing::close()
{
    release();
    m_bReadOnly = false;
}

int QFileSharing::TstFileLocked(const QString &path) const
{
    const QString lockPath = lockFilePath(path);
    if (lockPath.isEmpty())
        return eLockFree;
    switch (ownerOf(lockPath)) {
    case Owner::None:
        return eLockFree;
    case Owner::Foreign:
        return eLockForeign;
    case Owner::Stale:
        return eLockOrphan;
    case Owner::Ours:
        return heldHere(keyOf(lockPath)) ? eLockHeldHere : eLockOrphan;
    }
    return eLockFree;
}

bool QFileSharing::removeStaleLock(const QString &projectPath)
{
    const QString lockPath = lockFilePath(projectPath);
    return !lockPath.isEmpty() && QFileInfo::exists(lockPath) && removeUnheldLock(lockPath, keyOf(lockPath));
}
