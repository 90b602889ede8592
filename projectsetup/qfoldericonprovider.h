#pragma once
// The icons of the archive trees: every folder takes the one folder icon,
// looked up once (a lookup per folder cost about a twentieth of expanding a
// large archive); files keep the icon of their type.

#include <QAbstractFileIconProvider>
#include <QIcon>
#include <QMutex>

class QFolderIconProvider : public QAbstractFileIconProvider
{
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    // A file-system model asks from its gatherer thread too.
    mutable QMutex m_lock;
    mutable QIcon m_folder;
    mutable QString m_folderType;
    mutable bool m_known = false;
    bool isPlainFolder(const QFileInfo &info) const;
    void learn(const QFileInfo &folder) const;
};
