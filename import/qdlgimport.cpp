/*
 * Shows four buttons in one row and ends its modal run with a code that tells the caller how to go
 * on. The constructor gives the buttons their final texts before placeButtons() runs, because the
 * sizes and the dialog's width are measured from those texts. A source button stores its choice in
 * chosenSource and closes with 1. The exit button closes with 0 and leaves chosenSource as it was,
 * and the help button does not end the dialog.
 */
#include "qdlgimport.h"

#include "qorvandohelp.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"

#include <QKeyEvent>
#include <QPushButton>

QDlgImport::QDlgImport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgImport"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    const QSize icon32(32, 32);
    const auto never = QOrvExtIconButton::EnterNeverPresses;
    butImportProj = QOrvExtIconButton::make(this, QStringLiteral("butImportProj"), QStringLiteral("ButImportProj.png"),
                                            icon32, never);
    butImportFile = QOrvExtIconButton::make(this, QStringLiteral("butImportFile"), QStringLiteral("ButImportFile.png"),
                                            icon32, never);
    butHelp = QOrvExtIconButton::make(this, QStringLiteral("butHelp"), QStringLiteral("ButHelp.png"), icon32, never);
    butExit = QOrvExtIconButton::make(this, QStringLiteral("butExit"), QStringLiteral("ButExit.png"), icon32, never);
    setWindowTitle(tr("Importa Disegno"));
    butImportProj->setText(tr("Da progetto\nOrvando"));
    butImportFile->setText(tr("Da file\nBmp/Jpg\nDis/Tpx/Pat"));
    butHelp->setText(tr("Help  "));
    butExit->setText(tr("Esci"));
    QOrvExtModal::setHouseFrame(this);

    const QString key = QStringLiteral("QDlgImport");
    m_pHelp = new QOrvandoHelp(key);
    m_strHelp = m_pHelp->getButHelpString(key);
    // With a guide title to show, the icon shrinks to one pixel wide so that the text gets its
    // room; otherwise the button keeps its icon and the plain word.
    if (m_pHelp->m_bButHelpEnabled && !m_strHelp.isEmpty()) {
        butHelp->setIconSize(QSize(1, 32));
        butHelp->setText(m_strHelp);
    }
    placeButtons();
    connect(butImportProj, &QPushButton::clicked, this, &QDlgImport::onButImportProjClicked);
    connect(butImportFile, &QPushButton::clicked, this, &QDlgImport::onButImportFileClicked);
    connect(butHelp, &QPushButton::clicked, this, &QDlgImport::onButHelpClicked);
    connect(butExit, &QPushButton::clicked, this, &QDlgImport::onButExitClicked);
}

void QDlgImport::placeButtons()
{
    // The form's row: 5 pixels apart, 20 from the top, the dialog 489 x 87.
    // A button is at least its form size and grows with a longer text; the
    // buttons after it move along and the dialog grows with them.
    const struct {
        QPushButton *button;
        QSize size;
    } row[] = {{butImportProj, {120, 50}}, {butImportFile, {120, 50}}, {butHelp, {110, 51}}, {butExit, {110, 50}}};
    int x = 5;
    int bottom = 0;
    for (const auto &place : row) {
        const QSize size(qMax(place.size.width(), QOrvExtModal::widthForContents(place.button)),
                         qMax(place.size.height(), place.button->sizeHint().height()));
        place.button->setGeometry(x, 20, size.width(), size.height());
        x += size.width() + 5;
        bottom = qMax(bottom, 20 + size.height());
    }
    // With the form sizes x runs 5, 130, 255, 370, 485, so the width is 485 - 5 + 9 = 489. The
    // tallest button ends at 20 + 51 = 71, and 71 + 16 gives the 87.
    setFixedSize(x - 5 + 9, qMax(87, bottom + 16));
}

QDlgImport::~QDlgImport()
{
    delete m_pHelp;
}

int QDlgImport::exec()
{
    return QOrvExtTestHook<QDlgImport>::exec(this);
}

// QDialog::keyPressEvent is not called, so Escape does not reject the dialog and Enter does not
// press a default button.
void QDlgImport::keyPressEvent(QKeyEvent *event)
{
    // The dialog is left through its buttons only.
    event->accept();
}

void QDlgImport::onButImportProjClicked()
{
    chosenSource = eSourceProject;
    done(1);
}

void QDlgImport::onButImportFileClicked()
{
    chosenSource = eSourceFile;
    done(1);
}

void QDlgImport::onButExitClicked()
{
    done(0);
}

void QDlgImport::onButHelpClicked()
{
    m_pHelp->display(m_strHelp);
}
