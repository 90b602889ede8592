/*
 * Asks for a new name and keeps OK disabled while that name is blank. Typing and setNewName() both
 * change the line edit, whose textChanged signal leads to updateOk(). That test and the caller's
 * result both go through newName(), so they agree on what counts as empty.
 */
#include "qdlgsaveas.h"

#include "qorvextmodal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QDlgSaveAs::QDlgSaveAs(const QString &folder, const QString &name, QWidget *parent)
    : QDialog(parent)
    , m_strFolder(folder)
{
    setObjectName(QStringLiteral("QDlgSaveAsClass"));
    setWindowTitle(tr("Salva con nome"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    m_pFolder = new QLabel(this);
    m_pFolder->setObjectName(QStringLiteral("labFolder"));
    m_pFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pFolder->setWordWrap(true);
    m_pFolder->setText(tr("Cartella: %1").arg(QDir::toNativeSeparators(folder)));
    // Without a folder the label would show only its caption, so it is hidden.
    m_pFolder->setVisible(!folder.isEmpty());
    layout->addWidget(m_pFolder);

    auto *label = new QLabel(tr("Nuovo nome:"), this);
    layout->addWidget(label);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("ediNewName"));
    m_pName->setMinimumWidth(320);
    m_pName->setText(name);
    label->setBuddy(m_pName);
    layout->addWidget(m_pName);

    m_pOk = QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));

    // The proposed name was set before this connection existed, so updateOk() is also called once
    // by hand. Both must follow the creation of m_pOk, which updateOk() uses.
    connect(m_pName, &QLineEdit::textChanged, this, &QDlgSaveAs::updateOk);
    updateOk();
}

QDlgSaveAs::~QDlgSaveAs() = default;

QString QDlgSaveAs::newName() const
{
    return m_pName->text().trimmed();
}

void QDlgSaveAs::setNewName(const QString &name)
{
    m_pName->setText(name);
}

void QDlgSaveAs::updateOk()
{
    m_pOk->setEnabled(!newName().isEmpty());
}

int QDlgSaveAs::exec()
{
    return QOrvExtTestHook<QDlgSaveAs>::exec(this);
}

void QDlgSaveAs::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgSaveAs>::set(std::move(hook));
}
