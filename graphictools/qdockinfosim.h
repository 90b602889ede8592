#pragma once
// The simulation legend dock. The main window creates it hidden; its contents
// arrive with the simulation plane's legend.

#include <QDockWidget>

class QDockInfoSim : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockInfoSim(QWidget *parent = nullptr);
    ~QDockInfoSim() override;

signals:
    // The simulation settings changed: the VellSim view is rebuilt.
    void signalUpdateVellSim();
};
