#pragma once
// Keeper of the SCS state of one project window: it switches SCS on and
// off and between acquisition and control, checks before a codification
// that every zone feed has a feeder able to control it, and keeps the
// zones' feeds in step when the feeds available to SCS change. It also
// imports an acquisition of the machine into the zones (from a USB drive, or
// fetched from the machine through the shell program) by way of the SCS
// converter program.
// Parent: the project window.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QVector>

#include <memory>

class QTemporaryDir;
class QTimer;

class QDlgProgressBarInfo;
class QOrvandoDoc;
class QApplicationShell;
class QProjectHost;
class QProjectDoc;
class QScsView;

class QProjectScsManager : public QObject
{
    Q_OBJECT

public:
    // scsView: the window's SCS column, which makes the first zone.
    QProjectScsManager(QObject *mainWindow, QProjectHost *window, QScsView *scsView);
    ~QProjectScsManager() override;

    // The document worked on from now on (the work copy in free-command
    // mode, the window's document otherwise).
    void setDoc(QOrvandoDoc *doc);
    QOrvandoDoc *document() const { return m_pDoc; }

    // SCS on or off. On without a zone asks (SCS advisor 1) and creates the
    // first zone at cluster 1 through the SCS column; off with zones asks
    // (advisor 2) whether to remove them. False when the user declined or
    // cancelled the zone: the flags are then as they were.
    bool setScsEnabled(bool on);
    // Control mode on; off asks first (advisor 6) and goes back to
    // acquisition (also in the free-mode data, outside free-command mode).
    bool setScsControl(bool on);
    // Acquisition mode on (control off) or off (control on).
    bool setScsAcquire(bool on);

    // False, after SCS advisor 12 naming the zones (from 1, joined by "-"),
    // when a zone has a feed that no feeder can control.
    bool checkZonesFeeders();
    // One entry per machine feed (entry i for feed i + 1): 0 unchanged,
    // 1 newly available to SCS, 2 no longer available.
    void updateZonesFeeds(const QVector<int> &states);

    // Asks where the acquisition comes from and starts its import: from a
    // USB drive (a folder is asked when the stored one lacks the file), or
    // from the machine (the shell program fetches it; the manager polls for
    // the transfer log once a second, up to 361 times). The converter then
    // writes the ".dat" that the project's SCS imports; the progress dialog
    // shows how it went. The file on the drive is never touched: a working
    // copy is converted. False when nothing was started: cancelled, another
    // acquisition still running (said in a warning), or the shell program
    // could not be asked (said in a warning). acquisitionEnded follows every
    // true.
    bool importAcquisition();
    // True from a started import until acquisitionEnded.
    bool isAcquiring() const;
    QDlgProgressBarInfo *progress() const { return m_pProgress; }
    // Where the acquisition is looked for and where the converter writes.
    QString inputPath() const { return m_inputPath; }
    QString outputPath() const { return m_outputPath; }
    // The acquisition's name: the project's name (with the free-mode code
    // prefix in free-command mode), its extension replaced by ext.
    QString acquisitionName(const QString &ext) const;

    // The milliseconds between two looks for the transfer log (1000), for a
    // test that cannot wait for the countdown.
    void setPollInterval(int msecs) { m_nPollMsecs = msecs; }

signals:
    // The import has ended: imported (the zones hold the acquisition, control
    // mode is on) or not (the progress dialog or a warning says why).
    void acquisitionEnded(bool imported);

public slots:
    void slotSendOrvandoTimer();
    void slotFinishedProcessScsImport(int exitCode, QProcess::ExitStatus exitStatus);
    void slotErrorProcessScsImport(QProcess::ProcessError error);

private:
    bool runImportProcess();
    void writeSimulatedAcquisition();
    QString makeOutputPath() const;
    quint32 projectVersion() const;
    bool inFreeCmdMode() const;
    void showProgress();
    // Progress errors 32 and 33 (after the reason, when there is one), Close
    // enabled, the end announced.
    void failConversion(const QString &reason);
    void warnReceive(const QString &text, const QString &reason);
    void endImport(bool imported);
    void removeWorkFiles();

private:
    QProjectHost *m_pWindow = nullptr;
    QPointer<QScsView> m_pScsView;
    QApplicationShell *m_pMainWindow = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QProcess m_process;
    QString m_inputPath;
    QString m_outputPath;
    // The acquisition as the user knows it (on the drive, or as fetched),
    // and why it could not be copied, for the progress dialog.
    QString m_sourcePath;
    QString m_sourceError;
    QTimer *m_pTimer = nullptr;
    int m_nCountdown = 0;
    QDlgProgressBarInfo *m_pProgress = nullptr;
    int m_nPollMsecs = 1000;
    // The working copy of a USB acquisition, or the file and transfer log
    // fetched from the machine, live here until the import ends.
    std::unique_ptr<QTemporaryDir> m_pWorkDir;
    bool m_bConverting = false;
    bool m_bAcquiring = false;
};
