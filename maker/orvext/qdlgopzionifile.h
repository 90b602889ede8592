#pragma once
// The start dialog: what to do first. Each button reports its code through
// signalDlgOpzioniFile; the owner hides the dialog and acts on the code.
//
//   11 new project        21 last project     31 open a project
//   41 import a project   71 concatenate      81 recent files
//   61 exit
//
// The dialog is modeless and has a title-only frame: no close button, Escape
// does not close it and Enter presses nothing.

#include "orvextglobal.h"

#include <QDialog>

class QPushButton;

class ORVEXT_EXPORT QDlgOpzioniFile : public QDialog
{
    Q_OBJECT

public:
    enum eStartCode {
        eNewProject = 11,
        eLastProject = 21,
        eOpenProject = 31,
        eImportProject = 41,
        eBackToDialog = 51,
        eExit = 61,
        eConcatenate = 71,
        eRecentFiles = 81
    };

    explicit QDlgOpzioniFile(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QDlgOpzioniFile() override;

    // The button that reports a code; null for a code without a button.
    QPushButton *buttonForCode(int code) const;

    static QString helpKey(); // "QDlgOpzioniFile"

signals:
    void signalDlgOpzioniFile(const int code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_m_pbNewProject_clicked();
    void on_m_pbLastProject_clicked();
    void on_m_pbOpenProject_clicked();
    void on_m_pbImportProject_clicked();
    void on_m_pbConcatena_clicked();
    void on_m_pbRecentFiles_clicked();
    void on_m_pbExit_clicked();
    void on_m_pbHelp_clicked();

private:
    void setupUi();
    void retranslateUi();
    QPushButton *makeButton(const char *objectName, const QString &icon, int code);

    QPushButton *m_pbNewProject = nullptr;
    QPushButton *m_pbLastProject = nullptr;
    QPushButton *m_pbOpenProject = nullptr;
    QPushButton *m_pbImportProject = nullptr;
    QPushButton *m_pbConcatena = nullptr;
    QPushButton *m_pbRecentFiles = nullptr;
    QPushButton *m_pbExit = nullptr;
    QPushButton *m_pbHelp = nullptr;
};
