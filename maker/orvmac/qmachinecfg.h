#pragma once
// One machine configuration of the configuration list: its name, picture,
// texts, feeds, feed-label table and the gauges -> diameters -> needle
// counts it can be built with, plus the files that describe it.

#include "orvmacglobal.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVector>

class ORVMAC_EXPORT QMachineCfg
{
public:
    // Kinds of machine files a configuration names.
    enum enMachineFiles {
        eMachineFileDescription = 1, // the machine description
        eMachineFileLayout = 2       // the colour pictures of the configuration
    };

    QMachineCfg();

    QString getNameCfg() const { return m_strNameCfg; }
    QString getImage() const { return m_strImage; } // full path of the picture (may not exist)
    QString getDescription() const { return m_strDescription; }
    QString getFeatures() const { return m_strFeatures; }

    QList<int> listFinezze() const;                         // gauges, ascending
    QList<int> listDiametri(int gauge) const;               // diameters of a gauge, ascending
    QList<int> aghi(int gauge, int diameter) const;         // needle counts of the pair
    bool hasLayout(int gauge, int diameter, int needles) const;

    QString getPathMachineCfgFile() const { return m_strCfgFilePath; }
    QString getVersionMachineCfgFile() const { return m_strCfgFileVersion; }
    QList<enMachineFiles> listMachineFiles() const;
    QString getPathMachineFile(int kind) const;
    QString getVersionMachineFile(int kind) const;

    bool operator==(const QMachineCfg &o) const;
    bool operator!=(const QMachineCfg &o) const { return !(*this == o); }

    // Members read directly.
    QString m_strNameCfg;
    QString m_strImage;
    QString m_strDescription;
    QString m_strFeatures;
    int m_nFeeds = 0;                          // feeds per step
    bool m_bCaduteVariabili = false;
    QHash<int, QVector<int>> m_hashConfigCad;  // feed-label table
    QMap<int, QMap<int, QList<int>>> m_layout; // gauge -> diameter -> needle counts
    QString m_strCfgFilePath;
    QString m_strCfgFileVersion;
    QMap<int, QPair<QString, QString>> m_files; // kind -> (path, version)
};

Q_DECLARE_METATYPE(QMachineCfg *)
