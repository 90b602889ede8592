#pragma once
// The navigator dock ("Vista globale"). Until the navigator itself arrives
// it shows nothing; the main window keeps its place, its show flag and its
// entry in the saved dock layout.

#include <QDockWidget>

class QOrvandoMainWindow;

class QDockOverView : public QDockWidget
{
    Q_OBJECT

public:
    QDockOverView(QWidget *parent, QOrvandoMainWindow *mainWindow);
    ~QDockOverView() override;

    // Redraws the navigator for the active project (nothing yet).
    void updateOverview();
    QOrvandoMainWindow *mainWindow() const { return m_pMainWindow; }

    bool m_bShowDock = false;

private:
    QOrvandoMainWindow *m_pMainWindow = nullptr;
};
