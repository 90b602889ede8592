// The colour switch and the colour-attribute dialogs on the demo project:
// the colours they list, what OK writes, that leaving them changes nothing
// and that a switch is one step back; a stitch colour's cell picture that is
// no file is never waited on.

#include "support/demowindow.h"
#include "support/fifowriter.h"
#include "support/keptfile.h"

#include "graphictools/qdlgcolorattribute.h"
#include "graphictools/qdlgtoolswitchcolor.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"

#include "qmachineinfo.h"
#include "qmacsetting.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qwgtcolorass.h"
#include "qorvandomainwindow.h"
#include "tools.h"
#include "drawingview/qprojectview.h"
#include "projectwindow/qprojectchildwindow.h"
#include "qprojectdoc.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QSet>
#include <QTest>

class TstColourDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void switchListsUsedColours_data();
    void switchListsUsedColours();
    void switchAppliesWhatItShows_data();
    void switchAppliesWhatItShows();
    void switchRefusals_data();
    void switchRefusals();
    void switchHiddenWhenTheCommandsTakeTheView();
    void pendingPairsGoOnEveryPlane_data();
    void pendingPairsGoOnEveryPlane();
    void stitchAndGuideColoursOncePerConfiguration();
    void stitchCellPictureThatIsNoFile();

    void attributeRows_data();
    void attributeRows();
    void attributeOkWritesFlags_data();
    void attributeOkWritesFlags();
    void blinkTimerFollowsOk();

private:
    QMapDockColor *colourMap() const;
    QDockColorButton *cellOf(int plane, int index) const;
    // Palette indexes of plane 0 used where the predicate holds, limited to
    // those the colour bar holds.
    QSet<int> usedIndexes(const std::function<bool(int, int)> &where) const;
    QSet<int> listedIndexes() const;
    QDlgToolSwitchColor *dialog() const { return m_demo.window()->switchColorDialog(); }
    int unusedIndex() const;
    void dot(QPoint cell, int index);
    QWgtColorAss *rowOf(int index) const;

    testsupport::DemoWindow m_demo;
};

void TstColourDialogs::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstColourDialogs::cleanupTestCase()
{
    QDlgColorAttribute::setTestHook(nullptr);
    m_demo.stop();
}

void TstColourDialogs::init()
{
    QVERIFY(m_demo.open());
    QVERIFY(colourMap());
}

QMapDockColor *TstColourDialogs::colourMap() const
{
    const QMachineInfo *info = m_demo.active()->projectDoc()->refMachineInfo();
    return m_demo.window()->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription());
}

QDockColorButton *TstColourDialogs::cellOf(int plane, int index) const
{
    return colourMap()->buttonById(plane, quint8(index));
}

QSet<int> TstColourDialogs::usedIndexes(const std::function<bool(int, int)> &where) const
{
    const QImage image = m_demo.plane();
    QSet<int> used;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (where(x, y) && cellOf(0, image.pixelIndex(x, y)))
                used.insert(image.pixelIndex(x, y));
    return used;
}

QSet<int> TstColourDialogs::listedIndexes() const
{
    QSet<int> listed;
    for (QWgtColorAss *row : dialog()->rows())
        listed.insert(row->paletteIndex());
    return listed;
}

int TstColourDialogs::unusedIndex() const
{
    const QSet<int> used = usedIndexes([](int, int) { return true; });
    for (int p = 0; p < colourMap()->buttonCount(0); ++p) {
        QDockColorButton *b = colourMap()->buttonAt(0, p);
        if (!used.contains(b->indexColor()) && !(b->styleFlags() & 0x3))
            return b->indexColor();
    }
    return -1;
}

// One cell drawn with the pen in a colour.
void TstColourDialogs::dot(QPoint cell, int index)
{
    _TOOL_PARAMETERS *p = m_demo.window()->grhToolsAppSettings()->toolParam();
    m_demo.pickTool(7);
    p->frgndColorIndex[0] = index;
    ToolsInitParameters(p, 0, 0, 0);
    m_demo.mouse(QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
    m_demo.view()->viewport()->repaint(); // a painted frame lets the move through
    m_demo.mouse(QEvent::MouseMove, cell, Qt::NoButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
    m_demo.pickTool(1); // the stroke is confirmed when the tool changes
    QCOMPARE(m_demo.plane().pixelIndex(cell.x(), cell.y()), index);
}

QWgtColorAss *TstColourDialogs::rowOf(int index) const
{
    for (QWgtColorAss *row : dialog()->rows())
        if (row->paletteIndex() == index)
            return row;
    return nullptr;
}

// ---- colour switch

void TstColourDialogs::switchListsUsedColours_data()
{
    QTest::addColumn<int>("areaOperation"); // 0 nothing selected, 2 inside, 3 outside
    QTest::newRow("nothing selected: the whole drawing") << 0;
    QTest::newRow("inside the rectangle") << 2;
    QTest::newRow("outside the rectangle") << 3;
}

void TstColourDialogs::switchListsUsedColours()
{
    QFETCH(int, areaOperation);
    // A colour found only inside the rectangle tells inside from outside.
    const int marker = unusedIndex();
    QVERIFY(marker >= 0);
    dot(QPoint(4, 3), marker);
    const QRect rect(QPoint(2, 2), QPoint(7, 4));
    QSet<int> expected;
    if (areaOperation == 0) {
        expected = usedIndexes([](int, int) { return true; });
    } else {
        m_demo.selectRect(rect.topLeft(), rect.bottomRight());
        m_demo.window()->grhToolsAppSettings()->setTP_areaOperation(areaOperation);
        ToolsInitParameters(m_demo.window()->grhToolsAppSettings()->toolParam(), 0, 0, 0);
        const bool inside = areaOperation == 2;
        expected = usedIndexes([&](int x, int y) { return rect.contains(x, y) == inside; });
    }
    QCOMPARE(expected.contains(marker), areaOperation != 3);
    m_demo.window()->refreshToolSwitchColor(true);
    QVERIFY(dialog()->isVisible());
    QCOMPARE(listedIndexes(), expected);
    // Every row starts mapped to itself.
    for (QWgtColorAss *row : dialog()->rows())
        QCOMPARE(row->gradientTo(), row->color());
    m_demo.window()->refreshToolSwitchColor(false);
    QVERIFY(!dialog()->isVisible());
}

void TstColourDialogs::switchAppliesWhatItShows_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<QString>("message");
    QTest::newRow("apply") << "apply" << true << "";
    QTest::newRow("Esci after the preview") << "exit" << false << "";
    QTest::newRow("Azzera, then apply") << "reset" << false << "Cambio colore non applicabile";
}

void TstColourDialogs::switchAppliesWhatItShows()
{
    QFETCH(QString, ending);
    QFETCH(bool, changes);
    QFETCH(QString, message);
    QOrvandoMainWindow *window = m_demo.window();
    const QImage before = m_demo.plane();
    m_demo.pickTool(16); // the switch-colours tool shows the dialog
    QVERIFY(dialog()->isVisible());
    QVERIFY(!dialog()->rows().isEmpty());
    QWgtColorAss *row = dialog()->rows().first();
    const int from = row->paletteIndex();
    const int to = unusedIndex();
    QVERIFY(to >= 0);
    QTest::mouseClick(row, Qt::LeftButton);
    QCOMPARE(dialog()->selectedRow(), row);
    QVERIFY(row->isHighlighted());
    // The target comes from a click in the cylinder's colour bar.
    emit window->dockColor(0)->signal_switchColor(cellOf(0, to), QDockColor::eColorBarCylinder);
    QCOMPARE(row->gradientTo(), QColor::fromRgb(cellOf(0, to)->rgb()));
    QCOMPARE(m_demo.plane(), before); // a preview only
    if (ending == QLatin1String("apply")) {
        QTest::mouseClick(dialog()->buttonApply(), Qt::LeftButton);
    } else if (ending == QLatin1String("exit")) {
        QTest::mouseClick(dialog()->buttonExit(), Qt::LeftButton);
        QVERIFY(!dialog()->isVisible());
        QCOMPARE(window->currentTool(), int(ToolsId_SelectRect));
        // Coming back, nothing is pending: the list shows no switch.
        window->refreshToolSwitchColor(true);
        QCOMPARE(rowOf(from)->gradientTo(), rowOf(from)->color());
        QTest::mouseClick(dialog()->buttonApply(), Qt::LeftButton);
    } else {
        QTest::mouseClick(dialog()->buttonReset(), Qt::LeftButton);
        QCOMPARE(rowOf(from)->gradientTo(), rowOf(from)->color());
        QTest::mouseClick(dialog()->buttonApply(), Qt::LeftButton);
    }
    const QImage after = m_demo.plane();
    QCOMPARE(after != before, changes);
    QCOMPARE(m_demo.active()->isModified(), changes);
    if (!message.isEmpty())
        QVERIFY2(m_demo.advisors.join(QLatin1Char('\n')).contains(message), qPrintable(m_demo.advisors.join('\n')));
    if (!changes) {
        window->refreshToolSwitchColor(false);
        return;
    }
    // Exactly the listed colour became the target colour.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            QCOMPARE(after.pixelIndex(x, y), before.pixelIndex(x, y) == from ? to : before.pixelIndex(x, y));
    // The list now holds the new colour and not the old one.
    QVERIFY(!rowOf(from));
    QVERIFY(rowOf(to));
    // One step back undoes the whole switch.
    window->undo();
    QCOMPARE(m_demo.plane(), before);
    window->refreshToolSwitchColor(false);
}

void TstColourDialogs::switchRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("no row chosen") << "norow" << "Selezionare un colore dalla lista";
    QTest::newRow("bar of another plane") << "otherbar" << "";
    QTest::newRow("dialog hidden") << "hidden" << "";
}

void TstColourDialogs::switchRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QOrvandoMainWindow *window = m_demo.window();
    m_demo.pickTool(16);
    QVERIFY(dialog()->isVisible());
    QWgtColorAss *row = dialog()->rows().first();
    const int from = row->paletteIndex();
    const int to = unusedIndex();
    QDockColor::ColorBarType bar = QDockColor::eColorBarCylinder;
    if (kind != QLatin1String("norow"))
        QTest::mouseClick(row, Qt::LeftButton);
    if (kind == QLatin1String("otherbar"))
        bar = QDockColor::eColorBarVellMap;
    if (kind == QLatin1String("hidden"))
        dialog()->hide();
    dialog()->slot_switchColor(cellOf(0, to), bar);
    QCOMPARE(ToolsSwitchColorFind(m_demo.doc(), 0, uchar(from)), from);
    QCOMPARE(row->gradientTo(), row->color());
    const QString shown = m_demo.advisors.join(QLatin1Char('\n'));
    if (message.isEmpty())
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
    else
        QVERIFY2(shown.contains(message), qPrintable(shown));
    window->refreshToolSwitchColor(false);
}

void TstColourDialogs::switchHiddenWhenTheCommandsTakeTheView()
{
    QOrvandoMainWindow *window = m_demo.window();
    m_demo.pickTool(16);
    QVERIFY(dialog()->isVisible());
    // Free-command mode and the article build put the command panels where
    // the drawing panels were.
    window->setFreeModePanels(true);
    QVERIFY(!dialog()->isVisible());
    window->setFreeModePanels(false);
    m_demo.pickTool(1);
}

void TstColourDialogs::pendingPairsGoOnEveryPlane_data()
{
    QTest::addColumn<QString>("button"); // "reset" (Azzera) or "exit" (Esci)
    QTest::addColumn<int>("shown");      // the plane the view shows meanwhile
    QTest::newRow("Azzera on the cylinder") << "reset" << 0;
    QTest::newRow("Azzera on the stitch plane") << "reset" << 5;
    QTest::newRow("Esci on the cylinder") << "exit" << 0;
    QTest::newRow("Esci on the yarn-guide plane") << "exit" << 6;
}

// Pairs chosen but not applied, on any drawing plane, are dropped by
// "Azzera" and by "Esci": a later apply switches nothing the list does not
// show.
void TstColourDialogs::pendingPairsGoOnEveryPlane()
{
    QFETCH(QString, button);
    QFETCH(int, shown);
    QOrvandoMainWindow *window = m_demo.window();
    const int doc = m_demo.doc();
    m_demo.pickTool(16);
    QVERIFY(dialog()->isVisible());
    // Pairs for the first and the last indices on every plane the list can
    // show, wherever the engine takes them.
    const QList<int> listed{0, 1, 2, 3, 5};
    int recorded = 0;
    for (int plane : listed)
        for (int index : {1, 254, 255})
            if (ToolsSwitchColor(doc, plane, uchar(index), uchar(index == 1 ? 2 : 1), 0) == 0) {
                QVERIFY(ToolsSwitchColorFind(doc, plane, uchar(index)) != index);
                ++recorded;
            }
    QVERIFY(recorded >= 8); // both indices the engine takes on each drawing plane
    m_demo.active()->setViewPlane(shown, true);
    QTest::mouseClick(button == QLatin1String("reset") ? dialog()->buttonReset() : dialog()->buttonExit(),
                      Qt::LeftButton);
    for (int plane : listed)
        for (int index : {1, 254, 255})
            QCOMPARE(ToolsSwitchColorFind(doc, plane, uchar(index)), index);
    m_demo.active()->setViewPlane(0, true);
    window->refreshToolSwitchColor(false);
    m_demo.pickTool(1);
}

// The stitch (5) and yarn-guide (6) colours of a configuration are in its
// colour set once, however many of its projects are opened.
void TstColourDialogs::stitchAndGuideColoursOncePerConfiguration()
{
    QOrvandoMainWindow *window = m_demo.window();
    const QMachineInfo *info = m_demo.active()->projectDoc()->refMachineInfo();
    const QMacSetting *settings = m_demo.active()->orvandoMachine()->refMacSetting();
    auto userColours = [settings](int category) {
        int n = 0;
        for (int i = 0; i < settings->colorsCount(category); ++i) {
            const int id = settings->colorId(category, i);
            n += settings->isUserColor(category, i) && id >= 0 && id <= 255 ? 1 : 0;
        }
        return n;
    };
    for (int category : {5, 6}) {
        QVERIFY(userColours(category) > 0);
        QCOMPARE(colourMap()->buttonCount(category), userColours(category));
    }
    // A second project of the configuration takes a reference, no buttons.
    window->loadDockColors(info->getMachineName(), info->nameCfgNoDescription(), settings);
    for (int category : {0, 5, 6})
        QCOMPARE(colourMap()->buttonCount(category), userColours(category));
    window->mapDockColorsProject()->release(info->getMachineName(), info->nameCfgNoDescription());
    QVERIFY(colourMap());
}

// A stitch colour's cell shows its picture of the machine folder at the
// middle size; a picture that is a FIFO is never waited on (its open would
// wait for a writer for good): the cell shows it as a missing picture.
void TstColourDialogs::stitchCellPictureThatIsNoFile()
{
    QOrvandoMainWindow *window = m_demo.window();
    const QMachineInfo *info = m_demo.active()->projectDoc()->refMachineInfo();
    QDockColor bar(window, QDockColor::eColorBarStitch);
    window->attachColorDock(colourMap(), &bar, 5);
    QVERIFY(!bar.buttons().isEmpty());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QDockColorButton *cell = bar.buttons().first();
    QVERIFY(!cell->imagePalette().isEmpty());
    const QString path = QStringLiteral("%1/%2/%3").arg(QOrvandoRegistry::machinePath(),
                                                       info->nameCfgNoDescription(), cell->imagePalette());
    const testsupport::KeptFile kept(path);
    QVERIFY2(kept.ok(), qPrintable(path));

    // The middle size from the options menu lays the cells out anew, each
    // with its picture read then.
    QAction *middle = bar.optionsButton()->menu()->actions().value(1);
    QVERIFY(middle);
    auto shown = [&] {
        middle->trigger();
        return cell->grab().toImage();
    };
    const QImage ordinary = shown();
    QVERIFY(QFile::remove(path));
    const QImage missing = shown();
    QVERIFY2(ordinary != missing, "the picture does not show");

    testsupport::FifoWriter fifo(path);
    QVERIFY2(fifo.ok(), qPrintable(fifo.why()));
    const QImage withFifo = shown();
    QVERIFY2(!fifo.hadTo(), "the cell waited on the FIFO for a writer");
    QCOMPARE(withFifo, missing);
}

// ---- colour attributes

void TstColourDialogs::attributeRows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<quint32>("flag");
    QTest::newRow("blinking") << "blink" << 0x200u;
    QTest::newRow("protected") << "protect" << 0x2u;
    QTest::newRow("transparent") << "transparent" << 0x1u;
}

void TstColourDialogs::attributeRows()
{
    QFETCH(QString, command);
    QFETCH(quint32, flag);
    // The last colour of the bar, used in the drawing, is listed too.
    const int last = colourMap()->buttonCount(0) - 1;
    const int lastIndex = colourMap()->buttonAt(0, last)->indexColor();
    dot(QPoint(3, 3), lastIndex);
    const QSet<int> used = usedIndexes([](int, int) { return true; });
    QVERIFY(used.contains(lastIndex));
    QSet<int> listed;
    bool okAtStart = true;
    quint32 seenFlag = 0;
    QDlgColorAttribute::setTestHook([&](QDlgColorAttribute &d) {
        seenFlag = d.traits().flag;
        okAtStart = d.buttonOk()->isEnabled();
        for (int p = 0; p < colourMap()->buttonCount(0); ++p)
            if (d.rowOfPosition(p))
                listed.insert(colourMap()->buttonAt(0, p)->indexColor());
        // Checking and unchecking the same box leaves OK off.
        if (QCheckBox *box = d.rowCheck(0)) {
            box->click();
            if (!d.buttonOk()->isEnabled())
                return -1;
            box->click();
            if (d.buttonOk()->isEnabled())
                return -1;
        }
        // "Seleziona Tutti" on boxes all checked already leaves OK off.
        if (d.buttonAllOn()) {
            d.buttonAllOn()->click();
            d.buttonAllOn()->click();
        }
        d.buttonExit()->click();
        return d.result();
    });
    if (command == QLatin1String("blink"))
        m_demo.window()->blink();
    else if (command == QLatin1String("protect"))
        m_demo.window()->proteggiColori();
    else
        m_demo.window()->trasparenza();
    QDlgColorAttribute::setTestHook(nullptr);
    QCOMPARE(seenFlag, flag);
    QVERIFY(!okAtStart);
    QCOMPARE(listed, used);
}

void TstColourDialogs::attributeOkWritesFlags_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<quint32>("flag");
    QTest::addColumn<bool>("engine"); // the engine learns the flag
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("enter"); // the button pressed with Enter, focused
    QTest::newRow("protect, OK") << "protect" << 0x2u << true << true << false;
    QTest::newRow("protect, Esci") << "protect" << 0x2u << true << false << false;
    QTest::newRow("protect, Enter on OK") << "protect" << 0x2u << true << true << true;
    QTest::newRow("transparent, OK") << "transparent" << 0x1u << true << true << false;
    QTest::newRow("transparent, Esci") << "transparent" << 0x1u << true << false << false;
    QTest::newRow("blink, OK") << "blink" << 0x200u << false << true << false;
}

void TstColourDialogs::attributeOkWritesFlags()
{
    QFETCH(QString, command);
    QFETCH(quint32, flag);
    QFETCH(bool, engine);
    QFETCH(bool, ok);
    QFETCH(bool, enter);
    const QSet<int> used = usedIndexes([](int, int) { return true; });
    QVERIFY(used.size() >= 2);
    const int unused = unusedIndex();
    const quint32 unusedBefore = cellOf(0, unused)->styleFlags();
    QMap<int, quint32> before;
    for (int index : used)
        before[index] = cellOf(0, index)->styleFlags();
    int toggled = -1;
    QDlgColorAttribute::setTestHook([&](QDlgColorAttribute &d) {
        QCheckBox *box = d.rowCheck(0);
        for (int p = 0; p < colourMap()->buttonCount(0); ++p)
            if (d.rowOfPosition(p) == box)
                toggled = colourMap()->buttonAt(0, p)->indexColor();
        box->click();
        QPushButton *button = ok ? d.buttonOk() : d.buttonExit();
        if (enter) {
            d.show();
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        } else {
            button->click();
        }
        return d.result();
    });
    if (command == QLatin1String("blink"))
        m_demo.window()->blink();
    else if (command == QLatin1String("protect"))
        m_demo.window()->proteggiColori();
    else
        m_demo.window()->trasparenza();
    QDlgColorAttribute::setTestHook(nullptr);
    QVERIFY(toggled >= 0);
    for (int index : used) {
        const quint32 expected = index == toggled && ok ? before[index] ^ flag : before[index];
        QCOMPARE(cellOf(0, index)->styleFlags() & flag, expected & flag);
        if (engine)
            QCOMPARE(ToolsGetColorStyle(m_demo.doc(), 0, uchar(index)) & flag, expected & flag);
    }
    QCOMPARE(cellOf(0, unused)->styleFlags(), unusedBefore); // unlisted colours keep theirs
    // Put the flag back for the next rows.
    if (ok && toggled >= 0 && (cellOf(0, toggled)->styleFlags() & flag) != (before[toggled] & flag)) {
        if (engine)
            cellOf(0, toggled)->toggleStyleFlag(flag);
        else
            cellOf(0, toggled)->clearStyleFlag(flag);
    }
}

void TstColourDialogs::blinkTimerFollowsOk()
{
    QOrvandoMainWindow *window = m_demo.window();
    auto runBlink = [&](bool check) {
        QDlgColorAttribute::setTestHook([&](QDlgColorAttribute &d) {
            if (check)
                d.rowCheck(0)->setChecked(true);
            else
                for (int r = 0; r < d.rowCount(); ++r)
                    d.rowCheck(r)->setChecked(false);
            d.onCheckClicked();
            d.onButOkClicked();
            return d.result();
        });
        window->blink();
        QDlgColorAttribute::setTestHook(nullptr);
    };
    runBlink(false); // every box unchecked: blinking stops if it ran
    QVERIFY(!window->isBlinking());
    runBlink(false); // nothing checked while blinking is off: nothing starts
    QVERIFY(!window->isBlinking());
    runBlink(true);
    QVERIFY(window->isBlinking());
    runBlink(false); // every box unchecked: blinking stops
    QVERIFY(!window->isBlinking());
}

QTEST_MAIN(TstColourDialogs)
#include "tst_colourdialogs.moc"
