#pragma once
// The machine values a project was made for: machine and configuration
// name, gauge, diameter, needles, feeds per step, variable feeds and the
// feed-label table. A plain copyable value kept inside each project;
// callers read and write the members directly.
//
// getNameCfg() and nameCfgNoDescription() return the same text, so the
// colour-button sets are found and released under one key.

#include "orvmacglobal.h"

#include <QDataStream>
#include <QHash>
#include <QString>
#include <QVector>

class ORVMAC_EXPORT QMachineInfo
{
public:
    QMachineInfo();

    QString getMachineName() const { return m_strMachineName; }
    void setMachineName(const QString &name) { m_strMachineName = name; }
    QString getNameCfg() const { return m_strNameCfg; }
    QString nameCfgNoDescription() const { return m_strNameCfg; }
    void setNameCfg(const QString &name) { m_strNameCfg = name; }

    int getGauge() const { return m_nGauge; }
    void setGauge(int gauge) { m_nGauge = gauge; }
    int getDiameter() const { return m_nDiameter; }
    void setDiameter(int diameter) { m_nDiameter = diameter; }
    int getNeedles() const { return m_nNeedles; }
    void setNeedles(int needles) { m_nNeedles = needles; }
    // Feeds (lines) per machine step.
    int getFeeds() const { return m_nFeeds; }
    void setFeeds(int feeds) { m_nFeeds = feeds; }

    bool hasCaduteVariabili() const { return m_bCaduteVariabili; }
    void setCaduteVariabili(bool on) { m_bCaduteVariabili = on; }

    // Feed labels for a ruler of n feeds; null when the table has none.
    QVector<int> *getCadConfig(int n);
    const QVector<int> *getCadConfig(int n) const;
    void setCadConfig(const QHash<int, QVector<int>> &table) { m_hashCadConfig = table; }

    bool operator==(const QMachineInfo &o) const;
    bool operator!=(const QMachineInfo &o) const { return !(*this == o); }

    // Stream format version written by operator<<.
    static const quint8 streamVersion = 1;

    QString m_strMachineName;
    QString m_strNameCfg;
    int m_nGauge = 0;
    int m_nDiameter = 0;
    int m_nNeedles = 0;
    int m_nFeeds = 0;
    bool m_bCaduteVariabili = false;
    QHash<int, QVector<int>> m_hashCadConfig;
};

// Versioned, little-endian. A bad version, an absurd count or a short
// stream sets the stream status (ReadCorruptData / ReadPastEnd) and leaves
// the value unchanged.
ORVMAC_EXPORT QDataStream &operator<<(QDataStream &out, const QMachineInfo &info);
ORVMAC_EXPORT QDataStream &operator>>(QDataStream &in, QMachineInfo &info);
