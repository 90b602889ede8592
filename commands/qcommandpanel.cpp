#include "qcommandpanel.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>

QCommandPanel::QCommandPanel(QWidget *parent, int position)
    : QTableWidget(parent)
    , m_nPosition(position)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    connect(this, &QTableWidget::cellClicked, this, &QCommandPanel::slot_cellClicked);
}

QCommandPanel::~QCommandPanel() = default;

bool QCommandPanel::init(QOrvandoDoc *doc, int columnWidth)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_nColumnWidth = columnWidth;
    // The device cells come with the command plane itself.
    return false;
}

bool QCommandPanel::buildColumns(int)
{
    return false;
}

void QCommandPanel::setColumnVisible(bool show, int device)
{
    // Column 0 holds the buttons; device i stands in column i + 1.
    if (device >= 0 && device + 1 < columnCount())
        setColumnHidden(device + 1, !show);
}

void QCommandPanel::moveHighlight(int)
{
}

void QCommandPanel::slot_cellClicked(int, int column)
{
    if (m_bRightButton || column < 1)
        return;
    emit signalHighlightColumn(true, column);
}

void QCommandPanel::slot_pbOverClicked()
{
    if (m_nPosition == 0)
        emit signal_goTop();
    else
        emit signal_pageDown();
}

void QCommandPanel::slot_pbUnderClicked()
{
    if (m_nPosition == 0)
        emit signal_pageUp();
    else
        emit signal_goBottom();
}

void QCommandPanel::mousePressEvent(QMouseEvent *event)
{
    m_bRightButton = event->button() == Qt::RightButton;
    QTableWidget::mousePressEvent(event);
}
