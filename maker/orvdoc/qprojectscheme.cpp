/*
 * Converts between lines, clusters and steps of a drawing in which some clusters use another
 * number of feeds per step. The walk in listSteps is the base: step counts, step lookups and the
 * step ranges of items are taken from its result, which is worked out anew on each call. Edits and
 * size changes act on m_items and the drawing lines; the elaborated items are a shifted copy made
 * by buildSchemeEla, which has to run again before mode 3 queries reflect such a change.
 */
#include "qprojectscheme.h"

#include "orvdoclimits.h"

namespace {
using OrvDocLimits::maxLines;

void writeSchemeItem(QOrvDocWriter &w, const QProjectSchemeItem &i)
{
    w.i32(i.id);
    w.boolean(i.option);
}

bool readSchemeItem(QOrvDocReader &r, QProjectSchemeItem &i)
{
    i.id = r.i32();
    i.option = r.boolean();
    return r.ok();
}
} // namespace

bool QProjectScheme::operator==(const QProjectScheme &o) const
{
    return linesPerCluster == o.linesPerCluster && defaultItemId == o.defaultItemId
           && feedsNoItem == o.feedsNoItem && feedsItem == o.feedsItem && m_lines == o.m_lines
           && m_items == o.m_items && m_caricoSteps == o.m_caricoSteps && m_scaricoSteps == o.m_scaricoSteps
           && m_itemsEla == o.m_itemsEla;
}

// defaultItemId, feedsNoItem and feedsItem keep their values.
void QProjectScheme::initScheme(int lines, int lpc)
{
    linesPerCluster = qMax(1, lpc);
    m_lines = qMax(0, lines);
    m_items.clear();
    m_itemsEla.clear();
    m_caricoSteps = m_scaricoSteps = 0;
}

// With 96 drawing lines, 2 loading steps, 1 take-down step and feedsNoItem 8, mode 3 gives 16 + 96
// + 8 = 120. The other modes give 96.
int QProjectScheme::lines(int mode) const
{
    if (mode == SchemeEla)
        return caricoLines() + m_lines + m_scaricoSteps * feedsNoItem;
    return m_lines;
}

// Counts whole clusters only: 100 lines at 8 per cluster give 12, though listSteps still covers
// the last 4 lines.
int QProjectScheme::clusters(int mode) const
{
    return linesPerCluster > 0 ? lines(mode) / linesPerCluster : 0;
}

int QProjectScheme::clusterFeeds(int mode, int cluster) const
{
    return itemsOf(mode).at(cluster).first ? feedsItem : feedsNoItem;
}

QVector<QProjectScheme::Range> QProjectScheme::listSteps(int mode) const
{
    QVector<Range> out;
    const int total = lines(mode);
    const int lpc = qMax(1, linesPerCluster);
    int line = 0;
    while (line < total) {
        // The cluster of a step's first line decides its length. With 24 lines, 8 per cluster,
        // feeds 8 and 4 and an item on cluster 2, the steps are 0-7, 8-11, 12-15 and 16-23. The
        // lower bound of 1 keeps the loop moving.
        const int f = qMax(1, clusterFeeds(mode, line / lpc + 1));
        // The last step is cut short where the lines run out.
        const int last = qMin(total - 1, line + f - 1);
        out.append(Range(line, last));
        line = last + 1;
    }
    return out;
}

int QProjectScheme::steps(int mode) const
{
    return int(listSteps(mode).size());
}

QList<QProjectScheme::Range> QProjectScheme::listItems(int mode) const
{
    if (mode != SchemeWide)
        return itemsOf(mode).list();
    QList<Range> out;
    for (const Range &r : m_items.list())
        out.append(itemSteps(SchemeDraw, r));
    return out;
}

// Gives the id stored in the item, not a number of feeds.
int QProjectScheme::itemFeedsOrg(int mode, const Range &item) const
{
    const QProjectSchemeItem *i = itemsOf(mode).ref(item);
    return i ? i->id : defaultItemId;
}

QProjectScheme::Range QProjectScheme::clusterItem(int mode, int cluster) const
{
    return itemsOf(mode).at(cluster);
}

int QProjectScheme::clusterItemStepI(int mode, int step) const
{
    const QVector<Range> s = listSteps(mode);
    if (step < 0 || step >= s.size())
        return 0;
    return s[step].first / qMax(1, linesPerCluster) + 1;
}

QProjectScheme::Range QProjectScheme::itemLines(const Range &item) const
{
    return Range((item.first - 1) * linesPerCluster, item.second * linesPerCluster - 1);
}

QProjectScheme::Range QProjectScheme::itemSteps(int mode, const Range &item) const
{
    const Range l = itemLines(item);
    const QVector<Range> s = listSteps(mode);
    int first = -1, last = -1;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i].second < l.first || s[i].first > l.second)
            continue;
        if (first < 0)
            first = i + 1;
        last = i + 1;
    }
    return Range(first, last);
}

QProjectSchemeItem *QProjectScheme::refItem(int mode, const Range &item)
{
    return mode == SchemeEla ? m_itemsEla.ref(item) : m_items.ref(item);
}

QProjectSchemeItem *QProjectScheme::addItem(int first, int last, int id, bool option)
{
    QProjectSchemeItem item;
    item.id = id;
    item.option = option;
    return m_items.add(first, qMin(last, clusters(SchemeDraw)), item);
}

void QProjectScheme::removeItem(const Range &item, bool)
{
    m_items.remove(item);
}

int QProjectScheme::lineFeeds(int mode, int line) const
{
    if (line < 0 || line >= lines(mode))
        return feedsNoItem;
    return clusterFeeds(mode, line / qMax(1, linesPerCluster) + 1);
}

int QProjectScheme::lineStep(int mode, int line) const
{
    const QVector<Range> s = listSteps(mode);
    for (int i = 0; i < s.size(); ++i)
        if (line >= s[i].first && line <= s[i].second)
            return i;
    return -1;
}

QProjectScheme::Range QProjectScheme::lineMglFromDis(int line) const
{
    return Range(line + caricoLines(), line + caricoLines());
}

bool QProjectScheme::isLineFeedSlave(int mode, int line) const
{
    // Inside a narrower item a step of feedsNoItem lines knits its second
    // half as slaves of the first.
    if (line < 0 || line >= lines(mode) || lineFeeds(mode, line) >= feedsNoItem)
        return false;
    const int base = mode == SchemeEla ? line - caricoLines() : line;
    return feedsItem > 0 && (base % feedsNoItem) >= feedsItem;
}

void QProjectScheme::alignClusters(int lines)
{
    m_items.fitLines(m_lines, linesPerCluster, lines);
}

void QProjectScheme::buildPlaneImage(QVector<uchar> &v, int oldLines) const
{
    m_items.buildPlaneImage(v, oldLines, linesPerCluster);
}

// The length of the image becomes the new number of drawing lines, up to maxLines.
void QProjectScheme::remapItems(const QVector<uchar> &v)
{
    m_lines = int(qMin<qsizetype>(v.size(), maxLines));
    m_items.remap(v, linesPerCluster);
}

void QProjectScheme::insertClustersUp(int at, int count)
{
    m_items.insertUp(m_lines, linesPerCluster, at, count);
}

void QProjectScheme::removeClustersDn(int at, int count)
{
    m_items.removeDown(m_lines, linesPerCluster, at, count);
}

void QProjectScheme::buildSchemeMgl()
{
    // The stitch plane follows the drawing lines one to one; nothing to keep.
    m_items.align(clusters(SchemeDraw));
}

void QProjectScheme::buildSchemeEla(int caricoSteps, int scaricoSteps)
{
    m_caricoSteps = qMax(0, caricoSteps);
    m_scaricoSteps = qMax(0, scaricoSteps);
    m_itemsEla = m_items;
    // The step counts must be set before this, as caricoLines() uses them. With 2 loading steps of
    // 8 feeds and 8 lines per cluster, an item on cluster 2 moves to cluster 4.
    m_itemsEla.shift(caricoLines() / qMax(1, linesPerCluster));
}

void QProjectScheme::write(QOrvDocWriter &w) const
{
    w.i32(linesPerCluster);
    w.i32(defaultItemId);
    w.i32(feedsNoItem);
    w.i32(feedsItem);
    w.i32(m_lines);
    w.i32(m_caricoSteps);
    w.i32(m_scaricoSteps);
    m_items.write(w, writeSchemeItem);
    m_itemsEla.write(w, writeSchemeItem);
}

// Reads straight into this object, so after false it may be partly filled and should not be used.
// linesPerCluster has to come before the items, whose reading needs it, and the lower bounds of 1
// keep later divisions from dividing by zero.
bool QProjectScheme::read(QOrvDocReader &r)
{
    linesPerCluster = r.intIn(1, 1 << 16);
    defaultItemId = r.i32();
    feedsNoItem = r.intIn(1, OrvDocLimits::maxFeeds);
    feedsItem = r.intIn(1, OrvDocLimits::maxFeeds);
    m_lines = r.intIn(0, maxLines);
    m_caricoSteps = r.intIn(0, OrvDocLimits::maxSteps);
    m_scaricoSteps = r.intIn(0, OrvDocLimits::maxSteps);
    m_items.read(r, 5, linesPerCluster, readSchemeItem);
    m_itemsEla.read(r, 5, linesPerCluster, readSchemeItem);
    return r.ok();
}
