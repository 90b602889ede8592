#include "qskelview.h"

#include "projectwindow/qprojectchildwindow.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>

QSkelView::QSkelView(QGraphicsScene *scene, QProjectChildWindow *window)
    : QGraphicsView(scene, window)
    , m_pWindow(window)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    // The drawing view scrolls the column; it never scrolls by itself.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSceneRect(0, 0, 1, 1);
    m_font = QFont(QStringLiteral("Tahoma"), 8, QFont::Normal, false);
    m_pToolTip = new QLabel(nullptr, Qt::ToolTip);
    m_pToolTip->hide();
}

QSkelView::~QSkelView()
{
    clearUndo(true);
    delete m_pToolTip;
}

void QSkelView::setSkel(QProjectSkel *model, const QSize &size)
{
    m_pModel = model;
    m_size = size;
    m_nClusters = (m_pModel ? m_pModel->linesPerCluster : 0) > 0 ? size.height() / (m_pModel ? m_pModel->linesPerCluster : 0) : 0;
}

void QSkelView::loadSkelResources(QProjectSkel *model, const QSize &size)
{
    m_pModel = model;
    m_size = size;
    if (model)
        m_nLinesPerCluster = qMax(1, model->linesPerCluster);
    m_nClusters = size.height() / m_nLinesPerCluster;
    // The column's pictures and names from the machine description come
    // with the column's painting.
}

void QSkelView::alignClusters(int lines)
{
    const int oldClusters = m_nClusters;
    m_size.setHeight(lines);
    const int lpc = m_pModel ? m_pModel->linesPerCluster : 0;
    m_nClusters = lpc > 0 ? lines / lpc : 0;
    if (m_pModel && m_nClusters <= oldClusters)
        m_pModel->alignClusters(m_nClusters);
}

void QSkelView::resizeSkel(int newLines, int, bool, bool)
{
    // The model is remapped with the column's resize rules; until then the
    // column only takes the new line count.
    m_size.setHeight(newLines);
    const int lpc = (m_pModel ? m_pModel->linesPerCluster : 0);
    m_nClusters = lpc > 0 ? newLines / lpc : 0;
}

int QSkelView::undo(int lines)
{
    if (m_listUndo.isEmpty() || !m_pModel)
        return 0;
    m_listRedo.append(new QProjectSkel(*m_pModel));
    QProjectSkel *copy = m_listUndo.takeLast();
    *m_pModel = *copy;
    delete copy;
    m_size.setHeight(lines);
    return 1;
}

int QSkelView::redo(int lines)
{
    if (m_listRedo.isEmpty() || !m_pModel)
        return 0;
    m_listUndo.append(new QProjectSkel(*m_pModel));
    QProjectSkel *copy = m_listRedo.takeLast();
    *m_pModel = *copy;
    delete copy;
    m_size.setHeight(lines);
    return 1;
}

void QSkelView::clearUndo(bool clear)
{
    if (!clear)
        return;
    qDeleteAll(m_listUndo);
    m_listUndo.clear();
    qDeleteAll(m_listRedo);
    m_listRedo.clear();
}

void QSkelView::slotDrawViewVScrollValueChanged(int value)
{
    m_nVScroll = value;
    if (scene())
        scene()->update();
    viewport()->update();
}

void QSkelView::slotDrawViewChangedZoom(const qint32 zoom)
{
    m_fZoom = float(zoom);
}

void QSkelView::drawForeground(QPainter *, const QRectF &)
{
    // The column's items are painted with the column's own drawing rules.
}

int QSkelView::skelMode() const
{
    // The elaborated lines while the command rows, the stitch or the
    // yarn-guide plane are shown; the drawing lines otherwise.
    if (m_pWindow && (m_pWindow->isCommandMode() || m_pWindow->currentPlane() == 5 || m_pWindow->currentPlane() == 6))
        return 3;
    return 1;
}
