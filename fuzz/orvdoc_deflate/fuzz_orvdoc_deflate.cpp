// The compressed body's deflater on arbitrary bytes: whatever it is given,
// in pieces of any size, fed whole or in slices, the stream inflates back to
// exactly those bytes; with zlib, the slices and threads change nothing in
// the stream. The first byte picks the piece size and the library (ISA-L or
// zlib).

#include "qorvdocdeflater.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (64u << 10))
        return 0;
    static const qsizetype pieces[] = {1, 3, 64, 300, 4096, 65536, QOrvDocDeflater::DefaultPiece};
    const qsizetype pieceSize = pieces[(data[0] & 0x7f) % (sizeof pieces / sizeof pieces[0])];
    const QOrvDocDeflater::Coder coder = data[0] & 0x80 ? QOrvDocDeflater::Zlib : QOrvDocDeflater::Isal;
    // Thousands of tiny pieces would only be slow.
    if (qsizetype(size) / pieceSize > 256)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QByteArray packed = QOrvDocDeflater::compress(body, pieceSize, coder);
    if (packed.isEmpty())
        std::abort();
    QByteArray back;
    if (!QOrvDocDeflater::inflate(packed.constData(), packed.size(), quint32(body.size()), back) || back != body)
        std::abort();

    QByteArray sliced;
    {
        QOrvDocDeflater d(quint32(body.size()), [&sliced](const char *p, qsizetype n) {
            sliced.append(p, n);
            return true;
        }, pieceSize, 2, coder);
        const qsizetype half = body.size() / 2;
        if (!d.feed(body.constData(), half) || !d.feed(body.constData() + half, body.size() - half) || !d.finish())
            std::abort();
    }
    QByteArray slicedBack;
    if (!QOrvDocDeflater::inflate(sliced.constData(), sliced.size(), quint32(body.size()), slicedBack)
        || slicedBack != body)
        std::abort();
    // zlib's stream is the same however the bytes came; ISA-L's matches
    // may vary with where the piece lies in memory, its stream is only as
    // valid.
    if (coder == QOrvDocDeflater::Zlib && sliced != packed)
        std::abort();
    return 0;
}
