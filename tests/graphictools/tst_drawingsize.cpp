// The drawing-size dialog and command: which heights it accepts, that OK
// takes exactly what it shows (also pressed with Enter, while Enter in a
// field ends nothing), a resize that is one step back on every
// plane, and in a protected or SCS-controlled project only the ranks,
// through the size derivation.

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
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include "qorvandomessagebox.h"
#include "qorvandoprompt.h"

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
    void enterPressesOnlyTheFocusedButton();
    void resizeIsOneStep_data();
    void resizeIsOneStep();
    void guardedTakesRanksOnly_data();
    void guardedTakesRanksOnly();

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
    // No drawing without ranks.
    QTest::newRow("zero ranks") << 0 << 0 << false;
    // The half of the drawing the dialog's note asks for is advice only.
    QTest::newRow("below half the drawing") << 0 << -3 << true;
    QTest::newRow("exactly half the drawing") << 0 << -4 << true;
    QTest::newRow("one step below half") << 0 << -5 << true;
    QTest::newRow("one step") << 0 << -6 << true;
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
    else if (absolute == -6)
        height = f;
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

// Enter in the height field ends nothing (the dialog has no default
// button); on the focused OK it is that button's own key and takes the height.
void TstDrawingSize::enterPressesOnlyTheFocusedButton()
{
    const int height = m_demo.active()->projectDoc()->getHeight() + feeds();
    QDlgChangeDocSize dialog(m_demo.active()->orvandoDoc(), false, m_demo.window());
    dialog.heightBox()->setValue(height);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.heightBox()->setFocus();
    QTest::keyClick(dialog.heightBox(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.newHeight(), 0);
    dialog.buttonOk()->setFocus();
    QTest::keyClick(dialog.buttonOk(), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(dialog.newHeight(), height);
}

void TstDrawingSize::resizeIsOneStep_data()
{
    QTest::addColumn<int>("steps"); // how many feed steps the height changes by; 0: down to one step
    QTest::newRow("grow") << 2;
    QTest::newRow("shrink") << -1;
    QTest::newRow("down to one step") << 0;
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
    const int target = steps == 0 ? feeds() : h + steps * feeds();
    QVERIFY(target != h);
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

void TstDrawingSize::guardedTakesRanksOnly_data()
{
    QTest::addColumn<bool>("protectedMode");
    QTest::addColumn<int>("advisorAnswer"); // SCS control: the advisor's answer
    QTest::addColumn<bool>("derived");
    QTest::newRow("protected project") << true << 0 << true;
    QTest::newRow("SCS control, Abort") << false << int(QMessageBox::Abort) << false;
}

// A protected or SCS-controlled project changes only its ranks, through the
// size derivation, saved under a new name; Abort on the SCS advisor changes
// nothing.
void TstDrawingSize::guardedTakesRanksOnly()
{
    QFETCH(bool, protectedMode);
    QFETCH(int, advisorAnswer);
    QFETCH(bool, derived);
    QProjectDoc *project = m_demo.active()->projectDoc();
    const QString source = project->getPathFileName();
    QFile sourceFile(source);
    QVERIFY(sourceFile.open(QIODevice::ReadOnly));
    const QByteArray sourceBytes = sourceFile.readAll();
    sourceFile.close();
    if (protectedMode)
        project->setProtectedMode(true);
    else
        project->refScs()->setModeControl(true);
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        return r.advisor == QLatin1String("execScsAdvisor") ? advisorAnswer : int(r.defaultButton);
    });
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("taller.orv"));
    QOrvandoPrompt::setTestHook([&](const QOrvandoPromptRequest &r) {
        return QVariant(r.kind == QOrvandoPromptRequest::eSaveFile ? target : QString());
    });
    const int h = project->getHeight();
    const int w = project->getWidth();
    const QImage before = m_demo.plane();
    bool dialogRan = false;
    QDlgChangeDocSize::setTestHook([&](QDlgChangeDocSize &d) {
        dialogRan = true;
        d.heightBox()->setValue(h + feeds());
        d.buttonOk()->click();
        return d.result();
    });
    m_demo.window()->slot_triggeredChangeDocSize();
    QOrvandoPrompt::setTestHook([](const QOrvandoPromptRequest &) { return QVariant(); });
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_demo.advisors << (r.advisor + QLatin1Char(':') + r.message);
        return int(r.defaultButton);
    });
    QCOMPARE(dialogRan, derived);
    project = m_demo.active() ? m_demo.active()->projectDoc() : nullptr;
    QVERIFY(project);
    QCOMPARE(QFile::exists(target), derived);
    QCOMPARE(project->getHeight(), derived ? h + feeds() : h);
    QCOMPARE(project->getWidth(), w);
    if (!derived)
        QCOMPARE(m_demo.plane(), before);
    QVERIFY(sourceFile.open(QIODevice::ReadOnly));
    QCOMPARE(sourceFile.readAll(), sourceBytes);
}

QTEST_MAIN(TstDrawingSize)
#include "tst_drawingsize.moc"
