#pragma once
// Helpers of the command-plane tests: a project window on a demo project,
// the grid column of a device and right clicks on grid cells.

#include "../projectwindow/pwtestsupport.h"

#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"

#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandomachine.h"

#include <QAbstractItemView>
#include <QTest>

namespace cmdtest {

inline QMacCommand *catalogue(QProjectChildWindow *w)
{
    return w->orvandoDoc()->refMachine()->refMacCommand();
}

inline int columnOf(QProjectChildWindow *w, int kind, int type)
{
    return catalogue(w)->indexOfDeviceInfo(kind, type);
}

// Shows the columns first..last as the dock's device buttons do: a fresh
// project shows only the devices its commands use.
inline void showColumns(QProjectChildWindow *w, int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (const QMacDeviceInfo *d = catalogue(w)->refDeviceInfo(k))
            emit w->dockCommand()->signalShowCommand(true, d->id());
}

// A right click on the grid cell of a step and a device column.
inline void rightClick(QCommandView *grid, int step, int column)
{
    const int row = grid->rowCount() - 1 - step;
    grid->scrollTo(grid->model()->index(row, column));
    const QRect rect = grid->visualRect(grid->model()->index(row, column));
    QTest::mousePress(grid->viewport(), Qt::RightButton, Qt::NoModifier, rect.center());
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, Qt::NoModifier, rect.center());
}

inline void leftClick(QCommandView *grid, int step, int column)
{
    const int row = grid->rowCount() - 1 - step;
    grid->scrollTo(grid->model()->index(row, column));
    const QRect rect = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

} // namespace cmdtest
