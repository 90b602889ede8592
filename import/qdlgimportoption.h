#pragma once
// "Opzioni per l'importazione": the size at which a whole picture is placed
// into the drawing, either a size the user types (optionally keeping the
// source's proportions) or the drawing's size in needles and ranks, in
// needles only or in ranks only. The dialog only collects the choice; the
// caller reads the public results after exec() returned 1 and scales.
//
// OK refuses (with a message, the dialog stays open) a size that no picture
// can have: 0 or less in either direction, or beyond the import's limits
// (ImportLimits).

#include <QDialog>
#include <QSize>
#include <QString>

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QOrvandoHelp;
class QPushButton;
class QRadioButton;

class QDlgImportOption : public QDialog
{
    Q_OBJECT

public:
    // Adapted kinds.
    enum eAdaptKind { eAdaptAll = 1, eAdaptNeedles = 2, eAdaptRanks = 3 };
    // Bits of the result word the callers keep (sizeFlags()).
    enum eSizeFlag {
        eSizeOption = 0x1,
        eSizeUser = 0x10,
        eSizeKeepProportions = 0x20,
        eSizeAdapted = 0x100,
        eSizeAdaptAll = 0x200,
        eSizeAdaptNeedles = 0x400,
        eSizeAdaptRanks = 0x800,
        eSizeArea = 0x2
    };

    QDlgImportOption(int srcNeedles, int srcRanks, int docNeedles, int docRanks, QWidget *parent = nullptr);
    ~QDlgImportOption() override;

    // Runs the dialog modally, or through its test hook when one is set.
    int exec() override;

    // Results, written by OK: userDim says which of the two groups counts.
    bool userDim = true;
    bool keepProportions = true;  // user size only
    int userNeedles = 0;          // user size only
    int userRanks = 0;            // user size only
    int adaptKind = eAdaptAll;    // adapted size only

    // The result word of the choice made: 0x11 or 0x31 for a user size;
    // 0x301, 0x501, 0x901 for the adapted kinds (0x101 for any other kind).
    int sizeFlags() const;
    // The size a picture is scaled to for a result word: the user's size
    // (0x10), the drawing's (0x200), the drawing's needles and the picture's
    // ranks (0x400), the picture's needles and the drawing's ranks (0x800),
    // tested in that order; the picture's own size for any other word.
    static QSize targetSize(int sizeFlags, QSize picture, QSize user, QSize document);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void onButHelpClicked();
    void onButOkClicked();
    void onButExitClicked();
    void onRadUserDimClicked();
    void onRadAdattaDimClicked();
    void onUserAghiTextChanged(const QString &text);
    void onUserRanghiTextChanged(const QString &text);
    void onClickdProporzioni();
    void onRadAdattaTuttoClicked();
    void onRadAdattaAghiClicked();
    void onRadAdattaRanghiClicked();

private:
    void setupUi();
    void retranslateUi();
    void setUserGroupEnabled(bool on);
    // The size the choice on screen gives.
    QSize chosenSize() const;
    static qint64 valueOf(const QLineEdit *edit);

    QLabel *labSrcDisegno = nullptr;
    QLabel *labSrcAghiTitle = nullptr;
    QLabel *labSrcAghiValue = nullptr;
    QLabel *labSrcRanghiTitle = nullptr;
    QLabel *labSrcRanghiValue = nullptr;
    QFrame *line1 = nullptr;
    QRadioButton *radUserDim = nullptr;
    QCheckBox *chkProporzioni = nullptr;
    QLabel *labUserAghiTitle = nullptr;
    QLineEdit *ediUserAghiValue = nullptr;
    QLabel *labUserRanghiTitle = nullptr;
    QLineEdit *ediUserRanghiValue = nullptr;
    QFrame *line2 = nullptr;
    QRadioButton *radAdattaDim = nullptr;
    QRadioButton *radAdattaTutto = nullptr;
    QRadioButton *radAdattaAghi = nullptr;
    QRadioButton *radAdattaRanghi = nullptr;
    QLabel *labAdattaAghiTitle = nullptr;
    QLabel *labDstAghiValue = nullptr;
    QLabel *labAdattaRanghiTitle = nullptr;
    QLabel *labDstRanghiValue = nullptr;
    QFrame *line_3 = nullptr;
    QPushButton *butHelp = nullptr;
    QPushButton *butOk = nullptr;
    QPushButton *butExit = nullptr;

    int m_nSrcNeedles = 0;
    int m_nSrcRanks = 0;
    int m_nDocNeedles = 0;
    int m_nDocRanks = 0;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;
};
