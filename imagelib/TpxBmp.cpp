#include "TpxBmp.h"

#include "TpxFormat.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Lumbra {

using namespace Tpx;

namespace {

constexpr int BmpHeaderSize = 14 + 40 + 1024;
constexpr uchar Padding = 0x30;
// Rows are converted in batches of about this many bytes of BMP.
constexpr qint64 BatchBytes = 256 * 1024;

void putBmpHeader(uchar *b, int width, int height, qint64 fileSize, const uchar *palette768)
{
    std::memset(b, 0, BmpHeaderSize);
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(fileSize), b + 2);
    qToLittleEndian<quint32>(BmpHeaderSize, b + 10);
    qToLittleEndian<quint32>(40, b + 14);
    qToLittleEndian<qint32>(width, b + 18);
    qToLittleEndian<qint32>(height, b + 22);
    qToLittleEndian<quint16>(1, b + 26);
    qToLittleEndian<quint16>(8, b + 28);
    uchar *table = b + 54;
    for (int i = 0; i < 256; ++i) {
        table[4 * i] = palette768[3 * i + 2];
        table[4 * i + 1] = palette768[3 * i + 1];
        table[4 * i + 2] = palette768[3 * i];
    }
}

// Where the TPX bytes come from: pieces fetched by position. A fetch keeps
// the piece of the other slot valid.
class Source
{
public:
    virtual ~Source() = default;
    virtual qint64 size() const = 0;
    // count bytes at pos, or null when they are not all there.
    virtual const uchar *fetch(int slot, qint64 pos, qint64 count) = 0;
};

class MemorySource : public Source
{
public:
    explicit MemorySource(const QByteArray &bytes) : m_bytes(bytes) {}
    qint64 size() const override { return m_bytes.size(); }
    const uchar *fetch(int, qint64 pos, qint64 count) override
    {
        if (pos < 0 || count < 0 || pos > size() - count)
            return nullptr;
        return reinterpret_cast<const uchar *>(m_bytes.constData()) + pos;
    }

private:
    const QByteArray &m_bytes;
};

class DeviceSource : public Source
{
public:
    explicit DeviceSource(QIODevice &device) : m_device(device), m_size(device.size()) {}
    qint64 size() const override { return m_size; }
    const uchar *fetch(int slot, qint64 pos, qint64 count) override
    {
        if (pos < 0 || count < 0 || pos > m_size - count || !m_device.seek(pos))
            return nullptr;
        std::vector<uchar> &buffer = m_buffers[slot];
        // Never empty, so that a piece of no bytes is there too.
        if (buffer.size() < size_t(count) + 1)
            buffer.resize(size_t(count) + 1);
        if (count > 0 && m_device.read(reinterpret_cast<char *>(buffer.data()), count) != count)
            return nullptr;
        return buffer.data();
    }

private:
    QIODevice &m_device;
    const qint64 m_size;
    std::vector<uchar> m_buffers[2];
};

// Where the BMP goes: batches of rows, each written where rows() says and
// handed on by put(). The row written before a batch lies just before it.
class Sink
{
public:
    virtual ~Sink() = default;
    virtual bool begin(const uchar *header, qint64 fileSize) = 0;
    virtual uchar *rows(int count) = 0;
    virtual bool put(int count) = 0;
};

class MemorySink : public Sink
{
public:
    MemorySink(QByteArray &bytes, qint64 rowLength) : m_bytes(bytes), m_rowLength(rowLength) {}
    bool begin(const uchar *header, qint64 fileSize) override
    {
        m_bytes.resize(qsizetype(fileSize));
        std::memcpy(m_bytes.data(), header, BmpHeaderSize);
        m_at = BmpHeaderSize;
        return true;
    }
    uchar *rows(int) override { return reinterpret_cast<uchar *>(m_bytes.data()) + m_at; }
    bool put(int count) override
    {
        m_at += count * m_rowLength;
        return true;
    }

private:
    QByteArray &m_bytes;
    const qint64 m_rowLength;
    qint64 m_at = 0;
};

class DeviceSink : public Sink
{
public:
    DeviceSink(QIODevice &device, qint64 rowLength, int batchRows, TpxError &error)
        : m_device(device), m_rowLength(rowLength), m_error(error)
    {
        // The row before the batch and the batch.
        m_buffer.resize(size_t(rowLength * (batchRows + 1)));
    }
    bool begin(const uchar *header, qint64) override { return write(header, BmpHeaderSize); }
    uchar *rows(int) override { return m_buffer.data() + m_rowLength; }
    bool put(int count) override
    {
        const qint64 bytes = count * m_rowLength;
        if (!write(m_buffer.data() + m_rowLength, bytes))
            return false;
        std::memcpy(m_buffer.data(), m_buffer.data() + bytes, size_t(m_rowLength));
        return true;
    }

private:
    bool write(const uchar *data, qint64 count)
    {
        if (m_device.write(reinterpret_cast<const char *>(data), count) == count)
            return true;
        m_error = TpxError(TpxError::CannotWrite).withDetail(m_device.errorString());
        return false;
    }

    QIODevice &m_device;
    const qint64 m_rowLength;
    TpxError &m_error;
    std::vector<uchar> m_buffer;
};

// One conversion: the header read, then the rows batch by batch, the bottom
// row first as the BMP wants them.
class Converter
{
public:
    Converter(Source &source, TpxError &error) : m_source(source), m_error(error) {}

    // Reads and checks the header; false with the error set.
    bool readHeader();
    qint64 rowLength() const { return m_rowLength; }
    int batchRows() const { return m_batchRows; }
    bool run(Sink &sink);

private:
    bool fail(TpxError error)
    {
        m_error = error;
        return false;
    }
    bool rawRows(Sink &sink);
    bool lineRows(Sink &sink);
    bool bufferRows(Sink &sink);
    void pad(uchar *row) const { std::memset(row + m_width, Padding, size_t(m_rowLength - m_width)); }

    Source &m_source;
    TpxError &m_error;
    uchar m_header[BmpHeaderSize];
    int m_compression = 0;
    int m_width = 0;
    int m_height = 0;
    qint64 m_rowLength = 0;
    qint64 m_fileSize = 0;
    qint64 m_left = 0; // the bytes after the TPX header
    int m_batchRows = 1;
};

bool Converter::readHeader()
{
    const uchar *data = m_source.fetch(0, 0, HeaderSize);
    if (!data)
        return fail(TpxError(TpxError::HeaderCutShort, std::max<qint64>(0, m_source.size())));
    m_compression = qFromLittleEndian<quint16>(data + OffCompression);
    qint64 w = qFromLittleEndian<quint16>(data + OffWidth);
    qint64 h = qFromLittleEndian<quint16>(data + OffHeight);
    if (qFromLittleEndian<quint16>(data + OffTypeWord) == 4) {
        w = qFromLittleEndian<quint32>(data + OffWidth);
        h = qFromLittleEndian<quint32>(data + OffHeight32);
    }
    if (w <= 0 || h <= 0)
        return fail(TpxError(TpxError::BadSize, OffWidth));
    // The row length of the BMP is a 16-bit value.
    if (w > 65532)
        return fail(TpxError(TpxError::WidthTooLargeForBmp, OffWidth));
    if (m_compression < Raw || m_compression > BufferRle)
        return fail(TpxError(TpxError::UnknownCoding, OffCompression));
    m_rowLength = (w + 3) & ~qint64(3);
    m_fileSize = BmpHeaderSize + m_rowLength * h;
    m_left = m_source.size() - HeaderSize;
    if (m_fileSize > qint64(0xFFFFFFFFu))
        return fail(TpxError(TpxError::FileWouldBeTooLarge, OffHeight));
    // The row length is also the plane's stride.
    if (!planeFitsData(m_rowLength * h, m_left))
        return fail(TpxError(TpxError::SizeBeyondData, OffWidth));
    m_width = int(w);
    m_height = int(h);
    m_batchRows = int(std::max<qint64>(1, std::min<qint64>(h, BatchBytes / m_rowLength)));
    putBmpHeader(m_header, m_width, m_height, m_fileSize, data + OffPalette);
    return true;
}

bool Converter::run(Sink &sink)
{
    // What can be checked before the first row is.
    if (m_compression == Raw && m_left < qint64(m_width) * m_height)
        return fail(TpxError(TpxError::DataCutShort, m_source.size()).atRow(int(m_left / m_width)));
    if (!sink.begin(m_header, m_fileSize))
        return false;
    switch (m_compression) {
    case Raw:
        return rawRows(sink);
    case LineRle:
        return lineRows(sink);
    default:
        return bufferRows(sink);
    }
}

bool Converter::rawRows(Sink &sink)
{
    const qint64 w = m_width;
    for (int i0 = 0; i0 < m_height; i0 += m_batchRows) {
        const int n = std::min(m_batchRows, m_height - i0);
        // BMP rows i0 .. i0 + n - 1 are the file's rows h - i0 - n .. h - 1 - i0.
        const qint64 first = m_height - i0 - n;
        const uchar *data = m_source.fetch(0, HeaderSize + first * w, n * w);
        if (!data)
            return fail(TpxError(TpxError::DataCutShort, HeaderSize + first * w).atRow(int(first)));
        uchar *rows = sink.rows(n);
        for (int j = 0; j < n; ++j) {
            uchar *row = rows + j * m_rowLength;
            std::memcpy(row, data + qint64(n - 1 - j) * w, size_t(w));
            pad(row);
        }
        if (!sink.put(n))
            return false;
    }
    return true;
}

bool Converter::lineRows(Sink &sink)
{
    const int w = m_width;
    const int h = m_height;
    const qint64 tableBytes = 4 * (qint64(h) + 1);
    if (m_left < tableBytes)
        return fail(TpxError(TpxError::DataCutShort, m_source.size()));
    const qint64 rowsAt = HeaderSize + tableBytes;
    const qint64 rowsBytes = m_left - tableBytes;
    const qint64 longestRow = 2 * qint64(w);
    for (int i0 = 0; i0 < h; i0 += m_batchRows) {
        const int n = std::min(m_batchRows, h - i0);
        // BMP rows i0 .. i0 + n - 1 are the file's rows kLow .. kHigh, the
        // last first; their table entries kLow .. kHigh + 1.
        const int kLow = h - i0 - n;
        const int kHigh = h - 1 - i0;
        const qint64 tableAt = HeaderSize + 4 * qint64(kLow);
        const uchar *table = m_source.fetch(0, tableAt, 4 * (qint64(n) + 1));
        if (!table)
            return fail(TpxError(TpxError::DataCutShort, tableAt));
        if (kLow == 0 && qFromLittleEndian<quint32>(table) != 0)
            return fail(TpxError(TpxError::TableBad, HeaderSize).atRow(0));
        // The same checks as the reader's: entries only grow, no row is
        // longer than twice the width, the last lies inside the data.
        const quint32 base = qFromLittleEndian<quint32>(table);
        quint32 from = base;
        for (int e = 1; e <= n; ++e) {
            const quint32 to = qFromLittleEndian<quint32>(table + 4 * e);
            if (to < from || to - from > longestRow || to > rowsBytes)
                return fail(TpxError(TpxError::TableBad, tableAt + 4 * e).atRow(kLow + e - 1));
            from = to;
        }
        const uchar *coded = m_source.fetch(1, rowsAt + base, qint64(from) - base);
        if (!coded)
            return fail(TpxError(TpxError::CannotRead, rowsAt + base));

        uchar *rows = sink.rows(n);
        const uchar *previous = nullptr;
        quint32 previousLength = 0;
        for (int j = 0; j < n; ++j) {
            const int k = kHigh - j;
            const quint32 start = qFromLittleEndian<quint32>(table + 4 * (k - kLow)) - base;
            const quint32 length = qFromLittleEndian<quint32>(table + 4 * (k - kLow + 1)) - base - start;
            const uchar *src = coded + start;
            uchar *row = rows + j * m_rowLength;
            const bool first = i0 == 0 && j == 0;
            // Drawings repeat rows: a row coded as the one before it is a
            // copy, a row short of the width included.
            if (previous && length == previousLength && std::memcmp(src, previous, length) == 0) {
                std::memcpy(row, row - m_rowLength, size_t(w));
            } else {
                const int done = expandRow(src, int(length), row, w);
                if (done < 0)
                    return fail(rowError(src, int(length), w).shifted(rowsAt + base + start).atRow(k));
                // A row that stops short keeps the rest of the row before it.
                if (done < w) {
                    if (first)
                        std::memset(row + done, Padding, size_t(w - done));
                    else
                        std::memcpy(row + done, row - m_rowLength + done, size_t(w - done));
                }
            }
            pad(row);
            previous = src;
            previousLength = length;
        }
        if (!sink.put(n))
            return false;
    }
    return true;
}

bool Converter::bufferRows(Sink &sink)
{
    const qint64 planeBytes = m_rowLength * m_height;
    const uchar *sizes = m_source.fetch(0, HeaderSize, 8);
    if (!sizes)
        return fail(TpxError(TpxError::DataCutShort, m_source.size()));
    const qint64 raw = qFromLittleEndian<quint32>(sizes);
    const qint64 packed = qFromLittleEndian<quint32>(sizes + 4);
    if (raw > planeBytes)
        return fail(TpxError(TpxError::RawSizePastPlane, HeaderSize));
    if (packed > m_left - 8)
        return fail(TpxError(TpxError::PackedSizePastData, HeaderSize + 4));

    // The pairs, read a piece at a time; a run may cross batches.
    const qint64 pairsAt = HeaderSize + 8;
    qint64 pairsRead = 0;
    const uchar *p = nullptr;
    const uchar *end = nullptr;
    int runLeft = 0;
    uchar runValue = 0;
    qint64 done = 0;
    for (int i0 = 0; i0 < m_height; i0 += m_batchRows) {
        const int n = std::min(m_batchRows, m_height - i0);
        uchar *rows = sink.rows(n);
        const qint64 batchEnd = std::min(raw, (qint64(i0) + n) * m_rowLength);
        while (done < batchEnd) {
            if (runLeft == 0) {
                if (end - p < 2) {
                    // The next piece starts at the pair not yet used.
                    const qint64 used = pairsRead - (end - p);
                    const qint64 count = std::min<qint64>(packed - used, BatchBytes) & ~qint64(1);
                    if (count < 2)
                        return fail(TpxError(TpxError::DataCutShort, pairsAt + used));
                    p = m_source.fetch(1, pairsAt + used, count);
                    if (!p)
                        return fail(TpxError(TpxError::CannotRead, pairsAt + used));
                    end = p + count;
                    pairsRead = used + count;
                }
                runLeft = p[0];
                runValue = p[1];
                if (runLeft > raw - done)
                    return fail(TpxError(TpxError::RunPastRawSize, pairsAt + pairsRead - (end - p)));
                p += 2;
            }
            const int c = int(std::min<qint64>(runLeft, batchEnd - done));
            std::memset(rows + (done - qint64(i0) * m_rowLength), runValue, size_t(c));
            runLeft -= c;
            done += c;
        }
        // Past the raw size the plane is 0.
        const qint64 filled = std::max<qint64>(0, done - qint64(i0) * m_rowLength);
        const qint64 batchBytes = n * m_rowLength;
        if (filled < batchBytes)
            std::memset(rows + filled, 0, size_t(batchBytes - filled));
        for (int j = 0; j < n; ++j)
            pad(rows + j * m_rowLength);
        if (!sink.put(n))
            return false;
    }
    return true;
}

} // namespace

bool tpxToBmp(const QByteArray &tpx, QByteArray &bmp, TpxError *error)
{
    bmp.clear();
    TpxError failure;
    MemorySource source(tpx);
    Converter converter(source, failure);
    bool ok = converter.readHeader();
    if (ok) {
        MemorySink sink(bmp, converter.rowLength());
        ok = converter.run(sink);
    }
    if (!ok) {
        bmp.clear();
        if (error)
            *error = failure;
    }
    return ok;
}

bool tpxToBmp(QIODevice &tpx, QIODevice &bmp, TpxError *error)
{
    TpxError failure;
    bool ok = true;
    if (tpx.isSequential()) {
        failure = TpxError(TpxError::NotAFile);
        ok = false;
    }
    DeviceSource source(tpx);
    Converter converter(source, failure);
    ok = ok && converter.readHeader();
    if (ok) {
        DeviceSink sink(bmp, converter.rowLength(), converter.batchRows(), failure);
        ok = converter.run(sink);
    }
    if (!ok && error)
        *error = failure;
    return ok;
}

bool convertTpxToBmp(const QString &tpxPath, const QString &bmpPath, TpxError *error)
{
    TpxError failure = checkSource(tpxPath);
    QFile tpx(tpxPath);
    if (!failure.isError() && !tpx.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        failure = TpxError(TpxError::CannotOpen).withDetail(tpx.errorString()).inFile(tpxPath);
    if (failure.isError()) {
        if (error)
            *error = failure;
        return false;
    }
    // The BMP is a working copy: the import loads it at once and deletes it
    // with its preview, and the TPX it comes from stays. So it replaces the
    // old file whole (never seen half written) but is not synced to the disk,
    // which would wait for the disk for a file that a crash costs nothing.
    // A TPX file whose header does not convert leaves no trace.
    DeviceSource source(tpx);
    Converter converter(source, failure);
    bool ok = converter.readHeader();
    if (ok) {
        ok = writeFile(
            bmpPath,
            [&](QIODevice &bmp, TpxError &own) {
                DeviceSink sink(bmp, converter.rowLength(), converter.batchRows(), failure);
                if (converter.run(sink))
                    return true;
                own = failure;
                return false;
            },
            false, &failure);
    }
    if (!ok && error)
        *error = failure;
    return ok;
}

} // namespace Lumbra
