#pragma once
// The "Comandi Macchina" dock of one project window: Apply and OK of the
// command plane with their pending state, and Exit. Parent: the main
// window, which keeps the dock when the project window closes.
//
// Pending state: Apply pending (a change waits for Apply; Apply enabled and
// blinking) and OK pending (an applied change waits for OK; OK enabled and
// blinking). Each blinks with its own 1000 ms timer.
//
// The device buttons of the command catalogue come with the command plane.

#include <QDockWidget>
#include <QStringList>
#include <QTimer>

class QOrvandoDoc;
class QOrvandoMainWindow;
class QProjectDoc;
class QPushButton;

class QDockCommand : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockCommand(QWidget *mainWindow);
    ~QDockCommand() override;

    void setupDock(QOrvandoDoc *doc, bool applyPending);
    void updateButtons();
    void setApplyPending();
    void setOkPending();
    void resetPending();
    bool isApplyEnabled() const;
    bool isOkEnabled() const;
    bool isOkPending() const;
    bool isApplyPending() const { return m_bApplyPending; }
    void hideDock();
    // Asked before the command plane is left; false keeps it.
    bool canClose();

    bool isApplyBlinking() const { return m_timerApply.isActive(); }
    bool isOkBlinking() const { return m_timerOk.isActive(); }
    QPushButton *applyButton() const { return m_pbApplica; }
    QPushButton *okButton() const { return m_pbOk; }
    QPushButton *exitButton() const { return m_pbExit; }

    static QString exitWarningText();

signals:
    void signalShowCommand(bool show, int device);
    void signalCloseDockCommand(bool ok);
    void signalApplyDockCommand();
    void signalApplyDockCommandFreeMode();
    void signalSaveDockCommandFreeMode();

private slots:
    void onButApplicaClicked();
    void on_butOk_clicked();
    void on_butExit_clicked();
    void onTimeOutBlinkApply();
    void onTimeOutBlinkOk();

private:
    void setupUi();
    bool isFreeMode() const;
    void stopApplyBlink();
    void stopOkBlink();

    QOrvandoMainWindow *m_pMainWindow = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    bool m_bApplyPending = false;
    bool m_bOkPending = false;
    QStringList m_listFilter;
    QTimer m_timerApply;
    bool m_bApplyPhase = false;
    QTimer m_timerOk;
    bool m_bOkPhase = false;
    QString m_strNormalStyle;
    QPushButton *m_pbApplica = nullptr;
    QPushButton *m_pbOk = nullptr;
    QPushButton *m_pbExit = nullptr;
};
