/*
 * Lets the user pick the size at which a picture is placed and turns the choice into a flag word
 * and a target size. While the dialog is open the widgets hold the choice, and the two line edits
 * update each other as long as proportions are kept. OK checks the size and only then copies the
 * widgets into the public result fields. sizeFlags reads those fields, not the widgets, so it
 * describes the user's choice only after OK. targetSize is static and depends on its arguments
 * alone, so a stored word can be resolved without a dialog.
 */
#include "qdlgimportoption.h"

#include "importlimits.h"
#include "qimportmessage.h"

#include "qorvandohelp.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLabel *optionBoxedValue(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setMinimumWidth(70);
    label->setFixedHeight(22);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *optionLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QFrame *optionLine(const QString &name, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

QDlgImportOption::QDlgImportOption(int srcNeedles, int srcRanks, int docNeedles, int docRanks, QWidget *parent)
    : QDialog(parent)
{
    // Has to run first, because everything below works on the widgets it creates.
    setupUi();
    QOrvExtModal::setHouseFrame(this);

    m_nSrcNeedles = srcNeedles;
    m_nSrcRanks = srcRanks;
    m_nDocNeedles = docNeedles;
    m_nDocRanks = docRanks;

    // setChecked does not emit clicked, so these initial states run none of the click slots.
    // Proportions are switched on before the line edits are written, since their textChanged slots
    // test the check box.
    radUserDim->setChecked(true);
    chkProporzioni->setChecked(true);

    connect(butHelp, &QPushButton::clicked, this, &QDlgImportOption::onButHelpClicked);
    connect(butOk, &QPushButton::clicked, this, &QDlgImportOption::onButOkClicked);
    connect(butExit, &QPushButton::clicked, this, &QDlgImportOption::onButExitClicked);
    connect(radUserDim, &QRadioButton::clicked, this, &QDlgImportOption::onRadUserDimClicked);
    connect(radAdattaDim, &QRadioButton::clicked, this, &QDlgImportOption::onRadAdattaDimClicked);
    connect(chkProporzioni, &QCheckBox::clicked, this, &QDlgImportOption::onClickdProporzioni);
    connect(radAdattaTutto, &QRadioButton::clicked, this, &QDlgImportOption::onRadAdattaTuttoClicked);
    connect(radAdattaAghi, &QRadioButton::clicked, this, &QDlgImportOption::onRadAdattaAghiClicked);
    connect(radAdattaRanghi, &QRadioButton::clicked, this, &QDlgImportOption::onRadAdattaRanghiClicked);
    // Connected before the line edits are filled: the first write already
    // runs the proportional update (which leaves the source size).
    connect(ediUserAghiValue, &QLineEdit::textChanged, this, &QDlgImportOption::onUserAghiTextChanged);
    connect(ediUserRanghiValue, &QLineEdit::textChanged, this, &QDlgImportOption::onUserRanghiTextChanged);

    radAdattaDim->setChecked(false);
    // The kinds start disabled because the user size is the initial choice. The first kind is
    // preselected to match the drawing's size written into the labels below.
    radAdattaTutto->setChecked(true);
    for (QRadioButton *r : {radAdattaTutto, radAdattaAghi, radAdattaRanghi})
        r->setEnabled(false);

    labSrcAghiValue->setText(QString::number(m_nSrcNeedles));
    labSrcRanghiValue->setText(QString::number(m_nSrcRanks));
    // With a 200 x 300 source this write already puts 200 * 300 / 200 = 300 into the ranks field.
    ediUserAghiValue->setText(QString::number(m_nSrcNeedles));
    ediUserRanghiValue->setText(QString::number(m_nSrcRanks));
    labDstAghiValue->setText(QString::number(m_nDocNeedles));
    labDstRanghiValue->setText(QString::number(m_nDocRanks));

    const QString key = QStringLiteral("QDlgImportOption");
    // The help object gets no parent here; the destructor deletes it.
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        // The help text replaces the caption set by retranslateUi, and the icon area shrinks to
        // one pixel in width.
        butHelp->setIconSize(QSize(1, 32));
        butHelp->setText(m_strHelp);
    }
}

QDlgImportOption::~QDlgImportOption()
{
    delete m_pHelp;
}

int QDlgImportOption::exec()
{
    return QOrvExtTestHook<QDlgImportOption>::exec(this);
}

void QDlgImportOption::setupUi()
{
    setObjectName(QStringLiteral("QDlgImportOption"));
    setFixedSize(399, 284);
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));

    auto *top = new QVBoxLayout(this);
    top->setSpacing(6);

    // Source
    auto *source = new QGridLayout();
    labSrcDisegno = optionLabel(QStringLiteral("labSrcDisegno"), this);
    labSrcAghiTitle = optionLabel(QStringLiteral("labSrcAghiTitle"), this);
    labSrcAghiValue = optionBoxedValue(QStringLiteral("labSrcAghiValue"), this);
    labSrcRanghiTitle = optionLabel(QStringLiteral("labSrcRanghiTitle"), this);
    labSrcRanghiValue = optionBoxedValue(QStringLiteral("labSrcRanghiValue"), this);
    source->addWidget(labSrcDisegno, 0, 0);
    source->addWidget(labSrcAghiTitle, 0, 1, Qt::AlignRight);
    source->addWidget(labSrcAghiValue, 0, 2);
    source->addWidget(labSrcRanghiTitle, 0, 3, Qt::AlignRight);
    source->addWidget(labSrcRanghiValue, 0, 4);
    top->addLayout(source);
    line1 = optionLine(QStringLiteral("line1"), this);
    top->addWidget(line1);

    // User size
    auto *user = new QGridLayout();
    radUserDim = new QRadioButton(this);
    radUserDim->setObjectName(QStringLiteral("radUserDim"));
    chkProporzioni = new QCheckBox(this);
    chkProporzioni->setObjectName(QStringLiteral("chkProporzioni"));
    labUserAghiTitle = optionLabel(QStringLiteral("labUserAghiTitle"), this);
    ediUserAghiValue = new QLineEdit(this);
    ediUserAghiValue->setObjectName(QStringLiteral("ediUserAghiValue"));
    ediUserAghiValue->setMaximumWidth(80);
    labUserRanghiTitle = optionLabel(QStringLiteral("labUserRanghiTitle"), this);
    ediUserRanghiValue = new QLineEdit(this);
    ediUserRanghiValue->setObjectName(QStringLiteral("ediUserRanghiValue"));
    ediUserRanghiValue->setMaximumWidth(80);
    user->addWidget(radUserDim, 0, 0, 1, 2);
    user->addWidget(chkProporzioni, 0, 2, 1, 3);
    user->addWidget(labUserAghiTitle, 1, 1, Qt::AlignRight);
    user->addWidget(ediUserAghiValue, 1, 2);
    user->addWidget(labUserRanghiTitle, 1, 3, Qt::AlignRight);
    user->addWidget(ediUserRanghiValue, 1, 4);
    top->addLayout(user);
    line2 = optionLine(QStringLiteral("line2"), this);
    top->addWidget(line2);

    // Adapted size
    auto *adapted = new QGridLayout();
    radAdattaDim = new QRadioButton(this);
    radAdattaDim->setObjectName(QStringLiteral("radAdattaDim"));
    // The two groups exclude each other; the three kinds among themselves.
    auto *groupChoice = new QButtonGroup(this);
    groupChoice->addButton(radUserDim);
    groupChoice->addButton(radAdattaDim);
    auto *kinds = new QHBoxLayout();
    radAdattaTutto = new QRadioButton(this);
    radAdattaTutto->setObjectName(QStringLiteral("radAdattaTutto"));
    radAdattaAghi = new QRadioButton(this);
    radAdattaAghi->setObjectName(QStringLiteral("radAdattaAghi"));
    radAdattaRanghi = new QRadioButton(this);
    radAdattaRanghi->setObjectName(QStringLiteral("radAdattaRanghi"));
    // All five radio buttons share the dialog as parent, so without button groups Qt would let
    // just one of them be checked. Two groups allow radAdattaDim and one of the kinds to be
    // checked together.
    auto *kindGroup = new QButtonGroup(this);
    for (QRadioButton *r : {radAdattaTutto, radAdattaAghi, radAdattaRanghi}) {
        kindGroup->addButton(r);
        kinds->addWidget(r);
    }
    labAdattaAghiTitle = optionLabel(QStringLiteral("labAdattaAghiTitle"), this);
    labDstAghiValue = optionBoxedValue(QStringLiteral("labDstAghiValue"), this);
    labAdattaRanghiTitle = optionLabel(QStringLiteral("labAdattaRanghiTitle"), this);
    labDstRanghiValue = optionBoxedValue(QStringLiteral("labDstRanghiValue"), this);
    adapted->addWidget(radAdattaDim, 0, 0, 1, 5);
    adapted->addLayout(kinds, 1, 0, 1, 5);
    adapted->addWidget(labAdattaAghiTitle, 2, 1, Qt::AlignRight);
    adapted->addWidget(labDstAghiValue, 2, 2);
    adapted->addWidget(labAdattaRanghiTitle, 2, 3, Qt::AlignRight);
    adapted->addWidget(labDstRanghiValue, 2, 4);
    top->addLayout(adapted);
    line_3 = optionLine(QStringLiteral("line_3"), this);
    top->addWidget(line_3);

    // Buttons
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    const auto never = QOrvExtIconButton::EnterNeverPresses;
    butHelp =
        QOrvExtIconButton::make(this, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), QSize(32, 32), never);
    butOk = QOrvExtIconButton::make(this, QStringLiteral("butOk"), QStringLiteral("ButOk.png"), QSize(64, 32), never);
    butExit =
        QOrvExtIconButton::make(this, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), QSize(32, 32), never);
    buttons->addWidget(butHelp);
    buttons->addWidget(butOk);
    buttons->addWidget(butExit);
    top->addLayout(buttons);

    retranslateUi();
}

void QDlgImportOption::retranslateUi()
{
    setWindowTitle(tr("Opzioni per l'importazione"));
    labSrcDisegno->setText(tr("Disegno sorgente"));
    labSrcAghiTitle->setText(tr("Aghi"));
    labSrcRanghiTitle->setText(tr("Ranghi"));
    radUserDim->setText(tr("Dimensioni utente"));
    chkProporzioni->setText(tr("Mantieni proporzioni"));
    labUserAghiTitle->setText(tr("Aghi"));
    labUserRanghiTitle->setText(tr("Ranghi"));
    radAdattaDim->setText(tr("Dimensioni adattate"));
    radAdattaTutto->setText(tr("Adatta aghi/ranghi"));
    radAdattaAghi->setText(tr("Adatta aghi"));
    radAdattaRanghi->setText(tr("Adatta ranghi"));
    labAdattaAghiTitle->setText(tr("Aghi"));
    labAdattaRanghiTitle->setText(tr("Ranghi"));
    butHelp->setText(tr("Help  "));
    butExit->setText(tr("Esci   "));
}

// QDialog's own handler is not called, as it would reject the dialog on Escape. A focused line
// edit still gets its keys first; only what it leaves unhandled arrives here.
void QDlgImportOption::keyPressEvent(QKeyEvent *event)
{
    // The dialog is left through its buttons only.
    event->accept();
}

// Surrounding spaces are ignored. An empty field, 12a or a number too large for 64 bits gives 0,
// which OK refuses. The wide type keeps values beyond int intact until that check.
qint64 QDlgImportOption::valueOf(const QLineEdit *edit)
{
    // Text that is no number counts as 0.
    return edit->text().trimmed().toLongLong();
}

// Recomputes the ranks from the needles by the source's ratio, with an integer division that drops
// the fraction. With a 200 x 300 source, 33 needles give 33 * 300 / 200 = 49 ranks.
void QDlgImportOption::onUserAghiTextChanged(const QString &text)
{
    if (!chkProporzioni->isChecked())
        return;
    const qint64 n = text.trimmed().toLongLong();
    // A source without needles has no proportion to keep.
    const qint64 ranks = m_nSrcNeedles != 0 ? n * m_nSrcRanks / m_nSrcNeedles : 0;
    // Without the blocker this write would call onUserRanghiTextChanged, which would compute the
    // needles back from the rounded ranks: 49 * 200 / 300 = 32, overwriting the 33 being typed.
    const QSignalBlocker block(ediUserRanghiValue);
    ediUserRanghiValue->setText(QString::number(ranks));
}

// The reverse of onUserAghiTextChanged: with a 200 x 300 source, 150 ranks give 150 * 200 / 300 =
// 100 needles. A source with 0 ranks gives 0 needles instead of a division by zero.
void QDlgImportOption::onUserRanghiTextChanged(const QString &text)
{
    if (!chkProporzioni->isChecked())
        return;
    const qint64 r = text.trimmed().toLongLong();
    const qint64 needles = m_nSrcRanks != 0 ? r * m_nSrcNeedles / m_nSrcRanks : 0;
    const QSignalBlocker block(ediUserAghiValue);
    ediUserAghiValue->setText(QString::number(needles));
}

// Runs when the box is switched on and when it is switched off. Both put the source size back, so
// a typed size is lost, and proportional editing starts from a matching pair.
void QDlgImportOption::onClickdProporzioni()
{
    ediUserAghiValue->setText(QString::number(m_nSrcNeedles));
    ediUserRanghiValue->setText(QString::number(m_nSrcRanks));
}

// Makes one group editable and locks the other, so the line edits and the three kinds are never
// enabled together.
void QDlgImportOption::setUserGroupEnabled(bool on)
{
    chkProporzioni->setEnabled(on);
    ediUserAghiValue->setEnabled(on);
    ediUserRanghiValue->setEnabled(on);
    for (QRadioButton *r : {radAdattaTutto, radAdattaAghi, radAdattaRanghi})
        r->setEnabled(!on);
    // The checked button of an exclusive group cannot be unchecked directly. If radUserDim is
    // still checked and on is false, this call does nothing and the next one moves the check.
    radUserDim->setChecked(on);
    radAdattaDim->setChecked(!on);
}

void QDlgImportOption::onRadUserDimClicked()
{
    setUserGroupEnabled(true);
}

void QDlgImportOption::onRadAdattaDimClicked()
{
    setUserGroupEnabled(false);
}

// The three kind slots only refresh the two labels; OK works from the radio buttons, not from
// these texts. For a 120 x 200 source and a 400 x 600 drawing this one shows 400 x 600.
void QDlgImportOption::onRadAdattaTuttoClicked()
{
    labDstAghiValue->setText(QString::number(m_nDocNeedles));
    labDstRanghiValue->setText(QString::number(m_nDocRanks));
}

// With the same sizes this shows 400 x 200: the drawing's needles and the source's ranks.
void QDlgImportOption::onRadAdattaAghiClicked()
{
    labDstAghiValue->setText(QString::number(m_nDocNeedles));
    labDstRanghiValue->setText(QString::number(m_nSrcRanks));
}

// With the same sizes this shows 120 x 600: the source's needles and the drawing's ranks.
void QDlgImportOption::onRadAdattaRanghiClicked()
{
    labDstAghiValue->setText(QString::number(m_nSrcNeedles));
    labDstRanghiValue->setText(QString::number(m_nDocRanks));
}

// Looks at the radio buttons because adaptKind is not written until OK accepts the size. For a
// user size it returns an invalid QSize; onButOkClicked reads the line edits itself in that case.
QSize QDlgImportOption::chosenSize() const
{
    if (radUserDim->isChecked())
        return {};
    // Going through targetSize makes OK check the same size that the stored word later yields. The
    // user size can stay empty, as these words never contain eSizeUser.
    return targetSize(radAdattaTutto->isChecked() ? eSizeOption | eSizeAdapted | eSizeAdaptAll
                      : radAdattaAghi->isChecked() ? eSizeOption | eSizeAdapted | eSizeAdaptNeedles
                                                   : eSizeOption | eSizeAdapted | eSizeAdaptRanks,
                      QSize(m_nSrcNeedles, m_nSrcRanks), QSize(), QSize(m_nDocNeedles, m_nDocRanks));
}

void QDlgImportOption::onButOkClicked()
{
    // Checked before anything is written: a refused size leaves the results
    // as they were and the dialog open.
    qint64 needles = 0, ranks = 0;
    if (radUserDim->isChecked()) {
        needles = valueOf(ediUserAghiValue);
        ranks = valueOf(ediUserRanghiValue);
    } else {
        const QSize s = chosenSize();
        needles = s.width();
        ranks = s.height();
    }
    if (!ImportLimits::sizeAllowed(needles, ranks)) {
        // The message shows the parsed figures, so a field holding letters appears as 0.
        QImportMessage::information(
            this, tr("Opzioni per l'importazione"),
            tr("Dimensioni non valide: %1 aghi x %2 ranghi.\nAghi da 1 a %3, ranghi da 1 a %4, al massimo %5 punti.")
                .arg(needles)
                .arg(ranks)
                .arg(ImportLimits::maxNeedles)
                .arg(ImportLimits::maxRanks)
                .arg(ImportLimits::maxCells));
        return;
    }
    // Only the fields of the chosen group are written and the others keep their earlier values, so
    // a reader has to test userDim first.
    userDim = radUserDim->isChecked();
    if (userDim) {
        keepProportions = chkProporzioni->isChecked();
        // The narrowing to int follows the range check; done earlier, it could turn a typed
        // 4294967396 into 100 and let it pass.
        userNeedles = int(needles);
        userRanks = int(ranks);
    } else {
        adaptKind = radAdattaTutto->isChecked() ? eAdaptAll : radAdattaAghi->isChecked() ? eAdaptNeedles : eAdaptRanks;
    }
    done(1);
}

void QDlgImportOption::onButExitClicked()
{
    done(0);
}

void QDlgImportOption::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}

// The word carries the kind of size but not its numbers: for a user size the caller must keep
// userNeedles and userRanks beside it. Before any OK the defaults give 0x1 | 0x10 | 0x20 = 0x31.
int QDlgImportOption::sizeFlags() const
{
    if (userDim)
        return eSizeOption | eSizeUser | (keepProportions ? eSizeKeepProportions : 0);
    switch (adaptKind) {
    case eAdaptAll: return eSizeOption | eSizeAdapted | eSizeAdaptAll;
    case eAdaptNeedles: return eSizeOption | eSizeAdapted | eSizeAdaptNeedles;
    case eAdaptRanks: return eSizeOption | eSizeAdapted | eSizeAdaptRanks;
    default: return eSizeOption | eSizeAdapted;
    }
}

// For a 120 x 200 picture and a 400 x 600 document, 0x501 holds 0x1 and 0x400 but neither 0x10 nor
// 0x200, so the result is 400 x 200. eSizeKeepProportions is not tested, because the user size is
// taken as it stands.
QSize QDlgImportOption::targetSize(int flags, QSize picture, QSize user, QSize document)
{
    // The area word 0x2 lacks eSizeOption, so it leaves the picture at its own size.
    if (!(flags & eSizeOption))
        return picture;
    if (flags & eSizeUser)
        return user;
    if (flags & eSizeAdaptAll)
        return document;
    if (flags & eSizeAdaptNeedles)
        return QSize(document.width(), picture.height());
    if (flags & eSizeAdaptRanks)
        return QSize(picture.width(), document.height());
    return picture;
}
