#pragma once
// The maker's editor of a clamp point made by the elaboration for a yarn
// guide: it finds the clamp of the type at the cell in the document's
// commands and edits its side and value (mode 4) or shows them (mode 1).

#include "qdlgcmddevice.h"

class ORVEXT_EXPORT QDlgCmdLinkedPinze : public QDlgCmdDevice
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdLinkedPinze &)>;

    QDlgCmdLinkedPinze(QOrvandoDoc *doc, int type, QPoint cell, int spare, int linkA, int mode,
                       QWidget *parent = nullptr);
    ~QDlgCmdLinkedPinze() override;

    int linkedGuide() const { return m_nLinkA; }

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    int m_nLinkA = 0;
};
