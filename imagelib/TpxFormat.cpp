/*
 * Codes and decodes single TPX planes in three codings, builds the name and palette fields of a
 * header, and reads and writes whole files. encodePlane and decodePlane check their arguments and
 * pass the work to one function for each coding. Planes in memory run bottom row first, so the raw
 * and per-line codings turn the row order over, while whole-buffer coding keeps memory order.
 * Failures travel as a TpxError whose offset is counted from the start of the coded data, which
 * the caller can shift to a file position. File writing goes through QOrvandoFileWriter, and
 * reading starts with checkSource.
 */
#include "TpxFormat.h"

#include "QLumbraPalette.h"
#include "qorvandofilewriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtAlgorithms>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace Lumbra {
namespace Tpx {

namespace {

// Entry e of a palette sits at index e - FirstFixedColor, 13 rows for entries 243 to 255.
const quint8 fixedColors[256 - FirstFixedColor][3] = {
    {0xDB, 0x79, 0xD3}, {0xFF, 0xFF, 0x00}, {0x00, 0x00, 0x9D}, {0x00, 0xFF, 0xFF}, {0xFF, 0x00, 0xFF},
    {0x5A, 0x5A, 0x5A}, {0x00, 0x00, 0x00}, {0xC8, 0xC8, 0xC8}, {0x91, 0x91, 0x91}, {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0xFF},
};

// Grows out so that at least need bytes are free after used.
uchar *reserveTail(QByteArray &out, qint64 used, qint64 need)
{
    // At least doubling the size keeps the number of reallocations low when many rows are
    // appended. With size 100, used 90 and need 20 the new size is 200, not 110, so callers must
    // cut the array back to what they used. The resize can move the buffer, which makes earlier
    // pointers into it stale.
    if (out.size() - used < need)
        out.resize(std::max<qint64>(used + need, out.size() * 2));
    return reinterpret_cast<uchar *>(out.data()) + used;
}

// The end of the run of equal bytes that starts at src[i], at most limit.
inline qint64 runEnd(const uchar *src, qint64 i, qint64 limit)
{
    const uchar v = src[i];
    // Eight copies of the byte: 0x41 becomes 0x4141414141414141. src[i] is read without a check,
    // so i must be below limit.
    const quint64 pattern = quint64(v) * 0x0101010101010101ULL;
    qint64 j = i + 1;
    // Eight bytes at a time; the first byte that differs ends the run.
    for (; j + 8 <= limit; j += 8) {
        const quint64 diff = qFromLittleEndian<quint64>(src + j) ^ pattern;
        // The little-endian load puts src[j] in the lowest bits, so the zero bits below the first
        // difference count the equal bytes. A lowest set bit at position 19 gives 19 / 8 = 2, and
        // the run ends at j + 2.
        if (diff)
            return j + qCountTrailingZeroBits(diff) / 8;
    }
    while (j < limit && src[j] == v)
        ++j;
    return j;
}

// Run-length pairs of src[0, n); runs of 1 to 255. Returns the bytes written.
qint64 packRuns(const uchar *src, qint64 n, uchar *dst)
{
    uchar *d = dst;
    qint64 i = 0;
    while (i < n) {
        // The cap keeps the count within one byte: 600 equal bytes become runs of 255, 255 and 90.
        // dst needs room for 2 * n bytes, the case where no two neighbours are equal.
        const qint64 j = runEnd(src, i, std::min<qint64>(n, i + 255));
        *d++ = uchar(j - i);
        *d++ = src[i];
        i = j;
    }
    return d - dst;
}

void encodeRaw(const uchar *bits, int w, int h, int s, QByteArray &out)
{
    const qint64 start = out.size();
    out.resize(start + qint64(w) * h);
    uchar *d = reinterpret_cast<uchar *>(out.data()) + start;
    // File row k is memory row h - 1 - k. Only w bytes are copied, so the padding up to the stride
    // is not stored.
    for (int k = 0; k < h; ++k, d += w)
        std::memcpy(d, bits + qint64(h - 1 - k) * s, size_t(w));
}

void encodeLineRle(const uchar *bits, int w, int h, int s, QByteArray &out)
{
    const qint64 start = out.size();
    const qint64 tableBytes = 4 * (qint64(h) + 1);
    // A guess that fits most drawings; rows grow it when it does not.
    out.resize(start + tableBytes + std::max<qint64>(qint64(w) * h / 4, 2 * qint64(w)));
    qint64 used = start + tableBytes;
    quint32 total = 0;
    for (int k = 0; k < h; ++k) {
        // Entry k is where row k starts, counted from the end of the table: rows packed to 4 and 6
        // bytes give 0, 4, 10. out.data() is fetched anew each time because reserveTail may have
        // moved the buffer.
        qToLittleEndian<quint32>(total, reinterpret_cast<uchar *>(out.data()) + start + 4 * k);
        uchar *d = reserveTail(out, used, 2 * qint64(w));
        const qint64 n = packRuns(bits + qint64(h - 1 - k) * s, w, d);
        used += n;
        total += quint32(n);
    }
    // The extra last entry marks the end of the last row, so a reader gets each row's length as
    // the difference of two neighbours.
    qToLittleEndian<quint32>(total, reinterpret_cast<uchar *>(out.data()) + start + 4 * qint64(h));
    out.resize(used);
}

void encodeBufferRle(const uchar *bits, int h, int s, QByteArray &out)
{
    // The stride counts here, not the width: padding bytes are coded too, and a run may go on from
    // one row into the next.
    const qint64 raw = qint64(s) * h;
    const qint64 start = out.size();
    uchar *d = reserveTail(out, start, 8 + 2 * raw);
    const qint64 packed = packRuns(bits, raw, d + 8);
    qToLittleEndian<quint32>(quint32(raw), d);
    qToLittleEndian<quint32>(quint32(packed), d + 4);
    out.resize(start + 8 + packed);
}

qint64 decodeRaw(const uchar *data, qint64 size, int w, int h, int s, uchar *bits, TpxError *error)
{
    const qint64 need = qint64(w) * h;
    if (size < need) {
        // size / w is the first row that is not whole: 250 bytes at width 100 hold rows 0 and 1,
        // so row 2 is named.
        if (error)
            *error = TpxError(TpxError::DataCutShort, size).atRow(int(size / w));
        return -1;
    }
    for (int k = 0; k < h; ++k)
        std::memcpy(bits + qint64(h - 1 - k) * s, data + qint64(k) * w, size_t(w));
    return need;
}

} // namespace

// Walks again through a row that expandRow did not expand to exactly width bytes, to find the
// reason. Call it only for such a row, since a correct one would come out as RowShortOfWidth. At
// width 10, counts 6 and 5 give RunPastWidth at offset 2, because only 4 bytes were left.
TpxError rowError(const uchar *src, int length, int width)
{
    int done = 0;
    for (int i = 0; i + 1 < length; i += 2) {
        if (src[i] > width - done)
            return TpxError(TpxError::RunPastWidth, i);
        done += src[i];
    }
    if (length & 1)
        return TpxError(TpxError::PairCut, length - 1);
    return TpxError(TpxError::RowShortOfWidth, length);
}

namespace {

qint64 decodeLineRle(const uchar *data, qint64 size, int w, int h, int s, uchar *bits, TpxError *error)
{
    // This check comes first because the loop below uses the table offsets unchecked: it ensures
    // that they do not decrease, stay inside the data and leave no row longer than 2 * w bytes.
    const qint64 extent = lineRleExtent(data, size, w, h, error);
    if (extent < 0)
        return -1;
    const qint64 tableBytes = 4 * (qint64(h) + 1);
    const uchar *rows = data + tableBytes;
    const uchar *previous = nullptr;
    quint32 previousLength = 0;
    // Memory row 0 first (the last row in the file): a fault is reported
    // for the lowest row that has one.
    for (int m = 0; m < h; ++m) {
        const int k = h - 1 - m;
        const quint32 from = qFromLittleEndian<quint32>(data + 4 * qint64(k));
        const quint32 to = qFromLittleEndian<quint32>(data + 4 * (qint64(k) + 1));
        uchar *row = bits + qint64(m) * s;
        const uchar *coded = rows + from;
        const quint32 length = to - from;
        // Drawings repeat rows: a row coded as the one before it is a copy.
        if (previous && length == previousLength && std::memcmp(coded, previous, length) == 0) {
            // row - s is the row decoded in the previous turn. It exists because previous is null
            // for m = 0, and it is complete because a bad row returns at once.
            std::memcpy(row, row - s, size_t(w));
        } else if (expandRow(coded, int(length), row, w) != w) {
            // rowError counts from the row's first pair. With a 12-byte table, from = 4 and a
            // fault at 2, the reported offset is 18 from data.
            if (error)
                *error = rowError(coded, int(length), w).shifted(tableBytes + from).atRow(k);
            return -1;
        }
        previous = coded;
        previousLength = length;
    }
    return extent;
}

qint64 decodeBufferRle(const uchar *data, qint64 size, int h, int s, uchar *bits, TpxError *error)
{
    TpxError failure;
    const qint64 raw = size < 8 ? 0 : qFromLittleEndian<quint32>(data);
    const qint64 packed = size < 8 ? 0 : qFromLittleEndian<quint32>(data + 4);
    if (size < 8)
        failure = TpxError(TpxError::DataCutShort, size);
    else if (raw > qint64(s) * h)
        failure = TpxError(TpxError::RawSizePastPlane, 0);
    // The pairs stated must lie inside the data, after the two sizes.
    else if (packed > size - 8)
        failure = TpxError(TpxError::PackedSizePastData, 4);
    const uchar *p = data + 8;
    const uchar *end = p + packed;
    qint64 done = 0;
    while (!failure.isError() && done < raw) {
        // Covers both pairs that run out and a single byte left over. A pair with count 0 adds
        // nothing but still moves p on by 2, so the loop ends in any case.
        if (end - p < 2) {
            failure = TpxError(TpxError::DataCutShort, p - data);
            break;
        }
        const int c = p[0];
        if (c > raw - done) {
            failure = TpxError(TpxError::RunPastRawSize, p - data);
            break;
        }
        std::memset(bits + done, p[1], size_t(c));
        done += c;
        p += 2;
    }
    if (failure.isError()) {
        if (error)
            *error = failure;
        return -1;
    }
    // The extent comes from the stated packed size, not from where the loop stopped; pairs left
    // over once raw bytes are filled are counted but not read.
    return 8 + packed;
}

} // namespace

void fixedColor(int entry, quint8 rgb[3])
{
    if (entry < FirstFixedColor || entry > 255) {
        rgb[0] = rgb[1] = rgb[2] = 0;
        return;
    }
    std::memcpy(rgb, fixedColors[entry - FirstFixedColor], 3);
}

QByteArray nameField(const QString &path)
{
    QString name = path;
    name.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Without a separator lastIndexOf gives -1, so mid(0) keeps the whole name.
    name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    // Four characters go whatever they are, dot or not; a name of four or fewer leaves an all-zero
    // field.
    name.truncate(std::max<int>(0, int(name.size()) - 4));
    QByteArray field = name.toLatin1().left(NameSize);
    field.resize(NameSize, '\0');
    // Ensures a closing 0 even for long names: "longdrawing1.tpx" is cut to "longdrawin" and ends
    // up as "longdrawi" plus the 0.
    field[NameSize - 1] = '\0';
    return field;
}

void putPalette(uchar *palette768, const QPalette *source)
{
    std::memset(palette768, 0, 768);
    // The cap keeps source colours out of the fixed entries. Entries between the source's count
    // and 242 stay black from the memset.
    const int c = source ? std::min(source->entryCount(), FirstFixedColor) : 0;
    for (int i = 0; i < c; ++i) {
        const PaletteEntry e = source->entry(i);
        palette768[3 * i] = e.red;
        palette768[3 * i + 1] = e.green;
        palette768[3 * i + 2] = e.blue;
    }
    for (int i = FirstFixedColor; i < 256; ++i)
        fixedColor(i, palette768 + 3 * i);
}

bool encodePlane(const uchar *bits, int width, int height, int stride, int compression, QByteArray &out)
{
    // A stride below the width would make the row copies read into the next row. This refusal and
    // the unknown compression below both leave out as it was.
    if (!bits || width <= 0 || height <= 0 || stride < width)
        return false;
    switch (compression) {
    case Raw:
        encodeRaw(bits, width, height, stride, out);
        return true;
    case LineRle:
        encodeLineRle(bits, width, height, stride, out);
        return true;
    case BufferRle:
        encodeBufferRle(bits, height, stride, out);
        return true;
    default:
        return false;
    }
}

qint64 decodePlane(const uchar *data, qint64 size, int width, int height, int stride, int compression,
                   uchar *bits, TpxError *error)
{
    if (!data || !bits || size < 0 || width <= 0 || height <= 0 || stride < width) {
        if (error)
            *error = TpxError(TpxError::BadSize);
        return -1;
    }
    switch (compression) {
    case Raw:
        return decodeRaw(data, size, width, height, stride, bits, error);
    case LineRle:
        return decodeLineRle(data, size, width, height, stride, bits, error);
    case BufferRle:
        return decodeBufferRle(data, size, height, stride, bits, error);
    default:
        if (error)
            *error = TpxError(TpxError::UnknownCoding);
        return -1;
    }
}

qint64 lineRleExtent(const uchar *data, qint64 size, int width, int height, TpxError *error)
{
    if (!data || width <= 0 || height <= 0) {
        if (error)
            *error = TpxError(TpxError::BadSize);
        return -1;
    }
    const qint64 tableBytes = 4 * (qint64(height) + 1);
    if (size < tableBytes) {
        if (error)
            *error = TpxError(TpxError::DataCutShort, size);
        return -1;
    }
    // Entry 0 must be 0, since the first row starts right after the table; the loop then only has
    // to compare each entry with the one before.
    if (qFromLittleEndian<quint32>(data) != 0) {
        if (error)
            *error = TpxError(TpxError::TableBad, 0).atRow(0);
        return -1;
    }
    const qint64 rowsBytes = size - tableBytes;
    const qint64 longestRow = 2 * qint64(width);
    quint32 from = 0;
    for (int k = 1; k <= height; ++k) {
        const quint32 to = qFromLittleEndian<quint32>(data + 4 * qint64(k));
        // The order matters: to < from is tested first so that the unsigned difference cannot
        // wrap. The error points at entry k and names row k - 1, the row that ends there.
        if (to < from || to - from > longestRow || to > rowsBytes) {
            if (error)
                *error = TpxError(TpxError::TableBad, 4 * qint64(k)).atRow(k - 1);
            return -1;
        }
        from = to;
    }
    // from now holds the last entry, the end of all rows. At height 2 with entries 0, 4, 10 the
    // result is 12 + 10 = 22; data beyond that are allowed and left to the caller.
    return tableBytes + from;
}

int expandRow(const uchar *src, int length, uchar *dst, int width)
{
    if (length < 0 || (length & 1))
        return -1;
    int done = 0;
    for (int i = 0; i < length; i += 2) {
        const int c = src[i];
        // Tested before the memset, so nothing is written past width. On -1 the runs expanded
        // earlier remain in dst. A row that is too short is not an error here: the caller compares
        // the result with the width.
        if (c > width - done)
            return -1;
        std::memset(dst + done, src[i + 1], size_t(c));
        done += c;
    }
    return done;
}

bool planeFitsData(qint64 planeBytes, qint64 dataBytes)
{
    // 255 bytes from 2 is 127.5 per byte, rounded up to 128, so 1000 bytes of data allow a plane
    // of up to 128000.
    return planeBytes >= 0 && dataBytes >= 0 && planeBytes <= 128 * dataBytes;
}

bool writeFile(const QString &path, const std::function<bool(QIODevice &, TpxError &)> &fill, bool durable,
               TpxError *error)
{
    TpxError own;
    QOrvandoFileWriter::Failure failure;
    const QString failed = QOrvandoFileWriter::write(
        path, [&](QIODevice &file) { return fill(file, own); }, {},
        durable ? QOrvandoFileWriter::Durable : QOrvandoFileWriter::WorkingCopy, &failure);
    if (failed.isEmpty())
        return true;
    // An error set by fill is more exact than the writer's, so it wins; the writer's stage and
    // system text are used only when fill gave none.
    if (!own.isError()) {
        const TpxError::Cause cause =
            failure.stage == QOrvandoFileWriter::Failure::Create ? TpxError::CannotOpen : TpxError::CannotWrite;
        own = TpxError(cause).withDetail(failure.system);
    }
    // Only failures of the file itself get the path; a fault in the drawing's content keeps its
    // file empty.
    if (own.cause() == TpxError::CannotOpen || own.cause() == TpxError::CannotWrite)
        own.inFile(path);
    if (error)
        *error = own;
    return false;
}

bool replaceFile(const QString &path, const QByteArray &bytes, TpxError *error)
{
    return writeFile(
        path,
        [&bytes](QIODevice &file, TpxError &failure) {
            // Comparing with the full size catches a partial write as well as the -1 of a failed
            // one.
            if (file.write(bytes) == bytes.size())
                return true;
            failure = TpxError(TpxError::CannotWrite).withDetail(file.errorString());
            return false;
        },
        true, error);
}

TpxError checkSource(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return TpxError(TpxError::CannotOpen)
            .withDetail(QCoreApplication::translate("QLumbra", "il file non esiste"))
            .inFile(path);
    // Decided from the file information alone, before anything is opened, since opening a pipe
    // could already block.
    if (!info.isFile())
        return TpxError(TpxError::NotAFile).inFile(path);
    if (info.size() > MaxFileBytes)
        return TpxError(TpxError::FileTooLarge).inFile(path);
    return TpxError();
}

bool readFile(const QString &path, QByteArray *bytes, TpxError *error)
{
    TpxError failure = checkSource(path);
    QFile file(path);
    if (!failure.isError() && !file.open(QIODevice::ReadOnly))
        failure = TpxError(TpxError::CannotOpen).withDetail(file.errorString()).inFile(path);
    if (!failure.isError()) {
        // Read, not mapped: a file cut short by someone else while we read
        // it must give a short read, not a fault.
        *bytes = file.readAll();
        // readAll has no failure value of its own, so the file's error state is the only way to
        // tell a failed read from a short or empty file.
        if (file.error() != QFileDevice::NoError)
            failure = TpxError(TpxError::CannotRead).withDetail(file.errorString()).inFile(path);
    }
    if (failure.isError()) {
        // Drops what was read before the failure, and anything the caller had in bytes, so false
        // always comes with an empty array.
        bytes->clear();
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

} // namespace Tpx
} // namespace Lumbra
