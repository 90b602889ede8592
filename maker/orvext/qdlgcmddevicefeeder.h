#pragma once
// The maker's editor of a feeder command at a drawing cell: its number, its
// value and its relax value. Mode 1 (also 0x1001) shows it; 0x1010 moves it
// by an offset in needles, which the caller reads back with getOffset().

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdDeviceFeeder : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDeviceFeeder &)>;

    QDlgCmdDeviceFeeder(QOrvandoDoc *doc, int feederType, QPoint cell, QCommandDevice *feeder, int mode,
                        QWidget *parent = nullptr);
    ~QDlgCmdDeviceFeeder() override;

    int feederType() const { return m_nType; }

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    int m_nType = 0;
};
