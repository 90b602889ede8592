// Slots of commands that other parts of the main window build.
//
// Every action is connected from the start; until its command arrives the
// slot does nothing visible and claims nothing. Whoever builds a command
// moves its slot out of this file into their own and deletes it here.

#include "qorvandomainwindow.h"

// ---- Drawing size and new size

void QOrvandoMainWindow::saveOnNewSize()
{
}

