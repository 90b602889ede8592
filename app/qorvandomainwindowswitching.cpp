// Docks, toolbars, status fields and colour bars follow the active project
// window; every change ends in one full refresh of the action states.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"

#include "commands/qdockcommand.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdlggrhoptcoordinate.h"
#include "graphictools/qdlgtoolswitchcolor.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockgrhtools.h"
#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockinfomgl.h"
#include "graphictools/qdockinfosim.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qdockoverview.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qiconlabel.h"
#include "qmachineinfo.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QGraphicsScene>
#include <QStatusBar>
#include <QToolBar>

void QOrvandoMainWindow::onSubWindowActivated(QMdiSubWindow *window)
{
    if (!window) {
        if (m_pMdiArea && m_pMdiArea->subWindowList().isEmpty()) {
            updateWindowTitle();
            // Nothing is left for a tool to act on.
            endToolsOfOtherWindows(nullptr);
            resetCoordinateFields();
            if (m_pDlgToolSwitchColor && m_pDlgToolSwitchColor->isVisible())
                m_pDlgToolSwitchColor->hide();
            if (m_pDockOverView)
                m_pDockOverView->updateOverview();
        }
        return;
    }
    auto *child = qobject_cast<QProjectChildWindow *>(window);
    if (!child || !child->projectDoc())
        return;
    endToolsOfOtherWindows(window);
    setWindowTitle(child->currentFile());

    if (window != m_pLastActiveChild) {
        if (auto *last = qobject_cast<QProjectChildWindow *>(m_pLastActiveChild.data())) {
            if (last->currentPlane() != child->currentPlane())
                if (QProjectImage *image = last->projectImage(); image && image->toolsDoc() >= 0)
                    ToolsEscapeCopyArea(image->toolsDoc(), grhToolsAppSettings()->toolParam());
            if (QDockBuildArt *dock = last->dockBuildArt())
                dock->hide();
            if (QDockCommand *dock = last->dockCommand())
                dock->hideDock();
        }
        m_pLastActiveChild = window;
        // Step 10, the colour switch's end, came with endToolsOfOtherWindows
        // above, in the window it served.
        if (child->isBuildArtOpen()) {
            if (QDockBuildArt *dock = child->dockBuildArt())
                dock->show();
        }
    }
    const QMachineInfo *info = child->projectDoc()->refMachineInfo();
    refreshColorBars(info->getMachineName(), info->nameCfgNoDescription());
    for (int plane = eProjViewPlaneCyl; plane <= eProjViewPlaneVellShape; ++plane)
        if (QDockColor *bar = dockColor(plane))
            bar->syncWithActiveChild();
    showPanelsForView(child->viewPlane(), !child->isBuildArtOpen());
    if (auto *last = qobject_cast<QProjectChildWindow *>(m_pLastActiveChild.data()); last && last->currentPlane() == eProjViewPlaneCyl)
        validateCurrentTool();
    updateMenus(true);
    if (QProjectView *view = child->projectView())
        setZoomComboIndex(view->zoom());
}

void QOrvandoMainWindow::endToolsOfOtherWindows(QMdiSubWindow *front)
{
    // Departure: the colour switch (step 10) is not the only tool of the
    // main window that serves one project window. The rotation dialog stayed
    // up for the window behind, and a quarter turn and OK turned that
    // window's drawing and marked it modified while the one in front stayed
    // as it was; the measuring counted with the size of the window behind;
    // an area being translated, scaled or spread kept its action checked
    // over the window in front; a protected or inverted area protected the
    // selection of the window in front. Each ends here, in the window it was
    // opened for, as its own "Esci", Esc or "Togli Selezione" ends it, before
    // the window in front takes the docks and the menus.
    endRotationOnOtherWindow(front);
    endMeasuringOnOtherWindow(front);
    if (front && front == m_pLastActiveChild)
        return; // the same window announced again: nothing of it ends
    auto *behind = qobject_cast<QProjectChildWindow *>(m_pLastActiveChild.data());
    // With no window left, step 1 hides the colour switch.
    if (front && m_pDlgToolSwitchColor && m_pDlgToolSwitchColor->isVisible())
        m_pDlgToolSwitchColor->endTool();
    if (m_toolState.isProtectionChecked())
        m_toolState.dropProtection();
    if (m_pTranslateGroup->checkedAction() || m_pFlipGroup->checkedAction() || m_pTransformGroup->checkedAction()) {
        // Esc in the window behind drops the transformed copy there and
        // unchecks the action; a window already gone took its copy along.
        if (behind)
            behind->doAreaOperation(QChildWindow::eAreaEscape1, false);
        uncheckAreaOperations();
    }
}

void QOrvandoMainWindow::forgetLastActiveChild(QMdiSubWindow *window)
{
    if (window == m_pLastActiveChild)
        m_pLastActiveChild = nullptr;
}

void QOrvandoMainWindow::showPanelsForView(int plane, bool drawing)
{
    // Every plane switch and the command plane's coming and going pass here.
    measureShownDrawing();
    QList<QDockWidget *> projectDocks;
    for (QDockWidget *dock : {static_cast<QDockWidget *>(m_pDockGrhTools), static_cast<QDockWidget *>(m_pDockColorCylinder),
                              static_cast<QDockWidget *>(m_pDockColorVellKnit), static_cast<QDockWidget *>(m_pDockColorVellMap),
                              static_cast<QDockWidget *>(m_pDockColorVellShape)})
        if (dock)
            projectDocks << dock;
    projectDocks << legendDocks();

    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || !child->isVisible()) {
        for (QDockWidget *dock : projectDocks)
            dock->hide();
        return;
    }
    auto optionBars = [this](bool visible) {
        for (QToolBar *bar : {m_pToolBarGrhOptions, m_pToolBarTextOptions})
            if (bar)
                bar->setVisible(visible);
    };
    if (drawing) {
        // What the plane shows: its colour bar, the tools on a drawing
        // plane, its legend, the navigator by its own choice.
        const bool drawingPlane = isDrawingPlane(plane);
        auto shownHere = [&](QDockWidget *dock) {
            for (int p = eProjViewPlaneCyl; p <= eProjViewPlaneVellShape; ++p)
                if (dock == dockColor(p))
                    return plane == p && dockColor(p)->m_bShowDock;
            if (dock == m_pDockGrhTools)
                return drawingPlane && m_pDockGrhTools->m_bShowDock;
            if (dock == m_pDockOverView)
                return m_pDockOverView->m_bShowDock;
            return (dock == m_pDockInfoSim && plane == eProjViewPlaneVellSim)
                   || (dock == m_pDockInfoMgl && plane == eProjViewPlaneStitch)
                   || (dock == m_pDockInfoGui && plane == eProjViewPlaneFinger);
        };
        // Everything that goes, goes before anything comes, so the steps'
        // hides come first: a dock shown lays the window out at once, and
        // with the leaving one still there (the colour bars of two planes,
        // two legends, the article build's dock) the window's minimum height
        // can pass a small screen's, which makes the window manager take a
        // maximized window out of its state for good.
        QList<QDockWidget *> leaving = projectDocks;
        if (m_pDockOverView)
            leaving << m_pDockOverView;
        for (QDockWidget *dock : leaving)
            if (!shownHere(dock))
                dock->hide();
        if (QDockBuildArt *dock = child->dockBuildArt())
            dock->hide();
        child->setBuildArtOpen(false);
        if (QDockCommand *dock = child->dockCommand())
            dock->hideDock();
        if (!drawingPlane)
            optionBars(false);

        for (int p = eProjViewPlaneCyl; p <= eProjViewPlaneVellShape; ++p)
            if (QDockColor *dock = dockColor(p))
                dock->setVisible(shownHere(dock));
        if (m_pDockOverView)
            m_pDockOverView->setVisible(shownHere(m_pDockOverView));
        if (m_pDockGrhTools) {
            m_pDockGrhTools->setVisible(shownHere(m_pDockGrhTools));
            if (m_pDockGrhTools->isVisible())
                giveToolsDockItsHeight();
        }
        showLegendDocks(plane);
        for (QDockWidget *dock : projectDocks)
            dock->toggleViewAction()->setEnabled(true);
        if (m_pDockOverView)
            m_pDockOverView->toggleViewAction()->setEnabled(true);
        if (drawingPlane)
            optionBars(true);
        return;
    }
    for (QDockWidget *dock : projectDocks) {
        dock->hide();
        dock->toggleViewAction()->setEnabled(false);
    }
    if (m_pDockOverView)
        m_pDockOverView->toggleViewAction()->setEnabled(false);
    optionBars(false);
    // The command plane or free-command mode takes the view: no colours to
    // switch there.
    if (m_pDlgToolSwitchColor && m_pDlgToolSwitchColor->isVisible())
        m_pDlgToolSwitchColor->hide();
    if (child->projectDoc() && child->isBuildArtOpen()) {
        QDockBuildArt *buildArt = child->dockBuildArt();
        QDockCommand *command = child->dockCommand();
        if (child->isCommandMode()) {
            if (command && command->isHidden())
                command->updateButtons();
            if (buildArt && buildArt->isVisible())
                buildArt->hide();
        } else {
            if (buildArt && buildArt->isHidden())
                buildArt->show();
            if (command && command->isVisible())
                command->hideDock();
        }
    }
}

void QOrvandoMainWindow::giveToolsDockItsHeight()
{
    // The tools take their whole height where the column has room and the
    // docks under them share the rest; on a short screen they all shrink
    // (the tools to their two-column form) and the window still fits.
    m_pDockGrhTools->allowFullHeight();
    QList<QDockWidget *> column{m_pDockGrhTools};
    QList<int> heights{QDockGrhTools::kDockHeight};
    const Qt::DockWidgetArea area = dockWidgetArea(m_pDockGrhTools);
    for (QDockWidget *dock : findChildren<QDockWidget *>())
        if (dock != m_pDockGrhTools && dock->isVisible() && !dock->isFloating() && dockWidgetArea(dock) == area) {
            column << dock;
            heights << dock->minimumSizeHint().height();
        }
    resizeDocks(column, heights, Qt::Vertical);
}

void QOrvandoMainWindow::setCommandViewMode(bool on, QChildWindow *window)
{
    auto *child = qobject_cast<QProjectChildWindow *>(window ? window : activeChild());
    if (!child || !child->isBuildArtOpen())
        return;
    if (QProjectView *view = child->projectView())
        view->m_bCommandMode = on;
    // The command plane shows other rows than the plane: the measuring
    // counts with them.
    measureShownDrawing();
    QDockBuildArt *buildArt = child->dockBuildArt();
    QDockCommand *command = child->dockCommand();
    if (on) {
        if (buildArt)
            buildArt->hide();
        m_pMdiArea->setActiveSubWindow(child);
        if (command)
            command->updateButtons();
    } else {
        if (command)
            command->hideDock();
        // Free-command mode keeps its own panels: the article build has no
        // dock of its own there.
        if (buildArt && !child->isFreeModeActive())
            buildArt->show();
        m_pMdiArea->setActiveSubWindow(child);
    }
    updateMenus(true);
}

void QOrvandoMainWindow::updateActiveScene()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectView *view = child ? child->projectView() : nullptr;
    if (!view)
        return;
    view->collectCommandLists();
    if (view->scene())
        view->scene()->update();
}

// ---- status bar

QString QOrvandoMainWindow::statusFieldText(int id) const
{
    if (id == 7 || id == 8)
        return m_strCoordinateTexts[id - 7];
    if (id >= 0 && id < 10 && id != 6)
        return m_strStatusTexts[id];
    return QString();
}

void QOrvandoMainWindow::resetCoordinateFields()
{
    const QString zero = tr("  X:%1  Y:%2  ").arg(0).arg(0);
    for (int id : {3, 4, 5})
        updateStatusBar(quint32(id), zero);
    updateStatusBar(6, zero, zero);
}

void QOrvandoMainWindow::updateStatusBar(quint32 id, QString text)
{
    // Field order in the bar: ids 0 to 5 are fields 0 to 5, id 9 is field 7,
    // 7 and 8 the two texts of the "Coordinate" field.
    if (id <= 5 || id == 9) {
        m_strStatusTexts[id] = text;
        if (QIconLabel *field = m_pStatusFields[id == 9 ? 7 : id])
            field->setText(text);
    } else if (id == 7 || id == 8) {
        m_strCoordinateTexts[id - 7] = text;
        if (QIconLabel *field = m_pStatusFields[6])
            id == 7 ? field->setText1(text) : field->setText2(text);
    }
}

void QOrvandoMainWindow::updateStatusBar(quint32 id, QString first, QString second)
{
    if (id != 6)
        return;
    updateStatusBar(7, first);
    updateStatusBar(8, second);
}

QString QOrvandoMainWindow::crossText(const QPoint &point) const
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || !child->projectDoc())
        return QString();
    // The size the coordinates dialog is given (shownDrawingSize): the
    // drawing width and the height of the drawing shown, the command plane
    // by the rows it shows.
    const QSize shown = shownDrawingSize(child);
    if (shown.isEmpty())
        return QString();
    return tr("  X:%1  Y:%2  ").arg(shown.width() - point.x()).arg(shown.height() - point.y());
}

bool QOrvandoMainWindow::dialogCountsTheShownDrawing() const
{
    // While the active window is measured, the dialog and the "Coordinate"
    // texts count with one size: the drawing's now shown.
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!m_pDlgCoordinate || !child || child != m_pMeasuredChild || !isMeasuring())
        return true;
    return m_pDlgCoordinate->docSize() == shownDrawingSize(child);
}

void QOrvandoMainWindow::slot_updateRedCross(const QPoint point)
{
    Q_ASSERT_X(dialogCountsTheShownDrawing(), "slot_updateRedCross", "the coordinates dialog counts with another size");
    if (m_pDlgCoordinate)
        m_pDlgCoordinate->updateRedCross(point);
    const QString text = crossText(point);
    if (!text.isEmpty())
        updateStatusBar(7, text);
}

void QOrvandoMainWindow::slot_updateBlueCross(const QPoint point)
{
    Q_ASSERT_X(dialogCountsTheShownDrawing(), "slot_updateBlueCross", "the coordinates dialog counts with another size");
    if (m_pDlgCoordinate)
        m_pDlgCoordinate->updateBlueCross(point);
    const QString text = crossText(point);
    if (!text.isEmpty())
        updateStatusBar(8, text);
}

// ---- coordinates and crosses

void QOrvandoMainWindow::slotShowCoordinateRed(bool show, bool reset)
{
    m_toolState.setRedCrossShown(show);
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (child)
        child->repaintProjectView();
    if (!show)
        updateStatusBar(7, QString());
    else if (m_pDlgCoordinate)
        updateStatusBar(7, tr("  X:%1  Y:%2  ").arg(m_pDlgCoordinate->redCrossPoint().x()).arg(m_pDlgCoordinate->redCrossPoint().y()));
    if (reset && child && child->projectView())
        child->projectView()->resetRedCross();
}

void QOrvandoMainWindow::slotShowCoordinateBlu(bool show, bool reset)
{
    m_toolState.setBlueCrossShown(show);
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (child)
        child->repaintProjectView();
    if (!show)
        updateStatusBar(8, QString());
    else if (m_pDlgCoordinate)
        updateStatusBar(8, tr("  X:%1  Y:%2  ").arg(m_pDlgCoordinate->blueCrossPoint().x()).arg(m_pDlgCoordinate->blueCrossPoint().y()));
    if (reset && child && child->projectView())
        child->projectView()->resetBlueCross();
}

void QOrvandoMainWindow::slotCoordinateAttive(bool active)
{
    m_toolState.setCoordinateActive(active);
    setActionIcon(m_pCoordinateAct, isRedCrossShown() || isBlueCrossShown() ? QStringLiteral("coordinateActive.png")
                                                                                 : QStringLiteral("coordinate.png"));
    if (auto *child = qobject_cast<QProjectChildWindow *>(activeChild()))
        child->repaintProjectView();
}

// ---- other slots

void QOrvandoMainWindow::slot_toggleOverview()
{
    if (!m_pDockOverView)
        return;
    const bool show = !m_pDockOverView->isVisible();
    m_pDockOverView->setVisible(show);
    m_pDockOverView->m_bShowDock = show;
    m_pRegistry->setShowOverview(show);
}

void QOrvandoMainWindow::slot_toolClicked(QWidget *)
{
}

void QOrvandoMainWindow::slot_highlightRowsSelected(qint32 first, qint32 last)
{
    if (QChildWindow *child = activeChild())
        child->setRowsSelected(first, last);
}

void QOrvandoMainWindow::slot_cleanDockColorsModule(QString, QString)
{
}
