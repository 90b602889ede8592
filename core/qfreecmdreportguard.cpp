/*
 * Refuses a command edit while the free-command report is visible.
 */
#include "qfreecmdreportguard.h"

#include "qprojectmodes.h"

#include "qorvandomessagebox.h"

#include <QWidget>

bool QFreeCmdReportGuard::holds(const QProjectModes *modes)
{
    if (!modes || !modes->isFreeCmdReportVisible())
        return false;
    QWidget *report = modes->freeCmdReportDialog();
    // A null dialog skips only the hiding and reshowing; the edit is still refused.
    if (report)
        report->hide();
    QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdReportBlocks, QString(), QString());
    if (report)
        report->show();
    return true;
}
