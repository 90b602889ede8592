/*
 * Lists in a modeless table the commands edited in free mode, the generated ones deleted there and
 * the edits that could not be carried over, and puts chosen rows back to their automatic command.
 * setCommandsInfo stores the documents and calls fillRows, which reads the work copy if there is
 * one and otherwise the project. addRow keeps the restore data in a row's first cell, and
 * isRestorable and restoreRow go by that data. restoreRows changes the work copy, fills the answer
 * lists and emits the signal; the lists last until the next restore or the closing.
 */
#include "qdlgfreecmdreport.h"

#include "qfreecmdrestore.h"
#include "qfreecommandguard.h"
#include "qfreefaultmap.h"

#include "qcommand.h"
#include "qcommandalim.h"
#include "qcommandmotmgl.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandomachine.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QHeaderView>
#include <QMap>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Takes the change field of a command. Deleted commands are not among the cases, since fillRows
// finds them in a record of their own and gives them their text itself.
QString changeText(int change)
{
    switch (change) {
    case 1:
        return QDlgFreeCmdReport::tr("Inserito");
    case 2:
        return QDlgFreeCmdReport::tr("Spostato");
    case 3:
        return QDlgFreeCmdReport::tr("Modificato");
    default:
        return QString();
    }
}

// Why a free-mode edit did not follow a new size or inserted or deleted ranks.
QString carryReasonText(int reason)
{
    switch (reason) {
    case QProjectFreeMode::CarryNote::NoRecord:
        return QDlgFreeCmdReport::tr("manca il comando automatico sostituito");
    case QProjectFreeMode::CarryNote::NotRegenerated:
        return QDlgFreeCmdReport::tr("nessun comando automatico corrispondente nella nuova posizione");
    case QProjectFreeMode::CarryNote::DeviceDropped:
        return QDlgFreeCmdReport::tr("dispositivo non usato con il nuovo diametro");
    case QProjectFreeMode::CarryNote::RanksDeleted:
        return QDlgFreeCmdReport::tr("su ranghi cancellati");
    case QProjectFreeMode::CarryNote::LinkedToDeletedRanks:
        return QDlgFreeCmdReport::tr("collegato a un comando su ranghi cancellati");
    case QProjectFreeMode::CarryNote::PastTheDrawing:
        return QDlgFreeCmdReport::tr("oltre la fine del disegno");
    case QProjectFreeMode::CarryNote::StepTaken:
        return QDlgFreeCmdReport::tr("il suo passo nel nuovo disegno ha già un'altra modifica");
    case QProjectFreeMode::CarryNote::StepDropped:
        return QDlgFreeCmdReport::tr("su passi che il nuovo disegno non ha più");
    default:
        return QDlgFreeCmdReport::tr("modifica sconosciuta");
    }
}

// Used for the edits that were not carried over. fillRows passes the same number to deviceName as
// the device kind, so the codes for points, strips, steps and feeders have to agree with the
// catalogue's kinds.
QString familyText(int family)
{
    switch (family) {
    case 1:
        return QDlgFreeCmdReport::tr("Punto");
    case 6:
        return QDlgFreeCmdReport::tr("Alimentatore");
    case 3:
        return QDlgFreeCmdReport::tr("Passo");
    case 2:
        return QDlgFreeCmdReport::tr("Striscia");
    case 5:
        return QDlgFreeCmdReport::tr("Associazione moduli");
    default:
        return QDlgFreeCmdReport::tr("Calza");
    }
}

// A missing machine, catalogue, entry or name falls back to the type number, so type 7 reads "Tipo
// 7" and the column is not left blank.
QString deviceName(QOrvandoMachine *machine, int kind, int type)
{
    const QMacCommand *catalogue = machine ? machine->refMacCommand() : nullptr;
    const QMacDeviceInfo *info = catalogue ? catalogue->refDeviceInfo(kind, type) : nullptr;
    return info && !info->nameDevice().isEmpty() ? info->nameDevice() : QDlgFreeCmdReport::tr("Tipo %1").arg(type);
}

} // namespace

QDlgFreeCmdReport::QDlgFreeCmdReport(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgFreeCmdReport"));
    setWindowTitle(tr("Report comandi manuali"));
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    m_pSummary = new QLabel(this);
    m_pSummary->setObjectName(QStringLiteral("labelSummary"));
    layout->addWidget(m_pSummary);
    // What a restore could not link again, until the next report.
    m_pRestoreNote = new QLabel(this);
    m_pRestoreNote->setObjectName(QStringLiteral("labelRestoreNote"));
    m_pRestoreNote->setWordWrap(true);
    m_pRestoreNote->hide();
    layout->addWidget(m_pRestoreNote);
    m_pTable = new QTableWidget(0, 6, this);
    m_pTable->setObjectName(QStringLiteral("tableChanges"));
    m_pTable->setHorizontalHeaderLabels({tr("Comando"), tr("Dispositivo"), tr("Passo"), tr("Rango"), tr("Ago"),
                                         tr("Modifica")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be marked and restored in one go, which lets restoreRows retry a row whose
    // place another one frees.
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(m_pTable, 1);
    auto *buttons = new QHBoxLayout;
    m_pRestore = new QPushButton(tr("Ripristina"), this);
    m_pRestore->setObjectName(QStringLiteral("m_btnRestore"));
    m_pRestore->setToolTip(tr("Riporta il comando automatico dei comandi spostati, modificati o cancellati selezionati"));
    m_pRestore->setEnabled(false);
    buttons->addWidget(m_pRestore);
    buttons->addStretch(1);
    auto *close = new QPushButton(tr("Chiudi"), this);
    close->setObjectName(QStringLiteral("m_btnClose"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // reject ends in done, so the closing code there runs for this button too.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pTable, &QTableWidget::itemSelectionChanged, this, &QDlgFreeCmdReport::updateRestoreButton);
    connect(m_pRestore, &QPushButton::clicked, this, [this] {
        // The row numbers are copied out before the restore, because restoreRows fills the table
        // again and the selection's indexes would not survive that.
        QList<int> rows;
        for (const QModelIndex &index : m_pTable->selectionModel()->selectedRows())
            rows << index.row();
        restoreRows(rows);
    });
    resize(620, 400);
}

QDlgFreeCmdReport::~QDlgFreeCmdReport() = default;

// A row's place for a restore: device kind (1 point, 6 feeder, 3 step, 2
// strip), type, needle or step, line, and the change (2 moved, 3 modified,
// 4 deleted).
enum { RoleRestore = Qt::UserRole + 1 };
enum { ChangeMoved = 2, ChangeModified = 3, ChangeDeleted = 4 };

// step, rank and needle arrive counted from 1, and a rank or needle of 0 means there is none and
// leaves the cell blank. place and line are the same position counted from 0, as the restore needs
// it.
void QDlgFreeCmdReport::addRow(const QString &kind, const QString &device, int step, int rank, int needle,
                               const QString &change, int deviceKind, int type, int place, int line, int changeCode)
{
    // Rows are appended and sorting is not switched on, so this number stays right while the cells
    // are filled.
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    const QStringList texts{kind,
                            device,
                            QString::number(step),
                            rank > 0 ? QString::number(rank) : QString(),
                            needle > 0 ? QString::number(needle) : QString(),
                            change};
    for (int c = 0; c < texts.size(); ++c)
        m_pTable->setItem(row, c, new QTableWidgetItem(texts.at(c)));
    // Inserted commands are deleted on the drawing or in the grid; the rest
    // has its automatic command in a record.
    const bool movedPlace = changeCode == ChangeMoved && (deviceKind == 1 || deviceKind == 6);
    // A moved step or strip gets no restore data, as a move counts for points and feeders only.
    // The first cell must already exist here, and restoreRow unpacks the five values in this same
    // order.
    if (changeCode == ChangeModified || changeCode == ChangeDeleted || movedPlace)
        m_pTable->item(row, 0)->setData(RoleRestore, QVariantList{deviceKind, type, place, line, changeCode});
}

// The pointers are kept for later restores, so they must stay valid until the next call. The work
// copy may be null: the project is then listed, but the restore button stays disabled.
void QDlgFreeCmdReport::setCommandsInfo(QProjectDoc *project, QProjectDoc *work, QOrvandoMachine *machine, int mode)
{
    m_pProject = project;
    m_pWork = work;
    m_pMachine = machine;
    m_nMode = mode;
    m_pRestoreNote->clear();
    m_pRestoreNote->hide();
    fillRows();
}

void QDlgFreeCmdReport::fillRows()
{
    QOrvandoMachine *machine = m_pMachine;
    // Removing the rows also removes the restore data in them and the selection.
    m_pTable->setRowCount(0);
    QProjectDoc *doc = m_pWork ? m_pWork : m_pProject;
    if (!doc) {
        m_pSummary->setText(tr("Nessun progetto."));
        updateRestoreButton();
        return;
    }
    const int feeds = qMax(1, doc->projectFeeds());
    const QCommand *commands = doc->refCommands();
    // Points and feeders by place, steps and strips by step; positions are
    // shown from 1.
    for (int type : commands->listCommandPointsId())
        for (const auto &p : commands->listCommandPoint(type)) {
            // The list gives a place as (line, needle) while the lookup takes the needle first,
            // hence the swapped order.
            const QCommandDevice *d = commands->refCommandPoint(type, p.second, p.first);
            // Both marks are needed: origin 2 says the command belongs to free mode, and a change
            // of 0 means there is nothing to report.
            if (d && d->userFlag == 2 && d->change != 0)
                addRow(tr("Punto"), deviceName(machine, 1, type), p.first / feeds + 1, p.first + 1, p.second + 1,
                       changeText(d->change), 1, type, p.second, p.first, d->change);
        }
    for (int type : commands->listCommandFeedersId())
        for (const auto &p : commands->listCommandFeeder(type)) {
            // Feeders are placed like points, by line and needle, and differ only in their own
            // list and device kind 6.
            const QCommandDevice *d = commands->refCommandFeeder(type, p.second, p.first);
            if (d && d->userFlag == 2 && d->change != 0)
                addRow(tr("Alimentatore"), deviceName(machine, 6, type), p.first / feeds + 1, p.first + 1,
                       p.second + 1, changeText(d->change), 6, type, p.second, p.first, d->change);
        }
    for (int kind : commands->listCommandStepsId())
        for (int step : commands->listCommandStep(kind)) {
            const QCommandDevice *d = commands->refCommandStep(kind, step);
            if (d && d->userFlag == 2 && d->change != 0)
                addRow(tr("Passo"), deviceName(machine, 3, kind), step + 1, 0, 0, changeText(d->change), 3, kind,
                       step, 0, d->change);
        }
    for (int id : commands->listCommandStripsId())
        for (int step : commands->listCommandStrip(id)) {
            // Strip 0 is the stitch motor and has a class of its own; the other ids are
            // QCommandAlim. Both copy their marks here so that one test serves them, and a strip
            // that is not found keeps the zeros and is passed over.
            int origin = 0;
            int change = 0;
            if (id == 0) {
                if (const QCommandMotMgl *s = commands->refCommandStrip(step)) {
                    origin = s->userFlag;
                    change = s->change;
                }
            } else if (const QCommandAlim *s = commands->refCommandStrip(id, step)) {
                origin = s->userFlag;
                change = s->change;
            }
            if (origin == 2 && change != 0)
                addRow(tr("Striscia"), deviceName(machine, 2, id), step + 1, 0, 0, changeText(change), 2, id, step, 0,
                       change);
        }
    // Generated commands the user deleted.
    const QCommand &deleted = doc->refFreeMode()->deletedGenerated;
    // Each entry of this record counts as deleted, so origin and change are not tested, and the
    // change code is given here instead of being read from a command.
    for (int type : deleted.listCommandPointsId())
        for (const auto &p : deleted.listCommandPoint(type))
            addRow(tr("Punto"), deviceName(machine, 1, type), p.first / feeds + 1, p.first + 1, p.second + 1,
                   tr("Cancellato"), 1, type, p.second, p.first, ChangeDeleted);
    for (int type : deleted.listCommandFeedersId())
        for (const auto &p : deleted.listCommandFeeder(type))
            addRow(tr("Alimentatore"), deviceName(machine, 6, type), p.first / feeds + 1, p.first + 1,
                   p.second + 1, tr("Cancellato"), 6, type, p.second, p.first, ChangeDeleted);
    for (int kind : deleted.listCommandStepsId())
        for (int step : deleted.listCommandStep(kind))
            addRow(tr("Passo"), deviceName(machine, 3, kind), step + 1, 0, 0, tr("Cancellato"), 3, kind, step, 0,
                   ChangeDeleted);
    for (int id : deleted.listCommandStripsId())
        for (int step : deleted.listCommandStrip(id))
            addRow(tr("Striscia"), deviceName(machine, 2, id), step + 1, 0, 0, tr("Cancellato"), 2, id, step, 0,
                   ChangeDeleted);
    // Edits the last change of size could not carry: shown, never restorable.
    for (const QProjectFreeMode::CarryNote &n : doc->refFreeMode()->carryNotes) {
        // Only points and feeders have a needle and a real line; for the other families the line
        // field already holds the step. With 4 feeds, a line of 10 shows as step 3 and rank 11 for
        // a point, but as step 11 for a step command.
        const bool placed = n.family == 1 || n.family == 6;
        const QString why = tr("Non riportato: %1").arg(carryReasonText(n.reason));
        addRow(familyText(n.family), deviceName(machine, n.family, n.type), placed ? n.line / feeds + 1 : n.line + 1,
               placed ? n.line + 1 : 0, placed ? n.needle + 1 : 0, why);
    }
    // The number takes in the deleted commands and the edits that were not carried over, not just
    // the marked commands.
    m_pSummary->setText(m_pTable->rowCount() == 0
                            ? tr("Nessun comando modificato in Modalità Comandi Liberi.")
                            : tr("Comandi modificati in Modalità Comandi Liberi: %1").arg(m_pTable->rowCount()));
    updateRestoreButton();
}

bool QDlgFreeCmdReport::isRestorable(int row) const
{
    // A row number outside the table gives false, so callers may pass any number.
    const QTableWidgetItem *item = row >= 0 && row < m_pTable->rowCount() ? m_pTable->item(row, 0) : nullptr;
    return item && item->data(RoleRestore).isValid();
}

void QDlgFreeCmdReport::updateRestoreButton()
{
    // One restorable row in the selection is enough; restoreRow passes over the others.
    bool any = false;
    for (const QModelIndex &index : m_pTable->selectionModel()->selectedRows())
        any = any || isRestorable(index.row());
    // A restore writes to the work copy, so without one the button stays disabled whatever is
    // selected.
    m_pRestore->setEnabled(any && m_pWork);
}

// The lists describe a single restore. They are emptied before the next one starts and when the
// dialog closes, so that an old answer is not read as a new one.
void QDlgFreeCmdReport::clearAnswerLists()
{
    m_listMoved.clear();
    m_listPointMarksAdd.clear();
    m_listPointMarksRemove.clear();
    m_listFeederMarksAdd.clear();
    m_listFeederMarksRemove.clear();
    m_listSteps.clear();
    m_listStepsRemoved.clear();
    m_listStepsThird.clear();
    m_listStrips.clear();
    m_listStripsRemoved.clear();
    m_listStripsThird.clear();
    m_listSockStates.clear();
    m_listAssociationChanges.clear();
}

// The automatic command of the row, with what its edit took with it, back
// into the work copy out of the records that kept them; 0, and why in
// `why`, when the row cannot come back (a place is taken, or a record is
// gone).
int QDlgFreeCmdReport::restoreRow(int row, QFreeCmdRestore &restore, QFreeCmdRestore::Refusal *why)
{
    // This 0 leaves why untouched, which tells it apart from a refusal: restoreRows neither
    // retries such a row nor mentions it.
    if (!isRestorable(row) || !m_pWork)
        return 0;
    const QVariantList v = m_pTable->item(row, 0)->data(RoleRestore).toList();
    // The values are device kind, type, place, line and change code, in the order addRow stored
    // them.
    return restore.restore(v.value(0).toInt(), v.value(1).toInt(), v.value(2).toInt(), v.value(3).toInt(),
                           v.value(4).toInt(), why);
}

// A refused row as the note tells it: the row as the table shows it, and why.
QString QDlgFreeCmdReport::refusalText(const QStringList &row, const QFreeCmdRestore::Refusal &why)
{
    // A blank rank marks a step or strip, for which the step alone says where it is.
    const QString where = row.value(3).isEmpty()
                              ? tr("passo %1").arg(row.value(2))
                              : tr("passo %1, rango %2, ago %3").arg(row.value(2), row.value(3), row.value(4));
    // The texts go in with one call, which fills all the markers in a single pass; with chained
    // calls, a percent sign and digit in a device name could be taken for a marker.
    return tr("Non ripristinato: %1 %2 (%3, %4): %5.")
        .arg(row.value(0), row.value(1), where, row.value(5), QFreeCmdRestore::reasonText(why));
}

// Takes row numbers of the table as it stands now and returns how many went back. The table is not
// touched until the passes are over, so the numbers hold throughout. With 0 the lists stay without
// a signal, though the note can still tell of refusals.
int QDlgFreeCmdReport::restoreRows(const QList<int> &rows)
{
    clearAnswerLists();
    int restored = 0;
    QStringList cleared;
    QStringList refused;
    {
        // The restore writes the work copy's commands itself, before the
        // manager hears of it: the guard is taken here, where every restore
        // passes (the button and any caller), not in the manager's slot,
        // which runs once the commands are already changed.
        QFreeCommandGuard guard(m_pWork, "Ripristina");
        // One object serves all the rows, so its lists gather the whole restore and are read out
        // once at the end.
        QFreeCmdRestore restore(m_pWork);
        // The rows as shown, for the note: the table is filled again after.
        QMap<int, QStringList> shown;
        for (int row : rows)
            shown.insert(row, rowTexts(row));
        // Rows of one group name its commands once: the first puts the
        // group back, the others find it back already. A row refused is
        // tried again while others go back: one may free its place.
        QList<int> pending = rows;
        QMap<int, QFreeCmdRestore::Refusal> refusals;
        // Suppose row A needs the place that row B holds. The first pass refuses A and puts B
        // back, which counts as progress, so a second pass tries A alone. The loop ends when a
        // pass restores nothing or no row is left; a further pass needs a success in the one
        // before and so has fewer rows, which keeps the loop finite.
        for (bool progress = true; progress && !pending.isEmpty();) {
            progress = false;
            QList<int> again;
            for (int row : std::as_const(pending)) {
                QFreeCmdRestore::Refusal why;
                const int back = restoreRow(row, restore, &why);
                restored += back;
                progress = progress || back > 0;
                // Forgets the refusal of an earlier pass, so a row that goes back later is not
                // reported as refused.
                refusals.remove(row);
                // Only a real refusal is kept for another pass. A 0 without one, as for a row that
                // its group has already brought back, drops out here.
                if (back == 0 && why.refused()) {
                    refusals.insert(row, why);
                    again << row;
                }
            }
            pending = again;
        }
        restore.finish();
        // A moved command put back takes the faults it held along: the
        // guard and the OK look for them at its place again.
        m_listMoved = restore.moves();
        // This has to stay inside the block, while the guard still exists; it is destroyed at the
        // closing brace, before the table is refilled and the signal sent.
        guard.follow(QFreeFaultMap::moves(m_listMoved));
        m_listPointMarksAdd = restore.pointsAdded;
        m_listPointMarksRemove = restore.pointsRemoved;
        m_listFeederMarksAdd = restore.feedersAdded;
        m_listFeederMarksRemove = restore.feedersRemoved;
        m_listSteps = restore.steps;
        m_listStrips = restore.strips;
        cleared = restore.cleared;
        // Every row refused is told, also when others went back.
        for (auto it = refusals.cbegin(); it != refusals.cend(); ++it)
            refused << refusalText(shown.value(it.key()), it.value());
    }
    const QStringList note = refused + cleared;
    // The refill comes after the refusal texts were built from the old rows, whose numbers no
    // longer fit afterwards. When nothing went back, the table keeps its rows and selection.
    if (restored > 0)
        fillRows();
    m_pRestoreNote->setText(note.join(QLatin1Char('\n')));
    // An empty note hides the label, which also takes away the message of an earlier restore.
    m_pRestoreNote->setVisible(!note.isEmpty());
    if (restored == 0)
        return 0;
    // The answer lists are filled at this moment, so a receiver can read them from its slot. The
    // first argument is true here and false when the dialog closes.
    emit signalDlgFreeCmdReport(true, false, false);
    return restored;
}

bool QDlgFreeCmdReport::hasFreeData() const
{
    // Edits that were not carried over count too, so true does not prove that a command still
    // carries free-mode marks.
    return m_pTable->rowCount() > 0;
}

int QDlgFreeCmdReport::rowCount() const
{
    return m_pTable->rowCount();
}

QStringList QDlgFreeCmdReport::rowTexts(int row) const
{
    QStringList out;
    for (int c = 0; c < m_pTable->columnCount(); ++c) {
        // A missing item gives an empty text, so the result has one entry per column and
        // refusalText can go by position.
        const QTableWidgetItem *item = m_pTable->item(row, c);
        out << (item ? item->text() : QString());
    }
    return out;
}

void QDlgFreeCmdReport::showEvent(QShowEvent *event)
{
    // The state is 0 from the moment the dialog is shown and 1 once it has been closed.
    m_nState = 0;
    QDialog::showEvent(event);
}

// The close button, Esc and the window's own close button all arrive here through reject, so this
// is the one place that tells the receiver of the closing.
void QDlgFreeCmdReport::done(int result)
{
    m_nState = 1;
    QDialog::done(result);
    // Closing applies nothing: what the report puts back it answers at once.
    Q_UNUSED(result)
    clearAnswerLists();
    // Sent after the base class has hidden the dialog and with the lists already empty, so a
    // receiver finds nothing left to apply.
    emit signalDlgFreeCmdReport(false, false, false);
}
