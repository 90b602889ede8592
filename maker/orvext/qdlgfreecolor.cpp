/*
 * Offers the step associations as a list with colour swatches and turns the accepted entry into a
 * number and a colour. Each entry carries its association number as item data; select searches by
 * it and getSelectedCol reads it back, so texts and order don't matter to either.
 */
#include "qdlgfreecolor.h"

#include "qorvextmodal.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

// The index is block * 40 + run * 8 + k. Index 50 gives block 1, run 1, k 2, hence (191, 255, 0).
// The block shifts one channel in runs 0 and 3 only, and at most reaches 31 + 32 * 7 = 255, so no
// channel overflows.
QRgb QDlgFreeColor::paletteColor(int index)
{
    if (index < 0 || index >= ePaletteSize)
        return qRgb(0, 0, 0);
    const int r = index / 40;      // block
    const int run = (index % 40) / 8;
    const int k = index % 8;
    switch (run) {
    case 0:
        return qRgb(255, r + 32 * k, 0);
    case 1:
        return qRgb(255 - 32 * k, 255, 0);
    case 2:
        return qRgb(0, 255 - 32 * k, 255);
    case 3:
        return qRgb(r + 32 * k, 0, 255);
    default:
        return qRgb(255, 0, 255 - 32 * k);
    }
}

QDlgFreeColor::QDlgFreeColor(const QList<int> &usedAssociations, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgFreeColor"));
    setWindowTitle(tr("Associazione step"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Associazione degli step selezionati"), this));
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("cmbAssociation"));
    m_pCombo->addItem(tr("Nessuna associazione"), 0);
    int highest = 0;
    QList<int> used = usedAssociations;
    std::sort(used.begin(), used.end());
    for (int a : used) {
        // Zero already has its own entry above, and numbers from ePaletteSize up have no palette
        // colour.
        if (a <= 0 || a >= ePaletteSize)
            continue;
        QPixmap swatch(16, 16);
        swatch.fill(QColor(paletteColor(a)));
        m_pCombo->addItem(QIcon(swatch), tr("Associazione %1").arg(a), a);
        highest = qMax(highest, a);
    }
    // The new number follows the highest one used and doesn't fill gaps: with 1 and 4 used it is
    // 5. Once 1279 is used, no new entry is offered.
    if (highest + 1 < ePaletteSize) {
        QPixmap swatch(16, 16);
        swatch.fill(QColor(paletteColor(highest + 1)));
        m_pCombo->addItem(QIcon(swatch), tr("Nuova associazione (%1)").arg(highest + 1), highest + 1);
    }
    layout->addWidget(m_pCombo);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
}

QDlgFreeColor::~QDlgFreeColor() = default;

bool QDlgFreeColor::select(int association)
{
    const int i = m_pCombo->findData(association);
    if (i < 0)
        return false;
    m_pCombo->setCurrentIndex(i);
    return true;
}

int QDlgFreeColor::getSelectedCol(QRgb &colour) const
{
    // Without an accepted dialog the colour argument is left untouched.
    if (result() != QDialog::Accepted)
        return -1;
    const int chosen = m_pCombo->currentData().toInt();
    colour = chosen > 0 ? paletteColor(chosen) : qRgb(255, 255, 255);
    return chosen;
}

int QDlgFreeColor::exec()
{
    return QOrvExtTestHook<QDlgFreeColor>::exec(this);
}

void QDlgFreeColor::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgFreeColor>::set(std::move(hook));
}
