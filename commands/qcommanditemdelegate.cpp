#include "qcommanditemdelegate.h"

#include "qcommandview.h"

#include "qmaccommand.h"
#include "qmachineinfo.h"
#include "qorvandocom.h"
#include "qprojectdoc.h"

#include <QPainter>

namespace {
const QColor kHighlight(Qt::yellow);
const QColor kPointBackground(230, 250, 250);
const QColor kStepBackground(230, 250, 230);
} // namespace

QCommandItemDelegate::QCommandItemDelegate(QCommandView *view, QProjectDoc *projectDoc, QMacCommand *catalogue)
    : QAbstractItemDelegate(view)
    , m_pView(view)
    , m_pProjectDoc(projectDoc)
    , m_pCatalogue(catalogue)
{
    if (projectDoc)
        m_nPointFeeds = qMax(1, projectDoc->refMachineInfo()->getFeeds());
}

QCommandItemDelegate::~QCommandItemDelegate() = default;

QSize QCommandItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return m_size;
}

void QCommandItemDelegate::drawPixmap(QPainter *painter, const QRect &cell, const QPixmap &pixmap) const
{
    if (pixmap.isNull())
        return;
    const QPixmap *shown = &pixmap;
    if (pixmap.height() > cell.height()) {
        const quint64 key = (quint64(pixmap.cacheKey()) << 24) ^ (quint64(cell.width() & 0xfff) << 12)
                            ^ quint64(cell.height() & 0xfff);
        auto it = m_scaled.find(key);
        if (it == m_scaled.end()) {
            if (m_scaled.size() > 512)
                m_scaled.clear();
            it = m_scaled.insert(key, pixmap.scaled(cell.width(), qMax(1, cell.height()), Qt::IgnoreAspectRatio,
                                                    Qt::FastTransformation));
        }
        shown = &it.value();
    }
    painter->drawPixmap(cell.left(), cell.top() + (cell.height() - shown->height()) / 2, *shown);
}

void QCommandItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!m_pCatalogue || !m_pProjectDoc)
        return;
    QMacDeviceInfo *device = m_pCatalogue->refDeviceInfo(index.column());
    if (!device)
        return;
    const QRect &cell = option.rect;
    const int row = index.row();
    const int last = index.model()->rowCount() - 1;
    const int step = last - row;

    QColor background(Qt::white);
    if (index.column() == m_pProjectDoc->highlightColumn || row == m_pProjectDoc->selectedStepRow)
        background = kHighlight;
    else if (device->kind() == 1)
        background = kPointBackground;
    else if (device->kind() >= 2 && device->kind() <= 4)
        background = kStepBackground;
    painter->fillRect(cell, background);

    switch (device->kind()) {
    case 1:
        if (m_pView->hasPointInRow(device->type(), row))
            drawPixmap(painter, cell, m_fZoom < QOrvandoCom::m_nCmdIconMinZoomFactor ? device->pixmapColor()
                                                                                     : device->pixmapDefault());
        break;
    case 2:
        if (m_pView->hasStripCommand(device->type(), step))
            drawPixmap(painter, cell, m_pView->stripCommandPixmap(device->type(), step, device));
        break;
    case 3:
        if (m_pView->hasStepCommand(device->type(), step))
            drawPixmap(painter, cell, m_pView->stepCommandPixmap(device->type(), step, device));
        break;
    default:
        break;
    }
}
