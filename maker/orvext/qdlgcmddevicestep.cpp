/*
 * Edits a step command with two values and a selector telling which is in force. The constructor
 * takes the title from the machine's device table and repairs an invalid selector on screen; apply
 * then stores the form and stamps the type the dialog was opened for.
 */
#include "qdlgcmddevicestep.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"
#include "qmaccommand.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QSpinBox>

namespace {
// A free function because the title is needed before the base object exists. A missing document,
// machine or device entry gives an empty name.
QString deviceName(QOrvandoDoc *doc, int type)
{
    if (doc && doc->refMachine() && doc->refMachine()->refMacCommand())
        if (QMacDeviceInfo *info = doc->refMachine()->refMacCommand()->refDeviceInfo(3, type))
            return info->commandName();
    return QString();
}
} // namespace

QDlgCmdDeviceStep::QDlgCmdDeviceStep(QOrvandoDoc *doc, QCommandDevice *device, int type, int step, int mode,
                                     QWidget *parent)
    : QDlgCmdDevice(doc, device, mode, tr("%1 - Step %2").arg(deviceName(doc, type)).arg(step + 1), parent)
    , m_nType(type)
    , m_nStep(step)
{
    QSpinBox *selector = addField(tr("Valore in uso"), "spnValueSelector", &QCommandDevice::valueSelector, 1, 2);
    // Tests the command, as the box has already clamped its copy: a selector of 7 would show as 2,
    // and this turns it into 1.
    if (device && (device->valueSelector < 1 || device->valueSelector > 2))
        selector->setValue(1);
    addField(tr("Primo valore"), "spnValue", &QCommandDevice::value, -99999, 99999);
    addField(tr("Secondo valore"), "spnSecondValue", &QCommandDevice::secondValue, -99999, 99999);
    finishForm();
}

QDlgCmdDeviceStep::~QDlgCmdDeviceStep() = default;

void QDlgCmdDeviceStep::apply()
{
    QDlgCmdDevice::apply();
    m_pCmd->cmdKind = QCommandDevice::KindStep;
    // Both members receive the same type, so they agree after OK whatever the command held before.
    m_pCmd->type = m_nType;
    m_pCmd->deviceType = m_nType;
}

int QDlgCmdDeviceStep::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceStep>::exec(this);
}

void QDlgCmdDeviceStep::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceStep>::set(std::move(hook));
}
