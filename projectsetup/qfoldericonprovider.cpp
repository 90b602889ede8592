#include "qfoldericonprovider.h"

#include <QFileInfo>
#include <QMutexLocker>

bool QFolderIconProvider::isPlainFolder(const QFileInfo &info) const
{
    // As Qt's lookup sees a folder (a link to one too); a root is a drive.
    // isSymLink would cost a system call more per folder.
    return info.isDir() && !info.isRoot();
}

void QFolderIconProvider::learn(const QFileInfo &folder) const
{
    if (m_known)
        return;
    m_folder = QAbstractFileIconProvider::icon(folder);
    m_folderType = QAbstractFileIconProvider::type(folder);
    m_known = true;
}

QIcon QFolderIconProvider::icon(const QFileInfo &info) const
{
    if (!isPlainFolder(info))
        return QAbstractFileIconProvider::icon(info);
    QMutexLocker locker(&m_lock);
    learn(info);
    return m_folder;
}

QString QFolderIconProvider::type(const QFileInfo &info) const
{
    if (!isPlainFolder(info))
        return QAbstractFileIconProvider::type(info);
    QMutexLocker locker(&m_lock);
    learn(info);
    return m_folderType;
}
