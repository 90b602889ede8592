/*
 * Shows a reduced picture of the active project window's drawing in a dock beside the main window.
 * A repaint of the active view, a change of subwindow or a request from the overview widget leads
 * to one single-shot timer, so bursts of events cost one redraw. When it fires, the active view is
 * looked up afresh, asked for a picture that fits the widget, and the result is handed to that
 * widget. Requests made while the dock is hidden are dropped.
 */
#include "qdockoverview.h"

#include "qoverview.h"
#include "qprojectchildwindow.h"

#include "drawingview/qprojectview.h"
#include "core/qapplicationshell.h"
#include "qorvandomdiarea.h"

#include "qorvandoregistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVBoxLayout>

QDockOverView::QDockOverView(QWidget *parent, QApplicationShell *mainWindow)
    : QDockWidget(parent)
    , m_pMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("QDockOverViewClass"));
    // The form's design size (333 x 476) is left to the dock area: a dock that
    // asks for it keeps the main window that tall after it is hidden.
    setWindowIcon(QIcon(QStringLiteral(":/Orvando/Resources/Orvando.PNG")));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setWindowTitle(QCoreApplication::translate("QDockOverViewClass", "Navigazione immagine"));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("m_overViewFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    auto *master = new QGridLayout();
    master->setObjectName(QStringLiteral("m_glytMaster"));
    master->setSpacing(6);
    master->setContentsMargins(0, 0, 0, 0);
    auto *container = new QVBoxLayout();
    container->setObjectName(QStringLiteral("m_vlytContainer"));
    container->setSpacing(6);
    // The four fixed spacers around the centre cell make an 8 pixel border, since the layout's own
    // margins are zero.
    master->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    master->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 0);
    master->addLayout(container, 1, 1);
    master->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    master->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 1);

    m_pOverView = new QOverView(this, mainWindow);
    m_pOverView->setObjectName(QStringLiteral("m_overView"));
    container->addWidget(m_pOverView);
    frame->setLayout(master);
    setWidget(frame);

    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &QDockOverView::refreshPicture);
    connect(m_pOverView, &QOverView::signal_pictureWanted, this, &QDockOverView::scheduleRefresh);
    // Another project window: its plane, without waiting for its view to paint.
    if (QOrvandoMdiArea *area = mainWindow ? mainWindow->mdiArea() : nullptr)
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) {
            // Qt also sends this signal with null when no subwindow is active; the last picture
            // then stays.
            if (window)
                scheduleRefresh();
        });
}

QDockOverView::~QDockOverView() = default;

QProjectChildWindow *QDockOverView::activeWindow() const
{
    return m_pMainWindow ? qobject_cast<QProjectChildWindow *>(m_pMainWindow->activeChild()) : nullptr;
}

// Gives null unless the view has a document and shows the same plane as its window. childOut is
// filled before that test, so it can hold a window although the result is null.
QProjectView *QDockOverView::activeView(QProjectChildWindow **childOut) const
{
    QProjectChildWindow *child = activeWindow();
    QProjectView *view = child ? child->projectView() : nullptr;
    if (childOut)
        *childOut = child;
    if (!view || !view->projectDoc() || view->plane() != child->plane())
        return nullptr;
    return view;
}

void QDockOverView::setOverviewPicture(const QImage &picture, QSize cells)
{
    m_picture = picture;
    if (m_picture.isNull())
        m_pOverView->clearOverview();
    else
        m_pOverView->setSourcePicture(m_picture, cells);
}

void QDockOverView::updateOverview()
{
    // A refresh still pending would bring the picture back after the clearing.
    m_refreshTimer.stop();
    m_picture = QImage();
    m_pOverView->clearOverview();
}

void QDockOverView::slot_viewPainted(QProjectView *view)
{
    if (!isVisible() || !view || view != activeView())
        return;
    // The view rectangle follows each accepted paint at once; only the costlier picture waits for
    // the timer.
    m_pOverView->refreshViewRect();
    scheduleRefresh();
}

void QDockOverView::scheduleRefresh()
{
    // A running timer is left alone, not restarted, so continuous painting cannot keep pushing the
    // refresh back.
    if (!isVisible() || m_refreshTimer.isActive())
        return;
    // Before the first refresh the full interval counts as elapsed, so the wait is 0. Later, 30 ms
    // after a refresh, it is kRefreshMs - 30, and never below 0.
    const qint64 since = m_sinceRefresh.isValid() ? m_sinceRefresh.elapsed() : qint64(kRefreshMs);
    m_refreshTimer.start(int(qMax<qint64>(0, kRefreshMs - since)));
}

void QDockOverView::refreshPicture()
{
    m_refreshTimer.stop();
    // The interval is measured from the start of a refresh, and attempts that find no view count
    // too.
    m_sinceRefresh.start();
    if (!isVisible())
        return;
    QProjectView *view = activeView();
    if (!view)
        return;
    const QSize cells(view->drawingWidth(), view->rows());
    setOverviewPicture(view->overviewPicture(m_pOverView->pictureSize(cells)), cells);
}

bool QDockOverView::event(QEvent *event)
{
    // Hiding the dock from code sends no Close event, so the stored setting changes only on a real
    // close.
    if (event->type() == QEvent::Close) {
        // Closed by its own button: it stays closed, also for the next projects.
        QOrvandoRegistry().setShowOverview(false);
        m_bShowDock = false;
    } else if (event->type() == QEvent::Show) {
        if (QProjectChildWindow *child = activeWindow())
            child->restoreScroll(qint64(-1));
    }
    return QDockWidget::event(event);
}
