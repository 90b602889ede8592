#pragma once
// The free-mode edits a view asks its project window for: each hands its
// arguments to the window's free-mode manager and answers its result
// unchanged (change entries, or the positions of the modified commands;
// empty when nothing changed). The project window implements it.
//
// A view finds it on the window it is given (dynamic_cast); it is no
// QObject.

#include "freemodechanges.h"

#include <QList>
#include <QPoint>

class QCommand;

class QFreeModeEdits
{
public:
    virtual ~QFreeModeEdits();

    virtual int execAssociaMglFreeMode() = 0;
    virtual bool showFreeCmdReport() = 0;
    virtual bool editFreeModeMemo() = 0;
    virtual bool importFreeCommands() = 0;
    virtual bool exportFreeCommands() = 0;
    virtual bool restoreFreeModeBackup() = 0;
    virtual void viewCommandPointFreeMode(int type, QPoint position) = 0;
    virtual void viewCommandFeederFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList insertCommandPointFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList insertGuiFreeFreeMode(int type, QPoint position, QCmdChangePointList &removed) = 0;
    virtual QList<QPoint> modifyCommandPointFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList deleteCommandPointFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList moveCommandPointFreeMode(int type, QPoint position, QCmdChangePointList &removed) = 0;
    virtual QList<QPoint> modifyCommandFeederFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList deleteCommandFeederFreeMode(int type, QPoint position) = 0;
    virtual QCmdChangePointList moveCommandFeederFreeMode(int type, QPoint position, QCmdChangePointList &removed) = 0;
    virtual QCmdChangeStepList insertCommandStepFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList editCommandStepFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList deleteCommandStepFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList insertCommandStripFreeMode(int type, int step, int stepCount) = 0;
    virtual QCmdChangeStepList editCommandStripFreeMode(int type, int step, int stepCount) = 0;
    virtual QCmdChangeStepList deleteCommandStripFreeMode(int type, int step) = 0;
    virtual QCmdChangeStepList insertCommandMotMglFreeMode(int step, int stepCount) = 0;
    virtual QCmdChangeStepList editCommandMotMglFreeMode(int step, int stepCount) = 0;
    virtual QCmdChangeStepList editCommandAlimFreeMode(int type, QCommand *commands, int step, int mode,
                                                       int stepCount) = 0;

protected:
    QFreeModeEdits() = default;
    QFreeModeEdits(const QFreeModeEdits &) = default;
    QFreeModeEdits &operator=(const QFreeModeEdits &) = default;
};
