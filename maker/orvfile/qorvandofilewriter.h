#pragma once
// The one way our files are written: the content goes into a new file beside
// the old one, which is renamed over it once whole, so a failed or
// interrupted write leaves the previous file as it was.
//
// Durable: the new file is synced to the disk before the rename, as QSaveFile
// does, so after a crash the name holds the old file or the whole new one.
// WorkingCopy: renamed without the sync. For files the program makes again
// from their source and drops soon (a program staged for the shell program, a
// picture converted for the import): the sync would only wait for the disk.
// Scratch: for a folder of copies the program makes again from their source
// and empties at every start (a project's archive folder, unpacked from the
// project file): a name not there yet is made and written in place, no file
// beside it and no sync (a failed write removes what it began, so nothing
// short is left); a name already there is replaced as WorkingCopy replaces it.
//
// Either way a link is written through (the file it points to is replaced,
// the link stays); a replaced file keeps its permissions, a new one gets
// those asked or else the usual ones (read-write for all, less the
// process's mask); a name that is a folder, or a file that may not be
// written, is refused with the system's reason; a large file a write
// replaces is let go on a thread of its own.
//
// Every call returns the reason of a failure in the program's language,
// naming the file (empty on success). Qt Core only: the image library and the
// shell program are built on it too.
#include <QCoreApplication>
#include <QFileDevice>
#include <QString>

#include <functional>

class QFile;
class QIODevice;

class QOrvandoFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(QOrvandoFileWriter)
public:
    enum Sync { Durable, WorkingCopy, Scratch };

    // Where a write failed, for a caller that keeps causes of its own.
    struct Failure
    {
        enum Stage {
            None,
            Create, // the name is refused, or the new file cannot be made
            Write,  // the content, its permissions or its last bytes
            Finish  // the sync, or putting the new file in the old one's place
        };
        Stage stage = None;
        // The system's own words for it, when it gave any.
        QString system;
    };

    static QString write(const QString &path, const QByteArray &bytes, Sync sync = Durable);
    // fill writes the content and returns false when it could not; the file
    // then stays as it was. Permissions other than none are those of the new
    // file, also when it replaces one.
    static QString write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                         QFileDevice::Permissions permissions = {}, Sync sync = Durable, Failure *failure = nullptr);
    // The rest of source, streamed into path; the same rules as write().
    static QString copy(QIODevice &source, const QString &path, Sync sync = Durable);
    // Puts the finished file source in path's place by the same rules: moved
    // (not copied) when both lie on one file system, else copied and then
    // removed. Durable syncs it first. source is gone on success only.
    static QString moveInto(const QString &source, const QString &path, Sync sync = Durable);
    // Gives the finished file existing a second name, path, by the same
    // rules: a hard link put in place by a rename, so nothing is written
    // again (the two names then share the file and its permissions; our
    // writers replace a file, never change it in place). Where the file
    // system takes no link, or path lies on another one, a copy.
    static QString linkInto(const QString &existing, const QString &path, Sync sync = Durable);

private:
    // Scratch's new file, opened: filled, closed, removed on failure.
    static QString writeFresh(QFile &file, const std::function<bool(QIODevice &)> &fill,
                              QFileDevice::Permissions permissions, Failure *failure);
};
