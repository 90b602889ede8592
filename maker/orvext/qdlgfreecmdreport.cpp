#include "qdlgfreecmdreport.h"

#include "qprojectdoc.h"

#include <QIcon>

QDlgFreeCmdReport::QDlgFreeCmdReport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgFreeCmdReport"));
    setWindowTitle(tr("Report comandi manuali"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setModal(false);
}

QDlgFreeCmdReport::~QDlgFreeCmdReport() = default;

void QDlgFreeCmdReport::setCommandsInfo(QProjectDoc *project, QProjectDoc *work, QOrvandoMachine *, int mode)
{
    m_pProject = project;
    m_pWork = work;
    m_nMode = mode;
}

bool QDlgFreeCmdReport::hasFreeData() const
{
    return m_pProject && m_pProject->refFreeMode()->hasData;
}

void QDlgFreeCmdReport::showEvent(QShowEvent *event)
{
    m_nState = 0;
    QDialog::showEvent(event);
}

void QDlgFreeCmdReport::done(int result)
{
    m_nState = 1;
    QDialog::done(result);
    emit signalDlgFreeCmdReport(result == QDialog::Accepted, false, false);
}
