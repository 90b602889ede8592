#include "qfreelinkgroups.h"

#include "qcommand.h"
#include "qprojectguisetup.h"

namespace {
constexpr int kLinkedMotor = 0;
constexpr int kLinkedGuide = 2;
constexpr int kLinkedClamp = 3;
constexpr int kAnyFeeder = -1;

// A place a command names, with the family and type of what it names there.
struct NamedPlace
{
    bool feeder;
    int type;
    int needle;
    int line;
};

QList<NamedPlace> placesNamedBy(const QCommandDevice &d, bool feeder, int type, const QProjectGuiSetup &setup)
{
    QList<NamedPlace> out;
    auto add = [&out](bool f, int t, int n, int l) {
        if (n >= 0 && l >= 0)
            out.append({f, t, n, l});
    };
    add(false, kLinkedGuide, d.masterNeedle, d.masterLine);
    add(false, kLinkedGuide, d.slaveMasterNeedle, d.slaveMasterLine);
    if (feeder) {
        add(false, kLinkedGuide, d.linkNeedle, d.linkLine);
        return out;
    }
    // A cam names cams (its partner, the hooks before and after it); a
    // clamp or a motor point names its yarn guide.
    add(false, type == kLinkedMotor || type == kLinkedClamp ? kLinkedGuide : type, d.linkNeedle, d.linkLine);
    add(false, type, d.nextNeedle, d.nextLine);
    add(false, kLinkedClamp, d.getAgoPzAp(), d.getLinePzAp());
    add(false, kLinkedClamp, d.getAgoPzCh(), d.getLinePzCh());
    add(false, kLinkedClamp, d.getManualSlaveAgoPinAp(), d.getManualSlaveLinePinAp());
    add(false, kLinkedClamp, d.getManualSlaveAgoPinCh(), d.getManualSlaveLinePinCh());
    add(false, kLinkedMotor, d.getAgoMotEnt(), d.getLineMotEnt());
    add(false, kLinkedMotor, d.getAgoMotExi(), d.getLineMotExi());
    // Without its set-up the exit's feeder type is unknown: any feeder there.
    const int exit = setup.hasGuiAlim(d.feed, d.number) ? setup.getGuiAlimTipo(d.feed, d.number) : kAnyFeeder;
    add(true, exit, d.getAgoAliExi(), d.getLineAliExi());
    add(true, exit, d.getManualSlaveAgoAliEx(), d.getManualSlaveLineAliEx());
    return out;
}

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
    QList<QList<NamedPlace>> named;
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
                const int i = int(m_members.size());
                m_members.append(m);
                m_index.insert(m, i);
                m_parent.append(i);
                atPlace[linkPlaceKey(feeder, m.line, m.needle)].append(i);
                named.append(placesNamedBy(*d, feeder, t, setup));
                QList<int> lines{m.line};
                for (const NamedPlace &n : std::as_const(named.last()))
                    lines.append(n.line);
                m_lines.append(lines);
            }
        }
    }
    for (int i = 0; i < m_members.size(); ++i)
        for (const NamedPlace &n : std::as_const(named[i]))
            for (int j : atPlace.value(linkPlaceKey(n.feeder, n.line, n.needle)))
                if (n.type == kAnyFeeder || m_members[j].type == n.type)
                    unite(i, j);
}

int QFreeLinkGroups::root(int i) const
{
    while (m_parent[i] != i) {
        m_parent[i] = m_parent[m_parent[i]];
        i = m_parent[i];
    }
    return i;
}

void QFreeLinkGroups::unite(int a, int b)
{
    a = root(a);
    b = root(b);
    if (a != b)
        m_parent[qMax(a, b)] = qMin(a, b);
}

QSet<QFreeLinkGroups::Member> QFreeLinkGroups::touching(const std::function<bool(int)> &marked) const
{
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
