#include "qapplicationshell.h"

#include "qorvandomdiarea.h"
#include "qorvandoprompt.h"
#include "qprojecthost.h"

#include "qdlgsetupacc.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QApplication>

QApplicationShell::QApplicationShell(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
}

QApplicationShell::~QApplicationShell() = default;

bool QApplicationShell::createProjectDoc(QApplicationShell *mainWindow, QProjectHost *child)
{
    if (!child || !child->orvandoDoc())
        return false;
    QOrvandoDoc *doc = child->orvandoDoc();
    QOrvandoMachine *machine = child->orvandoMachine();
    QProjectImage *image = child->projectImage();
    doc->createProjectDoc(child->currentFile(), QOrvandoCom::m_nPatternRowsDef, machine);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    auto giveUp = [mainWindow, child]() {
        if (mainWindow && mainWindow->mdiArea())
            mainWindow->mdiArea()->removeSubWindow(child);
        child->closeChild();
        QApplication::restoreOverrideCursor();
        return false;
    };

    if (!machine || !machine->loadMachine()) {
        QOrvandoMessageBox::execMachineFilesAdvisor(QOrvandoMessageBox::eMachineNotLoaded,
                                                    machine ? machine->lastError() : QString());
        return giveUp();
    }
    image->createMatrixPixelColorDef(machine->m_nNeedles, QOrvandoCom::m_nPatternRowsDef);
    child->markModified();
    child->setChildMode(true);
    child->showScsIfEnabled();
    child->updateSideViews();
    image->loadMacColor();

    if (!image->loadHBitmapPlanes()) {
        QOrvandoPrompt::message(mainWindow, QMessageBox::Critical, QCoreApplication::translate("QOrvandoMainWindow", "Errore"),
                                QCoreApplication::translate("QOrvandoMainWindow", "Impossibile caricare le bitmap !!"));
        return giveUp();
    }
    QProjectDoc *project = doc->refProjectDoc();
    QString archiveError;
    if (!project->createProjArch(child->currentFile(), QString(), &archiveError)) {
        QApplication::restoreOverrideCursor();
        QProjectHost::warnArchiveFolder(mainWindow, archiveError);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    doc->initAccSetupDef();
    doc->initAliSetupDefValues();
    QApplication::restoreOverrideCursor();
    const QVector<int> feeds = doc->scsFeedsAvailable();
    QDlgSetupAcc setup(doc, true, true, mainWindow);
    if (setup.exec() != QDialog::Accepted)
        return false;
    child->setModified(true, QProjectHost::eModNewProject);
    child->scsFeedsCheck(feeds);
    return true;
}
