// Closing the main window: the code folders emptied (files only), the
// calling program started again, detached, with "NOINTRO" as one argument,
// the placement and the grid colour kept for the next start, and a close
// refused with a message while the shell program still works.

#include "support/demomachine.h"
#include "support/eventloop.h"

#include <QtTest>

#include "core/qimuvoshell.h"
#include "app/qorvandomainwindow.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include <csignal>

class TstAppClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closeEmptiesCodeFoldersAndRelaunches_data();
    void closeEmptiesCodeFoldersAndRelaunches();
    void closeRefusedWhileTheShellWorks();
    void placementAndGridColourKeptForTheNextStart();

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
        script.write(QStringLiteral("#!/bin/sh\necho \"$# $1 $(pwd)|$PPID\" > '%1'\n").arg(out).toUtf8());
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
    const QStringList said = QString::fromUtf8(f.readAll()).trimmed().split(QLatin1Char('|'));
    QCOMPARE(said.size(), 2);
    // One argument, "NOINTRO", in the program's own folder.
    QCOMPARE(said.at(0), QStringLiteral("1 NOINTRO ") + folder);
    // Detached: not a child of this program, which is about to end.
    QVERIFY2(said.at(1).toLongLong() != QCoreApplication::applicationPid(), qPrintable(said.at(1)));
}

// The user closes the main window maximised, with another grid colour, and
// starts the program again: the colour is there, the window maximised, and
// the placement kept for restoring it is the one it had before.
void TstAppClose::placementAndGridColourKeptForTheNextStart()
{
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    int colour = -1;
    QRect normal;
    {
        QOrvandoMainWindow w(&m_scene);
        QVERIFY(w.init(QStringList()));
        w.postInit();
        for (int key : w.gridColorTable().keys())
            if (key != w.gridColorIndex() && (colour < 0 || key < colour))
                colour = key;
        QVERIFY(colour >= 0);
        QAction pick;
        pick.setData(colour);
        w.slot_changeGridColor(&pick);
        w.setWindowState(Qt::WindowNoState);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The test screen is small: the window takes the least size it can.
        w.resize(avail.size() * 3 / 4);
        w.move(avail.topLeft() + QPoint(12, 16));
        QCoreApplication::processEvents();
        normal = QRect(w.pos(), w.size());
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        QCOMPARE(w.normalGeometry().size(), normal.size());
        QVERIFY(w.close());
    }
    QPoint pos;
    QSize size;
    QByteArray state;
    QVERIFY(QOrvandoRegistry().loadMainWndPlacement(pos, size, state));
    QCOMPARE(QRect(pos, size), normal);
    QCOMPARE(QOrvandoRegistry().getGridColor(), colour);

    QOrvandoMainWindow again(&m_scene);
    QVERIFY(again.init(QStringList()));
    again.postInit();
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.gridColorIndex(), colour);
    QTRY_VERIFY(again.isMaximized());
    QVERIFY(again.close());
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
