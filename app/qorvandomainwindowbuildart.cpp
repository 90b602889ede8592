// The main window's commands that open the article build of the active
// project and import the cylinder plane into a Vell plane.

#include "qorvandomainwindow.h"

#include "drawingview/qprojectview.h"
#include "import/qdlgimportcolorsremap.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectimage.h"
#include "tools.h"
#include "winbitmap.h"

#include <QAction>
#include <QStatusBar>

namespace {
constexpr int kImportedNoteMs = 2000;
} // namespace

void QOrvandoMainWindow::slotOpenBuildArt()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || child->isBuildArtOpen())
        return;
    // The article build works on a copy of the saved project: unsaved
    // drawing changes would be built without being kept. Drawing steps that
    // can still be undone count as changes, as they do for Save.
    bool drawn = false;
    if (QProjectImage *image = child->projectImage())
        for (int plane = eProjViewPlaneCyl; plane <= eProjViewPlaneVellShape && !drawn; ++plane)
            drawn = ToolsDrawCanUndo(image->toolsDoc(), plane) != 0;
    if (drawn || (child->isModified() && !child->isModifiedMemoOnly())) {
        QOrvandoMessageBox::ShowInfoMessage(!drawn && child->isModifiedForCommandPlane()
                                                ? tr("Prima di entrare nel piano comandi è necessario salvare il progetto !")
                                                : tr("Prima di associare i pat è necessario salvare il progetto !"));
        return;
    }
    emit signal_toolReset(true);
    child->setVellButtonsEnabled(false);
    if (child->currentPlane() != eProjViewPlaneCyl)
        child->setViewPlane(eProjViewPlaneCyl, false);
    child->snapshotWorkDoc();
    QDockBuildArt *dock = child->dockBuildArt();
    if (!dock || !child->workDoc())
        return;
    child->setBuildArtModified(false);
    dock->show();
    dock->setProject(child->workDoc(), child->projectImage(), child->orvandoMachine());
    child->setBuildArtOpen(true);
    showPanelsForView(child->currentPlane(), false);
    updateMenus(true);
}

void QOrvandoMainWindow::slotVellPlaneImportPlane()
{
    auto *action = qobject_cast<QAction *>(sender());
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectImage *image = child ? child->projectImage() : nullptr;
    QOrvandoMachine *machine = child ? child->orvandoMachine() : nullptr;
    if (!child || !image || !machine || !child->projectDoc()) {
        if (action)
            action->setChecked(false);
        return;
    }
    bool imported = false;
    {
        QDlgImportColorsRemap dialog(machine->refMacSetting(), child->projectDoc(), image, child->currentPlane(), true);
        if (dialog.exec() == 1) {
            if (HBITMAP bitmap = dialog.clonePlaneBitmap()) {
                imported = child->floatAsSelectedArea(bitmap, {}, 0);
                DeleteObject(bitmap);
            }
        }
    }
    if (action)
        action->setChecked(false);
    if (imported)
        statusBar()->showMessage(tr("Disegno importato"), kImportedNoteMs);
}
