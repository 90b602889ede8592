// Opening a file to read only when it is an ordinary one: what each kind of
// name gives, that a FIFO is refused without waiting for a writer, links
// followed or refused, another user's file opened unless only the user's
// own are asked for, and the opened file read whole.

#include "support/fifowriter.h"

#include "qorvandoregularfile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using Outcome = QOrvandoRegularFile::Outcome;
using Checks = QOrvandoRegularFile::Checks;

Q_DECLARE_METATYPE(QOrvandoRegularFile::Outcome)
Q_DECLARE_METATYPE(QOrvandoRegularFile::Checks)

class TstQOrvandoRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void openedFile();

private:
    QString at(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    QString m_foreign; // a readable ordinary file another user owns
};

void TstQOrvandoRegularFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile plain(at(QStringLiteral("plain.png")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("picture");
    plain.close();
    QVERIFY(QDir().mkdir(at(QStringLiteral("folder"))));
    QVERIFY(QFile::link(at(QStringLiteral("plain.png")), at(QStringLiteral("link.png"))));
    QVERIFY(QFile::link(at(QStringLiteral("fifo")), at(QStringLiteral("fifolink.png"))));
    QVERIFY(QFile::link(at(QStringLiteral("gone.png")), at(QStringLiteral("dangling.png"))));

    // Another user's file: as root a copy given to "nobody"; otherwise a
    // readable file of the system's, which root owns.
    if (::getuid() == 0) {
        m_foreign = at(QStringLiteral("foreign.png"));
        QVERIFY(QFile::copy(at(QStringLiteral("plain.png")), m_foreign));
        QVERIFY(::chown(QFile::encodeName(m_foreign).constData(), 65534, 65534) == 0);
    } else {
        m_foreign = QStringLiteral("/etc/passwd");
    }
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(m_foreign).constData(), &st) == 0);
    QVERIFY(S_ISREG(st.st_mode));
    QVERIFY(st.st_uid != ::getuid());
}

void TstQOrvandoRegularFile::kinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Checks>("checks");
    QTest::addColumn<Outcome>("outcome");

    const Checks ordinary = QOrvandoRegularFile::Ordinary;
    const Checks noLink = QOrvandoRegularFile::NoLink;
    const Checks own = QOrvandoRegularFile::OwnFile;
    QTest::newRow("ordinary file") << "plain.png" << ordinary << QOrvandoRegularFile::Opened;
    QTest::newRow("missing") << "none.png" << ordinary << QOrvandoRegularFile::Missing;
    QTest::newRow("no name") << "" << ordinary << QOrvandoRegularFile::Missing;
    QTest::newRow("inside a file") << "plain.png/x.png" << ordinary << QOrvandoRegularFile::Missing;
    QTest::newRow("folder") << "folder" << ordinary << QOrvandoRegularFile::NotOrdinary;
    QTest::newRow("FIFO") << "fifo" << ordinary << QOrvandoRegularFile::NotOrdinary;
    QTest::newRow("device") << "/dev/null" << ordinary << QOrvandoRegularFile::NotOrdinary;
    QTest::newRow("link to a file") << "link.png" << ordinary << QOrvandoRegularFile::Opened;
    QTest::newRow("link to a file, no links") << "link.png" << noLink << QOrvandoRegularFile::NotOrdinary;
    QTest::newRow("link to a FIFO") << "fifolink.png" << ordinary << QOrvandoRegularFile::NotOrdinary;
    QTest::newRow("link to nothing") << "dangling.png" << ordinary << QOrvandoRegularFile::Missing;
    // A project in a colleague's folder opens; only where the file must be
    // the user's own is it refused.
    QTest::newRow("another user's file") << "<foreign>" << ordinary << QOrvandoRegularFile::Opened;
    QTest::newRow("another user's file, own only") << "<foreign>" << own << QOrvandoRegularFile::Refused;
    QTest::newRow("own file, own only") << "plain.png" << own << QOrvandoRegularFile::Opened;
}

void TstQOrvandoRegularFile::kinds()
{
    QFETCH(QString, name);
    QFETCH(Checks, checks);
    QFETCH(Outcome, outcome);
    // The FIFO (also behind the link) gets a writer only after a while: a
    // reader that waited for one is let go then, and found out.
    testsupport::FifoWriter fifo(at(QStringLiteral("fifo")));
    QVERIFY2(fifo.ok(), qPrintable(fifo.why()));
    const QString path = name == QLatin1String("<foreign>")                      ? m_foreign
                         : name.isEmpty() || name.startsWith(QLatin1Char('/')) ? name
                                                                               : at(name);
    QFile file;
    QString system;
    QCOMPARE(QOrvandoRegularFile::open(file, path, checks, &system), outcome);
    QVERIFY2(!fifo.hadTo(), "the open waited for a writer");
    QCOMPARE(file.isOpen(), outcome == QOrvandoRegularFile::Opened);
    QVERIFY(system.isEmpty());
    if (file.isOpen()) {
        QFile plain(path);
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), plain.readAll());
    }
}

void TstQOrvandoRegularFile::openedFile()
{
    QFile file(at(QStringLiteral("plain.png")));
    QVERIFY(QOrvandoRegularFile::open(file));
    QVERIFY(!file.isSequential());
    QCOMPARE(file.size(), qint64(7));
    QVERIFY(file.seek(3));
    QCOMPARE(file.readAll(), QByteArray("ture"));
    // Opened again on its name, the file starts over.
    QVERIFY(QOrvandoRegularFile::open(file, at(QStringLiteral("plain.png"))) == QOrvandoRegularFile::Opened);
    QCOMPARE(file.readAll(), QByteArray("picture"));
    QFile none(at(QStringLiteral("none.png")));
    QVERIFY(!QOrvandoRegularFile::open(none));
    QVERIFY(!none.isOpen());
}

QTEST_GUILESS_MAIN(TstQOrvandoRegularFile)
#include "tst_qorvandoregularfile.moc"
