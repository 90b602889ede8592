// Ranks inserted or deleted: the commands at and above the change move with
// the drawing, those of a deleted block go with it (a strip command or the
// start of an SCS zone in the block refuses the deletion).
#include "qprojectcreatesize.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qcommand.h"
#include "qorvandoaut.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectscheme.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "qprojectscszonemgl.h"

namespace {

// New place of a position at or above its threshold; -1 when it lies in the
// deleted block and goes with it.
int movedOnce(int at, int threshold, int shift, bool insert)
{
    if (at < threshold)
        return at;
    if (insert)
        return at + shift;
    if (at < threshold + shift)
        return -1;
    return at - shift;
}

} // namespace

// The ranks above the clicked one move by both counts, the clicked rank by
// the count below it, those under the block below stay. Applied as two
// blocks, the upper one first: its threshold lies above the clicked rank,
// so the lower block sees the upper one's result unchanged below it. A
// deletion below the clicked rank takes the ranks under it.
int QProjectCreateSize::ShiftRule::map(int at, Family f) const
{
    const Thresholds &t = family[f];
    const int high = movedOnce(at, t.high, t.above, insert);
    if (high < 0)
        return -1;
    return movedOnce(high, insert ? t.low : t.low - t.below, t.below, insert);
}

// The elaborated line (counted from the first drawing line) of a drawing line.
int QProjectCreateSize::drawingLineOfPosition(int position) const
{
    const QProjectScheme *scheme = m_pProjectDoc->refScheme();
    return scheme->lineMglFromDis(position).first - scheme->lineMglFromDis(0).first;
}

bool QProjectCreateSize::insertDeleteLines()
{
    m_pNewCommands.reset(new QCommand);
    // Our elaboration knits one drawing line into one elaborated line and
    // makes a step of every `feeds` lines, whatever the scheme's variable-feed
    // items: commands are shifted in those units. A step moves with a block
    // when its first line lies at or above the block's threshold. The
    // position is the drawing line above the clicked rank: the count above
    // (count1) goes in there, the count below (count2) under the clicked
    // rank, which moves with it.
    const int lf = m_nFeeds;
    const int carico = loadingSteps();
    const int first = drawingLineOfPosition(m_nPosition);
    const int clicked = qMax(0, m_nPosition - 1);
    const int stepHigh = (qMax(0, m_nPosition) + m_nFeeds - 1) / m_nFeeds;
    const int stepLow = (clicked + m_nFeeds - 1) / m_nFeeds;
    m_shift.insert = m_nMode == eInsertRanks;
    const int lineHigh = m_pProjectDoc->getCaricoLines() + first;
    m_shift.family[ShiftRule::Lines] = {lineHigh, lineHigh - 1, m_nCount1, m_nCount2};
    m_shift.family[ShiftRule::Steps] = {stepHigh + carico, stepLow + carico, m_nCount1 / lf, m_nCount2 / lf};
    m_shift.family[ShiftRule::Ranges] = {stepHigh, stepLow, m_nCount1 / lf, m_nCount2 / lf};

    shiftPoints(*m_pNewCommands, 1);
    shiftSteps(*m_pNewCommands, 1);
    m_pAutoCommands.reset(new QCommand);
    shiftPoints(*m_pAutoCommands, 0);
    shiftFeeders(*m_pAutoCommands, 0);
    shiftSteps(*m_pAutoCommands, 0);
    if (!m_pAut->projectElaborateOnInsDel(std::move(*m_pAutoCommands)))
        return failAdvisor(QOrvandoMessageBox::eCreateDimensionsBuildFailed);
    if (!checkDeletedStrips() || !checkDeletedZones()) {
        QOrvandoMessageBox(tr("Le righe da eliminare portano comandi a striscia o l'inizio di una zona SCS: "
                              "eliminazione rifiutata, il progetto resta com'era."),
                           m_pWindow)
            .execWarningClose();
        return false;
    }
    shiftStrips();
    shiftZoneRanges();
    if (!m_pAut->updateCmdMotorOnInsDel())
        return failAdvisor(QOrvandoMessageBox::eCreateDimensionsBuildFailed);
    mergePoints();
    mergeStepsAndSocks();
    carryFreeMode(lf);
    return true;
}

namespace {

QCommand::PlaceMove shiftedLine(const QProjectCreateSize::ShiftRule &rule, int flag)
{
    return [&rule, flag](int, int, int line, QCommandDevice &d) {
        if (d.userFlag != flag)
            return -1;
        const int to = rule.map(line, QProjectCreateSize::ShiftRule::Lines);
        if (to < 0)
            return -1;
        if (d.hasOrigin())
            d.originLine += to - line;
        d.line = to;
        return to;
    };
}

} // namespace

// The source's points and feeders of the flag move to the target, not
// copied: nothing reads them from the source afterwards (its strips, steps
// and socks, which are read again, stay).
void QProjectCreateSize::shiftPoints(QCommand &target, int flag)
{
    target.moveCommandPoints(*m_pSourceCommands, shiftedLine(m_shift, flag));
}

void QProjectCreateSize::shiftFeeders(QCommand &target, int flag)
{
    target.moveCommandFeeders(*m_pSourceCommands, shiftedLine(m_shift, flag));
}

void QProjectCreateSize::shiftSteps(QCommand &target, int flag)
{
    const QCommand &src = *m_pSourceCommands;
    for (int kind : src.listCommandStepsId()) {
        const QList<int> steps = src.listCommandStep(kind);
        for (int k = 0; k < steps.size(); ++k) {
            const int s = steps[m_shift.insert ? steps.size() - 1 - k : k];
            const QCommandDevice *d = src.refCommandStep(kind, s);
            if (!d || d->userFlag != flag)
                continue;
            const int at = m_shift.map(s, ShiftRule::Steps);
            if (at < 0)
                continue;
            target.insertCommandStep(kind, at, new QCommandDevice(*d));
        }
    }
}

bool QProjectCreateSize::checkDeletedStrips()
{
    if (m_nMode != eDeleteRanks)
        return true;
    // A strip on a step whose first line is deleted.
    const QCommand &live = *m_pProjectDoc->refCommands();
    for (int id = 0; id <= 10; ++id)
        for (int s : live.listCommandStrip(id))
            if (m_shift.map(s, ShiftRule::Steps) < 0)
                return false;
    return true;
}

bool QProjectCreateSize::checkDeletedZones()
{
    if (m_nMode != eDeleteRanks || !m_pSourceScs)
        return true;
    // A zone starting on a deleted step (zone k starts at step k - 1).
    for (int k : m_pSourceScs->listZone(1))
        if (m_shift.map(k - 1, ShiftRule::Ranges) < 0)
            return false;
    return true;
}

void QProjectCreateSize::shiftStrips()
{
    QCommand *live = m_pProjectDoc->refCommands();
    const QCommand &src = *m_pSourceCommands;
    // The elaboration left the strips where they stood: they come again from
    // the source, moved.
    for (int id = 0; id <= 10; ++id)
        for (int s : live->listCommandStrip(id))
            live->clearCommandStrip(id, s);
    for (int id = 0; id <= 10; ++id) {
        const QList<int> steps = src.listCommandStrip(id);
        for (int k = 0; k < steps.size(); ++k) {
            const int s = steps[m_shift.insert ? steps.size() - 1 - k : k];
            const int at = m_shift.map(s, ShiftRule::Steps);
            if (at < 0)
                continue;
            if (id == 0)
                live->insertCommandStrip(at, new QCommandMotMgl(*src.refCommandStrip(s)));
            else
                live->insertCommandStrip(id, at, new QCommandAlim(*src.refCommandStrip(id, s)));
        }
    }
}

void QProjectCreateSize::shiftZoneRanges()
{
    QProjectScs *scs = m_pProjectDoc->refScs();
    const int w = m_pProjectDoc->getWidth();
    // Where the first step kept after a deleted one lands.
    auto firstKeptAfter = [this](int s) {
        int kept = -1;
        while (kept < 0)
            kept = m_shift.map(++s, ShiftRule::Ranges);
        return kept;
    };
    for (int id : scs->listZone(3)) {
        QProjectScsZone *zone = scs->refZone(3, id);
        if (!zone)
            continue;
        for (int k = 0; k < zone->countZoneMgl(); ++k) {
            QProjectScsZoneMgl *r = zone->refZoneMgl(k);
            const int f = r->firstStep, l = r->lastStep;
            int f2 = m_shift.map(f, ShiftRule::Ranges);
            int l2 = m_shift.map(l, ShiftRule::Ranges);
            // An end inside a deleted block comes to where the block was:
            // the first step after it, the last before it.
            if (f2 < 0)
                f2 = firstKeptAfter(f);
            if (l2 < 0)
                l2 = qMax(f2, firstKeptAfter(l) - 1);
            if (f2 == f && l2 == l)
                continue;
            r->firstStep = f2;
            r->lastStep = l2;
            const double den = double(w) * (l - f + 1);
            for (int feed = 0; feed < m_nFeeds; ++feed) {
                const int m = r->getAssorbimento(feed);
                if (m != -1 && den != 0)
                    r->setAssorbimento(feed, int(m * (double(w) * (l2 - f2 + 1)) / den));
            }
        }
    }
}
