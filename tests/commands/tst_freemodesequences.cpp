// Seeded sequences of free-command mode operations played through the
// driver the fuzz target plays (testsupport::FreeModeSequence): lay, move,
// change and delete each kind of command with the fields of its dialogs,
// bring a yarn guide to a cell, the step and strip edits, the report's
// restore, export and import (another project's steps too), undo the
// import, Apply, OK, leave, reset, ranks, a new size, the drawing's size,
// the article build's save, save and read back. Each row is a sequence the fuzz
// target was seeded with, or one it found a fault with
// (fuzz/corpus/freemode_ops_fuzzer holds the same bytes). The file is read
// back at each sequence's end, not after each change as the fuzz target
// reads it: the table keeps its time. The test command's short fuzz run
// leaves that corpus to this table (scripts/test.sh): every file of it must
// be a row.

#include "support/freemodesequence.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <map>
#include <memory>

class TstFreeModeSequences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sequenceKeepsTheRules_data();
    void sequenceKeepsTheRules();
    void everyCorpusFileIsARow();
    void smallerDrawingKeepsTheRules_data();
    void smallerDrawingKeepsTheRules();

private:
    std::unique_ptr<testsupport::FreeModeSequence> m_driver;
    // The drivers of smaller drawings, by steps and needles.
    std::map<std::pair<int, int>, std::unique_ptr<testsupport::FreeModeSequence>> m_smaller;
    // The table's bytes, when the data function is called to list them.
    QList<QByteArray> *m_listed = nullptr;
};

void TstFreeModeSequences::initTestCase()
{
    m_driver.reset(new testsupport::FreeModeSequence(testsupport::FreeModeSequence::SequenceEnd));
    QString error;
    QVERIFY2(m_driver->ready(&error), qPrintable(error));
}

void TstFreeModeSequences::cleanupTestCase()
{
    m_smaller.clear();
    m_driver.reset();
}

void TstFreeModeSequences::sequenceKeepsTheRules_data()
{
    // Each byte sequence as the driver reads it: an operation byte (its
    // value modulo 13, from 243 to 249 one of the later four, or one of the
    // values the driver names for the operations that play every field of
    // the editor's dialogs) and the bytes that choose its command, place
    // and fields.
    if (!m_listed)
        QTest::addColumn<QByteArray>("bytes");
    auto row = [this](const char *name, const char *hex) {
        if (m_listed)
            m_listed->append(QByteArray::fromHex(hex));
        else
            QTest::newRow(name) << QByteArray::fromHex(hex);
    };
    row("lay each kind, Apply, OK, save",
        "00 00 0010 0040  00 01 0020 0041 02 01  00 02 0030 0042  07  08  0c");
    row("move each kind by needles and turns",
        "01 00 0003 01  01 01 0005 05  01 02 0007 07  03 0002 00  08  0c");
    row("delete each kind",
        "02 00 0004 00  02 01 0006 00  02 02 0001 00  04 0003 00  07  08  0c");
    row("a clamp moved, steps imported, a motor point moved into them, undone",
        "01 02 0002 00  08  05 01 00 06 00  08  01 00 0009 06  06  07  08  0c");
    row("a guide's steps imported, the guide deleted, undone",
        "05 01 02 08 01  02 01 0010 00  06  08  0c");
    row("ranks inserted and deleted after edits",
        "02 02 0003 00  04 0001 00  08  0a 00 01 03  0a 01 00 05  0c");
    row("a new size after edits",
        "01 01 0002 01  02 02 0005 00  08  0b 01  0b 00  0c");
    row("leave without keeping, then keeping",
        "00 02 0011 0022  09 00  00 00 0012 0023  09 01  0c");
    // Found by the stronger checks: Apply built a generated yarn guide
    // again without its opening clamp, which the user had moved and which
    // went on naming the guide.
    row("a generated guide's clamp moved, then Apply",
        "01 02 0002 00  07  08  0c");
    // The later operations: an operation byte from 243 to 249.
    row("change each kind, OK, a new size carries the changed ones",
        "f3 00 0002  f3 01 0001  f3 02 0003  08  0b 01  0c");
    row("a guide brought before and after a cell",
        "f4 0010 0030 00 00  f4 0020 0041 01 01  f4 0005 0003 00 02  08  0c");
    row("the drawing's size, more ranks and fewer",
        "00 02 0010 0040  f3 00 0001  01 02 0003 01  08  f5 01 01  f5 02  0c");
    row("a new size, its ranks adapted, after edits",
        "00 02 0010 0040  f3 00 0001  01 00 0003 00  08  f6 01  0c");
    // Found by the fuzz target: a move of whole turns carried the point past
    // the last elaborated line, and free mode's OK refused the project.
    row("a stitch-motor point moved eight turns, past the last line",
        "01 00 5141 62  08  0c");
    // Found by the fuzz target: the last move put a guide's clamp onto the
    // place of another guide's clamp, which it replaced; that guide named
    // the moved one.
    row("a clamp moved onto another guide's clamp",
        "425fd37e29e96bd34e07567e3bc337ca91a7be8ab6612d5d95fa697ae32269e00e1bc1e9d115fd86f5cfe761");
    // Found by the fuzz target: a guide's opening clamp moved two turns up,
    // then a new size; the carry took the guide's regenerated closing clamp
    // for the moved one's counterpart, and the guide named the moved opening
    // clamp as its closing one.
    row("an opening clamp moved two turns, a new size",
        "425fd37e29e96bd34e07567e3bc337ca91a7be8ab6612d5d95fa697ae369e00e221bc1e9d115fd86f5cfe761");
    // Found by the fuzz target: after ranks deleted, a feeder exit moved a
    // turn onto the place of another guide's feeder exit, which it replaced.
    row("a feeder exit moved onto another guide's",
        "196e7f9b7ceb27713f5330fa54ceb2badd1bb693511d5d94f2bf9e9b98a21d281059de3fbd7b94e9449174172653c64c8ddaf29046bd5ce3ac94aa30164319274ccd2be5d1a4c5d3b03e073ab257");
    // Found by the fuzz target: a feeder exit moved into steps that an
    // import then replaced; its guide, outside them, went on naming the
    // place the import emptied.
    row("a guide's feeder exit on steps an import replaces",
        "0e35d674f7fe973ba26e5df41200113d6d1cf0ac257ee9b7ecd38ae3a69cca40fa91e6ac33164bd58dbfd98099987ce312a078047c7e20beeac8ce80f0b2edea1b7b21c56c903256f494c36e29af4d254ff616200c4729d8");
    // Found by the fuzz target: a clamp laid at the place of a generated
    // guide's clamp replaced it; the guide named the one laid.
    row("a clamp laid onto a generated guide's clamp", "00 02 000c 0000");
    // An import laid a guide with its clamps and feeder exit on the lines of
    // the project's own guide; at a new size the carry took the clamp or
    // feeder exit of the regenerated guide nearest the scaled needle for
    // the laid guide's, and wrote the laid guide in as its owner: the
    // project's guide named a clamp or feeder exit that was another's.
    row("a feeder deleted, steps imported onto another guide's, a new size",
        "04 0000 00  05 02 02 07 00  08  0b 01  0b 00  0c");
    row("steps imported twice, clamps deleted, a new size: a guide's clamp given to another",
        "7c3f2df308485a56b8c232bb64dc3353a94cb38f973cc873899c9c2ff9714b17adb49c3c5125408ab107ed9cafe083e111b6cd5aa7c56283be8a1d17ba93654c3a529503688209d9bd74516f7650d96fade5c19393");
    row("steps imported, feeder exits moved, a new size: a guide's feeder exit given to another",
        "b1a539fcaa4a4fb2ed980f41d2985cb58497413bab1e2a33968a1c82489796b94635b76ccfdf60857e603cf87693d040c49763073ffe97f61132abeedca590a705fa6138d094eae261");
    row("steps imported, ranks inserted, a new size: a guide's feeder exit given to another",
        "53ef40369029bdcf8ec724edbb6f4aa5279b42f1600c490e6c7cf93acf59e61e34a1545a7619e2abec68386e34167436c805e009a799d030492016910ad968f188d06b0ec049da36f4cf3e2ea54aae3c");
    // Found by the fuzz target: ranks deleted after a clamp was moved; the
    // clamp's regenerated counterpart belonged to another guide than the
    // one of the device and number its source named, and that guide was
    // left naming a clamp another owned.
    row("a clamp moved, ranks deleted: its counterpart another guide's",
        "425f2b7e29e96bd34e07567e3bc337ca91a7be8ab6612d5d95fa697ae32269e00e1bc1e9d115fd86f5cfe761");
    // Found by the fuzz target: the third deletion of ranks reaches a strip
    // command; the program refuses it and keeps the project as it was.
    row("ranks deleted three times, the last over a strip: refused",
        "00023e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e3e000c0000");
    // Every command of the editor's menus with the fields of its dialogs.
    row("a cam, a hook chain and a point of each other kind laid with their fields",
        "d6 01 0014 0050 00 00 00  d6 01 0018 0051 00 07 00  d6 03 0020 0052 01 01 01  d6 04 0022 0051 00 00 00"
        "d6 00 0024 0053 00 00 01  d6 0c 0025 0054 02 02 01  d6 07 0026 0055 00 00 00  d6 08 0027 0056 00 00 00  08  0c");
    row("guides laid with every field: an unused number with another clamp and feeder, one without clamps, "
        "one of a number in use with its set-up",
        "d7 0014 0009 a2 01 01 02 02 02 01  d7 0016 000a a3 00 02 00 00 00 00  d7 0018 000b 00 00 00 01 01 00 00  08  0c");
    row("a field of each kind changed, a cam and a feeder left as they are",
        "d8 03 0001 01 01  d8 02 0004 01 00  d8 00 0002 02 00  d8 10 0002 01 00  d8 01 0000 01 00"
        "d6 04 0022 0051 00 00 00  d8 04 0000 00 04  d8 04 0000 02 00  08  0c");
    row("cams, a hook chain, a sole guide of its number, a feeder and a clamp deleted; views",
        "d6 01 0014 0050 00 00 00  d6 01 0018 0051 00 07 00  d9 01 0001 01  d9 01 0000 01  d9 02 0053 01"
        "d9 10 0005 01  d9 03 0003 01  d9 01 0000 00  d9 02 0004 00  08  0c");
    row("a moved clamp's and a moved feeder exit's deletion refused",
        "01 02 0002 00  02 02 0002 00  03 0004 00  04 0004 00  d9 03 0002 01  08  0c");
    row("steps imported, the OK, the imported guide deleted: its number's set-up goes with it",
        "05 00 00 03 00  08  02 01 0010 00  08  0c");
    row("step commands of each kind inserted, changed and deleted",
        "da 00 0000 00 00 00 00  da 00 0001 00 01 00 00  da 02 0005 00 01 01 01  da 02 0006 00 01 01 01"
        "da 05 0002 00 01 01 01  da 01 0004 00 00 00 00  da 01 0010 01 00 00 00  da 02 0005 01 00 00 00"
        "da 07 0003 00 00 00 00  da 03 0008 00 03 04 01  da 03 0008 00 02 00 00  08  0c");
    row("stitch-motor and feeder strips inserted, changed, deleted, edited over another step and shown",
        "db 00 0002 00 01 00 00 00 00 00 00 00  db 00 0003 00 02 01 00 00 00 00 00 00"
        "db 01 0002 00 00 00 00 00 01 00 01 01  db 01 0005 00 00 00 00 01 00 02 01 00"
        "db 02 0002 01 00 00 00 00 00 00 00 00  db 03 0007 00 00 00 00 02 00 00 00 00"
        "db 03 0002 02 00 00 00 00 00 00 00 00  db 00 0000 01 00 00 00 00 00 00 00 00  08  0c");
    row("the report's restore of a moved clamp, a changed speed, a deleted feeder exit and a changed clamp",
        "01 02 0002 00  02 02 0005 00  04 0003 00  d8 03 0003 01 01  da 00 0000 00 00 00 00"
        "dd 00 01  dd 01 01  dd 02 00  dd 05 00  dd 00 00  08  0c");
    row("a changed clamp's own row restored", "d8 03 0000 01 00  dd 00 01  08  0c");
    row("the report's restore of a brought guide, a moved feeder exit, a changed strip, a deleted guide, step and strip",
        "da 01 0010 01 00 00 00  db 01 0002 00 00 00 00 00 01 00 01 01  db 05 0002 01 00 00 00 00 00 00 00 00"
        "03 0004 00  d9 02 0053 01  f4 0002 0018 00 00  dd 00 00  dd 00 00  dd 00 00  08  0c");
    row("free-command mode reset after edits, then the article build's save",
        "01 02 0002 00  02 02 0005 00  08  df  01 02 0002 00  df  08  e0  08  0c");
    row("another project's steps imported, all feeds and some", "e1 01 02 00 00  e1 00 05 01 00  08  0c");
    row("a number's last guides deleted, another project's steps imported: its clamps left out, answered Yes",
        "d9 02 0057 01  d9 02 0051 01  d9 02 0016 01  d9 02 0014 01  e1 01 04 00 00  08  0c");
    // On the fixture whose free-mode data hold faults the mode's entry lets
    // in: they are followed through each operation.
    row("faults held at the entry: a clamp moved, a row restored, a guide changed and brought, a new size, the "
        "article build's save",
        "e2 01  01 02 0000 00  08  dd 00 01  d8 02 0001 01 00  f4 0003 0008 00 00  08  0b 01  e0  0c");
    // By reading: a guide's clamp's number and a guide's number changed.
    row("a guide's clamp's number changed", "d8 03 0000 00 03  08  0c");
    row("a guide's number changed", "d8 02 0000 00 00  08  0c");
    // Sequences that found faults of the program: each failed, in a debug
    // build often stopped in the edit's own guard, until it was mended.
    row("a guide laid with a number other guides of its feed use, with another feeder type",
        "d7 0014 0008 00 00 00 01 02 01 00  08  0c");
    row("a guide laid with a number other guides of its feed use, with another clamp",
        "d7 0014 0008 00 00 00 02 00 00 00  08  0c");
    row("a guide's clamp's side changed", "d8 03 0000 02 00  08  0c");
    row("a changed clamp moved, another changed one moved onto its place, that place's changed row restored",
        "d8 03 0000 01 00  01 02 0000 05  d8 03 0000 01 00  01 02 0000 03  01 02 0000 03  01 02 0000 01"
        "01 02 0000 01  dd 00 00  08  0c");
    row("a moved clamp's row restored where a clamp laid since stands", "01 02 0000 00  00 02 0004 0000  dd 00 01  08  0c");
    row("a generated speed deleted and one inserted at its step, the article build's save",
        "da 00 0002 01 00 00 00  da 00 0002 00 01 00 00  08  e0");
    row("a generated speed deleted and one inserted at its step, a new size",
        "da 00 0002 01 00 00 00  da 00 0002 00 01 00 00  08  0b 01");
    row("a generated feeder strip deleted and one inserted at its step, ranks inserted",
        "db 01 0002 01 00 00 00 00 00 00 00 00  db 01 0002 00 00 00 00 00 01 00 01 01  08  0a 00 01 01");
    row("a generated stitch-motor strip deleted and one inserted at its step, a new size",
        "db 00 0000 01 00 00 00 00 00 00 00 00  db 00 0000 00 00 01 00 00 00 00 00 00  08  0b 01");
    row("an imported guide brought before a cell", "05 00 00 03 00  08  f4 0002 0018 00 00  08  0c");
    row("a guide's clamp moved a turn up, that step exported and imported back", "01 02 0001 05  08  05 00 01 01 00  08  0c");
    row("steps imported, an imported clamp moved off them, the import undone", "05 00 00 03 00  01 02 0010 06  06  08  0c");
    row("a guide laid near the last needle on the last step", "d7 003d 0087 00 00 00 01 00 00 00  08  0c");
    row("a number's last guides deleted, another project's steps imported, answered No",
        "d9 02 0057 01  d9 02 0051 01  d9 02 0016 01  d9 02 0014 01  e1 01 04 00 01  08  0c");
    row("faults held at the entry: a step imported over them", "e2 01  05 00 00 00 00  08  0c");
    // Found by the fuzz target: ranks deleted, steps imported where the
    // drawing starts a generated guide (the imported guide stands there
    // alone), then ranks deleted again: the generated guide came back with
    // its clamps and exit, and the imported guide took its place alone.
    row("steps imported over a generated guide's place, ranks deleted", "7f9b7ceb 94f2bf94e9 3e000000");
    // Found by the fuzz target on a smaller drawing: a guide's generated
    // feeder exit moved a step down, the guide's step imported over (the
    // exit then names no guide), ranks inserted: the regenerated guide
    // followed the moved exit, which did not name it back.
    row("a generated feeder exit moved a step down, its guide's step imported over, ranks inserted",
        "03 000a 01  08  05 00 01 03 00  0a 00 01 01");
    // Found by the fuzz target on a smaller drawing (smallerDrawingKeepsTheRules
    // plays it there): a clamp moved a turn on, a guide laid, steps exported
    // and imported two steps up (the moved clamp and its guide with them,
    // the generated guides of the clamp's line cleared), the article build's
    // save: the guide the build lays again on that line named the imported
    // clamp, another guide's.
    row("an imported clamp where the article build's save lays a generated guide's",
        "425f2b7e29e96bd34e07567e3bc337ca915d95fa697ae35d95fa697ae32269e00e1bc1e9d115fd86f5cfe761");
}

void TstFreeModeSequences::sequenceKeepsTheRules()
{
    QFETCH(QByteArray, bytes);
    QString failure;
    const bool ok = m_driver->play(bytes, &failure);
    QVERIFY2(ok, qPrintable(failure));
}

// The fuzz target's corpus holds no sequence this table does not play.
void TstFreeModeSequences::everyCorpusFileIsARow()
{
    QList<QByteArray> rows;
    m_listed = &rows;
    sequenceKeepsTheRules_data();
    m_listed = nullptr;
    const QDir corpus(QStringLiteral(ORVANDO_FREEMODE_OPS_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files);
    QVERIFY2(!files.isEmpty(), qPrintable(corpus.path()));
    for (const QString &name : files) {
        QFile f(corpus.filePath(name));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QVERIFY2(rows.contains(f.readAll()), qPrintable(name + QStringLiteral(" is no row of the table")));
    }
}

void TstFreeModeSequences::smallerDrawingKeepsTheRules_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("needles");
    QTest::addColumn<QString>("seed"); // a file of the corpus
    // The corpus played on a smaller drawing (the fuzz target's
    // FREEMODE_OPS_STEPS and FREEMODE_OPS_NEEDLES) found these.
    QTest::newRow("a generated feeder exit moved a step down, its guide's step imported over, ranks inserted (4 steps)")
        << 4 << 64 << "found-04-feeder-exit-on-imported-steps.bin";
    QTest::newRow("a user's guide carried onto the place where another's moved exit gave way (8 steps, 32 needles)")
        << 8 << 32 << "found-09-new-size-feeder-exit-given-to-another-guide.bin";
    QTest::newRow("ranks adapted to fewer needles, a user point on the take-down (4 steps, 32 needles)")
        << 4 << 32 << "found-09-new-size-feeder-exit-given-to-another-guide.bin";
    QTest::newRow("an imported clamp where the article build's save lays a generated guide's (6 steps, 40 needles)")
        << 6 << 40 << "found-31-imported-clamp-where-the-build-lays-a-guide.bin";
}

void TstFreeModeSequences::smallerDrawingKeepsTheRules()
{
    QFETCH(int, steps);
    QFETCH(int, needles);
    QFETCH(QString, seed);
    std::unique_ptr<testsupport::FreeModeSequence> &driver = m_smaller[{steps, needles}];
    if (!driver)
        driver.reset(new testsupport::FreeModeSequence(testsupport::FreeModeSequence::SequenceEnd, steps, needles));
    QString error;
    QVERIFY2(driver->ready(&error), qPrintable(error));
    QFile f(QStringLiteral(ORVANDO_FREEMODE_OPS_CORPUS) + QLatin1Char('/') + seed);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QString failure;
    QVERIFY2(driver->play(f.readAll(), &failure), qPrintable(failure));
}

QTEST_MAIN(TstFreeModeSequences)
#include "tst_freemodesequences.moc"
