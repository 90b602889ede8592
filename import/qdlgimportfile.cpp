/*
 * Browses folders in a modal dialog and hands the chosen file to the import chain. Navigation
 * handlers change currentFolder and call listFolder, which sorts the directory entries into
 * folderList and fileList; fillTable then lays them out as a list or as thumbnails. Table items
 * carry an entry kind and an index into those lists, so a click resolves against the lists and
 * must match what is on screen. In project mode a machine list comes before the folders. Searching
 * runs asynchronously on a QFileSystemModel, guarded by a timer, and a hit returns through the
 * same listing and selection code.
 */
#include "qdlgimportfile.h"

#include "qimportmessage.h"

#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandopicture.h"
#include "qorvandoregistry.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qpreview.h"
#include "qprojectdoc.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kBrowserRowHeight = 24;
// A thumbnail cell is the 124-pixel picture plus a 4-pixel margin on each side: 124 + 8 = 132
// wide. In height, 4 + 124 + 24 for the name + 4 = 156 fits in 164. Change these together with the
// margins and label height in thumbnailCell.
constexpr int kBrowserThumbWidth = 132;
constexpr int kBrowserThumbHeight = 164;
constexpr int kBrowserThumbPicture = 124;
// Longest wait without a newly loaded folder, not a limit on the whole search: onDirectoryLoaded
// restarts the timer after each load that brings no match.
constexpr int kBrowserSearchWaitMs = 10000;

// Compares the path text after cleaning, without touching the disk, so "D:/a/x/../B" equals
// "d:/A/b". Links that lead to the same folder by another name count as different.
bool browserSamePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QDlgImportFile::QDlgImportFile(QOrvandoDoc *doc, int kind, QWidget *parent)
    : QDialog(parent)
    , QImportChain(doc, kind)
{
    // Single shot, so one silent wait gives one "not found" message instead of a message every ten
    // seconds.
    m_searchTimer.setSingleShot(true);
    // Must come before the connections and enabling below, which use the widgets it creates.
    setupUi();
    QOrvExtModal::setHouseFrame(this);
    m_folderIcon = QIcon(QStringLiteral(":/Orvando/Resources/Cartella.png"));
    m_projectIcon = QIcon(QStringLiteral(":/Orvando/Resources/Orvando.png"));

    connect(butHelp, &QPushButton::clicked, this, &QDlgImportFile::onClickedButHelp);
    connect(butOk, &QPushButton::clicked, this, &QDlgImportFile::onClickedButOk);
    connect(butExit, &QPushButton::clicked, this, &QDlgImportFile::onClickedButExit);
    connect(butFind, &QPushButton::clicked, this, &QDlgImportFile::onClickedButFind);
    connect(butStop, &QPushButton::clicked, this, &QDlgImportFile::onClickedButStopFind);
    connect(butBackw, &QPushButton::clicked, this, &QDlgImportFile::onClickedButBackw);
    connect(butForew, &QPushButton::clicked, this, &QDlgImportFile::onClickedButForew);
    connect(butUpper, &QPushButton::clicked, this, &QDlgImportFile::onClickedButUpper);
    connect(butPreview, &QPushButton::clicked, this, &QDlgImportFile::onClickedButPreview);
    connect(tbwBrowse, &QTableWidget::clicked, this, &QDlgImportFile::onClickedBrowse);
    connect(&m_searchTimer, &QTimer::timeout, this, &QDlgImportFile::onTimeOutFind);
    for (QPushButton *b : {butStop, butBackw, butForew, butUpper})
        b->setEnabled(false);
    // Nothing can be searched or previewed until a machine is chosen; onClickedBrowse enables both
    // buttons then, and backToMachineList disables them again.
    if (isProjectMode()) {
        butFind->setEnabled(false);
        butPreview->setEnabled(false);
    }
    // Keeps the table silent until it has content. The QSignalBlocker objects used while filling
    // restore the state they found, so this block outlives them and needs the explicit
    // blockSignals(false) in showMachineList or fillTable.
    tbwBrowse->blockSignals(true);

    const QString key = QStringLiteral("QDlgImportFile");
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        butHelp->setIconSize(QSize(1, 32));
        butHelp->setText(m_strHelp);
    }

    if (isProjectMode()) {
        level = eLevelMachines;
        readMachineList();
        showMachineList();
    } else {
        level = eLevelFiles;
        // The project archive, where the user's drawings live.
        QString start = QOrvandoRegistry().getProjectsPath();
        if (start.isEmpty() || !QFileInfo(start).isDir())
            start = QDir::homePath();
        currentFolder = QDir::cleanPath(start);
        // The starting folder takes position 0, so the first folder opened from it becomes
        // position 1 and Back can return here. In project mode the history stays empty until a
        // machine is clicked.
        history = QStringList{currentFolder};
        historyPosition = 0;
        // A root directory has no name, so an empty dirName means there is nothing above it.
        butUpper->setEnabled(!QDir(currentFolder).dirName().isEmpty());
        listFolder();
    }
}

QDlgImportFile::~QDlgImportFile()
{
    // A search may still be running when the dialog goes away. Its model is detached here, and the
    // wait cursor is handed back next, since an override cursor belongs to the whole application
    // and would outlast the dialog.
    stopSearch();
    restoreCursor();
    clearTable();
    if (m_pPopup) {
        m_pPopup->hide();
        delete m_pPopup;
    }
    delete m_pHelp;
}

int QDlgImportFile::exec()
{
    return QOrvExtTestHook<QDlgImportFile>::exec(this);
}

// Closes the dialog with 1 only if the chain accepted the file and also left a bitmap in hBitmap.
// Other outcomes leave the dialog as it is, and the caller gets the chain's own result in each
// case.
int QDlgImportFile::importFile(const QString &path)
{
    const int result = runChain(path, false, false, this);
    if (result == eChainAccepted && hBitmap)
        done(1);
    return result;
}

void QDlgImportFile::setupUi()
{
    setObjectName(QStringLiteral("QDlgImportFile"));
    // The sizes depend on each other: 1200 less the two 5-pixel side margins gives the table's
    // 1190. The table's fixed height of 840 also decides how many rows both views use.
    setFixedSize(1200, 921);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(5, 0, 5, 4);

    auto *rowTop = new QHBoxLayout();
    rowTop->setSpacing(6);
    labFindAt = new QLabel(this);
    labFindAt->setObjectName(QStringLiteral("labFindAt"));
    ediFindAt = new QLineEdit(this);
    ediFindAt->setObjectName(QStringLiteral("ediFindAt"));
    const QSize icon32(32, 32);
    const auto never = QOrvExtIconButton::EnterNeverPresses;
    butBackw =
        QOrvExtIconButton::make(this, QStringLiteral("butBackw"), QStringLiteral("ButFrecciaSx.png"), icon32, never);
    butForew =
        QOrvExtIconButton::make(this, QStringLiteral("butForew"), QStringLiteral("ButFrecciaDx.png"), icon32, never);
    butUpper =
        QOrvExtIconButton::make(this, QStringLiteral("butUpper"), QStringLiteral("ButDirectoryUp.png"), icon32, never);
    butPreview =
        QOrvExtIconButton::make(this, QStringLiteral("butPreview"), QStringLiteral("ButAnteprima.png"), icon32, never);
    rowTop->addWidget(labFindAt);
    rowTop->addWidget(ediFindAt, 1);
    for (QPushButton *b : {butBackw, butForew, butUpper, butPreview}) {
        b->setFixedSize(36, 36);
        rowTop->addWidget(b);
    }
    rowTop->addStretch(1);
    labFind = new QLabel(this);
    labFind->setObjectName(QStringLiteral("labFind"));
    ediFind = new QLineEdit(this);
    ediFind->setObjectName(QStringLiteral("ediFind"));
    butFind = QOrvExtIconButton::make(this, QStringLiteral("butFind"), QStringLiteral("find.png"), icon32, never);
    butFind->setFixedSize(36, 36);
    butStop = QOrvExtIconButton::make(this, QStringLiteral("butStop"), QString(), QSize(), never);
    rowTop->addWidget(labFind);
    rowTop->addWidget(ediFind, 1);
    rowTop->addWidget(butFind);
    rowTop->addWidget(butStop);
    top->addLayout(rowTop);

    tbwBrowse = new QTableWidget(this);
    tbwBrowse->setObjectName(QStringLiteral("tbwBrowse"));
    tbwBrowse->setFixedSize(1190, 840);
    tbwBrowse->horizontalHeader()->hide();
    tbwBrowse->verticalHeader()->hide();
    tbwBrowse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbwBrowse->setShowGrid(false);
    top->addWidget(tbwBrowse);

    auto *rowBottom = new QHBoxLayout();
    rowBottom->setSpacing(6);
    rowBottom->addStretch(1);
    butHelp = QOrvExtIconButton::make(this, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), icon32, never);
    butOk = QOrvExtIconButton::make(this, QStringLiteral("butOk"), QStringLiteral("ButOk.png"), QSize(64, 32), never);
    butExit = QOrvExtIconButton::make(this, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), icon32, never);
    rowBottom->addWidget(butHelp);
    rowBottom->addWidget(butOk);
    rowBottom->addWidget(butExit);
    top->addLayout(rowBottom);
    retranslateUi();
}

void QDlgImportFile::retranslateUi()
{
    setWindowTitle(tr("Apri disegno da file"));
    labFindAt->setText(tr("Cerca in:"));
    labFind->setText(tr("Cerca: "));
    butStop->setText(tr("Interrompi"));
    butHelp->setText(tr("Help  "));
    butExit->setText(tr("Esci   "));
}

void QDlgImportFile::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject the dialog on Escape. Accepting the event here and not passing it on
    // keeps the dialog open.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- machines

void QDlgImportFile::readMachineList()
{
    // Fills two parallel lists: machineNames[i] belongs to machineFolders[i]. A machine without a
    // PathMac value still adds an empty string, which keeps the indices in step.
    machineNames.clear();
    machineFolders.clear();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavesi S.p.A."),
                       QStringLiteral("OrvandoEnv"));
    settings.beginGroup(QStringLiteral("Machines"));
    const QStringList groups = settings.childGroups();
    for (const QString &name : groups) {
        machineNames.append(name);
        machineFolders.append(settings.value(name + QStringLiteral("/PathMac")).toString());
    }
    settings.endGroup();
}

void QDlgImportFile::showMachineList()
{
    clearTable();
    {
        const QSignalBlocker block(tbwBrowse);
        tbwBrowse->setColumnCount(1);
        // One row per machine, in list order. The items carry no kind or index, because
        // onClickedBrowse uses the row number itself to look up machineFolders at this level.
        tbwBrowse->setRowCount(int(machineNames.size()));
        tbwBrowse->setColumnWidth(0, tbwBrowse->width());
        for (int i = 0; i < machineNames.size(); ++i) {
            auto *item = new QTableWidgetItem(m_folderIcon, machineNames[i]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            tbwBrowse->setItem(i, 0, item);
            tbwBrowse->setRowHeight(i, kBrowserRowHeight);
        }
    }
    tbwBrowse->blockSignals(false);
}

void QDlgImportFile::backToMachineList()
{
    // Puts the browsing state back to where project mode began. The history must be emptied and
    // its position set to 0, because the next machine click appends its folder and expects it at
    // index 0. Clearing the entry lists also stops a view change from drawing old folders over the
    // machines.
    level = eLevelMachines;
    folderList.clear();
    fileList.clear();
    clearSelection();
    history.clear();
    historyPosition = 0;
    currentFolder.clear();
    for (QPushButton *b : {butUpper, butFind, butPreview, butForew, butBackw})
        b->setEnabled(false);
    showMachineList();
}

// ---------------------------------------------------------------- listing

void QDlgImportFile::listFolder()
{
    const QDir dir(currentFolder);
    // A missing folder, or one without matching entries, returns before the lists are touched, so
    // lists and table still agree with each other.
    if (!dir.exists())
        return;
    QFileInfoList entries;
    // AllDirs exempts directories from the name filters, so sub-folders appear whatever their
    // names and only files are filtered. In project mode the filter heeds case: "a.orv" is listed,
    // "a.ORV" is not.
    if (isProjectMode())
        entries = dir.entryInfoList({QStringLiteral("*.orv")},
                                    QDir::Files | QDir::AllDirs | QDir::CaseSensitive | QDir::NoDotAndDotDot,
                                    QDir::NoSort);
    else
        entries = dir.entryInfoList({QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.dis"),
                                     QStringLiteral("*.tpx")},
                                    QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::NoSort);
    if (entries.isEmpty())
        return;
    folderList.clear();
    fileList.clear();
    // Splitting the unsorted entries puts folders before files in both views, while each group
    // keeps the order the directory gave.
    for (const QFileInfo &info : std::as_const(entries)) {
        if (info.isDir())
            folderList.append(info);
        else if (info.isFile())
            fileList.append(info);
    }
    fillTable();
}

void QDlgImportFile::clearTable()
{
    // Empties cells from the inside out: the thumbnail widgets are removed while their rows and
    // columns still exist, then the items, then the grid. Signals are held back so that nobody
    // reacts to a half-cleared table.
    const QSignalBlocker block(tbwBrowse);
    for (int r = 0; r < tbwBrowse->rowCount(); ++r)
        for (int c = 0; c < tbwBrowse->columnCount(); ++c)
            tbwBrowse->removeCellWidget(r, c);
    tbwBrowse->clear();
    tbwBrowse->setRowCount(0);
    tbwBrowse->setColumnCount(0);
}

void QDlgImportFile::fillTable()
{
    clearTable();
    {
        const QSignalBlocker block(tbwBrowse);
        if (thumbnailView)
            fillThumbnailView();
        else
            fillListView();
    }
    // Needed even though the blocker above has ended: it restores the earlier state, which on the
    // first fill is the constructor's block. Without this line clicks would not arrive.
    tbwBrowse->blockSignals(false);
}

void QDlgImportFile::fillListView()
{
    const int entries = int(folderList.size() + fileList.size());
    // 840 / 24 gives 35 rows. The column count rounds up, so 80 entries need (80 + 34) / 35 = 3
    // columns.
    const int rows = qMax(1, tbwBrowse->height() / kBrowserRowHeight);
    const int columns = (entries + rows - 1) / rows;
    tbwBrowse->setRowCount(rows);
    tbwBrowse->setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        tbwBrowse->setRowHeight(r, kBrowserRowHeight);
    int n = 0;
    auto place = [&](QTableWidgetItem *item) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        // Fills down each column before moving right. With 35 rows, entry 36 goes to row 36 % 35 =
        // 1 and column 36 / 35 = 1.
        tbwBrowse->setItem(n % rows, n / rows, item);
        ++n;
    };
    for (int i = 0; i < folderList.size(); ++i) {
        auto *item = new QTableWidgetItem(m_folderIcon, folderList[i].fileName());
        item->setData(eRoleKind, int(eEntryFolder));
        // The index points into folderList, or into fileList for the items below, so it is
        // meaningful only together with the kind.
        item->setData(eRoleIndex, i);
        place(item);
    }
    for (int i = 0; i < fileList.size(); ++i) {
        // Drops just the last suffix: "part.v2.orv" shows as "part.v2". The thumbnail view shows
        // the full file name instead.
        auto *item = new QTableWidgetItem(m_projectIcon, fileList[i].completeBaseName());
        item->setData(eRoleKind, int(eEntryFile));
        item->setData(eRoleIndex, i);
        place(item);
    }
    tbwBrowse->resizeColumnsToContents();
}

QPixmap QDlgImportFile::entryPicture(const QFileInfo &info) const
{
    // Projects are shown by the preview held in their header, other files by an image read from
    // the file. A null pixmap means there is no picture; thumbnailCell then leaves its frame empty
    // and showPopup opens nothing.
    if (isProjectMode()) {
        QProjectDoc header;
        if (!QOrvandoDoc::loadProjectDocHeader(info.absoluteFilePath(), &header))
            return {};
        return QPixmap::fromImage(header.refPreview());
    }
    // On the file opened, which may have been replaced since it was listed,
    // and as large as the import takes.
    return QPixmap::fromImage(QOrvandoPicture::image(info.absoluteFilePath(), QOrvandoPicture::processBytes,
                                                     QSize(kBrowserThumbPicture, kBrowserThumbPicture)));
}

QWidget *QDlgImportFile::thumbnailCell(const QPixmap &picture, const QString &name) const
{
    // Created without a parent; the table takes ownership when fillThumbnailView passes the cell
    // to setCellWidget.
    auto *cell = new QWidget();
    auto *layout = new QVBoxLayout(cell);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *box = new QPreview(cell);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(kBrowserThumbPicture, kBrowserThumbPicture);
    // The check also keeps the zoom from dividing by zero, as a null pixmap has no width or
    // height. The smaller ratio makes the whole picture fit: 248 x 62 gives min(0.5, 2.0) = 0.5.
    if (!picture.isNull()) {
        box->setPixmap(picture);
        box->m_fZoom = qMin(float(kBrowserThumbPicture) / float(picture.width()),
                            float(kBrowserThumbPicture) / float(picture.height()));
    }
    auto *label = new QLabel(name, cell);
    label->setFixedSize(kBrowserThumbPicture, 24);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(box, 0, Qt::AlignHCenter);
    layout->addWidget(label, 0, Qt::AlignHCenter);
    return cell;
}

void QDlgImportFile::fillThumbnailView()
{
    const int entries = int(folderList.size() + fileList.size());
    // 840 / 164 gives 5 rows, so 12 entries need (12 + 4) / 5 = 3 columns, filled downwards as in
    // the list view.
    const int rows = qMax(1, tbwBrowse->height() / kBrowserThumbHeight);
    const int columns = (entries + rows - 1) / rows;
    tbwBrowse->setRowCount(rows);
    tbwBrowse->setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        tbwBrowse->setRowHeight(r, kBrowserThumbHeight);
    for (int c = 0; c < columns; ++c)
        tbwBrowse->setColumnWidth(c, kBrowserThumbWidth);
    int n = 0;
    auto place = [&](int kind, int index, QWidget *cell) {
        // The widget only shows the entry. This item, in the same cell, holds the kind and index
        // that onClickedBrowse and goToFile read.
        auto *item = new QTableWidgetItem();
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setData(eRoleKind, kind);
        item->setData(eRoleIndex, index);
        tbwBrowse->setItem(n % rows, n / rows, item);
        tbwBrowse->setCellWidget(n % rows, n / rows, cell);
        ++n;
    };
    const QPixmap folderPicture = m_folderIcon.pixmap(kBrowserThumbPicture, kBrowserThumbPicture);
    for (int i = 0; i < folderList.size(); ++i)
        place(eEntryFolder, i, thumbnailCell(folderPicture, folderList[i].fileName()));
    for (int i = 0; i < fileList.size(); ++i) {
        // Reading each picture may take time, so the wait cursor is set around it. Override
        // cursors stack, so this pair leaves a search's own wait cursor in place.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QPixmap picture = entryPicture(fileList[i]);
        QApplication::restoreOverrideCursor();
        place(eEntryFile, i, thumbnailCell(picture, fileList[i].fileName()));
    }
}

void QDlgImportFile::clearSelection()
{
    // Selected indices refer to the current fileList, so the navigation handlers call this before
    // they list another folder.
    selectedProject.clear();
    selectedProjectIndex = -1;
    selectedFile.clear();
    selectedFileIndex = -1;
}

void QDlgImportFile::onClickedButPreview()
{
    thumbnailView = !thumbnailView;
    // Redraws from the lists already read, without going back to the disk. With both lists empty
    // just the flag changes, and the next fill follows it.
    if (!folderList.isEmpty() || !fileList.isEmpty())
        fillTable();
}

// ---------------------------------------------------------------- clicks

void QDlgImportFile::onClickedBrowse(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (level == eLevelMachines) {
        const int row = index.row();
        if (row < 0 || row >= machineFolders.size())
            return;
        machineRow = row;
        // The folder keeps its case: the file system heeds it.
        machineProjectFolder = QDir::cleanPath(QString(machineFolders[row]).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                               + QStringLiteral("/Projects"));
        currentFolder = machineProjectFolder;
        clearSelection();
        level = eLevelProjects;
        for (QPushButton *b : {butBackw, butUpper, butPreview, butFind})
            b->setEnabled(true);
        // The history is empty whenever the machine list is shown, so this entry lands at index 0
        // and matches historyPosition without moving it.
        history.append(currentFolder);
        listFolder();
        return;
    }
    QTableWidgetItem *item = tbwBrowse->item(index.row(), index.column());
    // A cell past the last entry has no item, which gives kind 0. That matches neither entry kind,
    // so a click on empty space ends in clearSelection.
    const int kind = item ? item->data(eRoleKind).toInt() : 0;
    const int i = item ? item->data(eRoleIndex).toInt() : -1;
    if (kind == eEntryFolder && i >= 0 && i < folderList.size()) {
        currentFolder = folderList[i].absoluteFilePath();
        clearSelection();
        history.append(currentFolder);
        ++historyPosition;
        if (level == eLevelFiles) {
            butBackw->setEnabled(true);
            butUpper->setEnabled(true);
        }
        listFolder();
    } else if (kind == eEntryFile && i >= 0 && i < fileList.size()) {
        selectFileEntry(i);
        // In the thumbnail view the picture is already in the cell, so the popup serves the list
        // view only.
        if (!thumbnailView)
            showPopup(index.row(), index.column(), fileList[i]);
    } else {
        clearSelection();
    }
}

void QDlgImportFile::selectFileEntry(int index)
{
    // Goes by level, while onClickedButOk goes by mode; both pick the same field because files in
    // project mode are listed only at the projects level. The index must be valid for fileList,
    // which both callers check.
    if (level == eLevelProjects) {
        selectedProject = fileList[index].absoluteFilePath();
        selectedProjectIndex = index;
    } else {
        selectedFile = fileList[index].absoluteFilePath();
        selectedFileIndex = index;
    }
}

void QDlgImportFile::showPopup(int row, int column, const QFileInfo &info)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QPixmap picture = entryPicture(info);
    QApplication::restoreOverrideCursor();
    // The old popup goes before the null check, so choosing a file without a picture doesn't leave
    // the previous file's preview standing.
    delete m_pPopup;
    m_pPopup = nullptr;
    if (picture.isNull())
        return;
    m_pPopup = new QDialog(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pPopup->setObjectName(QStringLiteral("previewPopup"));
    m_pPopup->setFixedSize(kBrowserThumbWidth, kBrowserThumbHeight);
    auto *layout = new QVBoxLayout(m_pPopup);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *box = new QPreview(m_pPopup);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(kBrowserThumbPicture, kBrowserThumbPicture);
    box->setPixmap(picture);
    box->m_fZoom = qMin(float(kBrowserThumbPicture) / float(picture.width()),
                        float(kBrowserThumbPicture) / float(picture.height()));
    layout->addWidget(box);
    int x = 0;
    // Adds up the widths including the clicked column, which puts the popup at its right edge: for
    // column 1 with widths 200 and 180, x is 380. Rows share one height, so row 3 in the list view
    // starts at 3 * 24 = 72.
    for (int c = 0; c <= column; ++c)
        x += tbwBrowse->columnWidth(c);
    const QPoint at = pos() + tbwBrowse->pos() + QPoint(x, row * tbwBrowse->rowHeight(row));
    m_pPopup->move(at);
    m_pPopup->show();
}

// ---------------------------------------------------------------- navigation

QString QDlgImportFile::parentFolder(const QString &folder)
{
    // Cleaning first removes a trailing slash, which QFileInfo would take as an empty file name:
    // "D:/a/b/" would give "D:/a/b" instead of "D:/a".
    const QString clean = QDir::cleanPath(folder);
    const QString up = QFileInfo(clean).path();
    return up.isEmpty() ? clean : up;
}

void QDlgImportFile::onClickedButBackw()
{
    --historyPosition;
    if (isProjectMode()) {
        // In project mode the machine list lies one step before position 0, so Back stays enabled
        // there and -1 leads to it. backToMachineList sets the position to 0 again.
        if (historyPosition < 0) {
            backToMachineList();
            return;
        }
        currentFolder = history.value(historyPosition);
        clearSelection();
        butForew->setEnabled(true);
        butUpper->setEnabled(true);
    } else {
        // Picture mode has nothing before its starting folder, so the position stops at 0 and Back
        // is switched off there.
        historyPosition = qMax(0, historyPosition);
        currentFolder = history.value(historyPosition);
        clearSelection();
        butBackw->setEnabled(historyPosition > 0);
        butForew->setEnabled(true);
        butUpper->setEnabled(!QDir(currentFolder).dirName().isEmpty());
    }
    listFolder();
}

void QDlgImportFile::onClickedButForew()
{
    if (historyPosition + 1 >= history.size())
        return;
    ++historyPosition;
    currentFolder = history[historyPosition];
    clearSelection();
    butBackw->setEnabled(historyPosition > 0);
    butUpper->setEnabled(historyPosition > 0);
    // Off at the newest entry: with three entries, stepping from 1 to 2 makes 2 < 2 false.
    butForew->setEnabled(historyPosition < history.size() - 1);
    listFolder();
}

void QDlgImportFile::onClickedButUpper()
{
    currentFolder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // In project mode Up must not climb above the machine's project folder, so from there it
    // returns to the machine list.
    if (isProjectMode() && browserSamePath(currentFolder, machineProjectFolder)) {
        backToMachineList();
        return;
    }
    // One level up, whatever the names along the path.
    currentFolder = parentFolder(currentFolder);
    clearSelection();
    if (!isProjectMode())
        butUpper->setEnabled(!QDir(currentFolder).dirName().isEmpty());
    butForew->setEnabled(false);
    listFolder();
}

// ---------------------------------------------------------------- search

void QDlgImportFile::onClickedButFind()
{
    if (ediFind->text().isEmpty())
        return;
    if (isProjectMode()) {
        // machineProjectFolder keeps its value after a return to the machine list, so the level
        // has to be checked as well.
        if (level == eLevelMachines || machineProjectFolder.isEmpty())
            return;
        m_strSearchFolder = machineProjectFolder;
    } else {
        // An empty field means the folder being browsed. Text that isn't a directory ends the call
        // here, before a search already running is disturbed.
        const QString at = ediFindAt->text().trimmed();
        if (!at.isEmpty() && !QFileInfo(at).isDir())
            return;
        m_strSearchFolder = at.isEmpty() ? currentFolder : at;
    }
    // Drops any earlier model, so one search at most reports to this dialog.
    stopSearch();
    m_pSearchModel = new QFileSystemModel(this);
    // Connected before setRootPath starts the loading, so the first report can't be missed.
    connect(m_pSearchModel, &QFileSystemModel::directoryLoaded, this, &QDlgImportFile::onDirectoryLoaded);
    m_searchView.setModel(m_pSearchModel);
    const QString root = QFileInfo(m_strSearchFolder).absoluteFilePath();
    m_pSearchModel->setRootPath(root);
    m_searchRoot = m_pSearchModel->index(root);
    m_searchView.setRootIndex(m_searchRoot);
    searchFound = false;
    m_searchTimer.start(kBrowserSearchWaitMs);
    butStop->setEnabled(true);
    // The flag allows one override cursor per search state. Starting again during a search must
    // not push a second one, as restoreCursor takes back just one.
    if (!m_bWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_bWaitCursor = true;
    }
}

bool QDlgImportFile::searchBelow(const QModelIndex &parent, const QString &name, QString *found) const
{
    // Walks depth first through the rows the model has loaded so far; folders still loading are
    // covered by a later call. The whole file name must match apart from case, folders themselves
    // don't count as hits, and *found is written only when the result is true.
    const int rows = m_pSearchModel->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex child = m_pSearchModel->index(r, 0, parent);
        if (m_pSearchModel->isDir(child)) {
            if (searchBelow(child, name, found))
                return true;
        } else if (m_pSearchModel->fileName(child).compare(name, Qt::CaseInsensitive) == 0) {
            *found = m_pSearchModel->filePath(child);
            return true;
        }
    }
    return false;
}

void QDlgImportFile::onDirectoryLoaded(const QString &path)
{
    Q_UNUSED(path);
    if (!m_pSearchModel)
        return;
    // After a hit the model is kept until its next report, which ends up here and discards it.
    if (searchFound) {
        stopSearch();
        return;
    }
    // Every folder loaded so far asks for its own sub-folders in turn.
    std::function<void(const QModelIndex &)> loadBelow = [&](const QModelIndex &parent) {
        // fetchMore works in the background, so new rows usually aren't there yet in the loop
        // below. Their arrival raises directoryLoaded again, and the next pass goes one level
        // deeper.
        if (m_pSearchModel->canFetchMore(parent))
            m_pSearchModel->fetchMore(parent);
        for (int r = 0; r < m_pSearchModel->rowCount(parent); ++r) {
            const QModelIndex child = m_pSearchModel->index(r, 0, parent);
            if (m_pSearchModel->isDir(child))
                loadBelow(child);
        }
    };
    loadBelow(m_searchRoot);
    QString name = ediFind->text();
    // Lets the user leave out the suffix in project mode: "Job" becomes "Job.orv", and "Job.orv"
    // stays unchanged.
    if (isProjectMode() && !name.contains(QStringLiteral(".orv")))
        name += QStringLiteral(".orv");
    QString found;
    if (!searchBelow(m_searchRoot, name, &found)) {
        // Each loaded folder without a match buys another full wait, so a large tree isn't
        // reported as not found while it is still loading.
        m_searchTimer.start(kBrowserSearchWaitMs);
        return;
    }
    searchFound = true;
    // goToFile jumps to a folder without entering it in the history, so Back and Forward are
    // switched off after the jump.
    butForew->setEnabled(false);
    butBackw->setEnabled(false);
    butUpper->setEnabled(true);
    goToFile(found);
    // Without this the pending timeout would announce "not found" after the file had been shown.
    m_searchTimer.stop();
    butStop->setEnabled(false);
    restoreCursor();
}

void QDlgImportFile::goToFile(const QString &path)
{
    const QFileInfo info(path);
    currentFolder = info.absolutePath();
    listFolder();
    for (int i = 0; i < fileList.size(); ++i) {
        if (!browserSamePath(fileList[i].absoluteFilePath(), info.absoluteFilePath()))
            continue;
        selectFileEntry(i);
        for (int r = 0; r < tbwBrowse->rowCount(); ++r)
            for (int c = 0; c < tbwBrowse->columnCount(); ++c) {
                QTableWidgetItem *item = tbwBrowse->item(r, c);
                // The cell position depends on the view, so the entry is found by the kind and
                // index stored in its item, not by calculation.
                if (item && item->data(eRoleKind).toInt() == eEntryFile && item->data(eRoleIndex).toInt() == i) {
                    tbwBrowse->setCurrentItem(item);
                    if (!thumbnailView)
                        showPopup(r, c, fileList[i]);
                    return;
                }
            }
        return;
    }
}

void QDlgImportFile::onTimeOutFind()
{
    // Done before the message, so the user doesn't face it with a wait cursor.
    restoreCursor();
    butStop->setEnabled(false);
    // The search goes on: a folder loaded later may still hold the file.
    QImportMessage::information(this, tr("Orvando"), tr("File non trovato"));
}

void QDlgImportFile::onClickedButStopFind()
{
    restoreCursor();
    butStop->setEnabled(false);
    m_searchTimer.stop();
    stopSearch();
}

void QDlgImportFile::stopSearch()
{
    if (!m_pSearchModel)
        return;
    // The model lives on until the event loop deletes it. Disconnecting now keeps its late reports
    // from reaching onDirectoryLoaded, where they could be taken for those of a newer search. The
    // timer and cursor are left to the callers.
    disconnect(m_pSearchModel, nullptr, this, nullptr);
    m_searchView.setModel(nullptr);
    // Possibly inside its own signal.
    m_pSearchModel->deleteLater();
    m_pSearchModel = nullptr;
    m_searchRoot = QModelIndex();
}

void QDlgImportFile::restoreCursor()
{
    if (!m_bWaitCursor)
        return;
    QApplication::restoreOverrideCursor();
    m_bWaitCursor = false;
}

// ---------------------------------------------------------------- buttons

void QDlgImportFile::onClickedButOk()
{
    if (isProjectMode()) {
        if (selectedProject.isEmpty()) {
            QImportMessage::information(this, tr("Importa Disegno"), tr("Selezionare un progetto dalla lista"));
            return;
        }
        // The result isn't needed here: importFile closes the dialog itself on success, and
        // otherwise the browser stays open with its selection.
        importFile(selectedProject);
    } else {
        if (selectedFile.isEmpty()) {
            QImportMessage::information(this, tr("Importa Disegno"), tr("Selezionare un file dalla lista"));
            return;
        }
        importFile(selectedFile);
    }
}

void QDlgImportFile::onClickedButExit()
{
    // Ends with 0, as opposed to the 1 importFile uses, so the caller can tell that nothing was
    // imported.
    done(0);
}

void QDlgImportFile::onClickedButHelp()
{
    m_pHelp->display(m_strHelp);
}
