#pragma once
// The parts of the free-mode data that are not commands, carried to a new
// size or to inserted or deleted ranks: the step-to-module associations,
// the modules' needle ranges and the absorptions of the SCS stitch zones.

class QModuleMglAssociation;
class QProjectFreeMode;
class QProjectScs;

namespace QFreeDataCarry {

// Needle ranges (1-based) of a needle-range association scaled from N0 to
// N1 needles: a range that touched the one before it still does, the first
// needle and the last needle of the cylinder stay the first and the last.
void rescaleModuleRanges(QModuleMglAssociation &assoc, int oldNeedles, int newNeedles);

// Step associations, colours and module associations of a new size: the
// source's, with needle-range modules rescaled.
void carryAssociationsNewSize(const QProjectFreeMode &source, QProjectFreeMode &target, int oldNeedles,
                              int newNeedles);
// The same for inserted (insert true) or deleted steps: the step lists
// open or close at stepStart; modules no step uses any more are dropped.
void carryAssociationsResize(const QProjectFreeMode &source, QProjectFreeMode &target, bool insert, int stepStart,
                             int stepCount, bool countAbove, bool countBelow);

// Stitch-zone absorptions of a control-mode SCS scaled by N1 / N0.
void scaleScsAbsorptions(QProjectScs &scs, int feeds, int oldNeedles, int newNeedles);
// The source's stitch zones, paired by place with the project's, their
// steps shifted by `shift` at or after `scsStep`, the absorptions of a
// stretched or shrunk zone scaled by the ratio of the spans. target
// becomes a copy of project in control mode first.
void carryScsResize(const QProjectScs &source, const QProjectScs &project, QProjectScs &target, int feeds,
                    int scsStep, int shift);

} // namespace QFreeDataCarry
