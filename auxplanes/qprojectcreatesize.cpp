#include "qprojectcreatesize.h"

#include "projectwindow/qprojectchildwindow.h"

#include "qdlgprogressbarinfo.h"
#include "qorvandodoc.h"

#include <QMainWindow>

QProjectCreateSize::QProjectCreateSize(QObject *parent)
    : QObject(parent)
{
}

QProjectCreateSize::~QProjectCreateSize()
{
    delete m_pProgress;
}

void QProjectCreateSize::setup(QProjectChildWindow *window)
{
    m_pWindow = window;
    m_pDoc = window ? window->orvandoDoc() : nullptr;
    m_pProjectDoc = window ? window->projectDoc() : nullptr;
    m_pImage = window ? window->projectImage() : nullptr;
    if (!m_pProgress && window)
        m_pProgress = new QDlgProgressBarInfo(window, window->mainWindowWidget());
}

void QProjectCreateSize::setSizeParams(const QString &name, int oldDiameter, int oldNeedles, int oldRanks,
                                       int newDiameter, int newRanks)
{
    m_strName = name;
    m_nOldDiameter = oldDiameter;
    m_nOldNeedles = oldNeedles;
    m_nOldRanks = oldRanks;
    m_nNewDiameter = newDiameter;
    m_nNewRanks = newRanks;
}

void QProjectCreateSize::setResizeParams(int mode, int position, int count1, int count2)
{
    m_nMode = mode;
    m_nPosition = position;
    m_nCount1 = count1;
    m_nCount2 = count2;
}

bool QProjectCreateSize::run()
{
    // The derivation itself comes with the size-derivation rules; until
    // then no derivation is reported as done.
    return false;
}

bool QProjectCreateSize::buildPlanes()
{
    return false;
}

bool QProjectCreateSize::resizeImage()
{
    return false;
}
