/*
 * Works out the kind of a drive from a list of mounts. The root is matched to a mount point, the
 * file-system type settles network, optical and memory volumes, and what is left is looked up in
 * sysfs as removable or fixed. GetDriveTypeW feeds in the live mount list, and OrvRemovableRoots
 * runs the same classification over each mount.
 */
#include "windrive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace {

// Brings both sides of a comparison to one form, so /media/stick/ equals /media/stick; a lone / is
// kept.
QString cleanRoot(const QString &path)
{
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// sdb1 -> sdb, mmcblk0p1 -> mmcblk0, nvme0n1p2 -> nvme0n1
QString blockDeviceOf(const QString &device)
{
    QString name = QFileInfo(device).fileName();
    static const QRegularExpression partitioned(QStringLiteral("^((?:mmcblk|nvme\\d+n|loop)\\d+)p\\d+$"));
    const auto m = partitioned.match(name);
    if (m.hasMatch())
        return m.captured(1);
    static const QRegularExpression plain(QStringLiteral("^([a-z]+)\\d+$"));
    const auto p = plain.match(name);
    // Without the prefix checks the whole disk mmcblk0 would be cut to mmcblk, as if 0 were a
    // partition number.
    if (p.hasMatch() && !name.startsWith(QLatin1String("mmcblk")) && !name.startsWith(QLatin1String("nvme")))
        return p.captured(1);
    return name;
}

bool isRemovableBlock(const QString &device, const QString &sysBlockDir)
{
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // A whole disk (sr0, loop3, an unpartitioned stick) is a block folder itself.
    const QString name = QFileInfo(device).fileName();
    // Tried before any digits are stripped, or sr0 would become sr.
    const QString block = QFileInfo::exists(sysBlockDir + QLatin1Char('/') + name) ? name : blockDeviceOf(device);
    const QString dir = sysBlockDir + QLatin1Char('/') + block;
    QFile flag(dir + QStringLiteral("/removable"));
    if (flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1")
        return true;
    // Many USB sticks report removable=0; their device path runs through a USB bus.
    const QString target = QFileInfo(dir).canonicalFilePath();
    // Entries of /sys/block are links into the device tree; for a missing folder the canonical
    // path is empty and the answer is false.
    return target.contains(QLatin1String("/usb"));
}

} // namespace

QList<OrvMountInfo> OrvMountedVolumes()
{
    QList<OrvMountInfo> list;
    const auto volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &v : volumes)
        list.append({v.rootPath(), QString::fromLocal8Bit(v.device()), QString::fromLatin1(v.fileSystemType())});
    return list;
}

uint32_t OrvDriveType(const QString &root, const QList<OrvMountInfo> &mounts, const QString &sysBlockDir)
{
    if (root.isEmpty())
        return DRIVE_NO_ROOT_DIR;
    const QString wanted = cleanRoot(root);
    for (const OrvMountInfo &m : mounts) {
        if (cleanRoot(m.rootPath) != wanted)
            continue;
        const QString fs = m.fsType.toLower();
        // The prefix also takes in nfs4.
        if (fs.startsWith(QLatin1String("nfs")) || fs == QLatin1String("cifs") || fs == QLatin1String("smb3")
            || fs.startsWith(QLatin1String("fuse.sshfs")))
            return DRIVE_REMOTE;
        if (fs == QLatin1String("iso9660") || fs == QLatin1String("udf"))
            return DRIVE_CDROM;
        if (fs == QLatin1String("tmpfs") || fs == QLatin1String("ramfs"))
            return DRIVE_RAMDISK;
        return isRemovableBlock(m.device, sysBlockDir) ? DRIVE_REMOVABLE : DRIVE_FIXED;
    }
    // Reached for a folder that is not itself a mount point, even if it lies on a mounted volume.
    return DRIVE_NO_ROOT_DIR;
}

QStringList OrvRemovableRoots(const QList<OrvMountInfo> &mounts, const QString &sysBlockDir)
{
    QStringList roots;
    // A mount point listed twice is returned once, and its first entry decides the kind.
    for (const OrvMountInfo &m : mounts)
        if (OrvDriveType(m.rootPath, mounts, sysBlockDir) == DRIVE_REMOVABLE && !roots.contains(m.rootPath))
            roots.append(m.rootPath);
    return roots;
}

uint32_t GetDriveTypeW(const wchar_t *root)
{
    if (!root)
        return DRIVE_NO_ROOT_DIR;
    return OrvDriveType(QString::fromWCharArray(root), OrvMountedVolumes());
}
