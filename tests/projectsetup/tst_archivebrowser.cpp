// The archive browser of the concatenation dialog: the paths its trees give
// (a deep tree, a folder named like the root), a project's data and preview,
// the thumbnails of a folder, the folder commands on protected and free
// levels with names that would leave the archive and links that point out
// of it, the root lists, and expand-all walking the archive once.

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "browsertestsupport.h"
#include "support/scopedlanguage.h"

#include "qdocheader.h"
#include "qorvdocfile.h"
#include "qpreview.h"
#include "projectsetup/qthumbnaildelegate.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

#include <QAbstractFileIconProvider>
#include <QDirIterator>
#include <QLabel>
#include <QStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableWidget>

using namespace browsertest;

class TstArchiveBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void projectPathsFromTheTree_data();
    void projectPathsFromTheTree();
    void projectDataAndPreview();
    void unreadableProjectKeepsThePanel();
    void thumbnails_data();
    void thumbnails();
    void thumbnailClickFillsThePanel();
    void protectedLevels_data();
    void protectedLevels();
    void newFolderNames_data();
    void newFolderNames();
    void renameIsARename_data();
    void renameIsARename();
    void deleteNeverFollowsLinks_data();
    void deleteNeverFollowsLinks();
    void folderCommandsNeverFollowLinks_data();
    void folderCommandsNeverFollowLinks();
    void deleteAFileAndDeclined();
    void rootChecks_data();
    void rootChecks();
    void expandAllWalksOnce();
    void datesInTheChosenLanguage_data();
    void datesInTheChosenLanguage();

private:
    QString links() const { return machine() + QStringLiteral("/ProjectLink"); }
    QString work() const { return m_work.path(); }
    QTemporaryDir m_work;
};

void TstArchiveBrowser::initTestCase()
{
    QString error;
    QVERIFY2(setUp(&error), qPrintable(error));
    QVERIFY(m_work.isValid());
}

void TstArchiveBrowser::cleanupTestCase()
{
    removeHooks();
}

void TstArchiveBrowser::init()
{
    questions().clear();
    QOrvandoRegistry settings;
    settings.setProjectsPathList({machine() + QStringLiteral("/Projects")});
    settings.setProjectsPath(machine() + QStringLiteral("/Projects"));
    settings.setProjectLinkPathList({links()});
    settings.setProjectLinkPath(links());
    settings.setLastBrowserMode(0);
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, false);
}

void TstArchiveBrowser::cleanup()
{
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, false);
}

void TstArchiveBrowser::projectPathsFromTheTree_data()
{
    QTest::addColumn<QString>("folders");
    QTest::addColumn<QString>("file");
    QTest::newRow("twelve levels deep") << "a/b/c/d/e/f/g/h/i/j/k/l" << "Profondo.orv";
    // The root is "Projects": a folder of that name (any case) below it.
    QTest::newRow("a folder named like the root") << "Projects/x" << "Profondo.orv";
    QTest::newRow("the same in capitals") << "Clienti/PROJECTS" << "Profondo.orv";
    // Not a project to the program: not listed, so never a row a click ignores.
    QTest::newRow("the extension in capitals") << "Maiuscole" << "Profondo.ORV";
}

void TstArchiveBrowser::projectPathsFromTheTree()
{
    QFETCH(QString, folders);
    QFETCH(QString, file);
    const QString root = machine() + QStringLiteral("/Projects");
    const QString folder = root + QLatin1Char('/') + folders;
    QVERIFY(QDir().mkpath(folder));
    const QString project = folder + QLatin1Char('/') + file;
    QFile::remove(project);
    QVERIFY(QFile::copy(demoProject(), project));

    auto dlg = open();
    if (!file.endsWith(QOrvandoCom::projectFilesExt())) {
        QArchiveTreeModel *model = dlg->projectsModel();
        QVERIFY(!model->index(project).isValid());
        QVERIFY(model->isListed(model->index(folder)));
        QCOMPARE(model->rowCount(model->index(folder)), 0);
        QVERIFY(QDir(root + QLatin1Char('/') + folders.section(QLatin1Char('/'), 0, 0)).removeRecursively());
        return;
    }
    QVERIFY(clickProject(dlg.get(), project));
    QCOMPARE(dlg->selectedProject(), project);
    QCOMPARE(dlg->form().edrName->text(), QStringLiteral("DEMO-Rombi.orv")); // the name its header holds
    // Double-clicking it puts that very project into the concatenation.
    QVERIFY(clickProject(dlg.get(), project, true));
    QCOMPARE(dlg->currentLinkDoc()->countProjects(), 1);
    QCOMPARE(dlg->form().leArt[0]->text(), QStringLiteral("Profondo"));
    QVERIFY(QDir(root + QLatin1Char('/') + folders.section(QLatin1Char('/'), 0, 0)).removeRecursively());
}

void TstArchiveBrowser::projectDataAndPreview()
{
    auto dlg = open();
    QVERIFY(!dlg->isThumbnailMode());
    QVERIFY(clickProject(dlg.get(), demoProject()));
    const QDlgProjectBrowserConcForm &f = dlg->form();
    QDocHeader header;
    QVERIFY(QOrvDocFile::loadProjectHeader(demoProject(), header));
    QCOMPARE(f.edrName->text(), header.getDocName());
    QCOMPARE(f.edrGauge->text(), QStringLiteral("28"));
    QCOMPARE(f.edrDiametro->text(), QStringLiteral("13"));
    QCOMPARE(f.edrCad->text(), QStringLiteral("4/8"));
    QCOMPARE(f.edrAghi->text(), QString::number(header.needles));
    QCOMPARE(f.edrRanghi->text(), QString::number(header.ranks));

    // The preview as the user sees it: the header's picture, at the left,
    // centred in height, made smaller to fit when it is wider than the panel.
    const QRect inside = f.labPlaneCyl->contentsRect();
    QImage preview = header.refPreview();
    QVERIFY(!preview.isNull());
    if (preview.width() > inside.width() || preview.height() > inside.height())
        preview = preview.scaled(inside.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage seen = f.labPlaneCyl->grab().toImage();
    const QPoint origin = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, preview.size(), inside)
                              .topLeft();
    int same = 0;
    const int probes = 10;
    for (int k = 0; k < probes; ++k) {
        const QPoint p(preview.width() * (2 * k + 1) / (2 * probes), preview.height() * (2 * k + 1) / (2 * probes));
        same += seen.pixelColor(origin + p).rgb() == preview.pixelColor(p).rgb();
    }
    QCOMPARE(same, probes);

    // Another configuration shows its feeds otherwise; switching the mode
    // empties the panel.
    QVERIFY(clickProject(dlg.get(), otherProject()));
    QCOMPARE(f.edrCad->text(), QStringLiteral(" 8 "));
    QTest::mouseClick(f.butPreview, Qt::LeftButton);
    QVERIFY(dlg->isThumbnailMode());
    QCOMPARE(f.edrName->text(), QString());
    QVERIFY(f.labPlaneCyl->previewPixmap().isNull());
    // The tree then shows folders alone, the folders opened staying open;
    // back in preview mode the projects come back.
    const QString otherFolder = QFileInfo(otherProject()).absolutePath();
    const QModelIndex folderItem = dlg->projectsModel()->index(otherFolder);
    for (int row = 0; row < dlg->projectsModel()->rowCount(folderItem); ++row)
        QVERIFY(dlg->projectsModel()->isDir(dlg->projectsModel()->index(row, 0, folderItem)));
    QVERIFY(f.trwBrowseProj->isExpanded(folderItem));
    QTest::mouseClick(f.butPreview, Qt::LeftButton);
    QVERIFY(!dlg->isThumbnailMode());
    QVERIFY(f.trwBrowseProj->isExpanded(dlg->projectsModel()->index(otherFolder)));
    QVERIFY(clickProject(dlg.get(), otherProject()));
    QCOMPARE(f.edrCad->text(), QStringLiteral(" 8 "));
}

void TstArchiveBrowser::unreadableProjectKeepsThePanel()
{
    const QString broken = m_work.filePath(QStringLiteral("Rotto.orv"));
    QOrvandoRegistry settings;
    settings.setProjectsPathList({work()});
    settings.setProjectsPath(work());
    QVERIFY(QFile::copy(demoProject(), m_work.filePath(QStringLiteral("Buono.orv"))));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("non un progetto");
    file.close();
    auto dlg = open();
    QVERIFY(clickProject(dlg.get(), m_work.filePath(QStringLiteral("Buono.orv"))));
    QVERIFY(clickProject(dlg.get(), broken));
    QCOMPARE(dlg->selectedProject(), QString());
    QCOMPARE(dlg->form().edrName->text(), QStringLiteral("DEMO-Rombi.orv"));
}

void TstArchiveBrowser::thumbnails_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("columns");
    // The demo project is of a format before stored thumbnails (its preview
    // is scaled); saved by this build, its header carries the thumbnail.
    QTest::addColumn<bool>("savedNow");
    QTest::newRow("no project") << 0 << 0 << false;
    QTest::newRow("five") << 5 << 2 << false;
    QTest::newRow("five, saved by this build") << 5 << 2 << true;
    QTest::newRow("eight") << 8 << 2 << false;
    QTest::newRow("nine") << 9 << 3 << false;
    QTest::newRow("twenty, more than the view holds") << 20 << 5 << false;
}

void TstArchiveBrowser::thumbnails()
{
    QFETCH(int, files);
    QFETCH(int, columns);
    QFETCH(bool, savedNow);
    const QString folder = work() + QStringLiteral("/thumbs%1%2").arg(files).arg(savedNow ? "new" : "");
    QVERIFY(QDir().mkpath(folder));
    QString source = demoProject();
    if (savedNow) {
        QProjectDoc doc;
        QString error;
        QVERIFY2(QOrvDocFile::loadProject(demoProject(), doc, QString(), &error), qPrintable(error));
        source = work() + QStringLiteral("/salvato.orv");
        QVERIFY2(QOrvDocFile::saveProject(source, doc, true, &error), qPrintable(error));
        QDocHeader stored;
        QVERIFY(QOrvDocFile::loadProjectThumbnail(source, stored));
        QVERIFY(stored.refPreview().isNull()); // the thumbnail read, not the preview
    }
    for (int i = 0; i < files; ++i)
        QVERIFY(QFile::copy(source, folder + QStringLiteral("/P%1.orv").arg(i, 2, 10, QLatin1Char('0'))));
    // Other files are not thumbnails: another kind, the extension in
    // capitals, a hidden project, a folder named as a project.
    for (const QString &name : {QStringLiteral("note.txt"), QStringLiteral("P99.ORV"), QStringLiteral(".P98.orv")})
        QVERIFY(QFile::copy(source, folder + QLatin1Char('/') + name));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/P97.orv")));
    QOrvandoRegistry settings;
    settings.setProjectsPathList({work()});
    settings.setProjectsPath(work());
    settings.setLastBrowserMode(1);

    auto dlg = open();
    QVERIFY(dlg->isThumbnailMode());
    QVERIFY(clickProject(dlg.get(), folder));
    QTableWidget *table = dlg->form().tbwBrowsePrev;
    QVERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), files ? 4 : 0);
    QCOMPARE(table->columnCount(), columns);
    QCOMPARE(dlg->thumbnailFiles().size(), files);
    // The pictures out of view are read while the dialog is idle.
    QTRY_VERIFY(!dlg->isFillingThumbnails());
    for (int i = 0; i < files; ++i) {
        const auto cell = QDlgProjectBrowserConc::thumbnailCell(i, 4);
        QTableWidgetItem *item = table->item(cell.first, cell.second);
        QVERIFY(item);
        QCOMPARE(item->data(Qt::UserRole + 1).toInt(), i);
        QCOMPARE(item->text(), QStringLiteral("P%1.orv").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(!item->data(Qt::DecorationRole).value<QPixmap>().isNull());
    }
    // Cells after the last file hold nothing that can be chosen.
    for (int i = files; i < table->rowCount() * table->columnCount(); ++i) {
        const auto cell = QDlgProjectBrowserConc::thumbnailCell(i, 4);
        QVERIFY(!(table->item(cell.first, cell.second)->flags() & Qt::ItemIsEnabled));
    }
    if (files == 0)
        return;

    // The first thumbnail as the user sees it: the header's preview, scaled
    // into its box with its proportions kept, the file's name below it (the
    // same pixels whether the header stores the thumbnail or not).
    QDocHeader header;
    QVERIFY(QOrvDocFile::loadProjectHeader(demoProject(), header));
    const QImage expected = header.refPreview().scaled(112, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    table->scrollToTop();
    table->clearSelection();
    const QImage seen = table->viewport()->grab().toImage();
    const QRect cell = table->visualRect(table->model()->index(0, 0));
    const QRect box = QThumbnailDelegate::pictureBox(cell).adjusted(1, 1, -1, -1);
    QCOMPARE(box.size(), QSize(112, 120));
    const QPoint topLeft = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, expected.size(), box).topLeft();
    // Every pixel of the picture, as Qt's own smooth scaling of the preview
    // gives it.
    const QImage shown = seen.copy(QRect(topLeft, expected.size())).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected.convertToFormat(QImage::Format_RGB32));
    // Beside the picture (its proportions kept), the box's background.
    QVERIFY(expected.width() < box.width() - 4 || expected.height() < box.height() - 4);
    const QPoint beside = expected.width() < box.width() - 4 ? QPoint(box.left() + 1, box.center().y())
                                                             : QPoint(box.center().x(), box.top() + 1);
    QCOMPARE(seen.pixelColor(beside).rgb(), table->palette().color(QPalette::Window).rgb());
    // The name is written below the box: text pixels there, none in an empty cell.
    auto inked = [&seen](const QRect &r, QRgb background) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += seen.pixel(x, y) != background;
        return n;
    };
    const QRgb base = table->palette().color(QPalette::Base).rgb();
    QVERIFY(inked(QThumbnailDelegate::nameBox(cell), base) > 20);
    if (files < 8)
        QCOMPARE(inked(QThumbnailDelegate::nameBox(table->visualRect(table->model()->index(3, 1))), base), 0);

    // A click on an empty cell selects nothing.
    if (files < 8) {
        const QModelIndex empty = table->model()->index(3, 1);
        emit table->clicked(empty);
        QCOMPARE(dlg->selectedProject(), QString());
    }
}

void TstArchiveBrowser::thumbnailClickFillsThePanel()
{
    QOrvandoRegistry().setLastBrowserMode(1);
    auto dlg = open();
    QVERIFY(clickProject(dlg.get(), demoFolder()));
    QTableWidget *table = dlg->form().tbwBrowsePrev;
    QCOMPARE(dlg->thumbnailFiles().size(), 1);
    const QRect cell = table->visualRect(table->model()->index(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(dlg->selectedProject(), demoProject());
    QCOMPARE(dlg->form().edrGauge->text(), QStringLiteral("28"));
    // Hidden in this mode, the preview widget is left alone.
    QVERIFY(dlg->form().labPlaneCyl->previewPixmap().isNull());
    // A double-click hands it to the concatenation and keeps the mode.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(dlg->form().leArt[0]->text(), QStringLiteral("DEMO-Rombi"));
    QCOMPARE(QOrvandoRegistry().getLastBrowserMode(), 1);
}

void TstArchiveBrowser::protectedLevels_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("newAllowed");
    QTest::addColumn<bool>("renameAllowed");
    QTest::addColumn<bool>("deleteAllowed");
    QTest::newRow("configuration") << "LIN7-8-4" << false << false << false;
    QTest::newRow("gauge") << "Uno/12-GG" << false << false << false;
    QTest::newRow("gauge of three digits") << "Uno/123-GG" << true << true << true;
    QTest::newRow("diameter") << "Uno/14-DIAM" << true << false << false;
    QTest::newRow("diameter of three digits") << "Uno/140-DIAM" << true << true << true;
    QTest::newRow("below a demonstration") << "DEMOx/sotto" << false << false << false;
    QTest::newRow("below a folder named Demo") << "Demo/sotto" << true << true << true;
}

void TstArchiveBrowser::protectedLevels()
{
    QFETCH(QString, folder);
    QFETCH(bool, newAllowed);
    QFETCH(bool, renameAllowed);
    QFETCH(bool, deleteAllowed);
    const QString path = links() + QLatin1Char('/') + folder;
    QVERIFY(QDir().mkpath(path));
    auto dlg = open();
    const QDlgProjectBrowserConcForm &f = dlg->form();

    // New folder.
    QVERIFY(clickLink(dlg.get(), path));
    QCOMPARE(dlg->selectedLinkFolder(), path);
    questions().names = {QStringLiteral("Nuova")};
    f.butFolder->click();
    QCOMPARE(QFileInfo(path + QStringLiteral("/Nuova")).isDir(), newAllowed);
    QCOMPARE(questions().warnings.size(), newAllowed ? 0 : 1);
    if (!newAllowed)
        QVERIFY(questions().warnings[0].contains(QStringLiteral("aggiungere cartelle")));
    QDir(path + QStringLiteral("/Nuova")).removeRecursively();

    // Rename.
    questions().clear();
    questions().names = {QStringLiteral("Rinominata")};
    f.butRename->click();
    const QString renamed = QFileInfo(path).absolutePath() + QStringLiteral("/Rinominata");
    QCOMPARE(QFileInfo(renamed).isDir(), renameAllowed);
    QCOMPARE(QFileInfo(path).isDir(), !renameAllowed);
    QCOMPARE(questions().warnings.size(), renameAllowed ? 0 : 1);
    if (renameAllowed) {
        QCOMPARE(questions().presets, QStringList{QFileInfo(path).fileName()});
        QCOMPARE(dlg->selectedLinkFolder(), renamed);
        QVERIFY(QDir().rename(renamed, path));
        QVERIFY(clickLink(dlg.get(), path));
    }

    // Delete.
    questions().clear();
    f.butCancel->click();
    QCOMPARE(QFileInfo(path).isDir(), !deleteAllowed);
    QCOMPARE(questions().asked.size(), deleteAllowed ? 1 : 0);
    QCOMPARE(questions().warnings.size(), deleteAllowed ? 0 : 1);
    if (!folder.startsWith(QLatin1String("LIN7")))
        QVERIFY(QDir(links() + QLatin1Char('/') + folder.section(QLatin1Char('/'), 0, 0)).removeRecursively());
    QVERIFY(questions().errors.isEmpty());
}

void TstArchiveBrowser::newFolderNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("created");
    QTest::addColumn<int>("warnings");
    QTest::newRow("a plain name") << QStringList{QStringLiteral("Estate")} << "Estate" << 0;
    QTest::newRow("leaving the archive, then a plain name")
        << QStringList{QStringLiteral("../../Fuori"), QStringLiteral("Estate")} << "Estate" << 1;
    QTest::newRow("parent folder") << QStringList{QStringLiteral("..")} << "" << 1;
    QTest::newRow("a name taken, then cancelled") << QStringList{QStringLiteral("Presa")} << "" << 1;
}

void TstArchiveBrowser::newFolderNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, created);
    QFETCH(int, warnings);
    const QString parent = links() + QStringLiteral("/Mie");
    QVERIFY(QDir().mkpath(parent + QStringLiteral("/Presa")));
    auto dlg = open();
    QVERIFY(clickLink(dlg.get(), parent));
    questions().names = names;
    dlg->form().butFolder->click();
    // Asked again after each refusal, until a name is given or the dialog cancelled.
    QCOMPARE(questions().titles.size(), names.size() + (created.isEmpty() ? 1 : 0));
    QCOMPARE(questions().titles.value(0), QDlgProjectBrowserConc::tr("Nuova Cartella"));
    QCOMPARE(questions().warnings.size(), warnings);
    QStringList entries = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("Presa"));
    QCOMPARE(entries, created.isEmpty() ? QStringList() : QStringList{created});
    QVERIFY(!QFileInfo::exists(machine() + QStringLiteral("/Fuori")));
    QVERIFY(!QFileInfo::exists(links() + QStringLiteral("/Fuori")));
    QVERIFY(QDir(parent).removeRecursively());
}

void TstArchiveBrowser::renameIsARename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<int>("warnings");
    QTest::newRow("a new name") << "Inverno" << true << 0;
    QTest::newRow("only the letter case") << "ESTATE" << false << 0;
    QTest::newRow("a sibling's name") << "Altra" << false << 1;
    QTest::newRow("leaving the archive") << "../Fuori" << false << 1;
}

void TstArchiveBrowser::renameIsARename()
{
    QFETCH(QString, name);
    QFETCH(bool, renamed);
    QFETCH(int, warnings);
    const QString folder = links() + QStringLiteral("/Estate");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/dentro/.nascosta")));
    QVERIFY(QDir().mkpath(links() + QStringLiteral("/Altra")));
    QFile hidden(folder + QStringLiteral("/.file"));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.close();
#ifdef Q_OS_UNIX
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(folder).constData(), &before) == 0);
#endif
    auto dlg = open();
    QVERIFY(clickLink(dlg.get(), folder));
    questions().names = {name};
    dlg->form().butRename->click();
    QCOMPARE(questions().warnings.size(), warnings);
    const QString target = links() + QLatin1Char('/') + name;
    if (renamed) {
        // The same folder under its new name, with all it held.
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(QFileInfo(target + QStringLiteral("/dentro/.nascosta")).isDir());
        QVERIFY(QFileInfo(target + QStringLiteral("/.file")).isFile());
#ifdef Q_OS_UNIX
        struct stat after;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
#endif
        QCOMPARE(dlg->selectedLinkFolder(), target);
        QVERIFY(QDir(target).removeRecursively());
    } else {
        QVERIFY(QFileInfo(folder + QStringLiteral("/.file")).isFile());
        QVERIFY(!QFileInfo::exists(machine() + QStringLiteral("/Fuori")));
        QVERIFY(QDir(folder).removeRecursively());
    }
    QVERIFY(QDir(links() + QStringLiteral("/Altra")).removeRecursively());
}

namespace {

// The tree a user keeps outside the archive, the same names as the
// archive's: each file holds its own path, so that a file replaced or
// removed shows.
const QStringList kUserFiles = {QStringLiteral("Uno/Due/Vecchia/a/b/f.txt"), QStringLiteral("Uno/Due/Vecchia/g.txt"),
                                QStringLiteral("Uno/Due/Cancellami.ocn")};

bool makeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The user's files that are no longer as they were made.
QStringList touched(const QString &user)
{
    QStringList lost;
    for (const QString &name : kUserFiles) {
        QFile f(user + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != name.toUtf8())
            lost << name;
    }
    const QStringList left = QDir(user + QStringLiteral("/Uno/Due")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (left != QStringList({QStringLiteral("Cancellami.ocn"), QStringLiteral("Vecchia")}))
        lost << left.join(QLatin1Char(','));
    return lost;
}

// path put aside and a link to target standing at its name, as another
// process does it.
bool swapForLink(const QString &path, const QString &target, const QString &aside)
{
    return QFile::rename(path, aside) && QFile::link(target, path);
}

} // namespace

void TstArchiveBrowser::deleteNeverFollowsLinks_data()
{
    QTest::addColumn<QString>("chosen");  // below the archive root
    QTest::addColumn<QString>("swapped"); // what becomes a link while the question is open; "" nothing
    QTest::addColumn<bool>("inside");     // the link leads into the archive, else to a folder outside it
    QTest::addColumn<bool>("deleted");
    QTest::newRow("a folder holding a link") << "Uno/Due/Vecchia" << "" << false << true;
    QTest::newRow("a link chosen itself") << "Collegata" << "" << false << true;
    QTest::newRow("the folder swapped for a link") << "Uno/Due/Vecchia" << "Uno/Due/Vecchia" << false << true;
    QTest::newRow("the folder above swapped for a link") << "Uno/Due/Vecchia" << "Uno/Due" << false << false;
    QTest::newRow("the folder above swapped for a link into the archive")
        << "Uno/Due/Vecchia" << "Uno/Due" << true << false;
    QTest::newRow("a folder two levels above swapped") << "Uno/Due/Vecchia" << "Uno" << false << false;
    QTest::newRow("a file swapped for a link") << "Uno/Due/Cancellami.ocn" << "Uno/Due/Cancellami.ocn" << false
                                               << true;
    QTest::newRow("a file's folder swapped for a link") << "Uno/Due/Cancellami.ocn" << "Uno/Due" << false << false;
    QTest::newRow("a file's folder swapped for a link into the archive")
        << "Uno/Due/Cancellami.ocn" << "Uno/Due" << true << false;
}

// Whatever a link on the way leads to stays: inside the folder deleted, at
// its name, and at a folder above it swapped for a link while the question
// is open (a user's folder of the same names there). The walk from the
// archive root stops at a link above with a message; a link at the chosen
// name goes itself.
void TstArchiveBrowser::deleteNeverFollowsLinks()
{
    QFETCH(QString, chosen);
    QFETCH(QString, swapped);
    QFETCH(bool, inside);
    QFETCH(bool, deleted);
    const QString root = links();
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    // Another folder of the archive, or one of the user's outside it.
    const QDir user(inside ? root + QStringLiteral("/Altro") : outside.path());
    for (const QString &name : kUserFiles)
        QVERIFY(makeFile(user.filePath(name), name.toUtf8()));
    for (const QString &name : kUserFiles)
        QVERIFY(makeFile(root + QLatin1Char('/') + name, "archivio"));
    QVERIFY(QFile::link(user.filePath(QStringLiteral("Uno")), root + QStringLiteral("/Uno/Due/Vecchia/a/collegamento")));
    QVERIFY(QFile::link(user.filePath(QStringLiteral("Uno/Due")), root + QStringLiteral("/Collegata")));
    const QString aside = work() + QStringLiteral("/accantonata");
    const auto restore = qScopeGuard([&] {
        if (!swapped.isEmpty() && QFileInfo(aside).exists()) {
            QFile::remove(root + QLatin1Char('/') + swapped);
            QFile::rename(aside, root + QLatin1Char('/') + swapped);
        }
        QFile::remove(root + QStringLiteral("/Collegata"));
        QFile::remove(root + QStringLiteral("/Uno/Due/Vecchia/a/collegamento"));
        QDir(root + QStringLiteral("/Uno")).removeRecursively();
        QDir(root + QStringLiteral("/Altro")).removeRecursively();
    });

    auto dlg = open();
    const QString path = root + QLatin1Char('/') + chosen;
    if (chosen.endsWith(QOrvandoCom::concatenateFilesExt()))
        QVERIFY(clickLink(dlg.get(), QFileInfo(path).absolutePath())); // enables the buttons
    QVERIFY(clickLink(dlg.get(), path));
    if (!swapped.isEmpty())
        questions().whileAsked = [&] {
            QVERIFY(swapForLink(root + QLatin1Char('/') + swapped, user.filePath(swapped), aside));
        };
    dlg->form().butCancel->click();
    QCOMPARE(questions().asked.size(), 1);
    QVERIFY(!questions().whileAsked);

    QCOMPARE(touched(user.path()), QStringList());
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !deleted);
    if (deleted) {
        QCOMPARE(questions().errors, QStringList());
    } else {
        // Stopped at the link, and said so, naming it; the archive's own
        // entry, put aside, is whole.
        QCOMPARE(questions().errors.size(), 1);
        const QString shown = questions().errors.first();
        QVERIFY2(shown.contains(QDir::toNativeSeparators(root + QLatin1Char('/') + swapped))
                     && shown.contains(QStringLiteral("collegamento")),
                 qPrintable(shown));
        QVERIFY(QFileInfo::exists(aside + QLatin1Char('/') + QString(chosen).remove(0, swapped.size() + 1)));
    }
    QVERIFY(!dlg->form().butCancel->isEnabled());
}

void TstArchiveBrowser::folderCommandsNeverFollowLinks_data()
{
    QTest::addColumn<QString>("command"); // "new" or "rename"
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("swapped"); // what becomes a link while the name is asked; "" nothing
    QTest::newRow("new folder") << "new" << "Uno/Due/Vecchia" << "";
    QTest::newRow("new folder, the folder swapped") << "new" << "Uno/Due/Vecchia" << "Uno/Due/Vecchia";
    QTest::newRow("new folder, a folder above swapped") << "new" << "Uno/Due/Vecchia" << "Uno";
    QTest::newRow("rename") << "rename" << "Uno/Due/Vecchia" << "";
    QTest::newRow("rename, the folder above swapped") << "rename" << "Uno/Due/Vecchia" << "Uno/Due";
}

// New folder and Rename act after the name is typed, through the folder
// reached from the archive root then: a folder on the way swapped for a
// link meanwhile is not followed (the user's folder gets no new folder and
// keeps its name), and the command says why.
void TstArchiveBrowser::folderCommandsNeverFollowLinks()
{
    QFETCH(QString, command);
    QFETCH(QString, chosen);
    QFETCH(QString, swapped);
    QTemporaryDir user;
    QVERIFY(user.isValid());
    for (const QString &name : kUserFiles)
        QVERIFY(makeFile(user.filePath(name), name.toUtf8()));
    const QString root = links();
    for (const QString &name : kUserFiles)
        QVERIFY(makeFile(root + QLatin1Char('/') + name, "archivio"));
    const QString aside = work() + QStringLiteral("/accantonata");
    const auto restore = qScopeGuard([&] {
        if (!swapped.isEmpty() && QFileInfo(aside).exists()) {
            QFile::remove(root + QLatin1Char('/') + swapped);
            QFile::rename(aside, root + QLatin1Char('/') + swapped);
        }
        QDir(root + QStringLiteral("/Uno")).removeRecursively();
    });

    auto dlg = open();
    const QString path = root + QLatin1Char('/') + chosen;
    QVERIFY(clickLink(dlg.get(), path));
    const QString name = command == QLatin1String("new") ? QStringLiteral("Nuova") : QStringLiteral("Rinominata");
    questions().names = {name};
    if (!swapped.isEmpty())
        questions().whileNamed = [&] {
            QVERIFY(swapForLink(root + QLatin1Char('/') + swapped, user.filePath(swapped), aside));
        };
    (command == QLatin1String("new") ? dlg->form().butFolder : dlg->form().butRename)->click();
    QVERIFY(!questions().whileNamed);

    // The user's tree as it was: no folder added, none renamed.
    QStringList userEntries;
    QDirIterator it(user.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        userEntries << it.next().mid(user.path().size() + 1);
    userEntries.sort();
    QCOMPARE(userEntries, (QStringList{"Uno", "Uno/Due", "Uno/Due/Cancellami.ocn", "Uno/Due/Vecchia",
                                        "Uno/Due/Vecchia/a", "Uno/Due/Vecchia/a/b", "Uno/Due/Vecchia/a/b/f.txt",
                                        "Uno/Due/Vecchia/g.txt"}));
    const QString made = command == QLatin1String("new") ? path + QLatin1Char('/') + name
                                                          : QFileInfo(path).absolutePath() + QLatin1Char('/') + name;
    if (swapped.isEmpty()) {
        QVERIFY(QFileInfo(made).isDir());
        QCOMPARE(questions().errors, QStringList());
        return;
    }
    QCOMPARE(questions().errors.size(), 1);
    QVERIFY2(questions().errors.first().contains(QStringLiteral("collegamento")), qPrintable(questions().errors.first()));
}

void TstArchiveBrowser::deleteAFileAndDeclined()
{
    const QString folder = QOrvandoCom::makeConfigGaugeDiamPath(links(), QStringLiteral("LIN7-8-4"), 28, 13);
    const QString file = folder + QStringLiteral("/Cancellami.ocn");
    QVERIFY(QFile::copy(folder + QStringLiteral("/DEMO-Catena.ocn"), file));
    auto dlg = open();
    QVERIFY(clickLink(dlg.get(), folder)); // enables the buttons
    QVERIFY(clickLink(dlg.get(), file));
    QCOMPARE(dlg->selectedLinkFile(), file);
    QCOMPARE(dlg->selectedLinkFolder(), folder);
    // Declined: nothing changes.
    questions().answer = QMessageBox::No;
    dlg->form().butCancel->click();
    QVERIFY(QFileInfo(file).isFile());
    QCOMPARE(dlg->selectedLinkFile(), file);
    // A file inside a gauge folder is deleted without a protection message.
    questions().answer = QMessageBox::Yes;
    dlg->form().butCancel->click();
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(questions().warnings, QStringList());
    QCOMPARE(dlg->selectedLinkFile(), QString());
}

void TstArchiveBrowser::rootChecks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("advised");
    const QString first = machine() + QStringLiteral("/Projects");
    QString other = first;
    other.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QTest::newRow("the first entry") << first << false;
    QTest::newRow("the first entry, other slashes and case") << other.toUpper() << false;
    QTest::newRow("a later entry in other case") << (work() + QStringLiteral("/Due")).toUpper() << true;
    QTest::newRow("not listed") << work() + QStringLiteral("/Tre") << true;
}

void TstArchiveBrowser::rootChecks()
{
    QFETCH(QString, stored);
    QFETCH(bool, advised);
    const QString first = machine() + QStringLiteral("/Projects");
    QOrvandoRegistry settings;
    settings.setProjectsPathList({first, work() + QStringLiteral("/Due")});
    settings.setProjectsPath(stored);
    auto dlg = open();
    QCOMPARE(questions().advisors.contains(QStringLiteral("execProjectDocAdvisor:2")), advised);
    if (advised) {
        QCOMPARE(dlg->projectsRoot(), first);
        QCOMPARE(settings.getProjectsPath(), first);
    }
}

void TstArchiveBrowser::expandAllWalksOnce()
{
    const QString root = work() + QStringLiteral("/albero");
    int folders = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 3; ++b) {
            QVERIFY(QDir().mkpath(root + QStringLiteral("/A%1/B%2/C").arg(a).arg(b)));
            folders += 2;
        }
    folders += 4;
    QVERIFY(QDir().mkpath(root + QStringLiteral("/.nascosta/sotto")));
    QOrvandoRegistry settings;
    settings.setProjectsPathList({root});
    settings.setProjectsPath(root);
    QOrvandoRegistry::setEnvironmentSwitch(QOrvandoRegistry::eEnvEnblBrowserExpand, true);

    auto dlg = open();
    QTreeView *tree = dlg->form().trwBrowseProj;
    // One walk over each archive: the project tree's folders, then the link tree's.
    QVERIFY(dlg->expandedFolderCount() >= folders);
    const QModelIndex deep = dlg->projectsModel()->index(root + QStringLiteral("/A3/B2/C"));
    // Expanded at once, the folders without subfolders too.
    QVERIFY(tree->isExpanded(deep));
    QVERIFY(tree->isExpanded(deep.parent()));
    QVERIFY(!tree->isExpanded(dlg->projectsModel()->index(root + QStringLiteral("/.nascosta"))));
    // The folders load afterwards, one by one; they walk nothing again.
    const int walked = dlg->expandedFolderCount();
    QTRY_COMPARE(dlg->projectsModel()->rowCount(deep.parent()), 1);
    QTRY_COMPARE(dlg->projectsModel()->rowCount(dlg->projectsModel()->index(root + QStringLiteral("/A0/B0"))), 1);
    QCOMPARE(dlg->expandedFolderCount(), walked);
    // Each folder, made by the walk or loaded afterwards, shows the icon and
    // type Qt's own lookup gives it.
    const QAbstractFileIconProvider plain;
    for (const QString &path : {root + QStringLiteral("/A3/B2/C"), root + QStringLiteral("/A0/B0/C"), root}) {
        const QModelIndex index = dlg->projectsModel()->index(path);
        QVERIFY(index.isValid());
        const QIcon expected = plain.icon(QFileInfo(path));
        QCOMPARE(dlg->projectsModel()->fileIcon(index).pixmap(16).toImage(), expected.pixmap(16).toImage());
        QCOMPARE(dlg->projectsModel()->type(index), plain.type(QFileInfo(path)));
    }
}

void TstArchiveBrowser::datesInTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("date");
    QTest::newRow("Italian") << 0 << "15/12/26 10:49";
    QTest::newRow("Spanish") << 2 << "15/12/26 10:49";
    QTest::newRow("English") << 4 << "12/15/26 10:49 AM";
    QTest::newRow("Chinese") << 7 << "2026/12/15 10:49";
}

// Both trees write a file's date in the language the user chose, whatever
// the system's; its size and type stay hidden.
void TstArchiveBrowser::datesInTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, date);
    const QLocale before;
    auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    testsupport::ScopedLanguage chosen(language);
    const QDateTime when(QDate(2026, 12, 15), QTime(10, 49));
    const QString project = demoProject();
    const QString link = links() + QStringLiteral("/LIN7-8-4/28-GG/13-DIAM/DEMO-Catena.ocn");
    for (const QString &path : {project, link}) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(path));
        QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
    }

    auto dlg = open();
    const struct
    {
        QTreeView *tree;
        QArchiveTreeModel *model;
        QString path;
    } trees[] = {{dlg->form().trwBrowseProj, dlg->projectsModel(), project},
                 {dlg->form().trwBrowseConc, dlg->linkModel(), link}};
    for (const auto &t : trees) {
        const QModelIndex name = shown(t.tree, t.model, t.path);
        QVERIFY2(name.isValid(), qPrintable(t.path));
        const QModelIndex day = name.siblingAtColumn(QArchiveTreeModel::eDateColumn);
        QCOMPARE(day.data().toString(), date);
        // Seen: the date's column lies in the tree's view, size and type not.
        QVERIFY(!t.tree->isColumnHidden(QArchiveTreeModel::eDateColumn));
        const QRect cell = t.tree->visualRect(day);
        QVERIFY(t.tree->viewport()->rect().intersects(cell) && cell.width() > 0);
        QVERIFY(t.tree->isColumnHidden(QArchiveTreeModel::eSizeColumn));
        QVERIFY(t.tree->isColumnHidden(QArchiveTreeModel::eTypeColumn));
        QVERIFY(!t.tree->visualRect(name.siblingAtColumn(QArchiveTreeModel::eSizeColumn)).isValid());
        QVERIFY(!t.tree->visualRect(name.siblingAtColumn(QArchiveTreeModel::eTypeColumn)).isValid());
    }
}

QTEST_MAIN(TstArchiveBrowser)
#include "tst_archivebrowser.moc"
