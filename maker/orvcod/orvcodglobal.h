/*
 * Exports the library's symbols while it is built, imports them elsewhere.
 */
#pragma once
#include <QtGlobal>

#if defined(ORVCOD_LIBRARY)
#  define ORVCOD_EXPORT Q_DECL_EXPORT
#else
#  define ORVCOD_EXPORT Q_DECL_IMPORT
#endif
