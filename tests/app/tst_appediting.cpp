// Editing the demo project through the main window as a user does: an area
// selected with the mouse, copied, pasted, flipped and deleted, every step
// undone with Ctrl+Z and redone with Ctrl+B, saved with Ctrl+S, and the edit
// found again after the project is opened anew.

#include "support/demomachine.h"

#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgvellknitdata.h"
#include "qgrhtoolsappsettings.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QFile>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QApplication>
#include <QScopedPointer>

namespace {
constexpr int kZoom = 4;
}

class TstAppEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editUndoRedoSaveReopen();
    void shiftedViewStaysOutOfTheFile();
    void shortcutsOfTheEditCommands_data();
    void shortcutsOfTheEditCommands();
    void vellColoursLeaveTheCommandUnchecked_data();
    void vellColoursLeaveTheCommandUnchecked();
    void penUndoLeavesTheModifiedMark_data();
    void penUndoLeavesTheModifiedMark();
    void penDrawingKeptBySave_data();
    void penDrawingKeptBySave();
    void shiftedProjectClosedWithItsChangesSavedUnshifted();

private:
    QProjectChildWindow *active() const { return qobject_cast<QProjectChildWindow *>(m_window->activeChild()); }
    QProjectView *view() const { return active()->projectView(); }
    QImage plane() const;
    void mouse(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons);
    void shortcut(QKeySequence keys);
    void returnKey();

    QGraphicsScene m_scene;
    QScopedPointer<QOrvandoMainWindow> m_window;
    QString m_file;
};

void TstAppEditing::initTestCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setMachinePath(QString());
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &r) { return int(r.defaultButton); });
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    m_window.reset(new QOrvandoMainWindow(&m_scene));
    QVERIFY(m_window->init(QStringList()));
    m_window->postInit();
    // A copy: the demonstration project itself is never saved over.
    const QString folder = QOrvandoRegistry().getMachinePath() + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM");
    m_file = folder + QStringLiteral("/Rombi.orv");
    QVERIFY(QFile::copy(folder + QStringLiteral("/DEMO-Rombi.orv"), m_file));
    m_window->resize(1200, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
    m_window->activateWindow();
}

void TstAppEditing::cleanupTestCase()
{
    m_window.reset();
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoPrompt::setTestHook(nullptr);
}

QImage TstAppEditing::plane() const
{
    QProjectImage *image = active()->projectImage();
    HBITMAP bmp = image->hBitmapPlane(0);
    ToolsSyncPlaneDIB(image->toolsDoc(), 0, bmp);
    return OrvDibToImage(bmp);
}

void TstAppEditing::mouse(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *vp = view()->viewport();
    const QPointF local(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                        c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

void TstAppEditing::shortcut(QKeySequence keys)
{
    // The key as the user types it: the main window's shortcut map decides.
    QTest::keySequence(m_window.data(), keys);
}

void TstAppEditing::returnKey()
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view(), &event);
}

void TstAppEditing::editUndoRedoSaveReopen()
{
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    active()->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    QApplication::setActiveWindow(m_window.data());

    QList<QImage> states{plane()};
    // Select an area with the mouse.
    // No tool picked yet: the engine starts on the rectangle selection, and
    // the dock, whose id the menus' rules read, must say so.
    QDockGrhTools *dock = m_window->dockGrhTools();
    QVERIFY(dock);
    QCOMPARE(dock->m_nToolId, 1);
    QCOMPARE(m_window->currentTool(), int(ToolsId_SelectRect));
    mouse(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint(); // a painted frame lets the move through
    mouse(QEvent::MouseMove, {6, 4}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {6, 4}, Qt::LeftButton, Qt::NoButton);
    m_window->updateMenus(true);
    QVERIFY(m_window->actionByText(QStringLiteral("Copia"))->isEnabled());
    shortcut(QKeySequence::Copy);
    QCOMPARE(plane(), states.last()); // copying changes nothing

    // Paste where the view shows cell (20, 30) at its top left.
    view()->horizontalScrollBar()->setValue(20 * kZoom);
    view()->verticalScrollBar()->setValue(30 * kZoom);
    m_window->updateMenus(true);
    shortcut(QKeySequence::Paste);
    // Flip the pasted area, then put it down.
    m_window->actionByText(QStringLiteral("Capovolgi Orizzontale"))->trigger();
    returnKey();
    QVERIFY(plane() != states.last());
    states << plane();

    // Select the source area again and delete it.
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    mouse(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint(); // a painted frame lets the move through
    mouse(QEvent::MouseMove, {6, 4}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {6, 4}, Qt::LeftButton, Qt::NoButton);
    m_window->updateMenus(true);
    QVERIFY(m_window->actionByText(QStringLiteral("Cancella"))->isEnabled());
    shortcut(QKeySequence(Qt::Key_Delete));
    QVERIFY(plane() != states.last());
    states << plane();
    QVERIFY(active()->isModified());

    // Undo every step, then redo every step.
    for (int i = states.size() - 2; i >= 0; --i) {
        m_window->updateMenus(true);
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(plane(), states.at(i));
    }
    for (int i = 1; i < states.size(); ++i) {
        m_window->updateMenus(true);
        shortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
        QCOMPARE(plane(), states.at(i));
    }

    m_window->updateMenus(true);
    QVERIFY(ToolsDrawCanUndo(active()->projectImage()->toolsDoc(), 0));
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QVERIFY(!active()->isModified());
    // Written compressed with Undo on, as any save (the frame's flag 0x1).
    {
        QFile saved(m_file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray frame = saved.read(12);
        QCOMPARE(frame.size(), 12);
        QCOMPARE(quint8(frame[10]) & 0x1, 0x1);
    }

    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!active());
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    QCOMPARE(plane(), states.last());

    // Esc drops a selection: its command hands the key to the view, which
    // must not offer it to the shortcut map again (that looped until the
    // stack ran out).
    mouse(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint();
    mouse(QEvent::MouseMove, {6, 4}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {6, 4}, Qt::LeftButton, Qt::NoButton);
    m_window->updateMenus(true);
    QVERIFY(m_window->actionByText(QStringLiteral("Cancella"))->isEnabled());
    shortcut(QKeySequence(Qt::Key_Escape));
    m_window->updateMenus(true);
    QVERIFY(!m_window->actionByText(QStringLiteral("Cancella"))->isEnabled());
    QCOMPARE(plane(), states.last());
}

void TstAppEditing::shiftedViewStaysOutOfTheFile()
{
    if (!active())
        m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    QProjectDoc *doc = active()->projectDoc();
    QProjectImage *image = active()->projectImage();
    const int height = doc->getHeight();
    const QImage unshifted = plane();

    m_window->slot_toggleView_8cad();
    QCOMPARE(image->sfasaAmount(), 8);
    QCOMPARE(doc->getHeight(), height + 8);
    QVERIFY(!ToolsDrawCanUndo(image->toolsDoc(), 0));

    // The save writes the drawing unshifted and shows the shift again.
    active()->setModified(true, 0);
    m_window->save();
    QCOMPARE(image->sfasaAmount(), 8);
    QCOMPARE(doc->getHeight(), height + 8);

    m_window->slot_toggleView_8cad();
    QCOMPARE(image->sfasaAmount(), 0);
    QCOMPARE(doc->getHeight(), height);
    QCOMPARE(plane(), unshifted);

    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    QCOMPARE(active()->projectDoc()->getHeight(), height);
    QCOMPARE(plane(), unshifted);
}

void TstAppEditing::shortcutsOfTheEditCommands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("undo") << QStringLiteral("Annulla") << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("redo") << QStringLiteral("Ripristina") << QKeySequence(Qt::CTRL | Qt::Key_B);
    QTest::newRow("save") << QStringLiteral("Salva") << QKeySequence(Qt::CTRL | Qt::Key_S);
}

void TstAppEditing::shortcutsOfTheEditCommands()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, keys);
    QAction *action = m_window->actionByText(text);
    QVERIFY(action);
    QVERIFY(action->shortcuts().contains(keys));
}

void TstAppEditing::vellColoursLeaveTheCommandUnchecked_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("cancelled") << false;
}

// "Assegna colori" runs its dialog and is done: its button is not left
// pressed in the toolbar.
void TstAppEditing::vellColoursLeaveTheCommandUnchecked()
{
    QFETCH(bool, accept);
    if (!active())
        m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    active()->setPlane(1);
    m_window->updateMenus(true);
    QAction *assign = m_window->actionByText(QStringLiteral("Assegna colori"));
    QVERIFY(assign && assign->isEnabled());
    bool shown = false;
    QDlgVellKnitData::setTestHook([&](QDlgVellKnitData &) {
        shown = true;
        return accept ? 1 : 0;
    });
    assign->trigger();
    QDlgVellKnitData::setTestHook({});
    QVERIFY(shown);
    QVERIFY(!assign->isChecked());
    active()->setPlane(0);
    active()->setModified(false, 0);
}

void TstAppEditing::penUndoLeavesTheModifiedMark_data()
{
    QTest::addColumn<bool>("confirmedBefore"); // another stroke before the one undone
    QTest::newRow("only the stroke: back to the saved drawing") << false;
    QTest::newRow("the stroke before stays") << true;
}

// A pen stroke is in the drawing once the button is released; Ctrl+Z takes
// it back, and the project stays marked modified only when a change is left
// to undo.
void TstAppEditing::penUndoLeavesTheModifiedMark()
{
    QFETCH(bool, confirmedBefore);
    if (!active())
        m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    active()->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    active()->setModified(false, 0);
    view()->resetUndo();
    const QImage before = plane();
    m_window->slot_grhToolClicked(7); // the pen
    auto stroke = [this](int row) {
        mouse(QEvent::MouseButtonPress, {2, row}, Qt::LeftButton, Qt::LeftButton);
        view()->viewport()->repaint(); // a painted frame lets the move through
        mouse(QEvent::MouseMove, {9, row}, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, {9, row}, Qt::LeftButton, Qt::NoButton);
    };
    if (confirmedBefore) {
        stroke(5);
        returnKey();
        QVERIFY(plane() != before);
    }
    const QImage confirmed = plane();
    stroke(3);
    QVERIFY(plane() != confirmed);
    QVERIFY(active()->isModified());
    m_window->updateMenus(true);
    // What the view reports, and what the window then shows: the main
    // window's menu refresh alone must not be what clears the mark.
    QSignalSpy reported(view(), &QProjectView::signalDocModified);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!reported.isEmpty());
    QCOMPARE(reported.last().at(0).toBool(), confirmedBefore);
    QCOMPARE(active()->isModified(), confirmedBefore);
    QCOMPARE(plane(), confirmed);
    m_window->slot_grhToolClicked(1);
    active()->setModified(false, 0);
    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstAppEditing::penDrawingKeptBySave_data()
{
    QTest::addColumn<bool>("polyline");
    QTest::addColumn<bool>("ended");
    QTest::newRow("a stroke, saved at once") << false << true;
    QTest::newRow("a polyline, ended with Return, then saved") << true << true;
    QTest::newRow("a polyline still open, saved") << true << false;
}

// What the pen drew is in the file the save writes, with no other step in
// between; a polyline goes on from click to click until it is ended, and a
// save ends it. The window's tab then shows no change mark.
void TstAppEditing::penDrawingKeptBySave()
{
    QFETCH(bool, polyline);
    QFETCH(bool, ended);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Pen.orv"));
    QVERIFY(QFile::copy(m_file, copy));
    if (active()) {
        active()->setModified(false, 0);
        m_window->closeProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m_window->loadProject(QOrvandoCom::projectFilesExt(), copy);
    QVERIFY(active());
    active()->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    const QImage before = plane();
    m_window->slot_grhToolClicked(7); // the pen
    QToolButton *polylineButton = m_window->dockGrhTools()->penPolylineButton();
    if (polylineButton->isChecked() != polyline)
        polylineButton->click();
    QCOMPARE(m_window->grhToolsAppSettings()->IsEnableDrawPolyLine(), polyline);
    if (polyline) {
        for (QPoint cell : {QPoint(2, 7), QPoint(9, 7), QPoint(9, 10)}) {
            mouse(QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
        }
        if (ended)
            returnKey();
    } else {
        mouse(QEvent::MouseButtonPress, {2, 7}, Qt::LeftButton, Qt::LeftButton);
        view()->viewport()->repaint(); // a painted frame lets the move through
        mouse(QEvent::MouseMove, {9, 7}, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, {9, 7}, Qt::LeftButton, Qt::NoButton);
    }
    m_window->updateMenus(true);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QVERIFY(!active()->isModified());
    const QTabBar *tabs = m_window->mdiArea()->findChild<QTabBar *>();
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), copy);
    const QImage drawn = plane();
    // The stroke, or the two joined segments of the polyline.
    int changed = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            changed += drawn.pixelIndex(x, y) != before.pixelIndex(x, y);
    QVERIFY2(changed >= (polyline ? 10 : 8), qPrintable(QString::number(changed)));
    if (polyline)
        polylineButton->click();
    m_window->slot_grhToolClicked(1);

    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), copy);
    QVERIFY(active());
    QCOMPARE(plane(), drawn);
    m_window->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A project that shows the shifted view and has changes: "Chiudi progetto"
// and the view toggle wait for a save, but the window's own close asks to
// save and must write the drawing without the shift.
void TstAppEditing::shiftedProjectClosedWithItsChangesSavedUnshifted()
{
    if (!active())
        m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    const int height = active()->projectDoc()->getHeight();
    const QImage unshifted = plane();
    m_window->slot_toggleView_8cad();
    QCOMPARE(active()->projectDoc()->getHeight(), height + 8);
    // A change while the shift is shown (of the Vell colours: it lasts
    // without an undo history).
    active()->setModified(true, QProjectChildWindow::eModVellColors);
    m_window->updateMenus(true);
    QVERIFY(!m_window->actionByText(QStringLiteral("Chiudi progetto"))->isEnabled());
    QVERIFY(!m_window->actionByText(QStringLiteral("Vista Sfasata a 8 cadute"))->isEnabled());
    QVERIFY(m_window->actionByText(QStringLiteral("Salva"))->isEnabled());

    // The window's close button: the question is answered "Salva".
    QVERIFY(active()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!active());
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_file, reread));
    QCOMPARE(reread.getHeight(), height);
    m_window->loadProject(QOrvandoCom::projectFilesExt(), m_file);
    QVERIFY(active());
    QCOMPARE(active()->projectDoc()->getHeight(), height);
    QCOMPARE(plane(), unshifted);
}

QTEST_MAIN(TstAppEditing)
#include "tst_appediting.moc"
