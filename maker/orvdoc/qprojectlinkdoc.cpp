/*
 * Saves and loads a list of joined projects with its piece counters, in two layouts. The current
 * one puts machine info, counters and project list into a tagged block each; format 1 holds the
 * same three records back to back. Both readers share readCounters and readProjects, fill a local
 * document and assign it to this one only while the reader is still ok, so a failed read changes
 * nothing here.
 */
#include "qprojectlinkdoc.h"

#include "orvdocmachineio.h"
#include "orvdoctags.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

bool QProjectLinkDoc::operator==(const QProjectLinkDoc &o) const
{
    // The left-out count and the unknown blocks take part too, so two documents that show the same
    // projects can still differ.
    return m_machineInfo == o.m_machineInfo && name == o.name && unnamed == o.unnamed
           && sockCountLockMachine == o.sockCountLockMachine && sockCountGenUseMachine == o.sockCountGenUseMachine
           && sockCountGenProgrammed == o.sockCountGenProgrammed && genOperation == o.genOperation
           && sockCountBagUseMachine == o.sockCountBagUseMachine && sockCountBagProgrammed == o.sockCountBagProgrammed
           && bagOperation == o.bagOperation && sockCountBagArticleChange == o.sockCountBagArticleChange
           && sockCountBagNumber == o.sockCountBagNumber && m_projects == o.m_projects
           && m_projectsLeftOut == o.m_projectsLeftOut && m_unknownBlocks == o.m_unknownBlocks;
}

// Once the list is full the call does nothing and reports nothing; a caller can tell only from an
// unchanged countProjects(). m_projectsLeftOut is not raised, as it counts rows of a read file.
void QProjectLinkDoc::addProject(const QString &projectName, int kind, int target, bool mgl, bool ali)
{
    if (m_projects.size() >= maxProjects())
        return;
    Entry e;
    e.name = projectName;
    e.kind = kind;
    e.target = target;
    e.mgl = mgl;
    e.ali = ali;
    m_projects.append(e);
}

void QProjectLinkDoc::setProjectTarget(int i, int target)
{
    if (valid(i))
        m_projects[i].target = target;
}

namespace {
enum : quint32 {
    TagCounters = orvDocTag("CNTR"),
    TagProjects = orvDocTag("LIST"),
};
} // namespace

void QProjectLinkDoc::writeCounters(QOrvDocWriter &w) const
{
    w.string(name);
    w.boolean(unnamed);
    w.boolean(sockCountLockMachine);
    w.boolean(sockCountGenUseMachine);
    w.i32(sockCountGenProgrammed);
    w.string(genOperation);
    w.boolean(sockCountBagUseMachine);
    w.i32(sockCountBagProgrammed);
    w.string(bagOperation);
    w.boolean(sockCountBagArticleChange);
    w.i32(sockCountBagNumber);
}

void QProjectLinkDoc::writeProjects(QOrvDocWriter &w) const
{
    w.u32(quint32(m_projects.size()));
    for (const Entry &e : m_projects) {
        w.string(e.name);
        w.i32(e.kind);
        w.i32(e.target);
        w.boolean(e.mgl);
        w.boolean(e.ali);
    }
}

// Fields must come in the order and types of writeCounters. Format 1 bodies pass through here as
// well, so a field added here would shift all that follows in such a file.
void QProjectLinkDoc::readCounters(QOrvDocReader &r)
{
    name = r.string(4096);
    unnamed = r.boolean();
    sockCountLockMachine = r.boolean();
    sockCountGenUseMachine = r.boolean();
    sockCountGenProgrammed = r.i32();
    genOperation = r.string(64);
    sockCountBagUseMachine = r.boolean();
    sockCountBagProgrammed = r.i32();
    bagOperation = r.string(64);
    sockCountBagArticleChange = r.boolean();
    sockCountBagNumber = r.i32();
}

void QProjectLinkDoc::readProjects(QOrvDocReader &r)
{
    m_projects.clear();
    m_projectsLeftOut = 0;
    // As many rows as the bytes hold, each checked: the caller can tell a
    // user how many a file names. Only the first are kept, so memory stays
    // small however many there are.
    const quint32 n = r.count(14);
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        Entry e;
        e.name = r.string(4096);
        e.kind = r.i32();
        e.target = r.i32();
        e.mgl = r.boolean();
        e.ali = r.boolean();
        // A file naming 1030 projects leaves 1024 in the list and 6 in m_projectsLeftOut, so
        // projectsInFile() gives 1030.
        if (m_projects.size() < maxProjects())
            m_projects.append(e);
        else
            ++m_projectsLeftOut;
    }
}

void QProjectLinkDoc::write(QOrvDocWriter &w) const
{
    w.writeBlock(TagMachine, [this](QOrvDocWriter &b) { orvDocWriteMachineInfo(b, m_machineInfo); });
    w.writeBlock(TagCounters, [this](QOrvDocWriter &b) { writeCounters(b); });
    w.writeBlock(TagProjects, [this](QOrvDocWriter &b) { writeProjects(b); });
    // Unknown blocks go after the three known ones, wherever they stood in the file they came
    // from.
    w.blocks(m_unknownBlocks);
}

bool QProjectLinkDoc::read(QOrvDocReader &r)
{
    // Starting from a fresh document means that a part no block fills gets its default, not this
    // document's old value.
    QProjectLinkDoc in;
    r.readBlocks(
        {
            {TagMachine, [&in](QOrvDocReader &b) { orvDocReadMachineInfo(b, in.m_machineInfo); }},
            {TagCounters, [&in](QOrvDocReader &b) { in.readCounters(b); }},
            {TagProjects, [&in](QOrvDocReader &b) { in.readProjects(b); }},
        },
        &in.m_unknownBlocks);
    if (r.ok())
        *this = in;
    return r.ok();
}

bool QProjectLinkDoc::readVersion1(QOrvDocReader &r)
{
    // No tags mark the records here, so the order of the three calls is the format itself.
    QProjectLinkDoc in;
    orvDocReadMachineInfo(r, in.m_machineInfo);
    in.readCounters(r);
    in.readProjects(r);
    if (r.ok())
        *this = in;
    return r.ok();
}
