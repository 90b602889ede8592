/*
 * Keeps size-control zones over clusters of the drawing, and a second, shifted set for the
 * elaborated drawing whose stitch ranges receive the acquired values. Zone edits and size changes
 * act on the drawing set; buildScsEla then derives the other one anew and carries over the stitch
 * ranges of zones that kept their place. It must have run before import, which takes from the
 * elaborated zones the order and names of the ranges it expects in the acquisition file.
 */
#include "qprojectscs.h"

#include "orvdoclimits.h"
#include "qorvdocfile.h"
#include "qprojectscheme.h"

#include <QFile>

namespace {
using OrvDocLimits::maxLines;
// An acquisition file is a few lines per stitch range; anything near this is not one.
constexpr qint64 kMaxDatBytes = 16 * 1024 * 1024;

void writeZone(QOrvDocWriter &w, const QProjectScsZone &z)
{
    z.write(w);
}

bool readZone(QOrvDocReader &r, QProjectScsZone &z)
{
    return z.read(r);
}
} // namespace

bool QProjectScs::operator==(const QProjectScs &o) const
{
    return flags == o.flags && linesPerCluster == o.linesPerCluster && m_lines == o.m_lines
           && m_zones == o.m_zones && m_linesEla == o.m_linesEla && m_caricoClusters == o.m_caricoClusters
           && m_zonesEla == o.m_zonesEla && m_valueRefs == o.m_valueRefs;
}

// Both mode bits are cleared before one is set, and the other flags stay: 0x3 with on set becomes
// 0x5.
void QProjectScs::setModeControl(bool on)
{
    flags &= ~quint32(ScsAcquisition | ScsControl);
    flags |= on ? ScsControl : ScsAcquisition;
}

// flags and m_valueRefs are left as they are.
void QProjectScs::initScs(int lines, int lpc)
{
    linesPerCluster = qMax(1, lpc);
    m_lines = qBound(0, lines, maxLines);
    m_zones.clear();
    m_zonesEla.clear();
    m_linesEla = 0;
    m_caricoClusters = 0;
}

int QProjectScs::lines(int framework) const
{
    return framework == ScsEla ? m_linesEla : m_lines;
}

int QProjectScs::clusters(int framework) const
{
    return linesPerCluster > 0 ? lines(framework) / linesPerCluster : 0;
}

QProjectScsZone *QProjectScs::refZone(int framework, int cluster)
{
    return zonesOf(framework).refCovering(cluster);
}

// When no zone covers the cluster, first is 0, index is -1 and the result is null.
QProjectScsZone *QProjectScs::findZone(int framework, int cluster, int &first, int &index)
{
    QClusterItems<QProjectScsZone> &zones = zonesOf(framework);
    const Range r = zones.at(cluster);
    first = r.first;
    index = r.first ? zones.indexAt(cluster) : -1;
    return r.first ? zones.ref(r) : nullptr;
}

// The list keeps a copy and the passed zone is deleted on success too, so it must come from new
// and the caller must not touch it afterwards. The stored zone can be had through refZone.
bool QProjectScs::insertZone(int cluster, QProjectScsZone *zone)
{
    if (!zone)
        return false;
    const bool done = m_zones.add(cluster, cluster, *zone) != nullptr;
    delete zone;
    return done;
}

void QProjectScs::clearZone()
{
    m_zones.clear();
    m_zonesEla.clear();
}

// Removes the whole zone that covers the cluster, even if it spans more. The elaborated set keeps
// its zone until buildScsEla runs.
void QProjectScs::clearZone(int cluster)
{
    const Range r = m_zones.at(cluster);
    if (r.first)
        m_zones.remove(r);
}

void QProjectScs::buildScsMgl(const QProjectScheme *)
{
    m_zones.align(clusters(ScsDraw));
}

void QProjectScs::buildScsEla(const QProjectScheme *scheme, int caricoSteps, int scaricoSteps)
{
    const int feeds = scheme ? scheme->feedsNoItem : 8;
    const int carico = qMax(0, caricoSteps) * feeds;
    // With 96 drawing lines, 2 loading steps, 1 take-down step and 8 feeds this gives 16 + 96 + 8
    // = 120, and at 8 lines per cluster the zones move up by 2.
    m_linesEla = qMin(maxLines, carico + m_lines + qMax(0, scaricoSteps) * feeds);
    const int shift = carico / qMax(1, linesPerCluster);
    // Keep the acquired stitch ranges of zones that stay where they were.
    QClusterItems<QProjectScsZone> old = m_zonesEla;
    // Overwrites the acquired ranges, hence the copy in old just before. A zone that finds no
    // match there keeps whatever ranges its drawing zone carries.
    m_zonesEla = m_zones;
    m_zonesEla.shift(shift);
    for (const Range &r : m_zonesEla.list())
        if (const QProjectScsZone *prev = old.ref(r)) {
            QProjectScsZone *z = m_zonesEla.ref(r);
            // Drops the ranges copied from the drawing zone; otherwise the acquired ones would be
            // added behind them.
            z->clearZoneMgl();
            for (int k = 0; k < prev->countZoneMgl(); ++k)
                *z->addZoneMgl() = *prev->refZoneMgl(k);
        }
    m_caricoClusters = shift;
}

void QProjectScs::importZoneData(int framework, const QProjectScs *source)
{
    // With itself as the source, each zone would be cleared before its ranges were copied.
    if (!source || source == this)
        return;
    QClusterItems<QProjectScsZone> &mine = zonesOf(framework);
    const QClusterItems<QProjectScsZone> &theirs = source->zonesOf(framework);
    // Zones are matched by their place in zone order.
    const QList<Range> a = mine.list();
    const QList<Range> b = theirs.list();
    // Stops at the shorter list: with 5 zones here and 3 in the source, the last 2 keep their own
    // ranges.
    for (int i = 0; i < a.size() && i < b.size(); ++i) {
        QProjectScsZone *z = mine.ref(a[i]);
        const QProjectScsZone *s = theirs.ref(b[i]);
        z->clearZoneMgl();
        for (int k = 0; k < s->countZoneMgl(); ++k)
            *z->addZoneMgl() = *s->refZoneMgl(k);
    }
}

void QProjectScs::discardZoneData()
{
    if (isEnabled())
        return;
    // The zones themselves stay; only their stitch ranges go.
    for (const Range &r : m_zonesEla.list())
        m_zonesEla.ref(r)->clearZoneMgl();
}

void QProjectScs::buildScsPlaneImage(QVector<uchar> &v, int oldLines, int lpc) const
{
    m_zones.buildPlaneImage(v, oldLines, lpc > 0 ? lpc : linesPerCluster);
}

void QProjectScs::remapScsZone(const QVector<uchar> &v, int lpc)
{
    m_zones.remap(v, lpc > 0 ? lpc : linesPerCluster);
}

void QProjectScs::setSize(int newLines, int lpc)
{
    if (lpc > 0)
        linesPerCluster = lpc;
    // linesPerCluster has to hold its new value by now, as the zones are fitted with it.
    m_zones.fitLines(m_lines, linesPerCluster, newLines);
}

void QProjectScs::alignClusters(int clusters)
{
    // Widened before multiplying, so that a large cluster count can't overflow int.
    m_zones.fitLines(m_lines, linesPerCluster, qint64(clusters) * linesPerCluster);
}

void QProjectScs::insertClustersUp(int at, int count)
{
    m_zones.insertUp(m_lines, linesPerCluster, at, count);
}

void QProjectScs::removeClustersDn(int at, int count)
{
    m_zones.removeDown(m_lines, linesPerCluster, at, count);
}

bool QProjectScs::import(const QString &datPath, int version)
{
    QFile f(datPath);
    // The size is checked before readAll, which would otherwise load a file of any length into
    // memory.
    if (!QOrvDocFile::openRegular(f) || f.size() > kMaxDatBytes)
        return false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    int at = 0;
    // Gives the next line that isn't blank, trimmed, which also removes a carriage return. At the
    // end of the file it gives an empty string, which then fails the caller's field count.
    auto nextLine = [&]() -> QString {
        while (at < lines.size()) {
            const QString s = QString::fromLatin1(lines[at++]).trimmed();
            if (!s.isEmpty())
                return s;
        }
        return QString();
    };
    const QString head = nextLine();
    const QStringList hv = head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    // ok is tested last because toUInt sets it in the test before; a word that is no number yields
    // 0 and would otherwise pass for version 0.
    if (hv.size() != 2 || hv[0] != QLatin1String("VERSIONE_SCS") || hv[1].toUInt(&ok) != uint(version) || !ok)
        return false;

    // Fill a copy, swap in only when every range was read.
    QClusterItems<QProjectScsZone> zones = m_zonesEla;
    for (const Range &r : zones.list()) {
        QProjectScsZone *z = zones.ref(r);
        // Lines must follow the order of zones and of the ranges in each, with matching names.
        // Lines after the last range are not looked at, and without any range the header alone is
        // enough for success.
        for (int k = 0; k < z->countZoneMgl(); ++k) {
            QProjectScsZoneMgl *m = z->refZoneMgl(k);
            const QStringList v = nextLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // ZONA_SCS name a b + 16 absorptions + closing value
            if (v.size() != 21 || v[0] != QLatin1String("ZONA_SCS") || v[1] != m->name)
                return false;
            int nums[19];
            // The 21 fields are the keyword, the name and 19 numbers: two values at 0 and 1, the
            // absorptions at 2 to 17 and the closing value at 18.
            for (int i = 0; i < 19; ++i) {
                nums[i] = v[2 + i].toInt(&ok);
                if (!ok)
                    return false;
            }
            m->value1 = nums[0];
            m->value2 = nums[1];
            QVector<int> abs(nums + 2, nums + 18);
            m->setAssorbimenti(abs);
            m->valueEnd = nums[18];
        }
    }
    m_zonesEla = zones;
    return true;
}

void QProjectScs::write(QOrvDocWriter &w) const
{
    w.u32(flags);
    w.i32(linesPerCluster);
    w.i32(m_lines);
    w.i32(m_linesEla);
    w.i32(m_caricoClusters);
    m_zones.write(w, writeZone);
    m_zonesEla.write(w, writeZone);
    w.stringList(m_valueRefs);
}

// Takes the fields in the order of write, straight into this object, so after false it may hold a
// mix of old and new values. linesPerCluster is needed before the zones are read.
bool QProjectScs::read(QOrvDocReader &r)
{
    flags = r.u32();
    linesPerCluster = r.intIn(1, 1 << 16);
    m_lines = r.intIn(0, maxLines);
    m_linesEla = r.intIn(0, maxLines);
    m_caricoClusters = r.intIn(0, maxLines);
    m_zones.read(r, QProjectScsZone::minRecordBytes(), linesPerCluster, readZone);
    m_zonesEla.read(r, QProjectScsZone::minRecordBytes(), linesPerCluster, readZone);
    m_valueRefs = r.stringList(1 << 16);
    return r.ok();
}
