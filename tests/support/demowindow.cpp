/*
 * Runs the real main window for tests and feeds it the input a user would give. The order is
 * start(), then open(), then the mouse, tool and save calls; view(), doc() and plane() use the
 * active project without checking it, so one must be open. Dialogs that would wait for a person
 * are answered by hooks, which start() and saveOther() install. Mouse input is given in drawing
 * cells and converted with the fixed zoom that open() sets.
 */
#include "demowindow.h"

#include "demomachine.h"
#include "mainwindowfixture.h"

#include "commands/qprojectfreemodemanager.h"
#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "projectsetup/qdlgprojectbrowserconc.h"
#include "projectsetup/qdlgprojectbrowserconcform.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgfreemodedocexport.h"
#include "qdlgopzionimod.h"
#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace testsupport {

DemoWindow::DemoWindow() = default;

DemoWindow::~DemoWindow()
{
    stop();
}

bool DemoWindow::start()
{
    isolate();
    // An emptied machine path makes this a first start, whatever an earlier test in the process
    // has stored.
    QOrvandoRegistry().setMachinePath(QString());
    // The hook keeps a pointer to this object, so it must be removed before the object goes;
    // stop() does that, and the destructor calls stop().
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        advisors << (r.advisor + QLatin1Char(':') + r.message + r.texts.join(QLatin1Char('|')));
        // The key is the advisor's name and case number, such as "execFreeCmdModeAdvisor:0";
        // without an entry the default button is returned.
        return answers.value(r.advisor + QLatin1Char(':') + QString::number(r.caseNo), int(r.defaultButton));
    });
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    if (!m_window->init(QStringList()))
        return false;
    m_window->postInit();
    // Read only after the start-up, because the stored machine path was emptied above.
    m_file = QOrvandoRegistry().getMachinePath()
             + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
    m_window->resize(1200, 900);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.data()))
        return false;
    m_window->activateWindow();
    // Besides an active window this requires the demo file on disk, so a true result means open()
    // has something to load.
    return QTest::qWaitForWindowActive(m_window.data()) && QFile::exists(m_file);
}

void DemoWindow::stop()
{
    // The window goes before the hooks, so an advisor raised while it closes is still answered and
    // cannot block the test.
    m_window.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
}

bool DemoWindow::open()
{
    if (active()) {
        // Marked unmodified so that closing does not ask about saving.
        active()->setModified(false, 0);
        m_window->closeProject();
        // No event loop runs here, so the deferred deletion of the old project window is carried
        // out by hand before the next one is loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QProjectChildWindow *opened = active();
    if (!opened || !activateSubWindow(m_window.data(), opened))
        return false;
    opened->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    // Drops what was recorded during closing and loading, so a test sees only the advisors its own
    // actions cause. The preset answers stay.
    advisors.clear();
    return true;
}

QProjectChildWindow *DemoWindow::active() const
{
    // Null before start(), after stop() and when the active child is not a project window.
    return m_window ? qobject_cast<QProjectChildWindow *>(m_window->activeChild()) : nullptr;
}

QProjectView *DemoWindow::view() const
{
    return active()->projectView();
}

int DemoWindow::doc() const
{
    return active()->projectImage()->toolsDoc();
}

QImage DemoWindow::plane(int p) const
{
    QProjectImage *image = active()->projectImage();
    HBITMAP bmp = image->hBitmapPlane(p);
    ToolsSyncPlaneDIB(image->toolsDoc(), p, bmp);
    return OrvDibToImage(bmp);
}

void DemoWindow::mouse(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *vp = view()->viewport();
    // Aims inside the cell and takes off the scroll offset: cell (3, 2) at zoom 4, unscrolled,
    // gives 3 * 4 + 2 + 1 = 15 and 2 * 4 + 2 + 1 = 11.
    const QPointF local(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                        c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // sendEvent() delivers at once, so the view has handled the event when this returns.
    QApplication::sendEvent(vp, &event);
}

void DemoWindow::pickTool(int paletteId)
{
    QDockGrhTools *dock = m_window->dockGrhTools();
    // The dock's own tool number is set before the signal, so a receiver that asks the dock
    // already finds the new tool.
    dock->m_nToolId = paletteId;
    emit dock->signal_toolId(paletteId);
}

bool DemoWindow::pickSubTool(int group, int subTool)
{
    QDockGrhTools *dock = m_window->dockGrhTools();
    QTest::mouseClick(dock->arrowButton(group), Qt::LeftButton);
    // The popup must really have opened and hold the wanted button before it is clicked.
    if (!dock->popup(group) || !dock->popup(group)->isVisible() || !dock->popupButton(group, subTool))
        return false;
    QTest::mouseClick(dock->popupButton(group, subTool), Qt::LeftButton);
    // Success needs both effects of the pick: the popup closed and the dock remembering the
    // sub-tool for this group.
    return !dock->popup(group)->isVisible() && dock->subTool(group) == subTool;
}

void DemoWindow::selectRect(QPoint from, QPoint to)
{
    pickTool(1);
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint(); // a painted frame lets the move through
    // A move has no button of its own, only the held one; the release below is the reverse, with
    // the left button named and none held any more.
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    // Brings the menus in line with the new selection before a test triggers one of their actions.
    m_window->updateMenus(true);
}

bool DemoWindow::saveOther(const QString &kind)
{
    QProjectChildWindow *w = active();
    if (!w)
        return false;
    if (kind == QLatin1String("module")) {
        selectRect({3, 2}, {10, 6});
        // The hook answers for the dialog, and must be in place before the action is triggered.
        QDlgOpzioniMod::setTestHook([](QDlgOpzioniMod &) { return int(QDlgOpzioniMod::eSaveSelection); });
        QAction *manage = window()->actionByText(QStringLiteral("Gestione moduli"));
        if (!manage)
            return false;
        manage->trigger();
    } else if (kind == QLatin1String("concatenation")) {
        QDlgProjectBrowserConc dialog(window());
        dialog.initDialog();
        dialog.addProjectToConcatenation(file());
        // The button is checked first because clicking a disabled one does nothing, and the caller
        // would take that for a save.
        QPushButton *save = dialog.form().butSaveConc;
        if (!save->isEnabled())
            return false;
        save->click();
    } else {
        // The snapshot is taken before free mode is entered; if entering fails, nothing is
        // exported and the result is false.
        w->snapshotFreeModeDoc();
        if (!w->enterFreeMode(false, true))
            return false;
        QDlgFreeModeDocExport::setTestHook([](QDlgFreeModeDocExport &d) {
            d.setSteps(1, 1);
            return 1;
        });
        w->freeModeManager()->exportFreeModeDoc();
    }
    return true;
}

} // namespace testsupport
