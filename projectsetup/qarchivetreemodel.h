#pragma once
// The folders and files of an archive, for the archive browser's trees: the
// root folder as the one top item, below it the entries a listing keeps
// (folders always, files when shown and matching a name pattern; nothing
// whose name begins with "."), folders first, then in natural order
// ignoring case. Columns: name, size, type, date modified.
//
// Written for expand-all: one walk of the disk lists a whole archive. It
// stands in for QFileSystemModel to keep the archive's budget (bench/archive:
// opened expanded, until its whole tree is loaded, at most 4x a QDirIterator
// walk); Qt's model, listing on its own thread, took 15 to 20 times the walk.
// A folder is listed once, when first needed (the view's fetch, a
// lookup by path, listAll); sizes, dates and icons are read for the rows
// shown. The model follows no changes on its own: the dialog lists a folder
// again when the user opens or clicks it, and who changes the archive says
// so with refresh().

#include <QAbstractItemModel>
#include <QCollator>
#include <QIcon>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <vector>

class QAbstractFileIconProvider;
class QFileInfo;

class QArchiveTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum eColumn { eNameColumn = 0, eSizeColumn, eTypeColumn, eDateColumn, eColumnCount };

    explicit QArchiveTreeModel(QObject *parent = nullptr);
    ~QArchiveTreeModel() override;

    // The provider outlives the model.
    void setIconProvider(QAbstractFileIconProvider *provider);
    // Which entries the listings keep: folders always; files when files,
    // those whose name matches one of the wildcard patterns (all when none).
    // The folders listed already are listed again.
    void setFilter(bool files, const QStringList &nameFilters, Qt::CaseSensitivity sensitivity);
    // Roots the model at the folder path and lists it; with whole, every
    // folder below it too (links to folders are listed when opened, not
    // walked). The same root again keeps what is listed (with whole, lists
    // the rest). An empty path or one that is no folder leaves the model
    // empty. Returns the root folder's index.
    QModelIndex setRootPath(const QString &path, bool whole = false);
    QString rootPath() const { return m_rootPath; }
    // Lists every folder below folder not listed yet (links to folders are
    // listed when opened, not walked).
    void listAll(const QModelIndex &folder);
    // Lists again the folders of path (the deepest listed folder on its
    // way, and path itself when it is a listed folder): entries gone leave,
    // new ones come in; the entries kept, their rows below and the view's
    // state of them stay.
    void refresh(const QString &path);

    // The item of path (absolute or relative to the working folder), the
    // folders on its way listed (again when they lack it); invalid when it
    // is not in the model.
    QModelIndex index(const QString &path, int column = 0) const;
    QString filePath(const QModelIndex &index) const;
    bool isDir(const QModelIndex &index) const;
    bool isSymLink(const QModelIndex &index) const;
    // True when the folder of index has been listed.
    bool isListed(const QModelIndex &index) const;
    QIcon fileIcon(const QModelIndex &index) const;
    QString type(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Node;
    using Nodes = std::vector<std::unique_ptr<Node>>;

    Node *node(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node, int column = 0) const;
    QString pathOf(const Node *node) const;
    Node *child(const Node *folder, const QString &name) const;
    // The entries of the folder at path the filter keeps, sorted.
    Nodes read(const QString &path) const;
    bool before(const Node &a, const Node &b) const;
    bool keepsFile(const QString &name) const;
    void list(Node *folder);
    // Gives the folder its listed entries (told to the views when signal).
    void take(Node *folder, Nodes nodes, bool signal);
    // Lists every folder below folder not listed yet, links not entered.
    void listBelow(Node *folder, bool signal);
    void relist(Node *folder);
    void relistAll(Node *folder);
    void renumber(Node *folder, size_t from);
    // Size, date, icon and type, read the first time a row shows them.
    void learn(const Node *node) const;
    QFileInfo infoOf(const Node *node) const;

    std::unique_ptr<Node> m_top; // holds the root folder's node, if any
    QString m_rootPath;
    QAbstractFileIconProvider *m_icons = nullptr;
    bool m_files = true;
    std::vector<QRegularExpression> m_patterns;
    QCollator m_collator;
};
