#pragma once
// The project report: what the project is (machine, configuration, size,
// revision, elaboration state, commands) and its title, the name under which
// the machine shows it and its device drawings are named. The title can be
// changed while the article build is not open; it follows the name rules
// (an empty title means the project name).
//
// Result: 1 when the title was changed and accepted, else 0.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QOrvandoDoc;
class QPlainTextEdit;

class ORVEXT_EXPORT QDlgReport : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgReport &)>;

    QDlgReport(QOrvandoDoc *doc, bool articleBuildOpen, QWidget *parent = nullptr);
    ~QDlgReport() override;

    QString reportText() const;
    QString titleText() const;
    void setTitleText(const QString &title);
    bool isReadOnly() const { return m_bReadOnly; }
    // The title rules: empty, or a plain file-name part in Latin-1 without
    // the invalid characters and not longer than the name limit.
    static bool isValidTitle(const QString &title);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    // Checks and writes the title; -1 refused (advisor shown), 0 unchanged,
    // 1 changed.
    int apply();
    QString buildReport() const;

    QOrvandoDoc *m_pDoc = nullptr;
    bool m_bReadOnly = false;
    QLineEdit *m_pTitle = nullptr;
    QPlainTextEdit *m_pReport = nullptr;
};
