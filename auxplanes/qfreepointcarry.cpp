#include "qfreepointcarry.h"

#include "qprojectcreatesize.h"

#include "qcommand.h"
#include "qnamedplaces.h"
#include "qprojectfreemode.h"

#include <QHash>

#include <functional>
#include <memory>

namespace {
constexpr int kNearProbes = 5;
constexpr int kGuideType = 2;
constexpr int kClampType = 3;

// Points and feeders are addressed the same way; one carry serves both.
struct PlaceFamily
{
    bool feeder;

    QList<int> ids(const QCommand &c) const { return feeder ? c.listCommandFeedersId() : c.listCommandPointsId(); }
    // Walked without a search per place; the set stays unchanged meanwhile.
    const QCommand::PlaceMap *places(const QCommand &c, int t) const
    {
        return feeder ? c.feederPlaces(t) : c.pointPlaces(t);
    }
    QCommandDevice *ref(const QCommand &c, int t, int n, int l) const
    {
        return feeder ? c.refCommandFeeder(t, n, l) : c.refCommandPoint(t, n, l);
    }
    bool has(const QCommand &c, int t, int n, int l) const
    {
        return feeder ? c.hasCommandFeeder(t, n, l) : c.hasCommandPoint(t, n, l);
    }
    // The copy stands where it is stored.
    void insert(QCommand &c, int t, int n, int l, const QCommandDevice &d) const
    {
        auto *copy = new QCommandDevice(d);
        copy->needle = n;
        copy->line = l;
        if (feeder)
            c.insertCommandFeeder(t, n, l, copy);
        else
            c.insertCommandPoint(t, n, l, copy);
    }
    void clear(QCommand &c, int t, int n, int l) const
    {
        if (feeder)
            c.clearCommandFeeder(t, n, l);
        else
            c.clearCommandPoint(t, n, l);
    }
};

// The same device: for points number, kind, mode, variant and side; for
// feeders number and kind, whichever way the search goes. And the same
// command of it: the device alone took, near the place the map gives, the
// clamp or feeder exit of another guide (of another number) for a moved,
// changed or deleted one's counterpart or for a partner a carried command
// names, and the guides then named clamps and feeder exits that were
// others'. The side too: a moved opening clamp took its guide's closing
// clamp, found first, for its counterpart, and the guide then named the
// moved opening clamp as its closing one.
bool sameDevice(const QCommandDevice &a, const QCommandDevice &b, bool feeder)
{
    if (a.deviceNumber != b.deviceNumber || a.kind != b.kind || a.number != b.number)
        return false;
    return feeder || (a.mode == b.mode && a.variant == b.variant && a.side == b.side);
}

// The guide a clamp's, feeder's or motor point's master names (-1 none).
QPoint ownerOf(const QCommandDevice &d)
{
    return d.masterNeedle >= 0 && d.masterLine >= 0 ? QPoint(d.masterNeedle, d.masterLine) : QPoint(-1, -1);
}

// The place of the generated command a moved one replaced: the program
// keeps it as the former place; the recorded place serves older data.
QPair<int, int> counterpartPlace(const QCommandDevice &d)
{
    if (d.formerNeedle >= 0 && d.formerLine >= 0)
        return qMakePair(d.formerNeedle, d.formerLine);
    return qMakePair(d.refNeedle, d.refLine);
}

// The record a carried edit keeps of the generated command it stands for:
// the source's record, naming the places the command rebuilt here names.
// The source's named the places of the source's guide and clamps, and its
// "Ripristina" put back a command naming places where nothing of its own
// stood any more.
QCommandDevice recordOf(const QCommandDevice &record, const QCommandDevice &rebuilt, bool feeder, int type,
                        const QProjectGuiSetup &setup)
{
    QCommandDevice out(record);
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(record, feeder, type, &setup))
        QNamedPlaces::clear(out, p.field);
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(rebuilt, feeder, type, &setup))
        QNamedPlaces::set(out, p.field, p.needle, p.line);
    return out;
}

// Every place a point or feeder of the set names, with the command that
// names it and its place. Only named places may change: the walk stays valid.
void eachNamedPlace(QCommand &set, const QProjectGuiSetup &setup,
                    const std::function<void(QCommandDevice &, QPoint, const QNamedPlaces::Place &)> &fn)
{
    for (bool feeder : {false, true}) {
        const PlaceFamily f{feeder};
        for (int t : f.ids(set)) {
            const QCommand::PlaceMap *places = f.places(set, t);
            if (!places)
                continue;
            for (const auto &place : *places)
                if (QCommandDevice *d = place.second.get())
                    for (const QNamedPlaces::Place &p : QNamedPlaces::of(*d, feeder, t, &setup))
                        fn(*d, QPoint(place.first.second, place.first.first), p);
        }
    }
}
} // namespace

QFreePointCarry::QFreePointCarry(const QProjectFreeMode &source, QProjectFreeMode &target, const QFreeCarryMap &map,
                                 QFreeCarryNotes &notes)
    : m_source(source)
    , m_target(target)
    , m_map(map)
    , m_notes(notes)
{
}

bool QFreePointCarry::run()
{
    // Linked points go whole or not at all: one carried without the point
    // it names (a cam's partner, a hook of its chain, a guide's clamp) would
    // name itself or an empty place, and its device would open and never
    // close. A group with a point on deleted ranks is left whole where the
    // carry of single points drops only that point; so is one whose partner
    // was not regenerated, found once the carry is made: it is made again
    // without that group.
    dropGroupsOnDeletedRanks();
    // The same size too may make the carry again: see fixLinks.
    const QCommand freeBefore = m_target.freeCommands;
    const QCommand movedBefore = m_target.movedGenerated;
    const QCommand modifiedBefore = m_target.modifiedGenerated;
    const qsizetype notesBefore = m_notes.size();
    bool carried = false;
    for (;;) {
        carried = carryFamily(false);
        carried = carryFamily(true) || carried;
        relinkAll(m_target.freeCommands, m_source.freeCommands, true);
        const QList<Member> broken = fixLinks();
        if (broken.isEmpty())
            break;
        for (const Member &b : broken)
            for (const Member &m : freeGroups().groupOf(b))
                if (!m_dropFree.contains(m))
                    m_dropFree.insert(m, QFreeCarryNote::NotRegenerated);
        m_target.freeCommands = freeBefore;
        m_target.movedGenerated = movedBefore;
        m_target.modifiedGenerated = modifiedBefore;
        m_notes.resize(notesBefore);
        m_moves.clear();
    }
    followMoves();
    nameBackFollowingGuides();
    dropDevicesOfReplacedGuides();
    dropNamesOfTakenPlaces();
    m_deletedAt.clear();
    carried = carryDeleted(false) || carried;
    carried = carryDeleted(true) || carried;
    dropNamesOfDeleted();
    relinkAll(m_target.deletedGenerated, m_source.deletedGenerated, false);
    return carried;
}

QHash<QFreeLinkGroups::Member, QPoint> QFreePointCarry::placed() const
{
    QHash<Member, QPoint> out;
    for (const Move &m : m_moves)
        out.insert(m.from, QPoint(m.needle, m.line));
    return out;
}

const QFreeLinkGroups &QFreePointCarry::freeGroups()
{
    if (!m_pFreeGroups)
        m_pFreeGroups = std::make_unique<QFreeLinkGroups>(m_source.freeCommands, m_source.guiSetup);
    return *m_pFreeGroups;
}

// The groups with a command on deleted ranks, or naming a place there: of
// the free commands, the edits are not carried; of the deleted generated
// commands, the deletions, so that the regenerated commands stay whole.
void QFreePointCarry::dropGroupsOnDeletedRanks()
{
    m_dropFree.clear();
    m_dropDeleted.clear();
    // A new line count loses steps only past the drawing's end, ranks
    // deleted lose theirs: the same guard for both.
    if (!m_map.movesLines())
        return;
    const auto deleted = [this](int line) { return m_map.lineDeleted(line); };
    for (const Member &m : freeGroups().touching(deleted))
        m_dropFree.insert(m, QFreeCarryNote::LinkedToDeletedRanks);
    // A moved command whose counterpart stood on deleted ranks has nothing
    // to stand for: its group stays behind as one on deleted ranks does.
    for (bool feeder : {false, true}) {
        const PlaceFamily f{feeder};
        const QCommand &S = m_source.freeCommands;
        for (int t : f.ids(S)) {
            const QCommand::PlaceMap *places = f.places(S, t);
            if (!places)
                continue;
            for (const auto &place : *places) {
                const QCommandDevice *d = place.second.get();
                if (!d || d->userFlag != 2 || d->change != 2)
                    continue;
                const int line = counterpartPlace(*d).second;
                if (line < 0 || !m_map.lineDeleted(line))
                    continue;
                for (const Member &m : freeGroups().groupOf(Member{feeder, t, place.first.first, place.first.second}))
                    if (!m_dropFree.contains(m))
                        m_dropFree.insert(m, QFreeCarryNote::LinkedToDeletedRanks);
            }
        }
    }
    const QFreeLinkGroups deletions(m_source.deletedGenerated, m_source.guiSetup);
    for (const Member &m : deletions.touching(deleted))
        m_dropDeleted.insert(m, QFreeCarryNote::LinkedToDeletedRanks);
}

bool QFreePointCarry::findNear(const QCommand &set, bool feeder, const QCommandDevice &probe, int type, int &needle,
                               int line, bool regeneratedOnly,
                               const std::function<bool(const QCommandDevice &)> &accept) const
{
    const PlaceFamily f{feeder};
    const int needles = m_map.newNeedles();
    auto matches = [&](int g) {
        const QCommandDevice *x = f.ref(set, type, g, line);
        // An edit carried before is not the counterpart of another one.
        return x && sameDevice(*x, probe, feeder) && !(regeneratedOnly && x->userFlag == 2) && (!accept || accept(*x));
    };
    // The last needle of the cylinder is a place like any other.
    int g = needle;
    for (int i = 0; i < kNearProbes && g < needles; ++i, ++g)
        if (g >= 0 && matches(g)) {
            needle = g;
            return true;
        }
    g = needle - 1;
    for (int i = 0; i < kNearProbes && g >= 0; ++i, --g)
        if (g < needles && matches(g)) {
            needle = g;
            return true;
        }
    return false;
}

int QFreePointCarry::freeOffset(const QCommand &set, bool feeder, int type, int needle, int line) const
{
    return QProjectCreateSize::nearestFreeNeedle(set, type, needle, line, m_map.newNeedles(), feeder);
}

void QFreePointCarry::note(bool feeder, int type, int needle, int line, int change, int reason)
{
    QFreeCarryNote n;
    n.family = feeder ? 6 : 1;
    n.type = type;
    n.needle = needle;
    n.line = line;
    n.change = change;
    n.reason = reason;
    m_notes << n;
}

bool QFreePointCarry::carryFamily(bool feeder)
{
    const PlaceFamily f{feeder};
    const QCommand &S = m_source.freeCommands;
    QCommand &F = m_target.freeCommands;
    const bool newSize = m_map.kind() == QFreeCarryMap::NewSize;
    bool carried = false;

    for (int t : f.ids(S)) {
        const QCommand::PlaceMap *places = f.places(S, t);
        if (!places)
            continue;
        for (auto it = places->rbegin(); it != places->rend(); ++it) {
            const int L = it->first.first;
            const int n = it->first.second;
            const QCommandDevice *d = it->second.get();
            if (!d || d->userFlag != 2)
                continue;
            if (m_map.lineDeleted(L)) {
                note(feeder, t, n, L, d->change, m_map.lostReason());
                continue;
            }
            // Linked to a point that cannot follow: its group stays behind whole.
            if (const auto drop = m_dropFree.constFind(Member{feeder, t, L, n}); drop != m_dropFree.constEnd()) {
                note(feeder, t, n, L, d->change, drop.value());
                continue;
            }
            const int L2 = m_map.line(L);
            QCommandDevice c(*d);
            auto placeOf = [&]() {
                int n2 = m_map.needle(n);
                if (newSize && f.has(F, t, n2, L2))
                    n2 += freeOffset(F, feeder, t, n2, L2);
                return n2;
            };

            switch (d->change) {
            case 1: {
                const int n2 = placeOf();
                if (m_map.kind() != QFreeCarryMap::SameSize) {
                    if (c.refLine2 == c.refLine && c.refNeedle2 == c.refNeedle) {
                        c.refLine2 = L2;
                        c.refNeedle2 = n2;
                    }
                    c.refLine = L2;
                    c.refNeedle = n2;
                }
                f.insert(F, t, n2, L2, c);
                m_moves.append({Member{feeder, t, L, n}, L2, n2});
                carried = true;
                break;
            }
            case 2: {
                const int n2 = placeOf();
                const QPair<int, int> at = counterpartPlace(*d);
                const QCommandDevice *o = f.ref(m_source.movedGenerated, t, at.first, at.second);
                if (!o) {
                    note(feeder, t, n, L, d->change, QFreeCarryNote::NoRecord);
                    continue;
                }
                int g = m_map.needle(at.first);
                // Searched where the ranks moved the counterpart's own line,
                // not shifted by the command's: a command moved across a
                // step took the next step's regenerated command for its
                // counterpart and left that step without one.
                const int M = m_map.line(at.second);
                if (!findNear(F, feeder, *o, t, g, M)) {
                    note(feeder, t, n, L, d->change, QFreeCarryNote::NotRegenerated);
                    continue;
                }
                const QCommandDevice *rebuilt = f.ref(F, t, g, M);
                const QPoint owner = ownerOf(*rebuilt);
                f.insert(m_target.movedGenerated, t, g, M, recordOf(*o, *rebuilt, feeder, t, m_target.guiSetup));
                f.clear(F, t, g, M);
                // The record keeps pointing at the counterpart, in the
                // fields that held it.
                const bool former = c.formerNeedle >= 0 && c.formerLine >= 0;
                if (former) {
                    c.formerLine = M;
                    c.formerNeedle = g;
                }
                if (!former || (c.refNeedle >= 0 && c.refLine >= 0)) {
                    c.refLine = M;
                    c.refNeedle = g;
                }
                f.insert(F, t, n2, L2, c);
                m_moves.append({Member{feeder, t, L, n}, L2, n2, M, g, owner});
                carried = true;
                break;
            }
            case 3: {
                const QCommandDevice *o = f.ref(m_source.modifiedGenerated, t, n, L);
                if (!o) {
                    note(feeder, t, n, L, d->change, QFreeCarryNote::NoRecord);
                    continue;
                }
                int g = m_map.needle(n);
                if (!findNear(F, feeder, *o, t, g, L2)) {
                    note(feeder, t, n, L, d->change, QFreeCarryNote::NotRegenerated);
                    continue;
                }
                const QCommandDevice *rebuilt = f.ref(F, t, g, L2);
                const QPoint owner = ownerOf(*rebuilt);
                f.insert(m_target.modifiedGenerated, t, g, L2, recordOf(*o, *rebuilt, feeder, t, m_target.guiSetup));
                f.clear(F, t, g, L2);
                f.insert(F, t, g, L2, c);
                m_moves.append({Member{feeder, t, L, n}, L2, g, -1, -1, owner});
                carried = true;
                break;
            }
            default:
                note(feeder, t, n, L, d->change, QFreeCarryNote::UnknownMark);
                break;
            }
        }
    }
    return carried;
}

void QFreePointCarry::indexMoves()
{
    m_gaveWayOf.clear();
    m_guidesGaveWay.clear();
    for (const Move &m : std::as_const(m_moves)) {
        if (m.from.feeder || m.gaveWayLine < 0 || m.gaveWayNeedle < 0)
            continue;
        m_gaveWayOf.insert(Member{false, m.from.type, m.line, m.needle}, QPoint(m.gaveWayNeedle, m.gaveWayLine));
        if (m.from.type == kGuideType)
            m_guidesGaveWay.insert(qMakePair(m.gaveWayNeedle, m.gaveWayLine));
    }
}

void QFreePointCarry::relinkAll(QCommand &target, const QCommand &source, bool onlyEdits)
{
    QHash<Member, QPair<int, int>> carried;
    if (onlyEdits) {
        for (const Move &m : std::as_const(m_moves))
            carried.insert(m.from, qMakePair(m.line, m.needle));
        indexMoves();
    }
    // The relink changes commands, never which places hold one: the walk
    // stays valid.
    for (int t : target.listCommandPointsId()) {
        const QCommand::PlaceMap *places = target.pointPlaces(t);
        if (!places)
            continue;
        for (auto it = places->rbegin(); it != places->rend(); ++it) {
            const QCommandDevice *d = it->second.get();
            if (!d)
                continue;
            if (onlyEdits && !(d->userFlag == 2 && (d->change == 1 || d->change == 2)))
                continue;
            relinkSubPoints(target, source, t, it->first.second, it->first.first, onlyEdits ? &carried : nullptr);
        }
    }
}

void QFreePointCarry::relinkSubPoints(QCommand &A, const QCommand &B, int type, int needle, int line,
                                      const QHash<Member, QPair<int, int>> *carried)
{
    QCommandDevice *d = A.refCommandPoint(type, needle, line);
    if (!d)
        return;
    // Where the regenerated command this one replaced stood.
    const QPoint was = carried ? m_gaveWayOf.value(Member{false, type, line, needle}, QPoint(-1, -1)) : QPoint(-1, -1);
    const QProjectGuiSetup &setup = m_target.guiSetup;
    // The program keys a yarn guide's set-up by its feed and guide number.
    const bool hasFeeder = setup.hasGuiAlim(d->feed, d->number);
    const int feederType = hasFeeder ? setup.getGuiAlimTipo(d->feed, d->number) : 0;

    struct Sub
    {
        bool present;
        int needle, line;
        bool feeder, slave;
        void (QCommandDevice::*set)(int, int);
    };
    const Sub subs[] = {
        {d->hasPointPinzaAp(), d->getAgoPzAp(), d->getLinePzAp(), false, false, &QCommandDevice::setPointPzAp},
        {d->hasPointPinzaCh(), d->getAgoPzCh(), d->getLinePzCh(), false, false, &QCommandDevice::setPointPzCh},
        {d->hasPointAliExi(), d->getAgoAliExi(), d->getLineAliExi(), true, false, &QCommandDevice::setPointAliExi},
        {d->hasManualSlavePinAp(), d->getManualSlaveAgoPinAp(), d->getManualSlaveLinePinAp(), false, true,
         &QCommandDevice::setManualSlavePointPinAp},
        {d->hasManualSlavePinCh(), d->getManualSlaveAgoPinCh(), d->getManualSlaveLinePinCh(), false, true,
         &QCommandDevice::setManualSlavePointPinCh},
        {d->hasManualSlaveAliEx(), d->getManualSlaveAgoAliEx(), d->getManualSlaveLineAliEx(), true, true,
         &QCommandDevice::setManualSlavePointAliEx},
    };
    for (const Sub &s : subs) {
        if (!s.present || (s.feeder && !hasFeeder))
            continue;
        const int subType = s.feeder ? feederType : kClampType;
        const QCommandDevice *o = s.feeder ? B.refCommandFeeder(subType, s.needle, s.line)
                                           : B.refCommandPoint(subType, s.needle, s.line);
        if (!o || m_map.lineDeleted(s.line))
            continue;
        int g = m_map.needle(s.needle);
        int M = m_map.line(s.line);
        // The device alone was matched, from the scaled place on: a clamp or
        // feeder exit laid beside another guide's, moved to the next free
        // needle at a new size, gave way to the regenerated one of that
        // guide, and this guide was written in as its owner. The partner
        // the source named is taken where it was carried; else the command
        // of its device and number near the map's place that no other
        // guide owns. The deleted generated commands keep their source's
        // owners until this relink: there the number alone counts.
        const auto to = carried ? carried->constFind(Member{s.feeder, subType, s.line, s.needle})
                                : QHash<Member, QPair<int, int>>::const_iterator();
        if (carried && to != carried->constEnd()) {
            M = to->first;
            g = to->second;
        } else if (!findPartner(A, s.feeder, *o, subType, g, M, carried != nullptr, QPoint(needle, line), was,
                                carried != nullptr)) {
            continue;
        }
        QCommandDevice *x = s.feeder ? A.refCommandFeeder(subType, g, M) : A.refCommandPoint(subType, g, M);
        if (!x)
            continue;
        (d->*s.set)(g, M);
        if (s.slave) {
            x->slaveMasterLine = line;
            x->slaveMasterNeedle = needle;
        } else {
            x->masterLine = line;
            x->masterNeedle = needle;
            if (x->linkNeedle >= 0 && x->linkLine >= 0) {
                x->linkLine = line;
                x->linkNeedle = needle;
            }
        }
    }
}

bool QFreePointCarry::findPartner(const QCommand &set, bool feeder, const QCommandDevice &partner, int type,
                                  int &needle, int line, bool owned, QPoint owner, QPoint ownerWas,
                                  bool regeneratedOnly) const
{
    // Another guide's: its owner names a guide that is not the one looking,
    // standing there or regenerated where a moved guide took its part.
    auto another = [&](const QCommandDevice &x) {
        const QPoint q(x.masterNeedle, x.masterLine);
        if (!owned || q.x() < 0 || q.y() < 0 || q == owner || q == ownerWas)
            return false;
        return set.hasCommandPoint(kGuideType, q.x(), q.y()) || m_guidesGaveWay.contains(qMakePair(q.x(), q.y()));
    };
    return findNear(set, feeder, partner, type, needle, line, regeneratedOnly,
                    [&](const QCommandDevice &x) { return !another(x); });
}

bool QFreePointCarry::relocate(const QHash<Member, QPair<int, int>> &movedTo, const QNamedPlaces::Place &named,
                               QPoint owner, QPoint ownerWas, int &needle, int &line) const
{
    const bool feeder = named.feeder;
    const int type = named.type;
    const PlaceFamily f{feeder};
    const QCommand &S = m_source.freeCommands;
    // An exit of a guide whose set-up is not known: the feeder there.
    QList<int> types{type};
    if (type == QNamedPlaces::AnyFeeder) {
        types.clear();
        for (int t : S.listCommandFeedersId())
            if (S.hasCommandFeeder(t, needle, line))
                types << t;
    }
    for (int t : std::as_const(types)) {
        const auto it = movedTo.constFind(Member{feeder, t, line, needle});
        if (it != movedTo.constEnd()) {
            line = it->first;
            needle = it->second;
            return true;
        }
    }
    int g = m_map.needle(needle);
    const int M = m_map.line(line);
    // As the relink: the partner's device and number, and a clamp or
    // feeder exit no other guide owns.
    const bool owned = QNamedPlaces::isOwned(named.field);
    for (int t : std::as_const(types))
        if (const QCommandDevice *partner = f.ref(S, t, needle, line)) {
            if (!findPartner(m_target.freeCommands, feeder, *partner, t, g, M, owned, owner, ownerWas, true))
                return false;
            line = M;
            needle = g;
            return true;
        }
    // A link that named nothing in the source follows its line.
    line = M;
    needle = g;
    return true;
}

// A carried command names each place it named (a cam's partner, the next
// hook of a chain, a guide's clamps, feeder exits and motor points, the
// guide of a clamp, feeder or motor point) at its new place: where that
// one was carried, else where its regenerated counterpart stands, near
// where the map puts it. The places are read from the source command: the
// relink has already moved some of the carried one's.
//
// At the same size too, though there every place stays: the regeneration
// of the article build lays a partner where the drawing now puts it (a
// guide started a needle further, its clamps and feeder exit with it). A
// changed guide carried onto its regenerated counterpart kept naming the
// clamps and exit where the old ones stood, and free mode's OK refused the
// project; its links now follow the regeneration as at any size.
QList<QFreeLinkGroups::Member> QFreePointCarry::fixLinks()
{
    QHash<Member, QPair<int, int>> movedTo;
    for (const Move &m : std::as_const(m_moves))
        movedTo.insert(m.from, qMakePair(m.line, m.needle));
    indexMoves();
    QList<Member> broken;
    for (const Move &m : std::as_const(m_moves)) {
        const PlaceFamily f{m.from.feeder};
        QCommandDevice *d = f.ref(m_target.freeCommands, m.from.type, m.needle, m.line);
        const QCommandDevice *was = f.ref(m_source.freeCommands, m.from.type, m.from.needle, m.from.line);
        if (!d || !was || d->userFlag != 2)
            continue;
        const QPoint owner(m.needle, m.line);
        const QPoint ownerWas(m.gaveWayNeedle, m.gaveWayLine);
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*was, m.from.feeder, m.from.type, &m_source.guiSetup)) {
            int needle = p.needle, line = p.line;
            if (!relocate(movedTo, p, owner, ownerWas, needle, line)) {
                broken << m.from;
                break;
            }
            // The regenerated guide that named the counterpart names the
            // moved or changed command in its place (followMoves): a master
            // found elsewhere, for the device and number the source named,
            // left that guide naming a clamp or feeder exit another owned.
            // Its guide is that one, or none is found.
            if (p.field == QNamedPlaces::Master && m.counterpartOwner.x() >= 0) {
                const QPoint to(needle, line);
                if (to != m.counterpartOwner
                    && m_gaveWayOf.value(Member{false, kGuideType, line, needle}, QPoint(-1, -1))
                           != m.counterpartOwner) {
                    broken << m.from;
                    break;
                }
            }
            QNamedPlaces::set(*d, p.field, needle, line);
        }
    }
    return broken;
}

void QFreePointCarry::followMoves()
{
    // By place alone (type 0): an exit of a guide whose set-up is not known
    // names any feeder there.
    QMultiHash<Member, Move> gaveWay;
    for (const Move &m : std::as_const(m_moves))
        if (m.gaveWayLine >= 0 && m.gaveWayNeedle >= 0)
            gaveWay.insert(Member{m.from.feeder, 0, m.gaveWayLine, m.gaveWayNeedle}, m);
    if (gaveWay.isEmpty())
        return;
    // A generated guide named a generated clamp the user moved: the
    // regenerated guide names the regenerated clamp, which gave way to the
    // moved one. Not a guide whose own clamp or exit, carried, stands where
    // the regenerated one gave way and names it back (fixLinks put it
    // there): a guide the user put carried its exit onto that place, and
    // was given the moved exit of another guide.
    QCommand &F = m_target.freeCommands;
    auto follow = [&gaveWay, &F](QCommandDevice &d, QPoint at, const QNamedPlaces::Place &p) {
        if (QNamedPlaces::isOwned(p.field) && QNamedPlaces::ownedBy(F, p, at))
            return;
        const auto [from, to] = gaveWay.equal_range(Member{p.feeder, 0, p.line, p.needle});
        for (auto it = from; it != to; ++it)
            if (p.type == QNamedPlaces::AnyFeeder || p.type == it->from.type)
                QNamedPlaces::set(d, p.field, it->needle, it->line);
    };
    eachNamedPlace(F, m_target.guiSetup, follow);
}

// A generated feeder exit (or clamp) the user moved, whose guide an import
// then replaced, names no guide; the carry finds its counterpart among the
// regenerated commands, and the guide regenerated there follows it
// (followMoves). It named that guide's exit, which did not name it back,
// and free mode's OK refused the project. The moved command stands for the
// regenerated one: it names its guide as that one did.
void QFreePointCarry::nameBackFollowingGuides()
{
    QCommand &F = m_target.freeCommands;
    for (const Move &m : std::as_const(m_moves)) {
        const QPoint owner = m.counterpartOwner;
        if (owner.x() < 0 || owner.y() < 0)
            continue;
        QCommandDevice *d = PlaceFamily{m.from.feeder}.ref(F, m.from.type, m.needle, m.line);
        const QCommandDevice *guide = F.refCommandPoint(kGuideType, owner.x(), owner.y());
        if (!d || !guide || (d->masterNeedle >= 0 && d->masterLine >= 0))
            continue;
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*guide, false, kGuideType, &m_target.guiSetup)) {
            const bool sameKind = p.feeder == m.from.feeder
                && (p.type == m.from.type || (p.feeder && p.type == QNamedPlaces::AnyFeeder));
            if (sameKind && QNamedPlaces::isOwned(p.field) && p.needle == m.needle && p.line == m.line) {
                QNamedPlaces::set(*d, QNamedPlaces::Master, owner.x(), owner.y());
                break;
            }
        }
    }
}

// A guide the user put where the drawing starts a generated one (an
// imported guide in place of the generated guide of its line) stands there
// alone: the build lays neither a guide nor its clamps and exit where the
// user's guide stands. Regenerated at ranks inserted or deleted, that
// generated guide came back with its clamps and exit, and the user's guide
// replaced it alone: they named as their master a guide that did not name
// them, and free mode's OK refused the project. They go, as the build
// leaves them out; what the user's guide names stays.
void QFreePointCarry::dropDevicesOfReplacedGuides()
{
    QSet<QPair<int, int>> guides;
    for (const Move &m : std::as_const(m_moves))
        if (!m.from.feeder && m.from.type == kGuideType)
            guides.insert(qMakePair(m.needle, m.line));
    if (guides.isEmpty())
        return;
    QCommand &F = m_target.freeCommands;
    QList<Member> orphans;
    for (bool feeder : {false, true}) {
        const PlaceFamily f{feeder};
        for (int t : feeder ? f.ids(F) : QList<int>{kClampType}) {
            const QCommand::PlaceMap *places = f.places(F, t);
            if (!places)
                continue;
            for (const auto &place : *places) {
                const QCommandDevice *x = place.second.get();
                if (!x || x->userFlag != 0 || !guides.contains(qMakePair(x->masterNeedle, x->masterLine)))
                    continue;
                const QPoint at(place.first.second, place.first.first);
                if (!QNamedPlaces::namedBack(F, *x, feeder, t, at, &m_target.guiSetup))
                    orphans.append(Member{feeder, t, at.y(), at.x()});
            }
        }
    }
    for (const Member &o : orphans)
        PlaceFamily{o.feeder}.clear(F, o.type, o.needle, o.line);
}

// A clamp or feeder exit the user laid or imported for one guide, carried
// onto the place where the regeneration lays another guide's (an import
// had cleared that guide off its line, the build lays it again), replaces
// the regenerated one there. The regenerated guide kept naming the place:
// it named a clamp another guide owned, and free mode's OK refused the
// project. It names it no more, as when its own clamp is deleted; the
// user's command stays.
void QFreePointCarry::dropNamesOfTakenPlaces()
{
    QCommand &F = m_target.freeCommands;
    auto userCommandAt = [&F](const QNamedPlaces::Place &p) {
        auto isUser = [](const QCommandDevice *d) { return d && d->userFlag == 2; };
        if (!p.feeder)
            return isUser(F.refCommandPoint(p.type, p.needle, p.line));
        if (p.type != QNamedPlaces::AnyFeeder)
            return isUser(F.refCommandFeeder(p.type, p.needle, p.line));
        for (int t : F.listCommandFeedersId())
            if (isUser(F.refCommandFeeder(t, p.needle, p.line)))
                return true;
        return false;
    };
    eachNamedPlace(F, m_target.guiSetup, [&](QCommandDevice &d, QPoint at, const QNamedPlaces::Place &p) {
        if (d.userFlag == 0 && QNamedPlaces::isOwned(p.field) && userCommandAt(p) && !QNamedPlaces::ownedBy(F, p, at))
            QNamedPlaces::clear(d, p.field);
    });
}

bool QFreePointCarry::carryDeleted(bool feeder)
{
    const PlaceFamily f{feeder};
    const QCommand &S = m_source.deletedGenerated;
    QCommand &F = m_target.freeCommands;
    bool carried = false;
    for (int t : f.ids(S)) {
        const QCommand::PlaceMap *places = f.places(S, t);
        if (!places)
            continue;
        for (auto it = places->rbegin(); it != places->rend(); ++it) {
            const int L = it->first.first;
            const int n = it->first.second;
            const QCommandDevice *o = it->second.get();
            // On deleted ranks there is nothing left to delete.
            if (!o || m_map.lineDeleted(L))
                continue;
            // Half a group deleted would leave the regenerated rest naming
            // an empty place: the regenerated group stays whole.
            if (const auto drop = m_dropDeleted.constFind(Member{feeder, t, L, n}); drop != m_dropDeleted.constEnd()) {
                note(feeder, t, n, L, 0, drop.value());
                continue;
            }
            const int L2 = m_map.line(L);
            int g = m_map.needle(n);
            if (!findNear(F, feeder, *o, t, g, L2)) {
                note(feeder, t, n, L, 0, QFreeCarryNote::NotRegenerated);
                continue;
            }
            f.insert(m_target.deletedGenerated, t, g, L2, *o);
            f.clear(F, t, g, L2);
            m_deletedAt.append(Member{feeder, t, L2, g});
            carried = true;
        }
    }
    return carried;
}

// A generated clamp or feeder exit deleted in free mode took its guide's
// field with it, but the guide, changed by no edit of its own, is not
// carried: it came back regenerated, naming the clamp the carry deleted
// again, and free mode's OK refused the project for it. The group guard
// above keeps half a group from being deleted on deleted ranks; a member
// deleted on its own leaves its regenerated partners, which here name it
// no more, as after the deletion itself. The field is cleared rather than
// the guide kept as changed: the guide stays the generated one, and
// follows the next regeneration.
void QFreePointCarry::dropNamesOfDeleted()
{
    if (m_deletedAt.isEmpty())
        return;
    QCommand &F = m_target.freeCommands;
    // By place and family; the type is matched below (a guide's exit of an
    // unknown type names a feeder of any type).
    QMultiHash<Member, int> deleted;
    for (const Member &m : std::as_const(m_deletedAt))
        deleted.insert(Member{m.feeder, 0, m.line, m.needle}, m.type);
    eachNamedPlace(F, m_target.guiSetup, [&](QCommandDevice &d, QPoint, const QNamedPlaces::Place &p) {
        const QList<int> types = deleted.values(Member{p.feeder, 0, p.line, p.needle});
        const bool named = p.type == QNamedPlaces::AnyFeeder ? !types.isEmpty() : types.contains(p.type);
        if (named && !QNamedPlaces::standsIn(F, p))
            QNamedPlaces::clear(d, p.field);
    });
}
