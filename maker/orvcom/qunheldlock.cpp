#include "qunheldlock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#ifdef Q_OS_UNIX
#  include <cerrno>
#  include <fcntl.h>
#  include <sys/file.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace {

// How long an empty lock file may be one whose holder has made it and is
// about to lock it (QLockFile does both in one go: this is ample).
constexpr qint64 kJustMadeMs = 1000;

} // namespace

QUnheldLock::eKind QUnheldLock::kindOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return eKindMissing;
    if (S_ISLNK(st.st_mode))
        return eKindLink;
    return S_ISREG(st.st_mode) ? eKindFile : eKindOther;
#else
    const QFileInfo info(path);
    if (info.isSymLink())
        return eKindLink;
    if (!info.exists())
        return eKindMissing;
    return info.isFile() ? eKindFile : eKindOther;
#endif
}

QUnheldLock::eFault QUnheldLock::faultOf(const QString &path, qint64 *size)
{
    if (size)
        *size = 0;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return eFaultNone;
    if (size)
        *size = qint64(st.st_size);
    if (S_ISLNK(st.st_mode))
        return eFaultLink;
    if (S_ISDIR(st.st_mode))
        return eFaultFolder;
    if (S_ISFIFO(st.st_mode))
        return eFaultFifo;
    if (!S_ISREG(st.st_mode))
        return eFaultDevice;
    return qint64(st.st_size) > maxRecordBytes ? eFaultTooLarge : eFaultNone;
#else
    const QFileInfo info(path);
    if (size)
        *size = info.size();
    if (info.isSymLink())
        return eFaultLink;
    if (!info.exists())
        return eFaultNone;
    if (info.isDir())
        return eFaultFolder;
    if (!info.isFile())
        return eFaultDevice;
    return info.size() > maxRecordBytes ? eFaultTooLarge : eFaultNone;
#endif
}

QString QUnheldLock::guardOf(const QString &lockPath)
{
    return lockPath + QStringLiteral(".rmlock");
}

bool QUnheldLock::isHeld(const QString &path)
{
#ifdef Q_OS_UNIX
    // Opened without following a link and without waiting (a FIFO put there
    // meanwhile would wait for a writer).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = false;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // QLockFile takes both locks: flock for this host, a record lock
        // for a network file system.
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
            held = errno == EWOULDBLOCK;
        else
            ::flock(fd, LOCK_UN);
        struct flock probe = {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        if (!held && ::fcntl(fd, F_GETLK, &probe) == 0)
            held = probe.l_type != F_UNLCK;
    }
    ::close(fd);
    return held;
#else
    // Elsewhere a lock file there counts as held.
    return QFileInfo::exists(path);
#endif
}

bool QUnheldLock::removeUnheld(const QString &path)
{
    // QLockFile reads a guard it cannot take: one that is no lock file is
    // never handed to it.
    if (faultOf(guardOf(path)) != eFaultNone)
        return false;
    QLockFile guard(guardOf(path));
    if (!guard.tryLock(2000))
        return false;
    for (int round = 0;; ++round) {
        switch (kindOf(path)) {
        case eKindMissing:
            return true;
        case eKindFile:
            break;
        case eKindLink:
        case eKindOther:
            return false;
        }
        // A holder makes the file first and locks it next: an empty file
        // made this very moment may be one whose holder is about to lock
        // it. It is judged once it is older than that moment.
        const QFileInfo info(path);
        const qint64 age = qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime()));
        if (info.size() == 0 && age < kJustMadeMs && round < 40) {
            QThread::msleep(50);
            continue;
        }
        // QLockFile removes the file only when it can take its advisory
        // lock, that is when no process holds it.
        return QLockFile(path).removeStaleLockFile();
    }
}
