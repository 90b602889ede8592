#pragma once
// What to do with the project's drawing modules: exec() answers 20 open the
// module manager, 30 import a module file, 40 save the selection as a module
// (offered only when the dialog is told a rectangle is selected), or 0 when
// the user closes the dialog.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QPushButton;

class ORVEXT_EXPORT QDlgOpzioniMod : public QDialog
{
    Q_OBJECT

public:
    enum eCode { eOpen = 20, eImport = 30, eSaveSelection = 40 };
    using TestHook = std::function<int(QDlgOpzioniMod &)>;

    QDlgOpzioniMod(bool moduleFromSelection, QWidget *parent);
    ~QDlgOpzioniMod() override;

    bool moduleFromSelection() const { return m_bFromSelection; }
    QPushButton *buttonForCode(int code) const;

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    bool m_bFromSelection = false;
    QPushButton *m_pOpen = nullptr;
    QPushButton *m_pImport = nullptr;
    QPushButton *m_pSave = nullptr;
};
