#pragma once
// The maker's editor of a feeder command (by feeder type) at a drawing cell. As QDlgCmdDevice: it edits the command in
// place on OK, shows it only in view mode and asks for an offset in needles
// in move mode (getOffset).

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceFeeder : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceFeeder &)>;

    QDlgCmdDeviceFeeder(QOrvandoDoc *doc, int feederType, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDeviceFeeder() override;

    int exec() override;
    static void setTestHook(TestHook hook);
};
