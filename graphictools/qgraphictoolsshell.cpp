/*
 * Emits the shell's destructor in one source file, with default behaviour.
 */
#include "qgraphictoolsshell.h"

QGraphicToolsShell::~QGraphicToolsShell() = default;
