#pragma once
// The maker's editor of a command point that the elaboration linked to a
// yarn guide: it finds the point of the type at the cell in the document's
// commands and edits its value and second value (mode 4), or shows them
// (mode 1). Without such a point the dialog shows nothing to edit.

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdLinkedGui : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdLinkedGui &)>;

    QDlgCmdLinkedGui(QOrvandoDoc *doc, int type, QPoint cell, int mode, QWidget *parent = nullptr);
    ~QDlgCmdLinkedGui() override;

    int pointType() const { return m_nType; }

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    int m_nType = 0;
};
