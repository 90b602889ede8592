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

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kCellWidth = 132;
constexpr int kCellHeight = 160;
const QSize kPictureSize(112, 120);

int thumbnailRows(const QTableWidget *table)
{
    return qMax(1, table->height() / kCellHeight);
}

QWidget *createPreviewCell()
{
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setSpacing(0);
    auto *picture = new QLabel(cell);
    picture->setFrameShape(QFrame::Box);
    picture->setFixedSize(kPictureSize);
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto *name = new QLabel(cell);
    name->setFixedSize(124, 24);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    layout->addWidget(name);
    return cell;
}

} // namespace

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
    if (!m_bBrowserMode) {
        // A picture wider or taller than the panel is made smaller to fit.
        const QSize room = m_ui.labPlaneCyl->contentsRect().size();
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

void QDlgProjectBrowserConc::clearPreviewTable()
{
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
        for (const QFileInfo &e : entries)
            if (!e.isDir())
                m_thumbFiles.append(e);
        if (m_thumbFiles.isEmpty()) {
            clearPreviewTable();
        } else {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const QSignalBlocker blocker(table);
            table->setUpdatesEnabled(false);
            clearPreviewTable();
            const int rows = thumbnailRows(table);
            const int count = int(m_thumbFiles.size());
            const int columns = (count + rows - 1) / rows;
            table->setRowCount(rows);
            table->setColumnCount(columns);
            for (int r = 0; r < rows; ++r)
                table->setRowHeight(r, kCellHeight);
            QDocHeader header;
            for (int c = 0; c < columns; ++c) {
                table->setColumnWidth(c, kCellWidth);
                for (int r = 0; r < rows; ++r) {
                    const int i = c * rows + r;
                    auto *item = new QTableWidgetItem(0);
                    table->setItem(r, c, item);
                    if (i >= count) {
                        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
                        continue;
                    }
                    item->setData(Qt::UserRole, 1);
                    item->setData(Qt::UserRole + 1, i);
                    QWidget *cell = createPreviewCell();
                    auto *picture = static_cast<QLabel *>(cell->layout()->itemAt(0)->widget());
                    auto *name = static_cast<QLabel *>(cell->layout()->itemAt(1)->widget());
                    const QFileInfo &file = m_thumbFiles.at(i);
                    name->setText(file.fileName());
                    QString why;
                    if (QOrvDocFile::loadProjectHeader(file.absoluteFilePath(), header, &why)) {
                        const QImage &preview = header.refPreview();
                        if (!preview.isNull())
                            picture->setPixmap(QPixmap::fromImage(
                                preview.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
                    } else {
                        cell->setToolTip(why);
                    }
                    table->setCellWidget(r, c, cell);
                }
            }
            table->setUpdatesEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    }
    table->show();
}

void QDlgProjectBrowserConc::onClickedBrowsePrev(const QModelIndex &index)
{
    m_strSelectedProject.clear();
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
