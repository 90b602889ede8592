/*
 * Answers queries on one configuration from its maps. Lookups use value(), which returns an empty
 * default for a missing key and inserts nothing, so an unknown gauge, diameter or file kind gives
 * an empty list or text.
 */
#include "qmachinecfg.h"

#include <algorithm>

QMachineCfg::QMachineCfg() = default;

QList<int> QMachineCfg::listFinezze() const
{
    return m_layout.keys();
}

QList<int> QMachineCfg::listDiametri(int gauge) const
{
    return m_layout.value(gauge).keys();
}

QList<int> QMachineCfg::aghi(int gauge, int diameter) const
{
    return m_layout.value(gauge).value(diameter);
}

bool QMachineCfg::hasLayout(int gauge, int diameter, int needles) const
{
    return aghi(gauge, diameter).contains(needles);
}

QList<QMachineCfg::enMachineFiles> QMachineCfg::listMachineFiles() const
{
    QList<enMachineFiles> kinds;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        kinds << enMachineFiles(it.key());
    return kinds;
}

QString QMachineCfg::getPathMachineFile(int kind) const
{
    return m_files.value(kind).first;
}

QString QMachineCfg::getVersionMachineFile(int kind) const
{
    return m_files.value(kind).second;
}

// Compares every data member. A member added to the class must be added here too, or
// configurations differing only in it count as equal.
bool QMachineCfg::operator==(const QMachineCfg &o) const
{
    return m_strNameCfg == o.m_strNameCfg && m_strImage == o.m_strImage && m_strDescription == o.m_strDescription
           && m_strFeatures == o.m_strFeatures && m_nFeeds == o.m_nFeeds && m_bCaduteVariabili == o.m_bCaduteVariabili
           && m_hashConfigCad == o.m_hashConfigCad && m_layout == o.m_layout && m_strCfgFilePath == o.m_strCfgFilePath
           && m_strCfgFileVersion == o.m_strCfgFileVersion && m_files == o.m_files;
}
