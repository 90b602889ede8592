#pragma once
// The "Comandi Macchina" dock of one project window: one button per device
// of the machine's command catalogue that the project can use, in four
// grids (commands from the drawing, commands per step, the oil device, the
// article devices), the command filter, Help, and Apply, OK and Exit with
// their pending state. Parent: the main window, which keeps the dock when
// the project window closes.
//
// Pressing a point, strip or step button shows or hides that device's
// column in the command plane (signalShowCommand); a sock button switches
// the sock device on or off; the oil button opens the oil dialog.
//
// Pending state: Apply pending (a change waits for Apply; Apply enabled and
// blinking) and OK pending (an applied change waits for OK; OK enabled and
// blinking). Each blinks with its own 1000 ms timer. The collapsed bar has
// twins of Apply, OK and Exit that follow the form's buttons.
//
// The state of a device button (shown or hidden, on or off) is kept as a
// property of the button; its style sheet only shows it.

#include <QDockWidget>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTimer>
#include <QVector>

class QGridLayout;
class QLabel;
class QMacDeviceInfo;
class QOrvandoDoc;
class QOrvandoHelp;
class QApplicationShell;
class QProjectDoc;
class QPushButton;
class QScrollArea;
class QToolButton;

class QDockCommand : public QDockWidget
{
    Q_OBJECT

public:
    // The look of a grid button, also its state.
    enum eButtonState {
        eStateNone = 0,
        ePointShown,
        ePointHidden,
        eStripShown,
        eStripHidden,
        eSockOn,
        eSockOff,
        eOil
    };
    typedef QPair<int, int> Cell;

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
    // Asked before the command plane is left; false keeps it. Outside free
    // mode a yes closes the command plane at once.
    bool canClose();
    void setSockStyles();
    void storeSockStates();
    // (sock type, state) pairs from the free-command report.
    void applySockStates(const QList<QPair<int, int>> &states);
    bool assignDeviceButton(QMacDeviceInfo *device);
    void rebuildGrids();
    bool checkStepCommands();
    bool checkCamCommands();

    // ---- state, for the main window and tests
    bool isApplyBlinking() const { return m_timerApply.isActive(); }
    bool isOkBlinking() const { return m_timerOk.isActive(); }
    QPushButton *applyButton() const { return m_pbApplica; }
    QPushButton *okButton() const { return m_pbOk; }
    QPushButton *exitButton() const { return m_pbExit; }
    QPushButton *filterButton() const { return m_pbFiltro; }
    QToolButton *collapsedApply() const { return m_tbApply; }
    QToolButton *collapsedOk() const { return m_tbOk; }
    QToolButton *collapsedExit() const { return m_tbExit; }
    QString helpText() const { return m_strHelpText; }
    QStringList filterSelection() const { return m_listFilter; }
    // The button of a device id (any kind), null when it has none.
    QPushButton *deviceButton(int id) const;
    static eButtonState buttonState(const QPushButton *button);
    // The style sheet of a state, as the buttons show it.
    static QString styleOf(eButtonState state);
    static QString exitWarningText();
    // Whether a document's command plane opens with Apply pending: never in
    // free-command mode; otherwise while its commands are not confirmed or
    // its SCS data were modified.
    static bool applyPendingFor(const QOrvandoDoc *doc);

signals:
    void signalShowCommand(bool show, int device);
    void signalCloseDockCommand(bool ok);
    void signalApplyDockCommand();
    void signalApplyDockCommandFreeMode();
    void signalSaveDockCommandFreeMode();

private slots:
    void onPressedButPoint();
    void onPressedButStrip();
    void onPressedButStep();
    void onPressedButSock();
    void onPressedButSockOil();
    void on_butFiltro_clicked();
    void on_butHelp_clicked();
    void onButApplicaClicked();
    void on_butOk_clicked();
    void on_butExit_clicked();
    void onTimeOutBlinkApply();
    void onTimeOutBlinkOk();
    void onButHideClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupUi();
    void buildTitleBars();
    // The help button beside the filter, or on a row of its own under
    // Apply, OK and Exit when its text needs more room.
    void setHelpText(const QString &text);
    static QString wrappedToWidth(QPushButton *button, const QString &text, int width);
    // The form's scroll area and the action row in the dock's height.
    void placeParts();
    bool isFreeMode() const;
    void setApplyEnabled(bool on);
    void setOkEnabled(bool on);
    void setApplyLook(bool yellow);
    void setOkLook(bool yellow);
    void stopApplyBlink();
    void stopOkBlink();
    static void setButtonState(QPushButton *button, eButtonState state);
    // The device id of the pressed button in a map by id; -1 when the
    // button is not there (never id 0 by mistake).
    int pressedId(const QMap<int, QPushButton *> &byId) const;
    QPushButton *addGridButton(QGridLayout *grid, QMap<Cell, QPushButton *> &cells, int row, int column,
                               int width);
    // On/off vectors of the cam transitions of one cam number over N steps.
    QVector<bool> camVector(int number, int steps, bool *any) const;

    QApplicationShell *m_pMainWindow = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    bool m_bApplyPending = false;
    bool m_bOkPending = false;
    QMap<int, QPushButton *> m_pointById;
    QMap<int, QPushButton *> m_stripById;
    QMap<int, QPushButton *> m_stepById;
    QMap<int, QPushButton *> m_oilById;
    QMap<int, QPushButton *> m_sockById;
    QMap<Cell, QPushButton *> m_pointCells;
    QMap<Cell, QPushButton *> m_stepCells;
    QMap<Cell, QPushButton *> m_oilCells;
    QMap<Cell, QPushButton *> m_sockCells;
    QStringList m_listFilter;
    QTimer m_timerApply;
    bool m_bApplyPhase = false;
    QTimer m_timerOk;
    bool m_bOkPhase = false;
    QString m_strNormalStyle;
    QWidget *m_pTitleBar = nullptr;
    QWidget *m_pCollapsedBar = nullptr;
    QToolButton *m_tbApply = nullptr;
    QToolButton *m_tbOk = nullptr;
    QToolButton *m_tbExit = nullptr;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelpText;

    QGridLayout *m_gridPoint = nullptr;
    QGridLayout *m_gridStep = nullptr;
    QGridLayout *m_gridSock = nullptr;
    QGridLayout *m_gridCheck = nullptr;
    QPushButton *m_pbFiltro = nullptr;
    QPushButton *m_pbHelp = nullptr;
    QPushButton *m_pbApplica = nullptr;
    QPushButton *m_pbOk = nullptr;
    QPushButton *m_pbExit = nullptr;
    QWidget *m_pForm = nullptr;
    QScrollArea *m_pFormScroll = nullptr;
    QWidget *m_pActionRow = nullptr;
    // The help button's own row under the action row; 0 while it stands
    // beside the filter.
    int m_nHelpRowHeight = 0;
};
