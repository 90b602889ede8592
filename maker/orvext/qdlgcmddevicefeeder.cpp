/*
 * Sets up the feeder form on the shared device editor, with the relax amount kept in secondValue.
 * The base does the storing and the marks. The feeder type serves the title and the accessor and
 * is not written into the command, so OK leaves the command's type as it was.
 */
#include "qdlgcmddevicefeeder.h"

#include "qdlgcmdtitle.h"
#include "qorvextmodal.h"

#include "qcommanddevice.h"

QDlgCmdDeviceFeeder::QDlgCmdDeviceFeeder(QOrvandoDoc *doc, int feederType, QPoint cell, QCommandDevice *feeder,
                                         int mode, QWidget *parent)
    : QDlgCmdDevice(doc, feeder, mode, cmdDialogTitle(doc, 6, feederType, cell), parent)
    , m_nType(feederType)
{
    addField(tr("Numero"), "spnNumber", &QCommandDevice::number, 0, 999);
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    addField(tr("Relax"), "spnSecondValue", &QCommandDevice::secondValue, -99999, 99999);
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
