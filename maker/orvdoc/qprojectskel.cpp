/*
 * Holds two sets of cluster items, one over the drawing lines and one over the elaborated lines,
 * and picks between them by mode. Editing calls work on the drawing set; the elaborated set is a
 * shifted copy made by buildSkelEla, so it has to be rebuilt after an edit to show it. Line counts
 * are turned into clusters through linesPerCluster, which both sets share.
 */
#include "qprojectskel.h"

#include "orvdoclimits.h"
#include "qprojectscheme.h"

namespace {
using OrvDocLimits::maxLines;

// The five ints make up the 20 bytes per item that read() passes on; a new field changes that
// figure and readSkelItem with it.
void writeSkelItem(QOrvDocWriter &w, const QProjectSkelItem &i)
{
    w.i32(i.id);
    w.i32(i.flags);
    w.i32(i.hook);
    w.i32(i.hookPos);
    w.i32(i.delay);
}

bool readSkelItem(QOrvDocReader &r, QProjectSkelItem &i)
{
    i.id = r.i32();
    i.flags = r.i32();
    i.hook = r.i32();
    i.hookPos = r.i32();
    i.delay = r.i32();
    return r.ok();
}
} // namespace

bool QProjectSkel::operator==(const QProjectSkel &o) const
{
    return linesPerCluster == o.linesPerCluster && m_lines == o.m_lines && m_items == o.m_items
           && m_linesEla == o.m_linesEla && m_itemsEla == o.m_itemsEla;
}

void QProjectSkel::initSkel(int lines, int lpc)
{
    // At least one line per cluster, since the cluster counts divide by it.
    linesPerCluster = qMax(1, lpc);
    m_lines = qMax(0, lines);
    m_items.clear();
    m_itemsEla.clear();
    m_linesEla = 0;
}

int QProjectSkel::lines(int mode) const
{
    // Any mode other than SkelEla reads the drawing lines, as itemsOf does.
    return mode == SkelEla ? m_linesEla : m_lines;
}

int QProjectSkel::clusters(int mode) const
{
    // Only full clusters count: 100 lines at 8 per cluster give 12.
    return linesPerCluster > 0 ? lines(mode) / linesPerCluster : 0;
}

int QProjectSkel::itemId(int mode, const Range &item) const
{
    const QProjectSkelItem *i = itemsOf(mode).ref(item);
    return i ? i->id : SkelNone;
}

int QProjectSkel::clusterItemId(int mode, int cluster) const
{
    const Range r = itemsOf(mode).at(cluster);
    // Clusters count from 1, so a range starting at 0 stands for no item.
    return r.first ? itemId(mode, r) : SkelNone;
}

QProjectSkelItem *QProjectSkel::refItem(int mode, const Range &item)
{
    return mode == SkelEla ? m_itemsEla.ref(item) : m_items.ref(item);
}

QProjectSkelItem *QProjectSkel::addItem(int first, int last, int id)
{
    QProjectSkelItem item;
    item.id = id;
    // The end is cut to the last full drawing cluster; the start is passed on as given.
    return m_items.add(first, qMin(last, clusters(SkelDraw)), item);
}

void QProjectSkel::removeItem(const Range &item)
{
    m_items.remove(item);
}

bool QProjectSkel::isStartWeltHook(int mode) const
{
    const QList<Range> l = itemsOf(mode).list();
    // A drawing must have its first item at cluster 1. Elaborated items have been moved up by the
    // loading lines, so there the first item counts wherever it begins.
    if (l.isEmpty() || (mode != SkelEla && l.first().first != 1))
        return false;
    return itemId(mode, l.first()) == SkelHook;
}

void QProjectSkel::buildPlaneImage(QVector<uchar> &v, int oldLines, int lpc) const
{
    m_items.buildPlaneImage(v, oldLines, lpc > 0 ? lpc : linesPerCluster);
}

void QProjectSkel::remapItems(QVector<uchar> &v, int lpc)
{
    QVector<int> codes;
    m_items.remap(v, lpc > 0 ? lpc : linesPerCluster, &codes);
    // Hand back the image the remap settled on, so callers see what it kept:
    // an item keeps its code, so a line differs only where the item it
    // carries moved to a cluster boundary (or the item did not survive).
    QVector<uchar> settled;
    m_items.buildPlaneImage(settled, int(v.size()), lpc > 0 ? lpc : linesPerCluster, codes);
    v = settled;
}

void QProjectSkel::setSize(int newLines, int lpc)
{
    // The new cluster size must be in place before the items are fitted, as fitLines works with
    // it.
    if (lpc > 0)
        linesPerCluster = lpc;
    m_items.fitLines(m_lines, linesPerCluster, newLines);
}

void QProjectSkel::alignClusters(int clusters)
{
    // Widened before multiplying, so a large cluster count cannot overflow an int.
    m_items.fitLines(m_lines, linesPerCluster, qint64(clusters) * linesPerCluster);
}

void QProjectSkel::insertClustersUp(int at, int count)
{
    m_items.insertUp(m_lines, linesPerCluster, at, count);
}

void QProjectSkel::removeClustersDn(int at, int count)
{
    m_items.removeDown(m_lines, linesPerCluster, at, count);
}

void QProjectSkel::buildSkelMgl(const QProjectScheme *)
{
    m_items.align(clusters(SkelDraw));
}

void QProjectSkel::buildSkelEla(const QProjectScheme *scheme, int caricoSteps, int scaricoSteps)
{
    const int feeds = scheme ? scheme->feedsNoItem : 8;
    const int carico = qMax(0, caricoSteps) * feeds;
    // With 200 drawing lines, 8 feeds, 2 loading and 3 take-down steps this gives 16 + 200 + 24 =
    // 240 lines.
    m_linesEla = qMin(maxLines, carico + m_lines + qMax(0, scaricoSteps) * feeds);
    m_itemsEla = m_items;
    // The shift is in whole clusters: 16 loading lines at 8 per cluster move the items up by 2.
    m_itemsEla.shift(carico / qMax(1, linesPerCluster));
}

void QProjectSkel::write(QOrvDocWriter &w) const
{
    w.i32(linesPerCluster);
    w.i32(m_lines);
    w.i32(m_linesEla);
    m_items.write(w, writeSkelItem);
    m_itemsEla.write(w, writeSkelItem);
}

bool QProjectSkel::read(QOrvDocReader &r)
{
    // Read first and kept at 1 or more, because both item sets are read with it.
    linesPerCluster = r.intIn(1, 1 << 16);
    m_lines = r.intIn(0, maxLines);
    m_linesEla = r.intIn(0, maxLines);
    m_items.read(r, 20, linesPerCluster, readSkelItem);
    m_itemsEla.read(r, 20, linesPerCluster, readSkelItem);
    return r.ok();
}
