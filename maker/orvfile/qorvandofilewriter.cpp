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
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <thread>
#endif

namespace {

using Failure = QOrvandoFileWriter::Failure;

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

std::filesystem::path fileSystemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// A name as a link's own: its folder by its real path (the links above
// followed), its own name kept.
QString ownName(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder).filePath(info.fileName());
}

// The name a write replaces: the one given, whatever lies there when the
// new file is renamed over it (a link is replaced, not followed: it may
// lead to any file of the user's, or make one where it dangles), unless it
// is the link the project was opened through and still leads to the file
// read, which is then written in its place.
QString targetName(const QString &path, const QOrvandoFileWriter::OpenedLink &opened)
{
    return opened.stillLeads(path) ? opened.file : path;
}

// A plain file at the name (not a link), whose permissions a replacement keeps.
bool isPlainFile(const QFileInfo &target)
{
    return !target.isSymLink() && target.isFile();
}

// A name that cannot be replaced, with the system's words for why. A link
// can always be: what it leads to is not touched.
QString refusal(const QFileInfo &target)
{
    if (target.isSymLink() || !target.exists())
        return QString();
    if (target.isDir())
        return qt_error_string(EISDIR);
#ifdef Q_OS_UNIX
    // The system's own judgement: for root too, an immutable file is refused.
    if (::access(QFile::encodeName(target.filePath()).constData(), W_OK) != 0)
        return qt_error_string(errno);
#else
    if (!target.isWritable())
        return qt_error_string(EACCES);
#endif
    return QString();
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
int holdOld(const QFileInfo &target)
{
    if (!isPlainFile(target) || target.size() < (qint64(1) << 20))
        return -1;
    const int fd = ::open(QFile::encodeName(target.filePath()).constData(),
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
qsizetype longestName(const QString &folder)
{
#ifdef Q_OS_UNIX
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    if (max > 0)
        return qsizetype(max);
#else
    Q_UNUSED(folder);
#endif
    return 255;
}

// A free name beside target: target, a dot and six letters or digits. A
// name that leaves no room for those seven bytes is cut short, between
// whole characters: the new file of a name 249 bytes long or longer could
// never be made, and such a file never saved in place.
QString besideName(const QString &target)
{
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(target);
    QString base = info.fileName();
    const qsizetype room = longestName(info.path()) - 7;
    while (!base.isEmpty() && QFile::encodeName(base).size() > room) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    }
    QString name = target.left(target.size() - info.fileName().size()) + base + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(digits[QRandomGenerator::global()->bounded(36)]);
    return name;
}

// Creates the new file beside target under a name of its own. Not through
// QTemporaryFile: that makes the file private (0600) and a new file must get
// the usual permissions, which only the system knows (the process's mask
// cannot be read without changing it for every thread).
bool createBeside(QFile &file, const QString &target)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString name = besideName(target);
        file.setFileName(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(name))
            return false;
    }
    return false;
}

// Renames from over to; the system's reason on failure, cross set when the
// two lie on different file systems.
QString renameOver(const QString &from, const QString &to, bool *cross = nullptr)
{
    std::error_code error;
    std::filesystem::rename(fileSystemPath(from), fileSystemPath(to), error);
    if (cross)
        *cross = error == std::errc::cross_device_link;
    return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
}

} // namespace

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

QString QOrvandoFileWriter::write(const QString &path, const QByteArray &bytes, Sync sync)
{
    return write(path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, {}, sync);
}

QString QOrvandoFileWriter::write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                                  QFileDevice::Permissions permissions, Sync sync, Failure *failure,
                                  const OpenedLink &opened)
{
    if (failure)
        *failure = Failure();
    if (path.isEmpty()) {
        if (failure)
            failure->stage = Failure::Create;
        return tr("Impossibile scrivere il file: nome mancante");
    }
    const QString name = targetName(path, opened);
    if (sync == Scratch) {
        // A new name: nothing there to keep whole, so no file beside it. Made
        // only where nothing lies, not even a link.
        QFile fresh(name);
        if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return writeFresh(fresh, fill, permissions, failure);
        // Taken (or not to be made here): the usual way says which.
        sync = WorkingCopy;
    }
    const QFileInfo target(name);
    const QString refused = refusal(target);
    if (!refused.isEmpty())
        return fail(failure, Failure::Create, path, tr("non può essere creato"), refused);

    QFile file;
    if (!createBeside(file, target.filePath()))
        return fail(failure, Failure::Create, path, tr("non può essere creato"), file.errorString());
    // Whatever happens from here, the new file goes unless it took the old one's place.
    struct Cleanup
    {
        QFile &file;
        bool keep = false;
        ~Cleanup()
        {
            if (keep)
                return;
            // Closed first, whatever its buffer still holds (a failed
            // close would keep QFile::remove() from removing it).
            file.close();
            QFile::remove(file.fileName());
        }
    } cleanup{file};

    if (!permissions && isPlainFile(target))
        permissions = target.permissions();
    if (permissions && !file.setPermissions(permissions))
        return fail(failure, Failure::Write, path, tr("i permessi non possono essere impostati"), file.errorString());

#ifdef Q_OS_LINUX
    struct OldFile
    {
        int fd;
        ~OldFile() { letGo(fd); }
    } old{holdOld(target)};
#endif
    if (!fill(file))
        return fail(failure, Failure::Write, path, tr("scrittura non riuscita"),
                    file.error() != QFileDevice::NoError ? file.errorString() : QString());
    // A write the system cut short (a full disk) may still sit in Qt's
    // buffer: it shows only now.
    errno = 0;
    if (!file.flush()) {
        // The system's reason, before anything else can touch it.
        const int cause = errno;
        const QString system = cause != 0 ? qt_error_string(cause) : file.errorString();
        return fail(failure, Failure::Write, path, tr("scrittura incompleta"), system);
    }
    if (sync == Durable && !syncToDisk(file))
        return fail(failure, Failure::Finish, path, tr("il file non può essere completato"), qt_error_string(errno));
    file.close();
    const QString notRenamed = renameOver(file.fileName(), target.filePath());
    if (!notRenamed.isEmpty())
        return fail(failure, Failure::Finish, path, tr("il file non può essere completato"), notRenamed);
    cleanup.keep = true;
    return QString();
}

QString QOrvandoFileWriter::writeFresh(QFile &file, const std::function<bool(QIODevice &)> &fill,
                                       QFileDevice::Permissions permissions, Failure *failure)
{
    const QString path = file.fileName();
    QString why;
    Failure::Stage stage = Failure::Write;
    QString system;
    if (permissions && !file.setPermissions(permissions)) {
        why = tr("i permessi non possono essere impostati");
        system = file.errorString();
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
    QFile::remove(path);
    return fail(failure, stage, path, why, system);
}

QString QOrvandoFileWriter::copy(QIODevice &source, const QString &path, Sync sync)
{
    return write(
        path,
        [&source](QIODevice &out) {
            char buffer[1 << 16];
            for (;;) {
                const qint64 n = source.read(buffer, sizeof buffer);
                if (n < 0 || (n > 0 && out.write(buffer, n) != n))
                    return false;
                if (n == 0)
                    return true;
            }
        },
        {}, sync);
}

QString QOrvandoFileWriter::moveInto(const QString &source, const QString &path, Sync sync)
{
    if (path.isEmpty())
        return tr("Impossibile scrivere il file: nome mancante");
    const QFileInfo target(path);
    const QString refused = refusal(target);
    if (!refused.isEmpty())
        return failureText(path, tr("non può essere creato"), refused);
    QFile file(source);
    if (!QFileInfo(source).isFile() || !file.open(QIODevice::ReadOnly))
        return failureText(path, tr("scrittura non riuscita"), file.errorString());
    if (isPlainFile(target) && !file.setPermissions(target.permissions()))
        return failureText(path, tr("i permessi non possono essere impostati"), file.errorString());
    if (sync == Durable && !syncToDisk(file))
        return failureText(path, tr("il file non può essere completato"), qt_error_string(errno));
    bool cross = false;
    const QString notRenamed = renameOver(source, target.filePath(), &cross);
    if (notRenamed.isEmpty())
        return QString();
    if (!cross)
        return failureText(path, tr("il file non può essere completato"), notRenamed);
    // Another file system: copied, and the source goes once the copy stands.
    const QString copied = copy(file, path, sync);
    file.close();
    if (copied.isEmpty())
        QFile::remove(source);
    return copied;
}

QString QOrvandoFileWriter::linkInto(const QString &existing, const QString &path, Sync sync)
{
    if (path.isEmpty())
        return tr("Impossibile scrivere il file: nome mancante");
    const QFileInfo target(path);
    const QString refused = refusal(target);
    if (!refused.isEmpty())
        return failureText(path, tr("non può essere creato"), refused);
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString name = besideName(target.filePath());
        std::error_code error;
        std::filesystem::create_hard_link(fileSystemPath(existing), fileSystemPath(name), error);
        if (error == std::errc::file_exists)
            continue;
        if (error)
            break; // no links here: copied below
        const QString notRenamed = renameOver(name, target.filePath());
        if (notRenamed.isEmpty())
            return QString();
        QFile::remove(name);
        return failureText(path, tr("il file non può essere completato"), notRenamed);
    }
    QFile in(existing);
    if (!QFileInfo(existing).isFile() || !in.open(QIODevice::ReadOnly))
        return failureText(path, tr("scrittura non riuscita"), in.errorString());
    return copy(in, path, sync);
}
