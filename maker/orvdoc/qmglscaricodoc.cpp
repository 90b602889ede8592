/*
 * Puts machine values, steps and feed in a fixed, untagged order that read repeats; when read
 * returns false, members may already have changed.
 */
#include "qmglscaricodoc.h"

#include "orvdoclimits.h"
#include "orvdocmachineio.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QMglScaricoDoc::write(QOrvDocWriter &w) const
{
    orvDocWriteMachineInfo(w, machineInfo);
    w.i32(m_scarico);
    w.i32(m_cadScarico);
}

bool QMglScaricoDoc::read(QOrvDocReader &r)
{
    orvDocReadMachineInfo(r, machineInfo);
    m_scarico = r.intIn(0, OrvDocLimits::maxSteps);
    m_cadScarico = r.i32();
    return r.ok();
}
