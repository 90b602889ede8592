/*
 * Holds the one out-of-line member of an otherwise abstract interface.
 */
#include "qprojectmodes.h"

QProjectModes::~QProjectModes() = default;
