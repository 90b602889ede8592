#pragma once
// Export macro of the project image library.
#include <QtGlobal>

#if defined(ORVIMG_LIBRARY)
#define ORVIMG_EXPORT Q_DECL_EXPORT
#else
#define ORVIMG_EXPORT Q_DECL_IMPORT
#endif
