// New size and resize: the user commands follow the drawing through a
// line-index column scaled like the drawing, points follow the needle count,
// the elaboration rebuilds the automatic commands around them.
#include "qprojectcreatesize.h"

#include "qcommand.h"
#include "qnamedplaces.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoregistry.h"
#include "qmacrulespeed.h"
#include "qprojectdoc.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "qprojectscszonemgl.h"

namespace {

struct RemapKind
{
    bool strip;
    int kind;
};
// The remapped kinds: stitch motor and five feeder strips, speed and stop steps.
const RemapKind kRemapKinds[] = {{true, 0}, {true, 1}, {true, 5}, {true, 6}, {true, 8}, {true, 9},
                                 {false, 0}, {false, 1}};

QList<int> positionsOf(const QCommand &c, const RemapKind &k)
{
    return k.strip ? c.listCommandStrip(k.kind) : c.listCommandStep(k.kind);
}

int userFlagAt(const QCommand &c, bool strip, int kind, int step)
{
    if (!strip) {
        const QCommandDevice *d = c.refCommandStep(kind, step);
        return d ? d->userFlag : 0;
    }
    if (kind == 0) {
        const QCommandMotMgl *m = c.refCommandStrip(step);
        return m ? m->userFlag : 0;
    }
    const QCommandAlim *a = c.refCommandStrip(kind, step);
    return a ? a->userFlag : 0;
}

void copyCommand(const QCommand &from, QCommand &to, bool strip, int kind, int step, int at)
{
    if (!strip) {
        if (const QCommandDevice *d = from.refCommandStep(kind, step)) {
            auto *copy = new QCommandDevice(*d);
            copy->line = at;
            to.insertCommandStep(kind, at, copy);
        }
    } else if (kind == 0) {
        if (const QCommandMotMgl *m = from.refCommandStrip(step))
            to.insertCommandStrip(at, new QCommandMotMgl(*m));
    } else if (const QCommandAlim *a = from.refCommandStrip(kind, step)) {
        to.insertCommandStrip(kind, at, new QCommandAlim(*a));
    }
}

// User (non-zero flag) and automatic commands of a strip kind or step kind.
QPair<int, int> counts(const QCommand &c, bool strip, int kind)
{
    QPair<int, int> n(0, 0);
    for (int s : strip ? c.listCommandStrip(kind) : c.listCommandStep(kind))
        (userFlagAt(c, strip, kind, s) ? n.first : n.second)++;
    return n;
}

} // namespace

bool QProjectCreateSize::remapForSize()
{
    markUserPointKinds();
    // Our elaboration knits one drawing line into one elaborated line, also
    // under the scheme's variable-feed items: the line counts are not
    // widened for them (that would move the take-down commands).
    remapLineIndexCommands();
    copyOuterCommands();
    // The placed commands go to the elaboration: the set is made again next.
    const bool elaborated = m_nMode == eNewSize ? m_pAut->projectElaborateOnCreateSize(std::move(*m_pNewCommands))
                                                : m_pAut->projectElaborateOnResize(std::move(*m_pNewCommands));
    if (!elaborated)
        return failAdvisor(m_nMode == eNewSize ? QOrvandoMessageBox::eCreateSizeBuildFailed
                                               : QOrvandoMessageBox::eCreateDimensionsBuildFailed);
    // A derived project that lost a command is refused.
    if (!checkMotorStrips() || !checkDeviceStrips() || !checkSteps())
        return false;
    if (m_pProjectDoc->scsIsModeControl()) {
        if (!checkZoneMgls())
            return false;
        remapAbsorptions();
    }
    updateSpeedValues();
    mergeNewSizeCommands();
    if (m_nMode == eNewSize)
        applyDiameterThreshold();
    carryFreeMode(0);
    return true;
}

void QProjectCreateSize::markUserPointKinds()
{
    m_userPointKinds.fill(false);
    for (int kind : m_pSourceCommands->listCommandPointsId()) {
        if (kind < 0 || kind >= int(m_userPointKinds.size()))
            continue;
        const QCommand::PlaceMap *places = m_pSourceCommands->pointPlaces(kind);
        if (!places)
            continue;
        for (const auto &place : *places) {
            const QCommandDevice *d = place.second.get();
            if (d && d->userFlag == 1) {
                m_userPointKinds[kind] = true;
                break;
            }
        }
    }
}

void QProjectCreateSize::remapLineIndexCommands()
{
    m_pNewCommands.reset(new QCommand);
    const int carico = loadingSteps();
    const int oldSteps = m_nOldRanks / m_nFeeds;
    const int newSteps = m_nNewRanks / m_nFeeds;
    const QVector<int> sources = scaledLineSources(qMax(0, m_nOldRanks), m_nNewRanks);
    for (const RemapKind &k : kRemapKinds) {
        const QList<int> positions = positionsOf(*m_pSourceCommands, k);
        // Line index: the 1-based place of the command in its kind's list, on
        // the first line of its step, filled forward. Ints, not bytes: any
        // number of commands of a kind is carried.
        QVector<int> column(qMax(0, m_nOldRanks), 0);
        for (int i = 0; i < positions.size(); ++i) {
            const int p = positions[i];
            if (p < carico || p >= carico + oldSteps || userFlagAt(*m_pSourceCommands, k.strip, k.kind, p) != 1)
                continue;
            const int line = (p - carico) * m_nFeeds;
            if (line < column.size())
                column[line] = i + 1;
        }
        for (int l = 1; l < column.size(); ++l)
            if (column[l] == 0)
                column[l] = column[l - 1];
        const QVector<int> scaled = scaleLines(column, sources);
        int prev = 0;
        for (int a = 0; a < newSteps; ++a) {
            const int winner = stepWinner(scaled, a * m_nFeeds, m_nFeeds);
            if (winner == prev || winner <= 0)
                continue;
            prev = winner;
            copyCommand(*m_pSourceCommands, *m_pNewCommands, k.strip, k.kind, positions[winner - 1], carico + a);
        }
    }
}

// User strips and speed and stop steps outside the drawing: those of the
// loading stay where they are, those of the take-down follow its shift.
void QProjectCreateSize::copyOuterCommands()
{
    const int carico = loadingSteps();
    const int end = carico + m_nOldRanks / m_nFeeds;
    const int shift = m_nNewRanks / m_nFeeds - m_nOldRanks / m_nFeeds;
    auto carry = [&](bool strip, int kind) {
        for (int p : strip ? m_pSourceCommands->listCommandStrip(kind) : m_pSourceCommands->listCommandStep(kind)) {
            if (userFlagAt(*m_pSourceCommands, strip, kind, p) != 1)
                continue;
            if (p < carico)
                copyCommand(*m_pSourceCommands, *m_pNewCommands, strip, kind, p, p);
            else if (p >= end)
                copyCommand(*m_pSourceCommands, *m_pNewCommands, strip, kind, p, p + shift);
        }
    };
    for (int id : m_pSourceCommands->listCommandStripsId())
        carry(true, id);
    carry(false, 0);
    carry(false, 1);
}

bool QProjectCreateSize::checkMotorStrips()
{
    if (counts(*m_pSourceCommands, true, 0) == counts(*m_pProjectDoc->refCommands(), true, 0))
        return true;
    return failAdvisor(m_nMode == eResize ? QOrvandoMessageBox::eCreateSizeMotorStrips
                                          : QOrvandoMessageBox::eCreateSizeBuildFailed);
}

bool QProjectCreateSize::checkDeviceStrips()
{
    for (int id : m_pSourceCommands->listCommandStripsId()) {
        if (id == 0)
            continue;
        if (counts(*m_pSourceCommands, true, id) == counts(*m_pProjectDoc->refCommands(), true, id))
            continue;
        if (m_nMode != eResize)
            return failAdvisor(QOrvandoMessageBox::eCreateSizeBuildFailed);
        static const char *const names[] = {"", "Vector Active", "", "", "", "Spin", "Ultrafeeder", "",
                                            "Rudesco VellShape", "PYF Elan", ""};
        const QString device = id >= 0 && id <= 10 ? QString::fromLatin1(names[id]) : QString();
        return failAdvisor(QOrvandoMessageBox::eCreateSizeDeviceStrips, device);
    }
    return true;
}

bool QProjectCreateSize::checkSteps()
{
    if (counts(*m_pSourceCommands, false, 0) == counts(*m_pProjectDoc->refCommands(), false, 0))
        return true;
    return failAdvisor(m_nMode == eResize ? QOrvandoMessageBox::eCreateSizeSteps
                                          : QOrvandoMessageBox::eCreateSizeBuildFailed);
}

bool QProjectCreateSize::checkZoneMgls()
{
    if (!checkZoneCount())
        return false;
    QProjectScs *live = m_pProjectDoc->refScs();
    const QList<int> src = m_pSourceScs->listZone(1);
    const QList<int> now = live->listZone(1);
    for (int i = 0; i < src.size() && i < now.size(); ++i) {
        const QProjectScsZone *a = m_pSourceScs->refZone(1, src[i]);
        const QProjectScsZone *b = live->refZone(1, now[i]);
        if ((a ? a->countZoneMgl() : 0) != (b ? b->countZoneMgl() : 0))
            return failAdvisor(QOrvandoMessageBox::eCreateSizeScsZones);
    }
    return true;
}

void QProjectCreateSize::remapAbsorptions()
{
    QProjectScs *live = m_pProjectDoc->refScs();
    const QList<int> src = m_pSourceScs->listZone(3);
    const QList<int> now = live->listZone(3);
    for (int i = 0; i < src.size() && i < now.size(); ++i) {
        const QProjectScsZone *a = m_pSourceScs->refZone(3, src[i]);
        QProjectScsZone *b = live->refZone(3, now[i]);
        if (!a || !b)
            continue;
        for (int k = 0; k < a->countZoneMgl() && k < b->countZoneMgl(); ++k) {
            const QProjectScsZoneMgl *from = a->refZoneMgl(k);
            QProjectScsZoneMgl *to = b->refZoneMgl(k);
            const qint64 den = qint64(from->lastStep - from->firstStep + 1) * m_nOldNeedles;
            QVector<int> v = from->getAssorbimenti();
            for (int &e : v)
                if (e != -1)
                    e = den != 0 ? int(double(to->lastStep - to->firstStep + 1) * e * m_nNewNeedles / double(den))
                                 : e;
            to->setAssorbimenti(v);
        }
    }
}

void QProjectCreateSize::updateSpeedValues()
{
    const QOrvandoMachine *m = m_pDoc->refMachine();
    const QMacRuleSpeed *rule = m ? m->refMacRuleSpeed() : nullptr;
    const int gauge = m_pProjectDoc->refMachineInfo()->getGauge();
    const bool debugGauge = QOrvandoRegistry::environmentEnblGaugeForDebug() && gauge == 0;
    QCommand *live = m_pProjectDoc->refCommands();
    for (int s : live->listCommandStep(0)) {
        QCommandDevice *d = live->refCommandStep(0, s);
        if (debugGauge)
            d->value += d->value * 20 / 100;
        else if (rule)
            d->value = rule->getCambioTagliaValue(m_nNewDiameter, m_nOldDiameter, gauge, d->value);
    }
}

// A user point keeps its line, but one on the take-down follows the
// drawing's end, as the take-down's strips and steps do (copyOuterCommands):
// kept, it stood past the last line of a derived project with fewer ranks,
// and free mode's OK refused that project. -1: past the last line even so
// (a point on ranks the derivation took away); it is not carried, and the
// closing message says so.
int QProjectCreateSize::userPointLine(int line) const
{
    const int end = (loadingSteps() + m_nOldRanks / m_nFeeds) * m_nFeeds;
    const int shift = (m_nNewRanks / m_nFeeds - m_nOldRanks / m_nFeeds) * m_nFeeds;
    const int to = line >= end ? line + shift : line;
    return to >= 0 && to < m_pProjectDoc->projectElaLines() ? to : -1;
}

void QProjectCreateSize::mergeNewSizeCommands()
{
    m_clearedNames.clear();
    m_pNewCommands.reset(new QCommand);
    const int n0 = m_nOldNeedles > 0 ? m_nOldNeedles : m_nNewNeedles;
    PointMoves movedTo;
    for (int kind : m_pSourceCommands->listCommandPointsId()) {
        if (kind < 0 || kind >= int(m_userPointKinds.size()) || !m_userPointKinds[kind])
            continue;
        const QCommand::PlaceMap *places = m_pSourceCommands->pointPlaces(kind);
        if (!places)
            continue;
        for (auto it = places->rbegin(); it != places->rend(); ++it) {
            const int oldLine = it->first.first, needle = it->first.second;
            const QCommandDevice *d = it->second.get();
            if (!d || d->userFlag != 1)
                continue;
            const int line = userPointLine(oldLine);
            if (line < 0) {
                m_clearedNames << tr("Il comando punto %1 (ago %2, rango %3) non è riportato: il progetto derivato "
                                     "ha %4 ranghi.")
                                      .arg(kind)
                                      .arg(needle + 1)
                                      .arg(oldLine + 1)
                                      .arg(m_pProjectDoc->projectElaLines());
                continue;
            }
            const int scaled = int(qint64(needle) * m_nNewNeedles / n0);
            auto *copy = new QCommandDevice(*d);
            int offset = 0;
            if (m_pNewCommands->hasCommandPoint(kind, scaled, line))
                offset = nearestFreeNeedle(*m_pNewCommands, kind, scaled, line, m_nNewNeedles);
            if (copy->hasOrigin())
                copy->originNeedle = offset + int(qint64(m_nNewNeedles) * copy->originNeedle / n0);
            copy->needle = scaled + offset;
            copy->line = line;
            m_pNewCommands->insertCommandPoint(kind, scaled + offset, line, copy);
            movedTo.insert(qMakePair(kind, qMakePair(oldLine, needle)), QPoint(scaled + offset, line));
        }
    }
    for (int kind : m_pSourceCommands->listCommandStepsId()) {
        if (kind == 0 || kind == 1)
            continue;
        const QList<int> steps = m_pSourceCommands->listCommandStep(kind);
        for (int i = steps.size() - 1; i >= 0; --i) {
            const QCommandDevice *d = m_pSourceCommands->refCommandStep(kind, steps[i]);
            if (d && d->userFlag == 1)
                m_pNewCommands->insertCommandStep(kind, steps[i], new QCommandDevice(*d));
        }
    }
    mergePoints();
    followNamedPlaces(movedTo);
    mergeStepsAndSocks();
}

// Scaling a user point's needle and origin alone left the places it names
// (its guide, a guide's clamps, feeder exit and motor points, a cam's
// partner) at the old needles: in the derived file a clamp named its guide
// on an empty place. Each named place follows the command it names: a user
// point to where it was placed, any other command to the one of its kind
// regenerated nearest the scaled needle on its line, five needles either
// way as the free-mode carry searches; a place that finds none is named no
// more, and that is said: the field went without a word, and the user met
// the missing link only on the machine. The closing message of the
// derivation tells each field (whether or not the project holds free-mode
// data: these are the project's own commands, which no carry note of free
// mode lists).
void QProjectCreateSize::followNamedPlaces(const PointMoves &movedTo)
{
    QCommand *live = m_pProjectDoc->refCommands();
    const QCommand &src = *m_pSourceCommands;
    const QProjectGuiSetup *setup = m_pProjectDoc->refProjectGuiSetup();
    const int n0 = m_nOldNeedles > 0 ? m_nOldNeedles : m_nNewNeedles;
    const int n1 = m_nNewNeedles;
    // The command a place names in the source, and its type.
    auto named = [&src](const QNamedPlaces::Place &p, int &type) -> const QCommandDevice * {
        if (!p.feeder) {
            type = p.type;
            return src.refCommandPoint(p.type, p.needle, p.line);
        }
        const QList<int> types = p.type == QNamedPlaces::AnyFeeder ? src.listCommandFeedersId() : QList<int>{p.type};
        for (int t : types)
            if (const QCommandDevice *d = src.refCommandFeeder(t, p.needle, p.line)) {
                type = t;
                return d;
            }
        return nullptr;
    };
    // The regenerated command of the same device near needle g of the line.
    auto near = [&](bool feeder, int type, const QCommandDevice &probe, int g, int line) {
        auto same = [&](int n) {
            const QCommandDevice *x =
                feeder ? live->refCommandFeeder(type, n, line) : live->refCommandPoint(type, n, line);
            return x && x->userFlag == 0 && x->deviceNumber == probe.deviceNumber && x->kind == probe.kind
                   && x->mode == probe.mode && x->variant == probe.variant && x->number == probe.number;
        };
        for (int n = g, i = 0; i < 5 && n < n1; ++i, ++n)
            if (n >= 0 && same(n))
                return n;
        for (int n = g - 1, i = 0; i < 5 && n >= 0; ++i, --n)
            if (n < n1 && same(n))
                return n;
        return -1;
    };
    for (auto it = movedTo.cbegin(); it != movedTo.cend(); ++it) {
        const int type = it.key().first;
        const QPair<int, int> was = it.key().second;
        QCommandDevice *d = live->refCommandPoint(type, it.value().x(), it.value().y());
        const QCommandDevice *before = src.refCommandPoint(type, was.second, was.first);
        if (!d || !before)
            continue;
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(*before, false, type, setup)) {
            if (!p.feeder) {
                const auto placed = movedTo.constFind(qMakePair(p.type, qMakePair(p.line, p.needle)));
                if (placed != movedTo.cend()) {
                    QNamedPlaces::set(*d, p.field, placed->x(), placed->y());
                    continue;
                }
            }
            int namedType = p.type;
            const QCommandDevice *target = named(p, namedType);
            // The regenerated take-down moved with the drawing's end.
            const int line = userPointLine(p.line);
            const int g = target && line >= 0
                ? near(p.feeder, namedType, *target, int(qint64(p.needle) * n1 / n0), line)
                : -1;
            if (g >= 0) {
                QNamedPlaces::set(*d, p.field, g, line);
                continue;
            }
            QNamedPlaces::clear(*d, p.field);
            m_clearedNames << tr("Il comando punto %1 (ago %2, rango %3) non nomina più come %4 l'ago %5, rango %6: "
                                 "il progetto derivato non ha quel comando entro cinque aghi.")
                                  .arg(type)
                                  .arg(it.value().x() + 1)
                                  .arg(it.value().y() + 1)
                                  .arg(QNamedPlaces::fieldName(p.field))
                                  .arg(p.needle + 1)
                                  .arg(p.line + 1);
        }
    }
}

void QProjectCreateSize::applyDiameterThreshold()
{
    const QOrvandoMachine *m = m_pDoc->refMachine();
    const int t = m ? m->m_nDiameterThreshold : 0;
    if (t <= 0)
        return;
    QCommand *live = m_pProjectDoc->refCommands();
    if (m_nOldDiameter >= t && t > m_nNewDiameter)
        live->clearCommandStep(6);
    else if (m_nOldDiameter < t && t <= m_nNewDiameter)
        live->clearCommandStep(2);
}
