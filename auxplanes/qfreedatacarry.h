#pragma once
// The parts of the free-mode data that are not commands, carried to a new
// size or to inserted or deleted ranks: the step-to-module associations,
// the modules' needle ranges and the absorptions of the SCS stitch zones.

#include "qfreecarrymap.h"

class QModuleMglAssociation;
class QProjectFreeMode;
class QProjectScs;
class QRankShift;

namespace QFreeDataCarry {

// Needle ranges (1-based) of a needle-range association scaled from N0 to
// N1 needles: a range that touched the one before it still does, the first
// needle and the last needle of the cylinder stay the first and the last.
void rescaleModuleRanges(QModuleMglAssociation &assoc, int oldNeedles, int newNeedles);

// Step associations, colours and module associations of a new size: the
// source's, with needle-range modules rescaled. With a new line count
// (stretch not empty) each new step takes the association of the old step
// its drawing comes from; the associations no new step takes any more are
// answered, one note each.
QFreeCarryNotes carryAssociationsNewSize(const QProjectFreeMode &source, QProjectFreeMode &target, int oldNeedles,
                                         int newNeedles, const QFreeCarryMap::Stretch &stretch = {});
// The same for inserted or deleted ranks: each step's association moves
// with the step, inserted steps have none; modules no step uses any more
// are dropped.
void carryAssociationsResize(const QProjectFreeMode &source, QProjectFreeMode &target, const QRankShift &shift);

// Stitch-zone absorptions of a control-mode SCS scaled by N1 / N0.
void scaleScsAbsorptions(QProjectScs &scs, int feeds, int oldNeedles, int newNeedles);
// The source's stitch zones, paired by place with the project's, their
// ranges moved with the ranks (QRankShift::shiftRange). target becomes a
// copy of project in control mode first.
void carryScsResize(const QProjectScs &source, const QProjectScs &project, QProjectScs &target, int feeds,
                    const QRankShift &shift);

} // namespace QFreeDataCarry
