// Leaving the program with a project in free-command mode: refused while
// its report is open; "Esci", with that project in front or behind
// another, asking what "Chiudi progetto" asks, once.

#include "freemodewindowfixture.h"

#include "commands/qprojectfreemodemanager.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qdlgfreecmdreport.h"
#include "qorvandomainwindow.h"
#include "qprojectdoc.h"

#include <QPointer>
#include <QTest>

class TstAppFreeModeExit : public QObject, protected FreeModeWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpOnce(); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void closingWithTheReportOpen();
    void everyExitAsksOnce_data();
    void everyExitAsksOnce();
};

void TstAppFreeModeExit::closingWithTheReportOpen()
{
    QProjectChildWindow *w = openDemo();
    QVERIFY(w);
    QVERIFY(enterFreeMode(w));
    QProjectFreeModeManager *manager = w->freeModeManager();
    if (!manager->m_pDlgReport)
        manager->m_pDlgReport = new QDlgFreeCmdReport();
    manager->m_pDlgReport->setCommandsInfo(w->projectDoc(), w->workProjectDoc(), w->orvandoMachine(), 1);
    manager->m_pDlgReport->show();
    QVERIFY(w->isFreeCmdReportOpen());

    // Refused with the report's advisor, nothing closes.
    QVERIFY(!m_window->close());
    QCOMPARE(asked(6), 1);
    QCOMPARE(active(), w);
    QVERIFY(w->projectDoc()->isFreeCmdMode());

    // With the report closed the window goes, and the report with it.
    manager->m_pDlgReport->reject();
    QVERIFY(!w->isFreeCmdReportOpen());
    QPointer<QDlgFreeCmdReport> report = manager->m_pDlgReport;
    m_answers.insert(2, QMessageBox::No);
    // The dock's OK is still pending from the entry: leave it unconfirmed.
    m_answers.insert(3, QMessageBox::Yes);
    QVERIFY(m_window->close());
    QTRY_VERIFY(!report || !report->isVisible());
    m_window.reset();
    QTRY_VERIFY(!report);
}

void TstAppFreeModeExit::everyExitAsksOnce_data()
{
    addCloseRows({QStringLiteral("Esci"), QStringLiteral("Esci, another in front")});
}

void TstAppFreeModeExit::everyExitAsksOnce()
{
    checkCloseAsksOnce();
}

QTEST_MAIN(TstAppFreeModeExit)
#include "tst_appfreemodeexit.moc"
