#include "qfreecmdreportguard.h"

#include "qprojecthost.h"

#include "qorvandomessagebox.h"

#include <QWidget>

bool QFreeCmdReportGuard::holds(const QProjectHost *host)
{
    if (!host || !host->isFreeCmdReportVisible())
        return false;
    QWidget *report = host->freeCmdReportDialog();
    if (report)
        report->hide();
    QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdReportBlocks, QString(), QString());
    if (report)
        report->show();
    return true;
}
