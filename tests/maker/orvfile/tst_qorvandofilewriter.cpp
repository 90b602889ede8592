// The one atomic file writer: a write lands whole or not at all, durable or
// as a working copy, and a failure comes back as a reason naming the file;
// a scratch file of a new name is written in place, and a failure leaves
// nothing under the name; a link at the name is replaced, not written
// through, but for the link a project was opened through; the folder it
// lies in is opened once, and one swapped for a link afterwards receives
// nothing, nor does the folder the link leads to.
#include <QtTest>

#include "../orvcom/fulldisk.h"
#include "qorvandofilewriter.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using Writer = QOrvandoFileWriter;
Q_DECLARE_METATYPE(QOrvandoFileWriter::Sync)

class TstFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void failuresLeaveTheOldFileAndSayWhy_data();
    void failuresLeaveTheOldFileAndSayWhy();
    void killedWriterLeavesTheOldOrTheNewFile_data();
    void killedWriterLeavesTheOldOrTheNewFile();
    void permissionsAreThoseAsked();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void linkAtTheNameIsReplaced_data();
    void linkAtTheNameIsReplaced();
    void newFileGetsTheUsualMode();
    void scratchWritesANewNameInPlace_data();
    void scratchWritesANewNameInPlace();
    void moveIntoReplacesByTheSameRules_data();
    void moveIntoReplacesByTheSameRules();
    void longestNamesAreReplaced_data();
    void longestNamesAreReplaced();
    void folderSwappedForALinkOnceOpened_data();
    void folderSwappedForALinkOnceOpened();

private:
    QTemporaryDir m_dir;
};

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

void bothSyncs()
{
    QTest::addColumn<Writer::Sync>("sync");
    QTest::newRow("durable") << Writer::Durable;
    QTest::newRow("working copy") << Writer::WorkingCopy;
}

void allSyncs()
{
    QTest::addColumn<Writer::Sync>("sync");
    QTest::newRow("durable") << Writer::Durable;
    QTest::newRow("working copy") << Writer::WorkingCopy;
    QTest::newRow("scratch") << Writer::Scratch;
}

// A file nobody may write, also for root (immutable attribute).
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &path) : m_path(path)
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0) {
            m_ok = QFile::setPermissions(path, QFileDevice::ReadOwner);
            m_chmod = true;
            return;
        }
#endif
        m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
    }
    ~ReadOnlyFile()
    {
        if (m_ok && m_chmod)
            QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        else if (m_ok)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
    bool m_chmod = false;
};
} // namespace

void TstFileWriter::writesTheWholeFile_data()
{
    allSyncs();
}

void TstFileWriter::writesTheWholeFile()
{
    QFETCH(Writer::Sync, sync);
    const QString path = m_dir.filePath(QStringLiteral("intero-%1.bin").arg(int(sync)));
    QCOMPARE(Writer::write(path, QByteArray("prima"), sync), QString());
    QCOMPARE(readAll(path), QByteArray("prima"));
    QCOMPARE(Writer::write(path, QByteArray("dopo, più lunga"), sync), QString());
    QCOMPARE(readAll(path), QByteArray("dopo, più lunga"));
    // Large, written in pieces and patched in place (as the project writer
    // does), over a large old file: exactly those bytes.
    QByteArray expected;
    QCOMPARE(Writer::write(
                 path,
                 [&expected](QIODevice &d) {
                     for (int i = 0; i < 60; ++i) {
                         const QByteArray piece(70001 + i, char('a' + i % 26));
                         if (d.write(piece) != piece.size())
                             return false;
                         expected += piece;
                     }
                     expected.replace(3, 4, "LEN!");
                     return d.seek(3) && d.write("LEN!", 4) == 4 && d.seek(expected.size());
                 },
                 {}, sync),
             QString());
    QVERIFY(readAll(path) == expected);
    QCOMPARE(Writer::write(path, QByteArray("corta"), sync), QString());
    QCOMPARE(readAll(path), QByteArray("corta"));
    QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(path).fileName() + QLatin1Char('*')}, QDir::Files),
             QStringList{QFileInfo(path).fileName()});
}

void TstFileWriter::failuresLeaveTheOldFileAndSayWhy_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<Writer::Sync>("sync");
    QTest::addColumn<int>("stage");
    for (const Writer::Sync sync : {Writer::Durable, Writer::WorkingCopy}) {
        const char *kind = sync == Writer::Durable ? "durable" : "working copy";
        QTest::addRow("%s: content cannot be made", kind) << "fill" << sync << int(Writer::Failure::Write);
        QTest::addRow("%s: folder missing", kind) << "folder" << sync << int(Writer::Failure::Create);
        QTest::addRow("%s: target is a folder", kind) << "directory" << sync << int(Writer::Failure::Create);
        QTest::addRow("%s: target may not be written", kind) << "readonly" << sync << int(Writer::Failure::Create);
        QTest::addRow("%s: new file cannot take the old one's place", kind)
            << "commit" << sync << int(Writer::Failure::Finish);
        QTest::addRow("%s: disk full", kind) << "full" << sync << int(Writer::Failure::Write);
    }
}

void TstFileWriter::failuresLeaveTheOldFileAndSayWhy()
{
    QFETCH(QString, failure);
    QFETCH(Writer::Sync, sync);
    QFETCH(int, stage);
    const QString path = m_dir.filePath(QStringLiteral("vecchio.bin"));
    QCOMPARE(Writer::write(path, QByteArray("vecchio")), QString());

    QString target = path;
    QString error;
    Writer::Failure why;
    const auto write = [&](const QString &to, const QByteArray &bytes) {
        return Writer::write(
            to, [&bytes](QIODevice &d) { return d.write(bytes) == bytes.size(); }, {}, sync, &why);
    };
    // The system's words for the cause, when the case has one of its own.
    QString system;
    if (failure == QLatin1String("fill")) {
        error = Writer::write(
            path,
            [](QIODevice &d) {
                d.write("mezzo");
                return false;
            },
            {}, sync, &why);
    } else if (failure == QLatin1String("folder")) {
        target = m_dir.filePath(QStringLiteral("manca/nuovo.bin"));
        error = write(target, "x");
        system = qt_error_string(ENOENT);
    } else if (failure == QLatin1String("commit")) {
        // The name turns into a folder with something in it while the content
        // is written: the finished file cannot be put in its place.
        target = m_dir.filePath(QStringLiteral("occupato.bin"));
        error = Writer::write(
            target, [&target](QIODevice &d) { return d.write("x") == 1 && QDir().mkpath(target + QStringLiteral("/dentro")); },
            {}, sync, &why);
        QVERIFY(QFileInfo(target).isDir());
        QVERIFY(QDir(target).removeRecursively());
    } else if (failure == QLatin1String("full")) {
#ifdef Q_OS_UNIX
        // The content fits Qt's buffer: the short write shows only when it
        // is flushed.
        QVERIFY(fulldisk::withFileSizeLimit(4, [&] { error = write(path, "nuovo, più lungo"); }));
        system = qt_error_string(EFBIG);
#else
        QSKIP("no file size limit to stand for a full disk");
#endif
    } else if (failure == QLatin1String("readonly")) {
        ReadOnlyFile guard(path);
        QVERIFY2(guard.ok(), "the file cannot be made read-only here");
        error = write(path, "nuovo");
        QVERIFY(!why.system.isEmpty());
    } else {
        target = m_dir.filePath(QStringLiteral("cartella"));
        QVERIFY(QDir().mkpath(target));
        error = write(target, "x");
        QVERIFY(QFileInfo(target).isDir());
        QVERIFY(QDir(target).removeRecursively());
        system = qt_error_string(EISDIR);
    }
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QCOMPARE(int(why.stage), stage);
    if (!system.isEmpty()) {
        QCOMPARE(why.system, system);
        QVERIFY2(error.contains(system), qPrintable(error));
    }
    QCOMPARE(readAll(path), QByteArray("vecchio"));
    // No new file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("vecchio.bin*")}, QDir::Files),
             QStringList{QStringLiteral("vecchio.bin")});
    if (target != path)
        QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(target).fileName() + QLatin1Char('*')}, QDir::Files),
                 QStringList());
}

void TstFileWriter::killedWriterLeavesTheOldOrTheNewFile_data()
{
    QTest::addColumn<bool>("written");
    QTest::newRow("killed halfway through the new file") << false;
    QTest::newRow("killed once the new file is in place") << true;
}

// A writer killed at any point leaves the name holding the old file or the
// new one, byte for byte: never a mix, never a file cut short.
void TstFileWriter::killedWriterLeavesTheOldOrTheNewFile()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, written);
    const QString path = m_dir.filePath(written ? QStringLiteral("ucciso-dopo.bin") : QStringLiteral("ucciso-durante.bin"));
    QByteArray before(3 << 20, Qt::Uninitialized);
    QByteArray after(5 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (i < before.size())
            before[i] = char(i * 7);
        after[i] = char(i * 13 + 1);
    }
    QCOMPARE(Writer::write(path, before), QString());
    int pipe[2];
    QCOMPARE(::pipe(pipe), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Tells the test how far it got, then waits to be killed.
        const auto tell = [&pipe](char c) {
            if (::write(pipe[1], &c, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        };
        const qsizetype half = after.size() / 2;
        const QString failed = Writer::write(path, [&](QIODevice &d) {
            if (d.write(after.constData(), half) != half || !static_cast<QFileDevice &>(d).flush())
                return false;
            if (!written)
                tell('h');
            return d.write(after.constData() + half, after.size() - half) == after.size() - half;
        });
        tell(failed.isEmpty() ? 'w' : 'f');
    }
    ::close(pipe[1]);
    char said = 0;
    const ssize_t got = ::read(pipe[0], &said, 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipe[0]);
    QCOMPARE(got, ssize_t(1));
    QCOMPARE(said, written ? 'w' : 'h');
    QVERIFY(readAll(path) == (written ? after : before));
#else
    QSKIP("no fork here");
#endif
}

void TstFileWriter::permissionsAreThoseAsked()
{
    const QString path = m_dir.filePath(QStringLiteral("privato.bin"));
    QVERIFY(put(path, "aperto a tutti"));
    QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther));
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QCOMPARE(Writer::write(path, [](QIODevice &d) { return d.write("x") == 1; }, own), QString());
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(QFile::permissions(path) & QFileDevice::ReadOwner);
}

void TstFileWriter::replacedFileKeepsItsMode_data()
{
    allSyncs();
}

// A file replaced keeps its mode.
void TstFileWriter::replacedFileKeepsItsMode()
{
#ifdef Q_OS_UNIX
    QFETCH(Writer::Sync, sync);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vero.bin"));
    QVERIFY(put(path, "vecchio"));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, mode));
    QCOMPARE(Writer::write(path, QByteArray("nuovo"), sync), QString());
    QCOMPARE(readAll(path), QByteArray("nuovo"));
    // Owner, group and others (the "user" bits depend on who runs the test).
    QCOMPARE(int(QFile::permissions(path) & 0x7077), int(mode));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{QStringLiteral("vero.bin")});
#else
    QSKIP("file modes are a Unix matter here");
#endif
}

void TstFileWriter::linkAtTheNameIsReplaced_data()
{
    QTest::addColumn<QString>("how"); // write, moveInto, linkInto, copy
    QTest::addColumn<Writer::Sync>("sync");
    QTest::addColumn<QString>("at"); // what lies at the name
    const struct
    {
        const char *how;
        Writer::Sync sync;
        const char *said;
    } ways[] = {{"write", Writer::Durable, "write, durable"},
                {"write", Writer::WorkingCopy, "write, working copy"},
                {"write", Writer::Scratch, "write, scratch"},
                {"moveInto", Writer::Durable, "moveInto"},
                {"linkInto", Writer::Durable, "linkInto"},
                {"copy", Writer::WorkingCopy, "copy"}};
    for (const auto &way : ways) {
        QTest::addRow("%s: a link to another file", way.said) << way.how << way.sync << "link";
        QTest::addRow("%s: a dangling link", way.said) << way.how << way.sync << "dangling";
        QTest::addRow("%s: a link to a folder", way.said) << way.how << way.sync << "folder link";
    }
    // The content is written after the name was looked at: the name made a
    // link meanwhile is replaced all the same.
    for (const Writer::Sync sync : {Writer::Durable, Writer::WorkingCopy, Writer::Scratch})
        QTest::addRow("write, %s: a file made a link while the content is written",
                      sync == Writer::Durable ? "durable" : sync == Writer::WorkingCopy ? "working copy" : "scratch")
            << "write" << sync << "swapped";
    // The link a project was opened through: written through while it still
    // leads to the file read, replaced once it leads elsewhere.
    QTest::newRow("write: the link the project was opened through") << "write" << Writer::Durable << "opened";
    QTest::newRow("write: the link the project was opened through, since led to another file")
        << "write" << Writer::Durable << "opened, led elsewhere";
    QTest::newRow("write: another link to the file the project was opened through")
        << "write" << Writer::Durable << "opened, another link";
}

// A name that is a link, or becomes one while the content is written: the
// link is replaced by the new file; the file it leads to keeps its bytes and
// nothing is made where a dangling link points; nothing is left beside. The
// one exception is the link a project was opened through, while it still
// leads to the file read: that file is written and keeps its mode, the link
// stays.
void TstFileWriter::linkAtTheNameIsReplaced()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, how);
    QFETCH(Writer::Sync, sync);
    QFETCH(QString, at);
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("altrove"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString letter = elsewhere + QStringLiteral("/lettera.txt");
    const QString project = elsewhere + QStringLiteral("/progetto.bin");
    const QByteArray letterBytes("the user's letter\n");
    QVERIFY(put(letter, letterBytes));
    QVERIFY(put(project, "il progetto"));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(project, mode));
    const QString name = dir.filePath(QStringLiteral("nome.bin"));
    Writer::OpenedLink opened;
    bool through = false;
    if (at == QLatin1String("link")) {
        QVERIFY(QFile::link(letter, name));
    } else if (at == QLatin1String("dangling")) {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/nessuno.txt"), name));
    } else if (at == QLatin1String("folder link")) {
        QVERIFY(QFile::link(elsewhere, name));
    } else if (at == QLatin1String("swapped")) {
        QVERIFY(put(name, "vecchio"));
    } else if (at == QLatin1String("opened")) {
        QVERIFY(QFile::link(project, name));
        opened = Writer::OpenedLink::of(name);
        through = true;
    } else if (at == QLatin1String("opened, led elsewhere")) {
        QVERIFY(QFile::link(project, name));
        opened = Writer::OpenedLink::of(name);
        QVERIFY(QFile::remove(name));
        QVERIFY(QFile::link(letter, name));
    } else {
        const QString other = dir.filePath(QStringLiteral("altro-nome.bin"));
        QVERIFY(QFile::link(project, other));
        opened = Writer::OpenedLink::of(other);
        QVERIFY(QFile::link(project, name));
    }
    QCOMPARE(opened.isEmpty(), !at.startsWith(QLatin1String("opened")));
    const QStringList elsewhereBefore = QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                                  | QDir::NoDotAndDotDot);
    const QStringList hereBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                              | QDir::NoDotAndDotDot);

    const QByteArray bytes("nuovo");
    QString error;
    if (how == QLatin1String("write")) {
        error = Writer::write(
            name,
            [&](QIODevice &d) {
                if (at == QLatin1String("swapped") && !(QFile::remove(name) && QFile::link(letter, name)))
                    return false;
                return d.write(bytes) == bytes.size();
            },
            {}, sync, nullptr, opened);
    } else if (how == QLatin1String("moveInto")) {
        const QString source = dir.filePath(QStringLiteral("pronto.tmp"));
        QVERIFY(put(source, bytes));
        error = Writer::moveInto(source, name, sync);
        QVERIFY(!QFileInfo::exists(source));
    } else if (how == QLatin1String("linkInto")) {
        const QString existing = dir.filePath(QStringLiteral("pronto.tmp"));
        QVERIFY(put(existing, bytes));
        error = Writer::linkInto(existing, name, sync);
        QVERIFY(QFile::remove(existing));
    } else {
        QBuffer source;
        source.setData(bytes);
        QVERIFY(source.open(QIODevice::ReadOnly));
        error = Writer::copy(source, name, sync);
    }
    QCOMPARE(error, QString());

    // What the link led to, and the folder it lies in, as they were.
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             elsewhereBefore);
    QCOMPARE(readAll(letter), letterBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             hereBefore);
    if (through) {
        QVERIFY(QFileInfo(name).isSymLink());
        QCOMPARE(QFileInfo(name).symLinkTarget(), project);
        QCOMPARE(readAll(project), bytes);
        QCOMPARE(int(QFile::permissions(project) & 0x7077), int(mode));
    } else {
        QVERIFY(!QFileInfo(name).isSymLink());
        QVERIFY(QFileInfo(name).isFile());
        QCOMPARE(readAll(name), bytes);
        QCOMPARE(readAll(project), QByteArray("il progetto"));
    }
#else
    QSKIP("links are a Unix matter here");
#endif
}

// A new file is made as any program makes one: read-write for all, less the
// process's mask (not private, as a temporary file would be).
void TstFileWriter::newFileGetsTheUsualMode()
{
#ifdef Q_OS_UNIX
    const mode_t before = ::umask(027);
    const QString path = m_dir.filePath(QStringLiteral("nuovo-modo.bin"));
    const QString error = Writer::write(path, QByteArray("x"), Writer::WorkingCopy);
    ::umask(before);
    QCOMPARE(error, QString());
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0640);
#else
    QSKIP("file modes are a Unix matter");
#endif
}

void TstFileWriter::scratchWritesANewNameInPlace_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("written") << QString();
    QTest::newRow("content cannot be made") << "fill";
    QTest::newRow("disk full") << "full";
}

// A scratch file of a name not there yet: made under its own name, nothing
// beside it while it is written, nothing short left under it on a failure,
// which names the file.
void TstFileWriter::scratchWritesANewNameInPlace()
{
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copia.bin"));
    const QByteArray content("una copia di lavoro");
    QStringList seen;
    Writer::Failure why;
    const auto fill = [&](QIODevice &d) {
        seen = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        return d.write(content) == content.size() && failure != QLatin1String("fill");
    };
    QString error;
    if (failure == QLatin1String("full")) {
#ifdef Q_OS_UNIX
        QVERIFY(fulldisk::withFileSizeLimit(4, [&] { error = Writer::write(path, fill, {}, Writer::Scratch, &why); }));
#else
        QSKIP("no file size limit to stand for a full disk");
#endif
    } else {
        error = Writer::write(path, fill, {}, Writer::Scratch, &why);
    }
    QCOMPARE(seen, QStringList{QStringLiteral("copia.bin")});
    if (failure.isEmpty()) {
        QCOMPARE(error, QString());
        QCOMPARE(readAll(path), content);
        return;
    }
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(int(why.stage), int(Writer::Failure::Write));
    if (failure == QLatin1String("full"))
        QVERIFY2(error.contains(qt_error_string(EFBIG)), qPrintable(error));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TstFileWriter::moveIntoReplacesByTheSameRules_data()
{
    bothSyncs();
}

// A finished file moved into a name: keeping the replaced file's mode; a
// folder in the way is refused and the source stays.
void TstFileWriter::moveIntoReplacesByTheSameRules()
{
    QFETCH(Writer::Sync, sync);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("pronto.tmp"));
    const QString real = dir.filePath(QStringLiteral("vero.bin"));
    QVERIFY(put(source, "nuovo"));
    QVERIFY(put(real, "vecchio"));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(real, mode));
    QCOMPARE(Writer::moveInto(source, real, sync), QString());
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(readAll(real), QByteArray("nuovo"));
    QCOMPARE(int(QFile::permissions(real) & 0x7077), int(mode));

    const QString folder = dir.filePath(QStringLiteral("cartella"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(put(source, "ancora"));
    const QString error = Writer::moveInto(source, folder, sync);
    QVERIFY2(error.contains(QDir::toNativeSeparators(folder)) && error.contains(qt_error_string(EISDIR)),
             qPrintable(error));
    QCOMPARE(readAll(source), QByteArray("ancora"));
}

void TstFileWriter::longestNamesAreReplaced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Writer::Sync>("sync");
    QTest::addColumn<bool>("link");

    // Names up to the longest the system takes (255 bytes), ending in a
    // character of one, two, three or four bytes, so that a name cut short
    // for the new file beside it must be cut between characters.
    const QString tails[] = {QStringLiteral("a"), QStringLiteral("\u00e8"), QStringLiteral("\u7f16"),
                             QStringLiteral("\U0001F9F6")};
    for (int bytes = 249; bytes <= 255; ++bytes) {
        for (const QString &tail : tails) {
            const int tailBytes = int(tail.toUtf8().size());
            // Characters of every width before the tail, then filled up.
            QString name = QStringLiteral("\U0001F9F6\u7f16\u00e8-");
            while (name.toUtf8().size() + tailBytes + 4 < bytes)
                name += QLatin1Char('m');
            name += tail + QStringLiteral(".orv");
            if (name.toUtf8().size() != bytes)
                continue;
            QTest::addRow("%d bytes, ends in %d-byte characters, durable", bytes, tailBytes)
                << name << Writer::Durable << false;
            QTest::addRow("%d bytes, ends in %d-byte characters, working copy", bytes, tailBytes)
                << name << Writer::WorkingCopy << false;
            QTest::addRow("%d bytes, ends in %d-byte characters, a second name", bytes, tailBytes)
                << name << Writer::Durable << true;
        }
    }
}

// A file whose name is among the longest the system takes is replaced in
// place like any other (the new file beside it needs a name that fits), and
// nothing is left beside it.
void TstFileWriter::longestNamesAreReplaced()
{
    QFETCH(QString, name);
    QFETCH(Writer::Sync, sync);
    QFETCH(bool, link);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(put(path, "vecchio"));
    QCOMPARE(readAll(path), QByteArray("vecchio"));
    if (link) {
        const QString source = dir.filePath(QStringLiteral("pronto"));
        QVERIFY(put(source, "nuovo"));
        QCOMPARE(Writer::linkInto(source, path, sync), QString());
    } else {
        QCOMPARE(Writer::write(path, QByteArray("nuovo"), sync), QString());
    }
    QCOMPARE(readAll(path), QByteArray("nuovo"));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("pronto"));
    QCOMPARE(left, QStringList{name});
}

void TstFileWriter::folderSwappedForALinkOnceOpened_data()
{
    QTest::addColumn<QString>("how"); // write, moveInto, linkInto, copy, handed in
    QTest::addColumn<Writer::Sync>("sync");
    QTest::addColumn<bool>("existing"); // the name holds a file already
    QTest::newRow("write, durable, a file replaced") << "write" << Writer::Durable << true;
    QTest::newRow("write, working copy, a file replaced") << "write" << Writer::WorkingCopy << true;
    QTest::newRow("write, scratch, a new name") << "write" << Writer::Scratch << false;
    QTest::newRow("write, scratch, a name taken") << "write" << Writer::Scratch << true;
    QTest::newRow("moveInto") << "moveInto" << Writer::Durable << true;
    QTest::newRow("linkInto") << "linkInto" << Writer::Durable << true;
    QTest::newRow("copy") << "copy" << Writer::WorkingCopy << false;
    // The folder opened by the caller long before (a project's lock).
    QTest::newRow("write into a folder opened before") << "handed in" << Writer::Durable << true;
}

// The folder of the name exchanged for a link to a folder of the user's,
// which holds a file of the same name, right after the writer opened it and
// before it made anything there: the new file is made, written and put in
// place in the folder opened (now under another name), and the user's
// folder keeps its files, bytes and names; nothing is left beside.
void TstFileWriter::folderSwappedForALinkOnceOpened()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, how);
    QFETCH(Writer::Sync, sync);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("cartella"));
    const QString moved = dir.filePath(QStringLiteral("cartella-spostata"));
    const QString user = dir.filePath(QStringLiteral("utente"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(user));
    const QString name = folder + QStringLiteral("/nome.bin");
    QVERIFY(put(user + QStringLiteral("/nome.bin"), "the user's file"));
    QVERIFY(put(user + QStringLiteral("/lettera.txt"), "the user's letter"));
    if (existing)
        QVERIFY(put(name, "vecchio"));
    const auto all = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    const QStringList userBefore = QDir(user).entryList(all);
    bool swapped = false;
    const auto swap = [&] {
        swapped = QFile::rename(folder, moved) && QFile::link(user, folder);
    };
    const auto noHook = qScopeGuard([] { Writer::setFolderOpenedHook({}); });
    Writer::setFolderOpenedHook([&](const QString &opened) {
        if (opened == folder)
            swap();
    });

    const QByteArray bytes("nuovo");
    QString error;
    if (how == QLatin1String("write")) {
        error = Writer::write(name, bytes, sync);
    } else if (how == QLatin1String("moveInto")) {
        const QString source = dir.filePath(QStringLiteral("pronto.tmp"));
        QVERIFY(put(source, bytes));
        error = Writer::moveInto(source, name, sync);
    } else if (how == QLatin1String("linkInto")) {
        const QString source = dir.filePath(QStringLiteral("pronto.tmp"));
        QVERIFY(put(source, bytes));
        error = Writer::linkInto(source, name, sync);
    } else if (how == QLatin1String("copy")) {
        QBuffer source;
        source.setData(bytes);
        QVERIFY(source.open(QIODevice::ReadOnly));
        error = Writer::copy(source, name, sync);
    } else {
        const Writer::Folder opened = Writer::Folder::of(name);
        QVERIFY(opened.isOpen());
        swap();
        error = Writer::write(
            name, [&bytes](QIODevice &d) { return d.write(bytes) == bytes.size(); }, {}, sync, nullptr,
            Writer::OpenedLink(), opened);
    }
    QVERIFY(swapped);
    QCOMPARE(error, QString());
    QCOMPARE(QDir(user).entryList(all), userBefore);
    QCOMPARE(readAll(user + QStringLiteral("/nome.bin")), QByteArray("the user's file"));
    QCOMPARE(readAll(user + QStringLiteral("/lettera.txt")), QByteArray("the user's letter"));
    QCOMPARE(QDir(moved).entryList(all), QStringList{QStringLiteral("nome.bin")});
    QCOMPARE(readAll(moved + QStringLiteral("/nome.bin")), bytes);
#else
    QSKIP("folder descriptors are a Unix matter here");
#endif
}

QTEST_GUILESS_MAIN(TstFileWriter)
#include "tst_qorvandofilewriter.moc"
