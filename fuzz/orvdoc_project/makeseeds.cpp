// Writes small valid files as seeds for the document fuzzers:
//   orvdoc_makeseeds <fuzz/corpus folder>
#include "qfreemodedoc.h"
#include "qorvdocfile.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

#include <QDir>
#include <QImage>

#include <cstdio>

namespace {
QMachineInfo machine()
{
    QMachineInfo info;
    info.m_strMachineName = QStringLiteral("RX4-LIN7");
    info.m_strNameCfg = QStringLiteral("LIN7-8-4");
    info.m_nGauge = 28;
    info.m_nDiameter = 13;
    info.m_nNeedles = 8;
    info.m_nFeeds = 4;
    info.m_hashCadConfig.insert(4, {1, 2, 3, 4});
    return info;
}

void commands(QCommand &c)
{
    auto *d = new QCommandDevice;
    d->cmdKind = QCommandDevice::KindPoint;
    d->type = 2;
    d->setPointPzAp(1, 2);
    d->setOption(QCommandDevice::OptImported, 1);
    c.insertCommandPoint(2, 3, 1, d);
    c.insertCommandFeeder(5, 2, 2, new QCommandDevice);
    c.addCommandStep(0, 1)->value = 50;
    c.addCommandStrip(1)->setQuota(1, 2, 3);
    c.addCommandStrip(5, 1)->addAlim(1, 1, 2, 3, 4);
    c.insertCommandSock(1, new QCommandDevice);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvdoc_makeseeds <corpus folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString project = root + QStringLiteral("/orvdoc_project_fuzzer");
    const QString freecmd = root + QStringLiteral("/orvdoc_freecmd_fuzzer");
    const QString link = root + QStringLiteral("/orvdoc_link_fuzzer");
    for (const QString &d : {project, freecmd, link})
        QDir().mkpath(d);

    QProjectDoc doc;
    doc.initProject(machine(), 8, QStringLiteral("seme.orv"));
    commands(*doc.refCommands());
    doc.refScheme()->addItem(1, 1, 4, false);
    doc.refSkel()->addItem(1, 1, QProjectSkel::SkelHook);
    auto *zone = new QProjectScsZone;
    zone->setFeedsEnabled({1, 2});
    zone->addZoneMgl()->setAssorbimento(1, 5);
    doc.refScs()->insertZone(1, zone);
    doc.refFreeMode()->initStepsAssociation(2);
    doc.refFreeMode()->setStepRangeAssociation(0, 1, 1, 0xff0000);
    doc.refFreeMode()->addModuleMglAssociation(1)->addModuleAssoc(1, 8, QStringLiteral("m.mgl"));
    commands(doc.refFreeMode()->freeCommands);
    doc.refProjectArchive()->addFile(QStringLiteral("a.pat"), "xy");
    // Tall and narrow, as previews of projects are: its thumbnail stays small.
    QImage preview(2, 16, QImage::Format_ARGB32);
    preview.fill(Qt::red);
    doc.setPreview(preview);
    bool ok = QOrvDocFile::saveProject(project + QStringLiteral("/plain.orv"), doc, false)
              && QOrvDocFile::saveProject(project + QStringLiteral("/packed.orv"), doc, true);
    QProjectDoc empty;
    empty.initProject(machine(), 1, QStringLiteral("vuoto.orv"));
    ok = ok && QOrvDocFile::saveProject(project + QStringLiteral("/empty.orv"), empty, false);

    QFreeModeDoc fm;
    *fm.refMachineInfo() = machine();
    fm.setHeight(4);
    commands(*fm.refCommands());
    fm.stitchCells = QVector<uchar>(32, 1);
    fm.stitchInfo = QVector<unsigned int>(32, 7);
    fm.setStepsAssociation({1}, {0x00ff00});
    fm.refProjectArchive()->addModule(QStringLiteral("m.mgl"), QModuleDocM());
    fm.compileHeader();
    ok = ok && QOrvDocFile::saveFreeMode(freecmd + QStringLiteral("/plain.ofm"), fm, false)
         && QOrvDocFile::saveFreeMode(freecmd + QStringLiteral("/packed.ofm"), fm, true);

    QProjectLinkDoc l;
    l.setMachineName(QStringLiteral("RX4-LIN7"));
    l.name = QStringLiteral("catena");
    l.addProject(QStringLiteral("uno"), 1, 10, false, false);
    l.addProject(QStringLiteral("due"), 1, 20, true, false);
    ok = ok && QOrvDocFile::saveLink(link + QStringLiteral("/two.ocn"), l);
    return ok ? 0 : 1;
}
