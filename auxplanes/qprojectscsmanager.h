#pragma once
// Keeper of the SCS state of one project window: it checks before a
// codification that every zone feed has a feeder able to control it, and
// keeps the zones' feeds in step when the feeds available to SCS change.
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
