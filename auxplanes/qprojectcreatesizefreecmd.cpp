#include "qprojectcreatesizefreecmd.h"

QProjectCreateSizeFreeCmd::QProjectCreateSizeFreeCmd(QObject *parent)
    : QObject(parent)
{
}

QProjectCreateSizeFreeCmd::~QProjectCreateSizeFreeCmd() = default;

void QProjectCreateSizeFreeCmd::init(QOrvandoDoc *doc, QOrvandoAut *elaboration, QProjectDoc *sourceProject,
                                     QProjectScs *sourceScs, QProjectFreeMode *sourceFreeMode)
{
    m_pDoc = doc;
    m_pAut = elaboration;
    m_pSourceProject = sourceProject;
    m_pSourceScs = sourceScs;
    m_pSourceFreeMode = sourceFreeMode;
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

void QProjectCreateSizeFreeCmd::setResizeParams(int mode, int position, int countAbove, int countBelow,
                                                int lineFeeds)
{
    m_nMode = mode;
    m_nPosition = position;
    m_nCountAbove = countAbove;
    m_nCountBelow = countBelow;
    m_nLineFeeds = lineFeeds;
}

// The carry itself comes with the free-mode data derivation.
bool QProjectCreateSizeFreeCmd::runCreateSize()
{
    return false;
}

bool QProjectCreateSizeFreeCmd::runResize()
{
    return false;
}

bool QProjectCreateSizeFreeCmd::runSameSize()
{
    return false;
}
