/*
 * Shows the colours that occur in one plane of a project image, each with its gradient, and lets
 * the user tick them. setupInfo stores the sources, copies the project's gradients into a hash by
 * colour id and then builds the rows from the plane's histogram. A press in the first column
 * changes m_listChecked and sends signalUpdateVellSim. m_nMode decides which plane, which
 * gradients and which hash are used. Rows run opposite to m_listIds, so each step from row to id
 * has to mirror the index.
 */
#include "qdockinfosim.h"

#include "qdatavellali.h"
#include "qdatavellaligradient.h"
#include "qdatavellknit.h"
#include "qdatavellknitgradient.h"
#include "qprojectdoc.h"
#include "qprojectimage.h"
#include "tools.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Makes a cell that can be neither selected nor edited. It stays enabled, so presses on it still
// reach the cellPressed handler.
QTableWidgetItem *fixedItem(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEditable));
    return item;
}

QIcon infoSimIcon(const char *name)
{
    return QIcon(QStringLiteral(":/Orvando/Resources/") + QLatin1String(name));
}
} // namespace

QDockInfoSim::QDockInfoSim(QWidget *parent)
    : QDockWidget(parent)
{
    setupUi();
}

QDockInfoSim::~QDockInfoSim()
{
    clearTable();
    // The gradient copies are plain heap objects without a Qt parent, so nothing else would free
    // them.
    clearGradients();
}

void QDockInfoSim::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDockInfoSim"));
    resize(449, 904);
    setMinimumSize(420, 42);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    tbwSimColors = new QTableWidget(widget);
    tbwSimColors->setObjectName(QStringLiteral("tbwSimColors"));
    tbwSimColors->setFixedWidth(441);
    tbwSimColors->setMaximumHeight(836);
    tbwSimColors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table scrolls itself: it follows a dock shorter than its own height.
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tbwSimColors, 0, Qt::AlignTop);
    setWidget(widget);
}

// Both hashes own their values, so these are deleted before the pointers are dropped. The header
// only declares the gradient types; deleting them needs the full definitions included here.
void QDockInfoSim::clearGradients()
{
    qDeleteAll(m_hashKnit);
    m_hashKnit.clear();
    qDeleteAll(m_hashAli);
    m_hashAli.clear();
}

// Keeps the column count; fillTable sets it again on every run.
void QDockInfoSim::clearTable()
{
    for (int r = 0; r < tbwSimColors->rowCount(); ++r)
        for (int c = 0; c < tbwSimColors->columnCount(); ++c)
            delete tbwSimColors->takeItem(r, c);
    tbwSimColors->setRowCount(0);
}

void QDockInfoSim::setupInfo(QProjectDoc *doc, QProjectImage *image, int mode)
{
    m_pProjectDoc = doc;
    m_pProjectImage = image;
    m_nMode = mode;
    // The gradients must be loaded before the table is filled: fillTable adds default entries for
    // colours still missing in the hash, and loading afterwards would delete them.
    loadGradients();
    fillTable();
}

void QDockInfoSim::loadGradients()
{
    // For a mode outside 1 to 3 nothing is loaded and the window title stays; fillTable then finds
    // no plane and leaves the table without rows.
    if (m_nMode < 1 || m_nMode > 3 || !m_pProjectDoc)
        return;
    // Only the gradients of the shown source plane: a copy kept from another
    // plane or an earlier state of the project would show a gradient the
    // project no longer gives that colour.
    clearGradients();
    if (m_nMode == 1) {
        setWindowTitle(tr("Simulazione VellKnit"));
        QDataVellKnit *knit = m_pProjectDoc->refDataVellKnit();
        for (int id : knit->listVellKnit())
            if (const QDataVellKnitGradient *g = knit->refVellKnit(id))
                m_hashKnit.insert(id, new QDataVellKnitGradient(*g));
        return;
    }
    QDataVellAli *ali = m_pProjectDoc->refDataVellAli();
    if (m_nMode == 2) {
        setWindowTitle(tr("Simulazione Rudesco VellMap"));
        for (int id : ali->listVellMap())
            if (const QDataVellAliGradient *g = ali->refVellMap(id))
                m_hashAli.insert(id, new QDataVellAliGradient(*g));
    } else {
        setWindowTitle(tr("Simulazione Rudesco VellShape"));
        for (int id : ali->listVellShp())
            if (const QDataVellAliGradient *g = ali->refVellShp(id))
                m_hashAli.insert(id, new QDataVellAliGradient(*g));
    }
}

// Mode 1 looks in the knit hash, the other modes in the ali hash. When it returns false the three
// outputs are untouched, so the caller has to give them start values.
bool QDockInfoSim::gradientOf(int id, uint *flags, int *start, int *end) const
{
    if (m_nMode == 1) {
        const QDataVellKnitGradient *g = m_hashKnit.value(id);
        if (!g)
            return false;
        *flags = g->flags;
        *start = g->start;
        *end = g->end;
        return true;
    }
    const QDataVellAliGradient *g = m_hashAli.value(id);
    if (!g)
        return false;
    *flags = g->flags;
    *start = g->start;
    *end = g->end;
    return true;
}

void QDockInfoSim::fillTable()
{
    // Disconnected during the refill and connected again at the end. Without this each refill
    // would add one more connection, and with two of them a single press would tick a colour and
    // untick it again.
    disconnect(tbwSimColors, &QTableWidget::cellPressed, this, &QDockInfoSim::onTbwColorsCellPressed);
    quint32 rgb[256] = {};
    quint32 counts[256] = {};
    HBITMAP source = m_pProjectImage && m_nMode >= 1 && m_nMode <= 3 ? m_pProjectImage->hBitmapPlane(m_nMode) : nullptr;
    // A missing plane or a negative result counts as no colours used, whatever was already written
    // to counts.
    if (!source || ToolGetHBmpHistogram(source, rgb, counts, 256) < 0)
        std::fill(std::begin(counts), std::end(counts), 0u);
    // The ticks do not survive a refill: each one starts with all colours unticked.
    m_listChecked.clear();
    m_listIds.clear();
    QList<QRgb> colours;
    // Ids are collected in ascending order, and colours gets its entry in the same step, so one
    // index serves both lists.
    for (int i = 0; i < 256; ++i) {
        if (!counts[i])
            continue;
        m_listIds.append(i);
        colours.append(rgb[i]);
        // A used colour without a gradient in the project gets a default one, built from null, so
        // gradientOf finds an entry for every row.
        if (m_nMode == 1 && !m_hashKnit.contains(i))
            m_hashKnit.insert(i, new QDataVellKnitGradient(nullptr));
        else if (m_nMode != 1 && !m_hashAli.contains(i))
            m_hashAli.insert(i, new QDataVellAliGradient(nullptr));
    }
    clearTable();
    tbwSimColors->horizontalHeader()->hide();
    tbwSimColors->verticalHeader()->hide();
    tbwSimColors->setSelectionMode(QAbstractItemView::SingleSelection);
    const int n = m_listIds.size();
    tbwSimColors->setRowCount(n);
    tbwSimColors->setColumnCount(7);
    // The widths add up to 428, within the table's fixed 441, which matters because the horizontal
    // scroll bar is off.
    const int widths[7] = {32, 32, 100, 32, 100, 100, 32};
    for (int c = 0; c < 7; ++c)
        tbwSimColors->setColumnWidth(c, widths[c]);
    tbwSimColors->setIconSize(QSize(28, 28));
    for (int r = 0; r < n; ++r) {
        // The highest id comes first: with ids 2, 5, 9 row 0 takes index 2, id 9, and row 2 takes
        // index 0, id 2.
        const int id = m_listIds[n - 1 - r];
        const QRgb colour = colours[n - 1 - r];
        uint flags = 0;
        int start = 0, end = 0;
        gradientOf(id, &flags, &start, &end);
        // Bit 0x4 marks a neutral gradient and wins over the direction in bit 0x1: flags 0x5 show
        // the neutral icon in the last column, 0x1 the horizontal one and 0 the vertical one.
        const bool neutral = flags & 0x4;
        const bool horizontal = flags & 0x1;
        tbwSimColors->setRowHeight(r, 32);
        QTableWidgetItem *tick = fixedItem();
        tick->setIcon(infoSimIcon("CheckOff.png"));
        tick->setData(Qt::UserRole, false);
        tbwSimColors->setItem(r, 0, tick);
        QTableWidgetItem *swatch = fixedItem();
        swatch->setBackground(QColor::fromRgb(colour | 0xff000000u));
        tbwSimColors->setItem(r, 1, swatch);
        tbwSimColors->setItem(r, 2, fixedItem(tr("Colore: %1").arg(id)));
        QTableWidgetItem *neutralItem = fixedItem();
        neutralItem->setIcon(infoSimIcon(neutral ? "NeutralOn.png" : "NeutralOff.png"));
        neutralItem->setData(Qt::UserRole, neutral);
        tbwSimColors->setItem(r, 3, neutralItem);
        tbwSimColors->setItem(r, 4, fixedItem(tr("Inizio: %1").arg(start)));
        tbwSimColors->setItem(r, 5, fixedItem(tr("Fine: %1").arg(end)));
        QTableWidgetItem *direction = fixedItem();
        direction->setIcon(infoSimIcon(neutral ? "NeutralOn.png" : horizontal ? "TraslaO.png" : "TraslaV.png"));
        tbwSimColors->setItem(r, 6, direction);
    }
    connect(tbwSimColors, &QTableWidget::cellPressed, this, &QDockInfoSim::onTbwColorsCellPressed);
}

void QDockInfoSim::onTbwColorsCellPressed(int row, int column)
{
    // Only the tick column reacts. The row is checked as well because this is a public slot that
    // can be called directly.
    if (column != 0 || row < 0 || row >= m_listIds.size())
        return;
    // Mirrors the row as fillTable does: in a table of three rows, row 0 is index 2. This needs as
    // many rows as there are ids.
    const int id = m_listIds.at(tbwSimColors->rowCount() - 1 - row);
    QTableWidgetItem *item = tbwSimColors->item(row, 0);
    if (m_listChecked.contains(id)) {
        m_listChecked.removeAll(id);
        if (item)
            item->setIcon(infoSimIcon("CheckOff.png"));
    } else {
        // Added at the end, so checkedColors gives the ids in the order they were ticked, not in
        // palette order.
        m_listChecked.append(id);
        if (item)
            item->setIcon(infoSimIcon("CheckOn.png"));
    }
    // Sent after the list has changed, so a receiver that reads checkedColors gets the new state.
    emit signalUpdateVellSim();
}
