#pragma once
// The article-build dock ("GENERAZIONE ARTICOLO") of one project window: it
// leads the user through the steps that turn a drawn project into a
// knittable one, on the window's work copy of the document. Created by the
// project window, hidden, in the main window's right dock area; it lives on
// in the dock area after the window closes.
//
// The workflow's buttons, its blinking guidance and the elaboration engine
// come with the article build itself; the dock already carries its
// signals, its binding to a project and the close question.

#include <QDockWidget>
#include <QPointer>
#include <QString>

#include <memory>

class QDlgProgressBarInfo;
class QOrvandoAut;
class QOrvandoDoc;
class QOrvandoHelp;
class QOrvandoMachine;
class QOrvandoMainWindow;
class QProjectChildWindow;
class QProjectDoc;
class QProjectImage;

class QDockBuildArt : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockBuildArt(QWidget *parent);
    ~QDockBuildArt() override;

    // Binds the dock to the work copy of a project.
    void setProject(QOrvandoDoc *workDoc, QProjectImage *image, QOrvandoMachine *machine);
    void refresh();
    // True unless the article build holds unsaved changes and the user
    // answers No.
    bool confirmDiscard();

    QOrvandoDoc *workDoc() const { return m_pWorkDoc; }
    QProjectDoc *projectDoc() const { return m_pProjectDoc; }
    QOrvandoAut *orvandoAut() const { return m_pAut; }
    QDlgProgressBarInfo *progressDialog() const { return m_pProgress; }

signals:
    void signalCloseBuildArt(bool bCommandConfirmed);
    void signalSaveBuildArt();
    void signalViewCommand(bool bEnable, QString sNameProject);
    void signalRefreshCommand();

public slots:
    void slotApplyDockCommand();
    void slotCloseDockCommand(bool ok);
    void slotElaboraMsg(const int type, const int max, const int step, const int idxDesc, const QString &desc);

private:
    QString pathFileName() const;

    // The dock lives on in the main window's dock area after its window closes.
    QPointer<QProjectChildWindow> m_pWindow;
    QPointer<QOrvandoMainWindow> m_pMainWindow;
    QOrvandoDoc *m_pWorkDoc = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    QProjectImage *m_pImage = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    std::unique_ptr<QProjectDoc> m_pPrivateProject;
    QDlgProgressBarInfo *m_pProgress = nullptr;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelpText;
};
