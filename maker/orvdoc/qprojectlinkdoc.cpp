#include "qprojectlinkdoc.h"

#include "orvdocmachineio.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

bool QProjectLinkDoc::operator==(const QProjectLinkDoc &o) const
{
    return m_machineInfo == o.m_machineInfo && name == o.name && unnamed == o.unnamed
           && sockCountLockMachine == o.sockCountLockMachine && sockCountGenUseMachine == o.sockCountGenUseMachine
           && sockCountGenProgrammed == o.sockCountGenProgrammed && genOperation == o.genOperation
           && sockCountBagUseMachine == o.sockCountBagUseMachine && sockCountBagProgrammed == o.sockCountBagProgrammed
           && bagOperation == o.bagOperation && sockCountBagArticleChange == o.sockCountBagArticleChange
           && sockCountBagNumber == o.sockCountBagNumber && m_projects == o.m_projects;
}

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

void QProjectLinkDoc::write(QOrvDocWriter &w) const
{
    orvDocWriteMachineInfo(w, m_machineInfo);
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
    w.u32(quint32(m_projects.size()));
    for (const Entry &e : m_projects) {
        w.string(e.name);
        w.i32(e.kind);
        w.i32(e.target);
        w.boolean(e.mgl);
        w.boolean(e.ali);
    }
}

bool QProjectLinkDoc::read(QOrvDocReader &r)
{
    QProjectLinkDoc in;
    orvDocReadMachineInfo(r, in.m_machineInfo);
    in.name = r.string(4096);
    in.unnamed = r.boolean();
    in.sockCountLockMachine = r.boolean();
    in.sockCountGenUseMachine = r.boolean();
    in.sockCountGenProgrammed = r.i32();
    in.genOperation = r.string(64);
    in.sockCountBagUseMachine = r.boolean();
    in.sockCountBagProgrammed = r.i32();
    in.bagOperation = r.string(64);
    in.sockCountBagArticleChange = r.boolean();
    in.sockCountBagNumber = r.i32();
    const quint32 n = r.count(14, quint32(maxProjects()));
    for (quint32 i = 0; i < n && r.ok(); ++i) {
        Entry e;
        e.name = r.string(4096);
        e.kind = r.i32();
        e.target = r.i32();
        e.mgl = r.boolean();
        e.ali = r.boolean();
        in.m_projects.append(e);
    }
    if (r.ok())
        *this = in;
    return r.ok();
}
