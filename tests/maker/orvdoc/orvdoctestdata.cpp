/*
 * Builds the fixed data that the document tests share: a small machine, a project with content in
 * its many parts, and the raw bytes of a compressed file. fillProject calls fillCommands with
 * seeds 0, 1 and 2, so the project's own commands and the two sets of its free mode sit at
 * different places. No value is random, and tests work out expected places and values from the
 * formulas here. A changed constant therefore also changes what those tests must expect.
 */
#include "orvdoctestdata.h"

#include "qcommand.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace OrvDocTest {

// The caller owns the machine returned. Its path lies inside dir, which by default deletes its
// folder when destroyed, so dir should outlive the machine.
QOrvandoMachine *demoMachine(const QTemporaryDir &dir, QString *error)
{
    const QString folder = dir.path() + QStringLiteral("/machine");
    if (!QOrvandoMachine::installDemoMachine(folder, error))
        return nullptr;
    auto *machine = new QOrvandoMachine;
    machine->setMachinePath(folder);
    if (!machine->loadMachine()) {
        if (error)
            *error = machine->lastError();
        // The error text is copied out first, because the machine that holds it goes here.
        delete machine;
        return nullptr;
    }
    // Set after loading, so that these sizes hold whatever the machine's files say.
    machine->m_nGauge = 28;
    machine->m_nDiameter = 13;
    machine->m_nNeedles = 96;
    return machine;
}

void fillCommands(QCommand &set, int seed)
{
    for (int type : {0, 2, 3}) {
        for (int i = 0; i < 3; ++i) {
            auto *d = new QCommandDevice;
            d->cmdKind = QCommandDevice::KindPoint;
            d->type = type;
            d->userFlag = i % 3;
            d->change = (i + seed) % 4;
            d->number = seed + i;
            d->value = 10 * type + i;
            d->line = 4 * i + type;
            d->needle = 7 + i + seed;
            d->hasPos2 = i == 1;
            d->line2 = i;
            d->setPointPzAp(3, 4 + seed);
            d->setManualSlavePointAliEx(5, 6);
            d->setOption(QCommandDevice::OptImported, 1);
            set.insertCommandPoint(type, d->needle, d->line, d);
        }
    }
    auto *feeder = new QCommandDevice;
    feeder->cmdKind = QCommandDevice::KindFeeder;
    feeder->type = 5;
    feeder->number = 2;
    set.insertCommandFeeder(5, 11, 9 + seed, feeder);
    for (int step = 0; step < 4; ++step) {
        // Even steps go to kind 0 and odd ones to kind 1: seed 0 gives kind 0 steps 0 and 2, and
        // kind 1 steps 1 and 3. Both strips get all four steps.
        QCommandDevice *s = set.addCommandStep(step % 2, step + seed);
        s->value = 100 + step;
        s->valueSelector = 1;
        QCommandMotMgl *m = set.addCommandStrip(step + seed);
        m->setQuota(1, -step, step);
        m->setOffsetCarCyl(0, seed);
        m->flags = step == 0 ? QCommandMotMgl::FlagReference : 0;
        QCommandAlim *a = set.addCommandStrip(5, step + seed);
        a->addAlim(2, 1, 10, 20, 30);
        a->setStatusWork(2, 1);
        a->setCmdOption(QCommandDevice::OptImported, 1);
    }
    auto *sock = new QCommandDevice;
    sock->cmdKind = QCommandDevice::KindSock;
    sock->side = 1;
    set.insertCommandSock(2, sock);
    auto *vell = new QCommandDevice;
    vell->value = seed;
    set.insertCommandVellKnit(0, 1, 2, vell);
    // The set owns vell by now, and the second family gets a copy, as one object must not have two
    // owners.
    set.insertCommandVellAli(5, 3, 4, new QCommandDevice(*vell));
}

void fillProject(QProjectDoc &doc)
{
    QMatrixPixel *m = doc.refMatrixPixel();
    // Values run from 0 to 10 and shift with the plane: row 1, column 2, plane 3 gives 16 % 11 =
    // 5.
    for (int plane = 0; plane < QMatrixPixel::PlaneCount; ++plane)
        for (int r = 0; r < m->rows(); ++r)
            for (int c = 0; c < m->columns(); ++c)
                m->setPixelPaletteIndex(r, c, uchar((r * 7 + c * 3 + plane) % 11), plane);

    fillCommands(*doc.refCommands(), 0);
    doc.refDocInfo()->setMemo(QStringLiteral("Memo con àccenti\nsu due righe"));
    doc.setProtectedMode(true);
    doc.setFreeCmdCoded(true);
    doc.setProjectStatus(QProjectDoc::StatusAssociaPat | QProjectDoc::StatusScsModified);
    doc.setProjectRevision(7);
    doc.setMovXcgSele({QPoint(3, 4), QPoint(10, 20)});

    doc.refScheme()->addItem(2, 3, 4, true);
    doc.refSkel()->addItem(1, 2, QProjectSkel::SkelHook)->hook = 5;
    QProjectScs *scs = doc.refScs();
    scs->flags = QProjectScs::ScsEnabled | QProjectScs::ScsAcquisition;
    auto *zone = new QProjectScsZone;
    zone->setFeedsEnabled({1, 3, 5});
    zone->name = QStringLiteral("Zona 1");
    QProjectScsZoneMgl *range = zone->addZoneMgl();
    range->firstStep = 1;
    range->lastStep = 3;
    range->name = QStringLiteral("A");
    range->setAssorbimento(2, 150);
    scs->insertZone(1, zone);
    scs->buildScsEla(doc.refScheme(), 1, 1);

    QProjectFreeMode *fm = doc.refFreeMode();
    fm->hasData = true;
    // Copied after the planes were filled, so the free mode starts from the same pattern.
    fm->matrixPixel = *m;
    fillCommands(fm->freeCommands, 1);
    fillCommands(fm->movedGenerated, 2);
    fm->stitchCells = QVector<uchar>(96 * 8, 3);
    fm->freePlaneInfo = QVector<unsigned int>(96 * 8, 0xdeadbeef);
    fm->scs = *scs;
    fm->elaStamp = 4;
    fm->flags = QProjectFreeMode::FlagReinit;
    fm->guiSetup.addGuiPinza(1, 2, 3);
    fm->setMemo(QStringLiteral("libero"));
    fm->initStepsAssociation(6);
    fm->setStepRangeAssociation(1, 2, 3, qRgb(1, 2, 3));
    fm->addModuleMglAssociation(3)->addModuleAssoc(1, 48, QStringLiteral("mod1.mgl"));

    QProjectDataEla *ela = doc.refDataEla();
    ela->elaStamp = 4;
    ela->planeInfo = {1, 2, 3};
    ela->lostCommands = {5};
    ela->disDevNames = {QStringLiteral("prova.dev")};
    doc.refProjectSetup()->setAlimSetup(QProjectSetup::AlimVScs, 1, 0x3);
    doc.refProjectSetup()->setAlimDefValues(QProjectSetup::AlimVScs, 1, 1, 2, 3);
    doc.refProjectGuiSetup()->addGuiAlim(1, 1, 2, 5);
    doc.refGuiMap()->addScaricoCadGuiCfg(3)->setGuiPanel(1, 4);
    doc.refCaricoDoc()->setCarico(2);
    doc.refScaricoDoc()->setScarico(1);
    doc.refScaricoDoc()->setCadScarico(4);
    doc.refStepInfo()->setStepAttrib(3, 0x4);
    doc.refStepInfo()->setStepOption(2, 1, true);
    doc.refModuleAssociations()->setModuleAssoc(5, QStringLiteral("modulo.bmp"));
    doc.refDataVellKnit()->addVellKnit(2)->start = 10;
    doc.refDataVellAli()->addVellShp(4)->flags = 1;
    doc.setMglPlane(QVector<uchar>(96 * 10, 9), 12);
    doc.setGuiMovPlane(QVector<ushort>(96 * 10, 0x81));
    // The length is given because the data holds a zero byte, at which a plain C string would end
    // after three characters.
    doc.refProjectArchive()->addFile(QStringLiteral("pattern.pat"), QByteArray("PAT\0data", 8));
    QImage preview(40, 30, QImage::Format_ARGB32);
    preview.fill(qRgb(200, 10, 10));
    doc.compileHeader();
    doc.setPreview(preview);
}

// Encodes an empty plain file only for its header, then rebuilds what follows by hand. The stored
// bytes go in unchecked, so a test can declare any unpacked size.
QByteArray compressedFile(QOrvDocFile::Kind kind, const QDocHeader &header, const QByteArray &stored,
                          qint64 unpacked)
{
    QByteArray file = QOrvDocFile::encode(kind, header, QByteArray(), false);
    const qsizetype hlen = qsizetype(qFromLittleEndian<quint32>(file.constData() + 12));
    // Keeps the 16 fixed bytes and the header, dropping the checksum and body that follow.
    file.truncate(16 + hlen);
    // The flag lies in the bytes the next checksum covers, so it must be set first.
    qToLittleEndian<quint16>(1, file.data() + 10); // compressed
    char word[4];
    qToLittleEndian(QOrvDocFile::crc32(file.constData(), file.size()), word);
    file.append(word, 4);
    qToLittleEndian(quint32(stored.size()), word);
    file.append(word, 4);
    qToLittleEndian(quint32(unpacked), word);
    file.append(word, 4);
    file += stored;
    // The last checksum covers everything before it, the header's own checksum included.
    qToLittleEndian(QOrvDocFile::crc32(file.constData(), file.size()), word);
    file.append(word, 4);
    return file;
}

} // namespace OrvDocTest
