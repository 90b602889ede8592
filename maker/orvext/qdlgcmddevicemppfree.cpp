/*
 * Sets up the free-mode stitch-motor form on the shared device editor. Here the amount is held in
 * value, not in secondValue with a quota kind, and OK does not touch the command's kind, type or
 * pointKind.
 */
#include "qdlgcmddevicemppfree.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"

QDlgCmdDeviceMppFree::QDlgCmdDeviceMppFree(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, cmd, mode, tr("Motore Maglia - Ago %1 Rango %2").arg(cell.x() + 1).arg(cell.y() + 1), parent)
{
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    addField(tr("Lato (1 entrata, 0 uscita)"), "spnSide", &QCommandDevice::side, 0, 1);
    finishForm();
}

QDlgCmdDeviceMppFree::~QDlgCmdDeviceMppFree() = default;

int QDlgCmdDeviceMppFree::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceMppFree>::exec(this);
}

void QDlgCmdDeviceMppFree::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceMppFree>::set(std::move(hook));
}
