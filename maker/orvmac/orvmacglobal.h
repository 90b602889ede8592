/*
 * Exports symbols while the library is built, imports them elsewhere.
 */
#pragma once
#include <QtGlobal>

#if defined(ORVMAC_LIBRARY)
#  define ORVMAC_EXPORT Q_DECL_EXPORT
#else
#  define ORVMAC_EXPORT Q_DECL_IMPORT
#endif
