#include "qprojectscsmanager.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qdlgprogressbarinfo.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QStringList>

QProjectScsManager::QProjectScsManager(QObject *mainWindow, QProjectChildWindow *window)
    : QObject(window)
    , m_pWindow(window)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(mainWindow))
{
    if (m_pWindow)
        setDoc(m_pWindow->orvandoDoc());
    m_pProgress = new QDlgProgressBarInfo(window, qobject_cast<QWidget *>(mainWindow));
    m_pProgress->setModal(true);
}

QProjectScsManager::~QProjectScsManager()
{
    delete m_pProgress;
}

void QProjectScsManager::setDoc(QOrvandoDoc *doc)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
}

bool QProjectScsManager::checkZonesFeeders()
{
    if (!m_pDoc || !m_pProjectDoc)
        return true;
    QProjectScs *scs = m_pProjectDoc->refScs();
    QStringList report;
    const QList<int> zones = scs->listZone(QProjectScs::ScsDraw);
    for (int i = 0; i < zones.size(); ++i) {
        const QProjectScsZone *zone = scs->refZone(QProjectScs::ScsDraw, zones.at(i));
        if (!zone)
            continue;
        for (int feed : zone->feedsEnabled) {
            if (m_pDoc->scsFeedersForControl(feed).isEmpty()) {
                report << QString::number(i + 1);
                break;
            }
        }
    }
    if (report.isEmpty())
        return true;
    QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsZonesWithoutFeeder, report.join(QLatin1Char('-')));
    return false;
}

void QProjectScsManager::updateZonesFeeds(const QVector<int> &states)
{
    if (!states.contains(1) && !states.contains(2))
        return;
    if (!m_pProjectDoc)
        return;
    QProjectScs *scs = m_pProjectDoc->refScs();
    for (int key : scs->listZone(QProjectScs::ScsDraw)) {
        QProjectScsZone *zone = scs->refZone(QProjectScs::ScsDraw, key);
        if (!zone)
            continue;
        // Every feed the machine reports, also beyond the eighth.
        for (int i = 0; i < states.size(); ++i) {
            const int feed = i + 1;
            if (states.at(i) == 1 && !zone->feedsEnabled.contains(feed))
                zone->feedsEnabled.append(feed);
            else if (states.at(i) == 2)
                zone->feedsEnabled.removeOne(feed);
        }
    }
}
