/*
 * Asks for a single name and offers OK only when newName() is not empty. Each text change runs
 * updateOk(), which uses the same trimmed text that the caller later reads, so an accepted name
 * cannot be blank.
 */
#include "qdlgnewname.h"

#include "qorvextmodal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QDlgNewName::QDlgNewName(const QString &title, const QString &text, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgNewNameClass"));
    setWindowTitle(title);
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    m_pText = new QLabel(text, this);
    m_pText->setObjectName(QStringLiteral("labText"));
    m_pText->setWordWrap(true);
    // Hidden when empty, so that it leaves no gap above the field.
    m_pText->setVisible(!text.isEmpty());
    layout->addWidget(m_pText);

    auto *label = new QLabel(tr("Nome:"), this);
    layout->addWidget(label);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("ediNewName"));
    m_pName->setMinimumWidth(320);
    label->setBuddy(m_pName);
    layout->addWidget(m_pName);

    m_pOk = QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    connect(m_pName, &QLineEdit::textChanged, this, &QDlgNewName::updateOk);
    // An untouched field sends no textChanged, so the first state of OK has to be set by hand.
    updateOk();
}

QDlgNewName::~QDlgNewName() = default;

QString QDlgNewName::newName() const
{
    return m_pName->text().trimmed();
}

void QDlgNewName::updateOk()
{
    m_pOk->setEnabled(!newName().isEmpty());
}

int QDlgNewName::exec()
{
    return QOrvExtTestHook<QDlgNewName>::exec(this);
}

void QDlgNewName::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgNewName>::set(std::move(hook));
}
