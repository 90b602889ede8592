#include "qdlgcmddeviceoil.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"

// The dock opens the oil device with 1 (0x1001 in free mode) and stores what
// the dialog accepts: for this dialog those modes edit.
QDlgCmdDeviceOil::QDlgCmdDeviceOil(QOrvandoDoc *doc, QCommandDevice *oil, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, oil, (mode & 0x1000) | 0x4, tr("Olio"), parent)
{
    addField(tr("Quantità"), "spnValue", &QCommandDevice::value, 0, 9999);
    addField(tr("Intervallo (step)"), "spnSecondValue", &QCommandDevice::secondValue, 0, 9999);
    addField(tr("Attivo"), "spnSide", &QCommandDevice::side, 0, 1);
    finishForm();
}

QDlgCmdDeviceOil::~QDlgCmdDeviceOil() = default;

void QDlgCmdDeviceOil::apply()
{
    QDlgCmdDevice::apply();
    m_pCmd->cmdKind = QCommandDevice::KindSock;
    m_pCmd->type = 0;
}

int QDlgCmdDeviceOil::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceOil>::exec(this);
}

void QDlgCmdDeviceOil::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceOil>::set(std::move(hook));
}
