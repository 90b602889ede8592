// Two projects open, a tool or dialog of the main window at work on one of
// them, and the other brought to the front: the tool ends in the window it
// was opened for, which keeps its drawing as it was and stays unmodified;
// the window in front is not touched and does not inherit it. The rotation
// dialog, the one the users met first: a quarter turn and OK after the
// switch, or on an area of the window now in front, turn that window's
// drawing alone.

#include "support/demomachine.h"
#include "support/demowindow.h"
#include "support/eventloop.h"
#include "support/mainwindowfixture.h"
#include "support/onscreen.h"

#include "drawingview/qprojectview.h"
#include "graphictools/qdlggrhoptcoordinate.h"
#include "graphictools/qdlggrhoptruota.h"
#include "graphictools/qdlgtoolswitchcolor.h"
#include "graphictools/qdockcolor.h"
#include "graphictools/qdockcolorbutton.h"
#include "graphictools/qmapdockcolor.h"
#include "graphictools/qmapdockcolors.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qmachineinfo.h"
#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qwgtcolorass.h"
#include "tools.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <functional>

class TstAppWindowTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rotationTurnsOnlyItsWindow_data();
    void rotationTurnsOnlyItsWindow();
    void toolEndsWithItsWindow_data();
    void toolEndsWithItsWindow();

private:
    QOrvandoMainWindow *window() const { return m_demo.window(); }
    QAction *act(const char *text) const { return window()->actionByText(QString::fromUtf8(text)); }
    QProjectChildWindow *open(const QString &path);
    // Brings `target` to the front the way `how` names (bringToFront).
    bool switchTo(const QString &how, QProjectChildWindow *target);
    // What the active window's view shows of the cells inside the selected
    // area (off its outline and handles).
    QImage shownInside() const;
    // The colour bar's cell of a palette index of the cylinder.
    QDockColorButton *cellOf(int index) const;

    testsupport::DemoWindow m_demo;
    QString m_fileA;
    QString m_fileB;
    QProjectChildWindow *m_a = nullptr;
    QProjectChildWindow *m_b = nullptr;
};

namespace {

// The area selected in each window: the purple and orange stripes at the
// top and the first row of diamonds, which a quarter turn or a translation
// puts elsewhere.
const QRect kArea(QPoint(3, 1), QPoint(56, 56));

} // namespace

void TstAppWindowTools::initTestCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setLanguage(0); // no chooser at the window's start
    QVERIFY(m_demo.start());
    const QString demo = m_demo.file();
    QVERIFY2(QFileInfo(demo).isFile(), qPrintable(demo));
    m_fileA = demo.left(demo.size() - 4) + QStringLiteral("-A.orv");
    m_fileB = demo.left(demo.size() - 4) + QStringLiteral("-B.orv");
}

void TstAppWindowTools::cleanupTestCase()
{
    m_demo.stop();
}

void TstAppWindowTools::init()
{
    // Two fresh copies of the demo project, A in front.
    for (const QString &file : {m_fileA, m_fileB}) {
        QFile::remove(file);
        QVERIFY(QFile::copy(m_demo.file(), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    m_b = open(m_fileB);
    QVERIFY(m_b);
    m_a = open(m_fileA);
    QVERIFY(m_a && m_a != m_b);
    QCOMPARE(m_demo.active(), m_a);
}

void TstAppWindowTools::cleanup()
{
    if (QDlgGrhOptRuota *dialog = window()->rotationDialog(); dialog && dialog->isVisible())
        dialog->closeRotation(false);
    if (QDlgGrhOptCoordinate *dialog = window()->coordinateDialog(); dialog && dialog->isVisible())
        dialog->onClickedButExit();
    if (QDlgToolSwitchColor *dialog = window()->switchColorDialog(); dialog && dialog->isVisible())
        dialog->onButExitClicked();
    while (QProjectChildWindow *w = m_demo.active()) {
        w->setModified(false, 0);
        window()->closeProject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(window()->mdiArea()->subWindowList().isEmpty());
    // A row that failed leaves no area operation to the next one.
    window()->uncheckAreaOperations();
    act("Togli Selezione")->setChecked(true);
    m_a = m_b = nullptr;
}

QProjectChildWindow *TstAppWindowTools::open(const QString &path)
{
    window()->loadProject(QOrvandoCom::projectFilesExt(), path);
    QProjectChildWindow *w = m_demo.active();
    if (!w || w->currentFile() != path || !testsupport::activateSubWindow(window(), w))
        return nullptr;
    w->setZoomLevel(testsupport::DemoWindow::kZoom);
    w->projectView()->horizontalScrollBar()->setValue(0);
    w->projectView()->verticalScrollBar()->setValue(0);
    return w;
}

bool TstAppWindowTools::switchTo(const QString &how, QProjectChildWindow *target)
{
    return testsupport::bringToFront(window(), how, target);
}

QImage TstAppWindowTools::shownInside() const
{
    QProjectView *view = m_demo.view();
    view->viewport()->repaint();
    return testsupport::shownCells(view, testsupport::DemoWindow::kZoom, kArea.adjusted(3, 3, -3, -3));
}

QDockColorButton *TstAppWindowTools::cellOf(int index) const
{
    const QMachineInfo *info = m_a->projectDoc()->refMachineInfo();
    QMapDockColor *map = window()->mapDockColorsProject()->find(info->getMachineName(), info->nameCfgNoDescription());
    return map ? map->buttonById(0, quint8(index)) : nullptr;
}

// The rotation dialog opened on A, then B in front. The user who goes on
// with the dialog (while it is there) turns a quarter and presses OK; or
// selects an area of B, opens "Ruota" there and does the same. A keeps its
// drawing and stays unmodified; the second way turns B's area alone.
void TstAppWindowTools::rotationTurnsOnlyItsWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("areaOfB");
    QTest::newRow("the tab, a quarter turn and OK") << "tab" << false;
    QTest::newRow("Prossima, a quarter turn and OK") << "next" << false;
    QTest::newRow("the Finestra menu, a quarter turn and OK") << "menu" << false;
    QTest::newRow("the tab, an area of B turned") << "tab" << true;
    QTest::newRow("Prossima, an area of B turned") << "next" << true;
}

void TstAppWindowTools::rotationTurnsOnlyItsWindow()
{
    QFETCH(QString, how);
    QFETCH(bool, areaOfB);
    QDlgGrhOptRuota *dialog = window()->rotationDialog();
    QVERIFY(dialog && !dialog->isVisible());
    QVERIFY(switchTo(how, m_b));
    m_demo.selectRect(kArea.topLeft(), kArea.bottomRight());
    const QImage bBefore = shownInside();
    const QImage bPlane = m_demo.plane();
    QVERIFY(switchTo(how, m_a));
    m_demo.selectRect(kArea.topLeft(), kArea.bottomRight());
    const QImage aBefore = shownInside();
    const QImage aPlane = m_demo.plane();
    QVERIFY(!aBefore.isNull() && !bBefore.isNull());

    act("Ruota")->trigger();
    QVERIFY(dialog->isVisible());
    QVERIFY(switchTo(how, m_b));
    if (areaOfB) {
        QVERIFY(act("Ruota")->isEnabled());
        act("Ruota")->trigger();
        QVERIFY(dialog->isVisible());
    }
    // What the user goes on with, as long as there is a dialog to press.
    if (dialog->isVisible()) {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("butRuotaSx")), Qt::LeftButton);
        QTest::mouseClick(dialog->buttonOk(), Qt::LeftButton);
    }
    QVERIFY(!m_a->isModified());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!act("Ruota")->isChecked());
    if (areaOfB) {
        QVERIFY(shownInside() != bBefore);
        QVERIFY(m_demo.plane() != bPlane);
        QVERIFY(m_b->isModified());
    } else {
        QCOMPARE(shownInside(), bBefore);
        QVERIFY(!m_b->isModified());
    }

    QVERIFY(switchTo(how, m_a));
    QCOMPARE(shownInside(), aBefore);
    QCOMPARE(m_demo.plane(), aPlane);
    QVERIFY(!m_a->isModified());
}

// Each tool of the main window that serves one window, at work on A when B
// comes to the front: it ends there (its dialog gone, its action off), B
// shows what it showed, and A, back in front, shows its drawing as before
// the tool and is not modified.
void TstAppWindowTools::toolEndsWithItsWindow_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("way"); // B comes to the front by its tab, or as A is closed; or both close
    QTest::newRow("Ruota, a quarter turn previewed") << "Ruota" << "tab";
    QTest::newRow("the colour switch, a pair not applied") << "colour switch" << "tab";
    QTest::newRow("Coordinate, the red cross moved") << "Coordinate" << "tab";
    QTest::newRow("Trasla Orizzontale, the area translated") << "Trasla Orizzontale" << "tab";
    QTest::newRow("Scala") << "Scala" << "tab";
    QTest::newRow("Propaga in direzione") << "Propaga in direzione" << "tab";
    QTest::newRow("Proteggi Area, B with an area of the same shape") << "Proteggi Area" << "tab";
    QTest::newRow("Ruota, A closed") << "Ruota" << "Chiudi";
    QTest::newRow("the colour switch, A closed") << "colour switch" << "Chiudi";
    QTest::newRow("Trasla Orizzontale, A closed") << "Trasla Orizzontale" << "Chiudi";
    QTest::newRow("Proteggi Area, A closed") << "Proteggi Area" << "Chiudi";
    QTest::newRow("Ruota, every window closed") << "Ruota" << "Chiudi tutto";
    QTest::newRow("the colour switch, every window closed") << "colour switch" << "Chiudi tutto";
    QTest::newRow("Trasla Orizzontale, every window closed") << "Trasla Orizzontale" << "Chiudi tutto";
    QTest::newRow("Proteggi Area, every window closed") << "Proteggi Area" << "Chiudi tutto";
}

void TstAppWindowTools::toolEndsWithItsWindow()
{
    QFETCH(QString, tool);
    QFETCH(QString, way);
    // B holds an area selected as A does (a protected area would show on it).
    QVERIFY(switchTo(QStringLiteral("tab"), m_b));
    m_demo.selectRect(kArea.topLeft(), kArea.bottomRight());
    const QImage bBefore = shownInside();
    QVERIFY(switchTo(QStringLiteral("tab"), m_a));
    const bool area = tool != QLatin1String("colour switch") && tool != QLatin1String("Coordinate");
    if (area)
        m_demo.selectRect(kArea.topLeft(), kArea.bottomRight());
    const QImage aBefore = shownInside();
    const QImage aPlane = m_demo.plane();
    QVERIFY(!aBefore.isNull() && !bBefore.isNull());

    // The tool at work on A; a predicate tells whether it still is.
    std::function<bool()> atWork;
    if (tool == QLatin1String("Ruota")) {
        act("Ruota")->trigger();
        QDlgGrhOptRuota *dialog = window()->rotationDialog();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("butRuotaSx")), Qt::LeftButton);
        QVERIFY(shownInside() != aBefore); // the preview
        atWork = [this, dialog]() { return dialog->isVisible() || act("Ruota")->isChecked(); };
    } else if (tool == QLatin1String("colour switch")) {
        m_demo.pickTool(16);
        QDlgToolSwitchColor *dialog = window()->switchColorDialog();
        QVERIFY(dialog->isVisible() && dialog->rows().size() >= 2);
        QWgtColorAss *row = dialog->rows().first();
        QTest::mouseClick(row, Qt::LeftButton);
        QDockColorButton *to = cellOf(dialog->rows().at(1)->paletteIndex());
        QVERIFY(to);
        emit window()->dockColor(0)->signal_switchColor(to, QDockColor::eColorBarCylinder);
        QCOMPARE(row->gradientTo(), QColor::fromRgb(to->rgb()));
        atWork = [dialog]() { return dialog->isVisible(); };
    } else if (tool == QLatin1String("Coordinate")) {
        act("Coordinate")->trigger();
        m_demo.mouse(QEvent::MouseButtonPress, QPoint(12, 12), Qt::LeftButton, Qt::LeftButton);
        m_demo.mouse(QEvent::MouseButtonRelease, QPoint(12, 12), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(m_demo.view()->redCross(), QPoint(12, 12));
        atWork = [this]() {
            return window()->coordinateDialog()->isVisible() || window()->isRedCrossShown()
                   || window()->isBlueCrossShown();
        };
    } else if (tool == QLatin1String("Proteggi Area")) {
        QAction *protect = act("Proteggi Area");
        QVERIFY(protect->isEnabled());
        protect->trigger();
        QVERIFY(protect->isChecked());
        QVERIFY(shownInside() != aBefore); // the area hatched
        atWork = [protect]() { return protect->isChecked(); };
    } else {
        QAction *action = act(tool.toUtf8().constData());
        QVERIFY2(action && action->isEnabled(), qPrintable(tool));
        action->trigger();
        QVERIFY(action->isChecked());
        if (tool == QLatin1String("Trasla Orizzontale")) {
            // Dragged a few needles within the area: the stripes roll round.
            m_demo.mouse(QEvent::MouseButtonPress, QPoint(20, 12), Qt::LeftButton, Qt::LeftButton);
            m_demo.view()->viewport()->repaint();
            m_demo.mouse(QEvent::MouseMove, QPoint(25, 12), Qt::NoButton, Qt::LeftButton);
            m_demo.view()->viewport()->repaint();
            m_demo.mouse(QEvent::MouseMove, QPoint(29, 12), Qt::NoButton, Qt::LeftButton);
            m_demo.mouse(QEvent::MouseButtonRelease, QPoint(29, 12), Qt::LeftButton, Qt::NoButton);
            QVERIFY(shownInside() != aBefore);
        }
        atWork = [action]() { return action->isChecked(); };
    }
    QVERIFY(atWork());

    if (way == QLatin1String("Chiudi")) {
        // A is not modified: it closes without a question, B comes forward.
        QVERIFY(!m_a->isModified());
        QAction *close = act("Chiudi");
        QVERIFY(close && close->isEnabled());
        close->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_a = nullptr;
        QCOMPARE(m_demo.active(), m_b);
        testsupport::settle();
        QVERIFY2(!atWork(), qPrintable(tool));
        QCOMPARE(shownInside(), bBefore);
        QVERIFY(!m_b->isModified());
        return;
    }
    if (way == QLatin1String("Chiudi tutto")) {
        QAction *closeAll = act("Chiudi &Tutto");
        QVERIFY(closeAll && closeAll->isEnabled());
        closeAll->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_a = m_b = nullptr;
        QVERIFY(window()->mdiArea()->subWindowList().isEmpty());
        testsupport::settle();
        QVERIFY2(!atWork(), qPrintable(tool));
        return;
    }
    QVERIFY(switchTo(QStringLiteral("tab"), m_b));
    QVERIFY2(!atWork(), qPrintable(tool));
    QCOMPARE(shownInside(), bBefore);
    QVERIFY(!m_b->isModified());
    QVERIFY(!m_a->isModified());

    QVERIFY(switchTo(QStringLiteral("tab"), m_a));
    QVERIFY(!atWork());
    if (tool == QLatin1String("colour switch")) {
        // Chosen again on A, nothing is pending: the list shows no switch and
        // an apply changes nothing.
        m_demo.pickTool(16);
        QDlgToolSwitchColor *dialog = window()->switchColorDialog();
        QVERIFY(dialog->isVisible());
        for (QWgtColorAss *row : dialog->rows())
            QCOMPARE(row->gradientTo(), row->color());
        QTest::mouseClick(dialog->buttonApply(), Qt::LeftButton);
        dialog->onButExitClicked();
    }
    QCOMPARE(shownInside(), aBefore);
    QCOMPARE(m_demo.plane(), aPlane);
    QVERIFY(!m_a->isModified());
}

QTEST_MAIN(TstAppWindowTools)
#include "tst_appwindowtools.moc"
