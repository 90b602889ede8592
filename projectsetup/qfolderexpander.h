#pragma once
// Expands a folder tree of a file-system model to its full depth in one walk
// of the folders on disk. The walk looks up in the model only the folders
// that hold folders; a folder without subfolders (nine in ten in an archive
// of configuration, gauge and diameter folders) is expanded once the model
// has listed its parent, when its item is already there: looking it up
// during the walk cost the model a file lookup and an insertion of its own.
//
// The model's listings arrive through folderLoaded (the owner forwards the
// model's directoryLoaded); a folder the model listed before the walk gets
// its leaves expanded at once.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QFileSystemModel;
class QTreeView;

class QFolderExpander
{
public:
    QFolderExpander(QTreeView *tree, QFileSystemModel *model);

    // Walks the folders below root (not those whose names begin with ".",
    // links to folders listed but not entered) and expands them, those
    // without subfolders when their parent's listing arrives. Returns the
    // folders walked.
    int expandAll(const QString &root);
    // The model has listed path: its leaves waiting for it are expanded.
    void folderLoaded(const QString &path);
    // Leaves still waiting for their parent's listing.
    bool isWaiting() const { return !m_waiting.isEmpty(); }

private:
    void expandLeaves(const QStringList &leaves);

    QTreeView *m_tree;
    QFileSystemModel *m_model;
    QHash<QString, QStringList> m_waiting; // parent folder -> paths of its leaves
    QSet<QString> m_listed;                // folders the model has listed
};
