// Closing the main window: the code folders emptied (files only), the
// calling program started again with "NOINTRO" as one argument, and a close
// refused with a message while the shell program still works.

#include "support/demomachine.h"
#include "support/eventloop.h"

#include <QtTest>

#include "app/qimuvoshell.h"
#include "app/qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"

#include <QGraphicsScene>

#include <csignal>

class TstAppClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closeEmptiesCodeFoldersAndRelaunches_data();
    void closeEmptiesCodeFoldersAndRelaunches();
    void closeRefusedWhileTheShellWorks();

private:
    QTemporaryDir m_dir;
    QString m_machine;
    QGraphicsScene m_scene;
    QStringList m_infos;
};

void TstAppClose::initTestCase()
{
    testsupport::isolate();
    QVERIFY(m_dir.isValid());
    m_machine = m_dir.filePath(QStringLiteral("machine"));
    QVERIFY(testsupport::makeMachineFolder(m_machine));
    QOrvandoRegistry().setMachinePath(m_machine);
    QOrvandoMessageBox::setTestHook([this](const QOrvandoAdvisorRequest &r) {
        m_infos.append(r.message);
        return int(r.defaultButton);
    });
}

void TstAppClose::closeEmptiesCodeFoldersAndRelaunches_data()
{
    QTest::addColumn<bool>("programThere");
    QTest::newRow("calling program in a folder with a blank") << true;
    QTest::newRow("calling program missing") << false;
}

void TstAppClose::closeEmptiesCodeFoldersAndRelaunches()
{
    QFETCH(bool, programThere);
    const QString folder = m_dir.filePath(QStringLiteral("calling program"));
    const QString program = folder + QStringLiteral("/start me");
    const QString out = m_dir.filePath(QStringLiteral("relaunched.txt"));
    QFile::remove(out);
    QFile::remove(program);
    if (programThere) {
        QVERIFY(QDir().mkpath(folder));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"$# $1 $(pwd)\" > '%1'\n").arg(out).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString cod = m_machine + QStringLiteral("/Code/Cod");
    const QString dis = m_machine + QStringLiteral("/Code/Dis");
    QVERIFY(testsupport::writeFile(cod + QStringLiteral("/a.cod")));
    QVERIFY(testsupport::writeFile(dis + QStringLiteral("/b.ddv")));
    QVERIFY(testsupport::writeFile(cod + QStringLiteral("/keep/c.cod")));

    QOrvandoMainWindow w(&m_scene);
    QVERIFY(w.init(QStringList{QStringLiteral("-a"), program}));
    w.postInit();
    // The start-up empties them too: put them back for the close.
    QVERIFY(testsupport::writeFile(cod + QStringLiteral("/a.cod")));
    QVERIFY(testsupport::writeFile(dis + QStringLiteral("/b.ddv")));
    w.show();
    QVERIFY(w.close());
    QVERIFY(!QFileInfo::exists(cod + QStringLiteral("/a.cod")));
    QVERIFY(!QFileInfo::exists(dis + QStringLiteral("/b.ddv")));
    QVERIFY(QFileInfo::exists(cod + QStringLiteral("/keep/c.cod"))); // sub-folders stay

    if (!programThere) {
        // Whatever the close started or queued has had its turn.
        testsupport::settle();
        QVERIFY(!QFileInfo::exists(out));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 10000);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // One argument, "NOINTRO", in the program's own folder.
    QCOMPARE(QString::fromUtf8(f.readAll()).trimmed(), QStringLiteral("1 NOINTRO ") + folder);
}

void TstAppClose::closeRefusedWhileTheShellWorks()
{
    const QString shellFolder = m_machine + QStringLiteral("/App/MuvoraShell");
    QVERIFY(QDir().mkpath(shellFolder));
    QFile script(shellFolder + QStringLiteral("/muvora-shell"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QOrvandoMainWindow w(&m_scene);
    QVERIFY(w.init(QStringList()));
    w.postInit();
    w.show();
    QIMuvoShell *link = w.muvoShell();
    QVERIFY(link && link->isReady());
    QVERIFY(link->requestSendToMachine(QString(), QString(), 1));
    QTRY_VERIFY(link->processId() > 0);
    m_infos.clear();
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(m_infos.size(), 1);
    QVERIFY(m_infos.first().contains(QStringLiteral("in corso")));

    ::kill(pid_t(link->processId()), SIGKILL);
    QVERIFY(link->waitForFinished(10000));
    QVERIFY(w.close());
}

QTEST_MAIN(TstAppClose)
#include "tst_appclose.moc"
