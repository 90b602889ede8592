// The option toolbars and the tool hooks of the drawing view, as a user
// drives them on the demo project: the text tool writes with the font size
// and style chosen on "Text Options", whose widgets serve the text tool only;
// both option toolbars follow the plane shown; the picker puts the picked
// colour into the colour bar of its plane and gives the drawing back to the
// tool held before, also when the pick takes no colour; a right click while
// filling shows the fill colour in the bar; Escape, Return, a double click
// and a tool change end a translation, and none of them ends a protected
// area; a protected or inverted area keeps the shape of the selection tool
// chosen in the dock, whatever tool draws in it.

#include "support/demowindow.h"
#include "support/mainwindowfixture.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockcolorlabel.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qmacsetting.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace {

// The cells of plane 0 that differ between two pictures of it, and the box
// around them.
struct Change
{
    int cells = 0;
    QRect box;
};

Change changeBetween(const QImage &before, const QImage &after)
{
    Change c;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixelIndex(x, y) != after.pixelIndex(x, y)) {
                ++c.cells;
                c.box |= QRect(x, y, 1, 1);
            }
    return c;
}

const char *const kTextWidgets[] = {"TxtFontCombo", "TxtSizeCombo", "TxtBold",    "TxtItalic",
                                    "TxtUnderline", "TxtHorizontal", "TxtVertical"};

} // namespace

class TstAppOptionBars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void toolButtonsAndOptionBarsMade();
    void optionBarsFollowThePlane_data();
    void optionBarsFollowThePlane();
    void textWidgetsServeTheTextTool_data();
    void textWidgetsServeTheTextTool();
    void textToolWritesWithTheOptions();
    void pickedColourReachesTheColourBar_data();
    void pickedColourReachesTheColourBar();
    void pickOnEachPlaneGivesTheToolBack_data();
    void pickOnEachPlaneGivesTheToolBack();
    void rightClickShowsTheFillColour();
    void protectedAreaOutlivesEscapeAndDoubleClick_data();
    void protectedAreaOutlivesEscapeAndDoubleClick();
    void translationEndsWithTheTool_data();
    void translationEndsWithTheTool();
    void protectionKeepsTheDockShape_data();
    void protectionKeepsTheDockShape();
    void toolChangeDropsTheAreaOfEveryWindow();
    void clearSelectionShownCheckedOnOpening_data();
    void clearSelectionShownCheckedOnOpening();
    void statusShowsTheCellValue_data();
    void statusShowsTheCellValue();

private:
    QOrvandoMainWindow *main() const { return m_demo.window(); }
    QProjectView *view() const { return m_demo.view(); }
    QWidget *textWidget(const char *name) const;
    bool showPlane(int plane);
    void protect();
    void key(int key, const QString &text = QString());
    void writeText(QPoint at, const QString &text);
    Change textChange(bool bold, const QString &size);
    bool selectWith(int subTool, QPoint press, QPoint release);

    testsupport::DemoWindow m_demo;
};

void TstAppOptionBars::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstAppOptionBars::cleanupTestCase()
{
    m_demo.stop();
}

QWidget *TstAppOptionBars::textWidget(const char *name) const
{
    QToolBar *bar = main()->toolBarByName(QStringLiteral("TxtOptions"));
    return bar ? bar->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

bool TstAppOptionBars::showPlane(int plane)
{
    return QMetaObject::invokeMethod(m_demo.active(), "slotActionDrawView",
                                     Q_ARG(enProjViewPlane, enProjViewPlane(plane)))
           && m_demo.active()->currentPlane() == plane;
}

void TstAppOptionBars::protect()
{
    // The text tool serves protected projects (and free commands) only.
    main()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
    QVERIFY(m_demo.active()->projectDoc()->isProtectedMode());
}

void TstAppOptionBars::key(int k, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(view(), &press);
}

void TstAppOptionBars::writeText(QPoint at, const QString &text)
{
    m_demo.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    for (const QChar ch : text)
        key(ch.unicode(), QString(ch));
    key(Qt::Key_Return);
}

Change TstAppOptionBars::textChange(bool bold, const QString &size)
{
    if (!m_demo.open())
        return {};
    protect();
    main()->dockGrhTools()->textButton()->click();
    auto *boldButton = qobject_cast<QToolButton *>(textWidget("TxtBold"));
    auto *sizes = qobject_cast<QComboBox *>(textWidget("TxtSizeCombo"));
    if (!boldButton || !sizes || !boldButton->isEnabled() || sizes->findText(size) < 0)
        return {};
    if (boldButton->isChecked() != bold)
        boldButton->click();
    sizes->setCurrentIndex(sizes->findText(size));
    const QImage before = m_demo.plane(0);
    writeText(QPoint(2, 2), QStringLiteral("HI"));
    return changeBetween(before, m_demo.plane(0));
}

void TstAppOptionBars::toolButtonsAndOptionBarsMade()
{
    // As the program starts: the painting undo and redo in the "Tools" bar,
    // "Graphic Options" with the drawing commands, "Text Options" with the
    // text widgets and the tool help.
    QToolBar *tools = main()->toolBarByName(QStringLiteral("Tools"));
    QVERIFY(tools);
    for (const char *name : {"ButtonGroupTools_Undo", "ButtonGroupTools_Redo"}) {
        auto *button = tools->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY(button->autoExclusive());
        QVERIFY(!button->icon().isNull());
    }
    QToolBar *graphic = main()->toolBarByName(QStringLiteral("GrhOptions"));
    QVERIFY(graphic);
    QStringList texts;
    for (QAction *a : graphic->actions())
        if (!a->isSeparator())
            texts << a->text();
    QCOMPARE(texts.first(), main()->actionByText(QStringLiteral("Sposta"))->text());
    QCOMPARE(texts.last(), main()->actionByText(QStringLiteral("Togli Selezione"))->text());
    QVERIFY(texts.contains(main()->actionByText(QStringLiteral("Rende larghezza = altezza"))->text()));
    QVERIFY(main()->toolBarByName(QStringLiteral("TxtOptions")));
    for (const char *name : kTextWidgets)
        QVERIFY2(textWidget(name), name);
    QVERIFY(qobject_cast<QRadioButton *>(textWidget("TxtHorizontal"))->isChecked());
    QVERIFY(!qobject_cast<QRadioButton *>(textWidget("TxtVertical"))->isChecked());
    // The size list offers the font's sizes; the engine writes at the one shown.
    auto *sizes = qobject_cast<QComboBox *>(textWidget("TxtSizeCombo"));
    QVERIFY(sizes->count() > 0);
    QCOMPARE(QString::number(main()->grhToolsAppSettings()->toolParam()->textFontSize), sizes->currentText());
}

void TstAppOptionBars::optionBarsFollowThePlane_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("shown");

    QTest::newRow("cylinder") << 0 << true;
    QTest::newRow("knit plane") << 1 << true;
    QTest::newRow("stitch plane") << 5 << false;
}

void TstAppOptionBars::optionBarsFollowThePlane()
{
    QFETCH(int, plane);
    QFETCH(bool, shown);

    QVERIFY(m_demo.open());
    if (plane != 0)
        QVERIFY(showPlane(plane));
    for (const char *name : {"GrhOptions", "TxtOptions"})
        QCOMPARE(main()->toolBarByName(QLatin1String(name))->isVisible(), shown);
    QVERIFY(showPlane(0));
    for (const char *name : {"GrhOptions", "TxtOptions"})
        QVERIFY(main()->toolBarByName(QLatin1String(name))->isVisible());
}

void TstAppOptionBars::textWidgetsServeTheTextTool_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("text") << "text" << true;
    QTest::newRow("pen") << "pen" << false;
    QTest::newRow("picker") << "picker" << false;
    QTest::newRow("text, then the pen") << "text pen" << false;
}

void TstAppOptionBars::textWidgetsServeTheTextTool()
{
    QFETCH(QString, tool);
    QFETCH(bool, enabled);

    QVERIFY(m_demo.open());
    protect();
    QDockGrhTools *dock = main()->dockGrhTools();
    for (const QString &t : tool.split(QLatin1Char(' '))) {
        if (t == QLatin1String("text"))
            dock->textButton()->click();
        else if (t == QLatin1String("picker"))
            dock->pickColorButton()->click();
        else
            m_demo.pickTool(7);
    }
    for (const char *name : kTextWidgets)
        QVERIFY2(textWidget(name)->isEnabled() == enabled, name);
}

void TstAppOptionBars::textToolWritesWithTheOptions()
{
    const Change plain = textChange(false, QStringLiteral("12"));
    QVERIFY(plain.cells > 0);
    // Bold: thicker strokes in the same box.
    const Change bold = textChange(true, QStringLiteral("12"));
    QVERIFY2(bold.cells > plain.cells, qPrintable(QStringLiteral("%1 vs %2").arg(bold.cells).arg(plain.cells)));
    // Twice the size: twice as high.
    const Change large = textChange(false, QStringLiteral("24"));
    QVERIFY2(large.box.height() >= plain.box.height() * 3 / 2,
             qPrintable(QStringLiteral("%1 vs %2").arg(large.box.height()).arg(plain.box.height())));
}

void TstAppOptionBars::pickedColourReachesTheColourBar_data()
{
    QTest::addColumn<bool>("left");

    QTest::newRow("left button") << true;
    QTest::newRow("right button") << false;
}

void TstAppOptionBars::pickedColourReachesTheColourBar()
{
    QFETCH(bool, left);

    QVERIFY(m_demo.open());
    m_demo.pickTool(7); // the pen, held before the picker
    QDockColor *bar = main()->dockColor(0);
    QDockColorLabel *label = bar->colorLabel();
    const int shown = left ? label->leftIndex() : label->rightIndex();
    // A cell of another colour than the one the bar shows for that button.
    const QImage picture = m_demo.plane(0);
    QPoint cell(-1, -1);
    for (int y = 0; y < picture.height() && cell.x() < 0; ++y)
        for (int x = 0; x < picture.width() && cell.x() < 0; ++x)
            if (picture.pixelIndex(x, y) != shown)
                cell = QPoint(x, y);
    QVERIFY(cell.x() >= 0);
    const int picked = picture.pixelIndex(cell.x(), cell.y());

    main()->dockGrhTools()->pickColorButton()->click();
    QCOMPARE(main()->grhToolsAppSettings()->toolParam()->idTool, int(ToolsId_PickColor));
    const Qt::MouseButton button = left ? Qt::LeftButton : Qt::RightButton;
    m_demo.mouse(QEvent::MouseButtonPress, cell, button, button);
    m_demo.mouse(QEvent::MouseButtonRelease, cell, button, Qt::NoButton);

    QCOMPARE(int(left ? label->leftIndex() : label->rightIndex()), picked);
    // The bar shows the colour in its square, as the user sees it.
    const QMacSetting *settings = m_demo.active()->orvandoDoc()->refMachine()->refMacSetting();
    const QImage shot = label->grab().toImage();
    const int y = (label->height() - 48) / 2 + 44;
    const int x = left ? 6 + 4 : label->width() - 54 + 4;
    QCOMPARE(QColor(shot.pixel(x, y)).rgb(), QColor::fromRgb(settings->colorRgb(0, picked)).rgb());
    // The engine draws with it, and the pen comes back.
    const _TOOL_PARAMETERS *p = main()->grhToolsAppSettings()->toolParam();
    QCOMPARE(int(left ? p->frgndColorIndex[0] : p->bkgndColorIndex[0]), picked);
    QCOMPARE(p->idTool, int(ToolsId_Pen));
    QCOMPARE(main()->dockGrhTools()->m_nToolId, 7);
}

void TstAppOptionBars::pickOnEachPlaneGivesTheToolBack_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("index"); // -1: a colour of the plane's bar other than the one it shows
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("presses"); // of the picker's button

    // Every drawing plane has its own colour bar; a pick elsewhere, or of
    // an index no palette has, takes no colour. The tool held before the
    // pick comes back in every case, also when the picker's button was
    // pressed again while picking.
    QTest::newRow("plane 0") << 0 << 1 << -1 << true << 1;
    QTest::newRow("plane 1") << 1 << 1 << -1 << true << 1;
    QTest::newRow("plane 2") << 2 << 1 << -1 << true << 1;
    QTest::newRow("plane 3") << 3 << 1 << -1 << true << 1;
    QTest::newRow("plane 3, right button") << 3 << 2 << -1 << true << 1;
    QTest::newRow("plane 4") << 4 << 1 << 1 << false << 1;
    QTest::newRow("index 255, the last") << 0 << 1 << 255 << true << 1;
    QTest::newRow("index 256") << 0 << 1 << 256 << false << 1;
    QTest::newRow("picker pressed twice") << 0 << 1 << -1 << true << 2;
}

void TstAppOptionBars::pickOnEachPlaneGivesTheToolBack()
{
    QFETCH(int, plane);
    QFETCH(int, button);
    QFETCH(int, index);
    QFETCH(bool, taken);
    QFETCH(int, presses);

    QVERIFY(m_demo.open());
    const bool left = button == 1;
    QDockColor *bar = main()->dockColor(plane);
    if (index < 0) {
        QVERIFY(bar);
        const int shown = left ? bar->colorLabel()->leftIndex() : bar->colorLabel()->rightIndex();
        for (QDockColorButton *b : bar->buttons())
            if (b->indexColor() != shown && b->indexColor() != 255) {
                index = b->indexColor();
                break;
            }
        QVERIFY(index >= 0);
    }
    auto shownIndexes = [this] {
        QVector<int> indexes;
        for (int p = 0; p < 4; ++p)
            indexes << main()->dockColor(p)->colorLabel()->leftIndex()
                    << main()->dockColor(p)->colorLabel()->rightIndex();
        return indexes;
    };
    const QVector<int> before = shownIndexes();

    m_demo.pickTool(7); // the pen, held before the picker
    for (int k = 0; k < presses; ++k)
        main()->dockGrhTools()->pickColorButton()->click();
    QCOMPARE(main()->grhToolsAppSettings()->toolParam()->idTool, int(ToolsId_PickColor));
    // What the drawing view calls when the picker is let go on the plane.
    main()->setCurrentColor(plane, button, index);

    if (taken) {
        QDockColorLabel *label = bar->colorLabel();
        QCOMPARE(int(left ? label->leftIndex() : label->rightIndex()), index);
        const QMacSetting *settings = m_demo.active()->orvandoDoc()->refMachine()->refMacSetting();
        const QImage shot = label->grab().toImage();
        const int y = (label->height() - 48) / 2 + 44;
        const int x = left ? 6 + 4 : label->width() - 54 + 4;
        QCOMPARE(QColor(shot.pixel(x, y)).rgb(), QColor::fromRgb(settings->colorRgb(plane, index)).rgb());
    } else {
        QCOMPARE(shownIndexes(), before);
    }
    QCOMPARE(main()->grhToolsAppSettings()->toolParam()->idTool, int(ToolsId_Pen));
    QCOMPARE(main()->currentTool(), int(ToolsId_Pen));
    QCOMPARE(main()->dockGrhTools()->m_nToolId, 7);
}

void TstAppOptionBars::rightClickShowsTheFillColour()
{
    // Filling with the foreground colour: a right click picks the colour the
    // fill stops at, and the colour bar shows it behind its left square.
    QVERIFY(m_demo.open());
    QDockColorLabel *label = main()->dockColor(0)->colorLabel();
    const QColor background = label->grab().toImage().pixel(2, 2);
    m_demo.pickTool(10); // the rectangle shape offers the fill modes
    QAction *fill = main()->actionByText(QStringLiteral("Riempie con colore tasto sinistro"));
    QVERIFY(fill->isEnabled());
    fill->trigger();
    const QImage picture = m_demo.plane(0);
    QPoint cell(-1, -1);
    const QMacSetting *settings = m_demo.active()->orvandoDoc()->refMachine()->refMacSetting();
    for (int y = 0; y < picture.height() && cell.x() < 0; ++y)
        for (int x = 0; x < picture.width() && cell.x() < 0; ++x)
            if (QColor::fromRgb(settings->colorRgb(0, picture.pixelIndex(x, y))) != background)
                cell = QPoint(x, y);
    QVERIFY(cell.x() >= 0);
    const QColor flood = QColor::fromRgb(settings->colorRgb(0, picture.pixelIndex(cell.x(), cell.y())));
    m_demo.mouse(QEvent::MouseButtonPress, cell, Qt::RightButton, Qt::RightButton);
    m_demo.mouse(QEvent::MouseButtonRelease, cell, Qt::RightButton, Qt::NoButton);
    QCOMPARE(QColor(label->grab().toImage().pixel(2, 2)), flood);
    // Without filling, no fill colour is shown.
    main()->actionByText(QStringLiteral("Nessun riempimento"))->trigger();
    QCOMPARE(QColor(label->grab().toImage().pixel(2, 2)), background);
}

void TstAppOptionBars::protectedAreaOutlivesEscapeAndDoubleClick_data()
{
    QTest::addColumn<bool>("protectArea");
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("kept");

    QTest::newRow("Escape, plain selection") << false << "escape" << false;
    QTest::newRow("Escape, protected area") << true << "escape" << true;
    QTest::newRow("double click, protected area") << true << "double click" << true;
}

void TstAppOptionBars::protectedAreaOutlivesEscapeAndDoubleClick()
{
    QFETCH(bool, protectArea);
    QFETCH(QString, event);
    QFETCH(bool, kept);

    QVERIFY(m_demo.open());
    m_demo.selectRect(QPoint(2, 2), QPoint(8, 8));
    const int state = main()->controlPointsState();
    QVERIFY(state != 0);
    if (protectArea) {
        QAction *protect = main()->actionByText(QStringLiteral("Proteggi Area"));
        QVERIFY(protect->isEnabled());
        protect->trigger();
        QVERIFY(main()->isProtectAreaActive());
    }
    QSignalSpy menus(view(), &QProjectView::signal_updateMenu);
    if (event == QLatin1String("escape")) {
        key(Qt::Key_Escape);
    } else {
        m_demo.mouse(QEvent::MouseButtonDblClick, QPoint(4, 4), Qt::LeftButton, Qt::LeftButton);
        // Nothing at all happens, not even a menu refresh.
        QCOMPARE(menus.count(), 0);
    }
    QCOMPARE(main()->controlPointsState() != 0, kept);
    if (protectArea)
        QVERIFY(main()->isProtectAreaActive());
}

void TstAppOptionBars::translationEndsWithTheTool_data()
{
    QTest::addColumn<QString>("event");

    QTest::newRow("Escape") << "escape";
    QTest::newRow("Return") << "return";
    QTest::newRow("double click") << "double click";
    QTest::newRow("another tool") << "tool";
}

void TstAppOptionBars::translationEndsWithTheTool()
{
    QFETCH(QString, event);

    QVERIFY(m_demo.open());
    m_demo.selectRect(QPoint(2, 2), QPoint(8, 8));
    QAction *translate = main()->actionByText(QStringLiteral("Trasla Orizzontale"));
    QVERIFY(translate->isEnabled());
    translate->trigger();
    QVERIFY(translate->isChecked());
    if (event == QLatin1String("escape"))
        key(Qt::Key_Escape);
    else if (event == QLatin1String("return"))
        key(Qt::Key_Return);
    else if (event == QLatin1String("double click"))
        m_demo.mouse(QEvent::MouseButtonDblClick, QPoint(4, 4), Qt::LeftButton, Qt::LeftButton);
    else
        m_demo.pickTool(7);
    QVERIFY(!translate->isChecked());
}

bool TstAppOptionBars::selectWith(int subTool, QPoint press, QPoint release)
{
    if (!m_demo.pickSubTool(QDockGrhTools::eGroupSelection, subTool))
        return false;
    m_demo.mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    view()->viewport()->repaint(); // a painted frame lets the move through
    m_demo.mouse(QEvent::MouseMove, release, Qt::NoButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
    main()->updateMenus(true);
    return main()->controlPointsState() != 0;
}

void TstAppOptionBars::protectionKeepsTheDockShape_data()
{
    // An ellipse or a circle is selected, then protected or inverted; with
    // the fill tool in hand the user switches to the other one and fills.
    QTest::addColumn<int>("shape"); // the dock's selection sub-tool: 2 ellipse, 3 circle
    QTest::addColumn<QString>("last"); // the action chosen with the fill tool
    QTest::newRow("ellipse, then Inverti Selezione") << 2 << "Inverti Selezione";
    QTest::newRow("ellipse, then Proteggi Area") << 2 << "Proteggi Area";
    QTest::newRow("circle, then Inverti Selezione") << 3 << "Inverti Selezione";
    QTest::newRow("circle, then Proteggi Area") << 3 << "Proteggi Area";
}

void TstAppOptionBars::protectionKeepsTheDockShape()
{
    QFETCH(int, shape);
    QFETCH(QString, last);

    QVERIFY(m_demo.open());
    // An ellipse dragged over its box, a circle from its centre to its edge;
    // both across the stripes of the demo drawing.
    const QPoint centre(16, 20);
    const QPoint radii = shape == 2 ? QPoint(12, 8) : QPoint(8, 8);
    const QPoint press = shape == 2 ? centre - radii : centre;
    const QPoint release = shape == 2 ? centre + radii : centre + QPoint(radii.x(), 0);
    QVERIFY(selectWith(shape, press, release));
    auto distance = [&](int x, int y) {
        return std::hypot(double(x - centre.x()) / radii.x(), double(y - centre.y()) / radii.y());
    };

    const QString first = last == QLatin1String("Proteggi Area") ? QStringLiteral("Inverti Selezione")
                                                                  : QStringLiteral("Proteggi Area");
    QAction *firstAct = main()->actionByText(first);
    QVERIFY(firstAct->isEnabled());
    firstAct->trigger();
    QVERIFY(main()->isProtectAreaActive());
    QVERIFY(m_demo.pickSubTool(QDockGrhTools::eGroupColours, 0)); // "Riempie colore"
    QCOMPARE(main()->grhToolsAppSettings()->toolParam()->idTool, int(ToolsId_FillColor));
    main()->updateMenus(true);
    QAction *lastAct = main()->actionByText(last);
    QVERIFY(lastAct->isEnabled());
    lastAct->trigger();
    QVERIFY(lastAct->isChecked());
    QVERIFY(main()->isProtectAreaActive());

    // "Proteggi Area" keeps the inside of the shape, "Inverti Selezione" the
    // outside; the fill starts on the open side, in a colour that runs
    // across the outline.
    const bool keepInside = last == QLatin1String("Proteggi Area");
    const QPoint seed = keepInside ? centre + QPoint(0, 13) : centre;
    const QImage before = m_demo.plane(0);
    QCOMPARE(before.pixelIndex(seed.x(), seed.y()), before.pixelIndex(centre.x(), centre.y()));
    m_demo.mouse(QEvent::MouseButtonPress, seed, Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, seed, Qt::LeftButton, Qt::NoButton);
    const QImage after = m_demo.plane(0);
    // The cells near the outline are left out.
    int kept = 0, changed = 0;
    for (int y = 0; y < 2 * centre.y(); ++y)
        for (int x = 0; x < 2 * centre.x(); ++x) {
            const double d = distance(x, y);
            const bool inside = d < 0.7, outside = d > 1.3;
            if (!inside && !outside)
                continue;
            const bool differs = before.pixelIndex(x, y) != after.pixelIndex(x, y);
            if (inside == keepInside) {
                QVERIFY2(!differs, qPrintable(QStringLiteral("cell %1,%2 changed").arg(x).arg(y)));
                ++kept;
            } else if (differs) {
                ++changed;
            }
        }
    QVERIFY(kept > 20);
    QVERIFY(changed > 20); // the fill did reach the side left open
}

// A tool chosen in a project window without a selection drops the areas
// left pending in every other project window.
void TstAppOptionBars::toolChangeDropsTheAreaOfEveryWindow()
{
    QVERIFY(m_demo.open());
    QProjectChildWindow *first = m_demo.active();
    m_demo.selectRect(QPoint(2, 2), QPoint(8, 8));
    const int firstDoc = m_demo.doc();
    QVERIFY(ToolsGetControlPointsCount(firstDoc, 1) > 0);
    QAction *protect = main()->actionByText(QStringLiteral("Proteggi Area"));
    QVERIFY(protect->isEnabled());
    protect->trigger();
    QVERIFY(protect->isChecked());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Second.orv"));
    QVERIFY(QFile::copy(first->currentFile(), copy));
    main()->loadProject(QOrvandoCom::projectFilesExt(), copy);
    QProjectChildWindow *second = m_demo.active();
    QVERIFY(second && second != first);
    QVERIFY(testsupport::activateSubWindow(main(), second));
    QCOMPARE(main()->controlPointsState(), 0);

    m_demo.pickTool(7);
    QCOMPARE(ToolsGetControlPointsCount(firstDoc, 1), 0);
    QVERIFY(!protect->isChecked());
    QVERIFY(!main()->actionByText(QStringLiteral("Inverti Selezione"))->isChecked());

    second->setModified(false, 0);
    main()->closeProject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstAppOptionBars::clearSelectionShownCheckedOnOpening_data()
{
    QTest::addColumn<QString>("before"); // what the user did before opening the demo project
    QTest::newRow("nothing") << "";
    QTest::newRow("a protected area, then another tool") << "tool";
    QTest::newRow("a protected area, then the project closed") << "close";
}

// "Togli Selezione" is the plain selection: once a protected area is gone,
// the next project opened shows it checked, as the program starts.
void TstAppOptionBars::clearSelectionShownCheckedOnOpening()
{
    QFETCH(QString, before);

    QVERIFY(m_demo.open());
    if (!before.isEmpty()) {
        m_demo.selectRect(QPoint(2, 2), QPoint(8, 8));
        QAction *protect = main()->actionByText(QStringLiteral("Proteggi Area"));
        QVERIFY(protect->isEnabled());
        protect->trigger();
        QVERIFY(main()->isProtectAreaActive());
        if (before == QLatin1String("tool")) {
            m_demo.pickTool(7);
        } else {
            m_demo.active()->setModified(false, 0);
            main()->closeProject();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(m_demo.open());

    // The button as the "Graphic Options" bar shows it, against the same
    // button drawn checked.
    QAction *clear = main()->actionByText(QStringLiteral("Togli Selezione"));
    QWidget *button = main()->toolBarByName(QStringLiteral("GrhOptions"))->widgetForAction(clear);
    QVERIFY(button);
    const QImage shown = button->grab().toImage();
    const bool wasChecked = clear->isChecked();
    clear->setChecked(true);
    QCOMPARE(shown, button->grab().toImage());
    QVERIFY(wasChecked);
}

void TstAppOptionBars::statusShowsTheCellValue_data()
{
    QTest::addColumn<int>("plane");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("cylinder: the colour's id") << 0 << "^Colore \\d+$";
    QTest::newRow("simulation plane: a percentage") << 4 << "^\\d+ %$";
}

void TstAppOptionBars::statusShowsTheCellValue()
{
    QFETCH(int, plane);
    QFETCH(QString, pattern);

    QVERIFY(m_demo.open());
    // The simulation plane is reached from a Vell plane.
    if (plane == 4)
        QVERIFY(showPlane(1));
    if (plane != 0)
        QVERIFY(showPlane(plane));
    m_demo.mouse(QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
    const QString text = main()->statusFieldText(1);
    QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));
    if (plane == 0) {
        const QMacSetting *settings = m_demo.active()->orvandoDoc()->refMachine()->refMacSetting();
        const int index = m_demo.plane(0).pixelIndex(3, 3);
        QCOMPARE(text, QStringLiteral("Colore %1").arg(settings->colorId(0, index)));
    }
}

QTEST_MAIN(TstAppOptionBars)
#include "tst_appoptionbars.moc"
