#include "qlockhandle.h"
#include "qunheldlock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <atomic>
#include <cerrno>

#ifdef Q_OS_UNIX
#  include <fcntl.h>
#  include <sys/file.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace {

std::atomic<quint64> pauses{0};

#ifdef Q_OS_UNIX
// The entry name of folder is the file dev, ino (not followed when a link).
bool sameFile(const QLockHandle::Folder &folder, const QByteArray &name, quint64 dev, quint64 ino)
{
    struct stat st;
    return ::fstatat(folder.fd(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && quint64(st.st_dev) == dev
           && quint64(st.st_ino) == ino;
}
#endif

QString lockEntryOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QLockHandle::~QLockHandle()
{
#ifdef Q_OS_UNIX
    if (m_fd < 0)
        return;
    // Only our own file goes: a name that stands for another file by now
    // (removed by hand, taken by another program since) is left alone.
    const QByteArray name = QFile::encodeName(m_name);
    if (sameFile(m_folder, name, m_dev, m_ino))
        // file-act: the lock file this handle made, relative to its folder, while still that file
        ::unlinkat(m_folder.fd(), name.constData(), 0);
    ::close(m_fd);
#else
    if (m_fd >= 0)
        QFile::remove(path()); // file-act: no descriptors here; the lock file this handle made
#endif
}

QByteArray QLockHandle::ownRecord()
{
    const QString host = QSysInfo::machineHostName();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
           + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' + host.toUtf8() + '\n'
           + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

std::unique_ptr<QLockHandle> QLockHandle::create(const QString &path, int *error)
{
    return create(Folder::of(path), lockEntryOf(path), error);
}

std::unique_ptr<QLockHandle> QLockHandle::create(const Folder &folder, const QString &entry, int *error)
{
    if (error)
        *error = 0;
    if (!folder.isOpen() || entry.isEmpty()) {
        if (error)
            *error = folder.isOpen() ? ENOENT : folder.error();
        return nullptr;
    }
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(entry);
    // file-act: the lock file, made exclusively relative to the folder opened once, following no link
    const int fd = ::openat(folder.fd(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = errno;
        return nullptr;
    }
    struct stat st;
    const QByteArray record = ownRecord();
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0
        || ::write(fd, record.constData(), size_t(record.size())) != ssize_t(record.size())) {
        if (error)
            *error = errno ? errno : EIO;
        // file-act: the lock file just made here, that could not be locked
        ::unlinkat(folder.fd(), name.constData(), 0);
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<QLockHandle> lock(new QLockHandle);
    lock->m_folder = folder;
    lock->m_name = entry;
    lock->m_fd = fd;
    lock->m_dev = quint64(st.st_dev);
    lock->m_ino = quint64(st.st_ino);
    return lock;
#else
    const QString path = folder.filePath(entry);
    QFile file(path);
    // file-act: no descriptors here; made exclusively, nothing replaced
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = QFileInfo::exists(path) ? EEXIST : EACCES;
        return nullptr;
    }
    file.write(ownRecord());
    std::unique_ptr<QLockHandle> lock(new QLockHandle);
    lock->m_folder = folder;
    lock->m_name = entry;
    lock->m_fd = 0;
    return lock;
#endif
}

std::unique_ptr<QLockHandle> QLockHandle::takeGuard(const QString &path, int waitMs, int *fault, qint64 *size)
{
    return takeGuard(path, QDeadlineTimer(waitMs), fault, size);
}

std::unique_ptr<QLockHandle> QLockHandle::takeGuard(const QString &path, const QDeadlineTimer &deadline, int *fault,
                                                    qint64 *size)
{
    return takeGuard(Folder::of(path), lockEntryOf(path), deadline, fault, size);
}

std::unique_ptr<QLockHandle> QLockHandle::takeGuard(const Folder &folder, const QString &entry,
                                                    const QDeadlineTimer &deadline, int *fault, qint64 *size)
{
    if (fault)
        *fault = QUnheldLock::eFaultNone;
    for (;;) {
        int error = 0;
        if (std::unique_ptr<QLockHandle> made = create(folder, entry, &error))
            return made;
        if (error != EEXIST)
            return nullptr;
#ifdef Q_OS_UNIX
        // One lies there: judged from one open, never by name again. Only
        // the guard itself is looked at: what lies beside it is nobody's
        // business here (a guard's guard froze the open for good).
        const QByteArray name = QFile::encodeName(entry);
        const int fd = ::openat(folder.fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT) {
            const QUnheldLock::Look seen = QUnheldLock::look(folder, entry);
            if (fault)
                *fault = seen.fault; // none: one that cannot be read, kept by its owner
            if (size)
                *size = seen.size;
            return nullptr;
        }
        if (fd >= 0) {
            struct stat st;
            const int kind = ::fstat(fd, &st) != 0 ? QUnheldLock::eFaultDevice
                             : S_ISDIR(st.st_mode)  ? QUnheldLock::eFaultFolder
                             : S_ISFIFO(st.st_mode) ? QUnheldLock::eFaultFifo
                             : !S_ISREG(st.st_mode) ? QUnheldLock::eFaultDevice
                             : st.st_size > QUnheldLock::maxRecordBytes ? QUnheldLock::eFaultTooLarge
                                                                        : QUnheldLock::eFaultNone;
            if (kind != QUnheldLock::eFaultNone) {
                if (fault)
                    *fault = kind;
                if (size)
                    *size = qint64(st.st_size);
                ::close(fd);
                return nullptr;
            }
            // A leftover nobody keeps is taken as it is, while its name
            // still stands for it; one another process keeps is waited for.
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(folder, name, quint64(st.st_dev), quint64(st.st_ino))) {
                std::unique_ptr<QLockHandle> taken(new QLockHandle);
                taken->m_folder = folder;
                taken->m_name = entry;
                taken->m_fd = fd;
                taken->m_dev = quint64(st.st_dev);
                taken->m_ino = quint64(st.st_ino);
                return taken;
            }
            ::close(fd);
        }
#endif
        if (deadline.hasExpired())
            return nullptr;
        pause(20);
    }
}

bool QLockHandle::isStillAt() const
{
#ifdef Q_OS_UNIX
    // The file kept, as its own descriptor names it, against what its name
    // in its folder stands for now.
    struct stat own;
    return m_fd >= 0 && ::fstat(m_fd, &own) == 0
           && sameFile(m_folder, QFile::encodeName(m_name), quint64(own.st_dev), quint64(own.st_ino));
#else
    return m_fd >= 0 && QFileInfo::exists(path());
#endif
}

void QLockHandle::letGo()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
    m_fd = -1;
}

void QLockHandle::pause(int ms)
{
    ++pauses;
    QThread::msleep(ulong(qMax(0, ms)));
}

quint64 QLockHandle::pausesSoFar()
{
    return pauses.load();
}
