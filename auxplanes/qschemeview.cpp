#include "qschemeview.h"

#include "projectwindow/qprojectchildwindow.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>

QSchemeView::QSchemeView(QGraphicsScene *scene, QProjectChildWindow *window, int itemX, int itemWidth)
    : QGraphicsView(scene, window)
    , m_pWindow(window)
    , m_nItemX(itemX)
    , m_nItemWidth(itemWidth)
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

QSchemeView::~QSchemeView()
{
    clearUndo(true);
    delete m_pToolTip;
}

void QSchemeView::setScheme(QProjectScheme *model, const QSize &size)
{
    m_pModel = model;
    m_size = size;
    m_nReferenceLines = size.height();
    m_nClusters = (m_pModel ? m_pModel->linesPerCluster : 0) > 0 ? size.height() / (m_pModel ? m_pModel->linesPerCluster : 0) : 0;
}

void QSchemeView::loadSchemeResources(QProjectScheme *model, const QSize &size)
{
    m_pModel = model;
    m_size = size;
    m_nReferenceLines = size.height();
    if (model)
        m_nLinesPerCluster = qMax(1, model->linesPerCluster);
    m_nClusters = size.height() / m_nLinesPerCluster;
    // The column's pictures and names from the machine description come
    // with the column's painting.
}

void QSchemeView::alignClusters(int lines)
{
    const int oldLines = m_nReferenceLines;
    m_size.setHeight(lines);
    m_nReferenceLines = lines;
    const int lpc = m_pModel ? m_pModel->linesPerCluster : 0;
    m_nClusters = lpc > 0 ? lines / lpc : 0;
    if (m_pModel && lines <= oldLines)
        m_pModel->alignClusters(lines);
}

void QSchemeView::resizeScheme(int newLines, int, bool, bool)
{
    // The model is remapped with the column's resize rules; until then the
    // column only takes the new line count.
    m_size.setHeight(newLines);
    const int lpc = (m_pModel ? m_pModel->linesPerCluster : 0);
    m_nClusters = lpc > 0 ? newLines / lpc : 0;
}

int QSchemeView::undo(int lines)
{
    if (m_listUndo.isEmpty() || !m_pModel)
        return 0;
    m_listRedo.append(new QProjectScheme(*m_pModel));
    QProjectScheme *copy = m_listUndo.takeLast();
    *m_pModel = *copy;
    delete copy;
    m_size.setHeight(lines);
    return 1;
}

int QSchemeView::redo(int lines)
{
    if (m_listRedo.isEmpty() || !m_pModel)
        return 0;
    m_listUndo.append(new QProjectScheme(*m_pModel));
    QProjectScheme *copy = m_listRedo.takeLast();
    *m_pModel = *copy;
    delete copy;
    m_size.setHeight(lines);
    return 1;
}

void QSchemeView::clearUndo(bool clear)
{
    if (!clear)
        return;
    qDeleteAll(m_listUndo);
    m_listUndo.clear();
    qDeleteAll(m_listRedo);
    m_listRedo.clear();
}

void QSchemeView::slotDrawViewVScrollValueChanged(int value)
{
    m_nVScroll = value;
    if (scene())
        scene()->update();
    viewport()->update();
}

void QSchemeView::slotDrawViewChangedZoom(const qint32 zoom)
{
    m_fZoom = float(zoom);
}

void QSchemeView::drawForeground(QPainter *, const QRectF &)
{
    // The column's items are painted with the column's own drawing rules.
}

int QSchemeView::schemeMode() const
{
    // The elaborated lines while the command rows, the stitch or the
    // yarn-guide plane are shown; the drawing lines otherwise.
    if (m_pWindow && (m_pWindow->isCommandMode() || m_pWindow->currentPlane() == 5 || m_pWindow->currentPlane() == 6))
        return 3;
    return 1;
}
