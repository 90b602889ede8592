#pragma once
// A lock file as QLockFile keeps it: its holder makes the file, locks it
// with the system's advisory lock and writes its record (process id,
// program, host) into it, and keeps the advisory lock while it holds the
// lock. So the advisory lock, not the record, says whether anybody holds
// it: a file nobody keeps locked is left over, whatever it holds (nothing,
// garbage, a record of a process that is gone), and may go at once.
// QLockFile itself waits for such a file until it is old enough, or for
// good when it cannot be read.

#include "orvcomglobal.h"
#include "qorvandofilewriter.h"

#include <QDeadlineTimer>
#include <QString>

// Each call that takes a path opens the folder the path lies in once and
// acts relative to it; the calls that take a folder act in that folder, one
// opened before (a lock's own), so that a folder swapped for a link between
// two acts never turns the second into an act in another folder.
class ORVCOM_EXPORT QUnheldLock
{
public:
    using Folder = QOrvandoFileWriter::Folder;

    enum eKind {
        eKindMissing = 0, // nothing at the path
        eKindFile = 1,    // an ordinary file
        eKindLink = 2,    // a link, dangling or not
        eKindOther = 3    // a folder, a FIFO, a device, a socket
    };

    // What lies at path itself (a link is not followed).
    static eKind kindOf(const QString &path);
    static eKind kindOf(const Folder &folder, const QString &name);

    // What keeps a lock file, or the guard beside it, from being opened as
    // one. QLockFile opens and reads the file at its path, following a link:
    // a FIFO there waits for good, a device or a large file is read line by
    // line, each line as long as it runs. So the path is looked at first.
    enum eFault {
        eFaultNone = 0,    // nothing there, or an ordinary file of a record's size
        eFaultLink = 1,    // a link, dangling or not
        eFaultFolder = 2,
        eFaultFifo = 3,
        eFaultDevice = 4,  // a device or a socket
        eFaultTooLarge = 5 // an ordinary file larger than any lock record
    };
    // A lock record is a process id, a program name, a host name and two
    // ids of the machine, a line each: some hundred bytes. No lock file is
    // larger than this.
    static constexpr qint64 maxRecordBytes = 4096;

    static eFault faultOf(const QString &path, qint64 *size = nullptr);
    static eFault faultOf(const Folder &folder, const QString &name, qint64 *size = nullptr);

    // What one look at a lock file finds. It is opened once, without
    // following a link and without waiting (a FIFO put there meanwhile
    // would wait for a writer), and judged and read from that descriptor:
    // a lock swapped for something else between a look by name and an open
    // by name froze the open.
    struct Look
    {
        bool exists = false;
        eFault fault = eFaultNone;
        qint64 size = 0;
        bool held = false;      // a process keeps its advisory lock
        QByteArray record;      // its bytes, when it is a lock file
        qint64 ageMs = 0;       // since it was last written
        quint64 dev = 0, ino = 0;
    };
    static Look look(const QString &path);
    static Look look(const Folder &folder, const QString &name);
    // Removes the lock file that look() judged, when no process keeps it
    // and its name still stands for that same file; true when it went. A
    // Look with no file id (a default one) stands for whatever ordinary
    // file lies there, of any size.
    static bool removeLooked(const QString &path, const Look &judged);
    static bool removeLooked(const Folder &folder, const QString &name, const Look &judged);
    // The guard QLockFile takes beside a lock to remove it when stale.
    static QString guardOf(const QString &lockPath);

    // Whether a process keeps the advisory lock of the ordinary file at
    // path (its holder, as QLockFile keeps it). Not for a lock this process
    // holds: closing the probe would let go of that lock's record lock.
    static bool isHeld(const QString &path);

    // Removes the lock file at path when no process keeps its advisory lock;
    // true when no lock file is left (removed, or none there). Anything but
    // an ordinary file stays. Removed under the guard beside it (path +
    // ".rmlock", the one QLockFile takes), so that two programs taking it
    // over at once never remove each other's new lock; the guard is taken
    // as QLockHandle takes it, never by QLockFile.
    static bool removeUnheld(const QString &path);
    // The same where nothing waits for that lock (a number to skip, a
    // folder to keep): a guard another process keeps is the answer at once
    // (someone is judging that lock: it stays, false); a lock just made,
    // empty and not yet locked, is waited for until deadline, one bound
    // over every lock of a pass, then counted held.
    static bool removeUnheld(const QString &path, const QDeadlineTimer &deadline);
    // As removeUnheld(path), in a folder opened before.
    static bool removeUnheld(const Folder &folder, const QString &name);
};
