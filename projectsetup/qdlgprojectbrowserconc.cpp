// The archive and concatenation dialog: its frame, set-up, the two archive
// roots and the two folder trees (the folder commands, the preview, the
// concatenation panel and its codification live in the files beside).

#include "qdlgprojectbrowserconc.h"

#include "core/qapplicationshell.h"
#include "qorvandocom.h"
#include "qorvandohelp.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectlinkdoc.h"
#include "qthumbnaildelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeView>

#include <utility>

#include "core/qorvandoprompt.h"

namespace {

// Works on its own copy of the path and turns every backslash into a slash, so that two spellings
// of one root compare equal: "D:\Archivio" becomes "D:/Archivio".
QString slashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

// Only builds the form, the tree helpers and the help button; roots, connections and contents come
// with initDialog(). The main window pointer is null when the parent is not a QApplicationShell.
QDlgProjectBrowserConc::QDlgProjectBrowserConc(QWidget *parent)
    : QDialog(parent)
    , m_pMainWindow(dynamic_cast<QApplicationShell *>(parent))
{
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    m_ui.setupUi(this);
    m_projModel.setIconProvider(&m_folderIcons);
    m_linkModel.setIconProvider(&m_folderIcons);
    // Each expander is bound to one tree and its model, so it can only be made after setupUi() has
    // created the trees.
    m_projExpander = std::make_unique<QFolderExpander>(m_ui.trwBrowseProj, &m_projModel);
    m_linkExpander = std::make_unique<QFolderExpander>(m_ui.trwBrowseConc, &m_linkModel);

    const QString key = QStringLiteral("QDlgProjBrowserConc");
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    // With no enabled topic or an empty label, the button keeps the text and size given by the
    // form.
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        m_ui.butHelp->setText(m_strHelp);
        m_ui.butHelp->setIconSize(QSize(1, 32));
        // The topic's label is longer than the word "Help": the button
        // grows to show it whole.
        m_ui.butHelp->setMaximumWidth(m_ui.butHelp->sizeHint().width());
    }
}

QDlgProjectBrowserConc::~QDlgProjectBrowserConc()
{
    // The views go before the models they show (members die after the
    // form's widgets); deleting them costs less than emptying them first.
    delete std::exchange(m_ui.trwBrowseProj, nullptr);
    // The exchange leaves null in the form, so nothing can reach a tree that has already been
    // deleted.
    delete std::exchange(m_ui.trwBrowseConc, nullptr);
    delete m_pHelp;
}

// Reads both roots from the settings, drops old selections, then wires and fills the dialog. Call
// it once for each dialog: the connections made on the way are not unique, so a second call would
// make every click run its slot twice.
void QDlgProjectBrowserConc::initDialog()
{
    QOrvandoRegistry settings;
    m_strProjRoot = settings.getProjectsPath();
    m_strSelectedProject.clear();
    m_strThumbFolder.clear();
    m_strLinkRoot = settings.getProjectLinkPath();
    m_strSelectedLinkFile.clear();
    m_strSelectedLinkFolder.clear();
    m_pLinkDoc = std::make_unique<QProjectLinkDoc>();
    m_pLinkDocSaved = std::make_unique<QProjectLinkDoc>();
    initProjBrowser();
    refreshProjBrowser();
}

// ---------------------------------------------------------------- set-up

QString QDlgProjectBrowserConc::fillRootCombo(QComboBox *combo, const QStringList &entries, const QString &root,
                                              bool *corrected)
{
    // Fills the combo and returns the root to use. Both callers run this before connecting
    // currentIndexChanged, so the index changes made here rebuild no tree and save no setting.
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(entries.isEmpty() ? -1 : 0);
    // This match is exact, case and slashes included. If an entry is repeated the last one wins;
    // if none matches, the first entry stays current.
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i) == root)
            combo->setCurrentIndex(i);
    *corrected = false;
    // Looser than the loop above: with the first entry "D:/Conc" and the root "d:\conc", the loop
    // finds nothing, row 0 stays current and the two still count as equal, so there is no warning.
    // An empty list with a non-empty root does warn.
    if (slashes(combo->currentText()).compare(slashes(root), Qt::CaseInsensitive) != 0) {
        QOrvandoMessageBox::execProjectDocAdvisor(2, QString(), 0);
        *corrected = true;
        // value(0) returns an empty string for an empty list, where at(0) would be out of range.
        // The caller stores whatever comes back as the new root.
        return entries.value(0);
    }
    // The root goes back in its saved spelling, which may differ from the combo's text in case or
    // slashes.
    return root;
}

// Uniform row heights let the view measure one row instead of all of them, which matters when a
// whole archive is expanded.
void QDlgProjectBrowserConc::setUpTree(QTreeView *tree)
{
    tree->setAnimated(false);
    tree->setIndentation(20);
    tree->setUniformRowHeights(true);
}

// One-time wiring of the buttons and the project side; it ends by doing the same for the
// concatenation side. The trees get their contents later, from refreshProjBrowser().
void QDlgProjectBrowserConc::initProjBrowser()
{
    setWindowTitle(tr("Concatenamento progetti"));
    connect(m_ui.butHelp, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButHelp);
    connect(m_ui.butRename, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButRename);
    connect(m_ui.butFolder, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButFolder);
    connect(m_ui.butCancel, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButCancel);
    connect(m_ui.butNewConc, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButNewConc);
    connect(m_ui.butSaveConc, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButSaveConc);
    connect(m_ui.butExit, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButExit);
    connect(m_ui.butPreview, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButPreview);

    // No folder is selected yet; onPressedBrowseConc() enables the folder commands once one is
    // pressed in the concatenation tree.
    m_ui.butFolder->setEnabled(false);
    m_ui.butRename->setEnabled(false);
    m_ui.butCancel->setEnabled(false);
    m_ui.butSaveConc->setEnabled(false);
    m_ui.tbwBrowsePrev->hide();

    QOrvandoRegistry settings;
    bool corrected = false;
    // The setting is written back only when the saved root had to be replaced by the first entry
    // of the list.
    m_strProjRoot = fillRootCombo(m_ui.cboProjCurNet, settings.getProjectsPathList(), m_strProjRoot, &corrected);
    if (corrected)
        settings.setProjectsPath(m_strProjRoot);
    connect(m_ui.cboProjCurNet, &QComboBox::currentIndexChanged, this,
            &QDlgProjectBrowserConc::onCurNetProjIndexChanged);
    // The projects root list is only read here.
    m_ui.butProjAddNet->hide();
    m_ui.butProjRemNet->hide();

    // Any value other than 0 means thumbnail mode: the project tree then shows folders alone and
    // the preview table shows the files.
    m_bBrowserMode = settings.getLastBrowserMode() != 0;
    m_projNameFilters = QStringList(QOrvandoCom::projectFilesFilter());

    setUpTree(m_ui.trwBrowseProj);
    connect(m_ui.trwBrowseProj, &QTreeView::clicked, this, &QDlgProjectBrowserConc::onPressedBrowseProj);
    connect(m_ui.trwBrowseProj, &QTreeView::doubleClicked, this, &QDlgProjectBrowserConc::onSelectedBrowseProj);
    connect(m_ui.trwBrowseProj, &QTreeView::collapsed, this, &QDlgProjectBrowserConc::onCollapsedBrowseProj);
    connect(m_ui.trwBrowseProj, &QTreeView::expanded, this, &QDlgProjectBrowserConc::onExpandedBrowseProj);
    m_ui.tbwBrowsePrev->setItemDelegate(new QThumbnailDelegate(m_ui.tbwBrowsePrev));
    m_pThumbTimer = new QTimer(this);
    // A zero interval fires each time the event loop has dealt with its waiting events, so the
    // work is spread out and the dialog keeps responding. The timer is only prepared here, not
    // started.
    m_pThumbTimer->setInterval(0);
    connect(m_pThumbTimer, &QTimer::timeout, this, &QDlgProjectBrowserConc::loadPendingThumbnails);
    connect(m_ui.tbwBrowsePrev->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &QDlgProjectBrowserConc::loadVisibleThumbnails);
    m_ui.tbwBrowsePrev->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_ui.tbwBrowsePrev, &QTableWidget::clicked, this, &QDlgProjectBrowserConc::onClickedBrowsePrev);
    connect(m_ui.tbwBrowsePrev, &QTableWidget::doubleClicked, this, &QDlgProjectBrowserConc::onSelectedBrowsePrev);

    m_ui.stackedWidget->setCurrentIndex(m_bBrowserMode ? 1 : 0);
    m_ui.tbwBrowsePrev->setVisible(m_bBrowserMode);
    m_ui.stackedWidget->setVisible(true);
    initConcBrowser();
}

// The concatenation counterpart of the project set-up. The combo is again filled before it is
// connected, so that choosing the initial root does not trigger a refresh.
void QDlgProjectBrowserConc::initConcBrowser()
{
    QOrvandoRegistry settings;
    bool corrected = false;
    m_strLinkRoot = fillRootCombo(m_ui.cboConcCurNet, settings.getProjectLinkPathList(), m_strLinkRoot, &corrected);
    if (corrected)
        settings.setProjectLinkPath(m_strLinkRoot);
    connect(m_ui.cboConcCurNet, &QComboBox::currentIndexChanged, this,
            &QDlgProjectBrowserConc::onCurNetConcIndexChanged);
    connect(m_ui.butConcAddNet, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButConcAddNet);
    connect(m_ui.butConcRemNet, &QPushButton::clicked, this, &QDlgProjectBrowserConc::onClickedButConcRemNet);
    m_linkNameFilters = QStringList(QOrvandoCom::concatenateFilesFilter());

    setUpTree(m_ui.trwBrowseConc);
    connect(m_ui.trwBrowseConc, &QTreeView::clicked, this, &QDlgProjectBrowserConc::onPressedBrowseConc);
    connect(m_ui.trwBrowseConc, &QTreeView::collapsed, this, &QDlgProjectBrowserConc::onCollapsedBrowseConc);
    connect(m_ui.trwBrowseConc, &QTreeView::expanded, this, &QDlgProjectBrowserConc::onExpandedBrowseConc);

    // The first clear runs before the panel is connected: it writes nothing.
    onClickedClearConcatenato();
    connectPanel();

    for (QWidget *w : std::initializer_list<QWidget *>{m_ui.edrConcMachine, m_ui.edrConcMachCfg, m_ui.ckBoxCntPzMac,
                                                       m_ui.lbTitle3, m_ui.lbTitle4})
        w->hide();
    for (int i = 0; i < QDlgProjectBrowserConcForm::kRows; ++i) {
        m_ui.ckBoxMgl[i]->hide();
        m_ui.ckBoxAli[i]->hide();
    }
}

// ---------------------------------------------------------------- trees

QModelIndex QDlgProjectBrowserConc::rootTree(QTreeView *tree, QArchiveTreeModel *model, const QString &root,
                                             bool whole)
{
    // The model is attached on the first call; later refreshes keep it and only move the root.
    if (tree->model() != model)
        tree->setModel(model);
    const QModelIndex index = model->setRootPath(root, whole);
    tree->setRootIndex(index);
    // The view has columns only once it has a model, so hiding and sizing follow setModel(). With
    // columns 1 and 2 hidden, the date keeps 135 pixels: a tree 500 wide gives the name 365.
    tree->setColumnHidden(1, true);
    tree->setColumnHidden(2, true);
    // The name column takes the width left by the date; measuring it on
    // an expanded archive would cost more than the walk.
    tree->setColumnWidth(0, tree->width() - 135);
    tree->expand(index);
    return index;
}

// Opens all folders below the root while m_bExpandingAll is set, so the expanded slots do not list
// each folder again. The guard restores the flag however the function is left.
void QDlgProjectBrowserConc::expandAll(QFolderExpander &expander, const QModelIndex &root)
{
    const QScopedValueRollback<bool> guard(m_bExpandingAll, true);
    m_nExpanded += expander.expandAll(root);
}

// Rebuilds both trees, not just the project one: it ends with refreshConcBrowser(), so callers
// need only this call.
void QDlgProjectBrowserConc::refreshProjBrowser()
{
    // Thumbnails show the files of a folder apart: the tree shows folders alone.
    m_projModel.setFilter(!m_bBrowserMode, m_projNameFilters, Qt::CaseSensitive);
    // Reset here and not in refreshConcBrowser(), so the count adds up the folders opened in both
    // trees.
    m_nExpanded = 0;
    const bool whole = QOrvandoRegistry::environmentEnblBrowserExpand();
    m_projRootIndex = rootTree(m_ui.trwBrowseProj, &m_projModel, m_strProjRoot, whole);
    m_strProjRootName = m_projModel.data(m_projRootIndex).toString();
    if (whole)
        expandAll(*m_projExpander, m_projRootIndex);
    fillPreviewTable();
    refreshConcBrowser();
}

// The name filter ignores case here but not for projects. The press handlers test the extension in
// the same way, so a file that is listed is also accepted when pressed.
void QDlgProjectBrowserConc::refreshConcBrowser()
{
    m_linkModel.setFilter(true, m_linkNameFilters, Qt::CaseInsensitive);
    const bool whole = QOrvandoRegistry::environmentEnblBrowserExpand();
    m_linkRootIndex = rootTree(m_ui.trwBrowseConc, &m_linkModel, m_strLinkRoot, whole);
    m_strLinkRootName = m_linkModel.data(m_linkRootIndex).toString();
    if (whole)
        expandAll(*m_linkExpander, m_linkRootIndex);
}

// Collapsing needs no work: the folder is read again when it is next opened.
void QDlgProjectBrowserConc::onCollapsedBrowseProj(const QModelIndex &) {}
void QDlgProjectBrowserConc::onCollapsedBrowseConc(const QModelIndex &) {}

void QDlgProjectBrowserConc::onExpandedBrowseConc(const QModelIndex &index)
{
    // The tree follows no changes by itself: a folder the user opens shows
    // what it holds now (not on the program's own expanding of the whole
    // archive, which has just listed it).
    if (!m_bExpandingAll)
        m_linkModel.refresh(m_linkModel.filePath(index));
}

void QDlgProjectBrowserConc::onExpandedBrowseProj(const QModelIndex &index)
{
    // Without this, expanding the whole archive in thumbnail mode would press every folder in
    // turn, refilling the preview each time.
    if (m_bExpandingAll)
        return;
    // In thumbnail mode opening a folder shows its thumbnails; either way
    // it shows what it holds now.
    if (m_bBrowserMode)
        onPressedBrowseProj(index);
    else
        m_projModel.refresh(m_projModel.filePath(index));
}

// Does by path what a click does by mouse. An invalid index is ignored by the handler.
void QDlgProjectBrowserConc::pressProjectItem(const QString &path)
{
    onPressedBrowseProj(m_projModel.index(path));
}

void QDlgProjectBrowserConc::chooseProjectItem(const QString &path)
{
    onSelectedBrowseProj(m_projModel.index(path));
}

void QDlgProjectBrowserConc::pressLinkItem(const QString &path)
{
    onPressedBrowseConc(m_linkModel.index(path));
}

void QDlgProjectBrowserConc::openLinkItem(const QString &path)
{
    onClickedButOpenConc(m_linkModel.index(path));
}

void QDlgProjectBrowserConc::onPressedBrowseProj(const QModelIndex &clicked)
{
    if (!clicked.isValid())
        return;
    // A click on the date column is brought back to the name column of the same row.
    const QModelIndex index = clicked.siblingAtColumn(0);
    // Cleared before anything else, so that pressing a folder, another kind of file or a project
    // whose header fails to load leaves no earlier project selected.
    m_strSelectedProject.clear();
    const QString path = m_projModel.filePath(index);
    const QFileInfo info(path);
    if (info.isDir()) {
        // The tree follows no changes by itself: a folder clicked shows what it holds now.
        m_projModel.refresh(path);
        m_strThumbFolder = path;
        fillPreviewTable();
    } else if (info.fileName().endsWith(QOrvandoCom::projectFilesExt())) {
        m_strThumbFolder = info.absolutePath();
        // Override cursors are stacked, so this must be matched by the restore below; a return
        // added in between would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The project counts as selected only if its header loads; the preview of its folder is
        // filled in either case.
        if (loadProjectHeader(path))
            m_strSelectedProject = path;
        fillPreviewTable();
        QApplication::restoreOverrideCursor();
    }
}

void QDlgProjectBrowserConc::onSelectedBrowseProj(const QModelIndex &index)
{
    // Unlike a single click, a double click counts only on the name column.
    if (!index.isValid() || index.column() != 0)
        return;
    m_strSelectedProject.clear();
    const QString path = m_projModel.filePath(index);
    const QFileInfo info(path);
    // A double click on a folder ends here, with the selected project already cleared.
    if (info.isDir() || !info.fileName().endsWith(QOrvandoCom::projectFilesExt()))
        return;
    // The path is selected without loading the header first, then handed on to be added to the
    // concatenation.
    m_strSelectedProject = path;
    fillPreviewTable();
    QOrvandoRegistry().setLastBrowserMode(m_bBrowserMode ? 1 : 0);
    addProjectToConcatenation(path);
}

// Sets the folder and file that the concatenation commands work on. Pressing a file selects its
// parent folder too, but leaves the folder buttons as they were; only pressing a folder enables
// them.
void QDlgProjectBrowserConc::onPressedBrowseConc(const QModelIndex &clicked)
{
    if (!clicked.isValid())
        return;
    const QModelIndex index = clicked.siblingAtColumn(0);
    m_strSelectedLinkFile.clear();
    m_strSelectedLinkFileRoot.clear();
    const QString path = m_linkModel.filePath(index);
    const QFileInfo info(path);
    if (info.isDir()) {
        m_linkModel.refresh(path);
        m_strSelectedLinkFolder = path;
        m_ui.butFolder->setEnabled(true);
        m_ui.butRename->setEnabled(true);
        m_ui.butCancel->setEnabled(true);
    } else if (info.fileName().endsWith(QOrvandoCom::concatenateFilesExt(), Qt::CaseInsensitive)) {
        m_strSelectedLinkFolder = info.absolutePath();
        m_strSelectedLinkFile = path;
        m_strSelectedLinkFileRoot = m_strLinkRoot;
    }
}

// ---------------------------------------------------------------- roots

void QDlgProjectBrowserConc::onCurNetProjIndexChanged(int index)
{
    // The combo reports -1 when it has no current entry; going on would save an empty root.
    if (index < 0)
        return;
    // When called by the signal this row is already current, so nothing is emitted again. A direct
    // call with another row moves the combo along.
    m_ui.cboProjCurNet->setCurrentIndex(index);
    m_strProjRoot = m_ui.cboProjCurNet->itemText(index);
    m_strSelectedProject.clear();
    m_strThumbFolder = m_strProjRoot;
    refreshProjBrowser();
    QOrvandoRegistry().setProjectsPath(m_strProjRoot);
}

void QDlgProjectBrowserConc::onCurNetConcIndexChanged(int index)
{
    if (index < 0)
        return;
    m_ui.cboConcCurNet->setCurrentIndex(index);
    m_strLinkRoot = m_ui.cboConcCurNet->itemText(index);
    m_strSelectedLinkFile.clear();
    m_strSelectedLinkFolder = m_strLinkRoot;
    // This refreshes the project tree as well; the concatenation tree is rebuilt at its end with
    // the new root.
    refreshProjBrowser();
    QOrvandoRegistry().setProjectLinkPath(m_strLinkRoot);
}

void QDlgProjectBrowserConc::onClickedButConcAddNet()
{
    const QString folder = QOrvandoPrompt::getExistingDirectory(this, tr("Apri cartella"), m_ui.cboConcCurNet->currentText());
    if (folder.isEmpty())
        return;
    QStringList entries;
    for (int i = 0; i < m_ui.cboConcCurNet->count(); ++i)
        entries << m_ui.cboConcCurNet->itemText(i);
    // The comparison is by exact text. A folder already in the list is not added again, and the
    // current root stays as it is.
    if (entries.contains(folder))
        return;
    // In an empty combo Qt makes the first item added current by itself, so the signal comes from
    // here and setCurrentIndex() below changes nothing.
    m_ui.cboConcCurNet->addItem(folder);
    entries << folder;
    // Adding to the list makes the new entry current through the combo's signal.
    m_ui.cboConcCurNet->setCurrentIndex(m_ui.cboConcCurNet->count() - 1);
    QOrvandoRegistry().setProjectLinkPathList(entries);
}

void QDlgProjectBrowserConc::onClickedButConcRemNet()
{
    const int current = m_ui.cboConcCurNet->currentIndex();
    // Covers both no selection (-1) and the first entry (0), so this button can never empty the
    // list.
    if (current < 1)
        return;
    // Removing the current entry makes the combo move to a remaining one; its signal then switches
    // the tree and saves that root. Only the list changes, not the folder on disk.
    m_ui.cboConcCurNet->removeItem(current);
    QStringList entries;
    for (int i = 0; i < m_ui.cboConcCurNet->count(); ++i)
        entries << m_ui.cboConcCurNet->itemText(i);
    QOrvandoRegistry().setProjectLinkPathList(entries);
}

// ---------------------------------------------------------------- frame

void QDlgProjectBrowserConc::onClickedButHelp()
{
    m_pHelp->display(m_strHelp);
}

void QDlgProjectBrowserConc::onClickedButExit()
{
    // The browser mode is saved before closing so that the next dialog opens in it. done(0) makes
    // exec() return QDialog::Rejected.
    QOrvandoRegistry().setLastBrowserMode(m_bBrowserMode ? 1 : 0);
    done(0);
}

void QDlgProjectBrowserConc::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the dialog and Enter presses no button.
    if (event->key() == Qt::Key_Escape) {
        // QDialog's own handler is not called for any key, as it is the one that would reject on
        // Escape or press the default button on Enter.
        event->ignore();
        return;
    }
    event->accept();
}

void QDlgProjectBrowserConc::warn(const QString &text)
{
    QOrvandoMessageBox(text, nullptr).execWarningOk();
}

void QDlgProjectBrowserConc::showError(const QString &text)
{
    QOrvandoPrompt::message(this, QMessageBox::Critical, tr("Errore"), text);
}
