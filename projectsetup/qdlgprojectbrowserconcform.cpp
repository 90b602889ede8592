/*
 * Builds the archive and concatenation dialog's widget tree at fixed pixel sizes and adapts it to
 * language and screen. setupUi creates the widgets, then sets the texts, then widens what the
 * texts overflow, and last hands the finished form to the scroll area; the measuring step depends
 * on that order. Inside the group boxes children stand at absolute coordinates, while nested box
 * layouts place the boxes, trees and stack in rows. Afterwards fitButtonRow moves the button row
 * between the form's own layout and the dialog's outer one, with buttonRowPinned recording which
 * of the two holds it. No signals are connected here.
 */
#include "qdlgprojectbrowserconcform.h"

#include "qorvexticonbutton.h"
#include "qorvextmodal.h"
#include "qpreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Prefix in Qt's resource system; formIcon appends a bare file name to it, so it has to keep its
// closing slash.
const char kFormResources[] = ":/Orvando/Resources/";

// "Orvando.PNG" becomes ":/Orvando/Resources/Orvando.PNG". Resource paths are case sensitive, so
// the name must match the resource entry exactly, capitals of the extension included.
QIcon formIcon(const char *file)
{
    return QOrvExtModal::resourceIcon(QLatin1String(kFormResources) + QLatin1String(file));
}

// Creates a widget and names it in one step. With a null parent the caller holds the widget until
// a container adopts it: the pages go to the stacked widget, the rows' widget to the scroll area.
template <class W>
W *formMake(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The geometry is in the parent's own coordinates and no layout manages it, so the widget stays
// put when the parent is resized. A change to one number here may need its neighbours moved by
// hand.
template <class W>
W *formPlaced(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    W *w = formMake<W>(parent, name);
    w->setGeometry(x, y, width, height);
    return w;
}

// Right alignment sets the text against the field that follows. fitTextsToLanguage counts on it
// when it moves the label's left edge and leaves the right edge where it is.
QLabel *formFieldLabel(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    auto *l = formPlaced<QLabel>(parent, name, x, y, width, height);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A field for display: the user can select and copy its text but not type in it, while setText
// from code still works.
QLineEdit *formReadOnlyField(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    auto *e = formPlaced<QLineEdit>(parent, name, x, y, width, height);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    return e;
}

// Numbers the widgets of the repeated rows: base "leArt" with n = 1 gives "leArt1".
QString formObjectName(const char *base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

} // namespace

// Expects a dialog without a layout, since it installs its own. The pointers it fills in are used
// unchecked by the other methods, so it has to run before any of them.
void QDlgProjectBrowserConcForm::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("QDlgProjectBrowserConc"));
    // This size, also the maximum, is kFormSize plus kFormSlack: 1771 + 4 = 1775 and 821 + 4 =
    // 825. fitButtonRow compares against the same sums, so a change to one needs the other; a
    // smaller maximum here would keep the button row pinned for good.
    dialog->resize(1775, 825);
    dialog->setMaximumSize(1775, 825);
    dialog->setWindowIcon(formIcon("Orvando.PNG"));

    // The form keeps its size; a screen smaller than the dialog shows it in
    // a scroll area (the dialog is made no larger than the screen's free
    // area when it opens), with the buttons pinned under it (fitButtonRow).
    frameLayout = new QVBoxLayout(dialog);
    // With no margins the scroll area reaches the dialog's edges. The spacing shows once the
    // button row joins this layout as a second widget; fitButtonRow then adds the same gap beneath
    // it.
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(kPinnedRowGap);
    scrollAreaForm = formMake<QScrollArea>(dialog, "scrollAreaForm");
    // Without a frame the viewport gets the full 1775 by 825 pixels, so the 1771 by 821 form fits
    // and no scroll bars appear at full size.
    scrollAreaForm->setFrameShape(QFrame::NoFrame);
    frameLayout->addWidget(scrollAreaForm);
    // Has no parent until setWidget at the end of this method gives it to the scroll area, which
    // then owns it and, through it, the rows inside.
    verticalLayoutWidget = formMake<QWidget>(nullptr, "verticalLayoutWidget");
    // A scroll area leaves its widget's size alone by default, so this fixed size is what makes
    // scroll bars appear on a smaller dialog. fitButtonRow changes it when the buttons move out.
    verticalLayoutWidget->setFixedSize(kFormSize);
    vMainLayout = new QVBoxLayout(verticalLayoutWidget);
    vMainLayout->setObjectName(QStringLiteral("vMainLayout"));
    vMainLayout->setSpacing(4);
    vMainLayout->setContentsMargins(0, 0, 0, 0);
    // Parent for the widgets of the first three rows and for the button row itself; it is pointed
    // at buttonRow further down, before the buttons are made.
    QWidget *top = verticalLayoutWidget;

    // ---- row 1
    hLayout1 = new QHBoxLayout();
    hLayout1->setObjectName(QStringLiteral("hLayout1"));
    hLayout1->setSpacing(0);
    hLayout1->setContentsMargins(-1, -1, -1, 0); // -1: the style's default
    groupBoxConcNet = formMake<QGroupBox>(top, "groupBoxConcNet");
    groupBoxConcNet->setMinimumSize(0, 45);
    groupBoxConcNet->setMaximumSize(830, 40);
    groupBoxConcNet->setAlignment(Qt::AlignCenter);
    // Coordinates are relative to the group box, and y = 15 leaves room for its title. The two
    // buttons touch: the first runs from 535 to 675, where the second starts.
    cboConcCurNet = formPlaced<QComboBox>(groupBoxConcNet, "cboConcCurNet", 0, 15, 530, 25);
    cboConcCurNet->setEditable(false);
    butConcAddNet = formPlaced<QPushButton>(groupBoxConcNet, "butConcAddNet", 535, 15, 140, 25);
    butConcRemNet = formPlaced<QPushButton>(groupBoxConcNet, "butConcRemNet", 675, 15, 140, 25);
    hLayout1->addWidget(groupBoxConcNet);
    groupBoxProjNet = formMake<QGroupBox>(top, "groupBoxProjNet");
    groupBoxProjNet->setMinimumSize(0, 45);
    groupBoxProjNet->setMaximumSize(930, 40);
    groupBoxProjNet->setAlignment(Qt::AlignCenter);
    cboProjCurNet = formPlaced<QComboBox>(groupBoxProjNet, "cboProjCurNet", 0, 15, 537, 25);
    cboProjCurNet->setEditable(false);
    butProjAddNet = formPlaced<QPushButton>(groupBoxProjNet, "butProjAddNet", 570, 15, 170, 25);
    butProjRemNet = formPlaced<QPushButton>(groupBoxProjNet, "butProjRemNet", 745, 15, 170, 25);
    hLayout1->addWidget(groupBoxProjNet);
    vMainLayout->addLayout(hLayout1);

    // ---- row 2
    hLayout2 = new QHBoxLayout();
    hLayout2->setObjectName(QStringLiteral("hLayout2"));
    hLayout2->setSpacing(0);
    hLayout2->setContentsMargins(0, 0, 0, 0);
    groupBoxConcInfo = formMake<QGroupBox>(top, "groupBoxConcInfo");
    groupBoxConcInfo->setMinimumSize(796, 45);
    // 16777215 is Qt's largest widget size, so the width has no limit and this box can take what
    // the project box leaves: 1771 - 920 = 851 pixels, above its minimum of 796.
    groupBoxConcInfo->setMaximumSize(16777215, 813);
    groupBoxConcInfo->setAlignment(Qt::AlignLeft);
    // Labels and fields are siblings in the same box. fitTextsToLanguage relies on this, as it
    // looks among a label's siblings for the widget that limits its growth.
    labConcName = formFieldLabel(groupBoxConcInfo, "labConcName", 10, 10, 50, 25);
    edrConcName = formReadOnlyField(groupBoxConcInfo, "edrConcName", 60, 15, 281, 25);
    labConcGauge = formFieldLabel(groupBoxConcInfo, "labConcGauge", 360, 15, 50, 25);
    edrConcGauge = formReadOnlyField(groupBoxConcInfo, "edrConcGauge", 415, 15, 50, 25);
    labConcDiametro = formFieldLabel(groupBoxConcInfo, "labConcDiametro", 530, 15, 61, 25);
    edrConcDiam = formReadOnlyField(groupBoxConcInfo, "edrConcDiam", 595, 15, 50, 25);
    edrConcMachine = formReadOnlyField(groupBoxConcInfo, "edrConcMachine", 650, 15, 61, 25);
    edrConcMachCfg = formReadOnlyField(groupBoxConcInfo, "edrConcMachCfg", 715, 15, 61, 25);
    hLayout2->addWidget(groupBoxConcInfo);
    groupBoxInfo = formMake<QGroupBox>(top, "groupBoxInfo");
    groupBoxInfo->setMinimumSize(0, 45);
    groupBoxInfo->setMaximumSize(920, 45);
    groupBoxInfo->setAlignment(Qt::AlignLeft);
    labName = formFieldLabel(groupBoxInfo, "labName", 5, 15, 50, 25);
    edrName = formReadOnlyField(groupBoxInfo, "edrName", 55, 15, 221, 25);
    labGauge = formFieldLabel(groupBoxInfo, "labGauge", 285, 15, 50, 25);
    edrGauge = formReadOnlyField(groupBoxInfo, "edrGauge", 335, 15, 50, 25);
    labDiametro_2 = formFieldLabel(groupBoxInfo, "labDiametro_2", 395, 15, 61, 25);
    edrDiametro = formReadOnlyField(groupBoxInfo, "edrDiametro", 460, 15, 50, 25);
    labCad = formFieldLabel(groupBoxInfo, "labCad", 535, 15, 50, 25);
    edrCad = formReadOnlyField(groupBoxInfo, "edrCad", 585, 15, 50, 25);
    labAghi = formFieldLabel(groupBoxInfo, "labAghi", 650, 15, 50, 25);
    edrAghi = formReadOnlyField(groupBoxInfo, "edrAghi", 700, 15, 50, 25);
    labRanghi = formFieldLabel(groupBoxInfo, "labRanghi", 765, 15, 50, 25);
    edrRanghi = formReadOnlyField(groupBoxInfo, "edrRanghi", 815, 15, 50, 25);
    // Ends at 875 + 40 = 915, inside the box's maximum width of 920, and at 5 + 40 = 45, the box's
    // full height. It is checkable, so it keeps an on or off state between clicks.
    butPreview = formPlaced<QPushButton>(groupBoxInfo, "butPreview", 875, 5, 40, 40);
    butPreview->setFixedSize(40, 40);
    butPreview->setFlat(true);
    butPreview->setCheckable(true);
    butPreview->setChecked(false);
    butPreview->setIcon(formIcon("ButAnteprima.png"));
    butPreview->setIconSize(QSize(32, 32));
    hLayout2->addWidget(groupBoxInfo);
    // The project information takes its whole width (its last button sits
    // at its right end); the concatenation information the rest.
    hLayout2->setStretch(1, 1);
    vMainLayout->addLayout(hLayout2);

    // ---- row 3
    hLayout3 = new QHBoxLayout();
    hLayout3->setObjectName(QStringLiteral("hLayout3"));
    hLayout3->setSpacing(1);
    hLayout3->setContentsMargins(0, 0, 0, 0);
    // The four parts of this row take 530 + 300 + 530 + 400 pixels plus three gaps of 1, which
    // makes 1763 of the form's 1771. Widening one by more than 8 pixels means narrowing another.
    trwBrowseConc = formMake<QTreeView>(top, "trwBrowseConc");
    trwBrowseConc->setFixedSize(530, 670);
    hLayout3->addWidget(trwBrowseConc);

    grpBoxConcatenati = formMake<QGroupBox>(top, "grpBoxConcatenati");
    grpBoxConcatenati->setMinimumSize(300, 380);
    grpBoxConcatenati->setMaximumSize(300, 670);
    grpBoxConcatenati->setFlat(false);
    grpBoxConcatenati->setAlignment(Qt::AlignCenter);
    ckBoxCntPzMac = formPlaced<QCheckBox>(grpBoxConcatenati, "ckBoxCntPzMac", 15, 50, 265, 17);
    // The three inner boxes are stacked by hand: this one ends at 90 + 146 = 236, the next runs
    // from 240 to 415, and the last from 415 to 666, within the panel's 670. Changing one height
    // means shifting the boxes below it.
    grpBox1Generale = formPlaced<QGroupBox>(grpBoxConcatenati, "grpBox1Generale", 5, 90, 290, 146);
    grpBox1Generale->setAlignment(Qt::AlignLeft);
    ckBoxGen = formPlaced<QCheckBox>(grpBox1Generale, "ckBoxGen", 10, 35, 155, 21);
    lbGen1 = formPlaced<QLabel>(grpBox1Generale, "lbGen1", 10, 85, 80, 21);
    lineEditGen = formPlaced<QLineEdit>(grpBox1Generale, "lineEditGen", 95, 85, 50, 21);
    lineEditGen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbGen2 = formPlaced<QLabel>(grpBox1Generale, "lbGen2", 150, 85, 80, 21);
    cboGen = formPlaced<QComboBox>(grpBox1Generale, "cboGen", 235, 85, 41, 21);
    cboGen->setMaxVisibleItems(3);
    // A pixel shorter than 176, so that it ends where the rows' box begins
    // instead of under it.
    grpBox2Cesta = formPlaced<QGroupBox>(grpBoxConcatenati, "grpBox2Cesta", 5, 240, 290, 175);
    grpBox2Cesta->setAlignment(Qt::AlignCenter);
    ckBoxBag1 = formPlaced<QCheckBox>(grpBox2Cesta, "ckBoxBag1", 10, 25, 150, 21);
    labBag1 = formPlaced<QLabel>(grpBox2Cesta, "labBag1", 10, 60, 80, 21);
    lineEditBag = formPlaced<QLineEdit>(grpBox2Cesta, "lineEditBag", 95, 60, 50, 21);
    lineEditBag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labBag2 = formPlaced<QLabel>(grpBox2Cesta, "labBag2", 150, 60, 80, 21);
    cboBag1 = formPlaced<QComboBox>(grpBox2Cesta, "cboBag1", 235, 60, 41, 21);
    cboBag1->setMaxVisibleItems(3);
    ckBoxBag2 = formPlaced<QCheckBox>(grpBox2Cesta, "ckBoxBag2", 10, 120, 131, 21);
    labBag3 = formPlaced<QLabel>(grpBox2Cesta, "labBag3", 150, 120, 80, 21);
    cboBag2 = formPlaced<QComboBox>(grpBox2Cesta, "cboBag2", 235, 120, 41, 21);
    cboBag2->setMaxVisibleItems(3);
    grpBox3Codificati = formPlaced<QGroupBox>(grpBoxConcatenati, "grpBox3Codificati", 5, 415, 290, 251);
    grpBox3Codificati->setAlignment(Qt::AlignLeft);
    lbTitle1 = formPlaced<QLabel>(grpBox3Codificati, "lbTitle1", 20, 15, 146, 16);
    lbTitle2 = formPlaced<QLabel>(grpBox3Codificati, "lbTitle2", 175, 15, 106, 16);
    lbTitle3 = formPlaced<QLabel>(grpBox3Codificati, "lbTitle3", 260, 15, 20, 20);
    lbTitle4 = formPlaced<QLabel>(grpBox3Codificati, "lbTitle4", 280, 15, 20, 20);
    for (QLabel *l : {lbTitle1, lbTitle2, lbTitle3, lbTitle4})
        l->setFrameShape(QFrame::NoFrame);
    // One pass per row, index i from 0 while object names and the printed numbers start at 1. Rows
    // are 35 pixels apart: i = 0 gives y = 40, i = 4 gives y = 180, ending at 205 of the box's
    // 251. A sixth row would end at 240 and still fit; a seventh would not.
    for (int i = 0; i < kRows; ++i) {
        const int y = 40 + 35 * i;
        // From the fourth row on the check boxes sit 5 pixels lower than the row: i = 3 gives y =
        // 145 and yBox = 150, while i = 2 gives 110 for both.
        const int yBox = i >= 3 ? y + 5 : y;
        const int n = i + 1;
        lbNum[i] = new QLabel(grpBox3Codificati);
        lbNum[i]->setObjectName(formObjectName("lbNum", n));
        lbNum[i]->setGeometry(0, y, 20, 20);
        lbNum[i]->setFrameShape(QFrame::NoFrame);
        lbNum[i]->setAlignment(Qt::AlignCenter);
        // The article field is read-only, so its text has to come from code; the lePrg field
        // beside it can be typed in.
        leArt[i] = new QLineEdit(grpBox3Codificati);
        leArt[i]->setObjectName(formObjectName("leArt", n));
        leArt[i]->setGeometry(20, y, 146, 25);
        leArt[i]->setReadOnly(true);
        lePrg[i] = new QLineEdit(grpBox3Codificati);
        lePrg[i]->setObjectName(formObjectName("lePrg", n));
        lePrg[i]->setGeometry(170, y, 85, 25);
        lePrg[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ckBoxMgl[i] = new QCheckBox(grpBox3Codificati);
        ckBoxMgl[i]->setObjectName(formObjectName("ckBoxMgl", n));
        ckBoxMgl[i]->setGeometry(260, yBox, 20, 20);
        ckBoxAli[i] = new QCheckBox(grpBox3Codificati);
        ckBoxAli[i]->setObjectName(formObjectName("ckBoxAli", n));
        ckBoxAli[i]->setGeometry(275, yBox, 20, 20);
    }
    hLayout3->addWidget(grpBoxConcatenati);

    trwBrowseProj = formMake<QTreeView>(top, "trwBrowseProj");
    trwBrowseProj->setMinimumSize(530, 570);
    trwBrowseProj->setMaximumSize(530, 670);
    hLayout3->addWidget(trwBrowseProj);

    stackedWidget = formMake<QStackedWidget>(top, "stackedWidget");
    // No frame of its own: its pages are as large as it is and draw their
    // own (a frame would push them a pixel out on the right and below,
    // cutting the preview's frame there).
    stackedWidget->setFixedSize(400, 670);
    // Pages are numbered in the order of addWidget: the preview becomes index 0 and the table
    // index 1. Code that switches pages by number depends on this order. Made without a parent,
    // each page passes to the stacked widget when added.
    page0 = formMake<QWidget>(nullptr, "page0");
    page0->setMinimumSize(400, 330);
    page0->setMaximumSize(400, 670);
    labPlaneCyl = formPlaced<QPreview>(page0, "labPlaneCyl", 0, 0, 400, 670);
    labPlaneCyl->setFixedSize(400, 670);
    labPlaneCyl->setFrameShape(QFrame::Box);
    labPlaneCyl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    stackedWidget->addWidget(page0);
    page1 = formMake<QWidget>(nullptr, "page1");
    page1->setFixedSize(400, 670);
    tbwBrowsePrev = formPlaced<QTableWidget>(page1, "tbwBrowsePrev", 0, 0, 400, 670);
    tbwBrowsePrev->setFixedSize(400, 670);
    {
        // Applies to the table alone, so its text does not follow the dialog's font. The family is
        // a Windows name; where it does not exist Qt picks a substitute.
        QFont f(QStringLiteral("MS Shell Dlg 2"));
        f.setPointSize(8);
        tbwBrowsePrev->setFont(f);
    }
    // With both headers hidden the cells have the whole 400 by 670 area, and the user has no
    // header to drag or click for resizing columns or selecting them.
    tbwBrowsePrev->horizontalHeader()->setVisible(false);
    tbwBrowsePrev->verticalHeader()->setVisible(false);
    stackedWidget->addWidget(page1);
    hLayout3->addWidget(stackedWidget);
    vMainLayout->addLayout(hLayout3);

    // ---- row 4, in a widget of its own so that it can be pinned under
    // the scrolling rows; laid out in the form it stands as a row would.
    buttonRow = formMake<QWidget>(top, "buttonRow");
    // A fixed vertical policy holds the row at its size hint in both layouts, so that when pinned
    // the scroll area, not the buttons, takes the remaining height.
    buttonRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    hLayout4 = new QHBoxLayout(buttonRow);
    hLayout4->setObjectName(QStringLiteral("hLayout4"));
    hLayout4->setSpacing(5);
    // What the style's default comes to above and below a nested row.
    hLayout4->setContentsMargins(4, 0, 4, 0);
    // From here on the buttons become children of the row's widget and travel with it when
    // fitButtonRow moves it to another parent.
    top = buttonRow;
    const QSize icon32(32, 32), icon64(64, 32);
    butHelp = QOrvExtIconButton::make(top, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), icon32);
    // Unlike the other buttons this one gets an upper bound, not a fixed size, and
    // fitTextsToLanguage leaves it out, so a longer translation cannot take it past 72 pixels.
    butHelp->setMaximumSize(72, 36);
    butFolder = QOrvExtIconButton::make(top, QStringLiteral("butFolder"), QString(), icon64);
    butRename = QOrvExtIconButton::make(top, QStringLiteral("butRename"), QString(), icon64);
    butCancel = QOrvExtIconButton::make(top, QStringLiteral("butCancel"), QString(), icon64);
    butCodifyHdd =
        QOrvExtIconButton::make(top, QStringLiteral("butCodifyHdd"), QStringLiteral("codingHdd.png"), icon32);
    butCodifyMac =
        QOrvExtIconButton::make(top, QStringLiteral("butCodifyMac"), QStringLiteral("codingMac.png"), icon32);
    butCodifyUsb =
        QOrvExtIconButton::make(top, QStringLiteral("butCodifyUsb"), QStringLiteral("codingUsb.png"), icon32);
    butSaveConc = QOrvExtIconButton::make(top, QStringLiteral("butSaveConc"), QStringLiteral("ButSave.png"), icon64);
    // setFixedSize also resizes a widget at once, so fitTextsToLanguage can read 68 or 72 from
    // width() before the dialog has ever been laid out.
    for (QPushButton *b : {butFolder, butRename, butCancel, butCodifyHdd, butCodifyMac, butCodifyUsb, butSaveConc})
        b->setFixedSize(68, 36);
    butConcClr = QOrvExtIconButton::make(top, QStringLiteral("butConcClr"), QStringLiteral("ButElimina.png"), icon32);
    butNewConc = QOrvExtIconButton::make(top, QStringLiteral("butNewConc"), QStringLiteral("new.png"), icon32);
    butExit = QOrvExtIconButton::make(top, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), icon32);
    for (QPushButton *b : {butConcClr, butNewConc, butExit})
        b->setFixedSize(72, 36);
    // The order of this list is the order on screen from left to right. The widths come to 72 + 7
    // * 68 + 3 * 72 = 764 pixels, well short of the form's 1771, which leaves room for buttons
    // that grow with their texts.
    for (QPushButton *b : {butHelp, butFolder, butRename, butCancel, butCodifyHdd, butCodifyMac, butCodifyUsb,
                           butSaveConc, butConcClr, butNewConc, butExit})
        hLayout4->addWidget(b);
    // Takes the spare width at the right end, so the buttons stay together on the left instead of
    // being spread over the row. The layout owns the item.
    hLayout4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vMainLayout->addWidget(buttonRow);

    // Texts come before the fitting, which measures the text each widget holds; in the other order
    // it would measure empty labels and widen nothing.
    retranslateUi(dialog);
    fitTextsToLanguage();
    // Starts on the table page; the preview is page 0.
    stackedWidget->setCurrentIndex(1);
    // Done last, when the form has its layout and all its children: the scroll area takes
    // ownership here and shows the widget at the size fixed above.
    scrollAreaForm->setWidget(verticalLayoutWidget);
}

// Works from the current geometry and can widen but not narrow. After a change of language at run
// time it would have to be called again, following retranslateUi, and widths gained for a longer
// language would remain for a shorter one.
void QDlgProjectBrowserConcForm::fitTextsToLanguage()
{
    // A button keeps the form's width unless its text needs more.
    for (QPushButton *b : {butFolder, butRename, butCancel, butConcClr, butNewConc, butExit})
        b->setFixedWidth(qMax(b->width(), QOrvExtModal::widthForContents(b)));
    // A field's label likewise: it then grows to the left, its text staying
    // against its field, short of the widget before it.
    for (QLabel *label : {labConcName, labConcGauge, labConcDiametro, labName, labGauge, labDiametro_2, labCad,
                          labAghi, labRanghi}) {
        // QRect::right() is left + width - 1, the last pixel inside, which is why 1 is added
        // wherever the edge is used below.
        const QRect place = label->geometry();
        // Two pixels are added to the measured text so that it does not fill the label edge to
        // edge.
        const int need = label->fontMetrics().horizontalAdvance(label->text()) + 2;
        if (need <= place.width())
            continue;
        // Zero is the group box's left edge, the bound when nothing stands before the label.
        // labConcName, at x = 10 and 50 wide, can therefore grow to 60 pixels at most.
        int limit = 0;
        // Finds the rightmost sibling before the label. A widget counts if it ends left of the
        // label's middle, so a slight overlap still counts, and if it shares at least one pixel
        // row with the label. Three is added because right() is the widget's last pixel, which
        // leaves two pixels free between them.
        for (QObject *o : label->parentWidget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && w != label && w->geometry().right() < place.left() + place.width() / 2
                && w->y() <= place.bottom() && w->geometry().bottom() >= place.top())
                limit = qMax(limit, w->geometry().right() + 3);
        }
        // For labConcGauge (x = 360, width 50) right() + 1 is 410, and edrConcName before it ends
        // at 340, so limit is 343. A need of 60 gives left = 350 and the full width; a need of 70
        // would give 340, so 343 wins and the label stops at 67 pixels, cutting the text a little.
        const int left = qMax(limit, place.right() + 1 - need);
        label->setGeometry(left, place.y(), place.right() + 1 - left, place.height());
    }
}

// Takes the dialog's size, not the viewport's. At 1775 by 825 the row belongs to the form; one
// pixel less either way, such as 1774 by 825, pins it. The setupUi widgets must exist, and a call
// that changes nothing costs two comparisons, so it suits a resize handler.
void QDlgProjectBrowserConcForm::fitButtonRow(QSize dialogSize)
{
    // Where the dialog shows the whole form, the buttons are its fourth
    // row; where it is smaller, they stand under the scrolling rows, whole
    // and where a click finds them without scrolling.
    const bool pin = dialogSize.width() < kFormSize.width() + kFormSlack
                     || dialogSize.height() < kFormSize.height() + kFormSlack;
    // Besides saving work, this protects the branches below, which assume the row is in the other
    // layout. Unpinning a row that was not pinned would take the scroll area's item out of
    // frameLayout instead of the gap.
    if (pin == buttonRowPinned)
        return;
    buttonRowPinned = pin;
    if (pin) {
        // The row leaves its old layout before joining the new one. Adding it to frameLayout also
        // makes the dialog its parent, so it no longer scrolls with the form.
        vMainLayout->removeWidget(buttonRow);
        frameLayout->addWidget(buttonRow);
        frameLayout->addSpacing(kPinnedRowGap);
        // Shortens the form by the row and the one spacing that went with it, so the first three
        // rows keep their height. With a hint of 36 that is 821 - 36 - 4 = 781; left at 821, the
        // form would scroll over an empty strip.
        verticalLayoutWidget->setFixedSize(kFormSize.width(), kFormSize.height() - buttonRow->sizeHint().height()
                                                                  - vMainLayout->spacing());
    } else {
        frameLayout->removeWidget(buttonRow);
        // Once the row is out, the gap added when pinning is the last item in the layout. takeAt
        // hands it to the caller, so it is deleted here; left in place, one more gap would pile up
        // with each change.
        delete frameLayout->takeAt(frameLayout->count() - 1); // the gap under the row
        // Appended at the end, it becomes the fourth row again and a child of the form, which then
        // returns to its full height.
        vMainLayout->addWidget(buttonRow);
        verticalLayoutWidget->setFixedSize(kFormSize);
    }
}

// The Italian source strings are the lookup keys and are shown as they are when no translation is
// loaded. Spaces and line breaks belong to the key, so altering even a trailing blank in "Help  "
// detaches existing translations. It does not widen anything itself; setupUi calls
// fitTextsToLanguage afterwards.
void QDlgProjectBrowserConcForm::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QStringLiteral("QDlgProjectBrowserConc"));
    groupBoxConcNet->setTitle(
        QCoreApplication::translate("QDlgProjectBrowserConc", "Archivio corrente dei concatenati"));
    butConcAddNet->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Aggiungi percorso"));
    butConcRemNet->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Rimuovi percorso"));
    groupBoxProjNet->setTitle(QCoreApplication::translate("QDlgProjectBrowserConc", "Archivio corrente dei progetti"));
    butProjAddNet->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Aggiungi percorso"));
    butProjRemNet->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Rimuovi percorso"));
    groupBoxConcInfo->setTitle(
        QCoreApplication::translate("QDlgProjectBrowserConc", "Informazioni sui file concatenati"));
    labConcName->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Nome:"));
    labConcGauge->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Finezza:"));
    labConcDiametro->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Diametro:"));
    groupBoxInfo->setTitle(QCoreApplication::translate("QDlgProjectBrowserConc", "Informazioni sui file dei progetti"));
    labName->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Nome:"));
    labGauge->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Finezza:"));
    labDiametro_2->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Diametro:"));
    labCad->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Cadute:"));
    labAghi->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Aghi:"));
    labRanghi->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Ranghi:"));
    butPreview->setText(QString());
    grpBoxConcatenati->setTitle(
        QCoreApplication::translate("QDlgProjectBrowserConc", " Concatenamento dei codificati "));
    ckBoxCntPzMac->setText(
        QCoreApplication::translate("QDlgProjectBrowserConc", "Disabilita modifica contapezzi in macchina"));
    grpBox1Generale->setTitle(QCoreApplication::translate("QDlgProjectBrowserConc", "Contapezzi generale"));
    ckBoxGen->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Usa valori macchina"));
    lbGen1->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Programmati"));
    // The counter fields are reset together with the labels, here and for lineEditBag and the rows
    // below. A later call to this method therefore discards what they hold, so values have to be
    // filled in after it.
    lineEditGen->setText(QStringLiteral("0"));
    lbGen2->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Operazione"));
    grpBox2Cesta->setTitle(QCoreApplication::translate("QDlgProjectBrowserConc", "Contapezzi cesta"));
    ckBoxBag1->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Usa valori macchina"));
    labBag1->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Programmati"));
    lineEditBag->setText(QStringLiteral("0"));
    labBag2->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Operazione"));
    ckBoxBag2->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Cambio articolo"));
    labBag3->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Cesta"));
    // This box has no title: the column captions lbTitle1 to lbTitle4 stand at its top instead.
    grpBox3Codificati->setTitle(QString());
    lbTitle1->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Progetti da concatenare"));
    lbTitle2->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Programmati"));
    lbTitle3->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Mgl"));
    lbTitle4->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Ali"));
    // Clears the article names and puts each programmed count back to 0. The check boxes get empty
    // texts because the captions above the columns name them; their checked state is left alone.
    for (int i = 0; i < kRows; ++i) {
        lbNum[i]->setText(QString::number(i + 1));
        leArt[i]->setText(QString());
        lePrg[i]->setText(QStringLiteral("0"));
        ckBoxMgl[i]->setText(QString());
        ckBoxAli[i]->setText(QString());
    }
    butHelp->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Help  "));
    // The line break splits the caption over two lines, which keeps the button narrow; a
    // translation without it may make fitTextsToLanguage widen the button.
    butFolder->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Nuova \nCartella"));
    butRename->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Rinomina\nCartella"));
    butCancel->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Elimina"));
    butNewConc->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Nuovo"));
    butExit->setText(QCoreApplication::translate("QDlgProjectBrowserConc", "Esci   "));
    // Tooltips for the buttons that show an icon only.
    butCodifyHdd->setToolTip(QCoreApplication::translate("QDlgProjectBrowserConc", "Codifica per Hdd"));
    butCodifyMac->setToolTip(QCoreApplication::translate("QDlgProjectBrowserConc", "Codifica per M/c"));
    butCodifyUsb->setToolTip(QCoreApplication::translate("QDlgProjectBrowserConc", "Codifica per Usb"));
    butSaveConc->setToolTip(QCoreApplication::translate("QDlgProjectBrowserConc", "Salva il concatenato"));
    butConcClr->setToolTip(QCoreApplication::translate("QDlgProjectBrowserConc", "Svuota il concatenato"));
}
