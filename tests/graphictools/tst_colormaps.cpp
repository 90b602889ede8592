// Colour buttons and colour maps: the style flag word and its toggles, the
// cell events that choose colours, the number colour, lookups, keys that
// never collide, and the reference count that frees a map exactly once.

#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockcolorbuttoneater.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TstColorMaps : public QObject
{
    Q_OBJECT

private slots:
    void toggleStyleFlag_data();
    void toggleStyleFlag();
    void cellEvents_data();
    void cellEvents();
    void numberColour_data();
    void numberColour();
    void lookups();
    void keysDoNotCollide();
    void releasedOnceAtZero();
};

void TstColorMaps::toggleStyleFlag_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<quint32>("after");
    QTest::addColumn<quint32>("added");
    QTest::addColumn<quint32>("removed");
    QTest::newRow("set transparent") << 0u << 0x1u << 0x1u << 0x1u << 0u;
    QTest::newRow("clear transparent") << 0x1u << 0x1u << 0u << 0u << 0x1u;
    QTest::newRow("one of two set clears both") << 0x2u << 0x3u << 0u << 0u << 0x3u;
    QTest::newRow("others stay") << 0x88u << 0x2u << 0x8Au << 0x2u << 0u;
}

void TstColorMaps::toggleStyleFlag()
{
    QFETCH(quint32, start);
    QFETCH(quint32, bits);
    QFETCH(quint32, after);
    QFETCH(quint32, added);
    QFETCH(quint32, removed);
    QDockColorButton button;
    button.setIndexColor(7);
    button.setStyleFlag(start);
    QSignalSpy spy(&button, &QDockColorButton::signal_toggleStyle);
    button.toggleStyleFlag(bits);
    QCOMPARE(button.styleFlags(), after);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toUInt(), added);
    QCOMPARE(spy.at(0).at(1).toUInt(), removed);
    QCOMPARE(spy.at(0).at(2).value<quint8>(), quint8(7));
}

void TstColorMaps::cellEvents_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<quint32>("flags");
    QTest::newRow("left chooses") << int(Qt::LeftButton) << 0 << 1 << 0 << 0u;
    QTest::newRow("right chooses") << int(Qt::RightButton) << 0 << 0 << 1 << 0u;
    QTest::newRow("ctrl protects") << int(Qt::LeftButton) << int(Qt::ControlModifier) << 0 << 0 << 0x2u;
    QTest::newRow("shift makes transparent") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << 0 << 0 << 0x1u;
    QTest::newRow("both toggle both, no choice")
        << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << 0 << 0x3u;
}

void TstColorMaps::cellEvents()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(quint32, flags);
    QWidget holder;
    QDockColorButton *cell = new QDockColorButton(&holder);
    QDockColorButtonEater eater(&holder, nullptr);
    cell->installEventFilter(&eater);
    QSignalSpy leftSpy(cell, &QDockColorButton::signal_leftMouseSelection);
    QSignalSpy rightSpy(cell, &QDockColorButton::signal_rightMouseSelection);
    // A press chooses nothing: the choice is made on release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(cell, &press);
    QCOMPARE(leftSpy.count() + rightSpy.count(), 0);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::MouseButton(button),
                        Qt::NoButton, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(cell, &release);
    QCOMPARE(leftSpy.count(), left);
    QCOMPARE(rightSpy.count(), right);
    QCOMPARE(cell->styleFlags(), flags);
}

void TstColorMaps::numberColour_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("blinking");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("383 is dark") << qRgb(183, 100, 100) << 0u << false << QColor(Qt::white);
    QTest::newRow("384 is light") << qRgb(184, 100, 100) << 0u << false << QColor(Qt::black);
    QTest::newRow("blink phase inverts") << qRgb(0, 0, 0) << 0x200u << true << QColor(Qt::black);
    QTest::newRow("no blink flag, no inversion") << qRgb(0, 0, 0) << 0u << true << QColor(Qt::white);
    QTest::newRow("unused cell does not blink") << qRgb(0, 0, 0) << 0x240u << true << QColor(Qt::white);
}

void TstColorMaps::numberColour()
{
    QFETCH(QRgb, rgb);
    QFETCH(quint32, flags);
    QFETCH(bool, blinking);
    QFETCH(QColor, expected);
    QDockColorButton button;
    button.setRgb(rgb);
    button.setStyleFlag(flags);
    button.slotBlinkColor(blinking, blinking);
    QCOMPARE(button.textColor(), expected);
}

void TstColorMaps::lookups()
{
    QMapDockColor map;
    QDockColorButton *first = map.addButton(0, 5, 3, qRgb(1, 2, 3));
    map.addButton(0, 1, 3, qRgb(4, 5, 6));
    QCOMPARE(map.buttonCount(0), 2);
    QCOMPARE(map.buttonById(0, 3), first); // the first added
    QCOMPARE(first->order(), 5);
    QVERIFY(!map.buttonAt(0, 2));
    QVERIFY(!map.buttonAt(7, 0));
    QCOMPARE(map.buttonCount(-1), 0);
    map.setLeftIndex(9, 4); // ignored
    QCOMPARE(map.leftIndex(9), quint8(0));
    // Outside the categories the caller owns the cell.
    QDockColorButton *loose = map.addButton(9, 0, 1, 0);
    QCOMPARE(map.buttonCount(9), 0);
    delete loose;
}

void TstColorMaps::keysDoNotCollide()
{
    QMapDockColors maps;
    QVERIFY(QMapDockColors::key(QStringLiteral("A_B"), QStringLiteral("C"))
            != QMapDockColors::key(QStringLiteral("A"), QStringLiteral("B_C")));
    QCOMPARE(QMapDockColors::key(QStringLiteral("M1"), QStringLiteral("C1")), QStringLiteral("M1_C1"));
    maps.addButton(0, QStringLiteral("A_B"), QStringLiteral("C"), 0, 1, 0);
    QVERIFY(!maps.contains(QStringLiteral("A"), QStringLiteral("B_C")));
    QCOMPARE(maps.count(), 1);
}

void TstColorMaps::releasedOnceAtZero()
{
    QMapDockColors maps;
    QSignalSpy clean(&maps, &QMapDockColors::signal_cleanDockColorsProject);
    QMapDockColor *map = maps.findOrCreate(QStringLiteral("M"), QStringLiteral("C"));
    QPointer<QDockColorButton> cell = maps.addButton(0, QStringLiteral("M"), QStringLiteral("C"), 0, 1, 0);
    QWidget grid;
    cell->setParent(&grid); // laid out by a colour bar
    maps.addRef(QStringLiteral("M"), QStringLiteral("C"));
    maps.addRef(QStringLiteral("M"), QStringLiteral("C"));
    maps.addRef(QStringLiteral("X"), QStringLiteral("Y")); // no map: nothing
    QCOMPARE(map->refCount(), 2);
    maps.release(QStringLiteral("M"), QStringLiteral("C"));
    QCOMPARE(clean.count(), 0);
    maps.release(QStringLiteral("M"), QStringLiteral("C"));
    QCOMPARE(clean.count(), 1);
    QVERIFY(!maps.contains(QStringLiteral("M"), QStringLiteral("C")));
    QVERIFY(cell.isNull()); // deleted with its map, out of the grid first
    maps.release(QStringLiteral("M"), QStringLiteral("C"));
    QCOMPARE(clean.count(), 1);
}

QTEST_MAIN(TstColorMaps)
#include "tst_colormaps.moc"
