#include "qdlgfreecmdreport.h"

#include "qcommand.h"
#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandomachine.h"
#include "qorvextmodal.h"
#include "qprojectdoc.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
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
    layout->addWidget(m_pTable, 1);
    auto *close = new QPushButton(tr("Chiudi"), this);
    close->setObjectName(QStringLiteral("m_btnClose"));
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 400);
}

QDlgFreeCmdReport::~QDlgFreeCmdReport() = default;

void QDlgFreeCmdReport::addRow(const QString &kind, const QString &device, int step, int rank, int needle,
                               const QString &change)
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
}

void QDlgFreeCmdReport::setCommandsInfo(QProjectDoc *project, QProjectDoc *work, QOrvandoMachine *machine, int mode)
{
    m_pProject = project;
    m_pWork = work;
    m_nMode = mode;
    m_pTable->setRowCount(0);
    QProjectDoc *doc = work ? work : project;
    if (!doc) {
        m_pSummary->setText(tr("Nessun progetto."));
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
                       changeText(d->change));
        }
    for (int type : commands->listCommandFeedersId())
        for (const auto &p : commands->listCommandFeeder(type)) {
            const QCommandDevice *d = commands->refCommandFeeder(type, p.second, p.first);
            if (d && d->userFlag == 2 && d->change != 0)
                addRow(tr("Alimentatore"), deviceName(machine, 6, type), p.first / feeds + 1, p.first + 1,
                       p.second + 1, changeText(d->change));
        }
    for (int kind : commands->listCommandStepsId())
        for (int step : commands->listCommandStep(kind)) {
            const QCommandDevice *d = commands->refCommandStep(kind, step);
            if (d && d->userFlag == 2 && d->change != 0)
                addRow(tr("Passo"), deviceName(machine, 3, kind), step + 1, 0, 0, changeText(d->change));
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
                addRow(tr("Striscia"), deviceName(machine, 2, id), step + 1, 0, 0, changeText(change));
        }
    // Generated commands the user deleted.
    const QCommand &deleted = doc->refFreeMode()->deletedGenerated;
    for (int type : deleted.listCommandPointsId())
        for (const auto &p : deleted.listCommandPoint(type))
            addRow(tr("Punto"), deviceName(machine, 1, type), p.first / feeds + 1, p.first + 1, p.second + 1,
                   tr("Cancellato"));
    for (int type : deleted.listCommandFeedersId())
        for (const auto &p : deleted.listCommandFeeder(type))
            addRow(tr("Alimentatore"), deviceName(machine, 6, type), p.first / feeds + 1, p.first + 1,
                   p.second + 1, tr("Cancellato"));
    m_pSummary->setText(m_pTable->rowCount() == 0
                            ? tr("Nessun comando modificato in Modalità Comandi Liberi.")
                            : tr("Comandi modificati in Modalità Comandi Liberi: %1").arg(m_pTable->rowCount()));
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
    emit signalDlgFreeCmdReport(result == QDialog::Accepted, false, false);
}
