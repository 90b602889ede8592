#include "readonlyfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#  include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#  include <cerrno>
#  include <fcntl.h>
#  include <linux/capability.h>
#  include <linux/fs.h>
#  include <sys/ioctl.h>
#  include <sys/syscall.h>
#endif

namespace testsupport {

namespace {

// Whether a new file can be made in the folder now.
bool canCreateIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/probe-XXXXXX"));
    return probe.open();
}

#ifdef Q_OS_LINUX
// The folder's immutable attribute on or off, as chattr +i / -i sets it
// (in this process: a child process would be one more thing for the thread
// sanitizer's tests to fork).
bool setImmutable(const QString &folder, bool on, QString *output)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *output = qt_error_string(errno);
        return false;
    }
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!ok)
        *output = qt_error_string(errno);
    ::close(fd);
    return ok;
}

// Root's override of the folders' modes, for the calling thread only (the
// thread that runs the test and the writes it checks).
bool setOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const quint32 bit = 1u << CAP_DAC_OVERRIDE;
    data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
    return ::syscall(SYS_capset, &header, data) == 0;
}
#endif

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &folder)
    : m_folder(folder)
{
    if (!QFileInfo(folder).isDir()) {
        m_error = QStringLiteral("%1 is not a folder").arg(folder);
        return;
    }
#ifdef Q_OS_UNIX
    if (::geteuid() == 0) {
        // Permissions do not stop root; the immutable attribute does (it
        // needs CAP_LINUX_IMMUTABLE and a file system that keeps it).
        // Where the attribute is not to be had (a container without that
        // capability, tmpfs), the test's thread gives up its override of the
        // folder's mode instead, and takes it back after.
        QString output;
#ifdef Q_OS_LINUX
        m_immutable = setImmutable(folder, true, &output);
        if (!m_immutable) {
            m_override = setOverride(false);
            if (!m_override)
                output += QStringLiteral("; giving up the override capability failed too");
        }
#endif
        if (!m_immutable && !m_override) {
            m_error = QStringLiteral("running as root, and chattr +i %1 failed: %2").arg(folder, output);
            return;
        }
    }
#endif
    if (!m_immutable) {
        m_chmod = QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!m_chmod) {
            m_error = QStringLiteral("cannot take the write permission of %1").arg(folder);
            return;
        }
    }
    m_ok = !canCreateIn(folder);
    if (!m_ok)
        m_error = QStringLiteral("%1 can still be written").arg(folder);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
#ifdef Q_OS_LINUX
    QString output;
    if (m_immutable)
        setImmutable(m_folder, false, &output);
    if (m_override)
        setOverride(true);
#endif
    if (m_chmod)
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace testsupport
