#pragma once
// The form of the archive and concatenation dialog: every child widget with
// its fixed size, place, icon and flags (setupUi), and its texts (retranslateUi,
// context "QDlgProjectBrowserConc"). The left half serves the concatenation
// archive and the concatenation being built, the right half the project
// archive and its preview. What the widgets do is the dialog's.

#include <QCoreApplication>
#include <QSize>

class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPreview;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QTreeView;
class QVBoxLayout;
class QWidget;

class QDlgProjectBrowserConcForm
{
public:
    static constexpr int kRows = 5;
    // The rows' widget, 4 pixels smaller than the dialog each way.
    static constexpr QSize kFormSize{1771, 821};
    static constexpr int kFormSlack = 4;
    static constexpr int kPinnedRowGap = 4;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
    // Widens the buttons and the field labels whose translated texts need
    // more than the form gives them (setupUi calls it after the texts).
    void fitTextsToLanguage();
    // Pins the buttons under the scrolling rows when the dialog is smaller
    // than the form; called as the dialog changes size.
    void fitButtonRow(QSize dialogSize);

    QVBoxLayout *frameLayout = nullptr;
    QScrollArea *scrollAreaForm = nullptr;
    QWidget *verticalLayoutWidget = nullptr;
    QVBoxLayout *vMainLayout = nullptr;
    QHBoxLayout *hLayout1 = nullptr;
    QHBoxLayout *hLayout2 = nullptr;
    QHBoxLayout *hLayout3 = nullptr;
    QHBoxLayout *hLayout4 = nullptr;
    QWidget *buttonRow = nullptr;
    bool buttonRowPinned = false;

    // row 1: the archive roots
    QGroupBox *groupBoxConcNet = nullptr;
    QComboBox *cboConcCurNet = nullptr;
    QPushButton *butConcAddNet = nullptr;
    QPushButton *butConcRemNet = nullptr;
    QGroupBox *groupBoxProjNet = nullptr;
    QComboBox *cboProjCurNet = nullptr;
    QPushButton *butProjAddNet = nullptr;
    QPushButton *butProjRemNet = nullptr;

    // row 2: information on the concatenation and on the project
    QGroupBox *groupBoxConcInfo = nullptr;
    QLabel *labConcName = nullptr;
    QLineEdit *edrConcName = nullptr;
    QLabel *labConcGauge = nullptr;
    QLineEdit *edrConcGauge = nullptr;
    QLabel *labConcDiametro = nullptr;
    QLineEdit *edrConcDiam = nullptr;
    QLineEdit *edrConcMachine = nullptr;
    QLineEdit *edrConcMachCfg = nullptr;
    QGroupBox *groupBoxInfo = nullptr;
    QLabel *labName = nullptr;
    QLineEdit *edrName = nullptr;
    QLabel *labGauge = nullptr;
    QLineEdit *edrGauge = nullptr;
    QLabel *labDiametro_2 = nullptr;
    QLineEdit *edrDiametro = nullptr;
    QLabel *labCad = nullptr;
    QLineEdit *edrCad = nullptr;
    QLabel *labAghi = nullptr;
    QLineEdit *edrAghi = nullptr;
    QLabel *labRanghi = nullptr;
    QLineEdit *edrRanghi = nullptr;
    QPushButton *butPreview = nullptr;

    // row 3: the trees, the concatenation panel and the preview stack
    QTreeView *trwBrowseConc = nullptr;
    QGroupBox *grpBoxConcatenati = nullptr;
    QTreeView *trwBrowseProj = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page0 = nullptr;
    QPreview *labPlaneCyl = nullptr;
    QWidget *page1 = nullptr;
    QTableWidget *tbwBrowsePrev = nullptr;

    // the concatenation panel
    QCheckBox *ckBoxCntPzMac = nullptr;
    QGroupBox *grpBox1Generale = nullptr;
    QCheckBox *ckBoxGen = nullptr;
    QLabel *lbGen1 = nullptr;
    QLineEdit *lineEditGen = nullptr;
    QLabel *lbGen2 = nullptr;
    QComboBox *cboGen = nullptr;
    QGroupBox *grpBox2Cesta = nullptr;
    QCheckBox *ckBoxBag1 = nullptr;
    QLabel *labBag1 = nullptr;
    QLineEdit *lineEditBag = nullptr;
    QLabel *labBag2 = nullptr;
    QComboBox *cboBag1 = nullptr;
    QCheckBox *ckBoxBag2 = nullptr;
    QLabel *labBag3 = nullptr;
    QComboBox *cboBag2 = nullptr;
    QGroupBox *grpBox3Codificati = nullptr;
    QLabel *lbTitle1 = nullptr;
    QLabel *lbTitle2 = nullptr;
    QLabel *lbTitle3 = nullptr;
    QLabel *lbTitle4 = nullptr;
    QLabel *lbNum[kRows] = {};
    QLineEdit *leArt[kRows] = {};
    QLineEdit *lePrg[kRows] = {};
    QCheckBox *ckBoxMgl[kRows] = {};
    QCheckBox *ckBoxAli[kRows] = {};

    // row 4: the buttons
    QPushButton *butHelp = nullptr;
    QPushButton *butFolder = nullptr;
    QPushButton *butRename = nullptr;
    QPushButton *butCancel = nullptr;
    QPushButton *butCodifyHdd = nullptr;
    QPushButton *butCodifyMac = nullptr;
    QPushButton *butCodifyUsb = nullptr;
    QPushButton *butSaveConc = nullptr;
    QPushButton *butConcClr = nullptr;
    QPushButton *butNewConc = nullptr;
    QPushButton *butExit = nullptr;
};
