/*
 * Writes the machine values as one untagged run of fields and reads them back in the same order,
 * so a field added, dropped or moved on one side must change on the other.
 */
#include "orvdocmachineio.h"

#include "orvdoclimits.h"
#include "qmachineinfo.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

#include <algorithm>

void orvDocWriteMachineInfo(QOrvDocWriter &w, const QMachineInfo &info)
{
    w.string(info.m_strMachineName);
    w.string(info.m_strNameCfg);
    w.i32(info.m_nGauge);
    w.i32(info.m_nDiameter);
    w.i32(info.m_nNeedles);
    w.i32(info.m_nFeeds);
    w.boolean(info.m_bCaduteVariabili);
    // Hash order can differ between runs; sorted keys give equal values equal bytes.
    QList<int> keys = info.m_hashCadConfig.keys();
    std::sort(keys.begin(), keys.end());
    w.u32(quint32(keys.size()));
    for (int k : keys) {
        w.i32(k);
        w.intVector(info.m_hashCadConfig.value(k));
    }
}

bool orvDocReadMachineInfo(QOrvDocReader &r, QMachineInfo &info)
{
    // Filled aside, so that a failed read leaves the caller's info untouched.
    QMachineInfo in;
    in.m_strMachineName = r.string(4096);
    in.m_strNameCfg = r.string(4096);
    in.m_nGauge = r.i32();
    in.m_nDiameter = r.i32();
    in.m_nNeedles = r.intIn(0, OrvDocLimits::maxNeedles);
    in.m_nFeeds = r.intIn(0, OrvDocLimits::maxFeeds);
    in.m_bCaduteVariabili = r.boolean();
    const quint32 n = r.count(8, 4096);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        const int k = r.i32();
        // A key that comes twice keeps its later vector.
        in.m_hashCadConfig.insert(k, r.intVector(4096));
    }
    if (r.ok())
        info = in;
    return r.ok();
}
