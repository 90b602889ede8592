// The archive browser's trees with every folder expanded: once settled, the
// tree the dialog's own expansion leaves shows the same pixels as the same
// archive in Qt's file-system model expanded the plain way (each folder's
// subfolders expanded when the model has listed it), also when the archive
// is walked again over folders already listed; after the folder commands,
// and after a change another program made on disk once the user opens the
// folder, the tree shows what a dialog opened afresh shows; and the form's
// icons, read once for every dialog, paint as their files do.

#include <QtTest>

#include "browsertestsupport.h"

#include "projectsetup/qfoldericonprovider.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

using namespace browsertest;

namespace {

bool makeFolder(const QString &path)
{
    return QDir().mkpath(path);
}

bool makeProject(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("ORV") == 3;
}

// The archive of the folder commands and of the changes on disk.
bool commandArchive(const QString &root)
{
    for (const QString &folder : {QStringLiteral("A/A0"), QStringLiteral("A/A1/A10"), QStringLiteral("B/B0"),
                                  QStringLiteral("B/B1/B10"), QStringLiteral("C")})
        if (!makeFolder(root + QLatin1Char('/') + folder))
            return false;
    for (const QString &file : {QStringLiteral("B/B0/Catena.ocn"), QStringLiteral("B/B1/Altra.ocn"),
                                QStringLiteral("B/B0/Catena.orv"), QStringLiteral("A/Sciolto.orv")})
        if (!makeProject(root + QLatin1Char('/') + file))
            return false;
    return true;
}

// Leaves only, each but the last holding a project.
bool flatArchive(const QString &root)
{
    for (int i = 0; i < 12; ++i) {
        const QString folder = root + QStringLiteral("/F%1").arg(i, 2, 10, QLatin1Char('0'));
        if (!makeFolder(folder) || (i < 11 && !makeProject(folder + QStringLiteral("/P%1.orv").arg(i))))
            return false;
    }
    return true;
}

// One chain of sixteen folders, a leaf with a project beside each of them.
bool deepArchive(const QString &root)
{
    QString folder = root;
    for (int i = 0; i < 16; ++i) {
        folder += QStringLiteral("/D%1").arg(i);
        if (!makeFolder(folder + QStringLiteral("/L")) || !makeProject(folder + QStringLiteral("/L/P.orv")))
            return false;
    }
    return makeProject(folder + QStringLiteral("/Fondo.orv"));
}

// Configuration, gauge and diameter levels with projects in the last one,
// an empty leaf, a hidden folder and a link to a folder of the archive.
bool mixedArchive(const QString &root)
{
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 2; ++c) {
                const QString folder = root + QStringLiteral("/LIN%1/%2-GG/1%3-DIAM").arg(a).arg(20 + b).arg(c);
                if (!makeFolder(folder) || !makeProject(folder + QStringLiteral("/Cartella %1.orv").arg(c)))
                    return false;
            }
    if (!makeFolder(root + QStringLiteral("/LIN0/vuota")) || !makeFolder(root + QStringLiteral("/.nascosta/sotto"))
        || !makeProject(root + QStringLiteral("/LIN1/sciolto.orv")))
        return false;
    return QFile::link(root + QStringLiteral("/LIN2"), root + QStringLiteral("/collegamento"));
}

// What a settled tree shows: the pixels of its name column, page by page.
QList<QImage> namePages(QTreeView *tree)
{
    QList<QImage> pages;
    QScrollBar *bar = tree->verticalScrollBar();
    const QRect column(tree->header()->sectionViewportPosition(0), 0, tree->columnWidth(0),
                       tree->viewport()->height());
    for (int value = 0;; value = std::min(value + std::max(bar->pageStep(), 1), bar->maximum())) {
        bar->setValue(value);
        pages << tree->viewport()->grab(column).toImage();
        if (value == bar->maximum())
            break;
    }
    bar->setValue(0);
    return pages;
}

// The folders of root the trees show and their entries as the projects
// tree filters them; "" when all are expanded and listed, else the first
// that is not.
template <typename Model>
QString unsettled(QTreeView *tree, Model *model, const QString &root)
{
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = it.next();
        const QModelIndex index = model->index(folder);
        const int entries = int(QDir(folder).entryList({QStringLiteral("*.orv")},
                                                       QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot)
                                    .size());
        if (!index.isValid() || !tree->isExpanded(index) || model->rowCount(index) != entries)
            return folder;
    }
    return QString();
}

} // namespace

class TstArchiveExpansion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void expandAllLeavesThePlainTree_data();
    void expandAllLeavesThePlainTree();
    void folderCommandsShowAsReopened_data();
    void folderCommandsShowAsReopened();
    void changesOnDiskShowOnceOpened_data();
    void changesOnDiskShowOnceOpened();
    void iconsPaintAsTheirFiles_data();
    void iconsPaintAsTheirFiles();

private:
    QTemporaryDir m_work;
};

void TstArchiveExpansion::initTestCase()
{
    QString error;
    QVERIFY2(setUp(&error), qPrintable(error));
    QVERIFY(m_work.isValid());
}

void TstArchiveExpansion::cleanupTestCase()
{
    removeHooks();
}

void TstArchiveExpansion::init()
{
    questions().clear();
    QOrvandoRegistry settings;
    settings.setLastBrowserMode(0);
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, false);
}

void TstArchiveExpansion::cleanup()
{
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, false);
}

void TstArchiveExpansion::expandAllLeavesThePlainTree_data()
{
    QTest::addColumn<std::function<bool(const QString &)>>("build");
    // The walk runs again over folders the model has listed already (the
    // root chosen again after the tree was collapsed): no listing comes
    // for them any more.
    QTest::addColumn<bool>("walkAgain");
    QTest::newRow("flat") << std::function<bool(const QString &)>(flatArchive) << false;
    QTest::newRow("deep") << std::function<bool(const QString &)>(deepArchive) << false;
    QTest::newRow("mixed") << std::function<bool(const QString &)>(mixedArchive) << false;
    QTest::newRow("mixed, walked again") << std::function<bool(const QString &)>(mixedArchive) << true;
}

void TstArchiveExpansion::expandAllLeavesThePlainTree()
{
    QFETCH(std::function<bool(const QString &)>, build);
    QFETCH(bool, walkAgain);
    const QString root = m_work.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')));
    const QString other = m_work.filePath(QStringLiteral("altro"));
    QVERIFY(build(root));
    QVERIFY(makeFolder(other));
    QOrvandoRegistry settings;
    settings.setProjectsPathList({root, other});
    settings.setProjectsPath(root);

    // The plain way: the dialog opened without expand-all, its projects
    // tree on Qt's file-system model set as the dialog set it before it had
    // a model of its own, each folder's subfolders expanded when its
    // listing arrives (a link's contents are shown, not entered).
    QFolderIconProvider icons;
    QFileSystemModel fileSystem;
    fileSystem.setIconProvider(&icons);
    fileSystem.setFilter(QDir::Dirs | QDir::Files | QDir::Drives | QDir::AllDirs | QDir::CaseSensitive
                         | QDir::NoDotAndDotDot);
    fileSystem.setNameFilters({QStringLiteral("*.orv")});
    fileSystem.setNameFilterDisables(false);
    auto plain = open();
    QTreeView *plainTree = plain->form().trwBrowseProj;
    QFileSystemModel *plainModel = &fileSystem;
    plainTree->setModel(plainModel);
    plainTree->setRootIndex(plainModel->setRootPath(root));
    plainTree->setColumnHidden(1, true);
    plainTree->setColumnHidden(2, true);
    plainTree->setColumnWidth(0, plainTree->width() - 135);
    auto expandListed = [&](const QString &path) {
        if (QFileInfo(path).isSymLink())
            return;
        const QModelIndex parent = plainModel->index(path);
        for (int row = 0; row < plainModel->rowCount(parent); ++row)
            if (plainModel->isDir(plainModel->index(row, 0, parent)))
                plainTree->expand(plainModel->index(row, 0, parent));
    };
    connect(plainModel, &QFileSystemModel::directoryLoaded, plainTree, expandListed);
    expandListed(root);
    QTRY_COMPARE(unsettled(plainTree, plainModel, root), QString());

    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, true);
    auto dlg = open();
    QTreeView *tree = dlg->form().trwBrowseProj;
    if (walkAgain) {
        QTRY_COMPARE(unsettled(tree, dlg->projectsModel(), root), QString());
        tree->collapseAll();
        dlg->form().cboProjCurNet->setCurrentIndex(1);
        dlg->form().cboProjCurNet->setCurrentIndex(0);
        QCOMPARE(dlg->projectsRoot(), root);
    }
    QTRY_COMPARE(unsettled(tree, dlg->projectsModel(), root), QString());
    // The model sorts and fills in after the listings: the pages settle.
    const QList<QImage> expected = namePages(plainTree);
    QVERIFY(!expected.isEmpty());
    QTRY_VERIFY(namePages(tree) == namePages(plainTree));
    // The whole archive: the pages of the deeper ones run past the view.
    if (QByteArray(QTest::currentDataTag()) != "flat")
        QVERIFY(namePages(tree).size() > 1);
}

void TstArchiveExpansion::folderCommandsShowAsReopened_data()
{
    // The command on the chosen folder, answering its questions.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<std::function<void(QDlgProjectBrowserConc *)>>("command");
    QTest::newRow("new folder") << "B/B1" << std::function<void(QDlgProjectBrowserConc *)>([](QDlgProjectBrowserConc *dlg) {
        questions().names = {QStringLiteral("Nuova")};
        dlg->form().butFolder->click();
    });
    QTest::newRow("new folder in a leaf") << "A/A0" << std::function<void(QDlgProjectBrowserConc *)>([](QDlgProjectBrowserConc *dlg) {
        questions().names = {QStringLiteral("0 prima")};
        dlg->form().butFolder->click();
    });
    QTest::newRow("rename") << "B" << std::function<void(QDlgProjectBrowserConc *)>([](QDlgProjectBrowserConc *dlg) {
        questions().names = {QStringLiteral("0 Rinominata")};
        dlg->form().butRename->click();
    });
    QTest::newRow("delete") << "A" << std::function<void(QDlgProjectBrowserConc *)>([](QDlgProjectBrowserConc *dlg) {
        dlg->form().butCancel->click();
    });
    QTest::newRow("delete a file") << "B/B0/Catena.ocn" << std::function<void(QDlgProjectBrowserConc *)>([](QDlgProjectBrowserConc *dlg) {
        dlg->form().butCancel->click();
    });
}

void TstArchiveExpansion::folderCommandsShowAsReopened()
{
    QFETCH(QString, chosen);
    QFETCH(std::function<void(QDlgProjectBrowserConc *)>, command);
    const QString root = m_work.filePath(QStringLiteral("comandi ") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(commandArchive(root));
    QOrvandoRegistry settings;
    settings.setProjectLinkPathList({root});
    settings.setProjectLinkPath(root);
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, true);

    auto dlg = open();
    const QString path = root + QLatin1Char('/') + chosen;
    // A folder chosen first enables the commands.
    if (!QFileInfo(path).isDir())
        QVERIFY(clickLink(dlg.get(), QFileInfo(path).absolutePath()));
    QVERIFY(clickLink(dlg.get(), path));
    const QList<QImage> before = namePages(dlg->form().trwBrowseConc);
    command(dlg.get());
    QVERIFY(questions().errors.isEmpty());
    QVERIFY(questions().warnings.isEmpty());
    // The archive changed on disk as the command says.
    QCOMPARE(QFileInfo::exists(path), QByteArray(QTest::currentDataTag()).startsWith("new"));
    auto fresh = open();
    QTreeView *tree = dlg->form().trwBrowseConc;
    QTreeView *freshTree = fresh->form().trwBrowseConc;
    // Both on the same row, nothing chosen.
    tree->setCurrentIndex(QModelIndex());
    tree->expandAll();
    freshTree->expandAll();
    QTRY_VERIFY(namePages(tree) == namePages(freshTree));
    QVERIFY(namePages(tree) != before);
    settings.setProjectLinkPathList({machine() + QLatin1Char('/') + QOrvandoCom::projectLinkDefFolder()});
    settings.setProjectLinkPath(machine() + QLatin1Char('/') + QOrvandoCom::projectLinkDefFolder());
}

void TstArchiveExpansion::changesOnDiskShowOnceOpened_data()
{
    // Which tree: the concatenations', else the projects'.
    QTest::addColumn<bool>("links");
    QTest::addColumn<std::function<bool(const QString &)>>("change");
    // The folder the user opens then (relative to the root; "" for the
    // root chosen again), and how: a click, else closed and opened again.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("click");
    const auto copyProject = [](const QString &root) {
        return QFile::copy(root + QStringLiteral("/B/B0/Catena.orv"), root + QStringLiteral("/A/A0/Copia.orv"));
    };
    QTest::newRow("a project copied in, the folder clicked")
        << false << std::function<bool(const QString &)>(copyProject) << "A/A0" << true;
    QTest::newRow("a project copied in, the folder opened again")
        << false << std::function<bool(const QString &)>(copyProject) << "A/A0" << false;
    QTest::newRow("a folder made with a project in it, its parent opened again")
        << false << std::function<bool(const QString &)>([](const QString &root) {
               return makeFolder(root + QStringLiteral("/C/Nuova")) && makeProject(root + QStringLiteral("/C/Nuova/P.orv"));
           })
        << "C" << false;
    QTest::newRow("a project removed, the folder clicked")
        << false << std::function<bool(const QString &)>([](const QString &root) {
               return QFile::remove(root + QStringLiteral("/B/B0/Catena.orv"));
           })
        << "B/B0" << true;
    QTest::newRow("a project copied into the root, the root chosen again")
        << false << std::function<bool(const QString &)>([](const QString &root) {
               return makeProject(root + QStringLiteral("/Radice.orv"));
           })
        << "" << false;
    QTest::newRow("a concatenation copied in, the folder opened again")
        << true << std::function<bool(const QString &)>([](const QString &root) {
               return QFile::copy(root + QStringLiteral("/B/B0/Catena.ocn"), root + QStringLiteral("/B/B1/B10/Copia.ocn"));
           })
        << "B/B1/B10" << false;
}

// Another program changes the archive while the dialog is open: once the
// user opens the folder, the tree shows it as a dialog opened afresh does.
void TstArchiveExpansion::changesOnDiskShowOnceOpened()
{
    QFETCH(bool, links);
    QFETCH(std::function<bool(const QString &)>, change);
    QFETCH(QString, folder);
    QFETCH(bool, click);
    const QString root = m_work.filePath(QStringLiteral("disco ") + QString::fromLatin1(QTest::currentDataTag()));
    const QString other = m_work.filePath(QStringLiteral("altro"));
    QVERIFY(commandArchive(root));
    QVERIFY(makeFolder(other));
    QOrvandoRegistry settings;
    settings.setProjectsPathList({root, other});
    settings.setProjectsPath(root);
    settings.setProjectLinkPathList({root, other});
    settings.setProjectLinkPath(root);
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, true);

    auto dlg = open();
    QTreeView *tree = links ? dlg->form().trwBrowseConc : dlg->form().trwBrowseProj;
    auto *model = links ? dlg->linkModel() : dlg->projectsModel();
    const QList<QImage> before = namePages(tree);
    QVERIFY(change(root));
    const QString path = root + (folder.isEmpty() ? QString() : QLatin1Char('/') + folder);
    if (folder.isEmpty()) {
        QComboBox *combo = links ? dlg->form().cboConcCurNet : dlg->form().cboProjCurNet;
        combo->setCurrentIndex(1);
        combo->setCurrentIndex(0);
    } else if (click) {
        QVERIFY(links ? clickLink(dlg.get(), path) : clickProject(dlg.get(), path));
    } else {
        const QModelIndex index = model->index(path);
        QVERIFY(index.isValid());
        tree->collapse(index);
        tree->expand(index);
    }
    auto fresh = open();
    QTreeView *freshTree = links ? fresh->form().trwBrowseConc : fresh->form().trwBrowseProj;
    // Both on the same row, nothing chosen, every folder open.
    tree->setCurrentIndex(QModelIndex());
    tree->expandAll();
    freshTree->expandAll();
    QTRY_VERIFY(namePages(tree) == namePages(freshTree));
    QVERIFY(namePages(tree) != before);
    settings.setProjectLinkPathList({machine() + QLatin1Char('/') + QOrvandoCom::projectLinkDefFolder()});
    settings.setProjectLinkPath(machine() + QLatin1Char('/') + QOrvandoCom::projectLinkDefFolder());
}

void TstArchiveExpansion::iconsPaintAsTheirFiles_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("help") << "butHelp" << "ButHelp.png";
    QTest::newRow("codify to disk") << "butCodifyHdd" << "codingHdd.png";
    QTest::newRow("codify to USB") << "butCodifyUsb" << "codingUsb.png";
    QTest::newRow("save (disabled)") << "butSaveConc" << "ButSave.png";
    QTest::newRow("new") << "butNewConc" << "new.png";
    QTest::newRow("exit") << "butExit" << "ButExit.png";
    QTest::newRow("preview") << "butPreview" << "ButAnteprima.png";
    QTest::newRow("window") << "" << "Orvando.PNG";
}

void TstArchiveExpansion::iconsPaintAsTheirFiles()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    const QIcon fresh(QStringLiteral(":/Orvando/Resources/") + file);
    QVERIFY(!fresh.isNull());
    // The second dialog takes the icons the first one read.
    for (int round = 0; round < 2; ++round) {
        auto dlg = open();
        QIcon icon = dlg->windowIcon();
        QSize size(32, 32);
        QPushButton *b = nullptr;
        if (!button.isEmpty()) {
            b = dlg->findChild<QPushButton *>(button);
            QVERIFY(b);
            icon = b->icon();
            size = b->iconSize();
        }
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            QCOMPARE(icon.pixmap(size, mode).toImage(), fresh.pixmap(size, mode).toImage());
        if (b && b->isVisible()) {
            // As the button paints it, beside one made with the file itself.
            QPushButton same(b->parentWidget());
            same.setIcon(fresh);
            same.setIconSize(b->iconSize());
            same.setText(b->text());
            same.setFont(b->font());
            same.setEnabled(b->isEnabled());
            same.setFlat(b->isFlat());
            same.setCheckable(b->isCheckable());
            same.setChecked(b->isChecked());
            same.resize(b->size());
            QCOMPARE(b->grab().toImage(), same.grab().toImage());
        }
    }
}

QTEST_MAIN(TstArchiveExpansion)
#include "tst_archiveexpansion.moc"
