/*
 * Edits a yarn-guide point through the shared device editor, then stamps the command as such a
 * point on OK. The stamping sits in apply, so view and move mode leave the command's kind and type
 * alone.
 */
#include "qdlgcmddevicegui.h"

#include "qdlgcmdtitle.h"
#include "qorvextmodal.h"

#include "qcommanddevice.h"

QDlgCmdDeviceGui::QDlgCmdDeviceGui(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, cmd, mode, cmdDialogTitle(doc, 1, 2, cell), parent)
{
    addField(tr("Guidafili"), "spnNumber", &QCommandDevice::number, 1, 8);
    addField(tr("Caduta"), "spnFeed", &QCommandDevice::feed, 0, 16);
    addField(tr("Posizione"), "spnValue", &QCommandDevice::value, 0, 2);
    addField(tr("Lato"), "spnSide", &QCommandDevice::side, 0, 2);
    finishForm();
}

QDlgCmdDeviceGui::~QDlgCmdDeviceGui() = default;

void QDlgCmdDeviceGui::apply()
{
    // The base stores the fields and user marks; the fixed kind and type follow, so a blank
    // command comes out complete.
    QDlgCmdDevice::apply();
    m_pCmd->cmdKind = QCommandDevice::KindPoint;
    m_pCmd->type = 2;
    m_pCmd->pointKind = 2;
}

int QDlgCmdDeviceGui::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceGui>::exec(this);
}

void QDlgCmdDeviceGui::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceGui>::set(std::move(hook));
}
