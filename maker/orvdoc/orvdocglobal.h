#pragma once
// Export macro of the project data model library.
#include <QtGlobal>

#if defined(ORVDOC_LIBRARY)
#define ORVDOC_EXPORT Q_DECL_EXPORT
#else
#define ORVDOC_EXPORT Q_DECL_IMPORT
#endif
