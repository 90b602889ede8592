// Free-command (".ofm") and concatenation (".ocn") files: round trips,
// damage refused without touching the target, machine checks.
#include <QtTest>

#include "orvdoctags.h"
#include "orvdoctestdata.h"
#include "qfreemodedoc.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvdocfile.h"
#include "qorvdocwriter.h"
#include "qprojectlinkdoc.h"

#include <QtEndian>
#include <functional>
#include <memory>

// Builds filled sample documents, writes them to a temporary directory and checks what the loaders
// give back or refuse. initTestCase must succeed first, because the free-mode tests hand the
// shared m_machine to their own QOrvandoDoc. Two helpers supply the sample content, so round
// trips, equality checks and damage rows start from the same known values. The damage rows are
// made by saving good files, splitting them into header and body, and changing one thing per row;
// damagedFilesAreRefused then runs once for each row.
class TstDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void freeModeDocRoundTrip();
    void freeModeDocOfAnotherMachineIsRefused();
    void linkDocRoundTrip();
    void linkDocEqualityCoversEveryMember();
    void linkDocNamingMoreThanItKeepsIsNotSaved();
    // QtTest pairs this slot with damagedFilesAreRefused by the _data suffix, so renaming one
    // without the other breaks the link.
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();

private:
    // Returns a new document that the caller owns, or null if the project can't be created.
    // Callers wrap it in a unique_ptr declared after doc, so it is destroyed before doc.
    QFreeModeDoc *filledFreeModeDoc(QOrvandoDoc &doc);
    static QProjectLinkDoc filledLinkDoc();

    // Declared before m_machine, so it is destroyed after it: the directory outlives the machine
    // that was set up with it.
    QTemporaryDir m_dir;
    // Lent to each QOrvandoDoc as a raw pointer, so it has to stay alive for the whole run.
    std::unique_ptr<QOrvandoMachine> m_machine;
};

void TstDocuments::initTestCase()
{
    // Points QStandardPaths at test locations, so the run keeps away from the user's real settings
    // and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QString error;
    m_machine.reset(OrvDocTest::demoMachine(m_dir, &error));
    // A failure in initTestCase makes QtTest skip the test functions, so they can use m_machine
    // without checking it again.
    QVERIFY2(m_machine, qPrintable(error));
}

QFreeModeDoc *TstDocuments::filledFreeModeDoc(QOrvandoDoc &doc)
{
    // QVERIFY leaves a failing function with a plain return, which doesn't fit one that returns a
    // pointer; null is passed back and the caller verifies it.
    if (!doc.createProjectDoc(m_dir.filePath(QStringLiteral("p.orv")), 32))
        return nullptr;
    QFreeModeDoc *fm = doc.createFreeModeDoc(m_dir.filePath(QStringLiteral("comandi.ofm")), 16);
    OrvDocTest::fillCommands(*fm->refCommands(), 3);
    // One entry per cell, 96 across by 16 rows, so 1536 in each vector; the 16 has to match the
    // height given to createFreeModeDoc.
    fm->stitchCells = QVector<uchar>(96 * 16, 4);
    fm->stitchInfo = QVector<unsigned int>(96 * 16, 0x12345678);
    // Steps 1 and 2 share value 2 and one colour, while step 0 has value 0. freeModeDocRoundTrip
    // therefore expects the single range {1, 2}.
    fm->setStepsAssociation({0, 2, 2}, {0, qRgb(9, 8, 7), qRgb(9, 8, 7)});
    fm->addModuleMglAssociation(2)->addModuleAssoc(1, 10, QStringLiteral("m1.mgl"));
    QModuleDocM module;
    module.setData("module bytes");
    // Stored under the same name the association above uses. The name thus occurs in more than one
    // place, which matters when the damage rows search the saved bytes for it.
    fm->refProjectArchive()->addModule(QStringLiteral("m1.mgl"), module);
    fm->refProjectGuiSetup()->addGuiPinza(1, 1, 2);
    fm->setMemo(QStringLiteral("promemoria"));
    // Runs after the content is in place, and freeModeDocRoundTrip then expects the header to show
    // 16 ranks. Whoever changes the machine name later has to call it again.
    fm->compileHeader();
    QImage preview(10, 16, QImage::Format_ARGB32);
    preview.fill(Qt::blue);
    fm->setPreview(preview);
    return fm;
}

QProjectLinkDoc TstDocuments::filledLinkDoc()
{
    QProjectLinkDoc l;
    l.setMachineName(QStringLiteral("RX4-LIN7"));
    l.refMachineInfo()->m_strNameCfg = QStringLiteral("LIN7-8-4");
    l.refMachineInfo()->m_nGauge = 28;
    l.refMachineInfo()->m_nDiameter = 13;
    l.name = QStringLiteral("catena");
    l.unnamed = false;
    l.sockCountGenUseMachine = true;
    l.sockCountGenProgrammed = 120;
    l.genOperation = QStringLiteral("B");
    l.sockCountBagProgrammed = 12;
    l.bagOperation = QStringLiteral("C");
    l.sockCountBagArticleChange = true;
    l.sockCountBagNumber = 2;
    // Targets run 0, 10, up to 50. Only row 2 has the first flag and only row 3 the second, so a
    // loader that swapped the flags or shifted the rows would be noticed.
    for (int i = 0; i < 6; ++i)
        l.addProject(QStringLiteral("art%1").arg(i), 1, 10 * i, i == 2, i == 3);
    return l;
}

void TstDocuments::freeModeDocRoundTrip()
{
    QOrvandoDoc doc(m_machine.get());
    std::unique_ptr<QFreeModeDoc> fm(filledFreeModeDoc(doc));
    QVERIFY(fm);
    QCOMPARE(fm->getHeight(), 16);
    QCOMPARE(fm->refDocHeader()->ranks, 16u);
    const QString path = m_dir.filePath(QStringLiteral("comandi.ofm"));
    QVERIFY2(doc.saveFreeModeDoc(path, fm.get()), qPrintable(doc.lastError()));
    std::unique_ptr<QFreeModeDoc> back(doc.loadFreeModeDoc(path));
    QVERIFY2(back, qPrintable(doc.lastError()));
    QVERIFY(*back == *fm);
    QCOMPARE(back->getMemo(), QStringLiteral("promemoria"));
    QCOMPARE(back->refProjectArchive()->refModuleM(QStringLiteral("m1.mgl"))->data(), QByteArray("module bytes"));
    // Checked on the loaded document, so the ranges must come from the step values that went
    // through the file.
    QCOMPARE(back->listStepsAssociationRanges(), (QList<QPair<int, int>>{{1, 2}}));
}

void TstDocuments::freeModeDocOfAnotherMachineIsRefused()
{
    QOrvandoDoc doc(m_machine.get());
    std::unique_ptr<QFreeModeDoc> fm(filledFreeModeDoc(doc));
    QVERIFY(fm);
    fm->refMachineInfo()->setMachineName(QStringLiteral("ALTRA"));
    // Carries the new machine name into the header before saving. Saving is expected to work; the
    // refusal has to come from loading.
    fm->compileHeader();
    const QString path = m_dir.filePath(QStringLiteral("altra.ofm"));
    QVERIFY(doc.saveFreeModeDoc(path, fm.get()));
    QVERIFY(!doc.loadFreeModeDoc(path));
}

void TstDocuments::linkDocRoundTrip()
{
    QProjectLinkDoc l = filledLinkDoc();
    const QString path = m_dir.filePath(QStringLiteral("catena.ocn"));
    QVERIFY(QOrvandoDoc::saveProjectLink(path, &l));
    QProjectLinkDoc back;
    QVERIFY(QOrvandoDoc::loadProjectLink(path, &back));
    QVERIFY(back == l);
    QCOMPARE(back.countProjects(), 6);
    QCOMPARE(back.projectName(5), QStringLiteral("art5"));
    QVERIFY(back.projectModifyMgl(2));
    QCOMPARE(back.sockCountGenOperation(), QStringLiteral("B"));
    // The file is good here, so only the missing target can cause the refusal.
    QVERIFY(!QOrvandoDoc::loadProjectLink(path, nullptr));
}

// A file may name more projects than a document keeps: the rest are read,
// checked and counted; saving such a document would drop them, so it fails
// and writes nothing.
void TstDocuments::linkDocNamingMoreThanItKeepsIsNotSaved()
{
    QProjectLinkDoc l = filledLinkDoc();
    // With no projects left, the written body ends in an empty list of known size, which can be
    // cut off and replaced by a longer one.
    l.clearProjects();
    QOrvDocWriter head;
    l.write(head);
    // The list comes last: tag, length 4, count 0.
    QByteArray body = head.data().chopped(12);
    // One row more than a document keeps: the smallest list that overflows.
    const int rows = QProjectLinkDoc::maxProjects() + 1;
    QOrvDocWriter list;
    list.writeBlock(orvDocTag("LIST"), [rows](QOrvDocWriter &b) {
        b.u32(quint32(rows));
        for (int i = 0; i < rows; ++i) {
            b.string(QStringLiteral("art%1").arg(i));
            b.i32(1);
            b.i32(i);
            b.boolean(false);
            b.boolean(i % 2 == 1);
        }
    });
    body += list.data();
    QDocHeader header;
    header.machineName = l.getMachineName();
    QProjectLinkDoc read;
    QString error;
    QVERIFY2(QOrvDocFile::parseLink(QOrvDocFile::encode(QOrvDocFile::KindLink, header, body, false), read, &error),
             qPrintable(error));
    QCOMPARE(read.countProjects(), QProjectLinkDoc::maxProjects());
    QCOMPARE(read.projectsInFile(), qint64(rows));
    // Rows count from 0, so rows - 2 is the last one kept. The next check needs that index to be
    // odd, since only odd rows were written with the second flag set; it relies on maxProjects()
    // being even.
    QCOMPARE(read.projectName(rows - 2), QStringLiteral("art%1").arg(rows - 2));
    QVERIFY(read.projectModifyAli(rows - 2));

    const QString path = m_dir.filePath(QStringLiteral("lunga.ocn"));
    QVERIFY(!QOrvandoDoc::saveProjectLink(path, &read, &error));
    // The message must give the full count found in the file, not the number kept, along with the
    // path in native form.
    QVERIFY2(error.contains(QString::number(rows)) && error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
    // Cleared, it is a document like any other.
    read.clearProjects();
    QCOMPARE(read.projectsInFile(), qint64(0));
    QVERIFY(QOrvandoDoc::saveProjectLink(path, &read, &error));
}

void TstDocuments::linkDocEqualityCoversEveryMember()
{
    const QProjectLinkDoc base = filledLinkDoc();
    // Each change must set a value different from the one in filledLinkDoc, or the copy stays
    // equal and the test fails. A newly compared member needs its own entry here.
    QList<std::function<void(QProjectLinkDoc &)>> changes = {
        [](QProjectLinkDoc &d) { d.refMachineInfo()->m_nGauge = 5; },
        [](QProjectLinkDoc &d) { d.refMachineInfo()->m_strNameCfg = QStringLiteral("x"); },
        [](QProjectLinkDoc &d) { d.name = QStringLiteral("x"); },
        [](QProjectLinkDoc &d) { d.unnamed = true; },
        [](QProjectLinkDoc &d) { d.sockCountLockMachine = true; },
        [](QProjectLinkDoc &d) { d.sockCountGenUseMachine = false; },
        [](QProjectLinkDoc &d) { d.sockCountGenProgrammed = 1; },
        [](QProjectLinkDoc &d) { d.genOperation = QStringLiteral("A"); },
        [](QProjectLinkDoc &d) { d.sockCountBagUseMachine = true; },
        [](QProjectLinkDoc &d) { d.sockCountBagProgrammed = 1; },
        [](QProjectLinkDoc &d) { d.bagOperation = QStringLiteral("A"); },
        [](QProjectLinkDoc &d) { d.sockCountBagArticleChange = false; },
        [](QProjectLinkDoc &d) { d.sockCountBagNumber = 0; },
        [](QProjectLinkDoc &d) { d.setProjectTarget(1, 99); },
        [](QProjectLinkDoc &d) { d.clearProjects(); },
    };
    for (int i = 0; i < changes.size(); ++i) {
        QProjectLinkDoc changed = base;
        changes[i](changed);
        // The message is the index in the list: 13, for example, is the setProjectTarget change.
        QVERIFY2(changed != base, qPrintable(QString::number(i)));
    }
}

// Each kind of damage to both file kinds; kind 0 = .ofm, 1 = .ocn.
void TstDocuments::damagedFilesAreRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("file");

    QOrvandoDoc doc(m_machine.get());
    std::unique_ptr<QFreeModeDoc> fm(filledFreeModeDoc(doc));
    QVERIFY(fm);
    const QString ofm = m_dir.filePath(QStringLiteral("d.ofm"));
    const QString ocn = m_dir.filePath(QStringLiteral("d.ocn"));
    // Turned off for this save so that tags and names stay findable as plain bytes in the body,
    // then turned on again because the flag is global.
    glbSaveCompress = false;
    QVERIFY(doc.saveFreeModeDoc(ofm, fm.get()));
    glbSaveCompress = true;
    QProjectLinkDoc link = filledLinkDoc();
    QVERIFY(QOrvandoDoc::saveProjectLink(ocn, &link));

    for (int kind : {0, 1}) {
        QFile f(kind == 0 ? ofm : ocn);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        const QString k = kind == 0 ? QStringLiteral("ofm") : QStringLiteral("ocn");
        const quint32 hlen = qFromLittleEndian<quint32>(good.constData() + 12);
        // The header starts after 28 fixed bytes and the last 4 bytes of the file aren't body.
        // With hlen 100 and a file of 1000 bytes, the body starts at 128 and is 868 long.
        const qsizetype bodyAt = 28 + qsizetype(hlen);
        const QByteArray body = good.mid(bodyAt, good.size() - bodyAt - 4);
        QDocHeader header;
        if (kind == 0)
            header = *fm->refDocHeader();
        else {
            header.docName = link.name;
            header.machineName = link.getMachineName();
            header.nameCfg = link.getNameCfg();
            // Gauge and diameter repeat the numbers in filledLinkDoc; change them together or the
            // comparison below fails.
            header.gauge = 28;
            header.diameter = 13;
        }
        const QOrvDocFile::Kind fk = kind == 0 ? QOrvDocFile::KindFreeMode : QOrvDocFile::KindLink;
        // Proves that the split and the rebuilt header reproduce the saved file byte for byte, so
        // the re-encoded rows below differ only by their intended damage.
        QCOMPARE(QOrvDocFile::encode(fk, header, body, false), good);

        // The cuts end before the version field, right after the header length, just before the
        // body, and one byte short of the end.
        for (qsizetype cut : {qsizetype(4), qsizetype(16), bodyAt, good.size() - 1})
            QTest::newRow(qPrintable(k + QStringLiteral(" cut at %1").arg(cut))) << kind << good.left(cut);
        QByteArray flipped = good;
        // Changes a single bit without encoding again, so the stored checksum still belongs to the
        // old bytes.
        flipped[bodyAt + 20] = char(flipped[bodyAt + 20] ^ 0x40);
        QTest::newRow(qPrintable(k + QStringLiteral(" flipped byte"))) << kind << flipped;
        QByteArray version = good;
        qToLittleEndian<quint16>(9, version.data() + 8);
        QTest::newRow(qPrintable(k + QStringLiteral(" future version"))) << kind << version;
        QByteArray flags = good;
        qToLittleEndian<quint16>(0x80, flags.data() + 10);
        QTest::newRow(qPrintable(k + QStringLiteral(" unknown flags"))) << kind << flags;
        QTest::newRow(qPrintable(k + QStringLiteral(" other kind's magic")))
            << kind << QOrvDocFile::encode(QOrvDocFile::KindProject, header, body, false);
        // Encoded again after the cut, so the wrapper agrees with the shorter body and the body
        // parser itself has to notice the missing 3 bytes.
        QTest::newRow(qPrintable(k + QStringLiteral(" body cut")))
            << kind << QOrvDocFile::encode(fk, header, body.left(body.size() - 3), false);
        QDocHeader other = header;
        // Only the header changes; the body keeps its bytes, so a loader that ignored the header's
        // machine name would accept this row.
        other.machineName = QStringLiteral("ALTRA");
        QTest::newRow(qPrintable(k + QStringLiteral(" header of another machine")))
            << kind << QOrvDocFile::encode(fk, other, body, false);
    }

    // Counts that lie, with valid checksums.
    {
        QFile f(ocn);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        const quint32 hlen = qFromLittleEndian<quint32>(good.constData() + 12);
        const qsizetype bodyAt = 28 + qsizetype(hlen);
        QByteArray body = good.mid(bodyAt, good.size() - bodyAt - 4);
        // The first name is preceded by its 4-byte length, and that by the 4-byte count, hence 8
        // back.
        const qsizetype at = body.indexOf(QByteArray("art0")) - 8;   // the project count
        QDocHeader header;
        header.docName = link.name;
        header.machineName = link.getMachineName();
        header.nameCfg = link.getNameCfg();
        header.gauge = 28;
        header.diameter = 13;
        qToLittleEndian<quint32>(0x10000000, body.data() + at);
        QTest::newRow("ocn huge project count") << 1 << QOrvDocFile::encode(QOrvDocFile::KindLink, header, body, false);
        // The list holds 6 projects, so a count of 7 makes the reader look for one more row than
        // there is.
        qToLittleEndian<quint32>(7, body.data() + at);
        QTest::newRow("ocn project count past the end")
            << 1 << QOrvDocFile::encode(QOrvDocFile::KindLink, header, body, false);
    }
    {
        QFile f(ofm);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        const quint32 hlen = qFromLittleEndian<quint32>(good.constData() + 12);
        const qsizetype bodyAt = 28 + qsizetype(hlen);
        const QByteArray body = good.mid(bodyAt, good.size() - bodyAt - 4);
        QByteArray evil = body;
        // The search starts at the ARCH tag because the module association names m1.mgl too, and
        // the archive's copy is the one to change.
        const qsizetype at = evil.indexOf(QByteArray("m1.mgl"), evil.indexOf(QByteArray("ARCH")));
        QVERIFY(at > 0);
        // The replacement is also 6 bytes long, so the lengths stored around the name stay right
        // and only the name itself can be refused.
        evil.replace(at, 6, QByteArray("../../"));
        QTest::newRow("ofm hostile module name")
            << 0 << QOrvDocFile::encode(QOrvDocFile::KindFreeMode, *fm->refDocHeader(), evil, false);
        QByteArray cells = body;
        const qsizetype c = cells.indexOf(QByteArray("CELL"));
        // Skips the 4-byte tag and 4-byte block length to reach the first value inside the block.
        qToLittleEndian<quint32>(0xfffffff0, cells.data() + c + 8);
        QTest::newRow("ofm stitch cells past the end")
            << 0 << QOrvDocFile::encode(QOrvDocFile::KindFreeMode, *fm->refDocHeader(), cells, false);
    }
}

void TstDocuments::damagedFilesAreRefused()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, file);
    const QString path = m_dir.filePath(kind == 0 ? QStringLiteral("rotto.ofm") : QStringLiteral("rotto.ocn"));
    {
        // The inner scope closes the file, and so flushes it, before a loader opens the same path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
    }
    if (kind == 0) {
        QOrvandoDoc doc(m_machine.get());
        // Gives doc a project, as filledFreeModeDoc does, so that a missing one can't be the
        // reason for the refusal.
        QVERIFY(doc.createProjectDoc(m_dir.filePath(QStringLiteral("p.orv")), 8));
        QVERIFY(!doc.loadFreeModeDoc(path));
    } else {
        // The target starts out filled, so a load that cleared or partly overwrote it before
        // failing would show up against the copy.
        QProjectLinkDoc l = filledLinkDoc();
        const QProjectLinkDoc before = l;
        QVERIFY(!QOrvandoDoc::loadProjectLink(path, &l));
        QVERIFY(l == before);
    }
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the definition.
QTEST_MAIN(TstDocuments)
#include "tst_documents.moc"
