// The path of a tool choice, from the graphic-tools dock to the drawing
// views, recorded choice by choice: the dock ids that signal_toolId carries,
// the (new, previous) engine tools that signal_grhToolChanging carries to
// the views, and what the choice leaves: the current, remembered and engine
// tools and the area operation. Each row starts from a new main window with
// one project on the cylinder plane and the free-hand selection picked in
// the dock's popup, as a user picks it.

#include "support/demowindow.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdockgrhtools.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "tools.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(ToolsId)

class TstAppToolPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choiceTravelsToTheViews_data();
    void choiceTravelsToTheViews();

private:
    QOrvandoMainWindow *main() const { return m_demo.window(); }
    QProjectChildWindow *window() const { return m_demo.active(); }
    QDockGrhTools *dock() const { return main()->dockGrhTools(); }
    void run(const QString &steps);

    testsupport::DemoWindow m_demo;
};

void TstAppToolPath::initTestCase()
{
    qRegisterMetaType<ToolsId>("ToolsId");
}

void TstAppToolPath::init()
{
    QVERIFY(m_demo.start());
    QVERIFY(m_demo.open());
}

void TstAppToolPath::cleanup()
{
    m_demo.stop();
}

// Steps, separated by ';':
//   sub G S     the dock's arrow of group G clicked, then sub-tool S in its popup
//   popup G     the dock's arrow of group G clicked (its popup stays open)
//   eyedropper  the dock's eyedropper button clicked
//   dock N      the dock sends id N
//   set N       setCurrentTool(N)
//   pick P      a colour picked on plane P (what the drawing view calls)
//   drag        a press at cell (4, 4), moves to (20, 4) and (20, 16), a release there
//   action T    the main window's action of text T triggered
//   plane P     the project window shows plane P, as its plane buttons do
void TstAppToolPath::run(const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString s = step.trimmed();
        const int space = s.indexOf(QLatin1Char(' '));
        const QString verb = space < 0 ? s : s.left(space);
        const QString rest = space < 0 ? QString() : s.mid(space + 1);
        const QStringList args = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (verb == QLatin1String("sub")) {
            const int group = args.at(0).toInt();
            QTest::mouseClick(dock()->arrowButton(group), Qt::LeftButton);
            QPushButton *button = dock()->popupButton(group, args.at(1).toInt());
            QVERIFY2(button && button->isEnabled(), qPrintable(s));
            button->click();
        } else if (verb == QLatin1String("popup")) {
            QTest::mouseClick(dock()->arrowButton(args.at(0).toInt()), Qt::LeftButton);
        } else if (verb == QLatin1String("eyedropper")) {
            QTest::mouseClick(dock()->pickColorButton(), Qt::LeftButton);
        } else if (verb == QLatin1String("dock")) {
            emit dock()->signal_toolId(args.at(0).toInt());
        } else if (verb == QLatin1String("set")) {
            main()->setCurrentTool(args.at(0).toInt());
        } else if (verb == QLatin1String("pick")) {
            main()->setCurrentColor(args.at(0).toInt(), 1, 1);
        } else if (verb == QLatin1String("drag")) {
            // A painted frame before each move lets it through.
            m_demo.mouse(QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
            window()->projectView()->viewport()->repaint();
            m_demo.mouse(QEvent::MouseMove, {20, 4}, Qt::NoButton, Qt::LeftButton);
            window()->projectView()->viewport()->repaint();
            m_demo.mouse(QEvent::MouseMove, {20, 16}, Qt::NoButton, Qt::LeftButton);
            m_demo.mouse(QEvent::MouseButtonRelease, {20, 16}, Qt::LeftButton, Qt::NoButton);
            main()->updateMenus(true);
        } else if (verb == QLatin1String("action")) {
            QAction *action = main()->actionByText(rest);
            QVERIFY2(action && action->isEnabled(), qPrintable(s));
            action->trigger();
        } else if (verb == QLatin1String("plane")) {
            const int plane = args.at(0).toInt();
            QVERIFY(QMetaObject::invokeMethod(window(), "slotActionDrawView",
                                              Q_ARG(enProjViewPlane, enProjViewPlane(plane))));
            QCOMPARE(window()->currentPlane(), plane);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + s));
        }
    }
}

void TstAppToolPath::choiceTravelsToTheViews_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("ids");     // what signal_toolId carries, in order
    QTest::addColumn<QString>("changes"); // signal_grhToolChanging's (new, previous) pairs, as new/previous
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("remembered");
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("area");

    auto row = [](const QString &name, const QString &setup, const QString &choice, const QString &ids,
                  const QString &changes, int current, int remembered, int engine, int area) {
        QTest::newRow(qPrintable(name)) << setup << choice << ids << changes << current << remembered << engine
                                        << area;
    };
    // Every row starts with the free-hand selection: engine tool 2, area
    // operation 4, chosen on the cylinder plane, so also the remembered tool.
    const QString start = QStringLiteral("sub 0 4");
    const QString pen = start + QStringLiteral("; sub 1 0");

    // The ids the dock sends: 0 selects the whole drawing and tells the
    // views nothing, 27 changes nothing, an id without a tool (28) leaves
    // the engine's tool and makes the current tool 0. With no area selected
    // the views drop every pending area copy when the tool changes, which
    // puts the area operation on the select value of the new tool.
    row("dock id 0", start, "dock 0", "0", "", 1, 1, 1, 1);
    row("dock id 1", start, "dock 1", "1", "1/2", 1, 1, 1, 1);
    row("dock id 2", start, "dock 2", "2", "28/2", 28, 28, 28, 7);
    row("dock id 3", start, "dock 3", "3", "29/2", 29, 29, 29, 10);
    row("dock id 4", start, "dock 4", "4", "2/2", 2, 2, 2, 4);
    row("dock id 5", start, "dock 5", "5", "30/2", 30, 30, 30, 13);
    row("dock id 6", start, "dock 6", "6", "31/2", 31, 31, 31, 16);
    row("dock id 7", start, "dock 7", "7", "3/2", 3, 3, 3, 0);
    row("dock id 8", start, "dock 8", "8", "4/2", 4, 4, 4, 0);
    row("dock id 9", start, "dock 9", "9", "9/2", 9, 9, 9, 0);
    row("dock id 10", start, "dock 10", "10", "5/2", 5, 5, 5, 0);
    row("dock id 11", start, "dock 11", "11", "6/2", 6, 6, 6, 0);
    row("dock id 12", start, "dock 12", "12", "7/2", 7, 7, 7, 0);
    row("dock id 13", start, "dock 13", "13", "8/2", 8, 8, 8, 0);
    row("dock id 14", start, "dock 14", "14", "12/2", 12, 12, 12, 0);
    row("dock id 15", start, "dock 15", "15", "11/2", 11, 11, 11, 0);
    row("dock id 16", start, "dock 16", "16", "15/2", 15, 15, 15, 0);
    row("dock id 17", start, "dock 17", "17", "32/2", 32, 32, 32, 0);
    row("dock id 18", start, "dock 18", "18", "14/2", 14, 14, 14, 0);
    row("dock id 19", start, "dock 19", "19", "22/2", 22, 22, 22, 0);
    row("dock id 20", start, "dock 20", "20", "23/2", 23, 23, 23, 0);
    row("dock id 21", start, "dock 21", "21", "16/2", 16, 16, 16, 0);
    row("dock id 22", start, "dock 22", "22", "17/2", 17, 17, 17, 0);
    row("dock id 23", start, "dock 23", "23", "18/2", 18, 18, 18, 0);
    row("dock id 24", start, "dock 24", "24", "19/2", 19, 19, 19, 0);
    row("dock id 25", start, "dock 25", "25", "20/2", 20, 20, 20, 0);
    row("dock id 26", start, "dock 26", "26", "10/2", 10, 10, 10, 0);
    row("dock id 27", start, "dock 27", "27", "", 2, 2, 2, 4);
    row("dock id 28", start, "dock 28", "28", "2/2", 0, 0, 2, 4);

    // An engine tool set from outside the dock: the dock shows it and sends
    // its id back, which makes it the current tool; the views are told
    // (new, new), as the engine holds the new tool before the id comes
    // back. Tools without a dock button send 28; 27 sends 27, which changes
    // nothing more; 33 has no dock tool. 27 and 33 stay the current tool.
    row("setCurrentTool 0", start, "set 0", "28", "0/0", 0, 0, 0, 4);
    row("setCurrentTool 1", start, "set 1", "1", "1/1", 1, 1, 1, 1);
    row("setCurrentTool 2", start, "set 2", "4", "2/2", 2, 2, 2, 4);
    row("setCurrentTool 3", start, "set 3", "7", "3/3", 3, 3, 3, 4);
    row("setCurrentTool 4", start, "set 4", "8", "4/4", 4, 4, 4, 4);
    row("setCurrentTool 5", start, "set 5", "10", "5/5", 5, 5, 5, 4);
    row("setCurrentTool 6", start, "set 6", "11", "6/6", 6, 6, 6, 4);
    row("setCurrentTool 7", start, "set 7", "12", "7/7", 7, 7, 7, 4);
    row("setCurrentTool 8", start, "set 8", "13", "8/8", 8, 8, 8, 4);
    row("setCurrentTool 9", start, "set 9", "9", "9/9", 9, 9, 9, 4);
    row("setCurrentTool 10", start, "set 10", "26", "10/10", 10, 10, 10, 4);
    row("setCurrentTool 11", start, "set 11", "15", "11/11", 11, 11, 11, 4);
    row("setCurrentTool 12", start, "set 12", "14", "12/12", 12, 12, 12, 4);
    row("setCurrentTool 13", start, "set 13", "28", "13/13", 0, 0, 13, 4);
    row("setCurrentTool 14", start, "set 14", "18", "14/14", 14, 14, 14, 4);
    row("setCurrentTool 15", start, "set 15", "16", "15/15", 15, 15, 15, 4);
    row("setCurrentTool 16", start, "set 16", "21", "16/16", 16, 16, 16, 4);
    row("setCurrentTool 17", start, "set 17", "22", "17/17", 17, 17, 17, 4);
    row("setCurrentTool 18", start, "set 18", "23", "18/18", 18, 18, 18, 4);
    row("setCurrentTool 19", start, "set 19", "24", "19/19", 19, 19, 19, 4);
    row("setCurrentTool 20", start, "set 20", "25", "20/20", 20, 20, 20, 4);
    row("setCurrentTool 21", start, "set 21", "28", "21/21", 0, 0, 21, 4);
    row("setCurrentTool 22", start, "set 22", "19", "22/22", 22, 22, 22, 4);
    row("setCurrentTool 23", start, "set 23", "20", "23/23", 23, 23, 23, 4);
    row("setCurrentTool 24", start, "set 24", "28", "24/24", 0, 0, 24, 4);
    row("setCurrentTool 25", start, "set 25", "28", "25/25", 0, 0, 25, 4);
    row("setCurrentTool 26", start, "set 26", "28", "26/26", 0, 0, 26, 4);
    row("setCurrentTool 27", start, "set 27", "27", "", 27, 2, 27, 4);
    row("setCurrentTool 28", start, "set 28", "2", "28/28", 28, 28, 28, 7);
    row("setCurrentTool 29", start, "set 29", "3", "29/29", 29, 29, 29, 10);
    row("setCurrentTool 30", start, "set 30", "5", "30/30", 30, 30, 30, 13);
    row("setCurrentTool 31", start, "set 31", "6", "31/31", 31, 31, 31, 16);
    row("setCurrentTool 32", start, "set 32", "17", "32/32", 32, 32, 32, 4);
    row("setCurrentTool 33", start, "set 33", "", "", 33, 2, 33, 4);

    // The tool held before the eyedropper (the pen) comes back after a
    // pick on any plane.
    const QString pick = pen + QStringLiteral("; eyedropper");
    row("colour picked on plane 0", pick, "pick 0", "7", "3/3", 3, 3, 3, 0);
    row("colour picked on plane 1", pick, "pick 1", "7", "3/3", 3, 3, 3, 0);
    row("colour picked on plane 2", pick, "pick 2", "7", "3/3", 3, 3, 3, 0);
    row("colour picked on plane 3", pick, "pick 3", "7", "3/3", 3, 3, 3, 0);
    row("colour picked on plane 4", pick, "pick 4", "7", "3/3", 3, 3, 3, 0);

    // Opening a popup gives up the tool once: setCurrentTool(0) shows no
    // tool in the dock; with the eyedropper held the dock answers with the
    // rectangular selection, which the engine, the window and the dock then
    // all hold.
    row("popup opened", pen, "popup 2", "28", "0/0", 0, 0, 0, 0);
    row("popup opened, eyedropper held", pen + QStringLiteral("; eyedropper"), "popup 2", "28 1", "0/0 1/0", 1, 1, 1,
        1);

    // "Proteggi Area" and "Inverti Selezione" take the protect or invert
    // value of the shape the dock's selection group holds; "Togli Selezione"
    // gives back its select value and its tool, which the dock shows.
    const QString rect = QStringLiteral("sub 0 1; drag");
    const QString ellipse = QStringLiteral("sub 0 2; drag");
    const QString circle = QStringLiteral("sub 0 3; drag");
    const QString free = QStringLiteral("sub 0 4; drag");
    const QString protect = QStringLiteral("; action Proteggi Area");
    const QString invert = QStringLiteral("; action Inverti Selezione");
    row("Proteggi Area, rectangle", rect, "action Proteggi Area", "", "", 1, 1, 1, 3);
    row("Inverti Selezione, rectangle", rect, "action Inverti Selezione", "", "", 1, 1, 1, 2);
    row("Proteggi Area, ellipse", ellipse, "action Proteggi Area", "", "", 28, 28, 28, 9);
    row("Inverti Selezione, ellipse", ellipse, "action Inverti Selezione", "", "", 28, 28, 28, 8);
    row("Proteggi Area, circle", circle, "action Proteggi Area", "", "", 29, 29, 29, 12);
    row("Inverti Selezione, circle", circle, "action Inverti Selezione", "", "", 29, 29, 29, 11);
    row("Proteggi Area, free-hand", free, "action Proteggi Area", "", "", 2, 2, 2, 6);
    row("Inverti Selezione, free-hand", free, "action Inverti Selezione", "", "", 2, 2, 2, 5);
    row("Togli Selezione, protected rectangle", rect + protect, "action Togli Selezione", "1", "1/1", 1, 1, 1, 1);
    row("Togli Selezione, inverted rectangle", rect + invert, "action Togli Selezione", "1", "1/1", 1, 1, 1, 1);
    row("Togli Selezione, protected ellipse", ellipse + protect, "action Togli Selezione", "2", "28/28", 28, 28, 28,
        7);
    row("Togli Selezione, inverted ellipse", ellipse + invert, "action Togli Selezione", "2", "28/28", 28, 28, 28, 7);
    row("Togli Selezione, protected circle", circle + protect, "action Togli Selezione", "3", "29/29", 29, 29, 29,
        10);
    row("Togli Selezione, inverted circle", circle + invert, "action Togli Selezione", "3", "29/29", 29, 29, 29, 10);
    row("Togli Selezione, protected free-hand", free + protect, "action Togli Selezione", "4", "2/2", 2, 2, 2, 4);
    row("Togli Selezione, inverted free-hand", free + invert, "action Togli Selezione", "4", "2/2", 2, 2, 2, 4);
    // The area of a colour has the free-hand shape; chosen while the area
    // is protected or inverted, it is what "Togli Selezione" gives back.
    row("Togli Selezione, protected free-hand, area of a colour chosen", free + protect + QStringLiteral("; sub 0 5"),
        "action Togli Selezione", "5", "30/30", 30, 30, 30, 13);
    row("Togli Selezione, inverted free-hand, area of a colour chosen", free + invert + QStringLiteral("; sub 0 5"),
        "action Togli Selezione", "5", "30/30", 30, 30, 30, 13);

    // Protected mode on gives up the tool; off changes none.
    row("protected mode on", pen, QString::fromUtf8("action Modalità Protetta"), "28", "0/0", 0, 0, 0, 0);
    row("protected mode off", pen + QString::fromUtf8("; action Modalità Protetta"),
        QString::fromUtf8("action Modalità Protetta"), "", "", 0, 0, 0, 0);

    // A derived plane draws with no tool but keeps the user's choice, which
    // comes back with the drawing planes; a tool chosen on another drawing
    // plane becomes the remembered one when it is allowed on the cylinder.
    // The views hear of no tool there (the colour-switch dialog closes).
    row("plane 5", pen, "plane 5", "28", "0/0", 3, 3, 0, 0);
    row("plane 5 and back", pen, "plane 5; plane 0", "28 7", "0/0 3/3", 3, 3, 3, 0);
    row("a tool chosen on plane 3, back to plane 0", pen + QStringLiteral("; plane 3; sub 2 0"), "plane 0", "10",
        "5/5", 5, 5, 5, 0);
}

void TstAppToolPath::choiceTravelsToTheViews()
{
    QFETCH(QString, setup);
    QFETCH(QString, choice);
    QFETCH(QString, ids);
    QFETCH(QString, changes);
    QFETCH(int, current);
    QFETCH(int, remembered);
    QFETCH(int, engine);
    QFETCH(int, area);

    run(setup);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy sent(dock(), &QDockGrhTools::signal_toolId);
    QSignalSpy told(main(), &QOrvandoMainWindow::signal_grhToolChanging);
    run(choice);
    if (QTest::currentTestFailed())
        return;

    QStringList sentIds;
    for (const QList<QVariant> &args : std::as_const(sent))
        sentIds << QString::number(args.at(0).toInt());
    QStringList pairs;
    for (const QList<QVariant> &args : std::as_const(told))
        pairs << QStringLiteral("%1/%2").arg(int(args.at(0).value<ToolsId>())).arg(int(args.at(1).value<ToolsId>()));
    const _TOOL_PARAMETERS *params = main()->grhToolsAppSettings()->toolParam();
    const QString got = QStringLiteral("ids \"%1\" changes \"%2\" current %3 remembered %4 engine %5 area %6")
                            .arg(sentIds.join(QLatin1Char(' ')), pairs.join(QLatin1Char(' ')))
                            .arg(main()->currentTool())
                            .arg(main()->toolState()->rememberedTool())
                            .arg(params->idTool)
                            .arg(params->areaOperation);
    const QString wanted = QStringLiteral("ids \"%1\" changes \"%2\" current %3 remembered %4 engine %5 area %6")
                               .arg(ids, changes)
                               .arg(current)
                               .arg(remembered)
                               .arg(engine)
                               .arg(area);
    QCOMPARE(got, wanted);
}

QTEST_MAIN(TstAppToolPath)
#include "tst_apptoolpath.moc"
