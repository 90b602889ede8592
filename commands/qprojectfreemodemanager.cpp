#include "qprojectfreemodemanager.h"

#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgfreecmdreport.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"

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
    // The elaboration object confirms the plane; it comes with the article build.
}

void QProjectFreeModeManager::updateStepsAssociation()
{
    // The step, colour and module associations are rebuilt with the free-mode editor.
}

void QProjectFreeModeManager::applyStepsAssociation()
{
    // Applied with the free-mode editor.
}

void QProjectFreeModeManager::clearSnapshot()
{
    m_listImportSnapshots.clear();
    if (m_pMainWindow)
        m_pMainWindow->updateMenus(true);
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
