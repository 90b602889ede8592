/*
 * Edits, for each feed, which yarn guide sits on panel 1 and panel 2 during two phases, as a table
 * with four combo boxes per feed. The constructor shows the project's guide map, or a proposal
 * where a new map has no entry yet. guide() and setGuide() reach the boxes through cell(), which
 * alone knows how phase and panel map to a column. accept() empties the stored map and rebuilds it
 * from the table.
 */
#include "qdlgguimap.h"

#include "qfeedguidetable.h"
#include "qorvextmodal.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QComboBox>
#include <QTableWidget>

#include <algorithm>

QDlgGuiMap::QDlgGuiMap(QOrvandoDoc *doc, QOrvandoAut *aut, bool newSetup, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_pAut(aut)
    , m_guides(QFeedGuideTable::machineGuides(doc))
{
    QProjectDoc *p = doc ? doc->refProjectDoc() : nullptr;
    const int feedCount = p ? p->projectFeeds() : 0;
    const QFeedGuideTable::Frame frame{
        "QDlgGuiMapClass",
        "tabGuiMap",
        tr("Mappa guidafili"),
        tr("Guidafili sui pannelli di ogni caduta durante carico e scarico:"),
        {tr("Carico pannello 1"), tr("Carico pannello 2"), tr("Scarico pannello 1"), tr("Scarico pannello 2")},
        tr("Caduta %1"),
        tr("OK"),
        tr("Annulla")};
    m_pTable = QFeedGuideTable::setUp(this, frame, feedCount);
    for (int f = 1; f <= feedCount; ++f) {
        // The four columns must keep the order that cell() computes: both panels of Carico, then
        // both of Scarico.
        for (int c = 0; c < 4; ++c) {
            auto *combo = new QComboBox(m_pTable);
            // Index 0 has to stay the "none" item, because setGuide() falls back to it.
            combo->addItem(QStringLiteral("-"), 0);
            for (int g : m_guides)
                combo->addItem(tr("Guidafilo %1").arg(g), g);
            m_pTable->setCellWidget(f - 1, c, combo);
        }
        if (!p)
            continue;
        QProjectGuiMap *map = p->refGuiMap();
        const QCadGuiCfg *car = map->refCaricoCadGuiCfg(f);
        const QCadGuiCfg *sca = map->refScaricoCadGuiCfg(f);
        QList<int> setUp = p->refProjectGuiSetup()->listGuiSetupGuis(f);
        // Sorted so that the proposal is the lowest guide number, whatever order the set-up lists
        // them in.
        std::sort(setUp.begin(), setUp.end());
        const int proposal = newSetup && !setUp.isEmpty() ? setUp.first() : 0;
        for (int panel = 1; panel <= 2; ++panel) {
            // An existing entry wins over the proposal, even when its panel holds 0. With guides 5
            // and 3 set up on a feed that has no entry, a new map proposes 3 on panel 1 and none
            // on panel 2.
            setGuide(f, Carico, panel, car ? car->getGuiPanel(panel) : (panel == 1 ? proposal : 0));
            setGuide(f, Scarico, panel, sca ? sca->getGuiPanel(panel) : (panel == 1 ? proposal : 0));
        }
    }
    QFeedGuideTable::finish(this, frame, m_pTable, QSize(640, 380));
}

QDlgGuiMap::~QDlgGuiMap() = default;

int QDlgGuiMap::feeds() const
{
    return m_pTable->rowCount();
}

// The column is phase * 2 + panel - 1: Carico panel 2 is column 1, Scarico panel 1 is column 2.
// Feed and panel count from 1, and values out of range give null.
QComboBox *QDlgGuiMap::cell(int feed, Phase phase, int panel) const
{
    if (feed < 1 || feed > feeds() || panel < 1 || panel > 2)
        return nullptr;
    return qobject_cast<QComboBox *>(m_pTable->cellWidget(feed - 1, int(phase) * 2 + panel - 1));
}

int QDlgGuiMap::guide(int feed, Phase phase, int panel) const
{
    const QComboBox *c = cell(feed, phase, panel);
    return c ? c->currentData().toInt() : 0;
}

void QDlgGuiMap::setGuide(int feed, Phase phase, int panel, int guide)
{
    if (QComboBox *c = cell(feed, phase, panel)) {
        // A guide the box does not offer shows as "-", so no earlier choice remains in the cell.
        const int i = c->findData(guide);
        c->setCurrentIndex(i >= 0 ? i : 0);
    }
}

void QDlgGuiMap::accept()
{
    if (QProjectDoc *p = m_pDoc ? m_pDoc->refProjectDoc() : nullptr) {
        QProjectGuiMap *map = p->refGuiMap();
        // Both phases are emptied first because the loop only adds: a feed set back to "-" would
        // otherwise keep its old entry.
        map->clearGuiCarico();
        map->clearGuiScarico();
        for (int f = 1; f <= feeds(); ++f) {
            for (Phase phase : {Carico, Scarico}) {
                const int g1 = guide(f, phase, 1);
                const int g2 = guide(f, phase, 2);
                // A feed with no guide on either panel gets no entry for that phase. If only one
                // panel has a guide, the entry is made and the other panel is written as 0.
                if (!g1 && !g2)
                    continue;
                QCadGuiCfg *cfg = phase == Carico ? map->addCaricoCadGuiCfg(f) : map->addScaricoCadGuiCfg(f);
                cfg->setGuiPanel(1, g1);
                cfg->setGuiPanel(2, g2);
            }
        }
    }
    done(1);
}

int QDlgGuiMap::exec()
{
    return QOrvExtTestHook<QDlgGuiMap>::exec(this);
}

void QDlgGuiMap::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgGuiMap>::set(std::move(hook));
}
