#include "qprojectcreatesizefreecmd.h"

QProjectCreateSizeFreeCmd::QProjectCreateSizeFreeCmd(QObject *parent)
    : QObject(parent)
{
}

QProjectCreateSizeFreeCmd::~QProjectCreateSizeFreeCmd() = default;

void QProjectCreateSizeFreeCmd::init(QOrvandoDoc *doc, void *, void *, void *, void *)
{
    m_pDoc = doc;
}

void QProjectCreateSizeFreeCmd::setSizeParams(int oldDiameter, int oldNeedles, int oldRanks, int newDiameter,
                                              int newRanks)
{
    m_nOldDiameter = oldDiameter;
    m_nOldNeedles = oldNeedles;
    m_nOldRanks = oldRanks;
    m_nNewDiameter = newDiameter;
    m_nNewRanks = newRanks;
}

bool QProjectCreateSizeFreeCmd::runSameSize()
{
    // The free-command rebuild comes with the free-mode data derivation.
    return false;
}
