// Project files: a full project survives save and reload; copies are
// independent; every kind of damage is refused without touching the document.
#include <QtTest>

#include "orvdoctestdata.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "orvdoctags.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"
#include "qorvandoregistry.h"
#include "qmoduledocc.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"

#include <QtEndian>
#include <memory>
#include <random>

#include <zlib.h>

#include "../orvcom/fulldisk.h"
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(QDocHeader)

class TstProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void newProjectHasTheMachineSize();
    void roundTripKeepsEverything_data();
    void roundTripKeepsEverything();
    void savedFileHoldsTheRecordsBytes_data();
    void savedFileHoldsTheRecordsBytes();
    void streamedRecordMustMatchItsMeasure_data();
    void streamedRecordMustMatchItsMeasure();
    void recordsWrittenOnceStreamAsWritten_data();
    void recordsWrittenOnceStreamAsWritten();
    void smallestRecordsRoundTrip_data();
    void smallestRecordsRoundTrip();
    void headerAndMachineTagReadAlone();
    void headerAloneIsChecked_data();
    void headerAloneIsChecked();
    void checksumIsZlibsCrc_data();
    void checksumIsZlibsCrc();
    void copiesAreIndependent();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void namesThatShowAsAnother_data();
    void namesThatShowAsAnother();
    void hostileArchiveNamesStayPacked_data();
    void hostileArchiveNamesStayPacked();
    void inflatingStopsAtTheStatedSize();
    void otherMachineIsRefused();
    void pipesAreNeverRead();
    void loadPrimesAFreshMachine();
    void failedSaveKeepsThePreviousFile();
    void archiveFolderRoundTrip();
    void archiveDeletionStaysInItsRoot();
    void archiveExtractionFailureSaysWhy_data();
    void archiveExtractionFailureSaysWhy();
    void archiveSpreadsWithinItsBounds_data();
    void archiveSpreadsWithinItsBounds();
    void folderPacksWhatOpensAgain();
    void refusedEntriesNamedOneByOne_data();
    void refusedEntriesNamedOneByOne();
    void cylinderPatternWithinWhatAPictureMayTake_data();
    void cylinderPatternWithinWhatAPictureMayTake();

private:
    // A plain project saved by the program, with where its parts lie.
    struct SavedFrame
    {
        QByteArray file;
        qsizetype headerLength = 0; // the header record's, as the frame states it
        qsizetype bodyAt = 0;
        QByteArray body;
        QDocHeader header; // as the whole file's parse reads it
    };
    QByteArray savedProject(bool compress);
    bool savedFrame(SavedFrame *frame);
    std::unique_ptr<QOrvandoDoc> newDoc();

    QTemporaryDir m_dir;
    std::unique_ptr<QOrvandoMachine> m_machine;
};

void TstProjectFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QString error;
    m_machine.reset(OrvDocTest::demoMachine(m_dir, &error));
    QVERIFY2(m_machine, qPrintable(error));
}

void TstProjectFile::cleanupTestCase()
{
    glbSaveCompress = true;
}

std::unique_ptr<QOrvandoDoc> TstProjectFile::newDoc()
{
    auto doc = std::make_unique<QOrvandoDoc>(m_machine.get());
    if (!doc->createProjectDoc(m_dir.filePath(QStringLiteral("prova.orv")), 64))
        return nullptr;
    OrvDocTest::fillProject(*doc->refProjectDoc());
    return doc;
}

QByteArray TstProjectFile::savedProject(bool compress)
{
    auto doc = newDoc();
    const QString path = m_dir.filePath(QStringLiteral("bytes.orv"));
    glbSaveCompress = compress;
    if (!doc || !doc->saveProject(path))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TstProjectFile::savedFrame(SavedFrame *frame)
{
    frame->file = savedProject(false);
    if (frame->file.size() < 28)
        return false;
    frame->headerLength = qFromLittleEndian<quint32>(frame->file.constData() + 12);
    frame->bodyAt = 28 + frame->headerLength;
    if (frame->bodyAt + 4 > frame->file.size())
        return false;
    frame->body = frame->file.mid(frame->bodyAt, frame->file.size() - frame->bodyAt - 4);
    QProjectDoc parsed;
    if (!QOrvDocFile::parseProject(frame->file, parsed))
        return false;
    frame->header = *parsed.refDocHeader();
    return true;
}

void TstProjectFile::newProjectHasTheMachineSize()
{
    QOrvandoDoc doc(m_machine.get());
    QVERIFY(doc.createProjectDoc(m_dir.filePath(QStringLiteral("nuovo.orv")), 40));
    QProjectDoc *p = doc.refProjectDoc();
    QCOMPARE(p->getWidth(), 96);
    QCOMPARE(p->getHeight(), 40);
    QCOMPARE(p->refMachineInfo()->getMachineName(), m_machine->getName());
    QCOMPARE(p->refMachineInfo()->m_nGauge, 28);
    QCOMPARE(p->refDocInfo()->getName(), QStringLiteral("nuovo.orv"));
    QCOMPARE(p->makeGaugeDiamSubDir(), QStringLiteral("28-GG/13-DIAM"));
    QCOMPARE(p->projectElaLines(), 40);
    QCOMPARE(p->heightPlane(eProjViewPlaneStitch), 40);
    QCOMPARE(p->getProjectStatus(), 0u);
    QCOMPARE(p->modeWord(), 0u);
    // A machine without needles cannot make a project, and the document stays.
    QOrvandoMachine empty;
    QVERIFY(!doc.createProjectDoc(QStringLiteral("x.orv"), 10, &empty));
    QCOMPARE(doc.refProjectDoc()->getHeight(), 40);
}

void TstProjectFile::roundTripKeepsEverything_data()
{
    QTest::addColumn<bool>("compress");
    QTest::newRow("compressed") << true;
    QTest::newRow("plain") << false;
}

void TstProjectFile::roundTripKeepsEverything()
{
    QFETCH(bool, compress);
    auto doc = newDoc();
    QVERIFY(doc);
    const QString path = m_dir.filePath(QStringLiteral("giro.orv"));
    // The document name follows the file it is read from.
    doc->refProjectDoc()->refDocInfo()->setName(QStringLiteral("giro.orv"));
    doc->refProjectDoc()->compileHeader();
    glbSaveCompress = compress;
    QVERIFY2(doc->saveProject(path), qPrintable(doc->lastError()));

    QOrvandoDoc back(m_machine.get());
    QVERIFY2(back.loadProject(path), qPrintable(back.lastError()));
    QProjectDoc *p = back.refProjectDoc();
    QVERIFY(*p == *doc->refProjectDoc());
    // Members compared one by one too, so a failure says where.
    QVERIFY(*p->refCommands() == *doc->refProjectDoc()->refCommands());
    QVERIFY(*p->refFreeMode() == *doc->refProjectDoc()->refFreeMode());
    QVERIFY(*p->refScs() == *doc->refProjectDoc()->refScs());
    QVERIFY(p->loaded);
    QCOMPARE(p->getPathFileName(), path);
    QCOMPARE(p->refDocInfo()->getName(), QStringLiteral("giro.orv"));
    QVERIFY(p->isProtectedMode());
    QCOMPARE(p->refProjectArchive()->file(QStringLiteral("pattern.pat")), QByteArray("PAT\0data", 8));

    // The static pair reads and writes a bare project the same way.
    QProjectDoc bare;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, bare));
    const QString copy = m_dir.filePath(QStringLiteral("copia.orv"));
    QVERIFY(QOrvandoDoc::saveProjectFile(copy, bare));
    QProjectDoc again;
    QVERIFY(QOrvandoDoc::loadProjectFile(copy, again));
    QVERIFY(again == bare);
}

// A save streams the record into the file (measured first, then written in
// pieces, large ones straight from the document): the file must hold the
// very bytes of the record made whole in memory (packed: unpacking to
// them), and read back. A tall
// project has planes larger than the pieces and than what is read from its
// file at a time.
void TstProjectFile::savedFileHoldsTheRecordsBytes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("compress");
    QTest::newRow("small, plain") << 64 << false;
    QTest::newRow("small, compressed") << 64 << true;
    QTest::newRow("tall, plain") << 6000 << false;
    QTest::newRow("tall, compressed") << 6000 << true;
}

void TstProjectFile::savedFileHoldsTheRecordsBytes()
{
    QFETCH(int, rows);
    QFETCH(bool, compress);
    QOrvandoDoc doc(m_machine.get());
    QVERIFY(doc.createProjectDoc(m_dir.filePath(QStringLiteral("flusso.orv")), rows));
    QProjectDoc *p = doc.refProjectDoc();
    OrvDocTest::fillProject(*p);
    // Plane cells that do not repeat, so the compressed stream is long too.
    quint32 seed = 12345;
    for (int r = 0; r < p->getHeight(); ++r)
        for (int c = 0; c < p->getWidth(); ++c) {
            seed = seed * 1103515245u + 12345u;
            p->refMatrixPixel()->setPixelPaletteIndex(r, c, uchar(seed >> 24), 1);
        }
    p->compileHeader();

    const QString path = m_dir.filePath(QStringLiteral("flusso.orv"));
    QString error;
    QVERIFY2(QOrvDocFile::saveProject(path, *p, compress, &error), qPrintable(error));
    QOrvDocWriter body;
    p->write(body);
    QDocHeader header = *p->refDocHeader();
    header.machineName = p->refMachineInfo()->getMachineName();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    const QByteArray expected = QOrvDocFile::encode(QOrvDocFile::KindProject, header, body.data(), compress);
    if (!compress) {
        QVERIFY(saved == expected);
    } else {
        // How the stream is cut is the deflater's own (a plane starts its
        // pieces); the frame is the same and the stream unpacks to the record.
        const qsizetype storedAt = 20 + qsizetype(qFromLittleEndian<quint32>(saved.constData() + 12));
        QVERIFY(saved.size() > storedAt + 8);
        QVERIFY(saved.left(storedAt) == expected.left(storedAt));
        QCOMPARE(qFromLittleEndian<quint32>(saved.constData() + storedAt + 4), quint32(body.size()));
        const qsizetype stored = qFromLittleEndian<quint32>(saved.constData() + storedAt);
        QCOMPARE(saved.size(), storedAt + 8 + stored + 4);
        QVERIFY(qUncompress(saved.mid(storedAt + 8, stored)) == body.data());
    }

    QProjectDoc back;
    QVERIFY2(QOrvDocFile::loadProject(path, back, QString(), &error), qPrintable(error));
    QVERIFY(back == *p);
}

// A streamed record takes its block lengths from its measure: a record that
// streams other bytes than it measured would leave wrong lengths in the
// file, and a sink that cannot take the bytes must stop the save.
void TstProjectFile::streamedRecordMustMatchItsMeasure_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("sinkTakes");
    QTest::addColumn<bool>("ok");
    QTest::newRow("the same record") << 0 << true << true;
    QTest::newRow("a byte more in a block") << 1 << true << false;
    QTest::newRow("a block more") << 2 << true << false;
    QTest::newRow("a block less") << 3 << true << false;
    QTest::newRow("sink refuses") << 0 << false << false;
}

void TstProjectFile::streamedRecordMustMatchItsMeasure()
{
    QFETCH(int, change);
    QFETCH(bool, sinkTakes);
    QFETCH(bool, ok);
    const QByteArray large(200 * 1024, 'p');
    auto record = [&large](QOrvDocWriter &w, int variant) {
        w.writeBlock(0x41414141, [&](QOrvDocWriter &b) {
            b.u32(7);
            b.writeBlock(0x42424242, [&](QOrvDocWriter &c) {
                c.raw(large);
                c.string(QStringLiteral("dentro"));
                if (variant == 1)
                    c.u8(1);
            });
            b.u16Vector({1, 2, 3});
        });
        if (variant != 3)
            w.writeBlock(0x43434343, [](QOrvDocWriter &b) { b.i32(-1); });
        if (variant == 2)
            w.writeBlock(0x44444444, [](QOrvDocWriter &b) { b.i32(-2); });
    };
    QOrvDocWriter memory;
    record(memory, 0);
    QOrvDocWriter measured{QOrvDocWriter::Measure{}};
    record(measured, 0);
    QCOMPARE(measured.size(), memory.size());
    QVERIFY(measured.data().isEmpty());

    QByteArray streamed;
    int pieces = 0;
    QOrvDocWriter out(measured, [&](const char *data, qsizetype size) {
        ++pieces;
        streamed.append(data, size);
        return sinkTakes;
    });
    record(out, change);
    QCOMPARE(out.finish(), ok);
    if (ok) {
        QCOMPARE(streamed, memory.data());
        QVERIFY(pieces > 1);
    }
}

// Parts written once (on other threads while measuring, then handed on as
// bytes) stream as the record writes them in memory, blocks around and
// inside them at their lengths; a streaming run that leaves one out fails.
void TstProjectFile::recordsWrittenOnceStreamAsWritten_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("ok");
    QTest::newRow("the same record") << 0 << true;
    QTest::newRow("a part written once left out") << 1 << false;
    QTest::newRow("a part written once more") << 2 << false;
}

void TstProjectFile::recordsWrittenOnceStreamAsWritten()
{
    QFETCH(int, change);
    QFETCH(bool, ok);
    QByteArray large(300 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 1000);
    // Written value by value, as a command set is.
    const auto part = [&large](QOrvDocWriter &w, int salt) {
        w.writeBlock(0x50505050, [&](QOrvDocWriter &b) {
            for (qsizetype i = 0; i + 4 <= large.size(); i += 4)
                b.u32(qFromLittleEndian<quint32>(large.constData() + i) + quint32(salt));
        });
        w.string(QStringLiteral("parte"));
    };
    auto record = [&](QOrvDocWriter &w, int variant) {
        w.writeBlock(0x41414141, [&](QOrvDocWriter &b) {
            b.u32(7);
            b.once([&](QOrvDocWriter &c) { part(c, 0); });
            b.writeBlock(0x42424242, [&](QOrvDocWriter &c) {
                c.once([&](QOrvDocWriter &d) { part(d, 1); });
                if (variant != 1)
                    c.once([&](QOrvDocWriter &d) { part(d, 0); });
                c.once([](QOrvDocWriter &d) { d.u8(9); });
            });
            if (variant == 2)
                b.once([&](QOrvDocWriter &c) { part(c, 0); });
            b.u16Vector({1, 2, 3});
        });
        w.writeBlock(0x43434343, [](QOrvDocWriter &b) { b.i32(-1); });
    };
    QOrvDocWriter memory;
    record(memory, 0);
    QOrvDocWriter measured{QOrvDocWriter::Measure{}};
    record(measured, 0);
    QCOMPARE(measured.size(), memory.size());

    QByteArray streamed;
    QOrvDocWriter out(measured, [&](const char *data, qsizetype size) {
        streamed.append(data, size);
        return true;
    });
    record(out, change);
    QCOMPARE(out.finish(), ok);
    if (ok)
        QCOMPARE(streamed, memory.data());
}

// Records at their smallest size sit at the end of their block: a count
// check that asks for more bytes per element than the writer spends refuses
// a file we saved ourselves.
void TstProjectFile::smallestRecordsRoundTrip_data()
{
    QTest::addColumn<int>("bareZones");
    QTest::addColumn<int>("bareRanges");
    QTest::newRow("three bare SCS zones") << 3 << 0;
    QTest::newRow("one zone with bare stitch ranges") << 1 << 3;
}

void TstProjectFile::smallestRecordsRoundTrip()
{
    QFETCH(int, bareZones);
    QFETCH(int, bareRanges);
    auto doc = newDoc();
    QVERIFY(doc);
    QProjectScs *scs = doc->refProjectDoc()->refScs();
    QProjectScs bare;
    bare.initScs(scs->lines(QProjectScs::ScsDraw), scs->linesPerCluster);
    for (int z = 1; z <= bareZones; ++z)
        QVERIFY(bare.insertZone(z, new QProjectScsZone));
    if (bareRanges) {
        bare.buildScsEla(nullptr, 0, 0);
        QProjectScsZone *last = bare.refZone(QProjectScs::ScsEla, bareZones);
        QVERIFY(last);
        for (int k = 0; k < bareRanges; ++k)
            last->addZoneMgl();
    }
    *scs = bare;
    const QString path = m_dir.filePath(QStringLiteral("minimo.orv"));
    QVERIFY2(doc->saveProject(path), qPrintable(doc->lastError()));
    QOrvandoDoc back(m_machine.get());
    QVERIFY2(back.loadProject(path), qPrintable(back.lastError()));
    QVERIFY(*back.refProjectDoc()->refScs() == bare);
}

// The files' CRC-32 is computed by a folding implementation with its own
// paths for short runs, tails and unaligned starts; every file written
// before holds zlib's value.
void TstProjectFile::checksumIsZlibsCrc_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("offset");
    for (int length : {0, 1, 3, 15, 16, 17, 63, 64, 65, 255, 256, 257, 4096, 1000003})
        for (int offset : {0, 1, 3, 8})
            QTest::addRow("%d bytes at %d", length, offset) << length << offset;
}

void TstProjectFile::checksumIsZlibsCrc()
{
    QFETCH(int, length);
    QFETCH(int, offset);
    std::mt19937 random(uint(length * 31 + offset));
    QByteArray bytes(length + offset, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(random());
    const char *data = bytes.constData() + offset;
    QCOMPARE(QOrvDocFile::crc32(data, length),
             quint32(::crc32(0, reinterpret_cast<const Bytef *>(data), uInt(length))));
}

void TstProjectFile::headerAndMachineTagReadAlone()
{
    auto doc = newDoc();
    QVERIFY(doc);
    const QString path = m_dir.filePath(QStringLiteral("testata.orv"));
    QVERIFY(doc->saveProject(path));
    QProjectDoc target;
    QVERIFY(QOrvandoDoc::loadProjectDocHeader(path, &target));
    const QDocHeader *h = target.refDocHeader();
    QCOMPARE(h->getMachineName(), m_machine->getName());
    QCOMPARE(h->gauge, 28u);
    QCOMPARE(h->needles, 96u);
    QCOMPARE(h->ranks, 64u);
    QCOMPARE(target.refPreview().size(), QSize(40, 30));
    quint32 tag = 0;
    QVERIFY(QOrvDocFile::readMachineTag(path, tag));
    QCOMPARE(tag, QOrvandoDoc::machineFileTag(m_machine->getName()));
    QVERIFY(tag != QOrvandoDoc::machineFileTag(QStringLiteral("ALTRA")));
}

// The header read alone (as the archive browser's thumbnails read it, the
// preview's pixels straight into the picture) gives what the whole file's
// parse gives, and refuses what the whole file's parse refuses.
void TstProjectFile::headerAloneIsChecked_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QDocHeader>("expected");
    SavedFrame frame;
    QVERIFY(savedFrame(&frame));
    const QByteArray &good = frame.file;
    const qsizetype hlen = frame.headerLength;
    const qsizetype bodyAt = frame.bodyAt;
    const QByteArray &body = frame.body;
    const QDocHeader &header = frame.header;
    QVERIFY(!header.refPreview().isNull());
    const qsizetype pixelsAt = 16 + qsizetype(hlen) - qsizetype(header.refPreview().sizeInBytes());
    auto flip = [&good](qsizetype at) {
        QByteArray b = good;
        b[at] = char(b[at] ^ 0x04);
        return b;
    };
    const QDocHeader none;
    QTest::newRow("intact") << good << true << header;
    QTest::newRow("flipped name byte") << flip(20) << false << none;
    QTest::newRow("flipped first pixel") << flip(pixelsAt) << false << none;
    QTest::newRow("flipped last pixel") << flip(16 + qsizetype(hlen) - 1) << false << none;
    QTest::newRow("flipped header checksum") << flip(16 + qsizetype(hlen) + 2) << false << none;
    QTest::newRow("flipped body byte (not the header's)") << flip(bodyAt + 40) << true << header;
    QTest::newRow("cut inside the preview") << good.left(pixelsAt + 100) << false << none;
    QTest::newRow("cut inside the header checksum") << good.left(16 + qsizetype(hlen) + 2) << false << none;
    QTest::newRow("cut after the header") << good.left(bodyAt) << true << header;
    QByteArray tag = good;
    tag[0] = char(tag[0] ^ 0xff);
    QTest::newRow("tag of another machine") << tag << false << none;
    QByteArray magic = good;
    magic[4] = 'X';
    QTest::newRow("foreign magic") << magic << false << none;
    // Names long enough that the picture's size lies past the first read.
    QDocHeader longNames = header;
    longNames.docName = QString(3000, QLatin1Char('n'));
    longNames.nameCfg = QString(2000, QLatin1Char('c'));
    QTest::newRow("long names")
        << QOrvDocFile::encode(QOrvDocFile::KindProject, longNames, body, false) << true << longNames;
    QDocHeader noPreview = header;
    noPreview.setPreview(QImage());
    QTest::newRow("no preview") << QOrvDocFile::encode(QOrvDocFile::KindProject, noPreview, body, false) << true
                                << noPreview;
    QDocHeader onePixel = header;
    onePixel.setPreview(header.refPreview().copy(0, 0, 1, 1));
    QTest::newRow("one pixel") << QOrvDocFile::encode(QOrvDocFile::KindProject, onePixel, body, false) << true
                               << onePixel;
}

void TstProjectFile::headerAloneIsChecked()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, readable);
    const QString path = m_dir.filePath(QStringLiteral("testata-sola.orv"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(file), file.size());
    }
    QDocHeader alone;
    QString why;
    QCOMPARE(QOrvDocFile::loadProjectHeader(path, alone, &why), readable);
    QCOMPARE(why.isEmpty(), readable);
    if (!readable)
        return;
    QFETCH(QDocHeader, expected);
    QVERIFY(alone == expected);
    if (!expected.refPreview().isNull())
        QCOMPARE(alone.refPreview().format(), QImage::Format_ARGB32);
}

void TstProjectFile::copiesAreIndependent()
{
    auto doc = newDoc();
    QVERIFY(doc);
    const QProjectDoc before = *doc->refProjectDoc();

    QOrvandoDoc copy(*doc);
    QCOMPARE(copy.refMachine(), doc->refMachine());
    QVERIFY(*copy.refProjectDoc() == before);
    QProjectDoc *c = copy.refProjectDoc();
    c->refCommands()->refCommandPoint(0, 7, 0)->value = -1;
    c->refCommands()->clearCommandStep(0);
    c->refFreeMode()->freeCommands.clearCommands();
    c->refMatrixPixel()->setPixelPaletteIndex(0, 0, 200, 0);
    c->refScs()->clearZone();
    c->refProjectArchive()->clear();
    c->setProtectedMode(false);
    QVERIFY(*doc->refProjectDoc() == before);

    // Assignment back restores the source exactly (the size-source rollback).
    copy = *doc;
    QVERIFY(*copy.refProjectDoc() == before);
    // Assigning a document to itself changes nothing (and frees nothing).
    copy.refProjectDoc()->setCommandClipboard(2, copy.refProjectDoc()->refCommands()->refCommandPoint(0, 7, 0));
    const QOrvandoDoc &same = copy;
    copy = same;
    QVERIFY(*copy.refProjectDoc() == before);
    QVERIFY(copy.refProjectDoc()->commandClipboard());
    QProjectDoc assigned;
    assigned = before;
    assigned.refFreeMode()->movedGenerated.clearCommands();
    QVERIFY(*doc->refProjectDoc() == before);

    // A move takes the commands and the free-mode data over whole, over a
    // project that held its own.
    QProjectDoc moved(before);
    QVERIFY(!moved.refCommands()->isEmpty() && !moved.refFreeMode()->freeCommands.isEmpty());
    QProjectDoc target(before);
    target.refFreeMode()->freeCommands.clearCommands();
    target.refCommands()->clearCommands();
    target = std::move(moved);
    QVERIFY(target == before);
}

// A project file with one kind of damage; the CRCs are made right again
// wherever the damage is meant to reach the record reader.
void TstProjectFile::damagedFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    SavedFrame frame;
    QVERIFY(savedFrame(&frame));
    const QByteArray &good = frame.file;
    const qsizetype bodyAt = frame.bodyAt;
    const QByteArray &body = frame.body;
    const QDocHeader &header = frame.header;
    auto reframe = [&header](const QByteArray &b) {
        return QOrvDocFile::encode(QOrvDocFile::KindProject, header, b, false);
    };
    QCOMPARE(reframe(body), good);

    for (qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(15), qsizetype(17), bodyAt - 1, bodyAt + 10,
                          good.size() / 2, good.size() - 1})
        QTest::newRow(qPrintable(QStringLiteral("cut at %1").arg(cut))) << good.left(cut);
    QTest::newRow("one more byte") << good + QByteArray(1, '\0');

    QByteArray flipped = good;
    flipped[bodyAt + 40] = char(flipped[bodyAt + 40] ^ 0x10);
    QTest::newRow("flipped body byte") << flipped;
    QByteArray flippedHead = good;
    flippedHead[20] = char(flippedHead[20] ^ 0x01);
    QTest::newRow("flipped header byte") << flippedHead;

    QByteArray version = good;
    version[8] = char(QOrvDocFile::FormatMajor + 1);
    QTest::newRow("newer major version") << version;
    QByteArray magic = good;
    magic[4] = 'X';
    QTest::newRow("foreign magic") << magic;
    QByteArray tag = good;
    tag[0] = char(tag[0] ^ 0xff);
    QTest::newRow("tag of another machine") << tag;

    // Damage inside the records, with valid checksums.
    auto patchAfter = [&](const char *blockTag, int offset, quint32 value) {
        QByteArray b = body;
        const qsizetype at = b.indexOf(QByteArray(blockTag, 4));
        qToLittleEndian<quint32>(value, b.data() + at + offset);
        return reframe(b);
    };
    QTest::newRow("huge command type count") << patchAfter("CMDS", 8, 0x7fffffff);
    QTest::newRow("huge point count") << patchAfter("CMDS", 16, 0x40000000);
    QTest::newRow("block longer than the body") << patchAfter("SCHM", 4, 0x7ffffff0);
    QTest::newRow("block shorter than its record") << patchAfter("SKEL", 4, 4);
    QTest::newRow("matrix larger than its bytes") << patchAfter("MTRX", 8, 100000);
    QTest::newRow("negative matrix rows") << patchAfter("MTRX", 8, 0xffffffff);
    QTest::newRow("bool that is not 0 or 1") << patchAfter("MINF", 8 + 4 + 8 + 4 + 8 + 16, 7);
    // Values whose products (loading lines, item lines) would overflow.
    QTest::newRow("feeds beyond any machine") << patchAfter("MINF", 8 + 4 + 8 + 4 + 8 + 12, 0x7fffffff);
    QTest::newRow("needles beyond any machine") << patchAfter("MINF", 8 + 4 + 8 + 4 + 8 + 8, 0x40000000);
    QTest::newRow("scheme loading steps beyond any project") << patchAfter("SCHM", 8 + 20, 0x01000000);
    QTest::newRow("scheme feeds beyond any machine") << patchAfter("SCHM", 8 + 8, 1000);
    QTest::newRow("scheme item beyond any drawing") << patchAfter("SCHM", 8 + 28 + 8, 0x7fffffff);
    QTest::newRow("body trailing bytes") << reframe(body + QByteArray(4, '\0'));
    QTest::newRow("body cut short") << reframe(body.left(body.size() - 9));

    // A compressed body whose stated size lies.
    const QByteArray packed = savedProject(true);
    QByteArray lie = packed;
    const qsizetype packedAt = 28 + qsizetype(qFromLittleEndian<quint32>(packed.constData() + 12));
    qToLittleEndian<quint32>(0x3fffffff, lie.data() + packedAt - 4);
    qToBigEndian<quint32>(0x3fffffff, lie.data() + packedAt);
    qToLittleEndian<quint32>(QOrvDocFile::crc32(lie.constData(), lie.size() - 4), lie.data() + lie.size() - 4);
    QTest::newRow("compressed size that lies") << lie;
    QByteArray oneMore = packed;
    const quint32 unpacked = qFromLittleEndian<quint32>(packed.constData() + packedAt - 4);
    qToLittleEndian<quint32>(unpacked + 1, oneMore.data() + packedAt - 4);
    qToBigEndian<quint32>(unpacked + 1, oneMore.data() + packedAt);
    qToLittleEndian<quint32>(QOrvDocFile::crc32(oneMore.constData(), oneMore.size() - 4),
                             oneMore.data() + oneMore.size() - 4);
    QTest::newRow("compressed body shorter than stated") << oneMore;
}

// Characters that make a name show as another (controls, bidirectional
// controls, line and paragraph separators), each range on both sides: a
// name made here may not hold them, a name read keeps them and is unpacked
// (isSafeName), and a name shown has them written out.
void TstProjectFile::namesThatShowAsAnother_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<bool>("hides");
    const QList<QPair<uint, bool>> codes = {
        {0x1f, true},    {0x20, false},   {0x7e, false},   {0x7f, true},    {0x80, true},    {0x85, true},
        {0x9f, true},    {0xa0, false},   {0x2027, false}, {0x2028, true},  {0x2029, true},  {0x202a, true},
        {0x202e, true},  {0x202f, false}, {0x2065, false}, {0x2066, true},  {0x2069, true},  {0x206a, false},
        {0x200f, false}, {0xe9, false}};
    for (const auto &c : codes)
        QTest::addRow("U+%04X", c.first) << c.first << c.second;
}

void TstProjectFile::namesThatShowAsAnother()
{
    QFETCH(uint, code);
    QFETCH(bool, hides);
    const QString name = QStringLiteral("fattura") + QChar(char16_t(code)) + QStringLiteral("txt.exe");
    QCOMPARE(QProjectArchive::isNewName(name), !hides);
    // Read from a file it is unpacked as ever, unless a control (which no
    // file here may have in its name).
    QCOMPARE(QProjectArchive::isSafeName(name), code >= 0x20 && code != 0x7f);
    const QString written = QStringLiteral("\\u") + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    QCOMPARE(QProjectArchive::shownName(name),
             hides ? QStringLiteral("fattura") + written + QStringLiteral("txt.exe") : name);
    QCOMPARE(QProjectArchive::plainName(name), hides ? QStringLiteral("fatturatxt.exe") : name);
}

// Archive names a file of another system may carry, but no file here may
// have: the project reads, its archive is never unpacked (nothing is
// written anywhere, the reason names the entry), and it is written back
// as it came.
void TstProjectFile::hostileArchiveNamesStayPacked_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    SavedFrame frame;
    QVERIFY(savedFrame(&frame));
    // Each the same length as the good one.
    for (const char *name : {"../x.pat/..", "/etc/passwd", "a/b/c.patxx", "C:\\x.patxxx", "..\\..\\x.pa"}) {
        QByteArray evil = QByteArray(name).leftJustified(11, 'x', true);
        QByteArray b = frame.body;
        const qsizetype at = b.indexOf(QByteArray("pattern.pat"));
        QVERIFY(at > 0);
        b.replace(at, 11, evil);
        QTest::newRow(qPrintable(QStringLiteral("archive name %1").arg(QString::fromLatin1(evil))))
            << QOrvDocFile::encode(QOrvDocFile::KindProject, frame.header, b, false) << QString::fromLatin1(evil);
    }
}

void TstProjectFile::hostileArchiveNamesStayPacked()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    const QString path = m_dir.filePath(QStringLiteral("altrove.orv"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }
    QProjectDoc doc;
    QString error;
    QVERIFY2(QOrvandoDoc::loadProjectFile(path, doc, &error), qPrintable(error));
    QCOMPARE(doc.refProjectArchive()->file(name), QByteArray("PAT\0data", 8));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(!doc.createProjArch(path, root.path() + QStringLiteral("/archivi/uno"), &error));
    QVERIFY2(error.contains(QProjectArchive::shownName(name) + QStringLiteral(": ")), qPrintable(error));
    QCOMPARE(doc.getProjArchDir(), QString());
    // Nothing anywhere: the folder made for it went again, empty.
    QCOMPARE(QDir(root.path() + QStringLiteral("/archivi/uno")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/archivi/x.pat")));
    QVERIFY(!QFileInfo::exists(root.path() + QStringLiteral("/x.pat")));
    const QString again = m_dir.filePath(QStringLiteral("altrove2.orv"));
    QVERIFY2(QOrvandoDoc::saveProjectFile(again, doc, &error), qPrintable(error));
    QProjectDoc back;
    QVERIFY2(QOrvandoDoc::loadProjectFile(again, back, &error), qPrintable(error));
    QVERIFY(back == doc);
}

void TstProjectFile::damagedFilesAreRefused()
{
    QFETCH(QByteArray, file);
    const QString path = m_dir.filePath(QStringLiteral("rotto.orv"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }
    auto doc = newDoc();
    QVERIFY(doc);
    const QProjectDoc before = *doc->refProjectDoc();
    QVERIFY(!doc->loadProject(path));
    QVERIFY(!doc->lastError().isEmpty());
    QVERIFY(*doc->refProjectDoc() == before);
    QProjectDoc bare;
    QVERIFY(!QOrvandoDoc::loadProjectFile(path, bare));
    QVERIFY(bare == QProjectDoc());
}

namespace {
// A zlib stream of the bytes `head`, then 1 + 258 * runs zero bytes,
// written by hand (a fixed Huffman block of literals and `runs` copies of
// length 258 at distance 1): about 13 bits per 258 bytes, so a small file
// that inflates to a lot.
QByteArray zeroBomb(int runs, qint64 *inflated, const QByteArray &head = QByteArray())
{
    QByteArray out("\x78\x01", 2);
    quint32 bits = 0;
    int count = 0;
    auto put = [&](quint32 value, int n, bool huffman) {
        for (int i = 0; i < n; ++i) {
            const int bit = huffman ? (value >> (n - 1 - i)) & 1 : (value >> i) & 1;
            bits |= quint32(bit) << count;
            if (++count == 8) {
                out.append(char(bits));
                bits = 0;
                count = 0;
            }
        }
    };
    put(1, 1, false);        // last block
    put(1, 2, false);        // fixed Huffman codes
    for (char c : head) {
        const uchar v = uchar(c);
        if (v < 144)
            put(0x30 + v, 8, true);
        else
            put(0x190 + v - 144, 9, true);
    }
    put(0x30, 8, true);      // literal 0
    for (int i = 0; i < runs; ++i) {
        put(0xc5, 8, true);  // length 258
        put(0, 5, true);     // distance 1
    }
    put(0, 7, true);         // end of block
    if (count)
        out.append(char(bits));
    const qint64 zeros = 1 + qint64(258) * runs;
    const uLong zerosAdler = uLong((zeros % 65521) << 16) | 1u;
    const uLong headAdler = adler32(1, reinterpret_cast<const Bytef *>(head.constData()), uInt(head.size()));
    char be[4];
    qToBigEndian(quint32(adler32_combine(headAdler, zerosAdler, z_off_t(zeros))), be);
    out.append(be, 4);
    *inflated = head.size() + zeros;
    return out;
}

qint64 peakMemoryKb()
{
#ifdef Q_OS_LINUX
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
#else
    return -1;
#endif
}
} // namespace

// A compressed body that inflates far beyond the size it states is refused
// once the stated size is reached, never by growing a buffer to hold it all.
void TstProjectFile::inflatingStopsAtTheStatedSize()
{
    if (peakMemoryKb() < 0)
        QSKIP("no peak memory figure on this system");
    // The stream is sound: a short one inflates to its zeros.
    qint64 inflated = 0;
    const QByteArray small = zeroBomb(3, &inflated);
    char be[4];
    qToBigEndian(quint32(inflated), be);
    QCOMPARE(qUncompress(QByteArray(be, 4) + small), QByteArray(int(inflated), '\0'));
    const QByteArray head("\x01\x90\xff", 3); // literals of both code lengths
    const QByteArray headed = zeroBomb(3, &inflated, head);
    qToBigEndian(quint32(inflated), be);
    QCOMPARE(qUncompress(QByteArray(be, 4) + headed), head + QByteArray(int(inflated) - 3, '\0'));
    // The stated bytes hold one block of a newer version, all zeros: the
    // body reads, and the stream goes on past it.
    const quint32 stated = 4096;
    QByteArray newer(8, '\0');
    qToLittleEndian<quint32>(orvDocTag("ZERO"), newer.data());
    qToLittleEndian<quint32>(stated - 8, newer.data() + 4);
    const QByteArray stream = zeroBomb(700000, &inflated, newer);
    QVERIFY(inflated > 128 * 1024 * 1024);

    QByteArray stored(4, '\0');
    qToBigEndian(stated, stored.data());
    stored += stream;
    QDocHeader header;
    header.machineName = m_machine->getName();
    const QByteArray file = OrvDocTest::compressedFile(QOrvDocFile::KindProject, header, stored, stated);

    const qint64 before = peakMemoryKb();
    QProjectDoc doc;
    QString error;
    QVERIFY(!QOrvDocFile::parseProject(file, doc, QString(), &error));
    QCOMPARE(error, QStringLiteral("il contenuto compresso è danneggiato"));
    QVERIFY2(peakMemoryKb() - before < 64 * 1024,
             qPrintable(QStringLiteral("peak grew by %1 KB").arg(peakMemoryKb() - before)));
}

void TstProjectFile::otherMachineIsRefused()
{
    auto doc = newDoc();
    QVERIFY(doc);
    doc->refProjectDoc()->refMachineInfo()->setMachineName(QStringLiteral("RX9-ALTRA"));
    doc->refProjectDoc()->compileHeader();
    const QString path = m_dir.filePath(QStringLiteral("altra.orv"));
    QVERIFY(doc->saveProject(path));

    QOrvandoDoc mine(m_machine.get());
    QVERIFY(!mine.loadProject(path));
    // The import reads any machine; its caller compares the name.
    QProjectDoc bare;
    QVERIFY(QOrvandoDoc::loadProjectFile(path, bare));
    QCOMPARE(bare.refMachineInfo()->getMachineName(), QStringLiteral("RX9-ALTRA"));
}

// A pipe named like a project (a browser lists a folder) is refused, never
// read: a read would wait for a writer that never writes.
void TstProjectFile::pipesAreNeverRead()
{
#ifdef Q_OS_UNIX
    const QString path = m_dir.filePath(QStringLiteral("tubo.orv"));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Held open for writing, so that opening it to read does not wait.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(writer >= 0);
    quint32 tag = 0;
    QVERIFY(!QOrvDocFile::readMachineTag(path, tag));
    QDocHeader header;
    QVERIFY(!QOrvDocFile::loadProjectHeader(path, header));
    QProjectDoc doc;
    QVERIFY(!QOrvDocFile::loadProject(path, doc));
    QOrvandoDoc owner(m_machine.get());
    QVERIFY(!owner.loadModuleDocM(path));
    ::close(writer);
    QFile::remove(path);
#else
    QSKIP("no named pipes here");
#endif
}

void TstProjectFile::loadPrimesAFreshMachine()
{
    auto doc = newDoc();
    QVERIFY(doc);
    const QString path = m_dir.filePath(QStringLiteral("fresco.orv"));
    QVERIFY(doc->saveProject(path));

    // The window's machine is still blank when the project is read: the
    // installed machine of the settings decides.
    QOrvandoRegistry().setMachineName(QStringLiteral("ALTRA"));
    QOrvandoMachine blank;
    QOrvandoDoc other(&blank);
    QVERIFY(!other.loadProject(path));
    QOrvandoRegistry().setMachineName(m_machine->getName());
    QVERIFY2(other.loadProject(path), qPrintable(other.lastError()));
    // The machine then loads the project's configuration and size.
    QCOMPARE(blank.getNameCfg(), doc->refProjectDoc()->refMachineInfo()->getNameCfg());
    QCOMPARE(blank.m_nNeedles, 96);
    QCOMPARE(blank.m_nGauge, 28);
    QOrvandoRegistry().setMachineName(QString());
}

void TstProjectFile::failedSaveKeepsThePreviousFile()
{
    auto doc = newDoc();
    QVERIFY(doc);
    const QString path = m_dir.filePath(QStringLiteral("salvo.orv"));
    QVERIFY(doc->saveProject(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // No folder to write into: nothing appears, nothing is left behind.
    QVERIFY(!doc->saveProject(m_dir.filePath(QStringLiteral("manca/salvo.orv"))));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("manca"))));
    // A save that cannot be committed leaves the old file as it was.
    const QString blocked = m_dir.filePath(QStringLiteral("cartella.orv"));
    QVERIFY(QDir().mkpath(blocked));
    QVERIFY(!doc->saveProject(blocked));
    QVERIFY(QFileInfo(blocked).isDir());

    doc->refProjectDoc()->refDocInfo()->setMemo(QStringLiteral("cambiato"));
    QVERIFY(doc->saveProject(path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() != before);
    const QStringList leftovers = QDir(m_dir.path()).entryList({QStringLiteral("salvo.orv*")}, QDir::Files);
    QCOMPARE(leftovers, QStringList{QStringLiteral("salvo.orv")});
}

void TstProjectFile::archiveFolderRoundTrip()
{
    const QString root = m_dir.filePath(QStringLiteral("arch"));
    auto doc = newDoc();
    QVERIFY(doc);
    QProjectDoc *p = doc->refProjectDoc();
    QVERIFY(p->createProjArch(m_dir.filePath(QStringLiteral("prova.orv")), root));
    const QString folder = p->getProjArchDir();
    QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("prova.orv_arch1"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/pattern.pat")));

    // A second project of the same name gets its own folder.
    QProjectDoc other;
    QVERIFY(other.createProjArch(m_dir.filePath(QStringLiteral("prova.orv")), root));
    QCOMPARE(QFileInfo(other.getProjArchDir()).fileName(), QStringLiteral("prova.orv_arch2"));

    QFile added(folder + QStringLiteral("/modulo.bmp"));
    QVERIFY(added.open(QIODevice::WriteOnly));
    added.write("BM1234");
    added.close();
    QVERIFY(p->importProjArch());
    QCOMPARE(p->refProjectArchive()->listFiles(), (QStringList{QStringLiteral("modulo.bmp"), QStringLiteral("pattern.pat")}));

    const QString path = m_dir.filePath(QStringLiteral("arch.orv"));
    QVERIFY(doc->saveProject(path));
    QOrvandoDoc back(m_machine.get());
    QVERIFY(back.loadProject(path));
    QVERIFY(back.refProjectDoc()->createProjArch(path, root));
    QFile bmp(back.refProjectDoc()->getProjArchDir() + QStringLiteral("/modulo.bmp"));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    QCOMPARE(bmp.readAll(), QByteArray("BM1234"));

    QVERIFY(p->deleteProjArch(root));
    QVERIFY(!QFileInfo::exists(folder));
}

void TstProjectFile::archiveDeletionStaysInItsRoot()
{
    const QString root = m_dir.filePath(QStringLiteral("arch2"));
    QVERIFY(QDir().mkpath(root));
    const QString outside = m_dir.filePath(QStringLiteral("fuori_arch1"));
    QVERIFY(QDir().mkpath(outside));
    QProjectDoc p;
    p.setProjArchDir(outside);
    QVERIFY(!p.deleteProjArch(root));
    QVERIFY(QFileInfo::exists(outside));
    const QString notOurs = root + QStringLiteral("/dati");
    QVERIFY(QDir().mkpath(notOurs));
    p.setProjArchDir(notOurs);
    QVERIFY(!p.deleteProjArch(root));
    QVERIFY(QFileInfo::exists(notOurs));
}

void TstProjectFile::archiveExtractionFailureSaysWhy_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("a file's name taken by a folder") << "taken";
    QTest::newRow("archive root is a file") << "rootfile";
    QTest::newRow("disk full") << "full";
}

void TstProjectFile::archiveExtractionFailureSaysWhy()
{
    QFETCH(QString, fault);
    auto doc = newDoc();
    QVERIFY(doc);
    QProjectDoc *p = doc->refProjectDoc();
    p->refProjectArchive()->addFile(QStringLiteral("modulo.bmp"), QByteArray("BM1234"));
    const QProjectArchive packed = *p->refProjectArchive();
    const QString root = m_dir.filePath(QStringLiteral("arch-") + fault);
    QString error;
    if (fault == QLatin1String("taken")) {
        // Straight into a folder: the file that can be written is.
        const QString folder = root + QStringLiteral("/cartella");
        const QString taken = folder + QStringLiteral("/pattern.pat");
        QVERIFY(QDir().mkpath(taken + QStringLiteral("/dentro")));
        QVERIFY(!p->refProjectArchive()->extractFiles(QFolderHandle::open(folder), QFolderHandle::eWriteReplace,
                                                      &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(taken)), qPrintable(error));
        QFile bmp(folder + QStringLiteral("/modulo.bmp"));
        QVERIFY(bmp.open(QIODevice::ReadOnly));
        QCOMPARE(bmp.readAll(), QByteArray("BM1234"));
        return;
    }
    if (fault == QLatin1String("rootfile")) {
        QFile file(root);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!p->createProjArch(m_dir.filePath(QStringLiteral("prova.orv")), root, &error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(root)), qPrintable(error));
    } else {
#ifdef Q_OS_LINUX
        QVERIFY(QDir().mkpath(root));
        bool made = true;
        QVERIFY(fulldisk::withFileSizeLimit(
            4, [&] { made = p->createProjArch(m_dir.filePath(QStringLiteral("prova.orv")), root, &error); }));
        QVERIFY(!made);
        QVERIFY2(error.contains(QStringLiteral("prova.orv_arch1")), qPrintable(error));
        // No folder short of a file is left to become the archive.
        QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
#else
        QSKIP("no file size limit to stand for a full disk");
#endif
    }
    // No archive folder: the next write keeps the packed files.
    QCOMPARE(p->getProjArchDir(), QString());
    QVERIFY(p->importProjArch());
    QVERIFY(*p->refProjectArchive() == packed);
}

void TstProjectFile::archiveSpreadsWithinItsBounds_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<qint64>("bytesEach");
    QTest::addColumn<bool>("spread");
    QTest::newRow("a few files, over the ones already there") << 3 << qint64(10) << true;
    QTest::newRow("one file more than an archive spreads") << QProjectArchive::maxFiles() + 1 << qint64(1) << false;
    QTest::newRow("one byte more than an archive spreads")
        << 2 << QProjectArchive::maxTotalBytes() / 2 + 1 << false;
}

// An archive is written out into its folder up to a count of files and of
// bytes; past either, nothing is written and the message says why.
void TstProjectFile::archiveSpreadsWithinItsBounds()
{
    QFETCH(int, files);
    QFETCH(qint64, bytesEach);
    QFETCH(bool, spread);
    QProjectArchive archive;
    for (int i = 0; i < files; ++i) {
        // Never filled: only their sizes count before anything is written.
        QByteArray bytes(bytesEach, Qt::Uninitialized);
        if (bytesEach < 64)
            bytes.fill(char('a' + i % 26));
        QVERIFY(archive.addFile(QStringLiteral("f%1.pat").arg(i), bytes));
    }
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("cartella"));
    QVERIFY(QDir().mkpath(folder));
    if (spread) {
        // Files of an earlier extraction: replaced whole.
        for (const QString &name : archive.listFiles()) {
            QFile old(folder + QLatin1Char('/') + name);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("prima, più lungo del nuovo");
        }
    }
    QString error;
    QCOMPARE(archive.extractFiles(QFolderHandle::open(folder), QFolderHandle::eWriteReplace, &error), spread);
    const QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (spread) {
        QCOMPARE(error, QString());
        QCOMPARE(written, archive.listFiles());
        for (const QString &name : written) {
            QFile f(folder + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), archive.file(name));
        }
        return;
    }
    QCOMPARE(written, QStringList());
    // What the archive holds, and what it may spread.
    for (const qint64 figure : {qint64(files), files * bytesEach, qint64(QProjectArchive::maxFiles()),
                                QProjectArchive::maxTotalBytes()})
        QVERIFY2(error.contains(QString::number(figure)), qPrintable(error));
}

// A folder is packed only when the saved project would open again with it;
// one file more, and the archive keeps what it held.
void TstProjectFile::folderPacksWhatOpensAgain()
{
    const QString root = m_dir.filePath(QStringLiteral("arch-conta"));
    auto doc = newDoc();
    QVERIFY(doc);
    QProjectDoc *p = doc->refProjectDoc();
    QVERIFY(p->createProjArch(m_dir.filePath(QStringLiteral("conta.orv")), root));
    const QString folder = p->getProjArchDir();
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const auto addFile = [&folder](int i) {
        QFile f(folder + QStringLiteral("/f%1.pat").arg(i));
        return f.open(QIODevice::WriteOnly) && f.putChar(char('a' + i % 26));
    };
    const int files = QProjectArchive::maxFiles();
    for (int i = 0; i < files; ++i)
        QVERIFY(addFile(i));
    QVERIFY(p->importProjArch());
    const QString path = m_dir.filePath(QStringLiteral("conta.orv"));
    QVERIFY(doc->saveProject(path));
    QOrvandoDoc back(m_machine.get());
    QVERIFY(back.loadProject(path));
    QCOMPARE(back.refProjectDoc()->refProjectArchive()->listFiles().size(), files);

    QVERIFY(addFile(files));
    QVERIFY(!p->importProjArch());
    QCOMPARE(p->refProjectArchive()->listFiles().size(), files);
    QVERIFY(p->deleteProjArch(root));
}

void TstProjectFile::refusedEntriesNamedOneByOne_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("20 sub-folders, each named") << 20;
    QTest::newRow("21 sub-folders, the last counted") << 21;
}

// A folder the archive cannot pack whole says which entries stop it, each
// with its path, up to twenty; the rest are counted. The archive keeps
// what it held.
void TstProjectFile::refusedEntriesNamedOneByOne()
{
    QFETCH(int, entries);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("cartella"));
    QVERIFY(QDir().mkpath(folder));
    QFile plain(folder + QStringLiteral("/modulo.bmp"));
    QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("BM1234") == 6);
    plain.close();
    for (int i = 0; i < entries; ++i)
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sotto%1").arg(i, 2, 10, QLatin1Char('0'))));
    QProjectArchive archive;
    QVERIFY(archive.addFile(QStringLiteral("prima.pat"), QByteArray("PAT1")));
    const QProjectArchive before = archive;
    QString error;
    QVERIFY(!archive.importFolder(folder, QProjectArchive::maxTotalBytes(), &error));
    QVERIFY(archive == before);
    for (int i = 0; i < entries; ++i) {
        const QString entry = QDir::toNativeSeparators(folder + QStringLiteral("/sotto%1: ").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY2(error.contains(entry) == (i < 20), qPrintable(error));
    }
    QCOMPARE(error.contains(QStringLiteral("e altri 1 elementi")), entries > 20);
    QVERIFY2(!error.contains(QStringLiteral("modulo.bmp")), qPrintable(error));
}

void TstProjectFile::cylinderPatternWithinWhatAPictureMayTake_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("error"); // empty: it opens
    // 4 bytes a pixel, as a picture is processed: 256 MiB at most.
    QTest::newRow("8192 x 8192") << QSize(8192, 8192) << QString();
    QTest::newRow("8192 x 8193") << QSize(8192, 8193) << QStringLiteral("l'immagine è troppo grande: 8192 x 8193");
}

// A cylinder pattern opens up to what a picture may take as it is
// processed; past it, the message says it is too large and how large.
void TstProjectFile::cylinderPatternWithinWhatAPictureMayTake()
{
    QFETCH(QSize, size);
    QFETCH(QString, error);
    const QString path = m_dir.filePath(QStringLiteral("fondo.bmp"));
    {
        QImage picture(size, QImage::Format_Indexed8);
        picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0)});
        picture.fill(1);
        QVERIFY(picture.save(path, "BMP"));
    }
    const auto removed = qScopeGuard([&path] { QFile::remove(path); });
    QOrvandoDoc doc(m_machine.get());
    QModuleDocC module;
    QCOMPARE(doc.loadModuleC(&module, path), error.isEmpty());
    if (!error.isEmpty()) {
        QCOMPARE(doc.lastError(), error);
        QVERIFY(module.image().isNull());
        return;
    }
    QCOMPARE(module.image().size(), size);
    QCOMPARE(module.image().pixelIndex(size.width() - 1, size.height() - 1), 1);
}

QTEST_MAIN(TstProjectFile)
#include "tst_projectfile.moc"
