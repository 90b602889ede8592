#include "freemodestate.h"

#include "qcommanddevice.h"
#include "qnamedplaces.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QHash>

#include <algorithm>

namespace testsupport {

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

QStringList commandFields(const QCommandDevice &d)
{
    QStringList out;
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
    for (auto it = d.options().cbegin(); it != d.options().cend(); ++it)
        out << QStringLiteral("option%1=%2").arg(it.key()).arg(it.value());
    return out;
}

QString wholeKey(const QCommandDevice &d)
{
    return commandFields(d).join(QLatin1Char(' '));
}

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
    names.removeDuplicates();
    for (const QString &n : std::as_const(names))
        if (a.value(n, QStringLiteral("-")) != b.value(n, QStringLiteral("-")))
            out << QStringLiteral("%1 %2->%3").arg(n, a.value(n, QStringLiteral("-")), b.value(n, QStringLiteral("-")));
    return out.join(QStringLiteral(", "));
}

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

QString changedApart(const FreeState &before, const FreeState &after, const PlaceTest &named,
                     const PlaceTest &filled, bool records)
{
    QStringList out;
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
            QCommandDevice a(*d), b(*it->second);
            const QList<QNamedPlaces::Place> fieldsWas = QNamedPlaces::of(*d, w.feeder, w.type, &before.setup);
            const QList<QNamedPlaces::Place> fieldsIs = QNamedPlaces::of(*it->second, w.feeder, w.type, &after.setup);
            auto valueOf = [](const QList<QNamedPlaces::Place> &fields, QNamedPlaces::Field f) {
                for (const QNamedPlaces::Place &m : fields)
                    if (m.field == f)
                        return QPoint(m.needle, m.line);
                return QPoint(-1, -1);
            };
            // A field naming a place the operation named, before or after.
            auto follow = [&](const QNamedPlaces::Place &n, const QList<QNamedPlaces::Place> &other) {
                if (!named(QPoint(n.needle, n.line)))
                    return;
                const QPoint then = valueOf(other, n.field);
                if (then != QPoint(-1, -1) && then != QPoint(n.needle, n.line) && !filled(then) && !named(then))
                    out << QStringLiteral("%1 %2: field %3 is (%4, %5) and (%6, %7), a place the operation did not fill")
                               .arg(what, w.text())
                               .arg(int(n.field))
                               .arg(n.needle)
                               .arg(n.line)
                               .arg(then.x())
                               .arg(then.y());
                QNamedPlaces::clear(a, n.field);
                QNamedPlaces::clear(b, n.field);
            };
            for (const QNamedPlaces::Place &n : fieldsWas)
                follow(n, fieldsIs);
            for (const QNamedPlaces::Place &n : fieldsIs)
                follow(n, fieldsWas);
            if (!(a == b))
                out << QStringLiteral("%1 %2 changed: %3").arg(what, w.text(), fieldDiff(a, b));
        }
        for (const auto &[w, d] : is)
            if (!named(w.at()) && !was.count(w))
                out << QStringLiteral("%1 %2 added: %3").arg(what, w.text(), wholeKey(*d));
    }
    return out.join(QStringLiteral("\n  "));
}

QString changedApart(const FreeState &before, const FreeState &after, const QSet<QPoint> &named,
                     const QSet<QPoint> &filled)
{
    return changedApart(
        before, after, [&named](QPoint p) { return named.contains(p); },
        [&filled](QPoint p) { return filled.contains(p); });
}

QPoint shiftedPlace(QPoint from, int offset, int needles, int feeds)
{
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
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(d, feeder, type, setup))
        QNamedPlaces::clear(c, p.field);
    c.needle = c.line = 0;
    c.refLine = c.refNeedle = c.refLine2 = c.refNeedle2 = -1;
    c.formerLine = c.formerNeedle = -1;
    if (!value)
        c.value = 0;
    return wholeKey(c);
}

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

} // namespace

QString carriedByMap(const QProjectFreeMode &S, const QProjectFreeMode &T, const QFreeCarryMap &map)
{
    QStringList out;
    QList<QFreeCarryNote> notes = T.carryNotes;
    // Each note names one edit or deletion of the source.
    for (int i = 0; i < notes.size(); ++i)
        for (int j = i + 1; j < notes.size(); ++j)
            if (notes[i].family == notes[j].family && notes[i].type == notes[j].type
                && notes[i].needle == notes[j].needle && notes[i].line == notes[j].line
                && notes[i].change == notes[j].change)
                out << QStringLiteral("two notes name one edit: ") + noteText(notes[j]);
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
    PlacedCommands movedPool = placedCommands(T.movedGenerated);
    PlacedCommands modifiedPool = placedCommands(T.modifiedGenerated);
    PlacedCommands deletedPool = placedCommands(T.deletedGenerated);
    auto distance = [](int a, int b) { return std::abs(a - b); };
    // The search for a counterpart probes five needles from the mapped one
    // upward (that one included) and five below it: a counterpart five
    // needles below was found by the carry and refused here.
    auto withinProbes = [](int at, int mapped) {
        return at >= mapped ? at - mapped < kProbes : mapped - at <= kProbes;
    };

    // Points and feeders.
    for (const auto &entry : placedCommands(S.freeCommands)) {
        const CommandPlace &w = entry.first;
        const QCommandDevice *d = entry.second;
        Q_UNUSED(d);
        if (d->userFlag != 2)
            continue;
        const int family = w.feeder ? 6 : 1;
        if (takeNote(family, w.type, w.needle, w.line, d->change))
            continue;
        const QString edit = QStringLiteral("the edit %1 (change %2)").arg(w.text()).arg(d->change);
        if (map.lineDeleted(w.line)) {
            out << edit + QStringLiteral(" stood on lines the carry dropped, and no note names it");
            continue;
        }
        const int L2 = map.line(w.line);
        const int n2 = map.needle(w.needle);
        const QString key = carriedKey(*d, w.feeder, w.type, &S.guiSetup);
        const QSet<int> fields = namedFields(*d, w.feeder, w.type, &S.guiSetup);
        // Where it may stand: a laid or moved one where the map puts it (a
        // new size: the nearest free needle of the line), a changed one on
        // its counterpart within the probes.
        auto fits = [&](const CommandPlace &c) {
            if (c.feeder != w.feeder || c.type != w.type || c.line != L2)
                return false;
            if (d->change == 3)
                return withinProbes(c.needle, n2);
            return map.kind() == QFreeCarryMap::NewSize || c.needle == n2;
        };
        auto best = pool.end();
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (!fits(it->first) || it->second->change != d->change
                || carriedKey(*it->second, w.feeder, w.type, &T.guiSetup) != key)
                continue;
            if (best == pool.end() || distance(it->first.needle, n2) < distance(best->first.needle, n2))
                best = it;
        }
        if (best == pool.end()) {
            out << edit + QStringLiteral(" is neither at line %1 near needle %2 nor in a note").arg(L2).arg(n2);
            continue;
        }
        const CommandPlace at = best->first;
        const QCommandDevice *c = best->second;
        pool.erase(best);
        // Each place it named it names again (the carry may name a partner's
        // back-link it did not hold, as a guide's slave copy's).
        if (!namedFields(*c, w.feeder, w.type, &T.guiSetup).contains(fields))
            out << edit + QStringLiteral(" names fewer places at %1: %2").arg(at.text(), fieldDiff(*d, *c));
        // Its record: a moved one's where its counterpart went, a changed
        // one's at its own place.
        if (d->change == 2) {
            const QPoint was = d->formerNeedle >= 0 && d->formerLine >= 0 ? QPoint(d->formerNeedle, d->formerLine)
                                                                            : QPoint(d->refNeedle, d->refLine);
            const QPoint is = c->formerNeedle >= 0 && c->formerLine >= 0 ? QPoint(c->formerNeedle, c->formerLine)
                                                                           : QPoint(c->refNeedle, c->refLine);
            const CommandPlace from{w.feeder, w.type, was.x(), was.y()};
            const CommandPlace to{w.feeder, w.type, is.x(), is.y()};
            const auto src = placedCommands(S.movedGenerated);
            const auto r = movedPool.find(to);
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
    for (const auto &[w, d] : pool)
        out << QStringLiteral("an edit the source did not hold: %1 %2").arg(w.text(), wholeKey(*d));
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
        if (map.lineDeleted(w.line) || takeNote(w.feeder ? 6 : 1, w.type, w.needle, w.line, 0))
            continue;
        const int L2 = map.line(w.line);
        const int n2 = map.needle(w.needle);
        const QString key = carriedKey(*d, w.feeder, w.type, &S.guiSetup);
        auto best = deletedPool.end();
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
            if (!d || d->userFlag != 2 || takeNote(3, k, -1, s, d->change))
                continue;
            const int s2 = map.step(s);
            const QCommandDevice *c = T.freeCommands.refCommandStep(k, s2);
            const bool value = !(k == 0 && map.kind() == QFreeCarryMap::NewSize);
            if (map.stepDeleted(s) || !c || c->userFlag != 2 || c->change != d->change || claimed.contains({k, s2})
                || carriedKey(*c, false, k, nullptr, value) != carriedKey(*d, false, k, nullptr, value))
                out << QStringLiteral("the step edit %1 at step %2 is neither at step %3 nor in a note").arg(k).arg(s).arg(s2);
            else
                claimed.insert({k, s2});
        }
    for (int k : T.freeCommands.listCommandStepsId())
        for (int s : T.freeCommands.listCommandStep(k)) {
            const QCommandDevice *c = T.freeCommands.refCommandStep(k, s);
            if (c && c->userFlag == 2 && !claimed.contains({k, s}))
                out << QStringLiteral("a step edit the source did not hold: %1 at step %2").arg(k).arg(s);
        }

    // What is left of the notes names an edit of a kind compared above, or
    // a strip, a sock or an association the source holds.
    for (const QFreeCarryNote &n : std::as_const(notes)) {
        bool names = false;
        if (n.family == 1 || n.family == 6) {
            const bool feeder = n.family == 6;
            const QCommand &set = n.change == 0 ? S.deletedGenerated : S.freeCommands;
            const QCommandDevice *d = feeder ? set.refCommandFeeder(n.type, n.needle, n.line)
                                             : set.refCommandPoint(n.type, n.needle, n.line);
            names = d && (n.change == 0 || (d->userFlag == 2 && d->change == n.change));
        } else if (n.family == 3) {
            const QCommandDevice *d = S.freeCommands.refCommandStep(n.type, n.line);
            names = d && d->userFlag == 2 && d->change == n.change;
        } else if (n.family == 2) {
            names = S.freeCommands.listCommandStrip(n.type).contains(n.line);
        } else if (n.family == 4) {
            names = S.freeCommands.refCommandSock(n.type) != nullptr;
        } else if (n.family == 5) {
            names = S.listStepsAssociation().value(n.line, 0) == n.type;
        }
        if (!names)
            out << QStringLiteral("a note that names no edit of the source: ") + noteText(n);
    }
    return out.join(QStringLiteral("\n  "));
}

QStringList linesContent(const QCommand &set, const QSet<int> &lines, int lineShift, const QStringList &skip)
{
    QStringList out;
    for (const auto &entry : placedCommands(set)) {
        const CommandPlace &w = entry.first;
        const QCommandDevice *d = entry.second;
        Q_UNUSED(d);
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
    out.sort();
    return out;
}

} // namespace testsupport
