/*
 * Routes the events of a side column to its frame, its selection and the hooks that a concrete
 * column overrides. Painting goes from paintEvent() through drawForeground() to the frame, which
 * calls back for the key and the content. Presses pass through pressItems(), which checks that
 * editing is allowed, turns the pointer row into a cluster, then selects, opens a menu or inserts,
 * and finally refreshes the highlight.
 */
#include "qsidecolumnview.h"

#include "core/qchildwindow.h"
#include "core/qprojectdocuments.h"
#include "core/qprojectmodes.h"

#include "qorvandodoc.h"

#include "qorvandomachine.h"
#include "qprojectdoc.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

// Either cast gives null when the window does not implement that interface. The two callbacks
// reach pure virtual methods, so neither may run before the derived constructor has finished.
QSideColumnView::QSideColumnView(QGraphicsScene *scene, QChildWindow *window, int modifiedKind)
    : QGraphicsView(scene, window)
    , m_pChildWindow(window)
    , m_pDocuments(dynamic_cast<QProjectDocuments *>(window))
    , m_pModes(dynamic_cast<QProjectModes *>(window))
    , m_frame(this)
    , m_nModifiedKind(modifiedKind)
{
    m_frame.setContent([this](QPainter &p, const QRectF &r) { paintColumn(p, r); });
    m_frame.setKey([this]() { return paintKey(); });
}

QSideColumnView::~QSideColumnView() = default;

int QSideColumnView::readingMode() const
{
    if (m_pChildWindow
        && ((m_pModes && m_pModes->isCommandMode()) || m_pChildWindow->currentPlane() == eProjViewPlaneStitch
            || m_pChildWindow->currentPlane() == eProjViewPlaneFinger))
        return 3;
    return 1;
}

const QProjectDoc *QSideColumnView::bandsDocument() const
{
    if (!m_pDocuments)
        return nullptr;
    if (m_pModes && m_pModes->isCommandMode()) {
        // Command mode without a work document falls through to the project.
        if (const QOrvandoDoc *work = m_pDocuments->buildArtWorkDoc())
            return work->refProjectDoc();
    }
    return m_pDocuments->projectDoc();
}

const QMacParameter *QSideColumnView::machineParameter() const
{
    const QOrvandoMachine *machine = m_pDocuments ? m_pDocuments->orvandoMachine() : nullptr;
    return machine ? machine->refMacParameter() : nullptr;
}

void QSideColumnView::changed()
{
    viewport()->update();
}

int QSideColumnView::followUndo(bool done, int lines)
{
    // The drawing is back to lines lines whether or not a copy was kept.
    m_frame.setLines(lines);
    // Counted after setLines(), because the count is derived from the new number of lines.
    m_frame.countClusters(countingLpc());
    changed();
    return done ? 1 : 0;
}

void QSideColumnView::slotDrawViewVScrollValueChanged(int value)
{
    m_frame.followVScroll(value);
}

void QSideColumnView::slotDrawViewChangedZoom(const qint32 zoom)
{
    m_frame.followZoom(zoom);
}

// ---------------------------------------------------------------- painting and tooltip

void QSideColumnView::paintEvent(QPaintEvent *event)
{
    // The kept pictures cover the whole viewport: the scene's background
    // and items under them are not drawn first. The view is never
    // transformed and its scene rectangle is a pixel at its top left, so
    // view and scene coordinates are the same.
    QPainter painter(viewport());
    drawForeground(&painter, QRectF(event->rect()));
}

void QSideColumnView::drawForeground(QPainter *painter, const QRectF &rect)
{
    // The key and content callbacks may use the model without testing it, so they are reached only
    // when there is one.
    if (!hasModel()) {
        m_frame.paintEmpty(painter, rect);
        return;
    }
    m_frame.paintKept(painter, rect);
}

void QSideColumnView::mouseMoveEvent(QMouseEvent *event)
{
    const QString text = toolTipAt(event->position().y());
    if (text.isEmpty())
        m_frame.hideToolTip();
    else
        m_frame.showToolTip(text, event->globalPosition().toPoint());
    QGraphicsView::mouseMoveEvent(event);
}

void QSideColumnView::leaveEvent(QEvent *event)
{
    m_frame.hideToolTip();
    QWidget::leaveEvent(event);
}

// ---------------------------------------------------------------- presses of the item columns

bool QSideColumnView::editablePlane() const
{
    // The hasModel() test also covers the item hooks, which pressItems() calls only after
    // canEdit().
    return hasModel() && m_pChildWindow && m_pModes && planeHoldsItems(m_pChildWindow->currentPlane())
           && !m_pModes->isCommandMode() && !m_pModes->isBuildArtOpen();
}

bool QSideColumnView::canEdit() const
{
    const QProjectDoc *project = m_pDocuments ? m_pDocuments->projectDoc() : nullptr;
    return project && editablePlane() && !project->scsIsModeControl() && !project->isProtectedMode();
}

void QSideColumnView::openItemMenu(int cluster)
{
    // The menu opens only where the cluster has one, and the window is marked only when itemMenu()
    // reports a change, so a cancelled menu leaves it unmodified.
    if (hasItemMenu(cluster) && itemMenu(cluster))
        m_pChildWindow->setModified(true, m_nModifiedKind);
}

void QSideColumnView::pressItems(QMouseEvent *event, bool belowIsFirst)
{
    // A menu or dialog may follow, and the pointer may leave the column
    // over it: the tooltip goes now.
    m_frame.hideToolTip();
    const int lpc = m_frame.linesPerCluster();
    if (!canEdit() || lpc <= 0) {
        // Asked to edit where the column allows it but the project does not.
        if (event->button() == Qt::RightButton && editablePlane())
            QSideColumnFrame::explainReadOnly(m_pDocuments->projectDoc());
        QGraphicsView::mousePressEvent(event);
        return;
    }
    int b = m_frame.clusterCount() - m_frame.lineAt(event->position().y()) / lpc;
    if (belowIsFirst) {
        b = qMax(1, b);
    } else if (b < 1) {
        // Below the drawing nothing happens, not even to the highlight.
        QGraphicsView::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // The first press asks the column whether a range may start here; once one is being
        // selected, further presses go to the selection with their modifiers.
        if (!m_selection.isSelecting()) {
            if (pressFreeCluster(b))
                m_selection.start(b);
            else
                m_selection.clear();
        } else {
            m_selection.press(b, event->modifiers());
        }
    } else if (event->button() == Qt::RightButton && !(event->buttons() & Qt::LeftButton)) {
        // A right press while the left button is held does nothing to the items. Without a range
        // it opens the menu of the cluster pressed.
        if (!m_selection.hasRange()) {
            openItemMenu(b);
        } else if (checkRange(qMin(m_selection.low(), m_selection.high()),
                              qMax(m_selection.low(), m_selection.high()))) {
            // The selection is cleared even if the insertion is cancelled, whereas a range that
            // checkRange() refuses stays selected.
            insertItem();
            m_selection.clear();
        }
    }
    // Runs after every branch above, so the highlight follows a started, extended or cleared
    // selection alike.
    const QPair<int, int> lines = m_selection.settle(m_frame.clusterCount(), lpc);
    setHighlight(lines.first, lines.second);
    changed();
    QGraphicsView::mousePressEvent(event);
}

// These defaults suit a column without items: with no plane accepted, canEdit() is false and
// pressItems() hands each press to the base class before reaching the other hooks.
bool QSideColumnView::planeHoldsItems(int) const
{
    return false;
}

bool QSideColumnView::pressFreeCluster(int)
{
    return false;
}

bool QSideColumnView::hasItemMenu(int) const
{
    return false;
}

bool QSideColumnView::itemMenu(int)
{
    return false;
}

bool QSideColumnView::checkRange(int, int) const
{
    return false;
}

bool QSideColumnView::insertItem()
{
    return false;
}

void QSideColumnView::setHighlight(int, int)
{
}
