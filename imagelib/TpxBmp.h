#pragma once
// Conversion of the first plane of a TPX file into an uncompressed 8-bit BMP,
// row by row: the memory it takes does not grow with the drawing's height.

#include "QLumbraGlobal.h"
#include "TpxError.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace Lumbra {

// The BMP file for TPX bytes; false when the TPX data do not hold a whole
// first plane (error says why), bmp is then empty. Rows beyond the width are
// padded with 0x30.
QLUMBRA_EXPORT bool tpxToBmp(const QByteArray &tpx, QByteArray &bmp, TpxError *error = nullptr);
// The same from a device that can seek to a device open for writing; on
// false what was written to bmp is of no use.
QLUMBRA_EXPORT bool tpxToBmp(QIODevice &tpx, QIODevice &bmp, TpxError *error = nullptr);
// Reads tpxPath and writes bmpPath; bmpPath is replaced only once the BMP is
// whole, and is left as it was on failure.
QLUMBRA_EXPORT bool convertTpxToBmp(const QString &tpxPath, const QString &bmpPath, TpxError *error = nullptr);

} // namespace Lumbra
