// The durable replacement helper: it holds only a regular file that is
// there (never waits on a pipe), and starting the write-back along the way
// leaves the new file's bytes as they were written, seeks included.
#include <QtTest>

#include "orvdurablewrite.h"

#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

class TstDurableWrite : public QObject
{
    Q_OBJECT
private slots:
    void holdsOnlyARegularFile_data();
    void holdsOnlyARegularFile();
    void newFileIsWhole();
};

void TstDurableWrite::holdsOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("held");
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("pipe") << "pipe" << false;
#ifdef Q_OS_LINUX
    QTest::newRow("file") << "file" << true;
#else
    QTest::newRow("file") << "file" << false;
#endif
}

void TstDurableWrite::holdsOnlyARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, held);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("target"));
    if (kind == QLatin1String("empty") || kind == QLatin1String("file")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("file"))
            f.write("old bytes");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target")));
    } else if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_LINUX
        // Opened plainly for reading, a pipe with no writer would block.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#else
        QSKIP("no named pipes here");
#endif
    }
    QElapsedTimer timer;
    timer.start();
    {
        OrvDurableWrite durable(path);
        QCOMPARE(durable.holdsOld(), held);
    }
    QVERIFY(timer.elapsed() < 5000);
}

// Written in pieces with the write-back started after each, the stored
// length patched in place afterwards (as the document writer does), then
// replacing a file that was held: the new file holds exactly those bytes.
void TstDurableWrite::newFileIsWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("whole.bin"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(3 << 20, 'o'));
    }
    QByteArray expected;
    {
        OrvDurableWrite durable(path, 256 * 1024);
        QSaveFile file(path);
        // Not open yet: no handle, nothing happens.
        durable.written(file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 40; ++i) {
            const QByteArray piece(100000 + i, char('a' + i % 26));
            QCOMPARE(file.write(piece), piece.size());
            expected += piece;
            durable.written(file);
        }
        QVERIFY(file.seek(10));
        QCOMPARE(file.write("LEN!", 4), qint64(4));
        expected.replace(10, 4, "LEN!");
        durable.written(file);
        QVERIFY(file.seek(expected.size()));
        QCOMPARE(file.write("end", 3), qint64(3));
        expected += "end";
        durable.written(file);
        QVERIFY(file.commit());
    }
    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QVERIFY(back.readAll() == expected);
}

QTEST_MAIN(TstDurableWrite)
#include "tst_durablewrite.moc"
