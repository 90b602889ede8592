/*
 * Shows the steps as a single column of coloured cells and lets the user group them by colour.
 * Each item carries its step, association and colour in data roles; these are filled from the
 * project's free-mode lists, changed by associateSelection, and read back through the two list
 * methods. Step 0 is the bottom row, so every exchange with the step-ordered lists turns the order
 * round. Changing the roles does not recolour a cell: refreshColors has to follow. Zoom and scroll
 * position arrive through slots, as the view ignores the wheel itself.
 */
#include "qcommandstepview.h"

#include "commandviewscroll.h"
#include "core/qchildwindow.h"
#include "core/qprojectmodes.h"

#include "qdlgfreecolor.h"
#include "qmacparameter.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"
#include "qorvandomessagebox.h"
#include "qprojectdoc.h"
#include "qprojectfreemode.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

QCommandStepView::QCommandStepView(QWidget *parent)
    : QTableWidget(parent)
    , m_pChildWindow(qobject_cast<QChildWindow *>(parent))
    , m_pModes(dynamic_cast<QProjectModes *>(parent))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listColors.reserve(QDlgFreeColor::ePaletteSize);
    for (int i = 0; i < QDlgFreeColor::ePaletteSize; ++i)
        m_listColors.append(QDlgFreeColor::paletteColor(i));
}

QCommandStepView::~QCommandStepView()
{
    for (int r = 0; r < rowCount(); ++r)
        delete takeItem(r, 0);
}

void QCommandStepView::fillRows()
{
    // The free-mode data should hold one entry per step; a shorter list
    // leaves the missing steps without association instead of reading past it.
    const QProjectFreeMode *freeMode = m_pProjectDoc->refFreeMode();
    const QList<int> associations = freeMode->listStepsAssociation();
    const QList<unsigned int> colours = freeMode->listStepsRgbAssociation();
    const int rows = rowCount();
    for (int i = 0; i < rows; ++i) {
        // With 10 rows, step 0 goes to row 9 and step 9 to row 0. Items that exist are reused, so
        // a reload only replaces their data.
        QTableWidgetItem *item = this->item(rows - 1 - i, 0);
        if (!item) {
            item = new QTableWidgetItem(0);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setItem(rows - 1 - i, 0, item);
        }
        item->setData(eRoleStep, i);
        item->setData(eRoleAssociation, associations.value(i, 0));
        // A step without an entry gets opaque white, the same value listStepsRgbAssociation gives
        // for a row without an item.
        item->setData(eRoleColour, colours.value(i, 0xffffffffu));
    }
}

bool QCommandStepView::init(QOrvandoDoc *doc, int columnWidth)
{
    QProjectDoc *project = doc ? doc->refProjectDoc() : nullptr;
    if (!project || !doc->refMachine())
        return false;
    const int feeds = doc->refMachine()->refMacParameter() ? doc->refMachine()->refMacParameter()->countCadLav() : 1;
    // One row covers all feeds of a step: a height of 1200 with 4 feeds gives 300 rows, and a
    // remainder is dropped.
    const int rows = project->heightShowPlane() / feeds;
    if (rows < 1)
        return false;
    m_pProjectDoc = project;
    m_nFeeds = feeds;
    // takeItem hands the item over to the caller, so it must be deleted here; fillRows then
    // creates every item anew.
    for (int r = 0; r < rowCount(); ++r)
        delete takeItem(r, 0);
    setRowCount(rows);
    setColumnCount(1);
    fillRows();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_nHalfColumnWidth = columnWidth / 2;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(40);
    setColumnWidth(0, m_nHalfColumnWidth);
    setFixedWidth(m_nHalfColumnWidth + 10);
    refreshColors();
    return true;
}

void QCommandStepView::updateLayout()
{
    if (m_fZoom == 0.0f || m_nFeeds == 0)
        return;
    const int h = int(float(m_nFeeds) * m_fZoom);
    // Without this the header's own minimum would keep rows from getting as low as a small zoom
    // asks.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(qMax(1, h));
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
    setFixedWidth(m_nHalfColumnWidth);
    // The maximum is counted in rows, with one row added to the content. For rows 12 high, 300 of
    // them and a view of 600: (12 * 301 - 600 - 1) / 12 = 250. The test also keeps the division
    // from meeting a zero height.
    if (h > 0)
        verticalScrollBar()->setMaximum(qMax(0, (h * (rowCount() + 1) - height() - 1) / h));
    viewport()->update();
}

void QCommandStepView::refreshColors()
{
    // Rebuilt from the items each time, one entry per association in use, 0 included; the colour
    // dialog is created with this list.
    m_listAssociations.clear();
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem *it = item(r, 0);
        if (!it)
            continue;
        it->setBackground(QColor(QRgb(it->data(eRoleColour).toUInt())));
        const int association = it->data(eRoleAssociation).toInt();
        if (!m_listAssociations.contains(association))
            m_listAssociations.append(association);
    }
    // A selection left standing would be drawn over the new colours.
    clearSelection();
    clearFocus();
}

QList<int> QCommandStepView::listStepsAssociation() const
{
    QList<int> out;
    for (int i = 0; i < rowCount(); ++i) {
        // Reads from the bottom row up, so entry i belongs to step i, as fillRows laid it out.
        const QTableWidgetItem *it = item(rowCount() - 1 - i, 0);
        out.append(it ? it->data(eRoleAssociation).toInt() : 0);
    }
    return out;
}

QList<unsigned int> QCommandStepView::listStepsRgbAssociation() const
{
    QList<unsigned int> out;
    for (int i = 0; i < rowCount(); ++i) {
        const QTableWidgetItem *it = item(rowCount() - 1 - i, 0);
        out.append(it ? it->data(eRoleColour).toUInt() : 0xffffffffu);
    }
    return out;
}

void QCommandStepView::reloadStepsAssociation()
{
    if (!m_pProjectDoc)
        return;
    // Replaces what the items hold with the project's lists, so changes made only in the view are
    // lost here.
    fillRows();
    refreshColors();
    emit signalCommandsModified();
}

void QCommandStepView::slot_changedZoom(const qint32 zoom)
{
    m_fZoom = float(zoom);
    updateLayout();
}

void QCommandStepView::slot_horizontalScroll(const bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QCommandStepView::slot_wheelVertScroll(int delta)
{
    commandviewscroll::wheel(verticalScrollBar(), delta);
}

void QCommandStepView::slot_scrollBarVert(const qint32 value, const qint32 maximum)
{
    commandviewscroll::follow(verticalScrollBar(), m_nFeeds, m_fZoom, value, maximum);
}

void QCommandStepView::slot_vrValueChanged(int value)
{
    if (m_fZoom != 0.0f && m_nFeeds != 0)
        verticalScrollBar()->setValue(value);
}

void QCommandStepView::associateSelection()
{
    // Works on the items' data roles alone; the project's lists are not touched, and listeners of
    // the signal can fetch the new values through the list methods.
    const QList<QTableWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QDlgFreeColor dlg(m_listAssociations);
    if (!dlg.exec())
        return;
    QRgb colour = 0;
    const int chosen = dlg.getSelectedCol(colour);
    if (chosen == -1)
        return;
    if (chosen == 0) {
        // No association clears the whole group of the first selected step.
        const int group = selected.first()->data(eRoleAssociation).toInt();
        // Goes through all rows, not just the selected ones, so one selected step is enough to
        // dissolve its group.
        for (int r = 0; r < rowCount(); ++r) {
            QTableWidgetItem *it = item(r, 0);
            if (it && it->data(eRoleAssociation).toInt() == group) {
                it->setData(eRoleAssociation, 0);
                it->setData(eRoleColour, uint(colour));
            }
        }
    } else {
        // Checked for the whole selection before anything is written, so it is all or nothing: if
        // one of four selected steps already has an association, none of them changes and no
        // signal is sent.
        for (const QTableWidgetItem *it : selected)
            if (it->data(eRoleAssociation).toInt() != 0)
                return;
        for (QTableWidgetItem *it : selected) {
            it->setData(eRoleAssociation, chosen);
            it->setData(eRoleColour, uint(colour));
        }
    }
    emit signalCommandsModified();
    refreshColors();
}

void QCommandStepView::mousePressEvent(QMouseEvent *event)
{
    // While the report is visible no press reaches the table, so neither the selection nor the
    // associations can change. The report is hidden around the message and shown again after it.
    if (m_pChildWindow && m_pModes && m_pModes->isFreeCmdReportVisible()) {
        QWidget *report = m_pModes->freeCmdReportDialog();
        if (report)
            report->hide();
        QOrvandoMessageBox::execFreeCmdModeAdvisor(QOrvandoMessageBox::eFreeCmdReportBlocks, QString(), QString());
        if (report)
            report->show();
        event->ignore();
        return;
    }
    // Handled without the base class, which could change the selection before associateSelection
    // reads it.
    if (event->buttons() & Qt::RightButton) {
        associateSelection();
        clearSelection();
        clearFocus();
        event->ignore();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

// Left empty together with the move handler, so the base class does no drag selection; a range is
// extended by further presses, such as one with Shift.
void QCommandStepView::mouseReleaseEvent(QMouseEvent *)
{
}

void QCommandStepView::mouseMoveEvent(QMouseEvent *)
{
}

// Swallowed, so the column does not scroll on its own away from the position the slots give it.
void QCommandStepView::wheelEvent(QWheelEvent *)
{
}
