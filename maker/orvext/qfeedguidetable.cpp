/*
 * Collects the machine's yarn guides and builds the frame of a dialog with one table row per feed.
 * setUp creates the layout and the table but does not yet place the table; the caller fills its
 * cells, then finish puts it under the caption and adds the buttons.
 */
#include "qfeedguidetable.h"

#include "qorvextmodal.h"

#include "qmacyarngroup.h"
#include "qmacyarns.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

QList<int> QFeedGuideTable::machineGuides(const QOrvandoDoc *doc)
{
    QList<int> out;
    const QMacYarns *yarns = doc && doc->refMachine() ? doc->refMachine()->refMacYarns() : nullptr;
    // Guides of all groups are merged, without duplicates or values below 1: groups 3, 1 and 3, 0
    // give 1, 3.
    if (yarns)
        for (int id : yarns->listYarnGroups())
            if (const QMacYarnGroup *g = yarns->refYarnGroup(id))
                for (int guide : g->m_vGuides)
                    if (guide > 0 && !out.contains(guide))
                        out.append(guide);
    // Also reached without a document, machine or yarns, so the result is never empty.
    if (out.isEmpty())
        for (int g = 1; g <= 16; ++g)
            out.append(g);
    std::sort(out.begin(), out.end());
    return out;
}

QTableWidget *QFeedGuideTable::setUp(QDialog *dialog, const Frame &frame, int feeds)
{
    dialog->setObjectName(QLatin1String(frame.dialogName));
    dialog->setWindowTitle(frame.title);
    QOrvExtModal::setHouseFrame(dialog);
    dialog->setModal(true);

    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(frame.caption, dialog));
    auto *table = new QTableWidget(feeds, int(frame.columns.size()), dialog);
    table->setObjectName(QLatin1String(frame.tableName));
    table->setHorizontalHeaderLabels(frame.columns);
    QStringList rows;
    for (int f = 1; f <= feeds; ++f)
        rows << frame.feedLabel.arg(f);
    table->setVerticalHeaderLabels(rows);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

void QFeedGuideTable::finish(QDialog *dialog, const Frame &frame, QTableWidget *table, QSize size)
{
    // Relies on the QVBoxLayout from setUp, so setUp must have run on the same dialog.
    auto *layout = qobject_cast<QVBoxLayout *>(dialog->layout());
    layout->addWidget(table, 1);
    QOrvExtModal::addOkCancelRow(dialog, layout, frame.okText, frame.cancelText);
    dialog->resize(size);
}
