#pragma once
// The archive a document carries: the files of a project's archive folder
// (packed at each write, unpacked when the folder is made again) and the
// module documents a free-command file takes along.
//
// Entry names are plain file names. A name is unpacked only when it is not
// empty, at most 255 bytes, not "." or "..", and holds no separator, colon,
// control character or one of <>"|?*, so unpacking never leaves the folder.
// A file of another system may carry other names: such an archive is read
// and kept packed, never unpacked, and written back as it came; a name
// given twice, or a module's name that cannot be unpacked, is refused.
// Names are not confined further (a name such as ".bashrc" is a file name
// like any other): unpacked only into the project's own archive folder,
// through that folder's descriptor, such a file reaches nothing else.
#include "orvdocglobal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include "qfolderhandle.h"
#include "qmoduledocm.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectArchive
{
    Q_DECLARE_TR_FUNCTIONS(QProjectArchive)
public:
    bool operator==(const QProjectArchive &o) const { return m_files == o.m_files && m_modules == o.m_modules; }
    bool operator!=(const QProjectArchive &o) const { return !(*this == o); }

    static bool isSafeName(const QString &name);
    // Why a name cannot be unpacked here, in the program's language; empty
    // when isSafeName takes it.
    static QString nameFault(const QString &name);
    // A name the program may give a new entry (a new or imported module, a
    // renamed one): one isSafeName takes, without the characters that make
    // a name show as another (C1 controls, bidirectional controls, line and
    // paragraph separators: "fattura\u202Etxt.exe" shows as
    // "fatturaexe.txt"). Names read from a file keep them.
    static bool isNewName(const QString &name);
    // A name as it is shown to the user: every control, bidirectional
    // control and line or paragraph separator written as \uXXXX, so that
    // what is shown is the name itself, never another.
    static QString shownName(const QString &name);
    // The name without the characters isNewName refuses for making it show
    // as another: what a name made from a name read (a renamed copy) is
    // built from.
    static QString plainName(const QString &name);

    void clear();
    bool isEmpty() const { return m_files.isEmpty() && m_modules.isEmpty(); }

    // Files
    QStringList listFiles() const { return m_files.keys(); }
    QByteArray file(const QString &name) const { return m_files.value(name); }
    bool addFile(const QString &name, const QByteArray &data);
    void removeFile(const QString &name) { m_files.remove(name); }
    // Packs the regular files directly inside folder, in place of the files
    // the archive held; false (archive unchanged, the reason in *error) when
    // the folder holds an entry the archive cannot carry (a sub-folder, a
    // link, which is not followed, anything but a regular file, a name
    // isSafeName refuses: each named with its path), when a file cannot be
    // read, or there are more than maxFiles() of them or more than `room`
    // bytes (what the allowance of maxTotalBytes() leaves beside what else
    // the file carries: see read). A missing folder packs nothing; a folder
    // that is a link, or no folder, is refused: it is opened once as an
    // entry of the folder above it and read through that descriptor only.
    bool importFolder(const QString &folder, qint64 room = maxTotalBytes(), QString *error = nullptr);
    // Forgets the files (not the modules): for when a folder holds them.
    void clearFiles() { m_files.clear(); }
    // The bytes of its modules' files.
    qint64 moduleBytes() const;
    // Writes every file into the folder opened as `folder`, each relative
    // to its descriptor and never by a path (a folder above it swapped for
    // a link since it was opened changes nothing of where they go):
    // eWriteNew into a folder just made (made exclusively: nothing there is
    // ever replaced), eWriteReplace into one that holds an earlier copy (a
    // file there replaced whole, a link there left as it is and named).
    // None is synced to the disk (the folder is a scratch copy of the
    // project's own, emptied at every start). False when one could not be
    // written, with the reason of the first failure (the file and the
    // cause) in *error; the files that can be written are written all the
    // same, and *made lists those this call made new, for a caller that
    // removes a folder short of a file. An archive of more files or bytes
    // than maxFiles() and maxTotalBytes(), or holding a name that cannot be
    // unpacked (nameFault), writes nothing and says so, naming those
    // entries.
    bool extractFiles(const QFolderHandle &folder, QFolderHandle::eWrite how, QString *error = nullptr,
                      QStringList *made = nullptr) const;

    // Modules
    QStringList listModuleM() const { return m_modules.keys(); }
    QModuleDocM *refModuleM(const QString &name);
    bool addModule(const QString &name, const QModuleDocM &module);
    bool addModule(const QString &name, const QModuleDocM *module) { return module && addModule(name, *module); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

    // Largest total of packed bytes, and most files: what a folder packs,
    // what a file may carry, what extractFiles writes. The bytes of the
    // files and of the modules count together, with the blocks of a newer
    // version the file carries (read fails past them).
    static qint64 maxTotalBytes() { return qint64(512) * 1024 * 1024; }
    static int maxFiles() { return 1 << 16; }

private:
    bool withinBounds() const;
    // The files whose names cannot be unpacked, each with why (the first
    // few, then how many more).
    QStringList unsafeNames() const;

    QMap<QString, QByteArray> m_files;
    QMap<QString, QModuleDocM> m_modules;
};
