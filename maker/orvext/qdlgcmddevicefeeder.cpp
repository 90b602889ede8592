#include "qdlgcmddevicefeeder.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"

QDlgCmdDeviceFeeder::QDlgCmdDeviceFeeder(QOrvandoDoc *doc, int feederType, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, cmd, mode, tr("Alimentatore %3 - Ago %1 Rango %2").arg(cell.x() + 1).arg(cell.y() + 1).arg(feederType), parent)
{
    addField(tr("Alimentatore"), "spnNumber", &QCommandDevice::number, 0, 64);
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    finishForm();
}

QDlgCmdDeviceFeeder::~QDlgCmdDeviceFeeder() = default;

int QDlgCmdDeviceFeeder::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceFeeder>::exec(this);
}

void QDlgCmdDeviceFeeder::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceFeeder>::set(std::move(hook));
}
