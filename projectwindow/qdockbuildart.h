#pragma once
// The article-build dock ("GENERAZIONE ARTICOLO") of one project window: it
// leads the user through the steps that turn a drawn project into a
// knittable one, on the window's work copy of the document: associate a
// stitch module with every cylinder colour and elaborate the association,
// set up the take-down, map and associate the yarn guides, elaborate, and
// build and confirm the command plane. The buttons of the steps that may run
// now are enabled, the next one blinks, and the progress is kept in the
// project's article-build status word so that reopening finds it again.
//
// Created by the project window, hidden, in the main window's right dock
// area; it lives on in the dock area after the window closes.
//
// Every step runs on the work copy and gives it back as it was when the
// engine or the dialog fails or is cancelled; while a step runs no other
// step starts (a double click cannot skip one).

#include <QDockWidget>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

#include "qwgtmoduleasscolor.h"

class QDlgProgressBarInfo;
class QLabel;
class QModuleDocC;
class QOrvandoAut;
class QOrvandoDoc;
class QOrvandoHelp;
class QOrvandoMachine;
class QGraphicToolsShell;
class QMainWindow;
class QProjectChildWindow;
class QProjectDoc;
class QProjectImage;
class QPushButton;
class QVBoxLayout;

class QDockBuildArt : public QDockWidget
{
    Q_OBJECT

public:
    // The widget of one cylinder colour.
    using ColourWidget = QWgtModuleAssColor;

    // The article-build status bits this dock writes.
    enum Step : quint32 {
        StepStart = 0x1,
        StepAssociaPat = 0x8,
        StepAssociaPatNext = 0x10,
        StepScarico = 0x20,
        StepGuiMap = 0x100,
        StepElabora = 0x200,
        StepCommand = 0x400,
        StepGuiAssoc = 0x1000,
        StepScsModified = 0x10000,
        StepElaboraDef = 0x100000
    };

    explicit QDockBuildArt(QWidget *parent);
    ~QDockBuildArt() override;

    // Binds the dock to the work copy of a project and resets the workflow
    // from the status word stored in it.
    void setProject(QOrvandoDoc *workDoc, QProjectImage *image, QOrvandoMachine *machine);
    void refresh();
    // True unless the article build holds unsaved changes and the user
    // answers No.
    bool confirmDiscard();

    QOrvandoDoc *workDoc() const { return m_pWorkDoc; }
    QProjectDoc *projectDoc() const { return m_pProjectDoc; }
    QOrvandoAut *orvandoAut() const { return m_pAut; }
    QDlgProgressBarInfo *progressDialog() const { return m_pProgress; }

    // One workflow step: status word, enabled buttons and the blinking one.
    void setStep(quint32 step, quint32 value);
    void restoreSteps();
    void resetWorkflow();
    bool allColoursHaveModule() const;
    // The lock of the default elaboration may be opened.
    bool isLockAllowed() const;

    // The form, for the window and the tests.
    QPushButton *button(const char *name) const;
    QList<QPushButton *> blinkList() const { return m_blinkList; }
    const QVector<ColourWidget *> &colourWidgets() const { return m_colourWidgets; }
    QLabel *warningIcon() const { return m_pLabCylIconWr; }
    QLabel *warningText() const { return m_pLabCylTextWr; }
    bool isBlinking() const { return m_nBlinkTimer >= 0; }
    bool isStepRunning() const { return m_bStepRunning; }
    // The blink style of the buttons in the list.
    static QString blinkStyleSheet();

signals:
    void signalCloseBuildArt(bool bCommnandConfirmed);
    void signalSaveBuildArt();
    void signalViewCommand(bool bEnable, QString sNameProject);
    void signalRefreshCommand();

public slots:
    void onButAssociaPatClicked();
    void onButScaricoMagliaClicked();
    void onButPianoMagliaClicked();
    void onButMappaGuidafiliClicked();
    void onButAssociaGuidafiliClicked();
    void onButElaboraClicked();
    void onButLockElaDefClicked();
    void onButRielaboraClicked();
    void onButPianoComandiClicked();
    void onButSaveClicked();
    void onButExitClicked();
    void onButHelpClicked();
    void onButStampaClicked();
    void slotApplyDockCommand();
    void slotCloseDockCommand(bool ok);
    void slotWgtModuleAssOperation(qint32 nOperation);
    void slotWgtModuleAssModified(QModuleDocC *pModifiedModuleDoc);
    void slotWgtModuleAssCopied(QModuleDocC *pModuleDocCopy);
    void slotWgtModuleAllName(QString sPathModuleRef, QString sPathModuleNew);
    void slotWgtModuleAllProj(QDockBuildArt::ColourWidget *pWgtModuleAssocRef, QString sPathModuleRef,
                              QString sPathModuleNew);
    void slotElaboraMsg(const int nElaboraStatId, const int nMaxStep, const int nStep, const int nIdxDesc,
                        const QString &sDesc);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    class StepRun;
    friend class StepRun;

    void buildForm();
    QPushButton *makeButton(const char *name, const QString &text, QSize size, const char *icon, QSize iconSize);
    static void fitToText(QPushButton *button, QSize size);
    QString pathFileName() const;
    void markModified();
    void clearBlinkList();
    void stopBlink();
    void buildColourList();
    void clearColourWidgets();
    void addColourWidget(ColourWidget *w);
    bool checkYarnGuidePanels();
    void reportLostCommands();
    void prepareProgress(const QString &windowTitle, const QString &titleLabel);
    // After a failed engine call outside an elaboration: its reason.
    void reportEngineFailure();

    // The main window while it lives; null without one.
    QGraphicToolsShell *mainWindow() const;

    // The dock lives on in the main window's dock area after its window closes.
    QPointer<QProjectChildWindow> m_pWindow;
    QPointer<QMainWindow> m_pMainWidget;
    QGraphicToolsShell *m_pMainWindow = nullptr;
    QOrvandoDoc *m_pWorkDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    QProjectImage *m_pImage = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    std::unique_ptr<QProjectDoc> m_pPrivateProject;
    QDlgProgressBarInfo *m_pProgress = nullptr;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelpText;

    QList<QPushButton *> m_blinkList;
    QVector<ColourWidget *> m_colourWidgets;
    bool m_bBlinkPhase = true;
    int m_nBlinkTimer = -1;
    QString m_strNormalStyle;
    bool m_bStepRunning = false;

    QPushButton *m_pButPianoMaglia = nullptr;
    QPushButton *m_pButMappaGuidafili = nullptr;
    QPushButton *m_pButAssociaGuidafili = nullptr;
    QPushButton *m_pButPianoComandi = nullptr;
    QPushButton *m_pButAssociaPat = nullptr;
    QPushButton *m_pButElabora = nullptr;
    QPushButton *m_pButLockElaDef = nullptr;
    QPushButton *m_pButRielabora = nullptr;
    QPushButton *m_pButScaricoMaglia = nullptr;
    QPushButton *m_pButStampa = nullptr;
    QPushButton *m_pButHelp = nullptr;
    QPushButton *m_pButSave = nullptr;
    QPushButton *m_pButExit = nullptr;
    QLabel *m_pLabColoriCilindro = nullptr;
    QLabel *m_pLabCylIconWr = nullptr;
    QLabel *m_pLabCylTextWr = nullptr;
    QVBoxLayout *m_pVboxColoriCilindro = nullptr;
};
