#pragma once
// Export macro of the elaboration library.
#include <QtGlobal>

#if defined(ORVAUT_LIBRARY)
#define ORVAUT_EXPORT Q_DECL_EXPORT
#else
#define ORVAUT_EXPORT Q_DECL_IMPORT
#endif
