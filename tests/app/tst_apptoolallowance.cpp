// Which drawing tools a project lets the user hold, by its mode and the plane
// shown, and the tool the main window falls back to when the user switches
// planes or windows with a tool that is not allowed there.

#include "support/demowindow.h"
#include "support/mainwindowfixture.h"

#include "core/qorvandoprompt.h"
#include "drawingview/qprojectview.h"
#include "graphictools/qdlgtoolswitchcolor.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qdockcolorlabel.h"
#include "graphictools/qdockgrhtools.h"
#include "projectsetup/qdlgnewproject.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "qprojectscheme.h"
#include "tools.h"

#include <QAction>
#include <QComboBox>
#include <QSet>
#include <QFile>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Both ends are included, so range(16, 20) gives 16, 17, 18, 19, 20; a `to` below `from` gives an
// empty list.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

// Engine tools of the cylinder plane of a protected project or one under SCS control.
QList<int> restrictedTools()
{
    // QList's << takes a single id or a whole list, so this adds up to 1-10, 14, 16-20, 22, 23 and
    // 28-30. Left out are 11-13, 15, 21, 24-27, 31 and 32. Ids 12 and 15 come back in the
    // "protected area" row, which appends them itself.
    return range(1, 10) << 14 << range(16, 20) << 22 << 23 << 28 << 29 << 30;
}

// Engine ids expected for a plain project, the same list for the cylinder and the shape plane.
// Against restrictedTools() it gains 12, 15 and 31 and loses 4, 6-9, 14 and 16-20, so neither list
// contains the other.
const QList<int> kFreeTools = {1, 2, 3, 5, 10, 12, 15, 22, 23, 28, 29, 30, 31};

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each one the rows of the
// slot with the same name plus _data. One main window, started by m_demo, serves them all: each
// test opens the demo project anew, brings it to a mode, plane or selection, then compares what
// the engine, the tool memory and the dock hold. Whatever a test changes outside its project, such
// as an open dialog, a prompt hook or a second window, it has to undo before it ends.
class TstAppToolAllowance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void allowedByModeAndPlane_data();
    void allowedByModeAndPlane();
    void selectionToolStartsFromResetArea();
    void planeSwitchReplacesForbiddenTool();
    void windowSwitchFallsBackToRememberedTool();
    void ranksAndDrawingSizeFollowTheMode_data();
    void ranksAndDrawingSizeFollowTheMode();
    void colourSwitchHoldsTheDrawing();
    void colourSwitchEndsOnDerivedPlanes_data();
    void colourSwitchEndsOnDerivedPlanes();
    // Declared apart from its test, which is harmless: Qt Test pairs the two by name and does not
    // run a _data slot as a test.
    void drawingSizeKeptWhenTheSchemeSplitsIt_data();
    void colourActionIconsShowMarkedColours_data();
    void colourActionIconsShowMarkedColours();
    void protectedProjectDrawsWithItsOwnColours_data();
    void protectedProjectDrawsWithItsOwnColours();
    void typedTextTakesNoControlKeys();
    void drawingSizeKeptWhenTheSchemeSplitsIt();

private:
    QOrvandoMainWindow *main() const { return m_demo.window(); }
    // Asked of the fixture at each call, because the answer changes:
    // windowSwitchFallsBackToRememberedTool() gets another window from it after loading a second
    // project.
    QProjectChildWindow *active() const { return m_demo.active(); }
    bool showPlane(int plane);
    // The id the drawing engine works with. The tool is also held in toolState()->rememberedTool()
    // and in the dock's m_nToolId, and the tests compare these separately since they can differ.
    // The dock has its own numbers, the ones pickTool() takes: 7 goes with ToolsId_Pen, 16 with
    // ToolsId_SwitchColor, 18 with ToolsId_Text.
    int engineTool() { return main()->grhToolsAppSettings()->toolParam()->idTool; }

    testsupport::DemoWindow m_demo;
    // Holds the project files the tests write. It lasts for the whole run, so a file name used
    // twice meets the earlier file; QTemporaryDir removes the directory when the test object goes.
    QTemporaryDir m_dir;
};

void TstAppToolAllowance::initTestCase()
{
    // A failure in initTestCase() keeps Qt Test from running the test functions, so none of them
    // has to check the window or the directory again.
    QVERIFY(m_demo.start());
    QVERIFY(m_dir.isValid());
}

void TstAppToolAllowance::cleanupTestCase()
{
    m_demo.stop();
}

bool TstAppToolAllowance::showPlane(int plane)
{
    // As the plane buttons of the window's title strip do.
    return QMetaObject::invokeMethod(active(), "slotActionDrawView", Q_ARG(enProjViewPlane, enProjViewPlane(plane)))
           && active()->currentPlane() == plane;
}

void TstAppToolAllowance::allowedByModeAndPlane_data()
{
    // The test compares this text with its known modes. "plain" matches none of them and leaves
    // the project as opened; a misspelt mode would silently run as plain too.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("plane");
    QTest::addColumn<QList<int>>("allowed");

    QTest::newRow("plain cylinder") << "plain" << 0 << kFreeTools;
    QTest::newRow("plain shape plane") << "plain" << 3 << kFreeTools;
    QTest::newRow("plain stitch plane") << "plain" << 5 << QList<int>();
    QTest::newRow("protected cylinder") << "protected" << 0 << restrictedTools();
    QTest::newRow("protected knit plane") << "protected" << 1 << QList<int>();
    // Filling and switching colours come with a protected area.
    QTest::newRow("protected area") << "protect area" << 0 << (restrictedTools() << 12 << 15);
    QTest::newRow("SCS control cylinder") << "scs" << 0 << restrictedTools();
    QTest::newRow("SCS control map plane") << "scs" << 2 << QList<int>();
    QTest::newRow("free commands cylinder") << "free commands" << 0 << range(1, 32);
    QTest::newRow("free commands knit plane") << "free commands" << 1 << range(1, 32);
}

void TstAppToolAllowance::allowedByModeAndPlane()
{
    QFETCH(QString, mode);
    QFETCH(int, plane);
    QFETCH(QList<int>, allowed);

    QVERIFY(m_demo.open());
    QProjectChildWindow *w = active();
    QProjectDoc *doc = w->projectDoc();
    if (mode == QLatin1String("protected") || mode == QLatin1String("protect area")) {
        // The command is a toggle, so this relies on the demo opening unprotected; the check below
        // it would catch the opposite.
        main()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
        QVERIFY(doc->isProtectedMode());
    } else if (mode == QLatin1String("scs")) {
        doc->refScs()->setModeControl(true);
        QVERIFY(doc->scsIsModeControl());
    } else if (mode == QLatin1String("free commands")) {
        w->snapshotFreeModeDoc();
        QVERIFY(w->enterFreeMode(false, true));
        QVERIFY(doc->isFreeCmdMode());
    }
    if (mode == QLatin1String("protect area")) {
        // The order is fixed: the area is selected first, then the menus are refreshed so that the
        // action's enabled state reflects the selection, and only then is the command triggered.
        // The isEnabled() check shows that a user could have chosen it too.
        m_demo.selectRect(QPoint(2, 2), QPoint(8, 8));
        QVERIFY(main()->controlPointsState() != 0);
        main()->updateMenus(true);
        QAction *protect = main()->actionByText(QStringLiteral("Proteggi Area"));
        QVERIFY(protect->isEnabled());
        protect->trigger();
        QVERIFY(main()->isProtectAreaActive());
    }
    // Done after the mode is set, since the area to protect is selected on the plane the project
    // opens on. Rows for plane 0 make no switch and rely on the project opening on the cylinder.
    if (plane != 0)
        QVERIFY(showPlane(plane));

    // QCOMPARE compares lists position by position, and `got` is filled in ascending order by the
    // loop.
    std::sort(allowed.begin(), allowed.end());
    QList<int> got;
    // Both ends of the id range are asked, so ToolsId_None would show up in `got` if it were
    // reported as allowed. The question can have an effect: for ToolsId_SelectEllipse it drops the
    // selected area, as selectionToolStartsFromResetArea() shows, so the loop has to come after
    // everything that needs the selection.
    for (int tool = ToolsId_None; tool <= ToolsId_FillUserPattern; ++tool)
        if (main()->isToolAllowed(tool))
            got << tool;
    QCOMPARE(got, allowed);
}

void TstAppToolAllowance::selectionToolStartsFromResetArea()
{
    QVERIFY(m_demo.open());
    m_demo.selectRect(QPoint(2, 2), QPoint(8, 8));
    QVERIFY(main()->controlPointsState() != 0);
    // The rectangular selection keeps the area; the other selections start anew.
    QVERIFY(main()->isToolAllowed(ToolsId_SelectRect));
    QVERIFY(main()->controlPointsState() != 0);
    QVERIFY(main()->isToolAllowed(ToolsId_SelectEllipse));
    QCOMPARE(main()->controlPointsState(), 0);
}

void TstAppToolAllowance::planeSwitchReplacesForbiddenTool()
{
    QVERIFY(m_demo.open());
    main()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
    QDockGrhTools *dock = main()->dockGrhTools();
    m_demo.pickTool(18); // text, allowed on the protected cylinder only
    QCOMPARE(engineTool(), int(ToolsId_Text));
    QCOMPARE(main()->toolState()->rememberedTool(), int(ToolsId_Text));

    QVERIFY(showPlane(1));
    // All three holders of the tool have to be emptied together. If the remembered tool stayed at
    // text, a later fallback could bring back a tool this plane forbids.
    QCOMPARE(engineTool(), int(ToolsId_None));
    QCOMPARE(main()->toolState()->rememberedTool(), int(ToolsId_None));
    QCOMPARE(dock->m_nToolId, int(QDockGrhTools::kNoTool));
    QVERIFY(!dock->textButton()->isChecked());

    // Unprotected, the pen is allowed on every drawing plane and stays.
    main()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
    QVERIFY(!active()->projectDoc()->isProtectedMode());
    QVERIFY(showPlane(0));
    m_demo.pickTool(7);
    QVERIFY(showPlane(2));
    QCOMPARE(engineTool(), int(ToolsId_Pen));
    QCOMPARE(dock->m_nToolId, 7);
}

void TstAppToolAllowance::windowSwitchFallsBackToRememberedTool()
{
    QVERIFY(m_demo.open());
    QProjectChildWindow *first = active();
    QDockGrhTools *dock = main()->dockGrhTools();
    m_demo.pickTool(7); // the pen on the cylinder: remembered
    QVERIFY(showPlane(1));
    m_demo.pickTool(8); // the straight line, picked on the knit plane
    QCOMPARE(engineTool(), int(ToolsId_Line));
    // Picking the line on the knit plane changes the engine's tool but not the remembered one.
    // This difference is what the rest of the test depends on: with both at the line, there would
    // be no pen to fall back to.
    QCOMPARE(main()->toolState()->rememberedTool(), int(ToolsId_Pen));

    // A second project on its cylinder plane: the line is not allowed there,
    // the pen the user last held on a cylinder comes back, in the dock too.
    const QString copy = m_dir.filePath(QStringLiteral("Second.orv"));
    // QFile::copy refuses to overwrite, so a leftover copy has to go first. The result is ignored
    // because normally there is nothing to remove.
    QFile::remove(copy);
    QVERIFY(QFile::copy(first->currentFile(), copy));
    main()->loadProject(QOrvandoCom::projectFilesExt(), copy);
    QProjectChildWindow *second = active();
    QVERIFY(second && second != first);
    QVERIFY(testsupport::activateSubWindow(main(), second));
    // The first window is still on plane 1, so activating this one changes the plane in view from
    // knit to cylinder without any plane button.
    QCOMPARE(second->currentPlane(), 0);
    QCOMPARE(engineTool(), int(ToolsId_Pen));
    QCOMPARE(main()->currentTool(), int(ToolsId_Pen));
    QCOMPARE(dock->m_nToolId, 7);
    // The flag is cleared first so that the copy closes as an unchanged project.
    second->setModified(false, 0);
    main()->closeProject();
    // Objects given to deleteLater() are destroyed only when such events are delivered. Sending
    // them here removes what the close left pending before the next test opens its project.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstAppToolAllowance::ranksAndDrawingSizeFollowTheMode_data()
{
    QTest::addColumn<bool>("protectedMode");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("enabled");

    // The rows amount to: enabled when not protected, or when the commands are confirmed and
    // nothing is modified. "protected, modified" is true, true, true and so gives false, while
    // "plain, modified" stays true because the other two columns count only under protection.
    QTest::newRow("plain") << false << true << false << true;
    QTest::newRow("plain, commands not confirmed") << false << false << false << true;
    QTest::newRow("plain, modified") << false << true << true << true;
    QTest::newRow("protected") << true << true << false << true;
    QTest::newRow("protected, commands not confirmed") << true << false << false << false;
    QTest::newRow("protected, modified") << true << true << true << false;
}

void TstAppToolAllowance::ranksAndDrawingSizeFollowTheMode()
{
    QFETCH(bool, protectedMode);
    QFETCH(bool, confirmed);
    QFETCH(bool, modified);
    QFETCH(bool, enabled);

    QVERIFY(m_demo.open());
    QProjectDoc *doc = active()->projectDoc();
    // Makes sure the rows start from confirmed commands, so that clearing the status further down
    // really changes something.
    QVERIFY(doc->hasProjectCommandConfirmed());
    if (protectedMode) {
        main()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
        QVERIFY(doc->isProtectedMode());
        // Whatever the mode switch did to the modified flag is wiped here, so that only the
        // `modified` column decides it.
        active()->setModified(false, 0);
    }
    if (modified) {
        // A real edit rather than a set flag: one pen point at (3, 3), pressed, released and then
        // confirmed. The isModified() check guards against a stroke that left no change, which
        // would turn the row into its unmodified twin.
        m_demo.pickTool(7);
        m_demo.mouse(QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
        m_demo.mouse(QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
        active()->projectView()->confirmPen(0);
        QVERIFY(active()->isModified());
    }
    if (!confirmed)
        doc->clearProjectStatus(QProjectDoc::StatusCommand);
    // The buttons' enabled state is refreshed here, after the mode, the edit and the status are
    // all in place.
    main()->updateMenus(true);
    QCOMPARE(main()->dockGrhTools()->groupButton(QDockGrhTools::eGroupResize)->isEnabled(), enabled);
}

void TstAppToolAllowance::colourSwitchHoldsTheDrawing()
{
    QVERIFY(m_demo.open());
    QAction *newProject = main()->actionByText(QStringLiteral("Nuovo Progetto"));
    // Checked before the tool is picked, so that the disabled state below can be put down to the
    // colour switch.
    QVERIFY(newProject->isEnabled());
    m_demo.pickTool(16);
    QDlgToolSwitchColor *dialog = main()->switchColorDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(!newProject->isEnabled());

    // "Esci" ends the tool: the dock shows the rectangular selection in use.
    auto *exit = dialog->findChild<QPushButton *>(QStringLiteral("butExit"));
    QVERIFY(exit);
    exit->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(newProject->isEnabled());
    QCOMPARE(engineTool(), int(ToolsId_SelectRect));
    QCOMPARE(main()->dockGrhTools()->m_nToolId, 1);
    QVERIFY(main()->dockGrhTools()->groupButton(QDockGrhTools::eGroupSelection)->isChecked());
}

// The stitch, yarn-guide and simulation planes take no drawing tool: the
// colour switch ends there, its dialog with it, and comes back with the
// drawing plane it was chosen on.
void TstAppToolAllowance::colourSwitchEndsOnDerivedPlanes_data()
{
    QTest::addColumn<int>("from"); // the drawing plane the tool is chosen on
    QTest::addColumn<int>("plane");
    QTest::addColumn<bool>("byButton"); // the plane's button is offered while the dialog is up
    QTest::newRow("stitch plane") << 0 << 5 << false;
    QTest::newRow("yarn-guide plane") << 0 << 6 << false;
    QTest::newRow("VellSim from VellKnit") << 1 << 4 << true;
}

void TstAppToolAllowance::colourSwitchEndsOnDerivedPlanes()
{
    QFETCH(int, from);
    QFETCH(int, plane);
    QFETCH(bool, byButton);
    QVERIFY(m_demo.open());
    QDockGrhTools *dock = main()->dockGrhTools();
    // The starting plane is chosen while its button is still free, before the dialog opens.
    if (from != 0) {
        active()->titleStrip()->planeButton(from)->click();
        QCOMPARE(active()->currentPlane(), from);
    }
    m_demo.pickTool(16);
    QDlgToolSwitchColor *dialog = main()->switchColorDialog();
    QVERIFY(dialog->isVisible());

    QPushButton *button = active()->titleStrip()->planeButton(plane);
    // Checked in both directions. It also decides the route below: click() on a disabled button
    // does nothing, so the rows with false have to call the slot through showPlane().
    QCOMPARE(button->isEnabled(), byButton);
    if (byButton) {
        button->click();
        QCOMPARE(active()->currentPlane(), plane);
    } else {
        // The dialog holds the title strip's stitch and yarn-guide buttons;
        // the plane switch itself, as those buttons call it.
        QVERIFY(showPlane(plane));
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(engineTool(), int(ToolsId_None));
    QCOMPARE(dock->m_nToolId, int(QDockGrhTools::kNoTool));

    // Back on the drawing plane, as the user presses its button.
    active()->titleStrip()->planeButton(from)->click();
    QCOMPARE(active()->currentPlane(), from);
    // The tool was dropped on the derived plane, yet engine, dock and dialog all have to return
    // without a new pick.
    QCOMPARE(engineTool(), int(ToolsId_SwitchColor));
    QCOMPARE(dock->m_nToolId, 16);
    QVERIFY(dialog->isVisible());
    // Ends the tool, so that the shared window goes to the next row without the dialog holding its
    // actions.
    dialog->findChild<QPushButton *>(QStringLiteral("butExit"))->click();
    QVERIFY(!dialog->isVisible());
}

void TstAppToolAllowance::drawingSizeKeptWhenTheSchemeSplitsIt_data()
{
    // Scheme items as (first, last) clusters; a last of 0 means the drawing's last
    // cluster; (-1, -1) keeps the demo project's own scheme.
    QTest::addColumn<QList<QPoint>>("items");
    QTest::addColumn<bool>("sizeTool");

    QTest::newRow("the demo's own scheme") << QList<QPoint>{{-1, -1}} << false; // clusters 12 to 14
    QTest::newRow("no item") << QList<QPoint>() << true;
    QTest::newRow("one item over the whole drawing") << QList<QPoint>{{1, 0}} << true;
    QTest::newRow("one item from the second cluster") << QList<QPoint>{{2, 3}} << false;
    QTest::newRow("one item short of the top") << QList<QPoint>{{1, 2}} << false;
    QTest::newRow("two items") << QList<QPoint>{{1, 1}, {3, 4}} << false;
}

void TstAppToolAllowance::drawingSizeKeptWhenTheSchemeSplitsIt()
{
    QFETCH(QList<QPoint>, items);
    QFETCH(bool, sizeTool);

    QVERIFY(m_demo.open());
    QProjectDoc *doc = active()->projectDoc();
    QProjectScheme *scheme = doc->refScheme();
    // value(0) returns a default QPoint(0, 0) for an empty list, so the "no item" row is safely
    // told apart from the (-1, -1) marker.
    const bool demoScheme = items.value(0) == QPoint(-1, -1);
    if (!demoScheme) {
        // The demo's own items out first, as the scheme view deletes them.
        for (const QProjectScheme::Range &item : scheme->listItems(QProjectScheme::SchemeDraw))
            scheme->removeItem(item);
        QVERIFY(scheme->listItems(QProjectScheme::SchemeDraw).isEmpty());
    }
    const int clusters = doc->getHeight() / scheme->linesPerCluster;
    // The rows name clusters up to 4, and "short of the top" needs clusters above its last one, 2;
    // a smaller drawing would change what the rows mean.
    QVERIFY(clusters >= 4);
    for (const QPoint &item : items)
        if (!demoScheme)
            QVERIFY(scheme->addItem(item.x(), item.y() ? item.y() : clusters, scheme->defaultItemId, false));
    main()->updateMenus(true);
    QDockGrhTools *dock = main()->dockGrhTools();
    // The first entry of the resize popup stays enabled in every row; only the second depends on
    // the scheme. It is offered when there is no item, or when a single item runs from cluster 1
    // to the last.
    QVERIFY(dock->popupButton(QDockGrhTools::eGroupResize, 0)->isEnabled());
    QCOMPARE(dock->popupButton(QDockGrhTools::eGroupResize, 1)->isEnabled(), sizeTool);
}

void TstAppToolAllowance::colourActionIconsShowMarkedColours_data()
{
    QTest::addColumn<int>("modifier"); // the click on a colour of the cylinder bar
    QTest::addColumn<QString>("protectIcon");
    QTest::addColumn<QString>("transparentIcon");

    QTest::newRow("nothing marked") << int(Qt::NoModifier) << "ColoriP.png" << "ColoriT.png";
    QTest::newRow("Ctrl: a protected colour") << int(Qt::ControlModifier) << "ColoriPExist.png" << "ColoriT.png";
    QTest::newRow("Shift: a transparent colour") << int(Qt::ShiftModifier) << "ColoriP.png" << "ColoriTExist.png";
}

void TstAppToolAllowance::colourActionIconsShowMarkedColours()
{
    QFETCH(int, modifier);
    QFETCH(QString, protectIcon);
    QFETCH(QString, transparentIcon);

    QVERIFY(m_demo.open());
    QDockColor *bar = main()->dockColor(0);
    QVERIFY(bar);
    QDockColorButton *colour = nullptr;
    for (QDockColorButton *b : bar->buttons())
        if (b->indexColor() == 3)
            colour = b;
    QVERIFY(colour);
    // The demo marks colours of its own: the user takes those marks away first.
    QList<QPair<QDockColorButton *, Qt::KeyboardModifier>> demoMarks;
    for (QDockColorButton *b : bar->buttons()) {
        if (b->indexColor() == 255)
            continue;
        if (b->styleFlags() & QDockColorButton::eProtected)
            demoMarks.append({b, Qt::ControlModifier});
        if (b->styleFlags() & QDockColorButton::eTransparent)
            demoMarks.append({b, Qt::ShiftModifier});
    }
    for (const auto &mark : demoMarks)
        QTest::mouseClick(mark.first, Qt::LeftButton, mark.second);
    main()->updateMenus(true);
    QVERIFY(!bar->hasButtonWithFlags(QDockColorButton::eProtected | QDockColorButton::eTransparent));
    if (modifier != Qt::NoModifier)
        QTest::mouseClick(colour, Qt::LeftButton, Qt::KeyboardModifiers(modifier));
    main()->updateMenus(true);

    // QIcon has no comparison of its own, so both icons are rendered at the same size and their
    // pixels compared.
    auto pixels = [](const QIcon &icon) { return icon.pixmap(QSize(32, 32)).toImage(); };
    const QString dir = QStringLiteral(":/Orvando/Resources/");
    QCOMPARE(pixels(main()->actionByText(QStringLiteral("Proteggi Colori"))->icon()), pixels(QIcon(dir + protectIcon)));
    QCOMPARE(pixels(main()->actionByText(QStringLiteral("Trasparenza"))->icon()), pixels(QIcon(dir + transparentIcon)));
    // The same clicks put the marks back as they were.
    if (modifier != Qt::NoModifier)
        QTest::mouseClick(colour, Qt::LeftButton, Qt::KeyboardModifiers(modifier));
    for (const auto &mark : demoMarks)
        QTest::mouseClick(mark.first, Qt::LeftButton, mark.second);
}

// Defines main() with the application object. It can stand before the last tests because Qt Test
// finds them through the class's meta-object, not by their place in the file.
QTEST_MAIN(TstAppToolAllowance)
// A project that becomes protected, by the command or as a new size, shows
// only the colours its drawing uses, and its current colours are among them:
// the first colour of the bar that the drawing uses, the background's 0 aside.
void TstAppToolAllowance::protectedProjectDrawsWithItsOwnColours_data()
{
    QTest::addColumn<bool>("newSize");
    QTest::newRow("protection switched on") << false;
    QTest::newRow("new size") << true;
}

void TstAppToolAllowance::protectedProjectDrawsWithItsOwnColours()
{
    QFETCH(bool, newSize);
    QVERIFY(m_demo.open());
    if (newSize) {
        const QString target = m_dir.filePath(QStringLiteral("Rombi-15.orv"));
        // Answers the save prompt with the target path and any other prompt with an invalid
        // QVariant. The path is captured by value, so the hook does not depend on this block's
        // variable.
        QOrvandoPrompt::setTestHook([target](const QOrvandoPromptRequest &r) {
            return r.kind == QOrvandoPromptRequest::eSaveFile ? QVariant(target) : QVariant();
        });
        // Plays the user in the new-project dialog: picks diameter 15, presses OK and hands back
        // the dialog's result. Both hooks have to be in place before the command is triggered.
        QDlgNewProject::setTestHook([](QDlgNewProject &d) {
            auto *diameter = d.findChild<QComboBox *>(QStringLiteral("m_cmbDiametro"));
            diameter->setCurrentIndex(diameter->findText(QStringLiteral("15")));
            d.findChild<QPushButton *>(QStringLiteral("m_btnOk"))->click();
            return d.result();
        });
        main()->actionByText(QStringLiteral("Crea nuova taglia"))->trigger();
        // The dialog hook is removed, but the prompt hook is replaced by one that gives every
        // request an invalid QVariant, so no later prompt receives this test's path.
        QDlgNewProject::setTestHook(nullptr);
        QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
        QCOMPARE(active()->currentFile(), target);
    } else {
        main()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
    }
    QVERIFY(active()->projectDoc()->isProtectedMode());

    const QImage picture = m_demo.plane(0);
    QSet<int> used;
    // Collects the palette indexes in the picture, not its colours. They are matched against
    // indexColor() below, so two cells of equal colour are still told apart.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            used << picture.pixelIndex(x, y);
    QDockColor *bar = main()->dockColor(0);
    QList<QDockColorButton *> cells(bar->buttons().begin(), bar->buttons().end());
    // Puts the cells in reading order, row before column, so (0, 5) comes before (1, 0). "First
    // colour of the bar" then does not depend on the order buttons() returns.
    std::sort(cells.begin(), cells.end(), [](QDockColorButton *a, QDockColorButton *b) {
        return std::make_pair(a->row(), a->column()) < std::make_pair(b->row(), b->column());
    });
    QDockColorButton *first = nullptr, *unused = nullptr;
    for (QDockColorButton *cell : cells) {
        if (!first && cell->indexColor() != 0 && used.contains(cell->indexColor()))
            first = cell;
        if (!unused && !used.contains(cell->indexColor()))
            unused = cell;
    }
    QVERIFY(first && unused);
    // fromRgb() ignores the alpha byte and makes the colour opaque, so it can be compared with
    // pixels read from a grabbed widget.
    const QRgb colour = QColor::fromRgb(first->rgb()).rgb();

    // Both squares of the bar show it; the engine draws with it.
    QDockColorLabel *label = bar->colorLabel();
    const QImage shot = label->grab().toImage();
    // The point lies 44 pixels down a band 48 high, centred in the label: at a height of 60 this
    // is (60 - 48) / 2 + 44 = 50. The two samples are taken at x = 10 and at 50 from the right
    // edge.
    const int y = (label->height() - 48) / 2 + 44;
    QCOMPARE(QColor(shot.pixel(6 + 4, y)).rgb(), colour);
    QCOMPARE(QColor(shot.pixel(label->width() - 54 + 4, y)).rgb(), colour);
    const _TOOL_PARAMETERS *p = main()->grhToolsAppSettings()->toolParam();
    QCOMPARE(int(p->frgndColorIndex[0]), int(first->indexColor()));
    QCOMPARE(int(p->bkgndColorIndex[0]), int(first->indexColor()));
    // A colour the drawing does not use is an empty outline.
    const QImage blank = unused->grab().toImage();
    QVERIFY(QColor(blank.pixel(blank.width() / 2, blank.height() / 2)).rgb() != QColor::fromRgb(unused->rgb()).rgb());
    // The counterpart of the check above it: the same centre pixel is filled for a used colour, so
    // the empty cell is not just a matter of where the pixel is taken.
    QVERIFY(QColor(first->grab().toImage().pixel(first->width() / 2, first->height() / 2)).rgb() == colour);
}

#include "tst_apptoolallowance.moc"

void TstAppToolAllowance::typedTextTakesNoControlKeys()
{
    // A control key held with a letter is a command, never a letter of the
    // text: "AB" typed with Ctrl+J between them draws as "AB" does.
    auto typed = [this](bool control) {
        QImage drawn;
        if (!m_demo.open())
            return drawn;
        main()->actionByText(QStringLiteral("Modalità Protetta"))->trigger();
        m_demo.pickTool(18);
        // The text tool is allowed only under protection here; if the pick did not take, the keys
        // would go to some other tool.
        if (engineTool() != int(ToolsId_Text))
            return drawn;
        const QImage before = m_demo.plane(0);
        m_demo.mouse(QEvent::MouseButtonPress, QPoint(10, 40), Qt::LeftButton, Qt::LeftButton);
        m_demo.mouse(QEvent::MouseButtonRelease, QPoint(10, 40), Qt::LeftButton, Qt::NoButton);
        QTest::keyClick(m_demo.view(), Qt::Key_A, Qt::ShiftModifier);
        if (control)
            QTest::keyClick(m_demo.view(), Qt::Key_J, Qt::ControlModifier);
        QTest::keyClick(m_demo.view(), Qt::Key_B, Qt::ShiftModifier);
        // Return comes before the plane is read, so the picture is taken with the entry finished.
        QTest::keyClick(m_demo.view(), Qt::Key_Return);
        drawn = m_demo.plane(0);
        // An unchanged plane is reported as null. Otherwise two runs that both drew nothing would
        // compare equal and the test would pass.
        if (drawn == before)
            drawn = QImage();
        return drawn;
    };
    const QImage plain = typed(false);
    QVERIFY2(!plain.isNull(), "the text tool drew nothing");
    const QImage withControl = typed(true);
    QVERIFY(!withControl.isNull());
    QVERIFY(withControl == plain);
    active()->setModified(false, 0);
}
