#pragma once
// Asks for a name: a title, an optional line of text above the field, the
// name field (preset through nameEdit()) and OK / "Annulla". OK is offered
// only while the field holds more than blanks. The caller checks what the
// name may be used for.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class ORVEXT_EXPORT QDlgNewName : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgNewName &)>;

    explicit QDlgNewName(const QString &title, const QString &text = QString(), QWidget *parent = nullptr);
    ~QDlgNewName() override;

    // The name typed, without surrounding blanks.
    QString newName() const;
    // The name field, for a caller that presets it.
    QLineEdit *nameEdit() const { return m_pName; }

    int exec() override;
    // While set, exec() calls it instead of showing the dialog.
    static void setTestHook(TestHook hook);

private:
    void updateOk();

    QLabel *m_pText = nullptr;
    QLineEdit *m_pName = nullptr;
    QPushButton *m_pOk = nullptr;
};
