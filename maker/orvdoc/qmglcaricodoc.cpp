/*
 * Saves the machine values, step count and feed untagged, so read must keep write's order; a
 * failed read can leave fields overwritten.
 */
#include "qmglcaricodoc.h"

#include "orvdoclimits.h"
#include "orvdocmachineio.h"
#include "qorvdocreader.h"
#include "qorvdocwriter.h"

void QMglCaricoDoc::write(QOrvDocWriter &w) const
{
    orvDocWriteMachineInfo(w, machineInfo);
    w.i32(m_carico);
    w.i32(m_cadCarico);
}

bool QMglCaricoDoc::read(QOrvDocReader &r)
{
    orvDocReadMachineInfo(r, machineInfo);
    m_carico = r.intIn(0, OrvDocLimits::maxSteps);
    m_cadCarico = r.i32();
    return r.ok();
}
