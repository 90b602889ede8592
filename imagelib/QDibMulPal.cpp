/*
 * Holds a list of owned planes and converts it to and from a file of header blocks, each followed
 * by coded pixel data. Writing builds the complete file in memory, choosing the layout by type,
 * and only then replaces the file on disk. Reading takes the layout from the caller or from the
 * first header, then decodes block by block into new planes. Both directions share the member list
 * and report errors through fail() with the plane concerned; a failed read leaves no planes
 * behind.
 */
#include "QDibMulPal.h"

#include "QDib.h"
#include "QLumbraPalette.h"
#include "QPlane.h"
#include "TpxFormat.h"

#include <QFile>
#include <QtEndian>

#include <climits>
#include <cstring>

namespace Lumbra {

using namespace Tpx;

namespace {

// The pointer is valid only until out is next resized, since that can move the storage. The
// writers therefore call this again for each field instead of keeping a header pointer across
// plane data.
uchar *at(QByteArray &out, qint64 pos)
{
    return reinterpret_cast<uchar *>(out.data()) + pos;
}

// The common part of a plane header. The caller has checked that the size
// fits the fields of this type.
void putHeader(uchar *h, int typeWord, int compression, int width, int height, bool wide, const QPalette *palette,
               const QByteArray &name)
{
    // Fields not set below must read as zero: the list writer fills in the value flag, the value
    // position and the next header later, and only where they apply.
    std::memset(h, 0, HeaderSize);
    qToLittleEndian<quint16>(quint16(typeWord), h + OffTypeWord);
    qToLittleEndian<quint16>(quint16(compression), h + OffCompression);
    qToLittleEndian<quint16>(1, h + 6);
    qToLittleEndian<quint16>(1, h + 8);
    if (wide) {
        qToLittleEndian<quint32>(quint32(width), h + OffWidth);
        qToLittleEndian<quint32>(quint32(height), h + OffHeight32);
    } else {
        qToLittleEndian<quint16>(quint16(width), h + OffWidth);
        qToLittleEndian<quint16>(quint16(height), h + OffHeight);
        h[17] = 1;
    }
    // The palette can be null here, for a padding plane of a list that was given none.
    putPalette(h + OffPalette, palette);
    std::memcpy(h + OffName, name.constData(), NameSize);
}

// 65535 is the largest size a 16-bit field holds; 65536 would be stored as 0.
bool fitsU16(int width, int height)
{
    return width <= 0xFFFF && height <= 0xFFFF;
}

// Same rounding as QDib::strideFor() but in 64 bits, because it runs on sizes read from a file
// before they are limited. Width 10 gives 111 / 32 = 3 words, so 12 bytes.
qint64 strideOf(qint64 width)
{
    return ((width * 8 + 31) / 32) * 4;
}

} // namespace

QDibMulPal::QDibMulPal() = default;

QDibMulPal::~QDibMulPal()
{
    clear();
}

// Deletes the planes, so pointers obtained earlier from plane() must not be used afterwards.
void QDibMulPal::clear()
{
    qDeleteAll(m_planes);
    m_planes.clear();
}

// Replaces the current planes by count planes of one size. The vectors may be shorter than count:
// a missing fill is 0, and a missing or null palette leaves the one createPalette() made. If a
// plane cannot be created, the ones before it stay in the list.
bool QDibMulPal::createPlanes(int width, int height, const QVector<int> &fills, const QVector<QPalette *> &palettes,
                              const QVector<QVector<int>> *valueLists, int count)
{
    clear();
    for (int i = 0; i < count; ++i) {
        QPlane *p = new QPlane;
        if (!p->create(width, height)) {
            delete p;
            return false;
        }
        p->initHeader();
        p->createPalette();
        if (i < palettes.size() && palettes.at(i))
            p->copyPaletteEntries(palettes.at(i));
        p->fill(i < fills.size() ? fills.at(i) : 0);
        if (valueLists && i < valueLists->size())
            p->setValues(valueLists->at(i));
        m_planes.append(p);
    }
    return true;
}

bool QDibMulPal::copyFrom(const QDibMulPal &other)
{
    // Without this test clear() would delete the very planes that are to be copied.
    if (&other == this)
        return true;
    clear();
    for (const QPlane *src : other.m_planes) {
        QPlane *p = new QPlane;
        // A source plane without a bitmap still gets an entry here, so the plane numbers of both
        // objects agree.
        if (src->bitmap()) {
            if (!p->create(src->width(), src->height())) {
                delete p;
                clear();
                return false;
            }
            p->copyFrom(src->buffer());
        }
        if (src->hasPalette()) {
            p->createPalette();
            p->copyPaletteEntries(src->palette());
        }
        p->setValues(src->values());
        m_planes.append(p);
    }
    m_type = other.m_type;
    return true;
}

QPlane *QDibMulPal::plane(int i) const
{
    return (i >= 0 && i < m_planes.size()) ? m_planes.at(i) : nullptr;
}

// Width, height and stride are those of plane 0, or 0 without planes. Planes read from a wide list
// may differ in size, so ask the plane itself there.
int QDibMulPal::width() const
{
    return m_planes.isEmpty() ? 0 : m_planes.first()->width();
}

int QDibMulPal::height() const
{
    return m_planes.isEmpty() ? 0 : m_planes.first()->height();
}

int QDibMulPal::stride() const
{
    return m_planes.isEmpty() ? 0 : m_planes.first()->stride();
}

uchar *QDibMulPal::bits(int i) const
{
    const QPlane *p = plane(i);
    return p ? p->bits() : nullptr;
}

QPalette *QDibMulPal::palette(int i) const
{
    const QPlane *p = plane(i);
    return p ? p->palette() : nullptr;
}

// ---- Writing ---------------------------------------------------------------

bool QDibMulPal::saveFile(const QString &path, const QVector<QPalette *> &palettes, int count, int type,
                          int compression) const
{
    // The bytes are complete before the path is touched: if coding fails, the existing file stays
    // as it was.
    QByteArray bytes;
    if (!writeData(bytes, path, palettes, count, type, compression))
        return false;
    TpxError error;
    return replaceFile(path, bytes, &error) || fail(error);
}

bool QDibMulPal::writeData(QByteArray &out, const QString &path, const QVector<QPalette *> &palettes, int count,
                           int type, int compression) const
{
    out.clear();
    m_error = TpxError();
    // Plane 0 is required in each layout, as it supplies the size for the planes that have to be
    // written blank.
    if (!plane(0) || !plane(0)->bitmap())
        return fail(TpxError(TpxError::NothingToWrite).atPlane(0));
    if (compression < Raw || compression > BufferRle)
        return fail(TpxError(TpxError::BadFileType));
    // The single and two-plane layouts store one palette, so only the first given one counts for
    // them. Null makes them use the palette of plane 0.
    const QPalette *first = palettes.isEmpty() ? nullptr : palettes.first();
    bool ok = false;
    switch (type) {
    case SinglePlane:
        ok = count == 1 ? writeSinglePlane(out, path, first, compression) : fail(TpxError(TpxError::BadPlaneCount));
        break;
    case TwoPlanes:
        ok = writeTwoPlanes(out, path, first, compression);
        break;
    case PlaneList:
        ok = writePlaneList(out, path, palettes, count, compression, false);
        break;
    case WidePlaneList:
        ok = writePlaneList(out, path, palettes, count, compression, true);
        break;
    default:
        ok = fail(TpxError(TpxError::BadFileType));
        break;
    }
    // Drops what was built before the error, so the caller gets a whole file or nothing.
    if (!ok)
        out.clear();
    return ok;
}

bool QDibMulPal::writePlaneData(QByteArray &out, const uchar *bits, int width, int height, int stride,
                                int compression)
{
    return encodePlane(bits, width, height, stride, compression, out);
}

bool QDibMulPal::writeSinglePlane(QByteArray &out, const QString &path, const QPalette *source,
                                  int compression) const
{
    const QPlane *p0 = plane(0);
    if (!p0 || !p0->bitmap())
        return fail(TpxError(TpxError::NothingToWrite).atPlane(0));
    if (!source)
        source = p0->palette();
    if (!source)
        return fail(TpxError(TpxError::NoPalette).atPlane(0));
    if (!fitsU16(p0->width(), p0->height()))
        return fail(TpxError(TpxError::SizeTooLargeForType).atPlane(0));
    out.resize(HeaderSize);
    // Type word 0 has no case of its own in readData(), whose default branch takes the file for a
    // single plane.
    putHeader(at(out, 0), 0, compression, p0->width(), p0->height(), false, source, nameField(path));
    return writePlaneData(out, p0->bits(), p0->width(), p0->height(), p0->stride(), compression);
}

bool QDibMulPal::writeTwoPlanes(QByteArray &out, const QString &path, const QPalette *source,
                                int compression) const
{
    // Plane 0 is written as a complete single-plane file first; its header is then turned into
    // that of a two-plane file.
    if (!writeSinglePlane(out, path, source, compression))
        return false;
    const QPlane *p0 = plane(0);
    const QPlane *p1 = plane(1);
    const int w = p0->width();
    const int h = p0->height();
    // The second block has no size of its own on reading.
    if (p1 && !p1->bitmap())
        return fail(TpxError(TpxError::NothingToWrite).atPlane(1));
    if (p1 && (p1->width() != w || p1->height() != h))
        return fail(TpxError(TpxError::PlaneSizesDiffer).atPlane(1));

    // The end of plane 0's coded data is where the second header starts. It must be taken before
    // the resize below.
    const qint64 second = out.size();
    qToLittleEndian<quint16>(TwoPlanes, at(out, OffTypeWord));
    // Layout detection needs this block count as well: type word 2 with another count is read as a
    // single plane.
    qToLittleEndian<quint16>(2, at(out, OffBlocks));
    qToLittleEndian<quint32>(quint32(second), at(out, OffSecondHeader));

    out.resize(second + HeaderSize);
    std::memset(at(out, second), 0, HeaderSize);
    // The second header is laid out differently from the first: width, height and coding stand at
    // its very start.
    qToLittleEndian<quint16>(quint16(w), at(out, second));
    qToLittleEndian<quint16>(quint16(h), at(out, second + 2));
    qToLittleEndian<quint16>(quint16(compression), at(out, second + 4));

    if (p1)
        return writePlaneData(out, p1->bits(), w, h, p1->stride(), compression);
    // Without a plane 1 an all-zero plane of plane 0's size is coded, so the file still has two
    // blocks. The product is formed in qsizetype because it may exceed an int.
    const QByteArray blank(qsizetype(p0->stride()) * h, '\0');
    return writePlaneData(out, reinterpret_cast<const uchar *>(blank.constData()), w, h, p0->stride(),
                          compression);
}

// Writes exactly count blocks, whatever the number of planes held: surplus planes are left out and
// missing ones are written blank. With 3 planes and count 5, blocks 0 to 2 come from planes and
// blocks 3 and 4 are zero. Each block is a header, the coded data and, if the plane has values,
// the value list.
bool QDibMulPal::writePlaneList(QByteArray &out, const QString &path, const QVector<QPalette *> &palettes,
                                int count, int compression, bool wide) const
{
    const QPlane *p0 = plane(0);
    if (!p0 || !p0->bitmap())
        return fail(TpxError(TpxError::NothingToWrite).atPlane(0));
    // The block count is stored in 16 bits in each header.
    if (count < 1 || count > 0xFFFF)
        return fail(TpxError(TpxError::BadPlaneCount));
    const int w0 = p0->width();
    const int h0 = p0->height();
    const int typeWord = wide ? WidePlaneList : PlaneList;
    const QByteArray name = nameField(path);
    const int written = qMin(planeCount(), count);
    QByteArray blank;

    for (int i = 0; i < count; ++i) {
        const QPlane *p = i < written ? plane(i) : nullptr;
        const QPalette *given = i < palettes.size() ? palettes.at(i) : nullptr;
        const QPalette *source = given;
        int w = w0;
        int h = h0;
        if (p) {
            if (!p->bitmap())
                return fail(TpxError(TpxError::NothingToWrite).atPlane(i));
            if (!p->hasPalette())
                return fail(TpxError(TpxError::NoPalette).atPlane(i));
            // The fallback is the palette of plane 0, not the plane's own. On reading, each plane
            // gets the palette of the first header anyway.
            if (!source)
                source = p0->palette();
            if (!source)
                return fail(TpxError(TpxError::NoPalette).atPlane(i));
            // A plain list takes every plane's size from the first header on
            // reading; only the wide list carries a size per plane.
            if (wide) {
                w = p->width();
                h = p->height();
            } else if (p->width() != w0 || p->height() != h0) {
                return fail(TpxError(TpxError::PlaneSizesDiffer).atPlane(i));
            }
            // The reader refuses longer lists, so such a file could not be read back.
            if (p->values().size() > MaxValues)
                return fail(TpxError(TpxError::ValueListTooLong).atPlane(i));
        }
        if (!wide && !fitsU16(w, h))
            return fail(TpxError(TpxError::SizeTooLargeForType).atPlane(i));

        // Kept as an offset because this header is completed only after the data behind it is
        // written and its length known.
        const qint64 headerPos = out.size();
        out.resize(headerPos + HeaderSize);
        putHeader(at(out, headerPos), typeWord, compression, w, h, wide, source, name);
        qToLittleEndian<quint16>(quint16(count), at(out, headerPos + OffBlocks));

        bool ok;
        if (p) {
            ok = writePlaneData(out, p->bits(), w, h, p->stride(), compression);
        } else {
            // Built once, on the first missing plane, and reused: all padding planes have the size
            // of plane 0.
            if (blank.isEmpty())
                blank = QByteArray(qsizetype(p0->stride()) * h0, '\0');
            ok = writePlaneData(out, reinterpret_cast<const uchar *>(blank.constData()), w0, h0, p0->stride(),
                                compression);
        }
        if (!ok)
            return fail(TpxError(TpxError::BadFileType).atPlane(i));

        // The values follow the coded data as 32-bit numbers. A plane without values leaves the
        // flag at 0, so the reader looks for no list.
        if (p && !p->values().isEmpty()) {
            const qint64 valuePos = out.size();
            const QVector<int> &values = p->values();
            out.resize(valuePos + 4 * qint64(values.size()));
            for (int k = 0; k < values.size(); ++k)
                qToLittleEndian<qint32>(values.at(k), at(out, valuePos + 4 * qint64(k)));
            at(out, headerPos)[OffValueFlag] = 1;
            qToLittleEndian<quint32>(quint32(valuePos), at(out, headerPos + OffValuePos));
        }
        // Offsets in the headers are 32 bits wide. The value position stored above is below this
        // size, so this one test covers it too, and it comes before the size is stored as the next
        // header's offset.
        if (out.size() > qint64(UINT_MAX))
            return fail(TpxError(TpxError::FileWouldBeTooLarge).atPlane(i));
        // The last header keeps 0 here; the reader stops by count and does not follow it.
        if (i != count - 1)
            qToLittleEndian<quint32>(quint32(out.size()), at(out, headerPos + OffNextHeader));
    }
    return true;
}

// ---- Reading ---------------------------------------------------------------

bool QDibMulPal::readFile(const QString &path, int type)
{
    // Cleared before the file is opened, so a file that cannot be read does not leave the previous
    // planes looking like its content.
    clear();
    m_type = -1;
    QByteArray bytes;
    TpxError error;
    // The qualifier is needed: inside the class the plain name would find this member function
    // instead.
    if (!Tpx::readFile(path, &bytes, &error))
        return fail(error);
    return readData(bytes, type);
}

// Type 0 asks for detection from the first header; another value forces that layout regardless of
// the type word. The resulting type is stored only on success and is -1 otherwise.
bool QDibMulPal::readData(const QByteArray &bytes, int type)
{
    clear();
    m_type = -1;
    m_error = TpxError();
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    // The layout detection and the readers below take fields of the first header without a further
    // length check, so it must be complete.
    if (size < HeaderSize)
        return fail(TpxError(TpxError::HeaderCutShort, size));

    if (type == 0) {
        switch (qFromLittleEndian<quint16>(data + OffTypeWord)) {
        case 2:
            type = qFromLittleEndian<quint16>(data + OffBlocks) == 2 ? TwoPlanes : SinglePlane;
            break;
        case 3:
            type = PlaneList;
            break;
        case 4:
            type = WidePlaneList;
            break;
        default:
            type = SinglePlane;
            break;
        }
    }
    bool ok = false;
    switch (type) {
    case SinglePlane:
        ok = readSinglePlane(data, size);
        break;
    case TwoPlanes:
        ok = readTwoPlanes(data, size);
        break;
    case PlaneList:
        ok = readPlaneList(data, size, false);
        break;
    case WidePlaneList:
        ok = readPlaneList(data, size, true);
        break;
    default:
        ok = fail(TpxError(TpxError::BadFileType));
        break;
    }
    // A reader may fail after some planes were added, the last perhaps half decoded; none of them
    // are kept.
    if (!ok) {
        clear();
        return false;
    }
    m_type = qint16(type);
    return true;
}

// Appends a plane ready to be decoded into, or returns null if it cannot be created. The palette
// argument must point to 768 bytes, three per entry: entry 5 is read from bytes 15 to 17.
QPlane *QDibMulPal::addPlane(int width, int height, const uchar *palette768)
{
    QPlane *p = new QPlane;
    if (!p->create(width, height)) {
        delete p;
        return nullptr;
    }
    p->initHeader();
    p->createPalette();
    // A plane read from a file always has a black entry 0.
    PaletteEntry entries[255];
    for (int i = 1; i < 256; ++i) {
        entries[i - 1].red = palette768[3 * i];
        entries[i - 1].green = palette768[3 * i + 1];
        entries[i - 1].blue = palette768[3 * i + 2];
    }
    p->setPaletteEntries(1, 255, entries);
    m_planes.append(p);
    return p;
}

// Decodes one block's data at pos and moves pos past the bytes used, which is how the callers find
// what follows. planeBytes runs on over all planes of a file and must start at 0. headerPos serves
// only to give errors their place in the file.
bool QDibMulPal::readPlaneData(const uchar *data, qint64 size, qint64 &pos, qint64 &planeBytes, int width,
                               int height, int compression, const uchar *palette768, int planeIndex,
                               qint64 headerPos)
{
    if (width <= 0 || height <= 0)
        return fail(TpxError(TpxError::BadSize, headerPos + OffWidth).atPlane(planeIndex));
    if (compression < Raw || compression > BufferRle)
        return fail(TpxError(TpxError::UnknownCoding, headerPos + OffCompression).atPlane(planeIndex));
    // Keeps the remaining length passed to the decoder from being negative. At pos == size the
    // decoder is called with no bytes.
    if (pos > size)
        return fail(TpxError(TpxError::DataCutShort, size).atPlane(planeIndex));
    // Sizes come from the file: the planes together may take only what its
    // bytes can code. Each plane alone is not enough: a whole-buffer block
    // may cover less than its plane, and many such planes add up.
    const qint64 bytes = strideOf(width) * height;
    // Tested before anything is allocated. Two planes of width 10 and height 100 take 1200 bytes
    // each, so the second is tested with 2400. Width and height are at most INT_MAX, so the
    // product fits 64 bits.
    if (!planeFitsData(planeBytes + bytes, size - HeaderSize))
        return fail(TpxError(TpxError::SizeBeyondData, headerPos + OffWidth).atPlane(planeIndex));
    planeBytes += bytes;
    QPlane *p = addPlane(width, height, palette768);
    if (!p)
        return fail(TpxError(TpxError::OutOfMemory, headerPos + OffWidth).atPlane(planeIndex));
    TpxError error;
    const qint64 used =
        decodePlane(data + pos, size - pos, width, height, p->stride(), compression, p->bits(), &error);
    // The decoder counts its error position from the start of this plane's data; shifting by pos
    // makes it a position in the file.
    if (used < 0)
        return fail(error.shifted(pos).atPlane(planeIndex));
    pos += used;
    return true;
}

// Bytes left over after the plane's data are ignored.
bool QDibMulPal::readSinglePlane(const uchar *data, qint64 size)
{
    qint64 pos = HeaderSize;
    qint64 planeBytes = 0;
    return readPlaneData(data, size, pos, planeBytes, qFromLittleEndian<quint16>(data + OffWidth),
                         qFromLittleEndian<quint16>(data + OffHeight),
                         qFromLittleEndian<quint16>(data + OffCompression), data + OffPalette, 0, 0);
}

bool QDibMulPal::readTwoPlanes(const uchar *data, qint64 size)
{
    const int w = qFromLittleEndian<quint16>(data + OffWidth);
    const int h = qFromLittleEndian<quint16>(data + OffHeight);
    const int compression = qFromLittleEndian<quint16>(data + OffCompression);
    qint64 pos = HeaderSize;
    qint64 planeBytes = 0;
    if (!readPlaneData(data, size, pos, planeBytes, w, h, compression, data + OffPalette, 0, 0))
        return false;
    if (pos == size) { // The file ends after plane 0: plane 1 is blank.
        return addPlane(w, h, data + OffPalette) != nullptr
            || fail(TpxError(TpxError::OutOfMemory, OffWidth).atPlane(1));
    }
    // An incomplete second header is an error, unlike a file that ends exactly after plane 0.
    if (size - pos < HeaderSize)
        return fail(TpxError(TpxError::HeaderCutShort, pos).atPlane(1));
    // The second header is expected directly behind plane 0's data; the offset stored in the first
    // header is not consulted.
    const qint64 second = pos;
    pos += HeaderSize;
    // The second block's own header fields are not used: both planes take
    // the first header's size and coding.
    return readPlaneData(data, size, pos, planeBytes, w, h, compression, data + OffPalette, 1, second);
}

// Walks the blocks from header to header. The palette and the block count come from the first
// header for all planes, as does the size in a plain list. Coding, value list and next offset are
// read from each block's own header, and so is the size in a wide list.
bool QDibMulPal::readPlaneList(const uchar *data, qint64 size, bool wide)
{
    const int count = qFromLittleEndian<quint16>(data + OffBlocks);
    if (count == 0)
        return fail(TpxError(TpxError::NoPlanes, OffBlocks));
    const uchar *palette = data + OffPalette;
    qint64 pos = 0;
    qint64 planeBytes = 0;
    for (int i = 0; i < count; ++i) {
        if (size - pos < HeaderSize)
            return fail(TpxError(TpxError::HeaderCutShort, pos).atPlane(i));
        const uchar *h = data + pos;
        qint64 width = qFromLittleEndian<quint16>(data + OffWidth);
        qint64 height = qFromLittleEndian<quint16>(data + OffHeight);
        if (wide) {
            width = qFromLittleEndian<quint32>(h + OffWidth);
            height = qFromLittleEndian<quint32>(h + OffHeight32);
            // These fields are unsigned 32-bit; larger values would not survive the conversion to
            // int in the call below.
            if (width > INT_MAX || height > INT_MAX)
                return fail(TpxError(TpxError::BadSize, pos + OffWidth).atPlane(i));
        }
        const quint32 next = qFromLittleEndian<quint32>(h + OffNextHeader);
        const bool hasValues = h[OffValueFlag] == 1;
        const quint32 valuePos = qFromLittleEndian<quint32>(h + OffValuePos);
        const int compression = qFromLittleEndian<quint16>(h + OffCompression);
        const bool last = i == count - 1;

        // Marks the end of what this block has used so far: the header, then the coded data, then
        // the value list. Neither the list nor the next header may start before it.
        qint64 end = pos + HeaderSize;
        if (!readPlaneData(data, size, end, planeBytes, int(width), int(height), compression, palette, i, pos))
            return false;
        if (hasValues) {
            // The last plane's list runs to the end of the file, where the
            // writer puts it; the others run up to the next header.
            const qint64 listEnd = last ? size : qint64(next);
            // The list must begin behind the coded data and end within the file. This also
            // guarantees that the length computed next is not negative.
            if (valuePos < end || listEnd < valuePos || listEnd > size)
                return fail(TpxError(TpxError::ValueListBad, pos + OffValuePos).atPlane(i));
            // Only whole values count: a span of 10 bytes holds 2 values, and the remaining 2
            // bytes are skipped.
            const qint64 n = (listEnd - valuePos) / 4;
            if (n > MaxValues)
                return fail(TpxError(TpxError::ValueListTooLong, valuePos).atPlane(i));
            QVector<int> values(static_cast<int>(n));
            for (int k = 0; k < n; ++k)
                values[k] = qFromLittleEndian<qint32>(data + valuePos + 4 * k);
            // The last plane in the list is the one readPlaneData() has just appended for this
            // block.
            m_planes.last()->setValues(values);
            end = valuePos + 4 * n;
        }
        if (last)
            break;
        // Headers only move forward, so no byte is decoded twice.
        if (next < end)
            return fail(TpxError(TpxError::HeaderOutOfOrder, pos + OffNextHeader).atPlane(i));
        pos = next;
    }
    return true;
}

} // namespace Lumbra
