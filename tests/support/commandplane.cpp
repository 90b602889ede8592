/*
 * Finds devices in the machine's catalogue and drives the command grid with simulated mouse
 * events. The index a device has in the catalogue also serves as its grid column, so the result of
 * columnOf() can go straight into showColumns() and the clicks.
 */
#include "commandplane.h"

#include "commands/qcommandview.h"
#include "commands/qdockcommand.h"
#include "projectwindow/qprojectchildwindow.h"

#include "qmaccommand.h"
#include "qmacdeviceinfo.h"
#include "qorvandodoc.h"
#include "qorvandomachine.h"

#include <QAbstractItemView>
#include <QTest>

namespace testsupport {

QMacCommand *catalogue(QProjectChildWindow *w)
{
    return w->orvandoDoc()->refMachine()->refMacCommand();
}

int columnOf(QProjectChildWindow *w, int kind, int type)
{
    return catalogue(w)->indexOfDeviceInfo(kind, type);
}

void showColumns(QProjectChildWindow *w, int first, int last)
{
    // Both ends are included, and an index without a device is passed over.
    for (int k = first; k <= last; ++k)
        if (const QMacDeviceInfo *d = catalogue(w)->refDeviceInfo(k))
            emit w->dockCommand()->signalShowCommand(true, d->id());
}

namespace {

QPoint cellCentre(QCommandView *grid, int step, int column)
{
    // Steps count from the bottom: in a grid of 100 rows step 0 is row 99.
    const int row = grid->rowCount() - 1 - step;
    // Scrolling comes first because visualRect() answers in viewport coordinates, which change
    // with it.
    grid->scrollTo(grid->model()->index(row, column));
    return grid->visualRect(grid->model()->index(row, column)).center();
}

} // namespace

void rightClick(QCommandView *grid, int step, int column)
{
    // Taken once, so press and release hit the same point even if the press moves the grid.
    const QPoint at = cellCentre(grid, step, column);
    QTest::mousePress(grid->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, Qt::NoModifier, at);
}

void leftClick(QCommandView *grid, int step, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(grid, step, column));
}

} // namespace testsupport
