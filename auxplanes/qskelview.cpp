#include "qskelview.h"

#include "projectwindow/qprojectchildwindow.h"

#include <QPainter>

QSkelView::QSkelView(QGraphicsScene *scene, QProjectChildWindow *window)
    : QGraphicsView(scene, window)
    , m_pWindow(window)
    , m_frame(this)
    , m_font(QSideColumnFrame::labelFont())
{
}

QSkelView::~QSkelView() = default;

void QSkelView::setSkel(QProjectSkel *model, const QSize &size)
{
    m_pModel = model;
    m_frame.setDrawingSize(size);
    // Divides by the model's lines per cluster without storing it.
    m_frame.countClusters(m_pModel ? m_pModel->linesPerCluster : 0);
}

void QSkelView::loadSkelResources(QProjectSkel *model, const QSize &size)
{
    m_pModel = model;
    m_frame.setDrawingSize(size);
    if (model)
        m_frame.takeLinesPerCluster(model->linesPerCluster);
    m_frame.countClusters(m_frame.linesPerCluster());
    // The column's pictures and names from the machine description come
    // with the column's painting.
}

void QSkelView::alignClusters(int lines)
{
    const int oldClusters = m_frame.clusterCount();
    m_frame.setLines(lines);
    const int clusters = m_frame.countClusters(m_pModel ? m_pModel->linesPerCluster : 0);
    // The skeleton aligns on the cluster count.
    if (m_pModel && clusters <= oldClusters)
        m_pModel->alignClusters(clusters);
}

void QSkelView::resizeSkel(int newLines, int, bool, bool)
{
    // The model is remapped with the column's resize rules; until then the
    // column only takes the new line count.
    m_frame.setLines(newLines);
    m_frame.countClusters(m_pModel ? m_pModel->linesPerCluster : 0);
}

int QSkelView::undo(int lines)
{
    if (!m_history.undo(m_pModel))
        return 0;
    m_frame.setLines(lines);
    return 1;
}

int QSkelView::redo(int lines)
{
    if (!m_history.redo(m_pModel))
        return 0;
    m_frame.setLines(lines);
    return 1;
}

void QSkelView::clearUndo(bool clear)
{
    if (clear)
        m_history.clear();
}

void QSkelView::slotDrawViewVScrollValueChanged(int value)
{
    m_frame.followVScroll(value);
}

void QSkelView::slotDrawViewChangedZoom(const qint32 zoom)
{
    m_frame.followZoom(zoom);
}

void QSkelView::drawForeground(QPainter *, const QRectF &)
{
    // The column's items are painted with the column's own drawing rules.
}

int QSkelView::skelMode() const
{
    return QSideColumnFrame::readingMode(m_pWindow);
}
