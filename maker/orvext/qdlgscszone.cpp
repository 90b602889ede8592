/*
 * Edits the name and enabled feeds of a zone through check boxes created on demand.
 * setFeedsAvailable() and setFeedersInfo() store what they are given and call describe(), which
 * gets the row from rowOf() and rewrites its text; they may come in either order. The zone is read
 * when the name field and rows are created, and written only in accept().
 */
#include "qdlgscszone.h"

#include "qorvextmodal.h"

#include "qprojectscszone.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

QDlgScsZone::QDlgScsZone(QProjectScsZone *zone, bool flag, bool second, QWidget *parent)
    : QDlgSideColumnItem(QStringLiteral("QDlgScsZoneClass"), tr("Zona SCS"), parent)
    , m_pZone(zone)
    , m_bFlag(flag)
    , m_bSecond(second)
{
    QVBoxLayout *layout = rows();
    auto *form = new QFormLayout();
    m_pName = new QLineEdit(zone ? zone->getName() : QString(), this);
    m_pName->setObjectName(QStringLiteral("m_edtName"));
    m_pName->setMaxLength(64);
    form->addRow(tr("Nome:"), m_pName);
    layout->addLayout(form);
    auto *box = new QGroupBox(tr("Cadute abilitate"), this);
    m_pRows = new QVBoxLayout(box);
    layout->addWidget(box, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), tr("Annulla"));
}

QDlgScsZone::~QDlgScsZone() = default;

// Returns the feed's row, creating it at first use, or null for a feed below 1. An existing row is
// returned as it is, so describing a feed again keeps the user's tick.
QCheckBox *QDlgScsZone::rowOf(int feed)
{
    if (feed < 1)
        return nullptr;
    if (QCheckBox *row = m_rows.value(feed))
        return row;
    auto *row = new QCheckBox(this);
    row->setObjectName(QStringLiteral("m_chkFeed%1").arg(feed));
    row->setChecked(m_pZone && m_pZone->feedsEnabled.contains(feed));
    m_rows.insert(feed, row);
    // Rows stay in feed order.
    const int at = int(std::distance(m_rows.begin(), m_rows.find(feed)));
    // The map is sorted by feed and already holds the new row, so its position there is its place
    // in the layout: adding feed 3 to rows 2 and 5 gives position 1.
    m_pRows->insertWidget(at, row);
    return row;
}

void QDlgScsZone::describe(int feed)
{
    QCheckBox *row = rowOf(feed);
    if (!row)
        return;
    const Feeders feeders = m_feeders.value(feed);
    QStringList names;
    for (const auto &f : feeders)
        names << tr("alimentatore %1").arg(f.second);
    QString text = tr("Caduta %1").arg(feed);
    // Until setFeedsAvailable() is called the list is empty and every row gets this mark.
    if (!m_available.contains(feed))
        text += tr(" (non disponibile per SCS)");
    text += names.isEmpty() ? tr(": nessun alimentatore la controlla") : QStringLiteral(": ") + names.join(QStringLiteral(", "));
    row->setText(text);
}

void QDlgScsZone::setFeedsAvailable(const QVector<int> &feeds)
{
    m_available = feeds;
    for (int feed : feeds)
        describe(feed);
    // Rows absent from the new list need their text rewritten too, or they would keep the old
    // availability.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        describe(it.key());
}

void QDlgScsZone::setFeedersInfo(int feed, const Feeders &feeders)
{
    if (feed < 1)
        return;
    m_feeders.insert(feed, feeders);
    describe(feed);
}

QVector<int> QDlgScsZone::feedsShown() const
{
    return QVector<int>(m_rows.keyBegin(), m_rows.keyEnd());
}

bool QDlgScsZone::isFeedChecked(int feed) const
{
    // A lookup only: asking about an unknown feed gives false and creates no row.
    const QCheckBox *row = m_rows.value(feed);
    return row && row->isChecked();
}

void QDlgScsZone::setFeedChecked(int feed, bool on)
{
    if (QCheckBox *row = m_rows.value(feed))
        row->setChecked(on);
}

void QDlgScsZone::setZoneName(const QString &name)
{
    m_pName->setText(name);
}

QString QDlgScsZone::feedText(int feed) const
{
    const QCheckBox *row = m_rows.value(feed);
    return row ? row->text() : QString();
}

void QDlgScsZone::accept()
{
    if (m_pZone) {
        // With feeds 1, 4 and 9 enabled, rows 1, 2 and 4 shown and 2 and 4 ticked, 9 is carried
        // over, 2 and 4 are added, and sorting gives 2, 4, 9.
        QVector<int> feeds;
        // Feeds the dialog does not show stay as they were.
        for (int feed : m_pZone->feedsEnabled)
            if (!m_rows.contains(feed))
                feeds << feed;
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
            if (it.value()->isChecked())
                feeds << it.key();
        std::sort(feeds.begin(), feeds.end());
        m_pZone->setFeedsEnabled(feeds);
        m_pZone->name = m_pName->text().trimmed();
    }
    done(QDialog::Accepted);
}

int QDlgScsZone::exec()
{
    return QOrvExtTestHook<QDlgScsZone>::exec(this);
}

void QDlgScsZone::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgScsZone>::set(std::move(hook));
}
