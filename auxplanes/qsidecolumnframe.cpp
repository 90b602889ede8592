#include "qsidecolumnframe.h"

#include "projectwindow/qprojectchildwindow.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPoint>

QSideColumnFrame::QSideColumnFrame(QGraphicsView *view)
    : m_pView(view)
{
    if (view) {
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setMouseTracking(true);
        // The drawing view scrolls the column; it never scrolls by itself.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setSceneRect(0, 0, 1, 1);
    }
    // A top-level label: the column is too narrow to hold its tooltip.
    m_pToolTip = new QLabel(nullptr, Qt::ToolTip);
    m_pToolTip->hide();
}

QSideColumnFrame::~QSideColumnFrame()
{
    delete m_pToolTip;
}

void QSideColumnFrame::takeLinesPerCluster(int lpc)
{
    m_nLinesPerCluster = qMax(1, lpc);
}

int QSideColumnFrame::countClusters(int lpc)
{
    m_nClusters = lpc > 0 ? m_size.height() / lpc : 0;
    return m_nClusters;
}

void QSideColumnFrame::followVScroll(int value)
{
    m_nVScroll = value;
    if (!m_pView)
        return;
    // The columns paint everything in the foreground of the one shared
    // scene, so updating the scene repaints all of them.
    if (m_pView->scene())
        m_pView->scene()->update();
    m_pView->viewport()->update();
}

int QSideColumnFrame::lineAt(qreal y) const
{
    if (m_fZoom <= 0.0f)
        return 0;
    return static_cast<int>((static_cast<float>(y) + static_cast<float>(m_nVScroll)) / m_fZoom);
}

int QSideColumnFrame::clusterOfLine(int line, int count, int lpc)
{
    if (lpc <= 0)
        return 0;
    return count - line / lpc;
}

int QSideColumnFrame::lineTop(int line) const
{
    return static_cast<int>(static_cast<float>(line) * m_fZoom - static_cast<float>(m_nVScroll));
}

QRect QSideColumnFrame::lineBand(int first, int last, int x, int width) const
{
    const int height = static_cast<int>(static_cast<float>(last - first + 1) * m_fZoom);
    return QRect(x, lineTop(first), width, height);
}

QRect QSideColumnFrame::clusterBand(int first, int last, int count, int lpc, int x, int width) const
{
    const int linesAbove = (count - last) * lpc;
    const int linesIn = (count - first + 1) * lpc - linesAbove;
    return QRect(x, lineTop(linesAbove), width, static_cast<int>(static_cast<float>(linesIn) * m_fZoom));
}

QVector<QSideColumnFrame::ClusterLine> QSideColumnFrame::clusterLines(int total, int lpc) const
{
    QVector<ClusterLine> result;
    const int step = static_cast<int>(static_cast<float>(lpc) * m_fZoom);
    if (step <= 0 || total < 0)
        return result;
    // Counted from the bottom line (cluster 1) up, so a part cluster at the
    // top gets the top line.
    const int n = total / step;
    int y = total % step;
    result.reserve(n + 1);
    for (int k = n; k >= 0; --k) {
        result.append({y - m_nVScroll, k + 1});
        y += step;
    }
    return result;
}

int QSideColumnFrame::readingMode(const QProjectChildWindow *window)
{
    if (window && (window->isCommandMode() || window->currentPlane() == 5 || window->currentPlane() == 6))
        return 3;
    return 1;
}

QFont QSideColumnFrame::labelFont()
{
    return QFont(QStringLiteral("Tahoma"), 8, QFont::Normal, false);
}

void QSideColumnFrame::showToolTip(const QString &html, const QPoint &globalPos)
{
    m_pToolTip->setText(html);
    m_pToolTip->adjustSize();
    m_pToolTip->move(globalPos.x() - m_pToolTip->width(), globalPos.y());
    m_pToolTip->show();
}

void QSideColumnFrame::hideToolTip()
{
    m_pToolTip->hide();
}

void QSideColumnFrame::stretchLineBytes(int newLines)
{
    m_vNewLines.clear();
    const int oldLines = m_vOldLines.size();
    if (newLines > 0 && oldLines > 0) {
        // One byte per row as a palette index that is its own blue value,
        // scaled like the drawing (nearest row), read back from blue.
        QImage image(4, oldLines, QImage::Format_Indexed8);
        QVector<QRgb> table(256);
        for (int i = 0; i < 256; ++i)
            table[i] = qRgb(0, 0, i);
        image.setColorTable(table);
        image.fill(0);
        for (int i = 0; i < oldLines; ++i)
            image.setPixel(0, i, m_vOldLines.at(i));
        const QImage scaled = image.scaled(4, newLines, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_vNewLines.reserve(newLines);
        for (int i = 0; i < newLines; ++i)
            m_vNewLines.append(static_cast<uchar>(scaled.pixel(0, i) & 0xff));
    } else if (newLines > 0) {
        m_vNewLines.fill(0, newLines);
    }
    m_vRemap = m_vNewLines;
}
