#include "qunheldlock.h"
#include "qlockhandle.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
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
using Entry = QUnheldLock::Folder::Entry;

QString unheldEntryOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

QUnheldLock::eKind QUnheldLock::kindOf(const QString &path)
{
    return kindOf(Folder::of(path), unheldEntryOf(path));
}

QUnheldLock::eKind QUnheldLock::kindOf(const Folder &folder, const QString &name)
{
    const Entry e = folder.entry(name);
    if (!e.exists)
        return eKindMissing;
    if (e.link)
        return eKindLink;
    return e.regular ? eKindFile : eKindOther;
}

QUnheldLock::eFault QUnheldLock::faultOf(const QString &path, qint64 *size)
{
    return faultOf(Folder::of(path), unheldEntryOf(path), size);
}

QUnheldLock::eFault QUnheldLock::faultOf(const Folder &folder, const QString &name, qint64 *size)
{
    const Entry e = folder.entry(name);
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

QUnheldLock::Look QUnheldLock::look(const QString &path)
{
    return look(Folder::of(path), unheldEntryOf(path));
}

QUnheldLock::Look QUnheldLock::look(const Folder &folder, const QString &entry)
{
    Look l;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(entry);
    // A look by name first, so that nothing but an ordinary file is opened
    // at all (a device opened may act); the descriptor decides after.
    const Entry e = folder.entry(entry);
    l.exists = e.exists;
    l.size = e.size;
    if (!e.exists)
        return l;
    if (e.link || e.folder || e.fifo || !e.regular || e.size > maxRecordBytes) {
        l.fault = faultOf(folder, entry, &l.size);
        return l;
    }
    const int fd = ::openat(folder.fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Gone, or swapped for a link, since the look; or unreadable (kept
        // by a holder that lets nobody read it: held).
        if (errno == ENOENT)
            l.exists = false;
        else if (errno == ELOOP)
            l.fault = eFaultLink;
        else
            l.held = true;
        return l;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        l.held = true;
        return l;
    }
    l.size = qint64(st.st_size);
    l.dev = quint64(st.st_dev);
    l.ino = quint64(st.st_ino);
    l.fault = S_ISDIR(st.st_mode)                ? eFaultFolder
              : S_ISFIFO(st.st_mode)             ? eFaultFifo
              : !S_ISREG(st.st_mode)             ? eFaultDevice
              : st.st_size > maxRecordBytes      ? eFaultTooLarge
                                                 : eFaultNone;
    if (l.fault == eFaultNone) {
        l.ageMs = qAbs(QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000)
                           .msecsTo(QDateTime::currentDateTime()));
        // QLockFile takes both locks: flock for this host, a record lock
        // for a network file system.
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
            l.held = errno == EWOULDBLOCK;
        else
            ::flock(fd, LOCK_UN);
        struct flock probe = {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        if (!l.held && ::fcntl(fd, F_GETLK, &probe) == 0)
            l.held = probe.l_type != F_UNLCK;
        // At most one byte more than any record: one that grew past it is
        // no lock file either.
        char buffer[maxRecordBytes + 1];
        qint64 got = 0;
        while (got < qint64(sizeof buffer)) {
            const ssize_t n = ::read(fd, buffer + got, sizeof buffer - size_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        if (got > maxRecordBytes) {
            l.fault = eFaultTooLarge;
            l.size = got;
        } else {
            l.record = QByteArray(buffer, int(got));
        }
    }
    ::close(fd);
#else
    const QString path = folder.filePath(entry);
    const QFileInfo info(path);
    l.exists = info.exists() || info.isSymLink();
    l.fault = faultOf(folder, entry, &l.size);
    if (l.exists && l.fault == eFaultNone) {
        l.ageMs = qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime()));
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            l.record = f.read(maxRecordBytes);
        l.held = true;
    }
#endif
    return l;
}

bool QUnheldLock::removeLooked(const QString &path, const Look &judged)
{
    return removeLooked(Folder::of(path), unheldEntryOf(path), judged);
}

bool QUnheldLock::removeLooked(const Folder &folder, const QString &entry, const Look &judged)
{
    if (!folder.isOpen())
        return false;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(entry);
    const int fd = ::openat(folder.fd(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    struct stat st;
    struct stat now;
    // Removed only while nobody keeps it, and only the very file judged.
    const bool any = judged.dev == 0 && judged.ino == 0;
    const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
                         && (any || (quint64(st.st_dev) == judged.dev && quint64(st.st_ino) == judged.ino))
                         && ::flock(fd, LOCK_EX | LOCK_NB) == 0
                         && ::fstatat(folder.fd(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
                         && now.st_dev == st.st_dev && now.st_ino == st.st_ino
                         // file-act: a lock file nobody holds, relative to its folder, still the file judged
                         && ::unlinkat(folder.fd(), name.constData(), 0) == 0;
    ::close(fd);
    return removed;
#else
    Q_UNUSED(judged);
    return QFile::remove(folder.filePath(entry)); // file-act: no descriptors here; a lock file nobody holds
#endif
}

bool QUnheldLock::isHeld(const QString &path)
{
#ifdef Q_OS_UNIX
    return look(path).held;
#else
    // Elsewhere a lock file there counts as held.
    return QFileInfo::exists(path);
#endif
}

namespace {

bool removeUnheldUnder(const QUnheldLock::Folder &folder, const QString &name, const QDeadlineTimer &guardDeadline,
                       const QDeadlineTimer &madeDeadline)
{
    // The guard is taken as QLockHandle takes it: QLockFile, handed a guard
    // that is there, read it and took the guard's own guard, at every level.
    const std::unique_ptr<QLockHandle> guard =
        QLockHandle::takeGuard(folder, QUnheldLock::guardOf(name), guardDeadline);
    if (!guard)
        return false;
    for (;;) {
        const QUnheldLock::Look l = QUnheldLock::look(folder, name);
        if (!l.exists)
            return true;
        if (l.fault != QUnheldLock::eFaultNone)
            return false;
        if (l.held)
            return false;
        // A holder makes the file first and locks it next: an empty file
        // made this very moment may be one whose holder is about to lock
        // it. It is judged once it is older than that moment; past the
        // deadline it counts as held.
        if (l.size == 0 && l.ageMs < kJustMadeMs) {
            if (madeDeadline.hasExpired())
                return false;
            QLockHandle::pause(50);
            continue;
        }
        return QUnheldLock::removeLooked(folder, name, l);
    }
}

} // namespace

bool QUnheldLock::removeUnheld(const QString &path)
{
    // Here something waits for the lock (the start): a guard held by
    // another is waited for a while, a lock just made as long as it may be.
    return removeUnheld(Folder::of(path), unheldEntryOf(path));
}

bool QUnheldLock::removeUnheld(const Folder &folder, const QString &name)
{
    return removeUnheldUnder(folder, name, QDeadlineTimer(2000), QDeadlineTimer(2 * kJustMadeMs));
}

bool QUnheldLock::removeUnheld(const QString &path, const QDeadlineTimer &deadline)
{
    return removeUnheldUnder(Folder::of(path), unheldEntryOf(path), QDeadlineTimer(0), deadline);
}
