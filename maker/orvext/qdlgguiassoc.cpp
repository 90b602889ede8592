/*
 * Edits which yarn guides work on each feed, as a table of combo boxes with one row per feed and
 * one column per machine guide. The constructor fills the cells from the project's guide set-up,
 * or with a proposal on a new one, and accept() carries them back into that set-up. In between,
 * the combo boxes alone hold the state: use() and setUse() reach them through cell(), which turns
 * a feed and guide number into a table position. A locked project gets the same table with its
 * boxes disabled, and accept() then writes nothing.
 */
#include "qdlgguiassoc.h"

#include "qfeedguidetable.h"
#include "qorvextmodal.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QComboBox>
#include <QTableWidget>

QDlgGuiAssoc::QDlgGuiAssoc(QOrvandoDoc *doc, bool newSetup, bool locked, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_bNewSetup(newSetup)
    , m_bLocked(locked)
    , m_guides(QFeedGuideTable::machineGuides(doc))
{
    // Without a document or project the feed count is 0 and the loop below fills no cell.
    QProjectDoc *p = doc ? doc->refProjectDoc() : nullptr;
    const int feedCount = p ? p->projectFeeds() : 0;
    QStringList columns;
    for (int g : m_guides)
        columns << tr("Guidafilo %1").arg(g);
    const QFeedGuideTable::Frame frame{"QDlgGuiAssocClass",
                                       "tabGuiAssoc",
                                       tr("Associazione guidafili"),
                                       locked ? tr("Guidafili e pinze di ogni caduta (progetto bloccato, sola lettura):")
                                              : tr("Guidafili e pinze di ogni caduta:"),
                                       columns,
                                       tr("Caduta %1"),
                                       tr("OK"),
                                       tr("Annulla")};
    m_pTable = QFeedGuideTable::setUp(this, frame, feedCount);
    const QProjectGuiSetup *setup = p ? p->refProjectGuiSetup() : nullptr;
    // A new set-up proposes, on a feed without guides, one guide per colour
    // of the drawing (the user changes what does not suit).
    const int colours = p ? qMax(1, int(p->listProjectColors().size())) : 1;
    for (int f = 1; f <= feedCount; ++f) {
        // Decided once per feed, before its cells are filled: a feed that already has a guide gets
        // no proposal, and a locked project shows just what is stored. With 3 colours, the first
        // three guide columns (k = 0, 1, 2) start as used without a clamp and the others stay at
        // "-".
        const bool propose = newSetup && !locked && setup && setup->listGuiSetupGuis(f).isEmpty();
        for (int k = 0; k < m_guides.size(); ++k) {
            auto *combo = new QComboBox(m_pTable);
            // The choice travels as item data, not as index: "-" sits at index 0 but carries -1.
            // Being the first item added, it is also what an untouched cell shows.
            combo->addItem(QStringLiteral("-"), int(NotUsed));
            combo->addItem(tr("Sì"), int(NoClamp));
            combo->addItem(tr("Pinza 1"), int(Clamp1));
            combo->addItem(tr("Pinza 2"), int(Clamp2));
            combo->setEnabled(!locked);
            // Must come before setUse(), which finds the box through the table.
            m_pTable->setCellWidget(f - 1, k, combo);
            const int g = m_guides.at(k);
            // The clamp is forced into 0 to 2, so a stored 3 shows as clamp 2 and a stored -1 as
            // no clamp. A guide that is set up can thus never show as NotUsed, which accept()
            // would take as an order to remove it.
            if (setup && setup->hasGuiSetup(f, g))
                setUse(f, g, Use(qBound(0, setup->getGuiPinza(f, g), 2)));
            else if (propose && k < colours)
                setUse(f, g, NoClamp);
        }
    }
    QFeedGuideTable::finish(this, frame, m_pTable, QSize(760, 380));
}

QDlgGuiAssoc::~QDlgGuiAssoc() = default;

int QDlgGuiAssoc::feeds() const
{
    return m_pTable->rowCount();
}

// Columns follow the order of m_guides, so the guide number is looked up there and need not equal
// the column plus one. A feed out of range or a guide the machine lacks gives null, which use()
// reads as NotUsed and setUse() ignores.
QComboBox *QDlgGuiAssoc::cell(int feed, int guide) const
{
    const int k = m_guides.indexOf(guide);
    if (feed < 1 || feed > feeds() || k < 0)
        return nullptr;
    return qobject_cast<QComboBox *>(m_pTable->cellWidget(feed - 1, k));
}

QDlgGuiAssoc::Use QDlgGuiAssoc::use(int feed, int guide) const
{
    const QComboBox *c = cell(feed, guide);
    return c ? Use(c->currentData().toInt()) : NotUsed;
}

void QDlgGuiAssoc::setUse(int feed, int guide, Use use)
{
    QComboBox *c = cell(feed, guide);
    if (!c)
        return;
    const int i = c->findData(int(use));
    if (i >= 0)
        c->setCurrentIndex(i);
}

// Brings the set-up in line with the table entry by entry instead of clearing it first, so that an
// entry which stays keeps whatever else it holds. Guides outside m_guides are not touched.
void QDlgGuiAssoc::accept()
{
    QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr;
    if (p && !m_bLocked) {
        QProjectGuiSetup *setup = p->refProjectGuiSetup();
        for (int f = 1; f <= feeds(); ++f) {
            for (int g : m_guides) {
                const Use u = use(f, g);
                // NotUsed is -1 and no clamp number: it removes the entry and skips the clamp call
                // below.
                if (u == NotUsed) {
                    if (setup->hasGuiSetup(f, g))
                        setup->removeGuiSetup(f, g);
                    continue;
                }
                if (!setup->hasGuiSetup(f, g))
                    setup->addGuiSetup(f, g);
                setup->setGuiPinza(f, g, int(u));
            }
        }
    }
    done(1);
}

int QDlgGuiAssoc::exec()
{
    return QOrvExtTestHook<QDlgGuiAssoc>::exec(this);
}

void QDlgGuiAssoc::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgGuiAssoc>::set(std::move(hook));
}
