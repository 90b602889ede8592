/*
 * Runs the modal dialog that sets a project's machine configuration, gauge, diameter and needle
 * count, in one of three modes: new project, properties or new size. The chosen configuration
 * fills the gauges, the gauge the diameters, and both together the needle counts, through the
 * combo boxes' own change signals. applyMachineConfig() checks the name and copies the choice to
 * the settings and the machine; OK and the accessories button both go through it. For a new
 * project the accessories button must first create the document, which locks the fields and can
 * open the way to OK.
 */
#include "qdlgnewproject.h"

#include "core/qapplicationshell.h"
#include "core/qprojecthost.h"
#include "qnewprojectsetup.h"

#include "qdlgdettagli.h"
#include "qdlgsetupacc.h"
#include "qorvandocom.h"
#include "qorvandodoc.h"
#include "qorvandohelp.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qorvandopicture.h"
#include "qorvandoregistry.h"
#include "qorvextmodal.h"
#include "qprojectarchive.h"
#include "qprojectdoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char kBlinkStyle[] = "* { background-color: yellow; border:\t1px solid #8f8f91; border-radius:\t5px; }";

// Works on a copy, so the widget's own font stays as it is.
QFont pointFont(const QFont &base, int points, bool bold = false)
{
    QFont f = base;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

} // namespace

// The order matters: setupUi() creates the widgets, initUi() fills them from the document and
// machine fetched in between, and setWidgetsEnabled() comes last because it counts the needle
// entries. A parent that is no QApplicationShell leaves m_pMainWindow null, and the dialog is then
// not centred.
QDlgNewProject::QDlgNewProject(int mode, QObject *projectWindow, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_nMode(mode)
    , m_pMainWindow(dynamic_cast<QApplicationShell *>(parent))
    , m_pProjectWindow(qobject_cast<QProjectHost *>(projectWindow))
{
    QOrvExtModal::setHouseFrame(this);
    setupUi();

    if (m_pProjectWindow) {
        m_pDoc = m_pProjectWindow->orvandoDoc();
        m_pProjectDoc = m_pProjectWindow->projectDoc();
        m_pMachine = m_pProjectWindow->orvandoMachine();
        // A new window given up while the dialog runs (its machine could
        // not be loaded) goes with its document and machine: nothing is left
        // to set up.
        connect(m_pProjectWindow, &QObject::destroyed, this, [this]() {
            // Cleared before reject(), so that code running while the dialog closes, or after it,
            // finds null and not a dangling pointer.
            m_pDoc = nullptr;
            m_pProjectDoc = nullptr;
            m_pMachine = nullptr;
            reject();
        });
    }
    m_strProjectName.clear();
    initUi();
    centreOnParent();

    const QString key = m_nMode == eModeNewSize ? QStringLiteral("QDlgNewProjectNewTgl") : QStringLiteral("QDlgNewProject");
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        // The icon shrinks to a width of one pixel, which leaves the button to the help text.
        m_btnHelp->setIconSize(QSize(1, 32));
        m_btnHelp->setText(m_strHelp);
    }
    setWidgetsEnabled(m_nMode);
}

// Runs while the child widgets still exist, since the base class deletes them afterwards;
// clearMachineCfgList() needs the list to reach the configurations it must free.
QDlgNewProject::~QDlgNewProject()
{
    if (m_nBlinkTimer != -1)
        killTimer(m_nBlinkTimer);
    clearMachineCfgList();
    for (QImage *&image : m_pImages) {
        delete image;
        image = nullptr;
    }
    delete m_pHelp;
}

void QDlgNewProject::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgNewProject>::set(std::move(hook));
}

// Hands the run to the same template that setTestHook() stores the hook in.
int QDlgNewProject::exec()
{
    return QOrvExtTestHook<QDlgNewProject>::exec(this);
}

// ---- form

void QDlgNewProject::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgNewProjectClass"));
    setModal(true);
    resize(700, 700);

    ediMachineDescription = new QPlainTextEdit(this);
    ediMachineDescription->setObjectName(QStringLiteral("ediMachineDescription"));
    ediMachineDescription->setMinimumWidth(300);
    // Equal to the minimum width set above, which fixes the field at 300 pixels.
    ediMachineDescription->setMaximumWidth(299 + 1);
    ediMachineDescription->setFont(pointFont(font(), 10));
    ediMachineDescription->setReadOnly(true);

    layoutWidget = new QWidget(this);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setMinimumSize(420, 680);
    auto *vboxMain = new QVBoxLayout(layoutWidget);
    vboxMain->setObjectName(QStringLiteral("vboxMain"));
    vboxMain->setSpacing(5);
    vboxMain->setContentsMargins(0, 0, 0, 0);

    auto *vLayout01 = new QVBoxLayout();
    vLayout01->setObjectName(QStringLiteral("vLayout_01"));
    ediMachineName = new QLineEdit(layoutWidget);
    ediMachineName->setObjectName(QStringLiteral("ediMachineName"));
    ediMachineName->setFixedSize(400, 32);
    ediMachineName->setFont(pointFont(font(), 14, true));
    ediMachineName->setAlignment(Qt::AlignCenter);
    edrMachineCfg = new QLineEdit(layoutWidget);
    edrMachineCfg->setObjectName(QStringLiteral("edrMachineCfg"));
    edrMachineCfg->setMinimumSize(400, 32);
    edrMachineCfg->setFont(pointFont(font(), 14));
    edrMachineCfg->setAlignment(Qt::AlignCenter);
    lswMachineCfgs = new QListWidget(layoutWidget);
    lswMachineCfgs->setObjectName(QStringLiteral("lswMachineCfgs"));
    auto *hLayout01 = new QHBoxLayout();
    hLayout01->setObjectName(QStringLiteral("hLayout_01"));
    butMore = new QToolButton(layoutWidget);
    butMore->setObjectName(QStringLiteral("butMore"));
    butMore->setCheckable(true);
    butMore->setFixedSize(72, 24);
    butMore->setFont(pointFont(font(), 14));
    butMore->setText(QStringLiteral("+"));
    // An expanding spacer on either side of the button keeps it in the middle.
    hLayout01->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hLayout01->addWidget(butMore);
    hLayout01->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vLayout01->addWidget(ediMachineName, 0, Qt::AlignHCenter);
    vLayout01->addWidget(edrMachineCfg, 0, Qt::AlignHCenter);
    vLayout01->addWidget(lswMachineCfgs, 0, Qt::AlignHCenter);
    vLayout01->addLayout(hLayout01);

    auto *vLayout02 = new QVBoxLayout();
    vLayout02->setObjectName(QStringLiteral("vLayout_02"));
    groupBox = new QGroupBox(layoutWidget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFixedSize(400, 240);
    groupBox->setFont(pointFont(font(), 12));
    groupBox->setAlignment(Qt::AlignHCenter);
    groupBox->setTitle(tr("Dati Configurazione Macchina "));
    m_btnDettagli = new QPushButton(groupBox);
    m_btnDettagli->setObjectName(QStringLiteral("m_btnDettagli"));
    // A QRect made of two points includes both corners: 315 to 389 is 75 pixels wide, 140 to 162
    // is 23 high.
    m_btnDettagli->setGeometry(QRect(QPoint(315, 140), QPoint(389, 162)));
    m_btnDettagli->setFont(pointFont(font(), 8));
    m_btnDettagli->setText(tr("Dettagli"));
    labInfo1Icon = new QLabel(groupBox);
    labInfo1Icon->setObjectName(QStringLiteral("labInfo1Icon"));
    labInfo1Icon->setGeometry(QRect(QPoint(5, 30), QPoint(40, 64)));
    labInfo1Icon->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/Info.png")));
    labInfo1Text = new QLabel(groupBox);
    labInfo1Text->setObjectName(QStringLiteral("labInfo1Text"));
    labInfo1Text->setGeometry(QRect(QPoint(50, 30), QPoint(394, 65)));
    labInfo1Text->setFont(pointFont(font(), 8));
    labInfo1Text->setText(tr("Nome Progetto: max 8 caratteri per vedere\nil nome completo sul display macchina !"));
    auto *layoutWidget1 = new QWidget(groupBox);
    layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    // Placed by hand inside the group box, 301 by 157 pixels by the same inclusive count; the form
    // layout arranges only what is inside it.
    layoutWidget1->setGeometry(QRect(QPoint(10, 75), QPoint(310, 231)));
    layoutWidget1->setFont(pointFont(font(), 8));
    auto *formLayout = new QFormLayout(layoutWidget1);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setSpacing(6);
    formLayout->setContentsMargins(0, 0, 0, 0);
    m_edNameProject = new QLineEdit(layoutWidget1);
    m_edNameProject->setObjectName(QStringLiteral("m_edNameProject"));
    m_edCadute = new QLineEdit(layoutWidget1);
    m_edCadute->setObjectName(QStringLiteral("m_edCadute"));
    m_edCadute->setReadOnly(true);
    m_cmbGauge = new QComboBox(layoutWidget1);
    m_cmbGauge->setObjectName(QStringLiteral("m_cmbGauge"));
    m_cmbDiametro = new QComboBox(layoutWidget1);
    m_cmbDiametro->setObjectName(QStringLiteral("m_cmbDiametro"));
    m_cmbDiametro->setMaxVisibleItems(11);
    m_cmbNeedles = new QComboBox(layoutWidget1);
    m_cmbNeedles->setObjectName(QStringLiteral("m_cmbNeedles"));
    m_cmbNeedles->setMaxVisibleItems(11);
    // The label's object name is given apart from its text, so it stays the same when the text is
    // translated.
    auto addRow = [&](const char *name, const QString &text, QWidget *field) {
        auto *label = new QLabel(text, layoutWidget1);
        label->setObjectName(QString::fromLatin1(name));
        formLayout->addRow(label, field);
    };
    addRow("lbNomePrj", tr("Nome progetto"), m_edNameProject);
    addRow("lbCadute", tr("Cadute"), m_edCadute);
    addRow("lbGauge", tr("Finezza"), m_cmbGauge);
    addRow("lbDiametro", tr("Diametro"), m_cmbDiametro);
    addRow("lbAghi", tr("Aghi"), m_cmbNeedles);
    chkAdjustRanks = new QCheckBox(layoutWidget);
    chkAdjustRanks->setObjectName(QStringLiteral("chkAdjustRanks"));
    chkAdjustRanks->setText(tr("Adatta i ranghi"));
    auto *hLayout02 = new QHBoxLayout();
    hLayout02->setObjectName(QStringLiteral("hLayout_02"));
    labInfo2Icon = new QLabel(layoutWidget);
    labInfo2Icon->setObjectName(QStringLiteral("labInfo2Icon"));
    labInfo2Icon->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/Info.png")));
    labInfo2Text = new QLabel(layoutWidget);
    labInfo2Text->setObjectName(QStringLiteral("labInfo2Text"));
    labInfo2Text->setFixedSize(340, 50);
    labInfo2Text->setWordWrap(true);
    hLayout02->addWidget(labInfo2Icon);
    hLayout02->addWidget(labInfo2Text);
    auto *hLayout03 = new QHBoxLayout();
    hLayout03->setObjectName(QStringLiteral("hLayout_03"));
    m_btnSetupAcc = new QPushButton(layoutWidget);
    m_btnSetupAcc->setObjectName(QStringLiteral("m_btnSetupAcc"));
    m_btnSetupAcc->setFixedSize(112, 40);
    m_btnSetupAcc->setText(tr("Setup accessori"));
    m_btnHelp = new QPushButton(layoutWidget);
    m_btnHelp->setObjectName(QStringLiteral("m_btnHelp"));
    m_btnHelp->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/ButHelp.png")));
    m_btnHelp->setIconSize(QSize(32, 32));
    m_btnHelp->setText(tr("Help "));
    m_btnOk = new QPushButton(layoutWidget);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/ButOk.png")));
    m_btnOk->setIconSize(QSize(76, 32));
    m_btnCancel = new QPushButton(layoutWidget);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setIcon(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")));
    m_btnCancel->setIconSize(QSize(32, 32));
    m_btnCancel->setText(tr("Esci   "));
    // Push buttons in a QDialog are auto-default from the start, and Enter would then click one of
    // them.
    for (QPushButton *b : {m_btnSetupAcc, m_btnHelp, m_btnOk, m_btnCancel, m_btnDettagli}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    hLayout03->addWidget(m_btnSetupAcc);
    hLayout03->addStretch(1);
    hLayout03->addWidget(m_btnHelp);
    hLayout03->addWidget(m_btnOk);
    hLayout03->addWidget(m_btnCancel);
    vLayout02->addWidget(groupBox, 0, Qt::AlignHCenter);
    vLayout02->addWidget(chkAdjustRanks);
    vLayout02->addLayout(hLayout02);
    vLayout02->addLayout(hLayout03);

    vboxMain->addLayout(vLayout01);
    vboxMain->addLayout(vLayout02);
    vboxMain->addStretch(1);

    // Connects the on_..._clicked slots by name, so it must follow the creation of the buttons,
    // and a button's object name must match its slot: "m_btnOk" goes with on_m_btnOk_clicked.
    QMetaObject::connectSlotsByName(this);
}

// Connects the signals, sets the starting values for the mode, and only then fills the
// configuration list, whose selection sets off the whole combo chain.
void QDlgNewProject::initUi()
{
    for (QImage *&image : m_pImages)
        image = nullptr;

    auto *grid = new QGridLayout(this);
    // Holds the dialog at the size its layout asks for, so it widens and narrows as the
    // description is shown or hidden.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(layoutWidget, 0, 0);
    grid->addWidget(ediMachineDescription, 0, 1, 1, 2);
    ediMachineDescription->hide();
    ediMachineDescription->setReadOnly(true);
    connect(butMore, &QToolButton::toggled, this, &QDlgNewProject::onButMoreInfoToggled);
    m_edCadute->setEnabled(false);

    lswMachineCfgs->setViewMode(QListView::IconMode);
    lswMachineCfgs->setFlow(QListView::LeftToRight);
    lswMachineCfgs->setWrapping(false);
    lswMachineCfgs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lswMachineCfgs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lswMachineCfgs->setUniformItemSizes(true);
    lswMachineCfgs->setIconSize(QSize(300, 160));
    lswMachineCfgs->setMovement(QListView::Static);
    lswMachineCfgs->setAutoScroll(false);
    lswMachineCfgs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The choice is carried by the current item, not by a selection; the handlers read
    // currentItem() accordingly.
    lswMachineCfgs->setSelectionMode(QAbstractItemView::NoSelection);
    lswMachineCfgs->setBatchSize(100);
    lswMachineCfgs->setWordWrap(false);
    lswMachineCfgs->setFixedWidth(400);
    // With a width of 400 this equals the size hint each item gets in fillMachineCfgList(), so one
    // configuration fills the list.
    lswMachineCfgs->setFixedHeight(192);
    QFont listFont = lswMachineCfgs->font();
    listFont.setFamily(QStringLiteral("Segoe UI,9"));
    listFont.setPointSize(9);
    lswMachineCfgs->setFont(listFont);
    edrMachineCfg->setReadOnly(true);
    ediMachineName->setReadOnly(true);

    // Connected before fillMachineCfgList() is called below, because its setCurrentItem() must
    // reach onMachineCfgChanged() to fill the combos.
    connect(lswMachineCfgs, &QListWidget::currentItemChanged, this, &QDlgNewProject::onMachineCfgChanged);
    connect(m_cmbDiametro, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QDlgNewProject::diametroIndexChanged);
    connect(m_cmbGauge, qOverload<int>(&QComboBox::currentIndexChanged), this, &QDlgNewProject::gaugeIndexChanged);
    connect(m_cmbNeedles, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QDlgNewProject::needlesIndexChanged);

    const QOrvandoRegistry settings;
    // Null without a project document; the sizes then keep the values they had.
    const QMachineInfo *info = m_pProjectDoc ? m_pProjectDoc->refMachineInfo() : nullptr;
    // Cleared and hidden in every mode.
    chkAdjustRanks->setChecked(false);
    chkAdjustRanks->hide();
    if (m_nMode == eModeNewProject) {
        setWindowTitle(tr("Setup Progetto"));
        // The first name offered carries the number 1, and the counter handed on with it already
        // stands at 2.
        int counter = 1;
        const QString first = tr("%1%2%3").arg(QOrvandoCom::prefixProjectDoc()).arg(counter).arg(
            QOrvandoCom::projectFilesExt());
        counter = 2;
        m_edNameProject->setText(uniqueProjectName(first, counter));
        // Only wishes for the preselection: text that is no number becomes 0, and a value the
        // configuration does not offer leaves the combo at its first entry.
        m_nDiametro = settings.getLastDiametro().toInt();
        m_nGauge = settings.getLastGauge().toInt();
        m_nNeedles = settings.getLastNeedles().toInt();
        labInfo2Text->setText(tr("Per attivare il pulsante 'Setup accessori'\nè necessario compilare tutti i campi"));
    } else {
        // Properties and a new size start from the project's own name and size.
        setWindowTitle(m_nMode == eModeProperties ? tr("Proprietà progetto") : tr("Setup Progetto nuova taglia"));
        const QString name = m_pProjectDoc ? m_pProjectDoc->refDocInfo()->getName() : QString();
        m_edNameProject->setText(name);
        if (info) {
            // These values do double duty: they preselect the combos, and in new size mode
            // updateNewSizeOk() compares the choice with them.
            m_nDiametro = info->getDiameter();
            m_nGauge = info->getGauge();
            m_nNeedles = info->getNeedles();
        }
        labInfo2Icon->hide();
        labInfo2Text->hide();
        if (m_nMode == eModeNewSize) {
            m_strProjectName = name;
            m_btnSetupAcc->setEnabled(false);
        }
    }

    // Needs the three sizes set above, since the selection it makes looks them up in the combos.
    fillMachineCfgList();

    // Accessories can be changed only with a project window whose build article is closed and
    // whose current plane is eProjViewPlaneCyl or -1.
    m_bAccEditable = m_pProjectWindow && !m_pProjectWindow->isBuildArtOpen()
                     && (m_pProjectWindow->currentPlane() == eProjViewPlaneCyl || m_pProjectWindow->currentPlane() == -1);
    switch (m_nMode) {
    case eModeNewProject:
        // Stays off until on_m_btnSetupAcc_clicked() has created the document; the blinking shows
        // the user which button comes first.
        m_btnOk->setEnabled(false);
        if (m_nBlinkTimer == -1)
            m_nBlinkTimer = startTimer(500);
        break;
    case eModeProperties:
        m_btnOk->setEnabled(m_bAccEditable);
        break;
    default:
        // Comes after the list was filled, so it overrules what updateNewSizeOk() set on the way;
        // a later change of size decides anew.
        m_bAccEditable = false;
        m_btnOk->setEnabled(false);
        break;
    }
    // The timer started above cannot fire before control returns to the event loop, so this is the
    // style without the blink.
    m_strSavedStyle = m_btnSetupAcc->styleSheet();
}

void QDlgNewProject::centreOnParent()
{
    if (!m_pMainWindow)
        return;
    // Centred on the main window where it stands on the screen.
    const QWidget *main = m_pMainWindow->mainWindowWidget();
    const QRect frame = main->frameGeometry();
    const QSize size = frameGeometry().size();
    // Half the difference in size on each side: a main window 1920 wide at 0 and a dialog 700 wide
    // give x = 610.
    QPoint at(frame.left() + (frame.width() - size.width()) / 2, frame.top() + (frame.height() - size.height()) / 2);
    // A main window smaller than the dialog must not push it off the screen.
    if (QScreen *screen = main->screen()) {
        const QRect area = screen->availableGeometry();
        // right() is the last pixel inside, hence the + 1: on an area from 0 to 1919 a dialog 800
        // wide may start at 1120 at most. The inner qMax keeps the upper bound from falling below
        // the lower one when the dialog is wider than the screen, which then shows its left edge.
        at.setX(qBound(area.left(), at.x(), qMax(area.left(), area.right() + 1 - size.width())));
        at.setY(qBound(area.top(), at.y(), qMax(area.top(), area.bottom() + 1 - size.height())));
    }
    move(at);
}

// The project name is locked in all modes. The needle combo opens only with more than one entry to
// choose from, a rule fillNeedles() applies again at each refill.
void QDlgNewProject::setWidgetsEnabled(int mode)
{
    switch (mode) {
    case eModeNewProject:
        lswMachineCfgs->setEnabled(true);
        m_edNameProject->setEnabled(false);
        m_cmbDiametro->setEnabled(true);
        m_cmbGauge->setEnabled(true);
        m_cmbNeedles->setEnabled(m_cmbNeedles->count() > 1);
        break;
    case eModeProperties:
        lswMachineCfgs->setEnabled(false);
        m_edNameProject->setEnabled(false);
        m_cmbDiametro->setEnabled(false);
        m_cmbGauge->setEnabled(false);
        m_cmbNeedles->setEnabled(false);
        break;
    default:
        lswMachineCfgs->setEnabled(false);
        m_edNameProject->setEnabled(false);
        m_cmbDiametro->setEnabled(true);
        m_cmbGauge->setEnabled(false);
        m_cmbNeedles->setEnabled(m_cmbNeedles->count() > 1);
        break;
    }
}

// Without a project window there is nobody to ask, and the name comes back unchanged.
QString QDlgNewProject::uniqueProjectName(const QString &name, int &counter) const
{
    QString unique = name;
    if (m_pProjectWindow)
        m_pProjectWindow->uniqueProjectName(unique, counter);
    return unique;
}

// ---- configurations and the combo chain

void QDlgNewProject::clearMachineCfgList()
{
    // Nothing to free before setupUi() has made the list.
    if (!lswMachineCfgs)
        return;
    // Clearing would otherwise report a change of item to onMachineCfgChanged() while the
    // configurations are being deleted.
    const QSignalBlocker block(lswMachineCfgs);
    // The items hold plain pointers, and deleting an item does not delete its configuration, so
    // that is done here first.
    for (int i = 0; i < lswMachineCfgs->count(); ++i)
        delete lswMachineCfgs->item(i)->data(Qt::UserRole).value<QMachineCfg *>();
    lswMachineCfgs->clear();
    // It pointed at one of the objects just deleted.
    m_pCurrentCfg = nullptr;
}

// Each cleared combo reports index -1, which the change handlers ignore.
void QDlgNewProject::clearCombos()
{
    m_edCadute->clear();
    m_cmbGauge->clear();
    m_cmbDiametro->clear();
    m_cmbNeedles->clear();
}

// Loads the configurations of the machine and makes one current. When loading fails, or there is
// no machine, the list and the combos end up empty and no configuration is chosen.
void QDlgNewProject::fillMachineCfgList()
{
    QOrvandoRegistry settings;
    const QString path = settings.getMachinePath() + QOrvandoCom::machineDataFolder() + QOrvandoCom::machineConfigFile();
    clearMachineCfgList();
    if (!m_pMachine || !m_pMachine->loadMachineCfg(path)) {
        clearMachineCfgList();
        clearCombos();
        return;
    }
    {
        // Signals are off only within this block, so the choice made further down is still
        // announced.
        const QSignalBlocker block(lswMachineCfgs);
        for (QMachineCfg *cfg : m_pMachine->listMachineCfg()) {
            // Read only from an ordinary file: a FIFO there would wait for ever.
            auto *item = new QListWidgetItem(QIcon(QOrvandoPicture::pixmap(cfg->getImage())), cfg->getNameCfg());
            item->setSizeHint(QSize(400, 192));
            // From here on the item is the way to the configuration; clearMachineCfgList() fetches
            // it from this role to delete it.
            item->setData(Qt::UserRole, QVariant::fromValue(cfg));
            lswMachineCfgs->addItem(item);
        }
    }

    // A project shows its own configuration; a new one the last one chosen.
    QString wanted = settings.getLastCfg();
    // A project that names no configuration falls back on the last one chosen, as a new project
    // does.
    if (m_nMode != eModeNewProject && m_pProjectDoc && !m_pProjectDoc->refMachineInfo()->getNameCfg().isEmpty())
        wanted = m_pProjectDoc->refMachineInfo()->getNameCfg();
    QList<QListWidgetItem *> found = lswMachineCfgs->findItems(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty()) {
        if (lswMachineCfgs->count() == 0) {
            lswMachineCfgs->setCurrentRow(-1);
            clearCombos();
            return;
        }
        // The wanted configuration is no longer in the list: the first one takes its place and is
        // stored as the last choice, whatever the mode.
        found << lswMachineCfgs->item(0);
        settings.setLastCfg(lswMachineCfgs->item(0)->text());
    }
    ediMachineName->setText(m_pMachine->getName());
    QListWidgetItem *item = found.first();
    item->setSelected(true);
    // Fires onMachineCfgChanged(), which fills the texts and the combos.
    lswMachineCfgs->setCurrentItem(item);
    m_pCurrentCfg = item->data(Qt::UserRole).value<QMachineCfg *>();
}

// Refills the three combos from the top down, since each list depends on the choice above it, and
// after each fill puts back the project's or last used value if the list has it.
void QDlgNewProject::onMachineCfgChanged(QListWidgetItem *current, QListWidgetItem *)
{
    m_pCurrentCfg = nullptr;
    if (!current)
        return;
    // Set before the fills, because the combo handlers they trigger return at once without a
    // current configuration.
    m_pCurrentCfg = current->data(Qt::UserRole).value<QMachineCfg *>();
    if (!m_pCurrentCfg)
        return;
    edrMachineCfg->setText(m_pCurrentCfg->getDescription());
    m_edCadute->setText(QStringLiteral("%1").arg(m_pCurrentCfg->m_nFeeds));
    // While the description is hidden it is left alone; onButMoreInfoToggled() sets the text when
    // it is shown.
    if (ediMachineDescription->isVisible())
        ediMachineDescription->setPlainText(m_pCurrentCfg->getFeatures());

    // The first entry added to an empty combo becomes current by itself. With gauges 12, 14, 16
    // and m_nGauge 14, "12" is current at first; findText() then gives 1, and setCurrentIndex(1)
    // runs gaugeIndexChanged() for 14.
    fillGauges(m_pCurrentCfg);
    int i = m_cmbGauge->findText(QString::number(m_nGauge), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_cmbGauge->setCurrentIndex(i);
    // Filled again here for the gauge now shown, whether or not setCurrentIndex() changed anything
    // and sent a signal.
    fillDiameters(m_pCurrentCfg);
    i = m_cmbDiametro->findText(QString::number(m_nDiametro), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_cmbDiametro->setCurrentIndex(i);
    fillNeedles(m_pCurrentCfg);
    i = m_cmbNeedles->findText(QString::number(m_nNeedles), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_cmbNeedles->setCurrentIndex(i);
    // Called last, when all three combos have settled; the calls made during the fills saw them
    // half done.
    updateNewSizeOk();
}

void QDlgNewProject::fillGauges(QMachineCfg *cfg)
{
    m_cmbGauge->clear();
    if (!cfg)
        return;
    for (int gauge : cfg->listFinezze())
        m_cmbGauge->addItem(QString::number(gauge));
}

void QDlgNewProject::fillDiameters(QMachineCfg *cfg)
{
    if (!cfg || m_cmbGauge->currentText().isEmpty())
        return;
    m_cmbDiametro->clear();
    // Adding the first diameter already triggers diametroIndexChanged(), so needle counts are
    // filled for it before the rest of the list is in.
    for (int diameter : cfg->listDiametri(m_cmbGauge->currentText().toInt()))
        m_cmbDiametro->addItem(QString::number(diameter));
}

// Needs both a gauge and a diameter, as the needle counts depend on the pair.
void QDlgNewProject::fillNeedles(QMachineCfg *cfg)
{
    if (!cfg || m_cmbGauge->currentText().isEmpty() || m_cmbDiametro->currentText().isEmpty())
        return;
    m_cmbNeedles->clear();
    for (int needles : cfg->aghi(m_cmbGauge->currentText().toInt(), m_cmbDiametro->currentText().toInt()))
        m_cmbNeedles->addItem(QString::number(needles));
    // A refill must not reopen the field where it is locked: in properties mode, and once the new
    // project's document exists.
    m_cmbNeedles->setEnabled(m_cmbNeedles->count() > 1 && m_nMode != eModeProperties
                             && !(m_nMode == eModeNewProject && m_bProjectCreated));
}

void QDlgNewProject::gaugeIndexChanged(int index)
{
    // Index -1 comes from clear(), when there is no gauge to work with.
    if (index == -1 || !m_pCurrentCfg)
        return;
    // The diameters go first, because the needle counts are looked up with the diameter now shown.
    fillDiameters(m_pCurrentCfg);
    fillNeedles(m_pCurrentCfg);
}

void QDlgNewProject::diametroIndexChanged(int index)
{
    if (index == -1 || !m_pCurrentCfg)
        return;
    fillNeedles(m_pCurrentCfg);
    updateNewSizeOk();
}

void QDlgNewProject::needlesIndexChanged(int index)
{
    if (index == -1 || !m_pCurrentCfg)
        return;
    updateNewSizeOk();
}

// With a project of diameter 30 and 1320 needles, choosing 34 turns OK on even if the count stays
// 1320, and going back to 30 turns it off. An empty combo does not count as a change. Other modes
// are left untouched.
void QDlgNewProject::updateNewSizeOk()
{
    if (m_nMode != eModeNewSize)
        return;
    // OK stands for a new size: a diameter or a needle count other than the
    // project's (a new diameter may keep the project's needle count).
    const bool differs = (!m_cmbDiametro->currentText().isEmpty()
                          && m_cmbDiametro->currentText().toInt() != m_nDiametro)
                         || (!m_cmbNeedles->currentText().isEmpty() && m_cmbNeedles->currentText().toInt() != m_nNeedles);
    // The accessories dialog is opened with this flag, so it follows OK in new size mode.
    m_bAccEditable = differs;
    m_btnOk->setEnabled(differs);
}

// ---- applying the choice

bool QDlgNewProject::applyMachineConfig()
{
    const QString name = m_edNameProject->text();
    // The checks run one after the other and the first that fails shows its own message. None of
    // them changes anything, so after a refusal the settings and the machine are as before.
    if (!name.endsWith(QOrvandoCom::projectFilesExt())) {
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameNoExtension, QString(), 0);
        return false;
    }
    if (QOrvandoCom::projectNameContainsInvalidChars(name)) {
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameInvalidChars,
                                                   QOrvandoCom::namesInvalidChars(), 0);
        return false;
    }
    if (QOrvandoCom::projectNameHasIllegalLanguage(name)) {
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameIllegalLanguage, QString(), 0);
        return false;
    }
    // The archive's rule for a new name: no control characters, the C1
    // ones too (Latin-1 lets them through).
    if (!QProjectArchive::isNewName(name)) {
        QOrvandoMessageBox::execIllegalNameAdvisor(QOrvandoMessageBox::eNameControlChars, QString(), 0);
        return false;
    }
    // No message here: without a configuration or a machine there is nothing to apply.
    if (!m_pCurrentCfg || !m_pMachine)
        return false;
    m_strProjectName = name;

    // Remembered for the next new project, where initUi() and fillMachineCfgList() read these
    // values back.
    QOrvandoRegistry settings;
    if (QListWidgetItem *item = lswMachineCfgs->currentItem())
        settings.setLastCfg(item->text());
    settings.setLastDiametro(m_cmbDiametro->currentText());
    settings.setLastGauge(m_cmbGauge->currentText());
    settings.setLastNeedles(m_cmbNeedles->currentText());

    m_pMachine->setNameCfg(m_pCurrentCfg->getNameCfg());
    m_pMachine->m_nFeeds = m_pCurrentCfg->m_nFeeds;
    m_pMachine->setConfigCad(m_pCurrentCfg->m_hashConfigCad);
    m_pMachine->m_nDiameter = m_cmbDiametro->currentText().toInt();
    m_pMachine->m_nGauge = m_cmbGauge->currentText().toInt();
    m_pMachine->m_nNeedles = m_cmbNeedles->currentText().toInt();
    // Handed over only while the machine has no configuration of its own.
    if (!m_pMachine->refMacConfig())
        m_pMachine->setfMacConfig(*m_pCurrentCfg);
    m_pMachine->setPathMachineCfgFile(m_pCurrentCfg->getPathMachineCfgFile(), m_pCurrentCfg->getVersionMachineCfgFile());
    for (QMachineCfg::enMachineFiles kind : m_pCurrentCfg->listMachineFiles())
        m_pMachine->setPathMachineFile(kind, m_pCurrentCfg->getPathMachineFile(kind),
                                       m_pCurrentCfg->getVersionMachineFile(kind));

    // From here on the members hold the applied size, so a comparison with the project's former
    // size has to come before this call, as in on_m_btnOk_clicked().
    m_nDiametro = m_cmbDiametro->currentText().toInt();
    m_nGauge = m_cmbGauge->currentText().toInt();
    m_nNeedles = m_cmbNeedles->currentText().toInt();
    return true;
}

// Always returns true: a picture of the wrong width is reported and dropped, but does not hold up
// OK. The pointer is set to null so that the destructor does not delete it again.
bool QDlgNewProject::checkNeedles()
{
    // A reference picture, when one is ever given, must be as wide as the
    // gauge asks.
    if (m_pImages[0] && m_pImages[0]->width() != m_cmbGauge->currentText().toInt()) {
        QOrvandoMessageBox::ShowInfoMessage(tr("Incompatibilità aghi !"), this);
        delete m_pImages[0];
        m_pImages[0] = nullptr;
    }
    return true;
}

void QDlgNewProject::on_m_btnOk_clicked()
{
    // Diameter and gauge are required; an empty needle combo passes and counts as 0.
    if (m_cmbDiametro->currentText().isEmpty() || m_cmbGauge->currentText().isEmpty())
        return;
    checkNeedles();
    // Must stand before applyMachineConfig(), which overwrites the two members with the chosen
    // values and would make every new size look unchanged.
    if (m_nMode == eModeNewSize && m_cmbDiametro->currentText().toInt() == m_nDiametro
        && m_cmbNeedles->currentText().toInt() == m_nNeedles)
        return;
    if (!applyMachineConfig())
        return;
    // Only a new project gives its window a file name here; the other modes leave the window's
    // name alone.
    if (m_nMode == eModeNewProject && m_pProjectWindow) {
        m_pProjectWindow->setCurrentFile(m_strProjectName, true);
        m_pProjectWindow->setModifiedFlag(true);
    }
    if (m_pProjectDoc)
        m_pProjectDoc->loaded = true;
    accept();
}

void QDlgNewProject::on_m_btnCancel_clicked()
{
    reject();
}

// Does one of two things. In a new project the first successful press creates the document and
// locks the choice; later presses, and all presses in the other modes, open the accessories
// dialog.
void QDlgNewProject::on_m_btnSetupAcc_clicked()
{
    // The choice is applied first, so the machine already carries it when the document is created
    // or the accessories are shown.
    if (!applyMachineConfig())
        return;
    if (m_nMode != eModeNewProject || m_bProjectCreated) {
        if (!m_pDoc || !m_pProjectWindow)
            return;
        // Noted before the dialog opens, to be passed to scsFeedsCheck() afterwards, whether the
        // dialog was accepted or not.
        const QVector<int> feeds = m_pDoc->scsFeedsAvailable();
        QDlgSetupAcc setup(m_pDoc, false, m_bAccEditable, this);
        // A cancelled dialog does not mark the project as modified.
        if (setup.exec() == QDialog::Accepted)
            m_pProjectWindow->setModified(true, QProjectHost::eModNewProject);
        m_pProjectWindow->scsFeedsCheck(feeds);
        return;
    }
    // Reads the value applyMachineConfig() has just stored; 0 means that no needle count was
    // chosen.
    if (m_nNeedles == 0 || !m_pProjectWindow)
        return;
    // On failure the fields stay open and the button goes on blinking, so the user can try again.
    if (!QNewProjectSetup::createProjectDoc(m_pMainWindow ? m_pMainWindow->mainWindowWidget() : nullptr,
                                            m_pProjectWindow))
        return;
    // Also read by fillNeedles(), which then keeps the needle combo locked.
    m_bProjectCreated = true;
    // Uses the flag worked out in initUi(): OK stays off if accessories could not be edited when
    // the dialog opened.
    m_btnOk->setEnabled(m_bAccEditable);
    // The document now exists with this configuration and size, so the fields that chose them are
    // closed.
    lswMachineCfgs->setEnabled(false);
    m_edNameProject->setEnabled(false);
    m_cmbDiametro->setEnabled(false);
    m_cmbGauge->setEnabled(false);
    m_cmbNeedles->setEnabled(false);
    stopBlink();
}

void QDlgNewProject::on_m_btnHelp_clicked()
{
    if (m_pHelp)
        m_pHelp->display(m_strHelp);
}

void QDlgNewProject::on_m_btnDettagli_clicked()
{
    QDlgDettagli details(m_pCurrentCfg, this);
    const QRect own = frameGeometry();
    // Shifts the details window to start 16 pixels past this dialog's right edge, on top of the
    // position it already had.
    details.move(details.x() + own.right() + 16, details.y() + own.top());
    details.exec();
}

void QDlgNewProject::onButMoreInfoToggled(bool on)
{
    ediMachineDescription->setVisible(on);
    // Set on each toggle, because changes of configuration made while the field was hidden did not
    // update it.
    ediMachineDescription->setPlainText(m_pCurrentCfg ? m_pCurrentCfg->getFeatures() : QString());
}

bool QDlgNewProject::isAdjustRanks() const
{
    return chkAdjustRanks->isChecked();
}

// ---- blink and keys

void QDlgNewProject::timerEvent(QTimerEvent *event)
{
    // Timers that are not the blink's are ignored, and so is a late event after stopBlink() has
    // set the number to -1.
    if (event->timerId() != m_nBlinkTimer || m_nBlinkTimer == -1)
        return;
    if (m_bBlinkPhase)
        m_btnSetupAcc->setStyleSheet(QString::fromLatin1(kBlinkStyle));
    else
        m_btnSetupAcc->setStyleSheet(m_strSavedStyle);
    // The style changes every 500 ms, so yellow and normal together take one second.
    m_bBlinkPhase = !m_bBlinkPhase;
}

// Can be called with no timer running. Setting the number to -1 keeps the destructor from stopping
// the timer twice, and the saved style removes the yellow if the blink ended in that phase.
void QDlgNewProject::stopBlink()
{
    if (m_nBlinkTimer != -1)
        killTimer(m_nBlinkTimer);
    m_nBlinkTimer = -1;
    m_btnSetupAcc->setStyleSheet(m_strSavedStyle);
}

// The event is not passed on to QDialog, whose own handler would reject on Escape and click a
// default button on Enter.
void QDlgNewProject::keyPressEvent(QKeyEvent *event)
{
    // Neither Escape nor Enter ends the dialog; no other key does anything.
    QOrvExtModal::takeEndKey(event);
}
