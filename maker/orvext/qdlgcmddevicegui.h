#pragma once
// The maker's editor of a yarn-guide command point: the guide, its feed,
// its position value and its side (out, in, clamp).
// Edits the command it is given in place, on OK only (see QDlgCmdDevice).

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceGui : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceGui &)>;

    QDlgCmdDeviceGui(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDeviceGui() override;

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    void apply() override;
};
