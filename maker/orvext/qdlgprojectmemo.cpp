/*
 * Edits the memo kept in a project's document information. The constructor copies the stored memo
 * into the editor, and accept() writes the text back through apply() before the base class closes
 * the dialog, so a cancel leaves the document as it was. Whether the memo can be changed is
 * settled at construction, and a dialog without a document is read-only too.
 */
#include "qdlgprojectmemo.h"

#include "qorvextmodal.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

QDlgProjectMemo::QDlgProjectMemo(QOrvandoDoc *doc, QWidget *projectWindow, bool articleBuildOpen)
    : QDialog(projectWindow)
    , m_pDoc(doc)
    , m_bReadOnly(articleBuildOpen || !doc)
{
    setObjectName(QStringLiteral("QDlgProjectMemoClass"));
    const QString name = doc ? doc->refProjectDoc()->refDocInfo()->getName() : QString();
    setWindowTitle(tr("Memo progetto %1").arg(name));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("ediMemo"));
    m_pText->setPlainText(doc ? doc->refProjectDoc()->refDocInfo()->getMemo() : QString());
    m_pText->setReadOnly(m_bReadOnly);
    layout->addWidget(m_pText, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    resize(480, 320);
}

QDlgProjectMemo::~QDlgProjectMemo() = default;

QString QDlgProjectMemo::memoText() const
{
    return m_pText->toPlainText();
}

void QDlgProjectMemo::setMemoText(const QString &text)
{
    // A read-only QPlainTextEdit stops typing but not setPlainText(), so calls from code need
    // their own check.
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
    return QOrvExtTestHook<QDlgProjectMemo>::exec(this);
}

void QDlgProjectMemo::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgProjectMemo>::set(std::move(hook));
}
