#include "qfolderexpander.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

QFolderExpander::QFolderExpander(QTreeView *tree, QFileSystemModel *model)
    : m_tree(tree)
    , m_model(model)
{
}

int QFolderExpander::expandAll(const QString &root)
{
    m_waiting.clear();
    int walked = 0;
    QString parent; // the parent of the leaves gathered in leaves
    QStringList leaves;
    auto leaf = [&](const QString &folder) {
        const QStringView folderParent =
            QStringView(folder).left(std::max<qsizetype>(folder.lastIndexOf(QLatin1Char('/')), 1));
        if (folderParent != parent) {
            if (!leaves.isEmpty())
                m_waiting[parent] += std::exchange(leaves, {});
            parent = folderParent.toString();
        }
        leaves << folder;
    };
    auto name = [](const fs::path &path) {
        const std::string &native = path.native();
        return QFile::decodeName(QByteArray::fromRawData(native.data(), qsizetype(native.size())));
    };
    // One listing per folder, by the standard library's iterator: on an
    // archive of 1,000 folders QDirIterator took a quarter more time. As the model shows them, folders
    // whose names begin with "." are neither listed nor entered; a link to
    // a folder is listed, not entered; a folder that cannot be read is one
    // without subfolders.
    std::vector<fs::path> toList{fs::path(QFile::encodeName(QDir::cleanPath(QFileInfo(root).absoluteFilePath()))
                                              .toStdString())};
    std::vector<fs::path> inside;
    bool isRoot = true;
    while (!toList.empty()) {
        const fs::path folder = std::move(toList.back());
        toList.pop_back();
        inside.clear();
        std::error_code error;
        for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
             !error && it != fs::directory_iterator(); it.increment(error)) {
            const fs::directory_entry &entry = *it;
            const std::string &path = entry.path().native();
            std::error_code type;
            if (path[path.rfind('/') + 1] == '.' || !entry.is_directory(type))
                continue;
            if (entry.is_symlink(type)) {
                ++walked;
                leaf(name(entry.path()));
            } else {
                inside.push_back(entry.path());
            }
        }
        if (!isRoot) {
            ++walked;
            if (inside.empty())
                leaf(name(folder));
            else
                m_tree->expand(m_model->index(name(folder)));
        }
        isRoot = false;
        toList.insert(toList.end(), std::make_move_iterator(inside.rbegin()), std::make_move_iterator(inside.rend()));
    }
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
