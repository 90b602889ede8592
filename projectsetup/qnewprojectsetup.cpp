#include "qnewprojectsetup.h"

#include "core/qorvandoprompt.h"
#include "core/qprojecthost.h"

#include "qdlgsetupacc.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QApplication>
#include <QMdiArea>

bool QNewProjectSetup::createProjectDoc(QWidget *mainWindow, QProjectHost *window)
{
    if (!window || !window->orvandoDoc())
        return false;
    QOrvandoDoc *doc = window->orvandoDoc();
    QOrvandoMachine *machine = window->orvandoMachine();
    QProjectImage *image = window->projectImage();
    doc->createProjectDoc(window->currentFile(), QOrvandoCom::m_nPatternRowsDef, machine);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    auto giveUp = [mainWindow, window]() {
        if (QMdiArea *area = mainWindow ? window->mdiArea() : nullptr)
            area->removeSubWindow(window);
        window->closeChild();
        QApplication::restoreOverrideCursor();
        return false;
    };

    if (!machine || !machine->loadMachine()) {
        QOrvandoMessageBox::execMachineFilesAdvisor(QOrvandoMessageBox::eMachineNotLoaded,
                                                    machine ? machine->lastError() : QString());
        return giveUp();
    }
    image->createMatrixPixelColorDef(machine->m_nNeedles, QOrvandoCom::m_nPatternRowsDef);
    window->markModified();
    window->setChildMode(true);
    window->showScsIfEnabled();
    window->updateSideViews();
    image->loadMacColor();

    // The texts keep the main window's translation context, where they were
    // first translated.
    if (!image->loadHBitmapPlanes()) {
        QOrvandoPrompt::message(mainWindow, QMessageBox::Critical, QCoreApplication::translate("QOrvandoMainWindow", "Errore"),
                                QCoreApplication::translate("QOrvandoMainWindow", "Impossibile caricare le bitmap !!"));
        return giveUp();
    }
    QProjectDoc *project = doc->refProjectDoc();
    QString archiveError;
    if (!project->createProjArch(window->currentFile(), QString(), &archiveError)) {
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
    window->setModified(true, QProjectHost::eModNewProject);
    window->scsFeedsCheck(feeds);
    return true;
}
