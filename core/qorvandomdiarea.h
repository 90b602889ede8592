#pragma once
// The main window's central widget: every open project is one QChildWindow
// in it, and the active project is whatever the area reports as its current
// sub-window (there is no separate record of it).

#include <QMdiArea>
#include <QString>

class QChildWindow;
class QMdiSubWindow;
class QProjectHost;

class QOrvandoMdiArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit QOrvandoMdiArea(QWidget *parent = nullptr);
    ~QOrvandoMdiArea() override;

    // The current sub-window as a project window; null when there is none or
    // it is not a QChildWindow. The way every part of the program finds the
    // active project.
    QChildWindow *activeChild() const;

    // First sub-window, in creation order, whose currentFile() equals the
    // path exactly; null when none.
    QChildWindow *findChildWindow(const QString &fileName) const;

    // Every project window of the area, in creation order. A project
    // window is the sub-window itself (its widget is its splitter).
    QList<QProjectHost *> projectWindows() const;

    // True when any project window's document reports a background job.
    bool anyPendingBackgroundJob() const;

    // Emits subWindowActivated for the window without activating it (a
    // project opened again is only announced again). Null does nothing.
    void notifySubWindowActivated(QMdiSubWindow *window);

private:
    void setupUi();
};
