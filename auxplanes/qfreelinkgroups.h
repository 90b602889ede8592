#pragma once
// The commands of one set that are linked together and so go together: a
// cam and its partner, the cams of a hook chain, a point and its clamp,
// feeder-exit and motor sub-points. Links name places; a named place joins
// the commands there of the family and type that a link of its kind names.

#include <QHash>
#include <QList>
#include <QSet>
#include <QtGlobal>

#include <functional>

class QCommand;
class QProjectGuiSetup;

class QFreeLinkGroups
{
public:
    // One command of the set: a point or a feeder of its type at its place.
    struct Member
    {
        bool feeder = false;
        int type = 0;
        int line = 0;
        int needle = 0;
        bool operator==(const Member &o) const
        {
            return feeder == o.feeder && type == o.type && line == o.line && needle == o.needle;
        }
    };

    // The set-up gives the feeder type of a point's feeder exit.
    QFreeLinkGroups(const QCommand &set, const QProjectGuiSetup &setup);

    // Every member of the groups that have a command on a line `marked`
    // takes, or name a place on one.
    QSet<Member> touching(const std::function<bool(int line)> &marked) const;
    // The members of the group of m (m alone when the set does not hold it).
    QList<Member> groupOf(const Member &m) const;

private:
    int root(int i) const;
    void unite(int a, int b);

    QList<Member> m_members;
    QHash<Member, int> m_index;
    mutable QList<int> m_parent;
    // The lines each member names, its own first.
    QList<QList<int>> m_lines;
};

size_t qHash(const QFreeLinkGroups::Member &m, size_t seed = 0);
