#pragma once
// The project set-up dialog, in three modes fixed at construction:
//   0 new project  "Setup Progetto": the configuration, gauge, diameter and
//                  needles are chosen; "Setup accessori" creates the project
//                  document (through the main window) and runs the
//                  accessory set-up; OK then names the project's file.
//   1 properties   "Proprietà progetto": everything read-only; OK applies
//                  the project's configuration to its machine again.
//   2 new size     "Setup Progetto nuova taglia": only the diameter and the
//                  needles can change; OK accepts when one of them differs
//                  from the project's, and the caller derives the project.
//
// Escape and Enter do not end the dialog; only OK and "Esci" do.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMachineCfg;
class QOrvandoDoc;
class QOrvandoHelp;
class QOrvandoMachine;
class QApplicationShell;
class QPlainTextEdit;
class QProjectHost;
class QProjectDoc;
class QPushButton;
class QToolButton;

class QDlgNewProject : public QDialog
{
    Q_OBJECT

public:
    enum eMode { eModeNewProject = 0, eModeProperties = 1, eModeNewSize = 2 };
    using TestHook = std::function<int(QDlgNewProject &)>;

    // projectWindow is the project window being set up; it is kept, not owned.
    QDlgNewProject(int mode, QObject *projectWindow, QWidget *parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
    ~QDlgNewProject() override;

    int mode() const { return m_nMode; }

    // Moves the dialog to the centre of the main window.
    void centreOnParent();

    // ---- results read by the callers after exec
    bool isAdjustRanks() const;
    QString projectName() const { return m_strProjectName; }
    int diameter() const { return m_nDiametro; }
    int gauge() const { return m_nGauge; }
    int needles() const { return m_nNeedles; }
    bool isProjectCreated() const { return m_bProjectCreated; }
    QMachineCfg *currentMachineCfg() const { return m_pCurrentCfg; }
    bool isBlinking() const { return m_nBlinkTimer != -1; }

    // While set, exec() calls it instead of showing the dialog.
    static void setTestHook(TestHook hook);
    int exec() override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_m_btnSetupAcc_clicked();
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();
    void on_m_btnHelp_clicked();
    void on_m_btnDettagli_clicked();
    void onButMoreInfoToggled(bool on);
    void onMachineCfgChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void diametroIndexChanged(int index);
    void gaugeIndexChanged(int index);
    void needlesIndexChanged(int index);

private:
    void setupUi();
    void initUi();
    void setWidgetsEnabled(int mode);
    void fillMachineCfgList();
    void clearMachineCfgList();
    void clearCombos();
    void fillGauges(QMachineCfg *cfg);
    void fillDiameters(QMachineCfg *cfg);
    void fillNeedles(QMachineCfg *cfg);
    bool applyMachineConfig();
    bool checkNeedles();
    void updateNewSizeOk();
    void stopBlink();
    // The window's project name rules for new names.
    QString uniqueProjectName(const QString &name, int &counter) const;

    int m_nMode;
    QApplicationShell *m_pMainWindow = nullptr;
    QPointer<QProjectHost> m_pProjectWindow;
    QOrvandoDoc *m_pDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    QMachineCfg *m_pCurrentCfg = nullptr;
    int m_nDiametro = 0;
    int m_nGauge = 0;
    int m_nNeedles = 0;
    QString m_strProjectName;
    bool m_bProjectCreated = false;
    bool m_bAccEditable = false;
    int m_nBlinkTimer = -1;
    bool m_bBlinkPhase = true;
    QString m_strSavedStyle;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
    // Reference pictures the needle check compares with; nothing fills them.
    QImage *m_pImages[3] = {};

    // ---- form
    QPlainTextEdit *ediMachineDescription = nullptr;
    QWidget *layoutWidget = nullptr;
    QLineEdit *ediMachineName = nullptr;
    QLineEdit *edrMachineCfg = nullptr;
    QListWidget *lswMachineCfgs = nullptr;
    QToolButton *butMore = nullptr;
    QGroupBox *groupBox = nullptr;
    QPushButton *m_btnDettagli = nullptr;
    QLabel *labInfo1Icon = nullptr;
    QLabel *labInfo1Text = nullptr;
    QLineEdit *m_edNameProject = nullptr;
    QLineEdit *m_edCadute = nullptr;
    QComboBox *m_cmbGauge = nullptr;
    QComboBox *m_cmbDiametro = nullptr;
    QComboBox *m_cmbNeedles = nullptr;
    QCheckBox *chkAdjustRanks = nullptr;
    QLabel *labInfo2Icon = nullptr;
    QLabel *labInfo2Text = nullptr;
    QPushButton *m_btnSetupAcc = nullptr;
    QPushButton *m_btnHelp = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
