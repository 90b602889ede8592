#pragma once
// The maker's editor of a yarn-guide point of free-command mode. As QDlgCmdDevice: it edits the command in
// place on OK, shows it only in view mode and asks for an offset in needles
// in move mode (getOffset).

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceGuiFree : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceGuiFree &)>;

    QDlgCmdDeviceGuiFree(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDeviceGuiFree() override;

    int exec() override;
    static void setTestHook(TestHook hook);
};
