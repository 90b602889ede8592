#include "qprojectfreemodemanager.h"

#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgfreecmdreport.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"

#if __has_include("qorvandoaut.h")
#include "qorvandoaut.h"
#define ORVANDO_HAS_AUT 1
#endif

QProjectFreeModeManager::QProjectFreeModeManager(QObject *mainWindow, QProjectChildWindow *window)
    : QObject(window)
    , m_pMainWindow(qobject_cast<QOrvandoMainWindow *>(mainWindow))
    , m_pWindow(window)
{
}

QProjectFreeModeManager::~QProjectFreeModeManager()
{
    delete m_pDlgReport;
}

QProjectDoc *QProjectFreeModeManager::projectDoc() const
{
    return m_pWindow ? m_pWindow->projectDoc() : nullptr;
}

QProjectDoc *QProjectFreeModeManager::workProjectDoc() const
{
    return m_pWorkDoc ? m_pWorkDoc->refProjectDoc() : nullptr;
}

void QProjectFreeModeManager::setViews(QProjectView *view, QDockCommand *dock, QCommandView *commandView,
                                       QCommandStepView *stepView, QProjectImage *image)
{
    m_pView = view;
    m_pDockCommand = dock;
    m_pCommandView = commandView;
    m_pStepView = stepView;
    m_pImage = image;
    m_pWorkDoc = m_pWindow ? m_pWindow->workDoc() : nullptr;
    m_pAut = m_pWindow && m_pWindow->dockBuildArt() ? m_pWindow->dockBuildArt()->orvandoAut() : nullptr;
}

bool QProjectFreeModeManager::startFreeMode(bool showReport, bool)
{
    QProjectDoc *project = projectDoc();
    if (project) {
        project->setFreeCmdMode(true);
        m_freeModeBackup = *project->refFreeMode();
    }
    if (QProjectDoc *work = workProjectDoc()) {
        work->setFreeCmdMode(true);
        if (!showReport && project && project->refFreeMode()->hasData)
            *work->refFreeMode() = *project->refFreeMode();
    }
    m_bActive = true;
    if (m_pWindow)
        m_pWindow->viewCommandFreeMode(true);
    return true;
}

bool QProjectFreeModeManager::stopFreeMode()
{
    if (QProjectDoc *project = projectDoc())
        project->setFreeCmdMode(false);
    m_bActive = false;
    if (m_pWindow)
        m_pWindow->viewCommandFreeMode(false);
    return true;
}

void QProjectFreeModeManager::okPlaneCommands()
{
#ifdef ORVANDO_HAS_AUT
    if (m_pAut)
        m_pAut->okPlaneCommandsFreeMode();
#endif
}

void QProjectFreeModeManager::updateStepsAssociation()
{
    // The step, colour and module associations are rebuilt with the free-mode editor.
}

void QProjectFreeModeManager::applyStepsAssociation()
{
    // Applied with the free-mode editor.
}

bool QProjectFreeModeManager::isReportVisible() const
{
    return m_bActive && m_pDlgReport && m_pDlgReport->isVisible();
}

bool QProjectFreeModeManager::isReportOpen() const
{
    return isReportVisible() && m_pDlgReport->isOpen();
}

void QProjectFreeModeManager::slotDlgFreeCmdReport(bool, bool, bool)
{
}

// ---------------------------------------------------------------- free-mode edits
// The free-mode command editor arrives with free-command mode; until then
// every edit reports that nothing changed.

int QProjectFreeModeManager::execDlgAssociaMgl() { return 0; }
bool QProjectFreeModeManager::showCommandsReport() { return false; }
bool QProjectFreeModeManager::editMemo() { return false; }
bool QProjectFreeModeManager::restoreFreeModeBackup() { return false; }
void QProjectFreeModeManager::viewCommandPoint(int, QPoint) {}
void QProjectFreeModeManager::viewCommandFeeder(int, QPoint) {}
QCmdChangePointList QProjectFreeModeManager::insertCommandPoint(int, QPoint) { return {}; }
QCmdChangePointList QProjectFreeModeManager::insertGuiFree(int, QPoint, QCmdChangePointList &) { return {}; }
QList<QPoint> QProjectFreeModeManager::modifyCommandPoint(int, QPoint) { return {}; }
QCmdChangePointList QProjectFreeModeManager::deleteCommandPoint(int, QPoint) { return {}; }
QCmdChangePointList QProjectFreeModeManager::commandPointDetails(int, QPoint, QCmdChangePointList &) { return {}; }
QList<QPoint> QProjectFreeModeManager::modifyCommandFeeder(int, QPoint) { return {}; }
QCmdChangePointList QProjectFreeModeManager::deleteCommandFeeder(int, QPoint) { return {}; }
QCmdChangePointList QProjectFreeModeManager::insertCommandFeeder(int, QPoint, QCmdChangePointList &) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::insertCommandStep(int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::editCommandStep(int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::deleteCommandStep(int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::moveCommandStep(int, int, QCmdChangeStepList &) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::insertCommandMotMgl(int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::editCommandMotMgl(int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::insertCommandStrip(int, int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::editCommandStrip(int, int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::deleteCommandStrip(int, int) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::moveCommandStrip(int, int, QCmdChangeStepList &) { return {}; }
QCmdChangeStepList QProjectFreeModeManager::editCommandAlim(int, QCommand *, int, int, int) { return {}; }
