/*
 * Opens the folders below a given one in a tree view, walking the model with a stack of its own
 * instead of recursion.
 */
#include "qfolderexpander.h"

#include "qarchivetreemodel.h"

#include <QTreeView>

#include <vector>

QFolderExpander::QFolderExpander(QTreeView *tree, QArchiveTreeModel *model)
    : m_tree(tree)
    , m_model(model)
{
}

int QFolderExpander::expandAll(const QModelIndex &folder)
{
    if (!folder.isValid())
        return 0;
    m_model->listAll(folder);
    int expanded = 0;
    // Parents first: the view stores each as expanded until it lays out.
    std::vector<QModelIndex> toExpand{folder};
    while (!toExpand.empty()) {
        const QModelIndex parent = toExpand.back();
        toExpand.pop_back();
        // Backwards, so that the topmost subfolder is popped first.
        for (int row = m_model->rowCount(parent) - 1; row >= 0; --row) {
            const QModelIndex child = m_model->index(row, 0, parent);
            if (!m_model->isDir(child))
                continue;
            m_tree->expand(child);
            ++expanded;
            // A link can lead back to a folder above it, and following it might never end.
            if (!m_model->isSymLink(child))
                toExpand.push_back(child);
        }
    }
    return expanded;
}
