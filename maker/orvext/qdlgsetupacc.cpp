/*
 * Shows a feed-by-kind table of check boxes and writes the changes back to the project's set-up.
 * feederKinds() fixes the columns, and row f - 1 stands for feed f throughout. The constructor
 * loads bit 0 of each set-up mask, the user or setFeederChecked() alters the boxes, and accept()
 * calls apply() to store them and picks the dialog result from its answer.
 */
#include "qdlgsetupacc.h"

#include "qorvextmodal.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"
#include "qprojectsetup.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

// The position in this list is the column index, so the header labels in the constructor must keep
// the same order.
QList<int> QDlgSetupAcc::feederKinds()
{
    return {QProjectSetup::AlimVScs, QProjectSetup::AlimVMap, QProjectSetup::AlimUltr, QProjectSetup::AlimVShp,
            QProjectSetup::AlimElan};
}

QDlgSetupAcc::QDlgSetupAcc(QOrvandoDoc *doc, bool newSetup, bool accessoriesEditable, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_bNewSetup(newSetup)
    , m_bEditable(accessoriesEditable && doc)
{
    setObjectName(QStringLiteral("QDlgSetupAccClass"));
    setWindowTitle(tr("Setup accessori"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(m_bEditable ? tr("Accessori montati su ogni caduta:")
                                        : tr("Accessori montati su ogni caduta (sola lettura):"),
                            this);
    layout->addWidget(hint);

    const QList<int> kinds = feederKinds();
    // Without a document there are no rows, and the fill loop below, which uses doc unchecked,
    // does not run.
    const int feedCount = doc ? doc->refProjectDoc()->projectFeeds() : 0;
    m_pTable = new QTableWidget(feedCount, kinds.size(), this);
    m_pTable->setObjectName(QStringLiteral("tabSetup"));
    m_pTable->setHorizontalHeaderLabels({tr("SCS"), tr("Vell Map"), tr("Ultrasuoni"), tr("Vell Shape"), tr("Elastico")});
    QStringList rows;
    for (int f = 1; f <= feedCount; ++f)
        rows << tr("Caduta %1").arg(f);
    m_pTable->setVerticalHeaderLabels(rows);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int f = 1; f <= feedCount; ++f) {
        for (int k = 0; k < kinds.size(); ++k) {
            auto *item = new QTableWidgetItem();
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Without this flag the box is still drawn but the user cannot toggle it.
            if (m_bEditable)
                flags |= Qt::ItemIsUserCheckable;
            item->setFlags(flags);
            const uint mask = doc->refProjectDoc()->refProjectSetup()->getAlimSetup(kinds.at(k), f);
            item->setCheckState((mask & 0x1) ? Qt::Checked : Qt::Unchecked);
            m_pTable->setItem(f - 1, k, item);
        }
    }
    layout->addWidget(m_pTable, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
    resize(520, 360);
}

QDlgSetupAcc::~QDlgSetupAcc() = default;

int QDlgSetupAcc::feeds() const
{
    return m_pTable->rowCount();
}

bool QDlgSetupAcc::isFeederChecked(int feed, int kind) const
{
    // An unknown kind gives -1 and a feed beyond the last row has no item; both read as unchecked.
    const int column = feederKinds().indexOf(kind);
    QTableWidgetItem *item = (column >= 0 && feed >= 1) ? m_pTable->item(feed - 1, column) : nullptr;
    return item && item->checkState() == Qt::Checked;
}

void QDlgSetupAcc::setFeederChecked(int feed, int kind, bool on)
{
    const int column = feederKinds().indexOf(kind);
    QTableWidgetItem *item = (column >= 0 && feed >= 1) ? m_pTable->item(feed - 1, column) : nullptr;
    // Hooks are bound by the read-only state just as the user is.
    if (item && m_bEditable)
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

bool QDlgSetupAcc::apply()
{
    if (!m_bEditable || !m_pDoc)
        return false;
    QProjectSetup *setup = m_pDoc->refProjectDoc()->refProjectSetup();
    const QList<int> kinds = feederKinds();
    bool changed = false;
    for (int f = 1; f <= feeds(); ++f) {
        for (int k = 0; k < kinds.size(); ++k) {
            const uint old = setup->getAlimSetup(kinds.at(k), f);
            // Only bit 0 changes and the other bits are kept: 0x6 becomes 0x7 when ticked, and 0x7
            // becomes 0x6 when cleared. An equal mask is not written, so OK on an untouched table
            // reports no change.
            const uint now = isFeederChecked(f, kinds.at(k)) ? (old | 0x1u) : (old & ~0x1u);
            if (now != old) {
                setup->setAlimSetup(kinds.at(k), f, now);
                changed = true;
            }
        }
    }
    // Runs once, after all masks are stored, and is skipped when nothing changed.
    if (changed)
        m_pDoc->initAliSetupDefValues();
    return changed;
}

void QDlgSetupAcc::accept()
{
    const bool changed = apply();
    // OK on an existing set-up without changes ends as Rejected, so the caller cannot tell it from
    // cancel. A new set-up ends as Accepted even when apply() wrote nothing.
    done((changed || m_bNewSetup) ? QDialog::Accepted : QDialog::Rejected);
}

int QDlgSetupAcc::exec()
{
    return QOrvExtTestHook<QDlgSetupAcc>::exec(this);
}

void QDlgSetupAcc::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgSetupAcc>::set(std::move(hook));
}
