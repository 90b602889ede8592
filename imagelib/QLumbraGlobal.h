#pragma once
// Export macro of the QLumbra image file library.

#include <QtCore/qglobal.h>

#if defined(QLUMBRA_LIBRARY)
#define QLUMBRA_EXPORT Q_DECL_EXPORT
#else
#define QLUMBRA_EXPORT Q_DECL_IMPORT
#endif
