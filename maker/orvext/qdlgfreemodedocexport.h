#pragma once
// Export of free-command steps to a manual-commands file: the range of
// steps (counted from 1) and a memo kept in the file.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QOrvandoDoc;
class QPlainTextEdit;
class QSpinBox;

class ORVEXT_EXPORT QDlgFreeModeDocExport : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgFreeModeDocExport &)>;

    QDlgFreeModeDocExport(QOrvandoDoc *workDoc, int projectSteps, QWidget *parent = nullptr);
    ~QDlgFreeModeDocExport() override;

    // First step (from 1) and number of steps.
    void getSteps(int &first, int &count) const;
    // Clamped to the project's steps.
    void setSteps(int first, int count);
    QString getMemo() const;
    void setMemo(const QString &memo);

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    void firstChanged(int first);

    int m_nSteps = 0;
    QSpinBox *m_pFirst = nullptr;
    QSpinBox *m_pCount = nullptr;
    QPlainTextEdit *m_pMemo = nullptr;
};
