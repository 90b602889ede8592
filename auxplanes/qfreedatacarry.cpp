#include "qfreedatacarry.h"

#include "qmodulemglassociation.h"
#include "qprojectfreemode.h"
#include "qprojectscs.h"
#include "qrankshift.h"

#include <QSet>

#include <cmath>

namespace QFreeDataCarry {

void rescaleModuleRanges(QModuleMglAssociation &assoc, int oldNeedles, int newNeedles)
{
    if (assoc.mode != QModuleMglAssociation::ModeNeedles)
        return;
    const qint64 N0 = qMax(1, oldNeedles);
    const qint64 N1 = qMax(1, newNeedles);
    const QList<QModuleMglAssociation::Range> ranges = assoc.listRanges();
    // Built apart and put back at the end: a scaled range may equal a range
    // not yet scaled, and the association keys its ranges by their bounds.
    QList<QPair<QModuleMglAssociation::Range, QString>> scaled;
    int prevOldEndNext = -1;
    int prevNewEnd = 0;
    for (const QModuleMglAssociation::Range &r : ranges) {
        const int first = r.first;
        const int last = r.second;
        int nf = first == 1 ? 1 : int(first * N1 / N0);
        const int nl = last == N0 ? int(N1) : int(last * N1 / N0);
        if (first == prevOldEndNext)
            nf = prevNewEnd + 1;
        prevOldEndNext = last + 1;
        prevNewEnd = nl;
        scaled.append(qMakePair(QModuleMglAssociation::Range(nf, nl), assoc.modulesAssociated(r)));
    }
    for (const QModuleMglAssociation::Range &r : ranges)
        assoc.removeRange(r);
    for (const auto &s : scaled)
        assoc.addModuleAssoc(s.first.first, s.first.second, s.second);
}

QFreeCarryNotes carryAssociationsNewSize(const QProjectFreeMode &source, QProjectFreeMode &target, int oldNeedles,
                                         int newNeedles, const QFreeCarryMap::Stretch &stretch)
{
    QFreeCarryNotes lost;
    if (stretch.isEmpty()) {
        target.setStepsAssociation(source.listStepsAssociation(), source.listStepsRgbAssociation());
        target.clearModuleMglAssociation();
        QList<int> modules;
        QList<QRgb> colours;
        const QList<QStepAssociations::Range> ranges = source.listStepsAssociationRanges(modules, colours);
        for (int i = 0; i < ranges.size() && i < modules.size() && i < colours.size(); ++i)
            target.setStepRangeAssociation(ranges[i].first, ranges[i].second, modules[i], colours[i]);
    } else {
        // The drawing's steps were kept as they stood, the project's commands
        // followed the scaled drawing: every association then sat on another
        // step's stitches, and those past the new last step were dropped
        // at the save unseen. A step takes the association of the drawing it
        // shows; the loading's stay, the take-down's follow the drawing's end.
        const QList<int> index = source.listStepsAssociation();
        const QList<QRgb> rgb = source.listStepsRgbAssociation();
        const int L = stretch.loadingSteps;
        const int shift = stretch.newSteps - stretch.oldSteps;
        const int steps = qMax(0, int(index.size()) + shift);
        QList<int> newIndex(steps, 0);
        QList<QRgb> newRgb(steps, 0);
        for (int b = 0; b < steps; ++b) {
            const int a = b < L ? b : b < L + stretch.newSteps ? L + stretch.from.value(b - L, -1) : b - shift;
            if (a < 0 || a >= index.size())
                continue;
            newIndex[b] = index[a];
            newRgb[b] = rgb.value(a, 0);
        }
        target.setStepsAssociation(newIndex, newRgb);
        // An association no step holds any more is named, at its first step.
        QSet<int> kept(newIndex.cbegin(), newIndex.cend());
        for (int a = 0; a < index.size(); ++a) {
            if (index[a] == 0 || kept.contains(index[a]))
                continue;
            kept.insert(index[a]);
            QFreeCarryNote n;
            n.family = 5;
            n.type = index[a];
            n.line = a;
            n.reason = QFreeCarryNote::StepDropped;
            lost << n;
        }
    }
    target.clearModuleMglAssociation();

    QProjectFreeMode &src = const_cast<QProjectFreeMode &>(source); // refModuleMglAssociation is not const
    for (int index : source.listModuleMglAssociationIndex()) {
        const QModuleMglAssociation *a = src.refModuleMglAssociation(index);
        if (!a)
            continue;
        auto *copy = new QModuleMglAssociation(*a);
        rescaleModuleRanges(*copy, oldNeedles, newNeedles);
        target.inserModuleMglAssociation(index, copy);
    }
    return lost;
}

void carryAssociationsResize(const QProjectFreeMode &source, QProjectFreeMode &target, const QRankShift &shift)
{
    const QList<int> index = source.listStepsAssociation();
    const QList<QRgb> rgb = source.listStepsRgbAssociation();
    const int steps = qMax(0, int(index.size()) + shift.change(QRankShift::Steps));
    QList<int> newIndex(steps, 0);
    QList<QRgb> newRgb(steps, 0);
    for (int s = 0; s < index.size(); ++s) {
        const int t = shift.map(s, QRankShift::Steps);
        if (t < 0 || t >= steps)
            continue;
        newIndex[t] = index[s];
        newRgb[t] = s < rgb.size() ? rgb[s] : 0;
    }
    target.setStepsAssociation(newIndex, newRgb);
    target.clearModuleMglAssociation();
    QProjectFreeMode &src = const_cast<QProjectFreeMode &>(source);
    for (int i : source.listModuleMglAssociationIndex()) {
        if (!newIndex.contains(i))
            continue;
        if (const QModuleMglAssociation *a = src.refModuleMglAssociation(i))
            target.inserModuleMglAssociation(i, new QModuleMglAssociation(*a));
    }
}

void scaleScsAbsorptions(QProjectScs &scs, int feeds, int oldNeedles, int newNeedles)
{
    const double N0 = qMax(1, oldNeedles);
    const double N1 = qMax(1, newNeedles);
    for (int id : scs.listZone(QProjectScs::ScsEla)) {
        QProjectScsZone *zone = scs.refZone(QProjectScs::ScsEla, id);
        if (!zone)
            continue;
        for (int k = 0; k < zone->countZoneMgl(); ++k) {
            QProjectScsZoneMgl *mgl = zone->refZoneMgl(k);
            QVector<int> abs = mgl->getAssorbimenti();
            // Only the feeds the list holds: a short list is not read past.
            for (int f = 0; f < feeds && f < abs.size(); ++f)
                if (abs[f] != -1)
                    abs[f] = int(std::trunc(abs[f] * N1 / N0));
            mgl->setAssorbimenti(abs);
        }
    }
}

void carryScsResize(const QProjectScs &source, const QProjectScs &project, QProjectScs &target, int feeds,
                    const QRankShift &shift)
{
    target = project;
    target.setModeControl(true);
    QProjectScs src = source; // refZone is not const
    const QList<int> from = src.listZone(QProjectScs::ScsEla);
    const QList<int> to = target.listZone(QProjectScs::ScsEla);
    // Paired by place; zones without a partner are left as they are.
    for (int i = 0; i < from.size() && i < to.size(); ++i) {
        const QProjectScsZone *s = src.refZone(QProjectScs::ScsEla, from[i]);
        QProjectScsZone *t = target.refZone(QProjectScs::ScsEla, to[i]);
        if (!s || !t)
            continue;
        t->clearZoneMgl();
        for (int k = 0; k < s->countZoneMgl(); ++k) {
            QProjectScsZoneMgl *n = t->addZoneMgl();
            *n = *s->refZoneMgl(k);
            shift.shiftRange(*n, feeds);
        }
    }
}

} // namespace QFreeDataCarry
