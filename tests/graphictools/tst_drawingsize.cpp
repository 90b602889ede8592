// The drawing-size dialog and command: which heights it accepts, that OK
// takes exactly what it shows, a resize that is one step back on every
// plane, and the refusal, before anything moves, in a protected or
// SCS-controlled project.

#include "support/demowindow.h"

#include "graphictools/qdlgchangedocsize.h"

#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectscs.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "projectwindow/qprojectchildwindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

class TstDrawingSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void acceptedHeights_data();
    void acceptedHeights();
    void exitTakesNothing();
    void resizeIsOneStep_data();
    void resizeIsOneStep();
    void refusedWhenGuarded_data();
    void refusedWhenGuarded();

private:
    int feeds() const { return m_demo.active()->orvandoMachine()->refMacParameter()->countCadLav(); }
    testsupport::DemoWindow m_demo;
};

void TstDrawingSize::initTestCase()
{
    QVERIFY(m_demo.start());
}

void TstDrawingSize::cleanupTestCase()
{
    QDlgChangeDocSize::setTestHook(nullptr);
    m_demo.stop();
}

void TstDrawingSize::init()
{
    QDlgChangeDocSize::setTestHook(nullptr);
    QVERIFY(m_demo.open());
}

void TstDrawingSize::acceptedHeights_data()
{
    // Heights as multiples of the feeds F and of the current height H.
    QTest::addColumn<int>("feedsTimes"); // new height = H + feedsTimes * F, or
    QTest::addColumn<int>("absolute");   // this height when not -1
    QTest::addColumn<bool>("ok");
    QTest::newRow("unchanged") << 0 << -1 << false;
    QTest::newRow("one step more") << 1 << -1 << true;
    QTest::newRow("one step less") << -1 << -1 << true;
    QTest::newRow("not a multiple of the feeds") << 0 << -2 << false;
    QTest::newRow("zero ranks") << 0 << 0 << false;
    QTest::newRow("below half the drawing") << 0 << -3 << false;
    // On a drawing whose half is whole steps: the half is the least height.
    QTest::newRow("exactly half the drawing") << 0 << -4 << true;
    QTest::newRow("one step below half") << 0 << -5 << false;
}

void TstDrawingSize::acceptedHeights()
{
    QFETCH(int, feedsTimes);
    QFETCH(int, absolute);
    QFETCH(bool, ok);
    QProjectDoc *project = m_demo.active()->projectDoc();
    const int f = feeds();
    if (absolute <= -4 && project->getHeight() % (2 * f) != 0) {
        // First a drawing of a height whose half is whole steps, through the
        // drawing-size command.
        const int even = project->getHeight() / (2 * f) * (2 * f);
        QDlgChangeDocSize::setTestHook([even](QDlgChangeDocSize &d) {
            d.heightBox()->setValue(even);
            d.buttonOk()->click();
            return d.result();
        });
        m_demo.pickTool(20);
        QDlgChangeDocSize::setTestHook({});
        QCOMPARE(project->getHeight(), even);
    }
    const int h = project->getHeight();
    int height = h + feedsTimes * f;
    if (absolute == -2)
        height = h + 1;
    else if (absolute == -3)
        height = (h / 2 / f - 1) * f; // a multiple of the feeds below half
    else if (absolute == -4)
        height = h / 2;
    else if (absolute == -5)
        height = h / 2 - f;
    else if (absolute >= 0)
        height = absolute;
    QDlgChangeDocSize dialog(m_demo.active()->orvandoDoc(), false, m_demo.window());
    QCOMPARE(dialog.feeds(), f);
    QCOMPARE(dialog.heightBox()->value(), h);
    QCOMPARE(dialog.widthBox()->value(), project->getWidth());
    QVERIFY(!dialog.widthBox()->isEnabled());
    QVERIFY(!dialog.buttonOk()->isEnabled());
    dialog.heightBox()->setValue(height);
    QCOMPARE(dialog.buttonOk()->isEnabled(), ok);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape); // no key ends the dialog
    QVERIFY(dialog.isVisible());
    if (ok) {
        QTest::mouseClick(dialog.buttonOk(), Qt::LeftButton);
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(dialog.newHeight(), height);
        QCOMPARE(dialog.newWidth(), project->getWidth());
    }
}

void TstDrawingSize::exitTakesNothing()
{
    QOrvandoMainWindow *window = m_demo.window();
    m_demo.pickTool(8); // the line
    QDlgChangeDocSize dialog(m_demo.active()->orvandoDoc(), false, window);
    dialog.heightBox()->setValue(dialog.heightBox()->value() + feeds());
    dialog.buttonExit()->click();
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.newHeight(), 0);
    QCOMPARE(dialog.newWidth(), 0);
    QCOMPARE(window->currentTool(), int(ToolsId_SelectRect));
}

void TstDrawingSize::resizeIsOneStep_data()
{
    QTest::addColumn<int>("steps"); // how many feed steps the height changes by
    QTest::newRow("grow") << 2;
    QTest::newRow("shrink") << -1;
}

void TstDrawingSize::resizeIsOneStep()
{
    QFETCH(int, steps);
    QOrvandoMainWindow *window = m_demo.window();
    QProjectDoc *project = m_demo.active()->projectDoc();
    const int w = project->getWidth();
    const int h = project->getHeight();
    QList<QImage> before;
    for (int p = 0; p < 4; ++p)
        before << m_demo.plane(p);
    const int target = h + steps * feeds();
    QDlgChangeDocSize::setTestHook([&](QDlgChangeDocSize &d) {
        d.heightBox()->setValue(target);
        d.buttonOk()->click();
        return d.result();
    });
    // The command of the graphic-tools dock opens the dialog.
    m_demo.pickTool(20);
    QCOMPARE(project->getHeight(), target);
    QCOMPARE(project->getWidth(), w);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(m_demo.plane(p).height(), target);
    QCOMPARE(window->statusFieldText(9), QStringLiteral("  X:%1  Y:%2  ").arg(w).arg(target));
    QVERIFY(m_demo.active()->isModified());
    // One step back brings every plane back, content and size.
    window->undo();
    QCOMPARE(project->getHeight(), h);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(m_demo.plane(p), before.at(p));
    window->redo();
    QCOMPARE(project->getHeight(), target);
    for (int p = 0; p < 4; ++p)
        QCOMPARE(m_demo.plane(p).height(), target);
}

void TstDrawingSize::refusedWhenGuarded_data()
{
    QTest::addColumn<bool>("protectedMode");
    QTest::addColumn<QString>("why");
    QTest::newRow("protected project") << true << "protetto";
    QTest::newRow("SCS-controlled project") << false << "controllo SCS";
}

void TstDrawingSize::refusedWhenGuarded()
{
    QFETCH(bool, protectedMode);
    QFETCH(QString, why);
    QProjectDoc *project = m_demo.active()->projectDoc();
    if (protectedMode)
        project->setProtectedMode(true);
    else
        project->refScs()->setModeControl(true);
    QVERIFY(project->modeScsCtrlOrProtected());
    const int h = project->getHeight();
    const QImage before = m_demo.plane();
    m_demo.pickTool(19); // the rank tool is current: the refusal leaves it so
    const int tool = m_demo.window()->currentTool();
    bool dialogRan = false;
    QDlgChangeDocSize::setTestHook([&](QDlgChangeDocSize &d) {
        dialogRan = true;
        d.heightBox()->setValue(h + feeds());
        d.buttonOk()->click();
        return d.result();
    });
    m_demo.window()->slot_triggeredChangeDocSize();
    QVERIFY(!dialogRan);
    QCOMPARE(project->getHeight(), h);
    QCOMPARE(m_demo.plane(), before);
    QCOMPARE(m_demo.window()->currentTool(), tool);
    QCOMPARE(m_demo.advisors.size(), 1);
    QVERIFY2(m_demo.advisors.first().contains(why), qPrintable(m_demo.advisors.first()));
    if (protectedMode)
        project->setProtectedMode(false);
    else
        project->refScs()->setModeControl(false);
}

QTEST_MAIN(TstDrawingSize)
#include "tst_drawingsize.moc"
