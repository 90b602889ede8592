#pragma once
// "Importa Disegno": where the drawing comes from, another project or a
// picture file. Ends with 1 for either source (kept in chosenSource) or 0
// for Exit.

#include <QDialog>
#include <QString>

class QKeyEvent;
class QOrvandoHelp;
class QPushButton;

class QDlgImport : public QDialog
{
    Q_OBJECT

public:
    enum eSource { eSourceProject = 1, eSourceFile = 2 };

    explicit QDlgImport(QWidget *parent = nullptr);
    ~QDlgImport() override;

    // Runs the dialog modally, or through its test hook when one is set.
    int exec() override;

    // Written only by the two source buttons; read after exec() returned 1.
    int chosenSource = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onButImportProjClicked();
    void onButImportFileClicked();
    void onButExitClicked();
    void onButHelpClicked();

private:
    void placeButtons();

    QPushButton *butImportProj = nullptr;
    QPushButton *butImportFile = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butExit = nullptr;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
};
