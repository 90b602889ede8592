// The legends of the derived planes: the simulation, stitch and yarn-guide
// information docks follow the active project's shown plane.

#include "qorvandomainwindow.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockinfomgl.h"
#include "graphictools/qdockinfosim.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

void QOrvandoMainWindow::showLegendDocks(int plane)
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QOrvandoDoc *doc = child ? child->orvandoDoc() : nullptr;
    QProjectView *view = child ? child->projectView() : nullptr;
    const bool commandMode = view && view->m_bCommandMode;
    // A legend is filled when it comes into view or another project is
    // shown; while it stays shown for the same project the user's selection
    // is kept.
    if (m_pDockInfoSim) {
        if (plane == eProjViewPlaneVellSim && doc && view && !commandMode
            && (!m_pDockInfoSim->isVisible() || m_pDockInfoSim->projectDoc() != doc->refProjectDoc()
                || m_pDockInfoSim->mode() != view->m_nVellSourcePlane))
            m_pDockInfoSim->setupInfo(doc->refProjectDoc(), child->projectImage(), view->m_nVellSourcePlane);
        m_pDockInfoSim->setVisible(plane == eProjViewPlaneVellSim);
    }
    if (m_pDockInfoMgl) {
        if (plane == eProjViewPlaneStitch && doc && !commandMode
            && (!m_pDockInfoMgl->isVisible() || m_pDockInfoMgl->document() != doc))
            m_pDockInfoMgl->setupInfo(doc);
        m_pDockInfoMgl->setVisible(plane == eProjViewPlaneStitch);
    }
    if (m_pDockInfoGui) {
        if (plane == eProjViewPlaneFinger && doc && !commandMode
            && (!m_pDockInfoGui->isVisible() || m_pDockInfoGui->document() != doc))
            m_pDockInfoGui->setupInfo(doc);
        m_pDockInfoGui->setVisible(plane == eProjViewPlaneFinger);
    }
}

void QOrvandoMainWindow::slotUpdateVellSim()
{
    QChildWindow *child = activeChild();
    if (QProjectView *view = child ? child->projectView() : nullptr)
        view->refreshScene();
}
