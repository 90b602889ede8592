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

// What lies at a path itself: a link is not followed.
struct Entry
{
    bool exists = false;
    bool link = false;
    bool folder = false;
    bool fifo = false;
    bool regular = false;
    qint64 size = 0;
};

Entry lookAt(const QString &path)
{
    Entry e;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return e;
    e.exists = true;
    e.link = S_ISLNK(st.st_mode);
    e.folder = S_ISDIR(st.st_mode);
    e.fifo = S_ISFIFO(st.st_mode);
    e.regular = S_ISREG(st.st_mode);
    e.size = qint64(st.st_size);
#else
    const QFileInfo info(path);
    e.link = info.isSymLink();
    e.exists = e.link || info.exists();
    e.folder = !e.link && info.isDir();
    e.regular = !e.link && info.isFile();
    e.size = info.size();
#endif
    return e;
}

} // namespace

QUnheldLock::eKind QUnheldLock::kindOf(const QString &path)
{
    const Entry e = lookAt(path);
    if (!e.exists)
        return eKindMissing;
    if (e.link)
        return eKindLink;
    return e.regular ? eKindFile : eKindOther;
}

QUnheldLock::eFault QUnheldLock::faultOf(const QString &path, qint64 *size)
{
    const Entry e = lookAt(path);
    if (size)
        *size = e.size;
    if (!e.exists)
        return eFaultNone;
    if (e.link)
        return eFaultLink;
    if (e.folder)
        return eFaultFolder;
    if (e.fifo)
        return eFaultFifo;
    if (!e.regular)
        return eFaultDevice;
    return e.size > maxRecordBytes ? eFaultTooLarge : eFaultNone;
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
