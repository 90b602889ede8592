// The document formats across versions: the committed files of formats 1.0
// and 2.0 still open with everything in them; blocks a newer version adds survive a
// round trip; missing blocks take their defaults; a newer major version is
// refused naming both versions; and a damaged file says where and why.
#include <QtTest>

#include "orvdoctags.h"
#include "qmoduledocm.h"
#include "qfreemodedoc.h"
#include "qorvdocfile.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"
#include "qprojectscszone.h"

#include <QtEndian>

namespace {
// An unopenable file and an empty one both come back as an empty array, so a caller has to test
// isEmpty() itself or leave it to the parser to refuse the bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ORVDOC_FIXTURES has to be a string literal defined by the build, because it is joined to "/" by
// the preprocessor's adjacent-literal rule and not at run time.
QString fixture(const char *name)
{
    return QStringLiteral(ORVDOC_FIXTURES "/") + QLatin1String(name);
}

// A whole file around body, of the given version, with its checksums right.
QByteArray framed(QOrvDocFile::Kind kind, const QDocHeader &header, const QByteArray &body, int major, int minor)
{
    // The body goes in uncompressed, so its bytes stand in the file as given. The version bytes
    // are then patched in place, which makes both checksums stale until they are recomputed below.
    QByteArray f = QOrvDocFile::encode(kind, header, body, false);
    f[8] = char(major);
    f[9] = char(minor);
    // The header's length is the little-endian word at byte 12 and the header itself starts at
    // byte 16, so its checksum follows directly: a header of 100 bytes has it at 116.
    const qsizetype hcrcAt = 16 + qsizetype(qFromLittleEndian<quint32>(f.constData() + 12));
    // This checksum covers everything before it, the version bytes included. It must be set before
    // the one at the end of the file, which covers this one too.
    qToLittleEndian<quint32>(QOrvDocFile::crc32(f.constData(), hcrcAt), f.data() + hcrcAt);
    qToLittleEndian<quint32>(QOrvDocFile::crc32(f.constData(), f.size() - 4), f.data() + f.size() - 4);
    return f;
}

// The top-level blocks of a body, in file order.
QOrvDocBlockList splitBlocks(const QByteArray &body)
{
    // A block is a four-byte tag, a four-byte length and that many bytes of payload. The loop
    // stops at the first failed read as well as at the end, so callers pass bodies that are well
    // formed.
    QOrvDocBlockList list;
    QOrvDocReader r(body);
    while (r.ok() && !r.atEnd()) {
        QOrvDocBlock b;
        b.tag = r.u32();
        b.payload = r.bytes(0x7fffffff);
        list.append(b);
    }
    return list;
}

// The inverse of splitBlocks. Lengths are written from the payloads as they are now, so a list
// whose payloads were edited still gives blocks with matching lengths.
QByteArray joinBlocks(const QOrvDocBlockList &list)
{
    QOrvDocWriter w;
    w.blocks(list);
    return w.data();
}

// Works for any type with write(QOrvDocWriter &). The result is the bare body, without the file's
// head, header or checksums, which framed() or encode() puts around it.
template <typename Doc>
QByteArray bodyOf(const Doc &doc)
{
    QOrvDocWriter w;
    doc.write(w);
    return w.data();
}

// Parses a file of any kind; the document's bytes come back in *rewritten.
bool parseAny(QOrvDocFile::Kind kind, const QByteArray &file, QString *error, QByteArray *rewritten = nullptr)
{
    switch (kind) {
    case QOrvDocFile::KindProject: {
        QProjectDoc d;
        const bool ok = QOrvDocFile::parseProject(file, d, QString(), error);
        // *rewritten is filled after a successful parse and left as it was on a refusal, so a
        // caller looks at it once the result is known to be true.
        if (ok && rewritten)
            *rewritten = bodyOf(d);
        return ok;
    }
    case QOrvDocFile::KindFreeMode: {
        QFreeModeDoc d;
        const bool ok = QOrvDocFile::parseFreeMode(file, d, QString(), error);
        if (ok && rewritten)
            *rewritten = bodyOf(d);
        return ok;
    }
    case QOrvDocFile::KindLink: {
        QProjectLinkDoc d;
        const bool ok = QOrvDocFile::parseLink(file, d, error);
        if (ok && rewritten)
            *rewritten = bodyOf(d);
        return ok;
    }
    }
    // Reached when kind is none of the three enumerators. The switch has no default, so a compiler
    // can still warn about an enumerator added later.
    return false;
}

// The body (as this build writes it) and header of a committed fixture.
bool loadFixture(QOrvDocFile::Kind kind, QByteArray &body, QDocHeader &header)
{
    // The array is indexed by the kind itself, so it relies on the project, free-command and
    // concatenation kinds having the values 0, 1 and 2 in this order.
    static const char *names[] = {"v1.orv", "v1.ofm", "v1.ocn"};
    const QByteArray file = readAll(fixture(names[kind]));
    QString error;
    if (kind == QOrvDocFile::KindProject) {
        QProjectDoc d;
        if (!QOrvDocFile::parseProject(file, d, QString(), &error))
            return false;
        // The body is what this build writes for the parsed document, not the bytes stored in the
        // old file. Tests that patch offsets or shuffle blocks therefore work on the current
        // layout.
        body = bodyOf(d);
        header = *d.refDocHeader();
    } else if (kind == QOrvDocFile::KindFreeMode) {
        QFreeModeDoc d;
        if (!QOrvDocFile::parseFreeMode(file, d, QString(), &error))
            return false;
        body = bodyOf(d);
        header = *d.refDocHeader();
    } else {
        QProjectLinkDoc d;
        if (!QOrvDocFile::parseLink(file, d, &error))
            return false;
        body = bodyOf(d);
        // In this branch the header is put together by hand from the document's own fields. The
        // gauge and the diameter are fixed numbers, the diameter being the one that
        // committedConcatenationsOpen expects of this fixture.
        header.machineName = d.getMachineName();
        header.docName = d.name;
        header.nameCfg = d.getNameCfg();
        header.gauge = 28;
        header.diameter = 13;
    }
    return true;
}
} // namespace

// Needed so that addColumn and QFETCH can carry the enum in a QVariant. It has to stand at global
// scope and before the first test that uses the type.
Q_DECLARE_METATYPE(QOrvDocFile::Kind)

class TstFormatVersions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name once before the first test function. If it fails, the test
    // functions are not run.
    void initTestCase();

    // Qt Test pairs the slots by name: the one ending in _data fills a table, and the slot without
    // the suffix then runs once for each row of it.
    void committedProjectsOpen_data();
    void committedProjectsOpen();
    void committedFreeCommandFilesOpen_data();
    void committedFreeCommandFilesOpen();
    void committedConcatenationsOpen_data();
    void committedConcatenationsOpen();

    void unknownBlocksSurviveARoundTrip_data();
    void unknownBlocksSurviveARoundTrip();
    void unknownBlocksHaveALimit_data();
    void unknownBlocksHaveALimit();
    void modulesCountWithTheirFile_data();
    void modulesCountWithTheirFile();
    void blocksInAnyOrderAndMissingOnesTakeTheirDefault();
    void versions_data();
    void versions();
    void thumbnailFromTheHeader_data();
    void thumbnailFromTheHeader();
    void damagedThumbnailIsRefused_data();
    void damagedThumbnailIsRefused();
    void damageSaysWhereAndWhy_data();
    void damageSaysWhereAndWhy();

    void readerKeepsTheFirstFailure_data();
    void readerKeepsTheFirstFailure();
    void zoneStitchRangeCountMeetsItsMinimum_data();
    void zoneStitchRangeCountMeetsItsMinimum();

    void committedStitchModuleOpensAndIsWrittenAlike();
    void stitchModuleKeepsNewerBlocksAndGrowsByItsCells();
    void damagedStitchModuleHasNoGridButKeepsItsBytes_data();
    void damagedStitchModuleHasNoGridButKeepsItsBytes();

private:
    // Shared by the tests for the files they write, and removed with its contents when the test
    // object goes. File names are reused between rows, so a test must write a file before it reads
    // it.
    QTemporaryDir m_dir;
};

void TstFormatVersions::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// One row per committed format version: the files users already have.
static void fixtureRows(const char *extension)
{
    // Columns have to be declared before the first row. The one column holds a full path, for
    // example that of v2.orv for the row "v2" and the extension ".orv".
    QTest::addColumn<QString>("path");
    for (const char *version : {"v1", "v2", "v3"})
        QTest::newRow(version) << fixture(qPrintable(QLatin1String(version) + QLatin1String(extension)));
}

void TstFormatVersions::committedProjectsOpen_data()
{
    fixtureRows(".orv");
}

void TstFormatVersions::committedProjectsOpen()
{
    QFETCH(QString, path);
    QProjectDoc p;
    QString error;
    QVERIFY2(QOrvDocFile::loadProject(path, p, QString(), &error), qPrintable(error));

    QCOMPARE(p.refMachineInfo()->m_nGauge, 28);
    QCOMPARE(p.refMachineInfo()->m_nNeedles, 96);
    QCOMPARE(p.refDocInfo()->getName(), QStringLiteral("fixture.orv"));
    QCOMPARE(p.refDocInfo()->getMemo(), QStringLiteral("Memo con àccenti\nsu due righe"));
    QVERIFY(p.isProtectedMode());
    QVERIFY(p.isFreeCmdCoded());
    // Compared as a whole and not bit by bit, so an extra status flag set while loading fails just
    // as a lost one does.
    QCOMPARE(p.getProjectStatus(), quint32(QProjectDoc::StatusAssociaPat | QProjectDoc::StatusScsModified));
    QCOMPARE(p.movXcgSele(), (QList<QPoint>{QPoint(3, 4), QPoint(10, 20)}));
    const QMatrixPixel *m = p.refMatrixPixel();
    QCOMPARE(m->columns(), 96);
    QCOMPARE(m->rows(), 64);
    // The expected index comes from a formula over the three coordinates: 35 + 27 + 2 = 64, and 64
    // % 11 = 9. The weights differ so that mixed-up coordinates show: with 5 and 9 exchanged it
    // would be 80 % 11 = 3.
    QCOMPARE(int(m->getPixelPaletteIndex(5, 9, 2)), (5 * 7 + 9 * 3 + 2) % 11);
    const QCommandDevice *point = p.refCommands()->refCommandPoint(2, 8, 6);
    // QVERIFY leaves the test function on failure, so the two lines below do not follow a null
    // pointer when the command was lost.
    QVERIFY(point);
    QCOMPARE(point->value, 21);
    QCOMPARE(point->number, 1);
    QVERIFY(p.refCommands()->refCommandStrip(5, 2));
    QCOMPARE(p.refFreeMode()->memo(), QStringLiteral("libero"));
    QVERIFY(p.refFreeMode()->hasData);
    // Here a single flag is masked out, so the other flags of this word are not checked.
    QCOMPARE(p.refScs()->flags & QProjectScs::ScsEnabled, quint32(QProjectScs::ScsEnabled));
    QCOMPARE(p.refDataEla()->lostCommands, QVector<int>{5});
    QCOMPARE(p.refCaricoDoc()->getCarico(), 2);
    QCOMPARE(p.refStepInfo()->getStepAttrib(3), 0x4u);
    // A missing entry turns into -1, which fails the comparison with 10 instead of following a
    // null pointer.
    QCOMPARE(p.refDataVellKnit()->refVellKnit(2) ? p.refDataVellKnit()->refVellKnit(2)->start : -1, 10);
    QVERIFY(p.refMglPlane());
    // 960 bytes in all for this fixture. The check before this one ensures that the plane exists
    // before its size is asked for.
    QCOMPARE(p.refMglPlane()->size(), 96 * 10);
    QCOMPARE(p.mglPlaneStamp(), 12);
    // The explicit length of 8 is needed because the content holds a zero byte: without it the
    // literal would end after "PAT" and the comparison would miss the rest.
    QCOMPARE(p.refProjectArchive()->file(QStringLiteral("pattern.pat")), QByteArray("PAT\0data", 8));
    QCOMPARE(p.refDocHeader()->refPreview().size(), QSize(40, 30));
    // A fixture holds nothing that this build does not know. A block landing here would mean that
    // a tag of an older format is no longer recognised.
    QVERIFY(p.unknownBlocks().isEmpty());

    // Saved by this build and read again, nothing changes.
    const QString copy = m_dir.filePath(QStringLiteral("again.orv"));
    QVERIFY2(QOrvDocFile::saveProject(copy, p, true, &error), qPrintable(error));
    QProjectDoc again;
    QVERIFY2(QOrvDocFile::loadProject(copy, again, QString(), &error), qPrintable(error));
    // The comparison of whole documents covers what the single checks above leave out, but it
    // speaks for this build's writer and reader together, not for the old format.
    QVERIFY(again == p);
}

void TstFormatVersions::committedFreeCommandFilesOpen_data()
{
    fixtureRows(".ofm");
}

void TstFormatVersions::committedFreeCommandFilesOpen()
{
    QFETCH(QString, path);
    QFreeModeDoc fm;
    QString error;
    QVERIFY2(QOrvDocFile::loadFreeMode(path, fm, QString(), &error), qPrintable(error));
    QCOMPARE(fm.getMemo(), QStringLiteral("promemoria"));
    // 96 times 16 gives 1536 cells, all of the same value, so both the count and the content are
    // pinned by one comparison.
    QCOMPARE(fm.stitchCells, QVector<uchar>(96 * 16, 4));
    QCOMPARE(fm.stitchInfo, QVector<unsigned int>(96 * 16, 0x12345678));
    QVERIFY(fm.refCommands()->refCommandPoint(3, 10, 3));
    // These bytes are no stitch module, as they lack its opening letters, and the archive still
    // hands them back unchanged. damagedStitchModuleHasNoGridButKeepsItsBytes checks the same rule
    // on the module itself.
    QCOMPARE(fm.refProjectArchive()->refModuleM(QStringLiteral("m1.mgl"))->data(), QByteArray("module bytes"));
    QCOMPARE(fm.refDocHeader()->refPreview().size(), QSize(10, 16));

    const QString copy = m_dir.filePath(QStringLiteral("again.ofm"));
    QVERIFY2(QOrvDocFile::saveFreeMode(copy, fm, false, &error), qPrintable(error));
    QFreeModeDoc again;
    QVERIFY2(QOrvDocFile::loadFreeMode(copy, again, QString(), &error), qPrintable(error));
    QVERIFY(again == fm);
}

void TstFormatVersions::committedConcatenationsOpen_data()
{
    fixtureRows(".ocn");
}

void TstFormatVersions::committedConcatenationsOpen()
{
    QFETCH(QString, path);
    QProjectLinkDoc l;
    QString error;
    QVERIFY2(QOrvDocFile::loadLink(path, l, &error), qPrintable(error));
    QCOMPARE(l.getNameCfg(), QStringLiteral("LIN7-8-4"));
    QCOMPARE(l.refMachineInfo()->m_nDiameter, 13);
    QCOMPARE(l.name, QStringLiteral("catena"));
    QVERIFY(!l.unnamed);
    QVERIFY(l.sockCountLockMachine);
    QCOMPARE(l.sockCountGenProgrammed, 120);
    QCOMPARE(l.sockCountGenOperation(), QStringLiteral("B"));
    QVERIFY(l.sockCountBagUseMachine);
    QCOMPARE(l.sockCountBagOperation(), QStringLiteral("C"));
    QCOMPARE(l.sockCountBagNumber, 2);
    QCOMPARE(l.countProjects(), 3);
    QCOMPARE(l.projectName(2), QStringLiteral("art2"));
    QCOMPARE(l.projectKind(2), 3);
    QCOMPARE(l.projectTarget(1), 10);
    QVERIFY(l.projectModifyMgl(1));
    QVERIFY(l.projectModifyAli(2));

    const QString copy = m_dir.filePath(QStringLiteral("again.ocn"));
    QVERIFY2(QOrvDocFile::saveLink(copy, l, &error), qPrintable(error));
    QProjectLinkDoc again;
    QVERIFY2(QOrvDocFile::loadLink(copy, again, &error), qPrintable(error));
    // Comparing the two documents also covers the fields of the projects in the chain that were
    // not looked at one by one above.
    QVERIFY(again == l);
}

void TstFormatVersions::unknownBlocksSurviveARoundTrip_data()
{
    QTest::addColumn<QOrvDocFile::Kind>("kind");
    QTest::newRow("project") << QOrvDocFile::KindProject;
    QTest::newRow("free-command file") << QOrvDocFile::KindFreeMode;
    QTest::newRow("concatenation") << QOrvDocFile::KindLink;
}

// A file of a newer minor version with two blocks this build does not know,
// one between known blocks and one at the end: it opens, and what this build
// saves carries both unchanged.
void TstFormatVersions::unknownBlocksSurviveARoundTrip()
{
    QFETCH(QOrvDocFile::Kind, kind);
    QByteArray body;
    QDocHeader header;
    QVERIFY(loadFixture(kind, body, header));
    QOrvDocBlockList blocks = splitBlocks(body);
    // With at least three known blocks, inserting at index 1 really puts the new block between
    // known ones, which shows that reading goes on after it.
    QVERIFY(blocks.size() >= 3);
    // One block has a payload and the other none, so that a block of length 0 is shown to be kept
    // too and not dropped as empty.
    const QOrvDocBlock first{orvDocTag("NEW1"), QByteArray("written by 2.3", 14)};
    const QOrvDocBlock second{orvDocTag("NEW2"), QByteArray()};
    blocks.insert(1, first);
    blocks.append(second);
    // The minor version is set to 3 and the checksums are made to fit, so what is tested is the
    // handling of the blocks and not of a broken frame.
    const QByteArray newer = framed(kind, header, joinBlocks(blocks), QOrvDocFile::FormatMajor, 3);

    QString error;
    QByteArray rewritten;
    QVERIFY2(parseAny(kind, newer, &error, &rewritten), qPrintable(error));
    // Blocks are looked for by content and not by position, as the writer may place them elsewhere
    // than they stood. The comparison of the counts below then rules out one written twice.
    const QOrvDocBlockList back = splitBlocks(rewritten);
    QVERIFY(back.contains(first));
    QVERIFY(back.contains(second));
    // And the known blocks are what they were.
    QCOMPARE(back.size(), blocks.size());
    for (const QOrvDocBlock &b : blocks)
        QVERIFY2(back.contains(b), qPrintable(QOrvDocReader::tagName(b.tag)));
}

// Kinds of file whose reader keeps unknown blocks: the three documents and
// a stitch module.
enum ReaderKind { ReadProject, ReadFreeMode, ReadLink, ReadStitchModule };
// Like the file kind above, this enum needs a metatype to be a column of a test table.
Q_DECLARE_METATYPE(ReaderKind)

void TstFormatVersions::unknownBlocksHaveALimit_data()
{
    QTest::addColumn<ReaderKind>("kind");
    QTest::addColumn<int>("blocks"); // blocks of a newer version added
    QTest::addColumn<bool>("tagZero"); // then one block of tag 0, length 0
    QTest::addColumn<bool>("opens");
    // Taken from the reader and not written out as a number, so the rows stay on both sides of the
    // boundary when the limit changes.
    const int limit = QOrvDocReader::maxUnknownBlocks;
    const QList<QPair<ReaderKind, const char *>> kinds = {{ReadProject, "project"},
                                                          {ReadFreeMode, "free-command file"},
                                                          {ReadLink, "concatenation"},
                                                          {ReadStitchModule, "stitch module"}};
    for (const auto &k : kinds) {
        // Eight zero bytes at the end of a body: what unpacks from a body
        // padded with zeros.
        QTest::addRow("%s, one block of tag 0", k.second) << k.first << 0 << true << false;
        // In this row the first blocks up to the limit are accepted and the one after them is the
        // offender. The row below drops that one block and has to open.
        QTest::addRow("%s, one past the limit", k.second) << k.first << limit + 1 << false << false;
        QTest::addRow("%s, exactly the limit", k.second) << k.first << limit << false << true;
    }
}

// A newer version's blocks are kept and written back up to a limit per
// file; past it, or at a block of tag 0, the file is refused, the message
// naming the byte where the offending block starts.
void TstFormatVersions::unknownBlocksHaveALimit()
{
    QFETCH(ReaderKind, kind);
    QFETCH(int, blocks);
    QFETCH(bool, tagZero);
    QFETCH(bool, opens);
    // All added blocks share one tag, which is allowed for unknown blocks, while a known block
    // given twice is refused. The payload holds the running number, so a lost or reordered block
    // can be told apart.
    QOrvDocBlockList newer;
    for (int i = 0; i < blocks; ++i)
        newer.append(QOrvDocBlock{orvDocTag("NEWB"), QByteArray::number(i)});
    QByteArray extra = joinBlocks(newer);
    // Where the refused block starts, from the start of the body read.
    qsizetype refusedAt = joinBlocks(newer.mid(0, QOrvDocReader::maxUnknownBlocks)).size();
    // Tag 0 and length 0 make eight zero bytes. In these rows no other block is added, so the
    // offset so far is 0 and the offender starts right behind the known content.
    if (tagZero)
        extra += QByteArray(8, '\0');

    QString error;
    bool read = false;
    if (kind == ReadStitchModule) {
        const QByteArray module = readAll(fixture("v1.mmg"));
        // For a module the offset in the message counts from the first byte of the module, its
        // opening letters and version included. For the documents below it counts from the start
        // of the body.
        refusedAt += module.size();
        QModuleDocM m;
        m.setData(module + extra);
        read = m.isValid();
        error = m.parseError();
        if (read) {
            // An edit writes the module again, its newer blocks after its own.
            m.setCell(0, 0, 1);
            // The fixture holds 0 in this cell, so setting 1 is a real change and the bytes
            // checked here are newly written ones.
            QVERIFY(m.data().endsWith(extra));
            QModuleDocM again;
            again.setData(m.data());
            QVERIFY2(again.isValid(), qPrintable(again.parseError()));
            QCOMPARE(again.cell(0, 0), quint8(1));
        }
    } else {
        // The stitch module has been dealt with above, so what is left after the first two is the
        // concatenation.
        const QOrvDocFile::Kind fileKind = kind == ReadProject    ? QOrvDocFile::KindProject
                                           : kind == ReadFreeMode ? QOrvDocFile::KindFreeMode
                                                                  : QOrvDocFile::KindLink;
        QByteArray body;
        QDocHeader header;
        QVERIFY(loadFixture(fileKind, body, header));
        // The offset counts in the unpacked body. For the compressed project the message must
        // therefore name the same place that it would name in a plain file.
        refusedAt += body.size();
        // A project as the program saves one, compressed; the others plain.
        QByteArray file = QOrvDocFile::encode(fileKind, header, body + extra, kind == ReadProject);
        // The names differ by kind alone, so the rows of one kind overwrite each other's files.
        // The extension is the same for the three kinds, and loading is expected to work
        // regardless of it.
        const QString path = m_dir.filePath(QStringLiteral("newer%1.orv").arg(int(kind)));
        const QString copy = m_dir.filePath(QStringLiteral("again%1.orv").arg(int(kind)));
        {
            // The file is a local of this inner block, so it is closed and its bytes are on disk
            // before the loaders below open the same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(file), file.size());
        }
        // Opened from its file, saved as the program saves it, and the saved
        // file read back.
        QOrvDocBlockList kept;
        // The three branches do the same with the types and functions of their kind: load, save to
        // the second path, load that, and take the unknown blocks from the second document. A
        // refused file skips all but the first step.
        if (kind == ReadProject) {
            QProjectDoc d;
            read = QOrvDocFile::loadProject(path, d, QString(), &error);
            QProjectDoc back;
            if (read) {
                QVERIFY2(QOrvDocFile::saveProject(copy, d, true, &error), qPrintable(error));
                QVERIFY2(QOrvDocFile::loadProject(copy, back, QString(), &error), qPrintable(error));
                QVERIFY(back == d);
                // Taken from the document read back and not from the first one, so the comparison
                // below covers the way through the save as well.
                kept = back.unknownBlocks();
            }
        } else if (kind == ReadFreeMode) {
            QFreeModeDoc d;
            read = QOrvDocFile::loadFreeMode(path, d, QString(), &error);
            QFreeModeDoc back;
            if (read) {
                QVERIFY2(QOrvDocFile::saveFreeMode(copy, d, false, &error), qPrintable(error));
                QVERIFY2(QOrvDocFile::loadFreeMode(copy, back, QString(), &error), qPrintable(error));
                QVERIFY(back == d);
                kept = back.unknownBlocks();
            }
        } else {
            QProjectLinkDoc d;
            read = QOrvDocFile::loadLink(path, d, &error);
            QProjectLinkDoc back;
            if (read) {
                QVERIFY2(QOrvDocFile::saveLink(copy, d, &error), qPrintable(error));
                QVERIFY2(QOrvDocFile::loadLink(copy, back, &error), qPrintable(error));
                QVERIFY(back == d);
                kept = back.unknownBlocks();
            }
        }
        // The lists must be equal, so the order of the newer blocks among themselves is kept too,
        // which the round-trip test above does not ask for.
        if (read)
            QCOMPARE(kept, newer);
        // Refused or not, the file is as it was.
        QCOMPARE(readAll(path), file);
    }
    QCOMPARE(read, opens);
    if (!opens) {
        // The colon belongs to the text looked for: without it, byte 12 would also be found in a
        // message about byte 120.
        QVERIFY2(error.contains(QStringLiteral("byte %1:").arg(refusedAt)), qPrintable(error));
        // The two causes have their own wording: a block of tag 0 must not be reported as too many
        // unknown blocks.
        QVERIFY2(error.contains(tagZero ? QStringLiteral("etichetta 0") : QStringLiteral("blocchi sconosciuti")),
                 qPrintable(error));
    }
}

void TstFormatVersions::modulesCountWithTheirFile_data()
{
    QTest::addColumn<QOrvDocFile::Kind>("kind");
    QTest::addColumn<int>("modules");
    QTest::addColumn<int>("newerInEach"); // blocks of a newer version in each module
    QTest::addColumn<int>("newerInFile"); // and in the file's own body
    QTest::addColumn<bool>("opens");
    // The rows take a file's allowance to be base plus each for every module in it. With one
    // module that is base + each, so one block more is refused. The row with two modules of 200
    // rests on 400 being more than base + 2 * each, and has to be looked at again when either
    // constant changes.
    const int base = QOrvDocReader::maxUnknownBlocks;
    const int each = QOrvDocReader::maxUnknownBlocksPerDocument;
    for (const auto &k : {qMakePair(QOrvDocFile::KindProject, "project"),
                          qMakePair(QOrvDocFile::KindFreeMode, "free-command file")}) {
        // A newer version adds a few blocks to every module: more in all
        // than a file alone may keep.
        QTest::addRow("%s, 300 modules of a few newer blocks", k.second) << k.first << 300 << each << 0 << true;
        QTest::addRow("%s, one module at the file's limit", k.second) << k.first << 1 << base + each << 0 << true;
        QTest::addRow("%s, one module past it", k.second) << k.first << 1 << base + each + 1 << 0 << false;
        // Each module alone within what a file may keep, not all of them.
        QTest::addRow("%s, two modules of 200", k.second) << k.first << 2 << 200 << 0 << false;
        // Again base + each + 1 blocks in all, now split between the file's body and the module.
        // Neither part shows the excess on its own, so the row fails if the two are counted apart.
        QTest::addRow("%s, the file's own blocks and a module's", k.second) << k.first << 1 << each + 1 << base << false;
    }
}

// The modules of an archive are documents of their own inside the file:
// their blocks of a newer version count with the file's, each module
// allowing a few more. A file within the limit opens and keeps them all;
// past it, the file is refused.
void TstFormatVersions::modulesCountWithTheirFile()
{
    QFETCH(QOrvDocFile::Kind, kind);
    QFETCH(int, modules);
    QFETCH(int, newerInEach);
    QFETCH(int, newerInFile);
    QFETCH(bool, opens);
    QByteArray module = readAll(fixture("v1.mmg"));
    // An unreadable fixture would leave the newer blocks alone as the module, and a refusal would
    // then come for another reason than the count.
    QVERIFY(!module.isEmpty());
    QOrvDocBlockList newer;
    for (int i = 0; i < newerInEach; ++i)
        newer.append(QOrvDocBlock{orvDocTag("NEWB"), QByteArray::number(i)});
    module += joinBlocks(newer);
    // A tag of its own keeps the blocks of the file's body apart from those inside the modules.
    QOrvDocBlockList fileNewer;
    for (int i = 0; i < newerInFile; ++i)
        fileNewer.append(QOrvDocBlock{orvDocTag("NEWF"), QByteArray::number(i)});

    // The modules go into the archive as the program puts them there, in
    // place of what it held.
    const auto addModules = [&](QProjectArchive *archive) {
        // Emptied first, so that the number of modules found later equals the number added here
        // and the fixture's own modules take no part in the allowance.
        archive->clear();
        for (int i = 0; i < modules; ++i) {
            QModuleDocM m;
            m.setData(module);
            // The running number makes the names unique within the archive. QVERIFY returns from
            // the lambda here, and Qt Test records the failure for the running test.
            QVERIFY(archive->addModule(QStringLiteral("nuovo%1.mgl").arg(i), m));
        }
    };
    const QString path = m_dir.filePath(QStringLiteral("moduli.") + (kind == QOrvDocFile::KindProject ? "orv" : "ofm"));
    const QString copy = m_dir.filePath(QStringLiteral("moduli-copia.") + (kind == QOrvDocFile::KindProject ? "orv" : "ofm"));
    QString error;
    bool read = false;
    // The modules, each with its newer blocks.
    const auto check = [&](QProjectArchive *archive) {
        QCOMPARE(archive->listModuleM().size(), modules);
        for (const QString &name : archive->listModuleM()) {
            QModuleDocM *m = archive->refModuleM(name);
            QVERIFY2(m->isValid(), qPrintable(m->parseError()));
            // Each module must come back byte for byte, its newer blocks included, after being
            // written and read twice inside a file.
            QCOMPARE(m->data(), module);
        }
    };
    if (kind == QOrvDocFile::KindProject) {
        QProjectDoc doc;
        QVERIFY(QOrvDocFile::loadProject(fixture("v3.orv"), doc, QString(), &error));
        addModules(doc.refProjectArchive());
        QByteArray body;
        QDocHeader header = *doc.refDocHeader();
        // The file is put together with encode() and not saved from the document, because the
        // newer blocks of the file's own body have to be added behind what the document writes.
        body = bodyOf(doc) + joinBlocks(fileNewer);
        const QByteArray file = QOrvDocFile::encode(kind, header, body, true);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(file), file.size());
        // Closed by hand because the file object lives on in this scope: the loader has to find
        // all the bytes on disk.
        f.close();
        QProjectDoc back;
        read = QOrvDocFile::loadProject(path, back, QString(), &error);
        if (read) {
            // Saved as the program saves it and read again: all still there.
            QVERIFY2(QOrvDocFile::saveProject(copy, back, true, &error), qPrintable(error));
            QProjectDoc again;
            QVERIFY2(QOrvDocFile::loadProject(copy, again, QString(), &error), qPrintable(error));
            QVERIFY(again == back);
            check(again.refProjectArchive());
        }
    } else {
        QFreeModeDoc doc;
        QVERIFY(QOrvDocFile::loadFreeMode(fixture("v3.ofm"), doc, QString(), &error));
        addModules(doc.refProjectArchive());
        const QByteArray body = bodyOf(doc) + joinBlocks(fileNewer);
        // The same steps as for the project, but with an uncompressed body, as the last argument
        // says.
        const QByteArray file = QOrvDocFile::encode(kind, *doc.refDocHeader(), body, false);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(file), file.size());
        f.close();
        QFreeModeDoc back;
        read = QOrvDocFile::loadFreeMode(path, back, QString(), &error);
        if (read) {
            QVERIFY2(QOrvDocFile::saveFreeMode(copy, back, false, &error), qPrintable(error));
            QFreeModeDoc again;
            QVERIFY2(QOrvDocFile::loadFreeMode(copy, again, QString(), &error), qPrintable(error));
            QVERIFY(again == back);
            check(again.refProjectArchive());
        }
    }
    // The two flags are compared inside QVERIFY2 and not with QCOMPARE, so that a failing row
    // prints the loader's message.
    QVERIFY2(read == opens, qPrintable(error));
    if (!opens)
        QVERIFY2(error.contains(QStringLiteral("blocchi sconosciuti")), qPrintable(error));
}

void TstFormatVersions::blocksInAnyOrderAndMissingOnesTakeTheirDefault()
{
    QByteArray body;
    QDocHeader header;
    QVERIFY(loadFixture(QOrvDocFile::KindProject, body, header));
    QProjectDoc full;
    // The reference is parsed from the same framed body as the variants below, so a difference
    // between them can come from the blocks alone.
    QVERIFY(QOrvDocFile::parseProject(framed(QOrvDocFile::KindProject, header, body, QOrvDocFile::FormatMajor, 0), full));

    QOrvDocBlockList blocks = splitBlocks(body);
    // Reversing moves every block except a middle one, so a reader that expects one block to come
    // before another would show here.
    std::reverse(blocks.begin(), blocks.end());
    QProjectDoc reversed;
    QString error;
    QVERIFY2(QOrvDocFile::parseProject(framed(QOrvDocFile::KindProject, header, joinBlocks(blocks), QOrvDocFile::FormatMajor, 0),
                                       reversed, QString(), &error),
             qPrintable(error));
    QVERIFY(reversed == full);

    // The list stays reversed, and the two blocks leave without a trace in the others.
    blocks.removeIf([](const QOrvDocBlock &b) { return b.tag == orvDocTag("VKNT") || b.tag == orvDocTag("STEP"); });
    // Read over a document that holds those blocks: they still go back to
    // their default.
    QProjectDoc missing = full;
    QVERIFY2(QOrvDocFile::parseProject(framed(QOrvDocFile::KindProject, header, joinBlocks(blocks), QOrvDocFile::FormatMajor, 0), missing,
                                       QString(), &error),
             qPrintable(error));
    // Compared with freshly constructed objects. The fixture holds other values in both, a start
    // of 10 in one and a step attribute of 0x4 in the other, so values left over from the earlier
    // content would fail.
    QVERIFY(*missing.refDataVellKnit() == QDataVellKnit());
    QVERIFY(*missing.refStepInfo() == QProjectStepInfo());
    // Parts whose blocks are still there must be untouched by the return to defaults of the
    // others.
    QVERIFY(*missing.refCommands() == *full.refCommands());
    QVERIFY(*missing.refFreeMode() == *full.refFreeMode());
    QCOMPARE(missing.refDocInfo()->getMemo(), full.refDocInfo()->getMemo());
}

void TstFormatVersions::versions_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("named");
    const int major = QOrvDocFile::FormatMajor;
    // The refusal names this build's format as its major number with minor 0, next to the version
    // of the file.
    const QString current = QStringLiteral("%1.0").arg(major);
    QTest::newRow("this version") << major << 0 << true << QStringList();
    // A higher minor version alone is no reason to refuse a file: what it adds is kept as unknown
    // blocks.
    QTest::newRow("newer minor") << major << 9 << true << QStringList();
    QTest::newRow("newer major") << major + 1 << 1 << false
                                 << QStringList{QStringLiteral("%1.1").arg(major + 1), current};
    // 255 is the largest value of the version byte. Read as a signed char it would be -1, so the
    // text "255.0" also checks that the byte is taken as unsigned.
    QTest::newRow("far newer major") << 255 << 0 << false << QStringList{QStringLiteral("255.0"), current};
    QTest::newRow("no version") << 0 << 0 << false << QStringList{QStringLiteral("0.0")};
}

void TstFormatVersions::versions()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, opens);
    QFETCH(QStringList, named);
    for (QOrvDocFile::Kind kind : {QOrvDocFile::KindProject, QOrvDocFile::KindFreeMode, QOrvDocFile::KindLink}) {
        QByteArray body;
        QDocHeader header;
        QVERIFY(loadFixture(kind, body, header));
        QString error;
        // The checksums fit the changed version, so a refusal comes from the version itself. The
        // expected texts are then looked for in the message, and the rows that open have none.
        QCOMPARE(parseAny(kind, framed(kind, header, body, major, minor), &error), opens);
        for (const QString &text : named)
            QVERIFY2(error.contains(text), qPrintable(error));
    }
    // The archive browser reads the header alone under the same rule.
    QByteArray body;
    QDocHeader header;
    QVERIFY(loadFixture(QOrvDocFile::KindProject, body, header));
    const QString path = m_dir.filePath(QStringLiteral("versione.orv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(framed(QOrvDocFile::KindProject, header, body, major, minor));
    // The loader opens the path on its own, so the bytes have to be written out first.
    f.close();
    QDocHeader read;
    QCOMPARE(QOrvDocFile::loadProjectHeader(path, read), opens);
}

void TstFormatVersions::thumbnailFromTheHeader_data()
{
    fixtureRows(".orv");
}

// The archive browser's thumbnail of every committed project: the same
// pixels as scaling the file's preview, read from the stored thumbnail
// (its preview never read) where the file has one.
void TstFormatVersions::thumbnailFromTheHeader()
{
    QFETCH(QString, path);
    QDocHeader whole;
    QString error;
    QVERIFY2(QOrvDocFile::loadProjectHeader(path, whole, &error), qPrintable(error));
    // A null preview would give a null expected image, and the comparison of the pixels would then
    // prove nothing.
    QVERIFY(!whole.refPreview().isNull());
    // The box and the scaling must be those the thumbnail is made with, since pixels are compared
    // exactly. A preview of 40 by 30 grows by the smaller of 112/40 and 120/30, that is 2.8, and
    // becomes 112 by 84.
    const QImage expected = whole.refPreview()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                .scaled(112, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QDocHeader h;
    QVERIFY2(QOrvDocFile::loadProjectThumbnail(path, h, &error), qPrintable(error));
    // Images of different formats do not compare equal in Qt even with the same pixels, so both
    // are brought to one format first.
    QCOMPARE(h.thumbnail().convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(h.docName, whole.docName);
    QCOMPARE(h.machineName, whole.machineName);
    QCOMPARE(h.nameCfg, whole.nameCfg);
    QCOMPARE(h.needles, whole.needles);
    QCOMPARE(h.ranks, whole.ranks);
    // Byte 8 holds the major version, and files from format 3 on store a thumbnail. For those the
    // preview must be left null, while for older ones it must have been read to make the thumbnail
    // from.
    const bool stored = readAll(path).at(8) >= 3;
    QCOMPARE(h.refPreview().isNull(), stored);
}

void TstFormatVersions::damagedThumbnailIsRefused_data()
{
    // The number selects the damage done in the test's switch. The text is the part of the message
    // that says which check caught it.
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("named");
    // With the header checksum made right again, the damage has to be noticed in the reading of
    // the thumbnail. The next row leaves the checksum stale, and there the checksum has to report
    // it first.
    QTest::newRow("a thumbnail byte, header checksum made right") << 0 << QStringLiteral("intestazione danneggiata");
    QTest::newRow("a thumbnail byte") << 1 << QStringLiteral("somma di controllo dell'intestazione");
    QTest::newRow("cut inside the thumbnail") << 2 << QStringLiteral("lunghezza dell'intestazione");
    QTest::newRow("thumbnail wider than its box") << 3 << QStringLiteral("intestazione danneggiata");
    // Fields that cannot be read within the first bytes ask for the whole
    // record: never for the 4 GB a damaged length states.
    QTest::newRow("header length and first name damaged") << 4 << QStringLiteral("lunghezza dell'intestazione");
}

// A damaged thumbnail is never shown: the header's own reader refuses the
// file and says why.
void TstFormatVersions::damagedThumbnailIsRefused()
{
    QFETCH(int, damage);
    QFETCH(QString, named);
    QByteArray file = readAll(fixture("v3.orv"));
    // Makes sure that the fixture was read and that the fixed offsets used first lie within it.
    QVERIFY(file.size() > 64);
    QDocHeader whole;
    QVERIFY(QOrvDocFile::loadProjectHeader(fixture("v3.orv"), whole));
    // The thumbnail's words start after the names and five numbers.
    qsizetype at = 16;
    // A name is stored as a four-byte length and its UTF-8 bytes, so a name of 11 bytes moves the
    // position by 15. The length in characters would be wrong for accented names.
    for (const QString &name : {whole.docName, whole.machineName, whole.nameCfg})
        at += 4 + name.toUtf8().size();
    at += 5 * 4;
    const int width = int(qFromLittleEndian<quint32>(file.constData() + at));
    // Checks the computed position before anything is damaged. Were it off, the changes below
    // would hit another field and the rows would test something else.
    QCOMPARE(width, whole.thumbnail().width());
    // Computed before the switch, because one of the cases overwrites the header length from which
    // it is derived.
    const qsizetype hcrcAt = 16 + qsizetype(qFromLittleEndian<quint32>(file.constData() + 12));
    switch (damage) {
    case 0:
    case 1:
        // The byte lies behind the thumbnail's first words. Flipping one bit makes sure that the
        // value really changes, whatever it was.
        file[at + 8 + 5] = char(file.at(at + 8 + 5) ^ 0x40);
        if (damage == 0)
            qToLittleEndian<quint32>(QOrvDocFile::crc32(file.constData(), hcrcAt), file.data() + hcrcAt);
        break;
    case 2:
        // The header length still states the full size, so it now reaches past the end of the
        // file.
        file.truncate(at + 8 + 40);
        break;
    case 3:
        // One more than the 112 pixels of the box. The checksum is set again, so the width itself
        // must be the cause of the refusal.
        qToLittleEndian<quint32>(113, file.data() + at);
        qToLittleEndian<quint32>(QOrvDocFile::crc32(file.constData(), hcrcAt), file.data() + hcrcAt);
        break;
    case 4:
        // Adding the 16 bytes before the header to this length gives exactly 2^32, which would
        // wrap to 0 in 32 bits. The first name's length, at byte 16, is made far too large as
        // well.
        qToLittleEndian<quint32>(0xfffffff0u, file.data() + 12);
        qToLittleEndian<quint32>(0x7fff0000u, file.data() + 16);
        break;
    }
    // The reader of the first bytes asks for more only within the header.
    qsizetype need = 0;
    QDocHeader probe;
    // Handed the first 12288 bytes or the whole file if that is shorter, the parser fails and may
    // state in need how many bytes it wants.
    QVERIFY(!QOrvDocFile::parseProjectThumbnail(file.left(12 * 1024), probe, &need));
    // The header and its four-byte checksum are the most it may ask for, measured by the undamaged
    // length. A request taken from the damaged length would be far above this.
    QVERIFY2(need <= hcrcAt + 4, qPrintable(QString::number(need)));
    const QString path = m_dir.filePath(QStringLiteral("miniatura.orv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(file);
    f.close();
    QDocHeader h;
    QString error;
    QVERIFY(!QOrvDocFile::loadProjectThumbnail(path, h, &error));
    QVERIFY2(error.contains(named), qPrintable(error));
    // A refused file must leave no image behind in the caller's header.
    QVERIFY(h.thumbnail().isNull());
}

void TstFormatVersions::damageSaysWhereAndWhy_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("named");
    QByteArray body;
    QDocHeader header;
    QVERIFY(loadFixture(QOrvDocFile::KindProject, body, header));
    // Offsets in the messages count from the start of the body.
    auto at = [&body](const char *tag) { return body.indexOf(QByteArray(tag, 4)); };
    // Works on a copy, so a row changes one word of the good body and the rows do not influence
    // each other.
    auto patched = [&body](qsizetype offset, quint32 value) {
        QByteArray b = body;
        qToLittleEndian<quint32>(value, b.data() + offset);
        return b;
    };
    // The tag's four letters stand in the body in reading order, so searching for them gives the
    // start of the block. Its length is at + 4 and its payload at + 8 from there.
    const qsizetype cmds = at("CMDS");
    QTest::newRow("count larger than its block")
        << patched(cmds + 8, 0x7fffffff)
        << QStringList{QStringLiteral("CMDS"), QString::number(cmds + 8), QStringLiteral("conteggio")};
    const qsizetype minf = at("MINF");
    // The 8 bytes are the block's tag and length and the rest are the fields before the bool,
    // which puts it 48 bytes behind the tag. Writing the word 7 there sets the bool's byte to 7.
    const qsizetype boolAt = minf + 8 + 4 + 8 + 4 + 8 + 16;
    QTest::newRow("bool that is not 0 or 1")
        << patched(boolAt, 7) << QStringList{QStringLiteral("MINF"), QString::number(boolAt), QStringLiteral("valore")};
    // The length word is damaged, but the expected offset is that of the block's start, four bytes
    // earlier, as that is where such a block is reported.
    const qsizetype schm = at("SCHM");
    QTest::newRow("block longer than the body")
        << patched(schm + 4, 0x7ffffff0) << QStringList{QString::number(schm), QStringLiteral("lunghezza del blocco")};

    QOrvDocBlockList blocks = splitBlocks(body);
    // The last block one byte longer than the bytes left after its head.
    const qsizetype last = body.size() - 8 - blocks.last().payload.size();
    // The smallest possible excess: with n bytes left behind the head, the length states n + 1. A
    // check off by one would let it pass.
    QTest::newRow("last block one byte longer than the rest")
        << patched(last + 4, quint32(blocks.last().payload.size() + 1))
        << QStringList{QString::number(last), QStringLiteral("lunghezza del blocco")};
    QOrvDocBlockList twice = blocks;
    // A block that this build knows, so its second appearance is an error, unlike the repeated
    // tags of unknown blocks.
    twice.append(blocks.at(3));
    QTest::newRow("block given twice") << joinBlocks(twice)
                                       << QStringList{QOrvDocReader::tagName(blocks.at(3).tag), QStringLiteral("ripetuto")};
    // joinBlocks writes the longer length along with the extra bytes, so the block itself is well
    // formed and the excess can be noticed by the block's own reader alone.
    QOrvDocBlockList longer = blocks;
    for (QOrvDocBlock &b : longer)
        if (b.tag == orvDocTag("SKEL"))
            b.payload += QByteArray(4, '\0');
    QTest::newRow("bytes left over in a block") << joinBlocks(longer)
                                                << QStringList{QStringLiteral("SKEL"), QStringLiteral("eccesso")};
}

void TstFormatVersions::damageSaysWhereAndWhy()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, named);
    // Loaded for its header. The body that is parsed comes from the row.
    QByteArray good;
    QDocHeader header;
    QVERIFY(loadFixture(QOrvDocFile::KindProject, good, header));
    QProjectDoc doc;
    QString error;
    // The frame gets right checksums around the damaged body, so the refusal has to come from
    // reading the blocks and can name the place.
    QVERIFY(!QOrvDocFile::parseProject(framed(QOrvDocFile::KindProject, header, body, QOrvDocFile::FormatMajor, 0), doc, QString(), &error));
    for (const QString &text : named)
        QVERIFY2(error.contains(text), qPrintable(error));
}

void TstFormatVersions::readerKeepsTheFirstFailure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("cause");
    QTest::addColumn<quint32>("block");
    QTest::addColumn<qint64>("offset");

    // Packs numbers as consecutive little-endian words, the form in which the reader expects tags,
    // lengths and counts.
    auto le = [](std::initializer_list<quint32> words) {
        QByteArray b;
        for (quint32 w : words) {
            char c[4];
            qToLittleEndian(w, c);
            b.append(c, 4);
        }
        return b;
    };
    const quint32 blk = orvDocTag("BLK1");
    // A count of 3 four-byte elements with 8 bytes behind it lies: it fails
    // where the count stands, before anything is allocated or read.
    QTest::newRow("count beyond the bytes left") << le({3, 1, 2}) << "count" << int(QOrvDocReader::CauseCount)
                                                 << 0u << qint64(0);
    // Two elements of four bytes need exactly the 8 bytes present, so this must pass. For rows
    // without a failure the block and the offset are not compared, and the values here are mere
    // fillers.
    QTest::newRow("count exactly the bytes left") << le({2, 1, 2}) << "count" << int(QOrvDocReader::CauseNone) << 0u
                                                  << qint64(-1);
    QTest::newRow("vector beyond the bytes left") << le({7, 0, 1, 2}) + QByteArray(1, 'x') << "intVector"
                                                  << int(QOrvDocReader::CauseCount) << 0u << qint64(0);
    // Five one-byte elements would fit in the 20 bytes behind the count, so it is the bound of 4
    // that refuses it.
    QTest::newRow("count beyond its bound") << le({5, 0, 0, 0, 0, 0}) << "count4" << int(QOrvDocReader::CauseCount)
                                            << 0u << qint64(0);
    QTest::newRow("value past the end") << QByteArray("ab", 2) << "u32" << int(QOrvDocReader::CauseTruncated) << 0u
                                        << qint64(0);
    // The first byte is a valid true, the second is not a bool, so the failure stands at offset 1
    // and not at the start.
    QTest::newRow("bool that is 2") << QByteArray("\x01\x02", 2) << "bools" << int(QOrvDocReader::CauseValue) << 0u
                                    << qint64(1);
    // The block states 8 bytes, and inside it a count of 9 has four bytes left. The offset 8
    // counts from the start of the outer bytes and not of the block, and the block's tag is
    // reported with it.
    QTest::newRow("nested count") << le({blk, 8, 9, 0}) << "block" << int(QOrvDocReader::CauseCount) << blk
                                  << qint64(8);
    // The count of 0 uses 4 of the 12 payload bytes. The left-over part starts behind it, at 8 + 4
    // = 12.
    QTest::newRow("nested left over") << le({blk, 12, 0, 0, 0}) << "block" << int(QOrvDocReader::CauseLeftOver)
                                      << blk << qint64(12);
    QTest::newRow("wrong block") << le({orvDocTag("BLK2"), 0}) << "block" << int(QOrvDocReader::CauseBlockTag) << 0u
                                 << qint64(0);
    // Nine bytes are stated and eight are left. The reader has not entered the block yet, so no
    // block is named and the offset is that of its tag.
    QTest::newRow("block longer than the rest") << le({blk, 9, 0, 0}) << "block"
                                                << int(QOrvDocReader::CauseBlockLength) << 0u << qint64(0);
    // Bytes a newer version's blocks may hold, counted before any is copied:
    // a block of 4 bytes, then one of `second` bytes (left as allocated).
    const auto twoBlocks = [blk](qsizetype second) {
        // 20 bytes are the head and payload of the first block and the head of the second. Leaving
        // the large rest unset avoids filling it, and its content plays no part in the result.
        QByteArray b(20 + second, Qt::Uninitialized);
        for (const auto &[at, word] : {std::pair<int, quint32>{0, blk}, {4, 4}, {8, 7}, {12, blk}, {16, quint32(second)}})
            qToLittleEndian<quint32>(word, b.data() + at);
        return b;
    };
    const qsizetype limit = QOrvDocReader::maxUnknownBytes;
    // The payloads add up to 4 + limit - 3, one above the limit. The failure names the second
    // block, which starts at byte 12 behind the first one's 8 + 4 bytes.
    QTest::newRow("unknown bytes one past the limit")
        << twoBlocks(limit - 3) << "blocks" << int(QOrvDocReader::CauseUnknownLimit) << blk << qint64(12);
    QTest::newRow("unknown bytes exactly the limit")
        << twoBlocks(limit - 4) << "blocks" << int(QOrvDocReader::CauseNone) << 0u << qint64(-1);
}

void TstFormatVersions::readerKeepsTheFirstFailure()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, read);
    QFETCH(int, cause);
    QFETCH(quint32, block);
    QFETCH(qint64, offset);
    QOrvDocReader r(bytes);
    // The text in the column selects the call to make. The argument 4 is the size of one element
    // in bytes, against which the count is checked.
    if (read == QLatin1String("count")) {
        r.count(4);
    } else if (read == QLatin1String("count4")) {
        r.count(1, 4);
    } else if (read == QLatin1String("intVector")) {
        // A refused count must give an empty vector and not one filled up to where the bytes end.
        QVERIFY(r.intVector().isEmpty());
    } else if (read == QLatin1String("u32")) {
        r.u32();
    } else if (read == QLatin1String("bools")) {
        r.boolean();
        r.boolean();
    } else if (read == QLatin1String("block")) {
        // The callback reads a single count and nothing else, so whatever the block holds beyond
        // it is reported as left over.
        r.readBlock(orvDocTag("BLK1"), [](QOrvDocReader &b) { b.count(4); });
    } else if (read == QLatin1String("blocks")) {
        QOrvDocBlockList unknown;
        // With no known tags given, both blocks go to the unknown list, where their payloads count
        // towards the byte limit.
        r.readBlocks({}, &unknown);
        if (r.ok()) {
            r.finish();
            QCOMPARE(unknown.size(), 2);
        }
    }
    // Reads after a failure change nothing of it.
    const bool wasOk = r.ok();
    // The state was taken before these reads on purpose: on a reader without a failure they may
    // run past the end and cause one that is not part of the row.
    r.u32();
    r.count(1);
    if (!wasOk) {
        QCOMPARE(int(r.failure().cause), cause);
        QCOMPARE(r.failure().block, block);
        QCOMPARE(r.failure().offset, offset);
        QVERIFY(!r.failureText().isEmpty());
    } else {
        // A row that expects a failure must not get here with the reader still fine.
        QCOMPARE(cause, int(QOrvDocReader::CauseNone));
    }
}

void TstFormatVersions::zoneStitchRangeCountMeetsItsMinimum_data()
{
    QTest::addColumn<int>("stated");
    QTest::addColumn<int>("cause");
    // m - 1 bare stitch ranges (m bytes each) behind the count: a count of m
    // would fit if a range could take one byte less, so it shows the bound
    // is exactly the smallest range.
    const int m = int(QProjectScsZoneMgl::minRecordBytes());
    // Were m 10, nine ranges would put 90 bytes behind the count. The count 9 fits, while 10 needs
    // 100 bytes and is refused. With a bound of 9 bytes per range, 10 would pass.
    QTest::newRow("the count written") << m - 1 << int(QOrvDocReader::CauseNone);
    QTest::newRow("one more than the bytes hold") << m << int(QOrvDocReader::CauseCount);
}

void TstFormatVersions::zoneStitchRangeCountMeetsItsMinimum()
{
    QFETCH(int, stated);
    QFETCH(int, cause);
    const int m = int(QProjectScsZoneMgl::minRecordBytes());
    QProjectScsZone zone;
    {
        QOrvDocWriter w;
        zone.write(w);
        // The stated minimum is held against what an empty zone really writes, and below the same
        // is done for a range. A field added to write() without changing the minimum fails here.
        QCOMPARE(quint32(w.size()), QProjectScsZone::minRecordBytes());
        QOrvDocWriter one;
        QProjectScsZoneMgl().write(one);
        QCOMPARE(quint32(one.size()), QProjectScsZoneMgl::minRecordBytes());
    }
    for (int i = 0; i < m - 1; ++i)
        zone.addZoneMgl();
    QOrvDocWriter w;
    zone.write(w);
    QByteArray bytes = w.data();
    const qsizetype countAt = 16; // empty feeds, empty name, two values
    // Confirms that the count stands at this offset before it is overwritten. A change in the
    // fields ahead of it shows here instead of as a puzzling failure later.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + countAt), quint32(m - 1));
    qToLittleEndian<quint32>(quint32(stated), bytes.data() + countAt);

    QOrvDocReader r(bytes);
    QProjectScsZone back;
    back.read(r);
    if (cause == QOrvDocReader::CauseNone) {
        // finish() also asks that no bytes are left over, so the zone must have read exactly what
        // was written.
        QVERIFY(r.finish());
        QVERIFY(back == zone);
    } else {
        // The failure has to stand at the count itself, before the ranges behind it are read.
        QCOMPARE(int(r.failure().cause), cause);
        QCOMPARE(r.failure().offset, qint64(countAt));
    }
}

// ---- stitch modules

namespace {
// Taking an array of five characters makes the compiler refuse a tag that is not a literal of four
// letters and its closing zero.
QByteArray moduleBlock(const char (&tag)[5], const QByteArray &payload)
{
    QOrvDocWriter w;
    w.u32(orvDocTag(tag));
    w.bytes(payload);
    return w.data();
}

QByteArray moduleFile(int major, const QByteArray &blocks)
{
    QOrvDocWriter w;
    // Written raw, without a length in front. With the two version numbers of two bytes each, the
    // blocks start at byte 10.
    w.raw(QByteArray("ORVMMG"));
    w.u16(quint16(major));
    w.u16(0);
    return w.data() + blocks;
}

QByteArray sizePayload(quint32 width, quint32 height)
{
    QOrvDocWriter w;
    w.u32(width);
    w.u32(height);
    return w.data();
}

QByteArray cellsPayload(const QByteArray &cells)
{
    QOrvDocWriter w;
    // The cells carry a length of their own inside the block: six cells give a payload of 4 + 6
    // bytes, and the whole block takes 18.
    w.bytes(cells);
    return w.data();
}
} // namespace

void TstFormatVersions::committedStitchModuleOpensAndIsWrittenAlike()
{
    const QByteArray file = readAll(fixture("v1.mmg"));
    QVERIFY(!file.isEmpty());
    QModuleDocM read;
    read.setData(file);
    QVERIFY2(read.isValid(), qPrintable(read.parseError()));
    QCOMPARE(read.getWidth(), 3);
    QCOMPARE(read.getHeight(), 2);
    // Indexed by row and then column, while cell() takes x first. The rows mirror each other, so
    // exchanged rows would be noticed.
    const quint8 expected[2][3] = {{0, 1, 2}, {2, 1, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(read.cell(x, y), expected[y][x]);
    QCOMPARE(read.description(), QStringLiteral("fixture"));

    // The same grid built by hand is written byte for byte as the fixture.
    QModuleDocM built(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            built.setCell(x, y, expected[y][x]);
    built.setDescription(QStringLiteral("fixture"));
    // Equal bytes pin the order of the blocks and the version written, which a mere reading back
    // would not show.
    QCOMPARE(built.data(), file);
}

void TstFormatVersions::stitchModuleKeepsNewerBlocksAndGrowsByItsCells()
{
    const QByteArray newer = moduleBlock("MZZZ", QByteArray("later"));
    QModuleDocM m;
    m.setData(readAll(fixture("v1.mmg")) + newer);
    QVERIFY2(m.isValid(), qPrintable(m.parseError()));
    // The grid grows in both directions, from 3 by 2 to 4 by 3, so rows get longer and one is
    // added.
    m.setSize(4, 3);
    QCOMPARE(m.cell(2, 0), quint8(2)); // kept where both grids overlap
    QCOMPARE(m.cell(3, 2), quint8(0)); // new cells knit
    QVERIFY(m.data().endsWith(newer));

    QModuleDocM again;
    again.setData(m.data());
    QVERIFY(again.isValid());
    QCOMPARE(again.getWidth(), 4);
    QCOMPARE(again.getHeight(), 3);
    // In a row-by-row list this cell moves from position 4 to position 5 when the width goes from
    // 3 to 4. The value survives if the rows are copied one by one.
    QCOMPARE(again.cell(1, 1), quint8(1));
}

void TstFormatVersions::damagedStitchModuleHasNoGridButKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Size and cells fit together here, 3 times 2 being 6, so each row below is wrong in the one
    // respect it is named after.
    const QByteArray size = moduleBlock("MSIZ", sizePayload(3, 2));
    const QByteArray cells = moduleBlock("MCEL", cellsPayload(QByteArray(6, '\1')));
    QTest::newRow("foreign bytes") << QByteArray("MODULE-A");
    QTest::newRow("newer major") << moduleFile(2, size + cells);
    // The last two bytes are cut off while the lengths stay as they were, so the last block states
    // more than is there.
    QTest::newRow("truncated") << moduleFile(1, size + cells).chopped(2);
    // 4 times 2 asks for eight cells and the block brings six.
    QTest::newRow("cells short of the size") << moduleFile(1, moduleBlock("MSIZ", sizePayload(4, 2)) + cells);
    QTest::newRow("no size") << moduleFile(1, cells);
    QTest::newRow("zero width") << moduleFile(1, moduleBlock("MSIZ", sizePayload(0, 2)) + cells);
    QTest::newRow("size given twice") << moduleFile(1, size + size + cells);
    // The block's length covers the extra byte, so the block is whole but holds nine bytes where
    // two numbers take eight.
    QTest::newRow("size block too long") << moduleFile(1, moduleBlock("MSIZ", sizePayload(3, 2) + "x") + cells);
}

void TstFormatVersions::damagedStitchModuleHasNoGridButKeepsItsBytes()
{
    QFETCH(QByteArray, bytes);
    QModuleDocM m;
    m.setData(bytes);
    QVERIFY(!m.isValid());
    QCOMPARE(m.getWidth(), 0);
    QVERIFY(!m.parseError().isEmpty());
    QCOMPARE(m.data(), bytes); // an archive still carries it unchanged
    // Without a grid an edit must do nothing. Had it written the module anew, the damaged bytes
    // that the archive carries would be lost.
    m.setCell(0, 0, 1);
    QCOMPARE(m.data(), bytes);
}

// Runs the tests under QCoreApplication, so no display is needed. The include below brings in the
// moc output, which a class with Q_OBJECT defined in a source file requires.
QTEST_GUILESS_MAIN(TstFormatVersions)
#include "tst_formatversions.moc"
