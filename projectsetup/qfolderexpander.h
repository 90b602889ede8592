#pragma once
// Expands a folder tree of a file-system model to its full depth in one walk
// of the folders on disk (the model's own listings arrive later, on its
// thread, and one walk of the disk is cheaper than following them).

#include <QString>

class QFileSystemModel;
class QTreeView;

class QFolderExpander
{
public:
    QFolderExpander(QTreeView *tree, QFileSystemModel *model);

    // Walks the folders below root (not those whose names begin with ".",
    // links to folders listed but not entered) and expands every one.
    // Returns the folders walked.
    int expandAll(const QString &root);

private:
    QTreeView *m_tree;
    QFileSystemModel *m_model;
};
