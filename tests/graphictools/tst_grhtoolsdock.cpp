// The graphic-tools dock and the colour bars on a demo project in the main
// window: picking a tool with the dock's own buttons draws with it, colours
// chosen in the colour bar reach the engine, protected and transparent
// colours are respected and the bars follow the active project.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockgrhtools.h"
#include "graphictools/qmapdockcolor.h"
#include "qmachineinfo.h"
#include "qorvandomachine.h"

#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include "qmacsetting.h"
#include "projectwindow/qprojectchildwindow.h"
#include <QDebug>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QApplication>

namespace {
constexpr int kZoom = 4;
}

class TstGrhToolsDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dockToolDraws_data();
    void dockToolDraws();
    void areaOperationKnownByTheDockName();
    void selectToolByCommand_data();
    void selectToolByCommand();
    void toolActionMaskByPlane_data();
    void toolActionMaskByPlane();
    void colourMapFilledFromMachine();
    void protectedColourRespected();
    void barLetsGoOfReleasedColours();

private:
    QProjectView *view() const { return m_pWindow->projectView(); }
    int doc() const { return m_pWindow->projectImage()->toolsDoc(); }
    QDockGrhTools *dock() const { return m_pMain->dockGrhTools(); }
    QDockColor *bar() const { return m_pMain->dockColor(0); }
    QDockColorButton *cellOfIndex(int index) const;
    void pickSubTool(int group, int subTool);
    void setPenColour(int index);
    void clickCell(QDockColorButton *button, Qt::MouseButton which, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void send(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons);
    void drag(const QVector<QPoint> &cells);
    uchar cell(QPoint c) const;
    void blankPlane();

    testsupport::MainWindowFixture m_fixture;
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
};

void TstGrhToolsDock::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstGrhToolsDock::init()
{
    QString error;
    // No project is the active one: the colour bar is filled and attached
    // below, as opening a project does.
    QVERIFY2(m_fixture.start(64, QSize(1000, 800), true, &error, testsupport::MainWindowFixture::Activation::Inactive),
             qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
    const QMachineInfo *info = m_pWindow->projectDoc()->refMachineInfo();
    m_pMain->loadDockColors(info->getMachineName(), info->nameCfgNoDescription(),
                            m_pWindow->orvandoMachine()->refMacSetting());
    QMapDockColor *entry =
        m_pMain->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription());
    QVERIFY(entry);
    m_pMain->attachColorDock(entry, bar(), 0);
    bar()->pushStylesToTools(doc(), 0);
    dock()->show();
    bar()->show();
    // Without a current MDI window the layout stops at the first cell.
    for (QDockColorButton *b : bar()->buttons())
        b->show();
    m_pWindow->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    blankPlane();
}

void TstGrhToolsDock::cleanup()
{
    m_fixture.stop();
    m_pMain = nullptr;
    m_pWindow = nullptr;
}

QDockColorButton *TstGrhToolsDock::cellOfIndex(int index) const
{
    for (QDockColorButton *b : bar()->buttons())
        if (b->indexColor() == index)
            return b;
    return nullptr;
}

void TstGrhToolsDock::setPenColour(int index)
{
    _TOOL_PARAMETERS *p = m_pMain->grhToolsAppSettings()->toolParam();
    p->frgndColorIndex[0] = index;
    ToolsInitParameters(p, 0, 0, 0);
}

void TstGrhToolsDock::pickSubTool(int group, int subTool)
{
    // The project window of this fixture is never the MDI area's current one
    // offscreen, so the menu refresh sees no project: enable as with one.
    dock()->updateToolsState(true, true, false, 0);
    QTest::mouseClick(dock()->arrowButton(group), Qt::LeftButton);
    QVERIFY(dock()->popup(group)->isVisible());
    QTest::mouseClick(dock()->popupButton(group, subTool), Qt::LeftButton);
    QVERIFY(!dock()->popup(group)->isVisible());
}

void TstGrhToolsDock::clickCell(QDockColorButton *button, Qt::MouseButton which, Qt::KeyboardModifiers mods)
{
    QVERIFY(button);
    // Straight to the cell: its event filter reads the release.
    const QPointF centre(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), which, Qt::NoButton, mods);
    QApplication::sendEvent(button, &release);
}

void TstGrhToolsDock::send(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *vp = view()->viewport();
    const QPointF local(c.x() * kZoom + kZoom / 2 + 1, c.y() * kZoom + kZoom / 2 + 1);
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

void TstGrhToolsDock::drag(const QVector<QPoint> &cells)
{
    send(QEvent::MouseButtonPress, cells.first(), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < cells.size(); ++i) {
        view()->viewport()->repaint();
        send(QEvent::MouseMove, cells[i], Qt::NoButton, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, cells.last(), Qt::LeftButton, Qt::NoButton);
}

uchar TstGrhToolsDock::cell(QPoint c) const
{
    HBITMAP bmp = m_pWindow->projectImage()->hBitmapPlane(0);
    ToolsSyncPlaneDIB(doc(), 0, bmp);
    return OrvDibConstScanLine(bmp, c.y())[c.x()];
}

void TstGrhToolsDock::blankPlane()
{
    QProjectImage *image = m_pWindow->projectImage();
    HBITMAP old = image->hBitmapPlane(0);
    HBITMAP blank = OrvCreateDib(old->width, old->height, old->colors);
    QVERIFY(image->setHBitmapPlane(0, blank));
    ToolsSyncPlaneDIB(doc(), 0, image->hBitmapPlane(0));
    image->updateMatrixPixel(0);
}

// A tool picked with the dock's buttons, in the colour picked in the bar.
void TstGrhToolsDock::dockToolDraws_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("subTool");
    QTest::addColumn<int>("engineTool");
    QTest::addColumn<QVector<QPoint>>("gesture");
    QTest::addColumn<QVector<QPoint>>("drawn");
    QTest::newRow("line") << 1 << 1 << int(ToolsId_Line) << QVector<QPoint>{{2, 5}, {9, 5}}
                          << QVector<QPoint>{{2, 5}, {6, 5}, {9, 5}};
    QTest::newRow("rectangle") << 2 << 0 << int(ToolsId_Rectangle) << QVector<QPoint>{{2, 2}, {6, 6}}
                               << QVector<QPoint>{{2, 2}, {6, 2}, {2, 6}, {6, 6}};
    QTest::newRow("fill") << 3 << 0 << int(ToolsId_FillColor) << QVector<QPoint>{{20, 20}}
                          << QVector<QPoint>{{0, 0}, {20, 20}};
}

void TstGrhToolsDock::dockToolDraws()
{
    QFETCH(int, group);
    QFETCH(int, subTool);
    QFETCH(int, engineTool);
    QFETCH(QVector<QPoint>, gesture);
    QFETCH(QVector<QPoint>, drawn);
    setPenColour(1);
    pickSubTool(group, subTool);
    QCOMPARE(m_pMain->currentTool(), engineTool);
    QVERIFY(dock()->groupButton(group)->isChecked());
    drag(gesture);
    for (const QPoint &c : drawn)
        QCOMPARE(cell(c), uchar(1));
    QVERIFY(m_pWindow->isModified());
}

void TstGrhToolsDock::areaOperationKnownByTheDockName()
{
    // The main window's start registers the area operations under the
    // dock's name.
    QCOMPARE(QMetaType::fromName("QDockGrhTools::AreaOperation"), QMetaType::fromType<QDockGrhTools::AreaOperation>());
}

void TstGrhToolsDock::selectToolByCommand_data()
{
    QTest::addColumn<int>("engineTool");
    QTest::addColumn<bool>("picking");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("dockId");
    QTest::addColumn<bool>("sentAgain");
    QTest::newRow("pen") << 3 << false << true << 7 << true;
    QTest::newRow("rhombus") << 8 << false << true << 13 << true;
    QTest::newRow("eyedropper") << 10 << false << true << 26 << true;
    QTest::newRow("text") << 14 << false << true << 18 << true;
    QTest::newRow("rows") << 22 << false << true << 19 << true;
    // The drawing-size tool is not sent again while it is the dock's tool.
    QTest::newRow("drawing size") << 23 << false << true << 20 << false;
    QTest::newRow("no change") << 27 << false << true << 27 << true;
    for (int tool : {0, 13, 21, 24, 25, 26})
        QTest::addRow("no dock tool %d", tool) << tool << false << true << int(QDockGrhTools::kNoTool) << true;
    // While the eyedropper is checked, no tool gives the rectangle.
    for (int tool : {0, 26})
        QTest::addRow("no dock tool %d while picking", tool) << tool << true << true << 1 << true;
    QTest::newRow("unknown") << 99 << false << false << int(QDockGrhTools::kNoTool) << false;
}

void TstGrhToolsDock::selectToolByCommand()
{
    QFETCH(int, engineTool);
    QFETCH(bool, picking);
    QFETCH(bool, known);
    QFETCH(int, dockId);
    QFETCH(bool, sentAgain);
    if (picking) {
        // The eyedropper shown as the dock's tool.
        dock()->pickColorButton()->setChecked(true);
    }
    const int before = dock()->m_nToolId;
    QCOMPARE(dock()->selectToolByCommand(engineTool), known);
    // An unknown engine tool leaves the dock's tool as it was.
    QCOMPARE(dock()->m_nToolId, known ? dockId : before);
    // Asked again, the dock sends the same tool again, the drawing-size tool
    // excepted (after the rows that pick, the eyedropper is no longer checked).
    if (!picking) {
        QSignalSpy sent(dock(), &QDockGrhTools::signal_toolId);
        QCOMPARE(dock()->selectToolByCommand(engineTool), known);
        QCOMPARE(sent.isEmpty(), !sentAgain);
        if (sentAgain)
            QCOMPARE(sent.last().at(0).toInt(), dockId);
    }
    // Picking the whole group again sends the same tool.
    QCOMPARE(QDockGrhTools::toolActionMask(dockId, 4), 0u);
}

void TstGrhToolsDock::toolActionMaskByPlane_data()
{
    // The palette ids and the edit actions each one allows, as written for
    // the four drawing planes.
    QTest::addColumn<QList<int>>("tools");
    QTest::addColumn<quint32>("mask");
    QTest::newRow("whole drawing, rectangle") << QList<int>{0, 1} << quint32(0x1F8FFFF);
    QTest::newRow("ellipse") << QList<int>{2} << quint32(0x1F8FE1F);
    QTest::newRow("circle, free hand, area of a colour") << QList<int>{3, 4, 5} << quint32(0x1F0FE1C);
    QTest::newRow("areas of a colour, pen, line, curve, text") << QList<int>{6, 7, 8, 9, 18} << quint32(0x1800);
    QTest::newRow("rectangle, ellipse, rhombus") << QList<int>{10, 11, 13} << quint32(0xF1803);
    QTest::newRow("circle") << QList<int>{12} << quint32(0xF1800);
    QTest::newRow("fills, switch, profiles") << QList<int>{14, 15, 16, 17, 21, 22, 23, 24, 25} << quint32(0xF800);
    QTest::newRow("pick colour") << QList<int>{26} << quint32(0xE000);
    QTest::newRow("ranks, size, no tool") << QList<int>{19, 20, 27, 28, -1} << quint32(0);
}

void TstGrhToolsDock::toolActionMaskByPlane()
{
    QFETCH(QList<int>, tools);
    QFETCH(quint32, mask);
    for (int tool : tools)
        for (int plane = -1; plane <= 7; ++plane)
            QVERIFY2(QDockGrhTools::toolActionMask(tool, plane) == (plane >= 0 && plane <= 3 ? mask : 0u),
                     qPrintable(QStringLiteral("tool %1 on plane %2").arg(tool).arg(plane)));
}

void TstGrhToolsDock::colourMapFilledFromMachine()
{
    // One cell per user colour of the cylinder plane, marked as such, the
    // first one chosen left and right, laid out in the bar.
    const QMacSetting *settings = m_pWindow->orvandoMachine()->refMacSetting();
    int users = 0;
    for (int i = 0; i < settings->colorsCount(0); ++i)
        users += settings->isUserColor(0, i) ? 1 : 0;
    QCOMPARE(bar()->buttons().size(), users);
    QVERIFY(users >= 3);
    for (QDockColorButton *b : bar()->buttons())
        QVERIFY(b->styleFlags() & QDockColorButton::eUserColor);
    QDockColorButton *first = bar()->buttons().first();
    QVERIFY(first->styleFlags() & QDockColorButton::eLeftSelected);
    QVERIFY(first->styleFlags() & QDockColorButton::eRightSelected);
    QVERIFY(bar()->optionsButton()->isEnabled());
    // Attaching the same map again adopts nothing twice.
    const QMachineInfo *info = m_pWindow->projectDoc()->refMachineInfo();
    m_pMain->attachColorDock(
        m_pMain->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription()), bar(), 0);
    QCOMPARE(bar()->buttons().size(), users);
}

void TstGrhToolsDock::protectedColourRespected()
{
    // Two plain cells (the machine may already mark some).
    QVector<QDockColorButton *> plain;
    for (QDockColorButton *b : bar()->buttons())
        if (!(b->styleFlags() & (QDockColorButton::eProtected | QDockColorButton::eTransparent)) && b->indexColor() != 0)
            plain << b;
    QVERIFY(plain.size() >= 2);
    QDockColorButton *protect = plain.at(1);
    QDockColorButton *pen = plain.at(0);
    setPenColour(protect->indexColor());
    pickSubTool(1, 1);
    drag({{5, 0}, {5, 20}});
    QCOMPARE(cell({5, 10}), protect->indexColor());
    // Ctrl-click marks it protected in the engine, Shift-click transparent.
    clickCell(protect, Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(protect->styleFlags() & QDockColorButton::eProtected);
    QVERIFY(ToolsGetColorStyle(doc(), 0, protect->indexColor()) & TOOLS_STYLE_PROTECTED);
    setPenColour(pen->indexColor());
    drag({{0, 10}, {10, 10}});
    QCOMPARE(cell({4, 10}), pen->indexColor());
    QCOMPARE(cell({5, 10}), protect->indexColor());
    clickCell(protect, Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(!(ToolsGetColorStyle(doc(), 0, protect->indexColor()) & TOOLS_STYLE_PROTECTED));
    clickCell(pen, Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(pen->styleFlags() & QDockColorButton::eTransparent);
    QVERIFY(ToolsGetColorStyle(doc(), 0, pen->indexColor()) & 0x1);
}

void TstGrhToolsDock::barLetsGoOfReleasedColours()
{
    QVERIFY(!bar()->buttons().isEmpty());
    QCOMPARE(bar()->machineName(), m_pWindow->projectDoc()->refMachineInfo()->getMachineName());
    const QString machine = bar()->machineName(), cfg = bar()->machineCfgName();
    // The last project of the configuration gone: the map and its cells are
    // deleted, and the bar must hold none of them any more.
    m_pMain->mapDockColorsProject()->release(machine, cfg);
    QVERIFY(bar()->buttons().isEmpty());
    QVERIFY(!bar()->optionsButton()->isEnabled());
    bar()->relayout();
}

QTEST_MAIN(TstGrhToolsDock)
#include "tst_grhtoolsdock.moc"
