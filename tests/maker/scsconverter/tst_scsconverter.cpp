// The SCS converter: the committed acquisitions of versions 1.0 and 2.0
// convert to the expected ".dat"; what the machine writes (2.0) reads back;
// a later minor version and unknown blocks are read; every kind of damage is
// refused with its reason; and the program itself exits accordingly, writing
// its output whole or not at all.

#include "support/programfolder.h"

#include "qscsacquisition.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include <limits>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Converts bytes from a file, as the program does: the streaming path.
bool convertedFromFile(const QByteArray &bytes, QByteArray *dat, QString *error)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("acquisition.scs")));
    if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        *error = QStringLiteral("the test could not write its file");
        return false;
    }
    f.close();
    return QScsAcquisition::convertFile(f.fileName(), dat, error);
}

QString fixture(const char *name)
{
    return QStringLiteral(SCS_FIXTURES "/") + QLatin1String(name);
}

// The acquisition of the committed fixture, built as the machine would.
QScsAcquisition small()
{
    QScsAcquisition a;
    a.projectVersion = 42;
    a.needles = 4;
    a.steps = 5;
    a.feeds = 3;
    a.ranges = {{"Maglia", 1, 2, 10, 20, 30}, {"Z2", 3, 5, -1, 0, 7}};
    a.samples.resize(a.steps * a.feeds * a.needles);
    for (int s = 0; s < a.steps; ++s)
        for (int f = 0; f < a.feeds; ++f)
            for (int n = 0; n < a.needles; ++n)
                a.sample(s, f, n) = quint16(s * 100 + f * 10 + n);
    return a;
}

quint32 zlibCrc(quint32 crc, const char *data, qint64 size)
{
    return quint32(crc32(crc, reinterpret_cast<const Bytef *>(data), uInt(size)));
}

// The file's CRC-32 made right again after a change, so the check behind it
// is the one that must refuse. Version 2 leaves out the samples of the first
// "SMPL" block of 8 bytes or more, found by the blocks' lengths.
QByteArray resealed(QByteArray bytes)
{
    const qint64 end = bytes.size() - 4;
    qint64 holeAt = end;
    qint64 holeEnd = end;
    if (qFromLittleEndian<quint16>(bytes.constData() + 4) >= 2) {
        for (qint64 pos = 24; end - pos >= 8;) {
            const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
            if (length > end - pos - 8)
                break;
            if (bytes.mid(pos, 4) == "SMPL" && length >= 8) {
                holeAt = pos + 16;
                holeEnd = pos + 8 + length;
                break;
            }
            pos += 8 + length;
        }
    }
    quint32 crc = zlibCrc(0, bytes.constData(), holeAt);
    crc = zlibCrc(crc, bytes.constData() + holeEnd, end - holeEnd);
    qToLittleEndian(crc, bytes.data() + end);
    return bytes;
}

// The same acquisition in version 1.0: no sample check, a CRC-32 of all.
QByteArray asVersion1(QByteArray bytes)
{
    bytes[4] = 1;
    bytes[5] = 0;
    const qint64 smpl = bytes.indexOf("SMPL");
    qToLittleEndian(qFromLittleEndian<quint32>(bytes.constData() + smpl + 4) - 8, bytes.data() + smpl + 4);
    bytes.remove(smpl + 8, 8);
    return resealed(bytes);
}

void putU32(QByteArray &bytes, int at, quint32 v)
{
    qToLittleEndian(v, bytes.data() + at);
}

// A wider acquisition: every feed, an odd needle count (rows that fill no
// whole vector and lie at odd offsets), samples up to 65535, overlapping,
// single-step and whole-program ranges, the longest names and the extreme
// values. Its ".dat" was written by an earlier converter and must stay the
// same byte for byte whatever the conversion's inside becomes.
QScsAcquisition wide()
{
    QScsAcquisition a;
    a.projectVersion = 4000000000u;
    a.needles = 61;
    a.steps = 90;
    a.feeds = QScsAcquisition::kMaxFeeds;
    const QByteArray longest(QScsAcquisition::kMaxNameBytes, 'N');
    a.ranges = {{"Tutto", 1, 90, 0, 0, 0},
                {longest, 1, 1, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), -1},
                {"Ultimo", 90, 90, -7, 7, std::numeric_limits<qint32>::min()},
                {"A-sovrapposta", 10, 40, 123456, -654321, 99}};
    for (int r = 0; r < 20; ++r)
        a.ranges.append({"Z" + QByteArray::number(r), r * 4 + 1, r * 4 + 7, r, -r, r * 1000});
    a.samples.resize(qsizetype(a.steps) * a.feeds * a.needles);
    for (qsizetype i = 0; i < a.samples.size(); ++i)
        a.samples[i] = (i % 97) < 5 ? quint16(65535) : quint16((quint32(i) * 2654435761u) >> 17);
    return a;
}

// Offsets in the bytes of small(): the range block follows the header.
constexpr int kRangesAt = 24;
constexpr int kFirstNameAt = kRangesAt + 8 + 4 + 1;

} // namespace

class TstScsConverter : public QObject
{
    Q_OBJECT

private slots:
    void fixtureConverts_data();
    void fixtureConverts();
    void writtenReadsBack();
    void wideConvertsAsBefore_data();
    void wideConvertsAsBefore();
    void longBlocksStream_data();
    void longBlocksStream();
    void rowWidthsSum_data();
    void rowWidthsSum();
    void laterVersionsRead_data();
    void laterVersionsRead();
    void damageRefused_data();
    void damageRefused();
    void program_data();
    void program();
};

void TstScsConverter::fixtureConverts_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("version 1.0") << fixture("acquisition-v1.0.osaq");
    QTest::newRow("version 2.0") << fixture("acquisition-v2.0.osaq");
}

void TstScsConverter::fixtureConverts()
{
    // The committed files, written by a separate implementation of the
    // format (2.0 by fixtures/write_acquisition.py): read and converted as
    // the program converts them. Either one written again is the 2.0 file.
    QFETCH(QString, file);
    QByteArray dat;
    QString error;
    QVERIFY2(QScsAcquisition::convertFile(file, &dat, &error), qPrintable(error));
    QCOMPARE(dat, readAll(fixture("acquisition-small.dat")));
    QScsAcquisition read;
    QVERIFY2(read.fromBytes(readAll(file), &error), qPrintable(error));
    QCOMPARE(read.samples, small().samples);
    QCOMPARE(read.toBytes(), readAll(fixture("acquisition-v2.0.osaq")));
}

void TstScsConverter::writtenReadsBack()
{
    const QScsAcquisition a = small();
    QScsAcquisition b;
    QString error;
    QVERIFY2(b.fromBytes(a.toBytes(), &error), qPrintable(error));
    QCOMPARE(b.projectVersion, a.projectVersion);
    QCOMPARE(b.samples, a.samples);
    QCOMPARE(b.ranges.size(), 2);
    QCOMPARE(b.ranges.at(1).name, QByteArray("Z2"));
    QCOMPARE(b.ranges.at(1).value1, -1);
    QByteArray dat;
    QVERIFY(b.toDat(&dat, &error));
    QCOMPARE(dat, readAll(fixture("acquisition-small.dat")));

    // Built in memory, nothing has checked the ranges: one past the last
    // step is refused, not read beyond the sums.
    b.ranges[1].lastStep = b.steps + 1;
    QVERIFY(!b.toDat(&dat, &error));
    QVERIFY2(error.contains(QStringLiteral("Passi 3-6 della zona 2 fuori dal programma di 5 passi")), qPrintable(error));
}

void TstScsConverter::wideConvertsAsBefore_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("version 2.0") << wide().toBytes();
    QTest::newRow("version 1.0") << asVersion1(wide().toBytes());
}

void TstScsConverter::wideConvertsAsBefore()
{
    QFETCH(QByteArray, bytes);
    const QByteArray expected = readAll(fixture("acquisition-wide.dat"));
    QVERIFY(!expected.isEmpty());
    QByteArray dat;
    QString error;
    QVERIFY2(convertedFromFile(bytes, &dat, &error), qPrintable(error));
    QCOMPARE(dat, expected);
    QVERIFY2(QScsAcquisition::convert(bytes, &dat, &error), qPrintable(error));
    QCOMPARE(dat, expected);
    QScsAcquisition read;
    QVERIFY2(read.fromBytes(bytes, &error), qPrintable(error));
    QVERIFY2(read.toDat(&dat, &error), qPrintable(error));
    QCOMPARE(dat, expected);
}

void TstScsConverter::longBlocksStream_data()
{
    // Blocks and rows longer than the program's read buffer, and rows that
    // straddle its refills: the streaming reader must agree with the reader
    // of bytes in memory.
    QTest::addColumn<QByteArray>("bytes");
    QScsAcquisition zones = small();
    zones.ranges.clear();
    for (int r = 0; r < QScsAcquisition::kMaxRanges; ++r)
        zones.ranges.append({QByteArray::number(r).rightJustified(QScsAcquisition::kMaxNameBytes, 'Z'), 1 + r % 5, 5, r, -r, r});
    QTest::newRow("longest zone list") << zones.toBytes();
    QByteArray unknown = small().toBytes();
    unknown.insert(unknown.indexOf("SMPL"), QByteArray("NOTE", 4) + QByteArray("\x40\x42\x0f\x00", 4) + QByteArray(1000000, 'x'));
    QTest::newRow("unknown block of 1 MB") << resealed(unknown);
    QScsAcquisition rows;
    rows.projectVersion = 1;
    rows.needles = QScsAcquisition::kMaxNeedles - 3;
    rows.steps = 3;
    rows.feeds = 3;
    rows.ranges = {{"A", 1, 3, 0, 0, 0}, {"B", 2, 2, 0, 0, 0}};
    rows.samples.resize(qsizetype(rows.steps) * rows.feeds * rows.needles);
    for (qsizetype i = 0; i < rows.samples.size(); ++i)
        rows.samples[i] = quint16(i % 4099);
    QTest::newRow("rows of 65533 needles") << rows.toBytes();
}

void TstScsConverter::longBlocksStream()
{
    QFETCH(QByteArray, bytes);
    QByteArray expected;
    QString error;
    QVERIFY2(QScsAcquisition::convert(bytes, &expected, &error), qPrintable(error));
    QByteArray dat;
    QVERIFY2(convertedFromFile(bytes, &dat, &error), qPrintable(error));
    QCOMPARE(dat, expected);
}

void TstScsConverter::rowWidthsSum_data()
{
    // The row sums are taken a vector at a time with the last part of a row
    // masked: widths on either side of the vector sizes, rows that start at
    // odd offsets, and samples at the top of their range (the sums are
    // biased inside and must come back exact).
    QTest::addColumn<int>("needles");
    QTest::addColumn<int>("top");
    for (int needles : {1, 7, 15, 16, 17, 31, 32, 33, 63, 64, 65, 200})
        QTest::addRow("%d needles", needles) << needles << 0;
    QTest::newRow("200 needles at 65535") << 200 << 200;
    QTest::newRow("33 needles at 65535") << 33 << 33;
    QTest::newRow("32768 needles at 65535") << 32768 << 32768;
}

void TstScsConverter::rowWidthsSum()
{
    QFETCH(int, needles);
    QFETCH(int, top);
    QScsAcquisition a;
    a.projectVersion = 9;
    a.needles = needles;
    a.steps = 5;
    a.feeds = 3;
    a.ranges = {{"Primo", 1, 1, 0, 0, 0}, {"Pieno", 2, 2, 1, 2, 3}, {"Ultimi", 3, 5, 0, 0, 0}};
    // Every absorption must still fit a ".dat" number: only step 2 is full,
    // and the widest rows take smaller samples elsewhere.
    const int spread = needles > 1000 ? 4096 : 65536;
    a.samples.resize(qsizetype(a.steps) * a.feeds * a.needles);
    for (int s = 0; s < a.steps; ++s)
        for (int f = 0; f < a.feeds; ++f)
            for (int n = 0; n < a.needles; ++n)
                a.sample(s, f, n) = n < top && s == 1 ? quint16(65535) : quint16((s * 7919 + f * 104729 + n * 31) % spread);
    QByteArray plain;
    QString error;
    QVERIFY2(a.toDat(&plain, &error), qPrintable(error));
    const QByteArray bytes = a.toBytes();
    QByteArray dat;
    QVERIFY2(QScsAcquisition::convert(bytes, &dat, &error), qPrintable(error));
    QCOMPARE(dat, plain);
    QVERIFY2(convertedFromFile(bytes, &dat, &error), qPrintable(error));
    QCOMPARE(dat, plain);
}

void TstScsConverter::laterVersionsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (int major : {1, 2}) {
        const QByteArray base = major == 1 ? asVersion1(small().toBytes()) : small().toBytes();
        QByteArray minor = base;
        minor[6] = 7;
        QTest::addRow("newer minor version %d.7", major) << resealed(minor);
        // A block of a later version before the samples (an odd length, so
        // the samples lie at an odd offset): skipped whole.
        QByteArray extra = base;
        const int smplAt = extra.indexOf("SMPL");
        extra.insert(smplAt, QByteArray("NOTE\x03\x00\x00\x00xyz", 11));
        QTest::addRow("unknown block, version %d", major) << resealed(extra);
        QByteArray empty = base;
        empty.insert(empty.indexOf("SMPL"), QByteArray("NOTE\x00\x00\x00\x00", 8));
        QTest::addRow("empty unknown block, version %d", major) << resealed(empty);
        // After the samples: the samples' own check still ends where they do.
        QByteArray after = base;
        after.insert(after.size() - 4, QByteArray("NOTE\x02\x00\x00\x00" "ab", 10));
        QTest::addRow("unknown block after the samples, version %d", major) << resealed(after);
    }
}

void TstScsConverter::laterVersionsRead()
{
    QFETCH(QByteArray, bytes);
    QScsAcquisition a;
    QString error;
    QVERIFY2(a.fromBytes(bytes, &error), qPrintable(error));
    QByteArray dat;
    QVERIFY(a.toDat(&dat, &error));
    QCOMPARE(dat, readAll(fixture("acquisition-small.dat")));
    QByteArray streamed;
    QVERIFY2(convertedFromFile(bytes, &streamed, &error), qPrintable(error));
    QCOMPARE(streamed, dat);
}

void TstScsConverter::damageRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray base = small().toBytes();

    QTest::newRow("empty") << QByteArray() << "Non è un file di acquisizione";
    QTest::newRow("another file") << QByteArray("BM6\x00\x00\x00 not an acquisition at all", 32) << "Non è un file di acquisizione";
    QTest::newRow("cut in the header") << base.left(20) << "Non è un file di acquisizione";
    QTest::newRow("cut in the samples") << base.left(base.size() - 9) << "somma di controllo";
    QByteArray flipped = base;
    flipped[base.size() - 20] = char(flipped[base.size() - 20] ^ 0x01);
    // The samples' own check (the file's CRC-32 leaves them out).
    const QString samplesDamaged = QStringLiteral("somma di controllo dei campioni errata");
    QTest::newRow("one sample bit flipped") << flipped << samplesDamaged;
    QByteArray swapped = base;
    for (int i = 0; i < 2; ++i)
        std::swap(swapped.data()[base.size() - 20 + i], swapped.data()[base.size() - 18 + i]);
    QTest::newRow("two samples swapped") << swapped << samplesDamaged;
    QByteArray zeroed = base;
    zeroed.replace(base.size() - 44, 40, QByteArray(40, '\0'));
    QTest::newRow("samples zeroed") << zeroed << samplesDamaged;
    QByteArray checkChanged = base;
    const int checkAt = base.indexOf("SMPL") + 8;
    checkChanged[checkAt] = char(checkChanged[checkAt] ^ 0x04);
    QTest::newRow("sample check changed") << checkChanged << "somma di controllo errata";
    QByteArray old = asVersion1(base);
    old[old.size() - 20] = char(old[old.size() - 20] ^ 0x01);
    QTest::newRow("version 1.0, one sample bit flipped") << old << "somma di controllo errata";
    QByteArray major = base;
    major[4] = 3;
    QTest::newRow("newer major version") << resealed(major)
                                         << "Versione 3.0 del file di acquisizione non supportata (questo convertitore legge "
                                            "dalla 1.0 alla 2.0)";
    QByteArray zero = base;
    zero[4] = 0;
    QTest::newRow("major version 0") << resealed(zero) << "Versione 0.0 del file di acquisizione non supportata";

    QByteArray needles = base;
    putU32(needles, 12, 0);
    QTest::newRow("no needles") << resealed(needles) << "Numero di aghi non valido: 0";
    QByteArray feeds = base;
    putU32(feeds, 20, 17);
    QTest::newRow("17 feeds") << resealed(feeds) << "Numero di cadute non valido: 17";
    QByteArray steps = base;
    putU32(steps, 16, 0x7fffffff);
    QTest::newRow("steps out of range") << resealed(steps) << "Numero di passi non valido";

    QScsAcquisition beyond = small();
    beyond.ranges[1].lastStep = 6;
    QTest::newRow("range beyond the last step") << beyond.toBytes() << "Passi 3-6 della zona 2 fuori dal programma di 5 passi";
    QScsAcquisition reversed = small();
    reversed.ranges[0].firstStep = 3;
    QTest::newRow("range ending before it starts") << reversed.toBytes() << "della zona 1 fuori dal programma";
    QScsAcquisition stepZero = small();
    stepZero.ranges[0].firstStep = 0;
    QTest::newRow("step 0") << stepZero.toBytes() << "della zona 1 fuori dal programma";
    QByteArray blank = base;
    blank[kFirstNameAt + 2] = ' ';
    QTest::newRow("blank in a name") << resealed(blank) << "Nome della zona 1 non valido";
    QByteArray longName = base;
    longName[kFirstNameAt - 1] = char(200);
    QTest::newRow("name longer than its block") << resealed(longName) << "Nome della zona 1 non valido";
    QByteArray count = base;
    putU32(count, kRangesAt + 8, 100000);
    QTest::newRow("range count beyond the block") << resealed(count) << "Numero di zone non valido: 100000";

    QByteArray noSamples = base;
    noSamples.truncate(noSamples.indexOf("SMPL"));
    noSamples.append(4, '\0');
    QTest::newRow("samples missing") << resealed(noSamples) << "Campioni mancanti";
    QByteArray twice = base;
    const int smplAt = twice.indexOf("SMPL");
    twice.insert(smplAt, twice.mid(kRangesAt, smplAt - kRangesAt));
    QTest::newRow("ranges twice") << resealed(twice) << "Elenco delle zone ripetuto";
    QByteArray shortSamples = base;
    putU32(shortSamples, smplAt + 4, 8 + 2 * 5 * 3 * 4 - 2);
    shortSamples.remove(shortSamples.size() - 6, 2);
    QTest::newRow("samples short of the size") << resealed(shortSamples) << "Campioni di 126 byte invece di 128";
    QByteArray noCheck = base.left(smplAt + 4);
    noCheck.append(QByteArray("\x04\x00\x00\x00" "abcd" "CRC!", 12));
    QTest::newRow("samples block shorter than its check") << resealed(noCheck) << "Campioni di 4 byte invece di 128";
    QByteArray longBlock = base;
    putU32(longBlock, smplAt + 4, 0x7ffffff0);
    QTest::newRow("block longer than the file") << resealed(longBlock) << "più lungo del file";
    QByteArray tail = base;
    tail.insert(tail.size() - 4, QByteArray("XY", 2));
    QTest::newRow("bytes after the last block") << resealed(tail) << "Blocco troncato";

    // 65535 on each of 65536 needles: beyond what a ".dat" number holds.
    QScsAcquisition huge;
    huge.needles = QScsAcquisition::kMaxNeedles;
    huge.steps = 1;
    huge.feeds = 1;
    huge.ranges = {{"Tutto", 1, 1, 0, 0, 0}};
    huge.samples.fill(65535, huge.needles);
    QTest::newRow("absorption out of range") << huge.toBytes() << "caduta 1 fuori scala: 4294901760";
}

void TstScsConverter::damageRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QScsAcquisition a = small();
    a.projectVersion = 7;
    QString error;
    QByteArray dat;
    bool ok = a.fromBytes(bytes, &error);
    if (ok) {
        // Read whole: only the conversion can refuse it.
        ok = a.toDat(&dat, &error);
    } else {
        QCOMPARE(a.projectVersion, 7u); // left as it was
    }
    QVERIFY(!ok);
    QVERIFY2(error.contains(reason), qPrintable(error));

    // The program reads the file as it streams by: the same refusal.
    QString fileError;
    QVERIFY(!convertedFromFile(bytes, &dat, &fileError));
    QCOMPARE(fileError, error);
}

void TstScsConverter::program_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");
    const QByteArray good = readAll(fixture("acquisition-v2.0.osaq"));
    QByteArray bad = good;
    bad[150] = char(bad[150] ^ 0x10);
    QTest::newRow("converted") << good << QStringList{QStringLiteral("1")} << 0 << QString();
    QTest::newRow("version 1.0 converted") << readAll(fixture("acquisition-v1.0.osaq")) << QStringList{QStringLiteral("1")}
                                           << 0 << QString();
    QTest::newRow("damaged") << bad << QStringList{QStringLiteral("1")} << 1 << "somma di controllo dei campioni errata";
    QTest::newRow("missing input") << QByteArray() << QStringList{QStringLiteral("1")} << 1 << "non trovato";
    QTest::newRow("unknown mode") << good << QStringList{QStringLiteral("2")} << 2 << "Modo di conversione 2 sconosciuto";
    QTest::newRow("no mode") << good << QStringList() << 2 << "Uso:";
}

void TstScsConverter::program()
{
    // The program as the SCS manager starts it: input, output, mode. A
    // failure leaves an older output as it was.
    QFETCH(QByteArray, input);
    QFETCH(QStringList, extra);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("FM_Prova.scs"));
    const QString out = dir.filePath(QStringLiteral("Prova.dat"));
    if (!input.isEmpty()) {
        QFile f(in);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(input);
    }
    {
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    QProcess p;
    p.start(testsupport::programPath(QStringLiteral("scs-converter")), QStringList{in, out} + extra);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QCOMPARE(p.exitCode(), exitCode);
    if (exitCode == 0) {
        QCOMPARE(readAll(out), readAll(fixture("acquisition-small.dat")));
        QVERIFY(err.isEmpty());
    } else {
        QVERIFY2(err.contains(reason), qPrintable(err));
        QCOMPARE(readAll(out), QByteArray("older"));
    }
    // The input is the caller's to remove.
    QCOMPARE(QFileInfo::exists(in), !input.isEmpty());
}

QTEST_GUILESS_MAIN(TstScsConverter)
#include "tst_scsconverter.moc"
