// The legends of the derived planes on a small fixture of a demo project:
// the stitch legend lists the stitches used and answers the selected ones,
// the simulation legend lists the source plane's colours with their
// gradients and its ticks, the yarn-guide legend its panels and selected
// guides; the main window shows the legend of the shown plane only.

#include "support/demomachine.h"
#include "support/mainwindowfixture.h"

#include "graphictools/qdockinfogui.h"
#include "graphictools/qdockinfomgl.h"
#include "graphictools/qdockinfosim.h"
#include "drawingview/qprojectview.h"
#include "projviewplane.h"

#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"

#include "qdatavellali.h"
#include "qdatavellaligradient.h"
#include "qmatrixpixel.h"
#include "qprojectguimap.h"
#include "qwgtguimap.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

// Checks the stitch, simulation and yarn-guide legends against project planes whose contents the
// tests set by hand. A test writes cells or map entries first, then has a legend read them through
// its setupInfo, and compares rows, selections and ticks, since a legend shows the state as of its
// last fill. The last test leaves the filling to the main window and only switches planes. Each
// test function and data row runs between its own init and cleanup, so painted planes and added
// gradients do not reach the next one.
class TstLegendDocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stitchLegendListsTheStitchesUsed();
    void stitchLegendSelection();
    void simulationRowsDescendWithTheirGradients();
    void simulationGradientOfAnotherSourcePlaneIsNotShown();
    void simulationTicks();
    void yarnGuideLegendPanelsAndSelection();
    void legendFollowsThePlane_data();
    void legendFollowsThePlane();

private:
    QProjectDoc *project() const { return m_pWindow->projectDoc(); }
    // A stitch plane of the elaborated size: code `fill`, with `codes` at
    // the first cells.
    void setStitchPlane(uchar fill, const QVector<uchar> &codes);
    void paintPlane(int plane, const QVector<QPair<QPoint, uchar>> &cells);
    // The plane button of the project window's title strip.
    void showPlane(int plane)
    {
        // The slot is called by name, so Qt looks it up at run time: invokeMethod returns false if
        // the name or the argument type does not match, and the check reports it. Both sides live
        // in the same thread, so the slot has finished when the call returns.
        QVERIFY(QMetaObject::invokeMethod(m_pWindow, "slotActionDrawView", Q_ARG(enProjViewPlane, enProjViewPlane(plane))));
    }

    testsupport::MainWindowFixture m_fixture;
    // Both pointers are fetched again from the fixture after every start and are meant for use
    // only between init and cleanup.
    QOrvandoMainWindow *m_pMain = nullptr;
    QProjectChildWindow *m_pWindow = nullptr;
};

void TstLegendDocks::initTestCase()
{
    QString error;
    QVERIFY2(testsupport::setUpDemoMachine(&error), qPrintable(error));
}

void TstLegendDocks::init()
{
    // Answers Ok to message boxes in place of a user. It is set before the fixture starts, so it
    // also covers boxes raised while the project opens.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &) { return int(QMessageBox::Ok); });
    QString error;
    QVERIFY2(m_fixture.start(64, QSize(1400, 1000), true, &error), qPrintable(error));
    m_pMain = m_fixture.main();
    m_pWindow = m_fixture.window();
}

void TstLegendDocks::cleanup()
{
    // The fixture stops while the message box hook is still in place; clearing the hook first
    // would leave a box raised during closing without its automatic answer.
    m_fixture.stop();
    m_pMain = nullptr;
    QOrvandoMessageBox::setTestHook({});
}

void TstLegendDocks::setStitchPlane(uchar fill, const QVector<uchar> &codes)
{
    // Cells run row by row over width times shown height, so the codes land from the left of the
    // first row. There must be no more codes than cells, as the loop writes by index without a
    // check.
    QVector<uchar> cells(qsizetype(project()->getWidth()) * project()->heightShowPlane(), fill);
    for (int i = 0; i < codes.size(); ++i)
        cells[i] = codes[i];
    project()->setMglPlane(cells, 1);
}

// Points are given as x, y while the pixel matrix takes the row first, hence the swapped
// arguments. A cell {{1, 0}, 7} puts colour 7 in row 0, column 1.
void TstLegendDocks::paintPlane(int plane, const QVector<QPair<QPoint, uchar>> &cells)
{
    QMatrixPixel *m = project()->refMatrixPixel();
    for (const auto &c : cells)
        m->setPixelPaletteIndex(c.first.y(), c.first.x(), c.second, plane);
    // The matrix alone is changed by the loop; this carries the plane over to the project image's
    // bitmap. A failed check here returns from the helper only, and the calling test runs on.
    QVERIFY(m_pWindow->projectImage()->updateDrawHBitmapPlane(plane));
}

void TstLegendDocks::stitchLegendListsTheStitchesUsed()
{
    QDockInfoMgl *dock = m_pMain->dockInfoMgl();
    // 21 is a stitch-selection code: no row. Codes used many times: one row.
    setStitchPlane(2, {5, 0, 21, 5, 2});
    dock->setupInfo(m_pWindow->orvandoDoc());
    QCOMPARE(dock->rowCodes(), QVector<int>({0, 2, 5}));
    QCOMPARE(dock->table()->rowCount(), 3);
    // Rows ascend by code, so row 2 is code 5, the last of 0, 2 and 5.
    QCOMPARE(dock->table()->item(2, 2)->text(), QStringLiteral("Spugna"));
    QVERIFY(!(dock->table()->item(0, 2)->flags() & Qt::ItemIsEditable));

    // Only selection codes now fill the plane, so the second fill must also remove the three rows
    // left by the first.
    setStitchPlane(21, {22, 23});
    dock->setupInfo(m_pWindow->orvandoDoc());
    QCOMPARE(dock->table()->rowCount(), 0);
    QVERIFY(dock->selectedStitches()->isEmpty());
}

void TstLegendDocks::stitchLegendSelection()
{
    QDockInfoMgl *dock = m_pMain->dockInfoMgl();
    setStitchPlane(0, {1, 3});
    dock->setupInfo(m_pWindow->orvandoDoc());
    QCOMPARE(dock->rowCodes(), QVector<int>({0, 1, 3}));
    QTableWidget *table = dock->table();
    // Rows 1 and 2 stand for codes 1 and 3. Row 2 is selected first and row 1 in two columns, yet
    // the answer is 1, 1, 3: one entry per selected cell, in row order and not in order of
    // selection.
    table->item(2, 0)->setSelected(true);
    table->item(1, 0)->setSelected(true);
    table->item(1, 2)->setSelected(true);
    QCOMPARE(*dock->selectedStitches(), QVector<int>({1, 1, 3}));
    // Filling the legend again drops the selection, even though the stitches are the same.
    dock->setupInfo(m_pWindow->orvandoDoc());
    QVERIFY(dock->selectedStitches()->isEmpty());
}

void TstLegendDocks::simulationRowsDescendWithTheirGradients()
{
    // addVellMap hands back the project's own entry for colour 7, so the values set through the
    // pointer are the ones the legend reads later.
    QDataVellAliGradient *g = project()->refDataVellAli()->addVellMap(7);
    g->flags = QDataVellAliGradient::Horizontal;
    g->start = 30;
    g->end = 70;
    paintPlane(2, {{{0, 0}, 3}, {{1, 0}, 7}, {{2, 0}, 200}});
    QDockInfoSim *dock = m_pMain->dockInfoSim();
    dock->setupInfo(project(), m_pWindow->projectImage(), 2);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Simulazione Rudesco VellMap"));
    QTableWidget *table = dock->table();
    // Index 0 fills the rest of the plane.
    QCOMPARE(dock->colorIds(), QList<int>({0, 3, 7, 200}));
    QCOMPARE(table->rowCount(), 4);
    // colorIds ascends while the table descends: of the ids 0, 3, 7, 200, row 0 shows 200, row 1
    // shows 7 and row 3 shows 0.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Colore: 200"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("Colore: 7"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("Colore: 3"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("Inizio: 30"));
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("Fine: 70"));
    QCOMPARE(table->item(1, 3)->data(Qt::UserRole).toBool(), false);
    // A colour the project gives no gradient shows the maker's default.
    const QDataVellAliGradient def;
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Inizio: %1").arg(def.start));
    // Column 3 keeps bit 0x4 of the gradient's flags as a bool under the user role. Colour 200 has
    // no gradient of its own, so its row must carry the default's bit.
    QCOMPARE(table->item(0, 3)->data(Qt::UserRole).toBool(), bool(def.flags & 0x4));
    for (int c = 0; c < 7; ++c)
        QVERIFY(!(table->item(0, c)->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEditable)));
}

void TstLegendDocks::simulationGradientOfAnotherSourcePlaneIsNotShown()
{
    // Colour 7 is painted on both planes but given a gradient on one, and it lands in row 0 above
    // index 0 each time. The two fills can be told apart only while the default start differs from
    // 30.
    QDataVellAliGradient *g = project()->refDataVellAli()->addVellMap(7);
    g->start = 30;
    paintPlane(2, {{{0, 0}, 7}});
    paintPlane(3, {{{0, 0}, 7}});
    QDockInfoSim *dock = m_pMain->dockInfoSim();
    dock->setupInfo(project(), m_pWindow->projectImage(), 2);
    QCOMPARE(dock->table()->item(0, 4)->text(), QStringLiteral("Inizio: 30"));
    // VellShape lists no gradient for 7: its default, not VellMap's.
    dock->setupInfo(project(), m_pWindow->projectImage(), 3);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Simulazione Rudesco VellShape"));
    QCOMPARE(dock->table()->item(0, 4)->text(), QStringLiteral("Inizio: %1").arg(QDataVellAliGradient().start));
}

void TstLegendDocks::simulationTicks()
{
    paintPlane(1, {{{0, 0}, 3}, {{1, 0}, 7}});
    QDockInfoSim *dock = m_pMain->dockInfoSim();
    dock->setupInfo(project(), m_pWindow->projectImage(), 1);
    QSignalSpy spy(dock, &QDockInfoSim::signalUpdateVellSim);
    QTableWidget *table = dock->table();
    // Emitting the table's signal stands in for a mouse press. Row 0 is colour 7 and row 1 colour
    // 3; a press in column 2 must neither tick nor signal, as only column 0 does.
    emit table->cellPressed(0, 2);
    QCOMPARE(spy.count(), 0);
    QVERIFY(dock->checkedColors().isEmpty());
    emit table->cellPressed(0, 0);
    emit table->cellPressed(1, 0);
    QCOMPARE(dock->checkedColors(), QList<int>({7, 3}));
    emit table->cellPressed(0, 0);
    QCOMPARE(dock->checkedColors(), QList<int>({3}));
    // Two ticks and one untick: each change is signalled once, and the ignored press adds nothing.
    QCOMPARE(spy.count(), 3);
    dock->setupInfo(project(), m_pWindow->projectImage(), 1);
    QVERIFY(dock->checkedColors().isEmpty());
}

void TstLegendDocks::yarnGuideLegendPanelsAndSelection()
{
    QProjectGuiMap *map = project()->refGuiMap();
    // Both calls name step 3, so its two guides, 2 and 5, must end up as two lines of the loading
    // list.
    map->addCaricoCadGuiCfg(3)->setGuiPanel(1, 2);
    map->addCaricoCadGuiCfg(3)->setGuiPanel(2, 5);
    map->addScaricoCadGuiCfg(10)->setGuiPanel(1, 4);
    paintPlane(0, {{{0, 0}, 1}, {{1, 0}, 2}});
    QDockInfoGui *dock = m_pMain->dockInfoGui();
    dock->setupInfo(m_pWindow->orvandoDoc());
    const int colours = project()->listProjectColors().size();
    QCOMPARE(dock->moduleWidgets().size(), colours);
    dock->setupInfo(m_pWindow->orvandoDoc());
    QCOMPARE(dock->moduleWidgets().size(), colours);
    // The search covers every descendant of the dock, so module widgets from the first fill that
    // were dropped from the list but still parented to it would be counted here.
    QCOMPARE(dock->findChildren<QWgtGuiMapMod *>().size(), colours);
    QVERIFY(dock->updateGuiSelected()->isEmpty());

    // The key of the guide colours goes with the movement lines, off here.
    QVERIFY(!QOrvandoRegistry::environmentEnblPlaneGuiShowMov());
    // isHidden reads the label's own state, so the result does not depend on whether the dock
    // itself is on screen.
    QVERIFY(dock->findChild<QLabel *>("labColGf_1")->isHidden());
    QVERIFY(dock->findChild<QLabel *>("labTxtGf_8")->isHidden());

    QCOMPARE(dock->guiCar()->lineCount(), 2);
    QCOMPARE(dock->guiSca()->lineCount(), 1);
    dock->guiCar()->list()->item(dock->guiCar()->lineOf(3, 5))->setSelected(true);
    dock->guiSca()->list()->item(dock->guiSca()->lineOf(10, 4))->setSelected(true);
    // (feed of the step << 16) | guide, loading first; 8 feeds per step.
    QCOMPARE(*dock->updateGuiSelected(), QVector<int>({(2 << 16) | 5, (1 << 16) | 4}));
}

void TstLegendDocks::legendFollowsThePlane_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("sim");
    QTest::addColumn<bool>("mgl");
    QTest::addColumn<bool>("gui");
    QTest::newRow("cylinder") << 0 << false << false << false;
    QTest::newRow("stitch") << 5 << false << true << false;
    QTest::newRow("yarn guides") << 6 << false << false << true;
}

void TstLegendDocks::legendFollowsThePlane()
{
    QFETCH(int, plane);
    // The stitch and guide planes get contents and the buttons are enabled before any switch, so
    // that planes 5 and 6 have something to show.
    setStitchPlane(1, {4});
    project()->setGuiMovPlane(
        QVector<ushort>(qsizetype(project()->getWidth()) * project()->heightShowPlane(), ushort(0x1)));
    m_pWindow->setStitchPlaneButtonsEnabled(true);
    // Going through the stitch plane first means its legend has to be hidden again for the other
    // rows; in the stitch row the same plane is asked for twice and the legend must stay.
    showPlane(5);
    showPlane(plane);
    QCOMPARE(m_pWindow->viewPlane(), plane);
    QTEST(m_pMain->dockInfoSim()->isVisible(), "sim");
    QTEST(m_pMain->dockInfoMgl()->isVisible(), "mgl");
    QTEST(m_pMain->dockInfoGui()->isVisible(), "gui");
    if (plane == 5) {
        // Filled for the shown project as it came into view.
        QCOMPARE(m_pMain->dockInfoMgl()->document(), m_pWindow->orvandoDoc());
        // The test never calls setupInfo itself, so codes 1 and 4 can only be there because the
        // switch of plane filled the legend.
        QCOMPARE(m_pMain->dockInfoMgl()->rowCodes(), QVector<int>({1, 4}));
    }
}

QTEST_MAIN(TstLegendDocks)
#include "tst_legenddocks.moc"
