/*
 * Asks where the steps of a manual-commands file go in the project, how many are taken, and
 * whether only some feeds are wanted. It changes no project data; the caller reads the choice
 * through getSteps and getFeeds. The count depends on the first step through limitCount, and the
 * feed boxes are kept in feed order, so position i in m_listFeeds stands for feed i + 1.
 */
#include "qdlgfreemodedocimport.h"

#include "qorvandodoc.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

QDlgFreeModeDocImport::QDlgFreeModeDocImport(QOrvandoDoc *workDoc, int projectSteps, int fileSteps,
                                             const QString &memo, const QString &fileName, QWidget *parent)
    : QDialog(parent)
    , m_nProjectSteps(qMax(1, projectSteps))
    , m_nFileSteps(qMax(1, fileSteps))
{
    setObjectName(QStringLiteral("QDlgFreeModeDocImport"));
    setWindowTitle(tr("Importa passi"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("File: %1").arg(fileName), this));
    layout->addWidget(new QLabel(tr("Passi nel file: %1 - Passi del progetto: %2").arg(m_nFileSteps).arg(m_nProjectSteps),
                                 this));
    auto *memoView = new QPlainTextEdit(memo, this);
    memoView->setObjectName(QStringLiteral("textMemo"));
    memoView->setReadOnly(true);
    memoView->setMaximumHeight(90);
    layout->addWidget(memoView);

    auto *form = new QFormLayout;
    m_pFirst = new QSpinBox(this);
    m_pFirst->setObjectName(QStringLiteral("spinFirst"));
    m_pFirst->setRange(1, m_nProjectSteps);
    m_pCount = new QSpinBox(this);
    m_pCount->setObjectName(QStringLiteral("spinCount"));
    form->addRow(tr("Al passo del progetto"), m_pFirst);
    form->addRow(tr("Numero di passi"), m_pCount);
    layout->addLayout(form);

    // Without a document or project there are no feed boxes, so getFeeds returns an empty list,
    // which the group title explains as everything.
    const int feeds = workDoc && workDoc->refProjectDoc() ? workDoc->refProjectDoc()->projectFeeds() : 0;
    auto *box = new QGroupBox(tr("Solo le cadute (nessuna: tutto, passi e strisce compresi)"), this);
    auto *grid = new QGridLayout(box);
    for (int f = 1; f <= feeds; ++f) {
        auto *check = new QCheckBox(QString::number(f), box);
        check->setObjectName(QStringLiteral("chkFeed%1").arg(f));
        // Eight boxes to a row: feed 9 starts the second row.
        grid->addWidget(check, (f - 1) / 8, (f - 1) % 8);
        m_listFeeds.append(check);
    }
    layout->addWidget(box);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    connect(m_pFirst, qOverload<int>(&QSpinBox::valueChanged), this, &QDlgFreeModeDocImport::limitCount);
    // Called once by hand because the count has no range yet and the signal comes only when the
    // first step changes. The next line then proposes the longest run that fits.
    limitCount();
    m_pCount->setValue(m_pCount->maximum());
}

QDlgFreeModeDocImport::~QDlgFreeModeDocImport() = default;

// The count is held by both the file and the room left in the project. With 12 steps in the file,
// 20 in the project and first step 15, the limit is min(12, 6) = 6.
void QDlgFreeModeDocImport::limitCount()
{
    m_pCount->setRange(1, qMax(1, qMin(m_nFileSteps, m_nProjectSteps - m_pFirst->value() + 1)));
}

void QDlgFreeModeDocImport::getSteps(int &first, int &count) const
{
    first = m_pFirst->value();
    count = m_pCount->value();
}

void QDlgFreeModeDocImport::setSteps(int first, int count)
{
    // Order matters: setting the first step updates the count's limit, and the count is then
    // clamped against the new one.
    m_pFirst->setValue(first);
    m_pCount->setValue(count);
}

// Feeds come back numbered from 1 in ascending order; an empty list means no restriction to single
// feeds.
QList<int> QDlgFreeModeDocImport::getFeeds() const
{
    QList<int> out;
    for (int i = 0; i < m_listFeeds.size(); ++i)
        if (m_listFeeds.at(i)->isChecked())
            out.append(i + 1);
    return out;
}

// The given list replaces the earlier ticks: feeds not in it are unticked, and numbers without a
// box are ignored.
void QDlgFreeModeDocImport::setFeeds(const QList<int> &feeds)
{
    for (int i = 0; i < m_listFeeds.size(); ++i)
        m_listFeeds.at(i)->setChecked(feeds.contains(i + 1));
}

int QDlgFreeModeDocImport::exec()
{
    return QOrvExtTestHook<QDlgFreeModeDocImport>::exec(this);
}

void QDlgFreeModeDocImport::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgFreeModeDocImport>::set(std::move(hook));
}
