#pragma once
// The yarn-guide legend dock. The main window creates it hidden; its contents
// arrive with the yarn-guide plane's legend.

#include <QDockWidget>

class QDockInfoGui : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockInfoGui(QWidget *parent = nullptr);
    ~QDockInfoGui() override;
};
