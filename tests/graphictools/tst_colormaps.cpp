// Colour buttons and colour maps: the style flag word and its toggles, the
// cell events that choose colours, the number colour, lookups, keys that
// never collide, and the reference count that frees a map exactly once.

#include "support/fifowriter.h"

#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockcolorbuttoneater.h"
#include "graphictools/qdockcolorlabel.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

// Tests colour cells, the two colour map classes and the colour label by building them directly,
// sending them calls or hand-made events, and reading back state, signals or painted pixels. Qt
// Test runs a slot once per row of the table built by the slot of the same name ending in _data.
// The class has no members, so slots share nothing and each can run alone. Cell and map slots need
// no window on screen, while the tooltip slot has to show its label and let the event loop run.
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
    void labelIndexColour_data();
    void labelIndexColour();
    void leavingTheLabelHidesItsTooltip();
    void labelPictureThatIsNoFile();
};

void TstColorMaps::toggleStyleFlag_data()
{
    // Column names and types must match the QFETCH lines in toggleStyleFlag; added and removed are
    // the first two arguments expected from the signal.
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<quint32>("after");
    QTest::addColumn<quint32>("added");
    QTest::addColumn<quint32>("removed");
    QTest::newRow("set transparent") << 0u << 0x1u << 0x1u << 0x1u << 0u;
    QTest::newRow("clear transparent") << 0x1u << 0x1u << 0u << 0u << 0x1u;
    // One bit of the mask already set is enough to clear the whole mask, and the signal reports
    // the full mask: 0x2 toggled with 0x3 gives 0 and removed 0x3, although 0x1 was not set.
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
    // A nonzero index, so that the third signal argument can be told from a default.
    button.setIndexColor(7);
    button.setStyleFlag(start);
    // Attached after setStyleFlag, so the count of one covers the toggle alone.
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
    // Enum values travel as int and are cast back in cellEvents; left and right are the expected
    // number of selection signals.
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
    // The eater is destroyed before holder, being declared later, and holder then deletes the cell
    // as its child.
    QDockColorButtonEater eater(&holder, nullptr);
    cell->installEventFilter(&eater);
    QSignalSpy leftSpy(cell, &QDockColorButton::signal_leftMouseSelection);
    QSignalSpy rightSpy(cell, &QDockColorButton::signal_rightMouseSelection);
    // A press chooses nothing: the choice is made on release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::MouseButton(button),
                      Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(cell, &press);
    QCOMPARE(leftSpy.count() + rightSpy.count(), 0);
    // On a release, button() names the button let go while buttons() holds those still down, hence
    // NoButton here.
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
    // 183 + 100 + 100 = 383 takes a white number; one more red makes 384 and turns it black.
    QTest::newRow("383 is dark") << qRgb(183, 100, 100) << 0u << false << QColor(Qt::white);
    QTest::newRow("384 is light") << qRgb(184, 100, 100) << 0u << false << QColor(Qt::black);
    QTest::newRow("blink phase inverts") << qRgb(0, 0, 0) << 0x200u << true << QColor(Qt::black);
    QTest::newRow("no blink flag, no inversion") << qRgb(0, 0, 0) << 0u << true << QColor(Qt::white);
    // 0x240 is the blink flag 0x200 plus 0x40, and the second bit suppresses the inversion, so
    // black keeps its white number.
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
    // The phase is passed in by hand, so no timer has to run.
    button.slotBlinkColor(blinking, blinking);
    QCOMPARE(button.textColor(), expected);
}

void TstColorMaps::lookups()
{
    QMapDockColor map;
    // The second argument is the order and the third the id. Both cells get id 3, with orders 5
    // and 1, so the lookup below shows that insertion decides, not the lower order.
    QDockColorButton *first = map.addButton(0, 5, 3, qRgb(1, 2, 3));
    map.addButton(0, 1, 3, qRgb(4, 5, 6));
    QCOMPARE(map.buttonCount(0), 2);
    QCOMPARE(map.buttonById(0, 3), first); // the first added
    QCOMPARE(first->order(), 5);
    // Two cells with orders 5 and 1 leave 2 neither a position nor an order in use.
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
    // Joined with a bare underscore, both pairs would read A_B_C; names without an underscore keep
    // the plain form, as M1_C1 shows.
    QVERIFY(QMapDockColors::key(QStringLiteral("A_B"), QStringLiteral("C"))
            != QMapDockColors::key(QStringLiteral("A"), QStringLiteral("B_C")));
    QCOMPARE(QMapDockColors::key(QStringLiteral("M1"), QStringLiteral("C1")), QStringLiteral("M1_C1"));
    maps.addButton(0, QStringLiteral("A_B"), QStringLiteral("C"), 0, 1, 0);
    QVERIFY(!maps.contains(QStringLiteral("A"), QStringLiteral("B_C")));
    // Asking for the absent pair must not create a map for it.
    QCOMPARE(maps.count(), 1);
}

void TstColorMaps::releasedOnceAtZero()
{
    QMapDockColors maps;
    QSignalSpy clean(&maps, &QMapDockColors::signal_cleanDockColorsProject);
    QMapDockColor *map = maps.findOrCreate(QStringLiteral("M"), QStringLiteral("C"));
    // QPointer turns null when the cell is destroyed, which makes the deletion visible below.
    QPointer<QDockColorButton> cell = maps.addButton(0, QStringLiteral("M"), QStringLiteral("C"), 0, 1, 0);
    QWidget grid;
    cell->setParent(&grid); // laid out by a colour bar
    maps.addRef(QStringLiteral("M"), QStringLiteral("C"));
    maps.addRef(QStringLiteral("M"), QStringLiteral("C"));
    maps.addRef(QStringLiteral("X"), QStringLiteral("Y")); // no map: nothing
    // Creating the map and adding a cell take no reference; only the two addRef calls count.
    QCOMPARE(map->refCount(), 2);
    maps.release(QStringLiteral("M"), QStringLiteral("C"));
    QCOMPARE(clean.count(), 0);
    // The count reaches zero here and the map goes, so the raw map pointer must not be used from
    // this line on.
    maps.release(QStringLiteral("M"), QStringLiteral("C"));
    QCOMPARE(clean.count(), 1);
    QVERIFY(!maps.contains(QStringLiteral("M"), QStringLiteral("C")));
    // No event loop runs in between, so the cell has to be deleted directly; a deferred delete
    // would leave the pointer set.
    QVERIFY(cell.isNull()); // deleted with its map, out of the grid first
    maps.release(QStringLiteral("M"), QStringLiteral("C"));
    QCOMPARE(clean.count(), 1);
}

void TstColorMaps::labelIndexColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("white");
    QTest::newRow("sum 383: white") << QColor(127, 128, 128) << true;
    QTest::newRow("sum 384: black") << QColor(128, 128, 128) << false;
    // Qt::transparent has red, green and blue of 0, so its sum is 0 and falls under the limit.
    QTest::newRow("transparent: white") << QColor(Qt::transparent) << true;
}

// The index over the left square is white on a colour whose red, green and
// blue add up to less than 384, black otherwise; seen on the label.
void TstColorMaps::labelIndexColour()
{
    QFETCH(QColor, colour);
    QFETCH(bool, white);
    QDockColorLabel label;
    label.resize(238, 60);
    label.setLeftColor(colour);
    label.setLeftIndex(88);
    // grab() paints the label without showing it. Label coordinates are used as image coordinates
    // below, which holds at a device pixel ratio of 1.
    const QImage shot = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // QRect built from two points includes both corners, so the square is 48 by 48 pixels; the
    // sampling and scan below depend on it.
    QCOMPARE(label.leftRect(), QRect(QPoint(6, 6), QPoint(53, 53)));
    // The square's own colour where no text is, then the text's pixels.
    const QRgb ground = shot.pixel(30, 48);
    auto light = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); };
    int lighter = 0, darker = 0;
    for (int y = 6; y < 24; ++y) // inside the square, above its middle
        for (int x = 6; x < 54; ++x) {
            // For the 383 colour a white pixel gives 765 - 383 = 382 and counts as lighter; for
            // the 384 one a black pixel gives -384. Differences up to 30 either way are ignored.
            const int d = light(shot.pixel(x, y)) - light(ground);
            if (d > 30)
                ++lighter;
            else if (d < -30)
                ++darker;
        }
    // Without a minimum, a single stray pixel could satisfy the ratio test that follows.
    QVERIFY2(lighter + darker > 5, "the index is drawn");
    if (white)
        QVERIFY2(lighter > 3 * darker, qPrintable(QStringLiteral("%1 lighter, %2 darker").arg(lighter).arg(darker)));
    else
        QVERIFY2(darker > 3 * lighter, qPrintable(QStringLiteral("%1 lighter, %2 darker").arg(lighter).arg(darker)));
}

void TstColorMaps::leavingTheLabelHidesItsTooltip()
{
    QDockColorLabel label;
    label.resize(238, 60);
    label.setLeftColor(Qt::red);
    label.setLeftIndex(3);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy highlight(&label, &QDockColorLabel::signal_highlightColor);
    QTest::mouseMove(&label, label.leftRect().center());
    // Polled, because the tooltip may need the event loop before it appears.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(highlight.last().at(0).toInt(), 3);
    // Sent directly, as the simulated pointer stays over the label; the handler has finished when
    // sendEvent returns.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    // Gone at once, not when it would have expired by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
    QCOMPARE(highlight.last().at(1).toBool(), true); // every highlight taken away
}

// A stitch colour's picture (in the machine folder) that is a FIFO is never
// waited on: the square shows it as a missing picture.
void TstColorMaps::labelPictureThatIsNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mgl_00.png"));
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path));
    // Each call builds a new label on the same path, so the three pictures differ only by what
    // lies at that path.
    auto shown = [&path] {
        QDockColorLabel label;
        label.resize(238, 60);
        label.setLeftColor(Qt::yellow);
        label.setLeftImage(path);
        return label.grab().toImage();
    };
    const QImage ordinary = shown();
    // Frees the name for the FIFO and gives the reference picture for a missing file.
    QVERIFY(QFile::remove(path));
    const QImage missing = shown();
    // If the picture were never drawn, all three grabs would match and the last comparison would
    // prove nothing.
    QVERIFY2(ordinary != missing, "the picture does not show");
    testsupport::FifoWriter fifo(path);
    QVERIFY2(fifo.ok(), qPrintable(fifo.why()));
    const QImage withFifo = shown();
    // Asked after the grab, and before comparing pixels, so that a wait is reported as such.
    QVERIFY2(!fifo.hadTo(), "the label waited on the FIFO for a writer");
    QCOMPARE(withFifo, missing);
}

// Supplies main() with an application object, which widgets need before they are built; the moc
// include below is required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstColorMaps)
#include "tst_colormaps.moc"
