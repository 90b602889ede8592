// The project information panel, the preview of the project chosen in the
// tree and the thumbnails of a folder: all read from the headers that the
// project files carry (names, sizes and a preview picture), never by
// loading a project.

#include "qdlgprojectbrowserconc.h"

#include "qdocheader.h"
#include "qorvandocom.h"
#include "qorvandoregistry.h"
#include "qorvdocfile.h"
#include "qpreview.h"
#include "qthumbnaildelegate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// About a frame: the longest the dialog leaves the user waiting between
// slices of pictures read while idle.
constexpr qint64 kThumbSliceMs = 16;

// The number of rows that fit the table's present height. Filling, loading and clicking all use it
// to turn a file's position into a cell or back, and the floor of 1 keeps the divisions by it
// valid when the table is lower than one cell.
int thumbnailRows(const QTableWidget *table)
{
    return qMax(1, table->height() / QThumbnailDelegate::kCellHeight);
}

} // namespace

// On failure the panel keeps what it showed, and the false result tells onClickedBrowsePrev to
// leave no project selected.
bool QDlgProjectBrowserConc::loadProjectHeader(const QString &path)
{
    QDocHeader header;
    if (!QOrvDocFile::loadProjectHeader(path, header))
        return false;
    showProjectInfo(header);
    return true;
}

void QDlgProjectBrowserConc::showProjectInfo(const QDocHeader &header)
{
    m_ui.edrName->setText(header.getDocName());
    m_ui.edrGauge->setText(QString::number(header.gauge));
    m_ui.edrDiametro->setText(QString::number(header.diameter));
    m_ui.edrCad->setText(header.getNameCfg() == QLatin1String("LIN7-8-4") ? QStringLiteral("4/8")
                                                                          : QStringLiteral(" 8 "));
    m_ui.edrAghi->setText(QString::number(header.needles));
    m_ui.edrRanghi->setText(QString::number(header.ranks));
    m_strProjMachineName = header.getMachineName();
    m_strProjCfgName = header.getNameCfg();
    // In thumbnail mode the large preview is hidden, so only the fields are filled.
    if (!m_bBrowserMode) {
        // A picture wider or taller than the panel is made smaller to fit.
        const QSize room = m_ui.labPlaneCyl->contentsRect().size();
        // The aspect ratio is kept: a 600 x 300 picture in a room of 300 x 200 becomes 300 x 150.
        // One that already fits is never enlarged.
        QImage picture = header.refPreview();
        if (picture.width() > room.width() || picture.height() > room.height())
            picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_ui.labPlaneCyl->setPixmap(QPixmap::fromImage(picture));
    }
}

void QDlgProjectBrowserConc::clearProjectInfo()
{
    for (QLineEdit *e : {m_ui.edrName, m_ui.edrGauge, m_ui.edrDiametro, m_ui.edrCad, m_ui.edrAghi, m_ui.edrRanghi})
        e->clear();
    m_ui.labPlaneCyl->cleanImage();
}

// The table is not shown here when thumbnails are switched on: fillPreviewTable does that as its
// last step.
void QDlgProjectBrowserConc::onClickedButPreview()
{
    clearProjectInfo();
    if (m_bBrowserMode) {
        m_bBrowserMode = false;
        m_ui.tbwBrowsePrev->hide();
        m_ui.labPlaneCyl->show();
    } else {
        m_ui.labPlaneCyl->hide();
        m_bBrowserMode = true;
    }
    m_ui.stackedWidget->setCurrentIndex(m_bBrowserMode ? 1 : 0);
    m_ui.stackedWidget->setVisible(true);
    refreshProjBrowser();
}

// The queue goes together with the cells, since its numbers refer to them. m_thumbFiles must stay
// untouched: fillPreviewTable calls this after listing the files and builds the new cells from
// that list. A timer still running stops itself at its next slice, finding the queue empty.
void QDlgProjectBrowserConc::clearPreviewTable()
{
    m_thumbPending.clear();
    m_ui.tbwBrowsePrev->clear();
    m_ui.tbwBrowsePrev->setRowCount(0);
    m_ui.tbwBrowsePrev->setColumnCount(0);
}

void QDlgProjectBrowserConc::fillPreviewTable()
{
    if (!m_bBrowserMode)
        return;
    QTableWidget *table = m_ui.tbwBrowsePrev;
    if (!m_strThumbFolder.isEmpty() && QFileInfo(m_strThumbFolder).isDir()) {
        const QFileInfoList entries = QDir(m_strThumbFolder)
                                          .entryInfoList(m_projNameFilters,
                                                         QDir::Files | QDir::AllDirs | QDir::CaseSensitive
                                                             | QDir::NoDotAndDotDot,
                                                         QDir::Name);
        m_thumbFiles.clear();
        // QDir::AllDirs lets folders through whatever the name filters say, so they are dropped
        // here.
        for (const QFileInfo &e : entries)
            if (!e.isDir())
                m_thumbFiles.append(e);
        if (m_thumbFiles.isEmpty()) {
            clearPreviewTable();
        } else {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Also covers the first pictures loaded below, so the table's own signals stay silent
            // until the grid is complete.
            const QSignalBlocker blocker(table);
            table->setUpdatesEnabled(false);
            clearPreviewTable();
            const int rows = thumbnailRows(table);
            const int count = int(m_thumbFiles.size());
            // Rounded up so that the last files get a column: 7 files in 3 rows give (7 + 2) / 3 =
            // 3 columns.
            const int columns = (count + rows - 1) / rows;
            table->setRowCount(rows);
            table->setColumnCount(columns);
            for (int r = 0; r < rows; ++r)
                table->setRowHeight(r, QThumbnailDelegate::kCellHeight);
            // Each item is made whole before the table takes it: filled in
            // place, every field would tell the view of a change.
            for (int c = 0; c < columns; ++c) {
                table->setColumnWidth(c, QThumbnailDelegate::kCellWidth);
                for (int r = 0; r < rows; ++r) {
                    // Files run down each column, then on to the next: with 3 rows, row 0 of
                    // column 2 holds file 6. loadThumbnail inverts this (6 % 3 = 0, 6 / 3 = 2),
                    // and the click handlers repeat it, so the formulas must change together.
                    const int i = c * rows + r;
                    auto *item = new QTableWidgetItem(0);
                    if (i >= count) {
                        // The cells left over in the last column, 7 and 8 in the example of 7
                        // files, have no file behind them and cannot be selected.
                        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
                    } else {
                        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                        item->setData(Qt::UserRole, 1);
                        item->setData(Qt::UserRole + 1, i);
                        item->setText(m_thumbFiles.at(i).fileName());
                        m_thumbPending.append(i);
                    }
                    table->setItem(r, c, item);
                }
            }
            // Back to the start before the visible columns are worked out, or the pictures of the
            // old scroll position would be read first.
            table->scrollToTop();
            table->horizontalScrollBar()->setValue(0);
            // The pictures in view now, the others while the program is idle.
            loadVisibleThumbnails();
            if (!m_thumbPending.isEmpty())
                m_pThumbTimer->start();
            table->setUpdatesEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    }
    table->show();
}

void QDlgProjectBrowserConc::loadThumbnail(int index)
{
    // Taken off the queue before the file is read: a file that fails is not tried again, and the
    // loop in loadPendingThumbnails advances at every call.
    m_thumbPending.removeOne(index);
    const int rows = thumbnailRows(m_ui.tbwBrowsePrev);
    QTableWidgetItem *item = m_ui.tbwBrowsePrev->item(index % rows, index / rows);
    if (!item || index >= m_thumbFiles.size())
        return;
    // The thumbnail the project's header carries (scaled from its preview
    // for files older than it): no project is loaded.
    QDocHeader header;
    QString why;
    if (QOrvDocFile::loadProjectThumbnail(m_thumbFiles.at(index).absoluteFilePath(), header, &why)) {
        const QImage thumbnail = header.thumbnail();
        if (!thumbnail.isNull())
            item->setData(Qt::DecorationRole, QPixmap::fromImage(thumbnail));
    } else {
        // The cell keeps its file name and gives the reason for the missing picture as its
        // tooltip.
        item->setToolTip(why);
    }
}

void QDlgProjectBrowserConc::loadVisibleThumbnails()
{
    QTableWidget *table = m_ui.tbwBrowsePrev;
    const int rows = thumbnailRows(table);
    // columnAt gives -1 where there is no column. At the left edge that becomes 0; at the right
    // edge it means the columns end before the viewport does, so the last column is taken.
    const int first = qMax(0, table->columnAt(0));
    int last = table->columnAt(table->viewport()->width() - 1);
    if (last < 0)
        last = table->columnCount() - 1;
    // Iterates over a copy, because loadThumbnail removes entries from m_thumbPending.
    const QList<int> pending = m_thumbPending;
    // Only columns are tested, as the row count was chosen to fit the height.
    for (int i : pending)
        if (i / rows >= first && i / rows <= last)
            loadThumbnail(i);
}

void QDlgProjectBrowserConc::loadPendingThumbnails()
{
    // As many as a short slice of time allows, so the dialog answers the
    // user in between and is painted once per slice, not once per few
    // pictures.
    QElapsedTimer slice;
    slice.start();
    while (!m_thumbPending.isEmpty()) {
        loadThumbnail(m_thumbPending.first());
        // Checked after the picture, so each slice loads at least one: a file that takes 40 ms
        // fills its slice alone, and the queue still shrinks.
        if (slice.elapsed() >= kThumbSliceMs)
            break;
    }
    if (m_thumbPending.isEmpty())
        m_pThumbTimer->stop();
}

void QDlgProjectBrowserConc::onClickedBrowsePrev(const QModelIndex &index)
{
    // Cleared first, so that each early return, or a header that cannot be read, leaves no project
    // selected.
    m_strSelectedProject.clear();
    // An invalid index has row and column -1 and gives a negative number here; the isValid test
    // comes before any use of it.
    const int i = thumbnailRows(m_ui.tbwBrowsePrev) * index.column() + index.row();
    if (!index.isValid() || i >= m_thumbFiles.size())
        return;
    const QFileInfo &f = m_thumbFiles.at(i);
    if (f.isDir() || !f.fileName().endsWith(QOrvandoCom::projectFilesExt()))
        return;
    m_strThumbFolder = f.absolutePath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (loadProjectHeader(f.absoluteFilePath()))
        m_strSelectedProject = f.absoluteFilePath();
    QApplication::restoreOverrideCursor();
}

// Unlike onClickedBrowsePrev, this takes the path without reading the header:
// addProjectToConcatenation reads it and reports a failure itself. The project stays selected even
// when it is refused there.
void QDlgProjectBrowserConc::onSelectedBrowsePrev(const QModelIndex &index)
{
    m_strSelectedProject.clear();
    const int i = thumbnailRows(m_ui.tbwBrowsePrev) * index.column() + index.row();
    if (!index.isValid() || i >= m_thumbFiles.size())
        return;
    const QFileInfo &f = m_thumbFiles.at(i);
    if (f.isDir() || !f.fileName().endsWith(QOrvandoCom::projectFilesExt()))
        return;
    m_strSelectedProject = f.absoluteFilePath();
    QOrvandoRegistry().setLastBrowserMode(m_bBrowserMode ? 1 : 0);
    addProjectToConcatenation(m_strSelectedProject);
}
