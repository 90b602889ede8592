/*
 * Saves and loads a free-command document as a series of tagged blocks and compares two documents.
 * read hands each block to the handler for its tag; blocks with other tags are kept in
 * m_unknownBlocks, which write puts after the known ones. The header is not among these blocks:
 * compileHeader copies names and sizes into it from the other members, so it has to run again
 * after they change.
 */
#include "qfreemodedoc.h"

#include "orvdoclimits.h"
#include "orvdocmachineio.h"
#include "orvdoctags.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

namespace {
// These tags are stored in the data: if one changed, blocks saved earlier would no longer reach
// their handler.
enum : quint32 {
    TagCells = orvDocTag("CELL"),
    TagAssoc = orvDocTag("ASSO"),
};
} // namespace

bool QFreeModeDoc::operator==(const QFreeModeDoc &o) const
{
    return QStepAssociations::operator==(o) && stitchCells == o.stitchCells && stitchInfo == o.stitchInfo
           && m_height == o.m_height && m_machineInfo == o.m_machineInfo && m_docInfo == o.m_docInfo
           && m_header == o.m_header && m_commands == o.m_commands && m_guiSetup == o.m_guiSetup
           && m_archive == o.m_archive && m_unknownBlocks == o.m_unknownBlocks;
}

void QFreeModeDoc::compileHeader()
{
    m_header.docName = m_docInfo.getName();
    m_header.machineName = m_machineInfo.m_strMachineName;
    m_header.nameCfg = m_machineInfo.m_strNameCfg;
    // Negative values become 0 first; converted straight to uint, -1 would turn into 4294967295.
    // setHeight already does the same for m_height.
    m_header.gauge = uint(qMax(0, m_machineInfo.m_nGauge));
    m_header.diameter = uint(qMax(0, m_machineInfo.m_nDiameter));
    m_header.needles = uint(qMax(0, m_machineInfo.m_nNeedles));
    m_header.ranks = uint(m_height);
    m_header.feeds = uint(qMax(0, m_machineInfo.m_nFeeds));
}

void QFreeModeDoc::write(QOrvDocWriter &w) const
{
    w.writeBlock(TagMachine, [this](QOrvDocWriter &b) {
        orvDocWriteMachineInfo(b, m_machineInfo);
        b.i32(m_height);
    });
    w.writeBlock(TagInfo, [this](QOrvDocWriter &b) { m_docInfo.write(b); });
    w.writeBlock(TagCommands, [this](QOrvDocWriter &b) { m_commands.write(b); });
    w.writeBlock(TagCells, [this](QOrvDocWriter &b) {
        b.byteVector(stitchCells);
        b.uintVector(stitchInfo);
    });
    w.writeBlock(TagAssoc, [this](QOrvDocWriter &b) { writeAssociations(b); });
    w.writeBlock(TagGuiSetup, [this](QOrvDocWriter &b) { m_guiSetup.write(b); });
    w.writeBlock(TagArchive, [this](QOrvDocWriter &b) { m_archive.write(b); });
    w.blocks(m_unknownBlocks);
}

bool QFreeModeDoc::read(QOrvDocReader &r)
{
    return r.readBlocks(
        {
            {TagMachine,
             [this](QOrvDocReader &b) {
                 orvDocReadMachineInfo(b, m_machineInfo);
                 // The height follows the machine fields inside the same block, as write puts it,
                 // so it has to be read after them.
                 m_height = b.intIn(0, OrvDocLimits::maxLines);
             }},
            {TagInfo, [this](QOrvDocReader &b) { m_docInfo.read(b); }},
            {TagCommands, [this](QOrvDocReader &b) { m_commands.read(b); }},
            {TagCells,
             [this](QOrvDocReader &b) {
                 stitchCells = b.byteVector();
                 stitchInfo = b.uintVector();
             }},
            {TagAssoc, [this](QOrvDocReader &b) { readAssociations(b); }},
            {TagGuiSetup, [this](QOrvDocReader &b) { m_guiSetup.read(b); }},
            {TagArchive, [this](QOrvDocReader &b) { m_archive.read(b); }},
        },
        &m_unknownBlocks);
}
