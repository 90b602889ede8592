#pragma once
// Expands a folder tree of an archive tree model to its full depth: the
// model lists in one walk of the disk the folders it has not listed yet,
// then every folder is expanded, so the tree is whole when the dialog
// first shows.

#include <QModelIndex>

class QArchiveTreeModel;
class QTreeView;

class QFolderExpander
{
public:
    QFolderExpander(QTreeView *tree, QArchiveTreeModel *model);

    // Lists and expands every folder below folder (links to folders
    // expanded, not walked). Returns the folders expanded.
    int expandAll(const QModelIndex &folder);

private:
    QTreeView *m_tree;
    QArchiveTreeModel *m_model;
};
