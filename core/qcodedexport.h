#pragma once
// Where a coded file goes after codification, for a project (the project
// window) and for a concatenation (the archive browser) alike: the machine's
// code folders it is taken from, a folder of the hard disk or of a USB drive
// that the user chooses, or the machine through the shell program.
//
// The coded file is moved out of the code folder by the one atomic writer:
// the target is replaced only once it is whole (an older file of that name
// survives a failure). A failed move shows an error box naming the reason and
// keeps the coded file; success shows where the file went. The folder the
// user chose is remembered in both cases.

#include "windrive.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QOrvandoRegistry;
class QWidget;

class QCodedExport
{
    Q_DECLARE_TR_FUNCTIONS(QCodedExport)

public:
    enum eOutcome {
        eCancelled,    // no folder chosen: nothing copied, nothing remembered
        eAlreadyThere, // the chosen folder holds the coded file itself
        eMoved,        // moved out of the code folder
        eFailed        // not moved (why says why); the coded file stays
    };
    struct Result
    {
        eOutcome outcome = eCancelled;
        QString destination;
        QString why;
    };

    // ---- the coded file in the machine's code folders (name: a plain file name)
    static QString hardDiskSource(const QString &name);
    static QString usbSource(const QString &name);
    // The two texts of the shell program's send: the code folder, and the
    // file relative to it.
    static QString machineFolder();
    static QString machineFile(const QString &name);

    // ---- the two exports: choose the folder, copy, tell the user, remember.
    // A parent closed while the user chooses ends the export as cancelled,
    // its settings (which may have gone with it) untouched.
    static Result toHardDisk(QWidget *parent, const QString &name, QOrvandoRegistry *settings);
    static Result toUsb(QWidget *parent, const QString &name, QOrvandoRegistry *settings);

    // ---- parts
    // dst replaced only once the whole copy stands; *why names the failure.
    static bool copyReplacing(const QString &src, const QString &dst, QString *why = nullptr);
    // The same folder on disk (links resolved, letter case as the system has it).
    static bool sameFolder(const QString &a, const QString &b);
    // The folder chooser (caption "Sfoglia"); empty when cancelled.
    static QString chooseFolder(QWidget *parent, const QString &start);
    // Mount points of the removable volumes.
    static QStringList removableRoots();
    // No drive: the home folder; one: that drive; several: the user's pick
    // (QDlgSelUsb), or remembered when the pick is cancelled.
    static QString usbStartFolder(const QString &remembered);
    // name in folder; a drive root ("E:/", "E:\", "/media/usb/") takes it
    // without a second separator.
    static QString fileInFolder(const QString &folder, const QString &name);
    // The error box of a write that failed.
    static void showWriteError(QWidget *parent, const QString &why);

    // ---- tests: the folder the chooser returns, the volumes that stand for the system's
    static void setFolderChooser(std::function<QString(const QString &start)> chooser);
    static void setUsbVolumes(const QList<OrvMountInfo> &mounts, const QString &sysBlockDir);
    static void clearUsbVolumes();
};
