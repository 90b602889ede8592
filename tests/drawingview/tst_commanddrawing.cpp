// Commands on the drawing: the context menu of the command mode inserts,
// modifies, moves, removes and pastes command points through the maker's
// dialogs, each as one change of the commands that the file keeps; the
// marks, the selection, the tooltips and the painted command cells stay on
// their cells at every zoom and scroll position.

#include "support/commandplane.h"
#include "support/demomachine.h"

#include "commands/qcommandpanel.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qdockbuildart.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"
#include "qdlgcmddevice.h"
#include "qmacdeviceinfo.h"
#include "qorvandocom.h"
#include "qwgtcmdpointinfo.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qmaccommand.h"
#include "qorvandodoc.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectimage.h"
#include "winbitmap.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// Device types of the demo catalogue used here.
constexpr int kCam = 1;   // point kind 2, combo texts
constexpr int kLin = 5;   // a plain command point
constexpr int kPremi = 8; // stands on the first line of a step
constexpr int kAlzC = 7;  // stands on odd feeds
constexpr int kClamp = 3; // moved by the free-mode menu

QCommandDevice *userPoint(int type, int number, int value, int origin = 1)
{
    auto *c = new QCommandDevice();
    c->cmdKind = QCommandDevice::KindPoint;
    c->type = type;
    c->number = number;
    c->value = value;
    c->userFlag = origin;
    return c;
}

// A command point standing on its place (its position members as the key).
QCommandDevice *insertPoint(QCommand *set, int type, int needle, int line, int number, int value, int origin = 1)
{
    QCommandDevice *c = userPoint(type, number, value, origin);
    c->needle = needle;
    c->line = line;
    set->insertCommandPoint(type, needle, line, c);
    return c;
}

QStringList entryTexts(const QMenu &menu)
{
    QStringList out;
    for (QAction *a : menu.actions())
        out << a->text();
    return out;
}

} // namespace

class TstCommandDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void editFromTheDrawing_data();
    void editFromTheDrawing();
    void menuEntries_data();
    void menuEntries();
    void marksFollowTheCommands();
    void selectionByClickAndKeys();
    void tooltipOnItsCell_data();
    void tooltipOnItsCell();
    void overlayCellColours();
    void partialPaintShowsItsPoints();
    void drawingAndMarksOnTheirLines_data();
    void drawingAndMarksOnTheirLines();
    void lastNeedleInReach();
    void stripLabelsFollowTheirData_data();
    void stripLabelsFollowTheirData();
    void deviceChosenInTheHeaderRows();
    void freeModeMarksOnTheDrawing();
    void freeModeMenuEdits_data();
    void freeModeMenuEdits();
    void cutTakesTheCommand_data();
    void cutTakesTheCommand();

private:
    // A project window in free-command mode, on a new demo project or on
    // the project `file`, as the main window enters it.
    QProjectChildWindow *openFreeMode(const QString &file = QString());
    // The colour at the centre of a command cell, and at an empty cell.
    bool cellPainted(int needle, int line, int emptyNeedle);
    // A project window showing its article's command plane (the work copy),
    // on a new demo project of `rows` rows or on the project `file`.
    QProjectChildWindow *openCommandPlane(int rows, const QString &file = QString());
    QProjectView *view() const { return m_pWindow->projectView(); }
    QCommand *commands() const { return m_pWindow->workProjectDoc()->refCommands(); }
    QMacDeviceInfo *device(int kind, int type) const
    {
        return testsupport::catalogue(m_pWindow)->refDeviceInfo(kind, type);
    }
    void chooseDevice(int type);
    // Scrolls the command's cell into sight; its centre in the viewport.
    QPoint showCommandCell(int needle, int line);
    // A right click on a command place; the menu is answered by `pick`.
    void rightClick(int needle, int line);

    QGraphicsScene m_scene;
    std::unique_ptr<QMainWindow> m_pMain;
    QProjectChildWindow *m_pWindow = nullptr;
    QTemporaryDir m_dir;
    QString m_path;
};

void TstCommandDrawing::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TstCommandDrawing::cleanup()
{
    QProjectView::setMenuHook({});
    QDlgCmdDevice::setTestHook({});
    QOrvandoMessageBox::setTestHook({});
    m_pMain.reset();
    m_pWindow = nullptr;
}

QProjectChildWindow *TstCommandDrawing::openCommandPlane(int rows, const QString &file)
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1400, 900);
    auto *w = new QProjectChildWindow(&m_scene, nullptr, m_pMain.get());
    m_pMain->setCentralWidget(w);
    w->connectMainWindow(m_pMain.get());
    w->connectViews(m_pMain.get());
    QString error;
    if (!file.isEmpty() ? !w->loadFile(file) : !testsupport::openDemoProject(w, rows, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    m_pMain->show();
    if (!QTest::qWaitForWindowExposed(m_pMain.get()))
        return nullptr;
    m_path = !file.isEmpty() ? file : m_dir.filePath(QStringLiteral("commands.orv"));
    if (file.isEmpty() && !w->writeProject(m_path))
        return nullptr;
    w->projectDoc()->setPathFileName(m_path);
    w->connectDockBuildArt();
    w->snapshotWorkDoc();
    w->dockBuildArt()->setProject(w->workDoc(), w->projectImage(), w->orvandoMachine());
    emit w->dockBuildArt()->signalViewCommand(true, m_path);
    m_pWindow = w;
    w->workProjectDoc()->currentCommandDevice = -1;
    if (!view()->m_bCommandMode || view()->projectDoc() != w->workProjectDoc())
        return nullptr;
    return w;
}

QProjectChildWindow *TstCommandDrawing::openFreeMode(const QString &file)
{
    m_pMain.reset(new QMainWindow());
    m_pMain->resize(1400, 900);
    auto *w = new QProjectChildWindow(&m_scene, nullptr, m_pMain.get());
    m_pMain->setCentralWidget(w);
    w->connectMainWindow(m_pMain.get());
    w->connectViews(m_pMain.get());
    QString error;
    if (!file.isEmpty() ? !w->loadFile(file) : !testsupport::openDemoProject(w, 96, &error)) {
        qWarning("%s", qPrintable(error));
        return nullptr;
    }
    m_pMain->show();
    if (!QTest::qWaitForWindowExposed(m_pMain.get()))
        return nullptr;
    m_path = !file.isEmpty() ? file : m_dir.filePath(QStringLiteral("freemode.orv"));
    w->projectDoc()->setPathFileName(m_path);
    w->snapshotFreeModeDoc();
    if (!w->enterFreeMode(false, true))
        return nullptr;
    m_pWindow = w;
    w->workProjectDoc()->currentCommandDevice = -1;
    if (!view()->m_bCommandMode || view()->projectDoc() != w->workProjectDoc())
        return nullptr;
    return w;
}

bool TstCommandDrawing::cellPainted(int needle, int line, int emptyNeedle)
{
    QProjectView *v = view();
    auto colourAt = [v](const QPoint &pos) {
        v->viewport()->repaint();
        return v->viewport()->grab().toImage().pixelColor(pos);
    };
    const QColor plane = colourAt(showCommandCell(emptyNeedle, line));
    return colourAt(showCommandCell(needle, line)) != plane;
}

void TstCommandDrawing::chooseDevice(int type)
{
    m_pWindow->workProjectDoc()->currentCommandDevice = testsupport::columnOf(m_pWindow, 1, type);
}

QPoint TstCommandDrawing::showCommandCell(int needle, int line)
{
    QProjectView *v = view();
    const int z = v->zoom();
    const QPoint cell = v->cellOfCommand(QPoint(needle, line));
    v->horizontalScrollBar()->setValue(cell.x() * z - v->viewport()->width() / 2);
    v->verticalScrollBar()->setValue(cell.y() * z - v->viewport()->height() / 2);
    return QPoint(cell.x() * z + z / 2 - v->horizontalScrollBar()->value(),
                  cell.y() * z + z / 2 - v->verticalScrollBar()->value());
}

void TstCommandDrawing::rightClick(int needle, int line)
{
    const QPoint pos = showCommandCell(needle, line);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view()->viewport(), &event);
}

// ---------------------------------------------------------------- editing

void TstCommandDrawing::editFromTheDrawing_data()
{
    QTest::addColumn<QString>("entry");        // menu entry chosen
    QTest::addColumn<bool>("prepared");        // a user command stands on the place
    QTest::addColumn<bool>("clipboard");       // a command of the type is on the clipboard
    QTest::addColumn<bool>("accept");          // the dialog's answer
    QTest::addColumn<bool>("gone");            // no command on the place afterwards
    QTest::addColumn<int>("expectedValue");

    QTest::newRow("insert") << "&Inserisci" << false << false << true << false << 7;
    QTest::newRow("insert cancelled") << "&Inserisci" << false << false << false << true << 0;
    QTest::newRow("modify") << "&Modifica" << true << false << true << false << 7;
    QTest::newRow("modify cancelled") << "&Modifica" << true << false << false << false << 3;
    QTest::newRow("remove") << "&Elimina" << true << false << true << true << 0;
    QTest::newRow("paste") << "I&ncolla" << false << true << true << false << 11;
    QTest::newRow("paste over a command") << "I&ncolla" << true << true << true << false << 11;
}

void TstCommandDrawing::editFromTheDrawing()
{
    QFETCH(QString, entry);
    QFETCH(bool, prepared);
    QFETCH(bool, clipboard);
    QFETCH(bool, accept);
    QFETCH(bool, gone);
    QFETCH(int, expectedValue);

    QVERIFY(openCommandPlane(96));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    const int needle = 20;
    const int line = work->getCaricoLines() + 17;
    if (prepared)
        insertPoint(commands(), kLin, needle, line, 1, 3);
    if (clipboard) {
        std::unique_ptr<QCommandDevice> source(userPoint(kLin, 2, 11, 0));
        work->setCommandClipboard(kLin, source.get());
    }
    QVERIFY(view()->collectCommandLists());
    chooseDevice(kLin);

    QStringList offered;
    QProjectView::setMenuHook([&](QMenu &menu) -> QAction * {
        offered = entryTexts(menu);
        for (QAction *a : menu.actions())
            if (a->text() == entry)
                return a;
        return nullptr;
    });
    QDlgCmdDevice::setTestHook([&](QDlgCmdDevice &d) {
        d.setField(QStringLiteral("spnValue"), 7);
        return accept ? 1 : 0;
    });
    QSignalSpy marksChanged(view(), &QProjectView::signal_updateCommandPoint);
    QSignalSpy commandsChanged(view(), &QProjectView::signalCommandsModified);
    const QCommand before = *commands();

    rightClick(needle, line);
    QVERIFY2(offered.contains(entry), qPrintable(offered.join(QLatin1Char(','))));

    const bool changed = *commands() != before;
    QCOMPARE(changed, !commandsChanged.isEmpty());
    QCOMPARE(changed, !marksChanged.isEmpty());
    if (!accept && entry != QLatin1String("&Elimina"))
        QVERIFY(!changed);
    // The command model and the marks agree.
    QCommandDevice *c = commands()->refCommandPoint(kLin, needle, line);
    QCOMPARE(c != nullptr, !gone);
    QCOMPARE(int(view()->commandMarks().value(qMakePair(line, needle)).count(device(1, kLin))), gone ? 0 : 1);
    if (c) {
        QCOMPARE(c->value, expectedValue);
        QCOMPARE(c->needle, needle);
        if (changed)
            QCOMPARE(c->userFlag, 1);
    }

    // Save hands the work copy to the project, the file keeps it.
    emit m_pWindow->dockBuildArt()->signalSaveBuildArt();
    QVERIFY(m_pWindow->writeProject(m_path));
    QProjectDoc reloaded;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_path, reloaded));
    QCOMPARE(*reloaded.refCommands(), *commands());
}

void TstCommandDrawing::menuEntries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("origin");      // -1: no command on the place
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<int>("lineOffset");  // line of the click, from the first drawing line
    QTest::addColumn<int>("needle");
    QTest::addColumn<QStringList>("entries"); // menu entries; ["-"] no menu at all
    QTest::addColumn<int>("menuLineOffset");  // the line the actions work on

    const QStringList none{QStringLiteral("-")};
    QTest::newRow("empty place") << kLin << -1 << false << 8 << 5 << QStringList{"&Inserisci"} << 8;
    QTest::newRow("empty place, clipboard")
        << kLin << -1 << true << 8 << 5 << QStringList{"&Inserisci", "I&ncolla"} << 8;
    QTest::newRow("elaboration's command") << kLin << 0 << false << 8 << 5 << QStringList{"&Modifica", "&Annulla"}
                                           << 8;
    // Moving is free mode's.
    QTest::newRow("user's command") << kLin << 1 << false << 8 << 5
                                    << QStringList{"&Modifica", "&Annulla", "&Elimina"} << 8;
    QTest::newRow("stitch motor, never inserted") << 0 << -1 << false << 8 << 5 << QStringList{} << 8;
    QTest::newRow("beyond the last column") << kLin << -1 << false << 8 << -1 << none << 8;
    QTest::newRow("even feed works one line up") << kAlzC << -1 << false << 8 << 5 << QStringList{"&Inserisci"}
                                                 << 9;
    QTest::newRow("odd feed keeps its line") << kAlzC << -1 << false << 9 << 5 << QStringList{"&Inserisci"} << 9;
    QTest::newRow("step's first line") << kPremi << -1 << false << 11 << 5 << QStringList{"&Inserisci"} << 8;
    QTest::newRow("on the loading") << kPremi << -1 << false << -3 << 5 << none << -3;
}

void TstCommandDrawing::menuEntries()
{
    QFETCH(int, type);
    QFETCH(int, origin);
    QFETCH(bool, clipboard);
    QFETCH(int, lineOffset);
    QFETCH(int, needle);
    QFETCH(QStringList, entries);
    QFETCH(int, menuLineOffset);

    QVERIFY(openCommandPlane(96));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    // One step of loading below the drawing.
    work->refCaricoDoc()->setCarico(1);
    view()->resetSceneRect();
    QVERIFY(work->getCaricoLines() >= 3);
    QCOMPARE(view()->countCadLav(), 8);
    const int base = work->getCaricoLines();
    const int line = base + lineOffset;
    if (origin >= 0)
        insertPoint(commands(), type, needle, line, 1, 3, origin);
    if (clipboard) {
        std::unique_ptr<QCommandDevice> source(userPoint(type, 1, 4));
        work->setCommandClipboard(type, source.get());
    }
    view()->collectCommandLists();
    chooseDevice(type);
    bool shown = false;
    QStringList offered;
    QProjectView::setMenuHook([&](QMenu &menu) -> QAction * {
        shown = true;
        offered = entryTexts(menu);
        return nullptr;
    });
    if (needle < 0) {
        // Right of the drawing's last column.
        QProjectView *v = view();
        v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
        const QPoint pos(work->getWidth() * v->zoom() - v->horizontalScrollBar()->value() + 2, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, v->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(v->viewport(), &event);
    } else {
        rightClick(needle, line);
    }
    if (entries == QStringList{QStringLiteral("-")}) {
        QVERIFY(!shown);
        return;
    }
    QVERIFY(shown);
    QCOMPARE(offered, entries);
    QCOMPARE(view()->menuCell(), QPoint(needle, base + menuLineOffset));
}

// ---------------------------------------------------------------- marks and selection

void TstCommandDrawing::marksFollowTheCommands()
{
    QVERIFY(openCommandPlane(96));
    const int line = m_pWindow->workProjectDoc()->getCaricoLines() + 4;
    insertPoint(commands(), kLin, 10, line, 1, 1);
    insertPoint(commands(), kCam, 10, line, 1, 1);
    insertPoint(commands(), kCam, 30, line, 1, 1);
    QVERIFY(view()->collectCommandLists());
    const QProjectView::MarkKey both(line, 10), one(line, 30);
    QCOMPARE(int(view()->commandMarks().value(both).size()), 2);
    QCOMPARE(view()->commandMarks().value(one), QList<QMacDeviceInfo *>{device(1, kCam)});
    // The devices the project uses are shown, as columns and on the drawing;
    // the others are hidden until the dock shows them.
    QMacCommand *catalogue = testsupport::catalogue(m_pWindow);
    int hidden = 0;
    for (int i = 0; i < catalogue->countDeviceInfo(); ++i) {
        const QMacDeviceInfo *d = catalogue->refDeviceInfo(i);
        if (!d || d->pixmapCount() == 0 || d->kind() != QMacDeviceInfo::eKindPoint)
            continue;
        const bool used = d->type() == kLin || d->type() == kCam;
        QCOMPARE(d->m_bColumnShown, used);
        QCOMPARE(d->m_bDrawShown, used);
        hidden += used ? 0 : 1;
    }
    QVERIFY(hidden > 0);
    const bool speedUsed = !commands()->listCommandStepsId().isEmpty() && commands()->listCommandStepsId().contains(0);
    QCOMPARE(device(3, 0)->m_bColumnShown, speedUsed);
    commands()->addCommandStep(0, 2)->value3 = 150;
    QVERIFY(view()->collectCommandLists());
    QVERIFY(device(3, 0)->m_bColumnShown && device(3, 0)->m_bDrawShown);

    // The last device of a place takes the place with it.
    QVERIFY(view()->removeCommandMark(QPoint(30, line), device(1, kCam)));
    QVERIFY(!view()->commandMarks().contains(one));
    QVERIFY(!view()->removeCommandMark(QPoint(30, line), device(1, kCam)));

    // Change lists of a free-mode edit: removals first, nothing emitted for none.
    QSignalSpy spy(view(), &QProjectView::signal_updateCommandPoint);
    view()->updateCommandPointMarks({}, {});
    QCOMPARE(spy.count(), 0);
    const QCmdChangePoint lin(qMakePair(1, kLin), QPoint(10, line));
    const QCmdChangePoint moved(qMakePair(1, kLin), QPoint(12, line));
    // The drawing follows the table that changes after a paint (the paint
    // keeps a copy of it laid out flat).
    QVERIFY(!cellPainted(12, line, 14));
    commands()->clearCommandPoint(kLin, 10, line);
    insertPoint(commands(), kLin, 12, line, 1, 1);
    view()->updateCommandPointMarks({moved}, {lin});
    QCOMPARE(spy.count(), 1);
    QVERIFY(cellPainted(12, line, 14));
    QCOMPARE(view()->commandMarks().value(both), QList<QMacDeviceInfo *>{device(1, kCam)});
    QCOMPARE(view()->commandMarks().value(qMakePair(line, 12)), QList<QMacDeviceInfo *>{device(1, kLin)});
}

void TstCommandDrawing::selectionByClickAndKeys()
{
    QVERIFY(openCommandPlane(96));
    const int base = m_pWindow->workProjectDoc()->getCaricoLines();
    const int f = view()->countCadLav();
    // Lin commands: two of number 1 on feed 2, one of number 2 on feed 2,
    // one of number 1 on feed 3; a place holding two devices.
    const int l0 = base + 2 * f + 2;
    insertPoint(commands(), kLin, 40, l0, 1, 0);
    insertPoint(commands(), kLin, 44, l0, 2, 0);
    insertPoint(commands(), kLin, 48, l0 + f, 1, 0);
    insertPoint(commands(), kLin, 50, l0 + 1, 1, 0);
    insertPoint(commands(), kLin, 60, l0, 1, 0);
    insertPoint(commands(), kCam, 60, l0, 1, 0);
    view()->collectCommandLists();
    QProjectView *v = view();

    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, showCommandCell(40, l0));
    QCOMPARE(v->selectedCommandType(), kLin);
    QCOMPARE(v->selectedCommandPlace(), QPoint(40, l0));
    QCOMPARE(v->selectedCommandCell(), v->cellOfCommand(QPoint(40, l0)));
    // Left keeps the feed and the number: 44 (number 2) and 50 (feed 3)
    // are passed over.
    QTest::keyClick(v, Qt::Key_Left);
    QCOMPARE(v->selectedCommandPlace(), QPoint(60, l0));
    QTest::keyClick(v, Qt::Key_Left);
    QCOMPARE(v->selectedCommandPlace(), QPoint(48, l0 + f));
    // Up only keeps the feed: after the last comes the first of the list.
    QTest::keyClick(v, Qt::Key_Up);
    QCOMPARE(v->selectedCommandPlace(), QPoint(40, l0));
    QTest::keyClick(v, Qt::Key_Up);
    QCOMPARE(v->selectedCommandPlace(), QPoint(44, l0));
    // The selected point stays in the viewport after the keys scrolled.
    const QPoint cell = v->selectedCommandCell();
    const QRect visible(v->horizontalScrollBar()->value(), v->verticalScrollBar()->value(),
                        v->viewport()->width(), v->viewport()->height());
    QVERIFY(visible.contains(cell * v->zoom()));

    // A second press on the selected point clears the selection.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, showCommandCell(44, l0));
    QCOMPARE(v->selectedCommandType(), -1);
    // A place with two devices selects nothing.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, showCommandCell(60, l0));
    QCOMPARE(v->selectedCommandType(), -1);
    // With Control the information widget describes the point; with Alt the
    // point has no link to describe and the widget stays hidden.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ControlModifier, showCommandCell(50, l0 + 1));
    QCOMPARE(v->selectedCommandType(), kLin);
    QVERIFY(v->cmdPointInfo() && v->cmdPointInfo()->isVisible());
    QVERIFY(v->cmdPointInfo()->infoText().contains(QStringLiteral("Ago 51 - Rango %1").arg(l0 + 2)));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::AltModifier, showCommandCell(40, l0));
    QVERIFY(v->cmdPointInfo() && !v->cmdPointInfo()->isVisible());
    // A device chosen in the dock blocks the selection.
    chooseDevice(kLin);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, showCommandCell(48, l0 + f));
    QCOMPARE(v->selectedCommandType(), -1);
}

// ---------------------------------------------------------------- tooltips

void TstCommandDrawing::tooltipOnItsCell_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("top"); // the command near the top of 8000 ranks, else near the bottom
    QTest::newRow("zoom 8, bottom") << 8 << false;
    QTest::newRow("zoom 8, top") << 8 << true;
    QTest::newRow("zoom 13, top") << 13 << true;
    QTest::newRow("zoom 32, bottom") << 32 << false;
}

void TstCommandDrawing::tooltipOnItsCell()
{
    QFETCH(int, zoom);
    QFETCH(bool, top);
    QVERIFY(openCommandPlane(8000));
    QVERIFY(m_pWindow->setZoomLevel(zoom));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    const int lines = work->projectElaLines();
    const int width = work->getWidth();
    const int line = top ? lines - 5 : 3;
    const int needle = top ? 2 : width - 3;
    QCommandDevice *cam = userPoint(kCam, 2, 0);
    cam->pointKind = 2;
    cam->value = 7;
    commands()->insertCommandPoint(kCam, needle, line, cam);
    view()->collectCommandLists();
    QProjectView *v = view();

    const QPoint pos = showCommandCell(needle, line);
    QCursor::setPos(v->viewport()->mapToGlobal(pos + QPoint(1, 1)));
    v->updateCommandToolTip();
    QCOMPARE(v->toolTip(), QStringLiteral("Camme: Scaricato \nRango:%1 - Ago:%2").arg(line + 1).arg(needle + 1));
    // The neighbour cell has no command: no tooltip.
    QCursor::setPos(v->viewport()->mapToGlobal(pos + QPoint(1 + v->zoom(), 1)));
    v->updateCommandToolTip();
    QCOMPARE(v->toolTip(), QString());
}

// ---------------------------------------------------------------- painting

// A paint of part of the view shows the command points of its cells as a
// paint of a wider part does there, with commands beside the painted
// needles on the same lines, left and right.
void TstCommandDrawing::partialPaintShowsItsPoints()
{
    QVERIFY(openCommandPlane(96));
    QProjectDoc *project = m_pWindow->workProjectDoc();
    const int first = project->getCaricoLines() + 10;
    const int low = project->getWidth() / 2, high = low + 4; // the painted needles
    // Lines with commands on both sides and inside, between lines with
    // commands only left or only right of the painted needles.
    const QList<QList<int>> needles{{low - 20, low - 2, low, low + 2, high, high + 2, high + 25},
                                    {low - 20},
                                    {low - 20, low - 2, low + 1, high + 25},
                                    {high + 2},
                                    {low - 2, high, high + 25}};
    for (int k = 0; k < needles.size(); ++k)
        for (int needle : needles.at(k))
            insertPoint(commands(), k % 2 ? kCam : kLin, needle, first + k, 1, 0);
    QProjectView *v = view();
    v->collectCommandLists();
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    const int z = v->zoom();
    const QRect cells = QRect(v->cellOfCommand(QPoint(high, first + 4)), v->cellOfCommand(QPoint(low, first)))
                            .normalized();
    const QRect wide = cells.adjusted(-30, -3, 30, 3);
    auto paint = [&](const QRect &area) {
        QImage image(wide.size() * z, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.translate(-wide.left() * z, -wide.top() * z);
        v->drawCommandOverlays(&p, area);
        p.end();
        return image.copy(QRect((cells.topLeft() - wide.topLeft()) * z, cells.size() * z));
    };
    const QImage part = paint(cells);
    QImage blank(part.size(), part.format());
    blank.fill(Qt::transparent);
    QVERIFY(part != blank);
    QCOMPARE(part, paint(wide));
}

// The command plane's rows are the command lines, the unloading lines on
// top and the loading lines at the bottom: on the demo project, as its
// window shows its article's command plane, the drawing's cells stand on
// their own lines and a command on any line, a loading or unloading line
// too, shows its mark.
void TstCommandDrawing::drawingAndMarksOnTheirLines_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("first loading line") << "first";
    QTest::newRow("last loading line") << "loading";
    QTest::newRow("first drawing line") << "drawing";
    QTest::newRow("last drawing line") << "drawn";
    QTest::newRow("last unloading line") << "top";
}

void TstCommandDrawing::drawingAndMarksOnTheirLines()
{
    QFETCH(QString, where);
    const QString demo = testsupport::machinePath() + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
    const QString file = m_dir.filePath(QStringLiteral("demo-lines.orv"));
    QFile::remove(file);
    QVERIFY2(QFile::copy(demo, file), qPrintable(demo));
    QVERIFY(openCommandPlane(0, file));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    const int loading = work->getCaricoLines();
    const int height = work->getHeight();
    const int lines = work->heightShowPlane();
    QVERIFY(loading > 0 && work->getScaricoLines() > 0);
    QCOMPARE(lines, loading + height + work->getScaricoLines());
    const int line = where == QLatin1String("first")     ? 0
                     : where == QLatin1String("loading") ? loading - 1
                     : where == QLatin1String("drawing") ? loading
                     : where == QLatin1String("drawn")   ? loading + height - 1
                                                         : lines - 1;
    // A needle without marks of the demo's own commands, and one beside it.
    int needle = 40;
    while (view()->commandMarks().contains(qMakePair(line, needle))
           || view()->commandMarks().contains(qMakePair(line, needle + 2)))
        needle += 3;
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    // A window large enough to show the whole viewport, the bottom row too.
    m_pMain->resize(2400, 1400);
    QApplication::processEvents();
    QProjectView *v = view();
    const QSize grabbed = v->viewport()->grab().size();
    QCOMPARE(grabbed, v->viewport()->size());
    auto colourAt = [v](const QPoint &pos) {
        v->viewport()->repaint();
        return v->viewport()->grab().toImage().pixelColor(pos);
    };
    QPoint pos = showCommandCell(needle, line);
    QVERIFY(v->viewport()->rect().contains(pos));
    const QColor plane = colourAt(pos);
    if (line >= loading && line < loading + height) {
        // The drawing's row of that line, as the plane's picture has it.
        HBITMAP bitmap = m_pWindow->projectImage()->hBitmapPlane(v->plane());
        QVERIFY(bitmap && bitmap->height == height);
        const int row = height - 1 - (line - loading);
        const int column = work->getWidth() - needle - 1;
        const uint8_t index = bitmap->bits[size_t(bitmap->height - 1 - row) * size_t(bitmap->stride) + size_t(column)];
        QCOMPARE(plane, QColor(QRgb(0xff000000u | bitmap->colors[index])));
    }

    // A command on that line: its picture over the cell.
    insertPoint(commands(), kLin, needle, line, 1, 0);
    v->collectCommandLists();
    const int z = v->zoom();
    QImage cell(z, z, QImage::Format_ARGB32_Premultiplied);
    cell.fill(plane);
    QPainter p(&cell);
    p.drawPixmap(0, 0, device(1, kLin)->pixmap(1, -1).scaled(z, z, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.end();
    pos = showCommandCell(needle, line);
    QCOMPARE(colourAt(pos), cell.pixelColor(z / 2, z / 2));
    QVERIFY(colourAt(pos) != plane);
}

void TstCommandDrawing::lastNeedleInReach()
{
    // Rows taller than the view, scrolled to the right end: needle 0 (the
    // rightmost column) and a command on it must be on screen.
    const QString demo = testsupport::machinePath() + QStringLiteral("/Projects/LIN7-8-4/28-GG/13-DIAM/DEMO-Rombi.orv");
    const QString file = m_dir.filePath(QStringLiteral("demo-needle0.orv"));
    QFile::remove(file);
    QVERIFY2(QFile::copy(demo, file), qPrintable(demo));
    QVERIFY(openCommandPlane(0, file));
    QProjectView *v = view();
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    // A window large enough for a grab of the whole viewport.
    m_pMain->resize(2400, 1400);
    QTRY_COMPARE(v->viewport()->grab().size(), v->viewport()->size());
    const int z = v->zoom();
    QVERIFY(v->viewport()->height() < v->rows() * z);
    int line = m_pWindow->workProjectDoc()->getCaricoLines();
    while (v->commandMarks().contains(qMakePair(line, 0)))
        ++line;
    const QPoint cell = v->cellOfCommand(QPoint(0, line));
    v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
    v->verticalScrollBar()->setValue(cell.y() * z - v->viewport()->height() / 2);
    const QPoint pos(cell.x() * z + z / 2 - v->horizontalScrollBar()->value(),
                     cell.y() * z + z / 2 - v->verticalScrollBar()->value());
    QVERIFY2(v->viewport()->rect().contains(pos), qPrintable(QStringLiteral("needle 0 at x %1 of a viewport %2 wide")
                                                             .arg(pos.x()).arg(v->viewport()->width())));
    auto colourAt = [v](const QPoint &at) {
        v->viewport()->repaint();
        return v->viewport()->grab().toImage().pixelColor(at);
    };
    const QColor plane = colourAt(pos);
    insertPoint(commands(), kLin, 0, line, 1, 0);
    v->collectCommandLists();
    QImage expected(z, z, QImage::Format_ARGB32_Premultiplied);
    expected.fill(plane);
    QPainter p(&expected);
    p.drawPixmap(0, 0, device(1, kLin)->pixmap(1, -1).scaled(z, z, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    p.end();
    QCOMPARE(colourAt(pos), expected.pixelColor(z / 2, z / 2));
}

void TstCommandDrawing::overlayCellColours()
{
    QVERIFY(openCommandPlane(96));
    const int base = m_pWindow->workProjectDoc()->getCaricoLines();
    const int line = base + 10;
    insertPoint(commands(), kLin, 30, line, 1, 0);
    insertPoint(commands(), kLin, 34, line, 1, 0);
    insertPoint(commands(), kCam, 34, line, 1, 0);
    view()->collectCommandLists();
    QProjectView *v = view();

    auto colourAt = [v](const QPoint &pos) {
        v->viewport()->repaint();
        return v->viewport()->grab().toImage().pixelColor(pos);
    };
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    const QPoint empty = showCommandCell(32, line);
    const QColor plane = colourAt(empty);
    // The picture scaled into the cell, over the plane's colour.
    auto expected = [v, plane](const QPixmap &pixmap) {
        const int z = v->zoom();
        QImage cell(z, z, QImage::Format_ARGB32_Premultiplied);
        cell.fill(plane);
        QPainter p(&cell);
        p.drawPixmap(0, 0, pixmap.scaled(z, z, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        p.end();
        return cell.pixelColor(z / 2, z / 2);
    };
    // One command: its picture, chosen by its origin mark.
    QPoint pos = showCommandCell(30, line);
    QCOMPARE(colourAt(pos), expected(device(1, kLin)->pixmap(1, -1)));
    QVERIFY(colourAt(pos) != plane);
    // Two commands in a cell: the arrow.
    pos = showCommandCell(34, line);
    QCOMPARE(colourAt(pos), expected(QPixmap(QStringLiteral(":/Orvando/Resources/ButArrowUp.png"))));
    // Below the zoom threshold the cells show the plane only.
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel - 1));
    pos = showCommandCell(30, line);
    QCOMPARE(colourAt(pos), colourAt(showCommandCell(32, line)));
    // A filter in force hides commands whose key it does not list.
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    device(1, kCam)->addFilterActive(0xffff0000u);
    pos = showCommandCell(30, line);
    QCOMPARE(colourAt(pos), colourAt(showCommandCell(32, line)));
    device(1, kCam)->clrFilterActive();
    QCOMPARE(colourAt(showCommandCell(30, line)), expected(device(1, kLin)->pixmap(1, -1)));

    // The speed strip: one band from each speed command up to the next one,
    // the upper band the stronger; nothing below the first command.
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel));
    m_pWindow->workProjectDoc()->currentCommandDevice = testsupport::columnOf(m_pWindow, 3, 0);
    commands()->addCommandStep(0, 2)->value3 = 150;
    commands()->addCommandStep(0, 5)->value3 = 120;
    const int f = v->countCadLav();
    const int lines = m_pWindow->workProjectDoc()->heightShowPlane();
    v->horizontalScrollBar()->setValue(0);
    v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
    auto rowPos = [&](int l) {
        return QPoint(3, (lines - l - 1) * v->zoom() + v->zoom() / 2 - v->verticalScrollBar()->value());
    };
    const QPoint inside = rowPos(5 * f + 1), below = rowPos(2 * f - 1);
    QVERIFY(inside.y() >= 0 && below.y() < v->viewport()->height());
    const QColor banded = colourAt(inside), unbanded = colourAt(below);
    m_pWindow->workProjectDoc()->currentCommandDevice = -1;
    QVERIFY(colourAt(inside) != banded);
    QCOMPARE(colourAt(below), unbanded);
}

// The strips' labels follow their data: after a change of their value, of
// the zoom, of the scroll position or of the steps the view paints what a
// view that never painted before paints.
void TstCommandDrawing::stripLabelsFollowTheirData_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another speed") << "value";
    // Two bands of the same speed; a quota's label follows its quota.
    QTest::newRow("the speed of the band below") << "same value";
    QTest::newRow("another quota of the stitch motor") << "quota";
    QTest::newRow("zoomed in") << "zoom";
    QTest::newRow("scrolled") << "scroll";
    QTest::newRow("another device") << "device";
    // The strip's steps are kept between paints: a step command more or
    // less changes them.
    QTest::newRow("a speed command added") << "add";
    QTest::newRow("a speed command removed") << "remove";
}

void TstCommandDrawing::stripLabelsFollowTheirData()
{
    QFETCH(QString, change);
    QVERIFY(openCommandPlane(96));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel * 2));
    work->currentCommandDevice = testsupport::columnOf(m_pWindow, 3, 0);
    QCommandDevice *speed = commands()->addCommandStep(0, 2);
    speed->value3 = 150;
    commands()->addCommandStep(0, 5)->value3 = 120;
    const int f = view()->countCadLav();
    QCommandMotMgl *motor = nullptr;
    if (change == QLatin1String("quota")) {
        work->currentCommandDevice = testsupport::columnOf(m_pWindow, 2, 0);
        motor = commands()->addCommandStrip(2);
        motor->setQuota(0, 30, 40);
        motor->setQuota(2, 10, 20);
        commands()->addCommandStrip(5)->setQuota(0, 30, 40);
    }
    // The band of the first speed command in sight.
    showCommandCell(work->getWidth() / 2, 3 * f);

    // Paints the overlays of the viewport the way the view does.
    auto paint = [](QProjectView *v) {
        QImage image(v->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        const int z = v->zoom();
        const int x = v->horizontalScrollBar()->value(), y = v->verticalScrollBar()->value();
        p.translate(-x, -y);
        v->drawCommandOverlays(&p, QRect(x / z, y / z, image.width() / z + 1, image.height() / z + 1));
        return image;
    };
    // Scroll bars that come and go with a layout change move the viewport:
    // both pictures are taken once the layout has settled.
    QApplication::processEvents();
    const QImage before = paint(view());
    if (change == QLatin1String("value"))
        speed->value3 = 151;
    else if (change == QLatin1String("same value"))
        speed->value3 = 120;
    else if (change == QLatin1String("quota"))
        motor->setQuota(2, 10, 25);
    else if (change == QLatin1String("zoom"))
        QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel * 3));
    else if (change == QLatin1String("add"))
        commands()->addCommandStep(0, 4)->value3 = 130;
    else if (change == QLatin1String("remove"))
        commands()->clearCommandStep(0, 5);
    else if (change == QLatin1String("scroll"))
        view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->value() - 5 * view()->zoom());
    else
        work->currentCommandDevice = testsupport::columnOf(m_pWindow, 2, 0);
    if (change == QLatin1String("device"))
        commands()->addCommandStrip(2)->setQuota(0, 30, 40);
    QApplication::processEvents();
    const QImage after = paint(view());
    QVERIFY(after != before);

    // A view that never painted, in the same place.
    QGraphicsScene scene;
    QProjectView fresh(&scene, nullptr);
    fresh.initView(m_pWindow->workDoc(), nullptr);
    fresh.m_bCommandMode = true;
    fresh.resetSceneRect();
    while (fresh.zoom() < view()->zoom())
        fresh.zoomAt(0, false, true, QPoint(0, 0));
    QCOMPARE(fresh.zoom(), view()->zoom());
    fresh.resize(view()->size());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Its scroll bars may differ: the same viewport is what counts.
    fresh.resize(fresh.size() + view()->viewport()->size() - fresh.viewport()->size());
    QApplication::processEvents();
    QCOMPARE(fresh.viewport()->size(), view()->viewport()->size());
    fresh.horizontalScrollBar()->setValue(view()->horizontalScrollBar()->value());
    fresh.verticalScrollBar()->setValue(view()->verticalScrollBar()->value());
    QCOMPARE(paint(&fresh), after);
}

// The device column highlighted in the header rows is the device the
// drawing's context menu works on; highlighting it again lets it go.
void TstCommandDrawing::deviceChosenInTheHeaderRows()
{
    QVERIFY(openCommandPlane(96));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    const int lin = testsupport::columnOf(m_pWindow, 1, kLin);
    const int line = work->getCaricoLines() + 8;
    QCOMPARE(work->currentCommandDevice, -1);
    QStringList offered;
    bool shown = false;
    QProjectView::setMenuHook([&](QMenu &menu) -> QAction * {
        shown = true;
        offered = entryTexts(menu);
        return nullptr;
    });

    emit m_pWindow->commandPanel(0)->signalHighlightColumn(true, lin + 1);
    QCOMPARE(work->highlightColumn, lin);
    QCOMPARE(work->currentCommandDevice, lin);
    rightClick(5, line);
    QVERIFY(shown);
    QCOMPARE(offered, QStringList{QStringLiteral("&Inserisci")});

    emit m_pWindow->commandPanel(1)->signalHighlightColumn(true, lin + 1);
    QCOMPARE(work->currentCommandDevice, -1);
    shown = false;
    rightClick(5, line);
    QVERIFY(!shown); // no device and no command here: nothing to offer

    // Leaving and showing the command plane again starts without a device.
    emit m_pWindow->commandPanel(0)->signalHighlightColumn(true, lin + 1);
    emit m_pWindow->dockBuildArt()->signalViewCommand(true, m_path);
    QCOMPARE(work->currentCommandDevice, -1);
}

// ---------------------------------------------------------------- free-command mode

void TstCommandDrawing::freeModeMarksOnTheDrawing()
{
    QVERIFY(openFreeMode());
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    const int needle = 20;
    const int line = m_pWindow->workProjectDoc()->getCaricoLines() + 17;
    QVERIFY(!commands()->hasCommandPoint(kLin, needle, line));
    chooseDevice(kLin);
    QProjectView::setMenuHook([](QMenu &menu) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text() == QLatin1String("&Inserisci"))
                return a;
        return nullptr;
    });
    QDlgCmdDevice::setTestHook([](QDlgCmdDevice &d) {
        d.setField(QStringLiteral("spnValue"), 7);
        return 1;
    });
    rightClick(needle, line);
    QVERIFY(commands()->hasCommandPoint(kLin, needle, line));
    // Inserted from the drawing: its mark stands on its cell and is painted.
    QCOMPARE(view()->commandMarks().value(qMakePair(line, needle)), QList<QMacDeviceInfo *>{device(1, kLin)});
    m_pWindow->workProjectDoc()->currentCommandDevice = -1;
    QVERIFY(cellPainted(needle, line, needle + 4));

    // Saved in free-command mode and reopened: the work copy's marks again.
    QVERIFY(m_pWindow->commitFreeMode());
    QVERIFY(m_pWindow->writeProject(m_path));
    const QString path = m_path;
    QProjectView::setMenuHook({});
    m_pMain.reset();
    m_pWindow = nullptr;
    QVERIFY(openFreeMode(path));
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    QVERIFY(commands()->hasCommandPoint(kLin, needle, line));
    QCOMPARE(view()->commandMarks().value(qMakePair(line, needle)), QList<QMacDeviceInfo *>{device(1, kLin)});
    QVERIFY(cellPainted(needle, line, needle + 4));
}


void TstCommandDrawing::freeModeMenuEdits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("expectedNeedleOffset"); // where the command ends; -1000 gone

    QTest::newRow("clamp moved") << kClamp << "&Sposta" << true << 2;
    QTest::newRow("clamp move cancelled") << kClamp << "&Sposta" << false << 0;
    QTest::newRow("clamp deleted") << kClamp << "&Elimina" << true << -1000;
    QTest::newRow("plain point deleted") << kLin << "&Elimina" << true << -1000;
}

void TstCommandDrawing::freeModeMenuEdits()
{
    QFETCH(int, type);
    QFETCH(QString, entry);
    QFETCH(bool, accept);
    QFETCH(int, expectedNeedleOffset);

    QVERIFY(openFreeMode());
    QVERIFY(m_pWindow->setZoomLevel(QOrvandoCom::m_nCmdPlaneMinZoomLevel + 4));
    const int needle = 20;
    const int line = m_pWindow->workProjectDoc()->getCaricoLines() + 17;
    // A generated command, its mark laid as a scene update lays it.
    insertPoint(commands(), type, needle, line, 1, 3, 0);
    QVERIFY(view()->collectCommandLists());
    chooseDevice(type);
    QProjectView::setMenuHook([&](QMenu &menu) -> QAction * {
        for (QAction *a : menu.actions())
            if (a->text() == entry)
                return a;
        return nullptr;
    });
    QDlgCmdDevice::setTestHook([&](QDlgCmdDevice &d) {
        d.setOffset(2);
        return accept ? 1 : 0;
    });
    QSignalSpy marksChanged(view(), &QProjectView::signal_updateCommandPoint);
    QSignalSpy commandsChanged(view(), &QProjectView::signalCommandsModified);
    const QCommand before = *commands();

    rightClick(needle, line);

    const bool changed = *commands() != before;
    QCOMPARE(changed, expectedNeedleOffset != 0);
    QCOMPARE(!marksChanged.isEmpty(), changed);
    QCOMPARE(!commandsChanged.isEmpty(), changed);
    // The command model and the marks agree.
    const bool gone = expectedNeedleOffset == -1000;
    const int expectedNeedle = needle + (gone ? 0 : expectedNeedleOffset);
    QCOMPARE(commands()->hasCommandPoint(type, expectedNeedle, line), !gone);
    QCOMPARE(int(view()->commandMarks().value(qMakePair(line, expectedNeedle)).count(device(1, type))), gone ? 0 : 1);
    if (expectedNeedle != needle || gone) {
        QVERIFY(!commands()->hasCommandPoint(type, needle, line));
        QVERIFY(!view()->commandMarks().value(qMakePair(line, needle)).contains(device(1, type)));
    }
}

// The cut puts the command on the clipboard and takes it off the drawing; in
// free-command mode a generated command cut stays deleted in what the file
// keeps of free mode, as a deleted one does.
void TstCommandDrawing::cutTakesTheCommand_data()
{
    QTest::addColumn<bool>("freeMode");
    QTest::newRow("the article's command plane") << false;
    QTest::newRow("free-command mode") << true;
}

void TstCommandDrawing::cutTakesTheCommand()
{
    QFETCH(bool, freeMode);
    QVERIFY(freeMode ? openFreeMode() : openCommandPlane(96));
    QProjectDoc *work = m_pWindow->workProjectDoc();
    const int needle = 20;
    const int line = work->getCaricoLines() + 17;
    // A generated command, its mark laid as a scene update lays it.
    insertPoint(commands(), kLin, needle, line, 1, 3, 0);
    QVERIFY(view()->collectCommandLists());
    chooseDevice(kLin);
    // The menu of the place, closed without a choice, and then the cut.
    QProjectView::setMenuHook([](QMenu &) -> QAction * { return nullptr; });
    rightClick(needle, line);
    QCOMPARE(view()->menuCell(), QPoint(needle, line));
    QAction *cut = nullptr;
    for (int i = 0; !cut && view()->commandAction(i); ++i)
        if (view()->commandAction(i)->text() == QLatin1String("&Taglia"))
            cut = view()->commandAction(i);
    QVERIFY(cut);
    QSignalSpy marksChanged(view(), &QProjectView::signal_updateCommandPoint);
    cut->trigger();

    QCOMPARE(work->commandClipboardType(), kLin);
    QVERIFY(work->commandClipboard());
    QCOMPARE(work->commandClipboard()->value, 3);
    QVERIFY(!commands()->hasCommandPoint(kLin, needle, line));
    QVERIFY(!view()->commandMarks().value(qMakePair(line, needle)).contains(device(1, kLin)));
    QVERIFY(!marksChanged.isEmpty());

    if (freeMode)
        QVERIFY(m_pWindow->commitFreeMode());
    else
        emit m_pWindow->dockBuildArt()->signalSaveBuildArt();
    QVERIFY(m_pWindow->writeProject(m_path));
    QProjectDoc reloaded;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_path, reloaded));
    if (freeMode) {
        QVERIFY(!reloaded.refFreeMode()->freeCommands.hasCommandPoint(kLin, needle, line));
        QVERIFY(reloaded.refFreeMode()->deletedGenerated.hasCommandPoint(kLin, needle, line));
    } else {
        QVERIFY(!reloaded.refCommands()->hasCommandPoint(kLin, needle, line));
    }
}

QTEST_MAIN(TstCommandDrawing)
#include "tst_commanddrawing.moc"
