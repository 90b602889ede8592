#include "qfreecmdrestore.h"

#include "qcommand.h"
#include "qcommandalim.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"
#include "qnamedplaces.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"

namespace {
constexpr int kGuide = 2;
constexpr int kClamp = 3;

const QCommandDevice *at(const QCommand &c, bool feeder, int type, QPoint p)
{
    return feeder ? c.refCommandFeeder(type, p) : c.refCommandPoint(type, p);
}

QPoint masterOf(const QCommandDevice &d)
{
    return QPoint(d.masterNeedle, d.masterLine);
}

QPoint formerOf(const QCommandDevice &d)
{
    return QPoint(d.formerNeedle, d.formerLine);
}

bool valid(QPoint p)
{
    return p.x() >= 0 && p.y() >= 0;
}

bool sameKind(const QNamedPlaces::Place &p, bool feeder, int type)
{
    return p.feeder == feeder && (p.type == type || (feeder && p.type == QNamedPlaces::AnyFeeder));
}

// Whether guide g names a command of the kind at p as its clamp or exit.
bool namesPartner(const QCommandDevice &g, bool feeder, int type, QPoint p)
{
    for (const QNamedPlaces::Place &n : QNamedPlaces::of(g, false, kGuide))
        if (QNamedPlaces::isOwned(n.field) && sameKind(n, feeder, type) && QPoint(n.needle, n.line) == p)
            return true;
    return false;
}

// The types of the commands a named place may stand for in c: its own, or
// for an exit of a guide whose set-up is not known, every feeder type there.
QList<int> typesAt(const QCommand &c, const QNamedPlaces::Place &p)
{
    if (!p.feeder || p.type != QNamedPlaces::AnyFeeder)
        return {p.type};
    QList<int> out;
    for (int t : c.listCommandFeedersId())
        if (c.hasCommandFeeder(t, p.needle, p.line))
            out << t;
    return out;
}

// Guide kinds whose clamps and feeder exit the set-up gives (the editor's
// own list).
bool takesSetUp(int kind)
{
    switch (kind) {
    case 1: case 2: case 6: case 7: case 9: case 10: case 11: case 12:
        return true;
    default:
        return false;
    }
}

} // namespace

QString QFreeCmdRestore::commandText(bool feeder, int type)
{
    if (feeder)
        return tr("Alimentatore %1").arg(type);
    switch (type) {
    case 0:
        return tr("Punto motore");
    case kGuide:
        return tr("Guidafilo");
    case kClamp:
        return tr("Pinza");
    default:
        return tr("Punto %1").arg(type);
    }
}

QFreeCmdRestore::QFreeCmdRestore(QProjectDoc *work)
    : m_pWork(work)
    , m_pSet(work ? work->refCommands() : nullptr)
    , m_pFm(work ? work->refFreeMode() : nullptr)
    , m_pSetup(work ? work->refProjectGuiSetup() : nullptr)
{
}

int QFreeCmdRestore::restore(int kind, int type, int place, int line, int change, Refusal *why)
{
    Refusal refusal;
    int back = 0;
    if (m_pSet && m_pFm) {
        if (kind == 1 || kind == 6)
            back = restorePlaced(kind == 6, type, QPoint(place, line), change, refusal);
        else
            back = restoreStep(kind, type, place, change, refusal) ? 1 : 0;
    }
    if (why)
        *why = back > 0 ? Refusal() : refusal;
    return back;
}

QString QFreeCmdRestore::reasonText(const Refusal &why)
{
    switch (why.reason) {
    case PlaceTaken:
        return tr("il posto a cui torna (ago %1, rango %2) è occupato da un altro comando")
            .arg(why.place.x() + 1)
            .arg(why.place.y() + 1);
    case NotItsOwn:
        return tr("il comando al suo posto non è quello modificato lì");
    case StepTaken:
        return tr("al suo passo c'è un altro comando");
    case Gone:
        return tr("il comando non è più al suo posto");
    case NoRecord:
        return tr("manca il comando automatico registrato");
    default:
        return QString();
    }
}

// Whether a row's command came back with its group earlier in this
// restore: a moved one from where it stood, the others at their place.
bool QFreeCmdRestore::placedAlready(bool feeder, int type, QPoint at, int change) const
{
    for (const Placed &p : m_placed)
        if (p.feeder == feeder && p.type == type && p.change == change && (change == Moved ? p.from : p.to) == at)
            return true;
    return false;
}

const QCommandDevice *QFreeCmdRestore::keptOf(const Item &item) const
{
    switch (item.change) {
    case Moved:
        return at(m_pFm->movedGenerated, item.feeder, item.type, item.back);
    case Modified:
        return at(m_pFm->modifiedGenerated, item.feeder, item.type, item.back);
    case Deleted:
        return at(m_pFm->deletedGenerated, item.feeder, item.type, item.back);
    default:
        return nullptr;
    }
}

// The rows one edit made together. A guide deleted: the guide and the
// clamps and exit its record names, recorded with it as their master; a
// guide brought elsewhere: the guide and the clamps and exit it names now
// that moved with it (their former places are the ones its record names).
// Any row of the group stands for the whole group; other rows alone.
QList<QFreeCmdRestore::Item> QFreeCmdRestore::groupOf(const Item &row) const
{
    if (row.change != Moved && row.change != Deleted)
        return {row};
    const QCommand &record = row.change == Moved ? m_pFm->movedGenerated : m_pFm->deletedGenerated;
    // Where the commands of the group stand now (moved: the work copy).
    const QCommand &now = row.change == Moved ? *m_pSet : m_pFm->deletedGenerated;
    const QCommandDevice *self = at(now, row.feeder, row.type, row.now);
    if (!self)
        return {row};
    QPoint guideAt(-1, -1);
    if (!row.feeder && row.type == kGuide) {
        guideAt = row.now;
    } else if (row.feeder || row.type == kClamp) {
        const QPoint master = masterOf(*self);
        const QCommandDevice *g = valid(master) ? now.refCommandPoint(kGuide, master) : nullptr;
        if (g && namesPartner(*g, row.feeder, row.type, row.now)) {
            if (row.change == Deleted) {
                guideAt = master;
            } else if (g->change == Moved) {
                const QCommandDevice *kept = record.refCommandPoint(kGuide, formerOf(*g));
                if (kept && namesPartner(*kept, row.feeder, row.type, formerOf(*self)))
                    guideAt = master;
            }
        }
    }
    const QCommandDevice *g = valid(guideAt) ? now.refCommandPoint(kGuide, guideAt) : nullptr;
    if (!g)
        return {row};
    const QPoint guideBack = row.change == Moved ? formerOf(*g) : guideAt;
    const QCommandDevice *keptGuide = record.refCommandPoint(kGuide, guideBack);
    QList<Item> group{{false, kGuide, guideAt, guideBack, row.change}};
    // The set-up may have lost the guide with the deletion: its exit is any
    // feeder there.
    for (const QNamedPlaces::Place &p : QNamedPlaces::of(*g, false, kGuide)) {
        if (!QNamedPlaces::isOwned(p.field))
            continue;
        const QPoint place(p.needle, p.line);
        for (int t : typesAt(now, p)) {
            const QCommandDevice *d = at(now, p.feeder, t, place);
            if (!d || masterOf(*d) != guideAt)
                continue;
            QPoint back = place;
            if (row.change == Moved) {
                back = formerOf(*d);
                if (d->change != Moved || !valid(back) || !keptGuide
                    || !namesPartner(*keptGuide, p.feeder, t, back))
                    continue;
            }
            bool known = false;
            for (const Item &i : std::as_const(group))
                known = known || (i.feeder == p.feeder && i.type == t && i.now == place);
            if (!known)
                group.append({p.feeder, t, place, back, row.change});
        }
    }
    return group;
}

// A "Modificato" row goes back only over the very command changed at its
// place. The editor records the move of a changed clamp or stitch-motor
// point, which then shows as moved (mark 2) at the place it went: a
// command with mark 3 at a modify record's place is the one changed there,
// and anything else standing there (moved there since, or laid) is not
// replaced. Before, any command at the place was: a changed clamp moved
// away left its record at its place, and a changed clamp moved there was
// replaced by that record and lost.
QFreeCmdRestore::Refusal QFreeCmdRestore::canGoBack(const Item &item, const QList<Item> &group) const
{
    const QCommandDevice *current = at(*m_pSet, item.feeder, item.type, item.now);
    if (!keptOf(item))
        return {NoRecord, {-1, -1}};
    switch (item.change) {
    case Modified:
        if (!current)
            return {Gone, {-1, -1}};
        if (current->change != Modified)
            return {NotItsOwn, {-1, -1}};
        return {};
    case Moved:
        if (!current || formerOf(*current) != item.back)
            return {Gone, {-1, -1}};
        break;
    case Deleted:
        break;
    default:
        return {NoRecord, {-1, -1}};
    }
    if (!at(*m_pSet, item.feeder, item.type, item.back))
        return {};
    // Taken by one of the group that leaves first.
    for (const Item &i : group)
        if (i.change == Moved && i.feeder == item.feeder && i.type == item.type && i.now == item.back)
            return {};
    return {PlaceTaken, item.back};
}

int QFreeCmdRestore::restorePlaced(bool feeder, int type, QPoint place, int change, Refusal &why)
{
    if (placedAlready(feeder, type, place, change)) {
        why = {AlreadyBack, {-1, -1}};
        return 0;
    }
    Item row{feeder, type, place, place, change};
    if (change == Moved) {
        const QCommandDevice *moved = at(*m_pSet, feeder, type, place);
        if (!moved || !valid(formerOf(*moved))) {
            why = {Gone, {-1, -1}};
            return 0;
        }
        row.back = formerOf(*moved);
    }
    const QList<Item> group = groupOf(row);
    // The group comes back whole or not at all.
    for (const Item &i : group) {
        why = canGoBack(i, group);
        if (why.reason != NotRefused)
            return 0;
    }
    if (!setUpTakesBack(group))
        return 0;
    QList<QNamedPlaces::Move> groupMoves;
    // Those moved leave first: one may go back where another stands now.
    for (const Item &i : group) {
        if (i.change != Moved)
            continue;
        if (i.feeder) {
            m_pSet->clearCommandFeeder(i.type, i.now.x(), i.now.y());
            feedersRemoved.append(qMakePair(i.type, i.now));
        } else {
            m_pSet->clearCommandPoint(i.type, i.now.x(), i.now.y());
            pointsRemoved.append(qMakePair(i.type, i.now));
        }
    }
    for (const Item &i : group) {
        const QCommandDevice *kept = keptOf(i);
        if (!kept)
            continue;
        auto *back = new QCommandDevice(*kept);
        QCommand &record = i.change == Moved      ? m_pFm->movedGenerated
                           : i.change == Modified ? m_pFm->modifiedGenerated
                                                  : m_pFm->deletedGenerated;
        const QPoint b = i.back;
        if (i.feeder) {
            m_pSet->clearCommandFeeder(i.type, b.x(), b.y());
            m_pSet->insertCommandFeeder(i.type, b.x(), b.y(), back);
            record.clearCommandFeeder(i.type, b.x(), b.y());
            if (i.change == Modified)
                feedersRemoved.append(qMakePair(i.type, b));
            feedersAdded.append(qMakePair(i.type, b));
        } else {
            m_pSet->clearCommandPoint(i.type, b.x(), b.y());
            m_pSet->insertCommandPoint(i.type, b.x(), b.y(), back);
            record.clearCommandPoint(i.type, b.x(), b.y());
            if (i.change == Modified)
                pointsRemoved.append(qMakePair(i.type, b));
            pointsAdded.append(qMakePair(i.type, b));
        }
        m_placed.append({i.feeder, i.type, i.change == Moved ? i.now : QPoint(-1, -1), b, i.change});
        if (i.change == Moved)
            groupMoves.append({i.feeder, i.type, i.now, b});
    }
    giveBackSetup(group);
    followPutBack(groupMoves);
    return int(group.size());
}

// The set-up is one for every guide of a number on a feed. A deleted guide
// that was the last of its number took its set-up with it; laid again with
// another clamp or feeder since, the number's guides use that one, and the
// guide back with its own clamps and exit named an exit the set-up does not
// give (free mode's OK refused the project). It does not come back, and the
// note says why. With no guide of its number left, what its clamps and exit
// say is the set-up again (giveBackSetup).
bool QFreeCmdRestore::setUpTakesBack(const QList<Item> &group)
{
    if (!m_pSetup || group.isEmpty() || group.first().feeder || group.first().type != kGuide
        || group.first().change != Deleted)
        return true;
    const QCommandDevice *g = keptOf(group.first());
    const int feeds = m_pWork->projectFeeds();
    if (!g || g->feed < 1 || feeds < 1)
        return true;
    bool others = false;
    for (const auto &ln : m_pSet->listCommandPoint(kGuide)) {
        const QCommandDevice *o = m_pSet->refCommandPoint(kGuide, ln.second, ln.first);
        others = others || (o && o->number == g->number && ln.first % feeds == g->feed - 1 && takesSetUp(o->guideKind));
    }
    if (!others) {
        m_pSetup->clrGuiPinza(g->feed, g->number);
        m_pSetup->clrGuiAlim(g->feed, g->number);
        return true;
    }
    for (const Item &i : group) {
        const QCommandDevice *d = keptOf(i);
        if (!d || (!i.feeder && i.type != kClamp))
            continue;
        const bool fits = i.feeder ? m_pSetup->getGuiAlimTipo(g->feed, g->number) == i.type
                                         && m_pSetup->getGuiAlim(g->feed, g->number, i.type) == d->number
                                   : m_pSetup->getGuiPinza(g->feed, g->number) == d->number;
        if (!fits) {
            cleared << tr("Ripristino: il guidafilo %1 (ago %2, rango %3) non torna: sulla caduta %4 i guidafili %1 "
                          "usano ora un'altra pinza o un altro alimentatore.")
                           .arg(g->number)
                           .arg(group.first().back.x() + 1)
                           .arg(group.first().back.y() + 1)
                           .arg(g->feed);
            return false;
        }
    }
    return true;
}

// The deletion of a guide cleared its set-up's clamp and feeder when no
// other guide of its number stood on its feed: the guide back without them
// would have its clamps and exit dropped by the next Apply, and the set-up
// would not say what the commands do. What its clamps and exit say goes
// back where the set-up has nothing.
void QFreeCmdRestore::giveBackSetup(const QList<Item> &group)
{
    if (!m_pSetup || group.isEmpty() || group.first().feeder || group.first().type != kGuide)
        return;
    const QCommandDevice *g = m_pSet->refCommandPoint(kGuide, group.first().back);
    if (!g || g->feed < 1)
        return;
    for (const Item &i : group) {
        const QCommandDevice *d = at(*m_pSet, i.feeder, i.type, i.back);
        if (!d || (!i.feeder && i.type != kClamp))
            continue;
        if (!i.feeder && !m_pSetup->hasGuiPinza(g->feed, g->number))
            m_pSetup->addGuiPinza(g->feed, g->number, d->number);
        else if (i.feeder && !m_pSetup->hasGuiAlim(g->feed, g->number))
            m_pSetup->addGuiAlim(g->feed, g->number, d->number, i.type);
    }
}

void QFreeCmdRestore::finish()
{
    if (!m_pSet || m_placed.isEmpty())
        return;
    relinkPutBack();
    nameAgainByGuides();
}

// What named a command at the place it was moved to names it where it came
// back (a guide's field a lone clamp's move re-pointed, a slave field).
// Group by group, as each comes back: a later one may go back to the
// place an earlier one left, and what named the earlier one there must
// follow it before that place is taken again.
void QFreeCmdRestore::followPutBack(const QList<QNamedPlaces::Move> &moves)
{
    if (m_pSet)
        QNamedPlaces::follow(*m_pSet, moves, m_pSetup);
}

QList<QNamedPlaces::Move> QFreeCmdRestore::moves() const
{
    QList<QNamedPlaces::Move> out;
    for (const Placed &b : m_placed)
        if (valid(b.from))
            out.append({b.feeder, b.type, b.from, b.to});
    return out;
}

// A command put back names what it named when its record was made: a
// partner since moved in free mode is named where it went; one that is
// gone is named no more, and that is told.
void QFreeCmdRestore::relinkPutBack()
{
    for (const Placed &b : std::as_const(m_placed)) {
        QCommandDevice *d = b.feeder ? m_pSet->refCommandFeeder(b.type, b.to) : m_pSet->refCommandPoint(b.type, b.to);
        if (!d)
            continue;
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*d, b.feeder, b.type, m_pSetup)) {
            if (QNamedPlaces::standsIn(*m_pSet, p))
                continue;
            const QPoint named(p.needle, p.line);
            QPoint went(-1, -1);
            for (int t : p.feeder && p.type == QNamedPlaces::AnyFeeder ? m_pSet->listCommandFeedersId()
                                                                        : QList<int>{p.type}) {
                const QCommand::PlaceMap *map = p.feeder ? m_pSet->feederPlaces(t) : m_pSet->pointPlaces(t);
                if (!map)
                    continue;
                for (const auto &place : *map) {
                    const QCommandDevice *x = place.second.get();
                    if (x && x->change == Moved && formerOf(*x) == named) {
                        went = QPoint(place.first.second, place.first.first);
                        break;
                    }
                }
                if (valid(went))
                    break;
            }
            if (valid(went))
                QNamedPlaces::set(*d, p.field, went.x(), went.y());
            else
                clearField(*d, b.feeder, b.type, b.to, p.field, named);
        }
    }
}

// A clamp or feeder exit deleted or moved alone left its guide naming it
// no more, or where it went: the guide names it again where it came back.
// A guide that names another clamp or exit of that side by now does not
// take it back; the one put back then names that guide no more.
void QFreeCmdRestore::nameAgainByGuides()
{
    for (const Placed &b : std::as_const(m_placed)) {
        if (!b.feeder && b.type != kClamp)
            continue;
        QCommandDevice *d = b.feeder ? m_pSet->refCommandFeeder(b.type, b.to) : m_pSet->refCommandPoint(b.type, b.to);
        const QPoint master = d ? masterOf(*d) : QPoint(-1, -1);
        QCommandDevice *g = valid(master) ? m_pSet->refCommandPoint(kGuide, master) : nullptr;
        if (!g)
            continue;
        const QNamedPlaces::Field field = b.feeder ? QNamedPlaces::FeederExit
                                          : d->side == 1 ? QNamedPlaces::ClampOpen
                                                         : QNamedPlaces::ClampClose;
        QPoint named(-1, -1);
        bool stands = false;
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*g, false, kGuide, m_pSetup))
            if (p.field == field) {
                named = QPoint(p.needle, p.line);
                stands = QNamedPlaces::standsIn(*m_pSet, p);
            }
        if (named == b.to)
            continue;
        if (!valid(named) || !stands) {
            QNamedPlaces::set(*g, field, b.to.x(), b.to.y());
            continue;
        }
        clearField(*d, b.feeder, b.type, b.to, QNamedPlaces::Master, master);
        if (QPoint(d->linkNeedle, d->linkLine) == master)
            clearField(*d, b.feeder, b.type, b.to, QNamedPlaces::Link, master);
    }
}

void QFreeCmdRestore::clearField(QCommandDevice &d, bool feeder, int type, QPoint at, int field, QPoint named)
{
    QNamedPlaces::clear(d, QNamedPlaces::Field(field));
    cleared << tr("Ripristino: %1 (ago %2, rango %3) non nomina più come %4 l'ago %5, rango %6, dove il comando "
                  "non c'è più.")
                   .arg(commandText(feeder, type))
                   .arg(at.x() + 1)
                   .arg(at.y() + 1)
                   .arg(QNamedPlaces::fieldName(QNamedPlaces::Field(field)))
                   .arg(named.x() + 1)
                   .arg(named.y() + 1);
}

// A step or strip row goes back only to a step where nothing of its kind
// stands but, for a changed row, the command changed there: a command the
// user put at a deleted one's step (also one a carry kept there) stays.
bool QFreeCmdRestore::restoreStep(int kind, int type, int place, int change, Refusal &why)
{
    const bool modified = change == Modified;
    QCommand &record = modified ? m_pFm->modifiedGenerated : m_pFm->deletedGenerated;
    QCommand *set = m_pSet;
    // Whether the command at the step may be replaced by the record.
    auto canReplace = [&](bool kept, bool current, int currentChange) {
        if (!kept)
            why = {NoRecord, {-1, -1}};
        else if (modified && !current)
            why = {Gone, {-1, -1}};
        else if (modified && currentChange != Modified)
            why = {NotItsOwn, {-1, -1}};
        else if (!modified && current)
            why = {StepTaken, {-1, -1}};
        else
            return true;
        return false;
    };
    switch (kind) {
    case 3: {
        const QCommandDevice *kept = record.refCommandStep(type, place);
        const QCommandDevice *current = set->refCommandStep(type, place);
        if (!canReplace(kept, current, current ? current->change : 0))
            return false;
        auto *back = new QCommandDevice(*kept);
        set->clearCommandStep(type, place);
        set->insertCommandStep(type, place, back);
        record.clearCommandStep(type, place);
        steps.append(qMakePair(type, place));
        return true;
    }
    case 2:
        if (type == 0) {
            const QCommandMotMgl *kept = record.refCommandStrip(place);
            const QCommandMotMgl *current = set->refCommandStrip(place);
            if (!canReplace(kept, current, current ? current->change : 0))
                return false;
            const QCommandMotMgl copy(*kept);
            set->clearCommandStrip(place);
            *set->addCommandStrip(place) = copy;
            record.clearCommandStrip(place);
        } else {
            const QCommandAlim *kept = record.refCommandStrip(type, place);
            const QCommandAlim *current = set->refCommandStrip(type, place);
            if (!canReplace(kept, current, current ? current->change : 0))
                return false;
            auto *back = new QCommandAlim(*kept);
            set->clearCommandStrip(type, place);
            set->insertCommandStrip(type, place, back);
            record.clearCommandStrip(type, place);
        }
        strips.append(qMakePair(type, place));
        return true;
    default:
        return false;
    }
}
