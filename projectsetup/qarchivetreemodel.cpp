/*
 * Keeps a tree of nodes that mirrors folders on disk and serves it to Qt's item views. A hidden
 * top node holds the root folder as its child, and an index carries the address of its node.
 * Listings come from read(), which returns a folder's entries sorted; take() hangs them under a
 * folder seen for the first time, while relist() merges them into one listed before, so kept nodes
 * hold their address. Sizes, dates, icons and types are filled in by learn() on demand. Rows are
 * stored in the nodes, so a changed child list needs renumber().
 */
#include "qarchivetreemodel.h"

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

// Owned through a unique_ptr in the parent's children, so a node keeps its address when its
// siblings shift; the indexes handed to views depend on that.
struct QArchiveTreeModel::Node
{
    QString name; // the root folder's: its absolute path
    Node *parent = nullptr;
    Nodes children;
    // Position in the parent's children, kept right by renumber() so that indexOf() needs no
    // search.
    int row = 0;
    bool dir = false;
    bool link = false;
    // Set once the folder has been read, even when nothing was found; an empty child list alone
    // does not tell the two apart.
    bool listed = false;
    // Read when a row first shows them.
    mutable bool learned = false;
    mutable qint64 size = 0;
    mutable QDateTime modified;
    mutable QIcon icon;
    mutable QString type;
};

QArchiveTreeModel::QArchiveTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_top(std::make_unique<Node>())
{
    // The order QFileSystemModel gives.
    m_collator.setNumericMode(true);
    // With both settings "a2" comes before "A10". Names that differ only in case can compare
    // equal, which before() settles.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

// Defined here because destroying the unique_ptr needs the full Node, which the header only
// declares.
QArchiveTreeModel::~QArchiveTreeModel() = default;

void QArchiveTreeModel::setIconProvider(QAbstractFileIconProvider *provider)
{
    // Not owned. With a null provider learn() falls back to a plain QAbstractFileIconProvider;
    // rows already learned keep their icon until a relist.
    m_icons = provider;
}

void QArchiveTreeModel::setFilter(bool files, const QStringList &nameFilters, Qt::CaseSensitivity sensitivity)
{
    std::vector<QRegularExpression> patterns;
    const auto options = sensitivity == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                            : QRegularExpression::NoPatternOption;
    // The converted pattern is anchored at both ends: "*.txt" keeps "a.txt" but not "a.txt.bak".
    for (const QString &filter : nameFilters)
        patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(filter), options);
    // An unchanged filter returns here and spares the disk a new walk.
    if (files == m_files && patterns == m_patterns)
        return;
    // Stored before relistAll(), since read() and keepsFile() take the filter from these members.
    m_files = files;
    m_patterns = std::move(patterns);
    if (!m_top->children.empty())
        relistAll(m_top->children.front().get());
}

QModelIndex QArchiveTreeModel::setRootPath(const QString &path, bool whole)
{
    // refresh() and index() compare paths as text against this one, so it must be absolute and
    // free of "." and ".." parts.
    const QString clean = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The same root is tried afresh when the last attempt left the model empty, so a folder
    // created since then is found.
    if (clean == m_rootPath && (clean.isEmpty() || !m_top->children.empty())) {
        if (whole && !m_top->children.empty())
            listBelow(m_top->children.front().get(), true);
        return m_top->children.empty() ? QModelIndex() : indexOf(m_top->children.front().get());
    }
    // The old nodes are destroyed inside the reset, and every index made before it becomes
    // invalid.
    beginResetModel();
    m_top->children.clear();
    m_rootPath = clean;
    const QFileInfo info(clean);
    if (!clean.isEmpty() && info.isDir()) {
        auto root = std::make_unique<Node>();
        root->name = clean;
        root->parent = m_top.get();
        root->dir = true;
        // isDir() follows links, so a link to a folder can be the root; listBelow() enters it all
        // the same, as it tests only the folders below its start.
        root->link = info.isSymLink();
        // Taken before the move: the node stays where it is on the heap, only its owner changes.
        Node *folder = root.get();
        m_top->children.push_back(std::move(root));
        // No row signals inside the reset: the walk fills the nodes alone.
        take(folder, read(clean), false);
        if (whole)
            listBelow(folder, false);
    }
    endResetModel();
    return m_top->children.empty() ? QModelIndex() : indexOf(m_top->children.front().get());
}

void QArchiveTreeModel::listAll(const QModelIndex &folder)
{
    if (Node *n = node(folder); n && n->dir)
        listBelow(n, true);
}

void QArchiveTreeModel::refresh(const QString &path)
{
    if (m_top->children.empty() || path.isEmpty())
        return;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The closing slash keeps "/a/bc" from passing as a path below "/a/b"; the root "/" has one
    // already.
    const QString prefix = m_rootPath.endsWith(QLatin1Char('/')) ? m_rootPath : m_rootPath + QLatin1Char('/');
    if (clean != m_rootPath && !clean.startsWith(prefix))
        return;
    const QStringList names = clean == m_rootPath ? QStringList()
                                                  : clean.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    Node *folder = m_top->children.front().get();
    // Each listed folder on the way is read again before the next step. With root "/a" and path
    // "/a/b/c" the names are b and c: the loop relists /a, then b, then c, and ends at i = 2.
    for (int i = 0;; ++i) {
        if (folder->listed)
            relist(folder);
        if (i == names.size())
            return;
        // Looked up after relist(), which may have destroyed the node that had this name. An
        // unlisted folder has no children, so the walk ends there.
        Node *next = child(folder, names.at(i));
        if (!next || !next->dir)
            return;
        folder = next;
    }
}

// A lookup may read the disk and insert or remove rows, although the method is const.
QModelIndex QArchiveTreeModel::index(const QString &path, int column) const
{
    if (m_top->children.empty() || path.isEmpty())
        return QModelIndex();
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    Node *folder = m_top->children.front().get();
    if (clean == m_rootPath)
        return indexOf(folder, column);
    const QString prefix = m_rootPath.endsWith(QLatin1Char('/')) ? m_rootPath : m_rootPath + QLatin1Char('/');
    if (!clean.startsWith(prefix))
        return QModelIndex();
    const QStringList names = clean.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        if (!folder->dir)
            return QModelIndex();
        // As QFileSystemModel did, a lookup by path lists the folders on its
        // way; an entry the listing lacks lists its folder again.
        auto *self = const_cast<QArchiveTreeModel *>(this);
        // Remembered before list(), so that a folder read just now is not read a second time when
        // the name is missing.
        const bool listed = folder->listed;
        self->list(folder);
        Node *next = self->child(folder, name);
        if (!next && listed) {
            self->relist(folder);
            next = self->child(folder, name);
        }
        if (!next)
            return QModelIndex();
        folder = next;
    }
    return indexOf(folder, column);
}

QString QArchiveTreeModel::filePath(const QModelIndex &index) const
{
    const Node *n = node(index);
    return n ? pathOf(n) : QString();
}

bool QArchiveTreeModel::isDir(const QModelIndex &index) const
{
    const Node *n = node(index);
    return n && n->dir;
}

bool QArchiveTreeModel::isSymLink(const QModelIndex &index) const
{
    const Node *n = node(index);
    return n && n->link;
}

bool QArchiveTreeModel::isListed(const QModelIndex &index) const
{
    const Node *n = node(index);
    return n && n->listed;
}

QIcon QArchiveTreeModel::fileIcon(const QModelIndex &index) const
{
    const Node *n = node(index);
    if (!n)
        return QIcon();
    learn(n);
    return n->icon;
}

QString QArchiveTreeModel::type(const QModelIndex &index) const
{
    const Node *n = node(index);
    if (!n)
        return QString();
    learn(n);
    return n->type;
}

// ---------------------------------------------------------------- item model

QModelIndex QArchiveTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // Children hang from column 0 only; a parent index in another column has none.
    if (column < 0 || column >= eColumnCount || (parent.isValid() && parent.column() != 0))
        return QModelIndex();
    const Node *folder = parent.isValid() ? node(parent) : m_top.get();
    if (!folder || row < 0 || size_t(row) >= folder->children.size())
        return QModelIndex();
    return createIndex(row, column, folder->children[size_t(row)].get());
}

// The root folder's parent is the hidden top node, which views must see as an invalid index.
QModelIndex QArchiveTreeModel::parent(const QModelIndex &child) const
{
    const Node *n = node(child);
    if (!n || !n->parent || n->parent == m_top.get())
        return QModelIndex();
    return indexOf(n->parent);
}

QModelIndex QArchiveTreeModel::sibling(int row, int column, const QModelIndex &index) const
{
    // The cells of a row share one node, so its pointer is reused without going through the
    // parent; other rows take the base class's way.
    if (index.isValid() && row == index.row() && column >= 0 && column < eColumnCount)
        return createIndex(row, column, index.internalPointer());
    return QAbstractItemModel::sibling(row, column, index);
}

// An unlisted folder counts 0 rows here; hasChildren() and canFetchMore() tell the view that it
// can still be opened.
int QArchiveTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    const Node *folder = parent.isValid() ? node(parent) : m_top.get();
    return folder ? int(folder->children.size()) : 0;
}

int QArchiveTreeModel::columnCount(const QModelIndex &parent) const
{
    return parent.column() > 0 ? 0 : eColumnCount;
}

bool QArchiveTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !m_top->children.empty();
    if (parent.column() > 0)
        return false;
    // A folder may be opened, listed or not, empty or not (as QFileSystemModel shows it).
    const Node *n = node(parent);
    return n && n->dir;
}

bool QArchiveTreeModel::canFetchMore(const QModelIndex &parent) const
{
    const Node *n = node(parent);
    // False after the first listing even if the folder proved empty, so a view does not ask again
    // and again.
    return n && n->dir && !n->listed;
}

void QArchiveTreeModel::fetchMore(const QModelIndex &parent)
{
    if (Node *n = node(parent); n && n->dir)
        list(n);
}

QVariant QArchiveTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *n = node(index);
    if (!n)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case eNameColumn:
            // The root's node holds the whole path: "/srv/data" shows as "data", while "/" has no
            // file name and shows as it is.
            if (n->parent == m_top.get()) {
                const QString name = QFileInfo(n->name).fileName();
                return name.isEmpty() ? n->name : name;
            }
            return n->name;
        case eSizeColumn:
            learn(n);
            // Folders show an empty size.
            return n->dir ? QString() : QLocale().formattedDataSize(n->size);
        case eTypeColumn:
            learn(n);
            return n->type;
        case eDateColumn:
            learn(n);
            // The language the user chose, not the system's.
            return QLocale().toString(n->modified, QLocale::ShortFormat);
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (index.column() != eNameColumn)
            return QVariant();
        learn(n);
        return n->icon;
    case Qt::TextAlignmentRole:
        if (index.column() == eSizeColumn)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignTrailing | Qt::AlignVCenter));
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant QArchiveTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractItemModel::headerData(section, orientation, role);
    // The header as QFileSystemModel draws it: the name's title stands
    // above the names, past the space of their icons.
    if (role == Qt::DecorationRole && section == eNameColumn) {
        QImage space(16, 1, QImage::Format_ARGB32_Premultiplied);
        space.fill(Qt::transparent);
        return space;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft));
    if (role != Qt::DisplayRole)
        return QAbstractItemModel::headerData(section, orientation, role);
    switch (section) {
    case eNameColumn:
        return tr("Nome");
    case eSizeColumn:
        return tr("Dimensione");
    case eTypeColumn:
        return tr("Tipo");
    case eDateColumn:
        return tr("Data modifica");
    default:
        return QVariant();
    }
}

Qt::ItemFlags QArchiveTreeModel::flags(const QModelIndex &index) const
{
    const Node *n = node(index);
    if (!n)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Lets a view skip asking a file's row for children.
    if (!n->dir)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

// ---------------------------------------------------------------- nodes

QArchiveTreeModel::Node *QArchiveTreeModel::node(const QModelIndex &index) const
{
    // An index of another model, a proxy's for instance, carries a pointer that is no Node and
    // must not be cast.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

QModelIndex QArchiveTreeModel::indexOf(const Node *n, int column) const
{
    // The hidden top node maps to the invalid index, which Qt's row signals take as the top level.
    if (!n || n == m_top.get())
        return QModelIndex();
    return createIndex(n->row, column, const_cast<Node *>(n));
}

// Built from the entry upwards: "c" becomes "b/c", then "/srv/a/b/c" at a root named "/srv/a". A
// name that ends in a slash gets no second one.
QString QArchiveTreeModel::pathOf(const Node *n) const
{
    QString path = n->name;
    for (const Node *p = n->parent; p && p != m_top.get(); p = p->parent)
        path = (p->name.endsWith(QLatin1Char('/')) ? p->name : p->name + QLatin1Char('/')) + path;
    return path;
}

QArchiveTreeModel::Node *QArchiveTreeModel::child(const Node *folder, const QString &name) const
{
    for (const auto &c : folder->children)
        if (c->name == name)
            return c.get();
    return nullptr;
}

bool QArchiveTreeModel::keepsFile(const QString &name) const
{
    if (!m_files)
        return false;
    if (m_patterns.empty())
        return true;
    for (const QRegularExpression &pattern : m_patterns)
        if (pattern.match(name).hasMatch())
            return true;
    return false;
}

// Names that collate as equal, such as "A" and "a", are ordered by plain comparison, so two
// different names never tie and each has one place.
bool QArchiveTreeModel::before(const Node &a, const Node &b) const
{
    if (a.dir != b.dir)
        return a.dir;
    const int order = m_collator.compare(a.name, b.name);
    return order != 0 ? order < 0 : a.name < b.name;
}

QArchiveTreeModel::Nodes QArchiveTreeModel::read(const QString &path) const
{
    // The standard library's iterator: the kind of an entry comes with the
    // listing (only links cost a status more), where QDirIterator and
    // QFileInfo cost a quarter more on a large archive.
    Nodes nodes;
    std::error_code error;
    const fs::path folder(QFile::encodeName(path).toStdString());
    // Errors go to the error code, not to an exception, and end the loop: a folder that cannot be
    // read gives an empty list, a failure midway the entries read so far.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::directory_entry &entry = *it;
        const std::string &native = entry.path().native();
        const size_t slash = native.rfind('/');
        const size_t start = slash == std::string::npos ? 0 : slash + 1;
        // Hidden on this system, as the archive's listings always were.
        if (native[start] == '.')
            continue;
        std::error_code kind;
        // is_symlink() looks at the entry itself, is_directory() at what it points to, so a link
        // to a folder sets both flags.
        const bool link = entry.is_symlink(kind);
        const bool dir = entry.is_directory(kind);
        if (!dir && (!m_files || !entry.is_regular_file(kind)))
            continue; // a file not shown, a broken link, a device, a pipe
        // fromRawData() borrows the iterator's bytes without a copy; decodeName() makes a string
        // of its own before the iterator moves on.
        QString name = QFile::decodeName(QByteArray::fromRawData(native.data() + start, qsizetype(native.size() - start)));
        if (!dir && !keepsFile(name))
            continue;
        auto n = std::make_unique<Node>();
        n->name = std::move(name);
        n->dir = dir;
        n->link = link;
        nodes.push_back(std::move(n));
    }
    std::sort(nodes.begin(), nodes.end(), [this](const auto &a, const auto &b) { return before(*a, *b); });
    return nodes;
}

// Rows before the given position have not moved. The parent is set too, because nodes fresh from
// read() have none.
void QArchiveTreeModel::renumber(Node *folder, size_t from)
{
    for (size_t i = from; i < folder->children.size(); ++i) {
        folder->children[i]->row = int(i);
        folder->children[i]->parent = folder;
    }
}

void QArchiveTreeModel::list(Node *folder)
{
    if (folder->listed || !folder->dir)
        return;
    take(folder, read(pathOf(folder)), true);
}

void QArchiveTreeModel::take(Node *folder, Nodes nodes, bool signal)
{
    // Set ahead of the row signals, so a view that asks canFetchMore() during them gets no.
    folder->listed = true;
    // An empty list has no valid row range to announce; three nodes announce rows 0 to 2.
    signal = signal && !nodes.empty();
    if (signal)
        beginInsertRows(indexOf(folder), 0, int(nodes.size()) - 1);
    folder->children = std::move(nodes);
    renumber(folder, 0);
    if (signal)
        endInsertRows();
}

// Goes down with its own stack in place of recursion. Folders already listed are not read again,
// but the walk still passes through them.
void QArchiveTreeModel::listBelow(Node *folder, bool signal)
{
    // Each folder's path made from its parent's as the walk goes down.
    std::vector<std::pair<Node *, QString>> toList{{folder, pathOf(folder)}};
    while (!toList.empty()) {
        auto [f, path] = std::move(toList.back());
        toList.pop_back();
        if (!f->listed)
            take(f, read(path), signal);
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        // Pushed in reverse, so the first child is taken off the stack first. Links are left out
        // because one that points back up would make the walk endless.
        for (auto it = f->children.rbegin(); it != f->children.rend(); ++it)
            if ((*it)->dir && !(*it)->link)
                toList.emplace_back(it->get(), path + (*it)->name);
    }
}

// Entries with the same name and kind keep their node, and with it their indexes and everything
// listed below them.
void QArchiveTreeModel::relist(Node *folder)
{
    Nodes fresh = read(pathOf(folder));
    QHash<QString, const Node *> found;
    found.reserve(qsizetype(fresh.size()));
    for (const auto &n : fresh)
        found.insert(n->name, n.get());
    const QModelIndex parent = indexOf(folder);
    // Entries gone, or of another kind now, leave.
    for (size_t i = folder->children.size(); i-- > 0;) {
        const Node *old = folder->children[i].get();
        const Node *now = found.value(old->name);
        if (now && now->dir == old->dir && now->link == old->link) {
            // Size, date, icon and type are read from disk again the next time they are asked for.
            old->learned = false;
            continue;
        }
        beginRemoveRows(parent, int(i), int(i));
        folder->children.erase(folder->children.begin() + qsizetype(i));
        renumber(folder, i);
        endRemoveRows();
    }
    // A name whose kind changed was removed above, so it is missing here and comes back as a new
    // entry.
    QSet<QString> kept;
    for (const auto &n : folder->children)
        kept.insert(n->name);
    // New ones come in at their place.
    for (auto &n : fresh) {
        if (kept.contains(n->name))
            continue;
        // The binary search relies on the children being sorted by before(), the order read()
        // gives and these inserts keep.
        const auto at = std::upper_bound(folder->children.begin(), folder->children.end(), n,
                                         [this](const auto &a, const auto &b) { return before(*a, *b); });
        const int row = int(at - folder->children.begin());
        beginInsertRows(parent, row, row);
        n->parent = folder;
        folder->children.insert(at, std::move(n));
        renumber(folder, size_t(row));
        endInsertRows();
    }
    folder->listed = true;
}

void QArchiveTreeModel::relistAll(Node *folder)
{
    // An unlisted folder needs nothing: its first listing will use the filter of that time.
    if (!folder->listed)
        return;
    relist(folder);
    for (size_t i = 0; i < folder->children.size(); ++i)
        if (folder->children[i]->dir)
            relistAll(folder->children[i].get());
}

QFileInfo QArchiveTreeModel::infoOf(const Node *n) const
{
    return QFileInfo(pathOf(n));
}

// An entry deleted since its listing gives size 0 and an invalid date; the flag set at the end
// keeps the disk from being asked again.
void QArchiveTreeModel::learn(const Node *n) const
{
    if (n->learned)
        return;
    const QFileInfo info = infoOf(n);
    n->size = info.size();
    n->modified = info.lastModified();
    if (m_icons) {
        n->icon = m_icons->icon(info);
        n->type = m_icons->type(info);
    } else {
        const QAbstractFileIconProvider plain;
        n->icon = plain.icon(info);
        n->type = plain.type(info);
    }
    n->learned = true;
}
