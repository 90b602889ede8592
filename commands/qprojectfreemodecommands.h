#pragma once
// One edit of a machine command in free-command mode, on the work copy: it
// opens the maker's editor dialog for the command, changes the work copy's
// commands, keeps in the work copy's free-mode data what the edit replaced
// (move, delete and modify records) and answers the list of changed cells.
// Short-lived: the free-mode manager builds one per edit. It shows no
// message of its own; refusals are the manager's.
//
// Positions are (needle, line). Change entries: ((1, point type), position)
// for command points, ((6, feeder type), position) for feeder commands,
// ((3, step type), step) for step commands, ((2, strip type), step) for
// strip commands. An empty list means nothing changed.

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>

#include "freemodechanges.h"
#include "qnamedplaces.h"

class QCommand;
class QCommandDevice;
class QOrvandoAut;
class QOrvandoDoc;
class QProjectDoc;
class QProjectFreeMode;
class QProjectGuiSetup;

class QProjectFreeModeCommands : public QObject
{
    Q_OBJECT

public:
    // ((number, value), (line, needle)) and (number, value), by guide number.
    typedef QList<QPair<QPair<int, int>, QPair<int, int>>> GuideStates;
    typedef QList<QPair<int, int>> GuideValues;

    QProjectFreeModeCommands(QOrvandoDoc *doc, QOrvandoAut *aut, QObject *parent = nullptr);
    ~QProjectFreeModeCommands() override;

    // ---- command points and feeder commands
    void viewCommandPoint(int type, QPoint position);
    void viewCommandFeeder(int type, QPoint position);
    QCmdChangePointList insertCommandPoint(int type, QPoint position);
    QList<QPoint> modifyCommandPoint(int type, QPoint position);
    QCmdChangePointList deleteCommandPoint(int type, QPoint position);
    QCmdChangePointList moveCommandPoint(int type, QPoint position, QCmdChangePointList &removed);
    QCmdChangePointList insertGuideCommand(int type, QPoint position, QCmdChangePointList &removed);
    QCmdChangePointList modifyCommandFeeder(int type, QPoint position);
    QCmdChangePointList deleteCommandFeeder(int type, QPoint position);
    QCmdChangePointList moveCommandFeeder(int type, QPoint position, QCmdChangePointList &removed);

    // ---- step and strip commands
    QCmdChangeStepList insertCommandStep(int type, int step);
    QCmdChangeStepList modifyCommandStep(int type, int step);
    QCmdChangeStepList deleteCommandStep(int type, int step);
    QCmdChangeStepList insertCommandStrip(int type, int step, int stepCount);
    QCmdChangeStepList modifyCommandStrip(int type, int step, int stepCount);
    QCmdChangeStepList deleteCommandStrip(int type, int step);
    QCmdChangeStepList editFeederStrips(int type, QCommand *commands, int step, int mode, int stepCount);

    // What the guides of the position's feed do before, at and after it
    // (handed to the guide-insert dialog).
    GuideStates guideStatesBefore(QPoint position) const;
    GuideValues guideStatesAt(QPoint position) const;
    GuideStates guideStatesAfter(QPoint position) const;

    using Vacated = QNamedPlaces::Move;
    // The points and feeders the edits moved, each from its place to where
    // it went, in order: the edit's own map.
    const QList<Vacated> &moved() const { return m_moved; }

private:
    bool execDeviceDialog(int type, QPoint position, QCommandDevice *command, int mode);
    QCmdChangePointList newGuidePoint(int number, int value, int side, int clamp, int feederType, int feederValue,
                                      QPoint position, int mark);
    QCmdChangePointList moveGuidePoint(QPoint newPosition, QPoint oldPosition, QCmdChangePointList &removed);
    QCmdChangePointList deleteGuidePoint(QPoint position);
    QCmdChangePointList insertClampPoints(QCommandDevice *guide, QPoint position, int clamp, int mark);
    // Where insertClampPoints lays the opening and the closing clamp of
    // `guide` at `position` ((-1, -1): no free place); `freed`: clamp places
    // the edit empties first.
    QList<QPoint> clampPlaces(const QCommandDevice *guide, QPoint position, int clamp,
                              const QList<QPoint> &freed = {}) const;
    // The yarn guides of `number` on `feed` (from 1) that take their clamps
    // and exit from the set-up, but the one at `except`.
    QList<QPoint> guidesOfNumber(int feed, int number, QPoint except) const;
    // Whether a guide can be laid at `position` with these set-up choices:
    // else the user is told why and nothing changes (the set-up of a number
    // other guides use, a clamp off the drawing). `except`, `freed`: the
    // guide a bring takes away first, and its clamps.
    bool canLayGuide(int number, int side, int clamp, int feederType, int feederValue, QPoint position,
                     QPoint except, const QList<QPoint> &freed) const;
    // A modification that would leave a guide naming a device it no longer
    // fits (a clamp or motor point of the other side, a clamp not the
    // set-up's, devices of another number): refused, the user told why.
    bool refuseModify(int type, QPoint position, const QCommandDevice &first, const QCommandDevice &edited) const;
    QCmdChangePointList deleteClampPoint(QPoint position);
    // Moves a clamp or motor point by offset needles; the yarn guide it
    // belongs to follows.
    QCmdChangePointList movePoint(int type, QPoint position, int offset, QCmdChangePointList &removed);
    // A command of the set (a feeder command when feeder) taken out of its
    // place, which goes to removed.
    QCommandDevice takeOut(bool feeder, int type, QPoint from, QCmdChangePointList &removed);
    // The command laid offset needles from its old place from, marked the
    // user's; record keeps the command as it was among the moved generated
    // ones. The slot it now fills.
    QCommandDevice *putShifted(bool feeder, int type, QPoint from, const QCommandDevice &command, int offset,
                               bool record);
    // Where the set lays a command put at `to`, or moved offset needles
    // from `from`.
    QPoint landing(QPoint to) const;
    QPoint landing(QPoint from, int offset) const { return landing(shifted(from, offset)); }
    // A move whose command would land where another of its kind stands:
    // the set fills the place it finds, so the command standing there was
    // overwritten without a word. The move is refused, with the advisor;
    // `leaving`: the places the move empties first.
    bool refusePlaceTaken(bool feeder, int type, QPoint to, const QList<QPoint> &leaving) const;
    QCmdChangePointList deleteHookChain(QCommandDevice *cam);

    void followVacated(const QList<Vacated> &places);
    // The same for every point and feeder a deletion's changes name.
    QCmdChangePointList followDeleted(const QCmdChangePointList &changes);
    // The yarn guide a feeder command belongs to: at its link, else at its
    // master place.
    QCommandDevice *guideOfFeeder(const QCommandDevice &feeder) const;

    // Shifts a position by an offset in needles around the cylinder.
    // A step of the project: a step or strip command can be laid there.
    bool inSteps(int step) const;
    QPoint shifted(QPoint position, int offset) const;
    // The place offset needles from `from` is on the elaborated lines; else
    // the user is told and nothing moves (a taken place: refusePlaceTaken).
    bool canMoveTo(bool feeder, int type, QPoint from, int offset) const;
    QCommand *commands() const;
    QProjectFreeMode *freeMode() const;
    QProjectGuiSetup *guiSetup() const;
    bool scsControl() const;

    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    int m_nFeeds = 1;
    int m_nDialogOffset = 0;
    QList<Vacated> m_moved;
};
