// Writes small valid files as seeds for the document fuzzers:
//   orvdoc_makeseeds <fuzz/corpus folder>
#include "orvdoctags.h"
#include "qfreemodedoc.h"
#include "qorvdocfile.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"
#include "qprojectdoc.h"
#include "qprojectlinkdoc.h"

#include <QDir>
#include <QFile>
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

// Each call allocates its own devices, so the project's commands, its free-mode commands and the
// free-command document never share a pointer.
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
// The blocks of a document's body, in the order given, leaving out `drop`.
template <typename Doc>
QByteArray blocksOf(const Doc &doc, const QList<quint32> &first, quint32 drop)
{
    // The document is first written whole, then cut back into tag and payload pairs. Reordering or
    // dropping whole blocks this way leaves each payload exactly as the writer made it, so a seed
    // differs from a valid file only in its block layout.
    QOrvDocWriter whole;
    doc.write(whole);
    QList<QPair<quint32, QByteArray>> blocks;
    QOrvDocReader r(whole.data());
    // This follows the layout writeBlock produces, a 32-bit tag and then a payload that carries
    // its own length. A change to that framing must be made here too, or the loop stops early and
    // the seeds lose blocks.
    while (r.ok() && !r.atEnd()) {
        const quint32 tag = r.u32();
        const QByteArray payload = r.bytes(0x7fffffff);
        // Dropping goes by tag, so each block bearing that tag is left out. The caller that only
        // reorders passes 0 here.
        if (tag != drop)
            blocks.append({tag, payload});
    }
    QOrvDocWriter body;
    const auto put = [&body](const QPair<quint32, QByteArray> &b) {
        body.writeBlock(b.first, [&b](QOrvDocWriter &w) { w.raw(b.second.constData(), b.second.size()); });
    };
    // Tags are placed in the order of the list, and blocks sharing a tag keep the order they were
    // written in. With blocks A, MTRX, B and a list of just MTRX, this pass writes MTRX and the
    // next one adds A, then B. A listed tag that the document lacks adds nothing.
    for (quint32 tag : first)
        for (const auto &b : blocks)
            if (b.first == tag)
                put(b);
    // The blocks already placed must be skipped here, or they would appear twice in the body.
    for (const auto &b : blocks)
        if (!first.contains(b.first))
            put(b);
    return body.data();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // The write is only tried on a file that opened, and a short count or the -1 of an error both
    // come out as false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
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
    // mkpath creates missing parents and accepts a folder that is already there, so an existing
    // corpus can be written to again.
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
    // From here on ok gathers the outcome of each save. Since it stands first in each later
    // condition, one failure skips the writes that follow, and the program ends with 1.
    bool ok = QOrvDocFile::saveProject(project + QStringLiteral("/plain.orv"), doc, false)
              && QOrvDocFile::saveProject(project + QStringLiteral("/packed.orv"), doc, true);
    QProjectDoc empty;
    empty.initProject(machine(), 1, QStringLiteral("vuoto.orv"));
    ok = ok && QOrvDocFile::saveProject(project + QStringLiteral("/empty.orv"), empty, false);
    // Files that must not read, or must read back from what the writer
    // makes of them: a header that states a drawing its body lacks, and the
    // drawing placed before the blocks the writer puts first.
    doc.compileHeader();
    // These two go through encode rather than saveProject, because the header has to keep stating
    // the drawing while the body is altered. Both use the header compiled just above.
    ok = ok
         && writeFile(project + QStringLiteral("/no-drawing.orv"),
                      QOrvDocFile::encode(QOrvDocFile::KindProject, *doc.refDocHeader(),
                                          blocksOf(doc, {}, orvDocTag("MTRX")), false))
         && writeFile(project + QStringLiteral("/drawing-first.orv"),
                      QOrvDocFile::encode(QOrvDocFile::KindProject, *doc.refDocHeader(),
                                          blocksOf(doc, {orvDocTag("MTRX")}, 0), false));

    QFreeModeDoc fm;
    *fm.refMachineInfo() = machine();
    fm.setHeight(4);
    commands(*fm.refCommands());
    // Both arrays hold one entry per cell: the machine's 8 needles times the height of 4 set above
    // gives 32. Change the needles or the height and these sizes must follow.
    fm.stitchCells = QVector<uchar>(32, 1);
    fm.stitchInfo = QVector<unsigned int>(32, 7);
    fm.setStepsAssociation({1}, {0x00ff00});
    fm.refProjectArchive()->addModule(QStringLiteral("m.mgl"), QModuleDocM());
    // The file without cells below is encoded from this header directly, so it is compiled once
    // the height, cells and modules are in place.
    fm.compileHeader();
    ok = ok && QOrvDocFile::saveFreeMode(freecmd + QStringLiteral("/plain.ofm"), fm, false)
         && QOrvDocFile::saveFreeMode(freecmd + QStringLiteral("/packed.ofm"), fm, true);
    // A header of 4 x 256 and an empty body (no first block stating the
    // size), and a file without its cells block.
    QDocHeader stated;
    stated.needles = 4;
    stated.ranks = 256;
    ok = ok
         && writeFile(freecmd + QStringLiteral("/header-only.ofm"),
                      QOrvDocFile::encode(QOrvDocFile::KindFreeMode, stated, QByteArray(), false))
         && writeFile(freecmd + QStringLiteral("/no-cells.ofm"),
                      QOrvDocFile::encode(QOrvDocFile::KindFreeMode, *fm.refDocHeader(),
                                          blocksOf(fm, {}, orvDocTag("CELL")), false));

    QProjectLinkDoc l;
    l.setMachineName(QStringLiteral("RX4-LIN7"));
    l.name = QStringLiteral("catena");
    l.addProject(QStringLiteral("uno"), 1, 10, false, false);
    l.addProject(QStringLiteral("due"), 1, 20, true, false);
    ok = ok && QOrvDocFile::saveLink(link + QStringLiteral("/two.ocn"), l);
    // A failed write gives 1, while a wrong argument count has already returned 2, so a build step
    // can tell the two apart.
    return ok ? 0 : 1;
}
