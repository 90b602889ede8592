#pragma once
// Conversion of the first plane of a TPX file into an uncompressed 8-bit BMP.

#include "QLumbraGlobal.h"

#include <QByteArray>
#include <QString>

namespace Lumbra {

// The BMP file for TPX bytes; false when the TPX data do not hold a whole
// first plane. Rows beyond the width are padded with 0x30.
QLUMBRA_EXPORT bool tpxToBmp(const QByteArray &tpx, QByteArray &bmp);
// Reads tpxPath and writes bmpPath; bmpPath is replaced only once the BMP is
// whole, and is left as it was on failure.
QLUMBRA_EXPORT bool convertTpxToBmp(const QString &tpxPath, const QString &bmpPath);

} // namespace Lumbra
