#pragma once
// The skeleton: items (hooks and the like) over ranges of clusters of
// linesPerCluster drawing lines, numbered from 1 at the bottom. Mode 1 reads
// the drawing lines, mode 3 the elaborated lines (built by buildSkelEla).

#include "orvdocglobal.h"

#include <QList>
#include <QPair>
#include <QVector>

#include "qclusteritems.h"
#include "qprojectskelitem.h"

class QProjectScheme;

class ORVDOC_EXPORT QProjectSkel
{
public:
    enum enProjectSkelMode { SkelDraw = 1, SkelEla = 3 };
    enum enProjectSkelId { SkelNone = 0, SkelHook = 3, SkelSecond = 4 };
    typedef QPair<int, int> Range;

    QProjectSkel() = default;
    bool operator==(const QProjectSkel &o) const;
    bool operator!=(const QProjectSkel &o) const { return !(*this == o); }

    int linesPerCluster = 8; // read directly by the views

    void initSkel(int lines, int lpc = 8);

    int lines(int mode) const;
    int clusters(int mode) const;
    QList<Range> listItems(int mode) const { return itemsOf(mode).list(); }
    int itemId(int mode, const Range &item) const;
    int clusterItemId(int mode, int cluster) const;
    Range clusterItem(int mode, int cluster) const { return itemsOf(mode).at(cluster); }
    QProjectSkelItem *refItem(int mode, const Range &item);
    QProjectSkelItem *refItem(int mode, int first, int last) { return refItem(mode, Range(first, last)); }
    QProjectSkelItem *addItem(int first, int last, int id);
    void removeItem(const Range &item);
    // True when the skeleton starts with a hook item at cluster 1.
    bool isStartWeltHook(int mode) const;

    void buildPlaneImage(QVector<uchar> &v, int oldLines, int lpc) const;
    void remapItems(QVector<uchar> &v, int lpc);
    void setSize(int newLines, int lpc);
    void alignClusters(int clusters);
    void insertClustersUp(int at, int count);
    void removeClustersDn(int at, int count);

    void buildSkelMgl(const QProjectScheme *scheme);
    void buildSkelEla(const QProjectScheme *scheme, int caricoSteps, int scaricoSteps);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    const QClusterItems<QProjectSkelItem> &itemsOf(int mode) const { return mode == SkelEla ? m_itemsEla : m_items; }

    int m_lines = 0;
    QClusterItems<QProjectSkelItem> m_items;
    int m_linesEla = 0;
    QClusterItems<QProjectSkelItem> m_itemsEla;
};
