#include "qscsview.h"

#include "projectwindow/qprojectchildwindow.h"

#include <QPainter>

QScsView::QScsView(QGraphicsScene *scene, QProjectChildWindow *window)
    : QGraphicsView(scene, window)
    , m_pWindow(window)
    , m_frame(this)
{
}

QScsView::~QScsView() = default;

void QScsView::setScs(QProjectScs *model, const QSize &size)
{
    m_pModel = model;
    m_frame.setDrawingSize(size);
    // Unlike the other columns, divides by the lines per cluster it stored
    // at its last resource load.
    m_frame.countClusters(m_frame.linesPerCluster());
}

void QScsView::loadScsResources(QProjectScs *model, const QSize &size)
{
    m_pModel = model;
    m_frame.setDrawingSize(size);
    if (model)
        m_frame.takeLinesPerCluster(model->linesPerCluster);
    m_frame.countClusters(m_frame.linesPerCluster());
    // The column's pictures and names from the machine description come
    // with the column's painting.
}

void QScsView::alignClusters(int lines)
{
    const int oldClusters = m_frame.clusterCount();
    m_frame.setLines(lines);
    const int clusters = m_frame.countClusters(m_frame.linesPerCluster());
    // The zones align on the cluster count.
    if (m_pModel && clusters <= oldClusters)
        m_pModel->alignClusters(clusters);
}

void QScsView::resizeScs(int newLines, int, bool, bool)
{
    // The model is remapped with the column's resize rules; until then the
    // column only takes the new line count.
    m_frame.setLines(newLines);
    m_frame.countClusters(m_frame.linesPerCluster());
}

int QScsView::undo(int lines)
{
    if (!m_history.undo(m_pModel))
        return 0;
    m_frame.setLines(lines);
    return 1;
}

int QScsView::redo(int lines)
{
    if (!m_history.redo(m_pModel))
        return 0;
    m_frame.setLines(lines);
    return 1;
}

void QScsView::clearUndo(bool clear)
{
    if (clear)
        m_history.clear();
}

void QScsView::slotDrawViewVScrollValueChanged(int value)
{
    m_frame.followVScroll(value);
}

void QScsView::slotDrawViewChangedZoom(const qint32 zoom)
{
    m_frame.followZoom(zoom);
}

void QScsView::drawForeground(QPainter *, const QRectF &)
{
    // The column's zones are painted with the column's own drawing rules.
}

int QScsView::scsFramework() const
{
    return QSideColumnFrame::readingMode(m_pWindow);
}
