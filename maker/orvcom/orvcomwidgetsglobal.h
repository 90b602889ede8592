/*
 * Marks symbols as exported while ORVCOMWIDGETS_LIBRARY is defined, imported otherwise.
 */
#pragma once
#include <QtGlobal>

#if defined(ORVCOMWIDGETS_LIBRARY)
#  define ORVCOMWIDGETS_EXPORT Q_DECL_EXPORT
#else
#  define ORVCOMWIDGETS_EXPORT Q_DECL_IMPORT
#endif
