#pragma once
// The stitch-motor editor of free-command mode: as QDlgCmdMotMgl, and an
// accepted edit carries the free-mode marks (origin 2; inserted or
// modified). In SCS control or protected mode it only shows the command.

#include "qdlgcmdmotmgl.h"

class ORVEXT_EXPORT QDlgCmdMotMglFree : public QDlgCmdMotMgl
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdMotMglFree &)>;

    QDlgCmdMotMglFree(QOrvandoDoc *doc, QCommandMotMgl *strip, int step, int mode, bool protectedMode,
                      QWidget *parent = nullptr);
    ~QDlgCmdMotMglFree() override;

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    void apply() override;
};
