#include "qdlgsaveas.h"

#include "qorvextmodal.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QDlgSaveAs::TestHook &hookRef()
{
    static QDlgSaveAs::TestHook hook;
    return hook;
}
} // namespace

QDlgSaveAs::QDlgSaveAs(const QString &folder, const QString &name, QWidget *parent)
    : QDialog(parent)
    , m_strFolder(folder)
{
    setObjectName(QStringLiteral("QDlgSaveAsClass"));
    setWindowTitle(tr("Salva con nome"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    m_pFolder = new QLabel(this);
    m_pFolder->setObjectName(QStringLiteral("labFolder"));
    m_pFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pFolder->setWordWrap(true);
    m_pFolder->setText(tr("Cartella: %1").arg(QDir::toNativeSeparators(folder)));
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

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    m_pOk = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButOk.png")), tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("m_btnOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")), tr("Annulla"), this);
    cancel->setObjectName(QStringLiteral("m_btnCancel"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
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
    TestHook hook = hookRef();
    return QOrvExtModal::run(this, QStringLiteral("QDlgSaveAs"),
                             hook ? std::function<int()>([this, hook]() { return hook(*this); }) : nullptr);
}

void QDlgSaveAs::setTestHook(TestHook hook)
{
    hookRef() = std::move(hook);
}
