// The main window's tool dialogs: the colour switch, the coordinates and the
// rotation dialogs that live with the window, the colour-attribute dialogs
// and the drawing-size dialog that each command builds and runs.

#include "qorvandomainwindow.h"

#include "qchildwindow.h"
#include "qorvandomdiarea.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdlgblinking.h"
#include "graphictools/qdlgchangedocsize.h"
#include "graphictools/qdlggrhoptcoordinate.h"
#include "graphictools/qdlggrhoptprotezione.h"
#include "graphictools/qdlggrhoptruota.h"
#include "graphictools/qdlggrhopttrasparenza.h"
#include "graphictools/qdlgtoolswitchcolor.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QApplication>

namespace {
QString mainWindowXyText(int x, int y)
{
    return QOrvandoMainWindow::tr("  X:%1  Y:%2  ").arg(x).arg(y);
}
} // namespace

void QOrvandoMainWindow::createToolDialogs()
{
    m_pDlgToolSwitchColor = new QDlgToolSwitchColor(this);
    m_pDlgToolSwitchColor->hide();
    for (int plane = eProjViewPlaneCyl; plane <= eProjViewPlaneVellShape; ++plane)
        if (QDockColor *bar = dockColor(plane))
            connect(bar, &QDockColor::signal_switchColor, m_pDlgToolSwitchColor,
                    &QDlgToolSwitchColor::slot_switchColor);

    m_pDlgCoordinate = new QDlgGrhOptCoordinate(this);
    m_pDlgCoordinate->hide();
    connect(m_pDlgCoordinate, &QDlgGrhOptCoordinate::signalCoordinateAttive, this,
            &QOrvandoMainWindow::slotCoordinateAttive);
    connect(m_pDlgCoordinate, &QDlgGrhOptCoordinate::signalShowCoordinateRed, this,
            &QOrvandoMainWindow::slotShowCoordinateRed);
    connect(m_pDlgCoordinate, &QDlgGrhOptCoordinate::signalShowCoordinateBlu, this,
            &QOrvandoMainWindow::slotShowCoordinateBlu);
    // The exit, by its button or the dialog's window frame, ends the
    // measuring as another window in front does: the frame only hid the
    // dialog and the crosses went on, and the exit's reset of the red cross
    // wrote its corner back into the emptied "Coordinate" text.
    connect(m_pDlgCoordinate, &QDlgGrhOptCoordinate::signalMeasuringEnded, this, [this]() {
        auto *measured = qobject_cast<QProjectChildWindow *>(m_pMeasuredChild.data());
        endMeasuring(measured ? measured : qobject_cast<QProjectChildWindow *>(activeChild()));
    });

    m_pDlgRuota = new QDlgGrhOptRuota(this);
    // Hidden from the start without telling the view anything.
    const QSignalBlocker block(m_pDlgRuota);
    m_pDlgRuota->hide();
    connect(m_pDlgRuota, &QDlgGrhOptRuota::signal_enableMouseRotate, this,
            &QOrvandoMainWindow::slot_enableMouseRotate);
    m_toolState.setRotationDialog(m_pDlgRuota);
}

// ---- colour switch

void QOrvandoMainWindow::refreshToolSwitchColor(bool show)
{
    if (!m_pDlgToolSwitchColor)
        return;
    if (!show) {
        m_pDlgToolSwitchColor->hide();
        return;
    }
    QProjectDoc *doc = activeProjectDoc();
    if (!activeChild() || !doc || m_pDlgToolSwitchColor->isVisible())
        return;
    m_pDlgToolSwitchColor->updateSwitchColor(doc);
    m_pDlgToolSwitchColor->show();
}

void QOrvandoMainWindow::slot_updateSwitchColor()
{
    QProjectDoc *doc = activeProjectDoc();
    if (activeChild() && doc && m_pDlgToolSwitchColor && m_pDlgToolSwitchColor->isVisible())
        m_pDlgToolSwitchColor->updateSwitchColor(doc);
}

// ---- coordinates

void QOrvandoMainWindow::coordinate()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    if (m_pDlgCoordinate && !m_pDlgCoordinate->isVisible() && project) {
        giveCoordinateDialogTheShownSize();
        m_pDlgCoordinate->show();
        m_toolState.setRedCrossShown(m_pDlgCoordinate->isRedCrossActive());
        m_toolState.setBlueCrossShown(m_pDlgCoordinate->isBlueCrossActive());
        if (isRedCrossShown()) {
            const QPoint p = m_pDlgCoordinate->redCrossPoint();
            updateStatusBar(7, mainWindowXyText(p.x(), p.y()));
        }
        if (isBlueCrossShown()) {
            const QPoint p = m_pDlgCoordinate->blueCrossPoint();
            updateStatusBar(8, mainWindowXyText(p.x(), p.y()));
        }
        child->repaintProjectView();
    }
    setActionIcon(m_pCoordinateAct, QStringLiteral("coordinateActive.png"));
    m_toolState.setCoordinateActive(true);
}

QSize QOrvandoMainWindow::shownDrawingSize(const QProjectChildWindow *child)
{
    // Counted as the "Coordinate" texts count: from the edges of the drawing
    // the view shows, the command plane by the rows it shows. The view's own
    // count, so that the size is the shown one also while the window is
    // still taking its new plane.
    const QProjectView *view = child ? child->projectView() : nullptr;
    return view ? QSize(view->drawingWidth(), view->rows()) : QSize();
}

bool QOrvandoMainWindow::giveCoordinateDialogTheShownSize()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    QProjectView *view = child ? child->projectView() : nullptr;
    if (!m_pDlgCoordinate || !project || !view)
        return false;
    const QSize shown = shownDrawingSize(child);
    m_pDlgCoordinate->setDocSize(shown.width(), shown.height());
    m_pDlgCoordinate->setProjectFeeds(project->projectFeeds(), view->m_bCommandMode);
    m_pMeasuredChild = child;
    // Both crosses counted again with that size, the one switched off too:
    // counted only with the size it was last moved in, it came back on with
    // another rank than the status bar's, and the distance row read that
    // rank while it was off. Kept on its cell rather than put back to its
    // corner, as a shown cross is: switched on again, it stands where the
    // user left it.
    recountCross(view, true);
    recountCross(view, false);
    return true;
}

void QOrvandoMainWindow::recountCross(QProjectView *view, bool red)
{
    const bool shown = red ? isRedCrossShown() : isBlueCrossShown();
    const QPoint cell = red ? view->redCross() : view->blueCross();
    if (!QRect(0, 0, view->drawingWidth(), view->rows()).contains(cell)) {
        // Left below or beside a smaller drawing: back to its corner; the
        // view tells the dialog and the status bar of the move.
        red ? view->resetRedCross() : view->resetBlueCross();
    } else if (shown) {
        red ? slot_updateRedCross(cell) : slot_updateBlueCross(cell);
    } else {
        red ? m_pDlgCoordinate->updateRedCross(cell) : m_pDlgCoordinate->updateBlueCross(cell);
    }
    // A cross switched off shows no "Coordinate" text.
    if (!shown)
        updateStatusBar(red ? 7 : 8, QString());
}

bool QOrvandoMainWindow::isMeasuring() const
{
    return isRedCrossShown() || isBlueCrossShown() || m_toolState.isCoordinateActive()
           || (m_pDlgCoordinate && m_pDlgCoordinate->isVisible());
}

void QOrvandoMainWindow::measureShownDrawing()
{
    // Another plane, the command plane, or the drawing made larger or
    // smaller (by the drawing size, the ranks, a new size, their undo and
    // redo): the dialog and the "Coordinate" texts take the size and the
    // crosses of the drawing now shown. Given only at the start, the dialog
    // went on counting with the first size and showed other ranks than the
    // status bar.
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!isMeasuring() || !child || child != m_pMeasuredChild)
        return;
    giveCoordinateDialogTheShownSize();
}

void QOrvandoMainWindow::endMeasuringOnOtherWindow(QMdiSubWindow *window)
{
    // The measuring belongs to the window it measures: another one in front
    // ends it, as closing its window does. The dialog kept the first
    // window's size while the status bar counted with the other's.
    if (window == m_pMeasuredChild || !isMeasuring())
        return;
    endMeasuring(qobject_cast<QProjectChildWindow *>(m_pMeasuredChild.data()));
}

void QOrvandoMainWindow::endMeasuring(QProjectChildWindow *child)
{
    // The crosses go back to their corner before the "Coordinate" texts are
    // cleared: the view tells the move, and told after, it wrote the corner
    // counted with the size of the window now in front into the status bar.
    if (child && child->projectView()) {
        child->projectView()->resetBlueCross();
        child->projectView()->resetRedCross();
    }
    m_toolState.setBlueCrossShown(false);
    m_toolState.setRedCrossShown(false);
    if (child)
        child->repaintProjectView();
    updateStatusBar(8, QString());
    updateStatusBar(7, QString());
    // The command's icon goes idle and no dialog stays behind.
    slotCoordinateAttive(false);
    if (m_pDlgCoordinate)
        m_pDlgCoordinate->hide();
    m_pMeasuredChild = nullptr;
}

void QOrvandoMainWindow::endCoordinatesOf(QMdiSubWindow *window)
{
    // The close button, "Chiudi", "Chiudi tutto" and the program's exit
    // close a window without the close-project command: the measuring
    // must not outlive it, or its dialog stays with the closed project's
    // size and the crosses of the next project read wrong.
    const bool measured = window && window == m_pMeasuredChild;
    const bool last = !m_pMdiArea || m_pMdiArea->subWindowList().isEmpty();
    if (!measured && !last)
        return;
    if (!isMeasuring())
        return;
    endMeasuring(qobject_cast<QProjectChildWindow *>(window));
    // The window left in front no longer shows the crosses.
    if (auto *active = qobject_cast<QProjectChildWindow *>(activeChild()); active && active != window)
        active->repaintProjectView();
}

// ---- rotation

void QOrvandoMainWindow::ruota()
{
    if (m_pRotateAct)
        m_pRotateAct->setChecked(true);
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectView *view = child ? child->projectView() : nullptr;
    if (!view || !m_pDlgRuota)
        return;
    // The dialog turns the drawing of this window alone: a view it was given
    // before lets go of it, or one turn of the dialog turned both drawings.
    disconnect(m_pDlgRuota, &QDlgGrhOptRuota::signal_areaSelectedRotate, nullptr, nullptr);
    m_pRotatedChild = child;
    connect(m_pDlgRuota, &QDlgGrhOptRuota::signal_areaSelectedRotate, view, &QProjectView::slot_areaSelectedRotate,
            Qt::UniqueConnection);
    connect(m_pDlgRuota, &QDialog::accepted, this, &QOrvandoMainWindow::slot_areaRotateConfirm,
            Qt::UniqueConnection);
    connect(m_pDlgRuota, &QDialog::rejected, this, &QOrvandoMainWindow::slot_areaRotateCancel,
            Qt::UniqueConnection);
    m_pDlgRuota->show();
    updateMenus(true);
}

void QOrvandoMainWindow::endRotation()
{
    // The rotate operation goes off in the window turned, which need not be
    // the active one any more.
    if (auto *child = qobject_cast<QProjectChildWindow *>(m_pRotatedChild.data()))
        child->doAreaOperation(QChildWindow::eAreaRotate, false);
    m_pRotatedChild = nullptr;
    if (m_pRotateAct)
        m_pRotateAct->setChecked(false);
    // Every view lets go of the dialog, also one whose window is no longer
    // the active one: a later rotation must not turn two drawings.
    if (m_pDlgRuota)
        disconnect(m_pDlgRuota, &QDlgGrhOptRuota::signal_areaSelectedRotate, nullptr, nullptr);
    updateMenus(true);
}

void QOrvandoMainWindow::endRotationOnOtherWindow(QMdiSubWindow *front)
{
    if (!m_pDlgRuota || !m_pDlgRuota->isVisible() || (front && front == m_pRotatedChild))
        return;
    // As "Esci": the turn previewed in the window it was opened for is
    // dropped there, its drawing stays as it was.
    m_pDlgRuota->reject();
}

void QOrvandoMainWindow::slot_areaRotateConfirm()
{
    endRotation();
}

void QOrvandoMainWindow::slot_areaRotateCancel()
{
    endRotation();
}

// ---- colour attributes

void QOrvandoMainWindow::trasparenza()
{
    QDlgGrhOptTrasparenza dialog(this);
    dialog.exec();
}

void QOrvandoMainWindow::proteggiColori()
{
    QDlgGrhOptProtezione dialog(this);
    dialog.exec();
}

void QOrvandoMainWindow::blinkColorsDialog()
{
    QChildWindow *child = activeChild();
    if (!child)
        return;
    QDlgBlinking dialog(this);
    if (dialog.exec() != 1)
        return;
    const int count = dialog.blinkColorCount();
    if (count > 0 && !m_bBlinking) {
        m_timerBlink.start(1000);
        m_bBlinking = true;
        m_bBlinkPhase = true;
        emit signalBlinkColor(true, true);
        child->setBlinkState(true, true);
    } else if (count == 0 && m_bBlinking) {
        m_timerBlink.stop();
        m_bBlinking = false;
        emit signalBlinkColor(false, m_bBlinkPhase);
        child->setBlinkState(false, m_bBlinkPhase);
    }
}

// ---- drawing size

void QOrvandoMainWindow::saveOnNewSize()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    if (!child || !child->projectDoc())
        return;
    // The dialog's OK writes the chosen size into the machine and the last
    // choices of the set-up: when no new size comes of it (the save-as
    // cancelled, the derivation failed) both go back to the project's.
    QOrvandoRegistry settings;
    const QString lastCfg = settings.getLastCfg();
    const QString lastGauge = settings.getLastGauge();
    const QString lastDiameter = settings.getLastDiametro();
    const QString lastNeedles = settings.getLastNeedles();
    QDlgNewProject dialog(QDlgNewProject::eModeNewSize, child, this);
    dialog.centreOnParent();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool adapt = dialog.isAdjustRanks();
    child->snapshotSourceDoc();
    if (!child->createNewSize(dialog.projectName(), dialog.diameter(), dialog.needles(), adapt)) {
        if (QOrvandoMachine *machine = child->orvandoMachine())
            machine->applyMachineInfo(*child->projectDoc()->refMachineInfo());
        settings.setLastCfg(lastCfg);
        settings.setLastGauge(lastGauge);
        settings.setLastDiametro(lastDiameter);
        settings.setLastNeedles(lastNeedles);
        return;
    }
    QProjectDoc *project = child->projectDoc();
    // A new size comes protected, as if the user had protected it.
    if (project->isProtectedMode())
        afterProtectionOn(child);
    updateStatusBar(9, mainWindowXyText(project->getWidth(), project->getHeight()));
    emit signal_updateViewsScrollSize();
    updateMenus(true);
}

void QOrvandoMainWindow::slot_triggeredChangeDocSize()
{
    auto *child = qobject_cast<QProjectChildWindow *>(activeChild());
    QProjectDoc *project = child ? child->projectDoc() : nullptr;
    QOrvandoDoc *doc = child ? child->orvandoDoc() : nullptr;
    if (!project || !doc)
        return;
    // Ranks of a project under SCS control, or protected, change only with
    // the size derivation, which moves the commands and zones along.
    int answer = 0;
    if (project->scsIsModeControl()) {
        answer = QOrvandoMessageBox::execScsAdvisor(QOrvandoMessageBox::eScsDrawingSize, QString());
        if (answer == QMessageBox::Abort)
            return;
    } else if (project->isProtectedMode()) {
        answer = QMessageBox::Apply;
    }
    if (currentTool() == ToolsId_ModifyRanks) {
        if (QProjectView *view = child->projectView())
            view->clearBusyLines();
        m_toolState.setCurrentTool(ToolsId_SelectRect);
    }
    QDlgChangeDocSize dialog(doc, project->scsIsModeControl(), this);
    if (dialog.exec() != 1)
        return;
    const int width = dialog.newWidth();
    const int height = dialog.newHeight();
    if (width <= 0 || height <= 0 || (width == project->getWidth() && height == project->getHeight()))
        return;
    if (project->modeScsCtrlOrProtected() && answer == QMessageBox::Apply) {
        // Only the ranks change: the width is the machine's.
        const int ranks = project->getHeight();
        if (height != ranks) {
            child->snapshotSourceDoc();
            child->changeDimensions(ranks, 1, 0, height - ranks, 0);
        }
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        grhToolsAppSettings()->setTP_resizeDocStretch(true);
        slot_changeDocSize(width, height, 0, 0, 1, true, false, true, false);
        QApplication::restoreOverrideCursor();
    }
    // The size the drawing really has, also when the resize was refused.
    updateStatusBar(9, mainWindowXyText(project->getWidth(), project->getHeight()));
    updateMenus(true);
}
