#include "qorvandoaut.h"

#include "orvautmessages.h"
#include "qautengine.h"
#include "qcommand.h"
#include "qcommanddevice.h"
#include "qnamedplaces.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"

#include <QPoint>
#include <QSet>

#include <algorithm>
#include <utility>

QOrvandoAut::QOrvandoAut(QOrvandoDoc *doc, QProjectDoc *source, QObject *parent)
    : QObject(parent), m_pDoc(doc), m_pSource(source)
{
}

QOrvandoAut::~QOrvandoAut() = default;

QProjectDoc *QOrvandoAut::project() const
{
    return m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
}

const QOrvandoMachine *QOrvandoAut::machine() const
{
    return m_pDoc ? m_pDoc->refMachine() : nullptr;
}

bool QOrvandoAut::failElabora(int code, const QString &text)
{
    m_lastError = text;
    emit signalElaboraMsg(OrvAutMsg::KindError, 0, 0, code, text);
    return false;
}

bool QOrvandoAut::failCodify(bool free, int code, const QString &text)
{
    m_lastError = text;
    if (free)
        emit signalCodifyFreeMsg(OrvAutMsg::CodifyFreeError, 0, 0, code, text);
    else
        emit signalCodifyMsg(OrvAutMsg::CodifyError, 0, 0, code, text);
    return false;
}

void QOrvandoAut::step(int step, int code)
{
    emit signalElaboraMsg(OrvAutMsg::KindStep, 0, step, code, QString());
}

// Runs job on a copy of the project and swaps the copy in when it succeeds.
bool QOrvandoAut::onCopy(const std::function<bool(QProjectDoc &, QAutEngine::Failure *)> &job)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    QProjectDoc work(*p);
    QAutEngine::Failure why;
    if (!job(work, &why))
        return failElabora(why.code, why.text);
    *p = std::move(work);
    m_lastError.clear();
    return true;
}

// As onCopy, for the plane builds, which neither read nor change the command
// sets (the project's and free mode's): those wait aside instead of being
// copied twice (a large project holds hundreds of thousands of commands).
bool QOrvandoAut::onCopyPlanes(const std::function<bool(QProjectDoc &, QAutEngine::Failure *)> &job)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    QCommand commands = std::exchange(*p->refCommands(), QCommand());
    QProjectFreeMode freeMode = std::exchange(*p->refFreeMode(), QProjectFreeMode());
    auto putBack = [&]() {
        *p->refCommands() = std::move(commands);
        *p->refFreeMode() = std::move(freeMode);
    };
    QProjectDoc work(*p);
    QAutEngine::Failure why;
    if (!job(work, &why)) {
        putBack();
        return failElabora(why.code, why.text);
    }
    *p = work;
    putBack();
    m_lastError.clear();
    return true;
}

// ---- article build

bool QOrvandoAut::buildMglPlanePatInfo()
{
    if (!onCopy([](QProjectDoc &w, QAutEngine::Failure *why) { return QAutEngine::buildPlaneInfo(w, why); }))
        return false;
    step(1, OrvAutMsg::ElaModuleRules);
    return true;
}

bool QOrvandoAut::verifyModuleRules(QStringList &list)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    const QStringList faults = QAutEngine::moduleRuleFaults(*p);
    list += faults;
    if (!faults.isEmpty()) {
        m_lastError = faults.first();
        return false;
    }
    m_lastError.clear();
    step(1, OrvAutMsg::ElaModuleRules);
    return true;
}

bool QOrvandoAut::buildMglPlane(bool rebuild, bool withInfo)
{
    QProjectDoc *p = project();
    if (!rebuild && p && p->refMglPlane() && QAutEngine::isConsistent(*p, machine()))
        return true;
    const QOrvandoMachine *m = machine();
    if (!onCopyPlanes([m, withInfo](QProjectDoc &w, QAutEngine::Failure *why) {
            return QAutEngine::buildMglPlane(w, m, why, withInfo);
        }))
        return false;
    m_drumUse.clear();
    step(1, OrvAutMsg::ElaMglPlane);
    return true;
}

bool QOrvandoAut::buildGuiPlane(bool rebuild)
{
    QProjectDoc *p = project();
    if (!rebuild && p && p->refGuiMovPlane() && QAutEngine::isConsistent(*p, machine()))
        return true;
    const QOrvandoMachine *m = machine();
    if (!onCopyPlanes([m](QProjectDoc &w, QAutEngine::Failure *why) {
            const QVector<uchar> *mgl = w.refMglPlane();
            QAutEngine::Size s;
            if (!QAutEngine::elaboratedSize(w, s, why))
                return false;
            if ((!mgl || mgl->size() != qsizetype(s.width) * s.lines()) && !QAutEngine::buildMglPlane(w, m, why))
                return false;
            return QAutEngine::buildGuiPlane(w, why);
        }))
        return false;
    step(2, OrvAutMsg::ElaGuiPlane);
    return true;
}

bool QOrvandoAut::buildGuiPlaneSim()
{
    return buildGuiPlane(false);
}

void QOrvandoAut::cleanGuiSetup()
{
    QProjectDoc *p = project();
    if (!p)
        return;
    QProjectGuiSetup *g = p->refProjectGuiSetup();
    for (int feed : g->listGuiSetupCads())
        for (int guide : g->listGuiSetupGuis(feed)) {
            g->clrGuiPinza(feed, guide);
            g->clrGuiAlim(feed, guide);
        }
}

void QOrvandoAut::setupGuiDataBldToDef()
{
    QProjectDoc *p = project();
    const QOrvandoMachine *m = machine();
    if (!p || !m || !m->refMacYarns())
        return;
    // The machine's guides in group order; a feed without any guide gets one
    // per cylinder colour. Feeds the user set up are left alone.
    QList<int> defaults;
    const QMacYarns *yarns = m->refMacYarns();
    for (int id : yarns->listYarnGroups())
        if (const QMacYarnGroup *grp = yarns->refYarnGroup(id))
            for (int g : grp->m_vGuides)
                if (!defaults.contains(g))
                    defaults.append(g);
    const int colors = QAutEngine::cylinderColors(*p).size();
    QProjectGuiSetup *g = p->refProjectGuiSetup();
    for (int feed = 1; feed <= p->projectFeeds(); ++feed) {
        if (!g->listGuiSetupGuis(feed).isEmpty())
            continue;
        for (int k = 0; k < colors && k < defaults.size(); ++k)
            g->addGuiSetup(feed, defaults.at(k));
    }
}

bool QOrvandoAut::projectElaborate(bool firstElab)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    emit signalElaboraMsg(OrvAutMsg::KindStart, 4, 0, OrvAutMsg::ElaStart, QString());
    const QOrvandoMachine *m = machine();
    if (!onCopy([m, firstElab](QProjectDoc &w, QAutEngine::Failure *why) {
            return QAutEngine::elaborate(w, m, firstElab, why);
        }))
        return false;
    m_drumUse.clear();
    step(1, OrvAutMsg::ElaMglPlane);
    step(2, OrvAutMsg::ElaGuiPlane);
    step(3, OrvAutMsg::ElaCommands);
    emit signalElaboraMsg(OrvAutMsg::KindDone, 4, 4, OrvAutMsg::ElaDone, QString());
    return true;
}

bool QOrvandoAut::projectElaborateMovXcgSele()
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    const int W = p->getWidth();
    const int E = p->projectElaLines();
    QList<QPoint> kept;
    for (const QPoint &s : p->movXcgSele())
        if (s.x() >= 0 && s.x() < W && s.y() >= 0 && s.y() < E)
            kept.append(s);
    p->setMovXcgSele(kept);
    return true;
}

// The command plane's enter, apply, save and close are in qorvandoautplanecmd.cpp.

// ---- stitch plane views

QVector<uchar> *QOrvandoAut::refPlaneDrumUse()
{
    QProjectDoc *p = project();
    const QVector<uchar> *mgl = p ? p->refMglPlane() : nullptr;
    // Made on the first look after a build of the stitch plane (a build
    // clears it): the size derivation builds planes nobody looks at so.
    if (mgl && m_drumUse.size() != mgl->size())
        m_drumUse = QAutEngine::drumPlane(*mgl);
    return m_drumUse.isEmpty() ? nullptr : &m_drumUse;
}

int QOrvandoAut::stitchPlaneDrumUseAt(int value) const
{
    return QAutEngine::stitchOfDrum(value);
}

bool QOrvandoAut::buildDrumPlaneUse()
{
    QProjectDoc *p = project();
    const QVector<uchar> *mgl = p ? p->refMglPlane() : nullptr;
    if (!mgl)
        return failElabora(OrvAutMsg::ErrNotElaborated, tr("Manca il piano maglia del progetto"));
    m_drumUse = QAutEngine::drumPlane(*mgl);
    return true;
}

// ---- command plane

bool QOrvandoAut::hasAliAtWork(int type, int step) const
{
    const QVector<int> w = refAliAtWork(type, step);
    return std::any_of(w.cbegin(), w.cend(), [](int m) { return m != 0; });
}

QVector<int> QOrvandoAut::refAliAtWork(int type, int step) const
{
    const QProjectDoc *p = project();
    if (!p || type <= 0 || step < 0 || step >= p->projectElaSteps())
        return QVector<int>(p ? p->projectFeeds() : 0, 0);
    return QAutEngine::feederWork(*p->refCommands(), type, step, p->projectFeeds());
}

QVector<int> QOrvandoAut::refAliAtExit(int type, int step) const
{
    const QProjectDoc *p = project();
    if (!p || type <= 0 || step < 0 || step >= p->projectElaSteps())
        return QVector<int>(p ? p->projectFeeds() : 0, 0);
    const int F = p->projectFeeds();
    QVector<int> now = QAutEngine::feederWork(*p->refCommands(), type, step, F);
    if (step + 1 < p->projectElaSteps()) {
        const QVector<int> next = QAutEngine::feederWork(*p->refCommands(), type, step + 1, F);
        for (int f = 0; f < F; ++f)
            now[f] &= ~next[f];
    }
    return now;
}

// ---- free-command edits

QOrvandoAut::ChangeList QOrvandoAut::insertLinkedCams(int mode, int line, int type, QCommandDevice *cmd, int count)
{
    ChangeList changes;
    std::unique_ptr<QCommandDevice> owned(cmd);
    QProjectDoc *p = project();
    if (!p || !cmd) {
        failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
        return changes;
    }
    const int W = p->getWidth();
    const int E = p->projectElaLines();
    const int F = p->projectFeeds();
    const int needle = cmd->needle;
    if (needle < 0 || needle >= W || line < 0 || line >= E) {
        failElabora(OrvAutMsg::ErrInconsistent, tr("Posizione fuori dal disegno (ago %1, rango %2)").arg(needle).arg(line + 1));
        return changes;
    }
    QCommand *c = p->refCommands();
    const int origin = mode == 0 ? 2 : 1;
    int prevLine = -1;
    QCommandDevice *prev = nullptr;
    for (int k = 0; k < count; ++k) {
        const int L = line + k * F;
        if (L >= E || (k > 0 && c->hasCommandPoint(type, needle, L)))
            break;
        auto *d = new QCommandDevice(*cmd);
        d->type = type;
        d->needle = needle;
        d->line = L;
        d->userFlag = origin;
        d->change = mode == 0 ? 1 : 0;
        if (k > 0 && count == 2 && (cmd->value == 1 || cmd->value == 2))
            d->value = 3 - cmd->value; // the partner closes what the first opens
        d->linkNeedle = prev ? needle : -1;
        d->linkLine = prev ? prevLine : -1;
        if (prev) {
            prev->nextNeedle = needle;
            prev->nextLine = L;
            if (count == 2) { // a pair links both ways
                prev->linkNeedle = needle;
                prev->linkLine = L;
            }
        }
        c->insertCommandPoint(type, needle, L, d);
        changes.append(ChangeEntry(qMakePair(1, type), QPoint(needle, L)));
        prev = d;
        prevLine = L;
    }
    return changes;
}

QOrvandoAut::ChangeList QOrvandoAut::elaborateCommandCammeUncini(int mode, int line, QCommandDevice *cmd)
{
    // Hook cams 7, 8 and 9 make chains of 2, 3 and 4 cams on one needle, one
    // step apart.
    const int count = cmd && cmd->number >= 7 && cmd->number <= 9 ? cmd->number - 5 : 1;
    return insertLinkedCams(mode, line, 1, cmd, count);
}

QOrvandoAut::ChangeList QOrvandoAut::elaborateCommandPointFree(int mode, int line, int type, QCommandDevice *cmd)
{
    // A cam and its partner one step above.
    return insertLinkedCams(mode, line, type, cmd, type == 1 ? 2 : 1);
}

QPair<int, int> QOrvandoAut::getPointPinza(const QCommandDevice *guide, int clamp, const QPoint &pos) const
{
    if (!guide || clamp <= 0)
        return qMakePair(-1, -1);
    return QAutEngine::clampNeedles(pos.x(), clamp);
}

// ---- free mode

bool QOrvandoAut::buildMglPlaneInfoFreeMode()
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    return buildMglPlaneInfoFreeMode(p->refFreeMode()->freePlaneInfo);
}

bool QOrvandoAut::buildMglPlaneInfoFreeMode(QVector<unsigned int> &freePlaneInfo)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    QAutEngine::Failure why;
    QVector<unsigned int> info;
    if (!QAutEngine::buildFreePlaneInfo(*p, info, &why))
        return failElabora(why.code, why.text);
    freePlaneInfo = info;
    return true;
}

bool QOrvandoAut::buildMglPlaneFreeMode()
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    // No copy: the build changes the project only once it cannot fail.
    QAutEngine::Failure why;
    if (!QAutEngine::buildFreeMglPlane(*p, machine(), &why))
        return failElabora(why.code, why.text);
    m_lastError.clear();
    m_drumUse.clear();
    step(1, OrvAutMsg::ElaFreeMode);
    return true;
}

namespace {
// A generated command the user changed or moved is the user's: the build
// lays no generated one at its place, and so none of the clamps, feeder
// exits and motor points that one laid beside it, which went with the
// other generated commands; the OK then refused the guide's missing clamp.
// What a user command names stays as it stood before the build, where
// nothing of its kind stands after it.
void keepNamedPartners(QCommand &now, const QCommand &before, const QProjectGuiSetup *setup)
{
    for (bool feeder : {false, true})
        for (int type : feeder ? now.listCommandFeedersId() : now.listCommandPointsId())
            for (const auto &ln : feeder ? now.listCommandFeeder(type) : now.listCommandPoint(type)) {
                const QCommandDevice *d = feeder ? now.refCommandFeeder(type, ln.second, ln.first)
                                                 : now.refCommandPoint(type, ln.second, ln.first);
                if (!d || d->userFlag == 0)
                    continue;
                for (const QNamedPlaces::Place &n : QNamedPlaces::of(*d, feeder, type, setup)) {
                    if (QNamedPlaces::standsIn(now, n) || !QNamedPlaces::standsIn(before, n))
                        continue;
                    if (!n.feeder) {
                        now.insertCommandPoint(n.type, n.needle, n.line,
                                               new QCommandDevice(*before.refCommandPoint(n.type, n.needle, n.line)));
                        continue;
                    }
                    for (int t : before.listCommandFeedersId())
                        if ((n.type == QNamedPlaces::AnyFeeder || t == n.type) && before.hasCommandFeeder(t, n.needle, n.line)) {
                            now.insertCommandFeeder(t, n.needle, n.line,
                                                    new QCommandDevice(*before.refCommandFeeder(t, n.needle, n.line)));
                            break;
                        }
                }
            }
}

// A generated guide whose clamp or feeder exit is the user's (moved,
// changed, imported or pasted there: a user command it names that names it
// as its master) and where the build laid another guide (of another number
// or feed: the drawing starts that one there now). Given the user's clamp or
// exit by its place, that guide took a command of another guide's number,
// and free mode's OK refused the project. Such a guide stays as it stood,
// with the generated partners it names, and the build leaves their places,
// as it leaves those of the user's own commands. The places, of `before`.
struct KeptPlace
{
    bool feeder;
    int type;
    QPoint at;
};
QList<KeptPlace> replacedGuidesOfUserCommands(const QCommand &now, const QCommand &before,
                                              const QProjectGuiSetup *setup)
{
    constexpr int kGuide = 2;
    QList<KeptPlace> out;
    QSet<QPair<int, int>> guides;
    for (bool feeder : {false, true})
        for (int type : feeder ? before.listCommandFeedersId() : before.listCommandPointsId())
            for (const auto &ln : feeder ? before.listCommandFeeder(type) : before.listCommandPoint(type)) {
                const QCommandDevice *d = feeder ? before.refCommandFeeder(type, ln.second, ln.first)
                                                 : before.refCommandPoint(type, ln.second, ln.first);
                if (!d || d->userFlag == 0 || d->masterNeedle < 0 || d->masterLine < 0)
                    continue;
                const QCommandDevice *g = before.refCommandPoint(kGuide, d->masterNeedle, d->masterLine);
                if (!g || g->userFlag != 0 || guides.contains(qMakePair(d->masterNeedle, d->masterLine)))
                    continue;
                const QCommandDevice *built = now.refCommandPoint(kGuide, d->masterNeedle, d->masterLine);
                if (!built || (built->number == g->number && built->feed == g->feed))
                    continue;
                const QPoint at(ln.second, ln.first);
                const QList<QNamedPlaces::Place> named = QNamedPlaces::of(*g, false, kGuide, setup);
                const bool owns = std::any_of(named.cbegin(), named.cend(), [&](const QNamedPlaces::Place &n) {
                    return QNamedPlaces::isOwned(n.field) && n.feeder == feeder && QPoint(n.needle, n.line) == at
                           && (n.type == type || (feeder && n.type == QNamedPlaces::AnyFeeder));
                });
                if (!owns)
                    continue;
                guides.insert(qMakePair(d->masterNeedle, d->masterLine));
                out.append({false, kGuide, QPoint(d->masterNeedle, d->masterLine)});
                for (const QNamedPlaces::Place &n : named) {
                    if (!QNamedPlaces::isOwned(n.field))
                        continue;
                    if (!n.feeder) {
                        out.append({false, n.type, QPoint(n.needle, n.line)});
                        continue;
                    }
                    for (int t : before.listCommandFeedersId())
                        if ((n.type == QNamedPlaces::AnyFeeder || n.type == t) && before.hasCommandFeeder(t, n.needle, n.line))
                            out.append({true, t, QPoint(n.needle, n.line)});
                }
            }
    return out;
}

// The kept places hold again what they held before the build.
void putBackKept(QCommand &now, const QCommand &before, const QList<KeptPlace> &kept)
{
    for (const KeptPlace &k : kept) {
        const QCommandDevice *was = k.feeder ? before.refCommandFeeder(k.type, k.at.x(), k.at.y())
                                             : before.refCommandPoint(k.type, k.at.x(), k.at.y());
        const bool taken = k.feeder ? now.hasCommandFeeder(k.type, k.at.x(), k.at.y())
                                    : now.hasCommandPoint(k.type, k.at.x(), k.at.y());
        if (!was || taken)
            continue;
        if (k.feeder)
            now.insertCommandFeeder(k.type, k.at.x(), k.at.y(), new QCommandDevice(*was));
        else
            now.insertCommandPoint(k.type, k.at.x(), k.at.y(), new QCommandDevice(*was));
    }
}

// The reverse: a generated command built again at its place (a yarn guide)
// named a user's command (its clamp or feeder exit, which the user moved).
// The build knows the generated commands only, and left that field empty:
// the guide lost its clamp or exit with no word, and the moved one went on
// naming a guide that named it no more. The field names again the user's
// command that still stands there; a guide's clamp or exit only while it
// still names the guide as its master, never another guide's. A command
// the user put there outside free mode (a clamp pasted over the guide's
// with "Incolla") is the user's as much as one of free mode: the build
// keeps its place as it keeps theirs, and the guide named it no more, so
// that the Apply left a project the OK refused.
void keepNamesOfUserCommands(QCommand &now, const QCommand &before, const QProjectGuiSetup *setup)
{
    constexpr int kGuide = 2;
    for (bool feeder : {false, true})
        for (int type : feeder ? now.listCommandFeedersId() : now.listCommandPointsId())
            for (const auto &ln : feeder ? now.listCommandFeeder(type) : now.listCommandPoint(type)) {
                QCommandDevice *d = feeder ? now.refCommandFeeder(type, ln.second, ln.first)
                                           : now.refCommandPoint(type, ln.second, ln.first);
                const QCommandDevice *was = feeder ? before.refCommandFeeder(type, ln.second, ln.first)
                                                   : before.refCommandPoint(type, ln.second, ln.first);
                if (!d || !was || d->userFlag == 2 || was->userFlag == 2)
                    continue;
                // Another guide built where the one before stood (another
                // number or feed): what the one before named is not its.
                if (!feeder && type == kGuide && (d->number != was->number || d->feed != was->feed))
                    continue;
                const QList<QNamedPlaces::Place> kept = QNamedPlaces::of(*d, feeder, type, setup);
                for (const QNamedPlaces::Place &n : QNamedPlaces::of(*was, feeder, type, setup)) {
                    const bool named = std::any_of(kept.cbegin(), kept.cend(),
                                                   [&n](const QNamedPlaces::Place &k) { return k.field == n.field; });
                    if (named)
                        continue;
                    const QCommandDevice *user = nullptr;
                    for (int t : n.feeder ? now.listCommandFeedersId() : QList<int>{n.type})
                        if (!user && (!n.feeder || n.type == QNamedPlaces::AnyFeeder || n.type == t))
                            user = n.feeder ? now.refCommandFeeder(t, n.needle, n.line)
                                            : now.refCommandPoint(t, n.needle, n.line);
                    if (!user || user->userFlag == 0)
                        continue;
                    if (QNamedPlaces::isOwned(n.field) && !QNamedPlaces::ownedBy(now, n, QPoint(ln.second, ln.first)))
                        continue;
                    QNamedPlaces::set(*d, n.field, n.needle, n.line);
                }
            }
}
} // namespace

bool QOrvandoAut::applyPlaneCommandsFreeMode()
{
    const QOrvandoMachine *m = machine();
    if (!onCopy([m](QProjectDoc &w, QAutEngine::Failure *why) {
            if (!QAutEngine::isConsistent(w, m)) {
                why->code = OrvAutMsg::ErrNotElaborated;
                why->text = QOrvandoAut::tr("Il progetto non è elaborato o il disegno è cambiato");
                return false;
            }
            // What the user deleted, moved or changed in free mode stays so:
            // no generated command comes back at those places.
            QProjectFreeMode *fm = w.refFreeMode();
            QCommand keepFree;
            for (const QCommand *set : {&fm->deletedGenerated, &fm->movedGenerated, &fm->modifiedGenerated}) {
                for (int type : set->listCommandPointsId())
                    for (const auto &ln : set->listCommandPoint(type))
                        keepFree.addCommandPoint(type, ln.second, ln.first);
                for (int type : set->listCommandFeedersId())
                    for (const auto &ln : set->listCommandFeeder(type))
                        keepFree.addCommandFeeder(type, ln.second, ln.first);
                for (int kind : set->listCommandStepsId())
                    for (int s : set->listCommandStep(kind))
                        keepFree.addCommandStep(kind, s);
                for (int id : set->listCommandStripsId())
                    for (int s : set->listCommandStrip(id)) {
                        if (id == 0)
                            keepFree.addCommandStrip(s);
                        else
                            keepFree.addCommandStrip(id, s);
                    }
            }
            const QCommand before = *w.refCommands();
            if (!QAutEngine::buildCommands(w, m, why, &keepFree))
                return false;
            // Built again around the guides that another one replaced under
            // the user's clamps and exits (see the function).
            const QList<KeptPlace> kept = replacedGuidesOfUserCommands(*w.refCommands(), before, w.refProjectGuiSetup());
            if (!kept.isEmpty()) {
                for (const KeptPlace &k : kept) {
                    if (k.feeder)
                        keepFree.addCommandFeeder(k.type, k.at.x(), k.at.y());
                    else
                        keepFree.addCommandPoint(k.type, k.at.x(), k.at.y());
                }
                *w.refCommands() = before;
                if (!QAutEngine::buildCommands(w, m, why, &keepFree))
                    return false;
                putBackKept(*w.refCommands(), before, kept);
            }
            keepNamedPartners(*w.refCommands(), before, w.refProjectGuiSetup());
            keepNamesOfUserCommands(*w.refCommands(), before, w.refProjectGuiSetup());
            fm->autoCommands = QAutEngine::automaticOnly(*w.refCommands());
            return true;
        }))
        return false;
    step(1, OrvAutMsg::ElaFreeCommands);
    return true;
}

bool QOrvandoAut::okPlaneCommandsFreeMode()
{
    return okPlaneCommandsFreeMode(QFreeFaults());
}

bool QOrvandoAut::okPlaneCommandsFreeMode(const QFreeFaults &faultsAtEntry)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    // Only a fault the mode's edits made refuses the plane. One the project
    // held when the mode started (a link that named an empty place already,
    // as the undo of an import leaves it) stays as it came: refused, it
    // would lock the user out of every OK until it is found and mended.
    const QSet<QFreeFault> old(faultsAtEntry.cbegin(), faultsAtEntry.cend());
    QStringList faults;
    for (const QFreeFault &f : QAutEngine::freeCommandFaultList(*p))
        if (!old.contains(f))
            faults << f.text();
    if (!faults.isEmpty())
        return failElabora(p->isFreeCmdMode() ? OrvAutMsg::ErrInconsistent : OrvAutMsg::ErrFreeMode, faults.join(QLatin1Char('\n')));
    p->refFreeMode()->elaStamp = p->commandSetStamp();
    m_lastError.clear();
    emit signalElaboraMsg(OrvAutMsg::KindDone, 1, 1, OrvAutMsg::ElaFreeCommands, QString());
    return true;
}

// ---- size derivation

// The derived project's commands become the user commands given (the derivation
// placed them) and the elaboration builds the automatic ones around them, as
// projectElaborate does; the VellKnit and VellAli commands stay the project's.
bool QOrvandoAut::elaborateAroundUser(QCommand &&userCommands)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    emit signalElaboraMsg(OrvAutMsg::KindStart, 4, 0, OrvAutMsg::ElaStart, QString());
    QCommand given = std::move(userCommands);
    given.copyCommandVellKnit(p->refCommands());
    given.copyCommandVellAli(p->refCommands());
    const QOrvandoMachine *m = machine();
    // As onCopy, the copy made without the project's commands, which the
    // given ones replace whole (a large project holds tens of thousands).
    QProjectDoc work = [p]() {
        QCommand held = std::exchange(*p->refCommands(), QCommand());
        QProjectDoc copy(*p);
        *p->refCommands() = std::move(held);
        return copy;
    }();
    *work.refCommands() = std::move(given);
    QAutEngine::Failure why;
    if (!QAutEngine::elaborate(work, m, false, &why))
        return failElabora(why.code, why.text);
    *p = std::move(work);
    m_lastError.clear();
    m_drumUse.clear();
    step(1, OrvAutMsg::ElaMglPlane);
    step(2, OrvAutMsg::ElaGuiPlane);
    step(3, OrvAutMsg::ElaCommands);
    emit signalElaboraMsg(OrvAutMsg::KindDone, 4, 4, OrvAutMsg::ElaDone, QString());
    return true;
}

bool QOrvandoAut::projectElaborateOnCreateSize(QCommand *userCommands)
{
    if (!userCommands)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    return elaborateAroundUser(QCommand(*userCommands));
}

bool QOrvandoAut::projectElaborateOnResize(QCommand *userCommands)
{
    if (!userCommands)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    return elaborateAroundUser(QCommand(*userCommands));
}

bool QOrvandoAut::projectElaborateOnCreateSize(QCommand &&userCommands)
{
    return elaborateAroundUser(std::move(userCommands));
}

bool QOrvandoAut::projectElaborateOnResize(QCommand &&userCommands)
{
    return elaborateAroundUser(std::move(userCommands));
}

bool QOrvandoAut::projectElaborateOnInsDel(QCommand *autoCommands, const QCommand *userPoints)
{
    if (!autoCommands)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    return projectElaborateOnInsDel(QCommand(*autoCommands), userPoints);
}

// Ranks inserted or deleted: the automatic points, feeders and steps come
// shifted by the derivation; the strips and socks stay where they stood (the
// derivation checks the deleted block against them and shifts them next).
// Places the shift left empty (inserted ranks) get the automatic points and
// feeders a fresh elaboration puts there.
bool QOrvandoAut::projectElaborateOnInsDel(QCommand &&autoCommands, const QCommand *userPoints)
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    const QOrvandoMachine *m = machine();
    QCommand given = std::move(autoCommands);
    given.copyCommandStripsSocksAndFeatures(p->refCommands());
    // As onCopy, the copy made without the project's commands, which the
    // given ones replace whole, nor the free-mode data (three command sets
    // of its own), which nothing here reads or changes.
    QProjectDoc work = [p]() {
        QCommand held = std::exchange(*p->refCommands(), QCommand());
        QProjectFreeMode heldFree = std::exchange(*p->refFreeMode(), QProjectFreeMode());
        QProjectDoc copy(*p);
        *p->refCommands() = std::move(held);
        *p->refFreeMode() = std::move(heldFree);
        return copy;
    }();
    QAutEngine::Failure why;
    if (!QAutEngine::buildMglPlane(work, m, &why) || !QAutEngine::buildGuiPlane(work, &why))
        return failElabora(why.code, why.text);
    // The fresh elaboration starts from no commands (the copy has none) and
    // lays nothing where a shifted command or a user's point stands: a guide
    // whose place is taken is not laid, nor its clamps and feeder exit. Laid
    // everywhere, then filling the free places one command at a time, a
    // guide left out had its clamps and feeder exit go in naming the guide
    // that stood there, which does not name them, and a guide laid named the
    // clamp of another guide standing where its own would have gone.
    QCommand taken(given);
    if (userPoints) {
        QCommand users(*userPoints);
        taken.moveCommandPoints(users, QCommand::PlaceMove(), true);
        taken.moveCommandFeeders(users, QCommand::PlaceMove(), true);
    }
    QProjectDoc fresh(work);
    if (!QAutEngine::buildCommands(fresh, m, &why, &taken))
        return failElabora(why.code, why.text);
    // Its points and feeders themselves fill the free places: it is
    // dropped next.
    given.moveCommandPoints(*fresh.refCommands(), QCommand::PlaceMove(), true);
    given.moveCommandFeeders(*fresh.refCommands(), QCommand::PlaceMove(), true);
    *work.refCommands() = std::move(given);
    const int c = work.getCaricoSize();
    const int s = work.getScaricoSize();
    work.refScheme()->buildSchemeEla(c, s);
    work.refSkel()->buildSkelEla(work.refScheme(), c, s);
    work.refScs()->buildScsEla(work.refScheme(), c, s);
    // The move leaves the project's free-mode data as they are.
    QProjectFreeMode heldFree = std::exchange(*p->refFreeMode(), QProjectFreeMode());
    *p = std::move(work);
    *p->refFreeMode() = std::move(heldFree);
    m_lastError.clear();
    m_drumUse.clear();
    step(3, OrvAutMsg::ElaCommands);
    return true;
}

// Each automatic stitch-motor point takes the quota of the stitch-motor strip
// it now falls under, and refers to that strip's step.
bool QOrvandoAut::updateCmdMotorOnInsDel()
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    QCommand *c = p->refCommands();
    const int feeds = p->projectFeeds();
    static const QCommand::PlaceMap none;
    const QCommand::PlaceMap *points = c->pointPlaces(0);
    // Only the commands change: the walk stays valid.
    for (const auto &place : points ? *points : none) {
        const QCommand::LineNeedle &ln = place.first;
        QCommandDevice *d = place.second.get();
        if (!d || d->userFlag != 0)
            continue;
        int at = -1;
        const QCommandMotMgl *mm = c->refPrevEqualCommandMotMgl(ln.first / feeds, at);
        if (!mm)
            continue;
        const int feed = ln.first % feeds;
        if (mm->hasQuota(feed))
            d->value = mm->getQuotaIni(feed);
        d->setOption(QCommandDevice::OptMotMglStep, at);
    }
    m_lastError.clear();
    return true;
}

// ---- codification

bool QOrvandoAut::prepareCodify(bool free)
{
    const int tStart = free ? OrvAutMsg::CodifyFreeStart : OrvAutMsg::CodifyStart;
    const int tStep = free ? OrvAutMsg::CodifyFreeStep : OrvAutMsg::CodifyStep;
    const int tDone = free ? OrvAutMsg::CodifyFreeDone : OrvAutMsg::CodifyDone;
    auto send = [&](int type, int a, int b, int code) {
        if (free)
            emit signalCodifyFreeMsg(type, a, b, code, QString());
        else
            emit signalCodifyMsg(type, a, b, code, QString());
    };
    QProjectDoc *p = project();
    if (!p)
        return failCodify(free, OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    send(tStart, 3, 0, OrvAutMsg::CodPrepStart);
    if (free && !(p->isFreeCmdMode() || p->refFreeMode()->hasData))
        return failCodify(free, OrvAutMsg::ErrFreeMode, tr("Il progetto non ha dati di modo comandi liberi"));

    // A project never elaborated, or whose drawing or set-up changed since,
    // is elaborated again around its user commands.
    if (!QAutEngine::isConsistent(*p, machine())) {
        const QOrvandoMachine *m = machine();
        QProjectDoc work(*p);
        QAutEngine::Failure why;
        if (!QAutEngine::elaborate(work, m, p->isProjectFirstElabora(), &why)) {
            m_lastError = why.text;
            return failCodify(free, why.code, why.text);
        }
        if (free) {
            // Free mode codes its own commands: keep them, refresh the cells.
            QProjectFreeMode *fm = work.refFreeMode();
            if (fm->stitchCells.size() != work.refMglPlane()->size())
                fm->stitchCells = *work.refMglPlane();
        }
        *p = work;
        m_drumUse.clear();
    }
    send(tStep, 3, 1, OrvAutMsg::ElaCommands);
    if (m_pDoc)
        m_pDoc->buildMatrixDisMgl();
    if (free) {
        QProjectFreeMode *fm = p->refFreeMode();
        if (fm->stitchCells.size() != p->refMglPlane()->size())
            fm->stitchCells = *p->refMglPlane();
        QAutEngine::Failure why;
        if (!QAutEngine::buildFreePlaneInfo(*p, fm->freePlaneInfo, &why))
            return failCodify(free, why.code, why.text);
    }
    send(tStep, 3, 2, OrvAutMsg::ElaMglPlane);
    p->refDataEla()->storeDisDev();
    m_lastError.clear();
    send(tDone, 3, 3, OrvAutMsg::CodPrepDone);
    return true;
}

bool QOrvandoAut::projectCodify(uint flags)
{
    Q_UNUSED(flags);
    return prepareCodify(false);
}

bool QOrvandoAut::projectCodifyFree(uint flags)
{
    Q_UNUSED(flags);
    return prepareCodify(true);
}
