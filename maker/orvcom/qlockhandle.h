#pragma once
// A lock file, or the guard beside one, that this process made and keeps:
// made by a create-exclusive open that follows no link, kept with the
// system's advisory lock (flock) on that descriptor, and holding the record
// QLockFile writes (process id, program, host, machine and boot ids), so
// that any QLockFile reads it as a lock.
// QLockFile is never handed a lock or guard that is already there: its
// stale path (by age, or by a holder that is gone) reads that file by name,
// following a link and waiting on a FIFO, and takes one more guard beside
// it by name, which it judges the same way, at every level without end.
// Here a file already there is opened once, without following a link and
// without waiting, and judged and read from that descriptor
// (QUnheldLock::look); nothing of it is opened by name again.
// The folder it lies in is opened once, as named (links on the way
// followed), and the lock is made, looked at again and removed relative to
// that descriptor: the folder swapped for a link to another one meanwhile
// neither receives a lock nor loses one there.

#include "orvcomglobal.h"
#include "qorvandofilewriter.h"

#include <QDeadlineTimer>
#include <QString>

#include <memory>

class ORVCOM_EXPORT QLockHandle
{
public:
    using Folder = QOrvandoFileWriter::Folder;

    ~QLockHandle(); // removes the file while its name is still this file, then lets go
    QLockHandle(const QLockHandle &) = delete;
    QLockHandle &operator=(const QLockHandle &) = delete;

    // Makes the lock file at path and keeps it. Null when anything lies
    // there already (*error EEXIST), or the folder refuses it (its errno).
    static std::unique_ptr<QLockHandle> create(const QString &path, int *error = nullptr);
    // The same for the entry name of a folder opened before.
    static std::unique_ptr<QLockHandle> create(const Folder &folder, const QString &name, int *error = nullptr);
    // The guard at path: made as create() makes a lock, or, when one lies
    // there that no process keeps (a leftover), that one taken as it is.
    // A guard another process keeps is waited for up to waitMs. Null when
    // it is not taken; *fault then says when what lies there is no lock
    // file (a QUnheldLock::eFault), *size its size.
    static std::unique_ptr<QLockHandle> takeGuard(const QString &path, int waitMs, int *fault = nullptr,
                                                  qint64 *size = nullptr);
    // The same, waiting until deadline at most: one that has expired
    // already takes it at once or answers at once (a guard another process
    // keeps means someone is judging that lock right now).
    static std::unique_ptr<QLockHandle> takeGuard(const QString &path, const QDeadlineTimer &deadline,
                                                  int *fault = nullptr, qint64 *size = nullptr);
    static std::unique_ptr<QLockHandle> takeGuard(const Folder &folder, const QString &name,
                                                  const QDeadlineTimer &deadline, int *fault = nullptr,
                                                  qint64 *size = nullptr);

    // Whether its name in its folder still stands for the file this handle
    // keeps, judged by that file's own descriptor.
    bool isStillAt() const;
    // Lets go of the file without touching its name (someone else's now).
    void letGo();
    // Its path, for messages only.
    QString path() const { return m_folder.filePath(m_name); }
    // The folder it lies in, opened when it was made, and its name there.
    const Folder &folder() const { return m_folder; }
    QString name() const { return m_name; }

    // This process's record, as QLockFile writes it.
    static QByteArray ownRecord();

    // Waits of the lock code (for a guard, for a lock just made), each
    // waiting a moment; how many this process made so far. What a pass
    // over many locks waited is told by counting, not by a clock.
    static void pause(int ms);
    static quint64 pausesSoFar();

private:
    QLockHandle() = default;
    Folder m_folder;
    QString m_name;
    int m_fd = -1;
    quint64 m_dev = 0;
    quint64 m_ino = 0;
};
