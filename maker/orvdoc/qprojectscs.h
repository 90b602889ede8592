#pragma once
// SCS data: zones of size control over clusters of the drawing (framework
// 1, zones keyed by their first cluster, numbered from 1 at the bottom) and
// of the elaborated drawing (framework 3, built by buildScsEla, whose zones
// carry the stitch ranges and absorptions acquired from the machine).

#include "orvdocglobal.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>

#include "qclusteritems.h"
#include "qprojectscszone.h"

class QProjectScheme;

class ORVDOC_EXPORT QProjectScs
{
public:
    enum enScsFramework { ScsDraw = 1, ScsEla = 3 };
    enum Flags {
        ScsEnabled = 0x1,
        ScsAcquisition = 0x2,   // 0x2 and 0x4 exclude each other
        ScsControl = 0x4,       // size control ("Controllo Taglia")
        ScsDialogFlag = 0x10    // handed to the zone dialog
    };
    typedef QPair<int, int> Range;

    QProjectScs() = default;
    bool operator==(const QProjectScs &o) const;
    bool operator!=(const QProjectScs &o) const { return !(*this == o); }

    // Read and written directly.
    quint32 flags = 0;
    int linesPerCluster = 8;

    bool isEnabled() const { return flags & ScsEnabled; }
    bool isModeControl() const { return flags & ScsControl; }
    bool isModeAcquisition() const { return flags & ScsAcquisition; }
    // Sets 0x2 or 0x4, clearing the other.
    void setModeControl(bool on);

    void initScs(int lines, int lpc = 8);

    int lines(int framework) const;
    int clusters(int framework) const;
    QList<Range> listZoneItems(int framework) const { return zonesOf(framework).list(); }
    QList<int> listZone(int framework) const { return zonesOf(framework).firsts(); }
    // The zone covering a cluster (framework 3: also its id), null for none.
    QProjectScsZone *refZone(int framework, int cluster);
    bool hasZone(int framework) const { return !zonesOf(framework).isEmpty(); }
    bool hasZone(int framework, int cluster) const { return zonesOf(framework).at(cluster).first != 0; }
    // The zone containing the cluster; first = its first cluster, index = its place.
    QProjectScsZone *findZone(int framework, int cluster, int &first, int &index);
    // A zone over one cluster of the drawing; takes ownership (refused zones are deleted).
    bool insertZone(int cluster, QProjectScsZone *zone);
    void clearZone();
    void clearZone(int cluster);

    void buildScsMgl(const QProjectScheme *scheme);
    void buildScsEla(const QProjectScheme *scheme, int caricoSteps, int scaricoSteps);
    // Takes over the zone data (stitch ranges) of the framework from source.
    void importZoneData(int framework, const QProjectScs *source);
    // Drops the acquired zone data when SCS is off.
    void discardZoneData();

    void buildScsPlaneImage(QVector<uchar> &v, int oldLines, int lpc) const;
    void remapScsZone(const QVector<uchar> &v, int lpc);
    void setSize(int newLines, int lpc);
    void alignClusters(int clusters);
    void insertClustersUp(int at, int count);
    void removeClustersDn(int at, int count);

    QString getValueRef(int index) const { return m_valueRefs.value(index); }
    void setValueRefs(const QStringList &refs) { m_valueRefs = refs; }

    // Reads an acquisition ".dat" into the stitch ranges of the framework-3
    // zones; false (and nothing changed) when the file is unreadable, of
    // another project version or does not fit the zones.
    bool import(const QString &datPath, int version);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    const QClusterItems<QProjectScsZone> &zonesOf(int fw) const { return fw == ScsEla ? m_zonesEla : m_zones; }
    QClusterItems<QProjectScsZone> &zonesOf(int fw) { return fw == ScsEla ? m_zonesEla : m_zones; }

    int m_lines = 0;
    QClusterItems<QProjectScsZone> m_zones;
    int m_linesEla = 0;
    int m_caricoClusters = 0;
    QClusterItems<QProjectScsZone> m_zonesEla;
    QStringList m_valueRefs;
};
