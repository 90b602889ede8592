// Two projects open in the MDI area, switched between the ways a user
// switches (the area itself, the "Finestra" menu, "Prossima" and
// "Precedente", Ctrl+Tab): the project window brought back shows its drawing
// where it was left, however often it goes away and comes back, and when the
// two windows show other docks (another plane, the article build). A main
// window made larger and then small again leaves the drawing where it was,
// unless the user moved it in between.

#include "support/demomachine.h"
#include "support/demowindow.h"
#include "support/eventloop.h"
#include "support/mainwindowfixture.h"
#include "support/onscreen.h"

#include "drawingview/qprojectview.h"
#include "projectwindow/qchildtitle.h"
#include "projectwindow/qdockbuildart.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandocom.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandoregistry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

QString scrollText(QProjectView *view)
{
    return QStringLiteral("scrolled to %1, %2").arg(view->horizontalScrollBar()->value())
        .arg(view->verticalScrollBar()->value());
}

} // namespace

class TstAppWindowSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void drawingStaysWhereItWas_data();
    void drawingStaysWhereItWas();
    void resizeGivesThePlaceBack_data();
    void resizeGivesThePlaceBack();

private:
    QProjectChildWindow *open(const QString &path);
    // Brings `target` to the front the way `how` names, from the other
    // window, and waits until the area has made it the active one.
    bool switchTo(const QString &how, QProjectChildWindow *target);

    QOrvandoMainWindow *window() const { return m_demo.window(); }

    testsupport::DemoWindow m_demo;
    QProjectChildWindow *m_first = nullptr;
    QProjectChildWindow *m_second = nullptr;
};

void TstAppWindowSwitch::initTestCase()
{
    testsupport::isolate();
    QOrvandoRegistry().setLanguage(0); // no chooser at the window's start
    QVERIFY(m_demo.start());
    const QString demo = m_demo.file();
    QVERIFY2(QFileInfo(demo).isFile(), qPrintable(demo));
    const QString copy = demo.left(demo.size() - 4) + QStringLiteral("-2.orv");
    QFile::remove(copy);
    QVERIFY(QFile::copy(demo, copy));
    m_first = open(demo);
    QVERIFY(m_first);
    m_second = open(copy);
    QVERIFY(m_second);
    // The program opens a project window maximized: the one that goes to the
    // back leaves that state, the one that comes to the front takes it.
    QVERIFY(m_second->isMaximized());
}

void TstAppWindowSwitch::cleanupTestCase()
{
    m_demo.stop();
}

void TstAppWindowSwitch::cleanup()
{
    // The panels each window had at the start: the cylinder, no article build.
    if (m_first->isBuildArtOpen()) {
        QVERIFY(testsupport::activateSubWindow(window(), m_first));
        QTest::mouseClick(m_first->dockBuildArt()->button("butExit"), Qt::LeftButton);
        QVERIFY(!m_first->isBuildArtOpen());
    }
    if (m_second->currentPlane() != 0) {
        QVERIFY(testsupport::activateSubWindow(window(), m_second));
        QTest::mouseClick(m_second->titleStrip()->planeButton(0), Qt::LeftButton);
        QCOMPARE(m_second->currentPlane(), 0);
    }
}

QProjectChildWindow *TstAppWindowSwitch::open(const QString &path)
{
    window()->loadProject(QOrvandoCom::projectFilesExt(), path);
    auto *w = qobject_cast<QProjectChildWindow *>(window()->activeChild());
    return w && w->currentFile() == path ? w : nullptr;
}

bool TstAppWindowSwitch::switchTo(const QString &how, QProjectChildWindow *target)
{
    return testsupport::bringToFront(window(), how, target);
}

void TstAppWindowSwitch::drawingStaysWhereItWas_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("farEnd"); // scrolled to the ends of both bars, else to the middle
    // What sets the two windows' docks apart: "" nothing, "other plane" the
    // other window shows the simulation plane with its legend, "article
    // build" this one has the article build's dock open.
    QTest::addColumn<QString>("panels");
    for (const char *how : {"area", "menu", "next", "previous", "ctrl+tab"}) {
        QTest::addRow("%s, middle", how) << QString::fromLatin1(how) << false << QString();
        QTest::addRow("%s, far end", how) << QString::fromLatin1(how) << true << QString();
    }
    for (const char *panels : {"other plane", "article build"}) {
        QTest::addRow("%s, middle", panels) << QStringLiteral("menu") << false << QString::fromLatin1(panels);
        QTest::addRow("%s, far end", panels) << QStringLiteral("menu") << true << QString::fromLatin1(panels);
    }
}

void TstAppWindowSwitch::drawingStaysWhereItWas()
{
    QFETCH(QString, how);
    QFETCH(bool, farEnd);
    QFETCH(QString, panels);
    if (panels == QLatin1String("other plane")) {
        QVERIFY(testsupport::activateSubWindow(window(), m_second));
        // The simulation of the plane shown, here the knitting plane's.
        QTest::mouseClick(m_second->titleStrip()->planeButton(1), Qt::LeftButton);
        QTest::mouseClick(m_second->titleStrip()->planeButton(4), Qt::LeftButton);
        QCOMPARE(m_second->currentPlane(), 4);
    }
    QVERIFY(testsupport::activateSubWindow(window(), m_first));
    if (panels == QLatin1String("article build")) {
        window()->actionByText(QStringLiteral("Generazione Articolo"))->trigger();
        QVERIFY(m_first->isBuildArtOpen());
    }
    testsupport::settle();
    QVERIFY(m_first->isMaximized());
    // Large enough that both scroll bars have a range.
    m_first->setZoomLevel(4);
    QProjectView *view = m_first->projectView();
    for (QScrollBar *bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
        QVERIFY(bar->maximum() > 100);
        bar->setValue(farEnd ? bar->maximum() : bar->maximum() / 2 + 1);
    }
    testsupport::settle();
    const QString left = scrollText(view);
    const QImage before = m_first->grab().toImage();

    for (int round = 1; round <= 3; ++round) {
        QVERIFY2(switchTo(how, m_second), qPrintable(how));
        QVERIFY(!m_first->isMaximized());
        QVERIFY2(switchTo(how, m_first), qPrintable(how));
        const int changed = testsupport::changedPixels(before, m_first->grab().toImage());
        QVERIFY2(changed == 0, qPrintable(QStringLiteral("round %1 back: %2 pixels changed, left %3, now %4")
                                              .arg(round).arg(changed).arg(left, scrollText(view))));
    }
}

void TstAppWindowSwitch::resizeGivesThePlaceBack_data()
{
    // What the user does while the main window is large: nothing, or a move
    // of the drawing of their own, which the way back must not undo.
    QTest::addColumn<QString>("between");
    QTest::newRow("nothing") << QString();
    QTest::newRow("the wheel") << QStringLiteral("wheel");
    QTest::newRow("a zoom step") << QStringLiteral("zoom");
}

void TstAppWindowSwitch::resizeGivesThePlaceBack()
{
    QFETCH(QString, between);
    QVERIFY(testsupport::activateSubWindow(window(), m_first));
    testsupport::settle();
    m_first->setZoomLevel(4);
    QProjectView *view = m_first->projectView();
    QScrollBar *hBar = view->horizontalScrollBar();
    QScrollBar *vBar = view->verticalScrollBar();
    // At the far end a larger window cuts the range short.
    hBar->setValue(hBar->maximum());
    vBar->setValue(vBar->maximum());
    const QPoint farEnd(hBar->value(), vBar->value());
    const QSize small = view->viewport()->size();
    const QSize mainSize = window()->size();
    const QImage left = m_first->grab().toImage();

    auto resizeTo = [&](QSize size) {
        const QSize was = view->viewport()->size();
        window()->resize(size);
        if (!QTest::qWaitFor([&]() { return view->viewport()->size() != was; }))
            return false;
        testsupport::settle(); // the scroll bars shown or hidden after it
        return true;
    };
    QVERIFY(resizeTo(mainSize + QSize(300, 200)));
    QVERIFY(hBar->maximum() < farEnd.x() && vBar->maximum() < farEnd.y()); // the range was cut short
    if (!between.isEmpty()) {
        const QPointF pos(20, 20);
        // A notch up, or with Ctrl a zoom step out.
        const bool zoom = between == QLatin1String("zoom");
        QWheelEvent event(pos, view->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, zoom ? -120 : 120), Qt::NoButton,
                          zoom ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }
    // What the large window shows in its top left corner after the move.
    const QImage moved = view->viewport()->grab(QRect(QPoint(0, 0), small)).toImage();
    const QString movedTo = scrollText(view);

    QVERIFY(resizeTo(mainSize));
    QCOMPARE(view->viewport()->size(), small);
    if (between.isEmpty()) {
        const int changed = testsupport::changedPixels(left, m_first->grab().toImage());
        QVERIFY2(changed == 0, qPrintable(QStringLiteral("%1 pixels changed, now %2").arg(changed).arg(scrollText(view))));
    } else {
        // A shrink moves nothing: the drawing stays where the user took it.
        QVERIFY2(view->viewport()->grab().toImage() == moved,
                 qPrintable(QStringLiteral("moved to %1, now %2").arg(movedTo, scrollText(view))));
    }
}

QTEST_MAIN(TstAppWindowSwitch)
#include "tst_appwindowswitch.moc"
