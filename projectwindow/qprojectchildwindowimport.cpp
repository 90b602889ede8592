// Importing a drawing into the open project: the source chosen, the import
// dialogs run on it, and their result handed to the drawing engine, which
// floats it over the current plane as the selected area.

#include "qprojectchildwindow.h"

#include "graphictools/qgraphictoolsshell.h"
#include "qorvandoprompt.h"

#include "core/qdrawingtoolstate.h"
#include "drawingview/qprojectview.h"
#include "import/qdlgimport.h"
#include "import/qdlgimportfile.h"
#include "import/qdlgimportfilebrowse.h"

#include "qdlgprojectbrowser.h"
#include "qorvandoregistry.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QFileInfo>
#include <QScrollBar>

namespace {

// The result of an accepted import placed as the floating, selected area of
// the current plane. False (with a message) when the engine refuses it.
bool placeImport(QProjectChildWindow *window, const QImportChain &chain)
{
    const int plane = window->currentPlane();
    if (isDrawingPlane(plane)
        && window->floatAsSelectedArea(chain.resultBitmap(), chain.controlPoints(), chain.ctrlPointType))
        return true;
    QOrvandoPrompt::message(window, QMessageBox::Warning, QProjectChildWindow::tr("Importa Disegno"),
                            QProjectChildWindow::tr("Il disegno importato non è stato posato: il piano "
                                                    "mostrato non è un piano da disegno (Cilindro, "
                                                    "VellKnit, VellMap, VellShape)."));
    return false;
}

} // namespace

bool QProjectChildWindow::floatAsSelectedArea(HBITMAP picture, const QVector<QPoint> &points, int shape)
{
    QProjectImage *image = projectImage();
    QProjectView *view = projectView();
    if (!picture || !image || !view)
        return false;
    // The engine is told the plane shown only by a drawing plane's frame;
    // on any other it keeps the last drawing plane shown, and would float
    // the picture there, out of sight.
    if (!isDrawingPlane(currentPlane()))
        return false;
    QVector<int> xy;
    xy.reserve(points.size() * 2);
    for (const QPoint &p : points)
        xy << p.x() << p.y();
    // A painted frame tells the engine which plane the view shows; in
    // free-command mode the view paints the command plane and told it
    // nothing, so "Importa piano cilindro" floated the picture on the last
    // drawing plane shown, the cylinder, and Return laid it there.
    view->viewport()->repaint();
    view->initEngineView();
    if (ToolsImportArea(picture, image->toolsDoc(), int(points.size()), shape, xy.constData()) != 0)
        return false;
    // The picture floats at the drawing's first cell: shown there.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
    // The area's shape becomes the selection tool.
    if (QDrawingToolState *tools = toolState())
        tools->selectAreaTool(shape);
    return true;
}

bool QProjectChildWindow::importDrawing()
{
    for (;;) {
        // Source choice.
        QString path;
        QDlgImport source(this);
        if (source.exec() == 0)
            return false;
        if (source.chosenSource == QDlgImport::eSourceProject) {
            bool back = false;
            while (path.isEmpty()) {
                QDlgProjectBrowser browser(QDlgProjectBrowser::eModePickSource,
                                           m_pMainWindow ? m_pMainWidget : nullptr);
                browser.browse(QOrvandoRegistry().getProjectsPath());
                if (browser.exec() == 0) {
                    back = true;
                    break;
                }
                path = browser.selectedProj();
            }
            if (back)
                continue;
            // Back in the colour step runs the same project again, from the preview.
            for (;;) {
                QDlgImportFile dialog(orvandoDoc(), QImportChain::eSourceProject, nullptr);
                const int result = dialog.importFile(path);
                if (result == QImportChain::eChainExit)
                    break;
                if (result == QImportChain::eChainAccepted)
                    return placeImport(this, dialog);
            }
        } else if (source.chosenSource == QDlgImport::eSourceFile) {
            QDlgImportFileBrowse dialog(orvandoDoc(), QImportChain::eSourcePicture, nullptr, Qt::WindowFlags());
            path = QOrvandoPrompt::getOpenFileName(this, tr("Sfoglia"), QOrvandoRegistry().getImportBmpPath(),
                                                   tr("Disegni (*.bmp *.jpg *.dis *.tpx *.pat)"));
            while (!path.isEmpty()) {
                const int result = dialog.importFile(path);
                if (result == QImportChain::eChainExit)
                    break;
                if (result == QImportChain::eChainAccepted) {
                    const bool placed = placeImport(this, dialog);
                    QOrvandoRegistry().setImportBmpPath(QFileInfo(path).absolutePath());
                    return placed;
                }
            }
        }
    }
}
