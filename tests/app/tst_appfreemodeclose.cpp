// Closing a project in free-command mode: "Chiudi progetto" asking once, a
// close its save refuses, the close button and "Chiudi" asking what
// "Chiudi progetto" asks, once; a point confirmed after a
// refused close is in the file read back.

#include "freemodewindowfixture.h"

#include "support/eventloop.h"
#include "support/onscreen.h"
#include "support/readonlyfolder.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qorvandodoc.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <memory>

class TstAppFreeModeClose : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void closeProjectAsksOnce_data();
    void closeProjectAsksOnce();
    void refusedCloseKeepsFreeMode_data();
    void refusedCloseKeepsFreeMode();
    void everyCloseAsksOnce_data();
    void everyCloseAsksOnce();
    void pointConfirmedAfterTheCloseButtonIsSaved();
};

void TstAppFreeModeClose::closeProjectAsksOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Si: saved and closed") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No: closed unsaved") << int(QMessageBox::No) << true << false;
    QTest::newRow("Ignora: kept") << int(QMessageBox::Ignore) << false << false;
}

// "Chiudi progetto" on a modified project in free-command mode asks whether
// to keep the changes once, and that answer holds to the end of the close.
void TstAppFreeModeClose::closeProjectAsksOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    // Applied and confirmed in the dock: the project holds the command.
    QVERIFY(applyAndConfirm(w));
    QVERIFY(w->isModified());
    const QByteArray before = copyBytes();
    QVERIFY(!before.isEmpty());

    // A question asked again would get another answer.
    int questions = 0;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        m_advisors.append(r);
        if (r.advisor == QLatin1String("execFreeCmdModeAdvisor") && r.caseNo == QOrvandoMessageBox::eFreeCmdModified)
            return ++questions == 1 ? answer : int(answer == QMessageBox::No ? QMessageBox::Yes : QMessageBox::No);
        return int(r.defaultButton);
    });
    auto answerAsBefore = qScopeGuard([this] { answerAdvisors(); });
    QPointer<QProjectChildWindow> closing(w);
    act(QStringLiteral("Chiudi progetto"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(questions, 1);
    QCOMPARE(!closing, closed);

    QFile file(m_copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll() != before, saved);
    file.close();
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QCOMPARE(reread.refFreeMode()->freeCommands.hasCommandPoint(5, needle, line), saved);
    if (!closed)
        QVERIFY(closing->isModified());
}

void TstAppFreeModeClose::refusedCloseKeepsFreeMode_data()
{
    QTest::addColumn<bool>("quit");
    QTest::addColumn<bool>("cancel"); // the save asks for a name and gets none; else its write fails
    QTest::newRow("Chiudi progetto, save cancelled") << false << true;
    QTest::newRow("Chiudi progetto, save failing") << false << false;
    QTest::newRow("quitting, save cancelled") << true << true;
}

// A close in free-command mode that its save refuses leaves the mode as it
// was: the command plane and the command dock on the screen, the same
// commands offered.
void TstAppFreeModeClose::refusedCloseKeepsFreeMode()
{
    QFETCH(bool, quit);
    QFETCH(bool, cancel);
    if (cancel) {
        QVERIFY(giveTheCopyAProtectedName());
    }
    // Confirmed in the dock: nothing blinks and the dock asks nothing at
    // the close.
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    w->setModified(true, QProjectChildWindow::eModFreeMode);
    m_window->updateMenus(true);
    testsupport::settle();
    const QImage before = m_window->grab().toImage();
    const QMap<QString, bool> offered = enabledActions();

    m_answers.insert(2, QMessageBox::Yes); // keep the changes: saved at the close
    {
        std::unique_ptr<testsupport::ReadOnlyFolder> guard;
        if (!cancel) {
            guard.reset(new testsupport::ReadOnlyFolder(QFileInfo(m_copy).absolutePath()));
            QVERIFY2(guard->ok(), qPrintable(guard->error()));
        }
        if (quit)
            QVERIFY(!m_window->close());
        else
            act(QStringLiteral("Chiudi progetto"))->trigger();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(asked(2), 1);
    QCOMPARE(active(), w);
    QVERIFY(w->isFreeModeActive());
    QVERIFY(w->isModified());

    testsupport::settle();
    const QImage after = m_window->grab().toImage();
    QCOMPARE(after.size(), before.size());
    const int differ = testsupport::changedPixels(after, before);
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels changed").arg(differ)));
    const QStringList changed = changedActions(offered);
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));
}

// A command point laid in free-command mode, the close button, the changes
// kept but the dock's "not applied" answered No: the point applied and
// confirmed, and closed again, is in the file.
void TstAppFreeModeClose::pointConfirmedAfterTheCloseButtonIsSaved()
{
    QProjectChildWindow *w = openInFreeMode();
    QVERIFY(w);
    QMacDeviceInfo *lin = nullptr;
    int needle = 0;
    int line = 0;
    QVERIFY(layCommand(w, &lin, &needle, &line));
    QVERIFY(w->isModified());

    QPointer<QProjectChildWindow> closing(w);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdModified, QMessageBox::Yes);
    m_answers.insert(QOrvandoMessageBox::eFreeCmdApplyEnabled, QMessageBox::No);
    QVERIFY(closeBy(QStringLiteral("close button"), w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closing);
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdApplyEnabled), 1);

    QVERIFY(applyAndConfirm(w));
    QVERIFY(closeBy(QStringLiteral("close button"), w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);
    QCOMPARE(asked(QOrvandoMessageBox::eFreeCmdModified), 2);
    QProjectDoc reread;
    QVERIFY(QOrvandoDoc::loadProjectFile(m_copy, reread));
    QVERIFY(reread.refFreeMode()->freeCommands.hasCommandPoint(5, needle, line));
}

void TstAppFreeModeClose::everyCloseAsksOnce_data()
{
    // "Chiudi tutto": tst_appfreemodecloseall.
    addCloseRows({QStringLiteral("close button"), QStringLiteral("Chiudi")});
}

void TstAppFreeModeClose::everyCloseAsksOnce()
{
    checkCloseAsksOnce();
}

QTEST_MAIN(TstAppFreeModeClose)
#include "tst_appfreemodeclose.moc"
