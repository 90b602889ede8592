#pragma once
// Carries the user's free-mode edits (points, feeders, steps, strips, socks)
// to a project whose size, dimensions or ranks changed, or rebuilds them at
// the unchanged size. Built on the caller's stack for one run.

#include <QObject>

#include "qfreecarrymap.h"
#include "qfreelinkgroups.h"

#include <QHash>
#include <QPoint>

class QFreeFaultMap;
class QOrvandoAut;
class QOrvandoDoc;
class QProjectDoc;
class QProjectFreeMode;
class QProjectScs;

class QProjectCreateSizeFreeCmd : public QObject
{
    Q_OBJECT

public:
    explicit QProjectCreateSizeFreeCmd(QObject *parent = nullptr);
    ~QProjectCreateSizeFreeCmd() override;

    // The source copies are taken by the caller before the regeneration;
    // none is owned. The article-build save passes null for all four.
    void init(QOrvandoDoc *doc, QOrvandoAut *elaboration, QProjectDoc *sourceProject, QProjectScs *sourceScs,
              QProjectFreeMode *sourceFreeMode);
    void setSizeParams(int oldDiameter, int oldNeedles, int oldRanks, int newDiameter, int newRanks);
    // mode 0 new size, 1 resize, 2 insert ranks, 3 delete ranks.
    void setResizeParams(int mode, int position, int countAbove, int countBelow, int lineFeeds);

    // Each rebuilds the project's free-mode data on its regenerated commands
    // and drawing, whatever of the source could be carried; without a
    // document or a source free mode that holds data it does nothing. Edits
    // that could not be carried are in notCarried() and in the free-mode
    // data's carry notes, with the reason: the caller tells the user from
    // them.
    void runCreateSize();
    void runResize();
    void runSameSize();

    const QFreeCarryNotes &notCarried() const { return m_notes; }

private:
    QProjectDoc *project() const;
    // The part every run shares: the regenerated commands, the pixel
    // matrix and the start of free mode taken from the project; the free
    // stitch cells, start cells and words of source where map keeps them.
    void takeProjectState(const QProjectFreeMode &source, const QFreeCarryMap &map);
    void takeStitchCells(const QProjectFreeMode &source, const QFreeCarryMap &map);
    void carryCommands(const QProjectFreeMode &source, const QFreeCarryMap &map, int droppedKind, bool convertSpeed);
    void buildPlanes(QOrvandoAut *aut, bool modules);
    void finish();
    // The carry's map for the free-command guard, read once the carry is
    // done: a carried point or feeder where it went, a place named on the
    // map's needle and line, a step the map's step.
    QFreeFaultMap faultMap(const QFreeCarryMap &map) const;

    QOrvandoDoc *m_pDoc = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    QProjectDoc *m_pSourceProject = nullptr;
    QProjectScs *m_pSourceScs = nullptr;
    QProjectFreeMode *m_pSourceFreeMode = nullptr;
    int m_nOldDiameter = 0;
    int m_nOldNeedles = 0;
    int m_nOldRanks = 0;
    int m_nNewDiameter = 0;
    int m_nNewRanks = 0;
    int m_nMode = 0;
    int m_nPosition = 0;
    int m_nCountAbove = 0;
    int m_nCountBelow = 0;
    int m_nNewNeedles = 0;
    int m_nFeeds = 1;
    QFreeCarryNotes m_notes;
    // Where the point carry put each command it carried (source place ->
    // needle, line).
    QHash<QFreeLinkGroups::Member, QPoint> m_placed;
};
