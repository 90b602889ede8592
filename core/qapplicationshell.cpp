/*
 * Gives the abstract shell interface its one out-of-line member, the virtual destructor.
 */
#include "qapplicationshell.h"

QApplicationShell::~QApplicationShell() = default;
