#pragma once
// The maker's editor of the speed step command (step type 0) of a step:
// the speed, within the range the machine's catalogue gives the device.

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceVel : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceVel &)>;

    QDlgCmdDeviceVel(QOrvandoDoc *doc, QCommandDevice *device, int step, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDeviceVel() override;

    int step() const { return m_nStep; }

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    void apply() override;

private:
    int m_nStep = 0;
};
