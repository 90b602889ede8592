// The project window's plane switching on a demo project (with the VellSim
// simulation and the derived planes), the SCS confirmation after a drawing
// edit, and undo and redo of a size change over every drawing plane.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qprojectview.h"
#include "projectwindow/qchildtitle.h"

#include "qgrhtoolsappsettings.h"
#include "qmatrixpixel.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qprojectscs.h"
#include "tools.h"
#include "projectwindow/qprojectchildwindow.h"

#include <QAction>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QApplication>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {
constexpr int kRows = 96;
constexpr int kZoom = 4;
const QRect kBlock(2, 2, 3, 2);
} // namespace

class TstPlanesViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void planeSwitch_data();
    void planeSwitch();
    void derivedPlaneLeavesNoToolUntilBack();
    void floatingAreaKeepsThePlane();
    void scsConfirmation_data();
    void scsConfirmation();
    void doNotAskHoldsForSameSizeOnly();
    void resizeIsOneStepOnEveryPlane();
    void resizeKeepsTheMatrixOnThePlanes_data();
    void resizeKeepsTheMatrixOnThePlanes();

private:
    QProjectView *view() const { return m_pWindow->projectView(); }
    int doc() const { return m_pWindow->projectImage()->toolsDoc(); }
    QImage plane(int p) const;
    bool switchTo(int plane);
    void drawFixture();
    void selectRect(QPoint from, QPoint to);
    void send(QEvent::Type type, QPoint cell, Qt::MouseButton button, Qt::MouseButtons buttons);
    void trigger(const char *text);
    // "Cancella" on the fixture's block, landed with Return. In size control
    // the command asks its own SCS question first, every time; it is
    // answered to go on.
    void deleteBlock();
    void resizeBy(int rows);

    testsupport::MainWindowFixture m_fixture;
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
    QList<int> m_scsCases;
    QList<int> m_nextAnswers; // answered first, before m_answer
    int m_answer = QMessageBox::Ok;
};

void TstPlanesViews::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstPlanesViews::init()
{
    m_scsCases.clear();
    m_nextAnswers.clear();
    m_answer = QMessageBox::Ok;
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        if (r.advisor == QLatin1String("execScsAdvisor")) {
            m_scsCases << r.caseNo;
            return m_nextAnswers.isEmpty() ? m_answer : m_nextAnswers.takeFirst();
        }
        return int(r.defaultButton);
    });
    QString error;
    QVERIFY2(m_fixture.start(kRows, QSize(1000, 800), false, &error), qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
    m_pWindow->setViewPlane(0, false);
    m_pWindow->setZoomLevel(kZoom);
    view()->horizontalScrollBar()->setValue(0);
    view()->verticalScrollBar()->setValue(0);
    drawFixture();
    // The stitch and yarn-guide planes exist once the project is elaborated,
    // which a new project of the demo machine cannot be (its colours have
    // no yarn guides): they are given as the elaboration leaves them, of
    // the elaborated size, with the drawing's own codes beside them.
    QProjectDoc *project = m_pWindow->projectDoc();
    const qsizetype cells = qsizetype(project->getWidth()) * project->heightShowPlane();
    project->setMglPlane(QVector<uchar>(cells, 1), 1);
    project->setGuiMovPlane(QVector<ushort>(cells, 0));
    QVector<uchar> drawing;
    for (int r = 0; r < project->getHeight(); ++r)
        for (int c = 0; c < project->getWidth(); ++c)
            drawing << project->refMatrixPixel()->pixelPaletteIndex(r, c, 0);
    project->setPlaneDisMgl(drawing);
}

void TstPlanesViews::cleanup()
{
    m_fixture.stop();
    m_pMain = nullptr;
    m_pWindow = nullptr;
    QOrvandoMessageBox::setTestHook({});
}

QImage TstPlanesViews::plane(int p) const
{
    HBITMAP bmp = m_pWindow->projectImage()->hBitmapPlane(p);
    ToolsSyncPlaneDIB(doc(), p, bmp);
    return OrvDibToImage(bmp);
}

bool TstPlanesViews::switchTo(int plane)
{
    // As the title strip's plane button does it.
    return QMetaObject::invokeMethod(m_pWindow, "slotActionDrawView", Q_ARG(enProjViewPlane, enProjViewPlane(plane)));
}

void TstPlanesViews::drawFixture()
{
    QProjectImage *image = m_pWindow->projectImage();
    for (int p = 0; p < 2; ++p) {
        HBITMAP old = image->hBitmapPlane(p);
        HBITMAP fixture = OrvCreateDib(old->width, old->height, old->colors);
        for (int y = kBlock.top(); y <= kBlock.bottom(); ++y)
            for (int x = kBlock.left(); x <= kBlock.right(); ++x)
                OrvDibScanLine(fixture, y)[x] = 1;
        QVERIFY(image->setHBitmapPlane(p, fixture));
        ToolsSyncPlaneDIB(doc(), p, image->hBitmapPlane(p));
        image->updateMatrixPixel(p);
    }
    ToolsResetUndo(doc());
    m_pWindow->setModified(false, 0);
}

void TstPlanesViews::send(QEvent::Type type, QPoint c, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *vp = view()->viewport();
    const QPointF local(c.x() * kZoom + kZoom / 2 + 1 - view()->horizontalScrollBar()->value(),
                        c.y() * kZoom + kZoom / 2 + 1 - view()->verticalScrollBar()->value());
    QMouseEvent event(type, local, vp->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

void TstPlanesViews::selectRect(QPoint from, QPoint to)
{
    m_pMain->slot_grhToolClicked(1);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint();
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(ToolsGetControlPointsCount(doc(), 1) > 0);
}

void TstPlanesViews::trigger(const char *text)
{
    QAction *action = m_pMain->actionByText(QString::fromUtf8(text));
    QVERIFY2(action, text);
    action->setEnabled(true);
    action->trigger();
}

void TstPlanesViews::deleteBlock()
{
    selectRect(kBlock.topLeft(), kBlock.bottomRight());
    if (m_pWindow->projectDoc()->scsIsModeControl())
        m_nextAnswers << QMessageBox::Ok;
    trigger("Cancella");
    QKeyEvent land(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(view(), &land);
    m_pWindow->setModified(true, QProjectChildWindow::eModPlane);
}

void TstPlanesViews::resizeBy(int rows)
{
    QProjectDoc *project = m_pWindow->projectDoc();
    m_pMain->slot_changeDocSize(project->getWidth(), project->getHeight() + rows, 0, 0, TOOLS_RESIZE_PLAIN, false,
                                false, true, false);
    m_pWindow->setModified(true, QProjectChildWindow::eModPlane);
}

// ---------------------------------------------------------------- plane switching

void TstPlanesViews::planeSwitch_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("shown");

    QTest::newRow("cylinder to VellKnit") << 0 << 1 << 1;
    QTest::newRow("VellShape back to cylinder") << 3 << 0 << 0;
    QTest::newRow("stitch plane") << 0 << 5 << 5;
    QTest::newRow("yarn-guide plane") << 1 << 6 << 6;
    QTest::newRow("VellSim of VellKnit") << 1 << 4 << 4;
    QTest::newRow("VellSim of VellMap") << 2 << 4 << 4;
    QTest::newRow("VellSim from the cylinder is refused") << 0 << 4 << 0;
    QTest::newRow("VellSim from the stitch plane is refused") << 5 << 4 << 5;
    QTest::newRow("plane out of range is refused") << 2 << 7 << 2;
}

void TstPlanesViews::planeSwitch()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, shown);

    QVERIFY(switchTo(from));
    QCOMPARE(m_pWindow->currentPlane(), from);
    m_pWindow->toggleHighlightRow(5);
    const int rowsBefore = m_pWindow->ruler(QProjectChildWindow::eRulerLeft)->rows();

    QVERIFY(switchTo(to));
    // Window, view and title strip always agree: never half switched.
    QCOMPARE(m_pWindow->currentPlane(), shown);
    QCOMPARE(m_pWindow->viewPlane(), shown);
    QCOMPARE(m_pWindow->titleStrip()->currentPlane(), shown);
    QCOMPARE(m_pWindow->highlightedRow(), 5);
    QProjectDoc *project = m_pWindow->projectDoc();
    const int rows = shown == from ? rowsBefore : project->heightPlane(shown);
    QCOMPARE(m_pWindow->ruler(QProjectChildWindow::eRulerLeft)->rows(), rows);
    QVERIFY(m_pWindow->projectImage()->hBitmapPlane(shown));
    if (shown == 4 && from != 4)
        QCOMPARE(view()->m_nVellSourcePlane, from);
    QVERIFY(!view()->grab().isNull());
}

void TstPlanesViews::derivedPlaneLeavesNoToolUntilBack()
{
    m_pMain->slot_grhToolClicked(1);
    _TOOL_PARAMETERS *params = m_pMain->grhToolsAppSettings()->toolParam();
    QCOMPARE(params->idTool, int(ToolsId_SelectRect));
    QVERIFY(switchTo(5));
    QCOMPARE(params->idTool, int(ToolsId_None));
    QCOMPARE(m_pMain->currentTool(), int(ToolsId_SelectRect));
    QVERIFY(m_pWindow->isMaximized());
    QVERIFY(switchTo(6));
    QCOMPARE(params->idTool, int(ToolsId_None));
    QVERIFY(switchTo(2));
    QCOMPARE(params->idTool, int(ToolsId_SelectRect));
}

void TstPlanesViews::floatingAreaKeepsThePlane()
{
    selectRect(kBlock.topLeft(), kBlock.bottomRight());
    trigger("Copia");
    trigger("Incolla");
    QVERIFY(!m_pWindow->canLeaveGraphicTool());
    QVERIFY(switchTo(1));
    QCOMPARE(m_pWindow->currentPlane(), 0);
    QCOMPARE(m_pWindow->viewPlane(), 0);
    QCOMPARE(m_pWindow->titleStrip()->currentPlane(), 0);
}

// ---------------------------------------------------------------- SCS confirmation

void TstPlanesViews::scsConfirmation_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("advisor");
    QTest::addColumn<bool>("editKept");
    QTest::addColumn<bool>("toAcquisition");

    QTest::newRow("same size, No undoes the edit") << false << true << int(QMessageBox::No) << 10 << false << false;
    QTest::newRow("same size, Yes keeps it") << false << true << int(QMessageBox::Yes) << 10 << true << false;
    QTest::newRow("same size, closed keeps it") << false << true << int(QMessageBox::Cancel) << 10 << true << false;
    QTest::newRow("resized, No undoes the resize") << true << true << int(QMessageBox::No) << 6 << false << false;
    QTest::newRow("resized, Yes leaves size control") << true << true << int(QMessageBox::Yes) << 6 << true << true;
    // Without a saved-state copy the size the project was opened with counts.
    QTest::newRow("never written, same size") << false << false << int(QMessageBox::No) << 10 << false << false;
    QTest::newRow("never written, resized") << true << false << int(QMessageBox::Yes) << 6 << true << true;
}

void TstPlanesViews::scsConfirmation()
{
    QFETCH(bool, resize);
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(int, advisor);
    QFETCH(bool, editKept);
    QFETCH(bool, toAcquisition);

    QProjectDoc *project = m_pWindow->projectDoc();
    project->refScs()->flags = QProjectScs::ScsEnabled | QProjectScs::ScsControl;
    if (saved)
        m_pWindow->snapshotSavedDoc();
    else
        QVERIFY(!m_pWindow->savedDoc());
    const QImage before = plane(0);
    const int height = project->getHeight();
    if (resize)
        resizeBy(8);
    else
        deleteBlock();
    const QImage after = plane(0);
    QVERIFY(after != before);

    m_answer = answer;
    m_pWindow->slotEnterGraphicTool();
    // A deletion was asked about by the command first.
    QCOMPARE(m_scsCases, resize ? QList<int>{advisor} : (QList<int>{10, advisor}));
    QCOMPARE(plane(0) == after, editKept);
    if (!editKept) {
        QCOMPARE(plane(0), before);
        QCOMPARE(project->getHeight(), height);
    }
    const quint32 flags = project->refScs()->flags;
    if (toAcquisition)
        QCOMPARE(flags, quint32(QProjectScs::ScsAcquisition));
    else
        QCOMPARE(flags, quint32(QProjectScs::ScsEnabled | QProjectScs::ScsControl));
}

void TstPlanesViews::doNotAskHoldsForSameSizeOnly()
{
    QProjectDoc *project = m_pWindow->projectDoc();
    project->refScs()->flags = QProjectScs::ScsEnabled | QProjectScs::ScsControl;
    m_pWindow->snapshotSavedDoc();
    m_answer = QMessageBox::Yes;
    deleteBlock();
    m_pWindow->slotEnterGraphicTool();
    QCOMPARE(m_scsCases, (QList<int>{10, 10}));
    QVERIFY(m_pWindow->isDoNotAskScs());
    // A drawing edit on the VellKnit plane is not asked about again (the
    // command's own question still is)...
    QVERIFY(switchTo(1));
    deleteBlock();
    m_pWindow->slotEnterGraphicTool();
    QCOMPARE(m_scsCases, (QList<int>{10, 10, 10}));
    // ...a size change still is.
    m_answer = QMessageBox::No;
    resizeBy(4);
    m_pWindow->slotEnterGraphicTool();
    QCOMPARE(m_scsCases, (QList<int>{10, 10, 10, 6}));
    QCOMPARE(project->getHeight(), kRows);
    // Nothing of it in a project that is not under size control.
    project->refScs()->flags = QProjectScs::ScsEnabled | QProjectScs::ScsAcquisition;
    resizeBy(4);
    m_pWindow->slotEnterGraphicTool();
    QCOMPARE(m_scsCases.size(), 4);
}

// ---------------------------------------------------------------- undo and redo of a size change

void TstPlanesViews::resizeIsOneStepOnEveryPlane()
{
    QProjectDoc *project = m_pWindow->projectDoc();
    QImage before[4];
    for (int p = 0; p < 4; ++p)
        before[p] = plane(p);
    resizeBy(8);
    QCOMPARE(project->getHeight(), kRows + 8);
    QImage after[4];
    for (int p = 0; p < 4; ++p) {
        after[p] = plane(p);
        QCOMPARE(after[p].height(), kRows + 8);
    }
    // Undone from another drawing plane than the one the resize was made on.
    QVERIFY(switchTo(1));
    m_pMain->undo();
    QCOMPARE(project->getHeight(), kRows);
    QCOMPARE(m_pWindow->ruler(QProjectChildWindow::eRulerLeft)->rows(), kRows);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(plane(p), before[p]);
    // One step: nothing is left to undo on any plane.
    for (int p = 0; p < 4; ++p)
        QVERIFY(!ToolsDrawCanUndo(doc(), p));
    m_pMain->redo();
    QCOMPARE(project->getHeight(), kRows + 8);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(plane(p), after[p]);
    // The pixel matrix follows the redo too.
    QCOMPARE(project->refMatrixPixel()->rows(), kRows + 8);
}

void TstPlanesViews::resizeKeepsTheMatrixOnThePlanes_data()
{
    QTest::addColumn<int>("dw");
    QTest::addColumn<int>("dh");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("taller") << 0 << 8 << 0 << 0 << int(TOOLS_RESIZE_PLAIN) << false;
    QTest::newRow("narrower and shorter") << -3 << -5 << 0 << 0 << int(TOOLS_RESIZE_PLAIN) << false;
    QTest::newRow("wider") << 5 << 0 << 0 << 0 << int(TOOLS_RESIZE_PLAIN) << false;
    QTest::newRow("blank ranks inserted") << 0 << 4 << 10 << 4 << int(TOOLS_RESIZE_INSERT_BLANK) << false;
    QTest::newRow("ranks deleted") << 0 << -4 << 10 << 4 << int(TOOLS_RESIZE_DELETE) << false;
    QTest::newRow("temporary, the old cells carried") << 2 << 8 << 0 << 0 << int(TOOLS_RESIZE_PLAIN) << true;
}

// After a lasting resize every plane of the pixel matrix holds what its
// drawing plane shows; a temporary one only carries the old cells into the
// new size (the planes come back before it lasts).
void TstPlanesViews::resizeKeepsTheMatrixOnThePlanes()
{
    QFETCH(int, dw);
    QFETCH(int, dh);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(int, operation);
    QFETCH(bool, temporary);
    QProjectDoc *project = m_pWindow->projectDoc();
    QProjectImage *image = m_pWindow->projectImage();
    QMatrixPixel *m = project->refMatrixPixel();
    const int w = project->getWidth(), h = project->getHeight();
    // Every plane different, every row of it too.
    for (int p = 0; p < 4; ++p) {
        QByteArray cells(qsizetype(w) * h, Qt::Uninitialized);
        for (qsizetype i = 0; i < cells.size(); ++i)
            cells[i] = char(1 + (i / w * 3 + i % w + p) % 7);
        QVERIFY(m->setPlaneData(p, cells));
        QVERIFY(image->updateDrawHBitmapPlane(p));
    }
    QMatrixPixel carried = *m;
    QVERIFY(carried.resizeMatrixPixel(w + dw, h + dh));
    m_pMain->slot_changeDocSize(w + dw, h + dh, row, count, operation, false, false, true, temporary);
    QCOMPARE(project->getSize(), QSize(w + dw, h + dh));
    for (int p = 0; p < 4; ++p) {
        if (temporary) {
            QCOMPARE(m->planeData(p), carried.planeData(p));
            continue;
        }
        const QImage shown = plane(p);
        QCOMPARE(shown.size(), QSize(w + dw, h + dh));
        QByteArray expected;
        for (int y = 0; y < shown.height(); ++y)
            expected.append(reinterpret_cast<const char *>(shown.constScanLine(y)), shown.width());
        QCOMPARE(m->planeData(p), expected);
    }
}

QTEST_MAIN(TstPlanesViews)
#include "tst_planesviews.moc"
