// The rotation and coordinates dialogs: the angles the rotation dialog sends
// and shows, how it ends; the machine terms of the measuring crosses; both
// dialogs on the demo project through the main window's commands; and what
// the help buttons of these and the colour switch show.

#include "support/demowindow.h"
#include "support/onscreen.h"
#include "support/scopedlanguage.h"

#include "graphictools/qdlggrhoptcoordinate.h"
#include "graphictools/qdlggrhoptruota.h"
#include "graphictools/qdlgtoolswitchcolor.h"
#include "qdlgopzionifile.h"
#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TstRotationCoordinates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rotationTurns_data();
    void rotationTurns();
    void rotationMouseAngle_data();
    void rotationMouseAngle();
    void rotationEnds_data();
    void rotationEnds();

    void crossTerms_data();
    void crossTerms();
    void crossDistance();
    void crossesWaitForFeeds();
    void coordinateButtons_data();
    void coordinateButtons();

    void rotationOnDemo_data();
    void rotationOnDemo();
    void crossesOnDemo();
    void crossesKeepTheEditMenuAway_data();
    void crossesKeepTheEditMenuAway();
    void doubleClickPutsDownTheArea_data();
    void doubleClickPutsDownTheArea();

    void helpButtonShowsWhatFits_data();
    void helpButtonShowsWhatFits();

    void crossesEndWithTheLastProject();

private:
    testsupport::DemoWindow m_demo;
};

void TstRotationCoordinates::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstRotationCoordinates::cleanupTestCase()
{
    m_demo.stop();
}

// ---- rotation dialog alone

void TstRotationCoordinates::rotationTurns_data()
{
    // L a quarter counter-clockwise, R a quarter clockwise, H a half, A reset.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one quarter") << "L" << QList<int>{9000} << "90";
    QTest::newRow("four quarters come round") << "LLLL" << QList<int>{9000, 18000, 27000, 0} << "0";
    QTest::newRow("clockwise from the start") << "R" << QList<int>{27000} << "270";
    QTest::newRow("clockwise after counter-clockwise") << "LR" << QList<int>{9000, 0} << "0";
    QTest::newRow("half after a quarter sends the whole angle") << "LH" << QList<int>{9000, 27000} << "270";
    QTest::newRow("reset") << "HA" << QList<int>{18000, 0} << "0";
}

void TstRotationCoordinates::rotationTurns()
{
    QFETCH(QString, presses);
    QFETCH(QList<int>, sent);
    QFETCH(QString, shown);
    QDlgGrhOptRuota dialog;
    QSignalSpy spy(&dialog, &QDlgGrhOptRuota::signal_areaSelectedRotate);
    QVERIFY(!dialog.buttonOk()->isEnabled());
    for (QChar c : presses) {
        const char *name = c == 'L' ? "butRuotaSx" : c == 'R' ? "butRuotaDx" : c == 'H' ? "butRuota180" : "butAzzera";
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    QCOMPARE(spy.count(), sent.size());
    for (int i = 0; i < sent.size(); ++i) {
        QCOMPARE(spy.at(i).at(0).toInt(), sent.at(i));
        QCOMPARE(spy.at(i).at(1).toInt(), int(QDlgGrhOptRuota::eModePreview));
    }
    QCOMPARE(dialog.angleLabel()->text(), shown);
    QVERIFY(dialog.buttonOk()->isEnabled());
}

void TstRotationCoordinates::rotationMouseAngle_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("kept");
    QTest::newRow("below zero") << -500 << "355" << 35500;
    QTest::newRow("full turn") << 36000 << "0" << 0;
    QTest::newRow("past a full turn") << 36500 << "5" << 500;
    QTest::newRow("fraction of a degree") << 4550 << "45.5" << 4550;
}

void TstRotationCoordinates::rotationMouseAngle()
{
    QFETCH(int, angle);
    QFETCH(QString, shown);
    QFETCH(int, kept);
    QDlgGrhOptRuota dialog;
    QSignalSpy spy(&dialog, &QDlgGrhOptRuota::signal_areaSelectedRotate);
    dialog.setMouseAngle(angle);
    QCOMPARE(dialog.angleLabel()->text(), shown);
    QCOMPARE(dialog.angle(), kept);
    QVERIFY(dialog.buttonOk()->isEnabled());
    QCOMPARE(spy.count(), 0); // the view has turned the area already
}

void TstRotationCoordinates::rotationEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("mode"); // last rotation mode sent, 0 none
    QTest::newRow("OK applies") << "ok" << 1 << int(QDlgGrhOptRuota::eModeApply);
    QTest::newRow("Esci drops") << "exit" << 0 << int(QDlgGrhOptRuota::eModeCancel);
    QTest::newRow("view ends accepted") << "view" << 1 << 0;
    QTest::newRow("view ends rejected") << "viewNo" << 0 << 0;
}

void TstRotationCoordinates::rotationEnds()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(int, mode);
    QDlgGrhOptRuota dialog;
    QSignalSpy mouse(&dialog, &QDlgGrhOptRuota::signal_enableMouseRotate);
    QSignalSpy rotate(&dialog, &QDlgGrhOptRuota::signal_areaSelectedRotate);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QCOMPARE(mouse.count(), 1);
    QVERIFY(mouse.at(0).at(0).toBool());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("butRuotaSx")), Qt::LeftButton);
    // Escape neither cancels the rotation nor closes the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    rotate.clear();
    if (how == QLatin1String("ok"))
        QTest::mouseClick(dialog.buttonOk(), Qt::LeftButton);
    else if (how == QLatin1String("exit"))
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("butExit")), Qt::LeftButton);
    else
        dialog.closeRotation(how == QLatin1String("view"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
    QCOMPARE(rotate.count(), mode ? 1 : 0);
    if (mode) {
        QCOMPARE(rotate.at(0).at(0).toInt(), 0);
        QCOMPARE(rotate.at(0).at(1).toInt(), mode);
    }
    QCOMPARE(dialog.angleLabel()->text(), QStringLiteral("0"));
    QVERIFY(!dialog.buttonOk()->isEnabled());
    QVERIFY(!mouse.last().at(0).toBool()); // the end switches the mouse rotation off
    QCOMPARE(dialog.angle(), 0);
}

// ---- coordinates dialog alone

void TstRotationCoordinates::crossTerms_data()
{
    QTest::addColumn<int>("feeds");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("feed");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("needle");
    // A drawing of 400 needles and 100 ranks.
    QTest::newRow("top left corner") << 4 << QPoint(0, 0) << 4 << 25 << 100 << 400;
    QTest::newRow("bottom right corner") << 4 << QPoint(399, 99) << 1 << 1 << 1 << 1;
    QTest::newRow("rank 4 ends step 1") << 4 << QPoint(399, 96) << 4 << 1 << 4 << 1;
    QTest::newRow("rank 5 starts step 2") << 4 << QPoint(399, 95) << 1 << 2 << 5 << 1;
    QTest::newRow("8 feeds") << 8 << QPoint(200, 90) << 2 << 2 << 10 << 200;
}

void TstRotationCoordinates::crossTerms()
{
    QFETCH(int, feeds);
    QFETCH(QPoint, cell);
    QFETCH(int, feed);
    QFETCH(int, step);
    QFETCH(int, rank);
    QFETCH(int, needle);
    QDlgGrhOptCoordinate dialog;
    dialog.setDocSize(400, 100);
    dialog.setProjectFeeds(feeds, false);
    dialog.updateRedCross(cell);
    QCOMPARE(dialog.valueLabel(1, 0)->text(), QString::number(feed));
    QCOMPARE(dialog.valueLabel(1, 1)->text(), QString::number(step));
    QCOMPARE(dialog.valueLabel(1, 2)->text(), QString::number(rank));
    QCOMPARE(dialog.valueLabel(1, 3)->text(), QString::number(needle));
    QCOMPARE(dialog.redCrossPoint(), QPoint(needle, rank));
    QCOMPARE(dialog.valueLabel(1, 4)->text(), QString::number(QOrvandoCom::degreeFromNeedle(needle, 400, true)));
    // The blue row is another cross.
    QCOMPARE(dialog.valueLabel(0, 3)->text(), QStringLiteral("1"));
}

void TstRotationCoordinates::crossDistance()
{
    QDlgGrhOptCoordinate dialog;
    dialog.setDocSize(400, 100);
    dialog.setProjectFeeds(4, false);
    dialog.updateRedCross(QPoint(390, 97)); // needle 10, rank 3
    dialog.updateBlueCross(QPoint(370, 91)); // needle 30, rank 9
    QCOMPARE(dialog.valueLabel(2, 2)->text(), QStringLiteral("6"));
    QCOMPARE(dialog.valueLabel(2, 1)->text(), QStringLiteral("2"));
    QCOMPARE(dialog.valueLabel(2, 3)->text(), QStringLiteral("20"));
    QVERIFY(!dialog.valueLabel(2, 0)); // the feed has no distance
    // Blue minus red, also the other way round.
    dialog.updateRedCross(QPoint(300, 50));
    QCOMPARE(dialog.valueLabel(2, 3)->text(), QStringLiteral("-70"));
}

void TstRotationCoordinates::crossesWaitForFeeds()
{
    QDlgGrhOptCoordinate dialog;
    dialog.setDocSize(400, 100);
    dialog.updateRedCross(QPoint(10, 10));
    dialog.updateBlueCross(QPoint(20, 20));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            if (QLabel *label = dialog.valueLabel(row, column)) {
                QCOMPARE(label->text(), QStringLiteral("1"));
                if (column == 4)
                    QVERIFY(label->isHidden()); // no degrees before the feeds
            }
}

void TstRotationCoordinates::coordinateButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("red");     // "show,reset" or empty
    QTest::addColumn<QString>("blue");
    QTest::addColumn<QString>("active");  // "0", "1" or empty
    QTest::addColumn<bool>("visible");
    QTest::newRow("red off") << "butRed" << "0,0" << "" << "" << true;
    QTest::newRow("blue off") << "butBlu" << "" << "0,0" << "" << true;
    QTest::newRow("reset both, shown") << "butAzzera" << "1,1" << "1,1" << "" << true;
    QTest::newRow("hide keeps the crosses") << "butHide" << "" << "" << "0" << false;
    QTest::newRow("exit ends the measuring") << "butExit" << "0,1" << "0,1" << "0" << false;
}

void TstRotationCoordinates::coordinateButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, red);
    QFETCH(QString, blue);
    QFETCH(QString, active);
    QFETCH(bool, visible);
    QDlgGrhOptCoordinate dialog;
    dialog.show();
    QSignalSpy redSpy(&dialog, &QDlgGrhOptCoordinate::signalShowCoordinateRed);
    QSignalSpy blueSpy(&dialog, &QDlgGrhOptCoordinate::signalShowCoordinateBlu);
    QSignalSpy activeSpy(&dialog, &QDlgGrhOptCoordinate::signalCoordinateAttive);
    QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    auto text = [](const QSignalSpy &spy) {
        if (spy.isEmpty())
            return QString();
        QStringList parts;
        for (const QVariant &v : spy.last())
            parts << QString::number(v.toBool() ? 1 : 0);
        return parts.join(QLatin1Char(','));
    };
    QCOMPARE(text(redSpy), red);
    QCOMPARE(text(blueSpy), blue);
    QCOMPARE(text(activeSpy), active);
    QCOMPARE(dialog.isVisible(), visible);
}

// ---- on the demo project

void TstRotationCoordinates::rotationOnDemo_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("changes");
    QTest::newRow("quarter, then Esci") << "L" << false << false;
    QTest::newRow("half and quarter, then Esci") << "HL" << false << false;
    QTest::newRow("quarter, then OK") << "L" << true << true;
    QTest::newRow("clockwise quarter, then OK") << "R" << true << true;
}

void TstRotationCoordinates::rotationOnDemo()
{
    QFETCH(QString, presses);
    QFETCH(bool, ok);
    QFETCH(bool, changes);
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    const QImage before = m_demo.plane();
    m_demo.selectRect(QPoint(2, 2), QPoint(7, 4));
    QAction *ruota = window->actionByText(QStringLiteral("Ruota"));
    QVERIFY(ruota);
    QVERIFY(ruota->isEnabled());
    ruota->trigger();
    QDlgGrhOptRuota *dialog = window->rotationDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(ruota->isChecked());
    for (QChar c : presses) {
        const char *name = c == 'L' ? "butRuotaSx" : c == 'R' ? "butRuotaDx" : "butRuota180";
        QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        // A preview leaves the drawing as it is.
        QCOMPARE(m_demo.plane(), before);
    }
    QTest::mouseClick(ok ? dialog->buttonOk() : dialog->findChild<QPushButton *>(QStringLiteral("butExit")),
                      Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!ruota->isChecked());
    const QImage after = m_demo.plane();
    QCOMPARE(after != before, changes);
    if (!changes) {
        QVERIFY(!m_demo.active()->isModified());
        return;
    }
    QVERIFY(m_demo.active()->isModified());
    // The turn is one step back.
    window->undo();
    QCOMPARE(m_demo.plane(), before);
    window->redo();
    QCOMPARE(m_demo.plane(), after);
}

void TstRotationCoordinates::crossesOnDemo()
{
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    QProjectDoc *project = m_demo.active()->projectDoc();
    const QImage before = m_demo.plane();
    window->coordinate();
    QDlgGrhOptCoordinate *dialog = window->coordinateDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(window->toolState()->isCoordinateActive());
    // The left button moves the red cross, the right one the blue cross;
    // neither draws.
    m_demo.pickTool(7); // the pen
    m_demo.mouse(QEvent::MouseButtonPress, QPoint(5, 6), Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, QPoint(5, 6), Qt::LeftButton, Qt::NoButton);
    m_demo.mouse(QEvent::MouseButtonPress, QPoint(9, 2), Qt::RightButton, Qt::RightButton);
    m_demo.mouse(QEvent::MouseButtonRelease, QPoint(9, 2), Qt::RightButton, Qt::NoButton);
    const int width = project->getWidth();
    const int height = project->heightPlane(0);
    QCOMPARE(dialog->redCrossPoint(), QPoint(width - 5, height - 6));
    QCOMPARE(dialog->blueCrossPoint(), QPoint(width - 9, height - 2));
    QCOMPARE(m_demo.view()->redCross(), QPoint(5, 6));
    QCOMPARE(m_demo.plane(), before);
    // "Esci" puts both crosses back on their starting cell and ends the measuring.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("butExit")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!window->toolState()->isCoordinateActive());
    QCOMPARE(m_demo.view()->redCross(), QPoint(width - 1, height - 1));
    QCOMPARE(dialog->redCrossPoint(), QPoint(1, 1));
    // Drawing works again.
    m_demo.mouse(QEvent::MouseButtonPress, QPoint(5, 6), Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, QPoint(5, 6), Qt::LeftButton, Qt::NoButton);
    Q_UNUSED(before);
}

// A right click on the drawing opens the edit menu, but not while a cross
// of the measuring is on: there the click places the cross, and an entry
// chosen from a menu would edit the drawing (a paste lifts an area).
void TstRotationCoordinates::crossesKeepTheEditMenuAway_data()
{
    QTest::addColumn<bool>("measuring");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("blue");
    QTest::addColumn<bool>("menu");
    QTest::newRow("not measuring") << false << false << false << true;
    QTest::newRow("measuring, both crosses off") << true << false << false << true;
    QTest::newRow("red cross") << true << true << false << false;
    QTest::newRow("blue cross") << true << false << true << false;
    QTest::newRow("both crosses") << true << true << true << false;
}

void TstRotationCoordinates::crossesKeepTheEditMenuAway()
{
    QFETCH(bool, measuring);
    QFETCH(bool, red);
    QFETCH(bool, blue);
    QFETCH(bool, menu);
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    m_demo.selectRect(QPoint(2, 2), QPoint(7, 4));
    QAction *copy = window->actionByText(QStringLiteral("Copia"));
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();
    window->updateMenus(true);
    QVERIFY(window->actionByText(QStringLiteral("Incolla"))->isEnabled());
    QDlgGrhOptCoordinate *dialog = window->coordinateDialog();
    if (measuring) {
        window->coordinate();
        QVERIFY(dialog->isVisible());
        // The dialog's cross buttons, as the user sets them.
        for (const auto &[name, on] : {std::make_pair("butRed", red), std::make_pair("butBlu", blue)}) {
            auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
            QVERIFY(button);
            if (button->isChecked() != on)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(window->isRedCrossShown(), red);
        QCOMPARE(window->isBlueCrossShown(), blue);
    }

    bool shown = false;
    QStringList offered;
    QProjectView::setMenuHook([&](QMenu &m) -> QAction * {
        shown = true;
        for (QAction *a : m.actions())
            offered << a->text();
        return nullptr;
    });
    QProjectView *view = m_demo.view();
    const QPoint at(20 * m_demo.kZoom + 1 - view->horizontalScrollBar()->value(),
                    20 * m_demo.kZoom + 1 - view->verticalScrollBar()->value());
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &event);
    QProjectView::setMenuHook({});
    if (measuring)
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("butExit")), Qt::LeftButton);

    QCOMPARE(shown, menu);
    if (menu)
        QVERIFY2(offered.contains(QStringLiteral("Incolla")), qPrintable(offered.join(QLatin1Char(','))));
}

// A pasted area floats until it is put down; a double click puts it down,
// also while the crosses measure (the clicks place the cross and draw
// nothing), and the plane buttons then work again. On the article's
// command plane no drawing is edited: there the double click leaves an area
// floating and every plane as it was.
void TstRotationCoordinates::doubleClickPutsDownTheArea_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("not measuring") << "drawing";
    QTest::newRow("measuring") << "measuring";
    QTest::newRow("command plane") << "command plane";
}

void TstRotationCoordinates::doubleClickPutsDownTheArea()
{
    QFETCH(QString, where);
    const bool measuring = where == QLatin1String("measuring");
    const bool commandPlane = where == QLatin1String("command plane");
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    QProjectChildWindow *child = m_demo.active();
    QProjectView *view = m_demo.view();
    const QRect block(2, 9, 6, 3); // across a stripe of the demo's drawing
    m_demo.selectRect(block.topLeft(), block.bottomRight());
    window->actionByText(QStringLiteral("Copia"))->trigger();
    const QImage before = m_demo.plane();
    // The paste floats the area at the top-left cell in view.
    const QPoint target(view->horizontalScrollBar()->value() / m_demo.kZoom,
                        view->verticalScrollBar()->value() / m_demo.kZoom);
    const QRect placed(target, block.size());
    QVERIFY2(before.copy(placed) != before.copy(block), "the block looks like the place it is pasted on");
    QList<QImage> planes;
    // A row that fails leaves the command plane too, for the tests after it.
    const auto leave = qScopeGuard([child]() {
        if (child->isCommandMode())
            emit child->dockBuildArt()->signalViewCommand(false, child->projectDoc()->getPathFileName());
    });
    if (commandPlane) {
        // The article build, then its command plane as its dock opens it
        // (the demo's commands are not elaborated: the dock's button waits).
        QTest::keyClick(view->viewport(), Qt::Key_Escape);
        window->updateMenus(true);
        QAction *build = window->actionByText(QStringLiteral("Generazione Articolo"));
        QVERIFY(build->isEnabled());
        build->trigger();
        QVERIFY(child->isBuildArtOpen());
        emit child->dockBuildArt()->signalViewCommand(true, child->projectDoc()->getPathFileName());
        QVERIFY(child->isCommandMode());
        for (int p = 0; p < 4; ++p)
            planes << m_demo.plane(p);
        // "Incolla" is off there and the way in drops a floating area; the
        // paste itself gives the engine one to keep.
        QVERIFY(!window->actionByText(QStringLiteral("Incolla"))->isEnabled());
        window->paste();
    } else {
        window->updateMenus(true);
        window->actionByText(QStringLiteral("Incolla"))->trigger();
    }
    QVERIFY(!child->canLeaveGraphicTool());
    QDlgGrhOptCoordinate *dialog = window->coordinateDialog();
    if (measuring) {
        window->coordinate();
        QVERIFY(dialog->isVisible());
        QVERIFY(window->toolState()->isCoordinateActive());
    }

    // A double click away from the area, as the mouse sends it.
    const QPoint at = target + QPoint(20, 12);
    m_demo.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    m_demo.mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);

    if (commandPlane) {
        QVERIFY(!child->canLeaveGraphicTool());
        for (int p = 0; p < 4; ++p)
            QVERIFY2(m_demo.plane(p) == planes.at(p), qPrintable(QStringLiteral("plane %1 changed").arg(p)));
        QVERIFY(!child->isModified());
        emit child->dockBuildArt()->signalViewCommand(false, child->projectDoc()->getPathFileName());
        QVERIFY(!child->isCommandMode());
        QCOMPARE(m_demo.plane(), before);
        child->setModified(false, 0);
        return;
    }
    QVERIFY(child->canLeaveGraphicTool());
    const QImage after = m_demo.plane();
    QCOMPARE(after.copy(placed), before.copy(block));
    if (measuring) {
        QCOMPARE(view->redCross(), at);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("butExit")), Qt::LeftButton);
    }
    child->titleStrip()->planeButton(1)->click();
    QCOMPARE(child->currentPlane(), 1);
    child->setModified(false, 0);
}

// ---- help buttons

void TstRotationCoordinates::helpButtonShowsWhatFits_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QSize>("iconSize"); // 1 pixel wide: the text without the icon
    QTest::addColumn<QString>("tip");

    // A button laid out with room, one placed at 80 pixels, one at 72.
    QTest::newRow("colour switch: the label on one line")
        << 0 << "switch" << "Guida: Scambio colori" << QSize(1, 32) << "Guida: Scambio colori";
    QTest::newRow("rotation: the label on two lines") << 0 << "rotation" << "Guida:\nRotazione" << QSize(1, 32)
                                                      << "Guida: Rotazione";
    QTest::newRow("coordinates: its own text and icon") << 0 << "coordinates" << "Help  " << QSize(32, 32)
                                                        << "Guida: Coordinate";
    // "Ayuda" and the icon together are wider than the button.
    QTest::newRow("coordinates in Spanish: its own text alone") << 2 << "coordinates" << "Ayuda  " << QSize(1, 32)
                                                                << "Ayuda: Coordenadas";
}

// The label of a help button shows on one line where that fits, else on two,
// else the button keeps its own text, with its icon where both fit; the
// label is its tool tip.
void TstRotationCoordinates::helpButtonShowsWhatFits()
{
    QFETCH(int, language);
    QFETCH(QString, dialog);
    QFETCH(QString, shown);
    QFETCH(QSize, iconSize);
    QFETCH(QString, tip);
    const testsupport::ScopedLanguage chosen(language);
    std::unique_ptr<QDialog> d;
    if (dialog == QLatin1String("switch"))
        d = std::make_unique<QDlgToolSwitchColor>(m_demo.window());
    else if (dialog == QLatin1String("rotation"))
        d = std::make_unique<QDlgGrhOptRuota>(m_demo.window());
    else
        d = std::make_unique<QDlgGrhOptCoordinate>(m_demo.window());
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    auto *help = d->findChild<QPushButton *>(QStringLiteral("butHelp"));
    QVERIFY(help);
    QString why;
    QVERIFY2(testsupport::textWhole(help, &why), qPrintable(why));
    // Drawn as the button draws what it should show.
    const QImage seen = help->grab().toImage();
    const QString text = help->text();
    const QSize size = help->iconSize();
    help->setText(shown);
    help->setIconSize(iconSize);
    const QImage meant = help->grab().toImage();
    help->setText(text);
    help->setIconSize(size);
    QVERIFY2(seen == meant, qPrintable(QStringLiteral("shows \"%1\" with a %2-pixel icon")
                                            .arg(text).arg(size.width())));
    QCOMPARE(help->toolTip(), tip);
}

// Closing the last project while a cross is measured ends the measuring:
// no coordinates dialog stays over the start dialog, the command's icon is
// the idle one again.
void TstRotationCoordinates::crossesEndWithTheLastProject()
{
    QVERIFY(m_demo.open());
    QOrvandoMainWindow *window = m_demo.window();
    QAction *coordinates = window->actionByText(QStringLiteral("Coordinate"));
    QVERIFY(coordinates);
    auto iconPicture = [coordinates]() { return coordinates->icon().pixmap(QSize(32, 32)).toImage(); };
    const QImage idle = iconPicture();
    coordinates->trigger();
    QDlgGrhOptCoordinate *dialog = window->coordinateDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(window->isRedCrossShown());
    QVERIFY(iconPicture() != idle);

    QPointer<QProjectChildWindow> closing = m_demo.active();
    window->actionByText(QStringLiteral("Chiudi progetto"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);
    QVERIFY(window->startDialog() && window->startDialog()->isVisible());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!window->toolState()->isCoordinateActive());
    QCOMPARE(iconPicture(), idle);
    window->startDialog()->hide();
}

QTEST_MAIN(TstRotationCoordinates)
#include "tst_rotationcoordinates.moc"
