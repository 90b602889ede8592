// The MDI area and the project-window interface: how the program finds the
// active project, the Window menu entries, and the blink timer.

#include "support/demomachine.h"

#include "fakechildwindow.h"

#include "qdlgopzionifile.h"
#include "qorvandomainwindow.h"
#include "qorvandomdiarea.h"
#include "qorvandoregistry.h"

#include <QGraphicsScene>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Drives the MDI area alone, a project window alone, and then the main window that joins the two,
// with fake project windows in place of real ones. The area tests tell apart three things: the
// window that is active, the one found by its file name, and the one a notification merely names.
// The main window tests reach their area only after postInit(), add fake windows to it and watch
// the active child and the start dialog. The tests share one machine folder, registered once
// before the first of them, and one scene; every window is made anew in its test.
class TstAppMdiArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void emptyArea();
    void findChildWindowFirstCreated();
    void activeChildOnlyProjectWindows();
    void notifyDoesNotActivate();

    void childWindowDefaults();
    void blinkTimerRunsOnce();

    void mainWindowActiveChild();
    void windowMenuEntryText_data();
    void windowMenuEntryText();
    void startDialogBackWhenLastProjectCloses();

private:
    // A member rather than a local of initTestCase(), since the folder is removed with the object
    // and its path stays registered for all the tests.
    QTemporaryDir m_machine;
    QGraphicsScene m_scene;
};

void TstAppMdiArea::initTestCase()
{
    testsupport::isolate();
    QVERIFY(testsupport::makeMachineFolder(m_machine.path()));
    QOrvandoRegistry().setMachinePath(m_machine.path());
}

void TstAppMdiArea::emptyArea()
{
    QOrvandoMdiArea area;
    QCOMPARE(area.objectName(), QStringLiteral("QOrvandoMdiAreaClass"));
    // With this attribute close() would delete the area, which is a local object here, so these
    // tests let it go out of scope instead.
    QVERIFY(area.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!area.activeChild());
    QVERIFY(!area.findChildWindow(QString()));
    QVERIFY(!area.findChildWindow(QStringLiteral("/a.orv")));
}

void TstAppMdiArea::findChildWindowFirstCreated()
{
    QOrvandoMdiArea area;
    area.show();
    auto *first = new FakeChildWindow(QStringLiteral("/p/same.orv"));
    auto *other = new FakeChildWindow(QStringLiteral("/p/other.orv"));
    auto *second = new FakeChildWindow(QStringLiteral("/p/same.orv"));
    // Added in order of creation. The area becomes the parent of each window and deletes it, so
    // the test does not.
    for (FakeChildWindow *w : {first, other, second}) {
        area.addSubWindow(w);
        w->show();
    }
    // The later of the two windows with the same name is made active, so finding the first one
    // below cannot come from activation.
    area.setActiveSubWindow(second);
    QCOMPARE(area.activeChild(), second);
    QCOMPARE(area.findChildWindow(QStringLiteral("/p/same.orv")), first);
    QCOMPARE(area.findChildWindow(QStringLiteral("/p/other.orv")), other);
    // Exact comparison: no case folding, no path cleaning.
    QVERIFY(!area.findChildWindow(QStringLiteral("/p/SAME.orv")));
    QVERIFY(!area.findChildWindow(QStringLiteral("/p//same.orv")));
}

void TstAppMdiArea::activeChildOnlyProjectWindows()
{
    QOrvandoMdiArea area;
    area.show();
    // A bare widget gets a plain QMdiSubWindow around it, which is no project window.
    QMdiSubWindow *plain = area.addSubWindow(new QWidget);
    plain->show();
    area.setActiveSubWindow(plain);
    // Shows that the area does have a current window; otherwise the null active child below would
    // prove nothing.
    QCOMPARE(area.currentSubWindow(), plain);
    QVERIFY(!area.activeChild());
    QVERIFY(!area.findChildWindow(QString()));
}

void TstAppMdiArea::notifyDoesNotActivate()
{
    QOrvandoMdiArea area;
    area.show();
    auto *a = new FakeChildWindow(QStringLiteral("/p/a.orv"));
    auto *b = new FakeChildWindow(QStringLiteral("/p/b.orv"));
    area.addSubWindow(a);
    area.addSubWindow(b);
    a->show();
    b->show();
    area.setActiveSubWindow(b);

    // Made after b is activated, so that only signals from the notifications are counted.
    QSignalSpy spy(&area, &QMdiArea::subWindowActivated);
    area.notifySubWindowActivated(a);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).value<QMdiSubWindow *>(), static_cast<QMdiSubWindow *>(a));
    QCOMPARE(area.activeChild(), b);
    // A null window emits nothing: the count stays at 1.
    area.notifySubWindowActivated(nullptr);
    QCOMPARE(spy.size(), 1);
}

void TstAppMdiArea::childWindowDefaults()
{
    FakeChildWindow w(QStringLiteral("/p/a.orv"));
    QCOMPARE(w.plane(), -1);
    QCOMPARE(w.blinkTimerId(), -1);
    QVERIFY(!w.childMode());
    w.setPlane(3);
    QCOMPARE(w.plane(), 3);
    QCOMPARE(w.currentPlane(), -1); // no drawing view
    // plane() gives the stored number at once, while currentPlane() gives -1 until there is a
    // view: 3 is stored, -1 comes back, then 3.
    w.hasView = true;
    QCOMPARE(w.currentPlane(), 3);
    w.setChildMode(true);
    QVERIFY(w.childMode());

    QChildWindow &base = w;
    QVERIFY(!base.drawView());
    QVERIFY(!base.exportPlaneImage(QStringLiteral("/tmp"), QStringLiteral("BMP")));
    base.setRowsSelected(1, 2);
}

void TstAppMdiArea::blinkTimerRunsOnce()
{
    FakeChildWindow w(QStringLiteral("/p/a.orv"));
    w.stopBlinkTimer(); // nothing runs: nothing happens
    QCOMPARE(w.blinkTimerId(), -1);

    w.startBlinkTimer();
    const int id = w.blinkTimerId();
    QVERIFY(id > 0);
    w.startBlinkTimer(); // a second start starts no second timer
    QCOMPARE(w.blinkTimerId(), id);

    // Two ticks show that the timer repeats; the long limit is only for slow machines.
    QTRY_VERIFY_WITH_TIMEOUT(w.tickIds.count(id) >= 2, 20000);

    // Once stopped, the old id never ticks again. A timer of the same
    // period is the clock: a live 500 ms timer ticks at least once while the
    // clock ticks three times, however slow the machine. (The clock starts
    // before the stop, so it cannot reuse the freed id.)
    const int clock = w.startTimer(500);
    QVERIFY(clock > 0);
    w.stopBlinkTimer();
    QCOMPARE(w.blinkTimerId(), -1);
    // Ticks from before the stop are dropped, so any old id counted below would have come after
    // it.
    w.tickIds.clear();
    QTRY_VERIFY_WITH_TIMEOUT(w.tickIds.count(clock) >= 3, 20000);
    w.killTimer(clock);
    QCOMPARE(w.tickIds.count(id), 0);

    w.startBlinkTimer(); // still running when the window goes
    QVERIFY(w.blinkTimerId() > 0);
}

void TstAppMdiArea::mainWindowActiveChild()
{
    QOrvandoMainWindow w(&m_scene);
    QVERIFY(!w.activeChild()); // before the MDI area exists
    w.postInit();
    w.show();
    QVERIFY(!w.activeChild());

    auto *a = new FakeChildWindow(QStringLiteral("/p/a.orv"));
    auto *b = new FakeChildWindow(QStringLiteral("/p/b.orv"));
    w.mdiArea()->addSubWindow(a);
    w.mdiArea()->addSubWindow(b);
    a->show();
    b->show();
    w.slotMappedActiveSubWindow(a);
    QCOMPARE(w.activeChild(), a);
    // Null leaves the active window as it was.
    w.slotMappedActiveSubWindow(nullptr);
    QCOMPARE(w.activeChild(), a);
    w.slotMappedActiveSubWindow(b);
    QCOMPARE(w.activeChild(), b);

    QCOMPARE(QOrvandoMainWindow::strippedName(QStringLiteral("/x/y/z.orv")), QStringLiteral("z.orv"));
}

void TstAppMdiArea::windowMenuEntryText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 1 << "&1 %1 a.orv";
    QTest::newRow("ninth") << 9 << "&9 %1 a.orv";
    // From ten on the ampersand goes: "&10" would make 1 the accelerator, which the first entry
    // already has.
    QTest::newRow("tenth has no accelerator") << 10 << "10 %1 a.orv";
    QTest::newRow("eleventh") << 11 << "11 %1 a.orv";
}

void TstAppMdiArea::windowMenuEntryText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QOrvandoMainWindow w(&m_scene);
    // A file name holding "%1" is shown as it is.
    QCOMPARE(w.windowMenuEntryText(number, QStringLiteral("%1 a.orv")), text);
}

void TstAppMdiArea::startDialogBackWhenLastProjectCloses()
{
    QOrvandoMainWindow w(&m_scene);
    w.postInit();
    w.show();
    auto *a = new FakeChildWindow(QStringLiteral("/p/a.orv"));
    // Without it close() would only hide the window, and the list waited for below would never
    // become empty.
    a->setAttribute(Qt::WA_DeleteOnClose);
    w.mdiArea()->addSubWindow(a);
    a->show();

    // One project is still open, so the check must leave the start dialog hidden.
    w.checkNoChildLeft();
    QVERIFY(!w.startDialog()->isVisible());

    a->close();
    // The closed window is deleted later, from the event loop, so the list is polled before the
    // check is repeated.
    QTRY_VERIFY(w.mdiArea()->subWindowList().isEmpty());
    w.checkNoChildLeft();
    QVERIFY(w.startDialog()->isVisible());
}

QTEST_MAIN(TstAppMdiArea)
#include "tst_appmdiarea.moc"
