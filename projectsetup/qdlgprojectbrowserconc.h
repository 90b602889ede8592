#pragma once
// The project archive browser with concatenation of projects. Modal; the
// caller runs initDialog before exec.

#include <QDialog>

class QOrvandoMainWindow;

class QDlgProjectBrowserConc : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgProjectBrowserConc(QWidget *parent = nullptr);
    ~QDlgProjectBrowserConc() override;

    void initDialog();

private:
    QOrvandoMainWindow *m_pMainWindow = nullptr;
};
