#pragma once
// The maker's editor of a step command of types 2 to 8: which of its two
// values is in force (the value selector, 1 or 2) and the two values.

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceStep : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceStep &)>;

    QDlgCmdDeviceStep(QOrvandoDoc *doc, QCommandDevice *device, int type, int step, int mode,
                      QWidget *parent = nullptr);
    ~QDlgCmdDeviceStep() override;

    int deviceType() const { return m_nType; }
    int step() const { return m_nStep; }

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    void apply() override;

private:
    int m_nType = 0;
    int m_nStep = 0;
};
