#include "qcommandstepview.h"

#include "commandviewscroll.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qorvandodoc.h"
#include "qprojectdoc.h"

#include <QHeaderView>
#include <QScrollBar>

QCommandStepView::QCommandStepView(QWidget *parent)
    : QTableWidget(parent)
    , m_pWindow(qobject_cast<QProjectChildWindow *>(parent))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

QCommandStepView::~QCommandStepView() = default;

bool QCommandStepView::init(QOrvandoDoc *doc, int columnWidth)
{
    m_pProjectDoc = doc ? doc->refProjectDoc() : nullptr;
    m_nHalfColumnWidth = columnWidth / 2;
    // The step cells and their associations come with free-command mode.
    return false;
}

void QCommandStepView::updateLayout()
{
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

void QCommandStepView::mousePressEvent(QMouseEvent *event)
{
    QTableWidget::mousePressEvent(event);
}

void QCommandStepView::mouseReleaseEvent(QMouseEvent *)
{
}

void QCommandStepView::mouseMoveEvent(QMouseEvent *)
{
}

void QCommandStepView::wheelEvent(QWheelEvent *)
{
}
