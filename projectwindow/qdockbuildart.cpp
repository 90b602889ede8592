#include "qdockbuildart.h"

#include "qprojectchildwindow.h"

#include "qorvandomainwindow.h"

#include "qdlgprogressbarinfo.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include <QCoreApplication>

QDockBuildArt::QDockBuildArt(QWidget *parent)
    : QDockWidget(parent)
    , m_pWindow(qobject_cast<QProjectChildWindow *>(parent))
{
    m_pMainWindow = m_pWindow ? m_pWindow->mainWindow() : nullptr;
    setObjectName(QStringLiteral("QDockBuildArt"));
    setWindowTitle(QCoreApplication::translate("QDockBuildArt", "GENERAZIONE ARTICOLO"));
    setWidget(new QWidget(this));
    m_pHelp = new QOrvandoHelp();
    m_strHelpText = m_pHelp->getButHelpString(QStringLiteral("QDockBuildArt"));
    m_pProgress = new QDlgProgressBarInfo(this, m_pWindow ? m_pWindow->mainWindowWidget() : nullptr);
    m_pProgress->setModal(false);
}

QDockBuildArt::~QDockBuildArt()
{
    delete m_pProgress;
    delete m_pHelp;
}

void QDockBuildArt::setProject(QOrvandoDoc *workDoc, QProjectImage *image, QOrvandoMachine *machine)
{
    m_pWorkDoc = workDoc;
    m_pProjectDoc = workDoc ? workDoc->refProjectDoc() : nullptr;
    m_pImage = image;
    m_pMachine = machine;
}

void QDockBuildArt::refresh()
{
}

bool QDockBuildArt::confirmDiscard()
{
    if (!m_pWindow || !m_pWindow->isBuildArtModified())
        return true;
    return QOrvandoMessageBox::execModified() != QMessageBox::No;
}

QString QDockBuildArt::pathFileName() const
{
    return m_pProjectDoc ? m_pProjectDoc->getPathFileName() : QString();
}

void QDockBuildArt::slotApplyDockCommand()
{
    // The plane commands are applied through the elaboration engine of the
    // article build, which then reports signalRefreshCommand.
}

void QDockBuildArt::slotCloseDockCommand(bool)
{
    emit signalViewCommand(false, pathFileName());
}
