#pragma once
// The maker's editor of a cam inserted in free-command mode; its number is the cam function (1 held,
// 2 unloaded, 7 to 9 hook chains). As QDlgCmdDevice: it edits the command in
// place on OK, shows it only in view mode and asks for an offset in needles
// in move mode (getOffset).

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceCamFree : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceCamFree &)>;

    QDlgCmdDeviceCamFree(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDeviceCamFree() override;

    int exec() override;
    static void setTestHook(TestHook hook);
};
