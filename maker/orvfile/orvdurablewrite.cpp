#include "orvdurablewrite.h"

#include <QFile>
#include <QFileDevice>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <thread>
#endif

#ifdef Q_OS_LINUX
namespace {
// Local file systems only, where a file may be replaced while it is open:
// a network share may refuse to rename over an open file, and the save
// would fail.
bool replaceableWhileOpen(int fd)
{
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:     // ext2, ext3, ext4
    case 0x58465342UL: // xfs
    case 0x9123683EUL: // btrfs
    case 0x01021994UL: // tmpfs
    case 0xF2F52010UL: // f2fs
    case 0x2FC12FC1UL: // zfs
    case 0x794C7630UL: // overlayfs (containers)
        return true;
    default:
        return false;
    }
}
} // namespace
#endif

OrvDurableWrite::OrvDurableWrite(const QString &target, qint64 step) : m_step(qMax<qint64>(step, 4096))
{
#ifdef Q_OS_LINUX
    if (target.isEmpty())
        return;
    // Never blocks on a pipe or a device: only a regular file is held.
    const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 || !replaceableWhileOpen(fd)) {
        ::close(fd);
        return;
    }
    m_oldHandle = fd;
#else
    Q_UNUSED(target);
#endif
}

OrvDurableWrite::~OrvDurableWrite()
{
#ifdef Q_OS_LINUX
    if (m_oldHandle < 0)
        return;
    const int fd = m_oldHandle;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (...) {
        // No thread to spare: closed here, as the rename would have.
        ::close(fd);
    }
#endif
}

void OrvDurableWrite::written(QFileDevice &file)
{
#ifdef Q_OS_LINUX
    const qint64 at = file.pos();
    if (at - m_started < m_step)
        return;
    const int fd = file.handle();
    if (fd < 0 || !file.flush())
        return;
    const qint64 upTo = at - at % m_step;
    // A hint: a failure here changes nothing, the final sync still writes.
    ::sync_file_range(fd, m_started, upTo - m_started, SYNC_FILE_RANGE_WRITE);
    m_started = upTo;
#else
    Q_UNUSED(file);
#endif
}
