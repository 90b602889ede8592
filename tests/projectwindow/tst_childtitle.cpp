// The title strip's plane buttons (styles, enabling, requests, texts by
// width) and the column mover under the command grid.

#include "projectwindow/qchildtitle.h"
#include "projectwindow/qmovecolumns.h"

#include "qprojectdoc.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Exercises two widgets of the project window without the window itself: the strip of plane
// buttons and the column mover. Each test builds its own widget, drives it through its setters or
// simulated mouse clicks, and reads the outcome from style sheets, button texts, visibility or a
// signal spy. The functions ending in _data supply the rows for the test of the same name. The
// tests share no fields; the one thing they rely on is the type registration in initTestCase().
class TstChildTitle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initialState();
    void setCurrentPlane_data();
    void setCurrentPlane();
    void samePlaneKeepsStyles();
    void clicksRequestPlanes_data();
    void clicksRequestPlanes();
    void vellMapNeverEnabled();
    void textsFollowWidth_data();
    void textsFollowWidth();
    void noTextsChangeBeforeFill();

    void moverWidthAndVisibility_data();
    void moverWidthAndVisibility();
    void moverButtons();
};

void TstChildTitle::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the enum has to be known to the meta-type
    // system before clicksRequestPlanes() spies on signalActionDrawView.
    qRegisterMetaType<enProjViewPlane>();
}

void TstChildTitle::initialState()
{
    QChildTitle t;
    QCOMPARE(t.objectName(), QStringLiteral("QChildTitleClass"));
    QCOMPARE(t.currentPlane(), -1);
    QCOMPARE(t.fillColor(), QColor(Qt::transparent));
    // Indexed by plane number. Planes 5 and 6 start disabled, so a test that clicks them has to
    // enable them first.
    const bool enabled[] = {true, true, false, true, true, false, false};
    for (int p = 0; p < 7; ++p) {
        QVERIFY(t.planeButton(p));
        QCOMPARE(t.planeButton(p)->isEnabled(), enabled[p]);
        QVERIFY(t.planeButton(p)->styleSheet().isEmpty());
    }
    // Valid planes run from 0 to 6; on either side of that range planeButton() returns null.
    QVERIFY(!t.planeButton(7));
    QVERIFY(!t.planeButton(-1));
    // The texts are in plane order. The fifth is empty because the button of plane 4 carries a
    // picture, whose size is checked below.
    QCOMPARE(t.buttonTexts(), (QStringList{"Piano Cilindro", "VellKnit", "VellMap", "VellShape", "", "Piano Maglia",
                                           "Piano Guidafili"}));
    QCOMPARE(t.planeButton(4)->iconSize(), QSize(96, 32));
}

void TstChildTitle::setCurrentPlane_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<QString>("colour");
    QTest::newRow("cylinder green") << 0 << "rgb(181,226,191)";
    QTest::newRow("VellKnit yellow") << 1 << "rgb(242,239,135)";
    QTest::newRow("VellMap yellow") << 2 << "rgb(242,239,135)";
    QTest::newRow("VellShape yellow") << 3 << "rgb(242,239,135)";
    QTest::newRow("VellSim yellow") << 4 << "rgb(242,239,135)";
    QTest::newRow("stitch blue") << 5 << "rgb(150,210,230)";
    QTest::newRow("yarn guide blue") << 6 << "rgb(150,210,230)";
    // A number outside 0 to 6 is still stored as the current plane. No button matches it, so the
    // test's loop expects seven empty styles and the colour is not looked at.
    QTest::newRow("7 highlights nothing") << 7 << "";
    QTest::newRow("-1 highlights nothing") << -1 << "";
}

void TstChildTitle::setCurrentPlane()
{
    QFETCH(int, plane);
    QFETCH(QString, colour);
    QChildTitle t;
    // Starts from a different plane, since setting the plane already stored changes no style. It
    // also gives an old highlight to clear: for plane 5, button 0 turns green first and must be
    // plain again afterwards.
    t.setCurrentPlane(plane == 0 ? 1 : 0);
    t.setCurrentPlane(plane);
    QCOMPARE(t.currentPlane(), plane);
    for (int p = 0; p < 7; ++p) {
        const QString style = t.planeButton(p)->styleSheet();
        if (p == plane)
            QVERIFY2(style.contains(colour), qPrintable(style));
        else
            QVERIFY(style.isEmpty());
    }
}

void TstChildTitle::samePlaneKeepsStyles()
{
    // The window refused the switch: the clicked button stays highlighted.
    QChildTitle t;
    t.setCurrentPlane(0);
    // The click moves the highlight to button 1 at once, while the stored plane stays 0. The call
    // that follows therefore sees no change of plane and leaves the styles as the click made them.
    QTest::mouseClick(t.planeButton(1), Qt::LeftButton);
    t.setCurrentPlane(0);
    QVERIFY(t.planeButton(0)->styleSheet().isEmpty());
    QCOMPARE(t.planeButton(1)->styleSheet(), QChildTitle::highlightStyle(1));
    QCOMPARE(t.currentPlane(), 0);
}

void TstChildTitle::clicksRequestPlanes_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("highlights");
    // The cylinder button sends its request like the others, but a click does not highlight it.
    // Plane 2 has no row because its button cannot be enabled.
    QTest::newRow("cylinder") << 0 << false;
    QTest::newRow("VellKnit") << 1 << true;
    QTest::newRow("VellShape") << 3 << true;
    QTest::newRow("VellSim") << 4 << true;
    QTest::newRow("stitch") << 5 << true;
    QTest::newRow("yarn guide") << 6 << true;
}

void TstChildTitle::clicksRequestPlanes()
{
    QFETCH(int, plane);
    QFETCH(bool, highlights);
    QChildTitle t;
    // A disabled button ignores mouse clicks, and planes 5 and 6 start disabled.
    t.setPlaneButtonEnabled(plane, true);
    QSignalSpy spy(&t, &QChildTitle::signalActionDrawView);
    QTest::mouseClick(t.planeButton(plane), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<enProjViewPlane>(), enProjViewPlane(plane));
    QCOMPARE(t.planeButton(plane)->styleSheet().isEmpty(), !highlights);
    QCOMPARE(t.currentPlane(), -1); // only the window stores the plane
}

void TstChildTitle::vellMapNeverEnabled()
{
    QChildTitle t;
    t.setPlaneButtonEnabled(2, true);
    QVERIFY(!t.planeButton(2)->isEnabled());
    // The group call switches planes 1, 3 and 4 together and leaves plane 2 off, as do the two
    // calls aimed at plane 2 alone.
    t.setVellButtonsEnabled(true);
    QVERIFY(!t.planeButton(2)->isEnabled());
    QVERIFY(t.planeButton(1)->isEnabled() && t.planeButton(3)->isEnabled() && t.planeButton(4)->isEnabled());
    t.setVellMapButtonEnabled(true);
    QVERIFY(!t.planeButton(2)->isEnabled());
    t.setVellButtonsEnabled(false);
    QVERIFY(!t.planeButton(1)->isEnabled() && !t.planeButton(3)->isEnabled() && !t.planeButton(4)->isEnabled());
    t.setPlaneButtonEnabled(9, true); // no such plane: nothing
}

void TstChildTitle::textsFollowWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("texts");
    QTest::newRow("725: icons only") << 725 << false;
    // Wider than the icons need, narrower than the Italian texts.
    QTest::newRow("760: the texts do not fit") << 760 << false;
    QTest::newRow("1000: texts") << 1000 << true;
}

void TstChildTitle::textsFollowWidth()
{
    QFETCH(int, width);
    QFETCH(bool, texts);
    // Inside a parent, as in the project window, the strip takes any width.
    QWidget parent;
    auto *t = new QChildTitle(&parent);
    parent.resize(1100, 60);
    parent.show();
    // Without the fill the strip does not adapt its texts to the width, as
    // noTextsChangeBeforeFill() shows.
    t->setFillWhite();
    t->resize(texts ? 725 : 1000, 54); // from the other state
    // grab() paints at once without waiting for the window system; the event pass after it
    // delivers whatever the resize and the paint have posted.
    t->grab();
    QCoreApplication::processEvents();
    t->resize(width, 54);
    t->grab(); // paints the whole strip
    QCoreApplication::processEvents();
    // The flag marks a change of texts still waiting for a paint, so it must be down by now.
    QVERIFY(!t->textsFlag());
    for (int p = 0; p < 7; ++p) {
        QPushButton *b = t->planeButton(p);
        QCOMPARE(b->text(), texts ? t->buttonTexts().at(p) : QString());
        // Whatever the strip shows fits in it.
        QVERIFY2(t->rect().contains(b->geometry()), qPrintable(b->objectName()));
    }
}

void TstChildTitle::noTextsChangeBeforeFill()
{
    QWidget parent;
    auto *t = new QChildTitle(&parent);
    parent.show();
    // Narrower than the 725 that gives icons only, yet the texts stay because setFillWhite() was
    // not called.
    t->resize(600, 54);
    t->grab();
    QCoreApplication::processEvents();
    QCOMPARE(t->planeButton(0)->text(), QStringLiteral("Piano Cilindro"));
    QVERIFY(t->textsFlag()); // waits for the first paint after the fill
}

void TstChildTitle::moverWidthAndVisibility_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("shown");
    // With fewer than two columns there is nowhere to move one, so the mover stays hidden.
    QTest::newRow("no column") << 0 << false;
    QTest::newRow("one column") << 1 << false;
    QTest::newRow("two columns") << 2 << true;
    QTest::newRow("ten columns") << 10 << true;
}

void TstChildTitle::moverWidthAndVisibility()
{
    QFETCH(int, columns);
    QFETCH(bool, shown);
    QWidget parent;
    auto *m = new QMoveColumns(&parent);
    parent.show();
    // Hidden first, so that a visible mover can only come from the slot. The parent is already
    // shown, because isVisible() is false for a child of a hidden parent.
    m->hide();
    m->slot_updateWidth(372, columns);
    QCOMPARE(m->isVisible(), shown);
    if (shown) {
        // Equal minimum and maximum fix the width to the one passed in.
        QCOMPARE(m->minimumWidth(), 372);
        QCOMPARE(m->maximumWidth(), 372);
        m->slot_updateWidth(405, 1);
        QVERIFY(!m->isVisible());
    }
}

void TstChildTitle::moverButtons()
{
    QMoveColumns m;
    QSignalSpy spy(&m, &QMoveColumns::signalMoveColumn);
    QTest::mouseClick(m.moveLeftButton(), Qt::LeftButton); // no project data yet
    QProjectDoc project;
    m.setProjectDoc(&project);
    QTest::mouseClick(m.moveRightButton(), Qt::LeftButton); // no highlighted column
    QCOMPARE(spy.count(), 0);
    project.highlightColumn = 4;
    QTest::mouseClick(m.moveLeftButton(), Qt::LeftButton);
    QTest::mouseClick(m.moveRightButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    // The first argument is the direction, 0 for left and 1 for right; the second is the
    // highlighted column. Both clicks report 4, so the mover itself does not shift the highlight.
    QCOMPARE(spy.at(0), (QList<QVariant>{0, 4}));
    QCOMPARE(spy.at(1), (QList<QVariant>{1, 4}));
}

QTEST_MAIN(TstChildTitle)
#include "tst_childtitle.moc"
