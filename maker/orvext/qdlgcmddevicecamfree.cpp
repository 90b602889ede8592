/*
 * Sets up the cam form on the shared device editor: a function number held to 1 to 9 and a value.
 * Storing, free-mode marks and move mode come from the base, as apply is not overridden.
 */
#include "qdlgcmddevicecamfree.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"

QDlgCmdDeviceCamFree::QDlgCmdDeviceCamFree(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, cmd, mode, tr("Camma - Ago %1 Rango %2").arg(cell.x() + 1).arg(cell.y() + 1), parent)
{
    addField(tr("Funzione"), "spnNumber", &QCommandDevice::number, 1, 9);
    addField(tr("Valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    // Comes after the fields; in move mode it also adds the offset box below them.
    finishForm();
}

QDlgCmdDeviceCamFree::~QDlgCmdDeviceCamFree() = default;

int QDlgCmdDeviceCamFree::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceCamFree>::exec(this);
}

void QDlgCmdDeviceCamFree::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceCamFree>::set(std::move(hook));
}
