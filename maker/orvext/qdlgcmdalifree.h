#pragma once
// The feeder-strip editor of free-command mode: as QDlgCmdAli over the
// editable copies the caller lists (no elaboration data beside them). On OK
// every copy whose content the user changed carries the free-mode marks:
// origin 2, and mark 1 for the target step in insert mode, 3 otherwise.
// Copies left as handed over keep their marks, so the caller stores only
// what changed.

#include "qdlgcmdali.h"

class ORVEXT_EXPORT QDlgCmdAliFree : public QDlgCmdAli
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdAliFree &)>;

    QDlgCmdAliFree(QOrvandoDoc *doc, int type, int targetIndex, const QList<int> &steps,
                   const QList<QCommandAlim *> &editable, int mode, bool scsControl, QWidget *parent = nullptr);
    ~QDlgCmdAliFree() override;

    const QList<QCommandAlim *> &editableStrips() const { return m_editable; }

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    int m_nTarget = -1;
    int m_nModeFree = 0;
    QList<QCommandAlim *> m_editable;
    QList<QCommandAlim> m_before;
};
