/*
 * Sorts the commands of a set into groups with a union-find over list indexes. The constructor
 * first registers every command with its place and the lines it names, and only then joins it to
 * what stands at those places, so a link may name a command met later. Both queries compare roots
 * and reflect the set as it was at construction.
 */
#include "qfreelinkgroups.h"

#include "qcommand.h"
#include "qnamedplaces.h"
#include "qprojectguisetup.h"

namespace {
quint64 linkPlaceKey(bool feeder, int line, int needle)
{
    return (quint64(feeder) << 63) ^ (quint64(quint32(line)) << 32) ^ quint32(needle);
}
} // namespace

size_t qHash(const QFreeLinkGroups::Member &m, size_t seed)
{
    return qHashMulti(seed, m.feeder, m.type, m.line, m.needle);
}

QFreeLinkGroups::QFreeLinkGroups(const QCommand &set, const QProjectGuiSetup &setup)
{
    QHash<quint64, QList<int>> atPlace;
    QList<QList<QNamedPlaces::Place>> named;
    for (bool feeder : {false, true}) {
        for (int t : feeder ? set.listCommandFeedersId() : set.listCommandPointsId()) {
            const QCommand::PlaceMap *places = feeder ? set.feederPlaces(t) : set.pointPlaces(t);
            if (!places)
                continue;
            for (const auto &p : *places) {
                const QCommandDevice *d = p.second.get();
                if (!d)
                    continue;
                const Member m{feeder, t, p.first.first, p.first.second};
                // One index serves m_members, m_parent, m_lines and named, so each must grow by
                // one entry per command.
                const int i = int(m_members.size());
                m_members.append(m);
                m_index.insert(m, i);
                m_parent.append(i);
                atPlace[linkPlaceKey(feeder, m.line, m.needle)].append(i);
                named.append(QNamedPlaces::of(*d, feeder, t, &setup));
                QList<int> lines{m.line};
                for (const QNamedPlaces::Place &n : std::as_const(named.last()))
                    lines.append(n.line);
                m_lines.append(lines);
            }
        }
    }
    // A named place where no command stands joins nothing.
    for (int i = 0; i < m_members.size(); ++i)
        for (const QNamedPlaces::Place &n : std::as_const(named[i]))
            for (int j : atPlace.value(linkPlaceKey(n.feeder, n.line, n.needle)))
                if (n.type == QNamedPlaces::AnyFeeder || m_members[j].type == n.type)
                    unite(i, j);
}

int QFreeLinkGroups::root(int i) const
{
    while (m_parent[i] != i) {
        // Shortens the path while walking: with parents 3→2→1→0, root(3) hangs 3 on 1 and returns
        // 0.
        m_parent[i] = m_parent[m_parent[i]];
        i = m_parent[i];
    }
    return i;
}

void QFreeLinkGroups::unite(int a, int b)
{
    a = root(a);
    b = root(b);
    // The lower index becomes the root, so parents never point upwards and no cycle can form.
    if (a != b)
        m_parent[qMax(a, b)] = qMin(a, b);
}

QSet<QFreeLinkGroups::Member> QFreeLinkGroups::touching(const std::function<bool(int)> &marked) const
{
    // Roots are collected first, because a marked line in one member also takes members without
    // any.
    QSet<int> roots;
    for (int i = 0; i < m_members.size(); ++i)
        for (int line : m_lines[i])
            if (marked(line)) {
                roots.insert(root(i));
                break;
            }
    QSet<Member> out;
    if (roots.isEmpty())
        return out;
    for (int i = 0; i < m_members.size(); ++i)
        if (roots.contains(root(i)))
            out.insert(m_members[i]);
    return out;
}

QList<QFreeLinkGroups::Member> QFreeLinkGroups::groupOf(const Member &m) const
{
    const auto it = m_index.constFind(m);
    if (it == m_index.constEnd())
        return {m};
    const int r = root(it.value());
    QList<Member> out;
    for (int i = 0; i < m_members.size(); ++i)
        if (root(i) == r)
            out.append(m_members[i]);
    return out;
}
