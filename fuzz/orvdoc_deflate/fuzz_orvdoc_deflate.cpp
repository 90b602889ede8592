// The compressed body's deflater on arbitrary bytes: whatever it is given,
// in pieces of any size, held or copied, the stream inflates back to exactly
// those bytes; with zlib, held and copied bytes make the same stream. The first
// byte picks the piece size and the library (ISA-L or zlib).

#include "qorvdocdeflater.h"

#include <QByteArray>

#include <cstdlib>
#include <memory>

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

    QByteArray heldPacked;
    {
        auto keep = std::make_shared<const QByteArray>(body);
        QOrvDocDeflater d(quint32(body.size()), [&heldPacked](const char *p, qsizetype n) {
            heldPacked.append(p, n);
            return true;
        }, pieceSize, 2, coder);
        const qsizetype half = body.size() / 2;
        if (!d.feed(keep->constData(), half) || !d.feedHeld(keep->constData() + half, body.size() - half, keep)
            || !d.finish())
            std::abort();
    }
    QByteArray heldBack;
    if (!QOrvDocDeflater::inflate(heldPacked.constData(), heldPacked.size(), quint32(body.size()), heldBack)
        || heldBack != body)
        std::abort();
    // zlib's stream is the same whether the bytes were held or copied;
    // ISA-L's matches vary with where the piece lies in memory, its stream
    // is only as valid.
    if (coder == QOrvDocDeflater::Zlib && heldPacked != packed)
        std::abort();
    return 0;
}
