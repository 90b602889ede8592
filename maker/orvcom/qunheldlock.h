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

#include <QString>

class ORVCOM_EXPORT QUnheldLock
{
public:
    enum eKind {
        eKindMissing = 0, // nothing at the path
        eKindFile = 1,    // an ordinary file
        eKindLink = 2,    // a link, dangling or not
        eKindOther = 3    // a folder, a FIFO, a device, a socket
    };

    // What lies at path itself (a link is not followed).
    static eKind kindOf(const QString &path);

    // Removes the lock file at path when no process keeps its advisory lock;
    // true when no lock file is left (removed, or none there). Anything but
    // an ordinary file stays. Removed under QLockFile's own guard beside it
    // (path + ".rmlock"), as QLockFile removes a stale lock, so that two
    // programs taking it over at once never remove each other's new lock.
    static bool removeUnheld(const QString &path);
};
