// The command plane of the article build: entered on an elaborated
// project, applied as often as the user likes, then confirmed or left.

#include "qorvandoaut.h"

#include "orvautmessages.h"
#include "qautengine.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qprojectdoc.h"

struct QOrvandoAut::PlaneCmdBackup
{
    QCommand commands;
    QProjectDataEla dataEla;
    QList<QPoint> movXcgSele;
};

bool QOrvandoAut::requireElaborated()
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    if (!p->refMglPlane() || !p->refGuiMovPlane() || !QAutEngine::isConsistent(*p, machine()))
        return failElabora(OrvAutMsg::ErrNotElaborated, tr("Il progetto non è elaborato o il disegno è cambiato"));
    return true;
}

bool QOrvandoAut::enterPlaneCommand()
{
    if (!requireElaborated())
        return false;
    QProjectDoc *p = project();
    // Entering again keeps the first state: leaving gives back what the
    // plane found when it was opened.
    if (!m_pPlaneCmdBackup)
        m_pPlaneCmdBackup = std::make_shared<PlaneCmdBackup>(PlaneCmdBackup{*p->refCommands(), *p->refDataEla(), p->movXcgSele()});
    m_lastError.clear();
    return true;
}

bool QOrvandoAut::applyPlaneCommands()
{
    if (!requireElaborated())
        return false;
    const QOrvandoMachine *m = machine();
    if (!onCopy([m](QProjectDoc &w, QAutEngine::Failure *why) { return QAutEngine::buildCommands(w, m, why); }))
        return false;
    step(1, OrvAutMsg::ElaCommands);
    return true;
}

bool QOrvandoAut::savePlaneCommand()
{
    // What is confirmed is the plane with its automatic commands brought in
    // line with the user's: an edit not yet applied is applied now.
    if (!applyPlaneCommands())
        return false;
    m_pPlaneCmdBackup.reset();
    emit signalElaboraMsg(OrvAutMsg::KindDone, 1, 1, OrvAutMsg::ElaCommands, QString());
    return true;
}

bool QOrvandoAut::closePlaneCommand()
{
    QProjectDoc *p = project();
    if (!p)
        return failElabora(OrvAutMsg::ErrNoProject, tr("Nessun progetto da elaborare"));
    if (m_pPlaneCmdBackup) {
        *p->refCommands() = m_pPlaneCmdBackup->commands;
        *p->refDataEla() = m_pPlaneCmdBackup->dataEla;
        p->setMovXcgSele(m_pPlaneCmdBackup->movXcgSele);
        m_pPlaneCmdBackup.reset();
    }
    m_lastError.clear();
    return true;
}
