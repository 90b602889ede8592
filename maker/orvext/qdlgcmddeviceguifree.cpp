/*
 * Sets up the free-mode yarn-guide form on the shared device editor. Unlike the other guide editor
 * it has no feed field, limits the side to 0 or 1 and does not override apply, so OK leaves the
 * command's kind and type unchanged.
 */
#include "qdlgcmddeviceguifree.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"

QDlgCmdDeviceGuiFree::QDlgCmdDeviceGuiFree(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, cmd, mode, tr("Guidafilo - Ago %1 Rango %2").arg(cell.x() + 1).arg(cell.y() + 1), parent)
{
    addField(tr("Guidafilo"), "spnNumber", &QCommandDevice::number, 0, 99);
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    addField(tr("Lato"), "spnSide", &QCommandDevice::side, 0, 1);
    finishForm();
}

QDlgCmdDeviceGuiFree::~QDlgCmdDeviceGuiFree() = default;

int QDlgCmdDeviceGuiFree::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceGuiFree>::exec(this);
}

void QDlgCmdDeviceGuiFree::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceGuiFree>::set(std::move(hook));
}
