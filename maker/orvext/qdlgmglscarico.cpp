/*
 * Edits the number of take-down steps and the feed for the take-down, and shows how many lines
 * those steps make. The constructor loads both values from the project and replaces unusable ones
 * with 1. The spin box and the combo box then hold the state that the getters read, and a change
 * of steps refreshes the line count through updateLines(). Only accept() writes to the project's
 * take-down document.
 */
#include "qdlgmglscarico.h"

#include "qorvextmodal.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The take-down is knitted in whole steps; more than this many only wastes yarn.
constexpr int kMaxScaricoSteps = 99;
} // namespace

QDlgMglScarico::QDlgMglScarico(QOrvandoDoc *doc, bool newSetup, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_bNewSetup(newSetup)
{
    setObjectName(QStringLiteral("QDlgMglScaricoClass"));
    setWindowTitle(tr("Scarico maglia"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    QProjectDoc *p = doc ? doc->refProjectDoc() : nullptr;
    // Without a project one feed is still offered, so the feed box is never empty in that case and
    // index 0 below exists.
    const int feeds = p ? p->projectFeeds() : 1;

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_pSpnSteps = new QSpinBox(this);
    m_pSpnSteps->setObjectName(QStringLiteral("spnScarico"));
    m_pSpnSteps->setRange(1, kMaxScaricoSteps);
    form->addRow(tr("Passi di scarico:"), m_pSpnSteps);
    m_pCboFeed = new QComboBox(this);
    m_pCboFeed->setObjectName(QStringLiteral("cboCadScarico"));
    for (int f = 1; f <= feeds; ++f)
        m_pCboFeed->addItem(tr("Caduta %1").arg(f), f);
    form->addRow(tr("Caduta di scarico:"), m_pCboFeed);
    m_pLabLines = new QLabel(this);
    m_pLabLines->setObjectName(QStringLiteral("labLines"));
    form->addRow(tr("Ranghi di scarico:"), m_pLabLines);
    layout->addLayout(form);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    setMinimumWidth(340); // the title stays readable

    int steps = p ? p->getScaricoSize() : 0;
    int feed = p ? p->refScaricoDoc()->getCadScarico() : 0;
    // A size of 0 or less counts as not set and becomes 1. A stored size above the maximum is cut
    // by the spin box: 120 would show as 99.
    if (steps <= 0)
        steps = 1;
    // With 4 feeds, a stored feed of 0 or 6 becomes 1. This also keeps feed - 1 a valid index, as
    // the items were added in feed order from 1.
    if (feed < 1 || feed > feeds)
        feed = 1;
    m_pSpnSteps->setValue(steps);
    m_pCboFeed->setCurrentIndex(feed - 1);
    // Connected after the stored value is set, hence the direct call that fills the label for the
    // first time.
    connect(m_pSpnSteps, qOverload<int>(&QSpinBox::valueChanged), this, [this]() { updateLines(); });
    updateLines();
}

QDlgMglScarico::~QDlgMglScarico() = default;

int QDlgMglScarico::scarico() const
{
    return m_pSpnSteps->value();
}

// The spin box limits the value to its range, so scarico() may return something other than what
// was passed here.
void QDlgMglScarico::setScarico(int steps)
{
    m_pSpnSteps->setValue(steps);
}

int QDlgMglScarico::cadScarico() const
{
    return m_pCboFeed->currentData().toInt();
}

// A feed that is not in the list leaves the choice as it was.
void QDlgMglScarico::setCadScarico(int feed)
{
    const int i = m_pCboFeed->findData(feed);
    if (i >= 0)
        m_pCboFeed->setCurrentIndex(i);
}

// One step knits one line per feed, so 5 steps on 4 feeds show 20 lines.
void QDlgMglScarico::updateLines()
{
    const QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    m_pLabLines->setText(QString::number(scarico() * (p ? p->projectFeeds() : 1)));
}

void QDlgMglScarico::accept()
{
    if (QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr) {
        QMglScaricoDoc *s = p->refScaricoDoc();
        s->setScarico(scarico());
        s->setCadScarico(cadScarico());
        // The take-down document also receives the project's machine info, together with the steps
        // and feed chosen for it.
        s->machineInfo = *p->refMachineInfo();
    }
    done(1);
}

int QDlgMglScarico::exec()
{
    return QOrvExtTestHook<QDlgMglScarico>::exec(this);
}

void QDlgMglScarico::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgMglScarico>::set(std::move(hook));
}
