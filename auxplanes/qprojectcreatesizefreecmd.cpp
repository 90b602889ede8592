#include "qprojectcreatesizefreecmd.h"

#include "qcommand.h"
#include "qfreedatacarry.h"
#include "qfreepointcarry.h"
#include "qfreestepcarry.h"

#include "qfreecommandguard.h"
#include "qfreefaultmap.h"
#include "qnamedplaces.h"
#include "qmacrulespeed.h"
#include "qorvandoaut.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdataela.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"
#include "qprojectscheme.h"

#include "orvblocks.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cstring>

#include <memory>

namespace {
// The free mode's SCS when the source did not control sizes: the project's
// zones, waiting for an acquisition.
void takeScsForAcquisition(QProjectFreeMode &F, const QProjectScs &projectScs)
{
    F.scs = projectScs;
    F.scs.setModeControl(false);
}

// Whether every plane but the drawing's holds only zeros. Planes sharing
// one array (the cleared plane of a former start) are read once; a plane is
// read in blocks over the thread pool, which stop at the first cell set.
bool otherPlanesBlank(const QMatrixPixel &matrix)
{
    QVarLengthArray<const char *, QMatrixPixel::PlaneCount> read;
    for (int plane = 1; plane < QMatrixPixel::PlaneCount; ++plane) {
        const QByteArray cells = matrix.planeData(plane);
        const char *at = cells.constData();
        if (cells.isEmpty() || read.contains(at))
            continue;
        read.append(at);
        std::atomic<bool> any(false);
        OrvForBlocks(0, cells.size(), qsizetype(1) << 20, [at, &any](qsizetype from, qsizetype to) {
            if (any.load(std::memory_order_relaxed))
                return;
            char bits = 0;
            for (qsizetype i = from; i < to; ++i)
                bits |= at[i];
            if (bits)
                any.store(true, std::memory_order_relaxed);
        });
        if (any.load())
            return false;
    }
    return true;
}

// The free mode's yarn-guide set-up is the source's, so a number whose last
// guide on a feed the user deleted there has no clamp and no feeder in it;
// the elaboration lays guides of that number again from the project's
// set-up (where the drawing starts one, and a deletion carried does not
// take it away), with their clamps and exit. Free mode's "Elimina" of such
// a guide then left its clamps and exit behind, and the check found a
// guide's clamps of no set-up. The regenerated guide's entry is taken from
// the project's set-up where the free mode's has none.
void keepSetupOfRegeneratedGuides(QProjectFreeMode &F, const QProjectGuiSetup &project)
{
    constexpr int kGuide = 2;
    for (const auto &ln : F.freeCommands.listCommandPoint(kGuide)) {
        const QCommandDevice *g = F.freeCommands.refCommandPoint(kGuide, ln.second, ln.first);
        if (!g || g->userFlag != 0 || F.guiSetup.hasGuiPinza(g->feed, g->number)
            || F.guiSetup.hasGuiAlim(g->feed, g->number))
            continue;
        if (project.hasGuiPinza(g->feed, g->number))
            F.guiSetup.addGuiPinza(g->feed, g->number, project.getGuiPinza(g->feed, g->number));
        if (project.hasGuiAlim(g->feed, g->number)) {
            const int type = project.getGuiAlimTipo(g->feed, g->number);
            F.guiSetup.addGuiAlim(g->feed, g->number, project.getGuiAlim(g->feed, g->number, type), type);
        }
    }
}
} // namespace

QProjectCreateSizeFreeCmd::QProjectCreateSizeFreeCmd(QObject *parent)
    : QObject(parent)
{
}

QProjectCreateSizeFreeCmd::~QProjectCreateSizeFreeCmd() = default;

void QProjectCreateSizeFreeCmd::init(QOrvandoDoc *doc, QOrvandoAut *elaboration, QProjectDoc *sourceProject,
                                     QProjectScs *sourceScs, QProjectFreeMode *sourceFreeMode)
{
    m_pDoc = doc;
    m_pAut = elaboration;
    m_pSourceProject = sourceProject;
    m_pSourceScs = sourceScs;
    m_pSourceFreeMode = sourceFreeMode;
    m_nFeeds = project() ? qMax(1, project()->projectFeeds()) : 1;
}

void QProjectCreateSizeFreeCmd::setSizeParams(int oldDiameter, int oldNeedles, int oldRanks, int newDiameter,
                                              int newRanks)
{
    m_nOldDiameter = oldDiameter;
    m_nOldNeedles = oldNeedles;
    m_nOldRanks = oldRanks;
    m_nNewDiameter = newDiameter;
    m_nNewRanks = newRanks;
    m_nNewNeedles = project() ? project()->projectNeedles() : oldNeedles;
}

void QProjectCreateSizeFreeCmd::setResizeParams(int mode, int position, int countAbove, int countBelow,
                                                int lineFeeds)
{
    m_nMode = mode;
    m_nPosition = position;
    m_nCountAbove = countAbove;
    m_nCountBelow = countBelow;
    // Our elaboration knits one drawing line into one elaborated line: the
    // line feeds at the position are the project's feeds.
    Q_UNUSED(lineFeeds);
}

QProjectDoc *QProjectCreateSizeFreeCmd::project() const
{
    return m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
}

void QProjectCreateSizeFreeCmd::takeStitchCells(const QProjectFreeMode &source, const QFreeCarryMap &map)
{
    QProjectDoc *P = project();
    QProjectFreeMode &F = *P->refFreeMode();
    const QVector<uchar> *plane = P->refMglPlane();
    const QVector<uchar> cells = plane ? *plane : QVector<uchar>();
    const int W = P->getWidth();
    const int E1 = P->projectElaLines();
    const int change = map.lineChange();
    const int E0 = E1 - change;
    const qsizetype oldSize = qsizetype(W) * E0;
    // At a new size or a new line count the cells are the project's: the
    // drawing was scaled, and the old cells no longer fit it. Otherwise an
    // import's cells and start cells, kept in free mode alone, were taken
    // from the project as well and lost (after 8 inserted ranks not one
    // cell of an unmoved line kept its value): they stay, and move with the
    // ranks; lines the ranks brought take the project's cells.
    if (map.kind() == QFreeCarryMap::NewSize || W <= 0 || cells.size() != qsizetype(W) * E1
        || source.stitchCells.size() != oldSize || source.startStitchCells.size() != oldSize) {
        F.startStitchCells = cells;
        F.stitchCells = cells;
        return;
    }
    auto moved = [&](const auto &from, const auto &fill) {
        std::decay_t<decltype(from)> out = fill;
        if (change == 0 && map.kind() == QFreeCarryMap::SameSize)
            return from;
        for (int L = 0; L < E0; ++L) {
            if (map.lineDeleted(L))
                continue;
            const int to = map.line(L);
            if (to < 0 || to >= E1)
                continue;
            std::copy_n(from.constData() + qsizetype(E0 - 1 - L) * W, W, out.data() + qsizetype(E1 - 1 - to) * W);
        }
        return out;
    };
    F.startStitchCells = moved(source.startStitchCells, cells);
    F.stitchCells = moved(source.stitchCells, cells);
    if (source.freePlaneInfo.size() == oldSize)
        F.freePlaneInfo = moved(source.freePlaneInfo, QVector<unsigned int>(qsizetype(W) * E1, 0));
}

void QProjectCreateSizeFreeCmd::takeProjectState(const QProjectFreeMode &source, const QFreeCarryMap &map)
{
    QProjectDoc *P = project();
    QProjectFreeMode &F = *P->refFreeMode();
    // Free mode starts again from the regenerated project: what the
    // commands were no longer fits.
    const QCommand &commands = *P->refCommands();
    F.autoCommands = commands;
    F.freeCommands = commands;
    F.startCommands = commands;
    takeStitchCells(source, map);
    F.buildStamp = P->mglPlaneStamp();
    const QMatrixPixel &M = *P->refMatrixPixel();
    if (((F.matrixPixel.rows() == 0 && F.matrixPixel.columns() == 0) || otherPlanesBlank(F.matrixPixel))
        && M.rows() == P->getHeight() && M.columns() == P->getWidth()) {
        // From nothing, or from planes that hold nothing, the other planes
        // are empty: one cleared plane shared by them (a resize would make
        // and clear each).
        QMatrixPixel fresh = M;
        const qsizetype cells = qsizetype(M.rows()) * M.columns();
        const QByteArray empty(cells, '\0');
        for (int plane = 1; plane < QMatrixPixel::PlaneCount; ++plane)
            fresh.setPlaneData(plane, empty);
        F.matrixPixel = fresh;
    } else {
        // The other planes keep their cells as a resize keeps them; the
        // drawing's plane is the project's (set below), so it is not resized.
        QByteArray planes[QMatrixPixel::PlaneCount];
        planes[0] = M.planeData(0);
        for (int plane = 1; plane < QMatrixPixel::PlaneCount; ++plane)
            planes[plane] = QMatrixPixel::resizedPlane(F.matrixPixel.planeData(plane), F.matrixPixel.columns(),
                                                       F.matrixPixel.rows(), M.columns(), M.rows());
        if (!F.matrixPixel.setPlanes(M.columns(), M.rows(), planes))
            F.matrixPixel.resizeMatrixPixel(P->getWidth(), P->getHeight());
    }
    F.matrixPixel.setPlaneData(0, M.planeData(0));
    F.flags &= ~quint32(QProjectFreeMode::FlagReinit);
    F.movedGenerated.clearCommands();
    F.deletedGenerated.clearCommands();
    F.modifiedGenerated.clearCommands();
    F.carryNotes.clear();
    m_notes.clear();
}

// Plane information of the elaboration and of free mode, and the free
// stitch cells when modules are associated; built once the associations
// they read are in place.
void QProjectCreateSizeFreeCmd::buildPlanes(QOrvandoAut *aut, bool modules)
{
    QProjectDoc *P = project();
    QProjectFreeMode &F = *P->refFreeMode();
    F.planeInfo = P->refDataEla()->planeInfo;
    // The free stitch plane's build makes the words of its cells too; the
    // words of the plain cells only when there is no such build or it fails.
    if (aut && (!modules || !aut->buildMglPlaneFreeMode()))
        aut->buildMglPlaneInfoFreeMode(F.freePlaneInfo);
    F.savedPlaneInfo = F.planeInfo;
    F.savedFreePlaneInfo = F.freePlaneInfo;
}

void QProjectCreateSizeFreeCmd::carryCommands(const QProjectFreeMode &source, const QFreeCarryMap &map,
                                              int droppedKind, bool convertSpeed)
{
    QProjectDoc *P = project();
    QProjectFreeMode &F = *P->refFreeMode();
    QFreePointCarry points(source, F, map, m_notes);
    points.run();
    m_placed = points.placed();
    QFreeStepCarry steps(source, F, map, m_notes);
    steps.setDroppedKind(droppedKind);
    const QOrvandoMachine *machine = m_pDoc->refMachine();
    if (convertSpeed && machine && machine->refMacRuleSpeed()) {
        const QMacRuleSpeed *rule = machine->refMacRuleSpeed();
        const int newD = m_nNewDiameter;
        const int oldD = m_nOldDiameter;
        const int gauge = P->refMachineInfo()->getGauge();
        steps.setSpeedRule([rule, newD, oldD, gauge](int v) { return rule->getCambioTagliaValue(newD, oldD, gauge, v); });
    }
    steps.run();
    QFreeStepCarry::requoteMotorPoints(F.freeCommands, m_nFeeds, P->refScheme());
    QFreeStepCarry::completeFeederStrips(F.freeCommands, *P->refProjectSetup(), m_nFeeds);
}

QFreeFaultMap QProjectCreateSizeFreeCmd::faultMap(const QFreeCarryMap &map) const
{
    typedef QFreeLinkGroups::Member Member;
    const QHash<Member, QPoint> *placed = &m_placed;
    auto commands = [placed](bool feeder, int type, QPoint &at) {
        const auto it = placed->constFind(Member{feeder, type, at.y(), at.x()});
        if (it == placed->constEnd())
            return false;
        at = it.value();
        return true;
    };
    // A place that held a carried command names where it went (a guide's
    // exit of unknown type: a feeder of any type), else it follows the
    // map, as the carry's relink leaves it.
    auto places = [placed, map](bool feeder, int type, QPoint at) {
        for (auto it = placed->constBegin(); it != placed->constEnd(); ++it) {
            const Member &m = it.key();
            if (m.feeder == feeder && (m.type == type || (feeder && type == QNamedPlaces::AnyFeeder))
                && m.needle == at.x() && m.line == at.y())
                return it.value();
        }
        return QPoint(map.needle(at.x()), map.line(at.y()));
    };
    auto steps = [map](int s) { return map.step(s); };
    return QFreeFaultMap(commands, places, steps);
}

void QProjectCreateSizeFreeCmd::finish()
{
    QProjectFreeMode &F = *project()->refFreeMode();
    // Departs from taking the source's set-up alone (see the function).
    keepSetupOfRegeneratedGuides(F, *project()->refProjectGuiSetup());
    F.carryNotes = m_notes;
    F.hasData = true;
}

void QProjectCreateSizeFreeCmd::runCreateSize()
{
    QProjectDoc *P = project();
    if (!P || !m_pSourceFreeMode || !m_pSourceFreeMode->hasData)
        return;
    const QProjectFreeMode &S = *m_pSourceFreeMode;
    QProjectFreeMode &F = *P->refFreeMode();
    // A resize of the drawing keeps the needles.
    const int N0 = qMax(1, m_nOldNeedles);
    const int N1 = m_nMode == 0 ? qMax(1, m_nNewNeedles) : N0;
    // Free-mode lines and steps used to stay where they were while the
    // project's step commands followed the scaled drawing (a new size with
    // its ranks adapted, a drawing of another line count): the edits then
    // sat on other stitches, and those past the new last step were dropped
    // at the save without a word. They follow the drawing by the same line
    // map, and what has no place in it is noted.
    const QFreeCarryMap::Stretch stretch =
        QFreeCarryMap::stretch(m_nOldRanks, m_nNewRanks, m_nFeeds, P->getCaricoSize());

    const QFreeCarryMap map = QFreeCarryMap::newSize(N0, N1, stretch);
    const QFreeCommandGuard guard(P, S, faultMap(map), m_nMode == 0 ? "Crea nuova taglia" : "Dimensione disegno");

    F.elaStamp = S.elaStamp;
    const QFreeCarryNotes lostAssociations = QFreeDataCarry::carryAssociationsNewSize(S, F, N0, N1, stretch);
    takeProjectState(S, map);
    m_notes << lostAssociations;
    buildPlanes(m_pAut, !S.listModuleMglAssociationIndex().isEmpty());
    F.carico = *P->refCaricoDoc();
    F.scarico = *P->refScaricoDoc();
    F.guiSetup = S.guiSetup;
    if (S.scs.isModeControl()) {
        F.scs = S.scs;
        QFreeDataCarry::scaleScsAbsorptions(F.scs, m_nFeeds, N0, N1);
    } else {
        takeScsForAcquisition(F, *P->refScs());
    }

    // A new diameter across the machine's threshold changes the step device
    // that serves it: the other one's free-mode commands cannot follow.
    int dropped = -1;
    const QOrvandoMachine *machine = m_pDoc->refMachine();
    if (m_nMode == 0 && machine) {
        const int t = machine->m_nDiameterThreshold;
        if (m_nOldDiameter >= t && m_nNewDiameter < t)
            dropped = 6;
        else if (m_nOldDiameter < t && m_nNewDiameter >= t)
            dropped = 2;
    }
    carryCommands(S, map, dropped, true);
    finish();
}

void QProjectCreateSizeFreeCmd::runResize()
{
    QProjectDoc *P = project();
    if (!P || !m_pSourceFreeMode || !m_pSourceFreeMode->hasData || (m_nMode != 2 && m_nMode != 3))
        return;
    const QProjectFreeMode &S = *m_pSourceFreeMode;
    QProjectFreeMode &F = *P->refFreeMode();
    // The project's commands moved by this rule: the edits follow them.
    const QRankShift shift(m_nMode == 2, m_nPosition, m_nCountAbove, m_nCountBelow, m_nFeeds, P->getCaricoLines(),
                           P->getCaricoSize());
    const QFreeCarryMap map = QFreeCarryMap::resize(P->projectNeedles(), shift);
    const QFreeCommandGuard guard(P, S, faultMap(map), m_nMode == 2 ? "inserisci ranghi" : "elimina ranghi");

    F.elaStamp = S.elaStamp;
    QFreeDataCarry::carryAssociationsResize(S, F, shift);
    takeProjectState(S, map);
    buildPlanes(m_pAut, !S.listModuleMglAssociationIndex().isEmpty());
    F.carico = *P->refCaricoDoc();
    F.scarico = *P->refScaricoDoc();
    F.guiSetup = S.guiSetup;
    if (S.scs.isModeControl())
        QFreeDataCarry::carryScsResize(S.scs, *P->refScs(), F.scs, m_nFeeds, shift);
    else
        takeScsForAcquisition(F, *P->refScs());

    carryCommands(S, map, -1, false);
    finish();
}

void QProjectCreateSizeFreeCmd::runSameSize()
{
    QProjectDoc *P = project();
    if (!P || !P->refFreeMode()->hasData)
        return;
    // Its own source and elaboration: the caller hands none.
    const QProjectFreeMode S(*P->refFreeMode());
    const QFreeCarryMap map = QFreeCarryMap::sameSize(P->projectNeedles());
    const QFreeCommandGuard guard(P, S, faultMap(map), "runSameSize");
    QOrvandoAut aut(m_pDoc, nullptr);
    QProjectFreeMode &F = *P->refFreeMode();

    takeProjectState(S, map);
    buildPlanes(&aut, !S.listModuleMglAssociationIndex().isEmpty());
    F.elaStamp = P->refDataEla()->elaStamp;
    carryCommands(S, map, -1, false);
    finish();
}
