#pragma once
// What the three side columns right of the drawing view (scheme, skeleton,
// SCS) have in common, kept in one piece that each column owns and
// delegates to: the view set-up, the drawing size and cluster count, the
// scroll and zoom taken from the drawing view, the rules that tie a pixel
// row of a column to a drawing line and a cluster, the tooltip label and the
// work buffers of a stretch.
//
// The vertical axis of a column is the drawing's line axis: line 0 at the
// top, one line zoom pixels high, shifted up by the drawing view's vertical
// scroll. Lines are grouped into clusters of lpc lines, numbered from 1 at
// the bottom of the drawing upwards.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QVector>

class QGraphicsView;
class QLabel;
class QPoint;
class QProjectChildWindow;
class QString;

class QSideColumnFrame
{
public:
    // A cluster line of a column: its y in the view and the number written
    // just above it (the cluster it closes from below).
    struct ClusterLine
    {
        int y;
        int number;
    };

    // Sets the view up as a side column when one is given (the drawing view
    // scrolls it, it never scrolls by itself) and creates the hidden tooltip.
    explicit QSideColumnFrame(QGraphicsView *view = nullptr);
    ~QSideColumnFrame();
    QSideColumnFrame(const QSideColumnFrame &) = delete;
    QSideColumnFrame &operator=(const QSideColumnFrame &) = delete;

    // Size: needles x lines; its height is the column's line count.
    QSize drawingSize() const { return m_size; }
    int lines() const { return m_size.height(); }
    void setDrawingSize(const QSize &size) { m_size = size; }
    void setLines(int lines) { m_size.setHeight(lines); }

    // Lines per cluster as stored at the last resource load (8 before).
    int linesPerCluster() const { return m_nLinesPerCluster; }
    // Stores a model's lines per cluster, never less than 1.
    void takeLinesPerCluster(int lpc);
    int clusterCount() const { return m_nClusters; }
    // Cluster count = lines / lpc; 0 when lpc is not positive. Returns it.
    int countClusters(int lpc);

    // Scroll and zoom, in step with the drawing view.
    int vScroll() const { return m_nVScroll; }
    float zoom() const { return m_fZoom; }
    // Stores the drawing view's scroll value and repaints the shared scene
    // (every column with it) and the view.
    void followVScroll(int value);
    // Stores the zoom; the next scroll or scene update repaints.
    void followZoom(qint32 zoom) { m_fZoom = float(zoom); }
    void setVScroll(int value) { m_nVScroll = value; }
    bool numbersShown() const { return m_fZoom > 1.0f; }
    bool iconsShown() const { return m_fZoom >= 5.0f; }

    // The drawing line (from the top) under view row y.
    int lineAt(qreal y) const;
    // The cluster (from 1 at the bottom) of a line, out of count clusters;
    // below cluster 1 the result is 0 or less.
    static int clusterOfLine(int line, int count, int lpc);
    int clusterAt(qreal y, int count, int lpc) const { return clusterOfLine(lineAt(y), count, lpc); }
    // View y of the top of a drawing line.
    int lineTop(int line) const;
    // Drawing lines first..last (from the top) as a band of the view.
    QRect lineBand(int first, int last, int x, int width) const;
    // Clusters first..last (first <= last) of a model with count clusters.
    QRect clusterBand(int first, int last, int count, int lpc, int x, int width) const;
    // The cluster lines over a painted height total (the model's lines x
    // zoom), from the top down; none when a cluster is under a pixel high.
    QVector<ClusterLine> clusterLines(int total, int lpc) const;

    // How the models are read: 3 (elaborated lines) in command mode or on
    // the stitch or yarn-guide plane, 1 (drawing lines) otherwise.
    static int readingMode(const QProjectChildWindow *window);
    // The font of every number drawn in a column.
    static QFont labelFont();

    // The tooltip opens left of the pointer, towards the drawing.
    QLabel *toolTip() const { return m_pToolTip; }
    void showToolTip(const QString &html, const QPoint &globalPos);
    void hideToolTip();

    // Work buffers of a stretch: a byte per old line (filled by the model),
    // the resampled byte per new line, and what the model's remap gets.
    QVector<uchar> &oldLineBytes() { return m_vOldLines; }
    const QVector<uchar> &oldLineBytes() const { return m_vOldLines; }
    const QVector<uchar> &newLineBytes() const { return m_vNewLines; }
    QVector<uchar> &remapBytes() { return m_vRemap; }
    const QVector<uchar> &remapBytes() const { return m_vRemap; }
    // Resamples the old-line bytes to newLines lines (nearest line, as the
    // drawing itself is scaled) into the new-line and remap buffers.
    void stretchLineBytes(int newLines);

private:
    QSize m_size;
    int m_nLinesPerCluster = 8;
    int m_nClusters = 0;
    int m_nVScroll = 0;
    float m_fZoom = 1.0f;
    QGraphicsView *m_pView = nullptr;
    QLabel *m_pToolTip = nullptr;
    QVector<uchar> m_vOldLines;
    QVector<uchar> m_vNewLines;
    QVector<uchar> m_vRemap;
};
