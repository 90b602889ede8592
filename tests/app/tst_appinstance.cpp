// The program as a process: one instance at a time, also after a crash, the
// exit codes of the start dialog's exit and of a too old environment. The
// program's second instance ends with 0; in test mode it fails loudly, so a
// test that builds a second window cannot end as a pass.

#include "support/demomachine.h"
#include "support/programfolder.h"

#include "qorvandomainwindow.h"
#include "qorvandoregistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QDir>
#include <QFile>

class TstAppInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void secondInstanceInTestModeFails();
    void startsAfterKilledInstance();
    void exitFromStartDialog();
    void tooOldEnvironmentEndsWithOne();
    void realProgramSingleInstance();

private:
    void start(QProcess &p, const QStringList &args = QStringList(), int startCode = 0);
    bool waitReady(QProcess &p, int ms = 30000);
    void stop(QProcess &p);

    QTemporaryDir m_machine;
};

void TstAppInstance::initTestCase()
{
    testsupport::isolate();
    QVERIFY(QFileInfo(QStringLiteral(ORVANDO_STARTER)).isExecutable());
    QVERIFY(testsupport::makeMachineFolder(m_machine.path()));
    QOrvandoRegistry reg;
    reg.setMachinePath(m_machine.path());
    reg.setMachineName(QStringLiteral("RX4-LIN7"));
    reg.setOrvandoEnvVersNeeded(QStringLiteral("1.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
}

void TstAppInstance::cleanup()
{
    QOrvandoRegistry reg;
    reg.setOrvandoEnvVersNeeded(QStringLiteral("1.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
}

void TstAppInstance::start(QProcess &p, const QStringList &args, int startCode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (startCode)
        env.insert(QStringLiteral("ORVANDO_TEST_START_CODE"), QString::number(startCode));
    else
        env.remove(QStringLiteral("ORVANDO_TEST_START_CODE"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral(ORVANDO_STARTER), args);
    QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
}

bool TstAppInstance::waitReady(QProcess &p, int ms)
{
    QElapsedTimer t;
    t.start();
    QByteArray out;
    while (t.elapsed() < ms) {
        out += p.readAllStandardOutput();
        if (out.contains("READY"))
            return true;
        if (p.state() == QProcess::NotRunning) {
            qWarning("process ended before it was ready: exit code %d, %s", p.exitCode(),
                     p.readAllStandardError().constData());
            return false;
        }
        p.waitForReadyRead(200);
    }
    return false;
}

void TstAppInstance::stop(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(10000);
    }
}

void TstAppInstance::secondInstanceInTestModeFails()
{
    QProcess first;
    start(first);
    QVERIFY(waitReady(first));

    QProcess second;
    start(second);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QVERIFY(second.exitCode() != 0);
    QVERIFY(!second.readAllStandardOutput().contains("READY"));
    const QByteArray err = second.readAllStandardError();
    QVERIFY2(err.contains("single-instance lock") && err.contains(QByteArray::number(first.processId())),
             err.constData());

    QCOMPARE(first.state(), QProcess::Running);
    stop(first);
}

void TstAppInstance::startsAfterKilledInstance()
{
    QProcess first;
    start(first);
    QVERIFY(waitReady(first));
    first.kill(); // no clean-up: its segment stays behind
    QVERIFY(first.waitForFinished(10000));

    QProcess next;
    start(next);
    // READY comes after the lock is taken: it got past the leftover segment.
    QVERIFY(waitReady(next));
    QCOMPARE(next.state(), QProcess::Running);
    stop(next);
}

void TstAppInstance::exitFromStartDialog()
{
    for (int run = 0; run < 2; ++run) {
        QProcess p;
        start(p, QStringList(), 61);
        QVERIFY(waitReady(p));
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }
}

void TstAppInstance::tooOldEnvironmentEndsWithOne()
{
    QOrvandoRegistry reg;
    reg.setOrvandoEnvVersNeeded(QStringLiteral("9.0.0"));
    reg.setOrvandoEnvVersInst(QStringLiteral("1.0.0"));
    QProcess p;
    start(p);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(!p.readAllStandardOutput().contains("READY"));
}

void TstAppInstance::realProgramSingleInstance()
{
    // The program itself, with a home of its own: it keeps its lock in the
    // user's runtime folder.
    const QString program = testsupport::programPath(QStringLiteral("OrvandoRX4-LIN7"));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    QTemporaryDir home;
    const QString runtime = home.path() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const QString keyFile = runtime + QLatin1Char('/') + QOrvandoMainWindow::singleInstanceKey();

    const QStringList args{QStringLiteral("--report-ready")};

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, args);
    QVERIFY(first.waitForStarted(10000));
    QVERIFY(waitReady(first));
    QVERIFY(QFile::exists(keyFile));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, args);
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!second.readAllStandardOutput().contains("READY"));

    first.kill();
    QVERIFY(first.waitForFinished(10000));
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(program, args);
    QVERIFY(third.waitForStarted(10000));
    QVERIFY(waitReady(third));
    QCOMPARE(third.state(), QProcess::Running);
    stop(third);
}

QTEST_MAIN(TstAppInstance)
#include "tst_appinstance.moc"

