/*
 * Edits a stitch-motor point through the shared device editor and stamps its kind and type on OK.
 * The quota lives in secondValue; the member named value has no field here and keeps its content.
 */
#include "qdlgcmddevicempp.h"

#include "qdlgcmdtitle.h"
#include "qorvextmodal.h"

#include "qcommanddevice.h"

QDlgCmdDeviceMpp::QDlgCmdDeviceMpp(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, cmd, mode, cmdDialogTitle(doc, 1, 0, cell), parent)
{
    addField(tr("Entrata"), "spnSide", &QCommandDevice::side, 0, 1);
    addField(tr("Tipo quota"), "spnQuotaKind", &QCommandDevice::quotaKind, 0, 5);
    addField(tr("Quota"), "spnSecondValue", &QCommandDevice::secondValue, -9999, 9999);
    finishForm();
}

QDlgCmdDeviceMpp::~QDlgCmdDeviceMpp() = default;

void QDlgCmdDeviceMpp::apply()
{
    // The base copies the fields first; the identity set below is fixed and does not depend on the
    // form.
    QDlgCmdDevice::apply();
    m_pCmd->cmdKind = QCommandDevice::KindPoint;
    m_pCmd->type = 0;
    m_pCmd->pointKind = 3;
}

int QDlgCmdDeviceMpp::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceMpp>::exec(this);
}

void QDlgCmdDeviceMpp::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceMpp>::set(std::move(hook));
}
