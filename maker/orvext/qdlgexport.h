#pragma once
// Export of the plane image: the picture type and the destination folder.
// The type is written to the caller's variable when the dialog is accepted:
// 1 BMP, 2 JPG.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;

class ORVEXT_EXPORT QDlgExport : public QDialog
{
    Q_OBJECT

public:
    enum eType { eTypeBmp = 1, eTypeJpg = 2 };
    using TestHook = std::function<int(QDlgExport &)>;

    // type: in the previous choice (1 or 2; anything else means BMP), out
    // the choice; path: the proposed destination folder.
    QDlgExport(int &type, const QString &path, QWidget *parent = nullptr);
    ~QDlgExport() override;

    QString getPathDst() const;
    void setPathDst(const QString &path);
    int type() const;
    void setType(int type);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private slots:
    void browse();

private:
    void updateOk();

    int &m_rType;
    QRadioButton *m_pBmp = nullptr;
    QRadioButton *m_pJpg = nullptr;
    QLineEdit *m_pPath = nullptr;
    QPushButton *m_pOk = nullptr;
};
