/*
 * Lists the project files below a folder and lets the user choose one whose header loads and whose
 * machine fits the one in the settings. The constructor lists nothing, so browse() has to be
 * called first: it fills the folder box, then the tree, while a later choice in the box rebuilds
 * the tree alone. Each row carries its path and a usable flag, and the OK button, activation and
 * the selection methods all go by that flag. The result is read with selectedProj() from the
 * current row.
 */
#include "qdlgprojectbrowser.h"

#include "qorvextmodal.h"

#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both values are stored in column 0 of a row, whatever column the user clicks; reading them from
// another column gives nothing.
enum { PathRole = Qt::UserRole, UsableRole = Qt::UserRole + 1 };

// Brings paths to one spelling, with forward slashes and without a trailing slash or "." parts, so
// that they can be compared as strings. On Windows "C:\Work\" becomes "C:/Work".
QString cleanFolder(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

} // namespace

QDlgProjectBrowser::QDlgProjectBrowser(int mode, QWidget *parent)
    : QDialog(parent)
    , m_nMode(mode)
{
    setObjectName(QStringLiteral("QDlgProjectBrowserClass"));
    setWindowTitle(mode == eModePickSource ? tr("Seleziona Progetto Sorgente") : tr("Apri Progetto"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    resize(820, 480);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout();
    top->addWidget(new QLabel(tr("Cartella:"), this));
    m_pFolders = new QComboBox(this);
    m_pFolders->setObjectName(QStringLiteral("cmbFolders"));
    m_pFolders->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    top->addWidget(m_pFolders, 1);
    layout->addLayout(top);

    auto *middle = new QHBoxLayout();
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("treeProjects"));
    m_pTree->setRootIsDecorated(false);
    m_pTree->setUniformRowHeights(true);
    m_pTree->setHeaderLabels({tr("Nome"), tr("Configurazione"), tr("Cartella"), tr("Modificato")});
    m_pTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    middle->addWidget(m_pTree, 1);
    auto *side = new QVBoxLayout();
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QStringLiteral("labPreview"));
    m_pPreview->setFixedSize(200, 200);
    m_pPreview->setAlignment(Qt::AlignCenter);
    m_pPreview->setFrameShape(QFrame::StyledPanel);
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName(QStringLiteral("labInfo"));
    m_pInfo->setWordWrap(true);
    m_pInfo->setFixedWidth(200);
    side->addWidget(m_pPreview);
    side->addWidget(m_pInfo);
    side->addStretch(1);
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    // OK is enabled only while a project that can be chosen is current.
    m_pOk = QOrvExtModal::addOkCancelRow(this, layout, tr("Apri"), tr("Annulla"));
    m_pOk->setEnabled(false);

    // The activated signal comes from a choice by the user and not from changes made in code, so
    // fillFolders() can clear and refill the box without starting a search each time.
    connect(m_pFolders, qOverload<int>(&QComboBox::activated), this, &QDlgProjectBrowser::onFolderChosen);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, &QDlgProjectBrowser::onCurrentItemChanged);
    connect(m_pTree, &QTreeWidget::itemActivated, this, &QDlgProjectBrowser::onItemActivated);
}

QDlgProjectBrowser::~QDlgProjectBrowser() = default;

void QDlgProjectBrowser::browse(const QString &folder)
{
    QString start = cleanFolder(folder);
    // An empty folder falls back to the projects path of the settings. If that is empty too, the
    // dialog shows an empty list.
    if (start.isEmpty())
        start = cleanFolder(QOrvandoRegistry().getProjectsPath());
    fillFolders(start);
    // Must be set before fillProjects(), which takes the folder from this member.
    m_strFolder = start;
    fillProjects();
}

void QDlgProjectBrowser::fillFolders(const QString &folder)
{
    QStringList folders;
    if (!folder.isEmpty())
        folders << folder;
    const QOrvandoRegistry settings;
    // The order is the requested folder, the projects path, then the further folders of the
    // settings. Duplicates are dropped after cleaning, so two spellings of one folder give one
    // entry.
    const QStringList stored = QStringList(settings.getProjectsPath()) + settings.getProjectsPathList();
    for (const QString &f : stored) {
        const QString c = cleanFolder(f);
        if (!c.isEmpty() && !folders.contains(c))
            folders << c;
    }
    m_pFolders->clear();
    // The native spelling is for display; the cleaned path goes in as item data, which
    // onFolderChosen() reads back.
    for (const QString &f : folders)
        m_pFolders->addItem(QDir::toNativeSeparators(f), f);
    // Entry 0 is the folder browse() was given or fell back to, so the box agrees with the tree.
    m_pFolders->setCurrentIndex(folders.isEmpty() ? -1 : 0);
}

void QDlgProjectBrowser::onFolderChosen(int index)
{
    m_strFolder = m_pFolders->itemData(index).toString();
    fillProjects();
}

// An empty or missing folder gives an empty list.
QStringList QDlgProjectBrowser::findProjects(const QString &folder, int maxCount)
{
    QStringList out;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return out;
    QDirIterator it(folder, QStringList(QOrvandoCom::projectFilesFilter()), QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories);
    // maxCount limits the files accepted, not the entries visited. The search stops before the
    // sort, so in a larger tree the files kept are the first ones met, not the first by name.
    while (it.hasNext() && out.size() < maxCount) {
        const QString path = it.next();
        // Only names that really end with the project extension (the filter
        // may match case-insensitively).
        if (path.endsWith(QOrvandoCom::projectFilesExt()))
            out << QDir::cleanPath(path);
    }
    out.sort();
    return out;
}

void QDlgProjectBrowser::fillProjects()
{
    m_pTree->clear();
    // Preview, info and OK are reset with the tree, so that nothing from the former folder stays
    // on show.
    m_pPreview->clear();
    m_pInfo->clear();
    m_pOk->setEnabled(false);
    const QString machine = QOrvandoRegistry().getMachineName();
    const QDir root(m_strFolder);
    for (const QString &path : findProjects(m_strFolder)) {
        const QFileInfo fi(path);
        auto *item = new QTreeWidgetItem(m_pTree);
        item->setText(0, fi.fileName());
        // The path is relative to the searched folder: below /work, the file /work/a/x.orv shows
        // "a", and a file directly in /work shows ".".
        item->setText(2, QDir::toNativeSeparators(root.relativeFilePath(fi.absolutePath())));
        item->setText(3, fi.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        item->setData(0, PathRole, path);
        QProjectDoc header;
        // Each listed file has its header loaded here, so the time to fill the list grows with the
        // number of projects. A file that fails keeps its row, with the reason as tooltip.
        bool usable = QOrvandoDoc::loadProjectDocHeader(path, &header);
        QString why;
        if (!usable) {
            why = tr("File non leggibile o danneggiato");
        } else {
            const QDocHeader *h = header.refDocHeader();
            item->setText(1, h->getNameCfg());
            // With no machine name in the settings this check is skipped and projects of other
            // machines can be chosen. Otherwise the names must match exactly, case included.
            if (!machine.isEmpty() && h->getMachineName() != machine) {
                usable = false;
                why = tr("Progetto di un'altra macchina (%1)").arg(h->getMachineName());
            }
        }
        item->setData(0, UsableRole, usable);
        if (!usable) {
            // Clearing the flags keeps mouse and keyboard from choosing the row. The other methods
            // test the stored usable flag, not these item flags.
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
            // The reason is set on all four columns so that it appears anywhere on the row; keep
            // the count in step with the header labels.
            for (int c = 0; c < 4; ++c)
                item->setToolTip(c, why);
        }
    }
}

void QDlgProjectBrowser::onCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // current is null when the tree loses its current row, for example on being cleared, and that
    // counts as not usable.
    const bool usable = current && current->data(0, UsableRole).toBool();
    m_pOk->setEnabled(usable);
    m_pPreview->clear();
    m_pInfo->clear();
    if (!usable)
        return;
    // The header is loaded again because fillProjects() keeps just the path and the flag, not the
    // documents it read.
    QProjectDoc header;
    if (!QOrvandoDoc::loadProjectDocHeader(current->data(0, PathRole).toString(), &header))
        return;
    const QDocHeader *h = header.refDocHeader();
    // The preview keeps its proportions inside the 200 by 200 label: an image of 400 by 100 is
    // shown as 200 by 50.
    if (!h->refPreview().isNull())
        m_pPreview->setPixmap(QPixmap::fromImage(
            h->refPreview().scaled(m_pPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_pInfo->setText(tr("%1\nFinezza %2, diametro %3, aghi %4\nRanghi %5")
                         .arg(h->getNameCfg())
                         .arg(h->gauge)
                         .arg(h->diameter)
                         .arg(h->needles)
                         .arg(h->ranks));
}

void QDlgProjectBrowser::onItemActivated(QTreeWidgetItem *item, int)
{
    if (item && item->data(0, UsableRole).toBool()) {
        // The row is made current before closing, because selectedProj() reads the current row.
        m_pTree->setCurrentItem(item);
        accept();
    }
}

// Does not look at the dialog result: after a cancel the current project is still returned, so
// check the result of exec() first.
QString QDlgProjectBrowser::selectedProj() const
{
    QTreeWidgetItem *item = m_pTree->currentItem();
    if (!item || !item->data(0, UsableRole).toBool())
        return QString();
    return item->data(0, PathRole).toString();
}

bool QDlgProjectBrowser::selectProject(const QString &path)
{
    // Cleaned in the same way as the paths from findProjects(), since the comparison below is by
    // exact text.
    const QString wanted = QDir::cleanPath(path);
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_pTree->topLevelItem(i);
        if (item->data(0, PathRole).toString() == wanted) {
            if (!item->data(0, UsableRole).toBool())
                return false;
            // Changing the current row runs onCurrentItemChanged(), which enables OK and fills the
            // preview.
            m_pTree->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

QStringList QDlgProjectBrowser::listedProjects() const
{
    QStringList out;
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        out << m_pTree->topLevelItem(i)->data(0, PathRole).toString();
    return out;
}

QStringList QDlgProjectBrowser::selectableProjects() const
{
    QStringList out;
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        if (m_pTree->topLevelItem(i)->data(0, UsableRole).toBool())
            out << m_pTree->topLevelItem(i)->data(0, PathRole).toString();
    return out;
}

int QDlgProjectBrowser::exec()
{
    return QOrvExtTestHook<QDlgProjectBrowser>::exec(this);
}

void QDlgProjectBrowser::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgProjectBrowser>::set(std::move(hook));
}
