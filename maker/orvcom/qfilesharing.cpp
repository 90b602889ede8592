#include "qfilesharing.h"
#include "qorvandocom.h"
#include "qlockhandle.h"
#include "qunheldlock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Who holds the lock that look() found. A process that keeps its advisory
// lock holds it, whatever its record says: judged by the record alone, a
// lock held by a live process whose record names a process id that does
// not run here (another namespace, a container, a share) was stale, taken
// over and the project written under the other's hands.
Owner ownerOf(const QUnheldLock::Look &l)
{
    if (!l.exists)
        return Owner::None;
    if (l.fault != QUnheldLock::eFaultNone)
        return Owner::Unusable;
    const QList<QByteArray> lines = l.record.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    const QString program = QString::fromUtf8(lines.value(1));
    const QString host = QString::fromUtf8(lines.value(2));
    const bool readable = ok && pid > 0 && lines.size() >= 3;
    if (readable && pid == QCoreApplication::applicationPid()
        && (host.isEmpty() || host == localHost()))
        return Owner::Ours;
    if (l.held)
        return Owner::Foreign;
    if (!readable) {
        // Unreadable or half-written: a crashed writer left it, unless it is
        // being written right now; an old one is taken as stale.
        return l.ageMs > kUnreadableFreshSeconds * 1000 ? Owner::Stale : Owner::Foreign;
    }
    if (!host.isEmpty() && host != localHost())
        return Owner::Foreign; // cannot check another machine's processes
    return processRuns(pid, program) ? Owner::Foreign : Owner::Stale;
}

using Folder = QOrvandoFileWriter::Folder;

// The lock file's name for a project file's name: the project extension
// replaced by the lock extension (appended when it has none).
QString lockNameOf(const QString &fileName)
{
    const QString ext = QOrvandoCom::projectFilesExt();
    QString base = fileName;
    if (base.endsWith(ext))
        base.chop(ext.size());
    return base + QOrvandoCom::lockFilesExt();
}

// The lock in its folder, with the folder's real path, so a project
// reached through a linked folder is still one lock in this process.
QString keyIn(const Folder &folder, const QString &lockName)
{
    const QString dir = folder.realPath();
    return (dir.isEmpty() ? QDir::cleanPath(QFileInfo(folder.path()).absoluteFilePath()) : dir) + QLatin1Char('/')
           + lockName;
}

QString keyOf(const QString &lockPath)
{
    return keyIn(Folder::of(lockPath), QFileInfo(lockPath).fileName());
}

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool heldHere(const QString &key)
{
    QMutexLocker lock(&heldMutex);
    return heldLocks().contains(key);
}

// Removes a lock file that nobody holds (a stale one, a leftover of this
// process); true when no lock file is left. Judged again, and removed,
// under the guard beside it (the one QLockFile itself takes to remove a
// stale lock), so that a lock another program has just taken is never
// removed; and only a file no process keeps locked goes. The guard is taken
// as QLockHandle takes it: QLockFile, handed a guard that is there, judged
// it stale by its age or its record and took the guard's own guard by name,
// and so on at every level, so a FIFO, a link to an endless device or a
// large file some levels down froze the open. *fault says when the guard
// is no lock file.
bool removeUnheldLock(const Folder &folder, const QString &lockName, const QString &key, int *fault = nullptr,
                      qint64 *size = nullptr)
{
    const std::unique_ptr<QLockHandle> guard =
        QLockHandle::takeGuard(folder, QUnheldLock::guardOf(lockName), QDeadlineTimer(2000), fault, size);
    if (!guard)
        return false;
    const QUnheldLock::Look l = QUnheldLock::look(folder, lockName);
    switch (ownerOf(l)) {
    case Owner::None:
        return true;
    case Owner::Stale:
        return QUnheldLock::removeLooked(folder, lockName, l);
    case Owner::Ours:
        return !l.held && !heldHere(key) && QUnheldLock::removeLooked(folder, lockName, l);
    case Owner::Foreign:
    case Owner::Unusable:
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
    // A project file that is a link has its lock beside the file it stands
    // for: opened by its link and by its real name, it took two locks and
    // both windows wrote it.
    const QFileInfo info(projectPath);
    if (info.isSymLink()) {
        const QString real = info.canonicalFilePath();
        if (!real.isEmpty())
            base = real;
    }
    if (base.endsWith(ext))
        base.chop(ext.size());
    return base + QOrvandoCom::lockFilesExt();
}

std::unique_ptr<QLockHandle> QFileSharing::acquire(const QString &file, QString *heldKey, bool *folderRefused)
{
    return acquireIn(Folder::of(file), QFileInfo(file).fileName(), heldKey, folderRefused);
}

std::unique_ptr<QLockHandle> QFileSharing::acquireIn(const Folder &folder, const QString &fileName, QString *heldKey,
                                                     bool *folderRefused)
{
    *folderRefused = false;
    m_lockFault = QUnheldLock::eFaultNone;
    m_folderError = 0;
    if (fileName.isEmpty())
        return nullptr;
    if (!folder.isOpen()) {
        *folderRefused = true;
        m_folderError = folder.error();
        return nullptr;
    }
    const QString lockName = lockNameOf(fileName);
    const QString key = keyIn(folder, lockName);
    if (heldHere(key))
        return nullptr; // another window of this process has it
    // Made create-exclusive, following no link, never by QLockFile: what
    // lies there already is looked at once (QUnheldLock::look), taken over
    // when nobody holds it, and left alone and told when it is no lock file.
    for (int round = 0; round < 2; ++round) {
        int error = 0;
        if (std::unique_ptr<QLockHandle> lock = QLockHandle::create(folder, lockName, &error)) {
            QMutexLocker locked(&heldMutex);
            heldLocks().insert(key);
            *heldKey = key;
            return lock;
        }
        if (error != EEXIST) {
            // The folder takes no new file (read-only, full): counted as
            // held, it was told as a project open in another program.
            *folderRefused = true;
            m_folderError = error;
            return nullptr;
        }
        const QUnheldLock::Look l = QUnheldLock::look(folder, lockName);
        if (l.fault != QUnheldLock::eFaultNone) {
            m_lockFault = l.fault;
            m_lockFaultPath = folder.filePath(lockName);
            m_lockFaultSize = l.size;
            return nullptr;
        }
        const Owner owner = ownerOf(l);
        if (owner == Owner::Foreign)
            return nullptr;
        int guardFault = QUnheldLock::eFaultNone;
        if (round > 0 || !removeUnheldLock(folder, lockName, key, &guardFault, &m_lockFaultSize)) {
            if (guardFault != QUnheldLock::eFaultNone) {
                m_lockFault = guardFault;
                m_lockFaultPath = folder.filePath(QUnheldLock::guardOf(lockName));
                return nullptr;
            }
            // A lock nobody holds that stays: the folder keeps it.
            const Owner now = ownerOf(QUnheldLock::look(folder, lockName));
            *folderRefused = now == Owner::Stale || now == Owner::Ours || now == Owner::None;
            return nullptr;
        }
    }
    return nullptr;
}

void QFileSharing::release()
{
    // The handle removes the file only while its name is still ours.
    m_lock.reset();
    forget();
}

void QFileSharing::forget()
{
    QMutexLocker lock(&heldMutex);
    heldLocks().remove(m_lockKey);
    m_lockKey.clear();
    m_bLocked = false;
}

bool QFileSharing::stillHeld()
{
    if (!m_bLocked)
        return false;
    if (m_lock && m_lock->isStillAt())
        return true;
    // Ours is gone (removed, replaced by another program's lock or by
    // something that is no lock file): let go of it without touching the
    // name, then lock anew when free.
    if (m_lock)
        m_lock->letGo();
    m_lock.reset();
    forget();
    m_lock = acquire(m_file, &m_lockKey, &m_bFolderRefused);
    m_bLocked = bool(m_lock);
    m_bReadOnly = !m_bLocked;
    return m_bLocked;
}

bool QFileSharing::open(const QString &path)
{
    release();
    m_path = path;
    m_file.clear();
    m_bReadOnly = false;
    m_bFolderRefused = false;
    if (path.isEmpty())
        return false;
    // A project file that is a link has its lock beside the file it stands
    // for, which is also the file its save writes while the link leads there.
    const QFileInfo info(path);
    m_file = info.isSymLink() && !info.canonicalFilePath().isEmpty() ? info.canonicalFilePath() : path;
    m_lock = acquire(m_file, &m_lockKey, &m_bFolderRefused);
    if (m_lock) {
        m_bLocked = true;
        return true;
    }
    // Held by another program or the folder takes no lock file: the project
    // can still be looked at, but not written under its name.
    m_bReadOnly = true;
    return true;
}

bool QFileSharing::standsFor(const QString &written) const
{
    return !m_file.isEmpty() && absoluteClean(written) == absoluteClean(m_file);
}

QOrvandoFileWriter::Folder QFileSharing::folderFor(const QString &written) const
{
    return m_bLocked && m_lock && standsFor(written) ? m_lock->folder() : Folder();
}

bool QFileSharing::save(bool &untitled, const QString &written)
{
    if (m_path.isEmpty())
        return true; // nothing opened yet: a new project goes to Save As anyway
    if (!m_bLocked && !m_bReadOnly) {
        // Lock lost (closed before): take it again when free.
        m_lock = acquire(m_file, &m_lockKey, &m_bFolderRefused);
        if (m_lock)
            m_bLocked = true;
        else
            m_bReadOnly = true;
    }
    // Someone removed our lock file meanwhile: put back if free.
    stillHeld();
    if (m_bLocked && !written.isEmpty() && !standsFor(written)) {
        // The save replaces another file than the one locked: the link the
        // project was opened through leads elsewhere since, and the save
        // writes the link itself. The lock goes with it, taken there first:
        // left beside the old file, another program took the new one's
        // freely and wrote it too.
        const Folder folder = Folder::of(written);
        const QString fileName = QFileInfo(written).fileName();
        if (folder.isOpen() && keyIn(folder, lockNameOf(fileName)) == m_lockKey) {
            m_file = written; // the same lock, reached by another name
        } else {
            QString key;
            bool refused = false;
            std::unique_ptr<QLockHandle> lock = acquireIn(folder, fileName, &key, &refused);
            if (!lock) {
                // Held by another program, or the folder takes none: a new
                // name is asked for, as for a project opened read-only.
                untitled = true;
                return true;
            }
            release();
            m_lock = std::move(lock);
            m_lockKey = key;
            m_file = written;
            m_bLocked = true;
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
        // Its own name: the lock is looked at again, since another program
        // may hold that name by now (or something that is no lock file lies
        // there), and the file would be written without a word.
        if (!stillHeld())
            return false;
        m_path = newPath;
        return true;
    }
    // Any other name is locked as the save writes it: a link there is
    // replaced, so its lock is the link's own, never one beside whatever
    // file it leads to.
    QString key;
    bool folderRefused = false;
    std::unique_ptr<QLockHandle> lock = acquire(newPath, &key, &folderRefused);
    if (!lock)
        return false;
    release();
    m_path = newPath;
    m_file = newPath;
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
    const Folder folder = Folder::of(lockPath);
    const QString lockName = QFileInfo(lockPath).fileName();
    switch (ownerOf(QUnheldLock::look(folder, lockName))) {
    case Owner::None:
        return eLockFree;
    case Owner::Foreign:
        return eLockForeign;
    case Owner::Stale:
        return eLockOrphan;
    case Owner::Ours:
        return heldHere(keyIn(folder, lockName)) ? eLockHeldHere : eLockOrphan;
    case Owner::Unusable:
        return eLockUnusable;
    }
    return eLockFree;
}

namespace {

QString faultText(int fault, const QString &path, qint64 size)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (QUnheldLock::eFault(fault)) {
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
            .arg(file, QString::number(size), QString::number(QUnheldLock::maxRecordBytes));
    }
    return QString();
}

} // namespace

QString QFileSharing::lockFaultText() const
{
    return faultText(m_lockFault, m_lockFaultPath, m_lockFaultSize);
}

QString QFileSharing::folderRefusalText() const
{
    return m_folderError != 0 ? qt_error_string(m_folderError) : QString();
}

QString QFileSharing::lockFaultTextOf(const QString &projectPath)
{
    const QString lockPath = lockFilePath(projectPath);
    if (lockPath.isEmpty())
        return QString();
    const QUnheldLock::Look l = QUnheldLock::look(lockPath);
    return faultText(l.fault, lockPath, l.size);
}

bool QFileSharing::removeStaleLock(const QString &projectPath)
{
    const QString lockPath = lockFilePath(projectPath);
    if (lockPath.isEmpty())
        return false;
    const Folder folder = Folder::of(lockPath);
    const QString lockName = QFileInfo(lockPath).fileName();
    return QUnheldLock::kindOf(folder, lockName) != QUnheldLock::eKindMissing
           && removeUnheldLock(folder, lockName, keyIn(folder, lockName));
}
