#pragma once
// The "Inserisci/Elimina Ranghi" dialog of the rank tool. It only collects
// what the user wants: insertion or deletion, the ranks above and below the
// clicked rank, and for an insertion whether the new ranks copy the clicked
// one. Every count must be a multiple of the feeds; a deletion stays within
// the free ranks the drawing view counted around the click.

#include <QDialog>
#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QIntValidator;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QOrvandoHelp;
class QPushButton;
class QRadioButton;

class QDlgGrhOptChangeDim : public QDialog
{
    Q_OBJECT

public:
    // mode: 0 exit, 1 insert, 2 delete; the three places belong to the caller.
    QDlgGrhOptChangeDim(int *mode, int *ranksUp, int *ranksDown, int feeds, bool lockKeepColors, int freeUp,
                        int freeDown, QWidget *parent = nullptr);
    ~QDlgGrhOptChangeDim() override;

    // Runs the dialog modally, or through the test hook when one is set.
    int exec() override;

    // The keep-colours choice, read by the caller after exec().
    bool keepRankColors = true;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onButHelpClicked();
    void onButOkClicked();
    void onButExitClicked();
    void onRadioInsClicked();
    void onRadioDelClicked();
    void onChkKeepRankColorsClicked();
    void onTextChangedInsUp(const QString &text);
    void onTextChangedInsDw(const QString &text);
    void onTextChangedDelUp(const QString &text);
    void onTextChangedDelDw(const QString &text);
    void onTextChanged(const QString &text = QString());

private:
    void setupUi();
    void retranslateUi();
    // Empties the partner of a field that got a count, without its slot.
    static void clearPartner(const QString &text, QLineEdit *partner);
    static int valueOf(const QLineEdit *edit);

    // Form
    QGroupBox *groupBoxIns = nullptr;
    QLabel *lbInsertUp = nullptr;
    QLabel *lbInsertDw = nullptr;
    QLineEdit *LineEditInsertUp = nullptr;
    QLineEdit *LineEditInsertDw = nullptr;
    QFrame *line = nullptr;
    QGroupBox *groupBoxDel = nullptr;
    QLabel *iconDelUp = nullptr;
    QLabel *iconDelDn = nullptr;
    QLineEdit *LineEditDeleteUp = nullptr;
    QLineEdit *LineEditDeleteDw = nullptr;
    QLabel *labDelTxt1Up = nullptr;
    QLabel *labDelTxt1Dn = nullptr;
    QLabel *labDelLimitUp = nullptr;
    QLabel *labDelLimitDn = nullptr;
    QLabel *labDelTxt2Up = nullptr;
    QLabel *labDelTxt2Dn = nullptr;
    QFrame *lineDel = nullptr;
    QRadioButton *radioInsert = nullptr;
    QRadioButton *radioDelete = nullptr;
    QCheckBox *chkKeepRankColors = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butOk = nullptr;
    QPushButton *butExit = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_4 = nullptr;

    int *m_pMode = nullptr;
    int *m_pUp = nullptr;
    int *m_pDown = nullptr;
    int m_nFeeds = 1;
    bool m_bLockKeepColors = false;
    int m_nFreeUp = 0;
    int m_nFreeDown = 0;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
};
