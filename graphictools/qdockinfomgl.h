#pragma once
// The stitch legend dock. The main window creates it hidden; its contents
// arrive with the stitch plane's legend.

#include <QDockWidget>

class QDockInfoMgl : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockInfoMgl(QWidget *parent = nullptr);
    ~QDockInfoMgl() override;
};
