/*
 * Builds the start dialog and turns button clicks into numeric codes. setupUi() creates the
 * buttons through makeButton(), which stores each non-zero code on its button, and connects them
 * to slots that emit signalDlgOpzioniFile(); the choice itself is carried out by whoever receives
 * the signal. buttonForCode() goes the other way and finds a button from its stored code. Help is
 * the exception: it has no code and is handled here. Key presses and window-system close requests
 * are filtered so that they do not end the dialog by accident.
 */
#include "qdlgopzionifile.h"

#include "qorvandohelp.h"
#include "qorvexticonbutton.h"
#include "qorvextmodal.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Name of the dynamic property that makeButton() writes and buttonForCode() reads.
const char kCodeProperty[] = "startCode";
}

QDlgOpzioniFile::QDlgOpzioniFile(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi();
    QOrvExtModal::setHouseFrame(this);
    setModal(false);
}

QDlgOpzioniFile::~QDlgOpzioniFile() = default;

QString QDlgOpzioniFile::helpKey()
{
    return QStringLiteral("QDlgOpzioniFile");
}

// The button becomes a child of the dialog, which owns it and lets findChildren() reach it.
QPushButton *QDlgOpzioniFile::makeButton(const char *objectName, const QString &icon, int code)
{
    QPushButton *b = QOrvExtIconButton::make(this, QString::fromLatin1(objectName), icon, QSize(32, 32),
                                             QOrvExtIconButton::EnterNeverPresses);
    b->setMinimumSize(220, 44);
    b->setDefault(false);
    b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
    // Code 0 means the button reports nothing, and the property is then left unset rather than
    // stored as 0.
    if (code)
        b->setProperty(kCodeProperty, code);
    return b;
}

void QDlgOpzioniFile::setupUi()
{
    // A name already given to the dialog is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDlgOpzioniFileClass"));

    m_pbNewProject = makeButton("m_pbNewProject", QStringLiteral("newOrvProject.png"), eNewProject);
    m_pbLastProject = makeButton("m_pbLastProject", QStringLiteral("open.png"), eLastProject);
    m_pbOpenProject = makeButton("m_pbOpenProject", QStringLiteral("Cartella.png"), eOpenProject);
    m_pbImportProject = makeButton("m_pbImportProject", QStringLiteral("ButImportProj.png"), eImportProject);
    m_pbConcatena = makeButton("m_pbConcatena", QStringLiteral("Concatena.png"), eConcatenate);
    m_pbRecentFiles = makeButton("m_pbRecentFiles", QStringLiteral("find.png"), eRecentFiles);
    m_pbExit = makeButton("m_pbExit", QStringLiteral("ButExit.png"), eExit);
    m_pbHelp = makeButton("m_pbHelp", QStringLiteral("ButHelp.png"), 0);
    // Replaces the 220 x 44 minimum from makeButton(), as the help button shows only an icon; the
    // exit button is narrowed in the same way below.
    m_pbHelp->setMinimumSize(44, 44);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_pbNewProject);
    layout->addWidget(m_pbLastProject);
    layout->addWidget(m_pbOpenProject);
    layout->addWidget(m_pbRecentFiles);
    auto *line1 = new QFrame(this);
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line1);
    layout->addWidget(m_pbImportProject);
    layout->addWidget(m_pbConcatena);
    auto *line2 = new QFrame(this);
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line2);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_pbHelp);
    bottom->addStretch(1);
    bottom->addWidget(m_pbExit);
    m_pbExit->setMinimumSize(140, 44);
    layout->addLayout(bottom);
    // Ties the dialog to its size hint: the user cannot resize it, and it adapts when longer
    // button texts are set.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The slots carry the names that connectSlotsByName() looks for, but are connected explicitly.
    // Calling that function too would connect them a second time wherever the object names match,
    // and one click would emit its code twice.
    connect(m_pbNewProject, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbNewProject_clicked);
    connect(m_pbLastProject, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbLastProject_clicked);
    connect(m_pbOpenProject, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbOpenProject_clicked);
    connect(m_pbImportProject, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbImportProject_clicked);
    connect(m_pbConcatena, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbConcatena_clicked);
    connect(m_pbRecentFiles, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbRecentFiles_clicked);
    connect(m_pbExit, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbExit_clicked);
    connect(m_pbHelp, &QPushButton::clicked, this, &QDlgOpzioniFile::on_m_pbHelp_clicked);

    // Needs all the buttons to exist, since it sets their texts and tooltips.
    retranslateUi();
}

void QDlgOpzioniFile::retranslateUi()
{
    setWindowTitle(tr("Orvando - Avvio"));
    m_pbNewProject->setText(tr("Nuovo Progetto"));
    m_pbLastProject->setText(tr("Ultimo Progetto"));
    m_pbOpenProject->setText(tr("Apri Progetto"));
    m_pbImportProject->setText(tr("Importa Progetto"));
    m_pbConcatena->setText(tr("Concatena Progetti"));
    m_pbRecentFiles->setText(tr("File Recenti"));
    m_pbExit->setText(tr("Esci"));
    m_pbHelp->setToolTip(tr("Aiuto"));
    m_pbNewProject->setToolTip(tr("Crea un nuovo progetto"));
    m_pbLastProject->setToolTip(tr("Apre l'ultimo progetto usato"));
    m_pbOpenProject->setToolTip(tr("Apre un progetto dall'archivio"));
    m_pbImportProject->setToolTip(tr("Importa un progetto da un'altra cartella"));
    m_pbConcatena->setToolTip(tr("Concatena progetti dell'archivio"));
    m_pbRecentFiles->setToolTip(tr("Elenco dei progetti usati di recente"));
    m_pbExit->setToolTip(tr("Chiude Orvando"));
}

QPushButton *QDlgOpzioniFile::buttonForCode(int code) const
{
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *b : buttons) {
        const QVariant own = b->property(kCodeProperty);
        // The isValid() test keeps buttons without a code out: an unset property converts to 0, so
        // buttonForCode(0) would otherwise return the help button. eBackToDialog (51) is given to
        // no button and yields null.
        if (own.isValid() && own.toInt() == code)
            return b;
    }
    return nullptr;
}

void QDlgOpzioniFile::keyPressEvent(QKeyEvent *event)
{
    // A key that takeEndKey() claims stops here; the others get the normal QDialog handling.
    if (!QOrvExtModal::takeEndKey(event))
        QDialog::keyPressEvent(event);
}

void QDlgOpzioniFile::closeEvent(QCloseEvent *event)
{
    // No close button: a close request from the window system changes
    // nothing. Hiding goes through hide().
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    // A close() called by the program is not spontaneous and takes the usual path.
    QDialog::closeEvent(event);
}

// These slots only emit, so the dialog stays visible until the receiver hides it. A directly
// connected receiver runs inside the button's click and must not delete the dialog there;
// deleteLater() is the way to do that.
void QDlgOpzioniFile::on_m_pbNewProject_clicked() { emit signalDlgOpzioniFile(eNewProject); }
void QDlgOpzioniFile::on_m_pbLastProject_clicked() { emit signalDlgOpzioniFile(eLastProject); }
void QDlgOpzioniFile::on_m_pbOpenProject_clicked() { emit signalDlgOpzioniFile(eOpenProject); }
void QDlgOpzioniFile::on_m_pbImportProject_clicked() { emit signalDlgOpzioniFile(eImportProject); }
void QDlgOpzioniFile::on_m_pbConcatena_clicked() { emit signalDlgOpzioniFile(eConcatenate); }
void QDlgOpzioniFile::on_m_pbRecentFiles_clicked() { emit signalDlgOpzioniFile(eRecentFiles); }
void QDlgOpzioniFile::on_m_pbExit_clicked() { emit signalDlgOpzioniFile(eExit); }

void QDlgOpzioniFile::on_m_pbHelp_clicked()
{
    // Help emits no code, so the owner is not told and the dialog stays as it is.
    QOrvandoHelp help(helpKey());
    help.display();
}
