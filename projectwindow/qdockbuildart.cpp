#include "qdockbuildart.h"

#include "qprojectchildwindow.h"

#include "qorvandomainwindow.h"

#include "qdlgprogressbarinfo.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"

#include "qprojectscheme.h"
#include "qprojectskel.h"

#if __has_include("qorvandoaut.h")
#include "qorvandoaut.h"
#define ORVANDO_HAS_AUT 1
#endif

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
#ifdef ORVANDO_HAS_AUT
    delete m_pAut;
#endif
    delete m_pProgress;
    delete m_pHelp;
}

void QDockBuildArt::setProject(QOrvandoDoc *workDoc, QProjectImage *image, QOrvandoMachine *machine)
{
    m_pWorkDoc = workDoc;
    m_pProjectDoc = workDoc ? workDoc->refProjectDoc() : nullptr;
    m_pMachine = machine;
    m_pImage = image;
    // The engine works on a private copy of the project data.
    m_pPrivateProject.reset(m_pProjectDoc ? new QProjectDoc(*m_pProjectDoc) : nullptr);
    if (m_pProjectDoc) {
        m_pProjectDoc->refScheme()->buildSchemeMgl();
        m_pProjectDoc->refSkel()->buildSkelMgl(m_pProjectDoc->refScheme());
        workDoc->buildMatrixDisMgl();
    }
#ifdef ORVANDO_HAS_AUT
    if (m_pAut) {
        disconnect(m_pAut, &QOrvandoAut::signalElaboraMsg, this, &QDockBuildArt::slotElaboraMsg);
        delete m_pAut;
        m_pAut = nullptr;
    }
    if (workDoc) {
        m_pAut = new QOrvandoAut(workDoc, m_pPrivateProject.get());
        connect(m_pAut, &QOrvandoAut::signalElaboraMsg, this, &QDockBuildArt::slotElaboraMsg);
    }
#endif
}

void QDockBuildArt::slotElaboraMsg(const int, const int, const int, const int, const QString &)
{
    // The progress of an elaboration is shown with the article build's steps.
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
