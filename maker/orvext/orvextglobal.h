/*
 * Marks symbols for export when ORVEXT_LIBRARY is defined, and for import otherwise.
 */
#pragma once
#include <QtGlobal>

#if defined(ORVEXT_LIBRARY)
#  define ORVEXT_EXPORT Q_DECL_EXPORT
#else
#  define ORVEXT_EXPORT Q_DECL_IMPORT
#endif
