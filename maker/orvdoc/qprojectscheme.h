#pragma once
// The scheme: the drawing's lines grouped into clusters of linesPerCluster
// lines, numbered from 1 at the bottom; scheme items give ranges of clusters
// another feed organisation (feedsItem feeds per step instead of
// feedsNoItem). Mode 1 reads the drawing lines, mode 3 the elaborated lines
// (loading steps below, take-down steps above, built by buildSchemeEla),
// mode 2 lists the items as step ranges. Lines passed in are counted from 0
// at the bottom.

#include "orvdocglobal.h"

#include <QList>
#include <QPair>
#include <QVector>

#include "qclusteritems.h"
#include "qprojectschemeitem.h"

class ORVDOC_EXPORT QProjectScheme
{
public:
    enum enProjectSchemeMode { SchemeDraw = 1, SchemeWide = 2, SchemeEla = 3 };
    typedef QPair<int, int> Range;

    QProjectScheme() = default;
    bool operator==(const QProjectScheme &o) const;
    bool operator!=(const QProjectScheme &o) const { return !(*this == o); }

    // Read directly by the views.
    int linesPerCluster = 8;
    int defaultItemId = 8;
    int feedsNoItem = 8;   // feeds of a step outside any item
    int feedsItem = 4;     // feeds of a step inside an item

    // A fresh scheme of `lines` drawing lines with no item.
    void initScheme(int lines, int lpc = 8);

    int lines(int mode) const;
    int clusters(int mode) const;
    int steps(int mode) const;
    QVector<Range> listSteps(int mode) const;   // per step: first and last line
    QList<Range> listItems(int mode) const;     // mode 2: step ranges
    int itemFeedsOrg(int mode, const Range &item) const;
    int clusterFeeds(int mode, int cluster) const;
    int clusterFeedsOrg(int mode, int cluster) const { return clusterFeeds(mode, cluster); }
    Range clusterItem(int mode, int cluster) const;
    int clusterItemStepI(int mode, int step) const;  // 1-based cluster of a step
    Range itemLines(const Range &item) const;        // first and last drawing line
    Range itemSteps(int mode, const Range &item) const;
    QProjectSchemeItem *refItem(int mode, const Range &item);
    QProjectSchemeItem *addItem(int first, int last, int id, bool option);
    void removeItem(const Range &item, bool rebuild = true);
    bool useVariableFeeds() const { return !m_items.isEmpty(); }

    int lineFeeds(int mode, int line) const;
    int lineStep(int mode, int line) const;            // 0-based step of a line
    Range lineMglFromDis(int line) const;              // elaborated lines of a drawing line
    bool isLineFeedSlave(int mode, int line) const;

    // Size changes of the drawing (see QClusterItems for the byte images).
    void alignClusters(int lines);
    void buildPlaneImage(QVector<uchar> &v, int oldLines) const;
    void remapItems(const QVector<uchar> &v);
    void insertClustersUp(int at, int count);
    void removeClustersDn(int at, int count);

    void buildSchemeMgl();
    // The elaborated view: caricoSteps loading and scaricoSteps take-down steps.
    void buildSchemeEla(int caricoSteps, int scaricoSteps);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    const QClusterItems<QProjectSchemeItem> &itemsOf(int mode) const { return mode == SchemeEla ? m_itemsEla : m_items; }
    int caricoLines() const { return m_caricoSteps * feedsNoItem; }

    int m_lines = 0;
    QClusterItems<QProjectSchemeItem> m_items;
    int m_caricoSteps = 0;
    int m_scaricoSteps = 0;
    QClusterItems<QProjectSchemeItem> m_itemsEla;
};
