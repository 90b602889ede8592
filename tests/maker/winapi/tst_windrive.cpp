/*
 * Checks how a mount point is sorted into a Windows drive kind on Linux. The answer depends on a
 * mount table and a sysfs block folder, both passed in as arguments, so the tests feed a made-up
 * table and a temporary folder tree. initTestCase builds both once, and the later tests only read
 * them. The final checks call GetDriveTypeW, which takes neither.
 */
#include <QtTest>

#include "windrive.h"

// A fake sysfs: sdb is a removable stick, sdc is a USB disk that reports
// removable=0 but hangs off a USB bus, sda is a fixed disk.
class TstWinDrive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void driveKinds_data();
    void driveKinds();
    void removableRoots();

private:
    QTemporaryDir m_sys;
    QList<OrvMountInfo> m_mounts;
};

void TstWinDrive::initTestCase()
{
    QVERIFY(m_sys.isValid());
    QDir root(m_sys.path());
    // Creates the device's folder with its parents, then the removable file inside it.
    auto writeFlag = [&](const QString &dir, const char *value) {
        QVERIFY(root.mkpath(dir));
        QFile f(root.filePath(dir + "/removable"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(value);
    };
    writeFlag("block/sda", "0\n");
    writeFlag("block/sdb", "1\n");
    writeFlag("devices/pci0000:00/usb2/2-1/block/sdc", "0\n");
    // Only the link's target has usb2 in its path, so the USB bus is found by following block/sdc,
    // not from its name.
    QVERIFY(QFile::link(root.filePath("devices/pci0000:00/usb2/2-1/block/sdc"), root.filePath("block/sdc")));
    writeFlag("block/mmcblk0", "1\n");
    writeFlag("block/sr0", "1\n");

    // Each entry is mount point, device, file system. Partition names must lead back to their
    // disk: sdb1 to sdb, mmcblk0p1 to mmcblk0.
    m_mounts = {
        {"/", "/dev/sda1", "ext4"},
        {"/media/user/STICK", "/dev/sdb1", "vfat"},
        {"/media/user/USBDISK", "/dev/sdc2", "exfat"},
        {"/media/user/SD", "/dev/mmcblk0p1", "vfat"},
        {"/mnt/share", "server:/export", "nfs4"},
        {"/tmp", "tmpfs", "tmpfs"},
        {"/media/cdrom", "/dev/sr0", "iso9660"},
        {"/media/user/DVDRAM", "/dev/sr0", "ext2"},
    };
}

void TstWinDrive::driveKinds_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<uint>("kind");
    QTest::newRow("system disk") << "/" << uint(DRIVE_FIXED);
    QTest::newRow("stick") << "/media/user/STICK" << uint(DRIVE_REMOVABLE);
    QTest::newRow("stick with trailing slash") << "/media/user/STICK/" << uint(DRIVE_REMOVABLE);
    QTest::newRow("usb disk with removable=0") << "/media/user/USBDISK" << uint(DRIVE_REMOVABLE);
    QTest::newRow("sd card") << "/media/user/SD" << uint(DRIVE_REMOVABLE);
    QTest::newRow("network") << "/mnt/share" << uint(DRIVE_REMOTE);
    QTest::newRow("ram") << "/tmp" << uint(DRIVE_RAMDISK);
    QTest::newRow("cd") << "/media/cdrom" << uint(DRIVE_CDROM);
    // The 0 in sr0 belongs to the name and must not be cut off as a partition. The same device
    // counts as a CD with iso9660 but as removable with ext2.
    QTest::newRow("whole-disk device, no partition number") << "/media/user/DVDRAM" << uint(DRIVE_REMOVABLE);
    // Only the mount point itself counts as a root, although the folder lies on the stick.
    QTest::newRow("a folder, not a mount point") << "/media/user/STICK/sub" << uint(DRIVE_NO_ROOT_DIR);
    QTest::newRow("empty") << "" << uint(DRIVE_NO_ROOT_DIR);
}

void TstWinDrive::driveKinds()
{
    QFETCH(QString, root);
    QFETCH(uint, kind);
    QCOMPARE(uint(OrvDriveType(root, m_mounts, m_sys.path() + "/block")), kind);
}

void TstWinDrive::removableRoots()
{
    // The roots come in the order of the mount table; the CD is left out although its removable
    // flag is 1.
    const QStringList roots = OrvRemovableRoots(m_mounts, m_sys.path() + "/block");
    QCOMPARE(roots, QStringList({"/media/user/STICK", "/media/user/USBDISK", "/media/user/SD", "/media/user/DVDRAM"}));
    // The real call answers without crashing on this machine's own mounts.
    const wchar_t rootDir[] = L"/";
    QVERIFY(GetDriveTypeW(rootDir) != DRIVE_UNKNOWN);
    QCOMPARE(GetDriveTypeW(nullptr), uint32_t(DRIVE_NO_ROOT_DIR));
}

QTEST_GUILESS_MAIN(TstWinDrive)
#include "tst_windrive.moc"
