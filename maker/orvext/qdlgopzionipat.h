#pragma once
// What to do with the project's patterns of one kind (1 cylinder patterns,
// 2 stitch patterns): exec() answers 10 new, 20 open, 30 import, or 0 when
// the user closes the dialog.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QPushButton;

class ORVEXT_EXPORT QDlgOpzioniPat : public QDialog
{
    Q_OBJECT

public:
    enum eCode { eNew = 10, eOpen = 20, eImport = 30 };
    using TestHook = std::function<int(QDlgOpzioniPat &)>;

    QDlgOpzioniPat(QWidget *parent, int kind);
    ~QDlgOpzioniPat() override;

    int kind() const { return m_nKind; }
    QPushButton *buttonForCode(int code) const;

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    int m_nKind = 1;
    QPushButton *m_pNew = nullptr;
    QPushButton *m_pOpen = nullptr;
    QPushButton *m_pImport = nullptr;
};
