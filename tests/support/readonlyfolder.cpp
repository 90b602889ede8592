#include "readonlyfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#  include <unistd.h>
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
        QString output;
        m_immutable = chattr(QStringLiteral("+i"), folder, &output);
        if (!m_immutable) {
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
    if (m_chmod)
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace testsupport
