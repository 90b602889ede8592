// The coded concatenation: its file format read back defensively, and a
// concatenation of archive projects codified into it, program by program
// the same as each project's own codification.

#include <QtTest>

#include "qcodedconcatenation.h"
#include "qcodedprogram.h"
#include "qorvandocod.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

#include <QtEndian>

#include "../orvcom/fulldisk.h"

namespace {

// Checks the coded concatenation at two levels: its byte format alone, and the files that
// codifying a list of archive projects produces. The format tests work on a small hand-made
// concatenation, written out, damaged at known offsets and read back, with the message showing
// which rule refused it. The codifying tests start from a link to demo projects of a machine
// installed once in a temporary folder, and compare the result with the project's own coded
// program or expect a refusal that writes nothing. Both output paths are shared between these
// tests, so each removes old files before it codifies.
QCodedProgram tinyProgram(quint16 colour)
{
    QCodedProgram p;
    p.envIdent = 0x4C4E37;
    p.revision = 3;
    p.needles = 4;
    p.feeds = 1;
    p.fileName = QStringLiteral("Tiny.cod");
    p.title = QStringLiteral("Tiny");
    p.planeIds = {0};
    const quint16 row[4] = {colour, colour, 1, 2};
    QCodedLine line;
    line.planes.append(QCodedProgram::encodeRuns(row, 4));
    line.commands.append({QCodedProgram::FamilyStep, 2, -1, 5, 0});
    p.lines = {line, line};
    return p;
}

QCodedConcatenation smallConcatenation()
{
    // Values are chosen so that mixed-up or dropped fields show: counts and texts differ from each
    // other, bagProgrammed is negative to exercise the sign, and the two entries have different
    // articles, pieces and programs. The second also sets kind and flags, which the first leaves
    // at their defaults.
    QCodedConcatenation c;
    c.envIdent = 0x4C4E37;
    c.gauge = 28;
    c.diameter = 13;
    c.fileName = QStringLiteral("Catena.ccn");
    c.name = QStringLiteral("Catena");
    c.machineName = QStringLiteral("RX4-LIN7");
    c.cfgName = QStringLiteral("LIN7-8-4");
    c.counterFlags = QCodedConcatenation::CounterBagMachine | QCodedConcatenation::CounterArticleChange;
    c.genProgrammed = 24;
    c.genOperation = QStringLiteral("B");
    c.bagProgrammed = -1;
    c.bagOperation = QStringLiteral("Z");
    c.bagNumber = 7;
    QCodedConcatenationEntry a;
    a.article = QStringLiteral("Uno");
    a.pieces = 7;
    a.program = tinyProgram(4);
    QCodedConcatenationEntry b;
    b.article = QStringLiteral("Due");
    b.kind = 3;
    b.pieces = 3;
    b.flags = QCodedConcatenation::ProgramMgl | QCodedConcatenation::ProgramAli;
    b.program = tinyProgram(9);
    c.programs = {a, b};
    return c;
}

// Writes a new checksum into the last 4 bytes, taken over everything before them, in little-endian
// order. After this a patched file is no longer refused for its checksum, so the reader has to
// find the patched value itself. The array must have at least 4 bytes.
QByteArray resealed(QByteArray bytes)
{
    const qsizetype body = bytes.size() - 4;
    qToLittleEndian<quint32>(QCodedConcatenation::crc32(bytes.constData(), body), bytes.data() + body);
    return bytes;
}

// Where the program count lies in the bytes of c.
qsizetype countOffset(const QCodedConcatenation &c)
{
    // Fixed fields take 24 bytes; each text is a 2-byte length followed by 2 bytes per character.
    // For smallConcatenation() the four names add 22 + 14 + 18 + 18 = 72, giving 96, and the
    // fields after them add 24, so the count lies at byte 120. A change to the layout has to be
    // followed here, or the patched cases hit other fields.
    qsizetype at = 24;
    for (const QString &t : {c.fileName, c.name, c.machineName, c.cfgName})
        at += 2 + 2 * t.size();
    at += 4 + 4 + 2 + 2 * c.genOperation.size() + 4 + 2 + 2 * c.bagOperation.size() + 4;
    return at;
}

// A failing QCOMPARE returns only from this helper: the test is marked as failed, but the caller
// goes on. The number of programs is compared before the loop, so b is not indexed past its end.
void compare(const QCodedConcatenation &a, const QCodedConcatenation &b)
{
    QCOMPARE(a.envIdent, b.envIdent);
    QCOMPARE(a.gauge, b.gauge);
    QCOMPARE(a.diameter, b.diameter);
    QCOMPARE(a.fileName, b.fileName);
    QCOMPARE(a.name, b.name);
    QCOMPARE(a.machineName, b.machineName);
    QCOMPARE(a.cfgName, b.cfgName);
    QCOMPARE(a.counterFlags, b.counterFlags);
    QCOMPARE(a.genProgrammed, b.genProgrammed);
    QCOMPARE(a.genOperation, b.genOperation);
    QCOMPARE(a.bagProgrammed, b.bagProgrammed);
    QCOMPARE(a.bagOperation, b.bagOperation);
    QCOMPARE(a.bagNumber, b.bagNumber);
    QCOMPARE(a.programs.size(), b.programs.size());
    for (int i = 0; i < a.programs.size(); ++i) {
        QCOMPARE(a.programs[i].article, b.programs[i].article);
        QCOMPARE(a.programs[i].kind, b.programs[i].kind);
        QCOMPARE(a.programs[i].pieces, b.programs[i].pieces);
        QCOMPARE(a.programs[i].flags, b.programs[i].flags);
        // Programs are compared through their coded bytes, which covers whatever they store
        // without listing the fields here.
        QCOMPARE(a.programs[i].program.toBytes(), b.programs[i].program.toBytes());
    }
}

const char *const kCfg = "LIN7-8-4";

} // namespace

class TstCodeCn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip();
    void committedFixtureReads();
    void readerRefuses_data();
    void readerRefuses();
    void saveReplacesOnlyWhole();
    void concatenationCodedAsItsProjects();
    void codeCnRefuses_data();
    void codeCnRefuses();
    void projectFoundInItsOwnFolderFirst();

private:
    QProjectLinkDoc demoLink() const;
    QString projects() const { return m_machinePath + QLatin1Char('/') + QOrvandoCom::projectsDefFolder(); }
    // Configuration, gauge and diameter must be the ones demoLink() puts in its machine
    // information, since that is the folder where a linked project is looked for first.
    QString ownFolder() const
    {
        return QOrvandoCom::makeConfigGaugeDiamPath(projects(), QString::fromLatin1(kCfg), 28, 13);
    }
    QStringList codeFiles(const QString &file) const;
    QTemporaryDir m_dir;
    QString m_machinePath;
};

void TstCodeCn::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_machinePath = m_dir.filePath(QStringLiteral("machine"));
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(m_machinePath, &error), qPrintable(error));
    // CodeCn is given no machine folder, yet its files are expected below this one, so the path
    // has to be recorded before any test codifies. Test mode is switched on earlier for the same
    // reason as in any test that stores settings: the user's own must stay as they are.
    QOrvandoRegistry().setMachinePath(m_machinePath);
    QVERIFY(QFileInfo(ownFolder() + QStringLiteral("/DEMO-Rombi.orv")).isFile());
}

QProjectLinkDoc TstCodeCn::demoLink() const
{
    // Made as the concatenation panel makes it: the machine information of
    // the first project's header, rows by article name.
    QProjectLinkDoc link;
    link.name = QStringLiteral("Catena");
    link.unnamed = false;
    link.setMachineName(QOrvandoMachine::demoMachineName());
    link.refMachineInfo()->setNameCfg(QString::fromLatin1(kCfg));
    link.refMachineInfo()->setGauge(28);
    link.refMachineInfo()->setDiameter(13);
    link.sockCountGenProgrammed = 10;
    link.bagOperation = QStringLiteral("C");
    link.sockCountBagNumber = 2;
    // The two rows name the same project but differ in pieces, 7 and 3, and in the first switch,
    // which comes out as the ProgramMgl flag of the second coded program.
    link.addProject(QStringLiteral("DEMO-Rombi"), 1, 7, false, false);
    // As the demo concatenation names it: with the extension.
    link.addProject(QStringLiteral("DEMO-Rombi.orv"), 1, 3, true, false);
    return link;
}

QStringList TstCodeCn::codeFiles(const QString &file) const
{
    // Two places receive the same file. The order matters to the caller: the first path is the one
    // loaded and examined.
    return {m_machinePath + QStringLiteral("/Code/Cod/") + file, m_machinePath + QStringLiteral("/Code/D3P/Cod/") + file};
}

void TstCodeCn::roundTrip()
{
    const QCodedConcatenation c = smallConcatenation();
    const QByteArray bytes = c.toBytes();
    QCodedConcatenation back;
    QString error;
    QVERIFY2(back.fromBytes(bytes, &error), qPrintable(error));
    compare(back, c);
    // Writing the read copy again must give identical bytes, which also catches a field that is
    // stored but that compare() does not look at.
    QCOMPARE(back.toBytes(), bytes);
}

void TstCodeCn::committedFixtureReads()
{
    // Written once by version 1.0 and never regenerated.
    const QString path = QStringLiteral(ORVCOD_FIXTURES "/small-v1.ccn");
    // With this variable set, the fixture is overwritten from smallConcatenation() before it is
    // read, and the test then only compares today's writer with today's reader. In a normal run
    // the stored bytes are read as they are, so smallConcatenation() must keep its values.
    if (qEnvironmentVariableIsSet("ORVCOD_WRITE_FIXTURE")) {
        QString error;
        QVERIFY2(smallConcatenation().save(path, &error), qPrintable(error));
    }
    QCodedConcatenation c;
    QString error;
    QVERIFY2(c.load(path, &error), qPrintable(error));
    compare(c, smallConcatenation());
}

void TstCodeCn::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QCodedConcatenation small = smallConcatenation();
    const QByteArray good = small.toBytes();
    // Both patch helpers change a copy of the good bytes at a fixed offset and seal it again; they
    // differ only in the width of the field.
    auto patched16 = [&good](qsizetype offset, quint16 value) {
        QByteArray b = good;
        qToLittleEndian<quint16>(value, b.data() + offset);
        return resealed(b);
    };
    auto patched32 = [&good](qsizetype offset, quint32 value) {
        QByteArray b = good;
        qToLittleEndian<quint32>(value, b.data() + offset);
        return resealed(b);
    };
    // Here the fault goes into the object before it is written. toBytes() writes such values
    // without refusing them and with a matching checksum, so it is the reader that must reject
    // them.
    auto with = [&small](const std::function<void(QCodedConcatenation &)> &change) {
        QCodedConcatenation c = small;
        change(c);
        return c.toBytes();
    };
    const qsizetype count = countOffset(small);
    // The first program's length field, after its article and three words.
    const qsizetype firstLength = count + 2 + 2 + 2 * small.programs[0].article.size() + 12;
    QByteArray flipped = good;
    // Byte 30 is inside the file name, whose characters start at 26. The altered name would still
    // be acceptable, and the file is not sealed again, so only the checksum can give the fault
    // away.
    flipped[30] = char(flipped[30] ^ 0x01);
    QByteArray innerDamage = good;
    innerDamage[firstLength + 4 + 40] = char(innerDamage[firstLength + 4 + 40] ^ 0x01);

    QTest::newRow("empty") << QByteArray() << QStringLiteral("non è un concatenato");
    // A coded program is a valid file of another kind, and must be refused as not being a
    // concatenation instead of being read on.
    QTest::newRow("a coded program") << small.programs[0].program.toBytes() << QStringLiteral("non è un concatenato");
    // The cut takes the whole checksum and one byte more. The expected message is the end of the
    // file and not a wrong checksum, so the reader has to notice the missing end first.
    QTest::newRow("truncated") << good.left(good.size() - 5) << QStringLiteral("fine del file");
    QTest::newRow("checksum") << flipped << QStringLiteral("somma di controllo");
    QTest::newRow("newer major") << patched16(4, 2) << QStringLiteral("più recente");
    QTest::newRow("unknown flags") << patched32(8, 0x100) << QStringLiteral("opzioni sconosciute");
    QTest::newRow("gauge beyond limits") << patched32(16, 5000) << QStringLiteral("finezza");
    QTest::newRow("name leaves its folder")
        << with([](QCodedConcatenation &c) { c.fileName = QStringLiteral("../fuori.ccn"); })
        << QStringLiteral("nome del file");
    QTest::newRow("no program") << patched16(count, 0) << QStringLiteral("numero di programmi");
    QTest::newRow("six programs") << patched16(count, 6) << QStringLiteral("numero di programmi");
    // The count is within limits, so the reader goes on, finds no third program after the second,
    // and names number 3 in its message.
    QTest::newRow("three programs announced, two there")
        << patched16(count, 3) << QStringLiteral("programma 3");
    QTest::newRow("pieces below zero")
        << with([](QCodedConcatenation &c) { c.programs[1].pieces = -1; }) << QStringLiteral("pezzi");
    QTest::newRow("unknown program flags")
        << with([](QCodedConcatenation &c) { c.programs[0].flags = 0x8; }) << QStringLiteral("opzioni sconosciute");
    QTest::newRow("empty article") << with([](QCodedConcatenation &c) { c.programs[0].article.clear(); })
                                   << QStringLiteral("nome dell'articolo");
    // The largest signed 32-bit length: it has to be held against the bytes that are left in the
    // file before anything is read or reserved for it.
    QTest::newRow("program longer than the file") << patched32(firstLength, 0x7fffffff)
                                                  << QStringLiteral("lunghezza non valida");
    // A length of 60 fits in the file but ends inside the program, so the fault appears when the
    // program itself is read, and the message names program 1.
    QTest::newRow("program cut short") << patched32(firstLength, 60) << QStringLiteral("programma 1");
    // The outer checksum is made right again, so the damage inside the first program is left for
    // the program's own reading to find.
    QTest::newRow("damaged program") << resealed(innerDamage) << QStringLiteral("programma 1");
    // Three zero bytes are put in ahead of the last 8, so the file still ends as a good one does
    // and only the surplus between the last program and the end is wrong.
    QTest::newRow("bytes after the last program")
        << resealed(good.left(good.size() - 8) + QByteArray(3, '\0') + good.right(8)) << QStringLiteral("byte in più");
}

void TstCodeCn::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The target starts with content, so a reader that filled in some fields before refusing the
    // bytes would be noticed.
    QCodedConcatenation c = smallConcatenation();
    QString error;
    QVERIFY(!c.fromBytes(bytes, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    compare(c, smallConcatenation()); // left as it was
}

void TstCodeCn::saveReplacesOnlyWhole()
{
#ifdef Q_OS_UNIX
    const QString path = m_dir.filePath(QStringLiteral("whole.ccn"));
    QString error;
    QVERIFY2(smallConcatenation().save(path, &error), qPrintable(error));
    QCodedConcatenation other = smallConcatenation();
    other.genProgrammed = 99;
    bool saved = true;
    // The limit of 64 bytes is below the size of the file, whose program count alone lies at byte
    // 120, so the write fails partway. saved starts as true, so the test also fails if the lambda
    // never runs.
    QVERIFY(fulldisk::withFileSizeLimit(64, [&] { saved = other.save(path, &error); }));
    QVERIFY(!saved);
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCodedConcatenation back;
    QVERIFY2(back.load(path, &error), qPrintable(error));
    // 24 is the count from the first save. Finding 99, or a file that does not load, would mean
    // that the failed save had touched the existing one.
    QCOMPARE(back.genProgrammed, 24);
#else
    QSKIP("no file size limit to stand for a full disk");
#endif
}

void TstCodeCn::concatenationCodedAsItsProjects()
{
    const QProjectLinkDoc link = demoLink();
    const QStringList files = codeFiles(QStringLiteral("Catena.ccn"));
    // A file left by an earlier run could otherwise pass for the result of this one.
    for (const QString &f : files)
        QFile::remove(f);
    QString error;
    QVERIFY2(QOrvandoCod::CodeCn(link, projects(), &error), qPrintable(error));

    // The same file for the hard disk and the machine, and for a USB drive.
    QFile a(files[0]), b(files[1]);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());

    QCodedConcatenation coded;
    QVERIFY2(coded.load(files[0], &error), qPrintable(error));
    QCOMPARE(coded.fileName, QStringLiteral("Catena.ccn"));
    QCOMPARE(coded.name, QStringLiteral("Catena"));
    QCOMPARE(coded.cfgName, QString::fromLatin1(kCfg));
    QCOMPARE(coded.gauge, 28u);
    QCOMPARE(coded.diameter, 13u);
    QCOMPARE(coded.genProgrammed, 10);
    QCOMPARE(coded.bagOperation, QStringLiteral("C"));
    QCOMPARE(coded.bagNumber, 2);
    QCOMPARE(coded.envIdent, qint32(QOrvandoCom::m_nMachineCodeEnvIdent));
    QCOMPARE(coded.programs.size(), 2);
    QCOMPARE(coded.programs[0].article, QStringLiteral("DEMO-Rombi"));
    QCOMPARE(coded.programs[0].pieces, 7);
    QCOMPARE(coded.programs[0].flags, 0u);
    // The second row was given as "DEMO-Rombi.orv"; the extension is dropped, so both articles
    // read the same.
    QCOMPARE(coded.programs[1].article, QStringLiteral("DEMO-Rombi"));
    QCOMPARE(coded.programs[1].pieces, 3);
    QCOMPARE(coded.programs[1].flags, quint32(QCodedConcatenation::ProgramMgl));

    // Each program is the project's own coded program.
    QProjectDoc project;
    QVERIFY2(QOrvandoDoc::loadProjectFile(ownFolder() + QStringLiteral("/DEMO-Rombi.orv"), project, &error),
             qPrintable(error));
    QCodedProgram own;
    QVERIFY2(QOrvandoCod::buildProgram(&project, project.isFreeCmdMode(), false, &own, &error), qPrintable(error));
    // Two empty programs would also be equal, so the reference must have lines before it is
    // compared. Both entries come from the same project and are held against this one reference.
    QVERIFY(own.lines.size() > 0);
    for (const QCodedConcatenationEntry &e : coded.programs)
        QCOMPARE(e.program.toBytes(), own.toBytes());
}

void TstCodeCn::codeCnRefuses_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    // Each row names a fault that codeCnRefuses() applies to an otherwise good link or archive,
    // and a piece of the expected message. For the "row" and "dotted" faults the second column is
    // also the project name that gets added.
    QTest::newRow("project missing") << "missing" << "non trovato";
    QTest::newRow("project twice in the archive") << "twice" << "più volte";
    QTest::newRow("project of another gauge") << "gauge" << "finezza";
    QTest::newRow("project never elaborated") << "raw" << "non è elaborato";
    QTest::newRow("six projects") << "six" << "al massimo";
    QTest::newRow("no project") << "none" << "non contiene progetti";
    QTest::newRow("name leaves the code folder") << "name" << "nome del concatenato";
    QTest::newRow("pieces below zero") << "pieces" << "pezzi";
    // A row is coded as the name it shows, or refused naming it.
    QTest::newRow("a row leaving the archive") << "row" << "../x";
    QTest::newRow("a row through a folder") << "row" << "x/../y";
    QTest::newRow("a row of an absolute path") << "row" << "/tmp/x";
    // Cutting this name at its first dot would give DEMO-Rombi, a project that exists. It must be
    // refused as a whole instead of being coded as that project.
    QTest::newRow("a project's name, then a path") << "row" << "DEMO-Rombi.orv/../../etc/passwd";
    QTest::newRow("a row with a further dot") << "dotted" << "DEMO-Rombi.x";
}

void TstCodeCn::codeCnRefuses()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    QProjectLinkDoc link = demoLink();
    QTemporaryDir archive;
    QVERIFY(archive.isValid());
    // A copy of the demo projects: each case changes its own archive.
    const QString own = QOrvandoCom::makeConfigGaugeDiamPath(archive.path(), QString::fromLatin1(kCfg), 28, 13);
    QVERIFY(QDir().mkpath(own));
    QVERIFY(QFile::copy(ownFolder() + QStringLiteral("/DEMO-Rombi.orv"), own + QStringLiteral("/DEMO-Rombi.orv")));
    if (fault == QLatin1String("missing")) {
        link.addProject(QStringLiteral("Assente"), 1, 1, false, false);
    } else if (fault == QLatin1String("twice")) {
        // Not in the concatenation's own folder, but in two others.
        QVERIFY(QDir().mkpath(archive.filePath(QStringLiteral("a"))));
        QVERIFY(QDir().mkpath(archive.filePath(QStringLiteral("b"))));
        QVERIFY(QFile::copy(own + QStringLiteral("/DEMO-Rombi.orv"), archive.filePath(QStringLiteral("a/Altro.orv"))));
        // This file has a further dot in its name and still counts as a second "Altro", so names
        // are matched up to the first dot. Neither copy is in the own folder, where a match would
        // be taken without looking at the others.
        QVERIFY(QFile::copy(own + QStringLiteral("/DEMO-Rombi.orv"), archive.filePath(QStringLiteral("b/Altro.v2.orv"))));
        link.addProject(QStringLiteral("Altro"), 1, 1, false, false);
    } else if (fault == QLatin1String("gauge")) {
        const QString other = QOrvandoCom::makeConfigGaugeDiamPath(projects(), QStringLiteral("LIN7-4-2"), 24, 11);
        // The file is put in the folder of gauge 28, so it is found, but it was made for gauge 24:
        // the refusal has to come from the project's own data, not from the folder it lies in.
        QVERIFY(QFile::copy(other + QStringLiteral("/DEMO-Righe.orv"), own + QStringLiteral("/Righe.orv")));
        link.addProject(QStringLiteral("Righe"), 1, 1, false, false);
    } else if (fault == QLatin1String("raw")) {
        QOrvandoMachine machine;
        machine.setMachinePath(m_machinePath);
        machine.setNameCfg(QString::fromLatin1(kCfg));
        QVERIFY2(machine.loadMachine(), qPrintable(machine.lastError()));
        QOrvandoDoc doc(&machine);
        // Created and saved without a call to projectElaborate(), so the file loads as a project
        // but has nothing to codify.
        QVERIFY(doc.createProjectDoc(QStringLiteral("Nuovo.orv"), 40));
        QString error;
        QVERIFY2(QOrvandoDoc::saveProjectFile(own + QStringLiteral("/Nuovo.orv"), *doc.refProjectDoc(), &error),
                 qPrintable(error));
        link.addProject(QStringLiteral("Nuovo"), 1, 1, false, false);
    } else if (fault == QLatin1String("six")) {
        // Four more rows on top of the two from demoLink() make six.
        for (int i = 0; i < 4; ++i)
            link.addProject(QStringLiteral("DEMO-Rombi"), 1, 1, false, false);
    } else if (fault == QLatin1String("none")) {
        link.clearProjects();
    } else if (fault == QLatin1String("name")) {
        // From Code/Cod two levels up is the machine folder, so this name would write fuori.ccn
        // there. That place is looked at separately at the end, as the two usual paths would not
        // show it.
        link.name = QStringLiteral("../../fuori");
    } else if (fault == QLatin1String("pieces")) {
        link.setProjectTarget(1, -4);
    } else if (fault == QLatin1String("row") || fault == QLatin1String("dotted")) {
        link.addProject(reason, 1, 1, false, false);
    }
    const QString file = link.name + QOrvandoCom::codeCnFilesExt();
    const QStringList files = codeFiles(QStringLiteral("Catena.ccn"));
    // concatenationCodedAsItsProjects() leaves its files at these paths; without removing them the
    // check that nothing was written would fail.
    for (const QString &f : files)
        QFile::remove(f);
    QString error;
    QVERIFY(!QOrvandoCod::CodeCn(link, archive.path(), &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // The bad name is the third row, after the two of demoLink(), and rows are counted from 1 in
    // the message. The full text is checked here because the reason alone is only the name.
    if (fault == QLatin1String("row"))
        QVERIFY2(error.contains(QStringLiteral("riga 3 (%1): nome di progetto non valido").arg(reason)), qPrintable(error));
    // A further dot does not make the name invalid, but it is not shortened to DEMO-Rombi either:
    // the project is searched under its full name and not found.
    if (fault == QLatin1String("dotted"))
        QVERIFY2(error.contains(QStringLiteral("non trovato")), qPrintable(error));
    // Nothing written.
    for (const QString &f : files)
        QVERIFY(!QFileInfo::exists(f));
    QVERIFY(!QFileInfo::exists(m_machinePath + QStringLiteral("/fuori.ccn")));
    Q_UNUSED(file);
}

void TstCodeCn::projectFoundInItsOwnFolderFirst()
{
    QTemporaryDir archive;
    QVERIFY(archive.isValid());
    const QString own = QOrvandoCom::makeConfigGaugeDiamPath(archive.path(), QString::fromLatin1(kCfg), 28, 13);
    QVERIFY(QDir().mkpath(own));
    QVERIFY(QDir().mkpath(archive.filePath(QStringLiteral("altri"))));
    const QString demo = ownFolder() + QStringLiteral("/DEMO-Rombi.orv");
    QVERIFY(QFile::copy(demo, own + QStringLiteral("/Maglia.orv")));
    // The second copy lies in another folder of the same archive. It must neither be chosen nor
    // make the name ambiguous, because the folder of the link's configuration, gauge and diameter
    // takes precedence.
    QVERIFY(QFile::copy(demo, archive.filePath(QStringLiteral("altri/Maglia.orv"))));
    // A link to a folder outside the archive is not followed.
    QTemporaryDir outside;
    QVERIFY(QFile::copy(demo, outside.filePath(QStringLiteral("Fuori.orv"))));
    // Fuori.orv can be reached from the archive only through this link. An empty result with the
    // message that it was not found shows that the search stays inside the archive.
    QVERIFY(QFile::link(outside.path(), archive.filePath(QStringLiteral("collegamento"))));

    const QProjectLinkDoc link = demoLink();
    QString error;
    QCOMPARE(QOrvandoCod::findLinkedProject(archive.path(), link, QStringLiteral("Maglia"), &error),
             QDir::cleanPath(own + QStringLiteral("/Maglia.orv")));
    QCOMPARE(QOrvandoCod::findLinkedProject(archive.path(), link, QStringLiteral("Fuori"), &error), QString());
    QVERIFY2(error.contains(QStringLiteral("non trovato")), qPrintable(error));
}

QTEST_GUILESS_MAIN(TstCodeCn)
#include "tst_codecn.moc"
