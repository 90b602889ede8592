#include "qdlgfreecmdreport.h"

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
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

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
    m_pTable = new QTableWidget(0, 6, this);
    m_pTable->setObjectName(QStringLiteral("tableChanges"));
    m_pTable->setHorizontalHeaderLabels({tr("Comando"), tr("Dispositivo"), tr("Passo"), tr("Rango"), tr("Ago"),
                                         tr("Modifica")});
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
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
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pTable, &QTableWidget::itemSelectionChanged, this, &QDlgFreeCmdReport::updateRestoreButton);
    connect(m_pRestore, &QPushButton::clicked, this, [this] {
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

void QDlgFreeCmdReport::addRow(const QString &kind, const QString &device, int step, int rank, int needle,
                               const QString &change, int deviceKind, int type, int place, int line, int changeCode)
{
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
    if (changeCode == ChangeModified || changeCode == ChangeDeleted || movedPlace)
        m_pTable->item(row, 0)->setData(RoleRestore, QVariantList{deviceKind, type, place, line, changeCode});
}

void QDlgFreeCmdReport::setCommandsInfo(QProjectDoc *project, QProjectDoc *work, QOrvandoMachine *machine, int mode)
{
    m_pProject = project;
    m_pWork = work;
    m_pMachine = machine;
    m_nMode = mode;
    fillRows();
}

void QDlgFreeCmdReport::fillRows()
{
    QOrvandoMachine *machine = m_pMachine;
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
            const QCommandDevice *d = commands->refCommandPoint(type, p.second, p.first);
            if (d && d->userFlag == 2 && d->change != 0)
                addRow(tr("Punto"), deviceName(machine, 1, type), p.first / feeds + 1, p.first + 1, p.second + 1,
                       changeText(d->change), 1, type, p.second, p.first, d->change);
        }
    for (int type : commands->listCommandFeedersId())
        for (const auto &p : commands->listCommandFeeder(type)) {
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
        const bool placed = n.family == 1 || n.family == 6;
        const QString why = tr("Non riportato: %1").arg(carryReasonText(n.reason));
        addRow(familyText(n.family), deviceName(machine, n.family, n.type), placed ? n.line / feeds + 1 : n.line + 1,
               placed ? n.line + 1 : 0, placed ? n.needle + 1 : 0, why);
    }
    m_pSummary->setText(m_pTable->rowCount() == 0
                            ? tr("Nessun comando modificato in Modalità Comandi Liberi.")
                            : tr("Comandi modificati in Modalità Comandi Liberi: %1").arg(m_pTable->rowCount()));
    updateRestoreButton();
}

bool QDlgFreeCmdReport::isRestorable(int row) const
{
    const QTableWidgetItem *item = row >= 0 && row < m_pTable->rowCount() ? m_pTable->item(row, 0) : nullptr;
    return item && item->data(RoleRestore).isValid();
}

void QDlgFreeCmdReport::updateRestoreButton()
{
    bool any = false;
    for (const QModelIndex &index : m_pTable->selectionModel()->selectedRows())
        any = any || isRestorable(index.row());
    m_pRestore->setEnabled(any && m_pWork);
}

void QDlgFreeCmdReport::clearAnswerLists()
{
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

// The automatic command of the row back into the work copy, out of the
// record that kept it; false when the row cannot come back (the place is
// taken again, or the record is gone).
bool QDlgFreeCmdReport::restoreRow(int row)
{
    if (!isRestorable(row) || !m_pWork)
        return false;
    const QVariantList v = m_pTable->item(row, 0)->data(RoleRestore).toList();
    const int kind = v.value(0).toInt();
    const int type = v.value(1).toInt();
    const int place = v.value(2).toInt();
    const int line = v.value(3).toInt();
    const int change = v.value(4).toInt();
    const bool modified = change == ChangeModified;
    QCommand *set = m_pWork->refCommands();
    QProjectFreeMode *fm = m_pWork->refFreeMode();
    QCommand &record = modified ? fm->modifiedGenerated : fm->deletedGenerated;
    const QPoint at(place, line);
    if (change == ChangeMoved) {
        // Back from where it was moved to, into its former place.
        const bool point = kind == 1;
        const QCommandDevice *moved = point ? set->refCommandPoint(type, place, line)
                                            : set->refCommandFeeder(type, place, line);
        if (!moved || moved->formerNeedle < 0 || moved->formerLine < 0)
            return false;
        const QPoint from(moved->formerNeedle, moved->formerLine);
        const QCommandDevice *kept = point ? fm->movedGenerated.refCommandPoint(type, from)
                                           : fm->movedGenerated.refCommandFeeder(type, from);
        const bool taken = point ? set->hasCommandPoint(type, from.x(), from.y())
                                 : set->hasCommandFeeder(type, from.x(), from.y());
        if (!kept || taken)
            return false;
        auto *back = new QCommandDevice(*kept);
        if (point) {
            set->clearCommandPoint(type, place, line);
            set->insertCommandPoint(type, from.x(), from.y(), back);
            fm->movedGenerated.clearCommandPoint(type, from.x(), from.y());
            m_listPointMarksRemove.append(qMakePair(type, at));
            m_listPointMarksAdd.append(qMakePair(type, from));
        } else {
            set->clearCommandFeeder(type, place, line);
            set->insertCommandFeeder(type, from.x(), from.y(), back);
            fm->movedGenerated.clearCommandFeeder(type, from.x(), from.y());
            m_listFeederMarksRemove.append(qMakePair(type, at));
            m_listFeederMarksAdd.append(qMakePair(type, from));
        }
        return true;
    }
    switch (kind) {
    case 1:
    case 6: {
        const bool point = kind == 1;
        const QCommandDevice *kept = point ? record.refCommandPoint(type, place, line)
                                           : record.refCommandFeeder(type, place, line);
        const QCommandDevice *current = point ? set->refCommandPoint(type, place, line)
                                              : set->refCommandFeeder(type, place, line);
        if (!kept || (modified ? !current : current != nullptr))
            return false;
        auto *back = new QCommandDevice(*kept);
        if (point) {
            if (current)
                set->clearCommandPoint(type, place, line);
            set->insertCommandPoint(type, place, line, back);
            record.clearCommandPoint(type, place, line);
            if (modified)
                m_listPointMarksRemove.append(qMakePair(type, at));
            m_listPointMarksAdd.append(qMakePair(type, at));
        } else {
            if (current)
                set->clearCommandFeeder(type, place, line);
            set->insertCommandFeeder(type, place, line, back);
            record.clearCommandFeeder(type, place, line);
            if (modified)
                m_listFeederMarksRemove.append(qMakePair(type, at));
            m_listFeederMarksAdd.append(qMakePair(type, at));
        }
        return true;
    }
    case 3: {
        const QCommandDevice *kept = record.refCommandStep(type, place);
        const QCommandDevice *current = set->refCommandStep(type, place);
        if (!kept || (modified ? !current : current != nullptr))
            return false;
        auto *back = new QCommandDevice(*kept);
        set->clearCommandStep(type, place);
        set->insertCommandStep(type, place, back);
        record.clearCommandStep(type, place);
        m_listSteps.append(qMakePair(type, place));
        return true;
    }
    case 2:
        if (type == 0) {
            const QCommandMotMgl *kept = record.refCommandStrip(place);
            const QCommandMotMgl *current = set->refCommandStrip(place);
            if (!kept || (modified ? !current : current != nullptr))
                return false;
            const QCommandMotMgl copy(*kept);
            set->clearCommandStrip(place);
            *set->addCommandStrip(place) = copy;
            record.clearCommandStrip(place);
        } else {
            const QCommandAlim *kept = record.refCommandStrip(type, place);
            const QCommandAlim *current = set->refCommandStrip(type, place);
            if (!kept || (modified ? !current : current != nullptr))
                return false;
            auto *back = new QCommandAlim(*kept);
            set->clearCommandStrip(type, place);
            set->insertCommandStrip(type, place, back);
            record.clearCommandStrip(type, place);
        }
        m_listStrips.append(qMakePair(type, place));
        return true;
    default:
        return false;
    }
}

int QDlgFreeCmdReport::restoreRows(const QList<int> &rows)
{
    clearAnswerLists();
    int restored = 0;
    for (int row : rows)
        if (restoreRow(row))
            ++restored;
    if (restored == 0)
        return 0;
    fillRows();
    emit signalDlgFreeCmdReport(true, false, false);
    return restored;
}

bool QDlgFreeCmdReport::hasFreeData() const
{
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
        const QTableWidgetItem *item = m_pTable->item(row, c);
        out << (item ? item->text() : QString());
    }
    return out;
}

void QDlgFreeCmdReport::showEvent(QShowEvent *event)
{
    m_nState = 0;
    QDialog::showEvent(event);
}

void QDlgFreeCmdReport::done(int result)
{
    m_nState = 1;
    QDialog::done(result);
    // Closing applies nothing: what the report puts back it answers at once.
    Q_UNUSED(result)
    clearAnswerLists();
    emit signalDlgFreeCmdReport(false, false, false);
}
