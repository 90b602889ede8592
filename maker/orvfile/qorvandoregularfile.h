#pragma once
// Opens a file for reading only when it is an ordinary file. The check is
// made on the file opened, not on its name first, so nothing can put a FIFO
// or a device in its place in between; and the open itself never waits (a
// FIFO opened without a writer would block the caller for good).
//
// Qt Core only, like the writer beside it: the project readers, the drag
// file, the picture import and the pictures of a folder build on it.
#include <QFile>
#include <QString>

class QOrvandoRegularFile
{
public:
    enum Check {
        Ordinary = 0x0,
        NoLink = 0x1,  // a symbolic link is refused, not followed
        OwnFile = 0x2  // the file must belong to this user
    };
    Q_DECLARE_FLAGS(Checks, Check)

    enum Outcome { Opened, Missing, NotOrdinary, Refused };

    // Opens path read-only in file, on the descriptor that was checked (so
    // the file has no name of its own afterwards). On failure the file
    // stays closed; for Refused, system gets the system's words.
    static Outcome open(QFile &file, const QString &path, Checks checks = Ordinary, QString *system = nullptr);
    // Opens the file named by file's name.
    static bool open(QFile &file);
    // Whether the two paths name one file, judged by the file (device and
    // inode, links followed), not by the names; false when either is missing.
    static bool isSameFile(const QString &a, const QString &b);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QOrvandoRegularFile::Checks)
