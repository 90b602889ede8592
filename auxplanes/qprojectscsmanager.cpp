/*
 * Keeps the SCS switch, the control mode and the feeds of the drawn zones of a project in step,
 * and sets up the process that converts acquisitions. The methods work on the project document
 * picked by setDoc, so it has to be called again whenever the window changes document. Without a
 * document the mode setters return false, the feeder check passes and the feed update does
 * nothing. The converter's two signals lead to slots that report through the progress dialog
 * created here.
 */
#include "qprojectscsmanager.h"

#include "core/qprojecthost.h"

#include "qdlgprogressbarinfo.h"
#include "qorvandodoc.h"
#include "core/qapplicationshell.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include "qscsview.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

QProjectScsManager::QProjectScsManager(QObject *mainWindow, QProjectHost *window, QScsView *scsView)
    : QObject(window)
    , m_pWindow(window)
    , m_pScsView(scsView)
    , m_pMainWindow(dynamic_cast<QApplicationShell *>(mainWindow))
{
    if (m_pWindow)
        setDoc(m_pWindow->orvandoDoc());
    m_pProgress = new QDlgProgressBarInfo(window, qobject_cast<QWidget *>(mainWindow));
    m_pProgress->setModal(true);
    connect(&m_process, &QProcess::finished, this, &QProjectScsManager::slotFinishedProcessScsImport);
    // A converter that cannot be started emits errorOccurred and no finished signal, so the import
    // needs this connection to end in that case.
    connect(&m_process, &QProcess::errorOccurred, this, &QProjectScsManager::slotErrorProcessScsImport);
}

QProjectScsManager::~QProjectScsManager()
{
    // A converter still running is no longer waited for.
    m_process.disconnect(this);
    // The disconnect has to come before the kill: the signals of the dying process would otherwise
    // run the slots, and with them the progress dialog, during destruction.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
    delete m_pProgress;
}

void QProjectScsManager::setDoc(QOrvandoDoc *doc)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
}

bool QProjectScsManager::setScsEnabled(bool on)
{
    if (!m_pProjectDoc)
        return false;
    QProjectScs *scs = m_pProjectDoc->refScs();
    if (on && !scs->hasZone(QProjectScs::ScsDraw)) {
        // Both early returns come before the flags are touched, so a declined question or a
        // cancelled zone leaves SCS off.
        if (QOrvandoMessageBox::execScsAdvisor(1, QString()) != QMessageBox::Yes)
            return false;
        QScsView *view = m_pScsView;
        if (!view || !view->insertZone(1))
            return false;
        m_pWindow->setModified(true, QProjectHost::eModScsZone);
    } else if (!on && scs->hasZone(QProjectScs::ScsDraw)) {
        // Any answer but Yes only keeps the zones: SCS is still switched off below, and switching
        // it on again then finds them and asks nothing.
        if (QOrvandoMessageBox::execScsAdvisor(2, QString()) == QMessageBox::Yes) {
            scs->clearZone();
            scs->setModeControl(false);
        }
    }
    if (on)
        scs->flags |= QProjectScs::ScsEnabled;
    else
        scs->flags &= ~quint32(QProjectScs::ScsEnabled);
    if (m_pWindow) {
        m_pWindow->setModified(true, QProjectHost::eModScsSwitch);
        // The column shows while SCS is on.
        m_pWindow->showScsIfEnabled();
    }
    return true;
}

bool QProjectScsManager::setScsControl(bool on)
{
    if (!m_pProjectDoc)
        return false;
    if (on) {
        m_pProjectDoc->refScs()->setModeControl(true);
        return true;
    }
    if (QOrvandoMessageBox::execScsAdvisor(6, QString()) == QMessageBox::No)
        return false;
    m_pProjectDoc->refScs()->setModeControl(false);
    if (!m_pProjectDoc->isFreeCmdMode())
        m_pProjectDoc->refFreeMode()->scs.setModeControl(false);
    return true;
}

// Unlike setScsControl, this asks nothing and leaves the free-mode data alone.
bool QProjectScsManager::setScsAcquire(bool on)
{
    if (!m_pProjectDoc)
        return false;
    m_pProjectDoc->refScs()->setModeControl(!on);
    return true;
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
                // The zone's position in the list is reported, not its key: if the second and
                // third zones fail, the text is "2-3". The break names a zone once, however many
                // of its feeds fail.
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
        // An entry the list lacks counts as unchanged.
        for (int feed = 1; feed <= QScsView::kZoneFeeds; ++feed) {
            // With states {0, 2, 1}, feed 1 stays as it is, feed 2 is removed and feed 3 is added
            // unless the zone already has it.
            const int state = states.value(feed - 1, 0);
            if (state == 1 && !zone->feedsEnabled.contains(feed))
                zone->feedsEnabled.append(feed);
            else if (state == 2)
                zone->feedsEnabled.removeOne(feed);
        }
    }
}
