/*
 * Offers the actions for one kind of pattern in a modal dialog, where each action button ends the
 * dialog with its own code. The kind changes just the window title and the label; the buttons and
 * their codes are the same for both kinds. The caller therefore has to combine the returned code
 * with the kind it asked for.
 */
#include "qdlgopzionipat.h"

#include "qorvextmodal.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The dialog is both the parent of the button and the context of the connection, so the button and
// its click handler go away together with the dialog.
QPushButton *codeButton(QDialog *dialog, QVBoxLayout *layout, const QString &name, const QString &text, int code)
{
    auto *button = new QPushButton(text, dialog);
    button->setObjectName(name);
    button->setMinimumHeight(36);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, code]() { dialog->done(code); });
    return button;
}
} // namespace

// A kind other than 2 is stored as 1: passing 0 or 7 shows the cylinder texts, and kind() then
// returns 1.
QDlgOpzioniPat::QDlgOpzioniPat(QWidget *parent, int kind) : QDialog(parent), m_nKind(kind == 2 ? 2 : 1)
{
    setObjectName(QStringLiteral("QDlgOpzioniPatClass"));
    setWindowTitle(m_nKind == 2 ? tr("Gestione PAT maglia") : tr("Gestione pat"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(m_nKind == 2 ? tr("Pattern di maglia del progetto") : tr("Pattern cilindro del progetto"),
                             this);
    layout->addWidget(label);
    m_pNew = codeButton(this, layout, QStringLiteral("m_pbNew"), tr("Nuovo"), eNew);
    m_pOpen = codeButton(this, layout, QStringLiteral("m_pbOpen"), tr("Apri"), eOpen);
    m_pImport = codeButton(this, layout, QStringLiteral("m_pbImport"), tr("Importa"), eImport);
    auto *close = new QPushButton(tr("Annulla"), this);
    close->setObjectName(QStringLiteral("m_btnCancel"));
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, [this]() { done(0); });
    setMinimumWidth(280);
}

QDlgOpzioniPat::~QDlgOpzioniPat() = default;

// Returns null for 0 and for other codes without a button.
QPushButton *QDlgOpzioniPat::buttonForCode(int code) const
{
    switch (code) {
    case eNew: return m_pNew;
    case eOpen: return m_pOpen;
    case eImport: return m_pImport;
    default: return nullptr;
    }
}

int QDlgOpzioniPat::exec()
{
    return QOrvExtTestHook<QDlgOpzioniPat>::exec(this);
}

void QDlgOpzioniPat::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgOpzioniPat>::set(std::move(hook));
}
