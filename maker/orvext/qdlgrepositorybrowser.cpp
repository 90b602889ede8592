/*
 * Lists repository files of one kind and lets the user pick one. The constructor fixes the file
 * suffix and the folder to favour, and browse() uses both to fill the path list and the visible
 * list in the same order. That shared order is a rule of the class: selectDoc() turns a path's
 * index straight into a row, while selectedDoc() reads the path stored in the row. browse() can be
 * called again, as it starts by clearing both lists.
 */
#include "qdlgrepositorybrowser.h"

#include "qorvandocom.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// A repository is a tree of configuration / gauge / diameter folders; deeper
// folders and huge trees are not walked.
constexpr int kMaxDepth = 4;
// Counts only the files kept by browse(); those skipped for their depth do not use it up.
constexpr int kMaxDocs = 5000;
} // namespace

QDlgRepositoryBrowser::QDlgRepositoryBrowser(int docKind, QProjectDoc *project, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgRepositoryBrowser"));
    setWindowTitle(docKind == eDocFreeMode ? tr("Importa comandi manuali") : tr("Archivio"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    // Any other kind leaves the suffix empty, and browse() then lists nothing.
    m_strSuffix = docKind == eDocFreeMode ? QStringLiteral("ofm") : QString();
    if (project) {
        const QMachineInfo *info = project->refMachineInfo();
        // Built on a "/" root so that it compares directly with the relative folder browse()
        // forms. Without a project it stays empty and matches no folder.
        m_strPreferred = QDir::cleanPath(
            QOrvandoCom::makeConfigGaugeDiamPath(QStringLiteral("/"), info->getNameCfg(), info->getGauge(),
                                                 info->getDiameter()));
    }
    auto *layout = new QVBoxLayout(this);
    m_pFolder = new QLabel(this);
    layout->addWidget(m_pFolder);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("listDocs"));
    layout->addWidget(m_pList, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(520, 380);
}

QDlgRepositoryBrowser::~QDlgRepositoryBrowser() = default;

void QDlgRepositoryBrowser::browse(const QString &folder)
{
    m_strFolder = QDir::cleanPath(folder);
    m_pFolder->setText(tr("Cartella: %1").arg(QDir::toNativeSeparators(m_strFolder)));
    m_pList->clear();
    m_listPaths.clear();
    const QDir root(m_strFolder);
    // The empty test is needed because a QDir made from an empty path means the current directory,
    // which exists.
    if (folder.isEmpty() || !root.exists() || m_strSuffix.isEmpty())
        return;
    QStringList preferred, others;
    QDirIterator it(m_strFolder, {QStringLiteral("*.") + m_strSuffix}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories);
    while (it.hasNext() && preferred.size() + others.size() < kMaxDocs) {
        const QString path = it.next();
        const QString rel = root.relativeFilePath(path);
        // The separators give the depth: "a/b/c/d/x.ofm" has four and is kept, one folder deeper
        // is skipped.
        if (rel.count(QLatin1Char('/')) > kMaxDepth)
            continue;
        // For "A/12/30/x.ofm" this gives "/A/12/30"; a file directly in the root gives "/.", which
        // cleanPath() reduces to "/".
        const QString relDir = QStringLiteral("/") + QFileInfo(rel).path();
        (QDir::cleanPath(relDir) == m_strPreferred ? preferred : others).append(path);
    }
    preferred.sort();
    others.sort();
    // Each group is sorted on its own, so the preferred files stay on top.
    m_listPaths = preferred + others;
    for (const QString &path : std::as_const(m_listPaths)) {
        auto *item = new QListWidgetItem(QDir::toNativeSeparators(root.relativeFilePath(path)), m_pList);
        item->setData(Qt::UserRole, path);
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
}

bool QDlgRepositoryBrowser::selectDoc(const QString &path)
{
    const int i = m_listPaths.indexOf(path);
    if (i < 0)
        return false;
    m_pList->setCurrentRow(i);
    return true;
}

QString QDlgRepositoryBrowser::selectedDoc() const
{
    const QListWidgetItem *item = m_pList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QString QDlgRepositoryBrowser::selectedFileName() const
{
    const QString path = selectedDoc();
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

int QDlgRepositoryBrowser::exec()
{
    return QOrvExtTestHook<QDlgRepositoryBrowser>::exec(this);
}

void QDlgRepositoryBrowser::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgRepositoryBrowser>::set(std::move(hook));
}
