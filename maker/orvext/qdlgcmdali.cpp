/*
 * Edits the feeder commands of several steps in one table, one step at a time as picked in the
 * combo. loadTable fills the table from the QCommandAlim copy of that step, and storeTable checks
 * the rows and rebuilds the copy from them. Changing step or pressing OK stores the shown rows
 * first, so m_nCurrent must keep naming the copy the table was loaded from. In view-only mode
 * nothing is stored.
 */
#include "qdlgcmdali.h"
#include "orvexteditmodes.h"

#include "qorvextmodal.h"

#include "qcommandalim.h"
#include "qmaccommand.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kValueMax = 99999;
constexpr int kFeederMax = 64;

// Feeds count from 0 inside and from 1 on screen, so 0 and 2 read "1, 3"; an empty list gives a
// dash.
QString feedList(const QVector<int> &feeds)
{
    QStringList parts;
    for (int f : feeds)
        parts << QString::number(f + 1);
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral(", "));
}
} // namespace

// The dialog is view-only if the protection check says so or if the mode is plain view. kModeFree
// is masked out before the comparison, so 0x1001 counts as view while 0x1002 does not.
QDlgCmdAli::QDlgCmdAli(QOrvandoDoc *doc, int type, int selectedIndex, const QList<int> &steps,
                       const QList<QCommandAlim *> &copies, const QList<QVector<int>> &atWork,
                       const QList<QVector<int>> &atExit, int mode, bool protectedMode, QWidget *parent)
    : QDialog(parent)
    , m_pDoc(doc)
    , m_nType(type)
    , m_nMode(mode)
    , m_bViewOnly((protectedMode && orvextProtectedViewOnly(doc, type, mode)) || (mode & ~kModeFree) == kModeView)
    , m_steps(steps)
    , m_copies(copies)
    , m_atWork(atWork)
    , m_atExit(atExit)
{
    setObjectName(QString::fromLatin1(metaObject()->className()));
    QString name;
    if (doc && doc->refMachine()) {
        if (doc->refMachine()->refMacCommand())
            if (QMacDeviceInfo *info = doc->refMachine()->refMacCommand()->refDeviceInfo(2, type))
                name = info->commandName();
        // This count becomes the upper limit of the feed column when storeTable checks the rows.
        if (doc->refMachine()->refMacParameter())
            m_nFeeds = doc->refMachine()->refMacParameter()->countCadLav();
    }
    setWindowTitle(name);
    QOrvExtModal::setHouseFrame(this);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout();
    top->addWidget(new QLabel(tr("Step"), this));
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("cmbStep"));
    // Stopping at the shorter list gives each combo position both a step and a copy.
    for (int i = 0; i < m_steps.size() && i < m_copies.size(); ++i)
        m_pCombo->addItem(QString::number(m_steps.at(i) + 1), i);
    top->addWidget(m_pCombo, 1);
    layout->addLayout(top);
    m_pElab = new QLabel(this);
    m_pElab->setObjectName(QStringLiteral("labElabora"));
    layout->addWidget(m_pElab);

    m_pTable = new QTableWidget(0, eColCount, this);
    m_pTable->setObjectName(QStringLiteral("tabAlim"));
    m_pTable->setHorizontalHeaderLabels(
        {tr("Caduta"), tr("Alimentatore"), tr("Lavoro"), tr("Valore iniziale"), tr("Valore finale")});
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->verticalHeader()->hide();
    if (m_bViewOnly)
        m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_pTable, 1);

    if (!m_bViewOnly) {
        auto *add = new QPushButton(tr("Aggiungi"), this);
        add->setObjectName(QStringLiteral("butAggiungi"));
        // The new row starts with feeder 0, which storeTable skips, so a row left untouched adds
        // nothing to the copy.
        connect(add, &QPushButton::clicked, this, [this]() { addRow(1, 0, true, 0, 0); });
        layout->addWidget(add, 0, Qt::AlignLeft);
    }
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), m_bViewOnly ? QString() : tr("Annulla"));

    // The activated signal fires for user picks and not for setCurrentIndex, so the calls made
    // here and in showIndex do not run showIndex again.
    connect(m_pCombo, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { showIndex(i); });
    const int first = (selectedIndex >= 0 && selectedIndex < m_pCombo->count()) ? selectedIndex : 0;
    if (m_pCombo->count() > 0) {
        m_pCombo->setCurrentIndex(first);
        loadTable(first);
    }
    resize(520, 360);
}

QDlgCmdAli::~QDlgCmdAli() = default;

void QDlgCmdAli::clearRows()
{
    m_pTable->setRowCount(0);
}

bool QDlgCmdAli::addRow(int feed, int feeder, bool work, int initial, int final)
{
    if (m_bViewOnly)
        return false;
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    m_pTable->setItem(row, eColFeed, new QTableWidgetItem(QString::number(feed)));
    m_pTable->setItem(row, eColFeeder, new QTableWidgetItem(QString::number(feeder)));
    auto *check = new QTableWidgetItem();
    // Without the editable flag the cell offers its check box but no text editor.
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    check->setCheckState(work ? Qt::Checked : Qt::Unchecked);
    m_pTable->setItem(row, eColWork, check);
    m_pTable->setItem(row, eColIni, new QTableWidgetItem(QString::number(initial)));
    m_pTable->setItem(row, eColFin, new QTableWidgetItem(QString::number(final)));
    return true;
}

void QDlgCmdAli::loadTable(int index)
{
    m_nCurrent = index;
    // addRow refuses to work in view-only mode, so the flag is lifted while the table is filled
    // and restored afterwards.
    const bool viewOnly = m_bViewOnly;
    m_bViewOnly = false;
    clearRows();
    if (QCommandAlim *copy = m_copies.value(index)) {
        // Only the feed is shifted by one for display; the feeder number is shown as stored.
        for (int feed : copy->listCad())
            for (int feeder : copy->listAlim(feed))
                addRow(feed + 1, feeder, copy->isStatusWork(feed, feeder), copy->getValueIni(feed, feeder),
                       copy->getValueFin(feed, feeder));
    }
    m_bViewOnly = viewOnly;
    // Turning off the edit triggers does not stop clicks on a check box, so the checkable flag has
    // to go too.
    if (m_bViewOnly)
        for (int r = 0; r < m_pTable->rowCount(); ++r)
            m_pTable->item(r, eColWork)->setFlags(Qt::ItemIsEnabled);
    m_pElab->setText(tr("Elaborazione - in lavoro alle cadute: %1; uscita alle cadute: %2")
                         .arg(feedList(m_atWork.value(index)), feedList(m_atExit.value(index))));
}

// Works in two passes: every row is read and checked before the copy is touched, so a bad cell
// returns false and leaves the copy as it was. Having no copy for the current index counts as
// success.
bool QDlgCmdAli::storeTable(QString *error)
{
    QCommandAlim *copy = m_copies.value(m_nCurrent);
    if (!copy)
        return true;
    struct Row
    {
        int feed, feeder, ini, fin;
        bool work;
    };
    QList<Row> rows;
    for (int r = 0; r < m_pTable->rowCount(); ++r) {
        int v[eColCount] = {};
        for (int c : {int(eColFeed), int(eColFeeder), int(eColIni), int(eColFin)}) {
            // Starting from false makes a missing cell fail the check just like text that is not a
            // number.
            bool ok = false;
            const QTableWidgetItem *item = m_pTable->item(r, c);
            v[c] = item ? item->text().trimmed().toInt(&ok) : 0;
            // Feeds run from 1 to m_nFeeds, feeders from 0 to 64 and both values from -99999 to
            // 99999. On a machine with 8 feeds, a 9 in the first column is refused.
            const int limit = (c == eColFeed) ? m_nFeeds : (c == eColFeeder ? kFeederMax : kValueMax);
            const int low = (c == eColFeed) ? 1 : (c == eColFeeder ? 0 : -kValueMax);
            if (!ok || v[c] < low || v[c] > limit) {
                *error = tr("Riga %1: valore non valido in \"%2\" (ammessi %3 .. %4)")
                             .arg(r + 1)
                             .arg(m_pTable->horizontalHeaderItem(c)->text())
                             .arg(low)
                             .arg(limit);
                return false;
            }
        }
        // The skip comes after the checks, so even a row with feeder 0 needs valid numbers in its
        // other cells.
        if (v[eColFeeder] == 0)
            continue;
        rows.append({v[eColFeed] - 1, v[eColFeeder], v[eColIni], v[eColFin],
                     m_pTable->item(r, eColWork)->checkState() == Qt::Checked});
    }
    // The old entries go first; otherwise changing a row from feeder 3 to 5 would leave both in
    // the copy.
    for (int feed : copy->listCad())
        for (int feeder : copy->listAlim(feed))
            copy->removeAlim(feed, feeder);
    for (const Row &row : rows) {
        copy->addAlim(row.feed, row.feeder, row.ini, row.fin, 0);
        if (row.work)
            copy->setStatusWork(row.feed, row.feeder);
        else
            copy->setStatusRelax(row.feed, row.feeder);
    }
    // Mode 0x1002 gives userFlag 2 and change 1, and 0x1010 gives 2 and 3. Outside free mode
    // userFlag is 1 and change keeps its value.
    copy->userFlag = (m_nMode & kModeFree) ? 2 : 1;
    if (m_nMode & kModeFree)
        copy->change = (m_nMode & 0x2) ? 1 : 3;
    return true;
}

bool QDlgCmdAli::showIndex(int index)
{
    if (index < 0 || index >= m_pCombo->count())
        return false;
    if (!m_bViewOnly) {
        QString error;
        if (!storeTable(&error)) {
            // After a user pick the combo already shows the new step, so it is set back to the one
            // whose rows are still in the table.
            m_pCombo->setCurrentIndex(m_nCurrent);
            QOrvandoMessageBox::ShowInfoMessage(error, this);
            return false;
        }
    }
    m_pCombo->setCurrentIndex(index);
    // Loading replaces both the rows and m_nCurrent, so it must follow the store above.
    loadTable(index);
    return true;
}

// Only the step on show needs storing here, since showIndex stored the others as the user left
// them.
void QDlgCmdAli::accept()
{
    if (!m_bViewOnly) {
        QString error;
        if (!storeTable(&error)) {
            // A bad cell keeps the dialog open; nothing is written.
            QOrvandoMessageBox::ShowInfoMessage(error, this);
            return;
        }
    }
    QDialog::accept();
}

int QDlgCmdAli::exec()
{
    return QOrvExtTestHook<QDlgCmdAli>::exec(this);
}

void QDlgCmdAli::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgCmdAli>::set(std::move(hook));
}
