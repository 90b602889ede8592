#include "qorvandofilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif
#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/vfs.h>

#include <thread>
#endif

namespace {

using Failure = QOrvandoFileWriter::Failure;
using Folder = QOrvandoFileWriter::Folder;

std::function<void(const QString &)> &folderOpenedHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// Our cause first, then the system's own words for it.
QString failureText(const QString &path, const QString &cause, const QString &system)
{
    QString text = QOrvandoFileWriter::tr("Impossibile scrivere il file %1: %2")
                       .arg(QDir::toNativeSeparators(path), cause);
    if (!system.isEmpty())
        text += QStringLiteral(" (%1)").arg(system);
    return text;
}

QString fail(Failure *out, Failure::Stage stage, const QString &path, const QString &cause, const QString &system)
{
    if (out) {
        out->stage = stage;
        out->system = system;
    }
    return failureText(path, cause, system);
}

// A name as a link's own: its folder by its real path (the links above
// followed), its own name kept.
QString ownName(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder).filePath(info.fileName());
}

// A plain name of a folder's entry: nothing that leads out of it.
bool isEntryName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/'))
#ifdef Q_OS_WIN
           && !name.contains(QLatin1Char('\\'))
#endif
        ;
}

// ---- acts relative to the opened folder

// What lies at a name of the folder, a link not followed.
using Entry = Folder::Entry;

#ifdef Q_OS_UNIX
QFileDevice::Permissions permissionsOf(mode_t mode)
{
    QFileDevice::Permissions p;
    if (mode & S_IRUSR)
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IXUSR)
        p |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (mode & S_IRGRP)
        p |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        p |= QFileDevice::WriteGroup;
    if (mode & S_IXGRP)
        p |= QFileDevice::ExeGroup;
    if (mode & S_IROTH)
        p |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        p |= QFileDevice::WriteOther;
    if (mode & S_IXOTH)
        p |= QFileDevice::ExeOther;
    return p;
}

mode_t modeOf(QFileDevice::Permissions p)
{
    mode_t mode = 0;
    if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser))
        mode |= S_IRUSR;
    if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser))
        mode |= S_IWUSR;
    if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser))
        mode |= S_IXUSR;
    if (p & QFileDevice::ReadGroup)
        mode |= S_IRGRP;
    if (p & QFileDevice::WriteGroup)
        mode |= S_IWGRP;
    if (p & QFileDevice::ExeGroup)
        mode |= S_IXGRP;
    if (p & QFileDevice::ReadOther)
        mode |= S_IROTH;
    if (p & QFileDevice::WriteOther)
        mode |= S_IWOTH;
    if (p & QFileDevice::ExeOther)
        mode |= S_IXOTH;
    return mode;
}
#else
// Where there are no folder descriptors, the folder's name stands for it.
QString pathIn(const Folder &folder, const QString &name)
{
    return folder.filePath(name);
}
#endif


// A name that cannot be replaced, with the system's words for why. A link
// can always be: what it leads to is not touched.
QString refusal(const Folder &folder, const QString &name, const Entry &target)
{
    if (target.link || !target.exists)
        return QString();
    if (target.folder)
        return qt_error_string(EISDIR);
#ifdef Q_OS_UNIX
    // The system's own judgement: for root too, an immutable file is refused.
    if (::faccessat(folder.fd(), QFile::encodeName(name).constData(), W_OK, 0) != 0)
        return qt_error_string(errno);
#else
    if (!QFileInfo(pathIn(folder, name)).isWritable())
        return qt_error_string(EACCES);
#endif
    return QString();
}

// Makes the entry name of folder, a new file (nothing there, not even a
// link), and opens it into file for writing. errno on failure.
bool createIn(QFile &file, const Folder &folder, const QString &name, int *error)
{
#ifdef Q_OS_UNIX
    const int fd = ::openat(folder.fd(), QFile::encodeName(name).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = errno;
        return false;
    }
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        *error = EIO;
        ::close(fd);
        ::unlinkat(folder.fd(), QFile::encodeName(name).constData(), 0);
        return false;
    }
    return true;
#else
    file.setFileName(pathIn(folder, name));
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    *error = QFileInfo::exists(file.fileName()) ? EEXIST : EACCES;
    return false;
#endif
}

bool removeIn(const Folder &folder, const QString &name)
{
#ifdef Q_OS_UNIX
    return ::unlinkat(folder.fd(), QFile::encodeName(name).constData(), 0) == 0;
#else
    return QFile::remove(pathIn(folder, name));
#endif
}

// Renames from over to, both names of folder; the system's reason on failure.
QString renameIn(const Folder &folder, const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    if (::renameat(folder.fd(), QFile::encodeName(from).constData(), folder.fd(), QFile::encodeName(to).constData())
        == 0)
        return QString();
    return qt_error_string(errno);
#else
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(pathIn(folder, from).toStdWString()),
                            std::filesystem::path(pathIn(folder, to).toStdWString()), error);
    return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
#endif
}

bool setPermissionsOf(QFile &file, QFileDevice::Permissions permissions)
{
#ifdef Q_OS_UNIX
    return ::fchmod(file.handle(), modeOf(permissions)) == 0;
#else
    return file.setPermissions(permissions);
#endif
}

bool syncToDisk(QFileDevice &file)
{
    const int fd = file.handle();
    if (fd < 0)
        return false;
#if defined(Q_OS_WIN)
    return ::_commit(fd) == 0;
#elif defined(Q_OS_LINUX)
    return ::fdatasync(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

#ifdef Q_OS_LINUX
// The file a save replaces, held open across the rename and closed on a
// thread of its own afterwards: freeing a large old file's blocks
// (milliseconds per megabyte on some file systems) then takes no part in the
// save. It serves bench/orvdoc's budget, a large plain save at most a raw
// write of its bytes, synced. Only a regular file (never waits on a pipe) of
// a local file system, where a file may be replaced while it is open (a
// network share may refuse to rename over an open file).
int holdOld(const Folder &folder, const QString &name, const Entry &target)
{
    if (!target.regular || target.size < (qint64(1) << 20))
        return -1;
    const int fd = ::openat(folder.fd(), QFile::encodeName(name).constData(),
                            O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    struct stat st;
    struct statfs fs;
    bool local = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fstatfs(fd, &fs) == 0;
    switch (local ? static_cast<unsigned long>(fs.f_type) : 0UL) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // f2fs
    case 0x2FC12FC1UL: // zfs
    case 0x794C7630UL: // overlayfs (containers)
        return fd;
    default:
        ::close(fd);
        return -1;
    }
}

void letGo(int fd)
{
    if (fd < 0)
        return;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (...) {
        // No thread to spare: closed here, as the rename would have.
        ::close(fd);
    }
}
#endif

// The longest file name the folder takes, in bytes.
qsizetype longestName(const Folder &folder)
{
#ifdef Q_OS_UNIX
    const long max = ::fpathconf(folder.fd(), _PC_NAME_MAX);
    if (max > 0)
        return qsizetype(max);
#else
    Q_UNUSED(folder);
#endif
    return 255;
}

// A free name beside name: name, a dot and six letters or digits. A name
// that leaves no room for those seven bytes is cut short, between whole
// characters: the new file of a name 249 bytes long or longer could never
// be made, and such a file never saved in place.
QString besideName(const Folder &folder, const QString &name)
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString base = name;
    const qsizetype room = longestName(folder) - 7;
    while (!base.isEmpty() && QFile::encodeName(base).size() > room) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    base += QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        base += QLatin1Char(digits[QRandomGenerator::global()->bounded(36)]);
    return base;
}

// Creates the new file beside name under a name of its own, in the folder.
// Not through QTemporaryFile: that makes the file private (0600) and a new
// file must get the usual permissions, which only the system knows (the
// process's mask cannot be read without changing it for every thread).
bool createBeside(QFile &file, const Folder &folder, const QString &name, QString *made, int *error)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        *made = besideName(folder, name);
        if (createIn(file, folder, *made, error))
            return true;
        if (*error != EEXIST)
            return false;
    }
    return false;
}

// The rest of source, as a write's content.
std::function<bool(QIODevice &)> streamFrom(QIODevice &source)
{
    return [&source](QIODevice &out) {
        char buffer[1 << 16];
        for (;;) {
            const qint64 n = source.read(buffer, sizeof buffer);
            if (n < 0 || (n > 0 && out.write(buffer, n) != n))
                return false;
            if (n == 0)
                return true;
        }
    };
}

// The folder of a write the writer opens itself: opened once, then the
// tests' hook (the folder swapped for a link there must change nothing).
Folder openFolderOf(const QString &target)
{
    const Folder folder = Folder::of(target);
    if (folder.isOpen() && folderOpenedHook())
        folderOpenedHook()(folder.path());
    return folder;
}

} // namespace

// ---- the folder

QOrvandoFileWriter::Folder::Folder() : m_error(0) {}

Folder QOrvandoFileWriter::Folder::open(const QString &path)
{
    Folder folder;
    folder.m_path = path;
    if (path.isEmpty()) {
        folder.m_error = ENOENT;
        return folder;
    }
#ifdef Q_OS_UNIX
#ifdef O_PATH
    // Enough for every act relative to it; a folder the user may enter but
    // not list is opened too.
    const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        folder.m_error = errno;
        return folder;
    }
    folder.m_fd = std::shared_ptr<const int>(new int(fd), [](const int *p) {
        ::close(*p);
        delete p;
    });
#else
    if (!QFileInfo(path).isDir()) {
        folder.m_error = QFileInfo::exists(path) ? ENOTDIR : ENOENT;
        return folder;
    }
    folder.m_fd = std::make_shared<const int>(-1);
#endif
    return folder;
}

Folder QOrvandoFileWriter::Folder::of(const QString &filePath)
{
    return open(QFileInfo(filePath).absolutePath());
}

bool QOrvandoFileWriter::Folder::isOpen() const
{
    return bool(m_fd);
}

int QOrvandoFileWriter::Folder::fd() const
{
    return m_fd ? *m_fd : -1;
}

QOrvandoFileWriter::Folder::Entry QOrvandoFileWriter::Folder::entry(const QString &name) const
{
    Entry e;
    if (!isOpen())
        return e;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::fstatat(fd(), QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return e;
    e.exists = true;
    e.link = S_ISLNK(st.st_mode);
    e.folder = S_ISDIR(st.st_mode);
    e.fifo = S_ISFIFO(st.st_mode);
    e.regular = S_ISREG(st.st_mode);
    e.size = qint64(st.st_size);
    e.permissions = permissionsOf(st.st_mode);
#else
    const QFileInfo info(filePath(name));
    e.link = info.isSymLink();
    e.exists = e.link || info.exists();
    e.folder = !e.link && info.isDir();
    e.regular = !e.link && info.isFile();
    e.size = info.size();
    e.permissions = info.permissions();
#endif
    return e;
}

QString QOrvandoFileWriter::Folder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

QString QOrvandoFileWriter::Folder::realPath() const
{
    if (!isOpen())
        return QString();
#ifdef Q_OS_LINUX
    // The system's own name for the descriptor.
    const QString real = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd())).symLinkTarget();
    if (!real.isEmpty() && !real.endsWith(QLatin1String(" (deleted)")))
        return real;
#endif
    return QFileInfo(m_path).canonicalFilePath();
}

bool QOrvandoFileWriter::Folder::isSameAs(const Folder &other) const
{
    if (!isOpen() || !other.isOpen())
        return false;
#ifdef Q_OS_UNIX
    struct stat a;
    struct stat b;
    return ::fstat(fd(), &a) == 0 && ::fstat(other.fd(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    return realPath() == other.realPath();
#endif
}

// ---- the opened link

QOrvandoFileWriter::OpenedLink QOrvandoFileWriter::OpenedLink::of(const QString &path)
{
    OpenedLink opened;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isSymLink())
        return opened;
    // Empty where it leads nowhere (dangling, or a loop).
    opened.file = info.canonicalFilePath();
    if (!opened.file.isEmpty())
        opened.link = ownName(path);
    return opened;
}

bool QOrvandoFileWriter::OpenedLink::stillLeads(const QString &path) const
{
    return !isEmpty() && !path.isEmpty() && of(path) == *this;
}

// The name a write replaces: the one given, whatever lies there when the
// new file is renamed over it (a link is replaced, not followed: it may
// lead to any file of the user's, or make one where it dangles), unless it
// is the link the project was opened through and still leads to the file
// read, which is then written in its place.
QString QOrvandoFileWriter::writtenName(const QString &path, const OpenedLink &opened)
{
    return opened.stillLeads(path) ? opened.file : path;
}

void QOrvandoFileWriter::setFolderOpenedHook(const std::function<void(const QString &)> &hook)
{
    folderOpenedHook() = hook;
}

// ---- writing

QString QOrvandoFileWriter::write(const QString &path, const QByteArray &bytes, Sync sync)
{
    return write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, {}, sync);
}

QString QOrvandoFileWriter::write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                                  QFileDevice::Permissions permissions, Sync sync, Failure *failure,
                                  const OpenedLink &opened, const Folder &in)
{
    if (failure)
        *failure = Failure();
    if (path.isEmpty()) {
        if (failure)
            failure->stage = Failure::Create;
        return tr("Impossibile scrivere il file: nome mancante");
    }
    const QString target = writtenName(path, opened);
    const Folder folder = in.isOpen() ? in : openFolderOf(target);
    if (!folder.isOpen())
        return fail(failure, Failure::Create, path, tr("non può essere creato"), qt_error_string(folder.error()));
    return writeIn(folder, QFileInfo(target).fileName(), path, fill, permissions, sync, failure);
}

QString QOrvandoFileWriter::writeIn(const Folder &folder, const QString &name, const QString &shown,
                                    const std::function<bool(QIODevice &)> &fill,
                                    QFileDevice::Permissions permissions, Sync sync, Failure *failure)
{
    if (!isEntryName(name))
        return fail(failure, Failure::Create, shown, tr("non può essere creato"), qt_error_string(EISDIR));
    if (sync == Scratch) {
        // A new name: nothing there to keep whole, so no file beside it. Made
        // only where nothing lies, not even a link.
        QFile fresh;
        int error = 0;
        if (createIn(fresh, folder, name, &error))
            return writeFresh(fresh, folder, name, shown, fill, permissions, failure);
        // Taken (or not to be made here): the usual way says which.
        sync = WorkingCopy;
    }
    const Entry target = folder.entry(name);
    const QString refused = refusal(folder, name, target);
    if (!refused.isEmpty())
        return fail(failure, Failure::Create, shown, tr("non può essere creato"), refused);

    QFile file;
    QString made;
    int error = 0;
    if (!createBeside(file, folder, name, &made, &error))
        return fail(failure, Failure::Create, shown, tr("non può essere creato"), qt_error_string(error));
    // Whatever happens from here, the new file goes unless it took the old one's place.
    struct Cleanup
    {
        QFile &file;
        const Folder &folder;
        const QString &made;
        bool keep = false;
        ~Cleanup()
        {
            if (keep)
                return;
            // Closed first, whatever its buffer still holds.
            file.close();
            removeIn(folder, made);
        }
    } cleanup{file, folder, made};

    const bool plain = target.regular;
    if (!permissions && plain)
        permissions = target.permissions;
    if (permissions && !setPermissionsOf(file, permissions))
        return fail(failure, Failure::Write, shown, tr("i permessi non possono essere impostati"),
                    qt_error_string(errno));

#ifdef Q_OS_LINUX
    struct OldFile
    {
        int fd;
        ~OldFile() { letGo(fd); }
    } old{holdOld(folder, name, target)};
#endif
    if (!fill(file))
        return fail(failure, Failure::Write, shown, tr("scrittura non riuscita"),
                    file.error() != QFileDevice::NoError ? file.errorString() : QString());
    // A write the system cut short (a full disk) may still sit in Qt's
    // buffer: it shows only now.
    errno = 0;
    if (!file.flush()) {
        // The system's reason, before anything else can touch it.
        const int cause = errno;
        const QString system = cause != 0 ? qt_error_string(cause) : file.errorString();
        return fail(failure, Failure::Write, shown, tr("scrittura incompleta"), system);
    }
    if (sync == Durable && !syncToDisk(file))
        return fail(failure, Failure::Finish, shown, tr("il file non può essere completato"), qt_error_string(errno));
    file.close();
    const QString notRenamed = renameIn(folder, made, name);
    if (!notRenamed.isEmpty())
        return fail(failure, Failure::Finish, shown, tr("il file non può essere completato"), notRenamed);
    cleanup.keep = true;
    return QString();
}

QString QOrvandoFileWriter::writeFresh(QFile &file, const Folder &folder, const QString &name, const QString &shown,
                                       const std::function<bool(QIODevice &)> &fill,
                                       QFileDevice::Permissions permissions, Failure *failure)
{
    QString why;
    Failure::Stage stage = Failure::Write;
    QString system;
    if (permissions && !setPermissionsOf(file, permissions)) {
        why = tr("i permessi non possono essere impostati");
        system = qt_error_string(errno);
    } else if (!fill(file)) {
        why = tr("scrittura non riuscita");
        system = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    } else {
        // A write the system cut short (a full disk) shows in the flush.
        errno = 0;
        if (!file.flush()) {
            const int cause = errno;
            why = tr("scrittura incompleta");
            system = cause != 0 ? qt_error_string(cause) : file.errorString();
        } else {
            file.close();
            if (file.error() == QFileDevice::NoError)
                return QString();
            stage = Failure::Finish;
            why = tr("il file non può essere completato");
            system = file.errorString();
        }
    }
    // Nothing short stays behind under the name.
    file.close();
    removeIn(folder, name);
    return fail(failure, stage, shown, why, system);
}

QString QOrvandoFileWriter::copy(QIODevice &source, const QString &path, Sync sync)
{
    return write(
        path,
        streamFrom(source),
        {}, sync);
}

QString QOrvandoFileWriter::moveInto(const QString &source, const QString &path, Sync sync)
{
    if (path.isEmpty())
        return tr("Impossibile scrivere il file: nome mancante");
    const Folder folder = openFolderOf(path);
    if (!folder.isOpen())
        return failureText(path, tr("non può essere creato"), qt_error_string(folder.error()));
    const QString name = QFileInfo(path).fileName();
    if (!isEntryName(name))
        return failureText(path, tr("non può essere creato"), qt_error_string(EISDIR));
    const Entry target = folder.entry(name);
    const QString refused = refusal(folder, name, target);
    if (!refused.isEmpty())
        return failureText(path, tr("non può essere creato"), refused);
    // The source is the caller's own finished file, reached by its name.
    QFile file(source);
    if (!QFileInfo(source).isFile() || !file.open(QIODevice::ReadOnly))
        return failureText(path, tr("scrittura non riuscita"), file.errorString());
    if (target.regular && !setPermissionsOf(file, target.permissions))
        return failureText(path, tr("i permessi non possono essere impostati"), qt_error_string(errno));
    if (sync == Durable && !syncToDisk(file))
        return failureText(path, tr("il file non può essere completato"), qt_error_string(errno));
#ifdef Q_OS_UNIX
    if (::renameat(AT_FDCWD, QFile::encodeName(source).constData(), folder.fd(), QFile::encodeName(name).constData())
        == 0)
        return QString();
    const int cause = errno;
    if (cause != EXDEV)
        return failureText(path, tr("il file non può essere completato"), qt_error_string(cause));
#else
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(source.toStdWString()),
                            std::filesystem::path(pathIn(folder, name).toStdWString()), error);
    if (!error)
        return QString();
    if (error != std::errc::cross_device_link)
        return failureText(path, tr("il file non può essere completato"),
                           QString::fromLocal8Bit(error.message().c_str()));
#endif
    // Another file system: copied into the folder opened, and the source
    // goes once the copy stands.
    const QString copied = writeIn(
        folder, name, path,
        streamFrom(file),
        {}, sync, nullptr);
    file.close();
    if (copied.isEmpty())
        QFile::remove(source); // file-act: the caller's own finished file, handed over to be moved
    return copied;
}

QString QOrvandoFileWriter::linkInto(const QString &existing, const QString &path, Sync sync)
{
    if (path.isEmpty())
        return tr("Impossibile scrivere il file: nome mancante");
    const Folder folder = openFolderOf(path);
    if (!folder.isOpen())
        return failureText(path, tr("non può essere creato"), qt_error_string(folder.error()));
    const QString name = QFileInfo(path).fileName();
    if (!isEntryName(name))
        return failureText(path, tr("non può essere creato"), qt_error_string(EISDIR));
    const QString refused = refusal(folder, name, folder.entry(name));
    if (!refused.isEmpty())
        return failureText(path, tr("non può essere creato"), refused);
#ifdef Q_OS_UNIX
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString made = besideName(folder, name);
        if (::linkat(AT_FDCWD, QFile::encodeName(existing).constData(), folder.fd(),
                     QFile::encodeName(made).constData(), 0)
            != 0) {
            if (errno == EEXIST)
                continue;
            break; // no links here: copied below
        }
        const QString notRenamed = renameIn(folder, made, name);
        if (notRenamed.isEmpty())
            return QString();
        removeIn(folder, made);
        return failureText(path, tr("il file non può essere completato"), notRenamed);
    }
#endif
    QFile in(existing);
    if (!QFileInfo(existing).isFile() || !in.open(QIODevice::ReadOnly))
        return failureText(path, tr("scrittura non riuscita"), in.errorString());
    return writeIn(
        folder, name, path,
        streamFrom(in),
        {}, sync, nullptr);
}
