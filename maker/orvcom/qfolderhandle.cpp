/*
 * Works on a folder through a descriptor kept open rather than through its path, so on Linux
 * entries are made, read, written, renamed, listed and removed in the folder that was opened, even
 * when its path leads elsewhere later. A handle is opened by path, or from another handle one
 * level at a time, refusing links below the starting folder. A handle that could not be opened
 * keeps an errno value, which calls that return a handle or an error code pass on. Tree removal
 * and the making of subfolders are built from these same steps. Outside Unix the descriptor is a
 * mere mark (0 for open) and the work goes by path.
 */
#include "qfolderhandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#  include <dirent.h>
#  include <fcntl.h>
#  include <stdio.h>
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace {

// Deeper than any folder the program makes: a tree deeper still stays.
constexpr int kMaxDepth = 64;

#ifdef Q_OS_UNIX
// O_NOFOLLOW concerns the last name of a path alone; links earlier in a path are still followed,
// which is why deeper paths are opened level by level.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Why an open of a folder failed: ELOOP for a link (the system says
// ENOTDIR for one when a folder is asked for), else its errno.
int linkOrErrno(int at, const QByteArray &name)
{
    // Kept first, since the fstatat below may overwrite errno.
    const int error = errno;
    struct stat st;
    if (error == ENOTDIR && ::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        return ELOOP;
    return error;
}

// FIFOs, sockets and devices come out as eKindOther.
QFolderHandle::eKind kindOfMode(mode_t mode)
{
    return S_ISREG(mode)   ? QFolderHandle::eKindFile
           : S_ISDIR(mode) ? QFolderHandle::eKindFolder
           : S_ISLNK(mode) ? QFolderHandle::eKindLink
                           : QFolderHandle::eKindOther;
}
#endif

// One entry of a folder: no separator, not "." or "..".
bool isEntryName(const QString &name)
{
    // A name with a separator, or "..", would lead out of the folder the descriptor stands for, so
    // calls relative to it depend on this check.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

#ifdef Q_OS_UNIX
// All of bytes to fd; false (errno set) when they cannot be.
bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    // A write may take less than asked: of 10 bytes it takes 4, done becomes 4, and the next round
    // offers the remaining 6.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno. EIO is put there because writeFile returns errno
            // as its result, where 0 would read as success.
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}
#endif

} // namespace

QFolderHandle::~QFolderHandle()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

QFolderHandle::QFolderHandle(QFolderHandle &&other) noexcept
    : m_path(std::move(other.m_path)), m_fd(other.m_fd), m_error(other.m_error)
{
    // The descriptor has one owner: without this the destructor of other would close the one now
    // held here.
    other.m_fd = -1;
}

QFolderHandle &QFolderHandle::operator=(QFolderHandle &&other) noexcept
{
    if (this != &other) {
#ifdef Q_OS_UNIX
        // The descriptor held so far is closed before it is overwritten; openPath relies on this
        // to let go of each level it has passed.
        if (m_fd >= 0)
            ::close(m_fd);
#endif
        m_path = std::move(other.m_path);
        m_fd = other.m_fd;
        m_error = other.m_error;
        other.m_fd = -1;
    }
    return *this;
}

// followLink decides about the last name of path only. On failure the handle returned is not open,
// and its error says why.
QFolderHandle QFolderHandle::open(const QString &path, bool followLink)
{
    QFolderHandle h;
    h.m_path = path;
    if (path.isEmpty()) {
        h.m_error = ENOENT;
        return h;
    }
#ifdef Q_OS_UNIX
    // A trailing separator would make the system follow a link at the last
    // name: it goes.
    const QString clean = QDir::cleanPath(path);
    const QByteArray encoded = QFile::encodeName(clean);
    h.m_fd = ::open(encoded.constData(), followLink ? kFolderFlags & ~O_NOFOLLOW : kFolderFlags);
    if (h.m_fd < 0)
        h.m_error = linkOrErrno(AT_FDCWD, encoded);
#else
    const QFileInfo info(path);
    if (info.isSymLink() && !followLink)
        h.m_error = ELOOP;
    else if (!info.isDir())
        h.m_error = info.exists() ? ENOTDIR : ENOENT;
    else
        h.m_fd = 0;
#endif
    return h;
}

QFolderHandle QFolderHandle::openSub(const QString &name) const
{
    QFolderHandle h;
    // The path is set even when the open fails, so the handle still names what was tried.
    h.m_path = m_path + QLatin1Char('/') + name;
    if (m_fd < 0 || !isEntryName(name)) {
        // A parent that is not open passes its own error down, so the first cause survives a chain
        // of opens.
        h.m_error = m_fd < 0 ? m_error : EINVAL;
        return h;
    }
#ifdef Q_OS_UNIX
    const QByteArray encoded = QFile::encodeName(name);
    h.m_fd = ::openat(m_fd, encoded.constData(), kFolderFlags);
    if (h.m_fd < 0)
        h.m_error = linkOrErrno(m_fd, encoded);
#else
    return open(h.m_path);
#endif
    return h;
}

// Opens "a/b/c" as a in this folder, b in a, c in b, each by openSub, so a link at any level ends
// the walk with ELOOP instead of being followed. An empty level, as in "a//b", or a ".." ends it
// with EINVAL.
QFolderHandle QFolderHandle::openPath(const QString &relative) const
{
    QFolderHandle here;
    here.m_path = m_path;
    if (m_fd < 0) {
        here.m_error = m_error ? m_error : EBADF;
        return here;
    }
    if (relative.isEmpty()) {
#ifdef Q_OS_UNIX
        // This folder again, on a descriptor of its own.
        here.m_fd = ::openat(m_fd, ".", kFolderFlags);
        if (here.m_fd < 0)
            here.m_error = errno;
#else
        here = open(m_path, true);
#endif
        return here;
    }
    const QStringList levels = relative.split(QLatin1Char('/'));
    const QFolderHandle *at = this;
    for (const QString &level : levels) {
        // Opened into a handle of its own first: from the second level on, at points to here, and
        // assigning to here closes the parent that this open still needs.
        QFolderHandle next = at->openSub(level);
        here = std::move(next);
        if (!here.isOpen())
            return here;
        at = &here;
    }
    return here;
}

// The result has three meanings: null when path is not beneath root, empty but not null when it is
// root itself, else the part below. Both paths are compared as cleaned text, so ".." is resolved
// without looking at the disk, and links are not.
QString QFolderHandle::relativeBeneath(const QString &root, const QString &path)
{
    if (root.isEmpty() || path.isEmpty())
        return QString();
    const QString r = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (p == r)
        return QLatin1String("");
    // The separator keeps "/data/px" from counting as beneath "/data/p". For "/data/p/x/../y" the
    // cleaned path is "/data/p/y", the prefix has 8 characters, and "y" is returned. The root "/"
    // already ends with one.
    const QString prefix = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
    if (!p.startsWith(prefix))
        return QString();
    return p.mid(prefix.size());
}

// Links are followed on the way to root and at root itself, but refused in each level below it.
QFolderHandle QFolderHandle::openBeneath(const QString &root, const QString &path)
{
    const QString relative = relativeBeneath(root, path);
    // Tested with isNull, not isEmpty: an empty relative path is valid and opens root itself.
    if (relative.isNull()) {
        QFolderHandle h;
        h.m_path = path;
        h.m_error = EINVAL;
        return h;
    }
    const QFolderHandle top = open(QDir::cleanPath(QFileInfo(root).absoluteFilePath()), true);
    return top.openPath(relative);
}

bool QFolderHandle::isSameFolder(const QFolderHandle &other) const
{
    if (m_fd < 0 || other.m_fd < 0)
        return false;
#ifdef Q_OS_UNIX
    struct stat a;
    struct stat b;
    // Device and inode together identify a folder, so two handles opened by different paths still
    // compare equal.
    return ::fstat(m_fd, &a) == 0 && ::fstat(other.m_fd, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    return QFileInfo(m_path).canonicalFilePath() == QFileInfo(other.m_path).canonicalFilePath();
#endif
}

// eKindOther also stands for a name that is refused or cannot be looked at; *exists tells that
// apart from a FIFO or device that is there.
QFolderHandle::eKind QFolderHandle::kindOf(const QString &name, bool *exists) const
{
    if (exists)
        *exists = false;
    if (m_fd < 0 || !isEntryName(name))
        return eKindOther;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::fstatat(m_fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return eKindOther;
    if (exists)
        *exists = true;
    return kindOfMode(st.st_mode);
#else
    const QFileInfo fi(m_path + QLatin1Char('/') + name);
    // exists() follows a link and is false for one whose target is gone, so the link itself is
    // asked for too.
    if (!fi.exists() && !fi.isSymLink())
        return eKindOther;
    if (exists)
        *exists = true;
    return fi.isSymLink() ? eKindLink : fi.isDir() ? eKindFolder : fi.isFile() ? eKindFile : eKindOther;
#endif
}

int QFolderHandle::makeFolder(const QString &name) const
{
    if (m_fd < 0)
        return m_error ? m_error : EBADF;
    if (!isEntryName(name))
        return EINVAL;
#ifdef Q_OS_UNIX
    // Gives EEXIST when anything has the name, a link included. The permissions are 0777 less the
    // process's umask.
    return ::mkdirat(m_fd, QFile::encodeName(name).constData(), 0777) == 0 ? 0 : errno;
#else
    return QDir(m_path).mkdir(name) ? 0 : EIO;
#endif
}

QFolderHandle QFolderHandle::makeSub(const QString &name) const
{
    QFolderHandle h;
    h.m_path = m_path + QLatin1Char('/') + name;
    if (const int made = makeFolder(name)) {
        h.m_error = made;
        return h;
    }
    h = openSub(name);
    if (!h.isOpen())
        return h;
    // A folder put in place of the one just made (swapped in by another
    // process) is not ours to fill.
    QList<Entry> inside;
    // A folder that cannot be listed is refused as well, since it cannot be shown to be empty. The
    // descriptor in h is closed on return, and the caller gets a handle that is not open.
    if (!h.entries(&inside) || !inside.isEmpty()) {
        QFolderHandle refused;
        refused.m_path = h.m_path;
        refused.m_error = EEXIST;
        return refused;
    }
    return h;
}

// Returns 0 or an errno value, and EEXIST rather than replacing an entry found at the new name.
int QFolderHandle::renameEntry(const QString &from, const QString &to) const
{
    if (m_fd < 0)
        return m_error ? m_error : EBADF;
    if (!isEntryName(from) || !isEntryName(to))
        return EINVAL;
#ifdef Q_OS_LINUX
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    // The kernel checks the new name and renames in one step, so nothing can appear there in
    // between. EINVAL and ENOSYS lead on to the way below; other errors are final.
    if (::renameat2(m_fd, f.constData(), m_fd, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot refuse to replace: a hard link cannot be
    // made over an entry, so a file goes that way; a folder only where
    // nothing is at the new name, looked at just before.
    struct stat st;
    // A link counts as an entry even when its target is gone. A look that fails for another reason
    // than ENOENT is also answered with EEXIST, since the name is then not known to be free.
    if (::fstatat(m_fd, t.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return EEXIST;
    return ::renameat(m_fd, f.constData(), m_fd, t.constData()) == 0 ? 0 : errno;
#else
    if (QFileInfo::exists(m_path + QLatin1Char('/') + to) || QFileInfo(m_path + QLatin1Char('/') + to).isSymLink())
        return EEXIST;
    return QDir(m_path).rename(from, to) ? 0 : EIO;
#endif
}

// eWriteNew makes name itself and fails with EEXIST when it is taken. eWriteReplace writes a
// hidden file beside it and renames that over name once it is complete, so the old content stays
// until then and survives a failure. A link at name is replaced itself; its target is not written.
// Returns 0 or an errno value.
int QFolderHandle::writeFile(const QString &name, const QByteArray &bytes, eWrite how) const
{
    if (m_fd < 0)
        return m_error ? m_error : EBADF;
    if (!isEntryName(name))
        return EINVAL;
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(name);
    // Exclusively, never through a link: the new file, or the one under a
    // name of its own that then replaces name.
    const auto makeNew = [this](const QByteArray &at, mode_t mode) {
        return ::openat(m_fd, at.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    };
    // The name this call really creates, which is the one to remove on failure: name itself, or
    // the temporary one.
    QByteArray made = target;
    int fd = -1;
    mode_t keep = 0;
    bool keepMode = false;
    if (how == eWriteNew) {
        fd = makeNew(made, 0666);
        if (fd < 0)
            return errno;
    } else {
        struct stat was;
        if (::fstatat(m_fd, target.constData(), &was, AT_SYMLINK_NOFOLLOW) == 0) {
            // A file cannot be renamed over a folder, so this ends before anything is written.
            if (S_ISDIR(was.st_mode))
                return EISDIR;
            if (S_ISREG(was.st_mode)) {
                // The permission bits of the file replaced, given to the new file below; without
                // them a file of 0600 would come back with the default permissions.
                keep = was.st_mode & 07777;
                keepMode = true;
            }
        }
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            // For "a.orv" this gives a name such as ".a.orv.0000beef.nuovo". The name part is cut
            // to 64 characters to leave room for the additions. Only a name already taken is tried
            // again, with a new number.
            made = QFile::encodeName(QStringLiteral(".%1.%2.nuovo")
                                         .arg(name.left(64))
                                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
            fd = makeNew(made, 0666);
            if (fd < 0 && errno != EEXIST)
                return errno;
        }
        if (fd < 0)
            return EEXIST;
    }
    int why = 0;
    // fchmod rather than the mode given to openat, because the umask would take bits from that
    // one.
    if (!writeAll(fd, bytes) || (keepMode && ::fchmod(fd, keep) != 0))
        why = errno;
    // Some file systems report a failed write only at close, so its result counts too. An earlier
    // error is kept as the reason, and EINTR is not taken as a failure.
    if (::close(fd) != 0 && !why && errno != EINTR)
        why = errno;
    // Reached with why still 0 only when writing, permissions and close all succeeded, so a short
    // file does not replace a whole one.
    if (!why && how == eWriteReplace && ::renameat(m_fd, made.constData(), m_fd, target.constData()) != 0)
        why = errno;
    // Nothing short is left: what was begun goes (only what this call
    // made: made exclusively, it is ours).
    if (why)
        ::unlinkat(m_fd, made.constData(), 0);
    return why;
#else
    QFile f(m_path + QLatin1Char('/') + name);
    if (how == eWriteNew && f.exists())
        return EEXIST;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return EIO;
    return 0;
#endif
}

QString QFolderHandle::realPath() const
{
    if (m_fd < 0)
        return QString();
#ifdef Q_OS_LINUX
    // The system keeps this link pointing to where the open folder is now, so the answer follows a
    // rename made after the open, which m_path does not.
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(m_fd)).symLinkTarget();
#else
    return QFileInfo(m_path).canonicalFilePath();
#endif
}

// True strictly below folder: with "/srv/a", "/srv/a/x" is inside, while "/srv/a" itself and
// "/srv/ab" are not. When either path cannot be resolved the answer is false.
bool QFolderHandle::isInside(const QString &folder) const
{
    const QString real = realPath();
    const QString within = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || within.isEmpty())
        return false;
    const QString prefix = within.endsWith(QLatin1Char('/')) ? within : within + QLatin1Char('/');
    return real.startsWith(prefix);
}

bool QFolderHandle::entries(QList<Entry> *out) const
{
    out->clear();
    if (m_fd < 0)
        return false;
#ifdef Q_OS_UNIX
    // A descriptor of its own for the listing (one dup'ed would share the
    // read position of this one), opened relative to this one.
    const int listFd = ::openat(m_fd, ".", kFolderFlags);
    if (listFd < 0)
        return false;
    // On success the stream owns listFd and closedir closes it; on failure it is still ours to
    // close.
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return false;
    }
    while (const dirent *d = ::readdir(dir)) {
        if (qstrcmp(d->d_name, ".") == 0 || qstrcmp(d->d_name, "..") == 0)
            continue;
        Entry e;
        e.name = QFile::decodeName(d->d_name);
        struct stat st;
        // Asked with the raw bytes from the listing, so a name that does not survive decoding is
        // still found. Links are reported as links, which keeps removeTreeAt from walking into
        // them.
        if (::fstatat(m_fd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            e.kind = kindOfMode(st.st_mode);
            e.size = qint64(st.st_size);
        } else if (errno == ENOENT) {
            continue; // gone meanwhile
        }
        out->append(e);
    }
    ::closedir(dir);
    return true;
#else
    // Hidden and system entries are asked for as well, since makeSub takes an empty list to mean
    // an empty folder.
    const QFileInfoList list =
        QDir(m_path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : list)
        out->append({fi.fileName(),
                     fi.isSymLink() ? eKindLink : fi.isDir() ? eKindFolder : fi.isFile() ? eKindFile : eKindOther,
                     fi.size()});
    return true;
#endif
}

bool QFolderHandle::removeFile(const QString &name) const
{
    if (m_fd < 0 || !isEntryName(name))
        return false;
#ifdef Q_OS_UNIX
    // Without AT_REMOVEDIR a folder is refused, and a link goes itself while its target stays.
    return ::unlinkat(m_fd, QFile::encodeName(name).constData(), 0) == 0;
#else
    return QFile::remove(m_path + QLatin1Char('/') + name);
#endif
}

// Subfolders stay and do not count as failure. One file that cannot be removed makes the result
// false, but the rest are still tried.
bool QFolderHandle::removeFiles() const
{
    QList<Entry> list;
    if (!entries(&list))
        return false;
    bool all = true;
    for (const Entry &e : std::as_const(list))
        if (e.kind != eKindFolder && !removeFile(e.name))
            all = false;
    return all;
}

bool QFolderHandle::removeTree(const QString &name) const
{
    return removeTreeAt(name, 0);
}

// Empties the folder through its own handle, deepest first, then removes its name here. depth is 0
// for the tree's own folder and grows by one per level; it also decides whether a link found in
// place of a folder may be removed.
bool QFolderHandle::removeTreeAt(const QString &name, int depth) const
{
    if (m_fd < 0)
        return false;
    QFolderHandle sub = openSub(name);
    if (!sub.isOpen()) {
        // Gone already. Inside the tree, a link or a file at that name
        // goes itself; the tree's own name is left alone then.
        if (sub.error() == ENOENT)
            return true;
        return depth > 0 && (sub.error() == ELOOP || sub.error() == ENOTDIR) && removeFile(name);
    }
    QList<Entry> list;
    if (!sub.entries(&list))
        return false;
    bool all = true;
    for (const Entry &e : std::as_const(list)) {
        // The recursive call stands before all, so an earlier failure does not stop the other
        // entries from being removed. A folder inside one at depth 64 is not entered, which makes
        // all false and leaves the folders above it standing.
        if (e.kind == eKindFolder)
            all = depth < kMaxDepth && sub.removeTreeAt(e.name, depth + 1) && all;
        else
            all = sub.removeFile(e.name) && all;
    }
    if (!all)
        return false;
    return removeEmptySub(name, sub);
}

// opened must be the handle of the folder that name stood for when it was emptied. A folder that
// has gained an entry since is refused by the system and stays.
bool QFolderHandle::removeEmptySub(const QString &name, const QFolderHandle &opened) const
{
    if (m_fd < 0 || !opened.isOpen() || name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
#ifdef Q_OS_UNIX
    // The name goes only while it still stands for the folder emptied: a
    // folder put there meanwhile is not ours.
    struct stat was;
    struct stat now;
    const QByteArray encoded = QFile::encodeName(name);
    return ::fstat(opened.m_fd, &was) == 0 && ::fstatat(m_fd, encoded.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
           && was.st_dev == now.st_dev && was.st_ino == now.st_ino
           && ::unlinkat(m_fd, encoded.constData(), AT_REMOVEDIR) == 0;
#else
    return QDir(m_path).rmdir(name);
#endif
}

// Reads the whole file or nothing: on failure false is returned, data is empty on Unix, and
// *error, when given, holds the reason. A file of exactly maxBytes is still accepted.
bool QFolderHandle::readFile(const QString &name, qint64 maxBytes, QByteArray *data, int *error) const
{
    data->clear();
    const auto fail = [error](int why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_fd < 0 || name.isEmpty() || name.contains(QLatin1Char('/')))
        return fail(EINVAL);
#ifdef Q_OS_UNIX
    // Not followed when a link, never waited on when a FIFO.
    const int fd = ::openat(m_fd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    struct stat st;
    // Asked of the open descriptor, so the kind and size checked belong to the very file that is
    // read, whatever the name stands for by now.
    if (::fstat(fd, &st) != 0) {
        // Kept before close, which may change errno.
        const int why = errno;
        ::close(fd);
        return fail(why);
    }
    if (!S_ISREG(st.st_mode) || qint64(st.st_size) > maxBytes) {
        ::close(fd);
        return fail(S_ISREG(st.st_mode) ? EFBIG : EINVAL);
    }
    data->resize(qsizetype(st.st_size));
    qint64 got = 0;
    while (got < qint64(st.st_size)) {
        const ssize_t n = ::read(fd, data->data() + got, size_t(qint64(st.st_size) - got));
        if (n < 0 && errno == EINTR)
            continue;
        // An end before the expected size means the file shrank; got then stays below st_size and
        // the result is EIO.
        if (n <= 0)
            break;
        got += n;
    }
    // One more byte than it had: it grew while read, and is read again by
    // the next save.
    char more = 0;
    // For a file of 100 bytes, a 101st that can be read means the content is no longer the one
    // measured, so it is dropped with EIO rather than returned cut off.
    const bool grew = got == qint64(st.st_size) && ::read(fd, &more, 1) > 0;
    ::close(fd);
    if (got != qint64(st.st_size) || grew) {
        data->clear();
        return fail(EIO);
    }
    return true;
#else
    QFile f(m_path + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly) || f.size() > maxBytes)
        return fail(EIO);
    *data = f.readAll();
    return true;
#endif
}
