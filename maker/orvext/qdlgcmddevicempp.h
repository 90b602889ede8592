#pragma once
// The maker's editor of a stitch-motor command point: entry or exit side,
// the kind of quota and the quota itself.
// Edits the command it is given in place, on OK only (see QDlgCmdDevice).

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceMpp : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceMpp &)>;

    QDlgCmdDeviceMpp(QOrvandoDoc *doc, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDeviceMpp() override;

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    void apply() override;
};
