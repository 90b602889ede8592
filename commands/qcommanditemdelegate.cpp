/*
 * Turns a content code into pixels for one grid cell. The view supplies the code, paint adds the
 * highlight from the project data, and paintCell lays down background, icon and wash in that
 * order, each step covering what lies under it. The icon follows from the code together with the
 * current zoom, so the zoom has to be set before a paint; the cell's rectangle comes from the
 * caller, not from the stored size. Squeezed icons are shared between paints.
 */
#include "qcommanditemdelegate.h"

#include "qcommandview.h"

#include "qmaccommand.h"
#include "qmachineinfo.h"
#include "qorvandocom.h"
#include "qprojectdoc.h"

#include <QPainter>

namespace {
const QColor kHighlight(Qt::yellow);
const QColor kHighlightWash(255, 255, 0, 150);
constexpr int kHighlightFrame = 3;
const QColor kPointBackground(230, 250, 250);
const QColor kStepBackground(230, 250, 230);
// A mark or state the device has no picture for: the device answers with a
// null pixmap, as it does for the original value.
constexpr quint32 kNoMark = 0xff;
constexpr quint32 kNoState = 0xffff;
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

quint32 QCommandItemDelegate::iconCode(int mark, int state)
{
    // The state is stored plus one so that -1 fits the low 16 bits: mark 3 with state 5 gives
    // 0x80030006, with state -1 it gives 0x80030000. Marks outside 0 to 254 and states outside -1
    // to 65533 become the filler values, so they cannot spill into the flag bits.
    const quint32 m = mark >= 0 && mark < int(kNoMark) ? quint32(mark) : kNoMark;
    const quint32 s = state >= -1 && state < int(kNoState) - 1 ? quint32(state + 1) : kNoState;
    return kPresent | (m << 16) | s;
}

QPixmap QCommandItemDelegate::iconOf(const QMacDeviceInfo *device, quint32 code) const
{
    if (!(code & kPresent))
        return QPixmap();
    // Tested before the flags, so below this zoom all present codes of a device show the same
    // colour picture.
    if (m_fZoom < QOrvandoCom::m_nCmdIconMinZoomFactor)
        return device->pixmapColor();
    if (code & kDefaultOnly)
        return device->pixmapDefault();
    QPixmap p;
    if (code & kIdle) {
        p = device->pixmapIdle();
    } else {
        const int mark = int((code >> 16) & 0xff);
        const int state = int(code & 0xffff) - 1;
        p = device->pixmap(mark, state);
        // A state without a picture falls back to the mark alone; if that has none either, the
        // default picture is used.
        if (p.isNull() && state != -1)
            p = device->pixmap(mark, -1);
    }
    return p.isNull() ? device->pixmapDefault() : p;
}

void QCommandItemDelegate::drawPixmap(QPainter *painter, const QRect &cell, const QPixmap &pixmap) const
{
    if (pixmap.isNull())
        return;
    const QPixmap *shown = &pixmap;
    if (pixmap.height() > cell.height()) {
        // The pixmap's cache key takes part, so a changed source picture is scaled anew instead of
        // finding the old result.
        const quint64 key = (quint64(pixmap.cacheKey()) << 24) ^ (quint64(cell.width() & 0xfff) << 12)
                            ^ quint64(cell.height() & 0xfff);
        auto it = m_scaled.find(key);
        if (it == m_scaled.end()) {
            // Emptied before the insert; clearing afterwards would invalidate the iterator used
            // below.
            if (m_scaled.size() > 512)
                m_scaled.clear();
            it = m_scaled.insert(key, pixmap.scaled(cell.width(), qMax(1, cell.height()), Qt::IgnoreAspectRatio,
                                                    Qt::FastTransformation));
        }
        shown = &it.value();
    }
    painter->drawPixmap(cell.left(), cell.top() + (cell.height() - shown->height()) / 2, *shown);
}

void QCommandItemDelegate::paintCell(QPainter *painter, const QRect &cell, const QMacDeviceInfo *device,
                                     quint32 code, bool highlighted) const
{
    QColor background(Qt::white);
    if (device->kind() == 1)
        background = kPointBackground;
    else if (device->kind() >= 2 && device->kind() <= 4)
        background = kStepBackground;
    // An empty cell has no opaque icon to show through, so its highlight is the solid colour
    // instead of the wash.
    painter->fillRect(cell, highlighted && !(code & kPresent) ? kHighlight : background);
    if (code & kPresent) {
        drawPixmap(painter, cell, iconOf(device, code));
        if (highlighted)
            paintHighlight(painter, cell, false);
    }
}

void QCommandItemDelegate::paintHighlight(QPainter *painter, const QRect &area, bool framed)
{
    painter->fillRect(area, kHighlightWash);
    if (!framed)
        return;
    // At most half the shorter side, so opposite bars do not overlap: an area of 33 by 5 gets bars
    // of 2, one of 33 by 33 gets bars of 3.
    const int f = qMin(kHighlightFrame, qMin(area.width(), area.height()) / 2);
    painter->fillRect(QRect(area.left(), area.top(), area.width(), f), kHighlight);
    painter->fillRect(QRect(area.left(), area.bottom() - f + 1, area.width(), f), kHighlight);
    painter->fillRect(QRect(area.left(), area.top(), f, area.height()), kHighlight);
    painter->fillRect(QRect(area.right() - f + 1, area.top(), f, area.height()), kHighlight);
}

void QCommandItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    if (!m_pCatalogue || !m_pProjectDoc)
        return;
    const QMacDeviceInfo *device = m_pCatalogue->refDeviceInfo(index.column());
    if (!device)
        return;
    const int row = index.row();
    const bool highlighted = index.column() == m_pProjectDoc->highlightColumn || row == m_pProjectDoc->selectedStepRow;
    paintCell(painter, option.rect, device, m_pView->cellContent(index.column(), row), highlighted);
}
