#pragma once
// Keeper of the SCS state of one project window: it switches SCS on and
// off and between acquisition and control, checks before a codification
// that every zone feed has a feeder able to control it, and keeps the
// zones' feeds in step when the feeds available to SCS change.
// Parent: the project window.

#include <QObject>
#include <QVector>

class QDlgProgressBarInfo;
class QOrvandoDoc;
class QOrvandoMainWindow;
class QProjectChildWindow;
class QProjectDoc;

class QProjectScsManager : public QObject
{
    Q_OBJECT

public:
    QProjectScsManager(QObject *mainWindow, QProjectChildWindow *window);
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

private:
    QProjectChildWindow *m_pWindow = nullptr;
    QOrvandoMainWindow *m_pMainWindow = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QDlgProgressBarInfo *m_pProgress = nullptr;
};
