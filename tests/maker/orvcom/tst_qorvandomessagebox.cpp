// Advisors answered through the test hook, and help topics by key or label.
#include "qorvandohelp.h"
#include "qorvandomessagebox.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using SB = QMessageBox::StandardButton;
// Registers the enum with Qt's meta-type system, so that addColumn<SB>() and QFETCH(SB, ...) can
// carry a button through a data table as a typed value.
Q_DECLARE_METATYPE(SB)

class TstQOrvandoMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void hookAnswersAdvisors_data();
    void hookAnswersAdvisors();
    void testModeTakesDefault_data();
    void testModeTakesDefault();
    void headlessRunTakesDefault();
    void instanceWarnings();
    void errorAndInfoMessages();
    void dialogsCanAskTheHook();
    void helpByKeyOrLabel_data();
    void helpByKeyOrLabel();
    void helpUnknownTopic();

private:
    // The request of the latest advisor call, copied by the hook in hookAnswersAdvisors() so that
    // it can be compared after the call has returned. It outlives a row, so only the m_calls check
    // proves that it belongs to the current one.
    QOrvandoAdvisorRequest m_last;
    int m_calls = 0;
};

// QtTest runs this after every test function and every data row. Hooks installed below capture
// locals of their test by reference, so the hook has to go before another test can call an
// advisor; testModeTakesDefault() also relies on finding none installed.
void TstQOrvandoMessageBox::cleanup()
{
    QOrvandoMessageBox::setTestHook(nullptr);
    QOrvandoHelp::closeViewer();
}

// One row per advisor call a caller makes: the hook gets the call and its
// arguments, and the caller gets the hook's answer unchanged.
void TstQOrvandoMessageBox::hookAnswersAdvisors_data()
{
    // The which column selects the call in the switch of hookAnswersAdvisors(), because the
    // advisors differ in their parameters. A new advisor needs a row here and a case there under
    // the same number.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("advisor");
    QTest::addColumn<int>("caseNo");
    QTest::addColumn<SB>("answer");
    QTest::newRow("free cmd 2 ignore") << 0 << "execFreeCmdModeAdvisor" << 2 << QMessageBox::Ignore;
    // Case 2 again, but with No, while testModeTakesDefault() expects Ignore as the default of
    // this case. An advisor that asked the hook and then returned its default anyway would pass
    // the row above and fail this one.
    QTest::newRow("free cmd 2 no") << 0 << "execFreeCmdModeAdvisor" << 2 << QMessageBox::No;
    QTest::newRow("free cmd 12 no") << 0 << "execFreeCmdModeAdvisor" << 12 << QMessageBox::No;
    QTest::newRow("scs 11 abort") << 1 << "execScsAdvisor" << 11 << QMessageBox::Abort;
    QTest::newRow("scs 11 apply") << 1 << "execScsAdvisor" << 11 << QMessageBox::Apply;
    QTest::newRow("scs 7 no") << 1 << "execScsAdvisor" << 7 << QMessageBox::No;
    QTest::newRow("illegal name 1") << 2 << "execIllegalNameAdvisor" << 1 << QMessageBox::Ok;
    QTest::newRow("create size 7") << 3 << "execCreateSizeAdvisor" << 7 << QMessageBox::Ok;
    // execModified() takes no case number, and the request is then expected to carry -1. The
    // module rules row below follows the same rule.
    QTest::newRow("modified no") << 4 << "execModified" << -1 << QMessageBox::No;
    QTest::newRow("elab 1 no") << 5 << "execProjectElabAdvisor" << 1 << QMessageBox::No;
    QTest::newRow("machine files 6") << 6 << "execMachineFilesAdvisor" << 6 << QMessageBox::Ok;
    QTest::newRow("command plane 3") << 7 << "execCommandPlaneAdvisor" << 3 << QMessageBox::Ok;
    QTest::newRow("appl 0") << 8 << "execApplAdvisor" << 0 << QMessageBox::Ok;
    QTest::newRow("module rules") << 9 << "execModuleRulesAdvisor" << -1 << QMessageBox::Ok;
    QTest::newRow("modify proj 1") << 10 << "execModifyProjAdvisor" << 1 << QMessageBox::Ok;
    QTest::newRow("scheme 0") << 11 << "execProjectSchemeAdvisor" << 0 << QMessageBox::Ok;
    QTest::newRow("skel 5") << 12 << "execProjectSkelAdvisor" << 5 << QMessageBox::Ok;
    QTest::newRow("project doc 2") << 13 << "execProjectDocAdvisor" << 2 << QMessageBox::Ok;
}

void TstQOrvandoMessageBox::hookAnswersAdvisors()
{
    QFETCH(int, which);
    QFETCH(QString, advisor);
    QFETCH(int, caseNo);
    QFETCH(SB, answer);
    m_calls = 0;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        m_last = r;
        ++m_calls;
        return int(answer);
    });
    const QString t = QStringLiteral("1-3");
    SB got = QMessageBox::NoButton;
    switch (which) {
    case 0: got = QOrvandoMessageBox::execFreeCmdModeAdvisor(caseNo, t, QString()); break;
    case 1: got = QOrvandoMessageBox::execScsAdvisor(caseNo, t); break;
    case 2: got = QOrvandoMessageBox::execIllegalNameAdvisor(caseNo, t, 64); break;
    case 3: got = QOrvandoMessageBox::execCreateSizeAdvisor(caseNo, t, 0); break;
    case 4: got = QOrvandoMessageBox::execModified(); break;
    case 5: got = QOrvandoMessageBox::execProjectElabAdvisor(caseNo, t, QString()); break;
    case 6: got = QOrvandoMessageBox::execMachineFilesAdvisor(caseNo, t, QString(), QString()); break;
    case 7: got = QOrvandoMessageBox::execCommandPlaneAdvisor(caseNo, t); break;
    case 8: got = QOrvandoMessageBox::execApplAdvisor(caseNo, t, 0); break;
    case 9: got = QOrvandoMessageBox::execModuleRulesAdvisor({t, QStringLiteral("regola 2")}); break;
    case 10: got = QOrvandoMessageBox::execModifyProjAdvisor(caseNo, t, 3); break;
    case 11: got = QOrvandoMessageBox::execProjectSchemeAdvisor(caseNo, t); break;
    case 12: got = QOrvandoMessageBox::execProjectSkelAdvisor(caseNo, t); break;
    case 13: got = QOrvandoMessageBox::execProjectDocAdvisor(caseNo, t, 0); break;
    }
    // Exactly one call: zero would mean that the advisor never asked the hook, two that a single
    // question was put twice. It is checked first because m_last means nothing if the hook did not
    // run.
    QCOMPARE(m_calls, 1);
    QCOMPARE(got, answer);
    QCOMPARE(m_last.advisor, advisor);
    QCOMPARE(m_last.caseNo, caseNo);
    QVERIFY(!m_last.message.isEmpty());
    if (which != 4) // execModified takes no text
        QVERIFY(m_last.texts.contains(t));
}

void TstQOrvandoMessageBox::testModeTakesDefault_data()
{
    QTest::addColumn<int>("caseNo");
    QTest::addColumn<SB>("expected");
    // Without a hook nothing is shown: the safe default answer comes back.
    QTest::newRow("unlock keeps locked") << 0 << QMessageBox::Ignore;
    QTest::newRow("modified refuses") << 2 << QMessageBox::Ignore;
    QTest::newRow("pending stays") << 4 << QMessageBox::No;
}

void TstQOrvandoMessageBox::testModeTakesDefault()
{
    QFETCH(int, caseNo);
    QFETCH(SB, expected);
    // Holds because cleanup() has removed the hook of the rows before. With a hook left over, the
    // calls below would test that hook instead of the default.
    QVERIFY(!QOrvandoMessageBox::hasTestHook());
    QCOMPARE(QOrvandoMessageBox::execFreeCmdModeAdvisor(caseNo, QString(), QString()), expected);
    QCOMPARE(QOrvandoMessageBox::execScsAdvisor(11, QString()), QMessageBox::Abort);
}

void TstQOrvandoMessageBox::headlessRunTakesDefault()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("runs on the offscreen platform, as the test suite does");
    // Even a process that forgot test mode never waits on a box nobody sees.
    bool shown = false;
    // A modal box runs its own event loop, in which this timer fires every 200 ms, notes the box
    // and closes it. Without it a failing run would hang here instead of reporting. If no box
    // opens, the timer gets no event loop to fire in.
    QTimer guard;
    guard.setInterval(200);
    connect(&guard, &QTimer::timeout, this, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            shown = true;
            w->close();
        }
    });
    guard.start();
    QStandardPaths::setTestModeEnabled(false);
    const SB got = QOrvandoMessageBox::execFreeCmdModeAdvisor(4, QString(), QString());
    QOrvandoAdvisorRequest r;
    r.defaultButton = QMessageBox::Cancel;
    int answer = -1;
    const bool answered = QOrvandoMessageBox::answerByHook(r, &answer);
    // Test mode goes back on before the checks, since a failing QVERIFY or QCOMPARE returns from
    // the function at once and would leave it off for the tests that follow.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!shown);
    QCOMPARE(got, QMessageBox::No);
    QVERIFY(answered);
    QCOMPARE(answer, int(QMessageBox::Cancel));
}

void TstQOrvandoMessageBox::instanceWarnings()
{
    QStringList seen;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        seen << r.advisor + QLatin1Char(':') + r.message;
        // Only execWarning() gets an answer of its own. The other two get their own default button
        // back, so Close and Ok below show which default each method puts in the request.
        return int(r.advisor == QLatin1String("execWarning") ? QMessageBox::No : r.defaultButton);
    });
    const QString text = QStringLiteral("Attenzione:\n Associazione colore fallita !!");
    QOrvandoMessageBox box(text);
    QCOMPARE(box.execWarningClose(), QMessageBox::Close);
    QCOMPARE(box.execWarningOk(), QMessageBox::Ok);
    QCOMPARE(box.execWarning(), QMessageBox::No);
    QCOMPARE(seen.size(), 3);
    // Each entry is advisor, colon and message, so endsWith() checks that the text given to the
    // constructor reaches the hook with its line break intact.
    for (const QString &s : seen)
        QVERIFY(s.endsWith(text));
}

void TstQOrvandoMessageBox::errorAndInfoMessages()
{
    QOrvandoAdvisorRequest last;
    QOrvandoMessageBox::setTestHook([&](const QOrvandoAdvisorRequest &r) {
        last = r;
        return int(QMessageBox::Ok);
    });
    QOrvandoMessageBox::ShowErrorMessage(QStringLiteral("QOrvandoMainWindow"), QStringLiteral("slot_changeDocSize"),
                                         QStringLiteral("Ridimensionamento matrice pixel fallito"));
    QCOMPARE(last.icon, QMessageBox::Critical);
    QVERIFY(last.message.contains(QStringLiteral("Ridimensionamento matrice pixel fallito")));
    QOrvandoMessageBox::ShowErrorMessage(QStringLiteral("QDataStream"), 1, 7, QStringLiteral("operator>>"),
                                         QStringLiteral("Versione oggetto sconosciuta"));
    QCOMPARE(last.number, 7);
    QOrvandoMessageBox().ShowInfoMessage(QStringLiteral("programma codificato"));
    QCOMPARE(last.advisor, QStringLiteral("ShowInfoMessage"));
    QCOMPARE(last.icon, QMessageBox::Information);
}

void TstQOrvandoMessageBox::dialogsCanAskTheHook()
{
    QOrvandoAdvisorRequest r;
    r.advisor = QStringLiteral("QDlgSaveAs");
    r.defaultButton = QMessageBox::Cancel;
    int answer = -1;
    // Test mode alone answers with the default.
    QVERIFY(QOrvandoMessageBox::answerByHook(r, &answer));
    QCOMPARE(answer, int(QMessageBox::Cancel));
    // Answers are plain int values, so a dialog can get a result other than a button, here 1. The
    // advisor name in the request tells the hook who is asking.
    QOrvandoMessageBox::setTestHook([](const QOrvandoAdvisorRequest &req) {
        return req.advisor == QLatin1String("QDlgSaveAs") ? 1 : 0;
    });
    QVERIFY(QOrvandoMessageBox::answerByHook(r, &answer));
    QCOMPARE(answer, 1);
}

void TstQOrvandoMessageBox::helpByKeyOrLabel_data()
{
    QTest::addColumn<QString>("key");
    // Each key doubles as the row name, so a failure names its topic. The list is fixed here and
    // not taken from helpKeys(), so a topic that vanishes from the help makes its row fail.
    const char *keys[] = {"QOrvandoMainHelp", "QOrvandoMainHelpLav", "QDlgHelpOrvando", "HelpComandiManuali",
                          "HelpVellPlane", "QDlgGrhToolsHelp", "QDockBuildArt", "QDlgToolSwitchColor",
                          "QDlgChangeDocSize", "QDockCommand", "QDockCommandFree", "QDlgFiltroCmdFree",
                          "QDlgCmdDeviceMpp", "QDlgCmdDeviceCamSpugna", "QDlgCmdAliU.F.", "QDlgCmdAliU.F.Free",
                          "QDlgCmdDeviceStopEspuArtFree", "QDlgNewProjectNewTgl", "QDlgProjBrowserConc",
                          "QDlgImportCylToVell"};
    for (const char *k : keys)
        QTest::newRow(k) << QString::fromLatin1(k);
}

void TstQOrvandoMessageBox::helpByKeyOrLabel()
{
    QFETCH(QString, key);
    QOrvandoHelp help;
    const QString label = help.getButHelpString(key);
    QVERIFY2(!label.isEmpty(), qPrintable(key));
    QVERIFY(!QOrvandoHelp::topicText(key).isEmpty());
    // The article-build dock passes the label, the main window the key.
    QVERIFY(help.display(label));
    // The key is expected although a label was passed, which shows that display() resolved the
    // label.
    QCOMPARE(QOrvandoHelp::lastDisplayedKey(), key);
    QVERIFY(help.display(key));
    QCOMPARE(QOrvandoHelp::lastDisplayedKey(), key);
    QOrvandoHelp byKey(key);
    QVERIFY(byKey.display());
}

void TstQOrvandoMessageBox::helpUnknownTopic()
{
    QOrvandoHelp help;
    QVERIFY(help.getButHelpString(QStringLiteral("NoSuchDialog")).isEmpty());
    QVERIFY(!help.display(QStringLiteral("NoSuchDialog")));
    QVERIFY(QOrvandoHelp::lastDisplayedKey().isEmpty());
    // Labels are unique, so a label always leads back to one key.
    QSet<QString> labels;
    // A set drops duplicates: with three keys of which two share a label it would hold 2 labels
    // against 3 keys, and the comparison would fail.
    for (const QString &k : QOrvandoHelp::helpKeys())
        labels.insert(help.getButHelpString(k));
    QCOMPARE(labels.size(), QOrvandoHelp::helpKeys().size());
}

// Test mode is switched on before any test runs; testModeTakesDefault() and dialogsCanAskTheHook()
// expect the default answer under it, and headlessRunTakesDefault() turns it off for a moment. The
// application object is a QApplication because the tests deal with widgets, such as the active
// modal window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    TstQOrvandoMessageBox t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_qorvandomessagebox.moc"
