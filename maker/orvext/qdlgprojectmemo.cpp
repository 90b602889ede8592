#include "qdlgprojectmemo.h"

#include "qorvextmodal.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QDlgProjectMemo::TestHook &hookRef()
{
    static QDlgProjectMemo::TestHook hook;
    return hook;
}
} // namespace

QDlgProjectMemo::QDlgProjectMemo(QOrvandoDoc *doc, QWidget *projectWindow, bool articleBuildOpen)
    : QDialog(projectWindow)
    , m_pDoc(doc)
    , m_bReadOnly(articleBuildOpen || !doc)
{
    setObjectName(QStringLiteral("QDlgProjectMemoClass"));
    const QString name = doc ? doc->refProjectDoc()->refDocInfo()->getName() : QString();
    setWindowTitle(tr("Memo progetto %1").arg(name));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("ediMemo"));
    m_pText->setPlainText(doc ? doc->refProjectDoc()->refDocInfo()->getMemo() : QString());
    m_pText->setReadOnly(m_bReadOnly);
    layout->addWidget(m_pText, 1);

    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    auto *ok = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButOk.png")), tr("OK"), this);
    ok->setObjectName(QStringLiteral("m_btnOk"));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/Orvando/Resources/ButExit.png")), tr("Annulla"), this);
    cancel->setObjectName(QStringLiteral("m_btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDlgProjectMemo::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 320);
}

QDlgProjectMemo::~QDlgProjectMemo() = default;

QString QDlgProjectMemo::memoText() const
{
    return m_pText->toPlainText();
}

void QDlgProjectMemo::setMemoText(const QString &text)
{
    if (!m_bReadOnly)
        m_pText->setPlainText(text);
}

void QDlgProjectMemo::apply()
{
    if (!m_bReadOnly && m_pDoc)
        m_pDoc->refProjectDoc()->refDocInfo()->setMemo(memoText());
}

void QDlgProjectMemo::accept()
{
    apply();
    QDialog::accept();
}

int QDlgProjectMemo::exec()
{
    TestHook hook = hookRef();
    return QOrvExtModal::run(this, QStringLiteral("QDlgProjectMemo"),
                             hook ? std::function<int()>([this, hook]() {
                                 const int r = hook(*this);
                                 if (r == QDialog::Accepted)
                                     apply();
                                 return r;
                             })
                                  : nullptr);
}

void QDlgProjectMemo::setTestHook(TestHook hook)
{
    hookRef() = std::move(hook);
}
