#include "qscsview.h"

#include "projectwindow/qprojectchildwindow.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>

QScsView::QScsView(QGraphicsScene *scene, QProjectChildWindow *window)
    : QGraphicsView(scene, window)
    , m_pWindow(window)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    // The drawing view scrolls the column; it never scrolls by itself.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSceneRect(0, 0, 1, 1);
    m_pToolTip = new QLabel(nullptr, Qt::ToolTip);
    m_pToolTip->hide();
}

QScsView::~QScsView()
{
    clearUndo(true);
    delete m_pToolTip;
}

void QScsView::setScs(QProjectScs *model, const QSize &size)
{
    m_pModel = model;
    m_size = size;
    m_nClusters = m_nLinesPerCluster > 0 ? size.height() / m_nLinesPerCluster : 0;
}

void QScsView::loadScsResources(QProjectScs *model, const QSize &size)
{
    m_pModel = model;
    m_size = size;
    if (model)
        m_nLinesPerCluster = qMax(1, model->linesPerCluster);
    m_nClusters = size.height() / m_nLinesPerCluster;
    // The column's pictures and names from the machine description come
    // with the column's painting.
}

void QScsView::alignClusters(int lines)
{
    const int oldClusters = m_nClusters;
    m_size.setHeight(lines);
    m_nClusters = m_nLinesPerCluster > 0 ? lines / m_nLinesPerCluster : 0;
    if (m_pModel && m_nClusters <= oldClusters)
        m_pModel->alignClusters(m_nClusters);
}

void QScsView::resizeScs(int newLines, int, bool, bool)
{
    // The model is remapped with the column's resize rules; until then the
    // column only takes the new line count.
    m_size.setHeight(newLines);
    const int lpc = m_nLinesPerCluster;
    m_nClusters = lpc > 0 ? newLines / lpc : 0;
}

int QScsView::undo(int lines)
{
    if (m_listUndo.isEmpty() || !m_pModel)
        return 0;
    m_listRedo.append(new QProjectScs(*m_pModel));
    QProjectScs *copy = m_listUndo.takeLast();
    *m_pModel = *copy;
    delete copy;
    m_size.setHeight(lines);
    return 1;
}

int QScsView::redo(int lines)
{
    if (m_listRedo.isEmpty() || !m_pModel)
        return 0;
    m_listUndo.append(new QProjectScs(*m_pModel));
    QProjectScs *copy = m_listRedo.takeLast();
    *m_pModel = *copy;
    delete copy;
    m_size.setHeight(lines);
    return 1;
}

void QScsView::clearUndo(bool clear)
{
    if (!clear)
        return;
    qDeleteAll(m_listUndo);
    m_listUndo.clear();
    qDeleteAll(m_listRedo);
    m_listRedo.clear();
}

void QScsView::slotDrawViewVScrollValueChanged(int value)
{
    m_nVScroll = value;
    if (scene())
        scene()->update();
    viewport()->update();
}

void QScsView::slotDrawViewChangedZoom(const qint32 zoom)
{
    m_fZoom = float(zoom);
}

void QScsView::drawForeground(QPainter *, const QRectF &)
{
    // The column's items are painted with the column's own drawing rules.
}

int QScsView::scsFramework() const
{
    // The elaborated lines while the command rows, the stitch or the
    // yarn-guide plane are shown; the drawing lines otherwise.
    if (m_pWindow && (m_pWindow->isCommandMode() || m_pWindow->currentPlane() == 5 || m_pWindow->currentPlane() == 6))
        return 3;
    return 1;
}
