#pragma once
// Event filter of the colour cells: a released left button chooses the
// left colour (Ctrl toggles protection, Shift transparency), a released right
// button the right colour. It never takes an event away from the cell.

#include <QObject>

class QDockColorButtonEater : public QObject
{
    Q_OBJECT

public:
    QDockColorButtonEater(QObject *parent, QObject *mainWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QObject *m_pMainWindow = nullptr;
};
