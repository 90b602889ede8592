/*
 * Fills a new project's document in a fixed order, then has the user confirm it in the accessory
 * dialog. The machine is loaded before the pixel matrix, because its needle count sizes the
 * matrix. The default accessory and alignment values are set before the dialog opens on the
 * document.
 */
#include "qnewprojectsetup.h"

#include "core/qprojecthost.h"

#include "qdlgsetupacc.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qwaitcursor.h"

#include <QMdiArea>

bool QNewProjectSetup::createProjectDoc(QWidget *mainWindow, QProjectHost *window)
{
    if (!window || !window->orvandoDoc())
        return false;
    QOrvandoDoc *doc = window->orvandoDoc();
    QOrvandoMachine *machine = window->orvandoMachine();
    QProjectImage *image = window->projectImage();
    doc->createProjectDoc(window->currentFile(), QOrvandoCom::m_nPatternRowsDef, machine);
    QWaitCursor wait;

    // Returns false itself, so a failed load ends in one statement; without a main window the MDI
    // step is skipped.
    auto giveUp = [mainWindow, window, &wait]() {
        if (QMdiArea *area = mainWindow ? window->mdiArea() : nullptr)
            area->removeSubWindow(window);
        window->closeChild();
        wait.release();
        return false;
    };

    if (!window->loadMachine(wait))
        return giveUp();
    image->createMatrixPixelColorDef(machine->m_nNeedles, QOrvandoCom::m_nPatternRowsDef);
    window->markModified();
    window->holdColourButtons();
    window->showScsIfEnabled();
    window->updateSideViews();
    if (!window->loadPlanes(mainWindow, wait))
        return giveUp();
    window->prepareArchive(window->currentFile(), mainWindow, wait);
    doc->initAccSetupDef();
    doc->initAliSetupDefValues();
    wait.release();
    // Listed before the dialog runs, so scsFeedsCheck receives the feeds as they were before the
    // user's changes.
    const QVector<int> feeds = doc->scsFeedsAvailable();
    QDlgSetupAcc setup(doc, true, true, mainWindow);
    if (setup.exec() != QDialog::Accepted)
        return false;
    window->setModified(true, QProjectHost::eModNewProject);
    window->scsFeedsCheck(feeds);
    return true;
}
