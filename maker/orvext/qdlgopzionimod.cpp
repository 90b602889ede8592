/*
 * Builds a modal menu in which each action button ends the dialog with its own code as the result.
 * The flag given to the constructor decides whether the save button can be pressed, and exec()
 * applies the same flag again to the code it returns. Running the dialog and setting a hook both
 * go through the QOrvExtTestHook template for this dialog type.
 */
#include "qdlgopzionimod.h"

#include "qorvextmodal.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QDlgOpzioniMod::QDlgOpzioniMod(bool moduleFromSelection, QWidget *parent)
    : QDialog(parent), m_bFromSelection(moduleFromSelection)
{
    setObjectName(QStringLiteral("QDlgOpzioniModClass"));
    setWindowTitle(tr("Gestione moduli"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // The code is captured by value because the click comes after add() has returned. A click on
    // the import button, for example, calls done(30).
    auto add = [this, layout](const QString &name, const QString &text, int code) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setMinimumHeight(36);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, code]() { done(code); });
        return button;
    };
    m_pOpen = add(QStringLiteral("m_pbOpen"), tr("Apri gestione moduli"), eOpen);
    m_pImport = add(QStringLiteral("m_pbImport"), tr("Importa modulo"), eImport);
    m_pSave = add(QStringLiteral("m_pbSaveSelection"), tr("Salva selezione come modulo"), eSaveSelection);
    m_pSave->setEnabled(m_bFromSelection);
    if (!m_bFromSelection)
        m_pSave->setToolTip(tr("Selezionare prima un rettangolo del disegno"));
    auto *close = new QPushButton(tr("Annulla"), this);
    close->setObjectName(QStringLiteral("m_btnCancel"));
    layout->addWidget(close);
    // The value 0 is also QDialog::Rejected, so this button and the Escape key give the same
    // result.
    connect(close, &QPushButton::clicked, this, [this]() { done(0); });
    setMinimumWidth(300);
}

QDlgOpzioniMod::~QDlgOpzioniMod() = default;

// Gives null for a code that has no button, 0 included, so check the pointer before using it.
QPushButton *QDlgOpzioniMod::buttonForCode(int code) const
{
    switch (code) {
    case eOpen: return m_pOpen;
    case eImport: return m_pImport;
    case eSaveSelection: return m_pSave;
    default: return nullptr;
    }
}

int QDlgOpzioniMod::exec()
{
    // A disabled button stops clicks but not a done(40) called from code, so the result is checked
    // here too: without a selection 40 becomes 0, while 20 and 30 pass unchanged.
    const int code = QOrvExtTestHook<QDlgOpzioniMod>::exec(this);
    // Saving the selection is no answer while there is no rectangle.
    return code == eSaveSelection && !m_bFromSelection ? 0 : code;
}

void QDlgOpzioniMod::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgOpzioniMod>::set(std::move(hook));
}
