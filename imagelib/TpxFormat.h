#pragma once
// The TPX drawing file. Everything is little-endian; positions are absolute.
//
// Each plane has a 1312-byte header: u16 type word (2 two planes when the u16
// at 1000 is 2, 3 plane list, 4 wide plane list, anything else a single
// plane, written as 0), u16 0, u16 compression, u16 1,
// u16 1, then u16 width and u16 height followed by 00 00 00 01 (a wide list:
// u32 width at 10, u32 height at 14), u16 0, a 768-byte palette (red, green,
// blue; entries 243 to 255 hold fixed colours), a 10-byte name, u16 0, and a
// 512-byte tail. Two planes: u16 2 at 1000 and the u32 position of the second
// block header at 1006; that header holds u16 width, height and compression.
// Plane lists: u16 plane count at 1000, u32 position of the next header at
// 1002 (0 in the last), a value-list flag byte at 1006 and the u32 position of
// the value list (i32 values after the plane's data) at 1007; the last
// plane's value list runs to the end of the file.
//
// A plane in memory is held bottom row first, stride bytes a row. Codings:
// raw (rows of width bytes, top row first); per-line run-length (a table of
// height + 1 u32 offsets, entry 0 = 0, then each row's (count, value) pairs,
// top row first, each row adding up to the width); whole-buffer run-length
// (u32 raw size = stride x height, u32 packed size, then pairs over the
// memory buffer in memory order). Runs are 1 to 255 bytes.

#include "QLumbraGlobal.h"
#include "TpxError.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace Lumbra {

class QPalette;

namespace Tpx {

constexpr int HeaderSize = 1312;

enum Compression { Raw = 0, LineRle = 1, BufferRle = 2 };

// Header offsets.
constexpr int OffTypeWord = 0;
constexpr int OffCompression = 4;
constexpr int OffWidth = 10;   // u16; u32 in a wide plane list
constexpr int OffHeight = 12;  // u16
constexpr int OffHeight32 = 14; // u32 in a wide plane list
constexpr int OffPalette = 20;  // 256 x (red, green, blue)
constexpr int OffName = 788;    // 10 bytes
constexpr int NameSize = 10;
constexpr int OffBlocks = 1000;    // u16: blocks of a two-plane file, planes of a plane list
constexpr int OffSecondHeader = 1006; // u32, two-plane file
constexpr int OffNextHeader = 1002;   // u32, plane list
constexpr int OffValueFlag = 1006;    // byte, plane list
constexpr int OffValuePos = 1007;     // u32, plane list

// Entries 243 to 255 of every written palette.
constexpr int FirstFixedColor = 243;
QLUMBRA_EXPORT void fixedColor(int entry, quint8 rgb[3]);

// The longest value list a reader accepts.
constexpr int MaxValues = 512;

// The name field for a file written at path: the base name without its last
// four characters, at most nine 8-bit characters, the rest 0.
QLUMBRA_EXPORT QByteArray nameField(const QString &path);

// Writes the 768-byte header palette: the first entryCount() entries of the
// source, black up to entry 242, then the fixed colours. A null source gives
// black entries and the fixed colours.
QLUMBRA_EXPORT void putPalette(uchar *palette768, const QPalette *source);

// Appends one coded plane to out. False for an unknown compression.
QLUMBRA_EXPORT bool encodePlane(const uchar *bits, int width, int height, int stride, int compression,
                                QByteArray &out);

// Decodes one coded plane from data[0, size) into bits (stride x height bytes,
// bottom row first). Returns the bytes the coded plane takes, or -1 when the
// data do not describe a plane of this size exactly; error then says why,
// its offset counted from data.
QLUMBRA_EXPORT qint64 decodePlane(const uchar *data, qint64 size, int width, int height, int stride,
                                  int compression, uchar *bits, TpxError *error = nullptr);

// The bytes a per-line block (offset table and rows) takes, after checking
// its table against the bytes there are; -1 when the table is unusable.
QLUMBRA_EXPORT qint64 lineRleExtent(const uchar *data, qint64 size, int width, int height,
                                    TpxError *error = nullptr);

// Why a row of pairs does not give exactly width bytes; the offset is
// counted from src.
QLUMBRA_EXPORT TpxError rowError(const uchar *src, int length, int width);

// Expands one row of (count, value) pairs into at most width bytes of dst.
// Returns the bytes produced, or -1 when a run passes the width or the last
// pair is cut short.
QLUMBRA_EXPORT int expandRow(const uchar *src, int length, uchar *dst, int width);

// Whether data of this many bytes can plausibly code a plane buffer of
// planeBytes in any coding (runs give at most 255 bytes for every 2): a guard
// against allocating what a forged header asks for.
QLUMBRA_EXPORT bool planeFitsData(qint64 planeBytes, qint64 dataBytes);

// Writes path through the one atomic writer: an old file stays as it was
// until the new one is whole, and on failure. fill writes the content and
// returns false, setting the error when the cause is its own; the writer's
// own failures come as CannotOpen (the file cannot be made) or CannotWrite,
// with the system's reason, naming the file. A working copy (not durable) is
// not synced to the disk.
bool writeFile(const QString &path, const std::function<bool(QIODevice &, TpxError &)> &fill, bool durable,
               TpxError *error);
// Writes bytes to path, durably.
bool replaceFile(const QString &path, const QByteArray &bytes, TpxError *error = nullptr);

// The largest file read: a plane of 65535 x 65535 bytes, coded.
constexpr qint64 MaxFileBytes = qint64(1) << 32;

// Whether path can be read as a drawing: only a regular file of a size a
// drawing can have; a pipe or device picked by the user would block or never
// end.
TpxError checkSource(const QString &path);

// Reads a whole drawing file, after checkSource.
bool readFile(const QString &path, QByteArray *bytes, TpxError *error = nullptr);

} // namespace Tpx
} // namespace Lumbra
