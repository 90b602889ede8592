#pragma once
// Checks, before a free-command-mode codification, that the manual commands
// of a project can be codified, and shows why not when they cannot.
//
// A project's manual commands can be codified when it carries free-command
// data made for its current elaboration: free-command data present, a
// manual command plane (a non-zero alignment stamp) equal to the stamp of
// the project's command set, and an elaborated drawing.

#include "orvextglobal.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QOrvandoDoc;

class ORVEXT_EXPORT QDlgFreeCmdVerify : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgFreeCmdVerify(QWidget *parent = nullptr);
    ~QDlgFreeCmdVerify() override;

    void setCommandsInfo(QOrvandoDoc *doc);
    // True when the manual commands can be codified; the reasons against
    // are kept for showMsg.
    bool verify();
    // Shows the reasons of the last failed verify (modeless).
    void showMsg();
    QStringList reasons() const { return m_listReasons; }

private:
    QOrvandoDoc *m_pDoc = nullptr;
    QStringList m_listReasons;
    QLabel *m_pText = nullptr;
};
