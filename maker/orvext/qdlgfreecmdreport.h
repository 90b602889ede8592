#pragma once
// The modeless report of free-command mode: what the user changed by hand
// against the automatic commands. The free-mode manager creates it once,
// without a parent, and shows and hides it; other views hide it around
// their own questions and show it again.
//
// m_nState is 0 while the report is open and 1 while it is being closed
// (its answer is on the way through signalDlgFreeCmdReport).

#include "orvextglobal.h"

#include <QDialog>

class QOrvandoMachine;
class QProjectDoc;

class ORVEXT_EXPORT QDlgFreeCmdReport : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgFreeCmdReport(QWidget *parent = nullptr);
    ~QDlgFreeCmdReport() override;

    // mode 0: at the start of free mode, 1: asked for by the user.
    void setCommandsInfo(QProjectDoc *project, QProjectDoc *work, QOrvandoMachine *machine, int mode);
    bool hasFreeData() const;
    bool isOpen() const { return m_nState == 0; }

    int m_nState = 0;

signals:
    void signalDlgFreeCmdReport(bool apply, bool second, bool third);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    QProjectDoc *m_pProject = nullptr;
    QProjectDoc *m_pWork = nullptr;
    int m_nMode = 0;
};
