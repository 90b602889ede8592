/*
 * Edits the speed of a step, with limits taken from the machine's device data when there is any.
 * Apply stamps the command as step device 0 and puts its first value in force, the one edited
 * here.
 */
#include "qdlgcmddevicevel.h"

#include "qorvextmodal.h"

#include "qcommanddevice.h"
#include "qmaccommand.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QSpinBox>

QDlgCmdDeviceVel::QDlgCmdDeviceVel(QOrvandoDoc *doc, QCommandDevice *device, int step, int mode, QWidget *parent)
    : QDlgCmdDevice(doc, device, mode, tr("Velocità - Step %1").arg(step + 1), parent)
    , m_nStep(step)
{
    // These stand in when the document, machine or device entry is missing.
    int minimum = 1, maximum = 9999, value = 100, stepSize = 1;
    if (doc && doc->refMachine() && doc->refMachine()->refMacCommand())
        if (QMacDeviceInfo *info = doc->refMachine()->refMacCommand()->refDeviceInfo(3, 0))
            info->getSliderData(0, minimum, maximum, value, stepSize);
    QSpinBox *speed = addField(tr("Velocità"), "spnValue", &QCommandDevice::value, minimum, maximum);
    // A step of 0 would leave the arrows without effect, so at least 1 is used.
    speed->setSingleStep(qMax(1, stepSize));
    // A new command starts at the device's default speed.
    if (device && (mode & 0x2) && (device->value < minimum || device->value > maximum))
        speed->setValue(value);
    finishForm();
}

QDlgCmdDeviceVel::~QDlgCmdDeviceVel() = default;

void QDlgCmdDeviceVel::apply()
{
    QDlgCmdDevice::apply();
    m_pCmd->cmdKind = QCommandDevice::KindStep;
    m_pCmd->type = 0;
    m_pCmd->deviceType = 0;
    m_pCmd->valueSelector = 1;
}

int QDlgCmdDeviceVel::exec()
{
    return QOrvExtTestHook<QDlgCmdDeviceVel>::exec(this);
}

void QDlgCmdDeviceVel::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdDeviceVel>::set(std::move(hook));
}
