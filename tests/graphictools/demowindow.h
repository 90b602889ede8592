#pragma once
// The main window on the demo machine with the demo project open, driven as
// a user does: the mouse on the drawing view, the main window's commands.
// Advisors and prompts answer with their default button.

#include "../app/apptestsupport.h"

#include "app/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QScopedPointer>
#include <QScrollBar>
#include <QTest>

class DemoWindow
{
public:
    static constexpr int kZoom = 4;

    // Every advisor the window shows is recorded here.
    QStringList advisors;

    bool start()
    {
        apptest::isolate();
        QOrvandoRegistry().setMachinePath(QString());
        QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
            advisors << (r.advisor + QLatin1Char(':') + r.message + r.texts.join(QLatin1Char('|')));
            return int(r.defaultButton);
        });
        QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
        m_window.reset(new QOrvandoMainWindow(&m_scene));
        if (!m_window->init(QStringList()))
            return false;
        m_window->postInit();
        m_file = QOrvandoRegistry().getMachinePath()
                 + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
        m_window->resize(1200, 900);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.data()))
            return false;
        m_window->activateWindow();
        return QFile::exists(m_file);
    }

    void stop()
    {
        m_window.reset();
        QOrvandoMessageBox::setTestHook(nullptr);
        QOrvandoPrompt::setTestHook(nullptr);
    }

    // Opens the demo project afresh (the previous one is closed unsaved).
    bool open()
    {
        if (active()) {
            active()->setModified(false, 0);
            m_window->closeProject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
        if (!active())
            return false;
        active()->setZoomLevel(kZoom);
        view()->horizontalScrollBar()->setValue(0);
        view()->verticalScrollBar()->setValue(0);
        QApplication::setActiveWindow(m_window.data());
        advisors.clear();
        return true;
    }

    QOrvandoMainWindow *window() const { return m_window.data(); }
    QProjectChildWindow *active() const
    {
        return m_window ? qobject_cast<QProjectChildWindow *>(m_window->activeChild()) : nullptr;
    }
    QProjectView *view() const { return active()->projectView(); }
    int doc() const { return active()->projectImage()->toolsDoc(); }

    QImage plane(int p = 0) const
    {
        QProjectImage *image = active()->projectImage();
        HBITMAP bmp = image->hBitmapPlane(p);
        ToolsSyncPlaneDIB(image->toolsDoc(), p, bmp);
        return OrvDibToImage(bmp);
    }

    void mouse(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget *vp = view()->viewport();
        const QPointF local(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                            c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
        QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(vp, &event);
    }

    // The dock's palette tool, as a click on its button picks it.
    void pickTool(int paletteId)
    {
        QDockGrhTools *dock = m_window->dockGrhTools();
        dock->m_nToolId = paletteId;
        emit dock->signal_toolId(paletteId);
    }

    // A rectangle selected with the mouse from one cell to another.
    void selectRect(QPoint from, QPoint to)
    {
        pickTool(1);
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        view()->viewport()->repaint(); // a painted frame lets the move through
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        m_window->updateMenus(true);
    }

private:
    QGraphicsScene m_scene;
    QScopedPointer<QOrvandoMainWindow> m_window;
    QString m_file;
};
