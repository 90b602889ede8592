/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "qfreemodeedits.h"

QFreeModeEdits::~QFreeModeEdits() = default;
