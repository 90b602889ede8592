#include "qcommandview.h"

#include "commandviewscroll.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

QCommandView::QCommandView(QWidget *parent)
    : QTableWidget(parent)
    , m_pWindow(qobject_cast<QProjectChildWindow *>(parent))
{
    horizontalHeader()->hide();
    verticalHeader()->setFont(QFont(QStringLiteral("Tahoma"), 8));
    connect(this, &QTableWidget::cellPressed, this, &QCommandView::slot_cellPressed);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, &QCommandView::slot_selectStep);
}

QCommandView::~QCommandView() = default;

bool QCommandView::init(QOrvandoDoc *doc, QOrvandoAut *aut, int columnWidth)
{
    m_pDoc = doc;
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_pAut = aut;
    m_nColumnWidth = columnWidth;
    // The rows and the device columns come with the command plane itself.
    return false;
}

void QCommandView::updateLayout()
{
}

void QCommandView::updateDrawView()
{
    emit signal_updateDrawView();
}

void QCommandView::updateViewport()
{
    viewport()->update();
}

void QCommandView::updateViews(int)
{
    emit signal_updateDrawView();
    viewport()->update();
}

void QCommandView::updateStepCommands(bool changed)
{
    if (!changed)
        return;
    viewport()->update();
    emit signalCommandsModified();
}

void QCommandView::updateStripCommands(bool changed)
{
    updateStepCommands(changed);
}

void QCommandView::slot_vrValueChanged(int)
{
}

void QCommandView::slot_changedZoom(const qint32 zoom)
{
    m_fZoom = float(zoom);
    updateLayout();
}

void QCommandView::slot_horizontalScroll(const bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void QCommandView::slotShowColumnView(const bool show, const int column)
{
    if (column >= 0 && column < columnCount())
        setColumnHidden(column, !show);
}

void QCommandView::slot_selectStep(int row)
{
    if (m_pProjectDoc)
        m_pProjectDoc->selectedStepRow = row == m_pProjectDoc->selectedStepRow ? -1 : row;
    viewport()->update();
    emit signal_updateDrawView();
}

void QCommandView::slot_wheelVertScroll(int delta)
{
    commandviewscroll::wheel(verticalScrollBar(), delta);
}

void QCommandView::slot_cellPressed(int, int)
{
    // The command menus come with the command plane.
}

void QCommandView::slot_updateCommandPoint()
{
    viewport()->update();
    emit signalCommandsModified();
}

void QCommandView::slot_scrollBarVert(const qint32 value, const qint32 maximum)
{
    commandviewscroll::follow(verticalScrollBar(), m_nFeeds, m_fZoom, value, maximum);
}

void QCommandView::slot_goTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void QCommandView::slot_goBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void QCommandView::slot_pageUp()
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() - verticalScrollBar()->pageStep());
}

void QCommandView::slot_pageDown()
{
    verticalScrollBar()->setValue(verticalScrollBar()->value() + verticalScrollBar()->pageStep());
}

void QCommandView::mousePressEvent(QMouseEvent *event)
{
    m_bRightButton = event->button() == Qt::RightButton;
    QTableWidget::mousePressEvent(event);
}

void QCommandView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableWidget::mouseReleaseEvent(event);
}

void QCommandView::wheelEvent(QWheelEvent *event)
{
    // The grid does not scroll by itself: the drawing view leads.
    emit signal_wheelEvent(event);
}
