#pragma once
// The navigator dock ("Vista globale"): one for the main window, always
// showing the active project window's drawing view through the navigator
// QOverView.
//
// Each paint of the active drawing view tells the dock (the view's
// signal_viewPainted): the navigator's rectangle follows at once, and a new
// picture of the plane is asked of the view afterwards, at most every
// kRefreshMs while paints follow each other, so the paint itself never
// converts the plane and a drag in the navigator costs the view one paint.

#include <QDockWidget>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

class QApplicationShell;
class QOverView;
class QProjectChildWindow;
class QProjectView;

class QDockOverView : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 40;

    QDockOverView(QWidget *parent, QApplicationShell *mainWindow);
    ~QDockOverView() override;

    // Keeps the picture (the plane of `cells`, shrunk for the navigator)
    // and shows it; a null one clears the navigator.
    void setOverviewPicture(const QImage &picture, QSize cells);
    // Clears the navigator (no project window left).
    void updateOverview();
    QOverView *overView() const { return m_pOverView; }
    const QImage &overviewPicture() const { return m_picture; }
    QApplicationShell *mainWindow() const { return m_pMainWindow; }

    bool m_bShowDock = false;

public slots:
    void slot_viewPainted(QProjectView *view);
    // A new picture from the active drawing view, now.
    void refreshPicture();

protected:
    bool event(QEvent *event) override;

private:
    QProjectChildWindow *activeWindow() const;
    // The active window's drawing view when it shows the window's own plane.
    QProjectView *activeView(QProjectChildWindow **child = nullptr) const;
    void scheduleRefresh();

    QApplicationShell *m_pMainWindow = nullptr;
    QOverView *m_pOverView = nullptr;
    QImage m_picture;
    QTimer m_refreshTimer;
    QElapsedTimer m_sinceRefresh;
};
