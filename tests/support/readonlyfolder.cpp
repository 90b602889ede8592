#include "readonlyfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#  include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#  include <linux/capability.h>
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

bool chattr(const QString &flag, const QString &folder, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("chattr"), {flag, folder});
    if (!p.waitForFinished(10000)) {
        *output = p.errorString();
        return false;
    }
    *output = QString::fromLocal8Bit(p.readAll()).trimmed();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

#ifdef Q_OS_LINUX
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
        m_immutable = chattr(QStringLiteral("+i"), folder, &output);
#ifdef Q_OS_LINUX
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
    QString output;
    if (m_immutable)
        chattr(QStringLiteral("-i"), m_folder, &output);
#ifdef Q_OS_LINUX
    if (m_override)
        setOverride(true);
#endif
    if (m_chmod)
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace testsupport
