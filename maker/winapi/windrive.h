#pragma once
// Drive kinds, as Windows' GetDriveTypeW reports them, found on Linux through
// the mounted volumes: a "drive root" is a mount point.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

enum : uint32_t {
    DRIVE_UNKNOWN = 0,
    DRIVE_NO_ROOT_DIR = 1,
    DRIVE_REMOVABLE = 2,
    DRIVE_FIXED = 3,
    DRIVE_REMOTE = 4,
    DRIVE_CDROM = 5,
    DRIVE_RAMDISK = 6
};

struct OrvMountInfo
{
    QString rootPath; // mount point
    QString device;   // e.g. /dev/sdb1
    QString fsType;   // e.g. vfat
};

// The system's mounted volumes.
QList<OrvMountInfo> OrvMountedVolumes();

// The kind of the volume mounted at root, judged from a mount list and a
// sysfs block folder (parameters so that tests can give their own).
uint32_t OrvDriveType(const QString &root, const QList<OrvMountInfo> &mounts,
                      const QString &sysBlockDir = QStringLiteral("/sys/block"));

// Mount points of every removable volume.
QStringList OrvRemovableRoots(const QList<OrvMountInfo> &mounts,
                              const QString &sysBlockDir = QStringLiteral("/sys/block"));

uint32_t GetDriveTypeW(const wchar_t *root);
