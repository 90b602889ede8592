/*
 * Marks symbols as exported while ORVCOM_LIBRARY is defined, imported otherwise.
 */
#pragma once
#include <QtGlobal>

#if defined(ORVCOM_LIBRARY)
#  define ORVCOM_EXPORT Q_DECL_EXPORT
#else
#  define ORVCOM_EXPORT Q_DECL_IMPORT
#endif
