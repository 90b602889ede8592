#pragma once
// The command plane of a project window in the tests: the machine's command
// catalogue, the grid column of a device, the columns shown, clicks on the
// grid's cells.

class QCommandView;
class QMacCommand;
class QProjectChildWindow;

namespace testsupport {

QMacCommand *catalogue(QProjectChildWindow *w);

// The grid column of the device of this kind and type; -1 when the machine has none.
int columnOf(QProjectChildWindow *w, int kind, int type);

// Shows the columns first..last as the dock's device buttons do: a fresh
// project shows only the devices its commands use.
void showColumns(QProjectChildWindow *w, int first, int last);

// A click on the grid cell of a step and a device column, scrolled into sight.
void rightClick(QCommandView *grid, int step, int column);
void leftClick(QCommandView *grid, int step, int column);

} // namespace testsupport
