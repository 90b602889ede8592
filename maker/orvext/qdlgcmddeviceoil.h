#pragma once
// The maker's editor of the oil device (sock command 0): the quantity and
// the interval in steps between two lubrications.

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceOil : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceOil &)>;

    QDlgCmdDeviceOil(QOrvandoDoc *doc, QCommandDevice *oil, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDeviceOil() override;

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    void apply() override;
};
