#pragma once
// The machine a project is made for: read from the description files in
// the machine folder (QOrvandoRegistry::machinePath() unless set otherwise).
//
// Files (see qmachinedescription.h for their format):
//   <machine>/Data/configurations.json  the configuration list
//   <machine>/Data/machine.json         colours, stitches, command catalogue,
//                                        yarns, article, SCS, limits
//   <machine>/<configuration>/...        pictures of a configuration
//
// A missing, unreadable or broken folder makes verifyMachineFiles,
// loadMachine and loadMachineLayout return false (lastError() says why) and
// changes nothing: the parts keep what they held (empty before a first
// load) and are never null. The part objects live as long as the machine;
// what they hand out (devices, colours, pictures) is valid until the next
// successful loadMachine.

#include "orvmacglobal.h"
#include "qmachinecfg.h"
#include "qmachineinfo.h"
#include "qmaccommand.h"
#include "qmacparameter.h"
#include "qmacrulespeed.h"
#include "qmacsetting.h"
#include "qmacstitches.h"
#include "qmacyarns.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <map>

struct QMachineDescriptionData;

class ORVMAC_EXPORT QOrvandoMachine : public QObject
{
    Q_OBJECT

public:
    // m_ucMacFlags bits.
    enum eMacFlags { eMacFlagCodifyOption = 0x10 };

    explicit QOrvandoMachine(QObject *parent = nullptr);
    ~QOrvandoMachine() override;

    // The folder read; empty means the stored machine path at each load.
    void setMachinePath(const QString &path) { m_strMachinePath = path; }
    QString machinePath() const;

    // ---- loading
    // The description files exist, parse, have a version we read and know
    // the configuration set (when one is set).
    bool verifyMachineFiles();
    // Reads the whole description for the configuration set (the first one
    // when none is set yet).
    bool loadMachine();
    // Checks gauge, diameter and needles against the configuration and
    // takes the configuration's values again (after a new size).
    bool loadMachineLayout();
    // Reads a configuration list file.
    bool loadMachineCfg(const QString &path);
    // New copies of the configurations read, in display order: the caller
    // owns them and deletes them.
    QList<QMachineCfg *> listMachineCfg() const;
    const QList<QMachineCfg> &machineCfgs() const { return m_cfgs; }
    const QMachineCfg *findMachineCfg(const QString &name) const;
    QString lastError() const { return m_strError; }
    bool isLoaded() const { return m_bLoaded; }

    // ---- identity and configuration
    QString getName() const;
    QString getNameCfg() const { return m_strNameCfg; }
    void setNameCfg(const QString &name) { m_strNameCfg = name; }
    void setConfigCad(const QHash<int, QVector<int>> &table) { m_hashConfigCad = table; }
    const QHash<int, QVector<int>> &getConfigCad() const { return m_hashConfigCad; }
    // Keeps a copy of the configuration.
    void setfMacConfig(const QMachineCfg &cfg);
    QMachineCfg *refMacConfig() const { return m_pMacConfig; } // null until set or loaded
    void setPathMachineCfgFile(const QString &path, const QString &version);
    void setPathMachineFile(int kind, const QString &path, const QString &version);
    QString getPathMachineCfgFile() const { return m_strCfgFilePath; }
    QString getPathMachineFile(int kind) const;

    // The machine values as a project keeps them, and back.
    QMachineInfo machineInfo() const;
    void applyMachineInfo(const QMachineInfo &info);
    // Takes a configuration's name, feeds and feed table (gauge, diameter and
    // needles stay); false for an unknown name.
    bool applyMachineCfg(const QString &name);

    // ---- parts (owned, never null)
    QMacSetting *refMacSetting() const { return m_pMacSetting; }
    QMacParameter *refMacParameter() const { return m_pMacParameter; }
    QMacCommand *refMacCommand() const { return m_pMacCommand; }
    QMacYarns *refMacYarns() const { return m_pMacYarns; }
    QMacStitches *refMacStitches() const { return m_pMacStitches; }
    QMacRuleSpeed *refMacRuleSpeed() const { return m_pMacRuleSpeed; }

    // opParam of a codification request: 16 with the codify option flag, else 0.
    int codifyOpParam() const { return (m_ucMacFlags & eMacFlagCodifyOption) ? 16 : 0; }

    // ---- stitches
    int stitchSpecialViewSize(int zoom) const;
    // Picture of a stitch code (or drum-use value) in a square of size pixels.
    QPixmap pixmapStitchMglPntSpecial(int size, int value) const;
    // Picture of a stitch code; null for an unknown code. Owned by the machine.
    const QPixmap *pixmapStitchMglPnt(int code) const;
    bool isStitchImageAlways(int stitch) const;
    QString stitchTextMglPnt(int code) const;
    QRgb stitchColorMglPnt(int code) const;

    // ---- the demo machine carried inside the library
    // Copies the demo machine folder into targetFolder (created when missing;
    // files already there are replaced, nothing else is touched) and copies
    // the shell program and SCS converter found beside the running program
    // into its application folder. Refused (false with a reason): an empty
    // target, the root, a source checkout's root, and any folder of the
    // source tree the library was built from except its build tree.
    static bool installDemoMachine(const QString &targetFolder, QString *error = nullptr);
    static QString demoMachineName(); // "RX4-LIN7"

    // ---- values read and written directly
    int m_nFeeds = 0;
    int m_nDiameter = 0;
    int m_nGauge = 0;
    int m_nNeedles = 0;
    int m_nDiameterThreshold = 0; // step device 2 below, 6 at or above
    quint8 m_ucMacFlags = 0;
    QMacSetting *m_pMacSetting = nullptr;
    QMacParameter *m_pMacParameter = nullptr;
    QMacCommand *m_pMacCommand = nullptr;
    QMacYarns *m_pMacYarns = nullptr;
    QMacStitches *m_pMacStitches = nullptr;
    QMacRuleSpeed *m_pMacRuleSpeed = nullptr;

private:
    bool fail(const QString &why);
    bool readDescription(QList<QMachineCfg> *cfgs, QMachineCfg *chosen, QMachineDescriptionData *data);
    QString cfgListPath() const;
    QString descriptionPath() const;

    QString m_strMachinePath;
    QString m_strName;
    QString m_strNameCfg;
    QHash<int, QVector<int>> m_hashConfigCad;
    QMachineCfg *m_pMacConfig = nullptr;
    QString m_strCfgFilePath;
    QString m_strCfgFileVersion;
    QHash<int, QPair<QString, QString>> m_files;
    QList<QMachineCfg> m_cfgs;
    QString m_strError;
    bool m_bLoaded = false;
    mutable std::map<int, QPixmap> m_stitchPictures; // node-based: handed-out pointers stay valid
};
