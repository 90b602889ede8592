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
// Either way the name given is what is replaced, whatever it is when the
// new file is renamed over it: a link there is replaced, never written
// through (the file it pointed to, anywhere, keeps its bytes, and nothing
// is made where a dangling one points). The one exception is the link a
// project was opened through (OpenedLink), handed in by the project's
// save: while it still leads to the file read, that file is written and
// the link stays.
// The folder the name lies in is opened once (Folder), by the name it has
// then, the links on its path followed (the folder as the user named it);
// the new file is made, written, renamed and cleaned up relative to that
// descriptor, never by the folder's name again: the folder swapped for a
// link to another one meanwhile receives nothing, the other one neither.
// A caller that opened the folder before (the project's lock) hands it in.
// A replaced file keeps its permissions, a new one (also one in place of a
// link) gets those asked or else the usual ones (read-write for all, less
// the process's mask); a name that is a folder, or a file that may not be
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
#include <memory>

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

    // The link a project was opened through and the file it led to then,
    // each by its real path (the link's own name kept: its folder resolved,
    // not the link). Empty for a name that was no link.
    struct OpenedLink
    {
        QString link;
        QString file;

        // What path is when it is a link that leads to a file; else empty.
        static OpenedLink of(const QString &path);
        bool isEmpty() const { return link.isEmpty(); }
        // path names this link, and it still leads to the same file.
        bool stillLeads(const QString &path) const;
        bool operator==(const OpenedLink &other) const { return link == other.link && file == other.file; }
    };

    // A folder opened once, by the name it has now (the links on its path
    // followed), then reached through its descriptor only. Copies share the
    // descriptor; the last one closes it.
    class Folder
    {
    public:
        Folder(); // not open
        static Folder open(const QString &path);
        // The folder a file's path lies in.
        static Folder of(const QString &filePath);
        bool isOpen() const;
        // Why the open failed (its errno); 0 when it did not.
        int error() const { return m_error; }
        // The name it was opened by, for messages only (never opened again).
        QString path() const { return m_path; }
        QString filePath(const QString &name) const;
        // Where it lies now, its links resolved; empty where the system
        // cannot say.
        QString realPath() const;
        // The same folder (device and inode) as other.
        bool isSameAs(const Folder &other) const;
        // The descriptor, for the *at calls of the lock's code; -1 when not
        // open or where the system has none.
        int fd() const;

        // What the entry `name` of this folder is, a link not followed:
        // looked at through the descriptor, once.
        struct Entry
        {
            bool exists = false;
            bool link = false;
            bool folder = false;
            bool fifo = false;
            bool regular = false;
            qint64 size = 0;
            QFileDevice::Permissions permissions;
        };
        Entry entry(const QString &name) const;

    private:
        std::shared_ptr<const int> m_fd;
        QString m_path;
        int m_error;
    };

    static QString write(const QString &path, const QByteArray &bytes, Sync sync = Durable);
    // fill writes the content and returns false when it could not; the file
    // then stays as it was. Permissions other than none are those of the new
    // file, also when it replaces one. opened: the link the project written
    // was opened through, when path may be that link. in: the folder of the
    // name written (writtenName), opened before by the caller; when it is
    // not open, the folder is opened here.
    static QString write(const QString &path, const std::function<bool(QIODevice &)> &fill,
                         QFileDevice::Permissions permissions = {}, Sync sync = Durable, Failure *failure = nullptr,
                         const OpenedLink &opened = OpenedLink(), const Folder &in = Folder());
    // The name a write to path replaces: the file opened's real path while
    // path is the link opened and still leads to it, else path itself.
    static QString writtenName(const QString &path, const OpenedLink &opened);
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

    // Called with the folder's name right after a write opened the folder,
    // before anything is made in it; for the tests, which swap the folder
    // there. Empty: none.
    static void setFolderOpenedHook(const std::function<void(const QString &folder)> &hook);

private:
    static QString writeIn(const Folder &folder, const QString &name, const QString &shown,
                           const std::function<bool(QIODevice &)> &fill, QFileDevice::Permissions permissions,
                           Sync sync, Failure *failure);
    // Scratch's new file, opened: filled, closed, removed on failure.
    static QString writeFresh(QFile &file, const Folder &folder, const QString &name, const QString &shown,
                              const std::function<bool(QIODevice &)> &fill, QFileDevice::Permissions permissions,
                              Failure *failure);
};
