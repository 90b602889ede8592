#include "qschemeview.h"

#include "projectwindow/qprojectchildwindow.h"

#include <QPainter>

QSchemeView::QSchemeView(QGraphicsScene *scene, QProjectChildWindow *window, int itemX, int itemWidth)
    : QGraphicsView(scene, window)
    , m_pWindow(window)
    , m_frame(this)
    , m_nItemX(itemX)
    , m_nItemWidth(itemWidth)
    , m_font(QSideColumnFrame::labelFont())
{
}

QSchemeView::~QSchemeView() = default;

void QSchemeView::setScheme(QProjectScheme *model, const QSize &size)
{
    m_pModel = model;
    m_frame.setDrawingSize(size);
    m_nReferenceLines = size.height();
    // Divides by the model's lines per cluster without storing it.
    m_frame.countClusters(m_pModel ? m_pModel->linesPerCluster : 0);
}

void QSchemeView::loadSchemeResources(QProjectScheme *model, const QSize &size)
{
    m_pModel = model;
    m_frame.setDrawingSize(size);
    m_nReferenceLines = size.height();
    if (model)
        m_frame.takeLinesPerCluster(model->linesPerCluster);
    m_frame.countClusters(m_frame.linesPerCluster());
    // The column's pictures and names from the machine description come
    // with the column's painting.
}

void QSchemeView::alignClusters(int lines)
{
    const int oldLines = m_nReferenceLines;
    m_frame.setLines(lines);
    m_nReferenceLines = lines;
    m_frame.countClusters(m_pModel ? m_pModel->linesPerCluster : 0);
    // The scheme aligns on the line count itself.
    if (m_pModel && lines <= oldLines)
        m_pModel->alignClusters(lines);
}

void QSchemeView::resizeScheme(int newLines, int, bool, bool)
{
    // The model is remapped with the column's resize rules; until then the
    // column only takes the new line count.
    m_frame.setLines(newLines);
    m_frame.countClusters(m_pModel ? m_pModel->linesPerCluster : 0);
}

int QSchemeView::undo(int lines)
{
    if (!m_history.undo(m_pModel))
        return 0;
    m_frame.setLines(lines);
    return 1;
}

int QSchemeView::redo(int lines)
{
    if (!m_history.redo(m_pModel))
        return 0;
    m_frame.setLines(lines);
    return 1;
}

void QSchemeView::clearUndo(bool clear)
{
    if (clear)
        m_history.clear();
}

void QSchemeView::slotDrawViewVScrollValueChanged(int value)
{
    m_frame.followVScroll(value);
}

void QSchemeView::slotDrawViewChangedZoom(const qint32 zoom)
{
    m_frame.followZoom(zoom);
}

void QSchemeView::drawForeground(QPainter *, const QRectF &)
{
    // The column's items are painted with the column's own drawing rules.
}

int QSchemeView::schemeMode() const
{
    return QSideColumnFrame::readingMode(m_pWindow);
}
