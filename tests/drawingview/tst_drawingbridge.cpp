// The drawing-tool bridge of the drawing view, driven by synthetic mouse and
// key events on a demo project in the main window: each tool family draws
// the cells it should (checked on the plane and in the pixel matrix), one
// undo step per stroke, the project marked modified, what a tool leaves
// pending kept at a plane switch and a tool change, protected colours left
// alone, the palette ids of the graphic-tools dock reaching the engine, and
// the painting checked against the cells' colours at a few zooms.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qprojectview.h"

#include "projectwindow/qdockbuildart.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qmatrixpixel.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"
#include "projectwindow/qprojectchildwindow.h"

#include <QAction>
#include <QCursor>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QApplication>

#include <functional>

namespace {
constexpr int kZoom = 4;
constexpr int kBlank = 0;

QString cellText(QPoint c)
{
    return QStringLiteral("(%1,%2)").arg(c.x()).arg(c.y());
}
} // namespace

class TstDrawingBridge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolFamiliesDraw_data();
    void toolFamiliesDraw();
    void onlyTheFirstPressOfAPenStrokeCounts();
    void sameSizeSwitchSquaresTheShape_data();
    void sameSizeSwitchSquaresTheShape();
    void pendingDrawingKeptAtPlaneSwitch_data();
    void pendingDrawingKeptAtPlaneSwitch();
    void pendingPenConfirmedAtToolChange();
    void pickedColourDrawsNext();
    void protectedColourLeftAlone();
    void paletteIdsReachTheEngine_data();
    void paletteIdsReachTheEngine();
    void plusAndMinusZoomExceptWithText();
    void keysOnEveryPlane_data();
    void keysOnEveryPlane();
    void arrowsOnTheCommandPlane_data();
    void arrowsOnTheCommandPlane();
    void inputMethodTypesWhatItCommits();
    void heldKeyReachesTheEngineMarked_data();
    void heldKeyReachesTheEngineMarked();
    void statusShowsTheCell_data();
    void statusShowsTheCell();
    void rowSelectionTool();
    void rendering_data();
    void rendering();
    void gridInTheChosenColour_data();
    void gridInTheChosenColour();
    void pictureRefreshedOnlyWhereChanged();

private:
    QProjectView *view() const { return m_pWindow->projectView(); }
    int doc() const { return m_pWindow->projectImage()->toolsDoc(); }
    QPoint pixelOf(QPoint cell) const;
    void send(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers mods = Qt::NoModifier);
    void drag(const QVector<QPoint> &cells, Qt::MouseButton button = Qt::LeftButton);
    void click(QPoint cell) { drag({cell}); }
    void key(int key, const QString &text = QString());
    void pickTool(int paletteId) { m_pMain->slot_grhToolClicked(paletteId); }
    void blankPlane();
    uchar cell(QPoint c, int plane = 0) const;
    uchar matrixCell(QPoint c, int plane = 0) const;
    // The cell under the mouse pointer.
    QPoint cellUnderPointer() const;

    testsupport::MainWindowFixture m_fixture;
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
};

void TstDrawingBridge::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstDrawingBridge::init()
{
    QString error;
    // No project is the active one: a pen stroke stays pending after the
    // release, which the plane-switch cases need.
    QVERIFY2(m_fixture.start(64, QSize(1000, 800), true, &error, testsupport::MainWindowFixture::Activation::Inactive),
             qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
    m_pWindow->setZoomLevel(kZoom);
    QCOMPARE(view()->zoom(), kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    blankPlane();
    _TOOL_PARAMETERS *p = m_pMain->grhToolsAppSettings()->toolParam();
    p->frgndColorIndex[0] = 1;
    p->bkgndColorIndex[0] = 2;
    p->thickness = 1;
    p->fillMode = 0;
    ToolsInitParameters(p, 0, 0, 0);
}

void TstDrawingBridge::cleanup()
{
    m_fixture.stop();
    m_pMain = nullptr;
    m_pWindow = nullptr;
}

QPoint TstDrawingBridge::pixelOf(QPoint c) const
{
    // The view counts from one pixel inside its frame.
    return QPoint(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                  c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
}

void TstDrawingBridge::send(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons,
                            Qt::KeyboardModifiers mods)
{
    QWidget *vp = view()->viewport();
    const QPointF local = pixelOf(c);
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, mods);
    QApplication::sendEvent(vp, &event);
}

void TstDrawingBridge::drag(const QVector<QPoint> &cells, Qt::MouseButton button)
{
    send(QEvent::MouseButtonPress, cells.first(), button, button);
    for (int i = 1; i < cells.size(); ++i) {
        view()->viewport()->repaint(); // a painted frame lets the next pen move through
        send(QEvent::MouseMove, cells[i], Qt::NoButton, button);
    }
    send(QEvent::MouseButtonRelease, cells.last(), button, Qt::NoButton);
}

void TstDrawingBridge::key(int k, const QString &text)
{
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(view(), &event);
}

void TstDrawingBridge::blankPlane()
{
    QProjectImage *image = m_pWindow->projectImage();
    HBITMAP old = image->hBitmapPlane(0);
    HBITMAP blank = OrvCreateDib(old->width, old->height, old->colors);
    QVERIFY(image->setHBitmapPlane(0, blank));
    ToolsSyncPlaneDIB(doc(), 0, image->hBitmapPlane(0));
    image->updateMatrixPixel(0);
    QVERIFY(!ToolsDrawCanUndo(doc(), 0));
}

uchar TstDrawingBridge::cell(QPoint c, int plane) const
{
    HBITMAP bmp = m_pWindow->projectImage()->hBitmapPlane(plane);
    ToolsSyncPlaneDIB(doc(), plane, bmp);
    return OrvDibConstScanLine(bmp, c.y())[c.x()];
}

uchar TstDrawingBridge::matrixCell(QPoint c, int plane) const
{
    return m_pWindow->orvandoDoc()->refProjectDoc()->refMatrixPixel()->pixelPaletteIndex(c.y(), c.x(), plane);
}

QPoint TstDrawingBridge::cellUnderPointer() const
{
    const int z = view()->zoom();
    const QPoint local = view()->viewport()->mapFromGlobal(QCursor::pos()) - QPoint(1, 1)
                         + QPoint(view()->horizontalScrollBar()->value(), view()->verticalScrollBar()->value());
    return QPoint(local.x() / z, local.y() / z);
}

// ---------------------------------------------------------------- tool families

void TstDrawingBridge::toolFamiliesDraw_data()
{
    QTest::addColumn<int>("paletteId");
    QTest::addColumn<QVector<QPoint>>("gesture");
    QTest::addColumn<QVector<QPoint>>("drawn");
    QTest::addColumn<QVector<QPoint>>("untouched");
    QTest::addColumn<bool>("commitByReturn");

    QTest::newRow("pen") << 7 << QVector<QPoint>{{2, 2}, {4, 2}, {6, 2}} << QVector<QPoint>{{2, 2}, {3, 2}, {6, 2}}
                         << QVector<QPoint>{{7, 2}, {4, 3}} << true;
    QTest::newRow("line") << 8 << QVector<QPoint>{{2, 5}, {5, 5}, {9, 5}} << QVector<QPoint>{{2, 5}, {6, 5}, {9, 5}}
                          << QVector<QPoint>{{10, 5}, {5, 4}} << false;
    QTest::newRow("rectangle") << 10 << QVector<QPoint>{{2, 2}, {6, 6}} << QVector<QPoint>{{2, 2}, {6, 2}, {2, 6}, {6, 6}}
                               << QVector<QPoint>{{4, 4}, {7, 7}} << false;
    QTest::newRow("ellipse") << 11 << QVector<QPoint>{{2, 2}, {12, 8}} << QVector<QPoint>{{7, 2}, {2, 5}}
                             << QVector<QPoint>{{7, 5}, {2, 2}} << false;
    QTest::newRow("rhombus") << 13 << QVector<QPoint>{{2, 2}, {10, 10}} << QVector<QPoint>{{6, 2}, {2, 6}}
                             << QVector<QPoint>{{6, 6}, {2, 2}} << false;
    QTest::newRow("fill colour") << 14 << QVector<QPoint>{{20, 20}} << QVector<QPoint>{{0, 0}, {20, 20}, {40, 60}}
                                 << QVector<QPoint>{} << false;
}

void TstDrawingBridge::toolFamiliesDraw()
{
    QFETCH(int, paletteId);
    QFETCH(QVector<QPoint>, gesture);
    QFETCH(QVector<QPoint>, drawn);
    QFETCH(QVector<QPoint>, untouched);
    QFETCH(bool, commitByReturn);
    pickTool(paletteId);
    QSignalSpy modified(view(), &QProjectView::signalDocModified);
    drag(gesture);
    if (commitByReturn)
        key(Qt::Key_Return);
    for (const QPoint &c : drawn) {
        QVERIFY2(cell(c) == 1, qPrintable(cellText(c)));
        QVERIFY2(matrixCell(c) == 1, qPrintable("pixel matrix " + cellText(c)));
    }
    for (const QPoint &c : untouched)
        QVERIFY2(cell(c) == kBlank, qPrintable(cellText(c)));
    QVERIFY(modified.count() >= 1);
    QVERIFY(m_pWindow->isModified());

    // The whole gesture is one undo step.
    QVERIFY(ToolsDrawCanUndo(doc(), 0));
    quint32 result = 0;
    HBITMAP undone = ToolsUndoEngine_Undo(doc(), 0, &result);
    QVERIFY(undone);
    QVERIFY(m_pWindow->projectImage()->setHBitmapPlane(0, undone));
    for (const QPoint &c : drawn)
        QCOMPARE(cell(c), uchar(kBlank));
    QVERIFY(!ToolsDrawCanUndo(doc(), 0));
}

void TstDrawingBridge::sameSizeSwitchSquaresTheShape_data()
{
    QTest::addColumn<bool>("sameSize");
    QTest::addColumn<int>("toolBefore"); // palette id chosen before the rectangle, -1 none
    QTest::addColumn<bool>("squared");
    QTest::newRow("switch off") << false << -1 << false;
    QTest::newRow("switch on") << true << -1 << true;
    QTest::newRow("switch on, straight line chosen between") << true << 8 << true;
    // The curved line takes the switch off: the next shape is as dragged.
    QTest::newRow("switch on, curved line chosen between") << true << 9 << false;
}

void TstDrawingBridge::sameSizeSwitchSquaresTheShape()
{
    QFETCH(bool, sameSize);
    QFETCH(int, toolBefore);
    QFETCH(bool, squared);
    QAction *sameSizeAct = m_pMain->actionByText(QStringLiteral("Rende larghezza = altezza"));
    QVERIFY(sameSizeAct && sameSizeAct->isCheckable());
    sameSizeAct->setChecked(sameSize);
    if (toolBefore >= 0)
        pickTool(toolBefore);
    pickTool(10); // rectangle
    drag({{2, 2}, {5, 4}, {8, 5}});
    QCOMPARE(cell({8, 5}), uchar(1));
    // Squared, the 6 x 3 drag becomes 6 x 6.
    QCOMPARE(cell({2, 8}), uchar(squared ? 1 : kBlank));
    QCOMPARE(cell({8, 8}), uchar(squared ? 1 : kBlank));
    QCOMPARE(cell({5, 5}), uchar(squared ? kBlank : 1));
    QCOMPARE(sameSizeAct->isChecked(), squared);
    sameSizeAct->setChecked(false);
}

void TstDrawingBridge::onlyTheFirstPressOfAPenStrokeCounts()
{
    // Two strokes: two undo steps, each taking back its own cells.
    pickTool(7);
    drag({{2, 2}, {5, 2}});
    drag({{2, 8}, {5, 8}});
    key(Qt::Key_Return);
    QCOMPARE(cell({3, 2}), uchar(1));
    QCOMPARE(cell({3, 8}), uchar(1));
    quint32 result = 0;
    QVERIFY(m_pWindow->projectImage()->setHBitmapPlane(0, ToolsUndoEngine_Undo(doc(), 0, &result)));
    QCOMPARE(cell({3, 2}), uchar(1));
    QCOMPARE(cell({3, 8}), uchar(kBlank));
    QVERIFY(ToolsDrawCanUndo(doc(), 0));
}

// ---------------------------------------------------------------- pending drawing

void TstDrawingBridge::pendingDrawingKeptAtPlaneSwitch_data()
{
    QTest::addColumn<int>("paletteId");
    QTest::newRow("pen strokes") << 7;
    QTest::newRow("curve") << 9;
    QTest::newRow("text") << 18;
}

void TstDrawingBridge::pendingDrawingKeptAtPlaneSwitch()
{
    QFETCH(int, paletteId);
    pickTool(paletteId);
    if (paletteId == 18) {
        m_pMain->grhToolsAppSettings()->setTP_textFontSize(12);
        click({4, 4});
        key('H', QStringLiteral("H"));
    } else {
        drag({{2, 10}, {8, 10}, {14, 10}});
    }
    m_pWindow->setModified(false, 0);
    const QImage before = OrvDibToImage(m_pWindow->projectImage()->hBitmapPlane(0));
    m_pWindow->setViewPlane(1, false);
    QCOMPARE(view()->plane(), 1);
    m_pWindow->setViewPlane(0, false);
    // What was pending is now in the plane, in the pixel matrix, and the
    // project knows it changed.
    const QImage after = OrvDibToImage(m_pWindow->projectImage()->hBitmapPlane(0));
    QVERIFY(after != before);
    int inMatrix = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x)
            inMatrix += matrixCell({x, y}) == 1;
    QVERIFY(inMatrix > 0);
    QVERIFY(m_pWindow->isModified());
}

void TstDrawingBridge::pendingPenConfirmedAtToolChange()
{
    pickTool(7);
    drag({{2, 3}, {9, 3}});
    QCOMPARE(ToolsDrawCanUndo(doc(), 0), 1); // the pending stroke can be taken back
    pickTool(8);                              // the line
    QCOMPARE(cell({5, 3}), uchar(1));
    QCOMPARE(matrixCell({5, 3}), uchar(1));
    QVERIFY(m_pWindow->isModified());
}

// ---------------------------------------------------------------- colours

void TstDrawingBridge::pickedColourDrawsNext()
{
    // A cell of colour 3, picked with the colour picker, then a line.
    _TOOL_PARAMETERS *p = m_pMain->grhToolsAppSettings()->toolParam();
    p->frgndColorIndex[0] = 3;
    pickTool(7);
    click({30, 30});
    key(Qt::Key_Return);
    p->frgndColorIndex[0] = 1;
    ToolsInitParameters(p, 0, 0, 0);
    pickTool(26);
    click({30, 30});
    QCOMPARE(p->frgndColorIndex[0], 3);
    pickTool(8);
    drag({{2, 12}, {6, 12}});
    QCOMPARE(cell({4, 12}), uchar(3));
}

void TstDrawingBridge::protectedColourLeftAlone()
{
    _TOOL_PARAMETERS *p = m_pMain->grhToolsAppSettings()->toolParam();
    p->frgndColorIndex[0] = 2;
    pickTool(8);
    drag({{5, 0}, {5, 20}}); // a column of colour 2
    QCOMPARE(ToolsUpdateColorStyle(doc(), 0, 2, 0, TOOLS_STYLE_PROTECTED), 0);
    p->frgndColorIndex[0] = 1;
    ToolsInitParameters(p, 0, 0, 0);
    drag({{0, 10}, {10, 10}}); // crosses it
    QCOMPARE(cell({4, 10}), uchar(1));
    QCOMPARE(cell({5, 10}), uchar(2));
    QCOMPARE(cell({6, 10}), uchar(1));
}

// ---------------------------------------------------------------- the dock's ids

void TstDrawingBridge::paletteIdsReachTheEngine_data()
{
    QTest::addColumn<int>("paletteId");
    QTest::addColumn<int>("engineTool");
    QTest::addColumn<int>("currentTool");
    QTest::addColumn<int>("areaOperation");
    QTest::newRow("rect selection") << 1 << int(ToolsId_SelectRect) << int(ToolsId_SelectRect) << 1;
    QTest::newRow("ellipse selection") << 2 << int(ToolsId_SelectEllipse) << int(ToolsId_SelectEllipse) << 7;
    QTest::newRow("areas of a colour") << 6 << int(ToolsId_SelectAreasColor) << int(ToolsId_SelectAreasColor) << 16;
    // No area is selected: the change of tool drops every pending copy, and
    // the area operation follows the new tool (none for a drawing tool).
    QTest::newRow("pen") << 7 << int(ToolsId_Pen) << int(ToolsId_Pen) << 0;
    QTest::newRow("fill colour") << 14 << int(ToolsId_FillColor) << int(ToolsId_FillColor) << 0;
    QTest::newRow("profile right") << 25 << int(ToolsId_ProfileRight) << int(ToolsId_ProfileRight) << 0;
    QTest::newRow("pick colour") << 26 << int(ToolsId_PickColor) << int(ToolsId_PickColor) << 0;
    QTest::newRow("27 changes nothing") << 27 << int(ToolsId_SelectFree) << int(ToolsId_SelectFree) << 4;
    QTest::newRow("unknown id keeps the engine tool") << 99 << int(ToolsId_SelectFree) << 0 << 4;
}

void TstDrawingBridge::paletteIdsReachTheEngine()
{
    QFETCH(int, paletteId);
    QFETCH(int, engineTool);
    QFETCH(int, currentTool);
    QFETCH(int, areaOperation);
    pickTool(4); // free-hand selection, area operation 4
    QSignalSpy changing(m_pMain, &QOrvandoMainWindow::signal_grhToolChanging);
    pickTool(paletteId);
    const _TOOL_PARAMETERS *p = m_pMain->grhToolsAppSettings()->toolParam();
    QCOMPARE(p->idTool, engineTool);
    QCOMPARE(m_pMain->currentTool(), currentTool);
    QCOMPARE(p->areaOperation, areaOperation);
    QCOMPARE(changing.count(), paletteId == 27 ? 0 : 1);
}

void TstDrawingBridge::plusAndMinusZoomExceptWithText()
{
    pickTool(7);
    key('+', QStringLiteral("+"));
    QCOMPARE(view()->zoom(), kZoom + 1);
    key('-', QStringLiteral("-"));
    QCOMPARE(view()->zoom(), kZoom);
    pickTool(18);
    click({3, 3});
    key('+', QStringLiteral("+"));
    QCOMPARE(view()->zoom(), kZoom); // typed into the text instead
}

// "+" and "-" zoom on every plane, keeping the cell under the pointer under
// it, and Escape ends what the area operations left checked; on the
// VellSim, stitch and yarn-guide planes every other key stays off the
// engine, which draws on the drawing planes only.
void TstDrawingBridge::keysOnEveryPlane_data()
{
    QTest::addColumn<int>("plane");
    QTest::newRow("cylinder") << 0;
    QTest::newRow("VellMap") << 2;
    QTest::newRow("VellSim") << 4;
    QTest::newRow("stitches") << 5;
    QTest::newRow("yarn guides") << 6;
}

void TstDrawingBridge::keysOnEveryPlane()
{
    QFETCH(int, plane);
    pickTool(7);
    QProjectDoc *project = m_pWindow->projectDoc();
    if (plane >= 5) {
        // The stitch and yarn-guide planes, as the elaboration leaves them.
        const int cells = project->getWidth() * project->heightShowPlane();
        project->setMglPlane(QVector<uchar>(cells, 1), 1);
        project->setGuiMovPlane(QVector<ushort>(cells, 0));
        m_pWindow->setStitchPlaneButtonsEnabled(true);
    }
    const auto show = [this](int p) {
        return QMetaObject::invokeMethod(m_pWindow, "slotActionDrawView", Q_ARG(enProjViewPlane, enProjViewPlane(p)));
    };
    // The simulation is built from the VellKnit plane shown.
    if (plane == 4)
        QVERIFY(show(1));
    QVERIFY(show(plane));
    QCOMPARE(view()->plane(), plane);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    const QPoint under(10, 12);
    QCursor::setPos(view()->viewport()->mapToGlobal(pixelOf(under)));
    QCOMPARE(cellUnderPointer(), under);

    key('+', QStringLiteral("+"));
    QCOMPARE(view()->zoom(), kZoom + 1);
    QCOMPARE(cellUnderPointer(), under);
    key('-', QStringLiteral("-"));
    QCOMPARE(view()->zoom(), kZoom);
    QCOMPARE(cellUnderPointer(), under);

    _TOOL_PARAMETERS *p = m_pMain->grhToolsAppSettings()->toolParam();
    p->keyPressed = 0;
    key(Qt::Key_Delete);
    QCOMPARE(p->keyPressed, plane <= 3 ? int(Qt::Key_Delete) : 0);

    QAction *translate = m_pMain->actionByText(QStringLiteral("Trasla Verticale"));
    QVERIFY(translate && translate->isCheckable());
    translate->setChecked(true);
    key(Qt::Key_Escape);
    QVERIFY(!translate->isChecked());
}

// On the command plane the arrows go from command point to command point,
// and no further: with the tool that changes the drawing's size current,
// an arrow that reached it would also cut or add a column or a row.
void TstDrawingBridge::arrowsOnTheCommandPlane_data()
{
    QTest::addColumn<int>("arrow");
    QTest::newRow("left") << int(Qt::Key_Left);
    QTest::newRow("right") << int(Qt::Key_Right);
    QTest::newRow("up") << int(Qt::Key_Up);
    QTest::newRow("down") << int(Qt::Key_Down);
}

void TstDrawingBridge::arrowsOnTheCommandPlane()
{
    QFETCH(int, arrow);
    // A drawing resized by a key is the active project window's: this one
    // is shown after its main window, as a user opens it, to be active.
    m_fixture.stop();
    QString error;
    QVERIFY2(m_fixture.start(64, QSize(1000, 800), true, &error), qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
    QProjectChildWindow *w = m_pWindow;
    QCOMPARE(m_pMain->activeChild(), w);
    // The article build entered as a user enters it, then its command plane.
    // The fixture's window is not opened through the main window's loader,
    // which wires the article build's dock to it.
    w->connectDockBuildArt();
    QVERIFY(QMetaObject::invokeMethod(m_pMain, "slotOpenBuildArt", Qt::DirectConnection));
    QVERIFY(w->isBuildArtOpen());
    emit w->dockBuildArt()->signalViewCommand(true, w->projectDoc()->getPathFileName());
    QVERIFY(view()->m_bCommandMode);
    pickTool(20); // modify the drawing's size
    QCOMPARE(m_pMain->grhToolsAppSettings()->toolParam()->idTool, int(ToolsId_ModifyDocSize));
    QProjectDoc *work = w->workProjectDoc();
    const QSize size(work->getWidth(), work->getHeight());
    QCommand *set = work->refCommands();
    const int line = work->getCaricoLines() + 2 * view()->countCadLav() + 2;
    for (int needle : {40, 48}) {
        auto *c = new QCommandDevice();
        c->cmdKind = QCommandDevice::KindPoint;
        c->type = 5;
        c->number = 1;
        c->needle = needle;
        c->line = line;
        set->insertCommandPoint(5, needle, line, c);
    }
    QVERIFY(view()->collectCommandLists());
    work->currentCommandDevice = -1;
    const QPoint cell = view()->cellOfCommand(QPoint(40, line));
    const int z = view()->zoom();
    view()->horizontalScrollBar()->setValue(cell.x() * z - 100);
    view()->verticalScrollBar()->setValue(cell.y() * z - 100);
    const QPoint at(cell.x() * z + z / 2 - view()->horizontalScrollBar()->value(),
                    cell.y() * z + z / 2 - view()->verticalScrollBar()->value());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(view()->selectedCommandPlace(), QPoint(40, line));

    key(arrow);
    QCOMPARE(view()->selectedCommandPlace(), QPoint(48, line));
    QCOMPARE(QSize(work->getWidth(), work->getHeight()), size);
    int width = 0, height = 0;
    QCOMPARE(ToolsGetDocSize(doc(), 0, &width, &height), 0);
    QCOMPARE(QSize(width, height), size);
    QCOMPARE(QSize(w->projectDoc()->getWidth(), w->projectDoc()->getHeight()), size);
    QVERIFY(!w->isModified());
}

// The text tool takes composed characters from the input method: what a
// pre-edit typed is taken back (one Backspace per character) before the
// commit is typed, so the drawing shows the commit alone.
void TstDrawingBridge::inputMethodTypesWhatItCommits()
{
    auto write = [this](const std::function<void()> &type) {
        blankPlane();
        pickTool(18);
        m_pMain->grhToolsAppSettings()->setTP_textFontSize(12);
        click({4, 4});
        type();
        key(Qt::Key_Return);
        return OrvDibToImage(m_pWindow->projectImage()->hBitmapPlane(0));
    };
    const QImage typed = write([this] { key('X', QStringLiteral("X")); });
    const QImage composed = write([this] {
        QInputMethodEvent preedit(QStringLiteral("abc"), {});
        QApplication::sendEvent(view(), &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("X"));
        QApplication::sendEvent(view(), &commit);
    });
    const QImage blank = write([] {});
    QVERIFY(typed != blank);
    QCOMPARE(composed, typed);
}

void TstDrawingBridge::heldKeyReachesTheEngineMarked_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("engineKey");
    QTest::newRow("arrow, pressed") << int(Qt::Key_Left) << QString() << false << int(Qt::Key_Left);
    QTest::newRow("arrow, held") << int(Qt::Key_Left) << QString() << true << int(Qt::Key_Left | 0x10000);
    QTest::newRow("Delete, held") << int(Qt::Key_Delete) << QString() << true << int(Qt::Key_Delete | 0x10000);
    // A character keeps its code: bit 0x10000 belongs to the characters
    // beyond U+FFFF.
    QTest::newRow("character, held") << int(Qt::Key_A) << QStringLiteral("a") << true << int('a');
}

void TstDrawingBridge::heldKeyReachesTheEngineMarked()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, held);
    QFETCH(int, engineKey);
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, held, held ? 2 : 1);
    QApplication::sendEvent(view(), &event);
    QCOMPARE(m_pMain->grhToolsAppSettings()->toolParam()->keyPressed, engineKey);
}

// The status fields of the cell under the cursor: 2 names its feed, the
// bottom row being feed 1; 3 the cell counted from the top left, 4 from the
// bottom right, 9 the drawing's size.
void TstDrawingBridge::statusShowsTheCell_data()
{
    QTest::addColumn<int>("fromBottom"); // the row, counted from the bottom row 0
    QTest::newRow("bottom row") << 0;
    QTest::newRow("second row") << 1;
    QTest::newRow("last feed of the first step") << -1;
    QTest::newRow("first feed of the second step") << -2;
    QTest::newRow("top row") << -3;
}

void TstDrawingBridge::statusShowsTheCell()
{
    QFETCH(int, fromBottom);
    const int feeds = view()->countCadLav();
    const int height = m_pWindow->projectDoc()->heightPlane(0);
    QVERIFY(feeds >= 2 && height > 2 * feeds);
    const int row = fromBottom == -1   ? height - feeds
                    : fromBottom == -2 ? height - feeds - 1
                    : fromBottom == -3 ? 0
                                       : height - 1 - fromBottom;
    const int feed = fromBottom == -1   ? feeds
                     : fromBottom == -2 ? 1
                     : fromBottom == -3 ? (height - 1) % feeds + 1
                                        : fromBottom + 1;
    view()->verticalScrollBar()->setValue(qMax(0, (row - 10) * kZoom));
    QVERIFY(view()->viewport()->rect().contains(pixelOf({3, row})));
    QSignalSpy status(view(), &QProjectView::updateStatusBarValue);
    send(QEvent::MouseMove, {3, row}, Qt::NoButton, Qt::NoButton);
    QHash<uint, QString> shown;
    for (const QList<QVariant> &args : status)
        shown.insert(args.at(0).toUInt(), args.at(1).toString());
    const int width = m_pWindow->projectDoc()->getWidth();
    const auto xy = [](int x, int y) { return QStringLiteral("  X:%1  Y:%2  ").arg(x).arg(y); };
    QCOMPARE(shown.value(2), QStringLiteral("Caduta %1").arg(feed));
    QCOMPARE(shown.value(3), xy(4, row + 1));
    QCOMPARE(shown.value(4), xy(width - 3, height - row));
    QCOMPARE(shown.value(9), xy(width, m_pWindow->projectDoc()->getHeight()));
}

void TstDrawingBridge::rowSelectionTool()
{
    QVERIFY(m_pMain->setCurrentTool(ToolsId_SelectRows));
    QSignalSpy rows(view(), &QProjectView::signal_changeRowsSelected);
    // Chosen bottom-up, reported in order.
    drag({{3, 12}, {3, 9}, {3, 5}});
    QCOMPARE(view()->rowsSelected(), qMakePair(5, 12));
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.at(0).at(0).toInt(), 5);
    QCOMPARE(rows.at(0).at(1).toInt(), 12);
    QCOMPARE(cell({3, 9}), uchar(kBlank)); // the plane is not drawn on
}

// ---------------------------------------------------------------- painting

void TstDrawingBridge::rendering_data()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("5") << 5;
    QTest::newRow("12") << 12;
}

void TstDrawingBridge::rendering()
{
    QFETCH(int, zoom);
    QProjectImage *image = m_pWindow->projectImage();
    HBITMAP bmp = image->hBitmapPlane(0);
    // A small pattern of known colours in the top-left corner.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            OrvDibScanLine(bmp, y)[x] = uchar((x + 2 * y) % 4);
    ToolsSyncPlaneDIB(doc(), 0, bmp);
    m_pWindow->setZoomLevel(zoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    const QImage shot = view()->viewport()->grab().toImage();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // The middle of the cell, away from the grid lines.
            const QPoint at(x * zoom + zoom / 2, y * zoom + zoom / 2);
            const QRgb want = bmp->colors[(x + 2 * y) % 4] | 0xff000000u;
            QVERIFY2((shot.pixel(at) | 0xff000000u) == want,
                     qPrintable(QStringLiteral("cell %1 at zoom %2").arg(cellText({x, y})).arg(zoom)));
        }
}

void TstDrawingBridge::gridInTheChosenColour_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses"); // of the grid-colour button itself, not its menu
    QTest::addColumn<QColor>("grid"); // invalid: no grid

    QTest::newRow("red") << 2 << 0 << QColor(255, 0, 0);
    QTest::newRow("light grey") << 15 << 0 << QColor(192, 192, 192);
    QTest::newRow("Nessuno from the menu") << 16 << 0 << QColor();
    QTest::newRow("button turns the grid off") << 4 << 1 << QColor();
    QTest::newRow("pressed again, the colour before") << 4 << 2 << QColor(0, 255, 0);
    QTest::newRow("pressed three times, off again") << 13 << 3 << QColor();
}

void TstDrawingBridge::gridInTheChosenColour()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QColor, grid);
    constexpr int zoom = 5, cells = 6;
    QProjectImage *image = m_pWindow->projectImage();
    HBITMAP bmp = image->hBitmapPlane(0);
    for (int y = 0; y < cells + 1; ++y)
        for (int x = 0; x < cells + 1; ++x)
            OrvDibScanLine(bmp, y)[x] = uchar((x + 2 * y) % 4);
    ToolsSyncPlaneDIB(doc(), 0, bmp);
    m_pWindow->setZoomLevel(zoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);

    auto *button = m_pMain->findChild<QToolButton *>(QStringLiteral("gridColorButton"));
    QVERIFY(button);
    QAction *choice = nullptr;
    for (QAction *a : button->actions())
        if (a->data().toInt() == key)
            choice = a;
    QVERIFY(choice);
    choice->trigger();
    for (int i = 0; i < presses; ++i)
        button->click();
    // The button's colour band shows the grid colour, "Nessuno"'s without a grid.
    const QColor band = grid.isValid() ? grid : QColor(239, 235, 222);
    QCOMPARE(QColor(button->icon().pixmap(32, 32).toImage().pixel(16, 31)), band);

    // The reference: the cells in their colours, then the grid lines over them.
    QImage want(cells * zoom + 1, cells * zoom + 1, QImage::Format_RGB32);
    {
        QPainter p(&want);
        for (int y = 0; y <= cells; ++y)
            for (int x = 0; x <= cells; ++x)
                p.fillRect(x * zoom, y * zoom, zoom, zoom, QColor::fromRgb(bmp->colors[(x + 2 * y) % 4]));
        if (grid.isValid()) {
            p.setPen(QPen(grid, 0));
            for (int i = 0; i <= cells; ++i) {
                p.drawLine(i * zoom, 0, i * zoom, cells * zoom);
                p.drawLine(0, i * zoom, cells * zoom, i * zoom);
            }
        }
    }
    const QImage shot = view()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            QVERIFY2(shot.pixel(x, y) == want.pixel(x, y),
                     qPrintable(QStringLiteral("pixel (%1,%2): %3, want %4")
                                    .arg(x).arg(y)
                                    .arg(QColor(shot.pixel(x, y)).name(), QColor(want.pixel(x, y)).name())));
}

void TstDrawingBridge::pictureRefreshedOnlyWhereChanged()
{
    view()->viewport()->repaint();
    view()->viewport()->repaint();
    QCOMPARE(view()->planePicture().convertedRows(), 0); // nothing changed, nothing converted
    HBITMAP bmp = m_pWindow->projectImage()->hBitmapPlane(0);
    OrvDibScanLine(bmp, 7)[5] = 3;
    ToolsSyncPlaneDIB(doc(), 0, bmp);
    view()->viewport()->repaint();
    QCOMPARE(view()->planePicture().convertedRows(), 1); // the one row that changed
    QCOMPARE(view()->planePicture().image().pixel(5, 7) | 0xff000000u, bmp->colors[3] | 0xff000000u);
}

QTEST_MAIN(TstDrawingBridge)
#include "tst_drawingbridge.moc"
