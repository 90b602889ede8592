/*
 * Captures the free-mode state of a project as commands, three sets of generated-command records
 * and the guide set-up, then reports differences between two such states as text, where an empty
 * string means none were found. Sets are first flattened into ordered maps from place to command
 * or to text, and the comparisons walk both maps. One group of checks excuses the places an
 * operation named and reports other changes. The other takes a source, a target and a carry map,
 * and pairs each source edit with one target edit or one note, so that leftovers on either side
 * are reported too.
 */
#include "freemodestate.h"

#include "qcommandalim.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"
#include "qnamedplaces.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QHash>

#include <algorithm>

namespace testsupport {

// Orders by line before needle, although the members are initialised and printed with the needle
// first. Walking a map of places therefore goes through a type line by line, and two candidates on
// one line come lower needle first, which decides ties in carriedByMap.
bool CommandPlace::operator<(const CommandPlace &o) const
{
    return std::tie(feeder, type, line, needle) < std::tie(o.feeder, o.type, o.line, o.needle);
}

bool CommandPlace::operator==(const CommandPlace &o) const
{
    return feeder == o.feeder && type == o.type && needle == o.needle && line == o.line;
}

QString CommandPlace::text() const
{
    return QStringLiteral("%1 %2 at (%3, %4)")
        .arg(feeder ? QStringLiteral("feeder") : QStringLiteral("point"))
        .arg(type)
        .arg(needle)
        .arg(line);
}

// Runs the same loop for points and then feeders. The lists give each place as a (line, needle)
// pair, while the lookups and CommandPlace take the needle first, hence second before first. The
// result holds the pointers the set handed out, so the set must stay alive and unchanged while the
// map is in use.
PlacedCommands placedCommands(const QCommand &set)
{
    PlacedCommands out;
    for (bool feeder : {false, true})
        for (int t : feeder ? set.listCommandFeedersId() : set.listCommandPointsId())
            for (const auto &ln : feeder ? set.listCommandFeeder(t) : set.listCommandPoint(t))
                if (const QCommandDevice *d = feeder ? set.refCommandFeeder(t, ln.second, ln.first)
                                                     : set.refCommandPoint(t, ln.second, ln.first))
                    out.emplace(CommandPlace{feeder, t, ln.second, ln.first}, d);
    return out;
}

// Turns a command into "name=value" strings, one for each field, sub-place and option. fieldDiff,
// wholeKey and linesContent build on this list, so a field left out here goes unseen in the texts
// they produce. Each entry needs its name before the first equals sign, because the readers split
// there.
QStringList commandFields(const QCommandDevice &d)
{
    QStringList out;
// The macro makes the label from the member's own name, so label and value can't drift apart. The
// cast to int lets enums and flags print in the same form as numbers.
#define FIELD(f) out << QStringLiteral(#f "=%1").arg(int(d.f))
    FIELD(cmdKind); FIELD(type); FIELD(userFlag); FIELD(change); FIELD(pointKind); FIELD(deviceType);
    FIELD(deviceNumber); FIELD(kind); FIELD(mode); FIELD(variant); FIELD(feed); FIELD(number); FIELD(value);
    FIELD(value0); FIELD(value1); FIELD(value2); FIELD(value3); FIELD(valueSelector); FIELD(secondValue);
    FIELD(side); FIELD(guideKind); FIELD(quotaKind); FIELD(line); FIELD(needle); FIELD(originLine);
    FIELD(originNeedle); FIELD(refLine); FIELD(refNeedle); FIELD(refLine2); FIELD(refNeedle2); FIELD(numberCopy);
    FIELD(valueCopy); FIELD(linkLine); FIELD(linkNeedle); FIELD(linkedGuide); FIELD(linkA); FIELD(linkB);
    FIELD(nextLine); FIELD(nextNeedle); FIELD(formerLine); FIELD(formerNeedle); FIELD(masterNumber);
    FIELD(masterLine); FIELD(masterNeedle); FIELD(slaveMasterLine); FIELD(slaveMasterNeedle); FIELD(guide);
    FIELD(guideFeed); FIELD(clampSpare); FIELD(guideSpare); FIELD(hasPos2); FIELD(line2); FIELD(needle2);
    FIELD(hasPos3); FIELD(line3); FIELD(needle3); FIELD(hasSlavePos2); FIELD(slaveLine2); FIELD(slaveNeedle2);
#undef FIELD
    // Sub-places go out as one entry with needle and line together, so a moved clamp shows as one
    // difference instead of two.
    auto sub = [&out](const char *name, int needle, int line) {
        out << QStringLiteral("%1=(%2, %3)").arg(QLatin1String(name)).arg(needle).arg(line);
    };
    sub("clampOpen", d.getAgoPzAp(), d.getLinePzAp());
    sub("clampClose", d.getAgoPzCh(), d.getLinePzCh());
    sub("feederExit", d.getAgoAliExi(), d.getLineAliExi());
    sub("motorEntry", d.getAgoMotEnt(), d.getLineMotEnt());
    sub("motorExit", d.getAgoMotExi(), d.getLineMotExi());
    sub("slaveClampOpen", d.getManualSlaveAgoPinAp(), d.getManualSlaveLinePinAp());
    sub("slaveClampClose", d.getManualSlaveAgoPinCh(), d.getManualSlaveLinePinCh());
    sub("slaveFeederExit", d.getManualSlaveAgoAliEx(), d.getManualSlaveLineAliEx());
    // Options are listed as they are present, so two commands may give lists of different length.
    // fieldDiff copes with that by matching on names, not on positions.
    for (auto it = d.options().cbegin(); it != d.options().cend(); ++it)
        out << QStringLiteral("option%1=%2").arg(it.key()).arg(it.value());
    return out;
}

// Joins the fields into one string that serves both as the text of a message and as the key by
// which carriedKey and placedSteps compare commands.
QString wholeKey(const QCommandDevice &d)
{
    return commandFields(d).join(QLatin1Char(' '));
}

// Matches the two field lists by name and lists the differing ones, such as "userFlag 0->2". A
// name found on one side alone, as an option can be, shows a dash for the other side.
QString fieldDiff(const QCommandDevice &was, const QCommandDevice &is)
{
    auto byName = [](const QStringList &fields) {
        QMap<QString, QString> m;
        for (const QString &f : fields) {
            const int eq = f.indexOf(QLatin1Char('='));
            m.insert(f.left(eq), f.mid(eq + 1));
        }
        return m;
    };
    const QMap<QString, QString> a = byName(commandFields(was));
    const QMap<QString, QString> b = byName(commandFields(is));
    QStringList out;
    QStringList names = a.keys() + b.keys();
    // The names of both sides are joined, so an option that was added or one that was dropped is
    // seen. Without removing duplicates, a differing field found on both sides would be printed
    // twice.
    names.removeDuplicates();
    for (const QString &n : std::as_const(names))
        if (a.value(n, QStringLiteral("-")) != b.value(n, QStringLiteral("-")))
            out << QStringLiteral("%1 %2->%3").arg(n, a.value(n, QStringLiteral("-")), b.value(n, QStringLiteral("-")));
    return out.join(QStringLiteral(", "));
}

// Takes the live state: the commands and set-up come from the work document itself and the records
// from its free mode. The references are followed unchecked, so the document must have its
// commands, free mode and set-up in place.
FreeState FreeState::ofWork(QProjectDoc &work)
{
    FreeState s;
    s.commands = *work.refCommands();
    const QProjectFreeMode &fm = *work.refFreeMode();
    s.moved = fm.movedGenerated;
    s.deleted = fm.deletedGenerated;
    s.modified = fm.modifiedGenerated;
    s.setup = *work.refProjectGuiSetup();
    return s;
}

// Takes the state as the free mode has stored it. The commands and set-up come from its own
// members instead of the work document, while the records come from the same three members ofWork
// reads.
FreeState FreeState::ofCommitted(const QProjectFreeMode &fm)
{
    FreeState s;
    s.commands = fm.freeCommands;
    s.moved = fm.movedGenerated;
    s.deleted = fm.deletedGenerated;
    s.modified = fm.modifiedGenerated;
    s.setup = fm.guiSetup;
    return s;
}

// Compares the sets place by place and reports what was lost, changed or added outside the places
// named accepts. filled accepts the places the operation put something into, where a reference may
// now point. With records false, the three record sets are left out. An empty result means nothing
// else changed.
QString changedApart(const FreeState &before, const FreeState &after, const PlaceTest &named,
                     const PlaceTest &filled, bool records)
{
    QStringList out;
    // Holds references, not copies, so the address test in the loop can tell which set a pair
    // stands for.
    struct Pair
    {
        const QCommand &was;
        const QCommand &is;
        const char *what;
    };
    const Pair pairs[] = {{before.commands, after.commands, "command"},
                          {before.moved, after.moved, "moved record"},
                          {before.deleted, after.deleted, "deleted record"},
                          {before.modified, after.modified, "modified record"}};
    for (const Pair &p : pairs) {
        // The pair of live commands is recognised by the address of its set. Only that pair is
        // compared when the caller does not want the records.
        if (!records && &p.was != &before.commands)
            continue;
        const PlacedCommands was = placedCommands(p.was);
        const PlacedCommands is = placedCommands(p.is);
        const QString what = QLatin1String(p.what);
        for (const auto &entry : was) {
            const CommandPlace &w = entry.first;
            const QCommandDevice *d = entry.second;
            Q_UNUSED(d);
            if (named(w.at()))
                continue;
            const auto it = is.find(w);
            if (it == is.end()) {
                out << QStringLiteral("%1 %2 gone: %3").arg(what, w.text(), wholeKey(*d));
                continue;
            }
            if (*d == *it->second)
                continue;
            // Copies are needed because the fields that may follow the operation are cleared below
            // before the final comparison, and the sets themselves are const.
            QCommandDevice a(*d), b(*it->second);
            // Each side is read with its own set-up, since the places a command names are worked
            // out with the help of the guide set-up.
            const QList<QNamedPlaces::Place> fieldsWas = QNamedPlaces::of(*d, w.feeder, w.type, &before.setup);
            const QList<QNamedPlaces::Place> fieldsIs = QNamedPlaces::of(*it->second, w.feeder, w.type, &after.setup);
            auto valueOf = [](const QList<QNamedPlaces::Place> &fields, QNamedPlaces::Field f) {
                for (const QNamedPlaces::Place &m : fields)
                    if (m.field == f)
                        return QPoint(m.needle, m.line);
                // The pair (-1, -1) means the field names no place on that side. The check in
                // follow lets it pass, so a reference may be dropped or newly gained.
                return QPoint(-1, -1);
            };
            // A field naming a place the operation named, before or after.
            auto follow = [&](const QNamedPlaces::Place &n, const QList<QNamedPlaces::Place> &other) {
                // A field that names an untouched place gets no allowance: it stays in both copies
                // and any change to it is reported by the comparison at the end.
                if (!named(QPoint(n.needle, n.line)))
                    return;
                const QPoint then = valueOf(other, n.field);
                // Suppose a field named (4, 10), a named place, and now names (6, 10). That passes
                // if (6, 10) is filled or itself named. Otherwise the field is reported here, as
                // its reference went somewhere the operation did not touch.
                if (then != QPoint(-1, -1) && then != QPoint(n.needle, n.line) && !filled(then) && !named(then))
                    out << QStringLiteral("%1 %2: field %3 is (%4, %5) and (%6, %7), a place the operation did not fill")
                               .arg(what, w.text())
                               .arg(int(n.field))
                               .arg(n.needle)
                               .arg(n.line)
                               .arg(then.x())
                               .arg(then.y());
                // Clearing the field in both copies keeps an allowed change, or one just reported,
                // from showing up again as a changed command.
                QNamedPlaces::clear(a, n.field);
                QNamedPlaces::clear(b, n.field);
            };
            // Both directions are needed. This pass finds fields that named a touched place
            // before, the next one those that name a touched place now but named another or none
            // before.
            for (const QNamedPlaces::Place &n : fieldsWas)
                follow(n, fieldsIs);
            for (const QNamedPlaces::Place &n : fieldsIs)
                follow(n, fieldsWas);
            // What still differs here is a change the operation's places do not explain, so the
            // text shows the cleared copies and leaves out the fields already dealt with.
            if (!(a == b))
                out << QStringLiteral("%1 %2 changed: %3").arg(what, w.text(), fieldDiff(a, b));
        }
        // The loop above walks the old places and can't see new ones, so commands present only
        // afterwards are looked for separately.
        for (const auto &[w, d] : is)
            if (!named(w.at()) && !was.count(w))
                out << QStringLiteral("%1 %2 added: %3").arg(what, w.text(), wholeKey(*d));
    }
    return out.join(QStringLiteral("\n  "));
}

// Convenience form for callers that hold the places as sets. The sets are captured by reference,
// which is enough because both tests are used up within this call.
QString changedApart(const FreeState &before, const FreeState &after, const QSet<QPoint> &named,
                     const QSet<QPoint> &filled)
{
    return changedApart(
        before, after, [&named](QPoint p) { return named.contains(p); },
        [&filled](QPoint p) { return filled.contains(p); });
}

// Orders by kind first, so in a map the strips (kind 2) come before the step commands (kind 3).
bool StepPlace::operator<(const StepPlace &o) const
{
    return std::tie(kind, type, step) < std::tie(o.kind, o.type, o.step);
}

bool StepPlace::operator==(const StepPlace &o) const
{
    return kind == o.kind && type == o.type && step == o.step;
}

QString StepPlace::text() const
{
    return QStringLiteral("%1 %2 at step %3").arg(kind == 2 ? QStringLiteral("strip") : QStringLiteral("step command")).arg(type).arg(step);
}

namespace {

// Takes the two option lookups as functions, so that one helper serves both the motor and the
// feeder strips, which are separate classes.
QString optionsText(const std::function<bool(int)> &has, const std::function<int(int)> &value)
{
    // The options a strip carries: only the import's mark is read here.
    return has(QCommandDevice::OptImported) ? QStringLiteral(" option101=%1").arg(value(QCommandDevice::OptImported))
                                            : QString();
}

// Writes a motor strip as text so that two strips can be compared as strings. Whatever is not
// written here goes unnoticed by stepsChangedApart.
QString motorStripText(const QCommandMotMgl &m)
{
    QString out = QStringLiteral("userFlag=%1 change=%2 flags=%3").arg(m.userFlag).arg(m.change).arg(m.flags);
    for (int feed : m.listCadCyl())
        out += QStringLiteral(" quota%1=(%2, %3)").arg(feed).arg(m.getQuotaIni(feed)).arg(m.getQuotaFin(feed));
    // Offsets of zero are left out, which keeps the text short. A difference still shows, since a
    // value going from 0 to 4 adds an entry.
    for (int i = 0; i < 32; ++i)
        if (m.getOffsetCarCyl(i) != 0)
            out += QStringLiteral(" offset%1=%2").arg(i).arg(m.getOffsetCarCyl(i));
    return out + optionsText([&m](int id) { return m.hasCmdOption(id); }, [&m](int id) { return m.getCmdOption(id); });
}

// Does for a feeder strip what motorStripText does for a motor strip, with one entry for each
// feeder of each feed: its state and its three values.
QString feederStripText(const QCommandAlim &a)
{
    QString out = QStringLiteral("userFlag=%1 change=%2 flags=%3").arg(a.userFlag).arg(a.change).arg(a.flags);
    for (int feed : a.listCad())
        for (int feeder : a.listAlim(feed))
            out += QStringLiteral(" feeder%1.%2=%3(%4, %5, %6)")
                       .arg(feed)
                       .arg(feeder)
                       .arg(a.isStatusWork(feed, feeder) ? QStringLiteral("work") : QStringLiteral("relax"))
                       .arg(a.getValueIni(feed, feeder))
                       .arg(a.getValueFin(feed, feeder))
                       .arg(a.getValue3(feed, feeder));
    return out + optionsText([&a](int id) { return a.hasCmdOption(id); }, [&a](int id) { return a.getCmdOption(id); });
}

} // namespace

// Gathers step commands and strips in one map under kinds 3 and 2, the numbers the carry notes use
// as families for them. The kind keeps a strip and a step command of equal type and step apart.
// The texts are built here, so the map does not depend on the set afterwards.
std::map<StepPlace, QString> placedSteps(const QCommand &set)
{
    std::map<StepPlace, QString> out;
    for (int k : set.listCommandStepsId())
        for (int s : set.listCommandStep(k))
            if (const QCommandDevice *d = set.refCommandStep(k, s))
                out.emplace(StepPlace{3, k, s}, wholeKey(*d));
    for (int id : set.listCommandStripsId())
        for (int s : set.listCommandStrip(id)) {
            // Strip id 0 is the motor strip, with a lookup by step alone and a class of its own.
            // The other ids are feeder strips, looked up by id and step.
            if (id == 0) {
                if (const QCommandMotMgl *m = set.refCommandStrip(s))
                    out.emplace(StepPlace{2, 0, s}, motorStripText(*m));
            } else if (const QCommandAlim *a = set.refCommandStrip(id, s)) {
                out.emplace(StepPlace{2, id, s}, feederStripText(*a));
            }
        }
    return out;
}

// The counterpart of changedApart for step commands and strips. It compares the finished texts,
// goes through the live commands and all three record sets, and makes no allowance for fields that
// name places: a place is either named, and skipped, or must be unchanged.
QString stepsChangedApart(const FreeState &before, const FreeState &after, const StepTest &named)
{
    QStringList out;
    const std::pair<const QCommand *, const QCommand *> sets[] = {{&before.commands, &after.commands},
                                                                  {&before.moved, &after.moved},
                                                                  {&before.deleted, &after.deleted},
                                                                  {&before.modified, &after.modified}};
    // Runs parallel to sets, so the two arrays must keep the same order and length. The live
    // commands get an empty prefix because the place's own text already says what it is.
    const char *names[] = {"", "moved record ", "deleted record ", "modified record "};
    for (int i = 0; i < 4; ++i) {
        const std::map<StepPlace, QString> was = placedSteps(*sets[i].first);
        const std::map<StepPlace, QString> is = placedSteps(*sets[i].second);
        for (const auto &[w, text] : was) {
            if (named(w))
                continue;
            const auto it = is.find(w);
            if (it == is.end())
                out << QStringLiteral("%1%2 gone: %3").arg(QLatin1String(names[i]), w.text(), text);
            else if (it->second != text)
                out << QStringLiteral("%1%2 changed: %3 -> %4").arg(QLatin1String(names[i]), w.text(), text, it->second);
        }
        for (const auto &[w, text] : is)
            if (!named(w) && !was.count(w))
                out << QStringLiteral("%1%2 added: %3").arg(QLatin1String(names[i]), w.text(), text);
    }
    return out.join(QStringLiteral("\n  "));
}

// Gives one string for each feed and guide, with the place and its content together, so setupDiff
// can compare whole strings.
QStringList setupEntries(const QProjectGuiSetup &setup)
{
    QStringList out;
    for (int feed : setup.listGuiSetupCads())
        for (int guide : setup.listGuiSetupGuis(feed)) {
            const int type = setup.getGuiAlimTipo(feed, guide);
            // A feeder number is asked for only when the guide has a feeder type. With type 0 the
            // number is printed as 0 without a lookup.
            out << QStringLiteral("(%1, %2): clamp %3, feeder type %4 number %5")
                       .arg(feed)
                       .arg(guide)
                       .arg(setup.getGuiPinza(feed, guide))
                       .arg(type)
                       .arg(type ? setup.getGuiAlim(feed, guide, type) : 0);
        }
    return out;
}

// Compares the entries as whole strings, so a guide whose clamp changed appears twice: its old
// entry with a minus and its new one with a plus. Equal set-ups give an empty string.
QString setupDiff(const QProjectGuiSetup &was, const QProjectGuiSetup &is)
{
    const QStringList a = setupEntries(was);
    const QStringList b = setupEntries(is);
    QStringList out;
    for (const QString &e : a)
        if (!b.contains(e))
            out << QStringLiteral("-") + e;
    for (const QString &e : b)
        if (!a.contains(e))
            out << QStringLiteral("+") + e;
    return out.join(QStringLiteral("; "));
}

// Shifts a place sideways around a cylinder of the given number of needles. Each whole turn passed
// moves the place by feeds lines, and the resulting needle lies between 0 and needles - 1.
QPoint shiftedPlace(QPoint from, int offset, int needles, int feeds)
{
    // Without needles there is no turn to wrap around, and the division below would be by zero, so
    // the place is returned as it came.
    if (needles < 1)
        return from;
    const qint64 n = qint64(from.x()) + offset;
    // Whole turns, rounded toward minus infinity.
    const qint64 turns = n >= 0 ? n / needles : -((-n + needles - 1) / needles);
    return QPoint(int(n - turns * needles), int(from.y() + turns * feeds));
}

namespace {

// A command as a carry takes it along: every field but its place, the
// places it records (where it stood, where its counterpart stood) and the
// places it names, which follow their partners.
QString carriedKey(const QCommandDevice &d, bool feeder, int type, const QProjectGuiSetup *setup, bool value = true)
{
    QCommandDevice c(d);
    // The named places are looked up on the original and cleared on the copy, so clearing one
    // field can't affect which others are found.
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(d, feeder, type, setup))
        QNamedPlaces::clear(c, p.field);
    // Fixed values replace the place and the records, so two commands that differ only in where
    // they stand give the same key.
    c.needle = c.line = 0;
    c.refLine = c.refNeedle = c.refLine2 = c.refNeedle2 = -1;
    c.formerLine = c.formerNeedle = -1;
    // The value is dropped on request. carriedByMap does so for step commands of type 0 after a
    // change of size, where the speed may differ.
    if (!value)
        c.value = 0;
    return wholeKey(c);
}

// Reduces the named places to the set of fields that hold one, without the places themselves. The
// caller can then test that a carried edit still names something in each field, wherever it now
// points.
QSet<int> namedFields(const QCommandDevice &d, bool feeder, int type, const QProjectGuiSetup *setup)
{
    QSet<int> out;
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(d, feeder, type, setup))
        out.insert(int(p.field));
    return out;
}

QString noteText(const QFreeCarryNote &n)
{
    return QStringLiteral("note family %1 type %2 at (%3, %4) change %5 reason %6")
        .arg(n.family)
        .arg(n.type)
        .arg(n.needle)
        .arg(n.line)
        .arg(n.change)
        .arg(n.reason);
}

constexpr int kProbes = 5; // a regenerated counterpart is looked for this many needles either way

// Two commands stand for the same device (a clamp of the same side too:
// a guide's opening field names an opening clamp).
bool sameDevice(const QCommandDevice &a, const QCommandDevice &b, bool feeder, int type)
{
    if (feeder)
        return a.deviceNumber == b.deviceNumber;
    return a.deviceNumber == b.deviceNumber && a.kind == b.kind && a.mode == b.mode && a.variant == b.variant
           && (type != 3 || a.side == b.side);
}

// After a carry, every field of a carried edit names what became of the
// command it named: an edit's own place in the target, a generated one's
// regenerated counterpart (its device, near where the map puts its place).
QStringList namedCounterparts(const QProjectFreeMode &S, const QProjectFreeMode &T, const QFreeCarryMap &map,
                              const QList<QPair<CommandPlace, CommandPlace>> &matched)
{
    QStringList out;
    // Looks up what a named place refers to and reports the type found. A point's type is known
    // from the place. A feeder place may leave the type open, so the feeder types are tried in
    // list order and the first one standing there is taken.
    auto findIn = [](const QCommand &set, const QNamedPlaces::Place &p, QPoint at, int *typeOut) -> const QCommandDevice * {
        if (!p.feeder) {
            *typeOut = p.type;
            return set.refCommandPoint(p.type, at.x(), at.y());
        }
        for (int t : set.listCommandFeedersId())
            if (p.type == QNamedPlaces::AnyFeeder || p.type == t)
                if (const QCommandDevice *d = set.refCommandFeeder(t, at.x(), at.y())) {
                    *typeOut = t;
                    return d;
                }
        return nullptr;
    };
    for (const auto &[w, at] : matched) {
        const QCommandDevice *d = w.feeder ? S.freeCommands.refCommandFeeder(w.type, w.needle, w.line)
                                           : S.freeCommands.refCommandPoint(w.type, w.needle, w.line);
        const QCommandDevice *c = at.feeder ? T.freeCommands.refCommandFeeder(at.type, at.needle, at.line)
                                            : T.freeCommands.refCommandPoint(at.type, at.needle, at.line);
        // A lookup that fails on either side leaves nothing to compare, so the pair is passed
        // over.
        if (!d || !c)
            continue;
        const QList<QNamedPlaces::Place> now = QNamedPlaces::of(*c, at.feeder, at.type, &T.guiSetup);
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*d, w.feeder, w.type, &S.guiSetup)) {
            int namedType = -1;
            const QCommandDevice *x = findIn(S.freeCommands, p, QPoint(p.needle, p.line), &namedType);
            if (!x)
                continue; // it named nothing: the check judges that
            // Stays at (-1, -1) when the carried edit no longer has this field, so a lost
            // reference shows in the message as that pair.
            QPoint is(-1, -1);
            for (const QNamedPlaces::Place &q : now)
                if (q.field == p.field)
                    is = QPoint(q.needle, q.line);
            const QString field = QNamedPlaces::fieldName(p.field);
            const QString edit = QStringLiteral("the carried edit %1 (now %2)").arg(w.text(), at.text());
            // A userFlag of 2 marks an edit by the user, as opposed to a generated command. The
            // two cases are judged differently, because an edit's new place is known exactly while
            // a regenerated command may have moved a little.
            if (x->userFlag == 2) {
                // An edit: where it went, when the carry took it along.
                const CommandPlace from{p.feeder, namedType, p.needle, p.line};
                // An edit that is not among the matched pairs, for example because a note took it,
                // gives no place to compare with, so nothing is reported for it here.
                for (const auto &m : matched)
                    if (m.first == from && is != m.second.at())
                        out << QStringLiteral("%1 names as %2 (%3, %4), not (%5, %6), where the edit it named (%7, %8) went")
                                   .arg(edit, field).arg(is.x()).arg(is.y()).arg(m.second.needle).arg(m.second.line)
                                   .arg(p.needle).arg(p.line);
                continue;
            }
            // A generated command: one of its device regenerated near the
            // place the map gives, when there is one.
            const int L2 = map.line(p.line);
            const int n2 = map.needle(p.needle);
            QList<QPoint> candidates;
            // Covers the same needles as withinProbes in carriedByMap: with a mapped needle of 20
            // it tries 15 to 24. Needles below zero are skipped in the lookup.
            for (int n = n2 - kProbes; n < n2 + kProbes; ++n) {
                int t = -1;
                const QCommandDevice *y = n >= 0 ? findIn(T.freeCommands, p, QPoint(n, L2), &t) : nullptr;
                // Edits in the target are ruled out, since the counterpart of a generated command
                // must itself be generated. Type and device must agree as well, as another command
                // may stand within the probes.
                if (y && y->userFlag != 2 && t == namedType && sameDevice(*x, *y, p.feeder, namedType))
                    candidates << QPoint(n, L2);
            }
            // With several candidates, a reference to any one of them is accepted. With none, the
            // device was not regenerated nearby and there is nothing to hold the reference
            // against.
            if (!candidates.isEmpty() && !candidates.contains(is))
                out << QStringLiteral("%1 names as %2 (%3, %4), not the counterpart of (%5, %6) the carry regenerated "
                                      "near (%7, %8)")
                           .arg(edit, field).arg(is.x()).arg(is.y()).arg(p.needle).arg(p.line).arg(n2).arg(L2);
        }
    }
    return out;
}

} // namespace

// Builds the three lookups that translate source places into target places: one for commands, one
// for places named by a field and one for steps. placed is the list of pairs that carriedByMap
// fills in.
QFreeFaultMap carryFaultMap(const CarriedPlaces &placed, const QFreeCarryMap &map)
{
    // Succeeds only for a command that was matched, and then overwrites at with its new place. On
    // false, at is left as it was. The functions capture copies, so they stay usable after the
    // arguments of carryFaultMap are gone.
    auto commands = [placed](bool feeder, int type, QPoint &at) {
        for (const auto &m : placed)
            if (m.first.feeder == feeder && m.first.type == type && m.first.at() == at) {
                at = m.second.at();
                return true;
            }
        return false;
    };
    // Unlike the lookup of commands, this one has an answer for each place: where no matched edit
    // stood there, the map's own needle and line are used. A feeder place of open type matches an
    // edit of any feeder type.
    auto places = [placed, map](bool feeder, int type, QPoint at) {
        for (const auto &m : placed)
            if (m.first.feeder == feeder && (m.first.type == type || (feeder && type == QNamedPlaces::AnyFeeder))
                && m.first.at() == at)
                return m.second.at();
        return QPoint(map.needle(at.x()), map.line(at.y()));
    };
    auto steps = [map](int s) { return map.step(s); };
    return QFreeFaultMap(commands, places, steps);
}

// Checks a finished carry from source S to target T. Each user edit and deletion of the source
// must be found where the map puts it or be named by a note, and the target must hold none beyond
// those. Matches are taken out of pools as they are found, so what remains at the end is
// unexplained. The matched points and feeders go to placed when it is given. An empty result means
// the carry passed.
QString carriedByMap(const QProjectFreeMode &S, const QProjectFreeMode &T, const QFreeCarryMap &map, CarriedPlaces *placed)
{
    CarriedPlaces matched;
    QStringList out;
    // A working copy, because notes are removed from it as they account for edits. Those left over
    // are examined at the end.
    QList<QFreeCarryNote> notes = T.carryNotes;
    // Each note names one edit or deletion of the source.
    for (int i = 0; i < notes.size(); ++i)
        for (int j = i + 1; j < notes.size(); ++j)
            if (notes[i].family == notes[j].family && notes[i].type == notes[j].type
                && notes[i].needle == notes[j].needle && notes[i].line == notes[j].line
                && notes[i].change == notes[j].change)
                out << QStringLiteral("two notes name one edit: ") + noteText(notes[j]);
    // Removes the matching note when it finds one, so one note can excuse one edit only. Because
    // of this side effect, its position in the conditions below matters: it must come after the
    // tests that decide whether the edit counts at all.
    auto takeNote = [&notes](int family, int type, int needle, int line, int change) {
        for (int i = 0; i < notes.size(); ++i)
            if (notes[i].family == family && notes[i].type == type && notes[i].needle == needle
                && notes[i].line == line && notes[i].change == change) {
                notes.removeAt(i);
                return true;
            }
        return false;
    };

    const PlacedCommands targetAll = placedCommands(T.freeCommands);
    // The target's edits not yet claimed by a source edit.
    std::map<CommandPlace, const QCommandDevice *> pool;
    for (const auto &[w, d] : targetAll)
        if (d->userFlag == 2)
            pool.emplace(w, d);
    // The three record pools shrink in the same way as the pool of edits. A record still in its
    // pool at the end belongs to no carried edit or deletion.
    PlacedCommands movedPool = placedCommands(T.movedGenerated);
    PlacedCommands modifiedPool = placedCommands(T.modifiedGenerated);
    PlacedCommands deletedPool = placedCommands(T.deletedGenerated);
    auto distance = [](int a, int b) { return std::abs(a - b); };
    // The search for a counterpart probes five needles from the mapped one
    // upward (that one included) and five below it: a counterpart five
    // needles below was found by the carry and refused here.
    auto withinProbes = [](int at, int mapped) {
        // With a mapped needle of 20, needles 15 to 24 pass and 25 does not.
        return at >= mapped ? at - mapped < kProbes : mapped - at <= kProbes;
    };

    // Points and feeders.
    for (const auto &entry : placedCommands(S.freeCommands)) {
        const CommandPlace &w = entry.first;
        const QCommandDevice *d = entry.second;
        Q_UNUSED(d);
        if (d->userFlag != 2)
            continue;
        // The family numbers of the notes: 6 stands for a feeder and 1 for a point.
        const int family = w.feeder ? 6 : 1;
        if (takeNote(family, w.type, w.needle, w.line, d->change))
            continue;
        const QString edit = QStringLiteral("the edit %1 (change %2)").arg(w.text()).arg(d->change);
        // Asked after the notes, because an edit on a dropped line is in order once a note names
        // it. Without a note it has vanished silently.
        if (map.lineDeleted(w.line)) {
            out << edit + QStringLiteral(" stood on lines the carry dropped, and no note names it");
            continue;
        }
        const int L2 = map.line(w.line);
        const int n2 = map.needle(w.needle);
        // The key is made with the source's set-up, and those of the candidates with the target's,
        // since the set-up has a part in which fields count as naming a place.
        const QString key = carriedKey(*d, w.feeder, w.type, &S.guiSetup);
        const QSet<int> fields = namedFields(*d, w.feeder, w.type, &S.guiSetup);
        // Where it may stand: a laid or moved one where the map puts it (a
        // new size: the nearest free needle of the line), a changed one on
        // its counterpart within the probes.
        auto fits = [&](const CommandPlace &c) {
            if (c.feeder != w.feeder || c.type != w.type || c.line != L2)
                return false;
            // Change 3 marks a changed generated command, which follows its regenerated
            // counterpart and so may be a few needles off. The other kinds must be on the exact
            // needle, unless a new size allows any needle of the line.
            if (d->change == 3)
                return withinProbes(c.needle, n2);
            return map.kind() == QFreeCarryMap::NewSize || c.needle == n2;
        };
        auto best = pool.end();
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (!fits(it->first) || it->second->change != d->change
                || carriedKey(*it->second, w.feeder, w.type, &T.guiSetup) != key)
                continue;
            // The nearest candidate wins. The comparison is strict and the pool runs by rising
            // needle, so with a mapped needle of 20 and candidates at 18 and 22, the one at 18 is
            // kept.
            if (best == pool.end() || distance(it->first.needle, n2) < distance(best->first.needle, n2))
                best = it;
        }
        if (best == pool.end()) {
            out << edit + QStringLiteral(" is neither at line %1 near needle %2 nor in a note").arg(L2).arg(n2);
            continue;
        }
        // The place is copied before the erase, which makes the iterator and the key it refers to
        // invalid. The command pointer stays usable, as it refers to the target's set and not to
        // the pool.
        const CommandPlace at = best->first;
        const QCommandDevice *c = best->second;
        pool.erase(best);
        matched << qMakePair(w, at);
        // Each place it named it names again (the carry may name a partner's
        // back-link it did not hold, as a guide's slave copy's).
        if (!namedFields(*c, w.feeder, w.type, &T.guiSetup).contains(fields))
            out << edit + QStringLiteral(" names fewer places at %1: %2").arg(at.text(), fieldDiff(*d, *c));
        // Its record: a moved one's where its counterpart went, a changed
        // one's at its own place.
        if (d->change == 2) {
            // The place of the record is taken from the former fields when both are set, and from
            // the reference fields otherwise. The same choice is made on both sides, so each edit
            // leads to its own record.
            const QPoint was = d->formerNeedle >= 0 && d->formerLine >= 0 ? QPoint(d->formerNeedle, d->formerLine)
                                                                            : QPoint(d->refNeedle, d->refLine);
            const QPoint is = c->formerNeedle >= 0 && c->formerLine >= 0 ? QPoint(c->formerNeedle, c->formerLine)
                                                                           : QPoint(c->refNeedle, c->refLine);
            const CommandPlace from{w.feeder, w.type, was.x(), was.y()};
            const CommandPlace to{w.feeder, w.type, is.x(), is.y()};
            const auto src = placedCommands(S.movedGenerated);
            const auto r = movedPool.find(to);
            // The order of these tests matters: they establish that both records exist before the
            // third branch follows the iterator and calls at(), which would throw on a missing
            // key.
            if (!src.count(from))
                out << edit + QStringLiteral(" was carried without the record of its counterpart");
            else if (r == movedPool.end())
                out << edit + QStringLiteral(" at %1 names no record at (%2, %3)").arg(at.text()).arg(is.x()).arg(is.y());
            else if (to.line != map.line(from.line) || !withinProbes(to.needle, map.needle(from.needle))
                     || carriedKey(*r->second, w.feeder, w.type, &T.guiSetup)
                            != carriedKey(*src.at(from), w.feeder, w.type, &S.guiSetup))
                out << edit + QStringLiteral(" has its record at %1, not the one of %2 where the map puts it")
                                  .arg(to.text(), from.text());
            else
                movedPool.erase(r);
        } else if (d->change == 3) {
            // A changed command keeps its record under its own place, so the source is searched at
            // w and the target at the place where the edit was found.
            const auto src = placedCommands(S.modifiedGenerated);
            const auto r = modifiedPool.find(at);
            if (!src.count(w) || r == modifiedPool.end()
                || carriedKey(*r->second, w.feeder, w.type, &T.guiSetup)
                       != carriedKey(*src.at(w), w.feeder, w.type, &S.guiSetup))
                out << edit + QStringLiteral(" at %1 has not its record of the changed command").arg(at.text());
            else
                modifiedPool.erase(r);
        }
    }
    // Each source edit has taken its partner out by now, so an edit still in the pool came from
    // nowhere.
    for (const auto &[w, d] : pool)
        out << QStringLiteral("an edit the source did not hold: %1 %2").arg(w.text(), wholeKey(*d));
    // This has to wait until the loop is over: an edit may name another that is matched later, and
    // its new place is known only from the full list.
    out << namedCounterparts(S, T, map, matched);
    if (placed)
        *placed = matched;
    for (const auto &[w, d] : movedPool)
        out << QStringLiteral("a moved record no carried edit names: %1").arg(w.text());
    for (const auto &[w, d] : modifiedPool)
        out << QStringLiteral("a changed record no carried edit names: %1").arg(w.text());

    // The generated commands the user deleted stay deleted near where the
    // map puts them, or a note names them; on lines the carry dropped there
    // is nothing to delete.
    for (const auto &entry : placedCommands(S.deletedGenerated)) {
        const CommandPlace &w = entry.first;
        const QCommandDevice *d = entry.second;
        Q_UNUSED(d);
        // A dropped line settles the matter before the notes are asked, so a note about such a
        // deletion stays in the list. The last loop accepts it there, because the source does hold
        // that deletion. The change value 0 stands for a deletion in a note.
        if (map.lineDeleted(w.line) || takeNote(w.feeder ? 6 : 1, w.type, w.needle, w.line, 0))
            continue;
        const int L2 = map.line(w.line);
        const int n2 = map.needle(w.needle);
        const QString key = carriedKey(*d, w.feeder, w.type, &S.guiSetup);
        auto best = deletedPool.end();
        // Chosen like an edit's partner: same line, within the probes, same key and nearest
        // needle. Taking the record out afterwards keeps two source deletions from sharing one.
        for (auto it = deletedPool.begin(); it != deletedPool.end(); ++it)
            if (it->first.feeder == w.feeder && it->first.type == w.type && it->first.line == L2
                && withinProbes(it->first.needle, n2)
                && carriedKey(*it->second, w.feeder, w.type, &T.guiSetup) == key
                && (best == deletedPool.end() || distance(it->first.needle, n2) < distance(best->first.needle, n2)))
                best = it;
        if (best == deletedPool.end())
            out << QStringLiteral("the deletion of %1 is neither near (%2, %3) nor in a note").arg(w.text()).arg(n2).arg(L2);
        else
            deletedPool.erase(best);
    }
    for (const auto &[w, d] : deletedPool)
        out << QStringLiteral("a deletion the source did not hold: %1").arg(w.text());

    // Step commands: where the map puts their step, or noted. A speed
    // follows a new diameter: its value is not compared there.
    QSet<QPair<int, int>> claimed;
    for (int k : S.freeCommands.listCommandStepsId())
        for (int s : S.freeCommands.listCommandStep(k)) {
            const QCommandDevice *d = S.freeCommands.refCommandStep(k, s);
            // A step command has no needle, so its notes carry -1 there and hold the step in the
            // line. The note is asked for last, so that one is used up only for a real edit.
            if (!d || d->userFlag != 2 || takeNote(3, k, -1, s, d->change))
                continue;
            const int s2 = map.step(s);
            const QCommandDevice *c = T.freeCommands.refCommandStep(k, s2);
            const bool value = !(k == 0 && map.kind() == QFreeCarryMap::NewSize);
            // Steps must match exactly, with no search around the mapped one. The test of claimed
            // matters when two source steps map to the same target step: the second is then
            // reported instead of passing on the strength of the first.
            if (map.stepDeleted(s) || !c || c->userFlag != 2 || c->change != d->change || claimed.contains({k, s2})
                || carriedKey(*c, false, k, nullptr, value) != carriedKey(*d, false, k, nullptr, value))
                out << QStringLiteral("the step edit %1 at step %2 is neither at step %3 nor in a note").arg(k).arg(s).arg(s2);
            else
                claimed.insert({k, s2});
        }
    // Goes the other way, from target to source, to find step edits that no source edit has
    // claimed.
    for (int k : T.freeCommands.listCommandStepsId())
        for (int s : T.freeCommands.listCommandStep(k)) {
            const QCommandDevice *c = T.freeCommands.refCommandStep(k, s);
            if (c && c->userFlag == 2 && !claimed.contains({k, s}))
                out << QStringLiteral("a step edit the source did not hold: %1 at step %2").arg(k).arg(s);
        }
    // A changed step command keeps its record where it went.
    for (const QPair<int, int> &c : std::as_const(claimed)) {
        const QCommandDevice *d = T.freeCommands.refCommandStep(c.first, c.second);
        if (d && d->change == 3 && !T.modifiedGenerated.refCommandStep(c.first, c.second))
            out << QStringLiteral("the changed step command %1 at step %2 has no record").arg(c.first).arg(c.second);
    }

    // Strips: where the map puts their step, with their marks and content
    // (a feeder strip may gain the feeders the set-up asks for), or noted.
    QSet<QPair<int, int>> claimedStrips;
    // Hides that motor and feeder strips are of different classes, so the loops below can treat
    // them alike. flag and change are written only when the strip exists, hence the zeros the
    // callers start with.
    auto stripOf = [](const QCommand &set, int id, int s, int *flag, int *change) {
        if (id == 0) {
            const QCommandMotMgl *m = set.refCommandStrip(s);
            if (m) {
                *flag = m->userFlag;
                *change = m->change;
            }
            return m != nullptr;
        }
        const QCommandAlim *a = set.refCommandStrip(id, s);
        if (a) {
            *flag = a->userFlag;
            *change = a->change;
        }
        return a != nullptr;
    };
    // Compares the content of two strips. A motor strip must have the same flags, the same feeds
    // and the same quotas for each of them.
    auto sameStrip = [](const QCommand &a, int sa, const QCommand &b, int sb, int id) {
        if (id == 0) {
            const QCommandMotMgl *x = a.refCommandStrip(sa);
            const QCommandMotMgl *y = b.refCommandStrip(sb);
            if (!x || !y || x->flags != y->flags || x->listCadCyl() != y->listCadCyl())
                return false;
            for (int f : x->listCadCyl())
                if (x->getQuotaIni(f) != y->getQuotaIni(f) || x->getQuotaFin(f) != y->getQuotaFin(f))
                    return false;
            return true;
        }
        const QCommandAlim *x = a.refCommandStrip(id, sa);
        const QCommandAlim *y = b.refCommandStrip(id, sb);
        if (!x || !y || x->flags != y->flags)
            return false;
        // Walks the feeders of the first strip only, so extra feeders in the second are accepted.
        // The source strip must therefore be passed first.
        for (int f : x->listCad())
            for (int n : x->listAlim(f))
                if (!y->hasAlim(f, n) || x->isStatusWork(f, n) != y->isStatusWork(f, n)
                    || x->getValueIni(f, n) != y->getValueIni(f, n) || x->getValueFin(f, n) != y->getValueFin(f, n)
                    || x->getValue3(f, n) != y->getValue3(f, n))
                    return false;
        return true;
    };
    for (int id : S.freeCommands.listCommandStripsId())
        for (int s : S.freeCommands.listCommandStrip(id)) {
            int flag = 0, change = 0;
            if (!stripOf(S.freeCommands, id, s, &flag, &change) || flag != 2 || takeNote(2, id, -1, s, change))
                continue;
            const int s2 = map.step(s);
            int flag2 = 0, change2 = 0;
            // The same demands as for a step command: an edit with the same change and content at
            // the mapped step, not yet claimed by another strip. stepDeleted is tested first, as a
            // dropped step can hold no counterpart.
            if (map.stepDeleted(s) || !stripOf(T.freeCommands, id, s2, &flag2, &change2) || flag2 != 2
                || change2 != change || claimedStrips.contains({id, s2}) || !sameStrip(S.freeCommands, s, T.freeCommands, s2, id))
                out << QStringLiteral("the strip edit %1 at step %2 is neither at step %3 nor in a note").arg(id).arg(s).arg(s2);
            else
                claimedStrips.insert({id, s2});
            // Only the existence of the record matters here. flag2 and change2 serve as places to
            // write to, their earlier values having been used already.
            if (change == 3 && !stripOf(T.modifiedGenerated, id, s2, &flag2, &change2) && !map.stepDeleted(s))
                out << QStringLiteral("the changed strip %1 at step %2 has no record").arg(id).arg(s2);
        }
    for (int id : T.freeCommands.listCommandStripsId())
        for (int s : T.freeCommands.listCommandStrip(id)) {
            int flag = 0, change = 0;
            if (stripOf(T.freeCommands, id, s, &flag, &change) && flag == 2 && !claimedStrips.contains({id, s}))
                out << QStringLiteral("a strip edit the source did not hold: %1 at step %2").arg(id).arg(s);
        }
    // A deleted generated step command or strip stays deleted where its
    // step went (after moved lines, where the regeneration put one again).
    for (int k : S.deletedGenerated.listCommandStepsId())
        for (int s : S.deletedGenerated.listCommandStep(k))
            if (!map.stepDeleted(s) && !map.movesLines() && !T.deletedGenerated.refCommandStep(k, map.step(s)))
                out << QStringLiteral("the deletion of step command %1 at step %2 is not carried").arg(k).arg(s);
    for (int id : S.deletedGenerated.listCommandStripsId())
        for (int s : S.deletedGenerated.listCommandStrip(id)) {
            int flag = 0, change = 0;
            // flag and change receive values that are not looked at, since the question is only
            // whether the target still has the deleted strip among its records.
            if (!map.stepDeleted(s) && !map.movesLines() && !stripOf(T.deletedGenerated, id, map.step(s), &flag, &change))
                out << QStringLiteral("the deletion of strip %1 at step %2 is not carried").arg(id).arg(s);
        }

    // What is left of the notes names an edit of a kind compared above, or
    // a strip, a sock or an association the source holds.
    for (const QFreeCarryNote &n : std::as_const(notes)) {
        // Starts at false, so a note of a family not handled below is reported as well.
        bool names = false;
        if (n.family == 1 || n.family == 6) {
            const bool feeder = n.family == 6;
            // A note with change 0 speaks of a deletion, so its command is looked up among the
            // deleted records and not among the live commands, where it no longer stands.
            const QCommand &set = n.change == 0 ? S.deletedGenerated : S.freeCommands;
            const QCommandDevice *d = feeder ? set.refCommandFeeder(n.type, n.needle, n.line)
                                             : set.refCommandPoint(n.type, n.needle, n.line);
            // For an edit the change must agree too: a note about a moved command does not fit a
            // command that was changed in place.
            names = d && (n.change == 0 || (d->userFlag == 2 && d->change == n.change));
        } else if (n.family == 3) {
            const QCommandDevice *d = S.freeCommands.refCommandStep(n.type, n.line);
            names = d && d->userFlag == 2 && d->change == n.change;
        } else if (n.family == 2) {
            names = S.freeCommands.listCommandStrip(n.type).contains(n.line);
        } else if (n.family == 4) {
            names = S.freeCommands.refCommandSock(n.type) != nullptr;
        } else if (n.family == 5) {
            // A step without an association reads as 0 here.
            names = S.listStepsAssociation().value(n.line, 0) == n.type;
        }
        if (!names)
            out << QStringLiteral("a note that names no edit of the source: ") + noteText(n);
    }
    return out.join(QStringLiteral("\n  "));
}

// Lists the commands on the given lines as sorted text, so the content of two stretches can be
// compared even when one lies lineShift lines further on. Fields named in skip are left out by
// exact name.
QStringList linesContent(const QCommand &set, const QSet<int> &lines, int lineShift, const QStringList &skip)
{
    QStringList out;
    for (const auto &entry : placedCommands(set)) {
        const CommandPlace &w = entry.first;
        const QCommandDevice *d = entry.second;
        Q_UNUSED(d);
        // The lines are those of the set itself, before the shift is added.
        if (!lines.contains(w.line))
            continue;
        QStringList fields = commandFields(*d);
        fields.erase(std::remove_if(fields.begin(), fields.end(),
                                    [&skip](const QString &f) { return skip.contains(f.left(f.indexOf(QLatin1Char('=')))); }),
                     fields.end());
        CommandPlace at = w;
        at.line += lineShift;
        out << at.text() + QStringLiteral(": ") + fields.join(QLatin1Char(' '));
    }
    // The order is that of the text, not of the numbers, so needle 10 comes before needle 2. That
    // is enough for comparing two lists built by this function.
    out.sort();
    return out;
}

} // namespace testsupport
