#include "fifowriter.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

QString systemError(const char *what, const QByteArray &path)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(what), QString::fromLocal8Bit(path),
                                           QString::fromLocal8Bit(strerror(errno)));
}

// The file a blocked open names: its path read from this process's memory
// (the reader is parked in the call, so the text stays put) and looked up
// the way the call would, without opening it.
bool sameFile(long dirfd, unsigned long address, dev_t dev, ino_t ino)
{
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (mem < 0)
        return false;
    char name[4097] = {};
    const ssize_t got = ::pread(mem, name, sizeof name - 1, static_cast<off_t>(address));
    ::close(mem);
    if (got <= 0)
        return false;
    struct stat st;
    if (::fstatat(static_cast<int>(dirfd), name, &st, 0) != 0)
        return false;
    return st.st_dev == dev && st.st_ino == ino;
}

// Whether /proc shows a blocked open at all: a thread of our own is parked
// opening a FIFO nobody writes to, and must be seen there, then let go.
// Without that the writer could never find a reader, and every test that
// counts on it would pass whatever the code does.
QString probeOnce()
{
    static std::once_flag once;
    static QString why;
    std::call_once(once, [] {
        const QByteArray path = QFile::encodeName(QDir::temp().filePath(
            QStringLiteral("fifowriter-probe-%1").arg(QString::number(::getpid()))));
        ::unlink(path.constData());
        if (::mkfifo(path.constData(), 0600) != 0) {
            why = systemError("mkfifo", path);
            return;
        }
        struct stat st;
        ::stat(path.constData(), &st);
        std::atomic<bool> opened{false};
        std::thread reader([&] {
            const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            opened = true;
        });
        // A reader that sleeps elsewhere (before its open) shows as another
        // call; one parked in its open and never seen there means /proc
        // hides it: that fails, after many looks, never passes.
        int looks = 0;
        while (why.isEmpty()) {
            if (FifoWriter::blockedOpening(st.st_dev, st.st_ino, &why))
                break;
            if (++looks > 20000)
                why = QStringLiteral("/proc does not show a thread blocked opening a FIFO");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Let the reader go in any case.
        while (!opened) {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        reader.join();
        ::unlink(path.constData());
    });
    return why;
}

} // namespace

bool FifoWriter::blockedOpening(dev_t dev, ino_t ino, QString *why)
{
    const pid_t self = static_cast<pid_t>(::syscall(SYS_gettid));
    DIR *tasks = ::opendir("/proc/self/task");
    if (!tasks) {
        *why = systemError("opendir", "/proc/self/task");
        return false;
    }
    bool found = false;
    while (dirent *entry = ::readdir(tasks)) {
        bool number = false;
        const pid_t tid = QByteArray(entry->d_name).toInt(&number);
        if (!number || tid == self)
            continue;
        const QByteArray file = "/proc/self/task/" + QByteArray(entry->d_name) + "/syscall";
        QFile syscallFile(QString::fromLatin1(file));
        if (!syscallFile.open(QIODevice::ReadOnly)) {
            // A thread that ended since the listing has no folder left.
            if (QFile::exists(QStringLiteral("/proc/self/task/%1").arg(tid))) {
                *why = QStringLiteral("%1 cannot be read: %2").arg(QString::fromLatin1(file), syscallFile.errorString());
                break;
            }
            continue;
        }
        // "running", or the call's number, its six arguments, stack and
        // instruction pointers.
        const QList<QByteArray> fields = syscallFile.readAll().simplified().split(' ');
        if (fields.size() < 3)
            continue;
        bool ok = false;
        const long nr = fields.at(0).toLong(&ok);
        if (!ok)
            continue;
        const auto arg = [&](int i) { return fields.at(i + 1).toULong(nullptr, 16); };
        long dirfd = -1;
        unsigned long address = 0;
        if (nr == SYS_openat) {
            dirfd = static_cast<int>(arg(0));
            address = arg(1);
#ifdef SYS_openat2
        } else if (nr == SYS_openat2) {
            dirfd = static_cast<int>(arg(0));
            address = arg(1);
#endif
#ifdef SYS_open
        } else if (nr == SYS_open) {
            dirfd = AT_FDCWD;
            address = arg(0);
#endif
        } else {
            continue;
        }
        if (sameFile(dirfd, address, dev, ino)) {
            found = true;
            break;
        }
    }
    ::closedir(tasks);
    return found;
}

FifoWriter::FifoWriter(const QString &path)
    : m_path(QFile::encodeName(path))
{
    m_why = probeOnce();
    if (!m_why.isEmpty())
        return;
    ::unlink(m_path.constData());
    if (::mkfifo(m_path.constData(), 0644) != 0) {
        m_why = systemError("mkfifo", m_path);
        return;
    }
    struct stat st;
    if (::stat(m_path.constData(), &st) != 0) {
        m_why = systemError("stat", m_path);
        return;
    }
    m_ok = true;
    m_thread = std::thread([this, dev = st.st_dev, ino = st.st_ino] {
        // Looks again and again until stopped; a reader found parked in its
        // open is let go: a writer that opens and closes gives it an end of
        // file (a non-blocking open for writing succeeds since a reader is
        // there).
        while (!m_done) {
            QString why;
            if (blockedOpening(dev, ino, &why)) {
                m_hadTo = true;
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

FifoWriter::~FifoWriter()
{
    stop();
    if (m_ok)
        ::unlink(m_path.constData());
}

bool FifoWriter::hadTo()
{
    stop();
    return m_hadTo;
}

void FifoWriter::stop()
{
    m_done = true;
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace testsupport
