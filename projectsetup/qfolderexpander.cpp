#include "qfolderexpander.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTreeView>

#include <algorithm>
#include <utility>

QFolderExpander::QFolderExpander(QTreeView *tree, QFileSystemModel *model)
    : m_tree(tree)
    , m_model(model)
{
}

int QFolderExpander::expandAll(const QString &root)
{
    m_waiting.clear();
    // One walk of the archive, by one iterator: without QDir::Hidden and
    // AllDirs it neither lists nor enters folders whose names begin with
    // ".", and without FollowSymlinks a link is listed but not entered.
    // The iterator gives a folder just before the ones inside it, so a
    // folder holds folders when the next one is inside it; a folder taken
    // for a leaf otherwise is still expanded, with its parent's listing.
    QDirIterator it(QDir::cleanPath(QFileInfo(root).absoluteFilePath()), QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    int walked = 0;
    QString previous;
    QString parent;       // the parent of the leaves gathered in leaves
    QStringList leaves;
    auto leaf = [&](const QString &folder) {
        const QStringView folderParent = QStringView(folder).left(std::max<qsizetype>(folder.lastIndexOf(QLatin1Char('/')), 1));
        if (folderParent != parent) {
            if (!leaves.isEmpty())
                m_waiting[parent] += std::exchange(leaves, {});
            parent = folderParent.toString();
        }
        leaves << folder;
    };
    while (it.hasNext()) {
        QString folder = it.next();
        ++walked;
        if (!previous.isEmpty()) {
            if (folder.size() > previous.size() && folder.at(previous.size()) == QLatin1Char('/')
                && folder.startsWith(previous))
                m_tree->expand(m_model->index(previous));
            else
                leaf(previous);
        }
        previous = std::move(folder);
    }
    if (!previous.isEmpty())
        leaf(previous);
    if (!leaves.isEmpty())
        m_waiting[parent] += leaves;
    // Folders listed before this walk send no listing again.
    for (auto at = m_waiting.begin(); at != m_waiting.end();) {
        if (m_listed.contains(at.key())) {
            expandLeaves(at.value());
            at = m_waiting.erase(at);
        } else {
            ++at;
        }
    }
    return walked;
}

void QFolderExpander::folderLoaded(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    m_listed.insert(folder);
    const auto at = m_waiting.constFind(folder);
    if (at == m_waiting.cend())
        return;
    const QStringList leaves = at.value();
    m_waiting.erase(at);
    expandLeaves(leaves);
}

void QFolderExpander::expandLeaves(const QStringList &leaves)
{
    for (const QString &leaf : leaves) {
        // A folder removed since the walk has no item.
        const QModelIndex index = m_model->index(leaf);
        if (index.isValid())
            m_tree->expand(index);
    }
}
