/*
 * Stores commands in sorted maps that own them, grouped by type, kind or id and keyed by place
 * (line and needle) or by step. The file-local templates do the lookups, copies, moves and clears,
 * and the public methods mostly pick the member map and hand it to them. Pointers handed out stay
 * owned by the maps, so a later clear, replacement or copy over the set can free them or give them
 * another key. Step and strip changes call touchStepKeys first, even when nothing then changes.
 * Clearing a type's last command also removes its inner map, which isEmpty, the listings and
 * comparison rely on. write and read go through the sets in the same fixed order.
 */
#include "qcommand.h"

#include <atomic>
#include <climits>

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

#include <QSet>

namespace {
// A LineNeedle holds the line in first and the needle in second, so the maps sort by line and then
// by needle. The public methods take needle before line, so mind the swap wherever a key is built.
typedef QCommand::LineNeedle LineNeedle;
typedef QCommand::PlaceMap PlaceMap;
typedef QCommand::PlaceFamily PlaceFamily;
typedef QCommand::StepMap StepMap;

// Limits for what a file may hold; far above any real project.
constexpr quint32 kMaxTypes = 4096;
// 1u << 24 allows 16,777,216 entries in one set.
constexpr quint32 kMaxCommandEntries = 1u << 24;
// Smallest bytes one stored device needs (its fixed fields); used to bound counts.
constexpr quint32 kDeviceMinBytes = 64;
// The same for a strip (its flags, marks and counts).
constexpr quint32 kStripMinBytes = 12;

// Stores p in the slot; p already stored there stays (reset would free it).
template <typename T>
void adopt(std::unique_ptr<T> &slot, T *p)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep a
    // dangling pointer, hence the comparison. Any other command in the slot is freed here, and p
    // must not be owned elsewhere.
    if (slot.get() != p)
        slot.reset(p);
}

template <typename T>
std::unique_ptr<T> cloneOf(const std::unique_ptr<T> &p)
{
    // A null pointer is copied as null, not as a default object.
    return p ? std::make_unique<T>(*p) : nullptr;
}

// Copies of m's commands into `out`, the keys in order (each goes in at
// the end without a search). out's own entries (map node and command) take
// the copies while they last: a set copied over one of about its size (free
// mode takes the project's commands over its former ones) allocates and
// frees next to nothing.
template <typename K, typename T>
void cloneMapOver(std::map<K, std::unique_ptr<T>> &out, const std::map<K, std::unique_ptr<T>> &m)
{
    // The old entries move to spare and out starts empty, so out and m must be different maps:
    // with the same map the source would be emptied before the loop reads it.
    std::map<K, std::unique_ptr<T>> spare;
    spare.swap(out);
    for (const auto &e : m) {
        // Reuse needs a command on both sides, since the copy below assigns through both pointers.
        // In the other cases a new node is made and the spare one stays for the next key.
        if (spare.empty() || !e.second || !spare.begin()->second) {
            out.emplace_hint(out.end(), e.first, cloneOf(e.second));
            continue;
        }
        // Taking the node out lets its key change without a new allocation. With out holding steps
        // 1 and 5 and m holding 2, 3 and 9, node 1 becomes 2, node 5 becomes 3, and 9 is
        // allocated. A pointer to the old command at step 1 now sees the command of step 2.
        auto node = spare.extract(spare.begin());
        node.key() = e.first;
        *node.mapped() = *e.second;
        // m is walked in key order, so the end is the right hint and each insertion takes constant
        // time.
        out.insert(out.end(), std::move(node));
    }
}

template <typename K, typename M>
void cloneFamilyOver(std::map<K, M> &out, const std::map<K, M> &f)
{
    // As in cloneMapOver, out and f must not be the same map.
    std::map<K, M> spare;
    spare.swap(out);
    for (const auto &e : f) {
        M entries;
        // The former set of the same type is the best match in size, so its nodes are reused
        // first. Failing that, the first spare set is taken, which may already be empty. That
        // costs only allocations, because cloneMapOver gives the same contents whatever it starts
        // from.
        auto same = spare.find(e.first);
        if (same != spare.end())
            entries.swap(same->second);
        else if (!spare.empty())
            entries.swap(spare.begin()->second);
        // Whatever entries holds at this point is only raw material: its keys and values are
        // overwritten, and nodes left over are freed.
        cloneMapOver(entries, e.second);
        out.emplace_hint(out.end(), e.first, std::move(entries));
    }
}

template <typename K, typename T>
std::map<K, std::unique_ptr<T>> cloneMap(const std::map<K, std::unique_ptr<T>> &m)
{
    std::map<K, std::unique_ptr<T>> out;
    cloneMapOver(out, m);
    return out;
}

// A map of owning maps (a family, the steps by kind, the feeder strips by id).
template <typename K, typename M>
std::map<K, M> cloneFamily(const std::map<K, M> &f)
{
    std::map<K, M> out;
    cloneFamilyOver(out, f);
    return out;
}

template <typename K, typename T>
bool sameMap(const std::map<K, std::unique_ptr<T>> &a, const std::map<K, std::unique_ptr<T>> &b)
{
    // Equal sizes let the loop advance j along with i without testing it against the end.
    if (a.size() != b.size())
        return false;
    auto j = b.begin();
    // Both maps are sorted, so equal maps must agree pair by pair. The commands are compared by
    // value through their pointers, so neither map may hold a null one.
    for (auto i = a.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !(*i->second == *j->second))
            return false;
    return true;
}

template <typename K, typename M>
bool sameFamily(const std::map<K, M> &a, const std::map<K, M> &b)
{
    // The number of types counts too, so a type left with an empty set would make two otherwise
    // equal families differ.
    if (a.size() != b.size())
        return false;
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !sameMap(i->second, j->second))
            return false;
    return true;
}

// Empty inner maps are dropped so listings never report a type with no command.
template <typename K, typename M>
void dropIfEmpty(std::map<K, M> &outer, typename std::map<K, M>::iterator it)
{
    if (it != outer.end() && it->second.empty())
        outer.erase(it);
}

QList<int> typesOf(const PlaceFamily &f)
{
    QList<int> out;
    for (const auto &e : f)
        out.append(e.first);
    return out;
}

// The places come out sorted by line, then by needle; an unknown type gives an empty list.
QList<LineNeedle> placesOf(const PlaceFamily &f, int type)
{
    QList<LineNeedle> out;
    auto it = f.find(type);
    if (it == f.end())
        return out;
    for (const auto &e : it->second)
        out.append(e.first);
    return out;
}

// Looks up with find rather than operator[], so asking for a missing type or place does not create
// it. The pointer returned is still owned by the map.
QCommandDevice *placeRef(const PlaceFamily &f, int type, int needle, int line)
{
    auto it = f.find(type);
    if (it == f.end())
        return nullptr;
    auto p = it->second.find(LineNeedle(line, needle));
    return p == it->second.end() ? nullptr : p->second.get();
}

void placeInsert(PlaceFamily &f, int type, int needle, int line, QCommandDevice *cmd)
{
    // The test comes before operator[], which would otherwise leave a type and a place with no
    // command behind.
    if (!cmd)
        return;
    // The map now owns cmd, and a different command already at that place is deleted.
    adopt(f[type][LineNeedle(line, needle)], cmd);
}

// Clearing a place that is not there does nothing. When the last place of a type goes, the type
// goes too.
void placeClear(PlaceFamily &f, int type, int needle, int line)
{
    auto it = f.find(type);
    if (it == f.end())
        return;
    it->second.erase(LineNeedle(line, needle));
    dropIfEmpty(f, it);
}

// A command already at the place is returned untouched; only a free place gets a default one.
QCommandDevice *placeAdd(PlaceFamily &f, int type, int needle, int line)
{
    auto &slot = f[type][LineNeedle(line, needle)];
    if (!slot)
        slot = std::make_unique<QCommandDevice>();
    return slot.get();
}

void bringIntoRange(int &needle, int &line, int needles, int feeds)
{
    // The needle wraps around. C++ keeps the sign in %, so needles is added before the second %:
    // with 100 needles, -3 gives -3, then 97, and 205 gives 5, then 105, then 5.
    if (needles > 0)
        needle = ((needle % needles) + needles) % needles;
    // A negative line goes up by the fewest whole multiples of feeds that reach 0 or more, so it
    // keeps its position within the feeds. With 4 feeds, -5 gives (5 + 3) / 4 = 2 multiples, so -5
    // + 8 = 3.
    if (line < 0 && feeds > 0)
        line += ((-line + feeds - 1) / feeds) * feeds;
    // Reached with a negative line only if feeds is not positive; there is then nothing to step
    // by, so the line is set to 0.
    if (line < 0)
        line = 0;
}

template <typename Pred>
QList<LineNeedle> placesWhere(const PlaceFamily &f, int type, Pred pred)
{
    QList<LineNeedle> out;
    auto it = f.find(type);
    if (it == f.end())
        return out;
    // The predicate sees the line alone, and each place of the type is tested, so the cost follows
    // the size of the set and not that of the range.
    for (const auto &e : it->second)
        if (pred(e.first.first))
            out.append(e.first);
    return out;
}

template <typename Pred>
QList<LineNeedle> placesCopy(PlaceFamily &to, const PlaceFamily &from, int type, int offset, Pred pred)
{
    QList<LineNeedle> out;
    auto it = from.find(type);
    if (it == from.end())
        return out;
    // Snapshot first: source and target may be the same set.
    std::vector<std::pair<LineNeedle, QCommandDevice>> picked;
    for (const auto &e : it->second)
        if (pred(e.first.first))
            picked.emplace_back(e.first, *e.second);
    for (auto &p : picked) {
        // Only the line is shifted; the needle is kept.
        const LineNeedle at(p.first.first + offset, p.first.second);
        // A new command replaces what was at the target, so earlier pointers to that place are
        // dead. operator[] runs only for a picked place, so a range with no match leaves no empty
        // type in the target.
        to[type][at] = std::make_unique<QCommandDevice>(p.second);
        // The list holds the places written in the target, not those read from the source.
        out.append(at);
    }
    return out;
}

// Where `key` goes in m: `from` is the entry after the last place asked,
// whose key `ahead` says is below this one; a few steps on it usually is.
PlaceMap::iterator placeAt(PlaceMap &m, PlaceMap::iterator from, bool ahead, const LineNeedle &key)
{
    if (ahead) {
        for (int step = 0; step < 8; ++step) {
            // Entries before from are below key, so the first one not below it is exactly what
            // lower_bound would return.
            if (from == m.end() || !(from->first < key))
                return from;
            ++from;
        }
    }
    // Used when the keys go backwards or the next one lies more than a few entries on.
    return m.lower_bound(key);
}

// Moves places between two families without copying commands. lineFor may give each place a new
// line, and keepTaken decides who wins when the target place is in use. to and from must be
// different families, since both are changed during the walk; the callers check this.
void placesMove(PlaceFamily &to, PlaceFamily &from, const QCommand::PlaceMove &lineFor, bool keepTaken)
{
    for (auto t = from.begin(); t != from.end();) {
        const int type = t->first;
        PlaceMap &src = t->second;
        // This may create an empty set for the type, which is dropped again after the loop if
        // nothing was moved into it.
        PlaceMap &dst = to[type];
        auto hint = dst.begin();
        bool started = false;
        LineNeedle last;
        for (auto p = src.begin(); p != src.end();) {
            LineNeedle key = p->first;
            if (lineFor) {
                // Only the line can change, the needle stays. A negative answer leaves the place
                // in the source.
                key.first = lineFor(type, key.second, key.first, *p->second);
                if (key.first < 0) {
                    ++p;
                    continue;
                }
            }
            // The hint helps only while the new keys rise. lineFor may reorder them, so a key not
            // above the last one is searched for from scratch.
            auto at = placeAt(dst, hint, started && last < key, key);
            started = true;
            last = key;
            if (at != dst.end() && at->first == key) {
                hint = std::next(at);
                if (keepTaken) {
                    ++p;
                    continue;
                }
                // The target's former command is freed here, and the source entry, now holding
                // null, must be erased straight after.
                at->second = std::move(p->second);
                p = src.erase(p);
                continue;
            }
            // p steps on before its node leaves the map, because extracting would take the
            // iterator along with it. The command object itself does not move in memory, so
            // pointers to it stay good.
            auto node = src.extract(p++);
            node.key() = key;
            dst.insert(at, std::move(node));
            // The new node went in just before at, so at is the entry after the last key, as
            // placeAt expects.
            hint = at;
        }
        dropIfEmpty(to, to.find(type));
        // Places refused by lineFor or blocked by keepTaken keep the type alive in the source.
        if (src.empty())
            t = from.erase(t);
        else
            ++t;
    }
}

// Returns the places removed, in key order, so the caller can tell what has gone.
template <typename Pred>
QList<LineNeedle> placesClear(PlaceFamily &f, int type, Pred pred)
{
    QList<LineNeedle> out;
    auto it = f.find(type);
    if (it == f.end())
        return out;
    for (auto p = it->second.begin(); p != it->second.end();) {
        if (pred(p->first.first)) {
            out.append(p->first);
            // erase gives the next entry; p itself is no longer valid after it.
            p = it->second.erase(p);
        } else {
            ++p;
        }
    }
    dropIfEmpty(f, it);
    return out;
}

// Both ends are included, and a last below first matches nothing.
auto inRange(int first, int last)
{
    return [first, last](int line) { return line >= first && line <= last; };
}

auto inList(const QList<int> &lines)
{
    // The set makes each test quick however long the list is, and repeated lines count once. The
    // lambda holds its own copy, so it may outlive the list.
    const QSet<int> set(lines.cbegin(), lines.cend());
    return [set](int line) { return set.contains(line); };
}

template <typename T>
QList<int> keysOf(const std::map<int, T> &m)
{
    QList<int> out;
    for (const auto &e : m)
        out.append(e.first);
    return out;
}

template <typename T>
T *stepRef(const std::map<int, std::unique_ptr<T>> &m, int step)
{
    auto it = m.find(step);
    return it == m.end() ? nullptr : it->second.get();
}

template <typename T>
QList<int> stepsCopy(std::map<int, std::unique_ptr<T>> &to, const std::map<int, std::unique_ptr<T>> &from,
                     int first, int last, int offset)
{
    // The commands are copied out before any is written, so shifting steps within one map reads
    // the old values.
    std::vector<std::pair<int, T>> picked;
    for (const auto &e : from)
        if (e.first >= first && e.first <= last)
            picked.emplace_back(e.first, *e.second);
    QList<int> out;
    for (auto &p : picked) {
        // A command already at the target step is replaced and freed.
        to[p.first + offset] = std::make_unique<T>(p.second);
        out.append(p.first + offset);
    }
    return out;
}

// Keys are sorted, so the walk starts at first and stops beyond last. A map left empty is for the
// caller to drop.
template <typename T>
QList<int> stepsClear(std::map<int, std::unique_ptr<T>> &m, int first, int last)
{
    QList<int> out;
    for (auto it = m.lower_bound(first); it != m.end() && it->first <= last;) {
        out.append(it->first);
        it = m.erase(it);
    }
    return out;
}

// Writing and reading the families.
void writePlaces(QOrvDocWriter &w, PlaceMap::const_iterator from, PlaceMap::const_iterator to)
{
    // Writes no count of its own: writePlaceFamily has already written the total for the type, so
    // the parts only have to follow one another.
    for (; from != to; ++from) {
        w.i32(from->first.first);
        w.i32(from->first.second);
        from->second->write(w);
    }
}

// A family's places go in records written once per save (QOrvDocWriter::
// once), on the thread pool while the document is measured: a type at a
// time, a type with more places than this in parts side by side, by
// ranges of lines. Walking the commands (one object each, spread over
// memory) is what costs, and a project holds several large sets.
constexpr qsizetype kPlacesInParts = 8192;
constexpr int kPlaceParts = 4;

void writePlaceFamily(QOrvDocWriter &w, const PlaceFamily &f)
{
    // The 8 bytes are the line and the needle, 4 each.
    const qsizetype entry = 8 + QCommandDevice::writtenSizeWithoutOptions();
    w.u32(quint32(f.size()));
    for (const auto &t : f) {
        const PlaceMap &places = t.second;
        w.i32(t.first);
        w.u32(quint32(places.size()));
        if (places.empty())
            continue;
        const int parts = qsizetype(places.size()) < kPlacesInParts ? 1 : kPlaceParts;
        // 64-bit arithmetic, because the distance between the first and last line, times the part
        // number, may not fit in an int.
        const qint64 first = places.begin()->first.first;
        const qint64 lines = qint64(places.rbegin()->first.first) - first + 1;
        auto from = places.begin();
        for (int k = 1; k <= parts; ++k) {
            const auto to =
                k == parts ? places.end() : places.lower_bound(LineNeedle(int(first + lines * k / parts), INT_MIN));
            // The lambda holds iterators into the set, so the set must not change until the writer
            // has run it. The size passed is an average per part, since the places may be spread
            // unevenly.
            w.once([from, to](QOrvDocWriter &b) { writePlaces(b, from, to); },
                   qsizetype(places.size()) / parts * entry);
            from = to;
        }
    }
}

bool readPlaceFamily(QOrvDocReader &r, PlaceFamily &f)
{
    f.clear();
    // The 8 bytes are the least a type takes: its number and its count of places.
    const quint32 nt = r.count(8, kMaxTypes);
    for (quint32 i = 0; i < nt && r.ok(); ++i) {
        const int type = r.i32();
        // A type may appear only once; a repeat fails the whole read instead of merging two sets.
        if (f.count(type)) {
            r.fail();
            break;
        }
        const quint32 n = r.count(8 + kDeviceMinBytes, kMaxCommandEntries);
        PlaceMap &places = f[type];
        for (quint32 j = 0; j < n && r.ok(); ++j) {
            // The key and the command's fixed part at once.
            r.ahead(8 + QCommandDevice::writtenSizeWithoutOptions());
            const int line = r.i32();
            const int needle = r.i32();
            auto d = std::make_unique<QCommandDevice>();
            // A place given twice is treated as a bad file, like a command that cannot be read.
            if (!d->read(r) || places.count(LineNeedle(line, needle))) {
                r.fail();
                break;
            }
            places.emplace(LineNeedle(line, needle), std::move(d));
        }
        // A type stored with no places, or whose first place failed, is not kept.
        if (places.empty())
            f.erase(type);
    }
    return r.ok();
}

// Commands by step (step commands, socks, strips): u32 n, n x (i32 key, command).
template <typename T>
void writeSteps(QOrvDocWriter &w, const std::map<int, std::unique_ptr<T>> &m)
{
    w.u32(quint32(m.size()));
    for (const auto &e : m) {
        w.i32(e.first);
        e.second->write(w);
    }
}

// minBytes is the least one command takes without its key; the 4 added are the key. A step given
// twice fails the read.
template <typename T>
bool readSteps(QOrvDocReader &r, std::map<int, std::unique_ptr<T>> &m, quint32 minBytes)
{
    m.clear();
    const quint32 n = r.count(4 + minBytes, kMaxCommandEntries);
    for (quint32 j = 0; j < n && r.ok(); ++j) {
        const int step = r.i32();
        auto d = std::make_unique<T>();
        if (!d->read(r) || m.count(step)) {
            r.fail();
            break;
        }
        m.emplace(step, std::move(d));
    }
    return r.ok();
}
} // namespace

// The counter is shared by the whole process and is atomic, so two calls get different numbers
// even from different threads. The first number given is 1.
quint64 QCommand::StepKeysStamp::next()
{
    static std::atomic<quint64> last(0);
    return ++last;
}

QCommand::QCommand() = default;

// The members start out empty, so copyFrom has no old nodes to reuse and makes a full, separate
// copy of each command.
QCommand::QCommand(const QCommand &other)
{
    copyFrom(other);
}

QCommand &QCommand::operator=(const QCommand &other)
{
    // Needed for correctness, not only speed: copying a set over itself would empty it, as
    // cloneMapOver first takes the target's entries away.
    if (this != &other)
        copyFrom(other);
    return *this;
}

// A move hands over the map nodes, so the commands keep their addresses and now belong to the
// target.
QCommand::QCommand(QCommand &&other) noexcept = default;
QCommand &QCommand::operator=(QCommand &&other) noexcept = default;
QCommand::~QCommand() = default;

// o must not be this object. Pointers and cursors taken from this set before the call must be
// fetched again: the reused commands may now sit at other places or have been freed.
void QCommand::copyFrom(const QCommand &o)
{
    touchStepKeys();
    cloneFamilyOver(m_points, o.m_points);
    cloneFamilyOver(m_feeders, o.m_feeders);
    cloneFamilyOver(m_steps, o.m_steps);
    cloneMapOver(m_motMgl, o.m_motMgl);
    cloneFamilyOver(m_alim, o.m_alim);
    cloneMapOver(m_socks, o.m_socks);
    cloneFamilyOver(m_vellKnit, o.m_vellKnit);
    cloneFamilyOver(m_vellAli, o.m_vellAli);
}

bool QCommand::operator==(const QCommand &o) const
{
    return sameFamily(m_points, o.m_points) && sameFamily(m_feeders, o.m_feeders)
           && sameFamily(m_steps, o.m_steps) && sameMap(m_motMgl, o.m_motMgl) && sameFamily(m_alim, o.m_alim)
           && sameMap(m_socks, o.m_socks) && sameFamily(m_vellKnit, o.m_vellKnit)
           && sameFamily(m_vellAli, o.m_vellAli);
}

void QCommand::clearCommands()
{
    touchStepKeys();
    m_points.clear();
    m_feeders.clear();
    m_steps.clear();
    m_motMgl.clear();
    m_alim.clear();
    m_socks.clear();
    m_vellKnit.clear();
    m_vellAli.clear();
}

bool QCommand::isEmpty() const
{
    // Looks only at the outer maps, which is enough as long as types without commands are dropped.
    return m_points.empty() && m_feeders.empty() && m_steps.empty() && m_motMgl.empty() && m_alim.empty()
           && m_socks.empty() && m_vellKnit.empty() && m_vellAli.empty();
}

// Points

QList<int> QCommand::listCommandPointsId() const { return typesOf(m_points); }
QList<LineNeedle> QCommand::listCommandPoint(int type) const { return placesOf(m_points, type); }
// The last place in key order: the highest line, and on it the highest needle.
std::optional<LineNeedle> QCommand::lastCommandPoint(int type) const
{
    const auto it = m_points.find(type);
    if (it == m_points.end() || it->second.empty())
        return std::nullopt;
    return it->second.rbegin()->first;
}
// The set is const but the command is not, so the caller can edit it in place.
QCommandDevice *QCommand::refCommandPoint(int type, int needle, int line) const
{
    return placeRef(m_points, type, needle, line);
}
bool QCommand::hasCommandPoint(int type, int needle, int line) const
{
    return placeRef(m_points, type, needle, line) != nullptr;
}
// Takes ownership of cmd, which must come from new and belong to no other place or set. A null cmd
// is ignored.
void QCommand::insertCommandPoint(int type, int needle, int line, QCommandDevice *cmd)
{
    placeInsert(m_points, type, needle, line, cmd);
}
void QCommand::clearCommandPoint(int type, int needle, int line) { placeClear(m_points, type, needle, line); }
QCommandDevice *QCommand::addCommandPoint(int type, int needle, int line)
{
    return placeAdd(m_points, type, needle, line);
}
void QCommand::placeInRange(int &needle, int &line, int needles, int feeds)
{
    bringIntoRange(needle, line, needles, feeds);
}
QCommandDevice *QCommand::addCommandPoint(int type, int &needle, int &line, int needles, int feeds)
{
    bringIntoRange(needle, line, needles, feeds);
    return placeAdd(m_points, type, needle, line);
}
QList<LineNeedle> QCommand::listCommandPointRange(int type, int first, int last) const
{
    return placesWhere(m_points, type, inRange(first, last));
}
QList<LineNeedle> QCommand::listCommandPointRange(int type, const QList<int> &lines) const
{
    return placesWhere(m_points, type, inList(lines));
}
// source may be this set, as placesCopy takes its snapshot first. A null source copies nothing.
QList<LineNeedle> QCommand::copyCommandPointRange(int type, const QCommand *source, int first, int last, int offset)
{
    return source ? placesCopy(m_points, source->m_points, type, offset, inRange(first, last)) : QList<LineNeedle>();
}
QList<LineNeedle> QCommand::copyCommandPointRange(int type, const QCommand *source, const QList<int> &lines, int offset)
{
    return source ? placesCopy(m_points, source->m_points, type, offset, inList(lines)) : QList<LineNeedle>();
}
QList<LineNeedle> QCommand::clearCommandPointRange(int type, int first, int last)
{
    return placesClear(m_points, type, inRange(first, last));
}
QList<LineNeedle> QCommand::clearCommandPointRange(int type, const QList<int> &lines)
{
    return placesClear(m_points, type, inList(lines));
}

// The cursor points into this set, so it must not outlive it. For a type with no places its map
// stays null and it answers null to each request.
QCommand::PlaceCursor QCommand::pointCursor(int type) const
{
    PlaceCursor c;
    auto it = m_points.find(type);
    if (it != m_points.end())
        c.m_map = &it->second;
    return c;
}

QCommand::PlaceCursor QCommand::feederCursor(int type) const
{
    PlaceCursor c;
    auto it = m_feeders.find(type);
    if (it != m_feeders.end())
        c.m_map = &it->second;
    return c;
}

// Gives the live map, not a copy, so it is good only while the type stays in the set. Null means
// the type has no places.
const PlaceMap *QCommand::pointPlaces(int type) const
{
    auto it = m_points.find(type);
    return it == m_points.end() ? nullptr : &it->second;
}

const PlaceMap *QCommand::feederPlaces(int type) const
{
    auto it = m_feeders.find(type);
    return it == m_feeders.end() ? nullptr : &it->second;
}

// Moving a set into itself does nothing. Otherwise source loses the places that moved and keeps
// those refused or blocked.
void QCommand::moveCommandPoints(QCommand &source, const PlaceMove &lineFor, bool keepTaken)
{
    if (&source != this)
        placesMove(m_points, source.m_points, lineFor, keepTaken);
}

void QCommand::moveCommandFeeders(QCommand &source, const PlaceMove &lineFor, bool keepTaken)
{
    if (&source != this)
        placesMove(m_feeders, source.m_feeders, lineFor, keepTaken);
}

// Fast when places are asked in rising order, and still right in any order. The set must not gain
// or lose places between calls: an erased entry would leave m_it dangling, and one added just
// before it would be missed.
QCommandDevice *QCommand::PlaceCursor::at(int needle, int line)
{
    if (!m_map)
        return nullptr;
    // m_it is the first place at or after the last one asked: a place
    // further on is a few steps ahead, or found by a search from scratch.
    const LineNeedle key(line, needle);
    bool found = false;
    // Asking the same place again also takes this path, and m_it already stands on the answer. A
    // key below the last one may lie behind m_it, so it needs the full search.
    if (m_started && !(key < m_last)) {
        for (int step = 0; step < 4; ++step) {
            if (m_it == m_map->end() || !(m_it->first < key)) {
                found = true;
                break;
            }
            ++m_it;
        }
    }
    // Also reached after four steps without an answer, when a search costs less than walking on.
    if (!found)
        m_it = m_map->lower_bound(key);
    m_last = key;
    m_started = true;
    // m_it may stand on a later place, so only an exact match counts as found.
    return m_it != m_map->end() && m_it->first == key ? m_it->second.get() : nullptr;
}

// Feeders

QList<int> QCommand::listCommandFeedersId() const { return typesOf(m_feeders); }
QList<LineNeedle> QCommand::listCommandFeeder(int type) const { return placesOf(m_feeders, type); }
std::optional<LineNeedle> QCommand::lastCommandFeeder(int type) const
{
    const auto it = m_feeders.find(type);
    if (it == m_feeders.end() || it->second.empty())
        return std::nullopt;
    return it->second.rbegin()->first;
}
QCommandDevice *QCommand::refCommandFeeder(int type, int needle, int line) const
{
    return placeRef(m_feeders, type, needle, line);
}
bool QCommand::hasCommandFeeder(int type, int needle, int line) const
{
    return placeRef(m_feeders, type, needle, line) != nullptr;
}
void QCommand::insertCommandFeeder(int type, int needle, int line, QCommandDevice *cmd)
{
    placeInsert(m_feeders, type, needle, line, cmd);
}
void QCommand::clearCommandFeeder(int type, int needle, int line) { placeClear(m_feeders, type, needle, line); }
QCommandDevice *QCommand::addCommandFeeder(int type, int needle, int line)
{
    return placeAdd(m_feeders, type, needle, line);
}
// As for points, the caller's needle and line are changed to the place actually used.
QCommandDevice *QCommand::addCommandFeeder(int type, int &needle, int &line, int needles, int feeds)
{
    bringIntoRange(needle, line, needles, feeds);
    return placeAdd(m_feeders, type, needle, line);
}
QList<LineNeedle> QCommand::listCommandFeederRange(int type, int first, int last) const
{
    return placesWhere(m_feeders, type, inRange(first, last));
}
QList<LineNeedle> QCommand::copyCommandFeederRange(int type, const QCommand *source, int first, int last, int offset)
{
    return source ? placesCopy(m_feeders, source->m_feeders, type, offset, inRange(first, last)) : QList<LineNeedle>();
}
QList<LineNeedle> QCommand::copyCommandFeederRange(int type, const QCommand *source, const QList<int> &lines, int offset)
{
    return source ? placesCopy(m_feeders, source->m_feeders, type, offset, inList(lines)) : QList<LineNeedle>();
}
QList<LineNeedle> QCommand::clearCommandFeederRange(int type, int first, int last)
{
    return placesClear(m_feeders, type, inRange(first, last));
}
QList<LineNeedle> QCommand::clearCommandFeederRange(int type, const QList<int> &lines)
{
    return placesClear(m_feeders, type, inList(lines));
}

// Steps

QList<int> QCommand::listCommandStepsId() const { return keysOf(m_steps); }

QList<int> QCommand::listCommandStep(int kind) const
{
    auto it = m_steps.find(kind);
    return it == m_steps.end() ? QList<int>() : keysOf(it->second);
}

QCommandDevice *QCommand::refCommandStep(int kind, int step) const
{
    auto it = m_steps.find(kind);
    return it == m_steps.end() ? nullptr : stepRef(it->second, step);
}

// A null cmd is tested before operator[] so that it leaves no empty kind or step behind.
void QCommand::insertCommandStep(int kind, int step, QCommandDevice *cmd)
{
    touchStepKeys();
    if (cmd)
        adopt(m_steps[kind][step], cmd);
}

void QCommand::clearCommandStep(int kind, int step)
{
    touchStepKeys();
    auto it = m_steps.find(kind);
    if (it == m_steps.end())
        return;
    it->second.erase(step);
    dropIfEmpty(m_steps, it);
}

void QCommand::clearCommandStep(int kind)
{
    touchStepKeys();
    m_steps.erase(kind);
}

// An existing command is returned as it is, so the call can serve as "find or create".
QCommandDevice *QCommand::addCommandStep(int kind, int step)
{
    touchStepKeys();
    auto &slot = m_steps[kind][step];
    if (!slot)
        slot = std::make_unique<QCommandDevice>();
    return slot.get();
}

// One command with a nonzero userFlag is enough. A missing kind counts as having none.
bool QCommand::hasCommandStepUser(int kind) const
{
    auto it = m_steps.find(kind);
    if (it == m_steps.end())
        return false;
    for (const auto &e : it->second)
        if (e.second->userFlag != 0)
            return true;
    return false;
}

void QCommand::addCommandsStep(const QCommand *other)
{
    touchStepKeys();
    if (!other || other == this)
        return;
    // Merges: where both sets have a step, the command of other replaces the one here, and steps
    // only this set has are kept.
    for (const auto &k : other->m_steps)
        for (const auto &e : k.second)
            m_steps[k.first][e.first] = std::make_unique<QCommandDevice>(*e.second);
}

// Returns the steps written, already shifted by offset. source may be this set.
QList<int> QCommand::copyCommandStepRange(int kind, const QCommand *source, int first, int last, int offset)
{
    touchStepKeys();
    if (!source)
        return {};
    auto it = source->m_steps.find(kind);
    if (it == source->m_steps.end())
        return {};
    const StepMap snapshot = cloneMap(it->second);
    QList<int> out = stepsCopy(m_steps[kind], snapshot, first, last, offset);
    // m_steps[kind] above creates the kind even if no step lies in the range, so an empty one is
    // removed again.
    dropIfEmpty(m_steps, m_steps.find(kind));
    return out;
}

QList<int> QCommand::clearCommandStepRange(int kind, int first, int last)
{
    touchStepKeys();
    auto it = m_steps.find(kind);
    if (it == m_steps.end())
        return {};
    QList<int> out = stepsClear(it->second, first, last);
    dropIfEmpty(m_steps, it);
    return out;
}

// Strips

QList<int> QCommand::listCommandStripsId() const
{
    // Id 0 stands for the m_motMgl strips, which have their own map and command type; the other
    // ids live in m_alim. Id 0 is listed first, and only when it has steps.
    QList<int> out;
    if (!m_motMgl.empty())
        out.append(0);
    for (const auto &e : m_alim)
        out.append(e.first);
    return out;
}

QList<int> QCommand::listCommandStrip(int id) const
{
    if (id == 0)
        return keysOf(m_motMgl);
    auto it = m_alim.find(id);
    return it == m_alim.end() ? QList<int>() : keysOf(it->second);
}

QCommandMotMgl *QCommand::refCommandStrip(int step) const { return stepRef(m_motMgl, step); }

QCommandAlim *QCommand::refCommandStrip(int id, int step) const
{
    // Strips of id 0 are of another type and are reached through the overload that takes only a
    // step.
    if (id == 0)
        return nullptr;
    auto it = m_alim.find(id);
    return it == m_alim.end() ? nullptr : stepRef(it->second, step);
}

bool QCommand::hasCommandStrip(int id, int step) const
{
    return id == 0 ? hasCommandStrip(step) : refCommandStrip(id, step) != nullptr;
}

void QCommand::insertCommandStrip(int step, QCommandMotMgl *cmd)
{
    touchStepKeys();
    if (cmd)
        adopt(m_motMgl[step], cmd);
}

void QCommand::insertCommandStrip(int id, int step, QCommandAlim *cmd)
{
    touchStepKeys();
    if (id == 0) {
        // The call takes ownership of cmd even when it cannot store it, so the caller must not use
        // or delete it afterwards.
        delete cmd;
        return;
    }
    if (cmd)
        adopt(m_alim[id][step], cmd);
}

void QCommand::clearCommandStrip(int step)
{
    touchStepKeys();
    m_motMgl.erase(step);
}

void QCommand::clearCommandStrip(int id, int step)
{
    touchStepKeys();
    if (id == 0) {
        clearCommandStrip(step);
        return;
    }
    auto it = m_alim.find(id);
    if (it == m_alim.end())
        return;
    it->second.erase(step);
    dropIfEmpty(m_alim, it);
}

QCommandMotMgl *QCommand::addCommandStrip(int step)
{
    touchStepKeys();
    auto &slot = m_motMgl[step];
    if (!slot)
        slot = std::make_unique<QCommandMotMgl>();
    return slot.get();
}

// Returns null for id 0, which has no m_alim strips, so check the result if the id may be 0.
QCommandAlim *QCommand::addCommandStrip(int id, int step)
{
    touchStepKeys();
    if (id == 0)
        return nullptr;
    auto &slot = m_alim[id][step];
    if (!slot)
        slot = std::make_unique<QCommandAlim>();
    return slot.get();
}

// Id 0 copies between the m_motMgl maps, other ids between the m_alim maps. The steps returned are
// the shifted ones.
QList<int> QCommand::copyCommandStripRange(int id, const QCommand *source, int first, int last, int offset)
{
    touchStepKeys();
    if (!source)
        return {};
    if (id == 0) {
        const auto snapshot = cloneMap(source->m_motMgl);
        return stepsCopy(m_motMgl, snapshot, first, last, offset);
    }
    auto it = source->m_alim.find(id);
    if (it == source->m_alim.end())
        return {};
    const auto snapshot = cloneMap(it->second);
    QList<int> out = stepsCopy(m_alim[id], snapshot, first, last, offset);
    dropIfEmpty(m_alim, m_alim.find(id));
    return out;
}

QList<int> QCommand::clearCommandStripRange(int id, int first, int last)
{
    touchStepKeys();
    if (id == 0)
        return stepsClear(m_motMgl, first, last);
    auto it = m_alim.find(id);
    if (it == m_alim.end())
        return {};
    QList<int> out = stepsClear(it->second, first, last);
    dropIfEmpty(m_alim, it);
    return out;
}

QCommandMotMgl *QCommand::refPrevCommandMotMgl(int step) const
{
    int dummy;
    return refPrevCommandMotMgl(step, dummy);
}

// Finds the nearest strip strictly before step: lower_bound gives the first at or after it, and
// the one before that is the answer. With steps 2, 5 and 9, asking for 5 gives 2, and asking for 2
// gives null with stepOut at -1.
QCommandMotMgl *QCommand::refPrevCommandMotMgl(int step, int &stepOut) const
{
    stepOut = -1;
    auto it = m_motMgl.lower_bound(step);
    if (it == m_motMgl.begin())
        return nullptr;
    --it;
    stepOut = it->first;
    return it->second.get();
}

// Strictly after step: with steps 2, 5 and 9, asking for 5 gives 9.
QCommandMotMgl *QCommand::refNextCommandMotMgl(int step, int &stepOut) const
{
    stepOut = -1;
    auto it = m_motMgl.upper_bound(step);
    if (it == m_motMgl.end())
        return nullptr;
    stepOut = it->first;
    return it->second.get();
}

// Unlike refPrevCommandMotMgl, a strip exactly at step counts. With steps 2, 5 and 9, both 5 and 7
// give 5.
QCommandMotMgl *QCommand::refPrevEqualCommandMotMgl(int step, int &stepOut) const
{
    stepOut = -1;
    auto it = m_motMgl.upper_bound(step);
    if (it == m_motMgl.begin())
        return nullptr;
    --it;
    stepOut = it->first;
    return it->second.get();
}

// The strip with the lowest step, or null if there are none.
QCommandMotMgl *QCommand::refCommandMotMglCar() const
{
    return m_motMgl.empty() ? nullptr : m_motMgl.begin()->second.get();
}

QCommandAlim *QCommand::refPrevCommandAlim(int id, int step) const
{
    int dummy;
    return refPrevCommandAlim(id, step, dummy);
}

// Same rule as refPrevCommandMotMgl, within one id: strictly before step, with null and -1 if
// there is none. Id 0 finds nothing here.
QCommandAlim *QCommand::refPrevCommandAlim(int id, int step, int &stepOut) const
{
    stepOut = -1;
    auto m = m_alim.find(id);
    if (m == m_alim.end())
        return nullptr;
    auto it = m->second.lower_bound(step);
    if (it == m->second.begin())
        return nullptr;
    --it;
    stepOut = it->first;
    return it->second.get();
}

// Socks

QList<int> QCommand::listCommandSocksId() const { return keysOf(m_socks); }
QCommandDevice *QCommand::refCommandSock(int id) const { return stepRef(m_socks, id); }
// Takes ownership like the other inserts, but does not call touchStepKeys: socks are kept apart
// from the steps and strips.
void QCommand::insertCommandSock(int id, QCommandDevice *cmd)
{
    if (cmd)
        adopt(m_socks[id], cmd);
}
void QCommand::clearCommandSock(int id) { m_socks.erase(id); }
void QCommand::clearCommandsSock() { m_socks.clear(); }

// Vell

QList<LineNeedle> QCommand::listCommandVellKnit(int type) const { return placesOf(m_vellKnit, type); }
QCommandDevice *QCommand::refCommandVellKnit(int type, int needle, int line) const
{
    return placeRef(m_vellKnit, type, needle, line);
}
void QCommand::insertCommandVellKnit(int type, int needle, int line, QCommandDevice *cmd)
{
    placeInsert(m_vellKnit, type, needle, line, cmd);
}
void QCommand::clearCommandVellKnit(int type, int needle, int line) { placeClear(m_vellKnit, type, needle, line); }
QList<LineNeedle> QCommand::listCommandVellAli(int type) const { return placesOf(m_vellAli, type); }
QCommandDevice *QCommand::refCommandVellAli(int type, int needle, int line) const
{
    return placeRef(m_vellAli, type, needle, line);
}
void QCommand::insertCommandVellAli(int type, int needle, int line, QCommandDevice *cmd)
{
    placeInsert(m_vellAli, type, needle, line, cmd);
}
void QCommand::clearCommandVellAli(int type, int needle, int line) { placeClear(m_vellAli, type, needle, line); }
// Replaces the whole family with copies, so places that only this set had are lost. A null source
// or this set itself changes nothing.
void QCommand::copyCommandVellKnit(const QCommand *source)
{
    if (source && source != this)
        m_vellKnit = cloneFamily(source->m_vellKnit);
}
void QCommand::copyCommandVellAli(const QCommand *source)
{
    if (source && source != this)
        m_vellAli = cloneFamily(source->m_vellAli);
}
// Strips and socks are merged, so steps and ids missing from source stay as they are, while both
// Vell families are replaced outright.
void QCommand::copyCommandStripsSocksAndFeatures(const QCommand *source)
{
    if (!source || source == this)
        return;
    for (int id : source->listCommandStripsId())
        for (int step : source->listCommandStrip(id)) {
            // The two kinds of strip need different command types. The ids and steps were just
            // listed from source, so the lookups find a command to copy.
            if (id == 0)
                insertCommandStrip(step, new QCommandMotMgl(*source->refCommandStrip(step)));
            else
                insertCommandStrip(id, step, new QCommandAlim(*source->refCommandStrip(id, step)));
        }
    for (int id : source->listCommandSocksId())
        insertCommandSock(id, new QCommandDevice(*source->refCommandSock(id)));
    copyCommandVellKnit(source);
    copyCommandVellAli(source);
}

// File

namespace {
// Counts commands over all inner maps, where size() of the family would give only the number of
// types.
template <typename Family>
qsizetype entriesOf(const Family &f)
{
    qsizetype n = 0;
    for (const auto &t : f)
        n += qsizetype(t.second.size());
    return n;
}
} // namespace

void QCommand::write(QOrvDocWriter &w) const
{
    // Written once per save, a project holding several large sets (copies
    // of one another): the places by parts, the rest in one record, its
    // room made at once from the counts (each entry without options).
    writePlaceFamily(w, m_points);
    writePlaceFamily(w, m_feeders);
    const qsizetype steps = entriesOf(m_steps) + qsizetype(m_socks.size());
    const qsizetype strips = qsizetype(m_motMgl.size()) + entriesOf(m_alim);
    // Each entry is counted as its 4-byte key plus the least its command takes: 10 strips give 10
    // * (4 + 12) = 160 bytes. Options and the counts in front of the sets are not included.
    const qsizetype least = steps * (4 + QCommandDevice::writtenSizeWithoutOptions()) + strips * (4 + kStripMinBytes);
    // The lambda reads this object when the writer runs it, so the object must stay alive and
    // unchanged until then. The order inside must match read.
    w.once(
        [this](QOrvDocWriter &b) {
            b.u32(quint32(m_steps.size()));
            for (const auto &k : m_steps) {
                b.i32(k.first);
                writeSteps(b, k.second);
            }
            writeSteps(b, m_motMgl);
            b.u32(quint32(m_alim.size()));
            for (const auto &k : m_alim) {
                b.i32(k.first);
                writeSteps(b, k.second);
            }
            writeSteps(b, m_socks);
        },
        least);
    writePlaceFamily(w, m_vellKnit);
    writePlaceFamily(w, m_vellAli);
}

// Replaces the whole content. The results of the helpers are not tested one by one, because a
// failure stays visible through r.ok(), which ends the loops and decides the result.
bool QCommand::read(QOrvDocReader &r)
{
    clearCommands();
    readPlaceFamily(r, m_points);
    readPlaceFamily(r, m_feeders);
    // The 8 bytes are the least a kind takes: its number and its count of steps.
    const quint32 nk = r.count(8, kMaxTypes);
    for (quint32 i = 0; i < nk && r.ok(); ++i) {
        const int kind = r.i32();
        if (m_steps.count(kind)) {
            r.fail();
            break;
        }
        // m_steps[kind] creates the kind before its steps are read, so one that turns out empty is
        // dropped on the next line.
        readSteps(r, m_steps[kind], kDeviceMinBytes);
        dropIfEmpty(m_steps, m_steps.find(kind));
    }
    readSteps(r, m_motMgl, kStripMinBytes);
    const quint32 na = r.count(8, kMaxTypes);
    for (quint32 i = 0; i < na && r.ok(); ++i) {
        const int id = r.i32();
        // Id 0 belongs to m_motMgl, read just before, so it is refused here, as is an id given
        // twice.
        if (id == 0 || m_alim.count(id)) {
            r.fail();
            break;
        }
        readSteps(r, m_alim[id], kStripMinBytes);
        dropIfEmpty(m_alim, m_alim.find(id));
    }
    readSteps(r, m_socks, kDeviceMinBytes);
    readPlaceFamily(r, m_vellKnit);
    readPlaceFamily(r, m_vellAli);
    // A failed read leaves the set empty, not half filled; the content from before the call is
    // gone in either case.
    if (!r.ok())
        clearCommands();
    return r.ok();
}
