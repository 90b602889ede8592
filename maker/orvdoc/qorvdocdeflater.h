#pragma once
// The compressed body of a document file: the unpacked size as a big-endian
// u32, then one zlib stream (the layout of qCompress; an empty body has no
// stream at all).
//
// The stream is made on several threads: the body is cut into pieces of a
// fixed size, each deflated on its own by ISA-L's igzip at its fastest
// level (raw deflate; a piece ends on a byte boundary with a full flush, the
// last one with the final block), put one after the other behind a single
// zlib header and closed by the Adler-32 of the whole body joined from the
// pieces' sums. That is one valid zlib stream: any inflate reads it, and a
// stream written by qCompress or by an older build reads the same way. The
// pieces run as tasks of a thread pool (QtConcurrent); the stream is the
// same whichever thread deflates which piece.
//
// A held buffer (feedHeld) is cut into pieces of its own, from its start
// to its end; the same buffer handed over again (same address and length),
// or another holding the same bytes, repeats those pieces' stream and sum
// instead of being deflated once more. The unpacked bytes are the same
// either way; a body that ends with a held buffer ends with an empty final
// block.

#include "orvdocglobal.h"

#include <QByteArray>

#include <functional>
#include <memory>

class ORVDOC_EXPORT QOrvDocDeflater
{
public:
    // Gets the stream in order, in pieces; returns false to stop.
    using Out = std::function<bool(const char *data, qsizetype size)>;
    static constexpr qsizetype DefaultPiece = 1 << 20;
    // The library that deflates the pieces. ISA-L was chosen by the
    // benchmark of saving (bench/orvdoc): zlib at its fastest run-length
    // setting makes slightly smaller streams several times slower, too slow
    // for a save to keep up with writing the bytes raw. Zlib stays for that
    // benchmark's row.
    enum Coder { Isal, Zlib };

    // size is the whole body's length, fed later in any slices. threads 0:
    // as many as the machine offers to this process.
    QOrvDocDeflater(quint32 size, Out out, qsizetype pieceSize = DefaultPiece, int threads = 0, Coder coder = Isal);
    QOrvDocDeflater(const QOrvDocDeflater &) = delete;
    QOrvDocDeflater &operator=(const QOrvDocDeflater &) = delete;
    ~QOrvDocDeflater();

    bool feed(const char *data, qsizetype size);
    // The same for bytes of a buffer that keep holds a share of and that
    // stays unchanged while it is held (until finish()): its pieces are
    // deflated from there, not copied, and deflated once however often the
    // buffer is handed over.
    bool feedHeld(const char *data, qsizetype size, const std::shared_ptr<const void> &keep);
    // Held buffers deflated ahead, before the body's size is known (while
    // the rest of it is measured): each goes to the thread pool as it is
    // handed over, repeated ones (same address, or the same bytes) once,
    // as feedHeld does. A deflater given it (useAhead, before anything is
    // fed) streams those buffers from their pieces as they are done.
    class ORVDOC_EXPORT Ahead
    {
    public:
        explicit Ahead(qsizetype pieceSize = DefaultPiece, Coder coder = Isal);
        Ahead(const Ahead &) = delete;
        Ahead &operator=(const Ahead &) = delete;
        ~Ahead();
        void feedHeld(const char *data, qsizetype size, const std::shared_ptr<const void> &keep);

    private:
        friend class QOrvDocDeflater;
        struct State;
        std::shared_ptr<State> d;
    };
    // Ignored when the pieces' size or coder differ from this deflater's.
    void useAhead(const Ahead &ahead);

    // The rest of the stream and its checksum; false when out refused
    // bytes, a piece could not be deflated, or the bytes fed were not the
    // size announced.
    bool finish();

    // The whole compressed body of body, in memory.
    static QByteArray compress(const QByteArray &body, qsizetype pieceSize = DefaultPiece, Coder coder = Isal);
    // Inflates a compressed body (size prefix included) into exactly the
    // size it states, which must be unpacked; a stream that gives more or
    // fewer bytes fails.
    static bool inflate(const char *packed, qsizetype packedSize, quint32 unpacked, QByteArray &out);

private:
    class Private;
    std::unique_ptr<Private> d;
};
