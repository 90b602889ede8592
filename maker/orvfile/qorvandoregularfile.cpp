/*
 * Turns a path into an open read-only QFile, or into an outcome that tells why not. On Unix the
 * descriptor comes first and fstat judges it, so type and owner are those of the very file that
 * will be read; elsewhere QFileInfo looks at the name before the open. The one-argument open()
 * reduces the outcome to a bool, and isSameFile() compares two paths without opening either.
 */
#include "qorvandoregularfile.h"

#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

QOrvandoRegularFile::Outcome QOrvandoRegularFile::open(QFile &file, const QString &path, Checks checks,
                                                       QString *system)
{
    if (file.isOpen())
        file.close();
    if (path.isEmpty())
        return Missing;
#if defined(Q_OS_UNIX)
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    if (checks & NoLink)
        flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means a middle part of the path is no folder, as in a.txt/b where a.txt is a
        // file, so nothing can lie there.
        if (error == ENOENT || error == ENOTDIR)
            return Missing;
        // O_NOFOLLOW on a link.
        if (error == ELOOP && (checks & NoLink))
            return NotOrdinary;
        if (system)
            *system = qt_error_string(error);
        return Refused;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        if (system)
            *system = qt_error_string(errno);
        ::close(fd);
        return Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return NotOrdinary;
    }
    // system is left as it was here: no call failed, so there are no system words to pass on.
    if ((checks & OwnFile) && st.st_uid != ::getuid()) {
        ::close(fd);
        return Refused;
    }
    // Reads of an ordinary file never wait: the flag that kept the open
    // from waiting is dropped, as a plain open would have it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle, closing file also closes fd. When this open fails, fd is still ours
    // and has to be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (system)
            *system = file.errorString();
        ::close(fd);
        return Refused;
    }
    return Opened;
#else
    file.setFileName(path);
    const QFileInfo info(path);
    // exists() follows a link and is false for a dangling one; the isSymLink() test lets that case
    // go on to NotOrdinary.
    if (!info.exists() && !info.isSymLink())
        return Missing;
    if (((checks & NoLink) && info.isSymLink()) || !info.isFile())
        return NotOrdinary;
    if (!file.open(QIODevice::ReadOnly)) {
        if (system)
            *system = file.errorString();
        return Refused;
    }
    return Opened;
#endif
}

bool QOrvandoRegularFile::open(QFile &file)
{
    return open(file, file.fileName()) == Opened;
}

bool QOrvandoRegularFile::isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat one;
    struct stat other;
    return ::stat(QFile::encodeName(a).constData(), &one) == 0 && ::stat(QFile::encodeName(b).constData(), &other) == 0
           && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
#else
    const QString real = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath() is empty for a missing file, so without the first test two missing files
    // would count as the same one.
    return !real.isEmpty() && real == QFileInfo(b).canonicalFilePath();
#endif
}
