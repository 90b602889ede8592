// The one atomic file writer: a write lands whole or not at all, and a
// failure comes back as a reason naming the file.
#include <QtTest>

#include "fulldisk.h"
#include "qorvandofilewriter.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Runs QOrvandoFileWriter against real files in a temporary folder and reads the results back from
// disk. The writer returns its outcome as text: empty for success, otherwise a reason that names
// the target. Content goes in either as bytes or through a callback that fills a device and
// returns whether it succeeded. The failure test sets up an old file, provokes one failure per
// row, then applies the same checks to each: a reason, the old content intact and no leftovers.
class TstFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheWholeFile();
    void failuresLeaveTheOldFileAndSayWhy_data();
    void failuresLeaveTheOldFileAndSayWhy();
    void permissionsAreThoseAsked();

private:
    QTemporaryDir m_dir;
};

namespace {
// Gives empty bytes when the file cannot be opened, the same as for an empty file. The callers
// compare with non-empty content, so a missing file still fails the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TstFileWriter::writesTheWholeFile()
{
    const QString path = m_dir.filePath(QStringLiteral("intero.bin"));
    QCOMPARE(QOrvandoFileWriter::write(path, QByteArray("prima")), QString());
    QCOMPARE(readAll(path), QByteArray("prima"));
    // The second write covers replacement of an existing file, with 16 bytes over 5, where the
    // first one covered creation.
    QCOMPARE(QOrvandoFileWriter::write(path, QByteArray("dopo, più lunga")), QString());
    QCOMPARE(readAll(path), QByteArray("dopo, più lunga"));
}

void TstFileWriter::failuresLeaveTheOldFileAndSayWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("content cannot be made") << "fill";
    QTest::newRow("folder missing") << "folder";
    QTest::newRow("target is a folder") << "directory";
    QTest::newRow("new file cannot take the old one's place") << "commit";
    QTest::newRow("disk full") << "full";
}

void TstFileWriter::failuresLeaveTheOldFileAndSayWhy()
{
    QFETCH(QString, failure);
    const QString path = m_dir.filePath(QStringLiteral("vecchio.bin"));
    // The folder is shared by the rows, so each one starts by putting the known old content back.
    QCOMPARE(QOrvandoFileWriter::write(path, QByteArray("vecchio")), QString());

    QString target = path;
    QString error;
    if (failure == QLatin1String("fill")) {
        error = QOrvandoFileWriter::write(path, [](QIODevice &d) {
            // Some bytes are written before the callback gives up, so the writer has to discard
            // partial content, not just notice an empty file.
            d.write("mezzo");
            return false;
        });
    } else if (failure == QLatin1String("folder")) {
        target = m_dir.filePath(QStringLiteral("manca/nuovo.bin"));
        error = QOrvandoFileWriter::write(target, QByteArray("x"));
    } else if (failure == QLatin1String("commit")) {
        // The name turns into a folder with something in it while the content
        // is written: the finished file cannot be put in its place.
        target = m_dir.filePath(QStringLiteral("occupato.bin"));
        // The write comes first and the folder second, and the callback returns true. The reason
        // can therefore come only from putting the finished file in place, not from its content.
        error = QOrvandoFileWriter::write(target, [&target](QIODevice &d) {
            return d.write("x") == 1 && QDir().mkpath(target + QStringLiteral("/dentro"));
        });
        QVERIFY(QFileInfo(target).isDir());
    } else if (failure == QLatin1String("full")) {
#ifdef Q_OS_UNIX
        // The content fits Qt's buffer: the short write shows only when it
        // is flushed.
        QVERIFY(fulldisk::withFileSizeLimit(
            4, [&] { error = QOrvandoFileWriter::write(path, QByteArray("nuovo, più lungo")); }));
#else
        // Skipping leaves the function here, so the checks below do not run with an empty error.
        QSKIP("no file size limit to stand for a full disk");
#endif
    } else {
        target = m_dir.filePath(QStringLiteral("cartella"));
        QVERIFY(QDir().mkpath(target));
        error = QOrvandoFileWriter::write(target, QByteArray("x"));
        QVERIFY(QFileInfo(target).isDir());
    }
    QVERIFY(!error.isEmpty());
    // The reason shows the path with the platform's separators, so the target is converted before
    // searching for it.
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("vecchio"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("vecchio.bin*")}, QDir::Files),
             QStringList{QStringLiteral("vecchio.bin")});
    // Where the target is another name, leftovers would carry that name. QDir::Files leaves out
    // folders, so the ones made at "occupato.bin" and "cartella" do not count.
    if (target != path)
        QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(target).fileName() + QLatin1Char('*')}, QDir::Files),
                 QStringList());
}

// The permissions go in as the third argument, so the private mode is part of the write and needs
// no later step by the caller.
void TstFileWriter::permissionsAreThoseAsked()
{
    const QString path = m_dir.filePath(QStringLiteral("privato.bin"));
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QCOMPARE(QOrvandoFileWriter::write(path, [](QIODevice &d) { return d.write("x") == 1; }, own), QString());
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // QFile::permissions gives no bits at all for a file it cannot find, which would satisfy the
    // check above; this one needs a file the owner can read.
    QVERIFY(QFile::permissions(path) & QFileDevice::ReadOwner);
}

QTEST_GUILESS_MAIN(TstFileWriter)
#include "tst_qorvandofilewriter.moc"
