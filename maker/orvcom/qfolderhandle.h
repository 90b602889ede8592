#pragma once
// A folder opened once, its own name not followed when it is a link, and
// then read and emptied through that descriptor only: its entries are
// listed, opened and removed relative to it (openat, unlinkat), never by a
// path again. A folder judged by its name and then emptied by path lost the
// files of whatever the name was swapped for in between (a link to a
// user's folder): here what is emptied is the folder that was looked at,
// whatever its name stands for by then.

#include "orvcomglobal.h"

#include <QByteArray>
#include <QList>
#include <QString>

class ORVCOM_EXPORT QFolderHandle
{
public:
    QFolderHandle() = default;
    ~QFolderHandle();
    QFolderHandle(QFolderHandle &&other) noexcept;
    QFolderHandle &operator=(QFolderHandle &&other) noexcept;
    QFolderHandle(const QFolderHandle &) = delete;
    QFolderHandle &operator=(const QFolderHandle &) = delete;

    // The folder at path; the folders above it are reached as the system
    // reaches them, the last name is not followed when it is a link unless
    // followLink says so (a folder the user named, such as the root the
    // folders to judge lie in).
    static QFolderHandle open(const QString &path, bool followLink = false);
    // The entry `name` of this folder, when it is a folder of its own (not
    // a link to one): opened relative to this folder's descriptor.
    QFolderHandle openSub(const QString &name) const;
    // The folder `relative` below this one ("a/b/c"), each level opened
    // from the one above without following a link (openSub, level by
    // level): a level that is a link stops the walk (ELOOP) and the
    // handle's path() names that level. An empty relative path is this
    // folder again; a level "", "." or ".." is refused (EINVAL).
    //
    // A walk of our own rather than Linux's openat2 (RESOLVE_BENEATH |
    // RESOLVE_NO_SYMLINKS): the same guarantee, one level at a time, on
    // any kernel and any Unix the program is built on (openat2 came with
    // Linux 5.6, has no C library wrapper in older ones, and a kernel
    // without it would need this walk as its fallback anyway).
    QFolderHandle openPath(const QString &relative) const;
    // The folder at path, reached from root: root opened as the user named
    // it (links on its own path followed), every level below it as
    // openPath opens them. path must lie inside root by its name, or be
    // root itself; else nothing is opened (EINVAL).
    static QFolderHandle openBeneath(const QString &root, const QString &path);
    // The part of path below root, by their names once cleaned and made
    // absolute ("" for root itself); a null string when path does not lie
    // inside root.
    static QString relativeBeneath(const QString &root, const QString &path);

    bool isOpen() const { return m_fd >= 0; }
    // Why the last open failed (its errno): ELOOP or ENOTDIR for a link or
    // anything that is no folder, ENOENT for nothing there.
    int error() const { return m_error; }
    // The path it was opened by (for messages only, never opened again).
    QString path() const { return m_path; }
    // Where the opened folder lies now, its links resolved, as the system
    // names the descriptor; empty where the system cannot say.
    QString realPath() const;
    // Whether this folder lies inside folder (which may be reached through
    // links), judged from the descriptor.
    bool isInside(const QString &folder) const;

    enum eKind { eKindFile = 0, eKindFolder = 1, eKindLink = 2, eKindOther = 3 };
    struct Entry
    {
        QString name;
        eKind kind = eKindOther;
        qint64 size = 0;
    };
    // Whether this is the very folder other is (the same folder on the
    // same device), whatever names either was reached by.
    bool isSameFolder(const QFolderHandle &other) const;
    // What the entry `name` is, a link not followed; eKindOther with
    // *exists false when there is nothing at that name.
    eKind kindOf(const QString &name, bool *exists = nullptr) const;

    // Makes the folder `name` here and opens it at once, relative to this
    // folder and without following a link: a name taken already (EEXIST)
    // or swapped for a link between the two steps (ELOOP) is refused, and
    // so is a folder that is not empty once opened (EEXIST: not the one
    // just made). What is written into the handle then lands in the folder
    // made, whatever its name stands for by then.
    QFolderHandle makeSub(const QString &name) const;
    // Makes the folder `name` here, nothing else; 0 or the errno.
    int makeFolder(const QString &name) const;
    // Renames the entry `from` of this folder to `to`, also of this folder,
    // never over an entry already at `to` (EEXIST); a link at `from` is
    // renamed itself. 0 or the errno.
    int renameEntry(const QString &from, const QString &to) const;

    enum eWrite {
        // Made exclusively: nothing at the name is ever replaced (EEXIST
        // whatever lies there, a link too). For a folder just made.
        eWriteNew,
        // Written whole under a new name in this folder, then renamed over
        // `name`: a link there is replaced, never written through; a file
        // there keeps its permissions. Nothing short is left either way.
        eWriteReplace
    };
    // Writes bytes as the file `name` of this folder, relative to its
    // descriptor. Not synced to the disk: the folders written so are
    // copies the program makes again from their source (a project's
    // archive folder). 0 or the errno.
    int writeFile(const QString &name, const QByteArray &bytes, eWrite how) const;

    // Every entry but "." and "..", as it is (links not followed); false
    // when the folder cannot be read.
    bool entries(QList<Entry> *out) const;
    // Removes the entry `name`, when it is no folder (a link goes itself,
    // never what it stands for).
    bool removeFile(const QString &name) const;
    // Removes the folder `name` and everything in it, each level opened
    // relative to the one above without following a link; a link inside
    // goes itself. True when nothing is left at that name; false when
    // something stays, or `name` itself is a link or no folder (left alone).
    bool removeTree(const QString &name) const;
    // Every entry of this folder that is no folder goes; true when none is
    // left (sub-folders stay).
    bool removeFiles() const;
    // Removes the folder `name` when it is empty and still the folder
    // `opened` (an openSub of this one), never what stands there instead.
    bool removeEmptySub(const QString &name, const QFolderHandle &opened) const;
    // The bytes of the ordinary file `name`, at most maxBytes of them;
    // false (the cause in *error, an errno) when it is no ordinary file or
    // cannot be read whole.
    bool readFile(const QString &name, qint64 maxBytes, QByteArray *data, int *error = nullptr) const;

private:
    bool removeTreeAt(const QString &name, int depth) const;

    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};
