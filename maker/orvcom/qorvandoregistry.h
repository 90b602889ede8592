#pragma once
// Persistent settings of the editor. Every setter writes through at once, so
// a getter on any other QOrvandoRegistry object, or in a later run, returns
// the value. The object holds nothing itself: make one whenever needed.
//
// Store: QSettings, organisation "Tavesi S.p.A.", application "Orvando".
// The machine environment (installed machines, environment versions, the
// "already running" text) lives beside it under application "OrvandoEnv";
// its "Machines" group has one child group per machine name holding
// "PathMac", the machine's folder.
//
// Paths read back are cleaned; the machine path never ends with a separator.

#include "orvcomglobal.h"

#include <QByteArray>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class ORVCOM_EXPORT QOrvandoRegistry
{
public:
    enum eLanguageType {
        eLangNone = -1,
        eLangItalian = 0,
        eLangSpanish = 2,
        eLangEnglish = 4,
        eLangChineseSimplified = 7
    };

    // Debugging and environment switches (all off unless stored).
    enum eEnvSwitch {
        eEnvEnblZelvor,
        eEnvEnblBrimelDbgDev,
        eEnvEnblDebugInfo,
        eEnvEnblResizeShowErr,
        eEnvEnblBrowserExpand,
        eEnvSimulScsAcquire,
        eEnvEnblGaugeForDebug,
        eEnvEnblStitchViewSpecial,
        eEnvEnblPlaneGuiShowMov,
        eEnvEnblPlaneCmdShowColorId
    };

    QOrvandoRegistry();
    ~QOrvandoRegistry();

    // ---- machine
    static QString machinePath(); // same value as getMachinePath()
    QString getMachinePath() const;
    void setMachinePath(const QString &path); // stored cleaned and absolute
    QString getMachineName() const;
    void setMachineName(const QString &name);
    QString getLastMachine() const;
    void setLastMachine(const QString &name);

    // A machine used for this run of the program only, never stored: the
    // demo, when the stored machine folder no longer holds a machine (an
    // unmounted drive, a renamed folder). While it is set, machinePath()
    // and getMachineName() return it (an empty name leaves the stored one);
    // setMachinePath() or setMachineName() end it.
    static void setSessionMachine(const QString &path, const QString &name);
    static bool hasSessionMachine();
    static void endSessionMachine();
    static QString storedMachinePath(); // what a later run starts from
    static QString storedMachineName();

    // ---- last project set-up (numbers as decimal text)
    QString getLastCfg() const;
    void setLastCfg(const QString &cfg);
    QString getLastGauge() const;
    void setLastGauge(const QString &gauge);
    QString getLastDiametro() const;
    void setLastDiametro(const QString &diameter);
    QString getLastNeedles() const;
    void setLastNeedles(const QString &needles);

    // ---- environment versions ("M.m.r"; the product version when never stored)
    QString getOrvandoEnvVersNeeded() const;
    QString getOrvandoEnvVersInst() const;
    void setOrvandoEnvVersNeeded(const QString &version);
    void setOrvandoEnvVersInst(const QString &version);
    void setOrvandoEnvMsg(const QString &text);
    QString getOrvandoEnvMsg() const;

    // ---- archive folders
    QStringList getProjectsPathList() const;
    void setProjectsPathList(const QStringList &list);
    QString getProjectsPath() const;
    void setProjectsPath(const QString &path);
    QStringList getRepositoryPathList() const;
    void setRepositoryPathList(const QStringList &list);
    QString getRepositoryPath() const;
    void setRepositoryPath(const QString &path);
    QStringList getProjectLinkPathList() const;
    void setProjectLinkPathList(const QStringList &list);
    QString getProjectLinkPath() const;
    void setProjectLinkPath(const QString &path);
    int getLastBrowserMode() const; // 0 preview, 1 thumbnails
    void setLastBrowserMode(int mode);

    // ---- recent files: most recent first, at most 10, written whole
    void loadRecentFileList(QStringList &list) const;
    void saveRecentFileList(const QStringList &list);
    static const int maxRecentFiles = 10;

    // ---- main window; load leaves the arguments untouched when nothing is stored
    bool loadMainWndPlacement(QPoint &pos, QSize &size, QByteArray &state) const;
    void saveMainWndPlacement(const QPoint &pos, const QSize &size, const QByteArray &state, bool maximized);
    int getGridColor() const; // key 0..16, 0 when never stored
    void setGridColor(int key);
    bool getShowOverview() const; // true when never stored
    void setShowOverview(bool show);

    // ---- last folders (may name folders that no longer exist)
    QString getExportBmpPath() const;
    void setExportBmpPath(const QString &path);
    QString getImportBmpPath() const;
    void setImportBmpPath(const QString &path);
    QString getHddPath() const;
    void setHddPath(const QString &path);
    QString getUsbPath() const;
    void setUsbPath(const QString &path);
    // Same key as getUsbPath/setUsbPath.
    QString usbPath() const;
    void updateUsbPath(const QString &path);

    // ---- language: eLangNone until one is stored
    eLanguageType getLanguage() const;
    void setLanguage(eLanguageType language);
    void setLanguage(int language);

    // ---- switches
    static bool environmentSwitch(eEnvSwitch which);
    static void setEnvironmentSwitch(eEnvSwitch which, bool on);
    static bool environmentEnblZelvor();
    static bool environmentEnblBrimelDbgDev();
    static bool environmentEnblDebugInfo();
    static bool environmentEnblResizeShowErr();
    static bool environmentEnblBrowserExpand();
    static bool environmentSimulScsAcquire();
    static bool environmentEnblGaugeForDebug();
    static bool environmentEnblStitchViewSpecial();
    static bool environmentEnblPlaneGuiShowMov();
    static bool environmentEnblPlaneCmdShowColorId();

    // ---- installed machines ("OrvandoEnv" / "Machines" / <name> / "PathMac")
    static QMap<QString, QString> machineList();
    static void registerMachine(const QString &name, const QString &path);

    static QString organizationName(); // "Tavesi S.p.A."
    static QString applicationName();  // "Orvando"
    static QString environmentName();  // "OrvandoEnv"

    // The user's files the store reads or locks, named without opening any
    // (a store opens its files as it is made): the settings, the machine
    // environment, the organisation's file read under both, and the lock
    // file beside each written one. Empty where the store keeps no files.
    static QStringList storeFiles();

    // The most a settings file holds that this program wrote: ten recent
    // files, three lists of folders a user adds to by hand, the window
    // layout, the installed machines: some kilobytes, a few hundred
    // folders of the longest path still within this. A larger one is
    // not ours, and read whole it costs twice its size and seconds a
    // megabyte.
    static constexpr qint64 maxStoreFileBytes = 1024 * 1024;

    // The first settings file (the settings, then the machine environment)
    // that cannot be written, with its folder made when missing: one the
    // toolkit cannot open for writing, or whose write it does not keep (a
    // key is written and taken away again to tell); empty when both can.
    static QString unwritableStoreFile();
};
