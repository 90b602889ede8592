#pragma once
// A concatenation: up to a few projects of one machine configuration, gauge
// and diameter joined in order, each with its programmed piece count, plus
// the general and bag piece counters. Stored as a ".ocn" file.
#include "orvdocglobal.h"

#include <QList>
#include <QString>

#include "qmachineinfo.h"
#include "qorvdocblock.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectLinkDoc
{
public:
    QProjectLinkDoc() = default;
    bool operator==(const QProjectLinkDoc &o) const;
    bool operator!=(const QProjectLinkDoc &o) const { return !(*this == o); }

    // Machine name, configuration name (m_strNameCfg), gauge and diameter.
    QMachineInfo *refMachineInfo() { return &m_machineInfo; }
    const QMachineInfo *refMachineInfo() const { return &m_machineInfo; }
    void setMachineName(const QString &name) { m_machineInfo.setMachineName(name); }
    QString getMachineName() const { return m_machineInfo.getMachineName(); }
    QString getNameCfg() const { return m_machineInfo.getNameCfg(); }

    QString name;
    QString fileName() const { return name; }
    bool unnamed = true;

    bool sockCountLockMachine = false;
    bool sockCountGenUseMachine = false;
    int sockCountGenProgrammed = 0;
    QString genOperation = QStringLiteral("A");
    bool sockCountBagUseMachine = false;
    int sockCountBagProgrammed = 0;
    QString bagOperation = QStringLiteral("A");
    bool sockCountBagArticleChange = false;
    int sockCountBagNumber = 0;
    QString sockCountGenOperation() const { return genOperation; }
    QString sockCountBagOperation() const { return bagOperation; }

    void addProject(const QString &name, int kind, int target, bool mgl, bool ali);
    void clearProjects()
    {
        m_projects.clear();
        m_projectsLeftOut = 0;
    }
    int countProjects() const { return int(m_projects.size()); }
    // The projects the file read names: countProjects() and those past
    // maxProjects(), each read and checked but not kept.
    qint64 projectsInFile() const { return m_projects.size() + m_projectsLeftOut; }
    QString projectName(int i) const { return valid(i) ? m_projects[i].name : QString(); }
    int projectKind(int i) const { return valid(i) ? m_projects[i].kind : 0; }
    int projectTarget(int i) const { return valid(i) ? m_projects[i].target : 0; }
    bool projectModifyMgl(int i) const { return valid(i) && m_projects[i].mgl; }
    bool projectModifyAli(int i) const { return valid(i) && m_projects[i].ali; }
    void setProjectTarget(int i, int target);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);
    // The body of a format 1 file: one record, no blocks.
    bool readVersion1(QOrvDocReader &r);
    // Blocks of a newer version, written back as they were read.
    const QOrvDocBlockList &unknownBlocks() const { return m_unknownBlocks; }

    // Most entries a document keeps. A file may name more: they are counted
    // (projectsInFile), and such a document is not saved, which would drop them.
    static int maxProjects() { return 1024; }

private:
    struct Entry
    {
        QString name;
        int kind = 1;
        int target = 0;
        bool mgl = false;
        bool ali = false;
        bool operator==(const Entry &o) const
        {
            return name == o.name && kind == o.kind && target == o.target && mgl == o.mgl && ali == o.ali;
        }
    };
    bool valid(int i) const { return i >= 0 && i < m_projects.size(); }
    void writeCounters(QOrvDocWriter &w) const;
    void writeProjects(QOrvDocWriter &w) const;
    void readCounters(QOrvDocReader &r);
    void readProjects(QOrvDocReader &r);

    QMachineInfo m_machineInfo;
    QList<Entry> m_projects;
    qint64 m_projectsLeftOut = 0;
    QOrvDocBlockList m_unknownBlocks;
};
