#include "qfilesharing.h"
#include "qorvandocom.h"
#include "qunheldlock.h"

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

// How long an unreadable lock file may be one being written right now.
constexpr qint64 kUnreadableFreshSeconds = 10;

QMutex heldMutex;
QSet<QString> &heldLocks()
{
    static QSet<QString> held;
    return held;
}

QString localHost()
{
    return QSysInfo::machineHostName();
}

// Whether the program named in a lock still runs under that process id.
// QLockFile judges the same when it takes a lock over, but only there: the
// question "who holds it" (TstFileLocked) needs the answer on its own.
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
        if (name != QFileInfo(program).fileName())
            return false;
    }
#  else
    Q_UNUSED(program);
#  endif
    return true;
#endif
}

enum class Owner { None, Stale, Ours, Foreign, Unusable };

Owner ownerOf(const QString &lockPath)
{
    // Read only when it is a lock file: a FIFO there would hold the window
    // for good, a device or a large file would be read without end.
    if (QUnheldLock::faultOf(lockPath) != QUnheldLock::eFaultNone)
        return Owner::Unusable;
    const QFileInfo file(lockPath);
    if (!file.exists())
        return Owner::None;
    qint64 pid = 0;
    QString host;
    QString program;
    if (!QLockFile(lockPath).getLockInfo(&pid, &host, &program)) {
        // Unreadable or half-written: a crashed writer left it, unless it is
        // being written right now; an old one is taken as stale.
        if (file.lastModified().secsTo(QDateTime::currentDateTime()) > kUnreadableFreshSeconds)
            return Owner::Stale;
        return Owner::Foreign;
    }
    if (!host.isEmpty() && host != localHost())
        return Owner::Foreign; // cannot check another machine's processes
    if (pid == QCoreApplication::applicationPid())
        return Owner::Ours;
    return processRuns(pid, program) ? Owner::Foreign : Owner::Stale;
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

// Removes a lock file that nobody holds (one QLockFile does not take over
// by itself: a leftover of this process, or an unreadable one); true when no
// lock file is left. Judged again, and removed, under the guard QLockFile
// itself takes to remove a stale lock, so that a lock another program has
// just taken is never removed; and QLockFile removes only a file no running
// holder keeps locked.
bool removeUnheldLock(const QString &lockPath, const QString &key)
{
    // QLockFile reads a guard it cannot take, as it reads a lock.
    const QString guardPath = QUnheldLock::guardOf(lockPath);
    if (QUnheldLock::faultOf(guardPath) != QUnheldLock::eFaultNone)
        return false;
    QLockFile guard(guardPath);
    if (!guard.tryLock(2000))
        return false;
    switch (ownerOf(lockPath)) {
    case Owner::None:
        return true;
    case Owner::Stale:
        return QLockFile(lockPath).removeStaleLockFile();
    case Owner::Ours:
        return !heldHere(key) && QLockFile(lockPath).removeStaleLockFile();
    case Owner::Foreign:
    case Owner::Unusable:
        break;
    }
    return false;
}

// QLockFile lets go of a lock only by deleting its file. One whose file was
// removed meanwhile (by hand), and perhaps taken by another program since,
// is kept here unreleased, so that nothing of that name is deleted; its
// handle holds only our old, removed file.
void abandon(std::unique_ptr<QLockFile> lock)
{
    static auto *const abandoned = new std::vector<std::unique_ptr<QLockFile>>;
    QMutexLocker locked(&heldMutex);
    abandoned->push_back(std::move(lock));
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

std::unique_ptr<QLockFile> QFileSharing::acquire(const QString &path, QString *heldKey, bool *folderRefused)
{
    *folderRefused = false;
    m_lockFault = QUnheldLock::eFaultNone;
    const QString lockPath = lockFilePath(path);
    if (lockPath.isEmpty())
        return nullptr;
    const QString key = keyOf(lockPath);
    if (heldHere(key))
        return nullptr; // another window of this process has it
    // QLockFile opens the lock, and the guard beside it when the lock looks
    // stale, following a link, and reads what it opened: each is looked at
    // first, and one that is no lock file is left alone and told.
    for (const QString &file : {lockPath, QUnheldLock::guardOf(lockPath)}) {
        const QUnheldLock::eFault fault = QUnheldLock::faultOf(file, &m_lockFaultSize);
        if (fault != QUnheldLock::eFaultNone) {
            m_lockFault = fault;
            m_lockFaultPath = file;
            return nullptr;
        }
    }
    auto lock = std::make_unique<QLockFile>(lockPath);
    // A project stays open for hours: only a holder that no longer runs
    // makes its lock stale, never the lock's age.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError && ownerOf(lockPath) != Owner::Foreign
        && removeUnheldLock(lockPath, key))
        taken = lock->tryLock(0);
    if (!taken) {
        // Not every lock that cannot be taken is held: the folder may take
        // no new file (read-only, full), or keep a lock nobody holds that it
        // does not let go of. Counted as held, it was told as a project open
        // in another program.
        const Owner owner = ownerOf(lockPath);
        *folderRefused = lock->error() != QLockFile::LockFailedError
                         || owner == Owner::Stale || owner == Owner::Ours;
        return nullptr;
    }
    QMutexLocker locked(&heldMutex);
    heldLocks().insert(key);
    *heldKey = key;
    return lock;
}

void QFileSharing::release()
{
    if (!m_lock)
        return;
    // The file goes only while it is still our record.
    if (ownerOf(lockFilePath(m_path)) == Owner::Ours)
        m_lock.reset();
    else
        abandon(std::move(m_lock));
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
    m_bFolderRefused = false;
    if (path.isEmpty())
        return false;
    m_lock = acquire(path, &m_lockKey, &m_bFolderRefused);
    if (m_lock) {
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
        m_lock = acquire(m_path, &m_lockKey, &m_bFolderRefused);
        if (m_lock)
            m_bLocked = true;
        else
            m_bReadOnly = true;
    }
    if (m_bLocked) {
        // Someone removed our lock file meanwhile: put it back if free.
        const Owner o = ownerOf(lockFilePath(m_path));
        if (o == Owner::None) {
            // Ours is gone: let go of it without touching the name, then lock anew.
            abandon(std::move(m_lock));
            forget();
            m_lock = acquire(m_path, &m_lockKey, &m_bFolderRefused);
            m_bLocked = bool(m_lock);
            m_bReadOnly = !m_bLocked;
        } else if (o == Owner::Foreign || o == Owner::Unusable) {
            // Replaced by another program's lock, or by something that is
            // no lock file: ours is gone, the name stays the other's.
            abandon(std::move(m_lock));
            forget();
            m_bReadOnly = true;
            m_bFolderRefused = false;
            if (o == Owner::Unusable) {
                const QString lockPath = lockFilePath(m_path);
                m_lockFault = QUnheldLock::faultOf(lockPath, &m_lockFaultSize);
                m_lockFaultPath = lockPath;
            }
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
    bool folderRefused = false;
    std::unique_ptr<QLockFile> lock = acquire(newPath, &key, &folderRefused);
    if (!lock)
        return false;
    release();
    m_path = newPath;
    m_lock = std::move(lock);
    m_lockKey = key;
    m_bLocked = true;
    m_bReadOnly = false;
    m_bFolderRefused = false;
    return true;
}

void QFileSharing::close()
{
    release();
    m_bReadOnly = false;
    m_bFolderRefused = false;
    m_lockFault = QUnheldLock::eFaultNone;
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
    case Owner::Unusable:
        return eLockUnusable;
    }
    return eLockFree;
}

QString QFileSharing::lockFaultText() const
{
    const QString file = QDir::toNativeSeparators(m_lockFaultPath);
    switch (QUnheldLock::eFault(m_lockFault)) {
    case QUnheldLock::eFaultNone:
        break;
    case QUnheldLock::eFaultLink:
        return QCoreApplication::translate("QFileSharing",
                                           "il file di blocco %1 è un link simbolico, non un file ordinario")
            .arg(file);
    case QUnheldLock::eFaultFolder:
        return QCoreApplication::translate("QFileSharing",
                                           "il file di blocco %1 è una cartella, non un file ordinario")
            .arg(file);
    case QUnheldLock::eFaultFifo:
        return QCoreApplication::translate("QFileSharing", "il file di blocco %1 è una FIFO, non un file ordinario")
            .arg(file);
    case QUnheldLock::eFaultDevice:
        return QCoreApplication::translate("QFileSharing",
                                           "il file di blocco %1 è un dispositivo o un socket, non un file ordinario")
            .arg(file);
    case QUnheldLock::eFaultTooLarge:
        return QCoreApplication::translate(
                   "QFileSharing", "il file di blocco %1 misura %2 byte: nessun file di blocco supera i %3 byte")
            .arg(file, QString::number(m_lockFaultSize), QString::number(QUnheldLock::maxRecordBytes));
    }
    return QString();
}

bool QFileSharing::removeStaleLock(const QString &projectPath)
{
    const QString lockPath = lockFilePath(projectPath);
    return !lockPath.isEmpty() && QFileInfo::exists(lockPath) && removeUnheldLock(lockPath, keyOf(lockPath));
}
