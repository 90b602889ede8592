#pragma once
// Asks the name under which something is saved. The folder, when given, is
// shown above the name; the name may be given without its extension (the
// caller adds it and checks the name rules).

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class ORVEXT_EXPORT QDlgSaveAs : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgSaveAs &)>;

    // folder: shown to the user (may be empty); name: the proposed name.
    QDlgSaveAs(const QString &folder, const QString &name, QWidget *parent = nullptr);
    ~QDlgSaveAs() override;

    // The name typed, without surrounding blanks.
    QString newName() const;
    void setNewName(const QString &name);
    QString folder() const { return m_strFolder; }

    int exec() override;
    // While set, exec() calls it instead of showing the dialog.
    static void setTestHook(TestHook hook);

private:
    void updateOk();

    QString m_strFolder;
    QLabel *m_pFolder = nullptr;
    QLineEdit *m_pName = nullptr;
    QPushButton *m_pOk = nullptr;
};
