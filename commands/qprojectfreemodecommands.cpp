#include "qprojectfreemodecommands.h"

#include "qcommand.h"
#include "qcommandalim.h"
#include "qcommanddevice.h"
#include "qcommandmotmgl.h"
#include "qdlgcmdalifree.h"
#include "qdlgcmddevice.h"
#include "qdlgcmddevicecamfree.h"
#include "qdlgcmddevicefeeder.h"
#include "qdlgcmddeviceguifree.h"
#include "qdlgcmddevicemppfree.h"
#include "qdlgcmddevicestep.h"
#include "qdlgcmddevicevel.h"
#include "qdlgcmdfreeguiinsert.h"
#include "qdlgcmdmotmglfree.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qmacparameter.h"
#include "qnamedplaces.h"
#include "qorvandoaut.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandoprompt.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"
#include "qprojectguisetup.h"
#include "qprojectsetup.h"

#include <QMap>
#include <QSet>

#include <memory>
#include <vector>

namespace {
constexpr int kView = 0x1001;
constexpr int kInsert = 0x1002;
constexpr int kModify = 0x1004;
constexpr int kMove = 0x1010;
constexpr int kModeInsertBit = 0x2;

constexpr int kPointMotor = 0;
constexpr int kPointCam = 1;
constexpr int kPointGuide = 2;
constexpr int kPointClamp = 3;

QCmdChangePoint pointEntry(int type, QPoint position)
{
    return QCmdChangePoint(qMakePair(1, type), position);
}

QCmdChangePoint feederEntry(int type, QPoint position)
{
    return QCmdChangePoint(qMakePair(6, type), position);
}

QCmdChangeStep stepEntry(int kind, int type, int step)
{
    return QCmdChangeStep(qMakePair(kind, type), step);
}

// A command inserted in free mode and deleted again leaves no trace.
bool insertedInFreeMode(int origin, int mark)
{
    return origin == 2 && mark == 1;
}

// Guide kinds whose clamp and exit-feeder commands follow the guide point.
bool guideKindHasDependents(int kind)
{
    switch (kind) {
    case 1: case 2: case 6: case 7: case 9: case 10: case 11: case 12:
        return true;
    default:
        return false;
    }
}

void recordPoint(QCommand &record, int type, QPoint position, const QCommandDevice &command)
{
    record.insertCommandPoint(type, position.x(), position.y(), new QCommandDevice(command));
}

void recordFeeder(QCommand &record, int type, QPoint position, const QCommandDevice &command)
{
    record.insertCommandFeeder(type, position.x(), position.y(), new QCommandDevice(command));
}

// A yarn-guide point of the set at its place (line, needle).
struct FeedGuide
{
    QPair<int, int> place;
    const QCommandDevice *guide;
};

// The yarn-guide points on the feed of position, by line and then needle.
QList<FeedGuide> feedGuides(const QCommand *set, int feeds, QPoint position)
{
    QList<FeedGuide> guides;
    if (!set)
        return guides;
    const int feed = position.y() % feeds;
    for (const auto &ln : set->listCommandPoint(kPointGuide))
        if (ln.first % feeds == feed)
            guides.append({ln, set->refCommandPoint(kPointGuide, ln.second, ln.first)});
    return guides;
}

// A place (line, needle) before position, or at it when orAt.
bool upTo(QPair<int, int> place, QPoint position, bool orAt)
{
    return place.first < position.y()
           || (place.first == position.y() && (orAt ? place.second <= position.x() : place.second < position.x()));
}

void placeAt(QCommandDevice *slot, const QCommandDevice &command, int needle, int line)
{
    *slot = command;
    slot->needle = needle;
    slot->line = line;
}
} // namespace

QProjectFreeModeCommands::QProjectFreeModeCommands(QOrvandoDoc *doc, QOrvandoAut *aut, QObject *parent)
    : QObject(parent)
    , m_pDoc(doc)
    , m_pProjectDoc(doc ? doc->refProjectDoc() : nullptr)
    , m_pAut(aut)
{
    if (doc && doc->refMachine() && doc->refMachine()->refMacParameter())
        m_nFeeds = doc->refMachine()->refMacParameter()->countCadLav();
    if (m_nFeeds < 1)
        m_nFeeds = 1;
}

QProjectFreeModeCommands::~QProjectFreeModeCommands() = default;

QCommand *QProjectFreeModeCommands::commands() const
{
    return m_pProjectDoc ? m_pProjectDoc->refCommands() : nullptr;
}

QProjectFreeMode *QProjectFreeModeCommands::freeMode() const
{
    return m_pProjectDoc ? m_pProjectDoc->refFreeMode() : nullptr;
}

QProjectGuiSetup *QProjectFreeModeCommands::guiSetup() const
{
    return m_pProjectDoc ? m_pProjectDoc->refProjectGuiSetup() : nullptr;
}

bool QProjectFreeModeCommands::scsControl() const
{
    return m_pProjectDoc && m_pProjectDoc->scsIsModeControl();
}

QPoint QProjectFreeModeCommands::landing(QPoint to) const
{
    int needle = to.x();
    int line = to.y();
    QCommand::placeInRange(needle, line, m_pProjectDoc->projectNeedles(), m_pProjectDoc->projectFeeds());
    return QPoint(needle, line);
}

bool QProjectFreeModeCommands::refusePlaceTaken(bool feeder, int type, QPoint to, const QList<QPoint> &leaving) const
{
    const QCommand *set = commands();
    const bool taken = feeder ? set->hasCommandFeeder(type, to.x(), to.y()) : set->hasCommandPoint(type, to.x(), to.y());
    if (!taken || leaving.contains(to))
        return false;
    QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdPlaceTaken, QString::number(to.x()),
                                               QString::number(to.y() + 1));
    return true;
}

bool QProjectFreeModeCommands::inSteps(int step) const
{
    // A command laid past the last step was kept until the plane check
    // refused the OK, and a save dropped it.
    return m_pProjectDoc && step >= 0 && step < m_pProjectDoc->projectElaSteps();
}

QPoint QProjectFreeModeCommands::shifted(QPoint position, int offset) const
{
    int needle = position.x();
    int line = position.y();
    QOrvandoCom::normaNeedleLineOfs(needle, line, offset, m_pProjectDoc->projectNeedles(),
                                    m_pProjectDoc->projectFeeds(), 0);
    return QPoint(needle, line);
}

bool QProjectFreeModeCommands::canMoveTo(bool feeder, int type, QPoint from, int offset) const
{
    // An offset of whole turns carries a command across lines: past the last
    // elaborated line (or below the first) free mode's OK refused the project
    // ("fuori dal disegno") until the user found the command and moved it back.
    const QPoint to = shifted(from, offset);
    const int lines = m_pProjectDoc->projectElaLines();
    if (to.y() < 0 || to.y() >= lines) {
        QOrvandoPrompt::message(nullptr, QMessageBox::Warning, tr("Attenzione"),
                                tr("Il comando non può essere spostato fuori dal disegno: il rango %1 non è tra 1 e %2.")
                                    .arg(to.y() + 1)
                                    .arg(lines));
        return false;
    }
    return true;
}

bool QProjectFreeModeCommands::execDeviceDialog(int type, QPoint position, QCommandDevice *command, int mode)
{
    switch (type) {
    case kPointMotor: {
        m_nDialogOffset = 0;
        QDlgCmdDeviceMppFree dlg(m_pDoc, position, command, mode);
        if (dlg.exec() != 1)
            return false;
        m_nDialogOffset = dlg.getOffset();
        return true;
    }
    case kPointCam:
        if (mode & kModeInsertBit) {
            QDlgCmdDeviceCamFree dlg(m_pDoc, position, command, mode);
            return dlg.exec() == 1;
        } else {
            QDlgCmdDevice dlg(m_pDoc, 1, position, command, mode);
            return dlg.exec() == 1;
        }
    case kPointGuide: {
        QDlgCmdDeviceGuiFree dlg(m_pDoc, position, command, mode);
        return dlg.exec() == 1;
    }
    case kPointClamp: {
        m_nDialogOffset = 0;
        QDlgCmdDevice dlg(m_pDoc, 3, position, command, mode);
        if (dlg.exec() != 1)
            return false;
        m_nDialogOffset = dlg.getOffset();
        return true;
    }
    default: {
        QDlgCmdDevice dlg(m_pDoc, type, position, command, mode);
        return dlg.exec() == 1;
    }
    }
}

// ---------------------------------------------------------------- command points

void QProjectFreeModeCommands::viewCommandPoint(int type, QPoint position)
{
    QCommand *set = commands();
    QCommandDevice *command = set ? set->refCommandPoint(type, position) : nullptr;
    if (!command)
        return;
    QCommandDevice copy(*command);
    execDeviceDialog(type, position, &copy, kView);
}

void QProjectFreeModeCommands::viewCommandFeeder(int type, QPoint position)
{
    QCommand *set = commands();
    QCommandDevice *command = set ? set->refCommandFeeder(type, position) : nullptr;
    if (!command)
        return;
    QCommandDevice copy(*command);
    QDlgCmdDeviceFeeder dlg(m_pDoc, type, position, &copy, kView);
    dlg.exec();
}

QCmdChangePointList QProjectFreeModeCommands::insertCommandPoint(int type, QPoint position)
{
    QCommand *set = commands();
    if (!set)
        return {};
    // A point laid where one of its kind stands replaced it without a word
    // (a generated guide's clamp: the guide then named one not its own).
    // Refused before the dialog, as a guide's lay and a move are; a cam's
    // partner a step above stops at a taken place by itself.
    if (refusePlaceTaken(false, type, position, {}))
        return {};
    auto command = std::make_unique<QCommandDevice>();
    command->cmdKind = QCommandDevice::KindPoint;
    command->type = type;
    command->needle = position.x();
    command->line = position.y();
    if (type == kPointCam) {
        command->value = 1;
        command->number = 1;
    } else if (type == kPointClamp) {
        command->value = 0;
        command->number = 1;
    }
    QMacCommand *catalogue = m_pDoc->refMachine() ? m_pDoc->refMachine()->refMacCommand() : nullptr;
    if (QMacDeviceInfo *info = catalogue ? catalogue->refDeviceInfo(1, type) : nullptr)
        command->pointKind = info->m_nPointKind;
    if (!execDeviceDialog(type, position, command.get(), kInsert))
        return {};

    if (type == kPointCam) {
        if (!m_pAut)
            return {};
        const int number = command->number;
        QCmdChangePointList changes = number >= 7 && number <= 9
                                          ? m_pAut->elaborateCommandCammeUncini(0, position.y(), command.release())
                                          : m_pAut->elaborateCommandPointFree(0, position.y(), 1, command.release());
        for (const QCmdChangePoint &c : changes)
            if (c.first.second == kPointCam)
                if (QCommandDevice *cam = set->refCommandPoint(kPointCam, c.second))
                    cam->change = 1;
        return changes;
    }
    QCommandDevice *placed = command.release();
    placed->change = 1;
    set->insertCommandPoint(type, position.x(), position.y(), placed);
    return {pointEntry(type, position)};
}

QList<QPoint> QProjectFreeModeCommands::modifyCommandPoint(int type, QPoint position)
{
    QCommand *set = commands();
    QCommandDevice *current = set ? set->refCommandPoint(type, position) : nullptr;
    if (type == kPointCam || !current)
        return {};
    const QCommandDevice first(*current);
    auto edited = std::make_unique<QCommandDevice>(first);
    if (!execDeviceDialog(type, position, edited.get(), kModify))
        return {};
    // The edited copy replaced the command whatever named it: a guide's
    // clamp given the other side left the guide opening with a closing
    // clamp, and free mode's OK refused the project.
    if (refuseModify(type, position, first, *edited))
        return {};
    if (first.userFlag != 2) {
        edited->change = 3;
        recordPoint(freeMode()->modifiedGenerated, type, position, first);
    } else {
        // Already the user's in free mode: an inserted command stays inserted.
        edited->change = first.change;
    }
    edited->userFlag = 2;
    set->clearCommandPoint(type, position.x(), position.y());
    set->insertCommandPoint(type, position.x(), position.y(), edited.release());
    return {position};
}

namespace {
// "ago 5, rango 3": a place as the user reads it.
QString placeText(QPoint at)
{
    return QProjectFreeModeCommands::tr("ago %1, rango %2").arg(at.x() + 1).arg(at.y() + 1);
}
} // namespace

bool QProjectFreeModeCommands::refuseModify(int type, QPoint position, const QCommandDevice &first,
                                            const QCommandDevice &edited) const
{
    const QCommand *set = commands();
    const QProjectGuiSetup *setup = guiSetup();
    QString why;
    if (type == kPointGuide) {
        // The guide's clamps and exit are its number's: they name it by
        // that number, and its deletion and moves look them up in the
        // set-up by it. Under another number a later "Elimina" left them
        // behind, or the set-up named an exit of another type.
        if (edited.number != first.number)
            for (const QNamedPlaces::Place &p : QNamedPlaces::of(first, false, kPointGuide, setup))
                if (QNamedPlaces::isOwned(p.field) && QNamedPlaces::standsIn(*set, p)) {
                    why = tr("La modifica non è stata fatta: il guidafilo %1 ha pinze o un'uscita alimentatore del "
                             "suo numero. Per cambiarne il numero, eliminarlo e inserirlo di nuovo.")
                              .arg(first.number);
                    break;
                }
    } else if (type == kPointClamp || type == kPointMotor) {
        const bool sideChanged = edited.side != first.side;
        const bool numberChanged = type == kPointClamp && edited.number != first.number;
        // Every guide naming the point: by the side of the field it opens
        // or closes with (enters or leaves with), and by its set-up's clamp.
        for (const auto &ln : set->listCommandPoint(kPointGuide)) {
            if (!sideChanged && !numberChanged)
                break;
            const QCommandDevice *g = set->refCommandPoint(kPointGuide, ln.second, ln.first);
            if (!g)
                continue;
            const QPoint guideAt(ln.second, ln.first);
            for (const QNamedPlaces::Place &p : QNamedPlaces::of(*g, false, kPointGuide, setup)) {
                if (p.feeder || p.type != type || QPoint(p.needle, p.line) != position)
                    continue;
                const int side = type == kPointClamp           ? QNamedPlaces::clampSide(p.field)
                                 : p.field == QNamedPlaces::MotorEntry ? 1
                                 : p.field == QNamedPlaces::MotorExit  ? 0
                                                                        : -1;
                if (side < 0)
                    continue;
                if (sideChanged && edited.side != side) {
                    why = (type == kPointClamp
                               ? tr("La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza come %3.")
                               : tr("La modifica non è stata fatta: il guidafilo %1 (%2) usa questo punto motore "
                                    "come %3."))
                              .arg(g->number)
                              .arg(placeText(guideAt), QNamedPlaces::fieldName(p.field));
                    break;
                }
                const int clamp = setup->getGuiPinza(g->feed, g->number);
                if (numberChanged && edited.number != clamp) {
                    why = clamp != 0 ? tr("La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, "
                                          "e la sua caduta gli dà la pinza %3.")
                                           .arg(g->number)
                                           .arg(placeText(guideAt))
                                           .arg(clamp)
                                     : tr("La modifica non è stata fatta: il guidafilo %1 (%2) usa questa pinza, "
                                          "e la sua caduta non gli dà una pinza.")
                                           .arg(g->number)
                                           .arg(placeText(guideAt));
                    break;
                }
            }
            if (!why.isEmpty())
                break;
        }
    }
    if (why.isEmpty())
        return false;
    QOrvandoPrompt::message(nullptr, QMessageBox::Warning, tr("Attenzione"), why);
    return true;
}

QCmdChangePointList QProjectFreeModeCommands::deleteCommandPoint(int type, QPoint position)
{
    QCommand *set = commands();
    QCommandDevice *command = set ? set->refCommandPoint(type, position) : nullptr;
    if (!command)
        return {};
    QProjectFreeMode *fm = freeMode();
    if (type == kPointCam && command->number >= 7 && command->number <= 9)
        return followDeleted(deleteHookChain(command));
    if (type == kPointGuide)
        return followDeleted(deleteGuidePoint(position));
    if (type == kPointClamp)
        return followDeleted(deleteClampPoint(position));

    QCmdChangePointList changes;
    const QCommandDevice copy(*command);
    set->clearCommandPoint(type, position.x(), position.y());
    changes << pointEntry(type, position);
    if (!insertedInFreeMode(copy.userFlag, copy.change))
        recordPoint(fm->deletedGenerated, type, position, copy);
    if (type == kPointCam && copy.linkNeedle >= 0 && copy.linkLine >= 0) {
        const QPoint partner(copy.linkNeedle, copy.linkLine);
        if (QCommandDevice *cam = set->refCommandPoint(kPointCam, partner)) {
            const QCommandDevice other(*cam);
            set->clearCommandPoint(kPointCam, partner.x(), partner.y());
            changes << pointEntry(kPointCam, partner);
            if (!insertedInFreeMode(other.userFlag, other.change))
                recordPoint(fm->deletedGenerated, kPointCam, partner, other);
        }
    }
    return followDeleted(changes);
}

QCmdChangePointList QProjectFreeModeCommands::deleteHookChain(QCommandDevice *cam)
{
    QCommand *set = commands();
    QProjectFreeMode *fm = freeMode();
    const int number = cam->number;
    // Back to the first cam of the chain; links may come from a file, so a
    // place seen twice ends the walk.
    QSet<QPair<int, int>> seen;
    QCommandDevice *first = cam;
    seen.insert(qMakePair(cam->needle, cam->line));
    while (first->linkNeedle >= 0 && first->linkLine >= 0) {
        const QPair<int, int> back(first->linkNeedle, first->linkLine);
        QCommandDevice *previous = set->refCommandPoint(kPointCam, back.first, back.second);
        if (!previous || seen.contains(back))
            break;
        seen.insert(back);
        first = previous;
    }

    QCmdChangePointList changes;
    QSet<QPair<int, int>> done;
    QPoint look(first->refNeedle >= 0 ? first->refNeedle : first->needle,
                first->refLine >= 0 ? first->refLine : first->line);
    for (;;) {
        QCommandDevice *found = nullptr;
        QPoint at;
        // To the right as the clamp search goes: towards higher needles.
        for (int k = 0; k < 10 && !found; ++k) {
            const QPoint p(look.x() + k, look.y());
            QCommandDevice *c = p.x() < m_pProjectDoc->projectNeedles() ? set->refCommandPoint(kPointCam, p) : nullptr;
            if (c && c->number == number) {
                found = c;
                at = p;
            }
        }
        // A chain member that is not there ends the deletion; what was
        // deleted so far is still reported.
        if (!found || done.contains(qMakePair(at.x(), at.y())))
            break;
        done.insert(qMakePair(at.x(), at.y()));
        const QCommandDevice copy(*found);
        set->clearCommandPoint(kPointCam, at.x(), at.y());
        changes << pointEntry(kPointCam, at);
        if (!insertedInFreeMode(copy.userFlag, copy.change))
            recordPoint(fm->deletedGenerated, kPointCam, at, copy);
        if (copy.nextNeedle < 0 || copy.nextLine < 0)
            break;
        QCommandDevice *next = set->refCommandPoint(kPointCam, copy.nextNeedle, copy.nextLine);
        if (!next)
            break;
        look = QPoint(next->refNeedle >= 0 ? next->refNeedle : copy.nextNeedle,
                      next->refLine >= 0 ? next->refLine : copy.nextLine);
    }
    return changes;
}

QCmdChangePointList QProjectFreeModeCommands::moveCommandPoint(int type, QPoint position,
                                                               QCmdChangePointList &removed)
{
    QCommand *set = commands();
    QCommandDevice *command = set ? set->refCommandPoint(type, position) : nullptr;
    if (!command)
        return {};
    if (!execDeviceDialog(type, position, command, kMove))
        return {};
    if (type == kPointClamp || type == kPointMotor)
        return movePoint(type, position, m_nDialogOffset, removed);
    return {};
}

QCommandDevice QProjectFreeModeCommands::takeOut(bool feeder, int type, QPoint from, QCmdChangePointList &removed)
{
    QCommand *set = commands();
    const QCommandDevice command(feeder ? *set->refCommandFeeder(type, from) : *set->refCommandPoint(type, from));
    if (feeder)
        set->clearCommandFeeder(type, from.x(), from.y());
    else
        set->clearCommandPoint(type, from.x(), from.y());
    removed << (feeder ? feederEntry(type, from) : pointEntry(type, from));
    return command;
}

QCommandDevice *QProjectFreeModeCommands::putShifted(bool feeder, int type, QPoint from,
                                                     const QCommandDevice &command, int offset, bool record)
{
    QCommand *set = commands();
    const QPoint to = shifted(from, offset);
    int needle = to.x();
    int line = to.y();
    // The set brings the place around the cylinder and above line 0; the
    // place is free (refusePlaceTaken, before anything moved).
    QCommandDevice *slot = feeder ? set->addCommandFeeder(type, needle, line, m_pProjectDoc->projectNeedles(),
                                                          m_pProjectDoc->projectFeeds())
                                  : set->addCommandPoint(type, needle, line, m_pProjectDoc->projectNeedles(),
                                                         m_pProjectDoc->projectFeeds());
    placeAt(slot, command, needle, line);
    slot->userFlag = 2;
    if (record) {
        if (feeder)
            recordFeeder(freeMode()->movedGenerated, type, from, command);
        else
            recordPoint(freeMode()->movedGenerated, type, from, command);
        slot->change = 2;
        slot->formerNeedle = from.x();
        slot->formerLine = from.y();
    }
    return slot;
}

QCmdChangePointList QProjectFreeModeCommands::movePoint(int type, QPoint position, int offset,
                                                        QCmdChangePointList &removed)
{
    QCommand *set = commands();
    const QCommandDevice *command = set->refCommandPoint(type, position);
    if (!command || offset == 0 || !canMoveTo(false, type, position, offset))
        return {};
    if (refusePlaceTaken(false, type, landing(position, offset), {position}))
        return {};
    // A motor point the user modified is a generated one moved, too; so is
    // a modified clamp (a departure: its move was not recorded, so its
    // modify record stayed at a place another command could then take, and
    // the report's restore put the record back over that command).
    const bool record = command->userFlag != 2 || command->change == 3;
    const QCommandDevice copy = takeOut(false, type, position, removed);
    const QCommandDevice *slot = putShifted(false, type, position, copy, offset, record);
    const int needle = slot->needle;
    const int line = slot->line;
    // The guide below names the point by its side; whatever else named it
    // (a manual-slave field) follows too.
    followVacated({{false, type, position, QPoint(needle, line)}});
    // The yarn guide the point belongs to keeps its place (a motor point
    // only when it is linked to one).
    const bool linked = copy.linkNeedle >= 0 && copy.linkLine >= 0 && (type != kPointMotor || copy.linkedGuide != 0);
    if (QCommandDevice *guide = linked ? set->refCommandPoint(kPointGuide, copy.linkNeedle, copy.linkLine) : nullptr) {
        if (type == kPointClamp && copy.side == 1)
            guide->setPointPzAp(needle, line);
        else if (type == kPointClamp && copy.side == 0)
            guide->setPointPzCh(needle, line);
        else if (type == kPointMotor && copy.side == 1)
            guide->setPointMotEnt(needle, line);
        else if (type == kPointMotor && copy.side == 0)
            guide->setPointMotExi(needle, line);
    }
    return {pointEntry(type, QPoint(needle, line))};
}

QCmdChangePointList QProjectFreeModeCommands::deleteClampPoint(QPoint position)
{
    QCommand *set = commands();
    QCommandDevice *command = set->refCommandPoint(kPointClamp, position);
    if (!command)
        return {};
    const QCommandDevice copy(*command);
    set->clearCommandPoint(kPointClamp, position.x(), position.y());
    if (!insertedInFreeMode(copy.userFlag, copy.change))
        recordPoint(freeMode()->deletedGenerated, kPointClamp, position, copy);
    if (copy.linkNeedle >= 0 && copy.linkLine >= 0)
        if (QCommandDevice *guide = set->refCommandPoint(kPointGuide, copy.linkNeedle, copy.linkLine)) {
            if (copy.side == 1)
                guide->clearPointPzAp();
            else if (copy.side == 0)
                guide->clearPointPzCh();
        }
    return {pointEntry(kPointClamp, position)};
}

// ---------------------------------------------------------------- yarn guides

QProjectFreeModeCommands::GuideStates QProjectFreeModeCommands::guideStatesBefore(QPoint position) const
{
    QMap<int, QPair<QPair<int, int>, QPair<int, int>>> byNumber;
    for (const FeedGuide &g : feedGuides(commands(), m_nFeeds, position)) {
        if (!upTo(g.place, position, true))
            break;
        byNumber[g.guide->number] = qMakePair(qMakePair(g.guide->number, g.guide->value), g.place);
    }
    return byNumber.values();
}

QProjectFreeModeCommands::GuideValues QProjectFreeModeCommands::guideStatesAt(QPoint position) const
{
    QMap<int, int> values;
    for (const FeedGuide &g : feedGuides(commands(), m_nFeeds, position)) {
        if (upTo(g.place, position, true))
            values[g.guide->number] = g.guide->value;
        else if (!values.contains(g.guide->number))
            values[g.guide->number] = 0;
    }
    GuideValues out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out << qMakePair(it.key(), it.value());
    return out;
}

QProjectFreeModeCommands::GuideStates QProjectFreeModeCommands::guideStatesAfter(QPoint position) const
{
    QMap<int, QPair<QPair<int, int>, QPair<int, int>>> byNumber;
    for (const FeedGuide &g : feedGuides(commands(), m_nFeeds, position))
        if (!upTo(g.place, position, false) && !byNumber.contains(g.guide->number))
            byNumber[g.guide->number] = qMakePair(qMakePair(g.guide->number, g.guide->value), g.place);
    return byNumber.values();
}

QCmdChangePointList QProjectFreeModeCommands::insertGuideCommand(int type, QPoint position,
                                                                 QCmdChangePointList &removed)
{
    QCommand *set = commands();
    if (!set)
        return {};
    // A guide laid or brought to the place of another was laid over it.
    if (refusePlaceTaken(false, kPointGuide, position, {}))
        return {};
    QDlgCmdFreeGuiInsert dlg(m_pDoc, position);
    dlg.setGuiInfo(guideStatesBefore(position), guideStatesAt(position), guideStatesAfter(position));
    const int result = dlg.exec();
    if (result == 0)
        return {};
    if (result == QDlgCmdFreeGuiInsert::eResultBringBefore || result == QDlgCmdFreeGuiInsert::eResultBringAfter) {
        const QPoint old = dlg.selectedPoint();
        QCommandDevice *guide = set->refCommandPoint(type, old);
        if (!guide || old == position)
            return {};
        // A departure: an inserted guide that names a feeder command as its
        // exit (an imported one; the import marks what it lays inserted)
        // is moved as any other guide is, with its clamps and that feeder.
        // Laid again from the set-up it lost the feeder, its number and
        // values, without a word: the set-up makes no feeder command.
        const int exitType = guiSetup()->hasGuiAlim(guide->feed, guide->number)
                                 ? guiSetup()->getGuiAlimTipo(guide->feed, guide->number)
                                 : 0;
        const bool ownsFeeder = guide->hasPointAliExi() && exitType != 0
                                && set->hasCommandFeeder(exitType, guide->getAgoAliExi(), guide->getLineAliExi());
        if (insertedInFreeMode(guide->userFlag, guide->change) && !ownsFeeder) {
            const int number = guide->number;
            const int feed = guide->feed;
            const int value = guide->value;
            const int side = guide->side;
            const int mark = guide->change;
            QProjectGuiSetup *setup = guiSetup();
            const int clamp = setup->getGuiPinza(feed, number);
            int feederType = 0;
            int feederValue = 0;
            if (setup->hasGuiAlim(feed, number)) {
                feederType = setup->getGuiAlimTipo(feed, number);
                feederValue = setup->getGuiAlim(feed, number, feederType);
            }
            // Judged before the old guide goes: a refused lay keeps it.
            QList<QPoint> freed;
            if (setup->hasGuiPinza(feed, number))
                freed << QPoint(guide->getAgoPzAp(), guide->getLinePzAp())
                      << QPoint(guide->getAgoPzCh(), guide->getLinePzCh());
            if (!canLayGuide(number, side, clamp, feederType, feederValue, position, old, freed))
                return {};
            removed = deleteGuidePoint(old);
            const QCmdChangePointList added =
                newGuidePoint(number, value, side, clamp, feederType, feederValue, position, mark);
            // What named the guide names it at its new place; what named its
            // clamps and feeder, made again, names them no more.
            QList<Vacated> left;
            for (const QCmdChangePoint &c : std::as_const(removed)) {
                const bool guideItself = c.first == qMakePair(1, kPointGuide) && c.second == old;
                left.append({c.first.first == 6, c.first.second, c.second, guideItself ? position : QPoint(-1, -1)});
            }
            followVacated(left);
            return added;
        }
        return moveGuidePoint(position, old, removed);
    }
    int number = 0, value = 0, side = 0, clamp = 0, feederType = 0, feederValue = 0;
    dlg.getCmdInfo(number, value, side, clamp, feederType, feederValue);
    if (!canLayGuide(number, side, clamp, feederType, feederValue, position, QPoint(-1, -1), {}))
        return {};
    return newGuidePoint(number, value, side, clamp, feederType, feederValue, position, 1);
}

QList<QPoint> QProjectFreeModeCommands::guidesOfNumber(int feed, int number, QPoint except) const
{
    QList<QPoint> guides;
    const QCommand *set = commands();
    for (const auto &ln : set->listCommandPoint(kPointGuide)) {
        const QCommandDevice *g = set->refCommandPoint(kPointGuide, ln.second, ln.first);
        const QPoint at(ln.second, ln.first);
        if (g && at != except && g->number == number && ln.first % m_nFeeds == feed - 1
            && guideKindHasDependents(g->guideKind))
            guides << at;
    }
    return guides;
}

bool QProjectFreeModeCommands::canLayGuide(int number, int side, int clamp, int feederType, int feederValue,
                                           QPoint position, QPoint except, const QList<QPoint> &freed) const
{
    // A guide of kind 4 takes nothing from the set-up.
    if (side != 0 && side != 1)
        return true;
    const QProjectGuiSetup *setup = guiSetup();
    const int feed = position.y() % m_nFeeds + 1;
    // The set-up is one for every guide of a number on a feed: written for a
    // new guide whatever the guides of its number held, it gave them all
    // another clamp or exit type, which their clamp and feeder commands do
    // not have, and free mode's OK refused the project. A choice other than
    // the one they use is refused and they are named; left at 0, the new
    // guide takes theirs.
    const QList<QPoint> others = guidesOfNumber(feed, number, except);
    if (!others.isEmpty()) {
        const int usedClamp = setup->getGuiPinza(feed, number);
        const int usedType = setup->hasGuiAlim(feed, number) ? setup->getGuiAlimTipo(feed, number) : 0;
        const int usedValue = usedType != 0 ? setup->getGuiAlim(feed, number, usedType) : 0;
        const bool otherClamp = clamp != 0 && clamp != usedClamp;
        const bool otherFeeder = feederType != 0 && (feederType != usedType || feederValue != usedValue);
        if (otherClamp || otherFeeder) {
            QStringList places;
            for (const QPoint &at : others.mid(0, 4))
                places << placeText(at);
            if (others.size() > 4)
                places << tr("altri %1").arg(others.size() - 4);
            const QString uses = usedClamp != 0 ? tr("la pinza %1").arg(usedClamp) : tr("nessuna pinza");
            const QString feeds = usedType != 0 ? tr("l'alimentatore %1 numero %2").arg(usedType).arg(usedValue)
                                                : tr("nessun alimentatore");
            QOrvandoPrompt::message(nullptr, QMessageBox::Warning, tr("Attenzione"),
                                    tr("Il guidafilo non è stato inserito: sulla caduta %1 i guidafili %2 (%3) usano "
                                       "%4 e %5; con un'altra scelta cambierebbero anche loro. Lasciare a 0 la "
                                       "pinza e l'alimentatore per usare i loro, o scegliere un altro numero.")
                                        .arg(feed)
                                        .arg(number)
                                        .arg(places.join(QStringLiteral("; ")), uses, feeds));
            return false;
        }
    }
    // The clamps wrap past the last needle onto the line a feed cycle above:
    // on the last step that line is off the drawing, where the elaboration
    // lays nothing and a move is refused; the lay laid them there, and free
    // mode's OK refused the project.
    const int laidClamp = clamp != 0 ? clamp : setup->getGuiPinza(feed, number);
    const int lines = m_pProjectDoc->projectElaLines();
    QCommandDevice probe;
    probe.type = kPointGuide;
    probe.number = number;
    probe.side = side;
    probe.feed = feed;
    probe.needle = position.x();
    probe.line = position.y();
    for (const QPoint &at : clampPlaces(&probe, position, laidClamp, freed))
        if (at.x() >= 0 && (at.y() < 0 || at.y() >= lines)) {
            QOrvandoPrompt::message(nullptr, QMessageBox::Warning, tr("Attenzione"),
                                    tr("Il guidafilo non è stato inserito: la sua pinza cadrebbe fuori dal disegno, "
                                       "al rango %1 (i ranghi vanno da 1 a %2).")
                                        .arg(at.y() + 1)
                                        .arg(lines));
            return false;
        }
    return true;
}

QCmdChangePointList QProjectFreeModeCommands::newGuidePoint(int number, int value, int side, int clamp,
                                                            int feederType, int feederValue, QPoint position,
                                                            int mark)
{
    QCommand *set = commands();
    QProjectGuiSetup *setup = guiSetup();
    const int feed = position.y() % m_nFeeds + 1;
    auto *guide = new QCommandDevice();
    guide->cmdKind = QCommandDevice::KindPoint;
    guide->type = kPointGuide;
    guide->userFlag = 2;
    guide->pointKind = 2;
    guide->number = number;
    guide->value = value;
    guide->side = side;
    guide->needle = position.x();
    guide->line = position.y();
    set->insertCommandPoint(kPointGuide, position.x(), position.y(), guide);
    guide->guideKind = side == 0 ? 2 : side == 1 ? 1 : 4;
    guide->feed = feed;
    guide->numberCopy = number;
    guide->valueCopy = value;
    guide->refNeedle = guide->refNeedle2 = position.x();
    guide->refLine = guide->refLine2 = position.y();
    guide->guideSpare = 2;
    guide->change = mark;

    QCmdChangePointList changes{pointEntry(kPointGuide, position)};
    if (guide->guideKind == 4)
        return changes;
    // The set-up of (feed, number) is written only where it agrees with the
    // guides of the number already on the feed, or where there are none:
    // canLayGuide refused any other lay before this.
    if (clamp != 0) {
        setup->addGuiSetup(feed, number);
        setup->setGuiPinza(feed, number, clamp);
    }
    if (setup->hasGuiPinza(feed, number))
        changes << insertClampPoints(guide, position, setup->getGuiPinza(feed, number), mark);
    if (feederType != 0) {
        setup->addGuiSetup(feed, number);
        setup->setGuiAlim(feed, number, feederType, feederValue);
    }
    return changes;
}

QList<QPoint> QProjectFreeModeCommands::clampPlaces(const QCommandDevice *guide, QPoint position, int clamp,
                                                   const QList<QPoint> &freed) const
{
    const QCommand *set = commands();
    QList<QPoint> places{QPoint(-1, -1), QPoint(-1, -1)};
    if (!m_pAut || clamp == 0)
        return places;
    const QPair<int, int> needles = m_pAut->getPointPinza(guide, clamp, position);
    const int width = m_pProjectDoc->getWidth();
    if (width < 1 || needles.first < 0 || needles.second < 0)
        return places;
    for (int side : {1, 0}) {
        int needle = side == 1 ? needles.first : needles.second;
        int line = position.y();
        bool placed = false;
        for (int tries = 0; tries < width && !placed; ++tries) {
            while (needle >= width) {
                needle -= width;
                line += m_nFeeds;
            }
            while (needle < 0) {
                needle += width;
                line -= m_nFeeds;
            }
            const QPoint at(needle, line);
            // The opening clamp is laid before the closing one is looked for.
            const bool taken = (set->hasCommandPoint(kPointClamp, needle, line) && !freed.contains(at))
                               || (side == 0 && places.first() == at);
            if (!taken)
                placed = true;
            else
                ++needle;
        }
        // No free place in a whole turn: the guide keeps no reference to a
        // clamp point that does not exist.
        if (placed)
            places[side == 1 ? 0 : 1] = QPoint(needle, line);
    }
    return places;
}

QCmdChangePointList QProjectFreeModeCommands::insertClampPoints(QCommandDevice *guide, QPoint position, int clamp,
                                                                int mark)
{
    QCommand *set = commands();
    if (!m_pAut)
        return {};
    // A place wrapped off the drawing was refused before the lay
    // (canLayGuide).
    const QList<QPoint> places = clampPlaces(guide, position, clamp);
    QCmdChangePointList changes;
    for (int side : {1, 0}) {
        const QPoint at = places.at(side == 1 ? 0 : 1);
        if (at.x() < 0)
            continue;
        const int needle = at.x();
        const int line = at.y();
        auto *point = new QCommandDevice();
        point->cmdKind = QCommandDevice::KindPoint;
        point->type = kPointClamp;
        point->userFlag = 2;
        point->pointKind = 1;
        point->number = clamp;
        point->side = side;
        point->linkedGuide = guide->number;
        point->linkNeedle = position.x();
        point->linkLine = position.y();
        point->clampSpare = 0;
        point->change = mark;
        point->masterNumber = guide->number;
        point->masterNeedle = position.x();
        point->masterLine = position.y();
        point->needle = needle;
        point->line = line;
        set->insertCommandPoint(kPointClamp, needle, line, point);
        if (side == 1) {
            guide->setPointPzAp(needle, line);
            if (mark == 1)
                guide->setManualSlavePointPinAp(needle, line);
        } else {
            guide->setPointPzCh(needle, line);
            if (mark == 1)
                guide->setManualSlavePointPinCh(needle, line);
        }
        changes << pointEntry(kPointClamp, QPoint(needle, line));
    }
    return changes;
}

QCmdChangePointList QProjectFreeModeCommands::moveGuidePoint(QPoint newPosition, QPoint oldPosition,
                                                             QCmdChangePointList &removed)
{
    QCommand *set = commands();
    QProjectFreeMode *fm = freeMode();
    QProjectGuiSetup *setup = guiSetup();
    QCommandDevice *old = set->refCommandPoint(kPointGuide, oldPosition);
    if (!old)
        return {};
    const QCommandDevice copy(*old);
    const bool record = copy.userFlag == 0 || copy.userFlag == 1 || (copy.userFlag == 2 && copy.change == 3);
    const int needles = m_pProjectDoc->projectNeedles();
    const int feeds = m_pProjectDoc->projectFeeds();

    // Nothing moves when the guide, or a clamp or feeder exit that follows
    // it, would land on a command of its kind that stays: the set would
    // fill that command's place with the one moved.
    {
        const QPoint to = landing(newPosition);
        if (refusePlaceTaken(false, kPointGuide, to, {oldPosition}))
            return {};
        const int shift = to.x() + needles * ((to.y() - oldPosition.y()) / feeds) - oldPosition.x();
        if (guideKindHasDependents(copy.guideKind)) {
            if (setup->hasGuiPinza(copy.feed, copy.number) && copy.hasPointPinzaAp() && copy.hasPointPinzaCh()) {
                const QPoint open(copy.getAgoPzAp(), copy.getLinePzAp());
                const QPoint close(copy.getAgoPzCh(), copy.getLinePzCh());
                // A clamp carried past the last needle goes a feed cycle up:
                // off the drawing from the last step, as a move of its own
                // would be refused (the set laid it there).
                if (open != close && set->hasCommandPoint(kPointClamp, open.x(), open.y())
                    && set->hasCommandPoint(kPointClamp, close.x(), close.y())
                    && (!canMoveTo(false, kPointClamp, open, shift) || !canMoveTo(false, kPointClamp, close, shift)
                        || refusePlaceTaken(false, kPointClamp, landing(open, shift), {open, close})
                        || refusePlaceTaken(false, kPointClamp, landing(close, shift), {open, close})))
                    return {};
            }
            const int exitType = setup->getGuiAlimTipo(copy.feed, copy.number);
            if (copy.hasPointAliExi() && exitType != 0) {
                const QPoint from(copy.getAgoAliExi(), copy.getLineAliExi());
                if (set->hasCommandFeeder(exitType, from.x(), from.y())
                    && (!canMoveTo(true, exitType, from, shift)
                        || refusePlaceTaken(true, exitType, landing(from, shift), {from})))
                    return {};
            }
        }
    }

    set->clearCommandPoint(kPointGuide, oldPosition.x(), oldPosition.y());
    removed << pointEntry(kPointGuide, oldPosition);
    int needle = newPosition.x();
    int line = newPosition.y();
    QCommandDevice *guide = set->addCommandPoint(kPointGuide, needle, line, needles, feeds);
    newPosition = QPoint(needle, line);
    placeAt(guide, copy, needle, line);
    guide->userFlag = 2;
    QCmdChangePointList added{pointEntry(kPointGuide, newPosition)};
    if (record) {
        recordPoint(fm->movedGenerated, kPointGuide, oldPosition, copy);
        guide->change = 2;
        guide->formerNeedle = oldPosition.x();
        guide->formerLine = oldPosition.y();
    }
    // What named the guide and the commands that follow it (a motor point,
    // a clamp the set-up no longer lists) names them where they went.
    QList<Vacated> left{{false, kPointGuide, oldPosition, newPosition}};
    if (!guideKindHasDependents(copy.guideKind)) {
        followVacated(left);
        return added;
    }

    const int offset = newPosition.x() + needles * ((newPosition.y() - oldPosition.y()) / feeds) - oldPosition.x();
    const int feed = copy.feed;
    const int number = copy.number;
    // A dependent command leaves its place first (both clamp points before
    // either is placed, so one never lands on the other's old place), then
    // comes back shifted by the offset, linked to the guide's new place.
    auto putBack = [&](bool feeder, int type, QPoint from, const QCommandDevice &dep) -> QPoint {
        QCommandDevice *slot = putShifted(feeder, type, from, dep, offset, record);
        const QPoint to(slot->needle, slot->line);
        slot->linkNeedle = slot->masterNeedle = newPosition.x();
        slot->linkLine = slot->masterLine = newPosition.y();
        slot->masterNumber = number;
        added << (feeder ? feederEntry(type, to) : pointEntry(type, to));
        left.append({feeder, type, from, to});
        return to;
    };

    if (setup->hasGuiPinza(feed, number) && copy.hasPointPinzaAp() && copy.hasPointPinzaCh()) {
        const QPoint open(copy.getAgoPzAp(), copy.getLinePzAp());
        const QPoint close(copy.getAgoPzCh(), copy.getLinePzCh());
        if (open != close && set->hasCommandPoint(kPointClamp, open.x(), open.y())
            && set->hasCommandPoint(kPointClamp, close.x(), close.y())) {
            const QCommandDevice openCmd = takeOut(false, kPointClamp, open, removed);
            const QCommandDevice closeCmd = takeOut(false, kPointClamp, close, removed);
            const QPoint newOpen = putBack(false, kPointClamp, open, openCmd);
            const QPoint newClose = putBack(false, kPointClamp, close, closeCmd);
            guide = set->refCommandPoint(kPointGuide, newPosition);
            guide->setPointPzAp(newOpen.x(), newOpen.y());
            guide->setPointPzCh(newClose.x(), newClose.y());
            guide->setManualSlavePointPinAp(newOpen.x(), newOpen.y());
            guide->setManualSlavePointPinCh(newClose.x(), newClose.y());
        }
    }
    if (copy.hasPointAliExi()) {
        const int type = setup->getGuiAlimTipo(feed, number);
        const QPair<int, int> exit = copy.getPointAliExi();
        const QPoint from(exit.second, exit.first);
        if (type != 0 && set->hasCommandFeeder(type, from.x(), from.y())) {
            const QPoint to = putBack(true, type, from, takeOut(true, type, from, removed));
            guide = set->refCommandPoint(kPointGuide, newPosition);
            guide->setPointAliExi(to.x(), to.y());
            guide->setManualSlavePointAliEx(to.x(), to.y());
        }
    }
    followVacated(left);
    return added;
}

QCmdChangePointList QProjectFreeModeCommands::deleteGuidePoint(QPoint position)
{
    QCommand *set = commands();
    QProjectFreeMode *fm = freeMode();
    QProjectGuiSetup *setup = guiSetup();
    QCommandDevice *old = set->refCommandPoint(kPointGuide, position);
    if (!old)
        return {};
    QCommandDevice guide(*old);
    set->clearCommandPoint(kPointGuide, position.x(), position.y());
    QCmdChangePointList changes{pointEntry(kPointGuide, position)};
    const bool record = !insertedInFreeMode(guide.userFlag, guide.change);

    if (guideKindHasDependents(guide.guideKind)) {
        const int feed = guide.feed;
        const int number = guide.number;
        auto dependent = [&](bool feeder, int type, QPoint at) -> bool {
            QCommandDevice *c = feeder ? set->refCommandFeeder(type, at) : set->refCommandPoint(type, at);
            if (!c)
                return false;
            QCommandDevice copy(*c);
            if (feeder)
                set->clearCommandFeeder(type, at.x(), at.y());
            else
                set->clearCommandPoint(type, at.x(), at.y());
            changes << (feeder ? feederEntry(type, at) : pointEntry(type, at));
            if (record) {
                copy.masterNumber = number;
                copy.masterNeedle = position.x();
                copy.masterLine = position.y();
                if (feeder)
                    recordFeeder(fm->deletedGenerated, type, at, copy);
                else
                    recordPoint(fm->deletedGenerated, type, at, copy);
            }
            return true;
        };
        if (setup->hasGuiPinza(feed, number)) {
            if (guide.hasPointPinzaAp()) {
                const QPoint at(guide.getAgoPzAp(), guide.getLinePzAp());
                if (dependent(false, kPointClamp, at) && record)
                    guide.setManualSlavePointPinAp(at.x(), at.y());
            }
            if (guide.hasPointPinzaCh()) {
                const QPoint at(guide.getAgoPzCh(), guide.getLinePzCh());
                if (dependent(false, kPointClamp, at) && record)
                    guide.setManualSlavePointPinCh(at.x(), at.y());
            }
        }
        if (guide.hasPointAliExi()) {
            const int type = setup->getGuiAlimTipo(feed, number);
            const QPair<int, int> exit = guide.getPointAliExi();
            const QPoint at(exit.second, exit.first);
            if (type != 0 && dependent(true, type, at) && record)
                guide.setManualSlavePointAliEx(at.x(), at.y());
        }
        if (setup->hasGuiPinza(feed, number) || setup->hasGuiAlim(feed, number)) {
            bool another = false;
            for (const auto &ln : set->listCommandPoint(kPointGuide)) {
                const QCommandDevice *g = set->refCommandPoint(kPointGuide, ln.second, ln.first);
                if (g && g->number == number && ln.first % m_nFeeds == feed - 1) {
                    another = true;
                    break;
                }
            }
            if (!another) {
                setup->clrGuiPinza(feed, number);
                setup->clrGuiAlim(feed, number);
            }
        }
    }
    if (record)
        recordPoint(fm->deletedGenerated, kPointGuide, position, guide);
    return changes;
}

// ---------------------------------------------------------------- feeder commands

QCmdChangePointList QProjectFreeModeCommands::modifyCommandFeeder(int, QPoint)
{
    return {};
}

QCmdChangePointList QProjectFreeModeCommands::deleteCommandFeeder(int type, QPoint position)
{
    QCommand *set = commands();
    QCommandDevice *command = set ? set->refCommandFeeder(type, position) : nullptr;
    if (!command)
        return {};
    const QCommandDevice copy(*command);
    set->clearCommandFeeder(type, position.x(), position.y());
    if (!insertedInFreeMode(copy.userFlag, copy.change))
        recordFeeder(freeMode()->deletedGenerated, type, position, copy);
    if (QCommandDevice *guide = guideOfFeeder(copy))
        guide->clearPointAliExi();
    return followDeleted({feederEntry(type, position)});
}

QCmdChangePointList QProjectFreeModeCommands::moveCommandFeeder(int type, QPoint position,
                                                                QCmdChangePointList &removed)
{
    QCommand *set = commands();
    QCommandDevice *command = set ? set->refCommandFeeder(type, position) : nullptr;
    if (!command)
        return {};
    QDlgCmdDeviceFeeder dlg(m_pDoc, type, position, command, kMove);
    if (dlg.exec() != 1 || dlg.getOffset() == 0 || !canMoveTo(true, type, position, dlg.getOffset()))
        return {};
    if (refusePlaceTaken(true, type, landing(position, dlg.getOffset()), {position}))
        return {};
    const QCommandDevice copy = takeOut(true, type, position, removed);
    const QCommandDevice *slot = putShifted(true, type, position, copy, dlg.getOffset(), copy.userFlag != 2);
    const QPoint to(slot->needle, slot->line);
    if (QCommandDevice *guide = guideOfFeeder(copy))
        guide->setPointAliExi(to.x(), to.y());
    followVacated({{true, type, position, to}});
    return {feederEntry(type, to)};
}

QCommandDevice *QProjectFreeModeCommands::guideOfFeeder(const QCommandDevice &feeder) const
{
    // The elaboration names a feeder exit's guide by its master place alone,
    // as a project saved before the link was written does: a lookup by the
    // link alone left that guide naming the feeder's old place.
    QCommand *set = commands();
    if (feeder.linkNeedle >= 0 && feeder.linkLine >= 0)
        if (QCommandDevice *guide = set->refCommandPoint(kPointGuide, feeder.linkNeedle, feeder.linkLine))
            return guide;
    if (feeder.masterNeedle >= 0 && feeder.masterLine >= 0)
        return set->refCommandPoint(kPointGuide, feeder.masterNeedle, feeder.masterLine);
    return nullptr;
}

QCmdChangePointList QProjectFreeModeCommands::followDeleted(const QCmdChangePointList &changes)
{
    QList<Vacated> left;
    for (const QCmdChangePoint &c : changes)
        left.append({c.first.first == 6, c.first.second, c.second, QPoint(-1, -1)});
    followVacated(left);
    return changes;
}

// The deletion removed the guide's own clamp or feeder exit field and no
// more: whatever else named the place (a manual-slave field, the guide of a
// clamp or motor point, a cam's partner) went on naming an empty one, and
// the next carry or check met it there. Every command of the set that
// names a vacated place, where nothing of the kind it names stands now,
// names the command where it went, or nothing.
void QProjectFreeModeCommands::followVacated(const QList<Vacated> &places)
{
    QCommand *set = commands();
    if (!set || places.isEmpty())
        return;
    for (const Vacated &v : places)
        if (v.to.x() >= 0 && v.to.y() >= 0)
            m_moved << v;
    QNamedPlaces::follow(*set, places, guiSetup());
}

// ---------------------------------------------------------------- step commands

QCmdChangeStepList QProjectFreeModeCommands::insertCommandStep(int type, int step)
{
    QCommand *set = commands();
    if (!set || type < 0 || type > 8 || type == 7 || !inSteps(step))
        return {};
    auto command = std::make_unique<QCommandDevice>();
    command->cmdKind = QCommandDevice::KindStep;
    command->type = command->deviceType = type;
    bool accepted = true;
    if (type == 0) {
        QDlgCmdDeviceVel dlg(m_pDoc, command.get(), step, kInsert);
        accepted = dlg.exec() == 1;
    } else if (type != 1) {
        QDlgCmdDeviceStep dlg(m_pDoc, command.get(), type, step, kInsert);
        accepted = dlg.exec() == 1;
    }
    if (!accepted)
        return {};
    command->userFlag = 2;
    command->change = 1;
    set->insertCommandStep(type, step, command.release());
    return {stepEntry(3, type, step)};
}

QCmdChangeStepList QProjectFreeModeCommands::modifyCommandStep(int type, int step)
{
    QCommand *set = commands();
    QCommandDevice *current = set ? set->refCommandStep(type, step) : nullptr;
    if (!current || type < 0 || type > 8 || type == 1)
        return {};
    const QCommandDevice first(*current);
    auto edited = std::make_unique<QCommandDevice>(first);
    bool accepted = false;
    if (type == 0) {
        QDlgCmdDeviceVel dlg(m_pDoc, edited.get(), step, kModify);
        accepted = dlg.exec() == 1;
    } else {
        QDlgCmdDeviceStep dlg(m_pDoc, edited.get(), type, step, kModify);
        accepted = dlg.exec() == 1;
    }
    if (!accepted)
        return {};
    edited->userFlag = 2;
    const bool record = type == 0 ? first.userFlag != 2 : (first.userFlag != 2 || first.change == 3);
    if (record) {
        edited->change = 3;
        freeMode()->modifiedGenerated.insertCommandStep(type, step, new QCommandDevice(first));
    } else {
        // Not recorded: the command keeps the mark it had, whatever the
        // dialog left in the copy. One inserted in free mode stays inserted,
        // so its delete leaves no record of a command the elaboration never
        // made.
        edited->change = first.change;
    }
    set->clearCommandStep(type, step);
    set->insertCommandStep(type, step, edited.release());
    return {stepEntry(3, type, step)};
}

QCmdChangeStepList QProjectFreeModeCommands::deleteCommandStep(int type, int step)
{
    QCommand *set = commands();
    QCommandDevice *current = set ? set->refCommandStep(type, step) : nullptr;
    if (!current)
        return {};
    const QCommandDevice copy(*current);
    set->clearCommandStep(type, step);
    if (!insertedInFreeMode(copy.userFlag, copy.change))
        freeMode()->deletedGenerated.insertCommandStep(type, step, new QCommandDevice(copy));
    return {stepEntry(3, type, step)};
}

// ---------------------------------------------------------------- strip commands

QCmdChangeStepList QProjectFreeModeCommands::insertCommandStrip(int type, int step, int stepCount)
{
    QCommand *set = commands();
    if (!set || !inSteps(step))
        return {};
    if (type != 0)
        return editFeederStrips(type, set, step, kInsert, stepCount);
    auto strip = std::make_unique<QCommandMotMgl>();
    if (const QCommandMotMgl *previous = set->refPrevCommandMotMgl(step)) {
        *strip = *previous;
        strip->removeCmdOption(QCommandDevice::OptImported);
    }
    QDlgCmdMotMglFree dlg(m_pDoc, strip.get(), step, kInsert, scsControl());
    // A dialog that only showed the strip inserts nothing.
    if (dlg.exec() != 1 || dlg.isViewOnly())
        return {};
    strip->change = 1;
    set->clearCommandStrip(0, step);
    set->insertCommandStrip(step, strip.release());
    return {stepEntry(2, 0, step)};
}

QCmdChangeStepList QProjectFreeModeCommands::modifyCommandStrip(int type, int step, int stepCount)
{
    QCommand *set = commands();
    if (!set)
        return {};
    if (type != 0)
        return editFeederStrips(type, set, step, kModify, stepCount);
    QCommandMotMgl *current = set->refCommandStrip(step);
    if (!current)
        return {};
    const QCommandMotMgl first(*current);
    auto edited = std::make_unique<QCommandMotMgl>(first);
    QDlgCmdMotMglFree dlg(m_pDoc, edited.get(), step, kModify, scsControl());
    if (dlg.exec() != 1 || dlg.isViewOnly())
        return {};
    edited->userFlag = 2;
    if (first.userFlag != 2) {
        edited->change = 3;
        *freeMode()->modifiedGenerated.addCommandStrip(step) = first;
    } else {
        // Not recorded: the strip keeps the mark it had (an inserted one
        // stays inserted), whatever the dialog left in the copy.
        edited->change = first.change;
    }
    set->clearCommandStrip(0, step);
    set->insertCommandStrip(step, edited.release());
    return {stepEntry(2, 0, step)};
}

QCmdChangeStepList QProjectFreeModeCommands::deleteCommandStrip(int type, int step)
{
    QCommand *set = commands();
    if (!set)
        return {};
    QProjectFreeMode *fm = freeMode();
    if (type == 0) {
        QCommandMotMgl *current = set->refCommandStrip(step);
        if (!current)
            return {};
        const QCommandMotMgl copy(*current);
        set->clearCommandStrip(0, step);
        if (!insertedInFreeMode(copy.userFlag, copy.change))
            *fm->deletedGenerated.addCommandStrip(step) = copy;
    } else {
        QCommandAlim *current = set->refCommandStrip(type, step);
        if (!current)
            return {};
        const QCommandAlim copy(*current);
        set->clearCommandStrip(type, step);
        if (!insertedInFreeMode(copy.userFlag, copy.change))
            fm->deletedGenerated.insertCommandStrip(type, step, new QCommandAlim(copy));
    }
    return {stepEntry(2, type, step)};
}

QCmdChangeStepList QProjectFreeModeCommands::editFeederStrips(int type, QCommand *commandSet, int step, int mode,
                                                              int stepCount)
{
    if (!commandSet || type == 0)
        return {};
    QList<int> steps;
    QList<QCommandAlim> firstCopies;
    std::vector<std::unique_ptr<QCommandAlim>> editable;
    int target = -1;
    for (int i = 0; i < stepCount; ++i) {
        const QCommandAlim *current = commandSet->refCommandStrip(type, i);
        if (i == step) {
            auto copy = std::make_unique<QCommandAlim>();
            if (current) {
                *copy = *current;
            } else if (const QCommandAlim *previous = commandSet->refPrevCommandAlim(type, step)) {
                *copy = *previous;
                copy->removeCmdOption(QCommandDevice::OptImported);
            } else {
                // Nothing to start from: the feeders of the set-up, at work,
                // with their default values.
                QProjectSetup *setup = m_pProjectDoc->refProjectSetup();
                for (int k = 0; k < m_nFeeds; ++k) {
                    const uint mask = setup->getAlimSetup(type, k + 1);
                    for (int n = 0; n < 32; ++n) {
                        if (!(mask & (1u << n)))
                            continue;
                        if (!copy->hasAlim(k, n)) {
                            const QVector<int> v = setup->getAlimDefValues(type, n + 1);
                            copy->addAlim(k, n, v.value(0), v.value(1), v.value(2));
                        }
                        copy->setStatusWork(k, n);
                    }
                }
            }
            target = steps.size();
            firstCopies << (current ? *current : QCommandAlim());
            editable.push_back(std::move(copy));
        } else if (current) {
            firstCopies << *current;
            editable.push_back(std::make_unique<QCommandAlim>(*current));
        } else {
            continue;
        }
        steps << i;
    }
    QList<QCommandAlim *> pointers;
    for (const auto &p : editable)
        pointers << p.get();
    QDlgCmdAliFree dlg(m_pDoc, type, target, steps, pointers, mode, scsControl());
    if (dlg.exec() != 1 || dlg.isViewOnly())
        return {};
    QCmdChangeStepList changes;
    for (int i = 0; i < steps.size(); ++i) {
        const int mark = editable[size_t(i)]->change;
        // Only what the dialog marked inserted or modified is stored; the rest
        // is freed with the list. A strip the dialog marked but left as it
        // was is not stored either: it went into the modify record and was
        // reported as a change the user never made.
        if ((mark != 1 && mark != 3) || *editable[size_t(i)] == firstCopies.at(i))
            continue;
        if (firstCopies.at(i).userFlag != 2)
            freeMode()->modifiedGenerated.insertCommandStrip(type, steps.at(i), new QCommandAlim(firstCopies.at(i)));
        commandSet->clearCommandStrip(type, steps.at(i));
        commandSet->insertCommandStrip(type, steps.at(i), editable[size_t(i)].release());
        changes << stepEntry(2, type, steps.at(i));
    }
    return changes;
}
