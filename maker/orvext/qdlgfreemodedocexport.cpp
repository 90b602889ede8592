/*
 * Asks for a run of project steps and a memo, and holds the answer without writing any file
 * itself. The first step limits the count, so the run stays inside the project. A caller can
 * preset the fields with setSteps and setMemo, run exec, and read them back with getSteps and
 * getMemo.
 */
#include "qdlgfreemodedocexport.h"

#include "qorvextmodal.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

// The step count is raised to at least 1, because both spin boxes start at 1 and need a range that
// isn't inverted.
QDlgFreeModeDocExport::QDlgFreeModeDocExport(QOrvandoDoc *, int projectSteps, QWidget *parent)
    : QDialog(parent)
    , m_nSteps(qMax(1, projectSteps))
{
    setObjectName(QStringLiteral("QDlgFreeModeDocExport"));
    setWindowTitle(tr("Esporta passi"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Passi del progetto: %1").arg(m_nSteps), this));
    auto *form = new QFormLayout;
    m_pFirst = new QSpinBox(this);
    m_pFirst->setObjectName(QStringLiteral("spinFirst"));
    m_pFirst->setRange(1, m_nSteps);
    m_pCount = new QSpinBox(this);
    m_pCount->setObjectName(QStringLiteral("spinCount"));
    m_pCount->setRange(1, m_nSteps);
    m_pCount->setValue(m_nSteps);
    form->addRow(tr("Dal passo"), m_pFirst);
    form->addRow(tr("Numero di passi"), m_pCount);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("Memo"), this));
    m_pMemo = new QPlainTextEdit(this);
    m_pMemo->setObjectName(QStringLiteral("textMemo"));
    layout->addWidget(m_pMemo, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    connect(m_pFirst, qOverload<int>(&QSpinBox::valueChanged), this, &QDlgFreeModeDocExport::firstChanged);
    resize(360, 300);
}

QDlgFreeModeDocExport::~QDlgFreeModeDocExport() = default;

// Both ends count, hence the + 1: with 10 steps and first step 4 the maximum is 7. The spin box
// lowers a larger count by itself, but going back to an earlier first step doesn't raise it again.
void QDlgFreeModeDocExport::firstChanged(int first)
{
    // The range never runs past the last step.
    m_pCount->setMaximum(m_nSteps - first + 1);
}

void QDlgFreeModeDocExport::getSteps(int &first, int &count) const
{
    first = m_pFirst->value();
    count = m_pCount->value();
}

void QDlgFreeModeDocExport::setSteps(int first, int count)
{
    // The first step goes in before the count, since its change signal resets the count's maximum.
    // The other way round, a count could be cut by the limit of the old first step.
    m_pFirst->setValue(first);
    m_pCount->setValue(count);
}

QString QDlgFreeModeDocExport::getMemo() const
{
    return m_pMemo->toPlainText();
}

void QDlgFreeModeDocExport::setMemo(const QString &memo)
{
    m_pMemo->setPlainText(memo);
}

int QDlgFreeModeDocExport::exec()
{
    return QOrvExtTestHook<QDlgFreeModeDocExport>::exec(this);
}

void QDlgFreeModeDocExport::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgFreeModeDocExport>::set(std::move(hook));
}
