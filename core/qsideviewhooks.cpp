/*
 * Gives this abstract interface its destructor; the hooks are implemented elsewhere.
 */
#include "qsideviewhooks.h"

QSideViewHooks::~QSideViewHooks() = default;
