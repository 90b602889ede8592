/*
 * Collects a number of ranks to insert or delete, upwards or downwards, and hands the answer back
 * through three int pointers supplied by the caller. The constructor builds the form, hides the
 * detail fields and keeps OK off; choosing a radio button shows one set of fields and empties all
 * four. Each edit then goes through the slot of its field, which empties the opposite field and
 * lets onTextChanged decide whether OK is enabled. onButOkClicked writes the counts without
 * testing them again, so a new rule for counts belongs in onTextChanged.
 */
#include "qdlggrhoptchangedim.h"

#include "qorvandohelp.h"
#include "qorvextmodal.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The pixmap comes from the Qt resource path, so icon is a bare file name with its extension. The
// parent owns the label.
QLabel *changeDimIconLabel(const QString &name, const QString &icon, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap(QStringLiteral(":/Orvando/Resources/") + icon));
    return label;
}

// Only the name and width are set here. The validators are added in the constructor, because their
// limits depend on the free ranks.
QLineEdit *countEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(80);
    return edit;
}

QLabel *textLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}
} // namespace

// The three pointers are stored and written later without a null check, so they must stay valid
// until the dialog has ended. feeds is raised to at least 1 because onTextChanged divides by it,
// and with 1 every count is a multiple. Negative free counts become 0, which leaves nothing to
// delete on that side.
QDlgGrhOptChangeDim::QDlgGrhOptChangeDim(int *mode, int *ranksUp, int *ranksDown, int feeds, bool lockKeepColors,
                                         int freeUp, int freeDown, QWidget *parent)
    : QDialog(parent)
    , m_pMode(mode)
    , m_pUp(ranksUp)
    , m_pDown(ranksDown)
    , m_nFeeds(qMax(1, feeds))
    , m_bLockKeepColors(lockKeepColors)
    , m_nFreeUp(qMax(0, freeUp))
    , m_nFreeDown(qMax(0, freeDown))
{
    // Must come first: everything below uses widgets that setupUi creates.
    setupUi();
    QOrvExtModal::setHouseFrame(this);

    // Neither mode shows its details until it is chosen.
    for (QWidget *w : {static_cast<QWidget *>(lbInsertUp), static_cast<QWidget *>(lbInsertDw),
                       static_cast<QWidget *>(iconDelUp), static_cast<QWidget *>(iconDelDn),
                       static_cast<QWidget *>(LineEditInsertUp), static_cast<QWidget *>(LineEditInsertDw),
                       static_cast<QWidget *>(LineEditDeleteUp), static_cast<QWidget *>(LineEditDeleteDw),
                       static_cast<QWidget *>(labDelTxt1Up), static_cast<QWidget *>(labDelTxt1Dn),
                       static_cast<QWidget *>(labDelTxt2Up), static_cast<QWidget *>(labDelTxt2Dn),
                       static_cast<QWidget *>(labDelLimitUp), static_cast<QWidget *>(labDelLimitDn)})
        w->hide();

    // The public result starts in step with the checked box. When the choice is locked the box
    // stays checked and disabled, so no click can change the value and the caller reads true.
    keepRankColors = true;
    chkKeepRankColors->hide();
    chkKeepRankColors->setChecked(true);
    chkKeepRankColors->setEnabled(!m_bLockKeepColors);

    // clicked reports user actions and not setChecked calls. It also fires when the radio button
    // that is already chosen is pressed again, which empties the fields once more.
    connect(radioInsert, &QRadioButton::clicked, this, &QDlgGrhOptChangeDim::onRadioInsClicked);
    connect(radioDelete, &QRadioButton::clicked, this, &QDlgGrhOptChangeDim::onRadioDelClicked);
    connect(chkKeepRankColors, &QCheckBox::clicked, this, &QDlgGrhOptChangeDim::onChkKeepRankColorsClicked);
    connect(butHelp, &QPushButton::clicked, this, &QDlgGrhOptChangeDim::onButHelpClicked);
    connect(butOk, &QPushButton::clicked, this, &QDlgGrhOptChangeDim::onButOkClicked);
    connect(butExit, &QPushButton::clicked, this, &QDlgGrhOptChangeDim::onButExitClicked);
    // No mode is chosen and no count is typed yet. From here on only onTextChanged switches OK on.
    butOk->setEnabled(false);

    // Each deletion field has its own limit, so each gets its own validator, owned by the field.
    LineEditDeleteDw->setValidator(new QIntValidator(0, m_nFreeDown, LineEditDeleteDw));
    LineEditDeleteUp->setValidator(new QIntValidator(0, m_nFreeUp, LineEditDeleteUp));
    // QLineEdit does not take ownership of a validator. Both insertion fields share this one, so
    // the dialog is its parent and it lives as long as they do.
    auto *insert = new QIntValidator(0, 99999, this);
    LineEditInsertDw->setValidator(insert);
    LineEditInsertUp->setValidator(insert);

    connect(LineEditInsertUp, &QLineEdit::textChanged, this, &QDlgGrhOptChangeDim::onTextChangedInsUp);
    connect(LineEditInsertDw, &QLineEdit::textChanged, this, &QDlgGrhOptChangeDim::onTextChangedInsDw);
    connect(LineEditDeleteUp, &QLineEdit::textChanged, this, &QDlgGrhOptChangeDim::onTextChangedDelUp);
    connect(LineEditDeleteDw, &QLineEdit::textChanged, this, &QDlgGrhOptChangeDim::onTextChangedDelDw);

    const QString key = QStringLiteral("QDlgGrhOptChangeDim");
    // The help object is created without a parent, so the destructor deletes it. The string
    // fetched here is kept for onButHelpClicked, and butHelp must already exist for the label.
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    m_pHelp->showLabelOn(butHelp, key);
}

QDlgGrhOptChangeDim::~QDlgGrhOptChangeDim()
{
    delete m_pHelp;
}

// QDialog::exec is virtual, so a caller that holds only a QDialog pointer also passes through the
// hook.
int QDlgGrhOptChangeDim::exec()
{
    return QOrvExtTestHook<QDlgGrhOptChangeDim>::exec(this);
}

// Builds the form from top to bottom: mode buttons, insertion group, deletion group, the two
// notes, then the buttons. It sets no mode and connects nothing; the constructor does that
// afterwards.
void QDlgGrhOptChangeDim::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgGrhOptChangeDim"));
    resize(495, 270);

    auto *top = new QVBoxLayout(this);

    auto *modes = new QHBoxLayout();
    // Both radio buttons have the dialog as parent, so Qt makes them exclusive: choosing one
    // releases the other. Neither is checked at the start, a state that onTextChanged has to
    // handle.
    radioInsert = new QRadioButton(this);
    radioInsert->setObjectName(QStringLiteral("radioInsert"));
    radioDelete = new QRadioButton(this);
    radioDelete->setObjectName(QStringLiteral("radioDelete"));
    modes->addWidget(radioInsert);
    modes->addWidget(radioDelete);
    modes->addStretch(1);
    top->addLayout(modes);

    groupBoxIns = new QGroupBox(this);
    groupBoxIns->setObjectName(QStringLiteral("groupBoxIns"));
    auto *ins = new QGridLayout(groupBoxIns);
    lbInsertUp = changeDimIconLabel(QStringLiteral("lbInsertUp"), QStringLiteral("FrecciaBluUp.png"), groupBoxIns);
    lbInsertDw = changeDimIconLabel(QStringLiteral("lbInsertDw"), QStringLiteral("FrecciaBluDw.png"), groupBoxIns);
    LineEditInsertUp = countEdit(QStringLiteral("LineEditInsertUp"), groupBoxIns);
    LineEditInsertDw = countEdit(QStringLiteral("LineEditInsertDw"), groupBoxIns);
    ins->addWidget(lbInsertUp, 0, 0);
    ins->addWidget(LineEditInsertUp, 0, 1);
    ins->addWidget(lbInsertDw, 1, 0);
    ins->addWidget(LineEditInsertDw, 1, 1);
    chkKeepRankColors = new QCheckBox(groupBoxIns);
    chkKeepRankColors->setObjectName(QStringLiteral("chkKeepRankColors"));
    // The box spans all three columns. Column 2 holds no field and takes the spare width, which
    // keeps the arrows and fields at the left.
    ins->addWidget(chkKeepRankColors, 2, 0, 1, 3);
    ins->setColumnStretch(2, 1);
    top->addWidget(groupBoxIns);

    line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    top->addWidget(line);

    groupBoxDel = new QGroupBox(this);
    groupBoxDel->setObjectName(QStringLiteral("groupBoxDel"));
    auto *del = new QGridLayout(groupBoxDel);
    iconDelUp = changeDimIconLabel(QStringLiteral("iconDelUp"), QStringLiteral("FrecciaRossaUp.png"), groupBoxDel);
    iconDelDn = changeDimIconLabel(QStringLiteral("iconDelDn"), QStringLiteral("FrecciaRossaDw.png"), groupBoxDel);
    LineEditDeleteUp = countEdit(QStringLiteral("LineEditDeleteUp"), groupBoxDel);
    LineEditDeleteDw = countEdit(QStringLiteral("LineEditDeleteDw"), groupBoxDel);
    labDelTxt1Up = textLabel(QStringLiteral("labDelTxt1Up"), groupBoxDel);
    labDelTxt1Dn = textLabel(QStringLiteral("labDelTxt1Dn"), groupBoxDel);
    labDelLimitUp = textLabel(QStringLiteral("labDelLimitUp"), groupBoxDel);
    labDelLimitDn = textLabel(QStringLiteral("labDelLimitDn"), groupBoxDel);
    labDelTxt2Up = textLabel(QStringLiteral("labDelTxt2Up"), groupBoxDel);
    labDelTxt2Dn = textLabel(QStringLiteral("labDelTxt2Dn"), groupBoxDel);
    // The two lists run in parallel: the same index is the same column in both rows. They must
    // keep equal lengths, since the loop counts upRow but also indexes dnRow. With 12 free ranks a
    // row reads: arrow, field, "su", 12, "liberi".
    const QList<QWidget *> upRow{iconDelUp, LineEditDeleteUp, labDelTxt1Up, labDelLimitUp, labDelTxt2Up};
    const QList<QWidget *> dnRow{iconDelDn, LineEditDeleteDw, labDelTxt1Dn, labDelLimitDn, labDelTxt2Dn};
    for (int i = 0; i < upRow.size(); ++i) {
        del->addWidget(upRow[i], 0, i);
        del->addWidget(dnRow[i], 1, i);
    }
    // The widgets fill columns 0 to 4, so the empty column 5 takes the spare width. Adding a
    // widget to the rows means moving this index.
    del->setColumnStretch(5, 1);
    top->addWidget(groupBoxDel);

    lineDel = new QFrame(this);
    lineDel->setObjectName(QStringLiteral("lineDel"));
    lineDel->setFrameShape(QFrame::HLine);
    lineDel->setFrameShadow(QFrame::Sunken);
    top->addWidget(lineDel);

    auto *info = new QHBoxLayout();
    label_2 = changeDimIconLabel(QStringLiteral("label_2"), QStringLiteral("Info.png"), this);
    label = textLabel(QStringLiteral("label"), this);
    info->addWidget(label_2);
    info->addWidget(label, 1);
    top->addLayout(info);

    auto *warn = new QHBoxLayout();
    label_4 = changeDimIconLabel(QStringLiteral("label_4"), QStringLiteral("Avviso.png"), this);
    label_3 = textLabel(QStringLiteral("label_3"), this);
    label_3->setWordWrap(true);
    warn->addWidget(label_4);
    warn->addWidget(label_3, 1);
    top->addLayout(warn);

    auto *buttons = new QHBoxLayout();
    butHelp = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButHelp.png")), QString(), this);
    butHelp->setObjectName(QStringLiteral("butHelp"));
    butOk = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButOk.png")), QString(), this);
    butOk->setObjectName(QStringLiteral("butOk"));
    butExit = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")), QString(), this);
    butExit->setObjectName(QStringLiteral("butExit"));
    // A focused auto-default button treats Enter as a click by itself, before the dialog's
    // keyPressEvent could drop the key.
    for (QPushButton *b : {butHelp, butOk, butExit})
        b->setAutoDefault(false);
    buttons->addWidget(butHelp);
    buttons->addStretch(1);
    buttons->addWidget(butOk);
    buttons->addWidget(butExit);
    top->addLayout(buttons);

    // Has to be last, because it sets texts on widgets created above.
    retranslateUi();
}

// The two limit labels get no text here: they hold numbers, which onRadioDelClicked writes when
// deletion is chosen.
void QDlgGrhOptChangeDim::retranslateUi()
{
    setWindowTitle(tr("Inserisci/Elimina Ranghi"));
    labDelTxt1Up->setText(tr("su"));
    labDelTxt1Dn->setText(tr("su"));
    labDelTxt2Up->setText(tr("liberi"));
    labDelTxt2Dn->setText(tr("liberi"));
    radioInsert->setText(tr("Inserisci"));
    radioDelete->setText(tr("Elimina"));
    chkKeepRankColors->setText(tr("Mantieni i colori del rango selezionato"));
    label->setText(tr("Il N. di ranghi deve essere\ndivisibile con il N. delle cadute"));
    butExit->setText(tr("Esci    "));
    label_3->setText(tr("Prima di modificare i ranghi attiva la \"Modalità Protetta\" per non perdere i comandi "
                        "che hai inserito sul Piano Comandi Automatico"));
}

// The base handler is deliberately not called: QDialog would reject on Escape, and the dialog
// would then close without passing through onButExitClicked, which sets the mode to 0.
void QDlgGrhOptChangeDim::keyPressEvent(QKeyEvent *event)
{
    // No key ends the dialog: Escape is ignored, every other key is dropped.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

// An empty field counts as 0. toInt also gives 0 for text it cannot read, so callers get a number
// in every case.
int QDlgGrhOptChangeDim::valueOf(const QLineEdit *edit)
{
    return edit->text().isEmpty() ? 0 : edit->text().toInt();
}

// Keeps at most one direction filled with a real count. An empty text or a 0 leaves the partner
// alone, so 0 above and 8 below may stand together, while typing 4 above empties the 8 below.
void QDlgGrhOptChangeDim::clearPartner(const QString &text, QLineEdit *partner)
{
    if (text.isEmpty() || text.toInt() == 0)
        return;
    // While blocked, the partner's textChanged does not reach its slot. The calling slot therefore
    // has to run onTextChanged afterwards, so that OK is judged once, on the final state of both
    // fields.
    const QSignalBlocker block(partner);
    partner->clear();
}

void QDlgGrhOptChangeDim::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}

// Reached with a checked radio button and counts that onTextChanged has accepted, because OK is
// disabled otherwise. At most one of the two counts is non-zero. The places are written before
// done(), so they are filled when exec() returns.
void QDlgGrhOptChangeDim::onButOkClicked()
{
    if (radioInsert->isChecked()) {
        *m_pMode = 1;
        *m_pUp = valueOf(LineEditInsertUp);
        *m_pDown = valueOf(LineEditInsertDw);
    } else if (radioDelete->isChecked()) {
        *m_pMode = 2;
        *m_pUp = valueOf(LineEditDeleteUp);
        *m_pDown = valueOf(LineEditDeleteDw);
    }
    // 1 equals QDialog::Accepted, and the 0 of the exit button equals QDialog::Rejected.
    done(1);
}

// Only the mode is written. The caller's two counts keep what they held, so they mean nothing when
// the mode is 0.
void QDlgGrhOptChangeDim::onButExitClicked()
{
    *m_pMode = 0;
    done(0);
}

// Swaps the visible set of fields. The group boxes themselves stay visible in both modes, so the
// form keeps its frame.
void QDlgGrhOptChangeDim::onRadioInsClicked()
{
    iconDelUp->hide();
    iconDelDn->hide();
    lbInsertUp->show();
    lbInsertDw->show();
    LineEditDeleteUp->hide();
    LineEditDeleteDw->hide();
    LineEditInsertUp->show();
    LineEditInsertDw->show();
    for (QLabel *l : {labDelTxt1Up, labDelTxt1Dn, labDelTxt2Up, labDelTxt2Dn, labDelLimitUp, labDelLimitDn})
        l->hide();
    // Clearing a filled field sends textChanged, and once the last one is empty onTextChanged
    // switches OK off. If all were empty already nothing is sent, but then OK was off before.
    LineEditInsertDw->clear();
    LineEditInsertUp->clear();
    LineEditDeleteDw->clear();
    LineEditDeleteUp->clear();
    chkKeepRankColors->show();
}

// The mirror of onRadioInsClicked, with the free-rank limits added. The keep-colours box is hidden
// but keeps its state, so keepRankColors still holds the last choice.
void QDlgGrhOptChangeDim::onRadioDelClicked()
{
    iconDelUp->show();
    iconDelDn->show();
    lbInsertUp->hide();
    lbInsertDw->hide();
    LineEditDeleteUp->show();
    LineEditDeleteDw->show();
    LineEditInsertUp->hide();
    LineEditInsertDw->hide();
    for (QLabel *l : {labDelTxt1Up, labDelTxt1Dn, labDelTxt2Up, labDelTxt2Dn, labDelLimitUp, labDelLimitDn})
        l->show();
    // The limits shown are the same numbers that the validators and onTextChanged use, so the text
    // and the check agree.
    labDelLimitDn->setText(QString::number(m_nFreeDown));
    labDelLimitUp->setText(QString::number(m_nFreeUp));
    LineEditInsertDw->clear();
    LineEditInsertUp->clear();
    LineEditDeleteDw->clear();
    LineEditDeleteUp->clear();
    chkKeepRankColors->hide();
    // Emptying fields that were already empty sends nothing: OK is
    // re-evaluated here for the new mode.
    onTextChanged();
}

void QDlgGrhOptChangeDim::onChkKeepRankColorsClicked()
{
    keepRankColors = chkKeepRankColors->isChecked();
}

// The four field slots follow one pattern: clear the opposite field first, then judge OK. In the
// other order OK would be judged with a count that is about to disappear. Typing 4 here while the
// lower field holds 8 leaves up 4 and down 0.
void QDlgGrhOptChangeDim::onTextChangedInsUp(const QString &text)
{
    clearPartner(text, LineEditInsertDw);
    onTextChanged(text);
}

void QDlgGrhOptChangeDim::onTextChangedInsDw(const QString &text)
{
    clearPartner(text, LineEditInsertUp);
    onTextChanged(text);
}

void QDlgGrhOptChangeDim::onTextChangedDelUp(const QString &text)
{
    clearPartner(text, LineEditDeleteDw);
    onTextChanged(text);
}

void QDlgGrhOptChangeDim::onTextChangedDelDw(const QString &text)
{
    clearPartner(text, LineEditDeleteUp);
    onTextChanged(text);
}

// Decides on OK from the fields and the radio buttons; the argument is unused, so the slot can
// also be called without one. With 4 feeds, 8 up and 0 down is accepted, while 6 up is refused
// because 6 % 4 is 2.
void QDlgGrhOptChangeDim::onTextChanged(const QString &)
{
    if (LineEditInsertUp->text().isEmpty() && LineEditInsertDw->text().isEmpty()
        && LineEditDeleteUp->text().isEmpty() && LineEditDeleteDw->text().isEmpty()) {
        butOk->setEnabled(false);
        return;
    }
    int up = 0, down = 0;
    // Only the fields of the chosen mode count. The other pair is hidden and was emptied when the
    // mode changed.
    if (radioInsert->isChecked()) {
        up = valueOf(LineEditInsertUp);
        down = valueOf(LineEditInsertDw);
    } else if (radioDelete->isChecked()) {
        up = valueOf(LineEditDeleteUp);
        down = valueOf(LineEditDeleteDw);
    } else {
        // Without a chosen mode there is nothing to confirm, whatever the fields contain.
        butOk->setEnabled(false);
        return;
    }
    // 0 is a multiple of any feed count, so without this test a typed 0 would enable OK for a
    // change of no ranks.
    const bool some = up != 0 || down != 0;
    const bool multiples = up % m_nFeeds == 0 && down % m_nFeeds == 0;
    // A validator lets a number of as many digits as its bound through while
    // it is typed: a deletion past the free ranks is no count to confirm.
    const bool withinFree = !radioDelete->isChecked() || (up <= m_nFreeUp && down <= m_nFreeDown);
    // All three conditions are needed. With 4 feeds and 12 free ranks above, deleting 16 is a
    // multiple but exceeds the free ranks, so OK stays off.
    butOk->setEnabled(some && multiples && withinFree);
}
