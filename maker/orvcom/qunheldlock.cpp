#include "qunheldlock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#ifdef Q_OS_UNIX
#  include <sys/stat.h>
#endif

namespace {

// How long an empty lock file may be one whose holder has made it and is
// about to lock it (QLockFile does both in one go: this is ample).
constexpr qint64 kJustMadeMs = 1000;

} // namespace

QUnheldLock::eKind QUnheldLock::kindOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return eKindMissing;
    if (S_ISLNK(st.st_mode))
        return eKindLink;
    return S_ISREG(st.st_mode) ? eKindFile : eKindOther;
#else
    const QFileInfo info(path);
    if (info.isSymLink())
        return eKindLink;
    if (!info.exists())
        return eKindMissing;
    return info.isFile() ? eKindFile : eKindOther;
#endif
}

bool QUnheldLock::removeUnheld(const QString &path)
{
    QLockFile guard(path + QStringLiteral(".rmlock"));
    if (!guard.tryLock(2000))
        return false;
    for (int round = 0;; ++round) {
        switch (kindOf(path)) {
        case eKindMissing:
            return true;
        case eKindFile:
            break;
        case eKindLink:
        case eKindOther:
            return false;
        }
        // A holder makes the file first and locks it next: an empty file
        // made this very moment may be one whose holder is about to lock
        // it. It is judged once it is older than that moment.
        const QFileInfo info(path);
        const qint64 age = qAbs(info.lastModified().msecsTo(QDateTime::currentDateTime()));
        if (info.size() == 0 && age < kJustMadeMs && round < 40) {
            QThread::msleep(50);
            continue;
        }
        // QLockFile removes the file only when it can take its advisory
        // lock, that is when no process holds it.
        return QLockFile(path).removeStaleLockFile();
    }
}
