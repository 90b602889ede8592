/*
 * Paints the row, column and feed rulers beside a drawing, working in viewport pixels. The setters
 * and slots only store size, zoom, scroll and cursor; drawForeground derives the whole picture
 * from them again, so no tick is kept between paints. seriesFor picks the spacing for the kind and
 * zoom, tickSeries turns it into positions and labels, and drawTicks puts them on screen.
 * Highlights are held by the project window: a click toggles one there and painting asks for it
 * back. setRange must come first, since the initial size of -1 puts the far edge below zero and
 * yields no ticks.
 */
#include "qrulerview.h"

#include "qprojectchildwindow.h"

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

const int kLongTick = 10;
const int kShortTick = 4;
const int kAcross = -1; // a feed ruler's line spans the whole width
// Ticks this far outside the viewport are not painted (their labels could
// still reach into it); the drawing may be thousands of rows long.
const int kPaintMargin = 64;

// The step is in pixels, already multiplied by the zoom, while the length is a tick's size across
// the ruler and does not scale.
struct Series
{
    int step;
    int length;
    bool labelled;
};

} // namespace

// A parent of another type leaves the child window null; the ruler then paints no highlight and a
// click toggles nothing.
QRulerView::QRulerView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_pChildWindow(qobject_cast<QProjectChildWindow *>(parent))
    , m_penCursor(QBrush(QColor(255, 0, 0)), 1, Qt::SolidLine)
    , m_penLine(QBrush(QColor(0, 0, 0)), 1, Qt::SolidLine)
    , m_font(QStringLiteral("Tahoma"), 7, QFont::Normal, false)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The ruler never scrolls itself: scene (0, 0) stays on the viewport's
    // top left corner, so scene coordinates are viewport pixels.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One pixel is smaller than a usable viewport, so there is nothing to scroll and the alignment
    // alone decides where the origin lies.
    setSceneRect(0, 0, 1, 1);
}

QRulerView::~QRulerView() = default;

void QRulerView::setRange(const QSize &size, int kind, int feeds, const QVector<int> *labels)
{
    m_nColumns = size.width();
    m_nRows = size.height();
    m_nKind = kind;
    m_nFeeds = feeds;
    // The list is copied, so the caller's vector need not outlive the call.
    if (labels)
        m_vLabels = *labels;
}

void QRulerView::setRows(int rows)
{
    m_nRows = rows;
}

void QRulerView::trackCursor(const QRulerCursorRecord &record)
{
    // Records of another kind keep the last position but still cause a repaint.
    if (record.kind == 3) {
        m_nCursorX = record.x;
        m_nCursorY = record.y;
    }
    if (scene())
        scene()->update();
}

// The viewport itself does not move: the value is subtracted from positions while painting, so a
// new one needs a full repaint.
void QRulerView::slot_hzValueChanged(int nValue)
{
    m_nHScroll = nValue;
    updateAll();
}

void QRulerView::slot_vrValueChanged(int nValue)
{
    m_nVScroll = nValue;
    updateAll();
}

void QRulerView::slot_changedZoom(const qint32 nZoomLevel)
{
    // The drawing view's cell size is 1 to 32; anything below 1 would divide
    // by zero in the labels and the clicks.
    m_fZoom = float(qMax(1, nZoomLevel));
}

void QRulerView::updateAll()
{
    if (scene())
        scene()->update();
    viewport()->update();
}

QRectF QRulerView::fullRect() const
{
    return QRectF(viewport()->rect());
}

// Taking the exposed origin off the length keeps the far edge at cells times zoom whatever part is
// exposed: 100 rows at zoom 8 end at 800, also for a rectangle that starts at 50. Scroll is not
// included here.
QRectF QRulerView::drawingExtent(const QRectF &exposed) const
{
    QRectF extent = exposed;
    if (isVertical())
        extent.setHeight(double(m_nRows) * m_fZoom - exposed.y());
    else
        extent.setWidth(double(m_nColumns) * m_fZoom - exposed.x());
    return extent;
}

// Spacing widens as cells shrink, so that labels do not collide. On the left ruler, zoom 12 labels
// every row, 12 pixels apart; zoom 6 labels every tenth row, 60 apart, with short ticks every 6;
// zoom 2 labels every fiftieth, 100 apart, with short ticks every 10.
static QVector<Series> seriesFor(int kind, float z, int feeds)
{
    const auto steps = [z](int cells) { return int(float(cells) * z); };
    switch (kind) {
    case QRulerView::eLeft:
        if (z >= 10)
            return {{steps(1), kLongTick, true}};
        if (z > 4)
            return {{steps(10), kLongTick, true}, {steps(1), kShortTick, false}};
        return {{steps(50), kLongTick, true}, {steps(5), kShortTick, false}};
    case QRulerView::eRight:
        if (z >= 10)
            return {{steps(1), kLongTick, true}};
        if (z > 4)
            return {{steps(8), kLongTick, true}, {steps(1), kShortTick, z >= 8}};
        return {{steps(50), kLongTick, true}, {steps(5), kShortTick, false}};
    case QRulerView::eTop:
    case QRulerView::eBottom:
        if (z > 20)
            return {{steps(1), kLongTick, true}};
        if (z > 4)
            return {{steps(10), kLongTick, true}, {steps(1), kShortTick, false}};
        return {{steps(50), kLongTick, true}, {steps(5), kShortTick, false}};
    case QRulerView::eFeedLeft:
    case QRulerView::eFeedRight:
        if (z >= 10)
            return {{steps(1), kAcross, true}};
        // With feeds 0 this step is 0, which tickSeries answers with an empty series.
        return {{steps(feeds), kAcross, false}};
    default:
        return {};
    }
}

// Counts back from the far edge, where number 1 stands. With 100 rows at zoom 2 and a step of 100
// the far edge is 200: ticks fall at 200, 100 and 0, labelled 1, 51 and 101, each moved up by the
// scroll. Feed labels repeat instead: 4 feeds without a list give 1, 2, 3, 4, 1.
QVector<QRulerView::Tick> QRulerView::tickSeries(const QRectF &extent, int step, int length, bool labelled) const
{
    QVector<Tick> out;
    // A feed ruler that knows no feeds has no step; a series of step 0
    // would never end.
    if (step < 1)
        return out;
    const bool vertical = isVertical();
    const bool feedRuler = m_nKind == eFeedLeft || m_nKind == eFeedRight;
    const int farEdge = vertical ? int(extent.y() + extent.height()) : int(extent.x() + extent.width());
    if (farEdge < 0)
        return out;
    const int n = farEdge / step;
    const int scroll = vertical ? m_nVScroll : m_nHScroll;
    out.reserve(n + 1);
    for (int i = 0; i <= n; ++i) {
        Tick t;
        t.pos = farEdge - i * step - scroll;
        t.length = length;
        if (labelled) {
            if (!feedRuler)
                t.label = QString::number(double(i) * step / m_fZoom + 1.0, 'g', 6);
            else if (!m_vLabels.isEmpty())
                t.label = QString::number(m_vLabels.at(i % m_vLabels.size()));
            else if (m_nFeeds >= 1)
                t.label = QString::number(i % m_nFeeds + 1);
            // No feeds and no label list: the line without a label.
        }
        out.append(t);
    }
    return out;
}

// Builds the same series in the same order as drawForeground, so a change to one must be made in
// the other.
QVector<QRulerView::Tick> QRulerView::ticks(const QRectF &exposed) const
{
    const QRectF extent = drawingExtent(exposed);
    QVector<Tick> all;
    for (const Series &s : seriesFor(m_nKind, m_fZoom, m_nFeeds))
        all += tickSeries(extent, s.step, s.length, s.labelled);
    return all;
}

int QRulerView::highlightedRow() const
{
    return m_pChildWindow ? m_pChildWindow->highlightedRow() : -1;
}

int QRulerView::highlightedColumn() const
{
    return m_pChildWindow ? m_pChildWindow->highlightedColumn() : -1;
}

// The order matters: the white ground goes first, then cursor line and highlight, and the ticks
// last so that their labels stay readable on the yellow.
void QRulerView::drawForeground(QPainter *painter, const QRectF &)
{
    // Always laid out on the whole viewport: the geometry of the ticks and
    // the cursor line must not depend on which part happens to be exposed.
    const QRectF rect = fullRect();
    const QRectF extent = drawingExtent(rect);
    painter->save();
    painter->setPen(m_penLine);
    switch (m_nKind) {
    case eLeft:
    case eRight:
        if (extent.height() > 0 && extent.width() > 0)
            painter->fillRect(extent, Qt::white);
        drawCursorLine(painter, rect);
        drawRowHighlight(painter);
        break;
    case eFeedLeft:
    case eFeedRight:
        if (extent.height() > 0 && extent.width() > 0)
            painter->fillRect(extent, Qt::white);
        drawRowHighlight(painter);
        break;
    default:
        drawCursorLine(painter, rect);
        drawColumnHighlight(painter);
        break;
    }
    painter->setFont(m_font);
    for (const Series &s : seriesFor(m_nKind, m_fZoom, m_nFeeds))
        drawTicks(painter, tickSeries(extent, s.step, s.length, s.labelled), extent);
    painter->restore();
}

// Only the extent's long side is stretched to the drawing, so the edges used here to anchor ticks
// are still the viewport's own. A cell lies before its tick, above it or to its left, which is why
// labels sit just above the line or end at it.
void QRulerView::drawTicks(QPainter *painter, const QVector<Tick> &series, const QRectF &extent)
{
    painter->setPen(m_penLine);
    const QFontMetrics fm(m_font);
    const int size = isVertical() ? viewport()->height() : viewport()->width();
    const int left = int(extent.x());
    const int right = int(extent.x() + extent.width());
    const int top = int(extent.y());
    const int bottom = int(extent.y() + extent.height());
    for (const Tick &t : series) {
        if (t.pos < -kPaintMargin || t.pos > size + kPaintMargin)
            continue;
        const int p = t.pos;
        switch (m_nKind) {
        case eLeft:
            painter->drawLine(right - t.length, p, right, p);
            if (!t.label.isEmpty())
                painter->drawText(left + 1, p - 1, t.label);
            break;
        case eRight:
            painter->drawLine(left, p, left + t.length, p);
            if (!t.label.isEmpty())
                painter->drawText(left + 4, p - 1, t.label);
            break;
        case eTop:
            painter->drawLine(p, bottom - t.length, p, bottom);
            if (!t.label.isEmpty())
                painter->drawText(p - fm.horizontalAdvance(t.label), bottom - 5, t.label);
            break;
        case eBottom:
            painter->drawLine(p, top, p, top + t.length);
            if (!t.label.isEmpty())
                painter->drawText(p - fm.horizontalAdvance(t.label), top + 13, t.label);
            break;
        default:
            painter->drawLine(left, p, right, p);
            if (!t.label.isEmpty())
                painter->drawText(left + 4, p - 1, t.label);
            break;
        }
    }
}

// The cursor position is used as viewport pixels, without the scroll. The line stops 10 pixels
// short of the far side: on a ruler 30 high it runs from 0 to 20. The black pen is set again for
// whatever is painted next.
void QRulerView::drawCursorLine(QPainter *painter, const QRectF &rect)
{
    painter->setPen(m_penCursor);
    if (m_nKind == eTop || m_nKind == eBottom) {
        if (float(m_nCursorX) <= float(m_nColumns) * m_fZoom)
            painter->drawLine(QPointF(m_nCursorX, rect.y()), QPointF(m_nCursorX, 2 * rect.y() + rect.height() - 10));
    } else if (m_nKind == eLeft || m_nKind == eRight) {
        if (float(m_nCursorY) <= float(m_nRows) * m_fZoom)
            painter->drawLine(QPointF(rect.x(), m_nCursorY), QPointF(2 * rect.x() + rect.width() - 10, m_nCursorY));
    }
    painter->setPen(m_penLine);
}

// Highlighted rows count from 0 at the top, unlike the labels. Row 3 at zoom 8 with scroll 10
// starts at 14; QRect includes both corners, so the end is 21 and the band 8 pixels high.
void QRulerView::drawRowHighlight(QPainter *painter)
{
    const int row = highlightedRow();
    if (row == -1)
        return;
    const int z = int(m_fZoom);
    const int y0 = int(double(row) * m_fZoom - m_nVScroll);
    painter->fillRect(QRect(QPoint(0, y0), QPoint(width() - 1, y0 + z - 1)), Qt::yellow);
}

void QRulerView::drawColumnHighlight(QPainter *painter)
{
    const int column = highlightedColumn();
    if (column == -1)
        return;
    const int z = int(m_fZoom);
    const int x0 = int(double(column) * m_fZoom - m_nHScroll);
    // Only the half next to the drawing's ticks is filled: with a height of 40, the top ruler
    // paints 20 to 38 and the bottom one 0 to 18.
    const int half = height() / 2;
    const int y0 = m_nKind == eTop ? half : 0;
    const int y1 = m_nKind == eTop ? half + half - 2 : half - 2;
    painter->fillRect(QRect(QPoint(x0, y0), QPoint(x0 + z - 1, y1)), Qt::yellow);
}

// Inverts the highlight's arithmetic, so both must change together: a click at y 14 with scroll 10
// and zoom 8 gives 24 / 8, row 3.
void QRulerView::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    if (m_pChildWindow) {
        if (isVertical())
            m_pChildWindow->toggleHighlightRow(int((pos.y() + m_nVScroll) / m_fZoom));
        else
            m_pChildWindow->toggleHighlightColumn(int((pos.x() + m_nHScroll) / m_fZoom));
    }
    QGraphicsView::mousePressEvent(event);
}

void QRulerView::wheelEvent(QWheelEvent *event)
{
    // The drawing view scrolls the rulers; a ruler never scrolls on its own.
    event->ignore();
}
