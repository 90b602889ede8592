// The coded program: its file format read back defensively, and a project
// codified into it with its planes and commands line by line.

#include <QtTest>

#include "qcodedprogram.h"
#include "qcommand.h"
#include "qorvandocod.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandoregistry.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QtEndian>
#include <memory>

#include "../orvcom/fulldisk.h"
#include "support/readonlyfolder.h"

namespace {

// A small program: 6 needles, 3 lines, two planes, a few commands.
QCodedProgram smallProgram()
{
    QCodedProgram p;
    p.flags = QCodedProgram::FlagFreeMode;
    p.envIdent = 0x4C4E37;
    p.revision = 7;
    p.needles = 6;
    p.feeds = 2;
    p.fileName = QStringLiteral("Prova.cod");
    p.title = QStringLiteral("Prova");
    p.planeIds = {0, 5};
    const quint16 rows[3][6] = {{1, 1, 2, 2, 2, 3}, {0, 0, 0, 0, 0, 0}, {9, 8, 7, 6, 5, 4}};
    for (int l = 0; l < 3; ++l) {
        QCodedLine line;
        line.planes.append(QCodedProgram::encodeRuns(rows[l], 6));
        line.planes.append(QCodedProgram::encodeRuns(rows[2 - l], 6));
        p.lines.append(line);
    }
    p.lines[0].commands.append({QCodedProgram::FamilyStep, 3, -1, 42, 1});
    p.lines[2].commands.append({QCodedProgram::FamilyPoint, 12, 5, -3, 2});
    return p;
}

// The bytes with their trailer made right again after a change.
QByteArray resealed(QByteArray bytes)
{
    // The last four bytes are the little-endian CRC of everything before them, so the input needs
    // at least four. The array comes in by value and the caller's bytes stay as they were.
    const qsizetype body = bytes.size() - 4;
    qToLittleEndian<quint32>(QCodedProgram::crc32(bytes.constData(), body), bytes.data() + body);
    return bytes;
}

// A failing QCOMPARE leaves only this helper: the test is marked failed, but its caller runs on.
void compare(const QCodedProgram &a, const QCodedProgram &b)
{
    QCOMPARE(a.flags, b.flags);
    QCOMPARE(a.envIdent, b.envIdent);
    QCOMPARE(a.revision, b.revision);
    QCOMPARE(a.needles, b.needles);
    QCOMPARE(a.feeds, b.feeds);
    QCOMPARE(a.fileName, b.fileName);
    QCOMPARE(a.title, b.title);
    QCOMPARE(a.planeIds, b.planeIds);
    // The plane ids and the line count must match before the loop, which indexes b with a's
    // bounds.
    QCOMPARE(a.lines.size(), b.lines.size());
    for (int l = 0; l < a.lines.size(); ++l) {
        // Cells are compared decoded, by position in planeIds and not by plane id.
        for (int p = 0; p < a.planeIds.size(); ++p)
            QCOMPARE(a.cells(l, p), b.cells(l, p));
        QCOMPARE(a.lines[l].commands, b.lines[l].commands);
    }
}

// Both the machine set up in initTestCase() and the project path in loadDemo() use this name, so
// the two must stay the same.
const char *const kCfg = "LIN7-8-4";

} // namespace

// Qt Test runs initTestCase() first, and it installs and loads one demo machine that the later
// tests share. Each test that needs the demo project loads its own copy, so the commands it adds
// do not reach the next one. All files go into one temporary folder, which is why the tests use
// distinct names or clear up after themselves.
class TstOrvCod : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip();
    void titleKeepsItsFirst255Units_data();
    void titleKeepsItsFirst255Units();
    void committedFixtureReads();
    void readerRefuses_data();
    void readerRefuses();
    void saveReplacesOnlyWhole_data();
    void saveReplacesOnlyWhole();
    void demoProjectCodified_data();
    void demoProjectCodified();
    void commandOutsideTheProgramFails();

private:
    // Gives null when the project does not load, so callers check it first. The document is built
    // on the raw m_machine pointer and must not outlive it.
    std::unique_ptr<QOrvandoDoc> loadDemo();
    // Declared before m_machine, so the folder is removed only after the machine is destroyed.
    QTemporaryDir m_dir;
    QString m_machinePath;
    std::unique_ptr<QOrvandoMachine> m_machine;
};

void TstOrvCod::initTestCase()
{
    // Moves the QStandardPaths locations to test ones, so it comes before any code that may ask
    // for them.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_machinePath = m_dir.filePath(QStringLiteral("machine"));
    QString error;
    QVERIFY2(QOrvandoMachine::installDemoMachine(m_machinePath, &error), qPrintable(error));
    QOrvandoRegistry().setMachinePath(m_machinePath);
    m_machine = std::make_unique<QOrvandoMachine>();
    m_machine->setMachinePath(m_machinePath);
    // The path and the configuration name are both set before loadMachine() runs.
    m_machine->setNameCfg(QString::fromLatin1(kCfg));
    QVERIFY2(m_machine->loadMachine(), qPrintable(m_machine->lastError()));
}

std::unique_ptr<QOrvandoDoc> TstOrvCod::loadDemo()
{
    const QString path = QOrvandoCom::makeConfigGaugeDiamPath(m_machinePath + QLatin1Char('/')
                                                                  + QOrvandoCom::projectsDefFolder(),
                                                              QString::fromLatin1(kCfg), 28, 13)
                         + QStringLiteral("/DEMO-Rombi.orv");
    auto doc = std::make_unique<QOrvandoDoc>(m_machine.get());
    if (!doc->loadProject(path))
        return nullptr;
    return doc;
}

void TstOrvCod::roundTrip()
{
    const QCodedProgram p = smallProgram();
    QCodedProgram back;
    QString error;
    QVERIFY2(back.fromBytes(p.toBytes(), &error), qPrintable(error));
    compare(back, p);
    // compare() decodes both sides with the same cells(), so an error there could cancel out; the
    // written-out values pin it down.
    QCOMPARE(back.cells(0, 0), (QVector<quint16>{1, 1, 2, 2, 2, 3}));
    // Two 1s, three 2s and one 3 make three runs for six needles.
    QCOMPARE(back.lines[0].planes[0].size(), 3); // run-length coded
}

void TstOrvCod::titleKeepsItsFirst255Units_data()
{
    QTest::addColumn<int>("units");
    // One below the limit, the limit itself, one above it and well above it.
    for (int units : {254, 255, 256, 300})
        QTest::addRow("%d units", units) << units;
}

// The title's count field holds up to 255 units: a longer title is cut to its
// first 255, and one of exactly 255 reads back whole.
void TstOrvCod::titleKeepsItsFirst255Units()
{
    QFETCH(int, units);
    QCodedProgram p = smallProgram();
    // Units other than ASCII, each one its own: a cut or a shift shows.
    p.title.clear();
    // The highest is 0x4e00 + 299 = 0x4f2b, still a single UTF-16 unit, so the number of
    // characters equals the number of units.
    for (int i = 0; i < units; ++i)
        p.title += QChar(0x4e00 + i);
    const QString path = m_dir.filePath(QStringLiteral("title%1.cod").arg(units));
    QString error;
    QVERIFY2(p.save(path, &error), qPrintable(error));
    QCodedProgram back;
    QVERIFY2(back.load(path, &error), qPrintable(error));
    // For 254 units left(255) gives the whole title, so the same check serves the short and the
    // cut rows.
    QCOMPARE(back.title, p.title.left(255));
    p.title.truncate(255);
    // Comparing the other fields too shows that a cut title does not shift what is read with it.
    compare(back, p);
}

void TstOrvCod::committedFixtureReads()
{
    // Written once by version 1.0 and never regenerated: a later reader
    // must still read it.
    const QString path = QStringLiteral(ORVCOD_FIXTURES "/small-v1.cod");
    // With this variable set the file is first written from smallProgram(), so that run reads back
    // its own output and says nothing about older files.
    if (qEnvironmentVariableIsSet("ORVCOD_WRITE_FIXTURE")) {
        QString error;
        QVERIFY2(smallProgram().save(path, &error), qPrintable(error));
    }
    QCodedProgram p;
    QString error;
    QVERIFY2(p.load(path, &error), qPrintable(error));
    compare(p, smallProgram());
}

void TstOrvCod::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = smallProgram().toBytes();
    // Overwrites four bytes in a copy and seals it again, so the checksum holds and the refusal
    // must come from the field itself. The rows below use offset 20 for the needles and 24 for the
    // line count.
    auto patched = [&good](int offset, quint32 value) {
        QByteArray b = good;
        qToLittleEndian<quint32>(value, b.data() + offset);
        return resealed(b);
    };
    QByteArray flipped = good;
    // Left unsealed on purpose: one changed bit against the old checksum.
    flipped[40] = char(flipped[40] ^ 0x10);
    QByteArray newer = good;
    // The major version is a 16-bit field at offset 4.
    qToLittleEndian<quint16>(2, newer.data() + 4);
    QCodedProgram escaping = smallProgram();
    escaping.fileName = QStringLiteral("../fuori.cod");
    QCodedProgram shortRuns = smallProgram();
    // The single run stands for fewer than the six cells a line needs.
    shortRuns.lines[1].planes[0] = {{5, 0}};
    QCodedProgram badFamily = smallProgram();
    badFamily.lines[2].commands[0].family = 99;
    QCodedProgram needleOutside = smallProgram();
    // Needles count from 0, so with six of them 5 is the last and 6 the first one outside.
    needleOutside.lines[2].commands[0].needle = 6;
    QCodedProgram planeTwice = smallProgram();
    // Still two ids, matching the two planes of each line, so only the repeated id is wrong.
    planeTwice.planeIds = {5, 5};
    QCodedProgram planeBeyond = smallProgram();
    planeBeyond.planeIds = {0, 16};

    QTest::newRow("empty") << QByteArray() << QStringLiteral("non è un programma");
    // Nine bytes take the 4-byte trailer and the last five of the body. The checksum no longer
    // fits either, yet the reason must be the end of the file.
    QTest::newRow("truncated") << good.left(good.size() - 9) << QStringLiteral("fine del file");
    QTest::newRow("checksum") << flipped << QStringLiteral("somma di controllo");
    QTest::newRow("newer major") << resealed(newer) << QStringLiteral("più recente");
    QTest::newRow("no needles") << patched(20, 0) << QStringLiteral("aghi");
    QTest::newRow("lines announced beyond the bytes") << patched(24, 1000000) << QStringLiteral("linee annunciate");
    QTest::newRow("name leaves its folder") << escaping.toBytes() << QStringLiteral("nome del programma");
    QTest::newRow("runs short of the needles") << shortRuns.toBytes() << QStringLiteral("non coprono");
    QTest::newRow("unknown command family") << badFamily.toBytes() << QStringLiteral("comando non valido");
    QTest::newRow("command beyond the needles") << needleOutside.toBytes() << QStringLiteral("comando non valido");
    QTest::newRow("one plane named twice") << planeTwice.toBytes() << QStringLiteral("piano non valido");
    QTest::newRow("plane beyond the last") << planeBeyond.toBytes() << QStringLiteral("piano non valido");
    // Six zero bytes go in before the last four of the body, and the trailer is computed anew. The
    // checksum is right and every line can be read, but six bytes remain.
    QTest::newRow("bytes after the last line") << resealed(good.left(good.size() - 8) + QByteArray(6, '\0')
                                                          + good.right(8))
                                               << QStringLiteral("byte in più");
}

void TstOrvCod::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Starts filled, so a failed read that clears or replaces the name is seen at the end.
    QCodedProgram p = smallProgram();
    QString error;
    QVERIFY(!p.fromBytes(bytes, &error));
    // The text is checked too, so bytes refused for a different reason fail the row.
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(p.fileName, QStringLiteral("Prova.cod")); // left as it was
}

void TstOrvCod::saveReplacesOnlyWhole_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("folder cannot be written") << "readonly";
    QTest::newRow("disk full") << "full";
    QTest::newRow("folder is a file") << "notafolder";
}

void TstOrvCod::saveReplacesOnlyWhole()
{
    QFETCH(QString, fault);
    const QString path = m_dir.filePath(QStringLiteral("whole.cod"));
    QString error;
    QVERIFY(smallProgram().save(path, &error));
    QCOMPARE(error, QString());
    QCodedProgram other = smallProgram();
    // The stored file has revision 7, so the number alone tells which of the two is on disk
    // afterwards.
    other.revision = 8;
    QString target = path;
    bool saved = false;
    if (fault == QLatin1String("readonly")) {
        // A folder that cannot take the file: the old one stays.
        testsupport::ReadOnlyFolder readOnly(m_dir.path());
        QVERIFY2(readOnly.ok(), qPrintable(readOnly.error()));
        saved = other.save(path, &error);
    } else if (fault == QLatin1String("full")) {
#ifdef Q_OS_UNIX
        // Sixteen bytes do not hold even the header, so the write must fail. A false result means
        // the save never ran, and saved would be false for the wrong reason.
        QVERIFY(fulldisk::withFileSizeLimit(16, [&] { saved = other.save(path, &error); }));
#else
        QSKIP("no file size limit to stand for a full disk");
#endif
    } else {
        // whole.cod is an ordinary file, so nothing can be created beneath it. The error must then
        // name this longer path.
        target = path + QStringLiteral("/inside.cod");
        saved = other.save(target, &error);
    }
    QVERIFY(!saved);
    // The reason names the file.
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QCodedProgram back;
    QVERIFY2(back.load(path, &error), qPrintable(error));
    QCOMPARE(back.revision, 7u);
    // The wildcard also catches a temporary file left beside the old one under a longer name.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("whole.cod*")}, QDir::Files),
             QStringList{QStringLiteral("whole.cod")});
}

void TstOrvCod::demoProjectCodified_data()
{
    QTest::addColumn<bool>("freeMode");
    QTest::newRow("normal") << false;
    QTest::newRow("free-command mode") << true;
}

void TstOrvCod::demoProjectCodified()
{
    QFETCH(bool, freeMode);
    auto doc = loadDemo();
    QVERIFY(doc);
    QProjectDoc *p = doc->refProjectDoc();
    const int feeds = p->projectFeeds();
    const int lines = p->projectElaLines();
    const int first = p->projectElaLineIniDis();
    // The same commands go into the list of the mode under test, so both rows share the checks
    // below.
    QCommand *cmds = freeMode ? &p->refFreeMode()->freeCommands : p->refCommands();
    p->setFreeCmdMode(freeMode);
    // The revision and the save counter get different numbers, so the check on back.revision shows
    // which one was written: 5 in normal mode, 9 in free mode.
    p->setProjectRevision(5);
    p->refFreeMode()->saveCounter = 9;
    // Commands of several families on known lines.
    cmds->addCommandPoint(4, 100, first + 3)->value = 17;
    cmds->addCommandFeeder(2, 7, lines - 1)->value = -4;
    cmds->addCommandStep(1, 2)->value = 250;
    cmds->addCommandStrip(1)->setQuota(3, 40, 60);

    QOrvandoCod cod(doc.get());
    // The spies must be connected before the call, because the messages are emitted while it runs.
    QSignalSpy normal(&cod, &QOrvandoCod::signalCodifyMsg);
    QSignalSpy free(&cod, &QOrvandoCod::signalCodifyFreeMsg);
    QVERIFY2(freeMode ? cod.projectCodifyFree(false) : cod.projectCodify(false), qPrintable(cod.lastError()));
    QSignalSpy &spy = freeMode ? free : normal;
    QCOMPARE((freeMode ? normal : free).count(), 0);
    QList<int> types;
    for (const auto &args : spy)
        types.append(args.at(0).toInt());
    // Free mode sends the same sequence ten higher: 101, 102, 102, 103 become 111, 112, 112, 113.
    const int t = freeMode ? 10 : 0;
    QCOMPARE(types, (QList<int>{101 + t, 102 + t, 102 + t, 103 + t}));

    // Staged in the code folder under the name the shell request gives.
    const QString stage = m_machinePath + QOrvandoCom::machineCodeFolderSlSr()
                          + (freeMode ? QOrvandoCom::freeModeCodePrefix() : QString()) + p->projectTitle()
                          + QCodedProgram::stagingExt();
    // Both paths are cleaned first, since joining folders can leave doubled slashes that do not
    // matter.
    QCOMPARE(QDir::cleanPath(cod.stagingPath()), QDir::cleanPath(stage));
    QCodedProgram back;
    QString error;
    QVERIFY2(back.load(stage, &error), qPrintable(error));
    // commandOutsideTheProgramFails() expects no file at the normal-mode path, so this one must
    // not stay behind.
    QFile::remove(stage);

    QCOMPARE(back.fileName, QStringLiteral("DEMO-Rombi.cod"));
    QCOMPARE(back.needles, p->getWidth());
    QCOMPARE(back.lines.size(), lines);
    QCOMPARE(back.revision, freeMode ? 9u : 5u);
    QCOMPARE(back.flags & QCodedProgram::FlagFreeMode, freeMode ? 1u : 0u);
    // Every drawing row of the cylinder on its line; loading lines blank.
    const QByteArray cyl = p->refMatrixPixel()->planeData(0);
    // cells() wants the position of a plane, which need not equal its id.
    const int cylIndex = back.planeIndex(0);
    for (int row = 0; row < p->getHeight(); ++row) {
        const QVector<quint16> cells = back.cells(first + row, cylIndex);
        QCOMPARE(cells.size(), p->getWidth());
        // The drawing is one byte per cell, row after row. The uchar cast keeps colours above 127:
        // where char is signed, 200 would otherwise become 65480.
        for (int n = 0; n < p->getWidth(); ++n)
            QCOMPARE(cells[n], quint16(uchar(cyl[qsizetype(row) * p->getWidth() + n])));
    }
    if (first > 0)
        QCOMPARE(back.cells(0, cylIndex), QVector<quint16>(p->getWidth(), 0));
    // The commands on their lines.
    auto has = [&back](int line, const QCodedCommand &c) { return back.lines[line].commands.contains(c); };
    // contains() compares whole commands, so each must match in every field, including the unused
    // ones.
    QVERIFY(has(first + 3, {QCodedProgram::FamilyPoint, 4, 100, 17, 0}));
    QVERIFY(has(lines - 1, {QCodedProgram::FamilyFeeder, 2, 7, -4, 0}));
    QVERIFY(has(2 * feeds, {QCodedProgram::FamilyStep, 1, -1, 250, 0}));
    QVERIFY(has(1 * feeds, {QCodedProgram::FamilyMotor, 0, 3, 40, 60}));
}

void TstOrvCod::commandOutsideTheProgramFails()
{
    auto doc = loadDemo();
    QVERIFY(doc);
    QProjectDoc *p = doc->refProjectDoc();
    // Lines run from 0 to projectElaLines() - 1, so this command lies well past the end.
    p->refCommands()->addCommandPoint(1, 5, p->projectElaLines() + 10);
    QOrvandoCod cod(doc.get());
    QSignalSpy spy(&cod, &QOrvandoCod::signalCodifyMsg);
    QVERIFY(!cod.projectCodify(false));
    // The failure must be the last message sent: type 104, with the reason code in its fourth
    // argument.
    QCOMPARE(spy.last().at(0).toInt(), 104);
    QCOMPARE(spy.last().at(3).toInt(), int(QOrvandoCod::MsgCommandOutside));
    // A failed run must leave neither a staging path to pick up nor a file on disk.
    QVERIFY(cod.stagingPath().isEmpty());
    QVERIFY(!QFileInfo::exists(m_machinePath + QOrvandoCom::machineCodeFolderSlSr() + p->projectTitle()
                               + QCodedProgram::stagingExt()));
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TstOrvCod)
#include "tst_orvcod.moc"
