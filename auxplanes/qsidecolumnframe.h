#pragma once
// What the three side columns right of the drawing view (scheme, skeleton,
// SCS) have in common, kept in one piece that each column owns and
// delegates to: the view set-up, the drawing size and cluster count, the
// scroll and zoom taken from the drawing view, the rules that tie a pixel
// row of a column to a drawing line and a cluster, the painting frame (kept
// pictures, white ground, cluster lines, bands), the tooltip label, the item
// menus and dialogs' placement, and the work buffers of a stretch.
//
// The vertical axis of a column is the drawing's line axis: line 0 at the
// top, one line zoom pixels high, shifted up by the drawing view's vertical
// scroll. Lines are grouped into clusters of lpc lines, numbered from 1 at
// the bottom of the drawing upwards.

#include "qsidecolumnpicture.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <QHash>
#include <QStaticText>

#include <functional>

class QGraphicsView;
class QLabel;
class QPainter;
class QPoint;
class QProjectDoc;
class QRectF;
class QWidget;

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

    // One entry of an item menu: its text, the int it carries and its icon.
    struct MenuRow
    {
        QString text;
        int data;
        QString icon;
    };
    // Tests answer the columns' menus: the hook gets the entries offered and
    // returns the data of the one chosen (-1: none).
    using MenuHook = std::function<int(const QVector<MenuRow> &)>;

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
    // Stores the drawing view's scroll value and repaints the column (once:
    // the other views follow the scroll themselves).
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

    // ---- painting
    // What the column shows, painted as drawForeground would for a
    // rectangle of the view; set once by the view.
    void setContent(std::function<void(QPainter &, const QRectF &)> content) { m_content = std::move(content); }
    // What the kept pictures depend on beside the scroll (zoom, size, the
    // model's revision, the window's modes); set once by the view.
    void setKey(std::function<QVector<qint64>()> key) { m_key = std::move(key); }
    // Paints the exposed rectangle from the kept pictures, rendering the
    // content (the frame's scroll then stands at the tile's top) where no
    // picture with the key of this paint is kept. The pictures serve the
    // scroll's frame budget (bench/sidecolumns, after a scroll, at most 3x
    // drawing a picture): painting the items each time took 6 to 11 times.
    void paintKept(QPainter *painter, const QRectF &exposed);
    const QSideColumnPicture &picture() const { return m_picture; }
    // A column without a model shows its background.
    void paintEmpty(QPainter *painter, const QRectF &exposed) const;
    // The key parts every column shares: zoom, width, background, dpr.
    QVector<qint64> baseKey() const;
    // White from the top of the exposed rectangle down to the model's last
    // line; below it the column keeps its background.
    void paintGround(QPainter &painter, const QRectF &rect, int modelLines) const;
    // The cluster lines from x1 to the rectangle's right, numbered (from
    // x1 + 1) when asked and the zoom is above 1; skipped when a cluster is
    // under a pixel high.
    void paintClusterLines(QPainter &painter, const QRectF &rect, int modelLines, int lpc, int x1,
                           bool numbers) const;
    void renderTile(QPainter &painter, int top, int height);
    // A number of the label font with its baseline's left end at (x, y).
    void paintNumber(QPainter &painter, int x, int y, int number) const;
    // A highlighted range of drawing lines (from the top) over the width.
    void paintHighlight(QPainter &painter, int first, int last, int width, const QColor &color) const;
    // The loading lines at the bottom and the take-down lines at the top of
    // the elaborated drawing (grey), over the width.
    void paintLoadingBands(QPainter &painter, const QProjectDoc *doc, int width) const;
    // The font of every number drawn in a column.
    static QFont labelFont();
    // Where the machine's item pictures lie (the machine folder's resources).
    static QString resourceFolder();

    // ---- tooltip: opens left of the pointer, towards the drawing
    QLabel *toolTip() const { return m_pToolTip; }
    void showToolTip(const QString &html, const QPoint &globalPos);
    void hideToolTip();
    // The picture line every tooltip begins with; the source is escaped.
    static QString toolTipHead(const QString &imageSource);
    // The source of a tooltip's picture: the picture itself, read now from
    // an ordinary file, as data. A label given the path would open the file
    // on each hover, whatever it had become meanwhile (a FIFO would wait
    // for ever). Empty for a missing picture, or one that is no ordinary
    // file: the tooltip then shows it as missing.
    static QString toolTipPicture(const QString &path);
    // Machine text put into a tooltip.
    static QString html(const QString &text);

    // ---- item menus and dialogs
    // Opens the menu at the pointer; the data of the chosen entry, -1 for
    // none (also in test mode without a hook: nothing modal blocks a test).
    static int execMenu(QWidget *parent, const QVector<MenuRow> &rows);
    static void setMenuHook(MenuHook hook);
    // An edit asked of a column of a project that allows none (SCS size
    // control, protected): says why. True when it did.
    static bool explainReadOnly(const QProjectDoc *project);
    // Moves an item dialog left of the pointer (60 pixels off it).
    static void placeLeftOfPointer(QWidget *dialog);

    // ---- work buffers of a stretch: a byte per old line (filled by the
    // model), the resampled byte per new line, and what the model's remap
    // gets (and may change).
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
    QSideColumnPicture m_picture;
    std::function<QVector<qint64>()> m_key;
    std::function<void(QPainter &, const QRectF &)> m_content;
    QColor m_ground;
    // The numbers written at cluster lines, laid out once.
    mutable QHash<int, QStaticText> m_numbers;
    QVector<uchar> m_vOldLines;
    QVector<uchar> m_vNewLines;
    QVector<uchar> m_vRemap;
};
