// The edit and graphic-tool commands of the main window and the rules that
// enable the edit actions: the rules row by row, written out here apart from
// the program's tables (while no area operation holds the area, and while
// one does), and on the demo project as a user drives it: a lifted area,
// the palette ids that are no tool, the selection's invert, protect and
// clear, the drawing view's edit menu and the view shifted by 4 feeds.

#include "support/demowindow.h"
#include "support/onscreen.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using EditState = QOrvandoMainWindow::EditState;
using HeldState = QOrvandoMainWindow::HeldState;

// A state of the edit rules written as tokens: "mask=N" and "state=N" set
// those values, a condition's name flips it. False for a token that names
// nothing.
bool applyToken(EditState &e, const QString &token)
{
    bool ok = true;
    if (token.startsWith(QLatin1String("mask=")))
        e.mask = token.mid(5).toUInt(&ok, 0);
    else if (token.startsWith(QLatin1String("state=")))
        e.state = token.mid(6).toInt(&ok);
    else if (token == QLatin1String("selected"))
        e.selected = !e.selected;
    else if (token == QLatin1String("rect"))
        e.rect = !e.rect;
    else if (token == QLatin1String("pasteReady"))
        e.pasteReady = !e.pasteReady;
    else if (token == QLatin1String("colourArea"))
        e.colourArea = !e.colourArea;
    else if (token == QLatin1String("protected"))
        e.protectedMode = !e.protectedMode;
    else
        return false;
    return ok;
}

// The same for the rules while an area is held: "transform=Name" names the
// transform group's checked action.
bool applyToken(HeldState &h, const QString &token)
{
    bool ok = true;
    if (token.startsWith(QLatin1String("state="))) {
        h.state = token.mid(6).toInt(&ok);
    } else if (token.startsWith(QLatin1String("transform="))) {
        static const QHash<QString, HeldState::Transform> names = {
            {QStringLiteral("None"), HeldState::None},           {QStringLiteral("Scale"), HeldState::Scale},
            {QStringLiteral("DragTrace"), HeldState::DragTrace}, {QStringLiteral("DragFill"), HeldState::DragFill},
            {QStringLiteral("SavePattern"), HeldState::SavePattern}, {QStringLiteral("Other"), HeldState::Other}};
        const QString name = token.mid(10);
        ok = names.contains(name);
        h.transform = names.value(name);
    } else if (token == QLatin1String("rotating")) {
        h.rotating = !h.rotating;
    } else if (token == QLatin1String("flipping")) {
        h.flipping = !h.flipping;
    } else if (token == QLatin1String("translating")) {
        h.translating = !h.translating;
    } else if (token == QLatin1String("planeOk")) {
        h.planeOk = !h.planeOk;
    } else if (token == QLatin1String("protected")) {
        h.protectedMode = !h.protectedMode;
    } else {
        return false;
    }
    return ok;
}

// One row: an action, a state in which its rule gives `enabled`, and the
// changes of that state (one at a time) that each disable it.
struct RuleRow
{
    const char *name, *action, *on, *offBy;
    bool enabled = true;
};

void addRuleRows(const RuleRow *rows, size_t count)
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("offBy");
    QTest::addColumn<bool>("enabled");
    for (size_t i = 0; i < count; ++i)
        QTest::newRow(rows[i].name) << QString::fromUtf8(rows[i].action) << QString::fromUtf8(rows[i].on)
                                    << QString::fromUtf8(rows[i].offBy) << rows[i].enabled;
}

// The colours the drawing view shows at the centres of a block of cells.
QImage shownCells(QProjectView *view, const QRect &cells)
{
    return testsupport::shownCells(view, view->zoom(), cells);
}

QImage iconPicture(const QIcon &icon)
{
    return icon.pixmap(24, 24).toImage();
}

} // namespace

class TstAppEditCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void editRules_data();
    void editRules();
    void heldRules_data();
    void heldRules();
    void liftedAreaEnablesOnlyMoveAndReset();
    void paletteIdsWithoutATool_data();
    void paletteIdsWithoutATool();
    void invertProtectAndClearTheSelection_data();
    void invertProtectAndClearTheSelection();
    void editMenuOfTheDrawing();
    void viewShiftedByFourFeeds();

private:
    QOrvandoMainWindow *main() const { return m_demo.window(); }
    QAction *act(const QString &text) const { return main()->actionByText(text); }
    const _TOOL_PARAMETERS *params() const { return main()->grhToolsAppSettings()->toolParam(); }
    template <class State>
    void checkRule(const State &base);

    testsupport::DemoWindow m_demo;
};

void TstAppEditCommands::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstAppEditCommands::cleanupTestCase()
{
    m_demo.stop();
}

template <class State>
void TstAppEditCommands::checkRule(const State &start)
{
    QFETCH(QString, action);
    QFETCH(QString, on);
    QFETCH(QString, offBy);
    QFETCH(bool, enabled);
    QAction *a = act(action);
    QVERIFY2(a, qPrintable(action));
    auto apply = [this](const State &s) {
        if constexpr (std::is_same_v<State, EditState>)
            main()->applyEditRules(s);
        else
            main()->applyHeldRules(s);
    };
    State base = start;
    for (const QString &token : on.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(applyToken(base, token), qPrintable(token));
    // From the other side first, so that a rule that sets nothing shows.
    a->setEnabled(!enabled);
    apply(base);
    QVERIFY2(a->isEnabled() == enabled,
             qPrintable(action + (enabled ? QStringLiteral(" should be enabled with: ")
                                          : QStringLiteral(" should be disabled with: ")) + on));
    for (const QString &change : offBy.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        State s = base;
        for (const QString &token : change.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(applyToken(s, token), qPrintable(token));
        a->setEnabled(true);
        apply(s);
        QVERIFY2(!a->isEnabled(), qPrintable(action + QStringLiteral(" should be disabled by: ") + change));
    }
}

// ---- the edit actions while no area operation holds the area

void TstAppEditCommands::editRules_data()
{
    static const RuleRow rows[] = {
        {"move", "Sposta", "mask=0x100000 selected", "mask=0x200000|selected"},
        {"cut", "Taglia", "mask=0x100000 selected", "mask=0x200000|selected"},
        {"copy", "Copia", "mask=0x200000 selected", "mask=0x100000|selected"},
        // Pasting needs something to paste, not a selection.
        {"paste", "Incolla", "mask=0x400000 pasteReady", "mask=0x800000|pasteReady"},
        {"delete", "Cancella", "mask=0x800000 selected", "mask=0x400000|selected"},
        {"drop area", "Perdi area", "selected", "selected"},
        {"reset area, never", "Azzera", "mask=0x1FFFFFF selected rect pasteReady state=1", "", false},
        {"all ranks", "Tutti i ranghi", "mask=0x1 selected", "mask=0x2|selected"},
        {"all needles", "Tutti gli aghi", "mask=0x2 selected", "mask=0x1|selected"},
        {"same size", "Rende larghezza = altezza", "mask=0x80000 selected", "mask=0x40000|selected"},
        {"rotate", "Ruota", "mask=0x4 rect", "mask=0x8|rect"},
        {"flip vertically", "Capovolgi Verticale", "mask=0x10 selected", "mask=0x8|selected|colourArea"},
        {"flip horizontally", "Capovolgi Orizzontale", "mask=0x8 selected", "mask=0x10|selected|colourArea"},
        {"translate both, 0x20", "Trasla Verticale Orizzontale", "mask=0x20 rect", "mask=0x100|rect"},
        {"translate both, 0x40", "Trasla Verticale Orizzontale", "mask=0x40 rect", "mask=0x10|rect"},
        {"translate both, 0x80", "Trasla Verticale Orizzontale", "mask=0x80 rect", "rect"},
        {"translate vertically", "Trasla Verticale", "mask=0x80 rect", "mask=0x40|rect"},
        {"translate horizontally", "Trasla Orizzontale", "mask=0x40 rect", "mask=0x80|rect"},
        {"scale", "Scala", "mask=0x100 rect", "mask=0x80|rect"},
        {"drag trace", "Propaga in direzione", "mask=0x100 rect", "mask=0x200|rect"},
        {"drag fill", "Propaga in tutte le direzioni", "mask=0x100 rect", "mask=0x200|rect"},
        {"modules", "Gestione moduli", "mask=0x800", "mask=0x1000|protected"},
        {"user pattern", "Acquisisce pattern utente", "mask=0x900 rect", "mask=0x800|mask=0x100|rect|protected"},
        {"transparency", "Trasparenza", "mask=0x800", "mask=0x1000"},
        {"protect colours", "Proteggi Colori", "mask=0x1000", "mask=0x800"},
        // Any selection state, a protected or inverted one included.
        {"protect area", "Proteggi Area", "mask=0x2000 state=3", "mask=0x4000|state=0"},
        {"invert selection", "Inverti Selezione", "mask=0x4000 state=2", "mask=0x8000|state=0"},
        {"clear selection", "Togli Selezione", "mask=0x8000 state=7", "mask=0x2000|state=0"},
    };
    addRuleRows(rows, std::size(rows));
}

void TstAppEditCommands::editRules()
{
    checkRule(EditState());
    main()->updateMenus(true);
}

// ---- the edit actions while an area operation holds the area

void TstAppEditCommands::heldRules_data()
{
    // Every condition on at once for the actions that are never enabled.
    static const char everything[] = "state=5 rotating flipping translating transform=Scale planeOk";
    static const RuleRow rows[] = {
        {"move", "Sposta", "state=5", "state=6|state=1"},
        {"cut, never", "Taglia", everything, "", false},
        {"copy, never", "Copia", everything, "", false},
        {"paste, never", "Incolla", everything, "", false},
        {"delete, never", "Cancella", everything, "", false},
        {"drop area", "Perdi area", "state=6", "state=0"},
        {"reset area, lifted", "Azzera", "state=5", "state=6"},
        {"reset area, transform", "Azzera", "state=1 transform=Other", "transform=None"},
        {"all ranks, never", "Tutti i ranghi", everything, "", false},
        {"all needles, never", "Tutti gli aghi", everything, "", false},
        {"no fill, never", "Nessun riempimento", everything, "", false},
        {"fill left, never", "Riempie con colore tasto sinistro", everything, "", false},
        {"fill right, never", "Riempie con colore tasto destro", everything, "", false},
        {"same size, never", "Rende larghezza = altezza", everything, "", false},
        {"rotate", "Ruota", "rotating", "rotating"},
        {"flip vertically", "Capovolgi Verticale", "flipping", "flipping"},
        {"flip horizontally", "Capovolgi Orizzontale", "flipping", "flipping"},
        {"translate both", "Trasla Verticale Orizzontale", "translating", "translating"},
        {"translate vertically", "Trasla Verticale", "translating", "translating"},
        {"translate horizontally", "Trasla Orizzontale", "translating", "translating"},
        {"scale", "Scala", "transform=Scale", "transform=DragTrace|transform=None"},
        {"drag trace", "Propaga in direzione", "transform=DragTrace", "transform=Scale"},
        {"drag fill", "Propaga in tutte le direzioni", "transform=DragFill", "transform=Other"},
        {"modules", "Gestione moduli", "planeOk", "planeOk|protected"},
        {"user pattern", "Acquisisce pattern utente", "planeOk transform=SavePattern",
         "planeOk|protected|transform=Scale"},
        {"transparency", "Trasparenza", "planeOk", "planeOk"},
        {"transparency, protected", "Trasparenza", "planeOk protected", "planeOk"},
        {"protect colours", "Proteggi Colori", "planeOk protected", "planeOk"},
        {"protect area, never", "Proteggi Area", everything, "", false},
        {"invert selection, never", "Inverti Selezione", everything, "", false},
        {"clear selection, never", "Togli Selezione", everything, "", false},
    };
    addRuleRows(rows, std::size(rows));
}

void TstAppEditCommands::heldRules()
{
    HeldState base;
    base.protectedMode = false;
    checkRule(base);
    main()->updateMenus(true);
}

// A lifted area (a pasted one, floating over the drawing): it can be moved
// or reset, not cut, copied, pasted or deleted.
void TstAppEditCommands::liftedAreaEnablesOnlyMoveAndReset()
{
    QVERIFY(m_demo.open());
    m_demo.selectRect(QPoint(1, 1), QPoint(6, 4));
    QVERIFY(act(QStringLiteral("Copia"))->isEnabled());
    act(QStringLiteral("Copia"))->trigger();
    main()->updateMenus(true);
    QVERIFY(act(QStringLiteral("Incolla"))->isEnabled());
    act(QStringLiteral("Incolla"))->trigger();
    main()->updateMenus(true);
    QCOMPARE(main()->controlPointsState(), 5);
    for (const char *on : {"Sposta", "Azzera", "Perdi area"})
        QVERIFY2(act(QLatin1String(on))->isEnabled(), on);
    for (const char *off : {"Taglia", "Copia", "Incolla", "Cancella"})
        QVERIFY2(!act(QLatin1String(off))->isEnabled(), off);
    act(QStringLiteral("Azzera"))->trigger();
}

// ---- the palette ids that choose no tool of their own

void TstAppEditCommands::paletteIdsWithoutATool_data()
{
    QTest::addColumn<int>("paletteId");
    QTest::addColumn<int>("engineTool");
    QTest::addColumn<int>("currentTool");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("areaOperation");
    QTest::addColumn<int>("emitted"); // signal_grhToolChanging, with (engine tool, free-hand)
    QTest::addColumn<bool>("wholeDrawing");
    QTest::newRow("0, the whole drawing") << 0 << int(ToolsId_SelectRect) << int(ToolsId_SelectRect)
                                          << int(ToolsId_SelectRect) << 1 << 0 << true;
    QTest::newRow("27 changes nothing") << 27 << int(ToolsId_SelectFree) << int(ToolsId_SelectFree)
                                        << int(ToolsId_SelectFree) << 4 << 0 << false;
    QTest::newRow("28 no tool") << 28 << int(ToolsId_SelectFree) << 0 << 0 << 4 << 1 << false;
    QTest::newRow("200 no tool") << 200 << int(ToolsId_SelectFree) << 0 << 0 << 4 << 1 << false;
}

void TstAppEditCommands::paletteIdsWithoutATool()
{
    QFETCH(int, paletteId);
    QFETCH(int, engineTool);
    QFETCH(int, currentTool);
    QFETCH(int, remembered);
    QFETCH(int, areaOperation);
    QFETCH(int, emitted);
    QFETCH(bool, wholeDrawing);
    QVERIFY(m_demo.open());
    QCOMPARE(m_demo.active()->currentPlane(), 0);
    m_demo.pickTool(4); // free-hand selection, area operation 4
    QCOMPARE(main()->toolState()->rememberedTool(), int(ToolsId_SelectFree));
    QSignalSpy changing(main(), &QOrvandoMainWindow::signal_grhToolChanging);
    main()->slot_grhToolClicked(paletteId);
    QCOMPARE(params()->idTool, engineTool);
    QCOMPARE(main()->currentTool(), currentTool);
    QCOMPARE(main()->toolState()->rememberedTool(), remembered);
    QCOMPARE(params()->areaOperation, areaOperation);
    QCOMPARE(changing.count(), emitted);
    if (emitted) {
        // The engine tool did not change: the same id twice.
        QCOMPARE(changing.at(0).at(0).value<ToolsId>(), ToolsId(engineTool));
        QCOMPARE(changing.at(0).at(1).value<ToolsId>(), ToolsId_SelectFree);
    }
    if (wholeDrawing) {
        // A rectangle over every cell: all needles, then all ranks.
        QCOMPARE(main()->controlPointsState(), 1);
        const int doc = m_demo.doc();
        const int n = ToolsGetControlPointsCount(doc, 1);
        QVERIFY(n > 0);
        QRect box;
        for (int i = 0; i < n; ++i) {
            int x = 0, y = 0;
            ToolsGetControlPointsAt(doc, 1, i, &x, &y);
            box |= QRect(x, y, 1, 1);
        }
        const QProjectDoc *project = m_demo.active()->projectDoc();
        QCOMPARE(box.topLeft(), QPoint(0, 0));
        QVERIFY2(box.right() >= project->getWidth() - 1 && box.bottom() >= project->heightPlane(0) - 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        main()->esc2();
    }
}

// ---- the selection inverted, protected and cleared

void TstAppEditCommands::invertProtectAndClearTheSelection_data()
{
    QTest::addColumn<int>("paletteId"); // the selection tool of the dock
    QTest::addColumn<QVector<QPoint>>("gesture");
    QTest::addColumn<QString>("command"); // "Inverti Selezione" or "Proteggi Area"
    QTest::addColumn<int>("area");        // the area operation the command sets
    QTest::addColumn<int>("then");        // a selection tool tried before clearing, -1 none
    QTest::addColumn<int>("clearedArea"); // and "Togli Selezione" after it
    QTest::addColumn<int>("clearedTool");
    const QString invert = QStringLiteral("Inverti Selezione"), protect = QStringLiteral("Proteggi Area");
    const QVector<QPoint> drag{{3, 3}, {9, 6}, {14, 10}};
    const QVector<QPoint> polygon{{3, 3}, {12, 3}, {12, 10}, {3, 10}};
    QTest::newRow("rectangle, invert") << 1 << drag << invert << 2 << -1 << 1 << int(ToolsId_SelectRect);
    QTest::newRow("rectangle, protect") << 1 << drag << protect << 3 << -1 << 1 << int(ToolsId_SelectRect);
    QTest::newRow("ellipse, invert") << 2 << drag << invert << 8 << -1 << 7 << int(ToolsId_SelectEllipse);
    QTest::newRow("ellipse, protect") << 2 << drag << protect << 9 << -1 << 7 << int(ToolsId_SelectEllipse);
    QTest::newRow("circle, invert") << 3 << drag << invert << 11 << -1 << 10 << int(ToolsId_SelectCircle);
    QTest::newRow("circle, protect") << 3 << drag << protect << 12 << -1 << 10 << int(ToolsId_SelectCircle);
    QTest::newRow("free hand, invert") << 4 << polygon << invert << 5 << -1 << 4 << int(ToolsId_SelectFree);
    QTest::newRow("free hand, protect") << 4 << polygon << protect << 6 << -1 << 4 << int(ToolsId_SelectFree);
    // While an area is held the dock's selection tools are off: another one
    // cannot be chosen, and clearing goes back to the shape held.
    QTest::newRow("free hand inverted, area of a colour tried") << 4 << polygon << invert << 5 << 5 << 4
                                                                << int(ToolsId_SelectFree);
    QTest::newRow("free hand protected, area of a colour tried") << 4 << polygon << protect << 6 << 5 << 4
                                                                 << int(ToolsId_SelectFree);
    QTest::newRow("free hand inverted, areas of a colour tried") << 4 << polygon << invert << 5 << 6 << 4
                                                                 << int(ToolsId_SelectFree);
    QTest::newRow("free hand protected, rectangle tried") << 4 << polygon << protect << 6 << 1 << 4
                                                          << int(ToolsId_SelectFree);
}

void TstAppEditCommands::invertProtectAndClearTheSelection()
{
    QFETCH(int, paletteId);
    QFETCH(QVector<QPoint>, gesture);
    QFETCH(QString, command);
    QFETCH(int, area);
    QFETCH(int, then);
    QFETCH(int, clearedArea);
    QFETCH(int, clearedTool);
    QVERIFY(m_demo.open());
    // Picked in the dock as a user does: the area operations read its choice.
    QVERIFY(m_demo.pickSubTool(QDockGrhTools::eGroupSelection, paletteId));
    m_demo.mouse(QEvent::MouseButtonPress, gesture.first(), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < gesture.size(); ++i) {
        m_demo.view()->viewport()->repaint(); // a painted frame lets the move through
        m_demo.mouse(QEvent::MouseMove, gesture.at(i), Qt::NoButton, Qt::LeftButton);
    }
    m_demo.mouse(QEvent::MouseButtonRelease, gesture.last(), Qt::LeftButton, Qt::NoButton);
    if (paletteId == 4)
        m_demo.mouse(QEvent::MouseButtonDblClick, gesture.last(), Qt::LeftButton, Qt::LeftButton);
    main()->updateMenus(true);
    QVERIFY2(main()->controlPointsState() != 0, "a selection");
    QAction *a = act(command);
    QVERIFY(a->isEnabled());
    a->trigger();
    QCOMPARE(params()->areaOperation, area);
    QVERIFY(main()->isProtectAreaActive());

    QAction *clear = act(QStringLiteral("Togli Selezione"));
    if (then < 0) {
        QVERIFY(clear->isEnabled());
        clear->trigger();
    } else {
        // The dock refuses another selection tool; the command itself, as
        // its action calls it.
        QVERIFY(!m_demo.pickSubTool(QDockGrhTools::eGroupSelection, then));
        QCOMPARE(params()->areaOperation, area);
        main()->togliSelezione();
    }
    QCOMPARE(params()->areaOperation, clearedArea);
    QCOMPARE(params()->idTool, clearedTool);
    if (then < 0)
        QVERIFY(!main()->isProtectAreaActive());
    main()->esc2();
}

// ---- the drawing view's edit menu

void TstAppEditCommands::editMenuOfTheDrawing()
{
    QVERIFY(!main()->fillEditContextMenu(nullptr));
    QVERIFY(m_demo.open());
    main()->esc2();
    main()->updateMenus(true);
    QMenu menu;
    QAction *own = menu.addAction(QStringLiteral("altro"));
    // Nothing to edit: the menu stays as it was.
    for (const char *text : {"Sposta", "Taglia", "Copia", "Incolla", "Cancella"})
        QVERIFY2(!act(QLatin1String(text))->isEnabled(), text);
    QVERIFY(!main()->fillEditContextMenu(&menu));
    QCOMPARE(menu.actions(), QList<QAction *>{own});

    // A selection: the six entries, the disabled ones too, in this order.
    m_demo.selectRect(QPoint(2, 2), QPoint(7, 5));
    QVERIFY(act(QStringLiteral("Copia"))->isEnabled());
    QVERIFY(!act(QStringLiteral("Incolla"))->isEnabled());
    QVERIFY(main()->fillEditContextMenu(&menu));
    QList<QAction *> expected;
    for (const char *text : {"Sposta", "Taglia", "Copia", "Incolla", "Cancella", "Perdi area"})
        expected << act(QLatin1String(text));
    QCOMPARE(menu.actions(), expected);
    main()->esc2();
}

// ---- the view shifted by 4 feeds

// The right half of the drawing is shown 4 rows higher than the left half,
// on a drawing 4 rows taller; nothing of either half is lost, the shift
// takes the undo history with it, and turned off the drawing is as before.
void TstAppEditCommands::viewShiftedByFourFeeds()
{
    QVERIFY(m_demo.open());
    QProjectChildWindow *w = m_demo.active();
    QProjectDoc *doc = w->projectDoc();
    QProjectImage *image = w->projectImage();
    QAction *four = act(QStringLiteral("Vista Sfasata a 4 cadute"));
    QAction *eight = act(QStringLiteral("Vista Sfasata a 8 cadute"));
    const int width = doc->getWidth(), height = doc->getHeight();
    const int half = width / 2;
    QVERIFY(half >= 16 && height >= 40);
    // The middle columns and the top rows, 4 rows more once shifted.
    const QRect block(half - 16, 0, 32, 36);
    auto showBlock = [&](int rows) {
        m_demo.view()->horizontalScrollBar()->setValue(block.left() * m_demo.view()->zoom());
        m_demo.view()->verticalScrollBar()->setValue(0);
        return shownCells(m_demo.view(), QRect(block.topLeft(), QSize(block.width(), block.height() + rows)));
    };
    // A pen stroke gives the engine something to undo; the project counts
    // as unchanged, as after a save.
    m_demo.pickTool(7);
    m_demo.mouse(QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    m_demo.mouse(QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
    QTest::keyClick(m_demo.view(), Qt::Key_Return);
    QVERIFY(ToolsDrawCanUndo(image->toolsDoc(), 0));
    w->setModified(false, 0);
    const QImage before = showBlock(0);
    QVERIFY(!before.isNull());
    const QImage plane = m_demo.plane();
    m_demo.pickTool(1);
    main()->updateMenus(true);
    QVERIFY(four->isEnabled() && eight->isEnabled());

    four->trigger();
    QCOMPARE(image->sfasaAmount(), 4);
    QCOMPARE(doc->getHeight(), height + 4);
    QVERIFY(!ToolsDrawCanUndo(image->toolsDoc(), 0));
    QCOMPARE(iconPicture(four->icon()), iconPicture(QIcon(QStringLiteral(":/Orvando/Resources/VistaSfasata4.png"))));
    main()->updateMenus(true);
    QVERIFY(four->isEnabled());
    QVERIFY(!eight->isEnabled());
    QVERIFY(!act(QStringLiteral("Stampa"))->isEnabled());
    const QImage shifted = showBlock(4);
    QVERIFY(!shifted.isNull());
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x) {
            // The left half moves down by the 4 new rows, the right half stays.
            const QPoint at = block.left() + x < half ? QPoint(x, y + 4) : QPoint(x, y);
            QVERIFY2(shifted.pixel(at) == before.pixel(x, y),
                     qPrintable(QStringLiteral("cell %1,%2 shown at %3,%4")
                                    .arg(block.left() + x).arg(y).arg(block.left() + at.x()).arg(at.y())));
        }

    four->trigger();
    QCOMPARE(image->sfasaAmount(), 0);
    QCOMPARE(doc->getHeight(), height);
    QVERIFY(!ToolsDrawCanUndo(image->toolsDoc(), 0));
    QCOMPARE(iconPicture(four->icon()),
             iconPicture(QIcon(QStringLiteral(":/Orvando/Resources/NoVistaSfasata4.png"))));
    QCOMPARE(showBlock(0), before);
    QCOMPARE(m_demo.plane(), plane);
}

QTEST_MAIN(TstAppEditCommands)
#include "tst_appeditcommands.moc"
