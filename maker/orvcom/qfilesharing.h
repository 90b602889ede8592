#pragma once
// The lock of an open project file, kept as QLockFile keeps one (a
// QLockHandle: its record and the advisory lock). The lock file lies beside
// the project: the project path with the project extension (".orv")
// replaced by the lock extension (the lock extension appended when the path
// has none); for a project file that is a link, beside the file it stands
// for, so one project reached by two names has one lock. It holds
// QLockFile's record (process id, program, host) and is kept locked by the
// holder while the project is open.
// A lock that a process keeps locked is held, whatever its record names (a
// process of another namespace, a container, a share); one nobody keeps
// whose process no longer runs on this host (or runs another program), and
// an unreadable one that is not being written right now, is stale and is
// taken over; a live one is respected: the project opens
// read-only (m_bReadOnly), and saving it under its own name is turned into a
// Save As. A stale lock is removed only under QLockFile's own guard beside
// it (lock path + ".rmlock"), so two programs taking it over at once never
// remove each other's new lock; the guard's own guard is never looked at.
// A lock file or guard that is no lock file (a link, a folder, a FIFO, a
// device, a file larger than any lock record) is never opened: the project
// opens read-only, and lockFaultText() says which file is wrong and how.
// The lock stands for the file a save writes: the folder that file lies in
// is opened once when the lock is taken (as named, links on the way
// followed), the lock is made, looked at and removed relative to it, and a
// save of that file writes into it (folderFor): the folder swapped for a
// link meanwhile receives neither the project nor a lock. Whether the lock
// is still ours is judged by its own descriptor against what its name in
// that folder stands for now.

#include "orvcomglobal.h"
#include "qorvandofilewriter.h"

#include <QString>

#include <memory>

class QLockHandle;

class ORVCOM_EXPORT QFileSharing
{
public:
    // TstFileLocked results.
    enum eLockState {
        eLockFree = 0,     // no lock file
        eLockOrphan = 1,   // a lock file nobody holds (stale, or a leftover of
                           // this process): the caller may delete it
        eLockForeign = 2,  // held by another running program
        eLockHeldHere = 3, // held by a QFileSharing of this process
        eLockUnusable = 4  // something that is no lock file lies there
    };

    QFileSharing();
    ~QFileSharing(); // releases the lock
    QFileSharing(const QFileSharing &) = delete;
    QFileSharing &operator=(const QFileSharing &) = delete;

    // Takes the lock of the project; true when the project may be used
    // (also read-only, when another running program holds the lock or the
    // folder refuses a lock file).
    bool open(const QString &path);
    // True when the save may go on. In read-only state it sets untitled, so
    // the caller saves under a new name instead. written: the file the save
    // replaces, its own name (QOrvandoFileWriter::writtenName); when that is
    // another file than the one locked (the link the project was opened
    // through leads elsewhere since, and the link itself is written), the
    // lock moves to it, and where it cannot be taken untitled is set.
    bool save(bool &untitled, const QString &written = QString());
    // Locks newPath (releasing the old lock); false when another running
    // program holds newPath. newPath is locked by its own name (a save
    // replaces a link there), unless it leads to the file locked now.
    bool saveAs(const QString &newPath);
    // The folder the lock lies in, opened when the lock was taken, when the
    // lock stands for the file written (by name); not open otherwise. A
    // save of that file writes into it.
    QOrvandoFileWriter::Folder folderFor(const QString &written) const;
    // Releases the lock (only a lock file that is ours is removed).
    void close();
    int TstFileLocked(const QString &path) const;
    // Removes the lock file of a project when nobody holds it (what
    // TstFileLocked reports as eLockOrphan), safely against another program
    // taking the lock over at the same moment; true when a lock file was
    // there and is gone. Use this rather than deleting the lock file.
    static bool removeStaleLock(const QString &projectPath);

    bool isReadOnly() const { return m_bReadOnly; }
    // Read-only because the project's folder takes no lock file (it cannot
    // be written, or keeps a lock nobody holds), not because another
    // program holds the project.
    bool isFolderRefused() const { return m_bReadOnly && m_bFolderRefused; }
    bool isLocked() const { return m_bLocked; }
    // Why the last open, save or Save As took no lock when the lock file or
    // its guard is no lock file (a QUnheldLock::eFault; eFaultNone
    // otherwise), and a line that names that file and says what is wrong
    // with it, in the user's language (empty when nothing is).
    int lockFault() const { return m_lockFault; }
    QString lockFaultText() const;
    // The system's reason when the folder refused the last lock file (it
    // cannot be written, it is missing, the disk is full); empty otherwise.
    QString folderRefusalText() const;
    QString path() const { return m_path; }

    static QString lockFilePath(const QString &projectPath);
    // The line lockFaultText() would give for the lock of projectPath as it
    // is now; empty when it is a lock file or nothing.
    static QString lockFaultTextOf(const QString &projectPath);

    // State flag read directly: the project is open read-only.
    bool m_bReadOnly = false;

private:
    using Folder = QOrvandoFileWriter::Folder;
    // Takes the lock of the project file `file` (its own name, not followed
    // when a link), in its folder opened once; *heldKey = its key in this
    // process's held set. Not taken: *folderRefused says whether the folder
    // refused it rather than a holder.
    std::unique_ptr<QLockHandle> acquire(const QString &file, QString *heldKey, bool *folderRefused);
    std::unique_ptr<QLockHandle> acquireIn(const Folder &folder, const QString &fileName, QString *heldKey,
                                           bool *folderRefused);
    // The lock stands for written, by name.
    bool standsFor(const QString &written) const;
    void release(); // removes our lock file, then forget()
    void forget();  // drops the lock from this process's held set only
    // Looks again whether our lock file is still there; when it is gone,
    // takes the lock anew, or turns read-only (saying why when something
    // that is no lock file lies there). True while the lock is ours.
    bool stillHeld();

    QString m_path;    // the project path given to open/saveAs
    QString m_file;    // the file the lock stands for, the one a save writes
    QString m_lockKey; // key of the lock held, kept from when it was taken
    std::unique_ptr<QLockHandle> m_lock;
    bool m_bLocked = false;
    bool m_bFolderRefused = false;
    int m_lockFault = 0;
    QString m_lockFaultPath;
    qint64 m_lockFaultSize = 0;
    int m_folderError = 0;
};
