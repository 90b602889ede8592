#pragma once
// The project memo: a free text kept with the project. OK writes the text
// into the document (result 1); while the article build is open the memo is
// shown read-only.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QOrvandoDoc;
class QPlainTextEdit;

class ORVEXT_EXPORT QDlgProjectMemo : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgProjectMemo &)>;

    QDlgProjectMemo(QOrvandoDoc *doc, QWidget *projectWindow, bool articleBuildOpen);
    ~QDlgProjectMemo() override;

    QString memoText() const;
    void setMemoText(const QString &text);
    bool isReadOnly() const { return m_bReadOnly; }

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    void apply();

    QOrvandoDoc *m_pDoc = nullptr;
    bool m_bReadOnly = false;
    QPlainTextEdit *m_pText = nullptr;
};
