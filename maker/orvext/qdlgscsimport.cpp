/*
 * Asks for the source of an acquisition and closes at once with the answer. Each source button
 * ends the dialog with its own eSource value, so there is no selection to confirm and no OK
 * button. Key presses go through the shared modal helper before QDialog sees them.
 */
#include "qdlgscsimport.h"

#include "qorvextmodal.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QDlgScsImport::QDlgScsImport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgScsImportClass"));
    setWindowTitle(tr("SCS Importa Acquisizione"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    setMinimumWidth(420);

    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("Da dove importare l'acquisizione SCS del progetto?"), this);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *sources = new QHBoxLayout();
    auto *usb = new QPushButton(tr("Da chiavetta USB"), this);
    usb->setObjectName(QStringLiteral("m_btnUsb"));
    usb->setMinimumHeight(48);
    auto *machine = new QPushButton(tr("Dalla macchina"), this);
    machine->setObjectName(QStringLiteral("m_btnMachine"));
    machine->setMinimumHeight(48);
    sources->addWidget(usb);
    sources->addWidget(machine);
    layout->addLayout(sources);
    connect(usb, &QPushButton::clicked, this, [this]() { done(eUsb); });
    // The value 2 is neither Accepted nor Rejected for QDialog, so callers must compare the result
    // with eMachine and not rely on accepted().
    connect(machine, &QPushButton::clicked, this, [this]() { done(eMachine); });

    auto *row = new QHBoxLayout();
    row->addStretch(1);
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")), tr("Annulla"), this);
    cancel->setObjectName(QStringLiteral("m_btnCancel"));
    // reject() ends with 0, the same value as eCancel.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);
    layout->addLayout(row);
}

QDlgScsImport::~QDlgScsImport() = default;

int QDlgScsImport::exec()
{
    return QOrvExtTestHook<QDlgScsImport>::exec(this);
}

void QDlgScsImport::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgScsImport>::set(std::move(hook));
}

void QDlgScsImport::keyPressEvent(QKeyEvent *event)
{
    // A key for which takeEndKey() returns true stops here; the others keep QDialog's handling,
    // such as Escape to reject.
    if (!QOrvExtModal::takeEndKey(event))
        QDialog::keyPressEvent(event);
}
