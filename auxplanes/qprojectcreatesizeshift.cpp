// Ranks inserted or deleted: the commands at and above the change move with
// the drawing, those of a deleted block go with it (a strip command or the
// start of an SCS zone in the block refuses the deletion).
#include "qprojectcreatesize.h"

#include "core/qprojecthost.h"

#include "qcommand.h"
#include "qnamedplaces.h"
#include "qorvandoaut.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectscheme.h"
#include "qprojectscs.h"
#include "qprojectscszone.h"
#include "qprojectscszonemgl.h"

bool QProjectCreateSize::insertDeleteLines()
{
    m_pNewCommands.reset(new QCommand);
    // Our elaboration knits one drawing line into one elaborated line and
    // makes a step of every `feeds` lines, whatever the scheme's variable-feed
    // items: commands are shifted in those units. The position is the
    // drawing line above the clicked rank: the count above (count1) goes in
    // there, the count below (count2) under the clicked rank, which moves
    // with it. The free-mode carry moves by the same rule.
    const int lf = m_nFeeds;
    m_shift = QRankShift(m_nMode == eInsertRanks, m_nPosition, m_nCount1, m_nCount2, m_nFeeds,
                         m_pProjectDoc->getCaricoLines(), loadingSteps());

    shiftPoints(*m_pNewCommands, 1);
    shiftSteps(*m_pNewCommands, 1);
    m_pAutoCommands.reset(new QCommand);
    shiftPoints(*m_pAutoCommands, 0);
    shiftFeeders(*m_pAutoCommands, 0);
    shiftSteps(*m_pAutoCommands, 0);
    // The user's shifted points go along: the elaboration filled their
    // places too, and the merge below put them over a guide it started
    // there, whose clamps and feeder exit went on naming the user's point.
    if (!m_pAut->projectElaborateOnInsDel(std::move(*m_pAutoCommands), m_pNewCommands.get()))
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

QCommand::PlaceMove shiftedLine(const QRankShift &rule, int flag, bool feeders)
{
    return [&rule, flag, feeders](int type, int, int line, QCommandDevice &d) {
        if (d.userFlag != flag)
            return -1;
        const int to = rule.map(line, QRankShift::Lines);
        if (to < 0)
            return -1;
        if (d.hasOrigin())
            d.originLine += to - line;
        d.line = to;
        // Moving the line and origin alone left a guide naming its clamps,
        // and a clamp its guide, at their old lines: every place a command
        // names moves by the same rule as the commands there. A place on
        // deleted ranks is named no more, as the command there went with
        // them; the deletion is not refused for it as for a strip: the
        // coded program reads no such place.
        for (const QNamedPlaces::Place &p : QNamedPlaces::of(d, feeders, type)) {
            const int at = rule.map(p.line, QRankShift::Lines);
            if (at < 0)
                QNamedPlaces::clear(d, p.field);
            else
                QNamedPlaces::set(d, p.field, p.needle, at);
        }
        return to;
    };
}

} // namespace

// The source's points and feeders of the flag move to the target, not
// copied: nothing reads them from the source afterwards (its strips, steps
// and socks, which are read again, stay).
void QProjectCreateSize::shiftPoints(QCommand &target, int flag)
{
    target.moveCommandPoints(*m_pSourceCommands, shiftedLine(m_shift, flag, false));
}

void QProjectCreateSize::shiftFeeders(QCommand &target, int flag)
{
    target.moveCommandFeeders(*m_pSourceCommands, shiftedLine(m_shift, flag, true));
}

void QProjectCreateSize::shiftSteps(QCommand &target, int flag)
{
    const QCommand &src = *m_pSourceCommands;
    for (int kind : src.listCommandStepsId()) {
        const QList<int> steps = src.listCommandStep(kind);
        for (int k = 0; k < steps.size(); ++k) {
            const int s = steps[m_shift.isInsert() ? steps.size() - 1 - k : k];
            const QCommandDevice *d = src.refCommandStep(kind, s);
            if (!d || d->userFlag != flag)
                continue;
            const int at = m_shift.map(s, QRankShift::Steps);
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
            if (m_shift.map(s, QRankShift::Steps) < 0)
                return false;
    return true;
}

bool QProjectCreateSize::checkDeletedZones()
{
    if (m_nMode != eDeleteRanks || !m_pSourceScs)
        return true;
    // A zone starting on a deleted step (zone k starts at step k - 1).
    for (int k : m_pSourceScs->listZone(1))
        if (m_shift.map(k - 1, QRankShift::Ranges) < 0)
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
            const int s = steps[m_shift.isInsert() ? steps.size() - 1 - k : k];
            const int at = m_shift.map(s, QRankShift::Steps);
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
    for (int id : scs->listZone(3)) {
        QProjectScsZone *zone = scs->refZone(3, id);
        if (!zone)
            continue;
        for (int k = 0; k < zone->countZoneMgl(); ++k)
            m_shift.shiftRange(*zone->refZoneMgl(k), m_nFeeds);
    }
}
