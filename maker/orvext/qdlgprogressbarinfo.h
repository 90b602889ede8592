#pragma once
// A modeless progress window for long elaborations and codifications: a
// title line, a progress bar and a list of what happened so far. Callers
// add lines by message number (the texts live here) or as plain text; an
// error line is shown in red. The Close button stays disabled until the
// caller allows it (enableClose) or the job ends (forceClose).
//
// Message numbers of the codification: 20 program codified, 21, 23 and 24
// the three failures the shell program reports, 22 no answer in time,
// 25 the codification stopped on an error. 30-33 the SCS acquisition
// import (30 reading the acquisition, 31 data that do not fit the zones,
// 32 conversion failed, 33 nothing imported). 40-51 the steps and 60-71 the
// failures of the elaboration (OrvAut, orvautmessages.h).
// OrvCod: 301 to 304 the steps of a codification, 305 to 309 its failures.

#include "orvextglobal.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

class ORVEXT_EXPORT QDlgProgressBarInfo : public QDialog
{
    Q_OBJECT

public:
    // parent: the window or dock the job belongs to; mainWindow: the window
    // the dialog is centred on.
    QDlgProgressBarInfo(QWidget *parent, QWidget *mainWindow);
    ~QDlgProgressBarInfo() override;

    // Empties the list, the title and the bar; Close disabled.
    void resetAll();
    void setTitleLabel(const QString &title);
    QString titleLabel() const;
    // Centres the dialog on the main window (on the screen without one).
    void centerWindow();

    // A line by message number or text; `last` marks a concluding line
    // (shown in bold).
    void addDescription(int code, bool last);
    void addDescription(const QString &text, bool last);
    void addError(int code);
    void addError(const QString &text);
    void setRange(int minimum, int maximum);
    void setStep(int step);
    void enableClose(bool on);
    // The job is over: Close enabled and the dialog hidden.
    void forceClose();

    // The lines shown so far, errors included, in order.
    QStringList lines() const;
    int errorCount() const { return m_nErrors; }
    bool isCloseEnabled() const;
    int step() const;
    int maximum() const;

    // The text of a message number ("Messaggio %1" for an unknown one).
    static QString messageText(int code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void addLine(const QString &text, bool last, bool error);

    QWidget *m_pMainWindow = nullptr;
    QLabel *m_pTitle = nullptr;
    QProgressBar *m_pBar = nullptr;
    QListWidget *m_pList = nullptr;
    QPushButton *m_pClose = nullptr;
    int m_nErrors = 0;
};
