#include "qfreemodedoc.h"

#include "orvdoclimits.h"
#include "orvdocmachineio.h"
#include "orvdoctags.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
enum : quint32 {
    TagMachine = orvDocTag("MINF"),
    TagInfo = orvDocTag("DINF"),
    TagCommands = orvDocTag("CMDS"),
    TagCells = orvDocTag("CELL"),
    TagAssoc = orvDocTag("ASSO"),
    TagGuiSetup = orvDocTag("GSET"),
    TagArchive = orvDocTag("ARCH"),
};

template <typename Fn>
void block(QOrvDocReader &r, quint32 tag, Fn fn)
{
    QOrvDocReader b = r.block(tag);
    fn(b);
    if (!b.finish())
        r.fail();
}
} // namespace

bool QFreeModeDoc::operator==(const QFreeModeDoc &o) const
{
    return QStepAssociations::operator==(o) && stitchCells == o.stitchCells && stitchInfo == o.stitchInfo
           && m_height == o.m_height && m_machineInfo == o.m_machineInfo && m_docInfo == o.m_docInfo
           && m_header == o.m_header && m_commands == o.m_commands && m_guiSetup == o.m_guiSetup
           && m_archive == o.m_archive;
}

void QFreeModeDoc::compileHeader()
{
    m_header.docName = m_docInfo.getName();
    m_header.machineName = m_machineInfo.m_strMachineName;
    m_header.nameCfg = m_machineInfo.m_strNameCfg;
    m_header.gauge = uint(qMax(0, m_machineInfo.m_nGauge));
    m_header.diameter = uint(qMax(0, m_machineInfo.m_nDiameter));
    m_header.needles = uint(qMax(0, m_machineInfo.m_nNeedles));
    m_header.ranks = uint(m_height);
    m_header.feeds = uint(qMax(0, m_machineInfo.m_nFeeds));
}

void QFreeModeDoc::write(QOrvDocWriter &w) const
{
    w.beginBlock(TagMachine);
    orvDocWriteMachineInfo(w, m_machineInfo);
    w.i32(m_height);
    w.endBlock();
    w.beginBlock(TagInfo);
    m_docInfo.write(w);
    w.endBlock();
    w.beginBlock(TagCommands);
    m_commands.write(w);
    w.endBlock();
    w.beginBlock(TagCells);
    w.byteVector(stitchCells);
    w.uintVector(stitchInfo);
    w.endBlock();
    w.beginBlock(TagAssoc);
    writeAssociations(w);
    w.endBlock();
    w.beginBlock(TagGuiSetup);
    m_guiSetup.write(w);
    w.endBlock();
    w.beginBlock(TagArchive);
    m_archive.write(w);
    w.endBlock();
}

bool QFreeModeDoc::read(QOrvDocReader &r)
{
    block(r, TagMachine, [this](QOrvDocReader &b) {
        orvDocReadMachineInfo(b, m_machineInfo);
        m_height = b.intIn(0, OrvDocLimits::maxLines);
    });
    block(r, TagInfo, [this](QOrvDocReader &b) { m_docInfo.read(b); });
    block(r, TagCommands, [this](QOrvDocReader &b) { m_commands.read(b); });
    block(r, TagCells, [this](QOrvDocReader &b) {
        stitchCells = b.byteVector();
        stitchInfo = b.uintVector();
    });
    block(r, TagAssoc, [this](QOrvDocReader &b) { readAssociations(b); });
    block(r, TagGuiSetup, [this](QOrvDocReader &b) { m_guiSetup.read(b); });
    block(r, TagArchive, [this](QOrvDocReader &b) { m_archive.read(b); });
    return r.ok();
}
