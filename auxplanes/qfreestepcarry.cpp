/*
 * Copies the user's step-placed commands from one free mode to another, moving each step through
 * the carry map, and afterwards brings motor point quotas and feeder strips in line with the
 * commands around them. Steps and strips take the same route: what the regeneration put in is
 * listed first, then the user's edits are placed, and last the recorded deletions are applied,
 * which need both earlier results. An edit that cannot be placed leaves a note instead. Socks have
 * no step, so they bypass the map. The two static fix-ups work on a command set alone and share no
 * state with the carry.
 */
#include "qfreestepcarry.h"

#include "qcommand.h"
#include "qprojectfreemode.h"
#include "qprojectscheme.h"
#include "qprojectsetup.h"

#include <QSet>

namespace {
// Given to note() as the family. It tells apart notes whose other numbers agree: strip id 3 at
// step 10 and step kind 3 at step 10 differ only here.
enum StepFamily { eStrip = 2, eStep = 3, eSock = 4 };

// Strip id 0 holds stitch-motor commands, the others feeder commands; the
// carry treats them alike through these.
bool stripMarks(const QCommand &c, int id, int s, int &flag, int &change)
{
    // When there is no strip, flag and change keep what the caller put in them, so callers set
    // both to 0 first and test the result before reading them.
    if (id == 0) {
        const QCommandMotMgl *m = c.refCommandStrip(s);
        if (!m)
            return false;
        flag = m->userFlag;
        change = m->change;
        return true;
    }
    const QCommandAlim *a = c.refCommandStrip(id, s);
    if (!a)
        return false;
    flag = a->userFlag;
    change = a->change;
    return true;
}

bool hasStrip(const QCommand &c, int id, int s)
{
    return id == 0 ? c.hasCommandStrip(s) : c.hasCommandStrip(id, s);
}

void copyStrip(const QCommand &from, int id, int s, QCommand &to, int s2)
{
    // The target gets an object of its own, so later changes to it leave the source as it was. A
    // missing source strip copies nothing, and whatever stands at s2 is not cleared here: a caller
    // replacing a strip clears it first.
    if (id == 0) {
        if (const QCommandMotMgl *m = from.refCommandStrip(s))
            to.insertCommandStrip(s2, new QCommandMotMgl(*m));
    } else if (const QCommandAlim *a = from.refCommandStrip(id, s)) {
        to.insertCommandStrip(id, s2, new QCommandAlim(*a));
    }
}
} // namespace

QFreeStepCarry::QFreeStepCarry(const QProjectFreeMode &source, QProjectFreeMode &target, const QFreeCarryMap &map,
                               QFreeCarryNotes &notes)
    : m_source(source)
    , m_target(target)
    , m_map(map)
    , m_notes(notes)
{
}

bool QFreeStepCarry::run()
{
    // Each call stands to the left of the ||. With carried first, the short circuit would skip the
    // strips and socks as soon as a step had been carried.
    bool carried = carrySteps();
    carried = carryStrips() || carried;
    carried = carrySocks() || carried;
    return carried;
}

void QFreeStepCarry::note(int family, int type, int step, int change, int reason)
{
    QFreeCarryNote n;
    n.family = family;
    n.type = type;
    // These commands belong to a step and not to a needle, hence -1. The step goes in the line
    // field, and callers pass the step of the source, not the mapped one.
    n.needle = -1;
    n.line = step;
    n.change = change;
    n.reason = reason;
    m_notes << n;
}

bool QFreeStepCarry::carrySteps()
{
    const QCommand &S = m_source.freeCommands;
    QCommand &F = m_target.freeCommands;
    // Steps that moved: the regenerated command is looked for where its
    // step went, as after inserted or deleted ranks.
    const bool resize = m_map.movesLines();
    // A new line count may bring two edits of a kind to one step: the
    // later one stays, the other is noted, never replaced unseen.
    QSet<QPair<int, int>> placed;
    bool carried = false;
    auto converted = [this](int k, const QCommandDevice &d) {
        auto *c = new QCommandDevice(d);
        // Only kind 0 is a speed. The rule is tested first because calling an empty std::function
        // throws.
        if (k == 0 && m_speed)
            c->value = m_speed(c->value);
        return c;
    };

    // What the regeneration put in: the edits carried below take some of
    // these places.
    QSet<QPair<int, int>> regenerated;
    // Taken before any edit is placed. Later F also holds the user's commands, and a deletion
    // could then match one of those instead of a regenerated command.
    for (int k : F.listCommandStepsId())
        for (int s : F.listCommandStep(k))
            regenerated.insert(qMakePair(k, s));

    for (int k : S.listCommandStepsId()) {
        const QList<int> steps = S.listCommandStep(k);
        // Walked from the last step to the first, so that the later of two edits claims a shared
        // place. If steps 10 and 11 both map to 5, step 11 is placed and step 10 is noted as
        // StepTaken.
        for (int i = steps.size() - 1; i >= 0; --i) {
            const int s = steps[i];
            const QCommandDevice *d = S.refCommandStep(k, s);
            // Only commands flagged 2, the user's own, are carried. The others are left to what
            // the regeneration put in.
            if (!d || d->userFlag != 2)
                continue;
            if (k == m_droppedKind) {
                note(eStep, k, s, d->change, QFreeCarryNote::DeviceDropped);
                continue;
            }
            if (m_map.stepDeleted(s)) {
                note(eStep, k, s, d->change, m_map.lostReason());
                continue;
            }
            const int s2 = m_map.step(s);
            // Limited to the two marks that place something, so a command with another mark still
            // reaches the UnknownMark note below.
            if ((d->change == 1 || d->change == 3) && placed.contains(qMakePair(k, s2))) {
                note(eStep, k, s, d->change, QFreeCarryNote::StepTaken);
                continue;
            }
            if (d->change == 1) {
                placed.insert(qMakePair(k, s2));
                F.insertCommandStep(k, s2, converted(k, *d));
                carried = true;
            } else if (d->change == 3) {
                // A change mark of 3 is an edited generated command, whose form before the edit is
                // kept in modifiedGenerated. Without that record the edit is noted and not
                // carried.
                const QCommandDevice *o = m_source.modifiedGenerated.refCommandStep(k, s);
                if (!o) {
                    note(eStep, k, s, d->change, QFreeCarryNote::NoRecord);
                } else if (resize && !F.hasCommandStep(k, s2)) {
                    note(eStep, k, s, d->change, QFreeCarryNote::NotRegenerated);
                } else {
                    placed.insert(qMakePair(k, s2));
                    F.clearCommandStep(k, s2);
                    F.insertCommandStep(k, s2, converted(k, *d));
                    // The record moves to the same new step as the edit and goes through the same
                    // speed rule, so the two stay comparable in the target.
                    m_target.modifiedGenerated.insertCommandStep(k, s2, converted(k, *o));
                    carried = true;
                }
            } else {
                note(eStep, k, s, d->change, QFreeCarryNote::UnknownMark);
            }
        }
    }

    const QCommand &D = m_source.deletedGenerated;
    for (int k : D.listCommandStepsId()) {
        // Skipped without a note, unlike the edits of this kind above.
        if (k == m_droppedKind)
            continue;
        const QList<int> steps = D.listCommandStep(k);
        for (int i = steps.size() - 1; i >= 0; --i) {
            const int s = steps[i];
            if (m_map.stepDeleted(s))
                continue;
            const int s2 = m_map.step(s);
            // After inserted or deleted ranks the deletion holds only where
            // the regeneration put the command again.
            if (resize && !regenerated.contains(qMakePair(k, s2)))
                continue;
            auto *copy = new QCommandDevice(*D.refCommandStep(k, s));
            m_target.deletedGenerated.insertCommandStep(k, s2, copy);
            // A departure from clearing the step whatever stands there: a
            // command the user put at the deleted one's step, carried above,
            // was lost without a word. It stays; the deletion stays recorded
            // (the report keeps its row, and its restore is refused while
            // the user's command stands there).
            const QCommandDevice *there = F.refCommandStep(k, s2);
            // This relies on the edits having been placed already: flag 2 here means a user's
            // command, and anything else is the regenerated one that the deletion removes.
            if (!there || there->userFlag != 2)
                F.clearCommandStep(k, s2);
            carried = true;
        }
    }
    return carried;
}

bool QFreeStepCarry::carryStrips()
{
    const QCommand &S = m_source.freeCommands;
    QCommand &F = m_target.freeCommands;
    const bool resize = m_map.movesLines();
    // Keyed by strip id and new step, so strips of different ids may share a step without
    // clashing.
    QSet<QPair<int, int>> placed;
    bool carried = false;

    QSet<QPair<int, int>> regenerated;
    for (int id : F.listCommandStripsId())
        for (int s : F.listCommandStrip(id))
            regenerated.insert(qMakePair(id, s));

    for (int id : S.listCommandStripsId()) {
        const QList<int> steps = S.listCommandStrip(id);
        // Last step first, as for the step commands, so the later of two strips mapped to one step
        // is kept.
        for (int i = steps.size() - 1; i >= 0; --i) {
            const int s = steps[i];
            int flag = 0;
            int change = 0;
            if (!stripMarks(S, id, s, flag, change) || flag != 2)
                continue;
            if (m_map.stepDeleted(s)) {
                note(eStrip, id, s, change, m_map.lostReason());
                continue;
            }
            const int s2 = m_map.step(s);
            if ((change == 1 || change == 3) && placed.contains(qMakePair(id, s2))) {
                note(eStrip, id, s, change, QFreeCarryNote::StepTaken);
                continue;
            }
            if (change == 1) {
                placed.insert(qMakePair(id, s2));
                copyStrip(S, id, s, F, s2);
                carried = true;
            } else if (change == 3) {
                // The same conditions as for an edited step command: a record of the generated
                // strip, and, where steps moved, a strip of that id at the new step.
                if (!hasStrip(m_source.modifiedGenerated, id, s)) {
                    note(eStrip, id, s, change, QFreeCarryNote::NoRecord);
                } else if (resize && !hasStrip(F, id, s2)) {
                    note(eStrip, id, s, change, QFreeCarryNote::NotRegenerated);
                } else {
                    placed.insert(qMakePair(id, s2));
                    // Cleared before the copy because copyStrip does not remove what stands there.
                    F.clearCommandStrip(id, s2);
                    copyStrip(S, id, s, F, s2);
                    copyStrip(m_source.modifiedGenerated, id, s, m_target.modifiedGenerated, s2);
                    carried = true;
                }
            } else {
                note(eStrip, id, s, change, QFreeCarryNote::UnknownMark);
            }
        }
    }

    const QCommand &D = m_source.deletedGenerated;
    for (int id : D.listCommandStripsId()) {
        const QList<int> steps = D.listCommandStrip(id);
        for (int i = steps.size() - 1; i >= 0; --i) {
            const int s = steps[i];
            if (m_map.stepDeleted(s))
                continue;
            const int s2 = m_map.step(s);
            // Tested against the list taken at the start, not against F, where a strip may be the
            // user's by now.
            if (resize && !regenerated.contains(qMakePair(id, s2)))
                continue;
            copyStrip(D, id, s, m_target.deletedGenerated, s2);
            // The user's strip put at the deleted one's step stays, as a
            // step command does (above).
            int flag = 0;
            int change = 0;
            if (!stripMarks(F, id, s2, flag, change) || flag != 2)
                F.clearCommandStrip(id, s2); // the two-argument form clears the stitch-motor strip too
            carried = true;
        }
    }
    return carried;
}

bool QFreeStepCarry::carrySocks()
{
    const QCommand &S = m_source.freeCommands;
    QCommand &F = m_target.freeCommands;
    bool carried = false;
    for (int id : S.listCommandSocksId()) {
        const QCommandDevice *d = S.refCommandSock(id);
        if (!d || d->userFlag != 2)
            continue;
        // A sock command is found by its id alone, so the user's replaces the regenerated one of
        // that id whatever its change mark, and no note is ever written.
        F.clearCommandSock(id);
        F.insertCommandSock(id, new QCommandDevice(*d));
        carried = true;
    }
    return carried;
}

void QFreeStepCarry::requoteMotorPoints(QCommand &commands, int feeds, const QProjectScheme *scheme)
{
    const QList<int> strips = commands.listCommandStrip(0);
    if (strips.isEmpty())
        return;
    // Keeps the divisions below valid when the feed count is 0 or negative.
    feeds = qMax(1, feeds);
    const int first = strips.first();
    const QCommand::PlaceMap *points = commands.pointPlaces(0);
    if (!points)
        return;
    // Only the commands change: the walk stays valid.
    for (const auto &place : *points) {
        QCommandDevice *d = place.second.get();
        if (!d)
            continue;
        const int L = place.first.first;
        const int step = L / feeds;
        const int feed = L - step * feeds;
        // A slave feed reads the quota of the feed after it, when there is one.
        const bool slave = scheme && scheme->isLineFeedSlave(QProjectScheme::SchemeEla, L);
        // With 4 feeds, a slave feed 2 reads feed 3, while a slave feed 3 is the last and reads
        // itself. Only the starting quota in the branch below uses f; offsets and final quotas
        // stay with feed.
        const int f = slave && feed + 1 < feeds ? feed + 1 : feed;

        if (d->isQuotaAbsCarMglUnc() && (d->mode == 1 || d->mode == 0)) {
            const QCommandMotMgl *m = commands.refCommandStrip(first);
            // This kind of point is measured from the first strip whatever step it stands on. Mode
            // 1 adds that strip's offset to its starting quota: offset 30 and quota 200 give 230,
            // where mode 0 gives 200.
            d->value = (d->mode == 1 ? m->getOffsetCarCyl(feed) : 0) + m->getQuotaIni(feed);
            d->setOption(QCommandDevice::OptMotMglStep, first);
        } else if (d->isQuotaAbsCarUnc()) {
            if (d->mode != 0 && d->mode != 1)
                continue;
            int baseStep = step;
            const QCommandMotMgl *base = commands.refCommandStrip(step);
            // A step without a strip of its own takes the starting quota from the nearest strip
            // before it. If there is none, the point keeps its old value.
            if (!base)
                base = commands.refPrevCommandMotMgl(step, baseStep);
            if (!base)
                continue;
            if (d->mode == 1) {
                int refStep = step;
                const QCommandMotMgl *ref = commands.refCommandStrip(step);
                // Mode 1 needs a strip with the reference flag: the one on this step, else the
                // next one after it that has the flag.
                if (!ref || !(ref->flags & QCommandMotMgl::FlagReference)) {
                    ref = nullptr;
                    int at = step;
                    int next = -1;
                    while (const QCommandMotMgl *m = commands.refNextCommandMotMgl(at, next)) {
                        if (m->flags & QCommandMotMgl::FlagReference) {
                            ref = m;
                            refStep = next;
                            break;
                        }
                        // Each search starts from the strip just found, so the walk moves on and
                        // ends when no further strip is returned.
                        at = next;
                    }
                }
                // Without a reference there is no offset to add, so value and option both stay as
                // they were.
                if (!ref)
                    continue;
                d->value = base->getQuotaIni(f) + ref->getOffsetCarCyl(feed);
                d->setOption(QCommandDevice::OptMotMglStep, refStep);
            } else {
                // Mode 0 takes its value from the base strip alone. The reference, searched
                // backwards here, only sets the step stored in the option, so the value is renewed
                // even when none is found.
                d->value = base->getQuotaIni(f);
                const QCommandMotMgl *ref = commands.refCommandStrip(step);
                int refStep = step;
                if (!ref || !(ref->flags & QCommandMotMgl::FlagReference)) {
                    ref = nullptr;
                    int at = step;
                    int prev = -1;
                    while (const QCommandMotMgl *m = commands.refPrevCommandMotMgl(at, prev)) {
                        if (m->flags & QCommandMotMgl::FlagReference) {
                            ref = m;
                            refStep = prev;
                            break;
                        }
                        at = prev;
                    }
                }
                if (ref)
                    d->setOption(QCommandDevice::OptMotMglStep, refStep);
            }
        } else if (d->isQuotaRelGuiMov()) {
            int at = -1;
            if (const QCommandMotMgl *r = commands.refPrevEqualCommandMotMgl(step, at)) {
                // A relative point starts from the strip's final quota, not the starting one. In
                // mode 1 its own addition goes on top: 120 with an addition of 15 gives 135.
                int q = r->getQuotaFin(feed);
                if (d->mode == 1)
                    q += d->getOption(QCommandDevice::OptQuotaAdd);
                d->value = q;
                d->setOption(QCommandDevice::OptMotMglStep, at);
            }
        }
    }
}

void QFreeStepCarry::completeFeederStrips(QCommand &commands, const QProjectSetup &setup, int feeds)
{
    feeds = qMax(1, feeds);
    for (int id : commands.listCommandStripsId()) {
        if (id == 0)
            continue;
        QVector<uint> masks(feeds);
        // The set-up counts feeds from 1, while the strips and this vector count from 0.
        for (int f = 1; f <= feeds; ++f)
            masks[f - 1] = setup.getAlimSetup(id, f);
        for (int step : commands.listCommandStrip(id)) {
            QCommandAlim *a = commands.refCommandStrip(id, step);
            if (!a)
                continue;
            for (int i = 0; i < feeds; ++i)
                for (int b = 0; b < 32; ++b) {
                    // Bit b stands for feeder b + 1, so a mask of 5 asks for feeders 1 and 3. The
                    // unsigned 1u keeps the shift to bit 31 well defined.
                    if (!(masks[i] & (1u << b)))
                        continue;
                    if (!a->hasAlim(i, b)) {
                        // Defaults are used only for a feeder the strip lacks, so values already
                        // there are kept. value() gives 0 for an entry the list does not have, so
                        // a short list is no problem.
                        const QVector<int> v = setup.getAlimDefValues(id, b + 1);
                        a->addAlim(i, b, v.value(0), v.value(1), v.value(2));
                    }
                    // Set for feeders that were already there as well as for those just added.
                    // Feeders outside the mask are not touched.
                    a->setStatusWork(i, b);
                }
        }
    }
}
